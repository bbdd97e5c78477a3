/*
 * Keeps the bottling register's parameters: seven document type boxes, a string of option flags
 * and eight layout texts. The boxes outnumber the fields set aside for them, so boxes 3 and 6
 * share campo_04 as two halves of equal width, while the other five have a field each. Callers get
 * the types grouped by purpose through the list methods, which leave out empty boxes. decodifica
 * and codifica mirror each other and rely on the same constants for the field positions.
 */
#include "suitedb/ParametriRegistroImbottigliamento.h"

namespace {

constexpr int kCampoScarichi = 3;                // campo_04, boxes 3 and 6
constexpr int kCampoOpzioniImbottigliamento = 6; // campo_07
constexpr int kPrimoLayoutImbottigliamento = 7;  // campo_08

// The boxes held alone by campo_01 to campo_06 (element = box), campo_04 aside.
constexpr std::array<size_t, 5> kBoxSingoli{0, 1, 2, 4, 5};

// Keeps the order of the arguments. A type entered in two boxes appears twice in the list.
QStringList nonVuoti(std::initializer_list<QString> tipi) {
    QStringList elenco;
    for (const QString& t : tipi)
        if (!t.isEmpty())
            elenco << t;
    return elenco;
}

// The last argument makes leftJustified cut as well as pad, so a half has exactly
// kLarghezzaScarico characters. A longer type would otherwise run into the other half.
QString mezzo(const QString& tipo) {
    return tipo.leftJustified(ParametriRegistroImbottigliamento::kLarghezzaScarico, u' ', true);
}

} // namespace

QStringList ParametriRegistroImbottigliamento::tipiImbottigliamento() const {
    return nonVuoti({tipoDoc(0), tipoDoc(1), tipoDoc(2)});
}

QStringList ParametriRegistroImbottigliamento::tipiScaricoBotte() const {
    // Box 6 belongs with box 3 although their numbers are apart: both are the unload types stored
    // in campo_04.
    return nonVuoti({tipoDoc(3), tipoDoc(6)});
}

QStringList ParametriRegistroImbottigliamento::tipiSfridi() const {
    return nonVuoti({tipoDoc(4), tipoDoc(5)});
}

bool ParametriRegistroImbottigliamento::opzione(int posizione) const {
    // A position below 1 or past the end of a short string reads as false and never reaches at().
    return posizione >= 1 && posizione <= opzioni.size() && opzioni.at(posizione - 1) == u'1';
}

void ParametriRegistroImbottigliamento::impostaOpzione(int posizione, bool attiva) {
    // A string that is empty or short is filled with "0" first, so the write below lands on an
    // existing character and the positions in between read as off. Text already there is kept. The
    // position is not checked and must be at least 1 and within the string.
    if (opzioni.size() < kLunghezzaOpzioni)
        opzioni = opzioni.leftJustified(kLunghezzaOpzioni, u'0');
    opzioni[posizione - 1] = attiva ? u'1' : u'0';
}

const std::array<QString, 5>& ParametriRegistroImbottigliamento::tipiPredefiniti() {
    static const std::array<QString, 5> tipi{QStringLiteral("IMBO"), QStringLiteral("LAVC"),
                                             QStringLiteral("NRI"), QStringLiteral("IMBS"),
                                             QStringLiteral("IMBP")};
    return tipi;
}

const std::array<QString, ParametriRegistroImbottigliamento::kTestiLayout>&
ParametriRegistroImbottigliamento::layoutPredefiniti() {
    // The texts go in pairs of equal length, the first with the second and so on, so an entry
    // added to one needs its counterpart in the other. The array is built at the first call and
    // shared by later ones, hence the const reference.
    static const std::array<QString, kTestiLayout> predefiniti{
        QStringLiteral("000102030904050706"),   QStringLiteral("061010402409080907"),
        QStringLiteral("00010203090804050706"), QStringLiteral("06101040200309080907"),
        QStringLiteral("0001020304050607"),     QStringLiteral("1530041515151515"),
        QStringLiteral("000103040506070809"),   QStringLiteral("153111111111111111")};
    return predefiniti;
}

ParametriRegistroImbottigliamento
ParametriRegistroImbottigliamento::decodifica(const VettoreParametri& vettore) {
    ParametriRegistroImbottigliamento p;
    for (const size_t box : kBoxSingoli)
        p.tipiDoc[box] = vettore[box].trimmed();
    // Cut by position before trimming: if box 3 is empty, its blanks still hold the first half and
    // box 6 is found in the second. Trimming the whole field first would move box 6 into box 3.
    const QString& scarichi = vettore[kCampoScarichi];
    p.tipiDoc[3] = scarichi.left(kLarghezzaScarico).trimmed();
    p.tipiDoc[6] = scarichi.mid(kLarghezzaScarico, kLarghezzaScarico).trimmed();
    // Taken as stored, since trimming could shift the positions that opzione() counts.
    p.opzioni = vettore[kCampoOpzioniImbottigliamento];
    for (int i = 0; i < kTestiLayout; ++i)
        p.layout[static_cast<size_t>(i)] =
            vettore[static_cast<size_t>(kPrimoLayoutImbottigliamento + i)].trimmed();
    return p;
}

void ParametriRegistroImbottigliamento::codifica(VettoreParametri& vettore) const {
    for (const size_t box : kBoxSingoli)
        vettore[box] = tipiDoc[box];
    // Both halves are written even when empty, which keeps box 6 at its offset.
    vettore[kCampoScarichi] = mezzo(tipoDoc(3)) + mezzo(tipoDoc(6));
    vettore[kCampoOpzioniImbottigliamento] = opzioni;
    for (int i = 0; i < kTestiLayout; ++i)
        vettore[static_cast<size_t>(kPrimoLayoutImbottigliamento + i)] =
            layout[static_cast<size_t>(i)];
}

LetturaParametriRegistroImbottigliamento
leggiParametriRegistroImbottigliamento(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriRegistroImbottigliamento>(contesto,
                                                                   kRecordRegistroImbottigliamento);
}

DbError salvaParametriRegistroImbottigliamento(Db& azienda, bool esistente,
                                               const ParametriRegistroImbottigliamento& parametri) {
    // Starts empty and is filled from parametri alone, so the caller passes the complete set and
    // not just the values that changed.
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    // The caller decides between update (1) and insert (0); nothing here looks up whether the row
    // exists.
    return Scrive_su_XX_PAR_REGLUTEM(azienda, esistente ? 1 : 0, kRecordRegistroImbottigliamento,
                                     vettore);
}
