/*
 * Builds the free-field caption rows of the oil operations for one company and adds the missing
 * ones to the system database. didascalieOlio turns a fixed table into rows that differ between
 * companies only in their key. Intesta_Campi_Liberi_Olio walks that list over a single connection,
 * reads each row first and writes it only when the read says it is missing. Running it again is
 * therefore harmless to captions already there, and failures are collected for the caller to
 * report.
 */
#include "cellar/windows/DidascalieOlio.h"

#include "core/ConnessioneSistema.h"
#include "core/DidascalieCampiLiberi.h"
#include "core/StatoSuite.h"
#include "hostdb/ScritturaCampiLiberi.h"

QList<DidascaliaCampo> didascalieOlio(const QString& aziendaSel) {
    struct Riga {
        const char* tabella;
        const char* campo;
        const char* didascalia;
        const char* aiuto;
    };
    // The order here is the order of reading and writing. A table and field pair identifies a row
    // within the company, so the pair must not occur twice.
    static const Riga righe[] = {
        {"MG_MOVMAGT", "des_campo_libero1", "Nota su Operazione",
         "Generata da Programma Operazioni Carico/Scarico"},
        {"MG_MOVMAGR", "des_campo_libero1", "Informaz.su Movimento",
         "Generate da Operazioni di Molitura"},
        {"MG_MOVMAGR", "dat_campo_libero12", "Data Raccolta Olive",
         "Indicare la data di raccolta delle Olive"},
        {"MG_MOVMAGR", "dat_campo_libero13", "Data della Molitura",
         "Indicare la data di molitura delle Olive"},
        {"MG_MOVMAGR", "des_campo_libero3", "Serie Fascette",
         "Serie dal n.0000000000 al n.0000000000"},
        {"MG_MOVMAGR", "val_campo_libero10", "Ora Raccolta Olive",
         "Indicare l'ora di raccolta delle Olive"},
        {"MG_MOVMAGR", "val_campo_libero11", "Ora della Molitura", "Indicare l'ora delle molitura"},
        {"MG_ARTBASE", "dat_campo_libero12", "Data Certificato DOP/IGP",
         "Data della certificazione a DOP/IGP"},
        {"MG_ARTBASE", "des_campo_libero19", "Cod Origine Olio",
         "Codice Origine associato all'articolo"},
        {"MG_ARTBASE", "des_campo_libero20", "Annata-Num.Certificato",
         "Indicare Anno di produzione nel formato aaaa + il numero del certificato DOP/IGP "
         "(dal 5° carattere)"},
        {"MG_ARTBASE", "des_campo_libero4", "Pezzatura",
         "la quantità di prodotto per una bottiglia"},
        {"MG_ARTBASE", "ind_campo_libero14", "Articolo non etichettato",
         "Fleggare se il prodotto non è etichettato"},
        {"MG_TIPODOC", "des_campo_libero1", "Campi da Stampare",
         "1^parte x Olive e Olio Sfuso - 2^parte per Confezionato"},
    };
    // Company "01" gives the key "AZI_01", shared by all the rows.
    const QString chiave = QStringLiteral("AZI_") + aziendaSel;
    QList<DidascaliaCampo> didascalie;
    // Table and field names are plain ASCII. Captions and tips hold accented letters and the
    // degree sign, so they must be decoded as UTF-8.
    for (const Riga& r : righe)
        didascalie.append({QString::fromLatin1(r.tabella), QString::fromLatin1(r.campo), chiave,
                           QString::fromUtf8(r.didascalia), QString::fromUtf8(r.aiuto)});
    return didascalie;
}

IntestazioneOlio Intesta_Campi_Liberi_Olio(StatoSuite& stato) {
    IntestazioneOlio intestazione;
    // One opening of the system database for all the rows.
    const ConnessioneSistema sistema(stato);
    // Without the system database nothing is read or written: the result has zero rows and an
    // empty failure list.
    if (!sistema.aperta())
        return intestazione;
    for (const DidascaliaCampo& d : didascalieOlio(stato.parametri.Azienda_Sel)) {
        const auto letta = Leggi_TS_CAMPILIBERI(
            stato, d.codTabella, DidascalieCampiLiberi::kDidascalia, d.codCampo, d.desDatabase);
        if (letta.fallimento)
            intestazione.fallimenti.push_back(*letta.fallimento);
        // Only the missing outcome leads to a write; a row found with an empty caption is not
        // missing and stays untouched.
        if (letta.esito != DidascalieCampiLiberi::kMancante)
            continue;
        const auto scritta = Scrivi_TS_CAMPILIBERI(stato, d);
        if (scritta.errore())
            intestazione.fallimenti.push_back(scritta.fallimento);
        // Counts confirmed writes only: with two rows missing and one write failing, scritte is 1
        // and the failure is in the list.
        if (scritta.trovato())
            ++intestazione.scritte;
    }
    return intestazione;
}
