#pragma once

#include <QList>
#include <QString>

// Attributes an administrator adds to an ODBC connection string ("Port=1433;TDS_Version=7.4"),
// read as the ODBC string form: key=value separated by ";", a value in braces when it holds
// ";" ("}}" inside stands for "}"). Those the connection writes itself, and those that would
// name another driver, server, database or login, or save the string to a file, are refused:
// the extra attributes never stand in for them. So is a key given twice, or one of other
// than ASCII letters, digits and "_".
class AttributiOdbc {
public:
    struct Attributo {
        QString chiave;
        QString valore;
    };
    // What reading gave: the attributes, or why the text cannot be used (naming the key only,
    // never a value).
    struct Lettura;

    AttributiOdbc() = default;

    static Lettura leggi(const QString& testo);
    // Whether the connection writes the key itself (compared without regard to case).
    static bool riservata(const QString& chiave);

    const QList<Attributo>& elenco() const { return elenco_; }
    bool vuoti() const { return elenco_.isEmpty(); }

private:
    QList<Attributo> elenco_;
};

struct AttributiOdbc::Lettura {
    AttributiOdbc attributi;
    QString errore; // empty when the whole text was read
    bool ok() const { return errore.isEmpty(); }
};
