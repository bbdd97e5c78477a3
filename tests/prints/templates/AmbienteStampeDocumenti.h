/*
 * Prepares the company and folders that the windows of the template document prints work on. SetUp
 * builds on the base fixture, then removes record "008" and names the template and document
 * folders in the settings file; the helpers add templates and definitions and read the definitions
 * back.
 */
#pragma once

#include "prints/AmbienteParametriStampe.h"

#include "core/ParametriGenerali.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

// The company of the parametric prints' windows without record "008", and a template folder of
// its own named in the settings file, for the windows of the template document prints.
class AmbienteStampeDocumenti : public AmbienteParametriStampe {
protected:
    QString cartellaModelli;

    void SetUp() override {
        // Runs first, because the statements below use the company, the folder and the settings
        // file it prepares.
        AmbienteParametriStampe::SetUp();
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'");
        cartellaModelli = cartella.filePath(QStringLiteral("img"));
        QDir().mkpath(cartellaModelli);
        Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Path_File_Img"), cartellaModelli,
                          stato.fileImpostazioni);
        // This folder is named in the settings but not created here, unlike the template folder
        // above.
        Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Path_File_Rtf"),
                          cartella.filePath(QStringLiteral("documenti")), stato.fileImpostazioni);
    }

    // Writes a minimal RTF document, enough for a template of that name to exist with valid
    // content.
    void modello(const QString& nome) {
        QFile file(QDir(cartellaModelli).filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 }");
    }
    void definizioneDocumenti(const QString& famiglia, const QString& nome, const QString& campi,
                              const QString& file) {
        // No column names are given, so the five values must follow the order of the table's
        // columns.
        a.esegui("INSERT INTO XX_PAR_STAMPE VALUES (?, ?, ?, '', ?)",
                 {famiglia, nome, campi, file});
    }
    QVariant colonnaDocumenti(const QString& colonna, const QString& famiglia,
                              const QString& nome) {
        // A column name cannot be a bound parameter, so it is put into the text, while family and
        // name stay bound.
        return valore(QStringLiteral("SELECT %1 FROM XX_PAR_STAMPE WHERE tip_sta = ? AND "
                                     "des_sta = ?")
                          .arg(colonna),
                      {famiglia, nome});
    }
    int definizioni() { return valore("SELECT COUNT(*) FROM XX_PAR_STAMPE").toInt(); }
};
