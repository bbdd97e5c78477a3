/*
 * Checks the string that Ricerca_Inizio_Invecchiamento builds from the movement rows of a wine
 * batch: 40 characters, in four slots of ten for the events 1 to 4. A slot holds a date as
 * dd/mm/yyyy, or ten zeros when the event was not met. Rows are read from the newest back to the
 * first event 1 found, so the expected strings depend on the order of the rows as well as on their
 * content. The fixture rewrites the table for each case and cerca() runs the search on it.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "cellar/validation/RicercaInvecchiamento.h"
#include "hostdb/ValoriHost.h"

#include <vector>

namespace {

const QString kNessuna = QString(40, u'0');
const QString kVuoto = QStringLiteral("0000000000");

// Cellar rows of batches of wine "VINO1" and of other articles.
class RicercaInvecchiamento : public AmbienteHost {
protected:
    struct Riga {
        const char* data; // "yyyy-mm-dd"
        QVariant stato;   // the printed flags; Null for none
        double partita = 7;
        const char* articolo = "VINO1";
        qint32 movimento = 0; // 0: the next one
        qint16 numeroRiga = 1;
    };

    void righe(const std::vector<Riga>& righe) {
        // The table is emptied first, so a case does not see the rows of the one before.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        qint32 prossimo = 0;
        for (const Riga& r : righe) {
            // Rows without a number are numbered as listed. In the first case the newest date gets
            // movement 1 and the oldest gets 4, so the date has to rank before the movement
            // number.
            const qint32 movimento = r.movimento != 0 ? r.movimento : ++prossimo;
            esegui(
                azienda,
                "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                "qta_campo_libero16, des_campo_libero6, dat_movimento) VALUES (?, ?, ?, ?, ?, ?)",
                {movimento, r.numeroRiga, r.articolo, r.partita, r.stato, r.data});
        }
    }

    // Printed flags with the ageing event at character 9.
    static QVariant evento(char codice) {
        QString flag(15, u'0');
        flag[8] = QChar::fromLatin1(codice);
        return flag;
    }

    // Finding no rows, or having no batch to look for, still counts as a successful search with
    // zeros as its value. A failed read is tested without this helper.
    QString cerca(const QString& partita = "7", const QString& articolo = "VINO1") {
        const auto trovate = Ricerca_Inizio_Invecchiamento(contesto(), articolo, partita);
        EXPECT_TRUE(trovate.trovato());
        return trovate.valore;
    }
};

TEST_F(RicercaInvecchiamento, DatesOfTheAgeingEventsOfABatch) {
    struct Caso {
        const char* nome;
        std::vector<Riga> righe;
        QString atteso;
    };
    // An older row overwrites the slot of a newer one: with event 2 in May and in March, March
    // remains. Event 1 ends the reading, so the event 4 of June 2022, older than the start of
    // January 2023, stays out. Null flags and flags shorter than nine characters hold no event.
    // With equal dates movement 11 is read before 10; the other way round, the start would end the
    // search and event 2 would be lost.
    const Caso casi[] = {
        {"quattro eventi",
         {{"2023-05-10", evento('4')},
          {"2023-04-01", evento('3')},
          {"2023-03-01", evento('2')},
          {"2023-01-01", evento('1')}},
         "01/01/202301/03/202301/04/202310/05/2023"},
        {"due inizi: ci si ferma al più recente",
         {{"2023-01-01", evento('1')}, {"2022-06-01", evento('4')}, {"2022-01-01", evento('1')}},
         "01/01/2023" + kVuoto + kVuoto + kVuoto},
        {"due sospensioni dopo l'inizio",
         {{"2023-05-01", evento('2')}, {"2023-03-01", evento('2')}, {"2023-01-01", evento('1')}},
         "01/01/202301/03/2023" + kVuoto + kVuoto},
        {"affinamento e nessun evento non contano",
         {{"2023-06-01", evento('5')},
          {"2023-05-01", evento('0')},
          {"2023-04-01", QVariant()},
          {"2023-03-01", QVariant("0000000")},
          {"2023-01-01", evento('1')}},
         "01/01/2023" + kVuoto + kVuoto + kVuoto},
        {"senza inizio si legge tutto",
         {{"2023-05-01", evento('4')}, {"2023-03-01", evento('2')}, {"2022-03-01", evento('2')}},
         kVuoto + "01/03/2022" + kVuoto + "01/05/2023"},
        {"nessuna riga", {}, kNessuna},
        {"altri articoli e altre partite",
         {{"2023-01-01", evento('1'), 7, "VINO2"},
          {"2023-02-01", evento('2'), 8},
          {"2023-03-01", evento('4'), 0}},
         kNessuna},
        // Rows of one date: the newest movement, then the newest row, comes first.
        {"stessa data, movimenti diversi",
         {{"2023-03-01", evento('1'), 7, "VINO1", 10}, {"2023-03-01", evento('2'), 7, "VINO1", 11}},
         "01/03/202301/03/2023" + kVuoto + kVuoto},
        {"stessa data, righe diverse",
         {{"2023-03-01", evento('1'), 7, "VINO1", 10, 1},
          {"2023-03-01", evento('3'), 7, "VINO1", 10, 2}},
         "01/03/2023" + kVuoto + "01/03/2023" + kVuoto},
    };
    for (const Caso& caso : casi) {
        righe(caso.righe);
        EXPECT_EQ(cerca(), caso.atteso) << caso.nome;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RicercaInvecchiamento, NoBatchNumberReadsNothing) {
    // A row with batch 0 is there on purpose: a search for batch 0 would find it and return a
    // date.
    righe({{"2023-01-01", evento('1'), 0}, {"2023-01-01", evento('1'), 7}});
    for (const QString& partita : {QString(), QStringLiteral("  "), QStringLiteral("0")}) {
        // The unchanged statement count shows that the search returns before asking the database.
        const quint64 prima = azienda.istruzioniEseguite();
        EXPECT_EQ(cerca(partita), kNessuna) << partita.toStdString();
        EXPECT_EQ(azienda.istruzioniEseguite(), prima);
    }
}

TEST_F(RicercaInvecchiamento, UnreadableRowsGiveNoDatesAndTheReport) {
    // Without its table the query itself fails. The value still has its full 40 characters, so it
    // can be cut into slots as usual.
    esegui(azienda, "DROP TABLE MG_MOVMAGR");
    const auto trovate = Ricerca_Inizio_Invecchiamento(contesto(), "VINO1", "7");
    EXPECT_TRUE(trovate.errore());
    EXPECT_EQ(trovate.valore, kNessuna);
    EXPECT_TRUE(dialoghi.voci().isEmpty());  // the reader shows nothing
    riporta(contesto(), trovate.fallimento); // as its caller shows it
    EXPECT_TRUE(unErroreDi("Ricerca_Inizio_Invecchiamento"));
}

} // namespace
