#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// What the archive DDT import holds for its party writers: the head of the DDT being
// imported, two of its parameters and the path of the customers' file.
struct ClienteDaArchivio {
    QString fileClienti;  // the CLIENT file of the archives' company
    qint32 dataDdt = 0;   // DDMMYYYY as a number: 1032011 is 1 March 2011
    quint8 pagamento = 0; // the payment character's code, the host payment code
    QString listino;      // the price-list character, last digit of "00n"
    double sconto1 = 0;   // percentages
    double sconto2 = 0;
    QString nazione;           // the nation given to imported parties
    QString sottocontoClienti; // the account given to imported customers
};

// The article fields of the current archive DDT row.
struct RigaArticoloArchivio {
    QString descrizione;
    qint16 codiceIva = 0; // 0: none; three digits are the archive's special codes
};

// The date of an archive DDT, written DDMMYYYY as a number (1032011 is 1 March 2011); an
// invalid date when the number is no such date.
QDate dataDdtArchivio(qint32 numero);
