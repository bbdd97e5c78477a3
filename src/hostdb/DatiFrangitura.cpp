/*
 * Packs the milling data into three fixed-width texts and unpacks them again. componi() writes the
 * slots one after another, so each position is the sum of the widths before it, while leggi() and
 * pezzo() address the same slots by 1-based position and length. A width changed in one must be
 * matched in the other two and in leggiDataMolitura(), which counts from 0. Blank values keep
 * their width, except the tanks of the first and third texts.
 */
#include "hostdb/DatiFrangitura.h"

#include "core/CampiFissi.h"

#include <algorithm>

namespace {

QChar flag(bool attivo) {
    return attivo ? QLatin1Char('1') : QLatin1Char('0');
}

bool flagLetto(const QString& testo, int posizione) {
    return leggiCampoFisso(testo, posizione, 1) == QLatin1String("1");
}

// Six digits ddmmyy; a two-digit year below 30 falls in the 2000s, else in the 1900s.
QDate dataSeiCifre(QStringView testo) {
    // A blank slot arrives trimmed to length 0 and gives the null date, as does a date whose first
    // or last digit is a space.
    if (testo.size() != 6)
        return {};
    const auto cifra = [](QChar c) {
        return c >= u'0' && c <= u'9';
    };
    if (std::all_of(testo.begin(), testo.end(), cifra)) {
        const auto dueCifre = [&testo](int i) {
            return (testo[i].unicode() - u'0') * 10 + (testo[i + 1].unicode() - u'0');
        };
        const int anno = dueCifre(4);
        // 130109 gives 13 January 2009 and 130199 gives 1999; year 29 is 2029, year 30 is 1930.
        // QDate turns an impossible day or month into an invalid date.
        return QDate(anno < 30 ? 2000 + anno : 1900 + anno, dueCifre(2), dueCifre(0));
    }
    bool ok = true;
    const int giorno = testo.left(2).toInt(&ok);
    const int mese = ok ? testo.mid(2, 2).toInt(&ok) : 0;
    const int anno = ok ? testo.mid(4, 2).toInt(&ok) : 0;
    if (!ok)
        return {};
    return QDate(anno < 30 ? 2000 + anno : 1900 + anno, mese, giorno);
}

} // namespace

QString DatiFrangitura::pezzo(const TestiFrangitura& testi, Pezzo pezzo) {
    switch (pezzo) {
    case Pezzo::Olio:
        return leggiCampoFisso(testi.primo, 1, 10);
    case Pezzo::Sansa:
        return leggiCampoFisso(testi.primo, 11, 10);
    case Pezzo::Temperatura1:
    case Pezzo::Temperatura2:
    case Pezzo::Temperatura3:
    case Pezzo::Temperatura4:
        // The four readings are consecutive in Pezzo, so the distance from Temperatura1 gives the
        // slot: Temperatura3 is 21 + 5 * 2 = 31. Reordering the enum would shift the reads.
        return leggiCampoFisso(
            testi.primo, 21 + 5 * (static_cast<int>(pezzo) - static_cast<int>(Pezzo::Temperatura1)),
            5);
    case Pezzo::Documento:
        return leggiCampoFisso(testi.primo, 41, 10);
    case Pezzo::DataOra:
        return leggiCampoFisso(testi.primo, 56, 10);
    case Pezzo::Ora:
        return leggiCampoFisso(testi.primo, 62, 4);
    case Pezzo::PrimoVaso:
        return leggiCampoFisso(testi.primo, 69, 12);
    case Pezzo::Acqua:
        return leggiCampoFisso(testi.secondo, 1, 10);
    case Pezzo::VasoAcqua:
        return leggiCampoFisso(testi.secondo, 11, 10);
    case Pezzo::FlagDocumento:
        return leggiCampoFisso(testi.secondo, 24, 1);
    case Pezzo::OlioInCarico:
        return leggiCampoFisso(testi.secondo, 26, 5);
    case Pezzo::SecondoVaso:
        return leggiCampoFisso(testi.terzo, 1, 12);
    }
    return {};
}

TestiFrangitura DatiFrangitura::componi() const {
    TestiFrangitura t;
    t.primo = campoFisso(olio, 10) + campoFisso(sansa, 10);
    for (const QString& lettura : temperature)
        t.primo += campoFisso(lettura, 5);
    t.primo += campoFisso(numeroDoc, 7) + campoFisso(serieDoc, 3) + campoFisso(tipoDoc, 5);
    // An invalid date or hour still fills its 6 or 4 characters, which keeps the flags at 66-68.
    t.primo += campoFisso(
        dataMolitura.isValid() ? dataMolitura.toString(QStringLiteral("ddMMyy")) : QString(), 6);
    t.primo += campoFisso(
        oraMolitura.isValid() ? oraMolitura.toString(QStringLiteral("HHmm")) : QString(), 4);
    for (int i = 0; i < 3; ++i)
        t.primo += flag(generati[static_cast<size_t>(i)]);
    if (!primoVaso.trimmed().isEmpty())
        t.primo += campoFisso(primoVaso, 12);

    t.secondo = campoFisso(acqua, 10) + campoFisso(vasoAcqua, 12);
    for (int i = 3; i < kFlagGenerati; ++i)
        t.secondo += flag(generati[static_cast<size_t>(i)]);
    t.secondo += campoFisso(olioInCarico, 5);

    // fatturato is stored only beside a second tank: without one the third text stays empty and
    // leggi() gives false.
    if (!secondoVaso.trimmed().isEmpty())
        t.terzo = campoFisso(secondoVaso, 29) + flag(fatturato);
    return t;
}

QDate DatiFrangitura::leggiDataMolitura(QStringView primo) {
    const QStringView dataOra = primo.mid(55, 10).trimmed();
    if (dataOra.contains(QLatin1Char('/')))
        return QDate::fromString(dataOra.toString(), QStringLiteral("dd/MM/yyyy"));
    return dataSeiCifre(primo.mid(55, 6).trimmed());
}

DatiFrangitura DatiFrangitura::leggi(const TestiFrangitura& testi) {
    DatiFrangitura d;
    const QString& p = testi.primo;
    d.olio = leggiCampoFisso(p, 1, 10);
    d.sansa = leggiCampoFisso(p, 11, 10);
    for (int i = 0; i < 4; ++i)
        d.temperature[static_cast<size_t>(i)] = leggiCampoFisso(p, 21 + 5 * i, 5);
    d.numeroDoc = leggiCampoFisso(p, 41, 7);
    d.serieDoc = leggiCampoFisso(p, 48, 3);
    d.tipoDoc = leggiCampoFisso(p, 51, 5);
    d.dataMolitura = leggiDataMolitura(p);
    // A whole date such as 13/01/2009 fills 56-65, so 62-65 would hold 2009 and pass for the hour
    // 20:09; the slash test leaves the hour invalid instead.
    if (!leggiCampoFisso(p, 56, 10).contains(QLatin1Char('/')))
        d.oraMolitura = QTime::fromString(leggiCampoFisso(p, 62, 4), QStringLiteral("HHmm"));
    for (int i = 0; i < 3; ++i)
        d.generati[static_cast<size_t>(i)] = flagLetto(p, 66 + i);
    d.primoVaso = leggiCampoFisso(p, 69, 12);

    const QString& s = testi.secondo;
    d.acqua = leggiCampoFisso(s, 1, 10);
    d.vasoAcqua = leggiCampoFisso(s, 11, 12);
    // Flags 3 to 5 sit at 23-25 of the second text; the document flag, index 4, is the 24 that
    // pezzo() reads.
    for (int i = 0; i < 3; ++i)
        d.generati[static_cast<size_t>(3 + i)] = flagLetto(s, 23 + i);
    d.olioInCarico = leggiCampoFisso(s, 26, 5);

    d.secondoVaso = leggiCampoFisso(testi.terzo, 1, 12);
    d.fatturato = flagLetto(testi.terzo, 30);
    return d;
}
