#pragma once

// The upload run of the vessel master file ANAGSILO: the slot of the depot in export record
// "012", the folder and the empty file of the run, each vessel's line with its run-log line,
// and the end of the run: the sent marks of the vessels and the slot's send date and
// progressive stored together once the file is complete, or the file and its log removed.
// The file is delivered whole (ConsegnaFile): the depot's folder held against other
// workstations from the preparation to the end, the file written under a temporary name,
// registered in the transaction of the marks and given its name at the end.
//
//   if (!UpLoadAnagSilo::recuperaInterrotta(suite, titolo)) ...   // the window opening
//   const auto slot = slotDepositoUpLoad(parametri, "D01");       // nullopt: not configured
//   UpLoadAnagSilo u(suite, titolo, parametri, *slot, "31/12/2026");
//   if (!u.preparaFile(cartella, "D01", nome) || !u.apriLog(nomeLog)) return;   // reported
//   s.inviaRecipiente = [&](auto& r, double saldo, int n) { return u.invia(r, saldo, n); };
//   const EsitoEsame esito = ESAMINA_Record(cache, pagine, s, titolo);
//   switch (u.concludi(esito, "15/12/2026", "00004")) { ... }   // u.fileConsegnati() names it

#include "core/RecordTelematico.h"
#include "platform/ErroreFile.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/RigaAnagSilo.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class ConsegnaFile;

// The run's name in the record of the deliveries in progress, and what its file holds.
inline const QString kEsportazioneAnagSilo = QStringLiteral("UPLOAD_ANAGSILO");
inline const QString kVociAnagSilo = QStringLiteral("recipienti");

// "999": slot 0; otherwise the first slot whose depot is the code.
std::optional<int> slotDepositoUpLoad(const ParametriExportOlio& parametri,
                                      const QString& deposito);

enum class FineUpLoadAnagSilo {
    Inviato,          // vessels written: their marks, date and progressive are stored
    NessunRecipiente, // no vessel written: the file is removed, nothing stored
    Interrotto,       // the scan stopped or the store failed (told): file and log removed
    NonConsegnato,    // stored, but the file did not take its name (told): the next run's
                      // recovery gives it
    InviatoAltrove,   // another workstation stored the slot's send meanwhile (told): nothing
                      // stored, file and log removed, the final name left as it was
};

class UpLoadAnagSilo {
public:
    UpLoadAnagSilo(ContestoSuite& contesto, QString titolo, ParametriExportOlio parametri, int slot,
                   QString dataSaldo);
    ~UpLoadAnagSilo();
    UpLoadAnagSilo(const UpLoadAnagSilo&) = delete;
    UpLoadAnagSilo& operator=(const UpLoadAnagSilo&) = delete;

    // What a killed run left put right and told under titolo, as the window opens and a run
    // starts. false when there was one, or a step failed: a run stops there.
    static bool recuperaInterrotta(ContestoSuite& contesto, const QString& titolo);

    // Puts right what a killed run left (told: the run stops), makes the folder and its depot
    // subfolder, asks before an existing file is replaced, takes the depot's folder (another
    // workstation holding it is told) and creates the file empty under its temporary name.
    // false: the run stops (the message has been shown), nothing written; a depot code or a
    // name that would lead into another folder stops it before anything is made.
    bool preparaFile(const QString& cartella, const QString& deposito, const QString& nomeFile);
    // Opens the run log beside the file (emptied). false after a reported failure; the file
    // is removed.
    bool apriLog(const QString& nomeLog);
    // The vessel's line into the file and, with errors, its line into the run log: a step of
    // the run, which shows the failed reads of the origin before the line is written. A line
    // the file cannot take, once the user gives up, stops the scan.
    EsitoInvioRecipiente invia(const RecipienteDaInviare& r, double saldo, int numero);
    // After the scan. With vessels written and the scan whole, one transaction stores their
    // marks and, in export record "012" read again under its lock, the slot's send date
    // dataInvio and progressive; its failure is reported after the rollback. When the slot's
    // progressive is no longer the one the window read (another workstation sent meanwhile;
    // a run without vessels checks it too), nothing is stored and that is told. A run that
    // ends any other way marks no vessel and leaves the progressive where it was. An
    // interrupted run removes the file and the log; a run without vessels removes the file;
    // the log goes when it is empty. The file then takes its final name (or the final name
    // goes, when none was stored); a send stored elsewhere leaves the final name as it was.
    FineUpLoadAnagSilo concludi(const EsitoEsame& esito, const QString& dataInvio,
                                const QString& progressivo);

    const QString& percorsoLog() const { return log_.percorso(); }
    // The line of the end message naming the file delivered, after a line break; "" none.
    QString fileConsegnati() const;

private:
    // The origin's columns; the failures of its reads, in order, added to fallimenti.
    std::optional<OrigineAnagSilo> origine(const QString& codice,
                                           std::vector<Fallimento>& fallimenti);
    bool riprova(const ErroreFile& errore);
    // The lines still kept written and the file closed, with Retry and Cancel. false: given up.
    bool completaFile();
    // The marks and the record's send slot in one transaction; the failure unreported.
    // altrove: the slot's progressive another workstation stored meanwhile (rolled back). No
    // marks: only that check.
    std::optional<Fallimento> registraInvio(const std::vector<MarcaInvioRecipiente>& marche,
                                            const QString& dataInvio, int progressivo,
                                            std::optional<int>& altrove);
    // The file removed, and the delivery ended without it: a preparation given up.
    void abbandona();

    ContestoSuite& contesto_;
    QString titolo_;
    ParametriExportOlio parametri_;
    int slot_ = 0;
    QString dataSaldo_;
    std::unique_ptr<ConsegnaFile> consegna_; // from the preparation to the end of the run
    FileTelematico file_; // the ANAGSILO file, open from its first line, written in blocks
    FileTelematico log_;  // the run log beside it
    std::map<QString, std::optional<OrigineAnagSilo>> origini_;
};
