/*
 * Declares a window that pairs an article search with a group of input fields for wine attributes.
 * The search part, ricerca_, owns access to the list view, modello_ holds the rows shown in it,
 * and regole_ collects the exit rules, whose outcomes are the EsitoRegola values returned by the
 * uscita methods. The window context is kept in contesto_, from which the host connection is
 * derived when needed.
 */
#pragma once

// "Associazione Formato, Categoria e altre notizie agli Articoli Vino": searches the host's
// articles and gives each its wine attributes. Opened by the menu; F8 in "Cat. Vino" opens the
// category window as editor.

#include "core/ContestoFinestra.h"
#include "core/ModelloRighe.h"
#include "core/RegoleUscita.h"
#include "core/RicercaArticoli.h"
#include "lookup/TastoF6.h"
#include "wine/master/SelezioneArticoliVino.h"

#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraFrmZqQXPROD = QStringLiteral("FrmZqQXPROD");

// Lista_Art: the articles found, drawn in the fixed columns of the list.
using ModelloArticoliVino = ModelloRighe<RigaArticoloVino>;

class FrmZqQXPROD final : public QWidget {
    Q_OBJECT
public:
    explicit FrmZqQXPROD(const ContestoFinestra& contesto, ApriLista apriLista = {},
                         QWidget* parent = nullptr);

    // Dereferences modello_, which starts as null, so it may be called only once the model has
    // been created.
    const ModelloArticoliVino& modello() const { return *modello_; }
    const MascheraLista& maschera() const { return maschera_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void costruisciSelezioni();
    QGroupBox* costruisciInput();
    void collegaLookup();
    void collegaRegole();
    void Form_Load();
    void Leggi_Lista_Tab_Atto_Certificato();
    void Ricerca_Click();
    void articoloScelto(int riga);
    void Command1_Click();
    void pulisciInput();
    void categoriaVicina(QLineEdit* campo, QLabel* descrizione, bool successiva);
    void apriEditorCategoria();
    EsitoRegola uscitaCategoria(QLineEdit* campo, QLabel* descrizione, const QString& messaggio);
    EsitoRegola uscitaTaglio(int indice);
    // Built again from contesto_ at each call and returned by value; no copy is kept in the
    // window.
    ContestoHost host() const { return contestoHost(contesto_); }
    QString filtroFormati() const;
    void collegaLista(QLineEdit* campo, QLabel* etichetta, QLabel* descrizione, qint16 tipo,
                      std::function<QString()> filtro, bool svuotaPrima);
    // The view stays with ricerca_; the window keeps no second pointer that could go out of step.
    QListView* listaArt() const { return ricerca_.listaArt(); }

    // Members are initialised in the order they are declared, so contesto_ is ready before stato_
    // and everything below it. Keep it first.
    ContestoFinestra contesto_;
    // A reference, so the suite state must outlive the window.
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    std::array<QString, 5> Gruppi_Vino_;
    MascheraLista maschera_;
    QList<QString> codiciAtto_; // item i of Atto_Sel holds codiciAtto_[i]; the empty item last

    RicercaArticoli ricerca_;
    QLineEdit* catProduz_ = nullptr;
    QCheckBox* artNoCat_ = nullptr;
    QCheckBox* artNoAtto_ = nullptr;
    QLineEdit* lArt_ = nullptr;
    QLabel* dCatProduz_ = nullptr;
    ModelloArticoliVino* modello_ = nullptr;
    QLabel* dArticolo_ = nullptr;

    QGroupBox* fraInput_ = nullptr;
    QLineEdit* catVino_ = nullptr;
    QLabel* dCatVino_ = nullptr;
    QLineEdit* formato_ = nullptr;
    QLineEdit* nLotto_ = nullptr;
    QComboBox* attoSel_ = nullptr;
    QLineEdit* nroCert_ = nullptr;
    QLineEdit* nPartita_ = nullptr;
    QLineEdit* ggInv_ = nullptr;
    CampoData* dataCert_ = nullptr;
    // Two fields, so an index into this array is 0 or 1; the braces start both pointers as null.
    std::array<QLineEdit*, 2> taglCon_{};
    QLineEdit* percAnnata_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
