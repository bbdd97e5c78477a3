#pragma once

// The open-items scan: the journal entries of the period, their document links, the due dates
// of the invoices they open and the payments of the receipts that close them, written to the
// customers and movements files; then the payment codes and the causals, whole. The window's
// state is the scan's interface.
//
//   StatoRaccolta stato{.parametri = p, .dataDal = "20260101", .dataAl = "20261231"};
//   FileRecordExport file = fileRaccolta();
//   if (file.verificaEsistenzaFilesExport(...) == 0) Esamina_CG_PRINOTAT(stato, host, file);
//   stato.fileConsegnati: the files under their final names

#include "core/FileRecordExport.h"
#include "exchange/open_items/ParametriRaccolta.h"
#include "hostdb/ContestoHost.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

// What the scan reads of the window and writes back into it.
struct StatoRaccolta {
    ParametriRaccolta parametri; // the boxes as shown; the folder with its separator
    QString dataDal;             // yyyymmdd, "" while no date was accepted
    QString dataAl;
    bool operazTrasf = false; // entries already transferred are taken too
    bool elabProva = false;   // trial: no mark
    bool escludi = false;     // closing of due dates before dataDal left out

    // The run's counters: neither stop nor wrap at 32,767.
    qint64 scrittureTrattate = 0;
    qint64 pagamentiNonTrovati = 0;
    qint64 scrittureSenzaPN = 0;
    qint64 scrittureFornitori = 0;
    std::array<qint64, 9> nRec{}; // record counters by file number 5 to 8
    // Entries another workstation had taken meanwhile; a run stopped by a failed write, a
    // failed mark or a busy or interrupted destination (told already, the entries before it
    // written and marked).
    qint64 giaTrasferite = 0;
    bool interrotta = false;
    // The files the run handed over, under their final names.
    QStringList fileConsegnati;

    // Boxes 2 and 3: the last entry with a treated link, dd/mm/yyyy and its number.
    QString dataUltima;
    QString numeroUltima;

    std::function<void(const QString&)> pannello; // progress texts; may be empty
};

// The run's name in the record of the runs in progress, and what it sends.
inline const QString kEsportazioneRaccoltaPartite = QStringLiteral("RACCOLTA_PARTITE");
inline const QString kVociRaccoltaPartite = QStringLiteral("registrazioni");

// The four files of the collection, by number, with their record lengths.
FileRecordExport fileRaccolta(std::shared_ptr<DiscoRecord> disco = nullptr);

// The scan. Resets scrittureTrattate, the record counters and the run outcomes; the other
// three counters are the caller's to reset. Messages go to host.dialoghi, titled with the
// window's caption. The run holds its folder from its start to its end (ConsegnaFile): what a
// killed run left there is put right and told first, and the run stops. An entry to mark is
// claimed before its records are written and its mark committed after them, a block of entries
// at a time, built before the block's claims; the files take their final names at the end. An
// entry whose rows refuse its mark is told and left out; any other failure stops the run.
void Esamina_CG_PRINOTAT(StatoRaccolta& stato, const ContestoHost& host, FileRecordExport& file);

// The end message of a run.
QString messaggioFineRaccolta(const StatoRaccolta& stato);
