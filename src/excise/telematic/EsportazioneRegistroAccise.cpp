/*
 * Turns the movements scanned by the register run into rows of the W-DAA files and, when asked,
 * Interchange records. For one movement primaRigaMovimento comes first, rigaStampata follows for
 * its printed rows, and fineMovimento closes it. The DAA.txt rows wait in movimento_ until that
 * end, so a scan that stops midway can drop them, while party and article rows go straight to
 * fileWdaa_. Row position, chosen subject and file names come from the shared stato_, which the
 * run must bring up to date before the calls. The run must end with fineEsecuzione or chiudiFile,
 * because the writers hold rows back in blocks.
 */
#include "excise/telematic/EsportazioneRegistroAccise.h"

#include "excise/register/LettoriRegistroAccise.h"
#include "excise/register/MovimentiRegistroAccise.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"

#include <QVariant>

namespace {

// Gives an invalid QDate, not an error, when the value is Null or no form can be read; callers
// pass that on as a missing date.
QDate data(const QVariant& valore) {
    if (valore.isNull())
        return {};
    // The host's "yyyy-MM-dd" read at once; any other form as Qt reads an ISO date.
    if (const QDate iso = Db::data(valore); iso.isValid())
        return iso;
    const QDate d = valore.toDate();
    // The last attempt looks at the first ten characters alone, so a time after the date does no
    // harm: "2024-03-15 08:30" gives 15 March 2024.
    return d.isValid() ? d : QDate::fromString(valore.toString().left(10), Qt::ISODate);
}

constexpr qint16 kNomeNazione = 2;
constexpr qint16 kIsoNazione = 3;
constexpr qint16 kTargaVettore = 1;

} // namespace

// The cache, parameters, state and dialogs are held by reference and must outlive this object.
// interchange_ is built from the member opzioni_, not from the parameter, which has been moved
// from by then; this works because opzioni_ is declared before interchange_ in the class.
EsportazioneRegistroAccise::EsportazioneRegistroAccise(
    CacheLetture& cache, const ParametriAccise& parametri, StatoRegistroAccise& stato,
    Dialoghi& dialoghi, OpzioniEsportazioneAccise opzioni, std::function<void(const QString&)> log)
    : cache_(cache), parametri_(parametri), stato_(stato), dialoghi_(dialoghi),
      opzioni_(std::move(opzioni)), log_(std::move(log)),
      interchange_(parametri, stato, dialoghi, opzioni_.titolo, opzioni_.interchange) {
    // With block writing, a row handed over may still be in memory, so a write failure can surface
    // as late as the closing calls.
    interchange_.scriviABlocchi();
    movimento_.scriviABlocchi();
    for (FileTelematico& file : fileWdaa_)
        file.scriviABlocchi();
}

// A Null reason counts as a return, just like the configured return reason. Such a movement gets
// no W-DAA rows at all, but its Interchange record is still built. Only the row's code is trimmed,
// so the configured one is compared as it stands.
bool EsportazioneRegistroAccise::diRientro(const std::optional<QString>& causale) const {
    return !causale || causale->trimmed() == stato_.Causale_Rientro_DAA;
}

// Finds carrier and transport start of a movement, from the joined head when the scan has them,
// else with a query of its own. No footer gives empty fields, which the callers take as "no
// carrier".
EsportazioneRegistroAccise::Piede
EsportazioneRegistroAccise::piede(const TestaMovimentoAccise& testa,
                                  std::vector<Fallimento>& perse) {
    const qint64 movimento = TestaAccise::valore(testa, TestaAccise::prg_movimento).toLongLong();
    // One movement is remembered, which is enough because its rows arrive together:
    // primaRigaMovimento does the query and rigaStampata finds the answer here.
    if (piedeLetto_ && piedeLetto_->first == movimento)
        return piedeLetto_->second;
    Piede p;
    if (testa.conPiede()) {
        // The scan joined the footer to the head.
        if (!TestaAccise::valore(testa, TestaAccise::piede_prg_movimento).isNull()) {
            p.vettore = TestaAccise::testo(testa, TestaAccise::cod_vettore_1);
            p.inizioTrasporto = data(TestaAccise::valore(testa, TestaAccise::dat_iniz_trasp));
            p.oraTrasporto = TestaAccise::testo(testa, TestaAccise::des_ora_iniz_trasp);
        }
        return p;
    }
    const auto r = cache_.contesto().azienda.primaRiga(
        QStringLiteral("SELECT cod_vettore_1, dat_iniz_trasp, des_ora_iniz_trasp FROM "
                       "VN_DOCUMENTO WHERE prg_movimento = ?"),
        {movimento});
    if (!r.ok())
        perse.push_back(Fallimento{QStringLiteral("Leggi_VN_DOCUMENTO"), r.errore});
    else if (r.valore) {
        p.vettore = RegistroAccise::testoColonna(*r.valore, "cod_vettore_1");
        p.inizioTrasporto = data(r.valore->value(QStringLiteral("dat_iniz_trasp")));
        p.oraTrasporto = RegistroAccise::testoColonna(*r.valore, "des_ora_iniz_trasp");
    }
    // Remembered even when the query failed or found nothing, so a movement with many rows runs
    // the query once and reports its failure once.
    piedeLetto_ = std::pair{movimento, p};
    return p;
}

// Reads just the excise code when the party is not kept yet, and does not add it to parti_: a
// partial entry there would later be taken by parte() for a complete party.
QString EsportazioneRegistroAccise::codiceAccisa(const QString& codice,
                                                 std::vector<Fallimento>& perse) {
    if (const auto nota = parti_.constFind(codice); nota != parti_.cend())
        return nota->codiceAccisa;
    const auto l =
        RegistroAccise::Leggi_CA_ANAGRAFICHE(cache_, codice, 4, stato_.N_Campo_Cod_Accisa);
    if (l.errore())
        perse.push_back(l.fallimento);
    return l.valore.toString();
}

// Collects a party field by field through the cache. The reference points into parti_ or to
// parteLetta_, and the next call may overwrite either target's content, so a caller needing two
// parties together must copy the first, as primaRigaMovimento does into its TestataWdaa.
const ParteWdaa& EsportazioneRegistroAccise::parte(const QString& codice,
                                                   std::vector<Fallimento>& perse) {
    if (const auto nota = parti_.constFind(codice); nota != parti_.cend())
        return *nota;
    const auto campo = [&](qint16 selettore) {
        const auto l = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache_, codice, selettore,
                                                            stato_.N_Campo_Cod_Accisa);
        if (l.errore())
            perse.push_back(l.fallimento);
        return l.valore.toString();
    };
    ParteWdaa& p = parteLetta_;
    // The buffer is shared by successive reads and is emptied first, otherwise a field left unset,
    // such as the nation name, would carry over from the previous party.
    p = ParteWdaa{};
    p.codice = codice;
    p.ragioneSociale = campo(1);
    p.indirizzo = campo(2);
    const QString nazione = campo(3);
    p.codiceAccisa = campo(4);
    p.partitaIva = campo(5);
    p.codiceFiscale = campo(6);
    p.tipoDichiarazioneIva = campo(7);
    p.localita = campo(8);
    p.cap = campo(9);
    p.eori = campo(11);
    bool completa = true;
    // A party without a nation code still counts as complete; one whose code has no name or ISO
    // entry does not, and will be read again next time.
    if (!nazione.isEmpty()) {
        const auto nome = cache_.Leggi_CA_NAZIONI_CAMPO(nazione, kNomeNazione);
        if (nome.errore())
            perse.push_back(nome.fallimento);
        const auto iso = cache_.Leggi_CA_NAZIONI_CAMPO(nazione, kIsoNazione);
        if (iso.errore())
            perse.push_back(iso.fallimento);
        p.desNazione = nome.valore;
        p.isoNazione = iso.valore;
        completa = nome.trovato() && iso.trovato();
    }
    // Only a party whose rows were all found is kept: a missing row is looked for again.
    const auto riga = cache_.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), codice);
    if (completa && !riga.errore() && riga.trovato())
        parti_.insert(codice, p);
    return p;
}

// Builds the article for the W-DAA rows, with the same rule on references as parte(). A failed or
// missing master row returns an article holding only its code and is not kept, so the next row
// with that code tries again.
const ArticoloWdaa& EsportazioneRegistroAccise::articolo(const QString& codice,
                                                         std::vector<Fallimento>& perse) {
    if (const auto noto = articoli_.constFind(codice); noto != articoli_.cend())
        return noto->wdaa;
    ArticoloWdaa& a = articoloLetto_;
    a = ArticoloWdaa{};
    a.codice = codice;
    const auto r = cache_.rigaMG_ARTBASE(QStringLiteral("Leggi_MG_ArtBase"), codice);
    if (r.errore()) {
        perse.push_back(r.fallimento);
        return a;
    }
    if (!r.trovato())
        return a;
    const QSqlRecord& art = r.valore;
    a.descrizione = art.value(ArtBase::Des_Articolo).toString().trimmed();
    a.unitaMisura = art.value(ArtBase::cod_um).toString().trimmed();
    a.nomenclatura = art.value(ArtBase::cod_nomen_comb).toString().trimmed();
    a.pesoLordo = art.value(ArtBase::qta_pes_lordo_kg).toDouble();
    a.pesoNetto = art.value(ArtBase::qta_pes_netto_kg).toDouble();
    const auto nomenclatura = RegistroAccise::Leggi_CA_NOMEN_COMB(cache_, a.nomenclatura, 2);
    if (nomenclatura.errore())
        perse.push_back(nomenclatura.fallimento);
    std::optional<QString> codici;
    // The first two parts are padded to fixed widths, 4 and 2, so that the third starts at
    // position 6: "22", "A" and "5" become "22", two spaces, "A", one space, "5". Without a
    // nomenclature row codici stays nullopt, which differs from a code made of blanks.
    if (nomenclatura.trovato())
        codici = nomenclatura.valore.primo.leftJustified(4) +
                 nomenclatura.valore.secondo.leftJustified(2) + nomenclatura.valore.terzo;
    a.codici =
        codiciAccisaArticolo(codici, art.value(ArtBase::des_campo_libero2).toString().trimmed());
    const QString categoria = art.value(ArtBase::des_campo_libero3).toString().trimmed();
    // Starts as true so that an article with no wine category can be kept; only a category that is
    // named but not found prevents it.
    bool categoriaLetta = true;
    if (!categoria.isEmpty()) {
        const auto cat = cache_.rigaXX_TAB_CATVINO(QStringLiteral("Leggi_MG_ArtBase"), categoria);
        categoriaLetta = cat.trovato();
        if (categoriaLetta)
            a.gradoAlcolico = RegistroAccise::testoColonna(cat.valore, "Alco_Tot");
    }
    // The kept entry also holds the free field and the padded nomenclature codes, which
    // rigaStampata copies into the Interchange record without reading the article again.
    if (nomenclatura.trovato() && categoriaLetta)
        articoli_.insert(codice, {a, art.value(ArtBase::des_campo_libero2).toString().trimmed(),
                                  nomenclatura.valore.primo.leftJustified(4) +
                                      nomenclatura.valore.secondo.leftJustified(2) +
                                      nomenclatura.valore.terzo});
    return a;
}

// Must run before the first rigaStampata of a movement, since it resets the row counter and queues
// the heading ahead of the detail rows. Failed reads are returned instead of shown, and the rows
// are built with whatever could be read.
std::vector<Fallimento>
EsportazioneRegistroAccise::primaRigaMovimento(const TestaMovimentoAccise& testa,
                                               PartiMovimento& parti) {
    std::vector<Fallimento> perse;
    stato_.Pr_Righe = 0;
    const QString cliente = TestaAccise::testo(testa, TestaAccise::cod_clifor_c);
    // Null is kept apart from an empty text here, because diRientro treats only the former as a
    // return in every case.
    const std::optional<QString> causale =
        TestaAccise::valore(testa, TestaAccise::Cod_Caumag).isNull()
            ? std::nullopt
            : std::optional<QString>(TestaAccise::testo(testa, TestaAccise::Cod_Caumag));
    if (!diRientro(causale)) {
        const Piede p = piede(testa, perse);
        TestataWdaa t;
        t.codiceAccisa = parametri_.codiceAccisa;
        t.ufficio = parametri_.ufficio;
        t.campo13 = parametri_.codiceWdaa;
        t.inizioPeriodo = opzioni_.inizioPeriodo;
        t.numero = TestaAccise::testo(testa, TestaAccise::Des_Num_Doc);
        t.serie = TestaAccise::testo(testa, TestaAccise::sig_serie_doc);
        t.dataDocumento = data(TestaAccise::valore(testa, TestaAccise::Dat_Doc));
        t.inizioTrasporto = p.inizioTrasporto;
        t.oraTrasporto = p.oraTrasporto;
        t.azienda = parte(codiceAziendaDaDatabase(opzioni_.nomeDbAzienda), perse);
        t.destinatario = parte(cliente, perse);
        // t.vettore is set only when the footer names a carrier; the ISO code below is read from
        // it under the same condition, so the optional is never dereferenced while empty.
        if (!p.vettore.isEmpty())
            t.vettore = parte(p.vettore, perse);
        movimento_.aggiungiTestata(righeWdaa_.Prepara_Riga_WDAA_TESTATA(t));
        const std::optional<QString> isoVettore =
            p.vettore.isEmpty() ? std::nullopt : std::optional<QString>(t.vettore->isoNazione);
        QString targa;
        if (!p.vettore.isEmpty()) {
            const Lettura<QString> letta = cache_.Leggi_CO_VETTORI(p.vettore, kTargaVettore);
            if (letta.errore())
                perse.push_back(letta.fallimento);
            targa = letta.valore;
        }
        movimento_.aggiungi(righeWdaa_.Prepara_Riga_WDAA_TRASPORTO(targa, isoVettore));
    }
    parti = PartiMovimento{};
    parti.cliente = cliente;
    parti.accisaCliente = codiceAccisa(cliente, perse);
    parti.destinazione = TestaAccise::testo(testa, TestaAccise::cod_anagra_div);
    // A destination equal to the customer is not looked up, and accisaDestinazione stays empty: it
    // is filled only for a party that really differs.
    if (!parti.destinazione.isEmpty() && parti.destinazione != cliente)
        parti.accisaDestinazione = codiceAccisa(parti.destinazione, perse);
    // Only the question on a customer without excise code names the movement.
    if (parti.accisaCliente.trimmed().isEmpty())
        parti.descrizione =
            QStringLiteral("Documento n.") + TestaAccise::valoreMG_MOVMAGT(testa, 9);
    return perse;
}

// Expects the PartiMovimento filled by primaRigaMovimento for this same movement, whose
// description is present only if the customer's code is blank.
int EsportazioneRegistroAccise::codiceAccisaCliente(const PartiMovimento& parti) {
    return controllaCodiceAccisaCliente(parti, opzioni_.interchange, stato_, dialoghi_,
                                        opzioni_.titolo, log_);
}

// Emptying the list lets the caller go on with the same vector without showing a failure twice.
void EsportazioneRegistroAccise::mostra(std::vector<Fallimento>& perse) {
    riporta(cache_.contesto(), std::as_const(perse));
    perse.clear();
}

// The list is asked before the party is read, so a code already written in this run costs no read
// and produces no second row.
void EsportazioneRegistroAccise::anagrafica(const QString& codice, const QString& tipo) {
    if (stato_.Liste_Codici_WDAA.Cerca_Nella_Lista(codice, 1) == 0) {
        std::vector<Fallimento> perse;
        const ParteWdaa& p = parte(codice, perse);
        mostra(perse);
        aggiungiRigaWdaa(fileWdaa(0), Prepara_Riga_WDAA_ANAGRA(p, tipo),
                         QStringLiteral("Prepara_Riga_WDAA_ANAGRA"), dialoghi_);
    }
}

// The index is shifted by one because slot 0 of File_Scritti is the Interchange file: 0 selects
// slot 1, Anagrafe.txt, and 1 selects slot 2, Articoli.txt.
FileTelematico& EsportazioneRegistroAccise::fileWdaa(int i) {
    FileTelematico& file = fileWdaa_.at(static_cast<size_t>(i));
    file.usa(stato_.File_Scritti.at(static_cast<size_t>(i) + 1));
    return file;
}

// Relies on the run having raised Pr_Righe for this row already, as the packaging row and the
// Interchange record both take their position from it. The W-DAA part is skipped for returns, the
// Interchange part when that file was not requested.
void EsportazioneRegistroAccise::rigaStampata(const TestaMovimentoAccise& testa,
                                              const RigaRegistroAccise& riga) {
    const auto campo = [&](TestaAccise::Colonna colonna) {
        return TestaAccise::testo(testa, colonna);
    };
    std::vector<Fallimento> perse;
    if (!diRientro(riga.causale)) {
        anagrafica(campo(TestaAccise::cod_clifor_c), QStringLiteral("C"));
        const QString destinazione = campo(TestaAccise::cod_anagra_div);
        if (!destinazione.isEmpty())
            anagrafica(destinazione, QStringLiteral("C"));
        const QString vettore = piede(testa, perse).vettore;
        mostra(perse);
        if (!vettore.isEmpty())
            anagrafica(vettore, QStringLiteral("V"));
        // Read even when the article is already listed, because the detail row below needs its
        // data each time.
        const ArticoloWdaa& art = articolo(riga.codiceArticolo, perse);
        mostra(perse);
        if (stato_.Liste_Codici_WDAA.Cerca_Nella_Lista(riga.codiceArticolo, 2) == 0)
            aggiungiRigaWdaa(fileWdaa(1), Prepara_Riga_WDAA_ANAART(art),
                             QStringLiteral("Prepara_Riga_WDAA_ANAART"), dialoghi_);
        movimento_.aggiungi(
            righeWdaa_.Prepara_Riga_WDAA_DETTAGLI(art, riga.litri, riga.quantitaMerce));
        movimento_.aggiungi(Prepara_Riga_WDAA_IMBALLAGGI(stato_.Pr_Righe, riga.colli));
    }
    if (!opzioni_.interchange)
        return;
    RigaInterchange r;
    r.dataMovimento = riga.dataMovimento;
    r.statoStampato = riga.statoStampato;
    r.rifRegistro = riga.rifRegistro;
    r.serie = campo(TestaAccise::sig_serie_doc);
    r.dataDocumento = data(TestaAccise::valore(testa, TestaAccise::Dat_Doc));
    r.datiArc = TestaAccise::valore(testa, TestaAccise::des_campo_libero1).toString();
    r.cambioDestinazione1 = TestaAccise::valore(testa, TestaAccise::des_campo_libero2).toString();
    r.cambioDestinazione2 = TestaAccise::valore(testa, TestaAccise::des_campo_libero3).toString();
    // Usually the W-DAA part above has just kept the article. On a return it was not called, so
    // the article may have to be read here; if that read fails or finds nothing, the three fields
    // stay empty.
    if (const auto noto = articoli_.constFind(riga.codiceArticolo); noto != articoli_.cend()) {
        r.codiceNomenclatura = noto->wdaa.nomenclatura;
        r.caddArticolo = noto->caddArticolo;
        r.codiciAccisaNomenclatura = noto->codiciNomenclatura;
    } else if (const auto art =
                   cache_.rigaMG_ARTBASE(QStringLiteral("Leggi_MG_ArtBase"), riga.codiceArticolo);
               !art.errore() && art.trovato()) {
        r.codiceNomenclatura = art.valore.value(ArtBase::cod_nomen_comb).toString().trimmed();
        r.caddArticolo = art.valore.value(ArtBase::des_campo_libero2).toString().trimmed();
        const auto n = RegistroAccise::Leggi_CA_NOMEN_COMB(cache_, r.codiceNomenclatura, 2);
        if (n.errore())
            riporta(cache_.contesto(), n.fallimento);
        r.codiciAccisaNomenclatura =
            n.valore.primo.leftJustified(4) + n.valore.secondo.leftJustified(2) + n.valore.terzo;
    }
    // The subject follows the choice held in the state: 8 takes the different destination, any
    // other value the customer.
    const QString destinatario = campo(stato_.Sel_Sogg_Accisa == 8 ? TestaAccise::cod_anagra_div
                                                                   : TestaAccise::cod_clifor_c);
    const ParteWdaa& soggetto = parte(destinatario, perse);
    mostra(perse);
    r.accisaDestinatario = soggetto.codiceAccisa;
    r.pivaDestinatario = soggetto.partitaIva;
    r.cfiscDestinatario = soggetto.codiceFiscale;
    // The configured field number is turned into a selector by adding 2, so field 1 reads selector
    // 3. With 0 no field is configured and the reason stays empty.
    if (stato_.N_Campo_Causale > 0) {
        const auto causale = cache_.Leggi_MG_TIPODOC(
            static_cast<qint16>(stato_.N_Campo_Causale + 2), campo(TestaAccise::cod_tipodoc));
        if (causale.errore())
            riporta(cache_.contesto(), causale.fallimento);
        r.causaleTipoDocumento = causale.valore;
    }
    r.litri = riga.litri;
    r.pezzi = riga.pezzi;
    r.formato = riga.formato;
    r.posizione = stato_.Pr_Righe;
    interchange_.rigaStampata(r, riga.causale.value_or(QString()));
}

// Total 2 is the duty of the current movement, so this must be called before the run clears it for
// the next one. Slot 3 is DAA.txt.
void EsportazioneRegistroAccise::fineMovimento() {
    movimento_.fineMovimento(stato_.Totali_Operazione[2], stato_.File_Scritti[3], dialoghi_);
}

std::optional<ProgressivoInterchange>
EsportazioneRegistroAccise::fineEsecuzione(const QString& nomeInterchange, const QString& mmgg,
                                           const QString& sito, bool definitiva) {
    chiudiFileWdaa();
    return interchange_.fineEsecuzione(nomeInterchange, mmgg, sito, definitiva);
}

// The routine names are matched to fileWdaa_ by index and label the failures reported on closing,
// so both must keep the same order.
void EsportazioneRegistroAccise::chiudiFileWdaa() {
    const QString routine[] = {QStringLiteral("Prepara_Riga_WDAA_ANAGRA"),
                               QStringLiteral("Prepara_Riga_WDAA_ANAART")};
    for (size_t i = 0; i < fileWdaa_.size(); ++i)
        chiudiFileRigheWdaa(fileWdaa_.at(i), routine[i], dialoghi_);
    movimento_.chiudi(dialoghi_);
}

// Closes the temporary Interchange file without producing the final one, which only fineEsecuzione
// does.
void EsportazioneRegistroAccise::chiudiFile() {
    chiudiFileWdaa();
    interchange_.chiudiTemporaneo();
}
