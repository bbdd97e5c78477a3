#pragma once

#include "lookup/AmbienteLista.h"
#include "lookup/RichiestaLista.h"

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

// "Lista Record": the lookup dialog of the suite. It lists the lines of the request's kind in
// a fixed-pitch font and hands back the chosen line exactly as listed, or "".
class List_Rec final : public QDialog {
    Q_OBJECT
public:
    List_Rec(const RichiestaLista& richiesta, AmbienteLista& ambiente, QWidget* parent = nullptr);

    // The reply once the dialog is closed: the chosen line, or "" when nothing was chosen.
    const QString& Filtro_Lista() const { return filtro_; }

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void scegli();
    QString lineaSelezionata() const;

    QListWidget* lista_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool scelto_ = false;
    QString filtro_;
};

// Shows List_Rec modally for the request; the chosen line or "".
QString apriListRec(const RichiestaLista& richiesta, AmbienteLista& ambiente,
                    QWidget* parent = nullptr);
