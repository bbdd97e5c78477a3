#include "exchange/terminals/EsportazioneDdt.h"

#include "core/FileRecordExport.h"
#include "core/FormattaCampo.h"
#include "core/MarcaturaInvio.h"
#include "core/RecordTelematico.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/IntervalloDocumenti.h"
#include "platform/Cp1252.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlRecord>

namespace {

const QString kRoutineGeneraDdt = QStringLiteral("Genera_File_DDT");
const QString kTipoResi = QStringLiteral("030");

struct TestataDdtEsportata {
    qint32 movimento = 0;
    QString numero;
    QString serie; // "" when Null
    QDate data;
    QString cliente;
    QString tipoDoc;
    bool esportato = false;
    bool conPiede = false; // its VN_DOCUMENTO row exists
};

struct RigaDdtEsportata {
    QVariant articolo;
    QVariant quantita;
    QVariant prezzo;
};

QString campoDdt(const QString& testo, const char* tipo, qint16 larghezza, qint16 numero,
                 Dialoghi& dialoghi) {
    QString valore = testo;
    qint16 virgola = 0;
    QString resto;
    return Formatta_Campo(valore, QString::fromLatin1(tipo), larghezza, virgola, resto,
                          kRoutineGeneraDdt, numero, dialoghi);
}

QString quantitaDdtTesto(const QVariant& valore) {
    if (valore.isNull())
        return QString();
    return QString::number(valore.toDouble(), 'f', 6);
}

void riportaFileDdt(const ContestoHost& contesto, const std::optional<ErroreFile>& errore) {
    if (errore)
        ValoriHost::riporta(
            contesto, kRoutineGeneraDdt,
            DbError::di(DbError::Tipo::Altro, QString::number(errore->numero), errore->riporto()));
}

} // namespace

void Genera_File_DDT(const ContestoHost& contesto, const SelezioneDdt& selezione,
                     const QString& fileClienti, const QString& fileResi, ContatoriDdt& contatori,
                     const std::function<void(const QString&)>& pannello, DiscoRecord* disco) {
    Db& db = contesto.azienda;
    const int anno = selezione.Data_Da.left(4).toInt();
    const QDate inizio = QDate::fromString(selezione.Data_Da, QStringLiteral("yyyyMMdd"));
    const QDate fine = QDate::fromString(selezione.Data_A, QStringLiteral("yyyyMMdd"));
    if (!inizio.isValid() || !fine.isValid())
        return;
    const QString ordine = selezione.soloResi
                               ? QStringLiteral("t.cod_clifor_c, t.dat_movimento, t.prg_movimento")
                               : QStringLiteral("t.dat_movimento, t.prg_movimento");
    const auto lette = db.righe(
        QStringLiteral("SELECT t.prg_movimento, t.des_num_doc, t.sig_serie_doc, t.dat_doc, "
                       "t.cod_clifor_c, t.cod_tipodoc, CASE WHEN v.flg_trasf = 1 THEN 1 ELSE 0 "
                       "END, CASE WHEN v.prg_movimento IS NULL THEN 0 ELSE 1 END FROM MG_MOVMAGT t "
                       "LEFT JOIN VN_DOCUMENTO v ON v.prg_movimento = "
                       "t.prg_movimento WHERE t.num_esercizio = ? AND t.dat_movimento >= ? AND "
                       "t.dat_movimento < ? AND t.cod_tipodoc IN (?, ?) ORDER BY ") +
            ordine,
        {anno, inizio, fine.addDays(1), selezione.tipoDdt2.trimmed(), kTipoResi});
    if (!lette.ok()) {
        ValoriHost::riporta(contesto, kRoutineGeneraDdt, lette.errore);
        return;
    }
    if (lette.valore.isEmpty())
        return;
    QList<TestataDdtEsportata> testate;
    testate.reserve(lette.valore.size());
    for (const QSqlRecord& r : lette.valore) {
        TestataDdtEsportata t;
        t.movimento = r.value(0).toInt();
        t.numero = Db::testo(r.value(1)).trimmed();
        t.serie = Db::testo(r.value(2));
        t.data = r.value(3).toDate();
        t.cliente = Db::testo(r.value(4));
        t.tipoDoc = Db::testo(r.value(5));
        t.esportato = r.value(6).toInt() == 1;
        t.conPiede = r.value(7).toInt() == 1;
        testate.append(t);
    }

    // The rows of every head of the period in one read, by movement.
    QHash<qint32, QList<RigaDdtEsportata>> righeDi;
    const DbError lettura = db.scorri(
        QStringLiteral("SELECT r.prg_movimento, r.cod_art, r.qta_merce, r.prz_merce FROM "
                       "MG_MOVMAGR r JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento "
                       "WHERE t.num_esercizio = ? AND t.dat_movimento >= ? AND "
                       "t.dat_movimento < ? AND t.cod_tipodoc IN (?, ?) "
                       "ORDER BY r.prg_movimento, r.num_riga"),
        {anno, inizio, fine.addDays(1), selezione.tipoDdt2.trimmed(), kTipoResi},
        [&](const QSqlRecord& r) {
            righeDi[r.value(0).toInt()].append({r.value(1), r.value(2), r.value(3)});
            return true;
        });
    if (!lettura.ok())
        ValoriHost::riporta(contesto, kRoutineGeneraDdt, lettura);

    riportaFileDdt(contesto, FileTelematico(fileClienti).crea());
    riportaFileDdt(contesto, FileTelematico(fileResi).crea());
    DiscoRecord discoProprio;
    DiscoRecord& d = disco ? *disco : discoProprio;
    // The length of each file after its last document written whole.
    QHash<QString, qint64> lunghezze{{fileClienti, d.dimensione(fileClienti)},
                                     {fileResi, d.dimensione(fileResi)}};
    MarcaturaInvio marca(db, {QStringLiteral("VN_DOCUMENTO"), QStringLiteral("flg_trasf = '1'"),
                              QStringLiteral("prg_movimento = ?"),
                              QStringLiteral("(flg_trasf IS NULL OR flg_trasf <> 1)")});
    const QString clienteResi = selezione.clienteResi.trimmed();

    for (const TestataDdtEsportata& t : testate) {
        if (!selezione.ancheEsportati && t.esportato)
            continue;
        if (!selezione.daNumero.trimmed().isEmpty() &&
            !nelIntervalloNumeri({t.serie, t.numero}, {selezione.daSerie, selezione.daNumero},
                                 {selezione.aSerie, selezione.aNumero}))
            continue;
        if (pannello)
            pannello(QStringLiteral("Esame Documento n. ") + t.numero +
                     (t.serie.trimmed().isEmpty() ? QString()
                                                  : QStringLiteral("/") + t.serie.trimmed()) +
                     QStringLiteral(" del ") + t.data.toString(QStringLiteral("dd/MM/yyyy")));
        const bool aiResi = !clienteResi.isEmpty() && t.cliente == clienteResi;
        const QString& destinazione = aiResi ? fileResi : fileClienti;
        const QString testa =
            campoDdt(t.numero, "NU", 10, 1, contesto.dialoghi) +
            campoDdt(t.data.toString(QStringLiteral("yyyyMMdd")), "AN", 8, 2, contesto.dialoghi) +
            campoDdt(t.cliente, "AN", 10, 3, contesto.dialoghi);
        const QString genere =
            t.serie == QLatin1String("D") ? QStringLiteral("2") : QStringLiteral("1");
        QByteArray righe;
        for (const RigaDdtEsportata& r : righeDi.value(t.movimento)) {
            const bool positivo = !r.prezzo.isNull() && r.prezzo.toDouble() > 0;
            if (selezione.soloResi && positivo)
                continue;
            const bool reso =
                t.tipoDoc == kTipoResi || aiResi || (!r.prezzo.isNull() && r.prezzo.toDouble() < 0);
            const QString articolo =
                r.articolo.isNull() ? QStringLiteral("Fuori_M") : Db::testo(r.articolo);
            const QString riga =
                testa + campoDdt(articolo, "AN", 10, 4, contesto.dialoghi) +
                campoDdt(quantitaDdtTesto(r.quantita), "N2", 10, 5, contesto.dialoghi) +
                campoDdt(reso ? QStringLiteral("R") : QStringLiteral("V"), "AN", 1, 6,
                         contesto.dialoghi) +
                campoDdt(genere, "AN", 1, 7, contesto.dialoghi);
            Cp1252::encodeAppend(riga, righe);
            righe.append("\r\n", 2);
        }
        const QString voce =
            QStringLiteral("il documento n. ") + t.numero +
            (t.serie.trimmed().isEmpty() ? QString() : QStringLiteral("/") + t.serie.trimmed()) +
            QStringLiteral(" del ") + t.data.toString(QStringLiteral("dd/MM/yyyy"));
        // A document without footer row is marked as one sent again: its missing row refuses
        // the mark.
        const auto presa = marca.prendi({t.movimento}, t.esportato || !t.conPiede);
        if (presa == MarcaturaInvio::Esito::PresaAltrove)
            continue;
        if (presa == MarcaturaInvio::Esito::Errore) {
            contatori.interrotta = true;
            contesto.dialoghi.critico(testoMarcaRifiutata(voce, marca.errore()));
            break;
        }
        qint64& lunghezza = lunghezze[destinazione];
        const auto errore =
            righe.isEmpty() ? std::nullopt : d.scrivi(destinazione, lunghezza, righe);
        const DbError confermata = errore ? DbError() : marca.conferma();
        if (errore || !confermata.ok()) {
            marca.annulla();
            riportaFileDdt(contesto, d.accorcia(destinazione, lunghezza));
            contatori.interrotta = true;
            contesto.dialoghi.critico(errore ? testoScritturaInterrotta(voce, *errore)
                                             : testoMarcaRifiutata(voce, confermata));
            break;
        }
        lunghezza += righe.size();
        if (aiResi)
            ++contatori.Num_DDT_Resi;
        else
            ++contatori.Num_DDT_Clienti;
    }
    contatori.giaEsportati = marca.preseAltrove();
    d.chiudi();
}
