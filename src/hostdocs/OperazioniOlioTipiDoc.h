#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdocs/CodiciCollegamento.h"
#include "suitedb/ContestoSuite.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// What Cerca_Tp_Opz finds for a code.
struct RicercaCodice {
    qint16 esito = Esito::kNonTrovato;
    QString cella;       // Clib1: the operation cell (oil operations)
    QString descrizione; // what Des_Opz(1) shows
};

// An oil operation of the fixed list by code or ordinal number: its cell, and its description
// followed by its signs in brackets, "(+)(-)" for an operation that loads and unloads.
RicercaCodice cercaOperazioneOlio(const QString& codice);
// An entry of a distributor classification list (29 to 32), shown after 33 blanks.
RicercaCodice cercaClassificazione(qint16 lista, const QString& codice);
// Cerca_Tp_Opz: the oil operations in the oil work mode, the classification lists in work
// mode "00" with kind "N"; nullopt in any other case, which looks nothing up.
std::optional<RicercaCodice> Cerca_Tp_Opz(const QString& tipoLavoro, QChar tipo, qint16 tabella,
                                          const QString& codice);

// Tipi_Doc_Scarico: the document types that unload oil during processing. They take no
// operation code, and a linked unloading type must be one of them.
struct TipiDocScarico {
    std::array<QString, 3> tipi;
    // The failures of the tables' creation and of the records that could not be read, in
    // order, for the caller to show.
    std::vector<Fallimento> fallimenti;

    bool contiene(const QString& codice) const;
    // "<A>, <B>, <C>"
    QString elenco() const;
};

// From the fifth and sixth document type of record "009" ("061" for an empty first one) and
// the document type of record "013"; a missing record gives empty types, one that cannot be
// read too. The parameter table is created when missing; when it cannot be, the default
// first type alone.
TipiDocScarico Tipi_Doc_Scarico(ContestoSuite& contesto);

QString messaggioCollegatoNonAmmesso(const TipiDocScarico& tipi);
QString messaggioOperazioneSuScarico(const TipiDocScarico& tipi);

// Rewrites, in one transaction, the field of every listed document type that has an outside
// code: the cell of its operation code rebuilt from the fixed list, and its linked type. The
// failure when it was not written, for the caller to report (its transaction has ended).
std::optional<Fallimento> aggiornaOperazioniTipiDoc(const ContestoHost& contesto,
                                                    const QList<RigaCodici>& righe);
