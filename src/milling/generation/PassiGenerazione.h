#pragma once

// The six steps of a milling run, in their fixed order: 0 the oil unloaded after a
// load-and-unload operation, 1 the oil loaded (the member's share, the 2nd tank, the 1st tank),
// 2 the olives unloaded, 3 the pomace, 4 the vegetation water, 5 the processing document. Each
// step writes its movements through Genera_Movimenti inside the caller's open transaction, and
// the oil and olive movements their lots. A step that has nothing to write unticks its box.
//
//   Molitura::GenerazioneRun run(host, cache, banco, carichi, Movimenti_Generati);
//   if (!run.esegui()) ... roll back, then show run.fallimento()

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "milling/generation/FineLavorazione.h"
#include "milling/generation/GeneraMovimenti.h"
#include "milling/generation/ScrittureMolitura.h"
#include "milling/workbench/BancoMolitura.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>

// The fields of the panel a step takes its values from (indexes of Molitura and DT).
struct PassoGenerazione {
    int scelta; // Genera_Mov
    int articolo;
    int tipo;
    int numero;
    int serie;
    int data;
};

namespace Molitura {

inline constexpr std::array<PassoGenerazione, 6> kPassi{{{0, 10, 14, 18, 22, 0},
                                                         {0, 10, 14, 18, 22, 0},
                                                         {1, 11, 15, 19, 23, 1},
                                                         {2, 12, 16, 20, 24, 2},
                                                         {3, 13, 17, 21, 25, 3},
                                                         {4, 30, 31, 32, 33, 4}}};

class GenerazioneRun {
public:
    // carichi: the selected loads read in the run's transaction, by movement and row;
    // quantita: the olives of each as its lot row takes them.
    GenerazioneRun(const ContestoHost& host, CacheLetture& cache, BancoMolitura& banco,
                   QHash<ChiaveCarico, CaricoMolitura>& carichi,
                   const QHash<ChiaveCarico, RigaCaricoLetta>& righe, QString& Movimenti_Generati);

    // false at the first failure. A reader's or writer's failure is the run's report, shown
    // after the rollback (before fallimento()); the transaction no longer commits.
    bool esegui();

    const DocRun& docRun() const { return docRun_; }
    // The processing document's number as posted ("" when it was not written).
    const QString& numeroDocumento() const { return numeroDocumento_; }
    // What to show after the rollback of a failed run (the writers' reports come first).
    const QString& fallimento() const { return fallimento_; }

private:
    bool riservaNumeroLavorazione();
    bool conDocumentoLavorazione() const;
    QString documentoLavorazione() const;
    bool passo(int n);
    bool passoOlio(DocumentoMolitura& d);
    bool scrivi(int n, DocumentoMolitura& d, qint16 lotto, const QString& cisterna = QString());
    bool lotto(qint16 op, const DocumentoMolitura& d, const CaricoMolitura& carico,
               const QString& quantita, const QString& cisterna, const QString& numero,
               const QString& serie, const QString& riferimento);
    bool lottiOlive(const DocumentoMolitura& d);
    QString testo(int i) const;
    double numero(int i) const;
    void spegni(int scelta);
    CaricoMolitura& caricoInLavorazione();
    // The run's report of a failure a reader or writer gave back: it waits for the rollback.
    void segnala(const Fallimento& fallimento) const;

    const ContestoHost& host_;
    CacheLetture& cache_;
    BancoMolitura& banco_;
    QHash<ChiaveCarico, CaricoMolitura>& carichi_;
    const QHash<ChiaveCarico, RigaCaricoLetta>& righe_;
    QString& Movimenti_Generati_;
    DocRun docRun_;
    QString numeroDocumento_;
    QString fallimento_;
    qint32 N_mov_ = 0;
    QString riferimentoLotti_;
    // The processing document's number: Molitura(32), or the one taken for it at the start.
    QString numeroLavorazione_;
};

} // namespace Molitura
