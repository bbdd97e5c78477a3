/*
 * Turns the selected wine categories into fixed-width lines and marks a category whose attributes
 * repeat those of the line above. esegui prepares headings, conditions and query, then hands
 * StampaTabella a callback that takes each record through the attribute vector, rigaCategoria and
 * segnaDoppia. The callback keeps the last line it made, so rows have to reach it in query order.
 * The comparison works on character positions, which ties the constants below to the field widths
 * in rigaCategoria.
 */
#include "wine/master/StampaCategorieVino.h"

#include "core/CampiFissi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

const QString kRegolaCategorieVino = QStringLiteral(
    "|---------------|-----------------------------------|----|----|----|----|----|----|----|"
    "----|----|----|----|----|----|----|----|----|----|----|----|-----|-----|-----|-----|-----|");
const QString kTitoliCategorieVino = QStringLiteral(
    "|Cod. Categoria |Descrizione della Categoria Vino   |Anna|Cate|P.En|ZoVi|Clas|Colo|MenT|"
    "Nome|Vari|Prov|TeZu|Vign|ObDe|Biol|Atto|Bacc|SZon|altr|Libe|  %  |Massa|Alcom|Alcom|Alcom|");
const QString kTabelle = QStringLiteral(
    "|               |Tabella mipaaf di riferimento      |ta  |6.02|6.03|6.04|6.05|6.06|6.07|"
    "6.08|6.09|6.10|6.11|a   |6.14|6.15|6.16|6.17|6.18|Var.|ro  | IGP |Vol. |Total|Poten|Effet|");
const QString kDoppia = QStringLiteral("**CAT.DOPPIA**");
const QString kNota1 = QStringLiteral("**CAT.DOPPIA** stà ad indicare che la categoria precedente "
                                      "ha le stesse caratteristiche di quella in esame.");
const QString kNota2 = QStringLiteral("               Si consiglia di unificare le categorie con "
                                      "le stesse caratteristiche.");
// The count starts from zero: 1+15+1+35 characters come first, so index 52 is the separator after
// the description. From there 108 characters reach index 159, the separator after attribute 22.
// Attributes 23 to 25 lie beyond it, so two categories that differ just in those still count as
// equal.
constexpr qsizetype kInizioConfronto = 52;     // character 53
constexpr qsizetype kLunghezzaConfronto = 108; // to character 160
// The mark is 14 characters long and fills indexes 38 to 51, the end of the description, whose
// first 21 characters stay readable.
constexpr qsizetype kInizioDoppia = 38;        // character 39

} // namespace

QString rigaCategoria(const QString& codice, const QString& descrizione,
                      const VettoreCategoria& attributi, QChar separatore) {
    QString riga =
        separatore + campoFisso(codice, 15) + separatore + campoFisso(descrizione, 35) + separatore;
    // Slot 13 of the vector has no column. The width adds up as 53 + 19*5 + 5*6 = 178, which must
    // stay equal to kLarghezzaRigaCategoria.
    for (int p = 1; p <= 20; ++p)
        if (p != 13)
            riga += campoFisso(attributi[static_cast<size_t>(p)], 4) + separatore;
    for (int p = 21; p <= 25; ++p)
        riga += campoFisso(attributi[static_cast<size_t>(p)], 5) + separatore;
    return riga;
}

// An empty previous line means the first row, which is never marked. The mark ends just before the
// compared stretch, so a marked line can serve as the previous one: of three equal categories the
// second and the third are both marked.
QString segnaDoppia(const QString& riga, const QString& precedente) {
    if (precedente.isEmpty() || riga.mid(kInizioConfronto, kLunghezzaConfronto) !=
                                    precedente.mid(kInizioConfronto, kLunghezzaConfronto))
        return riga;
    QString segnata = riga;
    segnata.replace(kInizioDoppia, kDoppia.size(), kDoppia);
    return segnata;
}

EsitoStampaTabella StampaCategorieVino::esegui(ContestoSuite& contesto,
                                               const OpzioniStampaCategorie& o) {
    TestataTabella testata{kNomeFile,
                           kLarghezzaRigaCategoria,
                           QStringLiteral("Brogliaccio Categorie Vino al ") + o.dataStampa,
                           kRegolaCategorieVino,
                           kTitoliCategorieVino,
                           kTabelle};
    CondizioniSql condizioni;
    condizioni.intervallo(QStringLiteral("Cod_Cat"), o.daCodice, o.aCodice);
    if (!o.ancheObsoleti)
        condizioni.aggiungi(QStringLiteral("Obs_Cat IS NULL"));
    // Sorting by attributes brings like categories together; since segnaDoppia looks back just one
    // line, another order would lose marks.
    const QString sql =
        QStringLiteral("SELECT * FROM XX_TAB_CATVINO") + condizioni.where() +
        QStringLiteral(" ORDER BY Annata, Cat_Vin_02, Pra_Eno_03, Zon_Vin_04, Classif_05, "
                       "Colore_06, Men_Tra_07, Dop_Igp_08, Varieta_09, Proven_10, Cod_Vigna, "
                       "Obb_Der_14, Flg_Bio_15, Bacchus_17, Sot_Zon_18, Altre_Var, Massa_Vo");
    QString precedente;
    // A row whose fields cannot be moved is reported here and gives no line. The callback refers
    // to local variables, so it must not outlive this call.
    const auto riga = [&](const QSqlRecord& r) -> std::optional<QString> {
        VettoreCategoria attributi;
        if (const auto fallimento = Sposta_Campi_Su_Vettore(r, attributi)) {
            riporta(contesto, *fallimento);
            return std::nullopt;
        }
        precedente = segnaDoppia(rigaCategoria(Db::testo(r.value(QStringLiteral("Cod_Cat"))),
                                               Db::testo(r.value(QStringLiteral("Des_Cat"))),
                                               attributi, o.separatore),
                                 precedente);
        return precedente;
    };
    return StampaTabella(stato_, std::move(testata))
        .esegui(contesto.azienda, o.dispositivo, sql, condizioni.valori(), riga,
                [&](const DbError& e) {
                    riporta(contesto, Fallimento{QStringLiteral("Esamina_Record"), e});
                },
                {kNota1, kNota2});
}
