/*
 * Produces one document from a template, with or without a row block; the two public functions
 * differ only in the flag they pass to documentoUscita. That loop reads the template and either
 * merges its lines directly or, for RTF, hands them to documentoRtfUscita, which checks folder and
 * open files, merges into a buffer, writes it and opens the result. ContestoFusione carries the
 * file names from one document to the next, which is how the previous document is found. Salta
 * tells the caller whether to go on.
 */
#include "prints/templates/engine/DocumentoModello.h"

#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/engine/FusioneRiga.h"
#include "prints/templates/output/UscitaModello.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace StampeDocumenti {

namespace {

const QString kTitoloDocumentoSuccessivoUscita = QStringLiteral("Stampa documento successivo");

// Without Salva_File the name is the template's own, so successive documents reuse one file.
// Otherwise a code goes in front; for movements with a row block and Campo_999 filled, it is
// number, series and year: 21, B and 31/12/2024 give 21_B_2024 before the template name.
QString nomeDocumentoUscita(const ContestoFusione& c, const QString& codice, bool bloccoRighe) {
    if (!c.Salva_File)
        return c.nomeModello;
    QString base = codice;
    if (bloccoRighe && c.Tipo_Lavoro == u"3" && !c.Campo_999.isEmpty()) {
        base = c.Num_Doc.trimmed();
        if (!c.Alfa_Doc.trimmed().isEmpty())
            base += u'_' + c.Alfa_Doc.trimmed();
        base += u'_' + c.TDataF.right(4);
    }
    return codiceNomeFile(base) + u'_' + c.nomeModello;
}

QString testoPrecedenteUscita(const QString& Des_Doc, const QString& precedente, bool bloccoRighe) {
    const QString inizio =
        bloccoRighe
            ? QStringLiteral("Confermare con <OK> per procedere alla elaborazione del documento ") +
                  Des_Doc
            : QStringLiteral("Confermare con <OK> per procedere alla elaborazione ") + kACapo +
                  Des_Doc;
    return inizio + kACapo + QStringLiteral("(Il documento precedente <") + precedente +
           QStringLiteral("> deve essere chiuso)");
}

// Fatto ends the document, even when a write error was reported; Ripeti makes the caller start
// again from the template; Ferma ends the whole run with Salta 2.
enum class EsitoDocumentoUscita { Fatto, Ripeti, Ferma };

// Steps 3 to 7 of an RTF document: the previous one closed, the file written and opened.
EsitoDocumentoUscita documentoRtfUscita(AmbienteFusione& a, const QStringList& righe,
                                        const QString& codice, const QString& Des_Doc,
                                        bool bloccoRighe, const QString& procedura) {
    ContestoFusione& c = a.contesto;
    const QString& cartella = c.Path_File_Rtf;
    // Copied before the context takes the new name below; the test on the previous document and
    // the way back both need the old one.
    const QString precedente = c.Nome_File_Dispositivo;
    const QString nome = nomeDocumentoUscita(c, codice, bloccoRighe);
    if (!QFileInfo(cartella).isDir()) {
        const ErroreFile errore = ErroreFile::daNumero(ENOENT, cartella);
        a.dialoghi.critico(QStringLiteral("Attenzione, Non Esiste la cartella <") + cartella +
                           QStringLiteral("> Impossibile Proseguire") + kACapo +
                           QString::number(errore.numero) + u'-' + errore.descrizione);
        return EsitoDocumentoUscita::Ferma;
    }
    const auto percorso = percorsoNellaCartella(cartella, nome);
    if (!percorso) {
        // A name that gives no valid path inside the folder is reported and skips only this
        // document. The context still holds the previous name, as it is replaced further down.
        const ErroreFile errore = ErroreFile::daNumero(EINVAL, nome);
        riporta(a.dialoghi, Fallimento{procedura, DbError::diFile(errore)});
        return EsitoDocumentoUscita::Fatto;
    }
    c.Nome_File_Dispositivo = nome;
    c.Nome_File_Documento = nome;
    if (!precedente.isEmpty() && documentoTenutoAperto(cartella, precedente)) {
        // Puts the old name back before asking, so that after OK the new attempt tests the same
        // previous document again instead of taking the new one for it.
        c.Nome_File_Dispositivo = precedente;
        return a.dialoghi.okAnnulla(testoPrecedenteUscita(Des_Doc, precedente, bloccoRighe),
                                    kTitoloDocumentoSuccessivoUscita, Dialoghi::Icona::Nessuna)
                   ? EsitoDocumentoUscita::Ripeti
                   : EsitoDocumentoUscita::Ferma;
    }
    // Asks again until the target file is closed or the user cancels; unlike the wait on the
    // previous document, it does not go back to reading the template.
    while (documentoTenutoAperto(cartella, nome)) {
        const QString chi = bloccoRighe ? unisciPercorso(cartella, nome) : Des_Doc;
        if (!a.dialoghi.okAnnulla(QStringLiteral("Il documento ") + chi + kACapo +
                                      QStringLiteral("è aperto. Occorre chiuderlo per "
                                                     "procedere con l'elaborazione."),
                                  Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Critico))
            return EsitoDocumentoUscita::Ferma;
    }
    QFile::remove(*percorso);

    QByteArray contenuto;
    // Only a first estimate: template size plus two bytes of line end per line, with a negative
    // size taken as 0. The buffer still grows if merged values are longer.
    contenuto.reserve(std::max<qsizetype>(0, c.modelloLetto.dimensione) + 2 * righe.size());
    // Each line is copied because the merge works on the line itself and the template's list is
    // const; the merged text is then encoded as Cp1252.
    for (QString riga : righe) {
        Tratta_Riga_Documento(a, riga, bloccoRighe ? QString() : Des_Doc);
        Cp1252::encodeAppend(riga, contenuto);
        contenuto += "\r\n";
    }
    if (const auto errore = scriviDocumento(*percorso, contenuto)) {
        riporta(a.dialoghi, Fallimento{procedura, DbError::diFile(*errore)});
        return EsitoDocumentoUscita::Fatto;
    }
    // A document that cannot be opened is still written and counts as done; its name is noted once
    // in the context, without stopping the run.
    if (!Stampa_File_Rtf(a.desktop, cartella, nome) && !c.Documenti_Non_Aperti.contains(nome))
        c.Documenti_Non_Aperti.append(nome);
    return EsitoDocumentoUscita::Fatto;
}

void documentoUscita(AmbienteFusione& a, qint16& Salta, const QString& codice,
                     const QString& Des_Doc, bool bloccoRighe) {
    ContestoFusione& c = a.contesto;
    const QString procedura =
        bloccoRighe ? QStringLiteral("Doc_Si_Par_999") : QStringLiteral("Doc_No_Par_999");
    // Cleared once per document, outside the loop, so a repeated attempt does not reset it; Salta
    // is reset at each attempt.
    c.Ripeti_Documento = 0;
    for (;;) {
        Salta = 0;
        const Lettura<QStringList> letto =
            leggiModello(c.Path_File_Img, c.nomeModello, procedura, &c.modelloLetto);
        if (!letto.trovato()) {
            // A failed read and a missing template show different messages but both end with Salta
            // 1.
            if (letto.errore())
                riporta(a.dialoghi, letto.fallimento);
            else
                modelloMancanteUscita(a.dialoghi, c.nomeModello);
            Salta = 1;
            return;
        }
        const QStringList& righe = letto.valore;
        if (c.Stampa_Rtf != 1) {
            for (QString riga : righe)
                Tratta_Riga_Documento(a, riga, bloccoRighe ? QString() : Des_Doc);
            return;
        }
        switch (documentoRtfUscita(a, righe, codice, Des_Doc, bloccoRighe, procedura)) {
        case EsitoDocumentoUscita::Fatto:
            return;
        case EsitoDocumentoUscita::Ferma:
            Salta = 2;
            return;
        // The break leaves only the switch, so the endless loop turns again and reads the template
        // anew.
        case EsitoDocumentoUscita::Ripeti:
            break;
        }
    }
}

} // namespace

void Doc_No_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Riferimento,
                    const QString& Des_Doc) {
    documentoUscita(ambiente, Salta, Cod_Riferimento, Des_Doc, false);
}

void Doc_Si_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Rec,
                    const QString& Des_Doc) {
    documentoUscita(ambiente, Salta, Cod_Rec, Des_Doc, true);
}

} // namespace StampeDocumenti
