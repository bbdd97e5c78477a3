// The archive DDT import of a busy year: 10,000 DDT with 100,000 rows (ten each) of 500
// customers the host lacks, on 200 articles it holds; each DDT is posted in a transaction of
// its own with the customer it creates, its rows, footer and counters. A row number is a
// signed 16-bit integer (32,767 rows per MOVBOL at most): the year is four archive companies,
// 01 to 04, of 2,500 DDT each, imported one after the other. Each run imports into a host
// company of its own, built before the timer starts.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/archive_ddt_import/ImportDdtArchivio.h"
#include "platform/FileLog.h"
#include "support/ArchivioDiProva.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

constexpr int kAziendeArchivio = 4;
constexpr int kDdtArchivio = 2500; // per archive company
constexpr int kRighePerDdtArchivio = 10;
constexpr int kClientiArchivio = 500;
constexpr int kArticoliArchivio = 200;

QString articoloArchivio(int i) {
    return QStringLiteral("ART%1").arg(i, 4, 10, QChar(u'0'));
}

// The archive folder: AZ01 to AZ04, each with DATBOL, MOVBOL, CLIBRB and CLIENT; the DDT
// numbers of each company follow those of the one before.
class ArchivioAnno {
public:
    ArchivioAnno() {
        if (!cartella_.isValid())
            throw std::runtime_error("cartella dell'archivio");
        for (int a = 1; a <= kAziendeArchivio; ++a)
            scriviAzienda(a);
    }
    QString cartella() const { return cartella_.path() + u'/'; }

private:
    void scriviAzienda(int azienda) {
        const QString codice = QStringLiteral("%1").arg(azienda, 2, 10, QChar(u'0'));
        if (!QDir(cartella_.path()).mkdir(QStringLiteral("AZ") + codice))
            throw std::runtime_error("cartella dell'archivio");
        QList<QByteArray> datbol;
        QList<QByteArray> movbol;
        QList<QByteArray> clibrb;
        for (int d = 1; d <= kDdtArchivio; ++d) {
            ArchivioDiProva::TestataProva t;
            t.cliente = 1 + d % kClientiArchivio;
            t.numero = (azienda - 1) * kDdtArchivio + d;
            const QDate data = QDate(2025, 1, 1).addDays(int(t.numero) % 365);
            t.data = data.day() * 1000000 + data.month() * 10000 + data.year();
            t.pagamento = 12;
            t.listino = QStringLiteral("1");
            t.primaRiga = int(movbol.size()) + 1;
            datbol.append(ArchivioDiProva::datbol(t));
            for (int r = 0; r < kRighePerDdtArchivio; ++r) {
                ArchivioDiProva::RigaProva riga;
                riga.numero = t.numero;
                riga.articolo = articoloArchivio((d + r) % kArticoliArchivio);
                riga.descrizione = QStringLiteral("Olio extravergine %1").arg(r);
                riga.unita = QStringLiteral("KG");
                riga.quantita = 1 + r;
                riga.prezzo = 7.35;
                riga.iva = 20;
                riga.classe = QString::number(r % 10);
                riga.successiva = r + 1 < kRighePerDdtArchivio ? int(movbol.size()) + 2 : 0;
                riga.colli = r;
                movbol.append(ArchivioDiProva::movbol(riga));
                clibrb.append(ArchivioDiProva::clibrb(riga));
            }
        }
        QList<QByteArray> clienti;
        for (int n = 1; n <= kClientiArchivio; ++n)
            clienti.append(ArchivioDiProva::Record(800)
                               .intero(0, 2, n)
                               .testo(2, 40, QStringLiteral("Cliente %1").arg(n))
                               .testo(69, 21, QStringLiteral("Siena"))
                               .bytes());
        const auto file = [&](const char* nome) {
            return cartella_.filePath(QStringLiteral("AZ") + codice + u'/' +
                                      QString::fromLatin1(nome) + codice);
        };
        if (!ArchivioDiProva::scriviFile(file("DATBOL"), datbol) ||
            !ArchivioDiProva::scriviFile(file("MOVBOL"), movbol) ||
            !ArchivioDiProva::scriviFile(file("CLIBRB"), clibrb) ||
            !ArchivioDiProva::scriviFile(file("CLIENT"), clienti))
            throw std::runtime_error("file dell'archivio");
    }

    QTemporaryDir cartella_;
};

// A company that knows the document type, price list, payment, unit, VAT code and articles.
class AziendaImportArchivio : public Bench::AziendaEComune {
public:
    AziendaImportArchivio() {
        Transazione c(comune_);
        esegui(comune_, "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) "
                        "VALUES ('CA_ANAGRAFICHE', 0)");
        esegui(comune_, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
        esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('20')");
        conferma(c);
        Transazione t(azienda_);
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                         "VALUES ('DDT', 'VEN', 'BLV')");
        esegui(azienda_, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        esegui(azienda_, "INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('12')");
        esegui(azienda_, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) "
                         "VALUES ('CO_PROGRESSIVI_DOC', 0)");
        for (int i = 0; i < kArticoliArchivio; ++i) {
            const QString a = articoloArchivio(i);
            esegui(azienda_,
                   "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) VALUES (?, 'OLIO', "
                   "'KG')",
                   {a});
            esegui(azienda_, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES (?, ?)",
                   {a, i + 1});
            esegui(azienda_, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES (?, 'KG')", {a});
        }
        conferma(t);
        // The host's index of the document numbers, which each posting's duplicate check reads.
        esegui(azienda_,
               "CREATE INDEX XBENCH_MOVMAGT_NUMERO ON MG_MOVMAGT (des_num_doc, num_anno)");
    }
    Db& azienda() { return azienda_; }
    quint64 istruzioni() const {
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }
    int conta(const char* sql) {
        return azienda_.scalare(QString::fromLatin1(sql)).valore->toInt();
    }
};

StatoImportArchivio statoImportArchivio(const ArchivioAnno& archivio) {
    StatoImportArchivio s;
    s.Tx_Par_Tra[4] = archivio.cartella();
    s.Tx_Par_Tra[6] = QStringLiteral("DDT    ");
    s.Tx_Par_Tra[7] = QStringLiteral("000    ");
    s.Tx_Par_Tra[8] = QStringLiteral("000    ");
    s.Tx_Par_Tra[9] = QStringLiteral("0501001");
    for (int i = 10; i < 20; ++i)
        s.Tx_Par_Tra[std::size_t(i)] = QStringLiteral("0801001");
    s.Tx_Par_Tra[20] = QStringLiteral("001    ");
    return s;
}

// One iteration a run: the year is imported once into a company built for the run.
void BM_ImportArchivioAnno(benchmark::State& stato) {
    static ArchivioAnno archivio;
    QTemporaryDir temp;
    AziendaImportArchivio azienda;
    int acquisiti = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(azienda.azienda());
    for (auto _ : stato) {
        const quint64 primaDelRun = azienda.istruzioni();
        for (int a = 1; a <= kAziendeArchivio; ++a) {
            StatoImportArchivio s = statoImportArchivio(archivio);
            s.Tx_Par_Tra[5] = QStringLiteral("%1").arg(a, 2, 10, QChar(u'0'));
            stato.PauseTiming();
            FileLog log(temp.path(), QStringLiteral("bench.log"));
            stato.ResumeTiming();
            Esamina_DATBOL(azienda.contesto(), s, log, {});
            acquisiti += s.Num_DDT_Acquisiti;
            if (s.Num_Errori != 0 || !azienda.dialoghi().voci().isEmpty()) {
                log.chiudi();
                QFile f(log.percorso());
                f.open(QIODevice::ReadOnly);
                throw std::runtime_error(QStringLiteral("%1 scartati: %2 %3")
                                             .arg(s.Num_Errori)
                                             .arg(azienda.dialoghi().testi().join(u'/'),
                                                  QString::fromLatin1(f.read(400)))
                                             .toStdString());
            }
        }
        istruzioni = azienda.istruzioni() - primaDelRun;
    }
    grezza.misura(stato);
    stato.counters["ddt"] = acquisiti;
    stato.counters["righe"] = azienda.conta("SELECT COUNT(*) FROM MG_MOVMAGR");
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    stato.counters["istruzioni/ddt"] = acquisiti ? double(istruzioni) / acquisiti : 0;
    stato.counters["ddt/s"] =
        benchmark::Counter(double(acquisiti), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ImportArchivioAnno)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
