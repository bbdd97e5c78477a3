#pragma once

// The run of the ledger transfer window: the journal entries of a period, in registration
// order, written as the record files of the outside accounting program (work mode "00") or as
// the lines of the journal file (work mode "01"), each entry taken marked as transferred
// unless the run is a trial.
//
//   StatoTrasferimento stato;  // the window's mode, boxes, options, period, range
//   ScansionePrimaNota scansione(host, file, stato);
//   scansione.Esamina_CG_PRINOTAT();  // stato.trasferite, boxes 2 and 3 of the last entry

#include "core/FileRecordExport.h"
#include "exchange/ledger_transfer/ParametriTrasferimento.h"
#include "hostdb/ContestoHost.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The files of the ledger transfer: number, name box, record length.
QList<VoceFileRecord> fileTrasferimentoCoge();

// What the window hands to a run, and what the run hands back.
struct StatoTrasferimento {
    QString lavoro = kLavoroTrasferimentoCoge; // "00" or "01"
    ParametriTrasferimento caselle;            // boxes 1 to 18 as shown
    bool Elab_Prova = false;
    bool Operaz_Trasf = false;
    bool Piu_Cod_Iva = false;
    bool Forza_Caus_160 = false;
    QString Cli_0; // the customer range, six characters each
    QString Cli_1;
    QString Data_Dal; // the period, yyyymmdd
    QString Data_Al;
    qint16 rangeClienti = 0; // 1 when the run took the customer range

    // Out: the count of entries taken (no 16-bit limit), those another workstation had taken
    // meanwhile, and whether a failed write or a refused mark stopped the run (told already).
    int trasferite = 0;
    qint64 giaTrasferite = 0;
    bool interrotta = false;
    // The files the run handed over, under their final names.
    QStringList fileConsegnati;
};

// The run's name in the record of the runs in progress, for both work modes.
inline const QString kEsportazioneTrasferimentoCoge = QStringLiteral("TRASFERIMENTO_COGE");
inline const QString kVociTrasferimentoCoge = QStringLiteral("registrazioni");

class ScansionePrimaNota {
public:
    ScansionePrimaNota(const ContestoHost& host, FileRecordExport& file, StatoTrasferimento& stato);
    ~ScansionePrimaNota();
    ScansionePrimaNota(const ScansionePrimaNota&) = delete;
    ScansionePrimaNota& operator=(const ScansionePrimaNota&) = delete;

    // Esamina_CG_PRINOTAT: 1 when the user or a failure stopped the run, else 0. Each entry is
    // claimed before its records are written and its mark committed after them, a block of
    // entries at a time, built (their questions asked) before the block's claims: a stopped run
    // leaves in the files only the records of the entries taken whole, and those are marked.
    qint16 Esamina_CG_PRINOTAT();

private:
    // The run: its state and its steps.
    struct Corsa;
    std::unique_ptr<Corsa> d_;
};
