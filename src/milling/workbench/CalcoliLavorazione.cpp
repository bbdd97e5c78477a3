/*
 * Checks and recomputes the milling panel each time a field is left. Molitura_LostFocus tidies the
 * text, then sends the field by its index either to a lookup (article, document type, container,
 * party) or to a calculation of yields, quantities and document number. The panel's text fields
 * are the working store: campo reads them as numbers and testoCampo writes them back rounded, so
 * later steps see the rounded values and the order of writes matters. Failed reads are reported
 * through riporta, and the returned EsitoUscita carries a description for the panel and the field
 * to focus.
 */
#include "milling/workbench/CalcoliLavorazione.h"

#include "core/Formattazione.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/Numerazione.h"
#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "milling/workbench/AddebitoBanco.h"
#include "milling/workbench/ArticoliLavorazione.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/TotaleLitri.h"

#include <QDate>

namespace Molitura {

namespace {

const QString kArticoloInesistente = QStringLiteral("L'Articolo di Magazzino indicato non esiste.");
const QString kTipoInesistente = QStringLiteral("Il Tipo doc. Magazzino indicato non esiste.");
const QString kTipoNonAmmesso = QStringLiteral("Il Tipo Doc. Magazzino indicato non è ammesso");
const QString kRecipienteInesistente = QStringLiteral("Il Codice Indicato non esiste.");
const QString kSecondaCisterna =
    QStringLiteral("La quantità da inserire nella 2^ cisterna non può essere Maggiore o Uguale "
                   "all'olio da prendere in carico");
const QString kAnagraficaInesistente = QStringLiteral("L'anagrafica indicata non esiste.");
const QString kTitoloVariazione = QStringLiteral("Variazione Tipo Olive su Carico");

bool numerico(int indice) {
    return (indice >= 0 && indice <= 9) || indice == 28 || indice == 34 || indice == 36 ||
           indice == 39 || indice == 40;
}

// These fields may stay blank, where the other numeric fields turn a blank into "0".
bool temperatura(int indice) {
    return indice >= 5 && indice <= 8;
}

QString& testoMolituraDa(PannelloMolitura& p, int indice) {
    return p.Molitura[static_cast<size_t>(indice)].testo;
}

double campo(const PannelloMolitura& p, int indice) {
    return numeroCampo(p.Molitura[static_cast<size_t>(indice)].testo);
}

// Slots count from 1, so slot n starts at (n - 1) * kSlotTipiDoc. A slot beyond the end of the
// list gives an empty string.
QString slot(const QString& lista, int n) {
    return lista.mid((n - 1) * kSlotTipiDoc, kSlotTipiDoc).trimmed();
}

// Entry 0 is not used. Any account type other than 1 or 2 gets an empty list, and ammesso then
// admits no code at all.
QString listaPerConto(const std::array<QString, 3>& liste, qint16 conto) {
    return conto == 1 || conto == 2 ? liste[static_cast<size_t>(conto)] : QString();
}

// The admitted types of a document-type field.
QString tipiAmmessi(const StatoMolitura& s, int indice) {
    switch (indice) {
    case 14:
        return listaPerConto(s.Tipi_Doc_Carico_Olio, s.Tipo_Conto);
    case 15:
        return listaPerConto(s.Tipi_Doc_Scarico_Olive, s.Tipo_Conto);
    case 31:
        return s.Tipi_Doc_Addebito;
    default:
        return s.Tipi_Doc_Carico_Sansa;
    }
}

bool ammesso(const QString& lista, const QString& codice) {
    // The length is divided as a double and then rounded, so a last slot that is shorter than the
    // others can still count.
    const int quanti =
        static_cast<int>(ConversioniNumeriche::arrotondaPari(lista.size() / double(kSlotTipiDoc)));
    // The code must arrive trimmed and not empty, because a blank slot would equal an empty code.
    // Molitura_LostFocus sees to both.
    for (int i = 1; i <= quanti; ++i)
        if (slot(lista, i) == codice)
            return true;
    return false;
}

// The standard number-to-text form: a leading blank when not negative, "." as decimal mark.
QString numeroStandard(double valore) {
    QString t = ValoriHost::testoNumero(valore).replace(u',', u'.');
    return valore < 0 ? t : u' ' + t;
}

// The origin of the article, trimmed; "" when it has none (also with the failure).
Lettura<QString> origine(const ContestoHost& host, const QString& articolo) {
    const auto o = Leggi_MG_ArtBase(host, articolo, 9);
    if (o.errore())
        return o.fallitaCome<QString>();
    return {o.esito, o.trovato() ? o.valore.toString().trimmed() : QString()};
}

void chiudiSecondaCisterna(PannelloMolitura& p) {
    p.Molitura[27] = {QString(), false};
}

EsitoUscita articolo(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p, int indice,
                     const FinestraBanco& f, RigaListaDoc* riga) {
    EsitoUscita esito;
    // A copy, not a reference: the field itself is emptied or put back further down while the
    // typed code is still needed.
    const QString codice = testoMolituraDa(p, indice);
    const auto descrizione = Leggi_MG_ArtBase(host, codice, 0);
    if (descrizione.errore())
        riporta(host, descrizione.fallimento);
    // Only a plain "not found" rejects the code. After a failed read, which has been reported, the
    // typed article stays and the steps go on.
    if (descrizione.esito == Esito::kNonTrovato) {
        host.dialoghi.informazione(kArticoloInesistente, f.titolo);
        testoMolituraDa(p, indice).clear();
        return esito;
    }
    esito.pannello = descrizione.valore.toString();
    // Changing the olives changes the load itself, so it needs a confirmation. Each way out before
    // the end puts the old article back in the field, which keeps panel, state and load row in
    // agreement.
    if (indice == 11 && codice != s.Articolo_Olive) {
        const QString domanda =
            QStringLiteral("Confermi la variazione dell'Articolo Olive da trattare da <") +
            s.Articolo_Olive + QStringLiteral("> a <") + codice + QStringLiteral("> ?");
        if (!host.dialoghi.domandaSiNo(domanda, kTitoloVariazione, Dialoghi::Icona::Nessuna)) {
            testoMolituraDa(p, 11) = s.Articolo_Olive;
            return esito;
        }
        // The load row first: when it cannot be changed the panel keeps the old article.
        const auto aggiornata = AGGIORNA_MG_MOVMAGR(host, 1, s.Movimento_Sel, s.Riga_Movimento_Sel,
                                                    codice, QString(), QString(), 0);
        if (aggiornata.errore())
            riporta(host, aggiornata.fallimento);
        const qint16 scritto = aggiornata.esito;
        // Only a missing row gets its own message here; a database failure was already reported
        // above.
        if (scritto != Esito::kTrovato) {
            if (scritto == Esito::kNonTrovato)
                host.dialoghi.informazione(kCaricoNonTrovato, f.titolo);
            testoMolituraDa(p, 11) = s.Articolo_Olive;
            return esito;
        }
        QString nuovo = codice;
        QString origineOlive;
        Assegna_Articoli_A_Lavorazione(host, s, p, f, QString(), nuovo, origineOlive,
                                       s.Tipo_Lavorazione_Sel);
        if (riga)
            riga->cambiaArticolo(codice);
        // This is the value the next exit from field 11 is compared with. If it were not updated,
        // the same question would come again for an article already changed.
        s.Articolo_Olive = codice;
    }
    if (indice == 10 && !testoMolituraDa(p, 11).isEmpty()) {
        const auto origineDi = [&host](const QString& articoloOrigine) {
            const Lettura<QString> letta = origine(host, articoloOrigine);
            if (letta.errore())
                riporta(host, letta.fallimento);
            return letta.valore;
        };
        const QString olive = origineDi(testoMolituraDa(p, 11));
        const QString olio = origineDi(codice);
        // A warning only, the article stays. It needs the first movement ticked and an origin on
        // the oil article; olives without an origin count as different.
        if (p.Genera_Mov[0].spuntata && !olio.isEmpty() && olio != olive)
            host.dialoghi.informazione(QStringLiteral("Attenzione il codice Origine <") + olio +
                                           QStringLiteral("> sull'Articolo <") + codice +
                                           QStringLiteral("> Selezionato è diverso da quello "
                                                          "delle Olive <") +
                                           olive + u'>',
                                       f.titolo);
    }
    // The article may bring its own container. A blank one does not overwrite what field 26
    // already holds, and the capacity check of recipiente runs only when that field is left.
    if (indice == 10 && p.Molitura[26].aperto) {
        const auto vaso = Leggi_MG_ArtBase(host, codice, 10);
        if (vaso.errore())
            riporta(host, vaso.fallimento);
        if (vaso.trovato() && !vaso.valore.toString().trimmed().isEmpty())
            testoMolituraDa(p, 26) = vaso.valore.toString().trimmed();
    }
    return esito;
}

EsitoUscita tipoDocumento(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p,
                          int indice, const FinestraBanco& f) {
    EsitoUscita esito;
    const QString codice = testoMolituraDa(p, indice);
    const auto descrizione = Leggi_MG_TIPODOC(host, 1, codice);
    if (descrizione.errore())
        riporta(host, descrizione.fallimento);
    if (descrizione.esito == Esito::kNonTrovato) {
        host.dialoghi.informazione(kTipoInesistente, f.titolo);
        testoMolituraDa(p, indice).clear();
        esito.fuoco = QStringLiteral("Molitura_%1").arg(indice);
        return esito;
    }
    // The description and, for field 14, Emissione_DDT_SN are reached only by a type in the list
    // admitted for this field and account.
    if (!ammesso(tipiAmmessi(s, indice), codice)) {
        host.dialoghi.informazione(kTipoNonAmmesso, f.titolo);
        return esito;
    }
    esito.pannello = descrizione.valore.trimmed();
    if (indice == 14)
        Emissione_DDT_SN(host, s, p, f.addebito());
    return esito;
}

EsitoUscita recipiente(const ContestoHost& host, PannelloMolitura& p, int indice,
                       const FinestraBanco& f) {
    EsitoUscita esito;
    const QString codice = testoMolituraDa(p, indice);
    ContestoSuite suite = contestoSuite(host);
    RecordRecipiente vaso;
    const auto letto = Leggi_Leggi_XX_TAB_RECIPIENTI(suite, codice, vaso);
    if (letto.errore())
        riporta(host, letto.fallimento);
    // Unlike in articolo, a failed read ends here as well: the field is emptied and gets the focus
    // again.
    if (!letto.trovato()) {
        host.dialoghi.informazione(kRecipienteInesistente, f.titolo);
        testoMolituraDa(p, indice).clear();
        esito.fuoco = QStringLiteral("Molitura_%1").arg(indice);
        return esito;
    }
    // Field 29 needs no more than an existing container. The capacity matters only when the first
    // movement, the one that loads the oil, is ticked.
    if (indice == 29 || !p.Genera_Mov[0].spuntata)
        return esito;

    CacheLetture cache(host);
    RichiestaTotLitri richiesta;
    // The content is summed for the depot and the period chosen in the window, so it depends on
    // the search dates.
    richiesta.deposito = f.deposito;
    richiesta.recipiente = codice;
    richiesta.dataDa = f.Data_Iniziale_Sel;
    richiesta.dataA = f.Data_Finale_Sel;
    richiesta.settore = 1;
    richiesta.densitaOlio = f.Densita_Olio;
    const TotLitri totale = Carica_Tot_Litri(cache, richiesta);
    riporta(host, totale.fallimenti);
    const double contenuto = totale.totale;
    esito.pannello = QStringLiteral("Totale Kilogrammi=") + numeroStandard(contenuto);

    // Container 26 receives what is taken in less the share of the second one, and container 27
    // receives that share. With 300 in field 9 and 200 in field 28, they get 100 and 200.
    double daAggiungere = indice == 26 ? campo(p, 9) - campo(p, 28) : campo(p, 28);
    const double densita = ConversioniNumeriche::numeroDecimale(f.Densita_Olio).value_or(0.0);
    const bool litri = p.Lb_Um[0].toUpper() == QStringLiteral("LT");
    // Content and capacity are in kilograms, so litres are converted before they are compared: 100
    // litres at density 0.916 add 91.6 kg.
    if (litri)
        daAggiungere = Arrotonda_Due_Decimali(densita * daAggiungere);
    const double capacita = numeroCampo(vaso.Qta_Rec);
    // Filling the container exactly to its capacity is accepted.
    if (contenuto + daAggiungere <= capacita)
        return esito;
    host.dialoghi.informazione(
        QStringLiteral("Attenzione, la quantità di Olio da aggiungere supera la capità del "
                       "Contenitore <") +
            codice + u'>' + kACapo + QStringLiteral("- Capacità Cisterna  =KG ") +
            testoCampo(capacita) + kACapo + QStringLiteral("- Olio in  Cisterna     =KG ") +
            testoCampo(contenuto) + kACapo + QStringLiteral("- Olio da Aggiungere=KG ") +
            testoCampo(daAggiungere),
        f.titolo);
    const double spazio = capacita - contenuto;
    // The excess is only reported for the second container, or when the first has no room left,
    // since then there is nothing to divide.
    if (indice != 26 || spazio <= 0)
        return esito;
    // The first container takes the free room and the rest becomes the second share. With capacity
    // 1000, content 900 and 300 to take in, field 37 gets 100 and field 28 gets 200.
    double primo = spazio;
    // The room is in kilograms and goes back to litres here, the unit of the panel. The test on
    // the density avoids a division by zero.
    if (litri && densita > 0)
        primo = Arrotonda_Due_Decimali(spazio / densita);
    testoMolituraDa(p, 37) = testoCampo(primo);
    testoMolituraDa(p, 28) = testoCampo(campo(p, 9) - primo);
    return esito;
}

EsitoUscita secondaCisterna(const ContestoHost& host, PannelloMolitura& p, const FinestraBanco& f) {
    EsitoUscita esito;
    const double presa = campo(p, 9);
    const double seconda = campo(p, 28);
    // Without oil taken in there is nothing to split, so the focus goes back to the quantity of
    // oil produced.
    if (presa <= 0) {
        testoMolituraDa(p, 28) = QStringLiteral("0");
        esito.fuoco = QStringLiteral("Molitura_0");
        return esito;
    }
    // The second share must be strictly smaller, so that the first container always keeps
    // something. A refused share returns to 0 and the whole quantity goes to the first.
    if (seconda >= presa) {
        host.dialoghi.informazione(kSecondaCisterna, f.titolo);
        testoMolituraDa(p, 28) = QStringLiteral("0");
        chiudiSecondaCisterna(p);
        testoMolituraDa(p, 37) = testoMolituraDa(p, 9);
        esito.fuoco = QStringLiteral("Molitura_28");
        return esito;
    }
    testoMolituraDa(p, 37) = testoCampo(presa - seconda);
    // Container 27 is open only while it has a share to receive. Taking 300 with a share of 200
    // leaves 100 in field 37 and moves the focus to 27; a share of 0 empties and closes it.
    if (seconda > 0) {
        p.Molitura[27].aperto = true;
        esito.fuoco = QStringLiteral("Molitura_27");
    } else {
        chiudiSecondaCisterna(p);
    }
    return esito;
}

EsitoUscita parte(const ContestoHost& host, PannelloMolitura& p, const FinestraBanco& f) {
    EsitoUscita esito;
    // Cleared first, so that the name of an earlier party does not remain beside an empty or
    // unknown code.
    p.Ra_Soc.clear();
    QString& codice = testoMolituraDa(p, 35);
    if (codice.isEmpty())
        return esito;
    if (codice.at(0).isDigit()) {
        // A code is brought to six digits: "42" becomes "000042", and of a longer text the last
        // six characters remain.
        codice = (QStringLiteral("000000") + codice).right(6);
    } else {
        RichiestaLista richiesta;
        richiesta.Tipo_Lista = 11;
        richiesta.Filtro_Lista = codice;
        // codice refers to the panel field itself. It is emptied after the filter has taken its
        // text and before the list opens, so closing the list without a choice, or having no list
        // at all, leaves the field empty.
        codice.clear();
        const QString linea = f.lista ? f.lista(richiesta) : QString();
        if (linea.isEmpty()) {
            esito.fuoco = QStringLiteral("Molitura_35");
            return esito;
        }
        codice = codiceDaLinea(linea);
    }
    const auto nome = Leggi_CA_ANAGRAFICHE(host, codice, 1);
    if (nome.errore())
        riporta(host, nome.fallimento);
    // A code that yields no name does not stay in the field, whether it is unknown or the read
    // failed.
    if (nome.trovato()) {
        p.Ra_Soc = nome.valore.toString();
    } else {
        host.dialoghi.informazione(kAnagraficaInesistente, f.titolo);
        codice.clear();
    }
    return esito;
}

// The whole number at the start of the text; a comma ends it.
QString interoIniziale(const QString& t) {
    QString cifre;
    for (const QChar c : t) {
        if (!c.isDigit())
            break;
        cifre += c;
    }
    // The conversion also drops leading zeros: "12,5" gives "12", "007" gives "7", and a text that
    // starts with no digit gives "0".
    return cifre.isEmpty() ? QStringLiteral("0") : QString::number(cifre.toLongLong());
}

} // namespace

// Empty and unreadable texts count as 0. For this reason the calculations treat a field at 0 as
// one not filled in.
double numeroCampo(const QString& testo) {
    return ConversioniNumeriche::numeroItaliano(testo).value_or(0.0);
}

QString testoCampo(double valore) {
    // Two decimals at most reach the panel, and whatever reads the field afterwards works on that
    // rounded value.
    return ValoriHost::testoNumero(Arrotonda_Due_Decimali(valore));
}

QString normalizzaNumero(int indice, const QString& testo) {
    QString t = testo;
    // Two commas make the number ambiguous, so the text is dropped whole: "1,2,3" becomes "0", or
    // blank for a temperature.
    if (t.count(u',') > 1)
        return temperatura(indice) ? QString() : QStringLiteral("0");
    if (!temperatura(indice)) {
        // Field 39 holds a time, formatted later by Formatta_Ora, so a text that does not read as
        // a number must not be replaced by "0".
        if (t.isEmpty())
            t = QStringLiteral("0");
        else if (indice != 39 && numeroCampo(t) == 0)
            t = QStringLiteral("0");
    }
    // A leading comma gets its zero: ",5" becomes "0,5".
    if (t.startsWith(u','))
        t.prepend(u'0');
    return t;
}

RichiestaProposta richiestaNumeroLavorazione(const PannelloMolitura& pannello,
                                             const FinestraBanco& finestra, const QString& serie) {
    RichiestaProposta richiesta;
    richiesta.tipoDocumento = pannello.Molitura[31].testo.trimmed();
    const QDate data =
        QDate::fromString(pannello.DT[4].testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A missing or unreadable date in DT[4] falls back to today, so the request always has a valid
    // date.
    richiesta.dataDocumento = data.isValid() ? data : QDate::currentDate();
    richiesta.serie = serie;
    richiesta.deposito = finestra.deposito;
    richiesta.registroIvaPerFavScv = true;
    // Without a working year the request keeps its default for the year of the series.
    if (finestra.Anno_Lavoro > 0)
        richiesta.annoSerie = finestra.Anno_Lavoro;
    return richiesta;
}

Lettura<QString> Prepara_Num_Doc(const ContestoHost& host, const PannelloMolitura& pannello,
                                 const FinestraBanco& finestra, const QString& serie) {
    const auto numero =
        proponiNumeroDocumento(host, richiestaNumeroLavorazione(pannello, finestra, serie));
    if (numero.errore())
        return numero.fallitaCome<QString>();
    // When no number is found the text is empty and the outcome is passed on unchanged, so a
    // caller can still tell it from a failure.
    return {numero.esito, numero.trovato() ? QString::number(numero.valore) : QString()};
}

void Calcoli_di_Lavorazione(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p,
                            const FinestraBanco& f) {
    const double kg = numeroCampo(p.Kg_Olive);
    // Every yield is divided by the olive weight, so with a weight of 0 the quantities stay as
    // they are. The document part below still runs.
    if (kg != 0) {
        // The expected yield only fills an empty oil field and never replaces a quantity already
        // entered. With 1000 kg of olives and a yield of 15, field 0 gets 150.
        if (campo(p, 0) == 0 && !s.Resa_Olio.trimmed().isEmpty()) {
            testoMolituraDa(p, 0) = testoCampo(kg * numeroCampo(s.Resa_Olio) / 100);
            p.Resa = testoCampo(campo(p, 0) * 100 / kg);
        }
        if (campo(p, 0) != 0) {
            p.Resa = testoCampo(campo(p, 0) * 100 / kg);
            testoMolituraDa(p, 2) = testoCampo(kg * campo(p, 1) / 100);
            // Fields 3 and 4 are proposed only when 4 is still 0 and article 13 is given. A
            // quantity already in 4 is kept, and the percentage in 3 is then set to 0.
            if (campo(p, 4) == 0 && !testoMolituraDa(p, 13).trimmed().isEmpty()) {
                // What is left after the oil and the share of field 1, plus the added water. With
                // Resa_Acqua 10, a yield of 15 and 40 in field 1, this is 10 + (100 - 15) - 40 =
                // 55, which on 1000 kg puts 550 in field 4.
                const double perc = Arrotonda_Due_Decimali(
                    numeroCampo(s.Resa_Acqua) + ((100 - numeroCampo(p.Resa)) - campo(p, 1)));
                if (perc > 0) {
                    testoMolituraDa(p, 3) = testoCampo(perc);
                    testoMolituraDa(p, 4) = testoCampo(perc * kg / 100);
                } else {
                    testoMolituraDa(p, 3) = QStringLiteral("0");
                }
            } else {
                testoMolituraDa(p, 3) = QStringLiteral("0");
            }
        }
    }
    // A document number is prepared for account type 2 in any case. Account type 1 needs its own
    // flag, the tick on movement 4 and a document type in field 31.
    const bool documento = s.Tipo_Conto == 2 || (s.Tipo_Conto == 1 && s.Flg_Doc_C_Proprio == 1 &&
                                                 p.Genera_Mov[4].spuntata &&
                                                 !testoMolituraDa(p, 31).trimmed().isEmpty());
    if (!documento)
        return;
    // The series comes first, because the number is requested for the series this call writes in
    // field 33.
    proponiSerie(host, p);
    const Lettura<QString> numero = Prepara_Num_Doc(host, p, f, testoMolituraDa(p, 33));
    if (numero.errore())
        riporta(host, numero.fallimento);
    testoMolituraDa(p, 32) = QString(numero.valore).remove(u' ');
    // When the oil taken in differs from the oil produced, one package described as "Fusti" is
    // proposed for the document.
    if (campo(p, 0) != campo(p, 9)) {
        testoMolituraDa(p, 40) = QStringLiteral("1");
        testoMolituraDa(p, 41) = QStringLiteral("Fusti");
    }
}

void Controlla_Olio_In_Carico(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p,
                              const FinestraBanco& f) {
    // No more oil can be taken in than was produced: with 150 produced, an entry of 200 is cut to
    // 150.
    if (campo(p, 0) < campo(p, 9))
        testoMolituraDa(p, 9) = testoMolituraDa(p, 0);
    // Evaluated after the cut above, so an excessive entry counts as taking everything. Nothing
    // produced does not count as everything, although the two fields are then equal.
    const bool tutto = campo(p, 0) != 0 && campo(p, 0) == campo(p, 9);
    const bool semi = s.Tipo_Lavorazione_Sel == 3;
    // The slot depends on whether all the oil is taken in and on processing type 3. With 150
    // produced, taking 150 selects slot 4 and taking 100 selects slot 1; for type 3 these are 6
    // and 5.
    const int n = tutto ? (semi ? 6 : 4) : (semi ? 5 : 1);
    testoMolituraDa(p, 14) = slot(s.Tipi_Doc_Carico_Olio[2], n);
    // The type in field 14 has just changed, so this follows here as it does when the type is
    // typed by hand.
    Emissione_DDT_SN(host, s, p, f.addebito());
}

void proponiSerie(const ContestoHost& host, PannelloMolitura& p) {
    const auto serie = Leggi_MG_TIPODOC(host, 7, testoMolituraDa(p, 31).trimmed());
    if (serie.errore())
        riporta(host, serie.fallimento);
    // A type without a series empties the field, so the series of a type chosen earlier does not
    // remain.
    testoMolituraDa(p, 33) = serie.trovato() ? serie.valore.trimmed() : QString();
}

void propostaResa(StatoMolitura& s, PannelloMolitura& p) {
    const double kg = numeroCampo(p.Kg_Olive);
    // The proposal of Calcoli_di_Lavorazione on its own, without the other quantities and the
    // document number. It leaves an oil quantity already entered, and the test on the weight also
    // protects the division below.
    if (campo(p, 0) != 0 || p.Kg_Olive.trimmed().isEmpty() || s.Resa_Olio.trimmed().isEmpty() ||
        kg == 0)
        return;
    testoMolituraDa(p, 0) = testoCampo(kg * numeroCampo(s.Resa_Olio) / 100);
    p.Resa = testoCampo(campo(p, 0) * 100 / kg);
}

EsitoUscita Molitura_LostFocus(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p,
                               int indice, const FinestraBanco& f, RigaListaDoc* riga) {
    // A reference into the panel: the tidied text is written back at once, and the functions
    // called below read it from there. The index must be a valid position in Molitura, as nothing
    // checks it here.
    QString& t = testoMolituraDa(p, indice);
    t = t.trimmed();
    if (numerico(indice))
        t = normalizzaNumero(indice, t);

    switch (indice) {
    case 0:
        if (campo(p, 0) == 0)
            return {};
        // For a line already processed only the yield shown is brought up to date; the other
        // quantities are not proposed again. Variant 1 always takes the full calculation.
        if (s.Riga_Elaborata == 1 && f.variante != 1) {
            const double kg = numeroCampo(p.Kg_Olive);
            p.Resa = kg != 0 ? testoCampo(campo(p, 0) * 100 / kg) : QString();
        } else {
            testoMolituraDa(p, 2) = QStringLiteral("0");
            // Field 4 has to be 0 for the calculation to propose it again from the new oil
            // quantity; otherwise the old value would be kept.
            testoMolituraDa(p, 4) = QStringLiteral("0");
            Calcoli_di_Lavorazione(host, s, p, f);
        }
        // In these cases all the oil produced is taken into the first container, so the second
        // share goes to 0 and its container closes. An earlier split has to be entered again.
        if (s.Tipo_Doc_Pesata == QStringLiteral("T0B") || s.Tipo_Conto == 1) {
            testoMolituraDa(p, 9) = testoMolituraDa(p, 0);
            testoMolituraDa(p, 37) = testoMolituraDa(p, 0);
            testoMolituraDa(p, 28) = QStringLiteral("0");
            p.Molitura[27].aperto = false;
            if (s.Tipo_Doc_Pesata == QStringLiteral("T0B"))
                Controlla_Olio_In_Carico(host, s, p, f);
        }
        return {};
    case 1:
        if (campo(p, 1) != 0) {
            // Field 2 follows from the percentage in field 1. The calculation may stop before
            // writing it, for example without olive weight, and the 0 then replaces the outdated
            // quantity.
            testoMolituraDa(p, 2) = QStringLiteral("0");
            Calcoli_di_Lavorazione(host, s, p, f);
        }
        return {};
    case 3:
        // A typed percentage sets the weight directly: 55 on 1000 kg of olives gives 550. A 0
        // leaves the weight in field 4 untouched.
        if (campo(p, 3) != 0)
            testoMolituraDa(p, 4) = testoCampo(numeroCampo(p.Kg_Olive) * campo(p, 3) / 100);
        return {};
    case 9:
        Controlla_Olio_In_Carico(host, s, p, f);
        return {};
    case 10:
    case 11:
    case 12:
    case 13:
    case 30:
        return t.isEmpty() ? EsitoUscita{} : articolo(host, s, p, indice, f, riga);
    case 14:
    case 15:
    case 16:
    case 17:
    case 31:
        return t.isEmpty() ? EsitoUscita{} : tipoDocumento(host, s, p, indice, f);
    case 26:
    case 27:
    case 29:
        return t.isEmpty() ? EsitoUscita{} : recipiente(host, p, indice, f);
    case 28:
        return secondaCisterna(host, p, f);
    case 33:
        // A processed line keeps its document number when the series field is left, except in
        // variant 1.
        if (s.Riga_Elaborata == 0 || f.variante == 1) {
            const Lettura<QString> numero = Prepara_Num_Doc(host, p, f, t);
            if (numero.errore())
                riporta(host, numero.fallimento);
            testoMolituraDa(p, 32) = QString(numero.valore).remove(u' ');
        }
        return {};
    case 35:
        return parte(host, p, f);
    case 36:
        Calcola_Totale_Documento(host, s, p);
        return {};
    case 39:
        Formatta_Ora(1, t);
        return {};
    case 40:
        t = interoIniziale(t);
        return {};
    default:
        return {};
    }
}

} // namespace Molitura
