#pragma once

// The records of the re-invoicing file and their builder: headers ("1"), rows ("2") and the
// trailer ("9") of the layout chosen by the layout code, the run's counters and the columns of
// the control listing line of each record.
//
//   CostruttoreRifatturazione c(parametri, contatori, letture);
//   ArgomentiRecord a{.tipo = "1", .proTes = 1, ...};
//   RecordRifatturazione testata = c.Prepara_Record(a, fattura);

#include "core/DecimaleFisso.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"

#include <QChar>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Rifatturazione {

// What the builder reads of the window's parameters.
struct ParametriRecordRifatturazione {
    QString clienteGruppo{}; // box 4: customer or customer-group code
    QString fornitore{};     // box 5: supplier code at the receiving firm
    QString tracciato{};     // box 8: layout code
    QString progressivo{};   // box 9: send progressive "AA-SS-PPPP"
    QString filialeMoxx{};   // box 10: MOXX invoicing branch
    QString listinoMoxx{};   // box 12: MOXX price list, or a discount ending in "%"
    bool gruppo = false;     // box 4 is a customer group
    QString fatturaRif{};    // reference invoice number (layout "00")
    QString dataCreazione{}; // file creation date dd/mm/yyyy
    QChar separatore = QLatin1Char('|');
};

// The invoice head the records belong to.
struct TestataFatturaRif {
    QString cliente{};  // cod_clifor_c
    QVariant numero{};  // Des_Num_Doc
    QVariant serie{};   // sig_serie_doc
    QVariant prcSco1{}; // prc_sco1
};

// An article row of the invoice (layout "00").
struct RigaFatturaRif {
    QVariant articolo{};    // Cod_Art
    QVariant valMerceDoc{}; // val_merce_doc
};

// A goods row of a DDT (the other layouts).
struct RigaDdtRif {
    QVariant articolo{};    // Cod_Art
    QVariant descrizione{}; // Des_articolo_riga
    QVariant unita{};       // Cod_Um_Doc
    QVariant codiceIva{};   // Cod_Iva
    QVariant prezzo{};      // Prz_Merce
    QVariant sconto1{};     // prc_sconto1
};

// The readings the rows need, answered from the run's maps.
struct LettureRecordRifatturazione {
    // The linked code of a host code in the link table of the window's work mode (kinds "Z"
    // articles, "I" VAT codes); nullopt when the table has no row.
    std::function<std::optional<QString>(QChar tipo, const QString& codice)> collegamento;
    // The common VAT table's code, "" when it has none; or the failure of its read.
    std::function<Lettura<QString>(const QString& codiceIva)> ivaComune;
    // The base price of the article in the list at the run's depot, 0 when there is none; or
    // the failure of its read.
    std::function<Lettura<double>(const QString& articolo, const QString& listino)> prezzoListino;
};

// The values of one call, as the scans hand them over; pCon, rgTes and rgSt come back changed.
struct ArgomentiRecord {
    QString tipo{};    // "1" header, "2" row, "9" trailer
    double qta = 0;    // signed quantity
    double prezzo = 0; // unit price
    double valore = 0; // amount, absolute
    qint64 pezzi = 0;  // pieces, absolute
    qint64 proTes = 0; // header progressive of the run
    QString dFat{};    // invoice date yymmdd
    QString dDdt{};    // document date yymmdd
    QString nrDdt{};   // document number
    QString aDdt{};    // document series
    double lDdt = 0;   // document amount
    QString pCon{};    // shop code
    QString dVen{};    // sales code
    QString rgTes{};   // layout "05" prefix of the rows
    QString rgSt{};    // control listing line
    qint64 nRiga = 0;  // row number within the header, from 1
};

// The run's counters: headers, rows, all records; and the gross goods total.
struct ContatoriRifatturazione {
    std::array<qint64, 3> contaRecord{};
    Importo totLordoMerce;
};

struct RecordRifatturazione {
    int fine = 0;   // 1: the row's article has no link row
    QString riga{}; // "" when the layout builds no record
    // The reads that failed building it, in order, not shown: the run shows them.
    std::vector<Fallimento> fallimenti{};
};

// The plain decimal text of a number: at most 15 significant digits, no exponent, "." before
// the decimals (0.1 + 0.2 gives "0.3").
QString testoDecimale(double valore);
// The number with nd decimals run together, zero-filled to the width (a minus inside the fill).
QString numeroCampo(double valore, int nd, int larghezza);
// Nr_Pezzi: the quantity rounded down, as a positive count (2.5 gives 2, -2.5 gives 3).
qint64 pezziDaQuantita(double qta);
// The invoice reference: the number, "/" and the series when it is not Null.
QString riferimentoFattura(const TestataFatturaRif& t);

class CostruttoreRifatturazione {
public:
    CostruttoreRifatturazione(ParametriRecordRifatturazione parametri,
                              ContatoriRifatturazione& contatori,
                              LettureRecordRifatturazione letture);

    // Azzera_Vettori.
    void Azzera_Vettori();
    // A DDT amount of the layouts without header records, added to the run's total.
    void aggiungiTotale(double importo);
    // One record of the type in a.tipo; rf is the invoice's row (layout "00"), rd the DDT's.
    RecordRifatturazione Prepara_Record(ArgomentiRecord& a, const TestataFatturaRif& t,
                                        const RigaFatturaRif* rf = nullptr,
                                        const RigaDdtRif* rd = nullptr);

    const ParametriRecordRifatturazione& parametri() const { return parametri_; }

private:
    QString testata(ArgomentiRecord& a, const TestataFatturaRif& t);
    RecordRifatturazione riga(ArgomentiRecord& a, const TestataFatturaRif& t,
                              const RigaFatturaRif* rf, const RigaDdtRif* rd);
    QString chiusura();
    QString colonna(const QString& valore, int larghezza) const;
    double prezzoMoxx(const QString& articolo, double prezzoDdt,
                      std::vector<Fallimento>& fallimenti) const;

    ParametriRecordRifatturazione parametri_;
    ContatoriRifatturazione& contatori_;
    LettureRecordRifatturazione letture_;
};

} // namespace Rifatturazione
