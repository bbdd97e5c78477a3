/*
 * Packs the oil attributes of an article into columns of its MG_ARTBASE row and unpacks them
 * again. The AttributiOlio functions come in pairs, one building the stored form and one reading
 * it, and the two of a pair must agree on the layout. RW_MG_ARTBASE picks by mode between a SELECT
 * unpacked into the caller's ArticoloOlio and an UPDATE built from its attributes. Nothing is kept
 * between calls, and failures go back in the result.
 */
#include "hostdb/AttributiOlioArticolo.h"

#include "core/DateVuote.h"
#include "hostdb/RoutineRW_MG_ARTBASE.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

using namespace ValoriHost;

namespace AttributiOlio {

// The padding fixes where the second code starts: "ITA01" gets ten blanks, so the vessel begins at
// character 16, where leggiOrigineRecipiente looks for it. Longer codes lose their tail.
QString origineRecipiente(const QString& origine, const QString& recipiente) {
    return origine.leftJustified(kLunghezzaCodice, u' ', true) +
           recipiente.leftJustified(kLunghezzaCodice, u' ', true);
}

OrigineRecipiente leggiOrigineRecipiente(const QVariant& colonna) {
    if (nullo(colonna))
        return {};
    const QString testo = testoItaliano(colonna);
    if (testo.isEmpty())
        return {};
    return {taglia(parte(testo, 1, kLunghezzaCodice)),
            taglia(parte(testo, kLunghezzaCodice + 1, kLunghezzaCodice)), true};
}

// The vintage is joined as given, so it must have four characters for leggiAnnataCertificato to
// split at the same place: "2021" and "123" give "2021123", "" and "123" give "0000123".
QString annataCertificato(const QString& annata, const QString& numero) {
    return (annata.isEmpty() ? kAnnataAssente : annata) + numero;
}

std::optional<AnnataCertificato> leggiAnnataCertificato(const QVariant& colonna) {
    if (nullo(colonna))
        return std::nullopt;
    const QString testo = testoItaliano(colonna);
    QString annata = testo.left(kLunghezzaAnnata);
    // Undoes the "0000" filler: "0000123" comes back as vintage "" and number "123".
    if (numeroIniziale(annata) == 0.0)
        annata.clear();
    return AnnataCertificato{annata, testo.mid(kLunghezzaAnnata)};
}

// Two levels of empty: an engaged optional with an invalid QVariant means "store Null", nullopt
// means "refuse the text", as for "31/02/2024".
std::optional<QVariant> dataCertificato(const QString& testo) {
    if (testo == kMascheraDataVuota)
        return QVariant();
    const QDate data = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return QVariant(data);
}

QString leggiDataCertificato(const QVariant& colonna) {
    if (nullo(colonna))
        return kMascheraDataVuota;
    return testoData(colonna);
}

} // namespace AttributiOlio

namespace Olio {

namespace {

Lettura<bool> leggiAttributiOlio(const ContestoHost& contesto, const QString& codArt,
                                 ArticoloOlio& articolo) {
    AttributiOlioArticolo& a = articolo.attributi;
    // Cleared before the query, so a missing article or a failed read leaves no values of an
    // earlier article here. Vintage, certificate number and certificate date are not cleared and
    // then stay as the caller had them.
    articolo.esiste = false;
    articolo.descrizione.clear();
    articolo.unitaMisura.clear();
    articolo.sottogruppo.clear();
    a.origine.clear();
    a.recipiente.clear();
    a.formato.clear();
    a.lotto.clear();
    a.nonEtichettato = 0;
    // The columns are read by position below, 0 to 8: a change in this list must be followed in
    // the r.value calls.
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Des_Articolo, cod_um, cod_sgrumerc, des_campo_libero4, "
                       "des_campo_libero5, ind_campo_libero14, des_campo_libero19, "
                       "des_campo_libero20, dat_campo_libero12 "
                       "FROM MG_ARTBASE WHERE cod_art = ?"),
        {codArt});
    if (!riga.ok())
        return Lettura<bool>::fallita(kRoutineRW_MG_ARTBASE, riga.errore, false);
    if (!riga.valore)
        return {Esito::kNonTrovato, false};
    const QSqlRecord& r = *riga.valore;
    articolo.esiste = true;
    articolo.descrizione = testoItaliano(r.value(0));
    articolo.unitaMisura = testoItaliano(r.value(1));
    articolo.sottogruppo = testoItaliano(r.value(2));
    a.formato = testoItaliano(r.value(3));
    a.lotto = testoItaliano(r.value(4));
    a.nonEtichettato = nullo(r.value(5)) ? 0 : static_cast<qint16>(r.value(5).toInt());
    const AttributiOlio::OrigineRecipiente campo =
        AttributiOlio::leggiOrigineRecipiente(r.value(6));
    a.origine = campo.origine;
    a.recipiente = campo.recipiente;
    if (const auto annata = AttributiOlio::leggiAnnataCertificato(r.value(7))) {
        a.annata = annata->annata;
        a.numeroCertificato = annata->numero;
    }
    a.dataCertificato = AttributiOlio::leggiDataCertificato(r.value(8));
    // The outcome depends on des_campo_libero19 alone, although the other values are already
    // filled in.
    return esitoLettura(campo.presente ? Esito::kTrovato : Esito::kNonTrovato);
}

Lettura<bool> scriviAttributiOlio(const ContestoHost& contesto, const QString& codArt,
                                  const AttributiOlioArticolo& a) {
    // Checked before the UPDATE, so that a bad date leaves the row untouched.
    const auto data = AttributiOlio::dataCertificato(a.dataCertificato);
    if (!data)
        return Lettura<bool>::fallita(
            kRoutineRW_MG_ARTBASE,
            DbError::tipoNonCorrispondente(QStringLiteral("Data del certificato non valida: ") +
                                           a.dataCertificato),
            false);
    // The values are bound in the order of the question marks, which puts the lot
    // (des_campo_libero5) before the format (des_campo_libero4).
    const auto scritte = contesto.azienda.esegui(
        QStringLiteral("UPDATE MG_ARTBASE SET des_campo_libero19 = ?, des_campo_libero5 = ?, "
                       "des_campo_libero4 = ?, ind_campo_libero14 = ?, des_campo_libero20 = ?, "
                       "dat_campo_libero12 = ? WHERE cod_art = ?"),
        {AttributiOlio::origineRecipiente(a.origine, a.recipiente), a.lotto, a.formato,
         a.nonEtichettato, AttributiOlio::annataCertificato(a.annata, a.numeroCertificato), *data,
         codArt});
    if (!scritte.ok())
        return Lettura<bool>::fallita(kRoutineRW_MG_ARTBASE, scritte.errore, false);
    // Zero rows touched means that no article has the code.
    return esitoLettura(scritte.valore == 0 ? Esito::kNonTrovato : Esito::kTrovato);
}

} // namespace

Lettura<bool> RW_MG_ARTBASE(const ContestoHost& contesto, qint16 modo, const QString& codArt,
                            ArticoloOlio& articolo) {
    if (modo == kLeggiAttributi)
        return leggiAttributiOlio(contesto, codArt, articolo);
    return scriviAttributiOlio(contesto, codArt, articolo.attributi);
}

} // namespace Olio
