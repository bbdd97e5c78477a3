/*
 * Takes one DDT from its list line to a posted movement, in two phases. Prepara_DDT reads and
 * checks: it finds the order, matches its rows with the DDT's in memory and returns a plan, or the
 * messages that say why it stopped. Registra_DDT writes that plan in one transaction, after
 * looking once more for a duplicate. Neither opens a dialog; messages and failures travel in the
 * result until its riporta shows them. Both phases change order rows through applicaQuantita, so
 * what is stored follows the same calculation as the plan.
 */
#include "exchange/ddt_return_import/ImportRitornoDdt.h"

#include "core/Formattazione.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ScrittureRitornoDdt.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ColonneHost.h"
#include "hostdb/Lotti.h"
#include "hostdb/Numerazione.h"
#include "hostdb/ScrittureGuid.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/FileIntero.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <optional>

namespace {

// Routine names stored with each failure, so that a report can tell which step it came from.
const QString kRoutineElaboraDdt = QStringLiteral("Elabora_DDT");
const QString kRoutineCercaOrdine = QStringLiteral("Cerca_OR_ORDINIT");
const QString kRoutineApreOrdine = QStringLiteral("Apre_OR_ORDINIT");
const QString kRoutineCercaMovimento = QStringLiteral("Cerca_MG_MOVMAGT");
const QString kMessaggioNonInserito =
    QStringLiteral("Il DDT non è stato Inserito a causa di Errori sul documento");

// Guards the only record layout that is split here. With any other value in field 6, Ricerca_DDT
// and leggiRigheDdt load no records and end in their "nothing found" messages.
bool tracciatoTovak(const ParametriImportDdt& p) {
    return ConversioniNumeriche::numeroIniziale(p.campo(6)) == 1;
}

// Text that doesn't fit the pattern gives an invalid QDate instead of an error; preparaDdt tests
// both of its dates for this before they reach a query.
QDate dataGma(const QString& testo) {
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

// NULL and a column that the record lacks both give an empty string, so callers can compare or
// test isEmpty without a null check of their own.
QString testoRitorno(const QSqlRecord& r, const char* nome) {
    const QVariant v = r.value(QString::fromLatin1(nome));
    return v.isNull() ? QString() : v.toString();
}

// A date column as "yyyy-mm-dd", "" when Null.
QString dataSqlRitorno(const QVariant& v) {
    const QDate data = Db::data(v);
    return data.isValid() ? data.toString(Qt::ISODate) : QString();
}

// Keeps NULL apart from an empty name, a difference that testoRitorno would lose.
std::optional<QString> utenteRitorno(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

// An order row as the processing changes it.
struct RigaOrdineInCorso {
    QSqlRecord record; // the current values, updated after each applied DDT row
    enum class Esito { NonSulDdt, Parziale, Evasa };
    // Stays empty for the rows that pianifica passes over, and statoTestataOrdine leaves those out
    // of its verdict.
    std::optional<Esito> esito;
};

// NULL reads as 0, so a missing discount counts as no discount in applicaQuantita.
double numeroRitorno(const QSqlRecord& r, const char* nome) {
    return r.value(QString::fromLatin1(nome)).toDouble();
}

// The order row after q was delivered.
void applicaQuantita(QSqlRecord& r, double q) {
    const double prezzo = numeroRitorno(r, "Prz_Merce");
    // The discounts apply one after the other: 10 and 5 percent give 0.90 * 0.95 = 0.855, not
    // 0.85.
    const double sconto =
        (1 - numeroRitorno(r, "prc_sconto1") / 100) * (1 - numeroRitorno(r, "prc_sconto2") / 100) *
        (1 - numeroRitorno(r, "prc_sconto3") / 100) * (1 - numeroRitorno(r, "prc_sconto4") / 100);
    const double ordinata = numeroRitorno(r, "Qta_Merce");
    // Only the ordered quantity is rounded before the comparison: 10.004 ordered counts as closed
    // by a delivery of 10. A delivery above the order closes the row too, and what is left becomes
    // 0 instead of going negative.
    if (Arrotonda_Due_Decimali(ordinata) <= q) {
        r.setValue(QStringLiteral("ind_stato_riga"), QStringLiteral("E"));
        for (const char* zero : {"Qta_Merce", "val_merce_doc", "Val_Merce", "val_importo_doc"})
            r.setValue(QString::fromLatin1(zero), 0.0);
    } else {
        r.setValue(QStringLiteral("ind_stato_riga"), QStringLiteral("P"));
        // The remaining value is worked out again from the remaining quantity: 10 ordered at price
        // 2 without discounts, with 4 delivered, leaves 6 worth 12.00.
        const double valore = Arrotonda_Due_Decimali((ordinata - q) * prezzo * sconto);
        for (const char* colonna : {"Val_Merce", "val_merce_doc", "val_importo_doc"})
            r.setValue(QString::fromLatin1(colonna), valore);
        r.setValue(QStringLiteral("Qta_Merce"), ordinata - q);
    }
    const double evasa = numeroRitorno(r, "Qta_evasa") + q;
    // The delivered value comes from the running total, not from adding rounded parts, so rounding
    // differences don't pile up over several deliveries. With 4 already delivered and 3 more at
    // price 2 it is 14.00.
    const double valoreEvaso = Arrotonda_Due_Decimali(evasa * prezzo * sconto);
    r.setValue(QStringLiteral("Qta_evasa"), evasa);
    r.setValue(QStringLiteral("val_evaso"), valoreEvaso);
    r.setValue(QStringLiteral("val_evaso_doc"), valoreEvaso);
    r.setValue(QStringLiteral("Qta_Merce_Delta"), evasa);
    r.setValue(QStringLiteral("cod_cauord_delta"), QStringLiteral("33"));
}

// Writes the ten columns that applicaQuantita can change. A column added there must be added here
// as well, with its value at the same place in the list as its placeholder.
DbError aggiornaRigaOrdine(Db& db, qint32 idOrdine, const QSqlRecord& r) {
    return db
        .esegui(QStringLiteral("UPDATE OR_ORDINIR SET ind_stato_riga = ?, Qta_Merce = ?, "
                               "Val_Merce = ?, val_merce_doc = ?, val_importo_doc = ?, "
                               "Qta_evasa = ?, val_evaso = ?, val_evaso_doc = ?, "
                               "Qta_Merce_Delta = ?, cod_cauord_delta = ? "
                               "WHERE prg_ordine = ? AND num_riga = ?"),
                {r.value(QStringLiteral("ind_stato_riga")), r.value(QStringLiteral("Qta_Merce")),
                 r.value(QStringLiteral("Val_Merce")), r.value(QStringLiteral("val_merce_doc")),
                 r.value(QStringLiteral("val_importo_doc")), r.value(QStringLiteral("Qta_evasa")),
                 r.value(QStringLiteral("val_evaso")), r.value(QStringLiteral("val_evaso_doc")),
                 r.value(QStringLiteral("Qta_Merce_Delta")),
                 r.value(QStringLiteral("cod_cauord_delta")), idOrdine,
                 r.value(QStringLiteral("num_riga"))})
        .errore;
}

// conSerie must agree with parametriCercaOrdine: a series adds both the fifth placeholder and its
// value. Without one, neither is added and an order of any series can answer.
QString sqlCercaOrdine(const QString& colonne, bool conSerie) {
    QString sql = QStringLiteral("SELECT ") + colonne +
                  QStringLiteral(" FROM OR_ORDINIT WHERE cod_dep_mov = ? AND Num_Doc = ? AND "
                                 "Dat_Doc = ? AND cod_tipoord = ?");
    if (conSerie)
        sql += QStringLiteral(" AND sig_serie_doc = ?");
    return sql;
}

Parametri parametriCercaOrdine(const QString& deposito, qint64 numero, const QString& serie,
                               const QDate& data, const QString& tipoOrdine) {
    Parametri parametri{deposito, QString::number(numero), data, tipoOrdine};
    if (!serie.isEmpty())
        parametri.append(serie);
    return parametri;
}

Lettura<OrdineIntero> cercaOrdineIntero(const ContestoHost& contesto, const QString& deposito,
                                        qint64 numero, const QString& serie, const QDate& data,
                                        const QString& tipoOrdine) {
    // Reads all columns, unlike Cerca_OR_ORDINIT, because the head record is used again when the
    // movement, its lots and the sales document are written.
    const auto riga =
        contesto.azienda.primaRiga(sqlCercaOrdine(QStringLiteral("*"), !serie.isEmpty()),
                                   parametriCercaOrdine(deposito, numero, serie, data, tipoOrdine));
    if (!riga.ok())
        return Lettura<OrdineIntero>::fallita(kRoutineCercaOrdine, riga.errore);
    // No row is an answer and not a failure: rifiutoOrdine turns it into a message for the user.
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    OrdineIntero ordine;
    ordine.testata = *riga.valore;
    ordine.cercato.id = ordine.testata.value(QStringLiteral("prg_ordine")).toInt();
    ordine.cercato.statoEvasione = testoRitorno(ordine.testata, "ind_stato_evas");
    ordine.cercato.pagamento = testoRitorno(ordine.testata, "Cod_Pag");
    return {Esito::kTrovato, ordine};
}

} // namespace

QStringList Leggi_Lista_File(const ParametriImportDdt& parametri, Dialoghi& dialoghi,
                             const QString& titolo) {
    QStringList nomi;
    const QString cartella = parametri.campo(4);
    // Without a configured folder the list is empty and no message appears.
    if (cartella.isEmpty())
        return nomi;
    const QString normale = cartellaNormalizzata(cartella);
    if (!QFileInfo(normale).isDir()) {
        // A missing folder is created when its parent exists, and the empty list is then returned
        // without a message. The user is told only when the parent is missing too or the creation
        // fails.
        if (!QFileInfo(QFileInfo(normale).absolutePath()).isDir() || !QDir().mkdir(normale)) {
            dialoghi.informazione(QStringLiteral("Il percorso indicato <") + cartella +
                                      QStringLiteral("> non è corretto o non esiste. Impossibile "
                                                     "continuare."),
                                  titolo);
        }
        return nomi;
    }
    // Both sides are compared in upper case, so the prefix "DDT" accepts "ddt01.txt". An empty
    // prefix accepts every file of the folder.
    const QString prefisso = parametri.campo(2).toUpper();
    const QDir dir(normale);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (nome.toUpper().startsWith(prefisso))
            nomi.append(nome);
    }
    return nomi;
}

QStringList Ricerca_DDT(const ParametriImportDdt& parametri, const QString& nomeFile,
                        Dialoghi& dialoghi, const QString& titolo) {
    QStringList record;
    const FileIntero file = FileIntero::leggi(unisciPercorso(parametri.campo(4), nomeFile));
    // Returns at once, so that an unreadable file isn't reported a second time as one without
    // DDTs.
    if (file.errore) {
        dialoghi.critico(file.errore->riporto(), titolo);
        return record;
    }
    if (tracciatoTovak(parametri))
        record = righeFileRitorno(file.contenuto);
    if (record.isEmpty())
        dialoghi.informazione(QStringLiteral("Non Ci Sono DDT da trattare nel file selezionato"),
                              titolo);
    return record;
}

Lettura<OrdineCercato> Cerca_OR_ORDINIT(const ContestoHost& contesto, const QString& deposito,
                                        qint64 numero, const QString& serie, const QDate& data,
                                        const QString& tipoOrdine) {
    const auto riga = contesto.azienda.primaRiga(
        sqlCercaOrdine(QStringLiteral("prg_ordine, ind_stato_evas, Cod_Pag"), !serie.isEmpty()),
        parametriCercaOrdine(deposito, numero, serie, data, tipoOrdine));
    if (!riga.ok())
        return Lettura<OrdineCercato>::fallita(kRoutineCercaOrdine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    OrdineCercato ordine;
    // Position 0 holds prg_ordine because it comes first in the column list passed above; keep it
    // there if columns are added.
    ordine.id = riga.valore->value(0).toInt();
    ordine.statoEvasione = testoRitorno(*riga.valore, "ind_stato_evas");
    ordine.pagamento = testoRitorno(*riga.valore, "Cod_Pag");
    return {Esito::kTrovato, ordine};
}

// Finds the head by its key, where the searches above go by document number, date and type.
Lettura<QSqlRecord> Apre_OR_ORDINIT(const ContestoHost& contesto, qint32 idOrdine) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM OR_ORDINIT WHERE prg_ordine = ?"), {idOrdine});
    if (!riga.ok())
        return Lettura<QSqlRecord>::fallita(kRoutineApreOrdine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, *riga.valore};
}

Lettura<qint32> Cerca_MG_MOVMAGT(const ContestoHost& contesto, const QString& deposito,
                                 const QString& numero, const QDate& data, const QString& tipoDoc,
                                 const QString& serie) {
    // Asked twice for each DDT that gets as far as posting: in ordineDaEvadere, to warn early, and
    // in Registra_DDT, within the transaction, where the answer decides whether anything is
    // written.
    QString sql = QStringLiteral("SELECT prg_movimento FROM MG_MOVMAGT WHERE cod_dep_mov = ? "
                                 "AND des_num_doc = ? AND dat_doc = ? AND cod_tipodoc = ?");
    QVariantList parametri{deposito, numero, data, tipoDoc};
    // As with orders, an empty series leaves the condition out, so a document of any series counts
    // as the same DDT.
    if (!serie.isEmpty()) {
        sql += QStringLiteral(" AND sig_serie_doc = ?");
        parametri.append(serie);
    }
    const auto riga = contesto.azienda.primaRiga(sql, parametri);
    if (!riga.ok())
        return Lettura<qint32>::fallita(kRoutineCercaMovimento, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, 0};
    return {Esito::kTrovato, riga.valore->value(0).toInt()};
}

namespace {

using Avviso = AvvisoDdt;

Avviso informa(QString testo) {
    return {std::move(testo), false};
}

const QString kGiaPresente = QStringLiteral(
    "Attenzione, Il DDT associato all'Impegno Selezionato è già presente in archivio");

// What the checks of an order the DDT answers refuse.
std::optional<QString> rifiutoOrdine(const Lettura<OrdineIntero>& ordine) {
    // Must come first, since the order's values are filled only when it was found. Failed reads
    // don't belong here: ordineDaEvadere handles them before it calls.
    if (!ordine.trovato())
        return QStringLiteral("Attenzione, L'impegno Selezionato non è presente in archivio");
    if (ordine.valore.cercato.statoEvasione == QLatin1String("E"))
        return QStringLiteral("Attenzione, L'impegno Selezionato risulta completamente Evaso");
    if (ordine.valore.cercato.pagamento.isEmpty())
        return QStringLiteral("Attenzione, L'impegno Selezionato Non ha il Codice di Pagamento; "
                              "Campo obbligatorio per Generare il DDT.");
    return std::nullopt;
}

// The DDT's rows from its row file, or what refuses them.
struct RigheDdtLette {
    QList<RigaDdtCaricata> righe;
    std::optional<Avviso> rifiuto;
};

RigheDdtLette leggiRigheDdt(const ParametriImportDdt& parametri, const QString& nomeFile,
                            const QString& numeroDdt, const QDate& dataDdt) {
    // The row file lies in the same folder as the header file, and its name differs only in the
    // prefix: field 2 is replaced by field 3.
    const QString fileRighe = unisciPercorso(
        parametri.campo(4), nomeFileRighe(nomeFile, parametri.campo(2), parametri.campo(3)));
    if (!QFileInfo(fileRighe).isFile())
        return {
            {},
            Avviso{QStringLiteral("Il file delle Righe Non esiste. Impossibile proseguire"), true}};
    const FileIntero file = FileIntero::leggi(fileRighe);
    if (file.errore)
        return {{}, Avviso{file.errore->riporto(), true}};
    RigheDdtLette lette;
    if (tracciatoTovak(parametri))
        lette.righe =
            Carica_Righe_DDT(righeFileRitorno(file.contenuto),
                             chiaveDdt(numeroDdt, dataDdt.toString(QStringLiteral("yyyyMMdd"))));
    // Reached when no record carries the key, and also when the layout setting kept the rows from
    // being loaded.
    if (lette.righe.isEmpty())
        lette.rifiuto =
            informa(QStringLiteral("Attenzione, Il DDT selezionato non contiene Righe"));
    return lette;
}

// The order row matched with every DDT row of its ordinal and article while it stays partly
// delivered.
void applicaRigheDdt(RigaOrdineInCorso& riga, qsizetype indice, int ordinale,
                     QList<RigaDdtCaricata>& righeDdt, QList<Applicazione>& applicazioni,
                     QList<Avviso>& avvisi) {
    const QVariant articolo = riga.record.value(QStringLiteral("Cod_Art"));
    // A NULL article must stay a null string: the search then finds nothing, and the row is
    // reported as not delivered instead of being matched with a DDT row whose article is blank.
    const QString codice = articolo.isNull() ? QString() : articolo.toString();
    auto trovata = Cerca_Riga_Imp_Su_Txt(righeDdt, ordinale, codice);
    if (!trovata) {
        avvisi.append(informa(QStringLiteral("ATTENZIONE!!!!, L'ARTICOLO <") + codice +
                              QStringLiteral("> dell'impegno selezionato non è stato evaso in "
                                             "quanto non presente sul DDT corrispondente. "
                                             "<Controllare>")));
        // The row is left as it was and gets no application, but it still counts:
        // statoTestataOrdine won't call the order complete while such a row exists.
        riga.esito = RigaOrdineInCorso::Esito::NonSulDdt;
        return;
    }
    while (trovata) {
        RigaDdtCaricata& ddtRiga = righeDdt[*trovata];
        // Without this mark the search at the end of the loop would return the same row again and
        // deliver its quantity twice. Registra_DDT later reads the mark to list the DDT rows that
        // no order row took.
        ddtRiga.usata = true;
        Applicazione a;
        a.rigaOrdine = indice;
        a.rigaDdt = *trovata;
        // Must be copied before applicaQuantita changes the record: evadiRigaOrdine starts from
        // this state and repeats the calculation when it stores the row.
        a.prima = riga.record;
        // Covers all lots of the row, since Carica_Righe_DDT has merged the records with the same
        // number: lots of 4 and 6 arrive here as 10.
        a.quantita = ddtRiga.quantita();
        applicazioni.append(a);
        applicaQuantita(riga.record, a.quantita);
        // Once the row is closed there is nothing left to deliver, so another DDT row isn't
        // searched for.
        if (testoRitorno(riga.record, "ind_stato_riga") != QLatin1String("P"))
            break;
        trovata = Cerca_Riga_Imp_Su_Txt(righeDdt, ordinale, codice);
    }
    riga.esito = testoRitorno(riga.record, "ind_stato_riga") == QLatin1String("P")
                     ? RigaOrdineInCorso::Esito::Parziale
                     : RigaOrdineInCorso::Esito::Evasa;
}

// "P" with a row partly delivered, "E" with every row delivered, else "".
QString statoTestataOrdine(const QList<RigaOrdineInCorso>& righeOrdine) {
    bool parziali = false;
    bool mancanti = false;
    bool evase = false;
    for (const RigaOrdineInCorso& r : righeOrdine) {
        // Rows other than article rows have no outcome and don't keep an order from being
        // complete.
        if (!r.esito)
            continue;
        parziali = parziali || *r.esito == RigaOrdineInCorso::Esito::Parziale;
        mancanti = mancanti || *r.esito == RigaOrdineInCorso::Esito::NonSulDdt;
        evase = evase || *r.esito == RigaOrdineInCorso::Esito::Evasa;
    }
    // One partly delivered row is enough, whatever the others are. With none partial, rows
    // delivered beside rows missing from the DDT give "", and scriviRigheDdt then leaves the
    // head's state alone.
    if (parziali)
        return QStringLiteral("P");
    if (!mancanti && evase)
        return QStringLiteral("E");
    return QString();
}

PianoDdt pianifica(const QList<QSqlRecord>& lette, QList<RigaDdtCaricata>& righeDdt,
                   QList<Avviso>& avvisi) {
    QList<RigaOrdineInCorso> righeOrdine;
    // Works on copies of the records. Nothing is stored yet, but righeDdt is the caller's list and
    // keeps the used marks set on the way.
    for (const QSqlRecord& r : lette)
        righeOrdine.append({r, std::nullopt});
    PianoDdt piano;
    int ordinale = 0;
    for (qsizetype i = 0; i < righeOrdine.size(); ++i) {
        if (testoRitorno(righeOrdine[i].record, "ind_tiporiga") != QLatin1String("A"))
            continue;
        // Counts article rows only, because this is the number looked for in the DDT's row file:
        // for the types D, A, A the second row is 1 and the third is 2. The index i still counts
        // every order row.
        ++ordinale;
        applicaRigheDdt(righeOrdine[i], i, ordinale, righeDdt, piano.applicazioni, avvisi);
    }
    piano.statoTestata = statoTestataOrdine(righeOrdine);
    return piano;
}

// The DDT's number, date, document type with its warehouse cause and group, and series.
Lettura<DdtRitorno> leggiDdtRitorno(const ContestoHost& contesto, const ParametriImportDdt& p,
                                    const QString& numero, const QDate& data) {
    DdtRitorno ddt;
    ddt.numero = numero;
    ddt.data = data;
    ddt.tipoDoc = p.campo(5);
    ddt.serie = p.campo(7);
    CacheLetture tipi(contesto); // the document type's row, read once for both values
    const auto causale = tipi.Leggi_MG_TIPODOC(2, ddt.tipoDoc);
    if (causale.errore())
        return causale.fallitaCome<DdtRitorno>();
    const auto gruppo = tipi.Leggi_MG_TIPODOC(6, ddt.tipoDoc);
    if (gruppo.errore())
        return gruppo.fallitaCome<DdtRitorno>();
    // A document type that isn't found leaves cause and group empty and the DDT goes on; only a
    // failed read stops it.
    ddt.causale = causale.trovato() ? causale.valore : QString();
    ddt.gruppo = gruppo.trovato() ? gruppo.valore : QString();
    return {Esito::kTrovato, ddt};
}

// The order's rows matched with the DDT's; nullopt when no row matched or a read failed.
std::optional<PianoDdt> pianoDelDdt(const ContestoHost& contesto, qint32 idOrdine,
                                    QList<RigaDdtCaricata>& righeDdt, PreparazioneDdt& esito) {
    // The order by num_riga matters: pianifica numbers the article rows as they come, and those
    // numbers must agree with the row numbers in the file.
    const auto lette = contesto.azienda.righe(
        QStringLiteral("SELECT * FROM OR_ORDINIR WHERE prg_ordine = ? ORDER BY num_riga"),
        {idOrdine});
    if (!lette.ok()) {
        esito.fallimento = Fallimento{kRoutineElaboraDdt, lette.errore};
        return std::nullopt;
    }
    PianoDdt piano = pianifica(lette.valore, righeDdt, esito.avvisi);
    // The messages about single articles are already in esito.avvisi, so the user reads those
    // first and then that no DDT was made. A plan that gets past this point has at least one
    // application, which scriviRigheDdt needs.
    if (piano.applicazioni.isEmpty()) {
        esito.avvisi.append(informa(QStringLiteral("Attenzione!!! Non è stato generato il DDT")));
        return std::nullopt;
    }
    return piano;
}

// The first quantity of the rows the plan posts that its host column would refuse, named by
// the line of the row file: a lot's in its lot row, then the row's (its records summed) in its
// movement row and fulfilment; "" when the columns take them all.
QString quantitaRifiutata(const QString& fileRighe, const QList<RigaDdtCaricata>& righeDdt,
                          const PianoDdt& piano) {
    const QString campo = QStringLiteral("Quantità");
    // Only DDT rows that the plan uses are checked; the others won't be written.
    for (const Applicazione& a : piano.applicazioni) {
        const RigaDdtCaricata& riga = righeDdt.at(a.rigaDdt);
        QStringList lette;
        for (const LottoRigaDdt& lotto : riga.lotti()) {
            const QString letta = lotto.quantita.trimmed();
            lette.append(letta);
            // A record without a lot code gets no lot row, so its quantity isn't checked alone. It
            // has already joined the list, though, because it is part of the row's sum.
            if (lotto.codice.isEmpty())
                continue;
            const QString rifiutata = ColonneHost::primoRifiutato(
                fileRighe, lotto.riga,
                {{campo, u"MG_LOTTI_RIG", u"qta_lotto", letta,
                  testoQuantitaRitorno(quantitaRitorno(lotto.quantita))}});
            if (!rifiutata.isEmpty())
                return rifiutata;
        }
        // The message shows the sum as it stands in the file, while the check takes the total:
        // fields "5" and "3" are shown as "5 + 3" and tested as "8".
        const QString letta = lette.join(QStringLiteral(" + "));
        const QString scritta = testoQuantitaRitorno(a.quantita);
        const QString rifiutata =
            ColonneHost::primoRifiutato(fileRighe, riga.riga,
                                        {{campo, u"MG_MOVMAGR", u"Qta_Merce", letta, scritta},
                                         {campo, u"OR_EVASIONI", u"qta_evasione", letta, scritta}});
        if (!rifiutata.isEmpty())
            return rifiutata;
    }
    return QString();
}

// The order of the DDT found and fit to be fulfilled, the DDT not yet in the host.
std::optional<OrdineIntero> ordineDaEvadere(const ContestoHost& contesto,
                                            const ParametriImportDdt& parametri,
                                            const DdtDellaLista& letto, const QDate& dataDdt,
                                            PreparazioneDdt& esito) {
    // The order's series is cut from its own column of the list line, while the search for a
    // duplicate below uses the DDT's series from field 7.
    const OrdineDelDdt numeroOrdine = divideOrdine(letto.ordine);
    const auto ordine =
        cercaOrdineIntero(contesto, parametri.campo(8), numeroOrdine.numero, numeroOrdine.serie,
                          dataGma(letto.dataOrdine), parametri.campo(9));
    if (ordine.errore()) {
        esito.fallimento = ordine.fallimento;
        return std::nullopt;
    }
    if (const auto rifiuto = rifiutoOrdine(ordine)) {
        esito.avvisi.append(informa(*rifiuto));
        return std::nullopt;
    }
    // Comes after the order checks, so an order already closed is reported as such even when this
    // same DDT closed it.
    const auto doppio = Cerca_MG_MOVMAGT(contesto, parametri.campo(8), letto.numero, dataDdt,
                                         parametri.campo(5), parametri.campo(7));
    if (doppio.errore()) {
        esito.fallimento = doppio.fallimento;
        return std::nullopt;
    }
    if (doppio.trovato()) {
        esito.avvisi.append(informa(kGiaPresente));
        return std::nullopt;
    }
    return ordine.valore;
}

// Reads and matches the DDT of the list line; nullopt when it stops there, esito saying why.
std::optional<DdtDaRegistrare> preparaDdt(const ContestoHost& contesto,
                                          const ParametriImportDdt& parametri,
                                          const QString& nomeFile, const QString& rigaLista,
                                          PreparazioneDdt& esito) {
    DdtDaRegistrare d;
    d.letto = leggiRigaDdt(rigaLista);
    const QDate dataDdt = dataGma(d.letto.data);
    // Both dates are used as query values further on, so an unreadable one stops the work before
    // the database is asked.
    if (!dataDdt.isValid() || !dataGma(d.letto.dataOrdine).isValid()) {
        esito.avvisi.append(informa(
            QStringLiteral("Attenzione, la data del DDT o dell'Impegno selezionato non è valida")));
        return std::nullopt;
    }
    auto ordine = ordineDaEvadere(contesto, parametri, d.letto, dataDdt, esito);
    if (!ordine)
        return std::nullopt;
    d.ordine = std::move(*ordine);
    RigheDdtLette righe = leggiRigheDdt(parametri, nomeFile, d.letto.numero, dataDdt);
    if (righe.rifiuto) {
        esito.avvisi.append(*righe.rifiuto);
        return std::nullopt;
    }
    // The rows move into d before the matching, so that the used marks are set in the list that is
    // kept for Registra_DDT.
    d.righeDdt = std::move(righe.righe);
    auto piano = pianoDelDdt(contesto, d.ordine.cercato.id, d.righeDdt, esito);
    if (!piano)
        return std::nullopt;
    d.piano = std::move(*piano);
    // Checked while nothing has been written, so that a quantity too large for its column is
    // reported with its file line and value instead of failing in the middle of the posting.
    const QString rifiutata = quantitaRifiutata(
        nomeFileRighe(nomeFile, parametri.campo(2), parametri.campo(3)), d.righeDdt, d.piano);
    if (!rifiutata.isEmpty()) {
        esito.avvisi.append(informa(kMessaggioNonInserito + kACapo + rifiutata));
        return std::nullopt;
    }
    const auto ddt = leggiDdtRitorno(contesto, parametri, d.letto.numero, dataDdt);
    if (ddt.errore()) {
        esito.fallimento = ddt.fallimento;
        return std::nullopt;
    }
    d.ddt = ddt.valore;
    // Kept because Registra_DDT doesn't get the settings and needs the warehouse to repeat the
    // search for a duplicate.
    d.deposito = parametri.campo(8);
    return d;
}

// The lot row of a movement row, a new lot written first with "Da DDT n. ...".
std::optional<Fallimento> scriviLotto(const ContestoHost& contesto, const DdtDaRegistrare& d,
                                      const LottoRigaDdt& lotto, const QSqlRecord& o,
                                      qint32 movimento, qint16 numeroRiga, const QString& valore) {
    const QSqlRecord& testata = d.ordine.testata;
    const QString articolo = testoRitorno(o, "Cod_Art");
    // The lot read once: a new one holds the description it is written with.
    const auto esiste = Leggi_MG_LOTTI(contesto, articolo, lotto.codice);
    if (esiste.errore())
        return esiste.fallimento;
    QString descrizioneLotto = esiste.valore;
    // An existing lot keeps its own description, and the lot row repeats it; a new lot must be
    // written before the row that refers to it.
    if (!esiste.trovato()) {
        descrizioneLotto = QStringLiteral("Da DDT n. ") + d.ddt.numero;
        if (const DbError e =
                Scrive_su_MG_LOTTI(contesto, 0, lotto.codice, descrizioneLotto, articolo);
            !e.ok())
            return Fallimento{kRoutineScriveLotti, e};
    }
    RigaLottoMovimento rl;
    rl.codiceArticolo = articolo;
    rl.codiceLotto = lotto.codice;
    rl.prgMovimento = movimento;
    rl.prgMovimentoRiga = numeroRiga;
    rl.codiceUm = testoRitorno(o, "Cod_Um_Doc");
    // The field is read as a number and written out again, so padding and needless zeros go: "
    // 5.500" becomes "5.5".
    rl.quantita = testoQuantitaRitorno(quantitaRitorno(lotto.quantita));
    rl.tipoDocumento = d.ddt.tipoDoc;
    rl.causale = d.ddt.causale;
    rl.tipoControparte = testoRitorno(testata, "ind_clifor_c");
    rl.codiceControparte = testoRitorno(testata, "cod_clifor_c");
    rl.valore = valore;
    rl.descrizioneLotto = descrizioneLotto;
    rl.dataMovimento = d.letto.data;
    rl.dataDocumento = d.letto.data;
    rl.numeroDocumento = d.ddt.numero;
    rl.serieDocumento = d.ddt.serie;
    rl.deposito = testoRitorno(o, "cod_dep_mov");
    RichiestaRigaLotto richiesta;
    richiesta.routine = kRoutineElaboraDdt;
    richiesta.routineRiga = QStringLiteral("INSERT_MG_LOTTI_RIG");
    // The number is known only when numeraRigaLotto calls back, so it is put into rl right before
    // the insert. The lambda holds rl by reference, and the request must not outlive this
    // function.
    richiesta.scriviRiga = [&](qint32 numero) {
        rl.numeroRigaLotto = numero;
        return INSERT_MG_LOTTI_RIG(contesto, rl);
    };
    const auto numerata = numeraRigaLotto(contesto, richiesta);
    if (numerata.errore())
        return numerata.fallimento;
    return std::nullopt;
}

// The fulfilment of the order row by the movement row, and the order row as it is after it.
std::optional<Fallimento> evadiRigaOrdine(const ContestoHost& contesto, const DdtDaRegistrare& d,
                                          const Applicazione& a, qint32 movimento,
                                          qint16 numeroRiga) {
    const QSqlRecord& o = a.prima;
    EvasioneOrdine ev;
    ev.prgOrdine = d.ordine.cercato.id;
    // The fulfilment points to the row by prg_ordine_riga, whereas aggiornaRigaOrdine finds it by
    // num_riga; both values come from the same record.
    ev.prgOrdineRiga = qint16(o.value(QStringLiteral("prg_ordine_riga")).toInt());
    ev.quantita = testoQuantitaRitorno(a.quantita);
    ev.prgMovimento = movimento;
    ev.prgMovimentoRiga = numeroRiga;
    // Date and user stamps are copied from the order row, not taken from the moment of posting.
    ev.dataEvasione = dataSqlRitorno(o.value(QStringLiteral("dat_evas_riga")));
    ev.utenteCreazione = utenteRitorno(o.value(QStringLiteral("cod_utente_cre")));
    ev.dataCreazione = dataSqlRitorno(o.value(QStringLiteral("dat_utente_cre")));
    ev.utenteModifica = utenteRitorno(o.value(QStringLiteral("cod_utente_mod")));
    ev.dataModifica = dataSqlRitorno(o.value(QStringLiteral("dat_utente_mod")));
    if (const DbError e = INSERT_OR_EVASIONI(contesto, ev); !e.ok())
        return Fallimento{QStringLiteral("INSERT_OR_EVASIONI"), e};
    // Starts from the state saved in the plan, not from a new read of the table. If an order row
    // has several applications, each one's prima already holds the effect of those before it, so
    // they must be written in plan order.
    QSqlRecord dopo = o;
    applicaQuantita(dopo, a.quantita);
    if (const DbError e = aggiornaRigaOrdine(contesto.azienda, d.ordine.cercato.id, dopo); !e.ok())
        return Fallimento{kRoutineElaboraDdt, e};
    return std::nullopt;
}

// One applied DDT row: its movement row, its lots, the fulfilment of its order row.
std::optional<Fallimento> scriviApplicazione(const ContestoHost& contesto, const DdtDaRegistrare& d,
                                             const Applicazione& a, qint32 movimento,
                                             qint16 numeroRiga) {
    const QSqlRecord& o = a.prima;
    // The movement row goes first because its lots and the fulfilment carry its number, and
    // because the lot rows take the value that it returns.
    const auto movimentata = RitornoDdt::INSERT_MG_MOVMAGR(
        contesto, testoRitorno(o, "ind_tiporiga"), movimento, numeroRiga, d.ddt.data, d.ddt.causale,
        a.quantita, d.ordine.testata, o);
    // front() needs at least one entry, so the row writer must add a failure whenever it sets
    // Salta.
    if (movimentata.esito.Salta != 0)
        return movimentata.esito.Fallimenti.front();
    const QString valore = testoQuantitaRitorno(movimentata.valoreMerce);
    for (const LottoRigaDdt& lotto : d.righeDdt.at(a.rigaDdt).lotti()) {
        if (lotto.codice.isEmpty())
            continue;
        if (auto fallito = scriviLotto(contesto, d, lotto, o, movimento, numeroRiga, valore))
            return fallito;
    }
    return evadiRigaOrdine(contesto, d, a, movimento, numeroRiga);
}

// The movement's rows after its head: the description row, then the applied rows; the order
// head's state and the sales document (a failed read of its customer kept in letture).
std::optional<Fallimento> scriviRigheDdt(const ContestoHost& contesto, const DdtDaRegistrare& d,
                                         qint32 movimento, std::vector<Fallimento>& letture) {
    const QSqlRecord& testata = d.ordine.testata;
    // Row 1 is the description row, with quantity 0. It borrows the order row of the first
    // application, which exists because pianoDelDdt refuses an empty plan.
    const auto descrizione = RitornoDdt::INSERT_MG_MOVMAGR(contesto, QStringLiteral("D"), movimento,
                                                           1, d.ddt.data, d.ddt.causale, 0, testata,
                                                           d.piano.applicazioni.first().prima);
    if (descrizione.esito.Salta != 0)
        return descrizione.esito.Fallimenti.front();
    qint16 numeroRiga = 1;
    for (const Applicazione& a : d.piano.applicazioni) {
        // Raised before the call: the description row has 1, so the applied rows start at 2.
        if (auto fallito = scriviApplicazione(contesto, d, a, movimento, ++numeroRiga))
            return fallito;
    }
    // An empty state means that the rows don't settle it, and the order head keeps the one it has.
    if (!d.piano.statoTestata.isEmpty()) {
        const DbError e = contesto.azienda
                              .esegui(QStringLiteral("UPDATE OR_ORDINIT SET ind_stato_evas = ? "
                                                     "WHERE prg_ordine = ?"),
                                      {d.piano.statoTestata, d.ordine.cercato.id})
                              .errore;
        if (!e.ok())
            return Fallimento{kRoutineElaboraDdt, e};
    }
    // A failed customer read goes into letture and doesn't stop the work here, but Registra_DDT
    // won't commit when that list has an entry.
    return RitornoDdt::INSERT_VN_DOCUMENTO(
        contesto, movimento, testoRitorno(testata, "cod_clifor_c"), d.ddt.data, testata, letture);
}

// The movement head, its rows and the document counters, inside the caller's transaction.
std::optional<Fallimento> registraMovimento(const ContestoHost& contesto, const DdtDaRegistrare& d,
                                            std::vector<Fallimento>& letture) {
    const QSqlRecord& testata = d.ordine.testata;
    RichiestaRegistrazione r;
    r.routine = kRoutineElaboraDdt;
    // registraDocumento hands the movement number to this callback and to the next, so head and
    // rows carry the same one. Both lambdas capture by reference and are good only during this
    // call.
    r.scriviTestata = [&](qint32 movimento, qint32) {
        return RitornoDdt::INSERT_MG_MOVMAGT(contesto, movimento, testata, d.ddt);
    };
    r.scriviRighe = [&](qint32 movimento, qint32) {
        const auto fallito = scriviRigheDdt(contesto, d, movimento, letture);
        // The first failure is wrapped as a result with code 1, the form that the shared posting
        // routine expects from its callbacks; no failure gives an empty result.
        return fallito ? EsitoScrittura(1, fallito->testo(), fallito) : EsitoScrittura{};
    };
    // leggiRigaDdt takes the number from a column of seven characters and keeps only digits, so it
    // always fits in qint32.
    r.numeroDocumento = qint32(d.letto.numero.toLongLong());
    r.creaContatoreMovimentiMancante = false;
    r.documento.gruppo = d.ddt.gruppo;
    r.documento.data = d.ddt.data;
    r.documento.deposito = testoRitorno(testata, "cod_dep_mov");
    r.documento.serie = d.ddt.serie;
    r.documento.attivita = QStringLiteral("01");
    // The year that goes with the series is the order head's num_anno, not the year of the DDT's
    // date.
    r.documento.annoSerie = testata.value(QStringLiteral("num_anno")).toInt();
    r.aggiornamento.creaSerieMancante = false;
    const auto registrato = registraDocumento(contesto, r);
    // The list of failures decides, and only its first entry is passed on, since the caller holds
    // a single one.
    if (registrato.esito.Fallimenti.empty())
        return std::nullopt;
    return registrato.esito.Fallimenti.front();
}

void mostra(Dialoghi& dialoghi, const QString& titolo, const AvvisoDdt& a) {
    if (a.critico)
        dialoghi.critico(a.testo, titolo);
    else
        dialoghi.informazione(a.testo, titolo);
}

} // namespace

void PreparazioneDdt::riporta(Dialoghi& dialoghi, const QString& titolo) const {
    for (const AvvisoDdt& a : avvisi)
        mostra(dialoghi, titolo, a);
    // The leading "::" is needed: inside the class, the member of the same name hides the free
    // function.
    if (fallimento)
        ::riporta(dialoghi, *fallimento);
}

PreparazioneDdt Prepara_DDT(const ContestoHost& contesto, const ParametriImportDdt& parametri,
                            const QString& nomeFile, const QString& rigaLista) {
    PreparazioneDdt esito;
    // An empty line or one already marked as posted gives a result without DDT, message or
    // failure, so riporta shows nothing.
    if (!rigaLista.isEmpty() && !rigaDdtGiaElaborata(rigaLista))
        esito.ddt = preparaDdt(contesto, parametri, nomeFile, rigaLista, esito);
    return esito;
}

ElaborazioneDdt Registra_DDT(const ContestoHost& contesto, const DdtDaRegistrare& d) {
    ElaborazioneDdt esito;
    bool doppio = false;
    {
        // The inner block ends the transaction before the messages are put together. conferma is
        // reached only when every step has succeeded.
        Transazione transazione(contesto.azienda);
        // The lock is requested only if the transaction could be opened, and the first failure of
        // the two is the one kept.
        if (!Fallimento::primo(esito.fallimento, kRoutineElaboraDdt, transazione.errore()))
            Fallimento::primo(esito.fallimento, kRoutineElaboraDdt,
                              contesto.azienda.bloccaRisorsa(QStringLiteral("Q_ImpDDT")));
        if (!esito.fallimento) {
            // Looked up again after the lock, because another user may have posted the same DDT
            // since Prepara_DDT ran.
            const auto ancora = Cerca_MG_MOVMAGT(contesto, d.deposito, d.letto.numero, d.ddt.data,
                                                 d.ddt.tipoDoc, d.ddt.serie);
            if (ancora.errore())
                esito.fallimento = ancora.fallimento;
            else
                doppio = ancora.trovato();
        }
        // A duplicate isn't a failure, so both flags are tested: either one means that nothing may
        // be written.
        if (!esito.fallimento && !doppio)
            esito.fallimento = registraMovimento(contesto, d, esito.letture);
        // A failed read on the way leaves nothing: the DDT rolls back as a refused commit.
        if (!esito.fallimento && !doppio)
            Fallimento::primo(esito.fallimento, kRoutineElaboraDdt,
                              esito.letture.empty() ? transazione.conferma()
                                                    : DbError::transazioneAnnullata());
    }
    if (doppio) {
        esito.avvisi.append(informa(kGiaPresente));
        return esito;
    }
    if (esito.fallimento) {
        // A plain sentence for the user; the cause stays in fallimento, which riporta shows first.
        esito.avvisi.append(informa(kMessaggioNonInserito));
        return esito;
    }
    esito.elaborato = true;
    for (const RigaDdtCaricata& r : d.righeDdt) {
        // DDT rows that the planning left unmarked are named only after a successful posting, as
        // they concern a document that now exists without them.
        if (!r.usata)
            esito.avvisi.append(
                informa(QStringLiteral("ATTENZIONE!!!!, IL DDT in esame contiene l'ARTICOLO <") +
                        r.articolo() +
                        QStringLiteral("> non presente sull'impegno corrispondente e pertanto non "
                                       "è stato incluso sul DDT di q/. <Controllare>")));
    }
    return esito;
}

void ElaborazioneDdt::riporta(Dialoghi& dialoghi, const QString& titolo,
                              const std::function<void()>& segnaElaborata) const {
    // Causes come before the messages that follow from them: failed reads, then the failure that
    // stopped the work, then the notices.
    for (const Fallimento& lettura : letture)
        ::riporta(dialoghi, lettura);
    if (fallimento)
        ::riporta(dialoghi, *fallimento);
    for (const AvvisoDdt& a : avvisi)
        mostra(dialoghi, titolo, a);
    if (!elaborato)
        return;
    // The list line is marked before the closing message, so it already shows as posted while that
    // dialog is open. The callback may be empty, and calling an empty std::function would throw.
    if (segnaElaborata)
        segnaElaborata();
    dialoghi.informazione(QStringLiteral("Il documento scelto è stato regolarmente elaborato"),
                          titolo);
}
