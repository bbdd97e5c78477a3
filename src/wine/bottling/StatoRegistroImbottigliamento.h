#pragma once

// The state of the bottling register window, taken whole by the register run.

#include "registers/CorniceRegistro.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "wine/bottling/CorniceRegistroImbottigliamento.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"
#include "wine/bottling/RigaRegistroImbottigliamento.h"
#include "wine/bottling/TotaliFormati.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

struct StatoRegistroImbottigliamento {
    explicit StatoRegistroImbottigliamento(StatoStampa& stampa) : cornice(stampa, regoleCornice) {}
    StatoRegistroImbottigliamento(const StatoRegistroImbottigliamento&) = delete;
    StatoRegistroImbottigliamento& operator=(const StatoRegistroImbottigliamento&) = delete;

    qint16 Anno_Reg = 0;
    QString DataIniSel; // yyyymmdd or ""
    QString DataFinSel; // yyyymmdd or "" (an end box without a date)
    QString CodDepSel;
    // The depot of the progress row in use, "999" for the single register of all depots.
    QString Deposito_Corrente;
    qint16 PosInd = Imbottigliamento::kPosInd;
    qint16 RiStampa = 0;
    QString UltimaData;
    qint32 MovMagPre = 0;
    QString NRighe_Log = QStringLiteral("0");
    // Ult_Riga_Def, Ult_Pag_Def and Dt_Ult_St of the progress row as last read.
    Imbottigliamento::Progressivo progressivo;
    // The entries of Deposito_Sel; NDep is the last position.
    QStringList depositi;
    // Record "001" as last read: the five bottling and loss types and the options.
    ParametriRegistroImbottigliamento parametri;
    // Taken when the window loads, not after "&Parametri" (so are the layouts).
    std::array<QString, 2> TipiDoc_Scarico_Botte;
    QString Opz_Stampa_Lotto = QStringLiteral("0");
    QString Opz_Stampa_Cl5 = QStringLiteral("0");
    // From record "002": articles without wine category of the goods group Grp_Mer count.
    QString Cat_Art = QStringLiteral("0");
    QString Grp_Mer;
    // PMovMag, Ind_Dep, Ind_For, Stampato_Qualcosa.
    CorsaRegistroImb corsa;
    // Lista_Formati, Progr_Carichi, Progr_Scarichi, Progr_Sfridi, Tot_Litri.
    TotaliFormati totali;

    // The window's own page frame: Righe_Intestazione, Tipo_Intestazione, Cr, Primst, npag,
    // Ult_Pag_Def (from the progress row), the layouts Campi_Stampa and Lunghezze_Stampa
    // and Car_Separatore.
    RegoleRegistroImbottigliamento regoleCornice;
    CorniceRegistro cornice;

    int NDep() const { return static_cast<int>(depositi.size()) - 1; }

    // End of every run and of the loading; the format list stays.
    void Azzera_Variabili_Registro() {
        RiStampa = 0;
        NRighe_Log = QStringLiteral("0");
        corsa.PMovMag = 0;
        corsa.Stampato_Qualcosa = 0;
        totali.azzera();
    }
};
