/*
 * Computes what a vessel slot displays from its content, the change and the capacity, and handles
 * the click that opens the vessel table. The display part touches no widget: it returns texts,
 * sizes and a possible warning for the caller to apply. The click packs the slot's data into a
 * fixed-position request, sends it through the window opener and returns the vessel with a reload
 * flag. The combo line is asked for after that reload, because it is looked up among the new
 * codes.
 */
#include "cellar/windows/VisualizzaBotte.h"

#include "core/ApriFinestre.h"
#include "core/CampiFissi.h"
#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"

#include <algorithm>

namespace {

constexpr qsizetype kLarghezzaEtichetta = 8;

// A label's number: rounded to two decimals, decimal comma, right-aligned in 8.
QString numeroEtichetta(double valore) {
    // rightJustified pads without cutting here, so a number longer than eight characters stays
    // whole.
    return ValoriHost::testoNumero(Arrotonda_Due_Decimali(valore))
        .rightJustified(kLarghezzaEtichetta, u' ');
}

QString numeroSuggerimento(const QString& prefisso, double valore) {
    return prefisso + ValoriHost::testoNumero(Arrotonda_Due_Decimali(valore));
}

// A density of 0 gives 0 litres instead of a division by zero. At 0.9 kilograms per litre, 900
// kilograms are 1000 litres.
double inLitri(double chili, double densita) {
    return densita != 0 ? chili / densita : 0;
}

} // namespace

QString etichettaCapacita(qint16 slot) {
    // The slot is clamped before it indexes the table: -1 reads as slot 0 and 7 as slot 2.
    static const int indici[] = {0, 1, 5};
    return QStringLiteral("Capacita_") + QString::number(indici[std::clamp<int>(slot, 0, 2)]);
}

QString etichettaContenuto(qint16 slot) {
    static const int indici[] = {2, 3, 4};
    return QStringLiteral("Capacita_") + QString::number(indici[std::clamp<int>(slot, 0, 2)]);
}

DisegnoBotte Visualizza_Botte(const RichiestaBotte& r) {
    DisegnoBotte d;
    d.livello = r.base + r.variazione;
    const QString lt = QStringLiteral("Pari a Lt ");
    const QString kg = QStringLiteral("Pari a Kg ");
    double capacitaMostrata = r.capacita;
    // Right for wine and for oil shown in kilograms; the litre branch below replaces it.
    d.valoreContenuto = d.livello;
    if (r.settore == SettoreCantina::Olio && r.Vis_in_Kg == 1) {
        d.tooltipCapacita = numeroSuggerimento(lt, inLitri(r.capacita, r.Densita_Olio));
        d.tooltipContenuto = numeroSuggerimento(lt, inLitri(d.livello, r.Densita_Olio));
    } else if (r.settore == SettoreCantina::Olio) {
        capacitaMostrata = inLitri(r.capacita, r.Densita_Olio);
        d.valoreContenuto = inLitri(d.livello, r.Densita_Olio);
        d.tooltipCapacita = numeroSuggerimento(kg, r.capacita);
        d.tooltipContenuto = numeroSuggerimento(kg, d.livello);
    }
    // With Vis_Lot_su_Cap at 1 the optional stays empty, though in oil the capacity tooltip is
    // still set.
    if (r.Vis_Lot_su_Cap != 1)
        d.Capacita = numeroEtichetta(capacitaMostrata);
    d.Contenuto = numeroEtichetta(d.valoreContenuto);
    d.valoreContenuto = Arrotonda_Due_Decimali(d.valoreContenuto);

    // Level and capacity are both in the vessel's unit here, so the fill depends neither on the
    // density nor on the unit displayed.
    d.riempimento = riempimentoVaso(d.livello, r.capacita, r.altezzaPiena);
    d.altezzaCopertura = r.altezzaPiena - d.riempimento.altezzaRiempita;
    switch (d.riempimento.stato) {
    case StatoVaso::SottoZero:
        if (r.Obbligo_Botte == 1)
            d.messaggio = QStringLiteral("Attenzione, la quantità prelevata è maggiore di quella "
                                         "presente nel Contenitore <") +
                          r.codice + u'>';
        break;
    case StatoVaso::OltreCapacita:
        if (r.Obbligo_Botte == 1)
            d.messaggio =
                QStringLiteral(
                    "Attenzione, la quantità inserita supera la capità del Contenitore <") +
                r.codice + u'>';
        // Set outside the Obbligo_Botte test, so the overflow strip appears even when no warning
        // is given.
        d.livelloPerdita = r.larghezzaPiena;
        break;
    case StatoVaso::Normale:
        break;
    }
    d.larghezzaCopertura = r.larghezzaPiena - d.livelloPerdita;
    return d;
}

QString richiestaQ_TB_REC(const QString& Anno_Sel, const QString& DT_2, const QString& DT_3,
                          const QString& Cod_Dep, const QString& codiceVaso) {
    // Widths 4, 10, 10 and 3 take 27 characters. Longer values are cut so that the later positions
    // never shift; the code comes last, unpadded, and may have any length.
    return campoFisso(Anno_Sel.trimmed(), 4) + campoFisso(DT_2, 10) + campoFisso(DT_3, 10) +
           campoFisso(Cod_Dep.trimmed(), 3) + codiceVaso.trimmed();
}

Apertura aperturaQ_TB_REC(const QString& tipoLavoro, const QString& richiesta) {
    Apertura apertura;
    apertura.Tipo_Lavoro = tipoLavoro;
    apertura.Tipo_Lista = kFinestraChiamata;
    apertura.Filtro_Lista = richiesta;
    return apertura;
}

QString codiceRisposta(const QVariant& risposta) {
    // An invalid QVariant becomes an empty string, so a window that gives no reply reads like one
    // closed on no vessel.
    return risposta.toString().trimmed();
}

bool ricaricaDopoQ_TB_REC(const QString& codiceInviato, const QString& codiceRisposta) {
    return codiceRisposta.trimmed() != codiceInviato.trimmed();
}

int lineaDopoQ_TB_REC(const QString& codiceRisposta, const QStringList& codiciLista) {
    const QString codice = codiceRisposta.trimmed();
    if (codice.isEmpty())
        return codiciLista.isEmpty() ? 0 : 1;
    for (qsizetype i = 0; i < codiciLista.size(); ++i)
        if (codiciLista[i].trimmed() == codice)
            return static_cast<int>(i) + 1;
    return 0;
}

std::optional<QString> apriQ_TB_REC(ApriFinestre& finestre, const QString& tipoLavoro,
                                    const QString& richiesta, QWidget* padre) {
    if (!finestre.registrata(kQ_TB_REC))
        return std::nullopt;
    const auto risposta =
        finestre.apriModale(kQ_TB_REC, aperturaQ_TB_REC(tipoLavoro, richiesta), padre);
    if (!risposta)
        return std::nullopt;
    return codiceRisposta(*risposta);
}

std::optional<EsitoClickContenitore> Click_Su_Contenitore(ApriFinestre& finestre,
                                                          const RichiestaContenitore& richiesta,
                                                          QWidget* padre) {
    // Trimmed once, so the code sent and the code compared with the answer are the same text.
    const QString codice = richiesta.codiceVaso.trimmed();
    const auto risposta = apriQ_TB_REC(finestre, richiesta.Tipo_Lavoro,
                                       richiestaQ_TB_REC(richiesta.Anno_Sel, richiesta.DT_2,
                                                         richiesta.DT_3, richiesta.Cod_Dep, codice),
                                       padre);
    if (!risposta)
        return std::nullopt;
    return EsitoClickContenitore{*risposta, ricaricaDopoQ_TB_REC(codice, *risposta)};
}
