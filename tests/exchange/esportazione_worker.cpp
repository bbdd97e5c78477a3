// Runs one of the runs that mark what they send, as a second workstation would. Arguments:
// server, company database, count (unused), "<run>|<common database>|<folder>", run being
// "coge" (ledger transfer), "raccolta" (open items), "ddt" (terminals' DDT) or "ordini"
// (orders). The files go to the folder, with the parameters of the two-process tests. Once it
// is about to start it prints a line and waits for one; it fails when the run showed a message,
// with exit code 5 when that message was the destination busy. The environment variable
// LUTEM_UCCIDI names a point where it kills itself (UccisioneDiProva).
#include "core/FileRecordExport.h"
#include "exchange/ledger_transfer/ScansionePrimaNota.h"
#include "exchange/open_items/ScansioneRaccolta.h"
#include "exchange/orders_export/ExportOrdini.h"
#include "exchange/terminals/EsportazioneDdt.h"
#include "support/ScriptedDialoghi.h"
#include "support/SecondaPostazione.h"
#include "support/UccisioneDiProva.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Tells the test it is ready and waits for its word, so that both runs start together.
void pronto() {
    std::printf("pronto\n");
    std::fflush(stdout);
    char riga[8];
    if (!std::fgets(riga, sizeof riga, stdin))
        std::exit(3);
}

void coge(const ContestoHost& host, const QString& cartella) {
    StatoTrasferimento stato;
    stato.caselle =
        ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordTrasferimentoCoge));
    stato.caselle[ParametriTrasferimento::kCartella] = cartella + u'/';
    stato.Data_Dal = QStringLiteral("20260101");
    stato.Data_Al = QStringLiteral("20261231");
    FileRecordExport file(fileTrasferimentoCoge());
    if (file.verificaEsistenzaFilesExport(
            stato.caselle[ParametriTrasferimento::kCartella],
            [&stato](int n) { return stato.caselle[n]; }, host.dialoghi, QStringLiteral("T")) != 0)
        return;
    pronto();
    ScansionePrimaNota(host, file, stato).Esamina_CG_PRINOTAT();
}

void raccolta(const ContestoHost& host, const QString& cartella) {
    StatoRaccolta stato;
    stato.parametri.cartella = cartella + u'/';
    stato.parametri.apertura[0] = QStringLiteral("001");
    stato.parametri.chiusura[0] = QStringLiteral("020");
    stato.dataDal = QStringLiteral("20260101");
    stato.dataAl = QStringLiteral("20261231");
    FileRecordExport file = fileRaccolta();
    const auto nome = [&stato](int n) {
        return n >= 5 && n <= 8 ? stato.parametri.nomiFile[static_cast<size_t>(n - 5)] : QString();
    };
    if (file.verificaEsistenzaFilesExport(stato.parametri.cartella, nome, host.dialoghi,
                                          QStringLiteral("T")) != 0)
        return;
    pronto();
    Esamina_CG_PRINOTAT(stato, host, file);
}

void ddt(const ContestoHost& host, const QString& cartella) {
    SelezioneDdt selezione;
    selezione.Data_Da = QStringLiteral("20150301");
    selezione.Data_A = QStringLiteral("20150331");
    selezione.tipoDdt2 = QStringLiteral("DT2");
    selezione.clienteResi = QStringLiteral("PV1");
    ContatoriDdt contatori;
    pronto();
    Genera_File_DDT(host, selezione, QDir(cartella).filePath(QStringLiteral("DDT2_20150331.txt")),
                    QDir(cartella).filePath(QStringLiteral("RESI_20150331.txt")), contatori);
}

void ordini(const ContestoHost& host, const QString& cartella) {
    ParametriExportOrdini p;
    p.campi[2] = QStringLiteral("T");
    p.campi[3] = QStringLiteral("R");
    p.campi[4] = cartella + u'/';
    p.campi[5] = QStringLiteral("30");
    p.campi[6] = QStringLiteral("01");
    p.campi[7] = QStringLiteral("COMM");
    p.campi[9] = QStringLiteral("0");
    const auto linee = Leggi_MOV_ORDINI(
        host, p, {QStringLiteral("20110101"), QStringLiteral("20111231"), QStringLiteral("001")});
    pronto();
    esportaOrdini(host, p, linee.valore, QStringLiteral("Export"));
}

} // namespace

int main(int argc, char* argv[]) {
    return eseguiSecondaPostazione(argc, argv, [](Db& db, const ArgomentiPostazione& argomenti) {
        const QStringList parti = argomenti.etichetta.split(u'|');
        if (parti.size() != 3)
            return 2;
        const QString& tipo = parti[0];
        const QString& nomeComune = parti[1];
        const QString& cartella = parti[2];
        Db comune;
        if (!apriArchiviComuni(db, comune, argomenti, nomeComune))
            return 1;
        const UccisioneDiProva uccisione(qEnvironmentVariable("LUTEM_UCCIDI"));
        ScriptedDialoghi dialoghi;
        const ContestoHost host{db,
                                nomeComune != argomenti.database ? comune : db,
                                argomenti.database,
                                nomeComune,
                                QStringLiteral("001"),
                                tipo == QLatin1String("coge") ? kLavoroTrasferimentoCoge
                                                              : QString(),
                                dialoghi};
        if (tipo == QLatin1String("coge"))
            coge(host, cartella);
        else if (tipo == QLatin1String("raccolta"))
            raccolta(host, cartella);
        else if (tipo == QLatin1String("ddt"))
            ddt(host, cartella);
        else if (tipo == QLatin1String("ordini"))
            ordini(host, cartella);
        else
            return 2;
        QStringList testi = dialoghi.testi();
        // The orders export closes with its message.
        testi.removeIf([](const QString& t) {
            return t.startsWith(QStringLiteral("Sono stati esportati i documenti fino al n. "));
        });
        if (!testi.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(testi.join(QStringLiteral(" / "))));
            return testi.size() == 1 &&
                           testi[0].startsWith(QStringLiteral("Esportazione in corso sulla "
                                                              "postazione "))
                       ? 5
                       : 1;
        }
        return 0;
    });
}
