/*
 * Builds the named controls, fonts and layouts that windows share, and caps typed text with a
 * validator. The control makers set object names, and larger builders such as corniciUscitaLista()
 * reuse pulsante() and etichettaNominata(). Controls made without a parent belong to the caller
 * until the layout of a widget takes them. The main layouts are installed on the window at once,
 * so it must have no layout yet.
 */
#include "core/ControlliFinestra.h"

#include "core/FiltriTasti.h"
#include "core/Manuali.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace {

// Cuts what the user types or pastes to the room left under the limit (a text already longer
// than the limit may only get shorter); the text the program sets, with no undo step yet,
// always passes whole.
class ValidatoreLunghezzaDigitata final : public QValidator {
public:
    // Text already in the field is measured here, because textChanged tells only of later changes.
    ValidatoreLunghezzaDigitata(QLineEdit* campo, int lunghezza)
        : QValidator(campo), campo_(campo), lunghezza_(lunghezza),
          precedente_(campo->text().size()) {
        // QLineEdit validates an edit before it emits textChanged, so inside validate()
        // precedente_ still holds the length before that edit.
        QObject::connect(campo, &QLineEdit::textChanged, this,
                         [this](const QString& testo) { precedente_ = testo.size(); });
    }

    // With a limit of 10, pasting "123456" after the third letter of "ABCDEFGH" gives 14
    // characters with the cursor at 9. The excess is 4, so positions 5 to 8 go, the cursor returns
    // to 5 and "ABC12DEFGH" remains.
    State validate(QString& testo, int& posizione) const override {
        if (!campo_->isUndoAvailable())
            return Acceptable;
        const qsizetype limite = std::max<qsizetype>(lunghezza_, precedente_);
        const qsizetype eccesso = testo.size() - limite;
        if (eccesso <= 0)
            return Acceptable;
        // Invalid makes QLineEdit take the edit back. A field already full or over the limit
        // refuses any growth: with 15 characters set by the program under a limit of 10, a 16th is
        // refused, while a deletion to 14 passes and makes 14 the new ceiling. The second test
        // keeps the removal from starting before the text.
        if (limite == precedente_ || posizione < eccesso)
            return Invalid;
        // The characters typed or pasted stand just before the cursor.
        testo.remove(posizione - eccesso, eccesso);
        posizione -= static_cast<int>(eccesso);
        return Acceptable;
    }

private:
    QLineEdit* campo_;
    int lunghezza_;
    qsizetype precedente_;
};

} // namespace

// The field owns the validator as its parent, since setValidator() takes no ownership. A validator
// set earlier on the field stops being used.
void limitaDigitazione(QLineEdit* campo, int lunghezza) {
    campo->setValidator(new ValidatoreLunghezzaDigitata(campo, lunghezza));
}

QString nomeConIndice(const QString& base, int indice) {
    return QStringLiteral("%1_%2").arg(base).arg(indice);
}

QLabel* etichettaNominata(const QString& nome, const QString& testo, QWidget* padre) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

QFont caratterePassoFisso() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // The size of the window's other texts (a family alone would be 12 points).
    const QFont testi = QGuiApplication::font();
    // A font sized in pixels reports a point size of -1, so its pixel size is copied instead.
    if (testi.pointSizeF() > 0)
        f.setPointSizeF(testi.pointSizeF());
    else
        f.setPixelSize(testi.pixelSize());
    return f;
}

// setMaxLength() also cuts text set by the program, unlike limitaDigitazione(). With lunghezza 0
// the box keeps QLineEdit's own limit. Field type 0 still installs a key filter; only a negative
// one skips it.
QLineEdit* casellaTesto(const QString& nome, int lunghezza, qint16 tipoCampo,
                        const QString& suggerimento, const CampoEvidenziato::Opzioni& evidenza) {
    auto* c = new QLineEdit;
    c->setObjectName(nome);
    if (lunghezza > 0)
        c->setMaxLength(lunghezza);
    c->setToolTip(suggerimento);
    CampoEvidenziato::installa(c, evidenza);
    if (tipoCampo >= 0)
        FiltroTasti::installa(c, tipoCampo);
    return c;
}

QCheckBox* casellaSpunta(const QString& nome, const QString& didascalia,
                         const QString& suggerimento) {
    auto* c = new QCheckBox(didascalia);
    c->setObjectName(nome);
    c->setToolTip(suggerimento);
    return c;
}

QPushButton* pulsante(const QString& nome, const QString& testo, const QString& suggerimento) {
    auto* p = new QPushButton(testo);
    p->setObjectName(nome);
    p->setToolTip(suggerimento);
    return p;
}

QPushButton* pulsanteNonPredefinito(const QString& nome, const QString& testo,
                                    const QString& suggerimento, QWidget* padre) {
    auto* p = new QPushButton(testo, padre);
    p->setObjectName(nome);
    p->setToolTip(suggerimento);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter would then press
    // it.
    p->setAutoDefault(false);
    return p;
}

QPushButton* pulsanteFineLavoro(QWidget& finestra) {
    auto* esci = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine Lavoro"),
                          QStringLiteral("Consente di abbandonare il programma"));
    // close() passes through the window's closeEvent(), so the window can still refuse to close.
    QObject::connect(esci, &QPushButton::clicked, &finestra, &QWidget::close);
    return esci;
}

QPushButton* pulsanteManuale(QWidget& finestra, StatoSuite& suite, const QString& manuale) {
    auto* aiuto = pulsante(QStringLiteral("Help"), QStringLiteral("?"),
                           QStringLiteral("Visualizza il manuale della procedura"));
    // The slot copies manuale but refers to suite, which must therefore outlive the window.
    QObject::connect(aiuto, &QPushButton::clicked, &finestra,
                     [&suite, manuale] { Leggi_Manuale(suite, manuale); });
    return aiuto;
}

ColonneFinestra dueColonne(QWidget& finestra) {
    ColonneFinestra c;
    c.principale = new QVBoxLayout(&finestra);
    auto* colonne = new QHBoxLayout;
    c.sinistra = new QVBoxLayout;
    c.destra = new QVBoxLayout;
    colonne->addLayout(c.sinistra);
    colonne->addLayout(c.destra);
    // Both columns hang from the window's layout before they are returned, so a control added to
    // one becomes a child of the window at once.
    c.principale->addLayout(colonne);
    return c;
}

QWidget* colonnaDiControlli(bool senzaMargini) {
    auto* colonna = new QWidget;
    auto* strato = new QVBoxLayout(colonna);
    if (senzaMargini)
        strato->setContentsMargins(0, 0, 0, 0);
    return colonna;
}

QVBoxLayout* colonneAffiancate(QWidget& finestra, QWidget* sinistra, QWidget* destra) {
    auto* principale = new QVBoxLayout(&finestra);
    auto* colonne = new QHBoxLayout;
    colonne->addWidget(sinistra);
    colonne->addWidget(destra);
    principale->addLayout(colonne);
    return principale;
}

CorniciUscitaLista corniciUscitaLista(QWidget& finestra, QLineEdit* sepCampo) {
    CorniciUscitaLista c;
    c.direzione = new QGroupBox(QStringLiteral("Direzione Stampa"));
    c.direzione->setObjectName(QStringLiteral("Frm_Dir_St"));
    auto* strDirezione = new QHBoxLayout(c.direzione);
    // The group belongs to the window, not to the frame, and its ids 0 to 2 match the indexes of
    // dstampa. No button is checked here: the caller sets the starting choice.
    auto* gruppoDispositivi = new QButtonGroup(&finestra);
    const std::array<const char*, 3> dispositivi{"Stampante", "Video", "File"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(dispositivi[static_cast<size_t>(i)]));
        o->setObjectName(QStringLiteral("dstampa_%1").arg(i));
        gruppoDispositivi->addButton(o, i);
        strDirezione->addWidget(o);
        c.dstampa[static_cast<size_t>(i)] = o;
    }
    strDirezione->addWidget(
        etichettaNominata(QStringLiteral("Label9"), QStringLiteral("Sep.Campo")));
    // The layout already sits on the frame, so the caller's box becomes a child of the frame here.
    strDirezione->addWidget(sepCampo);
    c.stampante = new QGroupBox(QStringLiteral("Stampante Scelta"));
    c.stampante->setObjectName(QStringLiteral("Frm_Sce_St"));
    auto* strScelta = new QHBoxLayout(c.stampante);
    c.scegli = pulsante(QStringLiteral("scegli"), QStringLiteral("&Scegli"),
                        QStringLiteral("Consente di cambiare la stampante di lavoro"));
    c.nomeStampante = etichettaNominata(QStringLiteral("Nome_Stampante"));
    strScelta->addWidget(c.scegli);
    strScelta->addWidget(c.nomeStampante, 1);
    return c;
}
