/*
 * Turns parameter records and the depot table into the lists that the register works with.
 * Production types are copied from numbered record slots into parallel arrays, where one index
 * ties together a load, its unload and its lees load. Depots are filtered while they are read,
 * into two parallel lists. Bottling types are accepted only after two chained lookups, from type
 * to warehouse cause and from cause to stock sign, confirm their direction. Failures travel back
 * in the results and are not shown here.
 */
#include "wine/register/ListeRegistroCantina.h"

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/TipiDocumento.h"
#include "suitedb/ParametriOperazioniCantina.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "suitedb/RecordParametri.h"

#include <QSqlRecord>

namespace {

struct Coppia {
    int carico;
    int scarico;
};

// Record slots, counted from 0, of each list slot.
constexpr std::array<Coppia, TipiDocProduzione::kSlot> kCoppie{
    {{0, 1}, {3, 4}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {21, 23}, {22, 23}}};
constexpr int kSlotRaccolta = 4;      // racking
constexpr int kSlotFecciaRecord = 15; // its lees load

// Brings a type to the fixed form used for comparing: "ABC" becomes "ABC" and seven blanks, and a
// longer type is cut to 10 characters.
QString slot(const ParametriCantinaVino& p, int indice) {
    const QString& tipo = p.tipiDocumento.at(static_cast<size_t>(indice));
    return tipo.isEmpty() ? TipiDocProduzione::kNessuno
                          : tipo.leftJustified(TipiDocProduzione::kLarghezza, u' ', true);
}

} // namespace

std::optional<int> TipiDocProduzione::posizioneCarico(const QString& tipoDoc) const {
    const QString cercato = tipoDoc.leftJustified(kLarghezza, u' ', true);
    // The lowest slot wins when two slots hold the same load type. An empty tipoDoc is padded to
    // ten blanks, so it does not match the asterisks of a slot without a type.
    for (int k = 0; k < kSlot; ++k)
        if (TipiDoc_Op_Multiple.at(static_cast<size_t>(k)) == cercato)
            return k;
    return std::nullopt;
}

Lettura<TipiDocProduzione> Leggi_Tipi_Doc_Produzione(ContestoSuite& contesto) {
    TipiDocProduzione tipi;
    const auto lettura = leggiParametriCantinaVino(contesto);
    if (lettura.esito == Esito::kErroreDb)
        return Lettura<TipiDocProduzione>::fallita(lettura.fallimento);
    if (lettura.esito != Esito::kTrovato)
        return {lettura.esito, tipi};
    // Only the racking slot gets a lees load further down; the other seven keep the "no type"
    // mark.
    tipi.TipiDoc_Carico_Feccia.fill(TipiDocProduzione::kNessuno);
    for (int k = 0; k < TipiDocProduzione::kSlot; ++k) {
        const Coppia& c = kCoppie.at(static_cast<size_t>(k));
        // For k = 2 the pair is {6, 7}: record slot 6 gives the load and slot 7 the unload. List
        // slots 6 and 7 have different loads (21 and 22) but share unload 23.
        tipi.TipiDoc_Op_Multiple[static_cast<size_t>(k)] = slot(lettura.valore, c.carico);
        tipi.TipiDoc_Scarico_Op_Multiple[static_cast<size_t>(k)] = slot(lettura.valore, c.scarico);
    }
    tipi.TipiDoc_Carico_Feccia[kSlotRaccolta] = slot(lettura.valore, kSlotFecciaRecord);
    return {Esito::kTrovato, tipi};
}

Lettura<ListaDepositi> Leggi_Lista_MG_DEPOSITI(ContestoSuite& contesto,
                                               const QString& depositoPreselezionato) {
    ListaDepositi lista;
    const QString preselezionato =
        depositoPreselezionato.isEmpty() ? QStringLiteral("000") : depositoPreselezionato;
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Dep, Des_Dep, ind_tipodep, flg_prop_merce, sig_fax "
                       "FROM MG_DEPOSITI ORDER BY Cod_Dep"),
        {}, [&](const QSqlRecord& riga) {
            const QVariant tipo = riga.value(2);
            const QVariant proprieta = riga.value(3);
            // A null converts to 0, so without the null tests a depot with no type would pass as
            // type 0, and one with no ownership flag as holding goods that are not owned.
            const bool tipo0 = !tipo.isNull() && tipo.toInt() == 0;
            const bool tipo1 = !tipo.isNull() && tipo.toInt() == 1;
            const bool merceNonPropria = !proprieta.isNull() && proprieta.toInt() == 0;
            if (!tipo0 && !(tipo1 && merceNonPropria))
                return true;
            const QString codice = Db::testo(riga.value(0));
            // Read before the append, the size is the index the entry is about to get. A
            // preselected depot that the filter drops leaves scelto empty.
            if (codice == preselezionato)
                lista.scelto = static_cast<int>(lista.voci.size());
            lista.voci << codice + QStringLiteral(" - ") + Db::testo(riga.value(1));
            // Dep_Cli gets an entry for every one added to voci, blank or not, so that one index
            // serves both lists.
            lista.Dep_Cli << (tipo1 ? Db::testo(riga.value(4)) : QString());
            return true;
        });
    if (!errore.ok())
        return Lettura<ListaDepositi>::fallita(QStringLiteral("Leggi_Lista_MG_DEPOSITI"), errore);
    return {Esito::kTrovato, lista};
}

namespace {

// The stock sign of the warehouse cause of a document type, "" when unknown or with the
// failure of a read.
Lettura<QString> segnoTipoDoc(const ContestoHost& host, const QString& tipo) {
    const auto causale = Leggi_MG_TIPODOC(host, 2, tipo);
    if (causale.errore())
        return causale.fallitaCome<QString>();
    if (!causale.trovato())
        return {};
    // The value read for the document type is the key of this second lookup, trimmed first.
    const auto segno = Leggi_CA_CAUMAG(host, causale.valore.trimmed(), 1);
    if (segno.errore())
        return segno.fallitaCome<QString>();
    return {segno.esito, segno.trovato() ? segno.valore.toString().trimmed() : QString()};
}

} // namespace

TipiDocImbottigliamento leggiTipiDocImbottigliamento(const ContestoHost& host) {
    TipiDocImbottigliamento letti;
    ContestoSuite suite = contestoSuite(host);
    const auto lettura = leggiParametriRegistroImbottigliamento(suite);
    if (lettura.esito == Esito::kErroreDb)
        letti.fallimenti.push_back(lettura.fallimento);
    if (lettura.esito != Esito::kTrovato)
        return letti;
    const ParametriRegistroImbottigliamento& p = lettura.valore;
    // Notes a failed read and goes on, so one unreadable type does not keep the others from being
    // checked.
    const auto segno = [&host, &letti](const QString& tipo) {
        const Lettura<QString> letto = segnoTipoDoc(host, tipo);
        if (letto.errore())
            letti.fallimenti.push_back(letto.fallimento);
        return letto.valore;
    };
    for (int i = 0; i < 3; ++i) {
        const QString& tipo = p.tipoDoc(i);
        // A type with another sign, or with none found, leaves its entry blank; the later types do
        // not move up, so an index keeps its meaning.
        if (!tipo.isEmpty() && segno(tipo) == QStringLiteral("+"))
            letti.tipi[static_cast<size_t>(i)] = tipo;
    }
    const auto scarichi = p.Tipi_Doc_Scarico_Botte();
    for (int i = 0; i < 2; ++i) {
        const QString& tipo = scarichi.at(static_cast<size_t>(i));
        // Unloads follow the three loads: i = 1 goes to entry 4.
        if (!tipo.isEmpty() && segno(tipo) == QStringLiteral("-"))
            letti.tipi[static_cast<size_t>(3 + i)] = tipo;
    }
    return letti;
}
