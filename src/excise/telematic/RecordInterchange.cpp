/*
 * Builds the text lines of the Interchange file from the parameters, the run's state and the
 * register rows, and derives the file's name. Records A, C and F begin with a fixed-width part and
 * go on with TAB-separated fields added in order through CampiInterchange, while the head is a
 * blank line filled by position. Fixed-width values pass through Formatta_Campo, and a single
 * shared shape supplies the separators and the decimal point. The builder of records C keeps its
 * fixed part and two number texts from one row to the next, so it pays to use one object for a
 * whole scan.
 */
#include "excise/telematic/RecordInterchange.h"

#include "core/TestoData.h"
#include "platform/Dialoghi.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

const QChar kTab = u'\t';
const QString kCodiceRegistro = QStringLiteral("ALCOAV");
constexpr int kErroreTipo = 13;

// The fields of a record from 5 on, each trimmed and followed by a TAB.
class CampiInterchange {
public:
    explicit CampiInterchange(QString parteFissa)
        : record_(formaInterchange(), std::move(parteFissa)) {}
    // Fields are known only by their position in the line, so an empty value must still be passed
    // to keep the later ones in place.
    CampiInterchange& campo(QStringView valore) {
        record_.campoTagliato(valore);
        return *this;
    }
    const QString& riga() const { return record_.riga(); }

private:
    RecordTelematico record_;
};

QString numeroConDecimali(double valore, int decimali) {
    return Cambia_Virgola_con_Punto(testoNumeroInterchange(valore), decimali);
}

QString importo(const Importo& valore) {
    return numeroConDecimali(valore.numero(), 2);
}

// Characters da..a (1-based) of a text, trimmed.
QStringView parteDaA(const QString& testo, int da, int a) {
    // Both ends are included: 7 to 10 takes four characters. A shorter text gives a shorter or
    // empty view. The view points into testo, which must outlive it.
    return QStringView(testo).mid(da - 1, a - da + 1).trimmed();
}

// These two exact values mark loose goods: the record then has S in field 19 and leaves fields 20
// and 21 empty.
bool formatoSfuso(double formato) {
    return formato == 1.0 || formato == 100.0;
}

bool campoDelTipo(int campo, TipoRecordC tipo) {
    switch (tipo) {
    case TipoRecordC::I:
        return true;
    case TipoRecordC::C:
        return campo <= 10 || campo == 28 || campo == 32;
    case TipoRecordC::R:
    case TipoRecordC::S:
        return campo <= 27 || campo >= 31;
    }
    return false;
}

// The separators are skipped by position and not checked: 05/03/2024 gives 20240305.
QString dataDaGgMmAaaa(QStringView data) {
    if (data.isEmpty())
        return {};
    QString aaaammgg;
    aaaammgg.reserve(8);
    aaaammgg += data.mid(6, 4);
    aaaammgg += data.mid(3, 2);
    aaaammgg += data.mid(0, 2);
    return aaaammgg;
}

} // namespace

QString Formatta_Campo(const QString& valore, TipoCampoInterchange tipo, int larghezza,
                       Dialoghi& dialoghi) {
    const QString v = valore.trimmed().toUpper();
    // Text is padded with blanks on the right, and the last argument also cuts what exceeds the
    // width.
    if (tipo == TipoCampoInterchange::AN)
        return v.leftJustified(larghezza, u' ', true);
    // A blank number counts as 0 and a decimal comma is accepted. Decimals are dropped, not
    // rounded: "12,7" with width 5 is read as 12.7, cut to 12 and padded to "00012".
    const QString numero = v.isEmpty() ? QStringLiteral("0") : v;
    bool ok = false;
    const double letto = QLocale::c().toDouble(QString(numero).replace(u',', u'.'), &ok);
    if (!ok || !std::isfinite(letto)) {
        dialoghi.critico(QStringLiteral("Si è verificato un errore nella Sub Formatta_Campo Sul "
                                        "valore<%1>")
                             .arg(valore) +
                         kACapo + QString::number(kErroreTipo) +
                         QStringLiteral(" - Tipo non corrispondente"));
        // The empty text is shorter than the field, so a caller that works by position must test
        // for it, as the head record does.
        return {};
    }
    const QString intero = QString::number(std::trunc(letto), 'f', 0);
    const QString pieno = intero.rightJustified(larghezza, u'0');
    // A number wider than its field keeps its last digits: 1234567 with width 6 gives "234567".
    return pieno.right(larghezza);
}

// Brings a number's text to a fixed count of decimals by cutting or padding, without rounding.
// With 2 decimals "12" gives "12.00", "3.149" gives "3.14" and ".5" gives "0.50". With decimali at
// 0 or below, any decimals present stay as they are.
QString Cambia_Virgola_con_Punto(const QString& numero, int decimali) {
    const QStringView x = QStringView(numero).trimmed();
    QString r;
    r.reserve(x.size() + 2 + std::max(decimali, 0));
    if (x.startsWith(u'.'))
        r += u'0';
    const qsizetype punto = x.indexOf(u'.');
    if (decimali <= 0) {
        r += x;
    } else if (punto < 0) {
        r += x;
        r += u'.';
        r.resize(r.size() + decimali, u'0');
    } else {
        const QStringView cifre = x.sliced(punto + 1).left(decimali);
        r += x.left(punto + 1);
        r += cifre;
        r.resize(r.size() + decimali - cifre.size(), u'0');
    }
    return r;
}

// Built once at first use and then shared, so that records, cleaned values and number texts all
// follow the same rules.
const FormaRecordTelematico& formaInterchange() {
    static const FormaRecordTelematico forma{kTab, true, QStringLiteral("\t\r\n"), u'.'};
    return forma;
}

QString testoNumeroInterchange(double valore) {
    return formaInterchange().numero(valore);
}

QString valoreSenzaSeparatori(const QString& valore) {
    return formaInterchange().pulito(valore);
}

QString Genera_Record_Vuoto(int lunghezza, bool aCapo) {
    QString r(lunghezza, u' ');
    // The line end counts within lunghezza: 10 gives eight blanks, CR and LF. A length below 2 has
    // no room for it.
    if (aCapo && lunghezza >= 2) {
        r[lunghezza - 2] = u'\r';
        r[lunghezza - 1] = u'\n';
    }
    return r;
}

QString Genera_Record_Parte_Fissa(const ParametriAccise& parametri, const QString& dataRif,
                                  const QString& tipoRecord, Dialoghi& dialoghi) {
    const auto an = [&](const QString& v, int l) {
        // Separators are dealt with before the padding, so that the final width cannot change
        // afterwards.
        return Formatta_Campo(valoreSenzaSeparatori(v), TipoCampoInterchange::AN, l, dialoghi);
    };
    // The four values run together without TABs, 6 + 13 + 8 + 1 = 28 characters. They count as
    // fields 1 to 4, which is why the numbering of the added fields starts at 5.
    return an(kCodiceRegistro, 6) + an(parametri.codiceAccisa, 13) + an(dataRif, 8) +
           an(tipoRecord, 1);
}

QString Genera_Record_A(const ParametriAccise& parametri, std::int32_t nRecC, std::int32_t nRecF,
                        Dialoghi& dialoghi) {
    CampiInterchange r(Genera_Record_Parte_Fissa(parametri, QStringLiteral("00000000"),
                                                 QStringLiteral("A"), dialoghi));
    r.campo(parametri.codiceFiscale)
        .campo(QString::number(nRecC))
        .campo(QStringLiteral("0"))
        .campo(QStringLiteral("0"))
        .campo(QString::number(nRecF))
        .campo(QStringLiteral("0"))
        .campo(QStringLiteral("0"))
        .campo(QString::number(static_cast<std::int64_t>(nRecC) + nRecF + 1));
    return r.riga();
}

QString Genera_Record_F(const ParametriAccise& parametri, const StatoRegistroAccise& stato,
                        const QString& dtRif, Dialoghi& dialoghi) {
    CampiInterchange r(Genera_Record_Parte_Fissa(parametri, dtRif, QStringLiteral("F"), dialoghi));
    const bool rettifica = stato.Rettifica == 1;
    r.campo(rettifica ? QStringLiteral("C") : QStringLiteral("I")).campo(QStringLiteral("C"));
    // A rectification has no amounts to state, but its six fields are still written empty so that
    // the note stays field 13.
    if (rettifica) {
        for (int campo = 7; campo <= 12; ++campo)
            r.campo({});
    } else {
        r.campo(importo(stato.Totali_Operazione[0]))
            .campo(importo(stato.Totali_Operazione[1]))
            .campo(QStringLiteral("0.00"))
            .campo(QStringLiteral("0.00"))
            .campo(importo(stato.saldo()))
            .campo({});
    }
    r.campo(stato.Nota);
    return r.riga();
}

namespace {

// A row printed before (its flag at PosInd is present and not "0") that is reprinted with a note
// keeps the number in characters 15 to 21 of its register reference. Any other row takes the run's
// current line number.
QString numeroRigaRegistro(const StatoRegistroAccise& stato, const RigaInterchange& riga) {
    const QString flag = riga.statoStampato.mid(StatoRegistroAccise::PosInd - 1, 1);
    const bool stampata = !flag.isEmpty() && flag != QStringLiteral("0");
    // As the register line numbers it: a note of blanks counts as a note.
    if (stampata && stato.RiStampa == 1 && !stato.Nota.isEmpty())
        return parteDaA(riga.rifRegistro, 15, 21).toString();
    return QString::number(stato.rigaCorrente());
}

// Joins the product code from pieces of three texts, the order being part of the format. The last
// piece is the article's own value, or characters 7 to 10 of the packed codes when that is blank.
// With packed codes "ABCDEFGHIJ", nomenclature "2208" and no article value, the result is
// "ABCD2208EFGHIJ".
QString codiceProdotto(const RigaInterchange& riga) {
    const QStringView articolo = QStringView(riga.caddArticolo).trimmed();
    const QStringView cadd =
        articolo.isEmpty() ? parteDaA(riga.codiciAccisaNomenclatura, 7, 10) : articolo;
    const QStringView parti[] = {parteDaA(riga.codiciAccisaNomenclatura, 1, 4),
                                 QStringView(riga.codiceNomenclatura).trimmed(),
                                 parteDaA(riga.codiciAccisaNomenclatura, 5, 6), cadd};
    QString codice;
    codice.reserve(32);
    for (const QStringView parte : parti)
        codice += parte;
    return codice;
}

QString tipoDocumento(const RigaInterchange& riga, TipoRecordC tipo) {
    if (tipo == TipoRecordC::S)
        return QStringLiteral("COD");
    if (tipo == TipoRecordC::R)
        return QStringLiteral("ROR");
    const QString serie = riga.serie.trimmed();
    return serie.isEmpty() || serie == QStringLiteral("DAA") ? QStringLiteral("EAD") : serie;
}

// The order of the tests is the priority. A "6" in character 64 of the DAA data wins even over an
// accepted change of destination and takes characters 56 to 63. Then comes the code of the change,
// and last the first non-blank one among excise code, VAT number and tax code.
QString destinatario(const RigaInterchange& riga, const CambioDestinazione& cambio) {
    if (parteDaA(riga.datiArc, 64, 64) == u"6")
        return parteDaA(riga.datiArc, 56, 63).toString();
    if (!cambio.codiceAccisa.isEmpty())
        return cambio.codiceAccisa;
    for (const QString& codice :
         {riga.accisaDestinatario, riga.pivaDestinatario, riga.cfiscDestinatario})
        if (!codice.trimmed().isEmpty())
            return codice.trimmed();
    return {};
}

QString progressivoDaa(const RigaInterchange& riga, const CambioDestinazione& cambio) {
    bool ok = false;
    const int nuovo = cambio.progressivo.trimmed().toInt(&ok);
    // Only a progressive of 2 or more replaces the one in characters 44 and 45 of the DAA data. A
    // blank text fails the conversion, so a record without a change takes those characters too.
    if (ok && nuovo > 1)
        return cambio.progressivo.trimmed();
    return parteDaA(riga.datiArc, 44, 45).toString();
}

} // namespace

const QString& RecordCInterchange::CinqueDecimali::testo(double valore) {
    const auto bit = std::bit_cast<quint64>(valore);
    // Keeps the last text, since consecutive rows often repeat a value. The bits are compared
    // because 0.0 equals -0.0 although their texts may differ, and a NaN never equals itself. The
    // null test covers the first call, when no text exists yet. The returned reference holds its
    // text only until a call with another value.
    if (testo_.isNull() || bit != bit_) {
        testo_ = numeroConDecimali(valore, 5);
        bit_ = bit;
    }
    return testo_;
}

QString RecordCInterchange::Genera_Record_C(const ParametriAccise& parametri,
                                            const StatoRegistroAccise& stato,
                                            const RigaInterchange& riga, TipoRecordC tipo,
                                            const CambioDestinazione& cambio, Dialoghi& dialoghi) {
    const bool cancellazione = tipo == TipoRecordC::C;
    const bool sfuso = formatoSfuso(riga.formato);
    // A field's text: a view of a value at hand, or of `calcolato` for a value computed here
    // (each field is written before the next is asked for). The record trims every field, so
    // characters da..a of a text go as they are.
    QString calcolato;
    const auto tratto = [](const QString& testo, int da, int a) {
        return QStringView(testo).mid(da - 1, a - da + 1);
    };
    const auto valore = [&](int campo) -> QStringView {
        const auto di = [&](QString testo) -> QStringView {
            calcolato = std::move(testo);
            return calcolato;
        };
        switch (campo) {
        case 5:
            return cancellazione ? u"C" : u"I";
        case 6:
            return stato.Tipo_Movimentazione;
        case 7:
            return parametri.ufficio;
        case 8:
            // A cancellation must point at the register line it cancels, so year, protocol and
            // line number (fields 8 to 10) come from the row's stored reference, split as 1-4,
            // 5-14 and 15-21, and not from the current parameters.
            return cancellazione ? tratto(riga.rifRegistro, 1, 4)
                                 : QStringView(parametri.annoProtocollo);
        case 9:
            return cancellazione ? tratto(riga.rifRegistro, 5, 14)
                                 : QStringView(parametri.numeroProtocollo);
        case 10:
            return cancellazione ? tratto(riga.rifRegistro, 15, 21)
                                 : di(numeroRigaRegistro(stato, riga));
        case 11:
            return di(codiceProdotto(riga));
        case 14:
            return litri_.testo(riga.litri);
        case 19:
            return sfuso ? u"S" : u"N";
        case 20:
            return sfuso ? QStringView() : QStringView(formato_.testo(riga.formato));
        case 21:
            return sfuso ? QStringView() : di(testoNumeroInterchange(riga.pezzi));
        case 22:
            return di(tipoDocumento(riga, tipo));
        case 23:
            return tratto(riga.datiArc, 1, 21);
        case 24: {
            // The date inside the DAA data, written day first, takes precedence; the document date
            // serves only when those characters are blank.
            const QStringView arc = parteDaA(riga.datiArc, 46, 55);
            return di(arc.isEmpty() ? aaaammggDellaData(riga.dataDocumento) : dataDaGgMmAaaa(arc));
        }
        case 26:
            return stato.Iso_Naz_Cliente;
        case 27:
            return di(destinatario(riga, cambio));
        case 28:
            return u"S";
        case 29:
            return stato.N_Campo_Causale > 0 ? QStringView(riga.causaleTipoDocumento)
                                             : QStringView(stato.Causale_Scarico_Fissa);
        case 30:
            return u"002";
        case 32:
            return stato.Nota;
        case 33:
            return di(progressivoDaa(riga, cambio));
        case 34:
            return tratto(riga.datiArc, 22, 43);
        case 35:
            // Position 0 stands for no position and gives an empty field, not a "0".
            return riga.posizione != 0 ? di(QString::number(riga.posizione)) : QStringView();
        // Fields 12, 13, 15 to 18, 25 and 31 have no value here and go out empty.
        default:
            return {};
        }
    };
    // The fixed part depends only on the movement date and the excise code, so the rows of one day
    // share it. The test for an empty part forces the first build even when the row's date equals
    // the initial giorno.
    if (fissa_.parte.isEmpty() || fissa_.giorno != riga.dataMovimento ||
        fissa_.accisa != parametri.codiceAccisa) {
        fissa_.parte = Genera_Record_Parte_Fissa(parametri, aaaammggDellaData(riga.dataMovimento),
                                                 QStringLiteral("C"), dialoghi);
        fissa_.accisa = parametri.codiceAccisa;
        fissa_.giorno = riga.dataMovimento;
    }
    // A copy is handed over, because CampiInterchange takes its text by move and fissa_.parte must
    // survive for the next row. The reserved room avoids growing the text field by field.
    QString inizio;
    inizio.reserve(fissa_.parte.size() + 256);
    inizio += fissa_.parte;
    CampiInterchange r(std::move(inizio));
    // All 31 fields are written for each type. A field outside the type never reaches valore, so
    // nothing is computed for it.
    for (int campo = 5; campo <= 35; ++campo)
        r.campo(campoDelTipo(campo, tipo) ? valore(campo) : QStringView());
    return r.riga();
}

QString sitoInterchange(const ParametriAccise& parametri, bool registroUnico,
                        const QString& deposito) {
    const QString predefinito = QStringLiteral("001");
    if (registroUnico)
        return parametri.sedi.front();
    // The two lists run in parallel: deposit k belongs to site k. Empty entries are skipped,
    // otherwise a blank deposit would match an unused slot. Only the argument is trimmed, so the
    // stored codes must match exactly; no match gives the default site.
    for (size_t k = 0; k < parametri.depositi.size(); ++k)
        if (!parametri.depositi[k].isEmpty() && parametri.depositi[k] == deposito.trimmed())
            return parametri.sedi[k];
    return predefinito;
}

QString Genera_Record_di_TESTA(const ParametriAccise& parametri, const QString& nomeFile,
                               const QString& sito, std::int32_t numRec, Dialoghi& dialoghi) {
    QString r = Genera_Record_Vuoto(75, true);
    const auto metti = [&](int posizione, int larghezza, TipoCampoInterchange tipo,
                           const QString& valore) {
        const QString f = Formatta_Campo(valoreSenzaSeparatori(valore), tipo, larghezza, dialoghi);
        // A number that could not be read comes back empty. Putting it in would remove characters
        // and shift everything after it, so the blanks are left instead.
        if (!f.isEmpty())
            r.replace(posizione - 1, larghezza, f);
    };
    using enum TipoCampoInterchange;
    metti(1, 4, AN, parametri.utente);
    metti(5, 12, AN, {});
    metti(17, 12, AN, nomeFile);
    metti(29, 12, AN, {});
    // Only the last six characters of the office code fit here; they are cut before the conversion
    // to a number.
    metti(41, 6, NU, parametri.ufficio.trimmed().right(6));
    metti(47, 4, AN, {});
    metti(51, 16, AN, parametri.codiceFiscale);
    metti(67, 3, NU, sito);
    metti(70, 1, AN, {});
    metti(71, 5, NU, QString::number(numRec));
    return r;
}

// Month and day are checked separately: "1301" is refused for its month, while "0230" passes
// because each part is within its own range.
bool mmggValido(const QString& mmgg) {
    const QString v = mmgg.trimmed();
    if (v.size() != 4)
        return false;
    bool okMese = false;
    bool okGiorno = false;
    const int mese = v.left(2).toInt(&okMese);
    const int giorno = v.mid(2, 2).toInt(&okGiorno);
    return okMese && okGiorno && mese >= 1 && mese <= 12 && giorno >= 1 && giorno <= 31;
}

QString nomeFileInterchange(const QString& utente, const QString& mmgg, const QString& campo11) {
    // A blank or non-numeric value converts to 0, so the first progressive is "01".
    const qint64 ultimo = campo11.trimmed().toLongLong();
    // Two digits are kept, so the count wraps: "07" leads to "008" and then "08", while "99" leads
    // to "00100" and then "00". On a final run fineEsecuzione returns these two digits as the new
    // campo11.
    const QString progressivo = (QStringLiteral("00") + QString::number(ultimo + 1)).right(2);
    return utente.trimmed() + mmgg.trimmed() + QStringLiteral(".C") + progressivo;
}

QString mmggOggi(const QDate& oggi) {
    return oggi.toString(QStringLiteral("MMdd"));
}

FrameInterchange Abilita_Interchange(bool richiesto, const QString& mmgg,
                                     const ParametriAccise& parametri, const QDate& oggi) {
    if (!richiesto)
        return {};
    // A blank date falls back to today's. A given one is used as typed, without calling mmggValido
    // here, and the same text goes into both the result and the file name.
    const QString data = mmgg.trimmed().isEmpty() ? mmggOggi(oggi) : mmgg.trimmed();
    return {data, nomeFileInterchange(parametri.utente, data, parametri.ultimoInterchange)};
}
