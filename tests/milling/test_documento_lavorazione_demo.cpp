/*
 * Works through the demo from its menu as a user would: it confirms the milling of one load, then
 * follows the number of the processing document into the database and into two printed registers.
 * The fixture's helpers open windows, type into fields, query the company database and pick lines
 * out of a printed text file. The order matters, because the registers can list the new number
 * only after the confirmation has posted it.
 */
#include "support/MenuDemoDiProva.h"

#include "milling/FinestreMolitura.h"
#include "milling/register/FrmRegMoli.h"
#include "milling/workbench/FrmGDDT.h"
#include "support/SqlServerDiProva.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The milling of the demo's load 27 (document 32 of depot 002) on the workbench, and the
// registers of its by-products.
class DocumentoLavorazioneDemo : public MenuDemoDiProva {
protected:
    void SetUp() override {
        preparaDemo();
        a.scrivi(QStringLiteral("PATH_FILE_TEMP"), a.cartella.path());
        avviaMenu(registraFinestreMolitura);
    }
    // Returns null when the menu entry is missing or the open window is of another type, so
    // callers must test the result. It uses EXPECT because the ASSERT macros can only leave a
    // function that returns void.
    template <class T> T* apri(const char* voce, const QString& finestra) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        azione->trigger();
        auto* f = qobject_cast<T*>(menu->finestre().aperta(finestra));
        EXPECT_NE(f, nullptr) << voce;
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    // The focus moves to poi at the end because the window handles a field's value when it is
    // left. A failed ASSERT here leaves just this helper, and the calling test goes on.
    static void digita(QWidget* f, const char* nome, const QString& testo, const char* poi) {
        auto* campo = f->findChild<QLineEdit*>(QString::fromUtf8(nome));
        ASSERT_NE(campo, nullptr) << nome;
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        f->findChild<QWidget*>(QString::fromUtf8(poi))->setFocus();
    }
    QVariant valore(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.stato.connessioni.azienda().scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // A query without a value gives a null QVariant, which reads as an empty text or 0, so the
        // comparison fails in the test instead of crashing.
        return r.valore.value_or(QVariant());
    }
    // A trial print of the campaign on a text file: the lines of the operations of type tipo.
    QStringList righeDelTipo(const char* voce, const QString& file, const QString& tipo) {
        auto* f = apri<FrmRegMoli>(voce, kFinestraFrmRegMoli);
        if (!f)
            return {};
        for (const auto& [nome, data] :
             {std::pair{"TData", "01/10/2026"}, std::pair{"TDataF", "31/12/2026"}})
            digita(f, nome, QString::fromLatin1(data), "Cmd_Par");
        f->findChild<QRadioButton*>(QStringLiteral("dstampa_2"))->click();
        const QString nome = a.cartella.filePath(file);
        a.dialoghi.svuota();
        // The file name and the Yes are queued before the click on CmdOK, since the dialogs take
        // their answers while the print is running.
        a.dialoghi.scegliFile(nome);
        a.dialoghi.rispondi(Dialoghi::Risposta::Si);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("CmdOK")), Qt::LeftButton);
        // The registers share one window key, so this window has to go before the next one is
        // opened and looked up by that key.
        delete f;
        QFile testo(nome);
        if (!testo.open(QIODevice::ReadOnly))
            return {};
        QStringList righe;
        for (const QString& r : QString::fromLatin1(testo.readAll()).split(QStringLiteral("\r\n")))
            if (r.section(u'|', 7, 7).startsWith(tipo + u'-'))
                righe << r;
        return righe;
    }
};

TEST_F(DocumentoLavorazioneDemo, TheProposedNumberIsPostedAndTheByProductRegistersShowIt) {
    auto* banco = apri<FrmGDDT>("M_GesAM", QStringLiteral("FrmGDDT"));
    ASSERT_NE(banco, nullptr);
    digita(banco, "TDataF", QStringLiteral("31122026"), "Tp_Doc_TA05");
    QTest::mouseClick(banco->findChild<QPushButton*>(QStringLiteral("Ricerca_Pesate")),
                      Qt::LeftButton);
    // The row is found by its movement, so the test does not depend on the position of load 27 in
    // the list.
    int riga = -1;
    for (int i = 0; i < banco->banco().righe.size(); ++i)
        if (banco->banco().righe[i].movimento == 27)
            riga = i;
    ASSERT_GE(riga, 0);
    auto* lista = banco->findChild<QListView*>(QStringLiteral("ListaDoc"));
    // Item views receive the mouse on their viewport, so the click goes there, at the centre of
    // the row.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(riga, 0)).center());
    digita(banco, "Molitura_39", QStringLiteral("1100"), "Molitura_34");
    // The next number of series MMM of depot 002 for 2026, whose last is 106.
    EXPECT_EQ(banco->findChild<QLineEdit*>(QStringLiteral("Molitura_32"))->text(), "107");
    a.dialoghi.svuota();
    QTest::mouseClick(banco->findChild<QPushButton*>(QStringLiteral("Conferma")), Qt::LeftButton);
    // The confirmation may show one dialog and no more; any warning or question beyond it fails
    // here with its text.
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    delete banco;

    // The movements before it carry the load's number 32 without moving the document's number.
    EXPECT_EQ(valore("SELECT Des_Num_Doc FROM MG_MOVMAGT WHERE cod_tipodoc = '021' AND "
                     "prg_movimento > 27")
                  .toString(),
              "107");
    // The counter goes from 106 to 107, which shows that the proposed number was really used up.
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = "
                     "'MMM' AND num_anno = '2026' AND cod_dep = '002'")
                  .toInt(),
              107);
    const QString milling =
        valore("SELECT des_campo_libero1 FROM MG_MOVMAGR WHERE prg_movimento = 27").toString();
    // The number sits at offset 40 in a slot of seven characters, padded on the right: three
    // digits and four blanks.
    EXPECT_EQ(milling.mid(40, 7), "107    ") << milling.toStdString();

    // Column "Doc.to Lavoraz.", the last, as for the demo's earlier millings (45/A).
    const struct {
        const char* voce;
        QString file;
        QString tipo;
    } registri[] = {{"M_Reg_AM3", "R_Sansa.txt", "CSM"}, {"M_Reg_AM4", "R_Acque.txt", "060"}};
    for (const auto& r : registri) {
        SCOPED_TRACE(r.voce);
        const QStringList righe = righeDelTipo(r.voce, r.file, r.tipo);
        QStringList documenti;
        // The ninth column keeps its padding to seven characters, hence the blanks in the expected
        // values. The earlier milling comes first and the one just confirmed follows.
        for (const QString& linea : righe)
            documenti << linea.section(u'|', 8, 8);
        EXPECT_EQ(documenti, (QStringList{"45/A   ", "107    "})) << righe.join("\n").toStdString();
    }
}

} // namespace
