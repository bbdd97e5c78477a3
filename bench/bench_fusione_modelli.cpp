// The line merge and template output alone: 10,000 documents of a 20-line text template to a
// text file, the field values served from memory (no catalogue, no database): what the merge
// itself adds to an article run.

#include "AziendaDiBench.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "prints/templates/engine/DocumentoModello.h"
#include "prints/templates/state/ContestoFusione.h"
#include "prints/templates/state/FonteCampi.h"
#include "prints/templates/state/InputVariabili.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Values depend only on the field code and on articolo, which the benchmark sets before each
// document. Codes 1 and 2 change with the article, for instance ART00001 for article 1, and any
// other code gets the same fixed amount. There are no block rows, since rigaBlocco answers false
// at once.
class FonteInMemoria final : public StampeDocumenti::FonteCampi {
public:
    int articolo = 0;
    StampeDocumenti::CampoFonte campo(int codice) override {
        switch (codice) {
        case 1:
            return {StampeDocumenti::ValoreCampo{
                        QStringLiteral("ART%1").arg(articolo, 5, 10, QLatin1Char('0')), 0, 0},
                    {},
                    std::nullopt};
        case 2:
            return {StampeDocumenti::ValoreCampo{
                        QStringLiteral("Articolo di prova %1").arg(articolo), 0, 0},
                    {},
                    std::nullopt};
        default:
            return {StampeDocumenti::ValoreCampo{QStringLiteral("1234,5"), 2, 0}, {}, std::nullopt};
        }
    }
    bool rigaBlocco(qint32) override { return false; }
    StampeDocumenti::CampoFonte campoRiga(int) override { return {}; }
};

// It answers with a default value and asks nobody, so the merge can run unattended.
class NessunaVariabile final : public StampeDocumenti::InputVariabili {
public:
    StampeDocumenti::RispostaVariabile chiedi(const StampeDocumenti::RichiestaVariabile&) override {
        return {};
    }
};

void BM_FusioneModelloTesto(benchmark::State& state) {
    QTemporaryDir cartella;
    QFile modello(cartella.filePath(QStringLiteral("etich.txt")));
    if (!modello.open(QIODevice::WriteOnly)) {
        state.SkipWithError("modello");
        return;
    }
    // One heading, 18 equal lines and a closing one make the 20 lines of the template. The file is
    // closed before the loop so that its whole content is on disk when the merge reads it.
    modello.write("*Etichetta di prova\n");
    for (int i = 0; i < 18; ++i)
        modello.write("Codice: 1########## Descrizione: 2################### Costo: 9#######,##\n");
    modello.write("Stampato il 151#######\n");
    modello.close();

    const int documenti = static_cast<int>(state.range(0));
    qint64 byte = 0;
    for (auto _ : state) {
        // Dialogs, desktop and print state are created anew in each iteration, within the measured
        // time, so nothing passes from one run to the next.
        ScriptedDialoghi dialoghi;
        DesktopRegistrato desktop;
        StatoStampa stampa{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
        const QString uscita = cartella.filePath(QStringLiteral("uscita.txt"));
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        // The answer to the file choice must be ready before Init_Dispositivo runs, because the
        // output device is a file and no user is there to pick one.
        dialoghi.scegliFile(uscita);
        if (Init_Dispositivo(stampa, 132) != 0) {
            state.SkipWithError("dispositivo");
            return;
        }
        StampeDocumenti::ContestoFusione contesto;
        contesto.Tipo_Lavoro = QStringLiteral("1");
        // Folder and name together must lead to the template written above.
        contesto.Path_File_Img = cartella.path();
        contesto.nomeModello = QStringLiteral("etich.txt");
        contesto.Dt_Stampa = QStringLiteral("31/12/2024");
        FonteInMemoria fonte;
        NessunaVariabile variabili;
        StampeDocumenti::AmbienteFusione ambiente{contesto, fonte,   variabili,
                                                  dialoghi, desktop, &stampa};
        for (int a = 1; a <= documenti; ++a) {
            // The article changes after ambiente has been built, so the merge must reach this same
            // fonte object and not a copy.
            fonte.articolo = a;
            qint16 salta = 0;
            StampeDocumenti::Doc_No_Par_999(ambiente, salta, QString(), QString());
            // The page rows and their count are reset together, so that the rows of one document
            // are not carried into the next.
            contesto.Righe_Pagina.clear();
            contesto.Numero_Righe_Pagina = 0;
        }
        chiudi_dispositivo(stampa);
        // The size is read after the device has been closed, when all the output has been written.
        byte = QFileInfo(uscita).size();
    }
    state.counters["byte_stampa"] = static_cast<double>(byte);
    // Items are documents, so the reported rate is documents per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_FusioneModelloTesto)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
