#include "exchange/ledger_transfer/ScansionePrimaNota.h"

#include "core/FormattaCampo.h"
#include "core/MarcaturaInvio.h"
#include "exchange/ledger_transfer/RecordTrasferimento.h"
#include "exchange/ledger_transfer/TabellaExport.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <array>

namespace {

const QString kTitoloPrimaNota = QStringLiteral("Export Prima Nota");
const QString kRoutineEsamina = QStringLiteral("Esamina_CG_PRINOTAT");
const QString kProsegui = QStringLiteral("Vuoi Proseguire con l'elaborazione ?");

constexpr int kFileMovim = 5;
constexpr int kFileIvamov = 6;
constexpr int kFileClienti = 7;
constexpr int kFileFornitori = 8;

QString testoDi(const QSqlRecord& r, const char* colonna) {
    return Db::testo(r.value(QString::fromLatin1(colonna)));
}

bool nulloDi(const QSqlRecord& r, const char* colonna) {
    return ValoriHost::nullo(r.value(QString::fromLatin1(colonna)));
}

// The debit and credit causals of a destination code "D-A" (or one code for both).
std::pair<QString, QString> coppiaCausali(const QString& codice) {
    const qsizetype trattino = codice.indexOf(u'-');
    if (trattino < 0)
        return {codice, codice};
    return {codice.left(trattino), codice.mid(trattino + 1).trimmed()};
}

// The first field of a client or supplier record as the file holds it.
QString codiceInRecord(const QString& codice, Dialoghi& dialoghi) {
    QString valore = codice;
    qint16 larghezza = 6;
    qint16 virgola = 0;
    QString resto;
    return Formatta_Campo(valore, QStringLiteral("AN"), larghezza, virgola, resto,
                          QStringLiteral("Verifica_Cli_For"), 1, dialoghi);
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
    QHash<qint64, QList<QSqlRecord>> righeIva;
    QHash<qint64, QList<QSqlRecord>> righeConto;
    AnagraficaExport ditta;
    std::array<int, 9> nRec{}; // N_Rec_P, by file number
    QHash<int, QSet<QString>> codiciScritti;
    int partita = 0;
    qint64 lunghezzaGiornale = 0;
    std::optional<MarcaturaInvio> marca;

    // The current entry's records and journal lines, written once the entry is claimed.
    struct Record {
        int punt = 0;
        int rec = 0;
        QString riga;
    };
    QList<Record> inSospeso;
    QByteArray righeGiornale;

    // What the files and the run held when the current entry began.
    struct Inizio {
        std::array<int, 9> nRec{};
        QList<std::pair<int, QString>> codiciAggiunti;
        qint64 giornale = 0;
        int partita = 0;
    } inizio;

    bool lavoroPrimaNota() const { return stato.lavoro == kLavoroPrimaNota; }
    QString percorso(int casella) const {
        return FileRecordExport::nomeFile(stato.caselle[ParametriTrasferimento::kCartella],
                                          stato.caselle[casella]);
    }
    bool nominato(int casella) const { return !stato.caselle[casella].trimmed().isEmpty(); }

    void riporta(const QString& routine, const DbError& errore) {
        ValoriHost::riporta(host, routine, errore);
    }
    void riportaFile(const QString& routine, const ErroreFile& errore) {
        dialoghi().critico(
            testoErroreSub(routine, QString::number(errore.numero), errore.riporto()));
    }

    bool carica(const QDate& dal, const QDate& finoA);
    AnagraficaExport anagrafica(const QString& codice);
    qint16 Filtra_Testate_Documenti(const QSqlRecord& testata) const;
    qint16 Verifica_Rec_su_TAB_EXPORT(QChar tipo, const QString& codOri, QString& codDes);
    qint16 Verifica_Cli_For(const QString& inCf, const QString& codQ, QString& codF);
    void scriviRecord(int punt, int rec, const QString& riga);
    qint16 registrazioneCoge(const QSqlRecord& testata);
    void registrazionePrimaNota(const QSqlRecord& testata);
    std::optional<ErroreFile> scriviRegistrazione();
    enum class Invio { Inviata, PresaAltrove, Interrotta };
    Invio invia(const QSqlRecord& testata);
    void ripristina();
    void taglia();
};

ScansionePrimaNota::ScansionePrimaNota(const ContestoHost& host, FileRecordExport& file,
                                       StatoTrasferimento& stato)
    : d_(std::make_unique<Dati>(host, file, stato)) {}

ScansionePrimaNota::~ScansionePrimaNota() = default;

bool ScansionePrimaNota::Dati::carica(const QDate& dal, const QDate& finoA) {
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
    DbError errore = host.azienda.scorri(
        QStringLiteral("SELECT cod_caucon, ind_tipo_oper_iva, des_caucon FROM ") +
            host.tabellaComune(QStringLiteral("CA_CAUCON")) +
            QStringLiteral(" ORDER BY CASE WHEN cod_piacont_mod = 'STD' THEN 0 ELSE 1 END"),
        {}, [&](const QSqlRecord& r) {
            const QString codice = Db::testo(r.value(0)).toUpper();
            if (!causali.contains(codice))
                causali.insert(codice,
                               {ValoriHost::comeMemorizzato(r.value(1)), Db::testo(r.value(2))});
            return true;
        });
    if (errore) {
        riporta(QStringLiteral("Leggi_CA_CAUCON"), errore);
        return false;
    }
    // The rows of the period's entries, grouped by entry in row order.
    const auto righe = [&](const QString& tabella, QHash<qint64, QList<QSqlRecord>>& perTestata) {
        return host.azienda.scorri(
            QStringLiteral("SELECT r.* FROM ") + tabella +
                QStringLiteral(" r JOIN CG_PRINOTAT t ON t.prg_prinota = r.prg_prinota WHERE "
                               "t.dat_registrazione >= ? AND t.dat_registrazione < ? ORDER BY "
                               "r.prg_prinota, r.prg_prinota_riga"),
            {dal, finoA}, [&](const QSqlRecord& r) {
                perTestata[r.value(QStringLiteral("prg_prinota")).toLongLong()].append(r);
                return true;
            });
    };
    if (!lavoroPrimaNota() && nominato(ParametriTrasferimento::kFileIva))
        errore = righe(QStringLiteral("CG_PRINOTAR_IVA"), righeIva);
    if (!errore && nominato(ParametriTrasferimento::kFileMovimenti))
        errore = righe(QStringLiteral("CG_PRINOTAR_CONT"), righeConto);
    if (errore) {
        riporta(kRoutineEsamina, errore);
        return false;
    }
    return true;
}

AnagraficaExport ScansionePrimaNota::Dati::anagrafica(const QString& codice) {
    const auto r = cache.rigaCA_ANAGRAFICHE(codice);
    if (!r.ok()) {
        riporta(QStringLiteral("Leggi_CA_ANAGRAFICHE_M"), r.errore);
        return std::nullopt;
    }
    return r.valore;
}

qint16 ScansionePrimaNota::Dati::Filtra_Testate_Documenti(const QSqlRecord& testata) const {
    if (!stato.Operaz_Trasf && testata.value(QStringLiteral("flg_trasf_coge")).toInt() == 1)
        return 1;
    if (lavoroPrimaNota()) {
        const QString causale = testoDi(testata, "cod_caucon");
        for (int n = ParametriTrasferimento::kPrimaCausaleEsclusa;
             n <= ParametriTrasferimento::kUltimaCausaleEsclusa; ++n)
            if (!stato.caselle[n].isEmpty() && stato.caselle[n] == causale)
                return 1;
    }
    return 0;
}

qint16 ScansionePrimaNota::Dati::Verifica_Rec_su_TAB_EXPORT(QChar tipo, const QString& codOri,
                                                            QString& codDes) {
    const QString tabella = TabExport::nomeTabella(tipo);
    // A missing or blank destination: the host code in a trial run (none for causals).
    const QString ripiego = stato.Elab_Prova && tipo != u'A' ? codOri : QString();
    const auto& righe = collegamenti[tipo];
    const auto trovata = righe.constFind(TabExport::chiaveMappa(codOri));
    if (trovata == righe.cend()) {
        if (!dialoghi().domandaSiNo(QStringLiteral("Non esiste il record <") + codOri +
                                        QStringLiteral("> nella tabella <") + tabella +
                                        QStringLiteral(">") + kACapo + kProsegui,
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
                                    tabella + QStringLiteral(". <") + codOri +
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

void ScansionePrimaNota::Dati::scriviRecord(int punt, int rec, const QString& riga) {
    inSospeso.append({punt, rec, riga});
}

qint16 ScansionePrimaNota::Dati::registrazioneCoge(const QSqlRecord& testata) {
    ++partita;
    const qint64 prg = testata.value(QStringLiteral("prg_prinota")).toLongLong();
    QString causaleDare; // the entry's first debit causal
    QString codiceSoggetto;
    if (!nulloDi(testata, "ind_clifor") &&
        Verifica_Cli_For(testoDi(testata, "ind_clifor"), testoDi(testata, "cod_clifor"),
                         codiceSoggetto) != 0)
        return 1;

    if (nominato(ParametriTrasferimento::kFileIva) && !nulloDi(testata, "Cod_Reg_Iva")) {
        for (const QSqlRecord& riga : righeIva.value(prg)) {
            QString codIva;
            if (Verifica_Rec_su_TAB_EXPORT(u'I', testoDi(riga, "Cod_Iva"), codIva) != 0)
                return 1;
            QString causale;
            if (Verifica_Rec_su_TAB_EXPORT(u'A', testoDi(riga, "cod_caucon"), causale) != 0)
                return 1;
            auto [cauD, cauA] = coppiaCausali(causale);
            int tipoOperazione = 0;
            const auto c = causali.constFind(testoDi(riga, "cod_caucon").toUpper());
            if (c != causali.cend() && !ValoriHost::nullo(c->tipoOperazioneIva))
                tipoOperazione = c->tipoOperazioneIva.toInt();
            const QString record = Prepara_Record_IVAMOV(dialoghi(), ditta, partita, cauD, cauA,
                                                         codIva, tipoOperazione, riga);
            if (causaleDare.isEmpty()) {
                causaleDare = cauD;
            } else if (causaleDare != cauD && stato.Piu_Cod_Iva &&
                       !dialoghi().domandaSiNo(
                           QStringLiteral("Attenzione, nella registrazione n.ro <") +
                               testoDi(testata, "num_registrazione") +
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
        QStringList records;
        for (const QSqlRecord& riga : righeConto.value(prg)) {
            QString conto;
            if (Verifica_Rec_su_TAB_EXPORT(u'P', testoDi(riga, "cod_piacont"), conto) != 0)
                return 1;
            QString causale;
            if (Verifica_Rec_su_TAB_EXPORT(u'A', testoDi(riga, "cod_caucon"), causale) != 0)
                return 1;
            auto [cauD, cauA] = coppiaCausali(causale);
            if (!causaleDare.isEmpty())
                cauD = causaleDare;
            QString soggetto;
            std::optional<AnagraficaExport> anagraficaSoggetto;
            if (!nulloDi(riga, "cod_clifor")) {
                const QString codQ = testoDi(riga, "cod_clifor");
                if (Verifica_Cli_For(testoDi(riga, "ind_clifor"), codQ, soggetto) != 0)
                    return 1;
                anagraficaSoggetto = anagrafica(codQ);
            }
            const bool inDare = testoDi(riga, "Ind_Da_Av") == QStringLiteral("D");
            records << Prepara_Record_MOVIM(dialoghi(), ditta, anagraficaSoggetto, partita, conto,
                                            soggetto, inDare ? cauD : cauA, stato.Forza_Caus_160,
                                            testata, riga);
            ++(inDare ? dare : avere);
            ++nRec[kFileMovim];
        }
        // The counterpart flag of the entry, set before its records are written.
        const auto flag = flagContropartita(dare, avere);
        int rec = nRec[kFileMovim] - static_cast<int>(records.size());
        for (QString& record : records) {
            if (flag)
                record[kPosizioneContropartita - 1] = *flag;
            scriviRecord(kFileMovim, ++rec, record);
        }
    }
    return 0;
}

void ScansionePrimaNota::Dati::registrazionePrimaNota(const QSqlRecord& testata) {
    if (!nominato(ParametriTrasferimento::kFileMovimenti))
        return;
    const qint64 prg = testata.value(QStringLiteral("prg_prinota")).toLongLong();
    for (const QSqlRecord& riga : righeConto.value(prg)) {
        if (nulloDi(riga, "ind_clifor"))
            continue;
        const QString cliente = testoDi(riga, "cod_clifor");
        if (stato.rangeClienti == 0) {
            const QString conto = testoDi(riga, "cod_piacont");
            bool trattato = false;
            for (int n = ParametriTrasferimento::kPrimoConto;
                 n <= ParametriTrasferimento::kUltimoConto; ++n)
                trattato = trattato || (!stato.caselle[n].isEmpty() && stato.caselle[n] == conto);
            if (!trattato)
                continue;
        } else if (cliente > stato.Cli_1 || cliente < stato.Cli_0) {
            continue;
        }
        const AnagraficaExport soggetto =
            nulloDi(riga, "cod_clifor") ? AnagraficaExport() : anagrafica(cliente);
        const auto c = causali.constFind(testoDi(riga, "cod_caucon").toUpper());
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
    for (const Record& r : std::as_const(inSospeso)) {
        int rw = 1;
        QString testo = r.riga;
        if (auto errore = file.rwRecord(r.punt, percorso(r.punt), rw, r.rec, testo))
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
ScansionePrimaNota::Dati::Invio ScansionePrimaNota::Dati::invia(const QSqlRecord& testata) {
    const QString voce = QStringLiteral("la registrazione n. ") +
                         testoDi(testata, "num_registrazione") + QStringLiteral(" del ") +
                         ValoriHost::testoData(testata.value(QStringLiteral("dat_registrazione")));
    if (!stato.Elab_Prova) {
        // Taken again at the user's request ("Anche Operazioni già trasferite").
        const bool giaMarcata = testata.value(QStringLiteral("flg_trasf_coge")).toInt() == 1;
        switch (marca->prendi({testata.value(QStringLiteral("prg_prinota"))}, giaMarcata)) {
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
    // The last day whole, whatever time a registration date carries.
    const QDate finoA = al.addDays(1);
    const auto testate = d.host.azienda.righe(
        QStringLiteral("SELECT * FROM CG_PRINOTAT WHERE dat_registrazione >= ? AND "
                       "dat_registrazione < ? ORDER BY dat_registrazione, prg_prinota"),
        {dal, finoA});
    if (!testate.ok()) {
        d.riporta(kRoutineEsamina, testate.errore);
        return 0;
    }
    if (testate.valore.isEmpty() || !d.carica(dal, finoA))
        return 0;
    if (d.lavoroPrimaNota())
        d.lunghezzaGiornale = d.file.dimensione(d.percorso(ParametriTrasferimento::kFileMovimenti));
    d.marca.emplace(
        d.host.azienda,
        MarcaturaInvio::Marca{QStringLiteral("CG_PRINOTAT"), QStringLiteral("flg_trasf_coge = 1"),
                              QStringLiteral("prg_prinota = ?"),
                              QStringLiteral("(flg_trasf_coge IS NULL OR flg_trasf_coge <> 1)")});

    qint16 salta = 0;
    for (const QSqlRecord& testata : testate.valore) {
        if (d.Filtra_Testate_Documenti(testata) != 0)
            continue;
        d.inizio = {d.nRec, {}, d.lunghezzaGiornale, d.partita};
        d.inSospeso.clear();
        d.righeGiornale.clear();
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
        d.stato.caselle[ParametriTrasferimento::kUltimaData] =
            ValoriHost::testoData(testata.value(QStringLiteral("dat_registrazione")));
        d.stato.caselle[ParametriTrasferimento::kUltimoNumero] =
            testoDi(testata, "num_registrazione");
    }
    d.stato.giaTrasferite = d.marca->preseAltrove();
    d.marca.reset();
    d.file.chiudi();
    return salta;
}
