/*
 * Brings a company's wine data to the form the suite works with: it converts production categories
 * into XX_TAB_CATVINO, runs the script that fills the MIPAAF tables, writes the masks of mandatory
 * fields, moves alcohol degrees from articles to categories and captions the free fields. The
 * steps are made to be repeated: rows already handled are passed over, and the larger ones leave a
 * mark only when they have succeeded, so an interrupted step resumes at a later run. Apart from
 * the mask step, which returns its one failure, they collect their messages in an
 * AvvisiAggiornamento, which the caller shows with riporta once the database work is over.
 */
#include "suitedb/AggiornamentoVino.h"

#include "core/DateVuote.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"
#include "platform/FileIntero.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/LettureHostVino.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/PassiModuloVino.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QSqlRecord>

namespace {

// Stages of the script run, as its error reports number them.
constexpr int kFaseScript = 50;
constexpr int kFaseRicodifica = 80;

// The lines of a script: Windows-1252, ended by CR or CR LF, blanks at both ends removed.
QStringList righeScript(const QByteArray& contenuto) {
    const QString testo = Cp1252::decode(contenuto);
    QStringList righe;
    qsizetype inizio = 0;
    // The loop runs one position past the end, to close a last line that has no CR. With "A", CR,
    // LF, "B" it cuts "A" at position 1, skips the LF and cuts "B" at position 4. A lone LF does
    // not end a line.
    for (qsizetype i = 0; i <= testo.size(); ++i) {
        if (i < testo.size() && testo[i] != u'\r')
            continue;
        // Text that ends with its line end gives no extra empty line.
        if (i == testo.size() && inizio >= testo.size())
            break;
        QString riga = testo.mid(inizio, i - inizio);
        // Only blanks are removed; tabs stay and would count as part of the statement.
        while (riga.startsWith(u' '))
            riga.remove(0, 1);
        while (riga.endsWith(u' '))
            riga.chop(1);
        // Empty lines are kept, so that the index in the list still matches the line number used
        // in error reports.
        righe << riga;
        if (i + 1 < testo.size() && testo[i + 1] == u'\n')
            ++i;
        inizio = i + 1;
    }
    return righe;
}

// The lines of the script; nullopt, with the message in avvisi, when it cannot be read.
std::optional<QStringList> leggiScript(const ContestoAggiornamento& contesto,
                                       const QString& percorso, AvvisiAggiornamento& avvisi) {
    const FileIntero file = FileIntero::leggi(percorso);
    if (file.errore) {
        // A missing script gets a message that tells which table will not be filled; other file
        // errors are reported with the stage number.
        if (file.errore->tipo == ErroreFile::Tipo::NonTrovato)
            avvisi.aggiungi(MessaggioAggiornamento{
                QStringLiteral("Non è stato trovato lo script per la creazione dei tipi documento "
                               "di <Q_Lutem> (") +
                    QDir::toNativeSeparators(percorso) +
                    QStringLiteral(
                        "); pertanto questi non verranno creati nella tabella MG_TIPODOC"),
                contesto.titolo});
        else
            avvisi.aggiungi(
                MessaggioAggiornamento::esecuzione(*file.errore, kFaseScript, contesto.titolo));
        return std::nullopt;
    }
    return righeScript(file.contenuto);
}

bool giaPresente(const DbError& errore) {
    // An integrity refusal is read as a row already present, and an existing object as a table or
    // index made by an earlier run.
    return errore.integrita() || errore.tipo == DbError::Tipo::OggettoEsistente;
}

struct RifiutoScript {
    DbError errore;
    int riga = 0; // the script's line, or the stage of the script run
};

// Runs the statements of a script as one whole: the marker types a script creates exist only
// when all of it is in. A statement refused because its row or object is already there is
// passed over and not counted; any other failure rolls everything back and is returned (it is
// reported once the transaction is over).
std::optional<RifiutoScript> eseguiScript(Db& db, const QStringList& righe, int& conteggio) {
    conteggio = 0;
    // Returning before conferma leaves the transaction unconfirmed, which is what takes back the
    // statements already run.
    Transazione transazione(db);
    if (!transazione.ok())
        return RifiutoScript{transazione.errore(), kFaseScript};
    for (qsizetype n = 0; n < righe.size(); ++n) {
        const QString& istruzione = righe[n];
        // Lines starting with an asterisk or a hyphen are comments. Each remaining line is sent as
        // a whole statement, so a statement cannot continue on the next line.
        if (istruzione.isEmpty() || istruzione.startsWith(u'*') || istruzione.startsWith(u'-'))
            continue;
        const auto eseguita = db.esegui(istruzione);
        if (eseguita.ok())
            ++conteggio;
        else if (!giaPresente(eseguita.errore))
            return RifiutoScript{eseguita.errore, static_cast<int>(n + 1)};
    }
    // The confirmation concerns the whole script, so its failure carries the stage number and not
    // a line.
    const DbError confermata = transazione.conferma();
    if (!confermata.ok())
        return RifiutoScript{confermata, kFaseScript};
    return std::nullopt;
}

// Gives each document type that has a stock reason and no operation code yet the code that follows
// from the type and the reason's sign. A failure on one type is recorded and the others are still
// worked.
void ricodificaTipiDocumento(const ContestoAggiornamento& contesto, EsitoScript& esito) {
    Db& db = contesto.host.azienda;
    const auto tipi = db.righe(QStringLiteral(
        "SELECT cod_tipodoc, Cod_Caumag, des_campo_libero2 FROM MG_TIPODOC ORDER BY cod_tipodoc"));
    if (!tipi.ok()) {
        esito.avvisi.aggiungi(
            MessaggioAggiornamento::esecuzione(tipi.errore, kFaseRicodifica, contesto.titolo));
        esito.esito = 1;
        return;
    }
    for (const QSqlRecord& tipo : tipi.valore) {
        const QVariant causale = tipo.value(1);
        // Without a reason there is no sign to go by, and a code already present is kept, even one
        // entered by hand.
        if (causale.isNull() || !tipo.value(2).isNull())
            continue;
        const auto segno = segnoCausaleMagazzino(contesto.host, causale.toString());
        if (segno.errore()) {
            esito.avvisi.aggiungi(segno.fallimento);
            esito.esito = 1;
            continue;
        }
        // No sign leaves the field null, so the type is taken up again at the next run.
        if (segno.valore.isEmpty())
            continue;
        const QString codTipoDoc = tipo.value(0).toString();
        // The condition on NULL is repeated in the update: a code written by someone else after
        // the reading above is not overwritten.
        const auto scritto =
            db.esegui(QStringLiteral("UPDATE MG_TIPODOC SET des_campo_libero2 = ? "
                                     "WHERE cod_tipodoc = ? AND "
                                     "des_campo_libero2 IS NULL"),
                      {codiceOperazionePerTipo(codTipoDoc, segno.valore), codTipoDoc});
        if (!scritto.ok()) {
            esito.avvisi.aggiungi(MessaggioAggiornamento::esecuzione(
                scritto.errore, kFaseRicodifica, contesto.titolo));
            esito.esito = 1;
        }
    }
}

// The summary at the end of a step: information icon, after a beep.
MessaggioAggiornamento messaggioFine(const ContestoAggiornamento& contesto, const QString& testo) {
    return {testo, contesto.titolo, Dialoghi::Icona::Informazione, true};
}

QString conSpazio(int numero) {
    // The blank before the number is part of the message format: 12 appears as "n.< 12>".
    return u' ' + QString::number(numero);
}

// Null, blank and exactly "0,00" count as no degree; other spellings of zero, such as "0", count
// as a value already entered.
bool gradoAssente(const QVariant& alcoTot) {
    if (alcoTot.isNull())
        return true;
    const QString testo = alcoTot.toString().trimmed();
    return testo.isEmpty() || testo == QStringLiteral("0,00");
}

} // namespace

// The number passed as riga can be a script line or a stage, as the callers have it; the report
// shows it in the same place.
MessaggioAggiornamento MessaggioAggiornamento::esecuzione(const DbError& errore, int riga,
                                                          const QString& titolo) {
    return {Fallimento::diEsecuzione(errore, riga).testo(), titolo, Dialoghi::Icona::Critico,
            false};
}

MessaggioAggiornamento MessaggioAggiornamento::esecuzione(const ErroreFile& errore, int riga,
                                                          const QString& titolo) {
    return {Fallimento::diEsecuzione(DbError::diFile(errore), riga).testo(), titolo,
            Dialoghi::Icona::Critico, false};
}

void AvvisiAggiornamento::aggiungi(const std::vector<Fallimento>& fallimenti) {
    // Entries are added at the end, so the messages appear in the order in which the steps
    // produced them.
    voci_.insert(voci_.end(), fallimenti.begin(), fallimenti.end());
}

void AvvisiAggiornamento::aggiungi(const AvvisiAggiornamento& altri) {
    voci_.insert(voci_.end(), altri.voci_.begin(), altri.voci_.end());
}

void AvvisiAggiornamento::riporta(Dialoghi& dialoghi) const {
    for (const Voce& voce : voci_) {
        // An entry is either a failure, shown by the common reporting function, or a message that
        // brings its own title and icon.
        if (const auto* fallimento = std::get_if<Fallimento>(&voce)) {
            ::riporta(dialoghi, *fallimento);
            continue;
        }
        const auto& messaggio = std::get<MessaggioAggiornamento>(voce);
        // The beep needs a QApplication; when the program runs on a plain QCoreApplication only
        // the message is passed on.
        if (messaggio.segnale && qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::beep();
        dialoghi.messaggio(messaggio.testo, messaggio.titolo, messaggio.icona);
    }
}

// The sign chooses the side and the type chooses the code. With "+", "CMI" gives "TAGL" and a type
// not in the list gives "CASD". Every other sign takes the second road, where "PIN" gives "PERD",
// "SIM" gives "ZZZZ" and the rest "USSD". Types are compared exactly, so blanks or lower case lead
// to the default codes.
QString codiceOperazionePerTipo(const QString& codTipoDoc, const QString& segnoCausale) {
    if (segnoCausale == QStringLiteral("+")) {
        static const QList<std::pair<QString, QString>> kCarico = {
            {"IMB", "IMBO"}, {"CON", "ETIC"}, {"CAP", "CERT"}, {"CMI", "TAGL"},
            {"CRI", "DERI"}, {"001", "GIIN"}, {"CTR", "TRSO"}};
        for (const auto& [tipo, codice] : kCarico) {
            if (codTipoDoc == tipo)
                return codice;
        }
        return QStringLiteral("CASD");
    }
    if (codTipoDoc == QStringLiteral("PIN") || codTipoDoc == QStringLiteral("PCO"))
        return QStringLiteral("PERD");
    static const QStringList kAltroLato = {"SIM", "SCO", "SAP", "SMI", "SDE", "STR"};
    if (kAltroLato.contains(codTipoDoc))
        return QStringLiteral("ZZZZ");
    return QStringLiteral("USSD");
}

// Runs the script in one transaction and then completes the document types. The result is 1 as
// soon as one part has failed, while conteggio tells only the statements that stayed in the
// database.
EsitoScript Popola_Tab_MIPAAF(const ContestoAggiornamento& contesto, const QString& nomeScript) {
    EsitoScript esito;
    const QString percorso = QDir(contesto.cartellaProgramma).filePath(nomeScript);
    if (const std::optional<QStringList> righe = leggiScript(contesto, percorso, esito.avvisi)) {
        const std::optional<RifiutoScript> rifiuto =
            eseguiScript(contesto.host.azienda, *righe, esito.conteggio);
        if (rifiuto) {
            esito.avvisi.aggiungi(MessaggioAggiornamento::esecuzione(rifiuto->errore, rifiuto->riga,
                                                                     contesto.titolo));
            esito.esito = 1;
            // The rollback has taken back the statements counted so far, so the count goes back to
            // zero with them.
            esito.conteggio = 0;
        }
    } else {
        esito.esito = 1;
    }
    // Done even after a failed or missing script, because the company's existing document types
    // need their codes all the same.
    ricodificaTipiDocumento(contesto, esito);
    return esito;
}

// Takes four characters from the first "20" in the description: "Chianti 2019 DOCG" gives "2019".
// A description without "20", such as "Rosso 1998", gives an empty text, and one that ends early
// gives fewer characters.
QString annataDaDescrizione(const QString& descrizione) {
    const QString testo = descrizione.trimmed();
    const qsizetype inizio = testo.indexOf(QStringLiteral("20"));
    return inizio < 0 ? QStringLiteral("") : testo.mid(inizio, 4);
}

// Fixed values shared by all converted categories. Entry 1 is not set here because it depends on
// the description; the conversion fills it for each category.
VettoreCategoria attributiCategoriaConvertita() {
    VettoreCategoria attributi;
    attributi[2] = QStringLiteral("21");
    attributi[3] = QStringLiteral("00");
    attributi[4] = QStringLiteral("C2");
    attributi[6] = QStringLiteral("2");
    attributi[10] = QStringLiteral("01");
    attributi[14] = QStringLiteral("0");
    attributi[20] = QStringLiteral("380");
    attributi[21] = QStringLiteral("100");
    return attributi;
}

// Copies each production category that has no row in XX_TAB_CATVINO yet, and then runs the script
// that marks the conversion as done. If the script fails, its mark is missing; a new run passes
// over the categories already copied and tries the script again.
EsitoConversione Conversione_CatVino_a_Rel3(const ContestoAggiornamento& contesto) {
    const QString routine = QStringLiteral("Conversione_CatVino_a_Rel3");
    EsitoConversione esito;
    VettoreCategoria attributi = attributiCategoriaConvertita();
    ContestoSuite suite = contesto.suite();
    Db& db = contesto.host.azienda;
    bool fallita = false;
    // The fourth column is 1 when the category already has its converted row, which saves a
    // separate query per category.
    const auto categorie =
        db.righe(QStringLiteral("SELECT c.cod_categ_produz, c.des_categ_produz, c.dat_obsoleto, "
                                "CASE WHEN EXISTS (SELECT 1 FROM XX_TAB_CATVINO v WHERE "
                                "v.Cod_Cat = c.cod_categ_produz) THEN 1 ELSE 0 END "
                                "FROM MG_CATEG_PRODUZ c "
                                "ORDER BY c.cod_categ_produz"));
    if (!categorie.ok()) {
        esito.avvisi.aggiungi(Fallimento{routine, categorie.errore});
        fallita = true;
    } else {
        for (const QSqlRecord& categoria : categorie.valore) {
            const QVariant codice = categoria.value(0);
            const QVariant descrizione = categoria.value(1);
            // Such a category cannot be converted. It is reported but does not set fallita,
            // because trying again would give the same result and the script would be held back
            // for good.
            if (codice.isNull() || descrizione.isNull()) {
                esito.avvisi.aggiungi(Fallimento{
                    routine,
                    DbError::usoNonValidoDiNull(QStringLiteral("Categoria di produzione senza "
                                                               "codice o descrizione: ") +
                                                codice.toString())});
                continue;
            }
            // A category converted by an earlier run that did not end stays as it is.
            if (categoria.value(3).toInt() > 0)
                continue;
            // A missing or invalid date is written as the empty date mask, not as an empty text.
            const QDate obsoleta = Db::data(categoria.value(2));
            // The array is reused for all the categories; only this entry changes from one to the
            // next, so it must be set before each write.
            attributi[1] = annataDaDescrizione(descrizione.toString());
            const DbError errore = Scrive_su_XX_TAB_CATVINO(
                suite.azienda, 0, codice.toString(), descrizione.toString().trimmed(),
                obsoleta.isValid() ? obsoleta.toString(QStringLiteral("dd/MM/yyyy"))
                                   : kMascheraDataVuota,
                QStringLiteral("0"), attributi);
            if (errore.ok()) {
                ++esito.categorie;
            } else {
                esito.avvisi.aggiungi(Fallimento{kRoutineScriveCategoria, errore});
                // The remaining categories are still tried, but the script will not run this time.
                fallita = true;
            }
        }
    }
    // The script leaves type "GIIN", which tells that the conversion is done: it runs only
    // once every category is in, so that a failure is taken up again at the next start-up.
    if (!fallita) {
        const EsitoScript script = Popola_Tab_MIPAAF(contesto, kScriptMipaaf);
        // Only the count and the messages are taken from the script's result: a failed script
        // shows up as zero records plus its error.
        esito.record = script.conteggio;
        esito.avvisi.aggiungi(script.avvisi);
    }
    // The summary comes last and is added even after failures, with the counts of what really went
    // in.
    esito.avvisi.aggiungi(messaggioFine(
        contesto, QStringLiteral("Sono state convertite n.<") + conSpazio(esito.categorie) +
                      QStringLiteral("> Categorie di Vino") + kACapo +
                      QStringLiteral("Sono stati caricati n.<") + conSpazio(esito.record) +
                      QStringLiteral("> Record nelle tabelle MIPAAF")));
    return esito;
}

// Writes in Des_Tab2 the mask of mandatory fields of each code of the given table. The masks come
// from a fixed list whose entries begin with the four characters of their code. Nothing is
// returned on success.
std::optional<Fallimento> Aggiorna_Campi_Obbligatori_su_Causali(ContestoSuite& contesto,
                                                                const QString& codTab) {
    const QString routine = QStringLiteral("Aggiorna_Campi_Obbligatori_su_Causali");
    ListaMaschereMipaaf maschere;
    Lista_Campi_Obbligatori_Cau_Mipaaf(maschere);
    const auto codici = contesto.azienda.righe(
        QStringLiteral("SELECT Codice FROM XX_TAB_MIPAAF WHERE Cod_Tab = ? ORDER BY Codice"),
        {codTab});
    if (!codici.ok())
        return Fallimento{routine, codici.errore};
    // All the masks or none: the mask of "AUCO" tells the start-up that the step is done.
    DbError errore;
    {
        // The inner block ends the transaction before the failure is returned to the caller.
        Transazione transazione(contesto.azienda);
        errore = transazione.errore();
        // The condition on errore covers both a transaction that did not start and an update that
        // failed: in either case no further code is touched.
        for (qsizetype i = 0; errore.ok() && i < codici.valore.size(); ++i) {
            const QString codice = codici.valore[i].value(0).toString();
            // These two codes get no mask from here and keep the text they have.
            if (codice == QStringLiteral("YYYY") || codice == QStringLiteral("ZZZZ"))
                continue;
            for (int n = 1; n <= 14; ++n) {
                // The first entry with the code wins and ends the search; a code without an entry
                // is left as it is.
                if (maschere[n].left(4) != codice)
                    continue;
                // The code is cut off, 40 zeros are added and the result is limited to 80
                // characters. A mask of 40 characters becomes 80, one of 50 is cut back from 90 to
                // 80, and a shorter one of 30 stops at 70.
                const QString maschera = (maschere[n].mid(4) + QString(40, u'0')).left(80);
                errore = contesto.azienda
                             .esegui(QStringLiteral("UPDATE XX_TAB_MIPAAF SET Des_Tab2 = ? WHERE "
                                                    "Cod_Tab = ? AND Codice = ?"),
                                     {maschera, codTab, codice})
                             .errore;
                break;
            }
        }
        // Confirmed only when all the updates have succeeded; otherwise leaving the block takes
        // them back.
        if (errore.ok())
            errore = transazione.conferma();
    }
    if (!errore.ok())
        return Fallimento{routine, errore};
    return std::nullopt;
}

// Brings a degree typed by hand to two decimals with a comma: "12,5" gives "12,50", "+ 13" gives
// "13,00" and ",5" gives "0,50". Text that does not begin with a number, a minus sign included,
// gives nullopt.
std::optional<QString> gradoAlcolico(const QString& testo) {
    QString numero = testo.trimmed();
    // Only the first comma becomes a point, the decimal sign that the number reading below works
    // with.
    const qsizetype virgola = numero.indexOf(u',');
    if (virgola >= 0)
        numero[virgola] = u'.';
    qsizetype i = 0;
    while (i < numero.size() && (numero[i] == u'+' || numero[i] == u' '))
        ++i;
    // After the plus signs and blanks there must be a digit, or a point followed by a digit. This
    // keeps words from being read as a degree of zero.
    if (i == numero.size() ||
        !(numero[i].isDigit() ||
          (numero[i] == u'.' && i + 1 < numero.size() && numero[i + 1].isDigit())))
        return std::nullopt;
    const double valore = ConversioniNumeriche::numeroIniziale(numero);
    return QString::number(valore, 'f', 2).replace(u'.', u',');
}

// Tells whether the move of the degrees has been recorded. The three outcomes matter to the
// caller: found, not found, and a failure, which must not be taken for not found.
Lettura<bool> esisteRecordGradi(ContestoSuite& contesto) {
    const auto tabella = contesto.azienda.scalare(contesto.azienda.dialetto().queryTabellaEsiste(),
                                                  {QStringLiteral("XX_PAR_REGLUTEM")});
    if (!tabella.ok())
        return Lettura<bool>::fallita(kRoutineLeggiRegLutem, tabella.errore);
    // Without the table there can be no record; answering here avoids a query that would fail on
    // the missing table.
    if (!tabella.valore || tabella.valore->toInt() == 0)
        return {Esito::kNonTrovato, false};
    VettoreParametri registro{};
    return Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, kRecordGradiSpostati, registro);
}

// Moves the degree from free field 6 of the articles to Alco_Tot of their wine category, once per
// company. Each article is written on its own, without a transaction around the whole; what makes
// a restart possible is that moved articles have an empty field and that the closing record is
// written last.
EsitoGradi Sposta_Gradi_Vino_Su_Categorie(const ContestoAggiornamento& contesto) {
    const QString routine = QStringLiteral("Sposta_Gradi_Vino_Su_Categorie");
    EsitoGradi esito;
    ContestoSuite suite = contesto.suite();
    // The record lives in the base tables; a company set up before them gets them now.
    const CreazioneTabelle creazione = Crea_Tabelle_Q_Lutem(suite);
    esito.avvisi.aggiungi(creazione.fallimenti);
    // Without the base tables the closing record could not be written, so nothing is moved.
    if (creazione.esito != 0)
        return esito;
    // Only a certain "not found" lets the move go on. An unreadable record stops it, since a move
    // already done might otherwise be repeated.
    if (const auto gradi = esisteRecordGradi(suite); gradi.esito != Esito::kNonTrovato) {
        if (gradi.errore())
            esito.avvisi.aggiungi(gradi.fallimento);
        return esito; // done before, or the record cannot be read
    }

    Db& db = suite.azienda;
    const auto articoli = db.righe(QStringLiteral(
        "SELECT Cod_Art, des_campo_libero3, des_campo_libero6 FROM MG_ARTBASE ORDER BY Cod_Art"));
    if (!articoli.ok()) {
        esito.avvisi.aggiungi(Fallimento{routine, articoli.errore});
        return esito;
    }
    // A failure leaves the record unwritten: the next start-up moves what is left (an article
    // whose degree has been moved has an empty field and is passed over).
    bool fallito = false;
    // Records the failure and lets the loop go on, so one bad article does not keep the others
    // from being moved; fallito then holds back the closing record.
    const auto segnala = [&](const DbError& errore) {
        esito.avvisi.aggiungi(Fallimento{routine, errore});
        fallito = true;
    };
    for (const QSqlRecord& articolo : articoli.valore) {
        const QVariant grado = articolo.value(2);
        if (grado.isNull())
            continue;
        const QString categoria = articolo.value(1).toString().trimmed();
        // An article without a category has no row to receive its degree and goes straight to the
        // emptying of the field.
        if (!categoria.isEmpty()) {
            const auto alcoTot = db.primaRiga(
                QStringLiteral("SELECT Alco_Tot FROM XX_TAB_CATVINO WHERE Cod_Cat = ?"),
                {categoria});
            if (!alcoTot.ok()) {
                segnala(alcoTot.errore);
                continue;
            }
            // The category does not exist: the article is counted and keeps its field, so that the
            // degree is not lost.
            if (!alcoTot.valore) {
                ++esito.saltati;
                continue;
            }
            const auto nuovo = gradoAlcolico(grado.toString());
            // A degree already on the category is kept. If two articles of the same category carry
            // "12,5" and "13", the first by Cod_Art writes "12,50" and the second writes nothing,
            // but its field is emptied too.
            if (nuovo && gradoAssente(alcoTot.valore->value(0))) {
                const auto scritto = db.esegui(
                    QStringLiteral("UPDATE XX_TAB_CATVINO SET Alco_Tot = ? WHERE Cod_Cat = ?"),
                    {*nuovo, categoria});
                if (!scritto.ok()) {
                    segnala(scritto.errore);
                    // Leaving here skips the emptying below: the article keeps its degree until it
                    // has been written on the category.
                    continue;
                }
            }
        }
        // Emptying comes after the category's update. In the opposite order a failure between the
        // two would lose the degree.
        const auto svuotato = db.esegui(
            QStringLiteral("UPDATE MG_ARTBASE SET des_campo_libero6 = NULL WHERE Cod_Art = ?"),
            {articolo.value(0)});
        if (!svuotato.ok())
            segnala(svuotato.errore);
    }
    // No record is written and eseguito stays false, so the step is taken up again.
    if (fallito)
        return esito;
    VettoreParametri registro{};
    registro[0] = routine;
    registro[1] = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The articles left out do not hold back the record. Once it is written the step does not run
    // again, so their number is kept in it and also told to the user.
    registro[2] = QString::number(esito.saltati);
    // The DbError used as a condition is true when there is an error, so this branch is the failed
    // write.
    if (const DbError errore =
            Scrive_su_XX_PAR_REGLUTEM(suite.azienda, 0, kRecordGradiSpostati, registro)) {
        esito.avvisi.aggiungi(Fallimento{kRoutineScriveRegLutem, errore});
        return esito;
    }
    // Set only when the record is in the database, and so false also when the move had been done
    // earlier.
    esito.eseguito = true;
    if (esito.saltati > 0)
        esito.avvisi.aggiungi(MessaggioAggiornamento{
            QStringLiteral("Gradazione alcolica non spostata su n.<") + conSpazio(esito.saltati) +
                QStringLiteral("> Articoli: la loro Categoria Vino non esiste.") + kACapo +
                QStringLiteral("Il loro campo libero 6 non è stato modificato."),
            contesto.titolo, Dialoghi::Icona::Avviso});
    return esito;
}

// Lists the free fields the suite uses, with caption and explanation. The third value is built
// from the company code, "AZI_001" or "COM_001" for company "001"; CA_ANAGRAFICHE is the only
// table here that takes the second form.
QList<DidascaliaCampo> didascalieSuite(const QString& aziendaSel) {
    const QString azi = QStringLiteral("AZI_") + aziendaSel;
    const QString com = QStringLiteral("COM_") + aziendaSel;
    return {
        {"MG_TIPODOC", "des_campo_libero2", azi, "Codice Opz. MIPAAF",
         "GIIN,CASD,USSD,IMBO,TAGL,CERT,AUCO,PERD,SFEC,ETIC,SUPE,DERI"},
        {"CA_ANAGRAFICHE", "val_campo_libero9", com, "Flag Inviato a MIPAAF", "1=Inviato 0=No"},
        {"MG_MOVMAGR", "des_campo_libero1", azi, "Nota su Opz. MIPAAF", "Massimo 80 Caratteri"},
        {"MG_MOVMAGR", "des_campo_libero3", azi, "Serie e N.ro Contrass.",
         "Serie + N.ro Iniz.+ N.ro Fin. (10 + 10 + 10)"},
        {"MG_MOVMAGR", "des_campo_libero4", azi, "Vaso Vinario", "Codice del Contenitore del Vino"},
        {"MG_MOVMAGR", "des_campo_libero5", azi, "N.ro Lotto", "Numero lotto su Riga Articolo"},
        {"MG_MOVMAGR", "des_campo_libero6", azi, "Flags Stampa",
         "Flags stato riga 0=No Stampato 1=Si Stampato"},
        {"MG_ARTBASE", "des_campo_libero3", azi, "Categoria Vino",
         "Categoria Vino di apparteneza dell'articolo"},
        {"MG_ARTBASE", "des_campo_libero4", azi, "Formato",
         "Litri di Vino per bottiglia =1 se Vino Sfuso"},
        {"MG_ARTBASE", "des_campo_libero5", azi, "Lotto su Articolo",
         "N.ro Lotto unico su Articolo"},
        {"MG_ARTBASE", "des_campo_libero6", azi, "Partita e gg. Inv.",
         "Partita Vino e giorni Invecchiamento"},
        {"MG_ARTBASE", "des_campo_libero20", azi, "N.ro Cerificato",
         "N.ro certificato di approvazione"},
        {"MG_ARTBASE", "des_campo_libero21", azi, "Prat.Enologica + % Annata",
         "Cod. 07 o 08 x pratica enologica e % Annata"},
        {"MG_ARTBASE", "dat_campo_libero12", azi, "Data Cerificato",
         "Data del certificato di approvazione"},
        {"MG_ARTBASE", "ind_campo_libero15", azi, "Atto/Certificato", "Stato del vino (da 0 a 4)"},
    };
}

// Writes the suite's captions on the free fields that have none. It can be repeated, since fields
// with a caption are passed over.
EsitoDidascalie Intesta_Campi_Liberi(const ContestoAggiornamento& contesto,
                                     DidascalieCampi& didascalie) {
    EsitoDidascalie esito;
    for (const DidascaliaCampo& campo : didascalieSuite(contesto.host.aziendaSel)) {
        const DidascaliaLetta attuale = didascalie.leggi(campo);
        if (!attuale.testo) {
            // The system database cannot be read: said once.
            if (attuale.errore)
                esito.avvisi.aggiungi(*attuale.errore);
            // The captions share one source, so after a failed reading the remaining fields are
            // not tried and the same error is not repeated for each.
            break;
        }
        // A caption already present stays, even when its text differs from the suite's own.
        if (!attuale.testo->isEmpty())
            continue;
        if (auto fallimento = didascalie.scrivi(campo))
            esito.avvisi.aggiungi(std::move(*fallimento));
        ++esito.scritte;
    }
    return esito;
}
