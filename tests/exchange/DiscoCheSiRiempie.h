#pragma once

#include "core/ConsegnaFile.h"
#include "core/FileRecordExport.h"

#include <QFileInfo>

#include <cerrno>

// The disk of a run under a file-size limit on one file (by its final name): a write that would
// take the file past limite bytes writes what fits and fails as the system does (EFBIG).
class DiscoCheSiRiempie final : public DiscoRecord {
public:
    DiscoCheSiRiempie(QString nome, qint64 limite) : nome_(std::move(nome)), limite_(limite) {}

    std::optional<ErroreFile> scrivi(const QString& percorso, qint64 posizione,
                                     const QByteArray& byte) override {
        if (ConsegnaFile::finaleDi(QFileInfo(percorso).fileName()) != nome_ ||
            posizione + byte.size() <= limite_)
            return DiscoRecord::scrivi(percorso, posizione, byte);
        if (posizione < limite_)
            if (auto errore =
                    DiscoRecord::scrivi(percorso, posizione, byte.left(limite_ - posizione)))
                return errore;
        return ErroreFile::daNumero(EFBIG, percorso);
    }

private:
    QString nome_;
    qint64 limite_ = 0;
};
