/*
 * Prints a link table's list through StampaTabella. An Elenco supplies what differs between the
 * two lists, the column heading and the function that names a kind, and esegui joins them with the
 * separator into the heading data of the print. The heading lines come back into the object after
 * a run, for intestazione to read. carattereSeparatore stands apart from that path: it only turns
 * typed text into a character.
 */
#include "hostdocs/StampaCodici.h"

#include "core/StampaTabella.h"

namespace {

constexpr int kLarghezza = 132;
const QString kRegola = QStringLiteral(
    "|----------|----------|----------------------------------------------------------|");

} // namespace

const StampaCodici::Elenco StampaCodici::kImport{
    QStringLiteral(
        "|Cod.su Q/ |Cod.su Prg|Descrizione del Record                                    |"),
    &StampaCodici::nomeTabella};
const StampaCodici::Elenco StampaCodici::kExport{
    QStringLiteral(
        "|Cod.su Q/ |Cod.Destin|Descrizione del Record                                    |"),
    &StampaCodici::nomeTabellaExport};

// The same letter names different tables in the two lists: P is "Piano dei Conti" here but
// "Pagamenti" in nomeTabella, where the chart of accounts is C. An unknown letter gives an empty
// name.
QString StampaCodici::nomeTabellaExport(QChar tipo) {
    switch (tipo.unicode()) {
    case u'P':
        return QStringLiteral("Piano dei Conti");
    case u'C':
        return QStringLiteral("Clienti");
    case u'F':
        return QStringLiteral("Fornitori");
    case u'A':
        return QStringLiteral("Causali Contabili");
    case u'I':
        return QStringLiteral("Codici Iva");
    default:
        return {};
    }
}

QString StampaCodici::nomeTabella(QChar tipo) {
    switch (tipo.unicode()) {
    case u'C':
        return QStringLiteral("Piano dei Conti");
    case u'P':
        return QStringLiteral("Pagamenti  ");
    case u'V':
        return QStringLiteral("Valute  ");
    case u'G':
        return QStringLiteral("Lingue  ");
    case u'I':
        return QStringLiteral("Codici Iva ");
    case u'L':
        return QStringLiteral("Listini  ");
    case u'A':
        return QStringLiteral("Agenti  ");
    case u'O':
        return QStringLiteral("Tipi Omaggio");
    case u'D':
        return QStringLiteral("Depositi ");
    case u'B':
        return QStringLiteral("Conti Finanziari Azienda");
    case u'T':
        return QStringLiteral("Tipi di Pagamento");
    default:
        return {};
    }
}

std::optional<QChar> StampaCodici::carattereSeparatore(const QString& testo) {
    const QString t =
        testo.trimmed().isEmpty() ? QString::number(kSeparatorePredefinito) : testo.trimmed();
    // The number the text begins with: a sign, then digits ("12,5" reads 12).
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negativo = t[i++] == u'-';
    qint64 numero = 0;
    // Stopping once the number passes 255 keeps a long run of digits from overflowing: "99999"
    // stops at 999 and is refused below. Text that begins with no digit leaves 0.
    for (; i < t.size() && t[i].isDigit() && numero <= 255; ++i)
        numero = numero * 10 + t[i].digitValue();
    // "-0" still reads as 0, while "-5" is refused.
    if (negativo && numero != 0)
        return std::nullopt;
    if (numero > 255)
        return std::nullopt;
    return QChar(static_cast<char16_t>(numero));
}

bool StampaCodici::esegui(qint16 dispositivo, QChar tipo, const QStringList& linee) {
    const TestataTabella testata{kNomeFile,
                                 kLarghezza,
                                 QStringLiteral("Brogliaccio Codici tabella ") +
                                     elenco_.nomeTabella(tipo),
                                 kRegola,
                                 elenco_.titoli,
                                 QString(),
                                 separatore_};
    StampaTabella stampa(stato_, testata);
    const EsitoStampaTabella esito = stampa.esegui(dispositivo, linee);
    // Taken whatever the result, so the heading lines are those of the last run even when it
    // failed.
    Intestazione_ = stampa.slot();
    return esito == EsitoStampaTabella::Eseguita;
}
