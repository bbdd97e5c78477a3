/*
 * Produces the closing sections of a bottling register print and stores the run's totals.
 * Quantities live per depot and format in TotaliFormati: the summary sets them beside the stored
 * rows of the year, the control print compares the two, and Aggiorna_Totali_Formati writes them
 * back. Both sections build their lines through linea, which walks the layout's columns and asks a
 * callback for the text of each code. The control print needs its totals filled first, row by row,
 * by Elabora_X_Stampa_Controllo.
 */
#include "wine/bottling/RiepilogoFormati.h"

#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "registers/ProgressiviFormati.h"
#include "wine/bottling/ColonneLayoutImbottigliamento.h"
#include "wine/bottling/RigaRegistroImbottigliamento.h"

#include <QList>

namespace {

using ValoriHost::testoNumero;

// The code "000,75000" reads as 0.75 and is shown as that number; a code that is no number is
// shown trimmed.
QString descrizioneFormato(const QString& formato) {
    const auto litri = ConversioniNumeriche::numeroDecimale(formato);
    return QStringLiteral("Formato da Litri ") + (litri ? testoNumero(*litri) : formato.trimmed());
}

// testoCampo maps a column code to its text and type. Each column, the last included, is followed
// by the separator, so a code without text still keeps its place in the line.
template <typename TestoCampo>
QString linea(const OpzioniRiepilogoFormati& o, Dialoghi& dialoghi, TestoCampo testoCampo) {
    QString risultato;
    for (const ColonnaLayoutImb& campo : colonneLayoutImb(o.campi, o.lunghezze)) {
        TestoColonnaImb t = testoCampo(campo.codice);
        risultato +=
            FormattaStringa(t.testo, t.tipo, campo.larghezza, t.decimali, dialoghi) + o.separatore;
    }
    return risultato;
}

// The cells are keyed by depot and format, so a depot comes up once per format and is kept once:
// two formats in 001 and one in 002 give the list 001, 002.
QStringList depositiDaScrivere(const TotaliFormati& totali, const OpzioniRiepilogoFormati& o) {
    if (!o.tuttiDepositi)
        return {o.CodDepSel};
    QStringList depositi;
    for (const auto& [chiave, celle] : totali.celle())
        if (!depositi.contains(chiave.first))
            depositi.append(chiave.first);
    return depositi;
}

} // namespace

QString Prepara_Riga_Riepilogo(const OpzioniRiepilogoFormati& o, bool totale,
                               const QString& formato, const QString& deposito,
                               double saldoPrecedente, const CelleFormato& celle,
                               Dialoghi& dialoghi) {
    return linea(o, dialoghi, [&](int codice) -> TestoColonnaImb {
        switch (codice) {
        case 0:
            return {totale ? QString() : formato};
        case 1:
            return {totale ? QStringLiteral("TOTALE GENERALE") : descrizioneFormato(formato)};
        case 2:
            if (totale || o.raggruppa())
                return {QStringLiteral("    ")};
            return {o.tuttiDepositi ? deposito.left(3) : o.CodDepSel};
        case 3:
            return {testoNumero(saldoPrecedente), 1};
        case 4:
            return {testoNumero(celle.carichi), 1};
        case 5:
            return {testoNumero(celle.scarichi), 1};
        case 6:
            // The new stock: 100 stored, 40 loaded and 30 unloaded give 110. Waste is in litres
            // and stays out of this count of bottles.
            return {testoNumero(saldoPrecedente + celle.carichi - celle.scarichi), 1};
        case 7:
            return {testoNumero(celle.sfridi), 2, 3};
        default:
            return {};
        }
    });
}

bool Stampa_Totali_Formati(Db& azienda, Dialoghi& dialoghi, const TotaliFormati& totali,
                           const OpzioniRiepilogoFormati& o, const QString& separatore,
                           const ScriviRigaFormati& scrivi, DbError& errore) {
    // An empty depot asks for the rows of every depot. The stored rows drive the section: the
    // run's cells reach a line through the stored row of their depot and format.
    const auto righe =
        Leggi_Esercizio_XX_PRO_FORMATI(azienda, o.anno, o.tuttiDepositi ? QString() : o.CodDepSel);
    // errore is set here alone, so a false with errore untouched means that scrivi stopped the
    // section.
    if (righe.errore()) {
        errore = righe.fallimento.errore;
        return false;
    }
    double totSaldo = 0;
    CelleFormato totCelle;
    // Prints a line and adds it to the grand total in one place. A line skipped for being zero
    // would add nothing, so the total still matches the lines.
    const auto stampaFormato = [&](const QString& formato, const QString& deposito, double saldo,
                                   const CelleFormato& celle) {
        if (saldo == 0 && celle.zero())
            return true;
        totSaldo += saldo;
        totCelle += celle;
        return scrivi(Prepara_Riga_Riepilogo(o, false, formato, deposito, saldo, celle, dialoghi));
    };

    QString gruppo;
    double saldoGruppo = 0;
    CelleFormato celleGruppo;
    for (const RigaFormatoAnno& r : righe.valore) {
        if (totali.Cerca_Formato(r.cod_for) == 0)
            continue;
        const CelleFormato celle = totali.cella(r.cod_dep, r.cod_for);
        const double saldo = r.quantita.saldo();
        if (!o.raggruppa()) {
            if (!stampaFormato(r.cod_for, r.cod_dep, saldo, celle))
                return false;
            continue;
        }
        // A change of format closes the running group, so the rows of one format must come next to
        // each other. Balances of 100 in depot 001 and 50 in 002 then give one line with 150.
        if (!gruppo.isEmpty() && gruppo != r.cod_for) {
            if (!stampaFormato(gruppo, QString(), saldoGruppo, celleGruppo))
                return false;
            saldoGruppo = 0;
            celleGruppo = {};
        }
        gruppo = r.cod_for;
        saldoGruppo += saldo;
        celleGruppo += celle;
    }
    // The last group has no following row to close it; an empty gruppo means that no row was
    // taken.
    if (!gruppo.isEmpty() && !stampaFormato(gruppo, QString(), saldoGruppo, celleGruppo))
        return false;
    return scrivi(separatore) && scrivi(Prepara_Riga_Riepilogo(o, true, QString(), QString(),
                                                               totSaldo, totCelle, dialoghi));
}

// Codes from 3 on name other columns than in Prepara_Riga_Riepilogo, so o.campi must hold the
// control layout here.
QString Prepara_Riga_Controllo(const OpzioniRiepilogoFormati& o, bool totale,
                               const QString& formato, const RigaFormato& memorizzate,
                               const CelleFormato& ricalcolate, Dialoghi& dialoghi) {
    return linea(o, dialoghi, [&](int codice) -> TestoColonnaImb {
        switch (codice) {
        case 0:
            return {totale ? QString() : formato};
        case 1:
            return {totale ? QStringLiteral("TOTALE GENERALE") : descrizioneFormato(formato)};
        case 2:
            return {o.CodDepSel};
        case 3:
            return {testoNumero(memorizzate.qta_carichi), 1};
        case 4:
            return {testoNumero(memorizzate.qta_scarichi), 1};
        case 5:
            return {testoNumero(ricalcolate.carichi), 1};
        case 6:
            return {testoNumero(ricalcolate.scarichi), 1};
        case 7:
            // Stored balance minus recomputed balance: (100 - 40) - (100 - 38) is -2, so a
            // negative value means that the movements give the higher balance.
            return {testoNumero(memorizzate.saldo() - (ricalcolate.carichi - ricalcolate.scarichi)),
                    1};
        case 8:
            return {testoNumero(memorizzate.qta_sfridi), 2, 3};
        case 9:
            return {testoNumero(ricalcolate.sfridi), 2, 3};
        default:
            return {};
        }
    });
}

std::optional<qint16> Stampa_Totali_Da_Controllo(Db& azienda, Dialoghi& dialoghi,
                                                 const TotaliFormati& totali,
                                                 const OpzioniRiepilogoFormati& o,
                                                 const QString& separatore,
                                                 const ScriviRigaFormati& scrivi, DbError& errore) {
    RigaFormato sommaMemorizzate;
    CelleFormato sommaRicalcolate;
    const auto lette = Leggi_Deposito_XX_PRO_FORMATI(azienda, o.anno, o.CodDepSel);
    if (lette.errore()) {
        errore = lette.fallimento.errore;
        return std::nullopt;
    }
    // Runs over the listed formats, not the stored rows: a format with no stored row is compared
    // with an empty one and still gets its line when movements were found.
    for (const QString& formato : totali.Lista_Formati()) {
        const RigaFormato memorizzate = lette.valore.value(formato);
        const CelleFormato ricalcolate = totali.cella(o.CodDepSel, formato);
        if (memorizzate.qta_carichi == 0 && memorizzate.qta_scarichi == 0 && ricalcolate.zero())
            continue;
        sommaMemorizzate.qta_carichi += memorizzate.qta_carichi;
        sommaMemorizzate.qta_scarichi += memorizzate.qta_scarichi;
        sommaMemorizzate.qta_sfridi += memorizzate.qta_sfridi;
        sommaRicalcolate += ricalcolate;
        if (!scrivi(Prepara_Riga_Controllo(o, false, formato, memorizzate, ricalcolate, dialoghi)))
            return std::nullopt;
    }
    if (!scrivi(separatore) || !scrivi(Prepara_Riga_Controllo(o, true, QString(), sommaMemorizzate,
                                                              sommaRicalcolate, dialoghi)))
        return std::nullopt;
    const double differenza =
        sommaMemorizzate.saldo() - (sommaRicalcolate.carichi - sommaRicalcolate.scarichi);
    // Sums of litres in doubles can differ in their last digits, as 0.1 + 0.2 and 0.3 do; rounding
    // keeps that from being reported as a discrepancy. Bottles are compared exactly.
    const double sfridi =
        Arrotonda_Due_Decimali(sommaMemorizzate.qta_sfridi - sommaRicalcolate.sfridi);
    return differenza != 0 || sfridi != 0 ? kControlloDiscordeImb : kControlloConcordeImb;
}

bool Elabora_X_Stampa_Controllo(CacheLetture& cache, const QStringList& tipiSfridi,
                                const TestataImbottigliamento& testa,
                                const RigaImbottigliamento& riga, TotaliFormati& totali,
                                qint32& pMovMag, std::vector<Fallimento>& fallimenti) {
    if (!riga.articolo())
        return true;
    // Counted before the reads, so a row that fails or has an unlisted format is in the count too.
    ++pMovMag;
    const auto letto = cache.Leggi_MG_ArtBase(riga.Cod_Art, 2);
    if (letto.errore()) {
        fallimenti.push_back(letto.fallimento);
        return false;
    }
    QString testoFormato = letto.trovato() ? ValoriHost::testoItaliano(letto.valore) : QString();
    const QString formato = Formatta_Codice_Formato(testoFormato);
    // The list is not extended here; a row of another format is passed over without a failure.
    if (totali.Cerca_Formato(formato) == 0)
        return true;
    const QString deposito = ValoriHost::testoItaliano(riga.cod_dep_mov);
    const auto causale = cache.Leggi_CA_CAUMAG(ValoriHost::testoItaliano(riga.Cod_Caumag), 1);
    if (causale.errore()) {
        fallimenti.push_back(causale.fallimento);
        return false;
    }
    const QString segno =
        causale.trovato() ? ValoriHost::taglia(ValoriHost::testoItaliano(causale.valore)) : "";
    // A quantity that cannot be converted adds nothing; the row goes on.
    const auto quantita = [&](qint16 modo) -> std::optional<double> {
        const auto q = Calcola_QTA_I(cache, riga, modo);
        if (q.errore()) {
            fallimenti.push_back(q.fallimento);
            return std::nullopt;
        }
        return q.valore;
    };
    // Waste is tested before the sign, so these document types need no "+" or "-" on their cause.
    if (tipiSfridi.contains(testa.cod_tipodoc)) {
        if (const auto litri = quantita(0))
            totali.aggiungi(deposito, formato, {0, 0, *litri});
        return true;
    }
    if (segno != u"+" && segno != u"-")
        return true;
    // With "+", 120 bottles of 0.75 litres add 120 to the loads and 90 to the litres bottled; with
    // "-" they add 120 to the unloads and no litres.
    if (const auto pezzi = quantita(1))
        totali.aggiungi(deposito, formato,
                        segno == u"+" ? CelleFormato{*pezzi, 0, 0} : CelleFormato{0, *pezzi, 0});
    if (segno == u"+")
        if (const auto litri = quantita(0))
            totali.Tot_Litri[1] += *litri;
    return true;
}

DbError Aggiorna_Totali_Formati(Db& azienda, qint16 modo, const TotaliFormati& totali,
                                const OpzioniRiepilogoFormati& o) {
    SommaFormati somma(azienda);
    for (const QString& deposito : depositiDaScrivere(totali, o)) {
        for (const QString& formato : totali.Lista_Formati()) {
            const CelleFormato celle = totali.cella(deposito, formato);
            if (celle.zero())
                continue;
            const ChiaveFormato chiave{formato, deposito, o.anno};
            const RigaFormato nuova{celle.carichi, celle.scarichi, celle.sfridi};
            // With 100 stored and 20 in the run, mode 0 leaves 120 and another mode 20. Running
            // mode 0 twice would count the run twice.
            const DbError errore = modo == 0 ? somma.aggiungi(chiave, nuova)
                                             : Scrive_su_XX_PRO_FORMATI(azienda, 1, chiave, nuova);
            // Stops at the first failure with the earlier rows already written, so the caller must
            // not confirm its transaction then.
            if (!errore.ok())
                return errore;
        }
    }
    return {};
}
