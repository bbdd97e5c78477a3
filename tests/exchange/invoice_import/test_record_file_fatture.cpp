/*
 * Feeds semicolon-separated lines to the parsers of the invoice file and checks the records they
 * fill. A parser returns a value that tests false when the line was read, and otherwise an error
 * naming the field and the text that did not read. Amounts come out as plain numbers or in a point
 * form that keeps the thousands points. The last tests start from the bytes of a file and pick out
 * the lines of one document by its key.
 */
#include "exchange/invoice_import/RecordFileFatture.h"

#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace FileFatture;

namespace {

// The values carry stray blanks, so the 0501, A, Q and 22 expected by the tests also prove that
// the parsers trim their parameters.
ParametriLettura parametriProva() {
    ParametriLettura p;
    p.agenziaAzienda = " 0501 ";
    p.serie01 = "A ";
    p.serie02 = " Q";
    p.ivaSpese = "22 ";
    return p;
}

// Counted from one, the customer is field 3, the date 6, the number 7, the payment 10, the taxable
// amount 12 and the document total 13. Reported errors count fields the same way.
const QString kTestaEsempio = "T;x;01234567890;K;FATTQUO;05/03/2019;12;;RSSMRA80A01H501U;"
                              "PAG1;;1.000,00;1.220,00;";

TEST(RecordFileFatture, TheHeadOfTheExampleGivesItsRecordAndKey) {
    QString riga = kTestaEsempio;
    Testata_Fattura t;
    QString chiave;
    ASSERT_FALSE(Scorpora_TFATTU(riga, parametriProva(), t, chiave));
    EXPECT_EQ(t.Tipo_Chiave, "P");
    EXPECT_EQ(t.cod_piva, "01234567890");
    EXPECT_EQ(t.cod_cfisc, "RSSMRA80A01H501U");
    EXPECT_EQ(t.sig_serie_doc, "Q");
    EXPECT_EQ(t.dat_doc, "2019-03-05");
    EXPECT_EQ(t.des_num_doc, "12");
    EXPECT_EQ(t.cod_pag, "PAG1");
    EXPECT_EQ(t.val_tot_imp, "1000");
    EXPECT_EQ(t.val_netto_merce, "1000");
    EXPECT_EQ(t.val_tot_doc, "1220");
    // No field of the line holds 220: it is 1220 - 1000.
    EXPECT_EQ(t.val_tot_iva, "220");
    EXPECT_EQ(t.cod_agenzia_azi, "0501");
    EXPECT_EQ(t.cod_dep_mov, "000");
    // The key is fields 3 to 7 exactly as the file writes them, the date included, because the
    // other lines are matched by that text.
    EXPECT_EQ(chiave, "01234567890;K;FATTQUO;05/03/2019;12");
}

// In field 3 letters give kind C, while -12 counts as a number and gives P. Field 5 selects the
// series whatever its case. A blank payment becomes 1, and a line ending before field 13 has total
// 0.
TEST(RecordFileFatture, HeadKindSeriesAndDefaultsFollowTheLine) {
    struct Caso {
        QString riga;
        QString tipo;
        QString serie;
        QString pagamento;
        QString totale;
    } casi[] = {
        {"T;;rssmra80;K;Fattura;01/02/2020;7;;;;;10;", "C", "A", "1", "0"},
        {"T;;-12;K;fattquo;01/02/2020;7;;;P2;;10;12,5;", "P", "Q", "P2", "12.5"},
    };
    for (const auto& c : casi) {
        QString riga = c.riga;
        Testata_Fattura t;
        QString chiave;
        ASSERT_FALSE(Scorpora_TFATTU(riga, parametriProva(), t, chiave)) << c.riga.toStdString();
        EXPECT_EQ(t.Tipo_Chiave, c.tipo) << c.riga.toStdString();
        EXPECT_EQ(t.sig_serie_doc, c.serie) << c.riga.toStdString();
        EXPECT_EQ(t.cod_pag, c.pagamento) << c.riga.toStdString();
        EXPECT_EQ(t.val_tot_doc, c.totale) << c.riga.toStdString();
    }
}

TEST(RecordFileFatture, AHeadWithoutCustomerHasNoKeyOfAnEarlierHead) {
    QString prima = kTestaEsempio;
    Testata_Fattura t;
    QString chiave;
    ASSERT_FALSE(Scorpora_TFATTU(prima, parametriProva(), t, chiave));
    // Field 3 is empty, and t and chiave still hold what the first head left, so a value that is
    // not cleared would show.
    QString seconda = "T;;;K;FATTURA;06/03/2019;13;";
    ASSERT_FALSE(Scorpora_TFATTU(seconda, parametriProva(), t, chiave));
    EXPECT_EQ(t.Tipo_Chiave, "");
    EXPECT_EQ(t.cod_piva, "");
    EXPECT_EQ(chiave, "");
}

TEST(RecordFileFatture, AFieldThatDoesNotReadIsReportedWithItsNumberAndText) {
    struct Caso {
        QString riga;
        int campo;
        QString testo;
    } casi[] = {
        {"T;;0123;K;F;31/02/2019;1;;;;;10;", 6, "31/02/2019"},
        {"T;;0123;K;F;2019-03-01;1;;;;;10;", 6, "2019-03-01"},
        {"T;;0123;K;F;01/03/2019;1;;;;;dieci;", 12, "dieci"},
        {"T;;0123;K;F;01/03/2019;1;;;;;10;12,50-;", 13, "12,50-"},
    };
    for (const auto& c : casi) {
        QString riga = c.riga;
        Testata_Fattura t;
        QString chiave;
        const auto errato = Scorpora_TFATTU(riga, parametriProva(), t, chiave);
        ASSERT_TRUE(errato) << c.riga.toStdString();
        EXPECT_EQ(errato->campo, c.campo);
        EXPECT_EQ(errato->testo, c.testo);
        EXPECT_TRUE(errato->messaggio(40).contains("riga n.<40>"));
        EXPECT_TRUE(errato->messaggio(40).contains("<" + c.testo + ">"));
    }
}

TEST(RecordFileFatture, GoodsAndFooterRowsFollowTheRowRules) {
    // The key ends with a semicolon and the goods rows start with another, so field 8 is empty,
    // the quantity is field 14 and the price 15.
    const QString chiave = "C;Corpo;0123;K;F;01/03/2019;1;";
    Riga_Fattura r;
    ASSERT_FALSE(Scorpora_RFATTU("P;Piede fattura;0123;K;F;01/03/2019;1;;R1;;Trasporto;15,50;"
                                 "IV;",
                                 "CP", parametriProva(), r));
    EXPECT_EQ(r.ind_tiporiga, "F");
    EXPECT_EQ(r.des_articolo_riga, "Trasporto");
    EXPECT_EQ(r.qta_merce, "1");
    EXPECT_EQ(r.prz_merce, "15.50");
    EXPECT_EQ(r.val_importo_doc, "15.50");
    EXPECT_EQ(r.cod_um_doc, "N.");
    EXPECT_EQ(r.cod_iva, "IV");

    // The amount is computed, 3 x 2.50 = 7.5. VAT field 16 is blank, so the code comes from
    // ivaSpese; r is reused, and the footer row's IV must not survive in it.
    ASSERT_FALSE(
        Scorpora_RFATTU(chiave + ";0000000;;ART;Vino;x;3;2,50;;;;;;", "CP", parametriProva(), r));
    EXPECT_EQ(r.ind_tiporiga, "A");
    EXPECT_EQ(r.val_importo_doc, "7.5");
    EXPECT_EQ(r.cod_cpartita, "CP");
    EXPECT_EQ(r.cod_iva, "22");

    ASSERT_FALSE(Scorpora_RFATTU(chiave + ";R1;;ART;;x;0;2,50;IV;;;;;", "CP", parametriProva(), r));
    EXPECT_EQ(r.ind_tiporiga, "D");
    EXPECT_EQ(r.des_articolo_riga, "Riga Vuota");
}

TEST(RecordFileFatture, ABadQuantityRejectsTheRowInsteadOfDroppingIt) {
    Riga_Fattura r;
    const auto errato = Scorpora_RFATTU("C;Corpo;0123;K;F;01/03/2019;1;;R1;;ART;Vino;x;tre;2;",
                                        "CP", parametriProva(), r);
    ASSERT_TRUE(errato);
    EXPECT_EQ(errato->campo, 14);
    EXPECT_EQ(errato->testo, "tre");
}

TEST(RecordFileFatture, ControllaCampoNumAndTheNumberForms) {
    // The argument is rewritten in place: blanks become 0.00, only the first comma becomes a
    // point, and whatever stands before a minus is dropped. So 00-12,5 gives -12.5, but 12,50- is
    // left as a bare minus, which numeroPunto refuses.
    const std::pair<QString, QString> casi[] = {
        {"", "0.00"},     {"  ", "0.00"},       {"12,5", "12.5"}, {"1,2,3", "1.2,3"},
        {"-4,2", "-4.2"}, {"00-12,5", "-12.5"}, {"12,50-", "-"},
    };
    for (const auto& [dato, atteso] : casi) {
        QString v = dato;
        Controlla_Campo_Num(v);
        EXPECT_EQ(v, atteso) << dato.toStdString();
    }
    // Unlike the point form, formaNumero takes the points out as thousands marks, so 12.5 is read
    // as 125. An empty text is 0, while letters give no value.
    EXPECT_EQ(formaNumero("1.234,50"), QString("1234.5"));
    EXPECT_EQ(formaNumero("12.5"), QString("125"));
    EXPECT_EQ(formaNumero("7"), QString("7"));
    EXPECT_EQ(formaNumero(""), QString("0"));
    EXPECT_FALSE(formaNumero("abc"));
    EXPECT_TRUE(numeroPunto("1.234.5"));
    EXPECT_FALSE(numeroPunto("-"));
    EXPECT_TRUE(numeroPunto("-12.5"));
}

// The point form keeps the thousands points of the file: 1.234,5 gives 1.234.5, which is
// 1234.5; the host takes it without them.
TEST(RecordFileFatture, APointFormWithThousandsPointsIsTheNumberItWrites) {
    // The last point is the decimal one, and those before it must mark off groups of three digits:
    // 1.234.5 passes, 12.34.5 has a group of two and 1.2345.6 a group of four.
    struct Caso {
        QString campo;
        QString punto;
        std::optional<QString> decimale;
    } casi[] = {
        {"1.234,5", "1.234.5", "1234.5"},
        {"2.450,80", "2.450.80", "2450.80"},
        {"-1.000.000,00", "-1.000.000.00", "-1000000.00"},
        {"1.495,49", "1.495.49", "1495.49"},
        {"12,5", "12.5", "12.5"},
        {"-4,2", "-4.2", "-4.2"},
        {"", "0.00", "0.00"},
        {"1,2,3", "1.2,3", std::nullopt},
        {"1.2,3", "1.2.3", std::nullopt},
        {"12.34,5", "12.34.5", std::nullopt},
        {"1.2345,6", "1.2345.6", std::nullopt},
        {"12,50-", "-", std::nullopt},
        {"tre", "tre", std::nullopt},
    };
    for (const auto& c : casi) {
        const QString punto = formaPunto(c.campo);
        EXPECT_EQ(punto, c.punto) << c.campo.toStdString();
        EXPECT_EQ(decimalePunto(punto), c.decimale) << c.campo.toStdString();
        EXPECT_EQ(numeroPunto(punto), c.decimale.has_value()) << c.campo.toStdString();
        // valorePunto gives 0 both for 0.00 and for a text that is no number, so a caller that
        // must tell them apart has to ask numeroPunto first.
        EXPECT_DOUBLE_EQ(valorePunto(punto), c.decimale ? c.decimale->toDouble() : 0.0)
            << c.campo.toStdString();
    }
}

// Every point-form field of the file reads an amount of a thousand or more written with a
// thousands point: VAT, instalment, footer amount and goods quantity.
TEST(RecordFileFatture, PointFormFieldsReadAmountsWithAThousandsPoint) {
    const QString chiave = "0123;K;F;01/03/2019;1;";
    Riga_Iva iva;
    ASSERT_FALSE(Scorpora_RIGHE_IVA("I;Imposta;" + chiave + ";22;;2.450,80;;539,18;", iva));
    EXPECT_EQ(iva.val_netto_merce, "2.450.80");
    EXPECT_EQ(iva.val_tot_imp, "2.450.80");
    EXPECT_EQ(iva.val_tot_iva, "539.18");

    Riga_Scadenza s;
    ASSERT_FALSE(
        Scorpora_RIGHE_SCA("S;Scadenze;" + chiave + ";15/04/2019;1.495,49;", "2019-03-01", s));
    EXPECT_EQ(s.val_scadenza, "1.495.49");

    Riga_Fattura r;
    ASSERT_FALSE(Scorpora_RFATTU("P;Piede fattura;" + chiave + ";R1;;Trasporto;1.250,80;IV;", "CP",
                                 parametriProva(), r));
    EXPECT_EQ(r.ind_tiporiga, "F");
    EXPECT_EQ(r.prz_merce, "1.250.80");
    EXPECT_EQ(r.val_importo_doc, "1.250.80");

    // In 1.200.000 the last point is the decimal one: the quantity is 1200, not 1.2 million, and
    // 1200 x 2.50 gives 3000.
    ASSERT_FALSE(Scorpora_RFATTU("C;Corpo;" + chiave + ";R1;;ART;Vino;x;1.200,000;2,50;IV;;;;",
                                 "CP", parametriProva(), r));
    EXPECT_EQ(r.ind_tiporiga, "A");
    EXPECT_EQ(r.qta_merce, "1.200.000");
    EXPECT_EQ(r.val_importo_doc, "3000");
}

TEST(RecordFileFatture, EveryVatAndInstalmentLineStartsCleared) {
    Riga_Iva iva;
    ASSERT_FALSE(Scorpora_RIGHE_IVA("I;Imposta;0123;K;F;01/03/2019;1;;22;;100;;22;", iva));
    EXPECT_EQ(iva.val_tot_iva, "22");
    // This line stops before field 13, so the 22 read above would remain if iva were not cleared.
    // The cleared value is 0, not the 0.00 that the point form gives a blank field.
    ASSERT_FALSE(Scorpora_RIGHE_IVA("I;Imposta;0123;K;F;01/03/2019;1;;22;;100;", iva));
    EXPECT_EQ(iva.val_tot_iva, "0");
    EXPECT_EQ(iva.val_tot_imp, "100");

    Riga_Scadenza s;
    ASSERT_FALSE(
        Scorpora_RIGHE_SCA("S;Scadenze;0123;K;F;01/03/2019;1;;15/04/2019;50;", "2019-03-01", s));
    EXPECT_EQ(s.dat_scadenza, "2019-04-15");
    // With no date in the line, the instalment falls due on the date passed as second argument.
    ASSERT_FALSE(Scorpora_RIGHE_SCA("S;Scadenze;0123;K;F;01/03/2019;1;;", "2019-03-01", s));
    EXPECT_EQ(s.dat_scadenza, "2019-03-01");
    EXPECT_EQ(s.val_scadenza, "0");
    EXPECT_EQ(s.cod_tipo_pag, "BO");
}

TEST(RecordFileFatture, TheFileIsReadOnceAndLinesAreTakenByTheirFullKey) {
    // The lines end in CR LF, a bare CR, a bare LF and nothing, and must count as four. Invoices
    // 12 and 123 check that a key is matched whole, not as the start of a longer number.
    const QByteArray contenuto = "T;;0123;K;F;01/03/2019;12;\r\n"
                                 "C;Corpo;0123;K;F;01/03/2019;123;;x;\r"
                                 "C;Corpo;0123;K;F;01/03/2019;12;;y;\n"
                                 "P;Piede fattura;0123;K;F;01/03/2019;12;;\xe8;";
    const auto righe = daByte(contenuto);
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[3].numero, 4);
    EXPECT_EQ(righe[3].testo.right(2), QString::fromUtf8("è;"));
    const auto doc = righeDocumento(righe, kCorpo, "0123;K;F;01/03/2019;12", kPiede);
    ASSERT_EQ(doc.size(), 2);
    EXPECT_EQ(doc[0].numero, 3);
    EXPECT_EQ(doc[1].numero, 4);
}

TEST(RecordFileFatture, EachDocumentTakesTheLinesOfItsWholeKeyInFileOrder) {
    QList<RigaFile> righe;
    // The fourth line ends right after A;1 with no semicolon, so it belongs to key A but not to
    // A;1. The seventh has an empty customer and answers to the empty key.
    for (const char* testo :
         {"C;Corpo;A;1;x;", "C;Corpo;A;12;y;", "P;Piede fattura;A;1;z;", "C;Corpo;A;1",
          "C;Corpo;B;", "I;Imposta;A;1;;", "C;Corpo;;", "C;Corpo;A;1;w;"})
        righe.append({int(righe.size()) + 1, QString::fromLatin1(testo)});
    const RigheDocumenti documenti(righe);
    const struct {
        QString prefisso;
        QString chiave;
        QString prefisso2;
        // The numbers follow the file, not the order of the prefixes: kPiede before kCorpo still
        // gives 1, 3, 8. A shorter key matches at a field border, so A also finds the lines of A;1
        // and A;12.
        QList<int> numeri;
    } casi[] = {
        {kCorpo, "A;1", kPiede, {1, 3, 8}},
        {kCorpo, "A;12", QString(), {2}},
        {kCorpo, "A", QString(), {1, 2, 4, 8}},
        {kCorpo, "A;1", QString(), {1, 8}},
        {kImposta, "A;1", QString(), {6}},
        {kCorpo, "", QString(), {7}},
        {kCorpo, "B", kPiede, {5}},
        {kScadenze, "A;1", QString(), {}},
        {kPiede, "A;1", kCorpo, {1, 3, 8}},
    };
    for (const auto& c : casi) {
        QList<int> numeri;
        for (const RigaFile& r : documenti.righeDocumento(c.prefisso, c.chiave, c.prefisso2))
            numeri << r.numero;
        EXPECT_EQ(numeri, c.numeri) << c.prefisso.toStdString() << c.chiave.toStdString();
        EXPECT_EQ(righeDocumento(righe, c.prefisso, c.chiave, c.prefisso2).size(), c.numeri.size());
    }
}

} // namespace
