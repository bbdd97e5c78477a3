#pragma once

#include "core/DispositivoVideo.h"

#include <QWidget>

class Dialoghi;
class QPlainTextEdit;
class QPushButton;

// "Visualizza file su Video": the viewer file a page of 66 lines at a time. One exists at a
// time; it deletes its file when it closes.
class FrmVideo : public QWidget {
    Q_OBJECT
public:
    // Shows the viewer on the file, not modally (while a modal window is up, as a window of
    // it); an open viewer drops its file and shows the new one from page 1.
    static FrmVideo* mostra(const QString& file, Dialoghi& dialoghi);
    // The open viewer, or nullptr.
    static FrmVideo* aperto();

    ~FrmVideo() override;

    const QString& file() const { return file_; }
    qint64 Pag() const { return Pag_; }
    qint64 np() const { return np_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    FrmVideo(Dialoghi& dialoghi);
    void dimensionaPerUnaRiga();
    void carica(const QString& file);
    void leggi_pagina(qint64 pagina);
    void precedente();
    void successiva();
    void scarica();

    Dialoghi* dialoghi_;
    QString file_;
    std::unique_ptr<LettoreVideo> lettore_;
    qint64 np_ = 0;
    qint64 Pag_ = 0;
    QPlainTextEdit* videotext_;
    QPushButton* pprec_;
    QPushButton* psucc_;
};
