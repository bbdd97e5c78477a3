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
    if (!valore || *valore <= 0)
        return kDensitaOlioPredefinita;
    return densita;
}

QString intervalloContenitori(const QString& testo, bool& avviso) {
    const QString intervallo = testo.trimmed();
    const double valore = ConversioniNumeriche::numeroIniziale(intervallo);
    avviso = valore > 0 && valore < 10000;
    return valore < 0 ? QStringLiteral("00000") : intervallo;
}

bool salvaParametriOlioFinestra(ContestoSuite& contesto, const ParametriOlio& finestra,
                                bool dataCambiata) {
    Transazione transazione(contesto.azienda);
    if (!transazione.ok()) {
        TestiSuite::riporta(contesto, kRoutineParROli, transazione.errore());
        return false;
    }
    const LetturaParametriOlio letti = leggiParametriOlio(contesto);
    if (letti.esito == Esito::kErroreDb)
        return false;
    if (letti.esito != Esito::kTrovato) {
        TestiSuite::riporta(
            contesto, kRoutineParROli,
            TestiSuite::nessunRecord(QStringLiteral("XX_PAR_REGLUTEM"), kRecordOlio));
        return false;
    }
    ParametriOlio p = finestra;
    p.campo05 = letti.parametri.campo05;
    if (!dataCambiata)
        p.ultimoAggiornamentoContenitori = letti.parametri.ultimoAggiornamentoContenitori;
    p.salvatoDaiParametri = true;
    VettoreParametri vettore{};
    p.codifica(vettore);
    if (const DbError errore = Scrive_Campi_su_XX_PAR_REGLUTEM(contesto.azienda, kRecordOlio,
                                                               {1, 2, 3, 4, 6, 7}, vettore)) {
        TestiSuite::riporta(contesto, kRoutineParROli, errore);
        return false;
    }
    const DbError confermata = transazione.conferma();
    if (!confermata.ok()) {
        TestiSuite::riporta(contesto, kRoutineParROli, confermata);
        return false;
    }
    return true;
}
