/*
 * Cuts the fixed-width fields of the parameter records into the values the registers use.
 * leggiRecordParametri() delivers a record as an array, and the assign methods of
 * ParametriRegistri each take the array of their own record and slice it by position. Array
 * elements count from 0 and fields from 1, so r[2] is campo_03. The reading functions show nothing
 * themselves; mostraRecordParametri() turns their outcome into a message.
 */
#include "milling/register/ParametriRegistriMolitura.h"

#include "core/Formattazione.h"
#include "hostdb/Esito.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

namespace Molitura {

namespace {

// Positions count from 1, as in the record layout; the blanks that pad a slot are dropped.
QString fettaTesto(const QString& testo, int da, int lunghezza) {
    return senzaBlanchi(parte(testo, da, lunghezza));
}

} // namespace

void ParametriRegistri::assegnaGruppi(const VettoreParametri& r) {
    // Five slots of three characters, starting at 1, 4, 7, 10 and 13.
    for (int i = 0; i < 5; ++i)
        Gruppi_Olio[static_cast<size_t>(i)] = fettaTesto(r[2], 3 * i + 1, 3);
    Gruppi_Olio[5].clear();
}

void ParametriRegistri::assegnaLavorazioni(const VettoreParametri& r) {
    // Each half is padded or cut to exactly four characters, and not stripped, so that the
    // third-party types start at character 5 even when the first slot is short or blank.
    Tipi_Doc_Lavorazione = parte(r[10], 1, 4).leftJustified(4, u' ', true) +
                           parte(r[10], 13, 4).leftJustified(4, u' ', true);
    for (int i = 1; i <= 3; ++i) {
        // Slots of ten characters start at 1, 11 and 21. The fourth article of each list lies in
        // another field and is read after the loop.
        Articoli_Sansa[static_cast<size_t>(i)] = fettaTesto(r[3], 10 * i - 9, 10);
        Articoli_Acque[static_cast<size_t>(i)] = fettaTesto(r[4], 10 * i - 9, 10);
    }
    Articoli_Sansa[4] = fettaTesto(r[12], 21, 10);
    Articoli_Acque[4] = fettaTesto(r[13], 1, 10);
    Gruppo_Soci = fettaTesto(r[6], 1, 6);
}

void ParametriRegistri::Assegna_Valori_a_Form(const VettoreParametri& r) {
    // Slots of five characters start at 1, 6, 11 and 16; the third-party types take the elements
    // four places further on.
    for (int i = 1; i <= 4; ++i) {
        Tipi_Doc_Carico_Olive[static_cast<size_t>(i)] = fettaTesto(r[1], 5 * i - 4, 5);
        Tipi_Doc_Carico_Olive[static_cast<size_t>(i + 4)] = fettaTesto(r[4], 5 * i - 4, 5);
    }
    Descrizioni_Temperature = {fettaTesto(r[10], 1, 15), fettaTesto(r[10], 16, 15),
                               fettaTesto(r[11], 1, 15), fettaTesto(r[11], 16, 15)};
    Descrizione_Campagna = senzaBlanchi(r[0]);
    Data_Inizio_Campagna = fettaTesto(r[12], 1, 10);
}

void ParametriRegistri::Assegna_Valori_x_Riepilogo(const VettoreParametri& r) {
    // Three codes to a field, in list order: the second code of the third field (i = 2, campo = 2)
    // becomes element 2 + 3 * 2 = 8.
    for (int i = 1; i <= 3; ++i)
        for (int campo = 0; campo < 4; ++campo)
            Parametri_Riepilogo[static_cast<size_t>(i + 3 * campo)] =
                fettaTesto(r[static_cast<size_t>(campo)], 10 * i - 9, 10);
    Parametri_Riepilogo[13] = fettaTesto(r[4], 1, 5);
}

Lettura<VettoreParametri> leggiRecordParametri(ContestoSuite& suite, const QString& codRec,
                                               QString& Densita_Olio,
                                               const std::function<void()>& dopoCreazione) {
    VettoreParametri vettore{};
    Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, codRec, vettore, Densita_Olio);
    if (letto.errore())
        return letto.fallitaCome<VettoreParametri>();
    // Creation is tried just for a record that was not found; other outcomes go back to the caller
    // as they are.
    if (letto.esito != Esito::kNonTrovato)
        return {letto.esito, letto.trovato() ? vettore : VettoreParametri{}};
    if (const DbError errore = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, codRec))
        return Lettura<VettoreParametri>::fallita(kRoutineCreaRecVuoto, errore);
    // Runs between creation and second read, so that what the window saves is what gets read.
    if (dopoCreazione)
        dopoCreazione();
    // Starts the second read from an empty array, with nothing left from the first.
    vettore = {};
    letto = Leggi_XX_PAR_REGLUTEM(suite, codRec, vettore, Densita_Olio);
    if (letto.errore())
        return letto.fallitaCome<VettoreParametri>();
    return {letto.esito, letto.trovato() ? vettore : VettoreParametri{}};
}

void mostraRecordParametri(ContestoSuite& suite, const QString& codRec, qint16 esito,
                           const Fallimento& fallimento) {
    if (esito == Esito::kErroreDb)
        riporta(suite, fallimento);
    else if (esito == Esito::kNonTrovato)
        suite.dialoghi.messaggio(QStringLiteral("Il record dei parametri <") + codRec +
                                     QStringLiteral("> non è disponibile: la stampa "
                                                    "procede senza i suoi valori."),
                                 QStringLiteral("Errore"), Dialoghi::Icona::Avviso);
}

Lettura<QString> Intestazione_Aggiuntiva(ContestoSuite& suite, qint16 stampa) {
    // A print number outside 0 to 4 has no heading field and gives a default result without
    // touching the database.
    if (stampa < 0 || stampa > 4)
        return {};
    VettoreParametri vettore{};
    QString densita;
    const Lettura<bool> letto =
        Leggi_XX_PAR_REGLUTEM(suite, QStringLiteral("017"), vettore, densita);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    if (!letto.trovato())
        return {letto.esito, QString()};
    return {Esito::kTrovato, senzaBlanchi(vettore[static_cast<size_t>(stampa)])};
}

} // namespace Molitura
