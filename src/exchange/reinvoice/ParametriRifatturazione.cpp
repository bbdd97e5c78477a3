/*
 * Converts the parameter record of a re-invoicing mode into window boxes and back, and loads,
 * creates and saves that record. A menu variant picks the record code, apriParametriRifatturazione
 * reads the record or inserts its default row, caselleDaRecord splits it into boxes and
 * recordDaCaselle packs them over the loaded copy. A save must start from the record as loaded, or
 * the flags that no box shows are lost.
 */
#include "exchange/reinvoice/ParametriRifatturazione.h"

#include "platform/Db.h"
#include "suitedb/RecordParametri.h"

namespace Rifatturazione {

ModoRifatturazione modoRifatturazione(int variante) {
    switch (variante) {
    case 2:
        return {2, QStringLiteral("021"), QStringLiteral("Rifatturazione x Velkura")};
    case 3:
        return {3, QStringLiteral("022"), QStringLiteral("Rifatturazione x MOXX")};
    case 4:
        return {4, QStringLiteral("023"), QStringLiteral("Rifatt. x Zanvetoni Food")};
    default:
        return {1, QStringLiteral("020"), QStringLiteral("Rifatturazione FILKOVAD")};
    }
}

// Weeks are counted from domenica, which opens week 2. In 2024, 1 January is a Monday, so domenica
// is 7 January and 14 January gives 7 / 7 + 2 = 3. When 1 January is itself a Sunday, the extra 7
// moves domenica to 8 January and week 1 keeps seven days.
int Calcola_Settimana(const QDate& data) {
    const QDate primo(data.year(), 1, 1);
    // The first Sunday after 1 January.
    const QDate domenica = primo.addDays(7 - primo.dayOfWeek() + (primo.dayOfWeek() == 7 ? 7 : 0));
    if (data < domenica)
        return 1;
    return static_cast<int>(domenica.daysTo(data) / 7) + 2;
}

QString flagsRifatturazione(const QString& campo10) {
    // A longer text is not cut and an empty one becomes thirty zeros, so positions 0 to 2 can be
    // indexed without a length check.
    return campo10.rightJustified(30, QLatin1Char('0'));
}

CaselleRifatturazione caselleDaRecord(const VettoreParametri& r) {
    CaselleRifatturazione c;
    for (int n = 1; n <= 9; ++n)
        c.box[static_cast<size_t>(n)] = r[static_cast<size_t>(n)];
    // The loop put the whole of campo_05 in box 5, which is now narrowed to its first ten
    // characters; mid gives an empty text past the end of a short field.
    const QString& campo5 = r[5];
    c.box[CasellaRif::kFornitore] = campo5.mid(0, 10).trimmed();
    c.box[CasellaRif::kFiliale] = campo5.mid(10, 10).trimmed();
    c.box[CasellaRif::kDeposito] = campo5.mid(20, 3).trimmed();
    c.box[CasellaRif::kListino] = campo5.mid(23, 6).trimmed();
    const QString flags = flagsRifatturazione(r[10]);
    c.gruppo = flags.at(0) == QLatin1Char('1');
    c.box[CasellaRif::kFonteNegozio] = flags.mid(1, 1);
    c.box[CasellaRif::kPersonalizzazione] = flags.mid(2, 1);
    return c;
}

VettoreParametri recordDaCaselle(const CaselleRifatturazione& c, const VettoreParametri& caricato) {
    VettoreParametri r = caricato;
    for (int n = 1; n <= 9; ++n)
        r[static_cast<size_t>(n)] = c.box[static_cast<size_t>(n)];
    // Pads or cuts a box to its exact width, because caselleDaRecord finds each part by position:
    // 10 + 10 + 3 + 6 makes 29 characters.
    const auto parte = [&c](int box, int larghezza) {
        return c.box[static_cast<size_t>(box)].leftJustified(larghezza, QLatin1Char(' '), true);
    };
    r[5] = parte(CasellaRif::kFornitore, 10) + parte(CasellaRif::kFiliale, 10) +
           parte(CasellaRif::kDeposito, 3) + parte(CasellaRif::kListino, 6);
    QString flags = flagsRifatturazione(caricato[10]);
    flags[0] = c.gruppo ? QLatin1Char('1') : QLatin1Char('0');
    const QString fonte = c.box[CasellaRif::kFonteNegozio].trimmed();
    if (!fonte.isEmpty())
        flags[1] = fonte.at(0);
    const QString personalizzazione = c.box[CasellaRif::kPersonalizzazione].trimmed();
    if (!personalizzazione.isEmpty())
        flags[2] = personalizzazione.at(0);
    r[10] = flags;
    return r;
}

Lettura<VettoreParametri>
apriParametriRifatturazione(ContestoSuite& contesto, const ModoRifatturazione& modo, bool& creato) {
    // Stays false unless the INSERT below runs and succeeds.
    creato = false;
    return apriRecordParametriExportCon(
        contesto, modo.codRec,
        [&creato, &modo](Db& azienda) {
            const DbError e =
                azienda
                    .esegui(QStringLiteral("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, "
                                           "campo_02, campo_03, campo_04, campo_05, campo_06, "
                                           "campo_07, campo_08, campo_09, campo_10) VALUES "
                                           "(?, ?, '', '', '', '', '', '', '', '', '')"),
                            {modo.codRec, modo.descrizione})
                    .errore;
            creato = e.ok();
            return e;
        },
        QStringLiteral("Configura_Tipo_Fatturazione"));
}

DbError salvaParametriRifatturazione(Db& azienda, const QString& codRec,
                                     const VettoreParametri& record) {
    return Scrive_Campi_su_XX_PAR_EXPORT(azienda, codRec, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, record);
}

DbError registraProgressivoRifatturazione(Db& azienda, const QString& codRec,
                                          const QString& progressivo) {
    // Only field 9 is listed for writing, so the empty fields of v do not reach the row.
    VettoreParametri v{};
    v[9] = progressivo;
    return Scrive_Campi_su_XX_PAR_EXPORT(azienda, codRec, {9}, v);
}

} // namespace Rifatturazione
