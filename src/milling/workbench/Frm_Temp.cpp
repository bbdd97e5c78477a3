/*
 * Shows a small modal dialog that edits one short text and hands it back. The phase and the
 * current description arrive as a string list in the opening request, and the reply is read
 * straight from the field, with no copy kept in between.
 */
#include "milling/workbench/Frm_Temp.h"

#include "core/CampoEvidenziato.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Frm_Temp::Frm_Temp(const ContestoFinestra& contesto, QWidget* parent) : QDialog(parent) {
    setObjectName(kFinestraFrm_Temp);
    setWindowTitle(QStringLiteral("Descrizione della Temperatura"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // value() gives an empty string for a missing entry, so a short or absent list opens a blank
    // field instead of failing. With {"A3", "x"} the label reads "Temperatura A3" and the field
    // "x".
    const QStringList richiesta = contesto.apertura().richiesta.toStringList();
    const QString fase = richiesta.value(0);

    auto* lbTemp = new QLabel(QStringLiteral("Temperatura ") + fase, this);
    lbTemp->setObjectName(QStringLiteral("Lb_Temp"));
    lbTemp->setFrameShape(QFrame::Box);
    desTemp_ = new QLineEdit(this);
    desTemp_->setObjectName(QStringLiteral("Des_Temp"));
    // The limit also applies to setText, so a longer description from the request is cut to 25
    // characters and the reply can't exceed that.
    desTemp_->setMaxLength(25);
    desTemp_->setToolTip(QStringLiteral("descrizione della temperatura da rilevare"));
    desTemp_->setText(richiesta.value(1));
    CampoEvidenziato::installa(desTemp_);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("Cmd_Temp"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* riga = new QHBoxLayout;
    riga->addWidget(desTemp_);
    riga->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbTemp);
    layout->addLayout(riga);
}

QVariant Frm_Temp::risposta() const {
    // The text goes back as typed, untrimmed. The field is a child of the dialog, so ask before
    // the dialog is destroyed.
    return desTemp_->text();
}
