/*
 * Computes the effects of the header boxes of the operation window: series and proposed number,
 * working year and period, ageing ticks, customer or supplier. The leave rules gather values,
 * message and focus in a result for the caller to apply, so a return part way through leaves the
 * later boxes untouched. A failed host read is handed back or reported here, and is kept apart
 * from an absent row. The customer rule has the longest path: document type, warehouse cause,
 * counterpart indicator, then registry and account.
 */
#include "cellar/validation/CampiTestata.h"

#include "core/Formattazione.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/Numerazione.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"

namespace {

const QString kAnnoSel = QStringLiteral("Anno_Sel");

QString nomeIndicizzato(const QString& nome, qint16 indice) {
    return nome + u'_' + QString::number(indice);
}

// The counterpart indicator of the document type's warehouse cause; "" when either is missing,
// or with the failure of a read.
Lettura<QString> indicatoreControparte(const ContestoHost& contesto, const QString& Cod_Doc) {
    // Two reads in a chain: the document type gives the cause code, and the cause gives the
    // indicator. Callers look only at errore() and the value, so a missing row and a null
    // indicator are the same to them.
    const auto causale = Leggi_MG_TIPODOC(contesto, 2, Cod_Doc);
    if (causale.errore())
        return causale.fallitaCome<QString>();
    if (!causale.trovato())
        return {};
    const auto indicatore = Leggi_CA_CAUMAG(contesto, causale.valore, 3);
    if (indicatore.errore())
        return indicatore.fallitaCome<QString>();
    if (!indicatore.trovato() || ValoriHost::nullo(indicatore.valore))
        return {};
    return {Esito::kTrovato, indicatore.valore.toString().trimmed()};
}

} // namespace

// --- Document series and number

Lettura<QString> entrataAlfDoc(const ContestoHost& contesto, qint16 indice, const QString& Alf_Doc,
                               const QString& Cod_Doc) {
    if (indice != 0 || !Alf_Doc.isEmpty())
        return {Esito::kTrovato, Alf_Doc};
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 7, Cod_Doc);
    if (tipoDoc.errore())
        return tipoDoc.fallitaCome<QString>(tipoDoc.valore.trimmed());
    return {Esito::kTrovato, tipoDoc.valore.trimmed()};
}

EsitoRegola uscitaAlfDoc(const ContestoHost& contesto, const CampiAlfDoc& campi) {
    EsitoRegola esito;
    QString serie = campi.Alf_Doc.trimmed().toUpper();
    // A series with a sign in it, such as "A-1", is dropped whole in box 0, and the number below
    // is then proposed for the empty series.
    if (campi.indice == 0 && (serie.contains(u'-') || serie.contains(u'+')))
        serie.clear();
    esito.valori[nomeIndicizzato(QStringLiteral("Alf_Doc"), campi.indice)] = serie;
    if (campi.indice != 0)
        return esito;

    RichiestaProposta richiesta;
    richiesta.tipoDocumento = campi.Cod_Doc;
    richiesta.dataDocumento = QDate::fromString(campi.DT_0, QStringLiteral("dd/MM/yyyy"));
    richiesta.serie = serie;
    richiesta.deposito = campi.Cod_Dep;
    richiesta.attivita = campi.Cod_Attivita;
    const auto proposta = proponiNumeroDocumento(contesto, richiesta);
    if (proposta.errore())
        riporta(contesto, proposta.fallimento);
    // Stays empty after a failed read, so Num_Doc_0 is blanked rather than given a number that was
    // not looked up.
    QString numero;
    if (proposta.trovato())
        numero = QString::number(proposta.valore);
    else if (proposta.esito == Esito::kNonTrovato)
        numero = QStringLiteral("1"); // no last number for a type the host lacks
    esito.valori[QStringLiteral("Num_Doc_0")] = numero;
    return esito;
}

// --- Working year and period

QString entrataAnnoSel(const QString& Anno_Sel, const QDate& oggi) {
    if (!Anno_Sel.isEmpty())
        return Anno_Sel;
    return oggi.toString(QStringLiteral("dd/MM/yyyy")).right(4);
}

PeriodoEsercizio Imposta_Periodo_Esercizio(qint16 esito, const QString& stato,
                                           const QString& inizio, const QString& fine) {
    PeriodoEsercizio periodo;
    periodo.DT_2 = inizio;
    // State "N" moves the start back a year: "01/01/2025" keeps its first six characters "01/01/"
    // and gets 2025 - 1, giving "01/01/2024". The end date is unchanged. The length test keeps an
    // empty or partial date out of the arithmetic.
    if (stato == QLatin1String("N") && esito == Esito::kTrovato && inizio.size() == 10) {
        const int anno = static_cast<int>(ConversioniNumeriche::numeroIniziale(inizio.right(4)));
        periodo.DT_2 = inizio.left(6) + QString::number(anno - 1);
    }
    periodo.DT_3 = fine;
    QString dataInizio = periodo.DT_2;
    QString dataFine = periodo.DT_3;
    periodo.Inizio_Periodo = RovesciaData(dataInizio);
    periodo.Fine_Periodo = RovesciaData(dataFine);
    return periodo;
}

UscitaAnnoSel uscitaAnnoSel(const ContestoHost& contesto, const QString& Anno_Sel,
                            const QString& Cod_Attivita) {
    UscitaAnnoSel uscita;
    const double anno = ConversioniNumeriche::numeroIniziale(Anno_Sel);
    if (Anno_Sel.trimmed().isEmpty() || anno < 2000) {
        uscita.esito.fuoco = kAnnoSel;
        return uscita;
    }
    const QString manca =
        QStringLiteral("L'esercizio Selezionato non esiste su q/. Impossibile proseguire");
    const std::optional<qint16> annoEsercizio = ConversioniNumeriche::intero16(anno);
    // The reader writes the dates only when the year's row exists (its state may be Null).
    const QString nonLetta = QStringLiteral("\x01");
    QString inizio = nonLetta;
    QString fine = nonLetta;
    Lettura<QString> stato{Esito::kNonTrovato, QString()};
    // A year that intero16 cannot give is not looked up; the markers then stay in place and it
    // ends as a missing year.
    if (annoEsercizio)
        stato = Leggi_CA_ATTIVITA_CONT(contesto, 2, Cod_Attivita, *annoEsercizio, inizio, fine);
    // Tested before the marker, otherwise a failed read could be shown as a year that does not
    // exist.
    if (stato.errore()) {
        riporta(contesto, stato.fallimento);
        uscita.esito.fuoco = kAnnoSel;
        return uscita;
    }
    // The marker decides, not the outcome of the read: a row with a Null state is still an
    // existing year, and its dates have been written.
    if (inizio == nonLetta) {
        uscita.esito.messaggio = manca;
        uscita.esito.fuoco = kAnnoSel;
        return uscita;
    }
    const PeriodoEsercizio periodo =
        Imposta_Periodo_Esercizio(stato.esito, stato.valore, inizio, fine);
    uscita.Stato_Esercizio = stato.valore;
    uscita.periodo = periodo;
    uscita.esito.valori[QStringLiteral("DT_2")] = periodo.DT_2;
    uscita.esito.valori[QStringLiteral("DT_3")] = periodo.DT_3;
    return uscita;
}

// --- Ageing cycle

EsitoRegola clicCicloInv(qint16 indice, const std::array<bool, 4>& spunte) {
    EsitoRegola esito;
    const QString batch = QStringLiteral("Num_Doc_4");
    if (indice < 0 || indice > 3)
        return esito;
    // The ticks are taken as they stand after the click, so false here means the cycle was just
    // cleared: the batch is emptied and closed.
    if (!spunte[static_cast<std::size_t>(indice)]) {
        esito.valori[batch] = QString();
        esito.aperti[batch] = false;
        return esito;
    }
    // Leaves the clicked cycle as the only one ticked. With 1 and 3 ticked and a click on 3,
    // Ciclo_Inv_1 goes to "0" and the batch is emptied; with 3 alone, the batch keeps its text.
    for (qint16 altro = 0; altro < 4; ++altro) {
        if (altro == indice || !spunte[static_cast<std::size_t>(altro)])
            continue;
        // Clearing a ticked box is its own click: the batch box is emptied.
        esito.valori[nomeIndicizzato(QStringLiteral("Ciclo_Inv"), altro)] = QStringLiteral("0");
        esito.valori[batch] = QString();
    }
    esito.aperti[batch] = true;
    return esito;
}

// --- Customer or supplier

Lettura<QString> Tipo_Cli_For(const ContestoHost& contesto, const QString& Cod_Doc) {
    const Lettura<QString> indicatore = indicatoreControparte(contesto, Cod_Doc);
    if (indicatore.errore())
        return indicatore;
    if (indicatore.valore == QLatin1String("1"))
        return {Esito::kTrovato, kCliente};
    if (indicatore.valore == QLatin1String("2"))
        return {Esito::kTrovato, kFornitore};
    return {Esito::kTrovato, QString()};
}

Lettura<qint16> tipoListaCliForF6(const ContestoHost& contesto, const QString& Cod_Doc) {
    const Lettura<QString> indicatore = indicatoreControparte(contesto, Cod_Doc);
    // The sign picks the list: -4 for indicator 1, 4 for the rest, a missing indicator included.
    // It is set before the error test so that a failed read still hands the caller a list type.
    const qint16 tipo = indicatore.valore == QLatin1String("1") ? -4 : 4;
    if (indicatore.errore())
        return indicatore.fallitaCome<qint16>(tipo);
    return {Esito::kTrovato, tipo};
}

// Box 0 is the main party: it also drives the name, the account check, the origin article and
// Cli_For_1. The other boxes are only checked against the registry.
UscitaCliFor uscitaCliFor(const ContestoHost& contesto, const CampiCliFor& campi,
                          const ApriListaCliFor& apriLista) {
    UscitaCliFor uscita;
    EsitoRegola& esito = uscita.esito;
    const QString box = nomeIndicizzato(QStringLiteral("Cli_For"), campi.indice);
    const QString nome = QStringLiteral("Des_Cli_For");
    const bool principale = campi.indice == 0;
    QString codice = campi.Cli_For.trimmed();

    if (!codice.isEmpty()) {
        const Lettura<QString> letto = Tipo_Cli_For(contesto, campi.Cod_Doc);
        if (letto.errore())
            riporta(contesto, letto.fallimento);
        const QString& tipo = letto.valore;
        uscita.Tipo_Cli_For = tipo;

        // Text with no leading number, such as "ABC", opens the list, and the chosen code is used
        // as returned. A number is padded on the left: "12" becomes "000012".
        if (ConversioniNumeriche::numeroIniziale(codice) == 0) {
            codice = apriLista(tipo == kFornitore ? 4 : -4, codice);
            esito.valori[box] = codice;
            if (codice.isEmpty()) {
                esito.fuoco = box;
                return uscita;
            }
        } else {
            codice = (QStringLiteral("000000") + codice).right(6);
            esito.valori[box] = codice;
        }

        const auto ragioneSociale = Cantina::Leggi_CA_ANAGRAFICHE(contesto, codice, 1);
        if (ragioneSociale.errore()) {
            riporta(contesto, ragioneSociale.fallimento);
            esito.fuoco = box;
            return uscita;
        }
        // An unknown code empties the box without message or focus; clearing codice lets the last
        // step empty Cli_For_1 too when this is box 0.
        if (!ragioneSociale.trovato()) {
            esito.valori[box] = QString();
            if (principale)
                esito.valori[nome] = QString();
            codice.clear();
        } else if (principale) {
            bool senzaControparte = false;
            esito.valori[nome] = ragioneSociale.valore;
            if (!tipo.isEmpty()) {
                const auto conto = Leggi_CO_CLIFOR_PIACONT(contesto, codice, tipo);
                if (conto.errore())
                    riporta(contesto, conto.fallimento);
                // Covers both a missing account and a failed read: the code is refused either way,
                // but the message is set only for the missing account, as a failure has already
                // been reported.
                if (!conto.trovato()) {
                    if (!conto.errore())
                        esito.messaggio = tipo == kCliente
                                              ? QStringLiteral("Il Soggetto Scelto non è "
                                                               "qualificato come Cliente")
                                              : QStringLiteral("Il Soggetto Scelto non è "
                                                               "qualificato come Fornitore");
                    esito.valori[box] = QString();
                    esito.valori[nome] = QString();
                    esito.fuoco = box;
                    return uscita;
                }
            } else {
                esito.messaggio = QStringLiteral(
                    "Il tipo documento non prevede la controparte del cliente/fornitore");
                esito.valori[box] = QString();
                esito.valori[nome] = QString();
                // The origin lookup below still needs the code, so it is only flagged here and
                // cleared afterwards; cleared at once, the lookup would run on an empty code.
                senzaControparte = true;
            }
            if (campi.olio && campi.Op_Olio_Corrente.mid(5, 1) == QLatin1String("O")) {
                const auto libero = Cantina::Leggi_CA_ANAGRAFICHE(contesto, codice, 23);
                if (libero.errore())
                    riporta(contesto, libero.fallimento);
                const QString origine = libero.valore.left(15).trimmed();
                uscita.Origine_Cli_For = origine;
                if (!origine.isEmpty()) {
                    const auto articolo =
                        Leggi_ARTBASE_X_ORIGINE(contesto, 1, origine, campi.Gruppi_Merce.value(0),
                                                campi.Gruppi_Merce.value(3));
                    if (articolo.errore())
                        riporta(contesto, articolo.fallimento);
                    // The article is proposed only into an open box; a closed Cod_Art_0 keeps its
                    // value.
                    if (articolo.trovato() && campi.Cod_Art_0_aperto) {
                        esito.valori[QStringLiteral("Cod_Art_0")] = articolo.valore.toString();
                        esito.proposti << QStringLiteral("Cod_Art_0");
                    }
                }
            }
            if (senzaControparte)
                codice.clear();
        }
    } else if (principale) {
        esito.valori[nome] = QString();
    }

    // The code is empty here when the box was empty, unknown or without a counterpart, and
    // Cli_For_1 is then emptied with it. The early returns above leave Cli_For_1 as it was.
    if (principale)
        esito.valori[QStringLiteral("Cli_For_1")] = codice;
    return uscita;
}

namespace Cantina {

Lettura<QString> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                      qint16 selettore) {
    const auto riga =
        rigaCA_ANAGRAFICHE(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE"), codice, 1);
    if (riga.errore())
        return riga.fallitaCome<QString>();
    Lettura<QString> lettura{Esito::kTrovato, QString()};
    if (!riga.trovato()) {
        lettura.esito = Esito::kNonTrovato;
        return lettura;
    }
    // A null name counts as not found, which makes uscitaCliFor drop the code, while a null free
    // field is found with an empty text. Other selectors also give found with an empty text.
    if (selettore == 1) {
        const QVariant ragioneSociale = riga.valore.value(QStringLiteral("des_ragsoc"));
        if (ValoriHost::nullo(ragioneSociale))
            lettura.esito = Esito::kNonTrovato;
        else
            lettura.valore = ragioneSociale.toString().trimmed();
    } else if (selettore == 23) {
        const QVariant libero = riga.valore.value(QStringLiteral("des_campo_libero3"));
        if (!ValoriHost::nullo(libero))
            lettura.valore = libero.toString();
    }
    return lettura;
}

} // namespace Cantina
