/*
 * Works out what a product frame shows for a confirmed article code, and derives the code of a
 * linked article from a pattern. Visualizza_Articolo reads the article row once, takes
 * description, format and unit from it, and stops early with ok = 1 when the article is refused.
 * It then hands the row to a Proposta, from which proponiVino or proponiOlio picks a price by
 * operation. Results gather in one ArticoloMostrato, whose fallimento is also written by Proposta
 * when a stock read fails.
 */
#include "cellar/windows/VisualizzaArticolo.h"

#include "cellar/validation/GiacenzeArticolo.h"
#include "hostdb/Articoli.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

namespace {

const QString kRoutineVisualizzaArticolo = QStringLiteral("Visualizza_Articolo");

// Selectors of the article reader used here.
constexpr qint16 kDescrizione = 0;
constexpr qint16 kFormato = 2;
constexpr qint16 kUnita = 12;
constexpr qint16 kCostoStandard = 13;

// Text that is not a number counts as zero, which sends giacenzaOCostoStandard to the standard
// cost.
double numeroOZero(const QString& testo) {
    return ConversioniNumeriche::numeroDecimale(testo).value_or(0.0);
}

// Price sources for one article and one request. It holds references only, so the row, the request
// and the failure slot must outlive it. Its methods are const and can still set the failure,
// because that is written through a reference.
class Proposta {
public:
    Proposta(const ContestoHost& contesto, const std::optional<QSqlRecord>& articolo,
             const RichiestaArticolo& r, std::optional<Fallimento>& fallimento)
        : contesto_(contesto), articolo_(articolo), r_(r), fallimento_(fallimento),
          anno_(static_cast<int>(ValoriHost::numeroIniziale(r.dataRegistrazione.right(4)))) {}

    // The standard cost; nullopt when it is Null.
    std::optional<QString> costoStandard() const {
        // Works on the row already read by Visualizza_Articolo, whereas giacenza reads the stock
        // row each time it is called.
        const auto costo = valoreMG_ArtBase(contesto_, articolo_, kCostoStandard);
        if (!costo.trovato())
            return std::nullopt;
        return costo.valore.toString();
    }

    // A value of the stock row: its text, or "0" when there is none; nullopt after an error,
    // whose failure is kept.
    std::optional<QString> giacenza(qint16 selettore) const {
        const auto letta =
            Leggi_MG_CONART(contesto_, selettore, r_.Cod_Attivita, anno_, r_.Cod_Dep, r_.codice);
        if (letta.errore()) {
            fallimento_ = letta.fallimento;
            return std::nullopt;
        }
        return letta.trovato() ? letta.valore.toString() : QStringLiteral("0");
    }

    // The stock row's value, or the standard cost when that value is zero.
    std::optional<QString> giacenzaOCostoStandard(qint16 selettore) const {
        const auto valore = giacenza(selettore);
        if (valore && numeroOZero(*valore) != 0.0)
            return valore;
        return costoStandard();
    }

private:
    const ContestoHost& contesto_;
    const std::optional<QSqlRecord>& articolo_;
    const RichiestaArticolo& r_;
    std::optional<Fallimento>& fallimento_;
    int anno_;
};

// The price found replaces whatever was typed, even with the "0" that giacenza gives when there is
// no stock value. The typed price survives only when prezzo stays empty, after a failed stock read
// or with no standard cost.
void proponiVino(const Proposta& p, qint16 operazione, ArticoloMostrato& a) {
    std::optional<QString> prezzo;
    switch (operazione) {
    case 16:
    case 17:
    case 18:
        prezzo = p.giacenza(kUltimoCostoAcquisto);
        break;
    case 19:
    case 20:
    case 25:
        prezzo = p.giacenza(kUltimoPrezzoVendita);
        break;
    default:
        prezzo = p.costoStandard();
    }
    if (prezzo)
        a.Prezzo = prezzo;
}

void proponiOlio(const Proposta& p, const RichiestaArticolo& r, ArticoloMostrato& a) {
    // The comparison is on the text, so a typed "0,00" counts as a price and is left alone. This
    // return also skips the lot cost step at the end.
    if (r.riquadro > 1 || a.Prezzo != QStringLiteral("0"))
        return;
    const qint16 operazione = r.Ind_Operazione;
    std::optional<QString> prezzo;
    // Operations 0 to 3 and 19 start from the last purchase cost, 7 to 12 from the last sale
    // price, the rest straight from the standard cost. The numbers are not those of the wine
    // switch: 19 means a sale price there.
    if ((operazione >= 0 && operazione <= 3) || operazione == 19)
        prezzo = p.giacenzaOCostoStandard(kUltimoCostoAcquisto);
    else if (operazione >= 7 && operazione <= 12)
        prezzo = p.giacenzaOCostoStandard(kUltimoPrezzoVendita);
    else
        prezzo = p.costoStandard();
    if (prezzo)
        a.Prezzo = prezzo;
    // Confirming the article in the unload frame here changes the load frame's price too: the lot
    // cost at positions 40-46 of the vessel line goes to Prezzo_0, while Prezzo keeps the proposal
    // made above.
    if (operazione == 24 && r.riquadro == 1 && !ValoriHost::taglia(r.lottoScarico).isEmpty()) {
        const QString costoLotto = ValoriHost::taglia(ValoriHost::parte(r.rigaVasoScarico, 40, 7));
        if (!costoLotto.isEmpty())
            a.Prezzo_0 = costoLotto;
    }
}

} // namespace

ArticoloMostrato Visualizza_Articolo(const ContestoHost& contesto, SettoreCantina settore,
                                     const RichiestaArticolo& richiesta) {
    ArticoloMostrato a;
    const auto riga = rigaMG_ARTBASE(contesto, richiesta.codice);
    // A failed read is told apart from a missing article: it sets fallimento and no message, while
    // the missing article below sets a message and no failure.
    if (!riga.ok()) {
        a.fallimento = Fallimento{kRoutineVisualizzaArticolo, riga.errore};
        a.ok = 1;
        return a;
    }
    const auto descrizione = valoreMG_ArtBase(contesto, riga.valore, kDescrizione);
    if (!descrizione.trovato()) {
        a.ok = 1;
        a.messaggio = kArticoloInesistente;
        return a;
    }
    a.Des_Art = descrizione.valore.toString();

    const auto formato = valoreMG_ArtBase(contesto, riga.valore, kFormato);
    // Des_Art is already filled at this point, so an article refused for its format still brings
    // its description to the window.
    if (!formato.trovato()) {
        a.ok = 1;
        a.messaggio = kArticoloSenzaFormato;
        return a;
    }
    a.Formato_Art = numeroOZero(formato.valore.toString());

    const auto unita = valoreMG_ArtBase(contesto, riga.valore, kUnita);
    // A missing unit does not refuse the article; the empty text clears the label, where an empty
    // optional would leave the old unit showing.
    a.Lb_Um = unita.trovato() ? unita.valore.toString() : QString();

    // This must come before the proposal, because proponiOlio compares Prezzo with "0" and an
    // empty box has to count as that.
    a.Prezzo = richiesta.prezzo.isEmpty() ? QStringLiteral("0") : richiesta.prezzo;
    const Proposta proposta(contesto, riga.valore, richiesta, a.fallimento);
    if (settore == SettoreCantina::Vino)
        proponiVino(proposta, richiesta.Ind_Operazione, a);
    else
        proponiOlio(proposta, richiesta, a);
    return a;
}

Lettura<QString> Genera_Art_Collegato(const ContestoHost& contesto, const QString& modello,
                                      const QString& padre) {
    if (modello.count(u'?') == modello.size())
        return {};
    QString collegato = modello;
    for (qsizetype i = 0; i < collegato.size(); ++i) {
        if (collegato.at(i) == u'?')
            collegato[i] = i < padre.size() ? padre.at(i) : u' ';
    }
    collegato = ValoriHost::taglia(collegato);
    // The description is read only to learn whether the built code exists; its text is not used.
    const auto descrizione = Leggi_MG_ArtBase(contesto, collegato, kDescrizione);
    if (descrizione.errore())
        return descrizione.fallitaCome<QString>();
    if (!descrizione.trovato())
        return {};
    return {Esito::kTrovato, collegato};
}
