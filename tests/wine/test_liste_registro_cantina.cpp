/*
 * Checks how the lists behind the register windows are read: depots, production document types and
 * bottling document types. Each test fills or empties tables through the fixture, calls one reader
 * and compares the result, blanks and order included. The readers hand a failure back as a value
 * and show nothing themselves, so testi(), which collects the dialog texts, must stay empty until
 * riporta is called. Two tests drop tables to make a read fail for real.
 */
#include "AmbienteFinestreVino.h"
#include "platform/RiportoFallimenti.h"

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "suitedb/ParametriOperazioniCantina.h"
#include "suitedb/TestiSuite.h"
#include "wine/register/ListeRegistroCantina.h"

namespace {

// Pads a code with blanks to ten characters, the width in which the production types come back:
// "IMBO" becomes "IMBO" and six blanks. leftJustified does not truncate here, so a longer code
// would pass through uncut.
QString a10(const char* tipo) {
    return QString::fromUtf8(tipo).leftJustified(10, u' ');
}

class ListeRegistro : public AmbienteFinestreVino {
protected:
    ContestoHost host() {
        return {a.azienda, a.archivi(), AmbienteTools::kAzienda, a.nomeComune, QString(),
                QString(), a.dialoghi};
    }
    // The types, their failures shown as the register window shows them.
    std::array<QString, 5> imbottigliamento(const ContestoHost& host) {
        // The check on testi() comes before the loop, because riporta may add texts of its own; in
        // this order a text found here can only come from earlier steps or from the read itself.
        const TipiDocImbottigliamento letti = leggiTipiDocImbottigliamento(host);
        EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
        for (const Fallimento& f : letti.fallimenti)
            riporta(host, f);
        return letti.tipi;
    }
    ContestoSuite suite() { return ContestoSuite{a.azienda, a.dialoghi}; }
};

TEST_F(ListeRegistro, ProductionTypesPairTheSlotsOfRecord011) {
    ContestoSuite s = suite();
    // With no record written yet the outcome is kNonTrovato, not an error and not a set of
    // defaults.
    EXPECT_EQ(Leggi_Tipi_Doc_Produzione(s).esito, Esito::kNonTrovato);

    // The default types of the production parameters, slot by slot from 0.
    const std::array<const char*, 26> predefiniti{
        "IMBO", "IMBS", "IMBP", "ETIC", "ETIS", "ETIP", "CERT", "CERS", "TAGL",
        "TAGS", "SFEC", "SFES", "DERI", "DERS", "SUPE", "SFCF", "GIIN", "LAVC",
        "010",  "LAVS", "PERD", "APRT", "TRSO", "TRSS", "PERD", "120"};
    ParametriCantinaVino p;
    for (size_t k = 0; k < predefiniti.size(); ++k)
        p.tipiDocumento[k] = QString::fromUtf8(predefiniti[k]);
    // Value initialisation gives codifica a vector with no indeterminate content to fill.
    VettoreParametri v{};
    p.codifica(v);
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 0, kRecordCantinaVino, v).ok());

    const Lettura<TipiDocProduzione> letti = Leggi_Tipi_Doc_Produzione(s);
    ASSERT_EQ(letti.esito, Esito::kTrovato);
    const TipiDocProduzione& t = letti.valore;
    // Loading types sit in slots 0, 3, 6, 8, 10, 12, 21 and 22 of the array above, so the pairs
    // are not evenly spaced and cannot be computed from k.
    const std::array<const char*, 8> carico{"IMBO", "ETIC", "CERT", "TAGL",
                                            "SFEC", "DERI", "APRT", "TRSO"};
    // Unloading types sit in slots 1, 4, 7, 9, 11, 13 and 23. Slot 23, TRSS, serves twice: it is
    // the partner of both APRT and TRSO.
    const std::array<const char*, 8> scarico{"IMBS", "ETIS", "CERS", "TAGS",
                                             "SFES", "DERS", "TRSS", "TRSS"};
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(t.TipiDoc_Op_Multiple[k], a10(carico[k])) << k;
        EXPECT_EQ(t.TipiDoc_Scarico_Op_Multiple[k], a10(scarico[k])) << k;
        // Place 4, the SFEC pair, takes its third type from slot 15. The other seven places hold
        // ten asterisks, which cannot be mistaken for a blank type.
        EXPECT_EQ(t.TipiDoc_Carico_Feccia[k], k == 4 ? a10("SFCF") : QString(10, u'*')) << k;
    }
    // The search takes the unpadded code although the stored one is ten wide. IMBS exists, but as
    // an unloading type, so it has no loading position.
    EXPECT_EQ(t.posizioneCarico("APRT"), 6);
    EXPECT_FALSE(t.posizioneCarico("IMBS").has_value());
}

TEST_F(ListeRegistro, DepotsOfTypeZeroAndNotOwnedTypeOneAreListed) {
    a.esegui("DELETE FROM MG_DEPOSITI");
    ContestoSuite s = suite();
    ListaDepositi vuota = Leggi_Lista_MG_DEPOSITI(s, "").valore;
    // Max_Ind_Dep is the last valid index, hence -1 for an empty list and 1 for two entries.
    EXPECT_EQ(vuota.Max_Ind_Dep(), -1);
    // The rows go in out of code order to prove the sorting. 004 is dropped for type 2, 003
    // because it is type 1 and owned, 005 for its NULL type and 006 for its NULL ownership flag;
    // 000 stays although owned, because its type is 0.
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, sig_fax) "
             "VALUES ('004', 'Transito', 2, 0, 'X'), ('003', 'Proprio', 1, 1, 'Y'), "
             "('001', 'Terzi', 1, 0, 'C0001'), ('000', 'Sede', 0, 1, 'Z'), "
             "('005', 'Senza tipo', NULL, 0, NULL), ('006', 'Terzi senza', 1, NULL, 'W')");
    const ListaDepositi l = Leggi_Lista_MG_DEPOSITI(s, "").valore;
    EXPECT_EQ(l.voci, (QStringList{"000 - Sede", "001 - Terzi"}));
    // Dep_Cli runs parallel to voci. The type 1 depot brings its sig_fax, while the type 0 depot
    // gives an empty text even though its column holds 'Z'.
    EXPECT_EQ(l.Dep_Cli, (QStringList{"", "C0001"}));
    EXPECT_EQ(l.Max_Ind_Dep(), 1);
    EXPECT_EQ(l.scelto, 0);
    EXPECT_EQ(Leggi_Lista_MG_DEPOSITI(s, "001").valore.scelto, 1);
    a.esegui("DELETE FROM MG_DEPOSITI WHERE cod_dep = '000'");
    // With 000 gone, 001 is still listed but nothing is selected: the default choice is not simply
    // the first entry.
    EXPECT_FALSE(Leggi_Lista_MG_DEPOSITI(s, "").valore.scelto.has_value());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(ListeRegistro, BottlingTypesNeedTheSignOfTheirPlace) {
    for (const QString& t : imbottigliamento(host()))
        EXPECT_TRUE(t.isEmpty());

    // The rows are deleted before they are inserted, so codes already present in the fixture's
    // archive cannot clash or keep another sign.
    a.esegui(a.archivi(), "DELETE FROM CA_CAUMAG WHERE Cod_Caumag IN ('CAR', 'SCA')");
    a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                          "('CAR', '+'), ('SCA', '-')");
    a.esegui("DELETE FROM MG_TIPODOC WHERE cod_tipodoc IN ('BC1', 'BC2', 'BS1', 'BS2', 'BX')");
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
             "('BC1', 'c', 'CAR'), ('BC2', 'c', 'CAR'), ('BS1', 'u', 'SCA'), ('BS2', 'u', 'SCA'), "
             "('BX', 'u', 'SCA')");
    // Field 1 holds an unloading type, field 4 a loading one then an unloading one.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04) "
             "VALUES ('001', 'BX', 'BC1', 'BC2', ?)",
             {QStringLiteral("BC1").leftJustified(15, u' ') + QStringLiteral("BS2")});
    const auto t = imbottigliamento(host());
    // Places 0 to 2 want the sign '+', places 3 and 4 want '-'. BX is '-' in place 0 and BC1 is
    // '+' in place 3, so both are blanked without a message and without shifting the others.
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "BC1");
    EXPECT_EQ(t[2], "BC2");
    EXPECT_EQ(t[3], "");
    EXPECT_EQ(t[4], "BS2");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// A bottling type whose document type cannot be read is left out, its failure kept in order.
TEST_F(ListeRegistro, BottlingTypesKeepEachFailedReadInOrder) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02) VALUES ('001', 'BC1', "
             "'BC2')");
    // The parameters stay readable while each document type lookup fails, so the two filled fields
    // give two failures and the three blank places give none.
    a.esegui("DROP TABLE MG_TIPODOC");
    const TipiDocImbottigliamento letti = leggiTipiDocImbottigliamento(host());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    ASSERT_EQ(letti.fallimenti.size(), 2u);
    for (const Fallimento& f : letti.fallimenti)
        EXPECT_EQ(f.routine, "Leggi_MG_TIPODOC");
    for (const QString& t : letti.tipi)
        EXPECT_TRUE(t.isEmpty());
}

// The lists of the register window give their failure back; the window shows it once.
TEST_F(ListeRegistro, AFailedReadComesBackUnshown) {
    struct Caso {
        // A null table name means that the case drops nothing.
        const char* tabella;
        std::function<std::optional<Fallimento>()> leggi;
        const char* routine;
    };
    ContestoSuite s = suite();
    // Generic because each reader returns a Lettura of a different value type; a plain "not found"
    // is no error and becomes nullopt.
    const auto fallimento = [](const auto& lettura) -> std::optional<Fallimento> {
        if (lettura.errore())
            return lettura.fallimento;
        return std::nullopt;
    };
    // The order matters: the third case drops no table because it relies on the second having
    // already removed XX_PAR_REGLUTEM.
    const std::vector<Caso> casi{
        {"MG_DEPOSITI", [&] { return fallimento(Leggi_Lista_MG_DEPOSITI(s, "")); },
         "Leggi_Lista_MG_DEPOSITI"},
        {"XX_PAR_REGLUTEM", [&] { return fallimento(Leggi_Tipi_Doc_Produzione(s)); },
         "Leggi_XX_PAR_REGLUTEM"},
        {nullptr,
         [&]() -> std::optional<Fallimento> {
             const auto letti = leggiTipiDocImbottigliamento(host());
             EXPECT_EQ(letti.fallimenti.size(), 1u);
             // EXPECT_EQ lets the lambda go on, so this guard keeps front() from being called on
             // an empty vector.
             if (letti.fallimenti.empty())
                 return std::nullopt;
             return letti.fallimenti.front();
         },
         "Leggi_XX_PAR_REGLUTEM"},
    };
    for (const Caso& c : casi) {
        if (c.tabella)
            a.esegui(QStringLiteral("DROP TABLE ") + QString::fromLatin1(c.tabella));
        // Clearing per case makes the later count of one text refer to this failure alone.
        a.dialoghi.svuota();
        const std::optional<Fallimento> f = c.leggi();
        ASSERT_TRUE(f.has_value()) << c.routine;
        EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
        riporta(s, *f);
        // Fatal, since the next check indexes the first text.
        ASSERT_EQ(testi().size(), 1) << c.routine;
        EXPECT_TRUE(testi()[0].startsWith(QStringLiteral("Si è verificato il seguente errore "
                                                         "nella Sub ") +
                                          QString::fromLatin1(c.routine)))
            << testi()[0].toStdString();
    }
}

} // namespace
