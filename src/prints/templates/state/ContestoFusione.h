#pragma once

// The state one document run shares with the template output and the line merge: what the
// print window hands over (settings, the chosen print, its selections) and what the run moves
// (counters, the collected rows, the page buffer, the free-variable answers).

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <limits>

class Desktop;
class Dialoghi;
struct StatoStampa;

namespace StampeDocumenti {

class FonteCampi;
class InputVariabili;

// Indice_Riga_Blocco once the row block has passed its last collected row.
inline constexpr int kBloccoFinito = std::numeric_limits<int>::max();
// Valori_Variabili holds the answers of the codes 160 to 179 at the code less 160.
inline constexpr int kBaseVariabili = 160;
inline constexpr int kNumeroVariabili = 20;
// Length of the record of the special article input.
inline constexpr int kLunghezzaRecordSpeciale = 95;
inline const QString kTitoloStampaDocumenti = QStringLiteral("Stampa Documenti da");

struct ContestoFusione {
    // From the window, fixed for the run.
    QString Tipo_Lavoro; // "1" articles, "2" parties, "3" stock documents
    QString titoloFinestra = kTitoloStampaDocumenti;
    QString Path_File_Img;      // template folder
    QString Path_File_Rtf;      // documents folder
    QString nomeModello;        // template file name of the chosen print
    qint16 Stampa_Rtf = 0;      // 1: an RTF template
    QString Campo_999;          // row-block field code, "" none
    bool Salva_File = false;    // "Salva Documenti stampati"
    bool Input_Var_Lib = false; // "Richiedi Sost. Variabili Libere"
    QString Sel_Su_Cod_Art;     // "@" first: free input
    QString Collo_Ini;          // next parcel number
    QString Dt_Stampa;          // print date dd/mm/yyyy
    QString Num_Doc;
    QString Alfa_Doc;
    QString TDataF = QStringLiteral("00/00/0000");

    // Moved by the run, the template output and the line merge.
    qint32 PrRiga = 0;
    QList<qint32> Righe_Selezionate; // prg_movimento_riga, position 1 first
    QStringList Righe_Pagina;        // page buffer, line 1 first
    qint32 Numero_Righe_Pagina = 0;
    int Indice_Riga_Blocco = 0; // 0, then the row reached, kBloccoFinito
    qint16 Ripeti_Documento = 0;
    qint16 Documenti_Per_Foglio = 0;
    QString Nome_File_Documento;   // the document file being made (no folder)
    QString Nome_File_Dispositivo; // the last document file of the run
    // The run's documents the desktop could not open, each name once (a document not saved
    // under a name of its own is written again under the template's name).
    QStringList Documenti_Non_Aperti;
    qint16 Collo_Alternato = 0;
    int Num_Campo_Input = 0; // first special-input code met
    std::array<QString, kNumeroVariabili> Valori_Variabili{};
    qint16 Copie_Scambio = 0;
    bool Non_Richiedere_Scambio = false;
    QString Valore_Scambio; // the last special-input record
    // As the last dialog left it: -2 ("Scelta Nuovo Articolo") opens the next special input
    // on the article list.
    qint16 Modo_Scambio = 0;

    // The template's lines as last read, used again while its file stays as it was.
    struct ModelloLetto {
        QString percorso;
        QDateTime modificato;
        qint64 dimensione = -1;
        QStringList righe;
    };
    ModelloLetto modelloLetto;

    bool inputLibero() const { return Sel_Su_Cod_Art.startsWith(u'@'); }
};

// Everything the merge procedures work with: the run's context, where field values come
// from, the free-variable dialog, the messages, the desktop, and the output device of a text
// template (null for an RTF template).
struct AmbienteFusione {
    ContestoFusione& contesto;
    FonteCampi& fonte;
    InputVariabili& variabili;
    Dialoghi& dialoghi;
    Desktop& desktop;
    StatoStampa* stampa = nullptr;

    // The output device is the printer.
    bool suStampante() const;
};

} // namespace StampeDocumenti
