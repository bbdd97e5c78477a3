/*
 * Runs the presence check that asks the user to retry when the disk gives an error. A scripted
 * probe stands for the disk and scripted dialogs for the user. Each case fixes the probe's answers
 * and the user's replies, then compares the result, the number of probes and the exact messages
 * shown.
 */
#include "core/RiprovaDisco.h"
#include "support/ScriptedDialoghi.h"

#include <QQueue>

#include <gtest/gtest.h>

namespace {

// The cases differ just in the error type; number and path are fixed, and the path is the one the
// probe is asked about.
ErroreFile erroreDiProvaRiprova(ErroreFile::Tipo tipo) {
    ErroreFile e;
    e.tipo = tipo;
    e.numero = 5;
    e.percorso = QStringLiteral("/dati/file.txt");
    return e;
}

struct CasoPresenza {
    const char* nome;
    // An empty optional means the file is there; a type means the probe failed with that error.
    QList<std::optional<ErroreFile::Tipo>> sonde; // the probe's answers, in order
    QList<bool> risposte;                         // Retry (true) or Cancel
    bool atteso;
    int sondeAttese;
    QStringList testiAttesi;
};

class PresenteRiprovandoProva : public ::testing::TestWithParam<CasoPresenza> {};

TEST_P(PresenteRiprovandoProva, SondaRiprovataFinoAllEsito) {
    const CasoPresenza& caso = GetParam();
    ScriptedDialoghi dialoghi;
    // Replies must be queued before the call, because the function asks while it runs.
    for (const bool r : caso.risposte)
        dialoghi.rispondiRiprova(r);
    QQueue<std::optional<ErroreFile::Tipo>> sonde;
    for (const auto& s : caso.sonde)
        sonde.enqueue(s);
    int chiamate = 0;
    const auto sonda = [&](const QString& percorso) -> std::optional<ErroreFile> {
        EXPECT_EQ(percorso, QStringLiteral("/dati/file.txt"));
        ++chiamate;
        // Once the script is used up the probe answers "present", so a surplus call ends the loop
        // and shows up in the count instead of dequeuing from an empty queue.
        const auto tipo = sonde.isEmpty() ? std::nullopt : sonde.dequeue();
        if (!tipo)
            return std::nullopt;
        return erroreDiProvaRiprova(*tipo);
    };
    EXPECT_EQ(presenteRiprovando(QStringLiteral("/dati/file.txt"), QStringLiteral("Manca"),
                                 dialoghi, QStringLiteral("Titolo"), sonda),
              caso.atteso);
    EXPECT_EQ(chiamate, caso.sondeAttese);
    EXPECT_EQ(dialoghi.testi(), caso.testiAttesi);
    // The script must fit exactly: no dialog beyond the expected ones and no reply left over.
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
    EXPECT_EQ(dialoghi.risposteResidue(), 0);
}

const QString kProtettoRiprova =
    QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");

// A missing file or folder is final: one message, no retry. A write-protected disk asks first. In
// RiprovaPoiMancante the first probe gives the protection question, the reply is Retry, the second
// probe finds nothing, so both texts appear in that order. Cancel gives false without the "Manca"
// message.
INSTANTIATE_TEST_SUITE_P(
    Casi, PresenteRiprovandoProva,
    ::testing::Values(CasoPresenza{"Presente", {std::nullopt}, {}, true, 1, {}},
                      CasoPresenza{"FileMancante",
                                   {ErroreFile::Tipo::NonTrovato},
                                   {},
                                   false,
                                   1,
                                   {QStringLiteral("Manca")}},
                      CasoPresenza{"CartellaMancante",
                                   {ErroreFile::Tipo::PercorsoMancante},
                                   {},
                                   false,
                                   1,
                                   {QStringLiteral("Manca")}},
                      CasoPresenza{"RiprovaPoiPresente",
                                   {ErroreFile::Tipo::ProtettoScrittura, std::nullopt},
                                   {true},
                                   true,
                                   2,
                                   {kProtettoRiprova}},
                      CasoPresenza{
                          "RiprovaPoiMancante",
                          {ErroreFile::Tipo::ProtettoScrittura, ErroreFile::Tipo::NonTrovato},
                          {true},
                          false,
                          2,
                          {kProtettoRiprova, QStringLiteral("Manca")}},
                      CasoPresenza{"Annullato",
                                   {ErroreFile::Tipo::ProtettoScrittura},
                                   {false},
                                   false,
                                   1,
                                   {kProtettoRiprova}}),
    [](const ::testing::TestParamInfo<CasoPresenza>& info) {
        // GoogleTest puts this in the test's name, so each nome must be unique and made of
        // letters, digits or underscores, without spaces.
        return std::string(info.param.nome);
    });

} // namespace
