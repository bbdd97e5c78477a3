/*
 * Builds the fixed-width records of both Kwelo files, one per call, and decides which document
 * heads are exported. CostruttoreKwelo appends the fields one after the other, so a field's
 * position is the sum of the widths before it. Host values come through LettureKwelo, which keeps
 * what it has read, failed reads included. The counters are shared with the caller, so the order
 * in which records are asked for decides the totals in "05" and "06". A failed read or a bad
 * amount does not stop a record: it joins avvisi, which riportaAvvisi shows later.
 */
#include "exchange/kwelo/RecordKwelo.h"

#include "core/DecimaleFisso.h"
#include "core/RecordTelematico.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QSqlRecord>
#include <QVarLengthArray>

#include <algorithm>

namespace Kwelo {

namespace {

QString testoDi(const QVariant& v) {
    return v.isNull() ? QString() : Db::testo(v);
}

QString dataKwelo(const QDate& data) {
    return DateInCifre::aaaammgg(data);
}

// An amount of hundredths as Formatta_Campo reads it ("-13.20").
QString testoCentesimi(qint64 centesimi) {
    // The sign is written apart from the digits because integer division would lose it on small
    // amounts: -5 / 100 is 0, yet the text must be "-0.05".
    const qint64 assoluto = centesimi < 0 ? -centesimi : centesimi;
    return (centesimi < 0 ? QStringLiteral("-") : QString()) + QString::number(assoluto / 100) +
           QLatin1Char('.') + QStringLiteral("%1").arg(assoluto % 100, 2, 10, QLatin1Char('0'));
}

// Type 0 written at the record's end: the value trimmed, left-aligned, blank-filled and cut.
void testoInCoda(QString& record, QStringView valore, int larghezza) {
    // valore is only a view, so it must not point into record: the resize below may move the
    // buffer before the characters are copied.
    valore = valore.trimmed();
    const qsizetype presi = std::min<qsizetype>(valore.size(), larghezza);
    const qsizetype inizio = record.size();
    record.resize(inizio + larghezza, u' ');
    std::copy_n(valore.data(), presi, record.data() + inizio);
}

// Type 1 written at the record's end: the value trimmed, right-aligned, zero-filled, its last
// characters kept.
void codiceInCoda(QString& record, QStringView valore, int larghezza) {
    valore = valore.trimmed();
    // With width 3, "7" becomes "007" and "12345" becomes "345"; an empty value leaves all zeros.
    const qsizetype presi = std::min<qsizetype>(valore.size(), larghezza);
    const qsizetype inizio = record.size();
    record.resize(inizio + larghezza, u'0');
    std::copy_n(valore.data() + (valore.size() - presi), presi,
                record.data() + inizio + (larghezza - presi));
}

bool cifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Type 2 written at the record's end, as CampoTelematico::numeroDaTesto reads the text after
// its first "-" (or the whole text), then the sign; zeros and the sign when it is no number.
bool importoInCoda(QString& record, QStringView valore, int larghezza, int decimali) {
    valore = valore.trimmed();
    // An empty value counts as 0, so Null columns and amounts left out become zeros with "+" and
    // raise no error.
    QStringView t = valore.isEmpty() ? QStringView(u"0") : valore;
    QChar segno = u'+';
    if (const qsizetype meno = t.indexOf(u'-'); meno >= 0) {
        t = t.mid(meno + 1).trimmed();
        segno = u'-';
    }
    // marca is the position of the first "." or ",", or the length of t when there is none. A
    // second mark falls into the decimals and fails the digit test.
    const qsizetype marca =
        std::find_if(t.cbegin(), t.cend(), [](QChar c) { return c == u'.' || c == u','; }) -
        t.cbegin();
    const QStringView intere = t.left(marca);
    const QStringView decimaliTesto = marca < t.size() ? t.mid(marca + 1) : QStringView();
    // all_of accepts an empty range, so ".5" and "5." are both numbers; the last condition turns
    // away a mark standing alone.
    const bool numero = std::all_of(intere.cbegin(), intere.cend(), cifra) &&
                        std::all_of(decimaliTesto.cbegin(), decimaliTesto.cend(), cifra) &&
                        !(marca < t.size() && t.size() == 1);
    const qsizetype inizio = record.size();
    // The zeros go in before the digits are known, so a value that is no number still takes its
    // full width and later fields keep their positions.
    record.resize(inizio + larghezza, u'0');
    if (numero) {
        // The whole digits and decimali decimals, rounded on the next one, leading zeros
        // dropped.
        QVarLengthArray<char16_t, 48> cifre;
        for (const QChar c : intere)
            cifre.append(c.unicode());
        // Missing decimals are padded with zeros, so the digits hold the value scaled by the
        // implied decimals: "13.2" with 2 decimals gives 1320.
        for (int i = 0; i < decimali; ++i)
            cifre.append(i < decimaliTesto.size() ? decimaliTesto.at(i).unicode() : u'0');
        const QChar arrotonda = decimali < decimaliTesto.size() ? decimaliTesto.at(decimali) : u'0';
        // Rounds on the digit text, carrying through the nines: "1.995" with 2 decimals goes from
        // 199 to 200, and "9.995" from 999 to 1000 with a new leading 1. Only the first dropped
        // digit counts, and the sign plays no part, so halves move away from zero.
        if (arrotonda >= u'5') {
            qsizetype i = cifre.size() - 1;
            for (; i >= 0 && cifre[i] == u'9'; --i)
                cifre[i] = u'0';
            if (i >= 0)
                cifre[i] = static_cast<char16_t>(cifre[i] + 1);
            else
                cifre.insert(cifre.cbegin(), u'1');
        }
        qsizetype prima = 0;
        while (cifre.size() - prima > 1 && cifre[prima] == u'0')
            ++prima;
        const qsizetype presi = std::min<qsizetype>(cifre.size() - prima, larghezza);
        QChar* campo = record.data() + inizio + (larghezza - presi);
        for (qsizetype i = cifre.size() - presi; i < cifre.size(); ++i)
            *campo++ = QChar(cifre[i]);
    }
    // The sign comes on top of larghezza: a type 2 field of width 12 takes 13 characters. "-13.20"
    // ends as "000000001320-".
    record.append(segno);
    return numero;
}

// The order follows the selector numbers listed in the header, the first entry being 1 and Cod_naz
// 11. Prepara_Record_AnaGra and Leggi_Codice_Iso pass those numbers, so keep them in step with
// this list.
const QList<QLatin1String> kColonneAnagrafica{
    QLatin1String("dat_ult_modif"), QLatin1String("cod_piva"),
    QLatin1String("cod_cfisc"),     QLatin1String("des_ragsoc"),
    QLatin1String("des_indir_res"), QLatin1String("des_localita_res"),
    QLatin1String("cod_cap_res"),   QLatin1String("sig_prov_res"),
    QLatin1String("sig_tel_fis"),   QLatin1String("sig_fax_res"),
    QLatin1String("Cod_naz")};

} // namespace

bool Formatta_Campo(QString& record, QString& valore, qint16 tipo, int larghezza, int decimali) {
    valore = valore.trimmed();
    switch (tipo) {
    case 0:
        testoInCoda(record, valore, larghezza);
        return true;
    case 1:
        codiceInCoda(record, valore, larghezza);
        return true;
    case 2: {
        // The start is noted before appending so that the written digits can be read back from the
        // record, without the sign that follows them.
        const qsizetype inizio = record.size();
        const bool numero = importoInCoda(record, valore, larghezza, decimali);
        valore = record.mid(inizio, larghezza);
        return numero;
    }
    default:
        return true;
    }
}

QString testoDecimale(const QVariant& valore) {
    if (valore.isNull())
        return QString();
    // Floating values take their own path because a general conversion may write an exponent, and
    // importoInCoda rejects any letter as not numeric.
    if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Float)
        return CampoTelematico::testoNumero(valore.toDouble(), u'.');
    return valore.toString();
}

QString Prepara_Riga_Pannello(const TestataKwelo& t) {
    QString testo = QStringLiteral("Esame Documento n. ") + testoDi(t.desNumDoc).trimmed();
    const QString serie = testoDi(t.serie).trimmed();
    if (!serie.isEmpty())
        testo += QLatin1Char('/') + serie;
    return testo + QStringLiteral(" del ") + DateInCifre::ggmmaaaa(t.datDoc);
}

qint16 Filtra_Testate_Documenti(const FiltroKwelo& f, const TestataKwelo& t) {
    if (t.deposito != f.deposito)
        return 1;
    // One matching box of the four is enough. The comparison is exact, with no trimming on either
    // side.
    bool tipo = false;
    for (const QString& box : f.tipi)
        tipo = tipo || box == t.tipoDoc;
    if (!tipo)
        return 1;
    return f.intervallo.comprende(testoDi(t.serie), testoDi(t.desNumDoc)) ? 0 : 1;
}

// host is copied into host_ first and then moved into cache_. That works because members are
// initialised in the order of their declaration, where host_ precedes cache_; swapping them there
// would copy from a moved-from object.
LettureKwelo::LettureKwelo(ContestoHost host)
    : host_(host), cache_(std::move(host)), anagrafiche_(kColonneAnagrafica) {}

void LettureKwelo::ricordaConto(const QString& cliente, const QString& conto) {
    // Fills the table contoCliente looks in first, so a customer remembered here costs no query
    // later. An account already held is replaced.
    conti_.insert(cliente, conto);
}

Lettura<QString> LettureKwelo::Leggi_CA_ANAGRAFICHE(const QString& codice, qint16 selettore) {
    return anagrafiche_.Leggi_CA_ANAGRAFICHE(cache_, codice, selettore);
}

Lettura<QString> LettureKwelo::Leggi_Codice_Iso(const QString& codice) {
    // Two steps: the customer's master record gives the country code, then the country table gives
    // its ISO code. A failure in either step is returned as such, while a missing country gives an
    // empty result.
    const auto nazione = Leggi_CA_ANAGRAFICHE(codice, 11);
    if (nazione.errore())
        return nazione;
    if (!nazione.trovato())
        return {};
    // Esito 1 for a Null area still fills the ISO code.
    const auto dati = cache_.Leggi_CA_NAZIONI(nazione.valore);
    if (dati.errore())
        return dati.fallitaCome<QString>();
    return {Esito::kTrovato, dati.valore.iso.trimmed()};
}

namespace {

// The value a reader keeps for its code, with the failure of the read that gave it.
template <typename T> Lettura<T> tenuto(const Fallimento* fallimento, T valore) {
    if (fallimento)
        return Lettura<T>::fallita(*fallimento, std::move(valore));
    return {Esito::kTrovato, std::move(valore)};
}

} // namespace

Lettura<qint16> LettureKwelo::tipoFattura(const QString& tipoDoc) {
    const auto it = tipiFattura_.constFind(tipoDoc);
    if (it != tipiFattura_.constEnd())
        return {Esito::kTrovato, *it};
    const auto l = cache_.Leggi_MG_TIPODOC(11, tipoDoc);
    const qint16 tipo = l.trovato() ? static_cast<qint16>(l.valore.trimmed().toInt()) : 0;
    // Stored after a failed read as well: the next call for the same type returns 0 as found, so
    // one failure gives one message instead of one per document.
    tipiFattura_.insert(tipoDoc, tipo);
    return tenuto(l.errore() ? &l.fallimento : nullptr, tipo);
}

Lettura<QString> LettureKwelo::contoCliente(const QString& cliente) {
    const auto it = conti_.constFind(cliente);
    if (it != conti_.constEnd())
        return {Esito::kTrovato, *it};
    const auto l = Leggi_CO_CLIFOR_PIACONT(host_, cliente, kCliente);
    const QString conto = l.trovato() ? l.valore : QString();
    conti_.insert(cliente, conto);
    return tenuto(l.errore() ? &l.fallimento : nullptr, conto);
}

Lettura<std::optional<double>> LettureKwelo::aliquotaIva(const QString& codice) {
    const auto it = aliquote_.constFind(codice);
    if (it != aliquote_.constEnd())
        return {Esito::kTrovato, *it};
    std::optional<double> aliquota;
    const auto l = Leggi_CA_IVA(host_, 0, codice, 0);
    if (l.trovato()) {
        const auto valore = Importo::daTesto(l.valore);
        // Found with a rate that cannot be read gives 0.0, so no VAT is worked out; nullopt is
        // left for a code with no rate read, which the "03" record reports.
        aliquota = valore ? valore->numero() : 0.0;
    }
    aliquote_.insert(codice, aliquota);
    return tenuto(l.errore() ? &l.fallimento : nullptr, aliquota);
}

void riportaAvvisi(const ContestoHost& host, const AvvisiKwelo& avvisi) {
    for (const AvvisoKwelo& avviso : avvisi) {
        if (const auto* fallimento = std::get_if<Fallimento>(&avviso))
            riporta(host, *fallimento);
        else
            host.dialoghi.critico(std::get<QString>(avviso));
    }
}

// Counters and readers are held by reference, so both must outlive the builder, and the caller
// sees each count as it changes.
CostruttoreKwelo::CostruttoreKwelo(InputKwelo input, ContatoriKwelo& contatori,
                                   LettureKwelo& letture)
    : input_(std::move(input)), contatori_(contatori), letture_(letture) {}

void CostruttoreKwelo::Azzera_Vettori() {
    contatori_ = ContatoriKwelo{};
}

namespace {

// The field error told as the record's building goes on.
QString erroreCampo(int campo, const QString& codice, const QString& descrizione) {
    // The text names the movements routine when a record code is given and the customers routine
    // when it is empty.
    QString testo = QStringLiteral("Si è verificato un errore sul campo ") +
                    QString::number(campo).prepend(u' ');
    if (!codice.isEmpty())
        testo += QStringLiteral(" del Tipo Record <") + codice + QLatin1Char('>');
    testo += QStringLiteral(" della Sub ") +
             (codice.isEmpty() ? QStringLiteral("Prepara_Record_AnaGra")
                               : QStringLiteral("Prepara_Record_Movime")) +
             QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
             QStringLiteral("0-") + descrizione;
    return testo;
}

// The value of a read, its failure kept for the user.
template <typename T> T letto(Lettura<T> lettura, AvvisiKwelo& avvisi) {
    // Only a failure is noted; the value is returned in either case, so the record goes on with
    // whatever the reader supplied.
    if (lettura.errore())
        avvisi.append(std::move(lettura.fallimento));
    return std::move(lettura.valore);
}

} // namespace

RecordPreparato CostruttoreKwelo::Prepara_Record_Movime(const QString& codice,
                                                        const QString& dareAvere,
                                                        qint16 rigaCliente, qint16 tipoFattura,
                                                        const TestataKwelo* t, const RigaKwelo* r,
                                                        const QString& primaContropartita) {
    static const QStringList kCodiciKwelo{QStringLiteral("00"), QStringLiteral("01"),
                                          QStringLiteral("02"), QStringLiteral("03"),
                                          QStringLiteral("05"), QStringLiteral("06")};
    if (!kCodiciKwelo.contains(codice))
        return {};
    // Counted before the record is built, so "06" includes itself in its total: one "00", "01",
    // "02", two "03", "05" and "06" give "00007".
    ++contatori_.contatori[0];
    const int indice = codice.toInt();
    if (indice >= 1 && indice <= 5)
        ++contatori_.contatori[static_cast<size_t>(indice)];

    // Padding and then cutting keeps the date at exactly 8 characters, so that 2 + 8 + 290 makes
    // the 300 of a movements record. The blank tails of the other codes complete the same length
    // and must change with any field width.
    if (codice == QLatin1String("00"))
        return {QStringLiteral("00") + input_.dataCreazione.leftJustified(8).left(8) +
                    QString(290, u' '),
                {}};

    RecordPreparato preparato;
    QString& record = preparato.record;
    AvvisiKwelo& avvisi = preparato.avvisi;
    record.reserve(kLunghezzaMovimento);
    // Each field written straight into the record, its width and kind known.
    const auto campo = [&](QStringView valore, qint16 tipo, int larghezza, int numero) {
        if (tipo == 0)
            testoInCoda(record, valore, larghezza);
        else if (tipo == 1)
            codiceInCoda(record, valore, larghezza);
        else if (!importoInCoda(record, valore, larghezza, 2))
            avvisi.append(erroreCampo(numero, codice, QStringLiteral("Valore non numerico")));
    };
    // Left empty on purpose of the amount fields, where importoInCoda reads it as 0.
    const QString zero;
    if (codice == QLatin1String("05")) {
        campo(codice, 0, 2, 1);
        // Writes counters 1 to 4 as they stand; nothing in this method resets them. No accepted
        // code raises counter 4, so the last of these fields is "000". Three digits are kept: 1234
        // would be written as "234".
        for (int i = 1; i <= 4; ++i)
            campo(QString::number(contatori_.contatori[static_cast<size_t>(i)]), 1, 3, i + 1);
        record += QString(286, u' ');
        return preparato;
    }
    if (codice == QLatin1String("06")) {
        campo(codice, 0, 2, 1);
        campo(QString::number(contatori_.contatori[0]), 1, 5, 2);
        record += QString(293, u' ');
        return preparato;
    }
    const TestataKwelo vuota;
    const TestataKwelo& testa = t ? *t : vuota;
    const QString data = dataKwelo(testa.datDoc);
    const QString numero = testoDi(testa.desNumDoc);
    if (codice == QLatin1String("01")) {
        campo(codice, 0, 2, 1);
        campo(input_.societa, 0, 6, 2);
        campo(QStringLiteral("V"), 0, 1, 3);
        for (int n = 4; n <= 6; ++n)
            campo(data, 1, 8, n);
        // First day of the document's month: "20100315" gives "20100301". An empty date stays
        // empty and is filled with zeros, rather than becoming "00000001".
        campo(data.isEmpty() ? QString() : data.left(6) + QStringLiteral("01"), 1, 8, 7);
        campo(testoDi(testa.causale), 0, 4, 8);
        // Number and series share one zero-filled field: "123" and "A" give "0000123A". The next
        // field carries the number alone, "000123".
        campo(numero.trimmed() + testoDi(testa.serie).trimmed(), 1, 8, 9);
        campo(numero, 1, 6, 10);
        campo(QString(), 0, 1, 11);
        campo(testoDi(testa.attivita), 1, 2, 12);
        campo(QString(), 0, 8, 13);
        campo(QStringLiteral("00000000"), 1, 8, 14);
        campo(testoDecimale(testa.totale), 2, 12, 15);
        campo(QString(), 0, 1, 16);
        campo(zero, 2, 12, 17);
        campo(letto(letture_.contoCliente(testa.cliente), avvisi), 0, 16, 18);
        campo(testa.cliente, 0, 8, 19);
        campo(QStringLiteral("E"), 0, 1, 20);
        campo(QString(), 0, 1, 21);
        record += QString(169, u' ');
        return preparato;
    }
    if (codice == QLatin1String("02")) {
        QString descrizione;
        // Number 123, series A, 15 March 2010 give "FATT.N.   123/A DEL 15/03/2010", exactly the
        // 30 characters of the field. With a longer series the end of the date is cut.
        if (!testa.desNumDoc.isNull())
            descrizione =
                (tipoFattura == 4 ? QStringLiteral("N.Cr.N.") : QStringLiteral("FATT.N.")) +
                numero.trimmed().right(6).rightJustified(6, u' ');
        if (!testa.serie.isNull())
            descrizione += QLatin1Char('/') + testoDi(testa.serie);
        descrizione += QStringLiteral(" DEL ") + DateInCifre::ggmmaaaa(testa.datDoc);
        campo(codice, 0, 2, 1);
        campo(descrizione, 0, 30, 2);
        campo(QString(), 0, 30, 3);
        record += QString(238, u' ');
        return preparato;
    }
    // "03": the customer line or a revenue line.
    const RigaKwelo vuotaRiga;
    const RigaKwelo& riga = r ? *r : vuotaRiga;
    const bool cliente = rigaCliente == 1;
    // Needed on both kinds of line: the customer line carries this account as its own in field 2,
    // a revenue line carries it as the counterpart in field 9.
    const QString conto = letto(letture_.contoCliente(testa.cliente), avvisi);
    campo(codice, 0, 2, 1);
    campo(cliente ? conto : testoDi(riga.contropartita), 0, 16, 2);
    campo(cliente ? testa.cliente : QString(), 0, 8, 3);
    campo(dareAvere, 0, 1, 4);
    campo(testoDecimale(cliente ? testa.totale : riga.valore), 2, 12, 5);
    QString iva = zero;
    if (!cliente && !riga.codiceIva.isNull()) {
        const QString codiceIva = testoDi(riga.codiceIva);
        const auto aliquota = letto(letture_.aliquotaIva(codiceIva), avvisi);
        // No rate and a rate of 0 are kept apart: the first is reported, the second silently
        // leaves the VAT at zero. After a failed read the failure is noted too, but only the first
        // time, while this message returns on each row with that code.
        if (!aliquota) {
            avvisi.append(erroreCampo(6, codice,
                                      QStringLiteral("Il codice Iva <") + codiceIva +
                                          QStringLiteral("> non esiste in CA_IVA")));
        } else if (*aliquota != 0) {
            // A row of 250.00 at a rate of 20 gives 50.00, written as "000000005000+".
            const double valore = testoDecimale(riga.valore).toDouble();
            iva = testoCentesimi(Importo::daNumero(valore * *aliquota / 100.0).centesimi());
        }
        campo(codiceIva, 0, 4, 6);
    } else {
        campo(QString(), 0, 4, 6);
    }
    campo(iva, 2, 12, 7);
    campo(QStringLiteral("000"), 1, 3, 8);
    // Mirror of fields 2 and 3: the customer line points to the first revenue account with no
    // customer code, a revenue line points back to the customer's account and code.
    campo(cliente ? primaContropartita : conto, 0, 16, 9);
    campo(cliente ? QString() : testa.cliente, 0, 8, 10);
    campo(zero, 2, 12, 11);
    campo(zero, 2, 12, 12);
    record += QString(190, u' ');
    return preparato;
}

// Leaves the counters alone, so counting customer records is up to the caller.
RecordPreparato CostruttoreKwelo::Prepara_Record_AnaGra(const QString& cliente) {
    RecordPreparato preparato;
    QString& record = preparato.record;
    record.reserve(kLunghezzaCliente);
    const auto campo = [&](QStringView valore, qint16 tipo, int larghezza) {
        if (tipo == 0)
            testoInCoda(record, valore, larghezza);
        else
            codiceInCoda(record, valore, larghezza);
    };
    const auto anagrafica = [&](qint16 selettore) {
        return letto(letture_.Leggi_CA_ANAGRAFICHE(cliente, selettore), preparato.avvisi);
    };
    const QString nome = anagrafica(4);
    // Zero-filled here, while the "01" record writes the same value left-aligned: "12" becomes
    // "000012" in this file and "12" followed by four blanks in the other.
    campo(input_.societa, 1, 6);
    campo(QStringLiteral("C"), 0, 1);
    campo(cliente, 0, 8);
    campo(anagrafica(2), 0, 12);
    campo(letto(letture_.Leggi_Codice_Iso(cliente), preparato.avvisi), 0, 2);
    campo(nome.left(30), 0, 30);
    // A long name runs on into a second field of 30. The rest is trimmed before cutting, so a
    // blank at the split does not use up a place; anything beyond that is dropped.
    campo(nome.mid(30).trimmed().left(30), 0, 30);
    campo(anagrafica(3), 0, 16);
    campo(anagrafica(5), 0, 40);
    campo(anagrafica(6), 0, 40);
    campo(anagrafica(8), 0, 2);
    campo(anagrafica(7), 0, 5);
    campo(QString(), 0, 7);
    campo(anagrafica(9), 0, 12);
    campo(anagrafica(10), 0, 12);
    // 118 blanks in the same widths as the address, postcode and telephone fields above. They
    // bring the record to its 393 characters, so they cannot be left out even though they hold no
    // data.
    for (const int larghezza : {40, 40, 2, 5, 7, 12, 12})
        campo(QString(), 0, larghezza);
    campo(QStringLiteral("F"), 0, 1);
    campo(QString(), 0, 1);
    campo(QStringLiteral("00000000"), 1, 8);
    campo(QString(), 0, 40);
    campo(QString(), 0, 2);
    return preparato;
}

} // namespace Kwelo
