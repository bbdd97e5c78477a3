#pragma once

#include "platform/Stampante.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

inline const QString kSezioneStampante = QStringLiteral("STAMPANTE");

// The printer state of the run: the chosen printer and its settings from Q_Lutem.ini.
struct ParametriStampante {
    qint16 Indice_Stampante = -1; // position in the printer list, -1 none
    qint16 Stampante_Impostata = 0;
    QString Font_Normale;
    QString Font_Compresso;
    QString Pos_Font_Normale;
    QString Pos_Font_Compresso;
    qint16 Grassetto_Stampa = 0;
    qint16 Margine_Superiore = 0;
    qint16 Margine_Inferiore = 0;
    qint16 Righe_Verticale = 0;
    qint16 Righe_Orizzontale = 0;
    qint16 Righe_Pagina = 0;
    QString Tipo_Carattere;         // "n" normal, "c" compressed
    QString Orientamento_Stampa;    // "1" portrait, "2" landscape
    QString Richiesta_Font_Normale; // "n": the next print on the printer in the normal font
    std::optional<FontStampa> Font_Stampa;
};

inline constexpr qint16 kRigheVerticalePredefinite = 66;
inline constexpr qint16 kRigheOrizzontalePredefinite = 48;

// A number of the printer settings: the leading number of the text, rounded; 0 for an empty
// or non-numeric text and for a number outside 16 bits.
qint16 numeroParametro(const QString& testo);

// Loads the settings of the printer's section into the state (the printer is not touched).
void Leggi_Parametri_Stampante(ParametriStampante& parametri, const QString& chiave,
                               const QString& fileImpostazioni);

// The fixed-pitch family the printer window proposes among a printer's fonts when none is
// stored: "Courier New", else "Liberation Mono" (the same widths), else the system's fixed
// font; "" when the printer has none of them.
QString fontProposto(const QStringList& fonts);

// Gives the printer the font of kind Tipo_Carattere (the normal one when requested), bold,
// orientation and the starting position.
void DefinisceFontPrinter(ParametriStampante& parametri, Stampante& stampante);

// The printer settings as the printer settings window stores them.
struct ValoriStampante {
    QString Lunghezza;
    QString Lunghezza_O;
    QString Top;
    QString Bottom;
    QString FontNormal;
    QString PosNormal;
    QString FontCompres;
    QString PosCompres;
    QString Grassetto;     // "1" or "0"
    QString TipoCarattere; // "NORMALE", "COMPRESSO" or "ITALICO"
    QString Orientamento;  // "ORIZZONTALE" portrait, "VERTICALE" landscape
};

// Stores the printer as the chosen one, its settings in its own section, and the folder of the
// temporary files. false when the settings file cannot be written.
bool Scrive_Parametri_Stampante(const QString& fileImpostazioni, const QString& chiave,
                                const ValoriStampante& valori, const QString& percorsoFileTemp);
