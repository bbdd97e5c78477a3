#pragma once

// The boxes of the import windows as the demo company's files want them, for the tests that
// run those imports: only the folder of the files changes from test to test.

#include "exchange/consortium_ddt_import/RigaConsorzio.h"
#include "exchange/invoice_import/RecordImportFatture.h"

#include <QString>

#include <cstddef>

// The consortium DDT import of demo/kelvaro/DDT_KELVARO.TXT in cartella ("…/").
inline Consorzio::BoxConsorzio boxConsorzioDemo(const QString& cartella) {
    Consorzio::BoxConsorzio box{};
    box[1] = QStringLiteral("Creazione DDT da file TXT");
    box[4] = cartella;
    box[5] = QStringLiteral("DDT_KELVARO.TXT");
    const char* gruppi[] = {"DCO", "6101002", "22", "002", "C", "DQU", "6101003", "22", "002", "Q"};
    for (int i = 0; i < 10; ++i)
        box[std::size_t(6 + i)] = QString::fromLatin1(gruppi[i]);
    const char* griglia[] = {"0,375", "",     "",     "",     "",     "0,50", "",     "",
                             "",      "",     "0,75", "1,50", "0,30", "0,80", "0,20", "1,50",
                             "3,00",  "0,60", "1,60", "0,40", "3",    "",     "",     "",
                             "",      "5",    "",     "",     "",     ""};
    for (int i = 0; i < 30; ++i)
        box[std::size_t(16 + i)] = QString::fromLatin1(griglia[i]);
    box[0] = QStringLiteral("0,02");
    box[46] = QStringLiteral("RS");
    box[47] = QStringLiteral("Art. 44  Regolamento  Interno-Delibera Cda del 15/10/2008");
    box[48] = QStringLiteral("EMESSO DA WALMORIKA SRL");
    return box;
}

// The invoice import of demo/fatture/FATTURE.TXT in cartella ("…/").
inline BoxImportFatture boxFattureDemo(const QString& cartella) {
    BoxImportFatture box{};
    box[1] = QStringLiteral("Import Fatture su q/");
    box[4] = cartella;
    box[5] = QStringLiteral("FATTURE.TXT");
    box[11] = QStringLiteral("0000000000");
    box[12] = QStringLiteral("0401001");
    box[13] = QStringLiteral("090");
    box[14] = QStringLiteral("093");
    box[15] = QStringLiteral("FA");
    box[16] = QStringLiteral("ND");
    box[18] = QStringLiteral("01");
    box[19] = QStringLiteral("6101001");
    box[21] = QStringLiteral("01");
    box[22] = QStringLiteral("6101001");
    box[23] = QStringLiteral("2301001");
    box[24] = QStringLiteral("6101004");
    box[25] = QStringLiteral("6101005");
    box[26] = QStringLiteral("22");
    return box;
}
