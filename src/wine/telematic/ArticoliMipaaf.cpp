/*
 * Builds the articles export file from the article rows and the attributes of their wine category.
 * Records come in one at a time through Verifica_X_Caricamento_ARTICOLI or in bulk through
 * Esporta_Articoli, which also adds fixed lines for stalks, grapes, musts and marc. Both go
 * through scriviRecord, which has Prepara_Riga_ARTICOLI build the line, passes it to the output
 * and advances righe_. That counter gives the line position kept with each article's sent mark,
 * and the caller's lista keeps an article from being written twice.
 */
#include "wine/telematic/ArticoliMipaaf.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"

namespace {

const QString kVerificaArticoli = QStringLiteral("Verifica_X_Caricamento_ARTICOLI");
const QString kPreparaArticoli = QStringLiteral("Prepara_Riga_ARTICOLI");
const QString kEsporta = QStringLiteral("Esporta_Articoli");
// Has to equal the number of fields Prepara_Riga_ARTICOLI writes; it is also given to the message
// for a refused record.
constexpr int kCampiArticoli = 38;
constexpr qsizetype kLunghezzaCodiceArticolo = 20;

QString testoArticolo(const std::optional<QSqlRecord>& riga, ArtBase::Colonna colonna) {
    return riga ? Db::testo(riga->value(colonna)) : QString();
}

// The number of the leading digits of a text ("" has none: 0).
double numeroCifre(const QString& testo) {
    return ConversioniNumeriche::numeroIniziale(testo);
}

// The leading digits of a text without leading zeros; "0" when it has none.
QString cifreIniziali(const QString& testo) {
    QString cifre;
    // Stops at the first character that is not a digit: "012A3" gives "012" and then "12", while
    // "000" loses all its digits and gives "0".
    for (const QChar c : senzaBlanchi(testo)) {
        if (!c.isDigit())
            break;
        cifre += c;
    }
    while (cifre.startsWith(u'0'))
        cifre.remove(0, 1);
    return cifre.isEmpty() ? QStringLiteral("0") : cifre;
}

// A sent flag counts as 0 only when it reads as the number 0 (Null does not).
bool flagZero(const QVariant& flag) {
    if (flag.isNull())
        return false;
    const auto numero = ConversioniNumeriche::numeroDecimale(Db::testo(flag));
    return numero && *numero == 0;
}

// "N.ro Partita": characters 1-10 of des_campo_libero6, without ",", "." or "%" and not 0.
QString partita(const QString& libero6) {
    // The text is returned as it stands, leading zeros included: "0000012345" stays so. "12,5" is
    // refused for its comma, and "ABC" because it has no leading digits.
    const QString valore = senzaBlanchi(parte(libero6, 1, 10));
    if (valore.contains(u',') || valore.contains(u'.') || valore.contains(u'%'))
        return {};
    return numeroCifre(valore) != 0 ? valore : QString();
}

} // namespace

ArticoliMipaaf::ArticoliMipaaf(CacheLetture& cache, ContestoSuite suite,
                               const ParametriFileMipaaf& parametri, UscitaExportMipaaf& uscita,
                               MarcheInvioMipaaf& marche)
    : cache_(cache), suite_(suite), parametri_(parametri), uscita_(uscita), marche_(marche) {}

// The first request for a table reads all its codes at once and later ones are answered from
// memory, also when the table turned out to be empty. A failed read is not kept. An unknown code
// gives kNonTrovato with an empty text, which the callers here write as an empty field. Codes are
// stored without blanks, so codice has to come without them too.
Lettura<QString> ArticoliMipaaf::descrizioneMipaaf(const QString& tabella, const QString& codice,
                                                   int colonna) {
    auto tabellaLetta = mipaaf_.find(tabella);
    if (tabellaLetta == mipaaf_.end()) {
        const auto righe = suite_.azienda.righe(
            QStringLiteral(
                "SELECT Codice, Des_Tab1, Des_Tab2 FROM XX_TAB_MIPAAF WHERE Cod_Tab = ?"),
            {tabella});
        if (!righe.ok())
            return Lettura<QString>::fallita(kPreparaArticoli, righe.errore);
        QHash<QString, DescrizioniMipaaf> codici;
        for (const QSqlRecord& r : righe.valore)
            codici.insert(senzaBlanchi(Db::testo(r.value(0))),
                          {Db::testo(r.value(1)), senzaBlanchi(Db::testo(r.value(2)))});
        tabellaLetta = mipaaf_.insert(tabella, codici);
    }
    const auto trovato = tabellaLetta->constFind(codice);
    if (trovato == tabellaLetta->cend())
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, colonna == 1 ? trovato->desTab1 : trovato->desTab2};
}

// Builds the 38 fields of one line. A descrizioneFissa that is not empty marks a fixed line, which
// takes its values from the category attributes and leaves out the packaging, blends and ageing
// that only a real article has. An article that is not found is no failure: its texts read as
// empty. Each campoN variable holds field N of the line.
Lettura<QString> ArticoliMipaaf::Prepara_Riga_ARTICOLI(const QString& codice,
                                                       const VettoreCategoria& a,
                                                       const QString& descrizioneFissa) {
    const bool fissa = !descrizioneFissa.isEmpty();
    const auto letto = cache_.rigaMG_ARTBASE(kPreparaArticoli, codice);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    const std::optional<QSqlRecord>& articolo = letto.seTrovato();
    const QString categoria = senzaBlanchi(a[2]);
    const bool senzaAttributi = categoria == kCategoriaMipaafSenzaAttributi;

    // The packaging kind by the goods subgroup: 1 bulk, 2 packaged, 3 bottled.
    QString confezione;
    if (!fissa) {
        const QString sottogruppo = senzaBlanchi(testoArticolo(articolo, ArtBase::cod_sgrumerc));
        if (sottogruppo == parametri_.sottogruppoSfuso)
            confezione = QStringLiteral("1");
        else if (sottogruppo == parametri_.sottogruppoConfezionato)
            confezione = QStringLiteral("2");
        else if (sottogruppo == parametri_.sottogruppoImbottigliato)
            confezione = QStringLiteral("3");
    }
    const QString libero21 = testoArticolo(articolo, ArtBase::des_campo_libero21);
    const QString libero6 = testoArticolo(articolo, ArtBase::des_campo_libero6);
    const QString numeroPartita = partita(libero6);

    const auto dueDecimali = [](const QString& v) {
        return Formatta_Campo_Mipaaf(2, 7, 2, v);
    };
    // The article's own value goes before the category's a[16], which serves when the article has
    // none. A category without attributes leaves the field empty, except on a fixed line.
    QString campo4;
    if (fissa)
        campo4 = a[16];
    else if (!senzaAttributi) {
        campo4 = senzaBlanchi(testoArticolo(articolo, ArtBase::ind_campo_libero15));
        if (campo4.isEmpty())
            campo4 = a[16];
    }
    QString campo6;
    if (!senzaBlanchi(a[8]).isEmpty()) {
        const auto d = descrizioneMipaaf(QStringLiteral("008"), senzaBlanchi(a[8]), 2);
        if (d.errore())
            return d;
        campo6 = d.valore;
    }
    QString campo11;
    if (!senzaBlanchi(a[19]).isEmpty()) {
        const auto d = descrizioneMipaaf(QStringLiteral("019"), senzaBlanchi(a[19]), 1);
        if (d.errore())
            return d;
        campo11 = d.valore;
    }
    // Characters 1-4 of libero21 hold two blend codes and 5-7 the value that goes with them, so
    // the value counts only if there is a blend: "0102015" gives "015", "0000015" gives nothing.
    QString campo17;
    if (!fissa && numeroCifre(parte(libero21, 1, 4)) != 0)
        campo17 = senzaBlanchi(parte(libero21, 5, 3));
    QString campo22;
    if (fissa)
        campo22 = QStringLiteral("1");
    else if (!senzaAttributi)
        campo22 = confezione;
    QString campo25;
    if (articolo) {
        const QVariant data = articolo->value(ArtBase::dat_campo_libero12);
        if (!data.isNull() && Db::data(data).isValid())
            campo25 = Db::data(data).toString(QStringLiteral("yyyyMMdd"));
    }
    // Enological practices and blend types, joined by "|".
    QStringList pratiche;
    // The category's own practice a[3] is written only when neither the lot nor a blend has added
    // anything. With "0102" in libero21 the field gets 01 and 02, with "0100" only 01, and in both
    // cases a practice such as "05" is not added. "LL" needs a lot number and a practice that is
    // empty or "00".
    if (!senzaAttributi) {
        const QString pratica = senzaBlanchi(a[3]);
        if (!numeroPartita.isEmpty() && (pratica.isEmpty() || pratica == QStringLiteral("00")))
            pratiche << QStringLiteral("LL");
        const QString tagli = senzaBlanchi(parte(libero21, 1, 7));
        if (!tagli.isEmpty() && numeroCifre(parte(tagli, 1, 4)) != 0) {
            pratiche << parte(tagli, 1, 2);
            if (numeroCifre(parte(tagli, 3, 2)) > 0)
                pratiche << parte(tagli, 3, 2);
        }
        if (pratiche.isEmpty() && !pratica.isEmpty())
            pratiche << pratica;
    }
    // des_campo_libero6 holds two values: the lot in characters 1-10 and the ageing days from the
    // eleventh on. "0000012345365" gives lot "0000012345" and 365 days.
    const QString giorniInvecchiamento = senzaBlanchi(libero6.mid(10));
    const QString formato = senzaBlanchi(testoArticolo(articolo, ArtBase::des_campo_libero4));

    RecordMipaaf r(parametri_.separatore);
    // The calls follow the order of the fields in the file, so a value that does not apply is
    // written as an empty field and never left out. The code is cut to 20 characters here only;
    // lists and marks keep the whole code. a[20] goes out twice, as fields 9 and 27.
    r.campo(codice.left(kLunghezzaCodiceArticolo))
        .campo(articolo ? testoArticolo(articolo, ArtBase::Des_Articolo) : descrizioneFissa)
        .campo(categoria)
        .campo(campo4)
        .campo(a[5])
        .campo(campo6)
        .campo(a[21])
        .campo(a[10])
        .campo(a[20])
        .campo(!fissa && confezione == QStringLiteral("1") ? a[4] : QString())
        .campo(campo11)
        .campo(a[18])
        .campo(a[12])
        .campo(a[6])
        .campo(senzaBlanchi(a[15]).isEmpty() ? QString() : cifreIniziali(a[15]))
        .campo(fissa ? QString() : a[1])
        .campo(dueDecimali(campo17))
        .campo(dueDecimali(a[22]))
        .campo(dueDecimali(senzaAttributi && !fissa ? QString() : a[23]))
        .campo(dueDecimali(a[24]))
        .campo(dueDecimali(a[25]))
        .campo(campo22)
        .campo(senzaBlanchi(a[17]).isEmpty() ? QString() : QStringLiteral("PDO-") + a[17])
        .campo(a[11])
        .campo(campo25)
        .campo(testoArticolo(articolo, ArtBase::des_campo_libero20))
        .campo(a[20]);
    if (senzaBlanchi(a[9]).isEmpty())
        r.campo(QString());
    else
        r.campoComposto({a[9], QStringLiteral("100,00")}, u'[', u']');
    r.campo(a[7]);
    r.campoComposto(pratiche);
    r.campo(numeroPartita);
    // Fields 32 to 35 are left empty; without them the last three would move.
    for (int n = 32; n <= 35; ++n)
        r.campo(QString());
    r.campo(numeroCifre(giorniInvecchiamento) != 0 ? giorniInvecchiamento : QString())
        .campo(parametri_.cuaa)
        .campo(fissa || formato == QStringLiteral("1") ? QString()
                                                       : Formatta_Campo_Mipaaf(2, 7, 3, formato));
    return {Esito::kTrovato, r.riga()};
}

// Has three outcomes: a failure when the line could not be built, false when the file refused it,
// which the user is told here, and true when it was written. righe_ advances only in the last
// case, so after a true the line just written is at righe_ - 1.
Lettura<bool> ArticoliMipaaf::scriviRecord(const QString& codice, const VettoreCategoria& attributi,
                                           const QString& descrizioneFissa) {
    const Lettura<QString> riga = Prepara_Riga_ARTICOLI(codice, attributi, descrizioneFissa);
    if (riga.errore())
        return riga.fallitaCome<bool>(false);
    if (const auto errore = uscita_.aggiungi(FileMipaaf::Articoli, riga.valore)) {
        suite_.dialoghi.critico(messaggioErroreCampoMipaaf(kCampiArticoli, kPreparaArticoli,
                                                           errore->numero, errore->riporto()));
        return {Esito::kTrovato, false};
    }
    ++righe_;
    return {Esito::kTrovato, true};
}

// Writes the article of a movement if it exists and is still to be sent. The length warning comes
// before every other check, so it is logged at each call, also for an article already listed. A
// flag that is Null does not count as 0, so without esportaSempreArticoli such an article is left
// out.
std::optional<Fallimento>
ArticoliMipaaf::Verifica_X_Caricamento_ARTICOLI(const QString& codice, QSet<QString>& lista,
                                                const VettoreCategoria& attributi) {
    if (codice.size() > kLunghezzaCodiceArticolo)
        uscita_.segnala(QStringLiteral("-Attenzione!! l'articolo Codice <") + codice +
                        QStringLiteral("> supera i 20 caratteri. Verrà importato solo per i "
                                       "primi 20 caratteri"));
    const auto articolo = cache_.rigaMG_ARTBASE(kVerificaArticoli, codice);
    if (articolo.errore())
        return articolo.fallimento;
    // A code without article has nothing to write or mark.
    if (!articolo.trovato())
        return std::nullopt;
    if (!parametri_.esportaSempreArticoli && !flagZero(articolo.valore.value(ArtBase::flg_trasf)))
        return std::nullopt;
    if (lista.contains(codice))
        return std::nullopt;
    // Listed before the write, so a refused record is not tried again in this run.
    lista.insert(codice);
    const Lettura<bool> scritto = scriviRecord(codice, attributi, QString());
    if (scritto.errore())
        return scritto.fallimento;
    // A refused record gets no mark and stays unsent in the database. The mark carries the whole
    // code, not the one cut for the file, because it has to find the article's row.
    if (scritto.valore && parametri_.definitiva)
        marche_.articoli.push_back({codice, {}, parametri_.esportaSempreArticoli, righe_ - 1});
    return std::nullopt;
}

// Adds the lines that belong to no article: the stalks once per export, and the grape, must and
// marc lines once for each distinct combination of attributes. The sets in liste remember what has
// been done from one call to the next. No sent mark is queued, as these codes have no article row
// to mark. The attributes come by value because they are changed here.
std::optional<Fallimento> ArticoliMipaaf::righeFisse(VettoreCategoria a, ListeRigheFisse& liste) {
    // The failure of a record that could not be built; a refused one is told and skipped.
    const auto scrivi = [&](const QString& codice, const VettoreCategoria& attributi,
                            const QString& descrizione) -> std::optional<Fallimento> {
        const Lettura<bool> scritto = scriviRecord(codice, attributi, descrizione);
        if (scritto.errore())
            return scritto.fallimento;
        return std::nullopt;
    };
    const QString raspi = QStringLiteral("RASPI");
    if (!liste.raspi.contains(raspi)) {
        liste.raspi.insert(raspi);
        VettoreCategoria attributiRaspi;
        attributiRaspi[2] = QStringLiteral("18");
        if (auto fallimento = scrivi(raspi, attributiRaspi, QStringLiteral("Raspi")))
            return fallimento;
    }
    // Set before the bases are put together, since a[16] is part of all of them: articles that
    // differ only in it share the same fixed lines.
    a[16] = QStringLiteral("1");
    struct Famiglia {
        QSet<QString>& lista;
        QString base;
        QChar lettera;
        std::vector<std::pair<const char*, const char*>> righe;
    };
    // The base is both the key that tells combinations apart and the tail of the codes. Musts add
    // a[10] to the grapes' base, while marc has a[10] but not a[3], so two articles that differ
    // only in a[3] give new grape and must lines but the same marc lines.
    const QString baseUve = a[5] + a[16] + a[15] + a[4] + a[3];
    const Famiglia famiglie[] = {
        {liste.uve,
         baseUve,
         u'U',
         {{"01", "Uve da vino fresche o leggermente appassite"},
          {"02", "Uve da vino appassite"},
          {"03", "Uve da vino stramature"}}},
        {liste.mosti,
         baseUve + a[10],
         u'M',
         {{"04", "Mosto parzialmente fermentato di Uve appassite"},
          {"07", "Mosto di Uve"},
          {"08", "Mosto di Uve parzialmente fermentato"}}},
        {liste.vinacce,
         a[5] + a[16] + a[15] + a[4] + a[10],
         u'V',
         {{"16", "Vinaccia Diraspata"}, {"17", "Vinaccia Normale"}}},
    };
    for (const Famiglia& famiglia : famiglie) {
        if (famiglia.lista.contains(famiglia.base))
            continue;
        famiglia.lista.insert(famiglia.base);
        for (const auto& [numero, descrizione] : famiglia.righe) {
            // Each line starts again from the family's attributes and changes only the category
            // number, so nothing carries over from the line before.
            VettoreCategoria attributi = a;
            attributi[2] = QString::fromLatin1(numero);
            // With a[5] "B", a[16] "1", a[15] "12", a[4] "S" and a[3] "00" the base is "B112S00"
            // and the first grape line gets the code "U01-B112S00".
            const QString codice =
                famiglia.lettera + QString::fromLatin1(numero) + u'-' + famiglia.base;
            if (auto fallimento = scrivi(codice, attributi, QString::fromUtf8(descrizione)))
                return fallimento;
        }
    }
    return std::nullopt;
}

// Goes through the articles of the wine group in code order and writes those still to be sent that
// have a category, are not obsolete and whose category is not obsolete either. An article that
// fails one of these tests is passed over and the export goes on; only a database failure or
// attributes that cannot be read end it.
std::optional<Fallimento> ArticoliMipaaf::Esporta_Articoli(QSet<QString>& lista) {
    const auto articoli = suite_.azienda.righe(
        QStringLiteral("SELECT cod_art, flg_trasf, des_campo_libero3, dat_obsoleto FROM MG_ARTBASE "
                       "WHERE cod_grumerc = ? ORDER BY cod_art"),
        {parametri_.gruppoVini});
    if (!articoli.ok())
        return Fallimento{kEsporta, articoli.errore};
    ListeRigheFisse liste;
    for (const QSqlRecord& riga : articoli.valore) {
        const QString codice = Db::testo(riga.value(0));
        if (!parametri_.esportaSempreArticoli && !flagZero(riga.value(1)))
            continue;
        if (riga.value(2).isNull())
            continue;
        const QVariant obsoleto = riga.value(3);
        // Both dates are yyyymmdd texts, so comparing them as text follows the calendar. With a
        // start of 20240101 an article obsolete from that day or earlier is left out, one obsolete
        // from 20240102 is kept. A date that is not valid does not exclude the article.
        if (!obsoleto.isNull() && Db::data(obsoleto).isValid() &&
            Db::data(obsoleto).toString(QStringLiteral("yyyyMMdd")) <= parametri_.dataInizialeRov)
            continue;
        if (codice.size() > kLunghezzaCodiceArticolo)
            uscita_.segnala(QStringLiteral("-Attenzione!!, L' Articolo <") + codice +
                            QStringLiteral("> supera i 20 caratteri. Non verrà gestito su "
                                           "W-MIPAAF. Controllare che non ci siano movimenti nel "
                                           "periodo."));
        const auto categoria = cache_.rigaXX_TAB_CATVINO(kEsporta, Db::testo(riga.value(2)));
        if (categoria.errore())
            return categoria.fallimento;
        if (!categoria.trovato())
            continue;
        if (!Db::testo(categoria.valore.value(QStringLiteral("Obs_Cat"))).trimmed().isEmpty())
            continue;
        VettoreCategoria attributi;
        if (auto fallimento = Sposta_Campi_Su_Vettore(categoria.valore, attributi))
            return fallimento;
        // An article already written from a movement is passed over here, and with it the fixed
        // lines it would have called for.
        if (lista.contains(codice))
            continue;
        lista.insert(codice);
        const Lettura<bool> scritto = scriviRecord(codice, attributi, QString());
        if (scritto.errore())
            return scritto.fallimento;
        // Taken before righeFisse, which advances righe_ as well. If the article is the fifth line
        // its position is 4; the first call can add nine fixed lines, after which righe_ - 1 would
        // be 13 and the mark would point to another record.
        const qint32 rigaArticolo = righe_ - 1;
        // Only category 21 calls for the fixed lines, and it does so even when the article's own
        // record was refused.
        if (senzaBlanchi(attributi[2]) == QStringLiteral("21"))
            if (auto fallimento = righeFisse(attributi, liste))
                return fallimento;
        if (scritto.valore && parametri_.definitiva)
            marche_.articoli.push_back(
                {codice, {}, parametri_.esportaSempreArticoli, rigaArticolo});
    }
    return std::nullopt;
}
