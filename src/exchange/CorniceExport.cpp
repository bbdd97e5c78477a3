/*
 * Builds and runs the shared body of the export windows: the selection of dates, document numbers
 * and deposit, the output direction, the parameter boxes and the buttons. A Differenze record
 * decides which parts exist and how they behave. The constructor creates the widgets and registers
 * their leaving rules, disponi places them in the window, and carica fills them and sets their
 * starting state. The dates are kept twice, as box text and as yyyymmdd strings, and the rules
 * bring the strings up to date when a box is left.
 */
#include "exchange/CorniceExport.h"

#include "core/CampoEvidenziato.h"
#include "core/ConsegnaFile.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/RiprovaDisco.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "exchange/CorniceImport.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTime>
#include <QVBoxLayout>

namespace {

// The empty date mask is compared as it stands, since an untouched date box may hold it instead of
// blanks.
bool vuotaExport(const QString& testo) {
    return testo == kMascheraDataVuota || testo.trimmed().isEmpty();
}

QLabel* etichettaSelezioneExport(int i, const QString& testo) {
    return etichettaNominata(nomeConIndice(QStringLiteral("Deposito"), i), testo);
}

} // namespace

// A blank date is refused with a message, but today is put in the box and the focus returns there.
// No yyyymmdd value is given back in that case, so the rule keeps its stored date until the box is
// left again.
CorniceExport::UscitaData CorniceExport::uscitaDataObbligatoria(const QString& nome,
                                                                const QString& testo,
                                                                const QDate& oggi) {
    if (!vuotaExport(testo))
        return CorniceImport::dataLetta(nome, testo);
    UscitaData u;
    u.esito.messaggio = QStringLiteral("La Data non può essere nulla");
    u.esito.valori.insert(nome, ggmmaaaaDellaData(oggi));
    u.esito.fuoco = nome;
    return u;
}

// Unlike the other two dates, a blank one silently becomes today. The yyyymmdd form makes string
// order the same as date order: "20240229" comes before "20240301". Equal dates pass. On refusal
// the focus goes to the initial date, yet the final date is still returned and gets stored by the
// rule.
CorniceExport::UscitaData CorniceExport::uscitaDataFinale(const QString& testo,
                                                          const QString& dataIniziale,
                                                          const QDate& oggi) {
    UscitaData u = CorniceImport::dataLetta(QStringLiteral("Dt_1"),
                                            vuotaExport(testo) ? ggmmaaaaDellaData(oggi) : testo);
    if (u.aaaammgg && *u.aaaammgg < dataIniziale) {
        u.esito.segnale = true;
        u.esito.messaggio =
            QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        u.esito.fuoco = QStringLiteral("Dt_0");
    }
    return u;
}

EsitoRegola CorniceExport::uscitaOra(const QString& testo) {
    const QString nome = QStringLiteral("Alfa_DDT_2");
    // Short entries are filled with zeros on the right: "09" becomes "0900", "123" becomes "1230"
    // and an empty box "0000". A lone "9" becomes "9000", which is then refused as hour 90.
    const QString ora = (testo + QStringLiteral("0000")).left(4);
    EsitoRegola e;
    e.valori.insert(nome, ora);
    // Characters are checked one by one because toInt also accepts signs and leading blanks: " 9"
    // would otherwise pass as hour 9.
    bool cifre = true;
    for (const QChar c : ora)
        cifre = cifre && c.unicode() >= u'0' && c.unicode() <= u'9';
    const int ore = ora.left(2).toInt();
    const int minuti = ora.mid(2, 2).toInt();
    if (!cifre || ore > 24 || ore < 0)
        e.messaggio = QStringLiteral("L'ora digitata non è ammessa");
    else if (minuti > 59)
        e.messaggio = QStringLiteral("I minuti impostati non sono ammessi");
    // A refused time is reset to "0000" instead of keeping the padded text, and the focus goes
    // back to the box.
    if (!e.messaggio.isEmpty()) {
        e.valori.insert(nome, QStringLiteral("0000"));
        e.fuoco = nome;
    }
    return e;
}

// The comparison is exact, so lower case such as "c1" is refused, and so is an empty text.
EsitoRegola CorniceExport::uscitaTipoRecord(const QString& testo) {
    static const QStringList ammessi{QStringLiteral("C1"), QStringLiteral("C2"),
                                     QStringLiteral("C3"), QStringLiteral("C5"),
                                     QStringLiteral("C7"), QStringLiteral("C8")};
    if (ammessi.contains(testo))
        return {};
    return rifiutaCampo(QStringLiteral("Alfa_DDT_3"),
                        QStringLiteral("Il codice digitato non è ammesso"));
}

// Gives the text a parameter box takes when it is left. Box 2 is a folder and keeps its case; the
// others are put in upper case. Box 10 is a progressive number when cifreProgressivo is set: with
// 5 digits "42" becomes "00042", while "123456" keeps its last five characters, "23456".
QString CorniceExport::parametroLasciato(const Differenze& d, int indice, const QString& testo) {
    const QString t = testo.trimmed();
    if (indice == 2)
        return cartellaConSeparatore(t);
    if (indice == 10 && d.cifreProgressivo > 0)
        return (QString(d.cifreProgressivo, QLatin1Char('0')) + t.toUpper())
            .right(d.cifreProgressivo);
    return t.toUpper();
}

// Returns the first refusal found, or nullopt when the period can be used. The order matters:
// missing dates are caught before the comparison, which is meaningful only between two full
// yyyymmdd strings.
std::optional<EsitoRegola> CorniceExport::controllaPeriodo(const QString& dataIniziale,
                                                           const QString& dataFinale,
                                                           bool creazioneMancante) {
    const auto rifiuto = [](const QString& messaggio, const QString& fuoco) {
        EsitoRegola e;
        e.segnale = true;
        e.messaggio = messaggio;
        e.fuoco = fuoco;
        return e;
    };
    // toLongLong gives 0 for an empty or non-numeric string, so this also catches a date that was
    // not set.
    if (dataIniziale.toLongLong() == 0 || dataFinale.toLongLong() == 0)
        return rifiuto(QStringLiteral("Il Periodo di elaborazione è obbligatorio"),
                       QStringLiteral("Dt_0"));
    if (creazioneMancante)
        return rifiuto(QStringLiteral("La data di creazione del file è obbligatoria"),
                       QStringLiteral("Dt_2"));
    // A period of one day is accepted, since only a strictly later initial date is refused.
    if (dataIniziale > dataFinale)
        return rifiuto(QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"),
                       QStringLiteral("Dt_1"));
    return std::nullopt;
}

QString CorniceExport::nomeListato(const Differenze& d, const QString& dataFinale, bool excel) {
    return d.prefissoListato + dataFinale +
           (excel ? QStringLiteral(".xlsx") : QStringLiteral(".txt"));
}

CorniceExport::CorniceExport(QWidget& finestra, StatoSuite& suite, qint16& inCaricamento,
                             RegoleUscita& regole, const Differenze& differenze)
    : finestra_(finestra), suite_(suite), inCaricamento_(inCaricamento), regole_(regole),
      d_(differenze), direzione_(finestra, suite.stampa, inCaricamento,
                                 {.nomeCornice = QStringLiteral("Frame2"),
                                  .nomeCorniceStampante = QStringLiteral("Frame3"),
                                  .didascalie = {QStringLiteral("Stampa"), QStringLiteral("Video"),
                                                 QStringLiteral("File")}}) {
    // The panel label comes first because the selection boxes built next receive its pointer. The
    // selection in turn must exist before its rules are registered, as these take the box
    // pointers. The widgets have no window as parent until disponi lays them out.
    pannello_ = etichettaNominata(QStringLiteral("Pannello"));
    costruisciSelezione();
    aggiungiRegoleSelezione();
    costruisciDirezione();
    costruisciParametri();
    costruisciPulsanti();
}

void CorniceExport::costruisciSelezione() {
    selezione_ = new QGroupBox(d_.didascaliaSelezione);
    selezione_->setObjectName(QStringLiteral("Frame1"));
    auto* griglia = new QGridLayout(selezione_);
    // Dt_2, the creation date, is built in the same loop as the period but is placed below the
    // document numbers, on row 4.
    const QString etichetteDate[] = {d_.etichettaDa, d_.etichettaA, d_.etichettaCreazione};
    for (int i = 0; i < 3; ++i) {
        auto* c = new CampoData;
        c->setObjectName(nomeConIndice(QStringLiteral("Dt"), i));
        c->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(c);
        dt_[static_cast<size_t>(i)] = c;
    }
    for (int i = 0; i < 2; ++i) {
        nDdt_[static_cast<size_t>(i)] =
            casellaTesto(nomeConIndice(QStringLiteral("N_DDT"), i), 6, d_.tastoNumeri, QString(),
                         {pannello_, QString(), false});
        alfaDdt_[static_cast<size_t>(i)] =
            casellaTesto(nomeConIndice(QStringLiteral("Alfa_DDT"), i), 3, -1, QString(),
                         {pannello_, QString(), false});
    }
    griglia->addWidget(etichettaSelezioneExport(0, etichetteDate[0]), 0, 0);
    griglia->addWidget(dt_[0], 0, 1);
    griglia->addWidget(etichettaSelezioneExport(1, etichetteDate[1]), 1, 0);
    griglia->addWidget(dt_[1], 1, 1);
    griglia->addWidget(etichettaSelezioneExport(2, QStringLiteral("Da Numero DDT")), 2, 0);
    griglia->addWidget(nDdt_[0], 2, 1);
    griglia->addWidget(new QLabel(QStringLiteral("/")), 2, 2);
    griglia->addWidget(alfaDdt_[0], 2, 3);
    griglia->addWidget(etichettaSelezioneExport(3, QStringLiteral("A   Numero DDT")), 3, 0);
    griglia->addWidget(nDdt_[1], 3, 1);
    griglia->addWidget(new QLabel(QStringLiteral("/")), 3, 2);
    griglia->addWidget(alfaDdt_[1], 3, 3);
    griglia->addWidget(etichettaSelezioneExport(4, etichetteDate[2]), 4, 0);
    griglia->addWidget(dt_[2], 4, 1);
    // The optional time and record type take rows 5 and 6, so the deposit list stands on row 5
    // without them and on row 7 with them.
    int riga = 5;
    if (d_.oraETipoRecord)
        riga = costruisciOraETipoRecord(*griglia, riga);
    depositoSel_ = new QComboBox;
    depositoSel_->setObjectName(QStringLiteral("Deposito_Sel"));
    griglia->addWidget(etichettaSelezioneExport(6, QStringLiteral("Deposito")), riga, 0);
    griglia->addWidget(depositoSel_, riga, 1, 1, 3);
}

// Adds the optional boxes with their rules and returns the next free row. They exist only when
// oraETipoRecord is set, so other code has to test that flag before it touches alfaDdt_[2],
// alfaDdt_[3] or soloAnagrafiche_.
int CorniceExport::costruisciOraETipoRecord(QGridLayout& griglia, int riga) {
    alfaDdt_[2] =
        casellaTesto(QStringLiteral("Alfa_DDT_2"), 4, -1, QString(),
                     {pannello_, QStringLiteral("Ora di invio del file nel formato hhmm")});
    alfaDdt_[3] =
        casellaTesto(QStringLiteral("Alfa_DDT_3"), 2, -1,
                     QStringLiteral("Indicare il tipo di Record <C1>=Inserimento <C8>=Primo Invio"),
                     {pannello_, QString(), false});
    soloAnagrafiche_ = casellaSpunta(QStringLiteral("Solo_Anagrafiche"),
                                     QStringLiteral("Solo Anagrafiche Clienti -Tipo Record"));
    griglia.addWidget(etichettaSelezioneExport(5, QStringLiteral("Ora  Creaz.File")), riga, 0);
    griglia.addWidget(alfaDdt_[2], riga++, 1);
    griglia.addWidget(soloAnagrafiche_, riga, 0, 1, 2);
    griglia.addWidget(alfaDdt_[3], riga++, 3);
    regole_.aggiungi(alfaDdt_[2], [this] { return uscitaOra(alfaDdt_[2]->text()); });
    regole_.aggiungi(alfaDdt_[3], [this] { return uscitaTipoRecord(alfaDdt_[3]->text()); });
    QObject::connect(soloAnagrafiche_, &QCheckBox::clicked, &finestra_,
                     [this] { Solo_Anagrafiche_Click(); });
    return riga;
}

// The date rules overwrite the stored yyyymmdd strings only when a date could be read. The final
// date is checked against dataIniziale_ as it stands at that moment, so a later change of the
// initial date is not compared here; controllaPeriodo makes the comparison on both values it is
// given.
void CorniceExport::aggiungiRegoleSelezione() {
    regole_.aggiungi(dt_[0], [this] {
        const auto u = uscitaDataObbligatoria(QStringLiteral("Dt_0"), dt_[0]->testoData(),
                                              QDate::currentDate());
        if (u.aaaammgg)
            dataIniziale_ = *u.aaaammgg;
        return u.esito;
    });
    regole_.aggiungi(dt_[1], [this] {
        const auto u = uscitaDataFinale(dt_[1]->testoData(), dataIniziale_, QDate::currentDate());
        if (u.aaaammgg)
            dataFinale_ = *u.aaaammgg;
        return u.esito;
    });
    regole_.aggiungi(dt_[2], [this] {
        const auto u = uscitaDataObbligatoria(QStringLiteral("Dt_2"), dt_[2]->testoData(),
                                              QDate::currentDate());
        if (u.aaaammgg)
            dataCreazione_ = *u.aaaammgg;
        return u.esito;
    });
    if (d_.numeriMaiuscoli)
        for (QLineEdit* n : nDdt_)
            regole_.aggiungi(n, [n] {
                EsitoRegola e;
                e.valori.insert(n->objectName(), n->text().trimmed().toUpper());
                return e;
            });
}

void CorniceExport::costruisciDirezione() {
    // Hidden frames are still built, because dispositivo() and carica use their controls in both
    // cases.
    direzione_.cornice()->setVisible(d_.direzioneVisibile);
    direzione_.corniceStampante()->setVisible(d_.direzioneVisibile);
    direzione_.corniceStampante()->setTitle(QStringLiteral("Scelta Stampante"));
    direzione_.scegli()->setText(QStringLiteral("&Imposta"));
    direzione_.scegli()->setToolTip(QStringLiteral("Consente di impostala stampante"));
    // clicked is emitted for the user's action but not for setChecked, which is why carica calls
    // dstampa_Click itself after selecting the viewer.
    for (int i = 0; i < 3; ++i)
        QObject::connect(direzione_.opzione(i), &QRadioButton::clicked, &finestra_,
                         [this, i] { dstampa_Click(i); });
    regole_.aggiungi(direzione_.sepCampo(), [this] { return Sep_Campo_LostFocus(); });
}

void CorniceExport::costruisciParametri() {
    frmPar_ = new QGroupBox(QStringLiteral("Parametri di Esportazione"));
    frmPar_->setObjectName(QStringLiteral("Frm_Par"));
    auto* grigliaPar = new QGridLayout(frmPar_);
    int rigaPar = 0;
    int colonnaPar = 1;
    // Boxes are stored under their own index, which may leave gaps in txParTra_. Loops over it
    // therefore test for null.
    for (const Casella& c : d_.caselle) {
        const bool tipo1 = d_.caselleTipo1.contains(c.indice);
        auto* box = casellaTesto(nomeConIndice(QStringLiteral("Tx_Par_Tra"), c.indice), c.lunghezza,
                                 tipo1 ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo,
                                 c.suggerimento, {nullptr, QString(), true});
        txParTra_[static_cast<size_t>(c.indice)] = box;
        if (c.indice == 2)
            PercorsoAbbreviato::installa(box);
        // Box 0 gets a leaving rule only in the exports that treat it as a parameter. The window's
        // own rule comes first, and when it returns nullopt the common conversion of
        // parametroLasciato applies.
        if (c.indice >= 1 || d_.casellaZeroParametro) {
            regole_.aggiungi(box, [this, box, indice = c.indice] {
                if (d_.regolaPropria)
                    if (auto propria = d_.regolaPropria(indice, box->text()))
                        return *propria;
                EsitoRegola e;
                e.valori.insert(box->objectName(), parametroLasciato(d_, indice, box->text()));
                return e;
            });
        }
        // A box outside the editable range has its rule and stays reachable through txParTra_, but
        // takes no place in this grid.
        if (c.indice < d_.primaVaria || c.indice > d_.ultimaVaria)
            continue;
        // A labelled box opens a new row in column 1 and sets the next free column to 2, so two
        // unlabelled boxes after it go to columns 2 and 3. The first box placed needs a label,
        // since rigaPar - 1 would otherwise be -1.
        if (!c.etichetta.isEmpty()) {
            auto* l = etichettaNominata(nomeConIndice(QStringLiteral("Lb_Par_Tra"), c.indice),
                                        c.etichetta);
            lbParTra_[static_cast<size_t>(c.indice)] = l;
            grigliaPar->addWidget(l, rigaPar, 0);
            grigliaPar->addWidget(box, rigaPar++, 1);
            colonnaPar = 2;
        } else {
            // A box without label stands beside the one before it.
            grigliaPar->addWidget(box, rigaPar - 1, colonnaPar++);
        }
    }
    tuttiDepositi_ = casellaSpunta(QStringLiteral("Tutti_i_Depositi"),
                                   QStringLiteral("Tratta tutti i depositi"));
    tuttiDepositi_->setVisible(d_.tuttiDepositi);
    grigliaPar->addWidget(tuttiDepositi_, rigaPar++, 0, 1, 2);
    cmdSalva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"));
    grigliaPar->addWidget(cmdSalva_, rigaPar, 1);
    variaPar_ = casellaSpunta(QStringLiteral("Varia_Par"),
                              QStringLiteral("Varia i Parametri di Esportazione"),
                              QStringLiteral("Attiva la maschera dei parametri per l'esportazione "
                                             "dei DDT"));
    // toggled also fires when code changes the tick, so fuocoA can open the parameters just by
    // checking the box.
    QObject::connect(variaPar_, &QCheckBox::toggled, &finestra_, [this] { Varia_Par_Click(); });
}

void CorniceExport::costruisciPulsanti() {
    ricerca_ =
        pulsante(QStringLiteral("Ricerca_DDT"), QStringLiteral("&Elabora Documenti Selezionati"));
    help_ = pulsanteManuale(finestra_, suite_, d_.manuale);
    help_->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    fine_ = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine Lavoro"),
                     QStringLiteral("Chiude il programma"));
    QObject::connect(fine_, &QPushButton::clicked, &finestra_, &QWidget::close);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    versione_ = etichettaNominata(QStringLiteral("Vr_Prg"), d_.versione);
}

// Loads the stored parameters into the window and returns false when there are none to show; an
// error is reported, a plain absence is not. The caller's copy is overwritten only on success.
bool CorniceExport::carica(const ContestoHost& host, const Caricamento& caricamento,
                           VettoreParametri& copia) {
    ContestoSuite suite = contestoSuite(host);
    bool creato = false;
    const auto letto = caricamento.apri(suite, creato);
    if (!letto.trovato()) {
        if (letto.errore())
            riporta(suite, letto.fallimento);
        return false;
    }
    copia = letto.valore;
    // Box n takes element n of the record, starting from 1; box 0 is not filled here. The boxes up
    // to ultimaCasella must have been built, and the record must reach that index.
    for (int n = 1; n <= caricamento.ultimaCasella; ++n)
        casella(n)->setText(copia[static_cast<size_t>(n)]);
    if (const auto& spunta = caricamento.spunta)
        spunta->casella->setChecked(copia[static_cast<size_t>(spunta->campo)].toInt() != 0);
    // A record just created opens the parameters for editing, while one that already existed
    // leaves them closed.
    carica(host, creato);
    if (caricamento.propria)
        caricamento.propria(creato);
    // Recovery comes last, so its messages appear over a window already filled.
    recuperaInterrotta(host, caricamento.esportazione, caricamento.voci);
    return true;
}

// Sets the starting state of the window. The parameter boxes are closed first, and Varia_Par_Click
// at the end opens the editable range again if varia is set.
void CorniceExport::carica(const ContestoHost& host, bool varia) {
    direzione_.opzione(1)->setChecked(true);
    dstampa_Click(1);
    for (int n = 0; n <= d_.ultimaCasella; ++n)
        if (QLineEdit* c = txParTra_[static_cast<size_t>(n)])
            impostaApertura(*c, false);
    if (txParTra_[0])
        txParTra_[0]->setEnabled(false);
    Leggi_Lista_MG_DEPOSITI(host);
    const QDate oggi = QDate::currentDate();
    // With PrimoDelMese, a window opened on 17 March proposes 1 to 17 March; otherwise both ends
    // are today.
    const QDate primo =
        d_.primaData == PrimaData::PrimoDelMese ? QDate(oggi.year(), oggi.month(), 1) : oggi;
    dt_[0]->setText(ggmmaaaaDellaData(primo));
    dt_[1]->setText(ggmmaaaaDellaData(oggi));
    dt_[2]->setText(ggmmaaaaDellaData(oggi));
    // The yyyymmdd strings are set together with the boxes because the rules fill them only on
    // leaving a box. Without this, an export started with the proposed dates untouched would have
    // no period.
    dataIniziale_ = aaaammggDellaData(primo);
    dataFinale_ = aaaammggDellaData(oggi);
    dataCreazione_ = aaaammggDellaData(oggi);
    if (d_.oraETipoRecord) {
        impostaApertura(*alfaDdt_[3], false);
        alfaDdt_[2]->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
    }
    impostaApertura(*direzione_.sepCampo(), false);
    direzione_.sepCampo()->setText(QStringLiteral("124"));
    if (d_.direzioneVisibile)
        direzione_.mostraStampante();
    ultimaRiga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    if (d_.flgExcel) {
        flgExcel_ = 1;
        direzione_.sepCampo()->setText(QStringLiteral("9"));
        carSep_ = QLatin1Char('|');
    }
    variaPar_->setChecked(varia);
    // Called directly as well, because setChecked emits nothing when the tick already has that
    // value and the boxes would keep the state set above.
    Varia_Par_Click();
}

// Refills the deposit list from scratch, so loading twice does not duplicate entries. Whatever
// rows were returned are shown before an error is reported.
void CorniceExport::Leggi_Lista_MG_DEPOSITI(const ContestoHost& host) {
    depositoSel_->clear();
    const auto depositi = depositiDiMagazzino(host);
    for (const DepositoMagazzino& d : depositi.valore)
        depositoSel_->addItem(d.codice + QStringLiteral(" - ") + d.descrizione);
    if (depositi.errore()) {
        const auto guardia = regole_.guardia();
        riporta(host.dialoghi, depositi.fallimento);
    }
    if (depositoSel_->count() > 0)
        depositoSel_->setCurrentIndex(0);
}

// Applies the tick to the parameter frame, its boxes and the save button.
void CorniceExport::Varia_Par_Click() {
    const bool aperto = variaPar_->isChecked();
    frmPar_->setEnabled(aperto);
    cmdSalva_->setEnabled(aperto);
    for (int n = d_.primaVaria; n <= d_.ultimaVaria; ++n)
        if (QLineEdit* c = txParTra_[static_cast<size_t>(n)])
            impostaApertura(*c, aperto);
    depositoSel_->setEnabled(!tuttiDepositi_->isChecked());
    // Box 0 is handled apart because carica disables it as well as closing it, and it may lie
    // outside the editable range.
    if (d_.casellaZeroParametro && txParTra_[0]) {
        impostaApertura(*txParTra_[0], aperto);
        txParTra_[0]->setEnabled(aperto);
    }
    // In these exports the run button is available only while the parameters are closed, which
    // keeps a run from starting in the middle of an edit.
    if (d_.eseguiAParametriChiusi)
        ricerca_->setEnabled(!aperto);
}

// Ticking opens the record type with "C8", one of the codes uscitaTipoRecord accepts; unticking
// clears the type and closes the box again.
void CorniceExport::Solo_Anagrafiche_Click() {
    QLineEdit* tipo = alfaDdt_[3];
    if (soloAnagrafiche_->isChecked()) {
        impostaApertura(*tipo, true);
        tipo->setText(QStringLiteral("C8"));
    } else {
        tipo->clear();
        impostaApertura(*tipo, false);
    }
}

// Proposes the separator code for the chosen output and derives the character from it: code 9 is
// the tab, 124 is '|'. The tab is proposed for the file option (index 2) while flgExcel_ is 1.
void CorniceExport::dstampa_Click(int indice) {
    if (!d_.flgExcel)
        return;
    QLineEdit* sep = direzione_.sepCampo();
    sep->setText(indice == 2 && flgExcel_ == 1 ? QStringLiteral("9") : QStringLiteral("124"));
    carSep_ = QChar(static_cast<char16_t>(sep->text().toInt()));
}

EsitoRegola CorniceExport::Sep_Campo_LostFocus() {
    QLineEdit* sep = direzione_.sepCampo();
    if (sep->text().trimmed().isEmpty())
        sep->setText(d_.separatoreVuoto);
    // The rule works on a copy, so a refused entry, recognised by its request for focus, leaves
    // carSep_ and flgExcel_ unchanged.
    QChar separatore = carSep_;
    EsitoRegola e = direzione_.uscitaSepCampo(suite_.dialoghi, separatore);
    if (!e.fuoco.isEmpty())
        return e;
    carSep_ = separatore;
    // The tab stands for a workbook: dispositivo() reads this flag to tell Excel from a text file.
    if (d_.flgExcel)
        flgExcel_ = separatore == QLatin1Char('\t') ? 1 : 0;
    return e;
}

// Where the Excel variant is enabled, the file option leads to two devices: with separator code 9
// typed it gives Excel, with 124 it gives File. Printer and viewer pass through unchanged.
qint16 CorniceExport::dispositivo() const {
    const qint16 scelto = direzione_.dispositivo();
    if (scelto == Dispositivo::File && d_.flgExcel && flgExcel_ == 1)
        return Dispositivo::Excel;
    return scelto;
}

// Relies on the list entries starting with a three-character code, as in "001 - Sede", which gives
// "001". An empty list gives "".
QString CorniceExport::deposito() const {
    return depositoSel_->currentText().left(3);
}

// Places the widgets in the window, and Qt makes them its children through the layouts. The three
// last arguments may be null and then leave no gap. The layout is installed on the window itself,
// so this is meant to run once per window.
void CorniceExport::disponi(QWidget* testata, QLayout* sopraParametri, QWidget* sottoParametri,
                            QPushButton* pulsanteExtra) {
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(testata);
    sinistra->addWidget(selezione_);
    sinistra->addWidget(direzione_.cornice());
    sinistra->addWidget(direzione_.corniceStampante());
    sinistra->addStretch(1);
    auto* destra = new QVBoxLayout;
    if (sopraParametri)
        destra->addLayout(sopraParametri);
    destra->addWidget(frmPar_, 1);
    if (sottoParametri)
        destra->addWidget(sottoParametri);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addLayout(destra, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(help_);
    pulsanti->addWidget(ricerca_);
    if (pulsanteExtra)
        pulsanti->addWidget(pulsanteExtra);
    pulsanti->addStretch(1);
    pulsanti->addWidget(versione_);
    pulsanti->addWidget(fine_);
    auto* principale = new QVBoxLayout(&finestra_);
    principale->addLayout(sopra, 1);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga_);
}

void CorniceExport::messaggio(const QString& testo) {
    // The guard lives until the function returns and so covers the whole time the message is open.
    const auto guardia = regole_.guardia();
    suite_.dialoghi.messaggio(testo, finestra_.windowTitle(), Dialoghi::Icona::Informazione);
}

void CorniceExport::recuperaInterrotta(const ContestoHost& host, const QString& esportazione,
                                       const QString& voci) {
    // A failure takes precedence over a notice; with neither of them, nothing is shown.
    const auto recupero = ConsegnaFile::recupera(host.azienda, esportazione, voci);
    if (recupero.fallimento) {
        const auto guardia = regole_.guardia();
        riporta(suite_.dialoghi, *recupero.fallimento);
    } else if (recupero.avviso) {
        messaggio(*recupero.avviso);
    }
}

// Checks the folder before the parameters are saved. mancaAltro lets the caller join another
// missing value to the same message; the focus goes to the folder box in both cases. The text is
// trimmed and completed with its separator only when the check passes.
bool CorniceExport::cartellaPerSalvare(int indice, const QString& avviso, bool mancaAltro) {
    QLineEdit* cartella = casella(indice);
    if (cartella->text().trimmed().isEmpty() || mancaAltro) {
        messaggio(avviso);
        cartella->setFocus();
        return false;
    }
    cartella->setText(cartellaConSeparatore(cartella->text().trimmed()));
    return true;
}

bool CorniceExport::nomeFileAmmesso(const QString& nome, int indice) {
    bool ammesso = false;
    {
        // The inner block ends the guard as soon as the check and its message are over, before the
        // focus is moved.
        const auto guardia = regole_.guardia();
        ammesso = parteDiPercorsoAmmessa(nome, QStringLiteral("nome del file"), suite_.dialoghi,
                                         finestra_.windowTitle());
    }
    if (!ammesso)
        casella(indice)->setFocus();
    return ammesso;
}

void CorniceExport::avanzamento(const QString& testo) {
    pannello_->setText(testo);
}

// Moves the focus to the widget a refusal names; an empty or unknown name does nothing.
void CorniceExport::fuocoA(const QString& nome) {
    if (nome.isEmpty())
        return;
    if (auto* w = finestra_.findChild<QWidget*>(nome)) {
        const auto guardia = regole_.guardia();
        // A parameter box to mend opens the parameters.
        if (parametri()->isAncestorOf(w))
            variaPar()->setChecked(true);
        // Qt gives focus only to an enabled widget, so the parameters have to be open before this
        // call.
        w->setFocus();
    }
}
