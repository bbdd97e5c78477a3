/*
 * Turns document heads, rows and customers into the fixed-width lines of the SYKOT file, plus a
 * listing line for documents. LettureSykot answers host reads from memory after the first time,
 * and CostruttoreSykot walks a layout of field widths, finds a value for each field and lets
 * Formatta_Campo append it. Totals flow through the shared ContatoriSykot: a D2 adds its amounts
 * to the document's totals, the D1 writes these and adds them to its class, and the D9 writes the
 * class sums. So the rows of a document must be built before its head, and the D9 last. A missing
 * code link puts a question to the user, and a refusal comes back as fine, with a partly built
 * record.
 */
#include "exchange/sykot/RecordSykot.h"

#include "hostdb/ListiniIva.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <algorithm>
#include <cmath>

namespace Sykot {

namespace {

// A decimal text ("-7.5", "7,50", "75e-1") at six decimals, a half at the seventh rounded away
// from zero; nullopt when it is no number or its integer part passes 10^20.
std::optional<DecimaleHost> decimaleDaTesto(const QString& testo) {
    // Plain decimals stay in decimal arithmetic. Only a text with an exponent goes through a
    // double.
    if (!testo.contains(u'e', Qt::CaseInsensitive))
        return DecimaleHost::daTesto(testo);
    // The exponent form a double's text takes: its fifteen significant digits.
    bool ok = false;
    const double numero = testo.trimmed().replace(u',', u'.').toDouble(&ok);
    // The negated comparison also turns away NaN, which a plain "> 1e20" would let through. "1e21"
    // gives nullopt.
    if (!ok || !(std::abs(numero) <= 1e20))
        return std::nullopt;
    return DecimaleHost::daNumero(numero);
}

// With truncation on, rightJustified keeps the first characters of a text that is too long:
// "12345" at width 3 gives "123", not "345".
QString aDestra(const QString& testo, int larghezza) {
    return testo.rightJustified(larghezza, QLatin1Char(' '), true);
}

QString aSinistra(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

// aSinistra and aDestra appended to a line, without a string in between.
void aggiungiASinistra(QString& riga, QStringView testo, int larghezza) {
    // The copy is bounded by both text and width, so a long text loses its end and a short one
    // keeps the blanks laid down by resize.
    const qsizetype presi = std::min<qsizetype>(testo.size(), larghezza);
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza, QLatin1Char(' '));
    std::copy_n(testo.data(), presi, riga.data() + inizio);
}

// testo must not be a view of riga itself: the resize may move the line's buffer before the copy.
// As in aDestra, a text that is too long keeps its first characters.
void aggiungiADestra(QString& riga, QStringView testo, int larghezza) {
    const qsizetype presi = std::min<qsizetype>(testo.size(), larghezza);
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza, QLatin1Char(' '));
    std::copy_n(testo.data(), presi, riga.data() + inizio + (larghezza - presi));
}

// aDestra(importoListato(cifre), larghezza) appended to a line.
void aggiungiImporto(QString& riga, QStringView cifre, int larghezza) {
    // Index at which the comma lands, or -1 for fewer than two digits, which are written
    // unchanged. For "750" it is 1 and the text grows to four characters, "7,50".
    const qsizetype virgola = cifre.size() < 2 ? -1 : cifre.size() - 2;
    const qsizetype lunghezza = virgola < 0 ? cifre.size() : cifre.size() + 1;
    const qsizetype presi = std::min<qsizetype>(lunghezza, larghezza);
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza, QLatin1Char(' '));
    QChar* p = riga.data() + inizio + (larghezza - presi);
    // Before the comma the digits keep their index, after it they are one behind. When the width
    // is too small the last characters are dropped.
    for (qsizetype i = 0; i < presi; ++i)
        p[i] = virgola < 0 || i < virgola ? cifre[i] : i == virgola ? QChar(u',') : cifre[i - 1];
}

struct CampoLayout {
    int numero;
    int larghezza;
};

// Reads both strings in step, two digits per field: "0102" with "0208" gives field 1 of width 2
// and field 2 of width 8. The field string sets the count, so the width string needs as many
// pairs; a pair beyond its end would read as width 0.
QList<CampoLayout> layoutSykot(const QString& campi, const QString& larghezze) {
    QList<CampoLayout> r;
    for (int i = 0; i + 1 < campi.size(); i += 2)
        r.append({campi.mid(i, 2).toInt(), larghezze.mid(i, 2).toInt()});
    return r;
}

// Customer records: 26 fields, 273 characters in all. A field added or removed here needs the same
// change at the same place in the widths below.
const QString kCampiCliente =
    QStringLiteral("0102030405060708091011121314151617181920212223242526");
const QString kLarghezzeCliente =
    QStringLiteral("0208021006061116353530053002130202021010060610100202");
// D1 has 13 fields and 84 characters, D2 has 15 and 111. Their first six widths are the same, 38
// characters together.
const QString kCampiD1 = QStringLiteral("01020304050607080910111213");
const QString kLarghezzeD1 = QStringLiteral("02100608100202061010080802");
const QString kCampiD2 = QStringLiteral("010203040506070809101112131415");
const QString kLarghezzeD2 = QStringLiteral("021006081002050608040101080238");
const QString kCampiD9 = QStringLiteral("01020304050607");
const QString kLarghezzeD9 = QStringLiteral("02060610101010");

// These must stay below the strings they read: variables at namespace scope are initialised in
// their order of definition, and a layout built earlier would read strings not yet constructed.
const QList<CampoLayout> kLayoutCliente = layoutSykot(kCampiCliente, kLarghezzeCliente);
const QList<CampoLayout> kLayoutD1 = layoutSykot(kCampiD1, kLarghezzeD1);
const QList<CampoLayout> kLayoutD2 = layoutSykot(kCampiD2, kLarghezzeD2);
const QList<CampoLayout> kLayoutD9 = layoutSykot(kCampiD9, kLarghezzeD9);

// The types that share the customer layout and differ in field 1 alone. C0 and C9 are built apart
// in Prepara_Record.
const QStringList kTipiCliente{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                               QStringLiteral("C5"), QStringLiteral("C7"), QStringLiteral("C8")};

} // namespace

std::optional<DecimaleHost> decimaleHost(const QVariant& valore) {
    if (valore.isNull() || !valore.isValid())
        return std::nullopt;
    return decimaleDaTesto(valore.toString());
}

QString testoQuantita(const DecimaleHost& quantita) {
    return quantita.testo();
}

// valore is changed in place on purpose: documento and chiusuraDocumenti print the value left here
// in their listing. Types 0, 1 and 2 append exactly larghezza characters, which keeps the later
// fields at their positions; another type appends nothing.
bool Formatta_Campo(QString& record, QString& valore, int tipo, int larghezza, int decimali) {
    valore = valore.trimmed();
    const qsizetype lunghezza = valore.size();
    const qsizetype inizio = record.size();
    switch (tipo) {
    // The resize lays down the blanks, then the text goes over them.
    case 0: {
        // Left-aligned, cut at the width.
        const qsizetype presi = std::min<qsizetype>(lunghezza, larghezza);
        record.resize(inizio + larghezza, QLatin1Char(' '));
        std::copy_n(valore.constData(), presi, record.data() + inizio);
        return true;
    }
    // "7" at width 3 gives "007" and "12345" gives "345". The value is handled as text, so a comma
    // or a minus sign stays where it is: "-750" at width 8 gives "0000-750".
    case 1: {
        // Right-aligned in zeros, its last characters kept.
        const qsizetype presi = std::min<qsizetype>(lunghezza, larghezza);
        record.resize(inizio + larghezza, QLatin1Char('0'));
        std::copy_n(valore.constData() + (lunghezza - presi), presi,
                    record.data() + inizio + (larghezza - presi));
        return true;
    }
    case 2: {
        // An empty value counts as zero and is no failure.
        const auto numero = decimaleDaTesto(valore.isEmpty() ? QStringLiteral("0") : valore);
        if (!numero) {
            valore.clear();
            record += QString(larghezza, QLatin1Char('0'));
            return false;
        }
        // With two decimals "7,5" becomes "750", and at width 10 the field reads "0000000750". The
        // caller gets "750" back without the fill.
        valore = numero->cifreImplicite(decimali);
        record += (QString(larghezza, QLatin1Char('0')) + valore).right(larghezza);
        return true;
    }
    default:
        return true;
    }
}

QString importoListato(const QString& cifre) {
    // Fewer than two characters come back without a comma. Two give an empty integer part: "75"
    // becomes ",75".
    if (cifre.size() < 2)
        return cifre;
    return cifre.left(cifre.size() - 2) + QLatin1Char(',') + cifre.right(2);
}

namespace {

// Nine columns for the nine selectors that the customer record asks for, with dat_ult_modif, the
// column of selector 1, at the head. The order matters to whoever reads by position.
const QList<QLatin1String> kColonneAnagrafica{
    QLatin1String("dat_ult_modif"), QLatin1String("cod_piva"),
    QLatin1String("cod_cfisc"),     QLatin1String("des_ragsoc"),
    QLatin1String("des_indir_res"), QLatin1String("des_localita_res"),
    QLatin1String("cod_cap_res"),   QLatin1String("sig_prov_res"),
    QLatin1String("sig_tel_fis")};

} // namespace

LettureSykot::LettureSykot(ContestoHost host, CollegamentiSykot collegamenti)
    : host_(host), collegamenti_(std::move(collegamenti)), cache_(host),
      anagrafiche_(kColonneAnagrafica) {}

// Replaces an earlier entry for the same code. Afterwards cliente() answers from it without a
// query, also when it is stored with trovato false.
void LettureSykot::ricordaCliente(const QString& codice, const ClienteSykot& cliente) {
    clienti_.insert(codice, cliente);
}

// A remembered customer answers first, found or not. Otherwise one query runs and its result is
// remembered.
Lettura<ClienteSykot> LettureSykot::cliente(const QString& codice) {
    if (const auto it = clienti_.constFind(codice); it != clienti_.constEnd())
        return {it->trovato ? Esito::kTrovato : Esito::kNonTrovato, *it};
    ClienteSykot c;
    const auto r = host_.azienda.primaRiga(
        QStringLiteral("SELECT cod_esterno, cod_titolo, Cod_Pag FROM CO_CLIFOR "
                       "WHERE cod_clifor = ? AND ind_clifor = 'C'"),
        {codice});
    if (r.ok() && r.valore) {
        c.trovato = true;
        c.esterno = Db::testo(r.valore->value(0)).trimmed();
        c.titoloLetto = Db::testo(r.valore->value(1));
        c.titolo = c.titoloLetto.trimmed();
        c.pagamento = Db::testo(r.valore->value(2)).trimmed();
    }
    // Stored before the error check, so a failed read is not tried again: the first call returns
    // the failure, later ones a plain not found.
    clienti_.insert(codice, c);
    if (!r.ok())
        return Lettura<ClienteSykot>::fallita(QStringLiteral("Leggi_CO_CLIFOR"), r.errore, c);
    return {c.trovato ? Esito::kTrovato : Esito::kNonTrovato, c};
}

// A failed read passes on as a failure and a missing article as not found, so an empty text with
// kTrovato means an article whose group is blank.
Lettura<QString> LettureSykot::gruppoArticolo(const QString& articolo) {
    const auto l = cache_.Leggi_MG_ArtBase(articolo, 7);
    if (l.errore())
        return l.fallitaCome<QString>();
    if (!l.trovato())
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, Db::testo(l.valore).trimmed()};
}

// The outcome is kTrovato even for a code without a rate, so callers must test the optional and
// not the outcome.
Lettura<std::optional<DecimaleHost>> LettureSykot::aliquotaIva(const QString& codice) {
    const auto it = aliquote_.constFind(codice);
    if (it != aliquote_.constEnd())
        return {Esito::kTrovato, *it};
    std::optional<DecimaleHost> aliquota;
    const auto l = Leggi_CA_IVA(host_, 0, codice, 0);
    // A code that exists but whose rate does not read as a number counts as rate 0, not as
    // missing. nullopt stays for a code that was not found or whose read failed.
    if (l.trovato())
        aliquota = decimaleDaTesto(l.valore).value_or(DecimaleHost());
    aliquote_.insert(codice, aliquota);
    if (l.errore())
        return l.fallitaCome<std::optional<DecimaleHost>>(aliquota);
    return {Esito::kTrovato, aliquota};
}

Lettura<QString> Leggi_VN_DOCUMENTO(const ContestoHost& host, const QString& prgMovimento,
                                    qint16 selettore) {
    Lettura<QString> l;
    const auto r = host.azienda.primaRiga(
        QStringLiteral("SELECT val_lordo_merce, val_netto_merce, val_tot_iva, Cod_Pag "
                       "FROM VN_DOCUMENTO WHERE prg_movimento = ?"),
        {prgMovimento});
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_VN_DOCUMENTO"), r.errore);
    if (!r.valore) {
        l.esito = Esito::kNonTrovato;
        return l;
    }
    const QSqlRecord& riga = *r.valore;
    // To the cent, with its two decimals ("10,00").
    const auto importo = [](const std::optional<DecimaleHost>& d) {
        return d ? importoListato(d->cifreImplicite(2)) : QString();
    };
    switch (selettore) {
    case 1:
        l.valore = importo(decimaleHost(riga.value(0)));
        break;
    case 2: {
        // Without a gross value the result stays empty. A Null net value counts as 0, so the
        // discount is then the whole gross; 100 gross and 90 net give "10,00".
        const auto lordo = decimaleHost(riga.value(0));
        if (lordo)
            l.valore = importo(*lordo - decimaleHost(riga.value(1)).value_or(DecimaleHost()));
        break;
    }
    case 3:
        l.valore = importo(decimaleHost(riga.value(2)));
        break;
    case 4:
        l.valore = Db::testo(riga.value(3)).trimmed();
        break;
    default:
        break;
    }
    return l;
}

CostruttoreSykot::CostruttoreSykot(const InputRecordSykot& input, ContatoriSykot& contatori,
                                   LettureSykot& letture, MostraFallimento mostra)
    : input_(input), contatori_(contatori), letture_(letture), mostra_(std::move(mostra)) {}

// The totals by class go to zero too, so calling this between two documents would empty what the
// D9 has to write. The VAT codes already told and the kept start of the rows stay as they are.
void CostruttoreSykot::Azzera_Vettori() {
    contatori_.contaRecord.fill(0);
    contatori_.totDocumento.fill(Importo());
    contatori_.totMerce.fill(Importo());
    contatori_.totSconti.fill(Importo());
}

// Shows the message and returns, and the caller goes on with the field. numero and the description
// end the text as in "94-Il codice Iva ...".
void CostruttoreSykot::erroreCampo(int campo, int numero, const QString& descrizione) {
    letture_.host().dialoghi.critico(
        QStringLiteral("Si è verificato un errore sul campo ") + QLatin1Char(' ') +
        QString::number(campo) + QStringLiteral(" della Sub ") + QStringLiteral("Prepara_Record") +
        QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
        QString::number(numero) + QLatin1Char('-') + descrizione);
}

// True has two meanings: the link was found, or it was missing and the user chose to go on, in
// which case codice is empty and the field is filled with blanks or zeros. trovato tells the two
// apart. cliente serves the wording of the question alone.
bool CostruttoreSykot::collegamento(QChar tipo, const QString& codiceHost, const QString& cliente,
                                    const QString& titolo, QString& codice, bool* trovato) {
    const auto ricerca = letture_.collegamenti().Cerca_Campo_su_TAB_Q(tipo, codiceHost);
    if (trovato)
        *trovato = ricerca.trovato;
    if (ricerca.trovato) {
        codice = ricerca.codice;
        return true;
    }
    codice.clear();
    return letture_.host().dialoghi.domandaSiNo(
        ricerca.messaggio + kACapo + QStringLiteral("per il cliente <") + cliente +
            QStringLiteral("> .") + kACapo + QStringLiteral("Vuoi Proseguire ?"),
        titolo, Dialoghi::Icona::Domanda);
}

RecordSykot CostruttoreSykot::Prepara_Record(const QString& tipo, const QString& cliente,
                                             const TestataSykot* testata, const RigaSykot* riga,
                                             const ImportiRigaSykot* importi) {
    RecordSykot r;
    if (tipo == QLatin1String("A0")) {
        // Only the mailbox is padded here. The other parts are joined as they come, so they must
        // already have their full width: with 4, 3, 8 and 4 characters the record has 25.
        r.riga = QStringLiteral("A0") + aSinistra(input_.casella, 4) + input_.annoFinale +
                 input_.progressivo + input_.dataCreazione + input_.oraCreazione;
        return r;
    }
    if (tipo == QLatin1String("C0") || tipo == QLatin1String("D0") || tipo == QLatin1String("Z9")) {
        r.riga = tipo;
        return r;
    }
    if (tipo == QLatin1String("C9")) {
        r.riga = tipo;
        // The customer count in six digits: 42 gives "C9000042".
        QString v = QString::number(contatori_.contaRecord[0]);
        Formatta_Campo(r.riga, v, 1, 6);
        return r;
    }
    // The this-> is needed because the parameter cliente hides the method of the same name.
    if (kTipiCliente.contains(tipo))
        return this->cliente(tipo, cliente);
    // A D1 needs its head, a D2 also its row and amounts. When one is missing, or the type is
    // unknown, the empty record at the end comes back with fine false.
    if ((tipo == QLatin1String("D1") && testata) ||
        (tipo == QLatin1String("D2") && testata && riga && importi))
        return documento(tipo, cliente, *testata, riga, importi);
    if (tipo == QLatin1String("D9"))
        return chiusuraDocumenti();
    return r;
}

RecordSykot CostruttoreSykot::cliente(const QString& tipo, const QString& codice) {
    RecordSykot r;
    // A failed read is shown at once and the value that came with it is used, so the record goes
    // on.
    const auto anagrafica = [&](qint16 id) {
        const auto l = letture_.Leggi_CA_ANAGRAFICHE(codice, id);
        if (l.errore())
            mostra_(l.fallimento);
        return l.valore;
    };
    const auto classe = [&](int da) -> std::optional<QString> {
        // Each of the four fields asks on its own when the link is missing.
        QString c;
        if (!collegamento(QLatin1Char('N'), codice, codice, kTitoloFileExport, c))
            return std::nullopt;
        // The linked code is a run of two-character pieces and da is the offset of the one wanted.
        // After a missing link it is empty, and so is the piece.
        return c.mid(da, 2);
    };
    for (const CampoLayout& f : kLayoutCliente) {
        QString v;
        int tipoCampo = 0;
        switch (f.numero) {
        case 1:
            v = tipo;
            break;
        case 2:
            v = anagrafica(1);
            tipoCampo = 1;
            break;
        case 3:
            v = QStringLiteral("11");
            tipoCampo = 1;
            break;
        case 4:
            v = input_.concessionario;
            break;
        case 5:
        case 6:
            v = codice;
            break;
        case 7:
            v = anagrafica(2);
            tipoCampo = 1;
            break;
        case 8:
            v = anagrafica(3);
            break;
        case 9:
            v = anagrafica(4);
            break;
        case 10:
            v = anagrafica(5);
            break;
        case 11:
        case 13:
            v = anagrafica(6);
            break;
        case 12:
            v = anagrafica(7);
            break;
        case 14:
            v = anagrafica(8);
            break;
        case 15:
            v = anagrafica(9);
            break;
        case 16:
        case 17:
        case 25:
        case 26: {
            // The offsets do not follow the field order: from "AABBCCDD" field 16 takes "BB", 17
            // "AA", 25 "CC" and 26 "DD".
            const int da = f.numero == 16 ? 2 : f.numero == 17 ? 0 : f.numero == 25 ? 4 : 6;
            const auto c = classe(da);
            if (!c) {
                // The record holds just the fields before this one, so a caller must look at fine
                // before writing riga.
                r.fine = true;
                return r;
            }
            v = *c;
            break;
        }
        case 18: {
            tipoCampo = 1;
            // The payment code belongs to the customer's CO_CLIFOR row, not to the master record.
            // If that read fails, the failure is shown first and the link is then searched with
            // the payment code that came back.
            const auto cliente = letture_.cliente(codice);
            if (cliente.errore())
                mostra_(cliente.fallimento);
            const QString pagamento = cliente.valore.pagamento;
            if (!collegamento(QLatin1Char('P'), pagamento, codice, kTitoloFileExport, v)) {
                r.fine = true;
                return r;
            }
            break;
        }
        case 19:
            if (!collegamento(QLatin1Char('X'), codice, codice, kTitoloFileExport, v)) {
                r.fine = true;
                return r;
            }
            break;
        // Fields 20 to 24 have no case: they stay empty texts and fill 42 characters with blanks.
        default:
            break;
        }
        Formatta_Campo(r.riga, v, tipoCampo, f.larghezza);
    }
    return r;
}

// Leaves the counters untouched; documento adds the amounts when the D2 is built. A row with a
// Null goods value gives zeros and conValore false.
ImportiRigaSykot CostruttoreSykot::importiRiga(const RigaSykot& riga) {
    ImportiRigaSykot importi;
    if (!riga.valoreMerce)
        return importi;
    importi.conValore = true;
    // Without a price or a quantity, gross and discount stay zero, while VAT is still worked out
    // from the goods value.
    if (riga.prezzo && riga.quantita) {
        const auto lordo = riga.prezzo->per(*riga.quantita); // exact, at twelve decimals
        importi.lordo = lordo.riscalato<2>();
        // Rounded once, after the subtraction, so the rounding of the gross does not enter the
        // discount. Price 10, quantity 2,5 and value 22,5 give a gross of 25,00 and a discount of
        // 2,50.
        importi.sconto = (lordo - riga.valoreMerce->riscalato<12>()).riscalato<2>();
    }
    const auto letta = letture_.aliquotaIva(riga.codiceIva);
    if (letta.errore())
        importi.fallimento = letta.fallimento;
    const std::optional<DecimaleHost>& aliquota = letta.valore;
    // A rate of zero is a known rate and raises no message; this flag is for a code without one.
    importi.senzaAliquota = !aliquota;
    // VAT is the goods value times the rate over 100: 22,5 at 22 gives 4,95. The divisor is a
    // constant and never zero.
    if (aliquota && !aliquota->zero())
        importi.iva =
            *Importo::quoziente(riga.valoreMerce->per(*aliquota), DecimaleFisso<0>::intero(100));
    return importi;
}

RecordSykot CostruttoreSykot::documento(const QString& tipo, const QString& codice,
                                        const TestataSykot& t, const RigaSykot* riga,
                                        const ImportiRigaSykot* importi) {
    RecordSykot r;
    const bool d1 = tipo == QLatin1String("D1");
    const QChar sep = input_.separatore;
    const QString& titolo = kTitoloTestateDocumenti;
    int classe = 0;
    // D2: the amounts of the row into the document's totals.
    const bool conValore = !d1 && importi->conValore;
    const Importo lordo = conValore ? importi->lordo : Importo();
    const Importo sconto = conValore ? importi->sconto : Importo();
    if (conValore) {
        // Told once for each VAT code, however many rows carry it. The row still counts in the
        // totals, with VAT zero.
        if (importi->senzaAliquota && !contatori_.ivaSegnalate.contains(riga->codiceIva)) {
            contatori_.ivaSegnalate.insert(riga->codiceIva);
            erroreCampo(13, 94,
                        QStringLiteral("Il codice Iva <") + riga->codiceIva +
                            QStringLiteral("> non ha aliquota in CA_IVA"));
        }
        // Each D2 call adds to these totals, so a row must be built once. They are not cleared
        // here: the caller has to zero them before the rows of the next document.
        contatori_.totDocumento[0] = contatori_.totDocumento[0] + lordo;
        contatori_.totDocumento[1] = contatori_.totDocumento[1] + sconto;
        contatori_.totDocumento[2] = contatori_.totDocumento[2] + importi->iva;
    }
    QString stampa;
    stampa.reserve(80);
    // Two blanks stand where the D1 prints its type. D1, D2 and D9 listing lines share the column
    // widths 2, 8, 10, 11, 9 and 9, so a change to one needs the others.
    if (!d1) {
        stampa += QLatin1String("  ");
        stampa += sep;
    }
    r.riga.reserve(d1 ? 80 : 120);
    // A row after the first of its document takes its first six fields from the one before.
    const bool ripreso = !d1 && inizioRighe_.movimento == t.prgMovimento;
    if (ripreso)
        r.riga = inizioRighe_.riga;
    bool daRiprendere = false;
    for (const CampoLayout& f : d1 ? kLayoutD1 : kLayoutD2) {
        // Skipping field 6 also skips its link question and leaves classe at 0, which does no harm
        // because D1 alone reads classe.
        if (ripreso && f.numero <= 6)
            continue;
        QString v;
        int tipoCampo = 0;
        switch (f.numero) {
        case 1:
            v = tipo;
            break;
        case 2:
            v = input_.concessionario;
            break;
        case 3:
            v = t.anagraDiv;
            break;
        case 4:
            v = DateInCifre::aaaammgg(t.datDoc);
            tipoCampo = 1;
            break;
        case 5:
            // Number and series are joined without a separator, "123" and "A" giving "123A", and
            // cut at ten characters. Null parts count as empty.
            v = (t.desNumDoc.isNull() ? QString() : t.desNumDoc.toString().trimmed()) +
                (t.serie.isNull() ? QString() : t.serie.toString().trimmed());
            break;
        case 6:
            tipoCampo = 1;
            if (!collegamento(QLatin1Char('M'), t.tipoDoc, codice, titolo, v, &daRiprendere)) {
                r.fine = true;
                return r;
            }
            // The code linked to the document type doubles as the document class: "02" gives class
            // 2. A missing link the user passed over gives 0, which fields 10 to 12 of the D1
            // report.
            classe = v.trimmed().toInt();
            break;
        default:
            break;
        }
        if (d1) {
            switch (f.numero) {
            case 7:
                v = QStringLiteral("11");
                tipoCampo = 1;
                break;
            case 8:
                v = t.cliente;
                break;
            case 9:
                if (!collegamento(QLatin1Char('X'), t.cliente, codice, titolo, v)) {
                    r.fine = true;
                    return r;
                }
                break;
            case 10:
            case 11:
            case 12:
                // Checked before classe is used as an index. Outside 1 to 3 the message appears
                // for each of the three fields, the amounts are written as zeros and nothing
                // reaches the class totals.
                if (classe < 1 || classe > 3) {
                    erroreCampo(f.numero, 9, QStringLiteral("Indice non incluso nell'intervallo"));
                    v = QStringLiteral("0");
                    tipoCampo = 2;
                } else {
                    // Fields 10, 11 and 12 map to the document's goods, discount and VAT at
                    // indexes 0, 1 and 2.
                    const Importo importo =
                        contatori_.totDocumento[static_cast<size_t>(f.numero - 10)];
                    // The digits of a type-2 field, written as type 1 does the same.
                    v = importo.cifreImplicite(2);
                    tipoCampo = 1;
                    // Goods and discount pass on to the class totals for the D9; VAT is not summed
                    // by class. Building the same D1 twice would count it twice.
                    if (f.numero == 10)
                        contatori_.totMerce[static_cast<size_t>(classe)] =
                            contatori_.totMerce[static_cast<size_t>(classe)] + importo;
                    else if (f.numero == 11)
                        contatori_.totSconti[static_cast<size_t>(classe)] =
                            contatori_.totSconti[static_cast<size_t>(classe)] + importo;
                }
                break;
            case 13:
                tipoCampo = 1;
                if (!collegamento(QLatin1Char('P'), t.pagamento, codice, titolo, v)) {
                    r.fine = true;
                    return r;
                }
                break;
            default:
                break;
            }
        } else {
            switch (f.numero) {
            case 7:
                tipoCampo = 1;
                if (!collegamento(QLatin1Char('Z'), riga->articolo, codice, titolo, v)) {
                    r.fine = true;
                    return r;
                }
                break;
            case 8:
                tipoCampo = 1;
                // Type 1 keeps the decimal comma, unlike the amounts: 2,5 fills the six characters
                // as "0002,5". A Null quantity gives zeros.
                v = riga->quantita ? testoQuantita(*riga->quantita) : QString();
                break;
            case 9:
                tipoCampo = 1;
                v = (conValore ? lordo : Importo()).cifreImplicite(2);
                break;
            case 11:
                // Fields 11 and 12 are marked together when the discount is not zero at the cent,
                // and blank otherwise.
                v = sconto.centesimi() != 0 ? QStringLiteral("F") : QString();
                break;
            case 12:
                v = sconto.centesimi() != 0 ? QStringLiteral("P") : QString();
                break;
            case 13:
                tipoCampo = 1;
                v = (conValore ? sconto : Importo()).cifreImplicite(2);
                break;
            case 15:
                // Exactly the 38 characters of the field, so nothing is cut or filled.
                v = QStringLiteral("00000000  00000000  00000000  00000000");
                break;
            // Fields 10 and 14 have no case and stay blank, four and two characters wide.
            default:
                break;
            }
        }
        Formatta_Campo(r.riga, v, tipoCampo, f.larghezza);
        // Taken right after field 6, when the record holds just the shared 38 characters. If the
        // link was missing nothing is kept, so the next row asks again.
        if (!d1 && daRiprendere && f.numero == 6)
            inizioRighe_ = {t.prgMovimento, r.riga};
        // The listing line.
        if (d1) {
            if (f.numero == 1 || f.numero == 4 || f.numero == 5) {
                aggiungiASinistra(stampa, v, f.larghezza);
                stampa += sep;
            } else if (f.numero >= 10 && f.numero <= 12) {
                // One character more than the record's field, to make room for the comma.
                aggiungiImporto(stampa, v, f.larghezza + 1);
                stampa += sep;
            }
        } else {
            if (f.numero == 7) {
                // Five characters and three blanks fill the eight of the date column in the D1
                // line.
                aggiungiASinistra(stampa, v, 5);
                stampa += QLatin1String("   ");
                stampa += sep;
            } else if (f.numero == 8) {
                aggiungiADestra(stampa, v, 10);
                stampa += sep;
            } else if (f.numero == 9) {
                aggiungiImporto(stampa, v, 11);
                stampa += sep;
            } else if (f.numero == 13) {
                aggiungiImporto(stampa, v, 9);
                stampa += sep;
                // Nine blanks under the VAT column of the D1, as a row prints no VAT.
                stampa.resize(stampa.size() + 9, QLatin1Char(' '));
                stampa += sep;
            }
        }
    }
    r.rigaStampa = stampa;
    return r;
}

// Reads counters and totals without changing them, so its figures are right only after the last
// D1. With 3 heads and 12 rows the record starts "D9000003000012".
RecordSykot CostruttoreSykot::chiusuraDocumenti() {
    RecordSykot r;
    const QChar sep = input_.separatore;
    QString stampa = QStringLiteral("D9") + sep + QStringLiteral("Totale  ") + sep +
                     QString(10, QLatin1Char(' ')) + sep;
    for (const CampoLayout& f : kLayoutD9) {
        QString v;
        int tipoCampo = 2;
        switch (f.numero) {
        case 1:
            v = QStringLiteral("D9");
            tipoCampo = 0;
            break;
        case 2:
            v = QString::number(contatori_.contaRecord[1]);
            tipoCampo = 1;
            break;
        case 3:
            v = QString::number(contatori_.contaRecord[2]);
            tipoCampo = 1;
            break;
        case 4:
            // Classes 1 and 2 are summed into fields 4 and 5, while class 3 goes alone into fields
            // 6 and 7.
            v = (contatori_.totMerce[1] + contatori_.totMerce[2]).cifreImplicite(2);
            tipoCampo = 1;
            break;
        case 5:
            v = (contatori_.totSconti[1] + contatori_.totSconti[2]).cifreImplicite(2);
            tipoCampo = 1;
            break;
        case 6:
            v = contatori_.totMerce[3].cifreImplicite(2);
            tipoCampo = 1;
            break;
        case 7:
            v = contatori_.totSconti[3].cifreImplicite(2);
            tipoCampo = 1;
            break;
        default:
            break;
        }
        Formatta_Campo(r.riga, v, tipoCampo, f.larghezza);
        // The listing shows the totals of classes 1 and 2 alone; those of class 3 appear in the
        // record but not here. The blank last column is the VAT one.
        if (f.numero == 4)
            stampa += aDestra(importoListato(v), 11) + sep;
        else if (f.numero == 5)
            stampa += aDestra(importoListato(v), 9) + sep + QString(9, QLatin1Char(' ')) + sep;
    }
    r.rigaStampa = stampa;
    return r;
}

} // namespace Sykot
