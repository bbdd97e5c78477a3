#include "shell/Par_Conn.h"

#include "core/CampoEvidenziato.h"
#include "core/ConnessioneSistema.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "platform/Dialoghi.h"
#include "platform/PasswordVault.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Par_Conn::Par_Conn(StatoSuite& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
    setObjectName(QStringLiteral("Par_Conn"));
    setWindowTitle(QStringLiteral("Richiesta Parametri di Connessione"));

    auto* cornice = new QGroupBox(QStringLiteral("Parametri di Connessione e Autenticazione"));
    cornice->setObjectName(QStringLiteral("Autenticaz"));
    txtServerName_ = new QLineEdit;
    txtServerName_->setObjectName(QStringLiteral("txtServerName"));
    txtServerName_->setToolTip(QStringLiteral("Esempio: SERVER01\\QISTANZA"));
    // Room for a server's full name and its instance.
    txtServerName_->setMinimumWidth(
        larghezzaPerTesto(*txtServerName_, QStringLiteral("SERVER01.AZIENDA.LOCAL\\QISTANZA")));
    optSSAuth_ = new QRadioButton(QStringLiteral("&SQL Server"));
    optSSAuth_->setObjectName(QStringLiteral("optSSAuth"));
    optSSAuth_->setToolTip(
        QStringLiteral("Da attivare per impostare l'utente e la password di accesso a SQL Server"));
    optWinNTAuth_ = new QRadioButton(QStringLiteral("Autenticazione &Windows"));
    optWinNTAuth_->setObjectName(QStringLiteral("optWinNTAuth"));
    optWinNTAuth_->setToolTip(QStringLiteral("Da attivare se si è già autenticati in windows"));
    txtUserName_ = new QLineEdit;
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    txtUserName_->setToolTip(QStringLiteral("Utente di SQL Server"));
    txtPassword_ = new QLineEdit;
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setToolTip(QStringLiteral("digitare la password dell'utente di SQL Server"));
    lblUserName_ = new QLabel(QStringLiteral("&Nome Utente:"));
    lblUserName_->setObjectName(QStringLiteral("lblUserName"));
    lblUserName_->setBuddy(txtUserName_);
    lblPassword_ = new QLabel(QStringLiteral("Password:"));
    lblPassword_->setObjectName(QStringLiteral("lblPassword"));

    auto* campi = new QFormLayout(cornice);
    campi->addRow(QStringLiteral("Nome del Server:"), txtServerName_);
    campi->addRow(optSSAuth_, optWinNTAuth_);
    campi->addRow(lblUserName_, txtUserName_);
    campi->addRow(lblPassword_, txtPassword_);

    auto* cmdOK = new QPushButton(QStringLiteral("&Ok"));
    cmdOK->setObjectName(QStringLiteral("CmdOK"));
    cmdOK->setDefault(true);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    layout->addWidget(pannello_);

    CampoEvidenziato::installa(
        txtServerName_,
        {.pannello = pannello_, .aiuto = QStringLiteral("Digitare il nome del Server/Istanza")});
    for (QLineEdit* campo : {txtServerName_, txtUserName_, txtPassword_}) {
        if (campo != txtServerName_)
            CampoEvidenziato::installa(campo);
        FiltroTasti::installa(campo, TipoCampo::Testo);
    }

    connect(optSSAuth_, &QRadioButton::toggled, this, &Par_Conn::sceltaAccesso);
    connect(cmdOK, &QPushButton::clicked, this, &Par_Conn::conferma);
    carica();
    fissaDimensioni(*this);
}

void Par_Conn::carica() {
    const auto chiave = [this](const char* nome) {
        return Leggi_Chiave_Ini(QString::fromLatin1(nome), QString(), kSezioneAmbiente,
                                stato_.fileImpostazioni);
    };
    txtServerName_->setText(chiave("Nome_Server"));
    if (chiave("Tipo_Connessione") == u"0")
        optWinNTAuth_->setChecked(true);
    else
        optSSAuth_->setChecked(true);
    sceltaAccesso();
    // Filled after the choice of login, whichever it is.
    txtUserName_->setText(chiave("Nome_Utente"));
    txtPassword_->setText(stato_.cassaforte.reveal(chiave("PassWord")));
}

void Par_Conn::sceltaAccesso() {
    const bool sqlServer = optSSAuth_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(lblUserName_), static_cast<QWidget*>(lblPassword_),
                       static_cast<QWidget*>(txtUserName_), static_cast<QWidget*>(txtPassword_)})
        w->setEnabled(sqlServer);
    if (!sqlServer) {
        txtUserName_->clear();
        txtPassword_->clear();
    }
}

void Par_Conn::conferma() {
    txtServerName_->setText(txtServerName_->text().trimmed());
    txtUserName_->setText(txtUserName_->text().trimmed());
    txtPassword_->setText(txtPassword_->text().trimmed());
    if (txtServerName_->text().isEmpty()) {
        stato_.dialoghi.informazione(QStringLiteral("Occorre indicare il nome del server."),
                                     windowTitle());
        txtServerName_->setFocus();
        return;
    }
    if (optSSAuth_->isChecked() && txtUserName_->text().isEmpty()) {
        stato_.dialoghi.informazione(QStringLiteral("Occorre indicare il Nome Utente."),
                                     windowTitle());
        txtUserName_->setFocus();
        return;
    }
    ParametriGenerali& p = stato_.parametri;
    p.Nome_Server = txtServerName_->text();
    p.Nome_Utente = txtUserName_->text();
    p.PassWord = txtPassword_->text();
    p.Tipo_Connessione = optSSAuth_->isChecked() ? 1 : 0;
    pannello_->setText(QStringLiteral("Connessione in corso. Attendere Prego"));
    pannello_->repaint(); // the test below blocks the event loop
    {
        const ConnessioneSistema prova(stato_, ConnessioneSistema::kDatabaseSistema,
                                       ConnessioneSistema::Uso::Propria);
        if (!prova.aperta()) {
            txtServerName_->setFocus();
            pannello_->clear();
            return;
        }
    }
    accept();
}

bool Par_Conn::incompleti() const {
    return txtServerName_->text().isEmpty() ||
           (optSSAuth_->isChecked() &&
            (txtUserName_->text().isEmpty() || txtPassword_->text().isEmpty()));
}

bool Par_Conn::salva() {
    const QString& file = stato_.fileImpostazioni;
    const bool sqlServer = optSSAuth_->isChecked();
    const QString password =
        sqlServer ? stato_.cassaforte.protect(txtPassword_->text()) : QString();
    if (sqlServer && password.isEmpty()) {
        stato_.dialoghi.avviso(
            QStringLiteral("Non è possibile proteggere la password sul file delle impostazioni: "
                           "i parametri di connessione non sono stati salvati."),
            windowTitle());
        txtPassword_->setFocus();
        return false;
    }
    Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Nome_Server"), txtServerName_->text(),
                      file);
    Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Tipo_Connessione"),
                      sqlServer ? QStringLiteral("1") : QStringLiteral("0"), file);
    Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Nome_Utente"),
                      sqlServer ? txtUserName_->text() : QString(), file);
    Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("PassWord"), password, file);
    return true;
}

void Par_Conn::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Par_Conn::done(int risultato) {
    if (incompleti())
        terminaProgramma_ = true;
    else if (!salva())
        return;
    QDialog::done(risultato);
}
