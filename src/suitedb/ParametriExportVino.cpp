/*
 * Converts the two wine export records between fixed-width fields and named values, and opens and
 * saves them together. In both, element NN of the array holds campo_NN. Values go out as whole
 * fields built from the struct, so no earlier read of the row is needed. The sending record has an
 * extra step, perScrittura, which fills in defaults; codifica does not apply them itself, so it
 * must run first when they are wanted, as the joint save does.
 */
#include "suitedb/ParametriExportVino.h"

#include "core/DateVuote.h"
#include "platform/Db.h"
#include "suitedb/CampiParametri.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

namespace {

constexpr int kLarghezzaGruppo = 3;
constexpr int kLarghezzaTipoDoc = 5;
constexpr int kLarghezzaCategoria = 15;

// Category k (0-5): two per field, from campo_03.
size_t campoCategoria(int k) {
    // Category 5 gives 3 + 5 / 2 = 5, and its odd index puts it in the second half of that field,
    // from offset 15.
    return static_cast<size_t>(3 + k / 2);
}

} // namespace

ParametriArticoliVino ParametriArticoliVino::decodifica(const VettoreParametri& vettore) {
    ParametriArticoliVino p;
    // mid() counts from 0 and returns an empty string past the end, so a short field yields empty
    // groups instead of failing.
    for (int i = 0; i < 5; ++i)
        p.gruppiMerce[static_cast<size_t>(i)] =
            vettore[1].mid(i * kLarghezzaGruppo, kLarghezzaGruppo).trimmed();
    for (int k = 0; k < 6; ++k) {
        p.tipiDocEsclusi[static_cast<size_t>(k)] =
            vettore[2].mid(k * kLarghezzaTipoDoc, kLarghezzaTipoDoc).trimmed();
        p.categorieEscluse[static_cast<size_t>(k)] =
            vettore[campoCategoria(k)]
                .mid((k % 2) * kLarghezzaCategoria, kLarghezzaCategoria)
                .trimmed();
    }
    return p;
}

void ParametriArticoliVino::codifica(VettoreParametri& vettore) const {
    // This list counts from 0 while the array counts from 1: campi[0] ends up in element 1, and
    // the categories in campi[2] to campi[4] reach elements 3 to 5.
    QStringList campi(15, QString());
    // Empty groups are appended as blanks too; skipping one would shift the following groups to
    // the left.
    for (const QString& gruppo : gruppiMerce)
        campi[0] += aLarghezza(gruppo.trimmed(), kLarghezzaGruppo);
    for (int k = 0; k < 6; ++k) {
        campi[1] += aLarghezza(tipiDocEsclusi[static_cast<size_t>(k)].trimmed(), kLarghezzaTipoDoc);
        campi[2 + k / 2] +=
            aLarghezza(categorieEscluse[static_cast<size_t>(k)].trimmed(), kLarghezzaCategoria);
    }
    // Fields 6 to 15 hold no values and are written as blanks, whatever the row had there.
    for (int n = 1; n <= 15; ++n)
        vettore[static_cast<size_t>(n)] = aLarghezza(campi[n - 1], kLarghezzaCampoParametri);
}

LetturaParametriArticoliVino leggiParametriArticoliVino(ContestoSuite& contesto) {
    return leggiRecordExport<ParametriArticoliVino>(contesto, kRecordArticoliVino);
}

DbError salvaParametriArticoliVino(Db& azienda, const ParametriArticoliVino& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordArticoliVino, vettore);
}

namespace {

// Rows 1-3 in the first field, rows 4-6 in the next one.
ParametriTelematiciVino::PerRiga suDueCampi(const QString& primo, const QString& secondo,
                                            bool taglia) {
    ParametriTelematiciVino::PerRiga righe;
    // Rows i and i + 3 share an offset in different fields: row indexes 1 and 4 both start at 10.
    // Dates use this function as well, relying on their width being equal to that of the plant
    // identifiers.
    for (int i = 0; i < 3; ++i) {
        const int da = i * kLarghezzaStabilimentoExport;
        righe[static_cast<size_t>(i)] = primo.mid(da, kLarghezzaStabilimentoExport);
        righe[static_cast<size_t>(i + 3)] = secondo.mid(da, kLarghezzaStabilimentoExport);
    }
    // Asked for plant identifiers only; dates keep their blanks as stored.
    if (taglia)
        for (QString& r : righe)
            r = r.trimmed();
    return righe;
}

ParametriTelematiciVino::PerRiga inFila(const QString& campo, int larghezza) {
    ParametriTelematiciVino::PerRiga righe;
    for (int i = 0; i < ParametriTelematiciVino::kRighe; ++i)
        righe[static_cast<size_t>(i)] = campo.mid(i * larghezza, larghezza);
    return righe;
}

QString unisci(const ParametriTelematiciVino::PerRiga& righe, int da, int a, int larghezza) {
    QString campo;
    // The end is exclusive: 0 to 3 takes the first three rows, 3 to kRighe the other three.
    for (int i = da; i < a; ++i)
        campo += aLarghezza(righe[static_cast<size_t>(i)], larghezza);
    return campo;
}

} // namespace

qint16 ParametriTelematiciVino::opzione(int k) const {
    // k counts from 1; an option past the end of the text gives an empty string and so 0.
    return opzioni.mid(k - 1, 1) == u"1" ? 1 : 0;
}

ParametriTelematiciVino ParametriTelematiciVino::decodifica(const VettoreParametri& vettore) {
    ParametriTelematiciVino p;
    // Offsets here count from 0: 16 characters, then 8 from offset 16, then the separator at
    // offset 24, which is the 25th character.
    p.cuaa = vettore[1].mid(0, 16).trimmed();
    p.clienteConsumatoriFinali = vettore[1].mid(16, 8).trimmed();
    p.separatore = vettore[1].mid(24, 1).trimmed();
    p.cartella = vettore[2];
    p.depositi = inFila(vettore[3], kLarghezzaDepositoExport);
    p.stabilimenti = suDueCampi(vettore[4], vettore[5], true);
    p.dateInvioOperazioni = suDueCampi(vettore[6], vettore[7], false);
    p.progrInvioOperazioni = inFila(vettore[8], kLarghezzaProgressivoExport);
    p.dateInvioAnagrafiche = suDueCampi(vettore[9], vettore[10], false);
    p.progrInvioAnagrafiche = inFila(vettore[11], kLarghezzaProgressivoExport);
    p.dateInvioArticoli = suDueCampi(vettore[12], vettore[13], false);
    p.progrInvioArticoli = inFila(vettore[14], kLarghezzaProgressivoExport);
    // Only an empty field gets the zeros; a shorter one is kept as it is until perScrittura
    // completes it.
    p.opzioni = vettore[15].isEmpty() ? QString(kLarghezzaCampoParametri, u'0') : vettore[15];
    return p;
}

void ParametriTelematiciVino::codifica(VettoreParametri& vettore) const {
    // Each part is filled to its width even when empty, which keeps the separator at the 25th
    // character.
    vettore[1] =
        aLarghezza(cuaa, 16) + aLarghezza(clienteConsumatoriFinali, 8) + aLarghezza(separatore, 1);
    // Cut to the field's width but not filled, unlike the slots.
    vettore[2] = cartella.left(kLarghezzaCampoParametri);
    vettore[3] = unisci(depositi, 0, kRighe, kLarghezzaDepositoExport);
    vettore[4] = unisci(stabilimenti, 0, 3, kLarghezzaStabilimentoExport);
    vettore[5] = unisci(stabilimenti, 3, kRighe, kLarghezzaStabilimentoExport);
    vettore[6] = unisci(dateInvioOperazioni, 0, 3, kLarghezzaDataExport);
    vettore[7] = unisci(dateInvioOperazioni, 3, kRighe, kLarghezzaDataExport);
    vettore[8] = unisci(progrInvioOperazioni, 0, kRighe, kLarghezzaProgressivoExport);
    vettore[9] = unisci(dateInvioAnagrafiche, 0, 3, kLarghezzaDataExport);
    vettore[10] = unisci(dateInvioAnagrafiche, 3, kRighe, kLarghezzaDataExport);
    vettore[11] = unisci(progrInvioAnagrafiche, 0, kRighe, kLarghezzaProgressivoExport);
    vettore[12] = unisci(dateInvioArticoli, 0, 3, kLarghezzaDataExport);
    vettore[13] = unisci(dateInvioArticoli, 3, kRighe, kLarghezzaDataExport);
    vettore[14] = unisci(progrInvioArticoli, 0, kRighe, kLarghezzaProgressivoExport);
    vettore[15] = aLarghezza(opzioni, kLarghezzaCampoParametri);
}

LetturaParametriTelematiciVino leggiParametriTelematiciVino(ContestoSuite& contesto) {
    LetturaParametriTelematiciVino lettura =
        leggiRecordExport<ParametriTelematiciVino>(contesto, kRecordTelematiciVino);
    // A default struct would have empty options; decoding an empty array gives the same blanks
    // plus the thirty "0". The outcome and any failure in lettura stay unchanged, so the caller
    // can still tell the cases apart.
    if (lettura.esito != Esito::kTrovato)
        lettura.valore = ParametriTelematiciVino::decodifica(VettoreParametri{});
    return lettura;
}

DbError salvaParametriTelematiciVino(Db& azienda, const ParametriTelematiciVino& parametri) {
    VettoreParametri vettore{};
    // Encodes the values as given: a caller that wants zero dates, filled progressives and the
    // default separator passes the result of perScrittura.
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordTelematiciVino, vettore);
}

namespace {

void dateScritte(ParametriTelematiciVino::PerRiga& date) {
    // A date with any visible character is left exactly as it is, with no check of its form.
    for (QString& d : date)
        if (d.trimmed().isEmpty())
            d = kDataZero;
}

void progressiviScritti(ParametriTelematiciVino::PerRiga& progressivi) {
    // Trimming comes first so that blanks inside the slot do not count towards the width: " 12 "
    // becomes "00012", and a blank slot "00000".
    for (QString& p : progressivi)
        p = p.trimmed().rightJustified(kLarghezzaProgressivoExport, u'0', true);
}

} // namespace

ParametriTelematiciVino ParametriTelematiciVino::perScrittura() const {
    // Works on a copy, so the values the caller holds do not change when they are saved.
    ParametriTelematiciVino p = *this;
    if (p.separatore.trimmed().isEmpty())
        p.separatore = QStringLiteral(";");
    // The loop goes over pointers so that the arrays inside p are changed, not copies of them.
    for (PerRiga* date : {&p.dateInvioOperazioni, &p.dateInvioAnagrafiche, &p.dateInvioArticoli})
        dateScritte(*date);
    for (PerRiga* progressivi :
         {&p.progrInvioOperazioni, &p.progrInvioAnagrafiche, &p.progrInvioArticoli})
        progressiviScritti(*progressivi);
    // "1" becomes "1" followed by 29 "0"; text beyond thirty characters is cut.
    p.opzioni = p.opzioni.leftJustified(kLarghezzaCampoParametri, u'0', true);
    return p;
}

Lettura<ParametriExportVino> apriParametriExportVino(ContestoSuite& contesto) {
    const auto telematici = apriRecordParametriExport(contesto, kRecordTelematiciVino, {});
    // The first record that cannot be opened ends the call with its own outcome and failure, and
    // an empty value; "031" is not tried when "030" fails.
    if (!telematici.trovato())
        return {telematici.esito, {}, telematici.fallimento};
    const auto articoli = apriRecordParametriExport(contesto, kRecordArticoliVino, {});
    if (!articoli.trovato())
        return {articoli.esito, {}, articoli.fallimento};
    return {Esito::kTrovato,
            ParametriExportVino{ParametriTelematiciVino::decodifica(telematici.valore),
                                ParametriArticoliVino::decodifica(articoli.valore)}};
}

std::optional<Fallimento> salvaParametriExportVino(ContestoSuite& contesto,
                                                   const ParametriExportVino& parametri) {
    DbError errore;
    {
        // The inner block matters: the transaction object must be destroyed, and an unconfirmed
        // one rolled back, before the failure is prepared for the caller.
        Transazione transazione(contesto.azienda);
        errore = transazione.errore();
        // Each step runs only if the previous ones succeeded, so errore keeps the first error, and
        // the confirmation is reached only when both rows have been written. An error from the
        // confirmation itself is returned as well.
        if (errore.ok())
            errore =
                salvaParametriTelematiciVino(contesto.azienda, parametri.telematici.perScrittura());
        if (errore.ok())
            errore = salvaParametriArticoliVino(contesto.azienda, parametri.articoli);
        if (errore.ok())
            errore = transazione.conferma();
    }
    std::optional<Fallimento> fallimento;
    // With no error in errore the optional stays empty, which tells the caller that both records
    // were saved.
    Fallimento::primo(fallimento, kRoutineScriveExport, errore);
    return fallimento;
}
