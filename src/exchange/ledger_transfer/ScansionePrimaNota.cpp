#include "exchange/ledger_transfer/ScansionePrimaNota.h"

#include "core/CampiFormattati.h"
#include "core/MarcaturaInvio.h"
#include "exchange/ledger_transfer/RecordTrasferimento.h"
#include "exchange/ledger_transfer/TabellaExport.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/RigaCorrente.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <array>
#include <span>
#include <vector>

namespace {

const QString kTitoloPrimaNota = QStringLiteral("Export Prima Nota");
const QString kRoutineEsamina = QStringLiteral("Esamina_CG_PRINOTAT");
const QString kProsegui = QStringLiteral("Vuoi Proseguire con l'elaborazione ?");

constexpr int kFileMovim = 5;
constexpr int kFileIvamov = 6;
constexpr int kFileClienti = 7;
constexpr int kFileFornitori = 8;

// The debit and credit causals of a destination code "D-A" (or one code for both).
std::pair<QString, QString> coppiaCausali(const QString& codice) {
    const qsizetype trattino = codice.indexOf(u'-');
    if (trattino < 0)
        return {codice, codice};
    return {codice.left(trattino), codice.mid(trattino + 1).trimmed()};
}

// The first field of a client or supplier record as the file holds it.
QString codiceInRecord(const QString& codice, Dialoghi& dialoghi) {
    return CampiFormattati(dialoghi, QStringLiteral("Verifica_Cli_For")).testo(1, 6, codice).riga();
}

// The columns of a scan's statement, each named with the table's alias.
QString elencoColonne(const QStringList& colonne, const QString& alias) {
    QString elenco;
    for (const QString& c : colonne)
        elenco += (elenco.isEmpty() ? QString() : QStringLiteral(", ")) + alias + c;
    return elenco;
}

} // namespace

QList<VoceFileRecord> fileTrasferimentoCoge() {
    return {{kFileMovim, ParametriTrasferimento::kFileMovimenti, kLunghezzaRecordMovim},
            {kFileIvamov, ParametriTrasferimento::kFileIva, kLunghezzaRecordIvamov},
            {kFileClienti, ParametriTrasferimento::kFileClienti, kLunghezzaRecordCliFor},
            {kFileFornitori, ParametriTrasferimento::kFileFornitori, kLunghezzaRecordCliFor}};
}

struct ScansionePrimaNota::Dati {
    Dati(const ContestoHost& h, FileRecordExport& f, StatoTrasferimento& s)
        : host(h), file(f), stato(s), cache(h) {}

    ContestoHost host;
    FileRecordExport& file;
    StatoTrasferimento& stato;
    CacheLetture cache;
    Dialoghi& dialoghi() { return host.dialoghi; }

    QHash<QChar, QHash<QString, CollegamentoExport>> collegamenti;
    struct CausaleCoge {
        QVariant tipoOperazioneIva; // ind_tipo_oper_iva, Null when not given
        QString descrizione;
    };
    QHash<QString, CausaleCoge> causali; // by code in capitals, as the host compares them
    // Rows of many entries in entry order, with where each entry's rows begin and how many.
    template <class Riga> struct RighePerRegistrazione {
        std::vector<Riga> righe;
        QHash<qint64, std::pair<qsizetype, qsizetype>> perRegistrazione;

        void aggiungi(Riga riga) {
            auto& intervallo = perRegistrazione[riga.prgPrinota];
            if (intervallo.second == 0)
                intervallo.first = static_cast<qsizetype>(righe.size());
            ++intervallo.second;
            righe.push_back(std::move(riga));
        }
        // The rows of an entry: the pointer to the first, and their count.
        std::pair<const Riga*, qsizetype> di(qint64 prg) const {
            const auto trovato = perRegistrazione.constFind(prg);
            if (trovato == perRegistrazione.cend())
                return {nullptr, 0};
            return {righe.data() + trovato->first, trovato->second};
        }
    };
    std::vector<TestataPrimaNota> testate;
    RighePerRegistrazione<RigaIvaPrimaNota> righeIva;
    RighePerRegistrazione<RigaContoPrimaNota> righeConto;
    AnagraficaTrasferimento ditta;
    QHash<QString, AnagraficaTrasferimento> soggetti; // the master rows read, by host code
    std::array<int, 9> nRec{};                        // N_Rec_P, by file number
    QHash<int, QSet<QString>> codiciScritti;
    int partita = 0;
    qint64 lunghezzaGiornale = 0;
    std::optional<MarcaturaInvio> marca;

    // The current entry's records, file by file in the order the files came, and its journal
    // lines: written once the entry is claimed, each file's records in one write.
    struct RecordDelFile {
        int primo = 0; // the number of the first record
        QByteArray byte;
    };
    std::array<RecordDelFile, 9> inSospeso;
    QVarLengthArray<int, 4> fileInSospeso;
    QByteArray righeGiornale;
    QList<QString> movimenti; // the accounting records of the entry, before their flag

    // What the files and the run held when the current entry began.
    struct Inizio {
        std::array<int, 9> nRec{};
        QList<std::pair<int, QString>> codiciAggiunti;
        qint64 giornale = 0;
        int partita = 0;
    } inizio;

    bool lavoroPrimaNota() const { return stato.lavoro == kLavoroPrimaNota; }
    // The path of the file named in box casella (5 to 8), made once a run.
    std::array<QString, 9> percorsi;
    const QString& percorso(int casella) const { return percorsi[static_cast<size_t>(casella)]; }
    bool nominato(int casella) const { return !stato.caselle[casella].trimmed().isEmpty(); }

    void riporta(const QString& routine, const DbError& errore) {
        ValoriHost::riporta(host, routine, errore);
    }
    void riportaFile(const QString& routine, const ErroreFile& errore) {
        dialoghi().critico(
            testoErroreSub(routine, QString::number(errore.numero), errore.riporto()));
    }

    DbError leggiTestate(const Parametri& periodo);
    bool carica(const Parametri& periodo);
    AnagraficaTrasferimento anagrafica(const QString& codice);
    qint16 Filtra_Testate_Documenti(const TestataPrimaNota& testata) const;
    qint16 Verifica_Rec_su_TAB_EXPORT(QChar tipo, const QString& codOri, QString& codDes);
    qint16 Verifica_Cli_For(const QString& inCf, const QString& codQ, QString& codF);
    void scriviRecord(int punt, int rec, const QString& riga);
    void nuovaRegistrazione();
    qint16 registrazioneCoge(const TestataPrimaNota& testata);
    void registrazionePrimaNota(const TestataPrimaNota& testata);
    std::optional<ErroreFile> scriviRegistrazione();
    enum class Invio { Inviata, PresaAltrove, Interrotta };
    Invio invia(const TestataPrimaNota& testata);
    void ripristina();
    void taglia();
};

ScansionePrimaNota::ScansionePrimaNota(const ContestoHost& host, FileRecordExport& file,
                                       StatoTrasferimento& stato)
    : d_(std::make_unique<Dati>(host, file, stato)) {}

ScansionePrimaNota::~ScansionePrimaNota() = default;

DbError ScansionePrimaNota::Dati::leggiTestate(const Parametri& periodo) {
    testate.clear();
    return host.azienda.scorriQuery(
        QStringLiteral("SELECT ") + elencoColonne(TestataPrimaNota::colonne(), QString()) +
            QStringLiteral(" FROM CG_PRINOTAT WHERE dat_registrazione >= ? AND "
                           "dat_registrazione < ? ORDER BY dat_registrazione, prg_prinota"),
        periodo, [&](const RigaCorrente& r) {
            testate.push_back(testataPrimaNota(r, 0));
            return true;
        });
}

bool ScansionePrimaNota::Dati::carica(const Parametri& periodo) {
    // Master data of the run, each read once.
    if (!lavoroPrimaNota()) {
        for (const QChar tipo : TabExport::kTipi) {
            auto letti = collegamentiExport(host.azienda, QString(tipo));
            if (!letti.ok()) {
                riporta(QStringLiteral("Verifica_Rec_Su_TAB_EXPORT"), letti.errore);
                return false;
            }
            collegamenti.insert(tipo, std::move(letti.valore));
        }
        ditta = anagrafica(host.aziendaSel);
    }
    // 0 code, 1 kind of VAT operation, 2 description
    DbError errore = host.archiviComuni().scorriQuery(
        QStringLiteral("SELECT cod_caucon, ind_tipo_oper_iva, des_caucon FROM ") +
            host.tabellaComune(QStringLiteral("CA_CAUCON")) +
            QStringLiteral(" ORDER BY CASE WHEN cod_piacont_mod = 'STD' THEN 0 ELSE 1 END"),
        {}, [&](const RigaCorrente& r) {
            const QString codice = r.testo(0).toUpper();
            if (!causali.contains(codice))
                causali.insert(codice, {ValoriHost::comeMemorizzato(r.value(1)), r.testo(2)});
            return true;
        });
    if (errore) {
        riporta(QStringLiteral("Leggi_CA_CAUCON"), errore);
        return false;
    }
    // The rows of the period's entries, grouped by entry in row order.
    const auto righe = [&](const QString& tabella, const QStringList& colonne,
                           const auto& aggiungi) {
        return host.azienda.scorriQuery(
            QStringLiteral("SELECT ") + elencoColonne(colonne, QStringLiteral("r.")) +
                QStringLiteral(" FROM ") + tabella +
                QStringLiteral(" r JOIN CG_PRINOTAT t ON t.prg_prinota = r.prg_prinota WHERE "
                               "t.dat_registrazione >= ? AND t.dat_registrazione < ? ORDER BY "
                               "r.prg_prinota, r.prg_prinota_riga"),
            periodo, [&](const RigaCorrente& r) {
                aggiungi(r);
                return true;
            });
    };
    if (!lavoroPrimaNota() && nominato(ParametriTrasferimento::kFileIva))
        errore = righe(QStringLiteral("CG_PRINOTAR_IVA"), RigaIvaPrimaNota::colonne(),
                       [&](const RigaCorrente& r) { righeIva.aggiungi(rigaIvaPrimaNota(r, 0)); });
    if (!errore && nominato(ParametriTrasferimento::kFileMovimenti))
        errore =
            righe(QStringLiteral("CG_PRINOTAR_CONT"), RigaContoPrimaNota::colonne(),
                  [&](const RigaCorrente& r) { righeConto.aggiungi(rigaContoPrimaNota(r, 0)); });
    if (errore) {
        riporta(kRoutineEsamina, errore);
        return false;
    }
    return true;
}

AnagraficaTrasferimento ScansionePrimaNota::Dati::anagrafica(const QString& codice) {
    if (const auto letta = soggetti.constFind(codice); letta != soggetti.cend())
        return *letta;
    const auto r = cache.rigaCA_ANAGRAFICHE(codice);
    if (!r.ok()) {
        riporta(QStringLiteral("Leggi_CA_ANAGRAFICHE_M"), r.errore);
        return std::nullopt;
    }
    return *soggetti.insert(codice, anagraficaTrasferimento(r.valore));
}

qint16 ScansionePrimaNota::Dati::Filtra_Testate_Documenti(const TestataPrimaNota& testata) const {
    if (!stato.Operaz_Trasf && testata.trasferita)
        return 1;
    if (lavoroPrimaNota()) {
        for (int n = ParametriTrasferimento::kPrimaCausaleEsclusa;
             n <= ParametriTrasferimento::kUltimaCausaleEsclusa; ++n)
            if (!stato.caselle[n].isEmpty() && stato.caselle[n] == testata.codCaucon)
                return 1;
    }
    return 0;
}

qint16 ScansionePrimaNota::Dati::Verifica_Rec_su_TAB_EXPORT(QChar tipo, const QString& codOri,
                                                            QString& codDes) {
    // A missing or blank destination: the host code in a trial run (none for causals).
    const QString ripiego = stato.Elab_Prova && tipo != u'A' ? codOri : QString();
    const auto& righe = collegamenti[tipo];
    const auto trovata = righe.constFind(TabExport::chiaveMappa(codOri));
    if (trovata == righe.cend()) {
        if (!dialoghi().domandaSiNo(QStringLiteral("Non esiste il record <") + codOri +
                                        QStringLiteral("> nella tabella <") +
                                        TabExport::nomeTabella(tipo) + QStringLiteral(">") +
                                        kACapo + kProsegui,
                                    kTitoloPrimaNota, Dialoghi::Icona::Domanda))
            return 1;
        codDes = ripiego;
        return 0;
    }
    codDes = trovata->codD;
    if (!codDes.isEmpty())
        return 0;
    codDes = ripiego;
    if (!dialoghi().domandaSiNo(QStringLiteral("Non esiste il codice corrispondete sulla "
                                               "Tabella ") +
                                    TabExport::nomeTabella(tipo) + QStringLiteral(". <") + codOri +
                                    QStringLiteral(">-") + trovata->desQ + kACapo + kProsegui,
                                kTitoloPrimaNota, Dialoghi::Icona::Domanda))
        return 1;
    return 0;
}

qint16 ScansionePrimaNota::Dati::Verifica_Cli_For(const QString& inCf, const QString& codQ,
                                                  QString& codF) {
    const int punt = inCf == QStringLiteral("C") ? kFileClienti : kFileFornitori;
    if (Verifica_Rec_su_TAB_EXPORT(inCf == QStringLiteral("C") ? u'C' : u'F', codQ, codF) != 0)
        return 1;
    if (!nominato(punt))
        return 0;
    // The files were emptied when the run began: what they hold is what the run wrote.
    const QString codice = codiceInRecord(codF, dialoghi());
    auto& scritti = codiciScritti[punt];
    if (scritti.contains(codice))
        return 0;
    scritti.insert(codice);
    inizio.codiciAggiunti.append({punt, codice});
    const int rec = ++nRec[static_cast<size_t>(punt)];
    scriviRecord(punt, rec, Prepara_Record_CliFor(dialoghi(), anagrafica(codQ), codQ, codF));
    return 0;
}

// Record rec of file punt, after the file's records of the entry: they follow one another.
void ScansionePrimaNota::Dati::scriviRecord(int punt, int rec, const QString& riga) {
    const VoceFileRecord* voce = file.voce(punt);
    if (!voce || voce->lunghezza <= 0)
        return;
    RecordDelFile& f = inSospeso[static_cast<size_t>(punt)];
    if (f.byte.isEmpty()) {
        f.primo = rec;
        fileInSospeso.append(punt);
    }
    if (riga.size() == voce->lunghezza)
        Cp1252::encodeAppend(riga, f.byte);
    else
        Cp1252::encodeAppend(riga.leftJustified(voce->lunghezza, u' ', true), f.byte);
}

void ScansionePrimaNota::Dati::nuovaRegistrazione() {
    inizio = {nRec, {}, lunghezzaGiornale, partita};
    for (const int punt : std::as_const(fileInSospeso))
        inSospeso[static_cast<size_t>(punt)].byte.resize(0);
    fileInSospeso.clear();
    righeGiornale.resize(0);
}

qint16 ScansionePrimaNota::Dati::registrazioneCoge(const TestataPrimaNota& testata) {
    ++partita;
    QString causaleDare; // the entry's first debit causal
    QString codiceSoggetto;
    if (testata.indClifor &&
        Verifica_Cli_For(*testata.indClifor, testata.codClifor, codiceSoggetto) != 0)
        return 1;

    if (nominato(ParametriTrasferimento::kFileIva) && testata.codRegIva) {
        const auto [prima, quante] = righeIva.di(testata.prgPrinota);
        for (const RigaIvaPrimaNota& riga : std::span(prima, static_cast<size_t>(quante))) {
            QString codIva;
            if (Verifica_Rec_su_TAB_EXPORT(u'I', riga.codIva, codIva) != 0)
                return 1;
            QString causale;
            if (Verifica_Rec_su_TAB_EXPORT(u'A', riga.codCaucon, causale) != 0)
                return 1;
            auto [cauD, cauA] = coppiaCausali(causale);
            int tipoOperazione = 0;
            const auto c = causali.constFind(riga.codCaucon.toUpper());
            if (c != causali.cend() && !ValoriHost::nullo(c->tipoOperazioneIva))
                tipoOperazione = c->tipoOperazioneIva.toInt();
            const QString record = Prepara_Record_IVAMOV(dialoghi(), ditta, partita, cauD, cauA,
                                                         codIva, tipoOperazione, riga);
            if (causaleDare.isEmpty()) {
                causaleDare = cauD;
            } else if (causaleDare != cauD && stato.Piu_Cod_Iva &&
                       !dialoghi().domandaSiNo(
                           QStringLiteral("Attenzione, nella registrazione n.ro <") +
                               testata.numRegistrazione +
                               QStringLiteral("> sono presenti aliquote iva con deducibilità "
                                              "diverse; la procedura, nei <Movimenti Contabili> "
                                              "utilizza la causale associata alla prima "
                                              "aliquota(") +
                               causaleDare.trimmed() + QStringLiteral("). Prosegui ?"),
                           kTitoloPrimaNota, Dialoghi::Icona::Domanda)) {
                return 1;
            }
            scriviRecord(kFileIvamov, ++nRec[kFileIvamov], record);
        }
    }

    if (nominato(ParametriTrasferimento::kFileMovimenti)) {
        int dare = 0;
        int avere = 0;
        movimenti.clear();
        const auto [prima, quante] = righeConto.di(testata.prgPrinota);
        for (const RigaContoPrimaNota& riga : std::span(prima, static_cast<size_t>(quante))) {
            QString conto;
            if (Verifica_Rec_su_TAB_EXPORT(u'P', riga.codPiacont, conto) != 0)
                return 1;
            QString causale;
            if (Verifica_Rec_su_TAB_EXPORT(u'A', riga.codCaucon.value_or(QString()), causale) != 0)
                return 1;
            auto [cauD, cauA] = coppiaCausali(causale);
            if (!causaleDare.isEmpty())
                cauD = causaleDare;
            QString soggetto;
            std::optional<AnagraficaTrasferimento> anagraficaSoggetto;
            if (riga.codClifor) {
                const QString& codQ = *riga.codClifor;
                if (Verifica_Cli_For(riga.indClifor.value_or(QString()), codQ, soggetto) != 0)
                    return 1;
                anagraficaSoggetto = anagrafica(codQ);
            }
            const bool inDare = riga.lato == QStringLiteral("D");
            movimenti << Prepara_Record_MOVIM(dialoghi(), ditta, anagraficaSoggetto, partita, conto,
                                              soggetto, inDare ? cauD : cauA, stato.Forza_Caus_160,
                                              testata, riga);
            ++(inDare ? dare : avere);
            ++nRec[kFileMovim];
        }
        // The counterpart flag of the entry, set before its records are written.
        const auto flag = flagContropartita(dare, avere);
        int rec = nRec[kFileMovim] - static_cast<int>(movimenti.size());
        for (QString& record : movimenti) {
            if (flag)
                record[kPosizioneContropartita - 1] = *flag;
            scriviRecord(kFileMovim, ++rec, record);
        }
    }
    return 0;
}

void ScansionePrimaNota::Dati::registrazionePrimaNota(const TestataPrimaNota& testata) {
    if (!nominato(ParametriTrasferimento::kFileMovimenti))
        return;
    const auto [prima, quante] = righeConto.di(testata.prgPrinota);
    for (const RigaContoPrimaNota& riga : std::span(prima, static_cast<size_t>(quante))) {
        if (!riga.indClifor)
            continue;
        const QString cliente = riga.codClifor.value_or(QString());
        if (stato.rangeClienti == 0) {
            bool trattato = false;
            for (int n = ParametriTrasferimento::kPrimoConto;
                 n <= ParametriTrasferimento::kUltimoConto; ++n)
                trattato = trattato ||
                           (!stato.caselle[n].isEmpty() && stato.caselle[n] == riga.codPiacont);
            if (!trattato)
                continue;
        } else if (cliente > stato.Cli_1 || cliente < stato.Cli_0) {
            continue;
        }
        const AnagraficaTrasferimento soggetto =
            riga.codClifor ? anagrafica(cliente) : AnagraficaTrasferimento();
        const auto c = causali.constFind(riga.codCaucon.value_or(QString()).toUpper());
        const QString linea = Prepara_Record_MOVIM_OWKA(
            dialoghi(), stato.caselle[ParametriTrasferimento::kSeparatore], soggetto,
            c == causali.cend() ? QString() : c->descrizione, testata, riga);
        ++nRec[kFileMovim];
        // Scrivi_Record
        Cp1252::encodeAppend(linea, righeGiornale);
        righeGiornale.append("\r\n", 2);
    }
}

// The current entry's records and lines into the files; the first failure.
std::optional<ErroreFile> ScansionePrimaNota::Dati::scriviRegistrazione() {
    for (const int punt : std::as_const(fileInSospeso)) {
        const RecordDelFile& f = inSospeso[static_cast<size_t>(punt)];
        const qint64 posizione = static_cast<qint64>(f.primo - 1) * file.voce(punt)->lunghezza;
        if (auto errore = file.disco().scrivi(percorso(punt), posizione, f.byte))
            return errore;
    }
    if (righeGiornale.isEmpty())
        return std::nullopt;
    if (auto errore = file.disco().scrivi(percorso(ParametriTrasferimento::kFileMovimenti),
                                          lunghezzaGiornale, righeGiornale))
        return errore;
    lunghezzaGiornale += righeGiornale.size();
    return std::nullopt;
}

// Claims the entry, writes it and commits its mark (none in a trial run). A failure is told
// once the claim is rolled back, with the entry's records cut from the files.
ScansionePrimaNota::Dati::Invio ScansionePrimaNota::Dati::invia(const TestataPrimaNota& testata) {
    const QString voce = QStringLiteral("la registrazione n. ") + testata.numRegistrazione +
                         QStringLiteral(" del ") + testata.datRegistrazione;
    if (!stato.Elab_Prova) {
        // Taken again at the user's request ("Anche Operazioni già trasferite").
        switch (marca->prendi({testata.prgPrinota}, testata.trasferita)) {
        case MarcaturaInvio::Esito::PresaAltrove:
            ripristina();
            return Invio::PresaAltrove;
        case MarcaturaInvio::Esito::Errore:
            ripristina();
            dialoghi().critico(testoMarcaRifiutata(voce, marca->errore()));
            return Invio::Interrotta;
        case MarcaturaInvio::Esito::Presa:
            break;
        }
    }
    const auto errore = scriviRegistrazione();
    const DbError confermata = errore || stato.Elab_Prova ? DbError() : marca->conferma();
    if (!errore && confermata.ok())
        return Invio::Inviata;
    marca->annulla();
    taglia();
    dialoghi().critico(errore ? testoScritturaInterrotta(voce, *errore)
                              : testoMarcaRifiutata(voce, confermata));
    return Invio::Interrotta;
}

// The run's state as it was before the current entry.
void ScansionePrimaNota::Dati::ripristina() {
    nRec = inizio.nRec;
    for (const auto& [punt, codice] : inizio.codiciAggiunti)
        codiciScritti[punt].remove(codice);
    partita = inizio.partita;
    lunghezzaGiornale = inizio.giornale;
}

// The files cut back to what they held before the current entry.
void ScansionePrimaNota::Dati::taglia() {
    if (lavoroPrimaNota()) {
        if (auto errore =
                file.accorcia(percorso(ParametriTrasferimento::kFileMovimenti), inizio.giornale))
            riportaFile(QStringLiteral("Scrivi_Record"), *errore);
    } else {
        for (const VoceFileRecord& v : file.tabella()) {
            const auto n = static_cast<size_t>(v.numero);
            if (nRec[n] == inizio.nRec[n])
                continue;
            if (auto errore = file.accorcia(percorso(v.numero),
                                            static_cast<qint64>(inizio.nRec[n]) * v.lunghezza))
                riportaFile(QStringLiteral("Rw_Record"), *errore);
        }
    }
    ripristina();
}

qint16 ScansionePrimaNota::Esamina_CG_PRINOTAT() {
    Dati& d = *d_;
    d.stato.trasferite = 0;
    d.stato.giaTrasferite = 0;
    d.stato.interrotta = false;
    d.partita = 0;
    d.nRec.fill(0);
    d.codiciScritti.clear();
    const QDate dal = QDate::fromString(d.stato.Data_Dal, QStringLiteral("yyyyMMdd"));
    const QDate al = QDate::fromString(d.stato.Data_Al, QStringLiteral("yyyyMMdd"));
    if (!dal.isValid() || !al.isValid())
        return 0;
    for (int c = ParametriTrasferimento::kFileMovimenti;
         c <= ParametriTrasferimento::kFileFornitori; ++c)
        d.percorsi[static_cast<size_t>(c)] = FileRecordExport::nomeFile(
            d.stato.caselle[ParametriTrasferimento::kCartella], d.stato.caselle[c]);
    // The last day whole, whatever time a registration date carries.
    const Parametri periodo{dal, al.addDays(1)};
    if (const DbError errore = d.leggiTestate(periodo)) {
        d.riporta(kRoutineEsamina, errore);
        return 0;
    }
    if (d.testate.empty() || !d.carica(periodo))
        return 0;
    if (d.lavoroPrimaNota())
        d.lunghezzaGiornale = d.file.dimensione(d.percorso(ParametriTrasferimento::kFileMovimenti));
    d.marca.emplace(
        d.host.azienda,
        MarcaturaInvio::Marca{QStringLiteral("CG_PRINOTAT"), QStringLiteral("flg_trasf_coge = 1"),
                              QStringLiteral("prg_prinota = ?"),
                              QStringLiteral("(flg_trasf_coge IS NULL OR flg_trasf_coge <> 1)")});

    qint16 salta = 0;
    for (const TestataPrimaNota& testata : d.testate) {
        if (d.Filtra_Testate_Documenti(testata) != 0)
            continue;
        d.nuovaRegistrazione();
        if (d.lavoroPrimaNota()) {
            d.registrazionePrimaNota(testata);
        } else if (d.registrazioneCoge(testata) != 0) {
            // Nothing of the entry was written.
            salta = 1;
            d.ripristina();
            break;
        }
        const auto invio = d.invia(testata);
        if (invio == Dati::Invio::PresaAltrove)
            continue;
        if (invio == Dati::Invio::Interrotta) {
            salta = 1;
            d.stato.interrotta = true;
            break;
        }
        ++d.stato.trasferite;
        d.stato.caselle[ParametriTrasferimento::kUltimaData] = testata.datRegistrazione;
        d.stato.caselle[ParametriTrasferimento::kUltimoNumero] = testata.numRegistrazione;
    }
    d.stato.giaTrasferite = d.marca->preseAltrove();
    d.marca.reset();
    d.file.chiudi();
    return salta;
}
