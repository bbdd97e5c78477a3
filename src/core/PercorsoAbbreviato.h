#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QFontMetrics;
class QLabel;
class QLineEdit;
class QWidget;

// A path as it fits larghezza pixels: whole when it fits, else with the folder shortened in the
// middle ("…") and the file's name whole; a name that alone is too wide keeps its end.
QString percorsoAbbreviato(const QString& percorso, const QFontMetrics& metrica, int larghezza);

// A label or a line box that shows a path: its text stays the whole path, and the box shows it
// shortened by percorsoAbbreviato to its width (a line box only while it has not the focus, so
// that it is edited whole); when shortened, the whole path is in its tooltip, after the box's own
// help text. A label takes the width its row gives it, whatever the path: at least
// kCaratteriMinimi, and room for a shortened folder and nomeTipico, the widest name it shows.
class PercorsoAbbreviato final : public QObject {
    Q_OBJECT
public:
    static constexpr int kCaratteriMinimi = 30;

    // The behaviour, owned by the box.
    static PercorsoAbbreviato* installa(QLabel* etichetta, const QString& nomeTipico = QString());
    static PercorsoAbbreviato* installa(QLineEdit* casella);
    // The behaviour of a box, nullptr when it has none.
    static const PercorsoAbbreviato* di(const QWidget* casella);

    // The text the box shows now.
    QString testoMostrato() const;
    bool abbreviato() const { return testoMostrato() != testo(); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    explicit PercorsoAbbreviato(QWidget* casella);
    QString testo() const;
    int spazio() const;
    void aggiornaSuggerimento();
    void disegna();

    QWidget* casella_;
    QPointer<QLabel> etichetta_;
    QPointer<QLineEdit> linea_;
    QString suggerimentoProprio_;
    QString suggerimentoMesso_;
};
