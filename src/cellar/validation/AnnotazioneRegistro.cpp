/*
 * Composes the text of the register annotation for a cellar operation, in two lists of lines, load
 * and unload, that live in op.stato with a count each. Lines are added through
 * aggiungiRigaAnnotazione, so the order of the calls is the order of the text, and
 * svuotaAnnotazione has to run before composing anew or the lines follow the old ones. For ageing,
 * the cycle lines come first; only an end of ageing goes on to find the dates, count the days and
 * add the period. The ageing lines also feed the notes Nota_0 and Nota_1.
 */
#include "cellar/validation/AnnotazioneRegistro.h"

#include "cellar/validation/RicercaInvecchiamento.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <QDate>

#include <cstdlib>

namespace {

// Selector of the article reader: the ageing days stored after the batch.
constexpr qint16 kGiorniArticolo = 31;
// Mode of the vessel reader: the label of the vessel type.
constexpr qint16 kEtichettaTipo = 0;

// Fills a date slot that holds no date. It is compared with the whole slot, so it must be as long
// as one.
const QString kNessunaData = QStringLiteral("0000000000");
const QString kDomandaSenzaInizio = QStringLiteral(
    "Non è stata trovata la data di inizio Invecchiamento. Vuoi calcolare la durata "
    "dell'invecchiamento partendo dal 01/01 sommando anche i giorni presenti sull'articolo ? ");

// Tp_Op is the index into this list, so the order matters. The trailing space of the first entry
// is trimmed where the list is used.
const QStringList kTipiOperazioneContrassegni = {
    QStringLiteral("Acquisto "), QStringLiteral("Carico"), QStringLiteral("Scarico"),
    QStringLiteral("Vendita"), QStringLiteral("Nota Libera")};

bool dataOMascheraVuota(const QString& data) {
    return data.isEmpty() || data == CampoData::kVuota;
}

// "Inizio Invecchiamento in Botte Legno n.V1 Partita n.7"
QString testoCiclo(const QString& inizio, const QString& etichetta, const QString& codice,
                   const QString& partita) {
    // The opening words are joined to the vessel label as they are, so they must end with their
    // own space.
    QString testo = inizio + etichetta + QStringLiteral(" n.") + codice;
    if (!partita.isEmpty())
        testo += QStringLiteral(" Partita n.") + partita;
    return testo;
}

// The calendar days from one "dd/mm/yyyy" date to another, plus 1; nullopt when either is
// not a date.
std::optional<qint32> giorniTra(const QString& dal, const QString& al) {
    const QDate da = QDate::fromString(dal, kFormatoDataGgMmAaaa);
    const QDate a = QDate::fromString(al, kFormatoDataGgMmAaaa);
    if (!da.isValid() || !a.isValid())
        return std::nullopt;
    // Both end days count: 01/03/2024 to 10/03/2024 gives 10, and a day to itself gives 1.
    // Reversed dates are not refused: 10/03/2024 to 01/03/2024 gives -9 + 1 = -8.
    return static_cast<qint32>(da.daysTo(a) + 1);
}

} // namespace

void svuotaAnnotazione(StatoOperazioneCantina& stato) {
    for (auto& lato : stato.Righe_Annotazione)
        lato.fill(QString());
    // The counts must be cleared with the texts, since they decide where the next line goes and
    // how many are read back.
    stato.Num_Righe_Annotazione.fill(0);
}

void aggiungiRigaAnnotazione(StatoOperazioneCantina& stato, int lato, const QString& testo) {
    qint16& numero = stato.Num_Righe_Annotazione.at(lato);
    auto& righe = stato.Righe_Annotazione.at(lato);
    // The count is also the index of the next free line. A line that no longer fits is dropped
    // without notice, and those already there stay.
    if (numero >= static_cast<qint16>(righe.size()))
        return;
    righe[numero] = testo;
    ++numero;
}

QStringList righeAnnotazione(const StatoOperazioneCantina& stato, int lato) {
    QStringList righe;
    // Stops at the count, not at the first empty text, so an empty line that was added on purpose
    // is returned as well.
    for (qint16 i = 0; i < stato.Num_Righe_Annotazione.at(lato); ++i)
        righe << stato.Righe_Annotazione.at(lato).at(i);
    return righe;
}

void Annotazione_Nota_Libera(DatiOperazioneCantina& op) {
    aggiungiRigaAnnotazione(op.stato, kLatoCarico, op.annotazione.Contr_11);
}

void Annotazione_Contrassegni(DatiOperazioneCantina& op) {
    AnnotazioneContrassegni& a = op.annotazione;
    // QList::value gives an empty text for an index outside the list instead of failing. The
    // resolved type and the trimmed wine type are stored back into op, not just used in the text.
    a.Contr_0 = kTipiOperazioneContrassegni.value(a.Tp_Op).trimmed();
    a.Contr_6 = a.Tp_Vino.trimmed();
    const auto aggiungi = [&op](const QString& testo) {
        aggiungiRigaAnnotazione(op.stato, kLatoCarico, testo);
    };
    // With "Carico", 500 seals, type "DOCG" and size "0,75" the line reads "Carico di n. 500
    // Contrassegni di Stato DOCG per btg da 0,75 litri ".
    aggiungi(a.Contr_0 + QStringLiteral(" di n. ") + a.Contr_4 +
             QStringLiteral(" Contrassegni di Stato ") + a.Contr_6 +
             QStringLiteral(" per btg da ") + a.Contr_5 + QStringLiteral(" litri "));
    if (!a.Contr_7.isEmpty())
        aggiungi(QStringLiteral("di vino ") + a.Contr_7 + u';');
    aggiungi(QStringLiteral("Serie ") + a.Contr_3 + QStringLiteral(" dal n. ") + a.Contr_1 +
             QStringLiteral(" al n. ") + a.Contr_2 + u'.');
    // Report and judgement share one line, for example "Verbale n. 12 del 03/05/2024; Giudizio n.
    // 7." A date is written only along with its number.
    QString certificazione;
    if (!a.Contr_9.isEmpty()) {
        certificazione += QStringLiteral("Verbale n. ") + a.Contr_9;
        if (!dataOMascheraVuota(a.DT_5))
            certificazione += QStringLiteral(" del ") + a.DT_5;
        certificazione += QStringLiteral("; ");
    }
    if (!a.Contr_10.isEmpty()) {
        certificazione += QStringLiteral("Giudizio n. ") + a.Contr_10;
        if (!dataOMascheraVuota(a.DT_6))
            certificazione += QStringLiteral(" del ") + a.DT_6;
        certificazione += u'.';
    }
    // Added without a test, so with neither number the annotation has an empty line in this place.
    aggiungi(certificazione);
    if (!a.Contr_8.isEmpty())
        aggiungi(QStringLiteral("Contrassegni riferiti al lotto n. ") + a.Contr_8 + u'.');
    if (!a.Contr_11.isEmpty())
        aggiungi(a.Contr_11);
}

void Annotazione_Autorizzazione(DatiOperazioneCantina& op) {
    const CertificazioneVino& c = op.certificazione;
    // The number governs the whole line; a series or date without it writes nothing. Number "15"
    // with series "B" gives "Autorizzazione N. 15/B del " and the date.
    if (c.Num_Doc_1.isEmpty())
        return;
    QString testo = QStringLiteral("Autorizzazione N. ") + c.Num_Doc_1;
    if (!c.Alf_Doc_1.isEmpty())
        testo += u'/' + c.Alf_Doc_1;
    testo += QStringLiteral(" del ") + c.DT_4;
    aggiungiRigaAnnotazione(op.stato, kLatoCarico, testo);
}

void Annotazione_Lotto_Carico(DatiOperazioneCantina& op) {
    // The lot is written as text only while Gest_Lotti of this side is 0; the unload function does
    // the same with index 1 and Num_Doc_3.
    if (!op.Num_Doc_2.isEmpty() && op.stato.Gest_Lotti[0] == 0)
        aggiungiRigaAnnotazione(op.stato, kLatoCarico, QStringLiteral("Lotto N. ") + op.Num_Doc_2);
}

void Annotazione_Lotto_Scarico(DatiOperazioneCantina& op) {
    if (!op.Num_Doc_3.isEmpty() && op.stato.Gest_Lotti[1] == 0)
        aggiungiRigaAnnotazione(op.stato, kLatoScarico, QStringLiteral("Lotto N. ") + op.Num_Doc_3);
}

bool Annotazione_Cicli_Invecchiamento(DatiOperazioneCantina& op, const VasiAnnotazione& vasi) {
    const CicloInvecchiamento& c = op.invecchiamento;
    // Each call adds a line but replaces the note. With both Ciclo_Inv[0] and Inizio_Aff set, the
    // annotation keeps two lines and Nota_0 only the second. The length limit applies to the note,
    // not to the line.
    const auto carico = [&](const QString& testo) {
        aggiungiRigaAnnotazione(op.stato, kLatoCarico, testo);
        op.Nota_0 = testo.left(kLunghezzaNotaRegistro);
    };
    const auto scarico = [&](const QString& testo) {
        aggiungiRigaAnnotazione(op.stato, kLatoScarico, testo);
        op.Nota_1 = testo.left(kLunghezzaNotaRegistro);
    };
    if (c.Ciclo_Inv[0])
        carico(testoCiclo(QStringLiteral("Inizio Invecchiamento in "), vasi.etichette[0],
                          vasi.codici[0], c.Num_Doc_4));
    if (c.Ciclo_Inv[2])
        carico(testoCiclo(QStringLiteral("Ripreso Invecchiamento in "), vasi.etichette[0],
                          vasi.codici[0], c.Num_Doc_4));
    if (c.Inizio_Aff)
        carico(QStringLiteral("Inizio Affinamento in vetro "));
    if (c.Ciclo_Inv[1])
        scarico(testoCiclo(QStringLiteral("Sospeso Invecchiamento in "), vasi.etichette[1],
                           vasi.codici[1], c.Num_Doc_4));
    // The batch is left out here because the line with the days, added later by
    // Annotazione_Periodo, names it.
    if (c.Ciclo_Inv[3])
        scarico(testoCiclo(QStringLiteral("Fine Invecch.to in "), vasi.etichette[1], vasi.codici[1],
                           QString()));
    // Tells Annotazione_Invecchiamento whether the period has to be worked out; the other cycle
    // flags need only their line.
    return c.Ciclo_Inv[3];
}

PeriodoInvecchiamento periodoInvecchiamento(const QString& inizio, const QString& sospensione,
                                            const QString& ripresa, const QString& registrazione,
                                            qint32 giorniIniziali) {
    PeriodoInvecchiamento p;
    p.giorni = giorniIniziali;
    // An interval with an unreadable date adds no days but sets dataNonValida, so the text is
    // still completed and the caller decides what to do about it.
    const auto aggiungi = [&p](const QString& dal, const QString& al) {
        const auto giorni = giorniTra(dal, al);
        if (giorni)
            p.giorni += *giorni;
        else
            p.dataNonValida = true;
    };
    p.riga = QStringLiteral("Periodo di Invecc.to: dal ") + inizio;
    // No suspension means one unbroken interval: 01/01/2024 to a registration on 31/01/2024 counts
    // 31 days, plus giorniIniziali.
    if (sospensione == kNessunaData) {
        p.riga += QStringLiteral(" al ") + registrazione;
        aggiungi(inizio, registrazione);
        return p;
    }
    p.riga += QStringLiteral(" al ") + sospensione;
    aggiungi(inizio, sospensione);
    p.riga += QStringLiteral(", dal ") + ripresa + QStringLiteral(" al ") + registrazione;
    // Both intervals count their end days: 01/01 to 10/01 and 01/02 to 05/02 give 10 + 5 = 15.
    // Without a resumption date only the first is counted, though the text names both.
    if (ripresa != kNessunaData && registrazione != kNessunaData)
        aggiungi(ripresa, registrazione);
    return p;
}

QString rigaGiorniInvecchiamento(qint32 giorni, const QString& partita) {
    // The sign takes the place of the space after the colon, so 15 reads ": 15" and -8 reads
    // ":-8". The hyphen at the start belongs to the label.
    QString riga = QStringLiteral("-N.ro Giorni di invecch.to:") + (giorni < 0 ? u'-' : u' ') +
                   QString::number(std::abs(giorni));
    if (!partita.isEmpty())
        riga += QStringLiteral(" Partita n.") + partita;
    return riga;
}

void Annotazione_Periodo(DatiOperazioneCantina& op, const PeriodoInvecchiamento& periodo) {
    const QString giorni = rigaGiorniInvecchiamento(periodo.giorni, op.invecchiamento.Num_Doc_4);
    aggiungiRigaAnnotazione(op.stato, kLatoScarico, periodo.riga);
    aggiungiRigaAnnotazione(op.stato, kLatoScarico, giorni);
    // Relies on the end-of-ageing line already being in Nota_1, so it must follow
    // Annotazione_Cicli_Invecchiamento, which would overwrite it. The days are appended after the
    // cut, so the note can exceed kLunghezzaNotaRegistro by their length.
    op.Nota_1 = op.Nota_1.left(kLunghezzaNotaRegistro) + giorni;
    op.Giorni_Invecchiamento = periodo.giorni;
}

QString codiceVasiTelaio(const DatiOperazioneCantina& op, int telaio) {
    // The vessel code comes from the chosen vessels while Obbligo_Botte is 0, and otherwise from
    // the frame's own list, trimmed.
    if (op.stato.Obbligo_Botte == 0)
        return op.stato.Vasi_Scelti.at(telaio);
    return op.vasi.at(telaio).Lista_Rec.codice.trimmed();
}

Lettura<bool> Annotazione_Invecchiamento(const ContestoHost& contesto, DatiOperazioneCantina& op,
                                         const std::array<QString, 2>& codiciVasi) {
    const Lettura<bool> avanti{Esito::kTrovato, true};
    VasiAnnotazione vasi;
    vasi.codici = codiciVasi;
    const CicloInvecchiamento& c = op.invecchiamento;
    // Inizio_Aff is left out because its line names no vessel. The labels are read only when a
    // line will use them; otherwise they stay empty.
    const bool nominaVasi = c.Ciclo_Inv[0] || c.Ciclo_Inv[1] || c.Ciclo_Inv[2] || c.Ciclo_Inv[3];
    if (op.stato.Obbligo_Botte == 1 && nominaVasi) {
        ContestoSuite suite = contestoSuite(contesto);
        for (int i = 0; i < 2; ++i) {
            const auto etichetta = Leggi_ID_XX_TAB_RECIPIENTI(suite, kEtichettaTipo, vasi.codici[i],
                                                              vasi.etichette[i]);
            if (etichetta.errore())
                return etichetta.fallitaCome<bool>(false);
        }
    }
    // Leaves with the cycle lines already written; what follows is for the end of ageing alone.
    if (!Annotazione_Cicli_Invecchiamento(op, vasi))
        return avanti;

    const QString articolo = op.telai[1].Cod_Art;
    const auto date = Ricerca_Inizio_Invecchiamento(contesto, articolo, c.Num_Doc_4);
    if (date.errore())
        return date.fallitaCome<bool>(false);
    // The search returns its dates in one fixed-width text, and each is cut out by its starting
    // position.
    const auto slot = [&date](int inizio) {
        return date.valore.mid(inizio, InvecchiamentoPartita::kLunghezzaSlot);
    };
    QString inizio = slot(InvecchiamentoPartita::kInizio);
    qint32 giorniIniziali = 0;
    if (inizio == kNessunaData) {
        // A No is not a failure: the cycle line stays, and no period or day count is added.
        if (!contesto.dialoghi.domandaSiNo(kDomandaSenzaInizio, Dialoghi::kTitoloPredefinito,
                                           Dialoghi::Icona::Nessuna))
            return avanti;
        // The count then starts from the article's stored days. With year "2024", 365 days on the
        // article and a registration on 31/01/2024 the total is 365 + 31 = 396. An article that is
        // not found starts from 0.
        inizio = QStringLiteral("01/01/") + op.testata.Anno_Sel;
        const auto giorni = Leggi_MG_ArtBase(contesto, articolo, kGiorniArticolo);
        if (giorni.errore())
            return giorni.fallitaCome<bool>(false);
        if (giorni.trovato())
            giorniIniziali =
                static_cast<qint32>(ValoriHost::numeroIniziale(giorni.valore.toString()));
    }
    const PeriodoInvecchiamento periodo = periodoInvecchiamento(
        inizio, slot(InvecchiamentoPartita::kSospensione), slot(InvecchiamentoPartita::kRipresa),
        op.testata.DT_0, giorniIniziali);
    Annotazione_Periodo(op, periodo);
    // Tested after the annotation has been written, so the lines and the days counted so far
    // remain in op. This failure carries true, like the normal exits, whereas the failed reads
    // above carry false.
    if (periodo.dataNonValida)
        return Lettura<bool>::fallita(QStringLiteral("Cmd_OK_Vino"),
                                      DbError::tipoNonCorrispondente(), true);
    return avanti;
}
