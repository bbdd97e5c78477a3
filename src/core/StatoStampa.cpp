/*
 * Creates the run's printer and temporary folder on first request and settles which stored printer
 * is current. Scelta_Stampante matches the stored key against the installed printers and turns to
 * the settings window when nothing matches. On a match it also applies the settings once, with
 * Stampante_Impostata marking that as done. cambiaStampante opens the window first, then goes
 * through the same lookup.
 */
#include "core/StatoStampa.h"

#include "core/ApriFinestre.h"
#include "core/ParametriGenerali.h"
#include "platform/IniFile.h"
#include "platform/Percorsi.h"
#include "platform/StampanteQt.h"

#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

StatoStampa::StatoStampa(Dialoghi& dialoghi, Desktop& desktop, QString fileImpostazioni)
    : dialoghi(dialoghi), fileImpostazioni(std::move(fileImpostazioni)), desktop(desktop) {}

// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it.
StatoStampa::~StatoStampa() = default;

Stampante& StatoStampa::stampante() {
    if (!stampante_) {
        // With no printer installed: a PDF in the folder for saved output, named to the user
        // and opened when the output closes.
        stampante_ = std::make_unique<StampanteQt>(
            [this] {
                // The candidates are tried in order: configured folder, documents, home. The first
                // two must exist on disk to be taken.
                const QString cartella =
                    Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(), kSezioneAmbiente,
                                     fileImpostazioni);
                if (!cartella.isEmpty() && QDir(cartella).exists())
                    return cartella;
                // The PDF outlives the run: never the run's own temporary folder.
                const QString documenti =
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                return !documenti.isEmpty() && QDir(documenti).exists() ? documenti
                                                                        : QDir::homePath();
            },
            [this](const QString& pdf) { dispositivo.pdfScritti.append(pdf); });
    }
    return *stampante_;
}

// The previous printer object is destroyed here, so a reference obtained earlier from stampante()
// must not be used afterwards.
void StatoStampa::usaStampante(std::unique_ptr<Stampante> stampante) {
    stampante_ = std::move(stampante);
}

// The attempt is made once: after a failure the invalid object stays in place, so later calls
// return "" again without retrying.
QString StatoStampa::cartellaTemporanea() {
    if (!cartellaTemporanea_) {
        const QString modello = unisciPercorso(QDir::tempPath(), QStringLiteral("qlutem-XXXXXX"));
        cartellaTemporanea_ = std::make_unique<QTemporaryDir>(modello);
        if (!cartellaTemporanea_->isValid())
            erroreCartellaTemporanea_ =
                ErroreFile::daTesto(cartellaTemporanea_->errorString(), modello);
    }
    return cartellaTemporanea_->isValid() ? cartellaTemporanea_->path() : QString();
}

void mostraFrmlstamp(StatoStampa& stato) {
    if (stato.finestre)
        stato.finestre->apriModale(kFinestraFrmlstamp, Apertura{});
}

QString Scelta_Stampante(StatoStampa& stato, QString& didascalia) {
    ParametriStampante& p = stato.parametri;
    Stampante& stampante = stato.stampante();
    p.Indice_Stampante = -1;
    QString chiave = Leggi_Chiave_Ini(QStringLiteral("Printer"), QString(), kSezioneStampante,
                                      stato.fileImpostazioni);
    const QList<InfoStampante> elenco = stampante.stampanti();
    if (!chiave.isEmpty()) {
        for (int i = 0; i < elenco.size(); ++i) {
            if (chiaveStampante(elenco[i]) == chiave) {
                p.Indice_Stampante = static_cast<qint16>(i);
                didascalia = didascaliaStampante(elenco[i]);
                break;
            }
        }
    }
    if (p.Indice_Stampante == -1) {
        mostraFrmlstamp(stato);
        // The list is read again because the window may have changed the index. The range check
        // leaves the caption blank when the index is still -1 or lies beyond the list.
        const QList<InfoStampante> dopo = stampante.stampanti();
        didascalia = p.Indice_Stampante >= 0 && p.Indice_Stampante < dopo.size()
                         ? didascaliaStampante(dopo[p.Indice_Stampante])
                         : QString();
        // The printer confirmed in the window, if any, is the stored one.
        return Leggi_Chiave_Ini(QStringLiteral("Printer"), QString(), kSezioneStampante,
                                stato.fileImpostazioni);
    }
    // Later calls skip this block while the flag is 1, so they refresh the index and caption but
    // not the settings.
    if (p.Stampante_Impostata == 0) {
        stampante.impostaCorrente(p.Indice_Stampante);
        Leggi_Parametri_Stampante(p, chiave, stato.fileImpostazioni);
        DefinisceFontPrinter(p, stampante);
        p.Stampante_Impostata = 1;
    }
    return chiave;
}

void cambiaStampante(StatoStampa& stato, QLabel& nomeStampante) {
    mostraFrmlstamp(stato);
    QString didascalia;
    const QString chiave = Scelta_Stampante(stato, didascalia);
    nomeStampante.setText(didascalia);
    // Read again here because Scelta_Stampante skips the settings once the printer has been set
    // up.
    Leggi_Parametri_Stampante(stato.parametri, chiave, stato.fileImpostazioni);
}
