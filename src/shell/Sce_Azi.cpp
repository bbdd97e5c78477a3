/*
 * Shows the companies of the system database and writes the chosen code into the shared
 * parameters, stato_.parametri. The constructor reads the settings, opens the connection, fills
 * the list and shows the details of the company found in the settings. After that, choosing a line
 * updates both the code and the details. Closing the dialog runs the company set-up through
 * done(), except by way of chiudiProgramma, which blanks the stored choice and marks the program
 * as ending.
 */
#include "shell/Sce_Azi.h"

#include "core/ConnessioneSistema.h"
#include "core/DimensioniFinestra.h"
#include "core/StatoSuite.h"
#include "platform/Dialoghi.h"
#include "platform/PasswordVault.h"
#include "platform/RiportoFallimenti.h"
#include "shell/CollegamentoMenuHost.h"
#include "shell/ImpostazioneAzienda.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Sce_Azi::Sce_Azi(StatoSuite& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
    setObjectName(QStringLiteral("Sce_Azi"));
    setWindowTitle(QStringLiteral("Scelta Azienda"));

    auto* cornice = new QGroupBox;
    cornice->setObjectName(QStringLiteral("Connessione"));
    azienda_ = new QComboBox;
    azienda_->setObjectName(QStringLiteral("Azienda_Sel"));
    auto* campi = new QFormLayout(cornice);
    campi->addRow(QStringLiteral("Azienda"), azienda_);
    const char* etichette[] = {"Rag.Soc.", "Indirizzo", "Città Pr."};
    for (int i = 0; i < 3; ++i) {
        ragioneSociale_[i] = new QLabel;
        ragioneSociale_[i]->setObjectName(QStringLiteral("R_S(%1)").arg(i));
        campi->addRow(QString::fromUtf8(etichette[i]), ragioneSociale_[i]);
    }
    auto* cmdOK = new QPushButton(QStringLiteral("&Ok"));
    cmdOK->setObjectName(QStringLiteral("CmdOK"));
    cmdOK->setToolTip(QStringLiteral("Conferma la azienda scelta"));
    auto* cmdClose = new QPushButton(QStringLiteral("&Chiudi Programma"));
    cmdClose->setObjectName(QStringLiteral("Cmd_Close"));
    cmdClose->setToolTip(QStringLiteral("Consente di abbandonare l'esecuzione del programma"));
    auto* cmdCreaMenu = new QPushButton(QStringLiteral("&Crea Colleg.to con q/"));
    cmdCreaMenu->setObjectName(QStringLiteral("Cmd_Crea_Menu"));
    cmdCreaMenu->setToolTip(
        QStringLiteral("Consente di creare sul menu di q/ il collegamento con il programma"));
    // Hidden until the end of the loading, where it depends on the company database being known.
    cmdCreaMenu->setVisible(false);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdCreaMenu);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addLayout(pulsanti);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdClose, &QPushButton::clicked, this, &Sce_Azi::chiudiProgramma);
    connect(cmdCreaMenu, &QPushButton::clicked, this, &Sce_Azi::creaCollegamentoMenu);
    // The activated signal comes from the user's choice only, so setting the current line by code
    // does not change the stored company.
    connect(azienda_, &QComboBox::activated, this, &Sce_Azi::sceltaRiga);

    const auto chiave = [this](const char* nome) {
        return Leggi_Chiave_Ini(QString::fromLatin1(nome), QString(), kSezioneAmbiente,
                                stato_.fileImpostazioni);
    };
    // These values go in before the connection is built, because it receives stato_ and must find
    // them there.
    ParametriGenerali& p = stato_.parametri;
    p.Azienda_Sel = chiave("Azienda_Sel");
    p.Nome_Server = chiave("Nome_Server");
    // When no number can be obtained from the key, the connection type is 0.
    p.Tipo_Connessione = chiaveNumerica(chiave("Tipo_Connessione")).value_or(0);
    p.Nome_Utente = chiave("Nome_Utente");
    p.PassWord = stato_.cassaforte.reveal(chiave("PassWord"));
    // A failed opening has been reported; the readings below then report their own failure.
    sistema_ = std::make_unique<ConnessioneSistema>(stato_, ConnessioneSistema::kDatabaseSistema,
                                                    ConnessioneSistema::Uso::Propria);
    Leggi_Lista_TS_AZIENDE();
    // Without a stored code the labels stay blank although the list already shows its first line;
    // codiceDallaLista takes that line's code when the dialog closes.
    if (!p.Azienda_Sel.isEmpty())
        Leggi_TS_AZIENDE_INFO(p.Azienda_Sel);
    caricata_ = true;
    // The database name is not among the keys read above: the button appears only when the
    // parameters hold one by now.
    cmdCreaMenu->setVisible(!p.Nome_Db_Azienda.isEmpty());
    fissaDimensioni(*this);
}

// Defined here because the header only declares ConnessioneSistema, and the unique_ptr needs the
// whole type to destroy it.
Sce_Azi::~Sce_Azi() = default;

void Sce_Azi::Leggi_Lista_TS_AZIENDE() {
    const auto righe = sistema_->db().righe(
        QStringLiteral("SELECT cod_azienda, des_azienda FROM TS_AZIENDE ORDER BY cod_azienda"));
    if (!righe.ok()) {
        riporta(stato_.dialoghi,
                Fallimento{QStringLiteral("Leggi_Lista_TS_AZIENDE"), righe.errore});
        return;
    }
    int corrente = 0;
    for (const QSqlRecord& riga : righe.valore) {
        const QString codice = Db::testo(riga.value(0));
        // The count before the insertion is the index this line is about to get: 2 for the third
        // company. A stored code that is not in the list leaves the first line current.
        if (codice == stato_.parametri.Azienda_Sel)
            corrente = azienda_->count();
        // The line begins with the code followed by a blank, and the code is later cut out at the
        // first blank; a code must therefore contain none.
        azienda_->addItem(codice + QStringLiteral(" - ") + Db::testo(riga.value(1)));
    }
    if (azienda_->count() > 0)
        azienda_->setCurrentIndex(corrente);
}

void Sce_Azi::Leggi_TS_AZIENDE_INFO(const QString& codice) {
    // Cleared first, so that a failed reading or a company without details does not leave the
    // previous company's data on show.
    for (QLabel* etichetta : ragioneSociale_)
        etichetta->clear();
    const auto riga = sistema_->db().primaRiga(
        QStringLiteral("SELECT des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, "
                       "sig_prov_res FROM TS_AZIENDE_INFO WHERE cod_anagra = ?"),
        {codice});
    if (!riga.ok()) {
        riporta(stato_.dialoghi, Fallimento{QStringLiteral("Leggi_TS_AZIENDE_INFO"), riga.errore});
        return;
    }
    if (!riga.valore)
        return;
    const QSqlRecord& r = *riga.valore;
    const auto parte = [&r](int i) {
        return Db::testo(r.value(i)).trimmed();
    };
    ragioneSociale_[0]->setText(parte(0));
    ragioneSociale_[1]->setText(parte(1));
    QString citta = parte(2);
    // Absent parts bring no separators: "37100", "Verona" and "VR" give "37100 Verona (VR)", and
    // without the province "37100 Verona".
    if (!r.value(3).isNull())
        citta += u' ' + parte(3);
    if (!r.value(4).isNull())
        citta += QStringLiteral(" (") + parte(4) + u')';
    ragioneSociale_[2]->setText(citta);
}

void Sce_Azi::sceltaRiga(int indice) {
    // Choices made before the loading is complete, and the index -1 of an empty selection, change
    // nothing.
    if (!caricata_ || indice < 0)
        return;
    // Section 0 up to the first blank: "001 - Rossi" gives "001".
    stato_.parametri.Azienda_Sel = azienda_->itemText(indice).section(u' ', 0, 0);
    Leggi_TS_AZIENDE_INFO(stato_.parametri.Azienda_Sel);
}

void Sce_Azi::chiudiProgramma() {
    // The choice is blanked in the settings file, so that the next reading finds no company
    // selected.
    for (const char* chiave : {"Azienda_Sel", "Nome_Db_Azienda", "Nome_Db_Comune"})
        Scrive_Chiave_Ini(kSezioneAmbiente, QString::fromLatin1(chiave), QString(),
                          stato_.fileImpostazioni);
    terminaProgramma_ = true;
    // The base class's done() is called directly, so the company set-up is skipped; the system
    // connection then lasts until the destructor.
    QDialog::done(QDialog::Rejected);
}

// No company in the settings and no line clicked: the current line's code.
void Sce_Azi::codiceDallaLista() {
    ParametriGenerali& p = stato_.parametri;
    // A code already there wins over the list; with an empty list the code stays empty.
    if (p.Azienda_Sel.isEmpty() && azienda_->count() > 0)
        p.Azienda_Sel = azienda_->currentText().section(u' ', 0, 0);
}

void Sce_Azi::creaCollegamentoMenu() {
    codiceDallaLista();
    Leggi_TS_AZIENDE(stato_, stato_.parametri.Azienda_Sel);
    // The path is worked out after the company's data have been read into stato_, and the question
    // shows it before anything is created.
    const QString percorso = CollegamentoMenuHost::percorsoProgramma(stato_);
    if (!stato_.dialoghi.domandaSiNo(
            QStringLiteral("Confermi la creazione del collegamento della procedura con il menu "
                           "di <q/> ?") +
                kACapo + QStringLiteral("Programma: <") + percorso + u'>',
            QStringLiteral("Creazione Collegamento con il Menu di <q/>"), Dialoghi::Icona::Domanda))
        return;
    if (Crea_Link_Menu_Q(stato_) == EsitoCollegamentoMenu::Creato)
        stato_.dialoghi.informazione(
            QStringLiteral("E' stato creato il collegamento al menu di <q/>. Ricercare sul Menu "
                           "di <q/> la voce <Mirvoda>."),
            windowTitle());
}

void Sce_Azi::done(int risultato) {
    // The close box also arrives here, through reject(), so it confirms the company just as Ok
    // does.
    if (!terminaProgramma_) {
        codiceDallaLista();
        CmdOk_Su_Sce_Azi(stato_, windowTitle());
    }
    // The connection ends before exec() returns to the caller; nothing that uses sistema_ may run
    // after this point.
    sistema_.reset();
    QDialog::done(risultato);
}

void Sce_Azi::keyPressEvent(QKeyEvent* evento) {
    // QDialog would answer Esc with reject(), which leads to done() and would confirm the company.
    // Accepting the event here stops that.
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
