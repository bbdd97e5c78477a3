/*
 * Checks a consortium delivery file as a whole and, if no error was counted, posts its DDTs in two
 * passes, first the seal documents and then the fee documents. Esamina_FILE drives the run: it
 * reads the lines, resolves customers through ClientiConsorzio, groups neighbouring lines by
 * number and hands each group to PassoConsorzio::posta. That method opens a transaction, looks for
 * a duplicate, and writes header and rows through callbacks given to registraDocumento. The
 * outcome travels back in an EsitoDdtConsorzio, so that logging, counting and questions to the
 * user happen once the transaction is over. StatoImportConsorzio carries parameters in and
 * counters out.
 */
#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "exchange/ValoreNonValido.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/consortium_ddt_import/ScrittureDdtConsorzio.h"
#include "exchange/consortium_ddt_import/ValoriRigaConsorzio.h"
#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/DuplicatiDocumento.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/FileIntero.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <QFileInfo>
#include <QHash>

#include <vector>

using Consorzio::Campi_Riga;

namespace {

const QString kRoutineEsameFileConsorzio = QStringLiteral("Esamina_FILE");
const QString kRoutineCampiRigaConsorzio = QStringLiteral("Estrae_Campi_Riga");
const QString kRoutinePrezzoConsorzio = QStringLiteral("Ricerca_Prezzo_Su_Parametri");
const QString kProseguiDdtConsorzio =
    QStringLiteral("Prosegui con la elaborazione del DDT successivo ?");
// Goes into both the duplicate key and the registered document; the two must agree, or the
// duplicate check would look in a different deposit from the one posted to.
const QString kDepositoConsorzio = QStringLiteral("000");

// A line of the file with its number, split and checked.
struct RigaFileConsorzio {
    int numero = 0;
    Campi_Riga campi;
};

// The parties of the run, each looked up once: by VAT number or tax code, and their payment
// and VAT codes.
class ClientiConsorzio {
public:
    // Keeps a reference, so the context must outlive this object.
    explicit ClientiConsorzio(const ContestoHost& contesto) : contesto_(contesto) {}

    // The party code, not found ("") when none matches; or the read's failure, not kept (the
    // next call reads again).
    Lettura<QString> parte(const QString& chiave, const QString& tipo) {
        // The type is part of the key, so the same text searched as a VAT number ("P") and as a
        // tax code ("C") gives two separate entries.
        const QString k = tipo + u'|' + chiave;
        if (const auto trovata = parti_.constFind(k); trovata != parti_.constEnd())
            return tenuto(*trovata);
        const auto letta = LettureImport::Leggi_CA_ANAGRAFICHE_SU_Q(contesto_, chiave, tipo, 0);
        if (letta.errore())
            return letta;
        const QString codice = letta.trovato() ? letta.valore : QString();
        // An empty code is stored too: a party that does not exist is searched in the archive
        // once, however many lines name it.
        parti_.insert(k, codice);
        return tenuto(codice);
    }
    // Field selettore of the customer, not found ("") when the customer or the field is
    // missing; or the read's failure, not kept.
    Lettura<QString> campo(const QString& cliente, qint16 selettore) {
        // The selector comes first because its digits cannot contain the bar, so two different
        // selector and customer pairs cannot build the same key.
        const QString k = QString::number(selettore) + u'|' + cliente;
        if (const auto trovato = campi_.constFind(k); trovato != campi_.constEnd())
            return tenuto(*trovato);
        const auto letto = Leggi_CO_CLIFOR(contesto_, cliente, selettore, kCliente);
        if (letto.errore())
            return letto;
        const QString valore = letto.trovato() ? letto.valore : QString();
        campi_.insert(k, valore);
        return tenuto(valore);
    }

private:
    // Rebuilds the outcome from the stored text alone: empty means not found. A cached answer thus
    // looks the same to the caller as a fresh one.
    static Lettura<QString> tenuto(const QString& valore) {
        return {valore.isEmpty() ? Esito::kNonTrovato : Esito::kTrovato, valore};
    }

    const ContestoHost& contesto_;
    QHash<QString, QString> parti_;
    QHash<QString, QString> campi_;
};

// The date of a line as "dd/mm/yyyy" with a two-digit year completed, as RovesciaData does.
QString dataCompletaConsorzio(const QString& data) {
    QString d = data.trimmed();
    // Eight characters mean a two-digit year: "05/03/12" splits into "05/03/" and "12" and becomes
    // "05/03/2012". Text of another length passes through unchanged.
    if (d.size() == 8)
        d = d.left(6) + QStringLiteral("20") + d.mid(6);
    return d;
}

// Gives an invalid QDate when the text does not fit the pattern; posta tests for that before it
// opens a transaction.
QDate dataConsorzio(const QString& data) {
    return QDate::fromString(dataCompletaConsorzio(data), QStringLiteral("dd/MM/yyyy"));
}

// Filtra_Testate_Documenti: true when the DDT lies in the period and the number range.
bool ddtSelezionatoConsorzio(const SelezioneConsorzio& s, const QString& data,
                             const QString& numero6) {
    // Both bounds are inclusive and compared as text, which follows date order for yyyymmdd and
    // numeric order for six padded digits: "000099" < "000100". Only the start tells whether a
    // limit applies, so an end must come with it; against an empty end every non-empty value would
    // count as beyond the limit.
    if (!s.dataIniziale.isEmpty()) {
        const QString d = dataRovesciata(data);
        if (d < s.dataIniziale || d > s.dataFinale)
            return false;
    }
    if (!s.numeroIniziale.isEmpty() && (numero6 < s.numeroIniziale || numero6 > s.numeroFinale))
        return false;
    return true;
}

// The series of a line in the pass: in the fee pass the Rosso series (box 46), when set, for
// a wine that is not Brunello; else the pass's series.
QString serieLineaConsorzio(const Consorzio::BoxConsorzio& box, int tipo, const Campi_Riga& c) {
    // The wine is recognised by its first eight characters in any case, so "Brunello 2007" keeps
    // the series of the pass. That series is in box 10 for pass 0 and box 15 for pass 1.
    const QString rosso = box[46].trimmed();
    if (tipo == 1 && !rosso.isEmpty() && c.Tipo_Vino.left(8).toUpper() != QLatin1String("BRUNELLO"))
        return rosso;
    return box[std::size_t(10 + 5 * tipo)].trimmed();
}

// What became of one DDT of a pass, told once its transaction has ended.
struct EsitoDdtConsorzio {
    // TestataScartata is kept apart from Scartato because only a refused header makes Esamina_FILE
    // ask whether to go on; after the other discards the run continues by itself.
    enum class Tipo { Postato, Presente, TestataScartata, Scartato };
    Tipo tipo = Tipo::Postato;
    QString messaggio;    // Scartato: the writer's message after the log line
    QStringList parziali; // Postato: the remarks on written rows, one log line each
    QStringList riporti;  // price cells that hold no number
};

// One pass over the file: tipo 0 writes seal documents, tipo 1 fee documents. It holds references
// to the run's context, caches and state, so it must not outlive them.
class PassoConsorzio {
public:
    PassoConsorzio(const ContestoHost& contesto, CacheLetture& cache, ClientiConsorzio& clienti,
                   StatoImportConsorzio& stato, int tipo)
        : contesto_(contesto), cache_(cache), clienti_(clienti), stato_(stato), tipo_(tipo) {}

    // The DDT of the lines, all of one number.
    EsitoDdtConsorzio posta(const std::vector<const RigaFileConsorzio*>& righe,
                            const QString& numero6, const QString& serie);

private:
    QString box(int indice) const { return stato_.Tx_Par_Tra[std::size_t(indice)]; }
    // The two passes have parallel blocks of parameters five boxes apart: parametro(6) reads box 6
    // in the seal pass and box 11 in the fee pass. Boxes that serve one pass alone, such as 46 to
    // 48, are read with box instead.
    QString parametro(int piu) const { return box(piu + 5 * tipo_).trimmed(); }
    // The rows of one line; false when the customer's VAT code could not be read or the writer
    // refused a row (its message in esito). The failures of that read and of the writers go to
    // scritture, in order, unreported.
    bool righeDellaLinea(const Campi_Riga& c, const QString& cliente, const QDate& data,
                         qint16 anno, const QString& listino, const QString& serie,
                         qint32 movimento, qint16& numeroRiga, const QString& numero6,
                         EsitoDdtConsorzio& esito, std::vector<Fallimento>& scritture);
    // One row; false when refused. A remark on a written row goes to esito.parziali, the
    // writer's failures (a written row may leave one) to scritture, unreported.
    bool scriviRiga(Dati_Riga_Consorzio& riga, const QString& serieLog, const QString& numero6,
                    EsitoDdtConsorzio& esito, bool& conOsservazione,
                    std::vector<Fallimento>& scritture);

    const ContestoHost& contesto_;
    CacheLetture& cache_;
    ClientiConsorzio& clienti_;
    StatoImportConsorzio& stato_;
    int tipo_;
};

bool PassoConsorzio::scriviRiga(Dati_Riga_Consorzio& riga, const QString& serieLog,
                                const QString& numero6, EsitoDdtConsorzio& esito,
                                bool& conOsservazione, std::vector<Fallimento>& scritture) {
    const EsitoScrittura scritta =
        ImportConsorzio::INSERT_MG_MOVMAGR(contesto_, riga, parametro(8), &cache_);
    // Copied before the refusal test, so the failures of a refused row reach the caller as well.
    scritture.insert(scritture.end(), scritta.Fallimenti.begin(), scritta.Fallimenti.end());
    if (scritta.Salta != 0) {
        esito.messaggio = scritta.Msg;
        return false;
    }
    // An accepted row that still carries a message is a remark: the row counts as written, and the
    // caller uses the flag to leave out the remaining rows of that line.
    conOsservazione = !scritta.Msg.isEmpty();
    if (conOsservazione)
        esito.parziali.append(QStringLiteral("Il DDT n.") + Consorzio::numeroConSegno(numero6) +
                              serieLog + QStringLiteral(" del ") +
                              riga.Data.toString(QStringLiteral("yyyy-MM-dd")) +
                              QStringLiteral(" è stato caricato parzialmente.") + scritta.Msg);
    return true;
}

bool PassoConsorzio::righeDellaLinea(const Campi_Riga& c, const QString& cliente, const QDate& data,
                                     qint16 anno, const QString& listino, const QString& serie,
                                     qint32 movimento, qint16& numeroRiga, const QString& numero6,
                                     EsitoDdtConsorzio& esito, std::vector<Fallimento>& scritture) {
    // A failed read refuses the DDT, while a customer without a VAT code falls back on the
    // parameter of the pass. Treating the two alike would post rows with the default code only
    // because the archive did not answer.
    const auto ivaCliente = clienti_.campo(cliente, 19);
    if (ivaCliente.errore()) {
        scritture.push_back(ivaCliente.fallimento);
        esito.messaggio = QStringLiteral(" Errore nella lettura di CO_CLIFOR");
        return false;
    }
    const QString iva = !ivaCliente.valore.isEmpty() ? ivaCliente.valore : parametro(8);
    // Each call takes the next row number, so call it just for rows about to be written. The
    // counter belongs to the whole document: with a heading, a fee and a note per line, the first
    // line gets rows 1 to 3 and the second 4 to 6.
    const auto base = [&]() {
        Dati_Riga_Consorzio r;
        r.Data = data;
        r.Anno = anno;
        r.Cod_Tipodoc = parametro(6);
        r.Listino = listino;
        r.Prg_Movimento = movimento;
        r.Num_Riga = ++numeroRiga;
        return r;
    };
    // Builds the row with a price, of kind 1 for the seal and 2 for the fee. The price is looked
    // up by the first three characters of the article code and by the format; cells that hold no
    // number are collected in esito.riporti and reported after the transaction.
    const auto articolo = [&](int tipoArticolo) {
        Dati_Riga_Consorzio r = base();
        const Consorzio::ArticoloConsorzio a = Consorzio::Forma_Articolo(tipoArticolo, c);
        r.Cod_Art = a.codice;
        r.Descrizione = a.descrizione;
        r.Cod_Iva = iva;
        r.Conto = parametro(7);
        r.Quantita = c.Quantita;
        r.Prezzo = Consorzio::Ricerca_Prezzo_Su_Parametri(a.codice.left(3), a.formato,
                                                          stato_.Tx_Par_Tra, &esito.riporti);
        return r;
    };
    // A text row under the article code "D". It sets no quantity, price, account or VAT code,
    // which stay at the defaults of the structure.
    const auto nota = [&](const QString& testo) {
        Dati_Riga_Consorzio r = base();
        r.Cod_Art = QStringLiteral("D");
        r.Descrizione = testo;
        return r;
    };
    bool osservazione = false;
    // The seal pass writes a single row for each line; the heading and note rows below belong to
    // the fee pass.
    if (tipo_ == 0) {
        Dati_Riga_Consorzio r = articolo(1);
        return scriviRiga(r, parametro(10), numero6, esito, osservazione, scritture);
    }
    const QString serieRosso = box(46).trimmed();
    const QString intestazione = box(48).trimmed();
    // The heading precedes the fee row, and is written for each line whose own series is the Rosso
    // one, not once per document.
    if (!serieRosso.isEmpty() && serie == serieRosso && !intestazione.isEmpty()) {
        Dati_Riga_Consorzio r = nota(intestazione);
        if (!scriviRiga(r, serie, numero6, esito, osservazione, scritture))
            return false;
        // A remark ends the rows of this line but not the document: returning true lets posta go
        // on with the next line, whereas false would undo the whole DDT.
        if (osservazione)
            return true;
    }
    Dati_Riga_Consorzio quota = articolo(2);
    if (!scriviRiga(quota, parametro(10), numero6, esito, osservazione, scritture))
        return false;
    if (osservazione)
        return true;
    // The closing note comes last, so a remark on it has no further rows to hold back.
    if (const QString testo = box(47).trimmed(); !testo.isEmpty()) {
        Dati_Riga_Consorzio r = nota(testo);
        return scriviRiga(r, serie, numero6, esito, osservazione, scritture);
    }
    return true;
}

EsitoDdtConsorzio PassoConsorzio::posta(const std::vector<const RigaFileConsorzio*>& righe,
                                        const QString& numero6, const QString& serie) {
    EsitoDdtConsorzio esito;
    // Returns a copy of esito with what it has gathered so far, so the unreadable price cells are
    // still reported for a discarded DDT.
    const auto scartato = [&esito](const QString& messaggio = QString()) {
        esito.tipo = EsitoDdtConsorzio::Tipo::Scartato;
        esito.messaggio = messaggio;
        return esito;
    };
    // The first line speaks for the whole group: customer and date of the document come from it.
    // The group must hold at least one line, since front() on an empty vector is undefined.
    const Campi_Riga& prima = righe.front()->campi;
    const QDate data = dataConsorzio(prima.Data_DDT);
    if (!data.isValid())
        return scartato(QStringLiteral(" ") +
                        valoreNonValido(QStringLiteral("Data_DDT"), prima.Data_DDT).descrizione);
    const qint16 anno = qint16(Consorzio::valore(prima.Data_DDT.trimmed().right(4)));

    // From here on, a return that does not pass through conferma leaves the DDT uncommitted,
    // header and rows together.
    Transazione transazione(contesto_.azienda);
    if (!transazione.ok()) {
        riporta(contesto_, Fallimento{kRoutineEsameFileConsorzio, transazione.errore()});
        return scartato();
    }
    const QString tipoDoc = parametro(6);
    const auto gruppo = cache_.Leggi_MG_TIPODOC(6, tipoDoc);
    if (gruppo.errore()) {
        riporta(cache_.contesto(), gruppo.fallimento);
        return scartato();
    }

    // Year, document group, deposit, series and number identify a document together, so the same
    // number can exist in both passes as long as the group or the series differs.
    DuplicatiDocumento::ChiaveDocumento chiave;
    chiave.anno = anno;
    chiave.gruppo = gruppo.valore;
    chiave.deposito = kDepositoConsorzio;
    chiave.serie = serie;
    chiave.numero = numero6;
    const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto_, chiave);
    if (letto.errore())
        riporta(contesto_, letto.fallimento);
    // A failed search must not be taken for "not found": the DDT is discarded, because posting it
    // could create a second copy.
    const qint16 doppio = letto.esito;
    if (doppio == Esito::kErroreDb)
        return scartato();
    if (doppio == Esito::kTrovato) {
        esito.tipo = EsitoDdtConsorzio::Tipo::Presente;
        return esito;
    }

    QString listino = parametro(9);
    RichiestaRegistrazione r;
    r.routine = kRoutineEsameFileConsorzio;
    // The callbacks capture local variables by reference, which holds because registraDocumento is
    // called with them before this function returns.
    r.scriviTestata = [&](qint32 movimento, qint32) {
        return ImportConsorzio::INSERT_MG_MOVMAGT(contesto_, numero6, prima.Cod_Cliente, data, anno,
                                                  serie, tipoDoc, listino, movimento, &cache_);
    };
    r.scriviRighe = [&](qint32 movimento, qint32) {
        Dati_Documento_Vendita piede;
        piede.Prg_Mov_Doc = movimento;
        piede.Cod_Cliente = prima.Cod_Cliente;
        piede.Dat_Documento = data;
        piede.Forma_Ridotta = true;
        // The sales document record is written ahead of the rows; if it is refused, no row is
        // tried.
        EsitoScrittura scritte = INSERT_VN_DOCUMENTO(contesto_, piede);
        if (scritte.Salta != 0)
            return scritte;
        // Declared outside the loop so that numbering runs on across the lines of the DDT.
        qint16 numeroRiga = 0;
        for (const RigaFileConsorzio* riga : righe) {
            // Worked out again for each line because one DDT can mix wines. The document keeps the
            // series of its first line, while this one decides whether the line gets the Rosso
            // heading and appears in the log of its remarks.
            const QString serieRiga = serieLineaConsorzio(stato_.Tx_Par_Tra, tipo_, riga->campi);
            std::vector<Fallimento> scritture;
            const bool rigaScritta =
                righeDellaLinea(riga->campi, prima.Cod_Cliente, data, anno, listino, serieRiga,
                                movimento, numeroRiga, numero6, esito, scritture);
            scritte.Fallimenti.insert(scritte.Fallimenti.end(), scritture.begin(), scritture.end());
            // Turns the refusal into the form registraDocumento reads: a non-zero Salta, with the
            // message that posta later takes back from postato.esito.Msg.
            if (!rigaScritta) {
                scritte.Salta = 1;
                scritte.Msg = esito.messaggio;
                return scritte;
            }
        }
        return scritte;
    };
    r.numeroDocumento = qint32(Consorzio::valore(numero6));
    r.documento.gruppo = gruppo.valore;
    r.documento.data = data;
    r.documento.deposito = kDepositoConsorzio;
    r.documento.serie = serie;
    r.documento.annoSerie = anno;
    r.aggiornamento.senzaSerieEsatta = true;

    const auto postato = registraDocumento(contesto_, r);
    // Shown after the rollback; a failure beside a posted DDT refuses its commit.
    riporta(contesto_, postato.esito.Fallimenti);
    if (postato.registrato()) {
        // Rows accepted by the writers count for nothing until this succeeds. When daRifare
        // answers yes, the error is not reported here; a new call of posta would start from an
        // empty outcome.
        if (const DbError errore = transazione.conferma()) {
            if (!ArchiviComuniPrima::daRifare(contesto_))
                riporta(contesto_, Fallimento{kRoutineEsameFileConsorzio, errore});
            esito.parziali.clear();
            return scartato();
        }
        return esito;
    }
    // The remarks speak of rows as loaded, and with no commit those rows do not exist, so they
    // must not reach the log.
    esito.parziali.clear();
    if (postato.rifiuto == DocumentoPostato::Rifiuto::Testata) {
        esito.tipo = EsitoDdtConsorzio::Tipo::TestataScartata;
        return esito;
    }
    // Only a refusal of the rows passes on its message; for other refusals the log line ends at
    // "scartato."
    return scartato(postato.rifiuto == DocumentoPostato::Rifiuto::Righe ? postato.esito.Msg
                                                                        : QString());
}

// The lines of the file, its heading first; or the failure to read it.
Lettura<QStringList> lineeFileConsorzio(const QString& percorso) {
    const FileIntero file = FileIntero::leggi(percorso);
    if (file.errore)
        return Lettura<QStringList>::fallita(kRoutineEsameFileConsorzio,
                                             DbError::diFile(*file.errore));
    // Splitting "a\r\nb\r\n" gives "a\r", "b\r" and an empty piece after the last newline. That
    // piece is dropped and the carriage returns are cut below, leaving "a" and "b". An empty file
    // ends up as an empty list.
    QStringList linee = Cp1252::decode(file.contenuto).split(u'\n');
    if (!linee.isEmpty() && linee.last().isEmpty())
        linee.removeLast();
    for (QString& l : linee) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    return {Esito::kTrovato, linee};
}

} // namespace

QString percorsoFileConsorzio(const StatoImportConsorzio& stato) {
    return unisciPercorso(stato.Tx_Par_Tra[4].trimmed(), stato.Tx_Par_Tra[5].trimmed());
}

bool Verifica_Esistenza_Files_Origine(const StatoImportConsorzio& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda) {
    const QString cartella = stato.Tx_Par_Tra[4].trimmed();
    const QString manca = cartellaOrigineMancante(cartella);
    const QString percorso = percorsoFileConsorzio(stato);
    // The empty name and the missing folder share one message. The checks go from the folder to
    // the file, since the file path is built from the folder.
    return verificaOrigine({PassoOrigine::rifiuto(cartella.isEmpty(), manca),
                            PassoOrigine::cartella(cartella, manca),
                            PassoOrigine::file(percorso, fileOrigineMancante(percorso))},
                           dialoghi, titolo, sonda);
}

QString nomeLogImportConsorzio(const QString& dataFinale) {
    if (dataFinale.isEmpty())
        return QStringLiteral("Imp_DDT.log");
    return QStringLiteral("Imp_DTT_al_") + dataFinale + QStringLiteral(".log");
}

EsitoEsameConsorzio Esamina_FILE(const ContestoHost& contesto, StatoImportConsorzio& stato,
                                 FileLog& log,
                                 const std::function<void(const QString&)>& pannello) {
    // Stays 0 when the run stops before a DDT has been tested against the selection.
    qint16 esitoFiltro = 0;
    // Num_Errori is not reset with the others: the caller must hand it over at zero, because the
    // test after the checking pass reads the total.
    stato.Num_DDT_Acquisiti = 0;
    stato.erroriBloccanti = false;
    const auto letto = lineeFileConsorzio(percorsoFileConsorzio(stato));
    if (letto.errore()) {
        riporta(contesto.dialoghi, letto.fallimento); // before any posting
        return {esitoFiltro};
    }
    const QStringList& linee = letto.valore;
    const QString nomeFile = QFileInfo(percorsoFileConsorzio(stato)).fileName();
    const auto mostra = [&pannello](const QString& testo) {
        if (pannello)
            pannello(testo);
    };
    // Both caches live for the whole run, so the two import passes reuse what the checking pass
    // has already found.
    ClientiConsorzio clienti(contesto);
    CacheLetture cache(contesto);

    // Splits and checks every line, logging and counting its errors; in the import passes the
    // lines with a number are kept for posting.
    const auto esaminaLinee = [&](std::vector<RigaFileConsorzio>* tenute) {
        for (qsizetype i = 1; i < linee.size(); ++i) {
            const int numero = int(i + 1);
            QString testo = linee[i];
            Elimina_Car_Speciali(testo);
            RigaFileConsorzio riga{numero, Consorzio::divideRiga(testo.trimmed())};
            Campi_Riga& c = riga.campi;
            const QString prefisso = Consorzio::prefissoRiga(numero);
            // These are reported as failures but do not raise Num_Errori by themselves; what
            // blocks the import are the messages that go through errore.
            for (const QString& nonLetto : c.numeriNonLetti)
                riporta(contesto, Fallimento{kRoutineCampiRigaConsorzio,
                                             DbError::tipoNonCorrispondente(
                                                 QStringLiteral("Tipo non corrispondente (") +
                                                 nonLetto + u')')});
            const auto errore = [&](const QString& messaggio) {
                log.scrivi(prefisso + messaggio);
                ++stato.Num_Errori;
            };
            // A line without a number is logged but not counted, so it does not block the import,
            // and it leaves the loop before it can be kept for posting.
            if (c.Num_DDT.isEmpty()) {
                log.scrivi(prefisso + Consorzio::messaggioSenzaNumero(c));
                mostra(QStringLiteral("Controllo Coerenza Riga File n.") + QString::number(numero) +
                       QStringLiteral("*****ATTENDERE PREGO*****"));
                continue;
            }
            if (const QString senza = Consorzio::messaggioSenzaCliente(c); !senza.isEmpty()) {
                errore(senza);
            } else {
                // The VAT number takes precedence; the tax code is used only when the VAT number
                // is empty.
                const bool perPiva = !c.Piva_Cliente.isEmpty();
                const auto parte =
                    clienti.parte(perPiva ? c.Piva_Cliente : c.Cod_Fisc_Cliente,
                                  perPiva ? QStringLiteral("P") : QStringLiteral("C"));
                if (parte.errore()) {
                    riporta(contesto, parte.fallimento);
                    errore(QStringLiteral("il cliente con P.Iva <") + c.Piva_Cliente +
                           QStringLiteral("> associato al DDT n. <") + c.Num_DDT +
                           QStringLiteral("> del <") + c.Data_DDT.trimmed() +
                           QStringLiteral("> non è stato letto su q/."));
                } else if (parte.valore.isEmpty()) {
                    errore(QStringLiteral("il cliente con P.Iva <") + c.Piva_Cliente +
                           QStringLiteral("> associato al DDT n. <") + c.Num_DDT +
                           QStringLiteral("> del <") + c.Data_DDT.trimmed() +
                           QStringLiteral("> non è presente su q/."));
                } else {
                    c.Cod_Cliente = parte.valore;
                    const auto pagamento = clienti.campo(c.Cod_Cliente, 10);
                    if (pagamento.errore())
                        riporta(contesto, pagamento.fallimento);
                    // A failed read leaves the code empty, so it also counts as a missing payment
                    // code and blocks the import in the checking pass.
                    c.Cod_Pag_Cliente = pagamento.errore() ? QString() : pagamento.valore;
                    if (c.Cod_Pag_Cliente.isEmpty())
                        errore(QStringLiteral("il cliente <") + c.Cod_Cliente +
                               QStringLiteral("> associato al DDT n. <") + c.Num_DDT +
                               QStringLiteral("> del <") + c.Data_DDT.trimmed() +
                               QStringLiteral("> non ha il Codice Pagamento."));
                }
            }
            for (const QString& e : Consorzio::controlliFinali(c))
                errore(e);
            if (const QString rifiutato =
                    Consorzio::valoreRifiutato(c, stato.Tx_Par_Tra, nomeFile, numero);
                !rifiutato.isEmpty())
                errore(rifiutato);
            if (tenute)
                tenute->push_back(std::move(riga));
            else
                mostra(QStringLiteral("Controllo Coerenza Riga File n.") + QString::number(numero) +
                       QStringLiteral("*****ATTENDERE PREGO*****"));
        }
    };

    esaminaLinee(nullptr);
    // The gate between checking and writing: a single counted error, on whatever line, keeps the
    // whole file from being posted.
    if (stato.Num_Errori != 0) {
        stato.erroriBloccanti = true;
        return {esitoFiltro};
    }

    for (int tipo = 0; tipo < 2; ++tipo) {
        std::vector<RigaFileConsorzio> righe;
        // The lines are split and checked afresh because this is what fills righe, customer codes
        // included. It must be complete before the grouping below, which keeps pointers into the
        // vector that a later push_back could invalidate.
        esaminaLinee(&righe);
        PassoConsorzio passo(contesto, cache, clienti, stato, tipo);
        const QString serieParametro = stato.Tx_Par_Tra[std::size_t(10 + 5 * tipo)].trimmed();
        double saltato = 0;
        // Belongs to one pass: answering no during the seal pass ends that pass, and the fee pass
        // still starts.
        bool fine = false;
        for (std::size_t i = 0; i < righe.size() && !fine;) {
            // The lines of one DDT: those that follow each other with the same number value.
            const double valoreNumero = Consorzio::valore(righe[i].campi.Num_DDT);
            std::vector<const RigaFileConsorzio*> gruppo;
            // This loop alone moves i forward, and it takes at least the line it starts from.
            // Numbers 120, 120, 121, 120 make three groups, since only neighbouring lines are
            // joined.
            while (i < righe.size() && Consorzio::valore(righe[i].campi.Num_DDT) == valoreNumero)
                gruppo.push_back(&righe[i++]);
            const Campi_Riga& prima = gruppo.front()->campi;
            mostra(QStringLiteral(" Esame DDT n.<") + prima.Num_DDT + QStringLiteral("> del <") +
                   prima.Data_DDT + QStringLiteral(">. Attendere Prego"));
            // Neighbours with the same number are already in one group, so this applies when the
            // groups in between were left out by the selection: 120 already present, 121 out of
            // range, 120 again. The user is then not asked twice.
            if (saltato != 0 && saltato == valoreNumero)
                continue;
            const QString numero6 = Consorzio::numeroSeiCifre(prima.Num_DDT);
            const bool selezionato =
                ddtSelezionatoConsorzio(stato.selezione, prima.Data_DDT, numero6);
            esitoFiltro = selezionato ? 0 : 1;
            if (!selezionato)
                continue;
            const QString serie = serieLineaConsorzio(stato.Tx_Par_Tra, tipo, prima);
            const EsitoDdtConsorzio esito = ArchiviComuniPrima::registra<EsitoDdtConsorzio>(
                contesto, [&] { return passo.posta(gruppo, numero6, serie); });
            for (const QString& riporto : esito.riporti)
                riporta(contesto, Fallimento{kRoutinePrezzoConsorzio,
                                             DbError::tipoNonCorrispondente(
                                                 QStringLiteral("Tipo non corrispondente (") +
                                                 riporto + u')')});
            // Forgets the number remembered from an earlier duplicate; only the Presente case
            // below sets it again.
            saltato = 0;
            switch (esito.tipo) {
            case EsitoDdtConsorzio::Tipo::Postato:
                // Counts documents, not numbers in the file: a DDT posted in both passes adds two.
                ++stato.Num_DDT_Acquisiti;
                for (const QString& parziale : esito.parziali) {
                    ++stato.Num_Errori;
                    log.scrivi(parziale);
                }
                // Boxes 2 and 3 follow the highest number posted, not the latest. With 118 in box
                // 3, DDT 000120 replaces both date and number, and a later 000119 changes nothing.
                if (tipo == 1 &&
                    Consorzio::valore(stato.Tx_Par_Tra[3]) < Consorzio::valore(numero6)) {
                    stato.Tx_Par_Tra[2] = prima.Data_DDT;
                    stato.Tx_Par_Tra[3] = Consorzio::numeroSenzaZeri(numero6);
                }
                break;
            case EsitoDdtConsorzio::Tipo::Presente:
                saltato = valoreNumero;
                ++stato.Num_Errori;
                log.scrivi(QStringLiteral("Il DDT n.") + Consorzio::numeroConSegno(numero6) +
                           QStringLiteral(" del ") + prima.Data_DDT +
                           QStringLiteral(" è stato scartato. Il DDT n.") + numero6 +
                           serieParametro + QStringLiteral(" è già presente su q/."));
                fine = !contesto.dialoghi.domanda(
                    QStringLiteral("Il DDT n.<") + numero6 + serieParametro +
                        QStringLiteral("> del <") + prima.Data_DDT +
                        QStringLiteral("> è già presente su q/ e quindi non verrà importato.\n\r") +
                        kProseguiDdtConsorzio,
                    QStringLiteral("Conferma"));
                break;
            case EsitoDdtConsorzio::Tipo::TestataScartata:
            case EsitoDdtConsorzio::Tipo::Scartato:
                ++stato.Num_Errori;
                log.scrivi(QStringLiteral("Il DDT n.") + Consorzio::numeroConSegno(numero6) +
                           QStringLiteral(" del ") + prima.Data_DDT +
                           QStringLiteral(" è stato scartato.") + esito.messaggio);
                if (esito.tipo == EsitoDdtConsorzio::Tipo::TestataScartata)
                    fine = !contesto.dialoghi.domanda(
                        QStringLiteral("Il DDT n.<") + numero6 + QStringLiteral("> del <") +
                            prima.Data_DDT + QStringLiteral("> verrà scartato.\n\r") +
                            kProseguiDdtConsorzio,
                        QStringLiteral("Conferma"));
                break;
            }
        }
    }
    return {esitoFiltro};
}
