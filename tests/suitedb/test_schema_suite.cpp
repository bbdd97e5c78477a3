#include "platform/SqlDialect.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"

#include <functional>

namespace {

struct Creatore {
    const char* nome;
    std::function<qint16(ContestoSuite&)> crea;
};

const QList<Creatore>& creatori() {
    static const QList<Creatore> c{
        {"Crea_Tabelle_Q_Lutem", Crea_Tabelle_Q_Lutem},
        {"Crea_Tabelle_Olio", Crea_Tabelle_Olio},
        {"Crea_Tabelle_Vino", Crea_Tabelle_Vino},
        {"Crea_Tabelle_VEXO", Crea_Tabelle_VEXO},
        {"Crea_Tabelle_Import_Export", Crea_Tabelle_Import_Export},
        {"Crea_Tabelle_Accise", Crea_Tabelle_Accise},
    };
    return c;
}

QStringList colonneDi(Db& db, const QString& tabella) {
    QStringList nomi;
    const auto r = db.righe(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabella});
    for (const QSqlRecord& riga : r.valore)
        nomi << riga.value(0).toString();
    return nomi;
}

TEST(SchemaSuite, UnaChiamataCreaOgniTabellaConLaSuaChiaveEColonneInOrdine) {
    AmbienteSuite a;
    for (const Creatore& c : creatori())
        EXPECT_EQ(c.crea(a.contesto), 0) << c.nome;
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    int tabelle = 0;
    for (const Creatore& c : creatori()) {
        for (const QString& nome : tabelleDi(QString::fromLatin1(c.nome))) {
            ++tabelle;
            EXPECT_TRUE(a.tabellaEsiste(nome)) << nome.toStdString();
            EXPECT_TRUE(a.chiaveEsiste(nome)) << nome.toStdString();
            QStringList attese;
            for (const ColonnaSuite& colonna : tabellaSuite(nome)->colonne)
                attese << colonna.nome;
            EXPECT_EQ(colonneDi(a.db, nome), attese) << nome.toStdString();
        }
    }
    EXPECT_EQ(tabelle, 17);
    EXPECT_EQ(colonneDi(a.db, "XX_PAR_REGLUTEM").size(), 16);
    EXPECT_EQ(colonneDi(a.db, "XX_TAB_CATVINO").size(), 32);
}

TEST(SchemaSuite, UnaSecondaChiamataNonCambiaNullaESoloVinoDa2) {
    AmbienteSuite a;
    for (const Creatore& c : creatori())
        c.crea(a.contesto);
    a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi) "
             "VALUES ('0', 'A', 'x', 'y')");
    const QVariant schemaPrima = a.valore("SELECT group_concat(sql, ';') FROM sqlite_master");

    for (const Creatore& c : creatori())
        EXPECT_EQ(c.crea(a.contesto), QString(c.nome) == "Crea_Tabelle_Vino" ? 2 : 0) << c.nome;
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.conta("XX_PAR_STAMPE"), 1);
    EXPECT_EQ(a.valore("SELECT group_concat(sql, ';') FROM sqlite_master"), schemaPrima);
}

TEST(SchemaSuite, TabellaSenzaChiaveTieneLeRigheERiceveLaChiave) {
    AmbienteSuite a;
    a.esegui("CREATE TABLE XX_PAR_STAMPE (tip_sta varchar(1) NOT NULL, des_sta varchar(60) NOT "
             "NULL, riga_campi varchar(60) NOT NULL, len_campi varchar(60) NOT NULL, riga_fil "
             "varchar(60) NULL)");
    a.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('1', 'Fattura', 'r', 'l', NULL)");

    EXPECT_EQ(Crea_Tabelle_Q_Lutem(a.contesto), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.conta("XX_PAR_STAMPE"), 1);
    EXPECT_TRUE(a.chiaveEsiste("XX_PAR_STAMPE"));
    EXPECT_FALSE(
        a.db.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('1', 'Fattura', 'a', 'b', NULL)").ok());
}

TEST(SchemaSuite, ChiaveImpossibileSuRigheDoppieVieneSegnalata) {
    AmbienteSuite a;
    a.esegui("CREATE TABLE XX_TAB_TERMINALI (cod_ter varchar(3) NOT NULL)");
    a.esegui("INSERT INTO XX_TAB_TERMINALI VALUES ('T1')");
    a.esegui("INSERT INTO XX_TAB_TERMINALI VALUES ('T1')");

    EXPECT_EQ(Crea_Tabelle_VEXO(a.contesto), 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Crea_Tabelle_VEXO :\n\r"));
    EXPECT_EQ(a.conta("XX_TAB_TERMINALI"), 2);
}

TEST(SchemaSuite, VinoConCategorieGiaPresentiCreaMipaafEDa2) {
    AmbienteSuite a;
    ContestoSuite& c = a.contesto;
    ASSERT_EQ(creaTabellaSuite(c, *tabellaSuite("XX_TAB_CATVINO"), "prova"), 0);

    EXPECT_EQ(Crea_Tabelle_Vino(c), 2);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(a.tabellaEsiste("XX_TAB_MIPAAF"));
    EXPECT_TRUE(a.chiaveEsiste("XX_TAB_MIPAAF"));
}

TEST(SchemaSuite, ConnessioneChiusaUnaSegnalazionePerIstruzione) {
    AmbienteSuite a;
    a.db.chiudi();

    EXPECT_EQ(Crea_Tabelle_Q_Lutem(a.contesto), 1);
    EXPECT_EQ(a.dialoghi.voci().size(), 10);
    a.dialoghi.svuota();
    EXPECT_EQ(Crea_Tabelle_Vino(a.contesto), 1);
    EXPECT_EQ(a.dialoghi.voci().size(), 4);
    for (const auto& voce : a.dialoghi.voci())
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
}

TEST(SchemaSuite, LeLarghezzeDelleColonneValgonoAncheSulMotoreIncorporato) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto), 0);
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto), 0);

    EXPECT_TRUE(a.db.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES (?, ?)",
                            {"001", QString(30, 'x')})
                    .ok());
    const auto troppoLungo = a.db.esegui(
        "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES (?, ?)", {"002", QString(31, 'x')});
    EXPECT_EQ(troppoLungo.errore.tipo, DbError::Tipo::Altro);
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec) VALUES (?)", {"0010"}).ok());
    EXPECT_TRUE(a.db.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_15) VALUES (?, ?)",
                            {"001", QString(256, 'y')})
                    .ok());
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_15) VALUES (?, ?)",
                             {"002", QString(257, 'y')})
                     .ok());
}

TEST(SchemaSuite, LeColonneNotNullRifiutanoNull) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Accise(a.contesto), 0);
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, prg_riga, "
                             "prg_pag, val_cau_ult_stampa) VALUES ('ALCOAV', '000', 0, 0, 0)")
                     .ok());
    EXPECT_TRUE(a.db.esegui("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, val_cau_iniz, "
                            "prg_riga, prg_pag, val_cau_ult_stampa) "
                            "VALUES ('ALCOAV', '000', 0, 0, 0, 0)")
                    .ok());
}

} // namespace

namespace {

TEST(SchemaSuite, OrigineOlioDiUnaTabellaRecipientiNuovaHaTrentaCaratteri) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Olio(a.contesto), 0);
    const QString insert = "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                           "Con_Rec, Ori_Olio_Rec) VALUES (?, 'v', 1, 'A', '00', ?)";
    EXPECT_TRUE(a.db.esegui(insert, {"V1", QString(30, 'o')}).ok());
    EXPECT_FALSE(a.db.esegui(insert, {"V2", QString(31, 'o')}).ok());
}

} // namespace

namespace {

TEST(SchemaSuite, DichiarazioniSuSqlServer) {
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    const auto def = [&server](const char* tabella, const char* colonna) {
        return definizioneColonna(server, *tabellaSuite(tabella)->colonna(colonna));
    };
    EXPECT_EQ(def("XX_PRO_CATOLIO", "qta_sfridi_olive"), "qta_sfridi_olive decimal(13,5)");
    EXPECT_EQ(def("XX_PRO_CATOLIO", "qta_carichi_olive"),
              "qta_carichi_olive decimal(13,5) NOT NULL");
    EXPECT_EQ(def("XX_TAB_ORIGINE", "Cod_Ori"), "Cod_Ori varchar(15) NOT NULL");
    EXPECT_EQ(def("XX_TAB_ORIGINE", "Sp_Ori"), "Sp_Ori varchar(10) NULL");
    EXPECT_EQ(def("XX_PRO_REGLUTEM", "prg_riga"), "prg_riga numeric NOT NULL");
    EXPECT_EQ(def("XX_PRO_REGLUTEM", "dat_ult_st"), "dat_ult_st datetime NULL");
    EXPECT_EQ(def("XX_PRO_REG1", "ult_numero"), "ult_numero int");
    EXPECT_EQ(tabellaSuite("XX_PRO_REG2")->nomeChiave(), "XPKXX_PRO_REG2");
    EXPECT_EQ(tabellaSuite("XX_TAB_IMPORT")->chiave,
              QStringList({"Tipo_Imp_Q", "Tipo_Tab", "Cod_Tab_Q"}));
}

} // namespace
