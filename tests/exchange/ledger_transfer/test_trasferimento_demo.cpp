#include "core/FileRecordExport.h"
#include "exchange/ledger_transfer/RecordTrasferimento.h"
#include "exchange/ledger_transfer/ScansionePrimaNota.h"
#include "exchange/ledger_transfer/TabellaExport.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/AziendaDemoDiProva.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TrasferimentoDemo = AziendaDemoDiProva;

// The demo company as a user finds it: the link-table window lists every kind once, then a
// trial run on 2026, answering Yes to the questions about the codes still without a
// destination, writes the four files.
TEST_F(TrasferimentoDemo, ProvaSullAziendaDemoScriveIQuattroFile) {
    ContestoHost host = contestoHost();
    ContestoSuite suite = contestoSuite(host);
    Crea_Tabelle_Import_Export(suite);
    for (const QChar tipo : TabExport::kTipi)
        EXPECT_FALSE(Leggi_TABELLE_su_Q_Export(host, tipo).errore());

    QTemporaryDir uscita;
    StatoTrasferimento stato;
    stato.caselle =
        ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordTrasferimentoCoge));
    stato.caselle[ParametriTrasferimento::kCartella] = uscita.path();
    stato.Data_Dal = QStringLiteral("20260101");
    stato.Data_Al = QStringLiteral("20261231");
    stato.Elab_Prova = true;
    for (int i = 0; i < 20; ++i)
        dialoghi.rispondi(true);
    FileRecordExport file(fileTrasferimentoCoge());
    ASSERT_EQ(
        file.verificaEsistenzaFilesExport(
            uscita.path(), [&](int n) { return stato.caselle[n]; }, dialoghi, QStringLiteral("T")),
        0);
    ScansionePrimaNota scansione(host, file, stato);
    EXPECT_EQ(scansione.Esamina_CG_PRINOTAT(), 0);
    EXPECT_EQ(stato.trasferite, 3); // the sale, the purchase and the receipt of the sale
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
    const QDir d(uscita.path());
    const struct {
        const char* nome;
        int record;
    } file4[] = {{"MOVIM", 8 * kLunghezzaRecordMovim},
                 {"IVAMOV", 2 * kLunghezzaRecordIvamov},
                 {"CLIZYMP", kLunghezzaRecordCliFor},
                 {"FORZYMP", kLunghezzaRecordCliFor}};
    for (const auto& f : file4)
        EXPECT_EQ(QFileInfo(d.filePath(QString::fromLatin1(f.nome))).size(), f.record) << f.nome;
}

} // namespace
