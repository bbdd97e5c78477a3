/*
 * Supplies what sets the re-invoicing export apart from the other users of a common export frame:
 * its labels, its boxes and a rule for three of them. The description is one constant object that
 * carries a pointer to the rule. The rule works only on the index and text it receives and returns
 * the values to write, so it touches no widget itself.
 */
#include "exchange/reinvoice/DifferenzeRifatturazione.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "hostdocs/IntervalloDocumenti.h"

// Answers for boxes 0, 8 and 13, the same three listed in caselleTipo1. The result names boxes by
// their object name, so the rule of one box can also set another, as box 8 does with box 13.
std::optional<EsitoRegola> regolaCasellaRifatturazione(int indice, const QString& testo) {
    const QString t = testo.trimmed();
    EsitoRegola e;
    const QString nome = nomeConIndice(QStringLiteral("Tx_Par_Tra"), indice);
    if (indice == 0 || indice == 13) {
        const qint64 limite = indice == 0 ? 1 : 2;
        const qint64 n = numeroDocumentoIntero(t);
        // Numbers above the limit come down to it: "7" becomes "1" in box 0 and "2" in box 13. At
        // or below zero box 0 is written as "0", while box 13 keeps its trimmed text.
        if (n > limite)
            e.valori.insert(nome, QString::number(limite));
        else
            e.valori.insert(nome, indice == 0 && n <= 0 ? QStringLiteral("0") : t);
        return e;
    }
    // No result at all, which differs from an empty one: this rule has nothing to say about the
    // box.
    if (indice != 8)
        return std::nullopt;
    // Brings the code to two digits: "2" becomes "02", and "12" goes through "012" back to "12".
    // An empty box gives just "0", which is not "02" and so closes box 13.
    const QString tracciato = (QStringLiteral("0") + t).right(2);
    e.valori.insert(nome, tracciato);
    const bool personalizzabile = tracciato == QLatin1String("02");
    // Box 13 can be filled in only with layout "02". For the others it is closed and also set to
    // "0", so that a choice made earlier under "02" does not remain behind a closed box.
    e.aperti.insert(QStringLiteral("Tx_Par_Tra_13"), personalizzabile);
    if (!personalizzabile)
        e.valori.insert(QStringLiteral("Tx_Par_Tra_13"), QStringLiteral("0"));
    return e;
}

const CorniceExport::Differenze& differenzeRifatturazione() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // In caselle the first number of an entry identifies the box, not its position: 13 stands
    // between 8 and 9.
    static const CorniceExport::Differenze d{
        .didascaliaSelezione = QStringLiteral("Selezioni su documento"),
        .etichettaDa = QStringLiteral("Da Data Doc."),
        .etichettaA = QStringLiteral("A  Data Doc."),
        .tastoNumeri = TipoCampo::Testo,
        .numeriMaiuscoli = true,
        .caselleTipo1 = {0, 8, 13},
        .casellaZeroParametro = true,
        .eseguiAParametriChiusi = true,
        .regolaPropria = regolaCasellaRifatturazione,
        .manuale = QStringLiteral("Exp_Fadi.pdf"),
        .prefissoListato = QStringLiteral("FADI_"),
        .versione = QStringLiteral("Ver. 02/2015"),
        .caselle =
            {
                {0, QString(), 1,
                 QStringLiteral("Dove prelevare il Codice del Negozio per FileKovad/Velkura/Coop "
                                "Zolkatina: <0>= Codice esterno del Cliente <1>=Tel. da "
                                "Destinazione Diversa e se mancante Cod.Esterno del "
                                "Destinatario")},
                {1, QString(), 30, QString()},
                {2, QStringLiteral("Path Destinazione"), 30, QString()},
                {3, QStringLiteral("Nome del file"), 30,
                 QStringLiteral("nome del file da generare")},
                {4, QStringLiteral("Cod. del Cliente su q/"), 6,
                 QStringLiteral("Codice del Cliente o del Gruppo clienti di Q/ da Trattare.")},
                {5, QStringLiteral("Cod. Fornitore"), 10,
                 QStringLiteral("Codice identificativo del Fornitore che consegna la merce "
                                "attibuito al concessionario")},
                {6, QStringLiteral("Cod. Tipo documento"), 10,
                 QStringLiteral("Codice del tipo documento da Esportare (normalmente "
                                "023=Fattura Differita)")},
                {7, QStringLiteral("Prefisso DDT su Fadi"), 30,
                 QStringLiteral("Prefisso di ogni DDT sulla fattura differita (normalmente Da "
                                "DDT)")},
                {8, QStringLiteral("Codice Tracciato"), 2,
                 QStringLiteral("Codice del tracciato: <00>=Giro a 3 SYKOT da DDT <01>=Giro a 3 "
                                "SYKOT da Fatt.Diff. <02>=FilKovad  "
                                "<03>=Velkura/Kovad/Zanvettoni <04>=MOXX  <05>=Coop "
                                "Zolkatina")},
                {13, QString(), 1,
                 QStringLiteral("Tipo Personalizzazione: <0>=Nessuna <1>= Kosetti <2>=Zubra "
                                "Nevka")},
                {9, QString(), 30, QString()},
                {10, QStringLiteral("Cod. Fliale di fatturazione MOXX"), 10,
                 QStringLiteral("Codice Filiale di Fatturazione (Previsto sul tracciato MOXX)")},
                {11, QStringLiteral("Cod. Deposito"), 3,
                 QStringLiteral("Deposito di Fatturazione (dove ricercare le Fatture)")},
                {12, QStringLiteral("Listino Moxx"), 6,
                 QStringLiteral("Listino dei prezzi riservati alla MOXX o % sconto su prezzo di "
                                "vendita")},
            },
    };
    return d;
}
