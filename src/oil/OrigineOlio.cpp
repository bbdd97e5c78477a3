/*
 * Checks, converts, reads, writes and deletes oil origin records, and supplies the lists their
 * fields are chosen from. A save goes from CampiOrigine through Verifica_Salva_Origine and
 * recordDa to Scrive_su_XX_TAB_OLIO, which does not repeat the check. The numbers compared in the
 * check are positions in the lists at the end, so lists and rules have to change together.
 * Database failures are returned to the caller; only riportaCancellazioneOrigine shows one.
 */
#include "oil/OrigineOlio.h"

#include "core/DateVuote.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/AllargamentoColonne.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/TestiSuite.h"

#include <QDate>
#include <QSqlRecord>

namespace {

const QString kTabellaOrigine = QStringLiteral("XX_TAB_ORIGINE");

VerificaOrigine rifiuto(qint16 risultato, const char* messaggio) {
    return {false, risultato, QString::fromUtf8(messaggio)};
}

// Macro-areas 2, 4, 6, 8 and everything from 10 up need a specific origin; 0, 1, 3, 5, 7 and 9 do
// not.
bool chiedeSpecifica(int macroArea) {
    return macroArea == 2 || macroArea == 4 || macroArea == 6 || macroArea == 8 || macroArea > 9;
}

// A column that is absent from the row is treated like a Null one: valore keeps what it had.
void seNonNulloOrigine(const QSqlRecord& riga, const char* colonna, QString& valore) {
    const int indice = riga.indexOf(QString::fromUtf8(colonna));
    if (indice >= 0 && !riga.isNull(indice))
        valore = riga.value(indice).toString().trimmed();
}

} // namespace

// The first broken rule wins, so the order decides both message and focus. Macro-area 12 with
// category 1 and no specific origin gives result 5; once the specific origin is filled in, the
// same fields give result 3.
VerificaOrigine Verifica_Salva_Origine(const CampiOrigine& c) {
    if (c.codice.trimmed().isEmpty())
        return rifiuto(1, "Il codice della Record non può essere nullo.");
    if (c.descrizione.trimmed().isEmpty())
        return rifiuto(2, "La descrizione della Tabella non può essere nulla.");
    if (c.categoria == 0)
        return rifiuto(3, "La Categoria di Olio di Appartenenza è Obbligatoria.");
    // Category 0 has already been refused, so this concerns categories 1 to 3. From 4 up the
    // macro-area may stay blank: category 5 with macro-area 0 passes every later rule as well.
    if (c.macroArea == 0 && c.categoria < 4)
        return rifiuto(4, "L'Origine per Macroarea è Obbligatoria.");
    if (c.specifica == 0 && chiedeSpecifica(c.macroArea))
        return rifiuto(5, "La descrizione specifica dell'Origine è obbligatoria");
    if ((c.macroArea == 12 || c.macroArea == 14) && c.categoria != 2)
        return rifiuto(3, "L'origine DOP/IGP può essere associata solo all'Olio Extravergine di "
                          "Oliva");
    // Macro-area 13 accepts category 3 besides 2, whereas 12 and 14 accept 2 alone.
    if (c.macroArea == 13 && c.categoria != 2 && c.categoria != 3)
        return rifiuto(3, "All'Olio Atto a Divenire DOP/IGP può essere associato solo l'Olio "
                          "Extravergine di Oliva o in attesa di classificazione");
    return {};
}

// Positions become plain decimal text: category 2 gives "2" and macro-area 12 gives "12". A
// lavorazione of -1 becomes "-1", which the writer turns into "0".
RecordOrigineOlio recordDa(const CampiOrigine& c) {
    RecordOrigineOlio r;
    r.Cod_Ori = c.codice;
    r.Des_Ori = c.descrizione;
    r.Tp_Ori = QString::number(c.macroArea);
    r.Ex_Ori = QString::number(c.categoria);
    r.Sp_Ori = QString::number(c.specifica);
    r.Obs_Ori = c.dataObs;
    r.Lib_Ori = c.nota;
    r.Tp_Lav = QString::number(c.lavorazione);
    r.Fl_Bio = QString::number(c.bio);
    return r;
}

// Exactly three characters are converted, so the code must fill them: "7 CY" is cut to "7 C",
// which is not a number and gives 0.
int valoreProvenienzaOlio(const QString& voce) {
    bool numero = false;
    const int valore = voce.left(3).toInt(&numero);
    return numero ? valore : 0;
}

DbError Scrive_su_XX_TAB_OLIO(Db& azienda, qint16 modo, const RecordOrigineOlio& r) {
    // Stays a null QVariant for the empty mask, which stores Null in Obs_Ori.
    QVariant obsoleto;
    if (r.Obs_Ori != kMascheraDataVuota) {
        const QDate data = QDate::fromString(r.Obs_Ori, QStringLiteral("dd/MM/yyyy"));
        // An impossible date such as "31/02/2024" stops here as a type mismatch, before any SQL
        // runs.
        if (!data.isValid())
            return DbError::tipoNonCorrispondente(QStringLiteral("Data non valida: ") + r.Obs_Ori);
        obsoleto = data;
    }
    const QString lavorazione =
        r.Tp_Lav.trimmed() == QStringLiteral("-1") ? QStringLiteral("0") : r.Tp_Lav;
    // One value list serves both statements because their placeholders follow the same column
    // order, with Cod_Ori last for the WHERE clause. A new column must go in the same place in the
    // list, the INSERT and the UPDATE.
    Parametri valori{obsoleto,    ValoriHost::nulloSeVuoto(r.Lib_Ori),
                     r.Tp_Ori,    r.Ex_Ori,
                     r.Sp_Ori,    r.Des_Ori,
                     lavorazione, r.Fl_Bio,
                     r.Cod_Ori};
    const QString sql =
        modo == 0 ? QStringLiteral("INSERT INTO XX_TAB_ORIGINE (Obs_Ori, Lib_Ori, Tp_Ori, Ex_Ori, "
                                   "Sp_Ori, Des_Ori, Tp_Lav, Fl_Bio, Cod_Ori) VALUES (?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?)")
                  : QStringLiteral("UPDATE XX_TAB_ORIGINE SET Obs_Ori = ?, Lib_Ori = ?, Tp_Ori = "
                                   "?, Ex_Ori = ?, Sp_Ori = ?, Des_Ori = ?, Tp_Lav = ?, Fl_Bio = ? "
                                   "WHERE Cod_Ori = ?");
    return azienda.esegui(sql, valori).errore;
}

// The record passed in supplies the defaults: a caller who wants the empty date mask for a Null
// Obs_Ori sets it there beforehand. The same record comes back, unchanged, with a failure or a
// missing row.
Lettura<RecordOrigineOlio> Leggi_Leggi_XX_TAB_OLIO(ContestoSuite& contesto, const QString& codOri,
                                                   RecordOrigineOlio r) {
    const auto letta = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM XX_TAB_ORIGINE WHERE Cod_Ori = ?"), {codOri});
    if (!letta.ok())
        return Lettura<RecordOrigineOlio>::fallita(QStringLiteral("Leggi_Leggi_XX_TAB_OLIO"),
                                                   letta.errore, std::move(r));
    if (!letta.valore)
        return {Esito::kNonTrovato, std::move(r)};
    const QSqlRecord& riga = *letta.valore;
    seNonNulloOrigine(riga, "Des_Ori", r.Des_Ori);
    seNonNulloOrigine(riga, "Tp_Ori", r.Tp_Ori);
    seNonNulloOrigine(riga, "Ex_Ori", r.Ex_Ori);
    seNonNulloOrigine(riga, "Sp_Ori", r.Sp_Ori);
    seNonNulloOrigine(riga, "Lib_Ori", r.Lib_Ori);
    seNonNulloOrigine(riga, "Tp_Lav", r.Tp_Lav);
    seNonNulloOrigine(riga, "Fl_Bio", r.Fl_Bio);
    // Handled apart from the other columns because the date must be formatted as the text that
    // Scrive_su_XX_TAB_OLIO parses.
    const int obsoleto = riga.indexOf(QStringLiteral("Obs_Ori"));
    if (obsoleto >= 0 && !riga.isNull(obsoleto))
        r.Obs_Ori = Db::data(riga.value(obsoleto)).toString(QStringLiteral("dd/MM/yyyy"));
    return {Esito::kTrovato, std::move(r)};
}

DbError Delete_Su_XX_TAB_ORIGINE(Db& azienda, const QString& codOri) {
    return azienda.esegui(QStringLiteral("DELETE FROM XX_TAB_ORIGINE WHERE Cod_Ori = ?"), {codOri})
        .errore;
}

// A violated reference is something the user can resolve, so it gets its own message with the code
// and the database description.
void riportaCancellazioneOrigine(ContestoSuite& contesto, const QString& codOri,
                                 const DbError& errore) {
    if (errore.tipo == DbError::Tipo::RiferimentoViolato)
        contesto.dialoghi.messaggio(QStringLiteral("Il Record <") + codOri +
                                        QStringLiteral("> non può essere cancellata perchè "
                                                       "collegata ad altre tabelle:\n-") +
                                        errore.descrizione,
                                    Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Critico);
    else
        riporta(contesto, Fallimento{QStringLiteral("Delete_su_XX_TAB_OLIO"), errore});
}

// Two characters are needed because macro-areas reach 14 and categories reach 10. A failure on
// Tp_Ori ends the loop, leaving Ex_Ori untried.
std::optional<Fallimento> allargaColonneOrigine(Db& db, const QString& routine) {
    for (const char* colonna : {"Tp_Ori", "Ex_Ori"}) {
        const auto allargata =
            allargaColonnaSuite(db, kTabellaOrigine, QString::fromUtf8(colonna), routine);
        if (allargata.errore())
            return allargata.fallimento;
    }
    return std::nullopt;
}

// Each entry's position equals the number its text starts with, and that position is the categoria
// the check compares and the save stores. Inserting or reordering entries would change the meaning
// of rows already stored.
const QStringList& listaCategorieOrigine() {
    static const QStringList lista{QString(),
                                   QStringLiteral("1 Olio di Oliva Vergine"),
                                   QStringLiteral("2 Olio Extra Vergine di Oliva"),
                                   QStringLiteral("3 Olio in attesa di Classificazione"),
                                   QStringLiteral("4 Olio Lampante"),
                                   QStringLiteral("5 Olio di Oliva"),
                                   QStringLiteral("6 Olio di Oliva Raffinato"),
                                   QStringLiteral("7 Olio di Sansa di Oliva"),
                                   QStringLiteral("8 Olio di Sansa Greggio"),
                                   QStringLiteral("9 Olio di Sansa Raffinato"),
                                   QStringLiteral("10 Olio di Semi")};
    return lista;
}

const QStringList& listaLavorazioni() {
    static const QStringList lista{QString(), QStringLiteral("1 Prima Spremitura a Freddo"),
                                   QStringLiteral("2 Estratto a Freddo"),
                                   QStringLiteral("3 Prima Sprem.+Estratto a Freddo")};
    return lista;
}

const QStringList& listaTipiOlio() {
    static const QStringList lista{QString(), QStringLiteral("1 Biologico"),
                                   QStringLiteral("2 In Conversione")};
    return lista;
}

// Builds a new list at each call. The blank entry comes first so that fixed entry i lands at
// position i, the macroArea number used by Verifica_Salva_Origine.
QStringList listaMacroAree() {
    ListaDescOlio fissa;
    Leggi_Lista_Desc_Origine_Olio(fissa);
    QStringList lista{QString()};
    for (int i = 1; i <= 14; ++i)
        lista << fissa[static_cast<size_t>(i)];
    return lista;
}
