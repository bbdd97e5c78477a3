#pragma once

#include "platform/ErroreFile.h"

#include <QString>

#include <optional>

// A customer of the outside sales program, as its CLIENT file stores it: the fields the
// imports read, fixed-width, untrimmed.
struct ClienteArchivio {
    QString ragioneSociale;
    QString indirizzo;
    QString localita;
    QString provincia;
    QString cap;
    QString codiceFiscale;
    QString riepilogoBolle; // "r": invoiced with a summary of DDT
    QString partitaIva;
    QString telefono;
    QString personaFisica; // "s": a natural person
    QString fax;
    QString contatto;
    QString ultimiPrezzi; // "s": last prices managed
};

struct LetturaClienteArchivio {
    std::optional<ClienteArchivio> cliente;
    ErroreFile errore; // when there is no cliente
};

// Records of 800 bytes in Windows-1252; record n, counted from 1, is the customer number n.
inline constexpr qint64 kLunghezzaRecordClienti = 800;

// The record of one customer. A file that cannot be opened or read, a number below 1 or past
// the last whole record give the error and no customer.
LetturaClienteArchivio leggiClienteArchivio(const QString& percorso, qint32 numeroCliente);
