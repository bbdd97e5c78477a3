#include "exchange/consortium_ddt_import/Q_ImpBCo.h"

#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/consortium_ddt_import/DifferenzeImportConsorzio.h"
#include "exchange/consortium_ddt_import/MotoreImportConsorzio.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ControlloParametri.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct BoxKelvaro {
    int indice;
    int lunghezza;
    const char* etichetta;
    const char* suggerimento;
};

} // namespace

Q_ImpBCo::Q_ImpBCo(const ContestoFinestra& contesto)
    : FinestraCaricata(
          contesto, {.nome = kFinestraQ_ImpBCo, .titolo = differenzeImportConsorzio().didascalia},
          nullptr),
      cornice_(*this, contesto_, regole_, differenzeImportConsorzio(), Consorzio::kBoxConsorzio) {
    costruisciECarica();
}

void Q_ImpBCo::costruisci() {
    auto* g = new QGridLayout;
    int riga = 0;
    const BoxKelvaro sorgente[] = {{4, 30, "Path Archivi Origine", ""}, {5, 30, "Nome file", ""}};
    for (const auto& b : sorgente) {
        g->addWidget(new QLabel(QString::fromUtf8(b.etichetta)), riga, 0);
        g->addWidget(cornice_.boxParametro(b.indice, b.lunghezza), riga, 1, 1, 5);
        ++riga;
    }
    const char* colonne[] = {"Codice Documento", "Cod. Contropartita", "Codice Iva",
                             "Codice Listino", "Parte Alfan. DDT"};
    const int lunghezze[] = {10, 7, 3, 3, 3};
    for (int c = 0; c < 5; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(colonne[c])), riga, c + 1);
    ++riga;
    const char* gruppi[] = {"-Parametri Addebito Contrassegni", "-Parametri Addebito Quote "};
    const char* suggerimenti[] = {
        "Tipo documento utilizzato per i DDT riferiti ai contrassegni",
        "Codice Contropartita Ricavo che verrà caricata sugli articoli contrassegni generati "
        "dalla procedura",
        "Codice Iva che verrà caricata sugli articoli contrassegni generati dalla procedura",
        "Codice Listino per i prezzi dei contrassegno",
        "Parte alfanumerica dei DDT relativi ai Contrassegni",
        "Tipo documento utilizzato per i DDT riferiti alle quote",
        "Codice Contropartita Ricavo che verrà caricata sugli articoli Quote generati dalla "
        "procedura",
        "Codice Iva che verrà caricata sugli articoli Quote generati dalla procedura",
        "Codice Listino per i prezzi delle quote",
        "Parte alfanumerica dei DDT relativi alle quote da DDT Brunello",
    };
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        g->addWidget(new QLabel(QString::fromUtf8(gruppi[gruppo])), riga, 0);
        for (int c = 0; c < 5; ++c)
            g->addWidget(cornice_.boxParametro(6 + 5 * gruppo + c, lunghezze[c],
                                               QString::fromUtf8(suggerimenti[5 * gruppo + c])),
                         riga, c + 1);
        ++riga;
    }
    g->addWidget(new QLabel(QStringLiteral("Quote soci e piani controllo")), riga++, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Formato|****BRUNELLO***|*****ROSSO*****")), riga++, 0,
                 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Contr. |Quote  |Contras|Quote  |Contras")), riga++, 0,
                 1, 6);
    const char* aiutiGriglia[] = {"Formato del contrassegno", "Quota soci Brunello",
                                  "Quota Piano Controlli Brunello", "Quota soci Rosso",
                                  "Quota Piano Controlli Rosso"};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 5; ++c)
            g->addWidget(
                cornice_.boxParametro(16 + 5 * r + c, 6, QString::fromUtf8(aiutiGriglia[c])), riga,
                c + 1);
        ++riga;
    }
    const BoxKelvaro altri[] = {
        {0, 6, "Magg.ne", "Maggiorazione dei prezzi per i contrassegni  adesivi"},
        {46, 3, "Parte Alfan. DDT Rosso",
         "Parte alfanumerica dei DDT relativi alle quote da DDT del Rosso"},
        {47, 60, "Note Quote",
         "riferimenti da aggiungere agli articoli delle quote ((Art.4 Regolamento "
         "interno-Delibera Cda 15.10.08)"},
        {48, 60, "Note Rosso",
         "riferimento da inserire in testa ai DDT delle quote del rosso(EMESSO DA WALMORIKA "
         "SRL)"},
    };
    for (const auto& b : altri) {
        g->addWidget(new QLabel(QString::fromUtf8(b.etichetta)), riga, 0);
        g->addWidget(
            cornice_.boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento)), riga,
            1, 1, b.lunghezza > 6 ? 5 : 1);
        ++riga;
    }
    cornice_.costruisci(g, nullptr);
    connect(cornice_.salva(), &QPushButton::clicked, this, [this] { Cmd_Salva_Click(); });
    connect(cornice_.ok(), &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void Q_ImpBCo::Form_Load() {
    QList<VettoreParametri> letti;
    const bool caricato =
        cornice_.carica({.record = {{kRecordImportConsorzio, recordPredefinitoImportConsorzio()},
                                    {kRecordNoteConsorzio, recordPredefinitoNoteConsorzio()}},
                         .caselle =
                             [](const QList<VettoreParametri>& r) {
                                 Consorzio::BoxConsorzio box{};
                                 boxDaRecordImportConsorzio(r[0], box);
                                 boxDaRecordNoteConsorzio(r[1], box);
                                 return QList<QString>(box.begin(), box.end());
                             },
                         .primaCasella = 0},
                        letti);
    if (!caricato)
        caricata_ = false;
}

Consorzio::BoxConsorzio Q_ImpBCo::boxCorrenti() const {
    Consorzio::BoxConsorzio box{};
    for (int i = 0; i < Consorzio::kBoxConsorzio; ++i)
        box[std::size_t(i)] = cornice_.testo(i);
    return box;
}

void Q_ImpBCo::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    const struct {
        int primo;
        int secondo;
        const char* messaggio;
    } obbligatori[] = {
        {4, 4, "Occorre impostare la cartella di Origine degli archivi"},
        {5, 5, "Occorre Impostare il nome del file origine"},
        {6, 11, "Occorre Impostare il Tipo documento per i DDT da generare su q/"},
        {7, 12, "Occorre Impostare il codice della contropartita ricavi"},
        {8, 13, "Occorre Impostare il codice Iva da applicare"},
        {9, 14, "Occorre Impostare il codice listino da applicare"},
    };
    for (const auto& o : obbligatori) {
        if (cornice_.testo(o.primo).trimmed().isEmpty() ||
            cornice_.testo(o.secondo).trimmed().isEmpty()) {
            cornice_.informa(QString::fromUtf8(o.messaggio));
            cornice_.box(o.primo)->setFocus();
            return;
        }
    }
    // The record takes the folder with its separator even when the box cannot show it.
    const QString cartella = cartellaConSeparatore(cornice_.testo(4));
    cornice_.imposta(4, cartella);
    const ContestoHost host = contestoHost(contesto_);
    const auto gruppo = [this](int g) {
        return GruppoAddebito{
            cornice_.testo(6 + 5 * g).trimmed(), cornice_.testo(7 + 5 * g).trimmed(),
            cornice_.testo(8 + 5 * g).trimmed(), cornice_.testo(9 + 5 * g).trimmed()};
    };
    if (const auto manca = Controlla_Parametri(host, gruppo(0), gruppo(1));
        !manca.valore.isEmpty()) {
        if (manca.errore())
            riporta(host, manca.fallimento);
        suite_.dialoghi.messaggio(manca.valore, Dialoghi::kTitoloPredefinito,
                                  Dialoghi::Icona::Critico);
        cornice_.box(6)->setFocus();
        return;
    }
    Consorzio::BoxConsorzio box = boxCorrenti();
    box[4] = cartella;
    if (!cornice_.scriviParametri(kRecordImportConsorzio, recordDaBoxImportConsorzio(box)))
        return;
    if (!cornice_.scriviParametri(kRecordNoteConsorzio, recordDaBoxNoteConsorzio(box)))
        return;
    cornice_.informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    cornice_.variaPar()->setChecked(false);
    cornice_.impostaModifica(false);
}

void Q_ImpBCo::CmdOK_Click() {
    StatoImportConsorzio stato;
    stato.Tx_Par_Tra = boxCorrenti();
    stato.selezione.dataIniziale = cornice_.dataIniziale();
    stato.selezione.dataFinale = cornice_.dataFinale();
    stato.selezione.numeroIniziale = cornice_.numero(0)->text().trimmed();
    stato.selezione.numeroFinale = cornice_.numero(1)->text().trimmed();
    MotoreImportDi motore(kImportConsorzio, std::move(stato));
    cornice_.esegui(motore, {.fuocoSenzaOrigine = cornice_.dataInizialeBox(), .ricorda = [&] {
                                 ricordaUltimo(motore.stato());
                             }});
}

void Q_ImpBCo::ricordaUltimo(const StatoImportConsorzio& stato) {
    cornice_.imposta(2, stato.Tx_Par_Tra[2]);
    cornice_.imposta(3, stato.Tx_Par_Tra[3]);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = apriRecordParametriExport(suite, kRecordImportConsorzio,
                                                 recordPredefinitoImportConsorzio());
    if (!letto.trovato()) {
        if (letto.errore())
            riporta(suite, letto.fallimento);
        return;
    }
    // The other fields as stored: the reader's dropped trailing blanks come back on loading.
    VettoreParametri aggiornato = letto.valore;
    aggiornato[2] = stato.Tx_Par_Tra[2];
    aggiornato[3] = stato.Tx_Par_Tra[3];
    cornice_.scriviParametri(kRecordImportConsorzio, aggiornato);
}
