#pragma once

// What the template document print window holds while it is open: its work mode, the
// document handed in or chosen, the template settings, the activated print and the state of
// one run, which the document runs and the merge share.

#include "suitedb/DefinizioneStampa.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace StampeDocumenti {

// The families of the document prints, equal to the window's work mode.
inline const QString kFamigliaArticoli = QStringLiteral("1");
inline const QString kFamigliaAnagrafiche = QStringLiteral("2");
inline const QString kFamigliaMovimenti = QStringLiteral("3");

// The free-variable codes whose answers are kept from one document to the next.
inline constexpr int kPrimoCodiceVariabile = 160;
inline constexpr int kCodiciVariabili = 20;

// A line width of 132 for the device of a text template.
inline constexpr qint16 kLarghezzaRigaDocumenti = 132;

struct StatoFrmZqQXSTDO {
    // The work mode of the window's opening record, kept for its whole life.
    QString Tipo_Lavoro;

    // The document.
    qint32 Prg_Movimento_Doc = 0;
    QString CodDepSel = QStringLiteral("000");
    QString Data_Da; // TData as yyyymmdd, "" when empty
    QString Data_A;  // TDataF as yyyymmdd, "" when empty
    // The depot of the registers, taken when the to-date is left.
    QString Deposito_Corrente;

    // The template settings.
    QString Editor_Rtf;
    QString Path_File_Img; // the template folder
    QString Path_File_Rtf; // the folder of the documents made

    // The print list and the activated print.
    qint16 Carica_Stampe = 0;
    // The print preselected by name: the linked or last saved one (the window's own).
    QString Filtro_Lista;
    DefinizioneStampa definizione; // the activated definition
    qint16 Stampa_Rtf = 1;         // 1 RTF template, 0 text template
    QString Campo_999;             // work mode "3": the code printed at each row mark

    // Record "008" applied.
    std::array<QString, 5> Parametri_MVV{};
    qint16 Lun_Riga1_Articolo = 50;

    // The run.
    std::array<QString, kCodiciVariabili> Valori_Variabili{};
    QList<qint32> Righe_Selezionate;
    QStringList Righe_Pagina;
    qint16 Numero_Righe_Pagina = 0;
    qint32 PrRiga = 0;
    qint16 Indice_Riga_Blocco = 0;
    qint16 Num_Campo_Input = 0;
    qint16 Collo_Alternato = 0;
    QString Nome_File_Dispositivo; // the path of the last document file written

    // Exchanged with the free-variable dialog.
    QString Testo_Scambio = QStringLiteral("0");
    qint16 Modo_Scambio = 0;
    qint16 Lunghezza_Scambio = 0;
    qint16 Non_Richiedere_Scambio = 0;
    qint16 Campo_Scambio = 0;
    qint16 Copie_Scambio = 0;
};

} // namespace StampeDocumenti
