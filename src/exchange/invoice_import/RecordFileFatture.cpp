/*
 * Turns the bytes of a semicolon-separated invoice file into numbered lines and fills head, row,
 * VAT and instalment records from their fields. The head has to be read first: its key is what
 * RigheDocumenti looks up the document's other lines by, and its date stands in for missing due
 * dates. Each Scorpora_ reader splits its line with campi, takes fields by position counted from 1
 * and gives up at the first one that does not read. Amounts stay text, in point form or number
 * form, and valorePunto turns either into a double for arithmetic.
 */
#include "exchange/invoice_import/RecordFileFatture.h"

#include "core/Arrotondamenti.h"
#include "core/CampiFissi.h"
#include "core/PuliziaTesto.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace FileFatture {

namespace {

const QString kAttesoNumero = QStringLiteral("un numero");
const QString kAttesaData = QStringLiteral("una data gg/mm/aaaa");

// True for an empty or unreadable text as well as for "0" and "0.00", because valorePunto gives 0
// for what it cannot read.
bool zeroFatture(const QString& testo) {
    return valorePunto(testo) == 0.0;
}

CampoErrato erratoFatture(int campo, const QString& testo, const QString& atteso) {
    CampoErrato e;
    e.campo = campo;
    e.testo = testo;
    e.atteso = atteso;
    return e;
}

// An amount or quantity in point form, thousands points included; a text that is no number
// refuses its line.
std::optional<CampoErrato> puntoControllato(int campo, const QString& testo, QString& valore) {
    valore = formaPunto(testo);
    if (!numeroPunto(valore))
        return erratoFatture(campo, testo, kAttesoNumero);
    return std::nullopt;
}

std::optional<CampoErrato> numeroControllato(int campo, const QString& testo, QString& valore) {
    const auto letto = formaNumero(testo);
    if (!letto || !numeroPunto(*letto))
        return erratoFatture(campo, testo, kAttesoNumero);
    valore = *letto;
    return std::nullopt;
}

// An empty text is refused here too; readers for which the date is optional test for empty before
// calling.
std::optional<CampoErrato> dataControllata(int campo, const QString& testo, QString& valore) {
    const auto data = dataAnnoMeseGiorno(testo);
    if (!data)
        return erratoFatture(campo, testo, kAttesaData);
    valore = *data;
    return std::nullopt;
}

} // namespace

QList<RigaFile> daByte(const QByteArray& contenuto) {
    const QString testo = Cp1252::decode(contenuto);
    QList<RigaFile> righe;
    qsizetype inizio = 0;
    int numero = 0;
    const qsizetype n = testo.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        // Blank lines are kept and counted, so the number in an error message is the line's real
        // position in the file.
        righe.append({++numero, testo.mid(inizio, i - inizio)});
        // CR LF is one line end. Without skipping the LF, such a file would gain an empty line
        // after each real one and the numbers would run double.
        if (c == u'\r' && i + 1 < n && testo.at(i + 1) == u'\n')
            ++i;
        inizio = i + 1;
    }
    // A last line without a line end still counts, while a file that closes with one gets no extra
    // empty line.
    if (inizio < n)
        righe.append({++numero, testo.mid(inizio)});
    return righe;
}

QList<RigaFile> righeDocumento(const QList<RigaFile>& righe, const QString& prefisso,
                               const QString& chiave, const QString& prefisso2) {
    // Builds its index for this one call and drops it; to look up several documents keep one
    // RigheDocumenti instead.
    return RigheDocumenti(righe).righeDocumento(prefisso, chiave, prefisso2);
}

const QHash<QString, QList<qsizetype>>& RigheDocumenti::indice(const QString& prefisso,
                                                               int separatori) const {
    // The number of separators is part of the cache key because it decides where a line's key
    // ends. The index is built on the first request and then kept, so the list of lines, held by
    // reference, must outlive this object and not change after that. This const method writes to
    // the cache, so threads must not share an object without a lock.
    const auto chiave = std::make_pair(prefisso, separatori);
    auto trovato = indici_.find(chiave);
    if (trovato != indici_.end())
        return trovato->second;
    // The returned reference stays valid when later calls add other indexes, since std::map does
    // not move its elements.
    QHash<QString, QList<qsizetype>>& indice = indici_[chiave];
    for (qsizetype i = 0; i < righe_.size(); ++i) {
        const QString& testo = righe_.at(i).testo;
        if (!testo.startsWith(prefisso))
            continue;
        // Starts on the ";" that closes the prefix and steps over separatori + 1 more. With prefix
        // "C;Corpo;" and one separator, "C;Corpo;a;b;x;" goes from position 7 to 9 to 11, and the
        // key is the 3 characters from position 8, "a;b".
        qsizetype fine = prefisso.size() - 1;
        for (int n = 0; n <= separatori && fine >= 0; ++n)
            fine = testo.indexOf(u';', fine + 1);
        // A line with too few separators ends the search at -1 and is left out, since it cannot
        // hold a whole key.
        if (fine >= 0)
            indice[testo.mid(prefisso.size(), fine - prefisso.size())].append(i);
    }
    return indice;
}

QList<RigaFile> RigheDocumenti::righeDocumento(const QString& prefisso, const QString& chiave,
                                               const QString& prefisso2) const {
    // A line of the key begins with the prefix, the key's text and its separators, then ";".
    const int separatori = static_cast<int>(chiave.count(u';'));
    const QList<qsizetype> prime = indice(prefisso, separatori).value(chiave);
    const QList<qsizetype> seconde =
        prefisso2.isEmpty() ? QList<qsizetype>() : indice(prefisso2, separatori).value(chiave);
    QList<qsizetype> posizioni;
    posizioni.reserve(prime.size() + seconde.size());
    // std::merge needs both lists sorted; they are, because indice appends positions in rising
    // order. The result is therefore in file order, and equal positions lie side by side as
    // std::unique requires.
    std::merge(prime.cbegin(), prime.cend(), seconde.cbegin(), seconde.cend(),
               std::back_inserter(posizioni));
    // A line both prefixes begin is one line.
    posizioni.erase(std::unique(posizioni.begin(), posizioni.end()), posizioni.end());
    QList<RigaFile> trovate;
    trovate.reserve(posizioni.size());
    for (const qsizetype p : std::as_const(posizioni))
        trovate.append(righe_.at(p));
    return trovate;
}

QStringList campi(const QString& riga, int massimo) {
    QStringList letti;
    qsizetype da = 0;
    // The limit also shields the readers: fields beyond massimo never reach their switch. A short
    // line gives a short list, and the record then keeps its defaults for the absent fields.
    while (letti.size() < massimo) {
        const qsizetype fine = riga.indexOf(u';', da);
        if (fine < 0)
            break;
        letti.append(senzaSpaziEsterni(riga.mid(da, fine - da)));
        da = fine + 1;
    }
    return letti;
}

void Controlla_Campo_Num(QString& Vl_Str) {
    if (senzaSpaziEsterni(Vl_Str).isEmpty()) {
        Vl_Str = QStringLiteral("0.00");
        return;
    }
    const qsizetype virgola = Vl_Str.indexOf(u',');
    // Only the first comma is changed, so "1,234,5" becomes "1.234,5", which numeroPunto then
    // refuses.
    if (virgola >= 0)
        Vl_Str[virgola] = u'.';
    const qsizetype meno = Vl_Str.indexOf(u'-');
    // Drops whatever stands before the sign: "EUR -5,20" has already become "EUR -5.20" and ends
    // as "-5.20". A sign in first place needs no change.
    if (meno > 0)
        Vl_Str = Vl_Str.mid(meno);
}

QString formaPunto(const QString& campo) {
    QString valore = senzaSpaziEsterni(campo);
    Controlla_Campo_Num(valore);
    return valore;
}

QString testoNumero(double valore) {
    if (valore == 0.0 || !std::isfinite(valore))
        return QStringLiteral("0");
    // Fifteen significant digits hide binary residue: 122.1 - 100 is held as 22.09999..., and is
    // written "22.1".
    QString testo = QString::number(valore, 'g', 15);
    // The 'g' format turns to an exponent for very small or very large values, which decimalePunto
    // would refuse. 0.00005 comes out as "5e-05", is rewritten with 15 decimals and trimmed to
    // "0.00005"; a value too small for 15 decimals ends as "0".
    if (testo.contains(u'e')) {
        testo = QString::number(valore, 'f', 15);
        if (testo.contains(u'.')) {
            while (testo.endsWith(u'0'))
                testo.chop(1);
            if (testo.endsWith(u'.'))
                testo.chop(1);
        }
    }
    return testo;
}

std::optional<QString> formaNumero(const QString& campo) {
    const QString pulito = senzaSpaziEsterni(campo);
    if (pulito.isEmpty())
        return QStringLiteral("0");
    const auto letto = ConversioniNumeriche::numeroItaliano(pulito);
    if (!letto || !std::isfinite(*letto))
        return std::nullopt;
    return testoNumero(*letto);
}

std::optional<QString> decimalePunto(const QString& testo) {
    // A single point is taken as the decimal mark whatever follows it, so "1.234" is a little over
    // one. Thousands points are recognised only when a further point follows, as in "1.234.5",
    // which is 1234.5.
    static const QRegularExpression semplice(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression migliaia(
        QStringLiteral("^[+-]?[0-9]{1,3}(\\.[0-9]{3})+\\.[0-9]*$"));
    if (semplice.match(testo).hasMatch())
        return testo;
    if (!migliaia.match(testo).hasMatch())
        return std::nullopt;
    // The last point is kept as the decimal mark and only those to its left are removed:
    // "1.234.567" becomes "1234.567".
    const qsizetype decimale = testo.lastIndexOf(u'.');
    return testo.left(decimale).remove(u'.') + testo.mid(decimale);
}

bool numeroPunto(const QString& testo) {
    return decimalePunto(testo).has_value();
}

double valorePunto(const QString& testo) {
    const auto decimale = decimalePunto(testo);
    if (!decimale)
        return 0.0;
    bool ok = false;
    const double v = decimale->toDouble(&ok);
    return ok ? v : 0.0;
}

QString CampoErrato::messaggio(int numeroRiga) const {
    return QStringLiteral("Sulla riga n.<") + QString::number(numeroRiga) +
           QStringLiteral("> del file il campo n.<") + QString::number(campo) +
           QStringLiteral("> contiene <") + testo + QStringLiteral(">, che non è ") + atteso;
}

std::optional<QString> dataAnnoMeseGiorno(const QString& testo) {
    static const QRegularExpression forma(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    if (!forma.match(testo).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape; QDate refuses days that do not exist, such as 31/02/2024.
    const QDate data = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return testo.mid(6, 4) + u'-' + testo.mid(3, 2) + u'-' + testo.left(2);
}

std::optional<CampoErrato> Scorpora_TFATTU(QString& riga, const ParametriLettura& parametri,
                                           Testata_Fattura& testata, QString& Chiave_Fattura) {
    testata = Testata_Fattura{};
    // These codes have non-empty defaults in the struct. They are blanked here and set again only
    // after the line has been accepted, so a refused head carries none of the defaults.
    testata.cod_pag.clear();
    testata.cod_listino.clear();
    testata.cod_reg_iva.clear();
    testata.cod_dep_mov.clear();
    testata.cod_agenzia_azi.clear();
    Chiave_Fattura.clear();
    Elimina_Car_Speciali(riga);
    const QStringList f = campi(riga, 13);
    std::optional<CampoErrato> errore;
    // Stops at the first refused field. An error in field 12 or 13 therefore leaves the complete
    // key, while a bad date in field 6 leaves it without field 7.
    for (int numero = 1; numero <= f.size() && !errore; ++numero) {
        const QString& campo = f.at(numero - 1);
        switch (numero) {
        case 3:
            Chiave_Fattura = campo;
            if (campo.isEmpty())
                break;
            // Digits sort before "A", so "01234567890" is taken as a VAT number and a text
            // beginning with a letter as a tax code.
            if (campo.at(0).unicode() < u'A') {
                testata.cod_piva = campo;
                testata.Tipo_Chiave = QStringLiteral("P");
            } else {
                testata.cod_cfisc = campo;
                testata.Tipo_Chiave = QStringLiteral("C");
            }
            break;
        case 4:
        case 7:
            Chiave_Fattura += u';' + campo;
            if (numero == 7)
                testata.des_num_doc = campo;
            break;
        case 5:
            Chiave_Fattura += u';' + campo;
            testata.Tipo_Doc_File = campo;
            testata.sig_serie_doc =
                senzaSpaziEsterni(campo.toUpper() == QStringLiteral("FATTQUO") ? parametri.serie02
                                                                               : parametri.serie01);
            break;
        case 6:
            Chiave_Fattura += u';' + campo;
            errore = dataControllata(numero, campo, testata.dat_doc);
            break;
        case 9:
            testata.cod_cfisc = campo;
            break;
        case 10:
            testata.cod_pag = campo;
            break;
        case 12: {
            QString v;
            errore = numeroControllato(numero, campo, v);
            testata.val_lordo_merce = testata.val_netto_merce = testata.val_tot_imp = v;
            break;
        }
        case 13: {
            QString v;
            errore = numeroControllato(numero, campo, v);
            if (errore)
                break;
            testata.val_tot_doc = testata.val_tot_dapag = v;
            // The VAT total is field 13 less the net amount from field 12, which has been read by
            // then: "1.220,00" and "1.000,00" give "220".
            testata.val_tot_iva = testoNumero(valorePunto(testata.val_tot_doc) -
                                              valorePunto(testata.val_netto_merce));
            break;
        }
        default:
            break;
        }
    }
    // Fields 4 to 7 are appended even when field 3 is empty, which would leave a text such as
    // ";a;b". The head is still accepted if its date is good, so callers must be ready for an
    // empty key.
    if (testata.Tipo_Chiave.isEmpty())
        Chiave_Fattura.clear(); // never the key of another document
    if (errore)
        return errore;
    // Reached when the line ends before field 6; an empty field 6 has already been refused in the
    // loop.
    if (testata.dat_doc.isEmpty())
        return erratoFatture(6, QString(), kAttesaData);
    testata.cod_listino = QStringLiteral("1");
    testata.cod_reg_iva = QStringLiteral("1");
    testata.cod_dep_mov = QStringLiteral("000");
    if (testata.cod_pag.isEmpty())
        testata.cod_pag = QStringLiteral("1");
    const QString agenzia = senzaSpaziEsterni(parametri.agenziaAzienda);
    testata.cod_agenzia_azi = agenzia.isEmpty() ? QStringLiteral("1") : agenzia;
    return std::nullopt;
}

std::optional<CampoErrato> Scorpora_RFATTU(QString riga, const QString& Contro_P,
                                           const ParametriLettura& parametri, Riga_Fattura& r) {
    // The prefix is tested on the line as read, before Elimina_Car_Speciali may change it. The 16
    // characters are the length of kPiede.
    const bool piede = riga.left(16) == kPiede;
    Elimina_Car_Speciali(riga);
    r = Riga_Fattura{};
    // Stopping a footer at 15 fields keeps cases 16 and 19 from overwriting its VAT code and
    // amount, which is why those cases do not test piede.
    const QStringList f = campi(riga, piede ? 15 : 20);
    for (int numero = 1; numero <= f.size(); ++numero) {
        const QString& campo = f.at(numero - 1);
        std::optional<CampoErrato> errore;
        switch (numero) {
        case 6:
            if (!campo.isEmpty())
                errore = dataControllata(numero, campo, r.dat_doc);
            break;
        case 9:
            r.cod_cpartita = campo;
            break;
        case 11:
            if (piede) {
                r.des_articolo_riga = campo;
                r.ind_tiporiga = QStringLiteral("F");
                r.cod_art.clear();
            } else {
                r.cod_art = campo;
                r.ind_tiporiga = QStringLiteral("A");
            }
            break;
        case 12:
            if (piede) {
                errore = puntoControllato(numero, campo, r.prz_merce);
                r.val_importo_doc = r.prz_merce;
                // A footer charge counts as one unit, so its price and its amount are the same.
                r.qta_merce = QStringLiteral("1");
                r.cod_um_doc = QStringLiteral("N.");
            } else {
                r.des_articolo_riga = campo;
            }
            break;
        case 13:
            if (piede)
                r.cod_iva = campo;
            else
                r.cod_um_doc = QStringLiteral("N.");
            break;
        case 14:
            if (!piede)
                errore = puntoControllato(numero, campo, r.qta_merce);
            break;
        case 15:
            if (!piede)
                errore = numeroControllato(numero, campo, r.prz_merce);
            break;
        case 16:
            r.cod_iva = campo;
            break;
        case 19:
            errore = numeroControllato(numero, campo, r.val_importo_doc);
            break;
        default:
            break;
        }
        if (errore)
            return errore;
    }
    // The type is settled before a missing quantity is filled in below. With quantity 0 and price
    // 10 the row becomes "D", then gets quantity 1 and amount 10, and its empty VAT code stays
    // empty.
    if (zeroFatture(r.qta_merce) || zeroFatture(r.prz_merce) || r.ind_tiporiga.isEmpty())
        r.ind_tiporiga = QStringLiteral("D");
    const bool descrittiva = r.ind_tiporiga == QStringLiteral("D");
    if (r.cod_um_doc.isEmpty() && !descrittiva)
        r.cod_um_doc = QStringLiteral("N.");
    if (r.des_articolo_riga.isEmpty())
        r.des_articolo_riga = QStringLiteral("Riga Vuota");
    if (zeroFatture(r.qta_merce) && !zeroFatture(r.prz_merce))
        r.qta_merce = QStringLiteral("1");
    // An amount given by the line stands, even if it differs from price times quantity; only a
    // zero or missing one is worked out, for example 3 at 1.15 gives 3.45.
    if (zeroFatture(r.val_importo_doc)) {
        r.val_importo_doc = testoNumero(
            Arrotonda_Due_Decimali(valorePunto(r.prz_merce) * valorePunto(r.qta_merce)));
    }
    if (r.cod_iva.isEmpty() && !descrittiva)
        r.cod_iva = senzaSpaziEsterni(parametri.ivaSpese);
    // Only the text of exactly seven zeros is replaced by the caller's account; an empty one stays
    // empty.
    if (r.cod_cpartita == QStringLiteral("0000000"))
        r.cod_cpartita = Contro_P;
    return std::nullopt;
}

std::optional<CampoErrato> Scorpora_RIGHE_IVA(const QString& riga, Riga_Iva& iva) {
    iva = Riga_Iva{};
    const QStringList f = campi(riga, 13);
    for (int numero = 1; numero <= f.size(); ++numero) {
        const QString& campo = f.at(numero - 1);
        std::optional<CampoErrato> errore;
        if (numero == 9) {
            iva.cod_iva = campo;
        } else if (numero == 11) {
            errore = puntoControllato(numero, campo, iva.val_netto_merce);
            // The line gives one taxable amount, which serves as both net goods and taxable total.
            // Fields the line lacks stay "0", while blank ones become "0.00".
            iva.val_tot_imp = iva.val_netto_merce;
        } else if (numero == 13) {
            errore = puntoControllato(numero, campo, iva.val_tot_iva);
        }
        if (errore)
            return errore;
    }
    return std::nullopt;
}

std::optional<CampoErrato> Scorpora_RIGHE_SCA(const QString& riga, const QString& dataDocumento,
                                              Riga_Scadenza& scadenza) {
    scadenza = Riga_Scadenza{};
    const QStringList f = campi(riga, 10);
    for (int numero = 1; numero <= f.size(); ++numero) {
        const QString& campo = f.at(numero - 1);
        std::optional<CampoErrato> errore;
        // A blank due date is no error here, unlike the head's date; the document's date is put in
        // after the loop, which also covers a line that ends before field 9.
        if (numero == 9 && !campo.isEmpty())
            errore = dataControllata(numero, campo, scadenza.dat_scadenza);
        else if (numero == 10)
            errore = puntoControllato(numero, campo, scadenza.val_scadenza);
        if (errore)
            return errore;
    }
    if (scadenza.dat_scadenza.isEmpty())
        scadenza.dat_scadenza = dataDocumento;
    return std::nullopt;
}

} // namespace FileFatture
