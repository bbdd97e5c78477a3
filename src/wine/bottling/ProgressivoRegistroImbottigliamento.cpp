/*
 * Keeps the bottling register's progress row and turns it into the dates, texts and marks a print
 * needs. The date read by Leggi_Progr_Registro feeds either Inizio_Proposto, for a new period, or
 * Controllo_x_St_Contr, for the fixed control period. The printed mark of a movement row is read
 * and set at the same flag position, kPosInd. Database failures go back to the caller inside the
 * result; no message is shown here.
 */
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"

#include "core/TestoData.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

namespace Imbottigliamento {

Lettura<QStringList> Leggi_Lista_MG_DEPOSITI(ContestoSuite& contesto) {
    QStringList voci;
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Dep, Des_Dep FROM MG_DEPOSITI WHERE ind_tipodep = 0 "
                       "ORDER BY Cod_Dep"),
        {}, [&](const QSqlRecord& riga) {
            voci << Db::testo(riga.value(0)) + QStringLiteral(" - ") + Db::testo(riga.value(1));
            return true;
        });
    if (!errore.ok())
        return Lettura<QStringList>::fallita(QStringLiteral("Leggi_Lista_MG_DEPOSITI"), errore);
    return {Esito::kTrovato, voci};
}

Lettura<bool> Leggi_Progr_Registro(ContestoSuite& contesto, qint16 crea, const QString& deposito,
                                   qint16 anno, Progressivo& progressivo) {
    // Read into a local copy, so a failed read leaves the caller's progressivo as it was.
    Progressivo letto;
    Lettura<bool> lettura =
        Leggi_XX_PRO_REGLUTEM(contesto, kRegistro, deposito, anno, letto.Ult_Riga_Def,
                              letto.Ult_Pag_Def, letto.Dt_Ult_St);
    if (lettura.errore())
        return lettura;
    if (!lettura.trovato())
        letto = Progressivo{};
    progressivo = letto;
    // progressivo already holds the zeros at this point, so it matches the row inserted; a failed
    // insert still comes back as a failure.
    if (lettura.esito == Esito::kNonTrovato && crea == 1) {
        if (const DbError errore = Scrive_su_XX_PRO_REGLUTEM(contesto.azienda, 0, kRegistro,
                                                             deposito, anno, 0, 0, QString()))
            return Lettura<bool>::fallita(kRoutineScriveProRegLutem, errore);
        lettura.esito = Esito::kTrovato;
    }
    return lettura;
}

QString Inizio_Proposto(const QString& dtUltSt, const QString& dataIniSel, const QDate& oggi) {
    // Text that is no valid date counts as no print. "31/12/2023" gives "01/01/2024"; with no last
    // print, a dataIniSel of "20240315" gives "01/01/2024".
    const QDate ultima = QDate::fromString(dtUltSt, kFormatoDataGgMmAaaa);
    if (ultima.isValid())
        return ultima.addDays(1).toString(kFormatoDataGgMmAaaa);
    if (!dataIniSel.isEmpty())
        return QStringLiteral("01/01/") + dataIniSel.left(4);
    return QStringLiteral("01/01/") + QString::number(oggi.year());
}

PeriodoControllo Controllo_x_St_Contr(const QString& annoSel, const QString& deposito,
                                      const QString& dtUltSt) {
    PeriodoControllo p;
    if (dtUltSt.isEmpty()) {
        p.messaggio = QStringLiteral("Nell'anno ") + annoSel +
                      QStringLiteral(" non risulta stampato il registro del deposito <") +
                      deposito + QStringLiteral(">. Impossibile eseguire la stampa di controllo.");
        return p;
    }
    p.TData = QStringLiteral("01/01/") + annoSel;
    // Taken as it stands, without being parsed: the refusal above tests for an empty text alone.
    p.TDataF = dtUltSt;
    return p;
}

QString Prepara_Riga_Pannello(const RigaPannelloImb& riga) {
    QString numero = ValoriHost::taglia(ValoriHost::testoItaliano(riga.Des_Num_Doc));
    const QString serie = ValoriHost::taglia(ValoriHost::testoItaliano(riga.sig_serie_doc));
    if (!serie.isEmpty())
        numero += u'/' + serie;
    const QString inizio = riga.ind_tiporiga == u"A" ? riga.Cod_Art : QStringLiteral("<Commento>");
    return QStringLiteral("Esame Movimento ") + inizio + QStringLiteral(" n.doc. ") + numero +
           QStringLiteral(" del ") + ValoriHost::testoData(riga.Dat_Doc);
}

QChar Stato_Stampato(const QVariant& flags) {
    // Only the ten ASCII digits pass, so a stray letter at this position reads as not printed.
    const QChar c = StatoStampatoRegistri::daCampo(flags).carattere(kPosInd);
    return c >= u'0' && c <= u'9' ? c : QChar(u'0');
}

// Gives the new text back and writes nothing; storing it in the row is up to the caller.
QString Aggiorna_Stato_Stampato(const QVariant& flags) {
    StatoStampatoRegistri stato = StatoStampatoRegistri::daCampo(flags);
    stato.imposta(kPosInd, u'1');
    return stato.testo();
}

} // namespace Imbottigliamento
