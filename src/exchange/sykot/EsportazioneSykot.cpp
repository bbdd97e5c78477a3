#include "exchange/sykot/EsportazioneSykot.h"

#include "core/ConsegnaFile.h"
#include "core/Dispositivo.h"
#include "core/FileRecordExport.h"
#include "core/MarcaturaInvio.h"
#include "core/RecordTelematico.h"
#include "core/RiprovaDisco.h"
#include "core/StatoStampa.h"
#include "exchange/CorniceExport.h"
#include "exchange/sykot/DifferenzeSykot.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/InvioMossoAltrove.h"
#include "suitedb/RecordParametri.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace Sykot {

namespace {

const QStringList kTipiClienteRun{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                                  QStringLiteral("C5"), QStringLiteral("C7"), QStringLiteral("C8")};

// "125/B del 14/03/2016"
QString numeroEData(const TestataSykot& t) {
    QString testo = t.desNumDoc.isNull() ? QString() : t.desNumDoc.toString().trimmed();
    const QString serie = t.serie.isNull() ? QString() : t.serie.toString().trimmed();
    if (!serie.isEmpty())
        testo += QLatin1Char('/') + serie;
    return testo + QStringLiteral(" del ") + DateInCifre::ggmmaaaa(t.datDoc);
}

QString voceCliente(const QString& codice) {
    return QStringLiteral("il cliente <") + codice + QLatin1Char('>');
}

QString voceDocumento(const TestataSykot& t) {
    return QStringLiteral("il documento n. ") + numeroEData(t);
}

void informaSykot(Dialoghi& dialoghi, const QString& testo) {
    dialoghi.messaggio(testo, kTitoloExpSykot, Dialoghi::Icona::Informazione);
}

std::optional<ErroreFile> creaCartellaSykot(const QString& cartella) {
    return creaCartellaUnLivello(cartella);
}

bool passoSykot(Dialoghi& dialoghi, const std::function<std::optional<ErroreFile>()>& passo) {
    return passoRiprovato(dialoghi, kTitoloExpSykot, passo);
}

void rimuoviSykot(const QString& percorso, std::optional<ErroreFile>& errore) {
    QFile f(percorso);
    if (f.exists() && !f.remove())
        errore = ErroreFile::daFile(f, percorso);
}

// The work files of the folder removed, as a run starts them anew.
bool rimuoviFileDiLavoro(Dialoghi& dialoghi, const FileSykot& file) {
    for (const QString& p : {file.clienti, file.documenti}) {
        if (!passoSykot(dialoghi, [&] {
                std::optional<ErroreFile> e;
                rimuoviSykot(p, e);
                return e;
            }))
            return false;
    }
    return true;
}

const QString kRoutineRicercaDaa = QStringLiteral("Ricerca_DAA");

const QString kMessaggioPercorso =
    QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non esiste. "
                   "Impossibile continuare.");

// The run's state beside the window's inputs.
struct CorsaSykot {
    const SelezioneSykot& s;
    const ContestoHost& host;
    LettureSykot& letture;
    CostruttoreSykot& costruttore;
    ContatoriSykot& contatori;
    ListatoControllo& listato;
    FileTelematico clienti;
    FileTelematico documenti;
    qint64 documentiElaborati = -1;
    const std::function<void(const QString&)>& pannello;
    // The customers written with a title and the title read, each once: the send clears it.
    QList<std::pair<QString, QString>> presi;
    QSet<QString> codiciPresi;
    QStringList righeClienti;   // the customer of each line of the customers' work file
    QSet<QString> presiAltrove; // cleared first by another workstation: left out
    QString interruzione;       // the report of a write or a mark that failed
    qint64 inizioClienti = 0;   // the work files' lengths before the current entry
    qint64 inizioDocumenti = 0;

    void segnaInizio() {
        inizioClienti = QFileInfo(clienti.percorso()).size();
        inizioDocumenti = QFileInfo(documenti.percorso()).size();
    }
    // The run's report of a failure a reader gave back: at once, as no claim is open while the
    // run reads and builds its records (after the rollback, were one open).
    void riporta(const Fallimento& fallimento) const { ::riporta(host, fallimento); }
    bool ferma(QString testo) {
        interruzione = std::move(testo);
        return false;
    }

    // The passes of the run, each showing a failed read where it happens: the customers alone,
    // or the documents with the customers they name. false stops the run: a write or a mark
    // that failed (interruzione), or the user.
    bool esaminaClienti();
    bool esaminaDocumenti();
};

// The customer as the run takes it, a failed read shown at once.
ClienteSykot clienteDellaCorsa(const CorsaSykot& c, const QString& codice) {
    auto letto = c.letture.cliente(codice);
    if (letto.errore())
        c.riporta(letto.fallimento);
    return std::move(letto.valore);
}

// Writes the customer's record into its work file. A customer with a title is remembered with
// the title read the first time it is written: the send's transaction clears the titles of
// the customers its file holds (see confermaInvio). false stops the run (interruzione).
bool scriviCliente(CorsaSykot& c, const QString& codice, const QString& riga) {
    const QString titolo = clienteDellaCorsa(c, codice).titoloLetto;
    if (const auto e = c.clienti.aggiungi(riga))
        return c.ferma(testoScritturaInterrotta(voceCliente(codice), *e));
    if (!titolo.isEmpty() && !c.codiciPresi.contains(codice)) {
        c.presi.append({codice, titolo});
        c.codiciPresi.insert(codice);
    }
    c.righeClienti.append(codice);
    ++c.contatori.contaRecord[0];
    return true;
}

// The master records' table as the company connection reaches it, for a join.
QString anagraficheDallAzienda(const ContestoHost& host) {
    return host.azienda.dialetto().tabellaComune(host.nomeDbAzienda, host.nomeDbComune,
                                                 QStringLiteral("CA_ANAGRAFICHE"));
}

// A customer of CO_CLIFOR from the columns cod_esterno, cod_titolo and Cod_Pag of a scan's row,
// the first at prima.
ClienteSykot clienteLetto(const RigaCorrente& q, int prima) {
    ClienteSykot cliente;
    cliente.trovato = true;
    cliente.esterno = Db::testo(q.value(prima)).trimmed();
    cliente.titoloLetto = Db::testo(q.value(prima + 1));
    cliente.titolo = cliente.titoloLetto.trimmed();
    cliente.pagamento = Db::testo(q.value(prima + 2)).trimmed();
    return cliente;
}

// A customer of the customers pass, with its master record.
struct ClienteDaEsaminare {
    QString codice;
    QVariant esterno; // cod_esterno, Null kept
};

bool CorsaSykot::esaminaClienti() {
    contatori.contaRecord.fill(0);
    // The customers and their master records (columns 4 to 13), read whole before any record
    // is built: building one may ask the user, and no read stays open meanwhile.
    std::vector<ClienteDaEsaminare> daEsaminare;
    const DbError errore = host.azienda.scorriQuery(
        QStringLiteral("SELECT c.cod_clifor, c.cod_esterno, c.cod_titolo, c.Cod_Pag, %1 "
                       "FROM CO_CLIFOR c LEFT JOIN %2 a ON a.cod_anagra = c.cod_clifor "
                       "WHERE c.ind_clifor = 'C' ORDER BY c.cod_clifor")
            .arg(letture.colonneAnagrafica(), anagraficheDallAzienda(host)),
        {}, [&](const RigaCorrente& q) {
            const QString codice = Db::testo(q.value(0));
            letture.ricordaCliente(codice, clienteLetto(q, 1));
            letture.ricordaAnagrafica(codice, q, 4);
            daEsaminare.push_back({codice, q.value(1)});
            return true;
        });
    if (!errore.ok()) {
        ::riporta(host.dialoghi, Fallimento{QStringLiteral("Esamina_CO_CLIFOR"), errore});
        return true;
    }
    const QString prefisso = s.caselle[CampoSykot::kPrefissoClienti];
    const QDate creazione = QDate::fromString(s.dataCreazione, QStringLiteral("yyyyMMdd"));
    for (const auto& [codice, esterno] : daEsaminare) {
        if (!prefisso.isEmpty() && (esterno.isNull() || !Db::testo(esterno).startsWith(prefisso)))
            continue;
        const auto anagrafica = letture.Leggi_CA_ANAGRAFICHE(codice, 1);
        if (anagrafica.errore())
            riporta(anagrafica.fallimento);
        if (!anagrafica.trovato())
            continue;
        const RecordSykot rec = costruttore.Prepara_Record(s.tipoRecord, codice);
        if (rec.fine)
            return false;
        segnaInizio();
        if (!scriviCliente(*this, codice, rec.riga))
            return false;
        const DbError e = Scrive_DT_VARIAZIONE_SU_CA_ANAGRAFICHE(host, codice, creazione);
        if (!e.ok())
            ::riporta(host.dialoghi,
                      Fallimento{QStringLiteral("Scrive_DT_VARIAZIONE_SU_CA_ANAGRAFICHE"), e});
    }
    return true;
}

bool testataAmmessa(CorsaSykot& c, const TestataSykot& t) {
    const SelezioneSykot& s = c.s;
    if (!s.tuttiDepositi && t.deposito != s.deposito)
        return false;
    bool tipo = false;
    for (int n = CampoSykot::kPrimoTipoDoc; n < CampoSykot::kPrimoTipoDoc + 4; ++n) {
        const QString& box = s.caselle[static_cast<size_t>(n)];
        if (!box.isEmpty() && box == t.tipoDoc)
            tipo = true;
    }
    if (!tipo)
        return false;
    const QString& prefisso = s.caselle[CampoSykot::kPrefissoClienti];
    if (!prefisso.isEmpty()) {
        const ClienteSykot cliente = clienteDellaCorsa(c, t.cliente);
        if (!cliente.trovato || cliente.esterno.isEmpty() || !cliente.esterno.startsWith(prefisso))
            return false;
    }
    const QString serie = t.serie.isNull() ? QString() : t.serie.toString();
    const QString numero = t.desNumDoc.isNull() ? QString() : t.desNumDoc.toString();
    return s.intervallo.comprende(serie, numero);
}

bool rigaAmmessa(CorsaSykot& c, const RigaSykot& r) {
    if (r.tipoRiga != QLatin1String("A"))
        return false;
    if (r.quantita && *r.quantita < DecimaleHost())
        return false;
    const QString& gruppo = c.s.caselle[CampoSykot::kGruppoMerceologico];
    if (!gruppo.isEmpty()) {
        const auto g = c.letture.gruppoArticolo(r.articolo);
        if (g.errore())
            c.riporta(g.fallimento);
        if (!g.trovato() || g.valore != gruppo)
            return false;
    }
    return true;
}

// Writes a document whose rows were built; false when the user stopped.
bool chiudiDocumento(CorsaSykot& c, const TestataSykot& t, const QList<RecordSykot>& righe) {
    if (c.contatori.totDocumento[0].centesimi() == 0)
        return true;
    const RecordSykot d1 = c.costruttore.Prepara_Record(QStringLiteral("D1"), t.cliente, &t);
    if (d1.fine)
        return false;
    c.segnaInizio();
    // The document's records in one write; the listing tells them once they are in the file.
    QStringList record{d1.riga};
    record.reserve(righe.size() + 1);
    for (const RecordSykot& d2 : righe)
        record.append(d2.riga);
    if (const auto e = c.documenti.aggiungiRighe(record))
        return c.ferma(testoScritturaInterrotta(voceDocumento(t), *e));
    ++c.contatori.contaRecord[1];
    c.listato.Stampa_Riga(d1.rigaStampa);
    ++c.documentiElaborati;
    for (const RecordSykot& d2 : righe) {
        ++c.contatori.contaRecord[2];
        c.listato.Stampa_Riga(d2.rigaStampa);
    }
    const QString titolo = clienteDellaCorsa(c, t.cliente).titolo;
    if (titolo.isEmpty() || !kTipiClienteRun.contains(titolo))
        return true;
    const RecordSykot cl = c.costruttore.Prepara_Record(titolo, t.cliente);
    if (cl.fine)
        return false;
    return scriviCliente(c, t.cliente, cl.riga);
}

// The heads' filter of the run in the query: the document types of the boxes and the depot.
// The engine may compare codes without case or trailing blanks: testataAmmessa still decides.
struct FiltroTestate {
    QString condizioni; // " AND ..." on MG_MOVMAGT t
    Parametri valori;
};

std::optional<FiltroTestate> filtroTestate(const SelezioneSykot& s) {
    FiltroTestate f;
    QStringList tipi;
    for (int n = CampoSykot::kPrimoTipoDoc; n < CampoSykot::kPrimoTipoDoc + 4; ++n) {
        const QString& box = s.caselle[static_cast<size_t>(n)];
        if (!box.isEmpty() && !f.valori.contains(box)) {
            tipi << QStringLiteral("?");
            f.valori << box;
        }
    }
    if (tipi.isEmpty())
        return std::nullopt;
    f.condizioni =
        QStringLiteral(" AND t.cod_tipodoc IN (") + tipi.join(QStringLiteral(", ")) + u')';
    // A blank depot matches a head without one, which the engine's equality would not.
    if (!s.tuttiDepositi && !s.deposito.isEmpty()) {
        f.condizioni += QStringLiteral(" AND t.cod_dep_mov = ?");
        f.valori << s.deposito;
    }
    return f;
}

bool CorsaSykot::esaminaDocumenti() {
    documentiElaborati = -1;
    const auto filtro = filtroTestate(s);
    if (!filtro)
        return true; // no document type: no head is taken
    const QDate da = QDate::fromString(s.dataIniziale, QStringLiteral("yyyyMMdd"));
    const QDate a = QDate::fromString(s.dataFinale, QStringLiteral("yyyyMMdd")).addDays(1);
    const Parametri valori = Parametri{da, a} + filtro->valori;
    // The heads with their customer (columns 9 to 12) and its master record (13 to 22), each
    // customer taken once.
    QList<TestataSykot> ammesse;
    QHash<qint64, qsizetype> indice;
    const DbError erroreTeste = host.azienda.scorriQuery(
        QStringLiteral("SELECT t.prg_movimento, t.cod_dep_mov, t.cod_tipodoc, t.cod_clifor_c, "
                       "t.Des_Num_Doc, t.sig_serie_doc, t.Dat_Doc, t.cod_anagra_div, v.Cod_Pag, "
                       "c.cod_clifor, c.cod_esterno, c.cod_titolo, c.Cod_Pag, %1 "
                       "FROM MG_MOVMAGT t "
                       "LEFT JOIN VN_DOCUMENTO v ON v.prg_movimento = t.prg_movimento "
                       "LEFT JOIN CO_CLIFOR c ON c.cod_clifor = t.cod_clifor_c "
                       "AND c.ind_clifor = 'C' "
                       "LEFT JOIN %2 a ON a.cod_anagra = t.cod_clifor_c "
                       "WHERE t.dat_movimento >= ? AND t.dat_movimento < ?%3 "
                       "ORDER BY t.dat_movimento, t.prg_movimento")
            .arg(letture.colonneAnagrafica(), anagraficheDallAzienda(host), filtro->condizioni),
        valori, [&](const RigaCorrente& q) {
            TestataSykot t;
            t.prgMovimento = q.value(0).toLongLong();
            t.deposito = Db::testo(q.value(1));
            t.tipoDoc = Db::testo(q.value(2));
            t.cliente = Db::testo(q.value(3));
            t.desNumDoc = q.value(4);
            t.serie = q.value(5);
            t.datDoc = Db::data(q.value(6));
            t.anagraDiv = Db::testo(q.value(7));
            t.pagamento = Db::testo(q.value(8)).trimmed();
            // A head without a customer leaves its code "" to the readers.
            if (!q.isNull(3) && !letture.clienteLetto(t.cliente))
                letture.ricordaCliente(t.cliente,
                                       q.isNull(9) ? ClienteSykot{} : clienteLetto(q, 10));
            if (!q.isNull(3) && !letture.anagraficaLetta(t.cliente))
                letture.ricordaAnagrafica(t.cliente, q, 13);
            if (!testataAmmessa(*this, t))
                return true;
            indice.insert(t.prgMovimento, ammesse.size());
            ammesse.append(t);
            return true;
        });
    if (!erroreTeste.ok()) {
        ::riporta(host.dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAG_T"), erroreTeste});
        return true;
    }
    if (ammesse.isEmpty())
        return true;

    qsizetype corrente = -1;
    QList<RecordSykot> righe;
    const auto apri = [&](qsizetype i) {
        corrente = i;
        righe.clear();
        contatori.totDocumento.fill(Importo());
        if (pannello)
            pannello(Prepara_Riga_Pannello(ammesse.at(i)));
    };
    // The rows of the documents taken, read whole before any record is built: building one
    // may ask the user, and no read stays open meanwhile.
    std::vector<std::pair<qsizetype, RigaSykot>> lette;
    const DbError e = host.azienda.scorriQuery(
        QStringLiteral("SELECT r.prg_movimento, r.ind_tiporiga, r.Qta_Merce, r.Cod_Art, "
                       "r.Prz_Merce, r.val_merce_doc, r.cod_iva FROM MG_MOVMAGR r "
                       "JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento "
                       "WHERE t.dat_movimento >= ? AND t.dat_movimento < ?%1 "
                       "ORDER BY t.dat_movimento, t.prg_movimento, r.num_riga")
            .arg(filtro->condizioni),
        valori, [&](const RigaCorrente& q) {
            const qint64 prg = q.value(0).toLongLong();
            const auto it = indice.constFind(prg);
            if (it == indice.constEnd())
                return true;
            RigaSykot r;
            r.prgMovimento = prg;
            r.tipoRiga = Db::testo(q.value(1));
            r.quantita = decimaleHost(q.value(2));
            r.articolo = Db::testo(q.value(3));
            r.prezzo = decimaleHost(q.value(4));
            r.valoreMerce = decimaleHost(q.value(5));
            r.codiceIva = Db::testo(q.value(6));
            lette.emplace_back(*it, std::move(r));
            return true;
        });
    if (!e.ok())
        ::riporta(host.dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAG_T"), e});
    for (const auto& [documento, r] : lette) {
        if (documento != corrente) {
            if (corrente >= 0 && !chiudiDocumento(*this, ammesse.at(corrente), righe))
                return false;
            apri(documento);
        }
        if (!rigaAmmessa(*this, r))
            continue;
        const TestataSykot& t = ammesse.at(corrente);
        const ImportiRigaSykot importi = costruttore.importiRiga(r);
        if (importi.fallimento)
            riporta(*importi.fallimento);
        RecordSykot d2 =
            costruttore.Prepara_Record(QStringLiteral("D2"), t.cliente, &t, &r, &importi);
        if (d2.fine)
            return false;
        righe.append(std::move(d2));
    }
    if (corrente >= 0 && !chiudiDocumento(*this, ammesse.at(corrente), righe))
        return false;
    return true;
}

// The export file: the work files between their heads and counts. The first failure is
// returned; the writes after it are left out.
// The file is written at percorso; the listing's totals line comes back in rigaTotali.
std::optional<ErroreFile> Scrive_File_Definitivo(CorsaSykot& c, const FileSykot& file,
                                                 const QString& percorso, QString& rigaTotali) {
    FileTelematico uscita(percorso);
    std::optional<ErroreFile> errore = uscita.crea();
    const auto scrivi = [&](const QString& riga) {
        if (!errore)
            errore = uscita.aggiungi(riga);
    };
    const auto copia = [&](const QString& percorso) {
        QFile f(percorso);
        if (errore || !f.exists())
            return;
        if (!f.open(QIODevice::ReadOnly)) {
            errore = ErroreFile::daFile(f, percorso);
            return;
        }
        errore = uscita.aggiungiByte(f.readAll());
    };
    scrivi(c.costruttore.Prepara_Record(QStringLiteral("A0"), QString()).riga);
    scrivi(c.costruttore.Prepara_Record(QStringLiteral("C0"), QString()).riga);
    copia(file.clienti);
    scrivi(c.costruttore.Prepara_Record(QStringLiteral("C9"), QString()).riga);
    scrivi(c.costruttore.Prepara_Record(QStringLiteral("D0"), QString()).riga);
    copia(file.documenti);
    const RecordSykot d9 = c.costruttore.Prepara_Record(QStringLiteral("D9"), QString());
    scrivi(d9.riga);
    rigaTotali = d9.rigaStampa;
    scrivi(c.costruttore.Prepara_Record(QStringLiteral("Z9"), QString()).riga);
    if (auto e = uscita.chiudi(); e && !errore)
        errore = std::move(e);
    return errore;
}

// Gives the titles the run cleared back to the customers no one has given another since; the
// failure reported after the transaction.
void restituisciTitoli(const ContestoHost& host, const QList<std::pair<QString, QString>>& presi) {
    if (presi.isEmpty())
        return;
    DbError e;
    {
        Transazione transazione(host.azienda);
        e = transazione.errore();
        for (const auto& [codice, titolo] : presi) {
            if (!e.ok())
                break;
            e = host.azienda
                    .esegui(QStringLiteral("UPDATE CO_CLIFOR SET cod_titolo = ? WHERE ind_clifor "
                                           "= 'C' AND cod_clifor = ? AND cod_titolo IS NULL"),
                            {titolo, codice})
                    .errore;
        }
        if (e.ok())
            e = transazione.conferma();
    }
    if (!e.ok())
        riporta(host.dialoghi, Fallimento{QStringLiteral("Ricerca_DAA"), e});
}

// A run stopped by a failure: the work files cut back to the last whole entry, then the
// report. No title was cleared; the export file is delivered empty, as the run started it.
void chiudiFallita(CorsaSykot& c, const FileSykot& file) {
    DiscoRecord disco;
    for (const auto& [percorso, lunghezza] :
         {std::pair{file.clienti, c.inizioClienti}, std::pair{file.documenti, c.inizioDocumenti}})
        if (const auto e = disco.accorcia(percorso, lunghezza))
            c.host.dialoghi.critico(e->riporto(), kTitoloExpSykot);
    c.host.dialoghi.critico(c.interruzione, kTitoloExpSykot);
}

// The lines of the customers in via taken out of the customers' work file and its count.
std::optional<ErroreFile> togliClienti(CorsaSykot& c, const FileSykot& file,
                                       const QSet<QString>& via) {
    DiscoRecord disco;
    QByteArray byte;
    if (auto e = disco.leggiTutto(file.clienti, byte); e && e->tipo != ErroreFile::Tipo::NonTrovato)
        return e;
    QByteArray restano;
    QStringList codici;
    qsizetype inizio = 0;
    for (const QString& codice : std::as_const(c.righeClienti)) {
        const qsizetype fine = byte.indexOf("\r\n", inizio);
        const qsizetype dopo = fine < 0 ? byte.size() : fine + 2;
        if (!via.contains(codice)) {
            restano += byte.mid(inizio, dopo - inizio);
            codici << codice;
        } else {
            --c.contatori.contaRecord[0];
        }
        inizio = dopo;
    }
    c.righeClienti = codici;
    for (const QString& codice : via)
        c.codiciPresi.remove(codice);
    c.presi.removeIf([&](const auto& preso) { return via.contains(preso.first); });
    FileTelematico riscritto(file.clienti);
    if (auto e = riscritto.crea())
        return e;
    if (auto e = riscritto.aggiungiByte(restano))
        return e;
    return riscritto.chiudi();
}

// What the send's transaction found: a failure that stops the run, or the customers to leave
// out, the transaction rolled back.
struct EsitoInvio {
    std::optional<Fallimento> fallimento;
    QString interruzione;    // or the report of a customer's mark the database failed
    QSet<QString> altrove;   // cleared meanwhile by another workstation
    QSet<QString> rifiutati; // whose rows refused the clearing, each told in its report
    QStringList testiRifiutati;
    std::optional<VettoreParametri> inviatoAltrove; // record "016" as another send stored it
};

// The send's one transaction: record "016" read again under its lock (another workstation's
// send stored meanwhile rolls it back), the title of each customer the export file holds
// cleared where it still holds the title read (the claims of a MarcaturaInvio inside it), the
// progressive stored (a run that sent something) and the file registered, so that the file
// takes its name with them.
EsitoInvio confermaInvio(CorsaSykot& c, ConsegnaFile& consegna, bool conProgressivo) {
    EsitoInvio esito;
    Db& db = c.host.azienda;
    {
        Transazione t(db);
        Fallimento::primo(esito.fallimento, kRoutineRicercaDaa, t.errore());
        if (!esito.fallimento) {
            InvioAltrove verifica = verificaInvio(db, kRecordSykot, [&](const VettoreParametri& v) {
                return v[CampoSykot::kProgressivo].trimmed() == c.s.ultimoInvio.trimmed();
            });
            esito.fallimento = std::move(verifica.fallimento);
            if (verifica.altrove)
                esito.inviatoAltrove = verifica.memorizzato;
            if (esito.fallimento || esito.inviatoAltrove)
                return esito; // rolled back as the transaction goes
        }
        MarcaturaInvio marca(db, {QStringLiteral("CO_CLIFOR"), QStringLiteral("cod_titolo = NULL"),
                                  QStringLiteral("ind_clifor = 'C' AND cod_clifor = ?"),
                                  QStringLiteral("cod_titolo = ?")});
        for (const auto& [codice, titolo] : std::as_const(c.presi)) {
            if (esito.fallimento || !esito.interruzione.isEmpty() || !esito.rifiutati.isEmpty())
                break;
            switch (marca.prendi({codice, titolo})) {
            case MarcaturaInvio::Esito::Presa:
                continue;
            case MarcaturaInvio::Esito::PresaAltrove:
                esito.altrove.insert(codice);
                continue;
            case MarcaturaInvio::Esito::Errore:
                break;
            }
            // The customer refused is left out; any other failure is the database's.
            if (!rifiutoDellaVoce(marca.errore())) {
                esito.interruzione = testoMarcaRifiutata(voceCliente(codice), marca.errore());
                break;
            }
            esito.testiRifiutati << testoVoceRifiutata(voceCliente(codice), marca.errore());
            esito.rifiutati.insert(codice);
        }
        // Rolled back as the transaction goes: the caller leaves those customers out.
        if (esito.fallimento || !esito.interruzione.isEmpty() || !esito.altrove.isEmpty() ||
            !esito.rifiutati.isEmpty())
            return esito;
        Fallimento::primo(esito.fallimento, kRoutineRicercaDaa, marca.conferma());
        if (!esito.fallimento && conProgressivo)
            Fallimento::primo(esito.fallimento, kRoutineScriveExport,
                              registraInvioSykot(db, c.s.progressivo, c.s.testoDataCreazione));
        if (!esito.fallimento)
            esito.fallimento = consegna.registra(db, std::max<qint64>(c.documentiElaborati + 1, 0));
        if (!esito.fallimento)
            Fallimento::primo(esito.fallimento, kRoutineRicercaDaa, t.conferma());
    }
    if (esito.fallimento)
        consegna.annullata();
    else
        consegna.confermata();
    return esito;
}

} // namespace

QString Prepara_Riga_Pannello(const TestataSykot& t) {
    return QStringLiteral("Esame Documento n. ") + numeroEData(t);
}

FormaListato formaListatoSykot() {
    FormaListato f;
    f.colonne = {{1, 2, QStringLiteral("Tp"), QString()},
                 {4, 8, QStringLiteral("Dat.Doc."), QStringLiteral("Cod.Art.")},
                 {5, 10, QStringLiteral("Num.Doc."), QStringLiteral("Quantità")},
                 {10, 11, QStringLiteral("Lordo Doc."), QStringLiteral("Lordo Riga")},
                 {11, 9, QStringLiteral("Sco.Doc."), QStringLiteral("Sco.Riga")},
                 {12, 9, QStringLiteral("Iva Doc."), QString()}};
    f.rigaChiusura = 8;
    return f;
}

DbError Scrive_DT_VARIAZIONE_SU_CA_ANAGRAFICHE(const ContestoHost& host, const QString& codice,
                                               const QDate& data) {
    const auto r = host.archiviComuni().esegui(
        QStringLiteral("UPDATE %1 SET dat_ult_modif = ? WHERE cod_anagra = ?")
            .arg(host.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"))),
        {data, codice});
    if (r.ok() && r.valore == 0)
        return DbError::soloTesto(QStringLiteral("CA_ANAGRAFICHE: nessun record <") + codice +
                                  QLatin1Char('>'));
    return r.errore;
}

qint16 Verifica_Esistenza_Path_Archivi(const QString& cartella, const QString& nomeFile,
                                       Dialoghi& dialoghi, FileSykot& file) {
    const QString destinazione = cartellaConSeparatore(cartella);
    const QString lavoro =
        cartellaConSeparatore(unisciPercorso(destinazione, QStringLiteral("TMP")));
    // The folders: a destination whose parent is missing ends the run.
    for (const QString& c : {destinazione, lavoro}) {
        bool mancante = false;
        const bool fatto = passoSykot(dialoghi, [&]() -> std::optional<ErroreFile> {
            auto e = creaCartellaSykot(c);
            if (e && e->tipo == ErroreFile::Tipo::PercorsoMancante) {
                mancante = true;
                return std::nullopt;
            }
            return e;
        });
        if (mancante) {
            informaSykot(dialoghi, kMessaggioPercorso);
            return 1;
        }
        if (!fatto)
            return 1;
    }
    file.esportazione = unisciPercorso(destinazione, nomeFile);
    file.clienti = unisciPercorso(lavoro, QStringLiteral("ANACL.txt"));
    file.documenti = unisciPercorso(lavoro, QStringLiteral("DOCUM.txt"));
    if (QFileInfo::exists(file.esportazione)) {
        if (!dialoghi.domandaSiNo(
                QStringLiteral("Il file <") + file.esportazione + QStringLiteral("> già esiste.") +
                    kACapo + QStringLiteral("Vuoi Sovrascriverlo ?"),
                kTitoloFileExport, Dialoghi::Icona::Nessuna, Dialoghi::Risposta::No))
            return 1;
        // A folder under the name cannot be replaced by the run's file.
        if (!passoSykot(dialoghi, [&]() -> std::optional<ErroreFile> {
                if (QFileInfo(file.esportazione).isDir())
                    return ErroreFile::daNumero(EISDIR, file.esportazione);
                return std::nullopt;
            }))
            return 1;
    }
    return 0;
}

EsitoSykot eseguiSykot(const SelezioneSykot& s, const ContestoHost& host, StatoStampa& stampa,
                       const std::function<void(const QString&)>& pannello) {
    EsitoSykot esito;
    Dialoghi& dialoghi = host.dialoghi;
    ListatoControllo listato(stampa, formaListatoSykot(), s.separatore);
    listato.Intestazione();

    if (const auto rifiuto = CorniceExport::controllaPeriodo(
            s.dataIniziale, s.dataFinale,
            s.testoDataCreazione.trimmed().isEmpty() || s.dataCreazione.toLongLong() == 0)) {
        QApplication::beep();
        informaSykot(dialoghi, rifiuto->messaggio);
        esito.fuoco = rifiuto->fuoco;
        return esito;
    }

    // The name is made of the prefix and the mailbox as saved: one file of the folder.
    if (!parteDiPercorsoAmmessa(s.nomeFile, QStringLiteral("nome del file"), dialoghi,
                                kTitoloExpSykot)) {
        esito.fuoco = QStringLiteral("Tx_Par_Tra_%1").arg(CampoSykot::kPrefisso);
        return esito;
    }

    // Why the delivery does not start: an interrupted run recovered, the folder busy, a failure.
    const auto nonAvviata = [&](const std::optional<QString>& avviso,
                                const std::optional<Fallimento>& fallimento) {
        if (fallimento)
            riporta(host, *fallimento);
        else if (avviso)
            informaSykot(dialoghi, *avviso);
        esito.fine = FineSykot::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    };
    // What a killed run left, put right and told before anything is prepared.
    if (auto r = ConsegnaFile::recupera(host.azienda, kEsportazioneSykot, kVociSykot);
        r.avviso || r.fallimento)
        return nonAvviata(r.avviso, r.fallimento);

    FileSykot file;
    if (Verifica_Esistenza_Path_Archivi(s.caselle[CampoSykot::kCartella], s.nomeFile, dialoghi,
                                        file) != 0) {
        esito.fine = FineSykot::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    }
    esito.nomeFileExport = file.esportazione;
    esito.fileClienti = file.clienti;
    esito.fileDocumenti = file.documenti;

    StatoDispositivo& d = stampa.dispositivo;
    d.Dispositivo_Stampa = s.dispositivo;
    if (s.dispositivo == Dispositivo::Excel || s.dispositivo == Dispositivo::File)
        d.Nome_File_Stampa = CorniceExport::nomeListato(differenzeSykot(), s.dataFinale,
                                                        s.dispositivo == Dispositivo::Excel);
    if (Init_Dispositivo(stampa, static_cast<qint16>(listato.larghezza())) == -1) {
        informaSykot(dialoghi, QStringLiteral("Si è verificato un errore nell'inizializzazione."));
        esito.fine = FineSykot::NonAperto;
        return esito;
    }

    // The folder is this run's from here to its end: its work files are started anew, the
    // export file written under a temporary name takes its own with the send.
    auto avvio = ConsegnaFile::inizia(host.azienda, {kEsportazioneSykot,
                                                     kVociSykot,
                                                     QFileInfo(file.esportazione).absolutePath(),
                                                     {QFileInfo(file.esportazione).fileName()},
                                                     true});
    if (!avvio.consegna) {
        chiudi_dispositivo(stampa);
        return nonAvviata(avvio.avviso, avvio.fallimento);
    }
    ConsegnaFile& consegna = *avvio.consegna;
    const QString scritto = consegna.percorso(file.esportazione);
    if (!rimuoviFileDiLavoro(dialoghi, file) ||
        !passoSykot(dialoghi, [&] { return FileTelematico(scritto).crea(); })) {
        chiudi_dispositivo(stampa);
        esito.fine = FineSykot::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    }

    const auto collegamenti = CollegamentiSykot::leggi(host.azienda, s.tipoLavoro);
    if (collegamenti.errore())
        riporta(dialoghi, collegamenti.fallimento);
    LettureSykot letture(host, collegamenti.valore);
    InputRecordSykot input;
    input.concessionario = s.caselle[CampoSykot::kConcessionario];
    input.casella = s.caselle[CampoSykot::kCasella];
    input.progressivo = s.progressivo;
    input.annoFinale = s.dataFinale.left(4);
    input.dataCreazione = s.dataCreazione;
    input.oraCreazione = s.ora;
    input.separatore = s.separatore;
    CostruttoreSykot costruttore(input, esito.contatori, letture,
                                 [&host](const Fallimento& f) { riporta(host, f); });
    costruttore.Azzera_Vettori();

    CorsaSykot corsa{s,
                     host,
                     letture,
                     costruttore,
                     esito.contatori,
                     listato,
                     FileTelematico(file.clienti),
                     FileTelematico(file.documenti),
                     -1,
                     pannello,
                     {},
                     {},
                     {},
                     {},
                     {},
                     0,
                     0};
    bool completa = true;
    if (s.soloAnagrafiche) {
        completa = corsa.esaminaClienti();
        if (completa)
            corsa.documentiElaborati = 1;
    } else {
        completa = corsa.esaminaDocumenti();
    }
    corsa.clienti.chiudi();
    corsa.documenti.chiudi();
    esito.documentiElaborati = corsa.documentiElaborati;
    const auto fallita = [&] {
        chiudiFallita(corsa, file);
        if (auto f = consegna.concludi())
            riporta(host, *f);
        chiudi_dispositivo(stampa);
        esito.fine = FineSykot::Fallita;
        esito.fuoco = QStringLiteral("Dt_0");
        return esito;
    };
    if (!completa && !corsa.interruzione.isEmpty())
        return fallita();
    if (!completa) {
        informaSykot(dialoghi, QStringLiteral("L'elaborazione è stata interrotta"));
        chiudi_dispositivo(stampa);
        esito.fine = FineSykot::Interrotta;
        esito.fuoco = QStringLiteral("Dt_0");
        return esito;
    }
    // The export file and the send's transaction; a customer cleared meanwhile by another
    // workstation is taken out of the file and the send tried again without it.
    const bool inviato = corsa.documentiElaborati >= 0;
    QString rigaTotali;
    QStringList rifiutati;
    corsa.segnaInizio(); // the work files whole from here: a failure keeps them
    for (;;) {
        if (const auto e = Scrive_File_Definitivo(corsa, file, scritto, rigaTotali)) {
            corsa.interruzione =
                testoScritturaInterrotta(QStringLiteral("l'invio n. ") + s.progressivo, *e);
            return fallita();
        }
        EsitoInvio invio = confermaInvio(corsa, consegna, inviato);
        rifiutati += invio.testiRifiutati;
        if (invio.inviatoAltrove && !invio.fallimento) {
            // The export file under its name stays as it was: it may be the other send's.
            if (auto f = consegna.rinuncia())
                riporta(host, *f);
            esito.progressivo = (*invio.inviatoAltrove)[CampoSykot::kProgressivo];
            esito.data = (*invio.inviatoAltrove)[CampoSykot::kDataUltimo];
            informaSykot(dialoghi, testoInvioMossoAltrove(esito.progressivo));
            chiudi_dispositivo(stampa);
            esito.fine = FineSykot::InviatoAltrove;
            esito.fuoco = QStringLiteral("Dt_0");
            return esito;
        }
        if (!invio.interruzione.isEmpty()) {
            corsa.interruzione = invio.interruzione;
            return fallita();
        }
        if (invio.fallimento) {
            riporta(host, *invio.fallimento);
            if (auto f = consegna.concludi())
                riporta(host, *f);
            chiudi_dispositivo(stampa);
            esito.fine = FineSykot::Fallita;
            esito.fuoco = QStringLiteral("Dt_0");
            return esito;
        }
        if (invio.altrove.isEmpty() && invio.rifiutati.isEmpty())
            break;
        corsa.presiAltrove.unite(invio.altrove);
        if (const auto e = togliClienti(corsa, file, invio.altrove + invio.rifiutati)) {
            corsa.interruzione =
                testoScritturaInterrotta(QStringLiteral("l'invio n. ") + s.progressivo, *e);
            return fallita();
        }
    }
    listato.righeFinali({rigaTotali});
    esito.clientiGiaInviati = corsa.presiAltrove.size();
    if (auto f = consegna.concludi()) {
        riporta(host, *f);
        chiudi_dispositivo(stampa);
        esito.fine = FineSykot::Fallita;
        esito.fuoco = QStringLiteral("Dt_0");
        return esito;
    }
    for (const QString& testo : std::as_const(rifiutati))
        dialoghi.critico(testo, kTitoloExpSykot);
    const QString consegnati = ConsegnaFile::rigaConsegnati(consegna.consegnati());
    if (pannello)
        pannello(QString());
    if (inviato) {
        informaSykot(
            dialoghi,
            QStringLiteral("Elaborazione Terminata.") +
                (esito.clientiGiaInviati > 0
                     ? kACapo + QStringLiteral("Clienti già inviati da un'altra postazione n. ") +
                           QString::number(esito.clientiGiaInviati)
                     : QString()) +
                consegnati);
        esito.progressivo = s.progressivo;
        esito.data = s.testoDataCreazione;
        // The titles were cleared with the send: "No" gives them back.
        if (esito.contatori.contaRecord[0] >= 1 &&
            !dialoghi.domandaSiNo(QStringLiteral("Vuoi azzerare il campo <Tipo Inserimento> sulle "
                                                 "Schede Anagrafiche dei CLienti ?"),
                                  QStringLiteral("Rimozione Titolo su Clienti"),
                                  Dialoghi::Icona::Domanda, Dialoghi::Risposta::No))
            restituisciTitoli(host, corsa.presi);
        esito.fine = FineSykot::Completata;
    } else {
        informaSykot(dialoghi, QStringLiteral(
                                   "Non Ci Sono documenti da trattare per il periodo selezionato") +
                                   consegnati);
        esito.fine = FineSykot::NessunDocumento;
    }
    chiudi_dispositivo(stampa);
    return esito;
}

} // namespace Sykot
