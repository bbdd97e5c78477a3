/*
 * Works out what follows when a quantity box is left: the quantities of the other frames, the new
 * content of a vessel and a warning when the stock would fall below zero. Qta_LostFocus runs the
 * steps in that order on its own copy of the quantities, so the later steps read what the
 * derivations have just written. The result carries the changes by control name for the window to
 * apply. The two smaller rules choose the visible vessel frame and convert a vessel's content to
 * the unit shown.
 */
#include "cellar/validation/QuantitaCantina.h"
#include "cellar/validation/OperazioniVino.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"

#include <cmath>

namespace {

const QString kKg = QStringLiteral("KG");
const QString kLt = QStringLiteral("LT");

bool unita(const QString& Lb_Um, const QString& codice) {
    return Lb_Um.trimmed().toUpper() == codice;
}

QString nomeQta(qint16 k) {
    return QStringLiteral("Qta_") + QString::number(k);
}

// A quantity box read as a number; a text that is not one fails the step that reads it.
struct NonNumero {};

// Throws on unreadable text, so it may be called only inside passo; elsewhere the exception would
// leave Qta_LostFocus.
double numeroObbligato(const QString& testo) {
    const auto n = ConversioniNumeriche::numeroItaliano(testo);
    if (!n)
        throw NonNumero{};
    return *n;
}

// Serves one run: it keeps a reference to the caller's fields, and esegui moves the result out.
class Uscita {
public:
    explicit Uscita(const CampiQuantita& campi) : c_(campi), Qta_(campi.Qta) {}

    EsitoQuantita esegui() {
        const qint16 k = c_.riquadro;
        if (k < 0 || k > 2 || c_.Cod_Art[idx(k)].trimmed().isEmpty())
            return std::move(esito_);
        // Only the box being left is filled in; the zero also goes into the result so that the
        // window shows it.
        if (Qta_[idx(k)].isEmpty())
            scrivi(k, QStringLiteral("0"));
        if (c_.settore == SettoreCantina::Vino) {
            passo([&] { derivazioniVino(); });
            passo([&] { variazioneVino(); });
        } else {
            passo([&] { derivazioniOlio(); });
            passo([&] { variazioneOlio(); });
        }
        passo([&] { controlloEsistenza(); });
        return std::move(esito_);
    }

private:
    static std::size_t idx(qint16 k) { return static_cast<std::size_t>(k); }
    double q(qint16 k) const { return numeroObbligato(Qta_[idx(k)]); }
    bool vuota(qint16 k) const { return Qta_[idx(k)].isEmpty(); }
    // Updates the working copy and the result together; writing to just one would make the later
    // steps disagree with the window.
    void scrivi(qint16 k, const QString& testo) {
        Qta_[idx(k)] = testo;
        esito_.valori[nomeQta(k)] = testo;
    }
    void scrivi(qint16 k, double valore) { scrivi(k, ValoriHost::testoNumero(valore)); }

    // Confines an unreadable number to its own step: the error text is added and the next step
    // still runs. Values written before the throw stay in the result.
    template <typename F> void passo(F&& f) {
        try {
            f();
        } catch (const NonNumero&) {
            esito_.errori << Fallimento{QStringLiteral("Qta_LostFocus"),
                                        DbError::tipoNonCorrispondente()}
                                 .testo();
        }
    }

    void derivazioniVino() {
        const qint16 op = c_.Ind_Operazione;
        if (c_.riquadro == 0) {
            // Bottling turns bottles into volume: 100 bottles with a format of 0.75 unload 75. The
            // operations below copy the text as typed.
            if (op == OperazioneVino::kImbottigliamento)
                scrivi(1, q(0) * c_.Formato_Art[0]);
            else if (op == 3 || op == 6 || op == 12 || op == 21 || op == 22)
                scrivi(1, Qta_[0]);
        } else if (c_.riquadro == 1) {
            if (op == OperazioneVino::kImbottigliamento || op == OperazioneVino::kEtichettatura) {
                const std::size_t s = op == OperazioneVino::kImbottigliamento ? 0 : 1;
                // A loss already typed is kept, since only an empty or zero box is filled. Testing
                // for empty first spares q(2) from reading an empty text. With a loss of 2
                // percent, 333 gives 6.66 for bottling and 6 for labelling, which drops the
                // fraction.
                if (c_.Perc_Sfrido[s] > 0 && (vuota(2) || q(2) == 0) && c_.Calcola_Sfrido[s] == 1) {
                    esito_.valori[QStringLiteral("Cod_Art_2")] = c_.Cod_Art[1];
                    esito_.mostraArticolo2 = true;
                    const double sfrido = q(1) * c_.Perc_Sfrido[s] / 100;
                    scrivi(2,
                           op == OperazioneVino::kImbottigliamento ? sfrido : std::floor(sfrido));
                }
            } else if (op == OperazioneVino::kSfecciatura) {
                // The third quantity is what was unloaded but not loaded again: 500 out and 480 in
                // leave 20.
                scrivi(2, q(1) - q(0));
            }
        }
    }

    void variazione(qint16 slot, double delta, const VasoSlot& vaso) {
        esito_.botte = VariazioneVaso{slot, delta, vaso.capacita, vaso.codice};
    }

    void variazioneVino() {
        const qint16 op = c_.Ind_Operazione;
        const auto& v = c_.vasi;
        // With load and unload on the same list line, the first two frames propose no change of
        // content. The third frame does not look at this.
        const bool stessoVaso = v[0].linea == v[1].linea;
        switch (c_.riquadro) {
        case 0:
            if (v[0].scelto() && op != OperazioneVino::kImbottigliamento &&
                op != OperazioneVino::kEtichettatura && !stessoVaso)
                variazione(0, c_.Contenuto_Calcolato[0] + q(0), v[0]);
            break;
        case 1:
            if (v[1].scelto() && op != OperazioneVino::kEtichettatura && !stessoVaso)
                variazione(1, c_.Contenuto_Calcolato[1] - q(1), v[1]);
            break;
        default:
            // Blending draws the third quantity from its own vessel. Elsewhere it leaves the
            // unload vessel on top of the second: 1000 - 500 - 10 = 490. Operation 10 is left out
            // because its third quantity is already part of the second.
            if (op == OperazioneVino::kTaglio) {
                if (v[2].scelto())
                    variazione(2, c_.Contenuto_Calcolato[2] - q(2), v[2]);
            } else if (op != OperazioneVino::kSfecciatura && v[1].scelto()) {
                variazione(1, c_.Contenuto_Calcolato[1] - q(1) - q(2), v[1]);
            }
            break;
        }
    }

    // Characters four and five of the operation definition; a shorter text gives "", which turns
    // the oil derivations off.
    QString segno() const { return c_.Op_Olio_Corrente.mid(3, 2); }

    void derivazioniOlio() {
        if (segno() != QLatin1String("+-"))
            return;
        // Type "X" reverses the direction: the load is worked out from the unload, and only while
        // the load is zero, so a typed load is not overwritten.
        const bool docX = c_.Cod_Doc == QLatin1String("X");
        const double d = c_.Densita_Olio;
        const bool kg0 = unita(c_.Lb_Um[0], kKg);
        const bool kg1 = unita(c_.Lb_Um[1], kKg);
        if (c_.riquadro == 0 && !docX) {
            // Weight is volume times density: 100 pieces of format 0.5 at density 0.916 give 45.8
            // kilos.
            if (kg1 && !kg0)
                scrivi(1, Arrotonda_Due_Decimali(q(0) * c_.Formato_Art[0] * d));
            else if (!c_.Cod_Art[1].trimmed().isEmpty())
                scrivi(1, q(0) * c_.Formato_Art[0]);
        } else if (c_.riquadro == 0) {
            if (q(0) != 0)
                return;
            if (kg0 && !kg1 && !vuota(1)) {
                scrivi(0, Arrotonda_Due_Decimali(q(1) * c_.Formato_Art[1] * d));
            } else {
                if (vuota(1))
                    scrivi(1, QStringLiteral("0"));
                scrivi(0, q(1) * c_.Formato_Art[1]);
            }
        } else if (c_.riquadro == 1 && docX) {
            // Must come before q(0) below, which would otherwise read an empty text.
            if (vuota(0))
                scrivi(0, QStringLiteral("0"));
            if (q(0) != 0)
                return;
            if (kg0 && !kg1)
                scrivi(0, Arrotonda_Due_Decimali(q(1) * c_.Formato_Art[1] * d));
            else
                scrivi(0, q(1) * c_.Formato_Art[1]);
        }
    }

    void variazioneOlio() {
        const qint16 k = c_.riquadro;
        if (k > 1 || !c_.vasi[idx(k)].scelto())
            return;
        // Litres become kilos before they touch the vessel's content; a quantity in another unit
        // is used as it stands.
        const double chili =
            unita(c_.Lb_Um[idx(k)], kLt) ? Arrotonda_Due_Decimali(q(k) * c_.Densita_Olio) : q(k);
        if (c_.vasi[0].linea == c_.vasi[1].linea)
            return;
        // Only the load frame with a leading "+" adds to the vessel; the other cases subtract.
        const bool carica = k == 0 && segno().left(1) == QLatin1String("+");
        const double base = c_.Contenuto_Calcolato[idx(k)];
        variazione(k, carica ? base + chili : base - chili, c_.vasi[idx(k)]);
    }

    void controlloEsistenza() {
        const qint16 k = c_.riquadro;
        // In operation 10 the third frame enters the stock like a load. Otherwise it is taken out:
        // a stock of 30 less 45 gives -15 and the warning, which stops nothing here.
        const bool carico = k == 0 || (k == 2 && c_.Ind_Operazione == OperazioneVino::kSfecciatura);
        const double p = carico ? c_.esistenza + q(k) : c_.esistenza - q(k);
        if (p < 0)
            esito_.messaggio = QStringLiteral("attenzione!!.L' articolo <") + c_.Cod_Art[idx(k)] +
                               QStringLiteral("> ha l'esistenza negativa <") +
                               ValoriHost::testoNumero(p) + u'>';
    }

    const CampiQuantita& c_;
    std::array<QString, 3> Qta_;
    EsitoQuantita esito_;
};

} // namespace

QString tooltipQta(const std::optional<QString>& esistenza) {
    const QString unita = QStringLiteral("Quantità espressa nell'unità di misura dell'articolo");
    if (!esistenza)
        return unita;
    return QStringLiteral("Esistenza Attuale:<") + *esistenza + QStringLiteral(">. ") + unita;
}

EsitoRegola entrataQta(qint16 riquadro, qint16 Ind_Operazione) {
    const bool secondo = riquadro == 2 && Ind_Operazione == OperazioneVino::kTaglio;
    EsitoRegola esito;
    // Both frames are set on each entry, so exactly one is visible whichever box was entered
    // before.
    esito.visibili[QStringLiteral("Frm_Rec_1")] = !secondo;
    esito.visibili[QStringLiteral("Frm_Rec_2")] = secondo;
    return esito;
}

EsitoQuantita Qta_LostFocus(const CampiQuantita& campi) {
    return Uscita(campi).esegui();
}

std::optional<QString> Lb_Um_Click(SettoreCantina settore, qint16 riquadro, qint16 Vis_in_Kg,
                                   const QString& Lb_Um, std::optional<double> contenuto,
                                   double Densita_Olio) {
    if ((riquadro != 0 && riquadro != 1) || !contenuto)
        return std::nullopt;
    const double t = Arrotonda_Due_Decimali(*contenuto);
    // Vis_in_Kg tells which way to convert: at density 0.916, 100 becomes 91.6 for a KG label with
    // 0, and 91.6 becomes 100 for an LT label with 1. A zero density skips the division, and the
    // rounded content is returned unconverted, as for wine.
    if (settore == SettoreCantina::Olio) {
        if (Vis_in_Kg == 0 && unita(Lb_Um, kKg))
            return ValoriHost::testoNumero(Arrotonda_Due_Decimali(t * Densita_Olio));
        if (Vis_in_Kg == 1 && unita(Lb_Um, kLt) && Densita_Olio != 0)
            return ValoriHost::testoNumero(Arrotonda_Due_Decimali(t / Densita_Olio));
    }
    return ValoriHost::testoNumero(t);
}
