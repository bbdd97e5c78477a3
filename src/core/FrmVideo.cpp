/*
 * Shows a text file page by page in a single top-level window and deletes that file when the
 * viewer lets go of it. mostra creates or reuses the window, carica opens a reader and shows page
 * 1, and the two page buttons move Pag_ and have leggi_pagina replace the whole text. The enabled
 * state of the buttons is what keeps Pag_ between 1 and np_, since the paging slots do no range
 * check. A change of file, closeEvent and the destructor all end in scarica.
 */
#include "core/FrmVideo.h"

#include "core/DimensioniFinestra.h"
#include "core/SopraModale.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/RiportoFallimenti.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace {

// QPointer turns null by itself when the window is destroyed, so no dangling pointer is left here.
QPointer<FrmVideo> istanza;

// 4380 twips, the narrowest the window may get.
constexpr int kLarghezzaMinima = 292;

} // namespace

FrmVideo* FrmVideo::mostra(const QString& file, Dialoghi& dialoghi) {
    if (!istanza) {
        istanza = new FrmVideo(dialoghi);
        istanza->carica(file);
        istanza->dimensionaPerUnaRiga();
        appoggiaSopraModale(*istanza);
        istanza->showMaximized();
    } else {
        // Replaced before scarica runs, so a failed delete of the old file is reported through the
        // dialogs of the latest caller.
        istanza->dialoghi_ = &dialoghi;
        // For the same path the reader and the current page are kept; unloading here would delete
        // the very file that is to be shown.
        if (istanza->file_ != file) {
            istanza->scarica();
            istanza->carica(file);
        }
        appoggiaSopraModale(*istanza);
        istanza->showMaximized();
        istanza->raise();
        istanza->activateWindow();
    }
    return istanza;
}

FrmVideo* FrmVideo::aperto() {
    return istanza;
}

FrmVideo::FrmVideo(Dialoghi& dialoghi) : QWidget(nullptr), dialoghi_(&dialoghi) {
    setObjectName(QStringLiteral("FrmVideo"));
    setWindowTitle(QStringLiteral("Visualizza file su Video"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setMinimumWidth(kLarghezzaMinima);

    videotext_ = new QPlainTextEdit;
    videotext_->setObjectName(QStringLiteral("videotext"));
    videotext_->setReadOnly(true);
    videotext_->setLineWrapMode(QPlainTextEdit::NoWrap);
    videotext_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    videotext_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont carattere(QStringLiteral("Courier New"), 9);
    // Hint and fixed pitch steer Qt to another monospaced face where Courier New is missing, so
    // the columns stay aligned.
    carattere.setStyleHint(QFont::Monospace);
    carattere.setFixedPitch(true);
    videotext_->setFont(carattere);

    pprec_ = new QPushButton(QStringLiteral("Pagina &Prec."));
    pprec_->setObjectName(QStringLiteral("pprec"));
    psucc_ = new QPushButton(QStringLiteral("Pagina &Succ."));
    psucc_->setObjectName(QStringLiteral("psucc"));
    auto* chiudi = new QPushButton(QStringLiteral("&Chiudi"));
    chiudi->setObjectName(QStringLiteral("chiudi"));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(pprec_);
    pulsanti->addWidget(psucc_);
    pulsanti->addWidget(chiudi);
    pulsanti->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(videotext_, 1);
    layout->addLayout(pulsanti);

    connect(pprec_, &QPushButton::clicked, this, &FrmVideo::precedente);
    connect(psucc_, &QPushButton::clicked, this, &FrmVideo::successiva);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
}

FrmVideo::~FrmVideo() {
    // After a normal close lettore_ is already null; this covers a window destroyed without being
    // closed.
    if (lettore_)
        scarica();
}

// Where the desktop does not maximise it, the viewer opens centred, as wide as a whole record
// and as high as the screen allows.
void FrmVideo::dimensionaPerUnaRiga() {
    ensurePolished();
    const QFontMetrics caratteri(videotext_->font());
    const QMargins margini = layout()->contentsMargins();
    // In a fixed pitch font a row of X is as wide as any record of that length.
    const int testo = caratteri.horizontalAdvance(QString(FileVideo::kLunghezzaRecord, u'X')) +
                      2 * qCeil(videotext_->document()->documentMargin()) + 1;
    const int larghezza = testo + 2 * videotext_->frameWidth() +
                          videotext_->verticalScrollBar()->sizeHint().width() + margini.left() +
                          margini.right();
    QSize dimensione(std::max(larghezza, kLarghezzaMinima), sizeHint().height());
    if (const QScreen* schermo = screen()) {
        const QRect area = schermo->availableGeometry();
        // The frame lies outside the widget's own size, so it is taken off the area before capping
        // and added back for centring: area 1920, widget 900 and 8 of frame per side give an
        // offset of (1920 - 916) / 2 = 502.
        const QMargins cornice = corniceFinestra(*this);
        dimensione =
            QSize(dimensione.width(), area.height()).boundedTo(area.size().shrunkBy(cornice));
        move(area.x() + (area.width() - dimensione.grownBy(cornice).width()) / 2, area.y());
    }
    resize(dimensione);
}

void FrmVideo::carica(const QString& file) {
    file_ = file;
    lettore_ = std::make_unique<LettoreVideo>(file);
    lettore_->apri();
    np_ = lettore_->pagine();
    pprec_->setEnabled(false);
    psucc_->setEnabled(np_ > 1);
    Pag_ = 1;
    leggi_pagina(Pag_);
}

void FrmVideo::leggi_pagina(qint64 pagina) {
    videotext_->setPlainText(lettore_->pagina(pagina).join(u'\n'));
}

void FrmVideo::precedente() {
    // Tested before the decrement: from page 2 the step lands on page 1, where the button must be
    // off or Pag_ could reach 0.
    if (Pag_ == 2)
        pprec_->setEnabled(false);
    if (np_ > 1)
        psucc_->setEnabled(true);
    --Pag_;
    leggi_pagina(Pag_);
}

void FrmVideo::successiva() {
    // With np_ 3 and Pag_ 2 this step reaches the last page, so the button goes off.
    if (np_ == Pag_ + 1)
        psucc_->setEnabled(false);
    if (np_ > 1)
        pprec_->setEnabled(true);
    ++Pag_;
    leggi_pagina(Pag_);
}

// Closes the viewer file and deletes it.
void FrmVideo::scarica() {
    // The reader lets go of the file before the removal, because Windows normally refuses to
    // delete an open file. The null lettore_ then marks the file as given up, so the destructor
    // does not try again.
    lettore_->chiudi();
    lettore_.reset();
    QFile file(file_);
    if (!file.remove()) {
        const ErroreFile errore = ErroreFile::daFile(file, file_);
        riporta(*dialoghi_,
                Fallimento{QStringLiteral("Unload su FRMVideo"), DbError::diFile(errore)});
    }
}

void FrmVideo::closeEvent(QCloseEvent* evento) {
    if (lettore_)
        scarica();
    evento->accept();
}
