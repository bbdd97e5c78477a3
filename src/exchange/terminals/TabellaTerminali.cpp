/*
 * Keeps the rows of XX_TAB_TERMINALI (check, save, delete, list, print) and opens the parameter
 * record that has to be there before the terminal tables are created. The save does not call
 * controllaTerminale, so a caller runs that check first and writes only on result 0. Database
 * failures go back to the caller as values, except in the print, which shows them through the
 * dialogs. Heading, rule and rows of the print take their widths from one column table, so a width
 * is changed in one place.
 */
#include "exchange/terminals/TabellaTerminali.h"

#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/PagineStampa.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include <QSqlRecord>

namespace {

// The printed columns: title and width.
constexpr std::pair<const char*, int> kColonneStampaTerminali[] = {{"Cod.", 4},
                                                                   {"cod.Autom.", 10},
                                                                   {"Targa Automezzo", 20},
                                                                   {"Cod.Vendit", 10},
                                                                   {"Nome del Venditore", 50}};

// One run of dashes per column, closed by a bar: the first column, 4 wide, gives "|----|".
QString regolaTerminali() {
    QString r(u'|');
    for (const auto& [titolo, larghezza] : kColonneStampaTerminali)
        r += QString(larghezza, u'-') + u'|';
    return r;
}

// Padding does not cut, so a title longer than its width would push the later columns out of line.
// "Cod.", "cod.Autom." and "Cod.Vendit" already fill theirs exactly.
QString titoliTerminali() {
    QString r(u'|');
    for (const auto& [titolo, larghezza] : kColonneStampaTerminali)
        r += QString::fromLatin1(titolo).leftJustified(larghezza, u' ') + u'|';
    return r;
}

// A date box's text as the value to store: Null when empty, the date when it holds one.
std::optional<QVariant> dataTerminale(const QString& testo) {
    // The empty mask is tested before parsing because its slashes survive trimming; it would
    // otherwise be refused as a bad date.
    if (testo == kMascheraDataVuota || testo.trimmed().isEmpty())
        return QVariant();
    const QDate data = CampoData::dataDelTesto(testo);
    // No value at all is different from a Null value: the first stops the save, the second is
    // stored.
    if (!data.isValid())
        return std::nullopt;
    return QVariant(data);
}

} // namespace

VettoreParametri parametriVexoPredefiniti() {
    VettoreParametri v{};
    v[1] = QStringLiteral("Import/Export da Vexo Mobile");
    return v;
}

Lettura<VettoreParametri> apriParametriVexo(ContestoSuite& contesto) {
    return apriRecordParametriExport(contesto, kRecordVexo, parametriVexoPredefiniti());
}

AperturaVexo apriVexo(ContestoSuite& contesto) {
    AperturaVexo apertura;
    const auto letto = apriParametriVexo(contesto);
    // A failed read is kept here and then leaves at the next test, so the tables are not touched
    // without the record.
    if (letto.errore())
        apertura.fallimenti.push_back(letto.fallimento);
    if (!letto.trovato())
        return apertura;
    CreazioneTabelle creazione = Crea_Tabelle_VEXO(contesto);
    // Failures of the creation are passed on whatever its result, so aperta, and not an empty
    // list, tells whether the window may open.
    apertura.fallimenti.insert(apertura.fallimenti.end(), creazione.fallimenti.begin(),
                               creazione.fallimenti.end());
    apertura.aperta = creazione.esito == 0;
    apertura.parametri = letto.valore;
    return apertura;
}

DbError salvaParametriVexo(Db& azienda, const VettoreParametri& letti,
                           const std::array<QString, 11>& caselle) {
    // Starting from the record as read keeps the elements the boxes do not cover. Boxes are
    // numbered from 1, so caselle[0] is not used.
    VettoreParametri v = letti;
    for (size_t n = 1; n <= 10; ++n)
        v[n] = caselle[n];
    return Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordVexo, v);
}

// Stops at the first empty field, blanks counting as empty. With code "01", a depot and a plate of
// three spaces, the result is 2 with the plate's message.
ControlloTerminale controllaTerminale(const DatiTerminale& d) {
    if (d.cod_ter.trimmed().isEmpty())
        return {1, QStringLiteral("Il codice della Record non può essere nullo.")};
    const std::pair<const QString*, const char*> obbligatori[] = {
        {&d.cod_dep_ter, "Il Codice Automezzo/Deposito non può essere nullo."},
        {&d.targa_ter, "Il Numero di targa non può essere nullo."},
        {&d.cod_ven_ter, "Il Codice del Venditore non può essere nullo."},
        {&d.nome_ven_ter, "Il Nome del Venditore non può essere nullo."},
    };
    // The messages hold accented letters, hence the UTF-8 conversion.
    for (const auto& [testo, messaggio] : obbligatori)
        if (testo->trimmed().isEmpty())
            return {2, QString::fromUtf8(messaggio)};
    return {};
}

DbError Scrive_su_XX_TAB_TERMINALI(Db& azienda, qint16 modo, const DatiTerminale& d) {
    // obs_ter is a date like the other two and ends up as valoriDate[2]. All three are converted
    // before any SQL, so a bad date leaves the row untouched.
    const QString* date[] = {&d.dt_1, &d.dt_2, &d.obs_ter};
    QVariantList valoriDate;
    for (const QString* testo : date) {
        const auto valore = dataTerminale(*testo);
        if (!valore)
            return DbError::valoreNonAmmesso(QStringLiteral("La data <") + *testo +
                                             QStringLiteral("> non è una data valida"));
        valoriDate << *valore;
    }
    using ValoriHost::nulloSeVuoto;
    // Values are bound by position: this order must match colonne and the SET list below, 18
    // values in all. A column added to one has to be added to the others.
    Parametri valori{nulloSeVuoto(d.cod_dep_ter), d.targa_ter, d.cod_ven_ter, d.nome_ven_ter};
    for (const QString& omaggio : d.omaggi)
        valori << nulloSeVuoto(omaggio);
    valori << nulloSeVuoto(d.alfa_1) << nulloSeVuoto(d.alfa_2) << nulloSeVuoto(d.nddt_1)
           << nulloSeVuoto(d.nddt_2) << valoriDate[0] << valoriDate[1]
           << nulloSeVuoto(d.new_cli_ter) << valoriDate[2];
    const QString colonne = QStringLiteral(
        "cod_dep_ter, targa_ter, cod_ven_ter, nome_ven_ter, om_im_20, om_im_10, om_im_04, "
        "om_to_20, om_to_10, om_to_04, alfa_1, alfa_2, nddt_1, nddt_2, dt_1, dt_2, new_cli_ter, "
        "obs_ter");
    if (modo == 0) {
        // The code goes first for the INSERT, making 19 values, and last for the UPDATE, where it
        // fills the WHERE.
        valori.prepend(d.cod_ter);
        return azienda
            .esegui(QStringLiteral("INSERT INTO XX_TAB_TERMINALI (cod_ter, ") + colonne +
                        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?)"),
                    valori)
            .errore;
    }
    valori << d.cod_ter;
    const auto r = azienda.esegui(
        QStringLiteral("UPDATE XX_TAB_TERMINALI SET cod_dep_ter = ?, targa_ter = ?, cod_ven_ter = "
                       "?, nome_ven_ter = ?, om_im_20 = ?, om_im_10 = ?, om_im_04 = ?, om_to_20 = "
                       "?, om_to_10 = ?, om_to_04 = ?, alfa_1 = ?, alfa_2 = ?, nddt_1 = ?, nddt_2 "
                       "= ?, dt_1 = ?, dt_2 = ?, new_cli_ter = ?, obs_ter = ? WHERE cod_ter = ?"),
        valori);
    if (!r.ok())
        return r.errore;
    // An UPDATE that matches no row is no SQL error, so a terminal deleted meanwhile is recognised
    // by the count of 0.
    if (r.valore == 0)
        return DbError::nessunaRiga(QStringLiteral("Il terminale <") + d.cod_ter +
                                    QStringLiteral("> non esiste più in XX_TAB_TERMINALI"));
    return {};
}

// Unlike the update, a code with no row is not reported here.
DbError Delete_Su_XX_TAB_TERMINALI(Db& azienda, const QString& codice) {
    return azienda
        .esegui(QStringLiteral("DELETE FROM XX_TAB_TERMINALI WHERE cod_ter = ?"), {codice})
        .errore;
}

Lettura<QList<TerminaleInLista>> terminaliInLista(Db& azienda, const QString& routine) {
    // Declared outside the callback so that the rows gathered before a failure can still be handed
    // back.
    QList<TerminaleInLista> terminali;
    const DbError errore = azienda.scorri(
        QStringLiteral("SELECT cod_ter, nome_ven_ter FROM XX_TAB_TERMINALI ORDER BY cod_ter"), {},
        [&terminali](const QSqlRecord& riga) {
            terminali.append({Db::testo(riga.value(0)), Db::testo(riga.value(1))});
            return true;
        });
    if (errore)
        return Lettura<QList<TerminaleInLista>>::fallita(routine, errore, std::move(terminali));
    return {Esito::kTrovato, std::move(terminali)};
}

// Dates are treated more loosely than in the window's save: "31/02/2024" is stored as Null here
// and refused there.
DbError Scrive_Progr_su_TAB_TERMINALI(Db& azienda, const QString& terminale, const QString& numero1,
                                      const QString& numero2, const QString& data1,
                                      const QString& data2) {
    const auto numero = [](const QString& testo) {
        const QString t = testo.trimmed();
        // The Null carries its type, text here and date below, so the binding still knows what
        // kind of column it fills.
        return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
    };
    const auto data = [](const QString& testo) {
        const QDate d = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
    };
    return azienda
        .esegui(QStringLiteral("UPDATE XX_TAB_TERMINALI SET nddt_1 = ?, nddt_2 = ?, dt_1 = ?, "
                               "dt_2 = ? WHERE cod_ter = ?"),
                {numero(numero1), numero(numero2), data(data1), data(data2), terminale})
        .errore;
}

TestataTabella testataStampaTerminali(const FiltroStampaTerminali& filtro) {
    TestataTabella t;
    t.nomeFile = QStringLiteral("Tab_Terminali.txt");
    // A printed row takes 100 characters, 94 of columns and 6 separators, and so fits this width.
    t.larghezza = 132;
    t.titolo = QStringLiteral("Elenco Terminali al ") + filtro.dataStampa;
    // Rule and titles are drawn with "|" whatever separator the filter asks for; the rows and the
    // closing use the filter's.
    t.regola = regolaTerminali();
    t.titoli = titoliTerminali();
    t.chiusura = filtro.separatore;
    return t;
}

QString rigaStampaTerminale(const QString& codice, const QString& deposito, const QString& targa,
                            const QString& venditore, const QString& nome, QChar separatore) {
    QString riga(separatore);
    const QString* testi[] = {&codice, &deposito, &targa, &venditore, &nome};
    // A column added to the table without its value here stops the build. The order of the two
    // lists is not checked and must be kept by hand.
    static_assert(std::size(testi) == std::size(kColonneStampaTerminali));
    for (size_t i = 0; i < std::size(testi); ++i)
        riga +=
            ValoriHost::inColonnaFissa(*testi[i], kColonneStampaTerminali[i].second) + separatore;
    return riga;
}

EsitoStampaTabella stampaTerminali(StatoStampa& stampa, Db& azienda, Dialoghi& dialoghi,
                                   qint16 dispositivo, const FiltroStampaTerminali& filtro) {
    // The WHERE text and its bound values come from the same object, which keeps placeholders and
    // values in step.
    CondizioniSql condizioni;
    condizioni.intervallo(QStringLiteral("cod_ter"), filtro.da, filtro.a);
    if (!filtro.ancheObsoleti)
        condizioni.aggiungi(QStringLiteral("obs_ter IS NULL"));
    StampaTabella s(stampa, testataStampaTerminali(filtro));
    const QChar sep = filtro.separatore;
    return s.esegui(
        azienda, dispositivo,
        QStringLiteral("SELECT cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, nome_ven_ter FROM "
                       "XX_TAB_TERMINALI") +
            condizioni.where() + QStringLiteral(" ORDER BY cod_ter"),
        condizioni.valori(),
        [sep](const QSqlRecord& r) {
            // Each record gives a line. The column numbers follow the SELECT above, which follows
            // the printed columns.
            return std::optional<QString>(rigaStampaTerminale(
                Db::testo(r.value(0)), Db::testo(r.value(1)), Db::testo(r.value(2)),
                Db::testo(r.value(3)), Db::testo(r.value(4)), sep));
        },
        [&dialoghi](const DbError& e) {
            riporta(dialoghi, Fallimento{QStringLiteral("Esamina_Record"), e});
        });
}
