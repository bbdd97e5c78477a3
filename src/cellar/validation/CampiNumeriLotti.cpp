/*
 * Works out what entering and leaving the number, note and time boxes changes, without touching
 * the widgets: box texts come in, and values, a message and a focus come back keyed by box name.
 * Among the number boxes only the lot boxes reach the database, and their stock comes through a
 * callback, so the caller decides how it is read. F8 is split into a half that runs before the
 * dialog and a half that runs after it.
 */
#include "cellar/validation/CampiNumeriLotti.h"

#include "cellar/validation/CampiContrassegni.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/Lotti.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"

namespace {

constexpr qint16 kLottoCarico = 2;
constexpr qint16 kLottoScarico = 3;
constexpr qint16 kPartita = 4;

QString nome(const char* radice, qint16 indice) {
    return QLatin1String(radice) + QString::number(indice);
}

// The stock as the warning writes it: a point before the decimals.
QString testoEsistenza(double valore) {
    return ValoriHost::testoNumero(valore).replace(u',', u'.');
}

} // namespace

qint16 tipoCampoNumDoc(qint16 indice) {
    return indice == kPartita ? TipoCampo::Intero : TipoCampo::Testo;
}

bool tastiLotto(qint16 indice, const QString& Cod_Art, qint16 Obbligo_Lotto, qint16 Gest_Lotti,
                bool abilitato) {
    return (indice == kLottoCarico || indice == kLottoScarico) && !Cod_Art.trimmed().isEmpty() &&
           Obbligo_Lotto == 1 && Gest_Lotti == 1 && abilitato;
}

PreparazioneF8 lottoPerF8(const ContestoHost& contesto, const QString& Cod_Art,
                          const QString& testo) {
    const QString lotto = testo.trimmed();
    if (lotto.isEmpty())
        return {QString(), QString(), std::nullopt};
    const auto letto = Leggi_MG_LOTTI(contesto, Cod_Art.trimmed(), lotto);
    // A failed read keeps the text, so a lot is not lost because the database did not answer; the
    // failure goes to the caller to be shown.
    if (letto.errore())
        return {testo, lotto, letto.fallimento};
    if (letto.esito == Esito::kNonTrovato)
        return {QString(), QString(), std::nullopt};
    return {testo, lotto, std::nullopt};
}

QString lottoDopoF8(const QString& campo, const QString& risposta) {
    return risposta.isEmpty() ? campo : risposta;
}

UscitaNumDoc uscitaNumDoc(const ContestoHost& contesto, const CampiNumDoc& campi,
                          const EsistenzaLotto& esistenza) {
    UscitaNumDoc uscita;
    EsitoRegola& esito = uscita.esito;
    const QString casella = nome("Num_Doc_", campi.indice);
    const QString lotto = campi.testo.trimmed();
    esito.valori[casella] = lotto;
    // Past this point the text is a non-empty lot of a lot-managed article; every other case ends
    // with the trimmed text alone.
    if ((campi.indice != kLottoCarico && campi.indice != kLottoScarico) || campi.Gest_Lotti != 1 ||
        lotto.isEmpty())
        return uscita;

    const QString articolo = campi.Cod_Art.trimmed();
    const auto trovato = Leggi_MG_LOTTI(contesto, articolo, lotto);
    if (trovato.errore())
        riporta(contesto, trovato.fallimento);
    // Only a certain absence empties the box. After a failed read this branch and the stock check
    // are both skipped, so the lot stays and the article is still shown.
    if (trovato.esito == Esito::kNonTrovato) {
        esito.messaggio = kLottoInesistente;
        esito.valori[casella] = QString();
        esito.fuoco = casella;
        return uscita;
    }
    if (trovato.trovato()) {
        const std::optional<double> stock = esistenza ? esistenza(lotto) : std::nullopt;
        const auto quantita = ConversioniNumeriche::numeroItaliano(campi.Qta);
        if (stock.has_value() && quantita.has_value()) {
            const double s = stock.value_or(0);
            const double q = quantita.value_or(0);
            // With 5 in stock and 8 typed, box 3 gives 5 - 8 = -3 and warns, while box 2 gives 13
            // and stays silent. The warning leaves the lot in place and does not move the focus.
            const double nuova = campi.indice == kLottoCarico ? s + q : s - q;
            if (nuova < 0)
                esito.messaggio = QStringLiteral("attenzione!!.il Lotto <") + lotto +
                                  QStringLiteral("> dell'art.<") + articolo +
                                  QStringLiteral("> ha l'esistenza negativa <") +
                                  testoEsistenza(nuova) + u'>';
        }
    }
    uscita.mostraArticolo = true;
    return uscita;
}

EsitoRegola uscitaNota(qint16 indice, const QString& testo, const QString& Op_Olio_Corrente) {
    QString nota = testo;
    Elimina_Car_Speciali(nota);
    EsitoRegola esito;
    if (indice == 2)
        esito = uscitaNotaDop(testo, Op_Olio_Corrente);
    // Added after the assignment above, which replaces the whole result and would drop this entry.
    esito.valori[nome("Nota_", indice)] = nota;
    return esito;
}

QString entrataOraReg(const QString& Ora_Reg, const QTime& adesso) {
    QString ora = Ora_Reg;
    Formatta_Ora(0, ora, adesso);
    return ora;
}

EsitoRegola uscitaOraReg(const QString& Ora_Reg) {
    QString ora = Ora_Reg;
    Formatta_Ora(1, ora);
    EsitoRegola esito;
    esito.valori[QStringLiteral("Ora_Reg")] = ora;
    return esito;
}
