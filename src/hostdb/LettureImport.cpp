#include "hostdb/LettureImport.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/CausaliPagamenti.h"
#include "hostdb/ContatoriHost.h"
#include "hostdb/ValoriHost.h"

#include <cmath>

using namespace ValoriHost;

namespace LettureImport {

namespace {

// Whether a query of one key finds a row.
qint16 esiste(const ContestoHost& contesto, Db& db, const QString& routine, const QString& sql,
              const Parametri& chiave) {
    const auto riga = db.primaRiga(sql, chiave);
    if (!riga.ok())
        return riporta(contesto, routine, riga.errore);
    return riga.valore ? Esito::kTrovato : Esito::kNonTrovato;
}

// The first column of the first row a key query finds, into valore; valore emptied first when
// svuota is set. A Null column reads as "".
qint16 valoreDi(const ContestoHost& contesto, Db& db, const QString& routine, const QString& sql,
                const Parametri& chiave, bool svuota, QString& valore) {
    if (svuota)
        valore = QStringLiteral("");
    const auto riga = db.primaRiga(sql, chiave);
    if (!riga.ok())
        return riporta(contesto, routine, riga.errore);
    if (!riga.valore)
        return Esito::kNonTrovato;
    valore = Db::testo(riga.valore->value(0));
    return Esito::kTrovato;
}

DbError contatoreMancante(const QString& tabella) {
    return DbError::di(DbError::Tipo::NessunaRiga, QStringLiteral("0"),
                       QStringLiteral("Il contatore <") + tabella +
                           QStringLiteral("> non esiste in CA_PROGNUM"));
}

// The digits after the first character as a whole number, as the archive writes them.
QString numeroDopoIlPrimo(const QString& codice) {
    return QString::number(static_cast<qint64>(std::trunc(numeroIniziale(codice.mid(1)))));
}

} // namespace

qint16 Leggi_CA_UM(const ContestoHost& contesto, const QString& codiceUm) {
    return esiste(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_UM"),
                  QStringLiteral("SELECT cod_um FROM %1 WHERE cod_um = ?")
                      .arg(contesto.tabellaComune(QStringLiteral("CA_UM"))),
                  {codiceUm});
}

qint16 Leggi_MG_ARTBASE(const ContestoHost& contesto, const QString& codiceArticolo,
                        QString& descrizione, QString& codiceUm, QString& ivaVendita,
                        QString& contoRicavo) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Des_Articolo, cod_um, cod_iva_ven, cod_cpart_ric FROM MG_ARTBASE "
                       "WHERE cod_art = ?"),
        {codiceArticolo});
    if (!riga.ok())
        return riporta(contesto, QStringLiteral("Leggi_MG_ARTBASE"), riga.errore);
    if (!riga.valore)
        return Esito::kNonTrovato;
    QString* valori[] = {&descrizione, &codiceUm, &ivaVendita, &contoRicavo};
    for (int i = 0; i < 4; ++i) {
        if (!nullo(riga.valore->value(i)))
            *valori[i] = riga.valore->value(i).toString();
    }
    return Esito::kTrovato;
}

qint16 Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice, qint16 selettore,
                            QString& valore) {
    const auto riga = contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT Cod_Anagra, Cod_Valuta, cod_lingua FROM %1 WHERE cod_anagra = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"))),
        {codice});
    if (!riga.ok())
        return riporta(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore);
    if (!riga.valore)
        return Esito::kNonTrovato;
    valore = QStringLiteral("");
    if ((selettore == 1 || selettore == 2) && !nullo(riga.valore->value(selettore)))
        valore = riga.valore->value(selettore).toString();
    if (valore.isEmpty())
        valore = QStringLiteral("000");
    return Esito::kTrovato;
}

qint16 Agg_CA_PROGNUM(const ContestoHost& contesto, qint16 modo, const QString& tabella,
                      qint32& numero) {
    const QString routine = QStringLiteral("Agg_CA_PROGNUM");
    if (modo == 0) {
        const auto letto = PassiContatori::contatoreComune(contesto, tabella);
        if (!letto.ok())
            return riporta(contesto, routine, letto.errore);
        if (!letto.valore)
            return riporta(contesto, routine, contatoreMancante(tabella));
        numero = *letto.valore;
        return Esito::kTrovato;
    }
    const auto scritto = PassiContatori::aggiornaContatoreComune(contesto, tabella, numero);
    if (!scritto.ok())
        return riporta(contesto, routine, scritto.errore);
    if (scritto.valore == 0)
        return riporta(contesto, routine, contatoreMancante(tabella));
    return Esito::kTrovato;
}

Lettura<QString> Leggi_MG_TIPOOMAG(const ContestoHost& contesto, const QString& tipoOmaggio) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT cod_tipoomag, Cod_Iva FROM MG_TIPOOMAG WHERE cod_tipoomag = ?"),
        {tipoOmaggio});
    if (!riga.ok())
        return erroreLettura<QString>(contesto, QStringLiteral("Leggi_MG_TIPOOMAG"), riga.errore,
                                      QStringLiteral(""));
    if (!riga.valore)
        return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
    const QVariant iva = riga.valore->value(1);
    return Lettura<QString>{Esito::kTrovato,
                            nullo(iva) ? Db::testo(riga.valore->value(0)) : iva.toString()};
}

qint16 Controllo_C_IVA(const ContestoHost& contesto, const QString& codiceEsterno,
                       QString& codiceIva, QString& tipoOmaggio) {
    if (codiceEsterno == QStringLiteral("900")) {
        tipoOmaggio = QStringLiteral("SM");
        const auto omaggio = Leggi_MG_TIPOOMAG(contesto, tipoOmaggio);
        codiceIva = omaggio.valore;
        return omaggio.errore() ? Esito::kErroreDb : Esito::kTrovato;
    }
    if (codiceEsterno.startsWith(u'9')) {
        tipoOmaggio = QStringLiteral("OI");
        codiceIva = numeroDopoIlPrimo(codiceEsterno);
    } else if (codiceEsterno.startsWith(u'8')) {
        tipoOmaggio = QStringLiteral("OM");
        codiceIva = numeroDopoIlPrimo(codiceEsterno);
    } else {
        codiceIva = codiceEsterno;
    }
    return Esito::kTrovato;
}

qint16 Leggi_MG_ARTICOLI(const ContestoHost& contesto, const QString& codiceArticolo) {
    return esiste(contesto, contesto.azienda, QStringLiteral("Leggi_MG_ARTICOLI"),
                  QStringLiteral("SELECT Cod_Art FROM MG_ARTICOLI WHERE cod_art = ?"),
                  {codiceArticolo});
}

qint16 Leggi_ID_CA_PIACON(const ContestoHost& contesto, const QString& conto) {
    return esiste(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_PIACON"),
                  QStringLiteral("SELECT cod_piacont FROM %1 "
                                 "WHERE cod_piacont_mod = ? AND cod_piacont = ?")
                      .arg(contesto.tabellaComune(QStringLiteral("CA_PIACONT"))),
                  {QStringLiteral("STD"), conto});
}

qint16 Leggi_CO_PAGAMT(const ContestoHost& contesto, const QString& pagamento, QString& valore) {
    valore = QStringLiteral("");
    const auto letto =
        CausaliPagamenti::leggiPagamento(contesto, pagamento, QStringLiteral("Leggi_CO_PAGAMT"));
    if (letto.trovato())
        valore = letto.valore;
    return letto.esito;
}

qint16 Leggi_CA_PAGAMT(const ContestoHost& contesto, const QString& pagamento, QString& valore) {
    return valoreDi(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_PAGAMT"),
                    QStringLiteral("SELECT cod_pag FROM %1 WHERE cod_pag = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_PAGAMT"))),
                    {pagamento}, true, valore);
}

qint16 Leggi_CA_PAGAMR(const ContestoHost& contesto, const QString& pagamento, qint16 riga,
                       QString& valore) {
    return valoreDi(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_PAGAMR"),
                    QStringLiteral("SELECT cod_tipo_pag FROM %1 WHERE cod_pag = ? AND num_riga = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_PAGAMR"))),
                    {pagamento, riga}, true, valore);
}

qint16 Leggi_CA_PAGAM_TIPO(const ContestoHost& contesto, const QString& tipoPagamento,
                           QString& valore) {
    return valoreDi(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_PAGAM_TIPO"),
                    QStringLiteral("SELECT ind_tipo_pag FROM %1 WHERE cod_tipo_pag = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_PAGAM_TIPO"))),
                    {tipoPagamento}, false, valore);
}

qint16 Leggi_CA_BANCHE(const ContestoHost& contesto, const QString& abi, QString& valore) {
    return valoreDi(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_BANCHE"),
                    QStringLiteral("SELECT cod_banca FROM %1 WHERE cod_abi = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_BANCHE"))),
                    {abi}, false, valore);
}

qint16 Leggi_CA_AGENZIE(const ContestoHost& contesto, const QString& banca, const QString& cab,
                        QString& valore) {
    return valoreDi(contesto, contesto.archiviComuni(), QStringLiteral("Leggi_CA_AGENZIE"),
                    QStringLiteral("SELECT cod_agenzia FROM %1 WHERE cod_banca = ? AND cod_cab = ?")
                        .arg(contesto.tabellaComune(QStringLiteral("CA_AGENZIE"))),
                    {banca, cab}, false, valore);
}

qint16 Leggi_CA_ANAGRAFICHE_SU_Q(const ContestoHost& contesto, const QString& chiave,
                                 const QString& tipo, qint16 selettore, QString& valore) {
    qint16 selettoreRiga = 0;
    if (tipo == QStringLiteral("P"))
        selettoreRiga = kPerPartitaIva;
    else if (tipo == QStringLiteral("C"))
        selettoreRiga = kPerCodiceFiscale;
    else if (tipo == QStringLiteral("N"))
        selettoreRiga = 1;
    else
        return Esito::kNonTrovato;
    const auto riga = rigaCA_ANAGRAFICHE(contesto, chiave, selettoreRiga);
    if (!riga.ok())
        return riporta(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE_SU_Q"), riga.errore);
    if (!riga.valore)
        return Esito::kNonTrovato;
    static const char* const colonne[] = {"Cod_Anagra", "Cod_Valuta", "cod_lingua"};
    valore = QStringLiteral("");
    if (selettore >= 0 && selettore <= 2) {
        const QVariant v = riga.valore->value(QString::fromLatin1(colonne[selettore]));
        if (!nullo(v))
            valore = v.toString();
    }
    return Esito::kTrovato;
}

} // namespace LettureImport
