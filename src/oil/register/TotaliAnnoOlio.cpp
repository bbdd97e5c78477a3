/*
 * Answers one numbered request about one stored year row: a key as text, a single quantity, or a
 * balance worked out from three quantities. The row is fetched first, then the id is turned into
 * column positions, and Salta says why there is no value. A missing row therefore gives Salta 1
 * whatever the id, even an unknown one.
 */
#include "oil/register/TotaliAnnoOlio.h"

#include "hostdb/ValoriHost.h"
#include "registers/CorrezioneTotali.h"

#include <QSqlRecord>

#include <optional>
#include <vector>

namespace Olio {
namespace {

const QString kLettore = QStringLiteral("Leggi_XX_PRO_CATOLIO");

const TabellaTotali& tabellaOlio() {
    return *tabellaTotali(8);
}

// The value columns (positions in tabellaTotali(8)) that an id reads: one for a single column,
// three (load, unload, waste) for a balance.
std::vector<int> colonneDi(qint16 idCampo) {
    // The ids do not follow the column positions: id 5 is position 3 and id 7 is position 2. So
    // balance 9 is id 3 less ids 4 and 7, and balance 10 is id 5 less ids 6 and 8.
    switch (idCampo) {
    case 3:
        return {0};
    case 4:
        return {1};
    case 5:
        return {3};
    case 6:
        return {4};
    case 7:
        return {2};
    case 8:
        return {5};
    case 11:
        return {6};
    case 12:
        return {7};
    case 13:
        return {8};
    case 9:
        return {0, 1, 2};
    case 10:
        return {3, 4, 5};
    case 14:
        return {6, 7, 8};
    default:
        return {};
    }
}

bool olive(int colonna) {
    return colonna >= 6;
}

ValoreTotaleOlio fallita(ValoreTotaleOlio valore, const DbError& errore) {
    valore.fallimento = Fallimento{kLettore, errore};
    return valore;
}

} // namespace

ValoreTotaleOlio Leggi_XX_PRO_CATOLIO(ContestoSuite& contesto, const QString& categ,
                                      const QString& dep, qint16 es, qint16 idCampo) {
    ValoreTotaleOlio valore;
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM XX_PRO_CATOLIO "
                       "WHERE cod_cat = ? AND cod_dep = ? AND num_esercizio = ?"),
        {categ, dep, es});
    if (!riga.ok())
        return fallita(valore, riga.errore);
    if (!riga.valore) {
        valore.Salta = 1;
        return valore;
    }
    const QSqlRecord& r = *riga.valore;
    if (idCampo == 1 || idCampo == 2) {
        const QVariant campo =
            r.value(idCampo == 1 ? QStringLiteral("cod_dep") : QStringLiteral("num_esercizio"));
        valore.testo = campo.isNull() ? QString() : campo.toString().trimmed();
        // A year of 0 counts as empty, like a blank depot code.
        const bool vuoto = idCampo == 1 ? valore.testo.isEmpty() : campo.toInt() == 0;
        if (vuoto) {
            valore.Salta = 1;
            valore.testo.clear();
        }
        return valore;
    }
    const std::vector<int> colonne = colonneDi(idCampo);
    // An unknown id leaves Salta 0 and numero 0; returning here also keeps front() below off an
    // empty vector.
    if (colonne.empty())
        return valore;

    const TabellaTotali& tabella = tabellaOlio();
    // A column missing from the record reads as an invalid value, which is also Null, and would
    // pass for Salta 1; asking the database first tells 2 from 1.
    if (olive(colonne.front())) {
        for (const int colonna : colonne) {
            const auto esiste =
                contesto.azienda.scalare(contesto.azienda.dialetto().queryColonnaEsiste(),
                                         {tabella.tabella, tabella.colonne.at(colonna)});
            if (!esiste.ok())
                return fallita(valore, esiste.errore);
            if (!esiste.valore || esiste.valore->toInt() == 0) {
                valore.Salta = 2;
                return valore;
            }
        }
    }

    if (colonne.size() == 1) {
        const QVariant campo = r.value(tabella.colonne.at(colonne.front()));
        if (campo.isNull() || campo.toString().trimmed().isEmpty()) {
            valore.Salta = 1;
            return valore;
        }
        valore.numero = campo.toDouble();
        return valore;
    }
    double saldo = 0;
    // A Null counts as 0: 100.5, Null and 2.25 give 98.25, and a Null load with 10 unloaded gives
    // -10. Three Nulls give 0 with Salta 0, unlike a single Null column.
    for (const int colonna : colonne) {
        const QVariant campo = r.value(tabella.colonne.at(colonna));
        if (campo.isNull())
            continue;
        saldo = colonna == colonne.front() ? campo.toDouble() : saldo - campo.toDouble();
    }
    valore.numero = ValoriHost::arrotondaDueDecimali(saldo);
    return valore;
}

} // namespace Olio
