#pragma once

// "Brogliaccio Articoli": the host's articles with their wine attributes, one 136-character
// line each in code order.
//
//   SelezioniListaArticoli s;  s.gruppo = "VIN";  s.dispositivo = Dispositivo::Video;
//   const EsitoListaArticoli e = ListaArticoliVino(stato.stampa).esegui(host, s);

#include "hostdb/ContestoHost.h"

#include <QChar>
#include <QSqlRecord>
#include <QString>
#include <QtGlobal>

struct StatoStampa;

inline constexpr int kLarghezzaRigaArticolo = 136;

struct SelezioniListaArticoli {
    QString daCodice; // blank: no lower bound
    QString aCodice;  // blank: no upper bound
    QString categoria;
    QString gruppo;
    QString sottogruppo;
    QString dataStampa;
    bool ancheObsoleti = false;
    bool senzaStato = false;
    bool conPartita = false;
    bool certificati = false;
    bool senzaGruppo = false;
    qint16 dispositivo = 2;
    QChar separatore = QChar(u'|');
};

// The title line of the heading.
QString titoloListaArticoli(const SelezioniListaArticoli& s);
// The line of an article row (the columns of MG_ARTBASE by name).
QString rigaArticoloVino(const QSqlRecord& articolo, QChar separatore);
// The checks of a row that the query did not make.
bool articoloSelezionato(const QSqlRecord& articolo, const SelezioniListaArticoli& s);

struct EsitoListaArticoli {
    bool aperta = false; // the device was opened
    int articoli = 0;
    bool errore = false;
};

class ListaArticoliVino {
public:
    static inline const QString kNomeFile = QStringLiteral("Tab_Articolo.txt");
    static inline const QString kNessunArticolo =
        QStringLiteral("Non sono stati trovati Articoli per le selezioni impostate");

    explicit ListaArticoliVino(StatoStampa& stato) : stato_(stato) {}

    // The whole run, device opened and closed; the no-article message is the caller's.
    EsitoListaArticoli esegui(const ContestoHost& contesto, const SelezioniListaArticoli& s);

private:
    StatoStampa& stato_;
};
