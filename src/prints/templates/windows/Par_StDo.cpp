#include "prints/templates/windows/Par_StDo.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/windows/DefinizioniDocumenti.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>

namespace {

const QString kTitoloPar_StDo = QStringLiteral("Associazione Documenti alle  Stampe");
const QString kDescrizionePar_StDo = QStringLiteral("Descrizione della stampa");
const QString kCaptionEditTesto = QStringLiteral("Scelta del file Immagine della stampa");
constexpr int kCaratteriMassimiCartella = 20;
// Room the frame keeps beside its caption.
constexpr int kMargineCaptionCartella = 24;
const QString kScriveStampePar_StDo = QStringLiteral("Scrive_su_XX_PAR_STAMPE");
// The overwrite question breaks its line with CR LF.
const QString kACapoCrLf = QStringLiteral("\r\n");

} // namespace

Par_StDo::Par_StDo(const ContestoFinestra& contesto, AvviaProgramma avvia, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraPar_StDo, .titolo = kTitoloPar_StDo}, parent),
      avvia_(std::move(avvia)), Filtro_Lista_(contesto.apertura().Filtro_Lista) {
    costruisciECarica();
}

void Par_StDo::costruisci() {
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    intestaStampa_ = casellaTesto(
        QStringLiteral("Intesta_Stampa"), kLarghezzaNomeStampa, TipoCampo::TestoSenzaBarra,
        QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
        {pannello_, kDescrizionePar_StDo});
    regole_.aggiungi(intestaStampa_, [this] {
        EsitoRegola e;
        e.valori.insert(intestaStampa_->objectName(), intestaStampa_->text().trimmed().toUpper());
        return e;
    });

    c999_ = casellaTesto(
        QStringLiteral("C_999"), 3, TipoCampo::DecimaleConVirgola,
        QStringLiteral("Identifica il campo del corpo documenti (da 51 a 100) da stampare al "
                       "posto del parametro 999.(51=Num.riga,52=Cod.Articolo,54=Descrizione "
                       "merce,55=Quantità ecc.)"));
    regole_.aggiungi(c999_, [this] {
        EsitoRegola e;
        if (!DefinizioniDocumenti::campo999Valido(c999_->text())) {
            e.valori.insert(c999_->objectName(), QString());
            e.fuoco = c999_->objectName();
        }
        return e;
    });

    listaImg_ = new QComboBox;
    listaImg_->setObjectName(QStringLiteral("Lista_Img"));
    listaImg_->setToolTip(QStringLiteral("Lista file immagini presenti in archivio"));
    connect(listaImg_, &QComboBox::activated, this,
            [this](int indice) { nomeTesto_->setText(listaImg_->itemText(indice)); });

    nomeTesto_ =
        casellaTesto(QStringLiteral("Nome_Testo"), kLarghezzaNomeStampa, TipoCampo::TestoSenzaBarra,
                     QStringLiteral("Nome del file da modificare/creare"),
                     {pannello_, QStringLiteral("Nome del file immagine della stampa")});
    nomeTesto_->installEventFilter(this);
    regole_.aggiungi(nomeTesto_, [this] {
        lasciaNomeTesto();
        return EsitoRegola{};
    });

    cmdEdit_ = pulsante(QStringLiteral("Cmd_Edit"), QStringLiteral("Varia/Crea File Immagine"),
                        QStringLiteral("Consente di aprire il file indicato a fianco per "
                                       "eventuali modifiche"));
    connect(cmdEdit_, &QPushButton::clicked, this, &Par_StDo::Cmd_Edit_Click);

    auto* elimina = pulsante(QStringLiteral("Elimina"), QStringLiteral("Elimina Stampa"),
                             QStringLiteral("Rimuove dall'archivio la stampa selezionata"));
    auto* salva = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("Salva Stampa"),
                           QStringLiteral("Salva in archivio la stampa impostata"));
    auto* manuale = pulsanteManuale(*this, suite_, QStringLiteral("Lista_Pa.pdf"));
    manuale->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    auto* fine = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Fine Lavoro"));
    connect(elimina, &QPushButton::clicked, this, &Par_StDo::Elimina_Click);
    connect(salva, &QPushButton::clicked, this, &Par_StDo::Cmd_Salva_Click);
    connect(fine, &QPushButton::clicked, this, &QWidget::close);

    auto* descrizione = new QGroupBox(kDescrizionePar_StDo);
    (new QHBoxLayout(descrizione))->addWidget(intestaStampa_);
    frm999_ = new QGroupBox;
    frm999_->setObjectName(QStringLiteral("Frm_999"));
    auto* riga999 = new QHBoxLayout(frm999_);
    riga999->addWidget(new QLabel(QStringLiteral("Campo da stampare su codice 999#")));
    riga999->addWidget(c999_);
    frm999_->setVisible(false);
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(descrizione, 1);
    sopra->addWidget(frm999_);

    editTesto_ = new QGroupBox(kCaptionEditTesto);
    editTesto_->setObjectName(QStringLiteral("Edit_Testo"));
    editTesto_->installEventFilter(this);
    auto* rigaTesto = new QHBoxLayout(editTesto_);
    rigaTesto->addWidget(listaImg_, 1);
    rigaTesto->addWidget(nomeTesto_, 1);
    rigaTesto->addWidget(cmdEdit_);

    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* p : {elimina, salva, manuale, fine})
        pulsanti->addWidget(p);

    auto* principale = new QVBoxLayout(this);
    principale->addLayout(sopra);
    principale->addWidget(editTesto_);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
}

void Par_StDo::Form_Load() {
    Leggi_Par_Esterni();
    frm999_->setVisible(famiglia().trimmed().toInt() == 3);
    if (!Filtro_Lista_.isEmpty()) {
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        const auto lettura = leggiDefinizioneStampa(suite, famiglia(), Filtro_Lista_);
        if (lettura.errore())
            riporta(suite, lettura.fallimento);
        if (lettura.esito == Esito::kTrovato) {
            intestaStampa_->setText(lettura.valore.des_sta.trimmed());
            c999_->setText(lettura.valore.riga_campi);
            nomeTesto_->setText(lettura.valore.riga_fil.value_or(QString()));
        }
    }
    Leggi_Lista_Testi();
}

void Par_StDo::Leggi_Par_Esterni() {
    impostazioni_ = Leggi_Prametri_Q_Lutem(suite_.fileImpostazioni);
    intitolaCartellaModelli();
}

// The frame's caption names the template folder, shortened in the middle to the frame's width
// (so that a long folder never widens the window) and whole in the tooltip when shortened.
void Par_StDo::intitolaCartellaModelli() {
    const QString inizio = kCaptionEditTesto + QStringLiteral(" da ");
    const QFontMetrics metrica(editTesto_->font());
    const int spazio =
        editTesto_->isVisible()
            ? editTesto_->width() - metrica.horizontalAdvance(inizio) - kMargineCaptionCartella
            : metrica.averageCharWidth() * kCaratteriMassimiCartella;
    const QString cartella =
        metrica.elidedText(impostazioni_.Path_File_Img, Qt::ElideMiddle, std::max(spazio, 0));
    editTesto_->setTitle(inizio + cartella);
    editTesto_->setToolTip(cartella == impostazioni_.Path_File_Img ? QString()
                                                                   : impostazioni_.Path_File_Img);
}

void Par_StDo::Leggi_Lista_Testi() {
    listaImg_->clear();
    listaImg_->addItem(QString());
    listaImg_->addItems(DefinizioniDocumenti::fileModelli(impostazioni_.Path_File_Img));
    const int scelta =
        listaImg_->findText(nomeTesto_->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (scelta > 0)
        listaImg_->setCurrentIndex(scelta);
}

bool Par_StDo::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == nomeTesto_ && evento->type() == QEvent::FocusIn)
        Leggi_Lista_Testi();
    if (oggetto == editTesto_ && evento->type() == QEvent::Resize)
        intitolaCartellaModelli();
    return FinestraCaricata::eventFilter(oggetto, evento);
}

bool Par_StDo::nomeAccettato(const QString& nome) {
    const QString rifiuto = DefinizioniDocumenti::rifiutoNomeModello(nome);
    if (rifiuto.isEmpty())
        return true;
    {
        const auto guardia = regole_.guardia();
        suite_.dialoghi.messaggio(rifiuto, Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
    }
    nomeTesto_->setFocus();
    return false;
}

bool Par_StDo::lasciaNomeTesto() {
    nomeTesto_->setText(nomeTesto_->text().trimmed());
    if (nomeTesto_->text().isEmpty()) {
        cmdEdit_->setEnabled(false);
        return true;
    }
    const bool accettato = nomeAccettato(nomeTesto_->text());
    if (accettato)
        cmdEdit_->setEnabled(true);
    return accettato;
}

void Par_StDo::informa(const QString& testo) {
    const auto guardia = regole_.guardia();
    suite_.dialoghi.informazione(testo, windowTitle());
}

QString Par_StDo::intestazioneStampa(const QString& seVuota) {
    intestaStampa_->setText(intestaStampa_->text().trimmed().toUpper());
    const QString descrizione = intestaStampa_->text();
    if (descrizione.isEmpty()) {
        informa(seVuota);
        intestaStampa_->setFocus();
    }
    return descrizione;
}

int Par_StDo::apriModello(const QString& nome) {
    const QString percorso = unisciPercorso(impostazioni_.Path_File_Img, nome);
    if (impostazioni_.Editor_Rtf.isEmpty())
        return apriConDesktop(suite_.desktop, percorso);
    return avvia_(impostazioni_.Editor_Rtf, {percorso});
}

void Par_StDo::Cmd_Edit_Click() {
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        const QString nome = nomeTesto_->text().trimmed();
        if (nome.isEmpty()) {
            {
                const auto guardia = regole_.guardia();
                suite_.dialoghi.messaggio(
                    QStringLiteral("Occorre indicare il nome del file da modificare o creare"),
                    Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
            }
            nomeTesto_->setFocus();
            return;
        }
        if (!nomeAccettato(nome))
            return;
        const int errore = apriModello(nome);
        if (errore == 0) {
            informa(QStringLiteral("Digitare <OK> per proseguire"));
            nomeTesto_->setFocus();
            Leggi_Lista_Testi();
            return;
        }
        const auto guardia = regole_.guardia();
        if (errore != ENOENT && errore != erroreAvvioNonRiuscito()) {
            suite_.dialoghi.messaggio(
                QStringLiteral("Si è verificato l'errore%1 in Cmd_Edit").arg(errore),
                Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
            return;
        }
        if (tentativo > 0)
            return;
        suite_.dialoghi.informazione(
            QStringLiteral("L'editor del documento non è stato trovato.") + kACapo +
            QStringLiteral("La procedura lo ha cercato nel percorso:") + kACapo + u'<' +
            impostazioni_.Editor_Rtf + u'>' + kACapo +
            QStringLiteral("Correggere il percorso di ricerca nella maschera che segue:") + kACapo);
        contesto_.finestre().apriModale(kFinestraPath_Est, Apertura{}, this);
        Leggi_Par_Esterni();
    }
}

void Par_StDo::Cmd_Salva_Click() {
    const QString descrizione =
        intestazioneStampa(QStringLiteral("L'intestazione della Stampa non può essere nulla"));
    if (descrizione.isEmpty())
        return;
    Filtro_Lista_ = descrizione;
    const QString nome = nomeTesto_->text().trimmed();
    if (nome.isEmpty()) {
        informa(QStringLiteral("Occorre indicare il nome del file immagine da associare alla "
                               "stampa"));
        nomeTesto_->setFocus();
        return;
    }
    if (!nomeAccettato(nome))
        return;

    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto guardia = regole_.guardia();
    const auto esistente = leggiDefinizioneStampa(suite, famiglia(), descrizione);
    if (esistente.errore()) {
        riporta(suite, esistente.fallimento);
        return;
    }
    if (esistente.esito == Esito::kTrovato) {
        QApplication::beep();
        if (!suite_.dialoghi.domandaSiNo(QStringLiteral("La Stampa <") + descrizione +
                                             QStringLiteral("> già esiste in archivio.") +
                                             kACapoCrLf + QStringLiteral("Vuoi Sovrascriverla ?"),
                                         QStringLiteral("Salva Stampa"), Dialoghi::Icona::Domanda,
                                         Dialoghi::Risposta::No))
            return;
        const DefinizioneStampa definizione{descrizione, c999_->text(), QString(), nome};
        if (const DbError errore =
                Scrive_su_XX_PAR_STAMPE(suite.azienda, 1, famiglia(), definizione))
            riporta(suite_.dialoghi, Fallimento{kScriveStampePar_StDo, errore});
        return;
    }
    if (c999_->text().isEmpty())
        c999_->setText(DefinizioniDocumenti::kCampo999Predefinito);
    const DefinizioneStampa definizione{descrizione, c999_->text(), QString(), nome};
    if (const DbError errore = Scrive_su_XX_PAR_STAMPE(suite.azienda, 0, famiglia(), definizione)) {
        riporta(suite_.dialoghi, Fallimento{kScriveStampePar_StDo, errore});
        return;
    }
    suite_.dialoghi.informazione(QStringLiteral("Inserita la nuova stampa nella lista"),
                                 windowTitle());
    intestaStampa_->setFocus();
}

void Par_StDo::Elimina_Click() {
    const QString descrizione =
        intestazioneStampa(QStringLiteral("Indicare il nome della Stampa da Eliminare"));
    if (descrizione.isEmpty())
        return;
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto guardia = regole_.guardia();
    const auto esistente = leggiDefinizioneStampa(suite, famiglia(), descrizione);
    if (esistente.errore()) {
        riporta(suite, esistente.fallimento);
        return;
    }
    if (esistente.esito == Esito::kNonTrovato) {
        suite_.dialoghi.informazione(QStringLiteral("La stampa indicata non esiste."),
                                     windowTitle());
        intestaStampa_->setFocus();
        return;
    }
    QApplication::beep();
    if (!suite_.dialoghi.domandaSiNo(QStringLiteral("Vuoi Eliminare la Stampa <") + descrizione +
                                         u'>' + kACapo + QStringLiteral("dalla lista ?"),
                                     QStringLiteral("Elimina Stampa"), Dialoghi::Icona::Domanda,
                                     Dialoghi::Risposta::No))
        return;
    if (const DbError errore = Elimina_da_XX_PAR_STAMPE(suite.azienda, famiglia(), descrizione))
        riporta(suite_.dialoghi, Fallimento{QStringLiteral("Elimina_Click"), errore});
}
