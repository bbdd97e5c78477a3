/*
 * Converts MIPAAF codes and field masks to and from the form XX_TAB_MIPAAF stores, and writes or
 * deletes its rows. The three-digit Cod_Tab selects the clean-up a code gets and is half of the
 * row key. Reading, writing and the default list share one mask layout of two 40-character groups,
 * so a change to it touches all three. The writers return the database error and report nothing
 * themselves.
 */
#include "suitedb/TabelleMipaaf.h"

#include "core/FiltriTasti.h"
#include "platform/Db.h"

namespace {

constexpr qint16 kQualsiasi = TipoCampo::Testo;
constexpr qint16 kCifre = TipoCampo::DecimaleConVirgola;

const QString kPrefissoBacchus = QStringLiteral("PDO-");

// Past the end of the text mid gives an empty string, so a missing character reads as false, as
// does anything other than "1".
bool flagMaschera(const QString& testo, qsizetype posizione) {
    return testo.mid(posizione, 1) == u"1";
}

QString gruppo(const std::array<bool, kCampiMaschera>& campi) {
    QString testo;
    for (const bool c : campi)
        testo += c ? u'1' : u'0';
    // Eight "0" after the 32 flags bring the group to 40 characters, which keeps the second group
    // at its fixed offset.
    return testo + QString(kLunghezzaGruppoMaschera - kCampiMaschera, u'0');
}

} // namespace

const std::array<TabellaMipaaf, kVociTabelleMipaaf>& tabelleMipaaf() {
    // The position in the array is the table number, so the empty entries must stay or the later
    // ones would shift.
    static const std::array<TabellaMipaaf, kVociTabelleMipaaf> voci{{
        {"", 0, kQualsiasi},
        {"001 Codici Operazione", 4, kQualsiasi},
        {"002 Categoria Prodotti", 2, kCifre},
        {"003 Pratiche Enologiche", 3, kQualsiasi},
        {"004 Zone Viticole", 2, kQualsiasi},
        {"005 Classificazioni", 1, kQualsiasi},
        {"006 Colori", 1, kCifre},
        {"007 Menzione Tradizionale", 2, kQualsiasi},
        {"008 Nomi DOP/IGP (Fonte Agea)", 10, kQualsiasi},
        {"009 Varietà (Fonte Agea)", 3, kQualsiasi},
        {"010 Provenienze", 2, kCifre},
        {"011 Tenore Zuccheri", 2, kCifre},
        {"012 Vigne", 4, kQualsiasi},
        {"", 0, kQualsiasi},
        {"014 Obbligo Deroga", 2, kCifre},
        {"015 Biologico", 2, kCifre},
        {"016 Atto/Certificato", 1, kCifre},
        {"017 E-Bacchus (Fonte UE)", 8, kQualsiasi},
        {"018 Sottozona/Zona Amministrativa", 9, kQualsiasi},
        {"019 Altre Varietà non registrate", 10, kQualsiasi},
        {"020 Codici Iso 3166-1 Origine Uve", 3, kQualsiasi},
    }};
    return voci;
}

QString codTabMipaaf(int voce) {
    return QStringLiteral("%1").arg(voce, 3, 10, QChar(u'0'));
}

QString normalizzaCodiceMipaaf(const QString& codTab, const QString& codice) {
    QString pulito = codice.trimmed();
    Elimina_Car_Speciali(pulito);
    // The length is tested after the cleaning, so "5 " becomes "05"; an empty code passes the test
    // too and becomes "0".
    if ((codTab == u"002" || codTab == u"003" || codTab == u"010") && pulito.size() < 2)
        pulito.prepend(u'0');
    if (codTab == u"017" && pulito.startsWith(kPrefissoBacchus))
        pulito.remove(0, kPrefissoBacchus.size());
    return pulito;
}

MascheraMipaaf MascheraMipaaf::decodifica(const QString& desTab2) {
    MascheraMipaaf m;
    for (int n = 0; n < kCampiMaschera; ++n) {
        m.primo[static_cast<size_t>(n)] = flagMaschera(desTab2, n);
        // The second group starts at character 40; characters 32 to 39 and those from 72 on are
        // ignored.
        m.secondo[static_cast<size_t>(n)] = flagMaschera(desTab2, kLunghezzaGruppoMaschera + n);
    }
    return m;
}

QString MascheraMipaaf::codifica() const {
    return gruppo(primo) + gruppo(secondo);
}

std::optional<MascheraPredefinita> mascheraPredefinita(const ListaMaschereMipaaf& elenco,
                                                       const QString& codice) {
    constexpr qsizetype kCodice = 4;
    // The search starts at 1, so entry 0 is never matched; the first entry with the code wins.
    for (size_t i = 1; i < elenco.size(); ++i) {
        const QString& voce = elenco[i];
        if (voce.left(kCodice) != codice)
            continue;
        MascheraPredefinita m;
        for (int n = 0; n < kCampiMaschera; ++n) {
            m.primo[static_cast<size_t>(n)] = flagMaschera(voce, kCodice + n);
            // The groups follow the 4-character code, so the second starts at 4 + 40 = 44; when
            // the entry ends before that, these flags stay false.
            m.secondo[static_cast<size_t>(n)] =
                flagMaschera(voce, kCodice + kLunghezzaGruppoMaschera + n);
        }
        return m;
    }
    return std::nullopt;
}

bool segnoOperazioneValido(const QString& segno) {
    return segno == u"+" || segno == u"-" || segno == u"+-";
}

DbError Scrive_su_XX_TAB_MIPAAF(Db& azienda, qint16 modo, const QString& codTab,
                                const QString& codice, const QString& desTab1,
                                const QString& desTab2, const QString& segnoOpz) {
    if (modo == 0)
        return azienda
            .esegui(
                QStringLiteral("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, "
                               "Segno_Opz) VALUES (?, ?, ?, ?, ?)"),
                {codTab, codice, desTab1, desTab2, segnoOpz})
            .errore;
    // The values must follow the placeholders: the three new texts first, the two key parts last,
    // unlike the insert.
    return azienda
        .esegui(QStringLiteral("UPDATE XX_TAB_MIPAAF SET Des_Tab1 = ?, Des_Tab2 = ?, "
                               "Segno_Opz = ? WHERE Cod_Tab = ? AND Codice = ?"),
                {desTab1, desTab2, segnoOpz, codTab, codice})
        .errore;
}

DbError Delete_Su_XX_TAB_MIPAAF(Db& azienda, const QString& codTab, const QString& codice) {
    return azienda
        .esegui(QStringLiteral("DELETE FROM XX_TAB_MIPAAF WHERE Cod_Tab = ? AND Codice = ?"),
                {codTab, codice})
        .errore;
}
