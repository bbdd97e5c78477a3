#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Dialoghi.h"

#include <QList>
#include <QString>

#include <functional>

struct StatoSuite;

// 1 when the text holds an apostrophe or one of the small accented vowels è é ì ò à ù, else 0.
qint16 Verifica_Car_Accentati(const QString& testo);

// Results of Aggiorna_CA_LOCALITA.
inline constexpr qint16 kLocalitaAggiornata = 0;
inline constexpr qint16 kLocalitaNonTrovata = 1;
inline constexpr qint16 kLocalitaGiaCodificata = 2;
inline constexpr qint16 kLocalitaAmbigua = 3; // several localities match: none is changed

// Search modes of Aggiorna_CA_LOCALITA.
inline constexpr qint16 kPerNome = 0;          // des_localita
inline constexpr qint16 kPerCodicePostale = 1; // cod_cap

// Gives a locality its ISTAT code: the municipality code, followed by the province code on a
// province's chief town (capoluogo 1, which also sets flg_provincia). A locality that has a
// code keeps it, unless it is a chief town whose code is shorter than 6 characters. One of the
// results above as the Esito; after an error kErroreDb with the failure under
// kRoutineAggiornaLocalita, unreported.
inline const QString kRoutineAggiornaLocalita = QStringLiteral("Aggiorna_CA_LOCALITA");
Lettura<bool> Aggiorna_CA_LOCALITA(const ContestoHost& contesto, qint16 modoRicerca,
                                   const QString& chiave, const QString& codiceProvincia,
                                   const QString& codiceComune, qint16 capoluogo);

// Sets cod_pae_uic of the countries named so: true updated, not found (false) no such country.
// The failure under kRoutineAggiornaNazioni, unreported.
inline const QString kRoutineAggiornaNazioni = QStringLiteral("Aggiorna_CA_NAZIONI");
Lettura<bool> Aggiorna_CA_NAZIONI(const ContestoHost& contesto, const QString& nome,
                                  const QString& codice);

// One "istatc" record of the municipalities file; fields as they stand.
struct RecordComune {
    QString provincia;
    QString comune;
    QString nome;
    QString codicePostale;
};

// The lines of a file in the suite's text form: Windows-1252, each line ended by CR or CR LF
// (a lone LF stays inside the line), blanks at both ends removed.
QStringList righeTesto(const QByteArray& contenuto);

// The municipality records at the start of a line, each ended by LF. nonValido receives a
// record that does not fit the layout; the rest of that line is not read.
QList<RecordComune> recordComuni(const QString& riga, QString* nonValido = nullptr);

// Where the two runs find their files and put their logs, and how they show them.
struct AmbienteCodici {
    QString cartellaProgramma; // tabwmipaaf.txt and Stati.txt
    QString cartellaLog;       // created when missing
    std::function<void(const QString& fileLog)> apriLog;
    QString titolo = Dialoghi::kTitoloPredefinito;
};

inline const QString kFileComuni = QStringLiteral("tabwmipaaf.txt");
inline const QString kFileStati = QStringLiteral("Stati.txt");
inline const QString kLogComuni = QStringLiteral("Comuni.Log");
inline const QString kLogStati = QStringLiteral("stati.Log");

// How one of the two runs ended: it ran, or it was declined or stopped (the file is missing, a
// line does not fit, a write failed), having shown why.
enum EsitoCodici : qint16 { kCodiciAggiornati = 0, kCodiciNonAggiornati = 1 };

// The locality update: ISTAT codes of the localities from the municipalities file, then the
// locality data of the Italian parties whose data is incomplete.
EsitoCodici Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
    const ContestoHost& contesto, const AmbienteCodici& ambiente);

// The country update: cod_pae_uic of the countries from Stati.txt.
EsitoCodici CMD_Stati(const ContestoHost& contesto, const AmbienteCodici& ambiente);

// The two runs as the parameter windows start them: program folder, the temporary folder of
// the settings (the system's when not set), the desktop's opener, the hourglass pointer.
AmbienteCodici ambienteCodici(StatoSuite& stato);
EsitoCodici Aggiorna_Codici_Istat(StatoSuite& stato);
EsitoCodici Aggiorna_Codici_Stati(StatoSuite& stato);
