/*
 * Looks up a transport document, lists and loads its rows, and rewrites a row or adds new ones; it
 * also keeps the parameter record these steps depend on. The head read by Leggi_MG_MOVMAGT
 * supplies the movement number that the row functions need, and controllaDdt tells whether that
 * document may be worked on. Row values are completed from the article data before a transaction
 * is opened, then scriviRigheAcqua locks, numbers, inserts and commits, and reads the rows back
 * for the list. A row is identified by movement and prg_movimento_riga, while num_riga gives its
 * place in the list.
 */
#include "exchange/water_haulage_ddt/DdtTrasportoAcqua.h"

#include "core/Formattazione.h"
#include "exchange/water_haulage_ddt/ScrittureDdtAcqua.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

#include <cmath>

namespace DdtAcqua {

namespace {

// Names under which failures are reported, not always the function that failed: leggiRigaElenco
// and caricaRiga both report as Leggi_MOV_MAGAZZINO.
const QString kRoutineRigaAcqua = QStringLiteral("INSERT_MG_MOVMAGR");
const QString kRoutineTestataAcqua = QStringLiteral("Leggi_MG_MOVMAGT");
const QString kRoutineRigheAcqua = QStringLiteral("Leggi_MOV_MAGAZZINO");

// rigaElencoDa reads these columns by position, so the order is fixed. The text ends inside the
// WHERE, and callers append an AND or an ORDER BY.
const QString kColonneElencoAcqua = QStringLiteral(
    "SELECT num_riga, Cod_Art, Des_articolo_riga, Qta_Merce, Prz_Merce, prg_movimento_riga "
    "FROM MG_MOVMAGR WHERE prg_movimento = ?");

// Shared by the full list and the single-row read, so a row read back after a write looks the same
// as in the list.
RigaDdtAcqua rigaElencoDa(const QSqlRecord& r, Dialoghi& dialoghi) {
    RigheAcqua::ValoriLineaAcqua v{r.value(0), r.value(1), r.value(2),
                                   r.value(3), r.value(4), r.value(5)};
    RigaDdtAcqua riga;
    riga.numRiga = static_cast<qint16>(r.value(0).toInt());
    riga.prgRiga = static_cast<qint16>(r.value(5).toInt());
    // The row's code in the list is prg_movimento_riga, the number the single-row queries search
    // by, and not num_riga.
    riga.codice = QString::number(riga.prgRiga);
    riga.articolo = Db::testo(r.value(1)).trimmed();
    riga.linea = RigheAcqua::Prepara_Riga(v, dialoghi);
    return riga;
}

// A number column as the fields show it; "" for Null.
QString testoNumeroAcqua(const QVariant& valore) {
    if (valore.isNull() || !valore.isValid())
        return {};
    // A value that does not convert is shown as its own text instead of being hidden.
    bool ok = false;
    const double n = valore.toDouble(&ok);
    return ok ? RigheAcqua::testoNumero(n) : Db::testo(valore).trimmed();
}

// An attribute of the article as text; "" when missing.
Lettura<QString> attributoArticolo(const ContestoHost& contesto, const QString& articolo,
                                   qint16 selettore) {
    // A missing article is turned into a found "", so callers have only errore() to test.
    const Lettura<QVariant> letto = Leggi_MG_ArtBase(contesto, articolo, selettore);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    return {Esito::kTrovato, letto.trovato() ? letto.valore.toString() : QString()};
}

// An empty or unreadable field counts as 0: a blank Km box is written as 0 and does not stop the
// row.
double numeroOZero(const QString& testo) {
    return RigheAcqua::numero(testo).value_or(0);
}

// The values of a row that do not depend on its kind.
Lettura<RigaTrasportoAcqua> rigaBaseAcqua(const ContestoHost& contesto, const ContestoRigaAcqua& c,
                                          const QString& articolo) {
    // Any failed attribute read gives up the whole row, so a row with a missing unit, VAT code or
    // account due to an error does not reach the insert.
    RigaTrasportoAcqua r;
    r.Prg_Movimento = c.testata.Prg_Movimento;
    r.Cod_Art = articolo;
    r.Deposito = kDepositoDdtAcqua;
    const auto um = attributoArticolo(contesto, articolo, 12);
    if (um.errore())
        return um.fallitaCome<RigaTrasportoAcqua>();
    const auto iva = attributoArticolo(contesto, articolo, 14);
    if (iva.errore())
        return iva.fallitaCome<RigaTrasportoAcqua>();
    const auto conto = attributoArticolo(contesto, articolo, 15);
    if (conto.errore())
        return conto.fallitaCome<RigaTrasportoAcqua>();
    r.Um = um.valore.trimmed();
    // At most three characters are kept and then trimmed: "20 xyz" becomes "20".
    r.Iva = iva.valore.left(3).trimmed();
    r.Conto = conto.valore.trimmed();
    // Cause, dates, activity and year are copied from the head, so that a row agrees with the
    // document it belongs to.
    r.Cod_Caumag = c.testata.Cod_Caumag;
    r.Dat_Doc = c.testata.Dat_Doc;
    r.Dat_Movimento = c.testata.dat_movimento;
    r.Attivita = c.testata.cod_attivita_cont;
    r.Esercizio = c.testata.Num_Esercizio;
    return {Esito::kTrovato, r};
}

Lettura<RigaTrasportoAcqua> rigaDiTrasporto(const ContestoHost& contesto,
                                            const ContestoRigaAcqua& c,
                                            const CampiRigaAcqua& campi) {
    using namespace CampoAcqua;
    const auto campo = [&campi](int i) {
        return campi[static_cast<std::size_t>(i)];
    };
    // Held by value and completed through the reference r below; returning base therefore returns
    // the finished row.
    auto base = rigaBaseAcqua(contesto, c, campo(Articolo));
    if (base.errore())
        return base;
    RigaTrasportoAcqua& r = base.valore;
    // caricaRiga recovers the date from the first ten characters of this description and the order
    // from the last ten, so its layout cannot change on one side alone.
    r.Descrizione = RigheAcqua::descrizioneTrasporto(campo(DataOperazione), campo(Ordine));
    // The hours worked become the quantity and the hourly price the unit price.
    r.Quantita = numeroOZero(campo(Ore));
    r.Prezzo = numeroOZero(campo(PrezzoOrario));
    // Packs several fields into one text, which caricaRiga takes apart again with
    // leggiDatiTrasporto. A field added to the packing needs its counterpart there.
    r.DatiTrasporto = RigheAcqua::datiTrasporto(campi);
    r.DepositoScarico = campo(DepositoScarico);
    r.ComuneDeposito = campo(Comune);
    r.Targa = campo(Targa);
    r.Autista = campo(Autista);
    r.Km = numeroOZero(campo(Km));
    r.OreMezzo = numeroOZero(campo(OreMezzo));
    r.Carburante = numeroOZero(campo(Carburante));
    return base;
}

// The call charge is a row of its own: its article comes from the context and not from the fields,
// its quantity is 1 and its price is read from the price list. The transport data keep their
// defaults.
Lettura<RigaTrasportoAcqua> rigaDiChiamata(const ContestoHost& contesto,
                                           const ContestoRigaAcqua& c) {
    auto base = rigaBaseAcqua(contesto, c, c.articoloChiamata);
    if (base.errore())
        return base;
    const auto descrizione = attributoArticolo(contesto, c.articoloChiamata, 0);
    if (descrizione.errore())
        return descrizione.fallitaCome<RigaTrasportoAcqua>();
    RigaTrasportoAcqua& r = base.valore;
    r.Descrizione = descrizione.valore;
    r.Quantita = 1;
    const Lettura<QString> prezzo =
        Leggi_PZ_PREZZIBASE(contesto, c.articoloChiamata, c.listino, kDepositoDdtAcqua, 0);
    if (prezzo.errore())
        return prezzo.fallitaCome<RigaTrasportoAcqua>();
    // The price arrives as Italian-style text, so "12,50" becomes 12.5; a text that is no number
    // gives 0.
    r.Prezzo = ConversioniNumeriche::numeroItaliano(prezzo.valore).value_or(0);
    return base;
}

// The new rows numbered after the movement's greatest in the host.
DbError numeraRigheNuove(Db& db, qint32 movimento, QList<RigaTrasportoAcqua>& righe) {
    // The two maxima are read with the dialect's numbering lock on the table, inside the
    // transaction that inserts, so that another writer does not take the same numbers.
    const auto massimi =
        db.primaRiga(QStringLiteral("SELECT MAX(prg_movimento_riga), MAX(num_riga) FROM ") +
                         db.dialetto().bloccoNumerazione(QStringLiteral("MG_MOVMAGR")) +
                         QStringLiteral(" WHERE prg_movimento = ?"),
                     {movimento});
    if (!massimi.ok())
        return massimi.errore;
    // MAX over a movement without rows is Null, which converts to 0, so its first row gets 1.
    qint16 prg = massimi.valore ? static_cast<qint16>(massimi.valore->value(0).toInt()) : 0;
    qint16 num = massimi.valore ? static_cast<qint16>(massimi.valore->value(1).toInt()) : 0;
    // The two counters advance separately because their maxima may differ: with maxima 4 and 7,
    // two new rows become 5/8 and 6/9.
    for (RigaTrasportoAcqua& r : righe) {
        r.Prg_Movimento_Riga = ++prg;
        r.Num_Riga = ++num;
    }
    return {};
}

// Inside the caller's transaction: the old row deleted on a rewrite (vecchia > 0), else the
// new rows numbered; then the rows inserted. The failure under the routine that reports it.
std::optional<Fallimento> scriviNellaTransazione(const ContestoHost& contesto,
                                                 QList<RigaTrasportoAcqua>& righe, qint16 vecchia) {
    Db& db = contesto.azienda;
    const qint32 movimento = righe.first().Prg_Movimento;
    std::optional<Fallimento> fallimento;
    // The lock is named after the movement, for example "MG_MOVMAGR:1234", and is taken before the
    // maxima are read: writers on the same document wait for each other, those on different
    // documents do not.
    if (Fallimento::primo(
            fallimento, kRoutineRigaAcqua,
            db.bloccaRisorsa(QStringLiteral("MG_MOVMAGR:") + QString::number(movimento))))
        return fallimento;
    // A rewrite is a delete followed by an insert with the same numbers, so it skips the
    // numbering. Both must stay in one transaction, or a refused insert would lose the old row.
    const DbError preparate =
        vecchia > 0 ? db.esegui(QStringLiteral("DELETE FROM MG_MOVMAGR WHERE prg_movimento = ? "
                                               "AND prg_movimento_riga = ?"),
                                {movimento, vecchia})
                          .errore
                    : numeraRigheNuove(db, movimento, righe);
    if (Fallimento::primo(fallimento, kRoutineRigaAcqua, preparate))
        return fallimento;
    for (const RigaTrasportoAcqua& r : righe) {
        const EsitoScrittura scritta = TrasportoAcqua::INSERT_MG_MOVMAGR(contesto, r);
        // The first refused row ends the work. front() relies on a non-zero Salta coming with at
        // least one failure.
        if (scritta.Salta != 0)
            return scritta.Fallimenti.front();
    }
    return std::nullopt;
}

// Writes the rows in one transaction; the rows read back after the commit (a row that cannot
// be read back is left out, the reading stopped with its failure in rilettura).
Lettura<RigheScritte> scriviRigheAcqua(const ContestoHost& contesto,
                                       QList<RigaTrasportoAcqua> righe, qint16 vecchia) {
    // The list must hold at least one row, since first() and last() are taken without a test. It
    // is passed by value because the numbering fills it in.
    const qint32 movimento = righe.first().Prg_Movimento;
    std::optional<Fallimento> fallimento;
    {
        // The braces end the transaction before the read-back, so the reading is done outside it.
        Transazione transazione(contesto.azienda);
        // If the transaction did not open, nothing is written and its error becomes the failure.
        if (!Fallimento::primo(fallimento, kRoutineRigaAcqua, transazione.errore()))
            fallimento = scriviNellaTransazione(contesto, righe, vecchia);
        // The commit is reached only without a failure, and its own error also makes the write
        // fail.
        if (!fallimento)
            Fallimento::primo(fallimento, kRoutineRigaAcqua, transazione.conferma());
    }
    if (fallimento)
        return Lettura<RigheScritte>::fallita(*fallimento);
    RigheScritte scritte;
    // These are the numbers of the last row written: when a call charge was added, they are the
    // charge's and not the transport row's.
    scritte.prgRiga = righe.last().Prg_Movimento_Riga;
    scritte.numRiga = righe.last().Num_Riga;
    for (const RigaTrasportoAcqua& r : righe) {
        const auto letta = leggiRigaElenco(contesto, movimento, r.Prg_Movimento_Riga);
        if (letta.errore()) {
            // The rows are already committed, so this must not look like a failed write: a caller
            // that tried again would add them twice.
            scritte.rilettura = letta.fallimento;
            break;
        }
        // A row no longer there is passed over without a failure.
        if (letta.trovato())
            scritte.righe << letta.valore;
    }
    return {Esito::kTrovato, scritte};
}

} // namespace

Lettura<bool> leggiRecord(ContestoSuite& contesto, VettoreParametri& vettore) {
    // Required by the call as an output; its value is not used here.
    QString densita;
    return Leggi_XX_PAR_REGLUTEM(contesto, kRecordDdtAcqua, vettore, densita);
}

// The first three elements are, in order, the document type, the article of the call charge and
// the fixed amount, the same order in which controllaParametri and salvaRecord take their fields.
ParametriDdtAcqua parametriDa(const VettoreParametri& vettore) {
    return {vettore[0].trimmed(), vettore[1].trimmed(), vettore[2].trimmed()};
}

// Reads, creates the empty record when it is missing, and reads once more. There is no loop: if
// the second read finds nothing either, the caller receives kNonTrovato.
Lettura<VettoreParametri> apriRecord(ContestoSuite& contesto) {
    VettoreParametri vettore{};
    const auto leggi = [&]() -> Lettura<VettoreParametri> {
        const auto letto =
            Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, kRecordDdtAcqua, vettore);
        if (!letto.ok())
            return Lettura<VettoreParametri>::fallita(kRoutineLeggiRegLutem, letto.errore);
        return {letto.valore, vettore};
    };
    const auto letto = leggi();
    // Found and failed both leave here, so a record is not created because of a read that went
    // wrong.
    if (letto.esito != Esito::kNonTrovato)
        return letto;
    if (const DbError e = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordDdtAcqua))
        return Lettura<VettoreParametri>::fallita(kRoutineCreaRecVuoto, e);
    return leggi();
}

// The number beside each message is the index of the field concerned. Exactly one of article and
// amount must be filled: none or both is refused, both times pointing at the article, index 1. An
// empty result means accepted.
RifiutoParametri controllaParametri(const std::array<QString, 3>& campi) {
    if (campi[0].isEmpty())
        return {QStringLiteral("Inserire il codice del <Tipo Documento> relativo ai tipi "
                               "documento da trattare."),
                0};
    if (campi[1].isEmpty() && campi[2].isEmpty())
        return {QStringLiteral("Inserire il codice Articolo per l'addebito del diritto di "
                               "chiamata o l'importo fisso da addebitare."),
                1};
    if (!campi[1].isEmpty() && !campi[2].isEmpty())
        return {QStringLiteral("Scegliere una delle soluzioni seguenti per l'addebito del "
                               "diritto di chiamata: il <codice articolo> o <l'importo da "
                               "addebitare> ."),
                1};
    return {};
}

DbError salvaRecord(Db& azienda, const VettoreParametri& letto,
                    const std::array<QString, 3>& campi) {
    // Working on a copy of the record as read keeps elements 3 to 5, which are written back
    // although no field shows them.
    VettoreParametri vettore = letto;
    for (std::size_t i = 0; i < campi.size(); ++i)
        vettore[i] = campi[i];
    // Rebuilt on every save as 29 zeros and a 1, 30 characters, whatever was read.
    vettore[6] = QString(29, u'0') + u'1';
    return Scrive_Campi_su_XX_PAR_REGLUTEM(azienda, kRecordDdtAcqua, {1, 2, 3, 4, 5, 6, 7},
                                           vettore);
}

// Pads to six digits: "123" becomes "000123". A longer code is left as it is, and an empty one
// becomes "000000".
QString codiceCliente(const QString& testo) {
    return testo.rightJustified(6, u'0');
}

ControlloCliente controllaCliente(const ContestoHost& contesto, const QString& codice) {
    ControlloCliente c;
    const Lettura<QVariant> nome = Leggi_CA_ANAGRAFICHE(contesto, codice, 1);
    // A failed read also leaves the name empty and so gives the same message as an unknown
    // customer; fallimento is what tells them apart.
    if (nome.errore())
        c.fallimento = nome.fallimento;
    c.nome = nome.trovato() ? nome.valore.toString().trimmed() : QString();
    if (c.nome.isEmpty()) {
        c.messaggio = QStringLiteral("L'anagrafica indicato non esiste.");
        return c;
    }
    // Set before the price list is checked, so the name can be shown even when the customer is
    // then refused.
    c.mostraNome = true;
    const Lettura<QString> listino = Leggi_CO_CLIFOR(contesto, codice, 1, QStringLiteral("C"));
    // This cannot overwrite an earlier failure, because a failed name read has already returned.
    if (listino.errore())
        c.fallimento = listino.fallimento;
    c.listino = listino.valore.trimmed();
    if (c.listino.isEmpty())
        c.messaggio = QStringLiteral(
            "Attenzione, Il CLiente non ha il listino associato. Impossibile proseguire");
    return c;
}

RichiestaLista richiestaDocumenti(const QString& anno, const QString& tipoDocumento,
                                  const QString& cliente) {
    RichiestaLista r;
    r.Tipo_Lista = 8;
    // The filter is read by position, so each part is padded or cut to its width: 4 for the year,
    // 5 for the type, 6 for the customer. "2024", "DDT" and "000123" give "2024DDT  000123" after
    // the activity and the depot.
    r.Filtro_Lista = QStringLiteral("01") + kDepositoDdtAcqua + anno.leftJustified(4, u' ', true) +
                     tipoDocumento.leftJustified(5, u' ', true) +
                     cliente.leftJustified(6, u' ', true);
    return r;
}

DocumentoScelto documentoDaLinea(const QString& linea) {
    const QStringList parti = linea.split(u'|');
    // A line with fewer parts than expected gives "" for the missing ones, and the number taken
    // from the fourth becomes 0.
    const auto parte = [&parti](int i) {
        return i < parti.size() ? parti.at(i).trimmed() : QString();
    };
    return {parte(0), parte(1), parte(2), parte(3).toInt()};
}

Lettura<TestataDdtAcqua> Leggi_MG_MOVMAGT(const ContestoHost& contesto, const QString& anno,
                                          const QString& numero, const QString& serie,
                                          const QString& cliente) {
    bool annoNumerico = false;
    const int annoIntero = anno.toInt(&annoNumerico);
    QString sql = QStringLiteral(
        "SELECT prg_movimento, cod_attivita_cont, cod_tipodoc, Cod_Caumag, Dat_Doc, "
        "dat_movimento, num_esercizio, cod_dep_mov FROM MG_MOVMAGT WHERE cod_attivita_cont = ? "
        "AND num_esercizio = ? AND des_num_doc = ? AND cod_clifor_c = ?");
    // The year is bound as a number when it is one, otherwise as the text typed. The order of the
    // values follows the placeholders, with the optional series last.
    Parametri parametri{QStringLiteral("01"), annoNumerico ? QVariant(annoIntero) : QVariant(anno),
                        numero, cliente};
    // A blank series adds no condition, so it does not mean "documents without a series": one of
    // any series can match.
    if (!serie.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND sig_serie_doc = ?");
        parametri << serie;
    }
    const auto riga = contesto.azienda.primaRiga(sql, parametri);
    if (!riga.ok())
        return Lettura<TestataDdtAcqua>::fallita(kRoutineTestataAcqua, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato};
    const QSqlRecord& r = *riga.valore;
    TestataDdtAcqua t;
    t.Prg_Movimento = r.value(0).toInt();
    t.cod_attivita_cont = Db::testo(r.value(1));
    // Trimmed because controllaDdt compares the type exactly, and padding from the column would
    // make equal types differ.
    t.cod_tipodoc = Db::testo(r.value(2)).trimmed();
    t.Cod_Caumag = Db::testo(r.value(3));
    t.Dat_Doc = Db::data(r.value(4));
    t.dat_movimento = Db::data(r.value(5));
    // Kept as read and not converted to a number, so a Null stays Null when it is copied to the
    // rows.
    t.Num_Esercizio = r.value(6);
    t.cod_dep_mov = Db::testo(r.value(7));
    return {Esito::kTrovato, t};
}

Lettura<RifiutoDdt> controllaDdt(const ContestoHost& contesto, const TestataDdtAcqua& testata,
                                 const QString& tipoDocumento) {
    // The type is compared first, case included, so a document of the wrong type is refused
    // without a query.
    if (testata.cod_tipodoc.compare(tipoDocumento, Qt::CaseSensitive) != 0)
        return {Esito::kTrovato, RifiutoDdt::TipoDiverso};
    const Lettura<QString> fatturato = Leggi_VN_DOCUMENTO(contesto, 19, testata.Prg_Movimento);
    // The value that comes with a failure is Nessuno, the same as for an accepted document, so
    // callers must test errore() before reading it.
    if (fatturato.errore())
        return fatturato.fallitaCome<RifiutoDdt>(RifiutoDdt::Nessuno);
    return {Esito::kTrovato, fatturato.trovato() ? RifiutoDdt::Fatturato : RifiutoDdt::Nessuno};
}

QString messaggioTipoDiverso(const QString& tipoDocumento) {
    return QStringLiteral("Il documento selezionato non appartiene al tipo <") + tipoDocumento +
           QStringLiteral(">. Impossibile proseguire");
}

// A movement without rows is a found, empty list and not kNonTrovato.
Lettura<QList<RigaDdtAcqua>> Leggi_MOV_MAGAZZINO(const ContestoHost& contesto, qint32 movimento) {
    const auto righe = contesto.azienda.righe(
        kColonneElencoAcqua + QStringLiteral(" ORDER BY num_riga"), {movimento});
    if (!righe.ok())
        return Lettura<QList<RigaDdtAcqua>>::fallita(kRoutineRigheAcqua, righe.errore);
    QList<RigaDdtAcqua> elenco;
    for (const QSqlRecord& r : righe.valore)
        elenco << rigaElencoDa(r, contesto.dialoghi);
    return {Esito::kTrovato, elenco};
}

Lettura<RigaDdtAcqua> leggiRigaElenco(const ContestoHost& contesto, qint32 movimento,
                                      qint16 prgRiga) {
    const auto riga = contesto.azienda.primaRiga(
        kColonneElencoAcqua + QStringLiteral(" AND prg_movimento_riga = ?"), {movimento, prgRiga});
    if (!riga.ok())
        return Lettura<RigaDdtAcqua>::fallita(kRoutineRigheAcqua, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, rigaElencoDa(*riga.valore, contesto.dialoghi)};
}

// The reverse of rigaDiTrasporto: it takes a stored row apart into the fields of the form, and the
// two must be changed together.
Lettura<RigaCaricata> caricaRiga(const ContestoHost& contesto, qint32 movimento, qint16 prgRiga) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT num_riga, Cod_Art, Des_articolo_riga, Qta_Merce, Prz_Merce, "
                       "des_campo_libero1, des_campo_libero3, des_campo_libero4, "
                       "des_campo_libero5, des_campo_libero6, qta_campo_libero14, "
                       "qta_campo_libero15, qta_campo_libero16 FROM MG_MOVMAGR WHERE "
                       "prg_movimento = ? AND prg_movimento_riga = ?"),
        {movimento, prgRiga});
    if (!riga.ok())
        return Lettura<RigaCaricata>::fallita(kRoutineRigheAcqua, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato};
    using namespace CampoAcqua;
    const QSqlRecord& r = *riga.valore;
    RigaCaricata caricata;
    caricata.numRiga = static_cast<qint16>(r.value(0).toInt());
    CampiRigaAcqua& c = caricata.campi;
    const auto testo = [&r](int i) {
        return Db::testo(r.value(i)).trimmed();
    };
    // Not trimmed before cutting, since losing blanks at either end would shift the ten characters
    // taken. From "01/02/2024 n. 0000000045" come "01/02/2024" and "0000000045".
    const QString descrizione = Db::testo(r.value(2));
    c[Articolo] = testo(1);
    c[DataOperazione] = descrizione.left(10).trimmed();
    c[Ordine] = descrizione.right(10).trimmed();
    c[Ore] = testoNumeroAcqua(r.value(3));
    c[PrezzoOrario] = testoNumeroAcqua(r.value(4));
    // Fills several fields of c in one call from the packed text; the remaining ones have a column
    // each.
    RigheAcqua::leggiDatiTrasporto(Db::testo(r.value(5)), c);
    c[DepositoScarico] = testo(6);
    c[Comune] = testo(7);
    c[Targa] = testo(8);
    c[Autista] = testo(9);
    c[Km] = testoNumeroAcqua(r.value(10));
    c[OreMezzo] = testoNumeroAcqua(r.value(11));
    c[Carburante] = testoNumeroAcqua(r.value(12));
    return {Esito::kTrovato, caricata};
}

Lettura<int> gruppoArticolo(const ContestoHost& contesto, const QString& articolo) {
    const Lettura<QVariant> gruppo = Leggi_MG_ArtBase(contesto, articolo, 16);
    if (gruppo.errore())
        return gruppo.fallitaCome<int>();
    if (!gruppo.trovato())
        return {Esito::kTrovato, 0};
    // A missing article, an empty value and a text that is no number all end as 0, which
    // controllaArticolo treats as having no group. Decimals are rounded, so 2.6 gives 3.
    const auto numero = ConversioniNumeriche::numeroDecimale(gruppo.valore.toString().trimmed());
    return {Esito::kTrovato, numero ? static_cast<int>(std::lround(*numero)) : 0};
}

// The checks run in a fixed order and the first refusal returns with its message. Read failures
// are collected apart, so a result may carry both a message and failures; an empty message means
// the article can be used.
ControlloArticolo controllaArticolo(const ContestoHost& contesto, const QString& articolo,
                                    const QString& listino, const QString& articoloChiamata) {
    ControlloArticolo c;
    const auto descrizione = Leggi_MG_ArtBase(contesto, articolo, 0);
    if (descrizione.errore())
        c.fallimenti.push_back(descrizione.fallimento);
    if (!descrizione.trovato()) {
        c.messaggio = QStringLiteral("L'Articolo Digitato non esiste.");
        return c;
    }
    // Stays true through the refusals below, which concern an article that does exist.
    c.esiste = true;
    const auto prezzo = Leggi_PZ_PREZZIBASE(contesto, articolo, listino, kDepositoDdtAcqua, 0);
    // A failed price read does not stop the check; the failure is noted and the other tests go on.
    if (prezzo.errore())
        c.fallimenti.push_back(prezzo.fallimento);
    c.prezzoListino = prezzo.valore;
    // Tested before the account and the group, so the call charge article gets its own message
    // even when it has neither.
    if (articolo == articoloChiamata) {
        c.messaggio = QStringLiteral("La riga si riferisce al diritto di chimata. Si può "
                                     "modificare solo da gestione DDT.");
        return c;
    }
    const auto conto = attributoArticolo(contesto, articolo, 15);
    if (conto.errore())
        c.fallimenti.push_back(conto.fallimento);
    if (conto.valore.trimmed().isEmpty()) {
        c.messaggio = QStringLiteral(
            "L'Articolo Digitato non ha la contropartita del ricavo.Impossibile proseguire.");
        return c;
    }
    const auto gruppo = gruppoArticolo(contesto, articolo);
    if (gruppo.errore())
        c.fallimenti.push_back(gruppo.fallimento);
    c.gruppo = gruppo.valore;
    // Marks that the check got as far as the group; after an earlier return, gruppo has not been
    // read.
    c.gruppoLetto = true;
    // 0 means no group and has its own message, while a value outside 1 to 4, such as 5, is
    // reported as not handled. Groups 1 to 4 leave the message empty.
    if (c.gruppo == 0)
        c.messaggio = QStringLiteral(
            "L'Articolo Digitato non ha il Gruppo statistico (1=Feriale 2=Fer.Notturno "
            "3=Festivo 4=Fes.Notturno.Impossibile proseguire.");
    else if (c.gruppo < 1 || c.gruppo > 4)
        c.messaggio = QStringLiteral("L'Articolo Digitato appartiene a un Gruppo statistico non "
                                     "gestito.Impossibile proseguire.");
    return c;
}

Lettura<RigheScritte> riscriviRiga(const ContestoHost& contesto, const ContestoRigaAcqua& riga,
                                   const CampiRigaAcqua& campi, qint16 prgRiga, qint16 numRiga) {
    auto r = rigaDiTrasporto(contesto, riga, campi);
    if (r.errore())
        return r.fallitaCome<RigheScritte>();
    // The old numbers are put back so that the row keeps its identity and its place in the list.
    r.valore.Prg_Movimento_Riga = prgRiga;
    r.valore.Num_Riga = numRiga;
    // prgRiga is also passed as the row to delete and must be above 0: with 0 the old row would
    // stay and this one would be numbered as new.
    return scriviRigheAcqua(contesto, {r.valore}, prgRiga);
}

Lettura<RigheScritte> aggiungiRighe(const ContestoHost& contesto, const ContestoRigaAcqua& riga,
                                    const CampiRigaAcqua& campi, bool conChiamata) {
    const auto trasporto = rigaDiTrasporto(contesto, riga, campi);
    if (trasporto.errore())
        return trasporto.fallitaCome<RigheScritte>();
    // The transport row comes first and takes the lower number: after a greatest number of 3 it
    // becomes 4 and the call charge 5.
    QList<RigaTrasportoAcqua> righe{trasporto.valore};
    if (conChiamata) {
        const auto chiamata = rigaDiChiamata(contesto, riga);
        // Both rows are ready before anything is written, so a failure in the charge leaves the
        // document without a lone transport row.
        if (chiamata.errore())
            return chiamata.fallitaCome<RigheScritte>();
        righe << chiamata.valore;
    }
    // The 0 says there is no old row, which makes the write number the rows instead of deleting
    // one.
    return scriviRigheAcqua(contesto, righe, 0);
}

} // namespace DdtAcqua
