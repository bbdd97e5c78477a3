#include "prints/templates/windows/Input_Va.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "platform/ConversioniNumeriche.h"
#include "prints/templates/windows/LogicaInput_Va.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint16 kListaPoteriInput_Va = 98;
constexpr qint16 kListaArticoliInput_Va = 19;
constexpr int kTexArticoloInput_Va = 4;
constexpr int kTexDescrizioneInput_Va = 5;
constexpr int kTexStampeInput_Va = 6;
constexpr int kTexFiltroInput_Va = 7;
const QString kTooltipFineInput_Va =
    QStringLiteral("Consente di abbandonare la sostituzione dei successivi campi liberi.");

} // namespace

Input_Va::Input_Va(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraInput_Va, .titolo = QString()}, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      richiesta_(contesto.apertura().richiesta.value<RichiestaInput_Va>()),
      risposta_(rispostaNonData(richiesta_)) {
    costruisciECarica();
}

void Input_Va::costruisci() {
    testoPre1_ = etichettaNominata(QStringLiteral("Testo_Pre1"));
    testoPre1_->setFont(caratterePassoFisso());
    testoInput_ = casellaTesto(QStringLiteral("Testo_Input"), 0, -1,
                               QStringLiteral("Digitare il testo da sostituire con la variabile"));
    testoInput_->installEventFilter(this);
    regole_.aggiungi(testoInput_, [this] {
        EsitoRegola e;
        if (!testoInput_->text().isEmpty())
            e.valori.insert(testoInput_->objectName(),
                            testoInput_->text().leftJustified(richiesta_.Lunghezza_Scambio));
        return e;
    });
    modifica_ = casellaSpunta(
        QStringLiteral("Modifica"),
        QStringLiteral("Non richiedere la sostituzione dei campi per i documenti successivi al "
                       "primo."));

    const std::array<qint16, 8> tipi{TipoCampo::DecimaleConPunto,
                                     TipoCampo::DecimaleConPunto,
                                     TipoCampo::DecimaleConPunto,
                                     TipoCampo::DecimaleConPunto,
                                     TipoCampo::Testo,
                                     TipoCampo::Testo,
                                     TipoCampo::DecimaleConPunto,
                                     TipoCampo::Testo};
    for (int k = 0; k < 8; ++k) {
        auto* casella =
            casellaTesto(nomeConIndice(QStringLiteral("Tex"), k), 0, tipi[static_cast<size_t>(k)]);
        casella->installEventFilter(this);
        tex_[static_cast<size_t>(k)] = casella;
    }
    for (int k = 0; k < 2; ++k)
        regole_.aggiungi(tex_[static_cast<size_t>(k)], [this] {
            Calcola_Trasporto();
            return EsitoRegola{};
        });
    regole_.aggiungi(tex_[kTexStampeInput_Va], [this] {
        risposta_.Copie_Scambio = static_cast<int>(ConversioniNumeriche::arrotondaPari(
            ConversioniNumeriche::numeroIniziale(tex_[kTexStampeInput_Va]->text())));
        return EsitoRegola{};
    });
    for (int k = 0; k < 4; ++k) {
        auto* pulsantePotere =
            pulsanteNonPredefinito(nomeConIndice(QStringLiteral("cmd"), k), QStringLiteral("..."));
        cmd_[static_cast<size_t>(k)] = pulsantePotere;
        connect(pulsantePotere, &QPushButton::clicked, this, [this, k] {
            {
                const auto guardia = regole_.guardia();
                if (listaPoteri(k) && k < 2)
                    Calcola_Trasporto();
            }
            tex_[static_cast<size_t>(k)]->setFocus();
        });
    }
    lbArt_ = etichettaNominata(QStringLiteral("Lb_Art"), QStringLiteral("Codice Articolo"));
    lbDes_ = etichettaNominata(QStringLiteral("Lb_Des"), QStringLiteral("Descrizione Etichetta"));
    newArt_ =
        pulsanteNonPredefinito(QStringLiteral("New_Art"), QStringLiteral("Scelta Nuovo Articolo"));
    connect(newArt_, &QPushButton::clicked, this, &Input_Va::New_Art_Click);

    cmdFine_ = pulsanteNonPredefinito(QStringLiteral("Cmd_Fine"), QStringLiteral("&Fine"),
                                      kTooltipFineInput_Va);
    cmdOK_ = pulsanteNonPredefinito(QStringLiteral("CmdOK"), QStringLiteral("&Ok"));
    connect(cmdFine_, &QPushButton::clicked, this, &Input_Va::Cmd_Fine_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &Input_Va::CmdOK_Click);

    frmLenti_ = new QGroupBox;
    frmLenti_->setObjectName(QStringLiteral("Frm_Lenti"));
    auto* griglia = new QGridLayout(frmLenti_);
    const auto potere = [&](int riga, const QString& sfera, int k) {
        griglia->addWidget(new QLabel(sfera), riga, 0);
        griglia->addWidget(tex_[static_cast<size_t>(k)], riga, 1);
        griglia->addWidget(cmd_[static_cast<size_t>(k)], riga, 2);
        griglia->addWidget(new QLabel(QStringLiteral("Cylindro:")), riga, 3);
        griglia->addWidget(tex_[static_cast<size_t>(k + 1)], riga, 4);
        griglia->addWidget(cmd_[static_cast<size_t>(k + 1)], riga, 5);
    };
    potere(0, QStringLiteral("Potere Base.......:  Sfera:"), 0);
    potere(1, QStringLiteral("Potere Trasporto:  Sfera:"), 2);
    griglia->addWidget(lbArt_, 2, 0);
    griglia->addWidget(tex_[kTexArticoloInput_Va], 2, 1, 1, 2);
    griglia->addWidget(newArt_, 2, 3, 1, 3);
    griglia->addWidget(lbDes_, 3, 0);
    griglia->addWidget(tex_[kTexDescrizioneInput_Va], 3, 1, 1, 5);
    griglia->addWidget(new QLabel(QStringLiteral("Numero Stampe ")), 4, 0);
    griglia->addWidget(tex_[kTexStampeInput_Va], 4, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Filtro su Articolo")), 5, 0);
    griglia->addWidget(tex_[kTexFiltroInput_Va], 5, 1, 1, 5);
    frmLenti_->setVisible(false);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdFine_);
    pulsanti->addWidget(cmdOK_);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(testoPre1_);
    principale->addWidget(testoInput_);
    principale->addWidget(modifica_);
    principale->addWidget(frmLenti_);
    principale->addLayout(pulsanti);
}

void Input_Va::Form_Load() {
    setWindowTitle(richiesta_.Testo_Scambio);
    modifica_->setChecked(richiesta_.Non_Richiedere_Scambio);
    if (!richiesta_.Stampa_Rtf) {
        const auto ingresso = LogicaInput_Va::leggiIngressoLente(richiesta_.Valore_Scambio);
        cmdFine_->setText(QStringLiteral("Nuovi Poteri stesso Articolo"));
        cmdFine_->setToolTip(
            QStringLiteral("Consente di ripetere l'input dei valori per lo stesso Articolo"));
        if (ingresso.conValori) {
            cmdOK_->setText(QStringLiteral("Fine"));
            cmdOK_->setToolTip(QStringLiteral("Chiude la sessione di input e avvia la stampa"));
            for (size_t k = 0; k < ingresso.caselle.size(); ++k)
                tex_[k]->setText(ingresso.caselle[k]);
        } else {
            cmdOK_->setText(QStringLiteral("FINE"));
            cmdOK_->setToolTip(QStringLiteral("Passa alla selezione di un nuovo Articolo"));
        }
        tex_[kTexFiltroInput_Va]->setText(ingresso.filtroArticolo);
    }

    const int codice = richiesta_.Campo_Scambio;
    lente_ = richiesta_.lente();
    if (!lente_) {
        testoPre1_->setText(richiesta_.prompt);
        testoInput_->setMaxLength(qMax(0, richiesta_.Lunghezza_Scambio));
        return;
    }
    testoPre1_->setVisible(false);
    testoInput_->setVisible(false);
    modifica_->setVisible(false);
    frmLenti_->setVisible(true);
    conArticolo_ = codice == kPrimoCodiceLente;
    conDescrizione_ = codice == kPrimoCodiceLente || codice == kPrimoCodiceLente + 1;
    lbArt_->setVisible(conArticolo_);
    tex_[kTexArticoloInput_Va]->setVisible(conArticolo_);
    lbDes_->setVisible(conDescrizione_);
    tex_[kTexDescrizioneInput_Va]->setVisible(conDescrizione_);
    newArt_->setVisible(conDescrizione_);

    tex_[kTexStampeInput_Va]->setText(QStringLiteral("1"));
    if (richiesta_.Stampa_Rtf)
        tex_[kTexStampeInput_Va]->setEnabled(false);
    else if (richiesta_.Copie_Scambio > 0)
        tex_[kTexStampeInput_Va]->setText(QString::number(richiesta_.Copie_Scambio));
    if (richiesta_.Modo_Scambio == -2)
        listaArticoli();
    risposta_.Modo_Scambio = 0;
}

bool Input_Va::listaPoteri(int k) {
    RichiestaLista r;
    r.Tipo_Lista = kListaPoteriInput_Va;
    const QString linea = apriLista_(r, this);
    if (linea.isEmpty())
        return false;
    tex_[static_cast<size_t>(k)]->setText(linea);
    return true;
}

void Input_Va::listaArticoli() {
    RichiestaLista r;
    r.Tipo_Lista = kListaArticoliInput_Va;
    r.Filtro_Lista = tex_[kTexFiltroInput_Va]->text();
    const auto linea = LogicaInput_Va::leggiLineaArticolo(apriLista_(r, this));
    if (!linea.valida)
        return;
    if (conArticolo_)
        tex_[kTexArticoloInput_Va]->setText(linea.codice);
    if (conDescrizione_)
        tex_[kTexDescrizioneInput_Va]->setText(linea.descrizione);
}

void Input_Va::Calcola_Trasporto() {
    const auto t = LogicaInput_Va::Calcola_Trasporto(tex_[0]->text(), tex_[1]->text());
    tex_[2]->setText(t.sfera);
    tex_[3]->setText(t.cilindro);
}

void Input_Va::Prepara_Valori_Scambio() {
    risposta_.data = true;
    if (!lente_) {
        risposta_.testo = testoInput_->text();
        risposta_.Non_Richiedere_Scambio = modifica_->isChecked();
        return;
    }
    std::array<QString, 7> caselle;
    for (size_t k = 0; k < caselle.size(); ++k)
        caselle[k] = tex_[k]->text();
    const auto record = LogicaInput_Va::Prepara_Valori_Scambio(caselle, richiesta_.Stampa_Rtf);
    for (size_t k = 0; k < record.vuotiRiempiti.size(); ++k)
        if (record.vuotiRiempiti[k])
            tex_[k]->setText(LogicaInput_Va::kPotereVuoto);
    risposta_.testo = record.testo;
}

void Input_Va::chiudiConRisposta() {
    const auto guardia = regole_.guardia();
    close();
}

void Input_Va::CmdOK_Click() {
    Prepara_Valori_Scambio();
    chiudiConRisposta();
}

void Input_Va::Cmd_Fine_Click() {
    Prepara_Valori_Scambio();
    risposta_.Modo_Scambio = -1;
    chiudiConRisposta();
}

void Input_Va::New_Art_Click() {
    Prepara_Valori_Scambio();
    if (!risposta_.testo.trimmed().isEmpty()) {
        risposta_.Modo_Scambio = -2;
        risposta_.testo += tex_[kTexFiltroInput_Va]->text();
        chiudiConRisposta();
        return;
    }
    // Nothing given yet: the dialog stays open as it was.
    const int copie = risposta_.Copie_Scambio;
    risposta_ = rispostaNonData(richiesta_);
    risposta_.Copie_Scambio = copie;
    {
        const auto guardia = regole_.guardia();
        listaArticoli();
    }
    tex_[0]->setFocus();
}

void Input_Va::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        cmdFine_->click();
        return;
    }
    FinestraCaricata::keyPressEvent(evento);
}

bool Input_Va::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return FinestraCaricata::eventFilter(oggetto, evento);
    auto* tasto = static_cast<QKeyEvent*>(evento);
    if (oggetto == testoInput_) {
        const bool cancella = tasto->key() == Qt::Key_Backspace;
        const QString testo = tasto->text();
        if (cancella || (!testo.isEmpty() && testo.at(0).unicode() >= 32))
            testoPre1_->setText(LogicaInput_Va::sovrascriviPrompt(
                testoPre1_->text(), richiesta_.Modo_Scambio,
                static_cast<int>(testoInput_->text().size()), richiesta_.Lunghezza_Scambio,
                cancella ? QChar() : testo.at(0), cancella));
        return false;
    }
    if (tasto->key() == Qt::Key_F6)
        for (int k = 0; k < 4; ++k)
            if (oggetto == tex_[static_cast<size_t>(k)]) {
                const auto guardia = regole_.guardia();
                listaPoteri(k);
                return true;
            }
    return FinestraCaricata::eventFilter(oggetto, evento);
}
