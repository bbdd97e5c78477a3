#pragma once

// The plain run a routine is measured against. With the environment variable
// LUTEM_SCANSIONE_GREZZA set (bench/raw_scan.sh sets it), a benchmark watches the statements of
// its connection while the routine runs and, after its iterations, has the sqlite3 shell run
// the routine's own statements on the database as it stood before the routine wrote to it: a
// copy of the database and of those attached to it, taken by the shell as the routine's first
// transaction opens (what is committed then, so that a benchmark that sets its rows back between
// building the ScansioneGrezza and the run is copied as set back), or the database itself when
// the routine opens no transaction:
// - its large reads: each distinct statement (text and values) of at least a thousand rows and
//   a tenth of the rows of the largest one. Their CPU time (user and system, as the shell's
//   timer gives it, the rows sent to /dev/null) becomes the counter "scansione_grezza_ms",
//   beside the benchmark's own CPU time per iteration;
// - its writes: the inserts, updates and deletes it ran inside its transactions, in their
//   order, one iteration's share (the first writes seen, as many as all of them divided by
//   the iterations), inside one transaction the shell rolls back: their CPU time becomes
//   "scritture_grezze_ms" (0 when none), their number "scritture_grezze".
// The shell compiles each statement it runs, its values written in its text; the routine binds
// them to statements it keeps compiled. The shell runs once per benchmark run, as the routine
// does: over repeated runs (--benchmark_repetitions) each side has as many runs, taken in turn.
//
//   ScansioneGrezza grezza(db);
//   for (auto _ : state) { ... }
//   grezza.misura(state);

#include "core/ConsegnaFile.h"
#include "platform/Db.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

class ScansioneGrezza {
public:
    explicit ScansioneGrezza(Db& db) : db_(db) {
        if (qEnvironmentVariableIsEmpty("LUTEM_SCANSIONE_GREZZA"))
            return;
        attiva_ = true;
        elencati_ = elenca();
        db_.osservaLetture([this](const QString& sql, const Parametri& parametri, qint64 righe) {
            copiaInTransazione();
            annota(sql, parametri, righe);
        });
        db_.osservaScritture([this](const QString& sql, const Parametri& parametri) {
            // The delivery's own record of its files (a few statements a run, none a row) is
            // no write of the rows the run handles.
            if (sql.contains(ConsegnaFile::kTabella))
                return;
            if (copiaInTransazione())
                scritture_.push_back({sql, parametri});
        });
    }
    ~ScansioneGrezza() {
        if (attiva_)
            smetti();
    }
    ScansioneGrezza(const ScansioneGrezza&) = delete;
    ScansioneGrezza& operator=(const ScansioneGrezza&) = delete;

    void misura(benchmark::State& state) {
        if (!attiva_)
            return;
        smetti();
        if (!elencati_ || (copiaTentata_ && !copiata_)) {
            state.SkipWithError("sqlite3: copia del database");
            return;
        }
        const qint64 massimo = righeMassime();
        QStringList istruzioni;
        qint64 righe = 0;
        for (const Lettura& l : letture_) {
            if (l.righe * 10 < massimo)
                continue;
            istruzioni << conValori(l.sql, l.parametri);
            righe += l.righe;
        }
        const double ms = tempoShell(istruzioni);
        const auto iterazioni =
            static_cast<std::size_t>(std::max<benchmark::IterationCount>(1, state.iterations()));
        const std::size_t daRifare = (scritture_.size() + iterazioni - 1) / iterazioni;
        const double scritture = tempoScritture(daRifare);
        if (ms < 0 || scritture < 0) {
            state.SkipWithError("sqlite3");
            return;
        }
        state.counters["scansione_grezza_ms"] = ms;
        state.counters["scritture_grezze_ms"] = scritture;
        state.counters["scritture_grezze"] = static_cast<double>(daRifare);
        state.counters["righe_grezze"] = static_cast<double>(righe);
        for (const QString& i : istruzioni)
            std::fprintf(stderr, "sqlite3: %s\n", qPrintable(i));
        riportaScritture(daRifare);
    }

private:
    struct Lettura {
        QString sql;
        Parametri parametri;
        qint64 righe = 0;
    };
    struct Scrittura {
        QString sql;
        Parametri parametri;
    };
    struct Allegato {
        QString nome;
        QString file;
    };

    void smetti() {
        db_.osservaLetture({});
        db_.osservaScritture({});
        attiva_ = false;
    }

    // The database's file and those attached to it, listed before the routine runs; false on
    // a failure.
    bool elenca() {
        cartella_ = std::make_unique<QTemporaryDir>();
        if (!cartella_->isValid())
            return false;
        const auto elenco = db_.righe(QStringLiteral("PRAGMA database_list"));
        if (!elenco.ok())
            return false;
        for (const QSqlRecord& r : elenco.valore) {
            const QString nome = r.value(1).toString();
            const QString file = r.value(2).toString();
            if (nome == u"temp" || file.isEmpty())
                continue;
            if (nome == u"main")
                principale_ = file;
            else
                allegati_.push_back({nome, file});
        }
        return !principale_.isEmpty();
    }

    // Inside a transaction, the first time: the copies taken, for the shell to run on. Whether
    // a transaction is open.
    bool copiaInTransazione() {
        if (db_.transazioneCorrente() == 0)
            return false;
        if (!copiaTentata_) {
            copiaTentata_ = true;
            copiata_ = copia();
        }
        return true;
    }

    // The shell's copy of each file, what is committed of it: false on a failure.
    bool copia() {
        if (!elencati_)
            return false;
        int numero = 0;
        const auto copiaDi = [&](QString& file) {
            const QString copia =
                cartella_->filePath(QStringLiteral("copia%1.sqlite").arg(++numero));
            if (!copiaFile(file, copia))
                return false;
            file = copia;
            return true;
        };
        if (!copiaDi(principale_))
            return false;
        for (Allegato& a : allegati_)
            if (!copiaDi(a.file))
                return false;
        return true;
    }

    // A consistent copy of the database file, its write-ahead log included (the shell's
    // backup).
    static bool copiaFile(const QString& file, const QString& copia) {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"),
                    {QStringLiteral("-batch"), QStringLiteral("-bail"), file,
                     QStringLiteral(".backup ") + letterale(copia)});
        if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit ||
            shell.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 .backup %s: %s\n", qPrintable(file),
                         shell.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    void annota(const QString& sql, const Parametri& parametri, qint64 righe) {
        constexpr qint64 kRigheMinime = 1000; // lookups and small lists are not the scan
        if (righe < kRigheMinime || righe * 10 < righeMassime())
            return;
        for (Lettura& l : letture_) {
            if (l.sql == sql && l.parametri == parametri) {
                l.righe = std::max(l.righe, righe);
                return;
            }
        }
        letture_.push_back({sql, parametri, righe});
    }

    qint64 righeMassime() const {
        qint64 m = 0;
        for (const Lettura& l : letture_)
            m = std::max(m, l.righe);
        return m;
    }

    // A value as Db binds it: a null text is '' there, only other Null values are NULL.
    static QString letterale(const QVariant& v) {
        if (v.isNull() && v.typeId() != QMetaType::QString)
            return QStringLiteral("NULL");
        switch (v.typeId()) {
        case QMetaType::QDate:
            return u'\'' + v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
        case QMetaType::QDateTime:
            return u'\'' + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return QString::number(v.toLongLong());
        case QMetaType::Double:
            return QString::number(v.toDouble(), 'g', 17);
        case QMetaType::QByteArray:
            return QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex()) + u'\'';
        default:
            return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        }
    }

    // The statement with its values in place of the "?" outside quotes.
    static QString conValori(const QString& sql, const Parametri& parametri) {
        QString testo;
        testo.reserve(sql.size() + parametri.size() * 8);
        qsizetype n = 0;
        QChar virgolette;
        for (const QChar c : sql) {
            if (!virgolette.isNull()) {
                if (c == virgolette)
                    virgolette = QChar();
            } else if (c == u'\'' || c == u'"') {
                virgolette = c;
            } else if (c == u'?' && n < parametri.size()) {
                testo += letterale(parametri.at(n++));
                continue;
            }
            testo += c;
        }
        while (!testo.isEmpty() && (testo.back() == u';' || testo.back().isSpace()))
            testo.chop(1);
        return testo;
    }

    // CPU milliseconds of the statements in the shell, run once each; -1 on a failure.
    double tempoShell(const QStringList& istruzioni) {
        if (istruzioni.isEmpty())
            return 0;
        const auto tempi = tempiShell([&](QFile& script) {
            for (const QString& i : istruzioni)
                if (script.write((i + QStringLiteral(";\n")).toUtf8()) < 0)
                    return false;
            return true;
        });
        if (!tempi || tempi->size() != static_cast<std::size_t>(istruzioni.size()))
            return -1;
        return std::accumulate(tempi->begin(), tempi->end(), 0.0);
    }

    // CPU milliseconds of the first n writes seen, in their order, between a BEGIN and a
    // ROLLBACK; 0 when none, -1 on a failure.
    double tempoScritture(std::size_t n) const {
        if (n == 0)
            return 0;
        const auto tempi = tempiShell([&](QFile& script) {
            if (script.write("BEGIN;\n") < 0)
                return false;
            for (std::size_t i = 0; i < n; ++i) {
                const QString testo = conValori(scritture_[i].sql, scritture_[i].parametri);
                if (script.write((testo + QStringLiteral(";\n")).toUtf8()) < 0)
                    return false;
            }
            return script.write("ROLLBACK;\n") >= 0;
        });
        if (!tempi)
            return -1;
        if (tempi->size() != n + 2) {
            std::fprintf(stderr, "sqlite3: %zu timings for %zu statements\n", tempi->size(), n + 2);
            return -1;
        }
        return std::accumulate(tempi->begin(), tempi->end(), 0.0);
    }

    // Each text of the writes replayed once, with how many times it ran.
    void riportaScritture(std::size_t n) const {
        QStringList testi;
        QHash<QString, qint64> volte;
        for (std::size_t i = 0; i < n; ++i) {
            const QString& sql = scritture_[i].sql;
            if (volte[sql]++ == 0)
                testi << sql;
        }
        for (const QString& t : testi)
            std::fprintf(stderr, "sqlite3: %lld x %s\n", static_cast<long long>(volte.value(t)),
                         qPrintable(t.simplified()));
    }

    // The CPU milliseconds of each statement of the script (written by corpo) run by the shell
    // on the database (its copy, once taken); nullopt on a failure.
    std::optional<std::vector<double>> tempiShell(const std::function<bool(QFile&)>& corpo) const {
        QFile script(cartella_->filePath(QStringLiteral("script.sql")));
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return std::nullopt;
        QString testa;
        for (const Allegato& a : allegati_)
            testa += QStringLiteral("ATTACH DATABASE %1 AS %2;\n")
                         .arg(letterale(a.file), SqlDialect::identificatore(a.nome));
        testa += QStringLiteral(".output /dev/null\n.timer on\n");
        if (script.write(testa.toUtf8()) < 0 || !corpo(script))
            return std::nullopt;
        script.close();
        QProcess shell;
        shell.setStandardInputFile(script.fileName());
        shell.start(QStringLiteral("sqlite3"),
                    {QStringLiteral("-batch"), QStringLiteral("-bail"), principale_});
        if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit ||
            shell.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 error: %s\n", shell.readAllStandardError().constData());
            return std::nullopt;
        }
        static const QRegularExpression tempo(
            QStringLiteral("Run Time: real [0-9.]+ user ([0-9.]+) sys ([0-9.]+)"));
        std::vector<double> tempi;
        auto trovati = tempo.globalMatch(QString::fromUtf8(shell.readAllStandardOutput()));
        while (trovati.hasNext()) {
            const auto m = trovati.next();
            tempi.push_back((m.captured(1).toDouble() + m.captured(2).toDouble()) * 1000.0);
        }
        return tempi;
    }

    Db& db_;
    bool attiva_ = false;
    bool elencati_ = false;
    bool copiaTentata_ = false;
    bool copiata_ = false;
    std::unique_ptr<QTemporaryDir> cartella_; // the copies and the scripts, while active
    QString principale_;                      // the database's file, then its copy's
    std::vector<Allegato> allegati_;          // the same, each under its name
    std::vector<Lettura> letture_;
    std::vector<Scrittura> scritture_;
};
