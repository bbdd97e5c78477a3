#pragma once

// The frame of the import windows: description and last transfer, the period, the number and
// series range, the parameter frame with its edit toggle and save button, OK, Fine Lavoro,
// the manual, the status panel and the company line. A window adds its parameter boxes
// (boxParametro) and its save and run:
//
//   Q_ImpXx::Q_ImpXx(const ContestoFinestra& c)
//       : FinestraImport(c, CorniceImport::Finestra::ImpBTz, kFinestraQ_ImpXx, 22) {
//       costruisciECarica();
//   }

#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"
#include "hostdocs/CorniceImport.h"

#include <QString>

#include <vector>

class CampoData;
class FileLog;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FinestraImport : public FinestraCaricata {
    Q_OBJECT
protected:
    FinestraImport(const ContestoFinestra& contesto, CorniceImport::Finestra tipo,
                   const QString& nome, int numeroBox);

    // The frame's controls, laid out with the window's parameter frame content and, when
    // given, its "Altre Selezioni" frame.
    void costruisciCornice(QGridLayout* parametri, QWidget* altreSelezioni);
    // Parameter box indice (Tx_Par_Tra_<indice>) with its key filter and leaving rule.
    QLineEdit* boxParametro(int indice, int lunghezza, const QString& suggerimento = QString());
    // Steps 5 to 8 of the shared load, after the window has filled its boxes.
    void finisciCaricamento();
    // The edit toggle: the parameter frame and the save button open or closed.
    void impostaModifica(bool attiva);
    // A message with the window caption as title.
    void informa(const QString& testo);

    QString testo(int indice) const;
    void imposta(int indice, const QString& testo);
    // The period must lie in one year: otherwise a beep, messaggio and the focus back on the
    // start date; false.
    bool stessoEsercizio(const QString& messaggio);
    // The run's output opened on the video: false when it cannot be.
    bool apriVideo();
    // The folder of the run's log.
    QString cartellaLog() const;
    // The end of a run: status panel cleared, output closed, a beep.
    void chiudiVideo();
    // A run goes on only with its log: false, with the output closed and the message naming the
    // log, when it could not be created.
    bool logCreato(const FileLog& log);
    // The parameter record codRec written with valori; a failure is reported. true when written.
    bool scriviParametri(const QString& codRec, const VettoreParametri& valori);
    // After a run that took something: boxes 2 and 3 show the last date and number, which go to
    // the record codRec over copia (the number as registrato); copia follows when written.
    void ricordaUltimo(VettoreParametri& copia, const QString& codRec, const QString& data,
                       const QString& numero, const QString& registrato);

    virtual void Cmd_Salva_Click() = 0;
    virtual void CmdOK_Click() = 0;

    CorniceImport::Finestra tipo_;
    std::vector<QLineEdit*> Tx_Par_Tra_;
    CampoData* TData_ = nullptr;
    CampoData* TDataF_ = nullptr;
    QLineEdit* N_DDT_[2] = {};
    QLineEdit* Alfa_DDT_[2] = {};
    QCheckBox* Varia_Par_ = nullptr;
    QGroupBox* Frm_Par_ = nullptr;
    QPushButton* Cmd_Salva_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QGridLayout* grigliaPeriodo_ = nullptr; // row 3 is free for the window's own boxes
    QLabel* pannello_ = nullptr;
    QLabel* Ultima_riga_ = nullptr;
    QString dataIniziale_; // yyyymmdd, empty until the box is left with a date
    QString dataFinale_;
};
