/*
 * Maps the two cellar operation records, wine and olives with oil, between fixed-width fields and
 * their structures. The wine record spreads 27 document types over its first nine fields, followed
 * by two waste fields; the oil record packs 30 short codes into three. Both keep their options in
 * campo_15 and carry the fields they do not interpret through unchanged. The save functions encode
 * into an empty array, so parameters should come from a reading first, or those carried fields go
 * out empty.
 */
#include "suitedb/ParametriOperazioniCantina.h"

#include "platform/ConversioniNumeriche.h"
#include "suitedb/CampiParametri.h"

#include <algorithm>

namespace {

constexpr int kLarghezzaSlot = 10;
// Nine fields of 30 characters give 270, exactly the 27 slots of 10.
constexpr int kCampiSlot = 9;
constexpr int kLarghezzaPercentuale = 9;
constexpr int kLarghezzaArticolo = 20;
constexpr int kLarghezzaCodiceOlio = 3;
constexpr int kCampoSfrido = 9;             // campo_10; campo_11 follows
constexpr int kCampoOpzioniOperazione = 14; // campo_15
const QString kSlotVuoto(kLarghezzaSlot, u'*');
const QString kTipoNri = QStringLiteral("NRI");

// A flag position holding a digit other than "0".
bool cifraAttiva(const QString& campo, int posizione) {
    // Positions count from 1. A position past the end of a short field is taken as a blank, so it
    // reads as off, as does a letter.
    const QChar c = posizione <= campo.size() ? campo.at(posizione - 1) : QChar(u' ');
    return c.isDigit() && c != u'0';
}

// campo_15 as stored; an empty one reads as thirty "0".
QString campoOpzioni(const VettoreParametri& vettore) {
    const QString& campo = vettore[kCampoOpzioniOperazione];
    return campo.isEmpty() ? QString(kLarghezzaCampoParametri, u'0') : campo;
}

// The field splits into the flag at 1, the percentage at 2 to 10 and the article at 11 to 30, and
// campoSfrido writes the same split.
SfridoOperazione sfridoDa(const QString& campo) {
    SfridoOperazione s;
    s.calcolaSfrido = cifraAttiva(campo, 1);
    s.percSfrido = campo.mid(1, kLarghezzaPercentuale).trimmed();
    s.artScarico = campo.mid(1 + kLarghezzaPercentuale, kLarghezzaArticolo).trimmed();
    return s;
}

QString campoSfrido(const SfridoOperazione& s) {
    // An empty percentage is stored as "0" and so reads back as "0". The member-wise comparison of
    // SfridoOperazione tells the two apart, though percSfridoNumero gives 0 for both.
    QString percentuale = s.percSfrido.trimmed();
    if (percentuale.isEmpty())
        percentuale = QStringLiteral("0");
    return QString(cifraFlag(s.calcolaSfrido)) + aLarghezza(percentuale, kLarghezzaPercentuale) +
           aLarghezza(s.artScarico, kLarghezzaArticolo);
}

} // namespace

QString codiceRecordCantina(const QString& tipoLavoro) {
    return tipoLavoro == QStringLiteral("00") ? kRecordCantinaVino : kRecordCantinaOlio;
}

double SfridoOperazione::percSfridoNumero() const {
    // The fallback hides the difference between unreadable text and a real zero; a caller that
    // needs it must look at percSfrido.
    return ConversioniNumeriche::numeroItaliano(percSfrido).value_or(0.0);
}

ParametriCantinaVino ParametriCantinaVino::decodifica(const VettoreParametri& vettore) {
    ParametriCantinaVino p;
    // The nine fields are joined into one string, so a slot is found by its index alone. Each is
    // first brought to full width, since a field that came back shorter would pull all later slots
    // to the left. Slot 4 starts at offset 40, which is characters 11 to 20 of campo_02.
    QString slot;
    for (int f = 0; f < kCampiSlot; ++f)
        slot += aLarghezza(vettore[static_cast<size_t>(f)], kLarghezzaCampoParametri);
    for (int k = 0; k < kNumeroSlot; ++k) {
        // Compared before trimming, against all ten asterisks: only a completely filled slot
        // counts as unset, while blanks become empty through trimmed().
        const QString tipo = slot.mid(k * kLarghezzaSlot, kLarghezzaSlot);
        p.tipiDocumento[static_cast<size_t>(k)] = tipo == kSlotVuoto ? QString() : tipo.trimmed();
    }
    for (int i = 0; i < 2; ++i)
        p.sfrido[static_cast<size_t>(i)] = sfridoDa(vettore[static_cast<size_t>(kCampoSfrido + i)]);
    for (int i = 0; i < 3; ++i)
        p.campiNonUsati[static_cast<size_t>(i)] = vettore[static_cast<size_t>(11 + i)];

    const QString opzioni = campoOpzioni(vettore);
    p.obbligoBotte = cifraAttiva(opzioni, 1);
    p.scaricoDiba = cifraAttiva(opzioni, 2);
    p.attivaStampaDoc = cifraAttiva(opzioni, 3);
    p.filtraXDep = cifraAttiva(opzioni, 4);
    // The saved mark needs an exact "1", unlike the four options above, where any digit but "0"
    // will do.
    p.salvatoDaiParametri = opzioni.mid(kLarghezzaCampoParametri - 1, 1) == QStringLiteral("1");
    return p;
}

void ParametriCantinaVino::codifica(VettoreParametri& vettore) const {
    QString slot;
    // Stops before slot 26: whatever the caller holds there is ignored and the fixed type is
    // appended below, completing the 270 characters that are then cut into nine fields of three
    // slots.
    for (int k = 0; k < kSlotModificabili; ++k) {
        const QString tipo = tipiDocumento[static_cast<size_t>(k)].trimmed();
        slot += tipo.isEmpty() ? kSlotVuoto : aLarghezza(tipo, kLarghezzaSlot);
    }
    slot += aLarghezza(kTipoNri, kLarghezzaSlot);
    for (int f = 0; f < kCampiSlot; ++f)
        vettore[static_cast<size_t>(f)] =
            slot.mid(f * kLarghezzaCampoParametri, kLarghezzaCampoParametri);
    for (int i = 0; i < 2; ++i)
        vettore[static_cast<size_t>(kCampoSfrido + i)] =
            campoSfrido(sfrido[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        vettore[static_cast<size_t>(11 + i)] = campiNonUsati[static_cast<size_t>(i)];

    // Starting from all zeros means positions 5 to 29 are saved as "0" whatever the record held
    // before.
    QString opzioni(kLarghezzaCampoParametri, u'0');
    opzioni[0] = cifraFlag(obbligoBotte);
    opzioni[1] = cifraFlag(scaricoDiba);
    opzioni[2] = cifraFlag(attivaStampaDoc);
    opzioni[3] = cifraFlag(filtraXDep);
    // Set on every save without looking at salvatoDaiParametri, so a record read as unsaved reads
    // as saved afterwards.
    opzioni[kLarghezzaCampoParametri - 1] = u'1';
    vettore[kCampoOpzioniOperazione] = opzioni;
}

bool ParametriCantinaVino::haTipiDocumento() const {
    // Slot 26 counts too, so a record written by codifica answers true even when slots 0 to 25 are
    // all empty.
    return std::any_of(tipiDocumento.begin(), tipiDocumento.end(),
                       [](const QString& tipo) { return !tipo.isEmpty(); });
}

ParametriCantinaOlio ParametriCantinaOlio::decodifica(const VettoreParametri& vettore) {
    ParametriCantinaOlio p;
    // Ten codes of three characters fit in a field. Code 17 is in campo_02 (17 / 10 = 1) at offset
    // 21 (7 * 3), characters 22 to 24.
    constexpr int kCodiciPerCampo = kLarghezzaCampoParametri / kLarghezzaCodiceOlio;
    for (int k = 0; k < kNumeroCodici; ++k) {
        const QString campo =
            aLarghezza(vettore[static_cast<size_t>(k / kCodiciPerCampo)], kLarghezzaCampoParametri);
        p.codiciAmmessi[static_cast<size_t>(k)] =
            campo.mid((k % kCodiciPerCampo) * kLarghezzaCodiceOlio, kLarghezzaCodiceOlio).trimmed();
    }
    for (int i = 0; i < 11; ++i)
        p.campiNonUsati[static_cast<size_t>(i)] = vettore[static_cast<size_t>(3 + i)];
    // Only "1" restricts the choice here; an empty field reads as zeros and leaves it off.
    p.attivaSoloOpzIndicate = campoOpzioni(vettore).left(1) == QStringLiteral("1");
    return p;
}

void ParametriCantinaOlio::codifica(VettoreParametri& vettore) const {
    constexpr int kCodiciPerCampo = kLarghezzaCampoParametri / kLarghezzaCodiceOlio;
    for (int f = 0; f < 3; ++f) {
        QString campo;
        // Empty codes still take three blanks, so each later code keeps its index when read back.
        for (int c = 0; c < kCodiciPerCampo; ++c)
            campo +=
                aLarghezza(codiciAmmessi[static_cast<size_t>(f * kCodiciPerCampo + c)].trimmed(),
                           kLarghezzaCodiceOlio);
        vettore[static_cast<size_t>(f)] = campo;
    }
    for (int i = 0; i < 11; ++i)
        vettore[static_cast<size_t>(3 + i)] = campiNonUsati[static_cast<size_t>(i)];
    QString opzioni(kLarghezzaCampoParametri, u'0');
    opzioni[0] = cifraFlag(attivaSoloOpzIndicate);
    vettore[kCampoOpzioniOperazione] = opzioni;
}

LetturaParametriCantinaVino leggiParametriCantinaVino(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriCantinaVino>(contesto, kRecordCantinaVino);
}

LetturaParametriCantinaOlio leggiParametriCantinaOlio(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriCantinaOlio>(contesto, kRecordCantinaOlio);
}

DbError salvaParametriCantinaVino(Db& azienda, const ParametriCantinaVino& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_REGLUTEM(azienda, 1, kRecordCantinaVino, vettore);
}

DbError salvaParametriCantinaOlio(Db& azienda, const ParametriCantinaOlio& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_REGLUTEM(azienda, 1, kRecordCantinaOlio, vettore);
}
