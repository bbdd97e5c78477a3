/*
 * Writes the DDT of a period as fixed-field lines to two files, one for the customers and one for
 * the returns client, and marks each document as exported in its VN_DOCUMENTO row. Genera_File_DDT
 * first recovers what an earlier run left, then reads heads and rows, opens the delivery and hands
 * the chosen documents to InvioABlocchi::esegui. The functions it passes prepare the texts, claim
 * and write one document, and take a block back; they share the file lengths, the counters and the
 * list of refused documents. The files are closed before the delivery is concluded.
 */
#include "exchange/terminals/EsportazioneDdt.h"

#include "core/CampiFormattati.h"
#include "core/ConsegnaFile.h"
#include "core/FileRecordExport.h"
#include "core/InvioABlocchi.h"
#include "core/MarcaturaInvio.h"
#include "core/RecordTelematico.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/IntervalloDocumenti.h"
#include "platform/Cp1252.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSqlRecord>

#include <vector>

namespace {

const QString kRoutineGeneraDdt = QStringLiteral("Genera_File_DDT");
const QString kRoutineScriveVnDocumento = QStringLiteral("Scrive_VN_DOCUMENTO");
// Read along with the type the selection names; rows of this type go out as "R" whatever their
// price.
const QString kTipoResi = QStringLiteral("030");

// A head with the state of its mark. conPiede false means there is no row to mark, so the document
// is read but left out and reported.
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

// Kept as QVariant because Null matters: a Null article is written as "Fuori_M", and a Null price
// is neither positive nor negative.
struct RigaDdtEsportata {
    QVariant articolo;
    QVariant quantita;
    QVariant prezzo;
};

// A Null quantity stays an empty text instead of a zero. The fixed notation keeps exponents out:
// 2.5 gives "2.500000".
QString quantitaDdtTesto(const QVariant& valore) {
    if (valore.isNull())
        return QString();
    return QString::number(valore.toDouble(), 'f', 6);
}

void riportaFileDdt(const ContestoHost& contesto, const std::optional<ErroreFile>& errore) {
    if (errore)
        riporta(contesto, Fallimento{kRoutineGeneraDdt, DbError::diFile(*errore)});
}

// Works on a copy of the error and adds which document it left out, so that several refusals can
// be told apart when they are reported together at the end.
Fallimento marcaRifiutata(const QString& voce, const DbError& errore) {
    DbError rifiutata = errore;
    if (rifiutata.numero.isEmpty())
        rifiutata.numero = QStringLiteral("0");
    rifiutata.descrizione += QStringLiteral(": ") + voce + QStringLiteral(" non è stato esportato");
    return {kRoutineScriveVnDocumento, rifiutata};
}

// Why the delivery did not start: an interrupted run recovered (told as information), the
// folder busy, or the failure that stopped it.
void riportaAvvio(const ContestoHost& contesto, const std::optional<QString>& avviso,
                  const std::optional<Fallimento>& fallimento) {
    // A failure hides the notice when both are there.
    if (fallimento)
        riporta(contesto, *fallimento);
    else if (avviso)
        contesto.dialoghi.informazione(*avviso);
}

} // namespace

void Genera_File_DDT(const ContestoHost& contesto, const SelezioneDdt& selezione,
                     const QString& fileClienti, const QString& fileResi, ContatoriDdt& contatori,
                     const std::function<void(const QString&)>& pannello, DiscoRecord* disco) {
    Db& db = contesto.azienda;
    // The year comes from Data_Da alone, and both reads filter num_esercizio on it.
    const int anno = selezione.Data_Da.left(4).toInt();
    const QDate inizio = QDate::fromString(selezione.Data_Da, QStringLiteral("yyyyMMdd"));
    const QDate fine = QDate::fromString(selezione.Data_A, QStringLiteral("yyyyMMdd"));
    // Dates must be real ones written as yyyyMMdd; otherwise the run ends before any query and
    // without a message.
    if (!inizio.isValid() || !fine.isValid())
        return;
    // What a killed run left, put right and told before anything else: the run stops there.
    {
        const auto recupero =
            ConsegnaFile::recupera(db, kEsportazioneDdtTerminali, kVociDdtTerminali);
        if (recupero.avviso || recupero.fallimento) {
            contatori.interrotta = true;
            riportaAvvio(contesto, recupero.avviso, recupero.fallimento);
            return;
        }
    }
    // For returns only, the documents of one client stand together; otherwise the order is by
    // date. The movement number settles ties, so the order is the same at each run.
    const QString ordine = selezione.soloResi
                               ? QStringLiteral("t.cod_clifor_c, t.dat_movimento, t.prg_movimento")
                               : QStringLiteral("t.dat_movimento, t.prg_movimento");
    // Columns: 0 prg_movimento, 1 des_num_doc, 2 sig_serie_doc, 3 dat_doc, 4 cod_clifor_c,
    // 5 cod_tipodoc, 6 exported, 7 with footer.
    QList<TestataDdtEsportata> testate;
    // The upper limit is the day after fine, excluded, so movements with a time on the last day
    // are still in: for 31 March the test is "before 1 April". The left join keeps heads without a
    // VN_DOCUMENTO row, which are reported later instead of vanishing.
    const DbError letteTestate = db.scorriQuery(
        QStringLiteral("SELECT t.prg_movimento, t.des_num_doc, t.sig_serie_doc, t.dat_doc, "
                       "t.cod_clifor_c, t.cod_tipodoc, CASE WHEN v.flg_trasf = 1 THEN 1 ELSE 0 "
                       "END, CASE WHEN v.prg_movimento IS NULL THEN 0 ELSE 1 END FROM MG_MOVMAGT t "
                       "LEFT JOIN VN_DOCUMENTO v ON v.prg_movimento = "
                       "t.prg_movimento WHERE t.num_esercizio = ? AND t.dat_movimento >= ? AND "
                       "t.dat_movimento < ? AND t.cod_tipodoc IN (?, ?) ORDER BY ") +
            ordine,
        {anno, inizio, fine.addDays(1), selezione.tipoDdt2.trimmed(), kTipoResi},
        [&testate](const RigaCorrente& r) {
            TestataDdtEsportata t;
            t.movimento = static_cast<qint32>(r.intero(0));
            t.numero = r.testo(1).trimmed();
            t.serie = r.testo(2);
            t.data = r.value(3).toDate();
            t.cliente = r.testo(4);
            t.tipoDoc = r.testo(5);
            t.esportato = r.intero(6) == 1;
            t.conPiede = r.intero(7) == 1;
            testate.append(t);
            return true;
        });
    if (!letteTestate.ok()) {
        riporta(contesto, Fallimento{kRoutineGeneraDdt, letteTestate});
        return;
    }
    // Nothing in the period: the run ends before the delivery starts, so no file is created.
    if (testate.isEmpty())
        return;

    // The rows of every head of the period in one read, by movement.
    QHash<qint32, QList<RigaDdtEsportata>> righeDi;
    // The conditions are those of the heads query and must stay the same, or a head would find no
    // rows. Rows arrive by num_riga and are appended, which keeps the order of the document.
    const DbError lettura = db.scorriQuery(
        QStringLiteral("SELECT r.prg_movimento, r.cod_art, r.qta_merce, r.prz_merce FROM "
                       "MG_MOVMAGR r JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento "
                       "WHERE t.num_esercizio = ? AND t.dat_movimento >= ? AND "
                       "t.dat_movimento < ? AND t.cod_tipodoc IN (?, ?) "
                       "ORDER BY r.prg_movimento, r.num_riga"),
        {anno, inizio, fine.addDays(1), selezione.tipoDdt2.trimmed(), kTipoResi},
        [&](const RigaCorrente& r) {
            righeDi[static_cast<qint32>(r.intero(0))].append({r.value(1), r.value(2), r.value(3)});
            return true;
        });
    if (!lettura.ok())
        riporta(contesto, Fallimento{kRoutineGeneraDdt, lettura});

    // The folder is this run's until it ends; the files take their names with their marks.
    auto avvio = ConsegnaFile::inizia(
        db, {kEsportazioneDdtTerminali,
             kVociDdtTerminali,
             QFileInfo(fileClienti).absolutePath(),
             {QFileInfo(fileClienti).fileName(), QFileInfo(fileResi).fileName()},
             true});
    if (!avvio.consegna) {
        contatori.interrotta = true;
        riportaAvvio(contesto, avvio.avviso, avvio.fallimento);
        return;
    }
    ConsegnaFile& consegna = *avvio.consegna;
    // From here on the writing goes to the paths the delivery gives, not to the names the caller
    // passed.
    const QString scrittoClienti = consegna.percorso(fileClienti);
    const QString scrittoResi = consegna.percorso(fileResi);
    riportaFileDdt(contesto, FileTelematico(scrittoClienti).crea());
    // Both names may lead to one file: it is then created once, and the two kinds of document
    // share one length in lunghezze.
    if (scrittoResi != scrittoClienti)
        riportaFileDdt(contesto, FileTelematico(scrittoResi).crea());
    DiscoRecord discoProprio;
    DiscoRecord& d = disco ? *disco : discoProprio;
    // The length of each file after its last document written whole.
    QHash<QString, qint64> lunghezze{{scrittoClienti, d.dimensione(scrittoClienti)},
                                     {scrittoResi, d.dimensione(scrittoResi)}};
    // The last condition limits the claim to rows not marked yet. The test on NULL is needed
    // because in SQL "NULL <> 1" is not true, and a row never marked would be passed over.
    MarcaturaInvio marca(db, {QStringLiteral("VN_DOCUMENTO"), QStringLiteral("flg_trasf = '1'"),
                              QStringLiteral("prg_movimento = ?"),
                              QStringLiteral("(flg_trasf IS NULL OR flg_trasf <> 1)")});
    marca.consegnaIn(&consegna);
    // The documents left out because their mark was refused, reported once the run is over.
    std::vector<Fallimento> rifiutati;
    const QString clienteResi = selezione.clienteResi.trimmed();

    // The documents of the selection, and the lines and texts of each once prepared.
    QList<const TestataDdtEsportata*> scelte;
    // scelte holds pointers into testate, so that list must not change from here to the end of the
    // run. as_const keeps the loop from detaching it.
    for (const TestataDdtEsportata& t : std::as_const(testate)) {
        if (!selezione.ancheEsportati && t.esportato)
            continue;
        // The number range counts only when its first number is filled in; left blank, it takes
        // every number.
        if (!selezione.daNumero.trimmed().isEmpty() &&
            !nelIntervalloNumeri({t.serie, t.numero}, {selezione.daSerie, selezione.daNumero},
                                 {selezione.aSerie, selezione.aNumero}))
            continue;
        scelte.append(&t);
    }
    // What prepara leaves for invia: the bytes to write, the name used in messages and where the
    // document goes. pronti[i] belongs to scelte[i].
    struct DocumentoPronto {
        QByteArray righe;
        QString voce;
        bool aiResi = false;
        bool senzaPiede = false; // no footer row to mark: left out
    };
    std::vector<DocumentoPronto> pronti(static_cast<size_t>(scelte.size()));
    // Fills the documents from da up to a, a excluded, from the rows already in memory.
    const auto prepara = [&](qsizetype da, qsizetype a) {
        for (qsizetype i = da; i < a; ++i) {
            const TestataDdtEsportata& t = *scelte.at(i);
            DocumentoPronto& p = pronti[static_cast<size_t>(i)];
            const QString serie =
                t.serie.trimmed().isEmpty() ? QString() : QStringLiteral("/") + t.serie.trimmed();
            const QString giorno = t.data.toString(QStringLiteral("dd/MM/yyyy"));
            if (pannello)
                pannello(QStringLiteral("Esame Documento n. ") + t.numero + serie +
                         QStringLiteral(" del ") + giorno);
            // With no returns client in the selection this is false for each document, and all go
            // to the customers' file.
            p.aiResi = !clienteResi.isEmpty() && t.cliente == clienteResi;
            p.voce = QStringLiteral("il documento n. ") + t.numero + serie +
                     QStringLiteral(" del ") + giorno;
            // Without a footer row the mark would have nothing to update. The refusal is recorded
            // here, and invia then skips the document.
            if (!t.conPiede) {
                p.senzaPiede = true;
                rifiutati.push_back(marcaRifiutata(
                    p.voce, DbError::nessunaRiga(QStringLiteral("Riga di VN_DOCUMENTO mancante"))));
                continue;
            }
            // Fields 1 to 3 are the same on every line of the document, so they are built once and
            // put in front of each row.
            CampiFormattati testa(contesto.dialoghi, kRoutineGeneraDdt);
            testa.intero(1, 10, t.numero)
                .testo(2, 8, t.data.toString(QStringLiteral("yyyyMMdd")))
                .testo(3, 10, t.cliente);
            const QStringView genere = t.serie == QLatin1String("D") ? u"2" : u"1";
            // The document's lines, each ended by CR LF.
            CampiFormattati righe(contesto.dialoghi, kRoutineGeneraDdt);
            for (const RigaDdtEsportata& r : righeDi.value(t.movimento)) {
                const bool positivo = !r.prezzo.isNull() && r.prezzo.toDouble() > 0;
                // With returns only, rows with a price above zero are dropped; those at zero,
                // below zero or Null stay.
                if (selezione.soloResi && positivo)
                    continue;
                // One of three reasons is enough: the type, the client or a negative price. In an
                // ordinary document a row at -3.50 goes out as "R" and one at 4.00 as "V".
                const bool reso = t.tipoDoc == kTipoResi || p.aiResi ||
                                  (!r.prezzo.isNull() && r.prezzo.toDouble() < 0);
                const QString articolo =
                    r.articolo.isNull() ? QStringLiteral("Fuori_M") : Db::testo(r.articolo);
                righe.aggiungi(testa.riga())
                    .testo(4, 10, articolo)
                    .decimali(5, 10, 2, quantitaDdtTesto(r.quantita))
                    .testo(6, 1, reso ? u"R" : u"V")
                    .testo(7, 1, genere)
                    .aggiungi(u"\r\n");
            }
            // Encoded now, so that p.righe.size() is the number of bytes the file grows by.
            Cp1252::encodeAppend(righe.riga(), p.righe);
        }
        return true;
    };

    QHash<QString, qint64> lunghezzeAllInizio;
    ContatoriDdt contatoriAllInizio;
    InvioABlocchi::Corsa corsa;
    corsa.prepara = prepara;
    // Notes the lengths and counters before a block, for tornaAllInizio to go back to.
    corsa.ricordaInizio = [&] {
        lunghezzeAllInizio = lunghezze;
        contatoriAllInizio = contatori;
    };
    corsa.tornaAllInizio = [&] {
        // Files whose length has not changed since the block began are left alone. The others are
        // cut back first, since the lengths restored next are where the following writes start.
        for (auto it = lunghezzeAllInizio.cbegin(); it != lunghezzeAllInizio.cend(); ++it)
            if (lunghezze.value(it.key()) != it.value())
                riportaFileDdt(contesto, d.accorcia(it.key(), it.value()));
        lunghezze = lunghezzeAllInizio;
        // The two document counters alone go back; the other fields of contatori keep what the run
        // has set.
        contatori.Num_DDT_Clienti = contatoriAllInizio.Num_DDT_Clienti;
        contatori.Num_DDT_Resi = contatoriAllInizio.Num_DDT_Resi;
    };
    // With daSola the document is confirmed or undone here, and its failure is told. Within a
    // block a failure only returns Guasto, with no message, and the confirmation is not made here.
    corsa.invia = [&](qsizetype i, bool daSola) {
        using InvioABlocchi::Passo;
        const TestataDdtEsportata& t = *scelte.at(i);
        const DocumentoPronto& p = pronti[static_cast<size_t>(i)];
        if (p.senzaPiede)
            return Passo::Saltata;
        const QString& destinazione = p.aiResi ? scrittoResi : scrittoClienti;
        // The claim comes before the writing: a document another run has taken must not reach the
        // file.
        const auto presa = marca.prendi({t.movimento}, t.esportato);
        if (presa == MarcaturaInvio::Esito::PresaAltrove)
            return Passo::Saltata;
        if (presa == MarcaturaInvio::Esito::Errore) {
            if (!daSola)
                return Passo::Guasto;
            // On its own the claim was rolled back: the document refused is left out.
            if (rifiutoDellaVoce(marca.errore())) {
                // The refusal concerns this document alone, so the run goes on without it; any
                // other error stops the run.
                rifiutati.push_back(marcaRifiutata(p.voce, marca.errore()));
                return Passo::Saltata;
            }
            contatori.interrotta = true;
            contesto.dialoghi.critico(testoMarcaRifiutata(p.voce, marca.errore()));
            return Passo::Fermata;
        }
        // A reference into the hash: the increase below is what the next document for the same
        // file starts from.
        qint64& lunghezza = lunghezze[destinazione];
        // A document whose rows were all dropped writes nothing, yet it is still marked and
        // counted.
        const auto errore =
            p.righe.isEmpty() ? std::nullopt : d.scrivi(destinazione, lunghezza, p.righe);
        if (!daSola && errore)
            return Passo::Guasto;
        // Within a block the empty DbError stands for "nothing to confirm yet".
        const DbError confermata = errore || !daSola ? DbError() : marca.conferma();
        if (errore || !confermata.ok()) {
            // lunghezza has not grown yet, so cutting the file to it removes what this document
            // wrote, while annulla drops its mark: neither remains without the other.
            marca.annulla();
            riportaFileDdt(contesto, d.accorcia(destinazione, lunghezza));
            contatori.interrotta = true;
            contesto.dialoghi.critico(errore ? testoScritturaInterrotta(p.voce, *errore)
                                             : testoMarcaRifiutata(p.voce, confermata));
            return Passo::Fermata;
        }
        // Moved on only after success: at 420 bytes, a document of 84 brings it to 504.
        lunghezza += p.righe.size();
        if (p.aiResi)
            ++contatori.Num_DDT_Resi;
        else
            ++contatori.Num_DDT_Clienti;
        return Passo::Inviata;
    };
    contatori.giaEsportati = InvioABlocchi::esegui(marca, scelte.size(), corsa).preseAltrove;
    // The files must be closed before concludi, which gives them their names.
    d.chiudi();
    if (auto fallimento = consegna.concludi()) {
        contatori.interrotta = true;
        riporta(contesto, *fallimento);
    } else {
        contatori.fileConsegnati = consegna.consegnati();
    }
    // Counts both kinds of refusal: the missing footer rows found by prepara and the marks refused
    // in invia.
    contatori.nonMarcati = static_cast<int>(rifiutati.size());
    riporta(contesto, rifiutati);
}
