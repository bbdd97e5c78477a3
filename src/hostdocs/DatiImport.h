#pragma once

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

// The fields of a party's line of the invoice import's customers file, each trimmed.
struct ClienteDaFattura {
    QString data; // "yyyy-mm-dd" or "dd/mm/yyyy"
    QString partitaIva;
    QString codiceFiscale;
    QString ragioneSociale;
    QString indirizzo;
    QString cap;
    QString localita;
    QString provincia;
    QString telefono;
    QString fax;
    QString contatto; // forty "0" count as none
    QString email;
};

// The head of the invoice being imported, its codes already host codes.
struct TestataFattura {
    QString tipoCliFor; // Ind_CF: "C" sales, "F" purchases
    QString codiceIva;
    QString listino;
    QString pagamento;
    QString abi;
    QString cab;
    QString sconto1; // numbers with a point as decimal mark
    QString sconto2;
    QString bancaAzienda;
    QString agente;
    QString lingua; // "000" when the head has none
    QString valuta;
    QString data; // "yyyy-mm-dd" or "dd/mm/yyyy"
};

// The current line of the invoice being imported, for the article writer.
struct RigaArticoloFattura {
    QString codiceArticolo;
    QString tipoRiga;
    QString um;
    QString descrizione;
    QString codiceIva;
};
