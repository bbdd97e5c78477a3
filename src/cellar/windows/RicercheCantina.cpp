/*
 * Builds the request that opens a lookup list and turns the line picked there back into a code.
 * Vis_F6 joins domandaVis_F6 and rispostaVis_F6 around the caller's mostra callback, and
 * Vis_F6_Articolo does the same with filtroArticoli and articoloDaLinea. For the price list,
 * leggiVociPrezzi reads the values and gathers the failed reads, and righePrezzi lays the values
 * out in fixed columns. Nothing is kept here between calls: the window's values come in by const
 * reference and the results go back by value.
 */
#include "cellar/windows/RicercheCantina.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "lookup/LineaLista.h"
#include "platform/ConversioniNumeriche.h"

#include <initializer_list>

namespace {

using LineaLista::destra;
using LineaLista::fisso;

// The slot comes from the caller as a plain number, so it is checked here before it indexes the
// three-element arrays Cod_Art and Obbligo_Lotto.
bool slotValido(qint16 vis) {
    return vis >= 0 && vis <= 2;
}

// Only the characters 0 to 9 count as digits. The empty test must come first, because front()
// needs at least one character.
bool iniziaConCifra(const QString& testo) {
    return !testo.isEmpty() && testo.front() >= u'0' && testo.front() <= u'9';
}

// The goods group and the given subgroups, three characters each, after "@".
QString filtroGruppi(const std::array<QString, 5>& gruppi, std::initializer_list<int> sottogruppi) {
    // The cells are joined without a separator, so each one has to keep its width of three. With
    // group "010" and subgroups 1 and 2 holding "001" and "002", the list {1, 2} gives
    // "@010001002".
    QString filtro = QStringLiteral("@") + fisso(gruppi[0], 3);
    for (const int s : sottogruppi)
        filtro += fisso(gruppi[static_cast<size_t>(s)], 3);
    return filtro;
}

// The wine subgroups a frame admits under an operation.
QString filtroVino(const FinestraPerArticoli& f, qint16 frame) {
    const auto& g = f.Gruppi_Merce;
    // The numbers in braces are positions in Gruppi_Merce, not subgroup codes. Bottling, for
    // example, admits subgroups 2 and 3 in frame 0 and subgroup 1 in the other frames. An
    // operation not listed, the initial -1 included, gets the goods group with no subgroup.
    switch (f.Ind_Operazione) {
    case 0: // bottling
        return frame == 0 ? filtroGruppi(g, {2, 3}) : filtroGruppi(g, {1});
    case 3: // labelling
        return frame == 0 ? filtroGruppi(g, {2}) : filtroGruppi(g, {3});
    case 6:  // certification
    case 12: // reclassification
        return frame == 2 ? filtroGruppi(g, {}) : filtroGruppi(g, {1});
    case 8:  // blending
    case 10: // racking
    case 22: // transfer
        return filtroGruppi(g, {1});
    case 14: // excess
        return frame == 0 ? filtroGruppi(g, {1}) : filtroGruppi(g, {});
    default:
        return filtroGruppi(g, {});
    }
}

// The oil subgroups of a product letter.
QString filtroLetteraOlio(const std::array<QString, 5>& g, const QString& lettera,
                          bool confezionatoSfuso) {
    // "E" is the one letter that admits two subgroups, and "S" the one whose subgroup depends on
    // confezionatoSfuso. An unknown or empty letter ends at the bare goods group.
    if (lettera == QLatin1String("E"))
        return filtroGruppi(g, {1, 2});
    if (lettera == QLatin1String("S"))
        return confezionatoSfuso ? filtroGruppi(g, {2}) : filtroGruppi(g, {1});
    if (lettera == QLatin1String("C"))
        return filtroGruppi(g, {2});
    if (lettera == QLatin1String("O"))
        return filtroGruppi(g, {3});
    if (lettera == QLatin1String("A"))
        return filtroGruppi(g, {4});
    return filtroGruppi(g, {});
}

QString filtroOlio(const FinestraPerArticoli& f, qint16 frame) {
    const auto& g = f.Gruppi_Merce;
    const QString tipoDoc = senzaBlanchi(f.Cod_Doc);
    // Z is tested as a prefix, while X below must be the whole document type. This exit comes
    // before the operation code is taken apart, so sign and letter play no part in the third
    // frame.
    if (tipoDoc.startsWith(u'Z') || frame == 2)
        return filtroGruppi(g, {});
    // Positions count from 1: in "A1 +-S" the sign is "+-" and the letter "S".
    const QString segno = parte(f.Op_Olio_Corrente, 4, 2);
    const QString lettera = parte(f.Op_Olio_Corrente, 6, 1);
    const bool svuotamento = tipoDoc == QLatin1String("X");
    if (frame == 0)
        return filtroLetteraOlio(g, lettera, false);
    // Outside frame 0 the sign "+-" decides alone and the product letter is ignored: subgroup 2
    // for document type X, subgroup 1 otherwise. With any other sign the letter decides, and X
    // then only moves "S" from subgroup 1 to 2.
    if (segno == QLatin1String("+-"))
        return svuotamento ? filtroGruppi(g, {2}) : filtroGruppi(g, {1});
    return filtroLetteraOlio(g, lettera, svuotamento);
}

} // namespace

qint16 tipoListaOperazioni(SettoreCantina settore) {
    return settore == SettoreCantina::Vino ? ListeCantina::kTipiDocumentoAmmessi
                                           : ListeCantina::kCodiciOlio;
}

DomandaVis_F6 domandaVis_F6(qint16 tipo, const QString& codice, qint16 vis,
                            const FinestraPerRicerche& finestra, const RighePrezzi& righePrezzi) {
    DomandaVis_F6 d{{}, codice};
    RichiestaLista& r = d.richiesta;
    r.Tipo_Lista = tipo;
    r.Tipo_Lavoro =
        finestra.settore == SettoreCantina::Vino ? QStringLiteral("00") : QStringLiteral("01");
    const bool slot = slotValido(vis);
    // An invalid slot becomes index 0 just to keep the index in range; the branches that use i
    // also test slot, so frame 0 is not read by mistake.
    const auto i = static_cast<size_t>(slot ? vis : 0);
    // Wine only: an oil request of this kind matches no branch and goes out with an empty filter.
    // When starting or resuming, the article of box 0 filters the list, otherwise that of box 1.
    if (tipo == ListeCantina::kPartite && finestra.settore == SettoreCantina::Vino) {
        r.Filtro_Lista = finestra.inizioSpuntato || finestra.ripresaSpuntata ? finestra.Cod_Art[0]
                                                                             : finestra.Cod_Art[1];
    } else if (tipo == ListeCantina::kLotti && slot && finestra.Obbligo_Lotto[i] == 1) {
        r.Filtro_Lista = finestra.Cod_Art[i];
        r.Testo_Scambio = finestra.Cod_Dep;
    } else if (tipo == ListeCantina::kCodiciOlio) {
        r.Filtro_Lista = finestra.Lista_Op_Escluse;
        r.Cod_Op_Olio_Ammessi = finestra.Lista_Op_Ammesse;
    } else if (tipo == ListeCantina::kClienti || tipo == ListeCantina::kFornitori) {
        // "123" becomes "000000123" and then, by its last six characters, "000123". The padded
        // code is kept in the result, so it is also what rispostaVis_F6 gives back for a line
        // without "|". Codes beginning with another character pass unchanged.
        if (iniziaConCifra(d.codice))
            d.codice = (QStringLiteral("000000") + d.codice).right(6);
        r.Filtro_Lista = d.codice;
    } else if (tipo == ListeCantina::kPrezzi && slot && !finestra.Cod_Art[i].isEmpty()) {
        // The callback may do the reads behind the price lines, so it runs only for a valid slot
        // that holds an article. Without a callback the filter stays empty.
        r.Filtro_Lista = righePrezzi ? righePrezzi(vis) : QString();
    } else if (tipo == ListeCantina::kTipiDocumentoAmmessi) {
        r.Cod_Rec_Corrente = finestra.Cod_Rec_Corrente;
        r.Vettore_Parametri = finestra.Vettore_Parametri;
    }
    return d;
}

QString rispostaVis_F6(qint16 tipo, const QString& linea, const QString& codice) {
    if (linea.isEmpty())
        return QString();
    // Oil codes fill a cell of three at the start of the line, so they are cut by width and no "|"
    // is looked for.
    if (tipo == ListeCantina::kCodiciOlio)
        return senzaBlanchi(linea.left(3));
    const qsizetype barra = linea.indexOf(u'|');
    return barra < 0 ? codice : senzaBlanchi(linea.left(barra));
}

QString Vis_F6(qint16 tipo, const QString& codice, qint16 vis, const FinestraPerRicerche& finestra,
               const MostraLista& mostra, const RighePrezzi& righePrezzi) {
    const DomandaVis_F6 d = domandaVis_F6(tipo, codice, vis, finestra, righePrezzi);
    // The code passed on is d.codice, not the parameter codice, because the request may have
    // padded it.
    return rispostaVis_F6(tipo, mostra(d.richiesta), d.codice);
}

QString Label1_Click(const FinestraPerRicerche& finestra, const std::function<void()>& azzera,
                     const MostraLista& mostra) {
    // The reset runs before finestra is read for the request, and it has already happened if the
    // user then cancels the list.
    if (azzera)
        azzera();
    // Slot 0 is a placeholder: neither operation list looks at the slot.
    return Vis_F6(tipoListaOperazioni(finestra.settore), QString(), 0, finestra, mostra);
}

bool Lb_Lotto_Apre(const QString& Cod_Art, qint16 Obbligo_Lotto, qint16 Gest_Lotti,
                   bool etichettaAbilitata) {
    return !Cod_Art.isEmpty() && Obbligo_Lotto == 1 && Gest_Lotti == 1 && etichettaAbilitata;
}

QString filtroArticoli(const FinestraPerArticoli& finestra, qint16 frame,
                       const QString& testoArticolo) {
    if (finestra.settore == SettoreCantina::Olio)
        return filtroOlio(finestra, frame);
    return testoArticolo.isEmpty() ? filtroVino(finestra, frame) : testoArticolo;
}

std::optional<ArticoloScelto> articoloDaLinea(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    if (linea.isEmpty() || barra < 0)
        return std::nullopt;
    // In "VINO1 | Rosso" the bar is at index 6: left(5) gives "VINO1" and mid(8) gives "Rosso".
    // The characters on both sides of the bar are dropped unread, so the line must have a blank
    // there. qMax keeps the length from going negative when the bar comes first.
    return ArticoloScelto{senzaBlanchi(linea.left(qMax<qsizetype>(0, barra - 1))),
                          senzaBlanchi(linea.mid(barra + 2))};
}

std::optional<ArticoloScelto> Vis_F6_Articolo(const FinestraPerArticoli& finestra, qint16 frame,
                                              const QString& testoArticolo,
                                              const MostraLista& mostra) {
    RichiestaLista r;
    r.Tipo_Lista = ListeCantina::kArticoli;
    r.Filtro_Lista = filtroArticoli(finestra, frame, testoArticolo);
    return articoloDaLinea(mostra(r));
}

QString rigaPrezzo(const QString& valore, const QString& etichetta) {
    // The label brings its own "|", which lands right after the seven value characters.
    // rispostaVis_F6 can therefore cut the price out of the chosen line, and a line with no value
    // gives "".
    return destra(valore, 7) + fisso(etichetta, 33);
}

QString righePrezzi(const VociPrezzi& voci) {
    QString righe;
    if (voci.prezzoListino)
        righe += rigaPrezzo(*voci.prezzoListino,
                            QStringLiteral("|Prezzo del Listino ") + voci.codiceListino);
    // These three lines are added even when their value is empty, unlike the price list line above
    // and the lot cost below.
    righe += rigaPrezzo(voci.costoStandard, QStringLiteral("|Costo Standard"));
    righe += rigaPrezzo(voci.ultimoCostoAcquisto, QStringLiteral("|Ultimo Costo di Acquisto"));
    righe += rigaPrezzo(voci.ultimoPrezzoVendita, QStringLiteral("|Ultimo Prezzo di Vendita"));
    const QString costoLotto = senzaBlanchi(parte(voci.lineaVaso, 40, 7));
    if (!costoLotto.isEmpty())
        righe += rigaPrezzo(costoLotto, QStringLiteral("|Ultimo costo Lotto:") +
                                            senzaBlanchi(voci.didascaliaCapacita));
    // No line break separates the lines; their fixed width of 40 is what marks where each one
    // ends.
    return righe;
}

VociPrezzi leggiVociPrezzi(const ContestoHost& contesto, const ArticoloPerPrezzi& articolo,
                           const LeggiUltimoValore& ultimoValore) {
    VociPrezzi voci;
    voci.lineaVaso = articolo.lineaVaso;
    voci.didascaliaCapacita = articolo.didascaliaCapacita;
    if (!articolo.Cli_For.isEmpty() && !articolo.Tipo_Cli_For.isEmpty()) {
        const Lettura<QString> listino =
            Leggi_CO_CLIFOR(contesto, articolo.Cli_For, 1, articolo.Tipo_Cli_For);
        if (listino.errore())
            voci.fallimenti.push_back(listino.fallimento);
        // The party's price list code must be found and not empty before a price is looked up.
        // codiceListino is set together with prezzoListino, so the label names a list only when
        // that list has a price.
        if (listino.trovato() && !listino.valore.isEmpty()) {
            const Lettura<QString> prezzo = Leggi_PZ_PREZZIBASE(
                contesto, articolo.Cod_Art, listino.valore, articolo.Cod_Dep, 0);
            if (prezzo.errore())
                voci.fallimenti.push_back(prezzo.fallimento);
            if (prezzo.trovato()) {
                voci.prezzoListino = prezzo.valore;
                voci.codiceListino = listino.valore;
            }
        }
    }
    const Lettura<QVariant> costo = Leggi_MG_ArtBase(contesto, articolo.Cod_Art, 13);
    // A failed read is noted and the work goes on, so one failure does not cost the user the other
    // values.
    if (costo.errore())
        voci.fallimenti.push_back(costo.fallimento);
    if (costo.trovato())
        voci.costoStandard = costo.valore.toString();
    // Without this reader both last values stay empty and the year is not worked out.
    if (ultimoValore) {
        const int anno =
            static_cast<int>(ConversioniNumeriche::numeroIniziale(articolo.DT_0.right(4)));
        const auto valore = [&](qint16 selettore) {
            const Lettura<QVariant> l = ultimoValore(selettore, articolo.Cod_Attivita, anno,
                                                     articolo.Cod_Dep, articolo.Cod_Art);
            if (l.errore())
                voci.fallimenti.push_back(l.fallimento);
            return l.trovato() ? l.valore.toString() : QString();
        };
        // The order of these two calls is also the order in which their failures are listed.
        voci.ultimoCostoAcquisto = valore(2);
        voci.ultimoPrezzoVendita = valore(1);
    }
    return voci;
}
