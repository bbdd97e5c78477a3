/*
 * Composes what a milling run stores on its loads and what it shows at the end. Componi_Marcature
 * runs before the generation and makes one entry per load in one of three ways: the invoiced mark
 * alone, the full quantities for the line in work, or shares over the marked lines.
 * Completa_Marcature then adds what is known once the documents exist, and testiMarcatura turns an
 * entry into the texts to store. The remaining functions word the summary and pick the document to
 * print with its key.
 */
#include "milling/generation/FineLavorazione.h"

#include "core/CampiFissi.h"
#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "lookup/LineaLista.h"
#include "milling/workbench/CalcoliLavorazione.h"
#include "platform/Dialoghi.h"

#include <QDate>
#include <QTime>

namespace Molitura {

namespace {

QString testoMolitura(const PannelloMolitura& p, int i) {
    return p.Molitura[static_cast<size_t>(i)].testo;
}

// A quantity of the milling data: refused when it does not fit its slot.
class Quantita {
public:
    explicit Quantita(Marcature& esito) : esito_(esito) {}

    // Only the first refusal is kept, so the message and the focus name the first field found too
    // long. The value comes back uncut even when refused and the composition goes on, so the
    // caller has to test rifiuto before writing. "1234.56", seven characters, passes with width 10
    // and is refused with width 5.
    QString operator()(const QString& valore, int larghezza, int campo) {
        if (valore.size() > larghezza && !esito_.rifiuto)
            esito_.rifiuto = RifiutoMarcatura{
                QStringLiteral("La quantità <") + valore + QStringLiteral("> supera i ") +
                    QString::number(larghezza) +
                    QStringLiteral(" caratteri ammessi nei dati di lavorazione. Impossibile "
                                   "Proseguire."),
                QStringLiteral("Molitura_%1").arg(campo)};
        return valore;
    }

private:
    Marcature& esito_;
};

// The shares of one quantity over the loads: proportional to the olives, the last load taking
// what is left so that they add up to the quantity typed.
class Ripartizione {
public:
    Ripartizione(double totale, double kgOlive, int carichi)
        : totale_(totale), kgOlive_(kgOlive), carichi_(carichi) {}

    // Call it once per load, with contati starting from 1. The last load takes the total less the
    // rounded shares already given: 50 over three loads of 100 kg out of 300 gives 16.67, 16.67
    // and 16.66. With kgOlive at 0 the earlier loads get 0 and the last one the whole total.
    double quota(int contati, double kg) {
        const double q = contati == carichi_ ? totale_ - ripartito_
                         : kgOlive_ != 0     ? totale_ * kg / kgOlive_
                                             : 0.0;
        const double arrotondata = Arrotonda_Due_Decimali(q);
        ripartito_ = Arrotonda_Due_Decimali(ripartito_ + arrotondata);
        return arrotondata;
    }

private:
    double totale_;
    double kgOlive_;
    int carichi_;
    double ripartito_ = 0;
};

DatiFrangitura datiComuni(const PannelloMolitura& p) {
    DatiFrangitura d;
    for (int i = 0; i < 4; ++i)
        d.temperature[static_cast<size_t>(i)] = testoMolitura(p, 5 + i);
    d.oraMolitura = QTime::fromString(testoMolitura(p, 39), QStringLiteral("hh:mm"));
    d.primoVaso = testoMolitura(p, 26);
    d.vasoAcqua = testoMolitura(p, 29);
    d.secondoVaso = testoMolitura(p, 27);
    return d;
}

bool fatturato(const QHash<ChiaveCarico, RigaCaricoLetta>& righe, qint32 movimento, qint16 riga) {
    // The mark is the character at index 29. A load that was not read, or a shorter text, counts
    // as not invoiced; the length test also keeps at() within the text.
    const auto letta = righe.constFind({movimento, riga});
    return letta != righe.cend() && letta->des_campo_libero3.size() >= 30 &&
           letta->des_campo_libero3.at(29) == u'1';
}

} // namespace

Marcature Componi_Marcature(const BancoMolitura& banco,
                            const QHash<ChiaveCarico, RigaCaricoLetta>& righe) {
    Marcature esito;
    const PannelloMolitura& p = banco.pannello;
    const StatoMolitura& s = banco.stato;

    // Deferred invoicing leaves dati at its defaults and sets just the third text. That text is
    // never empty here, which is how Completa_Marcature knows to leave these entries alone.
    if (banco.finestra.variante == 1) {
        for (int i = static_cast<int>(banco.righe.size()) - 1; i >= 0; --i) {
            const RigaListaDoc& r = banco.righe[i];
            if (!r.selezionata())
                continue;
            MarcaturaCarico m;
            m.indice = i;
            m.movimento = r.movimento;
            m.riga = r.riga;
            const auto letta = righe.constFind({r.movimento, r.riga});
            // The old text is brought to 29 characters so that the 1 lands at index 29, where
            // fatturato() looks for it. A load missing from righe starts from an empty text.
            m.terzoFatturato =
                campoFisso(letta != righe.cend() ? letta->des_campo_libero3 : QString(), 29) + u'1';
            esito.carichi << m;
        }
        return esito;
    }

    Quantita quantita(esito);
    const DatiFrangitura comuni = datiComuni(p);
    const double acidita = numeroCampo(testoMolitura(p, 34));

    // One load takes the quantities as typed, with no sharing and no rounding of the stored texts.
    if (s.Riga_Elaborata == 1) {
        MarcaturaCarico m;
        m.movimento = s.Movimento_Sel;
        m.riga = s.Riga_Movimento_Sel;
        // indice stays -1 when the load is not in the list; its milling data is composed all the
        // same.
        for (int i = 0; i < banco.righe.size(); ++i)
            if (banco.righe[i].movimento == m.movimento && banco.righe[i].riga == m.riga)
                m.indice = i;
        m.dati = comuni;
        m.dati.olio = quantita(testoMolitura(p, 0), kLarghezzaQuantita, 0);
        m.dati.sansa = quantita(testoMolitura(p, 2), kLarghezzaQuantita, 2);
        m.dati.acqua = quantita(testoMolitura(p, 4), kLarghezzaQuantita, 4);
        m.dati.olioInCarico = quantita(testoMolitura(p, 9), kLarghezzaOlioInCarico, 9);
        m.dati.fatturato = fatturato(righe, m.movimento, m.riga);
        m.acidita = acidita;
        m.olioLista = LineaLista::destra(testoCampo(numeroCampo(testoMolitura(p, 0))), 7);
        m.sansaLista = LineaLista::destra(testoCampo(numeroCampo(testoMolitura(p, 2))), 8);
        esito.carichi << m;
        return esito;
    }

    const double kgOlive = numeroCampo(p.Kg_Olive);
    // This has to equal the number of marked lines, because a load is recognised as the last one
    // when contati reaches it.
    const int carichi = s.Totale_Righe;
    Ripartizione olio(numeroCampo(testoMolitura(p, 0)), kgOlive, carichi);
    Ripartizione sansa(numeroCampo(testoMolitura(p, 2)), kgOlive, carichi);
    Ripartizione acqua(numeroCampo(testoMolitura(p, 4)), kgOlive, carichi);
    Ripartizione inCarico(numeroCampo(testoMolitura(p, 9)), kgOlive, carichi);
    const bool nienteInCarico = testoMolitura(p, 9) == QStringLiteral("0");
    int contati = 0;
    for (int i = static_cast<int>(banco.righe.size()) - 1; i >= 0; --i) {
        const RigaListaDoc& r = banco.righe[i];
        if (!r.selezionata())
            continue;
        const auto letta = righe.constFind({r.movimento, r.riga});
        // The weight read from the database goes before the one on the list line, which serves
        // when the row is not in righe.
        const double kg = letta != righe.cend() ? letta->Qta_Merce : r.kg;
        ++contati;
        MarcaturaCarico m;
        m.indice = i;
        m.movimento = r.movimento;
        m.riga = r.riga;
        m.dati = comuni;
        // quota() moves the running sum, so it is called once per load and the result is kept for
        // both the stored text and the list text.
        const double quotaOlio = olio.quota(contati, kg);
        const double quotaSansa = sansa.quota(contati, kg);
        m.dati.olio = quantita(testoCampo(quotaOlio), kLarghezzaQuantita, 0);
        m.dati.sansa = quantita(testoCampo(quotaSansa), kLarghezzaQuantita, 2);
        m.dati.acqua = quantita(testoCampo(acqua.quota(contati, kg)), kLarghezzaQuantita, 4);
        m.dati.olioInCarico = nienteInCarico ? QStringLiteral("    0")
                                             : quantita(testoCampo(inCarico.quota(contati, kg)),
                                                        kLarghezzaOlioInCarico, 9);
        m.dati.fatturato = fatturato(righe, m.movimento, m.riga);
        m.acidita = acidita;
        m.olioLista = LineaLista::destra(testoCampo(quotaOlio), 7);
        m.sansaLista = LineaLista::destra(testoCampo(quotaSansa), 8);
        esito.carichi << m;
    }
    return esito;
}

void Completa_Marcature(QList<MarcaturaCarico>& carichi, const PannelloMolitura& p,
                        const StatoMolitura& s, const QString& numeroPostato) {
    std::array<bool, DatiFrangitura::kFlagGenerati> generati{};
    // A flag stays set when an earlier run generated that step, so milling again without the tick
    // does not clear it.
    for (size_t k = 0; k < generati.size(); ++k)
        generati[k] = p.Genera_Mov[k].spuntata || s.Mov_Gia_Generati[k] == 1;
    const bool documento = generati[4];
    const QString numero = numeroPostato.isEmpty() ? testoMolitura(p, 32) : numeroPostato;
    // The processing document brings its own date; without it the milling date is used. A text
    // that does not match the format gives an invalid QDate.
    const QDate data =
        QDate::fromString(documento ? p.DT[4].testo : p.DT[5].testo, kFormatoDataGgMmAaaa);
    for (MarcaturaCarico& c : carichi) {
        if (!c.terzoFatturato.isEmpty())
            continue;
        c.dati.generati = generati;
        c.dati.numeroDoc = documento ? numero : QString();
        c.dati.serieDoc = documento ? testoMolitura(p, 33) : QString();
        c.dati.tipoDoc = documento ? testoMolitura(p, 31) : QString();
        c.dati.dataMolitura = data;
    }
}

TestiFrangitura testiMarcatura(const MarcaturaCarico& carico) {
    // Works from dati alone; terzoFatturato does not enter here.
    TestiFrangitura t = carico.dati.componi();
    // an invoiced load keeps its mark when milled again, with or without a 2nd tank
    if (carico.dati.fatturato && t.terzo.isEmpty())
        t.terzo = QString(29, u' ') + u'1';
    return t;
}

QString Testo_Riepilogo(const PannelloMolitura& p, qint16 variante) {
    const auto spuntata = [&p](int k) {
        return p.Genera_Mov[static_cast<size_t>(k)].spuntata;
    };
    int generati = 0;
    // Index 5 is left out because it only changes the wording of the pomace line: ticked by itself
    // it still leads to the notice below. Steps generated by earlier runs are not counted either,
    // since the summary tells what this run did.
    for (int k = 0; k <= 4; ++k)
        generati += spuntata(k) ? 1 : 0;
    if (generati == 0) {
        QString t = QStringLiteral("Attenzione!! Sono state aggiornate solo <le Informazioni "
                                   "relative alla Lavorazione> utilizzate sui Registri delle "
                                   "<Attività di Molitura>.") +
                    kACapo +
                    QStringLiteral("Eventuali Rettifiche ai Carichi/Scarichi dei componenti della "
                                   "molitura vanno fatte da <Movimenti di Magazzino di q/>") +
                    kACapo + QStringLiteral("ricercando i movimenti collegati al documento n.ro ") +
                    p.Numero_Documento;
        if (!p.Alfa_Documento.isEmpty())
            t += u'/' + p.Alfa_Documento;
        return t + QStringLiteral(" del ") + p.Data_Documento + u'.';
    }
    QString t = QStringLiteral("Il documento è stato regolarmente elaborato e sono state eseguite "
                               "le seguenti operazioni:") +
                kACapo;
    const auto riga = [&t](const QString& testo) {
        t += testo + kACapo;
    };
    if (spuntata(0))
        riga(QStringLiteral("- Carico/Scarico dell'Olio"));
    if (spuntata(1))
        riga(QStringLiteral("- Scarico delle Olive"));
    if (spuntata(2))
        riga(spuntata(5) ? QStringLiteral("- Carico/Scarico della Sansa")
                         : QStringLiteral("- Carico della Sansa"));
    if (spuntata(3))
        riga(QStringLiteral("- Carico delle Acque di Vegetazione"));
    if (spuntata(4)) {
        QString documento;
        if (!spuntata(PannelloMolitura::kAddebitoMolitura))
            documento = QStringLiteral("- Generazione del Documento di <LAVORAZIONE>");
        else if (variante == 1)
            documento = QStringLiteral("- Generazione del Documento di <Addebito Molitura>");
        else
            documento = QStringLiteral(
                "- Generazione del Documento di Lavorazione con <Addebito Molitura>");
        // The oil return is named when some oil is left after the part taken in charge: 120
        // obtained and 20 in charge leave 100, so the words are added.
        if (variante == 0 &&
            numeroCampo(testoMolitura(p, 0)) - numeroCampo(testoMolitura(p, 9)) > 0)
            documento += QStringLiteral(" e <Reso Olio>");
        riga(documento);
    }
    return t;
}

QString Chiave_Documento_Stampa(const VoceDocRun& voce) {
    // The widths place the fields at fixed positions, 33 characters in all; changing one shifts
    // those after it.
    return campoFisso(voce.tipo, 10) + LineaLista::destra(voce.movimento, 10) +
           campoFisso(voce.numero, 10) + campoFisso(voce.serie, 3);
}

std::optional<VoceDocRun> Documento_Da_Stampare(const DocRun& docRun, qint16 Num_Doc_Stampa) {
    // Choices 1 to 6 give entries 0 to 5, while 0 and 7 both give entry 6. A negative choice falls
    // out at the range test.
    const int voce = Num_Doc_Stampa == 0 ? 6 : Num_Doc_Stampa - 1;
    if (voce < 0 || voce >= static_cast<int>(docRun.size()))
        return std::nullopt;
    const VoceDocRun& v = docRun[static_cast<size_t>(voce)];
    if (v.vuota())
        return std::nullopt;
    return v;
}

} // namespace Molitura
