/*
 * Carries out the work on one movement row within a register pass and gathers its effects. The
 * filter result stays in filtro_, and the print or control step of the same row reads it, so
 * filtra must run on a row before stampa or controlla. Counted quantities, flag changes and log
 * state go to the caller's objects through raccolta_ and outlive the pass. Failures come back as
 * values and end the step at that point.
 */
#include "wine/register/PassiRigaCantina.h"

#include "registers/CorniceRegistro.h"
#include "registers/TotaliCatVino.h"
#include "wine/register/ProgressiviCategorie.h"
#include "wine/register/RigaPannelloRegistro.h"
#include "wine/register/RigaRegistroCantina.h"
#include "wine/register/StampaControlloRegistro.h"

void UscitaCornice::inizia() {
    cornice_.iniziaScansione();
    cornice_.iniziaSezione(kIntestazioneRegistro);
}

std::optional<ErroreStampa> UscitaCornice::riga(const QString& testo) {
    return cornice_.Stampa_Riga(testo);
}

QString UscitaCornice::regola() const {
    return cornice_.Righe_Intestazione[5];
}

PassiRigaCantina::PassiRigaCantina(CacheLetture& cache, const StatoRegistroCantina& stato,
                                   const PassataRegistro& passata,
                                   const ListaCategorieVino& categorie,
                                   RaccoltaRegistroCantina raccolta, UscitaRegistro& uscita,
                                   Testo registro, Testo pannello)
    : cache_(cache), stato_(stato), passata_(passata), categorie_(categorie), raccolta_(raccolta),
      uscita_(uscita), registro_(std::move(registro)), pannello_(std::move(pannello)) {}

bool PassiRigaCantina::iniziaPassata() {
    // Only the state of one pass restarts here. What raccolta_ refers to keeps growing from pass
    // to pass, and filtro_ is replaced by the next filtra.
    PMovMag_ = 0;
    Stampato_Qualcosa_ = false;
    uscita_.inizia();
    return true;
}

void PassiRigaCantina::pannello(const TestataRegistro& testa, const RigaMovimentoRegistro& riga) {
    if (pannello_)
        pannello_(Prepara_Riga_Pannello({riga.ind_tiporiga.value_or(QString()), riga.Cod_Art,
                                         testa.Des_Num_Doc.value_or(QString()), testa.sig_serie_doc,
                                         testa.Dat_Doc}));
}

// Unlike pannello_, registro_ is called without a test, so the caller must supply a real callable:
// an empty std::function throws std::bad_function_call.
void PassiRigaCantina::registra(const QString& riga) {
    registro_(riga);
}

std::optional<Fallimento> PassiRigaCantina::scrivi(const QString& linea) {
    const auto errore = uscita_.riga(linea);
    if (!errore)
        return std::nullopt;
    return Fallimento{QStringLiteral("Stampa_Riga"), DbError::diStampa(*errore)};
}

// An unlisted depot gets its position here at its first contribution. Ind_Cat must be 1 or more,
// as cella asserts. The reference is used at once, before another call can grow the table.
void PassiRigaCantina::aggiungi(const ApportoCategoria& apporto) {
    CellaCategoria& cella = raccolta_.progressivi.cella(
        raccolta_.progressivi.posizioneDeposito(apporto.cod_dep), apporto.Ind_Cat);
    switch (apporto.tabella) {
    case ApportoCategoria::Tabella::Progr_Carichi:
        cella.Progr_Carichi += apporto.quantita;
        break;
    case ApportoCategoria::Tabella::Progr_Scarichi:
        cella.Progr_Scarichi += apporto.quantita;
        break;
    case ApportoCategoria::Tabella::Progr_Saldo_Iniziale:
        cella.Progr_Saldo_Iniziale += apporto.quantita;
        break;
    case ApportoCategoria::Tabella::Progr_Rettifica_Saldo:
        cella.Progr_Rettifica_Saldo += apporto.quantita;
        break;
    }
}

Lettura<bool> PassiRigaCantina::filtra(const TestataRegistro& testa, RigaMovimentoRegistro& riga,
                                       const QString& riferimento,
                                       const QString& codiceOperazione) {
    filtro_ = Filtra_Righe_Movimenti(cache_, stato_, categorie_, passata_, testa, riga, riferimento,
                                     codiceOperazione, raccolta_.Art_Segnalati);
    // A failed filter returns before its log lines are passed on and before anything is collected
    // for the row.
    if (filtro_.errore())
        return Lettura<bool>::fallita(filtro_.fallimento);
    for (const QString& linea : filtro_.righeLog)
        registro_(linea);
    // Once true it stays true, so a later row without log lines cannot clear it.
    raccolta_.Log_Scritto = raccolta_.Log_Scritto || filtro_.Log_Scritto;
    if (filtro_.rigaTotali) {
        const auto creata = raccolta_.archivio.creaSeMancante(
            {filtro_.rigaTotali->cod_cat, filtro_.rigaTotali->cod_dep,
             filtro_.rigaTotali->num_esercizio},
            QStringLiteral("Filtra_Righe_Movimenti"));
        if (creata.errore())
            return creata;
    }
    if (filtro_.Stato_Stampato) // the Null flags read as fifteen "0"
        raccolta_.stati.azzera(riga);
    // Comes before the skip result is returned, so a row that is left out of the print still
    // contributes its balance correction.
    if (filtro_.rettifica)
        aggiungi(*filtro_.rettifica);
    // The outcome is kTrovato for kept and skipped rows alike; the value tells them apart, true
    // meaning that the row goes on.
    return {Esito::kTrovato, !filtro_.salta};
}

Lettura<bool> PassiRigaCantina::stampa(const TestataRegistro& testa, RigaMovimentoRegistro& riga) {
    const StampaRigaRegistro s =
        Stampa_Riga_Registro_Comm(cache_, stato_, passata_, testa, riga, filtro_, PMovMag_);
    if (s.errore())
        return Lettura<bool>::fallita(s.fallimento);
    for (const QString& linea : s.righeLog) {
        registro_(linea);
        raccolta_.Log_Scritto = true;
    }
    // Printing comes before counting and marking: if a line fails, the row is neither added to the
    // run tables nor marked as printed, though its log lines and any earlier printed lines have
    // already gone out.
    for (const QString& linea : s.daStampare)
        if (auto fallimento = scrivi(linea))
            return Lettura<bool>::fallita(std::move(*fallimento));
    Stampato_Qualcosa_ = Stampato_Qualcosa_ || s.Stampato_Qualcosa;
    if (s.apporto)
        aggiungi(*s.apporto);
    if (s.Stato_Stampato) // printed in final form
        raccolta_.stati.segna(riga, stato_.PosInd);
    return {Esito::kTrovato, true};
}

// Works on the category found by the last filtra, so calling it for another row would count under
// the wrong category. The quantities go to the same progressivi that stampa fills.
std::optional<Fallimento> PassiRigaCantina::controlla(const TestataRegistro& testa,
                                                      const RigaMovimentoRegistro& riga) {
    RigaControllo r;
    r.ind_tiporiga = riga.ind_tiporiga.value_or(QString());
    r.cod_dep_mov = riga.cod_dep_mov;
    r.cod_tipodoc = testa.cod_tipodoc;
    r.Cod_Caumag = riga.Cod_Caumag;
    r.movimento = {riga.Cod_Art, riga.Cod_Um_Doc, riga.Qta_Merce, riga.prg_movimento,
                   riga.prg_movimento_riga};
    r.Ind_Cat = filtro_.Ind_Cat;
    return Elabora_X_Stampa_Controllo(cache_, r, stato_.TipiDoc_Esclusi[5], raccolta_.progressivi,
                                      PMovMag_);
}

std::optional<Fallimento> PassiRigaCantina::stampaRegola() {
    // Goes through scrivi like a row line, so a printer failure is reported under the same routine
    // name.
    return scrivi(uscita_.regola());
}
