/*
 * Answers a field code with a value taken from the current records, reading related records when a
 * code first needs them. campo chooses by work mode, and for stock documents campoDocumento
 * chooses again by code range. The head must be set before its rows, because impostaTestata
 * empties the row list, and rigaBlocco must find a row before campoRiga can give values from it.
 * What belongs to one head is dropped with it, while articles, parties, origins and the density
 * are shared by the whole run. Read failures travel inside the returned CampoFonte, so the caller
 * decides when to show them.
 */
#include "prints/templates/engine/RisolutoreCampi.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "prints/templates/readers/LettureModelli.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecipientiOriginiTerminali.h"

namespace ModelliDocumento {

namespace {

const QString kLavoroArticoliRis = QStringLiteral("1");
const QString kLavoroAnagraficheRis = QStringLiteral("2");
const QString kLavoroDocumentiRis = QStringLiteral("3");

// Both ends belong to the range.
bool codiceTra(int codice, int da, int a) {
    return codice >= da && codice <= a;
}

ValoreCampo valoreVuotoDiTipo(qint16 tipo) {
    ValoreCampo v;
    v.tipo = tipo;
    return v;
}

// A value read with no failure.
CampoFonte campoDi(ValoreCampo valore) {
    return {std::move(valore), {}, std::nullopt};
}

} // namespace

// The cache is held by reference and must outlive the resolver; the work mode and parameters are
// held as the resolver's own values.
RisolutoreCampi::RisolutoreCampi(CacheLetture& cache, QString tipoLavoro, ParametriMvv mvv)
    : cache_(cache), tipoLavoro_(std::move(tipoLavoro)), mvv_(std::move(mvv)) {}

// The sites are keyed by field code alone and the customer field has no key, so keeping them would
// print the previous document's values under the new head. The current row is not touched: it
// changes through impostaRiga or rigaBlocco.
void RisolutoreCampi::impostaTestata(std::optional<Testata> testata) {
    testata_ = std::move(testata);
    sedi_.clear();
    campoCliente_.reset();
    righeTestata_.clear();
}

CampoFonte RisolutoreCampi::campo(int codice) {
    // Tested before the work mode, so these codes never reach the article or party catalogue;
    // without a head that has sale data they come back empty.
    if (codiceTra(codice, 156, 161))
        return campoDi(trasporto(codice));
    if (tipoLavoro_ == kLavoroArticoliRis)
        return campoDi(articolo_ ? Select_da_ARTBASE(*articolo_, codice) : ValoreCampo{});
    if (tipoLavoro_ == kLavoroAnagraficheRis)
        return campoDi(anagrafica_ ? Select_da_CA_ANAGRAFICHE(*anagrafica_, codice)
                                   : ValoreCampo{});
    if (tipoLavoro_ == kLavoroDocumentiRis)
        return campoDocumento(codice);
    return {};
}

// The current row is dropped first, so a failed search leaves none and campoRiga then gives empty
// values. A row found stays current afterwards, and campo uses it too for the row and article
// codes.
bool RisolutoreCampi::rigaBlocco(qint32 prgMovimentoRiga) {
    riga_.reset();
    if (!testata_)
        return false;
    for (const Riga& riga : std::as_const(righeTestata_)) {
        if (riga[ColRiga::Prg_movimento_Riga].toInt() == prgMovimentoRiga) {
            riga_ = riga;
            break;
        }
    }
    return riga_.has_value();
}

CampoFonte RisolutoreCampi::campoRiga(int codice) {
    if (!riga_)
        return campoDi(ValoreCampo{});
    // The resolver passes itself as the source of row data, so the catalogue can call back
    // articolo, origine and densitaOlio while it works out one field.
    return segnalato(Select_da_MOVMAGR(*riga_, mvv_, *this, codice), codice,
                     QStringLiteral("Select_da_MOVMAGR"));
}

// The ranges do not overlap, so the order of the tests does not affect the result. A code outside
// them, such as 98 or 251, gives a default CampoFonte with no failure.
CampoFonte RisolutoreCampi::campoDocumento(int codice) {
    if (codiceTra(codice, 1, 50))
        return articoloDellaRiga(codice);
    if (codiceTra(codice, 51, 97))
        return campoRiga(codice);
    if (codiceTra(codice, 179, 200)) {
        if (!riga_)
            return campoDi(ValoreCampo{});
        return segnalato(Select_da_FRANGITURA(*riga_, *this, codice), codice,
                         QStringLiteral("Select_da_FRANGITURA"));
    }
    if (codiceTra(codice, 100, 118) || codiceTra(codice, 147, 149))
        return campoDi(testata_ ? Select_da_MOVMAGT(*testata_, codice) : ValoreCampo{});
    if (codiceTra(codice, 119, 125))
        return sede(codice);
    if (codice == 126)
        return campoCliente();
    if (codiceTra(codice, 127, 136)) {
        if (!testata_ || testata_->nullo(ColTestata::cod_anagra_div))
            return campoDi(ValoreCampo{});
        return anagraficaDi(testoColonna((*testata_)[ColTestata::cod_anagra_div]), codice);
    }
    if (codiceTra(codice, 137, 146))
        return vettore(codice);
    if (codiceTra(codice, 201, 250)) {
        if (!testata_ || testata_->nullo(ColTestata::cod_clifor_c))
            return campoDi(ValoreCampo{});
        return anagraficaDi(testoColonna((*testata_)[ColTestata::cod_clifor_c]), codice);
    }
    // Codes 301 to 350 are the party fields 201 to 250 applied to the party coded aziendaSel: 301
    // asks for 201. No head is needed.
    if (codiceTra(codice, 301, 350))
        return anagraficaDi(cache_.contesto().aziendaSel, codice - 100);
    if (codiceTra(codice, 401, 415))
        return campoDi(Select_da_PARMVV(mvv_, codice));
    return {};
}

// Codes 156 to 161 become selectors 2 to 7 of the sale data. A value of exactly "0" prints as
// blank, and the kind is 1 even when there is nothing to show.
ValoreCampo RisolutoreCampi::trasporto(int codice) const {
    ValoreCampo v = valoreVuotoDiTipo(1);
    if (testata_ && testata_->vendita) {
        v.valore = testata_->vendita->valore(static_cast<qint16>(codice - 154));
        if (v.valore == QStringLiteral("0"))
            v.valore = QStringLiteral("");
    }
    return v;
}

CampoFonte RisolutoreCampi::campoCliente() {
    if (!testata_ || testata_->nullo(ColTestata::cod_clifor_c))
        return campoDi(ValoreCampo{});
    CampoFonte campo;
    if (!campoCliente_) {
        const Lettura<QString> letto = Leggi_CO_CLIFOR(
            cache_.contesto(), testoColonna((*testata_)[ColTestata::cod_clifor_c]), 14, kCliente);
        if (letto.errore())
            campo.fallimenti.push_back(letto.fallimento);
        // Stored after a failure as well, so the failure comes back once per head and later
        // requests give the kept value without a new read.
        campoCliente_ = letto.valore;
    }
    campo.valore = ValoreCampo{*campoCliente_};
    return campo;
}

// The article is looked up by the row's code, so rows with the same article share one read.
CampoFonte RisolutoreCampi::articoloDellaRiga(int codice) {
    if (!riga_ || riga_->nullo(ColRiga::Cod_Art))
        return campoDi(ValoreCampo{});
    const QString codiceArticolo = testoColonna((*riga_)[ColRiga::Cod_Art]);
    auto trovato = articoliRighe_.constFind(codiceArticolo);
    if (trovato == articoliRighe_.cend()) {
        const auto letto = LettureModelli::Leggi_MG_ARTBASE_OPEN(cache_.contesto(), codiceArticolo);
        std::optional<Articolo> articolo;
        if (letto.trovato())
            articolo = letto.valore;
        // Returning before the insert keeps a failed read out of the table, so the next field of
        // that article tries again. An article that was not found is stored as nullopt and is not
        // read again.
        if (letto.errore())
            return {ValoreCampo{}, {letto.fallimento}, std::nullopt};
        trovato = articoliRighe_.insert(codiceArticolo, std::move(articolo));
    }
    return campoDi(*trovato ? Select_da_ARTBASE(**trovato, codice) : ValoreCampo{});
}

// Serves the head's two parties, the carrier and the company. The table is keyed by party code
// only, so a party in several of these roles is read once. As with the articles, "not found" is
// kept and a failure is not.
CampoFonte RisolutoreCampi::anagraficaDi(const QString& codiceAnagrafica, int codice) {
    auto trovata = anagrafiche_.constFind(codiceAnagrafica);
    if (trovata == anagrafiche_.cend()) {
        const auto letta = LettureModelli::leggiAnagrafica(cache_, codiceAnagrafica);
        if (letta.errore())
            return {ValoreCampo{}, {letta.fallimento}, std::nullopt};
        std::optional<Anagrafica> anagrafica;
        if (letta.trovato())
            anagrafica = letta.valore;
        trovata = anagrafiche_.insert(codiceAnagrafica, std::move(anagrafica));
    }
    return campoDi(*trovata ? Select_da_CA_ANAGRAFICHE(**trovata, codice) : ValoreCampo{});
}

CampoFonte RisolutoreCampi::sede(int codice) {
    if (!testata_ || testata_->nullo(ColTestata::cdn_sede_div))
        return campoDi(ValoreCampo{});
    const auto trovata = sedi_.constFind(codice);
    if (trovata != sedi_.cend())
        return campoDi(ValoreCampo{*trovata});
    const Testata& t = *testata_;
    // Field codes 119 to 125 become selectors 1 to 7, with one read for each code.
    const Lettura<QString> letta = Leggi_CA_SEDI(
        cache_.contesto(), static_cast<qint16>(codice - 118),
        testoColonna(t[ColTestata::cod_anagra_div]), testoColonna(t[ColTestata::ind_sede_div]),
        testoNumeroColonna(t[ColTestata::cdn_sede_div]));
    // The value is kept even when the read failed, so a repeated field of the same head does not
    // report the failure again.
    sedi_.insert(codice, letta.valore);
    CampoFonte campo = campoDi(ValoreCampo{letta.valore});
    if (letta.errore())
        campo.fallimenti.push_back(letta.fallimento);
    return campo;
}

// The carrier's code is selector 1 of the sale data, and an empty code stops here without a read.
// Field 146 has its own reader; 137 to 145 come from the carrier's party record.
CampoFonte RisolutoreCampi::vettore(int codice) {
    if (!testata_ || !testata_->vendita)
        return campoDi(ValoreCampo{});
    const QString codiceVettore = testata_->vendita->valore(1);
    if (codiceVettore.isEmpty())
        return campoDi(ValoreCampo{});
    if (codice == 146) {
        const Lettura<QString> targa = cache_.Leggi_CO_VETTORI(codiceVettore, 1);
        CampoFonte campo = campoDi(ValoreCampo{targa.valore});
        if (targa.errore())
            campo.fallimenti.push_back(targa.fallimento);
        return campo;
    }
    return anagraficaDi(codiceVettore, codice);
}

// Failures and catalogue error stay separate: the failures are passed on as they are, while the
// error becomes a text built from the field code and the routine's name.
CampoFonte RisolutoreCampi::segnalato(EsitoCatalogo esito, int codice, const QString& routine) {
    CampoFonte campo{std::move(esito.valore), std::move(esito.fallimenti), std::nullopt};
    if (esito.errore)
        campo.erroreCampo = testoErroreCampo(codice, routine, *esito.errore);
    return campo;
}

Lettura<QVariant> RisolutoreCampi::articolo(const QString& codiceArticolo, qint16 selettore) {
    return cache_.Leggi_MG_ArtBase(codiceArticolo, selettore);
}

// An origin that cannot be read gives its failure once and "" for the rest of the run.
Lettura<QString> RisolutoreCampi::origine(const QString& codiceOrigine, qint16 selettore) {
    // The selector comes first because a number cannot contain "|": selector 2 with code "AB"
    // gives "2|AB", and no other pair can give the same key.
    const QString chiave = QString::number(selettore) + u'|' + codiceOrigine;
    const auto trovata = origini_.constFind(chiave);
    if (trovata != origini_.cend())
        return {Esito::kTrovato, *trovata};
    ContestoSuite suite = contestoSuite(cache_.contesto());
    QString valore;
    const auto letta = Leggi_XX_TAB_ORIGINE(suite, codiceOrigine, selettore, valore);
    // The insert must come before the error test, or each later row with this origin would read
    // and fail again.
    origini_.insert(chiave, valore);
    if (letta.errore())
        return letta.fallitaCome<QString>(valore);
    return {letta.esito, valore};
}

// A density that cannot be read gives its failure once and the default for the rest of the run.
Lettura<QString> RisolutoreCampi::densitaOlio() {
    if (densita_)
        return {Esito::kTrovato, *densita_};
    ContestoSuite suite = contestoSuite(cache_.contesto());
    const LetturaParametriOlio letta = leggiParametriOlio(suite);
    // A record that is not found also takes the default and is returned as found; only a database
    // error is passed on as a failure. Setting densita_ before that test makes the next call
    // answer from it.
    densita_ = letta.esito == Esito::kTrovato ? letta.valore.densita : kDensitaOlioPredefinita;
    if (letta.esito == Esito::kErroreDb)
        return Lettura<QString>::fallita(letta.fallimento, *densita_);
    return {Esito::kTrovato, *densita_};
}

} // namespace ModelliDocumento
