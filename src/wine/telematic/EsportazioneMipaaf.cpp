#include "wine/telematic/EsportazioneMipaaf.h"

#include "core/ConsegnaFile.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/FileUscita.h"
#include "registers/ConsegnaRegistro.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/TestiSuite.h"
#include "wine/register/FiltroRigaRegistro.h"
#include "wine/telematic/AnagraficheMipaaf.h"
#include "wine/telematic/ArticoliMipaaf.h"
#include "wine/telematic/InsiemeFileMipaaf.h"
#include "wine/telematic/VasiVigneMipaaf.h"

#include <QByteArrayView>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// The readers of the movement file over the run's cache; categories, MIPAAF rows, vessels
// and customers read once per run.
class EsportazioneMipaaf::Letture final : public LettureMgMovMag {
public:
    Letture(CacheLetture& cache, const StatoRegistroCantina& stato)
        : cache_(cache), suite_(contestoSuite(cache.contesto())), stato_(stato) {}

    Lettura<ArticoloMgMovMag> articolo(const QString& codArt) override {
        return ricordata(articoli_, codArt, [&] { return leggiArticolo(codArt); });
    }

    Lettura<ArticoloMgMovMag> leggiArticolo(const QString& codArt) {
        Lettura<ArticoloMgMovMag> a;
        const auto categoria = cache_.Leggi_MG_ArtBase(codArt, 1);
        if (categoria.errore())
            return categoria.fallitaCome<ArticoloMgMovMag>();
        if (!cache_.rigaMG_ARTBASE(QStringLiteral("Leggi_MG_ArtBase"), codArt).trovato())
            return {Esito::kNonTrovato, {}};
        a.valore.categoria =
            categoria.trovato() ? categoria.valore.toString().trimmed() : QString();
        Fallimento fallimento;
        const auto testo = [&](qint16 selettore, std::optional<QString>& valore) {
            const auto v = cache_.Leggi_MG_ArtBase(codArt, selettore);
            if (v.errore()) {
                fallimento = v.fallimento;
                return false;
            }
            valore = v.trovato() ? std::optional<QString>(v.valore.toString()) : std::nullopt;
            return true;
        };
        std::optional<QString> numero, stato, partita, giorni, tagli;
        if (!testo(27, numero) || !testo(29, stato) || !testo(30, partita) || !testo(31, giorni) ||
            !testo(32, tagli))
            return Lettura<ArticoloMgMovMag>::fallita(fallimento);
        const auto data = cache_.Leggi_MG_ArtBase(codArt, 28);
        if (data.errore())
            return data.fallitaCome<ArticoloMgMovMag>();
        if (data.trovato() && data.valore.toDate().isValid())
            a.valore.dataCertificato = data.valore.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        a.valore.numeroCertificato = numero.value_or(QString());
        a.valore.statoVino = stato.value_or(QString());
        a.valore.partita = partita;
        a.valore.giorni = giorni;
        a.valore.tagli = tagli;
        return a;
    }

    Lettura<VettoreCategoria> categoria(const QString& codCat) override {
        return ricordata(categorie_, codCat, [&] {
            Lettura<VettoreCategoria> letta;
            QString des, obs, def;
            const auto categoria =
                Leggi_XX_TAB_CATVINO(suite_, codCat, des, obs, def, &letta.valore);
            letta.esito = categoria.esito;
            letta.fallimento = categoria.fallimento;
            return letta;
        });
    }

    Lettura<VoceMipaaf> voceMipaaf(const QString& codTab, const QString& codice) override {
        return ricordata(voci_, codTab + u'\x1f' + codice, [&] {
            Lettura<VoceMipaaf> letta;
            const auto voce = Leggi_XX_TAB_MIPAAF(suite_, codTab, codice, letta.valore.desTab1,
                                                  letta.valore.desTab2, letta.valore.segnoOpz);
            letta.esito = voce.esito;
            letta.fallimento = voce.fallimento;
            return letta;
        });
    }

    Lettura<bool> vaso(const QString& codice) override {
        return ricordata(vasi_, codice, [&] {
            QString tipo;
            return Leggi_ID_XX_TAB_RECIPIENTI(suite_, 0, codice, tipo);
        });
    }

    Lettura<QString> tipoDiciva(const QString& cliente) override {
        return ricordata(clienti_, cliente, [&] {
            return Leggi_CO_CLIFOR(cache_.contesto(), cliente, 23, QStringLiteral("C"));
        });
    }

    Lettura<QString> tipoConfezione(const QString& codArt) override {
        return ricordata(confezioni_, codArt, [&] {
            return Leggi_Tipo_Confezione_Articolo(cache_, stato_.Gruppi_Merc, codArt);
        });
    }

private:
    // What leggi gives for the key, read once a run: a failed read is not kept.
    template <typename Valore, typename Leggi>
    static Lettura<Valore> ricordata(QHash<QString, Lettura<Valore>>& lette, const QString& chiave,
                                     Leggi leggi) {
        if (const auto trovata = lette.constFind(chiave); trovata != lette.cend())
            return *trovata;
        Lettura<Valore> letta = leggi();
        if (!letta.errore())
            lette.insert(chiave, letta);
        return letta;
    }

    CacheLetture& cache_;
    ContestoSuite suite_;
    const StatoRegistroCantina& stato_;
    QHash<QString, Lettura<ArticoloMgMovMag>> articoli_;
    QHash<QString, Lettura<VettoreCategoria>> categorie_;
    QHash<QString, Lettura<VoceMipaaf>> voci_;
    QHash<QString, Lettura<bool>> vasi_;
    QHash<QString, Lettura<QString>> clienti_;
    QHash<QString, Lettura<QString>> confezioni_;
};

namespace {

const QString kPreparaMovimenti = QStringLiteral("Prepara_Riga_MGMOVMAG");

// The routine named by the failure of a file's lines.
QString routineFileMipaaf(FileMipaaf file) {
    switch (file) {
    case FileMipaaf::Movimenti:
        break;
    case FileMipaaf::Anagrafiche:
        return QStringLiteral("Prepara_Riga_ANACLIFOR");
    case FileMipaaf::Articoli:
        return QStringLiteral("Prepara_Riga_ARTICOLI");
    case FileMipaaf::Vasi:
        return QStringLiteral("Prepara_Riga_VASI");
    case FileMipaaf::Vigne:
        return QStringLiteral("Prepara_Riga_VIGNE");
    }
    return kPreparaMovimenti;
}

// Records "030" and "031" as the parties, articles, vessels and vineyards files take them.
ParametriFileMipaaf parametriFile(const StatoRegistroCantina& stato, QChar separatore,
                                  bool definitiva) {
    const ValoriTelematiciRegistro& t = stato.telematici;
    ParametriFileMipaaf p;
    p.cuaa = t.Cod_CUAA.trimmed();
    p.separatore = separatore;
    p.clienteConsumatoriFinali = t.Cli_Cons_Finali.trimmed();
    p.esportaSempreClifor = t.Opz_Export[0] == 1;
    p.esportaSempreArticoli = t.Opz_Export[1] == 1;
    p.gruppoVini = t.Gruppi_Merc[0].trimmed();
    p.sottogruppoSfuso = t.Gruppi_Merc[1].trimmed();
    p.sottogruppoConfezionato = t.Gruppi_Merc[2].trimmed();
    p.sottogruppoImbottigliato = t.Gruppi_Merc[3].trimmed();
    p.definitiva = definitiva;
    p.dataInizialeRov = stato.DataIniSel;
    return p;
}

} // namespace

EsportazioneMipaaf::EsportazioneMipaaf(ContestoHost host, const StatoRegistroCantina& stato,
                                       SceltaEsportazioneMipaaf scelta)
    : host_(std::move(host)), stato_(stato), cache_(host_),
      letture_(std::make_unique<Letture>(cache_, stato)),
      records_(std::make_unique<RecordsMgMovMag>(impostazioni_, *letture_)),
      dialoghi_(host_.dialoghi) {
    const ValoriTelematiciRegistro& t = stato.telematici;
    const QString separatore = t.Sep_Export.trimmed();
    impostazioni_.separatore = separatore.isEmpty() ? QChar(u';') : separatore.front();
    impostazioni_.Cod_CUAA = t.Cod_CUAA.trimmed();
    impostazioni_.Cli_Cons_Finali = t.Cli_Cons_Finali.trimmed();
    impostazioni_.Includi_Anagrafiche_Confezionato = t.Opz_Export[2] == 1;
    impostazioni_.Ultimo_Prg = scelta.Ultimo_Prg;
    impostazioni_.Cod_Esonero = scelta.Cod_Esonero;
    impostazioni_.Clienti_Depositi = stato.depositi.Dep_Cli;
    impostazioni_.Stabilimento_Corrente = stato.Stabilimento_Corrente;
    parametri_ = parametriFile(stato, impostazioni_.separatore, scelta.definitiva);
    anagrafiche_ = std::make_unique<AnagraficheMipaaf>(cache_, parametri_, uscita_, marche_);
    articoli_ = std::make_unique<ArticoliMipaaf>(cache_, contestoSuite(host_), parametri_, uscita_,
                                                 marche_);
    iniziaDeposito(stato.Deposito_Corrente);
}

EsportazioneMipaaf::~EsportazioneMipaaf() = default;

EsportazioneMipaaf::Uscita::Uscita(EsportazioneMipaaf& esportazione) : e_(esportazione) {
    for (FileTelematico& file : file_)
        file.scriviABlocchi();
}

template <typename Scrittura>
std::optional<ErroreFile> EsportazioneMipaaf::Uscita::scriviIn(FileMipaaf file,
                                                               Scrittura&& scrittura) {
    const auto indice = static_cast<size_t>(static_cast<int>(file) - 1);
    FileTelematico& scritto = file_.at(indice);
    scritto.usa(e_.percorsoFile(indice));
    // A file that cannot be opened refuses the record alone; the file set lacks it all the same.
    auto errore = scritto.apri();
    if (!errore)
        errore = scrittura(scritto);
    guasta_ = guasta_ || errore.has_value();
    return errore;
}

std::optional<ErroreFile> EsportazioneMipaaf::Uscita::aggiungi(FileMipaaf file,
                                                               const QString& riga) {
    return scriviIn(file, [&](FileTelematico& f) { return f.aggiungi(riga); });
}

std::optional<ErroreFile> EsportazioneMipaaf::Uscita::aggiungiRighe(FileMipaaf file,
                                                                    const QStringList& righe) {
    return scriviIn(file, [&](FileTelematico& f) { return f.aggiungiRighe(righe); });
}

void EsportazioneMipaaf::Uscita::chiudi() {
    for (FileTelematico& file : file_)
        file.chiudi();
}

std::optional<std::pair<FileMipaaf, ErroreFile>> EsportazioneMipaaf::Uscita::completa() {
    std::optional<std::pair<FileMipaaf, ErroreFile>> primo;
    for (size_t i = 0; i < file_.size(); ++i) {
        auto errore = file_[i].chiudi();
        if (errore && !primo)
            primo.emplace(static_cast<FileMipaaf>(static_cast<int>(i) + 1), std::move(*errore));
    }
    guasta_ = guasta_ || primo.has_value();
    return primo;
}

std::optional<ErroreFile> EsportazioneMipaaf::Uscita::togli(FileMipaaf file,
                                                            const std::vector<qint32>& righe) {
    const QString percorso = e_.percorsoFile(static_cast<size_t>(static_cast<int>(file) - 1));
    QByteArray contenuto;
    {
        const FileUscita letto = riapriFileUscita(percorso);
        if (letto.errore)
            return letto.errore;
        contenuto = letto.file->readAll();
        if (letto.file->error() != QFileDevice::NoError)
            return ErroreFile::daFile(*letto.file, percorso);
    }
    const QSet<qint32> via(righe.cbegin(), righe.cend());
    QByteArray resto;
    resto.reserve(contenuto.size());
    qint32 riga = 0;
    for (qsizetype inizio = 0; inizio < contenuto.size(); ++riga) {
        const qsizetype a = contenuto.indexOf("\r\n", inizio);
        const qsizetype fine = a < 0 ? contenuto.size() : a + 2;
        if (!via.contains(riga))
            resto += QByteArrayView(contenuto).sliced(inizio, fine - inizio);
        inizio = fine;
    }
    FileTelematico scritto(percorso);
    if (auto errore = scritto.crea())
        return errore;
    if (auto errore = scritto.aggiungiByte(resto))
        return errore;
    return scritto.chiudi();
}

void EsportazioneMipaaf::Uscita::segnala(const QString& riga) {
    e_.anomalie_ = true;
    if (e_.registra_)
        e_.registra_(riga);
}

qint32 EsportazioneMipaaf::Righe_ANACLIFO() const {
    return anagrafiche_->Righe_ANACLIFO();
}
qint32 EsportazioneMipaaf::Righe_ARTICOLI() const {
    return articoli_->Righe_ARTICOLI();
}

QString EsportazioneMipaaf::percorsoFile(size_t i) const {
    return consegna_ ? scritti_.at(i) : stato_.telematici.percorsiFile.at(i);
}

bool EsportazioneMipaaf::preparaFile(Dialoghi& dialoghi, const QString& titolo) {
    titolo_ = titolo;
    uscita_.chiudi();
    consegna_.reset();
    const ValoriTelematiciRegistro& t = stato_.telematici;
    if (Verifica_Esistenza_Path_Archivi(kCreaCartella, t.Path_Export, t.percorsiFile, dialoghi,
                                        titolo) != 0)
        return false;
    // What a killed run left is put right and told before the question on the files.
    if (!recuperaConsegnaRegistro(host_.azienda, kEsportazioneMipaaf, dialoghi, titolo))
        return false;
    if (Verifica_Esistenza_Path_Archivi(kPreparaFile, t.Path_Export, t.percorsiFile, dialoghi,
                                        titolo) != 0)
        return false;
    QStringList nomi;
    for (const QString& percorso : t.percorsiFile)
        nomi << QFileInfo(percorso).fileName();
    if (!iniziaConsegnaRegistro(host_.azienda,
                                {kEsportazioneMipaaf, kVociRegistro, t.Path_Export.trimmed(), nomi,
                                 parametri_.definitiva},
                                dialoghi, titolo, consegna_))
        return false;
    for (size_t i = 0; i < scritti_.size(); ++i)
        scritti_[i] = consegna_->percorso(t.percorsiFile[i]);
    return creaFileMipaaf(t.Path_Export, scritti_, dialoghi, titolo) == 0;
}

void EsportazioneMipaaf::iniziaDeposito(const QString& codice) {
    const ValoriTelematiciRegistro& t = stato_.telematici;
    for (size_t i = 0; i < t.Dep_Export.size(); ++i) {
        if (t.Dep_Export[i].trimmed() == codice.trimmed() && !codice.trimmed().isEmpty()) {
            if (!t.Stab_Export[i].trimmed().isEmpty())
                impostazioni_.Stabilimento_Corrente = t.Stab_Export[i].trimmed();
            break;
        }
    }
    anagrafiche_->Stabilimento_Corrente = impostazioni_.Stabilimento_Corrente;
}

std::optional<Fallimento> EsportazioneMipaaf::esportaElenchi(const QStringList& stabilimenti,
                                                             QSet<QString>& Lista_Articoli) {
    const ContestoSuite suite = contestoSuite(host_);
    if (auto fallimento = Esamina_Record(suite, parametri_, stabilimenti, uscita_))
        return fallimento;
    if (auto fallimento = Esporta_Vine(suite, parametri_, stabilimenti, uscita_))
        return fallimento;
    return articoli_->Esporta_Articoli(Lista_Articoli);
}

std::optional<Fallimento> EsportazioneMipaaf::Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno,
                                                                    const RigaTelematica& riga,
                                                                    const TestataRegistro& testa,
                                                                    std::optional<int> Ind_Dep,
                                                                    QSet<QString>& Lista_Articoli) {
    // The article's record first, with the attributes of its wine category.
    const Lettura<ArticoloMgMovMag> articolo = letture_->articolo(riga.articolo);
    if (articolo.errore())
        return articolo.fallimento;
    const auto categoria = categoriaDi(*letture_, articolo.valore);
    if (categoria.errore())
        return categoria.fallimento;
    if (auto fallimento = articoli_->Verifica_X_Caricamento_ARTICOLI(riga.articolo, Lista_Articoli,
                                                                     attributiDi(categoria)))
        return fallimento;

    std::vector<QString> righe;
    QStringList log;
    std::vector<Fallimento> riletture;
    const auto fallimento =
        records_->Prepara_Riga_MGMOVMAG(Prg_Giorno, riga, testa, Ind_Dep, righe, log, riletture);
    // The MIPAAF rows not read left their fields empty: the run shows them before going on.
    for (Fallimento& f : riletture) {
        if (mostra_)
            mostra_(f);
        else
            tenuti_.push_back(std::move(f));
    }
    if (fallimento)
        return fallimento;
    if (!righe.empty()) {
        const QStringList righeMovimento(righe.cbegin(), righe.cend());
        if (const auto errore = uscita_.aggiungiRighe(FileMipaaf::Movimenti, righeMovimento))
            dialoghi_.messaggio(QStringLiteral("Si è verificato un errore nella Sub ") +
                                    kPreparaMovimenti + QStringLiteral("\r\n") +
                                    QString::number(errore->numero) + u'-' + errore->riporto(),
                                titolo_, Dialoghi::Icona::Critico);
    }
    for (const QString& l : log)
        uscita_.segnala(l);
    return std::nullopt;
}

std::optional<Fallimento>
EsportazioneMipaaf::Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& Lista_Cli_For,
                                                     const QString& codice, const QString& tipo) {
    return anagrafiche_->Verifica_X_Caricamento_ANACLIFOR(Lista_Cli_For, codice, tipo);
}

void EsportazioneMipaaf::completaFile() {
    if (const auto guasto = uscita_.completa()) {
        const auto& [file, errore] = *guasto;
        dialoghi_.messaggio(QStringLiteral("Si è verificato un errore nella Sub ") +
                                routineFileMipaaf(file) + QStringLiteral("\r\n") +
                                QString::number(errore.numero) + u'-' + errore.riporto(),
                            titolo_, Dialoghi::Icona::Critico);
    }
    // Lines of marked parties and articles may be missing: a later run sends them again.
    if (uscita_.guasta()) {
        marche_.anagrafiche.clear();
        marche_.articoli.clear();
    }
}

std::optional<Fallimento> EsportazioneMipaaf::registraMarche(const ContestoHost& host) {
    const EsitoMarcheInvioMipaaf esito = registraMarcheInvioMipaaf(host, marche_);
    if (esito.fallimento)
        return esito.fallimento;
    // Sent first by another workstation: in its files, not in these.
    for (const auto& [file, righe] : {std::pair{FileMipaaf::Anagrafiche, &esito.righeAnagrafiche},
                                      std::pair{FileMipaaf::Articoli, &esito.righeArticoli}}) {
        if (righe->empty())
            continue;
        if (const auto errore = uscita_.togli(file, *righe))
            return Fallimento{routineFileMipaaf(file), DbError::diFile(*errore)};
    }
    anagraficheAltrove_ = static_cast<qsizetype>(esito.righeAnagrafiche.size());
    articoliAltrove_ = static_cast<qsizetype>(esito.righeArticoli.size());
    return std::nullopt;
}

QString EsportazioneMipaaf::giaInviatiAltrove() const {
    QStringList righe;
    if (anagraficheAltrove_ > 0)
        righe << QStringLiteral("Anagrafiche già inviate da un'altra postazione n. ") +
                     QString::number(anagraficheAltrove_);
    if (articoliAltrove_ > 0)
        righe << QStringLiteral("Articoli già inviati da un'altra postazione n. ") +
                     QString::number(articoliAltrove_);
    return righe.join(kACapo);
}
