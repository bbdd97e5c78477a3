/*
 * Reads, writes and seeds the table of specific oil origins, and turns its rows into the text
 * entries a window shows. The built-in list supplies the first rows when code "001" is absent,
 * after which the entries are read back from the table in code order. Codes are padded to three
 * characters before they are searched, since entries are matched on their first three. Database
 * failures go back to the caller unreported, and the list builder keeps the first one while it
 * carries on.
 */
#include "oil/ProvenienzaOlio.h"

#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

#include <array>

namespace {

// Entries 13, 14 and 23 end with one blank, entry 20 with three: they are stored so.
constexpr std::array<const char*, kOriginiSpecificheIncorporate> kIncorporate{
    "001 IT-Italia",    "002 ES-Spagna",    "003 EL-Grecia",   "004 PT-Portogallo",
    "005 FR-Francia",   "006 MT-Malta",     "007 CY-Cipro",    "008 LR-Penisola Iberica",
    "009 TN-Tunisia",   "010 MA-Marocco",   "011 TR-Turchia",  "012 EG-Egitto",
    "013 SY-Siria ",    "014 LY-Libia ",    "015 LB-Libano",   "016 JO-Giordania",
    "017 DZ-Algeria",   "018 PS-Palestina", "019 IL-Isdraele", "020 CL-Cile   ",
    "021 AR-Argentina", "022 AU-Australia", "023 Altro "};

// An absent column or a Null leaves valore untouched, so whatever default the caller put there
// survives.
void seNonNulloProvenienza(const QSqlRecord& riga, const char* colonna, QString& valore) {
    const int indice = riga.indexOf(QString::fromUtf8(colonna));
    if (indice >= 0 && !riga.isNull(indice))
        valore = riga.value(indice).toString();
}

} // namespace

QString Lista_Origini_Specifiche_Olio(int posizione) {
    // Positions count from 1 and the array from 0: position 1 reads element 0 and 23 reads element
    // 22. The test must come before the subtraction is used as an index.
    if (posizione < 1 || posizione > kOriginiSpecificheIncorporate)
        return {};
    return QString::fromUtf8(kIncorporate[static_cast<size_t>(posizione - 1)]);
}

QString codiceProvenienzaOlio(const QString& codice) {
    // Two zeros are enough for a one-character code; a longer one loses its front, so "12" gives
    // "012" and "1234" gives "234".
    return (QStringLiteral("00") + codice).right(3);
}

int Cerca_Origine_Specifica(const QString& codice, const QStringList& voci) {
    const QString cercato = codiceProvenienzaOlio(codice);
    // The search skips entry 0, the blank one, which leaves 0 free to mean "no match".
    for (int i = 1; i < voci.size(); ++i)
        if (voci.at(i).left(3) == cercato)
            return i;
    return 0;
}

Lettura<RecordProvenienzaOlio> Leggi_XX_TAB_ORIGINES(ContestoSuite& contesto, const QString& codice,
                                                     RecordProvenienzaOlio record) {
    const auto letta = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM XX_TAB_ORIGINES WHERE Cod_OriS = ?"), {codice});
    if (!letta.ok())
        return Lettura<RecordProvenienzaOlio>::fallita(QStringLiteral("Leggi_XX_TAB_ORIGINES"),
                                                       letta.errore, std::move(record));
    if (!letta.valore)
        return {Esito::kNonTrovato, std::move(record)};
    // The flags restart from "0" once a row is found, so a Null flag never keeps a value passed in
    // by the caller. The description is not reset and does keep it.
    record.Fl1 = record.Fl2 = record.Fl3 = QStringLiteral("0");
    seNonNulloProvenienza(*letta.valore, "Des_OriS", record.Des_OriS);
    seNonNulloProvenienza(*letta.valore, "Fl1", record.Fl1);
    seNonNulloProvenienza(*letta.valore, "Fl2", record.Fl2);
    seNonNulloProvenienza(*letta.valore, "Fl3", record.Fl3);
    return {Esito::kTrovato, std::move(record)};
}

DbError Scrive_su_XX_TAB_ORIGINES(Db& azienda, qint16 modo, const QString& codice,
                                  const RecordProvenienzaOlio& r) {
    const QString sql =
        modo == 0 ? QStringLiteral("INSERT INTO XX_TAB_ORIGINES (Des_OriS, Fl1, Fl2, Fl3, "
                                   "Cod_OriS) VALUES (?, ?, ?, ?, ?)")
                  : QStringLiteral("UPDATE XX_TAB_ORIGINES SET Des_OriS = ?, Fl1 = ?, Fl2 = "
                                   "?, Fl3 = ? WHERE Cod_OriS = ?");
    return azienda.esegui(sql, {r.Des_OriS, r.Fl1, r.Fl2, r.Fl3, codice}).errore;
}

Lettura<QStringList> Leggi_Lista_Spec_Olio(ContestoSuite& contesto) {
    std::optional<Fallimento> fallimento;
    const Lettura<RecordProvenienzaOlio> primo =
        Leggi_XX_TAB_ORIGINES(contesto, QStringLiteral("001"));
    if (primo.errore())
        fallimento = primo.fallimento;
    // Seeding needs a definite "no row": a failed read is remembered but inserts nothing.
    if (primo.esito == Esito::kNonTrovato) {
        for (int posizione = 1; posizione <= kOriginiSpecificheIncorporate; ++posizione) {
            const QString voce = Lista_Origini_Specifiche_Olio(posizione);
            RecordProvenienzaOlio r;
            // "001 IT-Italia" splits into the code "001" (first three characters) and "IT-Italia"
            // (from the fifth on), dropping the blank between them. The flags stay "0".
            r.Des_OriS = voce.mid(4);
            Fallimento::primo(fallimento, kRoutineScriveProvenienza,
                              Scrive_su_XX_TAB_ORIGINES(contesto.azienda, 0, voce.left(3), r));
        }
    }
    // The blank entry goes in first, so the first row gets index 1, where the search by code
    // begins.
    QStringList voci{QString()};
    const auto righe = contesto.azienda.righe(
        QStringLiteral("SELECT Cod_OriS, Des_OriS FROM XX_TAB_ORIGINES ORDER BY Cod_OriS"));
    if (!Fallimento::primo(fallimento, QStringLiteral("Leggi_Lista_Spec_Olio"), righe.errore))
        for (const QSqlRecord& riga : righe.valore)
            voci << Db::testo(riga.value(0)) + u' ' + Db::testo(riga.value(1));
    // The list travels with the failure, so the caller can still fill its box.
    if (fallimento)
        return Lettura<QStringList>::fallita(*fallimento, voci);
    return {Esito::kTrovato, voci};
}
