/*
 * Holds the rules behind the fields that tie document types to cellar operations and to MIPAAF
 * codes: default values, checks on leaving a field, formatting and saving. A typed document type
 * goes through lasciaCausale, which checks that it exists and then that it suits the field; a
 * typed MIPAAF code goes through lasciaCodiceMipaaf, which checks the table, the sign and then the
 * rule of the field. Both compare signs through segnoCausale. The functions share no changing
 * state and return what the window has to show. The two field-leaving functions report database
 * failures themselves, while the others hand them back to the caller.
 */
#include "cellar/windows/LogicaParRegPro.h"

#include "cellar/windows/CodiceMipaafTipoDoc.h"
#include "cellar/windows/ListaOperazioni.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"

#include <QLocale>

namespace {

const QString kTabellaMipaaf = QStringLiteral("001");
const QString kNonEsiste = QStringLiteral("Il Tipo documento indicato non esiste.");
const QString kNonAmmesso = QStringLiteral("Il tipo documento selezionato non è ammesso");

// The sign of the type's warehouse cause: found when both were read.
Lettura<QString> segnoCausale(const ContestoHost& contesto, const QString& tipo) {
    // The sign is two reads away: the document type gives its warehouse cause, and the cause gives
    // the sign. A gap at either step counts as not found, which callers treat differently from a
    // failed read.
    const Lettura<QString> causale = Leggi_MG_TIPODOC(contesto, 2, tipo);
    if (causale.errore())
        return causale.fallitaCome<QString>();
    if (!causale.trovato())
        return Esito::kNonTrovato;
    const Lettura<QVariant> segno = Leggi_CA_CAUMAG(contesto, causale.valore, 1);
    if (segno.errore())
        return segno.fallitaCome<QString>();
    if (!segno.trovato())
        return Esito::kNonTrovato;
    return {Esito::kTrovato, Db::testo(segno.valore).trimmed()};
}

// The sign of a MIPAAF operation code, or the failure of the read.
Lettura<QString> leggiCodiceMipaaf(const ContestoHost& contesto, const QString& codice) {
    ContestoSuite suite = contestoSuite(contesto);
    QString des1;
    QString des2;
    QString segno;
    const auto letta = Leggi_XX_TAB_MIPAAF(suite, kTabellaMipaaf, codice, des1, des2, segno);
    // The sign read so far travels with the failure, so a caller may use the value without first
    // testing the outcome.
    if (letta.errore())
        return letta.fallitaCome<QString>(segno);
    return {letta.esito, segno};
}

} // namespace

namespace RegoleParRegPro {

// Verifica_Tipo_Doc refuses a cause with sign "-" in these fields and one with sign "+" in all the
// others, so a field missing from this list is treated as an unload field.
bool campoDiCarico(int campo) {
    switch (campo) {
    case 0:
    case 3:
    case 6:
    case 8:
    case 10:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 21:
    case 22:
        return true;
    default:
        return false;
    }
}

// The fields with the load-and-unload rule are each followed by one that accepts only "ZZZZ": 0
// and 1, 3 and 4, 6 and 7, up to 22 and 23. The load-and-unload fields must also be in
// campoDiCarico, because a "+-" operation is compatible only with a cause whose sign starts with
// "+".
Regola regolaMipaaf(int campo) {
    switch (campo) {
    case 0:
    case 3:
    case 6:
    case 8:
    case 10:
    case 12:
    case 22:
        return Regola::SegnoCaricoScarico;
    case 1:
    case 4:
    case 7:
    case 9:
    case 11:
    case 13:
    case 23:
        return Regola::SoloZZZZ;
    case 15:
        return Regola::SoloYYYY;
    default:
        return Regola::Libera;
    }
}

// The position is the field number, so the order cannot change. A type may serve more than one
// field: "PERD" stands at both 20 and 24.
const std::array<QString, kCampiTipo>& tipiPredefiniti() {
    static const std::array<QString, kCampiTipo> tipi{
        "IMBO", "IMBS", "IMBP", "ETIC", "ETIS", "ETIP", "CERT", "CERS", "TAGL",
        "TAGS", "SFEC", "SFES", "DERI", "DERS", "SUPE", "SFCF", "GIIN", "LAVC",
        "010",  "LAVS", "PERD", "APRT", "TRSO", "TRSS", "PERD", "120"};
    return tipi;
}

const QString& elencoCodiciOlio() {
    static const QString elenco = [] {
        // Every code of the oil register: the list of the firm kind that admits them all.
        const QString codiciTutti = codiciAmmessiImpresa(0);
        const QString alFondo = QStringLiteral("T0AT0B");
        QString codici;
        // Walking cell by cell keeps the original order, except that "T0A" and "T0B" are taken out
        // where they stand and put back at the end. The result is still made of whole cells, as
        // the search in Verifica_Tipo_Doc requires.
        for (int i = 0; i < codiciTutti.size(); i += RegoleParRegPro::kLarghezzaCodiceOlio) {
            const QString cella = codiciTutti.mid(i, RegoleParRegPro::kLarghezzaCodiceOlio);
            if (!alFondo.contains(cella))
                codici += cella;
        }
        return codici + alFondo;
    }();
    return elenco;
}

} // namespace RegoleParRegPro

Lettura<CausaleMostrata> mostraCausale(const ContestoHost& contesto, const QString& tipo) {
    Lettura<CausaleMostrata> mostrata;
    const Lettura<QString> descrizione = Leggi_MG_TIPODOC(contesto, 1, tipo);
    if (descrizione.errore())
        return descrizione.fallitaCome<CausaleMostrata>();
    mostrata.esito = descrizione.esito;
    // The type is filled in only after its description is found, so an empty tipo tells
    // Carica_Doc_Default that there is nothing to show.
    if (!descrizione.trovato())
        return mostrata;
    mostrata.valore.tipo = tipo;
    mostrata.valore.descrizione = descrizione.valore;
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 20, tipo);
    mostrata.valore.codiceMipaaf = tipoDoc.valore;
    // If only the MIPAAF code cannot be read, the type and description already found go back
    // together with the failure.
    if (tipoDoc.errore())
        return tipoDoc.fallitaCome<CausaleMostrata>(mostrata.valore);
    return mostrata;
}

DocumentiPredefiniti Carica_Doc_Default(const ContestoHost& contesto) {
    DocumentiPredefiniti predefiniti;
    for (int i = 0; i < RegoleParRegPro::kCampiTipo; ++i) {
        const Lettura<CausaleMostrata> mostrata =
            mostraCausale(contesto, RegoleParRegPro::tipiPredefiniti()[static_cast<size_t>(i)]);
        // A failure does not skip the field by itself: when the type was found and only its MIPAAF
        // code failed, the field is filled and the failure is kept too.
        if (mostrata.errore())
            predefiniti.fallimenti.push_back(mostrata.fallimento);
        if (mostrata.valore.tipo.isEmpty())
            continue;
        predefiniti.campi[static_cast<size_t>(i)] = mostrata.valore;
        predefiniti.trovato = true;
    }
    return predefiniti;
}

Verifica Verifica_Tipo_Doc(const ContestoHost& contesto, bool olio, const QString& codice,
                           int campo) {
    const Verifica rifiuto{false, kNonAmmesso, {}};
    if (olio) {
        // Short codes are padded to the cell width, "T5" to "T5 ", while longer ones keep their
        // length and are refused by the size test. "001" needs its own refusal because it is
        // present in the list searched below.
        const QString cella = codice.leftJustified(RegoleParRegPro::kLarghezzaCodiceOlio, u' ');
        if (cella.size() != RegoleParRegPro::kLarghezzaCodiceOlio || cella == QStringLiteral("001"))
            return rifiuto;
        const QString& elenco = RegoleParRegPro::elencoCodiciOlio();
        // The search compares whole cells. A plain text search would also accept pieces that
        // straddle two codes, such as "1 A" inside "A1 A2 ".
        for (int i = 0; i < elenco.size(); i += RegoleParRegPro::kLarghezzaCodiceOlio)
            if (elenco.mid(i, RegoleParRegPro::kLarghezzaCodiceOlio) == cella)
                return {};
        return rifiuto;
    }
    // The association field links any existing type to a MIPAAF code, so the sign of the cause
    // does not matter there. The numbers after it are not wine fields.
    if (campo == RegoleParRegPro::kCampoAssociazione)
        return {};
    if (campo > RegoleParRegPro::kCampoAssociazione)
        return rifiuto;
    const Lettura<QString> segno = segnoCausale(contesto, codice);
    if (segno.errore())
        return {false, kNonAmmesso, {segno.fallimento}};
    if (!segno.trovato())
        return rifiuto;
    // Only the exact opposite sign is refused. In field 0 a cause with "-" is rejected and one
    // with "+" passes; in field 1 it is the reverse; a blank sign passes in both.
    const QString vietato =
        RegoleParRegPro::campoDiCarico(campo) ? QStringLiteral("-") : QStringLiteral("+");
    return segno.valore == vietato ? rifiuto : Verifica{};
}

Verifica Verifica_Segno_Mipaaf(const ContestoHost& contesto, const QString& tipo,
                               const QString& segnoMipaaf) {
    const Lettura<QString> segno = segnoCausale(contesto, tipo);
    std::vector<Fallimento> fallimenti;
    if (segno.errore())
        fallimenti.push_back(segno.fallimento);
    // Only the first character counts: "+-" agrees with a cause of sign "+" and not with "-". A
    // cause without a sign does not agree with an operation that has one.
    if (!segnoMipaaf.trimmed().isEmpty()) {
        if (segnoMipaaf.left(1) != segno.valore.left(1))
            return {false,
                    QStringLiteral("Il segno dell'operazione MIPAAF non è compatibile con "
                                   "il tipo documento selezionato"),
                    std::move(fallimenti)};
        return {true, QString(), std::move(fallimenti)};
    }
    // An operation without a sign fits any type, provided that the type and its cause were found.
    return {segno.trovato(), QString(), std::move(fallimenti)};
}

Verifica verificaSceltaMipaaf(const ContestoHost& contesto, const QString& tipo,
                              const QString& codice) {
    const Lettura<QString> codiceMipaaf = leggiCodiceMipaaf(contesto, codice);
    Verifica verifica = Verifica_Segno_Mipaaf(contesto, tipo, codiceMipaaf.valore);
    // The table was read before the cause, so its failure goes in front to keep the failures in
    // the order they came.
    if (codiceMipaaf.errore())
        verifica.fallimenti.insert(verifica.fallimenti.begin(), codiceMipaaf.fallimento);
    return verifica;
}

EsitoCampo lasciaCausale(const ContestoHost& contesto, bool olio, int campo, const QString& testo) {
    EsitoCampo esito;
    const QString codice = testo.trimmed();
    esito.testo = codice;
    const bool conEtichette = campo <= RegoleParRegPro::kCampoAssociazione + 4; // fields up to 30
    // An emptied field is valid: it takes its description and MIPAAF code with it and does not
    // hold the focus.
    if (codice.isEmpty()) {
        if (conEtichette) {
            esito.descrizione = QString();
            esito.codiceMipaaf = QString();
        }
        return esito;
    }
    // A refusal empties the field and keeps the focus on it. The description is cleared only when
    // the type exists but does not suit the field.
    const auto rifiuta = [&](const QString& messaggio, bool conDescrizione) {
        esito.messaggio = messaggio;
        esito.testo.clear();
        esito.trattieniFuoco = true;
        if (conEtichette && conDescrizione)
            esito.descrizione = QString();
        return esito;
    };
    const Lettura<QString> descrizione = Leggi_MG_TIPODOC(contesto, 1, codice);
    if (descrizione.errore())
        riporta(contesto, descrizione.fallimento);
    // A failed read has already been reported, so the refusal carries no message; saying that the
    // type does not exist would be unfounded.
    if (!descrizione.trovato())
        return rifiuta(descrizione.errore() ? QString() : kNonEsiste, false);
    const Verifica verifica = Verifica_Tipo_Doc(contesto, olio, codice, campo);
    riporta(contesto, verifica.fallimenti);
    if (!verifica.ammesso)
        return rifiuta(verifica.messaggio, true);
    // Oil fields stop here: their text stays trimmed, and no description or MIPAAF code is looked
    // up for them.
    if (campo >= RegoleParRegPro::kPrimoCampoOlio)
        return esito;

    esito.testo = codice.leftJustified(RegoleParRegPro::kLarghezzaTipo, u' ');
    esito.descrizione = descrizione.valore;
    const auto tipoDoc2 = Leggi_MG_TIPODOC(contesto, 20, codice);
    if (tipoDoc2.errore())
        riporta(contesto, tipoDoc2.fallimento);
    const QString mipaaf = tipoDoc2.valore;
    if (mipaaf.isEmpty()) {
        esito.codiceMipaaf = QString();
        return esito;
    }
    const Lettura<QString> letto = leggiCodiceMipaaf(contesto, mipaaf);
    if (letto.errore())
        riporta(contesto, letto.fallimento);
    // The code stored on the type is passed on only when the MIPAAF table contains it.
    if (letto.trovato())
        esito.codiceMipaaf = mipaaf;
    return esito;
}

EsitoMipaaf lasciaCodiceMipaaf(const ContestoHost& contesto, int campo, const QString& codice,
                               const QString& tipo) {
    EsitoMipaaf esito;
    esito.testo = codice.trimmed();
    if (esito.testo.isEmpty())
        return esito;
    const auto rifiuta = [&esito](const QString& messaggio, const QString& testo = QString()) {
        esito.messaggio = messaggio;
        esito.testo = testo;
        esito.trattieniFuoco = true;
        return esito;
    };
    const Lettura<QString> letto = leggiCodiceMipaaf(contesto, esito.testo);
    if (letto.errore())
        riporta(contesto, letto.fallimento);
    if (!letto.trovato())
        return rifiuta(letto.errore()
                           ? QString()
                           : QStringLiteral("Il Codice Operazione indicato non esiste sulla "
                                            "tabella MIPAAF."));
    // The sign is checked before the rule of the field, so even a required code such as "ZZZZ"
    // must be in the table and agree with the type.
    const Verifica segno = Verifica_Segno_Mipaaf(contesto, tipo.trimmed(), letto.valore);
    riporta(contesto, segno.fallimenti);
    if (!segno.ammesso)
        return rifiuta(segno.messaggio);
    switch (RegoleParRegPro::regolaMipaaf(campo)) {
    case RegoleParRegPro::Regola::SoloZZZZ:
        // The refusal puts the required code in the field in place of the typed one, so the user
        // only has to confirm it.
        if (esito.testo != QStringLiteral("ZZZZ"))
            return rifiuta(QStringLiteral("Il Codice Operazione indicato non è ammesso.Deve "
                                          "Essere = a <ZZZZ>"),
                           QStringLiteral("ZZZZ"));
        break;
    case RegoleParRegPro::Regola::SoloYYYY:
        if (esito.testo != QStringLiteral("YYYY"))
            return rifiuta(QStringLiteral("Il Codice Operazione indicato non è ammesso.Deve "
                                          "Essere = a <YYYY>"),
                           QStringLiteral("YYYY"));
        break;
    case RegoleParRegPro::Regola::SegnoCaricoScarico:
        // This is stricter than the earlier sign check, which looks at the first character: an
        // operation with a plain "+" passes there and is refused here.
        if (letto.valore.trimmed() != QStringLiteral("+-"))
            return rifiuta(QStringLiteral("Il Segno della Operazione indicato non è ammesso. "
                                          "Deve essere = a <+->"));
        break;
    case RegoleParRegPro::Regola::Libera:
        break;
    }
    // The association field has no slot among the saved parameters, so its code is written on the
    // type at once and the field is emptied for the next pair. The codes of the other fields wait
    // for salvaParRegProVino.
    if (campo == RegoleParRegPro::kCampoAssociazione && !tipo.trimmed().isEmpty()) {
        if (const auto fallimento = scriviCodiceMipaaf(contesto, tipo.trimmed(), esito.testo))
            riporta(contesto, *fallimento);
        esito.associato = true;
        esito.testo.clear();
    }
    return esito;
}

QString codiceDaLineaParRegPro(const QString& linea) {
    const int barra = linea.indexOf(u'|');
    if (barra < 0)
        return linea;
    // The character before the bar is a separator and is dropped: in "IMBO | text" the bar is at 5
    // and the first four characters remain. With the bar at 0 the length would be -1, for which
    // left() returns the whole line, hence the lower limit.
    return linea.left(qMax(0, barra - 1));
}

QString formattaPercSfrido(const QString& testo) {
    // Blank text gives a bare "0", while text that is not a number gives "0,00". A valid "3,5"
    // becomes "3,50".
    if (testo.trimmed().isEmpty())
        return QStringLiteral("0");
    const std::optional<double> numero = ConversioniNumeriche::numeroItaliano(testo);
    return QLocale(QLocale::Italian, QLocale::Italy).toString(numero.value_or(0.0), 'f', 2);
}

QString artScaricoLasciato(const QString& testo) {
    // Only a truly empty text is replaced by the fifteen question marks; one made of blanks is
    // kept.
    return testo.isEmpty() ? QString(15, u'?') : testo;
}

std::vector<Fallimento>
salvaParRegProVino(const ContestoHost& contesto, const ParametriCantinaVino& parametri,
                   const std::array<QString, RegoleParRegPro::kCampiTipo>& codiciMipaaf) {
    std::vector<Fallimento> fallimenti;
    // Fields lacking either the type or the code are skipped, so clearing a code here does not
    // remove it from the type. When one type stands in two fields with different codes, the higher
    // field is written last and its code remains.
    for (int i = 0; i < RegoleParRegPro::kCampiTipo; ++i) {
        const QString tipo = parametri.tipiDocumento[static_cast<size_t>(i)].trimmed();
        const QString codice = codiciMipaaf[static_cast<size_t>(i)].trimmed();
        if (tipo.isEmpty() || codice.isEmpty())
            continue;
        if (auto fallimento = scriviCodiceMipaaf(contesto, tipo, codice))
            fallimenti.push_back(std::move(*fallimento));
    }
    ContestoSuite suite = contestoSuite(contesto);
    // The parameters are saved even if some codes could not be written. Each failure is kept, and
    // those of the codes come first.
    if (const DbError errore = salvaParametriCantinaVino(suite.azienda, parametri))
        fallimenti.push_back(Fallimento{kRoutineScriveRegLutem, errore});
    return fallimenti;
}
