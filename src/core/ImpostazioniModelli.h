#pragma once

// The settings of the template document prints (section AMBIENTE) and the defaults that the
// paths window proposes for its empty fields.
//
//   const ImpostazioniModelli m = Leggi_Prametri_Q_Lutem(stato.fileImpostazioni);
//   const QString modello = unisciPercorso(m.Path_File_Img, rigaFil);

#include <QString>

// The paths window, opened modally by name; its OK stores the keys below.
inline const QString kFinestraPath_Est = QStringLiteral("Path_Est");

inline const QString kChiaveEditorRtf = QStringLiteral("Editor_Rtf");
inline const QString kChiavePathFileImg = QStringLiteral("Path_File_Img");
inline const QString kChiavePathFileRtf = QStringLiteral("Path_File_Rtf");

// What an empty key of the paths window stands for: the program folder's "img" for
// Path_File_Img, its "documenti" for Path_File_Rtf, and "" for a program (Editor_Rtf and the
// others: the desktop's program for the file's type).
QString percorsoEsternoPredefinito(const QString& chiave);

struct ImpostazioniModelli {
    QString Editor_Rtf;    // "" : the desktop's program
    QString Path_File_Img; // folder of the templates, without a final separator
    QString Path_File_Rtf; // folder of the documents made, without a final separator
};

// Reads Editor_Rtf, Path_File_Img and Path_File_Rtf of section AMBIENTE of the settings file;
// a key that is empty or missing takes its default, which is written back into the file. The
// folders come in this system's form, without a final separator (cartellaNormalizzata).
ImpostazioniModelli Leggi_Prametri_Q_Lutem(const QString& fileImpostazioni);
