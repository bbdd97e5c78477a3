/*
 * Window that restores the printing of registers and corrects their running totals. Two choices
 * drive it, the job in sceltaLavoro_ and the register in opzione_, and Scelta_Registro rebuilds
 * the state of the form from both: it closes everything, reads the register's progressives and
 * opens only what the job needs. Jobs 0, 2 and 3 end in eseguiOk, which hands the form to
 * RipristinoStampa; job 1 reads totals by key in lasciaChiave and writes them in conferma. The
 * event filter runs the checks when a field loses the focus. inizio_ and fine_ hold the period as
 * "yyyymmdd".
 */
#include "tools/Ripri_St.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/RipristinoStampa.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloRipristinoStampa = QStringLiteral("Ripristino Stampa Registri");

// Builds names in the style of control arrays: base "Pro" and index 2 give "Pro(2)".
QString nome(const char* base, int indice) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(base)).arg(indice);
}

// The field has no parent yet; the layout it is added to gives it one, and with it an owner.
QLineEdit* campo(const QString& nomeCampo, qint16 tipo) {
    auto* c = new QLineEdit;
    c->setObjectName(nomeCampo);
    CampoEvidenziato::installa(c);
    FiltroTasti::installa(c, tipo);
    return c;
}

CampoData* campoData(const char* nomeCampo) {
    auto* c = new CampoData;
    c->setObjectName(QString::fromUtf8(nomeCampo));
    c->setToolTip(QStringLiteral("D = Data del giorno"));
    CampoEvidenziato::installa(c);
    return c;
}

// "dd/mm/yyyy" of a masked date field as "yyyymmdd"; "" for the zero date and the empty mask.
QString aaaammgg(const CampoData* campo) {
    QString testo = campo->testoData();
    // Both forms mean that no date was given, so callers need to test only for the empty string.
    if (testo == kDataZero || campo->vuota())
        return {};
    // With the year first, comparing the texts also compares the dates: "20231231" sorts before
    // "20240101".
    return RovesciaData(testo);
}

} // namespace

// An empty apriLista is replaced by the lookup list of the window's own context. contesto_ must be
// initialised before stato_ and apriLista_, which both read it.
Ripri_St::Ripri_St(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    setObjectName(QStringLiteral("Ripri_St"));
    setWindowTitle(kTitoloRipristinoStampa);
    setAttribute(Qt::WA_DeleteOnClose);

    // The order of these calls matters: costruisciEsercizio makes the three key labels, and
    // costruisciCaricoScarico puts the first of them in its grid. The last three calls store their
    // frames in members, which the layouts below pick up.
    QGroupBox* frmLavoro = costruisciLavori();
    QGroupBox* frmRegistro = costruisciRegistri();
    QGroupBox* frmEsercizio = costruisciEsercizio();
    costruisciPeriodo();
    costruisciProgressivi();
    costruisciCaricoScarico();

    // Buttons.
    cmdOk_ = new QPushButton(QStringLiteral("&Ok"));
    cmdOk_->setObjectName(QStringLiteral("CmdOK"));
    cmdOk_->setToolTip(QStringLiteral("Conferma l'esecuzione del programma"));
    auto* cmdExit = pulsanteFineLavoro(*this);
    auto* help = pulsanteManuale(*this, stato_, QStringLiteral("Ripri_St.pdf"));
    connect(cmdOk_, &QPushButton::clicked, this, &Ripri_St::eseguiOk);

    for (QObject* o : {static_cast<QObject*>(esercizio_), static_cast<QObject*>(deposito_),
                       static_cast<QObject*>(tData_), static_cast<QObject*>(tDataF_),
                       static_cast<QObject*>(dtUltSt_)})
        o->installEventFilter(this);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frmLavoro);
    sinistra->addWidget(frmRegistro);
    auto* destra = new QVBoxLayout;
    destra->addWidget(frmEsercizio);
    destra->addWidget(frmMo_);
    destra->addWidget(frmRe_);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addLayout(destra);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdOk_);
    pulsanti->addWidget(cmdExit);
    pulsanti->addStretch(1);
    pulsanti->addWidget(help);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(sopra);
    principale->addWidget(frmCs_);
    principale->addLayout(pulsanti);

    // Opening state: the current year, depot "000", no period, choice 0 and option 1.
    esercizio_->setText(QString::number(QDate::currentDate().year()));
    tData_->setText(kDataZero);
    tDataF_->setText(kDataZero);
    deposito_->setText(QStringLiteral("000"));
    // setChecked() sends no clicked signal, so the two choices have no effect until the call to
    // Scelta_Registro below.
    sceLav_[0]->setChecked(true);
    sceReg_[0]->setChecked(true);
    // Must come last: it reads the year, the depot and the checked register, and touches the
    // widgets of every frame.
    Scelta_Registro();
}

// "Scelta Lavoro"
QGroupBox* Ripri_St::costruisciLavori() {
    auto* frmLavoro = new QGroupBox(QStringLiteral("Scelta Lavoro"));
    auto* strLavoro = new QVBoxLayout(frmLavoro);
    const std::array<std::pair<const char*, const char*>, 4> lavori{{
        {"Ripristino Stampa  Movimenti ",
         "consente di ripristinare la stampa dei movimenti sul registro"},
        {"Variaz.Progressivi Carico/Scarico",
         "consente di variare i progressivi dei singoli elementi (categorie vino, Formati, "
         "Categorie Olio"},
        {"Variaz.Progressivi Registro",
         "consente di modificare i progressivi del registro (Data ultima stampa, "
         "progr.Pagina,Riga"},
        {"", "consente di salvare sui movimenti dello sfuso il codice contenitore uguale al "
             "numero del lotto"},
    }};
    // The group lets only one job be checked at a time; the position of a button in sceLav_ is the
    // number of the job.
    auto* gruppoLavoro = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        sceLav_[i] = new QRadioButton(QString::fromUtf8(lavori[i].first));
        sceLav_[i]->setObjectName(nome("Sce_Lav", i));
        sceLav_[i]->setToolTip(QString::fromUtf8(lavori[i].second));
        gruppoLavoro->addButton(sceLav_[i]);
        strLavoro->addWidget(sceLav_[i]);
        connect(sceLav_[i], &QRadioButton::clicked, this, &Ripri_St::sceltaLavoroCliccata);
    }
    // Closed until register option 8 is chosen for the first time.
    sceLav_[3]->setEnabled(false);
    return frmLavoro;
}

// "Scelta del Registro da Ripristinare"
QGroupBox* Ripri_St::costruisciRegistri() {
    auto* frmRegistro = new QGroupBox(QStringLiteral("Scelta del Registro da Ripristinare"));
    auto* strRegistro = new QVBoxLayout(frmRegistro);
    auto* gruppoRegistro = new QButtonGroup(this);
    for (const RegistroRipristino& r : registriRipristino()) {
        auto* opzione = new QRadioButton(QString::fromUtf8(r.didascalia));
        opzione->setObjectName(nome("Sce_Reg", r.opzione));
        // Options that are not offered still get a button, hidden and disabled, so their places in
        // sceReg_ are filled when Punta_Registro goes through the array.
        opzione->setVisible(r.visibile);
        opzione->setEnabled(r.visibile);
        gruppoRegistro->addButton(opzione);
        strRegistro->addWidget(opzione);
        // Options count from 1 and the array from 0: option 8 is kept at index 7. Punta_Registro
        // does the reverse.
        sceReg_[static_cast<size_t>(r.opzione - 1)] = opzione;
        connect(opzione, &QRadioButton::clicked, this, &Ripri_St::Scelta_Registro);
    }
    return frmRegistro;
}

// "Scelta Esercizio e Deposito di Lavoro"
QGroupBox* Ripri_St::costruisciEsercizio() {
    auto* frmEsercizio = new QGroupBox(QStringLiteral("Scelta Esercizio e Deposito di Lavoro"));
    esercizio_ = campo(QStringLiteral("Esercizio"), TipoCampo::DecimaleConVirgola);
    deposito_ = campo(QStringLiteral("Deposito"), TipoCampo::Testo);
    deposito_->setToolTip(QStringLiteral("Deposito da trattare"));
    const std::array<const char*, 3> etichette{"", "Deposito", "Esercizio"};
    for (int i = 0; i < 3; ++i) {
        // Label 0 has no text and no place in this form: it goes to the totals frame, and
        // Scelta_Registro gives it the name of the key.
        lbKey_[i] = new QLabel(QString::fromUtf8(etichette[i]));
        lbKey_[i]->setObjectName(nome("LbKey", i));
        lbKey_[i]->installEventFilter(this);
    }
    auto* formaEsercizio = new QFormLayout(frmEsercizio);
    formaEsercizio->addRow(lbKey_[2], esercizio_);
    formaEsercizio->addRow(lbKey_[1], deposito_);
    return frmEsercizio;
}

void Ripri_St::costruisciPeriodo() {
    frmMo_ = new QGroupBox(QStringLiteral("Periodo Movimenti da trattare "));
    frmMo_->setObjectName(QStringLiteral("Frm_Mo"));
    tData_ = campoData("TData");
    tDataF_ = campoData("TDataF");
    azzeraReg_ = new QCheckBox(QStringLiteral("Azzeramento Totale"));
    azzeraReg_->setObjectName(QStringLiteral("Azzera_Reg"));
    azzeraReg_->setToolTip(QStringLiteral("Se attivato, viene ripristinata la stampa di tutti i "
                                          "movimenti dell'esercizio ed azzerati tutti i "
                                          "progressivi"));
    auto* formaMo = new QFormLayout(frmMo_);
    formaMo->addRow(QStringLiteral("Da Data"), tData_);
    formaMo->addRow(QStringLiteral(" A Data"), tDataF_);
    formaMo->addRow(azzeraReg_);
    // clicked is sent only for the user's own clicks; Azzera_Campi, which clears the box in code,
    // calls the handler itself.
    connect(azzeraReg_, &QCheckBox::clicked, this, &Ripri_St::azzeraRegCliccato);
}

void Ripri_St::costruisciProgressivi() {
    frmRe_ = new QGroupBox(QStringLiteral("Progressivi Registro"));
    frmRe_->setObjectName(QStringLiteral("Frm_Re"));
    dtUltSt_ = campoData("Dt_Ult_St");
    auto* formaRe = new QFormLayout(frmRe_);
    formaRe->addRow(QStringLiteral("Data Stampa"), dtUltSt_);
    const std::array<const char*, 4> progressivi{"Numero Pagina", "Numero Riga",
                                                 "Cauzione Iniziale", "Cauzione Attuale"};
    // The index fixes the meaning used elsewhere: 0 is the page, 1 the line, 2 and 3 the initial
    // and current "Cauzione". Leggi_Progr_Registro and eseguiOk rely on this order.
    for (int i = 0; i < 4; ++i) {
        pro_[i] = campo(nome("Pro", i), TipoCampo::DecimaleConVirgola);
        pro_[i]->installEventFilter(this);
        formaRe->addRow(QString::fromUtf8(progressivi[i]), pro_[i]);
    }
}

void Ripri_St::costruisciCaricoScarico() {
    frmCs_ = new QGroupBox(QStringLiteral("Progressivi Carico/Scarico"));
    frmCs_->setObjectName(QStringLiteral("Frm_CS"));
    txKey_ = campo(QStringLiteral("TxKey(0)"), TipoCampo::Testo);
    // The filter gives the key field its F6 list, the reset of the totals on entry and the lookup
    // on leaving.
    txKey_->installEventFilter(this);
    lbDesc_ = new QLabel;
    lbDesc_->setObjectName(QStringLiteral("Lb_Desc"));
    lbTipo_ =
        new QLabel(QStringLiteral("Sfuso                          Confezionato            Olive"));
    lbTipo_->setObjectName(QStringLiteral("Lb_tipo"));
    auto* grigliaCs = new QGridLayout(frmCs_);
    grigliaCs->addWidget(lbKey_[0], 0, 0);
    grigliaCs->addWidget(txKey_, 0, 1);
    grigliaCs->addWidget(lbDesc_, 0, 2, 1, 2);
    grigliaCs->addWidget(lbTipo_, 1, 1, 1, 3);
    const std::array<const char*, 3> righeTotali{"Totale Carichi", "Totale Scarichi",
                                                 "Totale Sfridi"};
    for (int riga = 0; riga < 3; ++riga) {
        auto* etichetta = new QLabel(QString::fromUtf8(righeTotali[riga]));
        etichetta->setObjectName(nome("Lb_Pro", riga));
        grigliaCs->addWidget(etichetta, riga + 2, 0);
    }
    for (int i = 0; i < 9; ++i) {
        txPro_[i] = campo(nome("Tx_Pro", i), TipoCampo::DecimaleConVirgola);
        txPro_[i]->installEventFilter(this);
        // The nine fields run down the columns, three rows each. Field 5 lies in row 5 % 3 + 2 = 4
        // and column 5 / 3 + 1 = 2, which is "Totale Sfridi" under "Confezionato".
        grigliaCs->addWidget(txPro_[i], i % 3 + 2, i / 3 + 1);
    }
    cmdConferma_ = new QPushButton(QStringLiteral("&Conferma"));
    cmdConferma_->setObjectName(QStringLiteral("Cmd_Conferma"));
    grigliaCs->addWidget(cmdConferma_, 5, 3);
    connect(cmdConferma_, &QPushButton::clicked, this, &Ripri_St::conferma);
}

// Made anew for each use from the company connection and the dialogs, so no context is kept
// between two operations.
ContestoSuite Ripri_St::contesto() {
    return {stato_.connessioni.azienda(), stato_.dialoghi};
}

// Takes the number of the job from the checked button, then rebuilds the form for it.
void Ripri_St::sceltaLavoroCliccata() {
    for (int i = 0; i < 4; ++i)
        if (sceLav_[i]->isChecked()) {
            sceltaLavoro_ = i;
            break;
        }
    Scelta_Registro();
}

// Closes every part that depends on the choices, so that Scelta_Registro only has to open what is
// needed. Frames and fields are closed separately: a field accepts input only when both it and its
// frame are enabled.
void Ripri_St::Azzera_Campi() {
    // Emptied before its frame is disabled: disabling a field that has the focus makes it lose it,
    // and lasciaChiave then returns at once on the empty key instead of starting a lookup.
    txKey_->clear();
    lbDesc_->clear();
    frmRe_->setEnabled(false);
    frmMo_->setEnabled(false);
    frmCs_->setEnabled(false);
    cmdOk_->setEnabled(false);
    cmdConferma_->setEnabled(false);
    azzeraReg_->setChecked(false);
    // Called by hand because setChecked() does not send clicked. It opens the dates and the year
    // again after a total reset had locked them.
    azzeraRegCliccato();
    azzeraReg_->setEnabled(false);
    for (QLineEdit* p : pro_)
        p->setEnabled(false);
    for (QLineEdit* t : txPro_)
        t->setEnabled(false);
    lbTipo_->setVisible(false);
}

// Sets opzione_ from the checked button, and the kind of lookup list with it.
void Ripri_St::Punta_Registro() {
    for (int i = 0; i < kRegistriRipristino; ++i) {
        if (!sceReg_[static_cast<size_t>(i)]->isChecked())
            continue;
        opzione_ = i + 1;
        // A register with list kind 0 has no list of its own, and tipoLista_ keeps its former
        // value.
        if (const qint16 tipo = registroRipristino(opzione_)->tipoLista; tipo != 0)
            tipoLista_ = tipo;
        return;
    }
}

// Shows the page, line and last print date of the chosen register. It relies on opzione_ being a
// valid option, so Punta_Registro has to run first.
void Ripri_St::Leggi_Progr_Registro() {
    const RegistroRipristino* registro = registroRipristino(opzione_);
    ContestoSuite c = contesto();
    qint32 riga = 0;
    qint16 pagina = 0;
    QString data;
    double cauzioneIniziale = 0;
    double cauzioneAttuale = 0;
    Lettura<bool> esito{Esito::kNonTrovato, false};
    // Registers of this kind are read by code and depot alone, without the year, and also have the
    // two "Cauzione" amounts.
    if (registro->accise())
        esito = Leggi_XX_PRO_ACCISE(c, registro->codice, deposito_->text(), riga, pagina, data,
                                    cauzioneIniziale, cauzioneAttuale);
    else
        // A year that is no number reads the record of year 0, which does not exist.
        esito = Leggi_XX_PRO_REGLUTEM(c, registro->codice, deposito_->text(),
                                      esercizioDaTesto(esercizio_->text()).value_or(0), riga,
                                      pagina, data);
    // After the report an error is handled like a missing record: empty date and zeros, so no
    // values of the previous register remain on view.
    if (esito.errore())
        riporta(c, esito.fallimento);
    const bool trovato = esito.trovato();
    dtUltSt_->setText(trovato ? data : QString());
    pro_[0]->setText(trovato ? QString::number(pagina) : QStringLiteral("0"));
    pro_[1]->setText(trovato ? QString::number(riga) : QStringLiteral("0"));
    if (registro->accise()) {
        pro_[2]->setText(trovato ? testoTotale(cauzioneIniziale) : QStringLiteral("0"));
        pro_[3]->setText(trovato ? testoTotale(cauzioneAttuale) : QStringLiteral("0"));
    } else {
        // Empty rather than "0", because this kind of register does not have the two amounts.
        pro_[2]->clear();
        pro_[3]->clear();
    }
}

// Rebuilds the form after a change of job, register, year or depot. Closing everything comes
// first, then finding the option, since the reading and the rules below depend on it.
void Ripri_St::Scelta_Registro() {
    // Disabling a field or showing a message can take the focus from the year or the depot, and
    // eventFilter would then call this method again. The flag drops the nested call.
    if (aggiornando_)
        return;
    aggiornando_ = true;
    Azzera_Campi();
    Punta_Registro();
    Leggi_Progr_Registro();

    // Only these three options have totals to correct, so job 1 is offered for them alone.
    const bool totali = opzione_ == 1 || opzione_ == 2 || opzione_ == 8;
    sceLav_[1]->setEnabled(totali);
    if (opzione_ == 8)
        sceLav_[3]->setEnabled(true); // stays enabled until the window closes
    // Job 1 is not possible for the new register, so the form goes back to job 0. With job 1 on
    // option 2, choosing option 6 ends in job 0. Button and number are both set, because checking
    // the button in code does not call sceltaLavoroCliccata.
    if (!totali && sceltaLavoro_ == 1) {
        sceLav_[0]->setChecked(true);
        sceltaLavoro_ = 0;
    }

    switch (sceltaLavoro_) {
    case 0:
        frmMo_->setEnabled(true);
        cmdOk_->setEnabled(true);
        azzeraReg_->setEnabled(true);
        break;
    case 1: {
        // This job leaves the OK button closed: its values are written by the confirm button, one
        // key at a time.
        frmCs_->setEnabled(true);
        cmdConferma_->setEnabled(true);
        // How many total fields to open, counted from the first. Option 1 has loads and unloads,
        // option 2 adds the losses, and option 8 uses all nine in three columns.
        int caselle = 2;
        if (opzione_ == 1) {
            frmCs_->setTitle(QStringLiteral("Progressivi Carico/Scarico Commercializ.ne"));
            lbKey_[0]->setText(QStringLiteral("Categoria Vino"));
        } else if (opzione_ == 2) {
            frmCs_->setTitle(QStringLiteral("Progressivi Carico/Scarico Imbottigliamento"));
            lbKey_[0]->setText(QStringLiteral("Formato"));
            caselle = 3;
        } else {
            frmCs_->setTitle(QStringLiteral("Progressivi Carico/Scarico Registro Olio"));
            lbKey_[0]->setText(QStringLiteral("Origine Olio"));
            lbTipo_->setVisible(true);
            caselle = 9;
        }
        for (int i = 0; i < caselle; ++i)
            txPro_[i]->setEnabled(true);
        break;
    }
    case 2:
        frmRe_->setEnabled(true);
        cmdOk_->setEnabled(true);
        pro_[0]->setEnabled(true);
        pro_[1]->setEnabled(true);
        // The two amounts can be edited for option 6 only; for other registers the fields stay
        // closed.
        pro_[2]->setEnabled(opzione_ == 6);
        pro_[3]->setEnabled(opzione_ == 6);
        break;
    case 3:
        // Needs the period like job 0, but the box for the total reset stays closed.
        frmMo_->setEnabled(true);
        cmdOk_->setEnabled(true);
        break;
    default:
        break;
    }
    // Every path through the switch must reach this line: a return added above would leave the
    // flag set, and the form would no longer react to changes.
    aggiornando_ = false;
}

// With a total reset the period is the whole year, and dates and year are locked so that they
// cannot drift apart. When the box is cleared the fields open again and keep their dates.
void Ripri_St::azzeraRegCliccato() {
    const bool intero = azzeraReg_->isChecked();
    if (intero) {
        tData_->setText(QStringLiteral("01/01/") + esercizio_->text());
        tDataF_->setText(QStringLiteral("31/12/") + esercizio_->text());
        // Text set in code passes no focus change, so the two limits are worked out here. Year
        // 2023 gives "20230101" and "20231231".
        inizio_ = aaaammgg(tData_);
        fine_ = aaaammgg(tDataF_);
    }
    tData_->setEnabled(!intero);
    tDataF_->setEnabled(!intero);
    esercizio_->setEnabled(!intero);
}

void Ripri_St::lasciaDeposito() {
    // Depot 999 is accepted for job 2 only. In the other jobs it goes back to "000" with the focus
    // on the field, and the form is rebuilt when the user leaves it again.
    if (deposito_->text() == QStringLiteral("999") && sceltaLavoro_ != 2) {
        QApplication::beep();
        stato_.dialoghi.messaggio(QStringLiteral("Il deposito non può assumere il valore <999>"),
                                  kTitoloRipristinoStampa, Dialoghi::Icona::Informazione);
        deposito_->setText(QStringLiteral("000"));
        deposito_->setFocus();
        return;
    }
    Scelta_Registro();
}

void Ripri_St::lasciaDataIniziale() {
    inizio_ = aaaammgg(tData_);
}

// Checks the period and takes the year from its end. Without a final date nothing is checked and
// the year stays as it is.
void Ripri_St::lasciaDataFinale() {
    fine_ = aaaammgg(tDataF_);
    if (fine_.isEmpty())
        return;
    // Compared as text, which works because both are "yyyymmdd". Equal dates pass, so a period of
    // one day is possible; without an initial date there is nothing to compare.
    if (!inizio_.isEmpty() && fine_ < inizio_) {
        QApplication::beep();
        stato_.dialoghi.messaggio(
            QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
            kTitoloRipristinoStampa, Dialoghi::Icona::Informazione);
        tData_->setFocus();
        return;
    }
    // The year follows the final date: "20240315" sets 2024.
    esercizio_->setText(QString::number(fine_.left(4).toInt()));
}

void Ripri_St::apriListaChiave() {
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = tipoLista_;
    // Depot and year joined without a separator: "000" and "2024" give "0002024".
    richiesta.Filtro_Lista = deposito_->text() + esercizio_->text();
    const QString linea = apriLista_(richiesta, this);
    // No line was returned, so the key stays as it was.
    if (linea.isEmpty())
        return;
    const qsizetype barra = linea.indexOf(u'|');
    const QString prima = barra < 0 ? linea : linea.left(barra);
    // The key is the first column, without the last character before the bar and without outer
    // blanks: "AB  |text" gives "AB".
    txKey_->setText(prima.left(prima.size() - 1).trimmed());
    // With the focus on the key, leaving the field starts the lookup in lasciaChiave, as for a
    // typed key.
    txKey_->setFocus();
}

// Clears what the previous key showed; a later successful lookup fills in the new values.
void Ripri_St::totaliAZero() {
    for (QLineEdit* t : txPro_)
        t->setText(QStringLiteral("0"));
}

// Looks up the totals of the typed key for the current register, depot and year. An empty key is
// no error, so the user can leave the field without choosing one.
void Ripri_St::lasciaChiave() {
    const QString chiave = txKey_->text();
    if (chiave.isEmpty())
        return;
    ContestoSuite c = contesto();
    ValoriTotali valori;
    // The array starts with the texts now in the fields, and after a successful lookup it is
    // written back to them.
    for (size_t i = 0; i < valori.size(); ++i)
        valori[i] = txPro_[i]->text();
    const ChiaveTotali trovata =
        cercaChiaveTotali(c, opzione_, chiave, deposito_->text(),
                          esercizioDaTesto(esercizio_->text()).value_or(0), valori);
    riporta(c, trovata.fallimenti);
    if (trovata.letta) {
        for (size_t i = 0; i < valori.size(); ++i)
            txPro_[i]->setText(valori[i]);
        lbDesc_->setText(trovata.descrizione);
        return;
    }
    // Nothing was read for this key: it is emptied and gets the focus back, ready for another one.
    stato_.dialoghi.messaggio(
        QStringLiteral("Per la Tipologia di prodotto indicata non esistono progressivi per l'es.") +
            esercizio_->text() + QStringLiteral(" e Deposito ") + deposito_->text() +
            QStringLiteral("."),
        kTitoloRipristinoStampa, Dialoghi::Icona::Informazione);
    txKey_->clear();
    lbDesc_->clear();
    txKey_->setFocus();
}

// Writes the totals of the key on view, then empties the form for the next key. Without a key
// nothing is written and the focus goes to the key field.
void Ripri_St::conferma() {
    if (txKey_->text().isEmpty()) {
        txKey_->setFocus();
        return;
    }
    const TabellaTotali* tabella = tabellaTotali(opzione_);
    // An option without a table of totals has nothing to write.
    if (tabella) {
        ValoriTotali valori;
        for (size_t i = 0; i < valori.size(); ++i)
            valori[i] = txPro_[i]->text();
        ContestoSuite c = contesto();
        const Lettura<bool> scritti =
            scriviTotali(c, *tabella, txKey_->text(), deposito_->text(),
                         esercizioDaTesto(esercizio_->text()).value_or(0), valori);
        if (scritti.errore())
            riporta(c, scritti.fallimento);
    }
    txKey_->clear();
    lbDesc_->clear();
    totaliAZero();
    txKey_->setFocus();
}

// Collects the form into one request and runs it. The numbers go in as the texts of the fields,
// and the period as the limits stored by the date checks, not read again from the fields.
void Ripri_St::eseguiOk() {
    RichiestaRipristino r;
    r.sceltaLavoro = sceltaLavoro_;
    r.opzione = opzione_;
    r.deposito = deposito_->text();
    r.esercizio = esercizio_->text();
    r.inizio = inizio_;
    r.fine = fine_;
    r.azzeramentoTotale = azzeraReg_->isChecked();
    r.dataUltimaStampa = dtUltSt_->testoData();
    r.pagina = pro_[0]->text();
    r.riga = pro_[1]->text();
    r.cauzioneIniziale = pro_[2]->text();
    r.cauzioneAttuale = pro_[3]->text();

    QApplication::beep();
    RipristinoStampa ripristino(contestoHost(contesto_), kTitoloRipristinoStampa);
    RipristinoStampa::Esito esito;
    {
        // The block ends before the focus is set, and the wait object with it.
        const CursoreAttesa attesa;
        esito = ripristino.esegui(r);
    }
    // The result names the field the user should return to; Nessuno leaves the focus alone.
    switch (esito.fuoco) {
    case RipristinoStampa::Campo::Deposito:
        deposito_->setFocus();
        break;
    case RipristinoStampa::Campo::Esercizio:
        esercizio_->setFocus();
        break;
    case RipristinoStampa::Campo::DataIniziale:
        tData_->setFocus();
        break;
    case RipristinoStampa::Campo::DataFinale:
        tDataF_->setFocus();
        break;
    case RipristinoStampa::Campo::Nessuno:
        break;
    }
}

// Turns clicks, F6 and focus changes into calls of the form's own methods. Events other than F6 on
// the key still go on to their widget.
bool Ripri_St::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonRelease:
        // The label works as a button for the list, but only while the totals frame is open, which
        // is in job 1.
        if (oggetto == lbKey_[0] && frmCs_->isEnabled())
            apriListaChiave();
        break;
    case QEvent::KeyPress:
        if (oggetto == txKey_ && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6) {
            apriListaChiave();
            // The key is used up here and does not reach the field.
            return true;
        }
        break;
    case QEvent::FocusIn:
        // The old totals go as soon as the key is entered, so they cannot be taken for those of
        // the next key.
        if (oggetto == txKey_)
            totaliAZero();
        break;
    case QEvent::FocusOut: {
        if (oggetto == esercizio_)
            Scelta_Registro();
        else if (oggetto == deposito_)
            lasciaDeposito();
        else if (oggetto == tData_)
            lasciaDataIniziale();
        else if (oggetto == tDataF_)
            lasciaDataFinale();
        else if (oggetto == txKey_)
            lasciaChiave();
        // Null when the object is not a line edit, such as a label; numerico is then false and the
        // text is not read.
        auto* linea = qobject_cast<QLineEdit*>(oggetto);
        const bool numerico = std::find(pro_.begin(), pro_.end(), linea) != pro_.end() ||
                              std::find(txPro_.begin(), txPro_.end(), linea) != txPro_.end();
        // A number field left blank becomes "0", so the totals and progressives are not handed on
        // as empty texts by the user's clearing a field.
        if (numerico && linea->text().trimmed().isEmpty())
            linea->setText(QStringLiteral("0"));
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}
