#include "exchange/open_items/ScansioneRaccolta.h"

#include "core/Formattazione.h"
#include "core/MarcaturaInvio.h"
#include "core/RecordTelematico.h"
#include "core/TestoData.h"
#include "exchange/open_items/RecordRaccolta.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "platform/Dialoghi.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <cmath>

namespace {

// A column as the builders take it: nullopt for Null.
ValoreRaccolta valoreRaccolta(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

ValoreRaccolta dataRaccolta(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return ggmmaaaaDellaData(Db::data(v));
}

// An amount as text with "." before its decimals, never an exponent.
QString importoRaccolta(const QVariant& v) {
    return v.isNull() ? QString() : CampoTelematico::testoNumero(v.toDouble(), u'.');
}

struct CollegamentoRaccolta {
    qint32 prgDocumento = 0;
    qint32 riga = 0;
    bool rigaTrovata = false; // the journal row exists
    ValoreRaccolta codClifor;
    QString indClifor;
    QString daAv;
    QString importo; // val_importo_val as stored
};

struct ScadenzaRaccolta {
    QString data; // dd/mm/yyyy, "" when Null
    QString importo;
};

struct PagamentoRaccolta {
    qint32 prgScadenza = 0;
    bool scadenzaTrovata = false;
    qint32 documentoPagato = 0;
    QString dataScadenza;
    bool documentoCollegato = false; // the paid document has a journal link
    QString importo;
};

struct DocumentoRaccolta {
    QString numero;
    QString data;
};

// The rows of the period, read once: links, due dates, payments and documents by key.
struct DatiPeriodoRaccolta {
    QList<TestataRaccolta> testate;
    QList<qint16> trasferite;
    QHash<qint32, QList<CollegamentoRaccolta>> collegamenti;
    QHash<qint32, QList<ScadenzaRaccolta>> scadenze;
    QHash<qint32, QList<PagamentoRaccolta>> pagamenti;
    QHash<qint32, DocumentoRaccolta> documenti;
};

const QString kErrore3021Raccolta = QStringLiteral(
    "3021-BOF o EOF è True oppure il record corrente è stato eliminato. L'operazione richiesta "
    "richiede un record corrente.");

// The documents linked to the entries of the period.
const QString kDocumentiPeriodoRaccolta = QStringLiteral(
    "SELECT l.prg_documento FROM CO_DOCUMENTI_PN l JOIN CG_PRINOTAT t ON t.prg_prinota = "
    "l.prg_prinota WHERE t.dat_registrazione >= ? AND t.dat_registrazione < ?");

class ScansioneRaccolta {
public:
    ScansioneRaccolta(StatoRaccolta& stato, const ContestoHost& host, FileRecordExport& file)
        : stato_(stato), host_(host), file_(file), dialoghi_(host.dialoghi), cache_(host),
          marca_(host.azienda,
                 {QStringLiteral("CG_PRINOTAT"), QStringLiteral("flg_trasf_coge = 1"),
                  QStringLiteral("prg_prinota = ?"),
                  QStringLiteral("(flg_trasf_coge IS NULL OR flg_trasf_coge <> 1)")}) {
        separatore_ = stato.parametri.separatore.trimmed();
    }

    void esegui() {
        stato_.scrittureTrattate = 0;
        stato_.nRec.fill(0);
        stato_.giaTrasferite = 0;
        stato_.interrotta = false;
        DatiPeriodoRaccolta dati;
        if (leggiPeriodo(dati)) {
            for (qsizetype i = 0; i < dati.testate.size() && !stato_.interrotta; ++i) {
                const TestataRaccolta& testata = dati.testate[i];
                if (Filtra_Testate_Documenti(testata, dati.trasferite[i]))
                    continue;
                esaminaTestata(testata, dati.trasferite[i] == 1, dati);
            }
        }
        stato_.giaTrasferite = marca_.preseAltrove();
        if (!stato_.interrotta) {
            Prepara_Tabella_Pagame();
            Prepara_Tabella_Caucon();
        }
        file_.chiudi();
    }

private:
    QString nomeFile(int punt) const {
        const QString& nome = stato_.parametri.nomiFile[static_cast<size_t>(punt - 5)];
        return nome.isEmpty() ? QString()
                              : FileRecordExport::nomeFile(stato_.parametri.cartella, nome);
    }

    void riporta(const QString& sub, const DbError& errore) { dialoghi_.erroreSub(sub, errore); }

    bool leggiPeriodo(DatiPeriodoRaccolta& dati) {
        const QDate dal = QDate::fromString(stato_.dataDal, QStringLiteral("yyyyMMdd"));
        const QDate al = QDate::fromString(stato_.dataAl, QStringLiteral("yyyyMMdd"));
        if (!dal.isValid() || !al.isValid())
            return false; // no date accepted: no entry
        const Parametri periodo{dal, al.addDays(1)};
        Db& db = host_.azienda;
        const QString routine = QStringLiteral("Esamina_CG_PRINOTAT");

        auto testate = db.righe(
            QStringLiteral("SELECT prg_prinota, dat_registrazione, num_registrazione, cod_caucon, "
                           "flg_trasf_coge, Des_Num_Doc FROM CG_PRINOTAT WHERE dat_registrazione "
                           ">= ? AND dat_registrazione < ? ORDER BY dat_registrazione, "
                           "prg_prinota"),
            periodo);
        if (!testate.ok()) {
            riporta(routine, testate.errore);
            return false;
        }
        for (const QSqlRecord& r : testate.valore) {
            TestataRaccolta t;
            t.prgPrinota = r.value(0).toInt();
            t.datRegistrazione = dataRaccolta(r.value(1));
            t.numRegistrazione = valoreRaccolta(r.value(2));
            t.codCaucon = valoreRaccolta(r.value(3));
            t.desNumDoc = valoreRaccolta(r.value(5));
            dati.testate << t;
            dati.trasferite << static_cast<qint16>(r.value(4).toInt());
        }
        if (dati.testate.isEmpty())
            return true;

        auto collegamenti = db.righe(
            QStringLiteral(
                "SELECT l.prg_prinota, l.prg_prinota_riga, l.prg_documento, r.prg_prinota, "
                "r.cod_clifor, r.ind_clifor, r.Ind_Da_Av, r.val_importo_val FROM CO_DOCUMENTI_PN l "
                "JOIN CG_PRINOTAT t ON t.prg_prinota = l.prg_prinota LEFT JOIN CG_PRINOTAR_CONT r "
                "ON r.prg_prinota = l.prg_prinota AND r.prg_prinota_riga = l.prg_prinota_riga "
                "WHERE t.dat_registrazione >= ? AND t.dat_registrazione < ? "
                "ORDER BY l.prg_prinota, l.prg_prinota_riga"),
            periodo);
        if (!collegamenti.ok()) {
            riporta(routine, collegamenti.errore);
            return false;
        }
        for (const QSqlRecord& r : collegamenti.valore) {
            CollegamentoRaccolta c;
            c.prgDocumento = r.value(2).toInt();
            c.riga = r.value(1).toInt();
            c.rigaTrovata = !r.value(3).isNull();
            c.codClifor = valoreRaccolta(r.value(4));
            c.indClifor = r.value(5).toString();
            c.daAv = r.value(6).toString();
            c.importo = importoRaccolta(r.value(7));
            dati.collegamenti[r.value(0).toInt()] << c;
        }

        auto scadenze =
            db.righe(QStringLiteral("SELECT s.prg_documento, s.dat_scadenza, s.val_da_pagare FROM "
                                    "CO_SCADENZE s WHERE s.prg_documento IN (") +
                         kDocumentiPeriodoRaccolta +
                         QStringLiteral(") ORDER BY s.prg_documento, s.num_riga, s.prg_scadenza"),
                     periodo);
        if (!scadenze.ok()) {
            riporta(routine, scadenze.errore);
            return false;
        }
        for (const QSqlRecord& r : scadenze.valore) {
            ScadenzaRaccolta s;
            s.data = dataRaccolta(r.value(1)).value_or(QString());
            s.importo = r.value(2).isNull()
                            ? QString()
                            : CampoTelematico::testoNumero(std::fabs(r.value(2).toDouble()), u'.');
            dati.scadenze[r.value(0).toInt()] << s;
        }

        auto pagamenti = db.righe(
            QStringLiteral(
                "SELECT p.prg_documento_pag, p.prg_scadenza, p.val_pagato, s.prg_scadenza, "
                "s.prg_documento, s.dat_scadenza, CASE WHEN EXISTS (SELECT 1 FROM CO_DOCUMENTI_PN "
                "x WHERE x.prg_documento = s.prg_documento) THEN 1 ELSE 0 END FROM CO_PAGAMENTI p "
                "LEFT JOIN CO_SCADENZE s ON s.prg_scadenza = p.prg_scadenza WHERE "
                "p.prg_documento_pag IN (") +
                kDocumentiPeriodoRaccolta +
                QStringLiteral(") ORDER BY p.prg_documento_pag, p.prg_pagamento"),
            periodo);
        if (!pagamenti.ok()) {
            riporta(routine, pagamenti.errore);
            return false;
        }
        for (const QSqlRecord& r : pagamenti.valore) {
            PagamentoRaccolta p;
            p.prgScadenza = r.value(1).toInt();
            p.importo = r.value(2).isNull()
                            ? QString()
                            : CampoTelematico::testoNumero(std::fabs(r.value(2).toDouble()), u'.');
            p.scadenzaTrovata = !r.value(3).isNull();
            p.documentoPagato = r.value(4).toInt();
            p.dataScadenza = dataRaccolta(r.value(5)).value_or(QString());
            p.documentoCollegato = r.value(6).toInt() != 0;
            dati.pagamenti[r.value(0).toInt()] << p;
        }

        // The linked documents and those their payments pay.
        auto documenti = db.righe(
            QStringLiteral("SELECT d.prg_documento, d.Des_Num_Doc, d.Dat_Doc FROM CO_DOCUMENTI d "
                           "WHERE d.prg_documento IN (") +
                kDocumentiPeriodoRaccolta +
                QStringLiteral(") OR d.prg_documento IN (SELECT s.prg_documento FROM CO_PAGAMENTI "
                               "p JOIN CO_SCADENZE s ON s.prg_scadenza = p.prg_scadenza WHERE "
                               "p.prg_documento_pag IN (") +
                kDocumentiPeriodoRaccolta + QStringLiteral("))"),
            {dal, al.addDays(1), dal, al.addDays(1)});
        if (!documenti.ok()) {
            riporta(routine, documenti.errore);
            return false;
        }
        for (const QSqlRecord& r : documenti.valore) {
            dati.documenti.insert(
                r.value(0).toInt(),
                {r.value(1).toString(), dataRaccolta(r.value(2)).value_or(QString())});
        }
        return true;
    }

    // 1 skips the entry: already transferred, or its causal in neither list.
    qint16 Filtra_Testate_Documenti(const TestataRaccolta& testata, qint16 trasferita) const {
        if (!stato_.operazTrasf && trasferita == 1)
            return 1;
        if (!testata.codCaucon)
            return 1;
        for (const auto* lista : {&stato_.parametri.apertura, &stato_.parametri.chiusura}) {
            for (const QString& causale : *lista) {
                const QString c = causale.trimmed();
                if (!c.isEmpty() && c == *testata.codCaucon)
                    return 0;
            }
        }
        return 1;
    }

    // What the run held when the current entry began.
    struct Inizio {
        std::array<qint64, 9> nRec{};
        qint64 scrittureTrattate = 0;
        qint64 pagamentiNonTrovati = 0;
        qint64 scrittureSenzaPN = 0;
        qint64 scrittureFornitori = 0;
        QString dataUltima;
        QString numeroUltima;
    };

    void esaminaTestata(const TestataRaccolta& testata, bool giaMarcata,
                        const DatiPeriodoRaccolta& dati) {
        const Inizio inizio{stato_.nRec,
                            stato_.scrittureTrattate,
                            stato_.pagamentiNonTrovati,
                            stato_.scrittureSenzaPN,
                            stato_.scrittureFornitori,
                            stato_.dataUltima,
                            stato_.numeroUltima};
        inSospeso_.clear();
        clientiAggiunti_.clear();
        bool marcare = false;
        const auto collegamenti = dati.collegamenti.value(testata.prgPrinota);
        for (const CollegamentoRaccolta& c : collegamenti) {
            if (!c.rigaTrovata || !c.codClifor) {
                dialoghi_.informazione(
                    QStringLiteral("Attenzione, la registrazione di Prima Nota N. <") +
                        QString::number(testata.prgPrinota) +
                        QStringLiteral("> non ha il codice cliente"),
                    kTitoloEx_Vaspe);
                continue;
            }
            if (c.indClifor != kCliente) {
                ++stato_.scrittureFornitori;
                continue;
            }
            const QString& codice = *c.codClifor;
            std::optional<ClienteRaccolta> cliente = Leggi_CA_ANAGRAFICHE(codice);
            if (!cliente)
                continue;
            Prepara_Tabella_Clienti(codice, *cliente);
            if (stato_.parametri.nomiFile[1].isEmpty())
                continue;
            const qint16 ok =
                c.daAv == QStringLiteral("D")
                    ? Ciclo_Apri_Partita(testata, codice, c.prgDocumento, c.daAv, dati)
                    : Ciclo_Chiude_Partita(testata, codice, c.prgDocumento, c.daAv, c.importo,
                                           dati);
            if (ok != 0)
                continue;
            marcare = marcare || !stato_.elabProva;
            ++stato_.scrittureTrattate;
            stato_.dataUltima = testata.datRegistrazione.value_or(QString());
            stato_.numeroUltima = testata.numRegistrazione.value_or(QString());
        }
        invia(testata, marcare, giaMarcata, inizio);
    }

    // Claims the entry when it is to be marked, writes its records and commits the mark. A
    // failure is told once the claim is rolled back, with the entry's records cut from the
    // files, and stops the run.
    void invia(const TestataRaccolta& testata, bool marcare, bool giaMarcata,
               const Inizio& inizio) {
        if (inSospeso_.isEmpty() && !marcare)
            return;
        const QString voce = QStringLiteral("la registrazione n. ") +
                             testata.numRegistrazione.value_or(QString()) +
                             QStringLiteral(" del ") + testata.datRegistrazione.value_or(QString());
        if (marcare) {
            switch (marca_.prendi({testata.prgPrinota}, giaMarcata)) {
            case MarcaturaInvio::Esito::PresaAltrove:
                ripristina(inizio);
                return;
            case MarcaturaInvio::Esito::Errore:
                ripristina(inizio);
                stato_.interrotta = true;
                dialoghi_.critico(testoMarcaRifiutata(voce, marca_.errore()), kTitoloEx_Vaspe);
                return;
            case MarcaturaInvio::Esito::Presa:
                break;
            }
        }
        std::optional<ErroreFile> errore;
        for (Record& r : inSospeso_) {
            int rw = 1;
            errore = file_.rwRecord(r.punt, r.nome, rw, static_cast<int>(r.rec), r.riga);
            if (errore)
                break;
        }
        const DbError confermata = errore || !marcare ? DbError() : marca_.conferma();
        if (!errore && confermata.ok())
            return;
        marca_.annulla();
        for (const VoceFileRecord& v : file_.tabella()) {
            const auto n = static_cast<size_t>(v.numero);
            if (stato_.nRec[n] == inizio.nRec[n])
                continue;
            if (auto e = file_.accorcia(nomeFile(v.numero), inizio.nRec[n] * v.lunghezza))
                dialoghi_.critico(testoErroreSub(QStringLiteral("Rw_Record"),
                                                 QString::number(e->numero), e->riporto()));
        }
        ripristina(inizio);
        stato_.interrotta = true;
        dialoghi_.critico(errore ? testoScritturaInterrotta(voce, *errore)
                                 : testoMarcaRifiutata(voce, confermata),
                          kTitoloEx_Vaspe);
    }

    void ripristina(const Inizio& inizio) {
        stato_.nRec = inizio.nRec;
        stato_.scrittureTrattate = inizio.scrittureTrattate;
        stato_.pagamentiNonTrovati = inizio.pagamentiNonTrovati;
        stato_.scrittureSenzaPN = inizio.scrittureSenzaPN;
        stato_.scrittureFornitori = inizio.scrittureFornitori;
        stato_.dataUltima = inizio.dataUltima;
        stato_.numeroUltima = inizio.numeroUltima;
        for (const QString& chiave : std::as_const(clientiAggiunti_))
            clientiScritti_.remove(chiave);
        inSospeso_.clear();
    }

    // The customer filter: the customer's values when its nation is listed.
    std::optional<ClienteRaccolta> Leggi_CA_ANAGRAFICHE(const QString& codice) {
        const auto riga = cache_.rigaCA_ANAGRAFICHE(codice);
        if (!riga.ok()) {
            riporta(QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore);
            return std::nullopt;
        }
        if (!riga.valore)
            return std::nullopt;
        const QSqlRecord& r = *riga.valore;
        const QVariant naz = r.value(QStringLiteral("Cod_naz"));
        if (naz.isNull())
            return std::nullopt;
        bool elencata = false;
        for (const QString& n : stato_.parametri.nazioni)
            elencata = elencata || naz.toString() == n.trimmed();
        if (!elencata)
            return std::nullopt;
        ClienteRaccolta c;
        c.ragioneSociale = valoreRaccolta(r.value(QStringLiteral("des_ragsoc")));
        c.indirizzo = valoreRaccolta(r.value(QStringLiteral("des_indir_res")));
        c.cap = valoreRaccolta(r.value(QStringLiteral("cod_cap_res")));
        c.localita = valoreRaccolta(r.value(QStringLiteral("des_localita_res")));
        c.provincia = valoreRaccolta(r.value(QStringLiteral("sig_prov_res")));
        c.nazione = valoreRaccolta(naz);
        c.codiceFiscale = valoreRaccolta(r.value(QStringLiteral("cod_cfisc")));
        c.partitaIva = valoreRaccolta(r.value(QStringLiteral("cod_piva")));
        return c;
    }

    void Prepara_Tabella_Clienti(const QString& codice, ClienteRaccolta cliente) {
        const QString nome = nomeFile(FileRaccolta::kClienti);
        if (nome.isEmpty())
            return;
        // The run removed the file first: what it holds is what this run wrote.
        const QString chiave = chiaveCliente(codice, separatore_, dialoghi_);
        if (clientiScritti_.contains(chiave))
            return;
        clientiScritti_.insert(chiave);
        clientiAggiunti_.append(chiave);
        const auto valore = [&](qint16 selettore) {
            const Lettura<QString> l = Leggi_CO_CLIFOR(host_, codice, selettore, kCliente);
            return l.trovato() ? l.valore : QString();
        };
        cliente.codicePagamento = valore(10);
        cliente.scadenzeSospese = valore(17);
        cliente.bloccato = valore(18);
        accoda(FileRaccolta::kClienti, nome,
               Prepara_Record_CliFor(codice, cliente, separatore_, dialoghi_));
    }

    // A record of the current entry, written once the entry is claimed.
    void accoda(int punt, const QString& nome, QString riga) {
        qint64& contatore = stato_.nRec[static_cast<size_t>(punt)];
        inSospeso_.append({punt, nome, ++contatore, std::move(riga)});
    }

    void scrivi(int punt, const QString& nome, QString riga) {
        qint64& contatore = stato_.nRec[static_cast<size_t>(punt)];
        int rw = 1;
        if (auto e = file_.rwRecord(punt, nome, rw, static_cast<int>(contatore + 1), riga)) {
            dialoghi_.critico(testoErroreSub(QStringLiteral("Rw_Record"),
                                             QString::number(e->numero), e->riporto()));
            return;
        }
        ++contatore;
    }

    DocumentoRaccolta documento(qint32 prg, const TestataRaccolta& testata, bool& trovato,
                                const DatiPeriodoRaccolta& dati) const {
        const auto it = dati.documenti.constFind(prg);
        trovato = it != dati.documenti.cend();
        if (!trovato)
            return {};
        DocumentoRaccolta d = *it;
        if (d.numero.isEmpty() && testata.desNumDoc)
            d.numero = *testata.desNumDoc;
        return d;
    }

    void documentoMancante(qint32 prg, const QString& sub) {
        dialoghi_.critico(
            QStringLiteral("Documento n. ") + QString::number(prg) +
            QStringLiteral(" non trovata su CO_DOCUMENTI da CO_SCADENZE, Nella Sub ") + sub +
            QStringLiteral(" :"));
    }

    void avanzamento(qint32 prgDoc) {
        if (stato_.pannello)
            stato_.pannello(QStringLiteral("Elabora Scadenze Documento n. ") +
                            QString::number(prgDoc));
    }

    qint16 Ciclo_Apri_Partita(const TestataRaccolta& testata, const QString& codice, qint32 prgDoc,
                              const QString& daAv, const DatiPeriodoRaccolta& dati) {
        const QString sub = QStringLiteral("Ciclo_Apri_Partita");
        const QString nome = nomeFile(FileRaccolta::kMovimenti);
        const auto it = dati.scadenze.constFind(prgDoc);
        if (it == dati.scadenze.cend() || it->isEmpty()) {
            dialoghi_.critico(
                QStringLiteral("Non è stata trovata nessuna scadenza in CO_SCADENZE per il "
                               "documento") +
                QString::number(prgDoc) + QStringLiteral(" nella Sub ") + sub +
                QStringLiteral(" :") + kACapo + kErrore3021Raccolta);
            return 1;
        }
        bool trovato = false;
        const DocumentoRaccolta doc = documento(prgDoc, testata, trovato, dati);
        if (!trovato) {
            documentoMancante(prgDoc, sub);
            return 1;
        }
        const QString testa = Prepara_Record_di_TESTA(codice, prgDoc, doc.numero, doc.data, testata,
                                                      separatore_, dialoghi_);
        for (const ScadenzaRaccolta& s : *it) {
            avanzamento(prgDoc);
            accoda(FileRaccolta::kMovimenti, nome,
                   testa + Prepara_Record_SCAD(daAv, s.data, s.importo, testata, separatore_,
                                               dialoghi_));
        }
        return 0;
    }

    qint16 Ciclo_Chiude_Partita(const TestataRaccolta& testata, const QString& codice,
                                qint32 prgDoc, const QString& daAv, const QString& impDaPn,
                                const DatiPeriodoRaccolta& dati) {
        const QString sub = QStringLiteral("Ciclo_Chiude_Partita");
        const QString nome = nomeFile(FileRaccolta::kMovimenti);
        const auto it = dati.pagamenti.constFind(prgDoc);
        if (it == dati.pagamenti.cend() || it->isEmpty()) {
            ++stato_.pagamentiNonTrovati;
            bool trovato = false;
            const DocumentoRaccolta doc = documento(prgDoc, testata, trovato, dati);
            if (!trovato) {
                documentoMancante(prgDoc, sub);
                return 1;
            }
            const QString testa = Prepara_Record_di_TESTA(codice, prgDoc, doc.numero, doc.data,
                                                          testata, separatore_, dialoghi_);
            avanzamento(prgDoc);
            accoda(FileRaccolta::kMovimenti, nome,
                   testa + Prepara_Record_SCAD(daAv, QString(), impDaPn, testata, separatore_,
                                               dialoghi_));
            return 0;
        }
        qint16 ok = 0;
        for (const PagamentoRaccolta& p : *it) {
            ok = 0;
            if (!p.scadenzaTrovata) {
                dialoghi_.critico(QStringLiteral("Scadenza n. ") + QString::number(p.prgScadenza) +
                                  QStringLiteral(" non trovata su CO_SCADENZE da CO_PAGAMENTI, "
                                                 "Nella Sub ") +
                                  sub + QStringLiteral(" :"));
                return 1;
            }
            if (stato_.escludi && dataRovesciata(p.dataScadenza) < stato_.dataDal)
                return 1;
            if (!p.documentoCollegato) {
                ++stato_.scrittureSenzaPN;
                ok = 1;
                continue;
            }
            bool trovato = false;
            const DocumentoRaccolta doc = documento(p.documentoPagato, testata, trovato, dati);
            if (!trovato) {
                documentoMancante(p.documentoPagato, sub);
                return 1;
            }
            const QString testa = Prepara_Record_di_TESTA(
                codice, p.documentoPagato, doc.numero, doc.data, testata, separatore_, dialoghi_);
            avanzamento(prgDoc);
            accoda(FileRaccolta::kMovimenti, nome,
                   testa + Prepara_Record_SCAD(daAv, p.dataScadenza, p.importo, testata,
                                               separatore_, dialoghi_));
        }
        return ok;
    }

    // Writes every row of a common table into file punt; a table that cannot be read is told
    // once and its file gets nothing.
    void tabella(int punt, const QString& sub, const QString& sql, const Parametri& parametri,
                 const std::function<QString(const QSqlRecord&)>& costruisci) {
        stato_.nRec[static_cast<size_t>(punt)] = 0;
        const QString nome = nomeFile(punt);
        if (nome.isEmpty())
            return;
        const auto righe = host_.archiviComuni().righe(sql, parametri);
        if (!righe.ok()) {
            riporta(sub, righe.errore);
            return;
        }
        for (const QSqlRecord& r : righe.valore)
            scrivi(punt, nome, costruisci(r));
    }

    void Prepara_Tabella_Pagame() {
        tabella(FileRaccolta::kPagamenti, QStringLiteral("Prepara_Tabella_Pagame"),
                QStringLiteral("SELECT cod_pag, des_pag FROM %1 ORDER BY cod_pag")
                    .arg(host_.tabellaComune(QStringLiteral("CA_PAGAMT"))),
                {}, [this](const QSqlRecord& r) {
                    return Prepara_Record_Pagame(r.value(0).toString(), valoreRaccolta(r.value(1)),
                                                 separatore_, dialoghi_);
                });
    }

    void Prepara_Tabella_Caucon() {
        tabella(FileRaccolta::kCausali, QStringLiteral("Prepara_Tabella_Caucon"),
                QStringLiteral("SELECT cod_caucon, des_caucon, flg_partscad, ind_partscad_clfop, "
                               "ind_partscad_oper FROM %1 WHERE cod_piacont_mod = ? ORDER BY "
                               "cod_caucon")
                    .arg(host_.tabellaComune(QStringLiteral("CA_CAUCON"))),
                {QStringLiteral("STD")}, [this](const QSqlRecord& r) {
                    return Prepara_Record_Caucon(
                        r.value(0).toString(), valoreRaccolta(r.value(1)),
                        valoreRaccolta(r.value(2)), valoreRaccolta(r.value(3)),
                        valoreRaccolta(r.value(4)), separatore_, dialoghi_);
                });
    }

    StatoRaccolta& stato_;
    const ContestoHost& host_;
    FileRecordExport& file_;
    Dialoghi& dialoghi_;
    CacheLetture cache_;
    QString separatore_;
    QSet<QString> clientiScritti_;
    MarcaturaInvio marca_;
    struct Record {
        int punt = 0;
        QString nome;
        qint64 rec = 0;
        QString riga;
    };
    QList<Record> inSospeso_;
    QStringList clientiAggiunti_; // by the current entry
};

} // namespace

FileRecordExport fileRaccolta(std::shared_ptr<DiscoRecord> disco) {
    using namespace FileRaccolta;
    return FileRecordExport({{kClienti, kClienti, kLunghezzaClienti},
                             {kMovimenti, kMovimenti, kLunghezzaMovimenti},
                             {kPagamenti, kPagamenti, kLunghezzaPagamenti},
                             {kCausali, kCausali, kLunghezzaCausali}},
                            std::move(disco));
}

void Esamina_CG_PRINOTAT(StatoRaccolta& stato, const ContestoHost& host, FileRecordExport& file) {
    ScansioneRaccolta(stato, host, file).esegui();
}

QString messaggioFineRaccolta(const StatoRaccolta& stato) {
    const auto n = [](qint64 v) {
        return u' ' + QString::number(v);
    };
    const QString altrove =
        QStringLiteral("- Registrazioni scartate perchè già trasferite da un'altra postazione n.") +
        n(stato.giaTrasferite);
    if (stato.scrittureTrattate == 0)
        return QStringLiteral("Non sono state individuate operazioni da elaborare") +
               (stato.giaTrasferite > 0 ? kACapo + altrove : QString());
    const QString trattate = QStringLiteral("Scritture Trattate n.") + n(stato.scrittureTrattate);
    if (stato.pagamentiNonTrovati + stato.scrittureSenzaPN + stato.scrittureFornitori +
            stato.giaTrasferite ==
        0)
        return QStringLiteral("Elaborazione terminata con successo. ") + trattate;
    QString testo = QStringLiteral("Elaborazione terminata con successo.") + kACapo +
                    QStringLiteral("- ") + trattate + kACapo;
    if (stato.pagamentiNonTrovati > 0)
        testo += QStringLiteral("- Di cui n.") + n(stato.pagamentiNonTrovati) +
                 QStringLiteral(" Pagamenti non trovati nella tabella CO_PAGAMENTI") + kACapo;
    if (stato.scrittureSenzaPN > 0)
        testo += QStringLiteral("- Scritture scartate perchè non collegate a Prima Nota n.") +
                 n(stato.scrittureSenzaPN) + kACapo;
    if (stato.scrittureFornitori > 0)
        testo += QStringLiteral("- Scritture scartate perchè riferite a fornitori n.") +
                 n(stato.scrittureFornitori);
    if (stato.giaTrasferite > 0)
        testo += (stato.scrittureFornitori > 0 ? kACapo : QString()) + altrove;
    return testo;
}
