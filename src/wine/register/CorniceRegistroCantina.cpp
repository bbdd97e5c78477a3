/*
 * Supplies the register's page frame with its wording: a title, tables of two-line column headings
 * and a print-mode text. The frame asks through the virtual methods of RegoleRegistroCantina,
 * which choose from the options copied in at construction and keep no other state. The two free
 * functions build a new table at each call.
 */
#include "wine/register/CorniceRegistroCantina.h"

#include "wine/register/StampaControlloRegistro.h"

TabellaColonne Intestazione_X_Reg_Com(const OpzioniCorniceCantina& opzioni) {
    // The trial print divides column 7 in two. The inner spaces line up the halves: "Ragione
    // Sociale" with four spaces and "Cliente/Fornitore" with two both take 19 characters, so
    // "Codice" stands right above "Articolo".
    const bool prova = opzioni.Tstampa == kStampaProva;
    return {
        {0, {QStringLiteral("Progr."), QStringLiteral("Riga")}},
        {1, {QStringLiteral("Data"), QStringLiteral("Documento")}},
        {2, {QStringLiteral("Numero"), QStringLiteral("Documento")}},
        {3,
         {opzioni.St_Des_Art ? QStringLiteral("Descrizione Riga Articolo")
                             : QStringLiteral("Descrizione Categoria Vino"),
          QStringLiteral("Numero del lotto")}},
        {4, {QStringLiteral("Carico"), QStringLiteral("Litri")}},
        {5, {QStringLiteral("Scarico"), QStringLiteral("Litri")}},
        {6, {QStringLiteral("Descrizione"), QStringLiteral("Operazione")}},
        {7,
         {prova ? QStringLiteral("Ragione Sociale    Codice")
                : QStringLiteral("Ragione Sociale Cliente/Fornitore"),
          prova ? QStringLiteral("Cliente/Fornitore  Articolo") : QString()}},
        {8, {QStringLiteral("Dep"), QString()}},
    };
}

TabellaColonne Intestazione_X_Riepilogo_Reg_Com() {
    return {
        {0, {QStringLiteral("Categoria"), QStringLiteral("Vino")}},
        {1, {QStringLiteral("Descrizione della Categoria"), QString()}},
        {2, {QStringLiteral("N.ro"), QStringLiteral("Dep.")}},
        {3, {QStringLiteral("Saldo"), QStringLiteral("Precedente")}},
        {4, {QStringLiteral("Totale"), QStringLiteral("Carico")}},
        {5, {QStringLiteral("Totale"), QStringLiteral("Scarico")}},
        {6, {QStringLiteral("Nuova"), QStringLiteral("Giacenza")}},
    };
}

QString RegoleRegistroCantina::titolo() const {
    return opzioni_.Solo_Intra
               ? QStringLiteral("== OPERAZIONI INTRACOMUNITARIE DEI PRODOTTI SOGGETTI AD "
                                "ACCISA Societa': ")
               : QStringLiteral("===  R E G I S T R O   GENERALE DI CARICO SCARICO      "
                                "Societa': ");
}

// A kind not listed gives nullopt and not an empty table, so the caller can tell a missing heading
// from one without texts.
std::optional<TabellaColonne> RegoleRegistroCantina::colonne(qint16 tipoIntestazione) const {
    switch (tipoIntestazione) {
    case kIntestazioneRegistro:
        return Intestazione_X_Reg_Com(opzioni_);
    case kIntestazioneRiepilogo:
        return Intestazione_X_Riepilogo_Reg_Com();
    case kIntestazioneControllo:
        return Intestazione_X_Stampa_Controllo();
    default:
        return std::nullopt;
    }
}

// The tests run in order of precedence: a final print with Solo_Intra set still reads "STAMPA
// DEFINITIVA", and the text of the decree is reached only in the remaining modes. In those modes
// Solo_Riepilogo without Solo_Intra gives a null string.
QString RegoleRegistroCantina::modoStampa() const {
    if (opzioni_.Tstampa == kStampaDefinitiva)
        return QStringLiteral("STAMPA DEFINITIVA");
    if (opzioni_.Tstampa == kStampaVerifica)
        return QStringLiteral("STAMPA DI VERIFICA");
    if (!opzioni_.Solo_Intra && !opzioni_.Solo_Riepilogo)
        return QStringLiteral("STAMPA DI PROVA  ");
    if (opzioni_.Solo_Intra)
        return QStringLiteral("(Art.37 del D.L.vo 26/10/1995 n. 504)");
    return QString();
}
