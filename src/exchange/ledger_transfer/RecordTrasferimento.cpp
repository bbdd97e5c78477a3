/*
 * Turns journal heads, account rows, VAT rows and master rows into the text records of a ledger
 * transfer. Rows come in either as records read by column name or as a scan read by position; both
 * pass through the same templates into typed structs that keep Null apart from empty text where
 * the builders need it. Each Prepara_Record function then feeds those structs, field by field and
 * in order, to a CostruttoreRecord and returns the finished text. A field that fails is reported
 * through Dialoghi and still written from an empty value, so one bad column does not stop the
 * record.
 */
#include "exchange/ledger_transfer/RecordTrasferimento.h"

#include "core/CampiFormattati.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RigaCorrente.h"

#include <array>
#include <cmath>

namespace {

// Number and text go in pairs to the field error report: this pair for a Null where a value is
// required, the next one for a master row that was not found.
const QString kNumeroNullo = QStringLiteral("94");
const QString kTestoNullo = QStringLiteral("Uso non valido di Null");
const QString kNumeroSenzaRiga = QStringLiteral("3021");
const QString kTestoSenzaRiga =
    QStringLiteral("Nessun record corrente: BOF o EOF è True, oppure il record è stato eliminato");

using Tipo = CampiFormattati::Tipo;

// One record built field after field, each as Formatta_Campo formats it.
class CostruttoreRecord {
public:
    // The routine name is kept for the error reports, which quote it beside the field number.
    CostruttoreRecord(Dialoghi& dialoghi, QString routine) : campi_(dialoghi, std::move(routine)) {}

    void campo(int numero, Tipo tipo, int larghezza, QStringView valore) {
        campi_.campo(numero, tipo, larghezza, valore);
    }
    // A value that could not be worked out: the report, then the field from an empty value.
    void campoInErrore(int numero, Tipo tipo, int larghezza, const QString& codice,
                       const QString& descrizione) {
        // Reporting does not end the record: the field is still written, because leaving it out
        // would shift the fields after it.
        erroreCampoRecord(campi_.dialoghi(), campi_.routine(), numero, codice, descrizione);
        campo(numero, tipo, larghezza, QStringView());
    }
    // A column that must hold a value: a Null one is an error of the field.
    void colonna(int numero, Tipo tipo, int larghezza, const AnagraficaTrasferimento& riga,
                 TestoColonna SoggettoTrasferimento::*membro) {
        // Two failures are told apart here: no row at all gives the no-current-record error, while
        // a row whose column is Null gives the Null error through the overload below.
        if (!riga)
            campoInErrore(numero, tipo, larghezza, kNumeroSenzaRiga, kTestoSenzaRiga);
        else
            colonna(numero, tipo, larghezza, (*riga).*membro);
    }
    void colonna(int numero, Tipo tipo, int larghezza, const TestoColonna& valore) {
        if (!valore)
            campoInErrore(numero, tipo, larghezza, kNumeroNullo, kTestoNullo);
        else
            campo(numero, tipo, larghezza, *valore);
    }
    // A column whose Null keeps the field empty (blanks, zeros).
    void colonnaFacoltativa(int numero, Tipo tipo, int larghezza,
                            const AnagraficaTrasferimento& riga,
                            TestoColonna SoggettoTrasferimento::*membro) {
        // Null is accepted but a missing row is not. A client record built without a master row
        // therefore raises seven reports, for fields 2, 3, 4, 5, 6, 8 and 9.
        if (!riga)
            campoInErrore(numero, tipo, larghezza, kNumeroSenzaRiga, kTestoSenzaRiga);
        else
            campo(numero, tipo, larghezza, ((*riga).*membro).value_or(QString()));
    }
    // The last two characters become CR LF.
    QString conAcapo() { return campi_.aCapo().riga(); }
    QString riga() const { return campi_.riga(); }
    // Puts in text that is not a numbered field; the journal line uses it for its separators.
    void aggiungi(QStringView testo) { campi_.aggiungi(testo); }
    const QString& routine() const { return campi_.routine(); }

private:
    CampiFormattati campi_;
};

// Drops the sign because the fixed-width records carry it in a field of its own just before the
// amount: -12.5 goes out as N and the text of 12.5.
QString importoAssoluto(double valore) {
    return ValoriHost::testoNumero(std::abs(valore));
}

// A date as yymmdd from its dd/mm/yyyy text; "0" when there is none.
class Aammgg {
public:
    // Text shorter than ten characters, such as the "" of a missing date, leaves the one-character
    // default "0" in place.
    explicit Aammgg(const QString& t) {
        if (t.size() < 10)
            return;
        const QChar* c = t.constData();
        // Picks the digits by position, so the text must be dd/mm/yyyy: "31/12/2024" gives 24, 12,
        // 31, that is "241231".
        cifre_ = {c[8], c[9], c[3], c[4], c[0], c[1]};
        quante_ = 6;
    }
    // The view points into this object, so it must not outlive it. A temporary passed straight to
    // campo() lives until that call ends, which is enough.
    operator QStringView() const { return {cifre_.data(), quante_}; }

private:
    // The initializer sets just the first character to '0'; a length of 1 keeps the other five out
    // of the view until a date fills them.
    std::array<QChar, 6> cifre_{QChar(u'0')};
    qsizetype quante_ = 1;
};

// An invalid date becomes empty text, which Aammgg later writes as "0".
QString testoData(const QDate& data) {
    return data.isValid() ? DateInCifre::ggmmaaaa(data) : QStringLiteral("");
}

// A row's columns by name, missing ones read as Null: the records handed by name.
class PerNome {
public:
    // Keeps references, so the record and the name list must outlive the reader. The lists passed
    // here are the static ones of colonne(). Its methods match those of PerPosizione, so one
    // template can read from either.
    PerNome(const QSqlRecord& riga, const QStringList& nomi) : riga_(riga), nomi_(nomi) {}
    QVariant valore(int i) const { return riga_.value(nomi_[i]); }
    bool nullo(int i) const { return ValoriHost::nullo(valore(i)); }
    QString testo(int i) const { return Db::testo(valore(i)); }
    // Keeps Null distinct from empty text, a difference testo() does not show in its return type
    // and the builders depend on.
    TestoColonna testoONullo(int i) const {
        const QVariant v = valore(i);
        return ValoriHost::nullo(v) ? TestoColonna() : Db::testo(v);
    }
    qint64 intero(int i) const { return valore(i).toLongLong(); }
    std::optional<double> numero(int i) const {
        const QVariant v = valore(i);
        return ValoriHost::nullo(v) ? std::optional<double>() : v.toDouble();
    }
    QDate data(int i) const { return Db::data(valore(i)); }

private:
    const QSqlRecord& riga_;
    const QStringList& nomi_;
};

// A scan's row, its columns from primaColonna on in the order of the columns listed.
class PerPosizione {
public:
    // Index i is relative to the struct's own columns: with primaColonna 13, index 7 is read from
    // column 20 of the scan. This lets one scan row hold the columns of several structs side by
    // side.
    PerPosizione(const RigaCorrente& riga, int primaColonna) : riga_(riga), prima_(primaColonna) {}
    QVariant valore(int i) const { return riga_.value(prima_ + i); }
    bool nullo(int i) const { return riga_.isNull(prima_ + i); }
    QString testo(int i) const { return riga_.testo(prima_ + i); }
    TestoColonna testoONullo(int i) const { return riga_.testoONullo(prima_ + i); }
    qint64 intero(int i) const { return riga_.intero(prima_ + i); }
    std::optional<double> numero(int i) const { return riga_.numeroONullo(prima_ + i); }
    QDate data(int i) const { return riga_.data(prima_ + i); }

private:
    const RigaCorrente& riga_;
    int prima_ = 0;
};

// A number column's text as the host's readers give it ("12", "12,5").
template <class Riga> QString testoNumero(const Riga& r, int i) {
    return ValoriHost::testoItaliano(r.valore(i));
}

// The columns in the order of TestataPrimaNota::colonne().
template <class Riga> TestataPrimaNota leggiTestata(const Riga& r) {
    // The indexes below are positions in TestataPrimaNota::colonne(). Reordering that list without
    // changing them would put values in the wrong members, with no compile error.
    TestataPrimaNota t;
    t.prgPrinota = r.intero(0);
    // A Null flag converts to 0 and so counts as not transferred.
    t.trasferita = r.valore(1).toInt() == 1;
    t.codCaucon = r.testo(2);
    t.indClifor = r.testoONullo(3);
    t.codClifor = r.testo(4);
    t.codRegIva = r.testoONullo(5);
    t.numRegistrazione = Db::testo(r.valore(6));
    t.datRegistrazione = testoData(r.data(7));
    t.numEsercizio = testoNumero(r, 8);
    // Stays unset on Null; the accounting movement then writes "0" as the protocol number.
    if (!r.nullo(9))
        t.numProtocollo = testoNumero(r, 9);
    // Null leaves the date unset, and the journal line then falls back to the registration date. A
    // value that is not a date is stored as "" and does not trigger that fallback.
    if (!r.nullo(10))
        t.datDoc = testoData(r.data(10));
    t.desNumDoc = r.testo(11);
    t.sigSerieDoc = r.testo(12);
    return t;
}

// The columns in the order of RigaContoPrimaNota::colonne().
template <class Riga> RigaContoPrimaNota leggiRigaConto(const Riga& r) {
    RigaContoPrimaNota c;
    c.prgPrinota = r.intero(0);
    c.prgRiga = testoNumero(r, 1);
    c.codPiacont = r.testo(2);
    // Kept optional because the journal line reports a Null causal as an error of its field.
    c.codCaucon = r.testoONullo(3);
    c.codClifor = r.testoONullo(4);
    c.indClifor = r.testoONullo(5);
    c.lato = r.testo(6);
    // A Null amount becomes 0 here and raises no report, unlike the VAT amounts, which stay unset
    // so that their builder can report them.
    c.importo = r.numero(7).value_or(0.0);
    return c;
}

// The columns in the order of RigaIvaPrimaNota::colonne().
template <class Riga> RigaIvaPrimaNota leggiRigaIva(const Riga& r) {
    RigaIvaPrimaNota v;
    v.prgPrinota = r.intero(0);
    // Left unset on Null so that field 5 of the VAT record reports it.
    if (!r.nullo(1))
        v.prgRiga = testoNumero(r, 1);
    v.codIva = r.testo(2);
    v.codCaucon = r.testo(3);
    v.codRegIva = r.testoONullo(4);
    // Null is kept for both amounts; it is not turned into 0, since the VAT record treats it as a
    // field error.
    v.imponibile = r.numero(5);
    v.iva = r.numero(6);
    return v;
}

// A column absent from the record yields an invalid value and so ends as nullopt, just like a Null
// one.
TestoColonna testoItaliano(const QSqlRecord& r, const char* nome) {
    const QVariant v = r.value(QString::fromLatin1(nome));
    return ValoriHost::nullo(v) ? TestoColonna() : ValoriHost::testoItaliano(v);
}

} // namespace

// No row gives nullopt, whereas a row full of Nulls gives a struct with empty members. The
// builders treat the two differently: the first is an error in the fields that read the row, the
// second mostly leaves blanks.
AnagraficaTrasferimento anagraficaTrasferimento(const AnagraficaExport& riga) {
    if (!riga)
        return std::nullopt;
    const QSqlRecord& r = *riga;
    // The values are matched to members by position alone and all have the same type, so this
    // order must follow the declaration of SoggettoTrasferimento; a swapped pair would still
    // compile.
    return SoggettoTrasferimento{
        testoItaliano(r, "cod_cfisc"),     testoItaliano(r, "cod_piva"),
        testoItaliano(r, "des_ragsoc"),    testoItaliano(r, "Cod_naz"),
        testoItaliano(r, "des_indir_res"), testoItaliano(r, "des_localita_res"),
        testoItaliano(r, "cod_cap_res")};
}

// The order is a contract with the indexes in leggiTestata and with scans that select these
// columns.
const QStringList& TestataPrimaNota::colonne() {
    // Built once at the first call and then shared, which lets PerNome hold a reference to it.
    static const QStringList nomi = {
        QStringLiteral("prg_prinota"),       QStringLiteral("flg_trasf_coge"),
        QStringLiteral("cod_caucon"),        QStringLiteral("ind_clifor"),
        QStringLiteral("cod_clifor"),        QStringLiteral("Cod_Reg_Iva"),
        QStringLiteral("num_registrazione"), QStringLiteral("dat_registrazione"),
        QStringLiteral("num_esercizio"),     QStringLiteral("num_protocollo"),
        QStringLiteral("Dat_Doc"),           QStringLiteral("Des_Num_Doc"),
        QStringLiteral("sig_serie_doc")};
    return nomi;
}

TestataPrimaNota testataPrimaNota(const QSqlRecord& riga) {
    return leggiTestata(PerNome(riga, TestataPrimaNota::colonne()));
}

// The scan must hold all thirteen columns of colonne(), adjacent and in that order, starting at
// primaColonna.
TestataPrimaNota testataPrimaNota(const RigaCorrente& riga, int primaColonna) {
    return leggiTestata(PerPosizione(riga, primaColonna));
}

// Same contract with leggiRigaConto: position 6 must stay the side and position 7 the amount.
const QStringList& RigaContoPrimaNota::colonne() {
    static const QStringList nomi = {
        QStringLiteral("prg_prinota"), QStringLiteral("prg_prinota_riga"),
        QStringLiteral("cod_piacont"), QStringLiteral("cod_caucon"),
        QStringLiteral("cod_clifor"),  QStringLiteral("ind_clifor"),
        QStringLiteral("Ind_Da_Av"),   QStringLiteral("val_importo")};
    return nomi;
}

RigaContoPrimaNota rigaContoPrimaNota(const QSqlRecord& riga) {
    return leggiRigaConto(PerNome(riga, RigaContoPrimaNota::colonne()));
}

RigaContoPrimaNota rigaContoPrimaNota(const RigaCorrente& riga, int primaColonna) {
    return leggiRigaConto(PerPosizione(riga, primaColonna));
}

// Same contract with leggiRigaIva, where positions 5 and 6 are the taxable amount and the tax.
const QStringList& RigaIvaPrimaNota::colonne() {
    static const QStringList nomi = {
        QStringLiteral("prg_prinota"), QStringLiteral("prg_prinota_riga"),
        QStringLiteral("Cod_Iva"),     QStringLiteral("cod_caucon"),
        QStringLiteral("Cod_Reg_Iva"), QStringLiteral("val_imponibile"),
        QStringLiteral("Val_Iva")};
    return nomi;
}

RigaIvaPrimaNota rigaIvaPrimaNota(const QSqlRecord& riga) {
    return leggiRigaIva(PerNome(riga, RigaIvaPrimaNota::colonne()));
}

RigaIvaPrimaNota rigaIvaPrimaNota(const RigaCorrente& riga, int primaColonna) {
    return leggiRigaIva(PerPosizione(riga, primaColonna));
}

// Shows the message and returns, so the caller carries on. A Null in field 5 of the client record
// reads "... sul campo  5 della Sub Prepara_Record_CLIFOR..." and, on a new line, "94-Uso non
// valido di Null". Field 0 is used for a failure met before the first field.
void erroreCampoRecord(Dialoghi& dialoghi, const QString& routine, int campo, const QString& numero,
                       const QString& descrizione) {
    dialoghi.critico(QStringLiteral("Si è verificato un errore sul campo  ") +
                     QString::number(campo) + QStringLiteral(" della Sub ") + routine +
                     QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
                     numero + u'-' + descrizione);
}

// The ten widths add up to kLunghezzaRecordCliFor: 6+16+11+1+50+28+7+35+5+145 = 304. The line end
// replaces the last two characters of the final filler, so it is part of that count. codCF does
// not enter the record; it appears just in the warning about missing tax codes.
QString Prepara_Record_CliFor(Dialoghi& dialoghi, const AnagraficaTrasferimento& anagrafica,
                              const QString& codCF, const QString& codSuDes) {
    using S = SoggettoTrasferimento;
    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_CLIFOR"));
    r.campo(1, Tipo::Testo, 6, codSuDes);
    r.colonnaFacoltativa(2, Tipo::Testo, 16, anagrafica, &S::codiceFiscale);
    r.colonnaFacoltativa(3, Tipo::Testo, 11, anagrafica, &S::partitaIva);

    // Kind of party.
    if (!anagrafica) {
        r.campoInErrore(4, Tipo::Testo, 1, kNumeroSenzaRiga, kTestoSenzaRiga);
    } else {
        const S& a = *anagrafica;
        // Presence means not Null. An empty but non-Null tax code counts as present and leads to
        // the error branches below, where its first character cannot be read.
        const bool cf = a.codiceFiscale.has_value();
        const bool piva = a.partitaIva.has_value();
        const QString cfisc = a.codiceFiscale.value_or(QString());
        const QString nazione = a.nazione.value_or(QString());
        QString tipo = QStringLiteral("D");
        bool errore = false;
        // A foreign nation decides the type before the tax codes are looked at. A Null nation
        // counts as domestic, as do "000" and "IT".
        if (a.nazione && nazione != QStringLiteral("000") && nazione != QStringLiteral("IT")) {
            tipo = QStringLiteral("E");
        } else if (cf && piva) {
            if (cfisc.isEmpty()) {
                errore = true;
            } else {
                // The first character separates the cases by its code: letters start at 65 and
                // give D, '0' to '7' (48 to 55) give S, while '8' and '9' (56 and 57) give A.
                const ushort c = cfisc.at(0).unicode();
                tipo = c > 64   ? QStringLiteral("D")
                       : c < 56 ? QStringLiteral("S")
                                : QStringLiteral("A");
            }
        } else if (piva) {
            tipo = QStringLiteral("S");
        } else if (cf) {
            // With a tax code alone, a leading letter gives F; a leading digit keeps the initial
            // D.
            if (cfisc.isEmpty())
                errore = true;
            else if (cfisc.at(0).unicode() > 64)
                tipo = QStringLiteral("F");
        } else {
            // With neither code the user is warned, but the record is still produced.
            tipo = QStringLiteral("S");
            dialoghi.critico(QStringLiteral("Attenzione! il Cli/For con codice <") + codCF +
                             QStringLiteral("> è sprovvisto di Codice Fiscale e Partita Iva; "
                                            "verrà qualificato come tipo <S>"));
        }
        // Both branches write field 4 exactly once, so the fields after it keep their place.
        if (errore)
            r.campoInErrore(4, Tipo::Testo, 1, QStringLiteral("5"),
                            QStringLiteral("Chiamata di routine o argomento non valido"));
        else
            r.campo(4, Tipo::Testo, 1, tipo);
    }
    r.colonna(5, Tipo::Testo, 50, anagrafica, &S::ragioneSociale);
    r.colonnaFacoltativa(6, Tipo::Testo, 28, anagrafica, &S::indirizzo);
    r.campo(7, Tipo::Testo, 7, QStringView());
    r.colonnaFacoltativa(8, Tipo::Testo, 35, anagrafica, &S::localita);
    // A Null postcode is written from "0" and not from empty text. A missing row goes to the other
    // branch, which reports it.
    if (anagrafica && !anagrafica->cap)
        r.campo(9, Tipo::Intero, 5, u"0");
    else
        r.colonnaFacoltativa(9, Tipo::Intero, 5, anagrafica, &S::cap);
    r.campo(10, Tipo::Testo, 145, QStringView());
    return r.conAcapo();
}

QString Prepara_Record_CliFor(Dialoghi& dialoghi, const AnagraficaExport& anagrafica,
                              const QString& codCF, const QString& codSuDes) {
    return Prepara_Record_CliFor(dialoghi, anagraficaTrasferimento(anagrafica), codCF, codSuDes);
}

// The widths of the 23 fields add up to kLunghezzaRecordIvamov, 171. cauD and codIva are changed
// for the caller too, so a caller that needs the original values must copy them first.
QString Prepara_Record_IVAMOV(Dialoghi& dialoghi, const AnagraficaTrasferimento& ditta, int partita,
                              QString& cauD, const QString& cauA, QString& codIva, int tpOpIva,
                              const RigaIvaPrimaNota& rigaIva) {
    using S = SoggettoTrasferimento;
    codIva = codIva.trimmed();
    // Value used when the VAT code has no suffix after a dash.
    QString detraibilita = QStringLiteral("10000");
    const qsizetype trattino = codIva.indexOf(u'-');
    if (trattino >= 0) {
        // The suffix is padded with zeros on the right, or cut, to five characters: "22-050" gives
        // "05000" and leaves the code "22"; "22-100" gives "10000"; "22-0" gives "00000". It must
        // be taken before codIva is shortened.
        detraibilita = codIva.mid(trattino + 1).trimmed().leftJustified(5, u'0', true);
        codIva = codIva.left(trattino);
        // The debit causal is replaced when the credit one is blank: "22-050" selects 140, "22-0"
        // selects 110 and "22-100" selects 200. With a credit causal present cauD stays as passed,
        // but the suffix is still removed.
        if (cauA.trimmed().isEmpty()) {
            if (detraibilita == QStringLiteral("00000"))
                cauD = QStringLiteral("110");
            else if (detraibilita == QStringLiteral("05000"))
                cauD = QStringLiteral("140");
            else
                cauD = QStringLiteral("200");
        }
    }

    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_IVAMOV"));
    r.colonnaFacoltativa(1, Tipo::Testo, 16, ditta, &S::codiceFiscale);
    r.colonnaFacoltativa(2, Tipo::Testo, 11, ditta, &S::partitaIva);
    r.colonna(3, Tipo::Testo, 50, ditta, &S::ragioneSociale);
    r.campo(4, Tipo::Intero, 7, QString::number(partita));
    r.colonna(5, Tipo::Intero, 2, rigaIva.prgRiga);
    // The amounts and their signs.
    const auto importo = [&](int numeroSegno, const std::optional<double>& valore) {
        // The sign field is written even without an amount, so that the pair keeps its full width.
        if (!valore) {
            r.campo(numeroSegno, Tipo::Testo, 1, tpOpIva == 1 ? u"N" : u"P");
            r.campoInErrore(numeroSegno + 1, Tipo::Importo, 13, kNumeroNullo, kTestoNullo);
            return;
        }
        r.campo(numeroSegno, Tipo::Testo, 1, tpOpIva == 1 || *valore < 0 ? u"N" : u"P");
        r.campo(numeroSegno + 1, Tipo::Importo, 13, importoAssoluto(*valore));
    };
    // Fills fields 6 and 7; the next call fills 8 and 9, so these calls must stay between fields 5
    // and 10.
    importo(6, rigaIva.imponibile);
    importo(8, rigaIva.iva);
    r.campo(10, Tipo::Intero, 5, cauD);
    r.campo(11, Tipo::Testo, 3, codIva);
    r.campo(12, Tipo::Testo, 2, u"00");
    // A Null register and register "A" both give N in field 13, but just "A" counts as purchases
    // for field 17.
    const bool nullo = !rigaIva.codRegIva;
    const bool acquisti = !nullo && *rigaIva.codRegIva == QStringLiteral("A");
    r.campo(13, Tipo::Testo, 1, nullo || acquisti ? u"N" : u"M");
    // Tested after the suffix has had its effect, so a causal changed to 110 above gives N here.
    const QString cau = cauD.trimmed();
    r.campo(14, Tipo::Testo, 1,
            cau == QStringLiteral("100")   ? u"S"
            : cau == QStringLiteral("110") ? u"N"
                                           : u"");
    r.campo(15, Tipo::Testo, 6, QStringView());
    r.campo(16, Tipo::Testo, 1, QStringView());
    // The suffix value reaches the record for register "A" alone; other registers get "10000",
    // even though their suffix may already have changed the causal.
    r.campo(17, Tipo::Intero, 5, acquisti ? QStringView(detraibilita) : QStringView(u"10000"));
    r.campo(18, Tipo::Testo, 3, QStringView());
    r.campo(19, Tipo::Testo, 3, QStringView());
    r.campo(20, Tipo::Testo, 1, QStringView());
    r.campo(21, Tipo::Testo, 2, QStringView());
    r.campo(22, Tipo::Testo, 22, QStringView());
    r.campo(23, Tipo::Testo, 2, QStringView());
    return r.conAcapo();
}

QString Prepara_Record_IVAMOV(Dialoghi& dialoghi, const AnagraficaExport& ditta, int partita,
                              QString& cauD, const QString& cauA, QString& codIva, int tpOpIva,
                              const QSqlRecord& rigaIva) {
    return Prepara_Record_IVAMOV(dialoghi, anagraficaTrasferimento(ditta), partita, cauD, cauA,
                                 codIva, tpOpIva, rigaIvaPrimaNota(rigaIva));
}

// The widths of the 29 fields add up to kLunghezzaRecordMovim, 217.
QString Prepara_Record_MOVIM(Dialoghi& dialoghi, const AnagraficaTrasferimento& ditta,
                             const std::optional<AnagraficaTrasferimento>& soggetto, int partita,
                             const QString& codConto, const QString& codCF, const QString& codCau,
                             bool forzaCausale160, const TestataPrimaNota& testata,
                             const RigaContoPrimaNota& riga) {
    using S = SoggettoTrasferimento;
    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_Movim"));
    // Stays empty, and its field blank, unless the party qualifies below.
    QStringView personaFisica;
    if (soggetto) {
        // The outer optional says the row names a party, the inner one that its master row was
        // found. A named party without a row is reported as field 0, and the record goes on with a
        // blank flag.
        if (!*soggetto) {
            erroreCampoRecord(dialoghi, r.routine(), 0, kNumeroSenzaRiga, kTestoSenzaRiga);
        } else {
            const S& a = **soggetto;
            // Requires a Null VAT number and a tax code starting with a character above code 64,
            // in practice a letter. The empty check must come before at(0).
            if (!a.partitaIva && a.codiceFiscale && !a.codiceFiscale->isEmpty() &&
                a.codiceFiscale->at(0).unicode() > 64)
                personaFisica = u"2";
        }
    }
    // "2024" gives "24"; field 5 repeats it as "2424".
    const QString esercizio = testata.numEsercizio.right(2);
    const QString registro = testata.codRegIva.value_or(QString());
    // Default pair for a Null or unlisted register. The output letter is not always the input one:
    // "C" becomes S and "T" becomes C, both with number 04.
    QStringView lettera = u"P";
    QStringView numeroRegistro = u"01";
    if (registro == QStringLiteral("A")) {
        lettera = u"A";
        numeroRegistro = u"02";
    } else if (registro == QStringLiteral("V")) {
        lettera = u"V";
        numeroRegistro = u"03";
    } else if (registro == QStringLiteral("C")) {
        lettera = u"S";
        numeroRegistro = u"04";
    } else if (registro == QStringLiteral("T")) {
        lettera = u"C";
        numeroRegistro = u"04";
    }
    const QString& lato = riga.lato;
    const double importo = riga.importo;
    const QStringView causaleTagliata = QStringView(codCau).trimmed();
    // The untrimmed causal is what gets written, unless the next test replaces it. Both views
    // refer to codCau or to literals, so they remain valid while the record is built.
    QStringView causale = codCau;
    // All three conditions are needed: the caller's flag, causal 150 and the side "A".
    if (forzaCausale160 && causaleTagliata == u"150" && lato == QStringLiteral("A"))
        causale = u"160";

    r.colonnaFacoltativa(1, Tipo::Testo, 16, ditta, &S::codiceFiscale);
    r.colonnaFacoltativa(2, Tipo::Testo, 11, ditta, &S::partitaIva);
    r.colonna(3, Tipo::Testo, 50, ditta, &S::ragioneSociale);
    r.campo(4, Tipo::Intero, 2, esercizio);
    r.campo(5, Tipo::Intero, 4, esercizio + esercizio);
    r.campo(6, Tipo::Testo, 1, lettera);
    r.campo(7, Tipo::Testo, 1, u"N");
    r.campo(8, Tipo::Intero, 7, QString::number(partita));
    r.campo(9, Tipo::Intero, 3, riga.prgRiga);
    r.campo(10, Tipo::Intero, 6, Aammgg(testata.datRegistrazione));
    // The account is padded or cut to six characters so that the party code starts at the seventh:
    // "1234" and "000567" give "1234  000567".
    r.campo(11, Tipo::Testo, 12, codConto.leftJustified(6, u' ', true) + codCF);
    r.campo(12, Tipo::Intero, 2, numeroRegistro);
    r.campo(13, Tipo::Intero, 2, u"01");
    r.campo(14, Tipo::Intero, 7,
            testata.numProtocollo ? QStringView(*testata.numProtocollo) : QStringView(u"0"));
    // This field falls at position 125, as fields 1 to 14 take 124 characters, and so matches
    // kPosizioneContropartita. It starts as "0". Changing any earlier width means changing that
    // constant as well.
    r.campo(15, Tipo::Intero, 1, u"0");
    r.campo(16, Tipo::Testo, 1, causaleTagliata == u"255" ? u"S" : u"R");
    r.campo(17, Tipo::Intero, 3, u"000");
    r.campo(18, Tipo::Intero, 5, causale);
    r.campo(19, Tipo::Intero, 1, u"0");
    // Zero counts as positive.
    r.campo(20, Tipo::Testo, 1, importo < 0 ? u"N" : u"P");
    r.campo(21, Tipo::Importo, 13, importoAssoluto(importo));
    r.campo(22, Tipo::Testo, 1, lato);
    r.campo(23, Tipo::Testo, 30, QStringView());
    // An unset document date passes as empty text and is written from "0".
    r.campo(24, Tipo::Intero, 6, Aammgg(testata.datDoc.value_or(QString())));
    r.campo(25, Tipo::Testo, 7, testata.desNumDoc);
    r.campo(26, Tipo::Testo, 1, personaFisica);
    r.campo(27, Tipo::Testo, 1, QStringView());
    r.campo(28, Tipo::Testo, 20, QStringView());
    r.campo(29, Tipo::Testo, 2, QStringView());
    return r.conAcapo();
}

QString Prepara_Record_MOVIM(Dialoghi& dialoghi, const AnagraficaExport& ditta,
                             const std::optional<AnagraficaExport>& soggetto, int partita,
                             const QString& codConto, const QString& codCF, const QString& codCau,
                             bool forzaCausale160, const QSqlRecord& testata,
                             const QSqlRecord& riga) {
    // Converting in two steps keeps both levels: a party named without a master row stays a
    // present outer value holding nullopt, which the builder reports, while no party leaves s
    // unset.
    std::optional<AnagraficaTrasferimento> s;
    if (soggetto)
        s = anagraficaTrasferimento(*soggetto);
    return Prepara_Record_MOVIM(dialoghi, anagraficaTrasferimento(ditta), s, partita, codConto,
                                codCF, codCau, forzaCausale160, testataPrimaNota(testata),
                                rigaContoPrimaNota(riga));
}

QString Prepara_Record_MOVIM_OWKA(Dialoghi& dialoghi, const QString& separatore,
                                  const AnagraficaTrasferimento& soggetto,
                                  const QString& descrizioneCausale,
                                  const TestataPrimaNota& testata, const RigaContoPrimaNota& riga) {
    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_Movim_Olwka"));
    // The row's own party code decides: when it is Null, fields 3 and 4 stay empty even if
    // soggetto holds data.
    const bool conSoggetto = riga.codClifor.has_value();
    // Ties the separator to the field, so each one, the last included, is followed by it.
    const auto campo = [&](int codice, Tipo tipo, int larghezza, QStringView valore) {
        r.campo(codice, tipo, larghezza, valore);
        r.aggiungi(separatore);
    };
    campo(1, Tipo::Testo, 7, riga.codPiacont);
    campo(2, Tipo::Testo, 6, riga.codClifor.value_or(QString()));
    // Unlike the columns of the fixed-width records, a missing master row gives empty text here
    // and no report.
    const auto delSoggetto = [&](TestoColonna SoggettoTrasferimento::*membro) {
        return conSoggetto && soggetto ? ((*soggetto).*membro).value_or(QString()).trimmed()
                                       : QString();
    };
    campo(3, Tipo::Testo, 11, delSoggetto(&SoggettoTrasferimento::partitaIva));
    campo(4, Tipo::Testo, 16, delSoggetto(&SoggettoTrasferimento::codiceFiscale));
    campo(5, Tipo::Testo, 10, testata.datDoc ? *testata.datDoc : testata.datRegistrazione);
    QString documento = testata.desNumDoc + testata.sigSerieDoc;
    // If numeroIniziale returns a value above 0, the number is filled with zeros on the left to
    // ten characters: "123" with series "A" gives "000000123A". A longer text keeps its last ten
    // characters.
    if (ValoriHost::numeroIniziale(documento) > 0)
        documento = (QStringLiteral("0000000000") + documento).right(10);
    campo(6, Tipo::Testo, 10, documento);
    if (!riga.codCaucon) {
        // This path bypasses the lambda, so the separator is added by hand; without it the columns
        // after the causal would move one place left.
        r.campoInErrore(7, Tipo::Testo, 4, kNumeroNullo, kTestoNullo);
        r.aggiungi(separatore);
    } else {
        campo(7, Tipo::Testo, 4, *riga.codCaucon);
    }
    campo(8, Tipo::Testo, 30, descrizioneCausale);
    // The sign stays in the text, since this line has no separate sign field.
    const QString importo = ValoriHost::testoNumero(riga.importo);
    // The amount goes in the debit or the credit column according to the side; the other column is
    // written empty but keeps its separator. A side that is neither "D" nor "A" leaves both empty.
    campo(9, Tipo::ImportoConVirgola, 12,
          riga.lato == QStringLiteral("D") ? QStringView(importo) : QStringView());
    campo(10, Tipo::ImportoConVirgola, 12,
          riga.lato == QStringLiteral("A") ? QStringView(importo) : QStringView());
    return r.riga();
}

QString Prepara_Record_MOVIM_OWKA(Dialoghi& dialoghi, const QString& separatore,
                                  const AnagraficaExport& soggetto,
                                  const QString& descrizioneCausale, const QSqlRecord& testata,
                                  const QSqlRecord& riga) {
    return Prepara_Record_MOVIM_OWKA(dialoghi, separatore, anagraficaTrasferimento(soggetto),
                                     descrizioneCausale, testataPrimaNota(testata),
                                     rigaContoPrimaNota(riga));
}

// Takes the counts of debit and credit rows: 1 and 3 give '1', 2 and 1 give '2', 2 and 2 give '3'.
// One row on each side, or none on either side, gives no flag.
std::optional<QChar> flagContropartita(int dare, int avere) {
    if (dare == 1 && avere > 1)
        return u'1';
    if (avere == 1 && dare > 1)
        return u'2';
    if (dare > 1 && avere > 1)
        return u'3';
    return std::nullopt;
}
