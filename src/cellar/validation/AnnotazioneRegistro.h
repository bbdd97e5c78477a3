#pragma once

// The register annotation of a wine operation: the lines the posting writes as comment rows
// (side 0 with the load movement, side 1 with the unload one) and the notes it puts on the
// rows. The wine validation runs the builders at its steps; each one reads and writes the
// operation value.
//
//   svuotaAnnotazione(op.stato);
//   Annotazione_Autorizzazione(op);
//   Annotazione_Lotto_Carico(op);
//   const auto annotata = Annotazione_Invecchiamento(contesto, op, vasi);
//   if (annotata.errore()) riporta(contesto, annotata.fallimento);
//   if (!annotata.valore) ... // the check stops
//   Annotazione_Lotto_Scarico(op);

#include "cellar/validation/DatiOperazioneCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

inline constexpr int kLatoCarico = 0;
inline constexpr int kLatoScarico = 1;
// The length of the note of a register row.
inline constexpr qsizetype kLunghezzaNotaRegistro = 80;

// The empty store: no line on either side.
void svuotaAnnotazione(StatoOperazioneCantina& stato);
// The next line of a side; a full side (10 lines) takes no more.
void aggiungiRigaAnnotazione(StatoOperazioneCantina& stato, int lato, const QString& testo);
// The lines of a side, in order.
QStringList righeAnnotazione(const StatoOperazioneCantina& stato, int lato);

// Seal annotation of the bottling register, "Nota Libera": the free note on side 0.
void Annotazione_Nota_Libera(DatiOperazioneCantina& op);
// Seal annotation, any other kind: Contr_0 and Contr_6 from the two combos, then the seal
// lines on side 0 (the certification line always, even when empty).
void Annotazione_Contrassegni(DatiOperazioneCantina& op);
// "Autorizzazione N. ..." on side 0 when the certificate number is filled.
void Annotazione_Autorizzazione(DatiOperazioneCantina& op);
// "Lotto N. ..." of the load (side 0) and of the unload (side 1) when the frame's article is
// not lot-managed.
void Annotazione_Lotto_Carico(DatiOperazioneCantina& op);
void Annotazione_Lotto_Scarico(DatiOperazioneCantina& op);

// The vessels the ageing texts name, frames 0 and 1: the vessel code text and the label of
// its type ("Botte Legno"; "" in multi-vessel mode).
struct VasiAnnotazione {
    std::array<QString, 2> codici;
    std::array<QString, 2> etichette;
};

// The lines of the ticked ageing boxes, with their notes. true when "Fine" is ticked, whose
// period follows.
bool Annotazione_Cicli_Invecchiamento(DatiOperazioneCantina& op, const VasiAnnotazione& vasi);

// The ageing period of a batch from its dates ("dd/mm/yyyy", "0000000000" for none) up to
// the registration date, with the days counted from giorniIniziali.
struct PeriodoInvecchiamento {
    QString riga;               // "Periodo di Invecc.to: dal ..."
    qint32 giorni = 0;          // the days of ageing
    bool dataNonValida = false; // a date that is not a date: its stretch adds no days
};
PeriodoInvecchiamento periodoInvecchiamento(const QString& inizio, const QString& sospensione,
                                            const QString& ripresa, const QString& registrazione,
                                            qint32 giorniIniziali);
// "-N.ro Giorni di invecch.to: 30 Partita n.P7"
QString rigaGiorniInvecchiamento(qint32 giorni, const QString& partita);
// The period and days lines on side 1, the days line appended to Nota_1, and the days kept in
// Giorni_Invecchiamento for the posting to store on the unload article.
void Annotazione_Periodo(DatiOperazioneCantina& op, const PeriodoInvecchiamento& periodo);

// The whole ageing step of the validation: the lines of the ticked boxes and, after "Fine",
// the period read from the batch's movements of the unload article (asking whether to count
// from 1 January when the batch has no start). The vessel labels are read here with
// Obbligo_Botte 1. false when the check stops: with the failure of a read (not found: the
// vessel labels' reader has shown its own). A batch date that is not a date comes back as a
// type mismatch with true: the caller shows it and the check goes on.
Lettura<bool> Annotazione_Invecchiamento(const ContestoHost& contesto, DatiOperazioneCantina& op,
                                         const std::array<QString, 2>& codiciVasi);

// The vessel code text of a frame: the codes of Vasi_Scelti in multi-vessel mode, else the
// code chosen in the frame's combo.
QString codiceVasiTelaio(const DatiOperazioneCantina& op, int telaio);
