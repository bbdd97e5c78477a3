#pragma once

// The excise document search of the DAA return and ARC window (the button "&Ricerca
// Documenti"): the heads of a period and their rows in one ordered query, streamed; the head
// test, the row test and one list line per document with at least one row that counts.
//
//   RicercaDocumentiAccise ricerca(cache, parametri, [](const QString& t) { ... });
//   const RisultatoRicercaDaa r = ricerca.Leggi_MOV_MAGAZZINO(selezione);
//   mostraAvvisiRicerca(contesto, r.avvisi, titolo);

#include "excise/daa/DocumentoListaDaa.h"
#include "excise/daa/FiltroDocumentiAccise.h"
#include "excise/daa/ParametriRientroDaa.h"
#include "hostdb/Esito.h"
#include "suitedb/AliquoteAccise.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class CacheLetture;
struct ContestoHost;

// What the window hands the search when the button is pressed.
struct SelezioneRicercaDaa {
    QString Data_Ini; // yyyymmdd
    QString Data_Fin;
    QString CodDepSel;
    QString serie;         // Tp_Doc_TA05 trimmed; "" every series
    bool rientri = false;  // Doc_Rie
    bool extraCee = false; // Anche_Extra_Cee
    qint16 variante = 0;
};

// A refused period: the message (after a beep) and the control that takes the focus.
struct RifiutoPeriodo {
    QString messaggio;
    QString fuoco;
};
std::optional<RifiutoPeriodo> controllaPeriodo(const QString& Data_Ini, const QString& Data_Fin);

// The head columns the tests and the line read.
struct TestataDocumentoAccise {
    qint32 movimento = 0;
    QDate dataDocumento;
    QString numero;
    QVariant serie;
    QString tipoParte;
    QString codiceParte;
    QString causale;
    QString tipoDocumento;
    QString deposito;
    QVariant indDocBis;
    QVariant campo1;
    QVariant campo2;
    QVariant campo3;
};

// What the search tells the user: a failed read or write, the notice of a nation without
// excise, or the missing excise table that stopped the scan.
struct AvvisoRicercaDaa {
    enum class Tipo { Fallimento, NazioneSenzaAccisa, TabellaAcciseMancante };
    Tipo tipo = Tipo::Fallimento;
    Fallimento fallimento; // Tipo::Fallimento
    QString testo;         // Tipo::NazioneSenzaAccisa: the notice
};

struct RisultatoRicercaDaa {
    std::vector<DocumentoListaDaa> documenti;
    // In the order they came, not shown: the window shows them once the search is over.
    std::vector<AvvisoRicercaDaa> avvisi;
    bool errore = false; // a database error; the documents found before stay
};

// Shows what the search told, in order; the notices titled titolo.
void mostraAvvisiRicerca(const ContestoHost& contesto, const std::vector<AvvisoRicercaDaa>& avvisi,
                         const QString& titolo);

class RicercaDocumentiAccise {
public:
    // pannello receives the panel text of each candidate head.
    RicercaDocumentiAccise(CacheLetture& cache, const ParametriRientroDaa& parametri,
                           std::function<void(const QString&)> pannello = {});

    RisultatoRicercaDaa Leggi_MOV_MAGAZZINO(const SelezioneRicercaDaa& selezione);

    // 0 a candidate, 1 skip it, 2 stop the scan (XX_TAB_ACCISE_2 is missing); the nation of the
    // head's party in nazione, with the failures of its reads. A failed read of the cause comes
    // back with 1, one of the rate with the verdict of a zero rate; avviso the notice of a
    // nation without excise. The scan tells them all.
    Lettura<qint16> Filtra_Testate_Documenti(const SelezioneRicercaDaa& selezione,
                                             const TestataDocumentoAccise& testata,
                                             DocumentiDaa::NazioneParte& nazione,
                                             std::optional<QString>& avviso);

private:
    CacheLetture& cache_;
    const ParametriRientroDaa& parametri_;
    std::function<void(const QString&)> pannello_;
    AliquoteAccise aliquote_;
};

inline const QString kPeriodoObbligatorio = QStringLiteral("Il Periodo di ricerca e' obbligatorio");
inline const QString kPeriodoInvertito =
    QStringLiteral("La Data Finale deve essere maggiore della data Iniziale");
inline const QString kNessunDocumento =
    QStringLiteral("Non Ci Sono Documenti da trattare per il periodo selezionato");
QString messaggioNazioneSenzaAccisa(const QString& codiceNazione);
