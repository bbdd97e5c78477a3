/*
 * Exports the customers' open items of a period as fixed-length records in up to four files. The
 * rows of the period are read once into memory, the entries are filtered by causal, and their
 * records are built a block at a time, then claimed and written through InvioABlocchi, with a
 * failed block run again entry by entry. The payment and causal tables follow, unless the run was
 * interrupted. Counters move when records are built, not when they are written, so every retreat
 * must restore them together with the files and the set of customers already written. The caller
 * reads the result from StatoRaccolta and turns it into the closing message.
 */
#include "exchange/open_items/ScansioneRaccolta.h"

#include "core/ConsegnaFile.h"
#include "core/DialoghiRipetibili.h"
#include "core/Formattazione.h"
#include "core/InvioABlocchi.h"
#include "core/MarcaturaInvio.h"
#include "core/RecordTelematico.h"
#include "core/TestoData.h"
#include "exchange/open_items/RecordRaccolta.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/Esito.h"
#include "hostdb/MarcaPrimaNota.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RigaCorrente.h"
#include "platform/RiportoFallimenti.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QVarLengthArray>

#include <cmath>

namespace {

// A column as the builders take it: nullopt for Null.
ValoreRaccolta valoreRaccolta(const QVariant& v) {
    // An empty string stays a value here: the builders can tell a blank column from a Null one.
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// Null stays nullopt for the entry's own date, while the readers of due dates, payments and
// documents turn it into "" with value_or.
ValoreRaccolta dataRaccolta(const RigaCorrente& r, int colonna) {
    if (r.isNull(colonna))
        return std::nullopt;
    return ggmmaaaaDellaData(r.data(colonna));
}

// Keys are narrowed to 32 bits, the type by which the hashes of DatiPeriodoRaccolta are keyed. For
// a payment whose due date is missing the document key read this way means nothing, and
// scadenzaTrovata must be tested before it is used.
qint32 chiaveRaccolta(const RigaCorrente& r, int colonna) {
    return static_cast<qint32>(r.intero(colonna));
}

// An amount as text with "." before its decimals, never an exponent; its absolute value when
// asked.
QString importoRaccolta(const RigaCorrente& r, int colonna, bool assoluto = false) {
    const std::optional<double> v = r.numeroONullo(colonna);
    // A Null amount gives empty text, not a zero, so the two stay distinct in the record.
    if (!v)
        return QString();
    // With assoluto a stored -150 comes out as 150. Due dates and payments are read that way, the
    // journal row's own amount keeps its sign.
    return CampoTelematico::testoNumero(assoluto ? std::fabs(*v) : *v, u'.');
}

// One link between a journal row and a document, with what the row says of its customer. It
// decides which cycle runs: a side of "D" opens the item from the document's due dates, a
// different side closes it from its payments.
struct CollegamentoRaccolta {
    // The key under which due dates, payments and the document itself are looked up.
    qint32 prgDocumento = 0;
    qint32 riga = 0;
    bool rigaTrovata = false; // the journal row exists
    ValoreRaccolta codClifor;
    QString indClifor;
    QString daAv;
    // Used when the link closes an item and the document has no payments; otherwise the amounts
    // come from the due dates or the payments.
    QString importo; // val_importo_val as stored
    // The customer's CO_CLIFOR values (kind "C"), trimmed; "" when it has no such row.
    QString codicePagamento, scadenzeSospese, bloccato;
};

// One due date of a document; each gives one movement record when the item is opened.
struct ScadenzaRaccolta {
    QString data; // dd/mm/yyyy, "" when Null
    QString importo;
};

// One payment made by a document, already joined to the due date it pays and to that due date's
// document, so that closing an item needs no further query.
struct PagamentoRaccolta {
    qint32 prgScadenza = 0;
    bool scadenzaTrovata = false;
    // The document that owns the due date, not the one that pays: the closing record is filed
    // under this one.
    qint32 documentoPagato = 0;
    QString dataScadenza;
    bool documentoCollegato = false; // the paid document has a journal link
    QString importo;
};

// Number and date as the head part prints them. An empty numero is replaced by the entry's own
// document number in documento().
struct DocumentoRaccolta {
    QString numero;
    QString data;
};

// The rows of the period, read once: links, due dates, payments and documents by key.
struct DatiPeriodoRaccolta {
    // testate and trasferite run in parallel: the same index gives an entry and its transferred
    // flag, so both must grow together.
    QList<TestataRaccolta> testate;
    QList<qint16> trasferite;
    // Keyed by entry; the lists keep the row order of the query, which becomes the order of the
    // records in the files.
    QHash<qint32, QList<CollegamentoRaccolta>> collegamenti;
    QHash<qint32, QList<ScadenzaRaccolta>> scadenze;
    // Keyed by the paying document, whereas scadenze is keyed by the document that owns the due
    // dates.
    QHash<qint32, QList<PagamentoRaccolta>> pagamenti;
    QHash<qint32, DocumentoRaccolta> documenti;
};

// Plain text added to the message about a document without due dates; no database error stands
// behind it.
const QString kErrore3021Raccolta = QStringLiteral(
    "3021-BOF o EOF è True oppure il record corrente è stato eliminato. L'operazione richiesta "
    "richiede un record corrente.");

// The documents linked to the entries of the period.
const QString kDocumentiPeriodoRaccolta = QStringLiteral(
    "SELECT l.prg_documento FROM CO_DOCUMENTI_PN l JOIN CG_PRINOTAT t ON t.prg_prinota = "
    "l.prg_prinota WHERE t.dat_registrazione >= ? AND t.dat_registrazione < ?");

// Holds the state of a single run: the paths, the customers already written, the cached master
// rows and the block being sent. It is built for one call of esegui() and then dropped, so nothing
// is carried from one run to the next except through StatoRaccolta.
class ScansioneRaccolta {
public:
    // dialoghi_ refers to dialoghiVoci_, not to the host's dialogs, so each message of the class
    // passes through the filter that keeps a rebuilt entry from telling it again. The marks are
    // made on the same connection, host.azienda, that the period is read from.
    ScansioneRaccolta(StatoRaccolta& stato, const ContestoHost& host, FileRecordExport& file)
        : stato_(stato), host_(host), file_(file), dialoghiVoci_(host.dialoghi),
          dialoghi_(dialoghiVoci_), cache_(host), marca_(host.azienda, marcaTrasferimentoCoge()) {
        // A separator made of white space alone becomes empty, and the fields then follow each
        // other directly.
        separatore_ = stato.parametri.separatore.trimmed();
    }

    void esegui() {
        stato_.scrittureTrattate = 0;
        stato_.nRec.fill(0);
        stato_.giaTrasferite = 0;
        stato_.interrotta = false;
        stato_.fileConsegnati.clear();
        // The folder is this run's until it ends: its files are written under temporary names
        // and take theirs with the marks that describe them.
        const QString cartella = cartellaConSeparatore(stato_.parametri.cartella);
        QStringList nomi;
        for (const QString& nome : stato_.parametri.nomiFile)
            if (!nome.trimmed().isEmpty())
                nomi << nome.trimmed();
        auto inizio =
            ConsegnaFile::inizia(host_.azienda, {kEsportazioneRaccoltaPartite, kVociRaccoltaPartite,
                                                 cartella, nomi, !stato_.elabProva});
        // Without a delivery nothing may be written. Either a failure or a notice explains why,
        // and the notice is read without a test, so one of the two has to be present.
        if (!inizio.consegna) {
            stato_.interrotta = true;
            if (inizio.fallimento)
                ::riporta(dialoghi_, *inizio.fallimento);
            else
                dialoghi_.informazione(*inizio.avviso, kTitoloEx_Vaspe);
            return;
        }
        ConsegnaFile& consegna = *inizio.consegna;
        // Index 0 is file 5 and index 3 is file 8, the order of the names in the parameters. A
        // path left empty is what the later steps take as "this file is not wanted".
        for (size_t i = 0; i < percorsi_.size(); ++i) {
            const QString& nome = stato_.parametri.nomiFile[i];
            if (!nome.isEmpty())
                percorsi_[i] = consegna.percorso(FileRecordExport::nomeFile(cartella, nome));
        }
        // The marks work with this delivery while the entries are sent. The pointer is cleared
        // straight after, because the delivery is local to this method and must not be reachable
        // from marca_ once it is gone.
        marca_.consegnaIn(&consegna);
        invia();
        marca_.consegnaIn(nullptr);
        // The files are closed before the delivery is concluded, also after an interrupted run,
        // since invia() returns normally in that case too.
        file_.chiudi();
        // A failed conclusion counts as an interruption, and fileConsegnati stays empty as it was
        // set at the start.
        if (auto fallimento = consegna.concludi()) {
            stato_.interrotta = true;
            ::riporta(dialoghi_, *fallimento);
            return;
        }
        stato_.fileConsegnati = consegna.consegnati();
    }

private:
    // The entries of the period, then the tables, into the run's files.
    void invia() {
        // A period that cannot be read is told and sends no entries; one with invalid dates sends
        // none without a message. In both cases the two tables below are still written.
        Lettura<DatiPeriodoRaccolta> periodo = leggiPeriodo();
        if (periodo.errore())
            ::riporta(dialoghi_, periodo.fallimento);
        if (periodo.trovato()) {
            DatiPeriodoRaccolta& dati = periodo.valore;
            scelte_.clear();
            // scelte_ holds indexes into testate. With five entries of which 1 and 3 are filtered
            // out it is {0, 2, 4}, so entry 1 of the run is head 2 of the period. From here on i
            // counts in scelte_ and has to be translated before testate or trasferite are read.
            for (qsizetype i = 0; i < dati.testate.size(); ++i)
                if (!Filtra_Testate_Documenti(dati.testate[i], dati.trasferite[i]))
                    scelte_.push_back(i);
            InvioABlocchi::Corsa corsa;
            // da is included and a is not. The block is built completely before its first claim,
            // which keeps the building out of the transaction.
            corsa.prepara = [this, &dati](qsizetype da, qsizetype a) {
                prepara(da, a, dati);
                return true;
            };
            // The block's start is kept by prepara, before its entries are built.
            corsa.ricordaInizio = [] {
            };
            // Takes back the whole block: its records, its counters and the customers it added, so
            // that its entries can be built again one by one from the same point.
            corsa.tornaAllInizio = [this] {
                taglia(inizioBlocco_);
            };
            corsa.invia = [this, &dati](qsizetype i, bool daSola) {
                return inviaVoce(i, daSola, dati);
            };
            // The entries that another station took in the meantime are counted by the sender, not
            // by this class, and go into the closing message.
            stato_.giaTrasferite =
                InvioABlocchi::esegui(marca_, static_cast<qsizetype>(scelte_.size()), corsa)
                    .preseAltrove;
        }
        // An interrupted run leaves out the tables and the registration of the files.
        if (stato_.interrotta)
            return;
        Prepara_Tabella_Pagame();
        Prepara_Tabella_Caucon();
        // Comes last, when the records of entries and tables have been written; a refusal marks
        // the run as interrupted.
        if (const DbError errore = marca_.registraFile()) {
            stato_.interrotta = true;
            riporta(QStringLiteral("Esamina_CG_PRINOTAT"), errore);
        }
    }

    // The path of file punt, "" when its box is empty: made once a run.
    const QString& nomeFile(int punt) const { return percorsi_[static_cast<size_t>(punt - 5)]; }

    void riporta(const QString& sub, const DbError& errore) {
        ::riporta(dialoghi_, Fallimento{sub, errore});
    }

    // The rows of the period; not found when no date was accepted (no entry).
    Lettura<DatiPeriodoRaccolta> leggiPeriodo() {
        const QDate dal = QDate::fromString(stato_.dataDal, QStringLiteral("yyyyMMdd"));
        const QDate al = QDate::fromString(stato_.dataAl, QStringLiteral("yyyyMMdd"));
        // The dates are expected as yyyyMMdd text; a text that does not parse ends here as "not
        // found", which invia() treats as no entries.
        if (!dal.isValid() || !al.isValid())
            return Esito::kNonTrovato;
        // The upper end is the day after and is excluded, so times on the last day still count.
        // From 20240101 to 20240131 the query takes dates from 1 January and before 1 February,
        // and an entry of 31 January at 15:00 is in.
        const Parametri periodo{dal, al.addDays(1)};
        Db& db = host_.azienda;
        const QString routine = QStringLiteral("Esamina_CG_PRINOTAT");
        DatiPeriodoRaccolta dati;

        DbError errore = db.scorriQuery(
            QStringLiteral("SELECT prg_prinota, dat_registrazione, num_registrazione, cod_caucon, "
                           "flg_trasf_coge, Des_Num_Doc FROM CG_PRINOTAT WHERE dat_registrazione "
                           ">= ? AND dat_registrazione < ? ORDER BY dat_registrazione, "
                           "prg_prinota"),
            periodo, [&](const RigaCorrente& r) {
                TestataRaccolta t;
                t.prgPrinota = chiaveRaccolta(r, 0);
                t.datRegistrazione = dataRaccolta(r, 1);
                t.numRegistrazione = r.testoONullo(2);
                t.codCaucon = r.testoONullo(3);
                t.desNumDoc = r.testoONullo(5);
                dati.testate << t;
                // Appended in the same step as the head, which keeps the two lists aligned.
                dati.trasferite << static_cast<qint16>(r.value(4).toInt());
                return true;
            });
        if (errore)
            return Lettura<DatiPeriodoRaccolta>::fallita(routine, errore);
        // No entries means the three detail queries and the document query have nothing to find.
        // The result is still "found", with empty lists.
        if (dati.testate.isEmpty())
            return {Esito::kTrovato, std::move(dati)};

        // 0 entry, 1 row, 2 document, 3 the row's entry (Null: no such row), 4 customer, 5 kind,
        // 6 side, 7 amount, 8 payment code, 9 due dates suspended, 10 blocked (the customer's
        // CO_CLIFOR row of kind "C")
        errore = db.scorriQuery(
            QStringLiteral(
                "SELECT l.prg_prinota, l.prg_prinota_riga, l.prg_documento, r.prg_prinota, "
                "r.cod_clifor, r.ind_clifor, r.Ind_Da_Av, r.val_importo_val, f.Cod_Pag, "
                "f.flg_scad_sosp, f.ind_bloccato FROM CO_DOCUMENTI_PN l JOIN CG_PRINOTAT t ON "
                "t.prg_prinota = l.prg_prinota LEFT JOIN CG_PRINOTAR_CONT r ON r.prg_prinota = "
                "l.prg_prinota AND r.prg_prinota_riga = l.prg_prinota_riga LEFT JOIN CO_CLIFOR f "
                "ON f.cod_clifor = r.cod_clifor AND f.ind_clifor = ? WHERE t.dat_registrazione "
                ">= ? AND t.dat_registrazione < ? ORDER BY l.prg_prinota, l.prg_prinota_riga"),
            {kCliente, dal, al.addDays(1)}, [&](const RigaCorrente& r) {
                CollegamentoRaccolta c;
                c.prgDocumento = chiaveRaccolta(r, 2);
                c.riga = chiaveRaccolta(r, 1);
                // The outer join keeps a link whose journal row is missing, so that costruisci()
                // can warn about it instead of losing it silently.
                c.rigaTrovata = !r.isNull(3);
                c.codClifor = r.testoONullo(4);
                c.indClifor = r.testo(5);
                c.daAv = r.testo(6);
                c.importo = importoRaccolta(r, 7);
                c.codicePagamento = senzaBlanchi(r.testo(8));
                c.scadenzeSospese = senzaBlanchi(r.testo(9));
                c.bloccato = senzaBlanchi(r.testo(10));
                // The rows come sorted by entry and row number, so appending keeps each entry's
                // links in row order.
                dati.collegamenti[chiaveRaccolta(r, 0)] << c;
                return true;
            });
        if (errore)
            return Lettura<DatiPeriodoRaccolta>::fallita(routine, errore);

        // 0 document, 1 due date, 2 to pay
        errore = db.scorriQuery(
            QStringLiteral("SELECT s.prg_documento, s.dat_scadenza, s.val_da_pagare FROM "
                           "CO_SCADENZE s WHERE s.prg_documento IN (") +
                kDocumentiPeriodoRaccolta +
                QStringLiteral(") ORDER BY s.prg_documento, s.num_riga, s.prg_scadenza"),
            periodo, [&](const RigaCorrente& r) {
                // One element per due date in the order of the document's rows. A Null date
                // becomes "" and the amount loses its sign, the side being carried by a field of
                // its own.
                dati.scadenze[chiaveRaccolta(r, 0)] << ScadenzaRaccolta{
                    dataRaccolta(r, 1).value_or(QString()), importoRaccolta(r, 2, true)};
                return true;
            });
        if (errore)
            return Lettura<DatiPeriodoRaccolta>::fallita(routine, errore);

        // 0 paying document, 1 due date paid, 2 paid, 3 the due date's key (Null: no such due
        // date), 4 its document, 5 its date, 6 whether that document has a journal link
        errore = db.scorriQuery(
            QStringLiteral(
                "SELECT p.prg_documento_pag, p.prg_scadenza, p.val_pagato, s.prg_scadenza, "
                "s.prg_documento, s.dat_scadenza, CASE WHEN EXISTS (SELECT 1 FROM CO_DOCUMENTI_PN "
                "x WHERE x.prg_documento = s.prg_documento) THEN 1 ELSE 0 END FROM CO_PAGAMENTI p "
                "LEFT JOIN CO_SCADENZE s ON s.prg_scadenza = p.prg_scadenza WHERE "
                "p.prg_documento_pag IN (") +
                kDocumentiPeriodoRaccolta +
                QStringLiteral(") ORDER BY p.prg_documento_pag, p.prg_pagamento"),
            periodo, [&](const RigaCorrente& r) {
                PagamentoRaccolta p;
                p.prgScadenza = chiaveRaccolta(r, 1);
                p.importo = importoRaccolta(r, 2, true);
                // Read from the joined key, not from the payment's own column: the payment can
                // name a due date that no longer has a row.
                p.scadenzaTrovata = !r.isNull(3);
                p.documentoPagato = chiaveRaccolta(r, 4);
                p.dataScadenza = dataRaccolta(r, 5).value_or(QString());
                p.documentoCollegato = r.intero(6) != 0;
                dati.pagamenti[chiaveRaccolta(r, 0)] << p;
                return true;
            });
        if (errore)
            return Lettura<DatiPeriodoRaccolta>::fallita(routine, errore);

        // The linked documents and those their payments pay: 0 document, 1 number, 2 date.
        errore = db.scorriQuery(
            QStringLiteral("SELECT d.prg_documento, d.Des_Num_Doc, d.Dat_Doc FROM CO_DOCUMENTI d "
                           "WHERE d.prg_documento IN (") +
                kDocumentiPeriodoRaccolta +
                QStringLiteral(") OR d.prg_documento IN (SELECT s.prg_documento FROM CO_PAGAMENTI "
                               "p JOIN CO_SCADENZE s ON s.prg_scadenza = p.prg_scadenza WHERE "
                               "p.prg_documento_pag IN (") +
                kDocumentiPeriodoRaccolta + QStringLiteral("))"),
            {dal, al.addDays(1), dal, al.addDays(1)}, [&](const RigaCorrente& r) {
                // A document that is both linked and paid satisfies both halves of the condition
                // but comes back as one row, so each key is inserted once.
                dati.documenti.insert(chiaveRaccolta(r, 0),
                                      {r.testo(1), dataRaccolta(r, 2).value_or(QString())});
                return true;
            });
        if (errore)
            return Lettura<DatiPeriodoRaccolta>::fallita(routine, errore);
        // The lists are moved, not copied: dati is not used after this point.
        return {Esito::kTrovato, std::move(dati)};
    }

    // An entry's records, file by file in the order the files came (each file's records in
    // one write), and whether it is to be marked.
    struct RecordDelFile {
        // Counted from 1 within the whole file, so the byte position is (primo - 1) times the
        // record length.
        qint64 primo = 0; // the number of the first record
        QString nome;
        QByteArray byte;
    };
    // The output of costruisci() for one entry, kept in memory until the entry is claimed. It can
    // hold records without being marked, as in a trial run or when just the customer's record was
    // due.
    struct Registrazione {
        // Indexed directly by file number; nine places reach up to file 8.
        std::array<RecordDelFile, 9> file;
        // The numbers of the files that got records, in the order of their first record. The bytes
        // of a file are meaningful while its number is listed here.
        QVarLengthArray<int, 4> usati;
        bool marcare = false;
    };

    // 1 skips the entry: already transferred, or its causal in neither list.
    qint16 Filtra_Testate_Documenti(const TestataRaccolta& testata, qint16 trasferita) const {
        // operazTrasf lets entries through that already carry the transferred flag; without it
        // they are dropped before anything is built.
        if (!stato_.operazTrasf && trasferita == 1)
            return 1;
        if (!testata.codCaucon)
            return 1;
        for (const auto* lista : {&stato_.parametri.apertura, &stato_.parametri.chiusura}) {
            for (const QString& causale : *lista) {
                const QString c = causale.trimmed();
                // The box of the list is trimmed, the entry's causal is compared as stored. Empty
                // boxes are passed over, otherwise an unused one would match an entry whose causal
                // is empty text.
                if (!c.isEmpty() && c == *testata.codCaucon)
                    return 0;
            }
        }
        return 1;
    }

    // What the run held at a point: the start of the block, of an entry.
    struct Inizio {
        std::array<qint64, 9> nRec{};
        qint64 scrittureTrattate = 0;
        qint64 pagamentiNonTrovati = 0;
        qint64 scrittureSenzaPN = 0;
        qint64 scrittureFornitori = 0;
        QString dataUltima;
        QString numeroUltima;
        qsizetype clienti = 0; // the size of clientiAggiunti_
    };

    // The values are matched to the fields of Inizio by position. Several share a type, so a
    // changed order would compile and restore the wrong counters.
    Inizio adesso() const {
        return {stato_.nRec,
                stato_.scrittureTrattate,
                stato_.pagamentiNonTrovati,
                stato_.scrittureSenzaPN,
                stato_.scrittureFornitori,
                stato_.dataUltima,
                stato_.numeroUltima,
                clientiAggiunti_.size()};
    }

    // The records and counters of entry i of the run, its messages told once however often it
    // is built.
    void costruisci(qsizetype i, Registrazione& registrazione, const DatiPeriodoRaccolta& dati) {
        // Only the listed files are emptied. An empty byte array is also how accoda() recognises
        // the first record of an entry; bytes left from an earlier build would keep the old start
        // number.
        for (const int punt : std::as_const(registrazione.usati))
            registrazione.file[static_cast<size_t>(punt)].byte.resize(0);
        registrazione.usati.clear();
        // accoda() writes into whatever corrente_ points to, so it must be set before the first
        // link is handled and is cleared at the end.
        corrente_ = &registrazione;
        dialoghiVoci_.voce(i);
        const TestataRaccolta& testata = dati.testate[scelte_[static_cast<size_t>(i)]];
        bool marcare = false;
        // An entry without links gives an empty list; nothing is built or marked and inviaVoce()
        // skips it.
        const auto collegamenti = dati.collegamenti.value(testata.prgPrinota);
        for (const CollegamentoRaccolta& c : collegamenti) {
            // The warning concerns this link; the entry's other links are still worked through.
            if (!c.rigaTrovata || !c.codClifor) {
                dialoghi_.informazione(
                    QStringLiteral("Attenzione, la registrazione di Prima Nota N. <") +
                        QString::number(testata.prgPrinota) +
                        QStringLiteral("> non ha il codice cliente"),
                    kTitoloEx_Vaspe);
                continue;
            }
            if (c.indClifor != kCliente) {
                // Counts links, not entries: an entry with two supplier rows adds two.
                ++stato_.scrittureFornitori;
                continue;
            }
            const QString& codice = *c.codClifor;
            const Lettura<ClienteRaccolta> cliente = Leggi_CA_ANAGRAFICHE(codice);
            if (cliente.errore())
                ::riporta(dialoghi_, cliente.fallimento);
            // Not found covers a missing master row and a nation that is not listed; both pass
            // without a message.
            if (!cliente.trovato())
                continue;
            // Comes before the movements, and does not depend on them: the customer's record is
            // queued even if the movements file is not wanted or the cycle below finds nothing to
            // write.
            Prepara_Tabella_Clienti(codice, cliente.valore, c);
            // Name 1 is the movements file. Without it the link is neither counted nor marked, so
            // an export of customers alone leaves the entries untransferred.
            if (stato_.parametri.nomiFile[1].isEmpty())
                continue;
            const qint16 ok =
                c.daAv == QStringLiteral("D")
                    ? Ciclo_Apri_Partita(testata, codice, c.prgDocumento, c.daAv, dati)
                    : Ciclo_Chiude_Partita(testata, codice, c.prgDocumento, c.daAv, c.importo,
                                           dati);
            if (ok != 0)
                continue;
            // One link carried through is enough to mark the whole entry. A trial run builds and
            // writes the same records but asks for no mark.
            marcare = marcare || !stato_.elabProva;
            // Counted per link as well: an entry with three links carried through adds 3.
            ++stato_.scrittureTrattate;
            stato_.dataUltima = testata.datRegistrazione.value_or(QString());
            stato_.numeroUltima = testata.numRegistrazione.value_or(QString());
        }
        registrazione.marcare = marcare;
        dialoghiVoci_.fuoriVoce();
        corrente_ = nullptr;
    }

    // The entries da to a - 1 built, before their block's transaction opens.
    void prepara(qsizetype da, qsizetype a, const DatiPeriodoRaccolta& dati) {
        // Emptied before the snapshot, so that the block starts from 0 added customers. Those of
        // earlier blocks stay in clientiScritti_ and can no longer be taken back.
        clientiAggiunti_.clear();
        // Must precede the building, which already moves the record numbers and the counters.
        inizioBlocco_ = adesso();
        primaDelBlocco_ = da;
        // Resizing keeps the entries that exist, and with them their buffers, for the next block.
        blocco_.resize(static_cast<size_t>(a - da));
        for (qsizetype i = da; i < a; ++i)
            costruisci(i, blocco_[static_cast<size_t>(i - da)], dati);
    }

    // Claims entry i when it is to be marked and writes its records. In a block any failure,
    // and an entry taken elsewhere (the block's later entries left out the customers it
    // wrote), runs the block again entry by entry. On its own the entry is built again first
    // and its mark committed; a failure is told once the claim is rolled back, with the
    // entry's records cut from the files, and stops the run.
    InvioABlocchi::Passo inviaVoce(qsizetype i, bool daSola, const DatiPeriodoRaccolta& dati) {
        using InvioABlocchi::Passo;
        const qsizetype k = scelte_[static_cast<size_t>(i)];
        const TestataRaccolta& testata = dati.testate[k];
        // On its own, the entry is rebuilt after this point, so cutting back to prima removes
        // exactly its records. Within a block the counters already include every entry built, and
        // going back is done from inizioBlocco_ instead.
        const Inizio prima = adesso();
        const Registrazione* registrazione = &blocco_[static_cast<size_t>(i - primaDelBlocco_)];
        // The records built with the block no longer fit once an earlier entry has dropped out. If
        // that one held 3 movement records, this entry's first moves from record 4 to record 1,
        // and a customer left out as already written may now have to be written here.
        if (daSola) {
            costruisci(i, sola_, dati);
            registrazione = &sola_;
        }
        // Neither records nor a mark to make: the entry is passed over without touching the
        // database.
        if (registrazione->usati.isEmpty() && !registrazione->marcare)
            return Passo::Saltata;
        const QString voce = QStringLiteral("la registrazione n. ") +
                             testata.numRegistrazione.value_or(QString()) +
                             QStringLiteral(" del ") + testata.datRegistrazione.value_or(QString());
        // The claim comes before the writing, so an entry taken elsewhere does not get its records
        // into the files from here.
        if (registrazione->marcare) {
            std::optional<DbError> rifiuto;
            const auto passo = InvioABlocchi::prendiVoce(
                marca_, {testata.prgPrinota}, dati.trasferite[k] == 1, daSola,
                [&] { ripristina(prima); }, [&](const DbError& errore) { rifiuto = errore; });
            // Tested before passo, because a refusal has to be told with the entry's number and
            // date. No record of the entry has been written yet.
            if (rifiuto)
                return rifiutata(voce, *rifiuto);
            if (passo)
                return *passo;
        }
        std::optional<ErroreFile> errore;
        for (const int punt : registrazione->usati) {
            const RecordDelFile& f = registrazione->file[static_cast<size_t>(punt)];
            // One write per file covers all the entry's records, as their numbers are consecutive.
            // A first movement record number 3 starts at byte (3 - 1) * 124 = 248.
            errore =
                file_.disco().scrivi(f.nome, (f.primo - 1) * file_.voce(punt)->lunghezza, f.byte);
            if (errore)
                break;
        }
        // Within a block nothing is told or cut here; the block is taken back as a whole and the
        // message comes from the second pass, if the failure happens again.
        if (errore && !daSola)
            return Passo::Guasto;
        // Commits only for a marked entry sent on its own and written without error. Otherwise an
        // empty DbError stands for "nothing refused"; within a block the commit is not this
        // method's.
        const DbError confermata =
            errore || !registrazione->marcare || !daSola ? DbError() : marca_.conferma();
        if (!errore && confermata.ok())
            return Passo::Inviata;
        // First the claim, then the files, then the message: while the user reads it, neither a
        // mark nor a record of the entry is pending.
        marca_.annulla();
        taglia(prima);
        if (!errore)
            return rifiutata(voce, confermata);
        // A file that cannot be written would fail the following entries too, so the run ends,
        // unlike a refusal that concerns the rows of one entry.
        stato_.interrotta = true;
        dialoghi_.critico(testoScritturaInterrotta(voce, *errore), kTitoloEx_Vaspe);
        return Passo::Fermata;
    }

    // An entry on its own whose mark failed, rolled back with its records cut: left out when
    // its rows refused the mark, else the run stops. Told either way.
    InvioABlocchi::Passo rifiutata(const QString& voce, const DbError& errore) {
        // A refusal due to the entry itself lets the run go on with the next one.
        if (rifiutoDellaVoce(errore)) {
            dialoghi_.critico(testoVoceRifiutata(voce, errore), kTitoloEx_Vaspe);
            return InvioABlocchi::Passo::Saltata;
        }
        stato_.interrotta = true;
        dialoghi_.critico(testoMarcaRifiutata(voce, errore), kTitoloEx_Vaspe);
        return InvioABlocchi::Passo::Fermata;
    }

    // The run's counters as they were at inizio.
    void ripristina(const Inizio& inizio) {
        // Touches memory only. Where records have already reached the files, taglia() has to be
        // used, which calls this at its end.
        stato_.nRec = inizio.nRec;
        stato_.scrittureTrattate = inizio.scrittureTrattate;
        stato_.pagamentiNonTrovati = inizio.pagamentiNonTrovati;
        stato_.scrittureSenzaPN = inizio.scrittureSenzaPN;
        stato_.scrittureFornitori = inizio.scrittureFornitori;
        stato_.dataUltima = inizio.dataUltima;
        stato_.numeroUltima = inizio.numeroUltima;
        // Customers added since inizio are forgotten, so the next entry that meets them writes
        // them again. With 2 at the start and 5 now, positions 2, 3 and 4 are removed and the list
        // shrinks to 2.
        for (qsizetype k = inizio.clienti; k < clientiAggiunti_.size(); ++k)
            clientiScritti_.remove(clientiAggiunti_[k]);
        clientiAggiunti_.resize(inizio.clienti);
    }

    // The files cut back to what they held at inizio, and the counters with them.
    void taglia(const Inizio& inizio) {
        // The files are cut before the counters are restored, because the difference between the
        // counters tells which files have grown. Going back from 7 to 4 movement records leaves 4
        // * 124 = 496 bytes.
        for (const VoceFileRecord& v : file_.tabella()) {
            const auto n = static_cast<size_t>(v.numero);
            if (stato_.nRec[n] == inizio.nRec[n])
                continue;
            // A failed cut is told, and the remaining files and the counters are still taken back.
            if (auto e = file_.accorcia(nomeFile(v.numero), inizio.nRec[n] * v.lunghezza))
                ::riporta(dialoghi_, Fallimento{QStringLiteral("Rw_Record"), DbError::diFile(*e)});
        }
        ripristina(inizio);
    }

    // The customer filter: the customer's values when its nation is listed, else not found.
    // Each code is read and looked at once a run; a failed read is not kept.
    Lettura<ClienteRaccolta> Leggi_CA_ANAGRAFICHE(const QString& codice) {
        auto letto = clienti_.constFind(codice);
        if (letto == clienti_.cend()) {
            const auto riga =
                cache_.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), codice);
            // Returned before the insert, so the next link with this code tries the read again.
            if (riga.errore())
                return riga.fallitaCome<ClienteRaccolta>();
            // nullopt is stored too: a customer without a row or outside the listed nations is
            // remembered as such and not read again.
            letto = clienti_.insert(codice, clienteElencato(riga.seTrovato()));
        }
        if (!*letto)
            return Esito::kNonTrovato;
        return {Esito::kTrovato, **letto};
    }

    // The columns of the master rows, all of one statement: found in the first one read.
    struct ColonneCliente {
        // -1 means that no row has been seen yet; a real row's column count differs from it and
        // triggers the lookup.
        int campi = -1;
        int nazione = -1;
        int ragioneSociale = -1;
        int indirizzo = -1;
        int cap = -1;
        int localita = -1;
        int provincia = -1;
        int codiceFiscale = -1;
        int partitaIva = -1;
    };

    std::optional<ClienteRaccolta> clienteElencato(const std::optional<QSqlRecord>& riga) {
        if (!riga)
            return std::nullopt;
        const QSqlRecord& r = *riga;
        // Only the number of columns is compared, which is enough as long as every row comes from
        // the same statement. A row of another shape with the same count would be read with the
        // wrong positions.
        if (colonne_.campi != r.count()) {
            const auto indice = [&r](const char* nome) {
                return r.indexOf(QLatin1String(nome));
            };
            colonne_ = {
                static_cast<int>(r.count()), indice("Cod_naz"),     indice("des_ragsoc"),
                indice("des_indir_res"),     indice("cod_cap_res"), indice("des_localita_res"),
                indice("sig_prov_res"),      indice("cod_cfisc"),   indice("cod_piva")};
        }
        const QVariant naz = r.value(colonne_.nazione);
        // A customer with a Null nation is left out whatever the list holds.
        if (naz.isNull())
            return std::nullopt;
        bool elencata = false;
        for (const QString& n : stato_.parametri.nazioni)
            elencata = elencata || naz.toString() == n.trimmed();
        if (!elencata)
            return std::nullopt;
        // Payment code, suspension and block stay empty here: they come from CO_CLIFOR with the
        // link and are filled in by Prepara_Tabella_Clienti.
        ClienteRaccolta c;
        c.ragioneSociale = valoreRaccolta(r.value(colonne_.ragioneSociale));
        c.indirizzo = valoreRaccolta(r.value(colonne_.indirizzo));
        c.cap = valoreRaccolta(r.value(colonne_.cap));
        c.localita = valoreRaccolta(r.value(colonne_.localita));
        c.provincia = valoreRaccolta(r.value(colonne_.provincia));
        c.nazione = valoreRaccolta(naz);
        c.codiceFiscale = valoreRaccolta(r.value(colonne_.codiceFiscale));
        c.partitaIva = valoreRaccolta(r.value(colonne_.partitaIva));
        return c;
    }

    // The customer is taken by value, so the three values added below do not change the cached
    // copy.
    void Prepara_Tabella_Clienti(const QString& codice, ClienteRaccolta cliente,
                                 const CollegamentoRaccolta& collegamento) {
        const QString& nome = nomeFile(FileRaccolta::kClienti);
        if (nome.isEmpty())
            return;
        // The run's file is new: what it holds is what this run wrote.
        const QString chiave = chiaveCliente(codice, separatore_, dialoghi_);
        // One record per customer and run: the first link that meets the customer supplies its
        // CO_CLIFOR values. The key is the code as formatted for the record, so two codes that
        // format alike count as one customer.
        if (clientiScritti_.contains(chiave))
            return;
        clientiScritti_.insert(chiave);
        // Noted a second time in order of arrival, which lets ripristina() undo the latest
        // additions.
        clientiAggiunti_.append(chiave);
        cliente.codicePagamento = collegamento.codicePagamento;
        cliente.scadenzeSospese = collegamento.scadenzeSospese;
        cliente.bloccato = collegamento.bloccato;
        accoda(FileRaccolta::kClienti, nome,
               Prepara_Record_CliFor(codice, cliente, separatore_, dialoghi_));
    }

    // A record of the current entry, after the file's records of the entry, written once the
    // entry is claimed.
    void accoda(int punt, const QString& nome, const QString& riga) {
        const VoceFileRecord* voce = file_.voce(punt);
        qint64& contatore = stato_.nRec[static_cast<size_t>(punt)];
        // Raised at once although the bytes are still in memory: the next entry of the block needs
        // the number that follows. It is also why a block that fails must have its counters
        // restored.
        ++contatore;
        if (!voce || voce->lunghezza <= 0)
            return;
        RecordDelFile& f = corrente_->file[static_cast<size_t>(punt)];
        // The first record of the entry in this file fixes where its bytes will go; the following
        // ones are appended behind it.
        if (f.byte.isEmpty()) {
            f.primo = contatore;
            f.nome = nome;
            corrente_->usati.append(punt);
        }
        // Cp1252 is a one-byte encoding, so the length is checked in characters. A shorter line is
        // filled with blanks after its line end and a longer one is cut: 120 characters for a 124
        // record get 4 blanks. The test spares the copy for lines that already fit.
        if (riga.size() == voce->lunghezza)
            Cp1252::encodeAppend(riga, f.byte);
        else
            Cp1252::encodeAppend(riga.leftJustified(voce->lunghezza, u' ', true), f.byte);
    }

    // The direct way for the two tables, which belong to no entry: no claim, no block, each row
    // written at once.
    void scrivi(int punt, const QString& nome, QString riga) {
        qint64& contatore = stato_.nRec[static_cast<size_t>(punt)];
        int rw = 1;
        if (auto e = file_.rwRecord(punt, nome, rw, static_cast<int>(contatore + 1), riga)) {
            ::riporta(dialoghi_, Fallimento{QStringLiteral("Rw_Record"), DbError::diFile(*e)});
            return;
        }
        // Raised only after a successful write, so after a failure the next row takes the same
        // record number.
        ++contatore;
    }

    DocumentoRaccolta documento(qint32 prg, const TestataRaccolta& testata, bool& trovato,
                                const DatiPeriodoRaccolta& dati) const {
        const auto it = dati.documenti.constFind(prg);
        trovato = it != dati.documenti.cend();
        if (!trovato)
            return {};
        DocumentoRaccolta d = *it;
        // A document without a number takes the one of the entry being handled, also when it is
        // the document paid by that entry's payment.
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
        // The progress callback is optional.
        if (stato_.pannello)
            stato_.pannello(QStringLiteral("Elabora Scadenze Documento n. ") +
                            QString::number(prgDoc));
    }

    // Gives 0 when a record was queued for every due date and 1 when the link is to be left out.
    // Both checks precede the first record, so a result of 1 leaves nothing in the movements file.
    qint16 Ciclo_Apri_Partita(const TestataRaccolta& testata, const QString& codice, qint32 prgDoc,
                              const QString& daAv, const DatiPeriodoRaccolta& dati) {
        const QString sub = QStringLiteral("Ciclo_Apri_Partita");
        const QString& nome = nomeFile(FileRaccolta::kMovimenti);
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
        // Fields 1 to 7 are the same for all due dates and are built once: a document with three
        // due dates gives three records that differ from field 8 on.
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

    // Closes items by payment: each usable payment gives a record under the document it pays. A
    // document without payments gives a single record under its own key.
    qint16 Ciclo_Chiude_Partita(const TestataRaccolta& testata, const QString& codice,
                                qint32 prgDoc, const QString& daAv, const QString& impDaPn,
                                const DatiPeriodoRaccolta& dati) {
        const QString sub = QStringLiteral("Ciclo_Chiude_Partita");
        const QString& nome = nomeFile(FileRaccolta::kMovimenti);
        const auto it = dati.pagamenti.constFind(prgDoc);
        if (it == dati.pagamenti.cend() || it->isEmpty()) {
            // Counted before the document is looked up; the closing message lists these as part of
            // the entries handled.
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
            // With no payment to name a due date, that field stays blank and the amount is the
            // journal row's, sign included.
            accoda(FileRaccolta::kMovimenti, nome,
                   testa + Prepara_Record_SCAD(daAv, QString(), impDaPn, testata, separatore_,
                                               dialoghi_));
            return 0;
        }
        qint16 ok = 0;
        for (const PagamentoRaccolta& p : *it) {
            ok = 0;
            // Must come first: without the due date the paid document and its date below are not
            // known.
            if (!p.scadenzaTrovata) {
                dialoghi_.critico(QStringLiteral("Scadenza n. ") + QString::number(p.prgScadenza) +
                                  QStringLiteral(" non trovata su CO_SCADENZE da CO_PAGAMENTI, "
                                                 "Nella Sub ") +
                                  sub + QStringLiteral(" :"));
                return 1;
            }
            // Both sides are compared as text, which follows the calendar only while they are
            // written year first. dataDal is yyyyMMdd, so 20240315 sorts before 20240401.
            if (stato_.escludi && dataRovesciata(p.dataScadenza) < stato_.dataDal)
                return 1;
            if (!p.documentoCollegato) {
                // The paid document has no journal link: this payment is counted and passed over,
                // and the next is looked at.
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
            // The item closed is that of the paid document, so that the record meets the one which
            // opened it; prgDoc, the paying document, appears only in the progress text.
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
        // Set before the path is tested, so a table whose file is not wanted reports 0 records.
        stato_.nRec[static_cast<size_t>(punt)] = 0;
        const QString& nome = nomeFile(punt);
        if (nome.isEmpty())
            return;
        const auto righe = host_.archiviComuni().righe(sql, parametri);
        if (!righe.ok()) {
            riporta(sub, righe.errore);
            return;
        }
        // A row that cannot be written is told by scrivi() and the loop goes on.
        for (const QSqlRecord& r : righe.valore)
            scrivi(punt, nome, costruisci(r));
    }

    void Prepara_Tabella_Pagame() {
        tabella(FileRaccolta::kPagamenti, QStringLiteral("Prepara_Tabella_Pagame"),
                QStringLiteral("SELECT cod_pag, des_pag FROM %1 ORDER BY cod_pag")
                    .arg(host_.tabellaComune(QStringLiteral("CA_PAGAMT"))),
                {}, [this](const QSqlRecord& r) {
                    // The values are taken by position and follow the order of the SELECT: code,
                    // then description.
                    return Prepara_Record_Pagame(r.value(0).toString(), valoreRaccolta(r.value(1)),
                                                 separatore_, dialoghi_);
                });
    }

    void Prepara_Tabella_Caucon() {
        // Limited to the causals of the chart model "STD". The five columns are handed on by
        // position, so the SELECT and the calls below must change together.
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
    // Belongs to the caller; esegui() closes it when the records are written.
    FileRecordExport& file_;
    // What building an entry tells, once however often the entry is built.
    DialoghiRipetibili dialoghiVoci_;
    Dialoghi& dialoghi_;
    CacheLetture cache_;
    QString separatore_;
    // Position is file number minus 5, so nomeFile() accepts 5 to 8 and nothing else.
    std::array<QString, 4> percorsi_; // files 5 to 8
    // Covers the whole run, unlike clientiAggiunti_, which restarts with each block.
    QSet<QString> clientiScritti_;
    MarcaturaInvio marca_;
    QHash<QString, std::optional<ClienteRaccolta>> clienti_; // Leggi_CA_ANAGRAFICHE, by code
    ColonneCliente colonne_;
    QStringList clientiAggiunti_; // the customers written since the block began
    // The entries to send in order (indexes of the period's heads); the block's, built before
    // its claims, from the entry primaDelBlocco_; one built again on its own; where the entry
    // being built goes.
    std::vector<qsizetype> scelte_;
    std::vector<Registrazione> blocco_;
    // An entry i of the run is found at i - primaDelBlocco_: with a block that starts at 200,
    // entry 203 is in place 3.
    qsizetype primaDelBlocco_ = 0;
    Registrazione sola_;
    Registrazione* corrente_ = nullptr;
    // Set by prepara() and read when the block has to be taken back.
    Inizio inizioBlocco_;
};

} // namespace

FileRecordExport fileRaccolta(std::shared_ptr<DiscoRecord> disco) {
    using namespace FileRaccolta;
    // These lengths rule the padding in accoda() as well as the byte positions for writing and
    // cutting, so they must match what the builders produce.
    return FileRecordExport({{kClienti, kClienti, kLunghezzaClienti},
                             {kMovimenti, kMovimenti, kLunghezzaMovimenti},
                             {kPagamenti, kPagamenti, kLunghezzaPagamenti},
                             {kCausali, kCausali, kLunghezzaCausali}},
                            std::move(disco));
}

// Returns nothing: the outcome is in stato, where interrotta tells a run that stopped early from a
// complete one.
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
    // Nothing handled is reported as nothing found, with the entries taken elsewhere as the only
    // added line; the other counters are not shown.
    if (stato.scrittureTrattate == 0)
        return QStringLiteral("Non sono state individuate operazioni da elaborare") +
               (stato.giaTrasferite > 0 ? kACapo + altrove : QString());
    const QString trattate = QStringLiteral("Scritture Trattate n.") + n(stato.scrittureTrattate);
    // None of the counters goes below zero, so a zero sum means that there is nothing to explain
    // and one line is enough.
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
    // This line ends without a line break, unlike those before it, since it is normally the last.
    if (stato.scrittureFornitori > 0)
        testo += QStringLiteral("- Scritture scartate perchè riferite a fornitori n.") +
                 n(stato.scrittureFornitori);
    // The break is added only behind the suppliers' line. With 12 handled, 2 suppliers and 1 taken
    // elsewhere the text has four lines; without suppliers the line before already ended with its
    // own break.
    if (stato.giaTrasferite > 0)
        testo += (stato.scrittureFornitori > 0 ? kACapo : QString()) + altrove;
    return testo;
}
