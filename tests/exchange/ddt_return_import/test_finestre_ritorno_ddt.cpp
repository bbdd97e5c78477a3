/*
 * Drives the import window Q_ImpDDT through its widgets: first the saving of its parameters, then
 * the choice of a file and the posting of DDT from the list. ListaDdtOrdini prepares the parameter
 * record, two orders and one pair of returned files before the window opens. Its tests count the
 * heads in MG_MOVMAGT around each click or key, so they tell not just whether a DDT was posted but
 * at which moment. Messages are collected by a.dialoghi instead of waiting for a user.
 */
#include "RecordRitornoDiProva.h"
#include "exchange/AmbienteFinestreOrdini.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/Q_ImpDDT.h"

#include "platform/Percorsi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

namespace {

TEST_F(FinestreOrdini, TheImportWindowCreatesItsRecordAndSavesWithoutSeries) {
    // With these tables gone before the window opens, the record "019" read at the end must have
    // been made after this point and not left by the fixture.
    for (const char* t : {"XX_TAB_EXPORT", "XX_TAB_IMPORT", "XX_PAR_EXPORT"})
        a.esegui(QStringLiteral("DROP TABLE IF EXISTS ") + QString::fromLatin1(t));
    apri<Q_ImpDDT>();
    EXPECT_EQ(box(1)->text(), "Import DDT da Prg Esterni");
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(box(n)->text(), QString()) << n;
    EXPECT_EQ(c<QListWidget>("Lista_File")->count(), 0);
    EXPECT_EQ(c<QLabel>("Vr_Prg")->text(), "Rer. 02/2011");

    casella("Varia_Par")->setChecked(true);
    const QString cartella = cartellaConSeparatore(uscita.filePath("RIT"));
    // The index in the list is the number of the box, so the first two entries are just fillers.
    // Boxes 4 and 7 are left empty on purpose.
    const QStringList valori{"", "", "TESTATE_", "RIGHE_", "", "DDV", "01", "", "001", "30"};
    for (int n = 2; n <= 9; ++n)
        box(n)->setText(valori.at(n));
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre impostare compilare tutti i parametri di Import"});
    // The focus goes to box 4, the empty one that blocks the saving. Box 7 is empty too, but the
    // second attempt saves without it.
    EXPECT_EQ(QApplication::focusWidget(), box(4));
    poni(4, cartella, "Tx_Par_Tra_5");
    // A prefix typed in small letters is read back in capitals.
    poni(2, "testate_", "Tx_Par_Tra_5");
    EXPECT_EQ(box(2)->text(), "TESTATE_");
    a.dialoghi.svuota();
    clic("Cmd_Salva");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    EXPECT_EQ(campo("019", 4).toString(), cartella);
    EXPECT_EQ(campo("019", 7).toString(), "");
    EXPECT_EQ(campo("019", 10).toString(), "");
    EXPECT_FALSE(campo("019", 11).isNull());
}

// Order 50 of customer 001234 and a return of DDT 1234 against it.
class ListaDdtOrdini : public FinestreOrdini {
protected:
    // Shared by record "019" and by scrivi, so the window looks in the very folder that the files
    // are written to.
    QString cartella;

    // The base goes first because the rest uses what it prepares. Orders and files must be
    // complete before a test calls apri.
    void SetUp() override {
        FinestreOrdini::SetUp();
        cartella = cartellaConSeparatore(uscita.filePath("RIT"));
        QDir().mkpath(cartella);
        // Removes a record "019" that may already be there, so the window finds these values and
        // no others.
        a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '019'");
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09) VALUES ('019', 'I', "
                 "'TESTATE_', 'RIGHE_', ?, 'DDV', '01', '', '001', '30')",
                 {cartella});
        // DDV is the document type that campo_05 of the record names; its row here gives the
        // type's Cod_Caumag and group.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) VALUES "
                 "('DDV', 'VEN', 'BLV')");
        // The order numbers are the ids times 100: order 50 has number 5000 and order 51 has 5100.
        // Their DDT below are numbered 5001 and 5101, so row 0 of the list belongs to order 50 and
        // row 1 to order 51.
        for (int id : {50, 51}) {
            a.esegui("INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, Dat_Doc, cod_tipoord, "
                     "cod_dep_mov, Cod_Pag, ind_clifor_c, cod_clifor_c, num_anno, "
                     "cmb_valuta_fisso, mlt_base_cambio, val_spese_doc) VALUES (?, ?, "
                     "'2011-03-10', '30', '001', '01', 'C', '001234', 2011, 1, 1, 0)",
                     {id, QString::number(id * 100)});
            // One article row of 10 pieces for each order. The DDT returns 4 of them, so a posting
            // is a part delivery.
            a.esegui("INSERT INTO OR_ORDINIR (prg_ordine, num_riga, prg_ordine_riga, "
                     "ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, Qta_evasa, "
                     "Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4, prc_provvi, "
                     "prc_provvi_ca, Cod_Iva, cod_cpartita, Val_Merce, val_merce_doc, "
                     "val_importo_doc, val_imp_provv) VALUES (?, 1, 1, 'A', 'ART', 'ARTICOLO', "
                     "'PZ', 10, 0, 2, 0, 0, 0, 0, 0, 0, '22', '0801001', 20, 20, 20, 0)",
                     {id});
        }
        QStringList testate;
        QStringList righe;
        for (int id : {50, 51}) {
            const QString numero = QString::number(id * 100 + 1);
            testate.append(RecordRitornoDiProva::testata(
                "1234", numero, "20110315", QString::number(id * 100), "20110310", "ALFA SPA"));
            righe.append(RecordRitornoDiProva::riga(numero, "20110315", "1", "ART", "", "4"));
        }
        scrivi("TESTATE_1.TXT", testate);
        scrivi("RIGHE_1.TXT", righe);
    }
    // The function returns void because ASSERT_TRUE needs it. A failed open leaves this function
    // alone, and the SetUp that called it goes on.
    void scrivi(const QString& nome, const QStringList& righe) {
        QFile f(unisciPercorso(cartella, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((righe.join("\r\n") + "\r\n").toLatin1());
    }
    // One head stands for one posted DDT, so this count is the number of postings so far.
    int movimenti() { return a.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGT").valore->toInt(); }
};

TEST_F(ListaDdtOrdini, ArrowKeysMoveWithoutPostingAClickOrEnterPosts) {
    apri<Q_ImpDDT>();
    auto* file = c<QListWidget>("Lista_File");
    ASSERT_EQ(file->count(), 1);
    QTest::mouseClick(file->viewport(), Qt::LeftButton, {},
                      file->visualItemRect(file->item(0)).center());
    // Lets queued events run before the list is looked at, in case its filling is not finished
    // within the click itself.
    QApplication::processEvents();
    auto* lista = c<QListView>("ListaDDT");
    ASSERT_EQ(lista->model()->rowCount(), 2);
    EXPECT_EQ(lista->currentIndex().row(), 0);
    EXPECT_EQ(movimenti(), 0);
    lista->setFocus();
    // Down, up and down again passes over both rows and ends on row 1, so a posting tied to the
    // change of the current row would show in the count.
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(lista->currentIndex().row(), 1);
    EXPECT_EQ(movimenti(), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // Return posts the current row, here row 1, and its line in the list turns into asterisks.
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(movimenti(), 1);
    EXPECT_EQ(lista->model()->index(1, 0).data().toString(), rigaDdtElaborata());
    EXPECT_EQ(a.dialoghi.testi().last(), "Il documento scelto è stato regolarmente elaborato");

    // Row 0 can still be posted after row 1: a processed line blocks itself and not its
    // neighbours.
    clicSullaRiga(lista, 0);
    EXPECT_EQ(movimenti(), 2);
    EXPECT_EQ(lista->model()->index(0, 0).data().toString(), rigaDdtElaborata());
    a.dialoghi.svuota();
    // The line is now asterisks, so a second click neither posts nor shows a message.
    clicSullaRiga(lista, 0);
    EXPECT_EQ(movimenti(), 2);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ListaDdtOrdini, TheMatchingNoticeIsShownBeforeThePostingAndTheClosingAfterIt) {
    // Gives order 50 a second article that its DDT does not carry, which is what raises the
    // warning.
    a.esegui("INSERT INTO OR_ORDINIR (prg_ordine, num_riga, prg_ordine_riga, ind_tiporiga, "
             "Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, Qta_evasa, Prz_Merce, "
             "prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4, prc_provvi, prc_provvi_ca, "
             "Cod_Iva, cod_cpartita, Val_Merce, val_merce_doc, val_importo_doc, val_imp_provv) "
             "VALUES (50, 2, 2, 'A', 'MANCA', 'ARTICOLO', 'PZ', 3, 0, 2, 0, 0, 0, 0, 0, 0, "
             "'22', '0801001', 6, 6, 6, 0)");
    apri<Q_ImpDDT>();
    auto* file = c<QListWidget>("Lista_File");
    ASSERT_EQ(file->count(), 1);
    // The row is set by program, without a mouse click, and the DDT list fills all the same.
    file->setCurrentRow(0);
    QApplication::processEvents();
    auto* lista = c<QListView>("ListaDDT");
    ASSERT_EQ(lista->model()->rowCount(), 2);
    QList<int> movimentiAllaVoce; // the movements written while each message is shown
    // Samples the table while a message is up. The texts alone would give the order of the
    // messages, but not where the posting falls between them.
    a.dialoghi.allaVoce([&] { movimentiAllaVoce.append(movimenti()); });
    clicSullaRiga(lista, 0);
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"ATTENZIONE!!!!, L'ARTICOLO <MANCA> dell'impegno selezionato non è "
                           "stato evaso in quanto non presente sul DDT corrispondente. "
                           "<Controllare>",
                           "Il documento scelto è stato regolarmente elaborato"}));
    // No movement exists yet at the warning, and one exists at the closing message.
    EXPECT_EQ(movimentiAllaVoce, (QList<int>{0, 1}));
}

} // namespace
