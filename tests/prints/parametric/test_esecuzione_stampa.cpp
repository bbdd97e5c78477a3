/*
 * Runs CmdOK_Click as a whole and checks what it leaves behind: the control name returned for
 * focus, the dialogs shown, the text file and the database rows. The fixture writes a definition
 * and two articles; a test then adjusts c.sel, stato and comando, queues the dialog answers in
 * a.dialoghi and runs. The answers must be queued first, because the dialogs come up inside the
 * run. Selections, state and command survive from one run to the next within a test, so a test
 * that loops sets them back itself.
 */
#include "AmbienteMotoreRiga.h"

#include "prints/parametric/engine/EsecuzioneStampa.h"

#include <QFileInfo>

#include <functional>

using namespace StampeParametriche;

namespace {

const char* const kFinita = "Elaborazione Terminata";

// What a case of the checks sets before the run.
struct Impostazioni {
    // References, so what a case writes lands in the very objects the run reads.
    StatoFrmZqQXSTAR& stato;
    SelezioniRun& sel;
    ComandoStampa& comando;
};

// Runs of the accounting-free definition "017192" on articles A1 and A2 to a text file.
class EsecuzioneStampaTest : public AmbienteMotoreRiga {
protected:
    ComandoStampa comando;

    // The override hides the base set-up from the test framework, so it has to be called here,
    // before the tables are filled.
    void SetUp() override {
        AmbienteMotoreRiga::SetUp();
        // Both strings are read in pairs of digits: columns 01 and 92, 6 and 8 characters wide.
        definizione("0192", "0608");
        comando.dstampa = kUscitaFile;
        comando.nomeStampa = QStringLiteral("PROVA");
        comando.titolo = QStringLiteral("Stampe Parametriche da Articoli e Movimenti di Magazzino");
        for (const char* codice : {"A1", "A2"})
            articolo(codice);
    }
    // The run to the file of the test: the control to focus.
    QString esegui(bool sceltaFile = true) {
        // Pass false when the run should stop before the choice of the file, when the test queues
        // another answer to it, or when the output goes to video or printer.
        if (sceltaFile)
            a.dialoghi.scegliFile(percorso());
        return CmdOK_Click(c, comando);
    }
    // The lines end in CR LF, the last one too, so "a\r\nb\r\n" splits into "a", "b" and an empty
    // piece, which is dropped. A file that cannot be opened gives an empty list.
    QStringList file() {
        QFile f(percorso());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        righe.removeLast();
        return righe;
    }
};

TEST_F(EsecuzioneStampaTest, ControlliPrimaDellaStampa) {
    // Con_Dati_Mag and Saldi_Da_Mov are both set because the period is checked with stock data in
    // play; with Con_Dati_Mag at 0 a reversed period goes through, as a case below shows.
    const auto periodo = [](Impostazioni& t, const char* da, const char* a) {
        t.stato.Con_Dati_Mag = 1;
        t.sel.Saldi_Da_Mov = true;
        t.stato.Data_Da = QString::fromLatin1(da);
        t.stato.Data_A = QString::fromLatin1(a);
    };
    const struct {
        const char* caso;
        std::function<void(Impostazioni&)> imposta;
        const char* messaggio; // nullptr: the run goes on
        // Expected return of CmdOK_Click: the control to focus, with its index in brackets when it
        // is one of an array, or "" when the run goes on.
        const char* fuoco;
    } casi[] = {
        {"start code alone", [](Impostazioni& t) { t.sel.N_Rec[0] = "A100"; },
         "Il codice Articolo finale dele essere superiore a quello inizialle", "N_Rec(1)"},
        {"end code alone", [](Impostazioni& t) { t.sel.N_Rec[1] = "A100"; }, nullptr, ""},
        {"same codes",
         [](Impostazioni& t) {
             // Equal codes are accepted although the message asks for a higher end code. A100 with
             // an empty end is refused because the end sorts before the start; an empty start with
             // end A100 passes.
             t.sel.N_Rec[0] = "A1";
             t.sel.N_Rec[1] = "A1";
         },
         nullptr, ""},
        {"same long codes",
         [](Impostazioni& t) {
             t.sel.N_Rec[0] = "A100";
             t.sel.N_Rec[1] = "A100";
         },
         nullptr, ""},
        {"operation 2 without period", [](Impostazioni& t) { t.comando.Lav_Scelta = 2; },
         "Occorre selezionare la lettura dei movimenti di magazzino del periodo", "Saldi_Da_Mov"},
        {"operation 2 without period, stock columns",
         [](Impostazioni& t) {
             // Stock columns make no difference here: operation 2 is refused for lack of
             // Saldi_Da_Mov with Con_Dati_Mag at 0 and at 1.
             t.stato.Con_Dati_Mag = 1;
             t.comando.Lav_Scelta = 2;
         },
         "Occorre selezionare la lettura dei movimenti di magazzino del periodo", "Saldi_Da_Mov"},
        {"no year",
         [](Impostazioni& t) {
             // The year is required because Con_Dati_Mag is 1; the next case clears it with 0 and
             // passes.
             t.stato.Con_Dati_Mag = 1;
             t.sel.Anno_Sel.clear();
         },
         "Occorre impostare l'esercizio sul quale eseguire le elaborazioni", "Anno_Sel"},
        {"master data without year", [](Impostazioni& t) { t.sel.Anno_Sel.clear(); }, nullptr, ""},
        {"master data, period and agent unchecked",
         [](Impostazioni& t) {
             // Three settings that are refused with stock data: no year, a period running from
             // 20241201 back to 20240115, and an agent type without a code. Con_Dati_Mag stays 0,
             // so none of them stops the run.
             t.sel.Anno_Sel.clear();
             t.sel.Saldi_Da_Mov = true;
             t.stato.Data_Da = "20241201";
             t.stato.Data_A = "20240115";
             t.sel.Solo_Agente = true;
             t.sel.Tp_Ag = "A";
         },
         nullptr, ""},
        {"no period", [&](Impostazioni& t) { periodo(t, "", "20241231"); },
         "Il Periodo per la ricostruzione dei saldi è obbligatorio", "TData"},
        {"period reversed", [&](Impostazioni& t) { periodo(t, "20240316", "20240315"); },
         "La Data Finale deve essere maggiore della data Iniziale", "TDataF"},
        {"period over two years", [&](Impostazioni& t) { periodo(t, "20241201", "20250115"); },
         "Non è consentita la elaborazione di periodo a cavallo di due esercizi", "TData"},
        {"one day", [&](Impostazioni& t) { periodo(t, "20240315", "20240315"); }, nullptr, ""},
        {"agent missing",
         [&](Impostazioni& t) {
             // A valid period within 2024 is needed to get past the period checks and reach the
             // one on the agent, whose code is left unset.
             periodo(t, "20240101", "20241231");
             t.sel.Solo_Agente = true;
             t.sel.Tp_Ag = "A";
         },
         "Occorre Indicare il codice dell'Agente da Trattare", "Codice_Ag"},
    };
    for (const auto& caso : casi) {
        // Every case starts from the same valid base, otherwise a cleared year or an operation 2
        // would carry over into the next one. Data_Da and Data_A are not set back: the cases that
        // have the period checked set both through periodo.
        c.sel = SelezioniRun{};
        c.sel.Anno_Sel = QStringLiteral("2024");
        c.sel.Deposito_Sel = QStringLiteral("001 - Deposito Centrale");
        stato.Con_Dati_Mag = 0;
        comando.Lav_Scelta = 0;
        Impostazioni impostazioni{stato, c.sel, comando};
        caso.imposta(impostazioni);
        a.dialoghi.svuota();
        // The file is queued for the runs that go on; a refused run has to stop before asking for
        // it.
        const QString fuoco = esegui(caso.messaggio == nullptr);
        EXPECT_EQ(fuoco, caso.fuoco) << caso.caso;
        // Fatal, because last() below needs a list that is not empty.
        ASSERT_FALSE(a.dialoghi.voci().isEmpty()) << caso.caso;
        // The last dialog decides: the refusal, or the closing message when the case expects none.
        EXPECT_EQ(a.dialoghi.voci().last().testo, caso.messaggio ? caso.messaggio : kFinita)
            << caso.caso;
        EXPECT_EQ(a.dialoghi.voci().last().titolo, comando.titolo) << caso.caso;
    }
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

TEST_F(EsecuzioneStampaTest, CostoStandardForzatoSoloSeConfermato) {
    a.esegui("UPDATE MG_ARTBASE SET val_costo_std = 8");
    conart("A1", "val_uca_acquis = 12.5");
    comando.Lav_Scelta = 5;
    // Refusing the question must leave the cost at 8 and stop the run before any file is chosen,
    // hence esegui(false) and a single dialog.
    a.dialoghi.rispondi(false);
    EXPECT_EQ(esegui(false), "");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().titolo, "Varia Costo Standard su Articoli");
    EXPECT_DOUBLE_EQ(riga("MG_ARTBASE", "cod_art", "A1").value("val_costo_std").toDouble(), 8);
    EXPECT_FALSE(QFileInfo::exists(percorso()));

    // The confirmed run copies val_uca_acquis, 12.5, over the standard cost of A1 and then goes on
    // to print, so this time a file is queued.
    a.dialoghi.rispondi(true);
    esegui();
    EXPECT_DOUBLE_EQ(riga("MG_ARTBASE", "cod_art", "A1").value("val_costo_std").toDouble(), 12.5);
}

TEST_F(EsecuzioneStampaTest, SalvataggioAnnullato) {
    // A cancelled choice of the file ends the run with one message and no closing one, and PMovMag
    // must be 0 afterwards.
    a.dialoghi.annullaFile();
    EXPECT_EQ(esegui(false), "");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Si è verificato un errore nell'inizializzazione."});
    EXPECT_EQ(stato.PMovMag, 0);
}

TEST_F(EsecuzioneStampaTest, NessunArticoloEArticoliScartati) {
    // Removes A1 and A2 from the set-up, so that the articles left are the two that the apostrophe
    // discards.
    a.esegui("DELETE FROM MG_ARTBASE");
    articolo("AB'1");
    articolo("AB'2");
    esegui();
    // The order matters: no article found, then the discarded codes, then the closing message.
    // Each code is added with a bar in front and the message closes the list with one more:
    // |AB'1|AB'2|.
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Non Ci articoli che soddisfanno le selezioni impostate",
                           "Attenzione !!!\n\rSono stati scartati i seguenti articoli per la "
                           "presenza del carattere <'> nel codice:<|AB'1|AB'2|>",
                           kFinita}));
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, Dialoghi::kTitoloPredefinito);
    for (const QString& riga : file())
        EXPECT_FALSE(riga.contains("TOTALI")) << riga.toStdString();
}

TEST_F(EsecuzioneStampaTest, StampaPilotataAnnullataStampaComunqueITotali) {
    c.sel.St_a_Scelta = true;
    // One answer per article: A1 is accepted, A2 cancels the rest. Together with the closing
    // message that makes three dialogs.
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    esegui();
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, "Stampa Pilotata");
    EXPECT_EQ(a.dialoghi.voci().last().testo, kFinita);
    const QStringList righe = file();
    qsizetype articoli = 0;
    qsizetype totali = 0;
    for (const QString& riga : righe) {
        articoli += riga.contains("A1") || riga.contains("A2") ? 1 : 0;
        totali += riga.contains("TOTALI") ? 1 : 0;
    }
    // A1 alone is printed, yet the totals still follow the cancelled run.
    EXPECT_EQ(articoli, 1) << righe.join("\n").toStdString();
    EXPECT_EQ(totali, 1) << righe.join("\n").toStdString();
}

TEST_F(EsecuzioneStampaTest, AlVideoNessunaElaborazioneTerminata) {
    QStringList mostrati;
    // Takes the place of the viewer and records each file handed to it, so the calls can be
    // counted.
    stampa.mostraVideo = [&mostrati](const QString& file) {
        mostrati << file;
    };
    comando.dstampa = kUscitaVideo;
    // A run that prints, then one where no article passes.
    esegui(false);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(mostrati.size(), 1);
    a.esegui("DELETE FROM MG_ARTBASE");
    esegui(false);
    // The first run left no dialogs, so this list belongs to the second. Unlike a run to file, it
    // does not add the closing message.
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Non Ci articoli che soddisfanno le selezioni impostate"});
}

TEST_F(EsecuzioneStampaTest, NomeProposto) {
    const struct {
        const char* dataA;
        bool cartella;
        const char* nome;
    } casi[] = {
        {"20241231", false, "Stampa_Articoli_20241231.txt"},
        {"20241231", true, "Stampa_Articoli_20241231.xlsx"},
        {"", false, "Stampa_Articoli_20240315.txt"},
    };
    // Used when Data_A is empty: 15/03/2024 becomes 20240315 in the name. When Data_A is filled it
    // wins, and cartella changes just the extension.
    c.sel.Dt_Stampa = QStringLiteral("15/03/2024");
    for (const auto& caso : casi) {
        stato.Data_A = QString::fromLatin1(caso.dataA);
        EXPECT_EQ(nomeFileStampaArticoli(c, caso.cartella), caso.nome);
    }
}

TEST_F(EsecuzioneStampaTest, StampaLargaOrizzontaleGiaAllaPrimaEsecuzione) {
    // Column 01 twice, 99 characters each, makes a line wide enough to need landscape. One run is
    // made, so the orientation has to be right from the start.
    definizione("0101", "9999");
    comando.dstampa = kUscitaStampante;
    esegui(false);
    EXPECT_EQ(stampante->orientamento(), Stampante::kOrizzontale);
    EXPECT_EQ(a.dialoghi.testi().last(), kFinita);
}

} // namespace
