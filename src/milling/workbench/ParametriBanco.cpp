/*
 * Turns the stored milling parameters into the workbench's lists, options and panel proposals.
 * Carica_Lista_TipiDoc reads its three records through leggiOCrea, which creates a missing one,
 * and builds the selector of olive loads. Carica_Parametri reads "012" and "013" without creating
 * them; Ricerca_Pesate runs it at each search, right after emptying the panel. Document types
 * travel as text in five-character slots: slotRiga and slotSemi build the lists, slotLista takes
 * one slot out. A failed read is reported and the loading goes on with empty values.
 */
#include "milling/workbench/ParametriBanco.h"

#include "core/CampiFissi.h"
#include "core/Formattazione.h"
#include "core/ParametriCondivisi.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/Esito.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "milling/workbench/TipoNonCorrispondente.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriDocumentiMolitura.h"
#include "suitedb/ParametriMolitura.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/ScaglioniMolitura.h"
#include "suitedb/TestiSuite.h"

namespace {

// Slots 1 to 4 of a row of record "012", 20 characters.
QString slotRiga(const ParametriDocumentiMolitura& p, int riga) {
    // Each type is padded to the slot width, so an empty one still holds its place and the types
    // after it keep their positions.
    QString testo;
    for (const QString& tipo : p.tipiDoc[static_cast<size_t>(riga)])
        testo += campoFisso(tipo, kSlotTipiDoc);
    return testo;
}

// A four-character seed slot of record "013" as a five-character slot.
QString slotSemi(const QString& tipo) {
    return campoFisso(tipo, kSlotTipiDoc);
}

// Slot n (1-based) of a list, without blanks.
QString slotLista(const QString& lista, int n) {
    // Positions count from 1: slot 2 starts at (2 - 1) * 5 + 1 = 6 and covers characters 6 to 10.
    return leggiCampoFisso(lista, (n - 1) * kSlotTipiDoc + 1, kSlotTipiDoc).remove(u' ');
}

// Options 1 to 12 of "012" campo_07, in position order; the first that is no digit is
// reported and the options from it on keep their values.
void leggiOpzioni(const QString& opzioni, StatoMolitura& s, Dialoghi& dialoghi) {
    // The order of the pointers is the order of the characters in the record: entry p receives
    // character p, so the two must change together.
    const std::array<qint16*, 12> variabili{
        &s.Flg_Dt_Giorno,      &s.Flg_Stampa_Resa,    &s.Flg_Stampa_Temperature,
        &s.Flg_Cont_Acqua,     &s.Flg_Stampa_Acidita, &s.Flg_Stampa_Tp_Lav,
        &s.Flg_Stampa_Qta_Dep, &s.Flg_Stampa_Doc,     &s.Flg_Applica_Scaglioni,
        &s.Num_Doc_Stampa,     &s.Flg_Doc_C_Proprio,  &s.Flg_Stampa_Dt_Lav};
    // A text shorter than 12 reads as blank past its end, and a blank is no digit. With "10" the
    // first two options become 1 and 0, then the third is reported and the loop ends.
    for (int p = 0; p < 12; ++p) {
        const QChar c = p < opzioni.size() ? opzioni.at(p) : QChar(u' ');
        if (!c.isDigit()) {
            riportaTipoNonCorrispondente(dialoghi, QStringLiteral("Carica_Parametri"));
            return;
        }
        *variabili[static_cast<size_t>(p)] = static_cast<qint16>(c.digitValue());
    }
}

// Record codRec into the array; for "009" its density too, the default when there is none.
Lettura<bool> leggiRecord(Db& azienda, const QString& codRec, VettoreParametri& vettore,
                          QString& densita) {
    // Emptied before the read, so that nothing of the record read before it can remain in the
    // array.
    vettore = {};
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM_InTransazione(azienda, codRec, vettore);
    // For the other records, and after a failed read, densita keeps the value the caller passed
    // in.
    if (!letto.errore() && codRec == kRecordOlio)
        densita =
            letto.trovato() ? ParametriOlio::decodifica(vettore).densita : kDensitaOlioPredefinita;
    return letto;
}

// Reads a record, making it empty once when missing and then running dopoCreazione; a record
// still missing reads as empty. The raw array is kept for the readers that take it. The
// failure of the read or of the creation, unreported (the array then empty).
std::optional<Fallimento> leggiOCrea(ContestoSuite& suite, const QString& codRec,
                                     VettoreParametri& vettore, QString& densita,
                                     const std::function<void()>& dopoCreazione) {
    Lettura<bool> letto = leggiRecord(suite.azienda, codRec, vettore, densita);
    std::optional<Fallimento> fallimento;
    if (letto.errore()) {
        fallimento = letto.fallimento;
    } else if (letto.esito == Esito::kNonTrovato) {
        // If the creation fails, dopoCreazione does not run and there is no second read: the
        // caller gets the failure and an empty array.
        if (const DbError errore = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, codRec)) {
            fallimento = Fallimento{kRoutineCreaRecVuoto, errore};
        } else {
            // Runs between the creation and the second read, so that values stored by the
            // parameters window are picked up at once.
            if (dopoCreazione)
                dopoCreazione();
            letto = leggiRecord(suite.azienda, codRec, vettore, densita);
            if (letto.errore())
                fallimento = letto.fallimento;
        }
    }
    // Covers each path that ends without a record, so callers can decode the array without
    // checking the outcome first.
    if (!letto.trovato())
        vettore = {};
    return fallimento;
}

// Closes panel row r in every column: row 2 is Molitura 12, 16, 20, 24 and 28, with DT(2) and
// Genera_Mov(2). The texts stay, the option loses its tick. Row 2 also owns the extra option
// Genera_Mov(5).
void chiudiRiga(PannelloMolitura& pannello, int r) {
    for (const int base : {10, 14, 18, 22, 26})
        pannello.Molitura[static_cast<size_t>(base + r)].aperto = false;
    pannello.DT[static_cast<size_t>(r)].aperto = false;
    pannello.Genera_Mov[static_cast<size_t>(r)] = {false, false};
    if (r == 2)
        pannello.Genera_Mov[5] = {false, false};
}

} // namespace

void Carica_Parametri(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& pannello,
                      qint16 variante, const QDateTime& adesso) {
    ContestoSuite suite = contestoSuite(host);
    // A missing record or a failed read gives the values of an empty one.
    const auto documenti =
        leggiRecordParametri<ParametriDocumentiMolitura>(suite, kRecordDocumentiMolitura);
    if (documenti.esito == Esito::kErroreDb)
        riporta(suite, documenti.fallimento);
    const auto molitura = leggiRecordParametri<ParametriMolitura>(suite, kRecordMolitura);
    if (molitura.esito == Esito::kErroreDb)
        riporta(suite, molitura.fallimento);
    const ParametriDocumentiMolitura& d = documenti.valore;
    const ParametriMolitura& m = molitura.valore;

    // Each list is the 20 characters of a "012" row followed by the seed type of "013", which is
    // therefore slot 5, from character 21. Index 2 takes the row three places after that of index
    // 1.
    s.Tipi_Doc_Scarico_Olive[1] = slotRiga(d, 1) + slotSemi(m.tipiDocSemi[1]);
    s.Tipi_Doc_Scarico_Olive[2] = slotRiga(d, 4) + slotSemi(m.tipiDocSemi[4]);
    s.Tipi_Doc_Carico_Olio[1] = slotRiga(d, 2) + slotSemi(m.tipiDocSemi[2]);
    // The one list with a sixth slot, from character 26: the type for taking oil in charge.
    s.Tipi_Doc_Carico_Olio[2] =
        slotRiga(d, 5) + slotSemi(m.tipiDocSemi[5]) + slotSemi(m.tipoDocSemiPresaInCarico);
    s.Tipi_Doc_Carico_Sansa = slotRiga(d, 6) + slotSemi(m.tipiDocSemi[6]);
    s.Tipi_Doc_Addebito = slotRiga(d, 7) + slotSemi(m.tipiDocSemi[7]);
    // Molitura(14) to Molitura(17) are the types of rows 0 to 3. Row 0 is oil and row 1 olives,
    // hence the crossed indices; row 3, water, takes the second slot of the pomace list.
    pannello.Molitura[15].testo = slotLista(s.Tipi_Doc_Scarico_Olive[1], 1);
    pannello.Molitura[14].testo = slotLista(s.Tipi_Doc_Carico_Olio[1], 1);
    pannello.Molitura[16].testo = slotLista(s.Tipi_Doc_Carico_Sansa, 1);
    pannello.Molitura[17].testo = slotLista(s.Tipi_Doc_Carico_Sansa, 2);
    pannello.Molitura[31].testo = slotLista(s.Tipi_Doc_Addebito, 1);

    for (size_t n = 0; n < 4; ++n) {
        const QString nome = d.nomiTemperature[n].trimmed();
        pannello.suggerimentiTemperature[n] = nome;
        // Name and description start equal; Pulisci_Campi_Movimento later restores the description
        // from the name.
        s.Desc_Temperature[n] = {nome, nome};
    }

    // Must come before the steps below, which already depend on these flags.
    leggiOpzioni(d.opzioni, s, host.dialoghi);
    if (s.Flg_Stampa_Doc == 1)
        pannello.Conferma = QStringLiteral("&Genera/Stampa Movimenti");
    if (s.Flg_Applica_Scaglioni == 1) {
        const ScaglioniMolitura bande = ScaglioniMolitura::decodifica(d.testoScaglioni);
        s.Scaglioni_Kg = bande.limiti;
        s.Scaglioni_Listino = bande.listini;
        s.Flg_Prz_Forfettario = bande.prezzoForfettario ? 1 : 0;
        s.Flg_Prz_Scaglionati = bande.prezzoScaglionato ? 1 : 0;
    }
    // Deferred invoicing proposes today's date and time whatever the option says.
    if (s.Flg_Dt_Giorno == 1 || variante == 1) {
        pannello.DT[5].testo = adesso.date().toString(kFormatoDataGgMmAaaa);
        pannello.Molitura[39].testo = adesso.time().toString(QStringLiteral("HH:mm"));
    }
    pannello.Molitura[29].aperto = s.Flg_Cont_Acqua != 0;

    s.Tipo_Doc_Scarico_Cont = m.tipoDocScaricoOlio.trimmed();
    // Columns are oil, olives, pomace, water and charge. The olive column stays empty because that
    // article comes from the load; yields have no charge column.
    for (size_t t = 0; t < 3; ++t) {
        s.Articoli_Lavorazione[t] = {m.articoliOlio[t], QString(), m.articoliSansa[t],
                                     m.articoliAcqua[t], m.articoliAddebito[t]};
        s.Rese_Lavorazione[t] = {m.resaOlio[t], QString(), m.percSansa[t], m.percAcquaNaturale[t]};
    }
    // Entry 3 is the seed processing. Its articles are not in column order: articoliSemi[1] is the
    // charge and articoliSemi[2] the pomace, with the organic matter in the water column. The
    // yields below do follow the order.
    s.Articoli_Lavorazione[3] = {m.articoliSemi[0], QString(), m.articoliSemi[2],
                                 m.articoloMateriaOrganica, m.articoliSemi[1]};
    s.Rese_Lavorazione[3] = {m.reseSemi[0], QString(), m.reseSemi[1], m.reseSemi[2]};

    // The panel opens on the first processing. Molitura(11), the olive article, is not written
    // here.
    const auto& articoli = s.Articoli_Lavorazione[0];
    pannello.Molitura[10].testo = articoli[0];
    pannello.Molitura[12].testo = articoli[2];
    pannello.Molitura[13].testo = articoli[3];
    pannello.Molitura[30].testo = articoli[4];
    s.Resa_Olio = s.Rese_Lavorazione[0][0];
    pannello.Molitura[1].testo = s.Rese_Lavorazione[0][2];
    s.Resa_Acqua = s.Rese_Lavorazione[0][3];

    s.Listino_Molitura = m.listinoMolitura.trimmed();
    // Trimmed because the deferred search compares it with customer groups that are trimmed too.
    s.Gruppo_No_Addebito = m.gruppoSoci.trimmed();

    for (int r = 0; r < 4; ++r) {
        const QString articolo = pannello.Molitura[static_cast<size_t>(10 + r)].testo.trimmed();
        // An empty article closes rows 0, 2 and 3 but not the olive row, which has no article
        // proposed by the parameters.
        if (variante == 1 || (articolo.isEmpty() && r != 1)) {
            chiudiRiga(pannello, r);
            continue;
        }
        pannello.Genera_Mov[static_cast<size_t>(r)].aperta = true;
        // Reached by the olive row without an article: it stays open, and there is no unit of
        // measure to look up.
        if (articolo.isEmpty())
            continue;
        const auto unita = Leggi_MG_ArtBase(host, articolo, 12);
        if (unita.errore())
            riporta(host, unita.fallimento);
        if (unita.trovato())
            pannello.Lb_Um[static_cast<size_t>(r)] = unita.valore.toString().remove(u' ');
    }

    // The charge row has its own fields, 30 to 34, outside the 10 + r layout, so chiudiRiga cannot
    // close it.
    if (pannello.Molitura[30].testo.trimmed().isEmpty()) {
        for (size_t i = 30; i <= 34; ++i)
            pannello.Molitura[i].aperto = false;
        pannello.DT[4].aperto = false;
        pannello.Genera_Mov[4] = {false, false};
    } else {
        pannello.Genera_Mov[4].aperta = true;
    }

    // Deferred invoicing works on loads already processed, so the quantities, the readings and the
    // temperature buttons are closed as well.
    if (variante == 1) {
        for (size_t n = 0; n <= 9; ++n) {
            if (n >= 1 && n <= 4)
                pannello.T[n] = false;
            pannello.Molitura[n].aperto = false;
        }
        // The charge row can still be open here when its article is set; of its fields, 34 is
        // closed all the same.
        for (const size_t i : {size_t{34}, size_t{26}, size_t{28}})
            pannello.Molitura[i].aperto = false;
    }
}

EsitoListaTipiDoc Carica_Lista_TipiDoc(const ContestoHost& host, ParametriCondivisi& condivisi,
                                       StatoMolitura& stato, const QString& testoTData,
                                       const std::function<void()>& mostraParametri,
                                       const QDate& oggi) {
    ContestoSuite suite = contestoSuite(host);
    VettoreParametri vettore{};
    QString densita;

    const auto segnala = [&host](const std::optional<Fallimento>& fallimento) {
        if (fallimento)
            riporta(host, *fallimento);
    };
    // No window follows the creation of "009": the callback is empty and the record is simply read
    // again.
    segnala(leggiOCrea(suite, kRecordOlio, vettore, densita, {}));
    // densita is still empty when the read failed, and the default then applies.
    condivisi.Densita_Olio = densita.isEmpty() ? kDensitaOlioPredefinita : densita;
    const ParametriOlio olio = ParametriOlio::decodifica(vettore);
    // The order matters to readers by index: Ricerca_Pesate compares articles with entry 0, the
    // group, and with entries 3 and 4, olives and pomace.
    stato.Gruppi_Merc_Olio = {olio.gruppoOlio.trimmed(), olio.sottogruppoSfusi.trimmed(),
                              olio.sottogruppoConfezionati.trimmed(),
                              olio.sottogruppoOlive.trimmed(), olio.sottogruppoSansa.trimmed()};

    EsitoListaTipiDoc lista;
    segnala(leggiOCrea(suite, kRecordDocumentiMolitura, vettore, densita, mostraParametri));
    const auto documenti = ParametriDocumentiMolitura::decodifica(vettore);
    lista.voci << QString();
    stato.Tipi_Doc_Carico_Olive[1] = slotRiga(documenti, 0);
    stato.Tipi_Doc_Carico_Olive[2] = slotRiga(documenti, 3);
    const QString inizio = documenti.inizioCampagna.trimmed();
    // The slashes of the empty mask are removed first, otherwise "  /  /    " would count as
    // filled. The campaign start is proposed when the box is empty and the record has one; in the
    // other cases it is today.
    lista.dataInizio = QString(testoTData).remove(u'/').trimmed().isEmpty() && !inizio.isEmpty()
                           ? inizio
                           : oggi.toString(kFormatoDataGgMmAaaa);

    segnala(leggiOCrea(suite, kRecordMolitura, vettore, densita, mostraParametri));
    const auto molitura = ParametriMolitura::decodifica(vettore);
    // Completes the lists begun from "012" with slot 5, so this must come before the loop that
    // reads five slots.
    stato.Tipi_Doc_Carico_Olive[1] += slotSemi(molitura.tipiDocSemi[0]);
    stato.Tipi_Doc_Carico_Olive[2] += slotSemi(molitura.tipiDocSemi[3]);

    for (int f = 1; f <= 2; ++f)
        for (int i = 1; i <= 5; ++i) {
            const QString codice =
                leggiCampoFisso(stato.Tipi_Doc_Carico_Olive[static_cast<size_t>(f)],
                                (i - 1) * kSlotTipiDoc + 1, kSlotTipiDoc);
            if (codice.isEmpty())
                continue;
            const auto tipo = Leggi_MG_TIPODOC(host, 1, codice);
            if (tipo.errore())
                riporta(host, tipo.fallimento);
            // A type missing from the host's table, or whose read failed, is still listed, with
            // nothing after the dash.
            lista.voci << codice + QStringLiteral(" - ") +
                              (tipo.trovato() ? tipo.valore.trimmed() : QString());
        }
    lista.selezionata = 0;
    return lista;
}
