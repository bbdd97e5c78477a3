/*
 * Holds the cellar register's parameters as document types, one string of positional flags and
 * eight layout texts, and moves them to and from the record's fifteen fields. The flags stay in
 * their stored form, and the accessors read or change single positions in it. Creating a missing
 * record is a separate step from reading it, and a save needs to be told whether the row exists.
 */
#include "suitedb/ParametriRegistroCantina.h"

#include "hostdb/Esito.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

namespace {

constexpr int kPrimoLayoutRegistroCantina = 7; // campo_08

} // namespace

bool ParametriRegistroCantina::opzione(int posizione) const {
    // The range check comes before at(), which must not be called outside the string.
    return posizione >= 1 && posizione <= flag.size() && flag.at(posizione - 1) == u'1';
}

void ParametriRegistroCantina::impostaOpzione(int posizione, bool attiva) {
    // Filling makes every position up to 30 exist before one is written: "11" with option 4
    // switched on becomes "1101" and 26 zeros. The position itself is not checked, so it must be
    // at least 1 and within the string.
    if (flag.size() < kLunghezzaFlag)
        flag = flag.leftJustified(kLunghezzaFlag, u'0');
    flag[posizione - 1] = attiva ? u'1' : u'0';
}

QString ParametriRegistroCantina::gruppoMerce() const {
    return flag.mid(kGruppoMerce - 1, 3).trimmed();
}

void ParametriRegistroCantina::impostaGruppoMerce(const QString& gruppo) {
    if (flag.size() < kLunghezzaFlag)
        flag = flag.leftJustified(kLunghezzaFlag, u'0');
    // Exactly three characters replace three, so the flags from position 12 on do not move: "A" is
    // written as "A" and two blanks.
    flag.replace(kGruppoMerce - 1, 3, gruppo.left(3).leftJustified(3, u' '));
}

const std::array<QString, ParametriRegistroCantina::kTestiLayout>&
ParametriRegistroCantina::layoutPredefiniti() {
    // Even elements hold codes and the element after each holds its widths, both texts of a pair
    // being equally long. Change them together.
    static const std::array<QString, kTestiLayout> predefiniti{
        QStringLiteral("0001020304050607"),   QStringLiteral("0610083012121830"),
        QStringLiteral("000102030405060807"), QStringLiteral("061008301212130330"),
        QStringLiteral("00010203040506"),     QStringLiteral("15400417171717"),
        QStringLiteral("00010304050607"),     QStringLiteral("15401414141414")};
    return predefiniti;
}

ParametriRegistroCantina ParametriRegistroCantina::decodifica(const VettoreParametri& vettore) {
    ParametriRegistroCantina p;
    for (int i = 0; i < kTipiDoc; ++i)
        p.tipiDoc[static_cast<size_t>(i)] = vettore[static_cast<size_t>(i)].trimmed();
    // Copied without trimming, because dropping leading blanks would shift every flag position.
    p.flag = vettore[6];
    for (int i = 0; i < kTestiLayout; ++i)
        p.layout[static_cast<size_t>(i)] =
            vettore[static_cast<size_t>(kPrimoLayoutRegistroCantina + i)].trimmed();
    return p;
}

void ParametriRegistroCantina::codifica(VettoreParametri& vettore) const {
    for (int i = 0; i < kTipiDoc; ++i)
        vettore[static_cast<size_t>(i)] = tipiDoc[static_cast<size_t>(i)];
    vettore[6] = flag;
    for (int i = 0; i < kTestiLayout; ++i)
        vettore[static_cast<size_t>(kPrimoLayoutRegistroCantina + i)] =
            layout[static_cast<size_t>(i)];
}

LetturaParametriRegistroCantina leggiParametriRegistroCantina(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriRegistroCantina>(contesto, kRecordRegistroCantina);
}

Lettura<bool> creaParametriRegistroCantinaSeManca(ContestoSuite& contesto) {
    // Run before and after the insert. The array is thrown away, as only the outcome matters here.
    const auto letto = [&contesto] {
        VettoreParametri vettore{};
        return Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, kRecordRegistroCantina,
                                                   vettore);
    };
    const auto prima = letto();
    // Both a record already there and a failed reading end here; only a definite "not found" leads
    // to the insert.
    if (prima.esito != Esito::kNonTrovato)
        return prima;
    if (const DbError errore =
            Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordRegistroCantina))
        return Lettura<bool>::fallita(kRoutineCreaRecVuoto, errore);
    // Read again so that the result reflects what is stored, not merely that the insert raised no
    // error.
    return letto();
}

DbError salvaParametriRegistroCantina(Db& azienda, bool esistente,
                                      const ParametriRegistroCantina& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_REGLUTEM(azienda, esistente ? 1 : 0, kRecordRegistroCantina, vettore);
}
