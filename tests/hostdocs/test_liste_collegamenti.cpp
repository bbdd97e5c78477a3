/*
 * Drives the real document-type window with mouse clicks over a seeded test database, to show that
 * an operation code gets the same check and is stored the same way however it was entered. The
 * fixture writes causes, document types and unloading records, opens the connections and only then
 * builds and shows the window. The test selects a type, enters a code by the way given as test
 * parameter, reads the messages, saves, and compares the database fields.
 */
#include "AmbienteCollegamenti.h"

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "hostdocs/Tb_Ex_Fe.h"
#include "platform/PasswordVault.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ViaCodice.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The oil operations of the document types on the real lookup list: an operation code chosen
// with F6 or from the "Cod. Oper.ne Associato" caption is checked against the type's cause
// when the box is left, as the same code typed.
class ListeOperazioniOlio : public AmbienteCollegamenti,
                            public testing::WithParamInterface<ViaCodice> {
protected:
    // Declared before the vault and the suite state because both build file paths inside it.
    QTemporaryDir cartella;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    StatoSuite stato{a.dialoghi, desktop, cassaforte,
                     cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    SceltaListRec scelta;
    // Declared last so that it is destroyed first, while the objects its context was built from
    // still exist.
    std::unique_ptr<Tb_Ex_Fe> finestra;

    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = a.nomeComune;
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        causale("CAR", "+");
        causale("SCA", "-");
        tipoDoc("A1", "CAR");
        tipoDoc("A2", "SCA");
        // These are document types, not causes: A2, the type under test, has the cause SCA but is
        // not one of them.
        recordScarichi("SCA", "SCB", "SCM");
        Apertura apertura;
        apertura.Tipo_Lavoro = QStringLiteral("01");
        finestra = std::make_unique<Tb_Ex_Fe>(
            ContestoFinestra(stato, finestre, parametri, apertura, ContestoFinestra::Origine::Menu),
            ApriLista{});
        mostraFinestraDiProva(finestra.get());
    }
    // Finds a widget by object name and class. A wrong name records a failure and returns null,
    // since ASSERT_ cannot be used in a function that returns a value.
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Model rows count from 1 and the same number serves as the list row, so 0 is free to mean
    // that the code was not found.
    void scegliRiga(const QString& codice) {
        int linea = 0;
        for (int i = 1; i <= finestra->modello().numeroRighe(); ++i)
            if (finestra->modello().riga(i).codiceHost == codice)
                linea = i;
        ASSERT_GT(linea, 0) << codice.toStdString();
        auto* lista = c<QListView>("Cod_Ori");
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(lista->model()->index(linea, 0)).center());
    }
    void inserisci(const QString& codice) {
        inserisciCodice(scelta, GetParam(), c<QLineEdit>("Cod_Su_Des_0"), codice, c("Label2"),
                        c("Cmd_Salva"));
    }
};

// A2 has the unloading cause SCA (-), so the loading operation A1 is refused and the box emptied,
// while S1 passes.
TEST_P(ListeOperazioniOlio, AnOperationFromTheListIsCheckedAgainstTheTypeAndSavedAsTyped) {
    scegliRiga("A2");
    inserisci("A1");
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"Il <Codice Operazione> scelto non è compatibile "
                                               "con il Tipo Documento di Q/"}));
    EXPECT_EQ(c<QLineEdit>("Cod_Su_Des_0")->text(), "");

    // Without this the refusal of A1 would still be in the messages checked for S1.
    a.dialoghi.svuota();
    inserisci("S1");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(scelta.tutteScelte());
    QTest::mouseClick(c<QPushButton>("Cmd_Salva"), Qt::LeftButton);
    EXPECT_EQ(campoTipoDoc("A2"), cellaDi("S1"));
    // The typed code is stored padded to ten characters: "S1" and eight spaces.
    EXPECT_EQ(codiceEsterno("01", "M", "A2"), "S1        ");
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeOperazioniOlio, tutteLeVie(), nomeVia);

} // namespace
