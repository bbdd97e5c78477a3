/*
 * Pins down the text rules for vessels: how typed codes, types and capacities are normalised or
 * refused, how a request is packed into a string by position, and how movements become the lines,
 * the drawing and the total of a vessel's contents. The inputs are built in memory and handed
 * straight to free functions, so the tests share no state and can run in any order. Padding
 * counts: several checks compare whole lines or cut columns out of them by character position.
 */
#include "core/RichiestaQ_TB_REC.h"
#include "suitedb/MovimentiRecipiente.h"
#include "vessels/ContenutoRecipiente.h"
#include "vessels/RegoleRecipiente.h"

#include <gtest/gtest.h>

namespace {

TEST(RegoleRecipiente, CodiceMaiuscoloSenzaBlanchiAgliEstremiConAvvisoDelBlancoInterno) {
    const CodiceRecipiente c = normalizzaCodice(QStringLiteral(" ab 1 "));
    EXPECT_EQ(c.codice, "AB 1");
    EXPECT_EQ(c.avviso, "Attenzione, non è ammesso il carattere <spazio> all'interno del codice "
                        "dei recipienti");
    // An apostrophe is turned into a blank, so "v'2" becomes "V 2" and then earns the same kind of
    // warning as a typed inner blank.
    const CodiceRecipiente apostrofo = normalizzaCodice(QStringLiteral("v'2"));
    EXPECT_EQ(apostrofo.codice, "V 2");
    EXPECT_FALSE(apostrofo.avviso.isEmpty());
    EXPECT_TRUE(normalizzaCodice(QStringLiteral("v1")).avviso.isEmpty());
}

TEST(RegoleRecipiente, VoceDelTipoDalCodiceMemorizzato) {
    struct Caso {
        bool olio;
        const char* codice;
        const char* voce;
    };
    // An empty stored code shows as the "A" entry, so the way back is not symmetrical: "" gives "A
    // - Acciaio", which gives "A".
    for (const Caso& c :
         {Caso{false, "C", "C  - Legno"}, Caso{false, "", "A  - Acciaio"},
          Caso{false, "E", "E  - Altro"}, Caso{true, "03", "03 - vasca acciaio interrata"}}) {
        SCOPED_TRACE(c.codice);
        const int i = indiceTipoRecipiente(c.olio, QString::fromUtf8(c.codice));
        // Must stop the test here, because at() may not be called with a negative index.
        ASSERT_GE(i, 0);
        EXPECT_EQ(vociTipoRecipiente(c.olio).at(i), QString::fromUtf8(c.voce));
        EXPECT_EQ(codiceTipoRecipiente(QString::fromUtf8(c.voce)),
                  QString::fromUtf8(c.codice).isEmpty() ? "A" : QString::fromUtf8(c.codice));
    }
    // Entry 0 of the list carries no code, which keeps "nothing chosen" apart from "A".
    EXPECT_EQ(codiceTipoRecipiente(vociTipoRecipiente(false).at(0)), "");
}

TEST(RegoleRecipiente, FornitoreCapacitaESilos) {
    // Numeric supplier codes are trimmed and padded with zeros to six digits; text that is not a
    // number passes unchanged.
    EXPECT_EQ(codiceFornitore(QStringLiteral(" 12 ")), "000012");
    EXPECT_EQ(codiceFornitore(QStringLiteral("ROSSI")), "ROSSI");
    EXPECT_EQ(capacitaUscita(QStringLiteral("  ")), "0");
    // 916 kg at a density of 0,916 make 916 / 0.916 = 1000 litres; the density is read with a
    // decimal comma.
    EXPECT_EQ(suggerimentoCapacitaOlio(QStringLiteral("916"), QStringLiteral("0,916")),
              "Capacità del Contenitore in Kg. Pari a Lt:1000");
    // Only the leading digit of the chosen entry is kept, with the number or plate appended. An
    // empty choice counts as "0", and indiceSilos and numeroSilos split the joined text again.
    EXPECT_EQ(Clib1_Rec(QStringLiteral("2 - Autocisterna Proprietà"), QStringLiteral("AB123CD")),
              "2AB123CD");
    EXPECT_EQ(Clib1_Rec(QStringLiteral("0 - Silos (normale)"), QString()), "0");
    EXPECT_EQ(Clib1_Rec(QString(), QString()), "0");
    EXPECT_EQ(indiceSilos(QStringLiteral("2AB123CD")), 2);
    EXPECT_EQ(numeroSilos(QStringLiteral("2AB123CD")), "AB123CD");
    EXPECT_EQ(etichettaNumeroSilos(0), "");
    EXPECT_EQ(etichettaNumeroSilos(1), "Numero");
    EXPECT_EQ(etichettaNumeroSilos(3), "Targa:");
}

TEST(RegoleRecipiente, ControlliPrimaDelSalvataggio) {
    struct Caso {
        const char* codice;
        const char* descrizione;
        const char* capacita;
        const char* messaggio; // nullptr: saved
        // Read only when a message is expected; in the accepted case it is a filler.
        CampoRecipiente campo;
    };
    // The capacity is judged as text: "0" and an empty string are refused, while "0,00" is
    // accepted. Code and description are refused when they hold nothing but blanks.
    const Caso casi[] = {
        {"   ", "Vasca", "10", "Il codice della Record non può essere nullo.",
         CampoRecipiente::Codice},
        {"V1", " ", "10", "La descrizione della Tabella non può essere nulla.",
         CampoRecipiente::Descrizione},
        {"V1", "Vasca", "0", "La capacità del contenitore non può essere nulla.",
         CampoRecipiente::Capacita},
        {"V1", "Vasca", "", "La capacità del contenitore non può essere nulla.",
         CampoRecipiente::Capacita},
        {"V1", "Vasca", "0,00", nullptr, CampoRecipiente::Codice},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.capacita);
        const auto r = Controlla_Salva_Recipiente(QString::fromUtf8(c.codice),
                                                  QString::fromUtf8(c.descrizione),
                                                  QString::fromUtf8(c.capacita));
        if (!c.messaggio) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(r->campo, c.campo);
    }
}

TEST(RichiestaQ_TB_REC, PeriodoDepositoCodiceEPosizioni) {
    // The positions are year 4, start date 10, end date 10, depot 3, code 10 padded with blanks,
    // then two numbers of 2 digits: 41 characters in all. Writing the parsed request must give
    // back the same string, padding included.
    const auto r =
        leggiRichiestaQ_TB_REC(9999, QStringLiteral("202501/01/202531/12/2025000V1        0302"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->anno, "2025");
    EXPECT_EQ(r->dataInizio, "01/01/2025");
    EXPECT_EQ(r->dataFine, "31/12/2025");
    EXPECT_EQ(r->deposito, "000");
    EXPECT_EQ(r->codice, "V1");
    EXPECT_EQ(r->posizioneOrigine, 3);
    EXPECT_EQ(r->posizioneCategoria, 2);
    EXPECT_EQ(scriviRichiestaQ_TB_REC(*r), "202501/01/202531/12/2025000V1        0302");

    // The text may end after the code, even unpadded; the missing origin position then reads as 0.
    const auto senzaPosizioni =
        leggiRichiestaQ_TB_REC(9999, QStringLiteral("202501/01/202531/12/2025001V2"));
    ASSERT_TRUE(senzaPosizioni);
    EXPECT_EQ(senzaPosizioni->codice, "V2");
    EXPECT_EQ(senzaPosizioni->posizioneOrigine, 0);

    // The first argument selects the layout: with 8888 the whole text is the code, and with 0
    // there is no request at all.
    const auto soloCodice = leggiRichiestaQ_TB_REC(8888, QStringLiteral("V1"));
    ASSERT_TRUE(soloCodice);
    EXPECT_EQ(soloCodice->codice, "V1");
    EXPECT_TRUE(soloCodice->anno.isEmpty());
    EXPECT_FALSE(leggiRichiestaQ_TB_REC(0, QStringLiteral("V1")));
}

MovimentoRecipiente movimento(qint32 prg, qint16 riga, const QDate& data, const char* ora,
                              double qta) {
    MovimentoRecipiente m;
    m.prg_movimento = prg;
    m.prg_movimento_riga = riga;
    m.dat_movimento = data;
    m.ora_movimento = QString::fromLatin1(ora);
    m.Cod_Art = QStringLiteral("ART1");
    m.segno = QStringLiteral("+");
    m.quantita = qta;
    return m;
}

TEST(ContenutoRecipiente, LineaDiUnMovimentoEQuantitaTroncate) {
    EXPECT_EQ(lineaMovimento(movimento(15, 1, QDate(2025, 3, 5), "08:30", 12.5), true, false),
              "|05/03/2025|08:30|ART1         |+|LT|   12,50|      15|  1|      15");
    // 2.125 must give 2,12 and not 2,13. The text is right-aligned in 8 characters, without a
    // thousands separator.
    EXPECT_EQ(testoQuantita(2.125), "    2,12");
    EXPECT_EQ(testoQuantita(1234.5), " 1234,50");
    EXPECT_EQ(testoQuantita(0), "    0,00");
    EXPECT_EQ(lineaSaldoPrecedente(QStringLiteral("30/06/2025"), 0, false),
              "|30/06/2025|00:00|Saldo Preced.|-|KG|    0,00|********");
    MovimentoRecipiente fuori = movimento(15, 1, QDate(2025, 3, 5), "08:30", 1);
    fuori.fuoriSfuso = true;
    fuori.Cod_Lotto = QStringLiteral("L7");
    // Column 34 holds the unit, which gives way to "**" for a movement outside the bulk goods.
    // Column 46 holds the movement number, or the lot when the last argument is true.
    EXPECT_EQ(lineaMovimento(fuori, false, true).mid(34, 2), "**");
    EXPECT_EQ(lineaMovimento(fuori, false, true).mid(46, 8), "L7      ");
}

TEST(ContenutoRecipiente, PiuRecentiPrimaPerDataEOraPoiPerMovimentoERiga) {
    ScansioneRecipiente s;
    s.movimenti = {movimento(1, 1, QDate(2025, 3, 5), "08:30", 1),
                   movimento(2, 1, QDate(2025, 3, 5), "10:00", 1),
                   movimento(3, 1, QDate(2025, 3, 4), "23:00", 1),
                   movimento(1, 2, QDate(2025, 3, 5), "08:30", 1)};
    OpzioniListaContenuto o;
    o.saldoPrecedente = 5;
    o.dataSaldi = QStringLiteral("04/03/2025");
    const QStringList linee = costruisciListaContenuto(s, o).linee;
    ASSERT_EQ(linee.size(), 5);
    QStringList chiavi;
    // Builds "movement.row" from columns 59 and 55. The previous balance line ends before both, so
    // its key is just "." and shows that it comes last.
    for (const QString& l : linee)
        chiavi << l.mid(59).trimmed() + u'.' + l.mid(55, 3).trimmed();
    EXPECT_EQ(chiavi, (QStringList{"2.1", "1.2", "1.1", "3.1", "."}));
}

TEST(ContenutoRecipiente, SaldoSalvatoSoloPerIlPeriodoDalGiornoDopo) {
    // The two dates come in different formats, dd/mm/yyyy and yyyymmdd. A start before the day
    // after the balance would overlap it, a later one would leave a gap; an invalid or empty
    // balance date never matches.
    EXPECT_TRUE(usaSaldoSalvato(QStringLiteral("30/06/2025"), QStringLiteral("20250701")));
    EXPECT_FALSE(usaSaldoSalvato(QStringLiteral("30/06/2025"), QStringLiteral("20250601")));
    EXPECT_FALSE(usaSaldoSalvato(QStringLiteral("30/06/2025"), QStringLiteral("20250702")));
    EXPECT_TRUE(usaSaldoSalvato(QStringLiteral("31/12/2024"), QStringLiteral("20250101")));
    EXPECT_FALSE(usaSaldoSalvato(QStringLiteral("00/00/0000"), QStringLiteral("20250101")));
    EXPECT_FALSE(usaSaldoSalvato(QString(), QStringLiteral("20250101")));
}

TEST(ContenutoRecipiente, OltreLaCapacitaPienoEAvvisoSalvoAperturaSulRecipiente) {
    // 1200 of 1000 would fill 120 pixels out of 100, so the height is capped. The last argument
    // silences the message, and a capacity of 0 gives height 0 instead of a division by zero.
    const DisegnoContenuto d = disegnoContenuto(1200, 1000, 100, QStringLiteral("V1"), false);
    EXPECT_EQ(d.riempimento.altezzaRiempita, 100);
    EXPECT_EQ(d.messaggio, "Attenzione, la quantità inserita supera la capità del Contenitore "
                           "selezionato <V1>");
    EXPECT_TRUE(disegnoContenuto(1200, 1000, 100, QStringLiteral("V1"), true).messaggio.isEmpty());
    EXPECT_EQ(
        disegnoContenuto(500, 1000, 100, QStringLiteral("V1"), false).riempimento.altezzaRiempita,
        50);
    EXPECT_EQ(disegnoContenuto(500, 0, 100, QStringLiteral("V1"), true).riempimento.altezzaRiempita,
              0);
}

TEST(ContenutoRecipiente, TotaleOlioInLitriOChili) {
    // The third argument picks kilos over litres, and the tooltip gives the other unit: 916 kg /
    // 0.916 = 1000 litres.
    const TotaleMostrato litri = totaleMostrato(916, true, false, 0.916, 916);
    EXPECT_EQ(litri.Um_C, "Lt");
    EXPECT_EQ(litri.Tot_LT, "    1000");
    EXPECT_EQ(litri.tooltipTotale, "Pari a Kg 916");
    const TotaleMostrato chili = totaleMostrato(916, true, true, 0.916, 916);
    EXPECT_EQ(chili.Tot_LT, "     916");
    EXPECT_EQ(chili.tooltipTotale, "Pari a Lt 1000");
    EXPECT_EQ(totaleMostrato(70, false, false, 0, 0).Tot_LT, "      70");
}

} // namespace

namespace {

TEST(ContenutoRecipiente, AvvisoDellArticoloFuoriDalloSfuso) {
    MovimentoRecipiente m = movimento(15, 1, QDate(2025, 3, 5), "08:30", 1);
    m.Cod_Art = QStringLiteral("ART9");
    m.numeroDocumento = QStringLiteral("12/A");
    m.Dat_Doc = QDate(2025, 3, 5);
    m.fuoriSfuso = true;
    EXPECT_EQ(avvisoSfuso(m, QStringLiteral("V1")),
              "Attenzione!! L'Articolo <ART9> su doc. n. 12/A del 05/03/2025 è stato associato "
              "per errore al Contenitore <V1>. Controllare!!");
    // The list builder collects the same kind of warning while it goes through the movements,
    // taking the vessel code from the options.
    ScansioneRecipiente s;
    s.movimenti = {m};
    OpzioniListaContenuto o;
    o.codice = QStringLiteral("V1");
    EXPECT_EQ(costruisciListaContenuto(s, o).avvisi.size(), 1);
}

} // namespace
