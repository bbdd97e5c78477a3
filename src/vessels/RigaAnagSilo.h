#pragma once

// The vessel master file ANAGSILO: its name and the line of one oil vessel (17 fields each
// followed by ";", 201 characters), with the texts of the fields that are missing.
//
//   DatiAnagSilo d;  d.cuaa = "01234567890";  d.stabilimento = "12345";  d.Cod_Rec = "S1"; ...
//   const RigaAnagSilo r = Prepara_Riga_UpLoad(d);   // r.riga (none for a negative balance)
//   nomeFileAnagSilo("01234567890", "15/12/2026", "00004")

#include <QString>

#include <optional>

// The columns of the vessel's oil origin (XX_TAB_ORIGINE) the file reads.
struct OrigineAnagSilo {
    QString Ex_Ori;
    QString Tp_Ori;
    QString Sp_Ori;
    QString Tp_Lav;
    QString Fl_Bio;
};

struct DatiAnagSilo {
    QString cuaa;
    QString stabilimento;
    QString Cod_Rec;
    double capacita = 0; // Qta_Rec, kilograms
    double saldo = 0;    // at the balance date, kilograms
    QString dataSaldo;   // dd/mm/yyyy
    // The vessel's origin row; nullopt when it has none or the table does not hold it.
    std::optional<OrigineAnagSilo> origine;
    bool origineIndicata = false; // Ori_Olio_Rec not empty
    QString Tip_Rec;
};

struct RigaAnagSilo {
    std::optional<QString> riga; // nullopt: no line for this vessel
    QString errori;              // ".Il Campo <...> ... -" texts, "" for none
};

inline const QString kTipoFileAnagSilo = QStringLiteral("ANAGSILO");

RigaAnagSilo Prepara_Riga_UpLoad(const DatiAnagSilo& d);

// CUAA "_" yyyymmdd "_" progressive "_ANAGSILO.txt".
QString nomeFileAnagSilo(const QString& cuaa, const QString& dataInvio, const QString& progressivo);
// The five digits after a progressive: its numeric value plus 1, the last five digits.
QString progressivoSuccessivo(const QString& progressivo);
