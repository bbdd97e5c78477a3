#include "suitedb/RecordProgressivi.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

namespace {

const QString kScriveRegLutem = QStringLiteral("Scrive_su_XX_PRO_REGLUTEM");
const QString kScriveAccise = QStringLiteral("Scrive_su_XX_PRO_ACCISE");

DbError valoreNonValido(const QString& cosa, const QString& testo) {
    return DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                       QStringLiteral("%1 non valido: \"%2\"").arg(cosa, testo));
}

std::optional<double> numero(const QVariant& valore) {
    if (valore.isNull())
        return 0.0;
    if (valore.metaType().id() == QMetaType::QString)
        return ConversioniNumeriche::numeroItaliano(valore.toString());
    bool ok = false;
    const double n = valore.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// Runs the update and, when it touched no row, the insert.
DbError aggiornaOInserisci(ContestoSuite& contesto, bool aggiorna, const QString& update,
                           const Parametri& valoriUpdate, const QString& insert,
                           const Parametri& valoriInsert, bool* inserito = nullptr) {
    if (aggiorna) {
        const auto r = contesto.azienda.esegui(update, valoriUpdate);
        if (!r.ok() || r.valore > 0)
            return r.errore;
    }
    const auto r = contesto.azienda.esegui(insert, valoriInsert);
    if (r.ok() && inserito)
        *inserito = true;
    return r.errore;
}

// Runs the selection; when its table is missing, creates it and runs it again.
// The reader's Esito on failure, or the row (nullopt when none).
struct Selezione {
    qint16 esito = Esito::kTrovato;
    std::optional<QSqlRecord> riga;
};

// How a reader reads its record.
enum class ModoLettura { Semplice, PerAggiornare };

// The record's lock, taken first by a read for update (inside the caller's transaction).
DbError blocca(ContestoSuite& contesto, ModoLettura lettura, const QString& tabella,
               const QStringList& chiave) {
    if (lettura == ModoLettura::Semplice)
        return {};
    return contesto.azienda.bloccaRisorsa(tabella + u':' + chiave.join(u'|'));
}

// The table as the reader names it: with the row lock in a read for update.
QString tabellaLetta(ContestoSuite& contesto, ModoLettura lettura, const QString& tabella) {
    return lettura == ModoLettura::Semplice ? tabella
                                            : contesto.azienda.dialetto().bloccoRiga(tabella);
}

Selezione seleziona(ContestoSuite& contesto, const QString& routine, const QString& sql,
                    const Parametri& chiave, qint16 (*creatore)(ContestoSuite&)) {
    auto r = contesto.azienda.primaRiga(sql, chiave);
    if (!r.ok() && r.errore.tipo == DbError::Tipo::TabellaMancante) {
        if (creatore(contesto) != 0)
            return {2, std::nullopt};
        r = contesto.azienda.primaRiga(sql, chiave);
    }
    if (!r.ok())
        return {TestiSuite::riporta(contesto, routine, r.errore), std::nullopt};
    return {r.valore ? Esito::kTrovato : Esito::kNonTrovato, r.valore};
}

// Row, page and date of a progress row into the outputs.
qint16 leggiRigaPaginaData(ContestoSuite& contesto, const QString& routine, const QSqlRecord& riga,
                           qint32& prg_riga, qint16& prg_pag, QString& dat_ult_st) {
    qint16 esito = Esito::kTrovato;
    const QVariant vRiga = riga.value(QStringLiteral("prg_riga"));
    if (vRiga.isNull()) {
        esito = Esito::kNonTrovato;
    } else {
        const auto n = ConversioniNumeriche::intero32(vRiga.toDouble());
        if (!n)
            return TestiSuite::riporta(
                contesto, routine, valoreNonValido(QStringLiteral("prg_riga"), vRiga.toString()));
        prg_riga = *n;
    }
    const QVariant vPag = riga.value(QStringLiteral("prg_pag"));
    if (!vPag.isNull()) {
        const auto n = ConversioniNumeriche::intero16(vPag.toDouble());
        if (!n)
            return TestiSuite::riporta(contesto, routine,
                                       valoreNonValido(QStringLiteral("prg_pag"), vPag.toString()));
        prg_pag = *n;
    }
    dat_ult_st = ValoriHost::testoData(riga.value(QStringLiteral("dat_ult_st")));
    return esito;
}

} // namespace

std::optional<QVariant> dataProgressivo(const QString& testo) {
    if (testo.isEmpty() || testo == QLatin1String("Null") || testo == QLatin1String("  /  /    "))
        return QVariant();
    const QString t = testo.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return QVariant(d);
    }
    return std::nullopt;
}

bool Scrive_su_XX_PRO_REGLUTEM(ContestoSuite& contesto, qint16 modo, const QString& cod_registro,
                               const QString& cod_dep, qint16 num_esercizio, qint32 prg_riga,
                               qint16 prg_pag, const QString& dat_ult_st) {
    const auto data = dataProgressivo(dat_ult_st);
    if (!data) {
        TestiSuite::riporta(contesto, kScriveRegLutem,
                            valoreNonValido(QStringLiteral("Data"), dat_ult_st));
        return false;
    }
    const DbError scritto = aggiornaOInserisci(
        contesto, modo != 0,
        QStringLiteral("UPDATE XX_PRO_REGLUTEM SET prg_riga = ?, prg_pag = ?, dat_ult_st = ? "
                       "WHERE cod_registro = ? AND cod_dep = ? AND num_esercizio = ?"),
        {prg_riga, prg_pag, *data, cod_registro, cod_dep, num_esercizio},
        QStringLiteral("INSERT INTO XX_PRO_REGLUTEM (cod_registro, cod_dep, num_esercizio, "
                       "prg_riga, prg_pag, dat_ult_st) VALUES (?, ?, ?, ?, ?, ?)"),
        {cod_registro, cod_dep, num_esercizio, prg_riga, prg_pag, *data});
    if (!scritto.ok())
        TestiSuite::riporta(contesto, kScriveRegLutem, scritto);
    return scritto.ok();
}

bool Scrive_su_XX_PRO_ACCISE(ContestoSuite& contesto, qint16& modo, const QString& cod_registro,
                             const QString& cod_dep, const QVariant& val_cau_iniz, qint32 prg_riga,
                             qint16 prg_pag, const QString& dat_ult_st,
                             const QVariant& val_cau_ult_stampa) {
    const auto data = dataProgressivo(dat_ult_st);
    if (!data) {
        TestiSuite::riporta(contesto, kScriveAccise,
                            valoreNonValido(QStringLiteral("Data"), dat_ult_st));
        return false;
    }
    const auto iniziale = numero(val_cau_iniz);
    const auto ultima = numero(val_cau_ult_stampa);
    if (!iniziale || !ultima) {
        TestiSuite::riporta(
            contesto, kScriveAccise,
            valoreNonValido(QStringLiteral("Valore"),
                            (!iniziale ? val_cau_iniz : val_cau_ult_stampa).toString()));
        return false;
    }
    bool inserito = false;
    const DbError scritto = aggiornaOInserisci(
        contesto, modo != 0,
        QStringLiteral("UPDATE XX_PRO_ACCISE SET val_cau_iniz = ?, prg_riga = ?, prg_pag = ?, "
                       "dat_ult_st = ?, val_cau_ult_stampa = ? "
                       "WHERE cod_registro = ? AND cod_dep = ?"),
        {*iniziale, prg_riga, prg_pag, *data, *ultima, cod_registro, cod_dep},
        QStringLiteral("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, val_cau_iniz, "
                       "prg_riga, prg_pag, dat_ult_st, val_cau_ult_stampa) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {cod_registro, cod_dep, *iniziale, prg_riga, prg_pag, *data, *ultima}, &inserito);
    if (!scritto.ok()) {
        TestiSuite::riporta(contesto, kScriveAccise, scritto);
        return false;
    }
    if (inserito)
        modo = 0;
    return true;
}

namespace {

qint16 leggiRegLutem(ContestoSuite& contesto, ModoLettura lettura, const QString& cod_registro,
                     const QString& cod_dep, qint16 num_esercizio, qint32& prg_riga,
                     qint16& prg_pag, QString& dat_ult_st) {
    const QString routine = QStringLiteral("Leggi_XX_PRO_REGLUTEM");
    const QString tabella = QStringLiteral("XX_PRO_REGLUTEM");
    if (const DbError errore = blocca(contesto, lettura, tabella,
                                      {cod_registro, cod_dep, QString::number(num_esercizio)}))
        return TestiSuite::riporta(contesto, routine, errore);
    const Selezione s =
        seleziona(contesto, routine,
                  QStringLiteral("SELECT prg_riga, prg_pag, dat_ult_st FROM %1 "
                                 "WHERE cod_registro = ? AND cod_dep = ? AND num_esercizio = ?")
                      .arg(tabellaLetta(contesto, lettura, tabella)),
                  {cod_registro, cod_dep, num_esercizio}, Crea_Tabelle_Q_Lutem);
    if (!s.riga)
        return s.esito;
    return leggiRigaPaginaData(contesto, routine, *s.riga, prg_riga, prg_pag, dat_ult_st);
}

qint16 leggiAccise(ContestoSuite& contesto, ModoLettura lettura, const QString& cod_registro,
                   const QString& cod_dep, qint32& prg_riga, qint16& prg_pag, QString& dat_ult_st,
                   double& val_cau_iniz, double& val_cau_ult_stampa) {
    const QString routine = QStringLiteral("Leggi_XX_PRO_ACCISE");
    const QString tabella = QStringLiteral("XX_PRO_ACCISE");
    if (const DbError errore = blocca(contesto, lettura, tabella, {cod_registro, cod_dep}))
        return TestiSuite::riporta(contesto, routine, errore);
    const Selezione s = seleziona(
        contesto, routine,
        QStringLiteral("SELECT prg_riga, prg_pag, dat_ult_st, val_cau_iniz, val_cau_ult_stampa "
                       "FROM %1 WHERE cod_registro = ? AND cod_dep = ?")
            .arg(tabellaLetta(contesto, lettura, tabella)),
        {cod_registro, cod_dep}, Crea_Tabelle_Accise);
    if (!s.riga)
        return s.esito;
    const qint16 esito =
        leggiRigaPaginaData(contesto, routine, *s.riga, prg_riga, prg_pag, dat_ult_st);
    if (esito == Esito::kErroreDb)
        return esito;
    val_cau_iniz = s.riga->value(QStringLiteral("val_cau_iniz")).toDouble();
    val_cau_ult_stampa = s.riga->value(QStringLiteral("val_cau_ult_stampa")).toDouble();
    return esito;
}

} // namespace

qint16 Leggi_XX_PRO_REGLUTEM(ContestoSuite& contesto, const QString& cod_registro,
                             const QString& cod_dep, qint16 num_esercizio, qint32& prg_riga,
                             qint16& prg_pag, QString& dat_ult_st) {
    return leggiRegLutem(contesto, ModoLettura::Semplice, cod_registro, cod_dep, num_esercizio,
                         prg_riga, prg_pag, dat_ult_st);
}

qint16 Leggi_XX_PRO_REGLUTEM_PerAggiornare(ContestoSuite& contesto, const QString& cod_registro,
                                           const QString& cod_dep, qint16 num_esercizio,
                                           qint32& prg_riga, qint16& prg_pag, QString& dat_ult_st) {
    return leggiRegLutem(contesto, ModoLettura::PerAggiornare, cod_registro, cod_dep, num_esercizio,
                         prg_riga, prg_pag, dat_ult_st);
}

qint16 Leggi_XX_PRO_ACCISE(ContestoSuite& contesto, const QString& cod_registro,
                           const QString& cod_dep, qint32& prg_riga, qint16& prg_pag,
                           QString& dat_ult_st, double& val_cau_iniz, double& val_cau_ult_stampa) {
    return leggiAccise(contesto, ModoLettura::Semplice, cod_registro, cod_dep, prg_riga, prg_pag,
                       dat_ult_st, val_cau_iniz, val_cau_ult_stampa);
}

qint16 Leggi_XX_PRO_ACCISE_PerAggiornare(ContestoSuite& contesto, const QString& cod_registro,
                                         const QString& cod_dep, qint32& prg_riga, qint16& prg_pag,
                                         QString& dat_ult_st, double& val_cau_iniz,
                                         double& val_cau_ult_stampa) {
    return leggiAccise(contesto, ModoLettura::PerAggiornare, cod_registro, cod_dep, prg_riga,
                       prg_pag, dat_ult_st, val_cau_iniz, val_cau_ult_stampa);
}

qint16 Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(ContestoSuite& contesto, const QString& cod_registro,
                                           const QString& cod_dep, qint16& num_esercizio) {
    QString sql =
        QStringLiteral("SELECT MAX(num_esercizio) FROM XX_PRO_REGLUTEM WHERE cod_registro = ?");
    Parametri parametri{cod_registro};
    if (!cod_dep.isEmpty()) {
        sql += QStringLiteral(" AND cod_dep = ?");
        parametri << cod_dep;
    }
    const auto r = contesto.azienda.scalare(sql, parametri);
    if (!r.ok())
        return TestiSuite::riporta(contesto, QStringLiteral("Leggi_Ult_Esercizio_XX_PRO_REGLUTEM"),
                                   r.errore);
    if (!r.valore || r.valore->isNull())
        return Esito::kNonTrovato;
    num_esercizio = static_cast<qint16>(r.valore->toInt());
    return Esito::kTrovato;
}
