/*
 * Carries out the "&Ok" of the template print window and supplies the run for each family.
 * CmdOK_Click checks the selections, loads and activates the chosen print, opens the output device
 * for a text template, calls the run it was given, then closes the device and clears the document
 * state. The window's selections and StatoFrmZqQXSTDO are shared by all these steps, so their
 * order matters: activation decides whether a device is needed, and the run's line counter decides
 * whether the empty message appears.
 */
#include "prints/templates/engine/EsecuzioneDocumenti.h"

#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/engine/EsecuzioniModelli.h"
#include "prints/templates/engine/LogicaFrmZqQXSTDO.h"
#include "prints/templates/readers/LettureFrmZqQXSTDO.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>

#include <optional>

namespace StampeDocumenti {

namespace {

void avvisoCmdOK(ContestoEsecuzione& c, const QString& testo) {
    c.suite.dialoghi.messaggio(testo, c.selezioni.titolo, Dialoghi::Icona::Informazione);
}

// What stops "&Ok" at the checks of the family: the control that takes the focus ("" none)
// and the message; before it, the failure of the document's read, unreported.
struct ControlloCmdOK {
    QString fuoco;
    QString messaggio;
    std::optional<Fallimento> fallimento;
};

// Articles pass without checks, parties need a code, and movements need a print and a document. An
// answer with no focus control means that the run may go on.
ControlloCmdOK controllaSelezioniCmdOK(ContestoEsecuzione& c) {
    const SelezioniDocumenti& s = c.selezioni;
    StatoFrmZqQXSTDO& stato = c.stato;
    if (stato.Tipo_Lavoro == kFamigliaAnagrafiche && s.Codice.isEmpty())
        return {QStringLiteral("Codice"),
                QStringLiteral("Occorre selezionare il Codice della anagrafica da trattare"),
                std::nullopt};
    if (stato.Tipo_Lavoro != kFamigliaMovimenti)
        return {};
    if (s.Stampa_Sel.trimmed().isEmpty())
        return {QStringLiteral("Stampa_Sel"),
                QStringLiteral("Occorre selezionare un modulo di stampa valido"), std::nullopt};
    std::optional<Fallimento> fallimento;
    // A movement number already in the state is used without a lookup. Otherwise the typed
    // document number is searched, and the movement found is stored in the state for the run.
    if (stato.Prg_Movimento_Doc == 0) {
        if (!s.Num_Doc.isEmpty()) {
            const DocumentoCercato documento{s.Attivita,      s.Anno_Sel,
                                             stato.CodDepSel, codiceTipoDocumento(s.Doc_Sel),
                                             s.Num_Doc,       s.Alfa_Doc};
            const auto testata = Leggi_MG_MOVMAGT(c.host, 0, documento, 0);
            if (testata.errore())
                fallimento = testata.fallimento;
            if (testata.trovato())
                stato.Prg_Movimento_Doc =
                    testata.valore.value(QStringLiteral("prg_movimento")).toInt();
        }
        // Document not typed, not found or not read all end in the same message; only the last
        // also carries the failure, which the caller reports first.
        if (stato.Prg_Movimento_Doc == 0)
            return {QStringLiteral("Num_Doc"),
                    QStringLiteral("Occorre selezionare il documento da trattare"),
                    std::move(fallimento)};
    }
    stato.CodDepSel = s.Deposito_Sel.left(3);
    return {};
}

} // namespace

EsecuzioneDocumenti EsecuzioniDocumenti::di(const QString& tipoLavoro) const {
    if (tipoLavoro == kFamigliaArticoli)
        return articoli;
    if (tipoLavoro == kFamigliaAnagrafiche)
        return anagrafiche;
    if (tipoLavoro == kFamigliaMovimenti)
        return movimenti;
    return {};
}

EsecuzioniDocumenti esecuzioniDocumenti() {
    EsecuzioniDocumenti esecuzioni;
    esecuzioni.articoli = [](ContestoEsecuzione& c) {
        return Esamina_MG_ARTBASE(c);
    };
    esecuzioni.anagrafiche = [](ContestoEsecuzione& c) {
        return Esamina_CA_ANAGRAFICHE(c);
    };
    esecuzioni.movimenti = [](ContestoEsecuzione& c) {
        return Esamina_MG_MOVMAGR(c);
    };
    return esecuzioni;
}

QString nomeFileDocumenti(const QString& dtStampa) {
    return QStringLiteral("Stampa_da_Articoli_") + dataRovesciata(dtStampa) +
           QStringLiteral(".txt");
}

QString nomeStampaDocumenti(const QString& tipoLavoro, const SelezioniDocumenti& s) {
    // The list starts with the print's name or a fixed one, so the file name is never only the
    // extension.
    QStringList parti{s.Stampa_Sel.trimmed().isEmpty() ? QStringLiteral("Stampa_Documenti")
                                                       : s.Stampa_Sel.trimmed()};
    if (tipoLavoro == kFamigliaAnagrafiche) {
        parti << s.Codice.trimmed();
    } else if (tipoLavoro == kFamigliaMovimenti) {
        parti << s.Doc_Sel.section(u'|', 0, 0).trimmed() << s.Num_Doc.trimmed()
              << s.Alfa_Doc.trimmed();
    }
    // In Qt a null string equals an empty one, so this drops each blank part and avoids double
    // underscores: print "Bolla", type "DDT", number 021 and no series give "Bolla_DDT_021.txt".
    parti.removeAll(QString());
    return parti.join(u'_') + QStringLiteral(".txt");
}

EsitoCmdOK CmdOK_Click(ContestoEsecuzione& c, const EsecuzioneDocumenti& esecuzione) {
    EsitoCmdOK esito;
    // An empty std::function would throw when called; a family without a run ends here, before the
    // state is touched.
    if (!esecuzione)
        return esito;
    StatoFrmZqQXSTDO& stato = c.stato;
    SelezioniDocumenti& s = c.selezioni;
    // These resets come before the checks, so they hold even when a check stops the print.
    // Clearing the device file name means the first document of a run finds no previous one to
    // wait for.
    stato.Nome_File_Dispositivo.clear();
    stato.Collo_Alternato = 0;
    stato.Num_Campo_Input = 0;
    const ControlloCmdOK controllo = controllaSelezioniCmdOK(c);
    if (controllo.fallimento)
        riporta(c.host, *controllo.fallimento);
    if (!controllo.messaggio.isEmpty())
        avvisoCmdOK(c, controllo.messaggio);
    esito.fuoco = controllo.fuoco;
    if (!esito.fuoco.isEmpty())
        return esito;

    ContestoSuite suite = contestoSuite(c.host);
    const Lettura<DefinizioneStampa> lettura =
        leggiDefinizioneStampa(suite, stato.Tipo_Lavoro, s.Stampa_Sel);
    // A failed or empty read of the definition does not stop the print: the state keeps the
    // template kind it had, and tipoImpostato stays false.
    if (lettura.errore())
        riporta(suite, lettura.fallimento);
    if (lettura.esito == Esito::kTrovato)
        esito.tipoImpostato = Attiva_Stampa_Scelta(stato, lettura.valore);

    StatoStampa& stampa = c.suite.stampa;
    // Taken after the activation and kept for the whole method, so the closing matches the opening
    // even if the run changes the state.
    const bool testo = stato.Stampa_Rtf == 0;
    if (testo) {
        // Shifts the window's choice 0, 1, 2 to device 1, 2, 3; with -1 the device set earlier
        // stays. The viewer choice leaves the file name as it was.
        if (s.dstampa >= 0 && s.dstampa <= 2)
            stampa.dispositivo.Dispositivo_Stampa = static_cast<qint16>(s.dstampa + 1);
        if (s.dstampa == 2)
            stampa.dispositivo.Nome_File_Stampa = nomeFileDocumenti(s.Dt_Stampa);
        else if (s.dstampa == 0)
            stampa.dispositivo.Nome_File_Stampa = nomeStampaDocumenti(stato.Tipo_Lavoro, s);
        // Leaves with eseguita still false, though tipoImpostato may already be true, so the
        // window can update its frames without treating the run as done.
        if (Init_Dispositivo(stampa, kLarghezzaRigaDocumenti) == -1) {
            avvisoCmdOK(c, QStringLiteral("Si è verificato un errore nell'inizializzazione "
                                          "della stampante."));
            return esito;
        }
    }

    esito.eseguita = true;
    const CursoreAttesa attesa;
    // Must be zeroed before the run: a value still 0 afterwards is what marks it as empty.
    stato.PrRiga = 0;
    stato.Numero_Righe_Pagina = 0;
    const EsitoEsecuzione eseguita = esecuzione(c);
    // No empty message after a stop by the merge, nor when the article filter starts with "@". A
    // movement that could not be read is no stop, so with no lines it still gets the message.
    if (!eseguita.fermata() && stato.PrRiga == 0 && !s.Sel_Su_Cod_Art.startsWith(u'@')) {
        QApplication::beep();
        avvisoCmdOK(c, QStringLiteral("Non ci sono scritture che soddisfanno le selezioni "
                                      "impostate"));
    }
    // Closed whenever it was opened, a stopped run included.
    if (testo)
        chiudi_dispositivo(stampa);
    // Comes last because the empty-run test above still needs the counters in the state.
    Azzera_Dati_Documento(stato);
    return esito;
}

} // namespace StampeDocumenti
