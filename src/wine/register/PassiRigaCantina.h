#pragma once

// The row steps of the cellar register scan on the row procedures: the row filter, the
// register row (printed through the page frame, counted in the run tables) or the control
// totals; every write the steps decide (printed flags, zero totals rows) is collected, none is
// stored.
//
//   UscitaCornice uscita(cornice);
//   PassiRigaCantina passi(cache, stato, passata, categorie, raccolta, uscita, registro, pannello);
//   ScansioneRegistroCantina scansione(..., passi, ...);
//   ... passi.PMovMag(), passi.stampatoQualcosa() ...

#include "platform/Stampante.h"
#include "wine/register/FiltroRigaRegistro.h"
#include "wine/register/ScansioneRegistroCantina.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class ArchivioCatVino;
class CorniceRegistro;
class ListaCategorieVino;
class ProgressiviCategorie;

// Where the register lines of a pass go.
class UscitaRegistro {
public:
    virtual ~UscitaRegistro() = default;
    // A pass begins: pages counted from 0, the register heading built.
    virtual void inizia() = 0;
    virtual std::optional<ErroreStampa> riga(const QString& testo) = 0;
    // Heading line 5, the rule under a row.
    virtual QString regola() const = 0;
};

// The page frame as the output of a pass.
class UscitaCornice final : public UscitaRegistro {
public:
    explicit UscitaCornice(CorniceRegistro& cornice) : cornice_(cornice) {}
    void inizia() override;
    std::optional<ErroreStampa> riga(const QString& testo) override;
    QString regola() const override;

private:
    CorniceRegistro& cornice_;
};

// What the steps add to across the passes of a run.
struct RaccoltaRegistroCantina {
    StatiStampatiRaccolti& stati;
    ArchivioCatVino& archivio;
    ProgressiviCategorie& progressivi;
    QSet<QString>& Art_Segnalati;
    bool& Log_Scritto;
};

class PassiRigaCantina final : public PassiRigaRegistro {
public:
    using Testo = std::function<void(const QString&)>;

    // pannello may be empty: no progress text is then built.
    PassiRigaCantina(CacheLetture& cache, const StatoRegistroCantina& stato,
                     const PassataRegistro& passata, const ListaCategorieVino& categorie,
                     RaccoltaRegistroCantina raccolta, UscitaRegistro& uscita, Testo registro,
                     Testo pannello);

    bool iniziaPassata() override;
    Lettura<bool> filtra(const TestataRegistro& testa, RigaMovimentoRegistro& riga,
                         const QString& riferimento, const QString& codiceOperazione) override;
    Lettura<bool> stampa(const TestataRegistro& testa, RigaMovimentoRegistro& riga) override;
    std::optional<Fallimento> controlla(const TestataRegistro& testa,
                                        const RigaMovimentoRegistro& riga) override;
    bool stampatoQualcosa() const override { return Stampato_Qualcosa_; }
    std::optional<Fallimento> stampaRegola() override;
    void registra(const QString& riga) override;
    void pannello(const TestataRegistro& testa, const RigaMovimentoRegistro& riga) override;

    // Rows handed to the register (or the control totals) in the pass.
    qint32 PMovMag() const { return PMovMag_; }

private:
    std::optional<Fallimento> scrivi(const QString& linea);
    void aggiungi(const ApportoCategoria& apporto);

    CacheLetture& cache_;
    const StatoRegistroCantina& stato_;
    const PassataRegistro& passata_;
    const ListaCategorieVino& categorie_;
    RaccoltaRegistroCantina raccolta_;
    UscitaRegistro& uscita_;
    Testo registro_;
    Testo pannello_;
    EsitoFiltroRiga filtro_; // of the row being treated
    qint32 PMovMag_ = 0;
    bool Stampato_Qualcosa_ = false;
};
