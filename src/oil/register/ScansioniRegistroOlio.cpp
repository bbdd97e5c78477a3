/*
 * Runs three scans over one join of movement heads and rows, each in its own order. The two date
 * scans share a routine that prepares the heading, resets the state and sends each row through the
 * filter to a consumer chosen by the state's mode. The party scan gathers rows by party and prints
 * a summary when the party changes and at the end. In the date scans an unload held in valori
 * waits for a later row to carry it, or is discarded. A failed scan query ends the scan and is
 * returned, while failed lookups are reported and the scan goes on.
 */
#include "oil/register/ScansioniRegistroOlio.h"

#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "oil/register/AbbinamentoScarichiOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/ProcedureUploadOlio.h"
#include "oil/register/RigaPannelloOlio.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QSqlQuery>

#include <vector>

namespace Olio {
namespace {

enum class Ordine { Data, DataOra, Parte };

QString istruzione(Ordine ordine) {
    QString sql = QStringLiteral("SELECT ") + selezioneMovimentoOlio() +
                  QStringLiteral(" FROM MG_MOVMAGT T "
                                 "JOIN MG_MOVMAGR R ON R.prg_movimento = T.prg_movimento "
                                 "WHERE T.dat_movimento >= ? AND T.dat_movimento < ? ORDER BY ");
    switch (ordine) {
    case Ordine::Data:
        sql += QStringLiteral("T.dat_movimento, T.prg_movimento");
        break;
    case Ordine::DataOra:
        sql += QStringLiteral("T.dat_movimento, T.ora_movimento, T.prg_movimento");
        break;
    case Ordine::Parte:
        sql += QStringLiteral("T.cod_clifor_c, T.dat_movimento, T.prg_movimento");
        break;
    }
    // Each order ends with the head's key and then the row's, so the rows of a head stay together.
    // The divider shares a head's values between neighbouring rows, and the scans repeat their
    // head checks when the key changes; both depend on this.
    return sql + QStringLiteral(", R.num_riga, R.prg_movimento_riga");
}

Parametri periodo(const StatoRegistroOlio& stato) {
    // The end is the day after the period's last day, to match the strict "<" in the statement.
    return {stato.inizioPeriodo(), stato.finePeriodoEsclusa()};
}

// A cause's function (ind_funz_caumag) "3": movements the register never takes. Not excluded
// when the cause could not be read (with the failure).
Lettura<bool> causaleEsclusa(ServiziRegistroOlio& servizi, const QString& causale) {
    const auto funzione = servizi.cache.Leggi_CA_CAUMAG(causale, 4);
    const bool esclusa = Db::testo(funzione.valore).trimmed() == u'3';
    if (funzione.errore())
        return funzione.fallitaCome<bool>(esclusa);
    return {Esito::kTrovato, esclusa};
}

void scartaInSospeso(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                     ValoriScansioneOlio& valori) {
    if (valori.Riga_Scar)
        Scarta_Riga_di_Scarico(stato, servizi, *valori.Riga_Scar);
    // Both are cleared so that the next row does not take them as its own.
    valori.Riga_Scar.reset();
    valori.Nota_su_scarico.clear();
}

bool codiceInLista(const StatoRegistroOlio& stato, const QString& codice) {
    // This is a plain substring search, so an empty code counts as listed.
    return stato.Cod_Op_Lista.contains(codice);
}

// Row handling of the two date scans; false when the scan is to end (export cancelled).
bool trattaRiga(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, FiltroRigheOlio& filtro,
                ConsumatoreRigheOlio& consumatore, MovimentoOlio& riga, ValoriScansioneOlio& valori,
                EsitoScansioneOlio& esito) {
    esito.Salta = Filtra_Riga(filtro, stato, servizi, riga, valori);
    // A skipped row returns with valori as the filter left it, so an unload held there is still
    // waiting for the next accepted row.
    if (esito.Salta == 1)
        return true;
    if (stato.Tipo_Intest == 2) {
        consumatore.Elabora_X_Riep_Periodico_Mov(stato, servizi, riga, valori);
        return true;
    }
    if (stato.verifica()) {
        // The control totals take a paired unload once, with the row that carries it.
        consumatore.Elabora_X_Stampa_Controllo(stato, servizi, riga, valori);
        valori.Riga_Scar.reset();
        valori.Nota_su_scarico.clear();
        return true;
    }

    if (valori.St == 3 || valori.St == 4)
        stato.Ok_Olive = 1;
    int escluso = 0;
    // This starts from the run's value because the check only raises it; starting from 0 would
    // forget the documents excluded earlier. escluso is set anew for the row.
    int qualcunoEscluso = stato.Ok_Mov_No_UpLoad;
    Controlla_Tipo_Doc_No_UpLoad(valori.Tp_Doc, stato.Tp_Doc_No_UpLoad, escluso, qualcunoEscluso);
    stato.Ok_UpLoad = static_cast<qint16>(escluso);
    stato.Ok_Mov_No_UpLoad = static_cast<qint16>(qualcunoEscluso);
    const bool giaStampata = stato.stampataInDefinitiva(riga);
    // A held unload meets one of three cases. If the row's code is listed, it stays for the
    // consumer and no total is touched here. If not, and the two characters after the code are not
    // "+-", it is discarded before printing. With "+-" its quantity is taken off the totals,
    // unless the row was already printed in final and the run is not a summary only. For Lib_Doc
    // "C12+-" the code is "C12" and the sign pair "+-".
    if (valori.Riga_Scar && !codiceInLista(stato, valori.Lib_Doc.left(3))) {
        if (valori.Lib_Doc.mid(3, 2) != QStringLiteral("+-")) {
            scartaInSospeso(stato, servizi, valori);
        } else if (stato.Solo_Riepilogo || !giaStampata) {
            const RigaDiScarico& scarico = *valori.Riga_Scar;
            // The held unload has no depot field, so its quantity goes to the depot of the row
            // that carries it.
            stato.Ind_Dep = Cerca_Deposito(stato, riga.codDepMov());
            Accumula_Totali_Categoria(stato, QStringLiteral("-"), scarico.tipo, stato.Ind_Dep,
                                      scarico.indCat, scarico.quantita, valori.Tp_Doc);
        }
    }
    // The number must be set before the row is printed. Rows already printed in final, and runs
    // that only summarise, leave it as it is.
    if (!giaStampata && !stato.Solo_Riepilogo)
        filtro.Aggiorna_Num_Operazione(stato, riga);
    consumatore.Stampa_Riga_Registro(stato, servizi, riga, valori);

    if (stato.Genera_File_UpLoad && riga.rigaArticolo() && stato.Ok_UpLoad == 0) {
        // Ult_Doc still holds the movement of the last row that reached the end of this function,
        // so this call is made on a change of movement and not for each of its rows.
        if (riga.prgMovimento() != stato.Ult_Doc)
            consumatore.Verifica_X_Caricamento_ANAGFCTO(stato, servizi, riga, valori);
        QString messaggio;
        const qint16 risposta =
            consumatore.Prepara_Riga_OPERREGI(stato, servizi, riga, valori, messaggio);
        if (risposta == kRispostaExportAnnullato) {
            // Returning false stops the reading. The held unload is not cleared on this path, and
            // scansioneData looks at annullata before it reports one as unclaimed.
            esito.annullata = true;
            return false;
        }
        if (!messaggio.isEmpty()) {
            // The reference gives the register row and then the count within the run: UltRiga 120
            // and PMovMag 5 give "125/5.". The error is logged and flagged, and the scan
            // continues.
            servizi.log.scrivi(QStringLiteral("****File <OPERREGI> Progr.Registro ") +
                               QString::number(stato.UltRiga + stato.PMovMag) + u'/' +
                               QString::number(stato.PMovMag) + u'.' + stato.pannello +
                               QStringLiteral(" Cod.Opz <") + valori.Tp_Doc + QStringLiteral(">:") +
                               messaggio);
            stato.Ok_Errori = 1;
        }
    }
    // The held unload has been dealt with by now; keeping it would offer it again to the next row.
    valori.Riga_Scar.reset();
    valori.Nota_su_scarico.clear();
    stato.Ult_Doc = riga.prgMovimento();
    return true;
}

// What the date scans share: heading, reset, the join in its order, and the end.
EsitoScansioneOlio scansioneData(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                 FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore,
                                 Ordine ordine, const QString& routine) {
    consumatore.Prepara_Intestazione(stato, servizi);
    stato.azzeraInizioScansione();
    EsitoScansioneOlio esito;
    // Declared outside the row handler because a held unload and the head's note must last from
    // one row to the next.
    ValoriScansioneOlio valori;
    DivisoreMovimentoOlio divisore;
    qint32 testataCorrente = 0;
    bool testataSaltata = false;
    const auto tratta = [&](MovimentoOlio& riga) {
        // Plain date order takes the note, trimmed, at each row and makes no head check. The other
        // order keeps the note as stored and checks the head once, when its key changes.
        if (ordine == Ordine::Data) {
            valori.Nota_su_Testata =
                riga.testoTestata(QStringLiteral("des_campo_libero1")).trimmed();
        } else if (riga.prgMovimento() != testataCorrente) {
            testataCorrente = riga.prgMovimento();
            valori.Nota_su_Testata = riga.testoTestata(QStringLiteral("des_campo_libero1"));
            // Wrapped in a lambda so that the cause is looked up only when the depot test has not
            // already excluded the head. After a failed lookup the value is false, so the head is
            // kept.
            const auto esclusa = [&] {
                const Lettura<bool> letta =
                    causaleEsclusa(servizi, riga.testoTestata(QStringLiteral("Cod_Caumag")));
                if (letta.errore())
                    riporta(servizi.host, letta.fallimento);
                return letta.valore;
            };
            testataSaltata =
                (!stato.TuttiIDepositi &&
                 riga.testoTestata(QStringLiteral("cod_dep_mov")) != stato.CodDepSel) ||
                esclusa();
        }
        // Returning true moves on to the next row; false would end the whole scan.
        if (testataSaltata)
            return true;
        return trattaRiga(stato, servizi, filtro, consumatore, riga, valori, esito);
    };
    DbError errore;
    if (!(stato.Genera_File_UpLoad && stato.A_Scelta)) {
        // One row object is enough, because each row is handled before the next one is read into
        // it.
        MovimentoOlio riga;
        errore = servizi.host.azienda.scorriQuery(istruzione(ordine), periodo(stato),
                                                  [&](const RigaCorrente& r) {
                                                      divisore.dividi(r, riga);
                                                      return tratta(riga);
                                                  });
    } else {
        // The run asks about each row of the upload file: the join is read one day at a time,
        // each day's rows whole before they are handled, so that no read stays open while the
        // user answers. The rows of a day take the room of the day before's.
        std::vector<MovimentoOlio> righe;
        // The walk over the days is given the last day itself, while each day's query again uses
        // an exclusive end: a period ending before 01/04 passes 31/03 here, and that day is read
        // from 31/03 to 01/04.
        const DbError ricerca = scorriGiorniMovimenti(
            servizi.host.azienda, stato.inizioPeriodo(), stato.finePeriodoEsclusa().addDays(-1),
            [&](const QDate& giorno) {
                size_t lette = 0;
                errore = servizi.host.azienda.scorriQuery(
                    istruzione(ordine), {giorno, giorno.addDays(1)}, [&](const RigaCorrente& r) {
                        if (lette == righe.size())
                            righe.emplace_back();
                        divisore.dividi(r, righe[lette++]);
                        return true;
                    });
                // A day whose read fails is not handled at all, not even the rows that did arrive.
                if (!errore.ok())
                    return false;
                // lette, not the size of righe, tells how many rows belong to this day: after a
                // day of 5 rows and one of 3, positions 3 and 4 still hold the earlier day's.
                for (size_t i = 0; i < lette; ++i) {
                    if (!tratta(righe[i]))
                        return false;
                }
                return true;
            });
        // The error of a day's query comes first; the walk's own error is taken only when there is
        // none.
        if (errore.ok())
            errore = ricerca;
    }
    if (!errore.ok()) {
        // This returns before the held unload is looked at, so after a broken scan none is
        // reported as unclaimed.
        esito.fallimento = Fallimento{routine, errore};
        return esito;
    }
    // An unload that no load took is reported, not lost.
    if (!esito.annullata && valori.Riga_Scar)
        scartaInSospeso(stato, servizi, valori);
    return esito;
}

// Head filter of the per-party scan: 1 skips the head. A party that could not be read is not
// skipped for it (the failure comes with the answer).
Lettura<qint16> Filtra_Testate_Documenti(const StatoRegistroOlio& stato,
                                         ServiziRegistroOlio& servizi,
                                         const MovimentoOlio& testata) {
    const QVariant parte = testata.valoreTestata(QStringLiteral("cod_clifor_c"));
    // A head with a Null party belongs to no party's summary.
    if (parte.isNull())
        return {Esito::kTrovato, 1};
    // The failure is set aside so that the depot test below still decides, and then goes back
    // together with that answer.
    std::optional<Fallimento> fallimento;
    if (testata.testoTestata(QStringLiteral("ind_clifor_c")) == u'C') {
        const auto diciva = servizi.cache.Leggi_CA_ANAGRAFICHE(parte.toString(), 6);
        if (diciva.errore())
            fallimento = diciva.fallimento;
        else if (Db::testo(diciva.valore) == u'C')
            return {Esito::kTrovato, 1};
    }
    const qint16 salta =
        !stato.TuttiIDepositi &&
                testata.testoTestata(QStringLiteral("cod_dep_mov")) != stato.CodDepSel
            ? 1
            : 0;
    if (fallimento)
        return Lettura<qint16>::fallita(*fallimento, salta);
    return {Esito::kTrovato, salta};
}

// The failures of a filter step, in their order, and then its warnings, at once: the scans
// hold no transaction.
void mostra(ServiziRegistroOlio& servizi, const EsitoFiltroOlio& esito) {
    riporta(servizi.host, esito.fallimenti);
    for (const QString& avviso : esito.avvisi)
        servizi.dialoghi().avviso(avviso);
}

} // namespace

// The filter works in steps, and prosegue asks for another one. Each step replaces esito, so its
// failures and warnings must be shown before the next step runs, and the Salta of the last step is
// the answer.
qint16 Filtra_Riga(FiltroRigheOlio& filtro, StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                   MovimentoOlio& riga, ValoriScansioneOlio& valori) {
    EsitoFiltroOlio esito = filtro.Filtra_Movimenti(stato, servizi, riga, valori);
    mostra(servizi, esito);
    while (esito.prosegue) {
        esito = filtro.Prosegui_Filtro(stato, servizi, riga, valori);
        mostra(servizi, esito);
    }
    return esito.Salta;
}

// In this order no head is dropped by depot or cause before the filter; the routine name passed on
// ends up in the failure of a broken scan.
EsitoScansioneOlio Esamina_MG_MOVMAGR(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore) {
    return scansioneData(stato, servizi, filtro, consumatore, Ordine::Data,
                         QStringLiteral("Esamina_MG_MOVMAGR"));
}

// Here whole heads are dropped by depot or cause before the filter sees their rows.
EsitoScansioneOlio Esamina_x_DATA_ORA(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore) {
    return scansioneData(stato, servizi, filtro, consumatore, Ordine::DataOra,
                         QStringLiteral("Esamina_x_DATA_ORA"));
}

EsitoScansioneOlio Esamina_MG_MOVMAGT(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore) {
    stato.Tipo_Intest = 4;
    stato.Ult_Doc = 0;
    EsitoScansioneOlio esito;
    DivisoreMovimentoOlio divisore;
    QString parteRicordata;
    QString tipoRicordato;
    qint32 testataCorrente = 0;
    bool testataSaltata = false;
    // Tells whether the current head had an accepted row. Only then is its party remembered, so a
    // party whose rows were all skipped gets no summary.
    bool testataConRighe = false;
    QString parteTestata;
    QString tipoTestata;
    const auto chiudiTestata = [&] {
        if (testataConRighe) {
            parteRicordata = parteTestata;
            tipoRicordato = tipoTestata;
        }
    };
    const DbError errore = servizi.host.azienda.scorriQuery(
        istruzione(Ordine::Parte), periodo(stato), [&](const RigaCorrente& r) {
            MovimentoOlio riga = divisore.dividi(r);
            if (riga.prgMovimento() != testataCorrente) {
                // The head being left must be closed before parteTestata and tipoTestata are
                // overwritten, or the new head's party would be remembered in its place.
                chiudiTestata();
                testataCorrente = riga.prgMovimento();
                testataConRighe = false;
                parteTestata = riga.testoTestata(QStringLiteral("cod_clifor_c"));
                tipoTestata = riga.testoTestata(QStringLiteral("ind_clifor_c"));
                // With heads of parties A, A and B, the second A changes nothing, and at B the
                // summary of A is printed and the totals are reset before the rows of B are added.
                if (!parteRicordata.isEmpty() && parteRicordata != parteTestata) {
                    consumatore.Stampa_Riepilogo_Periodico_Cli_For(stato, servizi, parteRicordata,
                                                                   tipoRicordato);
                    consumatore.Azzera_Dati_Elaborazione(stato);
                    // Without this, if the rows of B were all skipped, A would be printed again at
                    // the next party.
                    parteRicordata.clear();
                }
                const Lettura<qint16> testa = Filtra_Testate_Documenti(stato, servizi, riga);
                if (testa.errore())
                    riporta(servizi.host, testa.fallimento);
                esito.Salta = testa.valore;
                // Kept apart from esito.Salta, which the row filter below overwrites, so that the
                // head's answer holds for its remaining rows.
                testataSaltata = esito.Salta == 1;
            }
            if (testataSaltata)
                return true;
            // New for each row: this scan carries no unload or note from one row to the next.
            ValoriScansioneOlio valori;
            valori.Tp_Doc = riga.testoTestata(QStringLiteral("cod_tipodoc"));
            esito.Salta = Filtra_Riga(filtro, stato, servizi, riga, valori);
            if (esito.Salta == 1)
                return true;
            const auto origine = servizi.cache.Leggi_MG_ArtBase(riga.codArt(), 9);
            if (origine.errore())
                riporta(servizi.cache.contesto(), origine.fallimento);
            // Counted after the filter, so PMovMag numbers accepted rows only.
            ++stato.PMovMag;
            stato.pannello = Prepara_Riga_Pannello(riga);
            const OrigineRegistro* dati = stato.origine(Db::testo(origine.valore));
            // An origin that is not found, or an Ex_Ori that is not a number, puts the row under
            // category 0; the row is not dropped.
            const qint16 categoria = dati ? static_cast<qint16>(dati->Ex_Ori.toInt()) : 0;
            consumatore.Elabora_X_Riep_Periodico_Cli_For(stato, servizi, riga, categoria);
            testataConRighe = true;
            return true;
        });
    if (!errore.ok())
        esito.fallimento = Fallimento{QStringLiteral("Esamina_MOVMAGT"), errore};
    // No change of party follows the last one, so its head is closed and its summary printed here.
    // This happens after a failed scan too, with the rows handled until then.
    chiudiTestata();
    if (!parteRicordata.isEmpty())
        consumatore.Stampa_Riepilogo_Periodico_Cli_For(stato, servizi, parteRicordata,
                                                       tipoRicordato);
    return esito;
}

} // namespace Olio
