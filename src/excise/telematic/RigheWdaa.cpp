/*
 * Builds the "|" separated rows of the W-DAA files from party, article and movement values, and
 * collects a movement's rows until they can be written together. The Prepara_Riga functions chain
 * fields onto a RigaWdaa, so the order of the calls is the order of the fields in the row. The TE
 * row leaves with a zero duty field and its offset; MovimentoWdaa keeps both and puts the total
 * there in fineMovimento, once it is known. RigheMovimentiWdaa keeps blocks already built and
 * reuses them while their key values stay the same. File failures go to Dialoghi and are not
 * returned to the caller.
 */
#include "excise/telematic/RigheWdaa.h"

#include "core/Formattazione.h"
#include "core/RecordTelematico.h"
#include "core/TestoData.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QHash>

#include <array>
#include <optional>
#include <utility>

namespace {

QString isoMinuscolo(const ParteWdaa& parte) {
    return parte.isoNazione.trimmed().toLower();
}

QString riportoFile(const QString& routine, const ErroreFile& errore) {
    return QStringLiteral("Si è verificato un errore sul campo 0 della Sub ") + routine +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           QString::number(errore.numero) + u'-' + errore.riporto();
}

} // namespace

// One object built at the first call and shared by the rows and by testoNumeroWdaa, so numbers
// made outside a row carry the same decimal sign as the row format.
const FormaRecordTelematico& formaWdaa() {
    static const FormaRecordTelematico forma{u'|', false, QStringLiteral("|\r\n"), u','};
    return forma;
}

RigaWdaa& RigaWdaa::testo(const QString& valore, int larghezza) {
    record_.campoTagliato(valore, RecordTelematico::Adatta::Testo, larghezza);
    return *this;
}

RigaWdaa& RigaWdaa::zeri(const QString& valore, int larghezza) {
    record_.campoTagliato(valore, RecordTelematico::Adatta::Zeri, larghezza);
    return *this;
}

RigaWdaa& RigaWdaa::spazi(int quanti) {
    record_.campiDiUnBianco(quanti);
    return *this;
}

QString testoNumeroWdaa(double valore) {
    return formaWdaa().numero(valore);
}

// Reads the digits that open the trimmed last two characters and stops at the first other
// character: "Via Roma 12" gives "12", "Via Roma 7A" gives "7". With no digit there, as in "Piazza
// Duomo", toInt of the empty text gives 0 and the result is "0".
QString numeroCivico(const QString& indirizzo) {
    const QString coda = indirizzo.right(2).trimmed();
    qsizetype cifre = 0;
    while (cifre < coda.size() && coda[cifre].isDigit())
        ++cifre;
    return QString::number(coda.left(cifre).toInt());
}

// Takes the two characters at each end, so the separator between hours and minutes does not
// matter: "08:30" gives "083000". "00:00" would give "000000" and is replaced by "100000".
QString oraInizioTrasporto(const QString& ora) {
    const QString t = ora.left(2) + ora.right(2) + QStringLiteral("00");
    return t == QStringLiteral("000000") ? QStringLiteral("100000") : t;
}

// Cuts at the first underscore, so later ones stay in the code: "DITTA_A_1" gives "A_1". A name
// without an underscore is returned whole.
QString codiceAziendaDaDatabase(const QString& nomeDbAzienda) {
    const qsizetype trattino = nomeDbAzienda.indexOf(u'_');
    return trattino < 0 ? nomeDbAzienda : nomeDbAzienda.mid(trattino + 1);
}

// Slices by fixed position: "ABCD12WXYZ" gives cpa "ABCD", taric "12" and cadd "WXYZ". A shorter
// text leaves the missing codes empty, because mid past the end returns an empty string. The
// article's own CADD is applied last so that it wins.
CodiciAccisaArticolo codiciAccisaArticolo(const std::optional<QString>& nomenclatura,
                                          const QString& caddArticolo) {
    CodiciAccisaArticolo c;
    if (nomenclatura) {
        c.cpa = nomenclatura->mid(0, 4).trimmed();
        c.taric = nomenclatura->mid(4, 2).trimmed();
        c.cadd = nomenclatura->mid(6, 4).trimmed();
    }
    if (!caddArticolo.isEmpty())
        c.cadd = caddArticolo.trimmed();
    return c;
}

// The blank field between address and town holds a place in the layout; without it the town and
// the fields after it would move one place to the left.
QString Prepara_Riga_WDAA_ANAGRA(const ParteWdaa& p, const QString& tipoSoggetto) {
    return RigaWdaa(320)
        .testo(p.codice, 6)
        .testo(p.tipoDichiarazioneIva, 1)
        .testo(p.ragioneSociale, 60)
        .testo(p.partitaIva, 11)
        .testo(p.codiceFiscale, 16)
        .testo(p.codiceAccisa, 16)
        .testo(p.indirizzo, 60)
        .spazi(1)
        .testo(p.localita, 50)
        .testo(p.cap, 5)
        .testo(p.desNazione, 20)
        .testo(p.isoNazione, 3)
        .testo(tipoSoggetto, 1)
        .riga();
}

// Missing taric and cadd codes get width 0, which writes an empty field instead of blanks while
// the number of fields stays the same.
QString Prepara_Riga_WDAA_ANAART(const ArticoloWdaa& a) {
    return RigaWdaa(128)
        .testo(a.codice, 20)
        .testo(a.descrizione, 60)
        .testo(a.codici.cpa, 4)
        .testo(a.codici.taric, a.codici.taric.isEmpty() ? 0 : 2)
        .testo(a.unitaMisura, 3)
        .testo(a.nomenclatura, 8)
        .testo(a.codici.cadd, a.codici.cadd.isEmpty() ? 0 : 4)
        .riga();
}

// The company, twice: consignor and place of dispatch.
const RigaWdaa& RigheMovimentiWdaa::bloccoAzienda(const QString& codiceAccisa,
                                                  const ParteWdaa& az) {
    // The key has to list each value that the lambda writes; a value used there but left out of
    // the key would keep its old text after a change. The street number needs no entry because it
    // is derived from the address.
    return azienda_.di({codiceAccisa, az.ragioneSociale, az.indirizzo, az.cap, az.localita},
                       [&](RigaWdaa& r) {
                           const QString civico = numeroCivico(az.indirizzo);
                           for (int volta = 0; volta < 2; ++volta)
                               r.testo(codiceAccisa, 18)
                                   .testo(az.ragioneSociale, 50)
                                   .testo(az.indirizzo, 50)
                                   .testo(civico, 2)
                                   .testo(az.cap, 5)
                                   .testo(az.localita, 50)
                                   .testo(QStringLiteral("it"), 2);
                       });
}

// The consignee and the place of delivery, up to the transport fields.
const RigaWdaa& RigheMovimentiWdaa::bloccoDestinatario(const ParteWdaa& de) {
    // The key holds the raw values, before the postcode default and the lower-case country code
    // are worked out, since both follow from it. A new field taken from the party must be added to
    // the key as well.
    return destinatario_.di(
        {de.codiceAccisa, de.ragioneSociale, de.indirizzo, de.cap, de.localita, de.isoNazione},
        [&](RigaWdaa& r) {
            // A blank postcode becomes "00000", padded to the width of 10 like a real one, in both
            // the consignee and the delivery address.
            const QString cap = de.cap.trimmed().isEmpty() ? QStringLiteral("00000") : de.cap;
            const QString civico = numeroCivico(de.indirizzo);
            const QString iso = isoMinuscolo(de);
            r.testo(de.codiceAccisa, 18)
                .testo(de.ragioneSociale, 50)
                .testo(de.indirizzo, 50)
                .testo(civico, 11)
                .testo(cap, 10)
                .testo(de.localita, 50)
                .testo(iso, 2)
                .testo({}, 2)
                .spazi(1)
                .testo({}, 18)
                .testo(de.ragioneSociale, 50)
                .testo(de.indirizzo, 50)
                .testo(civico, 11)
                .testo(cap, 10)
                .testo(de.localita, 50)
                .testo(iso, 2)
                .spazi(1)
                .testo(QStringLiteral("3"), 2)
                .spazi(7);
        });
}

// Fields before the duty field decide its offset, so the order of the steps matters. With period
// start "20240101", number "12" and series "A" the reference field reads "2024-12/A"; without a
// series it reads "2024-12".
RigaTestataWdaa RigheMovimentiWdaa::Prepara_Riga_WDAA_TESTATA(const TestataWdaa& t) {
    const QString numero = t.numero.trimmed();
    const QString numeroESerie =
        t.serie.trimmed().isEmpty() ? numero : numero + u'/' + t.serie.trimmed();
    const QString dataDoc = aaaammggDellaData(t.dataDocumento);
    const ParteWdaa& de = t.destinatario;
    RigaWdaa r(1200);
    r.testo(QStringLiteral("TE"), 2)
        .testo(t.codiceAccisa, 18)
        .zeri(numero, 8)
        .testo(t.inizioPeriodo.left(4) + u'-' + numeroESerie, 20)
        .testo(dataDoc, 8)
        .testo(QStringLiteral("1"), 1)
        .testo(QStringLiteral("4"), 1)
        .testo(QStringLiteral("D"), 1)
        .zeri(QStringLiteral("2"), 2)
        .zeri(QStringLiteral("1"), 1)
        .zeri(QStringLiteral("0"), 1);
    r.campi(bloccoAzienda(t.codiceAccisa, t.azienda));
    r.spazi(1).testo(t.ufficio, 8);
    r.campi(bloccoDestinatario(de));
    // Without a carrier an empty party is used with width 0, so the seven carrier fields are still
    // written, but empty, and the following fields keep their places.
    const ParteWdaa vettore = t.vettore.value_or(ParteWdaa{});
    const bool conVettore = t.vettore.has_value();
    r.testo(vettore.partitaIva, conVettore ? 35 : 0)
        .testo(vettore.ragioneSociale, conVettore ? 50 : 0)
        .testo(vettore.indirizzo, conVettore ? 50 : 0)
        .vuoto()
        .testo(vettore.cap, conVettore ? 5 : 0)
        .testo(vettore.localita, conVettore ? 50 : 0)
        .testo(isoMinuscolo(vettore), conVettore ? 2 : 0);
    // An invalid transport date falls back to the document date. A blank campo13 is replaced by
    // the excise code followed by "0001"; a code of 13 characters then fills the 17 of the field
    // exactly.
    r.testo(numero, 8)
        .testo(dataDoc, 8)
        .zeri(QStringLiteral("1"), 1)
        .testo(t.inizioTrasporto.isValid() ? aaaammggDellaData(t.inizioTrasporto) : dataDoc, 8)
        .testo(oraInizioTrasporto(t.oraTrasporto), 6)
        .zeri(QStringLiteral("1"), 4)
        .testo(t.campo13.trimmed().isEmpty() ? t.codiceAccisa.trimmed() + QStringLiteral("0001")
                                             : t.campo13,
               17)
        .zeri(QStringLiteral("C"), 1);
    RigaTestataWdaa risultato;
    // Must be read after the last field before the duty and before the duty itself is added: it is
    // then the index of the first of the twelve zeros, which fineMovimento overwrites. Fields
    // added later do not move it.
    risultato.P_TT_Acc = static_cast<int>(r.lunghezzaInizio());
    r.testo(QStringLiteral("000000000000"), 12)
        .spazi(11)
        .testo(isoMinuscolo(de), 2)
        .testo(de.eori, 17);
    risultato.riga = r.riga();
    return risultato;
}

// Keeps just the last row, which serves consecutive movements with the same plate and carrier
// country. A missing carrier and a carrier with an empty country are different keys: the first
// gives an empty country field, the second two blanks. "XXXXXX" stands in for the plate when it is
// blank or there is no carrier.
QString RigheMovimentiWdaa::Prepara_Riga_WDAA_TRASPORTO(const QString& targa,
                                                        const std::optional<QString>& isoVettore) {
    if (trasporto_.chiave && trasporto_.chiave->first == targa &&
        trasporto_.chiave->second == isoVettore)
        return trasporto_.riga;
    const QString t = targa.trimmed();
    // The key is cleared before the row is rebuilt and set again afterwards, so an exception in
    // between cannot leave an old key beside a different row.
    trasporto_.chiave.reset();
    trasporto_.riga =
        RigaWdaa(64)
            .testo(QStringLiteral("DT"), 2)
            .zeri(QStringLiteral("2"), 2)
            .testo(isoVettore && !t.isEmpty() ? t : QStringLiteral("XXXXXX"), 35)
            .vuoto()
            .vuoto()
            .vuoto()
            .vuoto()
            .testo(isoVettore.value_or(QString()).trimmed().toLower(), isoVettore ? 2 : 0)
            .riga();
    trasporto_.chiave = std::pair{targa, isoVettore};
    return trasporto_.riga;
}

// Weights are multiplied by the quantity and then rounded to two decimals: 1.3 by 12 gives "15,6",
// zero-filled to "00000000015,6". The fields after them depend on the article alone and come from
// the block kept for its code.
QString RigheMovimentiWdaa::Prepara_Riga_WDAA_DETTAGLI(const ArticoloWdaa& a, double litri,
                                                       double quantitaMerce) {
    // The reference points into the cache, where a later call may rebuild or clear the entry, so
    // it is copied into the row at once.
    const RigaWdaa& campiArticolo = articoli_.di(
        a.codice, {a.gradoAlcolico, a.codici.taric, a.codici.cadd, a.codice}, [&](RigaWdaa& r) {
            const QString grado = a.gradoAlcolico.trimmed();
            r.spazi(1)
                .zeri(grado.isEmpty() ? QStringLiteral("0") : grado, 5)
                .spazi(7)
                .testo(a.codici.taric, a.codici.taric.isEmpty() ? 0 : 2)
                .testo(a.codici.cadd, 4)
                .spazi(5)
                .testo(a.codice, 20);
        });
    return RigaWdaa(160)
        .testo(QStringLiteral("DD"), 2)
        .testo(a.codici.cpa, 4)
        .testo(a.nomenclatura, 8)
        .zeri(testoNumeroWdaa(litri), 12)
        .zeri(testoNumeroWdaa(Arrotonda_Due_Decimali(a.pesoLordo * quantitaMerce)), 13)
        .zeri(testoNumeroWdaa(Arrotonda_Due_Decimali(a.pesoNetto * quantitaMerce)), 13)
        .campi(campiArticolo)
        .riga();
}

// A Null number of packages is written as 1, while a stored zero stays zero.
QString Prepara_Riga_WDAA_IMBALLAGGI(int progressivo, const std::optional<double>& colli) {
    return RigaWdaa(48)
        .testo(QStringLiteral("IM"), 2)
        .zeri(QString::number(progressivo), 3)
        .testo(QStringLiteral("BX"), 2)
        .zeri(colli ? testoNumeroWdaa(*colli) : QStringLiteral("1"), 15)
        .spazi(3)
        .riga();
}

// Asking also registers the code: the first call for "ABC" returns 0 and the caller writes its
// row, the next returns 1. A list number outside 0 to 2 makes at() throw.
int ListeCodiciWdaa::Cerca_Nella_Lista(const QString& campo, int lista) {
    QSet<QString>& codici = Liste_Codici_WDAA.at(static_cast<size_t>(lista));
    if (codici.contains(campo))
        return 1;
    // The slot holds the code cut and blank-padded to its width; it matches its trimmed text.
    codici.insert(QStringView(campo)
                      .left(Lung_Codici_WDAA.at(static_cast<size_t>(lista)))
                      .trimmed()
                      .toString());
    return 0;
}

// The flag is set when this row opens the buffer, because fineMovimento applies the offset to the
// first row.
void MovimentoWdaa::aggiungiTestata(const RigaTestataWdaa& testata) {
    conTestata_ = Righe_WDAA.isEmpty();
    P_TT_Acc = testata.P_TT_Acc;
    Righe_WDAA << testata.riga;
}

namespace {

void riportaDaa(const ErroreFile& errore, Dialoghi& dialoghi) {
    riporta(dialoghi, Fallimento{QStringLiteral("Esamina_MG_MOVMAGT"), DbError::diFile(errore)});
}

} // namespace

// Does nothing for an empty buffer, so a movement without rows does not touch the file.
void MovimentoWdaa::fineMovimento(const Importo& totale, const QString& fileDaa,
                                  Dialoghi& dialoghi) {
    if (Righe_WDAA.isEmpty())
        return;
    if (conTestata_) {
        // Twelve zeros are put in front and the last twelve characters kept: "153,2" becomes
        // "0000000153,2". The text has the length of the field it replaces, so the rest of the row
        // stays in place.
        const QString accisa =
            (QStringLiteral("000000000000") + testoNumeroWdaa(totale.numero())).right(12);
        Righe_WDAA.first().replace(P_TT_Acc, 12, accisa);
    }
    daa_.usa(fileDaa);
    if (const auto errore = daa_.aggiungiRighe(Righe_WDAA))
        riportaDaa(*errore, dialoghi);
    // The buffer is emptied even after a failed append, so these rows do not end up in the next
    // movement.
    scarta();
}

void MovimentoWdaa::chiudi(Dialoghi& dialoghi) {
    if (const auto errore = daa_.chiudi())
        riportaDaa(*errore, dialoghi);
}

// A failure is shown under the caller's routine name and the run goes on; the caller gets no sign
// of it.
void aggiungiRigaWdaa(FileTelematico& file, const QString& riga, const QString& routine,
                      Dialoghi& dialoghi) {
    if (const auto errore = file.aggiungi(riga))
        dialoghi.critico(riportoFile(routine, *errore));
}

// Closing can fail too, so it reports its own error in the same form.
void chiudiFileRigheWdaa(FileTelematico& file, const QString& routine, Dialoghi& dialoghi) {
    if (const auto errore = file.chiudi())
        dialoghi.critico(riportoFile(routine, *errore));
}
