/*
 * Reads the external editor and the image and document folders from the settings, writing a
 * default back for a key that has no value.
 */
#include "core/ImpostazioniModelli.h"

#include "core/ParametriGenerali.h"
#include "platform/Percorsi.h"
#include "platform/ProgramFolder.h"

namespace {

QString chiaveModelli(const QString& chiave, const QString& fileImpostazioni) {
    QString valore = Leggi_Chiave_Ini(chiave, QString(), kSezioneAmbiente, fileImpostazioni);
    if (valore.isEmpty()) {
        valore = percorsoEsternoPredefinito(chiave);
        // Stored at once, so the next reading finds the folder in the file. For keys without a
        // default the value written is empty.
        Scrive_Chiave_Ini(kSezioneAmbiente, chiave, valore, fileImpostazioni);
    }
    return valore;
}

} // namespace

QString percorsoEsternoPredefinito(const QString& chiave) {
    if (chiave.compare(kChiavePathFileImg, Qt::CaseInsensitive) == 0)
        return unisciPercorso(ProgramFolder::path(), QStringLiteral("img"));
    if (chiave.compare(kChiavePathFileRtf, Qt::CaseInsensitive) == 0)
        return unisciPercorso(ProgramFolder::path(), QStringLiteral("documenti"));
    return {};
}

ImpostazioniModelli Leggi_Prametri_Q_Lutem(const QString& fileImpostazioni) {
    ImpostazioniModelli m;
    m.Editor_Rtf = chiaveModelli(kChiaveEditorRtf, fileImpostazioni);
    // Normalised only in the result; the file keeps the text as it was.
    m.Path_File_Img = cartellaNormalizzata(chiaveModelli(kChiavePathFileImg, fileImpostazioni));
    m.Path_File_Rtf = cartellaNormalizzata(chiaveModelli(kChiavePathFileRtf, fileImpostazioni));
    return m;
}
