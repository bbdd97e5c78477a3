/*
 * Writes the vessel and vineyard records of the export, one line for each pairing of an
 * establishment with a table row. Both functions query once, loop over establishments outside and
 * rows inside, build a RecordMipaaf and hand its line to uscita. A failed query ends the function
 * with a Fallimento, while a line that could not be appended only shows a message and the loop
 * goes on. With no establishments nothing is written.
 */
#include "wine/telematic/VasiVigneMipaaf.h"

#include "core/Formattazione.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"

#include <QSet>
#include <QSqlRecord>

#include <utility>

namespace {

// Both constants are the number of the last field of their record, quoted in the append error
// messages; they must follow the number of campo calls below.
constexpr int kCampiVasi = 6;
constexpr int kCampiVigne = 4;

// The message of a record that could not be appended to the vessels file.
QString messaggioErroreVaso(const ErroreFile& errore) {
    return QStringLiteral("Si è verificato un errore alla riga ") + u' ' + QString::number(5) +
           QStringLiteral(" sul campo ") + u' ' + QString::number(kCampiVasi) +
           QStringLiteral(" della Sub Prepara_Riga_VASI.L'elaboraz.ne riprende dal campo "
                          "successivo:") +
           kACapo + QString::number(errore.numero) + u'-' + errore.riporto();
}

struct Vaso {
    QString codice;
    QString descrizione;
    QString tipo;
    double capacita = 0; // litres
};

} // namespace

std::optional<Fallimento> Esamina_Record(ContestoSuite suite, const ParametriFileMipaaf& parametri,
                                         const QStringList& stabilimenti,
                                         UscitaExportMipaaf& uscita) {
    const auto righe = suite.azienda.righe(
        QStringLiteral("SELECT Cod_Rec, Des_Rec, Tip_Rec, Qta_Rec FROM XX_TAB_RECIPIENTI "
                       "WHERE Con_Rec = '00' AND Obs_Rec IS NULL ORDER BY Cod_Rec"));
    if (!righe.ok())
        return Fallimento{QStringLiteral("Esamina_Record"), righe.errore};
    // The rows are decoded once here because the loop below goes over them again for each
    // establishment.
    std::vector<Vaso> vasi;
    vasi.reserve(static_cast<size_t>(righe.valore.size()));
    // A null quantity reads as 0 through QVariant, and so falls under the missing capacity
    // warning.
    for (const QSqlRecord& r : righe.valore)
        vasi.push_back({senzaBlanchi(Db::testo(r.value(0))), Db::testo(r.value(1)),
                        senzaBlanchi(Db::testo(r.value(2))), r.value(3).toDouble()});

    // Warnings already given, by the whole vessel code: 0 type, 1 capacity.
    QSet<std::pair<QString, int>> giaTrattati;
    // Two establishments and three vessels give six lines, but a vessel without a type is reported
    // only in the first round, because giaTrattati lives outside both loops.
    for (const QString& stabilimento : stabilimenti) {
        for (const Vaso& vaso : vasi) {
            QString msgVaso;
            // "00" counts as no type. The flag also empties the field in the record, on each line
            // and not just where the warning is given.
            const bool senzaTipo = vaso.tipo.isEmpty() || vaso.tipo == QStringLiteral("00");
            if (senzaTipo && !giaTrattati.contains({vaso.codice, 0})) {
                giaTrattati.insert({vaso.codice, 0});
                msgVaso += QStringLiteral(" Il Il Campo <Tipologia> del Vaso <") + vaso.codice +
                           QStringLiteral(">. non è stato compilato correttamente.");
            }
            // From litres to hectolitres: 1234.5 gives 12.345, written as "12,345", and a capacity
            // of 0 is written as "0,000".
            const double ettolitri = vaso.capacita / 100;
            if (ettolitri == 0 && !giaTrattati.contains({vaso.codice, 1})) {
                giaTrattati.insert({vaso.codice, 1});
                msgVaso += QStringLiteral(" Il Campo <Capacità Lt> del Vaso <") + vaso.codice +
                           QStringLiteral(">. non è stato compilato.");
            }
            RecordMipaaf record(parametri.separatore);
            record.campo(vaso.codice)
                .campo(vaso.descrizione)
                .campo(senzaTipo ? QString() : vaso.tipo)
                .campo(Formatta_Campo_Mipaaf(2, 7, 3, QString::number(ettolitri, 'g', 15)))
                .campo(parametri.cuaa)
                .campo(senzaBlanchi(stabilimento));
            if (const auto errore = uscita.aggiungi(FileMipaaf::Vasi, record.riga()))
                suite.dialoghi.critico(messaggioErroreVaso(*errore));
            // The warning goes out whether or not the line was appended, and a single log line
            // carries both complaints about a vessel.
            if (!msgVaso.isEmpty())
                uscita.segnala(QStringLiteral("-Attenzione!! su File <VASI VINARI>:") + msgVaso);
        }
    }
    return std::nullopt;
}

std::optional<Fallimento> Esporta_Vine(ContestoSuite suite, const ParametriFileMipaaf& parametri,
                                       const QStringList& stabilimenti,
                                       UscitaExportMipaaf& uscita) {
    const auto righe = suite.azienda.righe(
        QStringLiteral("SELECT Codice, Des_Tab1 FROM XX_TAB_MIPAAF WHERE Cod_Tab = '012' "
                       "ORDER BY Codice"));
    if (!righe.ok())
        return Fallimento{QStringLiteral("Esporta_Vine"), righe.errore};
    for (const QString& stabilimento : stabilimenti) {
        for (const QSqlRecord& vigna : righe.valore) {
            // Each line needs a new record, since RecordMipaaf only grows and has no method to
            // empty it.
            RecordMipaaf record(parametri.separatore);
            record.campo(Db::testo(vigna.value(0)))
                .campo(Db::testo(vigna.value(1)))
                .campo(parametri.cuaa)
                .campo(senzaBlanchi(stabilimento));
            if (const auto errore = uscita.aggiungi(FileMipaaf::Vigne, record.riga()))
                suite.dialoghi.critico(
                    messaggioErroreCampoMipaaf(kCampiVigne, QStringLiteral("Prepara_Riga_VIGNE"),
                                               errore->numero, errore->riporto()));
        }
    }
    return std::nullopt;
}
