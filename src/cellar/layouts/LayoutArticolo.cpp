/*
 * Works out how the cellar window's controls change when an article is chosen: which lot, note and
 * vessel fields open, close or are emptied, and whether a lot is required. The overload that takes
 * the host context reads the article and its lots, then calls the one that works on plain data,
 * which picks the wine or oil rules. Those rules start from the window's present flags, update the
 * frame concerned and finish with the common lot layout. Nothing here touches the controls: the
 * result carries the layout, flags, messages and read failures back to the caller.
 */
#include "cellar/layouts/LayoutArticolo.h"

#include "hostdb/Articoli.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/CategorieVino.h"

namespace {

// Copies the present flags, so whatever the rules do not decide, such as the other frame's lot
// flag, comes back unchanged.
EsitoLayoutArticolo partenza(const StatoLayoutArticolo& stato) {
    EsitoLayoutArticolo r;
    r.Gest_Lotti = stato.Gest_Lotti;
    r.Obbligo_Lotto = stato.Obbligo_Lotto;
    r.Tipo_Prodotto_Olio = stato.Tipo_Prodotto_Olio;
    return r;
}

void apriNota(LayoutControlli& l, int frame) {
    l.apriBianco(nomeControllo("Nota", frame));
}

void chiudiLotto(LayoutControlli& l, int frame) {
    // The lot fields are numbered two above their frame: frame 0 uses Num_Doc_2 and frame 1 uses
    // Num_Doc_3.
    l.chiudiGrigio(nomeControllo("Num_Doc", 2 + frame)).testo = QString();
    l.chiudi(nomeControllo("Lb_Lotto", frame));
}

// The field numbers of an oil configuration's field list, two characters each.
QList<int> campiOlio(const QString& lista) {
    // For example, "011228" gives 1, 12 and 28.
    QList<int> campi;
    for (qsizetype i = 0; i < lista.size(); i += 2)
        campi.append(static_cast<int>(ConversioniNumeriche::numeroIniziale(lista.mid(i, 2))));
    return campi;
}

} // namespace

LayoutControlli Personalizza_Form_x_Lotti(const std::array<qint16, 3>& obbligoLotto,
                                          const LottiFrame& lotti) {
    LayoutControlli l;
    // With neither frame requiring a lot, both are closed and emptied, and the third lot field is
    // left as it is. The third element of the array is not consulted.
    if (obbligoLotto[0] + obbligoLotto[1] < 1) {
        l.chiudi(QStringLiteral("Lb_Lotto_0"));
        l.chiudi(QStringLiteral("Lb_Lotto_1"));
        l.chiudiGrigio(QStringLiteral("Num_Doc_2")).testo = QString();
        l.chiudiGrigio(QStringLiteral("Num_Doc_3")).testo = QString();
        return l;
    }
    for (int frame = 0; frame <= 1; ++frame) {
        if (obbligoLotto[frame] != 1) {
            chiudiLotto(l, frame);
            continue;
        }
        const QString campo = nomeControllo("Num_Doc", 2 + frame);
        CellaLayout& lotto = l.apriBianco(campo);
        const QString& testo = frame == 0 ? lotti.Num_Doc_2 : lotti.Num_Doc_3;
        const std::optional<QString>& proprio = frame == 0 ? lotti.lottoCarico : lotti.lottoScarico;
        // The article's own lot is just a proposal: it fills an empty field and never replaces
        // text already there.
        if (testo.isEmpty() && proprio)
            lotto.testo = *proprio;
        l.apri(nomeControllo("Lb_Lotto", frame));
    }
    // Reached when at least one of the first two frames requires a lot; the third lot field then
    // closes.
    l.chiudiGrigio(QStringLiteral("Num_Doc_5")).testo = QString();
    l.chiudi(QStringLiteral("Lb_Lotto_2"));
    return l;
}

EsitoLayoutArticolo Personalizza_Form_x_Vino(int frame, const QString& codArt,
                                             const StatoLayoutArticolo& stato,
                                             const DatiArticoloLayout& articolo,
                                             const LottiFrame& lotti) {
    EsitoLayoutArticolo r = partenza(stato);
    // Frame 2 skips the article rules, but still gets the lot layout from the flags already in
    // force.
    if (frame != 2) {
        apriNota(r.layout, frame);
        // Without a flag, because the article was not found or the read failed, the lot flags stay
        // as they were and no warning is given.
        if (articolo.gestioneLotti) {
            r.Gest_Lotti[frame] = *articolo.gestioneLotti;
            if (*articolo.gestioneLotti == 1) {
                r.Obbligo_Lotto[frame] = 1;
            } else {
                // Lots not managed: the lot is still required when the subgroup differs from
                // Gruppi_Merce[1], on frame 0 always and on frame 1 just for operation kind 3. So
                // frame 1 with kind 2 ends at 0.
                r.Obbligo_Lotto[frame] = 0;
                if (articolo.sottogruppo != stato.Gruppi_Merce[1] &&
                    (frame == 0 || stato.Ind_Operazione == 3))
                    r.Obbligo_Lotto[frame] = 1;
            }
            if (frame == 0 && stato.codDoc == u"APRT") {
                const QString& pratica = articolo.praticaEnologica;
                if (pratica != u"LL" && pratica != u"00" && !pratica.isEmpty())
                    r.messaggi.append(QStringLiteral("Attenzione l'articolo <") + codArt +
                                      QStringLiteral("> deve avere sulla Categoria la pratica "
                                                     "Enologica <LL> o <00>. Controllare"));
                if (!articolo.partita.isEmpty())
                    r.messaggi.append(QStringLiteral("Attenzione! L'articolo <") + codArt +
                                      QStringLiteral("> ha già una partita <") + articolo.partita +
                                      QStringLiteral("> collegata."));
            }
        }
    }
    // Must follow the flag changes above, because the layout covers both frames and reads the
    // updated flags.
    r.layout.unisci(Personalizza_Form_x_Lotti(r.Obbligo_Lotto, lotti));
    return r;
}

EsitoLayoutArticolo Personalizza_Form_x_Olio(int frame, const StatoLayoutArticolo& stato,
                                             const DatiArticoloLayout& articolo,
                                             const LottiFrame& lotti) {
    EsitoLayoutArticolo r = partenza(stato);
    LayoutControlli& l = r.layout;
    apriNota(l, frame);

    const auto& gruppi = stato.Gruppi_Merce;
    // A subgroup matching none of the three groups keeps the product class the window already had.
    if (articolo.sottogruppo == gruppi[1] || articolo.sottogruppo == gruppi[4])
        r.Tipo_Prodotto_Olio = 1;
    else if (articolo.sottogruppo == gruppi[2])
        r.Tipo_Prodotto_Olio = 2;

    const QString& op = stato.Op_Olio_Corrente;
    // The configuration is a fixed-position text: the sign at positions 3 and 4, then two lists of
    // 30 characters, from 6 for class 1 and from 36 for class 2. Each list has room for 15 field
    // numbers.
    const QString segno = op.mid(3, 2);
    const bool documentoX = stato.codDoc == u"X";
    const QChar primo = segno.isEmpty() ? QChar() : segno.at(0);
    // The configuration is applied by the frame that its first sign names, so "+-" is handled on
    // frame 0 and not again on frame 1.
    if ((frame == 0 && primo == u'+') || (frame == 1 && primo == u'-')) {
        const qint16 classe = r.Tipo_Prodotto_Olio;
        const QString lista = classe == 1   ? op.mid(6, 30)
                              : classe == 2 ? op.mid(36, 30)
                                            : QString();
        // Starts from not required, and field 28 in the list raises it again. A class other than 1
        // or 2 has an empty list, so the flag stays 0 and both vessel frames close.
        r.Obbligo_Lotto[frame] = 0;
        bool vasoCarico = false;
        bool vasoScarico = false;
        // Fields 12 and 13 decide which vessel frames are needed. With class 1, sign "+-" and list
        // "1213", an ordinary document opens both frames; document X opens just the first, since
        // 12 then adds no unloading vessel and 13 counts as loading.
        for (const int campo : campiOlio(lista)) {
            if (campo == 12) {
                if (classe == 1 && segno == u"+ ") {
                    vasoCarico = true;
                } else if (classe == 1 && segno == u"- ") {
                    vasoScarico = true;
                } else if (segno == u"+-") {
                    if (classe == 1) {
                        vasoCarico = true;
                        // Keeps an unloading vessel that an earlier field in the list already
                        // asked for.
                        vasoScarico = vasoScarico || !documentoX;
                    } else {
                        vasoScarico = true;
                    }
                }
            } else if (campo == 13) {
                if (!documentoX && classe == 1)
                    vasoScarico = true;
                else
                    vasoCarico = true;
            } else if (campo == 28) {
                r.Obbligo_Lotto[frame] = 1;
            }
        }
        for (int slot = 0; slot <= 1; ++slot) {
            const bool serve = slot == 0 ? vasoCarico : vasoScarico;
            if (serve) {
                l.apri(nomeControllo("Frm_Rec", slot));
            } else {
                // Closing the frame also drops its selection, so no vessel stays chosen where the
                // user cannot see it.
                l.chiudi(nomeControllo("Frm_Rec", slot));
                CellaLayout& vaso = l[nomeControllo("Lista_Rec", slot)];
                vaso.voce = 0;
                vaso.testo = QString();
            }
        }
    } else if (frame == 1 && documentoX) {
        // On document X, frame 1 requires a lot whenever the sign does not begin with a minus,
        // even with an empty configuration.
        r.Obbligo_Lotto[1] = 1;
    }

    // Comes after the configuration so that managed lots have the last word. Here the flag can
    // only add the requirement: any value but 1 leaves the result above, whereas the wine rules
    // reset it.
    if (articolo.gestioneLotti) {
        r.Gest_Lotti[frame] = *articolo.gestioneLotti;
        if (*articolo.gestioneLotti == 1)
            r.Obbligo_Lotto[frame] = 1;
    }
    l.unisci(Personalizza_Form_x_Lotti(r.Obbligo_Lotto, lotti));
    return r;
}

EsitoLayoutArticolo Personalizza_Form_Da_articolo(const QString& tipoLavoro, int frame,
                                                  const QString& codArt,
                                                  const StatoLayoutArticolo& stato,
                                                  const DatiArticoloLayout& articolo,
                                                  const LottiFrame& lotti) {
    // An empty article code or another work mode returns the present flags with an empty layout.
    if (!codArt.isEmpty()) {
        if (tipoLavoro == u"00")
            return Personalizza_Form_x_Vino(frame, codArt, stato, articolo, lotti);
        if (tipoLavoro == u"01")
            return Personalizza_Form_x_Olio(frame, stato, articolo, lotti);
    }
    return partenza(stato);
}

DatiArticoloLayout leggiDatiArticoloLayout(const ContestoHost& contesto, const QString& codArt,
                                           bool olio) {
    // The reads are independent: a failure is recorded and the next read still runs, so one error
    // costs just its own value.
    DatiArticoloLayout dati;
    const Lettura<QVariant> flag = Leggi_MG_ArtBase(contesto, codArt, 4);
    if (flag.errore())
        dati.fallimenti.push_back(flag.fallimento);
    // Set just when found, so that a missing flag stays distinct from a stored 0, which changes
    // the wine rules' result.
    if (flag.trovato())
        dati.gestioneLotti =
            static_cast<qint16>(ConversioniNumeriche::numeroIniziale(flag.valore.toString()));
    const Lettura<QVariant> sottogruppo = Leggi_MG_ArtBase(contesto, codArt, 11);
    if (sottogruppo.errore())
        dati.fallimenti.push_back(sottogruppo.fallimento);
    if (sottogruppo.trovato())
        dati.sottogruppo = sottogruppo.valore.toString();
    // The oil rules use neither the practice nor the linked batch, so these two reads are spared.
    if (!olio) {
        ContestoSuite suite = contestoSuite(contesto);
        QString pratica;
        const auto categoria = Leggi_XX_CAT_VINO(suite, codArt, 3, pratica);
        if (categoria.errore())
            dati.fallimenti.push_back(categoria.fallimento);
        if (categoria.trovato())
            dati.praticaEnologica = pratica;
        const Lettura<QVariant> partita = Leggi_MG_ArtBase(contesto, codArt, 30);
        if (partita.errore())
            dati.fallimenti.push_back(partita.fallimento);
        if (partita.trovato())
            dati.partita = partita.valore.toString();
    }
    return dati;
}

Lettura<QString> lottoArticolo(const ContestoHost& contesto, const QString& codArt) {
    if (codArt.isEmpty())
        return Esito::kNonTrovato;
    const Lettura<QVariant> lotto = Leggi_MG_ArtBase(contesto, codArt, 3);
    if (lotto.errore())
        return lotto.fallitaCome<QString>();
    // An article with an empty lot counts as having none, so the lot field is not filled from it.
    if (!lotto.trovato() || lotto.valore.toString().isEmpty())
        return Esito::kNonTrovato;
    return {Esito::kTrovato, lotto.valore.toString()};
}

EsitoLayoutArticolo Personalizza_Form_Da_articolo(const ContestoHost& contesto,
                                                  const QString& tipoLavoro, int frame,
                                                  const QString& codArt,
                                                  const StatoLayoutArticolo& stato,
                                                  const CampiArticolo& campi) {
    // The same conditions as in the plain-data overload, tested earlier so that no database read
    // is made for nothing.
    if (codArt.isEmpty() || (tipoLavoro != u"00" && tipoLavoro != u"01"))
        return partenza(stato);
    const DatiArticoloLayout articolo =
        leggiDatiArticoloLayout(contesto, codArt, tipoLavoro == u"01");
    std::vector<Fallimento> fallimenti = articolo.fallimenti;
    // A missing lot and a failed read both give no proposal; the failure is also added to the list
    // for the caller.
    const auto lotto = [&contesto, &fallimenti](const QString& codice) -> std::optional<QString> {
        const Lettura<QString> l = lottoArticolo(contesto, codice);
        if (l.errore())
            fallimenti.push_back(l.fallimento);
        return l.trovato() ? std::optional<QString>(l.valore) : std::nullopt;
    };
    // Lots are looked up just for empty fields, since a filled field ignores the proposal. Both
    // frames are covered, each with its own article code, whichever frame is being changed.
    LottiFrame lotti{campi.Num_Doc_2, campi.Num_Doc_3, std::nullopt, std::nullopt};
    if (campi.Num_Doc_2.isEmpty())
        lotti.lottoCarico = lotto(campi.Cod_Art_0);
    if (campi.Num_Doc_3.isEmpty())
        lotti.lottoScarico = lotto(campi.Cod_Art_1);
    EsitoLayoutArticolo r =
        Personalizza_Form_Da_articolo(tipoLavoro, frame, codArt, stato, articolo, lotti);
    // Set at the end, when the list holds the failures of the article reads followed by those of
    // the lot reads.
    r.fallimenti = std::move(fallimenti);
    return r;
}
