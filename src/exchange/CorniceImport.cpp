/*
 * Builds and drives the shared part of an import window: last transfer, period, number and series
 * ranges, and a group of parameters that can be locked. The static functions hold the leaving
 * rules without widgets; boxParametro and regolaPeriodo register lambdas that feed them the
 * current texts and return an EsitoRegola keyed by object name. Dates that can be read are kept as
 * aaaammgg text, and esegui checks the period on those copies, not on the boxes. costruisci has to
 * run before carica, which reads the records, fills the boxes and ends by locking the parameters.
 */
#include "exchange/CorniceImport.h"

#include "core/CampoEvidenziato.h"
#include "core/ContestoFinestra.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "exchange/CorsaImport.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool inUnaDelle(const QList<CorniceImport::Caselle>& elenco, int indice) {
    return std::any_of(elenco.begin(), elenco.end(),
                       [indice](const CorniceImport::Caselle& c) { return c.contiene(indice); });
}

} // namespace

// The same string serves as the object name of a box and as the key of its value or focus in an
// EsitoRegola, so both sides must build it here: "Tx_Par_Tra" and 4 give "Tx_Par_Tra_4".
QString CorniceImport::nomeElemento(const QString& matrice, int indice) {
    return matrice + u'_' + QString::number(indice);
}

// The result carries no replacement value, only the message and the focus back on the box.
EsitoRegola CorniceImport::dataNonValida(const QString& nomeBox) {
    EsitoRegola e;
    e.messaggio = QStringLiteral("Si è verificato un errore nel campo Data ") + nomeBox +
                  QStringLiteral(" :\n\r13-Tipo non corrispondente");
    e.icona = Dialoghi::Icona::Critico;
    e.fuoco = nomeBox;
    return e;
}

// Day and month need two digits and the year four, and the day must exist: "05/03/2024" is read,
// while "5/3/2024" and "31/02/2024" give nullopt.
std::optional<QDate> CorniceImport::dataDelBox(const QString& testo) {
    const QDate data = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return data;
}

qint16 CorniceImport::tipoTastoParametro(const Differenze& d, int indice) {
    return inUnaDelle(d.caselleNumeriche, indice) ? TipoCampo::DecimaleConVirgola
                                                  : TipoCampo::Testo;
}

// Box 4 is the folder and is settled before the table is looked at, so a table entry for it has no
// effect. For the others the first entry of lasciate that contains the index wins, and altrimenti
// covers an index that none contains.
QString CorniceImport::parametroLasciato(const Differenze& d, int indice, const QString& testo,
                                         int lunghezzaMassima) {
    if (indice == 4)
        return cartellaConSeparatore(testo);
    const auto regola =
        std::find_if(d.lasciate.begin(), d.lasciate.end(),
                     [indice](const RegolaCaselle& r) { return r.caselle.contiene(indice); });
    switch (regola == d.lasciate.end() ? d.altrimenti : regola->lascia) {
    case Lascia::ComeScritto:
        break;
    case Lascia::Maiuscolo:
        return testo.toUpper().trimmed();
    case Lascia::Rifilato:
        return testo.trimmed();
    case Lascia::Riempito:
        // At most ten blanks are added before the cut, and nothing is trimmed: "AB" becomes "AB"
        // and three blanks when the length is 5, but only 12 characters when it is 30.
        return (testo + QString(10, u' ')).left(lunghezzaMassima);
    }
    return testo;
}

bool CorniceImport::parametroModificabile(const Differenze& d, int indice) {
    return inUnaDelle(d.modificabili, indice);
}

// aaaammgg is filled only when the text is a real date; callers use its absence to tell a refusal
// from a date they may store or compare.
CorniceImport::UscitaData CorniceImport::dataLetta(const QString& nomeBox, const QString& testo) {
    UscitaData u;
    const auto data = dataDelBox(testo);
    if (!data) {
        u.esito = dataNonValida(nomeBox);
        return u;
    }
    u.esito.valori.insert(nomeBox, ggmmaaaaDellaData(*data));
    u.aaaammgg = aaaammggDellaData(*data);
    return u;
}

// An empty box gets today's date together with the message and keeps the focus, but aaaammgg stays
// unset, so the stored start date changes only when the box is left again. With
// DataParziale::Vuota a text under ten characters, such as "05/03", counts as empty; otherwise it
// goes to dataLetta and is refused as invalid.
CorniceImport::UscitaData CorniceImport::uscitaDataIniziale(const QString& testo, const QDate& oggi,
                                                            DataParziale parziale) {
    const QString nome = QStringLiteral("TData");
    const bool vuota = testo == kMascheraDataVuota || testo.trimmed().isEmpty() ||
                       (parziale == DataParziale::Vuota && testo.trimmed().size() < 10);
    if (!vuota)
        return dataLetta(nome, testo);
    UscitaData u;
    u.esito.messaggio = QStringLiteral("La Data Iniziale non può essere nulla");
    u.esito.valori.insert(nome, ggmmaaaaDellaData(oggi));
    u.esito.fuoco = nome;
    return u;
}

CorniceImport::UscitaData CorniceImport::uscitaDataFinale(const QString& testo,
                                                          const QString& testoIniziale,
                                                          const QString& dataIniziale,
                                                          const QDate& oggi,
                                                          DataParziale parziale) {
    const QString nome = QStringLiteral("TDataF");
    // Without a complete start date there is nothing to compare with, so no message is given and
    // aaaammgg stays unset.
    if (parziale == DataParziale::Vuota && testoIniziale.trimmed().size() < 10) {
        // Today, and back to the start date.
        UscitaData u;
        u.esito.valori.insert(nome, ggmmaaaaDellaData(oggi));
        u.esito.fuoco = QStringLiteral("TData");
        return u;
    }
    const bool vuota = testo == kMascheraDataVuota || testo.trimmed().isEmpty();
    // An empty box goes through dataLetta as today's date, so it is filled without a message yet
    // still has to pass the comparison below.
    UscitaData u = dataLetta(nome, vuota ? ggmmaaaaDellaData(oggi) : testo);
    // Both sides are aaaammgg, so comparing text compares dates: "20250305" before "20250310" is
    // refused, and equal dates pass. The date just read stays in the result even when refused.
    if (u.aaaammgg && *u.aaaammgg < dataIniziale) {
        u.esito.segnale = true;
        u.esito.messaggio =
            QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        u.esito.fuoco = nome;
    }
    return u;
}

// Numbers are brought to six digits, so "12" becomes "000012"; an empty start becomes "000001" and
// an empty end "999999". Leaving box 0 compares nothing: the range is checked only on leaving box
// 1, against whatever box 0 holds then.
EsitoRegola CorniceImport::uscitaNumero(const QString& nomeBase, int indice, const QString& primo,
                                        const QString& ultimo) {
    EsitoRegola e;
    const auto seiCifre = [](const QString& t) {
        return t.trimmed().rightJustified(6, u'0').right(6);
    };
    QString numeroPrimo = primo.trimmed().isEmpty() ? QString() : seiCifre(primo);
    if (indice == 0) {
        e.valori.insert(nomeElemento(nomeBase, 0),
                        numeroPrimo.isEmpty() ? QStringLiteral("000001") : numeroPrimo);
        return e;
    }
    const QString nome = nomeElemento(nomeBase, 1);
    if (ultimo.trimmed().isEmpty()) {
        e.valori.insert(nome, QStringLiteral("999999"));
        return e;
    }
    const QString numeroUltimo = seiCifre(ultimo);
    e.valori.insert(nome, numeroUltimo);
    // Equal numbers pass. An empty start reads as 0 here, so it refuses no end number. With "12"
    // and "5" the box still receives "000005" along with the refusal.
    if (numeroPrimo.toLongLong() > numeroUltimo.toLongLong()) {
        e.segnale = true;
        e.messaggio = QStringLiteral("Il numero finale deve essere maggiore dell'iniziale");
        e.fuoco = nome;
    }
    return e;
}

EsitoRegola CorniceImport::uscitaAlfa(const QString& nomeBase, int indice, const QString& primo,
                                      const QString& ultimo) {
    EsitoRegola e;
    const QString a = primo.toUpper().trimmed();
    const QString b = ultimo.toUpper().trimmed();
    const QString nome = nomeElemento(nomeBase, indice);
    e.valori.insert(nome, indice == 0 ? a : b);
    // Only the first characters are compared, and only when the end box is left with both texts
    // filled: "B" to "A" is refused, "A" to "A" passes.
    if (indice == 1 && !a.isEmpty() && !b.isEmpty() && b.front() < a.front()) {
        e.segnale = true;
        e.messaggio =
            QStringLiteral("La parte Alfanumerica finale deve essere superiore a quella iniziale");
        e.fuoco = nome;
    }
    return e;
}

// The slots start null and are filled by boxParametro as boxes are built. costruisci builds boxes
// 1 to 3 itself, so numeroBox must be at least 4.
CorniceImport::CorniceImport(QWidget& finestra, const ContestoFinestra& contesto,
                             RegoleUscita& regole, const Differenze& differenze, int numeroBox)
    : finestra_(finestra), contesto_(contesto), suite_(contesto.stato()), regole_(regole),
      d_(differenze), Tx_Par_Tra_(std::size_t(numeroBox), nullptr) {}

// An index whose box was not built gives an empty text, and imposta ignores it likewise; the index
// itself must still be below numeroBox, as it is not checked.
QString CorniceImport::testo(int indice) const {
    const QLineEdit* box = Tx_Par_Tra_[std::size_t(indice)];
    return box ? box->text() : QString();
}

void CorniceImport::imposta(int indice, const QString& testo) {
    if (QLineEdit* box = Tx_Par_Tra_[std::size_t(indice)])
        box->setText(testo);
}

void CorniceImport::informa(const QString& testo) {
    suite_.dialoghi.informazione(testo, finestra_.windowTitle());
}

bool CorniceImport::scriviParametri(const QString& codRec, const VettoreParametri& valori) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    return riporta(suite,
                   Fallimento::seErrore(kRoutineScriveExport,
                                        Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, codRec, valori)));
}

// Field 3 of the record takes registrato while box 3 shows numero, so the two may differ. The
// change is made on a copy, and copia takes it over only after a successful write; after a failure
// it keeps its former values, though the boxes already show the new ones.
void CorniceImport::ricordaUltimo(VettoreParametri& copia, const QString& codRec,
                                  const QString& data, const QString& numero,
                                  const QString& registrato) {
    imposta(2, data);
    imposta(3, numero);
    VettoreParametri aggiornato = copia;
    aggiornato[2] = data;
    aggiornato[3] = registrato;
    if (scriviParametri(codRec, aggiornato))
        copia = aggiornato;
}

void CorniceImport::esegui(MotoreImport& motore, const PassiImport& passi) {
    PassiImport conPeriodo = passi;
    // The period must lie in one year: otherwise a beep, the message and the focus back on the
    // start date.
    conPeriodo.controlli = [this, &passi] {
        // The first four characters of aaaammgg are the year: "20241230" to "20250102" is refused
        // although it spans only a few days. The values come from the leaving rules, so they are
        // as recent as the last time each date box was left.
        if (dataIniziale_.left(4) != dataFinale_.left(4)) {
            QApplication::beep();
            informa(d_.cavalloEsercizi);
            TData_->setFocus();
            return false;
        }
        // The window's own checks are optional and run only once the period has passed. passi is
        // captured by reference, so the caller's object must still exist when this is called.
        return !passi.controlli || passi.controlli();
    };
    eseguiImport({contesto_, regole_, finestra_.windowTitle(), *pannello_}, motore, conPeriodo);
}

// Registers the box in its slot, which testo, imposta and impostaModifica rely on. Box 0 gets no
// leaving rule; box 4 also gets the shortened path display.
QLineEdit* CorniceImport::boxParametro(int indice, int lunghezza, const QString& suggerimento) {
    auto* box = casellaTesto(nomeElemento(QStringLiteral("Tx_Par_Tra"), indice), lunghezza,
                             tipoTastoParametro(d_, indice), suggerimento);
    Tx_Par_Tra_[std::size_t(indice)] = box;
    if (indice == 4)
        PercorsoAbbreviato::installa(box);
    if (indice >= 1) {
        regole_.aggiungi(box, [this, indice, box, lunghezza] {
            EsitoRegola e;
            e.valori.insert(box->objectName(),
                            parametroLasciato(d_, indice, box->text(), lunghezza));
            return e;
        });
    }
    return box;
}

// Lays out the whole window once. The parametri layout is moved into Frm_Par_, which makes the
// boxes directly in it children of that group; impostaModifica depends on this to tell them from
// boxes 1 to 3, which sit in other groups.
void CorniceImport::costruisci(QGridLayout* parametri, QWidget* altreSelezioni) {
    const Differenze& d = d_;

    auto* Frm_Sce = new QGroupBox(QStringLiteral("Tipo Esportazione"));
    Frm_Sce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* sce = new QVBoxLayout(Frm_Sce);
    sce->addWidget(boxParametro(1, 30));
    sce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), d.versione));

    auto* ultimo = new QGroupBox(QStringLiteral("Ultimo Trasferimento"));
    auto* ul = new QGridLayout(ultimo);
    ul->addWidget(new QLabel(d.etichettaDataUltimo), 0, 0);
    ul->addWidget(boxParametro(2, 30, QStringLiteral("Data dell'ultimo DDT trasferito")), 0, 1);
    ul->addWidget(new QLabel(d.etichettaNumeroUltimo), 1, 0);
    ul->addWidget(boxParametro(3, 30, QStringLiteral("Numero dell'ultimo DDT trasferito")), 1, 1);

    auto* Frm_Expo = new QGroupBox(QStringLiteral("Periodo"));
    Frm_Expo->setObjectName(QStringLiteral("Frm_Expo"));
    auto* pe = new QGridLayout(Frm_Expo);
    grigliaPeriodo_ = pe;
    TData_ = new CampoData;
    TData_->setObjectName(QStringLiteral("TData"));
    TData_->setToolTip(QStringLiteral("D = Data del giorno"));
    TDataF_ = new CampoData;
    TDataF_->setObjectName(QStringLiteral("TDataF"));
    TDataF_->setToolTip(QStringLiteral("D = Data del giorno"));
    for (CampoData* c : {TData_, TDataF_})
        CampoEvidenziato::installa(c);
    // The series boxes are created even when the window does not show them, because regolaPeriodo
    // registers rules on them and reads their text.
    for (int i = 0; i < 2; ++i) {
        N_DDT_[i] = casellaTesto(nomeElemento(d.nomeNumero, i), 6, TipoCampo::DecimaleConVirgola);
        Alfa_DDT_[i] = casellaTesto(nomeElemento(d.nomeAlfa, i), d.lunghezzaAlfa, TipoCampo::Testo);
        Alfa_DDT_[i]->setVisible(d.alfaVisibili);
        Alfa_DDT_[i]->setEnabled(d.alfaVisibili);
    }
    pe->addWidget(new QLabel(d.etichettaDaData), 0, 0);
    pe->addWidget(TData_, 0, 1);
    pe->addWidget(new QLabel(d.etichettaAData), 0, 2);
    pe->addWidget(TDataF_, 0, 3);
    pe->addWidget(new QLabel(d.etichettaDaNumero), 1, 0);
    pe->addWidget(N_DDT_[0], 1, 1);
    pe->addWidget(Alfa_DDT_[0], 1, 2);
    pe->addWidget(new QLabel(d.etichettaANumero), 2, 0);
    pe->addWidget(N_DDT_[1], 2, 1);
    pe->addWidget(Alfa_DDT_[1], 2, 2);
    // Has to come after the date, number and series boxes exist, since their pointers are handed
    // to the rules here.
    regolaPeriodo();

    Varia_Par_ = casellaSpunta(QStringLiteral("Varia_Par"), d.didascaliaVaria, d.suggerimentoVaria);
    // The slot uses Frm_Par_ and Cmd_Salva_, created further down; that works because nothing
    // toggles the box before costruisci ends.
    QObject::connect(Varia_Par_, &QCheckBox::toggled, &finestra_,
                     [this](bool attiva) { impostaModifica(attiva); });

    Frm_Par_ = new QGroupBox(d.didascaliaParametri);
    Frm_Par_->setObjectName(QStringLiteral("Frm_Par"));
    auto* fp = new QVBoxLayout(Frm_Par_);
    fp->addLayout(parametri);
    Cmd_Salva_ = pulsanteNonPredefinito(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                                        QStringLiteral("Salva i parametri impostati"));
    fp->addWidget(Cmd_Salva_);

    CmdOK_ = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                      QStringLiteral("Conferma l'esecuzione del programma"));

    auto* destra = new QVBoxLayout;
    destra->addWidget(pulsanteManuale(finestra_, suite_, d.manuale));
    destra->addWidget(CmdOK_);
    destra->addWidget(pulsanteFineLavoro(finestra_));
    destra->addStretch();

    auto* sinistra = new QVBoxLayout;
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(Frm_Sce);
    sopra->addWidget(ultimo);
    sinistra->addLayout(sopra);
    sinistra->addWidget(Frm_Expo);
    if (altreSelezioni) {
        auto* altre = new QGroupBox(QStringLiteral("Altre Selezioni"));
        auto* al = new QVBoxLayout(altre);
        al->addWidget(Varia_Par_);
        al->addWidget(altreSelezioni);
        sinistra->addWidget(altre);
    } else {
        // Rows 0 to 2 of the period grid are taken above; the check box spans all four columns of
        // row 4.
        pe->addWidget(Varia_Par_, 4, 0, 1, 4);
    }
    sinistra->addWidget(Frm_Par_);

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(destra);

    pannello_ = etichettaNominata(d.pannello);
    pannello_->setFrameShape(QFrame::Panel);
    pannello_->setFrameShadow(QFrame::Sunken);
    Ultima_riga_ = etichettaNominata(QStringLiteral("Ultima_riga"));

    // Setting this layout makes the window the parent of the widgets in it. Qt accepts one layout
    // per widget, so finestra_ must not have one already.
    auto* principale = new QVBoxLayout(&finestra_);
    principale->addLayout(corpo);
    principale->addWidget(pannello_);
    principale->addWidget(Ultima_riga_);
}

// The leaving rules of the period, the number and the series.
void CorniceImport::regolaPeriodo() {
    regole_.aggiungi(TData_, [this] {
        const auto u =
            uscitaDataIniziale(TData_->testoData(), QDate::currentDate(), d_.dataParziale);
        // A text that is not a date, or an empty box, leaves the stored date as it was.
        if (u.aaaammgg)
            dataIniziale_ = *u.aaaammgg;
        return u.esito;
    });
    regole_.aggiungi(TDataF_, [this] {
        const auto u = uscitaDataFinale(TDataF_->testoData(), TData_->testoData(), dataIniziale_,
                                        QDate::currentDate(), d_.dataParziale);
        // An end date before the start is stored too, because uscitaDataFinale keeps the date it
        // read beside the refusal.
        if (u.aaaammgg)
            dataFinale_ = *u.aaaammgg;
        return u.esito;
    });
    for (int i = 0; i < 2; ++i) {
        regole_.aggiungi(N_DDT_[i], [this, i] {
            return uscitaNumero(d_.nomeNumero, i, N_DDT_[0]->text(), N_DDT_[1]->text());
        });
        regole_.aggiungi(Alfa_DDT_[i], [this, i] {
            return uscitaAlfa(d_.nomeAlfa, i, Alfa_DDT_[0]->text(), Alfa_DDT_[1]->text());
        });
    }
}

// Opens or closes the parameters; called by the Varia_Par check box and, with false, at the end of
// loading.
void CorniceImport::impostaModifica(bool attiva) {
    Frm_Par_->setEnabled(attiva);
    Cmd_Salva_->setEnabled(attiva);
    for (std::size_t i = 0; i < Tx_Par_Tra_.size(); ++i) {
        // Only boxes listed in modificabili are touched. One whose direct parent is not Frm_Par_
        // is kept open in both states, as the lock concerns the parameter group alone.
        if (Tx_Par_Tra_[i] && parametroModificabile(d_, int(i)))
            impostaApertura(*Tx_Par_Tra_[i], attiva || Tx_Par_Tra_[i]->parentWidget() != Frm_Par_);
    }
    if (!attiva && Varia_Par_->isChecked()) {
        // Without the blocker, clearing the tick would emit toggled and run this method a second
        // time with the same value.
        const QSignalBlocker blocco(Varia_Par_);
        Varia_Par_->setChecked(false);
    }
}

// Reads the records in the order given, and the first one not obtained stops the load with false,
// before any box is written; letti then holds just the records read until there. Only a real error
// is reported, so a record that is simply not found returns false without a message.
bool CorniceImport::carica(const Caricamento& caricamento, QList<VettoreParametri>& letti) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    letti.clear();
    for (const Caricamento::Record& record : caricamento.record) {
        const auto letto = apriRecordParametriExport(suite, record.codRec, record.predefinito);
        if (!letto.trovato()) {
            if (letto.errore())
                riporta(suite, letto.fallimento);
            return false;
        }
        letti.append(letto.valore);
    }
    const QList<QString> caselle = caricamento.caselle(letti);
    // The shorter of the two lists sets the end: with 12 texts, 10 slots and primaCasella 1, boxes
    // 1 to 9 are filled and the rest of the texts are ignored.
    const int fine = int(std::min<std::size_t>(std::size_t(caselle.size()), Tx_Par_Tra_.size()));
    for (int i = caricamento.primaCasella; i < fine; ++i)
        imposta(i, caselle[i]);
    if (const auto& chiuse = caricamento.vuoteEChiuse) {
        // Both ends are included, and each index must belong to a box already built. This follows
        // the filling above so that it clears whatever text was put there.
        for (int i = chiuse->prima; i <= chiuse->ultima; ++i) {
            imposta(i, QString());
            box(i)->setEnabled(false);
        }
    }
    finisciCaricamento();
    return true;
}

// Leaves the window in its starting state: box 1 is disabled for display only, and the parameters
// are locked until Varia_Par is ticked.
void CorniceImport::finisciCaricamento() {
    if (Tx_Par_Tra_[1])
        Tx_Par_Tra_[1]->setEnabled(false);
    Ultima_riga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    impostaModifica(false);
}
