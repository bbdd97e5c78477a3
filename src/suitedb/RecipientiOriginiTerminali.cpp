#include "suitedb/RecipientiOriginiTerminali.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

namespace {

const QString kOriOlio = QStringLiteral("Ori_Olio_Rec");

// The trimmed text of a non-Null column into the output.
void seNonNullo(const QSqlRecord& riga, const char* colonna, QString& uscita) {
    const QVariant v = riga.value(QString::fromLatin1(colonna));
    if (!v.isNull())
        uscita = ValoriHost::testoItaliano(v).trimmed();
}

// A non-Null date column as "dd/mm/yyyy" into the output.
void dataSeNonNulla(const QSqlRecord& riga, const char* colonna, QString& uscita) {
    const QVariant v = riga.value(QString::fromLatin1(colonna));
    if (!v.isNull())
        uscita = ValoriHost::testoData(v);
}

// The row of a key, all columns. nullopt with the esito set when there is none.
std::optional<QSqlRecord> rigaDi(ContestoSuite& contesto, const QString& routine,
                                 const QString& tabella, const QString& colonnaChiave,
                                 const QString& chiave, qint16& esito) {
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabella, colonnaChiave), {chiave});
    if (!r.ok()) {
        esito = TestiSuite::riporta(contesto, routine, r.errore);
        return std::nullopt;
    }
    esito = r.valore ? Esito::kTrovato : Esito::kNonTrovato;
    return r.valore;
}

// The oil origin column added to an older XX_TAB_RECIPIENTI; the failure unreported.
DbError aggiungiOrigineOlioRecipienti(Db& azienda) {
    const SqlDialect& dialetto = azienda.dialetto();
    return azienda
        .esegui(dialetto.aggiungiColonna(QStringLiteral("XX_TAB_RECIPIENTI"),
                                         dialetto.colonnaTesto(kOriOlio, 15)))
        .errore;
}

} // namespace

qint16 Leggi_Leggi_XX_TAB_RECIPIENTI(ContestoSuite& contesto, const QString& codRec,
                                     RecordRecipiente& recipiente) {
    const QString routine = QStringLiteral("Leggi_Leggi_XX_TAB_RECIPIENTI");
    qint16 esito = Esito::kTrovato;
    auto riga = rigaDi(contesto, routine, QStringLiteral("XX_TAB_RECIPIENTI"),
                       QStringLiteral("Cod_Rec"), codRec, esito);
    if (!riga)
        return esito;
    if (riga->indexOf(kOriOlio) < 0) {
        if (const DbError errore = aggiungiOrigineOlioRecipienti(contesto.azienda))
            return TestiSuite::riporta(contesto, routine, errore);
        riga = rigaDi(contesto, routine, QStringLiteral("XX_TAB_RECIPIENTI"),
                      QStringLiteral("Cod_Rec"), codRec, esito);
        if (!riga)
            return esito;
    }
    RecordRecipiente& r = recipiente;
    seNonNullo(*riga, "Des_Rec", r.Des_Rec);
    seNonNullo(*riga, "Ubi_Rec", r.Ubi_Rec);
    seNonNullo(*riga, "Qta_Rec", r.Qta_Rec);
    seNonNullo(*riga, "Tip_Rec", r.Tip_Rec);
    seNonNullo(*riga, "Con_Rec", r.Con_Rec);
    seNonNullo(*riga, "For_Rec", r.For_Rec);
    seNonNullo(*riga, "NDoc_Rec", r.NDoc_Rec);
    seNonNullo(*riga, "Nota_Rec", r.Nota_Rec);
    seNonNullo(*riga, "Id_Cantina", r.Id_Cantina);
    dataSeNonNulla(*riga, "Dat_Rec", r.Dat_Rec);
    dataSeNonNulla(*riga, "Obs_Rec", r.Obs_Rec);
    r.Clib2_Rec = riga->value(QStringLiteral("Clib2_Rec")).toDouble();
    const QVariant clib1 = riga->value(QStringLiteral("Clib1_Rec"));
    r.Clib1_Rec = clib1.isNull() ? QStringLiteral("0") : clib1.toString();
    r.Ori_Olio_Rec = riga->value(kOriOlio).toString();
    return Esito::kTrovato;
}

QString etichettaTipoRecipiente(const QString& tipRec) {
    static const QStringList codici{"A", "B", "C", "D", "E"};
    static const QStringList etichette{"Vasca Acciaio", "Vasca Cemento", "Botte Legno",
                                       "Vetroresina", "Vasca Altro"};
    const qsizetype i = codici.indexOf(tipRec);
    return i < 0 ? QString() : etichette[i];
}

qint16 Leggi_ID_XX_TAB_RECIPIENTI(ContestoSuite& contesto, qint16 modo, const QString& codRec,
                                  QString& testo) {
    testo.clear();
    qint16 esito = Esito::kTrovato;
    const auto riga =
        rigaDi(contesto, QStringLiteral("Leggi_ID_XX_TAB_RECIPIENTI"),
               QStringLiteral("XX_TAB_RECIPIENTI"), QStringLiteral("Cod_Rec"), codRec, esito);
    if (!riga)
        return esito;
    if (modo == 0)
        testo = etichettaTipoRecipiente(riga->value(QStringLiteral("Tip_Rec")).toString());
    else if (modo == 1 && riga->indexOf(kOriOlio) >= 0)
        testo = riga->value(kOriOlio).toString();
    return Esito::kTrovato;
}

qint16 Leggi_XX_TAB_ORIGINE(ContestoSuite& contesto, const QString& codOri, qint16 selettore,
                            QString& valore) {
    valore.clear();
    qint16 esito = Esito::kTrovato;
    const auto riga =
        rigaDi(contesto, QStringLiteral("Leggi_XX_TAB_ORIGINE"), QStringLiteral("XX_TAB_ORIGINE"),
               QStringLiteral("Cod_Ori"), codOri, esito);
    if (!riga)
        return esito;
    static const char* const kColonne[] = {"Des_Ori", "Obs_Ori", "Tp_Ori", "Ex_Ori",
                                           "Sp_Ori",  "Tp_Lav",  "Fl_Bio"};
    if (selettore == 2) {
        dataSeNonNulla(*riga, "Obs_Ori", valore);
    } else if (selettore >= 1 && selettore <= 7) {
        seNonNullo(*riga, kColonne[selettore - 1], valore);
    } else if (selettore == 8) {
        const QVariant macroArea = riga->value(QStringLiteral("Ex_Ori"));
        valore = macroArea.isNull() ? QStringLiteral(" ") : macroArea.toString().trimmed();
        const QVariant bio = riga->value(QStringLiteral("Fl_Bio"));
        if (!bio.isNull() && ConversioniNumeriche::numeroIniziale(bio.toString().trimmed()) == 1)
            valore += u'B';
    }
    return Esito::kTrovato;
}

qint16 Leggi_Leggi_XX_TAB_TERMINALI(ContestoSuite& contesto, const QString& codTer,
                                    RecordTerminale& terminale) {
    qint16 esito = Esito::kTrovato;
    const auto riga =
        rigaDi(contesto, QStringLiteral("Leggi_Leggi_XX_TAB_TERMINALI"),
               QStringLiteral("XX_TAB_TERMINALI"), QStringLiteral("cod_ter"), codTer, esito);
    if (!riga)
        return esito;
    RecordTerminale& t = terminale;
    seNonNullo(*riga, "cod_dep_ter", t.cod_dep_ter);
    seNonNullo(*riga, "targa_ter", t.targa_ter);
    seNonNullo(*riga, "cod_ven_ter", t.cod_ven_ter);
    seNonNullo(*riga, "nome_ven_ter", t.nome_ven_ter);
    seNonNullo(*riga, "new_cli_ter", t.new_cli_ter);
    static const char* const kLista1[] = {"om_im_20", "om_im_10", "om_im_04", "om_to_20",
                                          "om_to_10", "om_to_04", "alfa_1",   "alfa_2",
                                          "nddt_1",   "nddt_2"};
    for (std::size_t i = 0; i < t.lista1.size(); ++i)
        seNonNullo(*riga, kLista1[i], t.lista1[i]);
    static const char* const kLista2[] = {"obs_ter", "dt_1", "dt_2"};
    for (std::size_t i = 0; i < t.lista2.size(); ++i)
        dataSeNonNulla(*riga, kLista2[i], t.lista2[i]);
    return Esito::kTrovato;
}

qint16 Leggi_ID_XX_TAB_ACCISE(ContestoSuite& contesto, const QString& codNaz, const QString& tpVino,
                              const QString& data, double& valAccisa) {
    valAccisa = 0;
    static const QString kPrimoDecreto = QStringLiteral("20090101");
    const QString riferimento = data < kPrimoDecreto ? kPrimoDecreto : data;
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    const QString giorno = dialetto.dataAnnoMeseGiorno(QStringLiteral("dat_dec"));
    const auto r = contesto.azienda.scalare(
        dialetto.primeRighe(1, QStringLiteral("Val_Accisa FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = ? "
                                              "AND Tp_Vino = ? AND %1 <= ? ORDER BY dat_dec DESC")
                                   .arg(giorno)),
        {codNaz, tpVino, riferimento});
    if (!r.ok()) {
        if (r.errore.tipo == DbError::Tipo::TabellaMancante) {
            Dialoghi& dialoghi = contesto.dialoghi;
            contesto.azienda.segnalaFuoriTransazione(
                [&dialoghi] { dialoghi.critico(kMessaggioTabellaAcciseMancante); });
            return 2;
        }
        return TestiSuite::riporta(contesto, QStringLiteral("Leggi_ID_XX_TAB_ACCISE"), r.errore);
    }
    if (!r.valore)
        return Esito::kNonTrovato;
    valAccisa = r.valore->toDouble();
    return Esito::kTrovato;
}
