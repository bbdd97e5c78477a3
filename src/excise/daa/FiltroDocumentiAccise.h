#pragma once

// The tests of the excise document search that the return posting runs again: the row test
// (Filtra_Righe_Documenti) and the nation of a head's party (Leggi_Codice_Nazione of this
// window, not the register's routine of that name).

#include "excise/daa/ParametriRientroDaa.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <vector>

class CacheLetture;

// The columns of a movement row that the row test reads.
struct RigaDocumentoAccise {
    qint32 movimento = 0;
    qint32 riga = 0; // prg_movimento_riga
    QString tipoRiga;
    QVariant stato; // des_campo_libero6, the printed flags (Null kept)
    QVariant tipoOmaggio;
    QString articolo;
};

struct EsitoRigaDocumento {
    qint16 verdetto = 1; // 0 the row counts, 1 it does not
    // The row's printed flags are Null: the test stores fifteen "0" in it.
    bool statoDaAzzerare = false;
    // The read of the article failed: the row does not count.
    std::optional<Fallimento> fallimento;
};

// Printed flags of fifteen "0".
inline const QString kStatoAzzerato = QStringLiteral("000000000000000");

namespace DocumentiDaa {

// The printed flags padded on the right with "0" to fifteen and cut to fifteen; Null reads as
// fifteen "0".
QString statoQuindici(const QVariant& stato);

// Article rows only; in variant 0 only those whose DAA return flag is still "0"; no rows of
// free goods when Fl_No_Acc_Omaggi; then rows of a wine-category article, or with Cat_Art the
// rows of an article of the group Grp_Mer (any group when empty). A row that counts adds one
// to contatore. The articles come through the cache; a failed read does not count.
EsitoRigaDocumento Filtra_Righe_Documenti(CacheLetture& cache, const ParametriRientroDaa& parametri,
                                          qint16 variante, const RigaDocumentoAccise& riga,
                                          qint16& contatore);

// The nation of the party code: cod_naz of the party, then sig_iso and ind_area_naz of the
// nation, trimmed. The area stays "0" when the party is empty or missing or the nation is
// missing; a failed read is taken as a missing row.
struct NazioneParte {
    QString codice;
    QString area = QStringLiteral("0");
    QString iso;
    std::vector<Fallimento> fallimenti; // the reads that failed, in order, for the caller to show
};
NazioneParte Leggi_Codice_Nazione(CacheLetture& cache, const QString& codiceParte);

} // namespace DocumentiDaa
