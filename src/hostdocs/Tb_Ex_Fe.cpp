/*
 * Runs the window that links host codes to the codes of an outside program, or, in the oil work
 * mode, document types to operation codes. Choosing a table loads its rows into modello_; choosing
 * a line copies its codes into the edit boxes and sets Punt_Riga_, which the leaving checks and
 * the save rely on. eventFilter routes F6, label clicks and focus changes to the lookups and
 * checks. In oil mode ParClib1_ holds the cell of the current operation code and must change
 * together with that box. The save writes to the database first and touches the model only after
 * the commit.
 */
#include "hostdocs/Tb_Ex_Fe.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/OperazioneOlioTipodoc.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "hostdocs/TabellaImport.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitolo =
    QStringLiteral("Gestione Tabelle Collegamento per Import Fatture da Programmi Esterni");
const QString kTitoloOlio =
    QStringLiteral("Associazione Codici Operazione DM 8087 a Tipi documenti di q/");
const QString kLavoroPredefinito = QStringLiteral("00");
const QString kCodiceInesistente = QStringLiteral("Il <Codice Operazione> indicato non Esiste");
constexpr int kLarghezzaClassificazione = 2;
constexpr int kPrimaListaClassificazioni = 28; // the list of box i is 28 + i

} // namespace

Tb_Ex_Fe::Tb_Ex_Fe(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    setObjectName(kFinestraTb_Ex_Fe);
    setAttribute(Qt::WA_DeleteOnClose);
    // The work mode must be settled before olio_ is computed from it, and olio_ before costruisci,
    // which passes it to the model and picks the help texts by it.
    if (contesto_.tipoLavoro().isEmpty())
        contesto_.impostaTipoLavoro(kLavoroPredefinito);
    olio_ = contesto_.tipoLavoro() == kLavoroOperazioniOlio;
    const std::optional<RichiestaTb_Ex_Fe> richiesta = richiestaTb_Ex_Fe(contesto_.apertura());
    daFinestra_ = richiesta.has_value();
    costruisci();
    Form_Load();
    if (richiesta) {
        // They restrict only the lists built from now on.
        filtri_.gruppoMerceologico = richiesta->gruppoMerceologico.trimmed();
        filtri_.inizioCodiceEsterno = richiesta->inizioCodiceEsterno.trimmed();
    }
    // Runs after Form_Load because it needs the rows loaded there and the Ind_Tabella_ set there.
    // The rows are handed over as a copy, read from 1 because the model counts its code rows from
    // 1.
    if (olio_ && Ind_Tabella_ == TabelleCollegamento::kTipiDocumento) {
        if (const auto fallimento = aggiornaOperazioniTipiDoc(host(), [this] {
                QList<RigaCodici> righe;
                for (int i = 1; i <= modello_->numeroRighe(); ++i)
                    righe << modello_->riga(i);
                return righe;
            }()))
            riporta(host(), *fallimento);
        desOpz_[2]->clear();
    }
}

void Tb_Ex_Fe::costruisci() {
    setWindowTitle(kTitolo);
    auto* frmScelta = costruisciScelta();
    costruisciLista();
    // Created before the code boxes and the print part, which both take this pointer to show their
    // help in it.
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    auto* frmCodici = costruisciCodici();
    QLayout* stampe = costruisciStampa();

    // Buttons and status.
    auto* help = pulsanteManuale(*this, stato_, QStringLiteral("Q_Tb_ExFe.pdf"));
    cmdExit_ = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine"),
                        QStringLiteral("Chiude il programma"));
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));

    auto* destra = new QVBoxLayout;
    destra->addWidget(label4_);
    destra->addWidget(codOri_, 1);
    destra->addWidget(frmCodici);
    destra->addLayout(stampe);
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(frmScelta);
    sopra->addLayout(destra, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(help);
    pulsanti->addWidget(pannello_, 1);
    pulsanti->addWidget(cmdExit_);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(sopra, 1);
    principale->addLayout(pulsanti);
    principale->addWidget(ultimaRiga_);
}

QGroupBox* Tb_Ex_Fe::costruisciScelta() {
    const QString& lavoro = contesto_.tipoLavoro();
    auto* frmScelta = new QGroupBox(QStringLiteral("Scelta Tabella"));
    auto* strScelta = new QVBoxLayout(frmScelta);
    gruppoTipoLav_ = new QButtonGroup(this);
    // Buttons are made for the hidden tables too, so that a button's id in the group, its place in
    // tipoLav_ and the table index stay the same number.
    for (int i = 0; i < TabelleCollegamento::kNumero; ++i) {
        const auto indice = static_cast<qint16>(i);
        auto* opzione = new QRadioButton(TabelleCollegamento::didascalia(indice, lavoro));
        opzione->setObjectName(nomeConIndice("Tipo_Lav", i));
        opzione->setVisible(TabelleCollegamento::visibile(indice, lavoro));
        gruppoTipoLav_->addButton(opzione, i);
        strScelta->addWidget(opzione);
        tipoLav_[static_cast<size_t>(i)] = opzione;
    }
    tipoLav_[1]->setToolTip(QStringLiteral("Tabella da trattare"));
    strScelta->addStretch(1);
    connect(gruppoTipoLav_, &QButtonGroup::idClicked, this, &Tb_Ex_Fe::Tipo_Lav_Click);

    return frmScelta;
}

void Tb_Ex_Fe::costruisciLista() {
    label4_ =
        etichettaNominata(QStringLiteral("Label4"),
                          QStringLiteral("|Origine Q/|Pr Esterno|Descrizione del Record su Q/"));
    modello_ = new ModelloCodici(olio_, this);
    codOri_ = new QListView;
    codOri_->setObjectName(QStringLiteral("Cod_Ori"));
    codOri_->setFont(caratterePassoFisso());
    intestazioneLista(*label4_, *codOri_);
    codOri_->setModel(modello_);
    codOri_->setUniformItemSizes(true);
    codOri_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    codOri_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Reacts to the current line changing by mouse or by keyboard. ricostruendo_ silences it while
    // the list is being refilled, when the change is not a choice of the user.
    connect(codOri_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& corrente) {
                if (!ricostruendo_)
                    Cod_Ori_Click(corrente.row());
            });
    // A click on the line that is already current, as line 1 after a table is chosen.
    connect(codOri_, &QListView::clicked, this, [this](const QModelIndex& indice) {
        if (indice.row() != Punt_Riga_)
            Cod_Ori_Click(indice.row());
    });
}

QGroupBox* Tb_Ex_Fe::costruisciCodici() {
    auto* frmCodici =
        new QGroupBox(QStringLiteral("Definizione Codici su Data Base di Destinazione"));
    codSuOri_ = etichettaNominata(QStringLiteral("Cod_Su_Ori"));
    label2_ = etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Cod. su Progr. Esterno"));
    label2_->installEventFilter(this);
    const std::array<const char*, 5> suggerimenti{
        "Indicare il codice corrispondente sul programma esterno",
        "Tabella 1 - Classificazione Cliente <F6>=Lista Codici",
        "Tabella 2 - Tipo Esercizio Cliente <F6>=Lista Codici",
        "Tabella 5 - Causale di inserimento Cliente <F6>=Lista Codici",
        "Tabella 6 - Causale di cessazione Cliente <F6>=Lista Codici"};
    const std::array<const char*, 5> aiuti{
        "Codice su DataDase Programma Esterno. <F6>=Codice uguale a DataBase di q/",
        "Tabella 1 - Classificazione Cliente <F6>=Lista Codici Ammessi",
        "Tabella 2 - tipo Esercizio <F6>=Lista Codici Ammessi",
        "Tabella 5 - Causale di Inserimento <F6>=Lista Codici Ammessi",
        "Tabella 6 - Causale di Cessazione <F6>=Lista Codici Ammessi"};
    auto* caselle = new QHBoxLayout;
    // Box 0 takes the single code of an ordinary table or the operation code; boxes 1 to 4 take
    // the four customer classification codes. They start with box 0 alone visible, and
    // Tipo_Lav_Click swaps the two sets.
    for (int i = 0; i < 5; ++i) {
        auto* c = new QLineEdit;
        c->setObjectName(nomeConIndice("Cod_Su_Des", i));
        c->setToolTip(QString::fromUtf8(suggerimenti[static_cast<size_t>(i)]));
        const QString aiuto = olio_ ? QStringLiteral("Codice Operazione corrispondente. "
                                                     "<F6>=Lista Codici")
                                    : QString::fromUtf8(aiuti[static_cast<size_t>(i)]);
        CampoEvidenziato::installa(c, {pannello_, aiuto});
        FiltroTasti::installa(c, TipoCampo::Testo);
        // Qt runs the filter installed last first, so this window sees F6 before any filter the
        // two helpers above have put on the box.
        c->installEventFilter(this);
        c->setVisible(i == 0);
        caselle->addWidget(c);
        codSuDes_[static_cast<size_t>(i)] = c;
    }
    for (int i = 0; i < 3; ++i)
        desOpz_[static_cast<size_t>(i)] = etichettaNominata(nomeConIndice("Des_Opz", i));
    labCaCol_ = etichettaNominata(QStringLiteral("Lab_Ca_Col"),
                                  QStringLiteral("Cod. Causale Scarico Coll."));
    labCaCol_->installEventFilter(this);
    codCaCol_ = new QLineEdit;
    codCaCol_->setObjectName(QStringLiteral("Cod_Ca_Col"));
    codCaCol_->setToolTip(QStringLiteral("Indicare il codice della causale di Scarico collegata a "
                                         "quella principale (F6=Lista)"));
    CampoEvidenziato::installa(
        codCaCol_, {pannello_, QStringLiteral("Codice Tipo documento collegato per operazioni di "
                                              "Scarico. <F6>=Lista")});
    FiltroTasti::installa(codCaCol_, TipoCampo::Testo);
    codCaCol_->installEventFilter(this);
    cmdSalva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"));
    connect(cmdSalva_, &QPushButton::clicked, this, &Tb_Ex_Fe::Cmd_Salva_Click);
    auto* grigliaCodici = new QGridLayout(frmCodici);
    grigliaCodici->addWidget(new QLabel(QStringLiteral("Codice su Tabella di Q/")), 0, 0);
    grigliaCodici->addWidget(codSuOri_, 1, 0);
    grigliaCodici->addWidget(desOpz_[0], 1, 1, 1, 2);
    grigliaCodici->addWidget(label2_, 2, 0);
    grigliaCodici->addLayout(caselle, 3, 0);
    grigliaCodici->addWidget(desOpz_[1], 3, 1, 1, 2);
    grigliaCodici->addWidget(labCaCol_, 4, 0);
    grigliaCodici->addWidget(codCaCol_, 5, 0);
    grigliaCodici->addWidget(desOpz_[2], 5, 1);
    grigliaCodici->addWidget(cmdSalva_, 5, 2);
    return frmCodici;
}

QLayout* Tb_Ex_Fe::costruisciStampa() {
    // Must come before Form_Load, which uses both stampa_ and direzione_. The print part is given
    // the column heading and kind names of the import list.
    stampa_.emplace(*this, stato_.stampa, In_Caricamento_, pannello_, StampaCodici::kImport);
    direzione_ = &stampa_->direzione();
    direzione_->sepCampo()->installEventFilter(this);
    okStampa_ = stampa_->okStampa();
    connect(okStampa_, &QPushButton::clicked, this, &Tb_Ex_Fe::Ok_Stampa_Click);
    return stampa_->strato();
}

// Fl_Caricamento_ stays true during the whole load, so Tipo_Lav_Click only records the table and
// Cod_Ori_Click fills no box. The list is then read once, by the explicit call near the end.
void Tb_Ex_Fe::Form_Load() {
    Fl_Caricamento_ = true;
    const qint16 predefinita = TabelleCollegamento::predefinita(contesto_.tipoLavoro());
    const bool conCollegato = olio_;
    labCaCol_->setVisible(conCollegato);
    codCaCol_->setVisible(conCollegato);
    desOpz_[2]->setVisible(conCollegato);
    if (olio_) {
        setWindowTitle(kTitoloOlio);
        codSuDes_[0]->setMaxLength(TabImport::kLarghezzaOperazione);
        codSuDes_[0]->setToolTip(
            QStringLiteral("Indicare il Codice Operazione Associato (F6=Lista Codici)"));
        label2_->setText(QStringLiteral("Cod. Oper.ne Associato"));
        ContestoSuite suite = contestoSuite(host());
        // Read once and kept: Cod_Ca_Col_LostFocus checks the linked type against it and
        // Cmd_Salva_Click uses it to refuse an operation on an unload type.
        Tipi_Doc_Scarico_ = Tipi_Doc_Scarico(suite);
        riporta(suite, Tipi_Doc_Scarico_.fallimenti);
        Verifica_Caus_Collegata(QString());
    }
    // setChecked does not emit idClicked, so the handler is called by hand to record the table
    // index.
    tipoLav_[static_cast<size_t>(predefinita)]->setChecked(true);
    Tipo_Lav_Click(predefinita);

    stampa_->carica();

    ContestoSuite suite = contestoSuite(host());
    riporta(suite, Crea_Tabelle_Import_Export(suite).fallimenti);
    pannello_->clear();
    ultimaRiga_->setText(stato_.Testo_Azienda);

    Leggi_Tutte_Le_Tabelle_Su_Q(predefinita);
    Fl_Caricamento_ = false;

    // Opened by another window, the form offers a return instead of an end, and its print frames
    // are disabled.
    if (daFinestra_) {
        cmdExit_->setText(QStringLiteral("&Ritorno"));
        direzione_->cornice()->setEnabled(false);
        direzione_->corniceStampante()->setEnabled(false);
    } else {
        direzione_->mostraStampante();
    }
}

void Tb_Ex_Fe::Tipo_Lav_Click(int indice) {
    Ind_Tabella_ = indice;
    if (Fl_Caricamento_)
        return;
    {
        // The enclosing block ends the wait cursor as soon as the list is read, before the boxes
        // are reset.
        const CursoreAttesa attesa;
        Leggi_Tutte_Le_Tabelle_Su_Q(indice);
    }
    // Nothing of the line chosen in the kind before stays: a line of this kind must be clicked.
    codSuOri_->clear();
    for (QLineEdit* codice : codSuDes_)
        codice->clear();
    for (QLabel* d : desOpz_)
        d->clear();
    codCaCol_->clear();
    Punt_Riga_ = 0;
    const bool classificazione = indice == TabelleCollegamento::kClassificazioneClienti;
    codSuDes_[0]->setVisible(!classificazione);
    for (int i = 1; i < 5; ++i)
        codSuDes_[static_cast<size_t>(i)]->setVisible(classificazione);
    codOri_->setFocus();
}

void Tb_Ex_Fe::Leggi_Tutte_Le_Tabelle_Su_Q(int indice) {
    const QChar tipo =
        TabelleCollegamento::tipo(static_cast<qint16>(indice), contesto_.tipoLavoro());
    // A table without a kind letter keeps the previous Tp_, so the list read below is then still
    // that of the previous kind.
    if (!tipo.isNull())
        Tp_ = tipo;
    pannello_->setText(QStringLiteral("Lettura Tabelle in Corso ****Attendere Prego****"));
    const ListaCodiciHost lista = Leggi_TABELLE_su_Q(host(), Tp_, filtri_);
    riporta(host(), lista.fallimenti);
    ricostruendo_ = true;
    modello_->imposta(lista.righe);
    Punt_Riga_ = 0;
    if (modello_->numeroRighe() > 0)
        codOri_->setCurrentIndex(modello_->index(1));
    ricostruendo_ = false;
    pannello_->clear();
}

// Copies the chosen line into the boxes. Punt_Riga_ is reset first, so that each early return
// leaves no line chosen; it is set again only once the line number has proved valid.
void Tb_Ex_Fe::Cod_Ori_Click(int linea) {
    Punt_Riga_ = 0;
    for (QLabel* d : desOpz_)
        d->clear();
    if (Fl_Caricamento_)
        return;
    // Catches row 0, which is not a code row, and row -1, which Qt gives for an invalid index.
    // Saving stays off until a valid line is chosen.
    if (linea < 1 || linea > modello_->numeroRighe()) {
        cmdSalva_->setEnabled(false);
        return;
    }
    cmdSalva_->setEnabled(true);
    Punt_Riga_ = linea;
    const RigaCodici& riga = modello_->riga(linea);
    codSuOri_->setText(riga.codiceHost.trimmed());
    desOpz_[0]->setText(riga.descrizione.left(30).trimmed());
    // The classification codes are stored side by side, 2 characters each: with "A1B2C3D4", box 1
    // takes "A1" from position 0 and box 3 takes "C3" from position 4. A blank pair trims to an
    // empty box.
    if (Tp_ == u'N') {
        for (int i = 1; i < 5; ++i)
            codSuDes_[static_cast<size_t>(i)]->setText(
                riga.codiceEsterno
                    .mid((i - 1) * kLarghezzaClassificazione, kLarghezzaClassificazione)
                    .trimmed());
    } else if (!olio_) {
        codSuDes_[0]->setText(riga.codiceEsterno.left(TabImport::kLarghezzaCodice).trimmed());
    }
    desOpz_[2]->clear();
    if (olio_)
        selezioneOperazione(riga);
}

// Fills the operation and the linked document type from a line of the oil list and looks both up
// for their descriptions. ParClib1_ is emptied first, so a line without an operation code goes on
// with an empty cell instead of the one of the line before.
void Tb_Ex_Fe::selezioneOperazione(const RigaCodici& riga) {
    ParClib1_.clear();
    codSuDes_[0]->setText(riga.codiceEsterno.left(TabImport::kLarghezzaOperazione).trimmed());
    codCaCol_->setText(riga.tipoCollegato.left(TabImport::kLarghezzaOperazione).trimmed());
    const QString codice = codSuDes_[0]->text();
    if (!codice.isEmpty()) {
        const RicercaCodice operazione = cercaOperazioneOlio(codice);
        desOpz_[1]->setText(operazione.descrizione);
        // Anything but a found code counts as nonexistent here, and the linked type is dropped
        // with it because it depends on the operation.
        if (operazione.esito != Esito::kTrovato) {
            messaggio(kCodiceInesistente);
            codSuDes_[0]->clear();
            codCaCol_->clear();
            codSuDes_[0]->setFocus();
            return;
        }
        ParClib1_ = operazione.cella;
    }
    // Comes after codCaCol_ has been filled, since it empties that box again when the operation
    // does not allow a linked type. The test on the text below then ends the work for such
    // operations.
    Verifica_Caus_Collegata(ParClib1_);
    const QString collegato = codCaCol_->text();
    if (collegato.isEmpty())
        return;
    // Mode 1 gives the text shown as the description; mode 2, used by the leaving checks, gives
    // the cause that is passed on to Leggi_CA_CAUMAG.
    const Lettura<QString> tipo = Leggi_MG_TIPODOC(host(), 1, collegato);
    if (tipo.errore())
        riporta(host(), tipo.fallimento);
    // A failed read matches neither branch: it has been reported above and must not also be
    // announced as a type that does not exist.
    if (tipo.trovato()) {
        desOpz_[2]->setText(tipo.valore);
    } else if (tipo.esito == Esito::kNonTrovato) {
        messaggio(QStringLiteral("Il <Codice Documento> collegato non Esiste"));
        codCaCol_->setFocus();
    }
}

// Opens the linked type box only for an operation that is both a load and an unload. Otherwise the
// box is emptied as well as disabled, so that no leftover type reaches the save; when it opens,
// its text is left alone.
void Tb_Ex_Fe::Verifica_Caus_Collegata(const QString& cella) {
    const bool collegato = CodOpOlioTipodoc::caricoEScarico(cella);
    if (!collegato) {
        codCaCol_->clear();
        desOpz_[2]->clear();
    }
    codCaCol_->setEnabled(collegato);
    labCaCol_->setEnabled(collegato);
}

// Shows the description again when a filled classification box is entered, because the four boxes
// share one label. Box 0 and the oil mode have no classification list: box 3, for example, looks
// in list 31.
void Tb_Ex_Fe::Cod_Su_Des_GotFocus(int indice) {
    QLineEdit* campo = codSuDes_[static_cast<size_t>(indice)];
    if (olio_ || indice == 0 || campo->text().trimmed().isEmpty())
        return;
    if (const auto trovato = Cerca_Tp_Opz(contesto_.tipoLavoro(), Tp_,
                                          static_cast<qint16>(kPrimaListaClassificazioni + indice),
                                          campo->text().trimmed()))
        desOpz_[1]->setText(trovato->descrizione);
}

void Tb_Ex_Fe::Cod_Su_Des_LostFocus(int indice) {
    QLineEdit* campo = codSuDes_[static_cast<size_t>(indice)];
    campo->setText(campo->text().trimmed());
    // The text is trimmed in any case, but without a chosen line there is no record to check it
    // against.
    if (Punt_Riga_ == 0)
        return;
    if (olio_) {
        if (indice == 0)
            lasciaOperazione();
        return;
    }
    if (indice == 0 || campo->text().isEmpty())
        return;
    const auto trovato =
        Cerca_Tp_Opz(contesto_.tipoLavoro(), Tp_,
                     static_cast<qint16>(kPrimaListaClassificazioni + indice), campo->text());
    // No result means there was nothing to compare with, so the code stays as typed. Only a lookup
    // that ran without finding the code refuses it, and the box emptied by rifiuta then passes the
    // test above when it is left again.
    if (!trovato)
        return;
    desOpz_[1]->setText(trovato->descrizione);
    if (trovato->esito != Esito::kTrovato)
        rifiuta(campo, kCodiceInesistente);
}

// Checks the typed operation in two steps: it must exist, and its sign must equal that of the
// stock cause of the chosen document type. ParClib1_ and the linked type box are brought into line
// on every way out, the empty code included.
void Tb_Ex_Fe::lasciaOperazione() {
    QLineEdit* campo = codSuDes_[0];
    if (campo->text().isEmpty()) {
        desOpz_[1]->clear();
        ParClib1_.clear();
        Verifica_Caus_Collegata(ParClib1_);
        return;
    }
    const RicercaCodice operazione = cercaOperazioneOlio(campo->text());
    desOpz_[1]->setText(operazione.descrizione);
    ParClib1_ = operazione.cella;
    QString rifiuto = kCodiceInesistente;
    if (operazione.esito == Esito::kTrovato) {
        const ContestoHost h = host();
        // The sign is reached in two reads: the document type gives its cause, and the cause gives
        // the sign. Without a cause the second read is skipped and an empty result takes its
        // place.
        const Lettura<QString> causale = Leggi_MG_TIPODOC(h, 2, codSuOri_->text());
        if (causale.errore())
            riporta(h, causale.fallimento);
        const Lettura<QVariant> segno =
            causale.trovato() ? Leggi_CA_CAUMAG(h, causale.valore, 1) : Lettura<QVariant>{};
        if (segno.errore())
            riporta(h, segno.fallimento);
        // Only a cause and a sign that were both read, with the sign equal to the operation's, let
        // the code stand. Every other outcome, a failed read included, falls through to the
        // refusal below.
        if (causale.trovato() && segno.trovato() &&
            Db::testo(segno.valore) == CodOpOlioTipodoc::segno(ParClib1_)) {
            Verifica_Caus_Collegata(ParClib1_);
            return;
        }
        rifiuto = QStringLiteral("Il <Codice Operazione> scelto non è compatibile con il Tipo "
                                 "Documento di Q/");
    }
    // The cell follows the code field, which is emptied.
    ParClib1_.clear();
    Verifica_Caus_Collegata(ParClib1_);
    rifiuta(campo, rifiuto);
}

// An empty box is accepted, since the linked type is optional. A code must be one of the unload
// types, have a cause, and that cause must carry the sign "-". A type outside the unload list is
// erased; the later refusals keep the text and bring the focus back for correction.
void Tb_Ex_Fe::Cod_Ca_Col_LostFocus() {
    codCaCol_->setText(codCaCol_->text().trimmed());
    const QString codice = codCaCol_->text();
    if (codice.isEmpty()) {
        desOpz_[2]->clear();
        return;
    }
    if (!Tipi_Doc_Scarico_.contiene(codice)) {
        rifiuta(codCaCol_, messaggioCollegatoNonAmmesso(Tipi_Doc_Scarico_));
        return;
    }
    const ContestoHost h = host();
    const Lettura<QString> causale = Leggi_MG_TIPODOC(h, 2, codice);
    if (causale.errore())
        riporta(h, causale.fallimento);
    if (!causale.trovato()) {
        if (causale.esito == Esito::kNonTrovato)
            messaggio(QStringLiteral("Causale Inesistente"));
        codCaCol_->setFocus();
        return;
    }
    const auto tipoDoc = Leggi_MG_TIPODOC(h, 1, codice);
    if (tipoDoc.errore())
        riporta(h, tipoDoc.fallimento);
    desOpz_[2]->setText(tipoDoc.valore);
    const Lettura<QVariant> segno = Leggi_CA_CAUMAG(h, causale.valore, 1);
    if (segno.errore())
        riporta(h, segno.fallimento);
    if (segno.trovato() && Db::testo(segno.valore) == QStringLiteral("-"))
        return;
    // After a failed read the sign is unknown and the error already shown, so the incompatibility
    // message is left out; the focus still returns to the box.
    if (!segno.errore())
        messaggio(QStringLiteral("Il <Codice tipo documento> scelto non è compatibile con il Tipo "
                                 "Operazione Collegata"));
    codCaCol_->setFocus();
}

// F6 depends on the box: the operation list in oil mode, the host code itself for box 0, a
// classification list for boxes 1 to 4. Closing a list without a choice gives an empty text, which
// empties the box.
void Tb_Ex_Fe::f6CodSuDes(int indice) {
    QLineEdit* campo = codSuDes_[static_cast<size_t>(indice)];
    if (olio_)
        campo->setText(Vis_F6(kListaOperazioniOlio));
    else if (indice == 0)
        campo->setText(codSuOri_->text());
    else
        campo->setText(Vis_F6(static_cast<qint16>(kPrimaListaClassificazioni + indice)));
}

void Tb_Ex_Fe::f6CodCaCol() {
    if (codCaCol_->isEnabled())
        codCaCol_->setText(Vis_F6(kListaTipiDocumento));
}

// Opens a list and returns the code chosen, also updating the description and, for an operation,
// ParClib1_. Lists exist only in oil mode and for kind N of work mode "00"; elsewhere the host
// code of the current line is returned, or an empty text without one.
QString Tb_Ex_Fe::Vis_F6(qint16 tabella) {
    const bool liste = olio_ || (contesto_.tipoLavoro() == kLavoroPredefinito && Tp_ == u'N');
    if (!liste) {
        const int corrente = codOri_->currentIndex().row();
        return corrente >= 1 && corrente <= modello_->numeroRighe()
                   ? modello_->riga(corrente).codiceHost.trimmed()
                   : QString();
    }
    // The cell belongs to the operation code: only a new operation replaces it.
    if (tabella == kListaOperazioniOlio)
        ParClib1_.clear();
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = tabella;
    const QString linea = apriLista_(richiesta, this);
    if (linea.isEmpty())
        return {};
    // The code is taken from the first 3 characters of the line: "7  Text" gives "7".
    const QString codice = linea.left(3).trimmed();
    // Returns before the lookup below, so choosing a linked type leaves the operation's cell as it
    // was.
    if (tabella == kListaTipiDocumento) {
        desOpz_[1]->setText(linea);
        return codice;
    }
    if (const auto trovato = Cerca_Tp_Opz(contesto_.tipoLavoro(), Tp_, tabella, codice)) {
        desOpz_[1]->setText(trovato->descrizione);
        if (olio_)
            ParClib1_ = trovato->cella;
    }
    return codice;
}

void Tb_Ex_Fe::Cmd_Salva_Click() {
    // Both tests are needed: Punt_Riga_ picks the model row to rewrite, and the host code is the
    // key of the database row.
    if (codSuOri_->text().trimmed().isEmpty() || Punt_Riga_ < 1) {
        messaggio(QStringLiteral("Occorre scegliere Prima il Record da Aggiornare"));
        cmdSalva_->setFocus();
        return;
    }
    // Works on a copy, so a failed save leaves the list showing what is still stored.
    RigaCodici riga = modello_->riga(Punt_Riga_);
    const QString codiceHost = codSuOri_->text().trimmed();
    const ContestoHost h = host();
    QString codTabD;
    QString campoTipoDoc;
    if (olio_) {
        // An unload type cannot have an operation of its own. The message does not stop the save:
        // it goes on with the operation and its cell emptied, which is why the field below is
        // built only after this step.
        if (Tipi_Doc_Scarico_.contiene(codiceHost) && !codSuDes_[0]->text().isEmpty()) {
            messaggio(messaggioOperazioneSuScarico(Tipi_Doc_Scarico_));
            codSuDes_[0]->clear();
            ParClib1_.clear();
            Verifica_Caus_Collegata(ParClib1_);
        }
        campoTipoDoc = CodOpOlioTipodoc::campo(ParClib1_, codCaCol_->text());
        // A warning only; the row is saved without the linked type.
        if (CodOpOlioTipodoc::caricoEScarico(ParClib1_) && codCaCol_->text().isEmpty())
            messaggio(QStringLiteral("Attenzione, non è stata indicato il tipo doc. di scarico "
                                     "collegato alla Operazione di Carico"));
        // Each half must fill exactly 5 positions, because selezioneOperazione and the other
        // readers split by position: "12" with "DDT" becomes "12   DDT  ".
        codTabD = LineaLista::fisso(codSuDes_[0]->text(), TabImport::kLarghezzaOperazione) +
                  LineaLista::fisso(codCaCol_->text(), TabImport::kLarghezzaOperazione);
    } else if (Tp_ == u'N') {
        // An empty box must still take its 2 positions, or the codes after it would shift: "A1",
        // empty, "C3" and "D4" become "A1  C3D4".
        for (int i = 1; i < 5; ++i)
            codTabD += LineaLista::fisso(codSuDes_[static_cast<size_t>(i)]->text(),
                                         kLarghezzaClassificazione);
    } else {
        codTabD = LineaLista::fisso(codSuDes_[0]->text(), TabImport::kLarghezzaCodice);
    }

    // The document type's field and the link row change together; a failure is reported once
    // the transaction has been rolled back.
    QString routineFallita = kRoutineScriveTabImport;
    DbError fallimento;
    {
        // The inner block ends the transaction before any message is shown, so no dialog waits on
        // the user while it is open. The steps are chained: the link row is written only if the
        // document type was updated, and the commit comes only after both.
        Transazione transazione(h.azienda);
        if (!transazione.ok()) {
            fallimento = transazione.errore();
        } else if (const DbError errore = olio_ ? AGGIORNA_MG_TIPODOC(h, codiceHost, campoTipoDoc)
                                                : DbError::nessuno()) {
            routineFallita = kRoutineAggiornaTipoDoc;
            fallimento = errore;
        } else if (const DbError errore =
                       Scrive_su_XX_TAB_IMPORT(h, 1,
                                               {contesto_.tipoLavoro(), QString(Tp_), codiceHost,
                                                codTabD, riga.descrizione})) {
            fallimento = errore;
        } else {
            // The commit can fail as well, and its error then takes the same path as a failed
            // write.
            fallimento = transazione.conferma();
        }
    }
    if (fallimento) {
        riporta(h, Fallimento{routineFallita, fallimento});
        return;
    }
    // The row is rebuilt from the very text that was stored, so the list agrees with the database
    // without being read again.
    LineaCodici::leggiCodTabD(codTabD, olio_, riga);
    modello_->aggiorna(Punt_Riga_, riga);
    messaggio(QStringLiteral("La Riga è stata aggiornata"));
}

// Prints the rows held in the model, so a code typed but not saved does not appear.
void Tb_Ex_Fe::Ok_Stampa_Click() {
    stampa_->esegui(Tp_, modello_->lineeRighe());
}

void Tb_Ex_Fe::Sep_Campo_LostFocus() {
    stampa_->Sep_Campo_LostFocus(stato_.dialoghi);
}

void Tb_Ex_Fe::messaggio(const QString& testo) {
    stato_.dialoghi.messaggio(testo, windowTitle(), Dialoghi::Icona::Informazione);
}

// The focus returns to the box after the message, with the text gone: leaving it empty is accepted
// by the checks, so the user is not held in a loop.
void Tb_Ex_Fe::rifiuta(QLineEdit* campo, const QString& testo) {
    messaggio(testo);
    campo->clear();
    campo->setFocus();
}

bool Tb_Ex_Fe::eventFilter(QObject* oggetto, QEvent* evento) {
    // Gives the number of the code box, or -1 for another object; 0 is a valid box, hence the
    // tests for i >= 0.
    const auto casella = [this](QObject* o) {
        for (int i = 0; i < 5; ++i)
            if (codSuDes_[static_cast<size_t>(i)] == o)
                return i;
        return -1;
    };
    switch (evento->type()) {
    case QEvent::KeyPress:
        // Other keys go on to the base class and from there to the box, so typing is not affected.
        // F6 is consumed once it has been handled.
        if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F6)
            break;
        if (const int i = casella(oggetto); i >= 0) {
            f6CodSuDes(i);
            return true;
        }
        if (oggetto == codCaCol_) {
            f6CodCaCol();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The box takes the code and the focus: its leaving checks run as for a typed code.
        if (oggetto == label2_ && olio_) {
            f6CodSuDes(0);
            codSuDes_[0]->setFocus(Qt::OtherFocusReason);
        } else if (oggetto == labCaCol_ && codCaCol_->isEnabled()) {
            f6CodCaCol();
            codCaCol_->setFocus(Qt::OtherFocusReason);
        }
        break;
    // The focus events are acted on but not consumed, so the box still does its own focus
    // handling.
    case QEvent::FocusIn:
        if (const int i = casella(oggetto); i >= 0)
            Cod_Su_Des_GotFocus(i);
        break;
    case QEvent::FocusOut:
        if (const int i = casella(oggetto); i >= 0)
            Cod_Su_Des_LostFocus(i);
        else if (oggetto == codCaCol_)
            Cod_Ca_Col_LostFocus();
        else if (oggetto == direzione_->sepCampo())
            Sep_Campo_LostFocus();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}
