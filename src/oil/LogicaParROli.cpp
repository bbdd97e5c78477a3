/*
 * Cleans two boxes of the oil parameters window and stores its record. densitaOlioValida and
 * intervalloContenitori work on text alone, while salvaParametriOlioFinestra reads, merges and
 * writes inside one transaction. Each early return there leaves the transaction unconfirmed.
 */
#include "oil/LogicaParROli.h"

#include "platform/ConversioniNumeriche.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

namespace {

const QString kRoutineParROli = QStringLiteral("Scrive_su_XX_PAR_REGLUTEM");

} // namespace

const std::array<QString, 12>& tipiDocumentoConsigliati() {
    static const std::array<QString, 12> tipi{QStringLiteral("SP"),
                                              QStringLiteral("TP"),
                                              QString(),
                                              QString(),
                                              QStringLiteral("061"),
                                              QStringLiteral("061"),
                                              QStringLiteral("001"),
                                              QStringLiteral("CSM"),
                                              QString(),
                                              QString(),
                                              QString(),
                                              QString()};
    return tipi;
}

QString densitaOlioValida(const QString& testo) {
    const QString densita = testo.trimmed();
    const std::optional<double> valore = ConversioniNumeriche::numeroItaliano(densita);
    // Zero counts as invalid too: "0" and "abc" both give the default, while " 0,92 " comes back
    // as "0,92", still text.
    if (!valore || *valore <= 0)
        return kDensitaOlioPredefinita;
    return densita;
}

QString intervalloContenitori(const QString& testo, bool& avviso) {
    const QString intervallo = testo.trimmed();
    const double valore = ConversioniNumeriche::numeroIniziale(intervallo);
    // Example: "5000" sets avviso and stays as typed; "0" and "10000" raise no warning; "-5"
    // raises none either, as it is replaced.
    avviso = valore > 0 && valore < 10000;
    return valore < 0 ? QStringLiteral("00000") : intervallo;
}

std::optional<Fallimento> salvaParametriOlioFinestra(ContestoSuite& contesto,
                                                     const ParametriOlio& finestra,
                                                     bool dataCambiata) {
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return Fallimento{kRoutineParROli, transazione.errore()};
    VettoreParametri vettore{};
    const Lettura<bool> letto =
        Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, kRecordOlio, vettore);
    if (letto.errore())
        return letto.fallimento;
    if (!letto.trovato())
        return Fallimento{kRoutineParROli,
                          TestiSuite::nessunRecord(QStringLiteral("XX_PAR_REGLUTEM"), kRecordOlio)};
    const ParametriOlio memorizzati = ParametriOlio::decodifica(vettore);
    ParametriOlio p = finestra;
    // The window has no box for campo05, so its value comes from the stored record; field 5 is
    // also absent from the list written below.
    p.campo05 = memorizzati.campo05;
    if (!dataCambiata)
        p.ultimoAggiornamentoContenitori = memorizzati.ultimoAggiornamentoContenitori;
    // Par_ROli::Form_Load looks for this mark and offers the recommended values when it is
    // missing.
    p.salvatoDaiParametri = true;
    // Emptied so that codifica starts from blank fields, not from the text just read.
    vettore = VettoreParametri{};
    p.codifica(vettore);
    if (const DbError errore = Scrive_Campi_su_XX_PAR_REGLUTEM(contesto.azienda, kRecordOlio,
                                                               {1, 2, 3, 4, 6, 7}, vettore))
        return Fallimento{kRoutineParROli, errore};
    if (const DbError confermata = transazione.conferma())
        return Fallimento{kRoutineParROli, confermata};
    return std::nullopt;
}
