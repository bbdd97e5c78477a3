#include "exchange/ledger_transfer/ScansionePrimaNota.h"

#include "core/CampiFormattati.h"
#include "core/ConsegnaFile.h"
#include "core/DialoghiRipetibili.h"
#include "core/InvioABlocchi.h"
#include "core/MarcaturaInvio.h"
#include "exchange/ledger_transfer/RecordTrasferimento.h"
#include "exchange/ledger_transfer/TabellaExport.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/MarcaPrimaNota.h"
#include "hostdb/ValoriHost.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RigaCorrente.h"
#include "platform/RiportoFallimenti.h"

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

struct ScansionePrimaNota::Corsa {
    Corsa(const ContestoHost& h, FileRecordExport& f, StatoTrasferimento& s)
        : dialoghiVoci(h.dialoghi), host{h.azienda,      h.comune,     h.nomeDbAzienda,
                                         h.nomeDbComune, h.aziendaSel, h.tipoLavoro,
                                         dialoghiVoci},
          file(f), stato(s), cache(host) {}

    // What building an entry tells and asks, once however often the entry is built.
    DialoghiRipetibili dialoghiVoci;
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

    // An entry's records, file by file in the order the files came, and its journal lines:
    // written once the entry is claimed, each file's records in one write.
    struct RecordDelFile {
        int primo = 0; // the number of the first record
        QByteArray byte;
    };
    struct Registrazione {
        std::array<RecordDelFile, 9> file;
        QVarLengthArray<int, 4> usati;
        QByteArray giornale;
    };
    // The entries to send in order; the block's, built before its claims, from the entry
    // primaDelBlocco; one built again on its own; where the entry being built goes.
    std::vector<const TestataPrimaNota*> scelte;
    std::vector<Registrazione> blocco;
    qsizetype primaDelBlocco = 0;
    Registrazione sola;
    Registrazione* corrente = nullptr;
    qsizetype fermaA = -1;    // the entry whose building the user stopped
    QList<QString> movimenti; // the accounting records of the entry, before their flag

    // What the files and the run held at a point: the start of the block, of an entry.
    struct Inizio {
        std::array<int, 9> nRec{};
        qsizetype codici = 0; // the size of codiciAggiunti
        qint64 giornale = 0;
        int partita = 0;
        int trasferite = 0;
        QString ultimaData;
        QString ultimoNumero;
    } inizioBlocco;
    // The client and supplier records written since the block began: file and code.
    QList<std::pair<int, QString>> codiciAggiunti;

    bool lavoroPrimaNota() const { return stato.lavoro == kLavoroPrimaNota; }
    // The path of the file named in box casella (5 to 8), made once a run.
    std::array<QString, 9> percorsi;
    const QString& percorso(int casella) const { return percorsi[static_cast<size_t>(casella)]; }
    bool nominato(int casella) const { return !stato.caselle[casella].trimmed().isEmpty(); }

    void riporta(const QString& routine, const DbError& errore) {
        ::riporta(host, Fallimento{routine, errore});
    }
    void riporta(const Fallimento& fallimento) { ::riporta(host, fallimento); }
    void riportaFile(const QString& routine, const ErroreFile& errore) {
        ::riporta(dialoghi(), Fallimento{routine, DbError::diFile(errore)});
    }

    DbError leggiTestate(const Parametri& periodo);
    // The run's master data and the period's rows: the failure that stopped them under its
    // routine, and before it the failed read of the company's master row, taken as none.
    struct Caricamento {
        std::optional<Fallimento> ditta;
        std::optional<Fallimento> fallimento;
    };
    Caricamento carica(const Parametri& periodo);
    // The master row of a host code, read once; a failure unreported and not kept.
    Lettura<AnagraficaTrasferimento> anagrafica(const QString& codice);
    // The master row an entry's records take, read as the entry is built (anagrafica): the run
    // shows a failed read there, through the entry's dialogs (once however often the entry is
    // built) and before its later questions, and takes the row as none.
    AnagraficaTrasferimento anagraficaDelRecord(Lettura<AnagraficaTrasferimento> letta);
    qint16 Filtra_Testate_Documenti(const TestataPrimaNota& testata) const;
    qint16 Verifica_Rec_su_TAB_EXPORT(QChar tipo, const QString& codOri, QString& codDes);
    qint16 Verifica_Cli_For(const QString& inCf, const QString& codQ, QString& codF);
    void scriviRecord(int punt, int rec, const QString& riga);
    qint16 registrazioneCoge(const TestataPrimaNota& testata);
    void registrazionePrimaNota(const TestataPrimaNota& testata);
    qint16 costruisci(qsizetype i, Registrazione& registrazione);
    bool prepara(qsizetype da, qsizetype a);
    std::optional<ErroreFile> scriviRegistrazione(const Registrazione& registrazione);
    InvioABlocchi::Passo invia(qsizetype i, bool daSola);
    InvioABlocchi::Passo rifiutata(const QString& voce, const DbError& errore);
    Inizio adesso() const;
    void ripristina(const Inizio& inizio);
    void taglia(const Inizio& inizio);
};

ScansionePrimaNota::ScansionePrimaNota(const ContestoHost& host, FileRecordExport& file,
                                       StatoTrasferimento& stato)
    : d_(std::make_unique<Corsa>(host, file, stato)) {}

ScansionePrimaNota::~ScansionePrimaNota() = default;

DbError ScansionePrimaNota::Corsa::leggiTestate(const Parametri& periodo) {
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

ScansionePrimaNota::Corsa::Caricamento ScansionePrimaNota::Corsa::carica(const Parametri& periodo) {
    Caricamento caricamento;
    const auto fallito = [&caricamento](Fallimento fallimento) {
        caricamento.fallimento = std::move(fallimento);
        return caricamento;
    };
    // Master data of the run, each read once.
    if (!lavoroPrimaNota()) {
        for (const QChar tipo : TabExport::kTipi) {
            auto letti = collegamentiExport(host.azienda, QString(tipo));
            if (letti.errore())
                return fallito(std::move(letti.fallimento));
            collegamenti.insert(tipo, std::move(letti.valore));
        }
        auto letta = anagrafica(host.aziendaSel);
        if (letta.errore())
            caricamento.ditta = std::move(letta.fallimento);
        ditta = std::move(letta.valore);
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
    if (errore)
        return fallito({QStringLiteral("Leggi_CA_CAUCON"), errore});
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
    if (errore)
        return fallito({kRoutineEsamina, errore});
    return caricamento;
}

Lettura<AnagraficaTrasferimento> ScansionePrimaNota::Corsa::anagrafica(const QString& codice) {
    if (const auto letta = soggetti.constFind(codice); letta != soggetti.cend())
        return {Esito::kTrovato, *letta};
    const auto r = cache.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE_M"), codice);
    if (r.errore())
        return r.fallitaCome<AnagraficaTrasferimento>();
    return {Esito::kTrovato, *soggetti.insert(codice, anagraficaTrasferimento(r.seTrovato()))};
}

AnagraficaTrasferimento
ScansionePrimaNota::Corsa::anagraficaDelRecord(Lettura<AnagraficaTrasferimento> letta) {
    if (letta.errore())
        riporta(letta.fallimento);
    return std::move(letta.valore);
}

qint16 ScansionePrimaNota::Corsa::Filtra_Testate_Documenti(const TestataPrimaNota& testata) const {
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

qint16 ScansionePrimaNota::Corsa::Verifica_Rec_su_TAB_EXPORT(QChar tipo, const QString& codOri,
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

qint16 ScansionePrimaNota::Corsa::Verifica_Cli_For(const QString& inCf, const QString& codQ,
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
    codiciAggiunti.append({punt, codice});
    const int rec = ++nRec[static_cast<size_t>(punt)];
    scriviRecord(
        punt, rec,
        Prepara_Record_CliFor(dialoghi(), anagraficaDelRecord(anagrafica(codQ)), codQ, codF));
    return 0;
}

// Record rec of file punt, after the file's records of the entry: they follow one another.
void ScansionePrimaNota::Corsa::scriviRecord(int punt, int rec, const QString& riga) {
    const VoceFileRecord* voce = file.voce(punt);
    if (!voce || voce->lunghezza <= 0)
        return;
    RecordDelFile& f = corrente->file[static_cast<size_t>(punt)];
    if (f.byte.isEmpty()) {
        f.primo = rec;
        corrente->usati.append(punt);
    }
    if (riga.size() == voce->lunghezza)
        Cp1252::encodeAppend(riga, f.byte);
    else
        Cp1252::encodeAppend(riga.leftJustified(voce->lunghezza, u' ', true), f.byte);
}

qint16 ScansionePrimaNota::Corsa::registrazioneCoge(const TestataPrimaNota& testata) {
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
                anagraficaSoggetto = anagraficaDelRecord(anagrafica(codQ));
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

void ScansionePrimaNota::Corsa::registrazionePrimaNota(const TestataPrimaNota& testata) {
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
            riga.codClifor ? anagraficaDelRecord(anagrafica(cliente)) : AnagraficaTrasferimento();
        const auto c = causali.constFind(riga.codCaucon.value_or(QString()).toUpper());
        const QString linea = Prepara_Record_MOVIM_OWKA(
            dialoghi(), stato.caselle[ParametriTrasferimento::kSeparatore], soggetto,
            c == causali.cend() ? QString() : c->descrizione, testata, riga);
        ++nRec[kFileMovim];
        // Scrivi_Record
        Cp1252::encodeAppend(linea, corrente->giornale);
        corrente->giornale.append("\r\n", 2);
    }
}

// Entry i of the run built into registrazione, its questions asked (answered as before when
// it is built again): 1 when the user stopped the run there.
qint16 ScansionePrimaNota::Corsa::costruisci(qsizetype i, Registrazione& registrazione) {
    for (const int punt : std::as_const(registrazione.usati))
        registrazione.file[static_cast<size_t>(punt)].byte.resize(0);
    registrazione.usati.clear();
    registrazione.giornale.resize(0);
    corrente = &registrazione;
    dialoghiVoci.voce(i);
    qint16 salta = 0;
    if (lavoroPrimaNota())
        registrazionePrimaNota(*scelte[static_cast<size_t>(i)]);
    else
        salta = registrazioneCoge(*scelte[static_cast<size_t>(i)]);
    dialoghiVoci.fuoriVoce();
    corrente = nullptr;
    return salta;
}

// The entries da to a - 1 built, before their block's transaction opens; an entry the user
// stopped leaves nothing behind.
bool ScansionePrimaNota::Corsa::prepara(qsizetype da, qsizetype a) {
    codiciAggiunti.clear();
    inizioBlocco = adesso();
    primaDelBlocco = da;
    blocco.resize(static_cast<size_t>(a - da));
    for (qsizetype i = da; i < a; ++i) {
        const Inizio prima = adesso();
        if (costruisci(i, blocco[static_cast<size_t>(i - da)]) != 0) {
            ripristina(prima);
            fermaA = i;
            break;
        }
    }
    return true;
}

// An entry's records and lines into the files; the first failure.
std::optional<ErroreFile>
ScansionePrimaNota::Corsa::scriviRegistrazione(const Registrazione& registrazione) {
    for (const int punt : registrazione.usati) {
        const RecordDelFile& f = registrazione.file[static_cast<size_t>(punt)];
        const qint64 posizione = static_cast<qint64>(f.primo - 1) * file.voce(punt)->lunghezza;
        if (auto errore = file.disco().scrivi(percorso(punt), posizione, f.byte))
            return errore;
    }
    if (registrazione.giornale.isEmpty())
        return std::nullopt;
    if (auto errore = file.disco().scrivi(percorso(ParametriTrasferimento::kFileMovimenti),
                                          lunghezzaGiornale, registrazione.giornale))
        return errore;
    lunghezzaGiornale += registrazione.giornale.size();
    return std::nullopt;
}

// Claims entry i and writes it (no claim in a trial run). In a block any failure, and an entry
// taken elsewhere (the block's later entries were numbered counting on it), runs the block
// again entry by entry. On its own the entry is built again first and its mark committed; a
// failure is told once the claim is rolled back, with the entry's records cut from the files.
InvioABlocchi::Passo ScansionePrimaNota::Corsa::invia(qsizetype i, bool daSola) {
    using InvioABlocchi::Passo;
    if (i == fermaA)
        return Passo::Fine;
    const TestataPrimaNota& testata = *scelte[static_cast<size_t>(i)];
    const Inizio prima = adesso();
    const Registrazione* registrazione = &blocco[static_cast<size_t>(i - primaDelBlocco)];
    if (daSola) {
        if (costruisci(i, sola) != 0) {
            ripristina(prima);
            return Passo::Fine;
        }
        registrazione = &sola;
    }
    const QString voce = QStringLiteral("la registrazione n. ") + testata.numRegistrazione +
                         QStringLiteral(" del ") + testata.datRegistrazione;
    if (!stato.Elab_Prova) {
        // Taken again at the user's request ("Anche Operazioni già trasferite").
        std::optional<DbError> rifiuto;
        const auto passo = InvioABlocchi::prendiVoce(
            *marca, {testata.prgPrinota}, testata.trasferita, daSola, [&] { ripristina(prima); },
            [&](const DbError& errore) { rifiuto = errore; });
        if (rifiuto)
            return rifiutata(voce, *rifiuto);
        if (passo)
            return *passo;
    }
    const auto errore = scriviRegistrazione(*registrazione);
    if (errore && !daSola)
        return Passo::Guasto;
    const DbError confermata =
        errore || stato.Elab_Prova || !daSola ? DbError() : marca->conferma();
    if (errore || !confermata.ok()) {
        marca->annulla();
        taglia(prima);
        if (!errore)
            return rifiutata(voce, confermata);
        stato.interrotta = true;
        dialoghi().critico(testoScritturaInterrotta(voce, *errore));
        return Passo::Fermata;
    }
    ++stato.trasferite;
    stato.caselle[ParametriTrasferimento::kUltimaData] = testata.datRegistrazione;
    stato.caselle[ParametriTrasferimento::kUltimoNumero] = testata.numRegistrazione;
    return Passo::Inviata;
}

// An entry on its own whose mark failed, rolled back with its records cut: left out when its
// rows refused the mark, else the run stops. Told either way.
InvioABlocchi::Passo ScansionePrimaNota::Corsa::rifiutata(const QString& voce,
                                                          const DbError& errore) {
    if (rifiutoDellaVoce(errore)) {
        dialoghi().critico(testoVoceRifiutata(voce, errore));
        return InvioABlocchi::Passo::Saltata;
    }
    stato.interrotta = true;
    dialoghi().critico(testoMarcaRifiutata(voce, errore));
    return InvioABlocchi::Passo::Fermata;
}

ScansionePrimaNota::Corsa::Inizio ScansionePrimaNota::Corsa::adesso() const {
    return {nRec,
            codiciAggiunti.size(),
            lunghezzaGiornale,
            partita,
            stato.trasferite,
            stato.caselle[ParametriTrasferimento::kUltimaData],
            stato.caselle[ParametriTrasferimento::kUltimoNumero]};
}

// The run's state as it was at inizio.
void ScansionePrimaNota::Corsa::ripristina(const Inizio& inizio) {
    nRec = inizio.nRec;
    for (qsizetype k = inizio.codici; k < codiciAggiunti.size(); ++k)
        codiciScritti[codiciAggiunti[k].first].remove(codiciAggiunti[k].second);
    codiciAggiunti.resize(inizio.codici);
    partita = inizio.partita;
    lunghezzaGiornale = inizio.giornale;
    stato.trasferite = inizio.trasferite;
    stato.caselle[ParametriTrasferimento::kUltimaData] = inizio.ultimaData;
    stato.caselle[ParametriTrasferimento::kUltimoNumero] = inizio.ultimoNumero;
}

// The files cut back to what they held at inizio, and the run's state with them.
void ScansionePrimaNota::Corsa::taglia(const Inizio& inizio) {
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
    ripristina(inizio);
}

qint16 ScansionePrimaNota::Esamina_CG_PRINOTAT() {
    Corsa& d = *d_;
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
    // The destination is this run's until it ends: its files are written under temporary
    // names and take theirs with the marks that describe them.
    const QString cartella = d.stato.caselle[ParametriTrasferimento::kCartella];
    QStringList nomi;
    for (int c = ParametriTrasferimento::kFileMovimenti;
         c <= ParametriTrasferimento::kFileFornitori; ++c)
        if (d.nominato(c))
            nomi << d.stato.caselle[c].trimmed();
    auto inizio = ConsegnaFile::inizia(
        d.host.azienda, {kEsportazioneTrasferimentoCoge, kVociTrasferimentoCoge,
                         cartellaConSeparatore(cartella), nomi, !d.stato.Elab_Prova});
    if (!inizio.consegna) {
        d.stato.interrotta = true;
        if (inizio.fallimento)
            d.riporta(*inizio.fallimento);
        else
            d.dialoghi().informazione(*inizio.avviso);
        return 1;
    }
    ConsegnaFile& consegna = *inizio.consegna;
    for (int c = ParametriTrasferimento::kFileMovimenti;
         c <= ParametriTrasferimento::kFileFornitori; ++c)
        d.percorsi[static_cast<size_t>(c)] =
            consegna.percorso(FileRecordExport::nomeFile(cartella, d.stato.caselle[c]));
    // The last day whole, whatever time a registration date carries.
    const Parametri periodo{dal, al.addDays(1)};
    if (const DbError errore = d.leggiTestate(periodo)) {
        d.riporta(kRoutineEsamina, errore);
        return 0;
    }
    if (d.testate.empty())
        return 0;
    const Corsa::Caricamento caricamento = d.carica(periodo);
    if (caricamento.ditta)
        d.riporta(*caricamento.ditta);
    if (caricamento.fallimento) {
        d.riporta(*caricamento.fallimento);
        return 0;
    }
    if (d.lavoroPrimaNota())
        d.lunghezzaGiornale = d.file.dimensione(d.percorso(ParametriTrasferimento::kFileMovimenti));
    d.marca.emplace(d.host.azienda, marcaTrasferimentoCoge());
    d.marca->consegnaIn(&consegna);

    d.scelte.clear();
    for (const TestataPrimaNota& testata : d.testate)
        if (d.Filtra_Testate_Documenti(testata) == 0)
            d.scelte.push_back(&testata);
    d.fermaA = -1;
    InvioABlocchi::Corsa corsa;
    corsa.prepara = [&d](qsizetype da, qsizetype a) {
        return d.prepara(da, a);
    };
    // The block's start is kept by prepara, before its entries are built.
    corsa.ricordaInizio = [] {
    };
    corsa.tornaAllInizio = [&d] {
        d.taglia(d.inizioBlocco);
    };
    corsa.invia = [&d](qsizetype i, bool daSola) {
        return d.invia(i, daSola);
    };
    const InvioABlocchi::Esito esito =
        InvioABlocchi::esegui(*d.marca, static_cast<qsizetype>(d.scelte.size()), corsa);
    const qint16 salta = esito.completa ? 0 : 1;
    d.stato.giaTrasferite = esito.preseAltrove;
    d.marca.reset();
    d.file.chiudi();
    if (auto fallimento = consegna.concludi()) {
        d.stato.interrotta = true;
        d.riporta(*fallimento);
        return 1;
    }
    d.stato.fileConsegnati = consegna.consegnati();
    return salta;
}
