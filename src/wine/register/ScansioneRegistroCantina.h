#pragma once

// One pass of the cellar register over the movements of its period: heads in date, time and
// number order, each through the head filter, then its rows through the row filter to the
// register printing (or the control totals), and, when the telematic files are written, the
// lines of the movements file for the linked movements and the article rows.
//
//   StatoEsecuzioneRegistro esecuzione;               // one per run, across its passes
//   ScansioneRegistroCantina scansione(cache, suite, stato, passata, passi, ricerca,
//                                      articoli, &esportazione, stati);
//   if (!scansione.Esamina_MG_MOVMAGT(esecuzione)) {
//       if (scansione.fallimento()) ... // the caller shows it
//       return;
//   }
//   ... scansione.UltimaData() ...

#include "hostdb/Esito.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"
#include "wine/register/FiltroTestataRegistro.h"
#include "wine/register/LetturaMovimentiRegistro.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/PassataRegistroCantina.h"
#include "wine/register/StatiStampatiRaccolti.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CacheLetture;
class ConsegnaFile;
class Dialoghi;
struct ContestoHost;

// What a run keeps across its passes: the parties, articles and linked movements already
// exported, and whether the run log has lines.
struct StatoEsecuzioneRegistro {
    QSet<QString> Lista_Cli_For;
    QSet<QString> Lista_Articoli;
    QSet<qint32> Lista_Mov_Collegati;
    bool Log_Scritto = false;
};

// One line of the movements file, with the values of the writer's arguments.
struct RigaTelematica {
    qint16 tipoRiga = 0;
    qint16 numeroRiga = 0;
    QString articolo;
    QString tipoDoc;
    QString causale;
    QString quantita; // "" counts as "0"
    QString unita;
    QString vaso;
    QString nota;
    QString lotto;
    QString codiceOperazione;
    QString riferimento;

    bool operator==(const RigaTelematica&) const = default;
};

// The writers of the telematic files, as the scan hands them lines and parties.
class EsportazioneRegistro {
public:
    virtual ~EsportazioneRegistro() = default;
    // Prepara_Riga_MGMOVMAG: testa is the movement the line belongs to, Ind_Dep the depot
    // list position of its depot (nullopt: not listed, no linked customer). A failure that
    // stops the run is given back, unreported.
    virtual std::optional<Fallimento> Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno,
                                                            const RigaTelematica& riga,
                                                            const TestataRegistro& testa,
                                                            std::optional<int> Ind_Dep,
                                                            QSet<QString>& Lista_Articoli) = 0;
    // Verifica_X_Caricamento_ANACLIFOR; tipo "C" customer, "F" supplier. A failure is given
    // back, unreported.
    virtual std::optional<Fallimento> Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& Lista_Cli_For,
                                                                       const QString& codice,
                                                                       const QString& tipo) = 0;

    // Before the output device: the folder and the files made ready. false: the run ends
    // (told to the user).
    virtual bool preparaFile(Dialoghi& dialoghi, const QString& titolo) {
        Q_UNUSED(dialoghi);
        Q_UNUSED(titolo);
        return true;
    }
    // The delivery of the files preparaFile started, until the run ends; null without one.
    // A final run registers it in its final transaction and concludes it.
    virtual ConsegnaFile* consegna() { return nullptr; }
    // Where the writers' warnings go.
    virtual void usaRegistro(std::function<void(const QString&)> registra) { Q_UNUSED(registra); }
    // How the run shows at once a failure that let it go on (no transaction is open during
    // the passes).
    virtual void mostraFallimenti(std::function<void(const Fallimento&)> mostra) {
        Q_UNUSED(mostra);
    }
    // Before the pass of a depot.
    virtual void iniziaDeposito(const QString& codice) { Q_UNUSED(codice); }
    // Before the first pass, when the complete lists are asked: the vessels and vineyards of
    // each establishment, then the wine articles. A failure ends the run, which reports it.
    virtual std::optional<Fallimento> esportaElenchi(const QStringList& stabilimenti,
                                                     QSet<QString>& Lista_Articoli) {
        Q_UNUSED(stabilimenti);
        Q_UNUSED(Lista_Articoli);
        return std::nullopt;
    }
    // Inside the final transaction of a final run: the sent marks of the parties and articles
    // written, each claimed where no other workstation marked it meanwhile (one that did is
    // taken out of the files). A failure, unreported: the transaction rolls back and the run
    // reports it.
    virtual std::optional<Fallimento> registraMarche(const ContestoHost& host) {
        Q_UNUSED(host);
        return std::nullopt;
    }
    virtual bool marcheDaRegistrare() const { return false; }
    // After the passes: the lines still kept written to the files. A file that could not take
    // all its lines is told, and the run's sent marks are dropped.
    virtual void completaFile() {}
    // For the end message of a run whose writes were stored: the entries left out because
    // another workstation sent them first, counted; "" when none.
    virtual QString giaInviatiAltrove() const { return {}; }
};

// The steps of a row that the other pieces of the register own.
class PassiRigaRegistro {
public:
    virtual ~PassiRigaRegistro() = default;
    // At the start of a pass: the headings built, the pass counters back to 0.
    virtual bool iniziaPassata() = 0;
    // Each step gives back its failure unreported; the run shows it once the scan returned.
    // Filtra_Righe_Movimenti: valore true the row goes on, false skipped. It may change the
    // row's printed flags (collected by the caller's store).
    virtual Lettura<bool> filtra(const TestataRegistro& testa, RigaMovimentoRegistro& riga,
                                 const QString& riferimento, const QString& codiceOperazione) = 0;
    // Stampa_Riga_Registro_Comm: printed, counted, totalled and marked. valore false: the pass
    // stops.
    virtual Lettura<bool> stampa(const TestataRegistro& testa, RigaMovimentoRegistro& riga) = 0;
    // Elabora_X_Stampa_Controllo.
    virtual std::optional<Fallimento> controlla(const TestataRegistro& testa,
                                                const RigaMovimentoRegistro& riga) = 0;
    virtual bool stampatoQualcosa() const = 0;
    // Heading line 5, the rule under a row.
    virtual std::optional<Fallimento> stampaRegola() = 0;
    // A line of the run log.
    virtual void registra(const QString& riga) = 0;
    // The row reached the printing step: its progress text for the window's panel.
    virtual void pannello(const TestataRegistro& testa, const RigaMovimentoRegistro& riga) = 0;
};

// The wine article readers of the telematic lines; each gives back its failure, unreported.
struct ArticoliTelematici {
    // Leggi_Tipo_Confezione_Articolo: "1" bulk, "2" packaged, "3" bottled, "0" other.
    std::function<Lettura<QString>(const QString& codArt)> tipoConfezione;
    // Controlla_Appartenenza_Gruppo_Vino: kTrovato a wine of the configured goods group.
    std::function<Lettura<bool>(const QString& codArt)> gruppoVino;
    // Prepara_Partita_Confezionamento of a row.
    std::function<Lettura<QString>(const RigaMovimentoRegistro& riga)> partita;
};

// The row procedures' article readers and linked-movement search on the run's cache.
ArticoliTelematici articoliTelematici(CacheLetture& cache, const StatoRegistroCantina& stato);
RicercaMovimentiCollegati ricercaMovimentiCollegati(CacheLetture& cache,
                                                    const StatoRegistroCantina& stato);

// A quantity as the movements file takes it: "," before the decimals, no thousands marks.
QString testoQuantitaTelematica(double quantita);

class ScansioneRegistroCantina {
public:
    // esportazione may be null when the telematic files are not written.
    ScansioneRegistroCantina(CacheLetture& cache, ContestoSuite suite,
                             const StatoRegistroCantina& stato, PassataRegistro passata,
                             PassiRigaRegistro& passi, RicercaMovimentiCollegati ricerca,
                             ArticoliTelematici articoli, EsportazioneRegistro* esportazione,
                             StatiStampatiRaccolti& stati);

    // One pass. false after a failure: the scan's or a step's failure comes back in
    // fallimento(), unreported (a writer of the telematic files has shown its own).
    bool Esamina_MG_MOVMAGT(StatoEsecuzioneRegistro& esecuzione);
    const std::optional<Fallimento>& fallimento() const { return fallimento_; }
    // The opening-stock lines of the period, written before the main loop.
    bool Esamina_MG_MOVMAGT_X_GIIN(qint16& Prg_Giorno, StatoEsecuzioneRegistro& esecuzione);

    // The latest movement day (yyyymmdd) of the heads that went on, "" when none.
    const QString& UltimaData() const { return UltimaData_; }

private:
    enum class Telematico { Completo, Fermato, Fallito };

    bool telematico() const { return passata_.Genera_Files && esportazione_ != nullptr; }
    bool movimento(MovimentoRegistro& m, StatoEsecuzioneRegistro& esecuzione);
    bool righeCollegate(const TestataRegistro& testa, const EsitoFiltroTestata& filtro,
                        qint16& tipoRiga, qint16& numeroRiga, StatoEsecuzioneRegistro& esecuzione);
    Telematico righeArticolo(const TestataRegistro& testa, const RigaMovimentoRegistro& riga,
                             const QString& codiceOperazione, const QString& riferimento,
                             qint16& tipoRiga, qint16& numeroRiga,
                             StatoEsecuzioneRegistro& esecuzione);
    void registra(const QString& riga, StatoEsecuzioneRegistro& esecuzione);
    bool fallita(const DbError& errore, const QString& routine);
    bool fallita(Fallimento fallimento);

    CacheLetture& cache_;
    const StatoRegistroCantina& stato_;
    PassataRegistro passata_;
    PassiRigaRegistro& passi_;
    ArticoliTelematici articoli_;
    EsportazioneRegistro* esportazione_;
    StatiStampatiRaccolti& stati_;
    FiltroTestataRegistro filtro_;
    QString UltimaData_;
    qint16 Prg_Giorno_ = 0;
    std::optional<qint32> ultimoMovimentoStampato_;
    // Whether earlier passes collected flags: a pass reads each row once, so only theirs apply.
    bool raccoltiPrima_ = false;
    std::optional<Fallimento> fallimento_;
};
