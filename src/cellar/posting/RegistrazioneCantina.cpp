/*
 * Posts one cellar operation, wine or oil, as warehouse movements inside a single transaction.
 * Cmd_Salva_Vino and Cmd_Salva_Olio pass their body to registra, which checks the numbers, opens
 * the transaction, checks the units, settles the document number and then runs the body. The body
 * walks the article frames: a frame reads its document type, works out its row values and calls
 * Registrazione::testata, whose callback writes the rows once the movement number is known. The
 * Registrazione carries what the frames share, namely the header, the number, the result and the
 * failures, which are shown only after the transaction has ended.
 */
#include "cellar/posting/RegistrazioneCantina.h"
#include "cellar/validation/OperazioniVino.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/posting/CertificazioneArticolo.h"
#include "cellar/posting/ScaricoDistinta.h"
#include "cellar/posting/ScrittureCantina.h"
#include "cellar/validation/AnnotazioneRegistro.h"
#include "cellar/validation/GruppiTipoDocumento.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/Numerazione.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "platform/ConversioniNumeriche.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kRoutineTestata = QStringLiteral("INSERT_MG_MOVMAGT");
const QString kTipoLotto = QStringLiteral("080");
const QString kTipoGiacenzaIniziale = QStringLiteral("001");
const QString kTipoGiacenzaInizialeVino = QStringLiteral("GIIN");
const QString kGruppoLotto = QStringLiteral("MMM");
// Read by inCelle in cells of three characters, so the blanks count: a new code must be padded to
// three.
const QString kTipiScaricoDistintaOlio = QStringLiteral("L  L1 L2 TL TL1TL2");
constexpr int kLunghezzaDescrizione = 60;
constexpr int kLunghezzaVaso = 15;
constexpr int kCampoCollarini = 5;
constexpr int kPosizioneInvecchiamento = 9;
constexpr qint16 kUnitaArticolo = 12;

QString fraseTestata(const QString& articolo) {
    return QStringLiteral("Il documento collegato all'articolo <") + articolo +
           QStringLiteral("> non è stato elaborato");
}

// A number as the row writers take it: "." as decimal mark.
QString testoPunto(double numero) {
    return ValoriHost::testoNumero(numero).replace(u',', u'.');
}

// The first "," turned into "."; without one, the first ":".
QString virgolaInPunto(QString testo) {
    // Both "7,30" and "7:30" become "7.30". Only one mark is changed, and a text without either
    // comes back as it was.
    qsizetype i = testo.indexOf(u',');
    if (i < 0)
        i = testo.indexOf(u':');
    if (i >= 0)
        testo[i] = u'.';
    return testo;
}

// A quantity or price of the window: "" is 0; nullopt when it is no number.
std::optional<double> numeroFinestra(const QString& testo) {
    // Blank has to be told from unreadable: numeroIllegibile refuses the operation on nullopt,
    // while an empty box is posted as 0.
    if (ValoriHost::taglia(testo).isEmpty())
        return 0.0;
    return ConversioniNumeriche::numeroItaliano(testo);
}

// The three-character cells of a code list.
bool inCelle(const QString& celle, const QString& codice) {
    // Padding makes "L" match the cell "L  " and not "L1 ". The steps of three keep the comparison
    // on cell borders, where a plain search would also find "1 L" across two cells. An empty code
    // becomes three blanks, which match no cell of the oil list.
    const QString cercato = (codice + QStringLiteral("   ")).left(3);
    for (qsizetype i = 0; i + 3 <= celle.size(); i += 3)
        if (celle.mid(i, 3) == cercato)
            return true;
    return false;
}

// A seal number right-aligned in 10 characters with leading zeros.
QString dieciCifre(const QString& testo) {
    // "123" gives "0000000123" and an empty text gives ten zeros; a longer text keeps its last ten
    // characters. The fixed width is what lets aggiornaCollarini put two numbers in one field.
    return (QStringLiteral("0000000000") + ValoriHost::taglia(testo)).right(10);
}

// What a frame's document type brings to its head and rows.
struct DatiTipo {
    QString tipo;
    QString gruppo;
    QString causale;
    QString tipoControparte; // "C", "F" or ""
    QString conto;           // of the party, for that kind
};

// A frame's document type as read, or the failures of its reads in the order they happened.
struct TipoLetto {
    DatiTipo dati;
    std::vector<Fallimento> fallimenti; // empty when read
};

// The values of an article row that the frame computes.
struct ValoriRiga {
    double quantita = 0;
    double prezzo = 0;
    QString recipiente;
    QString descrizione;
    QString lotto;
    QString partita; // the ageing batch number, "" on the extra lot movement
    QString statoStampato;
    QString contropartita;
    QString nota;
    QString serieContrassegni;
    QString primoContrassegno;
    QString ultimoContrassegno;
    bool dop = false; // oil: the harvest and milling data
};

// One posting: the header, the number, the counters of the operation, inside the caller's
// transaction. The failures of its steps are kept in the order they happened, for the run to
// show once it has rolled back.
class Registrazione {
public:
    // The context and the operation are kept by reference, so both must outlive this object. The
    // result starts from the window's own values, so what the posting does not change goes back as
    // it came.
    Registrazione(const ContestoHost& contesto, const DatiOperazioneCantina& op)
        : contesto_(contesto), op_(op), settore_(op.settore) {
        // The values follow the declaration order of IntestazioneCantina. They are all texts, so
        // two swapped entries would still compile and post the wrong data.
        intestazione_ = {op.testata.DT_0,       op.testata.DT_1,          op.testata.Num_Doc_0,
                         op.testata.Alf_Doc_0,  op.testata.Ora_Reg,       op.testata.Cod_Dep,
                         op.stato.Cod_Attivita, op.stato.Cod_Cli_Deposito};
        esito_.Prg_Mov_Stampa = op.stato.Prg_Mov_Stampa;
        esito_.Ult_Collarino = op.stato.Ult_Collarino;
        esito_.Num_Doc_0 = op.testata.Num_Doc_0;
    }

    EsitoRegistrazioneCantina& esito() { return esito_; }
    const ContestoHost& contesto() const { return contesto_; }
    const std::vector<Fallimento>& fallimenti() const { return fallimenti_; }
    // A failure a step got back: the posting can only roll back. False, for the step to stop
    // with.
    bool fallita(const Fallimento& fallimento) {
        fallimenti_.push_back(fallimento);
        return false;
    }
    // Several, in the order they happened.
    bool fallita(const std::vector<Fallimento>& fallimenti) {
        fallimenti_.insert(fallimenti_.end(), fallimenti.begin(), fallimenti.end());
        return false;
    }
    // The same for a read that failed, when it carries a failure (an article not found
    // carries none).
    template <typename T> bool fallita(const Lettura<T>& letta) {
        if (letta.fallimento.errore)
            fallita(letta.fallimento);
        return false;
    }
    // A step outside the rows: its failures kept; true when it was written.
    bool tieni(const EsitoScrittura& passo) {
        // Failures are kept even when Salta is 0: a step that wrote its rows but also reported a
        // failure lets the body go on, and registra then refuses the commit.
        fallita(passo.Fallimenti);
        return passo.Salta == 0;
    }

    // The document number of every head: the window's proposal taken anew under the lock, a
    // typed number as it stands.
    bool numeraDocumento() {
        // Must run before the first head, since testata posts every head under numero_. A typed
        // number leaves the header text as it is; only a proposed one rewrites the header and the
        // result.
        numero_ = qint32(ConversioniNumeriche::numeroIniziale(op_.testata.Num_Doc_0));
        if (!op_.testata.Num_Doc_0_Proposto)
            return true;
        RichiestaProposta proposta;
        proposta.tipoDocumento = op_.testata.Cod_Doc;
        proposta.dataDocumento = dataDocumento();
        proposta.serie = ValoriHost::taglia(op_.testata.Alf_Doc_0);
        proposta.deposito = op_.testata.Cod_Dep;
        proposta.attivita = op_.stato.Cod_Attivita;
        const auto proposto = proponiNumeroDocumento(contesto_, proposta);
        if (proposto.errore())
            return fallita(proposto.fallimento);
        // The new proposal can only raise the number: with 120 in the window, a proposal of 123
        // gives 123 and one of 118 leaves 120. When no proposal is found, the window's number is
        // used.
        if (proposto.trovato())
            numero_ = std::max(numero_, proposto.valore);
        intestazione_.Num_Doc_0 = QString::number(numero_);
        esito_.Num_Doc_0 = intestazione_.Num_Doc_0;
        return true;
    }

    TipoLetto leggiTipo(const QString& tipo) {
        TipoLetto letto;
        DatiTipo& d = letto.dati;
        d.tipo = tipo;
        // Both reads are made before stopping, so that two failures are both kept. A type that is
        // not found is no failure: it goes on with an empty group and causale.
        const auto gruppo = Leggi_MG_TIPODOC(contesto_, 6, tipo);
        if (gruppo.errore())
            letto.fallimenti.push_back(gruppo.fallimento);
        const auto causale = Leggi_MG_TIPODOC(contesto_, 2, tipo);
        if (causale.errore())
            letto.fallimenti.push_back(causale.fallimento);
        if (!letto.fallimenti.empty())
            return letto;
        d.gruppo = gruppo.trovato() ? gruppo.valore : QString();
        d.causale = causale.trovato() ? causale.valore : QString();
        const auto controparte = Leggi_CA_CAUMAG(contesto_, d.causale, 3);
        if (controparte.errore()) {
            letto.fallimenti.push_back(controparte.fallimento);
            return letto;
        }
        const QString ind =
            controparte.trovato() ? ValoriHost::taglia(controparte.valore.toString()) : "";
        if (ind == QStringLiteral("1"))
            d.tipoControparte = kCliente;
        else if (ind == QStringLiteral("2"))
            d.tipoControparte = kFornitore;
        // The account depends on the kind of party, so it is read only for a customer or a
        // supplier; otherwise conto stays empty.
        if (!d.tipoControparte.isEmpty()) {
            const auto conto =
                Leggi_CO_CLIFOR_PIACONT(contesto_, op_.testata.Cli_For_0, d.tipoControparte);
            if (conto.errore()) {
                letto.fallimenti.push_back(conto.fallimento);
                return letto;
            }
            d.conto = conto.trovato() ? conto.valore : QString();
        }
        // Each successful call overwrites this, so the result carries the group of the last frame
        // posted.
        esito_.Gruppo_Documento = d.gruppo;
        return letto;
    }

    // A text of the article by selector, "" when missing; or the failure of the read.
    Lettura<QString> articolo(const QString& codice, qint16 selettore) {
        const auto letto = Leggi_MG_ArtBase(contesto_, codice, selettore);
        if (letto.errore())
            return letto.fallitaCome<QString>();
        // A missing article comes back as found with an empty text. Callers can therefore treat
        // anything not found as a failed read, and must not expect to learn from here that the
        // article is missing.
        return {Esito::kTrovato, letto.trovato() ? letto.valore.toString() : QString()};
    }

    // One head through the document posting, with its rows written by righe: the movement
    // number; or nothing, the posting's failures kept (a refused head also gives its message
    // for the caller).
    std::optional<qint32> testata(const DatiTipo& d, const QString& articoloFrame,
                                  const QString& nota, bool contatoriDocumento,
                                  const std::function<EsitoScrittura(qint32)>& righe) {
        TestataCantina t;
        t.Cod_Tipodoc = d.tipo;
        t.Cod_Caumag = d.causale;
        t.Gruppo = d.gruppo;
        t.Tipo_CliFor = d.tipoControparte;
        // contatoriDocumento is false only for the extra lot movement, which names no party or
        // destination and leaves the document counters out.
        t.Cod_CliFor = contatoriDocumento ? op_.testata.Cli_For_0 : QString();
        t.Cod_Destinatario = contatoriDocumento ? op_.testata.Cli_For_1 : QString();
        t.Conto = d.conto;
        t.Anno = op_.testata.Anno_Sel;
        t.Nota = nota;

        RichiestaRegistrazione r;
        r.routine = kRoutineTestata;
        r.creaContatoreMovimentiMancante = false;
        r.numeroDocumento = numero_;
        r.senzaContatoriDocumento = !contatoriDocumento;
        // The movement number is known only when this callback runs. The writer gets its own copy
        // of the head, so t keeps the values worked out here. Both callbacks capture locals by
        // reference and must not be kept beyond this method.
        r.scriviTestata = [&](qint32 movimento, qint32) {
            t.Prg_Movimento = movimento;
            TestataCantina scritta = t;
            return OperazioneCantina::INSERT_MG_MOVMAGT(contesto_, intestazione_, scritta);
        };
        r.scriviRighe = [&](qint32 movimento, qint32) {
            return righe(movimento);
        };
        r.documento.gruppo = d.gruppo;
        r.documento.data = dataDocumento();
        r.documento.deposito = op_.testata.Cod_Dep;
        r.documento.serie = ValoriHost::taglia(op_.testata.Alf_Doc_0);
        r.documento.attivita = op_.stato.Cod_Attivita;
        const auto postato = registraDocumento(contesto_, r);
        // Kept before looking at the outcome, because a movement that was registered can also
        // bring failures, and those must stop the commit.
        if (!postato.esito.Fallimenti.empty())
            fallita(postato.esito.Fallimenti);
        if (!postato.registrato()) {
            // Only a refused head gives the caller a message; the other refusals are known through
            // the failures kept above.
            if (postato.rifiuto == DocumentoPostato::Rifiuto::Testata)
                esito_.Messaggio = fraseTestata(articoloFrame);
            return std::nullopt;
        }
        return postato.movimento;
    }

    void segnaStampa(const QString& tipo, qint32 movimento) {
        // The first movement of the document type chosen in the window wins. A number other than
        // 0, even one that came in with the window state, is never replaced.
        if (op_.testata.Cod_Doc == tipo && esito_.Prg_Mov_Stampa == 0)
            esito_.Prg_Mov_Stampa = movimento;
    }

    EsitoScrittura piede(const QString& tipoParte, qint32 movimento) {
        return OperazioneCantina::INSERT_VN_DOCUMENTO(contesto_, intestazione_,
                                                      op_.testata.Cli_For_0, tipoParte, movimento);
    }

    void avvisa(const QString& testo) { esito_.Avvisi << testo; }

    // The article row of a frame; its unit comes back as the writer left it.
    EsitoScrittura rigaArticolo(const TelaioArticolo& telaio, const DatiTipo& d,
                                const ValoriRiga& v, const QString& iva, qint32 movimento,
                                qint16 numeroRiga, QString& um) {
        RigaCantina r;
        r.Prg_Movimento = movimento;
        r.Num_Riga = numeroRiga;
        r.Tipo_Riga = QStringLiteral("A");
        r.Cod_Art = telaio.Cod_Art;
        r.Cod_Um = telaio.Lb_Um;
        r.Descrizione = v.descrizione;
        r.Quantita = testoPunto(v.quantita);
        r.Prezzo = testoPunto(v.prezzo);
        // Rounded after the multiplication, on the numbers and not on their texts: 2.5 at 3.333 is
        // 8.3325 and is written as 8.33. The lot rows repeat the same formula, so that both carry
        // the same value.
        r.Valore = testoPunto(ValoriHost::arrotondaDueDecimali(v.prezzo * v.quantita));
        r.Cod_Iva = iva;
        r.Cod_Caumag = d.causale;
        r.Anno = op_.testata.Anno_Sel;
        r.Attivita = op_.stato.Cod_Attivita;
        r.Recipiente = v.recipiente;
        r.Partita = v.partita;
        r.Lotto = v.lotto;
        r.Stato_Stampato = v.statoStampato;
        r.Contropartita = v.contropartita;
        // Wine writes "0" for both hours. Oil fills dates and hours only with v.dop, and otherwise
        // leaves the four fields as RigaCantina sets them.
        if (settore_ == SettoreCantina::Vino) {
            r.Ora_Raccolta = QStringLiteral("0");
            r.Ora_Molitura = QStringLiteral("0");
        } else if (v.dop) {
            r.Data_Raccolta = op_.dopIgp.DT_7;
            r.Data_Molitura = op_.dopIgp.DT_8;
            r.Ora_Raccolta = virgolaInPunto(op_.dopIgp.Contr_12);
            r.Ora_Molitura = virgolaInPunto(op_.dopIgp.Contr_13);
        }
        r.Serie_Fascette = v.serieContrassegni;
        r.Primo_Contrassegno = v.primoContrassegno;
        r.Ultimo_Contrassegno = v.ultimoContrassegno;
        r.Nota = v.nota;
        EsitoScrittura scritta = OperazioneCantina::INSERT_MG_MOVMAGR(contesto_, intestazione_, r);
        // Read after the write and not before, so that the lot row written next carries the same
        // unit as the article row.
        um = r.Cod_Um;
        return scritta;
    }

    // A comment row of the wine annotation.
    EsitoScrittura rigaCommento(const DatiTipo& d, const QString& testo,
                                const QString& contropartita, qint32 movimento, qint16 numeroRiga) {
        RigaCantina r;
        r.Prg_Movimento = movimento;
        r.Num_Riga = numeroRiga;
        r.Tipo_Riga = QStringLiteral("C");
        r.Descrizione = testo;
        // A comment row goes through the same writer as an article row, so its numeric texts are
        // given as "0" and not left empty. The batch and the counterpart are carried along with
        // the text.
        r.Quantita = QStringLiteral("0");
        r.Prezzo = QStringLiteral("0");
        r.Valore = QStringLiteral("0");
        r.Cod_Iva = QStringLiteral("0");
        r.Cod_Caumag = d.causale;
        r.Anno = op_.testata.Anno_Sel;
        r.Attivita = op_.stato.Cod_Attivita;
        r.Partita = op_.invecchiamento.Num_Doc_4;
        r.Contropartita = contropartita;
        r.Ora_Raccolta = QStringLiteral("0");
        r.Ora_Molitura = QStringLiteral("0");
        return OperazioneCantina::INSERT_MG_MOVMAGR(contesto_, intestazione_, r);
    }

    EsitoScrittura rigaLotto(const QString& articolo, qint32 movimento, qint16 numeroRiga,
                             const QString& um, const QString& quantita, const DatiTipo& d,
                             const QString& parte, const QString& valore, const QString& lotto) {
        RigaLottoMovimento l;
        l.codiceArticolo = articolo;
        l.codiceLotto = lotto;
        l.prgMovimento = movimento;
        l.prgMovimentoRiga = numeroRiga;
        l.codiceUm = um;
        l.quantita = quantita;
        l.tipoDocumento = d.tipo;
        l.causale = d.causale;
        l.tipoControparte = d.tipoControparte;
        l.codiceControparte = parte;
        l.valore = valore;
        if (auto fallimento = OperazioneCantina::Inserisci_Lotto(contesto_, intestazione_, l)) {
            // The text is taken out before the failure is moved: the order in which constructor
            // arguments are evaluated is not fixed, so doing both in one call could read a
            // moved-from failure.
            QString testo = fallimento->testo();
            return EsitoScrittura(1, std::move(testo), std::move(fallimento));
        }
        return {};
    }

    // The extra "080" movement that carries the lot of a frame's article.
    bool movimentoLotto(const TelaioArticolo& telaio, double quantita, double prezzo,
                        const QString& iva, const QString& lotto) {
        // The type is filled by hand and not through leggiTipo, so the movement has no party and
        // the group in the result stays that of the frame.
        DatiTipo d;
        d.tipo = kTipoLotto;
        d.causale = kTipoLotto;
        d.gruppo = kGruppoLotto;
        const auto movimento = testata(d, telaio.Cod_Art, QString(), false, [&](qint32 m) {
            // Lot, batch and vessel stay empty on this article row: the lot travels in the lot row
            // alone.
            ValoriRiga riga;
            riga.quantita = quantita;
            riga.prezzo = prezzo;
            riga.descrizione = telaio.Des_Art;
            QString um;
            EsitoScrittura scritte;
            // The lot row refers to row 1 of this movement, so it is written only once the article
            // row has gone in, and with the unit that row came back with.
            if (!scritte.accoda(rigaArticolo(telaio, d, riga, iva, m, 1, um)))
                return scritte;
            const QString quantita = testoPunto(riga.quantita);
            const QString valore =
                testoPunto(ValoriHost::arrotondaDueDecimali(riga.prezzo * riga.quantita));
            scritte.accoda(
                rigaLotto(telaio.Cod_Art, m, 1, um, quantita, d, QString(), valore, lotto));
            return scritte;
        });
        return movimento.has_value();
    }

    EsitoScrittura scaricaDistinta(qint32 movimento, const DatiTipo& d, qint16& numeroRiga) {
        DistintaDaScaricare distinta;
        distinta.Cod_Art_0 = op_.telai[0].Cod_Art;
        distinta.Cod_Art_1 = op_.telai[1].Cod_Art;
        distinta.Qta_0 = op_.telai[0].Qta;
        distinta.Prg_Movimento = movimento;
        distinta.Cod_Caumag = d.causale;
        distinta.Anno = op_.testata.Anno_Sel;
        // numeroRiga holds the last row number already used in this movement, so the component
        // rows do not collide with the article and comment rows before them.
        auto esito = Scarica_Componenti_DIBA(contesto_, intestazione_, distinta, numeroRiga);
        // No outcome at all counts as a step with nothing to write, and the posting goes on.
        // Componenti_Scaricati is set only when there was an outcome and it did not stop.
        if (!esito)
            return {};
        if (esito->Salta == 0)
            esito_.Componenti_Scaricati = 1;
        return std::move(*esito);
    }

    EsitoScrittura aggiornaArticolo(qint16 modo, const QString& articolo, const QString& a,
                                    const QString& b, const QString& c, const QString& d) {
        const auto scritto = Aggiorna__MG_ARTBASE(contesto_, settore_, modo, articolo, a, b, c, d);
        // Only a database failure stops the posting. An article that is not found updates nothing,
        // and the step still counts as written.
        if (scritto.errore())
            return scritturaNonRiuscita(FormaRiporto::Sistema, kRoutineAggiornaArtBase,
                                        scritto.fallimento.errore);
        return {};
    }

    // The last seal number of the row into campo_05 of record "009", read here.
    EsitoScrittura aggiornaCollarini(const QString& ultimo) {
        // The record is read at this point of the posting because only one half of the field
        // changes, and the other half has to go back as the database holds it now.
        ContestoSuite suite = contestoSuite(contesto_);
        const LetturaParametriOlio letto = leggiParametriOlio(suite);
        if (letto.esito == Esito::kErroreDb)
            return EsitoScrittura(1, letto.fallimento.testo(), letto.fallimento);
        const QString vecchio = letto.valore.campo05;
        QString campo;
        // campo_05 is two numbers of ten characters, the first for operations with "+" as fourth
        // character and the second for the others. From "00000000500000000020" and a last seal 75,
        // "+" gives "00000000750000000020" and another sign gives "00000000500000000075". The
        // matching entry of Ult_Collarino follows, so the window gets the number just stored.
        if (op_.stato.Op_Olio_Corrente.mid(3, 1) == QStringLiteral("+")) {
            campo = dieciCifre(ultimo) + vecchio.mid(10, 10);
            esito_.Ult_Collarino[0] = qint64(ConversioniNumeriche::numeroIniziale(ultimo));
        } else {
            // The first half is padded again before joining: if the stored field were shorter than
            // ten characters, the new number would otherwise start too early and be read as part
            // of the first.
            campo = dieciCifre(vecchio.left(10)) + dieciCifre(ultimo);
            esito_.Ult_Collarino[1] = qint64(ConversioniNumeriche::numeroIniziale(ultimo));
        }
        const DbError errore =
            Scrive_Campo_su_XX_PAR_REGLUTEM(suite.azienda, kRecordOlio, kCampoCollarini, campo);
        if (!errore.ok())
            return scritturaNonRiuscita(FormaRiporto::Sistema, kRoutineScriveRegLutem, errore);
        return {};
    }

    QDate dataDocumento() const {
        // Month is "MM" here, as "mm" would mean minutes to Qt. A text that does not fit gives an
        // invalid date, which is passed on as it is.
        return QDate::fromString(op_.testata.DT_1, QStringLiteral("dd/MM/yyyy"));
    }

private:
    const ContestoHost& contesto_;
    const DatiOperazioneCantina& op_;
    SettoreCantina settore_;
    IntestazioneCantina intestazione_;
    EsitoRegistrazioneCantina esito_;
    // Stays 0 until numeraDocumento has run.
    qint32 numero_ = 0;
    std::vector<Fallimento> fallimenti_;
};

// The price a frame's row takes: in wine the third frame of an operation other than blending
// and racking takes the unload frame's.
const QString& prezzoTelaio(const DatiOperazioneCantina& op, int frame) {
    // Gives a reference into op. The check in numeroIllegibile and the frames both take their
    // price from here, so the text that was checked is the one that is posted.
    const qint16 t = op.stato.Ind_Operazione;
    if (op.settore == SettoreCantina::Vino && frame == 2 && t != OperazioneVino::kTaglio &&
        t != OperazioneVino::kSfecciatura)
        return op.telai[1].Prezzo;
    return op.telai[std::size_t(frame)].Prezzo;
}

// The quantities and prices of the frames that the posting reads; a text that is no number
// refuses the operation before anything is written.
std::optional<QString> numeroIllegibile(const DatiOperazioneCantina& op) {
    // Oil posts frames 0 and 1 only, so a leftover text in its third frame must not refuse the
    // operation. For the same reason a frame without an article is skipped.
    const int telai = op.settore == SettoreCantina::Vino ? 3 : 2;
    for (int i = 0; i < telai; ++i) {
        const TelaioArticolo& t = op.telai[std::size_t(i)];
        if (ValoriHost::taglia(t.Cod_Art).isEmpty())
            continue;
        if (!numeroFinestra(t.Qta))
            return QStringLiteral("La quantità <") + t.Qta + QStringLiteral("> dell'articolo <") +
                   t.Cod_Art + QStringLiteral("> non è un numero");
        const QString& prezzo = prezzoTelaio(op, i);
        if (!numeroFinestra(prezzo))
            return QStringLiteral("Il prezzo <") + prezzo + QStringLiteral("> dell'articolo <") +
                   t.Cod_Art + QStringLiteral("> non è un numero");
    }
    return std::nullopt;
}

// The unit every article row of the operation takes from its frame must be one of its
// article's (its main unit or one of its unit rows): an empty or foreign one would corrupt
// every later reading of the movement. Found: the refusal's message; not found: every unit is
// right; or the failure of a read.
Lettura<QString> unitaRigaRifiutata(const ContestoHost& contesto, const DatiOperazioneCantina& op,
                                    const QString& routine) {
    const auto rifiuto = [](QString messaggio) {
        return Lettura<QString>{Esito::kTrovato, std::move(messaggio)};
    };
    const bool vino = op.settore == SettoreCantina::Vino;
    // This operation writes comment rows only, so it has no unit to check.
    if (vino && op.stato.Ind_Operazione == OperazioneVino::kAnnotazioneContrassegni)
        return Esito::kNonTrovato;
    for (int i = 0; i < (vino ? 3 : 2); ++i) {
        const TelaioArticolo& t = op.telai[std::size_t(i)];
        if (ValoriHost::taglia(t.Cod_Art).isEmpty())
            continue;
        if (ValoriHost::taglia(t.Lb_Um).isEmpty())
            return rifiuto(QStringLiteral("L'articolo <") + t.Cod_Art +
                           QStringLiteral("> non ha l'unità di misura: l'operazione non è stata "
                                          "registrata"));
        // The main unit is tried first, trimmed and without regard to case, so "kg" matches "KG".
        // Only a unit that differs needs the second read, among the unit rows of the article.
        const auto principale = Leggi_MG_ArtBase(contesto, t.Cod_Art, kUnitaArticolo);
        if (principale.errore())
            return principale.fallitaCome<QString>();
        if (principale.trovato() &&
            ValoriHost::taglia(principale.valore.toString())
                    .compare(ValoriHost::taglia(t.Lb_Um), Qt::CaseInsensitive) == 0)
            continue;
        const auto unita = rigaMG_ARTBASEUM(contesto, routine, t.Cod_Art, t.Lb_Um);
        if (unita.errore())
            return unita.fallitaCome<QString>();
        if (!unita.trovato())
            return rifiuto(QStringLiteral("L'unità di misura <") + t.Lb_Um +
                           QStringLiteral("> non è dell'articolo <") + t.Cod_Art +
                           QStringLiteral(">: l'operazione non è stata registrata"));
    }
    return Esito::kNonTrovato;
}

// Wine: document type index of a frame.
int indiceTipoVino(qint16 t, int frame) {
    // The result is an index into Lista_Parametri. The load frame uses the operation's own index
    // and the other frames normally the next two, t + 1 and t + 2. The cases listed depart from
    // this: operation 19, for example, uses 19 for both the load and the unload frame. A new
    // operation must either keep its types in consecutive entries or get a case here.
    switch (frame) {
    case 0:
        return t;
    case 1:
        if (t == 19 || t == 20 || t == 25)
            return t;
        return t == OperazioneVino::kPraticheEnologiche ? 23 : t + 1;
    default:
        if (t == OperazioneVino::kTaglio)
            return 9;
        if (t == OperazioneVino::kSfecciatura)
            return 15;
        return t == OperazioneVino::kPraticheEnologiche ? 24 : t + 2;
    }
}

QString tipoVino(const DatiOperazioneCantina& op, int frame) {
    const int i = indiceTipoVino(op.stato.Ind_Operazione, frame);
    // An index outside the list gives an empty type instead of reading past the end of the list.
    if (i < 0 || i >= int(op.stato.Lista_Parametri.size()))
        return QString();
    return op.stato.Lista_Parametri[std::size_t(i)];
}

// Character 9 of the printed flags: the last ticked box of the frame.
QString statoStampatoVino(const DatiOperazioneCantina& op, int frame) {
    const auto& c = op.invecchiamento;
    QChar stato = u'0';
    // The tests run in rising order and each overwrites the one before: with Ciclo_Inv[0] and
    // Inizio_Aff both ticked the load frame gives "5". The third frame has no box and always gives
    // "0".
    if (frame == 0) {
        if (c.Ciclo_Inv[0])
            stato = u'1';
        if (c.Ciclo_Inv[2])
            stato = u'3';
        if (c.Inizio_Aff)
            stato = u'5';
    } else if (frame == 1) {
        if (c.Ciclo_Inv[1])
            stato = u'2';
        if (c.Ciclo_Inv[3])
            stato = u'4';
    }
    StatoStampatoRegistri s;
    s.imposta(kPosizioneInvecchiamento, stato);
    return s.testo();
}

// Wine: the vessel slot of a frame's row, -1 for none.
int slotVino(qint16 t, int frame) {
    // The third frame has a vessel of its own only in a blending and none in a racking; in the
    // other operations it shares the vessel of the unload frame.
    if (frame == 0)
        return 0;
    if (frame == 2 && t == OperazioneVino::kSfecciatura)
        return -1;
    if (frame == 2 && t == OperazioneVino::kTaglio)
        return 2;
    return 1;
}

// The blend text of the load article, or nullopt when its codes stay and nothing is written.
std::optional<QString> testoAssemblaggio(const DatiOperazioneCantina& op,
                                         const QString& memorizzato) {
    QString primo = QStringLiteral("00");
    QString secondo = QStringLiteral("00");
    if (!memorizzato.isEmpty()) {
        primo = ValoriHost::taglia(memorizzato.mid(0, 2));
        secondo = ValoriHost::taglia(memorizzato.mid(2, 2));
    }
    // The code depends only on whether the third frame's article and the load article begin with
    // the same two characters.
    const QString nuovo = op.telai[2].Cod_Art.left(2) == op.telai[0].Cod_Art.left(2)
                              ? QStringLiteral("08")
                              : QStringLiteral("07");
    // The text has room for two codes, and "00" marks a free place. Stored "0700" with new code
    // "08" gives "0708", while new code "07" leaves "0700". Once both places are taken, a third
    // code is not recorded.
    if (primo != nuovo) {
        if (primo == QStringLiteral("00"))
            primo = nuovo;
        else if (secondo != nuovo && secondo == QStringLiteral("00"))
            secondo = nuovo;
    }
    const double scarico = numeroFinestra(op.telai[1].Qta).value_or(0);
    const double carico = numeroFinestra(op.telai[0].Qta).value_or(0);
    // Share of the unload quantity in the load quantity, cut to a whole number: 30 out of 90 is
    // 33, so codes "07" and "00" give "070033". A load of 0 gives 0 and avoids the division.
    const qint64 percentuale = carico == 0 ? 0 : qint64(scarico * 100 / carico);
    return primo + secondo + QString::number(percentuale);
}

// Updates the load article before its movement is written. Each update has its own condition, and
// the first one that fails ends the frame; the rollback then undoes the earlier ones, as they
// share the transaction.
bool aggiornamentiCaricoVino(Registrazione& r, const DatiOperazioneCantina& op) {
    const QString& articolo = op.telai[0].Cod_Art;
    const qint16 t = op.stato.Ind_Operazione;
    const CertificazioneVino& c = op.certificazione;
    // The number decides for the whole certificate: without it the date in DT_4 is not stored
    // either. Series "A" and number "12" are stored as "A/12", and without a series just "12".
    if (!c.Num_Doc_1.isEmpty()) {
        const QString numero =
            c.Alf_Doc_1.isEmpty() ? c.Num_Doc_1 : c.Alf_Doc_1 + u'/' + c.Num_Doc_1;
        if (!r.tieni(r.aggiornaArticolo(kAggiornaCertificato, articolo, QString(), c.DT_4, numero,
                                        QString())))
            return false;
    }
    if (!op.invecchiamento.Num_Doc_4.isEmpty() && t == OperazioneVino::kPraticheEnologiche) {
        if (!r.tieni(r.aggiornaArticolo(kAggiornaPartita, articolo, QString(), QString(),
                                        op.invecchiamento.Num_Doc_4, QString())))
            return false;
    }
    if (t == OperazioneVino::kTaglio) {
        // The stored text is read first because the new code is merged into it and does not
        // replace it.
        const auto memorizzato = r.articolo(articolo, 32);
        if (!memorizzato.trovato())
            return r.fallita(memorizzato);
        const auto testo = testoAssemblaggio(op, memorizzato.valore);
        if (testo && !r.tieni(r.aggiornaArticolo(kAggiornaAssemblaggio, articolo, QString(),
                                                 QString(), op.invecchiamento.Num_Doc_4, *testo)))
            return false;
    }
    return true;
}

// Posts one movement made only of comment rows, numbered from 1, taken from the load side of the
// annotation. The article of the first frame is not written; it only names the article in the
// message of a refused head.
bool annotazioneContrassegni(Registrazione& r, const DatiOperazioneCantina& op) {
    const TipoLetto letto =
        r.leggiTipo(op.stato.Lista_Parametri[OperazioneVino::kAnnotazioneContrassegni]);
    if (!letto.fallimenti.empty())
        return r.fallita(letto.fallimenti);
    const DatiTipo& d = letto.dati;
    const auto movimento = r.testata(d, op.telai[0].Cod_Art, QString(), true, [&](qint32 m) {
        EsitoScrittura scritte;
        for (qint16 k = 0; k < op.stato.Num_Righe_Annotazione[0]; ++k)
            if (!scritte.accoda(r.rigaCommento(d, op.stato.Righe_Annotazione[0][std::size_t(k)],
                                               QString(), m, qint16(k + 1))))
                break;
        return scritte;
    });
    if (!movimento)
        return false;
    r.segnaStampa(d.tipo, *movimento);
    return true;
}

// Posts one wine frame. movimentoCondiviso and numeroRiga belong to the caller and outlive the
// call: in a blending they carry the unload movement and its last row number from frame 1 to frame
// 2, so the frames have to be posted in rising order.
bool frameVino(Registrazione& r, const DatiOperazioneCantina& op, int i,
               std::optional<qint32>& movimentoCondiviso, qint16& numeroRiga) {
    const TelaioArticolo& telaio = op.telai[std::size_t(i)];
    const qint16 t = op.stato.Ind_Operazione;
    const TipoLetto letto = r.leggiTipo(tipoVino(op, i));
    if (!letto.fallimenti.empty())
        return r.fallita(letto.fallimenti);
    const DatiTipo& d = letto.dati;
    if (i == 0 && !aggiornamentiCaricoVino(r, op))
        return false;

    ValoriRiga v;
    // Unreadable texts have already been refused by numeroIllegibile, so the 0 given here hides no
    // typing error.
    v.quantita = numeroFinestra(telaio.Qta).value_or(0);
    v.prezzo = numeroFinestra(prezzoTelaio(op, i)).value_or(0);
    v.descrizione = telaio.Des_Art;
    if (const int slot = slotVino(t, i); slot >= 0) {
        // With Obbligo_Botte at 1 the row takes the one vessel picked in the list. Otherwise
        // several vessels may have been chosen, and the part of their list that does not fit the
        // vessel field continues in the description.
        if (op.stato.Obbligo_Botte == 1) {
            v.recipiente = ValoriHost::taglia(
                op.vasi[std::size_t(slot)].Lista_Rec.codice.left(kLunghezzaVaso));
        } else {
            const VasiRiga vasi =
                Prepara_Vasi_Riga(op.stato.Vasi_Scelti[std::size_t(slot)], v.descrizione);
            v.descrizione = vasi.descrizione;
            v.recipiente = vasi.recipiente;
        }
    }
    v.lotto = op.Num_Doc_2;
    v.partita = op.invecchiamento.Num_Doc_4;
    v.statoStampato = statoStampatoVino(op, i);
    if (d.gruppo == kGruppoDdtVendita) {
        // An article without this account gives an empty counterpart and the posting goes on; only
        // a failed read stops it.
        const auto ricavo = r.articolo(telaio.Cod_Art, 15);
        if (!ricavo.trovato())
            return r.fallita(ricavo);
        v.contropartita = ricavo.valore;
    }
    // Load and unload rows join the two notes, cut to the length the register takes; the third
    // frame uses Nota_1 alone.
    v.nota = i == 2 ? op.Nota_1 : (op.Nota_0 + op.Nota_1).left(kLunghezzaNotaRegistro);
    if (i == 0) {
        v.serieContrassegni = op.contrassegni.Contr_20;
        v.primoContrassegno = op.contrassegni.Contr_21;
        v.ultimoContrassegno = op.contrassegni.Contr_22;
    }
    const auto ivaLetta = r.articolo(telaio.Cod_Art, 14);
    if (!ivaLetta.trovato())
        return r.fallita(ivaLetta);
    const QString iva = ValoriHost::taglia(ivaLetta.valore.left(3));

    // The third frame of a blending: its row in the unload movement, numbered on.
    if (i == 2 && movimentoCondiviso) {
        QString um;
        // No new head here: the row goes into the movement the unload frame left open to it. If
        // that movement ended at row 3, counting its comment rows, this one is row 4. Lot,
        // annotation and components are not written for this frame.
        if (!r.tieni(r.rigaArticolo(telaio, d, v, iva, *movimentoCondiviso, ++numeroRiga, um)))
            return false;
        r.segnaStampa(d.tipo, *movimentoCondiviso);
        return true;
    }

    const QString lottoProprio = i == 0 ? op.Num_Doc_2 : op.Num_Doc_3;
    // The test on i comes first, so the lot flags are looked at only for the load and unload
    // frames.
    const bool conLotto = i < 2 && op.stato.Gest_Lotti[std::size_t(i)] == 1 &&
                          op.stato.Obbligo_Lotto[std::size_t(i)] == 1;
    const auto righe = [&](qint32 m) {
        // Numbering restarts with each movement, but in the caller's variable, so that its last
        // value is still there for the third frame of a blending.
        numeroRiga = 0;
        EsitoScrittura scritte;
        if (d.gruppo == kGruppoDdtVendita && !scritte.accoda(r.piede(kCliente, m)))
            return scritte;
        QString um;
        // The third frame stops here after its article row; what follows belongs to load and
        // unload only.
        if (!scritte.accoda(r.rigaArticolo(telaio, d, v, iva, m, ++numeroRiga, um)) || i == 2)
            return scritte;
        const qint16 rigaArticolo = numeroRiga;
        // For type "001" the lot is not written here: it goes into a separate movement, posted
        // once this one is registered.
        if (conLotto && d.tipo != kTipoGiacenzaIniziale &&
            !scritte.accoda(r.rigaLotto(
                telaio.Cod_Art, m, rigaArticolo, um, testoPunto(v.quantita), d,
                op.testata.Cli_For_0,
                testoPunto(ValoriHost::arrotondaDueDecimali(v.prezzo * v.quantita)), lottoProprio)))
            return scritte;
        const auto& lato = op.stato.Righe_Annotazione[std::size_t(i)];
        for (qint16 k = 0; k < op.stato.Num_Righe_Annotazione[std::size_t(i)]; ++k)
            if (!scritte.accoda(
                    r.rigaCommento(d, lato[std::size_t(k)], v.contropartita, m, ++numeroRiga)))
                return scritte;
        // Comes last so that the component rows are numbered after the article and its comments.
        // It applies to the unload frame only, in bottling and labelling and when the window asks
        // for it.
        if (i == 1 && op.stato.Scarico_Diba == 1 &&
            (t == OperazioneVino::kImbottigliamento || t == OperazioneVino::kEtichettatura))
            scritte.accoda(r.scaricaDistinta(m, d, numeroRiga));
        return scritte;
    };
    const auto movimento = r.testata(d, telaio.Cod_Art, QString(), true, righe);
    if (!movimento)
        return false;
    r.segnaStampa(d.tipo, *movimento);
    if (conLotto && (d.tipo == kTipoGiacenzaIniziale || d.tipo == kTipoGiacenzaInizialeVino) &&
        !r.movimentoLotto(telaio, v.quantita, v.prezzo, iva, lottoProprio))
        return false;
    // Set only by the unload frame of a blending. In the other operations, or when that frame has
    // no article, it stays empty and the third frame gets a head of its own.
    if (t == OperazioneVino::kTaglio && i == 1)
        movimentoCondiviso = *movimento;
    return true;
}

QString tipoOlio(const DatiOperazioneCantina& op, int frame) {
    const auto& s = op.stato;
    const QString operazione =
        s.Ind_Operazione >= 0 && s.Ind_Operazione < qint16(s.Lista_Parametri.size())
            ? s.Lista_Parametri[std::size_t(s.Ind_Operazione)]
            : QString();
    // The load frame, and both frames when the fourth character is "-", use the type of the
    // operation itself. Otherwise the unload type is what the configuration holds from its 67th
    // character on; a shorter or blank configuration falls back to Tipo_Doc_Scarico_Cont.
    if (frame == 0 || s.Op_Olio_Corrente.mid(3, 1) == QStringLiteral("-"))
        return operazione;
    const QString scarico = ValoriHost::taglia(s.Op_Olio_Corrente.mid(66));
    return scarico.isEmpty() ? s.Tipo_Doc_Scarico_Cont : scarico;
}

// Posts one oil frame under a head of its own. Unlike wine, no movement is shared between frames,
// so the row counter is local to the rows callback.
bool frameOlio(Registrazione& r, const DatiOperazioneCantina& op, int i) {
    const TelaioArticolo& telaio = op.telai[std::size_t(i)];
    const TipoLetto letto = r.leggiTipo(tipoOlio(op, i));
    if (!letto.fallimenti.empty())
        return r.fallita(letto.fallimenti);
    const DatiTipo& d = letto.dati;
    const QString segno = op.stato.Op_Olio_Corrente.mid(3, 2);

    ValoriRiga v;
    v.quantita = numeroFinestra(telaio.Qta).value_or(0);
    v.prezzo = numeroFinestra(prezzoTelaio(op, i)).value_or(0);
    v.descrizione = telaio.Des_Art;
    v.recipiente =
        ValoriHost::taglia(op.vasi[std::size_t(i)].Lista_Rec.codice.left(kLunghezzaVaso));
    // Without the obligation the article row carries no lot, even if one was typed.
    if (op.stato.Obbligo_Lotto[std::size_t(i)] == 1)
        v.lotto = i == 0 ? op.Num_Doc_2 : op.Num_Doc_3;
    v.partita = op.invecchiamento.Num_Doc_4;
    if (d.gruppo == kGruppoDdtVendita || d.gruppo == kGruppoDdtAcquisto) {
        const qint16 selettore = d.gruppo == kGruppoDdtVendita ? 15 : 24;
        // Read directly and not through Registrazione::articolo, which would turn a missing
        // account into an empty text. Here the difference matters: a missing one is notified to
        // the user and the posting goes on, while a failed read stops it.
        const auto letta = Leggi_MG_ArtBase(r.contesto(), telaio.Cod_Art, selettore);
        if (letta.errore())
            return r.fallita(letta.fallimento);
        if (letta.trovato())
            v.contropartita = letta.valore.toString();
        else
            r.avvisa(QStringLiteral("Attenzione l'articolo <") + telaio.Cod_Art +
                     QStringLiteral("> non non ha la contropartita. Integrare il doc. su q/"));
    }
    // The harvest, milling and seal data go on either frame for "+ " and "- ", and on the load
    // frame alone for "+-". With another sign they are left out, and the seal counter does not
    // move.
    v.dop = segno == QStringLiteral("+ ") || segno == QStringLiteral("- ") ||
            (segno == QStringLiteral("+-") && i == 0);
    if (v.dop) {
        v.primoContrassegno = op.dopIgp.Contr_14;
        v.ultimoContrassegno = op.dopIgp.Contr_15;
    }
    const auto ivaLetta = r.articolo(telaio.Cod_Art, 14);
    if (!ivaLetta.trovato())
        return r.fallita(ivaLetta);
    const QString iva = ValoriHost::taglia(ivaLetta.valore.left(3));
    // Oil puts the first annotation row in the note of the head, where wine writes each annotation
    // as a comment row.
    const QString nota = op.stato.Num_Righe_Annotazione[std::size_t(i)] > 0
                             ? op.stato.Righe_Annotazione[std::size_t(i)][0]
                             : QString();
    const QString lottoProprio = i == 0 ? op.Num_Doc_2 : op.Num_Doc_3;
    const bool conLotto =
        op.stato.Gest_Lotti[std::size_t(i)] == 1 && op.stato.Obbligo_Lotto[std::size_t(i)] == 1;

    const auto righe = [&](qint32 m) {
        qint16 numeroRiga = 0;
        EsitoScrittura scritte;
        if ((d.gruppo == kGruppoDdtVendita || d.gruppo == kGruppoDdtAcquisto) &&
            !scritte.accoda(r.piede(d.tipoControparte, m)))
            return scritte;
        QString um;
        if (!scritte.accoda(r.rigaArticolo(telaio, d, v, iva, m, ++numeroRiga, um)))
            return scritte;
        // Only a last seal that begins with a number above 0 moves the counter, so an empty box
        // leaves the stored record alone.
        if (v.dop && ConversioniNumeriche::numeroIniziale(op.dopIgp.Contr_15) > 0 &&
            !scritte.accoda(r.aggiornaCollarini(op.dopIgp.Contr_15)))
            return scritte;
        // Runs among the rows so that a failed update stops the movement too. What the article
        // already stores is kept by the rules of the certificate mode, so posting again does not
        // replace it.
        if (ConversioniNumeriche::numeroIniziale(op.Origini_Olio[std::size_t(i)]) == 12 &&
            !scritte.accoda(r.aggiornaArticolo(kAggiornaCertificato, telaio.Cod_Art,
                                               op.dopIgp.Contr_17, op.dopIgp.DT_9,
                                               op.dopIgp.Contr_16, QString())))
            return scritte;
        if (conLotto && d.tipo != kTipoGiacenzaIniziale &&
            !scritte.accoda(r.rigaLotto(
                telaio.Cod_Art, m, numeroRiga, um, testoPunto(v.quantita), d, op.testata.Cli_For_0,
                testoPunto(ValoriHost::arrotondaDueDecimali(v.prezzo * v.quantita)), lottoProprio)))
            return scritte;
        // The code compared is the document type chosen in the window and not the type of this
        // frame, which for the unload frame can be another one.
        if (i == 1 && op.stato.Scarico_Diba == 1 &&
            inCelle(kTipiScaricoDistintaOlio, op.testata.Cod_Doc))
            scritte.accoda(r.scaricaDistinta(m, d, numeroRiga));
        return scritte;
    };
    const auto movimento = r.testata(d, telaio.Cod_Art, nota, true, righe);
    if (!movimento)
        return false;
    r.segnaStampa(d.tipo, *movimento);
    // The lot left out of the rows above for type "001" is posted here, in its own movement, with
    // the same quantity, price and VAT code.
    if (conLotto && d.tipo == kTipoGiacenzaIniziale &&
        !r.movimentoLotto(telaio, v.quantita, v.prezzo, iva, lottoProprio))
        return false;
    return true;
}

// Runs the body in one transaction: committed when it succeeds, else rolled back, and the
// failures are shown before the result comes back.
EsitoRegistrazioneCantina registra(const ContestoHost& contesto, const DatiOperazioneCantina& op,
                                   const QString& routine,
                                   const std::function<bool(Registrazione&)>& corpo) {
    // Checked before the transaction is opened. The result returned here is a fresh one with only
    // the message set, and does not carry the window's values.
    if (const auto illegibile = numeroIllegibile(op)) {
        EsitoRegistrazioneCantina esito;
        esito.Messaggio = *illegibile;
        return esito;
    }
    Registrazione r(contesto, op);
    // The lambda sets the life of the transaction: each return false leaves it unconfirmed, and it
    // has ended before riporta is called. Showing failures inside it would keep the database
    // locked while the user reads.
    const bool confermata = [&] {
        Transazione transazione(contesto.azienda);
        if (!transazione.ok())
            return r.fallita({routine, transazione.errore()});
        // Refused before anything is written.
        const Lettura<QString> rifiuto = unitaRigaRifiutata(contesto, op, routine);
        if (rifiuto.errore())
            return r.fallita(rifiuto.fallimento);
        if (rifiuto.trovato()) {
            r.esito().Messaggio = rifiuto.valore;
            return false;
        }
        // The number is settled first because each head the body writes uses it.
        if (!r.numeraDocumento() || !corpo(r))
            return false;
        // A step that kept a failure beside what it wrote refuses the commit.
        if (!r.fallimenti().empty())
            return r.fallita({routine, DbError::transazioneAnnullata()});
        if (const DbError errore = transazione.conferma())
            return r.fallita({routine, errore});
        return true;
    }();
    // Once everything has rolled back, before the caller's message.
    riporta(contesto, r.fallimenti());
    // Set after the transaction has ended, so true means committed. The other fields may have been
    // filled by a posting that then rolled back, so a caller has to test this one before using
    // them.
    r.esito().registrata = confermata;
    return r.esito();
}

} // namespace

VasiRiga Prepara_Vasi_Riga(const QString& listaVasi, const QString& descrizione) {
    // Up to 15 characters fit the vessel field whole, and the description is then left as it is,
    // neither padded nor cut.
    if (listaVasi.size() < 16)
        return {descrizione, listaVasi};
    qsizetype taglio = kLunghezzaVaso;
    // The cut falls on a separator so that no vessel code is split. "A1|B22|C333|D4444|E5" has a
    // "4" at position 15, so it is cut at the last "|" before it, position 11: the field takes
    // "A1|B22|C333" and "|D4444|E5" is left over. When position 15 is itself a "|", or no
    // separator comes earlier, the cut is at 15.
    if (listaVasi.at(kLunghezzaVaso) != u'|') {
        const qsizetype p = listaVasi.left(kLunghezzaVaso).lastIndexOf(u'|');
        if (p > 0)
            taglio = p;
    }
    // The description is padded or cut to exactly 60 characters, so the rest of the list always
    // starts at the same place. The rest keeps its leading "|", so joining the two parts gives
    // back the whole list.
    return {descrizione.leftJustified(kLunghezzaDescrizione, u' ', true) + listaVasi.mid(taglio),
            listaVasi.left(taglio)};
}

EsitoRegistrazioneCantina Cmd_Salva_Vino(const ContestoHost& contesto,
                                         const DatiOperazioneCantina& op) {
    return registra(contesto, op, QStringLiteral("Cmd_Salva_Vino"), [&](Registrazione& r) {
        // The ageing days go on the article of the unload frame before any movement is written,
        // and also for the annotation operation handled next. Without a value or without that
        // article the step is skipped.
        if (op.Giorni_Invecchiamento && !ValoriHost::taglia(op.telai[1].Cod_Art).isEmpty() &&
            !r.tieni(r.aggiornaArticolo(kAggiornaGiorni, op.telai[1].Cod_Art, QString(), QString(),
                                        QString::number(*op.Giorni_Invecchiamento), QString())))
            return false;
        if (op.stato.Ind_Operazione == OperazioneVino::kAnnotazioneContrassegni)
            return annotazioneContrassegni(r, op);
        std::optional<qint32> movimentoCondiviso;
        qint16 numeroRiga = 0;
        // The rising order matters: the third frame of a blending needs the movement and the row
        // number left by frame 1. Frames without an article are passed over, so an operation may
        // post fewer than three.
        for (int i = 0; i < 3; ++i) {
            if (ValoriHost::taglia(op.telai[std::size_t(i)].Cod_Art).isEmpty())
                continue;
            if (!frameVino(r, op, i, movimentoCondiviso, numeroRiga))
                return false;
        }
        return true;
    });
}

EsitoRegistrazioneCantina Cmd_Salva_Olio(const ContestoHost& contesto,
                                         const DatiOperazioneCantina& op) {
    return registra(contesto, op, QStringLiteral("Cmd_Salva_Olio"), [&](Registrazione& r) {
        // Unload goes before load. So the group in the result ends as that of the load frame when
        // both are filled, and if both use the document type chosen in the window, the movement to
        // print is the unload one.
        for (const int i : {1, 0}) {
            if (ValoriHost::taglia(op.telai[std::size_t(i)].Cod_Art).isEmpty())
                continue;
            if (!frameOlio(r, op, i))
                return false;
        }
        return true;
    });
}
