#include "exchange/ddt_return_import/ImportRitornoDdt.h"

#include "core/Formattazione.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ScrittureRitornoDdt.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/Lotti.h"
#include "hostdb/Numerazione.h"
#include "hostdb/ScrittureGuid.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/FileIntero.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <optional>

namespace {

const QString kRoutineElaboraDdt = QStringLiteral("Elabora_DDT");
const QString kRoutineCercaOrdine = QStringLiteral("Cerca_OR_ORDINIT");
const QString kRoutineApreOrdine = QStringLiteral("Apre_OR_ORDINIT");
const QString kRoutineCercaMovimento = QStringLiteral("Cerca_MG_MOVMAGT");
const QString kMessaggioNonInserito =
    QStringLiteral("Il DDT non è stato Inserito a causa di Errori sul documento");

bool tracciatoTovak(const ParametriImportDdt& p) {
    return ConversioniNumeriche::numeroIniziale(p.campo(6)) == 1;
}

QDate dataGma(const QString& testo) {
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

QString testoRitorno(const QSqlRecord& r, const char* nome) {
    const QVariant v = r.value(QString::fromLatin1(nome));
    return v.isNull() ? QString() : v.toString();
}

// A date column as "yyyy-mm-dd", "" when Null.
QString dataSqlRitorno(const QVariant& v) {
    const QDate data = Db::data(v);
    return data.isValid() ? data.toString(Qt::ISODate) : QString();
}

std::optional<QString> utenteRitorno(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

// An order row as the processing changes it.
struct RigaOrdineInCorso {
    QSqlRecord record; // the current values, updated after each applied DDT row
    enum class Esito { NonSulDdt, Parziale, Evasa };
    std::optional<Esito> esito;
};

// One DDT row applied to an order row, in the order of the postings.
struct Applicazione {
    qsizetype rigaOrdine = 0;
    qsizetype rigaDdt = 0;
    QSqlRecord prima; // the order row as the movement row reads it
    double quantita = 0;
};

double numeroRitorno(const QSqlRecord& r, const char* nome) {
    return r.value(QString::fromLatin1(nome)).toDouble();
}

// The order row after q was delivered.
void applicaQuantita(QSqlRecord& r, double q) {
    const double prezzo = numeroRitorno(r, "Prz_Merce");
    const double sconto =
        (1 - numeroRitorno(r, "prc_sconto1") / 100) * (1 - numeroRitorno(r, "prc_sconto2") / 100) *
        (1 - numeroRitorno(r, "prc_sconto3") / 100) * (1 - numeroRitorno(r, "prc_sconto4") / 100);
    const double ordinata = numeroRitorno(r, "Qta_Merce");
    if (Arrotonda_Due_Decimali(ordinata) <= q) {
        r.setValue(QStringLiteral("ind_stato_riga"), QStringLiteral("E"));
        for (const char* zero : {"Qta_Merce", "val_merce_doc", "Val_Merce", "val_importo_doc"})
            r.setValue(QString::fromLatin1(zero), 0.0);
    } else {
        r.setValue(QStringLiteral("ind_stato_riga"), QStringLiteral("P"));
        const double valore = Arrotonda_Due_Decimali((ordinata - q) * prezzo * sconto);
        for (const char* colonna : {"Val_Merce", "val_merce_doc", "val_importo_doc"})
            r.setValue(QString::fromLatin1(colonna), valore);
        r.setValue(QStringLiteral("Qta_Merce"), ordinata - q);
    }
    const double evasa = numeroRitorno(r, "Qta_evasa") + q;
    const double valoreEvaso = Arrotonda_Due_Decimali(evasa * prezzo * sconto);
    r.setValue(QStringLiteral("Qta_evasa"), evasa);
    r.setValue(QStringLiteral("val_evaso"), valoreEvaso);
    r.setValue(QStringLiteral("val_evaso_doc"), valoreEvaso);
    r.setValue(QStringLiteral("Qta_Merce_Delta"), evasa);
    r.setValue(QStringLiteral("cod_cauord_delta"), QStringLiteral("33"));
}

DbError aggiornaRigaOrdine(Db& db, qint32 idOrdine, const QSqlRecord& r) {
    return db
        .esegui(QStringLiteral("UPDATE OR_ORDINIR SET ind_stato_riga = ?, Qta_Merce = ?, "
                               "Val_Merce = ?, val_merce_doc = ?, val_importo_doc = ?, "
                               "Qta_evasa = ?, val_evaso = ?, val_evaso_doc = ?, "
                               "Qta_Merce_Delta = ?, cod_cauord_delta = ? "
                               "WHERE prg_ordine = ? AND num_riga = ?"),
                {r.value(QStringLiteral("ind_stato_riga")), r.value(QStringLiteral("Qta_Merce")),
                 r.value(QStringLiteral("Val_Merce")), r.value(QStringLiteral("val_merce_doc")),
                 r.value(QStringLiteral("val_importo_doc")), r.value(QStringLiteral("Qta_evasa")),
                 r.value(QStringLiteral("val_evaso")), r.value(QStringLiteral("val_evaso_doc")),
                 r.value(QStringLiteral("Qta_Merce_Delta")),
                 r.value(QStringLiteral("cod_cauord_delta")), idOrdine,
                 r.value(QStringLiteral("num_riga"))})
        .errore;
}

// The order head found by its data, with all its columns.
struct OrdineIntero {
    OrdineCercato cercato;
    QSqlRecord testata;
};

QString sqlCercaOrdine(const QString& colonne, bool conSerie) {
    QString sql = QStringLiteral("SELECT ") + colonne +
                  QStringLiteral(" FROM OR_ORDINIT WHERE cod_dep_mov = ? AND Num_Doc = ? AND "
                                 "Dat_Doc = ? AND cod_tipoord = ?");
    if (conSerie)
        sql += QStringLiteral(" AND sig_serie_doc = ?");
    return sql;
}

Parametri parametriCercaOrdine(const QString& deposito, qint64 numero, const QString& serie,
                               const QDate& data, const QString& tipoOrdine) {
    Parametri parametri{deposito, QString::number(numero), data, tipoOrdine};
    if (!serie.isEmpty())
        parametri.append(serie);
    return parametri;
}

Lettura<OrdineIntero> cercaOrdineIntero(const ContestoHost& contesto, const QString& deposito,
                                        qint64 numero, const QString& serie, const QDate& data,
                                        const QString& tipoOrdine) {
    const auto riga =
        contesto.azienda.primaRiga(sqlCercaOrdine(QStringLiteral("*"), !serie.isEmpty()),
                                   parametriCercaOrdine(deposito, numero, serie, data, tipoOrdine));
    if (!riga.ok())
        return ValoriHost::erroreLettura<OrdineIntero>(contesto, kRoutineCercaOrdine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    OrdineIntero ordine;
    ordine.testata = *riga.valore;
    ordine.cercato.id = ordine.testata.value(QStringLiteral("prg_ordine")).toInt();
    ordine.cercato.statoEvasione = testoRitorno(ordine.testata, "ind_stato_evas");
    ordine.cercato.pagamento = testoRitorno(ordine.testata, "Cod_Pag");
    return {Esito::kTrovato, ordine};
}

} // namespace

QStringList Leggi_Lista_File(const ParametriImportDdt& parametri, Dialoghi& dialoghi,
                             const QString& titolo) {
    QStringList nomi;
    const QString cartella = parametri.campo(4);
    if (cartella.isEmpty())
        return nomi;
    const QString normale = cartellaNormalizzata(cartella);
    if (!QFileInfo(normale).isDir()) {
        if (!QFileInfo(QFileInfo(normale).absolutePath()).isDir() || !QDir().mkdir(normale)) {
            dialoghi.informazione(QStringLiteral("Il percorso indicato <") + cartella +
                                      QStringLiteral("> non è corretto o non esiste. Impossibile "
                                                     "continuare."),
                                  titolo);
        }
        return nomi;
    }
    const QString prefisso = parametri.campo(2).toUpper();
    const QDir dir(normale);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (nome.toUpper().startsWith(prefisso))
            nomi.append(nome);
    }
    return nomi;
}

QStringList Ricerca_DDT(const ParametriImportDdt& parametri, const QString& nomeFile,
                        Dialoghi& dialoghi, const QString& titolo) {
    QStringList record;
    const FileIntero file = FileIntero::leggi(unisciPercorso(parametri.campo(4), nomeFile));
    if (file.errore) {
        dialoghi.critico(file.errore->riporto(), titolo);
        return record;
    }
    if (tracciatoTovak(parametri))
        record = righeFileRitorno(file.contenuto);
    if (record.isEmpty())
        dialoghi.informazione(QStringLiteral("Non Ci Sono DDT da trattare nel file selezionato"),
                              titolo);
    return record;
}

Lettura<OrdineCercato> Cerca_OR_ORDINIT(const ContestoHost& contesto, const QString& deposito,
                                        qint64 numero, const QString& serie, const QDate& data,
                                        const QString& tipoOrdine) {
    const auto riga = contesto.azienda.primaRiga(
        sqlCercaOrdine(QStringLiteral("prg_ordine, ind_stato_evas, Cod_Pag"), !serie.isEmpty()),
        parametriCercaOrdine(deposito, numero, serie, data, tipoOrdine));
    if (!riga.ok())
        return ValoriHost::erroreLettura<OrdineCercato>(contesto, kRoutineCercaOrdine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    OrdineCercato ordine;
    ordine.id = riga.valore->value(0).toInt();
    ordine.statoEvasione = testoRitorno(*riga.valore, "ind_stato_evas");
    ordine.pagamento = testoRitorno(*riga.valore, "Cod_Pag");
    return {Esito::kTrovato, ordine};
}

Lettura<QSqlRecord> Apre_OR_ORDINIT(const ContestoHost& contesto, qint32 idOrdine) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM OR_ORDINIT WHERE prg_ordine = ?"), {idOrdine});
    if (!riga.ok())
        return ValoriHost::erroreLettura<QSqlRecord>(contesto, kRoutineApreOrdine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, *riga.valore};
}

qint16 Cerca_MG_MOVMAGT(const ContestoHost& contesto, const QString& deposito,
                        const QString& numero, const QDate& data, const QString& tipoDoc,
                        const QString& serie) {
    QString sql = QStringLiteral("SELECT prg_movimento FROM MG_MOVMAGT WHERE cod_dep_mov = ? "
                                 "AND des_num_doc = ? AND dat_doc = ? AND cod_tipodoc = ?");
    QVariantList parametri{deposito, numero, data, tipoDoc};
    if (!serie.isEmpty()) {
        sql += QStringLiteral(" AND sig_serie_doc = ?");
        parametri.append(serie);
    }
    const auto riga = contesto.azienda.primaRiga(sql, parametri);
    if (!riga.ok())
        return ValoriHost::riporta(contesto, kRoutineCercaMovimento, riga.errore);
    return riga.valore ? Esito::kTrovato : Esito::kNonTrovato;
}

bool Elabora_DDT(const ContestoHost& contesto, const ParametriImportDdt& parametri,
                 const QString& nomeFile, const QString& rigaLista, const QString& titolo,
                 const std::function<void()>& segnaElaborata) {
    Dialoghi& dialoghi = contesto.dialoghi;
    const auto avvisa = [&](const QString& testo) {
        dialoghi.informazione(testo, titolo);
    };
    if (rigaLista.isEmpty() || rigaDdtGiaElaborata(rigaLista))
        return false;
    const DdtDellaLista letto = leggiRigaDdt(rigaLista);
    const QDate dataDdt = dataGma(letto.data);
    const QDate dataOrdine = dataGma(letto.dataOrdine);
    if (!dataDdt.isValid() || !dataOrdine.isValid()) {
        avvisa(
            QStringLiteral("Attenzione, la data del DDT o dell'Impegno selezionato non è valida"));
        return false;
    }
    const OrdineDelDdt numeroOrdine = divideOrdine(letto.ordine);
    const QString deposito = parametri.campo(8);
    const QString tipoDoc = parametri.campo(5);
    const QString serieDdt = parametri.campo(7);

    // The order head whole, in the one read that finds it.
    const auto ordine = cercaOrdineIntero(contesto, deposito, numeroOrdine.numero,
                                          numeroOrdine.serie, dataOrdine, parametri.campo(9));
    if (ordine.errore())
        return false;
    if (!ordine.trovato()) {
        avvisa(QStringLiteral("Attenzione, L'impegno Selezionato non è presente in archivio"));
        return false;
    }
    if (ordine.valore.cercato.statoEvasione == QLatin1String("E")) {
        avvisa(QStringLiteral("Attenzione, L'impegno Selezionato risulta completamente Evaso"));
        return false;
    }
    if (ordine.valore.cercato.pagamento.isEmpty()) {
        avvisa(QStringLiteral("Attenzione, L'impegno Selezionato Non ha il Codice di Pagamento; "
                              "Campo obbligatorio per Generare il DDT."));
        return false;
    }
    const QString kGiaPresente = QStringLiteral(
        "Attenzione, Il DDT associato all'Impegno Selezionato è già presente in archivio");
    const qint16 doppio =
        Cerca_MG_MOVMAGT(contesto, deposito, letto.numero, dataDdt, tipoDoc, serieDdt);
    if (doppio == Esito::kErroreDb)
        return false;
    if (doppio == Esito::kTrovato) {
        avvisa(kGiaPresente);
        return false;
    }

    // The DDT's rows.
    const QString fileRighe = unisciPercorso(
        parametri.campo(4), nomeFileRighe(nomeFile, parametri.campo(2), parametri.campo(3)));
    if (!QFileInfo(fileRighe).isFile()) {
        dialoghi.critico(QStringLiteral("Il file delle Righe Non esiste. Impossibile proseguire"),
                         titolo);
        return false;
    }
    const FileIntero file = FileIntero::leggi(fileRighe);
    if (file.errore) {
        dialoghi.critico(file.errore->riporto(), titolo);
        return false;
    }
    QList<RigaDdtCaricata> righeDdt;
    if (tracciatoTovak(parametri))
        righeDdt =
            Carica_Righe_DDT(righeFileRitorno(file.contenuto),
                             chiaveDdt(letto.numero, dataDdt.toString(QStringLiteral("yyyyMMdd"))));
    if (righeDdt.isEmpty()) {
        avvisa(QStringLiteral("Attenzione, Il DDT selezionato non contiene Righe"));
        return false;
    }

    // The order's rows and the plan of the matching: nothing is written yet.
    const auto lette = contesto.azienda.righe(
        QStringLiteral("SELECT * FROM OR_ORDINIR WHERE prg_ordine = ? ORDER BY num_riga"),
        {ordine.valore.cercato.id});
    if (!lette.ok()) {
        ValoriHost::riporta(contesto, kRoutineElaboraDdt, lette.errore);
        return false;
    }
    QList<RigaOrdineInCorso> righeOrdine;
    for (const QSqlRecord& r : lette.valore)
        righeOrdine.append({r, std::nullopt});
    QList<Applicazione> piano;
    int ordinale = 0;
    for (qsizetype i = 0; i < righeOrdine.size(); ++i) {
        RigaOrdineInCorso& riga = righeOrdine[i];
        if (testoRitorno(riga.record, "ind_tiporiga") != QLatin1String("A"))
            continue;
        ++ordinale;
        const QVariant articolo = riga.record.value(QStringLiteral("Cod_Art"));
        const QString codice = articolo.isNull() ? QString() : articolo.toString();
        auto trovata = Cerca_Riga_Imp_Su_Txt(righeDdt, ordinale, codice);
        if (!trovata) {
            avvisa(QStringLiteral("ATTENZIONE!!!!, L'ARTICOLO <") + codice +
                   QStringLiteral("> dell'impegno selezionato non è stato evaso in quanto non "
                                  "presente sul DDT corrispondente. <Controllare>"));
            riga.esito = RigaOrdineInCorso::Esito::NonSulDdt;
            continue;
        }
        while (trovata) {
            RigaDdtCaricata& ddtRiga = righeDdt[*trovata];
            ddtRiga.usata = true;
            Applicazione a;
            a.rigaOrdine = i;
            a.rigaDdt = *trovata;
            a.prima = riga.record;
            a.quantita = ddtRiga.quantita();
            piano.append(a);
            applicaQuantita(riga.record, a.quantita);
            if (testoRitorno(riga.record, "ind_stato_riga") != QLatin1String("P"))
                break;
            trovata = Cerca_Riga_Imp_Su_Txt(righeDdt, ordinale, codice);
        }
        riga.esito = testoRitorno(riga.record, "ind_stato_riga") == QLatin1String("P")
                         ? RigaOrdineInCorso::Esito::Parziale
                         : RigaOrdineInCorso::Esito::Evasa;
    }
    if (piano.isEmpty()) {
        avvisa(QStringLiteral("Attenzione!!! Non è stato generato il DDT"));
        return false;
    }
    bool parziali = false;
    bool mancanti = false;
    bool evase = false;
    for (const RigaOrdineInCorso& r : righeOrdine) {
        if (!r.esito)
            continue;
        parziali = parziali || *r.esito == RigaOrdineInCorso::Esito::Parziale;
        mancanti = mancanti || *r.esito == RigaOrdineInCorso::Esito::NonSulDdt;
        evase = evase || *r.esito == RigaOrdineInCorso::Esito::Evasa;
    }
    QString statoTestata;
    if (parziali)
        statoTestata = QStringLiteral("P");
    else if (!mancanti && evase)
        statoTestata = QStringLiteral("E");

    const QSqlRecord& ordineTestata = ordine.valore.testata;
    CacheLetture tipi(contesto); // the document type's row, read once for both values
    const auto causale = tipi.Leggi_MG_TIPODOC(2, tipoDoc);
    const auto gruppo = tipi.Leggi_MG_TIPODOC(6, tipoDoc);
    if (causale.errore() || gruppo.errore())
        return false;
    DdtRitorno ddt;
    ddt.numero = letto.numero;
    ddt.data = dataDdt;
    ddt.tipoDoc = tipoDoc;
    ddt.causale = causale.trovato() ? causale.valore : QString();
    ddt.gruppo = gruppo.trovato() ? gruppo.valore : QString();
    ddt.serie = serieDdt;
    const QString cliente = testoRitorno(ordineTestata, "cod_clifor_c");
    const QString depositoOrdine = testoRitorno(ordineTestata, "cod_dep_mov");

    // The posting: one transaction, the duplicate checked again under the lock.
    bool doppioInTransazione = false;
    bool scritto = false;
    {
        Transazione transazione(contesto.azienda);
        if (!transazione.ok()) {
            ValoriHost::riporta(contesto, kRoutineElaboraDdt, transazione.errore());
        } else if (const DbError blocco =
                       contesto.azienda.bloccaRisorsa(QStringLiteral("Q_ImpDDT"));
                   !blocco.ok()) {
            ValoriHost::riporta(contesto, kRoutineElaboraDdt, blocco);
        } else {
            const qint16 ancora =
                Cerca_MG_MOVMAGT(contesto, deposito, letto.numero, dataDdt, tipoDoc, serieDdt);
            if (ancora == Esito::kTrovato) {
                doppioInTransazione = true;
            } else if (ancora == Esito::kNonTrovato) {
                RichiestaRegistrazione r;
                r.routine = kRoutineElaboraDdt;
                r.routineTestata = QStringLiteral("INSERT_MG_MOVMAGT");
                r.scriviTestata = [&](qint32 movimento, qint32) {
                    return RitornoDdt::INSERT_MG_MOVMAGT(contesto, movimento, ordineTestata, ddt);
                };
                r.scriviRighe = [&](qint32 movimento, qint32) -> bool {
                    const auto riporta = [&](const QString& routine, const DbError& e) {
                        ValoriHost::riporta(contesto, routine, e);
                        return false;
                    };
                    const QSqlRecord& primaRiga = piano.first().prima;
                    const auto descrizione = RitornoDdt::INSERT_MG_MOVMAGR(
                        contesto, QStringLiteral("D"), movimento, 1, dataDdt, ddt.causale, 0,
                        ordineTestata, primaRiga);
                    if (!descrizione.ok())
                        return riporta(QStringLiteral("INSERT_MG_MOVMAGR"), descrizione.errore);
                    qint16 numeroRiga = 1;
                    for (const Applicazione& a : piano) {
                        const QSqlRecord& o = a.prima;
                        ++numeroRiga;
                        const auto movimentata = RitornoDdt::INSERT_MG_MOVMAGR(
                            contesto, testoRitorno(o, "ind_tiporiga"), movimento, numeroRiga,
                            dataDdt, ddt.causale, a.quantita, ordineTestata, o);
                        if (!movimentata.ok())
                            return riporta(QStringLiteral("INSERT_MG_MOVMAGR"), movimentata.errore);
                        const QString articolo = testoRitorno(o, "Cod_Art");
                        const QString valore = testoQuantitaRitorno(movimentata.valore);
                        for (const LottoRigaDdt& lotto : righeDdt.at(a.rigaDdt).lotti()) {
                            if (lotto.codice.isEmpty())
                                continue;
                            // The lot read once: a new one holds the description it is
                            // written with.
                            const auto esiste = Leggi_MG_LOTTI(contesto, articolo, lotto.codice);
                            if (esiste.errore())
                                return false;
                            QString descrizioneLotto = esiste.valore;
                            if (!esiste.trovato()) {
                                descrizioneLotto = QStringLiteral("Da DDT n. ") + ddt.numero;
                                if (const DbError e = Scrive_su_MG_LOTTI(
                                        contesto, 0, lotto.codice, descrizioneLotto, articolo);
                                    !e.ok())
                                    return riporta(kRoutineScriveLotti, e);
                            }
                            RigaLottoMovimento rl;
                            rl.codiceArticolo = articolo;
                            rl.codiceLotto = lotto.codice;
                            rl.prgMovimento = movimento;
                            rl.prgMovimentoRiga = numeroRiga;
                            rl.codiceUm = testoRitorno(o, "Cod_Um_Doc");
                            rl.quantita = testoQuantitaRitorno(quantitaRitorno(lotto.quantita));
                            rl.tipoDocumento = tipoDoc;
                            rl.causale = ddt.causale;
                            rl.tipoControparte = testoRitorno(ordineTestata, "ind_clifor_c");
                            rl.codiceControparte = cliente;
                            rl.valore = valore;
                            rl.descrizioneLotto = descrizioneLotto;
                            rl.dataMovimento = letto.data;
                            rl.dataDocumento = letto.data;
                            rl.numeroDocumento = ddt.numero;
                            rl.serieDocumento = serieDdt;
                            rl.deposito = testoRitorno(o, "cod_dep_mov");
                            RichiestaRigaLotto richiesta;
                            richiesta.routine = kRoutineElaboraDdt;
                            richiesta.routineRiga = QStringLiteral("INSERT_MG_LOTTI_RIG");
                            richiesta.scriviRiga = [&](qint32 numero) {
                                rl.numeroRigaLotto = numero;
                                return INSERT_MG_LOTTI_RIG(contesto, rl);
                            };
                            if (!numeraRigaLotto(contesto, richiesta).trovato())
                                return false;
                        }
                        EvasioneOrdine ev;
                        ev.prgOrdine = ordine.valore.cercato.id;
                        ev.prgOrdineRiga =
                            qint16(o.value(QStringLiteral("prg_ordine_riga")).toInt());
                        ev.quantita = testoQuantitaRitorno(a.quantita);
                        ev.prgMovimento = movimento;
                        ev.prgMovimentoRiga = numeroRiga;
                        ev.dataEvasione = dataSqlRitorno(o.value(QStringLiteral("dat_evas_riga")));
                        ev.utenteCreazione =
                            utenteRitorno(o.value(QStringLiteral("cod_utente_cre")));
                        ev.dataCreazione =
                            dataSqlRitorno(o.value(QStringLiteral("dat_utente_cre")));
                        ev.utenteModifica =
                            utenteRitorno(o.value(QStringLiteral("cod_utente_mod")));
                        ev.dataModifica = dataSqlRitorno(o.value(QStringLiteral("dat_utente_mod")));
                        if (const DbError e = INSERT_OR_EVASIONI(contesto, ev); !e.ok())
                            return riporta(QStringLiteral("INSERT_OR_EVASIONI"), e);
                        QSqlRecord dopo = o;
                        applicaQuantita(dopo, a.quantita);
                        if (const DbError e = aggiornaRigaOrdine(contesto.azienda,
                                                                 ordine.valore.cercato.id, dopo);
                            !e.ok())
                            return riporta(kRoutineElaboraDdt, e);
                    }
                    if (!statoTestata.isEmpty()) {
                        const DbError e =
                            contesto.azienda
                                .esegui(QStringLiteral("UPDATE OR_ORDINIT SET ind_stato_evas = ? "
                                                       "WHERE prg_ordine = ?"),
                                        {statoTestata, ordine.valore.cercato.id})
                                .errore;
                        if (!e.ok())
                            return riporta(kRoutineElaboraDdt, e);
                    }
                    if (const DbError e = RitornoDdt::INSERT_VN_DOCUMENTO(
                            contesto, movimento, cliente, dataDdt, ordineTestata);
                        !e.ok())
                        return riporta(QStringLiteral("INSERT_VN_DOCUMENTO"), e);
                    return true;
                };
                r.numeroDocumento = qint32(letto.numero.toLongLong());
                r.creaContatoreMovimentiMancante = false;
                r.documento.gruppo = ddt.gruppo;
                r.documento.data = dataDdt;
                r.documento.deposito = depositoOrdine;
                r.documento.serie = serieDdt;
                r.documento.attivita = QStringLiteral("01");
                r.documento.annoSerie = ordineTestata.value(QStringLiteral("num_anno")).toInt();
                r.aggiornamento.creaSerieMancante = false;
                if (registraDocumento(contesto, r).trovato()) {
                    if (const DbError e = transazione.conferma(); !e.ok())
                        ValoriHost::riporta(contesto, kRoutineElaboraDdt, e);
                    else
                        scritto = true;
                }
            }
        }
    }
    if (doppioInTransazione) {
        avvisa(kGiaPresente);
        return false;
    }
    if (!scritto) {
        avvisa(kMessaggioNonInserito);
        return false;
    }
    for (const RigaDdtCaricata& r : righeDdt) {
        if (!r.usata)
            avvisa(QStringLiteral("ATTENZIONE!!!!, IL DDT in esame contiene l'ARTICOLO <") +
                   r.articolo() +
                   QStringLiteral("> non presente sull'impegno corrispondente e pertanto non è "
                                  "stato incluso sul DDT di q/. <Controllare>"));
    }
    if (segnaElaborata)
        segnaElaborata();
    avvisa(QStringLiteral("Il documento scelto è stato regolarmente elaborato"));
    return true;
}
