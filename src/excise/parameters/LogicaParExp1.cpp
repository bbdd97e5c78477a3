/*
 * Decides what happens when a box of the excise parameters window is left, without touching any
 * widget. The text is normalised first, then judged by box number; the answer is an EsitoRegola
 * that the window applies, holding either the accepted text or a refusal with a replacement value.
 * The depot check reaches the database only through the function the caller passes in, for which
 * Leggi_Id_MG_DEPOSITI is the reader.
 */
#include "excise/parameters/LogicaParExp1.h"

#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "platform/Percorsi.h"

namespace C = CasellaParExp1;

namespace {

const QString kMessaggio28 = QStringLiteral("I valori ammessi vanno da 1 a 6");
const QString kMessaggio29 =
    QStringLiteral("I valori ammessi vanno da 1 a 2, <0> se codice scarico unico");
const QString kMessaggio33 = QStringLiteral(
    "I valori ammessi vanno da <002> a <057> come da tabella TA21 Causali Scarico;(<016>="
    "Estrazione Dal Deposito <024>=Immissione in Consumo)");
const QString kMessaggio34 = QStringLiteral(
    "I valori ammessi sono: <M><L><S><D><G><F><N><C><P> come da tabella TA15 Tabella Tipi "
    "Registro;(<P>=Movimentazioni Intracomunitarie di vino in sospensione di accisa <N>=Prodotti "
    "finiti condizionati)");
const QString kMessaggioDeposito =
    QStringLiteral("Il deposito digitato non esiste nella lista dei depositi di q/");
const QString kMessaggioSede =
    QStringLiteral("Attenzione, non esiste il deposito corrispondente su q/");
const QString kTipiRegistro = QStringLiteral("MLSDGFNCP");

// The leading digits' value, 0 when none.
int valoreCifre(const QString& testo) {
    int v = 0;
    for (const QChar c : testo) {
        if (!c.isDigit())
            break;
        v = v * 10 + c.digitValue();
    }
    return v;
}

// Pads with zeros on the left and cuts from the left: at width 2, "3" becomes "03", "123" becomes
// "23" and an empty text "00".
QString aDestra(const QString& testo, int larghezza) {
    return (QString(larghezza, u'0') + testo).right(larghezza);
}

EsitoRegola rifiutoCasella(int casella, const QString& messaggio, const QString& rimesso) {
    EsitoRegola e;
    e.messaggio = messaggio;
    e.valori.insert(nomeCasellaParExp1(casella), rimesso);
    e.fuoco = nomeCasellaParExp1(casella);
    return e;
}

// Tells whether capitals count in file names, which decides if the folder may be put in capitals.
bool nomiFileConMaiuscole() {
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

} // namespace

QString nomeCasellaParExp1(int casella) {
    return QStringLiteral("Tx_Par_Tra_%1").arg(casella);
}

QString testoNormalizzatoParExp1(int casella, const QString& testo) {
    const QString t = testo.trimmed();
    if (casella == C::kCartella && nomiFileConMaiuscole())
        return t;
    return t.toUpper();
}

EsitoRegola uscitaCasellaParExp1(int casella, const QString& testo,
                                 const std::function<bool(const QString&)>& depositoEsiste,
                                 const QString& depositoSopra) {
    QString t = testoNormalizzatoParExp1(casella, testo);
    EsitoRegola e;
    const QString nome = nomeCasellaParExp1(casella);
    switch (casella) {
    case C::kCartella:
        t = cartellaConSeparatore(t);
        break;
    case C::kCampoLiberoAccisa:
        // An empty box becomes "00" and is refused, since the number must be from 1 to 6.
        t = aDestra(t, 2);
        if (valoreCifre(t) < 1 || valoreCifre(t) > 6)
            return rifiutoCasella(casella, kMessaggio28, QStringLiteral("02"));
        break;
    case C::kCampoLiberoCausale: {
        t = aDestra(t, 2);
        if (valoreCifre(t) > 2)
            return rifiutoCasella(casella, kMessaggio29, QStringLiteral("02"));
        const QString scarico = nomeCasellaParExp1(C::kCausaleScarico);
        // A field number of 1 or 2 clears the fixed cause in box 33 and closes it; 0 opens it. The
        // "000" written here would fail box 33's own check, which wants 2 to 57.
        if (valoreCifre(t) != 0)
            e.valori.insert(scarico, QStringLiteral("000"));
        e.aperti.insert(scarico, valoreCifre(t) == 0);
        break;
    }
    case C::kCausaleScarico:
        t = aDestra(t, 3);
        if (valoreCifre(t) < 2 || valoreCifre(t) > 57)
            return rifiutoCasella(casella, kMessaggio33, QStringLiteral("016"));
        break;
    case C::kTipoRegistro:
        // The length is tested first because contains() would also accept an empty text or a run
        // such as "ML".
        if (t.size() != 1 || !kTipiRegistro.contains(t))
            return rifiutoCasella(casella, kMessaggio34, QStringLiteral("P"));
        break;
    default:
        // An empty depot or site is accepted, and the database is asked only for a code that was
        // typed.
        if (casella >= C::kPrimoDeposito && casella <= C::kUltimoDeposito && !t.isEmpty() &&
            !depositoEsiste(t))
            return rifiutoCasella(casella, kMessaggioDeposito, QString());
        if (casella >= C::kPrimaSede && casella <= C::kUltimaSede && !t.isEmpty() &&
            depositoSopra.trimmed().isEmpty())
            return rifiutoCasella(casella, kMessaggioSede, QString());
        break;
    }
    // Reached only by accepted text; a refusal has already returned with its own replacement
    // value.
    e.valori.insert(nome, t);
    return e;
}

Lettura<bool> Leggi_Id_MG_DEPOSITI(const ContestoHost& host, const QString& codice) {
    const auto r = host.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM MG_DEPOSITI WHERE cod_dep = ?"), {codice});
    // A failed count is kept apart from a count of zero, so the caller can tell an unreadable
    // table from an unknown depot.
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_Id_MG_DEPOSITI"), r.errore);
    const bool esiste = r.valore && r.valore->toInt() > 0;
    return {esiste ? Esito::kTrovato : Esito::kNonTrovato, esiste};
}
