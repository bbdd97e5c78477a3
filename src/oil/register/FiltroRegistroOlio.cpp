/*
 * Decides row by row what a scan of the movements may hand on. Filtra_Movimenti applies the
 * selections, settles document type, oil operation and origin, and leaves its findings in
 * inCorso_; Prosegui_Filtro must then run on the same row, because it reads them from there.
 * Results travel in three ways: valori carries the row's classification and the one pending
 * unload, stato carries run-wide marks such as Ind_Cat, Prg_Mov_Scartato and Ok_Errori, and the
 * returned outcome carries failures and warnings. A failed lookup is recorded and the empty value
 * is then judged by the ordinary rules.
 */
#include "oil/register/FiltroRegistroOlio.h"

#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "oil/SelettoriLettureOlio.h"
#include "oil/register/AbbinamentoScarichiOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/ClassificazioneOlio.h"
#include "oil/register/RegistrazioniOlio.h"
#include "oil/register/RigaPannelloOlio.h"
#include "oil/register/TotaliAnnoOlio.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"
#include "registers/MarcheStampate.h"
#include "suitedb/TestiSuite.h"

#include <algorithm>

namespace Olio {

namespace {

constexpr qint16 kSalta = 1;
constexpr qint16 kAccetta = 0;
// These numbers choose which field a cached reader returns: two for the movement cause, one for
// the document type, one for the article. kTipoDocumento and kRiferimentoDocumento do the same for
// valoreTestata.
constexpr qint16 kFunzioneCausale = 4;
constexpr qint16 kTipoCausale = 5;
constexpr qint16 kOperazioneOlio = 3;
constexpr qint16 kFormatoArticolo = 2;
constexpr qint16 kTipoDocumento = 6;
constexpr qint16 kRiferimentoDocumento = 9;
constexpr int kOrigineDopIgp = 12;
constexpr int kCategoriaSemi = 10;
// Counted from 1, whereas QString::mid counts from 0; hence the subtraction of 1 where it is used.
constexpr int kPosizioneTipoCollegato = 67;

const QString kFunzioneEsclusa = QStringLiteral("3");
const QString kNonLavoratoA = QStringLiteral("T0A");
const QString kNonLavoratoB = QStringLiteral("T0B");

// One '0' for each stored mark. It is put on the row in memory after the database row has been
// zeroed, so its length has to follow kLunghezza.
const QString kFlagsAzzerati = QString(StatoStampatoRegistri::kLunghezza, u'0');

int interoIniziale(const QString& testo) {
    return static_cast<int>(ValoriHost::numeroIniziale(testo));
}

// Compares whole entries of the list closed by '|', so a reported article "AB12" does not silence
// the notice for "AB1".
bool segnalato(const QString& segnalati, const QString& articolo) {
    return segnalati.split(u'|', Qt::SkipEmptyParts).contains(articolo);
}

// Exact comparison, with no trimming and no change of case. An empty list contains nothing, so the
// rules tied to it are then off.
bool unoDellElenco(const auto& elenco, const QString& codice) {
    return std::find(elenco.begin(), elenco.end(), codice) != elenco.end();
}

QString riferimentoDocumento(const MovimentoOlio& riga) {
    return riga.valoreTestata(kRiferimentoDocumento).valore;
}

} // namespace

// The qualified name reaches the free function of the namespace; unqualified, the call would find
// this member and recurse without end.
void FiltroRegistroOlio::Aggiorna_Num_Operazione(StatoRegistroOlio& stato,
                                                 const MovimentoOlio& riga) {
    Olio::Aggiorna_Num_Operazione(stato, riga);
}

// Does nothing without a pending unload. Otherwise the row is handed over before it is reset, and
// its note goes with it, so that the next load cannot inherit the text of an unload it does not
// carry.
void FiltroRegistroOlio::scarta(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                ValoriScansioneOlio& valori) {
    if (!valori.Riga_Scar)
        return;
    Scarta_Riga_di_Scarico(stato, servizi, *valori.Riga_Scar);
    valori.Riga_Scar.reset();
    valori.Nota_su_scarico.clear();
}

// The year-totals row of the origin and depot, added when missing; the failure of its read or
// of its write, the second step's first.
std::optional<Fallimento> FiltroRegistroOlio::rigaTotaliAnno(ServiziRegistroOlio& servizi,
                                                             const QString& origine,
                                                             const QString& deposito,
                                                             qint16 esercizio) {
    // The unit separator keeps the parts apart: origin "1" with depot "23" and origin "12" with
    // depot "3" give different keys.
    const QString chiave = origine + u'\x1f' + deposito + u'\x1f' + QString::number(esercizio);
    if (righeTotaliAnno_.contains(chiave))
        return std::nullopt;
    ContestoSuite suite = contestoSuite(servizi.host);
    const auto letto = Leggi_XX_PRO_CATOLIO(suite, origine, deposito, esercizio, 1);
    if (letto.fallimento)
        return letto.fallimento;
    // Salta 1 from the reader leads to the insert with an empty set of totals; any other answer
    // without a failure counts as a row already there.
    if (letto.Salta == 1) {
        if (const DbError errore = Scrive_su_XX_PRO_CATOLIO(suite.azienda, kInserisciTotali,
                                                            origine, deposito, esercizio, {}))
            return Fallimento{kRoutineScriveCatOlio, errore};
    }
    // Reached only when the row was found or written. After a failure the key stays out, so the
    // next row with the same origin, depot and year tries again.
    righeTotaliAnno_.insert(chiave);
    return std::nullopt;
}

// First step. Each rule that fails leaves through salta(), which still carries the failures met so
// far; passing them all sets prosegue, and Salta at 0 is then not yet an acceptance.
EsitoFiltroOlio FiltroRegistroOlio::Filtra_Movimenti(StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi,
                                                     MovimentoOlio& riga,
                                                     ValoriScansioneOlio& valori) {
    CacheLetture& cache = servizi.cache;
    valori.St = 0;
    EsitoFiltroOlio esito;
    // Moves the outcome out, so it must be followed by an immediate return: esito has no
    // dependable content afterwards.
    const auto salta = [&esito] {
        esito.Salta = kSalta;
        return std::move(esito);
    };
    // Records a failed read without stopping. The caller goes on with the value it got and decides
    // with trovato() or the value itself.
    const auto fallita = [&esito](const auto& lettura) {
        if (lettura.errore())
            esito.fallimenti.push_back(lettura.fallimento);
    };

    // Selection.
    if (!stato.TuttiIDepositi && riga.codDepMov() != stato.CodDepSel)
        return salta();
    const QString causale = riga.testoRiga(QStringLiteral("Cod_Caumag"));
    const auto funzione = cache.Leggi_CA_CAUMAG(causale, kFunzioneCausale);
    fallita(funzione);
    if (funzione.valore.toString() == kFunzioneEsclusa)
        return salta();
    // Rows without an article go on only for the register: they still pass through the marks, the
    // printed state and the document type checks, and are skipped just before the article's master
    // data.
    const bool articolo = riga.rigaArticolo();
    if (!stato.registro() && !articolo)
        return salta();
    QString segno;
    QString lettera;
    if (articolo) {
        const auto classe =
            Controlla_Appartenenza_Gruppo_Olio(cache, stato.Gruppi_Olio, riga.codArt());
        if (classe.fallimento)
            esito.fallimenti.push_back(*classe.fallimento);
        if (classe.No == 1)
            return salta();
        valori.St = static_cast<qint16>(classe.St_Olio);
        lettera = classe.Tipo_Su_L;
        const auto letto = cache.Leggi_CA_CAUMAG(causale, kSegnoCausale);
        fallita(letto);
        // Without the cause's sign the row could be neither loaded nor unloaded, so it is left out
        // here, before anything is written for it.
        if (!letto.trovato())
            return salta();
        segno = letto.valore.toString();
    }
    // Null marks are set to zeros in the database first and on riga only if that write succeeded,
    // so the row in memory never claims marks that were not stored. This comes before the printed
    // state is taken from riga. A failed write is reported and the row goes on.
    if (ValoriHost::nullo(riga.valoreRiga(QStringLiteral("des_campo_libero6")))) {
        MarcheStampate azzerata;
        azzerata.azzera(riga.prgMovimento(), riga.prgRiga());
        if (const DbError errore = azzerata.scrivi(servizi.host.azienda))
            esito.fallimenti.push_back({QStringLiteral("Filtra_Movimenti"), errore});
        else
            riga.impostaRiga(QStringLiteral("des_campo_libero6"), kFlagsAzzerati);
    }

    // Printed state.
    const int stampato = statoStampatoOlio(stato, riga);
    if (stato.registro()) {
        // Prg_Mov_Scartato is set when a row is kept out of the telematic files. In a trial run
        // with files, the later rows of that movement are dropped here, so the same document is
        // not warned about row by row.
        if (stato.Tstampa == kElaborazioneProva && stato.Genera_File_UpLoad &&
            riga.prgMovimento() == stato.Prg_Mov_Scartato)
            return salta();
        // During a verification an unprinted article row is only logged and flagged through
        // Ok_Errori; it stays in the scan.
        if (stampato == 0 && stato.verifica() && articolo) {
            servizi.log.scrivi(
                QStringLiteral("Attenzione!!,l'") + Prepara_Riga_Pannello(riga) +
                QStringLiteral(" risulta non stampato in definitiva sul registro.Controllare."));
            stato.Ok_Errori = 1;
        } else if (stampato == 1) {
            // Rows already printed pass only in a verification, a reprint or a summary-only run.
            // Prosegui_Filtro relies on this when it numbers operations.
            if (!stato.verifica() && stato.RiStampa == 0 && !stato.Solo_Riepilogo)
                return salta();
            if (stato.verifica() && stato.Ok_Verifica_Sian == 1) {
                const QString parte = riga.testoTestata(QStringLiteral("cod_clifor_c")).trimmed();
                // A movement without a party is treated as not found, which avoids a lookup with
                // an empty code. Only the states 0 and 1 are forced to exported; any other value
                // is left alone.
                const Lettura<qint16> inviato = parte.isEmpty()
                                                    ? Lettura<qint16>{Esito::kNonTrovato}
                                                    : statoInviatoParte(stato, servizi, parte);
                fallita(inviato);
                if (inviato.trovato() && (inviato.valore == 0 || inviato.valore == 1)) {
                    Aggiorna_Stato_Esportato(stato, parte, inviato.valore);
                    servizi.log.scrivi(QStringLiteral("Attenzione!!,l'Anagrafica con codice <") +
                                       parte + QStringLiteral(">, collegata all'") +
                                       Prepara_Riga_Pannello(riga) +
                                       QStringLiteral(" è stata forzata nello stato <già "
                                                      "trasmessa al SIAN>."));
                    stato.Ok_Errori = 1;
                }
            }
        }
    }

    // Document type and oil operation.
    if (stato.Tipo_Ordinamento == 1) {
        // With Tipo_Ordinamento 1 the type comes ready from the header. Otherwise a header cause
        // whose type starts with 2 turns an article row into "C5", and all other rows keep their
        // own cod_tipodoc. Rows without an article have an empty segno and so never become "C5".
        valori.Tp_Doc = riga.valoreTestata(kTipoDocumento).valore;
    } else {
        const QString causaleTestata = riga.testoTestata(QStringLiteral("Cod_Caumag"));
        const auto tipo = cache.Leggi_CA_CAUMAG(causaleTestata, kTipoCausale);
        fallita(tipo);
        const QString tipoCausale = tipo.valore.toString();
        valori.Tp_Doc = interoIniziale(tipoCausale) == 2 && !segno.isEmpty()
                            ? QStringLiteral("C5")
                            : riga.testoTestata(QStringLiteral("cod_tipodoc")).trimmed();
    }
    // These two types need a link in des_campo_libero1. A null field or a leading number of 0 gets
    // the row logged and skipped, while a field starting with "0000012" reads as 12 and passes.
    if (valori.Tp_Doc == kNonLavoratoA || valori.Tp_Doc == kNonLavoratoB) {
        const QVariant collegati = riga.valoreTestata(QStringLiteral("des_campo_libero1"));
        const QString avviso =
            ValoriHost::nullo(collegati)
                ? QStringLiteral("Attenzione!!,l'")
                : (interoIniziale(ValoriHost::parte(Db::testo(collegati), 1, 7).trimmed()) == 0
                       ? QStringLiteral("Attenziote!!,l'")
                       : QString());
        if (!avviso.isEmpty()) {
            const QString lavorato = ValoriHost::nullo(collegati) ? QStringLiteral("lavorato")
                                                                  : QStringLiteral("lavoratO");
            servizi.log.scrivi(avviso + Prepara_Riga_Pannello(riga) +
                               QStringLiteral(" con Tipo documento <") + valori.Tp_Doc +
                               QStringLiteral("> risulta non ") + lavorato +
                               QStringLiteral(" e pertanto verrà scartato. Controllare."));
            stato.Ok_Errori = 1;
            return salta();
        }
    }
    const auto tipoDoc = cache.Leggi_MG_TIPODOC(kOperazioneOlio, valori.Tp_Doc);
    fallita(tipoDoc);
    // Lib_Doc is read by position further on: characters 1 to 3 the operation, 4 the expected
    // sign, 6 the article type, and from 67 the linked document type.
    valori.Lib_Doc = tipoDoc.valore;
    if (!articolo)
        return salta();

    // Master data of the article.
    const QString codArt = riga.codArt().trimmed();
    // Logs an article once per list in stato.Art_Segnalati, however many of its movements are
    // skipped. The trimmed code is both searched and stored, so padding does not cause a second
    // notice.
    const auto segnala = [&](const QString& origineOFormato) {
        if (segnalato(stato.Art_Segnalati, codArt))
            return;
        servizi.log.scrivi(QStringLiteral("Attenzione!!,l'articolo <") + riga.codArt() +
                           QStringLiteral("> non ha ") + origineOFormato +
                           QStringLiteral(" o il formato. I movimenti ad esso associato non sono "
                                          "stati trattati."));
        stato.Art_Segnalati += codArt + u'|';
    };
    const auto origine = cache.Leggi_MG_ArtBase(riga.codArt(), kOrigineArticolo);
    fallita(origine);
    if (!origine.trovato()) {
        segnala(QStringLiteral("L'Origine"));
        return salta();
    }
    const QString codOrigine = origine.valore.toString();
    // Ind_Cat is the category index that the totals use later for this row; 0 means the origin is
    // not among those of the register, and the row is skipped without a notice.
    stato.Ind_Cat = Cerca_Origine(stato, codOrigine);
    const OrigineRegistro* datiOrigine = stato.origine(codOrigine);
    if (stato.Ind_Cat == 0 || datiOrigine == nullptr)
        return salta();
    const int tpOri = interoIniziale(datiOrigine->Tp_Ori);
    // A chosen origin must match exactly. With 0, "Tutte", everything passes except type 12, which
    // needs Stampa_Dop_Igt; choosing 12 itself takes those rows whatever that option says.
    if (stato.Origine_Sel != 0 ? tpOri != stato.Origine_Sel
                               : tpOri == kOrigineDopIgp && !stato.Stampa_Dop_Igt)
        return salta();
    const int exOri = interoIniziale(datiOrigine->Ex_Ori);
    // Same pattern for the category: "Tutte" leaves out category 10, which appears only when it is
    // chosen expressly.
    if (stato.Categ_Sel != 0 ? exOri != stato.Categ_Sel : exOri == kCategoriaSemi)
        return salta();
    // Fl_Bio holds a single value, 1 for this option and 2 for the next, so the two selections
    // exclude each other.
    if (stato.Solo_Bio && interoIniziale(datiOrigine->Fl_Bio) != 1)
        return salta();
    if (stato.Solo_Conv && interoIniziale(datiOrigine->Fl_Bio) != 2)
        return salta();
    const auto formato = cache.Leggi_MG_ArtBase(riga.codArt(), kFormatoArticolo);
    fallita(formato);
    if (!formato.trovato()) {
        segnala(QStringLiteral("l'origine"));
        return salta();
    }
    // Overwritten by the next row that gets this far, so the second step has to follow before
    // another row is filtered.
    inCorso_ = {stampato, segno, lettera, codOrigine};
    esito.prosegue = true;
    return esito;
}

// Second step. It starts from "skipped" and turns to accepted only at the very end, so each early
// return drops the row while keeping its failures and warnings.
EsitoFiltroOlio FiltroRegistroOlio::Prosegui_Filtro(StatoRegistroOlio& stato,
                                                    ServiziRegistroOlio& servizi,
                                                    MovimentoOlio& riga,
                                                    ValoriScansioneOlio& valori) {
    EsitoFiltroOlio esito;
    esito.Salta = kSalta;
    // A failure here is reported but does not drop the row.
    if (auto fallimento = rigaTotaliAnno(
            servizi, inCorso_.origine, riga.codDepMov(),
            static_cast<qint16>(riga.valoreRiga(QStringLiteral("num_esercizio")).toInt())))
        esito.fallimenti.push_back(std::move(*fallimento));
    const QString testoRiga = Prepara_Riga_Pannello(riga);

    if (stato.registro() && passiRegistro(stato, servizi, riga, valori, testoRiga, esito))
        return esito;

    // Closing.
    const QString data = DateInCifre::aaaammgg(riga.datMovimento());
    // The date is text in year, month, day order, so comparing strings compares dates: "20240131"
    // comes before "20240201".
    if (stato.registro() && data > stato.UltimaData)
        stato.UltimaData = data;
    // The chosen entry begins with its number: an entry starting with "2" keeps the rows whose St
    // is 2.
    if (stato.Sc_St == kStampaRiepiloghiCliFor && valori.St != interoIniziale(stato.Tp_Sel.left(1)))
        return esito;
    stato.pannello = testoRiga;
    // Only rows already printed are numbered here, which after the first step means a verification
    // or a reprint. It happens after all the checks, so a skipped row uses up no number.
    if (stato.registro() && inCorso_.stampato == 1 && !stato.Solo_Riepilogo)
        Aggiorna_Num_Operazione(stato, riga);
    esito.Salta = kAccetta;
    return esito;
}

// The order matters: totals of printed rows, then unloads to hold back, then the unload that goes
// with a load, and last the checks for the files. True ends the row for the register as well, not
// just for the files.
bool FiltroRegistroOlio::passiRegistro(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                       MovimentoOlio& riga, ValoriScansioneOlio& valori,
                                       const QString& testoRiga, EsitoFiltroOlio& esito) {
    const int statoStampato = inCorso_.stampato;
    const QString& segno = inCorso_.segno;
    const QString& letteraTipo = inCorso_.lettera;
    QStringList& avvisi = esito.avvisi;
    // Read only where a quantity is needed. A failed read is recorded and its value is still
    // returned, so callers go on with it.
    const auto quantita = [&] {
        const Lettura<double> q = riga.quantita(servizi.cache, valori.St, stato.Densita_Olio);
        if (q.errore())
            esito.fallimenti.push_back(q.fallimento);
        return q.valore;
    };
    const QString& tpDoc = valori.Tp_Doc;
    const QString& libDoc = valori.Lib_Doc;

    // Rows already printed, in a summary-only run: the "t" totals, sign reversed.
    if (stato.Solo_Riepilogo && statoStampato == 1) {
        // A printed load of 50 enters as -50 and a printed unload of 50 as +50; a row with any
        // other sign, or with quantity 0, adds nothing.
        stato.Ind_Dep = Cerca_Deposito(stato, riga.codDepMov());
        if (segno == u"+" || segno == u"-") {
            const double q = quantita();
            if (q != 0)
                Accumula_Totali_Categoria(stato, QStringLiteral("t"), valori.St, stato.Ind_Dep,
                                          stato.Ind_Cat, segno == u"+" ? -q : q, tpDoc);
        }
    }

    // Milling unload: kept for the load that follows.
    if (!stato.Tp_Doc_Scarico.isEmpty() && tpDoc == stato.Tp_Doc_Scarico) {
        const double q = quantita();
        stato.Ult_Doc = riga.prgMovimento();
        // Only one unload can be pending, so an earlier one that no load has taken is dropped
        // first. The note is set after this call because scarta clears it; the new row is saved
        // last, or scarta would drop it.
        scarta(stato, servizi, valori);
        if (!valori.Nota_su_Testata.isEmpty())
            valori.Nota_su_scarico = valori.Nota_su_Testata;
        valori.Riga_Scar =
            Salva_Riga_di_Scarico(stato, servizi, riga, tpDoc, valori.St, q, esito.fallimenti);
        return true;
    }
    // Bill-of-materials unloads are not handed on by themselves: the load before them looks them
    // up and carries their bulk row.
    if (unoDellElenco(stato.Tp_Doc_Diba, tpDoc))
        return true;

    // Packaging load: the bulk row of the bill-of-materials unload that follows it.
    bool scaricoDiQuestaRiga = false;
    const QString tipoCollegato = libDoc.mid(kPosizioneTipoCollegato - 1);
    if (!tipoCollegato.isEmpty() && unoDellElenco(stato.Tp_Doc_Diba, tipoCollegato)) {
        // The unload is expected under the very next movement number: a load numbered 120 looks
        // for 121. A failed read gives only the failure, while a good read without an unload gives
        // the warning; in both cases the load goes on without it.
        const auto successivo = scarichiDistinta_.scarico(stato, servizi, riga.prgMovimento() + 1);
        if (successivo.fallimento)
            esito.fallimenti.push_back(*successivo.fallimento);
        if (successivo.ok && successivo.scarico == nullptr) {
            avvisi.append(testoRiga + kACapo +
                          QStringLiteral("Attenzione !!!.L'articolo in esame non ha la  "
                                         "scrittura di Scarico dello Sfuso sequenziale al "
                                         "Carico.") +
                          kACapo +
                          QStringLiteral("Si consiglia di individuare le due operazioni "
                                         "coinvolte, rimuoverle e ripetere l'operazione di "
                                         "carico/scarico nella stessa data."));
        } else if (successivo.ok) {
            const auto& scarico = *successivo.scarico;
            auto sfuso =
                Esamina_MG_MOVMAGR_X_Scarico_Sfuso(stato, servizi, scarico.righe, scarico.tipo);
            for (Fallimento& fallimento : sfuso.fallimenti)
                esito.fallimenti.push_back(std::move(fallimento));
            if (sfuso.Salta == 1 || !sfuso.riga) {
                avvisi.append(testoRiga + kACapo +
                              QStringLiteral("Attenzione !!!.L'articolo in esame non ha "
                                             "<l'articolo dello Sfuso> all'interno del Tipo "
                                             "documento <") +
                              scarico.tipo + QStringLiteral("> collegato. Controllare."));
            } else {
                // The bulk row takes the single pending place, so whatever was waiting is dropped
                // first. The flag records that the pending unload belongs to this load, which
                // matters if the load is then kept out of the files.
                scarta(stato, servizi, valori);
                valori.Riga_Scar = std::move(sfuso.riga);
                scaricoDiQuestaRiga = true;
            }
        }
    }
    if (!stato.Genera_File_UpLoad)
        return false;

    // Telematic files: the operation and its note.
    const auto scartaDaiFile = [&] {
        stato.Prg_Mov_Scartato = riga.prgMovimento();
        if (scaricoDiQuestaRiga)
            scarta(stato, servizi, valori);
        return true;
    };
    // A type without an operation is always kept out; types listed in Tp_Doc_No_UpLoad are
    // expected to have none and leave without a warning.
    if (libDoc.trimmed().isEmpty()) {
        if (!unoDellElenco(stato.Tp_Doc_No_UpLoad, tpDoc))
            avvisi.append(QStringLiteral("IL Tipo Documento <") + tpDoc +
                          QStringLiteral("> indicato sul doc.n.") + riferimentoDocumento(riga) +
                          QStringLiteral(" non ha associato il <codice operazione> per la "
                                         "generazione del file Upload. Il documento verrà "
                                         "scartato."));
        return scartaDaiFile();
    }
    const QString operazione = libDoc.left(3);
    // For the listed operations one note is enough, from the header, the pending unload or the
    // window. With a note the row is accepted at once, so the sign and type checks below do not
    // apply to it.
    if (stato.Cod_Op_Lista.contains(operazione)) {
        const QString note = valori.Nota_su_Testata + valori.Nota_su_scarico + stato.Nota;
        if (!note.isEmpty())
            return false;
        avvisi.append(QStringLiteral("Il doc.n.") + riferimentoDocumento(riga) +
                      QStringLiteral(" non ha la Annotazione <obbligatoria> per la generazione "
                                     "del file Upload e pertanto verrà scartato."));
        return scartaDaiFile();
    }
    // A different sign only warns and the row is kept. The return also skips the type check, so a
    // row gives one of these two warnings at most.
    if (libDoc.mid(3, 1) != segno) {
        avvisi.append(testoRiga + kACapo +
                      QStringLiteral("Attenzione !!!.Il segno di movimentazione(") + segno +
                      QStringLiteral(") dell'art.<") + riga.codArt() +
                      QStringLiteral("> sul doc. in esame è diverso dal segno previsto sul "
                                     "Codice Operazione (") +
                      libDoc.left(4) + QStringLiteral("). Controllare."));
        return false;
    }
    const QString tipoOperazione = libDoc.mid(5, 1);
    // An expected "E" accepts each article letter except "O", and "O" too when the operation is
    // "001". Any other expected letter must equal the article's: "O" against "O" passes, "O"
    // against "E" warns.
    const bool incongruente = tipoOperazione == u"E" ? letteraTipo == u"O" && operazione != u"001"
                                                     : tipoOperazione != letteraTipo;
    if (incongruente)
        avvisi.append(testoRiga + kACapo +
                      QStringLiteral("Attenzione !!!.Il tipo Operazione in esame <") + operazione +
                      QStringLiteral("> per l'art.<") + riga.codArt() +
                      QStringLiteral("> è incongruente con il tipo di articolo. Controllare."));
    return false;
}

} // namespace Olio
