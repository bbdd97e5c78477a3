/*
 * Lets the user edit the weight bands and their price lists in a dialog. The constructor builds
 * the fields and fills them from the text in the opening request; exit rules then check each limit
 * against the one before it and look up each list code, and Ok accepts only complete bands. The
 * reply is rebuilt from the fields at the moment it is asked for, so the widgets themselves hold
 * the state and there is no separate copy to keep in step.
 */
#include "milling/Par_ScaM.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloParScaM = QStringLiteral("Scaglioni per i Prezzi di Molitura");

// Common set-up of the limit and list boxes. The box is created without a parent; adding it to the
// grid of the dialog's layout gives it one, and with it an owner.
QLineEdit* casella(const QString& nomeOggetto, int lunghezza, qint16 tipoCampo) {
    auto* c = new QLineEdit;
    c->setObjectName(nomeOggetto);
    c->setMaxLength(lunghezza);
    CampoEvidenziato::Opzioni opzioni;
    opzioni.taglia = true;
    CampoEvidenziato::installa(c, opzioni);
    FiltroTasti::installa(c, tipoCampo);
    return c;
}

} // namespace

// regole_ is built from contesto_ and In_Caricamento_, so both must stay declared before it in the
// class: members are initialised in declaration order.
Par_ScaM::Par_ScaM(const ContestoFinestra& contesto, QWidget* parent)
    : QDialog(parent), contesto_(contesto),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraPar_ScaM);
    setWindowTitle(kTitoloParScaM);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Held until the constructor ends, so it covers both the building and the filling of the
    // fields. regole_ refers to the same counter.
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    carica(contesto_.apertura().richiesta.toString());
}

void Par_ScaM::costruisci() {
    auto* principale = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    for (int n = 0; n < kScaglioni; ++n) {
        auto* lbKg = new QLabel(QStringLiteral("Fino a Kg"));
        lbKg->setObjectName(nomeConIndice("Lb_Campi", n));
        auto* limite = casella(nomeConIndice("Sca_Olive", n), 4, TipoCampo::DecimaleConVirgola);
        limite->setToolTip(QStringLiteral("Scaglione in Kg"));
        auto* lbListino = new QLabel(QStringLiteral("Prezzo da Listino"));
        // Both label columns share the name Lb_Campi, so the second one is shifted by kScaglioni:
        // with four bands, the second row has labels 1 and 5.
        lbListino->setObjectName(nomeConIndice("Lb_Campi", n + kScaglioni));
        auto* listino = casella(nomeConIndice("Lis_Olive", n), 3, TipoCampo::Testo);
        auto* descrizione = new QLabel;
        descrizione->setObjectName(nomeConIndice("Lb_Des_Lis", n));
        scaOlive_[static_cast<size_t>(n)] = limite;
        lisOlive_[static_cast<size_t>(n)] = listino;
        desListino_[static_cast<size_t>(n)] = descrizione;
        griglia->addWidget(lbKg, n, 0);
        griglia->addWidget(limite, n, 1);
        griglia->addWidget(lbListino, n, 2);
        griglia->addWidget(listino, n, 3);
        griglia->addWidget(descrizione, n, 4);
        // The first band has no limit before it to be compared with; uscitaLimite(0) would read
        // index -1.
        if (n > 0)
            regole_.aggiungi(limite, [this, n] { return uscitaLimite(n); });
        regole_.aggiungi(listino, [this, n] { return uscitaListino(n); });
    }
    principale->addLayout(griglia);

    przForfettario_ = new QCheckBox(QStringLiteral("Prezzo forfettario per il primo scaglione"));
    przForfettario_->setObjectName(QStringLiteral("Prz_Forfettario"));
    przForfettario_->setToolTip(QStringLiteral(
        "Da attivare se il primo prezzo è di tipo forfettario (indipendente dalla quantità)"));
    przScaglionati_ = new QCheckBox(QStringLiteral("Prezzo sui primi 2 scaglioni"));
    przScaglionati_->setObjectName(QStringLiteral("Prz_Scaglionati"));
    przScaglionati_->setToolTip(
        QStringLiteral("Da attivare se il prezzo per Kg va determinato sui due primi scaglioni"));
    // The two options exclude each other; unticking changes nothing else.
    connect(przForfettario_, &QCheckBox::toggled, this, [this](bool attivo) {
        // Unticking the other box fires its own signal with false, which this test ignores, so the
        // two handlers do not chase each other.
        if (attivo)
            przScaglionati_->setChecked(false);
    });
    connect(przScaglionati_, &QCheckBox::toggled, this, [this](bool attivo) {
        if (attivo)
            przForfettario_->setChecked(false);
    });
    principale->addWidget(przForfettario_);
    principale->addWidget(przScaglionati_);

    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOKOli"));
    ok->setToolTip(QStringLiteral("Conferma gli Scaglioni impostati"));
    // Without this, Enter pressed in a field could trigger the button, as push buttons in a
    // QDialog are auto-default.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &Par_ScaM::CmdOKOli_Click);
    principale->addWidget(ok);
}

void Par_ScaM::carica(const QString& testo) {
    const ScaglioniMolitura s = ScaglioniMolitura::decodifica(testo);
    const ContestoHost host = contestoHost(contesto_);
    for (size_t n = 0; n < kScaglioni; ++n) {
        scaOlive_[n]->setText(s.limiti[n]);
        lisOlive_[n]->setText(s.listini[n]);
        // A band without a list is not looked up. A code that is not found stays in its box with a
        // blank description, and a failed read is reported while the loop goes on with the next
        // band.
        if (!s.listini[n].isEmpty()) {
            const auto listino = Leggi_ID_PZ_LISTINI(host, s.listini[n], 1);
            if (listino.errore())
                riporta(host, listino.fallimento);
            if (listino.trovato())
                desListino_[n]->setText(listino.valore.trimmed());
        }
    }
    // The order counts if the text carries both flags: the second call unticks the first box
    // through the signals, and the two-band option remains.
    przForfettario_->setChecked(s.prezzoForfettario);
    przScaglionati_->setChecked(s.prezzoScaglionato);
}

EsitoRegola Par_ScaM::uscitaLimite(int n) const {
    const int valore = ScaglioniMolitura::valoreLimite(scaOlive_[static_cast<size_t>(n)]->text());
    const int precedente =
        ScaglioniMolitura::valoreLimite(scaOlive_[static_cast<size_t>(n - 1)]->text());
    EsitoRegola esito;
    // Equal limits are refused too: after 300, 300 is cleared and 301 passes. A limit that is not
    // above 0 is an unused band and is let through.
    if (valore > 0 && precedente >= valore) {
        const QString campo = nomeConIndice("Sca_Olive", n);
        esito.valori[campo] = QString();
        esito.messaggio = QStringLiteral("Lo scaglione deve essere maggiore del precedente.");
        esito.fuoco = campo;
    }
    return esito;
}

EsitoRegola Par_ScaM::uscitaListino(int n) const {
    const QString codice = lisOlive_[static_cast<size_t>(n)]->text().trimmed();
    const QString etichetta = nomeConIndice("Lb_Des_Lis", n);
    EsitoRegola esito;
    if (codice.isEmpty()) {
        // The result is keyed by object name, so a rule can set a label as well as an input box;
        // here it blanks the description.
        esito.valori[etichetta] = QString();
        return esito;
    }
    const auto listino = Leggi_ID_PZ_LISTINI(contestoHost(contesto_), codice, 1);
    // A failed read is not taken as a missing list: the failure is shown and the empty result
    // leaves the typed code in place.
    if (listino.errore()) {
        riporta(contestoHost(contesto_), listino.fallimento);
        return esito;
    }
    if (!listino.trovato()) {
        const QString campo = nomeConIndice("Lis_Olive", n);
        esito.valori[campo] = QString();
        esito.messaggio = QStringLiteral("Il Listino indicato non esiste.");
        esito.fuoco = campo;
        return esito;
    }
    esito.valori[etichetta] = listino.valore.trimmed();
    return esito;
}

void Par_ScaM::CmdOKOli_Click() {
    for (int n = 0; n < kScaglioni; ++n) {
        const bool conLimite =
            ScaglioniMolitura::valoreLimite(scaOlive_[static_cast<size_t>(n)]->text()) > 0;
        const bool conListino = !lisOlive_[static_cast<size_t>(n)]->text().trimmed().isEmpty();
        // A band needs both its limit and its list, or neither. The first band that has just one
        // of them stops the confirmation, and the focus goes to its limit whichever of the two is
        // missing.
        if (conLimite != conListino) {
            EsitoRegola rifiuto;
            rifiuto.messaggio =
                QStringLiteral("Ad ogni Scaglione deve essere associato un listino.");
            rifiuto.fuoco = nomeConIndice("Sca_Olive", n);
            // Applied by hand because this refusal comes from a button and not from leaving a
            // field. Returning before accept() keeps the dialog open.
            regole_.applica(rifiuto);
            return;
        }
    }
    accept();
}

ScaglioniMolitura Par_ScaM::scaglioniDeiCampi() const {
    ScaglioniMolitura s;
    for (size_t n = 0; n < kScaglioni; ++n) {
        // The texts are taken as typed, without trimming or checking.
        s.limiti[n] = scaOlive_[n]->text();
        s.listini[n] = lisOlive_[n]->text();
    }
    s.prezzoForfettario = przForfettario_->isChecked();
    s.prezzoScaglionato = przScaglionati_->isChecked();
    return s;
}

QVariant Par_ScaM::risposta() const {
    return scaglioniDeiCampi().codifica();
}
