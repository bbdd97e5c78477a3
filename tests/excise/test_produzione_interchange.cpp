/*
 * Runs the production of the ALCOAV interchange file day by day and compares the written records.
 * A test announces the day, lets the register line update the shared state, passes the printed
 * row, then ends the scan and, where needed, the run. Movements go to a temporary file as they are
 * printed; the final file adds the two opening lines, whose totals are known just at the end. The
 * last tests cover the check on a customer without an excise code, which stops the scan or merely
 * logs, depending on whether the interchange is wanted.
 */
#include "ContenutoFileDiProva.h"
#include "InterchangeDiProva.h"
#include "excise/telematic/FileInterchange.h"
#include "excise/telematic/ProduzioneInterchange.h"
#include "platform/Cp1252.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Row 1 of movement 42 of 13/03/2024: the return of DAA 41 posted with the returns cause.
RigaInterchange rigaRientro42() {
    RigaInterchange r = rigaDaa41();
    r.dataMovimento = QDate(2024, 3, 13);
    // The seventh character is the mark that lets a return produce a record; with zeros
    // throughout, the same row writes nothing.
    r.statoStampato = QStringLiteral("000000100000000");
    return r;
}

// Members are initialised in the order declared: the folder must come before the parameters that
// use its path, and parameters, state and dialogs before the production object built from them.
class ProduzioneInterchangeTest : public testing::Test {
protected:
    QTemporaryDir radice;
    ScriptedDialoghi dialoghi;
    ParametriAccise parametri = parametriInterchangeDiProva(radice.path());
    StatoRegistroAccise stato = statoInterchangeDiProva();
    QStringList log;
    ProduzioneInterchange produzione{parametri, stato, dialoghi, kTitoloInterchange, true};

    void SetUp() override {
        stato.Ult_Riga = 44;
        // 100000 cents, so the guarantee starts at 1000.00.
        stato.Cauzione_Ult_Stampa = Importo::daCentesimi(100000);
        // Prepares the folder and files for the names kept in the state; a failure here skips the
        // test body, which would have no file to read.
        ASSERT_EQ(Verifica_Esistenza_Path_Archivi(0, kNomeFileInterchange, parametri, stato,
                                                  dialoghi, kTitoloInterchange),
                  0);
    }
    // What the register line leaves for a printed row: its number and its guarantee amounts.
    void rigaDelRegistro(double carico, double scarico) {
        const Importo c = Importo::daNumero(carico);
        const Importo s = Importo::daNumero(scarico);
        // Call this before rigaStampata, because the record takes its line number and amounts from
        // the state updated here.
        ++stato.PMovMag;
        stato.Totali_Operazione[0] = stato.Totali_Operazione[0] + c;
        stato.Totali_Operazione[1] = stato.Totali_Operazione[1] + s;
        // A load uses up guarantee and an unload frees it: 4.5 loaded turns 1000.00 into 995.50,
        // and 4.5 unloaded brings it back.
        stato.Var_Cauzione = stato.Var_Cauzione + s - c;
    }
    // The file is written in code page 1252, so its bytes are decoded before being compared with
    // Unicode text.
    QString fileTemporaneo() const { return Cp1252::decode(leggiFile(stato.Nome_File_Tmp)); }
};

TEST_F(ProduzioneInterchangeTest, DaaERientroInDueGiorni) {
    produzione.cambioGiorno(QDate(2024, 3, 12));
    rigaDelRegistro(4.5, 0);
    produzione.rigaStampata(rigaDaa41(), QStringLiteral("DAA"));
    // Changing day closes the previous one and writes its F record, so the totals of the 12th must
    // be complete by now. The last day has no following change and is closed by fineScansione.
    produzione.cambioGiorno(QDate(2024, 3, 13));
    rigaDelRegistro(0, 4.5);
    RigaInterchange rientro = rigaRientro42();
    produzione.rigaStampata(rientro, QStringLiteral("RIE"));
    produzione.fineScansione();
    const auto progressivo = produzione.fineEsecuzione(kNomeFileInterchange, "1215", "010", true);

    QStringList campiR = campiC41();
    // The list starts at field 5, hence the subtraction: field 10 sits at index 5.
    campiR[10 - 5] = "46";
    for (int campo : {28, 29, 30})
        campiR[campo - 5].clear();
    campiR[22 - 5] = "ROR";
    // Six lines in all, in agreement with the 00006 that ends the first. The second line counts
    // two C and two F records and ends with 5, the number of lines after the first.
    const QByteArray atteso = righeCp1252({
        QStringLiteral("WXYZ") + QString(12, u' ') + kNomeFileInterchange + QString(12, u' ') +
            QStringLiteral("057000    01234567890     010 00006"),
        QStringLiteral("ALCOAVIT00FIA00123Z00000000A") +
            conTab({"01234567890", "2", "0", "0", "2", "0", "0", "5"}),
        kFissaC41 + conTab(campiC41()),
        QStringLiteral("ALCOAVIT00FIA00123Z20240312F") +
            conTab({"I", "C", "4.50", "0.00", "0.00", "0.00", "995.50", "", ""}),
        QStringLiteral("ALCOAVIT00FIA00123Z20240313C") + conTab(campiR),
        QStringLiteral("ALCOAVIT00FIA00123Z20240313F") +
            conTab({"I", "C", "0.00", "4.50", "0.00", "0.00", "1000.00", "", ""}),
    });
    EXPECT_EQ(leggiFile(radice.path() + "/ALCOAV/" + kNomeFileInterchange), atteso);
    // Stops the test here if there is no value, since the next lines dereference it.
    ASSERT_TRUE(progressivo.has_value());
    EXPECT_EQ(progressivo->campo11, QStringLiteral("01"));
    EXPECT_EQ(progressivo->campo12, QStringLiteral("1215"));
    // Two C and two F records; the two opening lines are not counted.
    EXPECT_EQ(stato.Num_Rec, 4);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ProduzioneInterchangeTest, UltimoGiornoSenzaCauzioneNonHaRecordF) {
    produzione.cambioGiorno(QDate(2024, 3, 12));
    // The amounts are zero, but the call is still needed to advance the line number.
    rigaDelRegistro(0, 0);
    produzione.rigaStampata(rigaDaa41(), QStringLiteral("DAA"));
    produzione.cambioGiorno(QDate(2024, 3, 13));
    RigaInterchange giorno2 = rigaDaa41();
    giorno2.dataMovimento = QDate(2024, 3, 13);
    rigaDelRegistro(0, 0);
    produzione.rigaStampata(giorno2, QStringLiteral("DAA"));
    produzione.fineScansione();
    // The last record also ends with a line break, which would leave an empty piece after the
    // split.
    const QStringList scritti = fileTemporaneo().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(scritti.size(), 3);
    EXPECT_TRUE(scritti[0].startsWith(QStringLiteral("ALCOAVIT00FIA00123Z20240312C")));
    // A day followed by another gets its F record even with zero amounts, and the balance stays at
    // 1000.00. The last day has no such record here, so three records remain and N_Rec_F is 1.
    EXPECT_EQ(scritti[1],
              QStringLiteral("ALCOAVIT00FIA00123Z20240312F") +
                  conTab({"I", "C", "0.00", "0.00", "0.00", "0.00", "1000.00", "", ""}));
    EXPECT_TRUE(scritti[2].startsWith(QStringLiteral("ALCOAVIT00FIA00123Z20240313C")));
    EXPECT_EQ(stato.N_Rec_F, 1);
}

TEST_F(ProduzioneInterchangeTest, ProvaSenzaRecordNonScriveIlFileNeIlProgressivo) {
    produzione.fineScansione();
    // With no records there is no progressive to store and the file stays empty, even though the
    // last argument asks for it.
    EXPECT_FALSE(produzione.fineEsecuzione(kNomeFileInterchange, "1215", "010", true).has_value());
    EXPECT_EQ(QFileInfo(stato.Nome_File_Export[0]).size(), 0);

    produzione.cambioGiorno(QDate(2024, 3, 12));
    rigaDelRegistro(4.5, 0);
    produzione.rigaStampata(rigaDaa41(), QStringLiteral("DAA"));
    produzione.fineScansione();
    // With false the file is written all the same, but no progressive is returned.
    EXPECT_FALSE(produzione.fineEsecuzione(kNomeFileInterchange, "1215", "010", false).has_value());
    EXPECT_GT(QFileInfo(stato.Nome_File_Export[0]).size(), 0);
}

TEST_F(ProduzioneInterchangeTest, CambiDiDestinazioneConfermatiPrimaDelRecordR) {
    RigaInterchange rientro = rigaRientro42();
    // The code fills the first 16 characters, padded with blanks, and the digit after it ends up
    // in field 33.
    rientro.cambioDestinazione1 = QStringLiteral("IT00NUOVO0001   2");
    rientro.cambioDestinazione2 = QStringLiteral("FR00ALTRO0002   3");
    produzione.cambioGiorno(rientro.dataMovimento);
    rigaDelRegistro(0, 4.5);
    // Answers are queued before the call and used in the order of the questions: yes to the first
    // change, no to the second.
    dialoghi.rispondi(true);
    dialoghi.rispondi(false);
    produzione.rigaStampata(rientro, QStringLiteral("RIE"));
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Vuoi registrare il 1° Cambio di Destinazione <IT00NUOVO0001>? "));
    EXPECT_EQ(dialoghi.voci()[0].titolo, QStringLiteral("Cambio Destinazione COD"));
    EXPECT_EQ(dialoghi.voci()[1].testo,
              QStringLiteral("Vuoi registrare il 2° Cambio di Destinazione <FR00ALTRO0002>? "));
    const QStringList scritti = fileTemporaneo().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(scritti.size(), 2);
    // The accepted change gives a COD record ahead of the ROR of the return itself, and both carry
    // the new code and its digit. The refused change leaves no trace, so N_Rec_C is 2.
    for (const auto& [record, tipo] :
         {std::pair{scritti[0], "COD"}, std::pair{scritti[1], "ROR"}}) {
        EXPECT_EQ(campoInterchange(record, 22), QString::fromLatin1(tipo));
        EXPECT_EQ(campoInterchange(record, 27), QStringLiteral("IT00NUOVO0001"));
        EXPECT_EQ(campoInterchange(record, 33), QStringLiteral("2"));
    }
    EXPECT_EQ(stato.N_Rec_C, 2);
}

TEST_F(ProduzioneInterchangeTest, RientriNonStampatiOInRettificaSenzaRecord) {
    produzione.cambioGiorno(QDate(2024, 3, 13));
    RigaInterchange nonMarcato = rigaRientro42();
    // Tried while Rettifica is still unset, so the missing mark alone explains why no record is
    // written.
    nonMarcato.statoStampato = QStringLiteral("000000000000000");
    produzione.rigaStampata(nonMarcato, QStringLiteral("RIE"));
    stato.Rettifica = 1;
    // This row is marked, yet a correction run writes no record for returns. A DAA does get one in
    // such a run, with "C" in field 5.
    produzione.rigaStampata(rigaRientro42(), QStringLiteral("RIE"));
    EXPECT_EQ(stato.Num_Rec, 0);
    produzione.rigaStampata(rigaDaa41(), QStringLiteral("DAA"));
    EXPECT_EQ(campoInterchange(fileTemporaneo(), 5), QStringLiteral("C"));
}

TEST(ControlloCodiceAccisa, ClienteSenzaCodiceConInterchangeFermaLaScansione) {
    ScriptedDialoghi dialoghi;
    StatoRegistroAccise stato;
    QStringList log;
    const auto scrivi = [&](const QString& riga) {
        log << riga;
    };
    // Returning 1 stops the scan: the user is told in a dialog, and nothing goes to the log.
    EXPECT_EQ(Msg_Cod_Accisa_Assente("000777", true, stato, dialoghi, kTitoloInterchange, scrivi),
              1);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Il Cliente <000777> non ha il codice Accisa. l'elaborazione verrà "
                             "interrotta."));
    EXPECT_EQ(dialoghi.voci()[0].titolo, kTitoloInterchange);
    EXPECT_TRUE(log.isEmpty());
}

TEST(ControlloCodiceAccisa, SenzaInterchangeUnaRigaDiLogPerCliente) {
    ScriptedDialoghi dialoghi;
    StatoRegistroAccise stato;
    QStringList log;
    const auto scrivi = [&](const QString& riga) {
        log << riga;
    };
    // The final 000777 comes after another customer, so remembering just the last code would log
    // it twice; the codes met so far must be kept.
    for (const char* cliente : {"000777", "000777", "000778", "000777"})
        EXPECT_EQ(Msg_Cod_Accisa_Assente(QString::fromLatin1(cliente), false, stato, dialoghi,
                                         kTitoloInterchange, scrivi),
                  0);
    EXPECT_EQ(log, QStringList({"Attenzione!!, il cliente <000777> non ha un il codice Accisa. "
                                "Non sarà possibile generare il File ALCOAV.",
                                "Attenzione!!, il cliente <000778> non ha un il codice Accisa. "
                                "Non sarà possibile generare il File ALCOAV."}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST(ControlloCodiceAccisa, CodiceDallaDestinazioneDiversa) {
    ScriptedDialoghi dialoghi;
    StatoRegistroAccise stato;
    QStringList log;
    const auto scrivi = [&](const QString& riga) {
        log << riga;
    };
    // In order: customer, its missing excise code, the alternative destination, that party's code,
    // and the document named in the question.
    const PartiMovimento parti{"000777", "", "000888", "DE00999", "DAA n. 125 del 12/03/2024"};
    dialoghi.rispondi(true);
    EXPECT_EQ(
        controllaCodiceAccisaCliente(parti, true, stato, dialoghi, kTitoloInterchange, scrivi), 0);
    // A yes hands the destination's code on through the state and returns 0, so the scan goes on.
    EXPECT_EQ(stato.Sel_Sogg_Accisa, 8);
    EXPECT_EQ(stato.Testo_Scambio, QStringLiteral("DE00999"));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Il cliente <000777> sul DAA n. 125 del 12/03/2024 non ha il Codice "
                             "Accisa. Utilizzi il Codice Accisa del soggetto indicato in "
                             "Destinazione Diversa con Codice <000888> ?"));
    EXPECT_EQ(dialoghi.voci()[0].titolo, QStringLiteral("Codice Accisa da Destinazione Diversa"));

    dialoghi.rispondi(false);
    EXPECT_EQ(
        controllaCodiceAccisaCliente(parti, true, stato, dialoghi, kTitoloInterchange, scrivi), 1);
    // The same state is reused, which proves that a refusal overwrites the choice left by the
    // earlier yes.
    EXPECT_EQ(stato.Sel_Sogg_Accisa, 5);
    EXPECT_EQ(controllaCodiceAccisaCliente({"000777", "IT001", "", "", ""}, true, stato, dialoghi,
                                           kTitoloInterchange, scrivi),
              0);
    // One dialog came from the accepted question, two from the refused one, and none from the
    // customer that has its own code.
    EXPECT_EQ(dialoghi.voci().size(), 3);
}

} // namespace
