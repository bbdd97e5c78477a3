#pragma once

#include "lookup/RichiestaLista.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;
class ContestoFinestra;

// Opens the lookup list for a request; the chosen line or "".
using ApriLista = std::function<QString(const RichiestaLista&, QWidget* parent)>;

// List_Rec on the suite's connections of the moment it opens, in the work mode of the window
// whose context it is (the window outlives the function).
ApriLista apriListaDellaFinestra(const ContestoFinestra& contesto);

// F6 on a code field (and a click on its label) opens the lookup list of one kind; a chosen
// line comes back through lineaScelta, and the caller cuts its code out of it. The field then
// holds the focus (after a label click too), so that the code is checked when the field is
// left, as a typed one.
class TastoF6 final : public QObject {
    Q_OBJECT
public:
    // Completes the request when the list opens: filter, depot, admitted codes...
    using Completa = std::function<void(RichiestaLista&)>;

    TastoF6(QWidget* campo, qint16 tipoLista, ApriLista apri, Completa completa = {});

    // Installs a helper owned by the field.
    static TastoF6* installa(QWidget* campo, qint16 tipoLista, ApriLista apri,
                             Completa completa = {});
    // Cuts the description out of a chosen line.
    using TagliaDescrizione = std::function<QString(const QString& linea)>;
    // Installs a helper whose chosen line writes its code into campo and, when there is a
    // label, its description as taglia cuts it into that label.
    static TastoF6* installaConDescrizione(QLineEdit* campo, QLabel* descrizione, qint16 tipoLista,
                                           ApriLista apri, TagliaDescrizione taglia,
                                           Completa completa = {});
    // A click on the label opens the list too.
    void collegaEtichetta(QLabel* etichetta);

    // Opens the list for a label of the window: the chosen line, or "" (lineaScelta is
    // emitted only for a chosen line); after a chosen line the field takes the focus.
    QString apri();

signals:
    void lineaScelta(const QString& linea);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // daFuori: opened from elsewhere than F6 in the field.
    QString apriLista(bool daFuori);

    QWidget* campo_;
    qint16 tipoLista_;
    ApriLista apri_;
    Completa completa_;
};
