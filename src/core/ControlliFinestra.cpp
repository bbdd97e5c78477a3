#include "core/ControlliFinestra.h"

#include "core/Manuali.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {

// Refuses an edit of the user that makes the text longer than the limit and than it was;
// the text set by the program (no undo step yet) always passes.
class ValidatoreLunghezzaDigitata final : public QValidator {
public:
    ValidatoreLunghezzaDigitata(QLineEdit* campo, int lunghezza)
        : QValidator(campo), campo_(campo), lunghezza_(lunghezza),
          precedente_(campo->text().size()) {
        QObject::connect(campo, &QLineEdit::textChanged, this,
                         [this](const QString& testo) { precedente_ = testo.size(); });
    }

    State validate(QString& testo, int&) const override {
        if (!campo_->isUndoAvailable())
            return Acceptable;
        const qsizetype n = testo.size();
        return n <= lunghezza_ || n <= precedente_ ? Acceptable : Invalid;
    }

private:
    QLineEdit* campo_;
    int lunghezza_;
    qsizetype precedente_;
};

} // namespace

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
    return f;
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

QPushButton* pulsanteFineLavoro(QWidget& finestra) {
    auto* esci = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine Lavoro"),
                          QStringLiteral("Consente di abbandonare il programma"));
    QObject::connect(esci, &QPushButton::clicked, &finestra, &QWidget::close);
    return esci;
}

QPushButton* pulsanteManuale(QWidget& finestra, StatoSuite& suite, const QString& manuale) {
    auto* aiuto = pulsante(QStringLiteral("Help"), QStringLiteral("?"),
                           QStringLiteral("Visualizza il manuale della procedura"));
    QObject::connect(aiuto, &QPushButton::clicked, &finestra,
                     [&suite, manuale] { Leggi_Manuale(suite, manuale); });
    return aiuto;
}
