/*
 * Builds the surroundings that the printer tests share. The state object refers to the dialogs,
 * the desktop and a settings file in the temporary folder; the tests write that file through ini
 * and read results from the state and the recording printer. Opening the printer window runs a
 * callback that counts it and plays the user's choice.
 */
#pragma once

#include "core/Dispositivo.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

// A settings file in a temp folder, scripted dialogs, a printer without paper, and the windows
// of the printing procedures replaced by recorders.
struct AmbienteStampa {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    // Members are built in declaration order: this one needs the folder, dialogs and desktop above
    // it, and ini below needs its file path. Keep the order.
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    IniFile ini{stato.fileImpostazioni};
    // Not owned: the state holds the printer, and this pointer lets tests inspect it.
    StampanteRegistrata* stampante = nullptr;
    int frmlstampMostrata = 0;
    QStringList videoMostrati;
    std::function<void(StatoStampa&)> sceltaNellaFinestra; // what the user does in Frmlstamp

    AmbienteStampa() {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{QStringLiteral("Laser Ufficio"),
                                       QStringLiteral("HP LaserJet"), QStringLiteral("LPT1:")},
                                      {QStringLiteral("Aghi Magazzino"), QStringLiteral("Epson LQ"),
                                       QStringLiteral("\\\\srv\\lq")}},
                                     0);
        // Taken before the move, which leaves registrata empty.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        stato.finestre = &finestre;
        // The handlers capture this, so the object must stay where it was built.
        finestre.modali.insert(kFinestraFrmlstamp, [this](const Apertura&) {
            ++frmlstampMostrata;
            if (sceltaNellaFinestra)
                sceltaNellaFinestra(stato);
            // The result is empty whatever was chosen; a choice travels through the state and the
            // settings file.
            return QVariant();
        });
        stato.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
    }

    // Name, driver and port joined by commas, matching the first printer registered above. The
    // same text names the printer's section in the settings file.
    static QString chiaveLaser() { return QStringLiteral("Laser Ufficio,HP LaserJet,LPT1:"); }
    static QString chiaveAghi() { return QStringLiteral("Aghi Magazzino,Epson LQ,\\\\srv\\lq"); }

    void scriviStampante(const QString& chiave, const QString& nome, const QString& valore) {
        ini.write(chiave, nome, valore);
    }
    void scriviStampante(const QString& chiave,
                         std::initializer_list<std::pair<const char*, const char*>> valori) {
        for (const auto& [nome, valore] : valori)
            scriviStampante(chiave, QString::fromUtf8(nome), QString::fromUtf8(valore));
    }
    void scegli(const QString& chiave) {
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"), chiave);
    }
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
};
