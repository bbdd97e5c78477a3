/*
 * Writes the re-invoicing file for a period: invoice heads and rows are read from the host, and
 * the goods are taken from the invoice itself or from the DDT its description rows name.
 * eseguiRifatturazione drives it: checks the inputs, recovers an interrupted delivery, opens the
 * print device, then lets CorsaRif scan and write while the listing follows. LettureRif keeps the
 * lookups, DdtDelPeriodo the DDT, and both are filled before or during that scan. The file error
 * and the document count in CorsaRif then decide whether the closing transaction stores the
 * progressive and registers the file.
 */
#include "exchange/reinvoice/EsportazioneRifatturazione.h"

#include "core/ConsegnaFile.h"
#include "core/Dispositivo.h"
#include "core/RecordTelematico.h"
#include "core/RiprovaDisco.h"
#include "core/StatoStampa.h"
#include "exchange/reinvoice/FormatoRifatturazione.h"
#include "exchange/reinvoice/RiferimentoDdt.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/CollegamentiExport.h"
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

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace Rifatturazione {

namespace {

void informaRif(Dialoghi& dialoghi, const QString& testo) {
    dialoghi.messaggio(testo, kTitoloRifatturazione, Dialoghi::Icona::Informazione);
}

// A step tried until it passes or the user cancels: true when it passed.
bool passoRif(Dialoghi& dialoghi, const std::function<std::optional<ErroreFile>()>& passo) {
    // The step starts again from its beginning after each accepted retry, so it has to be
    // repeatable: the folder step, for example, counts a folder that is already there as passed.
    for (;;) {
        const auto errore = passo();
        if (!errore)
            return true;
        if (!riprovaSuDisco(*errore, dialoghi, kTitoloRifatturazione))
            return false;
    }
}

// The numeric value of a text: its leading whole number after blanks, 0 when none.
qint64 valoreRif(const QString& testo) {
    // Zero is the sign the callers look for: a telephone field worth 0 holds no shop or sales
    // code, and the site code or "11" takes its place.
    return numeroDocumentoIntero(testo);
}

// A site of CA_SEDI as the run reads it once.
struct SedeRif {
    // Set by the first read of sede(); it stays false, with no read made, when the customer or the
    // site code is empty.
    bool trovata = false;
    QString descrizione;
    QString tel;
    QString tel1;
    // The reads that failed, in order: given back the first time the key is asked only.
    std::vector<Fallimento> fallimenti;
};

// A customer of CO_CLIFOR as the run reads it once.
struct ClienteRif {
    QString esterno;
    QString gruppo;
    // The reads that failed, in order: given back the first time the code is asked only.
    std::vector<Fallimento> fallimenti;
};

// What the run reads of the host, each key once. A failed read is kept as "nothing found" and
// its failure given back once, to the run that shows it.
class LettureRif {
public:
    LettureRif(ContestoHost host, CollegamentiExport collegamenti, QString deposito)
        : host_(std::move(host)), collegamenti_(std::move(collegamenti)),
          deposito_(std::move(deposito)) {}

    // The result is a copy: the caller gets the failures of a first read, while the copy in the
    // cache has none. An empty ind is accepted and is part of the key; an empty anagra or cdn
    // gives a site not found, which is kept too.
    SedeRif sede(const QString& anagra, const QString& ind, const QString& cdn) {
        const QString chiave = anagra + QLatin1Char('|') + ind + QLatin1Char('|') + cdn;
        if (const auto it = sedi_.constFind(chiave); it != sedi_.cend())
            return *it;
        SedeRif s;
        if (!anagra.isEmpty() && !cdn.isEmpty()) {
            // Each selector is a separate read of the same site, and its failure is added to the
            // list before the value is used, so one site can give back several failures.
            const auto campo = [&](qint16 selettore) {
                const auto letto = Leggi_CA_SEDI(host_, selettore, anagra, ind, cdn);
                if (letto.errore())
                    s.fallimenti.push_back(letto.fallimento);
                return letto;
            };
            const auto d = campo(1);
            s.trovata = d.trovato();
            // The two telephone fields are read after the description has proved that the site
            // exists, so a missing site costs one read instead of three.
            if (s.trovata) {
                s.descrizione = d.valore.trimmed();
                s.tel = campo(6).valore.trimmed();
                s.tel1 = campo(7).valore.trimmed();
            }
        }
        // The copy is taken before the failures are cleared: s still carries them to this first
        // caller, and a later call for the same key returns the same values with an empty list.
        SedeRif tenuta = s;
        tenuta.fallimenti.clear();
        sedi_.insert(chiave, std::move(tenuta));
        return s;
    }

    // Works as sede() does, with the customer code as the key. Both fields are read even if the
    // first read fails, so up to two failures come back; an empty code gives empty fields without
    // touching the host.
    ClienteRif cliente(const QString& codice) {
        if (const auto it = clienti_.constFind(codice); it != clienti_.cend())
            return *it;
        ClienteRif c;
        if (!codice.isEmpty()) {
            const auto campo = [&](qint16 selettore) {
                const auto letto = Leggi_CO_CLIFOR(host_, codice, selettore, kCliente);
                if (letto.errore())
                    c.fallimenti.push_back(letto.fallimento);
                return letto.valore.trimmed();
            };
            c.esterno = campo(11);
            c.gruppo = campo(15);
        }
        ClienteRif tenuto = c;
        tenuto.fallimenti.clear();
        clienti_.insert(codice, std::move(tenuto));
        return c;
    }

    // Hands the record builder its lookups as closures over this object: the LettureRif has to
    // stay in place and outlive the builder that receives them. eseguiRifatturazione declares it
    // before the builder for that reason.
    LettureRecordRifatturazione perRecord() {
        LettureRecordRifatturazione l;
        // Not cached here: it asks the links already loaded at the start of the run.
        l.collegamento = [this](QChar tipo, const QString& codice) -> std::optional<QString> {
            return collegamenti_.Leggi_XX_TAB_IMPORT(tipo, codice);
        };
        l.ivaComune = [this](const QString& codice) {
            if (const auto it = iva_.constFind(codice); it != iva_.cend())
                return *it;
            const auto r = Leggi_CA_IVA(host_, 0, codice, 1);
            // Anything that is not found, a failed read included, is cached as not found, so a
            // code that cannot be read does not query the host again for the rows that follow.
            const Lettura<QString> tenuta =
                r.trovato() ? Lettura<QString>(Esito::kTrovato, r.valore.trimmed())
                            : Lettura<QString>(Esito::kNonTrovato);
            iva_.insert(codice, tenuta);
            // The first caller gets the failure together with the neutral value; a second row with
            // the same code takes the cached "not found" and reports nothing.
            return r.errore() ? r.fallitaCome(tenuta.valore) : tenuta;
        };
        l.prezzoListino = [this](const QString& articolo, const QString& listino) {
            // The depot is left out of the key because deposito_ is the same for the whole run. If
            // it ever varied, prices of different depots would mix here.
            const QString chiave = articolo + QLatin1Char('|') + listino;
            if (const auto it = prezzi_.constFind(chiave); it != prezzi_.cend())
                return *it;
            const auto r = Leggi_PZ_PREZZIBASE(host_, articolo, listino, deposito_, 0);
            const Lettura<double> tenuta =
                r.trovato()
                    ? Lettura<double>(Esito::kTrovato,
                                      Importo::daTesto(r.valore).value_or(Importo()).numero())
                    : Lettura<double>(Esito::kNonTrovato, 0.0);
            prezzi_.insert(chiave, tenuta);
            return r.errore() ? r.fallitaCome(tenuta.valore) : tenuta;
        };
        return l;
    }

private:
    ContestoHost host_;
    CollegamentiExport collegamenti_;
    QString deposito_;
    QHash<QString, SedeRif> sedi_;
    QHash<QString, ClienteRif> clienti_;
    // Found or not found: a failed read is kept as not found.
    QHash<QString, Lettura<QString>> iva_;
    QHash<QString, Lettura<double>> prezzi_;
};

// An invoice head as the scan reads it.
struct TestataRif {
    qint64 prg = 0;
    QDate datDoc;
    QVariant numero;
    QVariant serie;
    QVariant totale; // val_tot_imp_fatt
    // Kept as read, because Null matters: in layout "00" a Null site makes the customer code the
    // shop code and "11" the sales code, while a site that is present is looked up.
    QVariant cdnSede;
    QString indSede;
    QString cliente;
    QString deposito;
    QString esercizio;
    bool esercizioNullo = false; // no DDT matches a Null exercise
    QVariant prcSco1;
};

// A row of an invoice or of a DDT, its goods columns as the DDT records take them.
struct RigaRif {
    // Rows of type "A" are the ones written as goods records; for the other layouts the type also
    // goes to leggiRiferimentoDdt with the description.
    QString tipo;
    RigaDdtRif merce; // Cod_Art, Des_articolo_riga, Cod_Um_Doc, Cod_Iva, Prz_Merce, prc_sconto1
    double qta = 0;
    double prezzo = 0;
    QVariant valMerceDoc;
    double qtaLibera = 0;
    double valLibero = 0;
};

// rigaDaQuery reads these eleven columns by position, so a column moved or added here has to be
// moved or added there. Both row queries have to give MG_MOVMAGR the alias r and put prg_movimento
// before this list.
const QString kColonneRigaRif =
    QStringLiteral("r.ind_tiporiga, r.Cod_Art, r.Des_articolo_riga, r.Cod_Um_Doc, r.Cod_Iva, "
                   "r.Qta_Merce, r.Prz_Merce, r.prc_sconto1, r.val_merce_doc, "
                   "r.qta_campo_libero15, r.val_campo_libero10");

// da is the index of ind_tiporiga in the query. Both callers pass 1, as column 0 is the movement,
// so the quantity is read at 6 and val_campo_libero10 at 11. Null quantities become 0, while
// valMerceDoc stays as read for the callers to turn into a number.
RigaRif rigaDaQuery(const RigaCorrente& q, int da) {
    RigaRif r;
    r.tipo = q.testo(da).trimmed();
    r.merce.articolo = q.value(da + 1);
    r.merce.descrizione = q.value(da + 2);
    r.merce.unita = q.value(da + 3);
    r.merce.codiceIva = q.value(da + 4);
    r.qta = q.numeroONullo(da + 5).value_or(0.0);
    r.merce.prezzo = q.value(da + 6);
    r.prezzo = r.merce.prezzo.toDouble();
    r.merce.sconto1 = q.value(da + 7);
    r.valMerceDoc = q.value(da + 8);
    r.qtaLibera = q.numeroONullo(da + 9).value_or(0.0);
    r.valLibero = q.numeroONullo(da + 10).value_or(0.0);
    return r;
}

// Whether Db::testo gives "" for the value, a number's text not written to tell.
bool testoVuotoRif(const QVariant& v) {
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return false;
    default:
        return Db::testo(v).isEmpty();
    }
}

// The run's state beside the window's inputs.
struct CorsaRif {
    // The members down to pannello are filled by position in eseguiRifatturazione, so their order
    // counts. Those held by reference belong to that function and have to outlive the run.
    const SelezioneRifatturazione& s;
    const ContestoHost& host;
    LettureRif& letture;
    CostruttoreRifatturazione& costruttore;
    ListatoControllo& listato;
    FileTelematico file;
    const std::function<void(const QString&)>& pannello;
    // The index of the last document treated, not a count: -1 is none, 0 is one, 2 is three. The
    // delivery is therefore registered with documenti + 1.
    qint64 documenti = -1;
    // The first failed write: the writing stops there, and the run without its send.
    std::optional<ErroreFile> errore{};

    const QString& box(int n) const { return s.caselle.box[static_cast<size_t>(n)]; }

    // After the first failure further lines are dropped without a word: the scan, the counters and
    // the listing go on to the end, and eseguiRifatturazione looks at the error once, before it
    // opens the transaction.
    void scrivi(const QString& riga) {
        if (!errore)
            errore = file.aggiungi(riga);
    }

    // The failed reads of the sites and customers, kept until the run shows its failures.
    std::vector<Fallimento> lettureFallite{};

    // Shows the failed reads kept, then these, in the order they happened.
    void riporta(const std::vector<Fallimento>& fallimenti) {
        ::riporta(host, lettureFallite);
        // Emptied once shown, so the next call does not show them again; a call with an empty
        // list, as at the end of the scan, just shows what is still waiting.
        lettureFallite.clear();
        ::riporta(host, fallimenti);
    }
    // The record's failed reads shown, then the record written.
    void scrivi(const RecordRifatturazione& record) {
        // A record whose lookups failed is written all the same, with the values the builder gave
        // it; the failure is told but does not drop the line.
        riporta(record.fallimenti);
        scrivi(record.riga);
    }
    SedeRif sede(const QString& anagra, const QString& ind, const QString& cdn) {
        SedeRif s = letture.sede(anagra, ind, cdn);
        tieni(s.fallimenti);
        return s;
    }
    ClienteRif cliente(const QString& codice) {
        ClienteRif c = letture.cliente(codice);
        tieni(c.fallimenti);
        return c;
    }
    void tieni(const std::vector<Fallimento>& fallimenti) {
        lettureFallite.insert(lettureFallite.end(), fallimenti.begin(), fallimenti.end());
    }

    // The invoices of the period, their records written and listed as they are read; a failed
    // read is shown where it happens and the run goes on.
    void Esamina_MG_MOVMAG_T();
};

// The tests go from the cheap ones to the one that may read the host. The depot is already a
// condition of the query, but here it is compared exactly, so a code that differs in case or in
// trailing blanks does not pass.
bool Filtra_Testate_Documenti(CorsaRif& c, const TestataRif& t) {
    if (t.deposito != c.s.deposito)
        return false;
    if (c.s.intervallo.attivo() &&
        !c.s.intervallo.comprende(Db::testo(t.serie), Db::testo(t.numero)))
        return false;
    // In group mode the customer box holds a group code, and the query has not narrowed the
    // customers: each one's group is looked up, through the cache, and compared. Without group
    // mode the query has already chosen the single customer.
    if (c.s.caselle.gruppo && c.cliente(t.cliente).gruppo != c.box(CasellaRif::kCliente).trimmed())
        return false;
    return true;
}

// The DDT a description row names, with its date; nullopt when the row names none.
struct RiferimentoLetto {
    RiferimentoDdt riferimento;
    // The date form of riferimento.chiaveData, valid by construction: riferimentoDellaRiga makes
    // no RiferimentoLetto without it.
    QDate data;
};

// yyyymmdd as QDate::fromString reads it, eight digits taken without its parser.
QDate dataDaChiave(const QString& chiave) {
    // "20240315" gives 15 March 2024 directly. "20240230" also has eight digits but yields an
    // invalid QDate, so the caller still has to test isValid().
    if (chiave.size() == 8 && std::all_of(chiave.cbegin(), chiave.cend(),
                                          [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return QDate(chiave.first(4).toInt(), chiave.sliced(4, 2).toInt(),
                     chiave.sliced(6, 2).toInt());
    return QDate::fromString(chiave, QStringLiteral("yyyyMMdd"));
}

// The row names no DDT in two cases: the description holds no reference with this prefix, or the
// reference has a date that does not exist. Both end as nullopt, and the row is then passed over.
std::optional<RiferimentoLetto> riferimentoDellaRiga(const RigaRif& riga, const QString& prefisso) {
    auto rif = leggiRiferimentoDdt(riga.tipo, Db::testo(riga.merce.descrizione), prefisso);
    if (!rif)
        return std::nullopt;
    const QDate data = dataDaChiave(rif->chiaveData);
    if (!data.isValid())
        return std::nullopt;
    return RiferimentoLetto{std::move(*rif), data};
}

// A text as the NOCASE columns of the host compare it: only A-Z fold.
QString chiaveNocaseRif(const QString& testo) {
    // "ABà" and "abà" become equal, "À" and "à" stay different. QString::toLower would fold the
    // accented letters too and join codes that the host keeps apart.
    QString chiave = testo;
    for (QChar& ch : chiave) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + (u'a' - u'A'));
    }
    return chiave;
}

// A DDT head as the description rows look it up.
struct TestaDdtRif {
    // The movement number, which ties the head to its rows in righe_.
    qint64 prg = 0;
    QVariant lordo; // val_tot_imp_fatt
    QString indSede;
    QString cdnSede;
    QString anagraDiv;
    // Null and an empty series stay distinct: a Null series never equals a named one, but it is
    // taken when the reference names no series.
    std::optional<QString> serie; // folded, nullopt for Null
};

// The heads and rows of the DDT the description rows of the period's invoices name, each read
// once: the heads of the run's depot dated within the dates the rows name, by exercise, number,
// date and customer, in movement order; the goods rows of those that a row names.
class DdtDelPeriodo {
public:
    // Each reference: the invoice's exercise and customer, the reference.
    struct Richiesta {
        QString esercizio;
        QString cliente;
        RiferimentoDdt riferimento;
        QDate data;
    };

    // The heads and the rows the requests name, read at once; a failed read comes back.
    std::optional<Fallimento> leggi(const ContestoHost& host, const QString& deposito,
                                    const QList<Richiesta>& richieste) {
        // With no reference there is no date range to ask for, and both tables stay empty: trova()
        // then finds nothing.
        if (richieste.isEmpty())
            return std::nullopt;
        // The range covers all the references at once: rows naming DDT of 3 and 28 March read the
        // depot's heads from 3 to 28 March, and the exact day is matched later through the key.
        QDate prima = richieste.first().data;
        QDate ultima = prima;
        for (const Richiesta& r : richieste) {
            prima = std::min(prima, r.data);
            ultima = std::max(ultima, r.data);
        }
        // Shared by both queries, so the rows come from the same range of heads. The order has to
        // follow the question marks: depot, first date, last date.
        const Parametri parametri{deposito, prima, ultima};
        // Columns: 0 prg_movimento, 1 val_tot_imp_fatt, 2 ind_sede_div, 3 cdn_sede_div,
        // 4 cod_anagra_div, 5 num_esercizio, 6 des_num_doc, 7 dat_doc, 8 cod_clifor_c,
        // 9 sig_serie_doc.
        DbError e = host.azienda.scorriQuery(
            QStringLiteral("SELECT prg_movimento, val_tot_imp_fatt, ind_sede_div, cdn_sede_div, "
                           "cod_anagra_div, num_esercizio, des_num_doc, dat_doc, cod_clifor_c, "
                           "sig_serie_doc FROM MG_MOVMAGT WHERE cod_dep_mov = ? AND dat_doc >= ? "
                           "AND dat_doc <= ? ORDER BY prg_movimento"),
            parametri, [this](const RigaCorrente& q) {
                // A Null would become an empty text below and could then match an empty value in a
                // request, whereas a Null in the host equals nothing; such heads are left out.
                if (q.value(5).isNull() || q.value(6).isNull() || q.value(8).isNull())
                    return true;
                // The requests carry valid dates, so a head whose date cannot be read could not be
                // matched by any of them.
                const QDate data = Db::data(q.value(7));
                if (!data.isValid())
                    return true;
                TestaDdtRif t;
                t.prg = q.value(0).toLongLong();
                t.lordo = q.value(1);
                t.indSede = Db::testo(q.value(2)).trimmed();
                t.cdnSede = Db::testo(q.value(3)).trimmed();
                t.anagraDiv = Db::testo(q.value(4)).trimmed();
                if (!q.value(9).isNull())
                    t.serie = chiaveNocaseRif(Db::testo(q.value(9)));
                // Heads that share a key are kept together, in the prg_movimento order of the
                // query: that order is what makes trova() return the lowest movement.
                teste_[chiave(Db::testo(q.value(5)), Db::testo(q.value(6)), data,
                              Db::testo(q.value(8)))]
                    .append(t);
                return true;
            });
        if (!e.ok()) {
            // The heads read before the failure are thrown away, so that a DDT is not chosen from
            // a partial list; each lookup then fails and its row is skipped.
            teste_.clear();
            return Fallimento{QStringLiteral("Leggi_MG_MOVMAGT_DDT"), e};
        }
        // The range usually holds heads that no invoice row names. The same trova() that
        // Cerca_Testate_DDT uses picks the movements here, so the rows loaded are those of the
        // heads it will find.
        QSet<qint64> nominati;
        for (const Richiesta& r : richieste) {
            if (const TestaDdtRif* t = trova(r.esercizio, r.cliente, r.riferimento, r.data))
                nominati.insert(t->prg);
        }
        // No head matched, so the scan of the rows is spared.
        if (nominati.isEmpty())
            return std::nullopt;
        e = host.azienda.scorriQuery(
            QStringLiteral("SELECT r.prg_movimento, %1 FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                           "t.prg_movimento = r.prg_movimento WHERE t.cod_dep_mov = ? AND "
                           "t.dat_doc >= ? AND t.dat_doc <= ? ORDER BY r.prg_movimento, "
                           "r.num_riga")
                .arg(kColonneRigaRif),
            parametri, [this, &nominati](const RigaCorrente& q) {
                const qint64 prg = q.value(0).toLongLong();
                // Rows of heads that no reference names are passed over here, which keeps them out
                // of memory; the others keep their num_riga order within the movement.
                if (nominati.contains(prg))
                    righe_[prg].append(rigaDaQuery(q, 1));
                return true;
            });
        if (!e.ok())
            return Fallimento{QStringLiteral("Esamina_Righe_DDT"), e};
        return std::nullopt;
    }

    // The first head (by movement) of the invoice's exercise and customer with the
    // reference's number, date and series (any series when it names none).
    const TestaDdtRif* trova(const QString& esercizio, const QString& cliente,
                             const RiferimentoDdt& rif, const QDate& data) const {
        // The pointer returned points into teste_, so it holds as long as this object lives and
        // leggi() is not called again.
        const auto it = teste_.constFind(chiave(esercizio, rif.numero, data, cliente));
        if (it == teste_.cend())
            return nullptr;
        const QString serie = chiaveNocaseRif(rif.serie);
        for (const TestaDdtRif& t : *it) {
            // Say heads 10 with a Null series and 12 with series "A" share the key: a reference
            // without a series takes 10, while "a" or "A" takes 12, and "B" takes neither.
            if (rif.serie.isEmpty() || t.serie == serie)
                return &t;
        }
        return nullptr;
    }

    // A movement without stored rows gives an empty list, so its DDT has a head and no goods.
    QList<RigaRif> righe(qint64 prg) const { return righe_.value(prg); }

private:
    // The fields are compared exactly, so number and customer have to be folded before they get
    // here; the exercise is compared as it is written.
    struct Chiave {
        QString esercizio;
        QString numero; // folded
        qint64 giorno = 0;
        QString cliente; // folded
        bool operator==(const Chiave&) const = default;
    };
    // Found by QHash through the type of its argument. It hashes the same fields that operator==
    // compares, so equal keys have equal hashes; that has to stay true if a field is added.
    friend size_t qHash(const Chiave& k, size_t seme) {
        return qHashMulti(seme, k.esercizio, k.numero, k.giorno, k.cliente);
    }
    static Chiave chiave(const QString& esercizio, const QString& numero, const QDate& data,
                         const QString& cliente) {
        // The heads and the lookups both build their keys here, so the folding cannot differ
        // between the two sides. The Julian day stands for the date as a plain number.
        return {esercizio, chiaveNocaseRif(numero), data.toJulianDay(), chiaveNocaseRif(cliente)};
    }

    QHash<Chiave, QList<TestaDdtRif>> teste_;
    QHash<qint64, QList<RigaRif>> righe_;
};

// The DDT a description row names, found among the heads with the shop and sales codes of the
// layout; nullopt when the row is skipped.
struct DdtRif {
    qint64 prg = 0;
    RiferimentoDdt riferimento;
    double lordo = 0;
};

// pCon and dVen come in with the values of the DDT before and are changed where the layout says
// so: layout "01" alone sets dVen, the others leave it as it came. The caller passes copies and
// keeps them when a DDT comes back.
std::optional<DdtRif> Cerca_Testate_DDT(CorsaRif& c, const DdtDelPeriodo& periodo,
                                        const TestataRif& t, const RiferimentoLetto& rif,
                                        QString& pCon, QString& dVen) {
    const TestaDdtRif* h = periodo.trova(t.esercizio, t.cliente, rif.riferimento, rif.data);
    if (!h)
        return std::nullopt;
    DdtRif d;
    d.prg = h->prg;
    d.riferimento = rif.riferimento;
    d.lordo = h->lordo.isNull() ? 0.0 : h->lordo.toDouble();
    const QString& indSede = h->indSede;
    const QString& cdnSede = h->cdnSede;
    const QString& anagraDiv = h->anagraDiv;

    const QString& tr = c.box(CasellaRif::kTracciato);
    const QString fonte = c.box(CasellaRif::kFonteNegozio).trimmed();
    if (tr == QLatin1String("01")) {
        const SedeRif sede = c.sede(t.cliente, indSede, cdnSede);
        // The zero test chooses between the fields, but the text is what goes on: a tel of "0123"
        // is passed as "0123", a blank one gives the site code, and a blank tel1 gives "11".
        pCon = valoreRif(sede.tel) == 0 ? cdnSede : sede.tel;
        dVen = valoreRif(sede.tel1) == 0 ? QStringLiteral("11") : sede.tel1;
    } else if (tr == QLatin1String("02")) {
        if (fonte == QLatin1String("0")) {
            pCon = c.cliente(t.cliente).esterno;
        } else if (fonte == QLatin1String("1")) {
            // With source 1 the shop code is the tel of the site of the DDT's own other customer,
            // provided that customer is named and the site code is a number other than 0;
            // otherwise it is that customer's external code.
            if (!anagraDiv.isEmpty() && valoreRif(cdnSede) != 0)
                pCon = c.sede(anagraDiv, indSede, cdnSede).tel;
            else
                pCon = c.cliente(anagraDiv).esterno;
        }
        // Last resort for both sources: an empty anagraDiv, for example, gives an empty external
        // code without a read, and the site code is used. The test here is on blank text, not on
        // zero.
        if (pCon.trimmed().isEmpty())
            pCon = cdnSede;
    } else if (tr == QLatin1String("03") || tr == QLatin1String("05")) {
        const SedeRif sede = c.sede(t.cliente, indSede, cdnSede);
        const QString filtro = c.s.nDdt2.trimmed().toUpper();
        // The filter is looked for anywhere in the site's description, whatever the case: "roma"
        // keeps "Ipermercato Roma Est". A site that is not found has an empty description, so a
        // filter leaves its DDT out.
        if (!filtro.isEmpty() && !sede.descrizione.toUpper().contains(filtro))
            return std::nullopt;
        pCon = cdnSede;
        if (fonte == QLatin1String("1")) {
            pCon = sede.tel;
            if (pCon.trimmed().isEmpty())
                pCon = cdnSede;
        }
    } else if (tr == QLatin1String("04")) {
        // At most six characters of the site's description, and an empty code when the site is not
        // found.
        pCon = c.sede(t.cliente, indSede, cdnSede).descrizione.left(6);
    }
    return d;
}

// Writes and lists the goods rows of one DDT under the head just prepared. base holds that head's
// arguments; each row works on its own copy, so what one row changes does not reach the next.
void Esamina_Righe_DDT(CorsaRif& c, const DdtDelPeriodo& periodo, const TestataRif& t,
                       qint64 prgDdt, const ArgomentiRecord& base) {
    const QString personalizzazione = c.box(CasellaRif::kPersonalizzazione).trimmed();
    const TestataFatturaRif fattura{t.cliente, t.numero, t.serie, t.prcSco1};
    qint64 nRiga = 0;
    for (const RigaRif& r : periodo.righe(prgDdt)) {
        if (r.tipo != QLatin1String("A"))
            continue;
        ArgomentiRecord a = base;
        a.tipo = QStringLiteral("2");
        a.qta = r.qta;
        a.prezzo = r.prezzo;
        a.valore = std::abs(testoVuotoRif(r.valMerceDoc) ? 0.0 : r.valMerceDoc.toDouble());
        // Customisation 1 computes the value from quantity and price, so 12 at 1.5 gives 18;
        // customisation 2 swaps quantity and price for the two free fields and leaves the value
        // read from the document.
        if (personalizzazione == QLatin1String("1")) {
            a.valore = std::abs(Importo::daNumero(r.qta * r.prezzo).numero());
        } else if (personalizzazione == QLatin1String("2")) {
            a.qta = r.qtaLibera;
            a.prezzo = r.valLibero;
        }
        // Taken from the document quantity, even where customisation 2 has put the free quantity
        // in a.qta.
        a.pezzi = pezziDaQuantita(r.qta);
        // The test is on the quantity chosen above, so under customisation 2 it is the free one. A
        // skipped row takes no number, and the numbering stays consecutive; customisation 1 keeps
        // its zero rows.
        if (a.qta == 0.0 && personalizzazione != QLatin1String("1"))
            continue;
        a.nRiga = ++nRiga;

        const RecordRifatturazione rec =
            c.costruttore.Prepara_Record(a, fattura, nullptr, &r.merce);
        c.scrivi(rec);
        c.listato.Stampa_Riga(a.rgSt);
        if (personalizzazione == QLatin1String("1") &&
            c.box(CasellaRif::kTracciato) == QLatin1String("02") && r.qtaLibera != 0.0) {
            // The copy is made after the row has its number and nRiga does not move on: a row of
            // 10 with 2 in the free quantity is followed by a second record with quantity -2.
            ArgomentiRecord extra = a;
            extra.qta = -r.qtaLibera;
            extra.prezzo = r.prezzo;
            extra.valore = std::abs(Importo::daNumero(r.qta * r.prezzo).numero());
            const RecordRifatturazione x =
                c.costruttore.Prepara_Record(extra, fattura, nullptr, &r.merce);
            c.scrivi(x);
            c.listato.Stampa_Riga(extra.rgSt);
        }
    }
}

// Works in two passes: the heads that pass the filter are collected first, with the DDT references
// of their rows, so that the DDT can be read in one go; then the records are written invoice by
// invoice.
void CorsaRif::Esamina_MG_MOVMAG_T() {
    const QDate da = QDate::fromString(s.dataIniziale, QStringLiteral("yyyyMMdd"));
    // The end is the day after, compared with "less than": with a final date of 20240331 a
    // movement of 31 March at 18:00 is still inside.
    const QDate fino = QDate::fromString(s.dataFinale, QStringLiteral("yyyyMMdd")).addDays(1);
    // The heads query and the rows query share this condition and its parameters, so both see the
    // same invoices. It needs MG_MOVMAGT under the alias t, and the parameters in the order of the
    // question marks.
    QString dove =
        QStringLiteral("t.dat_movimento >= ? AND t.dat_movimento < ? AND t.cod_tipodoc = ? AND "
                       "t.cod_dep_mov = ?");
    Parametri parametri{da, fino, box(CasellaRif::kTipoDoc).trimmed(), s.deposito};
    // In group mode the customers are not narrowed here: Filtra_Testate_Documenti does it by
    // looking up each customer's group.
    if (!s.caselle.gruppo) {
        dove += QStringLiteral(" AND t.cod_clifor_c = ?");
        parametri.append(box(CasellaRif::kCliente).trimmed());
    }
    // The order of this query, by movement date and then by movement, is the order of the
    // documents in the file and in the listing.
    const auto teste = host.azienda.righe(
        QStringLiteral("SELECT t.prg_movimento, t.Dat_Doc, t.Des_Num_Doc, t.sig_serie_doc, "
                       "t.val_tot_imp_fatt, t.cdn_sede_div, t.ind_sede_div, t.cod_clifor_c, "
                       "t.cod_dep_mov, t.Num_Esercizio, t.prc_sco1 FROM MG_MOVMAGT t WHERE ") +
            dove + QStringLiteral(" ORDER BY t.dat_movimento, t.prg_movimento"),
        parametri);
    if (!teste.ok()) {
        ::riporta(host.dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAG_T"), teste.errore});
        // documenti is still -1 here, so no progressive is stored for this run.
        return;
    }
    // The rows of the whole period come in one scan and are grouped by movement, instead of one
    // query for each invoice.
    QHash<qint64, QList<RigaRif>> righe;
    const DbError e = host.azienda.scorriQuery(
        QStringLiteral("SELECT r.prg_movimento, %1 FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                       "t.prg_movimento = r.prg_movimento WHERE %2 ORDER BY r.prg_movimento, "
                       "r.num_riga")
            .arg(kColonneRigaRif, dove),
        parametri, [&righe](const RigaCorrente& q) {
            righe[q.value(0).toLongLong()].append(rigaDaQuery(q, 1));
            return true;
        });
    if (!e.ok())
        ::riporta(host.dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAG_T"), e});

    const QString tracciato = box(CasellaRif::kTracciato);
    // Layout "00" has value 0: the invoice is itself the document and its own rows are the goods.
    // In "01" to "05" its rows serve to find the DDT, whose rows are the goods.
    const bool fattureProprie = valoreRif(tracciato) == 0;
    QList<TestataRif> filtrate;
    // The fields are taken by position from the select list above; the two have to change
    // together.
    for (const QSqlRecord& h : teste.valore) {
        TestataRif t;
        t.prg = h.value(0).toLongLong();
        t.datDoc = Db::data(h.value(1));
        t.numero = h.value(2);
        t.serie = h.value(3);
        t.totale = h.value(4);
        t.cdnSede = h.value(5);
        t.indSede = Db::testo(h.value(6)).trimmed();
        t.cliente = Db::testo(h.value(7)).trimmed();
        t.deposito = Db::testo(h.value(8));
        t.esercizio = Db::testo(h.value(9));
        t.esercizioNullo = h.value(9).isNull();
        t.prcSco1 = h.value(10);
        // Filtered before the references are gathered, so that the invoices left out do not widen
        // the range of DDT to read.
        if (Filtra_Testate_Documenti(*this, t))
            filtrate.append(std::move(t));
    }
    // The DDT the description rows name, read once for the whole period; the reference of
    // each row, by invoice, beside its rows.
    DdtDelPeriodo periodo;
    // Runs parallel to the rows: entry k belongs to row k of the same invoice, and a row that
    // names no DDT still takes a nullopt entry. Without those the main loop would pair a reference
    // with the wrong row.
    QHash<qint64, QList<std::optional<RiferimentoLetto>>> riferimenti;
    if (!fattureProprie) {
        QList<DdtDelPeriodo::Richiesta> richieste;
        for (const TestataRif& t : std::as_const(filtrate)) {
            // An invoice with a Null exercise gets no list at all, so its rows find no DDT in the
            // main loop; one already examined is not gathered twice.
            if (t.esercizioNullo || riferimenti.contains(t.prg))
                continue;
            const auto trovate = righe.constFind(t.prg);
            if (trovate == righe.cend())
                continue;
            QList<std::optional<RiferimentoLetto>>& diFattura = riferimenti[t.prg];
            diFattura.reserve(trovate->size());
            for (const RigaRif& r : *trovate) {
                diFattura.append(riferimentoDellaRiga(r, box(CasellaRif::kPrefissoDdt)));
                if (const auto& rif = diFattura.constLast())
                    richieste.append({t.esercizio, t.cliente, rif->riferimento, rif->data});
            }
        }
        if (const auto fallimento = periodo.leggi(host, s.deposito, richieste))
            riporta({*fallimento});
    }
    // One set of arguments for the whole run: proTes goes on counting the heads from one invoice
    // to the next, and the shop and sales codes stay until another head replaces them. Goods rows
    // work on copies of it.
    ArgomentiRecord a;
    for (const TestataRif& t : std::as_const(filtrate)) {
        if (pannello)
            pannello(Prepara_Riga_Pannello(t.numero, t.serie, t.datDoc));
        const TestataFatturaRif fattura{t.cliente, t.numero, t.serie, t.prcSco1};
        a.aDdt.clear();
        if (tracciato == QLatin1String("00")) {
            a.lDdt = t.totale.isNull() ? 0.0 : t.totale.toDouble();
            a.rgSt.clear();
            // Two digits each for year, month and day: 15 March 2024 is "240315".
            a.dDdt = t.datDoc.toString(QStringLiteral("yyMMdd"));
            a.nrDdt = Db::testo(t.numero);
            a.aDdt = Db::testo(t.serie);
            // Null means that the invoice names no other site. A site that is named goes through
            // the same fallbacks as layout "01": tel or the site code, tel1 or "11".
            if (t.cdnSede.isNull()) {
                a.pCon = t.cliente;
                a.dVen = QStringLiteral("11");
            } else {
                const QString cdn = Db::testo(t.cdnSede).trimmed();
                const SedeRif sede = this->sede(t.cliente, t.indSede, cdn);
                a.pCon = valoreRif(sede.tel) == 0 ? cdn : sede.tel;
                a.dVen = valoreRif(sede.tel1) == 0 ? QStringLiteral("11") : sede.tel1;
            }
            a.tipo = QStringLiteral("1");
            // A head carries no quantity, price, value or row number; they are zeroed here because
            // a is reused from the document before.
            a.qta = a.prezzo = a.valore = 0;
            a.pezzi = 0;
            a.nRiga = 0;
            // Raised before the record is prepared, since the builder takes the number from a.
            ++a.proTes;
            scrivi(costruttore.Prepara_Record(a, fattura));
        }
        qint64 nRiga = 0;
        const QList<RigaRif> righeFattura = righe.value(t.prg);
        const QList<std::optional<RiferimentoLetto>> riferimentiFattura = riferimenti.value(t.prg);
        for (qsizetype k = 0; k < righeFattura.size(); ++k) {
            const RigaRif& r = righeFattura.at(k);
            if (fattureProprie) {
                if (r.tipo != QLatin1String("A"))
                    continue;
                // A copy, so the row's type and amounts do not stay in the arguments that the next
                // head starts from.
                ArgomentiRecord ar = a;
                ar.tipo = QStringLiteral("2");
                ar.qta = r.qta;
                ar.prezzo = r.prezzo;
                ar.valore = std::abs(r.valMerceDoc.toDouble());
                ar.pezzi = pezziDaQuantita(r.qta);
                // Counts from 1 within the invoice; rows that are not goods take no number.
                ar.nRiga = ++nRiga;
                const RigaFatturaRif rf{r.merce.articolo, r.valMerceDoc};
                scrivi(costruttore.Prepara_Record(ar, fattura, &rf));
                listato.Stampa_Riga(ar.rgSt);
                continue;
            }
            // Worked on as copies: a row whose DDT is not found or is filtered out leaves the
            // codes in a untouched.
            QString pCon = a.pCon;
            QString dVen = a.dVen;
            // The list is empty for an invoice with a Null exercise, so the index has to be
            // checked before the reference is taken.
            const std::optional<RiferimentoLetto>* rif =
                k < riferimentiFattura.size() ? &riferimentiFattura.at(k) : nullptr;
            const auto ddt = rif && *rif ? Cerca_Testate_DDT(*this, periodo, t, **rif, pCon, dVen)
                                         : std::nullopt;
            if (!ddt)
                continue;
            a.pCon = pCon;
            a.dVen = dVen;
            a.nrDdt = ddt->riferimento.numero;
            a.aDdt = ddt->riferimento.serie;
            a.lDdt = ddt->lordo;
            a.rgSt.clear();
            // The DDT keeps the date written in the reference; the invoice's own date goes beside
            // it in dFat.
            a.dDdt = aaMmGg(ddt->riferimento.data);
            a.dFat = t.datDoc.toString(QStringLiteral("yyMMdd"));
            a.tipo = QStringLiteral("1");
            a.qta = a.prezzo = a.valore = 0;
            a.pezzi = 0;
            a.nRiga = 0;
            ++a.proTes;
            const RecordRifatturazione testata = costruttore.Prepara_Record(a, fattura);
            // These two layouts have no head line in the file: the head record is still prepared,
            // its failed reads are shown, and the DDT's gross amount goes to the total through
            // aggiungiTotale.
            if (tracciato == QLatin1String("04") || tracciato == QLatin1String("05")) {
                riporta(testata.fallimenti);
                costruttore.aggiungiTotale(a.lDdt);
            } else {
                scrivi(testata);
            }
            // Comes after the head, both for the order of the lines in the file and because a now
            // holds this DDT's data, which the rows take as their base.
            Esamina_Righe_DDT(*this, periodo, t, ddt->prg, a);
        }
        // Counts each invoice that passed the filter, whether or not any of its rows led to a
        // record.
        ++documenti;
    }
    riporta({}); // the failed reads no later failure of the run showed
}

} // namespace

QString Crea_Pro_Invio(const QString& salvato, const QString& testoDataFinale,
                       const QString& settimana) {
    // The saved text has the form yy-ww-nnnn, with the counter from position 6. From "24-08-0012",
    // a final date ending in 2024 and week "9" the result is "24-09-0013". A shorter or empty
    // saved text leaves no digits to read and starts from 1.
    qint64 n = numeroDocumentoIntero(salvato.mid(6, 4)) + 1;
    // After 999 the counter goes back to 1, written "0001"; the year and week in front do not
    // reset it.
    if (n > 999)
        n = 1;
    return testoDataFinale.right(2) + QLatin1Char('-') +
           settimana.trimmed().rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
           QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

QString nomeFileRifatturazione(const QString& cartella, const QString& nomeFile,
                               const QString& tracciato, int variante, const QString& filtro) {
    const QString destinazione = cartellaConSeparatore(cartella);
    // The suffix belongs to layout "03" in variant 2 with a filter; in the other cases the name is
    // used as it is in the box.
    if (tracciato != QLatin1String("03") || variante != 2 || filtro.isEmpty())
        return destinazione + nomeFile;
    // "FATT.TXT" with the filter "ROMA" becomes "FATT_ROM.TXT": the extension is cut here and put
    // back after the letters.
    const qsizetype txt = nomeFile.indexOf(QLatin1String(".TXT"));
    const QString base = txt >= 0 ? nomeFile.left(txt) : nomeFile;
    QString lettere = filtro.left(3);
    for (QChar& ch : lettere) {
        // The filter is free text that ends up in a file name, so control characters and those
        // reserved in names or paths become underscores: "A/B" gives "A_B".
        if (ch.unicode() < 32 || QStringLiteral("/\\.:<>\"|?*").contains(ch))
            ch = QLatin1Char('_');
    }
    return destinazione + base + QLatin1Char('_') + lettere + QStringLiteral(".TXT");
}

// Returns 0 to go on and 1 to stop; the user has already been told or has refused, so the caller
// adds no message. The existing file is not touched here, just asked about.
qint16 Verifica_Esistenza_Path_Archivi(const QString& cartella, const QString& percorso,
                                       Dialoghi& dialoghi) {
    const QString destinazione = cartellaConSeparatore(cartella);
    if (!QFileInfo(destinazione).isDir()) {
        // Just the last level of the folder can be created, so its parent has to exist. cleanPath
        // drops the closing separator first: without that the "parent" of "C:/a/b/" would be
        // "C:/a/b" itself.
        if (!QFileInfo(QFileInfo(QDir::cleanPath(destinazione)).absolutePath()).isDir()) {
            informaRif(dialoghi, QStringLiteral("Il percorso indicato in parametri <PATH FILE> "
                                                "non è corretto o non esiste. Impossibile "
                                                "continuare."));
            return 1;
        }
        const bool fatto = passoRif(dialoghi, [&]() -> std::optional<ErroreFile> {
            // Cleared so that a number left by an earlier call is not read as the reason of this
            // failure; if the system gives none, EACCES stands in below.
            errno = 0;
            // A folder that another program has made in the meantime counts as passed, although
            // mkdir itself fails.
            if (QDir().mkdir(destinazione) || QFileInfo(destinazione).isDir())
                return std::nullopt;
            return ErroreFile::daNumero(errno != 0 ? errno : EACCES, destinazione);
        });
        if (!fatto)
            return 1;
    }
    const QFileInfo info(percorso);
    if (info.fileName().isEmpty() || info.isDir()) {
        informaRif(dialoghi, QStringLiteral("Inserire il disco nell' unità <A>"));
        return 1;
    }
    if (info.exists()) {
        // No is the answer offered by default, so overwriting takes a deliberate choice.
        if (!dialoghi.domandaSiNo(QStringLiteral("Il file <") + percorso +
                                      QStringLiteral("> già esiste.") + kACapo +
                                      QStringLiteral("Vuoi Sovrascriverlo ?"),
                                  QStringLiteral("Generazione file di Export"),
                                  Dialoghi::Icona::Nessuna, Dialoghi::Risposta::No))
            return 1;
    }
    // A folder under the name cannot be replaced by the run's file.
    if (!passoRif(dialoghi, [&]() -> std::optional<ErroreFile> {
            // Asked with a new QFileInfo at each try, as info may hold what it saw before the user
            // removed the folder.
            if (QFileInfo(percorso).isDir())
                return ErroreFile::daNumero(EISDIR, percorso);
            return std::nullopt;
        }))
        return 1;
    return 0;
}

QString Prepara_Riga_Pannello(const QVariant& numero, const QVariant& serie, const QDate& data) {
    // Number 125 with series A is shown as 125/A; without a series the slash is left out as well.
    QString testo = QStringLiteral("Esame Documento n. ") + Db::testo(numero).trimmed();
    const QString s = Db::testo(serie).trimmed();
    if (!s.isEmpty())
        testo += QLatin1Char('/') + s;
    return testo + QStringLiteral(" del ") + DateInCifre::ggmmaaaa(data);
}

FormaListato formaListatoRifatturazione(const QString& riga4) {
    FormaListato f;
    f.colonne = {{3, 8, QStringLiteral("Data"), QStringLiteral("DDT")},
                 {4, 6, QStringLiteral("N.ro"), QStringLiteral("DDT")},
                 {5, 6, QStringLiteral("Punto"), QStringLiteral("Vendita")},
                 {6, 2, QStringLiteral("DI"), QStringLiteral("VI")},
                 {7, 10, QStringLiteral("Importo"), QStringLiteral("Lordo DDT")},
                 {8, 9, QStringLiteral("Numero"), QStringLiteral("Fattura")},
                 {9, 9, QStringLiteral("Codice   "), QStringLiteral("Prodotto")},
                 {10, 1, QStringLiteral("T"), QStringLiteral("*")},
                 {11, 10, QStringLiteral("Qta Merce"), QStringLiteral("Riga  ")},
                 {12, 10, QStringLiteral("Importo"), QStringLiteral("Lordo Riga")}};
    f.riga4 = riga4;
    f.rigaChiusura = 5;
    f.notaFinale = QStringLiteral("(*)=Cod.Prodotto di q/.");
    return f;
}

// The steps depend on their order: nothing is prepared before the inputs pass and an interrupted
// run is recovered, and nothing is stored before the file is closed. The way out is told by
// esito.fine and, where the window has to move, by esito.fuoco, the name of the field to go to.
EsitoRifatturazione eseguiRifatturazione(const SelezioneRifatturazione& s, const ContestoHost& host,
                                         StatoStampa& stampa,
                                         const std::function<void(const QString&)>& pannello) {
    EsitoRifatturazione esito;
    Dialoghi& dialoghi = host.dialoghi;
    // Shared by the checks on the inputs: it beeps, tells the reason and returns the outcome with
    // the field to correct, leaving fine at its initial value.
    const auto rifiuta = [&](const QString& testo, const QString& fuoco) {
        QApplication::beep();
        informaRif(dialoghi, testo);
        esito.fuoco = fuoco;
        return esito;
    };
    if (s.dataIniziale.toLongLong() == 0 || s.dataFinale.toLongLong() == 0)
        return rifiuta(QStringLiteral("Il Periodo di elaborazione è obbligatorio"),
                       QStringLiteral("Dt_0"));
    // The second text is the empty date mask, which trimmed() would not make empty because of its
    // slashes.
    if (s.testoDataCreazione.trimmed().isEmpty() ||
        s.testoDataCreazione == QLatin1String("  /  /    "))
        return rifiuta(QStringLiteral("La data di creazione del file è obbligatoria"),
                       QStringLiteral("Dt_2"));
    if (valoreRif(s.settimana) == 0)
        return rifiuta(QStringLiteral("La settimana di riferimento è obbligatoria"),
                       QStringLiteral("Alfa_DDT_2"));
    // Both are yyyymmdd texts, so comparing them as text is comparing the dates. Equal dates pass,
    // for a period of one day.
    if (s.dataIniziale > s.dataFinale)
        return rifiuta(QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"),
                       QStringLiteral("Dt_1"));

    const auto& box = s.caselle.box;
    if (!parteDiPercorsoAmmessa(box[CasellaRif::kNomeFile], QStringLiteral("nome del file"),
                                dialoghi, kTitoloRifatturazione)) {
        esito.fuoco = QStringLiteral("Tx_Par_Tra_%1").arg(CasellaRif::kNomeFile);
        return esito;
    }
    // Why the delivery does not start: an interrupted run recovered, the folder busy, a failure.
    const auto nonAvviata = [&](const std::optional<QString>& avviso,
                                const std::optional<Fallimento>& fallimento) {
        // A failure comes before a notice, so if both are present just the failure is shown.
        if (fallimento)
            riporta(host, *fallimento);
        else if (avviso)
            informaRif(dialoghi, *avviso);
        esito.fine = FineRifatturazione::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    };
    // What a killed run left, put right and told before anything is prepared.
    if (auto r =
            ConsegnaFile::recupera(host.azienda, kEsportazioneRifatturazione, kVociRifatturazione);
        r.avviso || r.fallimento)
        return nonAvviata(r.avviso, r.fallimento);
    // Computed now because the listing's heading and the records carry it, but stored at the end,
    // in the transaction.
    esito.progressivo = Crea_Pro_Invio(s.progressivoSalvato, s.testoDataFinale, s.settimana);
    esito.nomeFile =
        nomeFileRifatturazione(box[CasellaRif::kCartella], box[CasellaRif::kNomeFile],
                               box[CasellaRif::kTracciato], s.variante, s.nDdt2.trimmed());
    if (Verifica_Esistenza_Path_Archivi(box[CasellaRif::kCartella], esito.nomeFile, dialoghi) !=
        0) {
        esito.fine = FineRifatturazione::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    }

    QString riga4 = QStringLiteral("Data:") + s.testoDataCreazione + QStringLiteral(" Conc.:") +
                    box[CasellaRif::kFornitore] + QStringLiteral(" File:");
    // Variant 2 prints the whole path and no progressive; the others print the last 20 characters
    // of the path, followed by the progressive.
    if (s.variante == 2)
        riga4 += esito.nomeFile;
    else
        riga4 += esito.nomeFile.right(20) + QStringLiteral(" Pr.Invio:") + esito.progressivo;
    ListatoControllo listato(stampa, formaListatoRifatturazione(riga4), s.separatore);
    listato.Intestazione();

    StatoDispositivo& d = stampa.dispositivo;
    d.Dispositivo_Stampa = s.dispositivo;
    if (s.dispositivo == Dispositivo::Excel)
        d.Nome_File_Stampa = QStringLiteral("FADI_") + s.dataFinale + QStringLiteral(".xlsx");
    else if (s.dispositivo == Dispositivo::File)
        d.Nome_File_Stampa = QStringLiteral("FADI_") + s.dataFinale + QStringLiteral(".txt");
    // Once this has succeeded the device is open, and each return further down has to close it
    // first.
    if (Init_Dispositivo(stampa, static_cast<qint16>(listato.larghezza())) == -1) {
        informaRif(dialoghi, QStringLiteral("Si è verificato un errore nell'inizializzazione."));
        esito.fine = FineRifatturazione::NonAperto;
        return esito;
    }

    // The folder is this run's from here to its end; the file takes its name with the send.
    auto avvio = ConsegnaFile::inizia(host.azienda, {kEsportazioneRifatturazione,
                                                     kVociRifatturazione,
                                                     QFileInfo(esito.nomeFile).absolutePath(),
                                                     {QFileInfo(esito.nomeFile).fileName()},
                                                     true});
    if (!avvio.consegna) {
        chiudi_dispositivo(stampa);
        return nonAvviata(avvio.avviso, avvio.fallimento);
    }
    // A reference into avvio, which therefore has to live to the end of the function.
    ConsegnaFile& consegna = *avvio.consegna;
    const auto collegamenti = CollegamentiExport::leggi(host.azienda, s.tipoLavoro);
    // A failure here is shown and does not stop the run.
    if (collegamenti.errore())
        riporta(dialoghi, collegamenti.fallimento);
    LettureRif letture(host, collegamenti.valore, s.deposito);
    ParametriRecordRifatturazione parametri;
    // A customer code or a group code, as parametri.gruppo tells.
    parametri.clienteGruppo = box[CasellaRif::kCliente];
    parametri.fornitore = box[CasellaRif::kFornitore];
    parametri.tracciato = box[CasellaRif::kTracciato];
    parametri.progressivo = esito.progressivo;
    parametri.filialeMoxx = box[CasellaRif::kFiliale];
    parametri.listinoMoxx = box[CasellaRif::kListino];
    parametri.gruppo = s.caselle.gruppo;
    parametri.fatturaRif = s.nDdt2;
    parametri.dataCreazione = s.testoDataCreazione;
    parametri.separatore = s.separatore;
    // The builder counts into esito.contatori, which the totals of the listing read at the end.
    CostruttoreRifatturazione costruttore(parametri, esito.contatori, letture.perRecord());
    costruttore.Azzera_Vettori();

    CorsaRif corsa{s,           host,    letture,
                   costruttore, listato, FileTelematico(consegna.percorso(esito.nomeFile)),
                   pannello};
    // A failed write comes back from the line that fills a block or from the closing.
    corsa.file.scriviABlocchi();
    // A file that cannot be created goes the same way as a failed write: corsa.scrivi drops the
    // lines and the run ends as failed, without a transaction.
    corsa.errore = corsa.file.crea();
    corsa.Esamina_MG_MOVMAG_T();
    const QString& tr = box[CasellaRif::kTracciato];
    // Layouts "00" and "01" end with a record of type "9"; it is prepared after the scan and
    // before the totals are read, on an empty invoice head.
    if (tr == QLatin1String("00") || tr == QLatin1String("01")) {
        ArgomentiRecord chiusura{.tipo = QStringLiteral("9")};
        corsa.scrivi(costruttore.Prepara_Record(chiusura, TestataFatturaRif{}));
    }
    // Closing can bring out the failure of the last block. An earlier error is kept instead, as it
    // is the one that stopped the writing.
    if (auto e = corsa.file.chiudi(); e && !corsa.errore)
        corsa.errore = std::move(e);
    const auto& n = esito.contatori.contaRecord;
    listato.righeFinali(
        {QStringLiteral("N.Rec.Testata=:") + QString::number(n[0]) +
         QStringLiteral(" N.Rec.Merce=:") + QString::number(n[1]) +
         QStringLiteral(" N.Tot.Rec.=:") + QString::number(n[2]) +
         QStringLiteral(" Tot.Lordo Merce=:") +
         Formatta_Val_Campo(1, 2, testoDecimale(esito.contatori.totLordoMerce.numero()))});
    if (pannello)
        pannello(QString());
    esito.documenti = corsa.documenti;
    // The progressive stored and the file registered in one transaction: the file takes its
    // name with it. A period without documents stores none; its file is handed over as written.
    // A progressive another workstation stored meanwhile rolls it back.
    std::optional<Fallimento> fallimento;
    std::optional<VettoreParametri> altrove; // the record as another workstation stored it
    // With a file that is not whole the transaction is not even opened, so the stored progressive
    // stays as it was.
    if (corsa.errore) {
        fallimento = Fallimento{QStringLiteral("Scrivi_Record"), DbError::diFile(*corsa.errore)};
    } else {
        {
            // The inner block ends the transaction: if conferma() has not been reached, it is
            // rolled back here, before the delivery is told below how it went.
            Transazione t(host.azienda);
            Fallimento::primo(fallimento, kRoutineScriveExport, t.errore());
            if (!fallimento) {
                // Read again inside the transaction: if field 9 no longer holds the progressive
                // the window had loaded, say "24-08-0013" instead of "24-08-0012", another send
                // has gone out meanwhile and this one gives way.
                InvioAltrove verifica =
                    verificaInvio(host.azienda, s.codRec, [&](const VettoreParametri& v) {
                        return v[9].trimmed() == s.progressivoSalvato.trimmed();
                    });
                fallimento = std::move(verifica.fallimento);
                if (verifica.altrove)
                    altrove = verifica.memorizzato;
            }
            // A progressive stored elsewhere: rolled back as the transaction goes.
            const auto avanti = [&] {
                return !fallimento && !altrove;
            };
            if (avanti() && corsa.documenti >= 0)
                Fallimento::primo(
                    fallimento, kRoutineScriveExport,
                    registraProgressivoRifatturazione(host.azienda, s.codRec, esito.progressivo));
            if (avanti())
                fallimento = consegna.registra(host.azienda, corsa.documenti + 1);
            // The commit is last: the progressive and the registration of the file become valid
            // together or not at all.
            if (avanti())
                Fallimento::primo(fallimento, kRoutineScriveExport, t.conferma());
        }
        // Told after the transaction has ended, so that the delivery follows what the database
        // really holds.
        if (fallimento || altrove)
            consegna.annullata();
        else
            consegna.confermata();
    }
    // A failure takes precedence: if the check itself failed, the run goes on to the failure
    // branch below.
    if (altrove && !fallimento) {
        // The file under its name stays as it was: it may be the other send's.
        if (auto f = consegna.rinuncia())
            riporta(host, *f);
        // The window gets the progressive that is now stored, not the one computed for the send
        // that was given up.
        esito.progressivo = (*altrove)[9];
        informaRif(dialoghi, testoInvioMossoAltrove(esito.progressivo));
        esito.fine = FineRifatturazione::InviatoAltrove;
        esito.fuoco = QStringLiteral("Dt_0");
        chiudi_dispositivo(stampa);
        return esito;
    }
    // A stopped run stores no progressive: its file is cut back to nothing, as a run starts it.
    if (auto f = consegna.concludi(); f && !fallimento)
        fallimento = std::move(f);
    if (fallimento) {
        riporta(host, *fallimento);
        esito.fine = FineRifatturazione::Fallita;
        esito.fuoco = QStringLiteral("Dt_0");
        chiudi_dispositivo(stampa);
        return esito;
    }
    const QString consegnati = ConsegnaFile::rigaConsegnati(consegna.consegnati());
    // Both outcomes below have registered their file; what tells them apart is whether at least
    // one invoice was treated.
    if (corsa.documenti >= 0) {
        informaRif(dialoghi, QStringLiteral("Elaborazione Terminata.") + consegnati);
        esito.fine = FineRifatturazione::Completata;
    } else {
        informaRif(dialoghi,
                   QStringLiteral("Non Ci Sono documenti da trattare per il periodo selezionato") +
                       consegnati);
        esito.fine = FineRifatturazione::NessunDocumento;
    }
    chiudi_dispositivo(stampa);
    return esito;
}

} // namespace Rifatturazione
