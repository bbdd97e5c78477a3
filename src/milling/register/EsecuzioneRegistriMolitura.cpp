#include "milling/register/EsecuzioneRegistriMolitura.h"

#include "core/Dispositivo.h"
#include "core/Formattazione.h"
#include "core/StatoStampa.h"
#include "hostdb/DatiFrangitura.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "milling/register/RigheMolitura.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"
#include "registers/CorniceRegistro.h"
#include "registers/CorsaRegistro.h"
#include "registers/MarcheStampate.h"
#include "registers/MemorizzazioneRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/RecordProgressivi.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <memory>
#include <utility>
#include <vector>

namespace Molitura {

namespace {

const QString kRoutineRegistriMolitura = QStringLiteral("Cmd_Ok_CLick");
// Messages of this run break their lines with carriage return then line feed.
const QString kCrLf = QStringLiteral("\r\n");
// The customer of heads without one, equal to no customer code.
const QString kSenzaCliente = QStringLiteral("<nessun cliente>");

constexpr qint16 kTieni = 0;
constexpr qint16 kSalta = 1;
constexpr qint16 kFerma = 2;

// The columns of the scan's one query, heads and rows joined.
enum ColonnaScansioneMolitura {
    kTPrg,
    kTData,
    kTCliente,
    kTDeposito,
    kTTipoDoc,
    kTNumero,
    kTSerie,
    kRPrgRiga,
    kRTipo,
    kRArticolo,
    kRDescrizione,
    kRCausale,
    kRUm,
    kRQuantita,
    kRColli,
    kRDeposito,
    kRData,
    kRDataDoc,
    kRLibero1,
    kRLibero2,
    kRLibero3,
    kRLibero6,
    kRAcidita,
};

// The head and the row of a record of the scan.
TestataMolitura testataMolitura(const RigaCorrente& q) {
    TestataMolitura t;
    t.prg_movimento = static_cast<qint32>(q.intero(kTPrg));
    t.dat_movimento = q.data(kTData);
    t.cod_clifor_c = q.testo(kTCliente).trimmed();
    t.cod_dep_mov = q.testo(kTDeposito).trimmed();
    t.cod_tipodoc = q.testo(kTTipoDoc).trimmed();
    t.numero = q.testo(kTNumero).trimmed();
    const QString serie = q.testo(kTSerie).trimmed();
    if (!serie.isEmpty())
        t.numero += u'/' + serie;
    return t;
}

RigaMolitura rigaMolitura(const RigaCorrente& q) {
    RigaMolitura riga;
    riga.prg_movimento = static_cast<qint32>(q.intero(kTPrg));
    riga.prg_movimento_riga = static_cast<qint32>(q.intero(kRPrgRiga));
    riga.ind_tiporiga = q.testo(kRTipo).trimmed().toUpper();
    riga.Cod_Art = q.testo(kRArticolo).trimmed();
    riga.Des_articolo_riga = q.testo(kRDescrizione);
    riga.Cod_Caumag = q.testo(kRCausale).trimmed();
    riga.Cod_Um_Doc = q.testo(kRUm).trimmed();
    riga.Qta_Merce = q.numeroONullo(kRQuantita).value_or(0);
    riga.num_colli = q.numeroONullo(kRColli);
    riga.cod_dep_mov = q.testo(kRDeposito).trimmed();
    riga.dat_movimento = q.data(kRData);
    riga.Dat_Doc = q.data(kRDataDoc);
    riga.libero1 = q.testoONullo(kRLibero1);
    riga.libero2 = q.testoONullo(kRLibero2);
    riga.libero3 = q.testoONullo(kRLibero3);
    riga.libero6 = q.value(kRLibero6);
    riga.acidita = q.numeroONullo(kRAcidita);
    return riga;
}

class RegoleCorniceMolitura final : public RegoleCornice {
public:
    RegoleCorniceMolitura(const StatoRegistriMolitura& stato, const RichiestaRegistriMolitura& r)
        : stato_(stato), r_(r) {}

    QString titolo() const override {
        const DefinizioneStampa& s = stampa(stato_.stampa);
        if (stato_.stampa == kRegistroMolitura)
            return s.titolo + stato_.parametri.Descrizione_Campagna +
                   QStringLiteral(" - Società : ");
        return s.titolo;
    }
    std::optional<TabellaColonne> colonne(qint16) const override {
        return titoliColonne(stato_.stampa, stato_.parametri.Descrizioni_Temperature);
    }
    QString modoStampa() const override { return {}; }
    std::optional<QString> rigaSelezione(const SelezioneCornice&) const override {
        QString riga = QStringLiteral("Da Data: ") + r_.TData + QStringLiteral(" A data: ") +
                       r_.TDataF + QStringLiteral(" - Dep.:");
        // The chosen entry whole, code and name, where the code alone left " - " with no name.
        riga += r_.TuttiIDepositi ? QStringLiteral(" Tutti - ")
                                  : r_.Deposito_Sel.trimmed() + QStringLiteral(" - ");
        if (r_.Lavorazione_Sel > 0)
            riga += QStringLiteral("Lavorazione:") + r_.voceLavorazione.mid(3);
        if (r_.StatoLavora_Sel > 0)
            riga += QStringLiteral(" Stato:") + r_.voceStatoLavora.mid(3);
        if (r_.Origine_Sel != 0)
            riga += QStringLiteral(" Origine:") + r_.voceOrigine;
        if (r_.Categ_Sel != 0)
            riga += QStringLiteral(" Categoria:") + r_.voceCategoria;
        if (r_.Cisterna_Sel != 0)
            riga += QStringLiteral(" Cisterna:") + r_.voceCisterna;
        if (r_.Solo_Bio)
            riga += QStringLiteral(" Biologico");
        else if (r_.Solo_Conv)
            riga += QStringLiteral(" In Conversione");
        if (r_.Tstampa == 2)
            riga += QStringLiteral("STAMPA DI VERIFICA DELLE SCRITTURE INCOMPLETE");
        return riga;
    }
    QString rigaAggiuntiva() const override {
        return stato_.stampa == kRiepilogoSoci ? QString() : stato_.Intestazione_Aggiuntiva;
    }

private:
    const StatoRegistriMolitura& stato_;
    const RichiestaRegistriMolitura& r_;
};

// The key of a movement row.
using ChiaveRiga = QPair<qint32, qint32>;

// One press of "&Ok".
class CorsaRegistriMolitura {
public:
    CorsaRegistriMolitura(const ContestoHost& host, StatoStampa& stampa,
                          StatoRegistriMolitura& stato, const QString& densita,
                          const std::function<void(const QString&)>& pannello,
                          const RichiestaRegistriMolitura& r)
        : host_(host), suite_(contestoSuite(host)), stampa_(stampa), stato_(stato),
          pannello_(pannello), r_(r), d_(host.dialoghi), regole_(stato, r),
          cornice_(stampa, regole_), letture_(host) {
        ambiente_.stampa = stato.stampa;
        ambiente_.Tstampa = r.Tstampa;
        ambiente_.Stampa_Completa = r.Stampa_Completa;
        ambiente_.Ordina_x_Cliente = r.Ordina_x_Cliente;
        ambiente_.separatore = r.separatore;
        ambiente_.Ultima_Riga_Stampata = stato.progressivo.riga;
        ambiente_.TData = r.TData;
        ambiente_.TDataF = r.TDataF;
        ambiente_.Densita_Olio = densita;
        ambiente_.parametri = &stato.parametri;
        righe_ = std::make_unique<RigheMolitura>(ambiente_, letture_, d_);
    }

    EsitoRegistriMolitura esegui();

private:
    void informa(const QString& testo) {
        d_.messaggio(testo, r_.titolo, Dialoghi::Icona::Informazione);
    }
    // The run shows a read that failed at once, where it failed (the scan holds no
    // transaction), and goes on with the reader's empty value.
    QString letto(const Lettura<QString>& lettura) {
        if (lettura.errore())
            riporta(host_, lettura.fallimento);
        return lettura.valore;
    }
    bool verifica() const { return r_.Tstampa == 2; }
    bool definitiva() const { return r_.Tstampa == 1; }
    bool registro() const { return stato_.stampa != kRiepilogoSoci; }
    bool controlli(EsitoRegistriMolitura& esito);
    bool stampaRiga(const QString& riga);
    bool Stampa_Riga_Riepilogo();
    qint16 Esamina_MG_MOVMAGT();
    qint16 Filtra_Testate_Documenti(const TestataMolitura& t, qint16& Tipo_Conto);
    qint16 Filtra_Movimenti(const TestataMolitura& t, RigaMolitura& riga);
    bool Stampa_Riga_Registro(const TestataMolitura& t, const RigaMolitura& riga,
                              qint16 Tipo_Conto);
    QString Prepara_Riga_Pannello(const TestataMolitura& t, const RigaMolitura& riga) const;
    bool stampaRegistro();
    bool memorizza();
    DbError scriviFlags(Db& db) const;

    const ContestoHost& host_;
    ContestoSuite suite_;
    StatoStampa& stampa_;
    StatoRegistriMolitura& stato_;
    const std::function<void(const QString&)>& pannello_;
    const RichiestaRegistriMolitura& r_;
    Dialoghi& d_;
    RegoleCorniceMolitura regole_;
    CorniceRegistro cornice_;
    LettureMolitura letture_;
    AmbienteRighe ambiente_;
    std::unique_ptr<RigheMolitura> righe_;

    QDate DtIn_Reale;
    QDate inizio_;
    QDate fine_;
    QString CodDepSel;
    qint32 MovMagPre = 0;
    QDate UltimaData;
    bool Avviso_MovMagPre = false;
    bool Riga_Tipo_A_Stampata = false;
    bool Riga_Stampata = false;
    QString Ult_Cliente;
    QString Cliente_Escluso;
    qint32 Ult_Movimento = 0;
    QString clienteCorrente_;
    QString rigaSelezione_;
    bool erroreStampa_ = false;
    bool erroreIntestazione_ = false;
    bool fermata_ = false;
    DbError erroreDb_;
    // Rows whose Null flags become fifteen "0", and the rows a final run marks: each mark is
    // set on the flags as they stand when stored, so a mark set meanwhile elsewhere is kept.
    // A row read twice is listed twice; the marks writer takes each key once.
    QList<ChiaveRiga> azzerati_;
    QList<ChiaveRiga> marcati_;
};

} // namespace

bool CorsaRegistriMolitura::controlli(EsitoRegistriMolitura& esito) {
    const QString& inizio = stato_.Data_Inizio_Sel;
    const QString& fine = stato_.Data_Fine_Sel;
    if (PeriodoRegistro::assente(inizio) || PeriodoRegistro::assente(fine) ||
        !PeriodoRegistro::ggmmaaaa(inizio).size() || !PeriodoRegistro::ggmmaaaa(fine).size()) {
        informa(QStringLiteral("Il Periodo di Stampa e' obbligatorio"));
        esito.fuoco = QStringLiteral("TData");
        return false;
    }
    if (inizio > fine) {
        informa(QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"));
        esito.fuoco = QStringLiteral("TDataF");
        return false;
    }
    if (inizio.left(4) != fine.left(4) && registro()) {
        informa(QStringLiteral("Non è consentita la stampa di un periodo a cavallo di due "
                               "esercizi"));
        esito.fuoco = QStringLiteral("TData");
        return false;
    }
    inizio_ = QDate::fromString(inizio, QStringLiteral("yyyyMMdd"));
    fine_ = QDate::fromString(fine, QStringLiteral("yyyyMMdd"));
    DtIn_Reale = inizio_;
    if (verifica()) {
        if (r_.Anno_Sel.trimmed().isEmpty()) {
            informa(QStringLiteral(
                "Occorre impostare l'esercizio sul quale eseguire la stampa di controllo"));
            esito.fuoco = QStringLiteral("Anno_Sel");
            return false;
        }
        informa(
            QStringLiteral("Con la presente scelta la procedura rileva solo le scritture dal ") +
            r_.TData + QStringLiteral(" al ") + r_.TDataF +
            QStringLiteral(" che non sono complete con le notizie richieste sul registro."));
        return true;
    }
    if (stato_.stampa == kRegistroMolitura || stato_.stampa == kRegistroTemperature ||
        stato_.stampa == kRegistroIgp) {
        QString campagna = stato_.parametri.Data_Inizio_Campagna;
        const QString inizioCampagna = RovesciaData(campagna);
        if (inizio > inizioCampagna)
            DtIn_Reale = inizioCampagna.isEmpty()
                             ? QDate(1900, 1, 1)
                             : QDate::fromString(inizioCampagna, QStringLiteral("yyyyMMdd"));
        if (!DtIn_Reale.isValid())
            DtIn_Reale = inizio_;
    }
    if (stato_.Deposito_Corrente.isEmpty())
        stato_.Deposito_Corrente = r_.Deposito_Sel.left(3);
    if (definitiva() &&
        !d_.domandaSiNo(QStringLiteral("Prima di utilizzare il presente programma si consiglia di "
                                       "eseguire le copie del Data Base di Q/.") +
                            kCrLf + QStringLiteral("Vuoi Continuare ?"),
                        QStringLiteral("Stampa Definitiva"), Dialoghi::Icona::Nessuna))
        return false;
    return true;
}

bool CorsaRegistriMolitura::stampaRiga(const QString& riga) {
    if (erroreStampa_)
        return false;
    const bool nuovaPagina = cornice_.Cr - 1 < 0;
    if (nuovaPagina && stato_.stampa == kRiepilogoSoci)
        cornice_.Righe_Intestazione[4] = rigaSelezione_ + QStringLiteral(" CLIENTE: ") +
                                         clienteCorrente_ + QStringLiteral(" - ") +
                                         letto(letture_.ragioneSociale(clienteCorrente_));
    if (const auto errore = cornice_.Stampa_Riga(riga)) {
        erroreStampa_ = true;
        erroreIntestazione_ = nuovaPagina;
        if (nuovaPagina)
            d_.critico(QStringLiteral("La elaborazione verrà interrotta per un errore di stampa "
                                      "irreversibile nella Sub Stampa_Intestazione.") +
                       kACapo + QString::number(errore->numero) + u'-' + errore->descrizione);
        else
            d_.critico(QStringLiteral("Si è verificato un errore nella Sub Stampa_Riga. "
                                      "L'elaboraz.ne riprende dal campo successivo:") +
                       kACapo + QString::number(errore->numero) + u'-' + errore->descrizione);
        return false;
    }
    Riga_Stampata = true;
    return true;
}

bool CorsaRegistriMolitura::Stampa_Riga_Riepilogo() {
    const QString regola = cornice_.Righe_Intestazione[5];
    const bool ordinato = r_.Ordina_x_Cliente;
    if (!r_.Riga_Sep && !stampaRiga(regola))
        return false;
    if (!stampaRiga(righe_->rigaRiepilogo()))
        return false;
    if (stato_.stampa == kRiepilogoSoci) {
        const QString& percentuale = stato_.parametri.Parametri_Riepilogo[13];
        if (!percentuale.isEmpty() && percentuale != QStringLiteral("0") &&
            !stampaRiga(righe_->Prepara_Riga_Fondate_Olio()))
            return false;
        if (!ordinato && !stampaRiga(righe_->Prepara_Riga_Olio_Conf_Restituito()))
            return false;
        if (!stampaRiga(righe_->Prepara_Riga_Olive_car_scar(11)) ||
            !stampaRiga(righe_->Prepara_Riga_Olive_car_scar(12)) ||
            !stampaRiga(righe_->Prepara_Riga_Olio_Disp_Soci()))
            return false;
    }
    if (ordinato && !stampaRiga(regola))
        return false;
    if (stato_.stampa == kRegistroIgp && !ordinato &&
        (!stampaRiga(regola) ||
         !stampaRiga(QString(100, u' ') + QStringLiteral("Data di ricevimento __________")) ||
         !stampaRiga(QString(100, u' ') + QStringLiteral("Timbro  e  Firma del Ricevente"))))
        return false;
    if (!r_.Riga_Sep && !stampaRiga(regola))
        return false;
    return true;
}

qint16 CorsaRegistriMolitura::Filtra_Testate_Documenti(const TestataMolitura& t,
                                                       qint16& Tipo_Conto) {
    Tipo_Conto = 0;
    const ParametriRegistri& p = stato_.parametri;
    if (stato_.stampa == kRiepilogoSoci && !t.haCliente())
        return kSalta;
    if (!Cliente_Escluso.isEmpty() && t.haCliente() && t.cliente() == Cliente_Escluso)
        return kSalta;
    if (r_.Soci_Sel > 0 && t.haCliente()) {
        const bool socio = letture_.gruppoCliente(t.cliente()) == p.Gruppo_Soci;
        if ((r_.Soci_Sel == 1) != socio)
            return kSalta;
    }
    if (!r_.TuttiIDepositi && t.cod_dep_mov != CodDepSel)
        return kSalta;
    for (int i = 1; i <= 8 && Tipo_Conto == 0; ++i)
        if (p.Tipi_Doc_Carico_Olive[static_cast<size_t>(i)] == t.cod_tipodoc &&
            !t.cod_tipodoc.isEmpty())
            Tipo_Conto = i <= 4 ? 1 : 2;
    if (Tipo_Conto == 0 && !p.Tipi_Doc_Lavorazione.trimmed().isEmpty() &&
        !t.cod_tipodoc.isEmpty()) {
        if (p.Tipi_Doc_Lavorazione.left(4).trimmed() == t.cod_tipodoc)
            Tipo_Conto = 1;
        else if (p.Tipi_Doc_Lavorazione.mid(4, 4).trimmed() == t.cod_tipodoc)
            Tipo_Conto = 2;
    }
    const qint16 s = stato_.stampa;
    if ((s == kRegistroMolitura || s == kRegistroTemperature || s == kRegistroIgp) &&
        Tipo_Conto == 0)
        return kSalta;
    if (r_.Lavorazione_Sel > 0 && Tipo_Conto != r_.Lavorazione_Sel)
        return kSalta;
    if (s == kRiepilogoSoci) {
        const QString operazione = letto(letture_.operazioneTipoDoc(t.cod_tipodoc));
        for (int i = 1; i <= 12; ++i) {
            const QString& escluso = p.Parametri_Riepilogo[static_cast<size_t>(i)];
            if (!escluso.isEmpty() && escluso == operazione)
                return kSalta;
        }
    }
    return kTieni;
}

qint16 CorsaRegistriMolitura::Filtra_Movimenti(const TestataMolitura& t, RigaMolitura& riga) {
    const qint16 s = stato_.stampa;
    const ParametriRegistri& p = stato_.parametri;
    if (registro()) {
        if (riga.libero6.isNull()) {
            riga.libero6 = QString(StatoStampatoRegistri::kLunghezza, u'0');
            azzerati_.append({riga.prg_movimento, riga.prg_movimento_riga});
        }
        if (!verifica() &&
            StatoStampatoRegistri::daCampo(riga.libero6).carattere(stato_.PosInd) == u'1')
            return kSalta;
    }
    if (!r_.TuttiIDepositi && riga.cod_dep_mov != CodDepSel)
        return kSalta;
    if (riga.prg_movimento != Ult_Movimento)
        Riga_Tipo_A_Stampata = false;
    const bool verificaModo = verifica();
    if (riga.ind_tiporiga == QStringLiteral("C")) {
        if (verificaModo || !Riga_Tipo_A_Stampata || s == kRegistroTemperature)
            return kSalta;
    } else if (riga.articolo()) {
        if (letto(letture_.gruppoArticolo(riga.Cod_Art)) != p.Gruppi_Olio[0])
            return kSalta;
        const QString sottogruppo = letto(letture_.sottogruppoArticolo(riga.Cod_Art));
        switch (s) {
        case kRegistroMolitura:
        case kRegistroTemperature:
        case kRegistroIgp: {
            if (sottogruppo != p.Gruppi_Olio[3])
                return kSalta;
            if (riga.libero1 && !fettaCampo(riga.libero1, 56, 8).isEmpty()) {
                const QDate molitura = DatiFrangitura::leggiDataMolitura(*riga.libero1);
                if (!molitura.isValid() || molitura < inizio_ || molitura > fine_)
                    return kSalta;
            }
            break;
        }
        case kRegistroSansa:
        case kRegistroAcque: {
            const auto& articoli = s == kRegistroSansa ? p.Articoli_Sansa : p.Articoli_Acque;
            bool trovato = false;
            for (int i = 1; i <= 4; ++i)
                trovato = trovato || (!articoli[static_cast<size_t>(i)].isEmpty() &&
                                      articoli[static_cast<size_t>(i)] == riga.Cod_Art);
            if (!trovato)
                return kSalta;
            break;
        }
        default:
            if (sottogruppo.isEmpty())
                return kSalta;
            break;
        }
        const Lettura<QString> causale = letture_.segnoCausale(riga.Cod_Caumag);
        const QString segno = letto(causale);
        if (!causale.trovato())
            return kSalta;
        const QString codiceOrigine = letto(letture_.origineArticolo(riga.Cod_Art));
        if (s != kRegistroSansa && s != kRegistroAcque) {
            if (codiceOrigine.isEmpty())
                return kSalta;
            const OrigineMolitura o = letture_.origine(codiceOrigine);
            if (r_.Origine_Sel != 0 && o.Tp_Ori != r_.Origine_Sel)
                return kSalta;
            if (s == kRegistroIgp && o.Tp_Ori < 12)
                return kSalta;
            if (r_.Categ_Sel != 0 && o.Ex_Ori != r_.Categ_Sel)
                return kSalta;
            if (r_.Solo_Bio && o.Fl_Bio != 1)
                return kSalta;
            if (r_.Solo_Conv && o.Fl_Bio != 2)
                return kSalta;
            if (r_.Solo_Olive_Vendute &&
                StatoStampatoRegistri::daCampo(riga.libero6).carattere(15) != u'1')
                return kSalta;
            if (r_.Cisterna_Sel != 0) {
                if (!riga.libero1)
                    return kSalta;
                const QStringView primo = fettaCampo(riga.libero1, 69, 12);
                QStringView secondo = fettaCampo(riga.libero3, 1, 12);
                if (secondo.isEmpty())
                    secondo = primo;
                const QString scelta = senzaBlanchi(r_.voceCisterna.left(12));
                if (primo.isEmpty() || (primo != scelta && secondo != scelta))
                    return kSalta;
            }
        }
        if (verificaModo && segno != QStringLiteral("+"))
            return kSalta;
        const bool molita = !fettaCampo(riga.libero1, 1, 20).isEmpty();
        const bool temperature = !fettaCampo(riga.libero1, 21, 20).isEmpty();
        if (s == kRegistroMolitura || s == kRegistroIgp) {
            if (verificaModo && molita)
                return kSalta;
            if (!verificaModo && r_.StatoLavora_Sel > 0 && (molita ? 1 : 2) != r_.StatoLavora_Sel)
                return kSalta;
        } else if (s == kRegistroTemperature) {
            if (verificaModo == temperature)
                return kSalta;
        }
    } else {
        return kSalta;
    }
    if (riga.dat_movimento < DtIn_Reale) {
        if (!Avviso_MovMagPre) {
            Avviso_MovMagPre = true;
            if (!d_.domandaSiNo(QStringLiteral("Ci sono dei movimenti di magazzino, non stampati "
                                               "sul bollato, con data registrazione ") +
                                    kCrLf + QStringLiteral("minore del ") + r_.TData +
                                    QStringLiteral(" Prosegui ?"),
                                QStringLiteral("Attenzione!"), Dialoghi::Icona::Domanda))
                return kFerma;
        }
        ++MovMagPre;
        return kSalta;
    }
    if (riga.dat_movimento > fine_)
        return kSalta;
    if (!UltimaData.isValid() || riga.dat_movimento > UltimaData)
        UltimaData = riga.dat_movimento;
    static_cast<void>(t);
    return kTieni;
}

QString CorsaRegistriMolitura::Prepara_Riga_Pannello(const TestataMolitura& t,
                                                     const RigaMolitura& riga) const {
    return QStringLiteral(" Esame Movimento ") +
           (riga.articolo() ? riga.Cod_Art : QStringLiteral("<Commento>")) +
           QStringLiteral(" n.doc. ") + t.numero + QStringLiteral(" del ") +
           riga.Dat_Doc.toString(QStringLiteral("dd/MM/yyyy"));
}

bool CorsaRegistriMolitura::Stampa_Riga_Registro(const TestataMolitura& t, const RigaMolitura& riga,
                                                 qint16 Tipo_Conto) {
    QString T3;
    if (!stampaRiga(righe_->riga(t, riga, Tipo_Conto, T3)))
        return false;
    if (stato_.stampa == kRiepilogoSoci && T3 == QStringLiteral("T3") &&
        !stampaRiga(righe_->riga(t, riga, Tipo_Conto, T3)))
        return false;
    if (riga.articolo() && r_.Riga_Sep && !stampaRiga(cornice_.Righe_Intestazione[5]))
        return false;
    if (riga.articolo())
        Riga_Tipo_A_Stampata = true;
    if (definitiva() && registro())
        marcati_.append({riga.prg_movimento, riga.prg_movimento_riga});
    return true;
}

qint16 CorsaRegistriMolitura::Esamina_MG_MOVMAGT() {
    Riga_Stampata = false;
    Ult_Cliente.clear();
    Cliente_Escluso.clear();
    Ult_Movimento = 0;

    const bool perCliente = !r_.Cli_For.trimmed().isEmpty();
    QDate dal = DtIn_Reale;
    QString ordine = QStringLiteral("t.dat_movimento, t.prg_movimento, r.num_riga");
    if (!perCliente && r_.Ordina_x_Cliente)
        ordine = QStringLiteral("t.cod_clifor_c, ") + ordine;
    else if (!perCliente && r_.StatoLavora_Sel == 2)
        dal = inizio_;
    Parametri parametri{dal, fine_.addDays(1)};
    QString filtro;
    if (perCliente) {
        filtro = QStringLiteral(" AND t.cod_clifor_c = ?");
        parametri << r_.Cli_For.trimmed();
    }
    const QString sql =
        QStringLiteral(
            "SELECT t.prg_movimento, t.dat_movimento, t.cod_clifor_c, t.cod_dep_mov, "
            "t.cod_tipodoc, t.Des_Num_Doc, t.sig_serie_doc, r.prg_movimento_riga, "
            "r.ind_tiporiga, r.Cod_Art, r.Des_articolo_riga, r.Cod_Caumag, r.Cod_Um_Doc, "
            "r.Qta_Merce, r.num_colli, r.cod_dep_mov, r.dat_movimento, r.Dat_Doc, "
            "r.des_campo_libero1, r.des_campo_libero2, r.des_campo_libero3, "
            "r.des_campo_libero6, r.qta_campo_libero17 FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON "
            "r.prg_movimento = t.prg_movimento WHERE t.dat_movimento >= ? AND "
            "t.dat_movimento < ?") +
        filtro + QStringLiteral(" ORDER BY ") + ordine;

    qint16 esito = kTieni;
    bool testataTenuta = false;
    qint16 Tipo_Conto = 0;
    TestataMolitura t;
    const auto apriTestata = [&](TestataMolitura testata) {
        t = std::move(testata);
        esito = Filtra_Testate_Documenti(t, Tipo_Conto);
        testataTenuta = esito == kTieni;
    };
    // false ends the scan.
    const auto trattaRiga = [&](RigaMolitura& riga) {
        esito = Filtra_Movimenti(t, riga);
        if (esito == kSalta)
            return true;
        if (esito == kFerma)
            return false;
        const bool haCliente = t.haCliente();
        if (r_.A_Scelta && r_.Ordina_x_Cliente && haCliente && t.cliente() != Ult_Cliente) {
            const QString nome = letto(letture_.ragioneSociale(t.cliente()));
            const auto risposta = d_.domandaSiNoAnnulla(
                QStringLiteral("Il Cliente <") + t.cliente() + QStringLiteral("> - <") + nome +
                    QStringLiteral("> soddisfa le selezioni impostate.  Vuoi trattarlo ?"),
                QStringLiteral("Stampa Pilotata"), Dialoghi::Icona::Domanda);
            if (risposta == Dialoghi::Risposta::No) {
                Ult_Cliente = t.cliente();
                Cliente_Escluso = t.cliente();
                testataTenuta = false;
                return true;
            }
            if (risposta == Dialoghi::Risposta::Annulla) {
                esito = kTieni;
                return false;
            }
        }
        if (haCliente) {
            if (r_.Ordina_x_Cliente && Riga_Stampata && t.cliente() != Ult_Cliente) {
                if (!Stampa_Riga_Riepilogo())
                    return false;
                righe_->Totali_Riepilogo.azzera();
                Riga_Stampata = false;
                if (stato_.stampa == kRiepilogoSoci)
                    cornice_.Cr = 0;
            }
            Ult_Cliente = t.cliente();
        } else {
            const TotaliMolitura& tot = righe_->Totali_Riepilogo;
            if (r_.Ordina_x_Cliente && Ult_Cliente == kSenzaCliente &&
                tot.valore(3) + tot.valore(5) != 0) {
                if (!Stampa_Riga_Riepilogo())
                    return false;
                righe_->Totali_Riepilogo.azzera();
            }
            Ult_Cliente = kSenzaCliente;
        }
        clienteCorrente_ = haCliente ? t.cliente() : QString();
        if (pannello_)
            pannello_(Prepara_Riga_Pannello(t, riga));
        if (!Stampa_Riga_Registro(t, riga, Tipo_Conto))
            return false;
        Ult_Movimento = riga.prg_movimento;
        return true;
    };

    // A row may make the run ask the user (about a customer, about the earlier movements): the
    // rows are read whole before they are handled, so that no read stays open meanwhile. In
    // date order one day at a time; in customer order the whole period.
    DbError errore;
    qint32 testataCorrente = -1;
    std::vector<std::pair<TestataMolitura, RigaMolitura>> lette;
    const auto leggiETratta = [&](const Parametri& valori) {
        lette.clear();
        errore = host_.azienda.scorriQuery(sql, valori, [&lette](const RigaCorrente& q) {
            lette.emplace_back(testataMolitura(q), rigaMolitura(q));
            return true;
        });
        if (!errore.ok())
            return false;
        for (auto& [testata, riga] : lette) {
            if (testata.prg_movimento != testataCorrente) {
                testataCorrente = testata.prg_movimento;
                apriTestata(testata);
            }
            if (testataTenuta && !trattaRiga(riga))
                return false;
        }
        return true;
    };
    if (!perCliente && r_.Ordina_x_Cliente) {
        leggiETratta(parametri);
    } else {
        const DbError ricerca =
            scorriGiorniMovimenti(host_.azienda, dal, fine_, [&](const QDate& giorno) {
                Parametri delGiorno{giorno, giorno.addDays(1)};
                if (perCliente)
                    delGiorno << r_.Cli_For.trimmed();
                return leggiETratta(delGiorno);
            });
        if (errore.ok())
            errore = ricerca;
    }
    if (!errore.ok()) {
        erroreDb_ = errore;
        return kFerma;
    }
    return esito == kFerma ? kFerma : kTieni;
}

// Inside the final transaction, through the marks writer: the Null flags made fifteen "0",
// then each mark set on the flags as they stand.
DbError CorsaRegistriMolitura::scriviFlags(Db& db) const {
    MarcheStampate marche;
    for (const ChiaveRiga& chiave : azzerati_)
        marche.azzera(chiave.first, chiave.second);
    for (const ChiaveRiga& chiave : marcati_)
        marche.segna(chiave.first, chiave.second, stato_.PosInd, u'1');
    return marche.scrivi(db);
}

// The flags and, in final mode, the progress, in one transaction, after the output completed;
// nothing when another workstation stored a final print meanwhile.
bool CorsaRegistriMolitura::memorizza() {
    const bool progresso = definitiva() && registro() && righe_->PMovMag > 0;
    if (azzerati_.isEmpty() && marcati_.isEmpty() && !progresso)
        return true;
    const ProgressivoRegistro& letto = stato_.progressivo;
    ProgressivoRegistro nuovo;
    nuovo.riga = letto.riga + righe_->PMovMag;
    nuovo.pagina = static_cast<qint16>(letto.pagina + cornice_.npag);
    const QString ultima = UltimaData.toString(QStringLiteral("yyyyMMdd"));
    nuovo.data = letto.data.isEmpty() || ultima > PeriodoRegistro::aaaammgg(letto.data)
                     ? UltimaData.toString(QStringLiteral("dd/MM/yyyy"))
                     : letto.data;
    Db& db = host_.azienda;
    const EsitoMemorizzazione esito =
        memorizzaRegistro(db, kRoutineRegistriMolitura, nullptr, 0, [&](ScrittureRegistro& s) {
            if (progresso) {
                ProgressivoRegistro ora;
                const Lettura<bool> lettura = Leggi_XX_PRO_REGLUTEM_PerAggiornare(
                    db, stato_.Codice_Registro, stato_.Deposito_Corrente, stato_.Anno_Esercizio,
                    ora.riga, ora.pagina, ora.data);
                if (lettura.errore())
                    s.fallisce(lettura.fallimento);
                if (!lettura.errore() && (lettura.esito == Esito::kNonTrovato || !(ora == letto)))
                    s.segnaMosso();
            }
            if (s.avanti())
                s.fallisce(kRoutineRegistriMolitura, scriviFlags(db));
            if (s.avanti() && progresso)
                s.fallisce(kRoutineScriveProRegLutem,
                           Scrive_su_XX_PRO_REGLUTEM(
                               db, 1, stato_.Codice_Registro, stato_.Deposito_Corrente,
                               stato_.Anno_Esercizio, nuovo.riga, nuovo.pagina, nuovo.data));
        });
    if (!esito.ok()) {
        esito.riporta(d_, r_.titolo);
        return false;
    }
    if (progresso)
        stato_.progressivo = nuovo;
    return true;
}

// The scan, its summary and the register's last page; false when it stopped on a failure
// (shown). fermata_ when it ended at the user's request.
bool CorsaRegistriMolitura::stampaRegistro() {
    bool ok = letture_.prepara();
    if (!ok)
        erroreDb_ = letture_.errore();
    fermata_ = (ok ? Esamina_MG_MOVMAGT() : kFerma) == kFerma;
    if (!erroreDb_.ok()) {
        riporta(d_, Fallimento{QStringLiteral("Esamina_MOVMAGT"), erroreDb_});
        ok = false;
    }
    ok = ok && !erroreStampa_;
    if (!ok || fermata_)
        return ok;
    if (righe_->PMovMag == 0) {
        QString testo =
            QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo selezionato");
        if (MovMagPre != 0)
            testo += QStringLiteral(" ma ci sono n.") +
                     QStringLiteral("%1").arg(MovMagPre, 4, 10, QChar(u'0')) +
                     QStringLiteral(" movimenti con data registrazione ") + kCrLf +
                     QStringLiteral("minore del ") + r_.TData;
        informa(testo);
        return true;
    }
    if (!Stampa_Riga_Riepilogo())
        return false;
    if (registro()) {
        if (const auto errore = cornice_.Chiudi_Pagina()) {
            riporta(d_, Fallimento{kRoutineRegistriMolitura, DbError::diStampa(*errore)});
            return false;
        }
    }
    return true;
}

EsitoRegistriMolitura CorsaRegistriMolitura::esegui() {
    EsitoRegistriMolitura esito;
    if (!controlli(esito))
        return esito;
    const DefinizioneStampa& def = stampa(stato_.stampa);
    CodDepSel = r_.Deposito_Sel.left(3);

    const QList<Colonna> elenco = colonne(def, r_.Stampa_Completa);
    QString campi;
    QString larghezze;
    for (const Colonna& c : elenco) {
        campi += QStringLiteral("%1").arg(c.codice, 2, 10, QChar(u'0'));
        larghezze += QStringLiteral("%1").arg(c.larghezza, 2, 10, QChar(u'0'));
    }
    cornice_.Campi_Stampa = {campi, campi, campi, campi};
    cornice_.Lunghezze_Stampa = {larghezze, larghezze, larghezze, larghezze};
    cornice_.Car_Separatore = r_.separatore;
    cornice_.Ult_Pag_Def = stato_.progressivo.pagina;
    cornice_.selezione.tuttiDepositi = false;

    const EsitoCorsaRegistro corsa =
        eseguiRegistro({host_, stampa_, stampa_.desktop, r_.titolo, kRoutineRegistriMolitura},
                       {.uscita = {def.prefissoFile + stato_.Data_Fine_Sel + QStringLiteral(".txt"),
                                   r_.dispositivo},
                        .larghezza = [this] { return static_cast<qint16>(cornice_.larghezza()); },
                        .aperturaSocieta = AperturaSocieta::PrimaDelDispositivo,
                        .societa =
                            [this](const QString& societa) {
                                cornice_.Societa = societa;
                                cornice_.iniziaScansione();
                                cornice_.iniziaSezione(kIntestazioneRegistro);
                                rigaSelezione_ = cornice_.Righe_Intestazione[4];
                            },
                        // The headings go without the company name; its failure was shown.
                        .senzaSocietaProsegue = true,
                        .stampa = [this] { return stampaRegistro(); },
                        .dopoStampa = [this] { cornice_.Primst = 0; },
                        .memorizza =
                            [this] {
                                return fermata_ || memorizza();
                            }});
    esito.completata = corsa.completata && !fermata_;
    esito.chiudiFinestra = erroreIntestazione_;
    return esito;
}

EsitoRegistriMolitura
EsecuzioneRegistriMolitura::CmdOK(const RichiestaRegistriMolitura& richiesta) {
    CorsaRegistriMolitura corsa(host_, stampa_, stato_, densita_, pannello_, richiesta);
    return corsa.esegui();
}

} // namespace Molitura
