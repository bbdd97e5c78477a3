/*
 * Runs a modal list in which the user picks one line, and returns that line's text. The
 * constructor builds the widgets, loads the rows and reports load failures before the window is
 * shown. Ok, a double click and Enter in the list lead to scegli(), while Cancel and Escape lead
 * to reject(). Both ways pass through done(), which empties the reply unless a choice was marked.
 */
#include "lookup/List_Rec.h"

#include "core/CursoreAttesa.h"
#include "hostdb/ValoriHost.h"
#include "lookup/TipiLista.h"
#include "platform/RiportoFallimenti.h"
#include "platform/RitornoFuoco.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QFont fontLista() {
    QFont font(QStringLiteral("Courier New"));
    // The lines' columns align only in a fixed-pitch font; the hint asks for a similar one where
    // Courier New is not installed.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

} // namespace

List_Rec::List_Rec(const RichiestaLista& richiesta, AmbienteLista& ambiente, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("List_Rec"));
    setWindowTitle(QStringLiteral("Lista Record"));
    setModal(true);

    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lista"));
    lista_->setFont(fontLista());
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setUniformItemSizes(true);
    lista_->setMinimumSize(738, 244);
    lista_->installEventFilter(this);

    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    for (QPushButton* pulsante : {cancel_, ok_}) {
        // Otherwise Qt could make one of the buttons the dialog's default and press it on Enter.
        pulsante->setAutoDefault(false);
        pulsante->setMinimumSize(77, 47);
    }

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cancel_);
    pulsanti->addStretch(6);
    pulsanti->addWidget(ok_);
    pulsanti->addStretch(2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista_);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, &List_Rec::scegli);
    connect(cancel_, &QPushButton::clicked, this, &List_Rec::reject);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &List_Rec::scegli);

    {
        const CursoreAttesa attesa;
        const RigheLista caricate = caricaLista(richiesta, ambiente);
        // Failures are reported, and the rows that were read are listed all the same.
        riporta(ambiente.host, caricate.fallimenti);
        lista_->addItems(caricate.righe);
    }
    // Nothing starts selected, so Ok without a pick returns "" and the rule in event() does not
    // apply at the first activation.
    lista_->setCurrentRow(-1);
}

QString List_Rec::lineaSelezionata() const {
    // The selection is read, not the current row, because a row can be current without being
    // selected.
    const QList<QListWidgetItem*> selezionate = lista_->selectedItems();
    return selezionate.isEmpty() ? QString() : selezionate.first()->text();
}

void List_Rec::scegli() {
    filtro_ = lineaSelezionata();
    // The mark must be set before accept(), which calls done() and would otherwise lose the text.
    // With no line selected the dialog is still accepted, with "".
    scelto_ = true;
    accept();
}

void List_Rec::done(int risultato) {
    if (!scelto_)
        filtro_.clear();
    QDialog::done(risultato);
}

bool List_Rec::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == lista_ && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        // Qt::Key_Enter is the keypad's key. Returning true keeps the list from handling the key
        // as well.
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            scegli();
            return true;
        }
        if (tasto == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

bool List_Rec::event(QEvent* evento) {
    // Activated again with a line selected: the first line becomes the selected one.
    if (evento->type() == QEvent::WindowActivate && !lista_->selectedItems().isEmpty())
        lista_->setCurrentRow(0);
    return QDialog::event(evento);
}

void List_Rec::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (const QScreen* schermo = screen()) {
        const QRect area = schermo->geometry();
        // The screen's own origin is added so that the window also centres on a second screen:
        // with x 1920, width 1920 and a window 760 wide, it goes to 2500.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

QString apriListRec(const RichiestaLista& richiesta, AmbienteLista& ambiente, QWidget* parent) {
    // The box the list was asked from keeps the focus, as if the code had been typed there.
    const RitornoFuoco ritorno;
    // Declared after ritorno, so the dialog is destroyed before the focus guard; the reply is
    // copied out before either goes.
    List_Rec finestra(richiesta, ambiente, parent);
    finestra.exec();
    return finestra.Filtro_Lista();
}
