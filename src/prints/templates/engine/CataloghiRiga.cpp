/*
 * Computes the text of a template field from a document row, chosen by numeric code.
 * Select_da_MOVMAGR serves the general row codes, through a column table or through helpers that
 * also ask fonti for article data; Select_da_FRANGITURA serves codes 179 to 200, mostly cut out of
 * the row's free texts. Both fill one EsitoCatalogo, which the helpers receive by reference: the
 * field's type and text, an error when the value cannot be computed, and the list of failed reads.
 * A failed read does not stop the calculation, which goes on with whatever value the read carried.
 */
#include "prints/templates/engine/CataloghiModelli.h"

#include "core/Formattazione.h"
#include "hostdb/DatiFrangitura.h"
#include "hostdb/ValoriHost.h"

namespace ModelliDocumento {

namespace {

namespace CRig = ColRiga;

constexpr int kErroreDivisionePerZero = 11;

ErroreCampo nonNumero() {
    return {kErroreTipoNonCorrispondente, kDescrizioneTipoNonCorrispondente};
}

ErroreCampo divisionePerZero() {
    return {kErroreDivisionePerZero, QStringLiteral("Divisione per zero")};
}

// tipo 0 takes the column as text, 1 and 2 as a number; only 2 is subject to the blanking of zero
// at the end of Select_da_MOVMAGR. colonna is kept as an int and cast back to CRig::Colonna on
// use.
struct VoceRiga {
    int codice;
    int colonna;
    qint16 tipo;
};

// The codes that give a column of the row as it stands (the others are computed below).
constexpr std::array<VoceRiga, 31> kCatalogoRighe = {{
    {51, CRig::Prg_movimento_Riga, 1},
    {52, CRig::Cod_Art, 0},
    {53, CRig::Cod_Um_Doc, 0},
    {55, CRig::Qta_Merce, 2},
    {56, CRig::Prz_Merce, 2},
    {57, CRig::prc_magg1, 2},
    {58, CRig::prc_magg2, 2},
    {59, CRig::prc_sconto1, 2},
    {60, CRig::prc_sconto2, 2},
    {61, CRig::prc_sconto3, 2},
    {62, CRig::prc_sconto4, 2},
    {63, CRig::val_merce_doc, 2},
    {64, CRig::Cod_Iva, 0},
    {65, CRig::cod_cpartita, 0},
    {81, CRig::des_campo_libero1, 0},
    {82, CRig::des_campo_libero2, 0},
    {83, CRig::des_campo_libero3, 0},
    {84, CRig::des_campo_libero4, 0},
    {85, CRig::des_campo_libero5, 0},
    {86, CRig::des_campo_libero6, 0},
    {87, CRig::val_campo_libero7, 2},
    {88, CRig::val_campo_libero8, 2},
    {89, CRig::val_campo_libero9, 2},
    {90, CRig::val_campo_libero10, 2},
    {91, CRig::val_campo_libero11, 2},
    {92, CRig::dat_campo_libero12, 0},
    {93, CRig::dat_campo_libero13, 0},
    {94, CRig::qta_campo_libero14, 2},
    {95, CRig::qta_campo_libero15, 2},
    {96, CRig::qta_campo_libero16, 2},
    {97, CRig::qta_campo_libero17, 2},
}};

// The value of a read; its failure kept in the answer, in the order of the reads.
template <typename T> T letto(Lettura<T> lettura, EsitoCatalogo& e) {
    // The parameter is taken by value, so failure and value can be moved out of it one after the
    // other; callers get the value even when the read failed.
    if (lettura.errore())
        e.fallimenti.push_back(std::move(lettura.fallimento));
    return std::move(lettura.valore);
}

// Does not test Cod_Art for Null: each caller does so first and decides what an absent article
// means for its field.
QVariant valoreArticolo(const Riga& riga, FontiRiga& fonti, qint16 selettore, EsitoCatalogo& e) {
    return letto(fonti.articolo(testoColonna(riga[CRig::Cod_Art]), selettore), e);
}

QString testoCellaRiga(const Riga& riga, CRig::Colonna colonna, qint16 tipo) {
    const QVariant& valore = riga[colonna];
    // The two date columns have tipo 0 in the table, so they must be caught before the test on
    // tipo, or they would be written as plain text.
    if (colonna == CRig::dat_campo_libero12 || colonna == CRig::dat_campo_libero13)
        return testoDataColonna(valore);
    return tipo == 0 ? testoColonna(valore) : testoNumeroColonna(valore);
}

// Codes 68 and 69: the row quantity times the article's unit weight (the weight alone for a
// quantity of 0).
void pesoRiga(const Riga& riga, FontiRiga& fonti, qint16 selettore, EsitoCatalogo& e) {
    if (riga.nullo(CRig::Cod_Art))
        return;
    const auto peso = numeroDiTesto(testoNumeroColonna(valoreArticolo(riga, fonti, selettore, e)));
    // A weight of 0 leaves before the type is set, so the field keeps its defaults and raises no
    // error. A weight that does not parse is the other case: a field of type 2 with an error.
    if (peso && *peso == 0)
        return;
    e.valore.tipo = 2;
    if (!peso) {
        e.errore = nonNumero();
        return;
    }
    // A quantity that does not parse counts as 0 and so gives the weight alone: weight 0.5 gives
    // 1.5 for a quantity of 3, and 0.5 for a quantity of 0.
    const double quantita = numeroDiTesto(testoNumeroColonna(riga[CRig::Qta_Merce])).value_or(0);
    e.valore.valore = ValoriHost::testoNumero(quantita != 0 ? quantita * *peso : *peso);
}

// Code 67: the row quantity times the number of the article's origin text.
void prodottoOrigine(const Riga& riga, FontiRiga& fonti, EsitoCatalogo& e) {
    if (riga.nullo(CRig::Cod_Art))
        return;
    const QString testo = testoColonna(valoreArticolo(riga, fonti, 9, e));
    if (testo.isEmpty())
        return;
    e.valore.tipo = 2;
    // With a Null quantity the origin text goes out unchanged and is not checked to be a number;
    // with a quantity present, both factors must parse or the field gets the error.
    if (riga.nullo(CRig::Qta_Merce)) {
        e.valore.valore = testo;
        return;
    }
    const auto fattore = numeroDiTesto(testo);
    const auto quantita = numeroDiTesto(testoNumeroColonna(riga[CRig::Qta_Merce]));
    if (!fattore || !quantita) {
        e.errore = nonNumero();
        return;
    }
    e.valore.valore = ValoriHost::testoNumero(*quantita * *fattore);
}

// Codes 54 and 70 cut the description at this same width, so together they give it whole: with the
// fallback of 50, a text of 70 characters gives 50 to the first and 20 to the second.
qsizetype primaRigaDescrizione(const ParametriMvv& mvv) {
    return mvv.lunRiga1Articolo > 0 ? mvv.lunRiga1Articolo : 50;
}

// Pads or cuts each text to a fixed width, so the pieces are looked up in texts of constant length
// (80, 30 and 30) even when the column is short or Null.
TestiFrangitura testiDellaRiga(const Riga& riga) {
    return {testoColonna(riga[CRig::des_campo_libero1]).leftJustified(80, u' ', true),
            testoColonna(riga[CRig::des_campo_libero2]).leftJustified(30, u' ', true),
            testoColonna(riga[CRig::des_campo_libero3]).leftJustified(30, u' ', true)};
}

using PezzoFr = DatiFrangitura::Pezzo;

// The free text a milling code reads (its Null leaves the field empty); -1 for none.
int testoLettoDa(int codice) {
    switch (codice) {
    case 190:
    case 191:
    case 196:
    case 198:
    case 199:
        return CRig::des_campo_libero2;
    case 193:
        return CRig::des_campo_libero3;
    case 184:
        return CRig::qta_campo_libero17;
    // Neither code hangs on one free text: 180 works from the article, and 200 tests its two
    // columns itself, as a Null there counts as 0 instead of emptying the field.
    case 180:
    case 200:
        return -1;
    default:
        return CRig::des_campo_libero1;
    }
}

// Type 2 marks the numeric results. Code 184 stays at 0 although it reads a quantity column, and
// so do the hour, the date and the vessel codes.
qint16 tipoFrangitura(int codice) {
    switch (codice) {
    case 181:
    case 182:
    case 183:
    case 185:
    case 186:
    case 187:
    case 188:
    case 189:
    case 190:
    case 191:
    case 197:
    case 198:
    case 200:
        return 2;
    default:
        return 0;
    }
}

// Kilograms in litres at the density, two decimals.
void inLitri(const QString& chili, FontiRiga& fonti, EsitoCatalogo& e) {
    // The weight is parsed before the density is read, so a bad weight ends here without a read.
    // With good values, 9.16 kilograms at a density of 0.916 give 10 litres.
    const auto peso = numeroDiTesto(chili);
    if (!peso) {
        e.errore = nonNumero();
        return;
    }
    const auto densita = numeroDiTesto(letto(fonti.densitaOlio(), e));
    if (!densita) {
        e.errore = nonNumero();
        return;
    }
    if (*densita == 0) {
        e.errore = divisionePerZero();
        return;
    }
    e.valore.valore = ValoriHost::testoNumero(Arrotonda_Due_Decimali(*peso / *densita));
}

QString tipoOlio(const Riga& riga, FontiRiga& fonti, EsitoCatalogo& e) {
    QString origine;
    // Without an article the origin stays empty, but both reads below still take place with it.
    if (!riga.nullo(CRig::Cod_Art))
        origine = testoColonna(valoreArticolo(riga, fonti, 9, e));
    const int lavorazione =
        static_cast<int>(ValoriHost::numeroIniziale(letto(fonti.origine(origine, 6), e)));
    const int biologico =
        static_cast<int>(ValoriHost::numeroIniziale(letto(fonti.origine(origine, 7), e)));
    QString testo;
    // A number outside 0 to 3 adds no wording, so the result may be the organic note alone or
    // empty. The first four texts end in a space because that note may follow.
    switch (lavorazione) {
    case 0:
        testo = QStringLiteral("Industriale. ");
        break;
    case 1:
        testo = QStringLiteral("Prima spremitura a Freddo. ");
        break;
    case 2:
        testo = QStringLiteral("Estratto a freddo. ");
        break;
    case 3:
        testo = QStringLiteral("Prima spr. a Freddo e Estratto a freddo. ");
        break;
    default:
        break;
    }
    if (biologico == 1)
        testo += QStringLiteral("Olio Biologico/in Conversione");
    return testo;
}

// The highest of the four temperatures, compared as numbers; "0" when none is one.
QString temperaturaMassima(const TestiFrangitura& testi) {
    QString massima = QStringLiteral("0");
    double valore = 0;
    for (PezzoFr pezzo : {PezzoFr::Temperatura1, PezzoFr::Temperatura2, PezzoFr::Temperatura3,
                          PezzoFr::Temperatura4}) {
        const QString testo = DatiFrangitura::pezzo(testi, pezzo);
        const auto numero = numeroDiTesto(testo);
        // The comparison is strict and starts from 0: of equal temperatures the first is kept, and
        // negative ones never win. The text is returned as it was written, not reformatted.
        if (numero && *numero > valore) {
            valore = *numero;
            massima = testo;
        }
    }
    return massima;
}

// Six date digits ddmmyy (the hour may follow) as "dd/mm/20yy"; "" when they are no date.
QString dataMolitura(const QString& pezzo) {
    if (pezzo.isEmpty())
        return QStringLiteral("");
    // A piece that already has a slash is taken as a finished date and passed on unchecked.
    if (pezzo.contains(u'/'))
        return pezzo;
    bool okGiorno = false;
    bool okMese = false;
    bool okAnno = false;
    const int giorno = pezzo.mid(0, 2).toInt(&okGiorno);
    const int mese = pezzo.mid(2, 2).toInt(&okMese);
    const int anno = pezzo.mid(4, 2).toInt(&okAnno);
    const QDate data(2000 + anno, mese, giorno);
    // The length test matters because mid also accepts a short tail: "15032" would otherwise read
    // as year 2002. "150324" gives 15/03/2024, while "310224" is no calendar date and gives an
    // empty text.
    if (!okGiorno || !okMese || !okAnno || pezzo.size() < 6 || !data.isValid())
        return QStringLiteral("");
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

EsitoCatalogo Select_da_MOVMAGR(const Riga& riga, const ParametriMvv& mvv, FontiRiga& fonti,
                                int codice) {
    EsitoCatalogo e;
    // v refers to e.valore, so the branches that assign v and the helpers that receive e write the
    // same field.
    ValoreCampo& v = e.valore;
    switch (codice) {
    case 54:
        v.valore = testoColonna(riga[CRig::Des_articolo_riga]).left(primaRigaDescrizione(mvv));
        break;
    case 70:
        v.valore = testoColonna(riga[CRig::Des_articolo_riga]).mid(primaRigaDescrizione(mvv));
        break;
    case 66:
        if (!riga.nullo(CRig::Cod_Art)) {
            v.tipo = 1;
            v.valore = testoNumeroColonna(riga[CRig::num_colli]);
        }
        break;
    case 67:
        prodottoOrigine(riga, fonti, e);
        break;
    case 68:
    case 69:
        pesoRiga(riga, fonti, codice == 68 ? 17 : 18, e);
        break;
    case 71:
        if (!riga.nullo(CRig::Cod_Art))
            v.valore = ValoriHost::taglia(testoColonna(valoreArticolo(riga, fonti, 8, e)));
        break;
    case 72:
        v.tipo = 2;
        if (!riga.nullo(CRig::Cod_Art))
            v.valore = testoColonna(valoreArticolo(riga, fonti, 6, e));
        break;
    // Codes 78, 79 and 80 become 401, 402 and 403 of the Select_da_PARMVV catalogue, whose answer
    // replaces both type and value.
    case 78:
    case 79:
    case 80:
        v = Select_da_PARMVV(mvv, codice + 323);
        break;
    default:
        for (const VoceRiga& voce : kCatalogoRighe) {
            if (voce.codice != codice)
                continue;
            // The type is set even when the column is Null; a code missing from the table leaves
            // the answer at its defaults.
            v.tipo = voce.tipo;
            const auto colonna = static_cast<CRig::Colonna>(voce.colonna);
            if (!riga.nullo(colonna))
                v.valore = testoCellaRiga(riga, colonna, voce.tipo);
            break;
        }
        break;
    }
    if (e.errore)
        v.valore = QStringLiteral("");
    // Runs after the error has cleared the value. A numeric field of exactly "0" becomes an empty
    // text field; type 1 is not touched, so a parcel count of 0 still shows.
    if (v.tipo == 2 && v.valore == QStringLiteral("0")) {
        v.tipo = 0;
        v.valore = QStringLiteral("");
    }
    return e;
}

EsitoCatalogo Select_da_FRANGITURA(const Riga& riga, FontiRiga& fonti, int codice) {
    EsitoCatalogo e;
    ValoreCampo& v = e.valore;
    if (codice < 179 || codice > 200)
        return e;
    v.tipo = tipoFrangitura(codice);
    // This local hides the helper function of the same name for the rest of the method, so reads
    // that can fail must go through the other helpers here.
    const int letto = testoLettoDa(codice);
    // The type is already set at this point, so a Null source gives an empty field of the right
    // type and no error.
    if (letto >= 0 && riga.nullo(static_cast<CRig::Colonna>(letto)))
        return e;
    const TestiFrangitura testi = testiDellaRiga(riga);
    const auto pezzo = [&testi](PezzoFr p) {
        return DatiFrangitura::pezzo(testi, p);
    };
    switch (codice) {
    case 179: {
        const QString ora = pezzo(PezzoFr::Ora);
        // Puts the colon between the first two and the next two characters: "0930" becomes
        // "09:30".
        if (!ora.isEmpty())
            v.valore = ora.left(2) + u':' + ora.mid(2, 2);
        break;
    }
    case 180:
        v.valore = tipoOlio(riga, fonti, e);
        break;
    case 181:
        v.valore = pezzo(PezzoFr::Olio);
        break;
    case 182:
        inLitri(pezzo(PezzoFr::Olio), fonti, e);
        break;
    case 183: {
        // A Null quantity leaves the field empty without an error, unlike a quantity of 0, which
        // is a division by zero. With 45 of oil from a load of 300 the yield is 15.
        if (riga.nullo(CRig::Qta_Merce))
            break;
        const auto olio = numeroDiTesto(pezzo(PezzoFr::Olio));
        const auto carico = numeroDiTesto(testoNumeroColonna(riga[CRig::Qta_Merce]));
        if (!olio || !carico)
            e.errore = nonNumero();
        else if (*carico == 0)
            e.errore = divisionePerZero();
        else
            v.valore = ValoriHost::testoNumero(Arrotonda_Due_Decimali(*olio * 100 / *carico));
        break;
    }
    case 184:
        v.valore = testoNumeroColonna(riga[CRig::qta_campo_libero17]);
        break;
    case 185:
    // Relies on the four temperature enumerators being consecutive and in order: code 187 is
    // Temperatura1 plus 2, the third one.
    case 186:
    case 187:
    case 188:
        v.valore =
            pezzo(static_cast<PezzoFr>(static_cast<int>(PezzoFr::Temperatura1) + codice - 185));
        break;
    case 189:
        v.valore = temperaturaMassima(testi);
        break;
    case 190:
        v.valore = pezzo(PezzoFr::OlioInCarico);
        break;
    case 191:
        inLitri(pezzo(PezzoFr::OlioInCarico), fonti, e);
        break;
    case 192:
        v.valore = pezzo(PezzoFr::PrimoVaso);
        break;
    case 193:
        v.valore = pezzo(PezzoFr::SecondoVaso);
        break;
    case 194:
        v.valore = pezzo(PezzoFr::Documento);
        break;
    case 195:
        v.valore = dataMolitura(pezzo(PezzoFr::DataOra));
        break;
    case 196:
        // Only an exact "0" gives "Si"; an empty flag or any other text gives "No".
        v.valore = pezzo(PezzoFr::FlagDocumento) == QStringLiteral("0") ? QStringLiteral("Si")
                                                                        : QStringLiteral("No");
        break;
    case 197:
        v.valore = pezzo(PezzoFr::Sansa);
        break;
    case 198:
        v.valore = pezzo(PezzoFr::Acqua);
        break;
    case 199:
        v.valore = pezzo(PezzoFr::VasoAcqua);
        break;
    case 200: {
        double olio = 0;
        double inCarico = 0;
        if (!riga.nullo(CRig::des_campo_libero1)) {
            const auto n = numeroDiTesto(pezzo(PezzoFr::Olio));
            if (!n)
                e.errore = nonNumero();
            olio = n.value_or(0);
        }
        if (!riga.nullo(CRig::des_campo_libero2)) {
            const auto n = numeroDiTesto(pezzo(PezzoFr::OlioInCarico));
            if (!n)
                e.errore = nonNumero();
            inCarico = n.value_or(0);
        }
        // Returns at once, past the clearing below: when a piece does not parse, the error goes
        // out together with a difference in which that piece counts as 0. Normally 120.5 less 20
        // gives 100.5.
        v.valore = ValoriHost::testoNumero(Arrotonda_Due_Decimali(olio - inCarico));
        return e;
    }
    default:
        break;
    }
    if (e.errore)
        v.valore = QStringLiteral("");
    return e;
}

} // namespace ModelliDocumento
