/*
 * Turns the stored fields of one parameter record into boxes, merge values and print options, and
 * back. Two tables drive the reading: one maps a merge code to a box, the other maps a box to a
 * slice of campo_01 to campo_05. Options live by position in campo07; readers go through opzioni()
 * or slice the string directly, while writers go through impostaPosizioni(). Changes stay in
 * memory until one of the functions taking a Db stores them.
 */
#include "suitedb/ParametriStampaDocumenti.h"

#include "platform/ConversioniNumeriche.h"
#include "suitedb/AllargamentoColonne.h"
#include "suitedb/CampiParametri.h"

namespace {

// Field number counted from 1, as the write functions take it; the element of VettoreParametri is
// one less.
constexpr int kCampo07StampaDocumenti = 7;
constexpr int kCasellaRiga1StampaDocumenti = 3;
constexpr int kPrimoCodiceMvv = 401;
constexpr int kUltimoCodiceMvv = 415;

// Box of each field of campo_01 to campo_05, in the order of the merge codes 401 to 415.
constexpr std::array<int, 15> kCaselleCodiciMvv{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Indexed by box, so the order of the rows matters. The all-zero row keeps box 3 in its place, and
// its campo 0 is what casella() tests before indexing. Positions count from 1: {2, 61, 60} is
// characters 61 to 120 of campo_02.
constexpr std::array<ParametriStampaDocumenti::Fetta, kCaselleMvv> kFetteMvv{{
    {1, 1, 10},
    {1, 11, 10},
    {1, 21, 10},
    {0, 0, 0},
    {1, 31, 20},
    {1, 51, 20},
    {2, 1, 60},
    {2, 61, 60},
    {2, 121, 60},
    {3, 1, 128},
    {3, 129, 128},
    {4, 1, 60},
    {4, 61, 60},
    {4, 121, 60},
    {5, 1, 128},
    {5, 129, 128},
}};

} // namespace

ParametriStampaDocumenti::Fetta ParametriStampaDocumenti::fetta(int casella) {
    if (casella < 0 || casella >= kCaselleMvv)
        return {0, 0, 0};
    return kFetteMvv[static_cast<size_t>(casella)];
}

int ParametriStampaDocumenti::larghezzaCasella(int casella) {
    return casella == kCasellaRiga1StampaDocumenti ? kLarghezzaRiga1Articolo
                                                   : fetta(casella).larghezza;
}

// Box 3 must be handled before the table, whose row for it is empty. For the others both the field
// number and the start lose 1, since the table counts from 1 and the array and mid() from 0.
QString ParametriStampaDocumenti::casella(int casella) const {
    if (casella == kCasellaRiga1StampaDocumenti)
        return campo07.mid(kPosRiga1Articolo - 1, kLarghezzaRiga1Articolo);
    const Fetta f = fetta(casella);
    // Also catches a box out of range; without it the index below would be -1 turned into a huge
    // size_t.
    if (f.campo == 0)
        return {};
    return Parametri_MVV[static_cast<size_t>(f.campo - 1)].mid(f.inizio - 1, f.larghezza);
}

QString ParametriStampaDocumenti::campoMvv(int codice) const {
    if (codice < kPrimoCodiceMvv || codice > kUltimoCodiceMvv)
        return {};
    // Codes run without a gap while the boxes skip 3: 403 gives box 2, 404 gives box 4, and 406
    // gives box 6, the first 60 characters of campo_02.
    return casella(kCaselleCodiciMvv[static_cast<size_t>(codice - kPrimoCodiceMvv)]).trimmed();
}

QString ParametriStampaDocumenti::opzioni() const {
    return campo07.isEmpty() ? kOpzioniDocumentiVuote : campo07;
}

QChar ParametriStampaDocumenti::posizione(int p) const {
    const QString o = opzioni();
    return p >= 1 && p <= o.size() ? o.at(p - 1) : QChar(u'0');
}

int ParametriStampaDocumenti::stampaPredefinita(const QString& famiglia) const {
    // The length test must stay beside the comparisons, which are alphabetical: "10" would
    // otherwise fall between "1" and "3".
    if (famiglia.size() != 1 || famiglia < QStringLiteral("1") || famiglia > QStringLiteral("3"))
        return 0;
    // The three families follow the kPosInputVarLib position: "1" reads position 4, "2" position 5
    // and "3" position 6.
    const QChar c = posizione(kPosInputVarLib + famiglia.toInt());
    return c.isDigit() ? c.digitValue() : 0;
}

int ParametriStampaDocumenti::Lun_Riga1_Articolo() const {
    const QString testo = campo07.mid(kPosRiga1Articolo - 1, kLarghezzaRiga1Articolo).trimmed();
    const int valore = static_cast<int>(ConversioniNumeriche::numeroIniziale(testo));
    return valore == 0 ? 50 : valore;
}

QString ParametriStampaDocumenti::tipoDocumentoPredefinito() const {
    const QString tipo =
        campo07.mid(kPosTipoDocPredefinito - 1, kLarghezzaTipoDocPredefinito).trimmed();
    // Six zeros are what a never-filled options string holds here, so they count as no type.
    return tipo == QString(kLarghezzaTipoDocPredefinito, u'0') ? QString() : tipo;
}

// Replaces exactly larghezza characters, so the positions around them keep their meaning. A short
// campo07 that is not empty grows only as far as the write needs: 10 characters, written at 24 for
// 6, become 29, with zeros in 11 to 23.
void ParametriStampaDocumenti::impostaPosizioni(int p, const QString& testo, int larghezza) {
    if (p < 1 || larghezza <= 0)
        return;
    QString o = opzioni();
    if (o.size() < p - 1 + larghezza)
        o = o.leftJustified(p - 1 + larghezza, u'0');
    o.replace(p - 1, larghezza, aLarghezza(testo, larghezza));
    campo07 = o;
}

void ParametriStampaDocumenti::impostaOpzione(int p, bool valore) {
    impostaPosizioni(p, QString(cifraFlag(valore)), 1);
}

ParametriStampaDocumenti ParametriStampaDocumenti::decodifica(const VettoreParametri& vettore) {
    ParametriStampaDocumenti p;
    for (size_t i = 0; i < p.Parametri_MVV.size(); ++i)
        p.Parametri_MVV[i] = vettore[i];
    p.campo07 = vettore[kCampo07StampaDocumenti - 1];
    return p;
}

void ParametriStampaDocumenti::codifica(VettoreParametri& vettore) const {
    for (size_t i = 0; i < Parametri_MVV.size(); ++i)
        vettore[i] = Parametri_MVV[i];
    vettore[kCampo07StampaDocumenti - 1] = campo07;
}

LetturaParametriStampaDocumenti leggiParametriStampaDocumenti(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriStampaDocumenti>(contesto, kRecordStampaDocumenti);
}

DbError scriviParametriStampaDocumenti(Db& azienda, bool esiste,
                                       const ParametriStampaDocumenti& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    // The list names fields from 1, while vettore is indexed from 0. Fields left out of the list
    // are not part of the update.
    if (esiste)
        return Scrive_Campi_su_XX_PAR_REGLUTEM(azienda, kRecordStampaDocumenti,
                                               {1, 2, 3, 4, 5, kCampo07StampaDocumenti}, vettore);
    return Inserisce_su_XX_PAR_REGLUTEM(azienda, kRecordStampaDocumenti, vettore);
}

DbError creaRecordStampaDocumentiVuoto(Db& azienda) {
    return Inserisce_su_XX_PAR_REGLUTEM(azienda, kRecordStampaDocumenti, VettoreParametri{});
}

std::vector<Fallimento> allargaColonneStampaDocumenti(Db& azienda,
                                                      ParametriStampaDocumenti& parametri,
                                                      const QString& routine) {
    std::vector<Fallimento> fallimenti;
    for (int n = 1; n <= 15; ++n) {
        const auto r = allargaColonnaSuite(azienda, QStringLiteral("XX_PAR_REGLUTEM"),
                                           nomeCampoParametri(n), routine);
        if (r.errore())
            fallimenti.push_back(r.fallimento);
    }
    // Sets the position on the caller's object too, so colonneAllargate() is true there
    // afterwards. Only campo07 is then stored: edits to Parametri_MVV still in memory are not
    // saved by this call.
    parametri.impostaOpzione(kPosColonneAllargate, true);
    if (const DbError errore = Scrive_Campo_su_XX_PAR_REGLUTEM(
            azienda, kRecordStampaDocumenti, kCampo07StampaDocumenti, parametri.campo07))
        fallimenti.push_back(Fallimento{routine, errore});
    return fallimenti;
}
