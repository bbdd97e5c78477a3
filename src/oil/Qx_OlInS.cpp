/*
 * Shows nine heading texts in three frames, lets the user edit them and writes them back as one
 * record when the button is pressed. The constructor builds the fields first and then fills them
 * from the loaded record, which stays in letto_ as the base of the next write. Captions, fields
 * and record lines share one index, so position i means the same register in all three.
 */
#include "oil/Qx_OlInS.h"

#include "core/CampoEvidenziato.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/TestiSuite.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloIntestazioniRegistri = QStringLiteral("Intestazioni Aggiuntive su Registri ");

// cornice is an index into kCornici and into the grids made from it, so it must stay between 0 and
// 2.
struct Riga {
    const char* etichetta;
    int cornice;
};

// The order is that of the record's lines: entry i is the caption of righe[i], so moving an entry
// would put a stored text under another register's name. Entry 5, for example, stands alone in
// frame 1, and entries 6 to 8 share frame 2.
constexpr std::array<Riga, kRigheIntestazione> kRigheIntestazioni{{{"Reg. Attività Molitura", 0},
                                                                   {"Reg. Temperature", 0},
                                                                   {"Reg. della Sansa", 0},
                                                                   {"Reg. delle Acque Veg.", 0},
                                                                   {"Reg. Olive Dop/IGP", 0},
                                                                   {"Reg. Mov. per Cisterna", 1},
                                                                   {"Reg. Carico/Scarico", 2},
                                                                   {"Reg. Riepilogo Movim.", 2},
                                                                   {"Reg.Riepilogo x Cli/For", 2}}};

// Characters a heading line shows whole.
constexpr int kCaratteriVisibiliIntestazione = 100;

constexpr std::array<const char*, 3> kCornici{
    "Intestazione su Stampa Registro delle Attività di Molitura ",
    "Intestazione su Stampa Movimenti per Cisterna",
    "Intestazione su Stampa Registro di Carico/Scarico"};

} // namespace

Qx_OlInS::Qx_OlInS(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()) {
    setObjectName(kFinestraQx_OlInS);
    // close() also deletes the window, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    contesto_.impostaTipoLavoro(QStringLiteral("01"));
    // The fields must exist before the loop below, since intReg_ starts out as null pointers.
    costruisci();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const CaricamentoIntestazioni caricamento = caricaIntestazioniAggiuntive(suite);
    // A failed load is reported but does not stop the window from opening: the fields take
    // whatever the result carries.
    riporta(suite, caricamento.fallimenti);
    letto_ = caricamento.intestazioni;
    for (size_t i = 0; i < intReg_.size(); ++i)
        intReg_[i]->setText(letto_.righe[i]);
}

void Qx_OlInS::costruisci() {
    setWindowTitle(kTitoloIntestazioniRegistri);
    std::array<QGridLayout*, 3> griglie{};
    auto* principale = new QVBoxLayout(this);
    for (size_t c = 0; c < kCornici.size(); ++c) {
        auto* cornice = new QGroupBox(QString::fromUtf8(kCornici[c]));
        cornice->setObjectName(QStringLiteral("Frm_Intesta_%1").arg(c));
        griglie[c] = new QGridLayout(cornice);
        principale->addWidget(cornice);
    }
    for (size_t i = 0; i < intReg_.size(); ++i) {
        auto* etichetta = new QLabel(QString::fromUtf8(kRigheIntestazioni[i].etichetta));
        etichetta->setObjectName(QStringLiteral("Int_Lb_%1").arg(i));
        auto* campo = new QLineEdit;
        campo->setObjectName(QStringLiteral("Int_Reg_%1").arg(i));
        // QLineEdit applies the limit to setText as well as to typing, so no text leaves the field
        // longer than this.
        campo->setMaxLength(kLunghezzaIntestazione);
        campo->setMinimumWidth(
            larghezzaPerTesto(*campo, QString(kCaratteriVisibiliIntestazione, u'x')));
        CampoEvidenziato::installa(campo, {nullptr, QString(), true});
        FiltroTasti::installa(campo, TipoCampo::Testo);
        QGridLayout* g = griglie[static_cast<size_t>(kRigheIntestazioni[i].cornice)];
        // The count is read once, before the caption is added, so that caption and field land in
        // the same row. An empty QGridLayout already reports one row, so the first pair of a frame
        // goes into row 1.
        const int riga = g->rowCount();
        g->addWidget(etichetta, riga, 0);
        g->addWidget(campo, riga, 1);
        intReg_[i] = campo;
    }
    auto* pannello = new QLabel;
    pannello->setObjectName(QStringLiteral("pannello"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOK"));
    connect(ok, &QPushButton::clicked, this, &Qx_OlInS::CmdOK_Click);
    auto* basso = new QHBoxLayout;
    basso->addWidget(pannello, 1);
    basso->addWidget(ok);
    principale->addLayout(basso);
}

void Qx_OlInS::CmdOK_Click() {
    // Starting from the loaded copy keeps any part of the record that the fields do not show.
    IntestazioniAggiuntive nuove = letto_;
    for (size_t i = 0; i < intReg_.size(); ++i) {
        // The trimmed text goes back into the field, so the screen shows exactly what is written,
        // also when the write fails and the window stays open.
        intReg_[i]->setText(intReg_[i]->text().trimmed());
        nuove.righe[i] = intReg_[i]->text();
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // On a failure the edited texts stay on screen and letto_ keeps its earlier content, so the
    // button can be pressed again.
    if (!riporta(suite, Fallimento::seErrore(kRoutineScriveRegLutem,
                                             Scrive_su_XX_PAR_REGLUTEM(suite.azienda, 1,
                                                                       kRecordIntestazioni,
                                                                       nuove.codifica()))))
        return;
    letto_ = nuove;
    close();
}
