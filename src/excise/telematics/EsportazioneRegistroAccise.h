#pragma once

// What the excise register run hands to its telematic files, at the points of its scan: the
// first printed row of a movement (TE and DT rows, the customer's excise code), a change of
// day, each printed row (parties, article, DD and IM rows, Interchange records), the end of a
// movement, of the scan and of the run. Master rows are read through the run's cache.
//
//   EsportazioneRegistroAccise e(cache, parametri, stato, dialoghi, opzioni, log);
//   if (e.primaRigaMovimento(testa) == 1) { e.interrompiMovimento(); ... }   // scan stops
//   e.cambioGiorno(data); e.rigaStampata(testa, riga); ... e.fineMovimento();

#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "excise/telematics/ProduzioneInterchange.h"
#include "excise/telematics/RigheWdaa.h"
#include "suitedb/ParametriAccise.h"

#include <QDate>
#include <QHash>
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

    // testa: the MG_MOVMAGT row of the movement. 1 when the scan must stop here.
    int primaRigaMovimento(const TestaMovimentoAccise& testa);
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
    Piede piede(const TestaMovimentoAccise& testa);
    // The writer of W-DAA file 1 + i of the run ("Anagrafe.txt", "Articoli.txt").
    FileTelematico& fileWdaa(int i);
    // The party or article of the code: the one kept for the run, or the one just read (valid
    // until the next read).
    const ParteWdaa& parte(const QString& codice);
    const ArticoloWdaa& articolo(const QString& codice);
    QString codiceAccisa(const QString& parte);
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
