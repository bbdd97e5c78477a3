#pragma once

// Shared by the benchmarks that build a company of their own: the set-up statement that stops
// the program at its first failure, the company database (own and common archives in one file)
// with its scripted dialogs, the companies kept per size until the end, and the program's main().
#include "hostdb/ContestoHost.h"
#include "platform/Db.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace Bench {

// A party or document code of six digits, zero-filled: 7 gives "000007".
inline QString codiceSeiCifre(int i) {
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

inline void esegui(Db& db, const QString& sql, const Parametri& parametri = {}) {
    const auto r = db.esegui(sql, parametri);
    if (!r.ok())
        throw std::runtime_error(
            (r.errore.descrizione + QStringLiteral(" in ") + sql).toStdString());
}

class Azienda {
public:
    explicit Azienda(const QString& nome) {
        database_.crea(nome, {QStringLiteral("azienda"), QStringLiteral("comune")});
        db_ = database_.apri(nome);
    }

    Db& db() { return db_; }
    ScriptedDialoghi& dialoghi() { return dialoghi_; }

protected:
    DatabaseDiProva database_;
    Db db_;
    ScriptedDialoghi dialoghi_;
};

// The company QAZI001 and its common archives QCOMUNE in two databases, linked as the suite's
// connections reach them.
class AziendaEComune {
public:
    AziendaEComune() {
        database_.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        database_.crea(QStringLiteral("QCOMUNE"), {QStringLiteral("comune")});
        azienda_ = database_.apri(QStringLiteral("QAZI001"));
        comune_ = database_.apri(QStringLiteral("QCOMUNE"));
        if (const DbError errore = azienda_.collegaArchivioComune(comune_))
            throw std::runtime_error(errore.descrizione.toStdString());
    }

    ContestoHost contesto(const QString& aziendaSel = QStringLiteral("001"),
                          const QString& tipoLavoro = QStringLiteral("00")) {
        return ContestoHost{
            azienda_,   comune_,  QStringLiteral("QAZI001"), QStringLiteral("QCOMUNE"), aziendaSel,
            tipoLavoro, dialoghi_};
    }
    ScriptedDialoghi& dialoghi() { return dialoghi_; }

protected:
    static void conferma(Transazione& t) {
        if (const DbError errore = t.conferma())
            throw std::runtime_error(errore.descrizione.toStdString());
    }

    DatabaseDiProva database_;
    Db azienda_;
    Db comune_;
    ScriptedDialoghi dialoghi_;
};

// One `T` per size, built on first use; emptied by `eseguiBenchmark` before the application ends.
template <class T> std::map<int, std::unique_ptr<T>>& tuttePerDimensione() {
    static std::map<int, std::unique_ptr<T>> tutte;
    return tutte;
}

template <class T> T& perDimensione(int righe) {
    auto& a = tuttePerDimensione<T>()[righe];
    if (!a)
        a = std::make_unique<T>(righe);
    return *a;
}

// Runs the registered benchmarks; `conFinestre` for routines that show the hourglass (a
// windowing platform, offscreen unless another is set). `svuota` drops what they built.
inline int eseguiBenchmark(int argc, char** argv, bool conFinestre,
                           const std::function<void()>& svuota) {
    if (conFinestre && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (conFinestre)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    svuota();
    return 0;
}

} // namespace Bench
