/*
 * Opens the vessel windows on a test database and enters codes through the lookup lists, then
 * checks that the windows treat them like typed codes. SetUp connects and inserts the rows the
 * lists will show, apri() builds one window that the fixture then owns, and inserisci() enters a
 * code in the way the parameter names. The shared scelta goes through each entry and is checked
 * with tutteScelte() before the button under test is pressed. The instantiation at the end repeats
 * the three tests for the values of tutteLeVie().
 */
#include "support/AmbienteTools.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/DispositivoVideo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ViaCodice.h"
#include "vessels/Q_TB_REC.h"
#include "vessels/Q_VIS_CAN.h"
#include "vessels/Stm_Txt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// The vessel windows on the real lookup list, opened as the menu opens them (a context that
// ends with the opening): a code chosen with F6 or from its caption is left, checked and
// saved or used as the same code typed.
class ListeFinestreRecipienti : public StatoSuiteDiProva,
                                public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;
    std::unique_ptr<QWidget> finestra;
    QStringList videoMostrati;

    // The rows must be in place before apri(), since the windows and their lists read them from
    // the database. A fatal assertion here stops SetUp, and the test body is then skipped. The
    // mostraVideo callback stores the path of each file sent to the screen, so a test can read the
    // printed pages back.
    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = AmbienteTools::kAzienda;
        stato.parametri.Azienda_Sel = QStringLiteral("001");
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stato.stampa.usaStampante(std::move(stampante));
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile ini(stato.fileImpostazioni);
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+')");
        a.esegui("INSERT INTO MG_DEPOSITI (Cod_Dep, Des_Dep, ind_tipodep) VALUES "
                 "('000', 'Sede', 0)");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                 "('ITA', '03', '02', 'Italia')");
        a.esegui("INSERT INTO CA_ANAGRAFICHE (Cod_Anagra, des_ragsoc) VALUES ('000012', "
                 "'Rossi')");
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000012', 'F')");
        a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'A', 'A')");
        // The four vessels are chosen to tell the filters apart. V1 and V2 have Con_Rec 01 and are
        // used with job type 01, A1 and A2 have 00 and are used with job type 00. Of the first
        // pair V2 alone has supplier 000012, so a selection on that supplier must give one vessel.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Clib1_Rec, For_Rec) VALUES ('V1', 'Silo uno', 1000, '01', '01', '0', NULL), "
                 "('V2', 'Silo due', 500, '01', '01', '0', '000012'), "
                 "('A1', 'Vasca legno', 1000, 'C', '00', '0', NULL), "
                 "('A2', 'Vasca due', 1000, 'C', '00', '0', NULL)");
    }
    // The window as the opener builds it: its context is a temporary.
    template <typename F> F* apri(const QString& tipoLavoro) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        auto nuova = std::make_unique<F>(
            ContestoFinestra(stato, finestre, parametri, apertura, ContestoFinestra::Origine::Menu),
            ApriLista{});
        F* f = nuova.get();
        finestra = std::move(nuova);
        // The unique_ptr owns the window. If closing also deleted it, the pointer would be left
        // dangling and the fixture would delete it a second time.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        return f;
    }
    // With no parent given the search starts from the open window. A control inside the list
    // window needs that window passed as in.
    template <typename T = QWidget> T* c(const QString& nome, QWidget* in = nullptr) {
        T* w = (in ? in : finestra.get())->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // The caption and the next control are passed along with the box, because one way of choosing
    // starts from the caption and a code is checked when the focus moves on. The next control must
    // therefore be one that can take the focus.
    void inserisci(const QString& box, const QString& codice, const QString& didascalia,
                   const QString& poi, QWidget* in = nullptr) {
        inserisciCodice(scelta, GetParam(), c<QLineEdit>(box, in), codice, c(didascalia, in),
                        c(poi, in));
    }
    QSqlRecord riga(const QString& codice) {
        const auto r = a.azienda.primaRiga(
            QStringLiteral("SELECT * FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"), {codice});
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QSqlRecord());
    }
};

TEST_P(ListeFinestreRecipienti, VesselOriginAndSupplierFromTheListsAreShownAndSaved) {
    auto* tabella = apri<Q_TB_REC>(QStringLiteral("01"));
    inserisci("Cod_Rec", "V1", "Label1", "Des_Tab_1");
    ASSERT_TRUE(tabella->recipienteEsistente());
    EXPECT_EQ(c<QLineEdit>("Des_Tab_0")->text(), "Silo uno");
    inserisci("Cod_Origine", "ITA", "Lb_Origine", "Des_Tab_1");
    EXPECT_EQ(c<QLabel>("Des_Origine")->text(), "Italia");
    inserisci("Cod_Fornitore", "000012", "Label12", "Des_Tab_1");
    EXPECT_EQ(c<QLabel>("Des_Fornit")->text(), "Rossi");
    EXPECT_TRUE(scelta.tutteScelte());

    // Choosing the codes may have recorded messages of its own. Emptying the record here makes the
    // check after the click speak of the saving alone.
    a.dialoghi.svuota();
    c<QPushButton>("Salva")->setFocus();
    c<QPushButton>("Salva")->click();
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join('\n').toStdString();
    const QSqlRecord r = riga("V1");
    EXPECT_EQ(r.value("Ori_Olio_Rec").toString(), "ITA");
    EXPECT_EQ(r.value("For_Rec").toString(), "000012");
}

TEST_P(ListeFinestreRecipienti, DepotAndSupplierFromTheListsSelectTheVesselsShown) {
    auto* vista = apri<Q_VIS_CAN>(QStringLiteral("01"));
    inserisci("Cod_Dep", "000", "Label7", "Elabora");
    EXPECT_EQ(c<QLabel>("Des_Dep")->text(), "Sede");
    inserisci("Fornitore", "000012", "Label3", "Elabora");
    EXPECT_EQ(c<QLabel>("D_Fornitore")->text(), "Rossi");
    EXPECT_TRUE(scelta.tutteScelte());

    a.dialoghi.svuota();
    c<QPushButton>("Elabora")->click();
    // V1 and V2 both belong to this job type, but V1 has no supplier. One entry titled V2 proves
    // that the supplier reached the selection.
    ASSERT_EQ(vista->voci().size(), 1u) << a.dialoghi.testi().join('\n').toStdString();
    EXPECT_EQ(c<QGroupBox>("Cnt_0")->title(), "V2");
}

TEST_P(ListeFinestreRecipienti, VesselCodesFromTheListsBoundTheList) {
    apri<Q_TB_REC>(QStringLiteral("00"));
    c<QPushButton>("Stampa")->click();
    // The print window is a child of the vessel window, so it is looked up there. It has to be
    // active before codes are entered, or the focus changes that start the checks would not take
    // place in it.
    auto* lista = finestra->findChild<Stm_Txt*>();
    ASSERT_NE(lista, nullptr);
    lista->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lista));
    // The same code is given as lower and upper bound. With A1 and A2 in the table, the range A2
    // to A2 must leave A1 out.
    inserisci("Rec_Sel_0", "A2", "Lb_0", "Rec_Sel_6", lista);
    inserisci("Rec_Sel_1", "A2", "Lb_1", "Rec_Sel_6", lista);
    inserisci("Rec_Sel_2", "000", "Lb_2", "Rec_Sel_6", lista);
    EXPECT_TRUE(scelta.tutteScelte());
    c<QLineEdit>("Rec_Sel_3", lista)->setText(QStringLiteral("2025"));
    c<QLineEdit>("DT_0", lista)->setText(QStringLiteral("31/12/2025"));

    a.dialoghi.svuota();
    c<QPushButton>("Cmd_Stampa", lista)->click();
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join('\n').toStdString();
    ASSERT_EQ(videoMostrati.size(), 1);
    LettoreVideo lettore(videoMostrati.last());
    ASSERT_TRUE(lettore.apri());
    QStringList vasi;
    // Pages are numbered from 1. A vessel line starts with a bar and the code, so for a line
    // beginning |A2 the two characters after the bar give A2. Finding exactly one such line also
    // rules out a repeated vessel.
    for (qint64 p = 1; p <= lettore.pagine(); ++p)
        for (const QString& r : lettore.pagina(p))
            if (r.startsWith(QStringLiteral("|A")))
                vasi << r.mid(1, 2);
    EXPECT_EQ(vasi, QStringList{"A2"});
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeFinestreRecipienti, tutteLeVie(), nomeVia);

} // namespace
