#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/CodiciCollegamento.h"
#include "platform/Fallimento.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

// The restrictions that the window that opened the link table window asked for; empty ones
// leave nothing out.
struct FiltriListaHost {
    QString gruppoMerceologico;  // articles: cod_grumerc equal to it
    QString inizioCodiceEsterno; // customers and suppliers: cod_esterno beginning with it
};

struct ListaCodiciHost {
    qint16 esito = 0; // 0 read, 1 no host row (or the host table could not be read)
    QList<RigaCodici> righe;
    // What failed, in order, for the caller to show once the listing's transaction is over.
    std::vector<Fallimento> fallimenti;
};

// Leggi_TABELLE_su_Q: the host codes of one kind beside their link rows in the work mode of
// the context, read with one query; obsolete rows are left out. The link rows that are
// missing are added in one transaction, with the host code as outside code (kind "N" and the
// oil work mode: empty). In the oil work mode a new document type whose code is an oil
// operation whose sign its warehouse cause shares gets that operation, on the link row and on
// the document type (followed by "SCI" for an operation that also unloads, when the host has
// that document type). A host table that cannot be read gives its failure and no row; after
// any failure nothing is written.
ListaCodiciHost Leggi_TABELLE_su_Q(const ContestoHost& contesto, QChar tipo,
                                   const FiltriListaHost& filtri = {});
