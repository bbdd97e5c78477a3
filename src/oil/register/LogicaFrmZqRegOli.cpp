/*
 * Unpacks the parameter records of the oil register window into the run state and works out the
 * texts and settings a print needs. The record readers share one path: read, have a missing record
 * created, read a second time, then turn a record still missing into a failure, so that callers
 * meet either a found value or an error. The unpacking functions work on records already read and
 * touch no database.
 */
#include "oil/register/LogicaFrmZqRegOli.h"

#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/Esito.h"
#include "oil/RecordOlio.h"
#include "platform/DbError.h"
#include "platform/Dialoghi.h"
#include "suitedb/IntestazioniAggiuntive.h"
#include "suitedb/TestiSuite.h"

namespace Olio {

namespace {

const QString kRecordMolitura = QStringLiteral("013");

// Three-character codes of a packed field, trimmed.
template <size_t N> void codici(const QString& campo, std::array<QString, N>& destinazione) {
    // Code i starts at character 3 * i: in "061062" code 1 is "062". Past the end of a short field
    // mid() gives an empty string, so missing codes come out empty.
    for (size_t i = 0; i < N; ++i)
        destinazione[i] = campo.mid(static_cast<int>(3 * i), 3).trimmed();
}

// The position counts from 1. A field too short to reach it gives "0", like any character other
// than "1".
QString flagCampo(const QString& campo, int posizione) {
    return campo.mid(posizione - 1, 1) == QLatin1String("1") ? QStringLiteral("1")
                                                             : QStringLiteral("0");
}

// Presents an absent record as a "no row" database error under the load's name, so it travels the
// same way as a real read failure.
Fallimento mancante(const QString& tabella, const QString& codice) {
    return {kSubCaricamento,
            DbError::nessunaRiga(
                QStringLiteral("il record <%1> di %2 non esiste").arg(codice, tabella))};
}

} // namespace

std::optional<OpzioniRecordOlio> Assegna_Valori_a_Form(const VettoreParametri& record,
                                                       StatoRegistroOlio& stato) {
    std::array<QString, 6> campo01;
    codici(record[0], campo01);
    // The first field packs six codes: the first four go to Tp_Doc_Perdite, the last two to
    // Tp_Doc_Diba.
    for (size_t i = 0; i < 4; ++i)
        stato.Tp_Doc_Perdite[i] = campo01[i];
    stato.Tp_Doc_Diba = {campo01[4], campo01[5]};
    // The first code decides for the pair: when it is empty both become "061", whatever the second
    // one holds.
    if (stato.Tp_Doc_Diba[0].isEmpty())
        stato.Tp_Doc_Diba = {QStringLiteral("061"), QStringLiteral("061")};
    codici(record[1], stato.Tp_Doc_No_UpLoad);
    codici(record[2], stato.Gruppi_Olio);
    // The producer code lives in campo_06 (campo_05 holds the collar seals).
    stato.Codice_Produttore = record[5];

    const QString& opzioni = record[6];
    // The codes above are already in the state at this point; a blank options field leaves just
    // the flags and boxes untouched.
    if (opzioni.trimmed().isEmpty())
        return std::nullopt;
    // With "1010001" characters 3 and 4 set Fl_Riga_Stacco to "1" and Fl_Int_Reg to 0, while
    // characters 1, 2 and 7 return true, false, true.
    stato.Fl_Riga_Stacco = flagCampo(opzioni, 3);
    stato.Fl_Int_Reg = static_cast<qint16>(flagCampo(opzioni, 4).toInt());
    return OpzioniRecordOlio{flagCampo(opzioni, 1) == QLatin1String("1"),
                             flagCampo(opzioni, 2) == QLatin1String("1"),
                             flagCampo(opzioni, 7) == QLatin1String("1")};
}

void Assegna_Valori_x_UpLoad(const ParametriExportOlio& parametri, StatoRegistroOlio& stato) {
    stato.Cod_CUAA = parametri.cuaa.left(16).trimmed();
    stato.Tp_Operatore = static_cast<qint16>(parametri.tipoImpresa);
    stato.Path_UpLoad = parametri.cartella;
    const auto progressivo = [](int valore) {
        // Always five characters: 42 becomes "00042", and of 123456 the last five digits, "23456",
        // remain.
        return QStringLiteral("%1").arg(valore, 5, 10, QLatin1Char('0')).right(5);
    };
    // Dates and progressives are interleaved, operations at 2 * d and master data at 2 * d + 1, so
    // depot 1 owns slots 2 and 3. Dt_Invii and Prg_Invii therefore need twice as many places as
    // Dep_UpLoad.
    for (size_t d = 0; d < stato.Dep_UpLoad.size(); ++d) {
        // Depot codes are held at exactly three characters: "1" is padded with two blanks and a
        // longer code is cut. Compare them with codes padded the same way.
        stato.Dep_UpLoad[d] = parametri.depositi[d].leftJustified(3, u' ', true);
        stato.Id_Stab[d] = parametri.stabilimenti[d];
        stato.Dt_Invii[2 * d] = parametri.dateInvioOperazioni[d];
        stato.Dt_Invii[2 * d + 1] = parametri.dateInvioAnagrafiche[d];
        stato.Prg_Invii[2 * d] = progressivo(parametri.progressiviOperazioni[d]);
        stato.Prg_Invii[2 * d + 1] = progressivo(parametri.progressiviAnagrafiche[d]);
    }
}

Lettura<VettoreParametri> leggiRecordRegistroOlio(ContestoSuite& contesto, QString& densitaOlio,
                                                  const std::function<void()>& apriParametri) {
    VettoreParametri vettore{};
    Lettura<bool> letto = letturaRecordOlio(contesto.azienda, vettore, densitaOlio);
    // The empty record is created before the window opens, so the window finds one to work on. The
    // second read picks up what was saved there; there is no third attempt.
    if (letto.esito == Esito::kNonTrovato) {
        if (const DbError errore = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordOlio))
            return Lettura<VettoreParametri>::fallita(kRoutineCreaRecVuoto, errore);
        apriParametri();
        // Starts the second read from blank fields, so nothing of the first attempt can remain in
        // the result.
        vettore = VettoreParametri{};
        letto = letturaRecordOlio(contesto.azienda, vettore, densitaOlio);
    }
    if (letto.errore())
        return letto.fallitaCome<VettoreParametri>();
    // Reached when the record is absent even after its creation. It becomes a failure, because the
    // caller has no separate path for "not found".
    if (letto.esito == Esito::kNonTrovato)
        return Lettura<VettoreParametri>::fallita(
            mancante(QStringLiteral("XX_PAR_REGLUTEM"), kRecordOlio));
    return {Esito::kTrovato, vettore};
}

Lettura<QString> leggiTipoDocScarico(ContestoSuite& contesto) {
    VettoreParametri vettore{};
    Lettura<bool> letto =
        Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, kRecordMolitura, vettore);
    // Unlike record "009", this one opens no window: the new record is simply read back, and an
    // empty first field is a valid result.
    if (letto.esito == Esito::kNonTrovato) {
        if (const DbError errore =
                Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordMolitura))
            return Lettura<QString>::fallita(kRoutineCreaRecVuoto, errore);
        letto = Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, kRecordMolitura, vettore);
    }
    if (letto.errore())
        return letto.fallitaCome<QString>();
    if (letto.esito == Esito::kNonTrovato)
        return Lettura<QString>::fallita(
            mancante(QStringLiteral("XX_PAR_REGLUTEM"), kRecordMolitura));
    return {Esito::kTrovato, vettore[0].trimmed()};
}

Lettura<ParametriExportOlio>
leggiRecordExportRegistroOlio(ContestoSuite& contesto, const std::function<void()>& apriParametri) {
    // 1 a missing record, 2 a missing table: the parameters window creates both.
    auto lettura = leggiParametriExportOlio(contesto);
    if (lettura.esito == Esito::kNonTrovato || lettura.esito == 2) {
        apriParametri();
        lettura = leggiParametriExportOlio(contesto);
    }
    if (lettura.esito == Esito::kErroreDb)
        return Lettura<ParametriExportOlio>::fallita(lettura.fallimento);
    // Any outcome other than found or a database error ends in the failure below, so a table still
    // missing after the window is also reported as the missing record.
    if (lettura.esito == Esito::kTrovato)
        return {Esito::kTrovato, lettura.valore};
    return Lettura<ParametriExportOlio>::fallita(
        mancante(QStringLiteral("XX_PAR_EXPORT"), kRecordExportOlio));
}

// The two lists run in parallel: entry i of one belongs to entry i of the other and has the same
// length. Change both together.
void impostaTracciatiStampa(StatoRegistroOlio& stato) {
    stato.Campi_Stampa = {QStringLiteral("00010203040607080910110512"),
                          QStringLiteral("000203040506070809101101"),
                          QStringLiteral("00020304050607080910111213141516"),
                          QStringLiteral("000102030405060708"), QStringLiteral("0001020304060705")};
    stato.Lunghezze_Stampa = {
        QStringLiteral("06101010041010091010113945"), QStringLiteral("151313131313131313131340"),
        QStringLiteral("12121212121012121212101212121210"), QStringLiteral("154015151515151515"),
        QStringLiteral("1103404005121250")};
}

Lettura<QString> intestazioneDellaStampa(ContestoSuite& contesto, qint16 scSt) {
    // The starting value serves -1 and any other number that matches none of the three prints.
    RegistroIntestato registro = RegistroIntestato::AttivitaMolitura;
    if (scSt == kStampaRegistro)
        registro = RegistroIntestato::CaricoScaricoOlio;
    else if (scSt == kStampaRiepilogoMovimenti)
        registro = RegistroIntestato::RiepilogoMovimenti;
    else if (scSt == kStampaRiepiloghiCliFor)
        registro = RegistroIntestato::RiepilogoClientiFornitori;
    return intestazioneAggiuntiva(contesto, registro);
}

std::optional<PeriodoControllo> periodoControllo(const QString& dataUltimaStampa,
                                                 const QString& annoSel) {
    // A blank date means there is nothing to check. Otherwise year "2024" and "31/03/2024" give
    // 01/01/2024 to 31/03/2024; the two years are not compared here.
    if (dataUltimaStampa.trimmed().isEmpty())
        return std::nullopt;
    return PeriodoControllo{QStringLiteral("01/01/") + annoSel, dataUltimaStampa.trimmed()};
}

QString messaggioSenzaStampaDefinitiva(const QString& annoSel, const QString& voceDeposito) {
    return QStringLiteral("Nell'anno ") + annoSel +
           QStringLiteral(" non risulta stampato il registro del deposito <") + voceDeposito +
           QStringLiteral(">. Impossibile eseguire la stampa di controllo.");
}

qint16 tipoOrdinamento(const QString& valore) {
    bool ok = false;
    const int n = valore.trimmed().toInt(&ok);
    // " 2 " gives 2, while "" and "abc" fail the conversion and give 0.
    return ok ? static_cast<qint16>(n) : qint16{0};
}

} // namespace Olio
