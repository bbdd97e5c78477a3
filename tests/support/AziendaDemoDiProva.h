#pragma once

// The demo company and its common archives on two connections, linked as the connection opener
// links them, with scripted dialogs: for the tests that run a routine on the demo data.

#include "platform/Db.h"
#include "support/ContestoHostDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

class AziendaDemoDiProva : public testing::Test {
protected:
    void SetUp() override {
        database.creaAziendaDemo();
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
        ASSERT_TRUE(azienda.collegaArchivioComune(comune).ok());
    }

    // The host context of company 001 for the work mode `tipoLavoro`.
    ContestoHost contestoHost(const QString& tipoLavoro = QStringLiteral("00")) {
        return contestoHostDiProva(azienda, comune, dialoghi, tipoLavoro);
    }

    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;
};
