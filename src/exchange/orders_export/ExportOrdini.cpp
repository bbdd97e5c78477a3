/*
 * Lists a period's orders and writes the marked ones to two files, heads and rows, marking them in
 * the database as exported. Leggi_MOV_ORDINI turns heads into LineaOrdine lines; marcaLinea sets
 * their mark; esportaOrdini takes the lines back and names the files from the last marked one.
 * There, prepara builds an order's records in memory before invia claims the order, writes them
 * and marks its rows. File lengths are noted before the writes, so that a claim rolled back takes
 * its records with it. The temporary files get their final names when ConsegnaFile concludes.
 */
#include "exchange/orders_export/ExportOrdini.h"

#include "core/ConsegnaFile.h"
#include "core/FileRecordExport.h"
#include "core/Formattazione.h"
#include "core/InvioABlocchi.h"
#include "core/MarcaturaInvio.h"
#include "core/RiprovaDisco.h"
#include "core/TestoData.h"
#include "exchange/orders_export/RecordOrdini.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString kRoutineLeggiOrdini = QStringLiteral("Leggi_MOV_ORDINI");
const QString kRoutineExportOrdini = QStringLiteral("Cmd_Export_Click");
const QString kRoutineIdOrdine = QStringLiteral("Leggi_ID_ORDINIT");

// NULL comes back as a null QString, which compares equal to an empty one: a NULL column matches
// an empty parameter in the comparisons below.
QString testoColonnaOrdini(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

QString testoExport(const QSqlRecord& r, const char* nome) {
    return testoColonnaOrdini(r.value(QString::fromLatin1(nome)));
}

QString testoIndice(const QSqlRecord& r, int colonna) {
    return testoColonnaOrdini(r.value(colonna));
}

// "?, ?, ?" for n values.
QString segnapostiOrdini(qsizetype n) {
    QString testo;
    testo.reserve(n * 3);
    for (qsizetype i = 0; i < n; ++i)
        testo += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return testo;
}

// Trailing blanks off, blanks on the right, cut to the width.
QString colonnaOrdini(const QString& valore, qsizetype larghezza) {
    return senzaBlanchiFinali(valore).leftJustified(larghezza, u' ', true);
}

// A character no file name may hold (on any system the files may be read from).
bool parteNomeFileValida(const QString& parte) {
    static const QString vietati = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : parte) {
        if (c.unicode() < 32 || vietati.contains(c))
            return false;
    }
    return parteDiPercorsoValida(parte);
}

// The places of an order, with the failures of their reads in the order they happened.
struct LuoghiLetti {
    LuoghiOrdine luoghi;
    std::vector<Fallimento> fallimenti;
};

// The parties and sites of the run, each read once.
class LuoghiDellaCorsa {
public:
    explicit LuoghiDellaCorsa(const ContestoHost& contesto)
        : contesto_(contesto), cache_(contesto) {}

    // The party's place, empty when there is no party; or the read's failure with an empty
    // place, not kept (the next call reads again).
    Lettura<LuogoOrdine> parte(const QString& codice) {
        const auto trovata = parti_.constFind(codice);
        if (trovata != parti_.cend())
            return {Esito::kTrovato, *trovata};
        LuogoOrdine luogo;
        const auto riga = cache_.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), codice);
        if (riga.errore())
            return riga.fallitaCome<LuogoOrdine>(luogo);
        // A party that is not there leaves luogo empty and is still inserted below: an unknown
        // code costs one lookup a run.
        if (riga.trovato()) {
            const QSqlRecord& r = riga.valore;
            luogo.nome = testoExport(r, "des_ragsoc");
            luogo.indirizzo = testoExport(r, "des_indir_res");
            luogo.cap = testoExport(r, "cod_cap_res");
            luogo.localita = testoExport(r, "des_localita_res");
            luogo.provincia = testoExport(r, "sig_prov_res");
        }
        parti_.insert(codice, luogo);
        return {Esito::kTrovato, luogo};
    }

    // The site's place, empty when there is no site; or the read's failure with an empty place,
    // kept as that place (the site is not read again, its failure comes back once).
    Lettura<LuogoOrdine> sede(const QString& parte, const QString& tipo, const QVariant& numero) {
        // The separator keeps the joined parts apart: party 1 with type 23 and party 12 with type
        // 3 would otherwise share the same key.
        const QString chiave = parte + u'\x1f' + tipo + u'\x1f' + numero.toString();
        const auto trovata = sedi_.constFind(chiave);
        if (trovata != sedi_.cend())
            return {Esito::kTrovato, *trovata};
        LuogoOrdine luogo;
        const auto riga = contesto_.archiviComuni().primaRiga(
            QStringLiteral("SELECT des_sede, des_indir, Cod_Cap, des_localita, sig_prov FROM ") +
                contesto_.tabellaComune(QStringLiteral("CA_SEDI")) +
                QStringLiteral(" WHERE cod_anagra_sede = ? AND ind_sede = ? AND cdn_sede = ?"),
            {parte, tipo, numero.toInt()});
        if (riga.ok() && riga.valore) {
            const QSqlRecord& r = *riga.valore;
            luogo.nome = testoIndice(r, 0);
            luogo.indirizzo = testoIndice(r, 1);
            luogo.cap = testoIndice(r, 2);
            luogo.localita = testoIndice(r, 3);
            luogo.provincia = testoIndice(r, 4);
        }
        sedi_.insert(chiave, luogo);
        if (!riga.ok())
            return Lettura<LuogoOrdine>::fallita(QStringLiteral("Leggi_CA_SEDI"), riga.errore,
                                                 luogo);
        return {Esito::kTrovato, luogo};
    }

    // The destination and the customer of the order; a place that could not be read is empty,
    // its failure kept for the caller to show.
    LuoghiLetti diOrdine(const TestataOrdine& testata) {
        LuoghiLetti letti;
        const auto luogo = [&letti](const Lettura<LuogoOrdine>& letto) {
            if (letto.errore())
                letti.fallimenti.push_back(letto.fallimento);
            return letto.valore;
        };
        const QVariant& dest = testata.parteDest;
        const QVariant& numeroSede = testata.sedeDest;
        // Without a destination party the destination stays empty, even if a site number is there:
        // a site is looked up under its party.
        if (!dest.isNull()) {
            letti.luoghi.destinazione = luogo(
                numeroSede.isNull()
                    ? parte(dest.toString())
                    : sede(dest.toString(), testoColonnaOrdini(testata.tipoSedeDest), numeroSede));
        }
        const QVariant& cliente = testata.cliente;
        if (!cliente.isNull())
            letti.luoghi.cliente = luogo(parte(cliente.toString()));
        return letti;
    }

    CacheLetture& cache() { return cache_; }

private:
    // Held by reference, so the context must outlive this object. esportaOrdini makes one object
    // per run, and the places read for one block serve the later ones.
    const ContestoHost& contesto_;
    CacheLetture cache_;
    QHash<QString, LuogoOrdine> parti_; // each party once
    QHash<QString, LuogoOrdine> sedi_;
};

// A record as the files hold it, appended to byte.
void accodaRecordOrdini(const QString& record, QByteArray& byte) {
    // Windows-1252 takes one byte a character, so a T01 of 797 characters becomes 799 bytes with
    // its line end and an R01 of 523 becomes 525.
    Cp1252::encodeAppend(record, byte);
    byte += "\r\n";
}

// Creates the run's file (its temporary name, empty: nothing else holds that name), asking
// Retry or Cancel where the cause may pass; the message names the final path. false when the
// export must stop (told).
bool creaFileOrdini(DiscoRecord& disco, const QString& percorso, const QString& finale,
                    Dialoghi& dialoghi, const QString& titolo) {
    // Goes round again after Retry; a missing folder ends at once, because trying again would not
    // create it.
    for (;;) {
        const auto errore = disco.tocca(percorso);
        if (!errore)
            return true;
        if (errore->tipo == ErroreFile::Tipo::PercorsoMancante ||
            errore->tipo == ErroreFile::Tipo::NonTrovato) {
            dialoghi.informazione(QStringLiteral("Il percorso indicato <") + finale +
                                      QStringLiteral("> non è corretto o non esiste. Impossibile "
                                                     "proseguire."),
                                  titolo);
            return false;
        }
        if (!riprovaSuDisco(*errore, dialoghi, titolo))
            return false;
    }
}

// One level; a folder that is there is no failure.
std::optional<ErroreFile> creaCartellaOrdini(const QString& cartella) {
    const QString normale = cartellaNormalizzata(cartella);
    if (QFileInfo(normale).isDir())
        return std::nullopt;
    if (QDir().mkdir(normale))
        return std::nullopt;
    // mkdir makes one level, so a missing parent is the first cause looked for; it is reported as
    // ENOENT.
    if (!QFileInfo(QFileInfo(normale).absolutePath()).isDir())
        return ErroreFile::daNumero(ENOENT, normale);
    return ErroreFile::seManca(normale).value_or(ErroreFile::daNumero(EACCES, normale));
}

// The end of a file of the run, where its next records go.
struct FileOrdini {
    QString percorso; // the temporary name the run writes
    qint64 fine = 0;
};

} // namespace

// Decides in memory whether a head belongs in the list. The type and the depot must match exactly,
// blanks included; the state comes last, and a head in state I4 passes only when ancheEsportati is
// set, while a NULL state passes as not exported.
bool Filtra_Testate_Documenti(const TestataOrdine& testata, const QString& tipoOrdine,
                              const QString& deposito, bool ancheEsportati) {
    if (testoColonnaOrdini(testata.tipoOrdine) != tipoOrdine)
        return false;
    if (testoColonnaOrdini(testata.deposito) != deposito)
        return false;
    if (ancheEsportati)
        return true;
    const QVariant& stato = testata.statoDoc;
    return stato.isNull() || stato.toString() != QLatin1String("I4");
}

QString Prepara_Riga_Pannello(const TestataOrdine& testata) {
    QString testo =
        QStringLiteral("Esame Documento n. ") + testoColonnaOrdini(testata.numDoc).trimmed();
    const QString serie = testoColonnaOrdini(testata.serieDoc).trimmed();
    if (!serie.isEmpty())
        testo += u'/' + serie;
    const QDate data = Db::data(testata.datDoc);
    testo += QStringLiteral(" del ") + ggmmaaaaDellaData(data);
    return testo;
}

QString Prepara_Riga_Pannello(const QSqlRecord& testata) {
    return Prepara_Riga_Pannello(ColonneTestataOrdine(testata).leggi(testata));
}

// Builds the list line as fixed columns between bars, then reads data, numero and serie back from
// that text, so they hold what the list shows. The id is also kept as a number, because its column
// is cut to six characters: 1234567 would show as 123456.
LineaOrdine lineaOrdine(const TestataOrdine& testata, const QString& nomeCliente) {
    LineaOrdine linea;
    const QDate data = Db::data(testata.datDoc);
    linea.idOrdine = testata.prgOrdine.toInt();
    QString testo = QStringLiteral("X|");
    testo += colonnaOrdini(ggmmaaaaDellaData(data), 10) + u'|';
    testo += colonnaOrdini(testoColonnaOrdini(testata.numDoc).trimmed(), 7) + u'|';
    testo += colonnaOrdini(testoColonnaOrdini(testata.serieDoc).trimmed(), 3) + u'|';
    testo += colonnaOrdini(testoColonnaOrdini(testata.causale), 3) + u'|';
    testo += colonnaOrdini(nomeCliente, 40) + u'|';
    testo += colonnaOrdini(QString::number(linea.idOrdine), 6) + u'|';
    linea.testo = testo;
    // Positions count from 1: X and its bar take 1 and 2, the date 3 to 12, the number 14 to 20,
    // the series 22 to 24. A changed column width moves the positions after it.
    linea.data = parte(testo, 3, 10).trimmed();
    linea.numero = parte(testo, 14, 7).trimmed();
    linea.serie = parte(testo, 22, 3).trimmed();
    linea.esportato = testoColonnaOrdini(testata.statoDoc) == QLatin1String("I4");
    return linea;
}

void marcaLinea(LineaOrdine& linea, bool marcata) {
    linea.marcata = marcata;
    if (!linea.testo.isEmpty())
        linea.testo[0] = marcata ? u'X' : u'_';
}

Lettura<QList<LineaOrdine>> Leggi_MOV_ORDINI(const ContestoHost& contesto,
                                             const ParametriExportOrdini& parametri,
                                             const RicercaOrdini& ricerca,
                                             const std::function<void(const QString&)>& pannello) {
    // A positive number in field 9 makes the period run on dat_evasione, else on dat_doc. The
    // column name goes into the SQL as text, which a placeholder cannot do, and comes from these
    // two literals.
    const bool perEvasione = ConversioniNumeriche::numeroIniziale(parametri.campo(9)) > 0;
    const QString colonna =
        perEvasione ? QStringLiteral("dat_evasione") : QStringLiteral("dat_doc");
    const QDate inizio = QDate::fromString(ricerca.inizio, QStringLiteral("yyyyMMdd"));
    const QDate fine = QDate::fromString(ricerca.fine, QStringLiteral("yyyyMMdd"));
    // The customer's name by a join on the common archives, reached from the company
    // connection.
    const QString anagrafiche = contesto.azienda.dialetto().tabellaComune(
        contesto.nomeDbAzienda, contesto.nomeDbComune, QStringLiteral("CA_ANAGRAFICHE"));
    // The heads with their columns by position, resolved from the first row's names.
    struct TestataLetta {
        TestataOrdine testata;
        QString nomeCliente;
    };
    QList<TestataLetta> lette;
    std::optional<ColonneTestataOrdine> colonne;
    int colonnaNome = -1;
    const DbError errore = contesto.azienda.scorriQuery(
        QStringLiteral("SELECT t.*, a.des_ragsoc AS nome_cliente_lista FROM OR_ORDINIT t "
                       "LEFT JOIN ") +
            anagrafiche + QStringLiteral(" a ON a.cod_anagra = t.cod_clifor_c WHERE t.") + colonna +
            QStringLiteral(" >= ? AND t.") + colonna + QStringLiteral(" <= ? ORDER BY t.") +
            colonna,
        {inizio, fine}, [&](const RigaCorrente& q) {
            // Column positions are looked up once, on the first row, and reused for the rest; with
            // no rows colonne stays empty and the loop below has nothing to do.
            if (!colonne) {
                const QSqlRecord nomi = q.record();
                colonne.emplace(nomi);
                colonnaNome = nomi.indexOf(QStringLiteral("nome_cliente_lista"));
            }
            lette.append({colonne->leggi(q), colonnaNome < 0 ? QString() : q.testo(colonnaNome)});
            return true;
        });
    if (!errore.ok())
        return Lettura<QList<LineaOrdine>>::fallita(kRoutineLeggiOrdini, errore);
    QList<LineaOrdine> linee;
    // The filter, the progress texts and the lines wait until the query has ended, so the window's
    // callback does not run while the rows are being read.
    for (const TestataLetta& l : std::as_const(lette)) {
        if (!Filtra_Testate_Documenti(l.testata, parametri.campo(5), ricerca.deposito,
                                      ricerca.ancheEsportati))
            continue;
        if (pannello)
            pannello(Prepara_Riga_Pannello(l.testata));
        linee.append(lineaOrdine(l.testata, l.nomeCliente));
    }
    return {Esito::kTrovato, linee};
}

// Composes the two file paths from prefix, reversed date, number, optional series and extension.
// With aaaammgg at 20260305, number 12, series A and extension .dat, a prefix TES gives
// TES20260305_12_A.dat. Returns either the names or a message, not both.
NomiOFallimento nomiFileOrdini(const ParametriExportOrdini& parametri, const QString& data,
                               const QString& numero, const QString& serie) {
    NomiOFallimento esito;
    QString giorno = data;
    const QString aaaammgg = RovesciaData(giorno);
    QString coda = aaaammgg + u'_' + numero;
    if (!serie.isEmpty())
        coda += u'_' + serie;
    coda += parametri.campo(10);
    const QString cartella = cartellaConSeparatore(parametri.campo(4));
    const QString testate = cartella + parametri.campo(2) + coda;
    // The folder is left out of this check; prefix, number, series and extension are in it, so a
    // number such as 12/B is refused instead of pointing into a subfolder.
    if (!parteNomeFileValida(parametri.campo(2) + coda) ||
        !parteNomeFileValida(parametri.campo(3) + coda)) {
        esito.messaggio = QStringLiteral("Il percorso indicato <") + testate +
                          QStringLiteral("> non è corretto o non esiste. Impossibile proseguire.");
        return esito;
    }
    // The two names differ in the prefix alone; with equal prefixes heads and rows would go to one
    // file.
    if (parametri.campo(2) == parametri.campo(3)) {
        esito.messaggio = QStringLiteral(
            "I prefissi dei file delle Testate e delle Righe devono essere diversi.");
        return esito;
    }
    esito.nomi = NomiFileOrdini{unisciPercorso(cartella, parametri.campo(2) + coda),
                                unisciPercorso(cartella, parametri.campo(3) + coda)};
    return esito;
}

// Runs the export in a fixed order: leftovers of an earlier run, the checks of the choices, the
// folder, the reservation of the final names, the two temporary files, then the orders by blocks,
// and last the final names. An early return leaves eseguito unset.
EsitoExportOrdini esportaOrdini(const ContestoHost& contesto, ParametriExportOrdini& parametri,
                                const QList<LineaOrdine>& linee, const QString& titolo,
                                DiscoRecord* disco) {
    EsitoExportOrdini esito;
    Dialoghi& dialoghi = contesto.dialoghi;
    // What a killed export left is put right and told before anything else, and the run stops
    // there (the folder and the names come from this run's orders: it may be another's).
    const auto recupero =
        ConsegnaFile::recupera(contesto.azienda, kEsportazioneOrdini, kVociExportOrdini);
    if (recupero.fallimento) {
        riporta(dialoghi, *recupero.fallimento);
        return esito;
    }
    if (recupero.avviso) {
        dialoghi.informazione(*recupero.avviso, titolo);
        return esito;
    }
    const LineaOrdine* ultima = nullptr;
    for (qsizetype i = linee.size() - 1; i >= 0; --i) {
        if (linee.at(i).marcata) {
            ultima = &linee.at(i);
            break;
        }
    }
    if (!ultima || ultima->data.isEmpty()) {
        dialoghi.informazione(QStringLiteral("Non è stato selezionato nessun documento"), titolo);
        return esito;
    }
    const QString tracciato = parametri.campo(6);
    if (ConversioniNumeriche::numeroIniziale(tracciato) != 1) {
        dialoghi.informazione(QStringLiteral("Il Codice Tracciato <") + tracciato +
                                  QStringLiteral("> non è gestito. Impossibile proseguire."),
                              titolo);
        return esito;
    }
    // Written into the caller's parametri, so the default extension remains there after the call;
    // it must be set before the names are composed.
    if (parametri.campo(10).isEmpty())
        parametri.campi[10] = QStringLiteral(".dat");

    const NomiOFallimento nomi =
        nomiFileOrdini(parametri, ultima->data, ultima->numero, ultima->serie);
    if (!nomi.nomi) {
        dialoghi.informazione(nomi.messaggio, titolo);
        return esito;
    }
    DiscoRecord discoProprio;
    DiscoRecord& d = disco ? *disco : discoProprio;
    const QString cartella = parametri.campo(4);
    // A write-protected result does not stop here: the loop ends and the creation of the files
    // shows whether the folder can be used. Other causes go round again after Retry.
    for (;;) {
        const auto errore = creaCartellaOrdini(cartella);
        if (!errore || errore->tipo == ErroreFile::Tipo::ProtettoScrittura)
            break;
        if (errore->tipo == ErroreFile::Tipo::PercorsoMancante ||
            errore->tipo == ErroreFile::Tipo::NonTrovato) {
            dialoghi.informazione(QStringLiteral("Il percorso indicato <") + cartella +
                                      QStringLiteral("> non è corretto o non esiste. Impossibile "
                                                     "continuare."),
                                  titolo);
            return esito;
        }
        if (!riprovaSuDisco(*errore, dialoghi, titolo))
            return esito;
    }
    // The folder is this run's until it ends: its files are written under temporary names and
    // take theirs with the marks that describe them.
    auto inizio = ConsegnaFile::inizia(contesto.azienda, {kEsportazioneOrdini,
                                                          kVociExportOrdini,
                                                          cartellaConSeparatore(cartella),
                                                          {QFileInfo(nomi.nomi->testate).fileName(),
                                                           QFileInfo(nomi.nomi->righe).fileName()},
                                                          true});
    if (!inizio.consegna) {
        if (inizio.fallimento)
            riporta(dialoghi, *inizio.fallimento);
        else
            dialoghi.informazione(*inizio.avviso, titolo);
        return esito;
    }
    ConsegnaFile& consegna = *inizio.consegna;
    FileOrdini fileTestate{consegna.percorso(nomi.nomi->testate)};
    FileOrdini fileRighe{consegna.percorso(nomi.nomi->righe)};
    if (!creaFileOrdini(d, fileTestate.percorso, nomi.nomi->testate, dialoghi, titolo) ||
        !creaFileOrdini(d, fileRighe.percorso, nomi.nomi->righe, dialoghi, titolo))
        return esito;
    // Set as soon as both files exist, so the result carries the names even if the run stops
    // later; eseguito tells whether it went through.
    esito.fileTestate = nomi.nomi->testate;
    esito.fileRighe = nomi.nomi->righe;
    // Cuts both files back to their ends at a point, told when a cut fails.
    const auto taglia = [&](qint64 testate, qint64 righe) {
        for (auto* f : {&fileTestate, &fileRighe}) {
            const qint64 lunghezza = f == &fileTestate ? testate : righe;
            if (const auto e = d.accorcia(f->percorso, lunghezza))
                dialoghi.critico(e->riporto(), titolo);
            // The end goes back with the length, so the next record is written where the removed
            // ones began.
            f->fine = lunghezza;
        }
    };
    // Writes the bytes at the file's end.
    const auto scrivi = [&](FileOrdini& f, const QByteArray& byte) {
        auto errore = d.scrivi(f.percorso, f.fine, byte);
        // After a failed write fine stays put: whatever reached the disk lies beyond it and is
        // removed by the next cut.
        if (!errore)
            f.fine += byte.size();
        return errore;
    };

    const QString committente = parametri.campi[7];
    LuoghiDellaCorsa luoghi(contesto);
    // Describes the claim: table, new state, key and the condition for an order still free. The
    // condition names NULL separately because in SQL a NULL state does not satisfy a comparison
    // with 'I4'.
    MarcaturaInvio marca(contesto.azienda,
                         {QStringLiteral("OR_ORDINIT"), QStringLiteral("cod_stato_doc = 'I4'"),
                          QStringLiteral("prg_ordine = ?"),
                          QStringLiteral("(cod_stato_doc IS NULL OR cod_stato_doc <> 'I4')")});
    marca.consegnaIn(&consegna);
    // Told once the claim is rolled back and the order's records are cut from the files.
    const auto interrompi = [&](const QString& testo, qint64 testate, qint64 righe) {
        // The rollback comes first and the message last, so no claim on the order is held while
        // the message waits to be closed.
        marca.annulla();
        taglia(testate, righe);
        dialoghi.critico(testo, titolo);
    };
    // An order on its own whose mark failed: left out when its rows refused the mark, else the
    // run stops. Told either way, after the rollback.
    const auto rifiutato = [&](const QString& voce, const DbError& errore, qint64 testate,
                               qint64 righe) {
        using InvioABlocchi::Passo;
        // Saltata lets the run go on with the next order, Fermata ends it; either way the claim
        // and the records are undone before the return.
        if (rifiutoDellaVoce(errore)) {
            interrompi(testoVoceRifiutata(voce, errore), testate, righe);
            return Passo::Saltata;
        }
        interrompi(testoMarcaRifiutata(voce, errore), testate, righe);
        return Passo::Fermata;
    };
    // Pointers into linee, which must stay unchanged until the run ends; pronti below uses the
    // same indexes.
    QList<const LineaOrdine*> marcate;
    for (const LineaOrdine& linea : linee) {
        if (linea.marcata)
            marcate.append(&linea);
    }
    // The records of each marked order, built before its block's transaction.
    struct OrdinePronto {
        bool trovato = false; // its head is there
        QByteArray testata;
        QByteArray righe;
        QVariantList righeAperte; // the numbers of the rows to mark
        QString voce;
    };
    std::vector<OrdinePronto> pronti(static_cast<size_t>(marcate.size()));
    // Fills pronti for the orders from da up to, but not including, a. It reads heads and rows
    // with one query each for the whole block, then the places, and puts the finished bytes in
    // memory; messages about fields come up here, before the block's claims. A failed query is
    // reported and returns false.
    const auto prepara = [&](qsizetype da, qsizetype a) {
        Parametri id;
        for (qsizetype i = da; i < a; ++i)
            id.append(marcate.at(i)->idOrdine);
        const QString tra = segnapostiOrdini(id.size());
        // The heads and rows of the block's orders, each read once.
        QHash<qint32, TestataOrdine> teste;
        std::optional<ColonneTestataOrdine> colonneTesta;
        DbError e = contesto.azienda.scorriQuery(
            QStringLiteral("SELECT * FROM OR_ORDINIT WHERE prg_ordine IN (%1)").arg(tra), id,
            [&](const RigaCorrente& q) {
                if (!colonneTesta)
                    colonneTesta.emplace(q.record());
                TestataOrdine t = colonneTesta->leggi(q);
                const qint32 prg = t.prgOrdine.toInt();
                teste.insert(prg, std::move(t));
                return true;
            });
        if (!e.ok()) {
            riporta(contesto, Fallimento{kRoutineIdOrdine, e});
            return false;
        }
        QHash<qint32, QList<RigaOrdine>> righeDi;
        std::optional<ColonneRigaOrdine> colonneRiga;
        int colonnaOrdine = -1;
        // num_riga in the ORDER BY fixes the order of the row records and of their counter within
        // an order.
        e = contesto.azienda.scorriQuery(
            QStringLiteral("SELECT * FROM OR_ORDINIR WHERE prg_ordine IN (%1) ORDER BY "
                           "prg_ordine, num_riga")
                .arg(tra),
            id, [&](const RigaCorrente& q) {
                if (!colonneRiga) {
                    const QSqlRecord nomi = q.record();
                    colonneRiga.emplace(nomi);
                    colonnaOrdine = nomi.indexOf(QStringLiteral("prg_ordine"));
                }
                righeDi[static_cast<qint32>(q.intero(colonnaOrdine))].append(colonneRiga->leggi(q));
                return true;
            });
        if (!e.ok()) {
            riporta(contesto, Fallimento{kRoutineExportOrdini, e});
            return false;
        }
        for (qsizetype i = da; i < a; ++i) {
            const LineaOrdine& linea = *marcate.at(i);
            OrdinePronto& p = pronti[static_cast<size_t>(i)];
            const auto testata = teste.constFind(linea.idOrdine);
            // The head is no longer there since the list was read: trovato stays false and invia
            // skips the order without a claim.
            if (testata == teste.cend())
                continue;
            p.trovato = true;
            // A place that could not be read is told and left blank; the order is exported all the
            // same.
            const LuoghiLetti luoghiOrdine = luoghi.diOrdine(*testata);
            riporta(contesto, luoghiOrdine.fallimenti);
            const RecordCostruito t01 =
                Prepara_Riga_T01(*testata, committente, luoghiOrdine.luoghi);
            for (const QString& errore : t01.errori)
                dialoghi.critico(errore);
            qint16 contatore = 0;
            for (const RigaOrdine& riga : righeDi.value(linea.idOrdine)) {
                const QVariant& ordinata = riga.ordinata;
                const QVariant& evasa = riga.evasa;
                // A row goes out when it is of type A, has both quantities and something is left:
                // 10 ordered and 4 delivered leave 6 and pass, 10 and 10 do not.
                if (testoColonnaOrdini(riga.tipoRiga) != QLatin1String("A") || ordinata.isNull() ||
                    evasa.isNull() || !(ordinata.toDouble() - evasa.toDouble() > 0))
                    continue;
                // The counter moves on for written rows alone: with rows 1, 2 and 3 and row 2
                // closed, the records are numbered 1 and 2 while righeAperte holds 1 and 3.
                const RecordCostruito r01 =
                    Prepara_Riga_R01(*testata, riga, ++contatore, committente);
                for (const QString& errore : r01.errori)
                    dialoghi.critico(errore);
                accodaRecordOrdini(r01.record, p.righe);
                p.righeAperte.append(riga.numRiga);
            }
            // The head is added even when no row was open; righe is then empty, and invia writes
            // and marks the head alone.
            accodaRecordOrdini(t01.record, p.testata);
            p.voce = QStringLiteral("l'ordine n. ") + linea.numero + linea.serie +
                     QStringLiteral(" del ") + linea.data;
        }
        return true;
    };

    // The state at the start of a block: both file ends and the count of orders. tornaAllInizio
    // restores the three together, since a rolled-back block leaves neither records nor exported
    // orders. If the block began at 1598 bytes of heads (two records of 799), the file is cut to
    // 1598.
    qint64 testateAllInizio = 0;
    qint64 righeAllInizio = 0;
    int esportatiAllInizio = 0;
    InvioABlocchi::Corsa corsa;
    corsa.prepara = prepara;
    corsa.ricordaInizio = [&] {
        testateAllInizio = fileTestate.fine;
        righeAllInizio = fileRighe.fine;
        esportatiAllInizio = esito.ordiniEsportati;
    };
    corsa.tornaAllInizio = [&] {
        taglia(testateAllInizio, righeAllInizio);
        esito.ordiniEsportati = esportatiAllInizio;
    };
    // Sends one order. In a block (daSolo false) a failure just returns Guasto, with no message
    // and no cut, since the block as a whole can go back through tornaAllInizio. Alone (daSolo
    // true) the order commits itself, and a failure is told, rolled back and cut here.
    corsa.invia = [&](qsizetype i, bool daSolo) {
        using InvioABlocchi::Passo;
        const LineaOrdine& linea = *marcate.at(i);
        const OrdinePronto& p = pronti[static_cast<size_t>(i)];
        if (!p.trovato)
            return Passo::Saltata;
        // The claim comes before the writes, so an order taken by another workstation leaves no
        // bytes in the files. linea.esportato passes on whether the list showed the order as
        // already exported, because such an order does not meet marca's condition for a free one.
        switch (marca.prendi({linea.idOrdine}, linea.esportato)) {
        case MarcaturaInvio::Esito::PresaAltrove:
            return Passo::Saltata;
        case MarcaturaInvio::Esito::Errore:
            if (!daSolo)
                return Passo::Guasto;
            return rifiutato(p.voce, marca.errore(), fileTestate.fine, fileRighe.fine);
        case MarcaturaInvio::Esito::Presa:
            break;
        }
        // Noted before the first write: if the rows fail after the head was written, both files go
        // back to here.
        const qint64 finoTestate = fileTestate.fine;
        const qint64 finoRighe = fileRighe.fine;
        auto errore = scrivi(fileTestate, p.testata);
        if (!errore && !p.righe.isEmpty())
            errore = scrivi(fileRighe, p.righe);
        if (errore) {
            if (!daSolo)
                return Passo::Guasto;
            interrompi(testoScritturaInterrotta(p.voce, *errore), finoTestate, finoRighe);
            return Passo::Fermata;
        }
        DbError rifiuto;
        // Marks the rows whose records were just written, through marca like the claim. The values
        // follow the placeholders: order 57 with rows 1 and 3 binds 57, 1, 3. With no open row the
        // update is skipped, as its IN list would be empty.
        if (!p.righeAperte.isEmpty()) {
            Parametri chiave{linea.idOrdine};
            chiave.append(p.righeAperte);
            rifiuto = marca.esegui(QStringLiteral("UPDATE OR_ORDINIR SET cod_stato_doc = 'I4' "
                                                  "WHERE prg_ordine = ? AND num_riga IN (%1)")
                                       .arg(segnapostiOrdini(p.righeAperte.size())),
                                   chiave);
        }
        // An order alone is committed here, after its bytes are written; in a block the order
        // returns still uncommitted.
        if (rifiuto.ok() && daSolo)
            rifiuto = marca.conferma();
        if (!rifiuto.ok()) {
            if (!daSolo)
                return Passo::Guasto;
            return rifiutato(p.voce, rifiuto, finoTestate, finoRighe);
        }
        ++esito.ordiniEsportati;
        return Passo::Inviata;
    };
    const InvioABlocchi::Esito invio = InvioABlocchi::esegui(marca, marcate.size(), corsa);
    marca.consegnaIn(nullptr);
    // The files are closed before concludi, since giving a final name to a file still open can
    // fail on Windows.
    d.chiudi();
    // Comes before the check on completa, so an interrupted run also hands over the orders it had
    // already confirmed.
    if (auto fallimento = consegna.concludi()) {
        riporta(dialoghi, *fallimento);
        return esito;
    }
    if (!invio.completa)
        return esito;
    esito.giaEsportati = invio.preseAltrove;
    dialoghi.informazione(
        QStringLiteral("Sono stati esportati i documenti fino al n. ") + ultima->numero +
            ultima->serie + QStringLiteral(" del ") + ultima->data +
            (esito.giaEsportati > 0
                 ? kACapo + QStringLiteral("Documenti già esportati da un'altra postazione n. ") +
                       QString::number(esito.giaEsportati)
                 : QString()) +
            ConsegnaFile::rigaConsegnati(consegna.consegnati()),
        titolo);
    esito.eseguito = true;
    return esito;
}
