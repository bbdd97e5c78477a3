#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
struct StatoSuite;

// "Richiesta Parametri di Connessione": server, kind of login and SQL Server user. OK proves
// them on qSYS; closing saves them, or ends the program when they are incomplete. A password
// that cannot be protected is not saved and the window stays open.
class Par_Conn : public QDialog {
    Q_OBJECT
public:
    explicit Par_Conn(StatoSuite& stato, QWidget* parent = nullptr);

    // After the window closed: the parameters were left incomplete, the program must end.
    bool terminaProgramma() const { return terminaProgramma_; }

    void done(int risultato) override;

protected:
    // Esc does nothing: the window ends by OK or its close box only.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void carica();
    void sceltaAccesso();
    void conferma();
    bool incompleti() const;
    // False, with its message, when the password cannot be protected: nothing is written.
    bool salva();

    StatoSuite& stato_;
    QLineEdit* txtServerName_;
    QRadioButton* optSSAuth_;
    QRadioButton* optWinNTAuth_;
    QLabel* lblUserName_;
    QLabel* lblPassword_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QLabel* pannello_;
    bool terminaProgramma_ = false;
};
