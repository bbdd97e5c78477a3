/*
 * Follows printer settings from the file to the printer. Leggi_Parametri_Stampante turns a
 * printer's section into parameters, DefinisceFontPrinter applies those to the printer, and
 * Scelta_Stampante joins the two steps for the stored printer or opens the window when there is
 * none usable. Every case builds a new AmbienteStampa, so no setting passes from one to another.
 */
#include "test_stampante_ambiente.h"

#include "core/ParametriStampante.h"

#include <gtest/gtest.h>

namespace {

struct CasoLunghezza {
    const char* valore; // nullptr: key missing
    qint16 attese;
};

// Writes at most one key and then reads the whole section, so the other parameters show their
// defaults. A null value leaves the key out, which differs from writing an empty one.
ParametriStampante leggiCon(AmbienteStampa& a, const char* chiave, const char* valore) {
    if (valore)
        a.scriviStampante(AmbienteStampa::chiaveLaser(), chiave, valore);
    ParametriStampante p;
    Leggi_Parametri_Stampante(p, AmbienteStampa::chiaveLaser(), a.stato.fileImpostazioni);
    return p;
}

} // namespace

TEST(Leggi_Parametri_Stampante, PortraitLengthFallsBackTo66) {
    // Zero, negative, non-numeric and missing lengths all give 66. So does 70000, which does not
    // fit the 16-bit field. "72,5" has a decimal comma and gives 72.
    for (const CasoLunghezza& caso :
         {CasoLunghezza{"0", 66}, CasoLunghezza{"-3", 66}, CasoLunghezza{"abc", 66},
          CasoLunghezza{nullptr, 66}, CasoLunghezza{"70000", 66}, CasoLunghezza{"60", 60},
          CasoLunghezza{"72,5", 72}}) {
        AmbienteStampa a;
        const ParametriStampante p = leggiCon(a, "lunghezza", caso.valore);
        EXPECT_EQ(p.Righe_Verticale, caso.attese) << (caso.valore ? caso.valore : "missing");
        // With no orientation stored the page is portrait, so its line count follows the portrait
        // length.
        EXPECT_EQ(p.Righe_Pagina, caso.attese);
        EXPECT_EQ(p.Righe_Orizzontale, 48);
    }
}

TEST(Leggi_Parametri_Stampante, LandscapeLengthFallsBackTo48) {
    for (const CasoLunghezza& caso :
         {CasoLunghezza{"0", 48}, CasoLunghezza{"-3", 48}, CasoLunghezza{"abc", 48},
          CasoLunghezza{nullptr, 48}, CasoLunghezza{"40", 40}}) {
        AmbienteStampa a;
        const ParametriStampante p = leggiCon(a, "Lunghezza_O", caso.valore);
        EXPECT_EQ(p.Righe_Orizzontale, caso.attese) << (caso.valore ? caso.valore : "missing");
        // The two lengths fall back separately: a bad landscape value leaves the portrait one at
        // its own default.
        EXPECT_EQ(p.Righe_Verticale, 66);
    }
}

TEST(Leggi_Parametri_Stampante, OrientationWordNamesTheOtherOrientation) {
    // The stored word and the result are crossed: VERTICALE, in either case, gives "2", which is
    // landscape, and so the 40 landscape lines. Other words, even an empty or unknown one, give
    // "1" and the 60 portrait lines.
    const struct {
        const char* parola;
        const char* orientamento;
        qint16 righe;
    } casi[] = {{"VERTICALE", "2", 40},
                {"verticale", "2", 40},
                {"ORIZZONTALE", "1", 60},
                {"", "1", 60},
                {"storto", "1", 60}};
    for (const auto& caso : casi) {
        AmbienteStampa a;
        a.scriviStampante(AmbienteStampa::chiaveLaser(), "lunghezza", "60");
        // Spelled with a small l here and a capital one in the landscape length test; both hold
        // just if key lookup ignores case.
        a.scriviStampante(AmbienteStampa::chiaveLaser(), "lunghezza_O", "40");
        const ParametriStampante p = leggiCon(a, "Orientamento", caso.parola);
        EXPECT_EQ(p.Orientamento_Stampa, caso.orientamento) << caso.parola;
        EXPECT_EQ(p.Righe_Pagina, caso.righe) << caso.parola;
    }
}

TEST(Leggi_Parametri_Stampante, OnlyNormaleGivesTheNormalKind) {
    const struct {
        const char* parola;
        const char* tipo;
    } casi[] = {{"NORMALE", "n"}, {"Normale", "n"}, {"COMPRESSO", "c"},
                {"ITALICO", "c"}, {"", "c"},        {"grande", "c"}};
    for (const auto& caso : casi) {
        AmbienteStampa a;
        EXPECT_EQ(leggiCon(a, "TipoCarattere", caso.parola).Tipo_Carattere, caso.tipo)
            << caso.parola;
    }
}

TEST(Leggi_Parametri_Stampante, ReadsEveryKeyAndReplacesTheState) {
    AmbienteStampa a;
    const QString chiave = AmbienteStampa::chiaveLaser();
    a.scriviStampante(chiave, {{"FontNormal", "Courier New"},
                               {"PosNormal", "1"},
                               {"FontCompres", "Arial"},
                               {"PosCompres", "0"},
                               {"Grassetto", "1"},
                               {"Top", "2"},
                               {"Bottom", "3"}});
    ParametriStampante p;
    // Set beforehand to tell the two kinds of field apart: the margin must be overwritten by the
    // stored 2, the pending font request must survive the read.
    p.Margine_Superiore = 9;
    p.Richiesta_Font_Normale = "n";
    Leggi_Parametri_Stampante(p, chiave, a.stato.fileImpostazioni);
    EXPECT_EQ(p.Font_Normale, "Courier New");
    EXPECT_EQ(p.Pos_Font_Normale, "1");
    EXPECT_EQ(p.Font_Compresso, "Arial");
    EXPECT_EQ(p.Pos_Font_Compresso, "0");
    EXPECT_EQ(p.Grassetto_Stampa, 1);
    EXPECT_EQ(p.Margine_Superiore, 2);
    EXPECT_EQ(p.Margine_Inferiore, 3);
    EXPECT_EQ(p.Richiesta_Font_Normale, "n"); // not a stored setting

    // Another printer without a section: defaults, nothing left of the first.
    Leggi_Parametri_Stampante(p, AmbienteStampa::chiaveAghi(), a.stato.fileImpostazioni);
    EXPECT_EQ(p.Font_Normale, "");
    EXPECT_EQ(p.Grassetto_Stampa, 0);
    EXPECT_EQ(p.Margine_Superiore, 0);
    EXPECT_EQ(p.Margine_Inferiore, 0);
    EXPECT_EQ(p.Orientamento_Stampa, "1");
    EXPECT_EQ(p.Tipo_Carattere, "c");
    EXPECT_EQ(p.Righe_Pagina, 66);
}

TEST(DefinisceFontPrinter, KindPicksFontAndSize) {
    // The kind selects the font, and the size is 7 for "c" or 12 for "n". A name containing "cpi"
    // in small letters leaves the printer's size alone. The 10 is that starting size and not the
    // pitch in the name: "Draft 17cpi" gives 10 as well, while "Draft 17CPI" gets 7.
    const struct {
        const char* tipo;
        const char* normale;
        const char* compresso;
        const char* nome;
        double punti;
    } casi[] = {{"c", "Arial", "Courier New", "Courier New", 7},
                {"n", "Courier New", "Arial", "Courier New", 12},
                {"c", "Arial", "Draft 17cpi", "Draft 17cpi", 10}, // keeps the size it has
                {"n", "Roman 10cpi", "Arial", "Roman 10cpi", 10},
                {"c", "Arial", "Draft 17CPI", "Draft 17CPI", 7}};
    for (const auto& caso : casi) {
        AmbienteStampa a;
        ParametriStampante& p = a.stato.parametri;
        p.Tipo_Carattere = caso.tipo;
        p.Font_Normale = caso.normale;
        p.Font_Compresso = caso.compresso;
        DefinisceFontPrinter(p, *a.stampante);
        EXPECT_EQ(a.stampante->font().nome, caso.nome);
        EXPECT_EQ(a.stampante->font().punti, caso.punti) << caso.compresso;
        EXPECT_FALSE(a.stampante->font().grassetto);
    }
}

TEST(DefinisceFontPrinter, NormalFontRequestIsTakenOnce) {
    AmbienteStampa a;
    ParametriStampante& p = a.stato.parametri;
    p.Tipo_Carattere = "c";
    p.Font_Normale = "Courier New";
    p.Font_Compresso = "Arial";
    // A pending request beats the stored kind: "c" would give Arial at 7, but "n" gives Courier
    // New at 12. The kind then stays "n" and the request is emptied, so it acts once.
    p.Richiesta_Font_Normale = "n";
    p.Grassetto_Stampa = 1;
    DefinisceFontPrinter(p, *a.stampante);
    EXPECT_EQ(a.stampante->font(), (FontStampa{"Courier New", 12, true}));
    EXPECT_EQ(p.Tipo_Carattere, "n");
    EXPECT_EQ(p.Richiesta_Font_Normale, "");
}

TEST(DefinisceFontPrinter, SetsOrientationAndStartingPosition) {
    AmbienteStampa a;
    ParametriStampante& p = a.stato.parametri;
    p.Tipo_Carattere = "c";
    // Moved away from the origin first, otherwise the reset to 0,0 could not be seen.
    a.stampante->impostaPosizione(2, 5);
    DefinisceFontPrinter(p, *a.stampante);
    EXPECT_EQ(p.Orientamento_Stampa, "1"); // empty becomes portrait
    EXPECT_EQ(a.stampante->orientamento(), Stampante::kVerticale);
    EXPECT_EQ(a.stampante->posizioneX(), 0.0);
    EXPECT_EQ(a.stampante->posizioneY(), 0.0);
    p.Orientamento_Stampa = "2";
    DefinisceFontPrinter(p, *a.stampante);
    EXPECT_EQ(a.stampante->orientamento(), Stampante::kOrizzontale);
}

TEST(Scelta_Stampante, WithoutAUsablePrinterEveryCallShowsTheWindow) {
    AmbienteStampa a;
    QString didascalia = "vecchia";
    EXPECT_EQ(Scelta_Stampante(a.stato, didascalia), "");
    EXPECT_EQ(didascalia, "");
    // A stored printer whose port changed is not the installed one.
    a.scegli("Laser Ufficio,HP LaserJet,LPT2:");
    // The stored key comes back even though no installed printer matches it, so a non-empty result
    // does not prove that a printer is set. Stampante_Impostata tells that, and as it stays 0 the
    // second call opens the window again.
    EXPECT_EQ(Scelta_Stampante(a.stato, didascalia), "Laser Ufficio,HP LaserJet,LPT2:");
    EXPECT_EQ(a.frmlstampMostrata, 2);
    EXPECT_EQ(a.stato.parametri.Stampante_Impostata, 0);
}

TEST(Scelta_Stampante, PrinterConfirmedInTheWindowIsReturned) {
    AmbienteStampa a;
    // Plays a confirmed choice: the key goes to the file, the index and the flag to the state.
    // Index 1 is the second printer registered by AmbienteStampa.
    a.sceltaNellaFinestra = [&a](StatoStampa& s) {
        a.scegli(AmbienteStampa::chiaveAghi());
        s.parametri.Indice_Stampante = 1;
        s.parametri.Stampante_Impostata = 1;
    };
    QString didascalia;
    EXPECT_EQ(Scelta_Stampante(a.stato, didascalia), AmbienteStampa::chiaveAghi());
    EXPECT_EQ(didascalia, "Aghi Magazzino su \\\\srv\\lq");
    // Without a callback the window could choose nothing, so the second call must find the printer
    // through the state; the count staying at 1 confirms it.
    a.sceltaNellaFinestra = nullptr;
    EXPECT_EQ(Scelta_Stampante(a.stato, didascalia), AmbienteStampa::chiaveAghi());
    EXPECT_EQ(a.frmlstampMostrata, 1);
}

TEST(Scelta_Stampante, StoredPrinterIsSetUpOnceARun) {
    AmbienteStampa a;
    a.scegli(AmbienteStampa::chiaveAghi());
    a.scriviStampante(AmbienteStampa::chiaveAghi(), "FontCompres", "Courier New");
    a.scriviStampante(AmbienteStampa::chiaveAghi(), "Orientamento", "VERTICALE");
    QString didascalia;
    EXPECT_EQ(Scelta_Stampante(a.stato, didascalia), AmbienteStampa::chiaveAghi());
    EXPECT_EQ(didascalia, "Aghi Magazzino su \\\\srv\\lq");
    EXPECT_EQ(a.frmlstampMostrata, 0);
    EXPECT_EQ(a.stato.parametri.Indice_Stampante, 1);
    EXPECT_EQ(a.stampante->indiceCorrente(), 1);
    // No kind is stored, so it defaults to "c": the compressed font at 7 points.
    EXPECT_EQ(a.stampante->font(), (FontStampa{"Courier New", 7}));
    EXPECT_EQ(a.stampante->orientamento(), Stampante::kOrizzontale);
    EXPECT_EQ(a.stato.parametri.Stampante_Impostata, 1);

    // A second printing window finds the printer and sets nothing up again.
    a.scriviStampante(AmbienteStampa::chiaveAghi(), "FontCompres", "Arial");
    // Both the file and the current printer are changed, so a repeated setup would show as Arial
    // or as index 1. The old font and index 0 prove that the flag skipped it.
    a.stampante->impostaCorrente(0);
    EXPECT_EQ(Scelta_Stampante(a.stato, didascalia), AmbienteStampa::chiaveAghi());
    EXPECT_EQ(a.stato.parametri.Font_Compresso, "Courier New");
    EXPECT_EQ(a.stampante->indiceCorrente(), 0);
    EXPECT_EQ(a.stampante->font().nome, "Courier New");
}
