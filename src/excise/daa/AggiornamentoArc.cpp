/*
 * Checks the ARC references typed in the window, packs them into three fields and stores them on
 * the document's head. The checks return the first problem with the control to focus, or nothing
 * when the input passes; they neither show messages nor write. Aggiorna_Dati_Arc does not repeat
 * them, so they have to run first. Its UPDATE carries the values read earlier as conditions, which
 * keeps it from overwriting a change made in between.
 */
#include "excise/daa/AggiornamentoArc.h"

#include "excise/daa/DatiArcTestata.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

namespace {

const QString kDataVuota = QStringLiteral("  /  /    ");

// Turns the date around so that comparing texts compares dates; a text that is no valid date gives
// "".
QString annoMeseGiorno(const QString& data) {
    const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString nomeArc(int indice) {
    return QStringLiteral("N_ARC_%1").arg(indice);
}

// The condition on one field: equal to what was read, or Null when it was Null.
QString condizione(const QString& colonna, const QVariant& letto, Parametri& parametri) {
    // In SQL "= Null" is never true, so a Null needs its own test. That branch has no placeholder
    // and therefore appends no parameter.
    if (ValoriHost::nullo(letto))
        return QStringLiteral(" AND ") + colonna + QStringLiteral(" IS NULL");
    parametri.append(letto.toString());
    return QStringLiteral(" AND ") + colonna + QStringLiteral(" = ?");
}

} // namespace

// Reads digits up to the first other character: "12a" gives 12, "a1" and a blank text give 0,
// which controllaCampiArc takes as missing.
int DocumentiDaa::numeroCampo(const QString& testo) {
    int numero = 0;
    for (const QChar c : testo.trimmed()) {
        if (!c.isDigit())
            break;
        numero = numero * 10 + c.digitValue();
    }
    return numero;
}

std::optional<ControlloArc> controllaDataArc(const CampiArc& campi, const QDate& oggi) {
    if (campi.dataConvalida == kDataVuota || campi.dataConvalida.trimmed().isEmpty())
        return ControlloArc{QStringLiteral("Occorre indicare la data di Convalida dell'ARC"),
                            QStringLiteral("DT_Rientro"), false};
    const QString convalida = annoMeseGiorno(campi.dataConvalida);
    const QString documento = annoMeseGiorno(campi.dataDocumento);
    // With today 20240310 and a document of 20240305, the dates 20240312 and 20240301 raise the
    // question, while 20240305 and 20240310 pass. An unreadable validation date is "", which sorts
    // before a readable document date and so raises it too.
    if (convalida > oggi.toString(QStringLiteral("yyyyMMdd")) || convalida < documento)
        return ControlloArc{kDomandaDataConvalida, QStringLiteral("DT_Rientro"), true};
    return std::nullopt;
}

std::optional<ControlloArc> controllaCampiArc(const CampiArc& campi) {
    const auto& n = campi.arc;
    if (n[0].size() < DatiArcTestata::kLunghezzaArc)
        return ControlloArc{QStringLiteral("Il numero di ARC attribuito al documento EAD deve "
                                           "essere di 21 caratteri"),
                            nomeArc(0)};
    if (DocumentiDaa::numeroCampo(n[1]) == 0)
        return ControlloArc{
            QStringLiteral("Indicare il numero progressivo DAA per l'ARC (di norma=1)"),
            nomeArc(1)};
    if (n[2].trimmed().isEmpty())
        return ControlloArc{
            QStringLiteral("Indicare il numero identificativo locale del Draft DAA"), nomeArc(2)};
    // The customs office is required only with destination type "6"; with other types it may stay
    // blank.
    if (n[3].trimmed() == QLatin1String("6") && n[4].trimmed().isEmpty())
        return ControlloArc{QStringLiteral("Indicare il codice della dogana di uscita della merce"),
                            nomeArc(4)};
    return std::nullopt;
}

DatiArcScritti componiDatiArc(const CampiArc& campi) {
    const auto& n = campi.arc;
    // The boxes are not in field order: the draft, box 2, goes before the progressive, box 1, and
    // the office, box 4, before the type, box 3. Each change pairs a code with the progressive two
    // boxes on: 5 with 7, 6 with 8.
    return {DatiArcTestata::campo1(n[0], n[2], n[1], campi.dataConvalida, n[4], n[3]),
            DatiArcTestata::campoCambio(n[5], n[7]), DatiArcTestata::campoCambio(n[6], n[8])};
}

AggiornamentoArc Aggiorna_Dati_Arc(const ContestoHost& contesto, const DocumentoListaDaa& documento,
                                   const DatiArcScritti& dati) {
    // The parameters must follow the order of the question marks: three new values, the movement,
    // then what condizione appends. If only the second field was read as Null, there are six.
    Parametri parametri{dati.campo1, dati.campo2, dati.campo3, documento.movimento};
    QString sql = QStringLiteral("UPDATE MG_MOVMAGT SET des_campo_libero1 = ?, des_campo_libero2 "
                                 "= ?, des_campo_libero3 = ? WHERE prg_movimento = ?");
    sql += condizione(QStringLiteral("des_campo_libero1"), documento.campo1, parametri);
    sql += condizione(QStringLiteral("des_campo_libero2"), documento.campo2, parametri);
    sql += condizione(QStringLiteral("des_campo_libero3"), documento.campo3, parametri);
    const auto scritto = contesto.azienda.esegui(sql, parametri);
    if (!scritto.ok())
        return {EsitoAggiornamentoArc::Errore,
                Fallimento{QStringLiteral("Conferma_Click"), scritto.errore}};
    return {scritto.valore == 1 ? EsitoAggiornamentoArc::Scritto
                                : EsitoAggiornamentoArc::NonTrovato};
}
