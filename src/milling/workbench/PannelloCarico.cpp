/*
 * Fills the workbench panel from one olive-load line picked in the list. Scorpora_Riga clears the
 * panel, cuts the document data out of the line's text, reads the stored movement and settles the
 * article. It then restores the data of a line already processed, and finally proposes which
 * movements to generate. Everything passes through the shared state s and panel p, and later steps
 * test what earlier ones wrote there, so the order of the blocks matters.
 */
#include "milling/workbench/PannelloCarico.h"

#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/DatiFrangitura.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/ValoriHost.h"
#include "milling/workbench/AddebitoBanco.h"
#include "milling/workbench/ArticoliLavorazione.h"
#include "milling/workbench/CalcoliLavorazione.h"
#include "milling/workbench/PulisciCampi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

namespace Molitura {

namespace {

// posizione counts from 1, so 1 reads from the first character. A position past the end of the
// list gives an empty type.
QString slotDa(const QString& lista, int posizione) {
    return lista.mid(posizione - 1, kSlotTipiDoc).trimmed();
}

// Entry 0 is never used: an account other than 1 or 2 gets an empty list, from which slotDa then
// cuts an empty type.
QString listaConto(const std::array<QString, 3>& liste, qint16 conto) {
    return conto == 1 || conto == 2 ? liste[static_cast<size_t>(conto)] : QString();
}

// A stored value into its field when it is not blank.
void daMemoria(CampoPannello& campo, const QString& valore) {
    if (!valore.trimmed().isEmpty())
        campo.testo = valore.trimmed();
}

// Compares tipo with five fixed-width slots. Only the slot is trimmed, so tipo must arrive without
// padding.
bool contoProprio(const StatoMolitura& s, const QString& tipo) {
    for (int n = 1; n <= 5; ++n)
        if (tipo == s.Tipi_Doc_Carico_Olive[1].mid((n - 1) * kSlotTipiDoc, kSlotTipiDoc).trimmed())
            return true;
    return false;
}

// The stored date of the processing document: as written when it holds "/", else ddmmyy.
QString dataDocumentoMemorizzata(const QString& d1) {
    const QString v = d1.mid(55, 10).trimmed();
    if (v.isEmpty() || v.contains(u'/'))
        return v;
    // Qt reads a two-digit year as 19yy, so the century is replaced: "051123" parses as 1923 and
    // becomes 5 November 2023. An unreadable date gives an empty string, and the caller then
    // leaves its field alone.
    const QDate data = QDate::fromString(v.left(6), QStringLiteral("ddMMyy"));
    return data.isValid() ? QDate(2000 + data.year() % 100, data.month(), data.day())
                                .toString(kFormatoDataGgMmAaaa)
                          : QString();
}

} // namespace

// Generation slot k belongs to article field 10 + k, so slots 2 and 3 go with fields 12 and 13.
// Slot and field are cleared together because a movement is proposed only when its article is
// filled and its slot is open.
void spegniSansaAcqua(PannelloMolitura& p) {
    p.Genera_Mov[2] = {false, false};
    p.Genera_Mov[3] = {false, false};
    p.Molitura[12].testo.clear();
    p.Molitura[13].testo.clear();
}

// linea must be the fixed-column text of the same row as riga: the document data is cut from the
// text, while the keys come from riga, whose article may be changed in place.
void Scorpora_Riga(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p,
                   const FinestraBanco& f, const QString& linea, RigaListaDoc& riga) {
    auto& m = p.Molitura;
    // Must come first: daMemoria skips blank stored values, so anything left from the line shown
    // before would otherwise survive.
    Pulisci_Campi_Movimento(s, p);
    p.FrmInput_aperto = true;
    p.Conferma_aperto = true;
    p.Cmd_Vendita_aperto = true;

    s.Cliente_Sel = riga.cliente;
    s.Articolo_Olive = riga.articolo;
    // Working copy handed to the assignment below; if it comes back different from
    // s.Articolo_Olive, the new article is written to the movement.
    QString articolo = riga.articolo;
    s.Movimento_Sel = riga.movimento;
    s.Riga_Movimento_Sel = riga.riga;
    // Columns count from 0: date 1 to 10, number 12 to 18, suffix 20 to 22, weight 61 to 68. A
    // change to the row's text layout has to be matched here.
    p.Data_Documento = linea.mid(1, 10);
    p.Numero_Documento = linea.mid(12, 7).trimmed();
    p.Alfa_Documento = linea.mid(20, 3).trimmed();
    p.Kg_Olive = linea.mid(61, 8).trimmed();

    const auto letta = Leggi_MG_MOVMAGR(host, s.Movimento_Sel, s.Riga_Movimento_Sel);
    if (letta.errore())
        riporta(host, letta.fallimento);
    // A movement that isn't found is treated as an empty record, so the line counts as not yet
    // processed.
    const RigaCaricoOlive r = letta.trovato() ? letta.valore : RigaCaricoOlive{};
    const QString d1 = r.libero1.value_or(QString());
    const QString d2 = r.libero2.value_or(QString());
    const QString d3 = r.libero3.value_or(QString());
    const double acidita = numeroCampo(r.qtaLibero17.value_or(QString()));
    const DatiFrangitura dati = DatiFrangitura::leggi({d1, d2, d3});
    // Any text in the first free field marks the line as processed; the restore steps below depend
    // on this.
    s.Riga_Elaborata = d1.trimmed().isEmpty() ? 0 : 1;

    QString origine;
    Assegna_Articoli_A_Lavorazione(host, s, p, f, s.Cliente_Sel, articolo, origine,
                                   s.Tipo_Lavorazione_Sel);
    if (articolo != s.Articolo_Olive) {
        const auto aggiornata = AGGIORNA_MG_MOVMAGR(host, 1, s.Movimento_Sel, s.Riga_Movimento_Sel,
                                                    articolo, QString(), QString(), 0);
        if (aggiornata.errore())
            riporta(host, aggiornata.fallimento);
        const qint16 scritto = aggiornata.esito;
        // Row and state take the new article only once the database has accepted it, so the list
        // doesn't show an article that was not stored.
        if (scritto == Esito::kTrovato) {
            riga.cambiaArticolo(articolo);
            s.Articolo_Olive = articolo;
        } else if (scritto == Esito::kNonTrovato) {
            host.dialoghi.informazione(kCaricoNonTrovato, f.titolo);
        }
    }
    const auto pesata = Leggi_MG_MOVMAGT(host, QString::number(s.Movimento_Sel), 6);
    if (pesata.errore())
        riporta(host, pesata.fallimento);
    s.Tipo_Doc_Pesata = pesata.valore;

    // The document date is the default working date. A processed line replaces it with its stored
    // milling date, if that is valid.
    if (!p.Data_Documento.trimmed().isEmpty() && s.Flg_Dt_Giorno == 0 && f.variante == 0) {
        p.DT[5].testo = p.Data_Documento;
        if (s.Riga_Elaborata == 1) {
            if (dati.dataMolitura.isValid())
                p.DT[5].testo = dati.dataMolitura.toString(kFormatoDataGgMmAaaa);
            if (dati.oraMolitura.isValid())
                m[39].testo = dati.oraMolitura.toString(QStringLiteral("HH:mm"));
        }
    }
    const auto unita = Leggi_MG_ArtBase(host, articolo, 12);
    if (unita.errore())
        riporta(host, unita.fallimento);
    if (unita.trovato())
        p.Lb_Um[1] = unita.valore.toString().trimmed();

    // The account number, 1 for own and 2 for third parties, later selects the entry in the
    // document type lists, so it must be set before they are read.
    if (contoProprio(s, riga.tipoDocumento)) {
        p.X_Conto_Des = QStringLiteral("C/Proprio");
        s.Tipo_Conto = 1;
        s.Flg_Olio_In_Cisterna = 1;
    } else {
        p.X_Conto_Des = QStringLiteral("C/Terzi");
        s.Tipo_Conto = 2;
        p.Frm_Colli_aperto = true;
    }
    // The zero is a default that the stored quantity may replace below. The field shows only for
    // third parties, and stays closed when the weighing document is T0A or T0B.
    m[9].testo = QStringLiteral("0");
    p.Molitura9_visibile = s.Tipo_Conto == 2;
    if (s.Tipo_Conto == 2)
        m[9].aperto = s.Tipo_Doc_Pesata != QStringLiteral("T0A") &&
                      s.Tipo_Doc_Pesata != QStringLiteral("T0B");
    m[34].testo = testoCampo(acidita);

    if (s.Riga_Elaborata == 1) {
        // In variant 0 the date and time of a processed line are shown but locked.
        if (f.variante == 0) {
            p.DT[5].aperto = false;
            m[39].aperto = false;
        }
        daMemoria(m[0], dati.olio);
        daMemoria(m[9], dati.olioInCarico);
        daMemoria(m[2], dati.sansa);
        daMemoria(m[4], dati.acqua);
        for (size_t n = 0; n < 4; ++n)
            daMemoria(m[5 + n], dati.temperature[n]);
        if (f.variante == 0) {
            daMemoria(m[32], dati.numeroDoc);
            daMemoria(m[33], dati.serieDoc);
            daMemoria(m[31], dati.tipoDoc);
            const QString data = dataDocumentoMemorizzata(d1);
            if (!data.isEmpty())
                p.DT[4].testo = data;
        } else {
            m[31].testo = slotDa(s.Tipi_Doc_Addebito, 1);
        }
        if (!dati.primoVaso.trimmed().isEmpty()) {
            m[26].testo = dati.primoVaso.trimmed();
            if (f.variante == 0) {
                m[26].aperto = true;
                p.Lb_Mol0_aperta = true;
            }
        }
        const QString secondo = dati.secondoVaso.left(12).trimmed();
        if (!secondo.isEmpty()) {
            m[27].testo = secondo;
            if (f.variante == 0)
                m[27].aperto = true;
        }
        daMemoria(m[29], dati.vasoAcqua);
    } else {
        // Reopened explicitly, since a processed line shown earlier may have locked them.
        p.DT[5].aperto = true;
        m[39].aperto = true;
    }
    // Uses the article in the state, not the local copy, because the two differ when the update
    // found no record.
    m[11].testo = s.Articolo_Olive;

    // Three digits from each text make six, and digit k is 1 when movement k was already
    // generated. With "110" and "010" the flag is "110010": movements 0, 1 and 4 are done, while 2
    // and 3 are proposed if their slots are open.
    const QString flag = d1.mid(65, 3).trimmed() + d2.mid(22, 3).trimmed();
    if (flag.trimmed().isEmpty() || flag == QStringLiteral("000000")) {
        s.Mov_Gia_Generati = {};
        for (size_t k = 0; k < 4; ++k)
            if (!m[10 + k].testo.trimmed().isEmpty() && p.Genera_Mov[k].aperta)
                p.Genera_Mov[k].spuntata = true;
        // Processing type 3 takes its document types from character 21 of each list, the others
        // from character 1.
        const int pos = s.Tipo_Lavorazione_Sel == 3 ? 21 : 1;
        ContestoSuite suite = contestoSuite(host);
        QString tipoOrigine;
        const auto letta = Leggi_XX_TAB_ORIGINE(suite, origine, 3, tipoOrigine);
        if (letta.errore())
            riporta(host, letta.fallimento);
        // Own-account olives weighed with an A1 document and with origin type 13 get B3 in place
        // of the type from the list.
        if (s.Tipo_Doc_Pesata == QStringLiteral("A1") && s.Tipo_Conto == 1 &&
            tipoOrigine == QStringLiteral("13"))
            m[14].testo = QStringLiteral("B3");
        else
            m[14].testo = slotDa(listaConto(s.Tipi_Doc_Carico_Olio, s.Tipo_Conto), pos);
        m[15].testo = slotDa(listaConto(s.Tipi_Doc_Scarico_Olive, s.Tipo_Conto), pos);
        m[16].testo = slotDa(s.Tipi_Doc_Carico_Sansa, pos);
        m[17].testo = slotDa(s.Tipi_Doc_Carico_Sansa, pos + kSlotTipiDoc);
        m[31].testo = slotDa(s.Tipi_Doc_Addebito, pos);
        auto& addebito = p.Genera_Mov[PannelloMolitura::kAddebitoMolitura];
        // With no exempt group set, the charge is always proposed. Otherwise it is left out for
        // customers whose group equals the exempt one.
        if (s.Gruppo_No_Addebito.isEmpty()) {
            addebito.spuntata = true;
        } else {
            const auto gruppo = Leggi_CO_CLIFOR(host, s.Cliente_Sel, 15, QStringLiteral("C"));
            if (gruppo.errore())
                riporta(host, gruppo.fallimento);
            addebito.spuntata = gruppo.valore.trimmed() != s.Gruppo_No_Addebito;
        }
        Emissione_DDT_SN(host, s, p, f.addebito());
    } else {
        s.Mov_Gia_Generati = {};
        p.Genera_Mov[5].spuntata = false;
        for (size_t k = 0; k < 4; ++k) {
            // toInt gives 0 for a missing or non-numeric character, so a short flag counts as not
            // generated.
            s.Mov_Gia_Generati[k] = static_cast<qint16>(flag.mid(static_cast<int>(k), 1).toInt());
            p.Genera_Mov[k].spuntata = s.Mov_Gia_Generati[k] != 1 && p.Genera_Mov[k].aperta;
        }
    }
    s.Mov_Gia_Generati[4] = static_cast<qint16>(flag.mid(4, 1).toInt());

    auto& documento = p.Genera_Mov[4];
    auto& addebito = p.Genera_Mov[PannelloMolitura::kAddebitoMolitura];
    // A document already issued is not proposed again in variant 0. Otherwise third parties get
    // document and charge, and own account gets the document without the charge if
    // Flg_Doc_C_Proprio is 1. With that flag at 0, own account has the document closed too.
    if (s.Mov_Gia_Generati[4] == 1 && f.variante == 0) {
        documento.spuntata = false;
    } else if (s.Tipo_Conto == 2 || (s.Tipo_Conto == 1 && s.Flg_Doc_C_Proprio == 1)) {
        documento.spuntata = true;
        if (s.Tipo_Conto == 1 && s.Flg_Doc_C_Proprio == 1)
            addebito = {false, false};
        else
            addebito.aperta = true;
    } else {
        documento = {false, false};
    }

    // Variant 1 ends here: the dates, numbers and yield below are filled only for variant 0.
    if (f.variante == 1) {
        Emissione_DDT_SN(host, s, p, f.addebito());
        return;
    }
    // Needs the final ticks from above. Movement k keeps its date in DT[k], its number in field 18
    // + k and its suffix in field 22 + k; those not to be generated are emptied.
    for (size_t k = 0; k < 4; ++k) {
        if (p.Genera_Mov[k].spuntata) {
            p.DT[k].testo = p.DT[5].testo;
            m[18 + k].testo = p.Numero_Documento;
            m[22 + k].testo = p.Alfa_Documento;
        } else {
            p.DT[k].testo.clear();
            m[18 + k].testo.clear();
            m[22 + k].testo.clear();
        }
    }
    const double kg = numeroCampo(p.Kg_Olive);
    // Both values must be non-zero, which also avoids dividing by zero. With 150 of oil from 1000
    // kg the yield is 15; if Resa_Acqua is 10 and field 1 holds 40, field 3 becomes 10 + 85 - 40 =
    // 55.
    if (numeroCampo(m[0].testo) != 0 && kg != 0) {
        p.Resa = testoCampo(numeroCampo(m[0].testo) * 100 / kg);
        m[3].testo = testoCampo(numeroCampo(s.Resa_Acqua) + (100 - numeroCampo(p.Resa)) -
                                numeroCampo(m[1].testo));
    } else {
        p.Resa.clear();
    }
    // While the first movement is still to be generated and the field is open, the value held by
    // the article replaces even one restored above. A blank value changes nothing.
    if (!m[10].testo.trimmed().isEmpty() && p.Genera_Mov[0].spuntata && m[26].aperto) {
        const auto vaso = Leggi_MG_ArtBase(host, m[10].testo.trimmed(), 10);
        if (vaso.errore())
            riporta(host, vaso.fallimento);
        if (vaso.trovato() && !vaso.valore.toString().trimmed().isEmpty())
            m[26].testo = vaso.valore.toString().trimmed();
    }
}

} // namespace Molitura
