/*
 * Turns single rows of two host tables into the value a selector asks for. Each reader fetches its
 * row through the run's cache, hands a failed read back as it came, and passes the rest to its
 * decoder, which does no reading of its own. A caller that already holds a row can therefore call
 * the decoder directly and get the same outcome. A missing row is reported as not found, but what
 * a null column gives depends on the selector.
 */
#include "excise/register/LettoriRegistroAccise.h"

#include "hostdb/CacheLetture.h"

namespace RegistroAccise {

namespace {

// Indexed by selector. Entries 0 and 4 are null and must not reach riga->value: 0 is no selector,
// and 4 takes its column from kLiberiAnagrafica through nCampoCodAccisa.
const char* const kColonneAnagrafica[] = {nullptr,       "des_ragsoc",      "des_indir_res",
                                          "Cod_naz",     nullptr,           "cod_piva",
                                          "cod_cfisc",   "ind_tipo_diciva", "des_localita_res",
                                          "cod_cap_res", "flg_piva_ver",    "des_campo_libero3"};
const char* const kLiberiAnagrafica[] = {"des_campo_libero1", "des_campo_libero2",
                                         "des_campo_libero3", "des_campo_libero4",
                                         "des_campo_libero5", "des_campo_libero6"};

} // namespace

Lettura<QVariant> valoreAnagrafica(const std::optional<QSqlRecord>& riga, qint16 selettore,
                                   int nCampoCodAccisa) {
    if (!riga)
        return {Esito::kNonTrovato, QString()};
    const auto testo = [&](const char* nome) -> Lettura<QVariant> {
        const QVariant v = riga->value(QLatin1StringView(nome));
        if (v.isNull())
            return {Esito::kNonTrovato, QString()};
        return {Esito::kTrovato, v.toString().trimmed()};
    };
    switch (selettore) {
    case 4:
        if (nCampoCodAccisa < 1 || nCampoCodAccisa > 6)
            return {Esito::kNonTrovato, QString()};
        return testo(kLiberiAnagrafica[nCampoCodAccisa - 1]);
    case 10:
        // Goes out untrimmed, and a null column is still kTrovato with a null QVariant, so the
        // caller has to test the value itself.
        return {Esito::kTrovato, riga->value(QLatin1StringView(kColonneAnagrafica[10]))};
    case 11: {
        const QVariant v = riga->value(QLatin1StringView(kColonneAnagrafica[11]));
        return {Esito::kTrovato, v.isNull() ? QString() : v.toString().trimmed()};
    }
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return testo(kColonneAnagrafica[selettore]);
    // An unknown selector on an existing row counts as found, with an empty text.
    default:
        return {Esito::kTrovato, QString()};
    }
}

Lettura<QVariant> Leggi_CA_ANAGRAFICHE(CacheLetture& cache, const QString& codice, qint16 selettore,
                                       int nCampoCodAccisa) {
    const auto r = cache.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), codice);
    if (r.errore())
        return r.fallitaCome<QVariant>(QString());
    return valoreAnagrafica(r.seTrovato(), selettore, nCampoCodAccisa);
}

Lettura<ValoriNomenclatura> valoreNomenclatura(const std::optional<QSqlRecord>& riga,
                                               qint16 selettore) {
    if (!riga)
        return {Esito::kNonTrovato, {}};
    if (selettore == 1) {
        const QVariant v = riga->value(QStringLiteral("des_nomen_comb"));
        if (v.isNull())
            return {Esito::kNonTrovato, {}};
        return {Esito::kTrovato, {v.toString().trimmed(), {}, {}}};
    }
    if (selettore == 2) {
        const QVariant v = riga->value(QStringLiteral("des_unimis_supp"));
        if (v.isNull())
            return {Esito::kNonTrovato, {}};
        // The parts are cut by position, so the text must not be trimmed first: a leading blank
        // belongs to the first part. "2204AB12" gives "2204", "AB" and "12"; a shorter text leaves
        // the later parts empty.
        const QString t = v.toString();
        return {Esito::kTrovato, {t.mid(0, 4), t.mid(4, 2), t.mid(6, 4)}};
    }
    return {Esito::kTrovato, {}};
}

Lettura<ValoriNomenclatura> Leggi_CA_NOMEN_COMB(CacheLetture& cache, const QString& codice,
                                                qint16 selettore) {
    const auto r = cache.rigaCA_NOMEN_COMB(QStringLiteral("Leggi_CA_NOMEN_COMB"), codice);
    if (r.errore())
        return r.fallitaCome<ValoriNomenclatura>();
    return valoreNomenclatura(r.seTrovato(), selettore);
}

} // namespace RegistroAccise
