/*
 * Shows a long path shortened inside a label or line box while the widget's own text stays whole.
 * An event filter on the box compares the text that fits with the full text; when they differ it
 * draws the box itself and swallows the paint event, otherwise the widget paints as usual. The
 * same comparison decides the tooltip, which is refreshed on the events that can change the
 * available width or the focus. Measuring and drawing share the same rectangles, so a change to
 * one must be made to the other.
 */
#include "core/PercorsoAbbreviato.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// A line box keeps 2 pixels of its text room on each side and 1 for the cursor.
constexpr int kMargineLinea = 2;
constexpr int kCursore = 1;

bool separatore(QChar c) {
    return c == u'/' || c == u'\\';
}

// The frame of a line box as the box itself draws it.
QStyleOptionFrame cornice(const QLineEdit& casella) {
    QStyleOptionFrame opzioni;
    opzioni.initFrom(&casella);
    opzioni.rect = casella.contentsRect();
    opzioni.lineWidth =
        casella.hasFrame()
            ? casella.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, &casella)
            : 0;
    opzioni.midLineWidth = 0;
    opzioni.state |= QStyle::State_Sunken;
    if (casella.isReadOnly())
        opzioni.state |= QStyle::State_ReadOnly;
    opzioni.features = QStyleOptionFrame::None;
    return opzioni;
}

// Where a line box draws its text.
QRect rigaDelTesto(const QLineEdit& casella) {
    const QStyleOptionFrame opzioni = cornice(casella);
    QRect r = casella.style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, &casella);
    r = r.marginsRemoved(casella.textMargins());
    return r.adjusted(kMargineLinea, 0, -kMargineLinea, 0);
}

} // namespace

// "/srv/dati/2024/file.txt" splits at index 15 into the folder "/srv/dati/2024/" and the name
// "file.txt", and only the folder is elided. Closing separators belong to the name, so
// "/srv/dati/" gives "/srv/" and "dati/". A path with no folder part goes straight to the cut from
// the left.
QString percorsoAbbreviato(const QString& percorso, const QFontMetrics& metrica, int larghezza) {
    if (metrica.horizontalAdvance(percorso) <= larghezza)
        return percorso;
    // The name is the last part, with the separator that closes a folder.
    qsizetype fine = percorso.size();
    while (fine > 0 && separatore(percorso[fine - 1]))
        --fine;
    qsizetype inizio = fine;
    while (inizio > 0 && !separatore(percorso[inizio - 1]))
        --inizio;
    const QString nome = percorso.mid(inizio);
    const int spazioCartella = larghezza - metrica.horizontalAdvance(nome);
    if (inizio > 0 && spazioCartella > 0) {
        const QString cartella =
            metrica.elidedText(percorso.left(inizio), Qt::ElideMiddle, spazioCartella);
        // The joined text is measured again because the widths of two parts measured separately
        // need not add up to the width of the whole. An empty folder means that not even the
        // ellipsis had room.
        const QString abbreviato = cartella + nome;
        if (!cartella.isEmpty() && metrica.horizontalAdvance(abbreviato) <= larghezza)
            return abbreviato;
    }
    return metrica.elidedText(percorso, Qt::ElideLeft, larghezza);
}

// The box is the QObject parent: it deletes this object with itself, and di() finds it among the
// box's direct children.
PercorsoAbbreviato::PercorsoAbbreviato(QWidget* casella) : QObject(casella), casella_(casella) {
    casella->installEventFilter(this);
}

PercorsoAbbreviato* PercorsoAbbreviato::installa(QLabel* etichetta, const QString& nomeTipico) {
    auto* p = new PercorsoAbbreviato(etichetta);
    p->etichetta_ = etichetta;
    // The row gives the room; the path never widens the window.
    QSizePolicy politica = etichetta->sizePolicy();
    politica.setHorizontalPolicy(QSizePolicy::Ignored);
    etichetta->setSizePolicy(politica);
    const QFontMetrics metrica = etichetta->fontMetrics();
    // The folder keeps a few characters at each end.
    const int cartella = metrica.horizontalAdvance(QStringLiteral("/ho…02/"));
    // The larger of two widths wins: with an average character of 7 pixels the first is 210, and a
    // sample folder of 40 plus a typical name of 200 makes 240, so the minimum is 240. A negative
    // indent, QLabel's default, counts as 0.
    etichetta->setMinimumWidth(std::max(metrica.averageCharWidth() * kCaratteriMinimi,
                                        cartella + metrica.horizontalAdvance(nomeTipico) +
                                            2 * etichetta->margin() + 2 * etichetta->frameWidth() +
                                            std::max(etichetta->indent(), 0)));
    // Must follow the assignment of etichetta_, since testo() and spazio() depend on it.
    p->aggiornaSuggerimento();
    return p;
}

PercorsoAbbreviato* PercorsoAbbreviato::installa(QLineEdit* casella) {
    auto* p = new PercorsoAbbreviato(casella);
    p->linea_ = casella;
    connect(casella, &QLineEdit::textChanged, p, &PercorsoAbbreviato::aggiornaSuggerimento);
    p->aggiornaSuggerimento();
    return p;
}

const PercorsoAbbreviato* PercorsoAbbreviato::di(const QWidget* casella) {
    // The search stops at direct children, so a container is not credited with the behaviour of a
    // box inside it.
    return casella ? casella->findChild<PercorsoAbbreviato*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

QString PercorsoAbbreviato::testo() const {
    if (etichetta_)
        return etichetta_->text();
    return linea_ ? linea_->text() : QString();
}

// The width left for the text, which must agree with the rectangles used in disegna(). A label 200
// pixels wide inside its frame with an indent of 5 leaves 195.
int PercorsoAbbreviato::spazio() const {
    if (etichetta_) {
        const int rientro = std::max(etichetta_->indent(), 0);
        return etichetta_->contentsRect().width() - rientro;
    }
    return linea_ ? rigaDelTesto(*linea_).width() - kCursore : 0;
}

QString PercorsoAbbreviato::testoMostrato() const {
    const QString t = testo();
    // With the focus the shown text equals the real one, so eventFilter lets the line box paint
    // itself, cursor and selection included.
    if (linea_ && linea_->hasFocus())
        return t;
    return percorsoAbbreviato(t, casella_->fontMetrics(), spazio());
}

void PercorsoAbbreviato::aggiornaSuggerimento() {
    // A tooltip different from the last one set here was put there by someone else and becomes the
    // box's own help text. With help "Cartella" and a shortened "/a/b" the tooltip is "Cartella",
    // a line break and "/a/b"; the next call recognises that text and does not take it for new
    // help.
    if (casella_->toolTip() != suggerimentoMesso_)
        suggerimentoProprio_ = casella_->toolTip();
    const bool intero = testoMostrato() == testo();
    suggerimentoMesso_ = intero || suggerimentoProprio_.isEmpty()
                             ? (intero ? suggerimentoProprio_ : testo())
                             : suggerimentoProprio_ + u'\n' + testo();
    casella_->setToolTip(suggerimentoMesso_);
}

// Replaces the widget's own painting, so it may run only during the box's paint event, where a
// QPainter on the widget is allowed.
void PercorsoAbbreviato::disegna() {
    QPainter pittore(casella_);
    const QString mostrato = testoMostrato();
    if (etichetta_) {
        if (etichetta_->frameShape() != QFrame::NoFrame) {
            QStyleOptionFrame opzioni;
            opzioni.initFrom(etichetta_);
            opzioni.rect = etichetta_->frameRect();
            opzioni.frameShape = etichetta_->frameShape();
            if (etichetta_->frameShadow() == QFrame::Sunken)
                opzioni.state |= QStyle::State_Sunken;
            else if (etichetta_->frameShadow() == QFrame::Raised)
                opzioni.state |= QStyle::State_Raised;
            opzioni.lineWidth = etichetta_->lineWidth();
            opzioni.midLineWidth = etichetta_->midLineWidth();
            etichetta_->style()->drawControl(QStyle::CE_ShapedFrame, &opzioni, &pittore,
                                             etichetta_);
        }
        const int rientro = std::max(etichetta_->indent(), 0);
        const QRect r = etichetta_->contentsRect().adjusted(rientro, 0, 0, 0);
        etichetta_->style()->drawItemText(&pittore, r, int(etichetta_->alignment()),
                                          etichetta_->palette(), etichetta_->isEnabled(), mostrato,
                                          etichetta_->foregroundRole());
        return;
    }
    const QStyleOptionFrame opzioni = cornice(*linea_);
    linea_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opzioni, &pittore, linea_);
    const QRect r = rigaDelTesto(*linea_);
    // Keeps the glyphs off the frame drawn just before.
    pittore.setClipRect(r);
    pittore.setPen(linea_->palette().color(QPalette::Text));
    pittore.drawText(r,
                     int(QStyle::visualAlignment(linea_->layoutDirection(),
                                                 linea_->alignment() & Qt::AlignHorizontal_Mask)) |
                         Qt::AlignVCenter,
                     mostrato);
}

bool PercorsoAbbreviato::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != casella_)
        return false;
    switch (evento->type()) {
    case QEvent::Resize:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FontChange:
    case QEvent::Show:
    case QEvent::ToolTip:
        aggiornaSuggerimento();
        break;
    case QEvent::Paint:
        // A label tells no change of its text: its tooltip follows at each drawing.
        aggiornaSuggerimento();
        // Returning true keeps the widget from painting its full text over the shortened one.
        // Every other event returns false and still reaches the box.
        if (testoMostrato() != testo()) {
            disegna();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
