/*
 * Checks how valoriTelematiciRegistro turns decoded parameters and five base file names into the
 * values of the register export. Inputs are either raw fixed-width strings passed through the
 * decodifica functions, or an empty decoded record with single fields overwritten. The cases cover
 * empty input, the single-register flag, path building and the slicing of packed strings.
 */
#include "wine/telematic/ValoriTelematiciRegistro.h"

#include <gtest/gtest.h>

namespace {

// Order matters: percorsiFile keeps these positions, so index 0 is MGMOVMAG and index 4 is VIGNE
// in the path checks below.
const std::array<QString, 5> kNomiFlussi{"MGMOVMAG", "ANACLIFO", "ARTICOLI", "VASI_VINARI",
                                         "VIGNE"};

// Starts from a decoded empty vector, so the two per-row lists are the only inputs that differ
// between cases. Entries with the same index belong to the same row.
ParametriTelematiciVino conRighe(const ParametriTelematiciVino::PerRiga& depositi,
                                 const ParametriTelematiciVino::PerRiga& stabilimenti) {
    ParametriTelematiciVino p = ParametriTelematiciVino::decodifica(VettoreParametri{});
    p.depositi = depositi;
    p.stabilimenti = stabilimenti;
    return p;
}

TEST(ValoriTelematiciRegistro, RecordVuotoDaValoriVuotiENomiSenzaCartella) {
    const auto v = valoriTelematiciRegistro(ParametriTelematiciVino::decodifica(VettoreParametri{}),
                                            {}, kNomiFlussi);
    EXPECT_EQ(v.N_Dep_Export, 0);
    EXPECT_FALSE(v.Stampa_Tutti_Dep);
    EXPECT_TRUE(v.Cod_CUAA.isEmpty());
    EXPECT_EQ(v.Genera_Files, 0);
    EXPECT_EQ(v.percorsiFile,
              (std::array<QString, 5>{"MGMOVMAG.CSV", "ANACLIFO.CSV", "ARTICOLI.CSV",
                                      "VASI_VINARI.CSV", "VIGNE.CSV"}));
}

TEST(ValoriTelematiciRegistro, RegistroUnicoSoloConPiuDepositiDiUnoStabilimento) {
    struct Caso {
        const char* nome;
        ParametriTelematiciVino::PerRiga depositi;
        ParametriTelematiciVino::PerRiga stabilimenti;
        qint16 nDep;
        bool unico;
    };
    // Blank depots are not counted, and gaps between rows are allowed. The flag needs at least two
    // depots sharing one non-empty establishment. In the fourth case the third row has a blank
    // depot but still carries S1: the count stays 2, yet the flag drops to false, unlike the first
    // case.
    const Caso casi[] = {
        {"due depositi, stesso stabilimento", {"001", "002"}, {"S1", "S1"}, 2, true},
        {"due depositi, stabilimenti diversi", {"001", "002"}, {"S1", "S2"}, 2, false},
        {"un deposito solo", {"001"}, {"S1"}, 1, false},
        {"stabilimento su riga senza deposito",
         {"001", "002", "   "},
         {"S1", "S1", "S1"},
         2,
         false},
        {"righe non contigue", {"001", "   ", "003"}, {"S1", "", "S1"}, 2, true},
        {"stabilimenti vuoti", {"001", "002"}, {"", ""}, 2, false},
    };
    for (const Caso& c : casi) {
        const auto v =
            valoriTelematiciRegistro(conRighe(c.depositi, c.stabilimenti), {}, kNomiFlussi);
        EXPECT_EQ(v.N_Dep_Export, c.nDep) << c.nome;
        EXPECT_EQ(v.Stampa_Tutti_Dep, c.unico) << c.nome;
    }
}

TEST(ValoriTelematiciRegistro, FileDentroLaCartellaConOSenzaSeparatoreFinale) {
    // Path_Export must keep the folder exactly as given, while the file paths use forward slashes
    // with exactly one separator before the name.
    for (const QString cartella : {"C:\\TELEMATICI\\", "C:\\TELEMATICI", "C:/TELEMATICI/"}) {
        ParametriTelematiciVino p = ParametriTelematiciVino::decodifica(VettoreParametri{});
        p.cartella = cartella;
        const auto v = valoriTelematiciRegistro(p, {}, kNomiFlussi);
        EXPECT_EQ(v.Path_Export, cartella);
        EXPECT_EQ(v.percorsiFile[0], "C:/TELEMATICI/MGMOVMAG.CSV") << cartella.toStdString();
        EXPECT_EQ(v.percorsiFile[4], "C:/TELEMATICI/VIGNE.CSV") << cartella.toStdString();
    }
}

TEST(ValoriTelematiciRegistro, OpzioniProgressiviEArticoli) {
    VettoreParametri r030{};
    // Sliced by position: 16 characters, then 8 holding "000123" plus two padding spaces that are
    // trimmed, then the separator. Removing the padding would shift the ";".
    r030[1] = QStringLiteral("RSSMRA80A01H501U000123  ;");
    // Two five-digit counters packed together, expected as "00007" and "00008" with their leading
    // zeros kept.
    r030[8] = QStringLiteral("0000700008");
    r030[11] = QStringLiteral("00001");
    r030[15] = QStringLiteral("0101");
    VettoreParametri r031{};
    // Three-character slots, so "SF " needs its trailing space to keep the later codes aligned.
    r031[1] = QStringLiteral("VINSF CF BT DER");
    // Five-character slots: the blank second one stays as an empty entry, so CHIU remains at index
    // 2 instead of moving up.
    r031[2] = QStringLiteral("APER      CHIU ");
    const auto v = valoriTelematiciRegistro(ParametriTelematiciVino::decodifica(r030),
                                            ParametriArticoliVino::decodifica(r031), kNomiFlussi);
    EXPECT_EQ(v.Cod_CUAA, "RSSMRA80A01H501U");
    EXPECT_EQ(v.Cli_Cons_Finali, "000123");
    EXPECT_EQ(v.Sep_Export, ";");
    EXPECT_EQ(v.Prg_Export[0][0], "00007");
    EXPECT_EQ(v.Prg_Export[0][1], "00008");
    EXPECT_EQ(v.Prg_Export[1][0], "00001");
    EXPECT_EQ(v.Genera_Files, 0);
    EXPECT_EQ(v.Opz_Export, (std::array<qint16, 3>{1, 0, 1}));
    EXPECT_EQ(v.Gruppi_Merc, (std::array<QString, 5>{"VIN", "SF", "CF", "BT", "DER"}));
    EXPECT_EQ(v.Doc_Esclusi_Export, (std::array<QString, 6>{"APER", "", "CHIU", "", "", ""}));
}

} // namespace
