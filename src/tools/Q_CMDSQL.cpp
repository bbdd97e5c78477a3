/*
 * Window that picks, edits and runs a file of SQL commands. carica reads folder, extension and
 * editor from the settings and fills the list; a chosen entry goes into the name field, and the
 * run and the editor both use the folder text joined directly to that name. The event filter
 * checks each field when it loses the focus, which keeps the separator at the end of the folder
 * and the dot before the extension. Personalizza opens and closes the configuration fields, and
 * its flag makes Tasto_Fine save them.
 */
#include "tools/Q_CMDSQL.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoSuite.h"
#include "platform/AvvioProgramma.h"
#include "platform/Dialoghi.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloComandiSql = QStringLiteral("Esecuzione Comandi SQL su Data Base di q/");

QString chiave(const StatoSuite& stato, const char* nome) {
    return Leggi_Chiave_Ini(QString::fromUtf8(nome), QString(), kSezioneAmbiente,
                            stato.fileImpostazioni);
}

// Accepts both kinds of slash, whichever one the platform uses.
bool finisceConSeparatore(const QString& testo) {
    return testo.endsWith(u'/') || testo.endsWith(u'\\');
}

// White marks a field open for input; the button colour makes a closed one look like part of the
// window.
void coloreCampo(QLineEdit* campo, bool attivo) {
    campo->setStyleSheet(attivo ? QStringLiteral("background-color: white;")
                                : QStringLiteral("background-color: palette(button);"));
}

} // namespace

// The default for the avvia argument of the constructor; a caller can pass another function to
// start the editor differently.
int Q_CMDSQL::avviaStaccato(const QString& programma, const QStringList& argomenti) {
    return avviaProgrammaStaccato(programma, argomenti);
}

// The initialisers depend on the order of the members: stato_ comes from the stored contesto_, and
// esecutore_ takes stato_. Moving these declarations in the class would use a member before it is
// set.
Q_CMDSQL::Q_CMDSQL(const ContestoFinestra& contesto, AvviaEditor avvia, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()), avvia_(std::move(avvia)),
      esecutore_(stato_, kTitoloComandiSql) {
    setObjectName(QStringLiteral("Q_CMDSQL"));
    setWindowTitle(kTitoloComandiSql);
    // The window deletes itself on closing, so it must be created with new and not used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame1 = new QGroupBox(QStringLiteral("Informazioni sulla sintassi dei comandi"));
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* label2 = new QLabel(QStringLiteral(
        "Le istruzioni sql devono essere precedute dal comando -DATABASE=, seguito da uno dei nomi "
        "database di seguito indicati al quale appartiene la tabella da modificare:              "
        "     AZI   (DataBase della Azienda)      COM  (DataBase Archivi Comuni)   SYS  "
        "(DataBase qSYS)    SES   (DataBase qSESSIONI)          CON  (DataBase qCONNESSIONI)    "
        " STO (DataBase Storico). Il comando:-RIMUOVI, a fine file, consente di cancellare il "
        "comando dopo l'esecuzione."));
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    (new QVBoxLayout(frame1))->addWidget(label2);

    frame6_ = new QGroupBox(QStringLiteral("Parametri configurazione comandi SQL"));
    frame6_->setObjectName(QStringLiteral("Frame6"));
    pathFile_ = new QLineEdit;
    pathFile_->setObjectName(QStringLiteral("Path_File"));
    PercorsoAbbreviato::installa(pathFile_);
    pathFile_->setToolTip(
        QStringLiteral("Percorso dove verranno ricercati i files dei comandi SQL"));
    estFile_ = new QLineEdit;
    estFile_->setObjectName(QStringLiteral("Est_File"));
    estFile_->setToolTip(QStringLiteral("Estensione scelta per i nomi dei file (es. .SQL o .TXT)"));
    cmdSalva_ = new QPushButton(QStringLiteral("&Salva"));
    cmdSalva_->setObjectName(QStringLiteral("Cmd_Salva"));
    auto* forma6 = new QFormLayout(frame6_);
    forma6->addRow(QStringLiteral("Path File Comandi sql"), pathFile_);
    forma6->addRow(QStringLiteral("Estensione dei File sql"), estFile_);
    forma6->addRow(cmdSalva_);

    auto* editTesto = new QGroupBox(QStringLiteral("Scelta del file comandi da eseguire"));
    editTesto->setObjectName(QStringLiteral("Edit_Testo"));
    modPar_ = new QCheckBox(QStringLiteral("Modifica Parametri Configurazione comandi SQL"));
    modPar_->setObjectName(QStringLiteral("Mod_Par"));
    listaCmd_ = new QComboBox;
    listaCmd_->setObjectName(QStringLiteral("Lista_Cmd"));
    listaCmd_->setToolTip(QStringLiteral("Lista file comandi presenti in archivio"));
    nomeTesto_ = new QLineEdit;
    nomeTesto_->setObjectName(QStringLiteral("Nome_Testo"));
    nomeTesto_->setToolTip(QStringLiteral("Nome del file da modificare o da creare"));
    cmdEdit_ = new QPushButton(QStringLiteral("Varia il Testo"));
    cmdEdit_->setObjectName(QStringLiteral("Cmd_Edit"));
    cmdEdit_->setToolTip(QStringLiteral("Consente di aprire il file indicato a fianco per "
                                        "eventuali modifiche. Se il file non esiste viene creto"));
    auto* strato = new QVBoxLayout(editTesto);
    strato->addWidget(modPar_);
    strato->addWidget(listaCmd_);
    auto* rigaNome = new QHBoxLayout;
    rigaNome->addWidget(nomeTesto_, 1);
    rigaNome->addWidget(cmdEdit_);
    strato->addLayout(rigaNome);

    auto* cmdOk = new QPushButton(QStringLiteral("Ok"));
    cmdOk->setObjectName(QStringLiteral("Cmd_Ok"));
    cmdOk->setToolTip(QStringLiteral("Esegue i comandi presenti nel file scelto"));
    auto* cmdExit = new QPushButton(QStringLiteral("&Fine"));
    cmdExit->setObjectName(QStringLiteral("CmdExit"));
    cmdExit->setToolTip(QStringLiteral("Chiude il programma"));
    auto* help = pulsanteManuale(*this, stato_, QStringLiteral("Q_CmdSql.pdf"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdOk);
    pulsanti->addWidget(cmdExit);
    pulsanti->addStretch(1);
    pulsanti->addWidget(help);

    // Made before the fields are set up, because the name field is given this label for its help
    // text. The same label shows the progress of a run.
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ultimaRiga = new QLabel(stato_.Testo_Azienda);
    ultimaRiga->setObjectName(QStringLiteral("Ultima_riga"));

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(frame1);
    principale->addWidget(frame6_);
    principale->addWidget(editTesto);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga);

    CampoEvidenziato::installa(nomeTesto_, {.pannello = pannello_,
                                            .aiuto = QStringLiteral("Nome del file di comandi sql"),
                                            .taglia = false});
    FiltroTasti::installa(nomeTesto_, TipoCampo::TestoSenzaBarra);
    for (QLineEdit* campo : {pathFile_, estFile_}) {
        CampoEvidenziato::installa(campo, {.pannello = nullptr, .aiuto = {}, .taglia = true});
        FiltroTasti::installa(campo, TipoCampo::Testo);
    }
    // The casts give the list one element type, since the widgets are of different classes. The
    // objects listed here are the ones eventFilter tells apart.
    for (QObject* o : {static_cast<QObject*>(nomeTesto_), static_cast<QObject*>(pathFile_),
                       static_cast<QObject*>(estFile_), static_cast<QObject*>(modPar_),
                       static_cast<QObject*>(listaCmd_)})
        o->installEventFilter(this);

    // clicked comes only from the user, not from setChecked(). Code that changes the box therefore
    // calls Personalizza() itself.
    connect(modPar_, &QCheckBox::clicked, this, &Q_CMDSQL::Personalizza);
    // textActivated is sent when the user picks an entry, so refilling the list does not overwrite
    // the name.
    connect(listaCmd_, &QComboBox::textActivated, nomeTesto_, &QLineEdit::setText);
    connect(cmdSalva_, &QPushButton::clicked, this, &Q_CMDSQL::Tasto_Salva);
    connect(cmdEdit_, &QPushButton::clicked, this, &Q_CMDSQL::variaTesto);
    connect(cmdOk, &QPushButton::clicked, this, &Q_CMDSQL::Tasto_Esecuzione_Comando);
    connect(cmdExit, &QPushButton::clicked, this, &Q_CMDSQL::Tasto_Fine);

    // Comes last because it writes into the widgets made above.
    carica();
}

// Starts with the configuration closed, then reads the settings. The list is filled at the end
// because it needs both the folder and the extension.
void Q_CMDSQL::carica() {
    frame6_->setEnabled(false);
    coloreCampo(pathFile_, false);
    coloreCampo(estFile_, false);
    cmdSalva_->setEnabled(false);

    pathFile_->setText(chiave(stato_, "Path_C_Sql"));
    editor_ = chiave(stato_, "Editor_Testi");
    estFile_->setText(chiave(stato_, "Est_File_Sql"));
    // No folder is configured: the window proposes "SQL" under the program folder, opens the
    // configuration fields and creates the folder. Personalizza() also sets parametriVariati_, so
    // Tasto_Fine saves the proposal even if the user changes nothing.
    if (pathFile_->text().isEmpty()) {
        // The separator at the end is needed because file names are simply appended to this text.
        pathFile_->setText(ProgramFolder::file(QStringLiteral("SQL")) + QDir::separator());
        modPar_->setChecked(true);
        Personalizza();
        QDir().mkpath(pathFile_->text());
    }
    if (estFile_->text().isEmpty())
        estFile_->setText(QStringLiteral(".SQL"));
    Leggi_Lista_Cmd();
}

void Q_CMDSQL::Leggi_Lista_Cmd() {
    listaCmd_->clear();
    // An empty first entry, so that no file is selected until the user picks one. Otherwise giving
    // the focus to the list would put the first file into the name field.
    listaCmd_->addItem(QString());
    // Name filters without QDir::CaseSensitive: ".SQL" also lists "x.sql".
    const QDir cartella(pathFile_->text());
    // Extension ".SQL" gives the filter "*.SQL". Only files are listed, not folders, in the order
    // the file system returns them.
    listaCmd_->addItems(cartella.entryList({u'*' + estFile_->text()}, QDir::Files, QDir::NoSort));
}

// Makes the frame, the colours and the save button follow the check box. It can be called again
// without harm, as happens each time the box loses the focus.
void Q_CMDSQL::Personalizza() {
    const bool aperti = modPar_->isChecked();
    frame6_->setEnabled(aperti);
    coloreCampo(pathFile_, aperti);
    coloreCampo(estFile_, aperti);
    cmdSalva_->setEnabled(aperti);
    // Set as soon as the fields are opened, whether or not they are edited, and never set back:
    // closing the window later writes both settings.
    if (aperti)
        parametriVariati_ = true;
}

void Q_CMDSQL::Tasto_Salva() {
    Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Path_C_Sql"), pathFile_->text(),
                      stato_.fileImpostazioni);
    Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Est_File_Sql"), estFile_->text(),
                      stato_.fileImpostazioni);
    // Folder or extension may have changed, so the list is read again with the new values.
    Leggi_Lista_Cmd();
    modPar_->setChecked(false);
    // Needed because setChecked() sends no clicked signal; without this call the fields would stay
    // open.
    Personalizza();
}

void Q_CMDSQL::Tasto_Fine() {
    // Saves changes the user made without pressing the save button. If the fields were never
    // opened, the settings file is left as it is.
    if (parametriVariati_) {
        Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Path_C_Sql"), pathFile_->text(),
                          stato_.fileImpostazioni);
        Scrive_Chiave_Ini(kSezioneAmbiente, QStringLiteral("Est_File_Sql"), estFile_->text(),
                          stato_.fileImpostazioni);
    }
    close();
}

void Q_CMDSQL::Tasto_Esecuzione_Comando() {
    QApplication::beep();
    EsecutoreComandiSql::Esito esito;
    {
        // Lives only for this block, so it is gone before the focus is moved.
        const CursoreAttesa attesa;
        esito =
            esecutore_.esegui(pathFile_->text(), nomeTesto_->text(), [this](const QString& testo) {
                pannello_->setText(testo);
                // The run keeps the event loop busy, so a text set with setText() alone would not
                // be painted until the end. repaint() draws it at once.
                pannello_->repaint();
            });
    }
    // Only a missing file sends the user back to the name; after a refusal, a stop or a normal end
    // the focus stays where it is.
    if (esito.fine == EsecutoreComandiSql::Esito::Fine::FileMancante)
        nomeTesto_->setFocus();
}

// Opens the named file in the configured editor, or through the desktop when none is set.
void Q_CMDSQL::variaTesto() {
    if (nomeTesto_->text().trimmed().isEmpty()) {
        stato_.dialoghi.messaggio(
            QStringLiteral("Occorre indicare il nome del file da modificare/creare"),
            Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
        nomeTesto_->setFocus();
        return;
    }
    const QString percorso = pathFile_->text() + nomeTesto_->text();
    // The path is one element of the argument list, so blanks in it do not split it into several
    // arguments.
    const int errore =
        editor_.isEmpty() ? apriConDesktop(stato_.desktop, percorso) : avvia_(editor_, {percorso});
    // After a failed start the configuration fields are opened, so that the user can check the
    // folder.
    if (errore != 0) {
        stato_.dialoghi.messaggio(
            QStringLiteral("Si è verificato l'errore %1 in Cmd_Edit").arg(errore),
            Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
        modPar_->setChecked(true);
        Personalizza();
    }
}

// Trims the name and checks its length. Returns false when the focus must go back to the field.
bool Q_CMDSQL::lasciaNomeTesto() {
    nomeTesto_->setText(nomeTesto_->text().trimmed());
    const qsizetype lunghezza = nomeTesto_->text().size();
    // Five characters are the length of a name such as "a.sql". An empty name lets the user leave
    // the field but closes the edit button; "a.sq", with four, is refused with a message.
    cmdEdit_->setEnabled(lunghezza >= 5);
    if (lunghezza == 0 || lunghezza >= 5)
        return true;
    stato_.dialoghi.messaggio(QStringLiteral("Il nome del file deve essere almeno di 5 caratteri"),
                              Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
    return false;
}

// Turns the extension to upper case and requires a dot in front, because the text goes directly
// after the '*' of the list filter. An empty extension is refused too.
bool Q_CMDSQL::lasciaEstensione() {
    estFile_->setText(estFile_->text().toUpper());
    if (estFile_->text().trimmed().startsWith(u'.'))
        return true;
    stato_.dialoghi.messaggio(
        QStringLiteral("Il primo carattere della estensione deve essere il Punto (.)"),
        kTitoloComandiSql, Dialoghi::Icona::Informazione);
    return false;
}

// Adds the separator that the joined paths rely on: "/dati/sql" becomes "/dati/sql/". An empty
// folder stays empty and does not become the root.
void Q_CMDSQL::lasciaPercorso() {
    // The folder keeps its case: file names differ by case on this system.
    const QString testo = pathFile_->text().trimmed();
    if (!testo.isEmpty() && !finisceConSeparatore(testo))
        pathFile_->setText(testo + QDir::separator());
}

// Reacts to focus changes but does not consume them: each event goes on to the widget, which still
// updates its own state.
bool Q_CMDSQL::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && oggetto == listaCmd_) {
        // Entering the list puts its current entry in the name field, even if nothing new is
        // picked. With the empty first entry this clears the name.
        nomeTesto_->setText(listaCmd_->currentText());
    } else if (evento->type() == QEvent::FocusOut) {
        // The comparison comes first in each condition, so a check with its message runs only for
        // the field that lost the focus.
        if (oggetto == nomeTesto_ && !lasciaNomeTesto())
            nomeTesto_->setFocus();
        else if (oggetto == estFile_ && !lasciaEstensione())
            estFile_->setFocus();
        else if (oggetto == pathFile_)
            lasciaPercorso();
        else if (oggetto == modPar_)
            Personalizza();
    }
    return QWidget::eventFilter(oggetto, evento);
}
