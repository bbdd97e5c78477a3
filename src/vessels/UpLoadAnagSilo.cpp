/*
 * Writes one depot's vessels to an upload file and records them as sent in the database, keeping
 * the two in step. preparaFile comes first, since it starts the delivery in consegna_ and gives
 * file_ its temporary path; apriLog then places the log beside that path, invia handles one vessel
 * at a time and concludi closes the run. The slot picks the plant, the send date and the
 * progressive in the parameters, and the progressive held since construction is what the end of
 * the run compares with the stored one. Disk errors on the upload file go through riprova, where
 * the user chooses another attempt or gives up.
 */
#include "vessels/UpLoadAnagSilo.h"

#include "core/ConsegnaFile.h"
#include "core/RiprovaDisco.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ConsegnaRegistro.h"
#include "suitedb/InvioMossoAltrove.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"
#include "vessels/RigaAnagSilo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Routine name given to failures of the transaction itself and of the vessel marks.
const QString kRoutineProgressivoSilos = QStringLiteral("Aggiorna_Progr_Invii");

} // namespace

std::optional<int> slotDepositoUpLoad(const ParametriExportOlio& parametri,
                                      const QString& deposito) {
    // Answered before the table is searched, so "999" gives slot 0 whatever depot is configured
    // there.
    if (deposito.trimmed() == QLatin1String("999"))
        return 0;
    // Unconfigured slots are skipped, so a blank code ends as nullopt instead of matching the
    // first empty slot.
    for (int k = 0; k < ParametriExportOlio::kNumeroDepositi; ++k)
        if (!parametri.depositi[static_cast<size_t>(k)].isEmpty() &&
            parametri.depositi[static_cast<size_t>(k)] == deposito.trimmed())
            return k;
    return std::nullopt;
}

// slot must come from slotDepositoUpLoad: it indexes the parameter arrays with no range check. The
// parameters are kept as the caller read them, because their progressive later shows whether
// another workstation has sent in the meantime.
UpLoadAnagSilo::UpLoadAnagSilo(ContestoSuite& contesto, QString titolo,
                               ParametriExportOlio parametri, int slot, QString dataSaldo)
    : contesto_(contesto), titolo_(std::move(titolo)), parametri_(std::move(parametri)),
      slot_(slot), dataSaldo_(std::move(dataSaldo)) {
    file_.scriviABlocchi();
}

// Defined here because the header only forward-declares ConsegnaFile, and unique_ptr needs the
// complete type to destroy it.
UpLoadAnagSilo::~UpLoadAnagSilo() = default;

bool UpLoadAnagSilo::recuperaInterrotta(ContestoSuite& contesto, const QString& titolo) {
    return recuperaConsegnaRegistro(contesto.azienda, kEsportazioneAnagSilo, contesto.dialoghi,
                                    titolo, kVociAnagSilo);
}

QString UpLoadAnagSilo::fileConsegnati() const {
    return consegna_ ? testoFileConsegnati(*consegna_) : QString();
}

// The temporary file goes first, then the delivery ends with nothing to hand over. The test on
// consegna_ covers a run whose delivery was never started.
void UpLoadAnagSilo::abbandona() {
    static_cast<void>(file_.elimina());
    if (consegna_)
        concludiConsegnaRegistro(*consegna_, contesto_.dialoghi);
}

bool UpLoadAnagSilo::riprova(const ErroreFile& errore) {
    return riprovaSuDisco(errore, contesto_.dialoghi, titolo_);
}

bool UpLoadAnagSilo::preparaFile(const QString& cartella, const QString& deposito,
                                 const QString& nomeFile) {
    const auto percorsoErrato = [this] {
        contesto_.dialoghi.informazione(
            QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                           "esiste. Impossibile continuare."),
            titolo_);
        return false;
    };
    Dialoghi& dialoghi = contesto_.dialoghi;
    // Both names are checked before they are joined into paths, so that a separator or similar
    // part cannot move the output elsewhere.
    if (!parteDiPercorsoAmmessa(deposito.trimmed(), QStringLiteral("codice deposito"), dialoghi,
                                titolo_) ||
        !parteDiPercorsoAmmessa(nomeFile, QStringLiteral("nome del file"), dialoghi, titolo_))
        return percorsoErrato();
    // What a killed run left is put right and told before anything is made.
    if (!recuperaInterrotta(contesto_, titolo_))
        return false;
    const QString sottocartella = unisciPercorso(cartella, deposito.trimmed());
    // The order of the tests matters: a blank folder is refused before mkpath can create anything.
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    if (cartella.trimmed().isEmpty() || !QDir().mkpath(cartella) || !QDir().mkpath(sottocartella))
        return percorsoErrato();
    const QString finale = unisciPercorso(sottocartella, nomeFile);
    // The question before the folder is taken: nothing held while the user answers.
    if (QFile::exists(finale)) {
        // A yes deletes nothing here. The existing file keeps its content while the new one is
        // built under the temporary path.
        if (!dialoghi.domandaSiNo(QStringLiteral("Il file <") + finale +
                                      QStringLiteral("> già esiste.") + kACapo +
                                      QStringLiteral("Vuoi Sovrascriverlo ?"),
                                  QStringLiteral("Generazione file UpLoad"),
                                  Dialoghi::Icona::Nessuna, Dialoghi::Risposta::No))
            return false;
    }
    if (!iniziaConsegnaRegistro(
            contesto_.azienda,
            {kEsportazioneAnagSilo, kVociAnagSilo, sottocartella, {nomeFile}, true}, dialoghi,
            titolo_, consegna_))
        return false;
    file_.usa(consegna_->percorso(finale));
    // Tried again until the file is created or the user gives up. Giving up must pass through
    // abbandona, because the delivery has already begun and would otherwise keep holding the
    // folder.
    while (const auto errore = file_.crea())
        if (!riprova(*errore)) {
            abbandona();
            return false;
        }
    return true;
}

bool UpLoadAnagSilo::apriLog(const QString& nomeLog) {
    if (!parteDiPercorsoAmmessa(nomeLog, QStringLiteral("nome del file"), contesto_.dialoghi,
                                titolo_)) {
        abbandona();
        return false;
    }
    // The folder is taken from the path of file_, so preparaFile must have succeeded before. The
    // log is created directly under its own name and is not among the files of the delivery.
    log_.usa(unisciPercorso(QFileInfo(file_.percorso()).absolutePath(), nomeLog));
    while (const auto errore = log_.crea())
        if (!riprova(*errore)) {
            abbandona();
            return false;
        }
    return true;
}

// Each origin is read once per run: the vessels of a plant share a few.
std::optional<OrigineAnagSilo> UpLoadAnagSilo::origine(const QString& codice,
                                                       std::vector<Fallimento>& fallimenti) {
    // A stored nullopt counts as a hit too: an origin that was not found, or whose first read
    // failed, is not read again, and its failures are reported once.
    if (const auto letta = origini_.find(codice); letta != origini_.end())
        return letta->second;
    std::optional<OrigineAnagSilo> trovata;
    OrigineAnagSilo o;
    const auto leggi = [this, &codice, &fallimenti](qint16 selettore, QString& valore) {
        const auto letta = Leggi_XX_TAB_ORIGINE(contesto_, codice, selettore, valore);
        if (letta.errore())
            fallimenti.push_back(letta.fallimento);
        return letta.trovato();
    };
    // Selector 4 decides whether the origin exists. The other four reads only fill in the details:
    // if one fails, the failure is listed and the origin is still returned.
    if (leggi(4, o.Ex_Ori)) {
        leggi(3, o.Tp_Ori);
        leggi(5, o.Sp_Ori);
        leggi(6, o.Tp_Lav);
        leggi(7, o.Fl_Bio);
        trovata = o;
    }
    origini_.emplace(codice, trovata);
    return trovata;
}

EsitoInvioRecipiente UpLoadAnagSilo::invia(const RecipienteDaInviare& r, double saldo, int numero) {
    DatiAnagSilo d;
    d.cuaa = parametri_.cuaa;
    d.stabilimento = parametri_.stabilimenti[static_cast<size_t>(slot_)];
    d.Cod_Rec = r.Cod_Rec;
    d.capacita = r.Qta_Rec;
    d.saldo = saldo;
    d.dataSaldo = dataSaldo_;
    d.Tip_Rec = r.Tip_Rec;
    // Kept apart from d.origine so that the line's preparation can tell a vessel with no origin
    // from one whose origin code was not found.
    d.origineIndicata = !r.Ori_Olio_Rec.trimmed().isEmpty();
    if (d.origineIndicata) {
        std::vector<Fallimento> fallimenti;
        d.origine = origine(r.Ori_Olio_Rec, fallimenti);
        riporta(contesto_, fallimenti);
    }
    const RigaAnagSilo riga = Prepara_Riga_UpLoad(d);
    EsitoInvioRecipiente invio;
    // The line and its errors are independent: a vessel can be written and logged, only logged, or
    // only written.
    if (riga.riga) {
        // The file opened at the first line, so that one it cannot take stops the scan there.
        auto errore = file_.aggiungi(*riga.riga);
        if (!errore && !file_.aperto())
            errore = file_.apri();
        while (errore) {
            // Giving up returns before the log step; interrotta tells the scan to stop.
            if (!riprova(*errore)) {
                invio.interrotta = true;
                return invio;
            }
            errore = file_.riprova();
        }
        invio.scritta = true;
    }
    if (!riga.errori.isEmpty()) {
        invio.errori = true;
        // The code and the errors go in through one two-argument call, so a percent sign inside
        // the code is not taken for a placeholder. Number 7 and code S01 give "riga <7> Codice
        // <S01>:" and then the errors.
        const QString linea = QStringLiteral("****File <ANAGSILO> riga <%1> Codice <%2>:%3")
                                  .arg(numero)
                                  .arg(r.Cod_Rec, riga.errori);
        // A log that cannot be written is shown but does not stop the run, and the vessel still
        // counts as having errors.
        if (const auto errore = log_.aggiungi(linea))
            contesto_.dialoghi.critico(errore->riporto());
    }
    return invio;
}

std::optional<Fallimento>
UpLoadAnagSilo::registraInvio(const std::vector<MarcaInvioRecipiente>& marche,
                              const QString& dataInvio, int progressivo,
                              std::optional<int>& altrove) {
    Db& db = contesto_.azienda;
    std::optional<Fallimento> fallimento;
    const auto fallisce = [&](const QString& routine, const DbError& errore) {
        return Fallimento::primo(fallimento, routine, errore);
    };
    // Any return before conferma leaves the transaction unconfirmed, so the marks, the date and
    // the progressive are stored together or not at all.
    Transazione transazione(db);
    if (fallisce(kRoutineProgressivoSilos, transazione.errore()))
        return fallimento;
    // The record as stored now, under its lock: another workstation may have sent this slot's
    // file (nothing stored) or another slot's (kept).
    InvioAltrove verifica = verificaInvio(db, kRecordExportOlio, [&](const VettoreParametri& v) {
        // True when the stored progressive still equals the one held since construction, that is,
        // nobody has sent this slot since.
        return ParametriExportOlio::decodifica(v).progressiviSilos[static_cast<size_t>(slot_)] ==
               parametri_.progressiviSilos[static_cast<size_t>(slot_)];
    });
    if (verifica.altrove)
        altrove = ParametriExportOlio::decodifica(verifica.memorizzato)
                      .progressiviSilos[static_cast<size_t>(slot_)];
    if (verifica.fallimento || altrove || marche.empty())
        return verifica.fallimento; // rolled back as the transaction goes
    for (const MarcaInvioRecipiente& marca : marche) {
        // The first failure ends the loop: if the second of three marks fails, the third is not
        // attempted.
        if (fallimento)
            return fallimento;
        fallisce(kRoutineProgressivoSilos,
                 db.esegui(QStringLiteral("UPDATE XX_TAB_RECIPIENTI SET NDoc_Rec = ? "
                                          "WHERE Cod_Rec = ?"),
                           {marca.NDoc_Rec, marca.Cod_Rec})
                     .errore);
    }
    if (fallimento)
        return fallimento;
    // Built from the record just read under the lock, not from parametri_, so changes made
    // meanwhile to other slots are not overwritten.
    ParametriExportOlio p = ParametriExportOlio::decodifica(verifica.memorizzato);
    p.dateInvioSilos[static_cast<size_t>(slot_)] = dataInvio;
    p.progressiviSilos[static_cast<size_t>(slot_)] = progressivo;
    fallimento = salvaParametriExportOlio(db, p);
    // The file on the disk, its length in the delivery's record, with the marks.
    if (!fallimento && consegna_)
        fallimento = consegna_->registra(db, static_cast<qint64>(marche.size()));
    if (!fallimento)
        fallisce(kRoutineProgressivoSilos, transazione.conferma());
    return fallimento;
}

bool UpLoadAnagSilo::completaFile() {
    auto errore = file_.chiudi();
    while (errore) {
        if (!riprova(*errore))
            return false;
        // After a successful retry the close is asked for again, since the retry may have dealt
        // only with a block still to be written.
        errore = file_.riprova();
        if (!errore)
            errore = file_.chiudi();
    }
    return true;
}

FineUpLoadAnagSilo UpLoadAnagSilo::concludi(const EsitoEsame& esito, const QString& dataInvio,
                                            const QString& progressivo) {
    // Closed first because the log may be removed further down.
    log_.chiudi();
    FineUpLoadAnagSilo fine = FineUpLoadAnagSilo::NessunRecipiente;
    std::optional<int> altrove;
    // The file is completed before the database is touched, so vessels are not marked as sent on
    // the strength of lines still in memory. With no marks there is nothing to complete.
    if (esito.uploadInterrotto || (!esito.marche.empty() && !completaFile())) {
        fine = FineUpLoadAnagSilo::Interrotto;
    } else {
        // Reported once the transaction has rolled back; without vessels only the check.
        const auto fallimento =
            registraInvio(esito.marche, dataInvio, progressivo.toInt(), altrove);
        // The delivery is told how the transaction ended before it is concluded or given up below.
        if (consegna_ && !esito.marche.empty()) {
            if (fallimento || altrove)
                consegna_->annullata();
            else
                consegna_->confermata();
        }
        if (fallimento) {
            riporta(contesto_.dialoghi, *fallimento);
            fine = FineUpLoadAnagSilo::Interrotto;
        } else if (altrove) {
            fine = FineUpLoadAnagSilo::InviatoAltrove;
        } else if (!esito.marche.empty()) {
            fine = FineUpLoadAnagSilo::Inviato;
        }
    }
    // NonConsegnato is assigned only further down, so a stored send whose file missed its final
    // name keeps the temporary file.
    if (fine != FineUpLoadAnagSilo::Inviato)
        static_cast<void>(file_.elimina());
    // A run that wrote no vessel but found errors keeps its log, which is then the only trace of
    // why.
    if (fine == FineUpLoadAnagSilo::Interrotto || fine == FineUpLoadAnagSilo::InviatoAltrove ||
        !esito.Errori_UpLoad)
        static_cast<void>(log_.elimina());
    if (altrove) {
        // The final name stays as it was: it may be the other send's file.
        if (consegna_)
            if (const auto f = consegna_->rinuncia())
                riporta(contesto_.dialoghi, *f);
        // The progressive is padded to five digits: 4 is shown as 00004.
        contesto_.dialoghi.informazione(
            testoInvioMossoAltrove(QStringLiteral("%1").arg(*altrove, 5, 10, QLatin1Char('0'))),
            titolo_);
        return fine;
    }
    // The file under its name; a failure told leaves it to the next run's recovery.
    if (consegna_ && !concludiConsegnaRegistro(*consegna_, contesto_.dialoghi) &&
        fine == FineUpLoadAnagSilo::Inviato)
        fine = FineUpLoadAnagSilo::NonConsegnato;
    return fine;
}
