/*
 * Runs the export without its window: each test seeds documents and customers, adjusts a copy of
 * the selection, calls esegui and compares the fixed-width files, the dialogs, the outcome and the
 * stored parameter row. The stored progressive starts at 000041, so 000042 shows that a send was
 * recorded and 000041 that it was not. A later run in the same test finds the files of the earlier
 * one in the folder, which is why an answer to the overwrite question is queued before it.
 */
#include "AmbienteKwelo.h"
#include "exchange/NomeFileRifiutato.h"

namespace Kwelo {
namespace {

class EsportazioneKwelo : public AmbienteKwelo {};

TEST_F(EsportazioneKwelo, FileDoratiBytePerByte) {
    fatturaDorata();
    const EsitoKwelo e = esegui(selezione());
    EXPECT_EQ(e.fine, FineKwelo::Completata);
    EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
    EXPECT_EQ(contenuto(anagrafiche()), conCrLf({clienteDorato()}));
    // Checks the expected record itself, so a golden customer line typed with the wrong width is
    // caught here and not blamed on the export.
    EXPECT_EQ(clienteDorato().size(), kLunghezzaCliente);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata. sono state esportate:\n\r"
                                         "- Documenti di vendita:  1\n\r"
                                         "- Anagrafiche clienti.:  1\n\r") +
                          consegnati()});
    // A completed run moves the progressive from 000041 to 000042 and stores the date in campo_11.
    // Field 13 holds a marker that must survive, since the update may touch only the fields of the
    // send.
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
    EXPECT_EQ(campo(11), QStringLiteral("31/03/2010"));
    EXPECT_EQ(campo(13), QStringLiteral("RESTA"));
}

// A VAT read that fails is told once, before the field error of its record; the code is kept
// as missing for the next row, and the run goes on to its summary.
TEST_F(EsportazioneKwelo, LetturaFallitaDettaPrimaDellErroreDiCampo) {
    fatturaDorata();
    a.esegui(a.archivi(), "DROP TABLE CA_IVA");
    EXPECT_EQ(esegui(selezione()).fine, FineKwelo::Completata);
    const auto& voci = a.dialoghi.voci();
    // Four dialogs: one for the failed read, one for each of the two revenue rows with code 22,
    // and the summary. A fifth would mean that the second row had tried the read again.
    ASSERT_EQ(voci.size(), 4) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(voci[0].testo.startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_CA_IVA :")))
        << voci[0].testo.toStdString();
    for (int i : {1, 2}) {
        EXPECT_TRUE(voci[i].testo.startsWith(
            QStringLiteral("Si è verificato un errore sul campo  6 del Tipo Record <03>")))
            << voci[i].testo.toStdString();
        EXPECT_TRUE(
            voci[i].testo.endsWith(QStringLiteral("0-Il codice Iva <22> non esiste in CA_IVA")));
    }
    for (int i : {0, 1, 2})
        EXPECT_EQ(voci[i].icona, Dialoghi::Icona::Critico) << i;
    EXPECT_TRUE(voci[3].testo.startsWith(QStringLiteral("Elaborazione Terminata.")));
}

TEST_F(EsportazioneKwelo, ContatoriCorrentiDiTreDocumenti) {
    int prg = 1;
    // Revenue rows per document. Each document with revenue also gets one opening 03 record, so
    // these give 3, 4 and 3 records of type 03.
    for (const int righe : {2, 3, 2}) {
        testata(prg, QStringLiteral("2010-03-0%1").arg(prg), QString::number(prg), QVariant());
        for (int n = 1; n <= righe; ++n)
            ricavo(prg, n, QStringLiteral("40100%1").arg(n), 10);
        ++prg;
    }
    esegui(selezione());
    QStringList fine;
    for (const QString& r : righe(movimenti()))
        if (r.startsWith(QLatin1String("05")))
            fine << r.left(14);
    // The counters run on through the file and do not restart at each document: the 03 records add
    // up to 3, then 3 + 4 = 7, then 7 + 3 = 10, while the first two counters grow by one per
    // document.
    EXPECT_EQ(fine, (QStringList{"05001001003000", "05002002007000", "05003003010000"}));
    // The closing record counts every line, itself included: one 00, three each of 01, 02 and 05,
    // ten 03 and one 06 make 1 + 9 + 10 + 1 = 21.
    EXPECT_EQ(righe(movimenti()).last().left(7), QStringLiteral("0600021"));
    for (const QString& r : righe(movimenti()))
        EXPECT_EQ(r.size(), kLunghezzaMovimento);
}

// Document 1 has no revenue rows and so gets no 03 record at all, not even the opening one; its
// 01, 02 and 05 are still written. Document 2 is a credit note with two rows.
TEST_F(EsportazioneKwelo, DocumentoSenzaRicaviENotaDiCredito) {
    testata(1, "2010-03-01", "1", QVariant());
    testata(2, "2010-03-02", "2", QVariant(), QStringLiteral("C001"), QStringLiteral("NKW"));
    ricavo(2, 1, "4010001", 10);
    ricavo(2, 2, "4010002", 20);
    esegui(selezione());
    const QStringList r = righe(movimenti());
    EXPECT_EQ(tipi(movimenti()),
              (QStringList{"00", "01", "02", "05", "01", "02", "03", "03", "03", "05", "06"}));
    EXPECT_TRUE(r[5].mid(2).startsWith(QLatin1String("N.Cr.N.")));
    // r[6] is the opening 03 record of the credit note and r[7] and r[8] are its revenue rows: the
    // opening one carries A in column 26 and the revenue rows D.
    EXPECT_EQ(r[6].mid(26, 1), QStringLiteral("A"));
    EXPECT_EQ(r[7].mid(26, 1), QStringLiteral("D"));
    EXPECT_EQ(r[8].mid(26, 1), QStringLiteral("D"));
}

TEST_F(EsportazioneKwelo, TesteTutteScartateOPeriodoVuoto) {
    // Both heads fall in the period but are dropped, one for its depot 002 and the other for its
    // type DKW.
    testata(1, "2010-03-01", "1", QVariant(), QStringLiteral("C001"), QStringLiteral("FKW"), 10,
            QStringLiteral("002"));
    testata(2, "2010-03-02", "2", QVariant(), QStringLiteral("C001"), QStringLiteral("DKW"));
    EsitoKwelo e = esegui(selezione());
    EXPECT_EQ(e.fine, FineKwelo::NessunDocumento);
    // The 00 record is written even though each head is then dropped, so the closing record counts
    // 2. Each line is padded to 300 characters: 2 + 8 + 290 and 7 + 293.
    EXPECT_EQ(righe(movimenti()),
              (QStringList{QStringLiteral("00") + "20100331" + QString(290, u' '),
                           QStringLiteral("0600002") + QString(293, u' ')}));
    EXPECT_EQ(contenuto(anagrafiche()), QByteArray());
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{"Non Ci Sono documenti da trattare per il periodo selezionato" + consegnati()});
    // The files are delivered and named in the dialog, yet a run with no documents does not use up
    // a number: progressive and date keep their stored values.
    EXPECT_EQ(campo(10), QStringLiteral("000041"));
    EXPECT_EQ(campo(11), QStringLiteral("28/02/2010"));

    a.esegui("DELETE FROM MG_MOVMAGT");
    a.dialoghi.rispondi(true);
    e = esegui(selezione());
    // With no head in the period even the 00 record is missing, and the closing one counts only
    // itself.
    EXPECT_EQ(righe(movimenti()), QStringList{QStringLiteral("0600001") + QString(293, u' ')});
}

TEST_F(EsportazioneKwelo, ClienteScrittoDopoOgniSuoDocumento) {
    cliente("C002", "Cliente Due", "IT");
    testata(1, "2010-03-01", "1", QVariant());
    ricavo(1, 1, "4010001", 10);
    testata(2, "2010-03-02", "2", QVariant(), QStringLiteral("C002"));
    testata(3, "2010-03-03", "3", QVariant());
    const EsitoKwelo e = esegui(selezione());
    QStringList codici;
    for (const QString& r : righe(anagrafiche()))
        codici << r.mid(7, 8).trimmed();
    // The customer record follows its document and repeated codes are not merged, so C001 appears
    // twice. Documents 2 and 3 have no revenue rows and still bring their customer out.
    EXPECT_EQ(codici, (QStringList{"C001", "C002", "C001"}));
    EXPECT_EQ(e.contatori.contatori[6], 3);
    EXPECT_EQ(e.contatori.contatori[1], 3);
}

TEST_F(EsportazioneKwelo, TutteLeAnagraficheDopoIDocumenti) {
    cliente("C000", "Primo", "IT");
    // A customer without a name is left out of the full list, and so is the supplier F001 added
    // below.
    cliente("C009", QVariant(), QVariant());
    cliente("C005", "Quinto", "IT");
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('F001', 'F')");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                          "('F001', 'Fornitore')");
    fatturaDorata();
    SelezioneKwelo s = selezione();
    s.tutteAnagrafiche = true;
    const EsitoKwelo e = esegui(s);
    QStringList codici;
    for (const QString& r : righe(anagrafiche()))
        codici << r.mid(7, 8).trimmed();
    // The order is by code, not by insertion. C001 appears once although it also has a document:
    // in this mode the list replaces the record written after each document.
    EXPECT_EQ(codici, (QStringList{"C000", "C001", "C005"}));
    EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata. sono state esportate:\n\r"
                                         "- Documenti di vendita:  1\n\r"
                                         "- Anagrafiche clienti.:  3\n\r") +
                          consegnati()});
    // Despite its name, this counter adds the customers to the documents: 1 + 3 = 4.
    EXPECT_EQ(e.contatori.numDocumenti, 4);
}

// Asking for the full customer list makes a run without documents a real send: it ends as
// Completata and takes number 000042, where the same empty period without the list stores nothing.
TEST_F(EsportazioneKwelo, TutteLeAnagraficheSenzaDocumenti) {
    SelezioneKwelo s = selezione();
    s.tutteAnagrafiche = true;
    const EsitoKwelo e = esegui(s);
    EXPECT_EQ(e.fine, FineKwelo::Completata);
    EXPECT_EQ(contenuto(anagrafiche()), conCrLf({clienteDorato()}));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata. sono state esportate:\n\r"
                                         "- Documenti di vendita:  0\n\r"
                                         "- Anagrafiche clienti.:  1\n\r") +
                          consegnati()});
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
}

TEST_F(EsportazioneKwelo, ControlliDelPeriodo) {
    fatturaDorata();
    // Each case breaks one rule and names the box that must get the focus. A date of eight zeros
    // counts as missing, just like an empty one.
    const struct {
        QString da, a, creazione;
        QString messaggio, fuoco;
    } casi[] = {
        {"", "20100331", "31/03/2010", "Il Periodo di elaborazione è obbligatorio", "Dt_0"},
        {"20100301", "00000000", "31/03/2010", "Il Periodo di elaborazione è obbligatorio", "Dt_0"},
        {"20100301", "20100331", "", "La data di creazione del file è obbligatoria", "Dt_2"},
        {"20100401", "20100331", "31/03/2010",
         "La Data Finale deve essere maggiore della data Iniziale", "Dt_1"},
    };
    for (const auto& c : casi) {
        a.dialoghi.svuota();
        SelezioneKwelo s = selezione();
        s.dataIniziale = c.da;
        s.dataFinale = c.a;
        s.testoDataCreazione = c.creazione;
        const EsitoKwelo e = esegui(s);
        EXPECT_EQ(e.fine, FineKwelo::InputRifiutato);
        EXPECT_EQ(a.dialoghi.testi(), QStringList{c.messaggio});
        EXPECT_EQ(e.fuoco, c.fuoco);
        EXPECT_FALSE(QFile::exists(movimenti()));
    }
    SelezioneKwelo s = selezione();
    // First and last day may coincide, though the message asks for a later final date; the 15th is
    // the day of the golden invoice. Reaching 000042 here also shows that the four refused runs
    // took no number.
    s.dataIniziale = s.dataFinale = QStringLiteral("20100315");
    EXPECT_EQ(esegui(s).fine, FineKwelo::Completata);
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
}

TEST_F(EsportazioneKwelo, CaselleNonSalvateUsateDallaCorsa) {
    fatturaDorata();
    SelezioneKwelo s = selezione();
    s.caselle[CampoKwelo::kSocieta] = QStringLiteral("77");
    s.caselle[CampoKwelo::kFileMovimenti] = QStringLiteral("ALTRO");
    // The next number after 999999 does not fit six digits and wraps to 000000. ultimoInvio keeps
    // the value from selezione(), so only the box changes.
    s.caselle[CampoKwelo::kProgressivo] = QStringLiteral("999999");
    esegui(s);
    // The company code in the box, 77, fills a field of six characters and is padded on the right.
    EXPECT_EQ(righe(file(QStringLiteral("ALTRO")))[1].mid(2, 6), QStringLiteral("77    "));
    EXPECT_FALSE(QFile::exists(movimenti()));
    // The run works from the boxes but does not save them: company and file name keep their stored
    // values, and only the progressive and the date of the send are written.
    EXPECT_EQ(campo(9), QStringLiteral("12"));
    EXPECT_EQ(campo(7), QStringLiteral("MOVIM"));
    EXPECT_EQ(campo(10), QStringLiteral("000000"));
    EXPECT_EQ(campo(11), QStringLiteral("31/03/2010"));
}

TEST_F(EsportazioneKwelo, CartellaDiUnLivelloCreataDiDueRifiutata) {
    fatturaDorata();
    SelezioneKwelo s = selezione();
    // One missing folder is created by the run. Below, UNO/DUE lacks its parent too and is
    // refused, and UNO must not be left behind.
    s.caselle[CampoKwelo::kCartella] = file(QStringLiteral("NUOVA"));
    EXPECT_EQ(esegui(s).fine, FineKwelo::Completata);
    EXPECT_EQ(contenuto(file(QStringLiteral("NUOVA/MOVIM"))), conCrLf(movimentiDorati()));

    a.dialoghi.svuota();
    s.caselle[CampoKwelo::kCartella] = file(QStringLiteral("UNO/DUE"));
    // A value far from the stored one makes the last check telling: a refused run that stored its
    // number would not leave 000042.
    s.caselle[CampoKwelo::kProgressivo] = QStringLiteral("000050");
    const EsitoKwelo e = esegui(s);
    EXPECT_EQ(e.fine, FineKwelo::NonPreparata);
    EXPECT_EQ(e.fuoco, QStringLiteral("Ricerca_DDT"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                          "esiste. Impossibile continuare."});
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("UNO"))));
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
}

// A file name holding a path would put its file beside the destination folder or below it: the
// run refuses it before the folder is made, nothing is written and the send stays as stored.
TEST_F(EsportazioneKwelo, NomeConPercorsoRifiutatoPrimaDiScrivere) {
    fatturaDorata();
    const struct {
        int casella;
        const char* nome;
    } casi[] = {
        {CampoKwelo::kFileMovimenti, "../FUORI_KWELO"},
        {CampoKwelo::kFileAnagrafiche, "../FUORI_KWELO"},
        {CampoKwelo::kFileMovimenti, "..\\FUORI"},
        {CampoKwelo::kFileAnagrafiche, "SOTTO/ANAGR"},
    };
    const QString nuova = file(QStringLiteral("NUOVA"));
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.dialoghi.svuota();
        SelezioneKwelo s = selezione();
        // NUOVA does not exist yet, so finding it absent after the run shows that the name was
        // refused before the folder was prepared.
        s.caselle[CampoKwelo::kCartella] = nuova + QDir::separator();
        s.caselle[static_cast<size_t>(caso.casella)] = QString::fromLatin1(caso.nome);
        const EsitoKwelo e = esegui(s);
        EXPECT_EQ(e.fine, FineKwelo::InputRifiutato);
        // The focus goes to the box that holds the bad name, so the same name in the two boxes
        // must give two different answers.
        EXPECT_EQ(e.fuoco, QStringLiteral("Tx_Par_Tra_%1").arg(caso.casella));
        EXPECT_EQ(a.dialoghi.testi(), QStringList{nomeFileRifiutato(caso.nome)});
        EXPECT_FALSE(QFileInfo::exists(nuova));
        // From inside NUOVA, ../FUORI_KWELO would land in this folder, so the listing would show a
        // file that had got out.
        EXPECT_EQ(QDir(destinazione.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
        EXPECT_EQ(campo(10), QStringLiteral("000041"));
    }
}

TEST_F(EsportazioneKwelo, FileMovimentiPresenteNoOSi) {
    fatturaDorata();
    const auto scrivi = [](const QString& percorso) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio\r\n");
    };
    scrivi(movimenti());
    scrivi(anagrafiche());
    // A No on the movements file ends the run at the first question: there is no second one for
    // the customer file, both keep their bytes and the number does not move.
    a.dialoghi.rispondi(false);
    const EsitoKwelo no = esegui(selezione());
    EXPECT_EQ(no.fine, FineKwelo::NonPreparata);
    EXPECT_EQ(no.fuoco, QStringLiteral("Ricerca_DDT"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Il file <") + movimenti() +
                          QStringLiteral("> già esiste.\n\rVuoi Sovrascriverlo ?")});
    EXPECT_EQ(contenuto(movimenti()), QByteArray("vecchio\r\n"));
    EXPECT_EQ(contenuto(anagrafiche()), QByteArray("vecchio\r\n"));
    EXPECT_EQ(campo(10), QStringLiteral("000041"));

    // The same run with a Yes replaces both files whole; none of the old text remains ahead of the
    // new records.
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(selezione()).fine, FineKwelo::Completata);
    EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
    EXPECT_EQ(contenuto(anagrafiche()), conCrLf({clienteDorato()}));
}

TEST_F(EsportazioneKwelo, FileClientiRimastoSenzaMovimenti) {
    fatturaDorata();
    {
        // The block closes the file before the run starts, so its text is on disk and no open
        // handle is left on it.
        QFile f(anagrafiche());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio\r\n");
    }
    a.dialoghi.rispondi(false);
    EXPECT_EQ(esegui(selezione()).fine, FineKwelo::NonPreparata);
    // With no movements file present the question names the customer file. A No must also keep the
    // movements file from being created, or the folder would hold a mismatched pair.
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Il file <") + anagrafiche() +
                          QStringLiteral("> già esiste.\n\rVuoi Sovrascriverlo ?")});
    EXPECT_FALSE(QFile::exists(movimenti()));
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(selezione()).fine, FineKwelo::Completata);
    EXPECT_EQ(contenuto(anagrafiche()), conCrLf({clienteDorato()}));
}

TEST_F(EsportazioneKwelo, FileCheNonSiPuoSostituireFermaLaPreparazione) {
    fatturaDorata();
    // A folder with something in it takes the name MOVIM, so even after a Yes it cannot give way
    // to a file.
    ASSERT_TRUE(QDir(destinazione.path()).mkpath(QStringLiteral("MOVIM/DENTRO")));
    a.dialoghi.rispondi(true);
    const EsitoKwelo e = esegui(selezione());
    EXPECT_EQ(e.fine, FineKwelo::NonPreparata);
    // The first dialog is the overwrite question and the second the error. Although its text
    // speaks of resuming, the run stops there, with no customer file and no new number.
    ASSERT_EQ(a.dialoghi.testi().size(), 2);
    EXPECT_TRUE(a.dialoghi.testi()[1].startsWith(QStringLiteral("Si è verificato l'errore ")));
    EXPECT_TRUE(a.dialoghi.testi()[1].endsWith(
        QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva")));
    EXPECT_FALSE(QFile::exists(anagrafiche()));
    EXPECT_EQ(campo(10), QStringLiteral("000041"));
}

TEST_F(EsportazioneKwelo, StessoNomeUnSoloFile) {
    fatturaDorata();
    SelezioneKwelo s = selezione();
    s.caselle[CampoKwelo::kFileAnagrafiche] = QStringLiteral("MOVIM");
    esegui(s);
    QStringList attese = movimentiDorati();
    // Both streams go into one file in the order they are written. The invoice fills positions 0
    // to 6 (00, 01, 02, three 03, 05), so its customer lands at 7, just before the closing record,
    // whose count stays the golden one and leaves the customer out.
    attese.insert(7, clienteDorato());
    EXPECT_EQ(contenuto(movimenti()), conCrLf(attese));
}

// The revenue rows of the run's documents come from one read, whatever the number of
// documents; the rows of a document the filter rejects stay out.
TEST_F(EsportazioneKwelo, RicaviLettiUnaVoltaPerTuttiIDocumenti) {
    // The two archives may be the same connection; its counter is then taken once, or each
    // statement would count twice.
    const auto istruzioni = [&] {
        return a.azienda.istruzioniEseguite() +
               (&a.archivi() == &a.azienda ? 0 : a.archivi().istruzioniEseguite());
    };
    // Document 99 is in the period but in depot 002. It stays in place for both runs, so its
    // revenue row is there to be picked up by mistake.
    testata(99, "2010-03-01", "99", QVariant(), QStringLiteral("C001"), QStringLiteral("FKW"), 10,
            QStringLiteral("002"));
    ricavo(99, 1, "4019999", 99);
    const auto corsa = [&](int documenti) {
        for (int prg = 1; prg <= documenti; ++prg) {
            testata(prg, QStringLiteral("2010-03-%1").arg(prg, 2, 10, QLatin1Char('0')),
                    QString::number(prg), QVariant());
            // Rows stored out of their order.
            ricavo(prg, 2, QStringLiteral("40100%1").arg(prg), 2 * prg);
            ricavo(prg, 1, QStringLiteral("40200%1").arg(prg), prg);
        }
        a.dialoghi.rispondi(true);
        // Read after the seeding, so the inserts are not counted; the deletes below run after the
        // difference is taken.
        const quint64 prima = istruzioni();
        esegui(selezione());
        const quint64 usate = istruzioni() - prima;
        a.esegui("DELETE FROM MG_MOVMAGT WHERE prg_movimento <> 99");
        a.esegui("DELETE FROM VN_DOCUMENTO_CONTR WHERE prg_movimento <> 99");
        return usate;
    };
    const quint64 conDue = corsa(2);
    const quint64 conSei = corsa(6);
    // Two documents and six must cost the same number of statements. A read made for each document
    // would make the second figure larger.
    EXPECT_EQ(conSei, conDue);
    QStringList ricavi;
    for (const QString& r : righe(movimenti()))
        if (r.startsWith(QLatin1String("03")))
            ricavi << r.mid(2, 16).trimmed();
    // Six documents with three 03 records each, the opening one and two revenue rows.
    EXPECT_EQ(ricavi.size(), 18);
    EXPECT_FALSE(ricavi.contains(QStringLiteral("4019999")));
    // The + 1 skips the opening record of each group: for document 2 it takes positions 4 and 5,
    // which must be 402002 and then 401002, in row order and not in the order stored.
    for (int prg = 1; prg <= 6; ++prg)
        EXPECT_EQ(
            ricavi.mid(3 * (prg - 1) + 1, 2),
            (QStringList{QStringLiteral("40200%1").arg(prg), QStringLiteral("40100%1").arg(prg)}));
}

TEST_F(EsportazioneKwelo, ClientiEContiLettiConLeTestate) {
    const auto istruzioni = [&] {
        return a.azienda.istruzioniEseguite() +
               (&a.archivi() == &a.azienda ? 0 : a.archivi().istruzioniEseguite());
    };
    // Customers are read in two ways, for the documents found or for the full list, and each must
    // keep its cost constant as customers go from 2 to 6.
    for (const bool tutte : {false, true}) {
        QList<quint64> perCorsa;
        for (const int clienti : {2, 6}) {
            for (int prg = 1; prg <= clienti; ++prg) {
                const QString codice = QStringLiteral("K%1").arg(prg, 3, 10, QLatin1Char('0'));
                cliente(codice, QStringLiteral("Cliente ") + codice, "IT",
                        QStringLiteral("101000%1").arg(prg));
                testata(prg, QStringLiteral("2010-03-%1").arg(prg, 2, 10, QLatin1Char('0')),
                        QString::number(prg), QVariant(), codice);
                ricavo(prg, 1, "4010001", 10);
            }
            a.dialoghi.rispondi(true);
            SelezioneKwelo s = selezione();
            s.tutteAnagrafiche = tutte;
            const quint64 prima = istruzioni();
            esegui(s);
            perCorsa << istruzioni() - prima;
            // Each document with its own customer's account, each customer with its name.
            QStringList conti;
            // In the 01 record the account starts at column 105 and the customer code at column
            // 121. Joined as 1010001/K001, they show that the shared read did not give one
            // customer the account of another.
            for (const QString& r : righe(movimenti()))
                if (r.startsWith(QLatin1String("01")))
                    conti << r.mid(105, 16).trimmed() + u'/' + r.mid(121, 8).trimmed();
            QStringList attesi;
            QStringList nomi;
            for (int prg = 1; prg <= clienti; ++prg) {
                const QString codice = QStringLiteral("K%1").arg(prg, 3, 10, QLatin1Char('0'));
                attesi << QStringLiteral("101000%1/").arg(prg) + codice;
                nomi << QStringLiteral("Cliente ") + codice;
            }
            EXPECT_EQ(conti, attesi);
            QStringList scritti;
            // The full list also brings out the base customer C001, which is not part of the
            // comparison.
            for (const QString& r : righe(anagrafiche()))
                if (r.mid(7, 8).startsWith(u'K'))
                    scritti << r.mid(29, 30).trimmed();
            EXPECT_EQ(scritti, nomi);
            // The next round must start from the same base, so the documents and the K customers
            // go. The files stay, and the queued Yes lets the next run replace them.
            a.esegui("DELETE FROM MG_MOVMAGT");
            a.esegui("DELETE FROM VN_DOCUMENTO_CONTR");
            a.esegui("DELETE FROM CO_CLIFOR WHERE cod_clifor LIKE 'K%'");
            a.esegui("DELETE FROM CO_CLIFOR_PIACONT WHERE cod_clifor LIKE 'K%'");
            a.esegui(a.archivi(), "DELETE FROM CA_ANAGRAFICHE WHERE cod_anagra LIKE 'K%'");
        }
        EXPECT_EQ(perCorsa[1], perCorsa[0]) << (tutte ? "tutte" : "dei documenti");
    }
}

TEST_F(EsportazioneKwelo, CaselleDiTipoVuoteETipiInMinuscolo) {
    // A blank type box (boxes 5 and 6) takes the heads without a type; a type is taken as the
    // box holds it.
    testata(1, "2010-03-01", "1", QVariant());
    testata(2, "2010-03-02", "2", QVariant(), QStringLiteral("C001"), QStringLiteral("fkw"));
    testata(3, "2010-03-03", "3", QVariant());
    // The type is cleared after the insert, so document 3 has a true NULL and not an empty text.
    a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = NULL WHERE prg_movimento = 3");
    const EsitoKwelo e = esegui(selezione());
    QStringList numeri;
    for (const QString& r : righe(movimenti()))
        if (r.startsWith(QLatin1String("01")))
            numeri << r.mid(53, 6);
    // Document 2, with its type in lower case, is missing: the comparison respects case. Document
    // 3 passes on the blank box.
    EXPECT_EQ(numeri, (QStringList{"000001", "000003"}));
    EXPECT_EQ(e.contatori.contatori[1], 2);
}

TEST_F(EsportazioneKwelo, IntervalloDiNumeriESerie) {
    testata(1, "2010-03-01", "9", QVariant());
    testata(2, "2010-03-02", "10", QVariant());
    testata(3, "2010-03-03", "95", QVariant());
    testata(4, "2010-03-04", "00012", "A");
    testata(5, "2010-03-05", "12", QVariant());
    SelezioneKwelo s = selezione();
    // The four values are series and number of the start, then series and number of the end.
    // Numbers compare as numbers: as text, 9 would come after 10 and the range would be empty. 95
    // and 12 stay out.
    s.intervallo = {QString(), QStringLiteral("9"), QString(), QStringLiteral("10")};
    const EsitoKwelo primo = esegui(s);
    // The window shows the send stored.
    s.caselle[CampoKwelo::kProgressivo] = s.ultimoInvio = primo.progressivo;
    QStringList numeri;
    for (const QString& r : righe(movimenti()))
        if (r.startsWith(QLatin1String("01")))
            numeri << r.mid(45, 8);
    EXPECT_EQ(numeri, (QStringList{"00000009", "00000010"}));

    a.dialoghi.rispondi(true);
    s.intervallo = {QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("A"),
                    QStringLiteral("20")};
    esegui(s);
    numeri.clear();
    for (const QString& r : righe(movimenti()))
        if (r.startsWith(QLatin1String("01")))
            numeri << r.mid(45, 8);
    // Stored as 00012 with series A, the number still falls between 10 and 20, while the plain 12
    // has no series and stays out. With a series, the field of eight holds seven digits and the
    // letter.
    EXPECT_EQ(numeri, QStringList{"0000012A"});
}

} // namespace
} // namespace Kwelo
