#pragma once

// Record "008": the options of the template document prints, the default print of each family,
// the default document type, the split of the article description and the firm's data of the
// accompanying documents of wine products (MVV), printed by the merge as codes 401 to 415.
//
//   auto lettura = leggiParametriStampaDocumenti(suite);       // Esito as the record reader
//   ParametriStampaDocumenti& p = lettura.parametri;
//   if (!p.colonneAllargate()) allargaColonneStampaDocumenti(suite.azienda, p, routine);
//   p.Lun_Riga1_Articolo();  p.stampaPredefinita("3");  p.casella(6);  p.campoMvv(406);

#include "core/ParametriCondivisi.h"
#include "platform/Db.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QList>
#include <QString>

#include <array>

inline const QString kRecordStampaDocumenti = QStringLiteral("008");

// Positions of campo_07, from 1.
inline constexpr int kPosStampaAScelta = 1;
inline constexpr int kPosSalvaFile = 2;
inline constexpr int kPosInputVarLib = 3;
inline constexpr int kPosRiga1Articolo = 21; // 21-23
inline constexpr int kLarghezzaRiga1Articolo = 3;
inline constexpr int kPosTipoDocPredefinito = 24; // 24-29
inline constexpr int kLarghezzaTipoDocPredefinito = 6;
inline constexpr int kPosColonneAllargate = 30;
inline constexpr int kLarghezzaOpzioniDocumenti = 30;
// Width of campo_01 to campo_05 as the parameters window writes them.
inline constexpr int kLarghezzaCampoMvv = 256;
// The boxes Daa_627 0 to 15 of the parameters window.
inline constexpr int kCaselleMvv = 16;
// campo_07 of a record never filled in, and of an empty one as the windows take it.
inline const QString kOpzioniDocumentiVuote = QString(kLarghezzaOpzioniDocumenti, u'0');

// Record "008" as stored: campo_01 to campo_05 whole (the windows' Parametri_MVV), campo_07 as
// read ("" when empty).
struct ParametriStampaDocumenti {
    std::array<QString, 5> Parametri_MVV; // campo_01 to campo_05
    QString campo07;

    // Where box k (Daa_627 0 to 15, box 3 excepted) stands: field 1 to 5, first position from 1
    // and width; {0, 0, 0} for box 3, which is positions 21-23 of campo_07.
    struct Fetta {
        int campo;
        int inizio;
        int larghezza;
    };
    static Fetta fetta(int casella);
    // The width of box k, box 3 included: the longest text the box takes.
    static int larghezzaCasella(int casella);

    // The slice of box k as stored, blanks included ("" past the end of a short field); box 3
    // gives positions 21-23 of campo_07.
    QString casella(int casella) const;
    // Value of the merge codes 401 to 415: the slice of its box, trimmed; "" for other codes.
    QString campoMvv(int codice) const;

    // campo_07, or thirty "0" when it is empty.
    QString opzioni() const;
    // Position p (from 1) of the options; '0' past their end.
    QChar posizione(int p) const;
    bool opzione(int p) const { return posizione(p) == u'1'; }
    // The default print of family "1", "2" or "3": its position in the family's list (1 the
    // first); 0 for none, for a position that holds no digit and for any other family.
    int stampaPredefinita(const QString& famiglia) const;
    // Characters of line 1 of a row's article description: the leading number of 21-23, 0 or
    // blanks giving 50.
    int Lun_Riga1_Articolo() const;
    // The default document type of family "3": 24-29 trimmed, "" when "000000" or blank.
    QString tipoDocumentoPredefinito() const;
    // Whether the fifteen value columns have been widened (position 30 "1").
    bool colonneAllargate() const { return opzione(kPosColonneAllargate); }
    // A campo_07 of thirty "0": the record was never filled in.
    bool maiCompilato() const { return campo07 == kOpzioniDocumentiVuote; }

    // Writes text into the positions from p of campo_07 (made thirty "0" first when empty),
    // padded with blanks or cut to width.
    void impostaPosizioni(int p, const QString& testo, int larghezza);
    void impostaOpzione(int p, bool valore);

    static ParametriStampaDocumenti decodifica(const VettoreParametri& vettore);
    // Elements 0 to 4 and 6 of the array; the others are left alone.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriStampaDocumenti = Lettura<ParametriStampaDocumenti>;

// Reads record "008", a failure unreported; a missing record is not created.
LetturaParametriStampaDocumenti leggiParametriStampaDocumenti(ContestoSuite& contesto);

// Stores record "008" with one statement: campo_01 to campo_05 and campo_07 updated when the
// record exists, else a record inserted with them (the other fields empty). The failure
// unreported, for the caller to report under kRoutineScriveRegLutem.
DbError scriviParametriStampaDocumenti(Db& azienda, bool esiste,
                                       const ParametriStampaDocumenti& parametri);

// Inserts an empty record "008" with one statement; the failure unreported (its routine is
// kRoutineRecordVuoto).
inline const QString kRoutineRecordVuoto = QStringLiteral("Crea_Rec_Vuoto_Su_XX_Par_RegLutem");
DbError creaRecordStampaDocumentiVuoto(Db& azienda);

// The widening of record "008" once: campo_01 to campo_15 of XX_PAR_REGLUTEM widened to 256
// where the database declares them narrower (a failure does not stop the next column), then
// position 30 set to "1" (an empty campo_07 taken as thirty "0") and campo_07 stored with one
// UPDATE. The failures under routine, unreported, in column order, the write's last.
std::vector<Fallimento> allargaColonneStampaDocumenti(Db& azienda,
                                                      ParametriStampaDocumenti& parametri,
                                                      const QString& routine);
