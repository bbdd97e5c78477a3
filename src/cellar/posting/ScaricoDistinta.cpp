/*
 * Expands the load article's bill into article rows of an unload movement whose head already
 * exists. One statement gathers the lines valid on the registration date together with the figures
 * that price them, and all of them are held in memory before the first row is written. Each line
 * that passes the filter is then valued, given the next row number and handed to
 * OperazioneCantina::INSERT_MG_MOVMAGR. The first failure ends the run and goes back as a result;
 * rows written before it are not undone here, so the caller has to roll back.
 */
#include "cellar/posting/ScaricoDistinta.h"

#include "cellar/posting/ScrittureCantina.h"
#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>
#include <QSqlRecord>

#include <optional>
#include <vector>

namespace {

const QString kRoutineDistinta = QStringLiteral("Scarica_Componenti_DIBA");

// One line of the bill with what its component row needs of the host's tables.
struct Componente {
    QString articolo;
    double quantitaComposto = 0;
    bool reale = false; // flg_fantasma 0
    QString valorizzazione;
    double ricarico = 0;
    QString um;
    QString descrizione;
    double costoStandard = 0;
    double prezzoListino = 0;
    double costoAcquisto = 0;
};

// The valid lines of the parent, each with its article, list price and year stock row, in
// one statement.
QString selezioneComponenti(const SqlDialect& dialetto) {
    // Correlated subqueries on d, cut to one row. An article without a price or stock row still
    // gives its bill line, with Null here that is later read as 0.
    const QString listino = dialetto.primeRighe(
        1, QStringLiteral("p.Prz_Listino FROM PZ_PREZZIBASE p WHERE p.cod_dep = ? AND "
                          "p.Cod_Art = d.cod_art_f AND p.cod_listino = d.cod_listino_scar AND "
                          "p.prg_listino = 1"));
    const QString acquisto = dialetto.primeRighe(
        1, QStringLiteral("c.val_uca_acquis FROM MG_CONART c WHERE c.cod_attivita_cont = ? AND "
                          "c.num_esercizio = ? AND c.cod_dep = ? AND c.Cod_Art = d.cod_art_f"));
    // The subqueries stand in the select list, so their parameters bind before those of the WHERE:
    // depot, then activity, year and depot, then the parent and the day twice. The left join keeps
    // a line whose article has no MG_ARTBASE row.
    return QStringLiteral("SELECT d.cod_art_f, d.qta_comp, d.flg_fantasma, d.ind_valorizz_scar, "
                          "d.prc_ricarico_scar, a.cod_um, a.Des_Articolo, a.val_costo_std, "
                          "(%1) AS prz_listino, (%2) AS val_uca_acquis "
                          "FROM DB_DIBA d LEFT JOIN MG_ARTBASE a ON a.Cod_Art = d.cod_art_f "
                          "WHERE d.cod_art_p = ? AND %3 <= ? AND (d.dat_fine IS NULL OR %4 >= ?)")
        .arg(listino, acquisto, dialetto.dataAnnoMeseGiorno(QStringLiteral("d.dat_inizio")),
             dialetto.dataAnnoMeseGiorno(QStringLiteral("d.dat_fine")));
}

double numeroColonna(const QVariant& valore) {
    return ValoriHost::nullo(valore) ? 0.0 : valore.toDouble();
}

// The indexes are positions in the select list of selezioneComponenti; the two must change
// together.
Componente componente(const QSqlRecord& r) {
    Componente c;
    c.articolo = Db::testo(r.value(0));
    c.quantitaComposto = numeroColonna(r.value(1));
    // The flag is tested for Null first, because toInt would turn a Null into 0 and the line would
    // pass for a real component.
    c.reale =
        !ValoriHost::nullo(r.value(0)) && !ValoriHost::nullo(r.value(2)) && r.value(2).toInt() == 0;
    c.valorizzazione = Db::testo(r.value(3));
    c.ricarico = numeroColonna(r.value(4));
    c.um = Db::testo(r.value(5)).trimmed();
    c.descrizione = Db::testo(r.value(6)).trimmed();
    c.costoStandard = numeroColonna(r.value(7));
    c.prezzoListino = numeroColonna(r.value(8));
    c.costoAcquisto = numeroColonna(r.value(9));
    return c;
}

double valoreUnitario(const Componente& c) {
    if (c.valorizzazione == QLatin1String("L"))
        return c.prezzoListino;
    if (c.valorizzazione == QLatin1String("S"))
        return c.costoStandard;
    return c.costoAcquisto;
}

// Fifteen significant digits with a point in any locale, which is the form RigaCantina expects:
// 12.50 gives "12.5", and 0.1 + 0.2 gives "0.3".
QString testoNumeroConPunto(double valore) {
    return QString::number(valore, 'g', 15);
}

} // namespace

std::optional<EsitoScrittura> Scarica_Componenti_DIBA(const ContestoHost& contesto,
                                                      const IntestazioneCantina& intestazione,
                                                      const DistintaDaScaricare& distinta,
                                                      qint16& Num_Riga) {
    // Converted before any read, so a quantity that is no number fails without touching the
    // database.
    const auto caricata = ConversioniNumeriche::numeroItaliano(distinta.Qta_0);
    if (!caricata)
        return scritturaNonRiuscita(FormaRiporto::Sistema, kRoutineDistinta,
                                    DbError::tipoNonCorrispondente());
    QString registrazione = intestazione.DT_0;
    const QString giorno = RovesciaData(registrazione);

    std::vector<Componente> componenti;
    const auto anno = distinta.Anno.trimmed().toInt();
    const DbError errore =
        contesto.azienda.scorri(selezioneComponenti(contesto.azienda.dialetto()),
                                {intestazione.Cod_Dep, intestazione.Cod_Attivita, anno,
                                 intestazione.Cod_Dep, distinta.Cod_Art_0, giorno, giorno},
                                [&componenti](const QSqlRecord& r) {
                                    componenti.push_back(componente(r));
                                    return true;
                                });
    if (errore)
        return scritturaNonRiuscita(FormaRiporto::Sistema, kRoutineDistinta, errore);
    if (componenti.empty())
        return std::nullopt;

    for (const Componente& c : componenti) {
        // Lines passed over take no number, so the rows stay consecutive: after row 3, five lines
        // with two passed over give rows 4, 5 and 6.
        if (!c.reale || c.articolo == distinta.Cod_Art_1)
            continue;
        // With "12,5" loaded and 0.8 per unit the quantity is 10; a unit value of 3.20 with a 10
        // percent markup becomes 3.52, and the row's value 35.20.
        const double quantita = Arrotonda_Due_Decimali(*caricata * c.quantitaComposto);
        double unitario = valoreUnitario(c);
        double valore = 0;
        // Without a unit value the row is still written, with its quantity and with price and
        // value "0".
        if (unitario != 0) {
            if (c.ricarico != 0)
                unitario = Arrotonda_Due_Decimali(unitario + unitario * c.ricarico / 100);
            // Computed from the rounded quantity and unit value, so the row's value agrees with
            // the two figures stored beside it.
            valore = Arrotonda_Due_Decimali(quantita * unitario);
        }
        RigaCantina riga;
        riga.Prg_Movimento = distinta.Prg_Movimento;
        riga.Num_Riga = static_cast<qint16>(Num_Riga + 1);
        riga.Tipo_Riga = QStringLiteral("A");
        riga.Cod_Art = c.articolo;
        riga.Cod_Um = c.um;
        riga.Descrizione = c.descrizione;
        riga.Quantita = testoNumeroConPunto(quantita);
        riga.Prezzo = testoNumeroConPunto(unitario);
        riga.Valore = testoNumeroConPunto(valore);
        riga.Cod_Caumag = distinta.Cod_Caumag;
        riga.Anno = distinta.Anno;
        riga.Attivita = intestazione.Cod_Attivita;
        riga.Ora_Raccolta = QStringLiteral("0");
        riga.Ora_Molitura = QStringLiteral("0");
        // Moved on before the insert, so after a failure the caller's counter holds the number of
        // the refused row.
        Num_Riga = riga.Num_Riga;
        EsitoScrittura scritta = OperazioneCantina::INSERT_MG_MOVMAGR(contesto, intestazione, riga);
        if (scritta.Salta != 0)
            return scritta;
    }
    return EsitoScrittura{};
}
