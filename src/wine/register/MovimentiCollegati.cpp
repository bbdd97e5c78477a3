/*
 * Finds the movement linked to a head by document type, date, number and series, and turns its
 * wine rows into telematic lines. Ricerca_MG_MOVMAGR_Collegati picks one movement, loads its rows
 * and passes them one by one to lineaCollegata, which skips rows that are not wine articles. The
 * packaging type then splits the work: a bulk row can carry a vessel, any other row carries the
 * lot text from Prepara_Partita_Confezionamento. Lookups go through the shared CacheLetture, and
 * the first one that fails ends the search.
 */
#include "wine/register/MovimentiCollegati.h"

#include "hostdb/ValoriHost.h"
#include "wine/register/FiltroRigaRegistro.h"
#include "wine/register/RigaRegistroCantina.h"

using ValoriHost::taglia;

namespace {

const QString kRicerca = QStringLiteral("Ricerca_MG_MOVMAGR_Collegati");
const QString kTipoSfuso = QStringLiteral("1");

// A field of a fixed-width telematic line as the scan reads it back: cut to its width and
// trimmed.
QString campo(const QString& valore, qsizetype larghezza) {
    // The cut comes before the trim, so blanks at the start of the value use up part of the width.
    return taglia(valore.left(larghezza));
}

// The line of one wine article row of the linked movement; nullopt for a row passed over.
Lettura<std::optional<LineaTelematica>> lineaCollegata(CacheLetture& cache,
                                                       const StatoRegistroCantina& stato,
                                                       qint16 tipoRiga, const QString& tipoDoc,
                                                       const RigaMovimentoRegistro& riga) {
    if (!riga.articolo())
        return {Esito::kNonTrovato, std::nullopt};
    using Linea = std::optional<LineaTelematica>;
    // The group is checked before the other lookups, so a row outside the wine groups costs no
    // further reads.
    const auto gruppo = Controlla_Appartenenza_Gruppo_Vino(cache, stato.Gruppi_Merc, riga.Cod_Art);
    if (gruppo.errore())
        return gruppo.fallitaCome<Linea>();
    if (!gruppo.trovato())
        return {Esito::kNonTrovato, std::nullopt};
    const auto confezione = Leggi_Tipo_Confezione_Articolo(cache, stato.Gruppi_Merc, riga.Cod_Art);
    if (confezione.errore())
        return confezione.fallitaCome<Linea>();
    const auto quantita = quantitaDellaRiga(cache, riga);
    if (quantita.errore())
        return quantita.fallitaCome<Linea>();

    LineaTelematica linea;
    linea.Cod_Art = campo(riga.Cod_Art, 25);
    linea.Cod_TipoDoc = campo(tipoDoc, 15);
    linea.Cod_Caumag = campo(riga.Cod_Caumag, 15);
    linea.Quantita = campo(ValoriHost::testoNumero(quantita.valore), 15);
    linea.Cod_Um = campo(riga.Cod_Um_Doc, 15);
    const VasoTelematico vaso = vasoTelematico(riga, confezione.valore);
    linea.Vaso = campo(vaso.vaso, 15);
    linea.Vaso_Aggiuntivo = vaso.aggiuntivo;
    linea.Nota = campo(riga.des_campo_libero1.value_or(QString()), 80);
    linea.Tipo_Riga = tipoRiga;
    // Every packaging type except "1" takes this branch, the reverse of the test in
    // vasoTelematico; a line therefore never has both a vessel and a lot text.
    if (confezione.valore != kTipoSfuso) {
        const auto partita = Prepara_Partita_Confezionamento(cache, stato, riga);
        if (partita.errore())
            return partita.fallitaCome<Linea>();
        linea.Lotto = partita.valore;
    }
    return {Esito::kTrovato, linea};
}

} // namespace

EsitoRicercaCollegati Ricerca_MG_MOVMAGR_Collegati(CacheLetture& cache,
                                                   const StatoRegistroCantina& stato,
                                                   qint16 tipoRiga, const QString& tipoDoc,
                                                   const QDate& dataDoc, const QString& numeroDoc,
                                                   const QString& serieDoc,
                                                   std::vector<LineaTelematica>& Righe_Collegate) {
    Db& db = cache.contesto().azienda;
    QString sqlTestata = QStringLiteral(
        "SELECT MIN(prg_movimento) FROM MG_MOVMAGT WHERE cod_tipodoc = ? AND Dat_Doc >= ? "
        "AND Dat_Doc < ? AND Des_Num_Doc = ?");
    Parametri parametri{tipoDoc, dataDoc, dataDoc.addDays(1), numeroDoc};
    // With a blank series the condition is left out altogether, so a movement of any series can
    // match.
    if (!serieDoc.trimmed().isEmpty()) {
        sqlTestata += QStringLiteral(" AND sig_serie_doc = ?");
        parametri << serieDoc;
    }
    const auto testata = db.scalare(sqlTestata, parametri);
    if (!testata.ok())
        return {Esito::kErroreDb, 0, {kRicerca, testata.errore}};
    // MIN without GROUP BY returns a row even when nothing matches, so a null value is the sign
    // that there is no such movement.
    if (!testata.valore || testata.valore->isNull())
        return {Esito::kNonTrovato, 0, {}};

    EsitoRicercaCollegati esito{Esito::kTrovato, testata.valore->toInt(), {}};
    // The rows are collected before any line is built, so that the lookups of lineaCollegata run
    // after this scan has ended and not inside it.
    std::vector<RigaMovimentoRegistro> righe;
    const DbError letto = db.scorri(QStringLiteral("SELECT ") + colonneRigaRegistro(u"r") +
                                        QStringLiteral(" FROM MG_MOVMAGR r WHERE "
                                                       "r.prg_movimento = ? ORDER BY r.num_riga"),
                                    {esito.prg_movimento}, [&righe](const QSqlRecord& record) {
                                        righe.push_back(rigaRegistroDa(record));
                                        return true;
                                    });
    if (!letto.ok())
        return {Esito::kErroreDb, esito.prg_movimento, {kRicerca, letto}};
    for (const RigaMovimentoRegistro& riga : righe) {
        const auto linea = lineaCollegata(cache, stato, tipoRiga, tipoDoc, riga);
        // Lines appended for earlier rows stay in Righe_Collegate, so on kErroreDb the caller must
        // not take it as complete.
        if (linea.errore())
            return {Esito::kErroreDb, esito.prg_movimento, linea.fallimento};
        if (linea.valore)
            Righe_Collegate.push_back(*linea.valore);
    }
    // The result is kTrovato even when no row gave a line: it tells that the movement exists, not
    // that lines were added.
    return esito;
}

VasoTelematico vasoTelematico(const RigaMovimentoRegistro& riga, const QString& tipoConfezione) {
    if (!riga.des_campo_libero4 || tipoConfezione != kTipoSfuso)
        return {};
    VasoTelematico vaso{*riga.des_campo_libero4, QString()};
    const QString descrizione = riga.Des_articolo_riga.value_or(QString());
    // Index 60 is the 61st character, and the size test must come first because at() needs a valid
    // index. The bar itself is kept: 60 characters followed by "|V2" give "|V2".
    if (descrizione.size() >= 61 && descrizione.at(60) == u'|')
        vaso.aggiuntivo = descrizione.mid(60);
    return vaso;
}

Lettura<QString> Prepara_Partita_Confezionamento(CacheLetture& cache,
                                                 const StatoRegistroCantina& stato,
                                                 const RigaMovimentoRegistro& riga) {
    const auto formato = cache.Leggi_MG_ArtBase(riga.Cod_Art, 2);
    if (formato.errore())
        return formato.fallitaCome<QString>();
    // The quantity here is the row's own Qta_Merce, while the Quantita field of the line comes
    // from quantitaDellaRiga.
    QString testo =
        u'[' + formato.valore.toString() + u'|' + ValoriHost::testoNumero(riga.Qta_Merce) + u'|';
    if (!riga.des_campo_libero3) {
        // Three empty seal fields keep the lot in sixth place: format 750, quantity 12 and lot L5
        // give "[750|12||||L5]".
        testo += QStringLiteral("|||");
    } else {
        const QString& fascette = *riga.des_campo_libero3;
        // Series, first seal and last seal are 10 characters each, at offsets 0, 10 and 20. A text
        // that ends early gives empty fields, as mid() past the end returns nothing.
        for (int k = 0; k < 3; ++k)
            testo += taglia(fascette.mid(k * 10, 10)) + u'|';
    }
    // A lot written on the row wins, even when it is empty; Ricerca_Lotto is asked only when the
    // field is absent. The cut to 15 characters applies only to the row's own text.
    if (riga.des_campo_libero5) {
        testo += taglia(riga.des_campo_libero5->left(15));
    } else {
        const auto lotto = Ricerca_Lotto(cache, stato, 0, riga, QString());
        if (lotto.errore())
            return lotto;
        testo += taglia(lotto.valore);
    }
    return {Esito::kTrovato, testo + u']'};
}
