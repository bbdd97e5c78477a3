/*
 * Drives the dialog List_Rec and the key helper TastoF6 with simulated mouse and keyboard input
 * and checks which line comes back. The fixture shows the dialog over a filled test database,
 * picks a row and reads the answer from Filtro_Lista(). Several TastoF6 tests put a lambda in
 * place of the dialog, so they can follow a request from its completion by the caller to the
 * signal with the chosen line. Where apriListRec() blocks, a zero timer queued beforehand works on
 * the dialog from inside its event loop.
 */
#include "support/AmbienteTools.h"

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "lookup/LineaLista.h"
#include "lookup/List_Rec.h"
#include "lookup/TastoF6.h"
#include "platform/PasswordVault.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// GoogleTest builds a new fixture object for each test, so ambiente is constructed and filled
// again before every test body.
class FinestraListRec : public ::testing::Test {
protected:
    AmbienteTools ambiente;
    // Members are initialised in declaration order and this one is obtained from ambiente, so
    // ambiente has to stay declared above it.
    AmbienteLista contesto = ambiente.ambiente();

    void SetUp() override { ambiente.riempi(); }

    // show() returns at once, where exec() would wait for the user, so the test can send events
    // itself. The test owns the dialog and can still read the answer after it has closed.
    std::unique_ptr<List_Rec> finestra(qint16 tipo, const QString& filtro = QString()) {
        RichiestaLista r;
        r.Tipo_Lista = tipo;
        r.Filtro_Lista = filtro;
        auto f = std::make_unique<List_Rec>(r, contesto);
        f->show();
        return f;
    }
    // The lookup goes by object name and gives null when no such child exists, so renaming the
    // widget breaks every helper here.
    static QListWidget* lista(List_Rec& f) { return f.findChild<QListWidget*>("lista"); }
    static QStringList righe(List_Rec& f) {
        QStringList t;
        for (int i = 0; i < lista(f)->count(); ++i)
            t << lista(f)->item(i)->text();
        return t;
    }
    // Clicks instead of setting the selection in code, so the list's own mouse handling takes
    // part. visualItemRect() answers in viewport coordinates, hence the click goes to the
    // viewport. The row must exist.
    static void seleziona(List_Rec& f, int riga) {
        const QRect r = lista(f)->visualItemRect(lista(f)->item(riga));
        QTest::mouseClick(lista(f)->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(FinestraListRec, MostraLeRigheDelTipoInCarattereAPassoFisso) {
    // The prefix is case sensitive: ROSSO brings ROSSO1 but not the article rosso2.
    auto f = finestra(19, "ROSSO");
    EXPECT_EQ(f->objectName(), "List_Rec");
    EXPECT_EQ(f->windowTitle(), "Lista Record");
    ASSERT_NE(lista(*f), nullptr);
    ASSERT_NE(f->findChild<QPushButton*>("ok"), nullptr);
    EXPECT_EQ(f->findChild<QPushButton*>("ok")->text(), "&Ok");
    EXPECT_EQ(f->findChild<QPushButton*>("cancel")->text(), "&Cancel");
    EXPECT_TRUE(lista(*f)->font().fixedPitch());
    EXPECT_TRUE(lista(*f)->font().bold());
    EXPECT_EQ(righe(*f), QStringList{pad("ROSSO1", 25) + " | Rosso sfuso"});
    // Opening selects nothing, so Ok pressed straight away has no line to return.
    EXPECT_TRUE(lista(*f)->selectedItems().isEmpty());
}

TEST_F(FinestraListRec, InvioNellaListaRestituisceLaRigaCosiComeElencata) {
    auto f = finestra(23);
    seleziona(*f, 0);
    lista(*f)->setFocus();
    QTest::keyClick(lista(*f), Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The answer is the whole displayed line: 3 characters, a bar and 40 more, 44 in all.
    EXPECT_EQ(f->Filtro_Lista(), pad("T1", 3) + "|" + pad("Mario", 40)); // trailing blanks kept
}

TEST_F(FinestraListRec, IlDoppioClicRestituisceLaRiga) {
    auto f = finestra(2);
    seleziona(*f, 1);
    const QRect r = lista(*f)->visualItemRect(lista(*f)->item(1));
    // The double click accepts and hides the dialog; f still owns it, so the answer can be read
    // afterwards.
    QTest::mouseDClick(lista(*f)->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Filtro_Lista(), "VIN | Vini");
}

TEST_F(FinestraListRec, OkRestituisceLaRigaSelezionataOVuotoSenzaSelezione) {
    auto senza = finestra(2);
    // Ok without a selection is not refused: the dialog closes and the answer is empty.
    QTest::mouseClick(senza->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_FALSE(senza->isVisible());
    EXPECT_EQ(senza->Filtro_Lista(), "");

    auto con = finestra(2);
    seleziona(*con, 0);
    QTest::mouseClick(con->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(con->Filtro_Lista(), "OLI | Oli");
}

TEST_F(FinestraListRec, EscCancelEChiusuraNonRestituisconoNulla) {
    auto esc = finestra(2);
    // Each of the three ways out starts with a row selected, so an empty answer shows that the
    // selection was discarded, not that there was none.
    seleziona(*esc, 0);
    lista(*esc)->setFocus();
    QTest::keyClick(lista(*esc), Qt::Key_Escape);
    EXPECT_FALSE(esc->isVisible());
    EXPECT_EQ(esc->result(), QDialog::Rejected);
    EXPECT_EQ(esc->Filtro_Lista(), "");

    auto cancel = finestra(2);
    seleziona(*cancel, 1);
    QTest::mouseClick(cancel->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    EXPECT_EQ(cancel->Filtro_Lista(), "");

    auto chiusa = finestra(2);
    seleziona(*chiusa, 1);
    chiusa->close();
    EXPECT_FALSE(chiusa->isVisible());
    EXPECT_EQ(chiusa->Filtro_Lista(), "");
}

TEST_F(FinestraListRec, InvioFuoriDallaListaNonSceglie) {
    auto f = finestra(2);
    seleziona(*f, 0);
    auto* ok = f->findChild<QPushButton*>("ok");
    ok->setFocus();
    // In a QDialog an auto-default button takes Return as a click. Here Return chooses only from
    // the list, so with the focus on Ok the dialog stays open although a row is selected.
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(FinestraListRec, UnTipoSenzaRigheOUnValoreCheNonETipoApronoUnaListaVuotaSenzaMessaggi) {
    // The first six values are no list kinds; 22 is one, and its table is emptied just before its
    // turn. Both situations must look alike: an empty list, an Ok that returns nothing, no
    // message.
    for (const qint16 tipo :
         {qint16(1), qint16(6), qint16(8888), qint16(9999), qint16(-1), qint16(100), qint16(22)}) {
        if (tipo == 22)
            ambiente.esegui("DELETE FROM PZ_LISTINI");
        auto f = finestra(tipo);
        EXPECT_EQ(lista(*f)->count(), 0) << tipo;
        QTest::mouseClick(f->findChild<QPushButton*>("ok"), Qt::LeftButton);
        EXPECT_EQ(f->Filtro_Lista(), "");
    }
    EXPECT_TRUE(ambiente.dialoghi.voci().isEmpty());
}

TEST_F(FinestraListRec, UnaTabellaMancanteMostraLErroreUnaVoltaEApreLaListaVuota) {
    ambiente.esegui("DROP TABLE XX_TAB_CATVINO");
    auto f = finestra(34);
    EXPECT_EQ(lista(*f)->count(), 0);
    // The error has been reported once by the time the dialog is open. ASSERT is needed because
    // first() below requires an entry.
    ASSERT_EQ(ambiente.dialoghi.voci().size(), 1);
    EXPECT_EQ(ambiente.dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(ambiente.dialoghi.voci().first().testo.startsWith(
        QString::fromUtf8("Si è verificato il seguente errore nella Sub Form_Load_List_Rec :")));
}

TEST_F(FinestraListRec, RiattivataConUnaRigaSelezionataSelezionaLaPrima) {
    auto f = finestra(2);
    seleziona(*f, 1);
    // Sending the event by hand avoids waiting for the window system, and sendEvent() delivers it
    // before returning. The dialog answers by moving the selection from row 1 to row 0.
    QEvent attivazione(QEvent::WindowActivate);
    QApplication::sendEvent(f.get(), &attivazione);
    ASSERT_EQ(lista(*f)->selectedItems().size(), 1);
    EXPECT_EQ(lista(*f)->selectedItems().first()->text(), "OLI | Oli");
}

TEST_F(FinestraListRec, AprireDueVolteRicominciaDaCapo) {
    RichiestaLista r;
    r.Tipo_Lista = 2;
    // Runs inside the modal loop of apriListRec(), where the dialog is the active modal widget.
    // Key_Enter is the keypad key, a different code from the Key_Return used above.
    const auto scegliSeconda = [] {
        auto* f = qobject_cast<List_Rec*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        auto* l = f->findChild<QListWidget*>("lista");
        EXPECT_TRUE(l->selectedItems().isEmpty());
        l->item(1)->setSelected(true);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Enter);
    };
    // The timer must be queued before the call: apriListRec() returns only when the dialog closes,
    // so nothing after it could press a key.
    QTimer::singleShot(0, scegliSeconda);
    EXPECT_EQ(apriListRec(r, contesto), "VIN | Vini");
    // Second opening with the same request: the row chosen before must not come back selected, and
    // Escape must not return the earlier line.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<List_Rec*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->findChild<QListWidget*>("lista")->selectedItems().isEmpty());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(apriListRec(r, contesto), "");
}

TEST_F(FinestraListRec, PerOgniTipoInvioEDoppioClicRestituisconoLaRigaEdEscNiente) {
    // Kinds outside this map get an empty filter from value(). For 5 the text is depot 001 and
    // year 2024; for 99 it is the content itself, cut every 40 characters, so 50 give rows of 40
    // and 10.
    const QMap<qint16, QString> filtri{{3, "VIN"},    {5, "0012024"}, {21, "ROSSO1"},
                                       {28, "EXTRA"}, {35, "001"},    {99, QString(50, u'x')}};
    for (const TipoLista& tipo : tipiLista()) {
        if (tipo.tipo == 8 || tipo.tipo == 17) // their own fixtures
            continue;
        RichiestaLista r;
        r.Tipo_Lista = tipo.tipo;
        r.Filtro_Lista = filtri.value(tipo.tipo);
        r.Tipo_Lavoro = "01";
        // The expected rows come from the test environment's own load of the same request, not
        // from fixed texts. first() and last() need at least one row, hence the ASSERT.
        const QStringList attese = ambiente.righe(r);
        ASSERT_FALSE(attese.isEmpty()) << tipo.tipo;
        const QString ultima = attese.last();

        List_Rec conInvio(r, contesto);
        conInvio.show();
        ASSERT_EQ(righe(conInvio), attese) << tipo.tipo;
        // Enter is tried on the last row and the double click on the first, so both ends of each
        // list are covered.
        seleziona(conInvio, static_cast<int>(attese.size() - 1));
        lista(conInvio)->setFocus();
        QTest::keyClick(lista(conInvio), Qt::Key_Enter);
        EXPECT_EQ(conInvio.Filtro_Lista(), ultima) << tipo.tipo;

        List_Rec conDoppioClic(r, contesto);
        conDoppioClic.show();
        const int prima = 0;
        seleziona(conDoppioClic, prima);
        QTest::mouseDClick(
            lista(conDoppioClic)->viewport(), Qt::LeftButton, {},
            lista(conDoppioClic)->visualItemRect(lista(conDoppioClic)->item(prima)).center());
        EXPECT_EQ(conDoppioClic.Filtro_Lista(), attese.first()) << tipo.tipo;

        List_Rec conEsc(r, contesto);
        conEsc.show();
        seleziona(conEsc, prima);
        // Escape goes to the dialog itself here, not to the list as in the earlier test.
        QTest::keyClick(&conEsc, Qt::Key_Escape);
        EXPECT_FALSE(conEsc.isVisible());
        EXPECT_EQ(conEsc.Filtro_Lista(), "") << tipo.tipo;
    }
}

TEST(TastoF6, F6ApreLaListaDelTipoConLaRichiestaCompletataDalChiamante) {
    QWidget finestra;
    auto* campo = new QLineEdit(&finestra);
    auto* etichetta = new QLabel("Codice", &finestra);
    QList<RichiestaLista> richieste;
    // The opener lambda captures this by reference, so changing the variable later changes what
    // the next opening returns.
    QString risposta = "000001 | ROSSI";
    auto* f6 = TastoF6::installa(
        campo, 28,
        [&](const RichiestaLista& r, QWidget*) {
            richieste.append(r);
            return risposta;
        },
        [campo](RichiestaLista& r) {
            // The completion step runs before the opener, which therefore receives the text the
            // field holds at that moment.
            r.Filtro_Lista = campo->text();
            r.Testo_Scambio = "001";
        });
    f6->collegaEtichetta(etichetta);
    QSignalSpy scelte(f6, &TastoF6::lineaScelta);
    finestra.show();

    QTest::keyClicks(campo, "EXTRA");
    EXPECT_EQ(campo->text(), "EXTRA");
    EXPECT_TRUE(richieste.isEmpty());
    QTest::keyClick(campo, Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste.first().Tipo_Lista, 28);
    EXPECT_EQ(richieste.first().Filtro_Lista, "EXTRA");
    EXPECT_EQ(richieste.first().Testo_Scambio, "001");
    ASSERT_EQ(scelte.size(), 1);
    EXPECT_EQ(scelte.first().first().toString(), "000001 | ROSSI");
    // The code is what stands before the bar, without blanks: "000001 | ROSSI" gives 000001.
    EXPECT_EQ(codiceDaLinea(scelte.first().first().toString()), "000001");

    risposta.clear(); // nothing chosen: no signal
    QTest::mouseClick(etichetta, Qt::LeftButton);
    // The label click did open the list again, so there are two requests but still one signal.
    EXPECT_EQ(richieste.size(), 2);
    EXPECT_EQ(scelte.size(), 1);
}

TEST(TastoF6, UnaRigaSceltaDallEtichettaMetteIlFuocoNelCampoComeSeDigitata) {
    QWidget finestra;
    auto* layout = new QVBoxLayout(&finestra);
    auto* prima = new QLineEdit(&finestra);
    auto* campo = new QLineEdit(&finestra);
    auto* etichetta = new QLabel("Codice", &finestra);
    for (QWidget* w : std::initializer_list<QWidget*>{prima, etichetta, campo})
        layout->addWidget(w);
    QString risposta;
    auto* f6 =
        TastoF6::installa(campo, 18, [&](const RichiestaLista&, QWidget*) { return risposta; });
    f6->collegaEtichetta(etichetta);
    QObject::connect(f6, &TastoF6::lineaScelta, campo,
                     [campo](const QString& linea) { campo->setText(codiceDaLinea(linea)); });
    finestra.show();
    finestra.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks need the activation to
    // have happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    prima->setFocus();

    // Nothing chosen: the focus stays where it was.
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_TRUE(prima->hasFocus());

    risposta = "000 | Sede";
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_EQ(campo->text(), "000");
    EXPECT_TRUE(campo->hasFocus());

    // A window that sends the focus elsewhere on the choice keeps its own choice.
    QObject::connect(f6, &TastoF6::lineaScelta, prima, [prima] { prima->setFocus(); });
    // campo has the focus from the previous choice, so prima can get it only through the handler
    // just connected. Giving campo the focus after that handler would break this case.
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_TRUE(prima->hasFocus());
}

TEST(TastoF6, ConDescrizioneLaRigaSceltaScriveIlCodiceNelCampoELaDescrizioneTagliata) {
    QWidget finestra;
    auto* campo = new QLineEdit(&finestra);
    auto* descrizione = new QLabel("prima", &finestra);
    auto* senzaEtichetta = new QLineEdit(&finestra);
    RichiestaLista chiesta;
    const ApriLista apri = [&](const RichiestaLista& r, QWidget*) {
        chiesta = r;
        return QStringLiteral(" VIN | Vino rosso | 12 ");
    };
    const auto taglia = [](const QString& linea) {
        // Sections count from 0, so section 1 lies between the first two bars: " Vino rosso "
        // becomes "Vino rosso" once trimmed.
        return linea.section(u'|', 1, 1).trimmed();
    };
    // apri() on the returned helper opens the list directly, without a key press or a label click.
    TastoF6::installaConDescrizione(campo, descrizione, 2, apri, taglia, [](RichiestaLista& r) {
        r.Filtro_Lista = "V";
    })->apri();
    EXPECT_EQ(campo->text(), "VIN");
    EXPECT_EQ(descrizione->text(), "Vino rosso");
    EXPECT_EQ(chiesta.Tipo_Lista, 2);
    EXPECT_EQ(chiesta.Filtro_Lista, "V");

    // With a null label only the code is written, and the completion step may be left out. The
    // other label must keep its text.
    TastoF6::installaConDescrizione(senzaEtichetta, nullptr, 5, apri, taglia)->apri();
    EXPECT_EQ(senzaEtichetta->text(), "VIN");
    EXPECT_EQ(descrizione->text(), "Vino rosso");
}

TEST_F(FinestraListRec, DopoLaSceltaIlCampoDaCuiEraApertaHaIlFuocoNellaFinestraAttiva) {
    QWidget finestra;
    auto* layout = new QVBoxLayout(&finestra);
    auto* altro = new QLineEdit(&finestra);
    auto* campo = new QLineEdit(&finestra);
    // altro comes first in the window, so finding the focus on campo at the end is not just the
    // default of the first field.
    layout->addWidget(altro);
    layout->addWidget(campo);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    campo->setFocus();

    RichiestaLista r;
    r.Tipo_Lista = 2;
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<List_Rec*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        auto* l = f->findChild<QListWidget*>("lista");
        l->item(1)->setSelected(true);
        QTest::mouseClick(f->findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    EXPECT_EQ(apriListRec(r, contesto, &finestra), "VIN | Vini");

    // The user's next move leaves the field: it must be in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_TRUE(campo->hasFocus());
}

TEST(TastoF6, SulleConnessioniDellaSuiteApreListRecEPassaLaRigaScelta) {
    AmbienteTools ambiente(true);
    ambiente.riempi();
    // Locals are destroyed in reverse order, so what is passed to stato and contesto outlives
    // them. Keep that order when adding one.
    QTemporaryDir cartella;
    const PasswordVault cassaforte(cartella.filePath("password.key"));
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    StatoSuite stato(dialoghi, desktop, cassaforte, cartella.filePath("Q_Lutem.ini"));
    const ContestoFinestra contesto(stato, finestre, parametri, Apertura{},
                                    ContestoFinestra::Origine::Menu);
    // The parameters must be filled in before Apri_Data_Base_Q() receives them; 0 is its success
    // value.
    stato.parametri.Nome_Server = ambiente.database.server();
    stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
    stato.parametri.Nome_Db_Comune = ambiente.nomeComune;
    ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, dialoghi), 0);

    QWidget finestra;
    auto* campo = new QLineEdit(&finestra);
    auto* f6 = TastoF6::installa(campo, -4, apriListaDellaFinestra(contesto),
                                 [campo](RichiestaLista& r) { r.Filtro_Lista = campo->text(); });
    QObject::connect(f6, &TastoF6::lineaScelta, campo,
                     [campo](const QString& linea) { campo->setText(codiceDaLinea(linea)); });
    finestra.show();
    // For kind -4 the filter also matches the locality: Firenze leaves one customer, 000002.
    campo->setText("Firenze");
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<List_Rec*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        auto* l = f->findChild<QListWidget*>("lista");
        ASSERT_EQ(l->count(), 1);
        l->item(0)->setSelected(true);
        QTest::mouseClick(f->findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    // This call lasts until the timer above has closed the dialog. The slot on lineaScelta has run
    // by then, so the field can be read at once.
    QTest::keyClick(campo, Qt::Key_F6);
    EXPECT_EQ(campo->text(), "000002");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join("\n").toStdString();
}

} // namespace
