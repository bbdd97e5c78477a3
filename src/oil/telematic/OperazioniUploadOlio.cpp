/*
 * Builds one fixed-width record of the operations upload for one movement row.
 * Prepara_Riga_OPERREGI creates a CostruttoreOperazione, whose costruisci gathers the article,
 * origins, party and area, obtains the operation code and field list, then asks valore for the
 * fields in rising order and appends each at its width. Missing data becomes text in Msg and
 * failed reads go to fallimenti, while the record is still completed. Articles, SIAN codes, areas
 * and field lists are kept in DatiUploadOlio, so later records reuse them. The rising order
 * matters, because some fields leave state that later ones read.
 */
#include "oil/telematic/OperazioniUploadOlio.h"

#include "hostdb/Articoli.h"
#include "hostdb/AttributiOlioArticolo.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "oil/SelettoriLettureOlio.h"
#include "oil/register/ProcedureUploadOlio.h"
#include "oil/telematic/CampiUploadOlio.h"
#include "oil/telematic/ListaCampiOperazione.h"
#include "oil/telematic/SoggettiUploadOlio.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"

#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Olio {
namespace {

// The widths in kFormati add up to 828; the other 49 characters are one more for each field. The
// value only reserves the buffer, so it does not enforce the length, but it has to follow a change
// of kFormati to stay true.
constexpr qsizetype kLunghezzaRecord = 877;

// Chooses how costruisci appends a field. Of the three, Decimale is the one whose conversion can
// come back without a value and be reported as a type mismatch.
enum class Tipo { Testo, Numero, Decimale };

// The position in kFormati is the field number, so an entry inserted or removed shifts the format
// of all the fields after it.
struct Formato {
    int larghezza;
    Tipo tipo;
};

// Width and kind of fields 1 to 49 (index 0 unused).
constexpr std::array<Formato, kCampiOperazione + 1> kFormati{{
    {0, Tipo::Testo},     {16, Tipo::Testo},    {10, Tipo::Numero},   {10, Tipo::Numero},
    {8, Tipo::Numero},    {10, Tipo::Testo},    {8, Tipo::Testo},     {10, Tipo::Testo},
    {10, Tipo::Numero},   {10, Tipo::Numero},   {13, Tipo::Decimale}, {13, Tipo::Decimale},
    {10, Tipo::Testo},    {10, Tipo::Testo},    {10, Tipo::Numero},   {2, Tipo::Numero},
    {2, Tipo::Numero},    {2, Tipo::Numero},    {80, Tipo::Testo},    {2, Tipo::Numero},
    {80, Tipo::Testo},    {13, Tipo::Decimale}, {13, Tipo::Decimale}, {13, Tipo::Decimale},
    {13, Tipo::Decimale}, {13, Tipo::Decimale}, {13, Tipo::Decimale}, {13, Tipo::Decimale},
    {20, Tipo::Testo},    {300, Tipo::Testo},   {1, Tipo::Testo},     {1, Tipo::Testo},
    {1, Tipo::Testo},     {1, Tipo::Testo},     {1, Tipo::Testo},     {1, Tipo::Testo},
    {1, Tipo::Testo},     {1, Tipo::Testo},     {1, Tipo::Testo},     {1, Tipo::Testo},
    {1, Tipo::Testo},     {17, Tipo::Testo},    {17, Tipo::Testo},    {4, Tipo::Numero},
    {10, Tipo::Testo},    {10, Tipo::Testo},    {13, Tipo::Decimale}, {8, Tipo::Testo},
    {10, Tipo::Testo},    {1, Tipo::Testo},
}};

// These fields are filled whatever the list names. Field 9 can also be filled without being
// listed, but that depends on field 8 and is decided in costruisci.
bool sempreScritto(int campo) {
    return campo == 1 || campo == 2 || campo == 3 || campo == 4 || campo == 7 || campo == 29 ||
           campo == 30 || campo == 49;
}

// Turns a zero code into a blank: "0" gives "", while "12" comes back unchanged.
QString sePositivo(const QString& valore) {
    return ValoriHost::numeroIniziale(valore) > 0 ? valore : QString();
}

// A Null column converts to 0.0, so it yields the text of a zero quantity rather than a blank.
QString quantitaPositiva(const QVariant& valore) {
    return CampiUploadOlio::testoQuantita(valore.toDouble());
}

// A field whose value could not be had; the record goes on with the next field.
FallimentoRigaOlio erroreCampo(int campo, DbError errore) {
    // The number beside the failure tells the caller which field it belongs to; failures of reads
    // added through fallita carry no number.
    return {Fallimento{kRoutineRigaOperazioni, std::move(errore)}, campo};
}

// An hour column (minutes as the decimals) as Formatta_Ora_Upload takes it.
QString testoOra(const QVariant& ora) {
    // A Null hour counts as 0, so a date without an hour still gets a time part.
    return ora.isNull() ? QStringLiteral("0") : CampoTelematico::testoNumero(ora.toDouble(), u',');
}

// The two parts are joined by a hyphen, as in the text field 42 assembles by hand: eight digits of
// date, the hyphen and eight characters of time fill the 17 of fields 41 and 42.
QString dataOra(const QVariant& data, const QVariant& ora) {
    QString testo = testoOra(ora);
    return DateInCifre::ggmmaaaaUnite(Db::data(data)) + u'-' + Formatta_Ora_Upload(testo);
}

// The article's columns; a failed read gives its failure with the columns empty.
Lettura<ArticoloUploadOlio> leggiArticolo(CacheLetture& cache, const QString& codice) {
    ArticoloUploadOlio a;
    const auto letta = cache.rigaMG_ARTBASE(kRoutineRigaOperazioni, codice);
    if (letta.errore())
        return letta.fallitaCome<ArticoloUploadOlio>(a);
    // An article that is not there is no failure: its empty columns are returned and articolo
    // remembers them like those of a found one.
    if (!letta.trovato())
        return {Esito::kNonTrovato, a};
    const QSqlRecord& r = letta.valore;
    // One free column holds both the origin code and the vessel, so a single call splits it.
    const auto origine =
        AttributiOlio::leggiOrigineRecipiente(r.value(ArtBase::des_campo_libero19));
    a.origine = origine.origine;
    a.recipiente = origine.recipiente;
    a.gestioneLotti = Db::testo(r.value(ArtBase::flg_gest_lotti)).trimmed() == u'1';
    a.lotto = Db::testo(r.value(ArtBase::des_campo_libero5)).trimmed();
    // The format is kept as text, but only when it reads as a number other than zero; a blank, a
    // word or "0" leaves field 46 empty.
    const QString formato = Db::testo(r.value(ArtBase::des_campo_libero4)).trimmed();
    if (ConversioniNumeriche::numeroDecimale(formato).value_or(0) != 0)
        a.formato = formato;
    a.nonEtichettato = Db::testo(r.value(ArtBase::ind_campo_libero14)).trimmed() == u'1';
    const QString campo20 = Db::testo(r.value(ArtBase::des_campo_libero20));
    // The article reader's vintage: "" for a year whose value is 0.
    const QString annata =
        valoreMG_ArtBase(cache.contesto(), letta.seTrovato(), kAnnataArticolo).valore.toString();
    // Only a four-character number is accepted as a vintage: "2023" is kept, "23" and "2023/24"
    // are dropped.
    bool numerica = false;
    annata.toInt(&numerica);
    if (numerica && annata.size() == 4)
        a.annata = annata;
    // The certificate number sits in characters 5 to 14 of the column.
    a.numeroCertificato = campo20.mid(4, 10).trimmed();
    a.dataCertificato = r.value(ArtBase::dat_campo_libero12);
    return {Esito::kTrovato, a};
}

// The article's columns, taken from its row once per run; a failed read is the failure of
// field 0, the article's, and is read again next time.
ArticoloUploadOlio articolo(DatiUploadOlio& dati, CacheLetture& cache, const QString& codice,
                            FallimentiRigaOlio& fallimenti) {
    if (const ArticoloUploadOlio* letto = dati.articolo(codice))
        return *letto;
    const Lettura<ArticoloUploadOlio> a = leggiArticolo(cache, codice);
    if (a.errore())
        fallimenti.push_back({a.fallimento, 0});
    else
        dati.ricordaArticolo(codice, a.valore);
    return a.valore;
}

// Builds a single record and is used for one call of costruisci, since messages, failures and
// flags pile up in its members. It keeps references to its arguments, which must outlive it.
// Computing a field has effects on others: 8 sets altraParte_ for 9, 12 and 13 set the vessel note
// for 29, and 18 sets the specific origin that 41, 42 and 43 look up.
class CostruttoreOperazione {
public:
    CostruttoreOperazione(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                          DatiUploadOlio& dati, const MovimentoOlio& riga,
                          const ValoriScansioneOlio& valori)
        : stato_(stato), servizi_(servizi), dati_(dati), riga_(riga), valori_(valori) {}

    RigaOperazioneOlio costruisci();

private:
    QString valore(int campo);
    QString quantitaRiga();
    QString quantitaCollegata();
    QString quantitaScarico();
    QString recipienteSorgente();
    QString recipienteDestinazione();
    QString lotto();
    QString note();
    QString parte(const QString& codice, bool conMessaggio);
    QString codiceNazione();
    std::optional<RigaCollegataOlio> collegata();
    const OrigineSpecificaUploadOlio* specificaDichiarata() const;
    // A read of a field that failed, kept in its place among the fields' own failures; the
    // field goes on with the reader's value.
    void fallita(const Fallimento& fallimento) { esito_.fallimenti.push_back({fallimento}); }

    // Both conditions are needed before Riga_Scar is dereferenced: a "+-" document may have no
    // paired unload, and then the fields fall back on the row's own origin.
    bool scaricoAbbinato() const { return segno_ == QLatin1String("+-") && valori_.Riga_Scar; }

    const StatoRegistroOlio& stato_;
    ServiziRegistroOlio& servizi_;
    DatiUploadOlio& dati_;
    const MovimentoOlio& riga_;
    const ValoriScansioneOlio& valori_;

    RigaOperazioneOlio esito_;
    // Characters 4 and 5 of Lib_Doc; "+-" marks an operation that both loads and unloads.
    QString segno_;
    // The code as the field list gives it. The tests in this class use this one, while field 7 may
    // write the code of another area in its place.
    QString codice_;
    QString lista_;
    // The fields the list names, read from it once.
    std::array<bool, kCampiOperazione + 1> elencati_{};
    // costruisci copies elencati_.size() flags out of the remembered list, so the source array
    // must be at least that long or the copy would read past its end.
    static_assert(kCampiOperazione + 1 <=
                  std::tuple_size_v<decltype(CampiOperazioneOlio::elencati)>);
    QString nota_;
    // Holds the note of the last vessel looked up, so field 13 replaces what field 12 left, even
    // with an empty note.
    QString notaContenitore_;
    QString cliFor_;
    QString area_;
    // Zero means that the head names no linked movement.
    qint32 movimentoCollegato_ = 0;
    // True when the head's free column is not Null, even if its text is blank or is no number.
    bool testataLibera_ = false;
    // Filled by field 18 and padded to three digits. It stays empty when 18 is not listed or its
    // code is not positive, and fields 41, 42 and 43 are then blank.
    QString origineSpecifica_;
    ArticoloUploadOlio articolo_;
    // Both origin pointers come from dati_, which must keep the origins in place while the record
    // is built; nullptr stands for no origin.
    const OrigineUploadOlio* origineRiga_ = nullptr;
    const OrigineUploadOlio* origineScarico_ = nullptr;
    QString articoloScarico_;
    QString codiceOrigineScarico_;
    bool altraParte_ = false;
    std::optional<RigaCollegataOlio> collegata_;
    // Kept apart from collegata_ because an empty optional may also mean a failed read; without
    // the flag that read would be repeated, and its failure reported again, for each field that
    // asks.
    bool collegataLetta_ = false;
    std::optional<QString> quantita_; // the row's quantity as the fields take it
    // The last decimal field written: the quantity fields repeat the same values.
    QString decimaleDa_;
    // No width is negative, so the first call of decimale cannot match and always converts.
    int decimaleLargo_ = -1; // none yet
    std::optional<QString> decimale_;

    std::optional<QString> decimale(const QString& valore, int larghezza);
};

// Converts again only when the text or the width differs from the last call. A missing result is
// remembered too, and costruisci still reports it under the number of each field that meets it.
std::optional<QString> CostruttoreOperazione::decimale(const QString& valore, int larghezza) {
    if (larghezza != decimaleLargo_ || valore != decimaleDa_) {
        decimale_ = CampiUploadOlio::decimale(valore, larghezza);
        decimaleDa_ = valore;
        decimaleLargo_ = larghezza;
    }
    return decimale_;
}

// Reads the linked movement at the first request, so records whose fields do not need it cost no
// read. The result is empty after a failure; a row that was read may still have esiste false,
// which callers test.
std::optional<RigaCollegataOlio> CostruttoreOperazione::collegata() {
    if (!collegataLetta_) {
        collegataLetta_ = true;
        const Lettura<RigaCollegataOlio> letta =
            dati_.rigaCollegata(servizi_.host, movimentoCollegato_);
        if (letta.errore())
            fallita(letta.fallimento);
        else
            collegata_ = letta.valore;
    }
    return collegata_;
}

// Computed once and shared by the quantity fields, so a failed conversion is reported a single
// time and the fields all go on with the same value.
QString CostruttoreOperazione::quantitaRiga() {
    if (!quantita_) {
        const Lettura<double> q = riga_.quantita(servizi_.cache, valori_.St, stato_.Densita_Olio);
        if (q.errore())
            fallita(q.fallimento);
        quantita_ = CampiUploadOlio::testoQuantita(q.valore);
    }
    return *quantita_;
}

// A failed read, a linked row that does not exist and a blank quantity all give "0", not an empty
// text.
QString CostruttoreOperazione::quantitaCollegata() {
    const auto r = collegata();
    if (r && r->esiste && !Db::testo(r->quantita).trimmed().isEmpty())
        return quantitaPositiva(r->quantita);
    return QStringLiteral("0");
}

// For a "+-" document the quantity is that of the paired unload, and blank without one. The row's
// own quantity is not used there, because it belongs to the load side.
QString CostruttoreOperazione::quantitaScarico() {
    if (segno_ == QLatin1String("+-"))
        return valori_.Riga_Scar ? CampiUploadOlio::testoQuantita(valori_.Riga_Scar->quantita)
                                 : QString();
    return quantitaRiga();
}

// The source vessel depends on the operation: T0B takes it from the linked movement, a "+-"
// document other than X from the paired unload, and the rest from the row or else its article. The
// first two have no fallback, so a blank there leads straight to the message.
QString CostruttoreOperazione::recipienteSorgente() {
    QString codice;
    if (codice_ == QLatin1String("T0B")) {
        const auto r = collegata();
        codice = r ? r->recipiente : QString();
    } else if (segno_ == QLatin1String("+-") && codice_ != QLatin1String("X")) {
        codice = valori_.Riga_Scar ? valori_.Riga_Scar->recipiente.trimmed() : QString();
    } else {
        codice = riga_.testoRiga(QStringLiteral("des_campo_libero4")).trimmed();
        if (codice.isEmpty())
            codice = articolo_.recipiente;
    }
    if (codice.isEmpty()) {
        esito_.Msg += QStringLiteral("Il Campo <12> (Id Recipiente di Stoccaggio) non è stato "
                                     "compilato. -");
        return {};
    }
    // The lookup adds its own messages to Msg under field number 12.
    const ContenitoreOlio c = Leggi_Id_Contenitore(dati_, 12, esito_.Msg, codice);
    notaContenitore_ = c.nota;
    return c.identificativo;
}

QString CostruttoreOperazione::recipienteDestinazione() {
    // These codes have no destination vessel, so the field stays blank without a message even when
    // the list names it.
    if (codice_ == QLatin1String("N") || codice_ == QLatin1String("O0") ||
        codice_ == QLatin1String("O1") || codice_ == QLatin1String("T10") ||
        codice_ == QLatin1String("T11"))
        return {};
    QString codice = riga_.testoRiga(QStringLiteral("des_campo_libero4")).trimmed();
    if (codice.isEmpty())
        codice = articolo_.recipiente;
    if (codice.isEmpty()) {
        esito_.Msg += QStringLiteral("Il Campo <13> (Id Recipiente di Stoccaggio di "
                                     "destinazione) non è stato compilato. -");
        return {};
    }
    const ContenitoreOlio c = Leggi_Id_Contenitore(dati_, 13, esito_.Msg, codice);
    notaContenitore_ = c.nota;
    return c.identificativo;
}

// X takes the lot of the paired unload. Other codes try the lot recorded for the movement row if
// the article is managed by lots, then the row's column, then the article's. A source is chosen by
// being present, not by having text: a blank column that is not Null stops the search and brings
// the message.
QString CostruttoreOperazione::lotto() {
    QString lotto;
    if (codice_ == QLatin1String("X")) {
        lotto = valori_.Riga_Scar ? valori_.Riga_Scar->lotto.trimmed() : QString();
    } else {
        std::optional<QString> daRiga;
        if (articolo_.gestioneLotti)
            daRiga = dati_.lotto(riga_.codArt(), riga_.prgMovimento(), riga_.prgRiga());
        const QVariant colonna = riga_.valoreRiga(QStringLiteral("des_campo_libero5"));
        if (daRiga)
            lotto = daRiga->trimmed();
        else if (!colonna.isNull())
            lotto = Db::testo(colonna).trimmed();
        else
            lotto = articolo_.lotto;
    }
    if (lotto.isEmpty())
        esito_.Msg += QStringLiteral("Il Campo <28> (Numero Lotto di Appartenenza dell'Olio) non "
                                     "è stato compilato. -");
    return lotto;
}

// Joins the parts in the order document, vessel, state, skipping blank ones, and cuts at the 300
// characters of field 29. It must run after fields 12 and 13, which supply the vessel part.
QString CostruttoreOperazione::note() {
    QStringList parti;
    for (const QString& parte : {nota_, notaContenitore_, stato_.Nota})
        if (!parte.trimmed().isEmpty())
            parti << parte.trimmed();
    return parti.join(u' ').left(300);
}

// The party's SIAN code, else its own code (with the message of field 8 when it is no number).
QString CostruttoreOperazione::parte(const QString& codice, bool conMessaggio) {
    QString sian;
    // A remembered empty code still counts as found, so a party without a SIAN code is not read
    // again; a failed read is not remembered and will be tried for the next record.
    if (const QString* ricordato = dati_.codiceSianParte(codice)) {
        sian = *ricordato;
    } else {
        const auto letto = servizi_.cache.Leggi_CA_ANAGRAFICHE(codice, kCodiceSianParte);
        if (letto.errore())
            fallita(letto.fallimento);
        sian = letto.valore.toString().trimmed();
        if (!letto.errore())
            dati_.ricordaCodiceSianParte(codice, sian);
    }
    if (!sian.isEmpty())
        return sian;
    // Field 9 passes false, so that a message naming field 8 is not added on its account.
    if (conMessaggio && ValoriHost::numeroIniziale(codice) == 0)
        esito_.Msg += QStringLiteral("Attenzione!! Il Campo <8> (Codice Cliente <") + codice +
                      QStringLiteral(">) non è ammesso in quanto alfanumerico. -");
    return codice;
}

// Field 7: A1 A4 C0 S1 take the code of the party's area.
QString CostruttoreOperazione::codiceNazione() {
    const int area = static_cast<int>(ValoriHost::numeroIniziale(area_));
    if (area == 0)
        return codice_;
    // Group 0 is a run of three-character slots, so a two-letter code needs a trailing blank to
    // match: "A1" is compared as "A1 ".
    const QString slot = codice_.leftJustified(3, u' ', true);
    const QString& italiani = stato_.Cod_Op_Gruppi[0];
    qsizetype posizione = -1;
    for (qsizetype i = 0; i + 3 <= italiani.size(); i += 3)
        if (italiani.mid(i, 3) == slot)
            posizione = i;
    // The group is checked before the area, so an area out of range is a failure only for codes
    // that change with the area.
    if (posizione < 0)
        return codice_;
    if (area < 1 || area > 2) {
        esito_.fallimenti.push_back(
            erroreCampo(7, DbError::proprio(QStringLiteral("Indicatore di area <") + area_ +
                                            QStringLiteral("> non valido"))));
        return {};
    }
    // The groups are parallel: a code in the second slot of group 0 is at position 3, and an area
    // of 1 takes two characters from position 3 of group 1.
    return stato_.Cod_Op_Gruppi[static_cast<size_t>(area)].mid(posizione, 2).trimmed();
}

// Gives nullptr when field 18 left no specific origin, so callers test the pointer before reading
// its flags.
const OrigineSpecificaUploadOlio* CostruttoreOperazione::specificaDichiarata() const {
    return origineSpecifica_.isEmpty() ? nullptr : dati_.origineSpecifica(origineSpecifica_);
}

// Returns the untrimmed, unpadded value; costruisci fits it to the width. Calling it for a field
// may append messages and failures or set members, so a second call for the same field can repeat
// them.
QString CostruttoreOperazione::valore(int campo) {
    const auto daOrigine = [&](QString OrigineUploadOlio::*colonna) {
        return origineRiga_ ? origineRiga_->*colonna : QString();
    };
    const bool elencato = elencati_[static_cast<size_t>(campo)];
    switch (campo) {
    case 1:
        return stato_.Cod_CUAA;
    case 2:
    case 14:
        // Pos_Dep_UpLoad counts from 1, with 0 for none: position 1 reads Id_Stab[0].
        return stato_.Pos_Dep_UpLoad > 0
                   ? stato_.Id_Stab[static_cast<size_t>(stato_.Pos_Dep_UpLoad - 1)]
                   : QString();
    case 3:
        return QString::number(stato_.Num_Op_UpLoad);
    case 4:
        return DateInCifre::ggmmaaaaUnite(riga_.datMovimento());
    case 5:
        return riga_.valoreTestata(kNumeroDocumentoTesta).valore;
    case 6:
        return DateInCifre::ggmmaaaaUnite(Db::data(riga_.valoreRiga(QStringLiteral("Dat_Doc"))));
    case 7:
        return codiceNazione();
    case 8: {
        if (cliFor_.isEmpty())
            return {};
        const QString altra = riga_.testoTestata(QStringLiteral("cod_anagra_div")).trimmed();
        // The head's second party counts only if its code is a number other than zero and the
        // first party is not the selected company. Field 8 then carries the second party and field
        // 9 the first.
        altraParte_ = !altra.isEmpty() && ValoriHost::numeroIniziale(altra) != 0 &&
                      cliFor_ != servizi_.host.aziendaSel;
        return parte(altraParte_ ? altra : cliFor_, true);
    }
    case 9:
        return altraParte_ ? parte(cliFor_, false) : QString();
    case 10:
        return quantitaPositiva(riga_.valoreRiga(QStringLiteral("Qta_Merce")));
    case 11:
        // A B3 row linked to a movement declares that movement's quantity; if it cannot be read or
        // does not exist, the row's own Qta_Merce is used.
        if (codice_ == QLatin1String("B3") && testataLibera_ && movimentoCollegato_ != 0) {
            const auto r = collegata();
            if (r && r->esiste)
                return quantitaPositiva(r->quantita);
        }
        return quantitaPositiva(riga_.valoreRiga(QStringLiteral("Qta_Merce")));
    case 12:
        return recipienteSorgente();
    case 13:
        return recipienteDestinazione();
    case 15:
        // With a paired unload the category at the start is the unload's, taken even when blank
        // and without a message. Field 16 always uses the row's origin, being the category at the
        // end.
        if (scaricoAbbinato())
            return valori_.Riga_Scar->exOri.trimmed();
        if (daOrigine(&OrigineUploadOlio::Ex_Ori).isEmpty())
            esito_.Msg += QStringLiteral("Il Campo <15> (Descrizione Categoria Olio) non è stato "
                                         "compilato. -");
        return daOrigine(&OrigineUploadOlio::Ex_Ori);
    case 16:
        if (daOrigine(&OrigineUploadOlio::Ex_Ori).isEmpty())
            esito_.Msg += QStringLiteral("Il Campo <16> (Descrizione Categoria Olio a fine "
                                         "operazione) non è stato compilato. -");
        return daOrigine(&OrigineUploadOlio::Ex_Ori);
    case 17:
        return scaricoAbbinato() ? valori_.Riga_Scar->tpOri.trimmed()
                                 : daOrigine(&OrigineUploadOlio::Tp_Ori);
    case 18: {
        const QString specifica = scaricoAbbinato() ? valori_.Riga_Scar->spOri.trimmed()
                                                    : daOrigine(&OrigineUploadOlio::Sp_Ori);
        // The padded code is the key for the lookup in fields 41 to 43, while the field itself
        // carries the code as read: "7" is looked up as "007" and written as "7".
        origineSpecifica_ = ValoriHost::numeroIniziale(specifica) > 0
                                ? specifica.rightJustified(3, u'0')
                                : QString();
        return sePositivo(specifica);
    }
    case 19:
        if (daOrigine(&OrigineUploadOlio::Tp_Ori).isEmpty())
            esito_.Msg += QStringLiteral("Il Campo <19> (Descrizione Origine Olive/Olio per "
                                         "macroarea) non è stato compilato. -");
        return daOrigine(&OrigineUploadOlio::Tp_Ori);
    case 20:
        return sePositivo(daOrigine(&OrigineUploadOlio::Sp_Ori));
    case 21:
    case 23:
        // Fields 21 and 23 use the linked movement for T0A and T0B, whereas 22 and 24 use it for
        // T0A alone; the two pairs must not be merged.
        return codice_ == QLatin1String("T0A") || codice_ == QLatin1String("T0B")
                   ? quantitaCollegata()
                   : quantitaRiga();
    case 22:
    case 24:
        return codice_ == QLatin1String("T0A") ? quantitaCollegata() : quantitaScarico();
    case 25:
    case 27:
        return quantitaRiga();
    case 26:
        return quantitaScarico();
    case 28:
        return lotto();
    case 29:
        return note();
    case 30:
        return codice_.startsWith(u'T') || valori_.Lib_Doc.startsWith(QLatin1String("ZT"))
                   ? QStringLiteral("X")
                   : QString();
    case 39: {
        bool nonEtichettato = articolo_.nonEtichettato;
        // An unload origin code means that costruisci has already read the unload's article
        // successfully, so this call finds it remembered. Without such a code the row's own
        // article decides.
        if (!codiceOrigineScarico_.isEmpty())
            nonEtichettato =
                articolo(dati_, servizi_.cache, articoloScarico_, esito_.fallimenti).nonEtichettato;
        return nonEtichettato ? QStringLiteral("X") : QString();
    }
    case 40:
        return segno_ == QLatin1String("+-") &&
                       (codice_ == QLatin1String("TL1") || articolo_.nonEtichettato)
                   ? QStringLiteral("X")
                   : QString();
    case 41: {
        const auto* s = specificaDichiarata();
        if (!s || s->Fl1 != QLatin1String("1"))
            return {};
        const QVariant data = riga_.valoreRiga(QStringLiteral("dat_campo_libero12"));
        if (data.isNull()) {
            esito_.Msg +=
                QStringLiteral("Il Campo <Data e Ora Raccolta Olive> non è stato compilato. -");
            return {};
        }
        return dataOra(data, riga_.valoreRiga(QStringLiteral("val_campo_libero10")));
    }
    case 42: {
        const auto* s = specificaDichiarata();
        if (!s || s->Fl2 != QLatin1String("1"))
            return {};
        if (codice_ == QLatin1String("T0A") || codice_ == QLatin1String("T0B")) {
            // For these two codes the milling time is packed in the row's free text as day, month,
            // two-digit year, hour and minute from index 55: "1511230830" becomes
            // "15112023-08:30:00".
            const QString m = riga_.testoRiga(QStringLiteral("des_campo_libero1"));
            return m.mid(55, 4) + QStringLiteral("20") + m.mid(59, 2) + u'-' + m.mid(61, 2) + u':' +
                   m.mid(63, 2) + QStringLiteral(":00");
        }
        const QVariant data = riga_.valoreRiga(QStringLiteral("dat_campo_libero13"));
        if (data.isNull()) {
            esito_.Msg +=
                QStringLiteral("Il Campo <Data e Ora Di molitura Olive> non è stato compilato. -");
            return {};
        }
        return dataOra(data, riga_.valoreRiga(QStringLiteral("val_campo_libero11")));
    }
    case 43: {
        const auto* s = specificaDichiarata();
        if (!s || s->Fl3 != QLatin1String("1"))
            return {};
        // The message is added but the field is still returned, so a missing vintage does not stop
        // the record.
        if (ValoriHost::numeroIniziale(articolo_.annata) == 0)
            esito_.Msg += QStringLiteral("Il Campo <Annata> non è stato compilato. -");
        return articolo_.annata;
    }
    case 44:
        return riga_.testoRiga(QStringLiteral("des_campo_libero3")).mid(10, 10).trimmed();
    case 45:
        return riga_.testoRiga(QStringLiteral("des_campo_libero3")).mid(20, 10).trimmed();
    case 46:
        return articolo_.formato;
    case 47:
        return DateInCifre::ggmmaaaaUnite(Db::data(articolo_.dataCertificato));
    case 48: {
        const QString n = articolo_.numeroCertificato;
        // A number made up only of zeros, or an empty one, counts as none: "0000" is blanked,
        // "0012" is kept.
        return n.count(u'0') == n.size() ? QString() : n;
    }
    case 49:
        return QStringLiteral("I");
    default:
        // Fields 31 to 38 come here: they are plain marks, with "X" when the list names them.
        return elencato ? QStringLiteral("X") : QString();
    }
}

// Works in three steps that cannot be swapped: the article, origins and party are read, they
// determine the code and the field list, and these drive the loop that writes the fields.
RigaOperazioneOlio CostruttoreOperazione::costruisci() {
    // The note: the head's, unless it is a linked movement number, then the unload's.
    const QString notaTestata = valori_.Nota_su_Testata.trimmed();
    if (!notaTestata.isEmpty() && ValoriHost::numeroIniziale(notaTestata) <= 0)
        nota_ = notaTestata;
    if (!valori_.Nota_su_scarico.trimmed().isEmpty())
        nota_ = nota_.isEmpty() ? valori_.Nota_su_scarico.trimmed()
                                : nota_ + u' ' + valori_.Nota_su_scarico.trimmed();

    articolo_ = articolo(dati_, servizi_.cache, riga_.codArt(), esito_.fallimenti);
    origineRiga_ = articolo_.origine.isEmpty() ? nullptr : dati_.origine(articolo_.origine);
    if (valori_.Riga_Scar) {
        articoloScarico_ = valori_.Riga_Scar->articolo.trimmed();
        // Reading the unload's article here also leaves it in dati_ for field 39.
        codiceOrigineScarico_ =
            articolo(dati_, servizi_.cache, articoloScarico_, esito_.fallimenti).origine;
        origineScarico_ =
            codiceOrigineScarico_.isEmpty() ? nullptr : dati_.origine(codiceOrigineScarico_);
    }
    cliFor_ = riga_.testoTestata(QStringLiteral("cod_clifor_c")).trimmed();
    const QVariant testataLibera = riga_.valoreTestata(QStringLiteral("des_campo_libero1"));
    testataLibera_ = !testataLibera.isNull();
    // The linked movement number is read from the first seven characters of the head's column;
    // text that does not start with a number gives 0.
    movimentoCollegato_ =
        static_cast<qint32>(ValoriHost::numeroIniziale(Db::testo(testataLibera).left(7)));
    segno_ = valori_.Lib_Doc.mid(3, 2);
    if (const QString* area = cliFor_.isEmpty() ? nullptr : dati_.areaParte(cliFor_)) {
        area_ = *area;
    } else if (!cliFor_.isEmpty()) {
        const NazioneSoggettoOlio nazione = Leggi_Codice_Nazione(servizi_.cache, cliFor_);
        area_ = nazione.area;
        for (const Fallimento& fallimento : nazione.fallimenti)
            fallita(fallimento);
        // An area obtained with failures serves this record but is not remembered, so the next
        // record of the same party reads it again.
        if (nazione.fallimenti.empty())
            dati_.ricordaAreaParte(cliFor_, area_);
    }
    // The key has the same five values that Lista_Campi_Operazione receives. An input added to
    // that function must be added here too, or rows that differ in it would share one list.
    const DatiUploadOlio::ChiaveCampiOperazione chiave{valori_.Lib_Doc, valori_.St, cliFor_,
                                                       origineRiga_, origineScarico_};
    const CampiOperazioneOlio* campi = dati_.campiOperazione(chiave);
    if (!campi) {
        CampiOperazioneOlio nuovi;
        nuovi.lista = Lista_Campi_Operazione(valori_.Lib_Doc, valori_.St, cliFor_, origineRiga_,
                                             origineScarico_);
        const QString& lista = nuovi.lista.lista;
        // The list is cut two characters at a time, so "0741" marks fields 7 and 41. A slot that
        // is not a number from 1 to 49 is skipped, which keeps the index inside the array.
        for (qsizetype i = 0; i < lista.size(); i += 2) {
            bool ok = false;
            const int campo = lista.mid(i, 2).toInt(&ok);
            if (ok && campo >= 1 && campo <= kCampiOperazione)
                nuovi.elencati[static_cast<size_t>(campo)] = true;
        }
        dati_.ricordaCampiOperazione(chiave, nuovi);
        // Taken again from dati_ because nuovi ends with this block, and a pointer to it would
        // dangle below.
        campi = dati_.campiOperazione(chiave);
    }
    lista_ = campi->lista.lista;
    std::copy_n(campi->elencati.begin(), elencati_.size(), elencati_.begin());
    codice_ = campi->lista.codice;

    QString inizio;
    inizio.reserve(kLunghezzaRecord);
    RecordTelematico record(CampiUploadOlio::forma(), std::move(inizio));
    for (int campo = 1; campo <= kCampiOperazione; ++campo) {
        const Formato f = kFormati[static_cast<size_t>(campo)];
        // A field left out is still appended, with an empty value, since skipping it would move
        // all the following fields. altraParte_ is already settled when 9 is reached, because 8
        // comes before it and is always written.
        const bool scritto = sempreScritto(campo) || elencati_[static_cast<size_t>(campo)] ||
                             (campo == 9 && altraParte_);
        const QString v =
            scritto && !(campo == 40 && segno_ != QLatin1String("+-")) ? valore(campo) : QString();
        if (f.tipo == Tipo::Testo) {
            CampiUploadOlio::accodaTesto(record, v, f.larghezza);
        } else if (f.tipo == Tipo::Numero) {
            CampiUploadOlio::accodaNumero(record, v, f.larghezza);
        } else if (const auto d = decimale(v.trimmed(), f.larghezza)) {
            record.campo(*d);
        } else {
            // The failure is recorded under the field's number, and zeros of the full width keep
            // the later fields in their positions.
            esito_.fallimenti.push_back(erroreCampo(
                campo, DbError::tipoNonCorrispondente(QStringLiteral("Tipo non corrispondente <") +
                                                      v.trimmed() + u'>')));
            record.campo(QString(f.larghezza, u'0'));
        }
    }
    esito_.riga = record.riga();
    // The question asks for field 5 directly, so it shows the document number even when the list
    // leaves that field blank. It shows codice_, which may differ from the code written in field
    // 7.
    esito_.domanda = QStringLiteral("Record n.< ") + QString::number(stato_.Num_Op_UpLoad) +
                     QStringLiteral("> della lista, Doc. n.<") + valore(5) +
                     QStringLiteral("> del <") +
                     DateInCifre::ggmmaaaa(Db::data(riga_.valoreRiga(QStringLiteral("Dat_Doc")))) +
                     QStringLiteral("> , Cod. Operazione:<") + codice_ + u'>' + kACapo +
                     QStringLiteral("Vuoi includerlo nel file UPLOAD ?");
    return esito_;
}

} // namespace

// The first character of the stored text is the kind and the rest its detail. "112" keeps the
// vessel code and notes 12 small tanks; "3PLATE" gives PLATE as identifier and the note of a
// supplier's tanker. An unknown vessel returns both members empty, with a message.
ContenitoreOlio Leggi_Id_Contenitore(const DatiUploadOlio& dati, int campo, QString& Msg,
                                     const QString& recipiente) {
    ContenitoreOlio c;
    const auto contenitore = dati.contenitore(recipiente);
    if (!contenitore) {
        Msg += QStringLiteral("Il Campo <") + QString::number(campo) +
               QStringLiteral("> (Id Recipiente di Stoccaggio ") + recipiente +
               QStringLiteral(") non è presente in archivio. -");
        return c;
    }
    // An empty text is read as kind 0, a plain vessel, which also guarantees that at(0) has a
    // character to read.
    const QString valore = contenitore->isEmpty() ? QStringLiteral("0") : *contenitore;
    const QChar tipo = valore.at(0);
    const QString resto = valore.mid(1).trimmed();
    if (tipo == u'0') {
        c.identificativo = recipiente;
    } else if (tipo == u'1') {
        c.identificativo = recipiente;
        c.nota = QStringLiteral("N.ro Cisternini: ") + resto;
    } else {
        // Any kind other than 0 and 1 is treated as a tanker, so the plate replaces the vessel
        // code. Without a plate the identifier and the note stay empty.
        c.identificativo = resto;
        if (resto.isEmpty()) {
            Msg += QStringLiteral("Il Campo <") + QString::number(campo) +
                   QStringLiteral("> (Targa dell'autocisterna di Stoccaggio sul Contenitore ") +
                   recipiente + QStringLiteral(") non è valorizzato. -");
            return c;
        }
        c.nota = QStringLiteral("Autocisterna ");
        // Another kind leaves the note without an owner; the trailing blank is trimmed when note()
        // joins the parts.
        if (tipo == u'2')
            c.nota += QStringLiteral("di Proprietà");
        else if (tipo == u'3')
            c.nota += QStringLiteral("del Fornitore");
        else if (tipo == u'4')
            c.nota += QStringLiteral("del Vettore");
    }
    return c;
}

// Each call uses a new builder, so messages and flags of one row cannot reach the next; what lasts
// between rows is held by dati and servizi.
RigaOperazioneOlio Prepara_Riga_OPERREGI(const StatoRegistroOlio& stato,
                                         ServiziRegistroOlio& servizi, DatiUploadOlio& dati,
                                         const MovimentoOlio& riga,
                                         const ValoriScansioneOlio& valori) {
    return CostruttoreOperazione(stato, servizi, dati, riga, valori).costruisci();
}

} // namespace Olio
