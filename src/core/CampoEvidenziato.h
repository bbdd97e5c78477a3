#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;

// The suite's input field behaviour: yellow while the field has the focus, with its whole text
// selected and an optional help text in the window's status panel; white again on leaving.
class CampoEvidenziato final : public QObject {
    Q_OBJECT
public:
    struct Opzioni {
        QLabel* pannello = nullptr; // status panel for the help text
        QString aiuto;              // shown on entering, cleared on leaving
        bool taglia = false;        // text trimmed on entering and on leaving
    };

    // The behaviour, owned by the field.
    static CampoEvidenziato* installa(QLineEdit* campo, Opzioni opzioni);
    static CampoEvidenziato* installa(QLineEdit* campo) { return installa(campo, Opzioni{}); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    CampoEvidenziato(QLineEdit* campo, Opzioni opzioni);
    void entra();
    void esce();

    QLineEdit* campo_;
    QPointer<QLabel> pannello_;
    QString aiuto_;
    bool taglia_;
};
