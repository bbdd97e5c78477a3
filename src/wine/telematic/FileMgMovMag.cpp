/*
 * Turns one scanned product row into the lines of the movement file. Prepara_Riga_MGMOVMAG gathers
 * the article, category and mandatory fields into a Prodotto, hands it to rigaMV when the row
 * opens an operation, then to rigaPR. Both build their line through Assemblaggio, where call order
 * alone decides a field's place and the mandatory fields left empty are collected for the log. Two
 * caches kept for the run spare repeated readings and formatting. A failed reading either stops
 * the row and is returned, or blanks one field and is set aside in riletture.
 */
#include "wine/telematic/FileMgMovMag.h"

#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "suitedb/TabelleMipaaf.h"
#include "wine/telematic/RecordMipaaf.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// Field kinds for Assemblaggio::campo. Only kNumero changes the path, by sending the value through
// the formatter; the other two reach the record as they are.
constexpr qint16 kTesto = 0;
constexpr qint16 kProgressivo = 1;
constexpr qint16 kNumero = 2;

// Read like a mask from the operations table: the ones at positions 3, 5 and 10 give the "PR" list
// "030510", and the zeros at positions 1 and 2 leave the "MV" list empty.
const QString kMascheraSfecSerie2 = QStringLiteral("001010000100000000000000000000");

// The position of an attribute column in the category's attributes, by name; 0 when none.
int posizioneAttributo(std::string_view colonna) {
    for (int i = 1; i <= 25; ++i)
        if (colonnaAttributo(i) == QLatin1StringView(colonna.data(), colonna.size()))
            return i;
    // Valid positions start at 1, so 0 is free to mean an unknown column, which Prodotto::cat
    // turns into an empty field.
    return 0;
}

// A column name written where it is used, its position found on its first use.
template <std::size_t N> struct NomeAttributo {
    // Public and of fixed size so that the name can be a template argument. The copy includes the
    // closing null, which the later conversion to a string view needs to find the end.
    char testo[N]{};
    constexpr NomeAttributo(const char (&nome)[N]) { std::copy_n(nome, N, testo); }
};

// Looks for a field number in a list of two-digit numbers written without separators. The step of
// two keeps pairs aligned: "0310" holds 3 and 10, while the "31" across the two pairs is not a
// match. An empty list makes no field mandatory.
bool obbligatorio(const QString& elenco, int campo) {
    for (qsizetype i = 0; i + 1 < elenco.size(); i += 2) {
        const QChar decine = elenco.at(i);
        const QChar unita = elenco.at(i + 1);
        // The list is made of two-digit numbers: read without the general conversion.
        const int numero =
            decine.isDigit() && unita.isDigit() && decine.unicode() < 128 && unita.unicode() < 128
                ? (decine.unicode() - u'0') * 10 + (unita.unicode() - u'0')
                : QStringView(elenco).mid(i, 2).toInt();
        if (numero == campo)
            return true;
    }
    return false;
}

// The number the leading digits of a text form; "0" when it does not begin with a digit.
QString numeroIniziale(const QString& testo) {
    qsizetype n = 0;
    while (n < testo.size() && testo[n].isDigit())
        ++n;
    // "02 X" gives "2", as the conversion drops leading zeros. Digits too many for 64 bits also
    // give "0", since the failed conversion returns zero.
    return n == 0 ? QStringLiteral("0") : QString::number(testo.left(n).toLongLong());
}

} // namespace

// Picks the part of the mask that applies to this series, then turns each "1" in it into a field
// number. A mask may hold two halves of 40 characters, and which half counts depends on the
// operation, its sign and the series.
CampiObbligatori Elenca_Campi_Obbligatori(const QString& maschera, const QString& segno,
                                          const QString& codiceOperazione, qint16 numeroSerie) {
    QString flag;
    if (codiceOperazione != u"SFEC") {
        // Outside "SFEC" the second half serves only series 1 of a "+-" operation; every other
        // case takes the first half. A mask shorter than 41 characters then gives an empty second
        // half, so nothing is mandatory.
        flag = segno == u"+-" && numeroSerie == 1 ? maschera.mid(40, 40) : maschera.left(40);
    } else if (numeroSerie == 1) {
        flag = maschera.mid(40, 40);
    } else if (numeroSerie == 2) {
        flag = kMascheraSfecSerie2;
    } else if (numeroSerie == 3) {
        flag = maschera.left(40);
    } else {
        // Any other "SFEC" series reads the mask whole, so positions past 40 also enter the list.
        flag = maschera;
    }
    CampiObbligatori campi;
    for (qsizetype k = 1; k <= flag.size(); ++k) {
        if (flag[k - 1] != u'1')
            continue;
        // Positions 1 and 2 stand for "MV" fields 10 and 11; from position 3 on, the position is
        // the "PR" field number itself. A mask starting "0110" therefore gives mv "11" and pr
        // "03". The zero padding keeps the pairs that obbligatorio reads.
        if (k == 1)
            campi.mv += QStringLiteral("10");
        else if (k == 2)
            campi.mv += QStringLiteral("11");
        else
            campi.pr += QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    }
    // Depends on the operation code alone, so it holds even when the operation has no mask.
    campi.testataUnica =
        codiceOperazione == u"TAGL" || codiceOperazione == u"CASD" || codiceOperazione == u"SUPE";
    return campi;
}

// Codes found on the article replace the category's practice instead of joining it. With cuts
// "0312085", a category practice "05" gives "03|12", while an empty practice with a batch gives
// "LL|03|12". Without article codes the category's practice comes back trimmed, "00" included.
QString praticheEnologiche(const QString& praticaCategoria, const ArticoloMgMovMag& articolo) {
    const QString pratica = praticaCategoria.trimmed();
    QString valore;
    // It is the presence of a batch value that counts, not its text: an empty but present one
    // still gives "LL".
    if ((pratica.isEmpty() || pratica == u"00") && articolo.partita)
        valore = QStringLiteral("LL");
    if (articolo.tagli) {
        const QString tagli = *articolo.tagli;
        // The second code is looked at only when the first is a number other than zero. A code
        // that is not a number converts to 0 and is skipped.
        if (tagli.mid(0, 2).trimmed().toInt() != 0) {
            if (!valore.isEmpty())
                valore += u'|';
            valore += tagli.mid(0, 2);
            if (tagli.mid(2, 2).trimmed().toInt() > 0)
                valore += u'|' + tagli.mid(2, 2);
        }
    }
    return valore.isEmpty() ? pratica : valore;
}

// What the two record builders share about one row. It holds references to values owned by
// Prepara_Riga_MGMOVMAG or its caller, so it must not outlive that call.
struct RecordsMgMovMag::Prodotto {
    const RigaTelematica& riga;
    const TestataRegistro& testa;
    std::optional<int> Ind_Dep;
    const ArticoloMgMovMag& articolo;
    const VettoreCategoria& categoria;
    QString tipoConfezione;
    CampiObbligatori obbligatori;

    // Each column name makes its own instance of this function, so the static position is searched
    // once per name and then reused for every product.
    template <NomeAttributo colonna> QString cat() const {
        static const int posizione = posizioneAttributo(colonna.testo);
        return posizione == 0 ? QString() : categoria[static_cast<size_t>(posizione)].trimmed();
    }
    // For this category fields 4, 19, 22 and 29 of "PR" are left empty whatever the article holds.
    bool categoria15() const { return cat<"Cat_Vin_02">() == kCategoriaMipaafSenzaAttributi; }
};

namespace {

// A record built field by field: each value tested against the mandatory list before it is
// formatted, the missing ones listed as " N-label-".
class Assemblaggio {
public:
    // The mandatory list is kept by reference, so it must live as long as the builder.
    Assemblaggio(QChar separatore, const QString& obbligatori)
        : record_(separatore), obbligatori_(obbligatori) {}

    void campo(int numero, const QString& valore, const QString& etichetta = {},
               qint16 tipo = kTesto, qint16 cifre = 0, qint16 decimali = 0) {
        // The check sees the raw value, so a default such as "0" has to be chosen by the caller
        // and then counts as filled.
        controlla(numero, valore, etichetta);
        // The record trims and cleans every field: only numbers need the formatter.
        if (tipo != kNumero)
            record_.campo(valore);
        else if (valore.isEmpty() && decimali >= 0 && decimali < kDecimaliVuoti)
            record_.campo(numeroVuoto(cifre, decimali));
        else
            record_.campo(Formatta_Campo_Mipaaf(tipo, cifre, decimali, valore));
    }
    void composto(int numero, const QStringList& parti, const QString& etichetta,
                  QChar prima = QChar(), QChar dopo = QChar()) {
        // Joined by "|", the parts are blank only when there is at most one, and it is blank.
        const bool vuoto = parti.isEmpty() || (parti.size() == 1 && bianco(parti.constFirst()));
        segnalaSeMancante(vuoto, numero, etichetta);
        if (vuoto)
            record_.campo(QString());
        else
            record_.campoComposto(parti, prima, dopo);
    }
    // A field of the parts of the text between its "|".
    void diviso(int numero, QStringView testo, const QString& etichetta) {
        // As parts, it is blank only when it has no "|" and is blank.
        const bool vuoto = !testo.contains(u'|') && bianco(testo);
        segnalaSeMancante(vuoto, numero, etichetta);
        if (vuoto)
            record_.campo(QString());
        else
            record_.campoDiviso(testo);
    }
    // The fields built so far and their missing ones, to be appended to other records.
    BloccoMgMovMag blocco() const { return {record_, mancanti_}; }
    // The missing fields come along as they were judged when the block was built, against that
    // block's own mandatory list. A block is therefore reusable only under the same list.
    void campiDi(const BloccoMgMovMag& blocco) {
        record_.campiDi(blocco.campi);
        mancanti_ += blocco.mancanti;
    }
    QString riga() const { return record_.riga(); }
    const QString& mancanti() const { return mancanti_; }

private:
    // An empty number is written the same way every time: formatted once per decimals (the
    // integer digits do not change it).
    static constexpr qint16 kDecimaliVuoti = 8;
    static const QString& numeroVuoto(qint16 cifre, qint16 decimali) {
        // The decimals index the array directly, so the caller must keep them from 0 to 7. One
        // array per thread needs no lock, and the returned reference stays valid while the thread
        // runs.
        thread_local std::array<std::optional<QString>, kDecimaliVuoti> scritti;
        std::optional<QString>& scritto = scritti[static_cast<size_t>(decimali)];
        if (!scritto)
            scritto = Formatta_Campo_Mipaaf(kNumero, cifre, decimali, QString());
        return *scritto;
    }
    // Whether the text is empty once trimmed.
    static bool bianco(QStringView valore) {
        return std::all_of(valore.cbegin(), valore.cend(), [](QChar c) { return c.isSpace(); });
    }
    void controlla(int numero, const QString& valore, const QString& etichetta) {
        segnalaSeMancante(bianco(valore), numero, etichetta);
    }
    void segnalaSeMancante(bool vuoto, int numero, const QString& etichetta) {
        // An empty mandatory field 16 labelled "Annata" adds " 16-Annata-".
        if (vuoto && obbligatorio(obbligatori_, numero))
            mancanti_ += u' ' + QString::number(numero) + u'-' + etichetta + u'-';
    }

    RecordMipaaf record_;
    const QString& obbligatori_;
    QString mancanti_;
};

} // namespace

Lettura<VettoreCategoria> categoriaDi(LettureMgMovMag& letture, const ArticoloMgMovMag& articolo) {
    const QString codice = articolo.categoria.trimmed();
    // An article without a category is answered here, with no reading of a blank code.
    if (codice.isEmpty())
        return {Esito::kNonTrovato, {}};
    return letture.categoria(codice);
}

// The result refers into the argument when the category was found, so that reading must be a named
// value that outlives the use of its attributes.
const VettoreCategoria& attributiDi(const Lettura<VettoreCategoria>& categoria) {
    static const VettoreCategoria kNessuno{};
    return categoria.trovato() ? categoria.valore : kNessuno;
}

// All readings needed for the row come before its first line, except the customer's type, which
// rigaMV reads before adding its own. A returned failure thus leaves no line of this row in righe,
// though the vessel warning may already be in the log.
std::optional<Fallimento>
RecordsMgMovMag::Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno, const RigaTelematica& riga,
                                       const TestataRegistro& testa, std::optional<int> Ind_Dep,
                                       std::vector<QString>& righe, QStringList& log,
                                       std::vector<Fallimento>& riletture) {
    static const ArticoloMgMovMag kSenzaArticolo{};
    const auto articolo = letture_.articolo(riga.articolo);
    if (articolo.errore())
        return articolo.fallimento;
    // An unknown article does not stop the row: it goes on with empty values, and the mandatory
    // fields this leaves blank show up in the log.
    const ArticoloMgMovMag& valoriArticolo = articolo.trovato() ? articolo.valore : kSenzaArticolo;
    const auto categoria = categoriaDi(letture_, valoriArticolo);
    if (categoria.errore())
        return categoria.fallimento;
    Prodotto p{riga, testa, Ind_Dep, valoriArticolo, attributiDi(categoria), {}, {}};
    const auto confezione = letture_.tipoConfezione(riga.articolo);
    if (confezione.errore())
        return confezione.fallimento;
    p.tipoConfezione = confezione.valore;

    const QString vaso = riga.vaso.trimmed();
    // Checked for bulk products naming a single vessel; a text with "|" holds several and is not
    // looked up. An unknown vessel only adds a warning, and the record is still written with it.
    if (p.tipoConfezione == u"1" && !vaso.isEmpty() && !vaso.contains(u'|')) {
        const auto esiste = letture_.vaso(vaso);
        if (esiste.errore())
            return esiste.fallimento;
        if (!esiste.trovato())
            log << QStringLiteral("-Attenzione!!, il Vaso Vinario <") + riga.vaso +
                       QStringLiteral("> su operazione <") + riga.codiceOperazione +
                       QStringLiteral(">, articolo <") + riga.articolo +
                       QStringLiteral("> del documento ") + riga.riferimento +
                       QStringLiteral(" non esiste. Verificare");
    }

    // The series is part of the key because it selects the part of the mask to read.
    const std::pair<QString, qint16> chiaveOperazione{riga.codiceOperazione, riga.tipoRiga};
    if (const auto trovati = obbligatori_.constFind(chiaveOperazione);
        trovati != obbligatori_.cend()) {
        p.obbligatori = *trovati;
    } else {
        const auto voce = letture_.voceMipaaf(kTabellaOperazioni, riga.codiceOperazione);
        if (voce.errore())
            return voce.fallimento;
        // An operation not found counts as one with an empty mask, and that answer is cached too.
        // A failed reading returned just above, so it is tried again at the next row.
        const VoceMipaaf operazione = voce.trovato() ? voce.valore : VoceMipaaf{};
        p.obbligatori = Elenca_Campi_Obbligatori(operazione.desTab2.trimmed(), operazione.segnoOpz,
                                                 riga.codiceOperazione, riga.tipoRiga);
        obbligatori_.insert(chiaveOperazione, p.obbligatori);
    }

    // Row 1 always opens an operation; later rows of series 1 open another unless the operation
    // keeps a single header. With series 1, 2, 1 on rows 1 to 3, "MV" precedes rows 1 and 3, but
    // for "TAGL" only row 1.
    if (riga.numeroRiga == 1 ||
        (!p.obbligatori.testataUnica && riga.numeroRiga > 1 && riga.tipoRiga == 1)) {
        // Raised before the customer reading in rigaMV, so a failure there leaves the number used
        // without a line.
        ++Prg_Giorno;
        if (auto fallimento = rigaMV(p, Prg_Giorno, righe, log))
            return fallimento;
    }
    rigaPR(p, righe, log, riletture);
    return std::nullopt;
}

// Writes one log line per record, however many fields are missing, and nothing when the list is
// empty.
void RecordsMgMovMag::segnalaMancanti(const Prodotto& p, const QString& mancanti,
                                      QStringList& log) const {
    if (mancanti.isEmpty())
        return;
    log << QStringLiteral("Attenzione!! su Doc. ") + p.riga.riferimento +
               QStringLiteral(", Causale <") + p.riga.tipoDoc + u'-' + p.riga.codiceOperazione +
               QStringLiteral(">, Cat.Vino <") + p.articolo.categoria.trimmed() +
               QStringLiteral(">, Articolo <") + p.riga.articolo +
               QStringLiteral(">, non sono valorizzati i seguenti campi:") + mancanti;
}

std::optional<Fallimento> RecordsMgMovMag::rigaMV(const Prodotto& p, qint16 Prg_Giorno,
                                                  std::vector<QString>& righe, QStringList& log) {
    // A depot index outside the list gives an empty text, the same as a depot without a party.
    const QString depositoParte =
        p.Ind_Dep ? imp_.Clienti_Depositi.value(*p.Ind_Dep).trimmed() : QString();
    QString parte = p.testa.cod_clifor_c.value_or(QString()).trimmed();
    // The document's party is written only when it differs from the depot's own, which field 8
    // already carries.
    if (!parte.isEmpty() && parte != depositoParte) {
        QString tipoDiciva;
        // Only customers have this type read; for other parties it stays empty and so never
        // excludes them.
        if (p.testa.ind_clifor_c == u"C") {
            const auto letto = letture_.tipoDiciva(parte);
            if (letto.errore())
                return letto.fallimento;
            tipoDiciva = letto.valore.trimmed();
        }
        // A party is dropped for a customer of type "C", for packaged goods unless the settings
        // include them, and for bulk goods when it is the configured Cli_Cons_Finali. An empty
        // Cli_Cons_Finali switches the last test off.
        const bool scritta =
            tipoDiciva != u"C" &&
            (p.tipoConfezione != u"2" || imp_.Includi_Anagrafiche_Confezionato) &&
            (p.tipoConfezione != u"1" || imp_.Cli_Cons_Finali.trimmed().isEmpty() ||
             parte != imp_.Cli_Cons_Finali.trimmed());
        if (!scritta)
            parte.clear();
    } else {
        parte.clear();
    }

    // The "MV" list can name only fields 10 and 11, so the other fields may be empty without a log
    // entry.
    Assemblaggio r(imp_.separatore, p.obbligatori.mv);
    r.campo(0, QStringLiteral("MV"));
    r.campo(1, imp_.Cod_CUAA);
    r.campo(2, imp_.Stabilimento_Corrente);
    r.campo(3, p.riga.codiceOperazione, QStringLiteral("Codice Operazione"));
    // The day's counter continues from the last number used: 120 and 3 give 123. Widening to 64
    // bits first keeps the sum from overflowing.
    r.campo(4, QString::number(qint64{imp_.Ultimo_Prg} + Prg_Giorno), {}, kProgressivo);
    r.campo(5, aaaammggDellaData(p.testa.dat_movimento));
    r.campo(6, p.testa.numeroDocumento());
    r.campo(7, aaaammggDellaData(p.testa.Dat_Doc));
    r.campo(8, depositoParte);
    r.campo(9, parte);
    r.campo(10, p.riga.nota, QStringLiteral("Note"));
    // The exemption chosen for the run overrides the category's attribute, so field 11 is then
    // never missing.
    r.campo(11, imp_.Cod_Esonero ? QStringLiteral("12") : p.cat<"Obb_Der_14">(),
            QStringLiteral("Esonero/Deroga"));
    righe.push_back(r.riga());
    segnalaMancanti(p, r.mancanti(), log);
    return std::nullopt;
}

// Fields 3-29 and 32-39 come ready made from the article's blocks; only the fields that change
// from row to row are built here. The calls must stay in field order, with 30 and 31 between the
// two blocks.
void RecordsMgMovMag::rigaPR(const Prodotto& p, std::vector<QString>& righe, QStringList& log,
                             std::vector<Fallimento>& riletture) {
    const BlocchiProdotto blocchi = blocchiProdotto(p, riletture);
    Assemblaggio r(imp_.separatore, p.obbligatori.pr);
    r.campo(0, QStringLiteral("PR") + QString::number(p.riga.tipoRiga),
            QStringLiteral("Numero serie"));
    r.campo(1, p.riga.articolo, QStringLiteral("Codice Articolo"));
    r.campo(2, p.riga.quantita.isEmpty() ? QStringLiteral("0") : p.riga.quantita, {}, kNumero, 0,
            3);
    r.campiDi(blocchi.caratteristiche);
    r.diviso(30, QStringView(p.riga.vaso).trimmed(), QStringLiteral("Recipiente"));
    r.diviso(31, p.riga.lotto, QStringLiteral("Partita di Confezionamento"));
    r.campiDi(blocchi.invecchiamento);
    righe.push_back(r.riga());
    segnalaMancanti(p, r.mancanti(), log);
}

RecordsMgMovMag::BlocchiProdotto
RecordsMgMovMag::blocchiProdotto(const Prodotto& p, std::vector<Fallimento>& riletture) {
    // The mandatory list belongs to the key because the blocks carry their missing fields: the
    // same article under another list needs other log entries.
    const std::pair<QString, QString> chiave{p.riga.articolo, p.obbligatori.pr};
    if (const auto trovati = blocchi_.constFind(chiave); trovati != blocchi_.cend())
        return *trovati;
    const bool cat15 = p.categoria15();
    const ArticoloMgMovMag& a = p.articolo;
    // A MIPAAF row that could not be read leaves its field empty in this record alone: the
    // next record of the article reads it again.
    bool daRileggere = false;
    const auto descrizioneMipaaf = [&](const QString& codTab, const QString& codice, bool seconda) {
        if (codice.isEmpty())
            return QString();
        const auto voce = letture_.voceMipaaf(codTab, codice);
        // The field stays empty after a failed reading, so if it is mandatory this record also
        // reports it as missing.
        if (voce.errore()) {
            riletture.push_back(voce.fallimento);
            daRileggere = true;
        }
        if (!voce.trovato())
            return QString();
        return seconda ? voce.valore.desTab2 : voce.valore.desTab1.trimmed();
    };
    QString annataPerc;
    // With cuts "0312085" the first four characters are not zero, so the percentage is "085";
    // "0000085" leaves it empty.
    if (a.tagli && a.tagli->mid(0, 4).trimmed().toInt() != 0)
        annataPerc = a.tagli->mid(4, 3).trimmed();
    QString dataCert;
    const QString data = a.dataCertificato.trimmed();
    // A date mask with nothing filled in trims down to its two slashes and counts as no date.
    // Otherwise dd/mm/yyyy is cut by position and rejoined as yyyymmdd, with no check that the
    // date exists.
    if (!data.isEmpty() && data != u"/  /")
        dataCert = data.mid(6, 4) + data.mid(3, 2) + data.mid(0, 2);
    const QString bio = p.cat<"Flg_Bio_15">();
    const QString varieta = p.cat<"Varieta_09">();
    const QString bacchus = p.cat<"Bacchus_17">();

    Assemblaggio r(imp_.separatore, p.obbligatori.pr);
    r.campo(3, p.cat<"Cat_Vin_02">(), QStringLiteral("codice Categoria MIPAAF"));
    // The article's own wine state comes first, and the category's attribute fills in when it is
    // blank.
    r.campo(4,
            cat15
                ? QString()
                : (a.statoVino.trimmed().isEmpty() ? p.cat<"Att_Cer_16">() : a.statoVino.trimmed()),
            QStringLiteral("Codice Atto/Certificazione"));
    r.campo(5, p.cat<"Classif_05">(), QStringLiteral("Codice Classificazione"));
    r.campo(6, descrizioneMipaaf(QStringLiteral("008"), p.cat<"Dop_Igp_08">(), true),
            QStringLiteral("Codice DOP/IGP"));
    r.campo(7, p.cat<"Perc_Igp">(), QStringLiteral("Percentuale IGP"), kNumero, 0, 2);
    r.campo(8, p.cat<"Proven_10">(), QStringLiteral("Codice Provenienza"));
    r.campo(9, p.cat<"Tb_Liber1">(), QStringLiteral("Codice Origine Uve"));
    // The zone is written for bulk products only, so when it is mandatory for another packing type
    // it is reported as missing.
    r.campo(10, p.tipoConfezione == u"1" ? p.cat<"Zon_Vin_04">() : QString(),
            QStringLiteral("Codice Zona Viticola"));
    r.campo(11, descrizioneMipaaf(QStringLiteral("019"), p.cat<"Altre_Var">(), false),
            QStringLiteral("Altre Varietà"));
    r.campo(12, p.cat<"Sot_Zon_18">(), QStringLiteral("Sottozona"));
    r.campo(13, p.cat<"Cod_Vigna">(), QStringLiteral("Codice Vigna"));
    r.campo(14, p.cat<"Colore_06">(), QStringLiteral("Codice Colore"));
    // The empty case is kept apart because numeroIniziale would turn it into "0", which would hide
    // a missing mandatory field.
    r.campo(15, bio.isEmpty() ? QString() : numeroIniziale(bio),
            QStringLiteral("Codice Biologico"));
    r.campo(16, p.cat<"Annata">(), QStringLiteral("Annata"));
    r.campo(17, annataPerc, QStringLiteral("% Annata"), kNumero, 7, 2);
    r.campo(18, p.cat<"Massa_Vo">(), QStringLiteral("Massa Volumica"), kNumero, 7, 4);
    r.campo(19, cat15 ? QString() : p.cat<"Alco_Tot">(),
            QStringLiteral("Titolo Alcometrico Totale"), kNumero, 7, 2);
    r.campo(20, p.cat<"Alco_Pot">(), QStringLiteral("Titolo Alcometrico Potenziale"), kNumero, 7,
            2);
    r.campo(21, p.cat<"Alco_Eff">(), QStringLiteral("Titolo Alcometrico Effettivo"), kNumero, 7, 2);
    // The prefix is added only to an existing code, since "PDO-" alone would pass the mandatory
    // check.
    r.campo(22, cat15 ? QString() : p.tipoConfezione, QStringLiteral("Stato Fisico"));
    r.campo(23, bacchus.isEmpty() ? QString() : QStringLiteral("PDO-") + bacchus,
            QStringLiteral("Codice E-Bacchus"));
    r.campo(24, p.cat<"Zuccher_11">(), QStringLiteral("Tenore Zuccheri"));
    r.campo(25, dataCert, QStringLiteral("Data Certificazione Dop/Igp"));
    r.campo(26, a.numeroCertificato, QStringLiteral("Num. Certificazione Dop/Igp"));
    r.campo(27, p.cat<"Men_Tra_07">(), QStringLiteral("Menzioni Tradizionali"));
    r.campo(28, p.cat<"Tb_Liber1">(), QStringLiteral("Paese Provenienza"));
    r.campo(29, cat15 ? QString() : praticheEnologiche(p.cat<"Pra_Eno_03">(), a),
            QStringLiteral("Pratiche enologiche"));
    BlocchiProdotto blocchi;
    blocchi.caratteristiche = r.blocco();

    Assemblaggio i(imp_.separatore, p.obbligatori.pr);
    // A missing variety is handed over as no parts at all, because the fixed share beside it would
    // make the field look filled.
    if (varieta.isEmpty())
        i.composto(32, {}, QStringLiteral("Varietà"));
    else
        i.composto(32, {varieta, QStringLiteral("100,00")}, QStringLiteral("Varietà"), u'[', u']');
    i.campo(33, a.partita.value_or(QString()).trimmed(),
            QStringLiteral("numero partita invecchiamento"));
    // Fields 34, 35 and 37 to 39 are always empty but must be added to keep the places of those
    // around them. One without a label that is mandatory is logged as " 34--".
    i.campo(34, {});
    i.campo(35, {});
    i.campo(36, a.giorni.value_or(QString()).trimmed(),
            QStringLiteral("numero giorni invecchiamento"));
    i.campo(37, {});
    i.campo(38, {});
    i.campo(39, {}, QStringLiteral("qta perdita da IMBO"));
    blocchi.invecchiamento = i.blocco();
    // Kept only when every MIPAAF reading worked; otherwise a passing failure would leave the
    // field empty for the rest of the run.
    if (!daRileggere)
        blocchi_.insert(chiave, blocchi);
    return blocchi;
}
