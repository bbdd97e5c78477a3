/*
 * Turns the cellar's row, head and footer values into host rows and inserts them. The row and the
 * head go through a common builder, then get the cellar's own columns, then go to the writer; the
 * footer first reads the party's data and is not written if a reader fails. Optional texts become
 * Null when empty, while unreadable dates and numbers are passed on as they are, so that the
 * insert fails instead of storing a wrong value. The row and head functions also complete their
 * argument, which the caller can go on using.
 */
#include "cellar/posting/ScrittureHostCantina.h"

#include "core/DateVuote.h"
#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/TestataMovimentoBase.h"

using ValoriHost::nulloSeVuoto;

namespace {

// A harvest or milling date: Null when empty or the empty mask; a text that is no date stays
// an invalid date, which the date column refuses.
QVariant dataFacoltativa(const QString& testo) {
    if (testo.isEmpty() || testo == kMascheraDataVuota)
        return QVariant();
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

// A seal number or series in its 10 characters.
QString campoFascetta(const QString& testo) {
    // Cut first, then padded: "12" gets eight spaces, and a longer text loses its end. The fixed
    // width is what keeps the three joined parts at positions 0, 10 and 20.
    return testo.left(10).leftJustified(10, u' ');
}

} // namespace

namespace {

// Unlike dataFacoltativa it has no Null case: an empty text also gives an invalid date.
QDate dataDocumento(const QString& data) {
    return QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
}

bool bolla(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("BLA");
}

// The document number as the head writes it: its whole number, 0 when empty. A text that is
// no whole number stays text, which the integer protocol column refuses.
QVariant numeroIntero(const QString& testo) {
    const QString numero = testo.trimmed();
    if (numero.isEmpty())
        return 0;
    bool ok = false;
    // "00123" becomes 123, while "12/A" and a number beyond 32 bits such as "3000000000" fail the
    // conversion and stay text.
    const qint32 valore = numero.toInt(&ok);
    return ok ? QVariant(valore) : QVariant(numero);
}

} // namespace

namespace Cantina {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, RigaCantina& dati) {
    // Done on the caller's value whatever the row type; for a comment row seArticolo still writes
    // Null in the unit column.
    if (dati.Cod_Um.isEmpty())
        dati.Cod_Um = QStringLiteral("KG");
    // A copy is cleaned, so the caller's description keeps its characters.
    QString descrizione = dati.Descrizione;
    Elimina_Car_Speciali(descrizione);
    // Whatever is not exactly "C" counts as an article row, an empty type included.
    const bool articolo = dati.Tipo_Riga != QLatin1String("C");
    const auto seArticolo = [articolo](const QVariant& valore) {
        return articolo ? valore : QVariant();
    };
    // One seal number is enough, but a series alone writes Null. Series "AB" with first number
    // "100" and no last one gives 30 characters: "AB" padded, "100" padded, ten spaces.
    const bool conFascette =
        !dati.Primo_Contrassegno.isEmpty() || !dati.Ultimo_Contrassegno.isEmpty();
    const QVariant fascette = conFascette ? QVariant(campoFascetta(dati.Serie_Fascette) +
                                                     campoFascetta(dati.Primo_Contrassegno) +
                                                     campoFascetta(dati.Ultimo_Contrassegno))
                                          : QVariant();
    const auto ora = [](const QString& testo) {
        return testo.isEmpty() ? QStringLiteral("0") : testo;
    };
    // Decides the kind and code columns together, so a row never has one without the other.
    const bool conCliente = !dati.Cliente_Deposito.isEmpty();

    // The designated initialisers must keep the order in which the struct declares its fields. For
    // a comment row the article, unit, VAT and counterpart account are Null, but quantity, price
    // and value go through as the caller gave them.
    RigaHost riga = rigaMovimento({
        .movimento = dati.Prg_Movimento,
        .riga = dati.Num_Riga,
        .tipoRiga = dati.Tipo_Riga,
        .articolo = seArticolo(dati.Cod_Art),
        .deposito = dati.Deposito,
        .um = seArticolo(dati.Cod_Um),
        .descrizione = descrizione,
        .quantita = dati.Quantita,
        .prezzo = dati.Prezzo,
        .valore = dati.Valore,
        .iva = seArticolo(nulloSeVuoto(dati.Cod_Iva)),
        .contropartita = seArticolo(nulloSeVuoto(dati.Contropartita)),
        .causale = dati.Cod_Caumag,
        .dataDocumento = QDate::fromString(dati.Data_Doc, QStringLiteral("dd/MM/yyyy")),
        .dataMovimento = QDate::fromString(dati.Data_Reg, QStringLiteral("dd/MM/yyyy")),
        .attivita = dati.Attivita,
        .esercizio = dati.Anno,
    });
    // Columns the common builder is not given. Vessel, lot and printed flags are blanked on a
    // comment row; the note, seals, hours and dates are written for it too.
    riga.imposta(QStringLiteral("ind_clifor_mov"), conCliente ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"),
                 conCliente ? QVariant(dati.Cliente_Deposito) : QVariant())
        .imposta(QStringLiteral("des_campo_libero1"), nulloSeVuoto(dati.Nota))
        .imposta(QStringLiteral("des_campo_libero3"), fascette)
        .imposta(QStringLiteral("des_campo_libero4"), seArticolo(nulloSeVuoto(dati.Recipiente)))
        .imposta(QStringLiteral("des_campo_libero5"), seArticolo(nulloSeVuoto(dati.Lotto.left(15))))
        .imposta(QStringLiteral("des_campo_libero6"), seArticolo(nulloSeVuoto(dati.Stato_Stampato)))
        .imposta(QStringLiteral("val_campo_libero10"), ora(dati.Ora_Raccolta))
        .imposta(QStringLiteral("val_campo_libero11"), ora(dati.Ora_Molitura))
        .imposta(QStringLiteral("dat_campo_libero12"), dataFacoltativa(dati.Data_Raccolta))
        .imposta(QStringLiteral("dat_campo_libero13"), dataFacoltativa(dati.Data_Molitura))
        .imposta(QStringLiteral("qta_campo_libero16"), ValoriHost::numeroIniziale(dati.Partita));
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, TestataCantina& testata) {
    // Filled in before the head is built; without a party kind the recipient column is still Null,
    // through seParte.
    if (testata.Cod_Destinatario.isEmpty())
        testata.Cod_Destinatario = testata.Cod_CliFor;
    // The kind alone decides whether there is a counterpart. With an empty Tipo_CliFor the kind,
    // code, account and recipient are all Null, even if the caller set a code.
    const bool conParte = !testata.Tipo_CliFor.isEmpty();
    const auto seParte = [conParte](const QVariant& valore) {
        return conParte ? valore : QVariant();
    };
    const bool conCliente = !testata.Cliente_Deposito.isEmpty();

    // The numbering depot is the constant "000" whatever the operation's depot, which goes in
    // deposito. A "BLV" head with a party gets testata "1"; the same head without a party gets
    // "0".
    const BaseTestataMovimento base{
        .movimento = testata.Prg_Movimento,
        .attivita = testata.Attivita,
        .anno = testata.Anno,
        .gruppo = testata.Gruppo,
        .depositoNumerazione = QStringLiteral("000"),
        .serie = testata.Serie,
        .numero = numeroIntero(testata.Num_Doc),
        .area = QStringLiteral("000"),
        .dataDocumento = dataDocumento(testata.Data_Doc),
        .dataMovimento = dataDocumento(testata.Data_Reg),
        .ora = testata.Ora,
        .tipoParte = seParte(testata.Tipo_CliFor),
        .parte = seParte(testata.Cod_CliFor),
        .contoParte = seParte(testata.Conto),
        .destinatario = seParte(testata.Cod_Destinatario),
        .testata = conParte && bolla(testata.Gruppo) ? QStringLiteral("1") : QStringLiteral("0"),
        .tipoDoc = testata.Cod_Tipodoc,
        .causale = testata.Cod_Caumag,
        .deposito = testata.Deposito,
        .valuta = QStringLiteral("000"),
        .utente = QStringLiteral("uxem"),
    };
    RigaHost riga = testataMovimento(profiloTestataRidotta(), base);
    riga.imposta(QStringLiteral("ind_clifor_mov"), conCliente ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"),
                 conCliente ? QVariant(testata.Cliente_Deposito) : QVariant())
        .imposta(QStringLiteral("des_campo_libero1"), nulloSeVuoto(testata.Nota));
    return scriviTestataMovimento(contesto, riga);
}

EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeCantina& piede) {
    // Only a read error stops the footer; a party that is not found goes on with pagamento.valore
    // as it stands.
    const Lettura<QString> pagamento =
        Leggi_CO_CLIFOR(contesto, piede.Cod_CliFor, 10, piede.Tipo_CliFor);
    if (pagamento.errore())
        return EsitoScrittura{1, QString(), pagamento.fallimento};
    const ValoriFormaRidotta valori{pagamento.valore, Importo(), QString(), QStringLiteral("000"),
                                    piede.Tipo_CliFor};
    // rigaRidotta reports through this vector and returns a row in either case, so the row may be
    // written only after the vector has been found empty.
    std::vector<Fallimento> fallimenti;
    const RigaHost riga = rigaRidotta(contesto, piede.Prg_Movimento, piede.Cod_CliFor,
                                      piede.Data_Doc, valori, fallimenti);
    if (!fallimenti.empty()) {
        EsitoScrittura rifiuto{1};
        // The whole list goes back, so the caller can show more than one reader failure at once.
        rifiuto.Fallimenti = std::move(fallimenti);
        return rifiuto;
    }
    return scriviDocumentoVendita(contesto, riga, FormaRiporto::Sistema);
}

} // namespace Cantina
