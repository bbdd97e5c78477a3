/*
 * Inserts lot rows and order fulfilments, two tables whose rows are keyed by a GUID made here.
 * Both inserts follow one path: the texts received are converted to dates and numbers, the first
 * that cannot be converted ends the call with an error naming its column, then the GUID is created
 * and a single statement is run. The converters return an empty optional for unreadable text,
 * which leaves Null free to mean a value not given. Errors are returned, not shown.
 */
#include "hostdb/ScrittureGuid.h"

#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

#include <QDateTime>

#include <cmath>
#include <optional>

using namespace ValoriHost;

namespace {

// A value the caller handed that cannot be written; reported like a refused statement.
DbError valoreNonValido(const QString& campo, const QString& valore) {
    return DbError::tipoNonCorrispondente(QStringLiteral("Valore non valido per ") + campo +
                                          QStringLiteral(": \"") + valore + u'"');
}

// Strict, with no trimming and no other format: "31/12/2024" is read, "2024-12-31" is refused, and
// so is an empty text.
std::optional<QDate> dataGma(const QString& testo) {
    const QDate data = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return data;
}

// The formats cannot be confused, because yyyy needs four digits: "05-03-2024" fails the first and
// is read by the second as 5 March. Day always precedes month when the year is last.
std::optional<QDate> dataSql(const QString& testo) {
    for (const auto& formato : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd-MM-yyyy"),
                                QStringLiteral("dd/MM/yyyy")}) {
        const QDate data = QDate::fromString(testo, formato);
        if (data.isValid())
            return data;
    }
    return std::nullopt;
}

// "" gives Null; a date alone or a date and time.
std::optional<QVariant> dataOra(const QString& testo) {
    const QString t = testo.trimmed();
    // Two kinds of empty: a null QVariant inside the optional means "write Null", while
    // std::nullopt at the end means the text is unreadable.
    if (t.isEmpty())
        return QVariant();
    for (const auto& formato :
         {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
          QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd-MM-yyyy HH:mm:ss")}) {
        const QDateTime momento = QDateTime::fromString(t, formato);
        if (momento.isValid())
            return QVariant(momento);
    }
    // Tried after the formats with a time; a date alone becomes midnight of that day.
    if (const auto data = dataSql(t))
        return QVariant(QDateTime(*data, QTime(0, 0)));
    return std::nullopt;
}

std::optional<double> numeroPunto(const QString& testo) {
    bool ok = false;
    const double valore = testo.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

} // namespace

cCreateGUID& generatoreGuid() {
    // Built at the first call and then shared by all callers until the program ends; the reference
    // stays valid throughout.
    static cCreateGUID generatore;
    return generatore;
}

// The four conversions come before the GUID and the statement, so a bad value leaves the database
// untouched. Quantity and value need a decimal point here; a comma is not converted as it is in
// INSERT_OR_EVASIONI.
DbError INSERT_MG_LOTTI_RIG(const ContestoHost& contesto, const RigaLottoMovimento& riga,
                            cCreateGUID& guid) {
    const auto dataDoc = dataGma(riga.dataDocumento);
    if (!dataDoc)
        return valoreNonValido(QStringLiteral("dat_doc"), riga.dataDocumento);
    const auto dataMov = dataGma(riga.dataMovimento);
    if (!dataMov)
        return valoreNonValido(QStringLiteral("dat_movimento"), riga.dataMovimento);
    const auto quantita = numeroPunto(riga.quantita);
    if (!quantita)
        return valoreNonValido(QStringLiteral("qta_lotto"), riga.quantita);
    const auto valore = numeroPunto(riga.valore);
    if (!valore)
        return valoreNonValido(QStringLiteral("val_lotto"), riga.valore);
    const auto chiave = guid.CreateGUID(false);
    if (!chiave)
        return DbError::proprio(QStringLiteral("Impossibile creare il GUID della riga"));
    // The type decides for both counterparty columns: without it the code is written as Null too,
    // even if one was given.
    const bool controparte = !riga.tipoControparte.isEmpty();

    // Seventeen values fill the question marks by position, so a column added or moved must change
    // the column list, VALUES and the bound list together. The counterparty goes to ind_clifor_c
    // and cod_clifor_c, while the _mov pair stays Null. The lot description is exchanged for ""
    // when null, so that it is not bound as Null.
    const auto scritto = contesto.azienda.esegui(
        QStringLiteral(
            "INSERT INTO MG_LOTTI_RIG (guid_lotto, cod_caumag, cod_cauord, cod_lotto, "
            "prg_ordine, prg_ordine_riga, cod_lotto_dest, prg_movimento, prg_movimento_riga, "
            "cod_art, prg_art, cod_um, qta_lotto, val_lotto, qta_evasione, val_evasione, "
            "mlt_unimis, mlt_unimis_div, des_campo_libero1, des_campo_libero2, "
            "des_campo_libero3, des_campo_libero4, des_campo_libero5, des_campo_libero6, "
            "val_campo_libero7, val_campo_libero8, val_campo_libero9, val_campo_libero10, "
            "val_campo_libero11, dat_campo_libero12, dat_campo_libero13, qta_campo_libero14, "
            "qta_campo_libero15, qta_campo_libero16, qta_campo_libero17, dat_doc, "
            "dat_movimento, cod_dep_mov, ind_clifor_mov, cod_clifor_mov, cod_dep_c, "
            "ind_clifor_c, cod_clifor_c, cod_stato_doc, sig_serie_doc, des_num_doc, "
            "guid_lotto_r, flg_manuale, cod_utente_cre, dat_utente_cre, cod_utente_mod, "
            "dat_utente_mod, prg_net, des_note, des_lotto, dat_scadenza, dat_creazione, "
            "qta_storno_mag, val_storno_mag, qta_evasa_orig) VALUES (?, ?, NULL, ?, NULL, NULL, "
            "NULL, ?, ?, ?, 1, ?, ?, ?, 0, 0, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, "
            "0, 0, NULL, NULL, 0, 0, 0, 0, ?, ?, ?, NULL, NULL, NULL, ?, ?, NULL, ?, ?, NULL, 0, "
            "NULL, NULL, NULL, NULL, NULL, NULL, ?, NULL, NULL, 0, 0, 0)"),
        {*chiave, riga.causale, riga.codiceLotto, riga.prgMovimento, riga.prgMovimentoRiga,
         riga.codiceArticolo, riga.codiceUm, *quantita, *valore, *dataDoc, *dataMov, riga.deposito,
         controparte ? QVariant(riga.tipoControparte) : QVariant(),
         controparte ? QVariant(riga.codiceControparte) : QVariant(),
         nulloSeVuoto(riga.serieDocumento), nulloSeVuoto(riga.numeroDocumento),
         QVariant(riga.descrizioneLotto.isNull() ? QStringLiteral("") : riga.descrizioneLotto)});
    return scritto.errore;
}

DbError INSERT_OR_EVASIONI(const ContestoHost& contesto, const EvasioneOrdine& evasione,
                           cCreateGUID& guid) {
    // Works on a copy, so that an error message quotes the quantity as it was given.
    QString testoQuantita = evasione.quantita;
    // Only the first comma is replaced, and a colon only when there is no comma: "12,5" and "12:5"
    // both become 12.5. Thousands separators are not removed, so "1.234,5" turns into "1.234.5"
    // and is refused.
    const qsizetype virgola = testoQuantita.indexOf(u',');
    if (virgola >= 0) {
        testoQuantita[virgola] = u'.';
    } else if (const qsizetype duePunti = testoQuantita.indexOf(u':'); duePunti >= 0) {
        testoQuantita[duePunti] = u'.';
    }
    const auto quantita = numeroPunto(testoQuantita);
    if (!quantita)
        return valoreNonValido(QStringLiteral("qta_evasione"), evasione.quantita);
    const bool senzaData = evasione.dataEvasione.trimmed().isEmpty();
    // A blank date yields an optional holding an invalid QDate, which passes the test below and is
    // bound as Null through senzaData. An unreadable date yields an empty optional and stops the
    // insert.
    const auto data = senzaData ? std::optional<QDate>(QDate()) : dataSql(evasione.dataEvasione);
    if (!data)
        return valoreNonValido(QStringLiteral("dat_evasione"), evasione.dataEvasione);
    // An absent user code gives Null; a code that is present is passed on as it is, even when
    // empty.
    const auto utente = [](const std::optional<QString>& codice) {
        return codice ? QVariant(*codice) : QVariant();
    };
    // A blank text passes this test, since the optional then holds a null QVariant, and the column
    // becomes Null. The current time is not put in its place.
    const auto creazione = dataOra(evasione.dataCreazione);
    if (!creazione)
        return valoreNonValido(QStringLiteral("dat_utente_cre"), evasione.dataCreazione);
    const auto modifica = dataOra(evasione.dataModifica);
    if (!modifica)
        return valoreNonValido(QStringLiteral("dat_utente_mod"), evasione.dataModifica);
    const auto chiave = guid.CreateGUID(false);
    if (!chiave)
        return DbError::proprio(QStringLiteral("Impossibile creare il GUID della riga"));

    // Twelve values are bound by position. ind_tipo_gruppo 'D' and flg_evadi 1 are fixed in the
    // statement, so rows of another kind cannot be written through this function.
    const auto scritto = contesto.azienda.esegui(
        QStringLiteral(
            "INSERT INTO OR_EVASIONI (guid_ordinir_evas, prg_ordine, prg_ordine_riga, "
            "prg_ordine_or, prg_ordine_riga_or, prg_movimento, prg_movimento_riga, qta_evasione, "
            "des_campo_libero1, des_campo_libero2, des_campo_libero3, des_campo_libero4, "
            "des_campo_libero5, des_campo_libero6, val_campo_libero7, val_campo_libero8, "
            "val_campo_libero9, val_campo_libero10, val_campo_libero11, dat_campo_libero12, "
            "dat_campo_libero13, qta_campo_libero14, qta_campo_libero15, qta_campo_libero16, "
            "qta_campo_libero17, dat_evasione, des_riferimento, ind_tipo_gruppo, flg_evadi, "
            "cod_utente_cre, dat_utente_cre, cod_utente_mod, dat_utente_mod) VALUES (?, ?, ?, "
            "NULL, NULL, ?, ?, ?, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL, NULL, "
            "0, 0, 0, 0, ?, ?, 'D', 1, ?, ?, ?, ?)"),
        {*chiave, evasione.prgOrdine, evasione.prgOrdineRiga, evasione.prgMovimento,
         evasione.prgMovimentoRiga, *quantita, senzaData ? QVariant() : QVariant(*data),
         nulloSeVuoto(evasione.riferimento), utente(evasione.utenteCreazione), *creazione,
         utente(evasione.utenteModifica), *modifica});
    return scritto.errore;
}
