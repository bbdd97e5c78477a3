#include "exchange/kwelo/EsportazioneKwelo.h"

#include "core/ConsegnaFile.h"
#include "core/RecordTelematico.h"
#include "core/RiprovaDisco.h"
#include "exchange/CorniceExport.h"
#include "exchange/kwelo/ParametriKwelo.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/InvioMossoAltrove.h"
#include "suitedb/RecordParametri.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <memory>

namespace Kwelo {

namespace {

// A step of the files tried again at the user's word; another failure is told by its number and
// ends the preparation, as the files would not be the run's own.
bool passoKwelo(Dialoghi& dialoghi, const std::function<std::optional<ErroreFile>()>& passo) {
    return passoRiprovato(dialoghi, kTitoloExpKweloE, passo, AltroErroreDisco::RigaSuccessiva);
}

void informaKwelo(Dialoghi& dialoghi, const QString& testo) {
    dialoghi.messaggio(testo, kTitoloExpKweloE, Dialoghi::Icona::Informazione);
}

const QString kTitoloFileKwelo = QStringLiteral("Generazione file di Export");

// An old file of the run the new one can take the place of: a folder under its name cannot.
std::optional<ErroreFile> sostituibileKwelo(const QString& percorso) {
    if (QFileInfo(percorso).isDir())
        return ErroreFile::daNumero(EISDIR, percorso);
    return std::nullopt;
}

// Yes/No before an old file is replaced: false when the user keeps it.
bool sovrascrivereKwelo(Dialoghi& dialoghi, const QString& percorso) {
    return dialoghi.domandaSiNo(QStringLiteral("Il file <") + percorso +
                                    QStringLiteral("> già esiste.") + kACapo +
                                    QStringLiteral("Vuoi Sovrascriverlo ?"),
                                kTitoloFileKwelo, Dialoghi::Icona::Nessuna, Dialoghi::Risposta::No);
}

// The two files of a run: one writer a file, so that one name in both boxes is one file. The
// first failed write stops the writing: the run then ends without its send.
class ScrittoreKwelo {
public:
    explicit ScrittoreKwelo(const FileKwelo& file) {
        movimenti_ = writer(file.movimenti);
        anagrafiche_ = writer(file.anagrafiche);
    }
    void movimento(const QString& riga) { Scrivi_Record(*movimenti_, riga); }
    void anagrafica(const QString& riga) { Scrivi_Record(*anagrafiche_, riga); }
    // Both files created empty, then written: the first failure.
    std::optional<ErroreFile> crea() {
        for (auto& [percorso, f] : file_)
            if (!errore_)
                errore_ = f->crea();
        return errore_;
    }
    // What is kept written out, the files closed: the first failure of the run.
    std::optional<ErroreFile> chiudi() {
        for (auto& [percorso, f] : file_)
            if (auto e = f->chiudi(); e && !errore_)
                errore_ = std::move(e);
        return errore_;
    }

private:
    FileTelematico* writer(const QString& percorso) {
        auto& f = file_[percorso];
        if (!f) {
            f = std::make_unique<FileTelematico>(percorso);
            // A block at a time: a failure comes back from the record that fills one, or from
            // chiudi().
            f->scriviABlocchi();
        }
        return f.get();
    }
    void Scrivi_Record(FileTelematico& f, const QString& riga) {
        if (!errore_)
            errore_ = f.aggiungi(riga);
    }

    std::map<QString, std::unique_ptr<FileTelematico>> file_;
    std::optional<ErroreFile> errore_;
    FileTelematico* movimenti_ = nullptr;
    FileTelematico* anagrafiche_ = nullptr;
};

struct CorsaKwelo {
    const SelezioneKwelo& s;
    const ContestoHost& host;
    LettureKwelo& letture;
    CostruttoreKwelo& costruttore;
    ContatoriKwelo& contatori;
    ScrittoreKwelo& scrittore;
    const std::function<void(const QString&)>& pannello;
};

// What the building of a record owes the user, shown before the record is written.
QString riportato(const CorsaKwelo& c, const RecordPreparato& preparato) {
    riportaAvvisi(c.host, preparato.avvisi);
    return preparato.record;
}

void scriviMovimentoKwelo(CorsaKwelo& c, const RecordPreparato& preparato) {
    c.scrittore.movimento(riportato(c, preparato));
}

void scriviClienteKwelo(CorsaKwelo& c, const QString& cliente) {
    c.scrittore.anagrafica(riportato(c, c.costruttore.Prepara_Record_AnaGra(cliente)));
    ++c.contatori.contatori[6];
}

// The master records' table as the company connection reaches it, for a join.
QString anagraficheDallAzienda(const ContestoHost& host) {
    return host.azienda.dialetto().tabellaComune(host.nomeDbAzienda, host.nomeDbComune,
                                                 QStringLiteral("CA_ANAGRAFICHE"));
}

// The document filter in the query: the depot and the types of the boxes. The engine may
// compare codes without case or trailing blanks: Filtra_Testate_Documenti still decides.
struct FiltroQuery {
    QString condizioni; // " AND ..." on MG_MOVMAGT t
    Parametri valori;
};

FiltroQuery filtroQuery(const FiltroKwelo& filtro) {
    FiltroQuery f;
    // A blank depot matches a head without one, which the engine's equality would not.
    if (!filtro.deposito.isEmpty()) {
        f.condizioni = QStringLiteral(" AND t.cod_dep_mov = ?");
        f.valori << filtro.deposito;
    }
    QStringList tipi;
    bool vuoto = false;
    Parametri valoriTipi;
    for (const QString& box : filtro.tipi) {
        if (box.isEmpty())
            vuoto = true; // a blank box takes the heads without a type
        else if (!valoriTipi.contains(box)) {
            tipi << QStringLiteral("?");
            valoriTipi << box;
        }
    }
    QStringList casi;
    if (!tipi.isEmpty())
        casi << QStringLiteral("t.cod_tipodoc IN (") + tipi.join(QStringLiteral(", ")) + u')';
    if (vuoto)
        casi << QStringLiteral("t.cod_tipodoc IS NULL OR t.cod_tipodoc = ''");
    f.condizioni += QStringLiteral(" AND (") + casi.join(QStringLiteral(" OR ")) + u')';
    f.valori += valoriTipi;
    return f;
}

void Esamina_MG_MOVMAG_T(CorsaKwelo& c) {
    c.contatori.numDocumenti = 0;
    const QDate da = QDate::fromString(c.s.dataIniziale, QStringLiteral("yyyyMMdd"));
    const QDate a = QDate::fromString(c.s.dataFinale, QStringLiteral("yyyyMMdd")).addDays(1);
    FiltroKwelo filtro;
    filtro.deposito = c.s.deposito;
    for (int i = 0; i < 4; ++i)
        filtro.tipi[static_cast<size_t>(i)] =
            c.s.caselle[static_cast<size_t>(CampoKwelo::kPrimoTipoDoc + i)];
    filtro.intervallo = c.s.intervallo;
    const FiltroQuery query = filtroQuery(filtro);
    const Parametri valori = Parametri{da, a} + query.valori;
    const Db& azienda = c.host.azienda;
    // The heads with their customer's account (column 10) and master record (11 to 22), each
    // customer taken once.
    QList<TestataKwelo> ammesse;
    qint64 lette = 0;
    DbError errore = c.host.azienda.scorriQuery(
        QStringLiteral("SELECT t.prg_movimento, t.cod_dep_mov, t.cod_tipodoc, t.cod_clifor_c, "
                       "t.Des_Num_Doc, t.sig_serie_doc, t.Dat_Doc, t.cod_caucon_fatt, "
                       "t.cod_attivita_cont, t.val_tot_doc_fatt, (%1), %2 FROM MG_MOVMAGT t "
                       "LEFT JOIN %3 a ON a.cod_anagra = t.cod_clifor_c "
                       "WHERE t.dat_movimento >= ? AND t.dat_movimento < ?%4 "
                       "ORDER BY t.dat_movimento, t.prg_movimento")
            .arg(azienda.dialetto().primeRighe(
                     1, QStringLiteral("p.cod_piacont FROM CO_CLIFOR_PIACONT p WHERE "
                                       "p.cod_clifor = t.cod_clifor_c AND p.ind_clifor = 'C'")),
                 c.letture.colonneAnagrafica(), anagraficheDallAzienda(c.host), query.condizioni),
        valori, [&](const RigaCorrente& r) {
            ++lette;
            TestataKwelo t;
            t.prgMovimento = r.value(0).toLongLong();
            t.deposito = Db::testo(r.value(1));
            t.tipoDoc = Db::testo(r.value(2));
            t.cliente = Db::testo(r.value(3));
            t.desNumDoc = r.value(4);
            t.serie = r.value(5);
            t.datDoc = Db::data(r.value(6));
            t.causale = r.value(7);
            t.attivita = r.value(8);
            t.totale = r.value(9);
            // A head without a customer leaves its code "" to the readers.
            if (!r.isNull(3) && !c.letture.contoLetto(t.cliente))
                c.letture.ricordaConto(t.cliente, ValoriHost::testoItaliano(r.value(10)));
            if (!r.isNull(3) && !c.letture.anagraficaLetta(t.cliente))
                c.letture.ricordaAnagrafica(t.cliente, r, 11);
            if (Filtra_Testate_Documenti(filtro, t) == 0)
                ammesse.append(std::move(t));
            return true;
        });
    // The movements file opens when the period has a movement, whatever its type and depot.
    bool conMovimenti = lette > 0;
    if (errore.ok() && !conMovimenti) {
        const auto primo = c.host.azienda.scalare(
            azienda.dialetto().primeRighe(
                1, QStringLiteral("1 FROM MG_MOVMAGT WHERE dat_movimento >= ? AND "
                                  "dat_movimento < ?")),
            {da, a});
        errore = primo.errore;
        conMovimenti = primo.ok() && primo.valore.has_value();
    }
    if (!errore.ok()) {
        riporta(c.host.dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAG_T"), errore});
        ammesse.clear();
        conMovimenti = false;
    }
    // The revenue rows of all the documents taken, read at once.
    QHash<qint64, QList<RigaKwelo>> ricavi;
    if (!ammesse.isEmpty()) {
        for (const TestataKwelo& t : ammesse)
            ricavi.insert(t.prgMovimento, {});
        const DbError e = c.host.azienda.scorriQuery(
            QStringLiteral("SELECT r.prg_movimento, r.cod_cpartita, r.val_cpartita, r.Cod_Iva "
                           "FROM VN_DOCUMENTO_CONTR r "
                           "JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento "
                           "WHERE t.dat_movimento >= ? AND t.dat_movimento < ?%1 "
                           "ORDER BY r.prg_movimento, r.prg_riga_contr")
                .arg(query.condizioni),
            valori, [&](const RigaCorrente& q) {
                const auto it = ricavi.find(q.value(0).toLongLong());
                if (it != ricavi.end())
                    it->append(RigaKwelo{q.value(1), q.value(2), q.value(3)});
                return true;
            });
        if (!e.ok())
            riporta(c.host.dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAG_T"), e});
    }
    if (conMovimenti) {
        scriviMovimentoKwelo(c,
                             c.costruttore.Prepara_Record_Movime(QStringLiteral("00"), {}, 0, 0));
        for (const TestataKwelo& t : ammesse) {
            ++c.contatori.numDocumenti;
            if (c.pannello)
                c.pannello(Prepara_Riga_Pannello(t));
            const auto letto = c.letture.tipoFattura(t.tipoDoc);
            if (letto.errore())
                riporta(c.host, letto.fallimento);
            const qint16 tipo = letto.valore;
            const bool notaCredito = tipo == 4;
            scriviMovimentoKwelo(
                c, c.costruttore.Prepara_Record_Movime(QStringLiteral("01"), {}, 0, tipo, &t));
            scriviMovimentoKwelo(
                c, c.costruttore.Prepara_Record_Movime(QStringLiteral("02"), {}, 0, tipo, &t));
            bool prima = true;
            for (const RigaKwelo& riga : std::as_const(ricavi[t.prgMovimento])) {
                if (prima) {
                    const QString contropartita =
                        riga.contropartita.isNull() ? QString() : Db::testo(riga.contropartita);
                    scriviMovimentoKwelo(
                        c, c.costruttore.Prepara_Record_Movime(QStringLiteral("03"),
                                                               notaCredito ? QStringLiteral("A")
                                                                           : QStringLiteral("D"),
                                                               1, tipo, &t, &riga, contropartita));
                    prima = false;
                }
                scriviMovimentoKwelo(c, c.costruttore.Prepara_Record_Movime(
                                            QStringLiteral("03"),
                                            notaCredito ? QStringLiteral("D") : QStringLiteral("A"),
                                            0, tipo, &t, &riga));
            }
            scriviMovimentoKwelo(
                c, c.costruttore.Prepara_Record_Movime(QStringLiteral("05"), {}, 0, 0, &t));
            if (!c.s.tutteAnagrafiche)
                scriviClienteKwelo(c, t.cliente);
        }
    }
    scriviMovimentoKwelo(c, c.costruttore.Prepara_Record_Movime(QStringLiteral("06"), {}, 0, 0));
}

void Esamina_CO_CLIFOR(CorsaKwelo& c) {
    // The customers with their master records (columns 1 to 12).
    QStringList clienti;
    const DbError errore = c.host.azienda.scorriQuery(
        QStringLiteral("SELECT c.cod_clifor, %1 FROM CO_CLIFOR c "
                       "LEFT JOIN %2 a ON a.cod_anagra = c.cod_clifor "
                       "WHERE c.ind_clifor = 'C' ORDER BY c.cod_clifor")
            .arg(c.letture.colonneAnagrafica(), anagraficheDallAzienda(c.host)),
        {}, [&](const RigaCorrente& r) {
            const QString codice = Db::testo(r.value(0));
            if (!c.letture.anagraficaLetta(codice))
                c.letture.ricordaAnagrafica(codice, r, 1);
            clienti << codice;
            return true;
        });
    if (!errore.ok()) {
        riporta(c.host.dialoghi, Fallimento{QStringLiteral("Esamina_CO_CLIFOR"), errore});
        return;
    }
    for (const QString& codice : std::as_const(clienti)) {
        const auto anagrafica = c.letture.Leggi_CA_ANAGRAFICHE(codice, 1);
        if (anagrafica.errore())
            riporta(c.host, anagrafica.fallimento);
        if (!anagrafica.trovato())
            continue;
        ++c.contatori.numDocumenti;
        scriviClienteKwelo(c, codice);
    }
}

} // namespace

qint16 Verifica_Esistenza_Path_Archivi(const QString& cartella, const QString& movimenti,
                                       const QString& anagrafiche, Dialoghi& dialoghi,
                                       FileKwelo& file) {
    const QString destinazione = cartellaConSeparatore(cartella.trimmed());
    bool mancante = false;
    const bool fatta = passoKwelo(dialoghi, [&]() -> std::optional<ErroreFile> {
        auto e = creaCartellaUnLivello(destinazione);
        if (e && e->tipo == ErroreFile::Tipo::PercorsoMancante) {
            mancante = true;
            return std::nullopt;
        }
        return e;
    });
    if (mancante) {
        informaKwelo(dialoghi,
                     QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto "
                                    "o non esiste. Impossibile continuare."));
        return 1;
    }
    if (!fatta)
        return 1;
    file.movimenti = unisciPercorso(destinazione, movimenti);
    file.anagrafiche = unisciPercorso(destinazione, anagrafiche);
    const auto sostituibile = [&](const QString& percorso) {
        return passoKwelo(dialoghi, [&] { return sostituibileKwelo(percorso); });
    };
    if (QFileInfo::exists(file.movimenti)) {
        if (!sovrascrivereKwelo(dialoghi, file.movimenti))
            return 1;
        if (!sostituibile(file.movimenti) || !sostituibile(file.anagrafiche))
            return 1;
    } else if (QFileInfo::exists(file.anagrafiche)) {
        // An old customers file without its movements file is asked about too.
        if (!sovrascrivereKwelo(dialoghi, file.anagrafiche))
            return 1;
        if (!sostituibile(file.anagrafiche))
            return 1;
    }
    return 0;
}

EsitoKwelo eseguiKwelo(const SelezioneKwelo& s, const ContestoHost& host,
                       const std::function<void(const QString&)>& pannello) {
    EsitoKwelo esito;
    Dialoghi& dialoghi = host.dialoghi;
    if (const auto rifiuto = CorniceExport::controllaPeriodo(
            s.dataIniziale, s.dataFinale, s.testoDataCreazione.trimmed().isEmpty())) {
        QApplication::beep();
        informaKwelo(dialoghi, rifiuto->messaggio);
        esito.fuoco = rifiuto->fuoco;
        return esito;
    }

    // A blank name would make the folder itself the file; a name with a path would leave it.
    const struct {
        int casella;
        const char* testo;
    } nomiKwelo[] = {
        {CampoKwelo::kFileMovimenti, "Occorre impostare il nome del file dei Movimenti"},
        {CampoKwelo::kFileAnagrafiche, "Occorre impostare il nome del file delle Anagrafiche"},
    };
    for (const auto& nome : nomiKwelo) {
        const QString& testo = s.caselle[static_cast<size_t>(nome.casella)];
        const bool vuoto = testo.trimmed().isEmpty();
        if (vuoto) {
            QApplication::beep();
            informaKwelo(dialoghi, QString::fromUtf8(nome.testo));
        }
        if (vuoto || !parteDiPercorsoAmmessa(testo, QStringLiteral("nome del file"), dialoghi,
                                             kTitoloExpKweloE)) {
            esito.fuoco = QStringLiteral("Tx_Par_Tra_%1").arg(nome.casella);
            return esito;
        }
    }

    // Why the delivery does not start: an interrupted run recovered, the folder busy, a failure.
    const auto nonAvviata = [&](const std::optional<QString>& avviso,
                                const std::optional<Fallimento>& fallimento) {
        if (fallimento)
            riporta(host, *fallimento);
        else if (avviso)
            informaKwelo(dialoghi, *avviso);
        esito.fine = FineKwelo::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    };
    // What a killed run left, put right and told before anything is prepared.
    if (auto r = ConsegnaFile::recupera(host.azienda, kEsportazioneKwelo, kVociKwelo);
        r.avviso || r.fallimento)
        return nonAvviata(r.avviso, r.fallimento);
    FileKwelo file;
    if (Verifica_Esistenza_Path_Archivi(
            s.caselle[CampoKwelo::kCartella], s.caselle[CampoKwelo::kFileMovimenti],
            s.caselle[CampoKwelo::kFileAnagrafiche], dialoghi, file) != 0) {
        esito.fine = FineKwelo::NonPreparata;
        esito.fuoco = QStringLiteral("Ricerca_DDT");
        return esito;
    }
    auto avvio = ConsegnaFile::inizia(
        host.azienda,
        {kEsportazioneKwelo,
         kVociKwelo,
         cartellaConSeparatore(s.caselle[CampoKwelo::kCartella].trimmed()),
         {QFileInfo(file.movimenti).fileName(), QFileInfo(file.anagrafiche).fileName()},
         true});
    if (!avvio.consegna)
        return nonAvviata(avvio.avviso, avvio.fallimento);
    ConsegnaFile& consegna = *avvio.consegna;
    esito.fuoco = QStringLiteral("Dt_0");
    // A run stopped by a failure: the send is not stored, and what stood under the final names
    // is replaced by files cut back to nothing, as a run starts them.
    const auto fallita = [&](const Fallimento& fallimento) {
        riporta(host, fallimento);
        if (auto f = consegna.concludi())
            riporta(host, *f);
        esito.fine = FineKwelo::Fallita;
        return esito;
    };
    const auto scrittura = [](const ErroreFile& e) {
        return Fallimento{QStringLiteral("Scrivi_Record"), DbError::diFile(e)};
    };

    ScrittoreKwelo scrittore(
        {consegna.percorso(file.movimenti), consegna.percorso(file.anagrafiche)});
    if (const auto e = scrittore.crea())
        return fallita(scrittura(*e));
    LettureKwelo letture(host);
    CostruttoreKwelo costruttore(
        {.societa = s.caselle[CampoKwelo::kSocieta], .dataCreazione = s.dataCreazione},
        esito.contatori, letture);
    costruttore.Azzera_Vettori();
    CorsaKwelo corsa{s, host, letture, costruttore, esito.contatori, scrittore, pannello};
    Esamina_MG_MOVMAG_T(corsa);
    if (s.tutteAnagrafiche)
        Esamina_CO_CLIFOR(corsa);
    if (pannello)
        pannello(QString());
    if (const auto e = scrittore.chiudi())
        return fallita(scrittura(*e));

    // The send stored and the files registered in one transaction: they take their names with
    // it. A period without documents stores no send; its files are handed over as written. A
    // send another workstation stored meanwhile rolls it back.
    const bool conDocumenti = esito.contatori.numDocumenti != 0;
    const QString progressivo = progressivoInvioKwelo(s.caselle[CampoKwelo::kProgressivo]);
    std::optional<Fallimento> fallimento;
    std::optional<VettoreParametri> altrove; // the record as another workstation stored it
    {
        Transazione t(host.azienda);
        Fallimento::primo(fallimento, kRoutineScriveExport, t.errore());
        if (!fallimento) {
            InvioAltrove verifica =
                verificaInvio(host.azienda, kRecordKwelo, [&](const VettoreParametri& v) {
                    return v[CampoKwelo::kProgressivo].trimmed() == s.ultimoInvio.trimmed();
                });
            fallimento = std::move(verifica.fallimento);
            if (verifica.altrove)
                altrove = verifica.memorizzato;
        }
        // A send stored elsewhere: rolled back as the transaction goes.
        const auto avanti = [&] {
            return !fallimento && !altrove;
        };
        if (avanti() && conDocumenti)
            Fallimento::primo(fallimento, kRoutineScriveExport,
                              registraInvioKwelo(host.azienda, progressivo, s.testoDataCreazione));
        if (avanti())
            fallimento = consegna.registra(host.azienda, esito.contatori.numDocumenti);
        if (avanti())
            Fallimento::primo(fallimento, kRoutineScriveExport, t.conferma());
    }
    if (fallimento || altrove)
        consegna.annullata();
    if (fallimento)
        return fallita(*fallimento);
    if (altrove) {
        // The files under their names stay as they were: they may be the other send's.
        if (auto f = consegna.rinuncia())
            riporta(host, *f);
        esito.progressivo = (*altrove)[CampoKwelo::kProgressivo];
        esito.data = (*altrove)[CampoKwelo::kDataUltimo];
        informaKwelo(dialoghi, testoInvioMossoAltrove(esito.progressivo));
        esito.fine = FineKwelo::InviatoAltrove;
        return esito;
    }
    consegna.confermata();
    if (auto f = consegna.concludi()) {
        riporta(host, *f);
        esito.fine = FineKwelo::Fallita;
        return esito;
    }
    esito.consegnati = consegna.consegnati();
    const QString consegnati = ConsegnaFile::rigaConsegnati(esito.consegnati);
    if (!conDocumenti) {
        informaKwelo(dialoghi, QStringLiteral(
                                   "Non Ci Sono documenti da trattare per il periodo selezionato") +
                                   consegnati);
        esito.fine = FineKwelo::NessunDocumento;
        return esito;
    }
    const QString aCapo = QStringLiteral("\n\r");
    informaKwelo(dialoghi, QStringLiteral("Elaborazione Terminata. sono state esportate:") + aCapo +
                               QStringLiteral("- Documenti di vendita:  ") +
                               QString::number(esito.contatori.contatori[1]) + aCapo +
                               QStringLiteral("- Anagrafiche clienti.:  ") +
                               QString::number(esito.contatori.contatori[6]) + aCapo + consegnati);
    esito.progressivo = progressivo;
    esito.data = s.testoDataCreazione;
    esito.fine = FineKwelo::Completata;
    return esito;
}

} // namespace Kwelo
