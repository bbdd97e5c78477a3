/*
 * Writes customers and suppliers to the parties export file, each code at most once per run, and
 * later claims their sent marks in the database. Verifica_X_Caricamento_ANACLIFOR decides whether
 * a code is to be written, has Prepara_Riga_ANACLIFOR build the record, hands it to the output
 * and, in a final run, queues an entry in the shared marks. registraMarcheInvioMipaaf then works
 * through that queue, and through the one of the articles, inside the caller's transaction.
 * Entries found already marked come back as line numbers, so the position of each written record
 * has to be kept exactly.
 */
#include "wine/telematic/AnagraficheMipaaf.h"

#include "core/Formattazione.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/NazioniLocalita.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"

#include <algorithm>

namespace {

const QString kVerificaAnaclifor = QStringLiteral("Verifica_X_Caricamento_ANACLIFOR");
const QString kPreparaAnaclifor = QStringLiteral("Prepara_Riga_ANACLIFOR");
constexpr qint16 kSelettoreTipoDichiarazione = 23;
// Has to equal the number of entries in the field table of Prepara_Riga_ANACLIFOR; it is also
// given to the message for a refused record.
constexpr int kCampiAnacli = 18;

QString colonnaAnagrafica(const QSqlRecord& riga, const char* nome) {
    return senzaBlanchi(Db::testo(riga.value(QLatin1String(nome))));
}

// The value of a named column at the position it had in the last row (posizione), found again
// in a row of another layout.
QVariant colonnaAllaPosizione(const QSqlRecord& riga, QLatin1StringView nome, int& posizione) {
    // The remembered position is trusted only if the column there still has this name, compared
    // without regard to case. Otherwise the name is searched again, and a row without the column
    // gives an empty QVariant, which reads as Null.
    if (posizione < 0 || posizione >= riga.count() ||
        riga.fieldName(posizione).compare(nome, Qt::CaseInsensitive) != 0)
        posizione = riga.indexOf(nome);
    return posizione < 0 ? QVariant() : riga.value(posizione);
}

// The party's sent flag as a number; nullopt when Null or not a number.
std::optional<double> flagInviato(const QVariant& valore) {
    if (valore.isNull())
        return std::nullopt;
    return ConversioniNumeriche::numeroDecimale(Db::testo(valore));
}

// Whether a code reads as a number: its leading digits make a value other than 0.
bool codiceNumerico(const QString& codice) {
    // For example "000200" gives 200 and is numeric, "C015" gives 0 and is not. A code of zeros
    // alone counts as not numeric too.
    return ConversioniNumeriche::numeroIniziale(codice) != 0;
}

} // namespace

AnagraficheMipaaf::AnagraficheMipaaf(CacheLetture& cache, const ParametriFileMipaaf& parametri,
                                     UscitaExportMipaaf& uscita, MarcheInvioMipaaf& marche)
    : cache_(cache), parametri_(parametri), uscita_(uscita), marche_(marche) {}

// Answers from the run's own table after the first read of a code. A failure is not kept, so the
// next call reads again; a code that was not found is kept with its value and comes back as
// kTrovato, so callers have to go by the value and not by the outcome.
Lettura<QString> AnagraficheMipaaf::tipoDichiarazioneIva(const QString& codice) {
    if (const auto trovato = tipiDichiarazione_.constFind(codice);
        trovato != tipiDichiarazione_.cend())
        return {Esito::kTrovato, *trovato};
    const Lettura<QString> letto =
        Leggi_CO_CLIFOR(cache_.contesto(), codice, kSelettoreTipoDichiarazione, kCliente);
    if (letto.errore())
        return letto;
    tipiDichiarazione_.insert(codice, letto.valore);
    return letto;
}

std::optional<Fallimento> AnagraficheMipaaf::Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& lista,
                                                                              const QString& codice,
                                                                              const QString& tipo) {
    if (codice.isEmpty() || codice == parametri_.clienteConsumatoriFinali)
        return std::nullopt;
    // Only customers are asked for their declaration type, and those with "C" are left out without
    // a warning. A code passed as supplier skips this test, even if the same code is also a
    // customer.
    if (tipo == kCliente) {
        const Lettura<QString> dichiarazione = tipoDichiarazioneIva(codice);
        if (dichiarazione.errore())
            return dichiarazione.fallimento;
        if (dichiarazione.valore == QStringLiteral("C"))
            return std::nullopt;
    }
    // Already handled in this run, and no warning to repeat: nothing more to read.
    if ((lista.contains(codice) || senzaRecord_.contains(codice)) && codiceNumerico(codice))
        return std::nullopt;
    const auto riga = cache_.rigaCA_ANAGRAFICHE(kVerificaAnaclifor, codice);
    if (riga.errore())
        return riga.fallimento;
    // An alphanumeric code passes the shortcut above at every call, so this warning is logged each
    // time the code turns up, also when the party is already written or has no row; in that last
    // case the name is left empty.
    if (!codiceNumerico(codice)) {
        const QString ragioneSociale =
            riga.trovato() ? colonnaAnagrafica(riga.valore, "des_ragsoc") : QString();
        uscita_.segnala(QStringLiteral("-Attenzione!! il cliente <") + codice +
                        QStringLiteral("- ") + ragioneSociale +
                        QStringLiteral("> ha una codifica alfanumerica; variare il codice da "
                                       "W-MIPAAF prima di confermare l'Importazione."));
    }
    // A code without party has nothing to write or mark.
    if (!riga.trovato()) {
        senzaRecord_.insert(codice);
        return std::nullopt;
    }
    const QVariant flagLetto =
        colonnaAllaPosizione(riga.valore, QLatin1StringView("val_campo_libero9"), posizioneFlag_);
    const std::optional<double> flag = flagInviato(flagLetto);
    // 0 and 2 are the values without the wine mark; 1 and 3 already carry it. A flag that is Null
    // or not a number does not count as 0: such a party goes out only with esportaSempreClifor.
    const bool daInviare = flag && (*flag == 0 || *flag == 2);
    if (!parametri_.esportaSempreClifor && !daInviare) {
        senzaRecord_.insert(codice);
        return std::nullopt;
    }
    // Reached with a listed code only when the code is alphanumeric, since numeric ones have
    // already returned. The warning has been given by now, and the record must not be written
    // twice.
    if (lista.contains(codice))
        return std::nullopt;
    // Listed before the record is built, so a record the file refuses is not tried again in this
    // run, however many movements name the party.
    lista.insert(codice);

    const Lettura<std::optional<Record>> record = Prepara_Riga_ANACLIFOR(codice);
    if (record.errore())
        return record.fallimento;
    if (!record.valore)
        return std::nullopt;
    if (const auto errore = uscita_.aggiungi(FileMipaaf::Anagrafiche, record.valore->riga)) {
        // Not written: not counted and not marked, so a later run sends it.
        cache_.contesto().dialoghi.critico(messaggioErroreCampoMipaaf(
            kCampiAnacli, kPreparaAnaclifor, errore->numero, errore->riporto()));
        return std::nullopt;
    }
    ++righe_;
    if (!record.valore->anomalie.isEmpty())
        uscita_.segnala(QStringLiteral("-Attenzione!! su File <ANACLIFOR> riga <") +
                        QString::number(righe_) + QStringLiteral("> Codice <") + codice +
                        QStringLiteral(">:") + record.valore->anomalie);
    if (parametri_.definitiva)
        marche_.anagrafiche.push_back(
            {codice, flagLetto, parametri_.esportaSempreClifor, righe_ - 1});
    return std::nullopt;
}

// Builds the 18 fields in file order from the party row, its nation and its locality. Lookups that
// find nothing leave their fields empty and the record is still built; only a database failure
// stops it. Empty fields that this kind of party should have are listed in the anomaly text, which
// does not keep the record from being written.
Lettura<std::optional<AnagraficheMipaaf::Record>>
AnagraficheMipaaf::Prepara_Riga_ANACLIFOR(const QString& codice) {
    const auto letta = cache_.rigaCA_ANAGRAFICHE(kPreparaAnaclifor, codice);
    if (letta.errore())
        return letta.fallitaCome<std::optional<Record>>();
    if (!letta.trovato())
        return {Esito::kNonTrovato, std::nullopt};
    const QSqlRecord& riga = letta.valore;

    QString iso;
    QString area;
    const QString nazione = colonnaAnagrafica(riga, "Cod_naz");
    if (!nazione.isEmpty()) {
        const auto dati = cache_.Leggi_CA_NAZIONI(nazione);
        if (dati.errore())
            return dati.fallitaCome<std::optional<Record>>();
        iso = dati.valore.iso;
        area = dati.valore.area;
    }
    // An area starting with 1 gives "UE", with 2 "EX", and everything else "IT". A party without
    // nation has an empty area, which reads as 0, so it is handled as Italian and is expected to
    // have the Italian fields.
    const double indicatore = ConversioniNumeriche::numeroIniziale(area);
    const QString classe = indicatore == 1   ? QStringLiteral("UE")
                           : indicatore == 2 ? QStringLiteral("EX")
                                             : QStringLiteral("IT");
    const bool italia = classe == QStringLiteral("IT");

    QString comune;
    QString provincia;
    const QString localita = colonnaAnagrafica(riga, "cod_localita_res");
    if (!localita.isEmpty()) {
        const auto lettaLocalita = Leggi_CA_LOCALITA(cache_.contesto(), 0, localita);
        if (lettaLocalita.errore())
            return lettaLocalita.fallitaCome<std::optional<Record>>();
        if (lettaLocalita.trovato()) {
            // The municipality code is the first three characters of uscita1. The province takes a
            // second read, with selector 1, on the code the first read gave in uscita2; without
            // that code, or without its row, the province stays empty.
            comune = senzaBlanchi(parte(lettaLocalita.valore.uscita1, 1, 3));
            const QString capoluogo = senzaBlanchi(lettaLocalita.valore.uscita2);
            if (!capoluogo.isEmpty()) {
                const auto lettaProvincia = Leggi_CA_LOCALITA(cache_.contesto(), 1, capoluogo);
                if (lettaProvincia.errore())
                    return lettaProvincia.fallitaCome<std::optional<Record>>();
                if (lettaProvincia.trovato())
                    provincia = senzaBlanchi(lettaProvincia.valore.uscita1);
            }
        }
    }
    const QVariant personaFisica = riga.value(QStringLiteral("flg_pers_fis"));
    const bool pf = !personaFisica.isNull() &&
                    ConversioniNumeriche::numeroDecimale(Db::testo(personaFisica)) == 1.0;

    // compilato says whether the field applies to this party, anomalia how to name it when it
    // applies but is blank. A null anomalia means that a blank is accepted without a warning.
    struct Campo {
        QString valore;
        bool compilato; // the field is filled in this case (else empty)
        const char* anomalia;
    };
    // The order of the entries is the order of the fields in the file, so an entry moved here
    // moves the column. An Italian company needs its VAT number and company name, while tax code,
    // first name and surname go out empty; a foreign person needs both names and the nation's ISO
    // code, but no tax code, postcode or ISTAT codes.
    const Campo campi[kCampiAnacli] = {
        {codice, true, nullptr},
        {classe, true, nullptr},
        {pf ? QStringLiteral("PF") : QStringLiteral("PG"), true, nullptr},
        {colonnaAnagrafica(riga, "cod_cfisc"), italia && pf, "Codice Fiscale Soggetto PF"},
        {colonnaAnagrafica(riga, "des_nome"), pf, "Nome del Soggetto PF"},
        {colonnaAnagrafica(riga, "des_cogn"), pf, "Cognome del Soggetto PF"},
        {colonnaAnagrafica(riga, "cod_piva"), italia && !pf, "Partita Iva Soggetto PG"},
        {colonnaAnagrafica(riga, "des_ragsoc"), !pf, "Ragione Sociale Soggetto PG"},
        {colonnaAnagrafica(riga, "des_indir_res"), true, "Indirizzo"},
        {colonnaAnagrafica(riga, "cod_cap_res"), italia, "CAP"},
        {comune, italia, "Cod.Istat Comune"},
        {provincia, italia, "Cod.Istat Provincia"},
        {iso, !italia, "Codice ISO Nazione"},
        {parametri_.cuaa, true, nullptr},
        {Stabilimento_Corrente, true, nullptr},
        {QStringLiteral("VI"), true, nullptr},
        {colonnaAnagrafica(riga, "des_localita_res"), true, "Comune Domicilio"},
        {colonnaAnagrafica(riga, "sig_prov_res"), true, italia ? "SIGLA PROVINCIA" : nullptr},
    };
    RecordMipaaf record(parametri_.separatore);
    Record risultato;
    for (const Campo& campo : campi) {
        // A field that does not apply is still written, as an empty one, so that the fields after
        // it keep their positions. It raises no anomaly.
        const QString valore = campo.compilato ? campo.valore : QString();
        record.campo(valore);
        if (campo.compilato && campo.anomalia && senzaBlanchi(valore).isEmpty())
            risultato.anomalie += QStringLiteral(".Il Campo <") +
                                  QString::fromUtf8(campo.anomalia) +
                                  QStringLiteral("> non è stato compilato. -");
    }
    risultato.riga = record.riga();
    return {Esito::kTrovato, risultato};
}

qint32 flagInviatoAnagrafica(const QVariant& flagPrecedente) {
    const std::optional<double> flag = flagInviato(flagPrecedente);
    if (!flag)
        return 1;
    const auto intero = ConversioniNumeriche::intero32(*flag);
    // Setting the lowest bit adds the wine mark without touching the others: 0 becomes 1, 2
    // becomes 3, and 1 and 3 stay as they are. A number that does not convert to 32 bits gives 1.
    return intero ? (*intero | 1) : 1;
}

namespace {

// The outcome of one claim: marked now, left because the row exists but was not changed, or no row
// with that code.
enum class Presa { Presa, Altrove, SenzaRiga };

// The claim of one entry: imposta on the row of its code, where nonMarcata holds when given
// (valori are the parameters of imposta). No row changed is another workstation's mark when
// the row is still there.
Risultato<Presa> prendi(Db& db, const QString& tabella, const QString& chiave,
                        const QString& imposta, const QString& nonMarcata, Parametri valori,
                        const QString& codice) {
    // Test and mark are one statement, so no other workstation can mark the row between a check
    // and the write. Table, column and condition are put into the text and come from the callers
    // below; the code is bound as a parameter.
    QString aggiorna =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(tabella, imposta, chiave);
    if (!nonMarcata.isEmpty())
        aggiorna += QStringLiteral(" AND ") + nonMarcata;
    // The code goes last because its placeholder in the WHERE follows those of the SET part.
    valori << codice;
    const auto scritte = db.esegui(aggiorna, valori);
    if (!scritte.ok())
        return {Presa::SenzaRiga, scritte.errore};
    if (scritte.valore > 0)
        return {Presa::Presa, {}};
    const auto esiste = db.scalare(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabella, chiave), {codice});
    if (!esiste.ok())
        return {Presa::SenzaRiga, esiste.errore};
    return {esiste.valore && esiste.valore->toInt() > 0 ? Presa::Altrove : Presa::SenzaRiga, {}};
}

// The entries in code order: every workstation takes the rows' locks in the same order.
std::vector<const VoceInvioMipaaf*> inOrdine(const std::vector<VoceInvioMipaaf>& voci) {
    // The pointers lead into voci, which must stay unchanged while they are used.
    std::vector<const VoceInvioMipaaf*> ordinate;
    ordinate.reserve(voci.size());
    for (const VoceInvioMipaaf& v : voci)
        ordinate.push_back(&v);
    std::sort(
        ordinate.begin(), ordinate.end(),
        [](const VoceInvioMipaaf* x, const VoceInvioMipaaf* y) { return x->codice < y->codice; });
    return ordinate;
}

} // namespace

EsitoMarcheInvioMipaaf registraMarcheInvioMipaaf(const ContestoHost& contesto,
                                                 const MarcheInvioMipaaf& marche) {
    EsitoMarcheInvioMipaaf esito;
    Db& comune = contesto.archiviComuni();
    const QString anagrafiche = contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"));
    // The wine mark added to what the flag holds at the claim, an oil mark set meanwhile kept; a
    // party written whatever its flag is marked whatever it holds, a flag other than 0 to 3
    // taking the mark of the one read.
    const QString aggiungeMarca = QStringLiteral(
        "val_campo_libero9 = CASE WHEN val_campo_libero9 IN (0, 2) THEN val_campo_libero9 + 1 "
        "WHEN val_campo_libero9 IN (1, 3) THEN val_campo_libero9 ELSE ? END");
    // The parameter is used only by the ELSE branch, so only for entries written whatever their
    // flag was; for the others the condition admits just 0 and 2. If a party was read with 0 and
    // holds 2 at the claim, it gets 3, not the 1 worked out from the old value.
    for (const VoceInvioMipaaf* v : inOrdine(marche.anagrafiche)) {
        const auto presa =
            prendi(comune, anagrafiche, QStringLiteral("cod_anagra"), aggiungeMarca,
                   v->sempre ? QString() : QStringLiteral("val_campo_libero9 IN (0, 2)"),
                   {flagInviatoAnagrafica(v->flagLetto)}, v->codice);
        // The first failure ends the claims. Marks already set are not undone here; that is left
        // to the caller's rollback.
        if (!presa.ok()) {
            esito.fallimento = Fallimento{kRoutineAggiornaAnagrafiche, presa.errore};
            return esito;
        }
        // Only a row marked by someone else hands its line back. A code whose row is gone is no
        // failure, and its record stays in the file.
        if (presa.valore == Presa::Altrove)
            esito.righeAnagrafiche.push_back(v->riga);
    }
    // Articles are in the company database, not in the common archives, and their flag has no
    // second mark to keep: it simply becomes '1'. A Null flag counts as not yet marked.
    for (const VoceInvioMipaaf* v : inOrdine(marche.articoli)) {
        const auto presa = prendi(
            contesto.azienda, QStringLiteral("MG_ARTBASE"), QStringLiteral("cod_art"),
            QStringLiteral("flg_trasf = '1'"),
            v->sempre ? QString() : QStringLiteral("(flg_trasf IS NULL OR flg_trasf <> '1')"), {},
            v->codice);
        if (!presa.ok()) {
            esito.fallimento = Fallimento{kRoutineAggiornaMarcaArticoli, presa.errore};
            return esito;
        }
        if (presa.valore == Presa::Altrove)
            esito.righeArticoli.push_back(v->riga);
    }
    return esito;
}
