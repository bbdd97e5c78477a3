#include "core/DimensioniFinestra.h"

#include "core/FiltriTasti.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The space QLineEdit keeps on each side of its text, and the cursor after it.
constexpr int kMargineTestoCasella = 2;
constexpr int kCursoreCasella = 1;

const char* const kProprietaDimensioniFisse = "lutemDimensioniFisse";
// QLineEdit's maximum length when none is set.
constexpr int kLunghezzaCasellaLibera = 32767;

// A line box that is part of another control (an editable list, a spin box).
bool casellaInterna(const QLineEdit& campo) {
    const QWidget* padre = campo.parentWidget();
    return qobject_cast<const QComboBox*>(padre) || qobject_cast<const QAbstractSpinBox*>(padre);
}

void allargaCaselle(QWidget& finestra) {
    for (QLineEdit* campo : finestra.findChildren<QLineEdit*>()) {
        if (casellaInterna(*campo) || qobject_cast<CampoData*>(campo))
            continue;
        const QString valore = valorePiuLargo(*campo);
        if (valore.isEmpty())
            continue;
        const int larghezza = larghezzaPerTesto(*campo, valore);
        if (campo->maxLength() > kCaratteriVisibili)
            campo->setMinimumWidth(std::max(campo->minimumWidth(), larghezza));
        else
            campo->setFixedWidth(std::max(larghezza, campo->minimumWidth()));
        // Every frame around the box asks for its new size now, not at the next event loop.
        for (QWidget* w = campo->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            w->updateGeometry();
    }
}

void collocaFinestra(QWidget& finestra) {
    finestra.ensurePolished();
    if (QLayout* layout = finestra.layout())
        layout->activate();
    QSize dimensione = finestra.sizeHint();
    if (!dimensione.isValid() || finestra.testAttribute(Qt::WA_Resized))
        dimensione = dimensione.expandedTo(finestra.size());
    dimensione =
        dimensione.expandedTo(finestra.minimumSizeHint()).expandedTo(finestra.minimumSize());

    const QMargins cornice = corniceFinestra(finestra);
    const QRect area = finestra.screen() ? finestra.screen()->availableGeometry() : QRect();
    if (area.isValid()) {
        const QSize spazio = area.size().shrunkBy(cornice);
        dimensione = dimensione.boundedTo(spazio);
        const QSize esterna = dimensione.grownBy(cornice);
        finestra.move(area.x() + std::max(0, (area.width() - esterna.width()) / 2),
                      area.y() + std::max(0, (area.height() - esterna.height()) / 2));
    }
    finestra.setFixedSize(dimensione);
    if (QLayout* layout = finestra.layout())
        layout->activate();
}

// Every control laid out in contenitore keeps at least the room it has now.
void mantieniSpazi(QWidget& contenitore) {
    for (QObject* figlio : contenitore.children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (w->layout()) {
            mantieniSpazi(*w);
            continue;
        }
        w->setMinimumSize(w->minimumSize().expandedTo(w->size()));
    }
}

// Places the window at its first showing: at that moment its controls exist and are visible,
// and the window is not on screen yet.
class DimensioniAllaComparsa final : public QObject {
public:
    explicit DimensioniAllaComparsa(QWidget& finestra) : QObject(&finestra) {
        finestra.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* finestra = static_cast<QWidget*>(oggetto);
        // A widget shown inside another is not a window yet: it waits for its own showing.
        if (evento->type() == QEvent::Show && oggetto == parent() && finestra->isWindow()) {
            finestra->removeEventFilter(this);
            allargaCaselle(*finestra);
            collocaFinestra(*finestra);
            mantieniSpazi(*finestra);
            deleteLater();
        }
        return false;
    }
};

} // namespace

QMargins corniceFinestra(const QWidget& finestra) {
    if (const QWindow* w = finestra.windowHandle()) {
        if (!w->frameMargins().isNull())
            return w->frameMargins();
    }
    // Not known before the desktop shows the window: a title bar at least.
    return {0, finestra.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

int larghezzaPerTesto(const QLineEdit& campo, const QString& campione) {
    QStyleOptionFrame opzioni;
    opzioni.initFrom(&campo);
    opzioni.lineWidth = campo.hasFrame() ? campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      &opzioni, &campo)
                                         : 0;
    opzioni.midLineWidth = 0;
    opzioni.state |= QStyle::State_Sunken;
    if (campo.isReadOnly())
        opzioni.state |= QStyle::State_ReadOnly;
    const QMargins margini = campo.textMargins();
    const QSize testo(campo.fontMetrics().horizontalAdvance(campione) + 2 * kMargineTestoCasella +
                          kCursoreCasella + margini.left() + margini.right(),
                      campo.fontMetrics().height());
    return campo.style()->sizeFromContents(QStyle::CT_LineEdit, &opzioni, testo, &campo).width();
}

QString valorePiuLargo(const QLineEdit& campo, int caratteri) {
    qint16 tipo = TipoCampo::Testo;
    if (const auto* filtro = campo.findChild<FiltroTasti*>(QString(), Qt::FindDirectChildrenOnly))
        tipo = filtro->tipoCampo();
    if (tipo == TipoCampo::Data || qobject_cast<const CampoData*>(&campo))
        return QStringLiteral("00/00/0000");
    const bool cifre = tipo == TipoCampo::Intero || tipo == TipoCampo::DecimaleConVirgola ||
                       tipo == TipoCampo::DecimaleConPunto;
    return QString(caratteri, cifre ? u'0' : u'M');
}

QString valorePiuLargo(const QLineEdit& campo) {
    const int lunghezza = campo.maxLength();
    if (lunghezza <= 0 || lunghezza >= kLunghezzaCasellaLibera)
        return {};
    return valorePiuLargo(campo, std::min(lunghezza, kCaratteriVisibili));
}

void larghezzaInCaratteri(QLineEdit& campo, int caratteri) {
    campo.setFixedWidth(larghezzaPerTesto(campo, valorePiuLargo(campo, caratteri)));
}

void adattaDescrizione(QLabel& etichetta, int caratteri) {
    etichetta.setFixedWidth(etichetta.fontMetrics().averageCharWidth() * caratteri);
}

void riservaTesti(QLabel& etichetta, const QStringList& testi) {
    int larghezza = 0;
    for (const QString& testo : testi)
        larghezza = std::max(larghezza, etichetta.fontMetrics().horizontalAdvance(testo));
    const QMargins margini = etichetta.contentsMargins();
    etichetta.setMinimumWidth(larghezza + margini.left() + margini.right() +
                              2 * etichetta.margin() + std::max(etichetta.indent(), 0));
}

void riservaSpazio(QWidget& controllo) {
    QSizePolicy spazio = controllo.sizePolicy();
    spazio.setRetainSizeWhenHidden(true);
    controllo.setSizePolicy(spazio);
}

int rientroTestoLista(const QAbstractItemView& lista) {
    // The item delegate keeps the focus frame's margin and one pixel before the text.
    return lista.frameWidth() +
           lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
}

void intestazioneLista(QLabel& intestazione, const QAbstractItemView& lista) {
    intestazione.setFont(lista.font());
    intestazione.setIndent(rientroTestoLista(lista));
}

void mostraRighe(QAbstractItemView& lista, int righe) {
    // A line of an item view: the text and the margins of its delegate.
    const int riga = lista.fontMetrics().height() + 2;
    lista.setFixedHeight(riga * righe + 2 * lista.frameWidth());
}

void fissaDimensioni(QWidget& finestra) {
    if (finestra.property(kProprietaDimensioniFisse).toBool())
        return;
    finestra.setProperty(kProprietaDimensioniFisse, true);
    if (finestra.isVisible() && finestra.isWindow()) {
        allargaCaselle(finestra);
        collocaFinestra(finestra);
        mantieniSpazi(finestra);
        return;
    }
    new DimensioniAllaComparsa(finestra);
}
