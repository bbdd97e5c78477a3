/*
 * Carries each step of the milling screen to the Molitura functions and hands them the objects
 * they share: the state, the panel, the list lines and the window's values. A search refills the
 * list, a click or the selection of all lines fills the panel through riempi, and leaving a field
 * then works on what was filled. Dates are kept in two forms, the text shown and a yyyyMMdd text
 * used for comparing. Results go back as small objects that tell the window what to show and where
 * to put the focus.
 */
#include "milling/workbench/BancoMolitura.h"

#include "core/TestoData.h"
#include "hostdb/ValoriHost.h"
#include "milling/workbench/AddebitoBanco.h"
#include "milling/workbench/PannelloCarico.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"

#include <QDate>
#include <QSqlQuery>

EsitoRicerca BancoMolitura::ricerca(const ContestoHost& host, const SelezioniRicerca& selezioni,
                                    const std::function<void(const QString&)>& avanzamento) {
    righe.clear();
    pannello.FrmInput_aperto = false;
    pannello.Frm_Colli_aperto = false;
    pannello.Cmd_Par_aperto = true;
    // While this is 1, clic swallows a click and resets the flag, so a click arriving during the
    // search does not work on the list just emptied. It returns to 0 once the new lines are in
    // place.
    stato.Flg_Salta_Controllo = 1;
    EsitoRicerca esito =
        Molitura::Ricerca_Pesate(host, stato, pannello, selezioni, finestra.titolo, avanzamento);
    righe = esito.righe;
    Flg_Lotti_Deposito = esito.Flg_Lotti_Deposito;
    stato.Flg_Salta_Controllo = 0;
    return esito;
}

void BancoMolitura::riempi(const ContestoHost& host, const EsitoSelezione& esito) {
    // An empty list or an index outside it stops here, as does a selection that asks for something
    // other than filling.
    if (esito.pannello != EsitoSelezione::Pannello::Riempi || esito.indice < 0 ||
        esito.indice >= righe.size())
        return;
    Molitura::Scorpora_Riga(host, stato, pannello, finestra, esito.linea, righe[esito.indice]);
    // A processed line keeps the figures it was filled with, except in variant 1. The calculation
    // reads the panel, so it must follow Scorpora_Riga.
    if (esito.calcoli && (stato.Riga_Elaborata == 0 || finestra.variante == 1))
        Molitura::Calcoli_di_Lavorazione(host, stato, pannello, finestra);
}

EsitoSelezione BancoMolitura::clic(const ContestoHost& host, int indice) {
    if (stato.Flg_Salta_Controllo == 1) {
        stato.Flg_Salta_Controllo = 0;
        return {};
    }
    const EsitoSelezione esito = Molitura::Controlla_Righe_Selezionate(
        host, stato, pannello, righe, indice, finestra.variante, finestra.titolo);
    riempi(host, esito);
    if (esito.spegniSansaAcqua)
        Molitura::spegniSansaAcqua(pannello);
    return esito;
}

EsitoSelezione BancoMolitura::selezionaTutte(const ContestoHost& host) {
    const EsitoSelezione esito =
        Molitura::Cmd_Tutti_Click(host, stato, righe, finestra.variante, finestra.titolo);
    if (esito.pannello != EsitoSelezione::Pannello::Riempi)
        return esito;
    riempi(host, esito);
    Molitura::Cmd_Tutti_Conferma(host, stato, pannello, righe);
    return esito;
}

EsitoUscita BancoMolitura::esci(const ContestoHost& host, int indice) {
    // The list line goes along so that a changed olive article reaches the list too. With nullptr
    // the list is left as it is.
    return Molitura::Molitura_LostFocus(host, stato, pannello, indice, finestra,
                                        rigaInLavorazione());
}

EsitoRivendita BancoMolitura::vendita(const ContestoHost& host, bool rigaCorrente) {
    return Molitura::Cmd_Vendita_Click(host, stato, pannello, righe, rigaCorrente, finestra.titolo);
}

EsitoRipristino BancoMolitura::ripristina(const ContestoHost& host, int indice,
                                          bool soloNonElaborati) {
    return Molitura::ListaDoc_DblClick(host, righe, indice, soloNonElaborati, finestra.variante,
                                       finestra.titolo);
}

// Finds the first line that matches the selected movement and row. The pointer leads into righe,
// so it must not be kept across a new search or any other change of the list.
RigaListaDoc* BancoMolitura::rigaInLavorazione() {
    for (RigaListaDoc& r : righe)
        if (r.movimento == stato.Movimento_Sel && r.riga == stato.Riga_Movimento_Sel)
            return &r;
    return nullptr;
}

namespace {

const QString kDataMolituraPrecedente = QStringLiteral(
    "La data di Lavorazione non può essere inferiore alla data di carico delle Olive.");
const QString kDataFinalePrecedente =
    QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");

// A typed date as "dd/mm/yyyy" (a two-digit year is of this century); "" when it is none.
QString riscriviData(const QString& testo) {
    const QString t = testo.trimmed();
    QDate data = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) {
        data = QDate::fromString(t, QStringLiteral("d/M/yy"));
        // Only the last two digits of the parsed year count, whatever century the parser chose:
        // "5/3/24" becomes 05/03/2024.
        if (data.isValid())
            data = QDate(2000 + data.year() % 100, data.month(), data.day());
    }
    return data.isValid() ? data.toString(kFormatoDataGgMmAaaa) : QString();
}

// Year first with fixed width makes text order equal date order. The empty result for a bad date
// sorts before every real date, and the checks below depend on that.
QString annoMeseGiorno(const QString& data) {
    const QDate d = QDate::fromString(data, kFormatoDataGgMmAaaa);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

} // namespace

DepositiBanco Leggi_Lista_MG_DEPOSITI(const ContestoHost& host) {
    DepositiBanco lista;
    ContestoSuite suite = contestoSuite(host);
    const auto esportazione = leggiParametriExportOlio(suite);
    if (esportazione.esito == Esito::kErroreDb)
        lista.fallimenti.push_back(esportazione.fallimento);
    QString proposto =
        esportazione.esito == Esito::kTrovato ? esportazione.valore.depositi[0].left(3) : QString();
    if (proposto.trimmed().isEmpty())
        proposto = QStringLiteral("000");
    const DbError errore = host.azienda.scorriQuery(
        QStringLiteral("SELECT cod_dep, Des_Dep, ind_tipodep FROM MG_DEPOSITI ORDER BY cod_dep"),
        {}, [&](const RigaCorrente& q) {
            // Depots with a type other than 0 are left out; a null type is kept out too, as it
            // would otherwise convert to 0. Returning true goes on to the next row.
            if (ValoriHost::nullo(q.value(2)) || q.value(2).toInt() != 0)
                return true;
            const QString codice = Db::testo(q.value(0));
            // The size before the append is the index this entry is about to get.
            if (codice == proposto)
                lista.selezionata = static_cast<int>(lista.voci.size());
            // The code must stay in front: esciDataFinale takes the depot from the first three
            // characters of the entry it receives.
            lista.voci << codice + QStringLiteral(" - ") + Db::testo(q.value(1));
            return true;
        });
    if (errore)
        lista.fallimenti.push_back({QStringLiteral("Leggi_Lista_MG_DEPOSITI"), errore});
    return lista;
}

EsitoUscita BancoMolitura::esciDataIniziale(QString& testo) {
    testo = riscriviData(testo);
    finestra.Data_Iniziale_Sel = annoMeseGiorno(testo);
    return {};
}

EsitoUscita BancoMolitura::esciDataFinale(QString& testo, const QString& voceDeposito) {
    testo = riscriviData(testo);
    finestra.Data_Finale_Sel = annoMeseGiorno(testo);
    // Without a start date the comparison is skipped. With one, an empty end date is refused as
    // well, since "" sorts first; equal dates pass. Start 20240301 with end 20240228 is refused.
    if (finestra.Data_Iniziale_Sel > QStringLiteral("00000000") &&
        finestra.Data_Finale_Sel < finestra.Data_Iniziale_Sel) {
        EsitoUscita esito;
        esito.fuoco = QStringLiteral("TDataF");
        esito.messaggio = kDataFinalePrecedente;
        return esito;
    }
    // An emptied end date leaves the working year and the depot as they were.
    if (!finestra.Data_Finale_Sel.isEmpty()) {
        finestra.Anno_Lavoro = static_cast<qint16>(finestra.Data_Finale_Sel.left(4).toInt());
        finestra.deposito = voceDeposito.left(3);
    }
    return {};
}

EsitoUscita BancoMolitura::esciDataMolitura(const ContestoHost& host) {
    EsitoUscita esito;
    QString& dt5 = pannello.DT[5].testo;
    dt5 = riscriviData(dt5);
    // An empty milling date is refused when there is a load date, while a load date that cannot be
    // read lets any milling date pass.
    if (annoMeseGiorno(dt5) < annoMeseGiorno(pannello.Data_Documento.trimmed())) {
        host.dialoghi.informazione(kDataMolituraPrecedente, finestra.titolo);
        esito.fuoco = QStringLiteral("DT_5");
        return esito;
    }
    // This copy comes before the numbering below, because Prepara_Num_Doc takes the document date
    // from DT[4].
    for (size_t k = 0; k < 5; ++k)
        if (pannello.Genera_Mov[k].spuntata)
            pannello.DT[k].testo = dt5;
    if (finestra.variante == 0) {
        esito.fuoco = QStringLiteral("Molitura_39");
        return esito;
    }
    // The year must be set before the number is requested, since the request carries it as the
    // year of the series.
    finestra.Anno_Lavoro = static_cast<qint16>(dt5.right(4).toInt());
    const Lettura<QString> numero =
        Molitura::Prepara_Num_Doc(host, pannello, finestra, pannello.Molitura[33].testo.trimmed());
    if (numero.errore())
        riporta(host, numero.fallimento);
    pannello.Molitura[32].testo = numero.valore.trimmed();
    return esito;
}

void BancoMolitura::cliccaGenera(const ContestoHost& host, int k) {
    auto& g = pannello.Genera_Mov;
    // Unticking 4 both unticks and closes 5. Ticking it opens 5 only if 2 is open, and leaves its
    // tick alone.
    if (k == 4) {
        if (!g[4].spuntata)
            g[5] = {false, false};
        else if (g[2].aperta)
            g[5].aperta = true;
        return;
    }
    if (k != PannelloMolitura::kAddebitoMolitura)
        return;
    // The list is cut in slots of five characters, so position 15 starts the fourth. That type is
    // used when the charge is unticked and the slot is filled, with the totals set to zero;
    // otherwise the first type applies and the total is computed again.
    const QString quarto = stato.Tipi_Doc_Addebito.mid(15, 5).trimmed();
    if (g[6].spuntata || quarto.isEmpty()) {
        pannello.Molitura[31].testo = stato.Tipi_Doc_Addebito.left(5).trimmed();
        Molitura::Calcola_Totale_Documento(host, stato, pannello);
    } else {
        pannello.Molitura[31].testo = quarto;
        pannello.Tot_Spesa = QStringLiteral("0");
        stato.Imponibile_Molitura = QStringLiteral("0");
    }
}
