#pragma once

// The state of the cellar operations register window, taken whole by the register run.

#include "suitedb/ParametriRegistroCantina.h"
#include "wine/register/ListeRegistroCantina.h"
#include "wine/register/ProgressivoRegistroCantina.h"
#include "wine/telematic/ValoriTelematiciRegistro.h"

#include <QChar>
#include <QString>

#include <array>

struct StatoRegistroCantina {
    qint16 Anno_Reg = 0;
    QString DataIniSel; // yyyymmdd or ""
    QString DataFinSel; // yyyymmdd or "" ("00/00/0000" as end date)
    QString Stato_Esercizio_Mag;
    QChar Car_Separatore = QChar(u'|');
    qint16 PosInd = kPosIndRegistroCantina;
    // This window's own depot and layouts, changed only by its own reactions.
    QString Deposito_Corrente;
    QString Stabilimento_Corrente; // establishment of the current depot's export slot
    std::array<QString, 4> Campi_Stampa;
    std::array<QString, 4> Lunghezze_Stampa;
    ProgressivoRegistro progressivo; // Ult_Riga_Def, Ult_Pag_Def, Dt_Ult_St
    ListaDepositi depositi;          // NDep = Max_Ind_Dep(), Dep_Cli
    TipiDocProduzione tipiProduzione;
    std::array<QString, 5> TipiDoc_Imbottigliamento;
    std::array<QString, 5> Nome_File_Export{QStringLiteral("MGMOVMAG"), QStringLiteral("ANACLIFO"),
                                            QStringLiteral("ARTICOLI"),
                                            QStringLiteral("VASI_VINARI"), QStringLiteral("VIGNE")};
    // Record "002" as applied to the window.
    ParametriRegistroCantina parametri;
    std::array<QString, 6> TipiDoc_Esclusi;
    qint16 Par_Stampa_Op_Imb = 0;
    QString Lotto_Da_Art = QStringLiteral("0");
    qint16 Par_Stampa_Cat_a_0 = 0;
    QString Cat_Art = QStringLiteral("0");
    QString Lotto_Da_Riga = QStringLiteral("0");
    qint16 Par_Stampa_Art_Obs = 0;
    qint16 Esc_Des_Estesa = 0;
    std::array<QString, 6> Gruppi_Merc; // 0-4 from record "031", 5 from record "002"
    ValoriTelematiciRegistro telematici;
};
