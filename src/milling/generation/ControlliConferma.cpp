/*
 * Decides whether the milling movements may be generated. A short-lived object reads the state,
 * the panel and the window, and runs its checks in a fixed order: selection, quantities, each
 * ticked movement, article origins, hours. The first refusal ends the run and carries the message
 * and the name of the field to focus. Some checks ask the user a question on the spot, and a No
 * becomes a refusal with an empty message. Failed reads are shown when they happen, and the checks
 * go on with the value the reader gave back.
 */
#include "milling/generation/ControlliConferma.h"

#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "milling/generation/PassiGenerazione.h"
#include "milling/generation/TesteMovimento.h"
#include "milling/workbench/CalcoliLavorazione.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <span>

namespace Molitura {

namespace {

const QString kSenzaAddebito =
    QStringLiteral("Impossibile generare le scritture di addebito molitura");

QString nomeMolitura(int i) {
    return nomeConIndice(QStringLiteral("Molitura"), i);
}

QString nomeData(int i) {
    return nomeConIndice(QStringLiteral("DT"), i);
}

// Builds a refusal. The ferma flag is what marks it, not the text: messaggio is empty when the
// user has just answered No to a question, and fuoco may be empty when there is no field to go to.
EsitoControlli ferma(const QString& messaggio, const QString& fuoco) {
    EsitoControlli e;
    e.ferma = true;
    e.messaggio = messaggio;
    e.fuoco = fuoco;
    return e;
}

// Holds only references to the caller's objects, so it must not outlive the call it is made for.
class Controlli {
public:
    Controlli(const ContestoHost& host, const StatoMolitura& s, const PannelloMolitura& p,
              const FinestraBanco& f)
        : host_(host), s_(s), p_(p), f_(f) {}

    EsitoControlli esegui(int rigaCorrente) const {
        // Refuses only when there is neither a current row nor any loaded row; either one is
        // enough to go on to the selection test.
        if (rigaCorrente < 0 && s_.Totale_Righe == 0)
            return ferma(QStringLiteral("Occorre caricare nella lista i documenti da trattare"),
                         QStringLiteral("Ricerca_Pesate"));
        if (s_.Movimento_Sel == 0)
            return ferma(QStringLiteral("Occorre selezionare prima il documento da trattare"),
                         QStringLiteral("ListaDoc"));
        // The three quantities are added up, so a load with only oil, for example 50 + 0 + 0,
        // passes.
        if (numero(0) + numero(2) + numero(4) == 0)
            return ferma(QStringLiteral("Non sono stati inseriti gli elementi indispensabili per "
                                        "operare (Olio, Sansa, Acqua Veg. "
                                        "Prodotta).Impossibile proseguire"),
                         QStringLiteral("ListaDoc"));
        // Oil, olive unload, pomace, water, processing document (step 0 repeats the oil).
        for (const PassoGenerazione& c : std::span(kPassi).subspan(1)) {
            // An unticked movement will not be generated, so its fields may be blank or wrong
            // without stopping the others.
            if (!p_.Genera_Mov[static_cast<size_t>(c.scelta)].spuntata)
                continue;
            if (auto e = componente(c); e.ferma)
                return e;
        }
        // The comparison needs the origin of both articles, olives in field 11 and oil in field
        // 10, so it is skipped when either is blank.
        if (f_.variante == 0 && !testo(11).isEmpty() && !testo(10).isEmpty())
            if (auto e = origini(); e.ferma)
                return e;
        // Comes last, so its outcome is the outcome of the whole run. Under any other ordering the
        // hours are not compared.
        if (f_.Tipo_Ordinamento == 0)
            return ore();
        return {};
    }

private:
    const ContestoHost& host_;
    const StatoMolitura& s_;
    const PannelloMolitura& p_;
    const FinestraBanco& f_;

    QString testo(int i) const { return p_.Molitura[static_cast<size_t>(i)].testo; }
    double numero(int i) const { return numeroCampo(testo(i)); }

    // The readers give back their failure with the value the checks go on with; the check that
    // asked shows it at once (no transaction is open yet).
    Lettura<QString> tipoDoc(const QString& tipo, qint16 selettore) const {
        Lettura<QString> letto = Leggi_MG_TIPODOC(host_, selettore, tipo.trimmed());
        letto.valore = letto.valore.trimmed();
        return letto;
    }
    // "" when the article is not found or cannot be read.
    Lettura<QString> articolo(const QString& codice, qint16 selettore) const {
        const auto a = Leggi_MG_ArtBase(host_, codice, selettore);
        // Outcome and failure travel with the value, so the caller can report an unreadable
        // article, although it goes on with the same "" as for one not found.
        return {a.esito, a.trovato() ? a.valore.toString().trimmed() : QString(), a.fallimento};
    }
    // The oil origin of the vessel, "" for none.
    Lettura<QString> origineVaso(const QString& vaso) const {
        QString origine;
        // A blank vessel is answered without a read and is not an error; stessoOlio relies on this
        // for a second tank left empty.
        if (vaso.trimmed().isEmpty())
            return {Esito::kNonTrovato, origine};
        ContestoSuite suite = contestoSuite(host_);
        const auto letta = Leggi_ID_XX_TAB_RECIPIENTI(suite, 1, vaso.trimmed(), origine);
        return {letta.esito, origine.trimmed(), letta.fallimento};
    }

    // Extra checks for a movement whose type belongs to a document group. The first part concerns
    // the processing document alone (choice 4): the type must suit the account and the number must
    // be free. The second part applies when the milling charge is ticked: any such document needs
    // the customer's payment code, and the processing document also needs a price and revenue
    // accounts.
    EsitoControlli gruppo(const PassoGenerazione& c, const QString& g) const {
        const bool documento = c.scelta == 4;
        if (documento) {
            const bool bla = g == QStringLiteral("BLA");
            // Account type 1 accepts only BLA and type 2 accepts anything except BLA; other values
            // are not restricted here.
            if ((s_.Tipo_Conto == 1 && !bla) || (s_.Tipo_Conto == 2 && bla))
                return ferma(QStringLiteral("Il Tipo documento <") + testo(31).trimmed() +
                                 QStringLiteral("> non è compatibile con la lavorazione "
                                                "Selezionata. Impossibile Proseguire."),
                             nomeMolitura(31));
            const QString dt4 = p_.DT[4].testo;
            ChiaveDocumentoMolitura chiave;
            // The year is the last four characters of the dd/MM/yyyy text. componente tests the
            // date only after this method, so an empty date arrives here and gives year 0.
            chiave.anno = static_cast<qint16>(dt4.right(4).toInt());
            chiave.gruppo = g;
            chiave.deposito = f_.deposito;
            chiave.serie = testo(33).trimmed();
            chiave.numero = testo(32).trimmed();
            const Lettura<QString> trovato = Leggi_ID_MOVMAGT(host_, 0, chiave);
            if (trovato.errore())
                riporta(host_, trovato.fallimento);
            // Finding the key is what refuses: year, group, store, series and number together
            // identify a document already recorded.
            if (trovato.trovato())
                return ferma(QStringLiteral("Il Documento n.<") + testo(32) + u'/' + testo(33) +
                                 QStringLiteral("> del <") + dt4 +
                                 QStringLiteral("> è già presente su q/. Impossibile "
                                                "Proseguire."),
                             nomeMolitura(32));
        }
        // What follows serves only the charge entries, so without them the document is already
        // acceptable.
        if (!p_.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata)
            return {};
        const Lettura<QString> pagamento = Leggi_CO_CLIFOR(host_, s_.Cliente_Sel, 10, kCliente);
        if (pagamento.errore())
            riporta(host_, pagamento.fallimento);
        if (pagamento.valore.trimmed().isEmpty())
            return ferma(QStringLiteral("Attenzione il Cliente <") + s_.Cliente_Sel +
                             QStringLiteral("> non ha il codice di pagamento. ") + kSenzaAddebito,
                         nomeMolitura(0));
        // Other documents need only the payment code; the article, price and account fields below
        // belong to the processing document.
        if (!documento)
            return {};
        // Takes the field number rather than the code, so that the message shows the article and
        // the focus lands on the same field.
        const auto senzaRicavi = [&](int i) {
            return ferma(QStringLiteral("l'articolo <") + testo(i) +
                             QStringLiteral("> non ha la contropartita dei ricavi. ") +
                             kSenzaAddebito,
                         nomeMolitura(i));
        };
        // The article's revenue account is missing, or cannot be read (shown first).
        const auto senzaConto = [&](int i) {
            const Lettura<QString> conto = articolo(testo(i), 15);
            if (conto.errore())
                riporta(host_, conto.fallimento);
            return conto.valore.isEmpty();
        };
        if (senzaConto(30))
            return senzaRicavi(30);
        // any text worth 0 ("0,00" too) leaves the charge without a price
        if (numero(36) == 0)
            return ferma(QStringLiteral("Non è stato indicato il prezzo di Molitura. Impossibile "
                                        "generare la scrittura di addebito della molitura"),
                         nomeMolitura(36));
        // The article in field 12 matters only when its own movement is ticked, unlike the one in
        // field 30, which is tested for every charged processing document.
        if (p_.Genera_Mov[5].spuntata && senzaConto(12))
            return senzaRicavi(12);
        return {};
    }

    // Checks one movement through the field numbers held in its step: type, article, date and
    // number, then the storage tanks for oil and water. The same code thus serves all the steps,
    // and a new step needs only its own indexes.
    EsitoControlli componente(const PassoGenerazione& c) const {
        const Lettura<QString> tipo = tipoDoc(testo(c.tipo), 6);
        if (tipo.errore())
            riporta(host_, tipo.fallimento);
        const QString& g = tipo.valore;
        // Runs before the plain tests for blank fields, so a group refusal is shown ahead of a
        // missing article, date or number.
        if (gruppoDocumento(g))
            if (auto e = gruppo(c, g); e.ferma)
                return e;
        if (testo(c.articolo).trimmed().isEmpty())
            return ferma(QStringLiteral("Occorre indicare l'articolo da movimentare"),
                         nomeMolitura(c.articolo));
        if (testo(c.tipo).trimmed().isEmpty())
            return ferma(QStringLiteral("Occorre indicare l'operazione da svolgere"),
                         nomeMolitura(c.tipo));
        const QString dt = p_.DT[static_cast<size_t>(c.data)].testo;
        // A masked date box is not empty when nothing has been typed, so the bare mask counts as
        // no date as well.
        if (dt.trimmed().isEmpty() || dt == kMascheraDataVuota)
            return ferma(
                QStringLiteral("Occorre indicare la data del documento sui Movimenti da Generare"),
                nomeData(c.data));
        // The number is tested by value, so "0" is refused like a blank. For the processing
        // document the focus goes to field 33, which gruppo uses as the series.
        if (numeroCampo(testo(c.numero).trimmed()) == 0)
            return ferma(QStringLiteral(
                             "Occorre indicare il numero del Documento sui Movimenti da Generare"),
                         c.scelta == 4 ? nomeMolitura(33) : nomeMolitura(c.numero));
        if (c.scelta == 0 && s_.Flg_Olio_In_Cisterna == 1)
            return cisterne();
        // Only a notice: the missing water tank does not stop the confirmation.
        if (c.scelta == 3 && s_.Flg_Cont_Acqua == 1 && testo(29).trimmed().isEmpty())
            host_.dialoghi.informazione(QStringLiteral("Attenzione non è stata indicata la "
                                                       "cisterna di stoccaggio per l'Acqua di "
                                                       "vegetazione"),
                                        f_.titolo);
        return {};
    }

    // Tells whether the oil may go into the vessel: true when the vessel has no origin, when its
    // origin equals the article's, or when the user accepts the difference. The question is asked
    // here, so callers refuse with an empty message.
    bool stessoOlio(const QString& vaso, const QString& origineArticolo) const {
        const Lettura<QString> delVaso = origineVaso(vaso);
        if (delVaso.errore())
            riporta(host_, delVaso.fallimento);
        if (delVaso.valore.isEmpty() || delVaso.valore == origineArticolo)
            return true;
        return host_.dialoghi.domandaSiNo(QStringLiteral("Il Tipo di Olio associato al "
                                                         "Contenitore <") +
                                              vaso +
                                              QStringLiteral("> è diverso da quello Movimentato. "
                                                             "Confermi l'Operazione ? "),
                                          QString(), Dialoghi::Icona::Nessuna);
    }

    EsitoControlli cisterne() const {
        // Quantity 9 changes only the wording; the first tank is required in both cases.
        if (testo(26).trimmed().isEmpty())
            return ferma(numero(9) != 0
                             ? QStringLiteral("Occorre indicare la 1^ cisterna di stoccaggio per "
                                              "il carico dell'olio al Frantoio")
                             : QStringLiteral("Occorre indicare la 1^ cisterna di stoccaggio "
                                              "dell'olio"),
                         nomeMolitura(26));
        // Read once and compared with both tanks, so a failed read is reported a single time.
        const Lettura<QString> olio = articolo(testo(10), 9);
        if (olio.errore())
            riporta(host_, olio.fallimento);
        const QString& origine = olio.valore;
        if (!stessoOlio(testo(26), origine))
            return ferma(QString(), nomeMolitura(26));
        // A quantity in field 28 makes the second tank compulsory. Besides the message, the
        // refusal carries a flag asking the window to open the second tank.
        if (numero(28) != 0 && testo(27).trimmed().isEmpty()) {
            EsitoControlli e =
                ferma(QStringLiteral("Occorre indicare la 2^ cisterna di stoccaggio dell'olio"),
                      nomeMolitura(27));
            e.apriSecondaCisterna = true;
            return e;
        }
        // Reached with a blank second tank when field 28 is 0; the blank vessel has no origin, so
        // nothing is asked.
        if (!stessoOlio(testo(27), origine))
            return ferma(QString(), nomeMolitura(27));
        return {};
    }

    // Two separate questions, each of which can stop the run: whether olives and oil have the same
    // origin, and whether the oil's load reason fits its type of origin.
    EsitoControlli origini() const {
        const Lettura<QString> origineOlive = articolo(testo(11), 9);
        if (origineOlive.errore())
            riporta(host_, origineOlive.fallimento);
        const Lettura<QString> origineOlio = articolo(testo(10), 9);
        if (origineOlio.errore())
            riporta(host_, origineOlio.fallimento);
        const QString& olive = origineOlive.valore;
        const QString& olio = origineOlio.valore;
        // Asked only when the oil movement is ticked. Two blank origins count as equal, while one
        // blank and one filled count as different.
        if (olive != olio && p_.Genera_Mov[0].spuntata) {
            const QString domanda = QStringLiteral("Attenzione:") + kACapo +
                                    QStringLiteral("L'Origine indicata sull'articolo Olive <") +
                                    testo(11) + QStringLiteral("> è = a <") + olive + u'>' +
                                    kACapo +
                                    QStringLiteral("L'Origine indicata sull'articolo Olio  <") +
                                    testo(10) + QStringLiteral("> è = a <") + olio + u'>' + kACapo +
                                    QStringLiteral("Prosegui ugualmente nella elaborazione ?");
            if (!host_.dialoghi.domandaSiNo(domanda, QString(), Dialoghi::Icona::Nessuna))
                return ferma(QString(), nomeMolitura(10));
        }
        // The load reason matters only for weighings of type A1 with account type 1; for the rest
        // the origin check is over.
        if (s_.Tipo_Doc_Pesata != QStringLiteral("A1") || s_.Tipo_Conto != 1)
            return {};
        QString tipoOrigine;
        ContestoSuite suite = contestoSuite(host_);
        const auto letta = Leggi_XX_TAB_ORIGINE(suite, olio, 3, tipoOrigine);
        if (letta.errore())
            riporta(host_, letta.fallimento);
        // Type 13 is the one the question below describes as oil becoming DOP/IGP. With B3 already
        // chosen there is nothing to ask.
        if (tipoOrigine != QStringLiteral("13") || testo(14) == QStringLiteral("B3"))
            return {};
        const QString domanda =
            QStringLiteral("Attenzione:") + kACapo +
            QStringLiteral("Per l'Olio <Atto a divenire DOP/IGP> occorre utilizzare la causale "
                           "<B3> per il carico dell'Olio mentre è stata indicata la causale <") +
            testo(14) + u'>' + kACapo + QStringLiteral("Prosegui ugualmente nella elaborazione ?");
        if (!host_.dialoghi.domandaSiNo(domanda, QString(), Dialoghi::Icona::Nessuna))
            return ferma(QString(), nomeMolitura(14));
        return {};
    }

    EsitoControlli ore() const {
        QString giorno = p_.DT[5].testo;
        // With the date turned round and the hour appended, comparing the texts compares the
        // times: on the same day, a text ending in 08:30 sorts before one ending in 10:15.
        const QString molitura = RovesciaData(giorno) + testo(39);
        const Lettura<QString> letto = Leggi_ID_MOVMAGT(host_, s_.Movimento_Sel, {});
        if (letto.errore())
            riporta(host_, letto.fallimento);
        const QString& carico = letto.valore;
        // Milling at the very time of the load passes, since only an earlier time is questioned.
        // An empty load time passes too, because no text sorts before an empty one.
        if (!(molitura < carico) || molitura.left(8) > carico.left(8))
            return {};
        const QString domanda =
            QStringLiteral("Attenzione:") + kACapo +
            QStringLiteral("Il carico delle Olive delle ore <") + carico.right(5) +
            QStringLiteral("> è successivo all'ora di lavorazione delle Olive <") +
            molitura.right(5) + u'>' + kACapo +
            QStringLiteral("Prosegui ugualmente nella elaborazione ?");
        if (host_.dialoghi.domandaSiNo(domanda, QString(), Dialoghi::Icona::Nessuna))
            return {};
        // A closed hour field cannot take the focus, so no name is given; the run is stopped all
        // the same.
        return ferma(QString(), p_.Molitura[39].aperto ? nomeMolitura(39) : QString());
    }
};

} // namespace

// Exact, case-sensitive match: a group in small letters or with blanks around it is not
// recognised, which is why tipoDoc trims the value before componente passes it here.
bool gruppoDocumento(const QString& gruppo) {
    return gruppo == QStringLiteral("BLV") || gruppo == QStringLiteral("RFV") ||
           gruppo == QStringLiteral("FAV") || gruppo == QStringLiteral("BLA");
}

EsitoControlli Controlla_Conferma(const ContestoHost& host, const StatoMolitura& stato,
                                  const PannelloMolitura& pannello, const FinestraBanco& finestra,
                                  int rigaCorrente) {
    // The temporary lives until the end of this statement, so the references it holds stay valid
    // throughout the checks.
    return Controlli(host, stato, pannello, finestra).esegui(rigaCorrente);
}

} // namespace Molitura
