/*
 * Imports the DDTs of a text file one by one. Esamina_FILE reads and groups the whole file first,
 * then takes each group through the filter, the customer check, the field and column checks and
 * the duplicate search, and only then to postaDdtWeb, which writes it in a transaction of its own.
 * A rejected DDT is logged and the run goes on, unless the user declines to continue. The read
 * cache, the VAT codes and the customer results are shared by all the DDTs of a run;
 * StatoImportWeb brings the parameters and takes back the counters and the last number imported.
 */
#include "exchange/web_ddt_import/ImportDdtWeb.h"

#include "core/FiltriTasti.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/web_ddt_import/FileDdtWeb.h"
#include "exchange/web_ddt_import/ScrittureDdtWeb.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ColonneHost.h"
#include "hostdb/ListiniIva.h"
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

#include <QHash>

namespace {

const QString kRoutineEsameWeb = QStringLiteral("Esamina_FILE");
const QString kProseguiDdtWeb = QStringLiteral("Prosegui con la elaborazione del DDT successivo ?");

// One line of the file with its fields.
struct LineaDdtWeb {
    FileDdtWeb::Linea linea;
    FileDdtWeb::CampiRiga campi;
    int numero = 0; // its line in the file, from 1
};

// The consecutive lines of one DDT number.
struct GruppoWeb {
    // The leading digits of the number as read, so "12", "000012" and "12/A" on consecutive lines
    // form one DDT.
    qint64 valore = 0;
    QList<LineaDdtWeb> linee;
};

// What became of one DDT, told once its transaction has ended.
struct EsitoDdtWeb {
    enum class Tipo { Postato, Scartato };
    Tipo tipo = Tipo::Postato;
    QString motivo;           // Scartato: after the log line
    bool chiedi = false;      // Scartato: the head was not written, the user is asked
    QStringList osservazioni; // Postato: remarks on rows written
};

// The lines of the file, cleaned and trimmed, blank ones left out, grouped by DDT number.
// Or the failure to read it.
Lettura<QList<GruppoWeb>> leggiGruppiWeb(const QString& percorso) {
    const FileIntero file = FileIntero::leggi(percorso);
    if (file.errore)
        return Lettura<QList<GruppoWeb>>::fallita(kRoutineEsameWeb, DbError::diFile(*file.errore));
    QString testo = Cp1252::decode(file.contenuto);
    // The pairs go first: replacing the lone "\r" before them would turn each line end into two
    // and double the line numbers.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    QList<GruppoWeb> gruppi;
    // The pieces are views into testo, which must stay unchanged during the loop; each is copied
    // before it is cleaned.
    const auto righe = QStringView(testo).split(u'\n');
    int numero = 0;
    for (const auto& vista : righe) {
        // Counted before blank lines are dropped, so the number matches the line seen in an
        // editor.
        ++numero;
        QString riga = vista.toString();
        Elimina_Car_Speciali(riga);
        riga = riga.trimmed();
        if (riga.isEmpty())
            continue;
        LineaDdtWeb l;
        l.linea = FileDdtWeb::dividiLinea(riga);
        l.campi = FileDdtWeb::campiRiga(l.linea.resto);
        l.numero = numero;
        const qint64 valore = FileDdtWeb::valoreNumero(l.linea.numero);
        // Only neighbouring lines are joined: numbers 12, 12, 13, 12 give three groups, the last a
        // second group for 12.
        if (gruppi.isEmpty() || gruppi.last().valore != valore)
            gruppi.append(GruppoWeb{valore, {}});
        gruppi.last().linee.append(l);
    }
    // An empty file is not a failure: it gives no groups, and the run ends normally with nothing
    // acquired.
    return {Esito::kTrovato, gruppi};
}

// The first value of the DDT's lines that its host column would refuse, as the run log states
// it after the DDT's refusal; "" when the columns take them all.
QString valoreRifiutatoWeb(const GruppoWeb& gruppo, const QString& file) {
    for (const LineaDdtWeb& l : gruppo.linee) {
        const auto& c = l.campi;
        const QString rifiutato = ColonneHost::primoRifiutato(
            file, l.numero,
            {{QStringLiteral("Articolo"), u"MG_MOVMAGR", u"cod_art", c.articolo, c.articolo},
             // The row's description carries the batch.
             {QStringLiteral("Lotto"), u"MG_MOVMAGR", u"des_articolo_riga", c.lotto,
              c.descrizione + QStringLiteral(" Lotto ") + c.lotto},
             {QStringLiteral("Quantità"), u"MG_MOVMAGR", u"Qta_Merce", c.quantita, c.quantita},
             {QStringLiteral("Prezzo"), u"MG_MOVMAGR", u"Prz_Merce", c.prezzo, c.prezzo},
             {QStringLiteral("Aliquota Iva"), u"CA_IVA", u"Prc_Iva", c.aliquota, c.aliquota}});
        // One refused value is enough, since the DDT is rejected whole. The leading space
        // separates it from the log sentence it follows.
        if (!rifiutato.isEmpty())
            return u' ' + rifiutato;
    }
    return QString();
}

// The VAT codes of the rows: box 8, the customer's own, the code of the line's rate.
class IvaRigheWeb {
public:
    // The context is kept by reference and must outlive this object; the default code is owned.
    IvaRigheWeb(const ContestoHost& contesto, QString predefinita)
        : contesto_(contesto), predefinita_(std::move(predefinita)) {}

    // The VAT code of a row of the customer at the rate; or the failure of a read, not kept (the
    // next call reads again).
    Lettura<QString> codice(const QString& cliente, const QString& aliquota) {
        auto cli = clienti_.constFind(cliente);
        if (cli == clienti_.constEnd()) {
            const auto letto = Leggi_CO_CLIFOR(contesto_, cliente, 19, kCliente);
            if (letto.errore())
                return letto;
            cli = clienti_.insert(cliente, letto.valore.trimmed());
        }
        // The most specific code wins: that of the line's rate, then the customer's, then box 8.
        // With "A" in box 8 and "B" on the customer, a line without a rate gets "B", and so does a
        // line whose rate has no code.
        QString iva = cli->isEmpty() ? predefinita_ : *cli;
        if (aliquota.isEmpty())
            return {Esito::kTrovato, iva};
        auto perAliquota = aliquote_.constFind(aliquota);
        if (perAliquota == aliquote_.constEnd()) {
            const auto letto = Leggi_CA_IVA(contesto_, 1, aliquota, 1);
            if (letto.errore())
                return letto;
            // A rate that is not found is kept as "", so later rows fall back at once without
            // another read. A failed read has already returned and leaves no entry.
            perAliquota =
                aliquote_.insert(aliquota, letto.trovato() ? letto.valore.trimmed() : QString());
        }
        return {Esito::kTrovato, perAliquota->isEmpty() ? iva : *perAliquota};
    }

private:
    const ContestoHost& contesto_;
    QString predefinita_;
    QHash<QString, QString> clienti_;
    QHash<QString, QString> aliquote_;
};

struct DdtWeb {
    QString numero; // six digits
    // Kept as text for messages and the log, which may need it before the date has been checked.
    QString dataLetta;
    // Set only after every line of the group has passed difettoRiga.
    QDate data;
    QString serie;
    QString cliente;
    QString gruppo;
};

EsitoDdtWeb scartoWeb(QString motivo = QString()) {
    EsitoDdtWeb e;
    e.tipo = EsitoDdtWeb::Tipo::Scartato;
    e.motivo = std::move(motivo);
    return e;
}

// One DDT, whole in one transaction or not at all.
EsitoDdtWeb postaDdtWeb(const ContestoHost& contesto, CacheLetture& cache, IvaRigheWeb& ive,
                        const StatoImportWeb& stato, const DdtWeb& ddt, const GruppoWeb& gruppo) {
    EsitoDdtWeb esito;
    Transazione transazione(contesto.azienda);
    if (!transazione.ok()) {
        riporta(contesto, Fallimento{kRoutineEsameWeb, transazione.errore()});
        return scartoWeb();
    }
    const QString tipo = stato.Tx_Par_Tra[6].trimmed();
    const QString conto = stato.Tx_Par_Tra[7].trimmed();
    // Filled by scriviTestata and read by scriviRighe, so the head has to be written before the
    // rows, which would otherwise carry an empty price list.
    QString listinoDdt;

    RichiestaRegistrazione r;
    r.routine = kRoutineEsameWeb;
    // Both callbacks capture locals by reference, so the request must not be kept beyond this
    // call.
    r.scriviTestata = [&](qint32 movimento, qint32) {
        listinoDdt = stato.Tx_Par_Tra[9].trimmed();
        return ImportWeb::INSERT_MG_MOVMAGT(contesto, ddt.numero, ddt.cliente, ddt.data,
                                            qint16(ddt.data.year()), ddt.serie, tipo, listinoDdt,
                                            movimento, &cache);
    };
    r.scriviRighe = [&](qint32 movimento, qint32) {
        // The sales document of the movement is inserted once, before the rows; if it is refused,
        // no row is tried.
        Dati_Documento_Vendita documento;
        documento.Prg_Mov_Doc = movimento;
        documento.Cod_Cliente = ddt.cliente;
        documento.Dat_Documento = ddt.data;
        documento.Forma_Ridotta = true;
        EsitoScrittura scritte = INSERT_VN_DOCUMENTO(contesto, documento);
        if (scritte.Salta != 0)
            return scritte;
        qint16 numeroRiga = 0;
        for (const auto& l : gruppo.linee) {
            const auto iva = ive.codice(ddt.cliente, l.campi.aliquota);
            // A failed VAT read stops the DDT with Salta 1, and the failures gathered so far are
            // put before the new one so that none is lost.
            if (iva.errore())
                return EsitoScrittura(1, QString(), iva.fallimento).anteponi(scritte.Fallimenti);
            // Each row carries the date of its own line, while the head carries that of the first.
            // The dereference relies on difettoRiga having accepted every line of the group.
            const QDate data = *FileDdtWeb::dataCalendario(l.linea.data);
            RigheImportate::Dati_Riga_Importata riga;
            riga.Cod_Art = l.campi.articolo;
            riga.Descrizione = l.campi.descrizione;
            riga.Cod_Iva = iva.valore;
            riga.Data = data;
            riga.Anno = qint16(data.year());
            riga.Quantita = l.campi.quantita;
            riga.Prezzo = l.campi.prezzo;
            riga.Conto = conto;
            riga.Cod_Tipodoc = tipo;
            riga.Listino = listinoDdt;
            riga.Prg_Movimento = movimento;
            // Incremented before use, so rows are numbered from 1 in file order.
            riga.Num_Riga = ++numeroRiga;
            EsitoScrittura scritta =
                ImportWeb::INSERT_MG_MOVMAGR(contesto, riga, l.campi.lotto, &cache);
            // A nonzero Salta abandons the DDT. A row with Salta 0 and a message was written with
            // a remark, which the caller logs as a partial load.
            if (scritta.Salta != 0)
                return scritta.anteponi(scritte.Fallimenti);
            if (!scritta.Msg.isEmpty())
                esito.osservazioni.append(scritta.Msg);
            scritte.conFallimenti(scritta);
        }
        return scritte;
    };
    // The number has been cut to six characters, so its value is at most 999999 and fits the
    // narrower type.
    r.numeroDocumento = qint32(FileDdtWeb::valoreNumero(ddt.numero));
    r.documento.gruppo = ddt.gruppo;
    r.documento.data = ddt.data;
    // Group, date, deposit and series must stay equal to those in the key of Esamina_FILE, or the
    // duplicate search would look for another document than the one posted.
    r.documento.deposito = QStringLiteral("000");
    r.documento.serie = ddt.serie;
    r.aggiornamento.senzaSerieEsatta = true;

    const auto postato = registraDocumento(contesto, r);
    // Shown after the rollback; a failure beside a posted DDT refuses its commit.
    riporta(contesto, postato.esito.Fallimenti);
    if (postato.registrato()) {
        // Registration alone does not make the DDT count as posted: if the commit fails it is
        // returned as rejected, and the remarks collected on its rows are dropped with it.
        if (const DbError errore = transazione.conferma()) {
            if (!ArchiviComuniPrima::daRifare(contesto))
                riporta(contesto, Fallimento{kRoutineEsameWeb, errore});
            return scartoWeb();
        }
        return esito;
    }
    // A refused head gives no reason text but makes the caller ask whether to go on; another
    // refusal puts its message in the log and the run continues unasked.
    const bool testataRifiutata = postato.rifiuto == DocumentoPostato::Rifiuto::Testata;
    EsitoDdtWeb scarto = scartoWeb(testataRifiutata ? QString() : postato.esito.Msg);
    scarto.chiedi = testataRifiutata;
    return scarto;
}

} // namespace

// Used by both the check before the run and the reading itself, so the two look at the same file.
QString percorsoFileWeb(const StatoImportWeb& stato) {
    return unisciPercorso(stato.Tx_Par_Tra[4].trimmed(), stato.file);
}

bool Verifica_Esistenza_Files_Origine(const StatoImportWeb& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda) {
    const QString percorso = percorsoFileWeb(stato);
    // The choice of a file is listed before its existence, because with an empty name the path
    // would hold no file to look for.
    return verificaOrigine({PassoOrigine::rifiuto(stato.file.isEmpty(), kFileOrigineNonScelto),
                            PassoOrigine::file(percorso, fileOrigineMancante(percorso))},
                           dialoghi, titolo, sonda);
}

// The date enters the name as given, so it must be in a form without "/".
QString nomeLogImportWeb(const QString& dataFinale) {
    if (dataFinale.isEmpty())
        return QStringLiteral("Imp_DDT.log");
    return QStringLiteral("Imp_DTT_al_") + dataFinale + QStringLiteral(".log");
}

// The value returned is the defect, "" when the customer can be used, and its outcome is kTrovato
// in both cases: callers test errore() first, then the text. cliente may be filled even when a
// defect is returned, since the later checks run on the code already found.
Lettura<QString> CONTROLLA_ES_CLIENTE(const ContestoHost& contesto, const QString& partitaIva,
                                      QString& cliente) {
    const auto difetto = [](QString testo) {
        return Lettura<QString>{Esito::kTrovato, std::move(testo)};
    };
    cliente.clear();
    // Stops here so that a blank VAT number is not searched for among the parties.
    if (partitaIva.trimmed().isEmpty())
        return difetto(QStringLiteral("Il DDT in esame non ha la partita iva del Cliente"));
    const auto parte = Leggi_CA_ANAGRAFICHE(contesto, partitaIva, kPerPartitaIva);
    if (parte.errore())
        return parte.fallitaCome<QString>();
    if (!parte.trovato())
        return difetto(QStringLiteral("Il Cliente con partita iva <") + partitaIva +
                       QStringLiteral("> non esiste in CA_ANAGRAFICHE"));
    cliente = parte.valore.toString().trimmed();
    // The code comes from the party's record, so this and the two reads after it can only follow
    // that search.
    const auto anagrafica = Leggi_CO_CLIFOR(contesto, cliente, 1, kCliente);
    if (anagrafica.errore())
        return anagrafica.fallitaCome<QString>();
    if (!anagrafica.trovato())
        return difetto(QStringLiteral("Il Cliente con codice <") + cliente +
                       QStringLiteral("> non esiste in CO_CLIFOR"));
    const auto conto = Leggi_CO_CLIFOR_PIACONT(contesto, cliente, kCliente);
    if (conto.errore())
        return conto.fallitaCome<QString>();
    if (!conto.trovato())
        return difetto(
            QStringLiteral("Il Cliente <") + cliente +
            QStringLiteral("> non ha il Sottoconto di appartenenza in CO_CLIFOR_PIACONT"));
    const auto pagamento = Leggi_CO_CLIFOR(contesto, cliente, 10, kCliente);
    if (pagamento.errore())
        return pagamento.fallitaCome<QString>();
    // Tests the value and not the outcome, so a customer without a record and one with an empty
    // payment code get the same message.
    if (pagamento.valore.isEmpty())
        return difetto(QStringLiteral("Il Cliente <") + cliente +
                       QStringLiteral("> non ha il Codice Pagamento"));
    return difetto(QStringLiteral(""));
}

// Returns true when the DDT is to be left out. An empty lower bound turns off its filter, whatever
// the upper one holds, and both bounds are included.
bool Filtra_Testate_Documenti(const StatoImportWeb& stato, const QString& data, QString& numero) {
    if (!stato.Da_Data_DDT.isEmpty()) {
        // "05/03/2009" becomes "20090305", which sorts as text in calendar order; the bounds must
        // have the same form.
        const QString aaaammgg = data.mid(6, 4) + data.mid(3, 2) + data.left(2);
        if (aaaammgg < stato.Da_Data_DDT || aaaammgg > stato.A_Data_DDT)
            return true;
    }
    // Rewrites the caller's number too: "12" becomes "000012". Equal width lets the text
    // comparison below follow numeric order, provided the bounds also have six digits.
    numero = FileDdtWeb::seiCifre(numero);
    if (stato.N_DDT[0].isEmpty())
        return false;
    return numero < stato.N_DDT[0] || numero > stato.N_DDT[1];
}

// Gives false when the file cannot be read or the user declines to go on. DDTs posted before that
// point stay posted, as each has its own transaction.
EsitoEsameWeb Esamina_FILE(const ContestoHost& contesto, StatoImportWeb& stato, FileLog& log,
                           const std::function<void(const QString&)>& pannello) {
    // Num_Errori is not reset here: it is only added to, starting from the caller's value.
    stato.Num_DDT_Acquisiti = 0;
    const auto letti = leggiGruppiWeb(percorsoFileWeb(stato));
    if (letti.errore()) {
        riporta(contesto.dialoghi, letti.fallimento); // before any posting
        return {false};
    }
    const QList<GruppoWeb>& gruppi = letti.valore;
    const QString serie = stato.Tx_Par_Tra[10].trimmed();
    const QString tipo = stato.Tx_Par_Tra[6].trimmed();
    CacheLetture cache(contesto);
    IvaRigheWeb ive(contesto, stato.Tx_Par_Tra[8].trimmed());
    // The customer checks of each VAT number, once a run: the run writes no customer.
    struct ClienteControllato {
        QString difetto;
        QString cliente;
    };
    // The key is the VAT number as read. Defects are kept as well as good results, so a second DDT
    // of the same customer is rejected without new reads, though it is logged and asked about
    // again.
    QHash<QString, ClienteControllato> controllati;
    qint64 scartato = 0;
    const auto chiedi = [&](const QString& primaParte) {
        return contesto.dialoghi.domanda(primaParte + QStringLiteral("\n\r") + kProseguiDdtWeb,
                                         QStringLiteral("Conferma"));
    };

    for (const auto& gruppo : gruppi) {
        const auto& prima = gruppo.linee.first().linea;
        if (pannello)
            pannello(QStringLiteral(" Esame DDT n.<") + prima.numero + QStringLiteral("> del <") +
                     prima.data + QStringLiteral(">. Attendere Prego"));
        // Skips a further group with the number the user was last asked about, for instance 12
        // again after a 13 that the filter left out. Zero means none, so a DDT whose number has no
        // leading digits is not skipped here.
        if (scartato != 0 && scartato == gruppo.valore)
            continue;
        DdtWeb ddt;
        ddt.numero = prima.numero;
        ddt.dataLetta = prima.data;
        ddt.serie = serie;
        // Also brings ddt.numero to six characters, which the messages, the duplicate key and the
        // posting below rely on. A DDT left out here is neither logged nor counted as an error.
        if (Filtra_Testate_Documenti(stato, prima.data, ddt.numero))
            continue;

        // Every DDT not taken has its line in the run log, with the reason.
        const auto scarta = [&](const QString& motivo) {
            ++stato.Num_Errori;
            log.scrivi(QStringLiteral("Il DDT n.") + ddt.numero + QStringLiteral(" del ") +
                       ddt.dataLetta + QStringLiteral(" è stato scartato.") + motivo);
        };
        auto controllato = controllati.constFind(prima.partitaIva);
        if (controllato == controllati.constEnd()) {
            const auto difetto = CONTROLLA_ES_CLIENTE(contesto, prima.partitaIva, ddt.cliente);
            // A database failure is not stored, so the next DDT with this VAT number is checked
            // afresh.
            if (difetto.errore()) {
                riporta(contesto, difetto.fallimento);
                scarta(u' ' + difetto.fallimento.testo());
                continue;
            }
            controllato = controllati.insert(prima.partitaIva, {difetto.valore, ddt.cliente});
        }
        // Needed when the result was already stored, because CONTROLLA_ES_CLIENTE has then not run
        // for this DDT.
        ddt.cliente = controllato->cliente;
        if (const QString& difetto = controllato->difetto; !difetto.isEmpty()) {
            scarta(u' ' + difetto + u'.');
            if (!chiedi(difetto + QStringLiteral(". il DDT n.<") + ddt.numero +
                        QStringLiteral("> del <") + ddt.dataLetta +
                        QStringLiteral("> verrà scartato.")))
                return {false};
            scartato = gruppo.valore;
            continue;
        }

        QString difetto;
        // Ends at the first defect; i + 1 is the place of the row within the DDT, not its line in
        // the file.
        for (int i = 0; i < gruppo.linee.size() && difetto.isEmpty(); ++i)
            difetto = FileDdtWeb::difettoRiga(gruppo.linee[i].linea, gruppo.linee[i].campi, i + 1);
        if (difetto.isEmpty())
            difetto = valoreRifiutatoWeb(gruppo, stato.file);
        if (!difetto.isEmpty()) {
            scarta(difetto);
            continue;
        }
        // Must stay after the loop above, which guarantees that this text is a calendar date.
        ddt.data = *FileDdtWeb::dataCalendario(ddt.dataLetta);

        const auto gruppoTipo = cache.Leggi_MG_TIPODOC(6, tipo);
        if (gruppoTipo.errore()) {
            riporta(cache.contesto(), gruppoTipo.fallimento);
            scarta(u' ' + gruppoTipo.fallimento.testo());
            continue;
        }
        // The group of the document type is part of the duplicate key, so it has to be read before
        // the search.
        ddt.gruppo = gruppoTipo.valore;
        DuplicatiDocumento::ChiaveDocumento chiave;
        chiave.anno = qint16(ddt.data.year());
        chiave.gruppo = ddt.gruppo;
        chiave.deposito = QStringLiteral("000");
        chiave.serie = serie;
        chiave.numero = ddt.numero;
        const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiave);
        if (letto.errore())
            riporta(contesto, letto.fallimento);
        const qint16 doppio = letto.esito;
        if (doppio == Esito::kErroreDb) {
            scarta(u' ' + letto.fallimento.testo());
            continue;
        }
        if (doppio == Esito::kTrovato) {
            scarta(QStringLiteral(" Il DDT n.") + ddt.numero + serie +
                   QStringLiteral(" è già presente su q/."));
            if (!chiedi(QStringLiteral("Il DDT n.<") + ddt.numero + serie +
                        QStringLiteral("> del <") + ddt.dataLetta +
                        QStringLiteral("> è già presente su q/ e quindi non verrà importato.")))
                return {false};
            scartato = gruppo.valore;
            continue;
        }
        // Reached only by a DDT about to be posted; those filtered out or rejected for their
        // fields leave the remembered number in place.
        scartato = 0;

        // The posting changes neither the counters nor the log; both are updated below from the
        // result it returns.
        const EsitoDdtWeb esito = ArchiviComuniPrima::registra<EsitoDdtWeb>(
            contesto, [&] { return postaDdtWeb(contesto, cache, ive, stato, ddt, gruppo); });
        if (esito.tipo == EsitoDdtWeb::Tipo::Scartato) {
            scarta(esito.motivo);
            if (esito.chiedi) {
                if (!chiedi(QStringLiteral("Il DDT n.<") + ddt.numero + QStringLiteral("> del <") +
                            ddt.dataLetta + QStringLiteral("> verrà scartato.")))
                    return {false};
                scartato = gruppo.valore;
            }
            continue;
        }
        ++stato.Num_DDT_Acquisiti;
        // The DDT counts as acquired, and each remark on its rows also counts as an error with a
        // log line of its own.
        for (const QString& osservazione : esito.osservazioni) {
            ++stato.Num_Errori;
            log.scrivi(QStringLiteral("Il DDT n.") + ddt.numero + QStringLiteral(" del ") +
                       ddt.dataLetta + QStringLiteral(" è stato caricato parzialmente.") +
                       osservazione);
        }
        // The last number only moves forward. A stored "000120/A" reads as 120, since reading
        // stops at "/"; a DDT read as 1000121 was posted as "000121", so the remainder 121 is
        // compared and replaces it, while 119 would not.
        if (FileDdtWeb::valoreNumero(stato.Tx_Par_Tra[3]) < gruppo.valore % 1000000) {
            stato.Tx_Par_Tra[2] = ddt.dataLetta;
            stato.Tx_Par_Tra[3] =
                serie.isEmpty() ? ddt.numero : ddt.numero + QStringLiteral("/") + serie;
        }
    }
    // True means the file was gone through to its end, even if DDTs were rejected; the counters
    // tell how many were acquired.
    return {true};
}
