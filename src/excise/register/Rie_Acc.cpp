/*
 * Builds the small window in which the user confirms or corrects the duty of a return, cuts the
 * fixed-width text of its opening request into the fields and hands the duty back as text.
 * Document and article are plain labels; the duty field alone can be edited.
 */
#include "excise/register/Rie_Acc.h"

#include "core/CampoEvidenziato.h"
#include "core/FiltriTasti.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Rie_Acc::Rie_Acc(const ContestoFinestra& contesto, QWidget* parent) : QDialog(parent) {
    setObjectName(kFinestraRie_Acc);
    // The fields exist only from here on: before it, the setText calls below would go through null
    // pointers.
    costruisci();
    // Layout of the exchange text: 1-15 number and series, 16-25 date, 26-50 article, 51-60
    // the computed duty.
    const QString testo = contesto.apertura().Filtro_Lista;
    // mid counts from 0, so position 16 of the layout is index 15. A text that ends early leaves
    // the last fields cut or empty, without an error.
    nDoc_->setText(testo.mid(0, 15).trimmed());
    dataDoc_->setText(testo.mid(15, 10).trimmed());
    codArt_->setText(testo.mid(25, 25).trimmed());
    valAccisa_->setText(testo.mid(50, 10).trimmed());
    valAccisa_->setFocus();
}

void Rie_Acc::costruisci() {
    setWindowTitle(QStringLiteral("Rientro DAA fuori Procedura"));
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPointSizeF(8.25);
    carattere.setBold(true);
    setFont(carattere);

    auto* g = new QGridLayout(this);
    const auto etichetta = [](const char* nome, const char* testo) {
        auto* l = new QLabel(QString::fromUtf8(testo));
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    nDoc_ = etichetta("N_doc", "");
    dataDoc_ = etichetta("Data_Doc", "");
    codArt_ = etichetta("Cod_Art", "");
    valAccisa_ = new QLineEdit;
    valAccisa_->setObjectName(QStringLiteral("Val_Accisa"));
    valAccisa_->setMaxLength(10);
    valAccisa_->setToolTip(QStringLiteral("Valore della Accisa sul DAA di rientro "));
    CampoEvidenziato::installa(valAccisa_, {nullptr, QString(), true});
    FiltroTasti::installa(valAccisa_, TipoCampo::DecimaleConVirgola);
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setToolTip(QStringLiteral("Consente di Confermare e chiudere la maschera di Input"));
    // Push buttons in a QDialog are auto-default: without this, Enter in the duty field would
    // press Ok.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    g->addWidget(etichetta("Label1", "N.ro documento"), 0, 0);
    g->addWidget(nDoc_, 0, 1);
    g->addWidget(etichetta("Label2", "Data  documento"), 1, 0);
    g->addWidget(dataDoc_, 1, 1);
    g->addWidget(etichetta("Label3", "Codice Articolo"), 2, 0);
    g->addWidget(codArt_, 2, 1, 1, 2);
    g->addWidget(etichetta("Label4", "Valore Accisa"), 3, 0);
    g->addWidget(valAccisa_, 3, 1);
    g->addWidget(ok, 3, 2);
    // Comes after the layout has taken both widgets, as setTabOrder needs them in the same window.
    setTabOrder(valAccisa_, ok);
}

QVariant Rie_Acc::risposta() const {
    return valAccisa_->text();
}
