/*
 * Prints the table of oil origins in nine fixed-width columns, with a separator of the caller's
 * choice when the output is a file. esegui first loads the flags of the specific origins into a
 * hash, then prepares heading, conditions and query, and hands StampaTabella a function that turns
 * each row into a line. Stored positions become readable texts through shared lists. Rule, titles
 * and lines take their marks from the same widths, so a change to one column has to be made in
 * kLarghezze and in both heading texts.
 */
#include "oil/StampaOriginiOlio.h"

#include "core/Dispositivo.h"
#include "oil/ProvenienzaOlio.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"

#include <QHash>
#include <QSqlRecord>

#include <array>

namespace {

// The marks here and in kTitoli must stand where kLarghezze puts them: offsets 0, 16, 53, 69, 85,
// 96, 100, 111, 127 and 143, for 144 characters in all.
const QString kRegola = QStringLiteral(
    "|---------------|------------------------------------|---------------|---------------|"
    "----------|---|----------|---------------|---------------|");
const QString kTitoli = QStringLiteral(
    "|Cod. Origine   |Descrizione della Tipo di Olio      |Categoria Olio |Descr.MacroArea|"
    "Specifica |RMA|Data      |Tipo Lavorazio.|Tipo di Olio   |");
// Widths of the nine columns between the ten marks.
constexpr std::array<qsizetype, 9> kLarghezze{15, 36, 15, 15, 10, 3, 10, 15, 15};

// Cutting as well as padding keeps a long text from pushing the following columns out of place.
QString fisso(const QString& testo, qsizetype larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

// Turns a stored position into its list entry, with an empty text for what cannot be shown. In a
// list of four entries, "3" gives the last one, while "0" and "4" give nothing: entry 0 is never
// returned.
QString voce(const QStringList& lista, const QString& posizione) {
    const double valore = ConversioniNumeriche::numeroIniziale(posizione.trimmed());
    const auto indice = static_cast<qsizetype>(valore);
    // Comparing the index with the value it came from rejects fractions: 2.5 would be cut to 2,
    // which differs.
    if (indice < 1 || indice >= lista.size() || static_cast<double>(indice) != valore)
        return {};
    return lista.at(indice);
}

// The columns of a line joined by the separator, with the marks at both ends.
QString unisci(const std::array<QString, 9>& colonne, QChar separatore) {
    QString riga = separatore;
    for (size_t i = 0; i < colonne.size(); ++i)
        riga += fisso(colonne[i], kLarghezze[i]) + separatore;
    return riga;
}

// Overwrites the characters at the mark offsets without checking what was there, so riga must be
// laid out by kLarghezze and reach the last mark.
QString conSeparatore(const QString& riga, QChar separatore) {
    QString risultato = riga;
    qsizetype posizione = 0;
    risultato[posizione] = separatore;
    for (const qsizetype larghezza : kLarghezze) {
        // Steps over one column and onto the mark after it: 0 + 15 + 1 = 16, then 16 + 36 + 1 =
        // 53.
        posizione += larghezza + 1;
        risultato[posizione] = separatore;
    }
    return risultato;
}

} // namespace

// The order of the values must follow kTitoli and kLarghezze, as each is placed by its position
// alone.
QString rigaOrigine(const RigaStampaOrigine& r, QChar separatore) {
    const RecordOrigineOlio& o = r.record;
    return unisci({o.Cod_Ori, o.Des_Ori, voce(listaCategorieOrigine(), o.Ex_Ori),
                   voce(listaMacroAree(), o.Tp_Ori), r.voceSpecifica.left(10), r.flagSpecifica,
                   o.Obs_Ori, voce(listaLavorazioni(), o.Tp_Lav), voce(listaTipiOlio(), o.Fl_Bio)},
                  separatore);
}

QString regolaOrigini(QChar separatore) {
    return conSeparatore(kRegola, separatore);
}

QString titoliOrigini(QChar separatore) {
    return conSeparatore(kTitoli, separatore);
}

EsitoStampaTabella StampaOriginiOlio::esegui(ContestoSuite& contesto,
                                             const OpzioniStampaOrigini& o) {
    // The caller's separator counts only for a file; other devices get the bar.
    const QChar separatore = o.dispositivo == Dispositivo::File ? o.separatore : QChar(u'|');
    const QString routine = QStringLiteral("Esamina_Record");
    // The flags of every specific origin, read once.
    QHash<QString, QString> flag;
    const auto specifiche = contesto.azienda.righe(
        QStringLiteral("SELECT Cod_OriS, Fl1, Fl2, Fl3 FROM XX_TAB_ORIGINES"));
    // Returning here, before StampaTabella is created, means nothing is printed without the flags.
    if (!specifiche.ok()) {
        riporta(contesto, Fallimento{routine, specifiche.errore});
        return kStampaOriginiFallita;
    }
    for (const QSqlRecord& s : specifiche.valore) {
        QString f;
        // Null and empty both become "0", and longer values keep their first character, so the
        // text has one character per flag: "S", Null and "1" give "S01".
        for (int i = 1; i <= 3; ++i)
            f += s.isNull(i) || Db::testo(s.value(i)).isEmpty() ? QStringLiteral("0")
                                                                : Db::testo(s.value(i)).left(1);
        flag.insert(Db::testo(s.value(0)), f);
    }

    TestataTabella testata{kNomeFile, kLarghezzaRigaOrigine,
                           QStringLiteral("Brogliaccio Tipologie Origini Olio al ") + o.dataStampa,
                           regolaOrigini(separatore), titoliOrigini(separatore)};
    CondizioniSql condizioni;
    condizioni.intervallo(QStringLiteral("Cod_Ori"), o.daCodice, o.aCodice);
    // Obs_Ori holds the date an origin became obsolete, so Null marks those still in use.
    if (!o.ancheObsoleti)
        condizioni.aggiungi(QStringLiteral("Obs_Ori IS NULL"));
    const QString sql = QStringLiteral("SELECT * FROM XX_TAB_ORIGINE") + condizioni.where() +
                        QStringLiteral(" ORDER BY Cod_Ori");
    const auto riga = [&](const QSqlRecord& r) -> std::optional<QString> {
        RigaStampaOrigine riga;
        RecordOrigineOlio& rec = riga.record;
        rec.Cod_Ori = Db::testo(r.value(QStringLiteral("Cod_Ori")));
        rec.Des_Ori = Db::testo(r.value(QStringLiteral("Des_Ori")));
        rec.Ex_Ori = Db::testo(r.value(QStringLiteral("Ex_Ori")));
        rec.Tp_Ori = Db::testo(r.value(QStringLiteral("Tp_Ori")));
        rec.Tp_Lav = Db::testo(r.value(QStringLiteral("Tp_Lav")));
        rec.Fl_Bio = Db::testo(r.value(QStringLiteral("Fl_Bio")));
        const QVariant obsoleto = r.value(QStringLiteral("Obs_Ori"));
        // A Null date leaves the column blank; otherwise the format gives 10 characters, the full
        // width of the column.
        if (!obsoleto.isNull())
            rec.Obs_Ori = Db::data(obsoleto).toString(QStringLiteral("dd/MM/yyyy"));
        const QString specifica = Db::testo(r.value(QStringLiteral("Sp_Ori"))).trimmed();
        if (!specifica.isEmpty()) {
            const int posizione = Cerca_Origine_Specifica(specifica, o.vociSpecifiche);
            // When the specific origin is not in the list, both its text and its flags stay blank,
            // unlike the "000" printed for one that is listed but has no flags in the hash.
            if (posizione > 0) {
                riga.voceSpecifica = o.vociSpecifiche.at(posizione);
                // The first three characters of the list entry are the code under which the flags
                // were stored.
                riga.flagSpecifica = flag.value(riga.voceSpecifica.left(3), QStringLiteral("000"));
            }
        }
        return rigaOrigine(riga, separatore);
    };
    // The values must come from the same condizioni that wrote the WHERE text, so that they match
    // its placeholders.
    return StampaTabella(stato_, std::move(testata))
        .esegui(contesto.azienda, o.dispositivo, sql, condizioni.valori(), riga,
                [&](const DbError& e) {
                    riporta(contesto, Fallimento{routine, e});
                });
}
