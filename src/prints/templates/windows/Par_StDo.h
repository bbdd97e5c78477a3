#pragma once

// "Associazione Documenti alle  Stampe": one definition of a template document print of the
// family of its opening (description, template file, 999# row field): saves, deletes, and opens
// the template of the template folder in the RTF editor of the settings or in the desktop's
// program. Opened modally with the description in Filtro_Lista; the reply is the description
// "Salva Stampa" last took (FinestreDocumenti.h).

#include "core/ApriFinestre.h"
#include "core/FinestraCaricata.h"
#include "core/ImpostazioniModelli.h"
#include "platform/AvvioProgramma.h"
#include "prints/templates/windows/FinestreDocumenti.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Par_StDo final : public FinestraCaricata, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Par_StDo(const ContestoFinestra& contesto,
                      AvviaProgramma avvia = avviaProgrammaStaccato, QWidget* parent = nullptr);

    QVariant risposta() const override { return Filtro_Lista_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void Leggi_Par_Esterni();
    void intitolaCartellaModelli();
    void Leggi_Lista_Testi();
    // The check of the name box on leaving it: true when the name is kept.
    bool lasciaNomeTesto();
    void Cmd_Edit_Click();
    void Cmd_Salva_Click();
    void Elimina_Click();
    // Opens the template; 0 when opened, else the system's error number.
    int apriModello(const QString& nome);
    // The message of a refused template name (OK button, the program's title), the focus to
    // the name box; false when the name was refused.
    bool nomeAccettato(const QString& nome);
    void informa(const QString& testo);
    // The print's heading, trimmed and in capitals; empty after telling seVuota.
    QString intestazioneStampa(const QString& seVuota);
    // Family of the window's own opening.
    const QString& famiglia() const { return contesto_.tipoLavoro(); }

    AvviaProgramma avvia_;
    ImpostazioniModelli impostazioni_;
    QString Filtro_Lista_;

    QLineEdit* intestaStampa_ = nullptr;
    QGroupBox* frm999_ = nullptr;
    QLineEdit* c999_ = nullptr;
    QGroupBox* editTesto_ = nullptr;
    QComboBox* listaImg_ = nullptr;
    QLineEdit* nomeTesto_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
    QLabel* pannello_ = nullptr;
};
