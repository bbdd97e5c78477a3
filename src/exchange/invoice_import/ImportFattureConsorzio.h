#pragma once

// The run of the invoice import without its window: the source check, the head filter, the
// code translation and line checks, and the engine that posts each selected document of the
// consortium's invoice file as a host sales document.
//
//   StatoImportFatture stato; stato.Tx_Par_Tra = ...; stato.selezione = ...;
//   if (FattureConsorzio::Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo)) {
//       FileLog log(cartellaTemp, FattureConsorzio::nomeLog(stato.selezione.A_Data_Fattura));
//       FattureConsorzio::Esamina_FATTURE(contesto, stato, log, pannello);
//   }

#include "core/RiprovaDisco.h"
#include "exchange/invoice_import/RecordFileFatture.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/ErroreFile.h"
#include "platform/FileLog.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class Dialoghi;

// The user's selection: dates yyyymmdd (the start empty when none was given), numbers of six
// digits, series upper-case.
struct SelezioneFatture {
    QString Da_Data_Fattura;
    QString A_Data_Fattura;
    std::array<QString, 2> N_Fat{};
    std::array<QString, 2> Alfa_Fat{};
};

struct StatoImportFatture {
    // The parameter boxes as they stand on the screen, saved or not.
    std::array<QString, 30> Tx_Par_Tra{};
    SelezioneFatture selezione;
    qint16 No_Cp = 0;
    int Num_Doc_Acquisiti = 0;
    int Num_Errori = 0; // the lines of the run log
};

namespace FattureConsorzio {

// The window's work mode and the import type of the link rows the run reads.
inline const QString kTipoImport = QStringLiteral("03");

// The folder of box 4 and the file of box 5 as they are (nothing is created): false after the
// message that tells what is missing. Sets No_Cp to 1 when the run may start.
bool Verifica_Esistenza_Files_Origine(StatoImportFatture& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda = {});

// 0 keeps the document, 1 skips it. Fa_Dt "dd/mm/yyyy".
qint16 Filtra_Testate_Documenti(const SelezioneFatture& selezione, const QString& Fa_Dt,
                                const QString& Fa_Nr, const QString& Fa_Al);

// "Imp_FAT_al_<yyyymmdd>.log", or "Imp_FAT.log" without an end date.
QString nomeLog(const QString& dataFinale);

// The family name in the message of a missing link, trailing blanks included.
QString nomeFamiglia(const QString& Tp_Tab);

// The link rows of the run's import type, read once per family and outside code, and the
// run's cache of master rows.
class CollegamentiFatture {
public:
    explicit CollegamentiFatture(const ContestoHost& contesto)
        : contesto_(contesto), cache_(contesto) {}
    // It keeps the context it is given: never a temporary one.
    explicit CollegamentiFatture(ContestoHost&&) = delete;
    // Leggi_XX_TAB_IMPORT: the host code of an outside code (trailing blanks not compared;
    // the first host code in order when several match), not found, or the failure.
    Lettura<QString> Leggi_XX_TAB_IMPORT(const QString& Tipo, const QString& Key_Rec);
    // Cerca_Campo_su_TAB_Q: linked, and Cod_su_Q the host code; no link, and Msg worded; or the
    // failure.
    Lettura<QString> Cerca_Campo_su_TAB_Q(const QString& Tp_Tab, const QString& Cod_su_D,
                                          QString& Cod_su_Q, QString& Msg);
    // The payment type of row 1 of a host payment and that type's kind ("" for none of
    // them), or the failure.
    Lettura<std::pair<QString, QString>> tipoPagamento(const QString& pagamento);
    const ContestoHost& contesto() const { return contesto_; }
    CacheLetture& cache() { return cache_; }

private:
    const ContestoHost& contesto_;
    CacheLetture cache_;
    QHash<QString, std::optional<QString>> letti_;
    QHash<QString, std::pair<QString, QString>> pagamenti_;
};

// The answers of the checks: "" acceptable, "*..." a warning, any other text a rejection; or
// the failure of a read.
Lettura<QString> CONTROLLA_RIGA_TFATTU(CollegamentiFatture& collegamenti,
                                       const StatoImportFatture& stato,
                                       FileFatture::Testata_Fattura& testata, const QString& Tp_Doc,
                                       QString& Cod_Cli);
Lettura<QString> CONTROLLA_RIGA_RFATTU(CollegamentiFatture& collegamenti,
                                       const StatoImportFatture& stato,
                                       FileFatture::Riga_Fattura& riga, const QString& Contro_P);
Lettura<QString> CONTROLLA_RIGA_IVA(CollegamentiFatture& collegamenti,
                                    const StatoImportFatture& stato, FileFatture::Riga_Iva& iva);
// Payment type of row 1 of the head's payment and its kind; never rejects.
Lettura<QString> CONTROLLA_RIGA_SCA(CollegamentiFatture& collegamenti, const QString& pagamento,
                                    FileFatture::Riga_Scadenza& scadenza);
// The customer side of the party (created when missing), its bank and account on the head.
// Skipped with the reason in Msg when the document is refused, with an empty Msg after a read
// failed; the failures of either in Fallimenti, in order.
EsitoScrittura INSERISCE_CLIENTE(const ContestoHost& contesto, const StatoImportFatture& stato,
                                 FileFatture::Testata_Fattura& testata, const QString& Cod_Cli);

// How the examination of the file ended.
struct EsitoEsameFatture {
    bool completato = true; // false when the user stopped it
};

// The engine over the file's lines: each selected document checked and posted whole in one
// transaction, or not at all; a document's failures are shown once it has rolled back, before
// the question that follows (a step of the import run). Raises the counters of stato and boxes
// 2 and 3.
EsitoEsameFatture Esamina_FATTURE(const ContestoHost& contesto, StatoImportFatture& stato,
                                  const QList<FileFatture::RigaFile>& righe, FileLog& log,
                                  const std::function<void(const QString&)>& pannello);

} // namespace FattureConsorzio
