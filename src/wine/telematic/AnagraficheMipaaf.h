#pragma once
// The parties file ANACLIFO: the check that writes each party once in a run, its record, its
// warnings in the run log and, in a final run, the party's sent mark claimed with the run's
// final writes.
//
//   AnagraficheMipaaf anagrafiche(cache, parametri, uscita, marche);
//   anagrafiche.Stabilimento_Corrente = "IT001";
//   anagrafiche.Verifica_X_Caricamento_ANACLIFOR(lista, "000200", kFornitore);
//   ... in the final transaction: esito = registraMarcheInvioMipaaf(contesto, marche)

#include "hostdb/Esito.h"
#include "platform/Fallimento.h"
#include "wine/telematic/ParametriFileMipaaf.h"
#include "wine/telematic/RecordMipaaf.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class CacheLetture;
struct ContestoHost;

class AnagraficheMipaaf {
public:
    AnagraficheMipaaf(CacheLetture& cache, const ParametriFileMipaaf& parametri,
                      UscitaExportMipaaf& uscita, MarcheInvioMipaaf& marche);

    // Establishment of the depot being exported (field 15).
    QString Stabilimento_Corrente;

    // Writes the party at most once in the run (lista holds the codes already handled), logs
    // its warnings and, in a final run, keeps it for its sent mark. tipo "C" customer, "F"
    // supplier. A database failure is given back, unreported; a record the file refused is
    // told, and neither counted nor marked.
    std::optional<Fallimento> Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& lista,
                                                               const QString& codice,
                                                               const QString& tipo);

    // The record of a party (its fields joined) and its anomaly text; nullopt when the party
    // has no row. Reads through the run's cache.
    struct Record {
        QString riga;
        QString anomalie;
    };
    Lettura<std::optional<Record>> Prepara_Riga_ANACLIFOR(const QString& codice);

    qint32 Righe_ANACLIFO() const { return righe_; }

private:
    Lettura<QString> tipoDichiarazioneIva(const QString& codice);

    CacheLetture& cache_;
    const ParametriFileMipaaf& parametri_;
    UscitaExportMipaaf& uscita_;
    MarcheInvioMipaaf& marche_;
    QHash<QString, QString> tipiDichiarazione_; // ind_tipo_diciva of the customers, per run
    // Codes read in this run and found with nothing to write (no row, or already sent); a
    // numeric one is not read again.
    QSet<QString> senzaRecord_;
    int posizioneFlag_ = -1; // of val_campo_libero9 in the party rows, found once
    qint32 righe_ = 0;
};

// The new sent flag of a party written now, from the one it held: the wine mark (1) added to
// it, the oil mark (2) kept; Null (or text) gives 1.
qint32 flagInviatoAnagrafica(const QVariant& flagPrecedente);

inline const QString kRoutineAggiornaMarcaArticoli = QStringLiteral("Aggiorna_MG_ARTBASE");

// Claims the marks of a final run inside its final transaction, in code order: a party's
// val_campo_libero9 gains the wine mark (0 becomes 1, 2 becomes 3) only where it is still 0 or
// 2, an article's flg_trasf becomes 1 only where it is not 1 yet; an entry written whatever its
// flag is marked whatever it holds. An entry another workstation marked meanwhile is left as
// it is and its record's line handed back, for the run to take it out of its file; a code
// without row is left alone. The failure unreported, under the routine of the write that
// failed, for the run to report after the rollback.
struct EsitoMarcheInvioMipaaf {
    std::optional<Fallimento> fallimento;
    // The lines, in their files, of the entries another workstation marked first.
    std::vector<qint32> righeAnagrafiche;
    std::vector<qint32> righeArticoli;
};
EsitoMarcheInvioMipaaf registraMarcheInvioMipaaf(const ContestoHost& contesto,
                                                 const MarcheInvioMipaaf& marche);
