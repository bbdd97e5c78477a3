/*
 * Updates the party master and its history with what the telematic files need, in three
 * independent passes. The import turns the exported text into records, finds each party by VAT
 * number or tax code, writes its subject code in a transaction of its own and logs those it cannot
 * match. The second pass marks the parties that hold a code, so it belongs after the import. The
 * third clears placeholder VAT numbers party by party. The import shows its own messages, while
 * the other two return a count and the failure that stopped them.
 */
#include "oil/telematic/SoggettiSian.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/CodiciIstat.h"
#include "hostdb/ValoriHost.h"
#include "oil/TestiMessaggiOlio.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/FileIntero.h"
#include "platform/FileLog.h"
#include "platform/RiportoFallimenti.h"

#include <QSqlRecord>
#include <QStringList>

#include <optional>

namespace {

// Eleven zeros with two uses: the value that the alignment looks for, and the padding that brings
// a shorter VAT number to eleven digits.
const QString kPartitaIvaSegnaposto = QStringLiteral("00000000000");
const QString kIntestazione = QStringLiteral("Codice Soggetto");

// One record of the subjects file.
struct RecordSoggetto {
    QString codice; // field 1, trimmed
    QString cfPi;   // field 2, as it stands
    QString stato;  // field 3, trimmed
    QString nome;   // field 4, trimmed
};

// The records after the heading line; lines before it, and later headings, are skipped.
QList<RecordSoggetto> recordSoggetti(const QByteArray& contenuto) {
    QList<RecordSoggetto> records;
    bool dopoIntestazione = false;
    const QString testo = Cp1252::decode(contenuto);
    for (QString riga : testo.split(u'\n')) {
        // Trimming also drops the carriage return of a Windows line end. A blank line becomes ";"
        // and gives a record with an empty code, which the import passes over.
        riga = riga.trimmed() + u';';
        if (riga.left(kIntestazione.size()) == kIntestazione) {
            dopoIntestazione = true;
            continue;
        }
        if (!dopoIntestazione)
            continue;
        const QStringList campi = riga.split(u';');
        RecordSoggetto r;
        // value() gives an empty text for a missing field, so a short line is harmless: "123;ABC"
        // yields code 123 and number ABC, with state and name empty.
        r.codice = campi.value(0).trimmed();
        r.cfPi = campi.value(1);
        r.stato = campi.value(2).trimmed();
        r.nome = campi.value(3).trimmed();
        records << r;
    }
    return records;
}

QString tabella(const ContestoHost& contesto, const char* nome) {
    return contesto.tabellaComune(QString::fromLatin1(nome));
}

// A sent state marked as sent: 0 becomes 2, 1 becomes 3.
int inviato(int stato) {
    // States from 2 up are already sent and stay as they are, so applying it twice changes nothing
    // more.
    return stato < 2 ? stato + 2 : stato;
}

QVariant nulloSeVuoto(const QVariant& valore) {
    // An invalid QVariant is bound as Null, so an empty text never reaches the column as "".
    if (!valore.isValid() || valore.toString().isEmpty())
        return QVariant();
    return valore;
}

} // namespace

namespace SoggettiSian {

Lettura<bool> Aggiorna_CA_LOCALITA(const ContestoHost& contesto, const QString& codAnagra,
                                   const QString& codiceSian) {
    Db& db = contesto.archiviComuni();
    Transazione transazione(db);
    if (!transazione.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaLocalita, transazione.errore(), false);
    const auto anagrafica =
        db.esegui(QStringLiteral("UPDATE %1 SET sig_tel2_fis = ? WHERE cod_anagra = ?")
                      .arg(tabella(contesto, "CA_ANAGRAFICHE")),
                  {codiceSian, codAnagra});
    if (!anagrafica.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaLocalita, anagrafica.errore, false);
    // Leaves before the history is touched and without confirming the transaction.
    if (anagrafica.valore == 0)
        return esitoLettura(Esito::kNonTrovato);
    const auto storico =
        db.esegui(QStringLiteral("UPDATE %1 SET sig_tel2_fis = ? WHERE cod_anagra = ?")
                      .arg(tabella(contesto, "CA_ANAGRAFICHE_STO")),
                  {codiceSian, codAnagra});
    if (!storico.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaLocalita, storico.errore, false);
    if (const DbError confermata = transazione.conferma())
        return Lettura<bool>::fallita(kRoutineAggiornaLocalita, confermata, false);
    // The commit is already done here. The import counts only kTrovato, so a party without history
    // rows gets its code but is missing from the total.
    return esitoLettura(storico.valore == 0 ? Esito::kNonTrovato : Esito::kTrovato);
}

// Opens no transaction itself: allineaPartiteIvaSegnaposto calls it inside its own, so that master
// and history change together or not at all.
DbError Aggiorna_CA_ANAGRAFICHE_STO(const ContestoHost& contesto, const QString& codAnagra,
                                    const QVariant& partitaIva, int flag, int stato) {
    return contesto.archiviComuni()
        .esegui(QStringLiteral("UPDATE %1 SET cod_piva = ?, flg_piva_ver = ?, "
                               "val_campo_libero9 = ? WHERE cod_anagra = ?")
                    .arg(tabella(contesto, "CA_ANAGRAFICHE_STO")),
                {nulloSeVuoto(partitaIva), QString::number(flag), stato, codAnagra})
        .errore;
}

} // namespace SoggettiSian

EsitoImportSoggettiSian importaSoggettiSian(const ContestoHost& contesto,
                                            const QString& fileSoggetti, const QString& cartellaLog,
                                            const QString& titolo,
                                            const std::function<void(const QString&)>& pannello) {
    FileLog log(cartellaLog, kLogSoggettiSian);
    // Without a log the import does not start, since unmatched parties could not be recorded; the
    // result is then 0 updated.
    if (const auto& errore = log.erroreCreazione()) {
        contesto.dialoghi.critico(errore->riporto(), titolo);
        return {};
    }
    int aggiornate = 0;
    const FileIntero file = FileIntero::leggi(fileSoggetti);
    // A file whose folder is missing is missing too.
    if (file.errore && (file.errore->tipo == ErroreFile::Tipo::NonTrovato ||
                        file.errore->tipo == ErroreFile::Tipo::PercorsoMancante)) {
        contesto.dialoghi.critico(
            QStringLiteral("Il file dei codici Soggetti non è presente. Impossibile Proseguire"),
            titolo);
    } else if (file.errore) {
        contesto.dialoghi.critico(file.errore->riporto(), titolo);
    } else {
        const QList<RecordSoggetto> records = recordSoggetti(file.contenuto);
        for (const RecordSoggetto& r : records) {
            // A record without a subject code has nothing to write and is skipped without a log
            // line.
            if (r.codice.isEmpty())
                continue;
            const QString cfPi = r.cfPi.trimmed();
            QString cercato = r.cfPi;
            QString codAnagra;
            if (!cfPi.isEmpty()) {
                // A leading number above zero means a VAT number, anything else a tax code. The
                // VAT number is padded on the left: "1234567890" is searched as "01234567890".
                const bool partitaIva = ConversioniNumeriche::numeroIniziale(cfPi) > 0;
                if (partitaIva)
                    cercato = (kPartitaIvaSegnaposto + cfPi).right(kPartitaIvaSegnaposto.size());
                const auto trovata = Leggi_CA_ANAGRAFICHE(
                    contesto, cercato, partitaIva ? kPerPartitaIva : kPerCodiceFiscale);
                // Leaves the loop, not the function: parties already written stay, and the log is
                // still closed and the total shown.
                if (trovata.errore()) {
                    riporta(contesto, trovata.fallimento);
                    break;
                }
                if (trovata.trovato())
                    codAnagra = trovata.valore.toString();
            }
            const QString riferimento = QStringLiteral("La Anagrafica con CF/PI <") + cercato +
                                        u'-' + r.nome + QStringLiteral("> (Cod.su SIAN:");
            // Reached both when the look-up finds no party and when the record has no number to
            // search by.
            if (codAnagra.isEmpty()) {
                log.scrivi(riferimento + r.codice + QStringLiteral(") non è presente su q/"));
                continue;
            }
            // A subject code equal to the party's own code is written as an empty text, which also
            // keeps that party out of marcaSoggettiSian.
            const QString codice = r.codice == codAnagra ? QString() : r.codice;
            const Lettura<bool> scritto =
                SoggettiSian::Aggiorna_CA_LOCALITA(contesto, codAnagra, codice);
            if (scritto.errore()) {
                riporta(contesto, scritto.fallimento);
                break;
            }
            if (scritto.esito == Esito::kTrovato) {
                ++aggiornate;
                pannello(QStringLiteral("Aggiornato anagrafica ") + codAnagra + u'-' + r.nome);
            }
            // The state does not hold back the code, already written above; any other state just
            // adds a line to the log.
            if (r.stato != QStringLiteral("VALIDO") && r.stato != QStringLiteral("PARTITA IVA") &&
                r.stato != QStringLiteral("SOGGETTO ESTERO"))
                log.scrivi(riferimento + codice + QStringLiteral(") risulta nello Stato: ") +
                           r.stato);
        }
    }
    // Closed before the final message, which sends the user to read it.
    if (const auto errore = log.chiudi())
        contesto.dialoghi.critico(errore->riporto(), titolo);
    // Also shown after a missing or unreadable file, since the total is then still 0.
    if (aggiornate == 0)
        contesto.dialoghi.informazione(
            QStringLiteral("Non ci Sono Anagrafiche da aggiornare. Controllare il file di log <") +
                log.percorso() + QStringLiteral("> delle anagrafiche non aggiornate"),
            titolo);
    else
        contesto.dialoghi.informazione(
            QStringLiteral("Sono state aggiornate n. ") + contaNeiMessaggi(aggiornate) +
                QStringLiteral(" Anagrafiche. Controllare il file di "
                               "log <") +
                log.percorso() + QStringLiteral("> delle anagrafiche non trovate"),
            titolo);
    pannello(QString());
    return {aggiornate};
}

ConteggioSoggettiSian marcaSoggettiSian(const ContestoHost& contesto) {
    Db& db = contesto.archiviComuni();
    // One statement does the whole pass, and its count of affected rows is the result. The history
    // table is not touched.
    const auto r = db.esegui(
        QStringLiteral("UPDATE %1 SET ind_dom_diverso = '9' WHERE sig_tel2_fis IS NOT NULL AND "
                       "sig_tel2_fis <> ''")
            .arg(tabella(contesto, "CA_ANAGRAFICHE")));
    if (!r.ok())
        return {0, Fallimento{QStringLiteral("CMD_Istat"), r.errore}};
    return {r.valore, std::nullopt};
}

namespace {

// The new values for one party, written alike to its master row and its history rows.
struct AnagraficaDaAllineare {
    QString codAnagra;
    QVariant partitaIva; // invalid for Null
    int flag = 0;
    int stato = 0;
};

// The change of one party, or nullopt when it is passed over.
std::optional<AnagraficaDaAllineare> allineamento(const QSqlRecord& r) {
    const QVariant stato = r.value(QStringLiteral("val_campo_libero9"));
    const QVariant piva = r.value(QStringLiteral("cod_piva"));
    const QVariant nazione = r.value(QStringLiteral("Cod_naz"));
    // A Null in any of the three columns passes the party over. This includes an Italian party
    // already aligned, whose VAT number is now Null, so a second run does not count it again.
    if (stato.isNull() || piva.isNull() || nazione.isNull())
        return std::nullopt;
    AnagraficaDaAllineare a;
    a.codAnagra = Db::testo(r.value(QStringLiteral("cod_anagra")));
    a.stato = static_cast<int>(ConversioniNumeriche::numeroIniziale(Db::testo(stato)));
    // Only unsent parties that hold exactly the placeholder go on.
    if (a.stato >= 2 || Db::testo(piva) != kPartitaIvaSegnaposto)
        return std::nullopt;
    a.flag = static_cast<int>(
        ConversioniNumeriche::numeroIniziale(Db::testo(r.value(QStringLiteral("flg_piva_ver")))));
    const QString naz = Db::testo(nazione).trimmed();
    // Both "IT" and "000" stand for Italy in the country column.
    const bool italiana = naz == QStringLiteral("IT") || naz == QStringLiteral("000");
    if (italiana) {
        a.partitaIva = QVariant();
    } else {
        // A foreign party keeps the placeholder, so without the flag there would be nothing to
        // change.
        if (a.flag != 1)
            return std::nullopt;
        a.partitaIva = kPartitaIvaSegnaposto;
    }
    // A foreign party with flag 1 and state 0 ends with flag 0 and state 2. An Italian one with
    // flag 0 skips this step: it loses the number but keeps its state.
    if (a.flag == 1) {
        a.flag = 0;
        a.stato = inviato(a.stato);
    }
    return a;
}

} // namespace

ConteggioSoggettiSian allineaPartiteIvaSegnaposto(const ContestoHost& contesto) {
    const QString routine = QStringLiteral("Cmd_VerPI");
    Db& db = contesto.archiviComuni();
    // The rows are all read before the first update, so the loop works on the values as they were
    // at the start.
    const auto righe = db.righe(
        QStringLiteral("SELECT cod_anagra, cod_piva, Cod_naz, flg_piva_ver, val_campo_libero9 "
                       "FROM %1 ORDER BY cod_anagra")
            .arg(tabella(contesto, "CA_ANAGRAFICHE")));
    if (!righe.ok())
        return {0, Fallimento{routine, righe.errore}};
    int allineate = 0;
    for (const QSqlRecord& r : righe.valore) {
        const auto a = allineamento(r);
        if (!a)
            continue;
        // One transaction for each party, inside the loop: a failure undoes the current party
        // only, and those before it stay committed.
        Transazione transazione(db);
        // Carries the first failure through the steps; each one runs only while it is still ok, so
        // nothing is confirmed after a failed update.
        DbError errore = transazione.errore();
        if (errore.ok()) {
            const auto scritto = db.esegui(
                QStringLiteral("UPDATE %1 SET cod_piva = ?, flg_piva_ver = ?, "
                               "val_campo_libero9 = ? WHERE cod_anagra = ?")
                    .arg(tabella(contesto, "CA_ANAGRAFICHE")),
                {nulloSeVuoto(a->partitaIva), QString::number(a->flag), a->stato, a->codAnagra});
            errore = scritto.errore;
        }
        if (errore.ok())
            if (const DbError storico = SoggettiSian::Aggiorna_CA_ANAGRAFICHE_STO(
                    contesto, a->codAnagra, a->partitaIva, a->flag, a->stato))
                return {allineate, Fallimento{SoggettiSian::kRoutineStorico, storico}};
        if (errore.ok())
            errore = transazione.conferma();
        if (!errore.ok())
            return {allineate, Fallimento{routine, errore}};
        // Counted only after the commit, so the number returned with a failure is that of the
        // parties really saved.
        ++allineate;
    }
    return {allineate, std::nullopt};
}
