#include "prints/templates/output/UscitaModello.h"

#include "platform/Cp1252.h"
#include "platform/Desktop.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/FileIntero.h"
#include "platform/FileUscita.h"
#include "platform/Percorsi.h"
#include "prints/templates/engine/FusioneRiga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>

namespace StampeDocumenti {

namespace {

const QString kTitoloDocumentoSuccessivoUscita = QStringLiteral("Stampa documento successivo");

void modelloMancanteUscita(Dialoghi& dialoghi, const QString& nome) {
    dialoghi.critico(QStringLiteral("Il file immagine <") + nome +
                     QStringLiteral("> non è stato trovato. Impossibile proseguire."));
}

// The template's lines; nullopt, after its message, when it cannot be read. A missing template
// is reported naming messaggioNome; a read failure under procedura, or silently when it is "".
// With letto, a template whose file has kept its time and size since is not read again.
std::optional<QStringList> leggiModelloUscita(Dialoghi& dialoghi, const QString& cartella,
                                              const QString& nome, const QString& messaggioNome,
                                              const QString& procedura,
                                              ContestoFusione::ModelloLetto* letto = nullptr) {
    const auto percorso = percorsoNellaCartella(cartella, nome);
    const QFileInfo info = percorso ? QFileInfo(*percorso) : QFileInfo();
    if (!percorso || !info.isFile()) {
        modelloMancanteUscita(dialoghi, percorso ? messaggioNome : nome);
        return std::nullopt;
    }
    if (letto && letto->percorso == *percorso && letto->dimensione == info.size() &&
        letto->modificato == info.lastModified())
        return letto->righe;
    const FileIntero file = FileIntero::leggi(*percorso);
    if (file.errore) {
        // The search ends silently; a document reports it.
        if (!procedura.isEmpty())
            dialoghi.critico(testoErroreSub(procedura, QString::number(file.errore->numero),
                                            file.errore->riporto()));
        return std::nullopt;
    }
    QStringList righe = righeModello(file.contenuto);
    if (letto)
        *letto = {*percorso, info.lastModified(), info.size(), righe};
    return righe;
}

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

enum class EsitoDocumentoUscita { Fatto, Ripeti, Ferma };

// Steps 3 to 7 of an RTF document: the previous one closed, the file written and opened.
EsitoDocumentoUscita documentoRtfUscita(AmbienteFusione& a, const QStringList& righe,
                                        const QString& codice, const QString& Des_Doc,
                                        bool bloccoRighe, const QString& procedura) {
    ContestoFusione& c = a.contesto;
    const QString& cartella = c.Path_File_Rtf;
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
        const ErroreFile errore = ErroreFile::daNumero(EINVAL, nome);
        a.dialoghi.critico(
            testoErroreSub(procedura, QString::number(errore.numero), errore.riporto()));
        return EsitoDocumentoUscita::Fatto;
    }
    c.Nome_File_Dispositivo = nome;
    c.Nome_File_Documento = nome;
    if (!precedente.isEmpty() && documentoTenutoAperto(cartella, precedente)) {
        c.Nome_File_Dispositivo = precedente;
        return a.dialoghi.okAnnulla(testoPrecedenteUscita(Des_Doc, precedente, bloccoRighe),
                                    kTitoloDocumentoSuccessivoUscita, Dialoghi::Icona::Nessuna)
                   ? EsitoDocumentoUscita::Ripeti
                   : EsitoDocumentoUscita::Ferma;
    }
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
    contenuto.reserve(std::max<qsizetype>(0, c.modelloLetto.dimensione) + 2 * righe.size());
    for (QString riga : righe) {
        Tratta_Riga_Documento(a, riga, bloccoRighe ? QString() : Des_Doc);
        Cp1252::encodeAppend(riga, contenuto);
        contenuto += "\r\n";
    }
    FileUscita uscita = apriFileUscita(*percorso, ModoUscita::Svuota);
    std::optional<ErroreFile> errore = uscita.errore;
    if (!errore && (uscita.file->write(contenuto) != contenuto.size() || !uscita.file->flush()))
        errore = ErroreFile::daFile(*uscita.file, *percorso);
    uscita.file.reset();
    if (errore) {
        a.dialoghi.critico(
            testoErroreSub(procedura, QString::number(errore->numero), errore->riporto()));
        return EsitoDocumentoUscita::Fatto;
    }
    if (!Stampa_File_Rtf(a.desktop, cartella, nome) && !c.Documenti_Non_Aperti.contains(nome))
        c.Documenti_Non_Aperti.append(nome);
    return EsitoDocumentoUscita::Fatto;
}

void documentoUscita(AmbienteFusione& a, qint16& Salta, const QString& codice,
                     const QString& Des_Doc, bool bloccoRighe) {
    ContestoFusione& c = a.contesto;
    const QString procedura =
        bloccoRighe ? QStringLiteral("Doc_Si_Par_999") : QStringLiteral("Doc_No_Par_999");
    c.Ripeti_Documento = 0;
    for (;;) {
        Salta = 0;
        const auto righe = leggiModelloUscita(a.dialoghi, c.Path_File_Img, c.nomeModello,
                                              c.nomeModello, procedura, &c.modelloLetto);
        if (!righe) {
            Salta = 1;
            return;
        }
        if (c.Stampa_Rtf != 1) {
            for (QString riga : *righe)
                Tratta_Riga_Documento(a, riga, bloccoRighe ? QString() : Des_Doc);
            return;
        }
        switch (documentoRtfUscita(a, *righe, codice, Des_Doc, bloccoRighe, procedura)) {
        case EsitoDocumentoUscita::Fatto:
            return;
        case EsitoDocumentoUscita::Ferma:
            Salta = 2;
            return;
        case EsitoDocumentoUscita::Ripeti:
            break;
        }
    }
}

} // namespace

QStringList righeModello(const QByteArray& contenuto) {
    const QString testo = Cp1252::decode(contenuto);
    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar ch = testo[i];
        if (ch != u'\r' && ch != u'\n')
            continue;
        righe.append(testo.mid(inizio, i - inizio));
        if (ch == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.append(testo.mid(inizio));
    return righe;
}

QString codiceNomeFile(const QString& codice) {
    QString result = codice;
    for (QChar& ch : result) {
        const char16_t u = ch.unicode();
        const bool ammesso = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                             (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!ammesso)
            ch = u'_';
    }
    return result;
}

std::optional<QString> percorsoNellaCartella(const QString& cartella, const QString& nome) {
    if (nome.isEmpty() || nome == u"." || !parteDiPercorsoValida(nome))
        return std::nullopt;
    // A name with no separator and no ".." is an entry of any folder, but of no folder at all.
    const QString base = cartellaNormalizzata(cartella);
    if (base.isEmpty())
        return std::nullopt;
    return base.endsWith(u'/') ? base + nome : base + u'/' + nome;
}

bool documentoTenutoAperto(const QString& cartella, const QString& nome) {
    const auto blocco = percorsoNellaCartella(cartella, QStringLiteral(".~lock.") + nome + u'#');
    if (blocco && QFileInfo::exists(*blocco))
        return true;
    const auto percorso = percorsoNellaCartella(cartella, nome);
    if (!percorso)
        return false;
    // Held when it could not be opened for appending: not a file, or not writable.
    const QFileInfo documento(*percorso);
    return documento.exists() && (!documento.isFile() || !documento.isWritable());
}

void Doc_No_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Riferimento,
                    const QString& Des_Doc) {
    documentoUscita(ambiente, Salta, Cod_Riferimento, Des_Doc, false);
}

void Doc_Si_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Rec,
                    const QString& Des_Doc) {
    documentoUscita(ambiente, Salta, Cod_Rec, Des_Doc, true);
}

void Ricerca_Car_Spec_Su_File(Dialoghi& dialoghi, qint16& Salta, const QString& Str_Spec,
                              const QString& cartella, const QString& nome, qint16& ok) {
    Salta = 0;
    ok = 0;
    const auto percorso = percorsoNellaCartella(cartella, nome);
    const bool trovato = percorso && QFileInfo(*percorso).isFile();
    const auto righe =
        leggiModelloUscita(dialoghi, cartella, nome, percorso.value_or(nome), QString());
    if (!righe) {
        if (!trovato)
            Salta = 1;
        return;
    }
    for (const QString& riga : *righe) {
        if (riga.contains(Str_Spec)) {
            ok = 1;
            return;
        }
    }
}

bool Stampa_File_Rtf(Desktop& desktop, const QString& Path_File, const QString& Nome_File) {
    const auto percorso = percorsoNellaCartella(Path_File, Nome_File);
    return percorso && desktop.apri(QUrl::fromLocalFile(QFileInfo(*percorso).absoluteFilePath()));
}

void avvisoDocumentiNonAperti(Dialoghi& dialoghi, const ContestoFusione& contesto) {
    const qsizetype n = contesto.Documenti_Non_Aperti.size();
    if (n <= 0)
        return;
    const QString cartella =
        QDir::toNativeSeparators(QFileInfo(contesto.Path_File_Rtf).absoluteFilePath());
    const QString testo =
        n == 1
            ? QStringLiteral("Il sistema non ha potuto aprire il documento stampato.") + kACapo +
                  QStringLiteral("Il documento è nella cartella ")
            : QStringLiteral("Il sistema non ha potuto aprire n. <%1> documenti stampati.").arg(n) +
                  kACapo + QStringLiteral("I documenti sono nella cartella ");
    dialoghi.avviso(testo + cartella, contesto.titoloFinestra);
}

} // namespace StampeDocumenti
