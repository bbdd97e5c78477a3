// The posting of a cellar operation on the embedded engine: a three-frame blending (two heads,
// four rows, a lot row, the blend code of the load article) and a "+-" oil operation (two
// heads, the DOP/IGP row, the seal number of record "009"), each in one transaction. A user
// waits on it after "&Genera Movimenti": it must stay well under the tenth of a second.

#include "AziendaDiBench.h"
#include "cellar/posting/CantinaDiProva.h"
#include "cellar/posting/RegistrazioneCantina.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace CantinaDiProva;

namespace {

// Owns the test database, its connection and the scripted dialogs for one benchmark. Members are
// destroyed in reverse order of declaration, so db_ goes before the database_ it was opened from;
// keep that order.
class Cantina {
public:
    Cantina() {
        database_.crea(QStringLiteral("QCANTINA"),
                       {QStringLiteral("azienda"), QStringLiteral("comune")});
        db_ = database_.apri(QStringLiteral("QCANTINA"));
        // The same connection is passed for both database arguments, as contesto() does below.
        // prepara reports failure through its text: an empty string means the schema and data are
        // ready, anything else stops the benchmark before it times a thing.
        const QString errore = prepara(db_, db_, dialoghi_);
        if (!errore.isEmpty())
            throw std::runtime_error(errore.toStdString());
    }

    ContestoHost contesto(const QString& tipoLavoro) {
        return {
            db_,        db_,      QStringLiteral("QCANTINA"), QStringLiteral("QCANTINA"), QString(),
            tipoLavoro, dialoghi_};
    }

private:
    DatabaseDiProva database_;
    Db db_;
    ScriptedDialoghi dialoghi_;
};

DatiOperazioneCantina taglio() {
    DatiOperazioneCantina op = operazioneVino(kTaglio);
    // The first frame's 100 equals the 40 and 60 of the other two, so the blend balances. Change
    // one quantity and the others must follow. Numbers are text with a decimal comma, as a user
    // would type them.
    telaio(op, 0, QStringLiteral("VINO1"), QStringLiteral("100"), QStringLiteral("2"));
    telaio(op, 1, QStringLiteral("VINO2"), QStringLiteral("40"), QStringLiteral("1,5"));
    telaio(op, 2, QStringLiteral("VINO3"), QStringLiteral("60"), QStringLiteral("1"));
    vaso(op, 0, QStringLiteral("V1"), 1);
    vaso(op, 1, QStringLiteral("V2"), 2);
    vaso(op, 2, QStringLiteral("V3"), 3);
    // Lot handling is switched on for index 1 alone, the VINO2 frame, which gives the posting its
    // single lot row.
    op.stato.Gest_Lotti = {0, 1, 0};
    op.stato.Obbligo_Lotto = {0, 1, 0};
    op.Num_Doc_3 = QStringLiteral("L2");
    annota(op, 1, QStringLiteral("Riga di scarico"));
    op.testata.Num_Doc_0_Proposto = true;
    return op;
}

DatiOperazioneCantina miscela() {
    // The code M1 is given twice, to the operation and to its definition, and the two must stay
    // equal.
    DatiOperazioneCantina op = operazioneOlio(
        QStringLiteral("M1"),
        definizioneOlio(QStringLiteral("M1"), QStringLiteral("+-"), QStringLiteral("MS")));
    telaio(op, 0, QStringLiteral("OLIO1"), QStringLiteral("30"), QStringLiteral("4,5"),
           QStringLiteral("KG"));
    telaio(op, 1, QStringLiteral("OLIO2"), QStringLiteral("30"), QString(), QStringLiteral("KG"));
    vaso(op, 0, QStringLiteral("S1"), 1);
    vaso(op, 1, QStringLiteral("S2"), 2);
    op.dopIgp.DT_7 = QStringLiteral("01/11/2022");
    op.dopIgp.DT_8 = QStringLiteral("02/11/2022");
    op.dopIgp.Contr_14 = QStringLiteral("101");
    op.dopIgp.Contr_15 = QStringLiteral("130");
    annota(op, 0, QStringLiteral("Nota carico"));
    annota(op, 1, QStringLiteral("Nota scarico"));
    return op;
}

void BM_TaglioTreTelai(benchmark::State& state) {
    Cantina cantina;
    // Built once, outside the timed loop, and const, so each round posts identical input. Nothing
    // is deleted between rounds: later postings run against the rows that earlier ones stored.
    const DatiOperazioneCantina op = taglio();
    for (auto _ : state) {
        // A refused posting throws, because a quick refusal would otherwise be timed as a fast
        // success.
        if (!Cmd_Salva_Vino(cantina.contesto(QStringLiteral("00")), op).registrata)
            throw std::runtime_error("posting failed");
    }
}
BENCHMARK(BM_TaglioTreTelai)->Unit(benchmark::kMillisecond);

void BM_OlioPiuMeno(benchmark::State& state) {
    Cantina cantina;
    const DatiOperazioneCantina op = miscela();
    for (auto _ : state) {
        if (!Cmd_Salva_Olio(cantina.contesto(QStringLiteral("01")), op).registrata)
            throw std::runtime_error("posting failed");
    }
}
BENCHMARK(BM_OlioPiuMeno)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The cleanup callback is empty because each benchmark owns its Cantina as a local, gone when
    // the function returns.
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
