#pragma once

// A worker that kills itself (SIGKILL) at a chosen point of the delivery of its files, as a
// workstation that loses its power there. The point comes as text:
//   "scrittura:<final name>:<bytes>"  inside the write that takes that file past the bytes
//   "commit:<k>"        as the k-th commit of marks starts (files registered)
//   "dopocommit:<k>"    right after the k-th commit
//   "rinomina:<k>"      after the k-th file took its final name
//   "rinomine"          after every file took its name, before the run's record goes
//   "presa"             stops (prints "preso", waits for a line) once the destination is taken
// Empty: nothing.
#include "core/ConsegnaFile.h"
#include "core/RecordTelematico.h"

#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

class UccisioneDiProva {
public:
    explicit UccisioneDiProva(const QString& punto) {
        const QStringList parti = punto.split(u':');
        const QString tipo = parti.value(0);
        if (tipo == QLatin1String("scrittura")) {
            limite_ = std::make_unique<FileTelematico::LimiteDiProva>(
                parti.value(1), parti.value(2).toLongLong(), [] { uccidi(); });
            return;
        }
        const int k = parti.value(1).toInt();
        ConsegnaFile::osserva([tipo, k, volte = 0](ConsegnaFile::Punto p, int n) mutable {
            using P = ConsegnaFile::Punto;
            if (p == P::Presa && tipo == QLatin1String("presa")) {
                std::printf("preso\n");
                std::fflush(stdout);
                char riga[8];
                if (!std::fgets(riga, sizeof riga, stdin))
                    std::exit(3);
                return;
            }
            const bool qui =
                (p == P::PrimaDelCommit && tipo == QLatin1String("commit") && ++volte == k) ||
                (p == P::DopoIlCommit && tipo == QLatin1String("dopocommit") && ++volte == k) ||
                (p == P::DopoUnaRinomina && tipo == QLatin1String("rinomina") && n == k) ||
                (p == P::DopoLeRinomine && tipo == QLatin1String("rinomine"));
            if (qui)
                uccidi();
        });
    }
    ~UccisioneDiProva() { ConsegnaFile::osserva({}); }
    UccisioneDiProva(const UccisioneDiProva&) = delete;
    UccisioneDiProva& operator=(const UccisioneDiProva&) = delete;

private:
    [[noreturn]] static void uccidi() {
        std::fflush(nullptr);
        std::raise(SIGKILL);
        std::abort();
    }

    std::unique_ptr<FileTelematico::LimiteDiProva> limite_;
};
