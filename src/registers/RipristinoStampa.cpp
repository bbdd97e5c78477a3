/*
 * Takes back the printed state of a register: it clears the register's flag on the movements of a
 * period, fills the container of bulk oil rows from their lot, or rewrites the register's progress
 * row. esegui checks the request, asks for confirmation and then branches on sceltaLavoro. The two
 * jobs on movements go through ripristina, whose single transaction holds the scan and the
 * optional reset of the totals. The inner steps return their failures, and esegui shows them after
 * that transaction has ended. The oil parameters must be loaded before a scan that compares
 * articles with them.
 */
#include "registers/RipristinoStampa.h"

#include "hostdb/Articoli.h"
#include "hostdb/Lotti.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

#include <QDate>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace {

const QString kSub = QStringLiteral("CmdOk_Su_Form");
const QString kACapoCrLf = QStringLiteral("\r\n");
// Record "009" missing, or without the goods group (or bulk subgroup) of the oil articles.
const QString kParametriOlioMancanti =
    QStringLiteral("Non sono stati impostati i <Parametri di Identificazione degli Articoli> nei "
                   "Parametri del Registro Carico e Scarico delle Olive e degli Oli. Impossibile "
                   "proseguire");

// A number typed in a field ("12", "1,5", "+3"), rounded into [minimo, massimo]; 0 when none.
qint64 interoDaTesto(const QString& testo, qint64 minimo, qint64 massimo) {
    // The comma becomes a point before the conversion: "1,5" is 1.5 and rounds to 2, "-1,5" to -2.
    // Text with both separators, such as "1.234,5", turns into "1.234.5", which is no number and
    // gives 0.
    bool ok = false;
    const double valore = QString(testo).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valore))
        return 0;
    return std::clamp(static_cast<qint64>(std::llround(valore)), minimo, massimo);
}

QDate dataDaAaaaMmGg(const QString& testo) {
    return QDate::fromString(testo, QStringLiteral("yyyyMMdd"));
}

} // namespace

// The entries stand in option order without gaps, because registroRipristino finds them by
// position. An entry with an empty code is refused by esegui.
const std::array<RegistroRipristino, kRegistriRipristino>& registriRipristino() {
    static const std::array<RegistroRipristino, kRegistriRipristino> registri{{
        {1, "Registro delle Operazioni di Cantina", true, "RCOM", "XX_PRO_CATVINO", 34},
        {2, "Registro di Imbottigliamento", true, "RIMB", "XX_PRO_FORMATI", 5},
        {3, "Libero ", false, "RETF", "", 0},
        {4, "Libero ", false, "REG1", "", 0},
        {5, "Libero ", false, "REG2", "", 0},
        {6, "Registro di Carico/Scarico Accise Vini", true, "ALCOAV", "XX_PRO_ACCISE", 0},
        {7, "Ra", false, "", "", 0},
        {8, "Registro di Carico/Scarico Olio", true, "RCSO", "XX_PRO_CATOLIO", 14},
        {9, "Registro delle Attività di Molitura", true, "RMOL", "", 0},
        {10, "Registro delle Temperature di Lavorazione", true, "RTEM", "", 0},
        {11, "Registro di Carico/Scarico della Sansa", true, "RSAN", "", 0},
        {12, "Registro di Carico/Scarico Acque di Vegetazione", true, "RACQ", "", 0},
        {13, "Registro di Lavorazione Olio IGP", true, "RIGP", "", 0},
    }};
    return registri;
}

const RegistroRipristino* registroRipristino(int opzione) {
    if (opzione < 1 || opzione > kRegistriRipristino)
        return nullptr;
    // Options count from 1 and the array from 0: option 9 is the entry at index 8.
    return &registriRipristino()[static_cast<size_t>(opzione - 1)];
}

std::optional<qint16> esercizioDaTesto(const QString& testo) {
    bool ok = false;
    const double valore = QString(testo).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    // In the default rounding mode a half goes to the even number, so "2023,5" and "2024,5" both
    // give 2024. The range is tested before the cast, since casting a double that does not fit is
    // undefined; "40000" therefore gives no year instead of the nearest limit.
    const double arrotondato = std::nearbyint(valore);
    if (arrotondato < std::numeric_limits<qint16>::min() ||
        arrotondato > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(arrotondato);
}

RipristinoStampa::RipristinoStampa(ContestoHost host, QString titolo)
    : host_(std::move(host)), titolo_(std::move(titolo)) {}

// Validates first, asks second and writes last, so each refusal or No leaves the database as it
// was. A refused field comes back in esito.fuoco; a question answered No, or an option without a
// code, returns without one.
RipristinoStampa::Esito RipristinoStampa::esegui(const RichiestaRipristino& r) {
    Esito esito;
    const RegistroRipristino* registro = registroRipristino(r.opzione);
    if (!registro || registro->codice.isEmpty())
        return esito;
    // Shows the message, marks the field to go back to and returns the result with eseguito not
    // set.
    const auto rifiuta = [&](const char* testo, Campo campo) {
        host_.dialoghi.messaggio(QString::fromUtf8(testo), titolo_, Dialoghi::Icona::Informazione);
        esito.fuoco = campo;
        return esito;
    };
    if (r.deposito.isEmpty())
        return rifiuta("Occorre scegliere il deposito da trattare", Campo::Deposito);
    const std::optional<qint16> esercizio = esercizioDaTesto(r.esercizio);
    if (!esercizio)
        return rifiuta("Occorre scegliere l'esercizio da trattare", Campo::Esercizio);
    // The period matters only to the jobs that scan movements, 0 and 3; choice 2 writes the
    // progress row and ignores it.
    const bool scansioneMovimenti = r.sceltaLavoro == 0 || r.sceltaLavoro == 3;
    if (scansioneMovimenti) {
        // Choice 3 too needs a period; only a restore must stay within one year.
        if (r.inizio.isEmpty() || r.fine.isEmpty())
            return rifiuta("Il Periodo da Ripristinare e' obbligatorio", Campo::DataIniziale);
        // A typed day that does not exist (31/02) would bind as no date and select every row.
        if (!dataDaAaaaMmGg(r.inizio).isValid())
            return rifiuta("Il Periodo da Ripristinare e' obbligatorio", Campo::DataIniziale);
        if (!dataDaAaaaMmGg(r.fine).isValid())
            return rifiuta("Il Periodo da Ripristinare e' obbligatorio", Campo::DataFinale);
        // Comparing the texts is enough here, as both were just parsed as yyyyMMdd.
        if (r.inizio > r.fine)
            return rifiuta("La Data Finale deve essere maggiore della data Iniziale",
                           Campo::DataFinale);
        if (r.sceltaLavoro == 0 && r.inizio.left(4) != r.fine.left(4))
            return rifiuta("Non è consentito il ripristino di un periodo a cavallo di due esercizi",
                           Campo::DataIniziale);
    }
    // The milling register and the lot codes work on the oil articles only.
    if (r.sceltaLavoro == 3 || (r.sceltaLavoro == 0 && registro->opzione == 9)) {
        // The bulk subgroup is required for choice 3 only, as the milling restore compares nothing
        // but the goods group.
        const Lettura<bool> olio = caricaParametriOlio(r.sceltaLavoro == 3);
        if (olio.errore()) {
            ContestoSuite contesto = contestoSuite(host_);
            riporta(contesto, olio.fallimento);
            return esito;
        }
        if (!olio.valore) {
            host_.dialoghi.messaggio(kParametriOlioMancanti, titolo_,
                                     Dialoghi::Icona::Informazione);
            return esito;
        }
    }
    // The yearly reset counts only together with a restore: with choice 3 the tick is ignored and
    // its question is not asked.
    const bool azzera = r.azzeramentoTotale && r.sceltaLavoro == 0;
    if (azzera &&
        !host_.dialoghi.domandaSiNo(
            QStringLiteral("Con la scelta <Azzera Intero Esercizio> la procedura elimina i "
                           "progressivi dell' intero anno selezionato.") +
                kACapoCrLf + QStringLiteral("Vuoi Continuare ?"),
            QStringLiteral("Azzeramento Progressivi Registro"), Dialoghi::Icona::Nessuna,
            Dialoghi::Risposta::No))
        return esito;
    // Both questions come before ripristina opens its transaction, so none stays open while the
    // user decides. The preselected answer is No.
    if (scansioneMovimenti &&
        !host_.dialoghi.domandaSiNo(
            QStringLiteral("Prima di utilizzare il presente programma si consiglia di eseguire "
                           "la copia del DB di q/.") +
                kACapoCrLf + QStringLiteral("Vuoi Continuare ?"),
            QStringLiteral("Ripristino Stampa Movimenti su Registri"), Dialoghi::Icona::Nessuna,
            Dialoghi::Risposta::No))
        return esito;

    // Set before the work starts, so it stays true when the database then fails: it tells that the
    // run went past the checks and questions, not that it succeeded.
    esito.eseguito = true;
    if (scansioneMovimenti) {
        // Shown once the restore's transaction is rolled back.
        const Lettura<qint32> trattati =
            ripristina(r, *registro, azzera ? esercizio : std::nullopt);
        if (trattati.errore()) {
            riporta(host_, trattati.fallimento);
            return esito;
        }
        esito.trattati = trattati.valore;
        host_.dialoghi.messaggio(
            esito.trattati < 1
                ? QStringLiteral("Non ci sono movimenti che soddisfano le selezioni programmate")
                : QStringLiteral("Elaborazione terminata con successo. Sono Stati Trattati n.  ") +
                      QString::number(esito.trattati) + QStringLiteral(" Movimenti di magazzino"),
            titolo_, Dialoghi::Icona::Informazione);
    } else if (r.sceltaLavoro == 2) {
        // The year was checked above for every choice, so the optional holds a value here.
        if (const auto fallimento = scriviProgressivi(r, *registro, *esercizio))
            riporta(host_, *fallimento);
        else
            host_.dialoghi.messaggio(QStringLiteral("Progressivi del registro aggiornati"), titolo_,
                                     Dialoghi::Icona::Informazione);
    }
    return esito;
}

// Scan and reset are stored together or not at all: a return before conferma leaves the
// transaction unconfirmed, and the flags already cleared come back. The count is returned only
// after a successful commit.
Lettura<qint32> RipristinoStampa::ripristina(const RichiestaRipristino& r,
                                             const RegistroRipristino& registro,
                                             std::optional<qint16> esercizioDaAzzerare) {
    Transazione transazione(host_.azienda);
    if (!transazione.ok())
        return Lettura<qint32>::fallita(kSub, transazione.errore());
    // Article values are remembered for one run only; a later run must see articles changed in
    // between.
    articoli_.clear();
    const Lettura<qint32> trattati = scansione(r, registro);
    if (trattati.errore())
        return trattati;
    if (esercizioDaAzzerare) {
        if (auto fallimento = azzeraEsercizio(r, registro, *esercizioDaAzzerare))
            return Lettura<qint32>::fallita(std::move(*fallimento));
    }
    if (const DbError confermata = transazione.conferma(); !confermata.ok())
        return Lettura<qint32>::fallita(kSub, confermata);
    return trattati;
}

// The value tells whether the parameters can be used, apart from a failed read. An empty group
// must count as missing: valoreArticolo gives "" for an article not found, which would otherwise
// equal an empty group and pass as oil.
Lettura<bool> RipristinoStampa::caricaParametriOlio(bool servonoSfusi) {
    ContestoSuite contesto = contestoSuite(host_);
    const LetturaParametriOlio lettura = leggiParametriOlio(contesto);
    if (lettura.esito == ::Esito::kErroreDb)
        return Lettura<bool>::fallita(lettura.fallimento, false);
    olio_ = lettura.valore;
    return {::Esito::kTrovato, lettura.esito == ::Esito::kTrovato && !olio_.gruppoOlio.isEmpty() &&
                                   (!servonoSfusi || !olio_.sottogruppoSfusi.isEmpty())};
}

// Reads one value of an article, chosen by the selector, and keeps it by article and selector,
// since many rows share the same article. An article not found is remembered as "" and not looked
// up again; a failure is not remembered.
Lettura<QString> RipristinoStampa::valoreArticolo(const QString& codiceArticolo, qint16 selettore) {
    const auto chiave = qMakePair(codiceArticolo, selettore);
    const auto trovato = articoli_.constFind(chiave);
    if (trovato != articoli_.constEnd())
        return {::Esito::kTrovato, *trovato};
    const Lettura<QVariant> lettura = Leggi_MG_ArtBase(host_, codiceArticolo, selettore);
    if (lettura.errore())
        return lettura.fallitaCome<QString>();
    const QString valore = lettura.trovato() ? lettura.valore.toString() : QString();
    articoli_.insert(chiave, valore);
    return {::Esito::kTrovato, valore};
}

Lettura<qint32> RipristinoStampa::scansione(const RichiestaRipristino& r,
                                            const RegistroRipristino& registro) {
    const QDate inizio = dataDaAaaaMmGg(r.inizio);
    // The upper limit is the day after the end, excluded, so movements with a time on the last day
    // are taken too: an end of 20240131 selects everything before 1 February.
    const QDate dopoFine = dataDaAaaaMmGg(r.fine).addDays(1);
    const auto righe = host_.azienda.righe(
        QStringLiteral("SELECT prg_movimento, prg_movimento_riga, cod_dep_mov, des_campo_libero6, "
                       "ind_tiporiga, Cod_Art, des_campo_libero4 FROM MG_MOVMAGR "
                       "WHERE dat_movimento >= ? AND dat_movimento < ? ORDER BY dat_movimento"),
        {inizio, dopoFine});
    if (!righe.ok())
        return Lettura<qint32>::fallita(kSub, righe.errore);
    qint32 trattati = 0;
    for (const QSqlRecord& riga : righe.valore) {
        // The depot is compared exactly, as typed.
        if (Db::testo(riga.value(QStringLiteral("cod_dep_mov"))) != r.deposito)
            continue;
        // Choice 3 leaves the printed flags alone and counts the rows whose container was written;
        // the rest of the loop serves the restore.
        if (r.sceltaLavoro == 3) {
            const Lettura<bool> trattato = contenitoreDaLotto(riga);
            if (trattato.errore())
                return trattato.fallitaCome<qint32>();
            if (trattato.valore)
                ++trattati;
            continue;
        }
        const Lettura<bool> daTrattare = daRipristinare(registro, riga);
        if (daTrattare.errore())
            return daTrattare.fallitaCome<qint32>();
        if (!daTrattare.valore)
            continue;
        // The value as read is kept beside the changed one because the UPDATE below compares the
        // row with it.
        const QVariant prima = riga.value(QStringLiteral("des_campo_libero6"));
        StatoStampatoRegistri stato = StatoStampatoRegistri::daCampo(prima);
        stato.azzera(registro.opzione);
        QString sql = QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ?");
        Parametri parametri{stato.testo()};
        // The excise register also loses the reference kept in des_campo_libero3. The parameter is
        // added together with its SET text, so that the placeholders and the values stay in step.
        if (registro.accise()) {
            sql += QStringLiteral(", des_campo_libero3 = ?");
            parametri << QStringLiteral("");
        }
        // Optimistic check: a row changed meanwhile by someone else is left alone.
        sql += QStringLiteral(" WHERE prg_movimento = ? AND prg_movimento_riga = ? "
                              "AND des_campo_libero6 = ?");
        // These three must follow the SET values, in the order of the WHERE: movement, row, flags
        // as read.
        parametri << riga.value(QStringLiteral("prg_movimento"))
                  << riga.value(QStringLiteral("prg_movimento_riga")) << prima.toString();
        const auto scritta = host_.azienda.esegui(sql, parametri);
        if (!scritta.ok())
            return Lettura<qint32>::fallita(kSub, scritta.errore);
        // Only rows really changed are counted: of ten rows to restore, one changed meanwhile by
        // someone else gives nine, without an error.
        if (scritta.valore > 0)
            ++trattati;
    }
    return {::Esito::kTrovato, trattati};
}

Lettura<bool> RipristinoStampa::daRipristinare(const RegistroRipristino& registro,
                                               const QSqlRecord& riga) {
    const QVariant flag = riga.value(QStringLiteral("des_campo_libero6"));
    // Null flags hold no mark to clear, and the comparison with "=" in the UPDATE could never
    // match a Null.
    if (flag.isNull())
        return {::Esito::kTrovato, false};
    if (!StatoStampatoRegistri::daCampo(flag).impostata(registro.opzione))
        return {::Esito::kTrovato, false};
    // Position 9 of wine rows holds their ageing state: the milling register clears it on
    // rows of oil articles only.
    if (registro.opzione == 9) {
        // Selector 7 is the goods group. The article is read only after the flag was found set,
        // which spares the lookup for the other rows.
        const Lettura<QString> gruppo =
            valoreArticolo(Db::testo(riga.value(QStringLiteral("Cod_Art"))), 7);
        if (gruppo.errore())
            return gruppo.fallitaCome<bool>();
        return {::Esito::kTrovato, gruppo.valore == olio_.gruppoOlio};
    }
    return {::Esito::kTrovato, true};
}

// Writes the lot code of a bulk oil row into des_campo_libero4 when that code is also the code of
// a container. Every condition not met gives a plain false, so the scan goes on to the next row;
// only a database failure stops it.
Lettura<bool> RipristinoStampa::contenitoreDaLotto(const QSqlRecord& riga) {
    const Lettura<bool> no{::Esito::kTrovato, false};
    if (Db::testo(riga.value(QStringLiteral("ind_tiporiga"))) != QStringLiteral("A"))
        return no;
    const QString articolo = Db::testo(riga.value(QStringLiteral("Cod_Art")));
    // The article's goods group, bulk subgroup and lot flag, read in this order as far as needed.
    const std::pair<qint16, QString> condizioni[] = {
        {7, olio_.gruppoOlio}, {11, olio_.sottogruppoSfusi}, {4, QStringLiteral("1")}};
    // The first value that differs ends the loop, so the later ones are not read. Before the lot
    // flag, selector 4, the row's own field is tested: a container already written there is kept,
    // and blanks alone count as empty.
    for (const auto& [selettore, atteso] : condizioni) {
        if (selettore == 4 &&
            !Db::testo(riga.value(QStringLiteral("des_campo_libero4"))).trimmed().isEmpty())
            return no;
        const Lettura<QString> valore = valoreArticolo(articolo, selettore);
        if (valore.errore())
            return valore.fallitaCome<bool>();
        if (valore.valore != atteso)
            return no;
    }
    const qint32 movimento = riga.value(QStringLiteral("prg_movimento")).toInt();
    const auto numeroRiga =
        static_cast<qint16>(riga.value(QStringLiteral("prg_movimento_riga")).toInt());
    const auto letto = Leggi_MG_LOTTI_RIG(host_, articolo, movimento, numeroRiga);
    if (letto.errore())
        return letto.fallitaCome<bool>();
    if (!letto.trovato())
        return no;
    const QString lotto = letto.valore.codiceLotto;
    // The lot counts as a container only when XX_TAB_RECIPIENTI holds the same code; any other lot
    // leaves the row as it is.
    const auto recipiente = host_.azienda.scalare(
        QStringLiteral("SELECT Cod_Rec FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"), {lotto});
    if (!recipiente.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_XX_RECIPIENTE"), recipiente.errore);
    if (!recipiente.valore)
        return no;
    const auto scritta = host_.azienda.esegui(
        QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero4 = ? WHERE prg_movimento = ? AND "
                       "prg_movimento_riga = ?"),
        {lotto, movimento, numeroRiga});
    if (!scritta.ok())
        return Lettura<bool>::fallita(QStringLiteral("Filtra_Movimenti"), scritta.errore);
    // True only when the UPDATE reached a row, which is what the scan counts.
    return {::Esito::kTrovato, scritta.valore > 0};
}

// Resets the progress row and the stored totals of the register for the depot. It runs inside the
// transaction of ripristina, after the scan, so a failure here also undoes the flags cleared
// before it.
std::optional<Fallimento> RipristinoStampa::azzeraEsercizio(const RichiestaRipristino& r,
                                                            const RegistroRipristino& registro,
                                                            qint16 esercizio) {
    if (registro.accise()) {
        qint16 modo = 1;
        if (const DbError errore =
                Scrive_su_XX_PRO_ACCISE(host_.azienda, modo, registro.codice, r.deposito, 0, 0, 0,
                                        QStringLiteral("Null"), 0))
            return Fallimento{kRoutineScriveProAccise, errore};
        const auto cancellate = host_.azienda.esegui(
            QStringLiteral("DELETE FROM XX_PRO_ACCISE WHERE cod_dep = ?"), {r.deposito});
        return Fallimento::seErrore(kSub, cancellate.errore);
    }
    if (const DbError errore = Scrive_su_XX_PRO_REGLUTEM(
            host_.azienda, 1, registro.codice, r.deposito, esercizio, 0, 0, QStringLiteral("Null")))
        return Fallimento{kRoutineScriveProRegLutem, errore};
    // Registers 9 to 13 keep no table of totals: for them resetting the progress row is all there
    // is to do.
    if (registro.tabellaTotali.isEmpty())
        return std::nullopt;
    // A placeholder cannot stand for a table name, so the name is joined into the text. It comes
    // from the fixed list in registriRipristino, not from the request.
    const auto cancellate =
        host_.azienda.esegui(QStringLiteral("DELETE FROM ") + registro.tabellaTotali +
                                 QStringLiteral(" WHERE cod_dep = ? AND num_esercizio = ?"),
                             {r.deposito, esercizio});
    return Fallimento::seErrore(kSub, cancellate.errore);
}

// Stores the row and page numbers typed by the user as the register's progress. It opens no
// transaction of its own, and the caller shows the failure returned.
std::optional<Fallimento> RipristinoStampa::scriviProgressivi(const RichiestaRipristino& r,
                                                              const RegistroRipristino& registro,
                                                              qint16 esercizio) {
    // Each number is held within its own type before the cast: a page of "40000" becomes 32767,
    // while the same text fits as a row number. An empty field gives 0.
    const auto riga = static_cast<qint32>(interoDaTesto(r.riga, std::numeric_limits<qint32>::min(),
                                                        std::numeric_limits<qint32>::max()));
    const auto pagina = static_cast<qint16>(interoDaTesto(
        r.pagina, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    // The excise register keeps its progress in a table of its own, with the initial and current
    // deposit and without the year.
    if (registro.accise()) {
        qint16 modo = 1;
        return Fallimento::seErrore(kRoutineScriveProAccise,
                                    Scrive_su_XX_PRO_ACCISE(host_.azienda, modo, registro.codice,
                                                            r.deposito, r.cauzioneIniziale, riga,
                                                            pagina, r.dataUltimaStampa,
                                                            r.cauzioneAttuale));
    }
    // The writer inserts the row when the register has none for the depot and year.
    return Fallimento::seErrore(kRoutineScriveProRegLutem,
                                Scrive_su_XX_PRO_REGLUTEM(host_.azienda, 1, registro.codice,
                                                          r.deposito, esercizio, riga, pagina,
                                                          r.dataUltimaStampa));
}
