/*
 * Checks the fixed code tables and the look-ups that read them, with no database or fixture, so
 * each test stands alone. A look-up returns 0 when it finds the key and 1 when it doesn't, and
 * hands its text back through the caller's strings. Those strings are filled with junk first, so
 * output left over from an earlier call would show. Other tests walk whole tables and hold them to
 * fixed widths, since readers cut the text by position.
 */
#include "suitedb/ListeFisse.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(CodiciOperazioneOlio, ConteggioERicerca) {
    QString des = "x", conf = "y";
    // Key "0" asks for the size of the list: the count comes back as text in the description and
    // the configuration is emptied.
    EXPECT_EQ(Leggi_Lista_Lista_Cod_Operazioni("0", des, conf), 0);
    EXPECT_EQ(des, "127");
    EXPECT_EQ(conf, "");

    // A key is either a position in the list or a code, compared as text. "1" is position 1 and
    // gives AP, while "001" is itself a code; the same entry also answers to its position, "124".
    const struct {
        const char* chiave;
        const char* codice;
    } trovati[] = {{"1", "AP"},  {"AP", "AP"},  {"001", "001"}, {"124", "001"},
                   {"81", "T9"}, {"82", "T10"}, {"127", "TPR"}, {"ZT-", "ZT-"}};
    for (const auto& t : trovati) {
        ASSERT_EQ(Leggi_Lista_Lista_Cod_Operazioni(t.chiave, des, conf), 0) << t.chiave;
        EXPECT_EQ(des.left(3).trimmed(), t.codice) << t.chiave;
    }
    // Codes must match exactly, so a different case or a blank on either side misses. "128" is one
    // past the last position. A miss also empties both outputs, hence the refill on each turn.
    for (const char* assente : {"ap", " AP", "AP ", "128", "C6", "O2", "TG5", ""}) {
        des = "x", conf = "y";
        EXPECT_EQ(Leggi_Lista_Lista_Cod_Operazioni(assente, des, conf), 1) << assente;
        EXPECT_EQ(des + conf, "");
    }
}

TEST(CodiciOperazioneOlio, DescrizioniEConfigurazioni) {
    QString des, conf;
    ASSERT_EQ(Leggi_Lista_Lista_Cod_Operazioni("001", des, conf), 0);
    EXPECT_EQ(des, QString("001Operazioni di Carico").leftJustified(50));
    // The configuration is 63 characters: three leading ones, then two groups of fifteen two-digit
    // field numbers, where 00 is an empty slot.
    EXPECT_EQ(conf, "+ E" + QString(60, '0'));
    ASSERT_EQ(Leggi_Lista_Lista_Cod_Operazioni("L", des, conf), 0);
    EXPECT_EQ(des, QString("L  Confezionamento con Etichettatura").leftJustified(50));
    // Here the first group is empty and the second holds nine fields, 12 15 17 18 19 20 24 25 28:
    // 18 digits, plus 12 zeros to reach 30.
    EXPECT_EQ(conf, "+-C" + QString(30, '0') + "121517181920242528" + QString(12, '0'));
    ASSERT_EQ(Leggi_Lista_Lista_Cod_Operazioni("ZT+", des, conf), 0);
    EXPECT_EQ(des, QString("ZT+ Operazione Generica di Carico C/Terzi").leftJustified(50));
    ASSERT_EQ(Leggi_Lista_Lista_Cod_Operazioni("C0", des, conf), 0);
    EXPECT_EQ(conf, "+ E" + QString("0506081215171823").leftJustified(30, '0') +
                        QString("0506081517182528").leftJustified(30, '0'));
    ASSERT_EQ(Leggi_Lista_Lista_Cod_Operazioni("A7", des, conf), 0);
    EXPECT_EQ(conf.left(3), "+ O");
    EXPECT_EQ(conf.mid(33), QString(30, '0'));
}

TEST(CodiciOperazioneOlio, OgniVoceEBenFormata) {
    const auto& lista = codiciOperazioneOlio();
    ASSERT_EQ(lista.size(), 127);
    QSet<QString> codici;
    for (int i = 0; i < lista.size(); ++i) {
        const CodiceOperazioneOlio& c = lista[i];
        SCOPED_TRACE(c.codice.toStdString());
        // The number is the position counted from 1, so inserting or moving an entry changes what
        // numeric keys return.
        EXPECT_EQ(c.numero, QString::number(i + 1));
        EXPECT_FALSE(codici.contains(c.codice));
        codici.insert(c.codice);
        EXPECT_EQ(c.descrizione.size(), 50);
        EXPECT_EQ(c.descrizione.left(3), c.codice.leftJustified(3));
        // This one is an ASSERT because the checks below cut the text at fixed places and need its
        // full length.
        ASSERT_EQ(c.configurazione.size(), 63);
        EXPECT_TRUE(QStringList({"+ ", "- ", "+-"}).contains(c.configurazione.left(2)));
        const QChar merce = c.configurazione[2];
        EXPECT_TRUE(QString("OSCAE").contains(merce));
        bool vuotaDopo = false;
        for (int s = 0; s < 30; ++s) {
            const int campo = c.configurazione.mid(3 + 2 * s, 2).toInt();
            EXPECT_LE(campo, 49);
            // Slot 15 opens the second group, which fills from the left on its own. In a group, 05
            // 06 00 passes, but 05 00 06 fails at its third slot because a field follows an empty
            // one.
            if (s % 15 == 0)
                vuotaDopo = false;
            if (campo == 0) {
                vuotaDopo = true;
            } else {
                EXPECT_FALSE(vuotaDopo) << "slot " << s;
            }
        }
        const bool primaVuota = c.configurazione.mid(3, 30) == QString(30, '0');
        const bool secondaVuota = c.configurazione.mid(33, 30) == QString(30, '0');
        // C entries may use just the second group and S, O and A entries just the first; E entries
        // may use both.
        if (merce == 'C') {
            EXPECT_TRUE(primaVuota);
        }
        if (merce == 'S' || merce == 'O' || merce == 'A') {
            EXPECT_TRUE(secondaVuota);
        }
    }
}

TEST(TabelleDistributore, Righe) {
    // Keys again work by row number or by code: in list 30, "30" and "D0" reach the same row. The
    // misses cover a row past the end ("6" in the five rows of list 29) and list numbers just
    // outside 29 to 32.
    const struct {
        qint16 lista;
        const char* codice;
        qint16 esito;
        const char* riga;
    } casi[] = {
        {31, "1", 0, "01 Nuovo Cliente"},
        {31, "01", 0, "01 Nuovo Cliente"},
        {30, "30", 0, "D0 Alimentari"},
        {30, "D0", 0, "D0 Alimentari"},
        {29, "1", 0, "A1 Cliente Tradizionale "},
        {30, "4", 0, "A4 Buffet Stazione FFSS "},
        {32, "17", 0, "17 Gelateria Artigianale"},
        {31, "11", 0, "11 Anagrafica Partenza"},
        {32, "11", 0, "11 Non Definito"},
        {32, "1", 0, "01 Cessata Attività"},
        {29, "6", 1, ""},
        {28, "1", 1, ""},
        {33, "1", 1, ""},
        {31, "18", 1, ""},
    };
    for (const auto& c : casi) {
        QString riga = "prima";
        EXPECT_EQ(Leggi_Lista_Tabelle_Distributore(c.lista, c.codice, riga), c.esito)
            << c.lista << " " << c.codice;
        EXPECT_EQ(riga, QString::fromUtf8(c.riga)) << c.lista << " " << c.codice;
    }
    EXPECT_EQ(dimensioneTabellaDistributore(29), 5);
    EXPECT_EQ(dimensioneTabellaDistributore(30), 30);
    EXPECT_EQ(titoloTabellaDistributore(32), "Tabella 6 - Causale di Cessazione");
}

TEST(TabelleDistributore, IMarchiSonoGliStessiNelleDueListe) {
    for (int n = 1; n <= 17; ++n) {
        QString r31, r32;
        ASSERT_EQ(Leggi_Lista_Tabelle_Distributore(31, QString::number(n), r31), 0);
        ASSERT_EQ(Leggi_Lista_Tabelle_Distributore(32, QString::number(n), r32), 0);
        EXPECT_TRUE(r31.startsWith(QStringLiteral("%1 ").arg(n, 2, 10, QChar('0'))));
        // Rows 1 and 11 differ between the lists: row 11 is "Anagrafica Partenza" in 31 and "Non
        // Definito" in 32.
        if (n != 1 && n != 11) {
            EXPECT_EQ(r31, r32);
        }
    }
}

TEST(ListaDescOlio, CategorieDopoOrigini) {
    ListaDescOlio lista;
    // Neither call may touch element 15. The second call overwrites the front of the same array,
    // and element 14 still holds the origin text afterwards.
    lista[15] = "resta";
    Leggi_Lista_Desc_Origine_Olio(lista);
    EXPECT_EQ(lista[0], "Tutte");
    EXPECT_EQ(lista[1], "01 Italia");
    EXPECT_EQ(lista[14], "14 DOP/IGP (Estero)");
    Leggi_Lista_Desc_Categorie_Olio(lista);
    EXPECT_EQ(lista[2], "02 Olio Extra Vergine di Oliva");
    EXPECT_EQ(lista[10], "10 Olio di Semi");
    EXPECT_EQ(lista[11], "11 Olio (extra) vergine di oliva ottenuto.....");
    EXPECT_EQ(lista[14], "14 DOP/IGP (Estero)");
    EXPECT_EQ(lista[15], "resta");
}

TEST(MaschereMipaaf, FormaDelleVoci) {
    ListaMaschereMipaaf m;
    m[0] = "zero";
    Lista_Campi_Obbligatori_Cau_Mipaaf(m);
    EXPECT_EQ(m[0], "zero");
    EXPECT_EQ(m[6], "GIIN0010000000000000000000000000000000000000");
    // A short mask is a four-letter code plus one block of 40 flags, 44 characters; a long one has
    // a second block and 84.
    const QList<int> corte{1, 2, 6, 10, 13};
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].size(), corte.contains(i) ? 44 : 84);
        EXPECT_EQ(m[i].mid(4, 3), "001");
        // Field f of the first block sits at 4 + f - 1, so this covers fields 33 to 40, which stay
        // off; offset 76 is the same range in the second block.
        EXPECT_EQ(m[i].mid(36, 8), QString(8, '0'));
        if (m[i].size() == 84) {
            EXPECT_EQ(m[i].mid(76, 8), QString(8, '0'));
        }
    }
    EXPECT_EQ(m[3].left(4), "CERT");
    // fields 03 04 05 22 25 26, then 03 04 05 22
    QString primo(40, '0'), secondo(40, '0');
    for (int f : {3, 4, 5, 22, 25, 26})
        primo[f - 1] = '1';
    for (int f : {3, 4, 5, 22})
        secondo[f - 1] = '1';
    EXPECT_EQ(m[3], "CERT" + primo + secondo);
    EXPECT_EQ(m[14].left(4), "APRT");
    EXPECT_EQ(m[14].mid(4 + 28, 2), "11"); // fields 29 and 30 of the first sign
    EXPECT_EQ(m[14].mid(44 + 28, 2), "01");
}

TEST(CodiciTipodoc, SediciCodiciInOrdine) {
    const QStringList& c = codiciMipaafTipodoc();
    // Joining the codes pins their number, spelling and order in a single comparison.
    EXPECT_EQ(c.join('|') + '|', "GIIN|CASD|USSD|IMBO|TAGL|CERT|AUCO|PERD|SFEC|ETIC|SUPE|DERI|"
                                 "TRSO|APRT|ZZZZ|YYYY|");
}

} // namespace
