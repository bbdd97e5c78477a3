/*
 * Derives from the origin of a load's olives the processing type, the articles and yields that go
 * with it, and a matching oil article. Assegna_Articoli_A_Lavorazione may first change the olive
 * article, after asking the user, and everything later follows the origin that results. It returns
 * article, origin and type through its reference parameters and writes the rest into the state and
 * panel. Failed reads are shown as they occur and do not stop the routine.
 */
#include "milling/workbench/ArticoliLavorazione.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

namespace Molitura {

namespace {

// A column of the article, trimmed; "" when there is none (also with the failure).
Lettura<QString> attributo(const ContestoHost& host, const QString& articolo, qint16 selettore) {
    const auto a = Leggi_MG_ArtBase(host, articolo, selettore);
    if (a.errore())
        return a.fallitaCome<QString>();
    return {a.esito, a.trovato() ? a.valore.toString().trimmed() : QString()};
}

} // namespace

void Assegna_Articoli_A_Lavorazione(const ContestoHost& host, StatoMolitura& s, PannelloMolitura& p,
                                    const FinestraBanco& f, const QString& cliente,
                                    QString& articoloOlive, QString& origine, qint16& tipo) {
    ContestoSuite suite = contestoSuite(host);
    // Reads one column of an origin, showing a failure on the spot, so the callers below can use
    // the text directly inside conditions and messages.
    const auto datoOrigine = [&host](ContestoSuite& suite, const QString& codice,
                                     qint16 selettore) {
        QString valore;
        const auto letta = Leggi_XX_TAB_ORIGINE(suite, codice, selettore, valore);
        if (letta.errore())
            riporta(host, letta.fallimento);
        return valore;
    };
    const auto attributoOlive = [&](qint16 selettore) {
        const Lettura<QString> letto = attributo(host, articoloOlive, selettore);
        if (letto.errore())
            riporta(host, letto.fallimento);
        return letto.valore;
    };
    origine = attributoOlive(9);
    // Blank or non-numeric text converts to 0, which counts as not lot-managed and lets the
    // category check below run.
    const int lotti = attributoOlive(4).toInt();
    // Three outcomes: a value of 1 or a processed row closes the field, an empty load opens it,
    // and a load that already has rows leaves it as it was.
    if (lotti == 1 || s.Riga_Elaborata == 1)
        p.Molitura[11].aperto = false;
    else if (s.Totale_Righe == 0)
        p.Molitura[11].aperto = true;

    // The switch is offered only for a known member, a row not yet processed and a lot value of 0;
    // a call with an empty cliente goes straight to the processing type.
    if (!cliente.isEmpty() && s.Riga_Elaborata == 0 && lotti == 0) {
        const auto categoria = Leggi_CA_ANAGRAFICHE(host, cliente, 23);
        if (categoria.errore())
            riporta(host, categoria.fallimento);
        const QString abilitata =
            categoria.trovato() ? categoria.valore.toString().left(15).trimmed() : QString();
        // A member without a category, or whose category already equals the origin, raises no
        // question.
        if (!abilitata.isEmpty() && abilitata != origine) {
            const auto altro = Leggi_ARTBASE_X_ORIGINE(host, 1, abilitata, s.Gruppi_Merc_Olio[0],
                                                       s.Gruppi_Merc_Olio[3]);
            if (altro.errore())
                riporta(host, altro.fallimento);
            // Without an olive article for the member's category there is nothing to switch to, so
            // the user is not asked and the load keeps its article.
            if (altro.trovato()) {
                const QString nuovo = altro.valore.toString();
                const QString domanda =
                    QStringLiteral("Il Cliente è abilitato per la categoria <") +
                    datoOrigine(suite, abilitata, 1) +
                    QStringLiteral("> mentre le olive in esame sono per la produzione <") +
                    datoOrigine(suite, origine, 1) + QStringLiteral(">.") + kACapo +
                    QStringLiteral("Confermi LA VARIAZIONE della Tipologia di Olive da <") +
                    articoloOlive + QStringLiteral("> a <") + nuovo + QStringLiteral("> ?");
                if (host.dialoghi.domandaSiNo(domanda,
                                              QStringLiteral("Variazione Tipo Olive su Carico"),
                                              Dialoghi::Icona::Nessuna)) {
                    // Article and origin change together, because the type and oil article below
                    // are derived from origine. A "no" leaves both as they were.
                    articoloOlive = nuovo;
                    origine = abilitata;
                }
            }
        }
    }

    if (datoOrigine(suite, origine, 4) == QStringLiteral("10")) {
        tipo = 3;
    } else {
        const int lavorazione = datoOrigine(suite, origine, 6).toInt();
        // Keeps the index within the tables: kinds 0, 1 and 2 stay, 3 and anything higher become
        // 2, negative or blank becomes 0. Type 3 is reached only through the oil category above.
        tipo = static_cast<qint16>(lavorazione == 3 ? 2 : qBound(0, lavorazione, 2));
    }

    const auto& articoli = s.Articoli_Lavorazione[static_cast<size_t>(tipo)];
    const auto& rese = s.Rese_Lavorazione[static_cast<size_t>(tipo)];
    // The type's default oil article goes in first; the checks below either confirm it, replace it
    // or announce that it will be used. Entry 30 is the article that the milling charge is later
    // priced on.
    p.Molitura[10].testo = articoli[0];
    p.Molitura[12].testo = articoli[2];
    p.Molitura[13].testo = articoli[3];
    p.Molitura[30].testo = articoli[4];
    s.Resa_Olio = rese[0];
    p.Molitura[1].testo = rese[2];
    s.Resa_Acqua = rese[3];

    const Lettura<QString> origineOlio = attributo(host, p.Molitura[10].testo, 9);
    if (origineOlio.errore())
        riporta(host, origineOlio.fallimento);
    // The default oil article already has the olives' origin, so neither a search nor a notice is
    // needed. Two blank origins count as equal.
    if (origineOlio.valore == origine)
        return;
    // Searches for an oil article of the same origin; the first argument and the last group differ
    // from the olive search above.
    const auto olio =
        Leggi_ARTBASE_X_ORIGINE(host, 0, origine, s.Gruppi_Merc_Olio[0], s.Gruppi_Merc_Olio[1]);
    if (olio.errore())
        riporta(host, olio.fallimento);
    if (olio.trovato()) {
        p.Molitura[10].testo = olio.valore.toString();
        return;
    }
    // No match was found, so the default oil article stays. The notice appears only while column
    // 10 of the selected movement is blank; otherwise the routine ends silently.
    const auto testata = Leggi_MG_MOVMAGT(host, QString::number(s.Movimento_Sel), 10);
    if (testata.errore())
        riporta(host, testata.fallimento);
    if (testata.valore.trimmed().isEmpty())
        host.dialoghi.informazione(QStringLiteral("Attenzione il codice articolo Olive <") +
                                       articoloOlive +
                                       QStringLiteral("> non ha un corrispondente articolo "
                                                      "Olio; verrà movimentato l'olio con "
                                                      "codice <") +
                                       p.Molitura[10].testo + u'>',
                                   f.titolo);
}

} // namespace Molitura
