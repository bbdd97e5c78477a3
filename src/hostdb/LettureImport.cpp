/*
 * Answers lookups by key in the host tables, converts external VAT codes and reads or sets the
 * common counters. Two helpers, esiste() and valoreDi(), carry most of the single-column lookups;
 * the wider ones decode their own row. The CA_ statements written here run on archiviComuni() with
 * the name from tabellaComune(), and the two must go together, since the name is the one meant for
 * that connection. Errors are returned under a routine name, with a fallback value, and not shown.
 */
#include "hostdb/LettureImport.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/CausaliPagamenti.h"
#include "hostdb/ContatoriHost.h"
#include "hostdb/ValoriHost.h"

#include <cmath>

using namespace ValoriHost;

namespace LettureImport {

namespace {

// Whether a query of one key finds a row.
Lettura<bool> esiste(Db& db, const QString& routine, const QString& sql, const Parametri& chiave) {
    const auto riga = db.primaRiga(sql, chiave);
    if (!riga.ok())
        return Lettura<bool>::fallita(routine, riga.errore, false);
    if (!riga.valore)
        return {Esito::kNonTrovato, false};
    return {Esito::kTrovato, true};
}

// The first column of the first row a key query finds; the valore given when there is none.
// A Null column reads as "".
Lettura<QString> valoreDi(Db& db, const QString& routine, const QString& sql,
                          const Parametri& chiave, QString valore) {
    const auto riga = db.primaRiga(sql, chiave);
    if (!riga.ok())
        return Lettura<QString>::fallita(routine, riga.errore, std::move(valore));
    if (!riga.valore)
        return {Esito::kNonTrovato, std::move(valore)};
    return {Esito::kTrovato, Db::testo(riga.valore->value(0))};
}

// Turns a missing counter into a database error, so Agg_CA_PROGNUM() answers kErroreDb with a
// message naming the table, not kNonTrovato.
DbError contatoreMancante(const QString& tabella) {
    return DbError::nessunaRiga(QStringLiteral("Il contatore <") + tabella +
                                QStringLiteral("> non esiste in CA_PROGNUM"));
}

// The digits after the first character as a whole number, as the archive writes them.
QString numeroDopoIlPrimo(const QString& codice) {
    // 904 gives "4" and 910 gives "10": going through a number drops the leading zeros.
    return QString::number(static_cast<qint64>(std::trunc(numeroIniziale(codice.mid(1)))));
}

} // namespace

Lettura<bool> Leggi_CA_UM(const ContestoHost& contesto, const QString& codiceUm) {
    return esiste(contesto.archiviComuni(), QStringLiteral("Leggi_CA_UM"),
                  QStringLiteral("SELECT cod_um FROM %1 WHERE cod_um = ?")
                      .arg(contesto.tabellaComune(QStringLiteral("CA_UM"))),
                  {codiceUm});
}

Lettura<ArticoloImportato> Leggi_MG_ARTBASE(const ContestoHost& contesto,
                                            const QString& codiceArticolo,
                                            ArticoloImportato articolo) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Des_Articolo, cod_um, cod_iva_ven, cod_cpart_ric FROM MG_ARTBASE "
                       "WHERE cod_art = ?"),
        {codiceArticolo});
    if (!riga.ok())
        return Lettura<ArticoloImportato>::fallita(QStringLiteral("Leggi_MG_ARTBASE"), riga.errore,
                                                   std::move(articolo));
    if (!riga.valore)
        return {Esito::kNonTrovato, std::move(articolo)};
    // Same order as the SELECT list: index 2 puts cod_iva_ven into ivaVendita. A column added to
    // one needs the same place in the other, and a higher loop bound.
    QString* valori[] = {&articolo.descrizione, &articolo.codiceUm, &articolo.ivaVendita,
                         &articolo.contoRicavo};
    for (int i = 0; i < 4; ++i) {
        // A Null column leaves the field as the caller passed it, so articolo works as the set of
        // defaults, also on a miss or a failure.
        if (!nullo(riga.valore->value(i)))
            *valori[i] = riga.valore->value(i).toString();
    }
    return {Esito::kTrovato, std::move(articolo)};
}

Lettura<QString> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                      qint16 selettore, QString valore) {
    const auto riga = contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT Cod_Anagra, Cod_Valuta, cod_lingua FROM %1 WHERE cod_anagra = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"))),
        {codice});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore,
                                         std::move(valore));
    if (!riga.valore)
        return {Esito::kNonTrovato, std::move(valore)};
    valore = QStringLiteral("");
    // The selector is used directly as the column index, 1 for Cod_Valuta and 2 for cod_lingua;
    // index 0 is the key and is not handed out.
    if ((selettore == 1 || selettore == 2) && !nullo(riga.valore->value(selettore)))
        valore = riga.valore->value(selettore).toString();
    // An empty text, a Null column and any other selector all end as "000", so a found row never
    // gives an empty value.
    if (valore.isEmpty())
        valore = QStringLiteral("000");
    return {Esito::kTrovato, std::move(valore)};
}

// Mode 0 reads the counter, any other mode writes numero to it. In both, a counter that does not
// exist is a failure, not a miss.
Lettura<qint32> Agg_CA_PROGNUM(const ContestoHost& contesto, qint16 modo, const QString& tabella,
                               qint32 numero) {
    const QString routine = QStringLiteral("Agg_CA_PROGNUM");
    if (modo == 0) {
        const auto letto = PassiContatori::contatoreComune(contesto, routine, tabella);
        if (letto.errore())
            return letto.fallitaCome<qint32>(numero);
        if (!letto.trovato())
            return Lettura<qint32>::fallita(routine, contatoreMancante(tabella), numero);
        return letto;
    }
    // Done again apart, the counter only rises: another workstation may have raised it meanwhile.
    ArchiviComuniPrima::annota(contesto, [routine, tabella, numero](const ContestoHost& c) {
        // The captures are copies, so the step does not depend on this call's locals, and it reads
        // the counter again through the context it is given.
        const auto letto = PassiContatori::contatoreComune(c, routine, tabella);
        if (!letto.trovato())
            return false;
        // With numero 100, a counter at 120 already satisfies the step and nothing is written; one
        // at 90 is updated to 100. Without the comparison the 120 would be overwritten with 100.
        return letto.valore >= numero ||
               !PassiContatori::aggiornaContatoreComune(c, routine, tabella, numero).errore();
    });
    const auto scritto =
        PassiContatori::aggiornaContatoreComune(contesto, routine, tabella, numero);
    if (scritto.errore())
        return scritto.fallitaCome<qint32>(numero);
    if (!scritto.trovato())
        return Lettura<qint32>::fallita(routine, contatoreMancante(tabella), numero);
    return {Esito::kTrovato, numero};
}

// Gives the VAT code of a gift type. When Cod_Iva is Null the gift type's own code takes its
// place, so SM without a VAT code gives "SM".
Lettura<QString> Leggi_MG_TIPOOMAG(const ContestoHost& contesto, const QString& tipoOmaggio) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT cod_tipoomag, Cod_Iva FROM MG_TIPOOMAG WHERE cod_tipoomag = ?"),
        {tipoOmaggio});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_MG_TIPOOMAG"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
    const QVariant iva = riga.valore->value(1);
    return Lettura<QString>{Esito::kTrovato,
                            nullo(iva) ? Db::testo(riga.valore->value(0)) : iva.toString()};
}

// Splits an external code into gift type and VAT code: 910 becomes OI with "10", 822 becomes OM
// with "22", and 22 passes unchanged with the caller's tipoOmaggio.
Lettura<IvaImportata> Controllo_C_IVA(const ContestoHost& contesto, const QString& codiceEsterno,
                                      QString tipoOmaggio) {
    IvaImportata iva{codiceEsterno, std::move(tipoOmaggio)};
    // Must come before the test on the leading 9, which 900 also meets: that branch would give OI
    // and code "0".
    if (codiceEsterno == QStringLiteral("900")) {
        iva.tipoOmaggio = QStringLiteral("SM");
        const auto omaggio = Leggi_MG_TIPOOMAG(contesto, iva.tipoOmaggio);
        iva.codiceIva = omaggio.valore;
        // Only a failure is passed on; without an SM row codiceIva is empty and the outcome is
        // still kTrovato.
        if (omaggio.errore())
            return omaggio.fallitaCome<IvaImportata>(std::move(iva));
        return {Esito::kTrovato, std::move(iva)};
    }
    if (codiceEsterno.startsWith(u'9')) {
        iva.tipoOmaggio = QStringLiteral("OI");
        iva.codiceIva = numeroDopoIlPrimo(codiceEsterno);
    } else if (codiceEsterno.startsWith(u'8')) {
        iva.tipoOmaggio = QStringLiteral("OM");
        iva.codiceIva = numeroDopoIlPrimo(codiceEsterno);
    }
    return {Esito::kTrovato, std::move(iva)};
}

Lettura<bool> Leggi_MG_ARTICOLI(const ContestoHost& contesto, const QString& codiceArticolo) {
    return esiste(contesto.azienda, QStringLiteral("Leggi_MG_ARTICOLI"),
                  QStringLiteral("SELECT Cod_Art FROM MG_ARTICOLI WHERE cod_art = ?"),
                  {codiceArticolo});
}

// Looks only under the model STD: a conto present under another model counts as not found.
// Failures carry the name Leggi_CA_PIACON, not this function's.
Lettura<bool> Leggi_ID_CA_PIACON(const ContestoHost& contesto, const QString& conto) {
    return esiste(contesto.archiviComuni(), QStringLiteral("Leggi_CA_PIACON"),
                  QStringLiteral("SELECT cod_piacont FROM %1 "
                                 "WHERE cod_piacont_mod = ? AND cod_piacont = ?")
                      .arg(contesto.tabellaComune(QStringLiteral("CA_PIACONT"))),
                  {QStringLiteral("STD"), conto});
}

Lettura<QString> Leggi_CO_PAGAMT(const ContestoHost& contesto, const QString& pagamento) {
    auto letto =
        CausaliPagamenti::leggiPagamento(contesto, pagamento, QStringLiteral("Leggi_CO_PAGAMT"));
    // Blanks whatever leggiPagamento() left in the value on a miss or a failure; esito and
    // fallimento stay, so the error still reaches the caller.
    if (!letto.trovato())
        letto.valore = QStringLiteral("");
    return letto;
}

Lettura<QString> Leggi_CA_PAGAMT(const ContestoHost& contesto, const QString& pagamento) {
    return valoreDi(contesto.archiviComuni(), QStringLiteral("Leggi_CA_PAGAMT"),
                    QStringLiteral("SELECT cod_pag FROM %1 WHERE cod_pag = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_PAGAMT"))),
                    {pagamento}, QStringLiteral(""));
}

Lettura<QString> Leggi_CA_PAGAMR(const ContestoHost& contesto, const QString& pagamento,
                                 qint16 riga) {
    return valoreDi(contesto.archiviComuni(), QStringLiteral("Leggi_CA_PAGAMR"),
                    QStringLiteral("SELECT cod_tipo_pag FROM %1 WHERE cod_pag = ? AND num_riga = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_PAGAMR"))),
                    {pagamento, riga}, QStringLiteral(""));
}

// The caller's valore comes back on a miss or a failure, but a row with a Null ind_tipo_pag
// replaces it with an empty text.
Lettura<QString> Leggi_CA_PAGAM_TIPO(const ContestoHost& contesto, const QString& tipoPagamento,
                                     QString valore) {
    return valoreDi(contesto.archiviComuni(), QStringLiteral("Leggi_CA_PAGAM_TIPO"),
                    QStringLiteral("SELECT ind_tipo_pag FROM %1 WHERE cod_tipo_pag = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_PAGAM_TIPO"))),
                    {tipoPagamento}, std::move(valore));
}

// Translates an ABI code into cod_banca, the column Leggi_CA_AGENZIE() filters on with its banca,
// together with the CAB.
Lettura<QString> Leggi_CA_BANCHE(const ContestoHost& contesto, const QString& abi, QString valore) {
    return valoreDi(contesto.archiviComuni(), QStringLiteral("Leggi_CA_BANCHE"),
                    QStringLiteral("SELECT cod_banca FROM %1 WHERE cod_abi = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_BANCHE"))),
                    {abi}, std::move(valore));
}

Lettura<QString> Leggi_CA_AGENZIE(const ContestoHost& contesto, const QString& banca,
                                  const QString& cab, QString valore) {
    return valoreDi(contesto.archiviComuni(), QStringLiteral("Leggi_CA_AGENZIE"),
                    QStringLiteral("SELECT cod_agenzia FROM %1 WHERE cod_banca = ? AND cod_cab = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_AGENZIE"))),
                    {banca, cab}, std::move(valore));
}

// Two selectors are at work: tipo decides how the row is searched (P by VAT number, C by tax code,
// N with row selector 1), selettore which column is returned. The letters are compared exactly,
// and any other tipo is a miss without a query.
Lettura<QString> Leggi_CA_ANAGRAFICHE_SU_Q(const ContestoHost& contesto, const QString& chiave,
                                           const QString& tipo, qint16 selettore, QString valore) {
    qint16 selettoreRiga = 0;
    if (tipo == QStringLiteral("P"))
        selettoreRiga = kPerPartitaIva;
    else if (tipo == QStringLiteral("C"))
        selettoreRiga = kPerCodiceFiscale;
    else if (tipo == QStringLiteral("N"))
        selettoreRiga = 1;
    else
        return {Esito::kNonTrovato, std::move(valore)};
    const auto riga = rigaCA_ANAGRAFICHE(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE_SU_Q"),
                                         chiave, selettoreRiga);
    if (riga.errore())
        return riga.fallitaCome<QString>(std::move(valore));
    if (!riga.trovato())
        return {Esito::kNonTrovato, std::move(valore)};
    static const char* const colonne[] = {"Cod_Anagra", "Cod_Valuta", "cod_lingua"};
    valore = QStringLiteral("");
    // The column is read by name because the row comes from rigaCA_ANAGRAFICHE(), whose column
    // order is not set here. A Null column or an out-of-range selector gives found with an empty
    // text, not the "000" of Leggi_CA_ANAGRAFICHE().
    if (selettore >= 0 && selettore <= 2) {
        const QVariant v = riga.valore.value(QString::fromLatin1(colonne[selettore]));
        if (!nullo(v))
            valore = v.toString();
    }
    return {Esito::kTrovato, std::move(valore)};
}

} // namespace LettureImport
