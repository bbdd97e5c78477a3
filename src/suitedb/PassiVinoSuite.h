#pragma once

#include "core/ConnessioneSistema.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/AggiornamentoVino.h"
#include "suitedb/PassiModuloVino.h"

struct StatoSuite;

// The captions of the free fields in the host's system database qSYS, on the third
// connection, opened once for the whole step and closed at the end.
class DidascalieSistema final : public DidascalieCampi {
public:
    explicit DidascalieSistema(StatoSuite& stato);
    DidascalieSistema(const DidascalieSistema&) = delete;
    DidascalieSistema& operator=(const DidascalieSistema&) = delete;

    DidascaliaLetta leggi(const DidascaliaCampo& campo) override;
    std::optional<Fallimento> scrivi(const DidascaliaCampo& campo) override;

private:
    StatoSuite& stato_;
    ConnessioneSistema sistema_;
};

// The wine-module upgrade steps on the selected company.
class PassiVinoSuite final : public PassiModuloVino {
public:
    explicit PassiVinoSuite(StatoSuite& stato);

    Lettura<bool> esisteTipoDocumento(const QString& codice) override;
    Lettura<QString> mascheraAuco() override;
    Lettura<bool> esisteRecordGradi() override;
    CreazioneTabelle Crea_Tabelle_Vino() override;
    AvvisiAggiornamento Conversione_CatVino_a_Rel3() override;
    AvvisiAggiornamento Intesta_Campi_Liberi() override;
    AvvisiAggiornamento Popola_Tab_MIPAAF(const QString& nomeScript) override;
    AvvisiAggiornamento Aggiorna_Campi_Obbligatori_su_Causali(const QString& codTab) override;
    AvvisiAggiornamento Sposta_Gradi_Vino_Su_Categorie() override;
    AvvisiAggiornamento Allarga_Segno_Opz() override;

private:
    StatoSuite& stato_;
    ContestoHost host_;
    ContestoAggiornamento contesto_;
};

// Intesta_Campi_Liberi of the menu item: the number of captions written, and what failed for
// the menu to show.
EsitoDidascalie intestaCampiLiberi(StatoSuite& stato);
