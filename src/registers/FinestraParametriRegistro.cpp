/*
 * Builds the boxes, F6 lists and buttons of a register's parameter window and decides, as the
 * window closes, whether its record is stored. The store hangs on closeEvent alone: "&Ok" by
 * default just closes, so it takes the same path as any other close. A document type gets its
 * description in two ways: from the line chosen in the F6 list, or from the host through
 * leggiTipoDocumento.
 */
#include "registers/FinestraParametriRegistro.h"

#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/RiportoFallimenti.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The base is built first, so contesto_ is ready when an empty apriLista falls back on the
// window's own list.
FinestraParametriRegistro::FinestraParametriRegistro(const ContestoFinestra& contesto,
                                                     const Definizione& definizione,
                                                     ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, definizione, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {}

void FinestraParametriRegistro::closeEvent(QCloseEvent* evento) {
    // A window that failed to load skips the store, so boxes never filled from a record are not
    // written. salvata_ is raised only after a store that succeeded: a refused close asks again at
    // the next one, while a further close event after a store does not store twice.
    if (caricata_ && !salvata_) {
        if (!salvaAllaChiusura()) {
            evento->ignore();
            return;
        }
        salvata_ = true;
    }
    QWidget::closeEvent(evento);
}

QLineEdit* FinestraParametriRegistro::casellaParametro(const QString& nome, int lunghezza,
                                                       qint16 tipo, bool taglia,
                                                       const QString& suggerimento) {
    return casellaTesto(nome, lunghezza, tipo, suggerimento, {nullptr, QString(), taglia});
}

TastoF6* FinestraParametriRegistro::elencoF6(QLineEdit* campo, qint16 tipoLista,
                                             std::function<void(const QString&)> scelta,
                                             TastoF6::Completa completa) {
    auto* f6 = TastoF6::installa(campo, tipoLista, apriLista_, std::move(completa));
    connect(f6, &TastoF6::lineaScelta, this, std::move(scelta));
    return f6;
}

QCheckBox* FinestraParametriRegistro::casellaOpzione(const OpzioneParametriRegistro& opzione) {
    return casellaSpunta(QString::fromUtf8(opzione.nome), QString::fromUtf8(opzione.didascalia),
                         QString::fromUtf8(opzione.suggerimento));
}

QPushButton* FinestraParametriRegistro::pulsanteOk(const QString& suggerimento) {
    auto* ok = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"), suggerimento);
    connect(ok, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    return ok;
}

QLineEdit* FinestraParametriRegistro::codiceTipoDocumento(int indice, int lunghezza, bool taglia,
                                                          const QString& suggerimento,
                                                          QLabel* descrizione,
                                                          std::function<void()> poi) {
    QLineEdit* codice = casellaParametro(nomeConIndice(QStringLiteral("Cod_Doc"), indice),
                                         lunghezza, TipoCampo::Testo, taglia, suggerimento);
    // The texts are set before poi runs, so poi can read the new code and description. The
    // pointers are captured bare: box and label must live as long as the window's connection.
    elencoF6(codice, kListaTipiDocumento,
             [codice, descrizione, poi = std::move(poi)](const QString& linea) {
                 codice->setText(codiceDaLinea(linea));
                 descrizione->setText(descrizioneDaLinea(linea));
                 if (poi)
                     poi();
             });
    return codice;
}

QLabel* FinestraParametriRegistro::descrizioneTipoDocumento(int indice, int caratteri) {
    auto* descrizione = etichettaNominata(nomeConIndice(QStringLiteral("Des_Doc"), indice));
    if (caratteri > 0)
        adattaDescrizione(*descrizione, caratteri);
    return descrizione;
}

bool FinestraParametriRegistro::leggiTipoDocumento(QLineEdit& codice, QLabel& descrizione) const {
    if (codice.text().isEmpty())
        return false;
    const auto tipo = Leggi_MG_TIPODOC(contestoHost(contesto_), 1, codice.text());
    // An error is told apart from a missing type: a failed read must not wipe a code that may be
    // valid.
    if (tipo.errore()) {
        riporta(contestoHost(contesto_), tipo.fallimento);
        return false;
    }
    if (tipo.trovato()) {
        descrizione.setText(tipo.valore);
        return true;
    }
    codice.clear();
    descrizione.clear();
    return false;
}

void FinestraParametriRegistro::opzioniAlternative(QCheckBox* prima, QCheckBox* seconda) {
    // Clearing the other box fires its own toggled(false), which attivo stops, so the two handlers
    // cannot chase each other. With prima ticked, ticking seconda unticks prima and ends there;
    // unticking leaves both clear.
    QObject::connect(prima, &QCheckBox::toggled, seconda, [seconda](bool attivo) {
        if (attivo)
            seconda->setChecked(false);
    });
    QObject::connect(seconda, &QCheckBox::toggled, prima, [prima](bool attivo) {
        if (attivo)
            prima->setChecked(false);
    });
}
