/*
 * Runs the window that selects storage vessels and starts one of three jobs on them: the printed
 * list, the carry-over of balances into a new year, or the upload file. The constructor builds the
 * widgets, loads defaults and adapts the window to its mode. Cmd_Stampa_Click then checks the
 * fields, copies them into one selection object, opens the output device, fixes the period and
 * hands over to ESAMINA_Record, directly or through eseguiUpLoad. Mode, period, state of the year
 * and upload slot are members shared by these steps, so the order in which they are set matters.
 */
#include "vessels/Stm_Txt.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/ParametriStampante.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "platform/Dialoghi.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"
#include "vessels/AiutiFinestreRecipienti.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/RigaAnagSilo.h"
#include "vessels/RipresaSaldi.h"
#include "vessels/UpLoadAnagSilo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A name of the files sent to SIAN as wide as most: the subject's code, the date, the
// progressive and the kind.
const QString kNomeUploadTipico = QStringLiteral("RSSMRA80A01H501U_20250331_00001_ANAGFCTO.txt");

const QString kTitoloDisegno = QStringLiteral("STAMPA LISTA CONTENITORI");

// Makes a text field without a parent; the layout it is later added to gives it one. The object
// name is more than a label, since field rules ask for the focus by that name.
QLineEdit* casella(const QString& nome, int lunghezza, const QString& suggerimento = QString()) {
    auto* c = new QLineEdit;
    c->setObjectName(nome);
    c->setMaxLength(lunghezza);
    c->setToolTip(suggerimento);
    CampoEvidenziato::installa(c, {nullptr, QString(), true});
    return c;
}

// The year is taken from the last four characters of this text, so the format must keep it at the
// end.
QString oggi() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// The widgets must exist before Form_Load fills them, and both steps come before Configura. The
// mode is stored ahead of Configura because Abilita_UpLoad, reached from there for the upload,
// tests the member and not the parameter. Qt deletes the window when it is closed, so it has to be
// created with new.
Stm_Txt::Stm_Txt(const ContestoFinestra& contesto, qint16 modo, ApriLista apriLista,
                 QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraStm_Txt);
    setAttribute(Qt::WA_DeleteOnClose);
    // Holds the loading flag for the rest of the constructor. regole_ was given a reference to the
    // same flag, so it can tell values set here from those typed by the user.
    const GuardiaCaricamento guardia(In_Caricamento_);
    Tipo_Lavoro_Finestra_ =
        contesto_.tipoLavoro().isEmpty() ? QStringLiteral("00") : contesto_.tipoLavoro();
    costruisci();
    Form_Load();
    Modo_Elaborazione_ = modo;
    fissaDimensioni(*this);
    Configura(modo);
}

// Database reads of this window go through here, so that they use the work mode fixed at
// construction, with its "00" for an empty one, and not the mode of the context.
ContestoHost Stm_Txt::host() const {
    ContestoHost h = contestoHost(contesto_);
    h.tipoLavoro = Tipo_Lavoro_Finestra_;
    return h;
}

void Stm_Txt::costruisci() {
    setWindowTitle(kTitoloDisegno);
    auto* selezioni = new QGroupBox(QStringLiteral("Selezioni"));
    selezioni->setObjectName(QStringLiteral("Frm_Stampa"));
    auto* g = new QGridLayout(selezioni);
    // The fields are built first and the three labels handed on, because the list keys are
    // attached to both.
    collegaCodici(costruisciCodici(*g));
    costruisciOpzioni(*g);
    costruisciDate(*g);
    // Has to follow costruisciDate: the upload frame takes in the send date field that is created
    // there.
    costruisciUpLoad();

    sepCampo_ = casella(QStringLiteral("Sep_Campo"), 3,
                        QStringLiteral("Codice Asci del carattere utilizzato per separare i "
                                       "campi: 124='|' 9=TAB"));
    const CorniciUscitaLista uscita = corniciUscitaLista(*this, sepCampo_);
    dstampa_ = uscita.dstampa;
    // The signal is clicked, which Qt sends for a user's action and not for setChecked. Form_Load
    // therefore calls dispositivoScelto itself after choosing the initial device.
    for (QRadioButton* o : dstampa_)
        connect(o, &QRadioButton::clicked, this, &Stm_Txt::dispositivoScelto);
    scegli_ = uscita.scegli;
    connect(scegli_, &QPushButton::clicked, this, &Stm_Txt::scegli_Click);
    nomeStampante_ = uscita.nomeStampante;
    auto* stampa = new QHBoxLayout;
    stampa->addWidget(uscita.direzione);
    stampa->addWidget(uscita.stampante);

    cmdStampa_ = pulsante(QStringLiteral("Cmd_Stampa"), QStringLiteral("&Stampa"),
                          QStringLiteral("Conferma la esecuzione della elaborazione"));
    connect(cmdStampa_, &QPushButton::clicked, this, &Stm_Txt::Cmd_Stampa_Click);
    auto* cmdExit = pulsanteFineLavoro(*this);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    auto* basso = new QHBoxLayout;
    basso->addWidget(cmdStampa_);
    basso->addStretch(1);
    basso->addWidget(cmdExit);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(selezioni);
    principale->addWidget(frmUpLoad_);
    principale->addLayout(stampa);
    principale->addLayout(basso);
    principale->addWidget(ultimaRiga_);
}

// The position in recSel_ is the meaning of a field throughout the class: 0 and 1 the range of
// codes, 2 the depot, 3 the year, 4 the cellar, 5 the wine category or oil origin, 6 the
// description, 7 the customer or supplier. The three labels returned are not kept as members, and
// collegaCodici needs them.
std::array<QLabel*, 3> Stm_Txt::costruisciCodici(QGridLayout& g) {
    recSel_[0] = casella(QStringLiteral("Rec_Sel_0"), 15);
    recSel_[1] = casella(QStringLiteral("Rec_Sel_1"), 15);
    recSel_[2] = casella(QStringLiteral("Rec_Sel_2"), 4,
                         QStringLiteral("Codice del Deposito di lavoro (<F6>=Lista Depositi "
                                        "<999>=Tutti)"));
    recSel_[3] = casella(QStringLiteral("Rec_Sel_3"), 4, QStringLiteral("Esercizio Corrente"));
    recSel_[4] = casella(QStringLiteral("Rec_Sel_4"), 10,
                         QStringLiteral("Codice attributo alla porzione di cantina/edificio/"
                                        "stabile dove è ubicato il recipiente  "));
    recSel_[5] = casella(QStringLiteral("Rec_Sel_5"), 10,
                         QStringLiteral("Codice dell'Origine dell'Olio contenuto nel Recipiente "
                                        "(F6=Lista Origini) Se indicato limita la stampa a "
                                        "questi"));
    recSel_[6] = casella(QStringLiteral("Rec_Sel_6"), 50,
                         QStringLiteral("Descrizione del Vaso/Contenitore da ricercare"));
    recSel_[7] =
        casella(QStringLiteral("Rec_Sel_7"), 6,
                QStringLiteral("Codice del cliente/fornitore che ha movimentato i Contenitori"));
    raSoc_ = casella(QStringLiteral("Ra_Soc"), 60,
                     QStringLiteral("Ragione Sociale del soggetto da Ricercare"));
    auto* lb0 = etichettaNominata(QStringLiteral("Lb_0"), QStringLiteral("Da Codice"));
    auto* lb1 = etichettaNominata(QStringLiteral("Lb_1"), QStringLiteral("A Codice"));
    auto* lb2 = etichettaNominata(QStringLiteral("Lb_2"), QStringLiteral("Deposito"));
    lb5_ = etichettaNominata(QStringLiteral("Lb_5"), QStringLiteral("Origine Oli"));
    g.addWidget(lb0, 0, 0);
    g.addWidget(recSel_[0], 0, 1);
    g.addWidget(lb1, 0, 2);
    g.addWidget(recSel_[1], 0, 3);
    g.addWidget(lb2, 1, 0);
    g.addWidget(recSel_[2], 1, 1);
    g.addWidget(etichettaNominata(QStringLiteral("Lb_es"), QStringLiteral("Esercizio")), 1, 2);
    g.addWidget(recSel_[3], 1, 3);
    g.addWidget(etichettaNominata(QStringLiteral("Lb_3"), QStringLiteral("Id Cantina")), 2, 0);
    g.addWidget(recSel_[4], 2, 1);
    g.addWidget(lb5_, 2, 2);
    g.addWidget(recSel_[5], 2, 3);
    g.addWidget(etichettaNominata(QStringLiteral("Lb_4"), QStringLiteral("Descr.Vaso")), 3, 0);
    g.addWidget(recSel_[6], 3, 1, 1, 3);
    g.addWidget(etichettaNominata(QStringLiteral("Lb_6"), QStringLiteral("Cod.Cli/For")), 4, 0);
    g.addWidget(recSel_[7], 4, 1);
    g.addWidget(raSoc_, 4, 2, 1, 2);
    return {lb0, lb1, lb2};
}

// Gives the code fields their F6 lists and their rules. A line chosen in a list goes back into the
// field it was opened from, reduced to its code by codiceDaLinea.
void Stm_Txt::collegaCodici(const std::array<QLabel*, 3>& etichette) {
    // Makes a separate handler for a field by capturing its index; the array entry is looked up
    // when a line is chosen.
    auto codiceScelto = [this](int campo) {
        return [this, campo](const QString& linea) {
            recSel_[static_cast<size_t>(campo)]->setText(codiceDaLinea(linea));
        };
    };
    const std::array<std::pair<int, QLabel*>, 3> codici{
        {{0, etichette[0]}, {1, etichette[1]}, {2, etichette[2]}}};
    for (const auto& [campo, lb] : codici) {
        const qint16 tipo = campo == 2 ? kListaDepositi : kListaRecipienti;
        auto* f6 = TastoF6::installa(recSel_[static_cast<size_t>(campo)], tipo, apriLista_,
                                     [this](RichiestaLista& r) {
                                         r.Filtro_Lista.clear();
                                         r.Tipo_Lavoro = Tipo_Lavoro_Finestra_;
                                     });
        f6->collegaEtichetta(lb);
        connect(f6, &TastoF6::lineaScelta, this, codiceScelto(campo));
    }
    auto* f6Categoria =
        TastoF6::installa(recSel_[5], kListaCategorieVino, apriLista_, [this](RichiestaLista& r) {
            r.Filtro_Lista.clear();
            // The list is decided when the request is prepared, from the work mode: categories for
            // wine, origins for oil. The type given at installation serves as the starting value.
            r.Tipo_Lista = vino() ? kListaCategorieVino : kListaOrigini;
        });
    f6Categoria->collegaEtichetta(lb5_);
    connect(f6Categoria, &TastoF6::lineaScelta, this, codiceScelto(5));
    auto* f6CliFor = TastoF6::installa(recSel_[7], kListaAnagrafiche, apriLista_,
                                       [](RichiestaLista& r) { r.Filtro_Lista.clear(); });
    connect(f6CliFor, &TastoF6::lineaScelta, this, codiceScelto(7));
    // Fields 0 to 6 share one rule, which trims the text and adds a step for the depot and the
    // year. Field 7 is left out because it has a rule of its own, with a search by name.
    for (int i = 0; i < 7; ++i) {
        QLineEdit* campo = recSel_[static_cast<size_t>(i)];
        regole_.aggiungi(campo, [this, campo, i] {
            EsitoRegola e;
            campo->setText(campo->text().trimmed());
            // An empty year, a zero or a text that is not a number becomes the current year before
            // it is checked, so Controlla_Esercizio looks up a positive number.
            if (i == 3 && campo->text().toInt() <= 0)
                campo->setText(oggi().right(4));
            if (i == 3 && Controlla_Esercizio() == 1)
                e.fuoco = campo->objectName();
            // The upload slot, the progressive and the file name depend on the depot and are
            // worked out again here. "999" stands for all depots and has no slot of its own.
            if (i == 2 && campo->text() != QLatin1String("999"))
                Abilita_UpLoad();
            return e;
        });
    }
    regole_.aggiungi(recSel_[7], [this] { return regolaCliFor(); });
}

// The boxes start in their most restricted state, and Configura opens them: the article
// description for wine, the opening filter and the movement detail for the list.
void Stm_Txt::costruisciOpzioni(QGridLayout& g) {
    stDesArt_ =
        casellaSpunta(QStringLiteral("St_des_Art"), QStringLiteral("Stampa Descr.A"),
                      QStringLiteral("Se attivo stampa la descrizione articoli sulla riga del "
                                     "Vaso"));
    stDesArt_->setVisible(false);
    soloApertura_ = casellaSpunta(
        QStringLiteral("Solo_Apertura"), QStringLiteral("Esamina solo Operazioni di Apertura"),
        QStringLiteral("Se attivo tratta solo le operazioni di saldo iniziale "
                       "(Normalmente tipo doc. 001)"));
    soloApertura_->setEnabled(false);
    stampaMov_ =
        casellaSpunta(QStringLiteral("Stampa_Mov"), QStringLiteral("Stampa Movimenti"),
                      QStringLiteral("Se attivo stampa il dettaglio dei movimenti alla data "
                                     "impostata"));
    stampaMov_->setVisible(false);
    ancheObsoleti_ = casellaSpunta(QStringLiteral("Anche_Obsoleti"),
                                   QStringLiteral("Conteggia Anche Scritture Obsolete"),
                                   QStringLiteral("Se attivo tratta anche i Contenitori dichiarati "
                                                  "obsoleti (data diversa da null)"));
    g.addWidget(stDesArt_, 5, 0, 1, 2);
    g.addWidget(soloApertura_, 5, 2, 1, 2);
    g.addWidget(stampaMov_, 6, 0, 1, 2);
    g.addWidget(ancheObsoleti_, 6, 2, 1, 2);

    // The start date is shown together with the box that needs it. An empty one is filled with the
    // first day of the chosen year, such as 01/01/2026, and a date already typed is kept.
    connect(stampaMov_, &QCheckBox::toggled, this, [this](bool spuntata) {
        for (QWidget* w : std::initializer_list<QWidget*>{lbStmov_[0], lbStmov_[1], dt_[2]})
            w->setVisible(spuntata);
        if (spuntata && dt_[2]->vuota())
            dt_[2]->setText(QStringLiteral("01/01/") + recSel_[3]->text());
    });
}

// Index 0 is the date of the balances, 1 the send date of the upload file and 2 the start of the
// printed movements. The send date is created here with its rule, but costruisciUpLoad puts it in
// the window.
void Stm_Txt::costruisciDate(QGridLayout& g) {
    for (int i = 0; i < 3; ++i) {
        auto* d = new CampoData;
        d->setObjectName(QStringLiteral("DT_%1").arg(i));
        dt_[static_cast<size_t>(i)] = d;
        regole_.aggiungi(d, [this, d, i] {
            EsitoRegola e;
            // A short form such as 5/3/2026 is rewritten as 05/03/2026. Later code cuts day, month
            // and year at fixed positions, so the zeros matter. A text that is not a date is left
            // as typed.
            const QDate data = QDate::fromString(d->testoData(), QStringLiteral("d/M/yyyy"));
            if (data.isValid())
                d->setText(data.toString(QStringLiteral("dd/MM/yyyy")));
            if (i == 1) {
                // The send date is part of the upload file's name, so an empty or zero one is
                // refused and the focus goes back to it. The other two dates may stay empty.
                if (d->vuota() || d->testoData() == kDataZero) {
                    QApplication::beep();
                    e.messaggio = QStringLiteral("La Data di invio del file UpLoad non può "
                                                 "essere nulla");
                    e.fuoco = d->objectName();
                    return e;
                }
                // The name on show contains the send date, so it is rebuilt once the date has been
                // accepted.
                Abilita_UpLoad();
            }
            return e;
        });
    }
    dt_[0]->setToolTip(QStringLiteral("Data di riferimento per le giacenze. <D> = Data del "
                                      "giorno"));
    lbStmov_[0] = etichettaNominata(QStringLiteral("Lb_stmov_0"), QStringLiteral("Dal"));
    lbStmov_[1] = etichettaNominata(QStringLiteral("Lb_stmov_1"), QStringLiteral("Al"));
    lbDtSt_ = etichettaNominata(QStringLiteral("Lb_Dt_St"), QStringLiteral("Data di Stampa"));
    g.addWidget(lbStmov_[0], 7, 0);
    g.addWidget(dt_[2], 7, 1);
    g.addWidget(lbDtSt_, 7, 2);
    g.addWidget(lbStmov_[1], 7, 2);
    g.addWidget(dt_[0], 7, 3);
    // These stay hidden until the movement box is ticked; the toggled handler shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{lbStmov_[0], lbStmov_[1], dt_[2]})
        w->setVisible(false);
}

// Builds the frame of the upload file, which stays hidden unless Configura finds the upload mode.
// The box for vessels already sent lives here too, and its value is read in the other modes
// although the user can't see it there.
void Stm_Txt::costruisciUpLoad() {
    frmUpLoad_ = new QGroupBox(QStringLiteral("Generazione del File Telematico"));
    frmUpLoad_->setObjectName(QStringLiteral("Frm_UpLoad"));
    auto* gu = new QHBoxLayout(frmUpLoad_);
    ancheTrasferiti_ = casellaSpunta(QStringLiteral("Anche_Trasferiti"),
                                     QStringLiteral("Tratta anche i Contenitori  già Trasferiti"),
                                     QStringLiteral("Se attivo tratta anche i Contenitori che sono "
                                                    "stati esportati su file Upload"));
    label1_ = etichettaNominata(
        QStringLiteral("Label1"),
        QStringLiteral("Data di Invio    | Nome del File Upload da Inviare a Sian (") +
            IniFile(stato_.fileImpostazioni)
                .read(kSezioneAmbiente, kChiaveIndirizzoSian, QString()) +
            QStringLiteral(") "));
    nomeFileUpload_ = etichettaNominata(QStringLiteral("Nome_File_upload"));
    PercorsoAbbreviato::installa(nomeFileUpload_, kNomeUploadTipico);
    gu->addWidget(ancheTrasferiti_);
    gu->addWidget(label1_);
    gu->addWidget(dt_[1]);
    gu->addWidget(nomeFileUpload_);
    dt_[1]->setToolTip(QStringLiteral("D = Data del giorno"));
    frmUpLoad_->setVisible(false);
}

// Sets the defaults that do not depend on the mode. A failed read of the parameters is reported
// and the window still opens.
void Stm_Txt::Form_Load() {
    QString didascalia;
    Scelta_Stampante(stato_.stampa, didascalia);
    nomeStampante_->setText(didascalia);
    dstampa_[1]->setChecked(true);
    dt_[0]->setText(oggi());
    // 124 is the character code of the vertical bar; selezioni turns the number into the
    // separator.
    sepCampo_->setText(QStringLiteral("124"));
    dispositivoScelto();
    recSel_[3]->setText(oggi().right(4));
    ContestoSuite suite = contestoSuite(host());
    VettoreParametri vettore{};
    if (const auto letto = Leggi_XX_PAR_EXPORT(suite, kRecordExportOlio, vettore); letto.errore())
        riporta(suite, letto.fallimento);
    // The depot is the first three characters of the value; a blank one becomes "000".
    const QString deposito = vettore[3].left(3);
    recSel_[2]->setText(deposito.trimmed().isEmpty() ? QStringLiteral("000") : deposito);
    // Emptied so that a value of the first record cannot pass for one of the second if the next
    // read finds nothing.
    vettore = {};
    QString densita;
    if (const auto letto = Leggi_XX_PAR_REGLUTEM(suite, QStringLiteral("017"), vettore, densita);
        letto.errore())
        riporta(suite, letto.fallimento);
    Intestazione_Aggiuntiva_ = vettore[6];
}

// Reads the parameters of the work mode, wine or oil, and then sets the texts and controls of the
// job. The parameters come first because the carry-over needs to know whether an opening document
// type is configured.
void Stm_Txt::Configura(qint16 modo) {
    ContestoSuite suite = contestoSuite(host());
    if (vino()) {
        lb5_->setText(QStringLiteral("Cat.Vino"));
        stDesArt_->setVisible(true);
        recSel_[5]->setToolTip(QStringLiteral("Codice della Categoria del vino contenuto nel "
                                              "Vaso(F6=Lista Categorie)"));
        const auto p = leggiParametriArticoliVino(suite);
        if (p.esito == Esito::kErroreDb)
            riporta(suite, p.fallimento);
        Tipo_Doc_Apertura_ = p.valore.tipoDocApertura().trimmed();
        for (size_t i = 0; i < Gruppi_Articoli_.size(); ++i)
            Gruppi_Articoli_[i] = p.valore.gruppiMerce[i];
    } else {
        const auto p = leggiParametriOlio(suite);
        if (p.esito == Esito::kErroreDb)
            riporta(suite, p.fallimento);
        // The density goes into the shared parameters, and selezioni picks it up from there for
        // the scan.
        contesto_.parametriCondivisi().Densita_Olio = p.valore.densita;
        Tipo_Doc_Apertura_ = p.valore.tipoSaldiIniziali.trimmed();
        // The order is fixed: entry 0 is the group and entry 1 the bulk subgroup, the pair that
        // selects the articles of the carry-over. Entry 1 also goes into the selections.
        Gruppi_Articoli_ = {p.valore.gruppoOlio, p.valore.sottogruppoSfusi,
                            p.valore.sottogruppoConfezionati, p.valore.sottogruppoOlive};
    }
    // The other modes leave an empty type as it is; the carry-over needs one to find its opening
    // heads, so it falls back on "001" after telling the user.
    if (Tipo_Doc_Apertura_.isEmpty() && modo == kModoRipresaSaldi) {
        stato_.dialoghi.informazione(
            QStringLiteral("Non è presente in parametri il codice <Tipo documento> utilizzato "
                           "su q/ per le operazioni di Saldo Iniziale. In sua assenza verrà "
                           "utilizzato il codice <001>."),
            windowTitle());
        Tipo_Doc_Apertura_ = QStringLiteral("001");
    }
    if (modo == kModoLista) {
        setWindowTitle(QStringLiteral("Stampa lista recipienti di Stoccaggio"));
        lbDtSt_->setText(QStringLiteral("Saldi alla Data"));
        cmdStampa_->setText(QStringLiteral("&Stampa"));
        // The list and the carry-over take in vessels already sent, while the upload below starts
        // without them and leaves the choice to the user.
        ancheTrasferiti_->setChecked(true);
        stampaMov_->setVisible(true);
        soloApertura_->setEnabled(true);
    } else if (modo == kModoRipresaSaldi) {
        setWindowTitle(QStringLiteral("Ripresa Saldi Recipienti di Stoccaggio"));
        lbDtSt_->setText(QStringLiteral("Data di Apertura"));
        dt_[0]->setToolTip(QStringLiteral("Data di Stampa. <D> = Data del giorno"));
        cmdStampa_->setText(QStringLiteral("&Ripresa Saldi"));
        ancheTrasferiti_->setChecked(true);
    } else if (modo == kModoUpLoad) {
        setWindowTitle(QStringLiteral("Generazione file ANAGSILO dei Recipienti di Stoccaggio"));
        lbDtSt_->setText(QStringLiteral("Saldi alla Data"));
        frmUpLoad_->setVisible(true);
        cmdStampa_->setText(QStringLiteral("&Genera File Upload"));
        ancheTrasferiti_->setChecked(false);
        Assegna_Valori_x_UpLoad();
    }
}

// Recovery of an interrupted run comes before the parameters are read, so the window starts from
// what the recovery leaves stored. Abilita_UpLoad comes last, since it looks for the depot's slot
// in those parameters.
void Stm_Txt::Assegna_Valori_x_UpLoad() {
    ContestoSuite suite = contestoSuite(host());
    // What a killed run left in a depot's upload folder, put right and told.
    UpLoadAnagSilo::recuperaInterrotta(suite, windowTitle());
    const auto letti = leggiParametriExportOlio(suite);
    if (letti.esito == Esito::kErroreDb)
        riporta(suite, letti.fallimento);
    parametriUpLoad_ = letti.valore;
    Abilita_UpLoad();
}

// Finds the slot of the chosen depot and, from it, the next progressive and file name. It runs
// again when the depot or the send date changes. Outside the upload mode it closes the date field
// and clears the name.
void Stm_Txt::Abilita_UpLoad() {
    if (Modo_Elaborazione_ != kModoUpLoad) {
        impostaApertura(*dt_[1], false);
        nomeFileUpload_->clear();
        return;
    }
    frmUpLoad_->setEnabled(true);
    impostaApertura(*dt_[1], true);
    slotUpLoad_ = slotDepositoUpLoad(parametriUpLoad_, recSel_[2]->text());
    if (!slotUpLoad_) {
        stato_.dialoghi.informazione(QStringLiteral("il deposito <") + recSel_[2]->text() +
                                         QStringLiteral("> non è configurato per la gestione "
                                                        "del file UPLOAD. Impossibile proseguire"),
                                     windowTitle());
        // Without a slot the window leaves the upload mode. Cmd_Stampa_Click then no longer
        // reaches eseguiUpLoad, which reads slotUpLoad_ without testing it.
        Modo_Elaborazione_ = kModoLista;
        return;
    }
    // This is a preview: a last progressive of 4 shows "00005", and the count in parametriUpLoad_
    // moves on in eseguiUpLoad once a run has got as far as the file.
    progressivoUpLoad_ = progressivoSuccessivo(
        QString::number(parametriUpLoad_.progressiviSilos[static_cast<size_t>(*slotUpLoad_)]));
    if (dt_[1]->vuota())
        dt_[1]->setText(oggi());
    nomeFileUpload_->setText(
        nomeFileAnagSilo(parametriUpLoad_.cuaa, dt_[1]->testoData(), progressivoUpLoad_));
}

// Produces the upload file along with the printed pages. True means that the run came to its end
// and the caller must close the device and tell the user; on the paths that return false the
// device has already been closed here. The slot must be set before the call.
bool Stm_Txt::eseguiUpLoad(SelezioniListaRecipienti& s, const RigheIntestazione& righe) {
    StatoStampa& stampa = stato_.stampa;
    ContestoSuite suite = contestoSuite(host());
    UpLoadAnagSilo upload(suite, windowTitle(), parametriUpLoad_, *slotUpLoad_,
                          dt_[0]->testoData());
    const QString invio = dt_[1]->testoData();
    // A refusal puts the focus on the send date, from which the file name is made.
    if (!upload.preparaFile(ProgramFolder::resolve(parametriUpLoad_.cartella), recSel_[2]->text(),
                            nomeFileUpload_->text())) {
        chiudi_dispositivo(stampa);
        dt_[1]->setFocus();
        return false;
    }
    // A send date of 15/12/2026 gives Errori_AnagSilo_20261215.log, so the name sorts by day.
    if (!upload.apriLog(QStringLiteral("Errori_AnagSilo_") + invio.mid(6, 4) + invio.mid(3, 2) +
                        invio.left(2) + QStringLiteral(".log"))) {
        chiudi_dispositivo(stampa);
        return false;
    }
    // The callback refers to the local upload object, while s belongs to the caller and lives
    // longer. It must not be called once this method has returned.
    s.inviaRecipiente = [&upload](const RecipienteDaInviare& r, double saldo, int numero) {
        return upload.invia(r, saldo, numero);
    };
    EsitoEsame esito;
    {
        // The block ends the wait cursor, the pages and the read cache before concludi and the
        // messages that follow.
        const CursoreAttesa attesa;
        PagineRecipienti pagine(stampa, righe);
        CacheLetture cache(host());
        esito = ESAMINA_Record(cache, pagine, s, windowTitle());
    }
    // The outcome decides what the window remembers of the send and who closes the device.
    const FineUpLoadAnagSilo fine = upload.concludi(esito, invio, progressivoUpLoad_);
    switch (fine) {
    case FineUpLoadAnagSilo::Interrotto:
        chiudi_dispositivo(stampa);
        return false;
    case FineUpLoadAnagSilo::NonConsegnato:
    case FineUpLoadAnagSilo::Inviato:
        // The date and the progressive are taken over even when the delivery failed, so the next
        // call of Abilita_UpLoad counts on from this number and does not offer it again.
        parametriUpLoad_.dateInvioSilos[static_cast<size_t>(*slotUpLoad_)] = invio;
        parametriUpLoad_.progressiviSilos[static_cast<size_t>(*slotUpLoad_)] =
            progressivoUpLoad_.toInt();
        // The delivery's failure was told: the file is the next run's recovery's.
        if (fine == FineUpLoadAnagSilo::NonConsegnato) {
            chiudi_dispositivo(stampa);
            return false;
        }
        stato_.dialoghi.informazione(
            QStringLiteral("Sono State Esportate  ") + QString::number(esito.marche.size()) +
                QStringLiteral(" Scritture riferite ai Contenitori") + upload.fileConsegnati(),
            windowTitle());
        break;
    case FineUpLoadAnagSilo::InviatoAltrove: {
        // Told: the window takes the slot's send as now stored, and the next file name.
        chiudi_dispositivo(stampa);
        // The stored parameters have moved on from the window's copy. They are read again, and the
        // old copy is kept if that fails, so that Abilita_UpLoad still has a slot table to work
        // on.
        const auto letti = leggiParametriExportOlio(suite);
        if (letti.esito == Esito::kErroreDb)
            riporta(suite, letti.fallimento);
        else
            parametriUpLoad_ = letti.valore;
        Abilita_UpLoad();
        return false;
    }
    // Nothing was sent: date and progressive stay as they were, and the run still counts as
    // finished.
    case FineUpLoadAnagSilo::NessunRecipiente:
        stato_.dialoghi.informazione(
            QStringLiteral("Non sono stati trovati Contenitori da Esportare"), windowTitle());
        break;
    }
    // Reached after a file was sent or when no vessel was found; the other outcomes have returned
    // above. Vessels can have errors in both cases, so the log is named in both.
    if (esito.Errori_UpLoad)
        stato_.dialoghi.informazione(QStringLiteral("Controllare il file <") +
                                         upload.percorsoLog() +
                                         QStringLiteral("> relativo ai Recipienti di Stoccaggio "
                                                        "con errori"),
                                     windowTitle());
    return true;
}

// Opens the controls that suit the device: the printer choice for the first button, the separator
// for the third, which writes to a file.
void Stm_Txt::dispositivoScelto() {
    scegli_->setEnabled(dstampa_[0]->isChecked());
    impostaApertura(*sepCampo_, dstampa_[2]->isChecked());
}

void Stm_Txt::scegli_Click() {
    const auto guardia = regole_.guardia();
    cambiaStampante(stato_.stampa, *nomeStampante_);
}

// Accepts a code or part of a name for the customer or supplier. Digits are padded to six
// characters, so 123 becomes 000123, and anything else opens the list searched by name. The code
// is then looked up to show the name, and an unknown one gets the focus back.
EsitoRegola Stm_Txt::regolaCliFor() {
    EsitoRegola e;
    QString codice = recSel_[7]->text().trimmed();
    recSel_[7]->setText(codice);
    if (codice.isEmpty()) {
        raSoc_->clear();
        return e;
    }
    if (codice.contains(u'\'')) {
        stato_.dialoghi.messaggio(
            QStringLiteral("Il carattere <'> non è ammesso nelle stringhe di ricerca."), QString(),
            Dialoghi::Icona::Critico);
        recSel_[7]->clear();
        return e;
    }
    // toInt gives 0 for a text that is not a number, so a name comes this way, and so does a plain
    // 0.
    if (codice.toInt() == 0) {
        RichiestaLista r;
        r.Tipo_Lista = kListaAnagraficheNome;
        r.Filtro_Lista = codice;
        // Cleared before the list opens, so that leaving the list without a choice finds the field
        // empty; the name beside it is then cleared as well.
        recSel_[7]->clear();
        const QString linea = apriLista_(r, this);
        if (linea.isEmpty()) {
            raSoc_->clear();
            return e;
        }
        const QString prima = linea.section(u'|', 0, 0);
        // The code is the part before the first bar without its last character: "000123 |" gives
        // "000123".
        codice = prima.left(prima.size() - 1);
    } else {
        codice = (QStringLiteral("000000") + codice).right(6);
    }
    recSel_[7]->setText(codice);
    const Lettura<QVariant> nome = Leggi_CA_ANAGRAFICHE(host(), codice, 1);
    if (nome.errore())
        riporta(host(), nome.fallimento);
    // A failed read is reported above and does not count as an unknown code: there is no second
    // message and the focus is free to move on.
    if (nome.trovato()) {
        raSoc_->setText(nome.valore.toString());
    } else if (!nome.errore()) {
        stato_.dialoghi.informazione(QStringLiteral("L'anagrafica indicato non esiste."),
                                     windowTitle());
        e.fuoco = recSel_[7]->objectName();
    }
    return e;
}

// Returns 1 after telling the user why the year cannot be used, 0 when it can. What is refused
// depends on the mode: a year that does not exist stops all of them, one that is not open stops
// the carry-over, and a start date before an open year stops the list. The state read is kept for
// the selections.
qint16 Stm_Txt::Controlla_Esercizio() {
    QString inizio;
    QString fine;
    const Lettura<QString> stato =
        Leggi_CA_ATTIVITA_CONT(host(), 2, QStringLiteral("01"),
                               static_cast<qint16>(recSel_[3]->text().toInt()), inizio, fine);
    if (stato.errore())
        riporta(host(), stato.fallimento);
    Stato_Esercizio_ = stato.valore;
    QString messaggio;
    if (stato.esito == Esito::kNonTrovato)
        messaggio = QStringLiteral("L'esercizio Selezionato non esiste su q/.Impossibile "
                                   "proseguire");
    else if (Modo_Elaborazione_ == kModoRipresaSaldi && Stato_Esercizio_ != QLatin1String("A"))
        messaggio = QStringLiteral("L'esercizio Selezionato non è nello stato "
                                   "<Aperto>.Impossibile Proseguire");
    else if (Modo_Elaborazione_ == kModoLista && Stato_Esercizio_ == QLatin1String("A") &&
             !Data_Inizio_.isEmpty() && Data_Inizio_ < recSel_[3]->text() + QStringLiteral("0101"))
        messaggio = QStringLiteral("La data iniziale deve essere ricompresa nell'esercizio "
                                   "scelto. Impossibile Proseguire");
    if (messaggio.isEmpty())
        return 0;
    stato_.dialoghi.informazione(messaggio, windowTitle());
    return 1;
}

// Copies the fields and the results of earlier checks into one object, so that the run works on
// fixed values. It must be called after the checks, because it takes over the state of the year
// and the bulk articles they leave in the members.
SelezioniListaRecipienti Stm_Txt::selezioni() const {
    SelezioniListaRecipienti s;
    s.modo = Modo_Elaborazione_;
    s.tipoLavoro = Tipo_Lavoro_Finestra_;
    // The handler holds the label's pointer and not the window. repaint draws at once, which
    // setText alone leaves to the event loop, and that does not turn while a run is working.
    s.avanzamento = [riga = ultimaRiga_](const QString& testo) {
        riga->setText(testo);
        riga->repaint();
    };
    s.daCodice = recSel_[0]->text().trimmed();
    s.aCodice = recSel_[1]->text().trimmed();
    s.deposito = recSel_[2]->text().trimmed();
    s.esercizio = recSel_[3]->text().trimmed();
    s.idCantina = recSel_[4]->text();
    s.categoria = recSel_[5]->text().trimmed();
    s.descrizione = recSel_[6]->text();
    s.cliFor = recSel_[7]->text().trimmed();
    s.ragioneSociale = raSoc_->text();
    s.stDesArt = vino() && stDesArt_->isChecked();
    s.soloApertura = soloApertura_->isChecked();
    s.stampaMov = stampaMov_->isChecked();
    s.ancheObsoleti = ancheObsoleti_->isChecked();
    s.ancheTrasferiti = ancheTrasferiti_->isChecked();
    s.dataStampa = dt_[0]->testoData();
    s.dataDal = dt_[2]->testoData();
    s.intestazioneAggiuntiva = Intestazione_Aggiuntiva_;
    const int codice = sepCampo_->text().trimmed().toInt();
    // 124 gives the bar and 9 the tab; an empty field, a text or a number outside 1 to 255 falls
    // back on the bar.
    s.separatore = codice > 0 && codice < 256 ? QChar(codice) : QChar(u'|');
    s.tipoDocApertura = Tipo_Doc_Apertura_;
    s.sottogruppoSfuso = Gruppi_Articoli_[1];
    s.densitaOlio = contesto_.parametriCondivisi().Densita_Olio;
    // The description is looked up when a code was given, among the categories for wine or the
    // origins for oil. A failed read is reported and the selections are still returned.
    if (!s.categoria.isEmpty()) {
        ContestoSuite suite = contestoSuite(host());
        if (vino()) {
            QString obsoleto;
            QString campione;
            const auto categoria = Leggi_XX_TAB_CATVINO_DES(
                suite, s.categoria, s.descrizioneCategoria, obsoleto, campione);
            if (categoria.errore())
                riporta(suite, categoria.fallimento);
        } else {
            const auto origine =
                Leggi_XX_TAB_ORIGINE(suite, s.categoria, 1, s.descrizioneCategoria);
            if (origine.errore())
                riporta(suite, origine.fallimento);
        }
    }
    // These are the dates of the moment; Cmd_Stampa_Click writes the final period into the object
    // before the records are examined.
    s.dataInizio = Data_Inizio_;
    s.dataFine = Data_Fine_;
    s.statoEsercizio = Stato_Esercizio_;
    s.articoliSfusi = Articoli_Sfusi_;
    return s;
}

// Runs the job of the window's mode. The checks that can send the user back come first, before the
// device is opened, so that a refusal leaves nothing to close.
void Stm_Txt::Cmd_Stampa_Click() {
    const auto guardia = regole_.guardia();
    const QString anno = recSel_[3]->text().trimmed();
    if (Modo_Elaborazione_ == kModoLista) {
        if (stampaMov_->isChecked()) {
            // Set before the check, because Controlla_Esercizio compares this member with the
            // first day of the year.
            Data_Inizio_ = dataRovesciata(dt_[2]->testoData());
            if (Controlla_Esercizio() == 1) {
                dt_[2]->setFocus();
                return;
            }
        } else if (dt_[0]->testoData().right(4) != anno) {
            QApplication::beep();
            stato_.dialoghi.informazione(
                QStringLiteral("La Data deve essere riferita all'esercizio selezionato"),
                windowTitle());
            dt_[0]->setFocus();
            return;
        }
    } else if (Modo_Elaborazione_ == kModoRipresaSaldi) {
        // The opening rows are searched under one depot code, so the code that stands for all
        // depots cannot be used here.
        if (recSel_[2]->text().trimmed() == QLatin1String("999")) {
            stato_.dialoghi.informazione(QStringLiteral("Per la Ripresa Saldi occorre indicare "
                                                        "un deposito diverso da <999>."),
                                         windowTitle());
            recSel_[2]->setFocus();
            return;
        }
        if (Controlla_Esercizio() == 1) {
            recSel_[3]->setFocus();
            return;
        }
        // Asked before the articles are loaded; for the year 2026 the question names the balances
        // at 31/12/2025.
        if (!stato_.dialoghi.domandaSiNo(
                QStringLiteral("La procedura Ripartisce i <Saldi iniziali> dei prodotti sfusi sui "
                               "contenitori sulla base delle giacenze di questi al 31/12/") +
                    QString::number(anno.toInt() - 1) +
                    QStringLiteral(" (anno precedente). Confermi la elaborazione ? "),
                Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna)) {
            cmdStampa_->setFocus();
            return;
        }
        const Lettura<QStringList> sfusi =
            Carica_Lista_Articoli_Sfusi(host(), Gruppi_Articoli_[0], Gruppi_Articoli_[1]);
        if (sfusi.errore())
            riporta(host(), sfusi.fallimento);
        // Has to be stored before selezioni is called below, which copies the list into the
        // selections.
        Articoli_Sfusi_ = sfusi.valore;
    }
    if (Modo_Elaborazione_ == kModoUpLoad &&
        !stato_.dialoghi.domandaSiNo(
            QStringLiteral("La procedura crea il file <ANAGSILO> dei Contenitori da inviare al "
                           "SIAN, calcolando il Saldo alla data del <") +
                dt_[0]->testoData() + QStringLiteral(">. Confermi la elaborazione ? "),
            Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna)) {
        cmdStampa_->setFocus();
        return;
    }
    SelezioniListaRecipienti s = selezioni();
    s.nomeFileUpload = nomeFileUpload_->text();
    StatoStampa& stampa = stato_.stampa;
    stampa.dispositivo.Nome_File_Stampa = QStringLiteral("Tab_Recipienti.txt");
    stampa.dispositivo.Dispositivo_Stampa = dstampa_[0]->isChecked()   ? Dispositivo::Stampa
                                            : dstampa_[2]->isChecked() ? Dispositivo::File
                                                                       : Dispositivo::Video;
    // The headings of this run give the width of the device.
    const RigheIntestazione righe =
        Prepara_Intestazione(s, stampa.dispositivo.Dispositivo_Stampa == Dispositivo::File);
    // The length of the sixth heading line is taken as the width of the page. When the device
    // cannot be opened the run ends here, with nothing to close.
    if (Init_Dispositivo(stampa, static_cast<qint16>(righe[5].size())) == -1)
        return;
    // The carry-over looks at the whole previous year: for 2026 the period is 20250101 to
    // 20251231. The other jobs run from the first of January, or from the movement start date, to
    // the balance date.
    if (Modo_Elaborazione_ == kModoRipresaSaldi) {
        const QString precedente = QString::number(anno.toInt() - 1);
        Data_Inizio_ = precedente + QStringLiteral("0101");
        Data_Fine_ = precedente + QStringLiteral("1231");
    } else {
        Data_Inizio_ = anno + QStringLiteral("0101");
        if (s.stampaMov)
            Data_Inizio_ = dataRovesciata(dt_[2]->testoData());
        Data_Fine_ = dataRovesciata(dt_[0]->testoData());
    }
    // Replaces the dates copied by selezioni, which were taken before this period was known.
    s.dataInizio = Data_Inizio_;
    s.dataFine = Data_Fine_;
    const bool video = stampa.dispositivo.Dispositivo_Stampa == Dispositivo::Video;
    if (Modo_Elaborazione_ == kModoUpLoad) {
        // False means that eseguiUpLoad has closed the device and told the user, so closing it
        // here again and announcing the end would be wrong.
        if (eseguiUpLoad(s, righe)) {
            chiudi_dispositivo(stampa);
            if (!video)
                stato_.dialoghi.informazione(QStringLiteral("Elaborazione Terminata"),
                                             windowTitle());
        }
        ultimaRiga_->clear();
        return;
    }
    {
        // The block ends the pages before the device they were built on is closed, and the wait
        // cursor before the final message.
        const CursoreAttesa attesa;
        PagineRecipienti pagine(stampa, righe);
        CacheLetture cache(host());
        ESAMINA_Record(cache, pagine, s, windowTitle());
    }
    chiudi_dispositivo(stampa);
    // With output on the screen no end message is shown; printer and file get one.
    if (!video)
        stato_.dialoghi.informazione(QStringLiteral("Elaborazione Terminata"), windowTitle());
    ultimaRiga_->clear();
}
