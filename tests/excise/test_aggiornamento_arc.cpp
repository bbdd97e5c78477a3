/*
 * Checks how the ARC data of a DAA are validated, composed into three text fields and written to
 * the head of the movement. The validation and composition tests work on values alone; the others
 * run on the test database. There a search reads the document, the fields are composed, and the
 * update succeeds only if the head still holds what the search read. A changed or missing head and
 * a failed statement must each come back as a distinct outcome from a successful write.
 */
#include "AmbienteRientroDaa.h"

#include "excise/daa/AggiornamentoArc.h"
#include "excise/daa/RicercaDocumentiAccise.h"

namespace {

// A fixed day, so the cases on today and tomorrow do not depend on when the tests run.
const QDate kOggi(2024, 3, 20);

// Values that pass both checks; each case starts from them and spoils only what it is about. In
// arc, 0 is the code, 1 the progressive, 2 the draft, 3 the destination type and 4 the customs
// office; 5 and 7 form the second field written, 6 and 8 the third.
CampiArc campiValidi() {
    CampiArc c;
    c.dataConvalida = QStringLiteral("12/03/2024");
    c.dataDocumento = QStringLiteral("12/03/2024");
    c.arc = {kArcDiProva, "1", "DRAFT0001", "1", "", "", "", "2", "3"};
    return c;
}

// One row of the table: the change to make to valid fields and the outcome expected. The domanda
// flag tells a question the user may confirm from a refusal.
struct CasoControlloArc {
    const char* nome;
    std::function<void(CampiArc&)> cambia;
    QString messaggio; // "" accepted
    QString fuoco;
    bool domanda = false;
};

class ControlliArc : public testing::TestWithParam<CasoControlloArc> {};

TEST_P(ControlliArc, PrimoControlloCheFallisce) {
    CampiArc c = campiValidi();
    GetParam().cambia(c);
    // The date is checked first and the other fields only if it passes, so one message at most
    // comes out.
    auto r = controllaDataArc(c, kOggi);
    if (!r)
        r = controllaCampiArc(c);
    // An empty expected message means that no check may object. The assertion is fatal, since
    // comparing texts makes sense only when the outcome is of the expected kind.
    ASSERT_EQ(r.has_value(), !GetParam().messaggio.isEmpty()) << GetParam().nome;
    if (r) {
        EXPECT_EQ(r->messaggio, GetParam().messaggio) << GetParam().nome;
        EXPECT_EQ(r->fuoco, GetParam().fuoco) << GetParam().nome;
        EXPECT_EQ(r->domanda, GetParam().domanda) << GetParam().nome;
    }
}

const QString kDomanda =
    QStringLiteral("La data di convalida è minore della data del documento. Confermi ugualmente ?");

// The cases sit on the limits: 21 characters pass, inner spaces included, and 20 do not;
// validation on 20/03/2024, the day taken as today, passes while 21/03 raises the question, as
// does the day before the document.
INSTANTIATE_TEST_SUITE_P(
    Tabella, ControlliArc,
    testing::Values(
        CasoControlloArc{"valido", [](CampiArc&) {}, "", ""},
        CasoControlloArc{"data convalida oggi", [](CampiArc& c) { c.dataConvalida = "20/03/2024"; },
                         "", ""},
        CasoControlloArc{"ARC con spazi interni di 21 caratteri",
                         [](CampiArc& c) { c.arc[0] = "24ITA 000000000123456"; }, "", ""},
        CasoControlloArc{
            "ARC di 20 caratteri", [](CampiArc& c) { c.arc[0] = kArcDiProva.left(20); },
            "Il numero di ARC attribuito al documento EAD deve essere di 21 caratteri", "N_ARC_0"},
        CasoControlloArc{"progressivo 0", [](CampiArc& c) { c.arc[1] = "0"; },
                         "Indicare il numero progressivo DAA per l'ARC (di norma=1)", "N_ARC_1"},
        CasoControlloArc{"progressivo vuoto", [](CampiArc& c) { c.arc[1] = ""; },
                         "Indicare il numero progressivo DAA per l'ARC (di norma=1)", "N_ARC_1"},
        CasoControlloArc{"draft vuoto", [](CampiArc& c) { c.arc[2] = "   "; },
                         "Indicare il numero identificativo locale del Draft DAA", "N_ARC_2"},
        CasoControlloArc{"tipo 6 senza dogana", [](CampiArc& c) { c.arc[3] = "6"; },
                         "Indicare il codice della dogana di uscita della merce", "N_ARC_4"},
        CasoControlloArc{"tipo 6 con dogana",
                         [](CampiArc& c) {
                             // Type 6 is the one that requires the customs office: the same type
                             // with the office left blank is refused in the case above.
                             c.arc[3] = "6";
                             c.arc[4] = "IT057";
                         },
                         "", ""},
        CasoControlloArc{"data vuota prima di ogni altro controllo",
                         [](CampiArc& c) {
                             // An empty date mask, slashes included, counts as no date. The ARC is
                             // emptied too, which would give another message if the order of the
                             // checks changed.
                             c.dataConvalida = "  /  /    ";
                             c.arc[0] = "";
                         },
                         "Occorre indicare la data di Convalida dell'ARC", "DT_Rientro"},
        CasoControlloArc{"un giorno prima del documento",
                         [](CampiArc& c) { c.dataConvalida = "11/03/2024"; }, kDomanda,
                         "DT_Rientro", true},
        CasoControlloArc{"domani", [](CampiArc& c) { c.dataConvalida = "21/03/2024"; }, kDomanda,
                         "DT_Rientro", true}));

TEST(ComposizioneArc, CampiDellaTestata) {
    CampiArc c = campiValidi();
    c.arc[5] = "IT00ABC";
    c.arc[7] = "2";
    const DatiArcScritti d = componiDatiArc(c);
    // Fixed widths, 64 characters in all: code 21, draft 22 (9 plus 13 spaces), progressive 2,
    // date 10, office 8 and type 1. The blank office keeps its eight spaces, otherwise the type
    // would move.
    EXPECT_EQ(d.campo1.toString(), kArcDiProva + "DRAFT0001" + QString(13, u' ') + "1 12/03/2024" +
                                       QString(8, u' ') + "1");
    // The code is padded to 16 characters and its number follows in the seventeenth.
    EXPECT_EQ(d.campo2.toString(), "IT00ABC" + QString(9, u' ') + "2");
    EXPECT_TRUE(d.campo3.isNull()); // blank code: Null whatever its number
}

class AggiornamentoArcTest : public AmbienteRientroDaa {
protected:
    // Reads the document as the search window would, with a new cache on each call so that it sees
    // the current database. What it returns is also the "before" picture that the update compares,
    // so the moment of the call matters in the tests below.
    DocumentoListaDaa documento() {
        CacheLetture cache(host());
        RicercaDocumentiAccise ricerca(cache, parametriDaa);
        SelezioneRicercaDaa s{"20240101", "20241231", "001", "DAA", false, false, 1};
        auto r = ricerca.Leggi_MOV_MAGAZZINO(s);
        EXPECT_TRUE(r.avvisi.empty());
        EXPECT_EQ(r.documenti.size(), 1u);
        // If the search finds nothing the expectation above has already failed; an empty document
        // avoids reading the front of an empty list.
        return r.documenti.empty() ? DocumentoListaDaa{} : r.documenti.front();
    }
    // The number goes into the column name, which cannot be a bound parameter.
    QVariant campo(int n) {
        return valore(QStringLiteral("SELECT des_campo_libero%1 FROM MG_MOVMAGT WHERE "
                                     "prg_movimento = 41")
                          .arg(n));
    }
};

TEST_F(AggiornamentoArcTest, ScriveITreCampi) {
    CampiArc c = campiValidi();
    c.arc[2] = "NUOVO-DRAFT";
    c.arc[5] = "IT00ABC";
    c.arc[7] = "2";
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), documento(), componiDatiArc(c)).esito,
              EsitoAggiornamentoArc::Scritto);
    // The draft starts at offset 21, after the code, and fills 22 characters: 11 of text and 11
    // spaces.
    EXPECT_EQ(campo(1).toString().mid(21, 22), "NUOVO-DRAFT" + QString(11, u' '));
    EXPECT_EQ(campo(1).toString().size(), 64);
    EXPECT_EQ(campo(2).toString(), "IT00ABC" + QString(9, u' ') + "2");
    EXPECT_TRUE(campo(3).isNull());
}

TEST_F(AggiornamentoArcTest, SecondoCambioSvuotatoDiventaNullo) {
    // Both fields are filled before the document is read, so the comparison in the update matches
    // and what is tested is the clearing of the third.
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero2 = 'IT00ABC         2', des_campo_libero3 "
             "= 'FR00XYZ         3'");
    const DocumentoListaDaa d = documento();
    CampiArc c = campiValidi();
    c.arc[5] = "IT00DEF";
    c.arc[7] = "4";
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), d, componiDatiArc(c)).esito,
              EsitoAggiornamentoArc::Scritto);
    EXPECT_EQ(campo(2).toString(), "IT00DEF" + QString(9, u' ') + "4");
    // The number "3" is still in the valid fields, but with the code blank the old value must be
    // replaced by Null.
    EXPECT_TRUE(campo(3).isNull());
}

TEST_F(AggiornamentoArcTest, TestataCambiataDaAltraConnessioneNonSovrascritta) {
    // The document has to be read before the other connection writes; read afterwards it would
    // already contain 'ALTRO' and the update would go through.
    const DocumentoListaDaa d = documento();
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    ASSERT_TRUE(altra
                    .esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = 'ALTRO' WHERE "
                            "prg_movimento = 41")
                    .ok());
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), d, componiDatiArc(campiValidi())).esito,
              EsitoAggiornamentoArc::NonTrovato);
    EXPECT_EQ(campo(1).toString(), "ALTRO");
}

TEST_F(AggiornamentoArcTest, CampoNulloLettoConfrontatoComeNullo) {
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = NULL");
    const DocumentoListaDaa d = documento();
    // In SQL a comparison with NULL by the equals sign is not true, so this succeeds only if the
    // update treats a Null that was read as equal to a Null in the table.
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), d, componiDatiArc(campiValidi())).esito,
              EsitoAggiornamentoArc::Scritto);
    // A second update with what the search read no longer finds the head as it was.
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), d, componiDatiArc(campiValidi())).esito,
              EsitoAggiornamentoArc::NonTrovato);
}

TEST_F(AggiornamentoArcTest, MovimentoDiSetteCifreAggiornaLaSuaTestata) {
    // Head and row are renumbered together, so that the search still finds the document with its
    // row.
    a.esegui("UPDATE MG_MOVMAGT SET prg_movimento = 1234567");
    a.esegui("UPDATE MG_MOVMAGR SET prg_movimento = 1234567");
    // A decoy whose number is the first six digits of 1234567: an update that cut the number to
    // six digits would write here.
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, des_campo_libero1) VALUES (123456, 'ALTRA')");
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), documento(), componiDatiArc(campiValidi())).esito,
              EsitoAggiornamentoArc::Scritto);
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 1234567")
                  .toString()
                  .left(21),
              kArcDiProva);
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 123456"),
              "ALTRA");
}

// A deleted head gives the same outcome as a changed one: in both cases no head matches what was
// read.
TEST_F(AggiornamentoArcTest, TestataRimossaNonTrovata) {
    const DocumentoListaDaa d = documento();
    a.esegui("DELETE FROM MG_MOVMAGT WHERE prg_movimento = 41");
    EXPECT_EQ(Aggiorna_Dati_Arc(host(), d, componiDatiArc(campiValidi())).esito,
              EsitoAggiornamentoArc::NonTrovato);
}

TEST_F(AggiornamentoArcTest, UpdateFallitoRestituitoSenzaMostrarlo) {
    const DocumentoListaDaa d = documento();
    // The table is dropped after the search, so that the failing statement is the update itself.
    a.esegui("DROP TABLE MG_MOVMAGT");
    const AggiornamentoArc aggiornato = Aggiorna_Dati_Arc(host(), d, componiDatiArc(campiValidi()));
    EXPECT_EQ(aggiornato.esito, EsitoAggiornamentoArc::Errore);
    // Fatal, because the lines below read inside the failure.
    ASSERT_TRUE(aggiornato.fallimento);
    // The failure carries the name of the routine to report, since the update leaves the message
    // to its caller.
    EXPECT_EQ(aggiornato.fallimento->routine, QStringLiteral("Conferma_Click"));
    EXPECT_TRUE(aggiornato.fallimento->errore);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the window shows it
}

} // namespace
