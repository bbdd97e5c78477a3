/*
 * Reads countries and localities from the host's common archives and decodes their columns into
 * strings. The country readers fetch one row by cod_naz and pass it to decoders that work on a row
 * already read, so a caller that holds the row gets the same result without a query. The locality
 * reader queries and decodes in one go, with a mode that picks both the search column and the
 * outputs. A database error comes back as a failed Lettura under the routine's name, distinct from
 * a missing row, which is kNonTrovato.
 */
#include "hostdb/NazioniLocalita.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

// One column list serves both country readers: a column that a decoder asks for by name must be
// listed here, since QSqlRecord gives an invalid value for a name it does not hold.
QString sqlNazione(const ContestoHost& contesto) {
    return QStringLiteral("SELECT cod_naz, ind_area_naz, des_naz, sig_iso, cod_pae_uic "
                          "FROM %1 WHERE cod_naz = ?")
        .arg(contesto.tabellaComune(QStringLiteral("CA_NAZIONI")));
}

// On Null the output is not touched, which is how callers keep their default or earlier value; the
// result tells whether it was written.
bool assegnaSeNonNullo(const QVariant& colonna, QString& uscita) {
    if (nullo(colonna))
        return false;
    uscita = taglia(testoItaliano(colonna));
    return true;
}

} // namespace

Lettura<QSqlRecord> rigaCA_NAZIONI(const ContestoHost& contesto, const QString& routine,
                                   const QString& codice) {
    return letturaDa(routine, contesto.archiviComuni().primaRiga(sqlNazione(contesto), {codice}));
}

Lettura<QString> valoreCA_NAZIONI_CAMPO(const std::optional<QSqlRecord>& riga, qint16 selettore) {
    // The answer starts as not found with "", so a missing row, another selector and a Null column
    // all end alike.
    Lettura<QString> r{Esito::kNonTrovato, QStringLiteral("")};
    if (!riga)
        return r;
    QString colonna;
    switch (selettore) {
    case 1:
        colonna = QStringLiteral("ind_area_naz");
        break;
    case 2:
        colonna = QStringLiteral("des_naz");
        break;
    case 3:
        colonna = QStringLiteral("sig_iso");
        break;
    default:
        return r;
    }
    if (assegnaSeNonNullo(riga->value(colonna), r.valore))
        r.esito = Esito::kTrovato;
    return r;
}

Lettura<QString> Leggi_CA_NAZIONI_CAMPO(const ContestoHost& contesto, const QString& codice,
                                        qint16 selettore) {
    const auto riga = rigaCA_NAZIONI(contesto, QStringLiteral("Leggi_CA_NAZIONI_CAMPO"), codice);
    if (riga.errore())
        return riga.fallitaCome<QString>(QStringLiteral(""));
    return valoreCA_NAZIONI_CAMPO(riga.seTrovato(), selettore);
}

qint16 valoriCA_NAZIONI(const std::optional<QSqlRecord>& riga, QString& iso, QString& area,
                        QString& uic, QString& nome) {
    if (!riga)
        return Esito::kNonTrovato;
    qint16 esito = Esito::kTrovato;
    if (!assegnaSeNonNullo(riga->value(QStringLiteral("ind_area_naz")), area))
        esito = Esito::kNonTrovato;
    if (!assegnaSeNonNullo(riga->value(QStringLiteral("sig_iso")), iso))
        esito = Esito::kNonTrovato;
    // The results of these two calls are dropped on purpose: a Null here does not change the
    // esito.
    assegnaSeNonNullo(riga->value(QStringLiteral("cod_pae_uic")), uic);
    assegnaSeNonNullo(riga->value(QStringLiteral("des_naz")), nome);
    return esito;
}

Lettura<DatiNazione> Leggi_CA_NAZIONI(const ContestoHost& contesto, const QString& codice,
                                      DatiNazione dati) {
    const auto riga = rigaCA_NAZIONI(contesto, QStringLiteral("Leggi_CA_NAZIONI"), codice);
    // dati goes back on this path too, so a failure still carries the values the caller passed in.
    if (riga.errore())
        return riga.fallitaCome<DatiNazione>(std::move(dati));
    const qint16 esito =
        valoriCA_NAZIONI(riga.seTrovato(), dati.iso, dati.area, dati.uic, dati.nome);
    return {esito, std::move(dati)};
}

Lettura<Localita> Leggi_CA_LOCALITA(const ContestoHost& contesto, qint16 modo,
                                    const QString& chiave) {
    Lettura<Localita> r{
        Esito::kTrovato,
        {QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}};
    const bool perNome = modo == 2;
    const auto riga = contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT cod_localita, sig_istat_loc, flg_provincia, cod_localita_prov, "
                       "sig_prov, Cod_Cap FROM %1 WHERE ")
                .arg(contesto.tabellaComune(QStringLiteral("CA_LOCALITA"))) +
            (perNome ? QStringLiteral("des_localita = ?") : QStringLiteral("cod_localita = ?")),
        {perNome ? chiave.toUpper() : chiave});
    if (!riga.ok())
        return Lettura<Localita>::fallita(QStringLiteral("Leggi_CA_LOCALITA"), riga.errore,
                                          std::move(r.valore));
    if (!riga.valore) {
        r.esito = Esito::kNonTrovato;
        return r;
    }
    const QSqlRecord& localita = *riga.valore;
    // The search by name ends before the test on sig_istat_loc; a Null sig_prov or Cod_Cap leaves
    // "" with the esito still kTrovato.
    if (perNome) {
        r.valore.uscita1 = testoItaliano(localita.value(QStringLiteral("cod_localita")));
        assegnaSeNonNullo(localita.value(QStringLiteral("sig_prov")), r.valore.uscita3);
        assegnaSeNonNullo(localita.value(QStringLiteral("Cod_Cap")), r.valore.uscita4);
        return r;
    }
    const QVariant istat = localita.value(QStringLiteral("sig_istat_loc"));
    if (nullo(istat)) {
        r.esito = Esito::kNonTrovato;
        return r;
    }
    if (modo == 0) {
        // Positions count from 1: "001058" gives "001" here and "058" in mode 1.
        r.valore.uscita1 = taglia(ValoriHost::parte(testoItaliano(istat), 1, 3));
        const QVariant capoluogo = localita.value(QStringLiteral("flg_provincia"));
        // The flag is compared as a number, so "1" and " 1.0 " both mark a chief town, while text
        // that is not a number converts to 0 and takes the other branch.
        if (!nullo(capoluogo) && capoluogo.toString().trimmed().toDouble() == 1.0)
            r.valore.uscita2 = chiave;
        else
            assegnaSeNonNullo(localita.value(QStringLiteral("cod_localita_prov")),
                              r.valore.uscita2);
    } else if (modo == 1) {
        r.valore.uscita1 = taglia(ValoriHost::parte(testoItaliano(istat), 4, 3));
    }
    return r;
}
