#pragma once

// The state of one cellar operation window Q_G_PROD, shared by its procedures. The window owns
// one; the logic of the area takes the values it needs from it and returns new ones. The
// sector is fixed when the window opens: "00" wine, any other work mode oil.

#include "core/ParametriCondivisi.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

inline const QString kSettoreVino = QStringLiteral("00");
inline const QString kSettoreOlio = QStringLiteral("01");
inline const QString kRecordOperazioniVino = QStringLiteral("011");
inline const QString kRecordOperazioniOlio = QStringLiteral("010");

// Oil operation codes in cells of three, searched as plain substrings.
inline const QString kCodiciNotaObbligatoria = QStringLiteral("Z+ Z- A12S7 G9 T7 TG9CX SX ZT+ZT-");
inline const QString kCodiciNoDop =
    QStringLiteral("A2 A3 A5 A6 A10A14C2 C10S2 S3 SS L1 L2 M2 M3 M4 R1 R2 T16T19T26T27TL1TL2TR1TR2"
                   "TPR");
inline const QString kCodiciCliFor2 =
    QStringLiteral("A1 A2 A3 A4 A5 A6 A9 A10C0 C1 C2 G1 G2 Z  T0AT0BT1 T2 T3 T4 T5 T6 T7 T8 T9 "
                   "T10T11T12T13T14T15T16T18T19T28T29T30T31T32TL TL1TL2TG1TG2TG3TG4TG8TG9TR1TR2"
                   "TPRS1 S2 S3 S10");
inline const QString kCodiciVasiDiversi = QStringLiteral("M1 M2 M3 M4 T12T16T25T26T27F  ");
inline const QString kCodiciVasiUguali = QStringLiteral("N  O0 O1 T24C9 ");

struct StatoQ_G_PROD {
    static constexpr int kTipiOperazione = 151;
    static constexpr int kSlot = 3;

    // Work mode of the window's opening record ("" opens as oil).
    QString settore = kSettoreOlio;
    bool vino() const { return settore == kSettoreVino; }
    // The operation parameter record of the sector: "011" wine, "010" oil.
    QString Cod_Rec_Corrente = kRecordOperazioniOlio;

    // 1 while the window loads or waits on a modal child or a message: no focus rule runs.
    qint16 In_Caricamento = 0;

    QString Cod_Attivita = QStringLiteral("01");
    QString Stato_Esercizio;
    QString Inizio_Periodo; // yyyymmdd
    QString Fine_Periodo;   // yyyymmdd

    // Operation list.
    qint16 Ind_Operazione = 0;
    std::array<QString, kTipiOperazione> Lista_Parametri{};
    qint16 Num_Tipi_Operazione = 0;
    QString Lista_Op_Escluse; // oil codes never offered, cells of three
    QString Lista_Op_Ammesse; // oil codes offered, cells of three
    QString Tipo_Doc_Scarico_Cont;

    // Operation parameters.
    qint16 Obbligo_Botte = 0;
    qint16 Scarico_Diba = 0;
    qint16 Attiva_Stampa_Doc = 0;
    qint16 Filtra_X_Dep = 0;
    std::array<qint16, 2> Calcola_Sfrido{};
    std::array<double, 2> Perc_Sfrido{};
    std::array<QString, 2> Art_Scarico{};

    // Oil options of record "009".
    qint16 Vis_in_Kg = 0;
    qint16 Vis_Lot_su_Cap = 0;
    qint16 St_Dop_Igt = 0;
    std::array<qint64, 2> Ult_Collarino{};
    QString Doc_Esclusi_Upload;
    qint16 Tipo_Impresa = 0;

    // Goods group (0) and the four subgroups (1-4) of the sector.
    std::array<QString, 5> Gruppi_Merce{};

    // Oil operation code groups.
    QString Codici_Nota_Obbligatoria;
    QString Codici_No_Dop;
    QString Codici_Cli_For2;
    QString Codici_Vasi_Diversi;
    QString Codici_Vasi_Uguali;

    // The operation under way.
    QString Op_Olio_Corrente;
    qint16 Tipo_Prodotto_Olio = 0;
    QString Tipo_Cli_For; // "C", "F" or ""
    QString Origine_Cli_For;
    QString Cod_Cli_Deposito;
    std::array<qint16, kSlot> Gest_Lotti{};
    std::array<qint16, kSlot> Obbligo_Lotto{};
    std::array<double, 4> Formato_Art{};
    std::array<double, kSlot> Contenuto_Mostrato{};
    std::array<double, kSlot> Contenuto_Calcolato{};
    std::array<QString, kSlot> Vasi_Scelti{};
    int Altezza_Barra = 0;
    int Larghezza_Barra = 0;
    std::array<std::array<QString, 10>, 2> Righe_Annotazione{};
    std::array<qint16, 2> Num_Righe_Annotazione{};
    qint32 Prg_Mov_Stampa = 0;

    // Wine product states, named by their digit; the sixth is empty.
    QStringList Stati_Prodotto;

    // The records the window read, in arrays of its own.
    VettoreParametri Record_Olio{};        // XX_PAR_REGLUTEM "009"
    VettoreParametri Record_Operazioni{};  // XX_PAR_REGLUTEM "011" or "010"
    VettoreParametri Export_Impresa{};     // XX_PAR_EXPORT "012"
    VettoreParametri Export_Gruppi_Vino{}; // XX_PAR_EXPORT "031"
};

// The six product states of the wine sector.
inline QStringList statiProdottoVino() {
    return {QStringLiteral("0-Non Atto"),       QStringLiteral("1-Atto"),
            QStringLiteral("2-Certificato"),    QStringLiteral("3-Atto in stoccaggio"),
            QStringLiteral("4-Atto a riserva"), QString()};
}
