/*
 * Runs a modal dialog that creates lots for one article, or shows an existing lot closed to
 * editing when it is opened with a lot code. mostra builds the dialog, waits for it to close and
 * hands back the lot code. The controls and exit rules are built first, then Form_Load fills them
 * and chooses between the two modes. Codes come from typing, from F6 or from a click on the lot
 * label, and both saving and leaving go through Salva_Lotto. codice_ ties these together: it holds
 * the lot shown or the last one saved, and decides whether leaving still has to save.
 */
#include "cellar/windows/Frm_Lot.h"

#include "core/CampoEvidenziato.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/RegoleUscita.h"
#include "hostdb/Articoli.h"
#include "hostdb/Lotti.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "platform/RitornoFuoco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint16 kListaLotti = 28;
constexpr qsizetype kColonnaCodice = 29;

const QString kLottoEsistente = QStringLiteral("Il Lotto indicato già esiste.");
const QString kCodiceNullo = QStringLiteral("Il codice del Lotto non può essere nullo.");
const QString kDescrizioneNulla = QStringLiteral("La descrizione del Lotto non può essere nulla.");

QLineEdit* casellaLotto(QWidget* padre, const char* nome, int lunghezza,
                        const QString& aiuto = {}) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nome));
    c->setMaxLength(lunghezza);
    c->setToolTip(aiuto);
    return c;
}

} // namespace

// articolo_ and apriLista_ are set before costruisci, which hands the list opener to the F6 key.
// Form_Load must follow costruisci because it writes into the boxes, and the size is fixed once
// they are filled.
Frm_Lot::Frm_Lot(const ContestoHost& contesto, const QString& articolo, const QString& lotto,
                 ApriLista apriLista, QWidget* parent)
    : QDialog(parent), contesto_(contesto), articolo_(articolo.trimmed()),
      apriLista_(std::move(apriLista)) {
    setObjectName(QStringLiteral("Frm_Lot"));
    setWindowTitle(kTitolo);
    costruisci();
    Form_Load(lotto.trimmed());
    fissaDimensioni(*this);
}

// Defaulted here, where RegoleUscita is a complete type, as a unique_ptr needs in order to destroy
// it.
Frm_Lot::~Frm_Lot() = default;

QString Frm_Lot::mostra(const ContestoHost& contesto, const QString& articolo, const QString& lotto,
                        ApriLista apriLista, QWidget* parent) {
    // Declared before the dialog so that it is destroyed after it.
    const RitornoFuoco ritorno;
    Frm_Lot dialogo(contesto, articolo, lotto, std::move(apriLista), parent);
    dialogo.exec();
    return dialogo.codice();
}

void Frm_Lot::costruisci() {
    auto* griglia = new QGridLayout;
    auto* Label2 = new QLabel(QStringLiteral("Articolo"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Cod_Art_ = casellaLotto(this, "Cod_Art", 15);
    Des_Cod_Articolo_ = casellaLotto(this, "Des_Cod_Articolo", 40);
    Lb_Lotto_ = new QLabel(QStringLiteral("Codice Lotto"), this);
    Lb_Lotto_->setObjectName(QStringLiteral("Lb_Lotto"));
    // A QLabel has no clicked signal, so its mouse events reach Lb_Lotto_Click through
    // eventFilter.
    Lb_Lotto_->installEventFilter(this);
    Cod_Lotto_ = casellaLotto(this, "Cod_Lotto", 30,
                              QStringLiteral("Codice da attribuire al Lotto <F6 = Lista Lotti "
                                             "Esistenti>"));
    Des_Cod_Lotto_ =
        casellaLotto(this, "Des_Cod_Lotto", 40, QStringLiteral("Descrizione del Lotto"));
    griglia->addWidget(Label2, 0, 0);
    griglia->addWidget(Cod_Art_, 0, 1);
    griglia->addWidget(Des_Cod_Articolo_, 0, 2);
    griglia->addWidget(Lb_Lotto_, 1, 0);
    griglia->addWidget(Cod_Lotto_, 1, 1);
    griglia->addWidget(Des_Cod_Lotto_, 1, 2);

    Salva_ = new QPushButton(QStringLiteral("&Salva"), this);
    Salva_->setObjectName(QStringLiteral("Salva"));
    Salva_->setToolTip(QStringLiteral("Salva il Lotto e si predispone per crearne uno nuovo"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one of them.
    Salva_->setAutoDefault(false);
    CmdExit_ = new QPushButton(QStringLiteral("&Ritorno"), this);
    CmdExit_->setObjectName(QStringLiteral("CmdExit"));
    CmdExit_->setToolTip(QStringLiteral("Consente di abbandonare il programma "));
    CmdExit_->setAutoDefault(false);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Salva_);
    pulsanti->addWidget(CmdExit_);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(griglia);
    colonna->addLayout(pulsanti);

    impostaApertura(*Cod_Art_, false);
    impostaApertura(*Des_Cod_Articolo_, false);
    for (QLineEdit* c : {Cod_Lotto_, Des_Cod_Lotto_}) {
        CampoEvidenziato::installa(c);
        FiltroTasti::installa(c, TipoCampo::Testo);
    }
    // The filter reads articolo_ when the list is requested, so the list is asked for this article
    // only.
    auto* f6 = TastoF6::installa(Cod_Lotto_, kListaLotti, apriLista_,
                                 [this](RichiestaLista& r) { r.Filtro_Lista = articolo_; });
    connect(f6, &TastoF6::lineaScelta, this, &Frm_Lot::lineaF6);

    regole_ = std::make_unique<RegoleUscita>(*this, In_Caricamento_, contesto_.dialoghi);
    // Exit rule of the code box. It returns the new texts by object name: the cleaned code and an
    // empty description. If the lot already exists for the article, the code is emptied too, with
    // a message and the focus back on the box.
    regole_->aggiungi(Cod_Lotto_, [this] {
        EsitoRegola esito;
        QString codice = Cod_Lotto_->text().trimmed();
        Modo_Visione_ = 0;
        // Cleaned before the lookup, so the code checked is the same one that goes back into the
        // box.
        if (!codice.isEmpty())
            Elimina_Car_Speciali(codice);
        esito.valori[QStringLiteral("Cod_Lotto")] = codice;
        esito.valori[QStringLiteral("Des_Cod_Lotto")] = QString();
        if (codice.isEmpty())
            return esito;
        const auto esistente = Leggi_MG_LOTTI(contesto_, articolo_, codice);
        if (esistente.errore())
            riporta(contesto_, esistente.fallimento);
        if (esistente.trovato()) {
            esito.valori[QStringLiteral("Cod_Lotto")] = QString();
            esito.messaggio = kLottoEsistente;
            esito.fuoco = QStringLiteral("Cod_Lotto");
        }
        return esito;
    });
    regole_->aggiungi(Des_Cod_Lotto_, [this] {
        EsitoRegola esito;
        esito.valori[QStringLiteral("Des_Cod_Lotto")] = Des_Cod_Lotto_->text().trimmed();
        return esito;
    });

    connect(Salva_, &QPushButton::clicked, this, &Frm_Lot::Salva_Click);
    connect(CmdExit_, &QPushButton::clicked, this, &Frm_Lot::CmdExit_Click);
}

// An empty lot leaves the dialog in creation mode, with only the article filled in. Any other lot
// switches to viewing: both lot boxes are closed and saving is disabled.
void Frm_Lot::Form_Load(const QString& lotto) {
    Modo_Visione_ = 0;
    Cod_Art_->setText(articolo_);
    const auto articolo2 = Leggi_MG_ArtBase(contesto_, articolo_, 0);
    if (articolo2.errore())
        riporta(contesto_, articolo2.fallimento);
    Des_Cod_Articolo_->setText(articolo2.valore.toString());
    if (lotto.isEmpty())
        return;
    Modo_Visione_ = 1;
    // Set at once so that mostra returns the lot it was given and CmdExit_Click does not try to
    // save it.
    codice_ = lotto;
    Cod_Lotto_->setText(lotto);
    impostaApertura(*Cod_Lotto_, false);
    impostaApertura(*Des_Cod_Lotto_, false);
    const auto descrizione = Leggi_MG_LOTTI(contesto_, articolo_, lotto);
    if (descrizione.errore())
        riporta(contesto_, descrizione.fallimento);
    Des_Cod_Lotto_->setText(descrizione.valore);
    Salva_->setEnabled(false);
}

// Splits the chosen line at the bars: "L01|Olio nuovo|x" gives code "L01" and description "Olio
// nuovo". A line without a bar is taken whole as the code, and the description is left alone.
void Frm_Lot::lineaF6(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    if (barra < 0) {
        Cod_Lotto_->setText(linea.trimmed());
        return;
    }
    Cod_Lotto_->setText(linea.left(barra).trimmed());
    Des_Cod_Lotto_->setText(linea.mid(barra + 1).section(u'|', 0, 0).trimmed());
}

bool Frm_Lot::eventFilter(QObject* oggetto, QEvent* evento) {
    // The type is tested before the cast, which is valid only for mouse events. Returning true
    // ends the handling of the click here.
    if (oggetto == Lb_Lotto_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Lb_Lotto_Click();
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Frm_Lot::Lb_Lotto_Click() {
    if (Modo_Visione_ == 1 || !apriLista_)
        return;
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = kListaLotti;
    richiesta.Filtro_Lista = articolo_;
    QString linea;
    {
        // The guard lasts only while the list is open; the block ends it before the box is filled
        // and focused.
        const auto guardia = regole_->guardia();
        linea = apriLista_(richiesta, this);
    }
    // An empty line leaves the code box as it was.
    if (!linea.isEmpty())
        Cod_Lotto_->setText(linea.left(kColonnaCodice));
    Cod_Lotto_->setFocus();
}

// Returns 1 when the code is missing, 2 when the description is missing and 0 otherwise.
// CmdExit_Click uses the number to choose the box to focus. The code is tested first, so two empty
// boxes give 1.
qint16 Frm_Lot::Salva_Lotto() {
    const QString codice = Cod_Lotto_->text().trimmed();
    QString descrizione = Des_Cod_Lotto_->text().trimmed();
    // Held until the return, so it covers the message boxes as well as the clearing of the fields.
    const auto guardia = regole_->guardia();
    if (codice.isEmpty()) {
        contesto_.dialoghi.informazione(kCodiceNullo, titolo());
        return 1;
    }
    if (descrizione.isEmpty()) {
        contesto_.dialoghi.informazione(kDescrizioneNulla, titolo());
        return 2;
    }
    Elimina_Car_Speciali(descrizione);
    // A failed insert is reported here; the lot box of the operation checks the lot again when
    // it is left.
    if (const DbError errore = Scrive_su_MG_LOTTI(contesto_, 0, codice, descrizione, articolo_))
        riporta(contesto_, Fallimento{kRoutineScriveLotti, errore});
    // Saving "A1" and then "A2" in one session leaves "A2" as the code handed back. The boxes are
    // emptied for the next lot.
    codice_ = codice;
    Cod_Lotto_->clear();
    Des_Cod_Lotto_->clear();
    return 0;
}

void Frm_Lot::Salva_Click() {
    Salva_Lotto();
    Cod_Lotto_->setFocus();
}

// Leaving saves a typed code only while codice_ is still empty. After "A1" has been saved, typing
// "A2" and leaving closes the dialog with "A1" and does not write "A2". A missing description
// keeps the dialog open.
void Frm_Lot::CmdExit_Click() {
    if (codice_.isEmpty() && !Cod_Lotto_->text().trimmed().isEmpty()) {
        switch (Salva_Lotto()) {
        case 1:
            Cod_Lotto_->setFocus();
            return;
        case 2:
            Des_Cod_Lotto_->setFocus();
            return;
        default:
            break;
        }
    }
    accept();
}
