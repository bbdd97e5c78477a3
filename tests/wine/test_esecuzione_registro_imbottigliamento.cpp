#include "AmbienteFinestreVino.h"

#include "registers/ProgressiviFormati.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "suitedb/RecordProgressivi.h"
#include "wine/EsecuzioneRegistroImbottigliamento.h"
#include "wine/FrmZqRegImb.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using P = ParametriRegistroImbottigliamento;

const QString kNonStampata = QString(15, u'0');
const QString kStampata = QStringLiteral("01") + QString(13, u'0');

class RegistroImb : public AmbienteFinestreVino {
protected:
    std::unique_ptr<FrmZqRegImb> finestra;
    int prossimoMovimento = 1;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        for (const int anno : {2023, 2024, QDate::currentDate().year()})
            a.esegui(a.archivi(),
                     "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                     "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
                     {anno});
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('001', 'Cantina', 0, 0), ('002', 'Terzi', 1, 0), ('003', 'Magazzino', 0, 0)");
        a.esegui(a.archivi(), "INSERT OR REPLACE INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) "
                              "VALUES ('CAR', '+'), ('SCA', '-')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('IMBO', "
                 "'Imbottigliamento'), ('IMBS', 'Scarico botte')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                 "des_campo_libero4, flg_gest_lotti) VALUES ('VRB075', 'Rosso 0,75 l', 'DOC', "
                 "'0,75', '0'), ('VRS01', 'Rosso sfuso', 'DOC', '1', '0')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VRB075', 'NR', 1, 1, 1), ('VRS01', 'LT', 1, 1, 1)");
        ContestoSuite s{a.azienda, a.dialoghi};
        creaParametriRegistroCantinaSeManca(s);
        const auto letto = leggiParametriRegistroImbottigliamento(s);
        P p = letto.parametri;
        p.tipiDoc[0] = "IMBO";
        p.tipiDoc[3] = "IMBS";
        p.opzioni = "00";
        p.layout = P::layoutPredefiniti();
        ASSERT_TRUE(salvaParametriRegistroImbottigliamento(s, letto.esito == Esito::kTrovato, p));
    }
    void progressivo(const QString& deposito, qint32 riga, qint16 pagina, const QString& data) {
        ContestoSuite s{a.azienda, a.dialoghi};
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s, 0, "RIMB", deposito, 2024, riga, pagina, data));
    }
    // A movement of one row; its number.
    int movimento(const QString& tipo, const QString& data, const QString& art, const QString& um,
                  double quantita, const QString& causale, const QVariant& flags = kNonStampata,
                  const QString& deposito = "001", const QString& numero = "120") {
        const int prg = prossimoMovimento++;
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, sig_serie_doc, "
                 "Dat_Doc, dat_movimento, ora_movimento, num_esercizio, cod_dep_mov) VALUES (?, "
                 "?, ?, 'A', ?, ?, '10:00', 2024, ?)",
                 {prg, tipo, numero, data, data, deposito});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, cod_dep_mov, "
                 "Cod_Caumag, dat_movimento, num_esercizio, des_campo_libero6) VALUES (?, 1, 1, "
                 "'A', ?, 'Rosso', ?, ?, ?, ?, ?, 2024, ?)",
                 {prg, art, um, quantita, deposito, causale, data, flags});
        return prg;
    }
    void apri() {
        finestra = std::make_unique<FrmZqRegImb>(contesto());
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(finestra->caricata());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    template <typename T> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->displayText(); }
    void scrivi(const QString& nome, const QString& t) {
        QLineEdit* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>("Cmd_Par")->setFocus();
    }
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    QString file(const QString& nome) {
        QFile f(cartella.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll());
    }
    QVariant flags(int prg) {
        return valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
    }
    std::optional<RigaFormato> formato(const QString& deposito) {
        return Leggi_XX_PRO_FORMATI(a.azienda, {"000,75000", deposito, 2024}).valore;
    }
    QVariantList progresso(const QString& deposito) {
        const auto r = a.azienda.primaRiga(
            "SELECT prg_riga, prg_pag, dat_ult_st FROM XX_PRO_REGLUTEM WHERE cod_registro = "
            "'RIMB' AND cod_dep = ? AND num_esercizio = 2024",
            {deposito});
        if (!r.valore)
            return {};
        return {r.valore->value(0).toInt(), r.valore->value(1).toInt(),
                Db::data(r.valore->value(2))};
    }
    // A final print of March on a text file, answering Yes to the questions.
    void definitivaMarzo(int domande = 1) {
        scrivi("TDataF", "31/03/2024");
        clic("Tstampa_1");
        clic("dstampa_2");
        a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
        for (int i = 0; i < domande; ++i)
            a.dialoghi.rispondi(true);
        clic("CmdOK");
    }
};

TEST_F(RegistroImb, FinalPrintOfMarchEndToEnd) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    const int imbs = movimento("IMBS", "2024-03-05", "VRS01", "LT", 900, "SCA");
    apri();
    EXPECT_EQ(testo("TData"), "01/03/2024");
    definitivaMarzo();

    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(a.dialoghi.richiesteFile().constLast().nomeFile, "RImb_20240331.txt");
    const QString stampa = file("RImb_20240331.txt");
    const qsizetype pagina4 = stampa.indexOf("Foglio n. 0004");
    const qsizetype pagina5 = stampa.indexOf("Foglio n. 0005");
    ASSERT_GE(pagina4, 0) << stampa.toStdString();
    ASSERT_GT(pagina5, pagina4) << stampa.toStdString();
    const QString registro = stampa.mid(pagina4, pagina5 - pagina4);
    const QString sommario = stampa.mid(pagina5);
    EXPECT_TRUE(registro.contains("    11|05/03/2024|"));
    EXPECT_TRUE(registro.contains("900,00|"));
    EXPECT_TRUE(registro.contains("1200|"));
    EXPECT_TRUE(registro.contains("0,750|"));
    EXPECT_FALSE(registro.contains("VRS01"));
    EXPECT_TRUE(sommario.contains(" - R I E P I L O G O"));
    EXPECT_TRUE(sommario.contains("000,75000      |Formato da Litri 0,75         |001 |"
                                  "              0|           1200|              0|"
                                  "           1200|          0,000|"))
        << sommario.toStdString();
    EXPECT_TRUE(testi().contains("Elaborazione Terminata"));
    EXPECT_FALSE(QFile::exists(cartella.filePath("RImb_20240331.log")));

    EXPECT_EQ(progresso("001"), (QVariantList{11, 5, QDate(2024, 3, 5)}));
    EXPECT_EQ(formato("001"), (RigaFormato{1200, 0, 0}));
    EXPECT_EQ(flags(imbo), "010000000000000");
    EXPECT_EQ(flags(imbs), "010000000000000");
    EXPECT_EQ(testo("Pag_Ult"), "5");
    EXPECT_EQ(c<QLabel>("Dt_Ult_St")->text(), "05/03/2024");
    EXPECT_EQ(testo("TData"), "06/03/2024");
}

TEST_F(RegistroImb, AFailedProgressWriteStoresNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    a.esegui("CREATE TRIGGER blocco BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
             "RAISE(ABORT, 'scrittura rifiutata'); END");
    apri();
    definitivaMarzo();
    EXPECT_EQ(flags(imbo), kNonStampata);
    EXPECT_EQ(formato("001"), (RigaFormato{0, 0, 0}));
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
    EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
    bool riportato = false;
    for (const auto& v : a.dialoghi.voci())
        riportato = riportato || (v.icona == Dialoghi::Icona::Critico &&
                                  v.testo.contains("scrittura rifiutata"));
    EXPECT_TRUE(riportato) << testi().join('\n').toStdString();
}

TEST_F(RegistroImb, FinalSummaryOnlyTakesOnlyTheRowsNotYetPrinted) {
    progressivo("001", 10, 3, "15/03/2024");
    const int primo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 500, "CAR", kStampata);
    const int secondo = movimento("IMBO", "2024-03-20", "VRB075", "NR", 300, "CAR");
    ASSERT_TRUE(
        Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {500, 0, 0}).ok());
    apri();
    scrivi("TData", "01/03/2024");
    c<QAbstractButton>("Solo_Riepilogo")->setChecked(true);
    definitivaMarzo(2);
    EXPECT_TRUE(testi().contains("Attenzione!!! E' stata selezionata la stampa del Solo "
                                 "Riepilogo.\n\r\n\rVuoi Continuare ?"));
    EXPECT_EQ(formato("001"), (RigaFormato{800, 0, 0}));
    EXPECT_EQ(progresso("001"), (QVariantList{11, 3 + 1, QDate(2024, 3, 20)}));
    EXPECT_EQ(flags(primo), kStampata);
    EXPECT_EQ(flags(secondo), kStampata);
}

TEST_F(RegistroImb, AllDepotsStoreTheirOwnProgressAndKeepAnUnlistedDepotApart) {
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 100, "CAR");
    movimento("IMBO", "2024-03-06", "VRB075", "NR", 40, "CAR", kNonStampata, "002", "121");
    ASSERT_TRUE(Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {7, 0, 0}).ok());
    apri();
    c<QAbstractButton>("TuttiIDepositi")->click();
    scrivi("TData", "01/03/2024");
    definitivaMarzo();
    EXPECT_EQ(progresso("999"), (QVariantList{2, 2, QDate(2024, 3, 6)}));
    EXPECT_EQ(formato("001"), (RigaFormato{107, 0, 0}));
    EXPECT_EQ(formato("002"), (RigaFormato{40, 0, 0}));
    EXPECT_TRUE(file("RImb_20240331.log").contains("<002>"));
}

TEST_F(RegistroImb, CaskLitresApartFromBottledLitresAreLogged) {
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 910, "SCA");
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    EXPECT_EQ(file("RImb_20240331.log").trimmed(),
              "Attenzione !!!. Il <Totale Scarico> con tipi Documento <IMBS->, pari a Litri 910 "
              "non coincide con il <Totale Carico> sulle bottiglie pari a Litri 900. Controllare "
              "i <Movimenti di Magazzino> del periodo selezionato.");
    bool annunciato = false;
    for (const QString& t : testi())
        annunciato = annunciato || (t.startsWith("Controllare il file <") &&
                                    t.endsWith("RImb_20240331.log> relativo ai movimenti di "
                                               "magazzino esclusi dalla stampa"));
    EXPECT_TRUE(annunciato) << testi().join('\n').toStdString();
    EXPECT_EQ(desktop.aperti.size(), 1);
}

TEST_F(RegistroImb, EqualLitresLeaveNoLog) {
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 900.004, "SCA");
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    EXPECT_FALSE(QFile::exists(cartella.filePath("RImb_20240331.log")));
    EXPECT_TRUE(testi().contains("Elaborazione Terminata"));
}

TEST_F(RegistroImb, APeriodWithoutMovementsStoresNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    apri();
    definitivaMarzo();
    EXPECT_TRUE(testi().contains("Non Ci Sono Dati contabili da trattare per il periodo "
                                 "selezionato"));
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
}

TEST_F(RegistroImb, ReprintQuestionOnTheDateOfTheLastFinalPrint) {
    progressivo("001", 10, 3, "29/02/2024");
    apri();
    scrivi("TDataF", "31/03/2024");
    scrivi("TData", "29/02/2024");
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    clic("CmdOK");
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.dialoghi.voci().constLast().titolo, "Ristampa del Registro");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("TData"));
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(RegistroImb, NoToAFinalPrintQuestionChangesNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    apri();
    scrivi("TDataF", "31/03/2024");
    clic("Tstampa_1");
    a.dialoghi.rispondi(false);
    clic("CmdOK");
    EXPECT_TRUE(testi().contains("Prima di utilizzare il presente programma si consiglia di "
                                 "eseguire le copie del Data Base di Q/.\n\rVuoi Continuare ?"));
    EXPECT_EQ(flags(imbo), kNonStampata);
    EXPECT_FALSE(formato("001").has_value());
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(RegistroImb, ControlPrintRewritesTheTotalsOnYes) {
    progressivo("001", 10, 3, "30/06/2024");
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1000, "CAR", kStampata);
    movimento("IMBO", "2024-04-05", "VRB075", "NR", 300, "SCA", kStampata);
    // The casks give the litres bottled: the run log stays empty.
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 750, "SCA", kStampata);
    ASSERT_TRUE(
        Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {1000, 400, 0}).ok());
    apri();
    clic("Tstampa_2");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240630.txt"));
    a.dialoghi.rispondi(true);
    clic("CmdOK");
    EXPECT_TRUE(testi().contains(
        "Con la presente scelta la procedura esegue un confronto fra le risultanze degli "
        "imbottigliamenti alla data dell'utima stampa in bollato (30/06/2024) e la somma delle "
        "operazioni di imbottigliamento alla stessa data (dal 01/01/2024 al 30/06/2024)."));
    EXPECT_TRUE(file("RImb_20240630.txt").contains("-100|"));
    EXPECT_EQ(a.dialoghi.voci().constLast().titolo, "Aggiornamento Progressivi Carico/Scarico");
    EXPECT_EQ(formato("001"), (RigaFormato{1000, 300, 0}));
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 6, 30)}));
}

} // namespace
