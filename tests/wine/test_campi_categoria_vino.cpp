/*
 * Checks the text rules behind the wine category form without opening a window: how a field is
 * rewritten on leaving it, which fields have a lookup table, the message texts, and the checks
 * made before saving. The save cases start from the record built by valide and change it in one
 * respect, so the result code, message and focused field can be traced to that change.
 */
#include "wine/master/CampiCategoriaVino.h"

#include <gtest/gtest.h>

namespace {

using namespace CampiCategoriaVino;

TEST(CampiCategoriaVino, FieldTextOnLeaving) {
    // The field number decides the rule: 2, 3 and 10 are padded to two characters while 4 is not,
    // 17 loses "pdo-" only at the start, and 22 takes four decimals where 21 and 25 take two. Text
    // that is no number, such as "1,2,3", and empty text come back unchanged.
    const struct {
        int campo;
        const char* testo;
        const char* atteso;
    } casi[] = {
        {2, "5", "05"},
        {2, " 12 ", "12"},
        {3, "a", "0A"},
        {10, "7", "07"},
        {4, "1", "1"},
        {17, "pdo-abc1", "ABC1"},
        {17, "ABC-PDO", "ABC-PDO"},
        {25, "12,5", "12,50"},
        {21, "0", "0,00"},
        {22, "1", "1,0000"},
        {23, "1,2,3", "1,2,3"},
        {24, "", ""},
        {1, "2020", "2020"},
        {8, "  x1 ", "X1"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(normalizza(c.campo, c.testo), c.atteso) << c.campo << " " << c.testo;
}

TEST(CampiCategoriaVino, CodeLengthsFitEveryStoredCode) {
    // The MIPAAF codes of tables 014 (2 characters) and 019 (10) must be typeable.
    EXPECT_EQ(campo(14).lunghezza, 2);
    EXPECT_EQ(campo(19).lunghezza, 10);
    EXPECT_EQ(campo(8).lunghezza, 10);
    EXPECT_EQ(campo(2).lunghezza, 3);
    EXPECT_EQ(campo(22).lunghezza, 8);
}

TEST(CampiCategoriaVino, LookupFilterAndTables) {
    // The filter is the field number on three digits followed by the trimmed text: field 8 with "
    // 1 " gives "008" and "1", hence "0081".
    EXPECT_EQ(filtroLista(2, ""), "002");
    EXPECT_EQ(filtroLista(8, " 1 "), "0081");
    EXPECT_TRUE(haTabella(2));
    EXPECT_TRUE(haTabella(20));
    EXPECT_FALSE(haTabella(13));
    EXPECT_FALSE(haTabella(1));
    EXPECT_FALSE(haTabella(21));
}

TEST(CampiCategoriaVino, Messages) {
    EXPECT_EQ(codiceInesistente("X"),
              "Il codice  <X> non Esiste. Digitate il tasto <F8> per caricarlo");
    // The table number is right-aligned on two places, so 8 reads "6. 8" here and 12 reads "6.12"
    // in the next message.
    EXPECT_EQ(confermaNuovoCodice("N1", "Nuovo", 8),
              "Confermi il caricamento del nuovo codice <N1> - Nuovo nella tabella MIPAAF 6. 8 ?");
    EXPECT_EQ(mancaCodiceNuovo(12),
              "Inserire Il Codice da attribuire alla Tabella(Vedi Tab.Mipaaf 6.12)");
}

// The smallest record the cases need to pass the save checks: code, description, field 2 and the
// decimal fields 21 to 25.
DatiCategoria valide() {
    DatiCategoria d;
    d.codice = "CAT";
    d.descrizione = "Rosso";
    d.campi[2] = "05";
    for (int i = 21; i <= 25; ++i)
        d.campi[static_cast<size_t>(i)] = "0,00";
    return d;
}

TEST(CampiCategoriaVino, SaveChecksInOrder) {
    // Padded with blanks to 255 characters, yet the message must show <SAMPLE> and the code
    // "SAMPLE" must match it, so the padding may not count.
    const QString campione = QString("SAMPLE").leftJustified(255);
    const struct {
        std::function<void(DatiCategoria&)> cambia;
        int risultato;
        const char* messaggio;
        const char* fuoco;
    } casi[] = {
        {[](DatiCategoria&) {}, 0, "", ""},
        {[](DatiCategoria& d) { d.codice = "  "; }, 1,
         "Il codice della Record non può essere nullo.", "Cod_Rec"},
        {[](DatiCategoria& d) { d.descrizione = " "; }, 2,
         "La descrizione della Categoria non può essere nulla.", "Des_Tab"},
        {[](DatiCategoria& d) { d.campi[2] = ""; }, 3,
         "La Categoria MIPAAF di Appartenenza è Obbligatoria.", "Nc_2"},
        {[&](DatiCategoria& d) {
             // Another category already is the sample, so marking this one too is refused. With
             // the sample's own code, in the next case, the same flag is accepted.
             d.campione = true;
             d.rigaCampione = campione;
         },
         4,
         "Esiste già la Categoria <SAMPLE> come Categoria Campione. Impossibile salvare il "
         "Record.",
         "Tp_Default"},
        {[&](DatiCategoria& d) {
             d.campione = true;
             d.rigaCampione = campione;
             d.codice = "SAMPLE";
         },
         0, "", ""},
        {[&](DatiCategoria& d) { d.rigaCampione = campione; }, 0, "", ""},
        {[](DatiCategoria& d) { d.campi[23] = "1,2,3"; }, 5,
         "Il campo <Titolo Alcometrico:Totale> deve contenere un numero (es. 12,50).", "Nc_23"},
        {[](DatiCategoria& d) { d.campi[21] = ""; }, 0, "", ""},
    };
    int n = 0;
    for (const auto& c : casi) {
        // A new record for each case, so that no change carries over to the next.
        DatiCategoria d = valide();
        c.cambia(d);
        const EsitoSalva e = controllaSalva(d);
        // The position in the table labels a failure; 0 is the unchanged record.
        EXPECT_EQ(e.risultato, c.risultato) << n;
        EXPECT_EQ(e.messaggio, c.messaggio) << n;
        EXPECT_EQ(e.fuoco, c.fuoco) << n;
        ++n;
    }
}

} // namespace
