/*
 * Runs the template prints: it reads the chosen records, makes them current in the field resolver
 * one at a time, and has each merged as a document. The window's calls go through
 * eseguiDallaFinestraRun, which builds the merge context, the reads and the resolver, starts the
 * matching run and copies the changed state back. ContestoFusione is the state shared with the
 * merge; its PrRiga counts the rows and Righe_Selezionate holds those of a block document. A
 * record has to be current before Doc_No_Par_999 or Doc_Si_Par_999 is called, and is cleared
 * afterwards. The salta they set travels back as the end of the run.
 */
#include "prints/templates/engine/EsecuzioniModelli.h"

#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/engine/DocumentoModello.h"
#include "prints/templates/engine/RisolutoreCampi.h"
#include "prints/templates/engine/ScambioInput_Va.h"
#include "prints/templates/output/CopieDocumento.h"
#include "prints/templates/output/UscitaModello.h"
#include "prints/templates/readers/LettureModelli.h"
#include "prints/templates/state/InputVariabili.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <optional>

namespace StampeDocumenti {

namespace {

using ModelliDocumento::Articolo;
using ModelliDocumento::Riga;
namespace ColArticoloRun = ModelliDocumento::ColArticolo;
namespace ColRigaRun = ModelliDocumento::ColRiga;

// A failed read is reported under the name of the run it belongs to, not of the helper that did
// the reading.
const QString kRoutineArticoliRun = QStringLiteral("Esamina_MG_ARTBASE");
const QString kRoutineMovimentiRun = QStringLiteral("Esamina_MG_MOVMAGR");

// An empty mask also gives true, because the loop finds no other sign, so no mask means no
// restriction.
bool soloAsterischiRun(const QString& maschera) {
    for (const QChar ch : maschera)
        if (ch != u'*')
            return false;
    return true;
}

// Compares position by position: an asterisk accepts whatever stands there, even nothing, and
// another sign must match exactly, case included. Signs of the code beyond the length of the mask
// are not looked at, so a mask works as a prefix. "AB*D" lets "ABCD" and "ABXD77" through and
// rejects "ABC", which has no fourth sign.
bool mascheraRespingeRun(const QString& maschera, const QString& codice) {
    if (soloAsterischiRun(maschera))
        return false;
    for (qsizetype i = 0; i < maschera.size(); ++i) {
        if (maschera.at(i) == u'*')
            continue;
        // The length test has to come first, since at() must not be called past the end of the
        // code.
        if (i >= codice.size() || codice.at(i) != maschera.at(i))
            return true;
    }
    return false;
}

// A code column against a chosen code: Null fails whenever a code is chosen, "" always passes.
bool codiceRespingeRun(const QVariant& colonna, const QString& scelto) {
    // Null has to be told apart before toString(), which would turn it into the same empty text as
    // a blank column.
    if (ValoriHost::nullo(colonna))
        return !scelto.isEmpty();
    const QString valore = colonna.toString();
    return !scelto.isEmpty() && !valore.isEmpty() && valore != scelto;
}

QString testoRun(const QVariant& valore) {
    return ModelliDocumento::testoColonna(valore);
}

// Yes, No or Cancel of "Stampa a Scelta".
Dialoghi::Risposta sceltaRun(Dialoghi& dialoghi, const QString& testo) {
    return dialoghi.domandaSiNoAnnulla(testo, kTitoloStampaPilotata, Dialoghi::Icona::Nessuna);
}

// Steps 7 to 9 of the article run for the current article, with its copies and repetitions.
qint16 documentoArticoloRun(AmbienteModello& run, const QString& codice,
                            const QString& descrizione) {
    AmbienteFusione& a = run.fusione;
    qint16 salta = 0;
    // Goes round for as long as stampaCopieDocumento returns true, so one article can give several
    // documents. A salta other than 0 ends the loop before the copies are handled.
    for (;;) {
        if (run.pannello)
            run.pannello(QStringLiteral("In stampa:") + descrizione);
        // Cleared on every pass, because a dialog answered during the previous merge may have left
        // it at 1.
        a.contesto.Ripeti_Documento = 0;
        Doc_No_Par_999(a, salta, codice, descrizione);
        if (salta != 0 || !stampaCopieDocumento(a))
            return salta;
    }
}

// The articles of the selections in code order, all read before the first question or
// document; none with the failure, unreported, when the read fails.
Lettura<QList<Articolo>> articoliRun(AmbienteModello& run, const SelezioniModello& s) {
    // Only the first selection that is set, in the order Fornitore, Cat_Produz, Grado_Alcol, goes
    // into the query; Filtra_Articoli tests them all on the rows read. The two tests differ on
    // blank columns: with Fornitore and Cat_Produz both set, an article whose des_campo_libero3 is
    // "" still passes the filter, while with Cat_Produz alone the query has already dropped it.
    QString dove;
    Parametri valori;
    if (!s.Fornitore.isEmpty()) {
        dove = QStringLiteral(" WHERE cod_fornitore = ?");
        valori = {s.Fornitore};
    } else if (!s.Cat_Produz.isEmpty()) {
        dove = QStringLiteral(" WHERE des_campo_libero3 = ?");
        valori = {s.Cat_Produz};
    } else if (!s.Grado_Alcol.isEmpty()) {
        dove = QStringLiteral(" WHERE des_campo_libero6 = ?");
        valori = {s.Grado_Alcol};
    }
    // The columns are selected in the order of kNomi and value i is stored in slot i below, so the
    // names and the ColArticolo indexes must stay in step.
    const QString sql = QStringLiteral("SELECT ") +
                        ModelliDocumento::elencoColonne(ColArticoloRun::kNomi.data(),
                                                        ColArticoloRun::kNomi.size()) +
                        QStringLiteral(" FROM MG_ARTBASE") + dove +
                        QStringLiteral(" ORDER BY cod_art");
    const ContestoHost& host = run.cache.contesto();
    QList<Articolo> articoli;
    const DbError errore =
        host.azienda.scorriQuery(sql, valori, [&articoli](const RigaCorrente& q) {
            Articolo articolo;
            for (int i = 0; i < static_cast<int>(Articolo::kColonne); ++i)
                articolo.colonne[static_cast<std::size_t>(i)] = q.value(i);
            articoli.append(std::move(articolo));
            return true;
        });
    // The rows collected before a failure are given up, so a partial list does not reach the
    // caller.
    if (errore)
        return Lettura<QList<Articolo>>::fallita(kRoutineArticoliRun, errore);
    return {Esito::kTrovato, std::move(articoli)};
}

// The rows of a movement with their row kind, in row order.
struct RigaRun {
    Riga riga;
    // ind_tiporiga as text. It stays outside riga, which is the part handed to the resolver, and
    // serves codiceRigaRun.
    QString tipoRiga;
};

// None with the failure, unreported, when the read fails.
Lettura<QList<RigaRun>> righeRun(AmbienteModello& run, const QString& prgMovimento) {
    const ContestoHost& host = run.cache.contesto();
    QList<RigaRun> righe;
    const DbError errore = host.azienda.scorriQuery(
        QStringLiteral("SELECT ") +
            ModelliDocumento::elencoColonne(ColRigaRun::kNomi.data(), ColRigaRun::kNomi.size()) +
            QStringLiteral(", ind_tiporiga FROM MG_MOVMAGR WHERE prg_movimento = ? "
                           "ORDER BY prg_movimento_riga"),
        {LettureModelli::chiaveMovimentoModelli(prgMovimento)}, [&righe](const RigaCorrente& q) {
            RigaRun r;
            for (int i = 0; i < static_cast<int>(Riga::kColonne); ++i)
                r.riga.colonne[static_cast<std::size_t>(i)] = q.value(i);
            // ind_tiporiga is selected right after the kNomi columns, so its index is the column
            // count. A column added to the query before it would shift this read.
            r.tipoRiga = testoRun(q.value(static_cast<int>(Riga::kColonne)));
            righe.append(std::move(r));
            return true;
        });
    if (errore)
        return Lettura<QList<RigaRun>>::fallita(kRoutineMovimentiRun, errore);
    return {Esito::kTrovato, std::move(righe)};
}

// Just a row of kind "A" is known by its article code; for another kind the kind itself takes the
// place of the code in the texts and references.
QString codiceRigaRun(const RigaRun& r) {
    return r.tipoRiga == u"A" ? testoRun(r.riga[ColRigaRun::Cod_Art]) : r.tipoRiga;
}

// The free-variable dialog of the window.
class InputVariabiliFinestraRun final : public InputVariabili {
public:
    // Neither argument is owned, so both must outlive the object. eseguiDallaFinestraRun keeps it
    // on its stack for the length of one run.
    InputVariabiliFinestraRun(ApriFinestre& finestre, QWidget* padre)
        : finestre_(finestre), padre_(padre) {}

    // Copies the request into the dialog's own type, where the list filter becomes the prompt, and
    // hands the answer back as text, mode and do-not-ask flag. A negative mode is passed on as it
    // is, since dopoDialogoVariabile acts on it.
    RispostaVariabile chiedi(const RichiestaVariabile& r) override {
        RichiestaInput_Va richiesta;
        richiesta.Campo_Scambio = r.Campo_Scambio;
        richiesta.Lunghezza_Scambio = r.Lunghezza_Scambio;
        richiesta.prompt = r.Filtro_Lista;
        richiesta.Modo_Scambio = r.Modo_Scambio;
        richiesta.Testo_Scambio = r.Testo_Scambio;
        richiesta.Non_Richiedere_Scambio = r.Non_Richiedere_Scambio;
        richiesta.Stampa_Rtf = r.modelloRtf;
        richiesta.Valore_Scambio = r.Valore_Scambio;
        richiesta.Copie_Scambio = r.Copie_Scambio;
        const RispostaInput_Va risposta = chiediInput_Va(finestre_, richiesta, padre_);
        return {risposta.testo, static_cast<qint16>(risposta.Modo_Scambio),
                risposta.Non_Richiedere_Scambio};
    }

private:
    ApriFinestre& finestre_;
    QWidget* padre_;
};

using RunModello = EsitoEsecuzione (*)(AmbienteModello&, const SelezioniModello&);

// One run of the window: its merge context in, the run state back out.
EsitoEsecuzione eseguiDallaFinestraRun(ContestoEsecuzione& c, RunModello esecuzione) {
    StatoFrmZqQXSTDO& st = c.stato;
    SelezioniDocumenti& s = c.selezioni;
    // The run works on f, and the window's state is updated from it after the run. A field that a
    // run changes and the window must keep needs a line here and another in the copy back below.
    ContestoFusione f;
    f.Tipo_Lavoro = st.Tipo_Lavoro;
    // An empty title leaves the one a new ContestoFusione starts with; TDataF below is treated the
    // same way.
    if (!s.titolo.isEmpty())
        f.titoloFinestra = s.titolo;
    f.Path_File_Img = st.Path_File_Img;
    f.Path_File_Rtf = st.Path_File_Rtf;
    f.nomeModello = st.definizione.riga_fil.value_or(QString());
    f.Stampa_Rtf = st.Stampa_Rtf;
    f.Campo_999 = st.Campo_999;
    f.Salva_File = s.Salva_File;
    f.Input_Var_Lib = s.Input_Var_Lib;
    f.Sel_Su_Cod_Art = s.Sel_Su_Cod_Art;
    f.Collo_Ini = s.Collo_Ini;
    f.Dt_Stampa = s.Dt_Stampa;
    f.Num_Doc = s.Num_Doc;
    f.Alfa_Doc = s.Alfa_Doc;
    if (!s.TDataF.isEmpty())
        f.TDataF = s.TDataF;
    f.PrRiga = st.PrRiga;
    f.Righe_Selezionate = st.Righe_Selezionate;
    f.Righe_Pagina = st.Righe_Pagina;
    f.Numero_Righe_Pagina = st.Numero_Righe_Pagina;
    f.Collo_Alternato = st.Collo_Alternato;
    f.Num_Campo_Input = st.Num_Campo_Input;
    f.Valori_Variabili = st.Valori_Variabili;
    f.Copie_Scambio = st.Copie_Scambio;
    f.Non_Richiedere_Scambio = st.Non_Richiedere_Scambio != 0;
    f.Nome_File_Dispositivo = st.Nome_File_Dispositivo;

    // The order of these objects matters: the resolver uses the cache, the merge environment uses
    // the resolver and the dialog adapter, and run refers to them all. Each is built after what it
    // uses and destroyed before it.
    CacheLetture cache(c.host);
    ModelliDocumento::RisolutoreCampi risolutore(
        cache, st.Tipo_Lavoro,
        ModelliDocumento::ParametriMvv{st.Parametri_MVV, st.Lun_Riga1_Articolo});
    InputVariabiliFinestraRun variabili(c.finestre, c.padre);
    // The printer is handed over just when Stampa_Rtf is 0. With a null pointer
    // Tratta_Riga_Documento sends no text line to the device.
    AmbienteFusione fusione{f,
                            risolutore,
                            variabili,
                            c.suite.dialoghi,
                            c.suite.desktop,
                            f.Stampa_Rtf == 0 ? &c.suite.stampa : nullptr};
    AmbienteModello run{fusione, risolutore, cache, c.pannello};
    SelezioniModello selezioni;
    selezioni.Gruppo = s.Gruppo;
    selezioni.S_Gruppo = s.S_Gruppo;
    selezioni.Fornitore = s.Fornitore;
    selezioni.Cat_Produz = s.Cat_Produz;
    selezioni.Grado_Alcol = s.Grado_Alcol;
    selezioni.Dim_Pezzatura = s.Dim_Pezzatura;
    selezioni.Codice = s.Codice;
    selezioni.St_a_Scelta = s.St_a_Scelta;
    selezioni.prgMovimento = QString::number(st.Prg_Movimento_Doc);
    const EsitoEsecuzione esito = esecuzione(run, selezioni);
    avvisoDocumentiNonAperti(c.suite.dialoghi, f);

    // The copy back does not depend on esito, so the counters, page lines and remembered answers
    // of a stopped run are kept as well.
    st.PrRiga = f.PrRiga;
    st.Righe_Selezionate = f.Righe_Selezionate;
    st.Righe_Pagina = f.Righe_Pagina;
    // The context counts in 32 bits and the window in 16, so the count is capped: 40000 lines come
    // back as 32767, where a bare cast would wrap to -25536.
    st.Numero_Righe_Pagina = static_cast<qint16>(
        std::min<qint32>(f.Numero_Righe_Pagina, std::numeric_limits<qint16>::max()));
    st.Collo_Alternato = f.Collo_Alternato;
    st.Num_Campo_Input = static_cast<qint16>(f.Num_Campo_Input);
    st.Valori_Variabili = f.Valori_Variabili;
    st.Copie_Scambio = f.Copie_Scambio;
    st.Non_Richiedere_Scambio = f.Non_Richiedere_Scambio ? 1 : 0;
    st.Nome_File_Dispositivo = f.Nome_File_Dispositivo;
    s.Collo_Ini = f.Collo_Ini;
    s.Input_Var_Lib = f.Input_Var_Lib;
    // The article mask goes back too, because the answer to a special input can replace it with
    // "@" and a new filter in variabileLiberaFusione.
    s.Sel_Su_Cod_Art = f.Sel_Su_Cod_Art;
    return esito;
}

} // namespace

// The RunModello parameter picks the overload that takes AmbienteModello and SelezioniModello, so
// this hands on the run itself and does not call back into this function. The two functions below
// rely on the same rule.
EsitoEsecuzione Esamina_MG_ARTBASE(ContestoEsecuzione& c) {
    return eseguiDallaFinestraRun(c, &Esamina_MG_ARTBASE);
}

EsitoEsecuzione Esamina_CA_ANAGRAFICHE(ContestoEsecuzione& c) {
    return eseguiDallaFinestraRun(c, &Esamina_CA_ANAGRAFICHE);
}

EsitoEsecuzione Esamina_MG_MOVMAGR(ContestoEsecuzione& c) {
    return eseguiDallaFinestraRun(c, &Esamina_MG_MOVMAGR);
}

// Tests the mask, then the codes, then the size, and stops at the first rejection. The number
// conversion, the one step here that can raise a report, is therefore reached just by articles
// that passed the rest.
qint16 Filtra_Articoli(const Articolo& articolo, const QString& Sel_Su_Cod_Art,
                       const SelezioniModello& s, Dialoghi& dialoghi) {
    if (mascheraRespingeRun(Sel_Su_Cod_Art, articolo[ColArticoloRun::Cod_Art].toString()))
        return 1;
    // The pointers refer to fields of s and are used within this call only. A further code
    // selection takes one more pair.
    const std::pair<ColArticoloRun::Colonna, const QString*> codici[] = {
        {ColArticoloRun::cod_grumerc, &s.Gruppo},
        {ColArticoloRun::cod_sgrumerc, &s.S_Gruppo},
        {ColArticoloRun::Cod_Fornitore, &s.Fornitore},
        {ColArticoloRun::des_campo_libero3, &s.Cat_Produz},
        {ColArticoloRun::des_campo_libero6, &s.Grado_Alcol},
    };
    for (const auto& [colonna, scelto] : codici)
        if (codiceRespingeRun(articolo[colonna], *scelto))
            return 1;
    // A Null size follows the rule of the Null codes: it passes as long as no size is chosen.
    if (articolo.nullo(ColArticoloRun::des_campo_libero4))
        return s.Dim_Pezzatura.isEmpty() ? 0 : 1;
    if (s.Dim_Pezzatura.isEmpty())
        return 0;
    const QString formato = articolo[ColArticoloRun::des_campo_libero4].toString();
    const auto scelto = ModelliDocumento::numeroDiTesto(s.Dim_Pezzatura);
    // A blank size counts as 0, and 0 fits whatever was chosen. With "75" chosen, articles with
    // "75", "0" or a blank size stay in and one with "150" is left out.
    const auto proprio = formato.trimmed().isEmpty() ? std::optional<double>(0.0)
                                                     : ModelliDocumento::numeroDiTesto(formato);
    // Either text may fail to convert. When it is the chosen size, the report comes up again for
    // each article that gets this far.
    if (!scelto || !proprio) {
        riporta(dialoghi,
                Fallimento{QStringLiteral("Filtra_Articoli"), DbError::tipoNonCorrispondente()});
        return 1;
    }
    return *proprio != 0 && *proprio != *scelto ? 1 : 0;
}

EsitoEsecuzione Esamina_MG_ARTBASE(AmbienteModello& run, const SelezioniModello& s) {
    AmbienteFusione& a = run.fusione;
    ContestoFusione& c = a.contesto;
    // Free input reads no articles: the resolver is left without a current one, PrRiga does not
    // move, and a single document with its copies is made under an empty code.
    if (c.inputLibero()) {
        run.risolutore.impostaArticolo(std::nullopt);
        return documentoArticoloRun(run, QString(), QStringLiteral("INPUT LIBERO "));
    }

    qint16 salta = 0;
    const auto articoli = articoliRun(run, s);
    // After a failed read the list is empty, so the loop does not run and the result stays 0.
    if (articoli.errore())
        riporta(run.cache.contesto(), articoli.fallimento);
    for (const Articolo& articolo : articoli.valore) {
        if (Filtra_Articoli(articolo, c.Sel_Su_Cod_Art, s, a.dialoghi) != 0)
            continue;
        // Counted before the question, so the answer No has to take the count back; otherwise a
        // skipped article would use up a row number.
        ++c.PrRiga;
        const QString codice = testoRun(articolo[ColArticoloRun::Cod_Art]);
        const QString descrizione = QStringLiteral("Articolo <") + codice + QStringLiteral(" - ") +
                                    testoRun(articolo[ColArticoloRun::Des_Articolo]) +
                                    QStringLiteral("> ");
        if (s.St_a_Scelta) {
            const auto risposta =
                sceltaRun(a.dialoghi, QStringLiteral("L'") + descrizione +
                                          QStringLiteral(" soddisfa le selezioni impostate. ") +
                                          QStringLiteral(" Vuoi trattarlo ?"));
            if (risposta == Dialoghi::Risposta::No) {
                --c.PrRiga;
                continue;
            }
            if (risposta == Dialoghi::Risposta::Annulla)
                break;
        }
        // Has to come before the merge, which looks up the template's fields in the current
        // article.
        run.risolutore.impostaArticolo(articolo);
        salta = documentoArticoloRun(run, codice, descrizione);
        // Only Fermata ends the whole run. Another value other than 0 ends the copies of this
        // article, and the next one is still handled; the value of the last document made is what
        // the run returns.
        if (salta == Salta::Fermata)
            break;
    }
    run.risolutore.impostaArticolo(std::nullopt);
    return salta;
}

// Handles one record with no filter, no question and no loop for copies: Doc_No_Par_999 is called
// once.
EsitoEsecuzione Esamina_CA_ANAGRAFICHE(AmbienteModello& run, const SelezioniModello& s) {
    const auto letta = LettureModelli::leggiAnagrafica(run.cache, s.Codice);
    if (letta.errore())
        riporta(run.cache.contesto(), letta.fallimento);
    // A party that is not found ends the run as done, before PrRiga moves and without a document.
    if (!letta.trovato())
        return Salta::Fatta;
    namespace ColAnagraficaRun = ModelliDocumento::ColAnagrafica;
    ContestoFusione& c = run.fusione.contesto;
    ++c.PrRiga;
    const QString codice = testoRun(letta.valore[ColAnagraficaRun::Cod_Anagra]);
    const QString descrizione = QStringLiteral("Anagrafica <") + codice + QStringLiteral(" - ") +
                                testoRun(letta.valore[ColAnagraficaRun::des_ragsoc]) +
                                QStringLiteral("> ");
    if (run.pannello)
        run.pannello(QStringLiteral("In stampa:") + descrizione);
    run.risolutore.impostaAnagrafica(letta.valore);
    qint16 salta = 0;
    Doc_No_Par_999(run.fusione, salta, codice, descrizione);
    // Cleared so that a later lookup in the same resolver does not find this party still current.
    run.risolutore.impostaAnagrafica(std::nullopt);
    return salta;
}

EsitoEsecuzione Esamina_MG_MOVMAGR(AmbienteModello& run, const SelezioniModello& s) {
    AmbienteFusione& a = run.fusione;
    ContestoFusione& c = a.contesto;
    qint16 salta = 0;
    qint16 blocco = 0;
    // Done before the reads, because blocco decides how the rows are used: with 1 they are
    // collected for a single document made after the loop, otherwise each row gets its own.
    Ricerca_Car_Spec_Su_File(a.dialoghi, salta, kMarcaBlocco, c.Path_File_Img, c.nomeModello,
                             blocco);
    // A salta set by the search ends the run as done, with the movement still unread.
    if (salta != 0)
        return Salta::Fatta;

    std::vector<Fallimento> perse;
    const auto testata = LettureModelli::leggiTestata(run.cache, s.prgMovimento, perse);
    if (testata.errore())
        riporta(run.cache.contesto(), testata.fallimento);
    // The document goes on without what its head could not read.
    riporta(run.cache.contesto(), perse);
    if (!testata.trovato())
        return Salta::MovimentoNonLetto;
    run.risolutore.impostaTestata(testata.valore);
    const auto lette = righeRun(run, testata.valore.prgMovimento());
    if (lette.errore())
        riporta(run.cache.contesto(), lette.fallimento);
    // Keeps a failed read apart from a movement without rows: an empty list is still handed to the
    // resolver, a failed one is not. In both cases the loop below has nothing to walk.
    const std::optional<QList<RigaRun>> righe =
        lette.errore() ? std::nullopt : std::optional(lette.valore);
    if (righe) {
        QList<Riga> righeTestata;
        righeTestata.reserve(righe->size());
        for (const RigaRun& r : *righe)
            righeTestata.append(r.riga);
        run.risolutore.impostaRigheTestata(std::move(righeTestata));
    }

    namespace ColTestataRun = ModelliDocumento::ColTestata;
    // Tested on the column and not on the text, because a Null and an empty code both read as ""
    // but only Null switches the reference to Cod_Caumag of the first row.
    const bool senzaCliente = testata.valore.nullo(ColTestataRun::cod_clifor_c);
    const QString cliente = testoRun(testata.valore[ColTestataRun::cod_clifor_c]);
    const QString causale = righe && !righe->isEmpty()
                                ? testoRun(righe->first().riga[ColRigaRun::Cod_Caumag])
                                : QString();
    // Declared outside the loop because the block document, made after it, takes its reference and
    // description from the last row reached.
    QString codiceRiga;
    QString descrizione;
    for (const RigaRun& r : righe.value_or(QList<RigaRun>{})) {
        codiceRiga = codiceRigaRun(r);
        descrizione = QStringLiteral("Articolo <") + codiceRiga + QStringLiteral(" - ") +
                      testoRun(r.riga[ColRigaRun::Des_articolo_riga]) + QStringLiteral("> ");
        if (s.St_a_Scelta) {
            const auto risposta =
                sceltaRun(a.dialoghi, QStringLiteral("L'") + descrizione +
                                          QStringLiteral("soddisfa le selezioni impostate. ") +
                                          QStringLiteral(" Vuoi trattarlo ?"));
            if (risposta == Dialoghi::Risposta::No)
                continue;
            if (risposta == Dialoghi::Risposta::Annulla)
                break;
        }
        // Counted after the question, so a row answered No needs no correction, unlike in the
        // article run.
        ++c.PrRiga;
        if (run.pannello)
            run.pannello(QStringLiteral("Articolo in stampa:") + descrizione);
        if (blocco == 1) {
            // Keeps row number n at index n - 1, where passoRigaBlocco looks for it, and drops
            // entries left from earlier. With PrRiga at 3 the list is cut to 2 entries and this
            // row becomes the third.
            c.Righe_Selezionate.resize(c.PrRiga - 1);
            c.Righe_Selezionate.append(r.riga[ColRigaRun::Prg_movimento_Riga].toInt());
            continue;
        }
        run.risolutore.impostaRiga(r.riga);
        // Customer "C01", row 3 and article "X9" give "C01_3_X9". Without a customer code all rows
        // share the same reference.
        const QString riferimento =
            senzaCliente
                ? causale
                : cliente + u'_' + testoRun(r.riga[ColRigaRun::num_riga]) + u'_' + codiceRiga;
        Doc_No_Par_999(a, salta, riferimento, descrizione);
        if (salta == Salta::Fermata)
            break;
    }
    // No single row stays current for the block document, whose rows are made current one by one
    // through rigaBlocco during the merge.
    run.risolutore.impostaRiga(std::nullopt);
    // Made even when no row was collected, in which case codiceRiga may still be empty and the
    // reference ends with the underscore.
    if (blocco == 1)
        Doc_Si_Par_999(a, salta, senzaCliente ? causale : cliente + u'_' + codiceRiga, descrizione);
    // Comes after the block document, whose merge still needs the head of the movement.
    run.risolutore.impostaTestata(std::nullopt);
    return salta;
}

} // namespace StampeDocumenti
