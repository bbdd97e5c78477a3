/*
 * Searches the common parties by typed filters and stores the pair of olive types of one party.
 * The search runs one query, turns each row into a candidate, lets the filter judge it in memory
 * and keeps the accepted ones with their decoded types. Search and update work on the same column,
 * des_campo_libero3, which TipologieOlive decodes and encodes. Failures are returned to the
 * caller, not shown.
 */
#include "oil/TipologieOliveAnagrafiche.h"

#include "hostdb/ValoriHost.h"
#include "oil/TestoOpzionaleOlio.h"

#include <QSqlRecord>

using namespace ValoriHost;

namespace Olio {

namespace {

constexpr int kLarghezzaCodice = 6;
constexpr int kLarghezzaRagioneSociale = 34;

// A typed filter that the column does not meet: Null never contains it.
bool manca(const std::optional<QString>& colonna, const QString& filtro, Qt::CaseSensitivity c) {
    // An empty filter accepts any column, Null included, so this test must come before the Null
    // one.
    if (filtro.isEmpty())
        return false;
    return !colonna || !colonna->contains(filtro, c);
}

} // namespace

EsitoFiltroAnagrafica Filtra_Anagrafiche(const AnagraficaCandidata& a, const FiltriAnagrafiche& f) {
    EsitoFiltroAnagrafica esito;
    if (manca(a.codice, f.codice, Qt::CaseSensitive) ||
        manca(a.ragioneSociale, f.ragioneSociale, Qt::CaseInsensitive) ||
        manca(a.partitaIva, f.partitaIva, Qt::CaseSensitive) ||
        manca(a.codiceFiscale, f.codiceFiscale, Qt::CaseSensitive) ||
        manca(a.comune, f.comune, Qt::CaseInsensitive))
        return esito;
    // The types are decoded only after the text filters pass; a candidate rejected above returns
    // with tipi at its default.
    esito.tipi = TipologieOlive::leggi(a.tipologie);
    // One type is enough to count as associated: "ITA01" with an empty second type is rejected
    // under NonAssociate and kept under GiaAssociate.
    const bool associata = !esito.tipi.prima.isEmpty() || !esito.tipi.seconda.isEmpty();
    if (f.associazione == Associazione::NonAssociate && associata)
        return esito;
    if (f.associazione == Associazione::GiaAssociate && !associata)
        return esito;
    esito.tenuto = true;
    return esito;
}

QString lineaAnagrafica(const RigaAnagrafica& r) {
    // The true argument cuts longer text, where padding alone would push the columns out of line:
    // code "1234567" becomes "123456", "12" gets four blanks.
    return u'|' + r.codice.leftJustified(kLarghezzaCodice, u' ', true) + u'|' +
           r.ragioneSociale.leftJustified(kLarghezzaRagioneSociale, u' ', true) + u'|' +
           r.prima.leftJustified(TipologieOlive::kLunghezzaTipo, u' ', true) + u'|' +
           r.seconda.leftJustified(TipologieOlive::kLunghezzaTipo, u' ', true);
}

RisultatoRicercaAnagrafiche ricercaAnagrafiche(const ContestoHost& contesto,
                                               const FiltriAnagrafiche& filtri) {
    RisultatoRicercaAnagrafiche risultato;
    // The callback reads the columns by position, so their order here must match the indexes 0 to
    // 5 below.
    const QString sql =
        QStringLiteral("SELECT cod_anagra, des_ragsoc, cod_piva, cod_cfisc, des_localita_res, "
                       "des_campo_libero3 FROM %1 ORDER BY cod_anagra")
            .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE")));
    const DbError errore = contesto.archiviComuni().scorri(sql, {}, [&](const QSqlRecord& r) {
        const AnagraficaCandidata a{testoItaliano(r.value(0)),  testoItaliano(r.value(1)),
                                    testoOpzionale(r.value(2)), testoOpzionale(r.value(3)),
                                    testoOpzionale(r.value(4)), r.value(5)};
        const EsitoFiltroAnagrafica filtro = Filtra_Anagrafiche(a, filtri);
        if (filtro.tenuto)
            risultato.righe << RigaAnagrafica{a.codice, a.ragioneSociale, filtro.tipi.prima,
                                              filtro.tipi.seconda};
        return true;
    });
    if (!errore.ok())
        risultato.fallimento = Fallimento{QStringLiteral("Cmd_Ricerca"), errore};
    return risultato;
}

Lettura<bool> Scrive_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                    const QString& prima, const QString& seconda) {
    // Both types share one column and are replaced together: to change one, the caller must pass
    // the other as well.
    const auto scritte = contesto.archiviComuni().esegui(
        QStringLiteral("UPDATE %1 SET des_campo_libero3 = ? WHERE cod_anagra = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"))),
        {TipologieOlive::campo(prima, seconda), codice});
    if (!scritte.ok())
        return Lettura<bool>::fallita(kRoutineScriveTipologie, scritte.errore, false);
    return esitoLettura(scritte.valore == 0 ? Esito::kNonTrovato : Esito::kTrovato);
}

} // namespace Olio
