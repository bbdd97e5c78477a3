/*
 * Scans the movements of the period in date and time order and sends each row that passes the
 * filters one of three ways: litres added to a total, the control routine, or lines handed to
 * stampa_. The document type is tested first, then Tstampa. When Tstampa is 1 the new printed
 * marks are gathered in marche_ by movement and row number, and reach the table through
 * scriviMarcheImbottigliamento.
 */
#include "wine/ScansioneImbottigliamento.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "wine/ProgressivoRegistroImbottigliamento.h"
#include "wine/RiepilogoFormati.h"

#include <QSqlRecord>

namespace {

using ValoriHost::testoItaliano;

// dat_movimento is kept beside the head as a QDate for the head filter, while testa.Dat_Doc holds
// the value as read.
struct Testata {
    TestataImbottigliamento testa;
    QDate dat_movimento;
};

// The texts used as codes are trimmed; the other columns stay QVariant as read, Null included.
RigaImbottigliamento rigaDa(const QSqlRecord& r) {
    RigaImbottigliamento riga;
    riga.prg_movimento = r.value(QStringLiteral("prg_movimento")).toInt();
    riga.prg_movimento_riga =
        static_cast<qint16>(r.value(QStringLiteral("prg_movimento_riga")).toInt());
    riga.ind_tiporiga = Db::testo(r.value(QStringLiteral("ind_tiporiga"))).trimmed();
    riga.Cod_Art = Db::testo(r.value(QStringLiteral("Cod_Art"))).trimmed();
    riga.Cod_Um_Doc = Db::testo(r.value(QStringLiteral("Cod_Um_Doc"))).trimmed();
    riga.Qta_Merce = r.value(QStringLiteral("Qta_Merce"));
    riga.dat_movimento = r.value(QStringLiteral("dat_movimento"));
    riga.Des_articolo_riga = r.value(QStringLiteral("Des_articolo_riga"));
    riga.cod_dep_mov = r.value(QStringLiteral("cod_dep_mov"));
    riga.Cod_Caumag = r.value(QStringLiteral("Cod_Caumag"));
    riga.des_campo_libero5 = r.value(QStringLiteral("des_campo_libero5"));
    riga.des_campo_libero6 = r.value(QStringLiteral("des_campo_libero6"));
    return riga;
}

} // namespace

bool ScansioneImbottigliamento::Esamina_MG_MOVMAGR(CorsaRegistroImb& corsa, TotaliFormati& totali) {
    // The heads are all loaded before the loop, so the head query is over when the row queries and
    // the callbacks start.
    QList<Testata> testate;
    errore_ = azienda_.scorri(
        QStringLiteral("SELECT prg_movimento, cod_tipodoc, Des_Num_Doc, sig_serie_doc, Dat_Doc, "
                       "dat_movimento FROM MG_MOVMAGT WHERE dat_movimento >= ? AND "
                       "dat_movimento < ? ORDER BY dat_movimento, ora_movimento, prg_movimento"),
        {parametri_.dal, parametri_.al.addDays(1)}, [&](const QSqlRecord& r) {
            Testata t;
            t.testa.prg_movimento = r.value(0).toInt();
            t.testa.cod_tipodoc = Db::testo(r.value(1)).trimmed();
            t.testa.Des_Num_Doc = r.value(2);
            t.testa.sig_serie_doc = r.value(3);
            t.testa.Dat_Doc = r.value(4);
            t.dat_movimento = Db::data(r.value(5));
            testate.append(t);
            return true;
        });
    if (!errore_.ok())
        return false;

    // Any Tstampa other than 1 and 2 prints the lines but gathers no marks.
    const bool controllo = parametri_.Tstampa == 2;
    const bool definitiva = parametri_.Tstampa == 1;
    ContestoRigaImb contesto{cache_, dialoghi_, parametri_.riga, corsa, totali};
    for (const Testata& t : testate) {
        if (selezione_.Filtra_Testate_Documenti(t.testa.cod_tipodoc, t.dat_movimento) == 1)
            continue;
        // Cleared for each movement, since the separator after its rows depends on whether this
        // one printed something.
        corsa.Stampato_Qualcosa = 0;
        const auto righe = azienda_.righe(
            QStringLiteral("SELECT prg_movimento, prg_movimento_riga, ind_tiporiga, Cod_Art, "
                           "Cod_Um_Doc, Qta_Merce, dat_movimento, Des_articolo_riga, cod_dep_mov, "
                           "Cod_Caumag, des_campo_libero5, des_campo_libero6, num_esercizio FROM "
                           "MG_MOVMAGR WHERE prg_movimento = ? ORDER BY num_riga"),
            {t.testa.prg_movimento});
        if (!righe.ok()) {
            errore_ = righe.errore;
            return false;
        }
        const bool scarico = selezione_.regole().scaricoBotte(t.testa.cod_tipodoc);
        for (const QSqlRecord& record : righe.valore) {
            RigaImbottigliamento riga = rigaDa(record);
            // Read from the record because rigaDa does not carry the year, which the row filter
            // needs.
            const qint32 esercizio = record.value(QStringLiteral("num_esercizio")).toInt();
            const EsitoFiltroImb filtro =
                selezione_.Filtra_Righe_Documenti(t.testa, riga, esercizio);
            if (!filtro.ok()) {
                errore_ = filtro.errore;
                return false;
            }
            if (filtro.Salta == 1)
                continue;
            // Placed after the filter, so the panel shows only rows that are processed.
            if (pannello_)
                pannello_(Imbottigliamento::Prepara_Riga_Pannello(
                    {riga.ind_tiporiga, riga.Cod_Art, t.testa.Des_Num_Doc, t.testa.sig_serie_doc,
                     t.testa.Dat_Doc}));
            const Chiave chiave{riga.prg_movimento, riga.prg_movimento_riga};
            // This branch comes before the control test, so these documents print no line and skip
            // Elabora_X_Stampa_Controllo in every pass.
            if (scarico) {
                const auto segno = cache_.Leggi_CA_CAUMAG(testoItaliano(riga.Cod_Caumag), 1);
                if (segno.errore())
                    return false;
                // Litres are added only for a cause found with sign "-" and a quantity that could
                // be computed; otherwise the total stays as it is and the scan goes on.
                if (segno.trovato() && ValoriHost::taglia(testoItaliano(segno.valore)) == u"-")
                    if (const auto litri = Calcola_QTA_I(cache_, dialoghi_, riga, 0))
                        totali.Tot_Litri[0] += *litri;
            } else if (controllo) {
                if (!Elabora_X_Stampa_Controllo(cache_, dialoghi_, parametri_.riga.tipiSfridi,
                                                t.testa, riga, totali, corsa.PMovMag))
                    return false;
                continue;
            } else {
                bool stampato = true;
                Stampa_Riga_Registro_Imb(contesto, t.testa, riga, [&](const QString& linea) {
                    // After the first refused line the row's remaining lines are no longer passed
                    // to stampa_, though Stampa_Riga_Registro_Imb runs to its end. The scan then
                    // stops before this row gets its mark.
                    stampato = stampato && stampa_(linea);
                });
                if (!stampato)
                    return false;
            }
            // Reached by printed rows and by the rows of the litres branch, even those that added
            // nothing. The mark is derived from the row's current des_campo_libero6 and held in
            // memory.
            if (definitiva)
                marche_.insert(chiave,
                               Imbottigliamento::Aggiorna_Stato_Stampato(riga.des_campo_libero6));
        }
        // The separator closes only movements that set Stampato_Qualcosa to 1, so one with all its
        // rows filtered out leaves no empty block.
        if (corsa.Stampato_Qualcosa == 1 && !stampa_(parametri_.separatore))
            return false;
    }
    return true;
}

// Stops at the first failed update and returns its error. No transaction is opened here, so
// keeping all the marks or none is up to the caller; an empty hash is a success.
DbError
scriviMarcheImbottigliamento(Db& azienda,
                             const QHash<ScansioneImbottigliamento::Chiave, QString>& marche) {
    for (auto i = marche.cbegin(); i != marche.cend(); ++i) {
        const auto scritta = azienda.esegui(
            QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento = ? "
                           "AND prg_movimento_riga = ?"),
            {i.value(), i.key().first, i.key().second});
        if (!scritta.ok())
            return scritta.errore;
    }
    return {};
}
