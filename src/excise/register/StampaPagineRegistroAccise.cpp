/*
 * Turns register rows, the opening balance and the day separators into lines sent one by one to
 * the page frame, and supplies that frame with its title, column captions and print-mode text. The
 * constructor configures the frame and builds a blank line from the column codes and widths,
 * noting where the balance line's text and amount go. Every line passes through one private
 * writer; the first error it or the page closing gets back sets a flag that silences all later
 * output.
 */
#include "excise/register/StampaPagineRegistroAccise.h"

#include "core/Formattazione.h"
#include "core/StatoStampa.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

// Keys match the codes in kCampiRegistroAccise and captions must fit kLunghezzeRegistroAccise: the
// second caption of column 5 fills its 36 characters exactly, that of column 7 its 12.
TabellaColonne Intestazione_X_Reg_Acc(bool stampaRiga2) {
    return {
        {0, {QStringLiteral("Progr."), QStringLiteral("Riga")}},
        {1, {QStringLiteral("Data Mov./"), QStringLiteral("Rientro")}},
        {2, {QStringLiteral("Tip"), QStringLiteral("Doc")}},
        {3, {QStringLiteral("Numero"), QStringLiteral("Documento")}},
        {4, {QStringLiteral("Data Emi/"), QStringLiteral("Convalida")}},
        {5,
         {QStringLiteral("Ragione Sociale Destinatario"),
          stampaRiga2 ? QStringLiteral("Cod.Accisa     Partita Iva/cf Dogana") : QString()}},
        {6, {QStringLiteral("Sta"), QStringLiteral("to")}},
        {7, {QStringLiteral("Prodotto"), stampaRiga2 ? QStringLiteral("Cod.Articolo") : QString()}},
        {8, {QStringLiteral("Quantità"), QStringLiteral("Litri")}},
        {9, {QStringLiteral("Cauzione"), QStringLiteral("Carico")}},
        {10, {QStringLiteral("SuAccisa"), QStringLiteral("Scarico")}},
        {11, {QStringLiteral("Residuo"), QStringLiteral("(Saldo)")}},
    };
}

QString RegoleRegistroAccise::titolo() const {
    return QStringLiteral("== OPERAZIONI INTRACOMUNITARIE DEI PRODOTTI SOGGETTI AD ACCISA "
                          "Societa': ");
}

// The heading kind is ignored: the same table answers for each one, and the result is never empty.
std::optional<TabellaColonne> RegoleRegistroAccise::colonne(qint16 tipoIntestazione) const {
    static_cast<void>(tipoIntestazione);
    return Intestazione_X_Reg_Acc(stampaRiga2_);
}

QString RegoleRegistroAccise::modoStampa() const {
    switch (tipoStampa_) {
    case TipoStampaAccise::Definitiva:
        return QStringLiteral("STAMPA DEFINITIVA");
    case TipoStampaAccise::Verifica:
        return QStringLiteral("STAMPA DI CONTROLLO");
    case TipoStampaAccise::Prova:
        break;
    }
    // Two trailing blanks bring this text to 17 characters, the length of "STAMPA DEFINITIVA".
    return QStringLiteral("STAMPA DI PROVA  ");
}

// The choice and the dialogs are kept by reference and must outlive this object.
StampaPagineRegistroAccise::StampaPagineRegistroAccise(StatoStampa& stampa,
                                                       const RegoleRegistroAccise& regole,
                                                       const PaginaRegistroAccise& pagina,
                                                       const SceltaRegistroAccise& scelta,
                                                       Dialoghi& dialoghi)
    : cornice_(stampa, regole), scelta_(scelta), dialoghi_(dialoghi) {
    // One layout whether one depot or all are printed.
    cornice_.Campi_Stampa[0] = kCampiRegistroAccise;
    cornice_.Campi_Stampa[1] = kCampiRegistroAccise;
    cornice_.Lunghezze_Stampa[0] = kLunghezzeRegistroAccise;
    cornice_.Lunghezze_Stampa[1] = kLunghezzeRegistroAccise;
    cornice_.Car_Separatore = scelta.separatore;
    cornice_.Societa = pagina.societa;
    cornice_.selezione = pagina.selezione;
    cornice_.Ult_Pag_Def = pagina.Ult_Pag;
    cornice_.iniziaScansione();
    cornice_.iniziaSezione(kIntestazioneRegistro);

    // Codes and widths are read in step, two digits each, so both strings need the same length and
    // order. A position is taken before its column is appended: with a one-character separator,
    // column 5 starts at 36 + 5 = 41 and column 11 at 110 + 11 = 121.
    for (qsizetype i = 0; i + 1 < kCampiRegistroAccise.size(); i += 2) {
        const int codice = kCampiRegistroAccise.mid(i, 2).toInt();
        const int larghezza = kLunghezzeRegistroAccise.mid(i, 2).toInt();
        if (codice == 5)
            posRagioneSociale_ = static_cast<int>(rigaVuota_.size());
        else if (codice == 11)
            posSaldo_ = static_cast<int>(rigaVuota_.size());
        rigaVuota_ += QString(larghezza, u' ') + scelta.separatore;
    }
}

void StampaPagineRegistroAccise::saldoPrecedente(const Importo& saldo) {
    QString riga = rigaVuota_;
    const QString testo = QStringLiteral("Saldo precedente Accisa");
    // Replaces exactly as many characters as it inserts, cut at the line's end, so the columns to
    // the right do not shift.
    riga.replace(posRagioneSociale_, std::min(testo.size(), riga.size() - posRagioneSociale_),
                 testo.left(riga.size() - posRagioneSociale_));
    QString valore = ValoriHost::testoNumero(saldo.numero());
    qint16 tipo = 2;
    // The 10 matches the width of column 11, where the amount is placed.
    const QString importo = FormattaStringa(valore, tipo, 10, 2, dialoghi_);
    riga.replace(posSaldo_, std::min(importo.size(), riga.size() - posSaldo_),
                 importo.left(riga.size() - posSaldo_));
    Stampa_Riga(riga);
    Stampa_Riga(cornice_.Righe_Intestazione[5]);
}

void StampaPagineRegistroAccise::rigaRegistro(const RigheRegistroAccise& righe) {
    Stampa_Riga(righe.riga1);
    // This flag comes from the choice, the captions' flag from the rules object; both must be
    // built from the same value or headings and rows disagree.
    if (scelta_.stampaRiga2) {
        Stampa_Riga(righe.riga2);
        Stampa_Riga(righe.riga3);
    }
}

void StampaPagineRegistroAccise::separatoreGiorno() {
    Stampa_Riga(cornice_.Righe_Intestazione[5]);
}

void StampaPagineRegistroAccise::movimentoInEsame(const QString& testo) {
    // Calling an empty std::function would throw, and the panel is optional.
    if (pannello_)
        pannello_(testo);
}

void StampaPagineRegistroAccise::Chiudi_Ultima_Pagina() {
    if (fallita_)
        return;
    if (const auto errore = cornice_.Chiudi_Pagina())
        riporta(QStringLiteral("Chiudi_Ultima_Pagina"), *errore);
}

void StampaPagineRegistroAccise::Stampa_Riga(const QString& riga) {
    if (fallita_)
        return;
    if (const auto errore = cornice_.Stampa_Riga(riga))
        riporta(QStringLiteral("Stampa_Riga"), *errore);
}

// Nothing resets the flag, so printing again after a failure takes a new object.
void StampaPagineRegistroAccise::riporta(const QString& routine, const ErroreStampa& errore) {
    fallita_ = true;
    dialoghi_.critico(QStringLiteral("Si è verificato un errore nella Sub ") + routine +
                      QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") + kACapo +
                      QString::number(errore.numero) + u'-' + errore.descrizione);
}
