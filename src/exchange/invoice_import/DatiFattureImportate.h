#pragma once

#include <QDate>
#include <QString>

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

// A date text of the invoice import: "yyyy-mm-dd", or "dd/mm/yyyy"; an invalid date
// otherwise.
QDate dataTestoImport(const QString& testo);
