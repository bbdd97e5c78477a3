#pragma once

// When the register run writes Interchange records: the guarantee record of each day, the
// movement records of the printed rows (with the changes of destination of a returned DAA),
// the file at the end, and the stop on a customer without excise code.
//
//   ProduzioneInterchange p(parametri, stato, dialoghi, titolo, richiesto);
//   p.cambioGiorno(data);  p.rigaStampata(riga, causale);  ...  p.fineScansione();
//   if (auto progressivo = p.fineEsecuzione(nome, mmgg, sito, definitiva)) ... // fields 11 and 12

#include "core/RecordTelematico.h"
#include "excise/register/StatoRegistroAccise.h"
#include "excise/telematic/RecordInterchange.h"
#include "suitedb/ParametriAccise.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Dialoghi;

// The values of record "004" a final run leaves: last progressive and MMGG.
struct ProgressivoInterchange {
    QString campo11;
    QString campo12;
};

class ProduzioneInterchange {
public:
    // richiesto: the user asked for the Interchange file in this run.
    ProduzioneInterchange(const ParametriAccise& parametri, StatoRegistroAccise& stato,
                          Dialoghi& dialoghi, QString titolo, bool richiesto);

    // A row of the day `data`: a later day closes the previous one with its record F, whatever
    // its totals. Every record F zeroes the totals.
    void cambioGiorno(const QDate& data);
    // A printed register row, with the warehouse cause of its row.
    void rigaStampata(const RigaInterchange& riga, const QString& causaleRiga);
    // The last day's record F, when it has guarantee totals.
    void fineScansione();
    // The file, when records were appended; for a final print, the values of fields 11 and 12
    // of record "004" (the run saves them): the progressive of the name and the run's MMGG.
    std::optional<ProgressivoInterchange> fineEsecuzione(const QString& nomeInterchange,
                                                         const QString& mmgg, const QString& sito,
                                                         bool definitiva);
    // The record file is written a block at a time; a failure is reported when the block is
    // written, at the latest by fineEsecuzione() or chiudiTemporaneo().
    void scriviABlocchi() { temporaneo_.scriviABlocchi(); }
    // Writes what the record file keeps back and closes it; a failure is reported.
    void chiudiTemporaneo();

private:
    void aggiungi(const QString& record);
    void aggiungiC(const RigaInterchange& riga, TipoRecordC tipo, const CambioDestinazione& cambio);
    void recordF();

    const ParametriAccise& parametri_;
    StatoRegistroAccise& stato_;
    Dialoghi& dialoghi_;
    QString titolo_;
    bool richiesto_;
    RecordCInterchange recordC_;
    // The record file of the run, open from its first record until the file is written.
    FileTelematico temporaneo_;
};

// A customer without excise code: with the Interchange requested a message and 1 (the scan
// stops); otherwise a line in the run's log, once per customer in the run, and 0.
int Msg_Cod_Accisa_Assente(const QString& codCli, bool interchangeRichiesto,
                           StatoRegistroAccise& stato, Dialoghi& dialoghi, const QString& titolo,
                           const std::function<void(const QString&)>& log);

// The excise codes of a movement's parties, as read for the check of its first row.
struct PartiMovimento {
    QString cliente;       // cod_clifor_c trimmed
    QString accisaCliente; // its excise code
    QString destinazione;  // cod_anagra_div trimmed
    QString accisaDestinazione;
    QString
        descrizione; // the movement, as the question names it (needed only without accisaCliente)
};

// The check at the first row of a movement: sets Sel_Sogg_Accisa (and Testo_Scambio when the
// other destination's code is taken); 1 when the scan stops.
int controllaCodiceAccisaCliente(const PartiMovimento& parti, bool interchangeRichiesto,
                                 StatoRegistroAccise& stato, Dialoghi& dialoghi,
                                 const QString& titolo,
                                 const std::function<void(const QString&)>& log);
