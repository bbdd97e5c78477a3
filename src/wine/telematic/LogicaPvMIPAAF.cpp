/*
 * Decides what happens when the user leaves a box of the parameters window or confirms it, without
 * touching a widget. Each check takes the typed text, looks codes up in the database where needed,
 * and returns an EsitoRegola holding new texts by box name, a message and the box to focus. An
 * untouched result means that the text is accepted as it stands. Database failures are reported on
 * the way, apart from the refusal of a code that was not found.
 */
#include "wine/telematic/LogicaPvMIPAAF.h"

#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/RegoleUscita.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/Esito.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/TestiSuite.h"

#include <QDate>

namespace {

constexpr int kLunghezzaCliente = 6;
constexpr int kTipiDocumento = 6;

} // namespace

// The names built here are both the widgets' object names and the keys of EsitoRegola, so the
// window and the checks must take them from these functions to meet on the same box.
QString nomeTxParTra(int indice) {
    return nomeConIndice("Tx_Par_Tra", indice);
}
QString nomeDtUi(int indice) {
    return nomeConIndice("Dt_Ui", indice);
}
QString nomeCodDoc(int indice) {
    return nomeConIndice("Cod_Doc", indice);
}
QString nomeDesDoc(int indice) {
    return nomeConIndice("Des_Doc", indice);
}
QString nomeGruppoM(int indice) {
    return nomeConIndice("Gruppo_M", indice);
}

QString testoTxParTra(int indice, const QString& testo) {
    return indice == kCartella ? testo.trimmed() : testo.trimmed().toUpper();
}

EsitoRegola uscitaClientePvMIPAAF(const ContestoHost& host, const QString& testo) {
    EsitoRegola e;
    QString codice = testoTxParTra(kCasellaCliente, testo);
    if (codice.isEmpty())
        return e;
    // "42" becomes "000042", while "AB1" and "0" stay as typed. Padding never shortens, so a
    // longer code passes unchanged.
    if (ConversioniNumeriche::numeroIniziale(codice) > 0)
        codice = codice.rightJustified(kLunghezzaCliente, u'0');
    const auto cliente = Leggi_CA_ANAGRAFICHE(host, codice, 1);
    // A read failure is reported and the outcome is still tested below: anything but kNonTrovato
    // keeps the padded code.
    if (cliente.errore())
        riporta(host, cliente.fallimento);
    if (cliente.esito == Esito::kNonTrovato)
        return rifiutaCampo(nomeTxParTra(kCasellaCliente),
                            QStringLiteral("Il cliente digitato non esiste su q/"));
    e.valori.insert(nomeTxParTra(kCasellaCliente), codice);
    return e;
}

EsitoRegola uscitaSeparatorePvMIPAAF(const QString& testo) {
    EsitoRegola e;
    const QString separatore = testo.trimmed();
    if (separatore == u";" || separatore == u"|")
        return e;
    // No message goes with this refusal: the box is just emptied and focused.
    e.valori.insert(nomeTxParTra(kSeparatore), QString());
    e.fuoco = nomeTxParTra(kSeparatore);
    return e;
}

EsitoRegola uscitaDepositoPvMIPAAF(const ContestoHost& host, int riga, const QString& testo) {
    EsitoRegola e;
    const QString codice = testoTxParTra(indiceDeposito(riga), testo);
    if (codice.isEmpty())
        return e;
    // COUNT gives a row even when nothing matches, so an unknown depot shows as 0 and not as a
    // missing value; a query that fails is a separate case, reported without refusing the code.
    const auto trovato = host.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM MG_DEPOSITI WHERE cod_dep = ?"), {codice});
    if (!trovato.ok()) {
        riporta(host, Fallimento{QStringLiteral("Leggi_d_MG_DEPOSITI"), trovato.errore});
        return e;
    }
    if (trovato.valore && trovato.valore->toInt() > 0)
        return e;
    return rifiutaCampo(
        nomeTxParTra(indiceDeposito(riga)),
        QStringLiteral("Il deposito digitato non esiste nella lista dei depositi di q/"));
}

EsitoRegola uscitaStabilimentoPvMIPAAF(int riga, const QString& deposito, const QString& testo) {
    // An empty establishment passes whatever the depot holds, so a row can be cleared in either
    // order.
    if (testo.trimmed().isEmpty() || !deposito.trimmed().isEmpty())
        return {};
    return rifiutaCampo(nomeTxParTra(indiceStabilimento(riga)),
                        QStringLiteral("Attenzione, non esiste il deposito corrispondente su q/"));
}

EsitoRegola uscitaCodDocPvMIPAAF(const ContestoHost& host, int indice, const QString& testo) {
    EsitoRegola e;
    const QString codice = testo.trimmed();
    // Code and empty description go in first and the branches below overwrite them; an emptied
    // code thus leaves no old description beside it.
    e.valori.insert(nomeCodDoc(indice), codice);
    e.valori.insert(nomeDesDoc(indice), QString());
    if (codice.isEmpty())
        return e;
    // Index 5 is the last document type and 6 the first wine category; the two halves use
    // different tables but answer in the same way.
    if (indice < kTipiDocumento) {
        const auto tipo = Leggi_MG_TIPODOC(host, 1, codice);
        if (tipo.errore())
            riporta(host, tipo.fallimento);
        if (tipo.esito == Esito::kNonTrovato) {
            e.messaggio = QStringLiteral("Il Tipo documento Indicato non Esiste.");
            e.valori.insert(nomeCodDoc(indice), QString());
            e.fuoco = nomeCodDoc(indice);
        } else {
            e.valori.insert(nomeDesDoc(indice), tipo.valore);
        }
        return e;
    }
    ContestoSuite suite{host.azienda, host.dialoghi};
    QString descrizione;
    QString obsoleta;
    QString predefinita;
    const auto categoria =
        Leggi_XX_TAB_CATVINO_DES(suite, codice, descrizione, obsoleta, predefinita);
    if (categoria.errore())
        riporta(suite, categoria.fallimento);
    if (categoria.esito == Esito::kNonTrovato) {
        e.messaggio = QStringLiteral("La categoria vino indicata non Esiste.");
        e.valori.insert(nomeCodDoc(indice), QString());
        e.fuoco = nomeCodDoc(indice);
    } else {
        e.valori.insert(nomeDesDoc(indice), descrizione);
    }
    return e;
}

EsitoRegola uscitaGruppoPvMIPAAF(const ContestoHost& host, int indice, const QString& gruppo,
                                 const QString& testo) {
    EsitoRegola e;
    const QString codice = testo.trimmed();
    e.valori.insert(nomeGruppoM(indice), codice);
    if (codice.isEmpty())
        return e;
    // Index 0 is the group itself, the indices above it are subgroups looked up inside that group.
    if (indice == 0) {
        const Lettura<QString> letto = Leggi_MG_GRUMERC(host, codice, 0);
        if (letto.errore())
            riporta(host, letto.fallimento);
        if (letto.esito == Esito::kNonTrovato)
            return rifiutaCampo(nomeGruppoM(0), QStringLiteral("Il gruppo indicato non esiste"),
                                false);
        return e;
    }
    // A subgroup has no meaning without its group, so it is cleared here without a message or a
    // lookup.
    if (gruppo.trimmed().isEmpty()) {
        e.valori.insert(nomeGruppoM(indice), QString());
        return e;
    }
    const Lettura<QString> letto = Leggi_MG_SGRUMERC(host, gruppo.trimmed(), codice, 0);
    if (letto.errore())
        riporta(host, letto.fallimento);
    if (letto.esito == Esito::kNonTrovato)
        return rifiutaCampo(nomeGruppoM(indice),
                            QStringLiteral("Il sottogruppo indicato non esiste"), false);
    return e;
}

QString dataPvMIPAAF(const QString& testo) {
    // "/  /" is what trimming leaves of a date mask with no digits in it.
    if (testo.trimmed() == QStringLiteral("/  /") || testo.trimmed().isEmpty())
        return kDataZero;
    // Single digits are accepted and padded on output: "5/3/2024" becomes "05/03/2024". Text that
    // is no real date, such as "31/02/2024", comes back unchanged, and so does "00/00/0000".
    const QDate data = QDate::fromString(testo.trimmed(), QStringLiteral("d/M/yyyy"));
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : testo;
}

EsitoRegola verificaOkPvMIPAAF(const QString& cuaa, const QString& cartella,
                               const QString& deposito1, const QString& stabilimento1) {
    EsitoRegola e;
    if (cuaa.trimmed().isEmpty()) {
        e.messaggio = QStringLiteral("Il Codice CUAA della azienda è obbligatorio");
        e.fuoco = nomeTxParTra(kCuaa);
    } else if (cartella.trimmed().isEmpty()) {
        e.messaggio = QStringLiteral("Occorre impostare il percorso di destinazione dei file "
                                     "generati");
        // Tests run in order and stop at the first failure, so one message is shown at a time.
        e.fuoco = nomeTxParTra(kCartella);
    } else if (deposito1.trimmed().isEmpty() || stabilimento1.trimmed().isEmpty()) {
        e.messaggio = QStringLiteral("Occorre indicare almeno un codice di identificazione di "
                                     "uno stabilimento");
        // Row 1 must have both codes; a complete row 2 does not make up for it. The focus goes to
        // the depot even when the establishment is the empty one, and CmdOK_Click recognises this
        // refusal by that focus name.
        e.fuoco = nomeTxParTra(indiceDeposito(1));
    }
    return e;
}
