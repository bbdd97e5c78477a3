#pragma once

#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The suite's state on the company of AmbienteTools, with a settings file and a password key of
// its own, for the windows a test opens; the windows these open are scripted in `finestre`.
class StatoSuiteDiProva : public testing::Test {
protected:
    // The common archives in the company database, or in their own.
    explicit StatoSuiteDiProva(bool comuneSeparato = false) : a(comuneSeparato) {}

    AmbienteTools a;
    QTemporaryDir cartella;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    StatoSuite stato{a.dialoghi, desktop, cassaforte,
                     cartella.filePath(QStringLiteral("Q_Lutem.ini"))};

    // Connects the state to the company and its common archives; the company code and caption
    // are set when given.
    void connettiStato(const QString& testoAzienda = QString(),
                       const QString& aziendaSel = QString()) {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = a.nomeComune;
        if (!aziendaSel.isEmpty())
            stato.parametri.Azienda_Sel = aziendaSel;
        if (!testoAzienda.isEmpty())
            stato.Testo_Azienda = testoAzienda;
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
    }

    // The recorded printer with the one printer "Laser" on LPT1:, chosen in the settings.
    StampanteRegistrata* usaStampanteLaser() {
        auto s = std::make_unique<StampanteRegistrata>();
        s->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        StampanteRegistrata* const registrata = s.get();
        stato.stampa.usaStampante(std::move(s));
        IniFile(stato.fileImpostazioni)
            .write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                   QStringLiteral("Laser,HP,LPT1:"));
        return registrata;
    }
};
