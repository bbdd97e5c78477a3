/*
 * Builds the text that describes one movement of the excise register, in a form chosen by tp: 1
 * adds document, register row and quantity to the article line, 2 gives the document number alone,
 * 3 gives a block of numbered register fields, and any other value the article line alone. Header
 * values are fetched by selector number through one lambda. Only form 3 reads the article through
 * the cache, so only it can return a failure, and it still carries the text.
 */
#include "excise/register/DescrizioneMovimentoAccise.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

namespace {

// Characters 15-21 of the register reference: the row number, trimmed.
QString numeroRigaRiferimento(const RigaMovimentoAccise& riga) {
    // A missing reference, or one shorter than 15 characters, gives an empty number.
    return riga.des_campo_libero3.value_or(QString()).mid(14, 7).trimmed();
}

// Each field closes with its own line break, so calls can be joined directly. With 2 blanks, label
// "34 - X" and value "7" give "34 - X  : 7".
QString campoNumerato(const char* etichetta, int blanchi, const QString& valore) {
    return QString::fromUtf8(etichetta) + QString(blanchi, u' ') + QStringLiteral(": ") + valore +
           kACapo;
}

} // namespace

Lettura<QString> Prepara_Riga_Movimento(CacheLetture& cache, const StatoRegistroAccise& stato,
                                        const TestaMovimentoAccise& testa,
                                        const RigaMovimentoAccise& riga, int tp) {
    const auto dallaTesta = [&](qint16 selettore) {
        return TestaAccise::valoreMG_MOVMAGT(testa, selettore);
    };
    // Both codes must be present: with no return reason configured, no movement counts as a
    // return.
    const bool rientro = riga.Cod_Caumag && !stato.Causale_Rientro_DAA.isEmpty() &&
                         *riga.Cod_Caumag == stato.Causale_Rientro_DAA;

    // The "<" opened here is closed in both branches, after the article code for type "A" and
    // after "Commento" otherwise.
    QString testo = QStringLiteral("Articolo:<");
    if (riga.ind_tiporiga == QStringLiteral("A"))
        testo += riga.articolo() + QStringLiteral("> - ") + riga.Des_articolo_riga;
    else
        testo += QStringLiteral("Commento> - ") + riga.Des_articolo_riga;

    switch (tp) {
    case 1:
        testo += kACapo + QStringLiteral("Documento n.") + dallaTesta(9) +
                 QStringLiteral(" - Numero riga registro:") + numeroRigaRiferimento(riga) +
                 QStringLiteral(" - Quantità: ") + riga.Cod_Um_Doc + u' ' +
                 ValoriHost::testoNumero(riga.Qta_Merce);
        if (rientro)
            testo += kACapo + QStringLiteral("Tipo Movimento: Rientro DAA.");
        return {Esito::kTrovato, testo};
    case 2:
        return {Esito::kTrovato, QStringLiteral("Documento n.") + dallaTesta(9)};
    case 3:
        break;
    default:
        return {Esito::kTrovato, testo};
    }

    // Field 10 changes only on a reprint whose flag at PosInd, counted from 1, is "1". With a note
    // the row keeps its number; without one it shows the next, so a current row of 41 gives 42.
    QString campo10 = QStringLiteral("10 - Record non stampato sul registro");
    const QString flags = riga.des_campo_libero6.value_or(QString());
    if (stato.RiStampa == 1 && flags.mid(StatoRegistroAccise::PosInd - 1, 1) == QStringLiteral("1"))
        campo10 = !stato.Nota.isEmpty() ? QStringLiteral("10 - Numero progressivo record: ") +
                                              numeroRigaRiferimento(riga)
                                        : QStringLiteral("10 - Attribuito nuovo num. riga:") +
                                              u' ' + QString::number(stato.rigaCorrente() + 1);
    // Selector 15 has precedence, and selector 7 supplies the date only when that is empty.
    QString dataArc = dallaTesta(15);
    if (dataArc.isEmpty())
        dataArc = dallaTesta(7);
    const auto articolo2 = cache.Leggi_MG_ArtBase(riga.articolo(), 8);
    const QString nomenclatura = articolo2.valore.toString();
    const QString esame = QStringLiteral("***********MOVIMENTO IN ESAME***********: ") + kACapo +
                          campo10 + kACapo + QStringLiteral("03 - Data della Movimentaz.ne: ") +
                          riga.dat_movimento.toString(QStringLiteral("dd/MM/yyyy")) + kACapo +
                          campoNumerato("11 - Codice del prodotto", 10,
                                        nomenclatura + QStringLiteral(" - ") + riga.articolo()) +
                          campoNumerato("22 - Tipo Documento", 16,
                                        rientro ? QStringLiteral("ROR") : QStringLiteral("EAD")) +
                          campoNumerato("23 - Numero documento", 11, dallaTesta(12)) +
                          campoNumerato("24 - Data emissione/convalida", 1, dataArc) +
                          campoNumerato("34 - Numero Ident. del DRAFT", 2, dallaTesta(13));
    // A failed read of the article leaves its nomenclature empty.
    if (articolo2.errore())
        return articolo2.fallitaCome<QString>(esame);
    return {Esito::kTrovato, esame};
}
