/*
 * Declares a window that keeps its selections in its controls and gathers them when printing
 * starts. Exit rules, list lookups and the event filter all work on those same controls, whose
 * pointers are empty until costruisci has run.
 */
#pragma once

// "Stampa Aanagrafica Articoli  Cantina": the wine article list of the selections chosen,
// opened modeless by the wine attributes window.

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"

#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
struct StatoSuite;

class Stm_Art final : public QWidget {
    Q_OBJECT
public:
    explicit Stm_Art(const ContestoFinestra& contesto, ApriLista apriLista = {},
                     QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    // The selection frame: the codes and wine category, group and subgroup, date and options.
    void costruisciCodici(QGridLayout& g);
    void costruisciGruppi(QGridLayout& g);
    void costruisciOpzioni(QGridLayout& g);
    void Form_Load();
    void Cmd_Stampa_Click();
    void scegli_Click();
    ContestoHost host() const { return contestoHost(contesto_); }

    // Must stay ahead of stato_, apriLista_ and regole_, which are initialised from it: members
    // are built in the order of declaration.
    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    // Declared before regole_, which is given a reference to it.
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    QChar separatore_ = QChar(u'|');

    // 0 and 1 are the bounds of the code range, 2 is the wine category.
    std::array<QLineEdit*, 3> recSel_{};
    QLineEdit* gruppo_ = nullptr;
    QLineEdit* sGruppo_ = nullptr;
    QLabel* dGruppo_ = nullptr;
    QLabel* dSgruppo_ = nullptr;
    QLabel* dCatProduz_ = nullptr;
    CampoData* dt0_ = nullptr;
    QCheckBox* ancheObsoleti_ = nullptr;
    QCheckBox* artNoAtto_ = nullptr;
    QCheckBox* artConPartita_ = nullptr;
    QCheckBox* artCert_ = nullptr;
    QCheckBox* artNoGruppoM_ = nullptr;
    // 0 printer, 1 viewer, 2 file.
    std::array<QRadioButton*, 3> dstampa_{};
    QLineEdit* sepCampo_ = nullptr;
    QLabel* nomeStampante_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
