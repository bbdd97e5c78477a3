/*
 * Prepares the state of the cellar operation window from the parameter records and the last
 * working year. impostaSettore has to run first, because it sets the record code and the activity
 * that later reads use. Each reader stores what it obtained in the shared state and hands a
 * failure back instead of showing it, so the window can still open on empty or default values.
 * Turning records into values is kept in separate functions that do no database reading.
 */
#include "cellar/windows/AperturaQ_G_PROD.h"

#include "cellar/validation/CampiTestata.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "platform/ConversioniNumeriche.h"

namespace {

constexpr int kLarghezzaCella = 3;
constexpr int kLarghezzaCollarino = 10;

// Gives a code exactly three characters: "7" becomes "7" and two spaces, "ABCD" becomes "ABC".
QString cella(const QString& codice) {
    return codice.left(kLarghezzaCella).leftJustified(kLarghezzaCella, u' ');
}

qint16 flag(bool impostato) {
    return impostato ? 1 : 0;
}

} // namespace

// The position in the list is the value of Tipo_Impresa, and impresaOlio takes the valid range
// from the list's size, so entries cannot be reordered without changing what stored numbers mean.
const QStringList& tipiImpresa() {
    static const QStringList tipi{QStringLiteral("0 - Tutte (Non Definito)"),
                                  QStringLiteral("1 - Frantoio"),
                                  QStringLiteral("2 - Confezionatore/Etichettatore"),
                                  QStringLiteral("3 - Commerciante/Detentore Olio Sfuso"),
                                  QStringLiteral("4 - Sansificio"),
                                  QStringLiteral("5 - Raffineria"),
                                  QStringLiteral("6 - Commerciante di Sansa"),
                                  QStringLiteral("7 - Commerciante di Olive")};
    return tipi;
}

// Any work mode other than wine ends up as oil. The wine branch returns before the oil code lists
// are set, and the oil branch leaves Stati_Prodotto as it was, so switching the sector of a used
// state does not clear the other sector's values.
void impostaSettore(StatoQ_G_PROD& stato, const QString& tipoLavoro) {
    stato.settore = tipoLavoro == kSettoreVino ? kSettoreVino : kSettoreOlio;
    stato.Cod_Attivita = QStringLiteral("01");
    if (stato.vino()) {
        stato.Cod_Rec_Corrente = kRecordOperazioniVino;
        stato.Stati_Prodotto = statiProdottoVino();
        return;
    }
    stato.Cod_Rec_Corrente = kRecordOperazioniOlio;
    stato.Codici_Nota_Obbligatoria = kCodiciNotaObbligatoria;
    stato.Codici_No_Dop = kCodiciNoDop;
    stato.Codici_Cli_For2 = kCodiciCliFor2;
    stato.Codici_Vasi_Diversi = kCodiciVasiDiversi;
    stato.Codici_Vasi_Uguali = kCodiciVasiUguali;
}

Lettura<ParametriOlio> leggiRecordOlio(ContestoSuite& suite, ParametriCondivisi& condivisi,
                                       StatoQ_G_PROD& stato) {
    VettoreParametri vettore{};
    // Starts from the current density and is passed to the reader by reference; the shared value
    // is replaced only if the read did not fail.
    QString densita = condivisi.Densita_Olio;
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, vettore, densita);
    // The insert is tried only when the record is missing, not after a read error. Despite its
    // name, creato holds the error of the insert and tests true when that failed.
    const DbError creato = letto.esito == Esito::kNonTrovato
                               ? Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, kRecordOlio)
                               : DbError{};
    if (!letto.errore())
        condivisi.Densita_Olio = densita;
    stato.Record_Olio = vettore;
    if (letto.errore())
        return letto.fallitaCome<ParametriOlio>();
    if (creato)
        return Lettura<ParametriOlio>::fallita(kRoutineCreaRecVuoto, creato);
    // After a successful insert the outcome still says not found, with default parameters, so the
    // caller can tell a new record from an existing one.
    return {letto.esito, letto.trovato() ? ParametriOlio::decodifica(vettore) : ParametriOlio{}};
}

void applicaParametriOlio(StatoQ_G_PROD& stato, const ParametriOlio& olio) {
    QString esclusi;
    for (const QString& codice :
         {olio.tipoSaldiIniziali, olio.tipiEsclusiUpload[0], olio.tipiEsclusiUpload[1],
          olio.tipiEsclusiUpload[2], olio.tipiEsclusiUpload[3], olio.tipiEsclusiUpload[4]}) {
        // Blank codes are left out rather than stored as empty cells. "12", blank and "7" give two
        // adjoining cells, "12 " and "7  ", so the string's length is a multiple of three.
        if (!codice.trimmed().isEmpty())
            esclusi += cella(codice);
    }
    stato.Doc_Esclusi_Upload = esclusi;
    stato.Gruppi_Merce = {olio.gruppoOlio.trimmed(), olio.sottogruppoSfusi.trimmed(),
                          olio.sottogruppoConfezionati.trimmed(), olio.sottogruppoOlive.trimmed(),
                          olio.sottogruppoSansa.trimmed()};
    // campo05 carries two numbers side by side, ten characters each: "0000000012" followed by
    // "0000000345" gives 12 and 345.
    stato.Ult_Collarino = {static_cast<qint64>(ConversioniNumeriche::numeroIniziale(
                               olio.campo05.mid(0, kLarghezzaCollarino))),
                           static_cast<qint64>(ConversioniNumeriche::numeroIniziale(
                               olio.campo05.mid(kLarghezzaCollarino, kLarghezzaCollarino)))};
    stato.Vis_in_Kg = flag(olio.contenitoriInKg);
    stato.Vis_Lot_su_Cap = flag(olio.lottoSuContenitori);
    stato.St_Dop_Igt = flag(olio.stampaDopIgp);
    stato.Scarico_Diba = flag(olio.scaricaDistintaBase);
    stato.Attiva_Stampa_Doc = flag(olio.stampaDocumenti);
}

// The lot caption needs exactly 1, whereas any nonzero Vis_in_Kg selects kilograms. With 0 and 1
// the result is "L.", "L.", "LT", "LT".
std::array<QString, 4> unitaContenitoriOlio(qint16 Vis_in_Kg, qint16 Vis_Lot_su_Cap) {
    const QString unita = Vis_in_Kg != 0 ? QStringLiteral("kg") : QStringLiteral("LT");
    const QString lotto = QStringLiteral("L.");
    if (Vis_Lot_su_Cap == 1)
        return {lotto, lotto, unita, unita};
    return {unita, unita, unita, unita};
}

ImpresaOlio impresaOlio(const ParametriExportOlio& export012) {
    ImpresaOlio impresa;
    impresa.Cod_Dep = export012.depositoPredefinito();
    const int tipo = export012.tipoImpresa;
    // A kind outside the list, such as 9 or a negative number, becomes 0; without this the at()
    // below would be called with an invalid index.
    impresa.Tipo_Impresa = static_cast<qint16>(tipo >= 0 && tipo < tipiImpresa().size() ? tipo : 0);
    impresa.Frm_Car_Var =
        kDidascaliaImpresa + QLatin1Char(' ') + tipiImpresa().at(impresa.Tipo_Impresa);
    return impresa;
}

// Values are worked out and Tipo_Impresa is set before the error is looked at, so a failed read
// still returns a usable default firm together with its failure.
Lettura<ImpresaOlio> leggiImpresaOlio(ContestoSuite& suite, StatoQ_G_PROD& stato) {
    VettoreParametri vettore{};
    const Lettura<bool> letto = Leggi_XX_PAR_EXPORT(suite, kRecordExportOlio, vettore);
    stato.Export_Impresa = vettore;
    ImpresaOlio impresa = impresaOlio(letto.trovato() ? ParametriExportOlio::decodifica(vettore)
                                                      : ParametriExportOlio{});
    stato.Tipo_Impresa = impresa.Tipo_Impresa;
    if (letto.errore())
        return letto.fallitaCome<ImpresaOlio>(std::move(impresa));
    return {letto.esito, std::move(impresa)};
}

Lettura<bool> leggiRecordOperazioni(ContestoSuite& suite, StatoQ_G_PROD& stato) {
    VettoreParametri vettore{};
    // The reader needs a density argument, but the value is dropped here, so the shared oil
    // density is not touched.
    QString densita;
    const Lettura<bool> letto =
        Leggi_XX_PAR_REGLUTEM(suite, stato.Cod_Rec_Corrente, vettore, densita);
    stato.Record_Operazioni = vettore;
    return letto;
}

// A missing record returns no failure, just like a found one; the caller can notice it only from
// the empty Gruppi_Merce.
std::optional<Fallimento> leggiGruppiVino(ContestoSuite& suite, StatoQ_G_PROD& stato) {
    VettoreParametri vettore{};
    const Lettura<bool> letto = Leggi_XX_PAR_EXPORT(suite, kRecordArticoliVino, vettore);
    stato.Export_Gruppi_Vino = vettore;
    stato.Gruppi_Merce = letto.trovato() ? ParametriArticoliVino::decodifica(vettore).gruppiMerce
                                         : std::array<QString, 5>{};
    if (letto.errore())
        return letto.fallimento;
    return std::nullopt;
}

QString didascaliaSalva(qint16 Attiva_Stampa_Doc) {
    return Attiva_Stampa_Doc == 1 ? kSalvaStampa : kSalva;
}

// Two dependent reads: the last year of the activity, then that year's period. Anno_Sel is set
// between them, so it stays filled even if the second read fails.
EsercizioApertura leggiEsercizioApertura(const ContestoHost& host, StatoQ_G_PROD& stato) {
    EsercizioApertura esercizio;
    const auto ultimo = Leggi_Ult_ANNO_ATT(host, stato.Cod_Attivita, 0);
    if (ultimo.errore())
        esercizio.fallimento = ultimo.fallimento;
    if (ultimo.esito != Esito::kTrovato)
        return esercizio;
    const qint16 anno = ultimo.valore;
    esercizio.Anno_Sel = QString::number(anno).trimmed();
    QString inizio;
    QString fine;
    const Lettura<QString> lettura =
        Leggi_CA_ATTIVITA_CONT(host, 2, stato.Cod_Attivita, anno, inizio, fine);
    if (lettura.errore())
        esercizio.fallimento = lettura.fallimento;
    // With both dates empty the period is treated as absent, and the state keeps its earlier year
    // status and period. A single date is enough to go on to Imposta_Periodo_Esercizio.
    if (lettura.errore() || (inizio.isEmpty() && fine.isEmpty()))
        return esercizio;
    stato.Stato_Esercizio = lettura.valore;
    const PeriodoEsercizio periodo =
        Imposta_Periodo_Esercizio(lettura.esito, lettura.valore, inizio, fine);
    esercizio.DT_2 = periodo.DT_2;
    esercizio.DT_3 = periodo.DT_3;
    stato.Inizio_Periodo = periodo.Inizio_Periodo;
    stato.Fine_Periodo = periodo.Fine_Periodo;
    return esercizio;
}
