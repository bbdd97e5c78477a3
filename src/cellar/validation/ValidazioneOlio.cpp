/*
 * Runs the oil checks as one chain of bool steps over an operation value and ends at the first
 * that fails. A failing step has already stored the stop code and the control to focus, so the
 * caller of the chain only returns that result. Early steps fill what later ones use: the document
 * group, the parsed quantities and prices, then the origin codes and types. Refusals show a
 * message, doubtful cases ask a yes/no question, and failed reads are reported and stop without a
 * focus.
 */
#include "cellar/validation/ValidazioneOlio.h"
#include "cellar/validation/OperazioniVino.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/layouts/LayoutControlli.h"
#include "cellar/validation/AnnotazioneRegistro.h"
#include "cellar/validation/CampiValidazione.h"
#include "cellar/validation/GruppiTipoDocumento.h"
#include "cellar/validation/NumeriOperazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

namespace {

// Selectors of the readers.
constexpr qint16 kTipoDocGruppo = 6;
constexpr qint16 kArtOrigine = 9;
constexpr qint16 kArtContropartitaRicavo = 15;
constexpr qint16 kArtContropartitaCosto = 24;
constexpr qint16 kOrigineTipo = 3;
constexpr qint16 kOrigineCategoria = 4;
constexpr qint16 kRecipienteOrigine = 1;

// Origin types above this one are DOP/IGP.
constexpr double kUltimoTipoNonDop = 11;
// Where the unload document type of a "+-" operation starts in its definition.
constexpr qsizetype kInizioTipoDocScarico = 66;

// The limit itself is not DOP: a type whose number is 11 gives false, 12 gives true.
bool dop(const QString& tipoOrigine) {
    return ValoriHost::numeroIniziale(tipoOrigine) > kUltimoTipoNonDop;
}

// Built for a single run: it keeps references to the context and the operation, which must outlive
// it, and gathers the values read along the way in its members.
class ValidazioneOlio {
public:
    ValidazioneOlio(const ContestoHost& contesto, DatiOperazioneCantina& op)
        : contesto_(contesto), suite_(contestoSuite(contesto)), op_(op),
          definizione_(op.stato.Op_Olio_Corrente), codice_(definizione_.left(3)) {}

    EsitoValidazioneCantina esegui() {
        // Both stores are emptied before the first check, so a stopped run leaves no notes or
        // origin types of an earlier one. Origin types written by origini() do stay when a later
        // step stops.
        svuotaAnnotazione(op_.stato);
        op_.Origini_Olio.fill(QString());
        // The order matters: leggiGruppo() must precede the counterpart checks, numeriLeggibili()
        // the frame and price checks that read qta_ and prezzo_, and origini() the four steps that
        // use the origins: dopIgp(), caricoScarico(), originiVasi() and oliveDop().
        // Short-circuiting also keeps the user to one refusal at a time.
        if (leggiGruppo() && vasiScelti() && articoli() && numeriLeggibili() && telaioCarico() &&
            telaioScarico() && terzoTelaio() && prezzi() && nota() && origini() && dopIgp() &&
            caricoScarico() && originiVasi() && stessiVasi() && oliveDop()) {
            note();
            esito_ = {};
        }
        return esito_;
    }

private:
    bool articolo(int i) const { return !op_.telai[i].Cod_Art.isEmpty(); }
    // Past the end of a short or empty definition this gives a null QChar, which equals neither
    // '+' nor '-', so callers need no length check of their own.
    QChar segno(int posizione) const {
        return posizione < definizione_.size() ? definizione_.at(posizione) : QChar();
    }
    // An operation index outside the parameter list gives an empty document type instead of an
    // out-of-range access.
    QString tipoDocOperazione() const {
        const auto& lista = op_.stato.Lista_Parametri;
        const int T = op_.stato.Ind_Operazione;
        return T >= 0 && T < static_cast<int>(lista.size()) ? lista[T] : QString();
    }

    // Returns false so that a step can record the stop and break the chain in one return
    // statement.
    bool ferma(const QString& fuoco) {
        esito_ = {1, fuoco};
        return false;
    }
    bool rifiuta(const QString& messaggio, const QString& fuoco) {
        contesto_.dialoghi.informazione(messaggio, kTitoloOlio);
        return ferma(fuoco);
    }
    // Yes lets the step go on; any other answer stops with the given focus and no further message,
    // since the user has just read the question.
    bool chiedi(const QString& domanda, const QString& fuoco) {
        if (contesto_.dialoghi.domandaSiNo(domanda, Dialoghi::kTitoloPredefinito,
                                           Dialoghi::Icona::Nessuna))
            return true;
        return ferma(fuoco);
    }
    bool erroreLettura() { return ferma(QString()); }
    // A read that failed, shown as it comes back: the check stops without a focus.
    bool erroreLettura(const Fallimento& fallimento) {
        riporta(contesto_, fallimento);
        return erroreLettura();
    }

    // A text attribute of an article, "" when missing; or the failure of the read.
    Lettura<QString> attributo(const QString& articolo, qint16 selettore) {
        const auto letto = Leggi_MG_ArtBase(contesto_, articolo, selettore);
        if (letto.errore())
            return letto.fallitaCome<QString>();
        return {letto.esito, letto.valore.toString()};
    }
    // A field of an origin, "" when missing; or the failure of the read.
    Lettura<QString> origine(const QString& codice, qint16 selettore) {
        QString valore;
        const auto letta = Leggi_XX_TAB_ORIGINE(suite_, codice, selettore, valore);
        if (letta.errore())
            return letta.fallitaCome<QString>();
        return {letta.esito, valore};
    }

    // Only a database error stops here. The group is kept for telaioCarico() and telaioScarico(),
    // which choose the required counterpart account by it.
    bool leggiGruppo() {
        const auto gruppo = Leggi_MG_TIPODOC(contesto_, kTipoDocGruppo, tipoDocOperazione());
        if (gruppo.errore())
            return erroreLettura(gruppo.fallimento);
        gruppo_ = gruppo.valore;
        return true;
    }

    // A list that is disabled is skipped, because the user could not choose a vessel there; an
    // enabled one needs an index of at least 1.
    bool vasiScelti() {
        if (op_.vasi[0].Lista_Rec_Abilitata && op_.vasi[0].Lista_Rec.indice <= 0)
            return rifiuta(QStringLiteral("Il codice del contenitore per il <Carico> è "
                                          "obbligatorio"),
                           QStringLiteral("Lista_Rec_0"));
        if (op_.vasi[1].Lista_Rec_Abilitata && op_.vasi[1].Lista_Rec.indice <= 0)
            return rifiuta(QStringLiteral("Il codice del contenitore per lo <Scarico> è "
                                          "obbligatorio"),
                           QStringLiteral("Lista_Rec_1"));
        return true;
    }

    // An article in any of the three frames satisfies the first test. The second concerns loading
    // only; the matching demand for an unload article is made in telaioScarico().
    bool articoli() {
        if (!articolo(0) && !articolo(1) && !articolo(2))
            return rifiuta(QStringLiteral("E' necessario indicare l'articolo da Movimentare"),
                           QStringLiteral("Cmd_Salva"));
        if (!articolo(0) && segno(3) == u'+')
            return rifiuta(QStringLiteral("Il codice dell'articolo da Caricare è obbligatorio"),
                           QStringLiteral("Cod_Art_0"));
        return true;
    }

    // Every quantity and price of a frame holding an article is a number (blank is 0).
    bool numeriLeggibili() {
        for (int i = 0; i < 3; ++i) {
            if (!articolo(i))
                continue;
            const auto quantita = numeroCampo(op_.telai[i].Qta);
            if (!quantita)
                return rifiuta(messaggioNumeroNonValido(kNomiQuantita[i]), nomeControllo("Qta", i));
            qta_[i] = *quantita;
            // The third frame has no price to check, and prezzo_ has only two elements, so going
            // on with index 2 would write past its end.
            if (i == 2)
                continue;
            const auto prezzo = numeroCampo(op_.telai[i].Prezzo);
            if (!prezzo)
                return rifiuta(messaggioNumeroNonValido(kNomiPrezzo[i]),
                               nomeControllo("Prezzo", i));
            prezzo_[i] = *prezzo;
        }
        return true;
    }

    // The message arrives ending in an open '<'; the article code and '>' are added here. An
    // account made only of blanks counts as missing.
    bool contropartita(int telaio, qint16 selettore, const QString& messaggio) {
        const QString& art = op_.telai[telaio].Cod_Art;
        const auto conto = attributo(art, selettore);
        if (conto.errore())
            return erroreLettura(conto.fallimento);
        if (conto.valore.trimmed().isEmpty())
            return rifiuta(messaggio + art + u'>', nomeControllo("Cod_Art", telaio));
        return true;
    }

    // Passing without an article is right here because articoli() has already refused that case
    // for operations with '+' in position 3.
    bool telaioCarico() {
        if (!articolo(0))
            return true;
        if (qta_[0] == 0)
            return rifiuta(QStringLiteral("La quantità da <Caricare> non può essere uguale a Zero"),
                           QStringLiteral("Qta_0"));
        if (gruppo_ == kGruppoDdtVendita)
            return contropartita(0, kArtContropartitaRicavo,
                                 QStringLiteral("In presenza di DDT è obbligatoria la "
                                                "contropartita di ricavo sull'articolo <"));
        return true;
    }

    bool telaioScarico() {
        if (!articolo(1)) {
            // The unload sign stands in position 3 for a plain unload and in position 4 for a "+-"
            // operation; either one makes the article mandatory.
            if (segno(3) == u'-' || segno(4) == u'-')
                return rifiuta(
                    QStringLiteral("Il codice dell'articolo da <Scaricare> è obbligatorio"),
                    QStringLiteral("Cod_Art_1"));
            return true;
        }
        if (qta_[1] == 0)
            return rifiuta(
                QStringLiteral("La quantità da <Scaricare> non può essere uguale a Zero"),
                QStringLiteral("Qta_1"));
        const QString messaggio =
            QStringLiteral("In presenza di DDT è obbligatoria la contropartita sull'articolo <");
        // A sales delivery note needs the revenue account and a purchase one the cost account;
        // other groups need none. The load frame checks the sales case only.
        if (gruppo_ == kGruppoDdtVendita)
            return contropartita(1, kArtContropartitaRicavo, messaggio);
        if (gruppo_ == kGruppoDdtAcquisto)
            return contropartita(1, kArtContropartitaCosto, messaggio);
        return true;
    }

    bool terzoTelaio() {
        if (articolo(2) && qta_[2] == 0)
            return rifiuta(QStringLiteral("La quantità da <Scaricare per sfrido> non può essere "
                                          "uguale a Zero in presenza di uno sfrido"),
                           QStringLiteral("Qta_2"));
        return true;
    }

    // Whether a document type asks for a unit price; or the failure of the read.
    Lettura<bool> prezzoObbligatorio(const QString& tipoDoc) {
        const auto flag = Leggi_MG_TIPODOC(contesto_, kTipoDocPrezzoObbligatorio, tipoDoc);
        if (flag.errore())
            return flag.fallitaCome<bool>();
        // A document type that is not found asks for no price, just like one whose flag is not 1.
        return {Esito::kTrovato, flag.trovato() && ValoriHost::numeroIniziale(flag.valore) == 1};
    }

    // A blank price was read as 0, so it is treated like a typed zero. The document type is read
    // only for a frame with an article and no price.
    bool prezzi() {
        const QString messaggio = QStringLiteral("Il prezzo unitario non può essere nullo");
        if (articolo(0) && prezzo_[0] == 0) {
            const auto obbligo = prezzoObbligatorio(tipoDocOperazione());
            if (obbligo.errore())
                return erroreLettura(obbligo.fallimento);
            if (obbligo.valore)
                return rifiuta(messaggio, QStringLiteral("Prezzo_0"));
        }
        if (articolo(1) && prezzo_[1] == 0) {
            QString tipoDoc;
            // With '-' in position 3 the unload is the operation's own document, so the type comes
            // from the header. Otherwise it is the type written in the definition from character
            // 66, or the configured unload type when that part is blank.
            if (segno(3) == u'-') {
                tipoDoc = op_.testata.Cod_Doc;
            } else {
                tipoDoc = definizione_.mid(kInizioTipoDocScarico).trimmed();
                if (tipoDoc.isEmpty())
                    tipoDoc = op_.stato.Tipo_Doc_Scarico_Cont;
            }
            const auto obbligo = prezzoObbligatorio(tipoDoc);
            if (obbligo.errore())
                return erroreLettura(obbligo.fallimento);
            if (obbligo.valore)
                return rifiuta(messaggio, QStringLiteral("Prezzo_1"));
        }
        return true;
    }

    bool nota() {
        // The two notes are joined before the test, so text in either one is enough, while blanks
        // alone are not.
        if (codiceInLista(codice_, op_.stato.Codici_Nota_Obbligatoria) &&
            (op_.Nota_0 + op_.Nota_1).trimmed().isEmpty())
            return rifiuta(QStringLiteral("Il campo <nota> è obbligatorio"),
                           segno(3) == u'+' ? QStringLiteral("Nota_0") : QStringLiteral("Nota_1"));
        return true;
    }

    bool origini() {
        for (int i = 0; i < 2; ++i) {
            if (!articolo(i))
                continue;
            const auto codice = attributo(op_.telai[i].Cod_Art, kArtOrigine);
            if (codice.errore())
                return erroreLettura(codice.fallimento);
            // The origin code is kept beside its type: caricoScarico() reads the category through
            // it and originiVasi() compares it with the vessel's origin. A frame without an
            // article leaves both empty.
            origini_[i] = codice.valore;
            const auto tipo = origine(codice.valore, kOrigineTipo);
            if (tipo.errore())
                return erroreLettura(tipo.fallimento);
            op_.Origini_Olio[i] = tipo.valore;
        }
        return true;
    }

    // Applies when the operation code is in the no-DOP list and at least one of the two origins is
    // DOP. Even then the operation passes if the article's subgroup equals Gruppi_Merce[2]; the
    // load article is looked up, or the unload one when there is no load article.
    bool dopIgp() {
        if (!codiceInLista(codice_, op_.stato.Codici_No_Dop) ||
            !(dop(op_.Origini_Olio[0]) || dop(op_.Origini_Olio[1])))
            return true;
        const auto sottogruppo =
            attributo(articolo(0) ? op_.telai[0].Cod_Art : op_.telai[1].Cod_Art, kArtSottogruppo);
        if (sottogruppo.errore())
            return erroreLettura(sottogruppo.fallimento);
        if (sottogruppo.valore == op_.stato.Gruppi_Merce[2])
            return true;
        return rifiuta(QStringLiteral("Il Codice Operazione <") + codice_ +
                           QStringLiteral("> non è ammesso per la gestione degli OLI Dop/Igp"),
                       op_.telai[0].Cod_Art_Abilitato ? QStringLiteral("Cod_Art_0")
                                                      : QStringLiteral("Cod_Art_1"));
    }

    bool caricoScarico() {
        // For "+-" the earlier steps have already insisted on both articles, so both origin codes
        // come from an actual article.
        if (definizione_.mid(3, 2) != QStringLiteral("+-"))
            return true;
        const auto caricato = origine(origini_[0], kOrigineCategoria);
        const auto scaricato = origine(origini_[1], kOrigineCategoria);
        // Both reads are made and reported before stopping, so two failures are both shown.
        if (caricato.errore())
            riporta(contesto_, caricato.fallimento);
        if (scaricato.errore())
            riporta(contesto_, scaricato.fallimento);
        if (caricato.errore() || scaricato.errore())
            return erroreLettura();
        if (scaricato.valore != caricato.valore &&
            !chiedi(QStringLiteral("Il tipo di Olio <Caricato-") + caricato.valore +
                        QStringLiteral("> è diversa dal tipo di Olio <Scaricato-") +
                        scaricato.valore + QStringLiteral(">. Confermi l'Operazione ? "),
                    QStringLiteral("Cod_Art_0")))
            return false;
        // Reached only when the categories agree or the user accepted the difference, so one
        // operation can raise two questions in a row.
        if (op_.stato.St_Dop_Igt == 0 && (dop(op_.Origini_Olio[0]) || dop(op_.Origini_Olio[1])))
            return chiedi(QStringLiteral("Uno dei due Oli movimentati é di Origine DOP/IGP, "
                                         "escluso dalla rilevazione SIAN. Confermi "
                                         "l'Operazione ? "),
                          QStringLiteral("Cod_Art_0"));
        return true;
    }

    bool originiVasi() {
        for (int i = 0; i < 2; ++i) {
            const SlotVaso& slot = op_.vasi[i];
            if (!slot.Lista_Rec_Abilitata)
                continue;
            QString origineVaso;
            const auto letta = Leggi_ID_XX_TAB_RECIPIENTI(suite_, kRecipienteOrigine,
                                                          slot.Lista_Rec.codice, origineVaso);
            if (letta.errore())
                return erroreLettura(letta.fallimento);
            origineVaso = origineVaso.trimmed();
            // A vessel without an origin accepts any oil. If the list is enabled but its frame has
            // no article, origini_[i] is empty and a vessel with an origin does raise the
            // question.
            if (origineVaso.isEmpty() || origineVaso == origini_[i])
                continue;
            if (!chiedi(QStringLiteral("Il Tipo di Olio associato al Contenitore <") +
                            slot.Lista_Rec.codice +
                            QStringLiteral("> è diverso da quello Movimentato. Confermi "
                                           "l'Operazione ? "),
                        nomeControllo("Lista_Rec", i)))
                return false;
        }
        return true;
    }

    bool stessiVasi() {
        // The chosen lines are compared, not the vessel codes, so two lists both at 0 count as
        // equal.
        const bool uguali = op_.vasi[0].Lista_Rec.indice == op_.vasi[1].Lista_Rec.indice;
        if (codiceInLista(codice_, op_.stato.Codici_Vasi_Diversi) && uguali)
            return rifiuta(QStringLiteral("Il codice del contenitore di Origine e di "
                                          "Destinazione non possono essere uguali"),
                           QStringLiteral("Lista_Rec_0"));
        if (codiceInLista(codice_, op_.stato.Codici_Vasi_Uguali) && !uguali)
            return rifiuta(QStringLiteral("Il codice del contenitore di Origine e di "
                                          "Destinazione devono essere uguali"),
                           QStringLiteral("Lista_Rec_0"));
        return true;
    }

    bool oliveDop() {
        // The code holds three characters, "T1 " for this operation, hence the trim before
        // comparing.
        if (codice_.trimmed() == QStringLiteral("T1") && dop(op_.Origini_Olio[0]))
            return rifiuta(QStringLiteral("Non è possibile utilizzare la causale <T1> su Olive "
                                          "di tipo DOP/IGP"),
                           QStringLiteral("Cod_Art_0"));
        return true;
    }

    // Runs after every check and question has passed, so a refused operation leaves no lines in
    // the store. A side with an empty note gets no line.
    void note() {
        if (!op_.Nota_0.isEmpty())
            aggiungiRigaAnnotazione(op_.stato, kLatoCarico, op_.Nota_0);
        if (!op_.Nota_1.isEmpty())
            aggiungiRigaAnnotazione(op_.stato, kLatoScarico, op_.Nota_1);
    }

    const ContestoHost& contesto_;
    ContestoSuite suite_;
    DatiOperazioneCantina& op_;
    // A copy of the definition: characters 0 to 2 are the code, 3 and 4 the signs. "T1 +-" gives
    // the code "T1 ", a load in position 3 and an unload in position 4. It must stay declared
    // before codice_, which is initialised from it.
    const QString definizione_;
    const QString codice_;
    QString gruppo_;
    std::array<QString, 2> origini_;
    // Zero for a frame without an article, which the checks skip before looking at the number.
    std::array<double, 3> qta_{};
    std::array<double, 2> prezzo_{};
    EsitoValidazioneCantina esito_;
};

} // namespace

bool codiceInLista(const QString& codice, const QString& lista) {
    // The test for an empty code is needed because QString::contains() finds an empty string in
    // any list, which would switch on every list-driven rule.
    return !codice.isEmpty() && lista.contains(codice);
}

// The temporary validator lives until the end of this statement, so the references it holds stay
// valid for the whole run.
EsitoValidazioneCantina Cmd_OK_Olio(const ContestoHost& contesto, DatiOperazioneCantina& op) {
    return ValidazioneOlio(contesto, op).esegui();
}
