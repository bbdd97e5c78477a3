/*
 * Checks the rows that the archive import and the invoice import write for a new party
 * (CA_ANAGRAFICHE and its history CA_ANAGRAFICHE_STO, in comune) and for a new customer or
 * supplier (CO_CLIFOR and its account row CO_CLIFOR_PIACONT, in azienda). The archive tests first
 * write a customer file of fixed-width records, then pass its path with a six-digit code that
 * picks the record; the invoice tests pass filled structures, and the party's code comes from a
 * counter row. A writer hands back an outcome, and riportato turns it into a dialog entry and a 0
 * or 1. The dialog log keeps its entries until svuota.
 */
#include "support/AmbienteHost.h"
#include "support/DueDatabaseInUnaTransazione.h"
#include "support/RigaAttesa.h"
#include "support/SqlServerDiProva.h"

#include "exchange/archive_ddt_import/AnagraficheDdtArchivio.h"
#include "exchange/invoice_import/AnagraficheFattureImportate.h"
#include "platform/Cp1252.h"

#include <QMap>

#include <QSqlRecord>
#include <optional>

namespace {

// A customer of the outside program's CLIENT file; the fields at their record positions.
struct Cliente {
    QByteArray ragioneSociale; // Windows-1252 bytes
    QString indirizzo;
    QString localita;
    QString provincia;
    QString cap;
    QString codiceFiscale;
    QString riepilogo;
    QString partitaIva;
    QString telefono;
    QString personaFisica;
    QString fax;
    QString contatto;
    QString ultimiPrezzi;
};

// Records of 800 bytes, blank-padded; record n is customer n, absent ones all blanks.
void scriviFileClienti(const QString& percorso, const QMap<int, Cliente>& clienti) {
    // The map must not be empty, since lastKey needs an entry. The loop runs to the highest key
    // and fills the gaps, so record n starts at byte (n - 1) * 800: keys 5 and 123 give 123
    // records, 98400 bytes, and customer 123 starts at byte 97600.
    QByteArray file;
    for (int numero = 1; numero <= clienti.lastKey(); ++numero) {
        QByteArray record(800, ' ');
        // The record number is stored low byte first, in the gaps too: 123 gives 0x7B 0x00, and
        // 300 would give 0x2C 0x01. Two bytes hold numbers up to 65535.
        record[0] = char(numero & 0xFF);
        record[1] = char(numero >> 8);
        // Positions count from 1. As many bytes go out as come in, so the record stays at 800
        // bytes: "bari" at position 70 changes bytes 69 to 72 and leaves the rest of its 21 bytes
        // blank. Longer text is cut to the width.
        const auto metti = [&record](int posizione, int larghezza, const QByteArray& testo) {
            record.replace(posizione - 1, qMin(larghezza, int(testo.size())),
                           testo.left(larghezza));
        };
        if (clienti.contains(numero)) {
            const Cliente& c = clienti[numero];
            // The name is already in Windows-1252 bytes, so it skips the encoding the other fields
            // need. Those are encoded before they are cut, which makes the widths count bytes.
            metti(3, 40, c.ragioneSociale);
            metti(43, 27, Cp1252::encode(c.indirizzo));
            metti(70, 21, Cp1252::encode(c.localita));
            metti(91, 2, Cp1252::encode(c.provincia));
            metti(93, 5, Cp1252::encode(c.cap));
            metti(98, 16, Cp1252::encode(c.codiceFiscale));
            metti(134, 1, Cp1252::encode(c.riepilogo));
            metti(168, 16, Cp1252::encode(c.partitaIva));
            metti(196, 14, Cp1252::encode(c.telefono));
            metti(215, 1, Cp1252::encode(c.personaFisica));
            metti(338, 18, Cp1252::encode(c.fax));
            metti(356, 35, Cp1252::encode(c.contatto));
            metti(616, 1, Cp1252::encode(c.ultimiPrezzi));
        }
        file += record;
    }
    QFile f(percorso);
    // A failed open leaves just this helper, and the calling test goes on. The file is closed when
    // f goes out of scope, so a writer can read it once the helper has returned.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
}

// Holds the path of the customer file but does not create it: each archive test writes the records
// it needs, or points a writer to a path without a file.
struct ScrittureAnagrafiche : AmbienteHost {
    QString fileClienti;

    void SetUp() override {
        AmbienteHost::SetUp();
        fileClienti = cartella.filePath("CLIENT01");
    }

    // The date is a number of day, month and year, so the first of March 2011 loses its leading
    // zero and has seven digits. Other values show a conversion or its absence: listino "2" is
    // stored as "002", the blanks around the nation go, and the blank after the account stays.
    ClienteDaArchivio ddt(qint32 data = 1032011) const {
        ClienteDaArchivio d;
        d.fileClienti = fileClienti;
        d.dataDdt = data;
        d.pagamento = 5;
        d.listino = "2";
        d.sconto1 = 10;
        d.sconto2 = 2.5;
        d.nazione = " IT ";
        d.sottocontoClienti = "0501001 ";
        return d;
    }

    QSqlRecord riga(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.primaRiga(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // Without a value the caller gets an empty record, in which every column reads as null. A
        // null check therefore proves something only beside a check of a real value from the same
        // row.
        return r.valore.value_or(QSqlRecord());
    }
    QSqlRecord anagrafica(const QString& codice) {
        return riga(comune, "SELECT * FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", {codice});
    }
    QSqlRecord storico(const QString& codice) {
        return riga(comune, "SELECT * FROM CA_ANAGRAFICHE_STO WHERE cod_anagra = ?", {codice});
    }
    QSqlRecord cliente(const QString& tipo, const QString& codice) {
        // Customers ("C") and suppliers ("F") share this table, so the code has to be searched
        // together with its type.
        return riga(azienda, "SELECT * FROM CO_CLIFOR WHERE ind_clifor = ? AND cod_clifor = ?",
                    {tipo, codice});
    }
    int righe(Db& db, const QString& tabella) {
        return conta(db, "SELECT COUNT(*) FROM " + tabella);
    }
    void nessunaRiga() {
        // Fits only tests that have put no rows of their own in these four tables; the others
        // count the tables one by one.
        EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE"), 0);
        EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE_STO"), 0);
        EXPECT_EQ(righe(azienda, "CO_CLIFOR"), 0);
        EXPECT_EQ(righe(azienda, "CO_CLIFOR_PIACONT"), 0);
    }
    // One report of the writer, in the import writers' one-line form.
    ::testing::AssertionResult unRiportoDi(const QString& routine) {
        // For INSERT_CO_CLIFOR the entry must begin with "Errore nella Sub INSERT_CO_CLIFOR :".
        // The size is tested first because first() needs a list that is not empty. On failure the
        // message carries the texts of the whole log.
        const QString inizio = "Errore nella Sub " + routine + " :";
        if (dialoghi.voci().size() != 1 || !dialoghi.voci().first().testo.startsWith(inizio) ||
            dialoghi.voci().first().icona != Dialoghi::Icona::Critico)
            return ::testing::AssertionFailure() << dialoghi.testi().join(" / ").toStdString();
        return ::testing::AssertionSuccess();
    }
};

QString testo(const QSqlRecord& r, const char* colonna) {
    return testoComeNelFile(r.value(colonna));
}
bool nullo(const QSqlRecord& r, const char* colonna) {
    // Also true for a column name that the record lacks, because QSqlRecord then returns an
    // invalid QVariant.
    return r.value(colonna).isNull();
}
// A column as "NULL" or as its text in quotes, to compare Null and "" apart.
std::string come(const QSqlRecord& r, const char* colonna) {
    // The quotes also keep a stored text NULL apart from a real Null: the first is printed with
    // quotes, the second without.
    return nullo(r, colonna) ? "NULL" : '"' + testo(r, colonna).toStdString() + '"';
}
// Puts the expected side in the same form, with nullptr for Null, so a table of cases can hold
// both kinds of emptiness and a failure prints them differently.
std::string come(const char* atteso) {
    return atteso ? '"' + std::string(atteso) + '"' : "NULL";
}

TEST_F(ScrittureAnagrafiche, ArchivePartyFromItsCustomerRecord) {
    Cliente c;
    // In Windows-1252, byte 0x92 is the curly apostrophe and 0xE8 the e with a grave accent. The
    // stored name must have a blank for the first, a plain E for the second, and capitals
    // throughout.
    c.ragioneSociale = "oleificio d\x92"
                       "oro di caff\xe8";
    c.indirizzo = "via l'aquila 3";
    c.localita = "bari";
    c.provincia = "BA";
    c.cap = "70100";
    c.personaFisica = "s";
    c.riepilogo = "r";
    c.ultimiPrezzi = "s";
    // The records before 123 hold nothing but their number and blanks, so a writer that computed a
    // wrong offset would not find this name.
    scriviFileClienti(fileClienti, {{5, Cliente{}}, {123, c}});

    {
        // The party goes to comune and the customer to azienda, yet a single Transazione on
        // azienda spans both calls. It is declared last and so ends first, and the block closes
        // before any row is read back.
        const DueDatabaseInUnaTransazione dueDatabase;
        Transazione registrazione(azienda);
        EXPECT_EQ(riportato(ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), ddt(), "000123")), 0);
        EXPECT_EQ(riportato(ImportArchivio::INSERT_CO_CLIFOR(contesto(), ddt(), "000123")), 0);
        ASSERT_TRUE(registrazione.conferma().ok());
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    const QSqlRecord p = anagrafica("000123");
    // The code taken as a number, without its leading zeros.
    EXPECT_EQ(testo(p, "prg_myq"), "123");
    EXPECT_EQ(testo(p, "des_ragsoc"), "OLEIFICIO D ORO DI CAFFE");
    EXPECT_EQ(testo(p, "des_indir_res"), "VIA L AQUILA 3");
    // The record has one address, which fills both the _res and the _fis columns.
    EXPECT_EQ(testo(p, "des_indir_fis"), "VIA L AQUILA 3");
    EXPECT_EQ(testo(p, "des_localita_res"), "BARI");
    EXPECT_EQ(testo(p, "cod_cap_res"), "70100");
    EXPECT_EQ(testo(p, "sig_prov_fis"), "BA");
    EXPECT_EQ(testo(p, "cod_naz"), "IT");
    EXPECT_EQ(testo(p, "cod_naz_fis"), "IT");
    EXPECT_TRUE(nullo(p, "cod_naz_nasc"));
    EXPECT_EQ(testo(p, "cod_lingua"), "000");
    EXPECT_EQ(testo(p, "Cod_Valuta"), "000");
    EXPECT_EQ(testo(p, "flg_pers_fis"), "1");
    EXPECT_EQ(testo(p, "dat_ult_modif"), "2011-03-01");
    EXPECT_EQ(testo(p, "dat_utente_cre"), "2011-03-01");
    EXPECT_EQ(testo(p, "dat_utente_mod"), "2011-03-01");
    // The current row is valid from this fixed date, whereas the history row below starts at the
    // document date and has a fixed end.
    EXPECT_EQ(testo(p, "dat_iniz_validita"), "1800-01-01");
    EXPECT_EQ(testo(p, "cod_utente_cre"), "uxem");
    EXPECT_EQ(testo(p, "cod_utente_mod"), "uxem");
    EXPECT_EQ(testo(p, "val_campo_libero7"), "0");
    EXPECT_TRUE(nullo(p, "des_email1"));

    const QSqlRecord s = storico("000123");
    EXPECT_EQ(testo(s, "dat_iniz_validita"), "2011-03-01");
    EXPECT_EQ(testo(s, "dat_fine_validita"), "3000-12-31");
    EXPECT_EQ(testo(s, "des_ragsoc"), "OLEIFICIO D ORO DI CAFFE");
    // The two rows are not copies of each other: cod_naz_nasc is Null in the current row and
    // filled in the history row.
    EXPECT_EQ(testo(s, "cod_naz_nasc"), "IT");
    EXPECT_EQ(testo(s, "cod_valuta"), "000");
    EXPECT_EQ(testo(s, "cod_utente_cre"), "uxem");
    EXPECT_EQ(testo(s, "dat_utente_mod"), "2011-03-01");
    EXPECT_TRUE(nullo(s, "des_email1"));

    // The five fields left empty in the record are Null in both rows.
    for (const char* colonna : {"cod_cfisc", "cod_piva", "des_contatto", "sig_tel_res",
                                "sig_tel_fis", "sig_fax_res", "sig_fax_fis"}) {
        EXPECT_TRUE(nullo(p, colonna)) << colonna;
        EXPECT_TRUE(nullo(s, colonna)) << colonna;
    }

    const QSqlRecord cf = cliente("C", "000123");
    EXPECT_EQ(testo(cf, "Cod_Pag"), "5");
    // The price list "2" is padded to three digits.
    EXPECT_EQ(testo(cf, "cod_listino"), "002");
    EXPECT_DOUBLE_EQ(cf.value("prc_sco1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(cf.value("prc_sco2").toDouble(), 2.5);
    EXPECT_EQ(testo(cf, "flg_riep_bolle"), "1");
    EXPECT_EQ(testo(cf, "flg_gest_ultprezzi"), "1");
    EXPECT_EQ(testo(cf, "ind_tipo_diciva"), "T");
    EXPECT_EQ(testo(cf, "dat_utente_cre"), "2011-03-01");
    EXPECT_EQ(testo(cf, "cod_utente_mod"), "uxem");
    EXPECT_EQ(testo(cf, "num_max_liv_soll"), "999");
    for (const char* colonna :
         {"Cod_Iva", "cod_banca1", "cod_agenzia1", "Cod_agenzia_azi", "cod_agente", "cod_esterno"})
        EXPECT_TRUE(nullo(cf, colonna)) << colonna;

    // No condition is needed: the test writes one customer, and with it one account row.
    const QSqlRecord conto = riga(azienda, "SELECT * FROM CO_CLIFOR_PIACONT");
    EXPECT_EQ(testo(conto, "ind_clifor"), "C");
    EXPECT_EQ(testo(conto, "cod_clifor"), "000123");
    EXPECT_EQ(testo(conto, "cod_piacont"), "0501001 "); // as typed, untrimmed
    EXPECT_EQ(testo(conto, "flg_default"), "1");
    EXPECT_TRUE(nullo(conto, "prg_net"));
}

TEST_F(ScrittureAnagrafiche, ArchiveFlagsTakeOnlyTheLowerCaseLetters) {
    // The first three texts go into the record and the last three are the flags expected from
    // them. Case 1 sets all three flags; capitals, blanks and other letters all give "0", not
    // Null.
    const struct {
        int numero;
        const char* personaFisica;
        const char* riepilogo;
        const char* ultimiPrezzi;
        const char* flgPersFis;
        const char* flgRiepBolle;
        const char* flgUltPrezzi;
    } casi[] = {
        {1, "s", "r", "s", "1", "1", "1"},
        {2, "S", "R", "S", "0", "0", "0"},
        {3, "", "", "", "0", "0", "0"},
        {4, "n", "x", "n", "0", "0", "0"},
    };
    QMap<int, Cliente> clienti;
    for (const auto& c : casi) {
        Cliente cl;
        cl.ragioneSociale = "cliente";
        cl.personaFisica = c.personaFisica;
        cl.riepilogo = c.riepilogo;
        cl.ultimiPrezzi = c.ultimiPrezzi;
        clienti.insert(c.numero, cl);
    }
    scriviFileClienti(fileClienti, clienti);
    for (const auto& c : casi) {
        // Customer 1 becomes "000001", the form from which the writer finds record 1 in the file.
        const QString codice = QString("%1").arg(c.numero, 6, 10, QChar('0'));
        // No Transazione is open here. The archive writers work without one, unlike the invoice
        // import's party writer, which refuses to run outside a posting.
        EXPECT_EQ(riportato(ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), ddt(), codice)), 0);
        EXPECT_EQ(riportato(ImportArchivio::INSERT_CO_CLIFOR(contesto(), ddt(), codice)), 0);
        EXPECT_EQ(testo(anagrafica(codice), "flg_pers_fis"), c.flgPersFis) << c.numero;
        EXPECT_EQ(testo(storico(codice), "flg_pers_fis"), c.flgPersFis) << c.numero;
        EXPECT_EQ(testo(cliente("C", codice), "flg_riep_bolle"), c.flgRiepBolle) << c.numero;
        EXPECT_EQ(testo(cliente("C", codice), "flg_gest_ultprezzi"), c.flgUltPrezzi) << c.numero;
    }
}

TEST_F(ScrittureAnagrafiche, EmptyAddressAndTownAreEmptyTexts) {
    Cliente c;
    c.ragioneSociale = "senza indirizzo";
    scriviFileClienti(fileClienti, {{2, c}});
    EXPECT_EQ(riportato(ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), ddt(), "000002")), 0);
    // A blank address, town, postcode or province is stored as an empty text, while a blank tax
    // code, VAT number, contact, telephone or fax is stored as Null. Both the current row and the
    // history row keep to this.
    for (const QSqlRecord& r : {anagrafica("000002"), storico("000002")}) {
        for (const char* colonna : {"des_indir_res", "des_localita_res", "des_indir_fis",
                                    "des_localita_fis", "cod_cap_res", "sig_prov_res"}) {
            EXPECT_FALSE(nullo(r, colonna)) << colonna;
            EXPECT_EQ(testo(r, colonna), "") << colonna;
        }
    }
}

TEST_F(ScrittureAnagrafiche, ArchiveDateOfSevenOrEightDigits) {
    Cliente c;
    c.ragioneSociale = "x";
    // Customer 2 is present and readable, which leaves the date 32132011, day 32 of month 13, as
    // the sole reason for the refusal below.
    scriviFileClienti(fileClienti, {{1, c}, {2, c}});
    // Eight digits this time: 31122010 is read as day 31, month 12, year 2010.
    EXPECT_EQ(riportato(ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), ddt(31122010), "000001")),
              0);
    EXPECT_EQ(testo(anagrafica("000001"), "dat_ult_modif"), "2010-12-31");
    EXPECT_EQ(testo(storico("000001"), "dat_iniz_validita"), "2010-12-31");

    // No such date: nothing is written.
    EXPECT_EQ(riportato(ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), ddt(32132011), "000002")),
              1);
    EXPECT_TRUE(unRiportoDi("INSERT_CA_ANAGRAFICHE"));
    // The one row is that of customer 000001, written before the refusal.
    EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE"), 1);
}

TEST_F(ScrittureAnagrafiche, UnreadableCustomerFileWritesNothing) {
    Cliente c;
    c.ragioneSociale = "precedente";
    scriviFileClienti(fileClienti, {{3, c}});
    // The file has three records, 2400 bytes. Record 4 would start right at its end and record 0
    // before its beginning, so these codes must be refused although the file itself opens.
    const struct {
        const char* caso;
        QString file;
        QString codice;
    } casi[] = {
        {"no file", cartella.filePath("MANCA01"), "000003"},
        {"no such record", fileClienti, "000004"},
        {"record zero", fileClienti, "000000"},
    };
    for (const auto& k : casi) {
        ClienteDaArchivio d = ddt();
        d.fileClienti = k.file;
        // Both writers depend on the customer record, so each is tried and each must report under
        // its own name. The log is emptied after each one because unRiportoDi accepts a single
        // entry.
        EXPECT_EQ(riportato(ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), d, k.codice)), 1)
            << k.caso;
        EXPECT_TRUE(unRiportoDi("INSERT_CA_ANAGRAFICHE")) << k.caso;
        dialoghi.svuota();
        EXPECT_EQ(riportato(ImportArchivio::INSERT_CO_CLIFOR(contesto(), d, k.codice)), 1)
            << k.caso;
        EXPECT_TRUE(unRiportoDi("INSERT_CO_CLIFOR")) << k.caso;
        dialoghi.svuota();
        nessunaRiga();
    }
}

TEST_F(ScrittureAnagrafiche, AnExistingPartyOrCustomerIsRefusedWhole) {
    Cliente c;
    c.ragioneSociale = "nuovo";
    scriviFileClienti(fileClienti, {{7, c}});
    // Both tables already hold the code of the new customer. The name 'V' lets the test see
    // afterwards that the old row was not overwritten.
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000007', 'V')");
    esegui(azienda, "INSERT INTO CO_CLIFOR (ind_clifor, cod_clifor) VALUES ('C', '000007')");
    // The outcome is kept in a variable so that the log can be examined before riportato, the call
    // that adds the entry.
    const EsitoScrittura rifiutata =
        ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto(), ddt(), "000007");
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    EXPECT_EQ(riportato(rifiutata), 1);
    EXPECT_TRUE(unRiportoDi("INSERT_CA_ANAGRAFICHE"));
    dialoghi.svuota();
    EXPECT_EQ(riportato(ImportArchivio::INSERT_CO_CLIFOR(contesto(), ddt(), "000007")), 1);
    EXPECT_TRUE(unRiportoDi("INSERT_CO_CLIFOR"));
    EXPECT_EQ(testo(anagrafica("000007"), "des_ragsoc"), "V");
    // The second row of each pair must be missing as well: no history for the refused party, no
    // account for the refused customer.
    EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE_STO"), 0);
    EXPECT_EQ(righe(azienda, "CO_CLIFOR_PIACONT"), 0);
}

// The invoice import's party, inside the posting of its document.
struct AnagraficheFatture : ScrittureAnagrafiche {
    void SetUp() override {
        ScrittureAnagrafiche::SetUp();
        // The counter holds the last number used, so the next party gets 42, written as "000042".
        esegui(comune,
               "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 41)");
    }

    // The empty fields follow different rules: codiceFiscale and fax end as Null, email as an
    // empty text in the current row. The date differs from the one in testata, so a stored row
    // shows its source: the party takes 2024-02-29, the customer row 2024-03-05.
    static ClienteDaFattura lineaClienti() {
        ClienteDaFattura c;
        c.data = "2024-02-29";
        c.partitaIva = "01234567890";
        c.codiceFiscale = "";
        c.ragioneSociale = "Frantoio dell'Olmo";
        c.indirizzo = "Via Roma 1";
        c.cap = "06100";
        c.localita = "Perugia";
        c.provincia = "PG";
        c.telefono = "075 123";
        c.fax = "";
        c.contatto = QString(40, '0');
        c.email = "";
        return c;
    }
    // The discounts are texts here, and the test reads "1.5" back as the number 1.5. The type, "C"
    // or "F", ends up in ind_clifor.
    static TestataFattura testata(const QString& tipo = "C") {
        TestataFattura t;
        t.tipoCliFor = tipo;
        t.codiceIva = "22";
        t.listino = "001";
        t.pagamento = "RB30";
        t.abi = "03069";
        t.cab = "";
        t.sconto1 = "1.5";
        t.sconto2 = "0";
        t.bancaAzienda = "";
        t.agente = "AG1";
        t.lingua = "ENG";
        t.valuta = "EUR";
        t.data = "2024-03-05";
        return t;
    }
    int contatore() {
        // conta returns the number the query yields, which here is the counter's value and not a
        // count of rows.
        return conta(comune, "SELECT prg_numero FROM CA_PROGNUM WHERE cod_tabella = "
                             "'CA_ANAGRAFICHE'");
    }
};

TEST_F(AnagraficheFatture, CodeAfterTheCounterWhichIsLeftToTheCaller) {
    // Starts with another code to prove that the writer replaces it.
    QString codice = "999999";
    {
        Transazione registrazione(azienda);
        EXPECT_EQ(riportato(ImportFatture::INSERT_CA_ANAGRAFICHE(contesto(), lineaClienti(),
                                                                 testata(), codice)),
                  0);
        EXPECT_EQ(codice, "000042");
        ASSERT_TRUE(registrazione.conferma().ok());
    }
    // The counter is still 41 after the commit. The caller has to raise it, or the next party
    // would be given 000042 again and be refused as already present.
    EXPECT_EQ(contatore(), 41);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    const QSqlRecord p = anagrafica("000042");
    EXPECT_EQ(testo(p, "prg_myq"), "42");
    // The name keeps its apostrophe and its small letters, unlike a name from the archive import.
    EXPECT_EQ(testo(p, "des_ragsoc"), "Frantoio dell'Olmo");
    EXPECT_EQ(testo(p, "cod_naz"), "000");
    EXPECT_EQ(testo(p, "cod_naz_res"), "000");
    EXPECT_EQ(testo(p, "flg_pers_fis"), "0");
    EXPECT_EQ(testo(p, "cod_lingua"), "ENG");
    EXPECT_EQ(testo(p, "Cod_Valuta"), "EUR");
    EXPECT_FALSE(nullo(p, "des_email1"));
    EXPECT_EQ(testo(p, "des_email1"), "");
    EXPECT_TRUE(nullo(p, "des_contatto")); // forty "0"
    EXPECT_TRUE(nullo(p, "cod_cfisc"));
    EXPECT_TRUE(nullo(p, "sig_fax_res"));
    EXPECT_EQ(testo(p, "cod_piva"), "01234567890");
    EXPECT_EQ(testo(p, "sig_tel_res"), "075 123");
    EXPECT_EQ(testo(p, "dat_ult_modif"), "2024-02-29");
    EXPECT_EQ(testo(p, "cod_utente_cre"), "uxem");

    // The history row does not take everything from the current one: language and currency are
    // "000" instead of ENG and EUR, and the empty e-mail is Null instead of an empty text.
    const QSqlRecord s = storico("000042");
    EXPECT_TRUE(nullo(s, "des_email1"));
    EXPECT_TRUE(nullo(s, "des_contatto"));
    EXPECT_EQ(testo(s, "cod_lingua"), "000");
    EXPECT_EQ(testo(s, "cod_valuta"), "000");
    EXPECT_EQ(testo(s, "dat_iniz_validita"), "2024-02-29");
    EXPECT_EQ(testo(s, "dat_fine_validita"), "3000-12-31");
}

TEST_F(AnagraficheFatture, DayMonthYearDateIsTakenToo) {
    ClienteDaFattura c = lineaClienti();
    // Day and month differ, so the result shows the order: this is the first of March, not the
    // third of January.
    c.data = "01/03/2024";
    QString codice;
    Transazione registrazione(azienda);
    EXPECT_EQ(riportato(ImportFatture::INSERT_CA_ANAGRAFICHE(contesto(), c, testata(), codice)), 0);
    // The posting is not confirmed, so the row is read through azienda, the connection whose
    // transaction is still open, with the other database named as "QCOMUNE".
    EXPECT_EQ(testo(riga(azienda, "SELECT dat_ult_modif FROM \"QCOMUNE\".CA_ANAGRAFICHE"),
                    "dat_ult_modif"),
              "2024-03-01");
}

TEST_F(AnagraficheFatture, RefusedPartiesWriteNothing) {
    // After 999999 the next number would be 1000000, which no longer fits a six-digit code.
    // 2024-02-30 has the right form but is no day of the calendar; 29.02.2024 is a real day in a
    // form that is not taken.
    const struct {
        const char* caso;
        int contatore; // -1: no counter row
        QString data;
        bool inRegistrazione;
    } casi[] = {
        {"counter at 999999", 999999, "2024-02-29", true},
        {"no counter row", -1, "2024-02-29", true},
        {"date not a date", 41, "2024-02-30", true},
        {"date of another form", 41, "29.02.2024", true},
        {"outside a posting", 41, "2024-02-29", false},
    };
    for (const auto& k : casi) {
        // SetUp has left a row with 41, so it is removed first; with -1 the table then stays
        // empty.
        esegui(comune, "DELETE FROM CA_PROGNUM");
        if (k.contatore >= 0)
            esegui(comune,
                   "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', ?)",
                   {k.contatore});
        ClienteDaFattura c = lineaClienti();
        c.data = k.data;
        QString codice;
        {
            // The optional lets the same call run with and without a posting. It is destroyed at
            // the end of the block, before the rows are counted.
            std::optional<Transazione> registrazione;
            if (k.inRegistrazione)
                registrazione.emplace(azienda);
            EXPECT_EQ(
                riportato(ImportFatture::INSERT_CA_ANAGRAFICHE(contesto(), c, testata(), codice)),
                1)
                << k.caso;
            if (registrazione) { // a refused party makes the posting roll back
                EXPECT_FALSE(registrazione->conferma().ok()) << k.caso;
            }
        }
        // Counted after conferma, so this also shows that the failed confirmation adds no second
        // entry.
        EXPECT_EQ(dialoghi.voci().size(), 1) << k.caso;
        dialoghi.svuota();
        nessunaRiga();
    }
}

TEST_F(AnagraficheFatture, ACodeAlreadyPresentIsRefusedWithoutHistoryRow) {
    // With the counter at 41 the next code is 000042, which this row already occupies.
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000042', 'V')");
    QString codice;
    Transazione registrazione(azienda);
    EXPECT_EQ(riportato(ImportFatture::INSERT_CA_ANAGRAFICHE(contesto(), lineaClienti(), testata(),
                                                             codice)),
              1);
    // The code is filled in even though the party is refused, so a caller must go by the outcome
    // and not by the code.
    EXPECT_EQ(codice, "000042");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM \"QCOMUNE\".CA_ANAGRAFICHE_STO"), 0);
    registrazione.conferma();
    EXPECT_TRUE(unRiportoDi("INSERT_CA_ANAGRAFICHE"));
}

TEST_F(AnagraficheFatture, CustomerOrSupplierRowsOfTheInvoiceHead) {
    // ABI decides for both bank columns. If it is filled, an empty CAB is stored as an empty text;
    // if it is empty, both columns are Null, even with the CAB 12345. The last column is "T" for
    // customers and Null for suppliers.
    const struct {
        const char* tipo;
        const char* abi;
        const char* cab;
        const char* banca; // nullptr: Null
        const char* agenzia;
        const char* dichiarazione;
    } casi[] = {
        {"C", "03069", "", "03069", "", "T"},
        {"F", "03069", "12345", "03069", "12345", nullptr},
        {"C", "", "12345", nullptr, nullptr, "T"},
    };
    int n = 0;
    for (const auto& k : casi) {
        // The fixed zeros give six digits as long as n stays below 10.
        const QString codice = QString("00000%1").arg(++n);
        TestataFattura t = testata(k.tipo);
        t.abi = k.abi;
        t.cab = k.cab;
        // Set anew on every turn because the writer can change it. As it is not empty, it must win
        // over the summary account "0509999".
        QString conto = "0502001";
        EXPECT_EQ(
            riportato(ImportFatture::INSERT_CO_CLIFOR(contesto(), t, codice, conto, "0509999")), 0);
        const QSqlRecord r = cliente(k.tipo, codice);
        EXPECT_EQ(come(r, "cod_banca1"), come(k.banca)) << n;
        EXPECT_EQ(come(r, "cod_agenzia1"), come(k.agenzia)) << n;
        EXPECT_EQ(come(r, "ind_tipo_diciva"), come(k.dichiarazione)) << n;
        EXPECT_EQ(testo(r, "Cod_Iva"), "22");
        EXPECT_EQ(testo(r, "cod_listino"), "001");
        EXPECT_EQ(testo(r, "Cod_Pag"), "RB30");
        EXPECT_DOUBLE_EQ(r.value("prc_sco1").toDouble(), 1.5);
        EXPECT_TRUE(nullo(r, "Cod_agenzia_azi"));
        EXPECT_EQ(testo(r, "cod_agente"), "AG1");
        EXPECT_EQ(testo(r, "flg_riep_bolle"), "1");
        EXPECT_EQ(testo(r, "flg_gest_ultprezzi"), "1");
        EXPECT_EQ(testo(r, "dat_utente_cre"), "2024-03-05");
        const QSqlRecord pc =
            riga(azienda, "SELECT * FROM CO_CLIFOR_PIACONT WHERE cod_clifor = ?", {codice});
        EXPECT_EQ(testo(pc, "ind_clifor"), k.tipo);
        EXPECT_EQ(testo(pc, "cod_piacont"), "0502001");
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(AnagraficheFatture, SummaryAccountStandsInForAnEmptyCurrentAccount) {
    QString conto;
    TestataFattura t = testata();
    // A VAT code made of a blank is stored as Null.
    t.codiceIva = " ";
    EXPECT_EQ(riportato(ImportFatture::INSERT_CO_CLIFOR(contesto(), t, "000050", conto, "0509999")),
              0);
    // The account chosen is also handed back through conto, so the caller goes on with the one
    // that was stored.
    EXPECT_EQ(conto, "0509999");
    EXPECT_EQ(testo(riga(azienda, "SELECT cod_piacont FROM CO_CLIFOR_PIACONT"), "cod_piacont"),
              "0509999");
    EXPECT_TRUE(nullo(cliente("C", "000050"), "Cod_Iva"));

    // A customer already there: refused, no account row.
    EXPECT_EQ(riportato(ImportFatture::INSERT_CO_CLIFOR(contesto(), t, "000050", conto, "")), 1);
    EXPECT_TRUE(unRiportoDi("INSERT_CO_CLIFOR"));
    // conto still holds "0509999" from the first call, so the empty summary account is not what
    // causes the refusal. The one row counted is the first call's.
    EXPECT_EQ(righe(azienda, "CO_CLIFOR_PIACONT"), 1);
}

} // namespace
