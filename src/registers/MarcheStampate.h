#pragma once

// The marks a register print leaves on the movement rows it read (MG_MOVMAGR): Null printed
// flags (des_campo_libero6) made fifteen "0", positions of the flags set to a sign and, at a
// first printing, the register reference (des_campo_libero3). The run only collects them and
// writes them at its end, in its one transaction after the output completed, on the flags as
// they stand then: each mark sets its own positions in SQL and keeps the others (a mark set
// meanwhile by another window stays). Rows of the same mark go in one statement: a range of
// consecutive movements of one row number, or a couple of hundred rows at a time (by row number
// among a list of movements where many share it); each statement is prepared once and nothing is
// read back.
//
//   MarcheStampate marche;
//   marche.azzera(prg, riga);                 // the run read the Null flags as fifteen "0"
//   marche.segna(prg, riga, posInd, u'1');    // printed in final form
//   Transazione t(azienda); if (const DbError e = marche.scrivi(azienda); ...) ...; t.conferma();

#include "platform/Db.h"

#include <QString>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

class MarcheStampate {
public:
    using Chiave = std::pair<qint32, qint32>; // prg_movimento, prg_movimento_riga

    void azzera(qint32 prgMovimento, qint32 prgRiga);
    // The whole flags replaced by a text the run decided (its last decision for the row).
    void imposta(qint32 prgMovimento, qint32 prgRiga, const QString& flags);
    // Positions posizione .. posizione + quante - 1 (counted from 1) set to segno.
    void segna(qint32 prgMovimento, qint32 prgRiga, int posizione, QChar segno, int quante = 1);
    // The register reference of the row.
    void riferimento(qint32 prgMovimento, qint32 prgRiga, const QString& rifRegistro);

    bool vuote() const {
        return impostate_.empty() && azzerate_.empty() && segnate_.empty() && riferite_.empty();
    }
    void svuota();

    // Inside the caller's transaction: the whole flags first, then the Null flags of the rows
    // no mark reaches (a mark reads them as zeros), the marks and the references. The first
    // failure is returned, not reported.
    DbError scrivi(Db& azienda) const;

    // The flags column with positions posizione .. posizione + quante - 1 replaced by the bound
    // value, the others as the row holds them (Null or short flags count as "0").
    static QString flagsConPosizioni(const SqlDialect& sql, int posizione, int quante = 1);

private:
    struct Segno {
        int posizione = 0;
        int quante = 1;
        QChar carattere;
        bool operator<(const Segno& altro) const {
            return std::tie(posizione, quante, carattere) <
                   std::tie(altro.posizione, altro.quante, altro.carattere);
        }
    };

    std::map<Chiave, QString> impostate_;
    std::vector<Chiave> azzerate_;
    std::map<Segno, std::vector<Chiave>> segnate_;
    std::vector<std::pair<Chiave, QString>> riferite_;
};
