/*
 * Fills the two functions of ListeFisse with calls into the suite tables, turning return code 0
 * into true and other codes into false.
 */
#include "tools/ListeFisse.h"

#include "suitedb/ListeFisse.h"

ListeFisse listeFisseSuite() {
    ListeFisse liste;
    liste.codiciOperazioneOlio = [](const QString& voce, QString& descrizione, QString& maschera) {
        return Leggi_Lista_Lista_Cod_Operazioni(voce, descrizione, maschera) == 0;
    };
    liste.tabelleDistributore = [](qint16 lista, const QString& voce, QString& riga) {
        return Leggi_Lista_Tabelle_Distributore(lista, voce, riga) == 0;
    };
    return liste;
}
