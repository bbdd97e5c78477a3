#pragma once

// What the excise register run hands to its telematic files, at the points of its scan: the
// first printed row of a movement (TE and DT rows, the customer's excise code), a change of
// day, each printed row (parties, article, DD and IM rows, Interchange records), the end of a
// movement, of the scan and of the run. Master rows are read through the run's cache.
//
//   EsportazioneRegistroAccise e(cache, parametri, stato, dialoghi, opzioni, log);
//   PartiMovimento parti;
//   for (const Fallimento& f : e.primaRigaMovimento(testa, parti)) ... show f ...
//   if (e.codiceAccisaCliente(parti) == 1) { e.interrompiMovimento(); ... }   // scan stops
//   e.cambioGiorno(data); e.rigaStampata(testa, riga); ... e.fineMovimento();

#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "excise/telematic/ProduzioneInterchange.h"
#include "excise/telematic/RigheWdaa.h"
#include "platform/Fallimento.h"
#include "suitedb/ParametriAccise.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class CacheLetture;
class Dialoghi;

// The columns of a movement row the files read, and what the register line gives it.
struct RigaRegistroAccise {
    QDate dataMovimento;
    QString codiceArticolo;
    std::optional<QString> causale; // Cod_Caumag, nullopt when Null
    QString statoStampato;
    QString rifRegistro;
    double quantitaMerce = 0;
    std::optional<double> colli;
    double litri = 0;
    double pezzi = 0;
    double formato = 0;
};

struct OpzioniEsportazioneAccise {
    QString titolo;           // the register window's caption
    bool interchange = false; // the Interchange file was requested
    QString inizioPeriodo;    // yyyymmdd
    QString nomeDbAzienda;
};

class EsportazioneRegistroAccise {
public:
    EsportazioneRegistroAccise(CacheLetture& cache, const ParametriAccise& parametri,
                               StatoRegistroAccise& stato, Dialoghi& dialoghi,
                               OpzioniEsportazioneAccise opzioni,
                               std::function<void(const QString&)> log);

    // The TE and DT rows of the movement testa (its MG_MOVMAGT row) and the parties of the
    // question on the customer's excise code; the failed reads, in order, for the run to show.
    std::vector<Fallimento> primaRigaMovimento(const TestaMovimentoAccise& testa,
                                               PartiMovimento& parti);
    // The check of the customer's excise code after primaRigaMovimento: 1 when the scan must
    // stop here.
    int codiceAccisaCliente(const PartiMovimento& parti);
    void cambioGiorno(const QDate& data) { interchange_.cambioGiorno(data); }
    // A printed register row of the movement testa (the run has raised Pr_Righe and PMovMag).
    void rigaStampata(const TestaMovimentoAccise& testa, const RigaRegistroAccise& riga);
    void fineMovimento();
    // The scan stops at this movement: none of its DAA.txt rows are written.
    void interrompiMovimento() { movimento_.scarta(); }
    void fineScansione() { interchange_.fineScansione(); }
    // Closes the W-DAA files, then writes the Interchange file when asked and records were
    // appended.
    std::optional<ProgressivoInterchange> fineEsecuzione(const QString& nomeInterchange,
                                                         const QString& mmgg, const QString& sito,
                                                         bool definitiva);
    // A run that ends without fineEsecuzione() closes its files: what they keep back is
    // written and a failure reported.
    void chiudiFile();

private:
    void chiudiFileWdaa();
    struct Piede {
        QString vettore;
        QDate inizioTrasporto;
        QString oraTrasporto;
    };
    // The readers below add their failed reads to perse, in order.
    Piede piede(const TestaMovimentoAccise& testa, std::vector<Fallimento>& perse);
    // The writer of W-DAA file 1 + i of the run ("Anagrafe.txt", "Articoli.txt").
    FileTelematico& fileWdaa(int i);
    // The party or article of the code: the one kept for the run, or the one just read (valid
    // until the next read).
    const ParteWdaa& parte(const QString& codice, std::vector<Fallimento>& perse);
    const ArticoloWdaa& articolo(const QString& codice, std::vector<Fallimento>& perse);
    QString codiceAccisa(const QString& parte, std::vector<Fallimento>& perse);
    // Shows the failed reads at once and empties the list.
    void mostra(std::vector<Fallimento>& perse);
    bool diRientro(const std::optional<QString>& causale) const;
    void anagrafica(const QString& codice, const QString& tipo);

    CacheLetture& cache_;
    const ParametriAccise& parametri_;
    StatoRegistroAccise& stato_;
    Dialoghi& dialoghi_;
    OpzioniEsportazioneAccise opzioni_;
    std::function<void(const QString&)> log_;
    ProduzioneInterchange interchange_;
    RigheMovimentiWdaa righeWdaa_;
    MovimentoWdaa movimento_;
    // "Anagrafe.txt" and "Articoli.txt", open from their first row until the scan ends.
    std::array<FileTelematico, 2> fileWdaa_;
    std::optional<std::pair<qint64, Piede>> piedeLetto_;
    // The parties read in the run, by code.
    QHash<QString, ParteWdaa> parti_;
    ParteWdaa parteLetta_;
    ArticoloWdaa articoloLetto_;
    // The articles whose rows were all found, by code: the W-DAA article and what the
    // Interchange record takes of it.
    struct ArticoloLetto {
        ArticoloWdaa wdaa;
        QString caddArticolo;
        QString codiciNomenclatura;
    };
    QHash<QString, ArticoloLetto> articoli_;
};
