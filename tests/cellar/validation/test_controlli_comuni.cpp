/*
 * Tests the checks shared by the cellar operations before they are confirmed. Each case starts
 * from one valid operation, changes a few fields and runs Cmd_Ok_Comuni through controlla. A
 * result of 1 stops the operation with a message and usually a box to focus; 0 lets it go on,
 * possibly with a warning. The fixture adds document types and parties that separate the
 * counterpart and payment checks.
 */
#include "cellar/AmbienteCantina.h"

#include "cellar/TestiCantinaDiProva.h"
#include "cellar/validation/ControlliComuni.h"

namespace {

// A complete wine operation that passes every check: registration and document date in the
// period, time, number, no lot asked, a document type with no counterpart.
CampiControlliComuni operazioneValida() {
    // Returned by value, so a test can alter its copy freely. The cases that must stop rely on
    // this being valid throughout: any other broken field would add or replace a message.
    CampiControlliComuni c;
    c.DT_0 = QStringLiteral("15/03/2025");
    c.DT_1 = QStringLiteral("15/03/2025");
    c.DT_2 = QStringLiteral("01/01/2025");
    c.DT_3 = QStringLiteral("31/12/2025");
    c.Ora_Reg = QStringLiteral("09:30");
    c.Num_Doc_0 = QStringLiteral("12");
    c.Cod_Doc = QStringLiteral("IMBO");
    return c;
}

class ControlliComuni : public AmbienteCantina {
protected:
    void SetUp() override {
        AmbienteCantina::SetUp();
        // Indicator 1 makes VEN ask for a customer and 2 makes ACQ ask for a supplier; this choice
        // also sets the word used in the messages.
        comune("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_controparte) VALUES "
               "('VEN', '-', '1'), ('ACQ', '+', '2')");
        // The types must exist before the updates below, since an UPDATE that matches no row does
        // nothing and raises no error. BOLLA and FATT share a cause and differ in group, which is
        // what the payment check looks at.
        tipoDoc(QStringLiteral("BOLLA"), QStringLiteral("VEN"));
        tipoDoc(QStringLiteral("FATT"), QStringLiteral("VEN"));
        tipoDoc(QStringLiteral("BOLLAACQ"), QStringLiteral("ACQ"));
        azienda("UPDATE MG_TIPODOC SET cod_gruppo_tipodoc = 'BLV' WHERE cod_tipodoc = 'BOLLA'");
        azienda("UPDATE MG_TIPODOC SET cod_gruppo_tipodoc = 'FAV' WHERE cod_tipodoc = 'FATT'");
        azienda("UPDATE MG_TIPODOC SET cod_gruppo_tipodoc = 'BLA' WHERE cod_tipodoc = "
                "'BOLLAACQ'");
        // 000001 is a customer without a payment code and 000002 one with it. 000003 has a code
        // but is a supplier, so it must not satisfy the check for a customer.
        azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES "
                "('000001', 'C', NULL), ('000002', 'C', 'RB30'), ('000003', 'F', 'BB')");
    }
    EsitoControlliComuni controlla(const CampiControlliComuni& c) {
        return Cmd_Ok_Comuni(host(), c);
    }
};

// One change to the valid operation and the single message and focus that must follow from it.
struct CasoFermo {
    const char* nome;
    std::function<void(CampiControlliComuni&)> modifica;
    QString messaggio;
    QString fuoco;
};

// The list of messages must hold exactly one entry, so a check that stops the operation also keeps
// later ones from adding theirs. The order of the checks is therefore part of what the operator
// sees.
TEST_F(ControlliComuni, OgniControlloFermaConIlSuoMessaggioEIlSuoFuoco) {
    const std::vector<CasoFermo> casi = {
        {"registrazione vuota", [](auto& c) { c.DT_0 = kCasellaDataVuota; },
         QStringLiteral("La Data di Registrazione è obbligatoria"), QStringLiteral("DT_0")},
        {"documento vuoto", [](auto& c) { c.DT_1 = kCasellaDataVuota; },
         QStringLiteral("La Data del documento è obbligatoria"), QStringLiteral("DT_1")},
        {"documento un giorno dopo", [](auto& c) { c.DT_1 = QStringLiteral("16/03/2025"); },
         QStringLiteral("La Data del documento non può essere superiore alla data di "
                        "registrazione"),
         QStringLiteral("DT_1")},
        {"registrazione dopo il periodo",
         [](auto& c) {
             c.DT_0 = QStringLiteral("02/01/2026");
             c.DT_1 = QStringLiteral("02/01/2026");
         },
         QStringLiteral("La data non è compresa nell'esercizio selezionato. Impossibile "
                        "proseguire"),
         QStringLiteral("DT_0")},
        {"registrazione prima del periodo",
         [](auto& c) {
             c.DT_0 = QStringLiteral("31/12/2024");
             // The document date moves as well: left at 15/03/2025 it would be later than the
             // registration date and break a different rule.
             c.DT_1 = QStringLiteral("30/12/2024");
         },
         QStringLiteral("La data non è compresa nell'esercizio selezionato. Impossibile "
                        "proseguire"),
         QStringLiteral("DT_0")},
        {"ora vuota", [](auto& c) { c.Ora_Reg = QString(); },
         QStringLiteral("L'Ora della operazione non può essere nulla."), QStringLiteral("Ora_Reg")},
        {"lettera senza numero", [](auto& c) { c.Num_Doc_0 = QStringLiteral("  "); },
         QStringLiteral("Il numero documento della operazione non può essere nullo."),
         QStringLiteral("Alf_Doc_0")},
        {"lotto di carico",
         [](auto& c) {
             // The first flag asks for the load lot in Num_Doc_2, the second for the unload lot in
             // Num_Doc_3.
             c.Obbligo_Lotto = {1, 0};
         },
         QStringLiteral("Il numero del Lotto sul Carico è obbligatorio."),
         QStringLiteral("Num_Doc_2")},
        {"lotto di scarico",
         [](auto& c) {
             c.Obbligo_Lotto = {0, 1};
         },
         QStringLiteral("Il numero del Lotto sullo Scarico è obbligatorio."),
         QStringLiteral("Num_Doc_3")},
        {"cliente vuoto", [](auto& c) { c.Cod_Doc = QStringLiteral("BOLLA"); },
         QStringLiteral("Il codice del <Cliente> non può essere nullo"),
         QStringLiteral("Cli_For_0")},
        {"fornitore vuoto", [](auto& c) { c.Cod_Doc = QStringLiteral("BOLLAACQ"); },
         QStringLiteral("Il codice del <Fornitore> non può essere nullo"),
         QStringLiteral("Cli_For_0")},
        {"cliente vuoto a casella chiusa",
         [](auto& c) {
             c.Cod_Doc = QStringLiteral("BOLLA");
             // A closed box cannot take the focus, so the operation still stops with the same
             // message but names no box.
             c.Cli_For_0_aperto = false;
         },
         QStringLiteral("Il codice del <Cliente> non può essere nullo"), QString()},
        {"bolla a cliente senza pagamento",
         [](auto& c) {
             c.Cod_Doc = QStringLiteral("BOLLA");
             c.Cli_For_0 = QStringLiteral("000001");
         },
         QStringLiteral("Attenzione il <Cliente> indicato non ha il codice di pagamento. "
                        "Impossibile proseguire"),
         QStringLiteral("Cli_For_0")},
        {"bolla a cliente inesistente",
         [](auto& c) {
             c.Cod_Doc = QStringLiteral("BOLLA");
             // This code exists just as a supplier. The search must include the kind of party,
             // otherwise its payment code would let the operation through; no match is reported
             // like a missing code.
             c.Cli_For_0 = QStringLiteral("000003");
         },
         QStringLiteral("Attenzione il <Cliente> indicato non ha il codice di pagamento. "
                        "Impossibile proseguire"),
         QStringLiteral("Cli_For_0")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A fresh copy for each row keeps one row's change from reaching the next.
        CampiControlliComuni c = operazioneValida();
        caso.modifica(c);
        const auto e = controlla(c);
        EXPECT_EQ(e.risultato, 1);
        EXPECT_EQ(e.messaggi, QStringList{caso.messaggio});
        EXPECT_EQ(e.fuoco, caso.fuoco);
    }
}

// These rows mark the edges of the checks above: a document date before the registration date is
// accepted, and so are lots that are asked for and filled in.
TEST_F(ControlliComuni, CasiChePassano) {
    const std::vector<std::pair<const char*, std::function<void(CampiControlliComuni&)>>> casi = {
        {"operazione completa",
         [](auto&) {
         }},
        {"documento del giorno prima",
         [](auto& c) {
             c.DT_1 = QStringLiteral("14/03/2025");
         }},
        {"numero senza lettera",
         [](auto& c) {
             c.Num_Doc_0 = QStringLiteral("7");
         }},
        {"lotti chiesti e presenti",
         [](auto& c) {
             c.Obbligo_Lotto = {1, 1};
             c.Num_Doc_2 = QStringLiteral("L1");
             c.Num_Doc_3 = QStringLiteral("L2");
         }},
        {"bolla a cliente con pagamento",
         [](auto& c) {
             c.Cod_Doc = QStringLiteral("BOLLA");
             c.Cli_For_0 = QStringLiteral("000002");
         }},
        {"stesso cliente su un altro gruppo",
         [](auto& c) {
             // The same customer stops a BOLLA but passes here, because the payment code is
             // required for group BLV and not for FAV.
             c.Cod_Doc = QStringLiteral("FATT");
             c.Cli_For_0 = QStringLiteral("000001");
         }},
        {"cliente inesistente su un altro gruppo",
         [](auto& c) {
             c.Cod_Doc = QStringLiteral("FATT");
             // Outside that group the code just has to be filled in: a customer with no row at all
             // is accepted.
             c.Cli_For_0 = QStringLiteral("999999");
         }},
        {"tipo documento inesistente",
         [](auto& c) {
             // A type without a row has no counterpart indicator, so the empty party box is not an
             // error.
             c.Cod_Doc = QStringLiteral("NOTYPE");
         }},
    };
    for (const auto& [nome, modifica] : casi) {
        SCOPED_TRACE(nome);
        CampiControlliComuni c = operazioneValida();
        modifica(c);
        const auto e = controlla(c);
        EXPECT_EQ(e.risultato, 0);
        // On failure the unexpected messages are printed, which shows which check stopped the row.
        EXPECT_TRUE(e.messaggi.isEmpty()) << e.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(e.fuoco.isEmpty());
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// The limit is strict: 20 characters pass silently and 25 give the warning, which quotes the first
// 20, A to T. The other rows keep a long lot but move it to the load box or switch to wine, and
// neither warns.
TEST_F(ControlliComuni, LottoDiScaricoLungoAvvisaSoloInOlioESoloOltreVentiCaratteri) {
    const QString venticinque = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    const QString venti = venticinque.left(20);
    struct Caso {
        const char* nome;
        SettoreCantina settore;
        QString caricoLotto;
        QString scaricoLotto;
        QStringList messaggi;
    };
    const std::vector<Caso> casi = {
        {"olio, scarico di 25",
         SettoreCantina::Olio,
         QStringLiteral("C"),
         venticinque,
         {QStringLiteral("Attenzione, se movimento da inviare al SIAN, il Lotto sullo Sarico "
                         "verrà riportato solo per i primi 20 caratteri <ABCDEFGHIJKLMNOPQRST>.")}},
        {"olio, scarico di 20", SettoreCantina::Olio, QStringLiteral("C"), venti, {}},
        {"olio, carico di 25", SettoreCantina::Olio, venticinque, QStringLiteral("S"), {}},
        {"vino, scarico di 25", SettoreCantina::Vino, QStringLiteral("C"), venticinque, {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CampiControlliComuni c = operazioneValida();
        c.settore = caso.settore;
        c.Obbligo_Lotto = {1, 1};
        c.Num_Doc_2 = caso.caricoLotto;
        c.Num_Doc_3 = caso.scaricoLotto;
        const auto e = controlla(c);
        // The warning comes with result 0, so a caller must show the messages even when the
        // operation may go on.
        EXPECT_EQ(e.risultato, 0);
        EXPECT_EQ(e.messaggi, caso.messaggi);
    }
}

// The long lot adds its warning and the checks continue until the empty customer stops them.
// Messages gathered earlier must survive the stop, and their order is the order in which the
// operator reads them.
TEST_F(ControlliComuni, AvvisoDelLottoPrecedeIlControlloCheFerma) {
    CampiControlliComuni c = operazioneValida();
    c.settore = SettoreCantina::Olio;
    c.Obbligo_Lotto = {0, 1};
    c.Num_Doc_3 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    c.Cod_Doc = QStringLiteral("BOLLA");
    const auto e = controlla(c);
    EXPECT_EQ(e.risultato, 1);
    // ASSERT guards the indexing below, which would go past the end of a shorter list.
    ASSERT_EQ(e.messaggi.size(), 2);
    EXPECT_TRUE(e.messaggi[0].startsWith(QStringLiteral("Attenzione, se movimento")));
    EXPECT_EQ(e.messaggi[1], QStringLiteral("Il codice del <Cliente> non può essere nullo"));
}

} // namespace
