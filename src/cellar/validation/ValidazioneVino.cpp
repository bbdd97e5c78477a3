/*
 * Runs the wine checks on a cellar operation as a chain that stops at the first failure and ends
 * by writing the register annotations. Cmd_OK_Vino wraps the caller's operation in a short-lived
 * object and runs it once; the numbers parsed at the start feed the later checks on quantities,
 * prices and percentages. A stop is recorded as an outcome plus the control to focus, while
 * corrected quantities go straight into the operation. Some findings are refusals, others are
 * questions the user may answer with yes to go on. The contrassegni operation bypasses the chain
 * and has its own branch.
 */
#include "cellar/validation/ValidazioneVino.h"
#include "cellar/validation/OperazioniVino.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/layouts/LayoutControlli.h"
#include "cellar/validation/AnnotazioneRegistro.h"
#include "cellar/validation/CampiObbligatoriMipaaf.h"
#include "cellar/validation/CampiValidazione.h"
#include "cellar/validation/GiacenzeArticolo.h"
#include "cellar/validation/NumeriOperazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "suitedb/ContestoSuite.h"

#include <cmath>
#include <initializer_list>

namespace {

const QString kTitoloPreparazione = QStringLiteral("Preparazione scritture");

constexpr int kNotaLibera = 4; // item of Tp_Op

// Selectors of the readers.
constexpr qint16 kTipoDocCodiceMipaaf = 20;
constexpr qint16 kArtCertificato = 27;
constexpr qint16 kArtStato = 29;
constexpr qint16 kArtAssemblaggio = 32;
constexpr qint16 kCampoRecipiente = 30;

const QString kMessaggioPartita =
    QStringLiteral("Per le operazioni che coinvolgono attività di Invecchiamento è necessario "
                   "indicare il numero di partita.");

bool tra(int valore, std::initializer_list<int> valori) {
    for (const int v : valori) {
        if (v == valore)
            return true;
    }
    return false;
}

// op_ is a reference, so the caller's operation must outlive this object and keeps every
// correction made here, even when the outcome is a stop. T_ is fixed at construction and does not
// follow a later change of Ind_Operazione.
class ValidazioneVino {
public:
    // The context is copied into contesto_, so setting tipoLavoro below does not reach the
    // caller's own context.
    ValidazioneVino(const ContestoHost& contesto, DatiOperazioneCantina& op)
        : contesto_(contesto), op_(op), T_(op.stato.Ind_Operazione) {
        // The wine readers, whatever mode the caller's context carries.
        contesto_.tipoLavoro = kTipoLavoroVino;
    }

    // The annotation is cleared before either branch, so a new attempt does not build on what a
    // stopped one left. The vessel codes are read here too, because the ageing annotation at the
    // end of the chain takes them from vasi_.
    EsitoValidazioneCantina esegui() {
        svuotaAnnotazione(op_.stato);
        for (int i = 0; i < 3; ++i)
            vasi_[i] = codiceVasiTelaio(op_, i);
        // Blank quantities become "0" in all three frames, with or without an article, so the
        // window and the posting find a number there.
        for (TelaioArticolo& t : op_.telai) {
            if (t.Qta.trimmed().isEmpty())
                t.Qta = QStringLiteral("0");
        }
        if (T_ == OperazioneVino::kAnnotazioneContrassegni) {
            annotazioneContrassegni();
            return esito_;
        }
        // The order matters: numeriLeggibili fills qta_ and prezzo_, and the later steps compute
        // with them. Each step returns false only after ferma has set esito_, and the && chain
        // then skips the rest, so the user meets one problem at a time and no annotation is
        // written before the earlier checks have passed.
        if (numeriLeggibili() && telaioCarico() && telaioScarico() && terzoTelaio() && prezzi() &&
            recipienti() && statoProdotto() && certificazione() && taglio() &&
            annotazioneEInvecchiamento())
            esito_ = {};
        return esito_;
    }

private:
    bool articolo(int i) const { return !op_.telai[i].Cod_Art.isEmpty(); }
    // An index outside Lista_Parametri gives an empty document type instead of an access past the
    // end; this matters because indiceTipoDocTelaio returns sums such as T + 2 without checking
    // them against the list.
    QString tipoDoc(int indice) const {
        const auto& lista = op_.stato.Lista_Parametri;
        return indice >= 0 && indice < static_cast<int>(lista.size()) ? lista[indice] : QString();
    }

    // Stops the validation after its message has been shown.
    bool ferma(const QString& fuoco) {
        esito_ = {1, fuoco};
        return false;
    }
    bool rifiuta(const QString& messaggio, const QString& fuoco) {
        contesto_.dialoghi.informazione(messaggio, kTitoloCantina);
        return ferma(fuoco);
    }
    // True means the user chose to go on, so the caller continues with its next test; any other
    // answer stops with the given focus.
    bool chiedi(const QString& domanda, const QString& titolo, const QString& fuoco) {
        if (contesto_.dialoghi.domandaSiNo(domanda, titolo, Dialoghi::Icona::Nessuna))
            return true;
        return ferma(fuoco);
    }
    // A reader's database error, already reported.
    bool erroreLettura() { return ferma(QString()); }
    // A failure a reader gave back: shown now, the check stops.
    bool erroreLettura(const Fallimento& fallimento) {
        riporta(contesto_, fallimento);
        return erroreLettura();
    }

    // The results of rifiuta are dropped here because the outcome travels in esito_, which esegui
    // returns. If nothing is refused, esito_ keeps its initial value.
    void annotazioneContrassegni() {
        const AnnotazioneContrassegni& a = op_.annotazione;
        if (a.Tp_Op == kNotaLibera) {
            if (a.Contr_11.isEmpty()) {
                rifiuta(
                    QStringLiteral("Occorre compilare la annotazione da riportare sul registro"),
                    QStringLiteral("Contr_11"));
                return;
            }
            Annotazione_Nota_Libera(op_);
            return;
        }
        // Contr_4 is not among the required fields. Whichever of the four is blank, the focus goes
        // to Contr_1.
        if (a.Contr_1.isEmpty() || a.Contr_2.isEmpty() || a.Contr_3.isEmpty() ||
            a.Contr_5.isEmpty()) {
            rifiuta(QStringLiteral("Occorre indicare gli elementi di identificazione dei "
                                   "Contrassegni"),
                    QStringLiteral("Contr_1"));
            return;
        }
        Annotazione_Contrassegni(op_);
    }

    // Every quantity and price of a frame holding an article is a number (blank is 0).
    bool numeriLeggibili() {
        // The quantity is stored before the article test, so a frame without an article still has
        // a defined value in qta_: its number, or 0 when the text is unreadable. Unreadable text
        // is refused only where an article is present, and a price is parsed only there.
        for (int i = 0; i < 3; ++i) {
            const auto quantita = numeroCampo(op_.telai[i].Qta);
            qta_[i] = quantita.value_or(0);
            if (!articolo(i))
                continue;
            if (!quantita)
                return rifiuta(messaggioNumeroNonValido(kNomiQuantita[i]), nomeControllo("Qta", i));
            const auto prezzo = numeroCampo(op_.telai[i].Prezzo);
            if (!prezzo)
                return rifiuta(messaggioNumeroNonValido(kNomiPrezzo[i]),
                               nomeControllo("Prezzo", i));
            prezzo_[i] = *prezzo;
        }
        return true;
    }

    // Total of the two unloading frames, which a taglio must load: 60 and 40 give 100.
    double sommaScarichi() const { return quantitaCalcolata(qta_[1] + qta_[2]); }
    // Both sides go through quantitaCalcolata first, so two amounts are compared in the form it
    // gives them and not as raw doubles, where a sum or difference can carry a tiny binary
    // residue.
    bool uguali(double a, double b) const { return quantitaCalcolata(a) == quantitaCalcolata(b); }

    // A missing article to load is accepted only for operations from 19 up, other than
    // kPraticheEnologiche and kTrasferimento. When an article is present its quantity must not be
    // zero, which taglio() relies on for its division.
    bool telaioCarico() {
        if (!articolo(0)) {
            if (T_ < 19 || T_ == OperazioneVino::kPraticheEnologiche ||
                T_ == OperazioneVino::kTrasferimento)
                return rifiuta(
                    QStringLiteral("Il codice dell'articolo da <Caricare> è obbligatorio"),
                    QStringLiteral("Cod_Art_0"));
            return true;
        }
        if (qta_[0] != 0)
            return true;
        contesto_.dialoghi.informazione(
            QStringLiteral("La quantità da <Caricare> non può essere uguale a Zero"),
            kTitoloCantina);
        // For a taglio the missing total is filled in from the unloaded wines: 60 and 40 put 100
        // into Qta_0. The run still stops, so the user sees the proposed value and has to confirm
        // again; qta_ keeps the old number, as nothing reads it after the stop.
        if (T_ == OperazioneVino::kTaglio && !uguali(qta_[0], sommaScarichi()))
            op_.telai[0].Qta = testoQuantitaOperazione(sommaScarichi());
        return ferma(QStringLiteral("Qta_0"));
    }

    // The operations listed here can do without an article to unload; for the others it is
    // required. An article that is present needs a nonzero quantity in every operation.
    bool telaioScarico() {
        if (!articolo(1)) {
            if (!tra(T_, {14, 16, 17, 18, OperazioneVino::kPraticheEnologiche}))
                return rifiuta(
                    QStringLiteral("Il codice dell'articolo da <Scaricare> è obbligatorio"),
                    QStringLiteral("Cod_Art_1"));
            return true;
        }
        if (qta_[1] == 0)
            return rifiuta(
                QStringLiteral("La quantità da <Scaricare> non può essere uguale a Zero"),
                QStringLiteral("Qta_1"));
        return true;
    }

    // The third frame has two roles: the lees loaded by a kSfecciatura and the second wine
    // unloaded by a kTaglio. Only these two operations demand its article and a nonzero quantity;
    // in the others a zero passes.
    bool terzoTelaio() {
        if (!articolo(2)) {
            if (T_ == OperazioneVino::kSfecciatura)
                return rifiuta(QStringLiteral("Il Codice dell'articolo <Feccia di Vino> da "
                                              "caricare è obbligatorio"),
                               QStringLiteral("Cod_Art_2"));
            if (T_ == OperazioneVino::kTaglio)
                return rifiuta(QStringLiteral("Il Codice del 2° articolo <per Taglio> da "
                                              "scaricare è obbligatorio"),
                               QStringLiteral("Cod_Art_2"));
            return true;
        }
        if (qta_[2] == 0) {
            if (T_ == OperazioneVino::kTaglio)
                return rifiuta(QStringLiteral("La 2^ quantità da <Scaricare per Taglio> non può "
                                              "essere uguale a Zero"),
                               QStringLiteral("Qta_2"));
            if (T_ == OperazioneVino::kSfecciatura)
                return rifiuta(QStringLiteral("La quantità da <Scaricare per sfrido> non può "
                                              "essere uguale a Zero in presenza di uno sfrido"),
                               QStringLiteral("Qta_2"));
        }
        // Lees must equal wine unloaded minus wine loaded. With 100 unloaded and 97 loaded, an
        // entry of 5 is replaced by 3 in Qta_2, and the run stops so the user can look at it.
        if (T_ == OperazioneVino::kSfecciatura && !uguali(qta_[2], qta_[1] - qta_[0])) {
            contesto_.dialoghi.informazione(
                QStringLiteral("La quantità da <Caricare per Feccia di Vino>; deve essere uguale "
                               "alla differenza fra il vino scaricato e quello caricato"),
                kTitoloCantina);
            op_.telai[2].Qta = testoQuantitaOperazione(qta_[1] - qta_[0]);
            return ferma(QStringLiteral("Qta_2"));
        }
        // The loaded quantity must equal the two unloaded ones together. With 60 and 40 unloaded,
        // a load of 90 is replaced by 100 in Qta_0, and the run stops with the focus there.
        if (T_ == OperazioneVino::kTaglio && !uguali(qta_[0], sommaScarichi())) {
            contesto_.dialoghi.informazione(
                QStringLiteral("La quantità da <Caricare per Taglio>; deve essere uguale alla "
                               "somma dei due vini scaricati"),
                kTitoloCantina);
            op_.telai[0].Qta = testoQuantitaOperazione(sommaScarichi());
            return ferma(QStringLiteral("Qta_0"));
        }
        return true;
    }

    // Only a frame with an article and a zero price is looked up. Its document type decides: the
    // value "1" makes the price compulsory, anything else lets the zero stand. A frame's type
    // comes from indiceTipoDocTelaio, so frames of one operation can follow different rules.
    bool prezzi() {
        for (int i = 0; i < 3; ++i) {
            if (!articolo(i) || prezzo_[i] != 0)
                continue;
            const auto obbligo = Leggi_MG_TIPODOC(contesto_, kTipoDocPrezzoObbligatorio,
                                                  tipoDoc(indiceTipoDocTelaio(T_, i)));
            if (obbligo.errore()) {
                riporta(contesto_, obbligo.fallimento);
                return erroreLettura();
            }
            if (obbligo.valore.trimmed() != QStringLiteral("1"))
                continue;
            return rifiuta(i == 0 ? QStringLiteral("In base alle impostazioni del tipo documento "
                                                   "Il prezzo unitario per il carico non può "
                                                   "essere nullo")
                                  : QStringLiteral("In base alle impostazioni del tipo documento "
                                                   "Il prezzo unitario per lo scarico non può "
                                                   "essere nullo"),
                           nomeControllo("Prezzo", i));
        }
        return true;
    }

    // Obbligo_Botte equal to 1 selects the check that asks about a missing vessel; any other value
    // selects the one that refuses it when the operation requires it.
    bool recipienti() { return op_.stato.Obbligo_Botte == 1 ? unVaso() : piuVasi(); }

    // One vessel per frame, chosen in its combo: a missing one is asked for bulk wines.
    bool unVaso() {
        struct Regola {
            std::initializer_list<int> operazioni;
            const char* lato;
            const char* titolo;
        };
        // Entry i belongs to frame i, so the order is fixed. The number lists stay alive as long
        // as the array because each Regola is initialised as an aggregate; giving the struct a
        // constructor that takes the lists would leave them dangling.
        const Regola regole[] = {
            {{6, 8, 10, 12, 14, 16, 17, 18}, "per il <Carico>", "Preparazione Scritture"},
            {{0, 6, 8, 10, 12, 19, 20, 25}, "per lo <Scarico>", "Preparazione scritture"},
            {{8}, "per lo <Scarico>", "Preparazione scritture"},
        };
        for (int i = 0; i < 3; ++i) {
            // A combo index of 1 or more counts as a chosen vessel; 0 and negative values count as
            // none.
            if (!articolo(i) || op_.vasi[i].Lista_Rec.indice >= 1)
                continue;
            const auto sottogruppo =
                Leggi_MG_ArtBase(contesto_, op_.telai[i].Cod_Art, kArtSottogruppo);
            if (sottogruppo.errore()) {
                riporta(contesto_, sottogruppo.fallimento);
                return erroreLettura();
            }
            // Gruppi_Merce[1] holds the subgroup of bulk wines. An article of another subgroup, or
            // an operation not listed for this frame, raises no question: the third frame, for
            // instance, is asked about only in operation 8.
            if (sottogruppo.valore.toString() != op_.stato.Gruppi_Merce[1] ||
                !tra(T_, regole[i].operazioni))
                continue;
            QString fuoco = nomeControllo("Lista_Rec", i);
            // With the third vessel frame disabled its combo cannot take the focus, so the
            // quantity field of the same frame gets it.
            if (i == 2 && !op_.vasi[2].Frm_Rec_Abilitato)
                fuoco = QStringLiteral("Qta_2");
            if (!chiedi(QStringLiteral("Il codice del Contenitore ") +
                            QString::fromUtf8(regole[i].lato) +
                            QStringLiteral(" non è stato indicato. Prosegui ugualmente ?"),
                        QString::fromUtf8(regole[i].titolo), fuoco))
                return false;
        }
        return true;
    }

    // Multi-vessel mode: the operation's MIPAAF code tells whether the vessels are required.
    bool piuVasi() {
        // The code is read from the document type at index T_, the one of the loading frame, and
        // serves the whole operation rather than one frame.
        const auto codice = Leggi_MG_TIPODOC(contesto_, kTipoDocCodiceMipaaf, tipoDoc(T_));
        if (codice.errore())
            return erroreLettura(codice.fallimento);
        // Zeros mean that nothing is required, and they stay in force when the document type has
        // no MIPAAF code. The first entry governs the load, the second the unload.
        std::array<qint16, 2> obbligo{0, 0};
        if (!codice.valore.isEmpty()) {
            ContestoSuite suite = contestoSuite(contesto_);
            const auto campi =
                Leggi_Campi_Obbligatori_Mipaaf(suite, codice.valore, kCampoRecipiente);
            if (campi.errore())
                return erroreLettura(campi.fallimento);
            obbligo = campi.valore;
        }
        const auto fuoco = [this](int i) {
            return op_.vasi[i].Frm_Rec_Abilitato ? nomeControllo("Lista_Rec", i)
                                                 : nomeControllo("Qta", i);
        };
        // A vessel is missing only where the frame holds an article, so an unused frame never
        // triggers a refusal.
        const auto manca = [this](int i) {
            return op_.stato.Vasi_Scelti[i].isEmpty() && articolo(i);
        };
        if (manca(0) && obbligo[0] == 1)
            return rifiuta(QStringLiteral("Il codice del Vaso Vinario per il <Carico> è "
                                          "obbligatorio"),
                           fuoco(0));
        if (manca(1) && obbligo[1] == 1)
            return rifiuta(QStringLiteral("Il codice del Vaso Vinario per lo <Scarico> è "
                                          "obbligatorio"),
                           fuoco(1));
        // The obligation pair has no entry for the third frame, so a taglio requires its vessel
        // whatever the MIPAAF code says.
        if (manca(2) && T_ == OperazioneVino::kTaglio)
            return rifiuta(QStringLiteral("I codici dei Vasi Vinari per lo <Scarico> sono "
                                          "obbligatori"),
                           fuoco(2));
        return true;
    }

    // The name of a product state digit; a character with no name shows as itself.
    QString nomeStato(QChar stato) const {
        // digitValue gives -1 for a character that is not a digit, and a digit beyond the end of
        // Stati_Prodotto has no entry; both fall through to the character itself.
        const int cifra = stato.digitValue();
        if (cifra >= 0 && cifra < op_.stato.Stati_Prodotto.size())
            return op_.stato.Stati_Prodotto.at(cifra);
        return QString(stato);
    }

    // Compares the states of the loaded and the unloaded article, so it has nothing to do unless
    // both frames are filled. A difference is only a question, and a yes lets the chain go on.
    bool statoProdotto() {
        if (!articolo(0) || !articolo(1))
            return true;
        QChar stati[2];
        for (int i = 0; i < 2; ++i) {
            const auto stato = Leggi_MG_ArtBase(contesto_, op_.telai[i].Cod_Art, kArtStato);
            if (stato.errore()) {
                riporta(contesto_, stato.fallimento);
                return erroreLettura();
            }
            // Only the first character counts, and an empty state is taken as '0'. An article with
            // no state therefore matches one marked "0" but differs from one marked "2".
            const QString testo = stato.valore.toString();
            stati[i] = testo.isEmpty() ? u'0' : testo.at(0);
        }
        if (stati[0] == stati[1])
            return true;
        return chiedi(QStringLiteral("Lo stato del prodotto <Caricato è nello stato ") +
                          nomeStato(stati[0]) +
                          QStringLiteral("> mentre lo stato del prodotto <Scaricato è nello "
                                         "stato ") +
                          nomeStato(stati[1]) + QStringLiteral(">. Prosegui ?"),
                      kTitoloPreparazione, QStringLiteral("Cod_Art_0"));
    }

    // Up to two questions, in sequence: the first when the loaded article already has a
    // certificate number, the second when the same article is loaded and unloaded and Num_Doc_1 is
    // filled. A no to either stops the chain.
    bool certificazione() {
        if (T_ != OperazioneVino::kCertificazione)
            return true;
        const QString& caricato = op_.telai[0].Cod_Art;
        const auto certificato = Leggi_MG_ArtBase(contesto_, caricato, kArtCertificato);
        if (certificato.errore()) {
            riporta(contesto_, certificato.fallimento);
            return erroreLettura();
        }
        const QString numero = certificato.valore.toString();
        if (!numero.isEmpty() &&
            !chiedi(QStringLiteral("Attenzione!! la Certificazione fa giacenza; l'articolo <") +
                        caricato + QStringLiteral("> ha già il Certificato n.<") + numero +
                        QStringLiteral(">; se prosegui questo verrà sovrascritto. Prosegui ?"),
                    kTitoloPreparazione, QStringLiteral("Cod_Art_0")))
            return false;
        if (op_.telai[1].Cod_Art == caricato && !op_.certificazione.Num_Doc_1.isEmpty())
            return chiedi(QStringLiteral("Attenzione!! la Certificazione di un prodotto fa "
                                         "Giacenza. Si consiglia la creazione di un nuovo "
                                         "Articolo per l'operazione di carico. Prosegui ?"),
                          kTitoloPreparazione, QStringLiteral("Cod_Art_0"));
        return true;
    }

    bool taglio() {
        if (T_ != OperazioneVino::kTaglio)
            return true;
        const QString& caricato = op_.telai[0].Cod_Art;
        // The stock is looked up for the year in the last four characters of DT_0: a date ending
        // in "2023" gives 2023. Text that is not a number there gives year 0, since toInt does not
        // fail loudly.
        const auto esistenza =
            Leggi_MG_CONART(contesto_, kEsistenza, op_.stato.Cod_Attivita,
                            op_.testata.DT_0.right(4).toInt(), op_.testata.Cod_Dep, caricato);
        if (esistenza.errore())
            return erroreLettura(esistenza.fallimento);
        // An article without a stock row counts as having zero stock, so it raises no warning.
        const double giacenza = esistenza.trovato() ? esistenza.valore.toDouble() : 0;
        // The warning needs both conditions: stock other than zero, and the loaded article being
        // one of the two unloaded. Blending into a different article that has stock passes without
        // a question.
        if (giacenza != 0 &&
            (caricato == op_.telai[1].Cod_Art || caricato == op_.telai[2].Cod_Art)) {
            if (!chiedi(QStringLiteral("Attenzione!! l'articolo <") + caricato +
                            QStringLiteral("> ottenuto dal <Taglio> ha esistenza diversa da "
                                           "Zero. Si consiglia la creazione di un nuovo "
                                           "Articolo su operazioni di Taglio. Prosegui ?"),
                        kTitoloPreparazione, QStringLiteral("Cod_Art_0")))
                return false;
            contesto_.dialoghi.informazione(
                QStringLiteral("Controllare le pratiche enologiche applicate all' articolo <") +
                    caricato + QStringLiteral("> al termine dell'operazione"),
                kTitoloCantina);
        }
        const auto assemblaggio = Leggi_MG_ArtBase(contesto_, caricato, kArtAssemblaggio);
        if (assemblaggio.errore()) {
            riporta(contesto_, assemblaggio.fallimento);
            return erroreLettura();
        }
        if (assemblaggio.trovato()) {
            // The text is read by position: four characters for the type, then three for the
            // vintage percentage. "TIPO085" is shown as type "TIPO" and "085%".
            const QString dati = assemblaggio.valore.toString();
            if (!chiedi(QStringLiteral("Attenzione!! Il Vino in Carico è stato già sottoposto "
                                       "ad altri Tagli: Tipo <") +
                            dati.left(4) + QStringLiteral("> % Annata <") + dati.mid(4, 3) +
                            QStringLiteral("%>. Prosegui ?"),
                        kTitoloPreparazione, QStringLiteral("Cod_Art_0")))
                return false;
            contesto_.dialoghi.informazione(
                QStringLiteral("Controllare manualmente la % della annata sull'anagrafica "
                               "dell' articolo <") +
                    caricato + QStringLiteral("> al termine dell'operazione"),
                kTitoloCantina);
        }
        // Share of the first unloaded wine in the load, cut down to a whole percent: 40 out of 100
        // gives 40 and asks, 1 out of 3 gives 33, while 50 passes. The divisor is not zero here,
        // because for this operation telaioCarico has already demanded an article and a nonzero
        // quantity.
        const double percentuale = std::floor(quantitaCalcolata(qta_[1] * 100 / qta_[0]));
        if (percentuale < 50)
            return chiedi(QStringLiteral("Attenzione!! con l'operazione in esame la Percentuale "
                                         "della annata del Vino in Carico è uguale al <") +
                              QString::number(static_cast<qint64>(percentuale)) +
                              QStringLiteral("> %. Prosegui ?"),
                          kTitoloPreparazione, QStringLiteral("Cod_Art_0"));
        return true;
    }

    // Last link of the chain. The first two annotations are written before the ageing checks, so
    // they are already in the operation if one of those refuses; the unloading lot is added only
    // after the ageing annotation has succeeded.
    bool annotazioneEInvecchiamento() {
        Annotazione_Autorizzazione(op_);
        Annotazione_Lotto_Carico(op_);
        const CicloInvecchiamento& c = op_.invecchiamento;
        if (c.Frm_Inv_Abilitato) {
            // For these two operations any of cycles 1 to 3 makes the lot number compulsory; cycle
            // 0 alone does not.
            if ((T_ == OperazioneVino::kImbottigliamento || T_ == OperazioneVino::kTrasferimento) &&
                (c.Ciclo_Inv[1] || c.Ciclo_Inv[2] || c.Ciclo_Inv[3]) && c.Num_Doc_4.isEmpty())
                return rifiuta(kMessaggioPartita, QStringLiteral("Num_Doc_4"));
            // Here cycle 0 itself must be set, and the lot number given as well. The focus depends
            // on whether the cycle 0 control is enabled, not on which of the two is missing.
            if (T_ == OperazioneVino::kPraticheEnologiche &&
                (!c.Ciclo_Inv[0] || c.Num_Doc_4.isEmpty()))
                return rifiuta(kMessaggioPartita, c.Ciclo_Inv_0_Abilitato
                                                      ? QStringLiteral("Ciclo_Inv_0")
                                                      : QStringLiteral("Num_Doc_4"));
        }
        const Lettura<bool> annotata =
            Annotazione_Invecchiamento(contesto_, op_, {vasi_[0], vasi_[1]});
        if (annotata.errore())
            riporta(contesto_, annotata.fallimento);
        // The returned value decides the stop, not the error flag: a false without an error also
        // ends the run, with no message from this method and no focus.
        if (!annotata.valore)
            return erroreLettura();
        Annotazione_Lotto_Scarico(op_);
        return true;
    }

    ContestoHost contesto_;
    DatiOperazioneCantina& op_;
    const int T_;
    std::array<QString, 3> vasi_;
    std::array<double, 3> qta_{};
    std::array<double, 3> prezzo_{};
    EsitoValidazioneCantina esito_;
};

} // namespace

// Examples by frame: operation 8 gives 8, 9, 9, so both unloaded wines share one type; 10 gives
// 10, 11, 15; 21 gives 21, 23, 24; 19 gives 19, 19, 21. Any frame number other than 0 and 1 is
// treated as the third.
int indiceTipoDocTelaio(int operazione, int telaio) {
    const int T = operazione;
    switch (telaio) {
    case 0:
        return T;
    case 1:
        if (tra(T, {19, 20, 25}))
            return T;
        return T == OperazioneVino::kPraticheEnologiche ? 23 : T + 1;
    default:
        if (T == OperazioneVino::kTaglio)
            return 9;
        if (T == OperazioneVino::kSfecciatura)
            return 15;
        return T == OperazioneVino::kPraticheEnologiche ? 24 : T + 2;
    }
}

EsitoValidazioneCantina Cmd_OK_Vino(const ContestoHost& contesto, DatiOperazioneCantina& op) {
    return ValidazioneVino(contesto, op).esegui();
}
