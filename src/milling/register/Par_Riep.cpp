/*
 * Lets the user edit the twelve excluded operation codes and the percentage of record "015", then
 * writes them back. The constructor builds the fields, reads the record into parametri_ and copies
 * it to the screen. From then on the text of the fields is what counts, and done() gathers it
 * again for the write. An exit rule checks a single field with a message, while Carica_Cod_Doc()
 * refills the whole set and silently drops the codes that the operation list does not have.
 */
#include "milling/register/Par_Riep.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "milling/register/ParametriRegistriMolitura.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace M = Molitura;

const QString kTitoloParRiep = QStringLiteral("Parametri per Stampa Schede Movimenti Clienti");

} // namespace

// The steps depend on each other: costruisci() fills codDoc_ and desDoc_, through which
// Carica_Cod_Doc() then writes the values read.
Par_Riep::Par_Riep(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QDialog(parent), contesto_(contesto),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraPar_Riep);
    setWindowTitle(kTitoloParRiep);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Lives until the constructor returns, so it also covers the filling of the fields and the
    // question at the end.
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_));
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const Lettura<M::ParametriRiepilogoSoci> letti = M::leggiParametriRiepilogoSoci(suite);
    // A failure or a record still missing is shown here, but the window opens all the same, on the
    // values of an empty record.
    M::mostraRecordParametri(suite, M::kRecordRiepilogo, letti);
    parametri_ = letti.valore;
    Carica_Cod_Doc();
    // The mark is also missing from a record just created empty. done() writes it whatever the
    // answer was, so after a successful save the question does not come back.
    if (!parametri_.salvato &&
        contesto_.stato().dialoghi.domandaSiNo(
            QStringLiteral("Non Esistono Parametri Predefiniti. Vuoi Caricare quelli Consigliati "
                           "dalla Procedura ?"),
            QStringLiteral("Documenti esclusi dalla Stampa"), Dialoghi::Icona::Nessuna)) {
        // Changes parametri_ and not the fields, hence the second load.
        parametri_.predefiniti();
        Carica_Cod_Doc();
    }
}

void Par_Riep::costruisci(ApriLista apriLista) {
    auto* principale = new QVBoxLayout(this);
    for (int riquadro = 0; riquadro < 2; ++riquadro) {
        auto* gruppo =
            new QGroupBox(QStringLiteral("Tipi Operazioni Escluse dal riepilogo Mov.Soci"));
        auto* griglia = new QGridLayout(gruppo);
        griglia->addWidget(new QLabel(QStringLiteral("Codice")), 0, 0);
        griglia->addWidget(
            new QLabel(riquadro == 0 ? QStringLiteral("Descrizione del Tipo Operazione")
                                     : QStringLiteral("Descrizione del Tipo del Tipo Operazione")),
            0, 1);
        for (int i = 0; i < 6; ++i) {
            // One index runs through both boxes: the third row of the second box is 1 * 6 + 2 = 8.
            // The same k picks the code, its description and its exit rule.
            const int k = riquadro * 6 + i;
            auto* codice = new QLineEdit;
            codice->setObjectName(nomeConIndice("Cod_Doc", k));
            CampoEvidenziato::Opzioni opzioni;
            opzioni.taglia = true;
            CampoEvidenziato::installa(codice, opzioni);
            FiltroTasti::installa(codice, TipoCampo::Testo);
            auto* descrizione = new QLabel;
            descrizione->setObjectName(nomeConIndice("Des_Doc", k));
            codDoc_[static_cast<size_t>(k)] = codice;
            desDoc_[static_cast<size_t>(k)] = descrizione;
            griglia->addWidget(codice, i + 1, 0);
            griglia->addWidget(descrizione, i + 1, 1);
            // The request is stripped of its list filter and of its admitted operation codes
            // before the list opens.
            auto* f6 = TastoF6::installa(codice, 27, apriLista, [](RichiestaLista& r) {
                r.Filtro_Lista.clear();
                r.Cod_Op_Olio_Ammessi.clear();
            });
            connect(f6, &TastoF6::lineaScelta, this, [this, k](const QString& linea) {
                // A list line holds the code in its first three characters and the description
                // after them: "T7 " gives "T7". descrizioneOperazione() cuts at the same place, so
                // a picked code and a typed one show their text from the same character.
                codDoc_[static_cast<size_t>(k)]->setText(linea.left(3).trimmed());
                desDoc_[static_cast<size_t>(k)]->setText(linea.mid(3, 40));
            });
            regole_.aggiungi(codice, [this, k] { return uscitaCodice(k); });
        }
        principale->addWidget(gruppo);
    }
    auto* altri = new QGroupBox(QStringLiteral("Altri Parametri"));
    auto* strAltri = new QGridLayout(altri);
    auto* percentuale = new QLineEdit;
    // The percentage continues the Cod_Doc series as element 12, right after the codes. Loops over
    // the codes therefore stop at kCodici, and the description array has no element for it.
    percentuale->setObjectName(nomeConIndice("Cod_Doc", kCodici));
    // Five characters are what the record's field holds; the write cuts anything longer.
    percentuale->setMaxLength(5);
    CampoEvidenziato::installa(percentuale);
    FiltroTasti::installa(percentuale, TipoCampo::DecimaleConVirgola);
    codDoc_[kCodici] = percentuale;
    strAltri->addWidget(new QLabel(QStringLiteral("Percentuale Abbattimento per Calcolo Fondate")),
                        0, 0);
    strAltri->addWidget(percentuale, 0, 1);
    regole_.aggiungi(percentuale, [this] { return uscitaPercentuale(); });
    principale->addWidget(altri);

    auto* pulsanti = new QHBoxLayout;
    auto* predefiniti = new QPushButton(QStringLiteral("&Parametri  di Default "));
    predefiniti->setObjectName(QStringLiteral("Cmd_Cau_Mag"));
    predefiniti->setToolTip(
        QStringLiteral("Acquisisce i parametri di default suggeriti dalla Procedura"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOK"));
    pulsanti->addWidget(predefiniti);
    pulsanti->addWidget(ok);
    principale->addLayout(pulsanti);
    connect(predefiniti, &QPushButton::clicked, this, [this] {
        for (int k = 0; k < kCodici; ++k)
            parametri_.codici[static_cast<size_t>(k)] = codDoc_[static_cast<size_t>(k)]->text();
        parametri_.predefiniti();
        // Carica_Cod_Doc() also rewrites the percentage from parametri_, which still has the value
        // read at opening. With "2" in the record and "3" typed, the "3" would be lost without
        // this copy.
        const QString percentuale = codDoc_[kCodici]->text();
        Carica_Cod_Doc();
        codDoc_[kCodici]->setText(percentuale);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Par_Riep::Carica_Cod_Doc() {
    for (int k = 0; k < kCodici; ++k)
        codDoc_[static_cast<size_t>(k)]->setText(parametri_.codici[static_cast<size_t>(k)]);
    codDoc_[kCodici]->setText(parametri_.percentuale);
    // Comes last because it works on the text just put in the fields and may empty some of it.
    Leggi_Des_Tipi_Doc();
}

void Par_Riep::Leggi_Des_Tipi_Doc() {
    for (int k = 0; k < kCodici; ++k) {
        QLineEdit* codice = codDoc_[static_cast<size_t>(k)];
        const auto descrizione = M::descrizioneOperazione(codice->text().trimmed());
        // The empty code is tested on its own, so a blank row stays without description whatever
        // the list answers for "".
        if (codice->text().trimmed().isEmpty() || !descrizione) {
            codice->clear();
            desDoc_[static_cast<size_t>(k)]->clear();
        } else {
            desDoc_[static_cast<size_t>(k)]->setText(*descrizione);
        }
    }
}

// Exit rule of a code field. An empty code is accepted and just loses its description; an unknown
// one is erased and reported, with the focus sent back by object name, the one set in
// costruisci().
EsitoRegola Par_Riep::uscitaCodice(int k) {
    QLineEdit* codice = codDoc_[static_cast<size_t>(k)];
    QLabel* descrizione = desDoc_[static_cast<size_t>(k)];
    const QString testo = codice->text().trimmed();
    if (testo.isEmpty()) {
        descrizione->clear();
        return {};
    }
    if (const auto trovata = M::descrizioneOperazione(testo)) {
        descrizione->setText(*trovata);
        return {};
    }
    codice->clear();
    descrizione->clear();
    EsitoRegola e;
    e.messaggio = QStringLiteral("Il Tipo Operazione Indicato non Esiste.");
    e.fuoco = codice->objectName();
    return e;
}

EsitoRegola Par_Riep::uscitaPercentuale() {
    QLineEdit* campo = codDoc_[kCodici];
    // Does not hold the user in the field: a negative value is replaced by "0" and other text
    // stays as typed.
    campo->setText(M::ParametriRiepilogoSoci::percentualeAmmessa(campo->text()));
    return {};
}

// QDialog brings accept, reject and the close button here, which makes it the one place to save.
void Par_Riep::done(int risultato) {
    if (!salvato_) {
        // Set before the write, so that another call does not save twice, even if it arrives while
        // a failure is being reported. A failed write is therefore not tried again by this window.
        salvato_ = true;
        for (int k = 0; k < kCodici; ++k)
            parametri_.codici[static_cast<size_t>(k)] =
                codDoc_[static_cast<size_t>(k)]->text().trimmed();
        // Checked again because the dialog can close without the exit rule of the percentage
        // having run.
        parametri_.percentuale =
            M::ParametriRiepilogoSoci::percentualeAmmessa(codDoc_[kCodici]->text().trimmed());
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        if (const DbError errore = M::salvaParametriRiepilogoSoci(suite.azienda, parametri_))
            riporta(suite, Fallimento{kRoutineScriveRegLutem, errore});
    }
    QDialog::done(risultato);
}
