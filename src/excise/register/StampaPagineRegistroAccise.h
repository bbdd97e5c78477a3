#pragma once

// The excise register on the output device: its heading texts and columns for the register
// page frame, the opening balance line, the register rows, the day's dashed line and the end of
// the last page. A device failure is reported once; the lines after it are not written, so
// that the run finds its output incomplete.
//
//   RegoleRegistroAccise regole{scelta.tipoStampa, scelta.stampaRiga2};
//   StampaPagineRegistroAccise stampa(statoStampa, regole, pagina, dialoghi);
//   ...scan...;  if (stato.Num_Opz > 0) stampa.Chiudi_Ultima_Pagina();

#include "excise/register/ScansioneRegistroAccise.h"
#include "excise/register/SceltaRegistroAccise.h"
#include "registers/CorniceRegistro.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class Dialoghi;
struct StatoStampa;

// The register's columns: codes 00 to 11 and their widths.
inline const QString kCampiRegistroAccise = QStringLiteral("000102030405060708091011");
inline const QString kLunghezzeRegistroAccise = QStringLiteral("061003071036021208080810");

// Column captions; the second captions of columns 05 and 07 only with lines 2 and 3.
TabellaColonne Intestazione_X_Reg_Acc(bool stampaRiga2);

class RegoleRegistroAccise : public RegoleCornice {
public:
    RegoleRegistroAccise(TipoStampaAccise tipoStampa, bool stampaRiga2)
        : tipoStampa_(tipoStampa), stampaRiga2_(stampaRiga2) {}

    QString titolo() const override;
    std::optional<TabellaColonne> colonne(qint16 tipoIntestazione) const override;
    QString modoStampa() const override;

private:
    TipoStampaAccise tipoStampa_;
    bool stampaRiga2_;
};

// What heads the pages of one run.
struct PaginaRegistroAccise {
    QString societa;            // the company name of line 2
    SelezioneCornice selezione; // line 4: the typed dates, the depot entry, the reprint
    qint16 Ult_Pag = 0;         // sheets are numbered from Ult_Pag + 1
};

class StampaPagineRegistroAccise : public StampaRegistroAccise {
public:
    StampaPagineRegistroAccise(StatoStampa& stampa, const RegoleRegistroAccise& regole,
                               const PaginaRegistroAccise& pagina,
                               const SceltaRegistroAccise& scelta, Dialoghi& dialoghi);

    void saldoPrecedente(const Importo& saldo) override;
    void rigaRegistro(const RigheRegistroAccise& righe) override;
    void separatoreGiorno() override;
    void movimentoInEsame(const QString& testo) override;
    bool mostraMovimentoInEsame() const override { return static_cast<bool>(pannello_); }

    // Shows the text of the row being handled.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    // The "*" line and the staircase over the rest of the page.
    void Chiudi_Ultima_Pagina();

    // Pages started by the run.
    qint16 npag() const { return cornice_.npag; }
    // A line could not be written (reported).
    bool fallita() const { return fallita_; }
    const CorniceRegistro& cornice() const { return cornice_; }

private:
    void Stampa_Riga(const QString& riga);
    void riporta(const QString& routine, const ErroreStampa& errore);

    CorniceRegistro cornice_;
    const SceltaRegistroAccise& scelta_;
    Dialoghi& dialoghi_;
    std::function<void(const QString&)> pannello_;
    QString rigaVuota_;         // heading line 9: blanks over each column and its separator
    int posRagioneSociale_ = 0; // Pos_Colonne(0), 0-based
    int posSaldo_ = 0;          // Pos_Colonne(1), 0-based
    bool fallita_ = false;
};
