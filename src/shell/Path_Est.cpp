#include "shell/Path_Est.h"

#include "core/CampoEvidenziato.h"
#include "core/FiltriTasti.h"
#include "core/ImpostazioniModelli.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoSuite.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "shell/CollegamentoMenuHost.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const std::array<Path_Est::Percorso, 5> Path_Est::kPercorsi = {{
    {"Path_Acrobat", "Editor per Files PDF:"},
    {"Editor_Rtf", "Editor per Files RTF:"},
    {"Editor_Testi", "Editor per Files di Testo:"},
    {"Path_File_Img", "Path dei Files Immagine:"},
    {"Path_File_Rtf", "Path dei Files Generati:"},
}};

namespace {

constexpr int kPrimaCartella = 3; // fields 3 and 4 are folders

} // namespace

QString Path_Est::predefinito(int campo) {
    if (campo < 0 || campo >= static_cast<int>(kPercorsi.size()))
        return {};
    return percorsoEsternoPredefinito(
        QString::fromLatin1(kPercorsi[static_cast<size_t>(campo)].chiave));
}

Path_Est::Path_Est(StatoSuite& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
    setObjectName(QStringLiteral("Path_Est"));
    setWindowTitle(QStringLiteral("Percorsi Programmi Esterni e Parametri per Stampa Documenti"));

    auto* pannello = new QLabel;
    pannello->setObjectName(QStringLiteral("pannello"));
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* generali = new QGroupBox(QStringLiteral("Percorsi per programmi Esterni"));
    generali->setObjectName(QStringLiteral("Frm_Gen"));
    auto* documenti = new QGroupBox(QStringLiteral("Parametri per stampa documenti"));
    documenti->setObjectName(QStringLiteral("Frm_Doc"));
    auto* righeGenerali = new QFormLayout(generali);
    auto* righeDocumenti = new QFormLayout(documenti);
    for (int i = 0; i < static_cast<int>(kPercorsi.size()); ++i) {
        auto* campo = new QLineEdit;
        campo->setObjectName(QStringLiteral("Path_Editor(%1)").arg(i));
        campo->setMinimumWidth(420);
        CampoEvidenziato::installa(campo, {.pannello = nullptr, .aiuto = {}, .taglia = true});
        FiltroTasti::installa(campo, TipoCampo::Testo);
        PercorsoAbbreviato::installa(campo);
        (i < kPrimaCartella ? righeGenerali : righeDocumenti)
            ->addRow(QString::fromUtf8(kPercorsi[i].etichetta), campo);
        campi_[i] = campo;
    }

    programmaCollegato_ = new QLineEdit;
    programmaCollegato_->setObjectName(QStringLiteral("Path_Editor(6)"));
    programmaCollegato_->setReadOnly(true);
    PercorsoAbbreviato::installa(programmaCollegato_);
    auto* collegato = new QFormLayout;
    collegato->addRow(QStringLiteral("Path Progr. collegato a q/"), programmaCollegato_);

    auto* cmdOK = new QPushButton(QStringLiteral("&Ok"));
    cmdOK->setObjectName(QStringLiteral("CmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &Path_Est::conferma);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(generali);
    layout->addWidget(documenti);
    layout->addLayout(collegato);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    layout->addWidget(pannello);
    carica();
}

void Path_Est::carica() {
    for (std::size_t i = 0; i < kPercorsi.size(); ++i) {
        QString valore = Leggi_Chiave_Ini(QString::fromLatin1(kPercorsi[i].chiave), QString(),
                                          kSezioneAmbiente, stato_.fileImpostazioni);
        if (valore.isEmpty())
            valore = predefinito(static_cast<int>(i));
        campi_[i]->setText(valore);
    }
    QString percorso;
    const Lettura<bool> voce =
        Leggi_Scrivi_su_TS_VOCE(stato_, 0, QStringLiteral("X_MIRVODA02"), percorso);
    // A connection that could not be opened has been reported by its opener.
    if (voce.errore() && !voce.fallimento.routine.isEmpty())
        riporta(stato_.dialoghi, voce.fallimento);
    if (voce.esito == Esito::kNonTrovato)
        programmaCollegato_->setEnabled(false);
    else
        programmaCollegato_->setText(percorso);
}

void Path_Est::conferma() {
    for (std::size_t i = 0; i < kPercorsi.size(); ++i) {
        QLineEdit* campo = campi_[i];
        // A folder in this system's form; whoever uses it joins it with unisciPercorso.
        if (i >= kPrimaCartella)
            campo->setText(cartellaNormalizzata(campo->text()));
        Scrive_Chiave_Ini(kSezioneAmbiente, QString::fromLatin1(kPercorsi[i].chiave), campo->text(),
                          stato_.fileImpostazioni);
    }
    accept();
}
