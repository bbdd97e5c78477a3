#pragma once

// "Gestione Lotti": creates the lots of an article in MG_LOTTI, or shows one.
//
//   const QString lotto = Frm_Lot::mostra(contestoHost(contesto), Cod_Art_0->text(),
//                                         f8.lotto, apriListaDellaFinestra(contesto), this);
//   // the lot saved (the first one) or shown; "" when none was saved
//
// With a lot handed in the dialog only shows it: code and description read-only, "&Salva"
// disabled, "&Ritorno" hands the same lot back.

#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class RegoleUscita;

class Frm_Lot final : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTitolo = QStringLiteral("Gestione Lotti");

    Frm_Lot(const ContestoHost& contesto, const QString& articolo, const QString& lotto,
            ApriLista apriLista, QWidget* parent = nullptr);
    ~Frm_Lot() override;

    // Shows the dialog modally; the lot it hands back.
    static QString mostra(const ContestoHost& contesto, const QString& articolo,
                          const QString& lotto, ApriLista apriLista, QWidget* parent = nullptr);

    // The lot last saved in the dialog, or the lot handed in; "" when none.
    const QString& codice() const { return codice_; }
    qint16 Modo_Visione() const { return Modo_Visione_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void Form_Load(const QString& lotto);
    void lineaF6(const QString& linea);
    void Lb_Lotto_Click();
    // 0 saved, 1 code missing, 2 description missing.
    qint16 Salva_Lotto();
    void Salva_Click();
    void CmdExit_Click();
    QString titolo() const { return windowTitle(); }

    ContestoHost contesto_;
    QString articolo_;
    ApriLista apriLista_;
    QString codice_;
    qint16 Modo_Visione_ = 0;
    qint16 In_Caricamento_ = 0;

    QLineEdit* Cod_Art_ = nullptr;
    QLineEdit* Des_Cod_Articolo_ = nullptr;
    QLabel* Lb_Lotto_ = nullptr;
    QLineEdit* Cod_Lotto_ = nullptr;
    QLineEdit* Des_Cod_Lotto_ = nullptr;
    QPushButton* Salva_ = nullptr;
    QPushButton* CmdExit_ = nullptr;
    std::unique_ptr<RegoleUscita> regole_;
};
