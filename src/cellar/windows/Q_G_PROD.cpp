#include "cellar/windows/Q_G_PROD.h"

#include "cellar/windows/AperturaQ_G_PROD.h"
#include "cellar/windows/ClienteDeposito.h"
#include "cellar/windows/DidascalieOlio.h"
#include "cellar/windows/ListaOperazioni.h"
#include "core/ApriFinestre.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Manuali.h"
#include "core/SerbatoioVaso.h"
#include "core/StatoSuite.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// The link window opened by another window.
constexpr qint16 kListaDaFinestra = 9999;
const QString kDidascaliaCodiciOperazione = QStringLiteral("&Codici Operazioni");
const QString kSuggerimentoCodici =
    QStringLiteral("Consente di accedere alla Lista dei Tipi Operazione predefiniti dall'Utente, "
                   "da proporre in Input");

} // namespace

Q_G_PROD::Q_G_PROD(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, stato_.In_Caricamento, contesto_.stato().dialoghi) {
    setObjectName(kFinestraQ_G_PROD);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitoloCantina);
    c_ = costruisciControlliQ_G_PROD(this);
    connect(c_.Cmd_Salva, &QPushButton::clicked, this, &Q_G_PROD::Cmd_Salva_Click);
    connect(c_.Cmd_Par, &QPushButton::clicked, this, &Q_G_PROD::Cmd_Par_Click);
    connect(c_.CmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(c_.Help, &QPushButton::clicked, this, &Q_G_PROD::Help_Click);
    collegaEventi();
    collegaContenitori();
    collegaQuantita();
    collegaNumeri();
    Form_Load();
}

void Q_G_PROD::Form_Load() {
    // An empty work mode opens the oil sector.
    if (contesto_.tipoLavoro().isEmpty())
        contesto_.impostaTipoLavoro(kSettoreOlio);
    impostaSettore(stato_, contesto_.tipoLavoro());
    const GuardiaCaricamento caricamento(stato_.In_Caricamento);
    impostaSettoreControlli();
    c_.Ultima_riga->setText(contesto_.stato().Testo_Azienda);
    c_.DT[0]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const EsercizioApertura esercizio = leggiEsercizioApertura(host(), stato_);
    if (esercizio.fallimento)
        riporta(host(), *esercizio.fallimento);
    c_.Anno_Sel->setText(esercizio.Anno_Sel);
    c_.DT[2]->setText(esercizio.DT_2);
    c_.DT[3]->setText(esercizio.DT_3);

    ContestoSuite s = suite();
    const Lettura<ParametriOlio> letto = leggiRecordOlio(s, contesto_.parametriCondivisi(), stato_);
    if (letto.errore())
        riporta(s, letto.fallimento);
    const ParametriOlio& olio = letto.valore;
    if (!stato_.vino()) {
        applicaParametriOlio(stato_, olio);
        const auto unita = unitaContenitoriOlio(stato_.Vis_in_Kg, stato_.Vis_Lot_su_Cap);
        for (size_t i = 0; i < unita.size(); ++i)
            c_.Lb_Um[4 + i]->setText(unita[i]);
        riporta(s, Crea_Tabelle_Olio(s).fallimenti);
        const Lettura<ImpresaOlio> impresa = leggiImpresaOlio(s, stato_);
        if (impresa.errore())
            riporta(s, impresa.fallimento);
        c_.Cod_Dep->setText(impresa.valore.Cod_Dep);
        c_.Tp_Ditta->setCurrentIndex(impresa.valore.Tipo_Impresa);
        c_.Frm_Car_Var->setTitle(impresa.valore.Frm_Car_Var);
        riporta(s, Intesta_Campi_Liberi_Olio(contesto_.stato()).fallimenti);
        ContestoSuite s010 = suite();
        if (leggiOperazioni() == Esito::kNonTrovato)
            riporta(s010, Fallimento::seErrore(kRoutineCreaRecVuoto,
                                               Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                   s010.azienda, stato_.Cod_Rec_Corrente)));
    } else {
        c_.Tp_Ditta->setVisible(false);
        c_.Tp_Op->setCurrentIndex(0);
        c_.Tp_Vino->setCurrentIndex(0);
        coloraSfondo(c_.Contr[4], palette().color(QPalette::Button));
        if (!leggiParametriVino())
            return;
        c_.Cod_Dep->setText(kDepositoIniziale);
        const Lettura<QString> cliente =
            Leggi_Cli_Deposito(host(), SettoreCantina::Vino, kDepositoIniziale);
        if (cliente.errore())
            riporta(host(), cliente.fallimento);
        stato_.Cod_Cli_Deposito = cliente.valore;
    }

    Carica_Lista_Parametri();
    if (!aperta_)
        return;
    if (stato_.vino()) {
        if (stato_.Lista_Parametri[0].isEmpty() && !Carica_Parametri())
            return;
        ContestoSuite s031 = suite();
        if (const auto fallimento = leggiGruppiVino(s031, stato_))
            riporta(s031, *fallimento);
    }

    c_.Cod_Doc->setText(stato_.Lista_Parametri[0]);
    const ContestoHost h = host();
    const auto tipoDoc = Leggi_MG_TIPODOC(h, 1, stato_.Lista_Parametri[0]);
    if (tipoDoc.errore())
        riporta(h, tipoDoc.fallimento);
    c_.Des_Op->setText(tipoDoc.valore);
    const auto deposito = Leggi_MG_DEPOSITI(h, 1, c_.Cod_Dep->text());
    if (deposito.errore())
        riporta(h, deposito.fallimento);
    c_.Des_Dep->setText(deposito.valore);

    stato_.Altezza_Barra = c_.Rec_Vuo[0]->altezzaPiena();
    stato_.Larghezza_Barra = c_.Per_Vuo[0]->larghezzaPiena();
    Leggi_Lista_Contenitori();
    c_.Cmd_Salva->setText(didascaliaSalva(stato_.Attiva_Stampa_Doc));
    c_.Cod_Doc->setFocus(Qt::OtherFocusReason);
}

void Q_G_PROD::impostaSettoreControlli() {
    // The window keeps room for the frame its sector shows and hides with the operation.
    riservaSpazio(stato_.vino() ? static_cast<QWidget&>(*c_.Frm_Nt_Ri) : *c_.Frm_Dop);
    const QColor vuoto = coloreVuotoVaso(!stato_.vino());
    for (size_t i = 0; i < c_.Rec_Vuo.size(); ++i) {
        c_.Rec_Vuo[i]->impostaColoreVuoto(vuoto);
        c_.Per_Vuo[i]->impostaColoreVuoto(vuoto);
    }
    c_.Cmd_Par->setEnabled(contesto_.finestre().registrata(kFinestraParRegPro));
    if (stato_.vino()) {
        impostaApertura(*c_.Cli_For[1], false);
        return;
    }
    c_.Frm_Inv->setVisible(false);
    c_.Cmd_Par->setText(kDidascaliaCodiciOperazione);
    c_.Cmd_Par->setToolTip(kSuggerimentoCodici);
    setWindowTitle(kTitoloOlio);
    for (QWidget* w : std::initializer_list<QWidget*>{c_.Frm_Car[2], c_.Frm_Imb, c_.Lb_Au_CCIAA,
                                                      c_.Lb_Dt_CCIAA, c_.Num_Doc[1], c_.Alf_Doc[1],
                                                      c_.Line2, c_.DT[4], c_.Frm_Appr})
        w->setVisible(false);
}

qint16 Q_G_PROD::leggiOperazioni() {
    ContestoSuite s = suite();
    const Lettura<bool> letto = leggiRecordOperazioni(s, stato_);
    if (letto.errore())
        riporta(s, letto.fallimento);
    return letto.esito;
}

bool Q_G_PROD::leggiParametriVino() {
    if (leggiOperazioni() == Esito::kTrovato)
        return true;
    // The parameters window inserts the record when it opens and saves it when it closes.
    if (contesto_.finestre().registrata(kFinestraParRegPro)) {
        Carica_Parametri();
        if (leggiOperazioni() == Esito::kTrovato)
            return true;
    }
    chiudiPerErrore(kParametriMancantiVino);
    return false;
}

bool Q_G_PROD::Carica_Parametri() {
    if (!contesto_.finestre().registrata(kFinestraParRegPro))
        return true;
    {
        const GuardiaCaricamento guardia(stato_.In_Caricamento);
        Apertura apertura;
        apertura.Tipo_Lavoro = stato_.settore;
        contesto_.finestre().apriModale(kFinestraParRegPro, apertura, this);
        leggiOperazioni();
    }
    Carica_Lista_Parametri();
    return aperta_;
}

void Q_G_PROD::Carica_Lista_Parametri(qint16 flag) {
    if (!stato_.vino()) {
        caricaListaOlio(flag);
        return;
    }
    const ListaOperazioniVino lista =
        ::Carica_Lista_Parametri(ParametriCantinaVino::decodifica(stato_.Record_Operazioni));
    stato_.Lista_Parametri = lista.Lista_Parametri;
    stato_.Obbligo_Botte = lista.Obbligo_Botte;
    stato_.Scarico_Diba = lista.Scarico_Diba;
    stato_.Attiva_Stampa_Doc = lista.Attiva_Stampa_Doc;
    stato_.Filtra_X_Dep = lista.Filtra_X_Dep;
    stato_.Calcola_Sfrido = lista.Calcola_Sfrido;
    stato_.Perc_Sfrido = lista.Perc_Sfrido;
    stato_.Art_Scarico = lista.Art_Scarico;
    if (!lista.tipListeVasi.isEmpty()) {
        for (QListView* movimenti : c_.List_Mov)
            movimenti->setToolTip(lista.tipListeVasi);
    }
}

void Q_G_PROD::caricaListaOlio(qint16 flag) {
    RichiestaListaOlio richiesta{flag, stato_.Tipo_Impresa, stato_.Doc_Esclusi_Upload,
                                 collegamentoMostrato_,
                                 ParametriCantinaOlio::decodifica(stato_.Record_Operazioni)};
    ListaOperazioniOlio lista = ::Carica_Lista_Parametri(host(), richiesta);
    riporta(host(), lista.fallimenti);
    if (lista.esito == EsitoListaOlio::ServeCollegamento && !collegamentoMostrato_) {
        collegamentoMostrato_ = true;
        {
            const GuardiaCaricamento guardia(stato_.In_Caricamento);
            Apertura apertura = aperturaTb_Ex_Fe(kSettoreOlio);
            apertura.Tipo_Lista = kListaDaFinestra;
            contesto_.finestre().apriModale(kFinestraTb_Ex_Fe, apertura, this);
        }
        richiesta.collegamentoMostrato = true;
        lista = ::Carica_Lista_Parametri(host(), richiesta);
        riporta(host(), lista.fallimenti);
    }
    if (lista.esito != EsitoListaOlio::Pronta) {
        chiudiPerErrore(lista.messaggio.isEmpty() ? kNessunTipoDocOlio : lista.messaggio);
        return;
    }
    stato_.Lista_Parametri = lista.Lista_Parametri;
    stato_.Lista_Op_Escluse = lista.Lista_Op_Escluse;
    stato_.Lista_Op_Ammesse = lista.Lista_Op_Ammesse;
    stato_.Tipo_Doc_Scarico_Cont = lista.Tipo_Doc_Scarico_Cont;
    stato_.Num_Tipi_Operazione = 0;
    for (size_t i = 0; i < stato_.Lista_Parametri.size(); ++i) {
        if (!stato_.Lista_Parametri[i].isEmpty())
            stato_.Num_Tipi_Operazione = static_cast<qint16>(i);
    }
}

void Q_G_PROD::Cmd_Par_Click() {
    Carica_Parametri();
    if (aperta_)
        c_.Cod_Doc->setFocus(Qt::OtherFocusReason);
}

void Q_G_PROD::Help_Click() {
    const GuardiaCaricamento guardia(stato_.In_Caricamento);
    Leggi_Manuale(contesto_.stato(), kManualeQ_G_PROD);
}

void Q_G_PROD::chiudiPerErrore(const QString& testo) {
    aperta_ = false;
    messaggio(testo);
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void Q_G_PROD::messaggio(const QString& testo) {
    const GuardiaCaricamento guardia(stato_.In_Caricamento);
    contesto_.stato().dialoghi.informazione(testo, windowTitle());
}
