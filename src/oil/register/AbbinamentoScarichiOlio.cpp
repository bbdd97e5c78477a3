#include "oil/register/AbbinamentoScarichiOlio.h"

#include "hostdb/Lotti.h"
#include "hostdb/ValoriHost.h"
#include "oil/register/ClassificazioneOlio.h"
#include "platform/ConversioniNumeriche.h"

#include <QSqlField>

namespace Olio {
namespace {

const QString kSeparatore = QStringLiteral("fine_riga_olio");

QString numeroDocumento(const MovimentoOlio& riga) {
    const QString numero = riga.testoTestata(QStringLiteral("Des_Num_Doc")).trimmed();
    const QString serie = riga.testoTestata(QStringLiteral("sig_serie_doc")).trimmed();
    return serie.isEmpty() ? numero : numero + u'/' + serie;
}

QString lottoDi(ServiziRegistroOlio& servizi, const MovimentoOlio& riga) {
    const QString articolo = riga.codArt();
    const auto gestito = servizi.cache.Leggi_MG_ArtBase(articolo, 4);
    if (Db::testo(gestito.valore).trimmed() == u'1') {
        QString lotto;
        QVariant valoreUnitario;
        const qint16 esito = Leggi_MG_LOTTI_RIG(servizi.host, articolo, riga.prgMovimento(),
                                                riga.prgRiga(), lotto, valoreUnitario);
        return esito == Esito::kTrovato ? lotto : QString();
    }
    const QString libero5 = riga.testoRiga(QStringLiteral("des_campo_libero5"));
    if (!libero5.trimmed().isEmpty())
        return libero5;
    const auto articoloLotto = servizi.cache.Leggi_MG_ArtBase(articolo, 3);
    if (articoloLotto.trovato())
        return Db::testo(articoloLotto.valore);
    return {};
}

double quantitaDistinta(const StatoRegistroOlio& stato, const MovimentoOlio& riga) {
    const double quantita = riga.valoreRiga(QStringLiteral("Qta_Merce")).toDouble();
    if (riga.testoRiga(QStringLiteral("Cod_Um_Doc")).toUpper() != QStringLiteral("LT"))
        return quantita;
    const double densita =
        ConversioniNumeriche::numeroItaliano(stato.Densita_Olio.trimmed()).value_or(0);
    return ValoriHost::arrotondaDueDecimali(quantita * densita);
}

MovimentoOlio divisa(const QSqlRecord& unito) {
    MovimentoOlio m;
    const int separatore = unito.indexOf(kSeparatore);
    for (int i = 0; i < unito.count(); ++i) {
        if (i < separatore)
            m.riga.append(unito.field(i));
        else if (i > separatore)
            m.testata.append(unito.field(i));
    }
    return m;
}

} // namespace

RigaDiScarico Salva_Riga_di_Scarico(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    const MovimentoOlio& riga, const QString& tipoDoc,
                                    qint16 statoOlio, double quantita) {
    RigaDiScarico scarico;
    const QString articolo = riga.codArt();
    const QString recipiente = riga.testoRiga(QStringLiteral("des_campo_libero4"));
    if (!recipiente.trimmed().isEmpty())
        scarico.recipiente = recipiente;
    const auto codiceOrigine = servizi.cache.Leggi_MG_ArtBase(articolo, 9);
    if (const OrigineRegistro* origine = stato.origine(Db::testo(codiceOrigine.valore))) {
        scarico.exOri = origine->Ex_Ori;
        scarico.tpOri = origine->Tp_Ori;
        scarico.spOri = origine->Sp_Ori;
    }
    scarico.quantita = quantita;
    scarico.lotto = lottoDi(servizi, riga);
    scarico.tipo = statoOlio;
    scarico.indCat = static_cast<qint16>(stato.Ind_Cat);
    scarico.articolo = articolo.trimmed();
    scarico.righe = {riga.chiave()};
    scarico.descrizione =
        QStringLiteral("Il movimento di <scarico> doc.n.") + numeroDocumento(riga) +
        QStringLiteral(" del ") + riga.datMovimento().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral(" relativo all'articolo <") + articolo + QStringLiteral(">, Tipo Doc.<") +
        tipoDoc + QStringLiteral(">, Quantità:<") + scarico.testoQuantita() +
        QStringLiteral(">,(id Testata ") + QString::number(riga.prgMovimento()) +
        QStringLiteral("), è stato <scartato> perchè non collegato a nessuna operazione di "
                       "<carico>. Controllare");
    return scarico;
}

EsitoScaricoSfuso Esamina_MG_MOVMAGR_X_Scarico_Sfuso(StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi,
                                                     qint32 numMovimento, const QString& tipoDoc) {
    EsitoScaricoSfuso esito;
    const DbError errore = servizi.host.azienda.scorri(
        QStringLiteral("SELECT R.*, 0 AS %1, T.* FROM MG_MOVMAGR R "
                       "JOIN MG_MOVMAGT T ON T.prg_movimento = R.prg_movimento "
                       "WHERE R.prg_movimento = ? ORDER BY R.num_riga, R.prg_movimento_riga")
            .arg(kSeparatore),
        {numMovimento}, [&](const QSqlRecord& unito) {
            const MovimentoOlio riga = divisa(unito);
            if (!riga.rigaArticolo())
                return true;
            const auto classe =
                Controlla_Appartenenza_Gruppo_Olio(servizi.cache, stato.Gruppi_Olio, riga.codArt());
            if (classe.No != 0 || classe.St_Olio != 1)
                return true;
            RigaDiScarico scarico = Salva_Riga_di_Scarico(stato, servizi, riga, tipoDoc, 1,
                                                          quantitaDistinta(stato, riga));
            if (esito.riga) {
                // Only the first bulk row goes with the load; a further one is reported.
                Scarta_Riga_di_Scarico(stato, servizi, scarico);
                return true;
            }
            esito.riga = std::move(scarico);
            esito.Salta = 0;
            return true;
        });
    if (!errore.ok()) {
        ValoriHost::riporta(servizi.host, QStringLiteral("Esamina_MG_MOVMAGR_X_Scarico_Sfuso"),
                            errore);
        esito.ok = false;
    }
    return esito;
}

void Scarta_Riga_di_Scarico(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                            const RigaDiScarico& scarico) {
    servizi.log.scrivi(QStringLiteral("****") + scarico.descrizione);
    stato.Ok_Errori = 1;
}

} // namespace Olio
