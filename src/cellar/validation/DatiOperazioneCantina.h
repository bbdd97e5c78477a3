#pragma once

// The one value a cellar operation window hands to the posting at "&Genera Movimenti": the
// operation as the user filled it (header, the three article frames, the vessel chosen in each
// slot, lots, seals, the DOP/IGP frame, the ageing boxes) and the window state that the checks
// and the postings read. Texts as the controls hold them; vessel codes and capacities as the
// vessel list model gives them, never taken from a line's text.
//
//   DatiOperazioneCantina op;
//   op.settore = settoreDi(contesto.tipoLavoro());
//   op.testata.Cod_Doc = ui.Cod_Doc->text(); ...
//   op.telai[0].Cod_Art = ui.Cod_Art_0->text(); ...
//   op.vasi[0].Lista_Rec = {indice, codice, capacita}; op.vasi[0].Lista_Rec_Abilitata = ...
//   op.stato.Ind_Operazione = stato.Ind_Operazione; ... (the names of StatoQ_G_PROD)
//
// Arrays run by frame (0 load, 1 unload, 2 other) and by vessel slot (0 load, 1 unload, 2 the
// second unload of a blending). The validations write into it what the posting takes from
// them (annotation lines, notes, origin types, ageing days).

#include "cellar/validation/SettoreCantina.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// The header of the operation.
struct TestataOperazioneCantina {
    QString Cod_Doc;   // document type of the operation
    QString Des_Op;    // its description as shown
    QString DT_0;      // registration date "dd/mm/yyyy"
    QString DT_1;      // document date "dd/mm/yyyy"
    QString Num_Doc_0; // document number
    // Num_Doc_0 still holds the window's proposal (not typed by the user): the posting takes
    // the number anew under the numbering lock.
    bool Num_Doc_0_Proposto = false;
    QString Alf_Doc_0; // series
    QString Ora_Reg;   // "hh:mm"
    QString Cod_Dep;   // depot
    QString Cli_For_0; // customer or supplier
    QString Cli_For_1; // destination party
    QString Anno_Sel;  // year, four digits
};

// One article frame.
struct TelaioArticolo {
    QString Cod_Art;
    QString Des_Art; // caption of the description
    QString Qta;     // quantity as typed ("12,5")
    QString Prezzo;  // unit price as typed
    QString Lb_Um;   // caption of the unit
    bool Cod_Art_Abilitato = true;
};

// The vessel chosen in a slot's combo, as the vessel list model holds it.
struct VasoScelto {
    int indice = 0;      // entry of Lista_Rec; 0 the empty entry
    QString codice;      // "" for the empty entry
    double capacita = 0; // litres
};

struct SlotVaso {
    VasoScelto Lista_Rec;
    bool Lista_Rec_Abilitata = false;
    bool Frm_Rec_Abilitato = false;
};

// The seal annotation of the bottling register (Frm_Nt_Ri, operation 26).
struct AnnotazioneContrassegni {
    int Tp_Op = 0;    // 0 "Acquisto ", 1 "Carico", 2 "Scarico", 3 "Vendita", 4 "Nota Libera"
    QString Tp_Vino;  // "DOC ", "DOCG", "ALTRO"
    QString Contr_0;  // written by the validation
    QString Contr_1;  // first seal number
    QString Contr_2;  // last seal number
    QString Contr_3;  // series
    QString Contr_4;  // total number of seals
    QString Contr_5;  // bottle capacity in litres
    QString Contr_6;  // written by the validation
    QString Contr_7;  // product that receives the seals
    QString Contr_8;  // bottling lot
    QString Contr_9;  // report number
    QString DT_5;     // its date
    QString Contr_10; // judgement number
    QString DT_6;     // its date
    QString Contr_11; // free note
};

// The seals of a wine load ("N.ro dei Contrassegni").
struct ContrassegniVino {
    QString Contr_20; // series
    QString Contr_21; // first number
    QString Contr_22; // last number
};

// "Notizie circuito DOP/IGP" of the oil sector.
struct CircuitoDopIgp {
    QString DT_7;     // harvest date
    QString Contr_12; // harvest hour
    QString DT_8;     // milling date
    QString Contr_13; // milling hour
    QString Contr_14; // first seal number
    QString Contr_15; // last seal number
    QString Contr_16; // certificate number
    QString Contr_17; // vintage
    QString DT_9;     // certificate date
};

// "Estremi Certificazione" of the wine sector.
struct CertificazioneVino {
    QString Num_Doc_1; // number
    QString Alf_Doc_1; // prefix
    QString DT_4;      // date
};

// The ageing frame Frm_Inv.
struct CicloInvecchiamento {
    // 0 "Inizio", 1 "Sospensione", 2 "Ripresa", 3 "Fine".
    std::array<bool, 4> Ciclo_Inv{};
    bool Inizio_Aff = false; // "Inizio affinamento"
    bool Frm_Inv_Abilitato = false;
    bool Ciclo_Inv_0_Abilitato = false;
    QString Num_Doc_4; // batch ("Partita n.ro")
};

// The window state the checks and the postings read, under the window's names.
struct StatoOperazioneCantina {
    qint16 Ind_Operazione = 0;
    std::array<QString, 151> Lista_Parametri{};
    qint16 Obbligo_Botte = 0;
    qint16 Scarico_Diba = 0;
    qint16 Attiva_Stampa_Doc = 0;
    std::array<QString, 3> Vasi_Scelti{}; // multi-vessel mode: codes joined by "|"
    std::array<qint16, 3> Gest_Lotti{};
    std::array<qint16, 3> Obbligo_Lotto{};
    // Register annotation: side 0 load, side 1 unload, lines 0-9.
    std::array<std::array<QString, 10>, 2> Righe_Annotazione{};
    std::array<qint16, 2> Num_Righe_Annotazione{};
    qint32 Prg_Mov_Stampa = 0;

    QString Op_Olio_Corrente;              // oil operation definition of Cod_Doc
    std::array<QString, 5> Gruppi_Merce{}; // goods group (0) and subgroups (1-4)
    QString Cod_Attivita = QStringLiteral("01");
    QString Cod_Cli_Deposito;
    std::array<qint64, 2> Ult_Collarino{}; // last seal on a load (0), on an unload (1)
    QString Codici_Nota_Obbligatoria;
    QString Codici_No_Dop;
    QString Codici_Vasi_Diversi;
    QString Codici_Vasi_Uguali;
    QString Tipo_Doc_Scarico_Cont;
    qint16 St_Dop_Igt = 0;
    QStringList Stati_Prodotto; // the wine product states by digit
};

struct DatiOperazioneCantina {
    // The sector of the window's own opening record.
    SettoreCantina settore = SettoreCantina::Olio;
    TestataOperazioneCantina testata;
    std::array<TelaioArticolo, 3> telai{};
    std::array<SlotVaso, 3> vasi{};
    QString Num_Doc_2; // lot of the load frame
    QString Num_Doc_3; // lot of the unload frame
    QString Nota_0;    // load note
    QString Nota_1;    // unload note
    ContrassegniVino contrassegni;
    AnnotazioneContrassegni annotazione;
    CertificazioneVino certificazione;
    CircuitoDopIgp dopIgp;
    CicloInvecchiamento invecchiamento;
    StatoOperazioneCantina stato;

    // Filled by the validations for the posting.
    // Oil: the origin type (Tp_Ori) of the load (0) and unload (1) article; "" none.
    std::array<QString, 3> Origini_Olio{};
    // Wine, "Fine" ticked: the ageing days the posting stores on the unload article.
    std::optional<qint32> Giorni_Invecchiamento = std::nullopt;
};
