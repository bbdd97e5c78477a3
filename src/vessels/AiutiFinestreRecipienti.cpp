#include "vessels/AiutiFinestreRecipienti.h"

#include "hostdb/EserciziDepositiPrezzi.h"
#include "suitedb/ListeFisse.h"

#include <QComboBox>
#include <QDate>

EsercizioMagazzino ultimoEsercizioMagazzino(const ContestoHost& host) {
    EsercizioMagazzino e;
    e.anno = static_cast<qint16>(QDate::currentDate().year());
    const auto ultimo = Leggi_Ult_ANNO_ATT(host, QStringLiteral("01"), e.anno);
    if (ultimo.errore())
        e.fallimenti.push_back(ultimo.fallimento);
    e.anno = ultimo.valore;
    e.stato = Leggi_CA_ATTIVITA_CONT(host, 2, QStringLiteral("01"), e.anno, e.inizio, e.fine);
    if (e.stato.errore())
        e.fallimenti.push_back(e.stato.fallimento);
    return e;
}

void caricaSelezioniOlio(QComboBox& origini, QComboBox& categorie) {
    ListaDescOlio lista{};
    Leggi_Lista_Desc_Origine_Olio(lista);
    for (int i = 0; i <= 14; ++i)
        origini.addItem(lista[i]);
    Leggi_Lista_Desc_Categorie_Olio(lista);
    for (int i = 0; i <= 10; ++i)
        categorie.addItem(lista[i]);
}
