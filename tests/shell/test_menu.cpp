/*
 * Drives the main menu window from outside: items are found by object name, triggered, and judged
 * by their captions, the shared opening values, the loaded windows and the recorded messages.
 * Triggering a window item writes its values into the object behind ultimi(), then loads the
 * window registered under its name or keeps the one already open. An item whose window has no
 * factory is disabled, so the tests register fakes first. One fixture leaves the menu unstarted;
 * the other adds the demo company, so that avvia() can reach Pronto.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"
#include "support/ProgrammaInCartella.h"

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "platform/ProgramFolder.h"
#include "shell/MenuPrincipale.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// One expected line of a drop-down menu. A row's place among the rows of the same menu is the
// position that is checked, so a row inserted in the middle moves the expected index of those
// after it.
struct VoceAttesa {
    const char* menu;
    // Object name, compared with letter case: M_LineU4 and M_lineU1 both occur in the same menu.
    const char* nome;
    const char* didascalia; // nullptr: a separator, a line with no text
};

// Every item of the menus, in order.
// clang-format off
const VoceAttesa kVociAttese[] = {
    {"M_St_Reg", "M_G_Pro", "&Gestione Operazioni  di Cantina (carico/scarico)"},
    {"M_St_Reg", "M_Reg_Com", "Registro delle &Operazioni di Cantina"},
    {"M_St_Reg", "M_Reg_Imb", "Registro di &Imbottigliamento"},
    {"M_St_Reg", "N_Line6", nullptr},
    {"M_St_Reg", "M_Reg_Intr", "Registro &Operazioni Intrastat"},
    {"M_St_Reg", "M_Reg_Acc", "Registro di Carico &Scarico Accisa Vini"},
    {"M_St_Reg", "M_Rie_DAA", "Registrazione  Rientri Terza Copia DAA o Doc. Equivalenti"},
    {"M_St_Reg", "M_RIEDAA", "Attribuzione Codice ARC e Numero Draft ai DAA"},
    {"M_St_Reg", "M_Par_Acc", "Parametri per Registro Carico Scarico Accise e File Interchange"},
    {"M_St_Reg", "M_Tab_Acc", "Tabella Accise Vini Tranquilli e Frizzanti"},
    {"M_St_Reg", "M_Line3", nullptr},
    {"M_St_Reg", "M_Vis_Bott", "&Analisi recipienti di Stoccaggio (Vasi Vinari)"},
    {"M_St_Reg", "M_Line4", nullptr},
    {"M_St_Reg", "M_TabCa2", "Tabella delle Designazioni (Categorie Vino)"},
    {"M_St_Reg", "M_Tab_MIPAAF", "Tabelle MIPAAF"},
    {"M_St_Reg", "M_Tab_Bot", "Tabella dei Recipienti di Stoccaggio (Vasi Vinari)"},
    {"M_St_Reg", "M_QxPro2", "Associazione Designazioni (Categorie Vino)  e Formati ai Vini"},
    {"M_St_Reg", "M_line_U1", nullptr},
    {"M_St_Reg", "M_Par_RImb", "Parametri per Registro di &Imbottigliamento"},
    {"M_St_Reg", "M_Par_RCom", "Parametri per Registro delle &Operazioni di Cantina"},
    {"M_St_Reg", "M_Par_MIPAAF", "Parametri per Export Dati verso SIAN - MIPAAF"},
    {"M_St_Reg", "INT_CAMPI", "&Intesta Campi Liberi"},
    {"M_ST_OLI", "M_G_Pro1", "&Gestione delle Operazioni  di Carico e Scarico delle Olive e degli Oli"},
    {"M_ST_OLI", "M_RegOli1", "Stampa Registro di Carico e Scarico delle Olive e degli Oli "},
    {"M_ST_OLI", "M_RegOli2", "Riepilogo Semestrale della movimentazione degli Oli "},
    {"M_ST_OLI", "M_RegOli3", "Riepilogo Semestrale degli Oli Sfusi raggr.per Fornitore/Cliente "},
    {"M_ST_OLI", "M_Vis_Oli", "&Analisi dei Recipienti di Stoccaggio degli Olio"},
    {"M_ST_OLI", "M_Line7", nullptr},
    {"M_ST_OLI", "M_Tab_Oli1", "Tabella delle Designazione d'Origine delle Olive e degli Oli"},
    {"M_ST_OLI", "M_Tab_Oli10", "Associazione Tipi di Olive a Clienti/Fornitori"},
    {"M_ST_OLI", "M_Tab_Oli2", "Tabella dei Recipienti di Stoccaggio degli Oli"},
    {"M_ST_OLI", "M_Par_Cop", "Associazione Codici Operazioni DM 8087 a Tipi Documento di Q/"},
    {"M_ST_OLI", "M_Pro_Oli", "Associazione Origine alle Olive e Formato  agli Oli "},
    {"M_ST_OLI", "M_Par_Oli", "Parametri del Registro Carico e Scarico delle Olive e degli Oli"},
    {"M_ST_OLI", "M_Line8", nullptr},
    {"M_ST_OLI", "M_GesAM", "Gestione delle Attività di Molitura"},
    {"M_ST_OLI", "M_Reg_AM1", "Registro Dell'Attività di Molitura"},
    {"M_ST_OLI", "M_Reg_AM2", "Registro delle Temperature di Lavorazione"},
    {"M_ST_OLI", "M_Reg_AM3", "Registro di Carico e Scarico della Sansa"},
    {"M_ST_OLI", "M_Reg_AM4", "Registro di Carico e Scarico delle Acque di Vegetazione"},
    {"M_ST_OLI", "M_Par_AM", "Parametri per le Attività di Molitura"},
    {"M_ST_OLI", "Int_Agg_Stampe", "Intestazione Aggiuntiva Registri e Stampe"},
    {"M_ST_OLI", "M_Line9", nullptr},
    {"M_ST_OLI", "M_FatAM", "Fatturazione/Bollettazione  Differita della Molitura ai Soci"},
    {"M_ST_OLI", "M_Reg_AM5", "Riepilogo Movimenti di Magazzino Per Clienti/Soci"},
    {"M_Stampe", "M_Star_3", "Stampe Parametriche da Articoli  e Movimenti di Magazzino"},
    {"M_Stampe", "M_St_Doc1", "Stampa Documenti da &Anagrafe Articoli"},
    {"M_Stampe", "M_St_Doc2", "Stampa Documenti da Anagrafiche &Comuni"},
    {"M_Stampe", "M_St_Doc3", "Stampa Documenti da &Movimenti di Magazzino"},
    {"M_Stampe", "M_Line1", nullptr},
    {"M_Stampe", "M_Par_Star", "Parametri per &Stampe da Articoli e Movimenti di Magazzino"},
    {"M_Stampe", "M_Par_Sta2", "Parametri per Stampa &Documenti "},
    {"M_Stampe", "M_Line2", nullptr},
    {"M_Stampe", "M_ImpLis", "Importazione Listini da file CSV"},
    {"M_Export", "M_ExpoCG", "&Trasferimento Coge "},
    {"M_Export", "M_TabExpo", "&Gestione Tabelle di collegamento"},
    {"M_Export", "M_Ex_L1", nullptr},
    {"M_Export", "M_ExVaspe", "&Raccolta dati programma Quenlo"},
    {"M_Export", "M_Ex_L2", nullptr},
    {"M_Export", "M_ExTlc3", "&Import DDT su q/ da Talzo-Nx "},
    {"M_Export", "M_Ex_L3", nullptr},
    {"M_Export", "M_Imp_Co", "&Import DDT di Vendita   su q/  da Consorzio "},
    {"M_Export", "F_IMP_CO", "&Import Fatture Vendita  su q/  da Consorzio"},
    {"M_Export", "M_Ex_L4", nullptr},
    {"M_Export", "M_Imp_VE", "&Import/Export verso Vexo Mobile "},
    {"M_Export", "M_TAB_VE", "Tabella Terminali/Depositi"},
    {"M_Export", "M_Ex_L5", nullptr},
    {"M_Export", "M_Imp_Ow", "&Import DDT su q/ da Ostraweb"},
    {"M_Export", "Ow_Imp_F", "&Import Fatture Vendita  su q/  da Ostraweb"},
    {"M_Export", "Ow_Imp_FA", "&Import Fatture Acquisto su q/  da Ostraweb"},
    {"M_Export", "Ow_Exp_P", "&Export Movimenti Prima Nota per Ostraweb"},
    {"M_Export", "M_Ex_L6", nullptr},
    {"M_Export", "M_Ex_SYKOT", "&Export Documenti Programma SYKOT"},
    {"M_Export", "M_Ex_Fadi", "&Export Fatture Differite (con dettaglio da DDT) "},
    {"M_Export", "T_Ex_SYKOT", "&Gestione Tabelle di Collegamento"},
    {"M_Export", "M_Ex_L7", nullptr},
    {"M_Export", "M_Ex_Kwelo", "&Export Documenti Programma Kwelo Euro"},
    {"M_Amici", "Am_Imp_F", "&Import Fatture su q/  "},
    {"M_Amici", "AM_Imp_T", "&Import DDT/Articoli/Clienti/Fornitori/Movimenti"},
    {"M_Amici", "AM_Exp_T", "&Export DDT verso i Negozi"},
    {"M_Amici", "Am_Tb_Ex", "&Gestione Tabelle di Collegamento"},
    {"M_Amici", "Rg_Sep_01", nullptr},
    {"M_Amici", "Tras_100", "&Caricamento DDT Trasporto Acqua"},
    {"M_Amici", "Rg_Sep_02", nullptr},
    {"M_Amici", "M_ExpDDT", "&Export DDT "},
    {"M_Amici", "M_ExpIMP", "&Export Ordini/Impegni"},
    {"M_Amici", "M_ImpDDT", "&Import  DDT"},
    {"M_Amici", "Rg_Sep_03", nullptr},
    {"M_Amici", "EXP_FA2", "Export Per Rifatturazione Velkura"},
    {"M_Amici", "EXP_FA3", "Export Per Rifatturazione MOXX"},
    {"M_Amici", "EXP_FA4", "Export Per Rifatturazione Zanvettoni"},
    {"M_Amici", "Rg_Sep_04", nullptr},
    {"M_Amici", "M_CALINT", "Gestione Calcolo e Addebito Interessi di Mora"},
    {"M_Utilità", "M_LineU4", nullptr},
    {"M_Utilità", "M_Path_Es", "Percorsi Programmi Esterni"},
    {"M_Utilità", "M_lineU1", nullptr},
    {"M_Utilità", "M_Cmd_SQL", "&Esecuzione Comandi SQL"},
    {"M_Utilità", "M_lineU2", nullptr},
    {"M_Utilità", "M_Par_Conn", "&Parametri di Connessione"},
    {"M_Utilità", "M_lineU3", nullptr},
    {"M_Utilità", "M_Ripri_St", "&Ripristino Stampa Registri"},
    {"M_Utilità", "M_LineU5", nullptr},
    {"Help", "M_Novità", "&Novità"},
    {"Help", "M_Primo_Acc", "&Primo Accesso alla Procedura"},
    {"Help", "M_Avv_RCan", "&Avviamento della Procedura  per Registri di Cantina"},
    {"Help", "M_Avv_RAcc", "&Avviamento della Procedura  per Registro Carico/Scarico &Accise"},
    {"Help", "M_Avv_ROli", "Avviamento della Procedura  per Registro Carico/Scarico &Olio"},
    {"Help", "M_Avv_Rutf", "Avviamento della &procedura per Registri UTF"},
    {"Help", "M_Opz_Imb", "Operazioni di Imbottigliamento con q/"},
    {"Help", "M_Ass_Age", "Gestione Assegnazioni Agenti con q/"},
    {"Help", "M_Par_Doc", "Lista &Parametri su stampa documenti"},
    {"Help", "M_InfoSu", "&Informazioni su q/_lutem"},
};
// clang-format on

// A function window for the tests: counts its loadings and keeps the values it loaded with.
struct FinestraFinta {
    // Grows only when the factory really runs, so a count of 1 after two triggers means that the
    // second one found the window open.
    int caricamenti = 0;
    // Starts at -1 because the tests expect 0 or 1 here: a factory that never ran cannot pass for
    // one that did.
    qint16 varianteAlCaricamento = -1;
    QString lavoroAlCaricamento;
    // The returned factory keeps a pointer to this object and a copy of the name. The object must
    // therefore still exist at any trigger that may load the window, while the name passed in may
    // be a temporary.
    FabbricaFinestra fabbrica(const QString& nome) {
        return [this, nome](const ContestoFinestra& contesto) {
            ++caricamenti;
            varianteAlCaricamento = contesto.variante();
            lavoroAlCaricamento = contesto.tipoLavoro();
            auto* w = new QWidget;
            w->setObjectName(nome);
            return w;
        };
    }
};

// The menu window with its surroundings but not started: the demo company and the call to avvia()
// are left to the tests that need them. menu is built from the other members, so it stays last:
// constructed after them and destroyed before them.
struct MenuPrincipaleDiProva {
    AmbienteShell a;
    FinestreScriptate finestre;
    ParametriCondivisi parametri;
    Q_QxMenu menu{a.stato, parametri, finestre};

    // Returns a reference, so a test can plant values before a trigger and read back from the same
    // object what the item left there.
    Apertura& ultimi() { return menu.finestre().ultimiValori(); }
    // The search covers the whole tree below the window, so the menu that holds the item need not
    // be named. ASSERT cannot stand in a function that returns a value; EXPECT reports the missing
    // name and null is returned.
    QAction* voce(const char* nome) {
        auto* azione = menu.findChild<QAction*>(QString::fromUtf8(nome));
        EXPECT_NE(azione, nullptr) << nome;
        return azione;
    }
};

// The main window on the demo company, ready to start.
struct MenuSullaDemo {
    AmbienteShell a;
    FinestreScriptate finestre;
    ParametriCondivisi parametri;
    Q_QxMenu menu{a.stato, parametri, finestre};

    // Runs once the menu is built, but before avvia(), which each test calls itself: the database
    // and the settings must be in place by then.
    MenuSullaDemo() {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
    }
};

} // namespace

// The list is compared whole, so a missing, extra or swapped entry fails. It also holds M_Sce_Azi
// and Uscita, entries of the bar that have no rows in kVociAttese.
TEST(MenuPrincipale, BarHoldsTheMenusAndCommandsInOrder) {
    MenuPrincipaleDiProva m;
    QStringList nomi;
    for (QAction* azione : m.menu.menuBar()->actions())
        nomi << azione->objectName() + u'=' + azione->text();
    EXPECT_EQ(nomi, QStringList({"M_Sce_Azi=&Scelta Azienda", "M_St_Reg=&Registri Vino",
                                 "M_ST_OLI=&Registri Olio", "M_Stampe=&Gestione Stampe",
                                 "M_Export=&Export/Import", "M_Amici=&Altre Procedure ",
                                 QString::fromUtf8("M_Utilità=&Utilità"), "Help=&Manuali ?",
                                 "Uscita=&Uscita"}));
}

// Walks the expected table once and counts the rows of each menu on the way; the counters serve
// first as positions and at the end as sizes.
TEST(MenuPrincipale, EveryItemHasItsCaptionNameAndPlace) {
    MenuPrincipaleDiProva m;
    QHash<QString, int> posizione;
    for (const VoceAttesa& attesa : kVociAttese) {
        const QString menuNome = QString::fromUtf8(attesa.menu);
        auto* menu = m.menu.findChild<QMenu*>(menuNome);
        ASSERT_NE(menu, nullptr) << attesa.menu;
        // A menu met for the first time starts from 0, the value that operator[] inserts. N_Line6,
        // fourth row of M_St_Reg, gets 3, while M_G_Pro1, first row of M_ST_OLI, gets 0 again.
        const int i = posizione[menuNome]++;
        // Ends the test before at(i) could read past the end of a menu shorter than its rows.
        ASSERT_LT(i, menu->actions().size()) << attesa.nome;
        QAction* azione = menu->actions().at(i);
        EXPECT_EQ(azione->objectName(), QString::fromUtf8(attesa.nome));
        EXPECT_EQ(azione->isSeparator(), attesa.didascalia == nullptr) << attesa.nome;
        // For a separator fromUtf8(nullptr) gives a null string, which compares equal to an empty
        // text, so one check covers both kinds of row.
        EXPECT_EQ(azione->text(), QString::fromUtf8(attesa.didascalia)) << attesa.nome;
    }
    // The loop above cannot notice items after the last expected row. The counters now hold the
    // rows per menu, 22 for M_St_Reg, and this must be the full size.
    for (auto it = posizione.cbegin(); it != posizione.cend(); ++it)
        EXPECT_EQ(m.menu.findChild<QMenu*>(it.key())->actions().size(), it.value())
            << it.key().toStdString();
}

TEST(MenuPrincipale, SeparatorsKeepTheirEnabledState) {
    MenuPrincipaleDiProva m;
    EXPECT_TRUE(m.voce("N_Line6")->isEnabled());
    EXPECT_FALSE(m.voce("M_Line3")->isEnabled());
    EXPECT_TRUE(m.voce("M_Line2")->isEnabled());
    EXPECT_FALSE(m.voce("Rg_Sep_01")->isEnabled());
    m.ultimi().Variante_Menu = 3;
    m.ultimi().Tipo_Lavoro = "02";
    // An enabled separator can be triggered, unlike a disabled one, so it has to be shown that
    // this does nothing: the planted 3 and "02" stay and no message appears.
    m.voce("N_Line6")->trigger();
    EXPECT_EQ(m.ultimi().Variante_Menu, 3);
    EXPECT_EQ(m.ultimi().Tipo_Lavoro, "02");
    EXPECT_TRUE(m.a.dialoghi.voci().isEmpty());
}

// An expected value equal to the planted one means that the item leaves the field alone.
// M_Reg_Intr keeps "XX" and sets variant 1; M_St_Doc3 sets "3", keeps variant 9 and empties both
// the filter and the key.
TEST(MenuPrincipale, ItemsSetTheValuesOfTheirRow) {
    struct Caso {
        const char* voce;
        QString lavoroAtteso;
        qint16 varianteAttesa;
        // Only emptiness is compared for the filter and the key; false means that some text must
        // remain.
        bool filtroVuoto;
        bool chiaveVuota;
    };
    // Before each item: work mode "XX", variant 9, filter and key filled.
    const Caso casi[] = {
        {"M_G_Pro", "00", 9, false, false},    {"M_G_Pro1", "01", 9, false, false},
        {"M_Reg_Intr", "XX", 1, false, false}, {"M_Reg_AM5", "01", 5, false, false},
        {"M_Star_3", "0", 9, true, false},     {"M_St_Doc2", "2", 9, true, false},
        {"M_St_Doc3", "3", 9, true, true},     {"M_Par_Sta2", "0", 9, false, false},
        {"Am_Imp_F", "XX", 0, false, false},   {"T_Ex_SYKOT", "XX", 0, false, false},
        {"EXP_FA4", "XX", 4, false, false},    {"M_ExpDDT", "XX", 0, false, false},
        {"AM_Exp_T", "XX", 0, false, false},   {"M_CALINT", "XX", 9, false, false},
    };
    MenuPrincipaleDiProva m;
    // Without a factory the items would be disabled and trigger() would do nothing, leaving the
    // planted values in place. M_G_Pro and M_G_Pro1 share Q_G_PROD, one reason why there are fewer
    // names than rows.
    for (const char* nome : {"Q_G_PROD", "FrmRegcom", "FrmRegMoli", "FrmZqQXSTAR", "FrmZqQXSTDO",
                             "Par_Sta2", "Q_ImpFFe", "Tb_Ex_Fe", "Exp_Fadi", "FrmCINT"})
        m.menu.registraFinestra(QString::fromUtf8(nome),
                                [](const ContestoFinestra&) { return new QWidget; });
    for (const Caso& c : casi) {
        // Planted again for every row, or the values set by one item could be taken for those of
        // the next.
        m.ultimi().Tipo_Lavoro = "XX";
        m.ultimi().Variante_Menu = 9;
        m.ultimi().Filtro_Lista = "filtro";
        m.ultimi().Chiave_Documento_Stampa = "chiave";
        m.voce(c.voce)->trigger();
        EXPECT_EQ(m.ultimi().Tipo_Lavoro, c.lavoroAtteso) << c.voce;
        EXPECT_EQ(m.ultimi().Variante_Menu, c.varianteAttesa) << c.voce;
        EXPECT_EQ(m.ultimi().Filtro_Lista.isEmpty(), c.filtroVuoto) << c.voce;
        EXPECT_EQ(m.ultimi().Chiave_Documento_Stampa.isEmpty(), c.chiaveVuota) << c.voce;
    }
}

// Both items open FrmRegcom, the first with variant 1. The second finds the window already open,
// so its zero is looked for in the shared values and not in the fake, whose factory does not run
// again.
TEST(MenuPrincipale, CellarRegisterAfterIntrastatStillSetsVariantZero) {
    MenuPrincipaleDiProva m;
    FinestraFinta registro;
    m.menu.registraFinestra("FrmRegcom", registro.fabbrica("FrmRegcom"));
    m.voce("M_Reg_Intr")->trigger();
    EXPECT_EQ(registro.varianteAlCaricamento, 1);
    EXPECT_EQ(m.ultimi().Variante_Menu, 1);
    m.voce("M_Reg_Com")->trigger();
    EXPECT_EQ(m.ultimi().Variante_Menu, 0);
}

// The import leaves "03" in the shared values, and the next item must replace it instead of
// passing it on. The fakes read the values while loading, so the checks show what each window was
// given.
TEST(MenuPrincipale, SykotOpensOnItsOwnWorkModeAfterTheInvoiceImport) {
    MenuPrincipaleDiProva m;
    FinestraFinta import;
    FinestraFinta sykot;
    m.menu.registraFinestra("Q_ImpFFe", import.fabbrica("Q_ImpFFe"));
    m.menu.registraFinestra("ExpSykot", sykot.fabbrica("ExpSykot"));
    m.voce("F_IMP_CO")->trigger();
    EXPECT_EQ(import.lavoroAlCaricamento, "03");
    m.voce("M_Ex_SYKOT")->trigger();
    EXPECT_EQ(sykot.lavoroAlCaricamento, "00");
    EXPECT_EQ(sykot.varianteAlCaricamento, 0);
}

TEST(MenuPrincipale, OpenWindowIsRaisedNotLoadedAgain) {
    MenuPrincipaleDiProva m;
    FinestraFinta registro;
    m.menu.registraFinestra("FrmRegcom", registro.fabbrica("FrmRegcom"));
    m.voce("M_Reg_Com")->trigger();
    QWidget* prima = m.menu.finestre().aperta("FrmRegcom");
    ASSERT_NE(prima, nullptr);
    EXPECT_TRUE(prima->isVisible());
    // A different item with the same window name: the factory is not run and the pointer stays the
    // same.
    m.voce("M_Reg_Intr")->trigger();
    EXPECT_EQ(registro.caricamenti, 1);
    EXPECT_EQ(m.menu.finestre().aperta("FrmRegcom"), prima);
    EXPECT_EQ(m.ultimi().Variante_Menu, 1); // the values are set all the same

    prima->close();
    // Deferred deletions are carried out by an event loop, and none is running here, so one posted
    // by the close is delivered by hand before the lookup. From here on prima may point to a
    // deleted widget and is not used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.menu.finestre().aperta("FrmRegcom"), nullptr);
    m.voce("M_Reg_Com")->trigger();
    EXPECT_EQ(registro.caricamenti, 2);
    // The second loading sees 0 and not the 1 left by M_Reg_Intr, because the item writes its
    // values before the factory is called.
    EXPECT_EQ(registro.varianteAlCaricamento, 0);
}

TEST(MenuPrincipale, ItemWithoutItsWindowIsDisabledUntilTheWindowIsRegistered) {
    MenuPrincipaleDiProva m;
    QAction* azione = m.voce("M_Tab_Acc");
    EXPECT_FALSE(azione->isEnabled());
    EXPECT_FALSE(azione->toolTip().isEmpty());
    azione->trigger();
    // Zero is also what the item sets when it runs, so this check cannot tell an ignored trigger
    // from an executed one; the 4 planted next can.
    EXPECT_EQ(m.ultimi().Variante_Menu, 0);

    m.ultimi().Variante_Menu = 4;
    azione->trigger(); // disabled: nothing happens
    EXPECT_EQ(m.ultimi().Variante_Menu, 4);

    // Registering the factory is enough to enable the item on the existing menu. The change from 4
    // to 0 then shows that the trigger got through.
    m.menu.registraFinestra("TbAccise", [](const ContestoFinestra&) { return new QWidget; });
    EXPECT_TRUE(azione->isEnabled());
    azione->trigger();
    EXPECT_EQ(m.ultimi().Variante_Menu, 0);
    EXPECT_NE(m.menu.finestre().aperta("TbAccise"), nullptr);
}

TEST(MenuPrincipale, MissingManualIsToldWithItsNameAndFolder) {
    QTemporaryDir programma;
    // Makes the temporary directory the program folder while this object lives. It needs a name to
    // last until the end of the test, and it comes after programma so that it goes first.
    const ProgrammaInCartella inCartella(programma.path());
    MenuPrincipaleDiProva m;
    // A reference to the live list: what later triggers open shows up here without fetching it
    // again.
    const QList<QUrl>& aperti = m.a.desktop.aperti;
    m.voce("M_Avv_ROli")->trigger();
    EXPECT_TRUE(aperti.isEmpty());
    ASSERT_EQ(m.a.dialoghi.voci().size(), 1);
    EXPECT_EQ(m.a.dialoghi.voci()[0].testo,
              QString::fromUtf8("il manuale <Avv_ROli.pdf> non è stato trovato in <") +
                  QDir::toNativeSeparators(ProgramFolder::path()) + ">");
    EXPECT_EQ(m.a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);

    // The name is the one M_Par_Doc looks for. An empty file will do, since the recorded desktop
    // only receives its address.
    QFile manuale(programma.filePath("Lista_Pa.pdf"));
    ASSERT_TRUE(manuale.open(QIODevice::WriteOnly));
    manuale.close();
    // Drops the message about the missing manual, so that the empty list checked below speaks for
    // M_Par_Doc alone.
    m.a.dialoghi.svuota();
    m.voce("M_Par_Doc")->trigger();
    EXPECT_TRUE(m.a.dialoghi.voci().isEmpty());
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti[0], QUrl::fromLocalFile(QFileInfo(manuale).absoluteFilePath()));
}

TEST(MenuPrincipale, AboutBoxShowsTheVersionUnderTheTitle) {
    MenuSullaDemo m;
    AmbienteShell& a = m.a;
    Q_QxMenu& menu = m.menu;
    ASSERT_EQ(menu.avvia(), Avvio::Esito::Pronto);
    menu.findChild<QAction*>("M_InfoSu")->trigger();
    // Nothing is cleared between the start and the trigger, so a count of one also shows that the
    // start gave no message.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "[q/lutem]   Versione: 02.18.06 del 20/02/2019\r\n");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, menu.windowTitle());
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
}

TEST(MenuPrincipale, FreeFieldCaptionsShowTheCount) {
    MenuSullaDemo m;
    AmbienteShell& a = m.a;
    Q_QxMenu& menu = m.menu;
    ASSERT_EQ(menu.avvia(), Avvio::Esito::Pronto);
    QAction* voce = menu.findChild<QAction*>("INT_CAMPI");
    // Checked first because a disabled item would ignore the trigger, and the failure would then
    // show up only as a missing message.
    ASSERT_TRUE(voce->isEnabled());
    a.dialoghi.svuota();
    voce->trigger();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // The number depends on the demo data, so the test fixes only the beginning of the text and
    // that the count is not zero.
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith("Sono stati intestati n.<"));
    EXPECT_NE(a.dialoghi.voci()[0].testo, "Sono stati intestati n.<0> campi liberi");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Avviso);
    // Every caption is there now.
    voce->trigger();
    // The messages were not cleared after the first run, so the second one is at index 1.
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[1].testo, "Sono stati intestati n.<0> campi liberi");
}

TEST(MenuPrincipale, ConnectionParametersCloseAndReopenTheConnections) {
    MenuPrincipaleDiProva m;
    m.a.database.creaAziendaDemo();
    m.a.impostazioniComplete();
    ASSERT_EQ(m.menu.avvia(), Avvio::Esito::Pronto);
    ASSERT_TRUE(m.a.stato.connessioni.azienda().aperta());
    // Starts as true, the value that fails the check below, so the test cannot pass if the
    // scripted window is never called.
    bool apertaDuranteLaFinestra = true;
    // Stands in for the parameters window. It looks at the connection at the moment the window
    // would be on screen; true means that the parameters were completed.
    m.finestre.parConn = [&](StatoSuite& s) {
        apertaDuranteLaFinestra = s.connessioni.azienda().aperta();
        return true;
    };
    m.voce("M_Par_Conn")->trigger();
    EXPECT_EQ(m.finestre.chiamate, QStringList({"Par_Conn"}));
    EXPECT_FALSE(apertaDuranteLaFinestra);
    EXPECT_TRUE(m.a.stato.connessioni.azienda().aperta());
    EXPECT_TRUE(m.a.stato.connessioni.comune().aperta());
}

TEST(MenuPrincipale, ConnectionParametersLeftIncompleteEndTheProgram) {
    MenuPrincipaleDiProva m;
    m.a.database.creaAziendaDemo();
    m.a.impostazioniComplete();
    ASSERT_EQ(m.menu.avvia(), Avvio::Esito::Pronto);
    bool terminato = false;
    // A function connected without a receiver object runs inside the emit itself, so terminato is
    // already set when trigger() returns.
    QObject::connect(&m.menu, &Q_QxMenu::programmaTerminato, [&] { terminato = true; });
    // False stands for parameters left incomplete. The connection closed for the window then stays
    // closed, unlike in the test before.
    m.finestre.parConn = [](StatoSuite&) {
        return false;
    };
    m.voce("M_Par_Conn")->trigger();
    EXPECT_TRUE(terminato);
    EXPECT_FALSE(m.a.stato.connessioni.azienda().aperta());
}
