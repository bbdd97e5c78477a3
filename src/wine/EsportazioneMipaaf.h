#pragma once

// The wine telematic export of one cellar register run: the folder and the five files made
// ready, the movement file written as the scan hands over its lines, the warnings into the
// run log. The parties and articles files are written by the writers set with usaAnagrafiche
// and usaArticoli.
//
//   EsportazioneMipaaf esportazione(host, stato, {ultimoPrg, codEsonero});
//   esecuzione.usaEsportazione(&esportazione);

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "wine/FileMgMovMag.h"
#include "wine/ScansioneRegistroCantina.h"
#include "wine/StatoRegistroCantina.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

// What the register window gives the export besides its state.
struct SceltaEsportazioneMipaaf {
    qint32 Ultimo_Prg = 0;
    bool Cod_Esonero = false;
};

class EsportazioneMipaaf final : public EsportazioneRegistro {
public:
    using VerificaAnagrafica =
        std::function<bool(QSet<QString>& lista, const QString& codice, const QString& tipo)>;
    using VerificaArticolo =
        std::function<bool(const QString& codArt, QSet<QString>& Lista_Articoli)>;

    EsportazioneMipaaf(ContestoHost host, const StatoRegistroCantina& stato,
                       SceltaEsportazioneMipaaf scelta);
    ~EsportazioneMipaaf() override;

    // The parties file's check of a movement's counterpart.
    void usaAnagrafiche(VerificaAnagrafica verifica) { anagrafiche_ = std::move(verifica); }
    // The articles file's check of a product's article.
    void usaArticoli(VerificaArticolo verifica) { articoli_ = std::move(verifica); }

    bool preparaFile(Dialoghi& dialoghi, const QString& titolo) override;
    void usaRegistro(std::function<void(const QString&)> registra) override {
        registra_ = std::move(registra);
    }
    void iniziaDeposito(const QString& codice) override;

    bool Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno, const RigaTelematica& riga,
                               const TestataRegistro& testa, std::optional<int> Ind_Dep,
                               QSet<QString>& Lista_Articoli) override;
    bool Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& Lista_Cli_For, const QString& codice,
                                          const QString& tipo) override;

    const QString& Stabilimento_Corrente() const { return impostazioni_.Stabilimento_Corrente; }
    bool Anomalie_Segnalate() const { return anomalie_; }

private:
    class Letture;

    ContestoHost host_;
    const StatoRegistroCantina& stato_;
    ImpostazioniMgMovMag impostazioni_;
    std::unique_ptr<Letture> letture_;
    Dialoghi& dialoghi_;
    QString titolo_;
    std::function<void(const QString&)> registra_;
    VerificaAnagrafica anagrafiche_;
    VerificaArticolo articoli_;
    bool anomalie_ = false;
};
