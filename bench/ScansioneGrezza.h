#pragma once

// The plain scan a routine is measured against. With the environment variable
// LUTEM_SCANSIONE_GREZZA set (bench/raw_scan.sh sets it), a benchmark watches the reads of its
// connection while it runs and, after its iterations, has the sqlite3 shell run the routine's
// own large reads on the same database file: each distinct statement (text and values) of at
// least a thousand rows and a tenth of the rows of the largest one. Their CPU time (user and
// system, as the shell's timer gives it, the rows sent to /dev/null) becomes the counter
// "scansione_grezza_ms", beside the benchmark's own CPU time per iteration. The updates the
// routine ran inside its transactions (a final print's marks), each distinct one once, are then
// run by the shell inside one transaction it rolls back: their CPU time becomes
// "scritture_grezze_ms" (0 when none). The shell runs once per benchmark run, as the routine
// does: over repeated runs (--benchmark_repetitions) each side has as many runs, taken in turn.
//
//   ScansioneGrezza grezza(db);
//   for (auto _ : state) { ... }
//   grezza.misura(state);

#include "platform/Db.h"

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <vector>

class ScansioneGrezza {
public:
    explicit ScansioneGrezza(Db& db) : db_(db) {
        if (qEnvironmentVariableIsEmpty("LUTEM_SCANSIONE_GREZZA"))
            return;
        attiva_ = true;
        db_.osservaLetture([this](const QString& sql, const Parametri& parametri, qint64 righe) {
            annota(sql, parametri, righe);
        });
        db_.osservaScritture([this](const QString& sql, const Parametri& parametri) {
            // Updates only: an insert of the run would fail the second time, in the shell.
            if (db_.transazioneCorrente() != 0 &&
                QStringView(sql).trimmed().startsWith(u"UPDATE", Qt::CaseInsensitive))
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
        const double scritture = tempoScritture();
        if (ms < 0 || scritture < 0) {
            state.SkipWithError("sqlite3");
            return;
        }
        state.counters["scansione_grezza_ms"] = ms;
        state.counters["scritture_grezze_ms"] = scritture;
        state.counters["righe_grezze"] = static_cast<double>(righe);
        for (const QString& i : istruzioni)
            std::fprintf(stderr, "sqlite3: %s\n", qPrintable(i));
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

    void smetti() {
        db_.osservaLetture({});
        db_.osservaScritture({});
        attiva_ = false;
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
        default:
            return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        }
    }

    // The statement with its values in place of the "?" outside quotes.
    static QString conValori(const QString& sql, const Parametri& parametri) {
        QString testo;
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
        return testo;
    }

    // CPU milliseconds of the statements in the shell, run once each; -1 on a failure.
    double tempoShell(const QStringList& istruzioni) {
        QString script;
        for (const QString& i : istruzioni)
            script += i + QStringLiteral(";\n");
        const auto tempi = tempiShell(script);
        if (!tempi || tempi->size() != static_cast<std::size_t>(istruzioni.size()))
            return -1;
        return std::accumulate(tempi->begin(), tempi->end(), 0.0);
    }

    // CPU milliseconds of the distinct writes seen, in the order first seen, between a BEGIN
    // and a ROLLBACK; 0 when none, -1 on a failure. Every iteration runs the same writes, so
    // the distinct ones are those of one run.
    double tempoScritture() const {
        QStringList testi;
        QSet<QString> visti;
        for (const Scrittura& s : scritture_) {
            QString testo = conValori(s.sql, s.parametri);
            if (!visti.contains(testo)) {
                visti.insert(testo);
                testi << std::move(testo);
            }
        }
        if (testi.isEmpty())
            return 0;
        const QString script = QStringLiteral("BEGIN;\n") + testi.join(QStringLiteral(";\n")) +
                               QStringLiteral(";\nROLLBACK;\n");
        const auto tempi = tempiShell(script);
        const auto attesi = static_cast<std::size_t>(testi.size() + 2);
        if (!tempi)
            return -1;
        if (tempi->size() != attesi) {
            std::fprintf(stderr, "sqlite3: %zu timings for %zu statements\n", tempi->size(),
                         attesi);
            return -1;
        }
        return std::accumulate(tempi->begin(), tempi->end(), 0.0);
    }

    // The CPU milliseconds of each statement of the script run by the shell on the database;
    // nullopt on a failure.
    std::optional<std::vector<double>> tempiShell(const QString& istruzioni) const {
        QString script;
        const auto allegati = db_.righe(QStringLiteral("PRAGMA database_list"));
        for (const QSqlRecord& r : allegati.valore) {
            const QString nome = r.value(1).toString();
            if (nome != u"main" && nome != u"temp" && !r.value(2).toString().isEmpty())
                script +=
                    QStringLiteral("ATTACH DATABASE %1 AS %2;\n")
                        .arg(letterale(r.value(2).toString()), SqlDialect::identificatore(nome));
        }
        script += QStringLiteral(".output /dev/null\n.timer on\n") + istruzioni;
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), db_.fileDatabase()});
        if (!shell.waitForStarted())
            return std::nullopt;
        shell.write(script.toUtf8());
        shell.closeWriteChannel();
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0) {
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
    std::vector<Lettura> letture_;
    std::vector<Scrittura> scritture_;
};
