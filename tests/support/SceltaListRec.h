#pragma once

// The user in front of the real lookup list: every List_Rec that opens while this object
// lives is answered, inside its own modal loop, by clicking the line whose code (before the
// first "|", or the leading column) is the next one queued in codici and then "&Ok". A code that no
// line has, or an empty queue, cancels with "&Cancel". The list is the suite's own, on the window's
// connections: its lines, its modal showing and its closing are those the user meets.
//
//   SceltaListRec scelta;
//   scelta.codici << "VINO1";
//   campo->setFocus(); QTest::keyClick(campo, Qt::Key_F6);
//   EXPECT_EQ(scelta.aperte, 1);

#include "lookup/LineaLista.h"
#include "lookup/List_Rec.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>

class SceltaListRec : public QObject {
public:
    QStringList codici;       // the codes to choose, in order
    int aperte = 0;           // the lists opened
    QList<QStringList> righe; // the lines of each list opened
    QStringList mancanti;     // the codes no line of their list had

    SceltaListRec() { QApplication::instance()->installEventFilter(this); }
    // Every queued code was found and chosen.
    bool tutteScelte() const { return codici.isEmpty() && mancanti.isEmpty(); }
    ~SceltaListRec() override { QApplication::instance()->removeEventFilter(this); }
    SceltaListRec(const SceltaListRec&) = delete;
    SceltaListRec& operator=(const SceltaListRec&) = delete;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            if (auto* lista = qobject_cast<List_Rec*>(oggetto)) {
                // Answered once the list runs its own loop.
                QMetaObject::invokeMethod(
                    this, [this, lista = QPointer<List_Rec>(lista)] { rispondi(lista); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    // The code before the line's first "|", or in the fixed-width column the line starts with.
    static bool haCodice(const QString& linea, const QString& codice) {
        if (codiceDaLinea(linea) == codice)
            return true;
        return linea.startsWith(codice) && linea.size() > codice.size() &&
               linea.at(codice.size()) == u' ';
    }

    void rispondi(const QPointer<List_Rec>& finestra) {
        if (!finestra || !finestra->isVisible())
            return;
        ++aperte;
        auto* lista = finestra->findChild<QListWidget*>(QStringLiteral("lista"));
        QStringList mostrate;
        for (int i = 0; i < lista->count(); ++i)
            mostrate << lista->item(i)->text();
        righe << mostrate;
        const QString codice = codici.isEmpty() ? QString() : codici.takeFirst();
        for (int i = 0; !codice.isEmpty() && i < lista->count(); ++i) {
            if (!haCodice(lista->item(i)->text(), codice))
                continue;
            lista->scrollToItem(lista->item(i));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(lista->item(i)).center());
            QTest::mouseClick(finestra->findChild<QPushButton*>(QStringLiteral("ok")),
                              Qt::LeftButton);
            return;
        }
        if (!codice.isEmpty())
            mancanti << codice;
        QTest::mouseClick(finestra->findChild<QPushButton*>(QStringLiteral("cancel")),
                          Qt::LeftButton);
    }
};
