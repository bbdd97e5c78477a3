/*
 * Turns the panel's text fields into the documents, movements and lot rows of one milling run. The
 * processing document's number is settled first, then the steps of kPassi run in order; each fills
 * a request that scrivi posts and, for oil, passes on to lotto. N_mov_ carries the latest movement
 * number to the lot rows, so these must be written before the next movement. The first false ends
 * the run and leaves the text to show in fallimento_.
 */
#include "milling/generation/PassiGenerazione.h"

#include "hostdb/ValoriHost.h"
#include "milling/generation/LavorazioneMolitura.h"
#include "milling/generation/LottiMolitura.h"
#include "milling/workbench/CalcoliLavorazione.h"
#include "platform/RiportoFallimenti.h"

#include <algorithm>

namespace Molitura {

namespace {

// Positions in kPassi, which also index docRun_. Moving a row of that table means changing these
// and the plain cases 3 and 4 in passo.
constexpr int kPassoOlioScaricato = 0;
constexpr int kPassoOlio = 1;
constexpr int kPassoOlive = 2;
constexpr int kPassoDocumento = 5;
constexpr qint16 kLottoConvenzionale = 0;
constexpr qint16 kLottoOlioCaricato = -1;
constexpr qint16 kLottoCisterna = 1;
constexpr qint16 kLottoOlive = 2;
// Used between passo and scrivi alone: scrivi returns on it before lotto is called, so
// Inserisci_Lotto does not see it.
constexpr qint16 kNessunLotto = 99;

} // namespace

GenerazioneRun::GenerazioneRun(const ContestoHost& host, CacheLetture& cache, BancoMolitura& banco,
                               QHash<ChiaveCarico, CaricoMolitura>& carichi,
                               const QHash<ChiaveCarico, RigaCaricoLetta>& righe,
                               QString& Movimenti_Generati)
    : host_(host), cache_(cache), banco_(banco), carichi_(carichi), righe_(righe),
      Movimenti_Generati_(Movimenti_Generati) {
    // Worked out once, so panel and selection must be filled before the run is constructed. A
    // single load with "123" and "A" gives "123A"; two or more give the first 15 characters of the
    // selected documents.
    const StatoMolitura& s = banco_.stato;
    riferimentoLotti_ =
        s.Totale_Righe <= 1 ? testo(18) + testo(22) : s.Documenti_Selezionati.left(15);
}

QString GenerazioneRun::testo(int i) const {
    return banco_.pannello.Molitura[static_cast<size_t>(i)].testo;
}

double GenerazioneRun::numero(int i) const {
    return numeroCampo(testo(i));
}

void GenerazioneRun::spegni(int scelta) {
    banco_.pannello.Genera_Mov[static_cast<size_t>(scelta)].spuntata = false;
}

// Falls back to whichever load the hash yields first when the selected movement and row are not in
// it, so carichi_ must hold at least one load. The result is a reference: changes made through it
// reach the caller's hash.
CaricoMolitura& GenerazioneRun::caricoInLavorazione() {
    const StatoMolitura& s = banco_.stato;
    const auto c = carichi_.find({s.Movimento_Sel, s.Riga_Movimento_Sel});
    return c != carichi_.end() ? *c : *carichi_.begin();
}

void GenerazioneRun::segnala(const Fallimento& fallimento) const {
    riporta(host_, fallimento);
}

// The processing document's number is taken before the movements of the run: they carry the
// load's number and leave it on the same series counter.
bool GenerazioneRun::riservaNumeroLavorazione() {
    numeroLavorazione_ = testo(32).trimmed();
    const PannelloMolitura& p = banco_.pannello;
    const PassoGenerazione& documento = kPassi[kPassoDocumento];
    // No number is asked for when the document will not be written, and one containing a slash is
    // kept as it stands.
    if (!conDocumentoLavorazione() || numeroLavorazione_.contains(u'/'))
        return true;
    const auto proposta = proponiNumeroDocumento(
        host_, richiestaNumeroLavorazione(p, banco_.finestra, testo(documento.serie).trimmed()));
    if (proposta.errore()) {
        segnala(proposta.fallimento);
        fallimento_ = documentoNonElaborato(testo(documento.articolo).trimmed());
        return false;
    }
    if (proposta.trovato()) {
        // Another workstation may have taken the window's proposal meanwhile.
        const auto dato = static_cast<qint32>(ValoriHost::numeroIniziale(numeroLavorazione_));
        // The higher number wins: 120 on the panel against a proposal of 123 gives 123, while 130
        // on the panel stays 130.
        numeroLavorazione_ = QString::number(std::max(dato, proposta.valore));
    }
    return true;
}

// Repeats the two conditions under which step 5 writes, a ticked box and oil other than zero. They
// must stay in line, since the number and the reference in steps 3 and 4 depend on this answer
// before step 5 has run.
bool GenerazioneRun::conDocumentoLavorazione() const {
    const int scelta = kPassi[kPassoDocumento].scelta;
    return banco_.pannello.Genera_Mov[static_cast<size_t>(scelta)].spuntata && numero(0) != 0;
}

QString GenerazioneRun::documentoLavorazione() const {
    if (!conDocumentoLavorazione())
        return {};
    // Fixed columns: 40 blanks, the number cut or padded to 7, then up to 3 characters of series.
    // "123" with "A" puts the A at offset 47 and gives 48 characters; without a series the
    // trailing blanks go and 43 remain.
    QString testoDoc = QString(40, u' ') + numeroLavorazione_.leftJustified(7, u' ', true) +
                       testo(33).trimmed().left(3);
    while (testoDoc.endsWith(u' '))
        testoDoc.chop(1);
    return testoDoc;
}

bool GenerazioneRun::esegui() {
    if (!riservaNumeroLavorazione())
        return false;
    for (int n = 0; n < static_cast<int>(kPassi.size()); ++n)
        if (!passo(n))
            return false;
    return true;
}

bool GenerazioneRun::passo(int n) {
    const PassoGenerazione& p = kPassi[static_cast<size_t>(n)];
    PannelloMolitura& pannello = banco_.pannello;
    const StatoMolitura& s = banco_.stato;
    // An unticked box counts as success. Steps 0 and 1 share box 0, so one tick governs both.
    if (!pannello.Genera_Mov[static_cast<size_t>(p.scelta)].spuntata)
        return true;

    DocumentoMolitura d;
    d.Op = static_cast<qint16>(n);
    d.Cod_Doc = testo(p.tipo).trimmed();
    d.Cod_Art = testo(p.articolo).trimmed();
    // With two or more loads, the steps before the processing document carry the list of selected
    // documents, cut to 15 characters, instead of the panel's number. The processing document
    // takes the number settled at the start.
    d.N_doc = n != kPassoDocumento && s.Totale_Righe >= 2 ? s.Documenti_Selezionati.left(15)
              : n == kPassoDocumento                      ? numeroLavorazione_
                                                          : testo(p.numero).trimmed();
    d.A_Doc = testo(p.serie).trimmed();
    d.Dt_D = pannello.DT[static_cast<size_t>(p.data)].testo;
    const QString socio = s.Tipo_Conto == 1 ? QString() : s.Cliente_Sel;

    switch (n) {
    case kPassoOlioScaricato: {
        const auto tipoDoc = cache_.Leggi_MG_TIPODOC(3, testo(14).trimmed());
        if (tipoDoc.errore())
            segnala(tipoDoc.fallimento);
        const QString operazione = tipoDoc.valore;
        // Other operations have no immediate unload. The box stays ticked here because step 1
        // still needs it to load the oil.
        if (operazione.mid(3, 2) != QStringLiteral("+-"))
            return true;
        // The same difference that passoOlio loads as the member's share: 100 of oil with 30 in
        // field 9 unloads 70 here and loads 70 there.
        const double quantita = numero(0) - numero(9);
        if (quantita == 0) {
            spegni(p.scelta);
            return true;
        }
        // A type set in the state comes first; otherwise the code is read from columns 66 to 68 of
        // the operation text.
        d.Cod_Doc = !s.Tipo_Doc_Scarico_Cont.trimmed().isEmpty() ? s.Tipo_Doc_Scarico_Cont.trimmed()
                                                                 : operazione.mid(66, 3).trimmed();
        const auto tipoDoc2 = cache_.Leggi_MG_TIPODOC(8, d.Cod_Doc);
        if (tipoDoc2.errore())
            segnala(tipoDoc2.fallimento);
        if (!tipoDoc2.valore.trimmed().isEmpty())
            d.Id_Cli = s.Cliente_Sel;
        d.Qta_R = testoCampo(quantita);
        return scrivi(n, d, kLottoConvenzionale);
    }
    case kPassoOlio:
        d.Id_Cli = socio;
        return passoOlio(d);
    case kPassoOlive:
        d.Id_Cli = socio;
        d.Qta_R = testoCampo(numeroCampo(pannello.Kg_Olive));
        {
            // scrivi hands d on by reference, so the lot rows work from a copy taken before. They
            // must come second because they need the movement number scrivi stores.
            const DocumentoMolitura chiesto = d;
            return scrivi(n, d, kNessunLotto) && lottiOlive(chiesto);
        }
    case 3:
        if (numero(2) == 0) {
            spegni(p.scelta);
            return true;
        }
        d.Qta_R = testo(2);
        // Ties the movement to a processing document not yet written, which is possible because
        // its number was settled before the first step.
        d.Doc_Lavorazione = documentoLavorazione();
        return scrivi(n, d, kNessunLotto);
    case 4:
        if (numero(4) == 0) {
            spegni(p.scelta);
            return true;
        }
        d.Qta_R = testo(4);
        d.Id_Silos = testo(29);
        d.Doc_Lavorazione = documentoLavorazione();
        return scrivi(n, d, kNessunLotto);
    default:
        // Matches the test in conDocumentoLavorazione, so a run without oil neither takes a number
        // nor writes this document.
        if (numero(0) == 0) {
            spegni(p.scelta);
            return true;
        }
        d.Id_Cli = s.Cliente_Sel;
        d.Qta_R = testoCampo(numeroCampo(pannello.Kg_Olive));
        d.Tot_Doc = pannello.Tot_Spesa.isEmpty() ? QStringLiteral("0") : pannello.Tot_Spesa;
        d.Tot_Imp = s.Imponibile_Molitura.isEmpty() ? QStringLiteral("0") : s.Imponibile_Molitura;
        return scrivi(n, d, kNessunLotto);
    }
}

// The oil kept by the member alone, or the member's share, then the 2nd and the 1st tank.
bool GenerazioneRun::passoOlio(DocumentoMolitura& d) {
    const double olio = numero(0);
    const double presa = numero(9);
    // Nothing goes to the tanks, so all the oil becomes one movement on the conventional lot.
    if (presa == 0) {
        DocumentoMolitura tutto = d;
        tutto.Qta_R = testoCampo(olio);
        return scrivi(kPassoOlio, tutto, kLottoOlioCaricato);
    }
    if (olio - presa > 0) {
        DocumentoMolitura quota = d;
        quota.Qta_R = testoCampo(olio - presa);
        if (!scrivi(kPassoOlio, quota, kLottoOlioCaricato))
            return false;
    }
    // Changed after the share has been written, so a code found here applies to the two tank
    // movements and the share keeps the panel's type.
    if (banco_.stato.Tipo_Conto == 2) {
        const QString quarto = banco_.stato.Tipi_Doc_Carico_Olio[2].mid(15, 5).trimmed();
        if (!quarto.isEmpty())
            d.Cod_Doc = quarto;
    }
    if (numero(28) > 0) {
        // A fresh copy for each movement keeps changes made while posting one from leaking into
        // the next.
        DocumentoMolitura seconda = d;
        seconda.Qta_R = testo(28);
        seconda.Id_Silos = testo(27);
        if (!scrivi(kPassoOlio, seconda, kLottoCisterna, testo(27)))
            return false;
    }
    DocumentoMolitura prima = d;
    // The first tank's quantity is taken from field 37 as it stands, not worked out here from the
    // total and the other tank.
    prima.Qta_R = testo(37);
    prima.Id_Silos = testo(26);
    return scrivi(kPassoOlio, prima, kLottoCisterna, testo(26));
}

bool GenerazioneRun::scrivi(int n, DocumentoMolitura& d, qint16 op, const QString& cisterna) {
    const QString quantita = d.Qta_R;
    // Genera_Movimenti receives d by reference; the lot row and docRun_ use the request as it was
    // before that call.
    const DocumentoMolitura chiesto = d;
    const EsitoDocumento e =
        Genera_Movimenti(host_, cache_, banco_, caricoInLavorazione(), d, Movimenti_Generati_);
    if (e.Fine != 0) {
        fallimento_ = e.messaggio;
        return false;
    }
    N_mov_ = e.N_mov;
    // Step 1 can come here up to three times, and each movement overwrites the entry, so the first
    // tank's, written last, is the one that remains. The number asked for stands in when none
    // comes back.
    docRun_[static_cast<size_t>(n)] = {chiesto.Cod_Doc, QString::number(e.N_mov),
                                       e.Num_Doc.isEmpty() ? chiesto.N_doc : e.Num_Doc,
                                       chiesto.A_Doc};
    if (n == kPassoDocumento)
        numeroDocumento_ = docRun_[static_cast<size_t>(n)].numero;
    if (op == kNessunLotto)
        return true;
    return lotto(op, chiesto, caricoInLavorazione(), quantita, cisterna, numeroLavorazione_,
                 testo(33).trimmed(), riferimentoLotti_);
}

bool GenerazioneRun::lotto(qint16 op, const DocumentoMolitura& d, const CaricoMolitura& carico,
                           const QString& quantita, const QString& cisterna,
                           const QString& numeroDoc, const QString& serie,
                           const QString& riferimento) {
    // Without this flag the movements are written with no lot rows, and that counts as success.
    if (banco_.Flg_Lotti_Deposito != QStringLiteral("1"))
        return true;
    const bool olive = op == kLottoOlive;
    const PannelloMolitura& p = banco_.pannello;
    LottoMolitura l;
    l.Op = op;
    l.Cod_Art = d.Cod_Art;
    l.N_mov = N_mov_;
    l.Riga = 1;
    l.Cod_Um = olive ? p.Lb_Um[1] : p.Lb_Um[0];
    l.Qta_R = quantita;
    l.Cod_Doc = d.Cod_Doc;
    l.Ind_CliFor = d.Id_Cli.isEmpty() ? QString() : QStringLiteral("C");
    l.Id_Cli = d.Id_Cli;
    l.Cod_Lotto = cisterna;
    l.N_doc = numeroDoc;
    l.A_Doc = serie;
    // Olives take their date from DT(1) and oil from DT(0), like their units of measure, which sit
    // in the opposite places to no other field: index 1 is olives, index 0 is oil.
    l.Dt_Mov = p.DT[olive ? 1 : 0].testo;
    l.Dt_Doc = l.Dt_Mov;
    l.Rif_Doc = riferimento;
    const auto fallito = Inserisci_Lotto(host_, cache_, banco_.finestra.deposito, carico, l);
    if (!fallito)
        return true;
    // The detailed failure goes to the report, while fallimento_ gets the general text naming the
    // article.
    segnala(*fallito);
    fallimento_ = documentoNonElaborato(d.Cod_Art);
    return false;
}

// One lot row per selected load, from the bottom of the list up.
bool GenerazioneRun::lottiOlive(const DocumentoMolitura& d) {
    for (int i = static_cast<int>(banco_.righe.size()) - 1; i >= 0; --i) {
        const RigaListaDoc& r = banco_.righe[i];
        if (!r.selezionata())
            continue;
        const ChiaveCarico chiave{r.movimento, r.riga};
        const auto carico = carichi_.constFind(chiave);
        const auto letta = righe_.constFind(chiave);
        // A selected load missing from either hash is passed over without failing the run.
        if (carico == carichi_.cend() || letta == righe_.cend())
            continue;
        // The rows share the single olive movement in N_mov_, but each has its own load's
        // quantity, number and series. The empty reference lets the lot's own description stand on
        // the row.
        if (!lotto(kLottoOlive, d, *carico, ValoriHost::testoNumero(letta->Qta_Merce), QString(),
                   r.numeroDocumento(), r.testo().mid(20, 3).trimmed(), QString()))
            return false;
    }
    return true;
}

} // namespace Molitura
