#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

#include <optional>

// Rows of CO_PROGNUM that the suite reads and writes.
inline const QString kContatoreMovimenti = QStringLiteral("MG_MOVMAGT");
inline const QString kContatoreRigheLotto = QStringLiteral("MG_LOTTI_RIG");
inline const QString kContatoreProgressiviDoc = QStringLiteral("CO_PROGRESSIVI_DOC");
inline const QString kContatoreProgressiviReg = QStringLiteral("CO_PROGRESSIVI_REG");

// A document series of CO_PROGRESSIVI_DOC. An empty serie selects the row without series
// when there is one (rows in ascending order of sig_serie_doc, Null first).
struct SerieDocumento {
    QString gruppo; // cod_gruppo_tipodoc
    QString anno;   // num_anno, four digits
    QString attivita = QStringLiteral("01");
    QString deposito;
    QString serie;
};

// A VAT register of CO_PROGRESSIVI_REG. An empty serie does not compare the series.
struct RegistroIva {
    qint16 numero = 1; // num_reg_iva
    QString tipo;      // Cod_Reg_Iva: "V" sales, "C" the "SCV" documents
    QString anno;
    QString serie;
};

// The readers and writers below give their failure back, unreported, under their own
// routine name.

// The greatest movement number of MG_MOVMAGT; Esito 1 and the number given when the table
// is empty.
Lettura<qint32> Leggi_Ult_MG_MOVMAGT(const ContestoHost& contesto, qint32 numero);
// prg_numero of the counter row of a table; Esito 1 and 0 when there is no row.
Lettura<qint32> Leggi_CO_PROGNUM(const ContestoHost& contesto, const QString& tabella);
// Sets prg_numero of the counter row of a table; Esito 1 when there is none (none is created).
Lettura<bool> Agg_CO_PROGNUM(const ContestoHost& contesto, const QString& tabella, qint32 numero);

// num_ult_doc and dat_ult_doc ("dd/mm/yyyy", "" when Null) of a series.
struct UltimoDocumento {
    qint32 numero = 0;
    QString data;
};
// The last document of a series; Esito 1 and ultimo as given when the series row is missing.
Lettura<UltimoDocumento> Legge_CO_PROGRESSIVI_DOC(const ContestoHost& contesto,
                                                  const SerieDocumento& serie,
                                                  UltimoDocumento ultimo);
// Sets num_ult_doc and dat_ult_doc of a series row; Esito 1 when it is missing.
Lettura<bool> Agg_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, const SerieDocumento& serie,
                                     const QDate& data, qint32 numero);
// The greatest prg_prog_doc; Esito 1 and the key given when the table is empty.
Lettura<qint32> Leggi_Ult_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, qint32 chiave);
// Inserts a series row (sig_serie_doc Null for an empty series).
std::optional<Fallimento> Scrive_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, qint32 chiave,
                                                    const SerieDocumento& serie, const QDate& data,
                                                    qint32 numero);

// num_ult_doc of a register; Esito 1 and the number given when the register row is missing.
Lettura<qint32> leggi_CO_PROGRESSIVI_REG(const ContestoHost& contesto, const RegistroIva& registro,
                                         qint32 ultimoNumero);
// Sets num_ult_doc and dat_ult_doc (Null for an invalid date) of a register row; Esito 1 when
// it is missing.
Lettura<bool> Agg_CO_PROGRESSIVI_REG(const ContestoHost& contesto, const RegistroIva& registro,
                                     const QDate& data, qint32 numero);
// The greatest prg_prog_reg; Esito 1 and the key given when the table is empty.
Lettura<qint32> Leggi_Ult_CO_PROGRESSIVI_REG(const ContestoHost& contesto, qint32 chiave);
// Inserts a register row: an empty series and an invalid date are written as Null.
std::optional<Fallimento> Scrive_CO_PROGRESSIVI_REG(const ContestoHost& contesto, qint32 chiave,
                                                    const RegistroIva& registro, const QDate& data,
                                                    qint32 numero);

// cod_piacont of a kind of posting (CO_DEFPIAC), as stored ("" when Null); Esito 1 and conto
// as given when the kind is missing.
Lettura<QString> Legge_CO_DEFPIAC(const ContestoHost& contesto, const QString& tipo, QString conto);

// The steps of the routines above, each giving its failure under the routine its caller names,
// for the numbering operations. The reads of a number to hand out (MAX + 1) take the numbering
// lock of the dialect. Inside a transaction every counter (a CO_PROGNUM or CA_PROGNUM row, a
// series, a register) is read and written under its own lock, Db::bloccaRisorsa with the
// counter's name, and its row is read under the row lock (SqlDialect::bloccoRiga): both held
// until the transaction ends.
namespace PassiContatori {

// The greatest value of a key column; not found on an empty table.
Lettura<qint32> massimo(Db& db, const QString& routine, const QString& tabella,
                        const QString& colonna);
// prg_numero of a counter row; not found when the row is missing.
Lettura<qint32> contatore(Db& db, const QString& routine, const QString& tabella);
// Sets prg_numero of a counter row; not found when the row is missing (nothing written).
Lettura<bool> aggiornaContatore(Db& db, const QString& routine, const QString& tabella,
                                qint32 numero);
DbError inserisciContatore(Db& db, const QString& tabella, qint32 numero);

// The same for a counter of the common archives' CA_PROGNUM (the party codes:
// "CA_ANAGRAFICHE"), on their connection (ContestoHost::archiviComuni); its lock lives in
// their database.
Lettura<qint32> contatoreComune(const ContestoHost& contesto, const QString& routine,
                                const QString& tabella);
Lettura<bool> aggiornaContatoreComune(const ContestoHost& contesto, const QString& routine,
                                      const QString& tabella, qint32 numero);

// prg_prog_doc, num_ult_doc and dat_ult_doc of the selected series row; not found when missing.
// senzaSerieEsatta: an empty series finds only the row without series (Null or ""), never
// the first row of another series.
Lettura<QSqlRecord> rigaSerie(Db& db, const QString& routine, const SerieDocumento& serie,
                              bool senzaSerieEsatta = false);
std::optional<Fallimento> aggiornaSerie(Db& db, const QString& routine, qint32 chiave,
                                        const QDate& data, qint32 numero);
DbError inserisciSerie(Db& db, qint32 chiave, const SerieDocumento& serie, const QDate& data,
                       qint32 numero);

// prg_prog_reg and num_ult_doc of the selected register row; not found when missing.
Lettura<QSqlRecord> rigaRegistro(Db& db, const QString& routine, const RegistroIva& registro);
std::optional<Fallimento> aggiornaRegistro(Db& db, const QString& routine, qint32 chiave,
                                           const QDate& data, qint32 numero);
DbError inserisciRegistro(Db& db, qint32 chiave, const RegistroIva& registro, const QDate& data,
                          qint32 numero);

} // namespace PassiContatori
