#include "excise/rates/TbAccise.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriStampante.h"
#include "core/SeparatoreCampo.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "excise/ControlliAccise.h"
#include "excise/rates/StampaListaAccise.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "lookup/LineaLista.h"
#include "platform/Dialoghi.h"
#include "suitedb/SchemaSuite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloTabellaAccise = QStringLiteral("Tabella Accise Vini ");
constexpr qint16 kListaNazioni = 12;
constexpr qint16 kListaNazioniCee = 13;
constexpr int kCasellaNazione = 0;
constexpr int kCasellaDescrizione = 1;
constexpr int kCasellaTipoVino = 2;
constexpr int kCasellaAccisa = 3;
constexpr int kCasellaIva = 4;
constexpr int kCasellaNote = 5;

const QString kAiutoNazione = QStringLiteral("<F6>=Lista Nazioni su Q/");
const QString kAiutoTipoVino = QStringLiteral("<00>=Vino Tranquillo <01>=Vino Spumante");
const QString kDataObbligatoria = QStringLiteral("La data di decorrenza è obbligatoria");

struct Campo {
    const char* etichetta;
    int lunghezza;
    const char* suggerimento;
};

const std::array<Campo, 6> kCampi{{
    {"Codice Nazione", 3,
     "Indicare il codice del paese CEE a cui si riferisce l'accisa. Deve esistere su q/"},
    {"Descrizione", 30, "descrizione del paese o tipo accisa"},
    {"Tipo Vino", 2,
     "Indica la tipologia di vino: <00>= Vini tranquilli <01>=Vini Spumanti <03>=Altri"},
    {"Valore Accisa in Euro", 10, "Valore della accisa per Ettolitro"},
    {"% Iva :", 5, "% del'iva applicata nel paese CEE"},
    {"Note", 120, "Nota libera sul record"},
}};

} // namespace

TbAccise::TbAccise(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraTbAccise);
    setAttribute(Qt::WA_DeleteOnClose);
    costruisci();
    Form_Load();
}

void TbAccise::costruisci() {
    setWindowTitle(kTitoloTabellaAccise);
    auto* principale = new QVBoxLayout(this);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));

    auto* cornice = new QGroupBox(kTitoloTabellaAccise);
    auto* g = new QGridLayout(cornice);
    for (int n = 0; n < 6; ++n) {
        const Campo& d = kCampi[static_cast<size_t>(n)];
        auto* c = new QLineEdit;
        c->setObjectName(QStringLiteral("Tx_Acc_%1").arg(n));
        c->setMaxLength(d.lunghezza);
        c->setToolTip(QString::fromUtf8(d.suggerimento));
        const QString aiuto = n == kCasellaNazione
                                  ? kAiutoNazione
                                  : (n == kCasellaTipoVino ? kAiutoTipoVino : QString());
        CampoEvidenziato::installa(c, {pannello_, aiuto, true});
        FiltroTasti::installa(c, n == kCasellaTipoVino || n == kCasellaAccisa || n == kCasellaIva
                                     ? TipoCampo::DecimaleConVirgola
                                     : TipoCampo::Testo);
        txAcc_[static_cast<size_t>(n)] = c;
        auto* l = new QLabel(QString::fromUtf8(d.etichetta));
        l->setObjectName(QStringLiteral("Lb_Acc_%1").arg(n));
        lbAcc_[static_cast<size_t>(n)] = l;
    }
    dtDeco_ = new CampoData;
    dtDeco_->setObjectName(QStringLiteral("Dt_Deco"));
    dtDeco_->setToolTip(QStringLiteral("Indicare la data di decorrenza dell'accisa"));
    CampoEvidenziato::installa(dtDeco_);
    dtDeco_->installEventFilter(this);
    lbAcc_[6] = new QLabel(QStringLiteral("Decorrenza della Accisa"));
    lbAcc_[6]->setObjectName(QStringLiteral("Lb_Acc_6"));
    txAcc_[kCasellaTipoVino]->installEventFilter(this);

    // Rows: nation, date, description, type, duty, VAT, note.
    const std::array<QWidget*, 7> campi{txAcc_[kCasellaNazione],     dtDeco_,
                                        txAcc_[kCasellaDescrizione], txAcc_[kCasellaTipoVino],
                                        txAcc_[kCasellaAccisa],      txAcc_[kCasellaIva],
                                        txAcc_[kCasellaNote]};
    const std::array<QLabel*, 7> etichette{lbAcc_[0], lbAcc_[6], lbAcc_[1], lbAcc_[2],
                                           lbAcc_[3], lbAcc_[4], lbAcc_[5]};
    for (int r = 0; r < 7; ++r) {
        g->addWidget(etichette[static_cast<size_t>(r)], r, 0);
        g->addWidget(campi[static_cast<size_t>(r)], r, 1);
    }
    for (size_t i = 1; i < campi.size(); ++i)
        setTabOrder(campi[i - 1], campi[i]);

    cmdCancella_ = new QPushButton(QStringLiteral("&Cancella"));
    cmdCancella_->setObjectName(QStringLiteral("Cmd_Cancella"));
    cmdCancella_->setToolTip(QStringLiteral("Cancella il record nella tabella"));
    auto* cmdSalva = new QPushButton(QStringLiteral("&Salva"));
    cmdSalva->setObjectName(QStringLiteral("Cmd_Salva"));
    cmdSalva->setToolTip(QStringLiteral("Salva il record nella tabella"));
    soloCee_ = new QCheckBox(QStringLiteral("Solo Paesi CEE"));
    soloCee_->setObjectName(QStringLiteral("Solo_Cee"));
    soloCee_->setToolTip(
        QStringLiteral("Se attivo, con il tasto <F6> visualizza solo i paesi CEE"));
    auto* help = pulsanteManuale(*this, stato_, QStringLiteral("Q_TabAcc.pdf"));
    g->addWidget(cmdCancella_, 0, 2);
    g->addWidget(cmdSalva, 1, 2);
    g->addWidget(soloCee_, 2, 2);
    g->addWidget(help, 3, 2);

    auto* label4 = new QLabel(
        QStringLiteral("|Cod.|Tp|Decorrenza|Descrizione Accisa  |Val. Accisa|% Iva|Note"));
    label4->setObjectName(QStringLiteral("Label4"));
    codOri_ = new QListWidget;
    codOri_->setObjectName(QStringLiteral("Cod_Ori"));
    codOri_->setFont(caratterePassoFisso());
    intestazioneLista(*label4, *codOri_);
    g->addWidget(label4, 7, 0, 1, 3);
    g->addWidget(codOri_, 8, 0, 1, 3);
    principale->addWidget(cornice);

    costruisciStampa(principale);

    auto* basso = new QHBoxLayout;
    auto* cmdExit = new QPushButton(QStringLiteral("&Fine"));
    cmdExit->setObjectName(QStringLiteral("CmdExit"));
    cmdExit->setToolTip(QStringLiteral("Chiude il programma"));
    auto* ultimaRiga = new QLabel(stato_.Testo_Azienda);
    ultimaRiga->setObjectName(QStringLiteral("Ultima_riga"));
    basso->addWidget(pannello_, 1);
    basso->addWidget(cmdExit);
    principale->addLayout(basso);
    principale->addWidget(ultimaRiga);

    f6_ = TastoF6::installa(
        txAcc_[kCasellaNazione], kListaNazioni,
        [this](const RichiestaLista& r, QWidget* padre) { return apriListaNazioni(r, padre); },
        [this](RichiestaLista& r) {
            r.Tipo_Lista = soloCee_->isChecked() ? kListaNazioniCee : kListaNazioni;
            r.Filtro_Lista.clear();
        });
    connect(f6_, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        txAcc_[kCasellaNazione]->setText(codiceDaLinea(linea));
    });
    for (QLabel* l : lbAcc_)
        l->installEventFilter(this);

    regole_.aggiungi(txAcc_[kCasellaNazione], [this] { return uscitaNazione(); });
    regole_.aggiungi(txAcc_[kCasellaTipoVino], [this] {
        EsitoRegola e;
        if (txAcc_[kCasellaTipoVino]->text().trimmed().isEmpty())
            e.valori.insert(txAcc_[kCasellaTipoVino]->objectName(), QStringLiteral("00"));
        return e;
    });
    regole_.aggiungi(dtDeco_, [this] { return uscitaDecorrenza(); });
    regole_.aggiungi(sepCampo_, [this] {
        pannello_->clear();
        const EsitoSeparatoreCampo esito = verificaSeparatoreCampo(sepCampo_->text());
        EsitoRegola e;
        e.valori.insert(sepCampo_->objectName(), esito.testo);
        if (esito.separatore) {
            separatore_ = *esito.separatore;
            return e;
        }
        e.messaggio = esito.messaggio;
        e.icona = Dialoghi::Icona::Avviso;
        e.fuoco = sepCampo_->objectName();
        return e;
    });

    connect(codOri_, &QListWidget::currentRowChanged, this, &TbAccise::selezione);
    connect(codOri_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { selezione(codOri_->row(item)); });
    connect(cmdSalva, &QPushButton::clicked, this, &TbAccise::Cmd_Salva_Click);
    connect(cmdCancella_, &QPushButton::clicked, this, &TbAccise::Cmd_Cancella_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void TbAccise::costruisciStampa(QLayout* principale) {
    auto* riga = new QHBoxLayout;
    auto* parametri = new QGroupBox(QStringLiteral("Parametri di Stampa"));
    auto* gParametri = new QHBoxLayout(parametri);
    scegli_ = new QPushButton(QStringLiteral("&Imposta"));
    scegli_->setObjectName(QStringLiteral("scegli"));
    scegli_->setToolTip(QStringLiteral("Consente di impostala stampante"));
    nomeStampante_ = new QLabel;
    nomeStampante_->setObjectName(QStringLiteral("Nome_Stampante"));
    gParametri->addWidget(scegli_);
    gParametri->addWidget(nomeStampante_, 1);

    auto* direzione = new QGroupBox(QStringLiteral("Direzione Stampa"));
    auto* gDirezione = new QHBoxLayout(direzione);
    auto* gruppo = new QButtonGroup(this);
    const std::array<const char*, 3> didascalie{"Stampa", "Video", "File"};
    const std::array<const char*, 3> suggerimenti{"", "Invia al video le informazioni della stampa",
                                                  "Invia su file  le informazioni messe in stampa"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(didascalie[static_cast<size_t>(i)]));
        o->setObjectName(QStringLiteral("dstampa_%1").arg(i));
        o->setToolTip(QString::fromUtf8(suggerimenti[static_cast<size_t>(i)]));
        gruppo->addButton(o, i);
        gDirezione->addWidget(o);
        dstampa_[static_cast<size_t>(i)] = o;
        connect(o, &QRadioButton::toggled, this, [this, i](bool attivo) {
            if (attivo)
                dstampa_Click(i);
        });
    }
    sepCampo_ = new QLineEdit;
    sepCampo_->setObjectName(QStringLiteral("Sep_Campo"));
    sepCampo_->setToolTip(
        QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"));
    CampoEvidenziato::installa(sepCampo_, {pannello_, kAiutoSeparatore, false});
    FiltroTasti::installa(sepCampo_, TipoCampo::DecimaleConVirgola);
    gDirezione->addWidget(new QLabel(QStringLiteral("Sep.Campo")));
    gDirezione->addWidget(sepCampo_);
    auto* okStampa = new QPushButton(QStringLiteral("&Stampa"));
    okStampa->setObjectName(QStringLiteral("Ok_Stampa"));
    okStampa->setToolTip(QStringLiteral("Lancia l'esecuzione della stampa"));
    riga->addWidget(parametri);
    riga->addWidget(direzione);
    riga->addWidget(okStampa);
    static_cast<QBoxLayout*>(principale)->addLayout(riga);
    connect(scegli_, &QPushButton::clicked, this, &TbAccise::scegli_Click);
    connect(okStampa, &QPushButton::clicked, this, &TbAccise::Ok_Stampa_Click);
}

void TbAccise::Form_Load() {
    const GuardiaCaricamento guardia(In_Caricamento_);
    inApertura_ = true;
    dstampa_[1]->setChecked(true);
    sepCampo_->setText(QStringLiteral("124"));
    separatore_ = QChar(124);
    impostaApertura(*sepCampo_, false);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    Crea_Tabelle_Accise(suite);
    pannello_->clear();
    QString didascalia;
    Scelta_Stampante(stato_.stampa, didascalia);
    nomeStampante_->setText(didascalia);
    const EsitoMigrazioneAccise migrazione = Verifica_Tabella_Accise_Old(suite);
    if (migrazione.ultima) {
        const TestiAccisa t = testiAccisa(*migrazione.ultima);
        txAcc_[kCasellaDescrizione]->setText(t.desNaz);
        txAcc_[kCasellaAccisa]->setText(t.valAccisa);
        txAcc_[kCasellaIva]->setText(t.valIva);
        txAcc_[kCasellaNote]->setText(t.note);
    }
    Leggi_Tabella_Accise();
    soloCee_->setChecked(true);
    cmdCancella_->setEnabled(false);
    txAcc_[kCasellaNazione]->setFocus();
    inApertura_ = false;
}

void TbAccise::Leggi_Tabella_Accise() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    QList<RigaAccisa> lette;
    leggiTabellaAccise(suite, lette);
    righe_ = lette;
    {
        const QSignalBlocker blocco(codOri_);
        codOri_->clear();
        if (righe_.isEmpty())
            codOri_->addItem(QString());
        for (const RigaAccisa& r : righe_)
            codOri_->addItem(lineaAccisa(r));
    }
    if (!righe_.isEmpty()) {
        codOri_->setCurrentRow(0);
        selezione(0);
    }
}

void TbAccise::selezione(int riga) {
    if (inApertura_ || riga < 0) {
        Modo_Scrittura_ = kNuovaAccisa;
        return;
    }
    if (riga >= righe_.size())
        return;
    const RigaAccisa scelta = righe_.at(riga);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    RigaAccisa letta;
    if (leggiRigaAccisa(suite, scelta.codNaz, scelta.tpVino, scelta.datDec, letta) ==
        Esito::kTrovato)
        mostraAccisa(letta);
    Modo_Scrittura_ = kAccisaScelta;
    bloccaChiave(true);
    cmdCancella_->setEnabled(true);
    txAcc_[kCasellaDescrizione]->setFocus();
}

void TbAccise::mostraAccisa(const RigaAccisa& riga) {
    const TestiAccisa t = testiAccisa(riga);
    dtDeco_->setText(t.datDec);
    txAcc_[kCasellaNazione]->setText(t.codNaz);
    txAcc_[kCasellaTipoVino]->setText(t.tpVino);
    txAcc_[kCasellaDescrizione]->setText(t.desNaz);
    txAcc_[kCasellaAccisa]->setText(t.valAccisa);
    txAcc_[kCasellaIva]->setText(t.valIva);
    txAcc_[kCasellaNote]->setText(t.note);
}

void TbAccise::bloccaChiave(bool bloccata) {
    impostaApertura(*txAcc_[kCasellaNazione], !bloccata);
    impostaApertura(*txAcc_[kCasellaTipoVino], !bloccata);
    impostaApertura(*dtDeco_, !bloccata);
}

void TbAccise::Pulisci_Campi() {
    for (QLineEdit* c : txAcc_)
        c->clear();
    Modo_Scrittura_ = kNuovaAccisa;
    bloccaChiave(false);
    cmdCancella_->setEnabled(false);
}

QString TbAccise::apriListaNazioni(const RichiestaLista& richiesta, QWidget* padre) {
    const auto guardia = regole_.guardia();
    Lista_Aperta_ = 1;
    const QString linea = apriLista_(richiesta, padre);
    Lista_Aperta_ = 0;
    return linea;
}

bool TbAccise::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        for (QLabel* l : lbAcc_) {
            // A label opens the nation list, not while a listed rate is selected.
            if (oggetto == l) {
                if (Modo_Scrittura_ != kAccisaScelta)
                    f6_->apri();
                return true;
            }
        }
    }
    if (evento->type() == QEvent::FocusIn) {
        if (oggetto == dtDeco_ && dtDeco_->vuota())
            dtDeco_->setText(QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
        if (oggetto == txAcc_[kCasellaTipoVino] &&
            txAcc_[kCasellaTipoVino]->text().trimmed().isEmpty())
            txAcc_[kCasellaTipoVino]->setText(QStringLiteral("00"));
    }
    return QWidget::eventFilter(oggetto, evento);
}

EsitoRegola TbAccise::uscitaNazione() {
    EsitoRegola e;
    if (Lista_Aperta_ != 0)
        return e;
    const QString codice = txAcc_[kCasellaNazione]->text().trimmed();
    if (codice.isEmpty())
        return e;
    QString descrizione;
    const qint16 esito = Leggi_ID_CA_NAZIONI(contestoHost(contesto_), codice, descrizione);
    if (esito == Esito::kNonTrovato) {
        e.messaggio =
            QStringLiteral("La nazione indicata non esiste nella lista dei nazioni di q/");
        e.valori.insert(txAcc_[kCasellaNazione]->objectName(), QString());
        e.fuoco = txAcc_[kCasellaNazione]->objectName();
        return e;
    }
    if (esito == Esito::kTrovato && txAcc_[kCasellaDescrizione]->text().isEmpty()) {
        e.valori.insert(txAcc_[kCasellaDescrizione]->objectName(), descrizione);
        Modo_Scrittura_ = kNuovaAccisa;
    }
    return e;
}

EsitoRegola TbAccise::uscitaDecorrenza() {
    EsitoRegola e;
    const QString testo = dtDeco_->testoData();
    if (dtDeco_->vuota() || testo == QStringLiteral("00/00/0000")) {
        e.messaggio = kDataObbligatoria;
        e.icona = Dialoghi::Icona::Critico;
        e.fuoco = dtDeco_->objectName();
        return e;
    }
    const QStringList parti = testo.split(u'/');
    if (parti.size() == 3) {
        const auto cifre = [](const QString& p, int n) {
            return p.trimmed().rightJustified(n, u'0');
        };
        e.valori.insert(dtDeco_->objectName(),
                        cifre(parti[0], 2) + u'/' + cifre(parti[1], 2) + u'/' + cifre(parti[2], 4));
    }
    return e;
}

TestiAccisa TbAccise::testiDeiCampi() const {
    return {txAcc_[kCasellaNazione]->text().trimmed(),
            txAcc_[kCasellaTipoVino]->text().trimmed(),
            dtDeco_->testoData(),
            txAcc_[kCasellaDescrizione]->text(),
            txAcc_[kCasellaAccisa]->text(),
            txAcc_[kCasellaIva]->text(),
            txAcc_[kCasellaNote]->text()};
}

void TbAccise::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    const auto rifiuta = [this](const QString& messaggio, QWidget* fuoco) {
        EsitoRegola e;
        e.messaggio = messaggio;
        e.icona = Dialoghi::Icona::Critico;
        e.fuoco = fuoco->objectName();
        regole_.applica(e);
    };
    if (txAcc_[kCasellaNazione]->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Occorre compilare il campo nazione e successivi per poter salvare "
                               "il record"),
                txAcc_[kCasellaNazione]);
        return;
    }
    if (txAcc_[kCasellaTipoVino]->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Occorre indicare il tipo di Vino e compilare i campi successivi "
                               "per poter salvare il record"),
                txAcc_[kCasellaTipoVino]);
        return;
    }
    if (txAcc_[kCasellaAccisa]->text().trimmed().isEmpty())
        txAcc_[kCasellaAccisa]->setText(QStringLiteral("0"));
    if (txAcc_[kCasellaIva]->text().trimmed().isEmpty())
        txAcc_[kCasellaIva]->setText(QStringLiteral("0"));
    const TestiAccisa testi = testiDeiCampi();
    if (Modo_Scrittura_ == kNuovaAccisa) {
        const QDate data = QDate::fromString(testi.datDec, QStringLiteral("dd/MM/yyyy"));
        for (const RigaAccisa& r : righe_) {
            if (data.isValid() && r.codNaz == testi.codNaz && r.tpVino == testi.tpVino &&
                r.datDec == data) {
                rifiuta(QStringLiteral("Il record già esiste; selezionarlo dalla lista prima di "
                                       "apportare modifiche"),
                        codOri_);
                return;
            }
        }
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    Scrive_su_XX_TAB_ACCISE(suite, Modo_Scrittura_, testi);
    Leggi_Tabella_Accise();
    Pulisci_Campi();
    txAcc_[kCasellaNazione]->setFocus();
}

void TbAccise::Cmd_Cancella_Click() {
    const auto guardia = regole_.guardia();
    if (!stato_.dialoghi.domandaSiNo(
            QStringLiteral(
                "Confermi la cancellazione del record corrente dalla tabella delle Accise ? "),
            QStringLiteral("Cancellazione record da tabella accise"), Dialoghi::Icona::Domanda))
        return;
    const QDate data = QDate::fromString(dtDeco_->testoData(), QStringLiteral("dd/MM/yyyy"));
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    if (!cancellaRigaAccisa(suite, txAcc_[kCasellaNazione]->text().trimmed(),
                            txAcc_[kCasellaTipoVino]->text().trimmed(), data))
        return;
    Leggi_Tabella_Accise();
    Pulisci_Campi();
}

void TbAccise::dstampa_Click(int indice) {
    scegli_->setEnabled(indice == 0);
    impostaApertura(*sepCampo_, indice == 2);
}

void TbAccise::scegli_Click() {
    const auto guardia = regole_.guardia();
    mostraFrmlstamp(stato_.stampa);
    QString didascalia;
    const QString chiave = Scelta_Stampante(stato_.stampa, didascalia);
    nomeStampante_->setText(didascalia);
    Leggi_Parametri_Stampante(stato_.stampa.parametri, chiave, stato_.fileImpostazioni);
}

void TbAccise::Ok_Stampa_Click() {
    const auto guardia = regole_.guardia();
    const OpzioneListaAccise opzione = dstampa_[0]->isChecked()   ? OpzioneListaAccise::Stampa
                                       : dstampa_[2]->isChecked() ? OpzioneListaAccise::File
                                                                  : OpzioneListaAccise::Video;
    QStringList linee;
    for (const RigaAccisa& r : righe_)
        linee << lineaAccisa(r);
    {
        const CursoreAttesa attesa;
        StampaListaAccise(stato_.stampa).esegui(opzione, separatore_, linee);
    }
    if (const auto stampante = stato_.stampa.stampante().corrente())
        nomeStampante_->setText(didascaliaStampante(*stampante));
    pannello_->clear();
}
