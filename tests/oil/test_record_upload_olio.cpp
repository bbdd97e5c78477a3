/*
 * Checks the two fixed-width records of the upload, 877 characters for an operation and 361 for a
 * subject, with fields separated by semicolons. The tests seed movements and parties in the
 * databases azienda and comune, then either build one record through Prepara_Riga_OPERREGI or
 * Prepara_Riga_ANAGFCTO, or let eseguiRun() do a whole run and read the files it leaves. A record
 * reports in two ways: Msg collects warnings about missing or unfit values, while fallimenti lists
 * the fields that could not be worked out.
 */
#include "UploadOlioDiProva.h"

#include "oil/telematic/OperazioniUploadOlio.h"
#include "oil/telematic/SoggettiUploadOlio.h"

using namespace Olio;

namespace {

// The base fixture brings parties, articles and movements of its own, which a whole run picks up
// too; the tests here add theirs under numbers from 120 up.
class RecordUploadOlio : public UploadOlioDiProva {
protected:
    void SetUp() override {
        UploadOlioDiProva::SetUp();
        // Three parties for the limits of the codes: one outside the European Union, one with a
        // letter in its code and one with a short code, all digits.
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_cfisc, "
                       "des_indir_res, cod_localita_res, val_campo_libero9) VALUES "
                       "('000300', 'OLIVE USA INC', 'US', NULL, 'MAIN ST 1', NULL, 0), "
                       "('C001', 'FRANTOIO ALFA', 'IT', 'FRNLFA70A01H501X', 'VIA ALFA 1', "
                       "'00123', 0), "
                       "('1234', 'FRANTOIO NUMERO', NULL, 'FRNNMR70A01H501X', 'VIA BETA 2', "
                       "'00123', 0)");
        // The first character of Clib1_Rec gives the kind of container and the rest its detail: 13
        // reads as kind 1 with 3 Cisternini, 3AB123CD as kind 3 with plate AB123CD, and a bare 3
        // as kind 3 with no plate.
        esegui(azienda, "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                        "Con_Rec, Clib1_Rec) VALUES "
                        "('T13', 'Cisternini', 300, 'A', '1', '13'), "
                        "('AUT', 'Autocisterna', 30000, 'A', '1', '3AB123CD'), "
                        "('V9', 'Autocisterna senza targa', 30000, 'A', '1', '3')");
    }

    // The record of row 1 of a movement, as the scan hands it with its document type.
    RigaOperazioneOlio operazione(qint32 prg, qint16 tipo, ValoriScansioneOlio valori = {},
                                  const std::function<void(StatoRegistroOlio&)>& scelte = {}) {
        const MovimentoOlio m = movimento(prg);
        // These four values are overwritten from the movement and the arguments; what a test sets
        // in other fields, such as Riga_Scar or Nota_su_scarico, goes through as it is.
        valori.St = tipo;
        valori.Tp_Doc = m.testoTestata(QStringLiteral("cod_tipodoc"));
        valori.Lib_Doc = cache.Leggi_MG_TIPODOC(3, valori.Tp_Doc).valore;
        valori.Nota_su_Testata = m.testoTestata(QStringLiteral("des_campo_libero1"));
        StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
        stato.Num_Op_UpLoad = 7;
        // scelte comes after the defaults, so a test's choices win over them, and before carica()
        // reads the dates.
        if (scelte)
            scelte(stato);
        DatiUploadOlio dati;
        EXPECT_FALSE(dati.carica(host(), stato.DataIni, stato.DataFin));
        auto s = servizi();
        // Dialogs of earlier calls in the same test are still listed, so the check compares the
        // count before and after instead of asking for none. It must precede mostraFallimenti(),
        // which does show the failures.
        const auto prima = dialoghi.voci().size();
        RigaOperazioneOlio r = Prepara_Riga_OPERREGI(stato, s, dati, m, valori);
        EXPECT_EQ(dialoghi.voci().size(), prima) << "the record shows nothing itself";
        mostraFallimenti(s, r.fallimenti); // as the run does, before its question
        return r;
    }
    RigaSoggettoOlio soggetto(const QString& codice) {
        DatiUploadOlio dati;
        return Prepara_Riga_ANAGFCTO(cache, dati, kCuaa, codice);
    }
    // n counts from 1. value() gives an empty text past the last field, so a record cut short
    // reads as empty fields there.
    static QString campo(const QString& riga, int n) { return riga.split(u';').value(n - 1); }

    // An acquisition of bulk oil (C0) of one row of OLIOSF on 10/03/2025.
    void acquisto(qint32 prg, const QVariant& fornitore, double quantita,
                  const QVariant& recipiente = QStringLiteral("S1"),
                  const QVariant& nota = QVariant()) {
        testata(prg, "ACO", "2025-03-10", "09:00", "F", fornitore, QString::number(prg), "", "CAR",
                "000", nota);
        rigaArticolo(prg, 1, "OLIOSF", quantita, "KG", "CAR", "000", QString(15, u'0'), recipiente);
    }
};

TEST_F(RecordUploadOlio, QuantitiesAreRoundedOnTheirDigitsAndWrittenPositive) {
    // Field 23 holds thousandths in 13 digits: 1234.5678 rounds to 1234.568 and is written as
    // 0000001234568, and 0.0005 rounds up to one thousandth. The sign is dropped, so -1234.5 reads
    // like 1234.5.
    const struct {
        double quantita;
        const char* campo23;
    } casi[] = {{1234.5, "0000001234500"},
                {1234.5678, "0000001234568"},
                {-1234.5, "0000001234500"},
                {0.0005, "0000000000001"}};
    qint32 prg = 120;
    for (const auto& c : casi) {
        acquisto(prg, "000100", c.quantita);
        const auto r = operazione(prg, 1);
        EXPECT_EQ(r.riga.size(), 877);
        EXPECT_EQ(campo(r.riga, 23), c.campo23) << c.quantita;
        EXPECT_EQ(campo(r.riga, 27), "0000000000000");
        EXPECT_EQ(campo(r.riga, 3), "0000000007");
        ++prg;
    }
}

TEST_F(RecordUploadOlio, OperationCodeFollowsTheAreaOfTheParty) {
    // The customer lies outside the European Union, which turns S1 into S3 in field 7. The
    // question prepared for the user still shows S1.
    testata(123, "VEO", "2025-03-10", "09:00", "C", "000300", "9", "", "SCA");
    rigaArticolo(123, 1, "OLIOSF", 10, "KG", "SCA");
    articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
    tipoDocumento("ACQ", "Acquisto olive", "CAR", "A1");
    testata(124, "ACQ", "2025-03-10", "09:00", "F", "000100", "10", "", "CAR");
    rigaArticolo(124, 1, "OLIVE1", 10, "KG", "CAR");

    const auto fuoriUe = operazione(123, 1);
    EXPECT_EQ(campo(fuoriUe.riga, 7), "S3        ");
    EXPECT_TRUE(fuoriUe.domanda.contains("Cod. Operazione:<S1>")) << fuoriUe.domanda.toStdString();
    EXPECT_EQ(campo(operazione(124, 3).riga, 7), "A1        ");
}

TEST_F(RecordUploadOlio, AnAreaThatIsNoneOfTheThreeIsTheFailureOfFieldSeven) {
    // Area 5 fits none of the areas the record knows, so field 7 cannot be worked out. The record
    // is still built: the field stays as ten blanks, one failure is noted for it and the work goes
    // on with the next field.
    esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                   "('XX', '5', 'ALTROVE', 'XX')");
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz) VALUES "
                   "('000400', 'OLIVE ALTROVE', 'XX')");
    testata(129, "VEO", "2025-03-10", "09:00", "C", "000400", "9", "", "SCA");
    rigaArticolo(129, 1, "OLIOSF", 10, "KG", "SCA");
    const auto r = operazione(129, 1);
    ASSERT_EQ(r.fallimenti.size(), 1u);
    EXPECT_EQ(r.fallimenti[0].campo, 7);
    EXPECT_EQ(campo(r.riga, 7), QString(10, u' '));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Si è verificato un errore sul campo  7 della Sub "
                             "Prepara_Riga_OPERREGI.L'elaboraz.ne riprende dal campo "
                             "successivo:") +
                  kACapo + QStringLiteral("0-Indicatore di area <5> non valido"));
    EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
}

TEST_F(RecordUploadOlio, OtherPartyOfTheHeadGoesInFieldEightAndTheSupplierInNine) {
    // 000200 is set as the other party of the head and goes before the supplier: field 8 takes its
    // code, 98765, and the supplier 000100 goes to field 9.
    acquisto(125, "000100", 10);
    esegui(azienda, "UPDATE MG_MOVMAGT SET cod_anagra_div = '000200' WHERE prg_movimento = 125");
    const auto r = operazione(125, 1);
    EXPECT_EQ(campo(r.riga, 8), "0000098765");
    EXPECT_EQ(campo(r.riga, 9), "0000000100");

    // Here the party is the selected company itself: it stays in field 8 despite the other party
    // on the head, and field 9 is blank.
    acquisto(126, "000001", 10);
    esegui(azienda, "UPDATE MG_MOVMAGT SET cod_anagra_div = '000200' WHERE prg_movimento = 126");
    EXPECT_EQ(campo(operazione(126, 1).riga, 8), "0000000001")
        << "the selected company's own movement keeps its party";
    EXPECT_EQ(campo(operazione(126, 1).riga, 9), "          ");
}

TEST_F(RecordUploadOlio, PartyWithoutSianCodeIsWrittenAsItsOwnCode) {
    // Without a numeric code of their own, both parties are written with their archive code,
    // zero-filled on the left to ten characters. C001 is written too, but draws a warning because
    // of its letter; 1234 draws none.
    acquisto(127, "C001", 10);
    acquisto(128, "1234", 10);
    const auto alfa = operazione(127, 1);
    EXPECT_EQ(campo(alfa.riga, 8), "000000C001");
    EXPECT_EQ(alfa.Msg, "Attenzione!! Il Campo <8> (Codice Cliente <C001>) non è ammesso in "
                        "quanto alfanumerico. -");
    const auto numero = operazione(128, 1);
    EXPECT_EQ(campo(numero.riga, 8), "0000001234");
    EXPECT_EQ(numero.Msg, "");
}

TEST_F(RecordUploadOlio, ContainersGiveTheirIdentifierAndNote) {
    // Field 12 is the container's identifier, except for a tanker, where it is the plate. T13
    // keeps its name and adds the number of Cisternini to the note. V9 has no plate, NUOVO is not
    // in the archive and the last case names no container: these three leave the field blank, each
    // with a different warning, and the record is built all the same.
    const struct {
        qint32 prg;
        const char* recipiente;
        const char* campo12;
        const char* note;
        const char* messaggio;
    } casi[] = {
        {130, "T13", "T13", "N.ro Cisternini: 3", ""},
        {131, "AUT", "AB123CD", "Autocisterna del Fornitore", ""},
        {132, "V9", "", "",
         "Il Campo <12> (Targa dell'autocisterna di Stoccaggio sul Contenitore V9) non è "
         "valorizzato. -"},
        {133, "NUOVO", "", "",
         "Il Campo <12> (Id Recipiente di Stoccaggio NUOVO) non è presente in archivio. -"},
        {134, "", "", "", "Il Campo <12> (Id Recipiente di Stoccaggio) non è stato compilato. -"},
    };
    for (const auto& c : casi) {
        acquisto(c.prg, "000100", 10, QString::fromLatin1(c.recipiente));
        const auto r = operazione(c.prg, 1);
        EXPECT_EQ(campo(r.riga, 12).trimmed(), c.campo12) << c.recipiente;
        EXPECT_EQ(campo(r.riga, 29).trimmed(), QString::fromUtf8(c.note)) << c.recipiente;
        EXPECT_EQ(r.Msg, QString::fromUtf8(c.messaggio)) << c.recipiente;
    }
}

TEST_F(RecordUploadOlio, HarvestDateAndHourOfADeclaredSpecificOrigin) {
    // Sp_Ori 5 leads to row 005 of XX_TAB_ORIGINES, whose Fl1 asks for the harvest date; Fl3 is
    // NULL, so no vintage is expected and its blank field draws no warning.
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) "
                    "VALUES ('DOP01', '12', '2', '5', 'DOP italiana')");
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES "
                    "('005', 'Provenienza', '1', '0', NULL)");
    articolo("OLIVED", "Olive DOP", "KG", "OLI", "OLV", "DOP01");
    tipoDocumento("ACQ", "Acquisto olive", "CAR", "A1");
    // The hour is a number whose decimals are minutes, not parts of an hour: 9.3 is 09:30, 9.05 is
    // 09:05 and 10 is 10:00. Without a date the field is blank even if the hour is there, and a
    // warning is added.
    const struct {
        qint32 prg;
        QVariant data;
        QVariant ora;
        const char* campo41;
        const char* messaggio;
    } casi[] = {
        {140, "2023-10-05", 9.3, "05102023-09:30:00", ""},
        {141, "2023-10-05", 10, "05102023-10:00:00", ""},
        {142, "2023-10-05", 9.05, "05102023-09:05:00", ""},
        {143, QVariant(), 9.3, "", "Il Campo <Data e Ora Raccolta Olive> non è stato compilato. -"},
    };
    for (const auto& c : casi) {
        testata(c.prg, "ACQ", "2025-03-10", "09:00", "F", "000100", "1", "", "CAR");
        rigaArticolo(c.prg, 1, "OLIVED", 100, "KG", "CAR");
        esegui(azienda,
               "UPDATE MG_MOVMAGR SET dat_campo_libero12 = ?, val_campo_libero10 = ? "
               "WHERE prg_movimento = ?",
               {c.data, c.ora, c.prg});
        const auto r = operazione(c.prg, 3);
        EXPECT_EQ(campo(r.riga, 41).trimmed(), c.campo41) << c.prg;
        EXPECT_EQ(campo(r.riga, 18).trimmed(), "5");
        EXPECT_EQ(campo(r.riga, 43), "    ") << "vintage not declared";
        EXPECT_EQ(r.Msg, QString::fromUtf8(c.messaggio)) << c.prg;
    }
}

TEST_F(RecordUploadOlio, OliveFieldsTakeTheRowsQuantityInItsOwnUnit) {
    articolo("OLIVEQ", "Olive a quintali", "KG", "OLI", "OLV", "ITA01");
    // 1 QL = 100 KG: the register's unit would read 1200.
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('OLIVEQ', 'QL', 0, 1, 100)");
    tipoDocumento("ACQ", "Acquisto olive", "CAR", "A1");
    tipoDocumento("CAL", "Cali di olive", "SCA", "A13");
    // Field 10 takes olives coming in and field 11 olives going out; the other one is zero. 12 QL
    // is written as 12000 thousandths, not multiplied by 100, and -12 on an unload becomes
    // positive. CS has no conversion row for the article, which does not matter as nothing is
    // converted.
    const struct {
        qint32 prg;
        const char* tipo;
        const char* causale;
        double quantita;
        const char* um;
        const char* campo10;
        const char* campo11;
    } casi[] = {
        {200, "ACQ", "CAR", 12, "QL", "0000000012000", "0000000000000"},
        {201, "CAL", "SCA", -12, "QL", "0000000000000", "0000000012000"},
        {202, "ACQ", "CAR", 7, "CS", "0000000007000", "0000000000000"},
        {203, "CAL", "SCA", 7, "CS", "0000000000000", "0000000007000"},
    };
    for (const auto& c : casi) {
        testata(c.prg, QString::fromLatin1(c.tipo), "2025-03-10", "09:00", "F", "000100",
                QString::number(c.prg), "", QString::fromLatin1(c.causale));
        rigaArticolo(c.prg, 1, "OLIVEQ", c.quantita, QString::fromLatin1(c.um),
                     QString::fromLatin1(c.causale));
        const auto r = operazione(c.prg, 3);
        EXPECT_EQ(campo(r.riga, 10), c.campo10) << c.prg;
        EXPECT_EQ(campo(r.riga, 11), c.campo11) << c.prg;
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty())
        << "a unit without conversion row is no error for the olive fields: "
        << dialoghi.testi().join(u'\n').toStdString();
}

TEST_F(RecordUploadOlio, VintageOfADeclaredOriginIsBlankWhenTheArticleHasNone) {
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) "
                    "VALUES ('DOP02', '12', '2', '6', 'DOP con annata')");
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES "
                    "('006', 'Con annata', '0', '0', '1')");
    tipoDocumento("ACQ", "Acquisto olive", "CAR", "A1");
    // The vintage is the first four characters of des_campo_libero20: 2024CERT1 gives 2024. Four
    // zeros count as no vintage, just as NULL does, and both give blanks and a warning, since Fl3
    // of origin 006 asks for it.
    const struct {
        qint32 prg;
        const char* articolo;
        QVariant campo20;
        const char* campo43;
        const char* messaggio;
    } casi[] = {
        {210, "OLIVA1", QStringLiteral("2024CERT1"), "2024", ""},
        {211, "OLIVA2", QStringLiteral("0000CERT2"), "    ",
         "Il Campo <Annata> non è stato compilato. -"},
        {212, "OLIVA3", QVariant(), "    ", "Il Campo <Annata> non è stato compilato. -"},
    };
    for (const auto& c : casi) {
        const QString art = QString::fromLatin1(c.articolo);
        articolo(art, "Olive DOP", "KG", "OLI", "OLV", "DOP02");
        esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = ? WHERE Cod_Art = ?",
               {c.campo20, art});
        testata(c.prg, "ACQ", "2025-03-10", "09:00", "F", "000100", QString::number(c.prg), "",
                "CAR");
        rigaArticolo(c.prg, 1, art, 100, "KG", "CAR");
        const auto r = operazione(c.prg, 3);
        ASSERT_EQ(r.riga.size(), 877);
        // Field 43 starts at offset 814, counted from 0. Reading it by position and not by
        // separator also shows that the fields before it have kept their widths.
        EXPECT_EQ(r.riga.mid(814, 4), c.campo43) << c.articolo;
        EXPECT_EQ(r.Msg, QString::fromUtf8(c.messaggio)) << c.articolo;
    }
}

TEST_F(RecordUploadOlio, NotesJoinHeadUnloadAndTheFileNoteCleaned) {
    acquisto(150, "000100", 10, QStringLiteral("S1"), QStringLiteral("Travaso"));
    ValoriScansioneOlio valori;
    valori.Nota_su_scarico = QStringLiteral("da vasca 3");
    EXPECT_EQ(campo(operazione(150, 1, valori).riga, 29).trimmed(), "Travaso da vasca 3");

    // Characters are replaced one for one, so CR and LF leave two blanks before marzo and the
    // length holds. A semicolon left in would be read as the end of the field and shift the ones
    // after it.
    acquisto(151, "000100", 10, QStringLiteral("S1"), QStringLiteral("0001234"));
    const auto collegato = operazione(
        151, 1, {}, [](StatoRegistroOlio& s) { s.Nota = QStringLiteral("invio;di\r\nmarzo"); });
    EXPECT_EQ(collegato.riga.size(), 877);
    EXPECT_EQ(campo(collegato.riga, 29).trimmed(), "invio di  marzo")
        << "a linked movement number is no note; ';', CR and LF become blanks";
}

TEST_F(RecordUploadOlio, CertificateOfZerosIsBlank) {
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) "
                    "VALUES ('ATTO1', '13', '2', NULL, 'Atto a DOP')");
    articolo("OLIOZE", "Olio certificato zero", "KG", "OLI", "SFU", "ATTO1");
    articolo("OLIOCE", "Olio certificato", "KG", "OLI", "SFU", "ATTO1");
    // des_campo_libero20 joins the vintage, four characters, and the certificate. 2024CERT0001
    // gives CERT0001, filled to ten; 20240000000000 leaves only zeros, which count as no
    // certificate. The date beside it is written all the same, as 30112024.
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = '20240000000000', "
                    "dat_campo_libero12 = '2024-11-30' WHERE Cod_Art = 'OLIOZE'");
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = '2024CERT0001' "
                    "WHERE Cod_Art = 'OLIOCE'");
    for (const auto& [prg, art, atteso] :
         {std::tuple{160, "OLIOZE", "          "}, std::tuple{161, "OLIOCE", "CERT0001  "}}) {
        testata(prg, "VEO", "2025-03-10", "09:00", "C", "000200", "1", "", "SCA");
        rigaArticolo(prg, 1, QString::fromLatin1(art), 10, "KG", "SCA");
        const auto r = operazione(prg, 1);
        EXPECT_EQ(campo(r.riga, 48), atteso) << art;
        if (prg == 160) {
            EXPECT_EQ(campo(r.riga, 47), "30112024");
        }
    }
}

TEST_F(RecordUploadOlio, ThirdPartyOperationsMarkFieldThirtyAndTakeTheLinkedMovement) {
    articolo("SANSA1", "Sansa", "KG", "OLI", "SAN", "ITA01");
    articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
    // The two codes act differently: ZT+ is written as Z and T0A as it is, while both set the X in
    // field 30.
    tipoDocumento("ZTC", "Carico sansa conto terzi", "CAR", "ZT+");
    tipoDocumento("MCT", "Molitura conto terzi", "CAR", "T0A");
    testata(180, "ZTC", "2025-03-12", "09:00", "F", "000100", "40", "", "CAR");
    rigaArticolo(180, 1, "SANSA1", 700, "KG", "CAR");
    const auto sansa = operazione(180, 4);
    EXPECT_EQ(campo(sansa.riga, 7).trimmed(), "Z");
    EXPECT_EQ(campo(sansa.riga, 30), "X");
    EXPECT_EQ(campo(sansa.riga, 21), "0000000700000");
    EXPECT_EQ(campo(sansa.riga, 8), "0000000100");

    // The oil obtained (movement 181, row 1: 123,4) is named by the head of the milling.
    testata(181, "ACO", "2025-03-12", "10:00", "F", "000100", "41", "", "CAR");
    rigaArticolo(181, 1, "OLIOSF", 123.4, "KG", "CAR");
    // The note 0000181 leads to movement 181, whose 123.4 fills fields 23 and 24 as 0000000123400.
    // Nothing is found for 0000999, so both are zeros there; the olives in field 10 do not depend
    // on the link.
    for (const auto& [prg, nota, olio] : {std::tuple{182, "0000181", "0000000123400"},
                                          std::tuple{183, "0000999", "0000000000000"}}) {
        testata(prg, "MCT", "2025-03-12", "11:00", "F", "000100", "42", "", "CAR", "000",
                QString::fromLatin1(nota));
        rigaArticolo(prg, 1, "OLIVE1", 900, "KG", "CAR");
        const auto r = operazione(prg, 3);
        EXPECT_EQ(campo(r.riga, 7).trimmed(), "T0A");
        EXPECT_EQ(campo(r.riga, 10), "0000000900000");
        EXPECT_EQ(campo(r.riga, 23), olio) << nota;
        EXPECT_EQ(campo(r.riga, 24), olio) << nota;
        EXPECT_EQ(campo(r.riga, 29).trimmed(), "") << "a linked movement number is no note";
        EXPECT_EQ(campo(r.riga, 30), "X");
    }
}

TEST_F(RecordUploadOlio, PackagingTakesTheStartFromItsUnloadAndTheEndFromTheLoad) {
    articolo("OLIOCF", "Olio confezionato", "LT", "OLI", "CON", "ITA01");
    tipoDocumento("CONF", "Confezionamento", "CAR", "L");
    testata(190, "CONF", "2025-03-14", "09:00", "F", QVariant(), "50", "", "CAR");
    rigaArticolo(190, 1, "OLIOCF", 100, "LT", "CAR", "000", QString(15, u'0'), QVariant());
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero5 = 'LOTTO9' WHERE prg_movimento = 190");
    // The values differ from those of the load, so each field shows its source: 750.5 goes to
    // field 24, while 25 takes the 100 of the load, and the lot in field 28 is LOTTO9 of the load,
    // not LS1. The load row names no container, yet S1 from the unload fills field 12 and no
    // warning appears.
    RigaDiScarico scarico;
    scarico.recipiente = QStringLiteral("S1");
    scarico.exOri = QStringLiteral("3");
    scarico.tpOri = QStringLiteral("05");
    scarico.spOri = QStringLiteral("7");
    scarico.quantita = 750.5;
    scarico.lotto = QStringLiteral("LS1");
    scarico.tipo = 1;
    scarico.indCat = 1;
    scarico.articolo = QStringLiteral("OLIOSF");
    ValoriScansioneOlio valori;
    valori.Riga_Scar = scarico;
    const auto r = operazione(190, 2, valori);
    EXPECT_EQ(campo(r.riga, 12).trimmed(), "S1");
    EXPECT_EQ(campo(r.riga, 15), "03");
    EXPECT_EQ(campo(r.riga, 17), "05");
    EXPECT_EQ(campo(r.riga, 18).trimmed(), "7");
    EXPECT_EQ(campo(r.riga, 19), "01");
    EXPECT_EQ(campo(r.riga, 20).trimmed(), "");
    EXPECT_EQ(campo(r.riga, 24), "0000000750500");
    EXPECT_EQ(campo(r.riga, 25), "0000000100000");
    EXPECT_EQ(campo(r.riga, 28).trimmed(), "LOTTO9");
    EXPECT_EQ(campo(r.riga, 8), QString(10, u' ')) << "no party on the head";
    EXPECT_EQ(r.Msg, "");
}

TEST_F(RecordUploadOlio, SubjectsRecords) {
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_cfisc, "
                   "des_indir_res, cod_localita_res, sig_tel2_fis) VALUES "
                   "('000400', 'SENZA NAZIONE', NULL, 'SNZNZN70A01H501X', 'VIA 1', '00123', "
                   "'123456789012'), "
                   "('000500', 'SENZA RESIDENZA', 'IT', 'SNZRSD70A01H501X', 'VIA 2', NULL, NULL)");
    // A missing nation is read as Italy, without a warning. Of the twelve digits in sig_tel2_fis
    // the last ten are kept: 123456789012 gives 3456789012.
    const auto senzaNazione = soggetto("000400");
    EXPECT_EQ(campo(senzaNazione.riga, 2), "IT");
    EXPECT_EQ(campo(senzaNazione.riga, 4), "3456789012");
    EXPECT_EQ(senzaNazione.Msg, "");

    const auto europeo = soggetto("000200");
    EXPECT_EQ(europeo.Msg, "");
    EXPECT_EQ(campo(europeo.riga, 3), QString(16, u' '));

    // Outside the Union field 2 is NE, and the nation's own code, US, goes to field 7.
    const auto fuoriUe = soggetto("000300");
    EXPECT_EQ(campo(fuoriUe.riga, 2), "NE");
    EXPECT_EQ(campo(fuoriUe.riga, 7), "US");

    // One missing locality gives two warnings, for province and municipality, joined in one text.
    EXPECT_EQ(soggetto("000500").Msg,
              ".Il Campo <Codice ISTAT Provincia> non è stato compilato. -.Il Campo <Codice "
              "ISTAT Comune> non è stato compilato. -");

    const auto alfa = soggetto("C001");
    EXPECT_EQ(campo(alfa.riga, 4), "000000C001");
    EXPECT_EQ(alfa.Msg,
              ".Il Campo <Codice Soggetto> non puo essere alfanumerico. Aggiungere codice "
              "Numerico in Anagrafiche Comuni, sezione domicilio fiscale, sul 3° campo del "
              "Telefono -");
    EXPECT_EQ(campo(soggetto("1234").riga, 4), "0000001234");

    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_ragsoc = '  ROSSI;FRANTOIO ', "
                   "des_indir_res = 'VIA\r\nROMA 1' WHERE cod_anagra = '000100'");
    // A direct update of the table does not reach the cache, so it is emptied before the party is
    // read.
    cache.svuota();
    const auto pulito = soggetto("000100");
    EXPECT_EQ(pulito.riga.size(), 361);
    EXPECT_EQ(campo(pulito.riga, 5).trimmed(), "ROSSI FRANTOIO");
    EXPECT_EQ(campo(pulito.riga, 6).trimmed(), "VIA  ROMA 1");
}

TEST_F(RecordUploadOlio, SubjectWithoutIstatCodesIsLoggedByTheRun) {
    // The missing locality is no reason to stop: the run still ends with 0 and writes the warning
    // to the log with file, row and party code, while Ok_Errori tells the caller that something
    // was noted.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET cod_localita_res = NULL WHERE cod_anagra = '000100'");
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    ASSERT_EQ(eseguiRun(stato).fine, 0);
    ASSERT_FALSE(log.righe.isEmpty());
    EXPECT_EQ(log.righe.first(),
              "****File <ANAGFCTO> riga <1> Codice <000100>:.Il Campo <Codice ISTAT Provincia> "
              "non è stato compilato. -.Il Campo <Codice ISTAT Comune> non è stato compilato. -");
    EXPECT_EQ(stato.Ok_Errori, 1);
}

TEST_F(RecordUploadOlio, TypographicApostropheIsOneCp1252Byte) {
    // Code page 1252 has the curly apostrophe as the single byte 0x92, where UTF-8 would take
    // three. The name is 13 bytes, so 137 blanks fill the 150 of its field; an extra byte would
    // move the fields after it.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_ragsoc = ? WHERE cod_anagra = '000100'",
           {QStringLiteral("L’OLIVETO SRL")});
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    ASSERT_EQ(eseguiRun(stato).fine, 0);
    const QList<QByteArray> linee = contenuto(stato.Nomi_File_UpLoad[1]).split('\n');
    ASSERT_GE(linee.size(), 2);
    EXPECT_EQ(linee[0].size(), 362); // 361 and CR
    EXPECT_EQ(linee[0].mid(48, 150), QByteArray("L\x92OLIVETO SRL") + QByteArray(137, ' '));
}

TEST_F(RecordUploadOlio, SubjectsAreWrittenOnceAndOnlyWhenNotYetSent) {
    testata(170, "ACO", "2025-03-20", "09:00", "F", "000100", "30", "", "CAR");
    rigaArticolo(170, 1, "OLIOSF", 5, "KG", "CAR");
    // The column keeps the sent state: NULL counts as not yet sent, 2 as sent. So 000100 is
    // written and ends at 2, while 000200 gets no record and stays at 2.
    esegui(comune,
           "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = NULL WHERE cod_anagra = '000100'");
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 2 WHERE cod_anagra = '000200'");
    StatoRegistroOlio stato = statoUpload();
    ASSERT_EQ(eseguiRun(stato).fine, 0);
    EXPECT_EQ(stato.PAnaGra, 1);
    const QStringList soggetti = righe(stato.Nomi_File_UpLoad[1]);
    ASSERT_EQ(soggetti.size(), 1) << "000100 met in three movements, 000200 already sent";
    EXPECT_EQ(campo(soggetti[0], 4), "0000000100");
    EXPECT_EQ(statoInviato("000100").toInt(), 2);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
    EXPECT_EQ(righe(stato.Nomi_File_UpLoad[0]).size(), 4);
}

TEST_F(RecordUploadOlio, ConfirmationNoSkipsTheRecordCancelInterruptsTheRun) {
    StatoRegistroOlio stato = statoUpload();
    // With A_Scelta the run asks about each record. The no drops the first one, and the two yeses
    // leave two lines in the file.
    stato.A_Scelta = true;
    dialoghi.rispondi(Dialoghi::Risposta::No);
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    const EsitoUpload tutte = eseguiRun(stato);
    ASSERT_FALSE(tutte.interrotta);
    const QStringList operazioni = righe(stato.Nomi_File_UpLoad[0]);
    ASSERT_EQ(operazioni.size(), 2);
    EXPECT_EQ(campo(operazioni[0], 5).trimmed(), "27/A");
    // 27/A comes after the declined record and is still shown as number 1, so a refusal uses up no
    // number.
    const QStringList domande = dialoghi.testi();
    EXPECT_TRUE(domande.contains(QStringLiteral("Record n.< 1> della lista, Doc. n.<27/A> del "
                                                "<05/03/2025> , Cod. Operazione:<S1>") +
                                 kACapo + QStringLiteral("Vuoi includerlo nel file UPLOAD ?")))
        << domande.join(u'\n').toStdString();

    // Again, from the state before the print, with Cancel at the second record.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 0");
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = ?", {QString(15, u'0')});
    ContestoSuite s = suite();
    ParametriExportOlio p = exportOlio();
    // The stored counters and dates are set back as well, so that the second run starts from the
    // same point as the first. The vector is then read again, as the reference for the comparison
    // after the cancel.
    p.progressiviOperazioni[0] = 0;
    p.progressiviAnagrafiche[0] = 0;
    p.dateInvioOperazioni[0].clear();
    p.dateInvioAnagrafiche[0].clear();
    VettoreParametri v{};
    p.codificaTutto(v);
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 1, kRecordExportOlio, v).ok());
    const VettoreParametri prima = vettoreExport();
    StatoRegistroOlio annullata = statoUpload();
    annullata.A_Scelta = true;
    dialoghi.rispondi(true); // the files of the first run are replaced
    dialoghi.rispondi(true);
    // The yes accepts one record before Annulla stops at the next, so the run has already taken
    // something in when it is interrupted.
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    const EsitoUpload e = eseguiRun(annullata);
    EXPECT_TRUE(e.interrotta);
    EXPECT_TRUE(e.scansione.annullata);
    // Both files are gone, although the user had agreed to replace those of the first run; the
    // stored parameters equal those read before, and 000100 is not marked as sent.
    EXPECT_FALSE(QFileInfo::exists(annullata.Nomi_File_UpLoad[0]));
    EXPECT_FALSE(QFileInfo::exists(annullata.Nomi_File_UpLoad[1]));
    EXPECT_EQ(vettoreExport(), prima);
    EXPECT_EQ(statoInviato("000100").toInt(), 0);
}

} // namespace
