#pragma once

// The state of the milling workbench that its parameters, its document-type selector and the
// milling charge read and set, under the window's own names. Lists indexed by the account of a
// load use entries 1 (own account) and 2 (members' account); document-type lists are texts of
// five-character slots, slot 1 the operation's default.

#include <QString>
#include <QtGlobal>

#include <array>

// The width of a slot of the document-type lists.
inline constexpr int kSlotTipiDoc = 5;

struct FaseTemperatura {
    QString nome;        // the phase name of the parameters
    QString descrizione; // the description of the processing being entered
};

struct StatoMolitura {
    // Document-type selector: the goods group of oil, then the subgroups of bulk oils,
    // packaged oils, olives and pomace; the olive-load types by account.
    std::array<QString, 5> Gruppi_Merc_Olio;
    std::array<QString, 3> Tipi_Doc_Carico_Olive;

    // Document-type lists of the operations.
    std::array<QString, 3> Tipi_Doc_Scarico_Olive;
    std::array<QString, 3> Tipi_Doc_Carico_Olio; // entry 2 has six slots
    QString Tipi_Doc_Carico_Sansa;
    QString Tipi_Doc_Addebito;
    QString Tipo_Doc_Scarico_Cont;

    // Articles by processing type (0 industrial, 1 first cold pressing, 2 cold extracted,
    // 3 seed oil) and kind (0 oil, 1 olives, 2 pomace, 3 vegetation water, 4 milling charge);
    // yields by type and kind (0 oil, 2 pomace, 3 water).
    std::array<std::array<QString, 5>, 4> Articoli_Lavorazione;
    std::array<std::array<QString, 4>, 4> Rese_Lavorazione;
    QString Resa_Olio;
    QString Resa_Acqua;

    std::array<FaseTemperatura, 4> Desc_Temperature;
    QString Listino_Molitura;
    QString Gruppo_No_Addebito;

    // Weight bands of the milling charge, read only while bands apply.
    std::array<QString, 4> Scaglioni_Kg;
    std::array<QString, 4> Scaglioni_Listino;
    qint16 Flg_Prz_Forfettario = 0;
    qint16 Flg_Prz_Scaglionati = 0;

    // Options of record "012".
    qint16 Flg_Dt_Giorno = 0;
    qint16 Flg_Stampa_Resa = 0;
    qint16 Flg_Stampa_Temperature = 0;
    qint16 Flg_Cont_Acqua = 0;
    qint16 Flg_Stampa_Acidita = 0;
    qint16 Flg_Stampa_Tp_Lav = 0;
    qint16 Flg_Stampa_Qta_Dep = 0;
    qint16 Flg_Stampa_Doc = 0;
    qint16 Flg_Applica_Scaglioni = 0;
    qint16 Num_Doc_Stampa = 0;
    qint16 Flg_Doc_C_Proprio = 0;
    qint16 Flg_Stampa_Dt_Lav = 0;

    // The load in the panel: account (1 own, 2 members'), already processed, member.
    qint16 Tipo_Conto = 0;
    qint16 Riga_Elaborata = 0;
    QString Cliente_Sel;
    // The load in work: its movement row, olive article, the document type of its head, the
    // processing type of its olives (0 to 3) and the movements already generated for it
    // (oil, olive unload, pomace, water, processing document, pomace returned).
    qint32 Movimento_Sel = 0;
    qint16 Riga_Movimento_Sel = 0;
    QString Articolo_Olive;
    QString Tipo_Doc_Pesata;
    qint16 Tipo_Lavorazione_Sel = 0;
    std::array<qint16, 6> Mov_Gia_Generati{};
    // The selection of loads: how many, and their document numbers joined by "/".
    qint16 Totale_Righe = 0;
    QString Documenti_Selezionati;
    // The tank field that last had the focus: 26, 27 or 29; 0 none.
    qint16 Cisterna_Attiva = 0;
    // 1 while the search fills the list: a click then takes no line.
    qint16 Flg_Salta_Controllo = 0;
    // Set by the milling charge: the oil goes to the mill's tanks; the charge's taxable amount.
    qint16 Flg_Olio_In_Cisterna = 0;
    QString Imponibile_Molitura = QStringLiteral("0");
};
