#pragma once

// The bottling register's row: the lines of one movement row from the register layout and
// what the row adds to the run's totals; the quantity of a row and the format code.
//
//   ContestoRigaImb c{cache, dialoghi, impostazioni, corsa, totali};
//   const RigheRegistroImb r = Prepara_Riga_RImb(c, testata, riga);
//   for (const Fallimento& f : r.fallimenti) ...the run shows it...
//   r.apporto.applica(totali);      // Stampa_Righe_Registro_Imb does it and prints
//   for (const QString& l : r.righe) Stampa_Riga(l);

#include "hostdb/Esito.h"
#include "wine/bottling/TotaliFormati.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class CacheLetture;
class Dialoghi;

// The columns of the movement head that the row reads.
struct TestataImbottigliamento {
    qint32 prg_movimento = 0;
    QString cod_tipodoc;
    QVariant Des_Num_Doc;
    QVariant sig_serie_doc;
    QVariant Dat_Doc;
};

// The columns of the movement row (MG_MOVMAGR) that the row reads.
struct RigaImbottigliamento {
    QString ind_tiporiga; // "A" an article row
    QString Cod_Art;
    QString Cod_Um_Doc;
    QVariant Qta_Merce;
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
    QVariant dat_movimento;
    QVariant Des_articolo_riga;
    QVariant cod_dep_mov;
    QVariant Cod_Caumag;
    QVariant des_campo_libero5;
    QVariant des_campo_libero6; // the printed flags
    // The row's lot as the scan's join read it: the lowest lot code of its MG_LOTTI_RIG rows
    // (Null: none) and that lot's MG_LOTTI description. nullopt when the row came without it:
    // the row then reads it.
    struct Lotto {
        QVariant Cod_Lotto;
        QVariant Des_Lotto;
    };
    std::optional<Lotto> lotto;

    bool articolo() const { return ind_tiporiga == u"A"; }
};

// What the window gives the row for a run.
struct ImpostazioniRigaImb {
    QString campi;     // the layout's two-digit codes
    QString lunghezze; // and widths
    QChar Car_Separatore = QChar(u'|');
    qint32 Ult_Riga_Def = 0;
    bool Solo_Riepilogo = false;
    QStringList tipiImbottigliamento; // campo_01 to campo_03
    QStringList tipiSfridi;           // campo_05, campo_06
    QString Opz_Stampa_Lotto = QStringLiteral("0");
    QString Opz_Stampa_Cl5 = QStringLiteral("0");
};

// The run's counters that one row leaves to the next.
struct CorsaRegistroImb {
    qint32 PMovMag = 0; // article rows built in the run
    QString Ind_Dep;    // depot code of the last article row
    QString Ind_For;    // format code of the last article row
    qint16 Stampato_Qualcosa = 0;
};

struct ContestoRigaImb {
    CacheLetture& cache;
    Dialoghi& dialoghi;
    const ImpostazioniRigaImb& impostazioni;
    CorsaRegistroImb& corsa;
    TotaliFormati& totali; // its format list takes the row's format
};

// What a row adds to the run's totals.
struct ApportoRigaImb {
    QString deposito;
    QString formato;
    CelleFormato quantita;
    double litriImbottigliati = 0; // to Tot_Litri entry 1

    void applica(TotaliFormati& totali) const;
    bool operator==(const ApportoRigaImb&) const = default;
};

struct RigheRegistroImb {
    QStringList righe; // the main line, then the continuation lines
    ApportoRigaImb apporto;
    // The failed reads and conversions, in order, unreported: the row went on without them.
    std::vector<Fallimento> fallimenti;
};

// The lines of the row and its contribution. An article row counts in PMovMag and sets
// Ind_Dep and Ind_For (its format is listed if it is not yet).
RigheRegistroImb Prepara_Riga_RImb(ContestoRigaImb& contesto, const TestataImbottigliamento& testa,
                                   const RigaImbottigliamento& riga);

// Stampa_Riga_Registro_Imb after the row was built (and its failures shown): adds it to the
// totals and, unless Solo_Riepilogo, prints its lines through stampaRiga (none after a false)
// and sets Stampato_Qualcosa. false when stampaRiga gave false.
bool Stampa_Righe_Registro_Imb(ContestoRigaImb& contesto, const RigheRegistroImb& righe,
                               const std::function<bool(const QString&)>& stampaRiga);

// The row's quantity in the article's base unit (modo 1: bottles) or, modo 0, in litres (×
// the article's format, read with a decimal comma; an empty, Null or zero format leaves the
// bottles). A failure is given back, unreported, as "Calcola_QTA_I": no unit row, an unusable
// multiplier or divisor, a Null quantity, a format that is not a number (a failed unit read
// under its own routine).
Lettura<double> Calcola_QTA_I(CacheLetture& cache, const RigaImbottigliamento& riga, qint16 modo);

// The format code of an article's format: "0,75" gives "000,75000", "10" "0010,0000", ""
// "00,000000". formato comes back with ",00000" appended when it had no comma.
QString Formatta_Codice_Formato(QString& formato);
