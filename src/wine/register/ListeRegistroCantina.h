#pragma once

// The lists of the cellar operations register: production document types and depots.
//
//   const Lettura<TipiDocProduzione> tipi = Leggi_Tipi_Doc_Produzione(suite);
//   if (tipi.errore()) riporta(suite, tipi.fallimento);
//   if (auto k = tipi.valore.posizioneCarico(tipoDoc)) ...TipiDoc_Scarico_Op_Multiple[*k];
//   const Lettura<ListaDepositi> depositi = Leggi_Lista_MG_DEPOSITI(suite, "000");
// The readers show nothing: the window shows what they give back.

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The paired load, unload and lees-load types of the multiple operations, eight slots each,
// every type blank-padded to 10; a slot without a type holds ten "*".
struct TipiDocProduzione {
    static constexpr int kSlot = 8;
    static constexpr int kLarghezza = 10;
    static inline const QString kNessuno = QStringLiteral("**********");

    std::array<QString, kSlot> TipiDoc_Op_Multiple;
    std::array<QString, kSlot> TipiDoc_Scarico_Op_Multiple;
    std::array<QString, kSlot> TipiDoc_Carico_Feccia;

    // The slot whose load type is the document type (compared padded to 10).
    std::optional<int> posizioneCarico(const QString& tipoDoc) const;
};

// Reads record "011": load/unload slots (counted from 0) 0/1, 3/4, 6/7, 8/9, 10/11, 12/13,
// 21/23, 22/23; the lees load of the racking (list slot 4) from record slot 15. Not found: the
// record is missing (lists left empty).
Lettura<TipiDocProduzione> Leggi_Tipi_Doc_Produzione(ContestoSuite& contesto);

// The depots the register can print: type 0, or type 1 whose goods are not owned
// (flg_prop_merce 0), in code order.
struct ListaDepositi {
    QStringList voci;          // Cod_Dep + " - " + Des_Dep
    QStringList Dep_Cli;       // the customer (sig_fax) of each type-1 entry, "" for the others
    std::optional<int> scelto; // the entry of the preselected depot, when listed

    int Max_Ind_Dep() const { return static_cast<int>(voci.size()) - 1; }
};

// depositoPreselezionato is the telematic depot (Dep_Export(1)); "" takes "000". A failure
// comes back with the list empty.
Lettura<ListaDepositi> Leggi_Lista_MG_DEPOSITI(ContestoSuite& contesto,
                                               const QString& depositoPreselezionato);

struct ContestoHost;

// The bottling types of record "001": entries 0 to 2 the load types of fields 1 to 3, entry 3
// the unload type in characters 1-15 of field 4, entry 4 the one in characters 16-30; a type
// whose warehouse cause has the other sign stays "". All empty when the record is missing.
struct TipiDocImbottigliamento {
    std::array<QString, 5> tipi;
    // The failed reads in order (a type whose sign could not be read stays ""), for the
    // window to show.
    std::vector<Fallimento> fallimenti;
};
TipiDocImbottigliamento leggiTipiDocImbottigliamento(const ContestoHost& host);
