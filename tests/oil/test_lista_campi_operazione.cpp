/*
 * Checks how the list of two-digit field numbers for an oil operation is worked out from the
 * operation's stored configuration. campoOperazione builds the stored cell for a code,
 * Lista_Campi_Operazione turns that cell into a field list plus the code to write, and
 * campoInLista looks a number up in such a list. The tables vary the document kind, the party code
 * and the origin of the line, since each of these can change the result.
 */
#include "hostdb/OperazioneOlioTipodoc.h"
#include "oil/telematic/ListaCampiOperazione.h"
#include "suitedb/ListeFisse.h"

#include <gtest/gtest.h>

using namespace Olio;

namespace {

// The oil operation field a document type linked to the code holds.
QString campoOperazione(const QString& codice) {
    // testo has to be passed because the call fills two strings, but the cell is built from
    // configurazione and the code alone.
    QString testo;
    QString configurazione;
    Leggi_Lista_Lista_Cod_Operazioni(codice, testo, configurazione);
    return CodOpOlioTipodoc::cella(codice, configurazione);
}

TEST(ListaCampiOperazioneOlio, FieldListsAndCodesOfTheOperations) {
    const OrigineUploadOlio semplice{QStringLiteral("01"), QStringLiteral("2"), {}, {}, {}};
    const OrigineUploadOlio dopBio{
        QStringLiteral("12"), QStringLiteral("2"), {}, QStringLiteral("1"), QStringLiteral("1")};
    const OrigineUploadOlio atto{QStringLiteral("13"), QStringLiteral("2"), {}, {}, {}};
    const OrigineUploadOlio dopItalia{QStringLiteral("12"), QStringLiteral("2"), {}, {}, {}};
    const OrigineUploadOlio dopEstero{QStringLiteral("14"), QStringLiteral("2"), {}, {}, {}};
    const OrigineUploadOlio freddo{
        QStringLiteral("01"), QStringLiteral("2"), {}, QStringLiteral("1"), {}};
    const OrigineUploadOlio estratto{
        QStringLiteral("01"), QStringLiteral("2"), {}, QStringLiteral("2"), {}};
    // riga and scarico may be null, as in the T9 and TL1 rows. codiceScritto is the code expected
    // back, which can be shorter than the one asked for: ZT+ comes back as Z.
    struct Caso {
        const char* codice;
        qint16 tipo;
        const char* cliFor;
        const OrigineUploadOlio* riga;
        const OrigineUploadOlio* scarico;
        const char* lista;
        const char* codiceScritto;
    };
    // Rows that share a code differ in one input. Z- of kind 3 starts with 05, 06 and 08 when a
    // party is given and loses just those three without one. L of kind 2 ends in 47 and 48 when
    // the origin starts with 12, but stops at 46 when it starts with 14.
    const Caso casi[] = {
        {"A1", 3, "000100", &dopBio, nullptr, "050608101718414335", "A1"},
        {"Z-", 3, "000100", &semplice, nullptr, "050608111729", "Z"},
        {"Z-", 3, "", &semplice, nullptr, "111729", "Z"},
        {"Z+", 1, "000100", &semplice, nullptr, "1215172329", "Z"},
        {"ZT+", 4, "", &semplice, nullptr, "2129", "Z"},
        {"S1", 1, "000200", &atto, nullptr, "0506081215171824434748", "S1"},
        {"S1", 2, "000200", &atto, nullptr, "0506081517182628433944 45", "S1"},
        {"L", 2, "", &dopItalia, nullptr, "121517181920242528433944454647 48", "L"},
        {"L", 2, "", &dopEstero, nullptr, "121517181920242528433944 4546", "L"},
        {"M2", 1, "", &freddo, &estratto, "12131516171819202324 3332", "M2"},
        {"T9", 2, "000100", nullptr, nullptr, "05060815171826283039", "T9"},
        {"TL1", 2, "000100", nullptr, nullptr, "081215171819202425283040", "TL1"},
    };
    for (const Caso& c : casi) {
        const auto l =
            Lista_Campi_Operazione(campoOperazione(QString::fromLatin1(c.codice)), c.tipo,
                                   QString::fromLatin1(c.cliFor), c.riga, c.scarico);
        // Spaces in the expected lists are not part of the result, so they are removed before
        // comparing. The order of the fields counts too: 43 comes before 39 in several lists.
        EXPECT_EQ(l.lista, QString::fromLatin1(c.lista).remove(u' '))
            << c.codice << " kind " << c.tipo;
        EXPECT_EQ(l.codice, QString::fromLatin1(c.codiceScritto)) << c.codice;
    }
}

// The cell is a 6-character head followed by two 30-character lists of fifteen slots, the first
// read for kind 1 and the second for kind 2. Reading ends at the first 00, so 050608 followed by
// 24 zeros gives 050608, and 30 zeros give an empty list.
TEST(ListaCampiOperazioneOlio, StoredListsAreCutAtTheFirstEmptySlot) {
    const QString testa = QStringLiteral("C0 + S");
    const QString cortaSfuso = QStringLiteral("050608").leftJustified(30, u'0');
    const QString vuotaConfezionato = QString(30, u'0');
    const auto sfuso = Lista_Campi_Operazione(testa + cortaSfuso + vuotaConfezionato, 1, QString(),
                                              nullptr, nullptr);
    EXPECT_EQ(sfuso.lista, "050608");
    const auto confezionato = Lista_Campi_Operazione(testa + cortaSfuso + vuotaConfezionato, 2,
                                                     QString(), nullptr, nullptr);
    EXPECT_EQ(confezionato.lista, "");
    // Kind 7 yields an empty list although the first list is filled, so an unlisted kind does not
    // fall back on kind 1.
    EXPECT_EQ(Lista_Campi_Operazione(testa + cortaSfuso, 7, QString(), nullptr, nullptr).lista, "");
}

// Matches count only on slot boundaries. The text 050608 contains the characters 50 and 60, but
// both straddle two slots, so neither is found; 8 is found because it is compared as the slot 08.
TEST(ListaCampiOperazioneOlio, AFieldIsListedByAnyTwoDigitSlot) {
    EXPECT_TRUE(campoInLista(QStringLiteral("050608"), 8));
    EXPECT_TRUE(campoInLista(QStringLiteral("050608"), 5));
    EXPECT_FALSE(campoInLista(QStringLiteral("050608"), 50));
    EXPECT_FALSE(campoInLista(QStringLiteral("050608"), 60));
}

} // namespace
