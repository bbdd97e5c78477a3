/*
 * Checks how a register row is built, from the duty in exact cents up to the printed columns. The
 * fixture reads a movement from the test database, sets the state as the selection would and runs
 * iniziaRiga and then Prepara_Riga_RAcc, showing the failures of one step before the next begins.
 * The state carries totals and numbering from row to row, so tests that compare separate cases put
 * it back with statoDiProva() in between.
 */
#include "RegistroAcciseDiProva.h"
#include "excise/register/LineaRegistroAccise.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

namespace {

TEST(AccisaRiga, CentesimiEsattiConPercentualeEArrotondamento) {
    // A rate of 10000000 is 100 per hectolitre, so 4.5 litres owe 4.50, or 450 cents. A rounding
    // step above zero takes the duty up to the next multiple, not to the nearest: 1.001 with step
    // 0.005 becomes 1.005, then 101 cents. A step of zero or below leaves plain rounding to the
    // cent. 2.675 must give 268 although its binary value lies just under the half cent, so the
    // sum has to work on decimal digits.
    const struct {
        double litri;
        qint64 aliquota; // hundred-thousandths per hectolitre
        double percentuale;
        double arrotondamento;
        qint64 centesimi;
    } casi[] = {
        {4.5, 10000000, 100, 0, 450},
        {4.5, 10000000, 100, 1, 500},
        {4.5, 10000000, 100, 0.5, 450},
        {4.4, 10000000, 100, 0.5, 450},
        {4.5, 10000000, 50, 0, 225},
        {4.5, 10000000, 0, 0, 0},
        {4.5, 0, 100, 1, 0},
        {2.675, 10000000, 100, 0, 268},
        {1000, 12345, 100, 0, 123},
        {0.1 * 3, 10000000, 100, 0, 30},
        {123.456, 365432, 100, 0, 451},
        // a remainder in the last of the 22 decimals still goes up a step
        {1.000000001, 1, 0.0001, 0.01, 1},
        {1.001, 10000000, 100, 0.005, 101},
        {-4.5, -10000000, 100, 0, 450},
        {4.4, 10000000, 100, -1, 440},
        {10, 10000000, 33.3333, 0, 333},
        {123456789.123456789, 99999999999, 100, 0, 123456789122222},
        {123456789.123456789, 99999999999, 99.9999, 0.0001, 123456665665433},
    };
    for (const auto& c : casi)
        EXPECT_EQ(accisaRiga(c.litri, AliquotaAccisa::daCentomillesimi(c.aliquota), c.percentuale,
                             c.arrotondamento)
                      .centesimi(),
                  c.centesimi)
            << c.litri << " " << c.aliquota << " " << c.percentuale << " " << c.arrotondamento;
}

// A flag of a row is the character of its flags filled with zeros to fifteen.
TEST(StatoRegistroAccise, FlagStampatoComeIFlagRiempitiDiZeri) {
    for (const QString& flags :
         {QString(), QStringLiteral("1"), QStringLiteral("00000"), QStringLiteral("000001"),
          QStringLiteral("0000012"), QStringLiteral("000000000000000"),
          QStringLiteral("12345678901234567"), QStringLiteral("     2")}) {
        // Flags longer than fifteen are cut, and blanks inside them stay blanks: only the missing
        // tail becomes zeros.
        const QString riempiti = (flags + QString(15, u'0')).left(15);
        for (int posizione = 0; posizione < 15; ++posizione)
            EXPECT_EQ(StatoRegistroAccise::flagStampato(flags, posizione), riempiti.at(posizione))
                << qPrintable(flags) << " " << posizione;
    }
}

TEST(DatiRientroFuoriProcedura, TestoDiScambioDiSessantaCaratteri) {
    // The text is 15 + 10 + 25 + 10 characters: number, date, article and duty, the last one
    // right-aligned and without closing zeros, so 4,50 reads 4,5.
    DatiRientroFuoriProcedura d{QStringLiteral("125/DAA"), QStringLiteral("12/03/2024"),
                                QStringLiteral("VINO075"), Importo::daCentesimi(450)};
    EXPECT_EQ(d.testo(), QStringLiteral("125/DAA        12/03/2024VINO075") + QString(18, u' ') +
                             QStringLiteral("       4,5"));
    // Overlong values are cut at opposite ends: the number keeps its first 15 characters, the duty
    // its last 10, so 1234567890,12 loses its leading digits.
    d.numero = QStringLiteral("1234567890123456/B");
    d.accisa = Importo::daCentesimi(123456789012);
    EXPECT_EQ(d.testo().left(15), QStringLiteral("123456789012345"));
    EXPECT_EQ(d.testo().right(10), QStringLiteral("4567890,12"));
}

class LineaRegistroAcciseTest : public RegistroAcciseDiProva {
protected:
    // Looks a movement up by the first column of its header. If none matches, the result has no
    // rows, so callers check righe before they take the first one.
    MovimentoAccise movimento(int prg) {
        MovimentoAccise trovato;
        EXPECT_TRUE(scorriMovimentiAccise(a.azienda, QDate(2000, 1, 1), QDate(2099, 1, 1),
                                          [&](const MovimentoAccise& m) {
                                              if (m.testa.value(0).toInt() == prg)
                                                  trovato = m;
                                              return true;
                                          })
                        .ok());
        return trovato;
    }
    // The register row of a row as the scan builds it: each step's failures shown before the
    // next.
    RigheRegistroAccise righe(LineaRegistroAccise& linea, const TestaMovimentoAccise& testa,
                              const RigaMovimentoAccise& riga) {
        RigheRegistroAccise r = linea.iniziaRiga(riga);
        riporta(cache.contesto(), r.fallimenti);
        // The second step carries on from the row of the first and gives back only its own
        // failures, so nothing is shown twice.
        r = linea.Prepara_Riga_RAcc(testa, riga, std::move(r));
        riporta(cache.contesto(), r.fallimenti);
        return r;
    }
    // The register row of the first row of a movement, as the selection leaves the state.
    RigheRegistroAccise costruisci(int prg, qint64 aliquota = 10000000) {
        const MovimentoAccise m = movimento(prg);
        EXPECT_FALSE(m.righe.empty());
        stato.Iso_Naz_Cliente = QStringLiteral("DE");
        stato.Val_Accisa_Mov = AliquotaAccisa::daCentomillesimi(aliquota);
        LineaRegistroAccise linea(cache, stato, scelta, a.dialoghi,
                                  [this](const DatiRientroFuoriProcedura& d) {
                                      richiesteRientro << d.testo();
                                      vociAllaRichiesta = a.dialoghi.voci().size();
                                      return rispostaRientro;
                                  });
        // The check above doesn't stop the function, so an empty row stands in here; front() on an
        // empty list would be undefined.
        return righe(linea, m.testa, m.righe.empty() ? RigaMovimentoAccise{} : m.righe.front());
    }
    // Starts at -1 so that "never asked" differs from "asked with no message shown".
    qsizetype vociAllaRichiesta = -1; // the messages shown when the duty of a return was asked
    // In the first line of a row, index 0 is the number, 8 the litres, 9 the duty charged, 10 the
    // duty discharged and 11 the balance.
    static QStringList colonne(const QString& riga) { return riga.split(u'|'); }
    // Changes all the rows of the movement; an empty rif is stored as null, not as empty text.
    void flags(int prg, const QString& f, const QString& rif = {}) {
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = ?, des_campo_libero3 = ? WHERE "
                 "prg_movimento = ?",
                 {f, rif.isEmpty() ? QVariant() : QVariant(rif), prg});
    }
};

TEST_F(LineaRegistroAcciseTest, NumeroDellaRigaPerStampaERistampa) {
    // In a reprint a note, even a single blank, keeps the stored number 30 and leaves PMovMag at
    // 0; without a note the row takes the next number, 45. The duty is printed in both cases, but
    // a reprinted row adds nothing to the totals and leaves the balance blank. Only the first
    // print charges 450 cents and shows 995,50.
    const struct {
        const char* flags;
        int ristampa;
        const char* nota;
        const char* numero;
        int pMovMag;
        qint64 carico; // Totali_Operazione(0) after the row
        const char* saldo;
    } casi[] = {
        {"000000000000000", 0, "", "45", 1, 450, "    995,50"},
        {"000001000000000", 1, "nota", "30", 0, 0, "          "},
        {"000001000000000", 1, " ", "30", 0, 0, "          "},
        {"000001000000000", 1, "", "45", 1, 0, "          "},
        {"000002000000000", 1, "", "45", 1, 0, "          "},
    };
    for (const auto& c : casi) {
        flags(41, QString::fromLatin1(c.flags), QStringLiteral("2024PR123          30"));
        stato = statoDiProva();
        stato.RiStampa = c.ristampa;
        stato.Nota = QString::fromLatin1(c.nota);
        const RigheRegistroAccise r = costruisci(41);
        const QStringList col = colonne(r.riga1);
        EXPECT_EQ(col[0].trimmed(), QString::fromLatin1(c.numero)) << c.flags << c.nota;
        EXPECT_EQ(stato.PMovMag, c.pMovMag) << c.flags << c.nota;
        EXPECT_EQ(col[9], QStringLiteral("    4,50")) << c.flags;
        EXPECT_EQ(stato.Totali_Operazione[0].centesimi(), c.carico) << c.flags << c.nota;
        EXPECT_EQ(stato.Totali_Operazione[2].centesimi(), c.carico) << c.flags << c.nota;
        EXPECT_EQ(col[11], QString::fromLatin1(c.saldo)) << c.flags << c.nota;
        EXPECT_EQ(stato.Num_Opz, 1);
    }
}

TEST_F(LineaRegistroAcciseTest, RettificaNegativaConIlNumeroMemorizzato) {
    flags(41, QStringLiteral("000001000000000"), QStringLiteral("2024PR123          45"));
    flags(42, QStringLiteral("000001100000000"), QStringLiteral("2024PR123          46"));
    // An adjustment turns the sign of the duty round and keeps the stored numbers, so PMovMag
    // stays 0. Row 45 gives 1.000,00 + 4,50 = 1.004,50, and row 46 starts from there, as the state
    // is not reset, and returns to 1.000,00.
    stato.Rettifica = 1;
    const RigheRegistroAccise uscita = costruisci(41);
    EXPECT_EQ(uscita.riga1, QStringLiteral("    45|12/03/2024|EAD|125    |12/03/2024|WEINHAUS "
                                           "MUELLER GMBH               |DE|22042138    |    4,50|"
                                           "   -4,50|        |  1.004,50|"));
    const RigheRegistroAccise rientro = costruisci(42);
    EXPECT_EQ(colonne(rientro.riga1)[0], QStringLiteral("    46"));
    EXPECT_EQ(colonne(rientro.riga1)[10], QStringLiteral("   -4,50"));
    EXPECT_EQ(colonne(rientro.riga1)[11], QStringLiteral("  1.000,00"));
    EXPECT_EQ(stato.PMovMag, 0);
    EXPECT_EQ(stato.Totali_Operazione[0].centesimi(), -900);
    EXPECT_EQ(stato.Totali_Operazione[1].centesimi(), 0);
    EXPECT_EQ(stato.Totali_Operazione[2].centesimi(), -450);
    EXPECT_EQ(stato.Var_Cauzione, Importo());
}

TEST_F(LineaRegistroAcciseTest, SenzaAliquotaLitriEAccisaZero) {
    // With no rate the litres are still printed; only the duty is zero, and so the balance doesn't
    // move.
    const RigheRegistroAccise r = costruisci(41, 0);
    EXPECT_EQ(colonne(r.riga1)[8], QStringLiteral("    4,50"));
    EXPECT_EQ(colonne(r.riga1)[9], QStringLiteral("    0,00"));
    EXPECT_EQ(colonne(r.riga1)[11], QStringLiteral("  1.000,00"));
}

TEST_F(LineaRegistroAcciseTest, StampaDiControlloSenzaSaldo) {
    // A control print leaves the balance column blank and Var_Cauzione at zero, yet the duty still
    // counts in the totals.
    scelta.tipoStampa = TipoStampaAccise::Verifica;
    const RigheRegistroAccise r = costruisci(41);
    EXPECT_EQ(colonne(r.riga1)[11], QString(10, u' '));
    EXPECT_EQ(stato.Totali_Operazione[0].centesimi(), 450);
    EXPECT_EQ(stato.Var_Cauzione, Importo());
}

TEST_F(LineaRegistroAcciseTest, SenzaConversioneZeroLitriEUnSoloRiporto) {
    // Without conversion factors the litres can't be worked out: they become zero, and the duty
    // with them. The row is still built, and the failure is shown once.
    a.esegui("DELETE FROM MG_ARTBASEUM");
    const RigheRegistroAccise r = costruisci(41);
    EXPECT_EQ(colonne(r.riga1)[8], QStringLiteral("    0,00"));
    EXPECT_EQ(colonne(r.riga1)[9], QStringLiteral("    0,00"));
    EXPECT_EQ(colonne(r.riga1)[11], QStringLiteral("  1.000,00"));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(QStringLiteral("Calcola_QTA_RA")));
}

// One line builder keeps an article's factors by unit: a row in cases of six between rows in
// bottles has its own litres.
TEST_F(LineaRegistroAcciseTest, FattoriDellArticoloPerUnita) {
    // Six bottles make a case, so 2 cases are 12 bottles of 0.75 litres, or 9.0 litres.
    a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
             "mlt_unimis_div) VALUES ('VINO075', 'CT', 0, 1, 6)");
    const MovimentoAccise m = movimento(41);
    ASSERT_FALSE(m.righe.empty());
    stato.Val_Accisa_Mov = AliquotaAccisa::daCentomillesimi(10000000);
    // A single builder serves the three rows, because costruisci would make a new one each time
    // and never reuse a factor. The bottles come round again after the cases to show that the
    // factor of CT did not replace theirs.
    LineaRegistroAccise linea(cache, stato, scelta, a.dialoghi, {});
    const RigaMovimentoAccise bottiglie = m.righe.front();
    RigaMovimentoAccise cartoni = bottiglie;
    cartoni.Cod_Um_Doc = QStringLiteral("CT");
    cartoni.Qta_Merce = 2;
    for (const auto& [riga, litri] :
         {std::pair{bottiglie, 4.5}, std::pair{cartoni, 9.0}, std::pair{bottiglie, 4.5}})
        EXPECT_DOUBLE_EQ(righe(linea, m.testa, riga).quantita.litri, litri)
            << riga.Cod_Um_Doc.toStdString();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(LineaRegistroAcciseTest, QuantitaNonCalcolataMostrataPrimaDellAccisaDelRientro) {
    a.esegui("DELETE FROM MG_ARTBASEUM");
    flags(42, QStringLiteral("000000000000000"));
    const MovimentoAccise m = movimento(42);
    ASSERT_FALSE(m.righe.empty());
    LineaRegistroAccise linea(cache, stato, scelta, a.dialoghi,
                              [this](const DatiRientroFuoriProcedura& d) {
                                  richiesteRientro << d.testo();
                                  return QStringLiteral("3,25");
                              });
    // The steps are called directly, not through righe, to see that a failure is handed back and
    // not shown by the builder itself.
    RigheRegistroAccise r = linea.iniziaRiga(m.righe.front());
    ASSERT_EQ(r.fallimenti.size(), 1u); // given back, not shown
    EXPECT_EQ(r.fallimenti[0].routine, QStringLiteral("Calcola_QTA_RA"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(richiesteRientro.isEmpty()); // asked by the second step
    r = linea.Prepara_Riga_RAcc(m.testa, m.righe.front(), std::move(r));
    // The failure of the first step is gone from the result by now, so a caller that wants to show
    // it must do so between the two steps.
    EXPECT_TRUE(r.fallimenti.empty());
    EXPECT_EQ(richiesteRientro.size(), 1);
    EXPECT_EQ(colonne(r.riga1)[10], QStringLiteral("    3,25"));

    // As the scan builds it: the failure is on screen before the question.
    stato = statoDiProva();
    richiesteRientro.clear();
    rispostaRientro = QStringLiteral("3,25");
    costruisci(42);
    ASSERT_EQ(richiesteRientro.size(), 1);
    // One message was already on screen when the duty was asked, and the count after the run is
    // still one.
    EXPECT_EQ(vociAllaRichiesta, 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(QStringLiteral("Calcola_QTA_RA")));
}

TEST_F(LineaRegistroAcciseTest, LitriConEsenzaPuntoDelleMigliaia) {
    // An article of one litre, so that pieces and litres are the same number.
    articolo(QStringLiteral("VINO1L"), QStringLiteral("22042138"), QStringLiteral("1"));
    // The column is 8 characters wide: 1.234,50 just fits, while 12.345,50 would take 9, so the
    // point is dropped.
    for (const auto& [pezzi, atteso] :
         {std::pair{1234.5, "1.234,50"}, std::pair{12345.5, "12345,50"}}) {
        a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 41");
        riga(41, 1, QStringLiteral("VINO1L"), QStringLiteral("DAA"), QStringLiteral("2024-03-12"),
             QStringLiteral("000000000000000"), pezzi);
        EXPECT_EQ(colonne(costruisci(41).riga1)[8], QString::fromLatin1(atteso));
    }
}

TEST_F(LineaRegistroAcciseTest, RientroFuoriProceduraChiedeLAccisa) {
    flags(42, QStringLiteral("000000000000000"));
    // A reply of 0 is valid and gives a duty of zero. An empty reply is a failure: it is reported,
    // and the row falls back on the computed 4,50.
    const struct {
        const char* risposta;
        const char* colonna;
        int riporti;
    } casi[] = {{"3,25", "    3,25", 0}, {"0", "    0,00", 0}, {"", "    4,50", 1}};
    for (const auto& c : casi) {
        stato = statoDiProva();
        richiesteRientro.clear();
        a.dialoghi.svuota();
        rispostaRientro = QString::fromLatin1(c.risposta);
        const RigheRegistroAccise r = costruisci(42);
        ASSERT_EQ(richiesteRientro.size(), 1);
        EXPECT_EQ(richiesteRientro[0], QStringLiteral("125/DAA        12/03/2024VINO075") +
                                           QString(18, u' ') + QStringLiteral("       4,5"));
        EXPECT_EQ(colonne(r.riga1)[10], QString::fromLatin1(c.colonna)) << c.risposta;
        // The total and the balance follow the duty actually used, so a reply of 3,25 leads to
        // 1.003,25.
        EXPECT_EQ(stato.Totali_Operazione[1], r.accisa);
        EXPECT_EQ(stato.saldo(), Importo::daCentesimi(100000) + r.accisa);
        ASSERT_EQ(a.dialoghi.voci().size(), c.riporti) << c.risposta;
        if (c.riporti) {
            EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(QStringLiteral(
                "Si è verificato un errore sul campo 0 della Sub Prepara_Riga_RAcc.")));
        }
    }
    // Returned through the DAA return procedure ("01") or printed ("10"): the computed duty.
    for (const char* f : {"000000100000000", "000001000000000"}) {
        // A mark at position 5 or 6 is enough to skip the question.
        flags(42, QString::fromLatin1(f));
        stato = statoDiProva();
        stato.RiStampa = 1;
        richiesteRientro.clear();
        costruisci(42);
        EXPECT_TRUE(richiesteRientro.isEmpty()) << f;
    }
}

TEST_F(LineaRegistroAcciseTest, AltreNotizieSulleRigheDueETre) {
    // Here the second and third lines have a single field of 22 characters where the first line
    // has type, number and date, so the party's column is at index 3 and not 5.
    scelta.stampaRiga2 = true;
    RigheRegistroAccise r = costruisci(41);
    EXPECT_EQ(r.riga2.size(), 132);
    EXPECT_EQ(r.riga3.size(), 132);
    EXPECT_EQ(r.riga2,
              QStringLiteral("      |N.ARC     |24ITA0000000000123456 |") +
                  QStringLiteral("DE00123456789  DE123456789").leftJustified(36) +
                  QStringLiteral("|  |VINO075     |        |        |        |          |"));
    EXPECT_EQ(r.riga3,
              QStringLiteral("      |N.DRAFT   |DRAFT0001             |") + QString(36, u' ') +
                  QStringLiteral("|  |            |        |        |        |          |"));
    // The rate takes the place of the blanks in the party's column of the third line.
    scelta.valoreAccisaPerHl = true;
    stato = statoDiProva();
    r = costruisci(41);
    EXPECT_EQ(colonne(r.riga3)[3], QStringLiteral("Valore Accisa per HL: 100").leftJustified(36));

    // Switched off, the second line still comes back with its separators, at the same width.
    scelta.stampaRiga2 = false;
    stato = statoDiProva();
    r = costruisci(41);
    EXPECT_EQ(r.riga2,
              QStringLiteral("      |          |                      |") + QString(36, u' ') +
                  QStringLiteral("|  |            |        |        |        |          |"));
}

TEST_F(LineaRegistroAcciseTest, NazioneDelCliente) {
    // A copy of the header, so that its customer can be set to null further down without touching
    // the database.
    QSqlRecord testa = movimento(41).testa;
    NazioneCliente n = Leggi_Codice_Nazione(cache, testa, 2).valore;
    EXPECT_EQ(n.codice, QStringLiteral("004"));
    EXPECT_EQ(n.area, QStringLiteral("1"));
    EXPECT_EQ(n.iso, QStringLiteral("DE"));
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '777' WHERE cod_anagra = '000123'");
    // A new cache is needed, as the first one has already read this party. The unknown code 777 is
    // kept as it is, with area 0 and no ISO code; with no customer the code is empty too.
    CacheLetture nuova(host);
    n = Leggi_Codice_Nazione(nuova, testa, 2).valore;
    EXPECT_EQ(n.codice, QStringLiteral("777"));
    EXPECT_EQ(n.area, QStringLiteral("0"));
    EXPECT_EQ(n.iso, QString());
    testa.setValue(QStringLiteral("cod_clifor_c"), QVariant());
    n = Leggi_Codice_Nazione(nuova, testa, 2).valore;
    EXPECT_EQ(n.codice, QString());
    EXPECT_EQ(n.area, QStringLiteral("0"));
}

} // namespace
