/*
 * Finds the lot for one goods row of a milling run and writes the lot row that ties it to its
 * movement. The article decides first whether lots are kept at all; Op then selects the code, the
 * description and the source of the unit value. The lot itself is looked up, and created where
 * allowed, before its row is built and numbered. A failed read or write goes back unchanged and
 * ends the work at that point.
 */
#include "milling/generation/LottiMolitura.h"

#include "core/Formattazione.h"
#include "hostdb/Lotti.h"
#include "hostdb/Numerazione.h"
#include "hostdb/ScrittureGuid.h"
#include "hostdb/ValoriHost.h"

#include <optional>

namespace {

const QString kRoutineInserisciLotto = QStringLiteral("Inserisci_Lotto");

// The lot code and, when the lot may have to be created, its description; nullopt for a kind
// that writes no lot.
struct LottoScelto {
    QString codice;
    QString descrizioneNuovo; // "" for the lot of a load, never created here
    QString valoreUnitario;   // "." as decimal mark; "" the article's standard cost
};

std::optional<LottoScelto> lottoScelto(const LottoMolitura& lotto, const CaricoMolitura& carico) {
    switch (lotto.Op) {
    case 0:
    case -1:
        // The prefix uses 4 of the 30 characters, which leaves 26 for the article: a code of 28
        // loses its last 2. Op 0 and -1 build the same code, so oil loaded and oil unloaded meet
        // on one lot of the article.
        return LottoScelto{(QStringLiteral("Lcs_") + lotto.Cod_Art).left(30),
                           QStringLiteral("Lotto Conv.per Carico/Scarico Immediato art.") +
                               lotto.Cod_Art,
                           QString()};
    case 1:
        return LottoScelto{lotto.Cod_Lotto, QStringLiteral("Lotto Da Silos ") + lotto.Cod_Lotto,
                           QString()};
    case 2:
        // A load without a lot ends in the caller as success with no row written, not as a
        // failure.
        if (carico.Cod_Lotto.isEmpty())
            return std::nullopt;
        // The empty description is also a switch: Inserisci_Lotto then skips the creation and
        // takes this price instead of the article's cost. A missing price counts as 0.
        return LottoScelto{carico.Cod_Lotto, QString(),
                           carico.Prz_Merce.isEmpty() ? QStringLiteral("0") : carico.Prz_Merce};
    default:
        return std::nullopt;
    }
}

// Unit value times quantity to the cent, as plain text with a decimal point; "0" for 0.
QString valoreLotto(double unitario, const QString& quantita) {
    if (unitario == 0)
        return QStringLiteral("0");
    // Rounded before the sign is tested, so a product that comes to zero cents gets no minus. A
    // unit value of 2.5 and a quantity of "10,5" give 26.25.
    const double valore = Arrotonda_Due_Decimali(unitario * Molitura::numeroPannello(quantita));
    return cifreArrotondate(valore, 2).prepend(valore < 0 ? QStringLiteral("-") : QString());
}

} // namespace

std::optional<Fallimento> Inserisci_Lotto(const ContestoHost& contesto, CacheLetture& cache,
                                          const QString& deposito, const CaricoMolitura& carico,
                                          LottoMolitura& lotto) {
    const Lettura<QVariant> gestione = cache.Leggi_MG_ArtBase(lotto.Cod_Art, 4);
    if (gestione.errore())
        return gestione.fallimento;
    // An unknown article is treated like one that keeps no lots: success, nothing written, and
    // lotto.Cod_Lotto left as it came in.
    if (!gestione.trovato() || ValoriHost::numeroIniziale(gestione.valore.toString()) == 0)
        return std::nullopt;
    const std::optional<LottoScelto> scelto = lottoScelto(lotto, carico);
    if (!scelto)
        return std::nullopt;
    // Set ahead of the reads and writes below, so the caller sees the chosen code even if one of
    // them fails.
    lotto.Cod_Lotto = scelto->codice;

    // The lot's description, after the lot has been created when missing.
    const Lettura<QString> esistente = Leggi_MG_LOTTI(contesto, lotto.Cod_Art, scelto->codice);
    if (esistente.errore())
        return esistente.fallimento;
    QString descrizioneLotto = esistente.trovato() ? esistente.valore : QString();
    double unitario = 0;
    if (scelto->descrizioneNuovo.isEmpty()) {
        unitario = Molitura::numeroPannello(scelto->valoreUnitario);
    } else {
        if (!esistente.trovato()) {
            if (const DbError errore = Scrive_su_MG_LOTTI(
                    contesto, 0, scelto->codice, scelto->descrizioneNuovo, lotto.Cod_Art)) {
                return Fallimento{kRoutineScriveLotti, errore};
            }
            descrizioneLotto = scelto->descrizioneNuovo;
        }
        const Lettura<QVariant> costo = cache.Leggi_MG_ArtBase(lotto.Cod_Art, 13);
        if (costo.errore())
            return costo.fallimento;
        // Without a cost the unit value is 0 and the row is still written, with the value "0".
        unitario = costo.trovato() ? costo.valore.toDouble() : 0;
    }
    const Lettura<QString> causale = cache.Leggi_MG_TIPODOC(2, lotto.Cod_Doc);
    if (causale.errore())
        return causale.fallimento;

    RigaLottoMovimento riga;
    riga.codiceArticolo = lotto.Cod_Art;
    riga.codiceLotto = scelto->codice;
    riga.prgMovimento = lotto.N_mov;
    riga.prgMovimentoRiga = lotto.Riga;
    riga.codiceUm = lotto.Cod_Um;
    riga.quantita = Molitura::testoConPunto(lotto.Qta_R);
    riga.tipoDocumento = lotto.Cod_Doc;
    riga.causale = causale.trovato() ? causale.valore : QString();
    riga.tipoControparte = lotto.Ind_CliFor;
    // An Id_Cli without a counterpart kind is dropped, so the row never carries a code whose kind
    // is empty.
    riga.codiceControparte = lotto.Ind_CliFor.isEmpty() ? QString() : lotto.Id_Cli;
    riga.valore = valoreLotto(unitario, lotto.Qta_R);
    // The reference replaces the lot's own description on the row: "123A" gives "Rif.doc.di carico
    // n. 123A".
    riga.descrizioneLotto = lotto.Rif_Doc.isEmpty()
                                ? descrizioneLotto
                                : QStringLiteral("Rif.doc.di carico n. ") + lotto.Rif_Doc;
    riga.dataMovimento = lotto.Dt_Mov;
    riga.dataDocumento = lotto.Dt_Doc;
    riga.numeroDocumento = lotto.N_doc;
    riga.serieDocumento = lotto.A_Doc;
    riga.deposito = deposito;

    RichiestaRigaLotto richiesta;
    richiesta.routine = kRoutineInserisciLotto;
    richiesta.routineRiga = QStringLiteral("INSERT_MG_LOTTI_RIG");
    // The row number is known only when this is called, so it is filled in just before the insert.
    // riga is held by reference: it must be complete by now and outlive the call to
    // numeraRigaLotto.
    richiesta.scriviRiga = [&](qint32 numero) {
        riga.numeroRigaLotto = numero;
        return INSERT_MG_LOTTI_RIG(contesto, riga);
    };
    const auto numerata = numeraRigaLotto(contesto, richiesta);
    if (numerata.errore())
        return numerata.fallimento;
    return std::nullopt;
}
