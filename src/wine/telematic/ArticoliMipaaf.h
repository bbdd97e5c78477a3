#pragma once
// The articles file ARTICOLI: every wine article of the goods group with the fixed rows of
// stalks, grapes, musts and pomace (Esporta_Articoli), and the articles the movements name
// (Verifica_X_Caricamento_ARTICOLI), each written once in a run and marked in a final run.
//
//   ArticoliMipaaf articoli(cache, suite, parametri, uscita, marche);
//   articoli.Esporta_Articoli(lista);                      // before the depot loop
//   articoli.Verifica_X_Caricamento_ARTICOLI("VINO1", lista, attributiCategoria);

#include "hostdb/Esito.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"
#include "wine/telematic/ParametriFileMipaaf.h"
#include "wine/telematic/RecordMipaaf.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class CacheLetture;

class ArticoliMipaaf {
public:
    ArticoliMipaaf(CacheLetture& cache, ContestoSuite suite, const ParametriFileMipaaf& parametri,
                   UscitaExportMipaaf& uscita, MarcheInvioMipaaf& marche);

    // All the articles of the wine goods group, in code order, with their fixed rows. A
    // database failure is given back, unreported; a record the file refused is told.
    std::optional<Fallimento> Esporta_Articoli(QSet<QString>& lista);
    // The article of an exported movement row, with the attributes of its category. The same
    // for its failure.
    std::optional<Fallimento> Verifica_X_Caricamento_ARTICOLI(const QString& codice,
                                                              QSet<QString>& lista,
                                                              const VettoreCategoria& attributi);
    // The 38 fields of an article (descrizioneFissa empty) or of a fixed row, joined.
    Lettura<QString> Prepara_Riga_ARTICOLI(const QString& codice, const VettoreCategoria& attributi,
                                           const QString& descrizioneFissa);

    qint32 Righe_ARTICOLI() const { return righe_; }

private:
    struct ListeRigheFisse {
        QSet<QString> raspi, uve, mosti, vinacce;
    };
    // Builds and appends one record, counted when written: valore false when the append
    // failed (shown); a database failure given back, unreported.
    Lettura<bool> scriviRecord(const QString& codice, const VettoreCategoria& attributi,
                               const QString& descrizioneFissa);
    std::optional<Fallimento> righeFisse(VettoreCategoria attributi, ListeRigheFisse& liste);
    // Des_Tab1 (colonna 1) or Des_Tab2 (2) of a MIPAAF code; "" when missing.
    Lettura<QString> descrizioneMipaaf(const QString& tabella, const QString& codice, int colonna);

    CacheLetture& cache_;
    ContestoSuite suite_;
    const ParametriFileMipaaf& parametri_;
    UscitaExportMipaaf& uscita_;
    MarcheInvioMipaaf& marche_;
    struct DescrizioniMipaaf {
        QString desTab1, desTab2;
    };
    QHash<QString, QHash<QString, DescrizioniMipaaf>> mipaaf_; // per table, read once a run
    qint32 righe_ = 0;
};
