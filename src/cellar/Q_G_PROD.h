#pragma once

// "Gestione Operazioni di Cantina": one cellar operation of wine ("00") or, in any other work
// mode of its opening record, of olives and oil. The sector is fixed when the window opens;
// every handler works in it, whatever the menu does afterwards.
//
//   registra("Q_G_PROD", [](const ContestoFinestra& c) { return new Q_G_PROD(c); });

#include "cellar/ControlliQ_G_PROD.h"
#include "cellar/StatoQ_G_PROD.h"
#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "suitedb/ContestoSuite.h"

#include <QWidget>

inline const QString kFinestraQ_G_PROD = QStringLiteral("Q_G_PROD");
inline const QString kFinestraParRegPro = QStringLiteral("ParRegPro");
inline const QString kManualeQ_G_PROD = QStringLiteral("Q_G_PROD.pdf");

class Q_G_PROD final : public QWidget {
    Q_OBJECT
public:
    explicit Q_G_PROD(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    const StatoQ_G_PROD& stato() const { return stato_; }
    // False when the opening could not complete: the window closes itself.
    bool aperta() const { return aperta_; }

private:
    void Form_Load();
    void impostaSettoreControlli();
    bool leggiParametriVino();
    bool Carica_Parametri();
    void Carica_Lista_Parametri();
    void Cmd_Par_Click();
    void Help_Click();
    // Ends an opening that cannot go on: the message, then only this window closes.
    void chiudiPerErrore(const QString& messaggio);
    void messaggio(const QString& testo);

    ContestoHost host() const { return contestoHost(contesto_); }
    ContestoSuite suite() const { return contestoSuite(host()); }

    ContestoFinestra contesto_;
    StatoQ_G_PROD stato_;
    ApriLista apriLista_;
    ControlliQ_G_PROD c_;
    RegoleUscita regole_;
    bool aperta_ = true;
};
