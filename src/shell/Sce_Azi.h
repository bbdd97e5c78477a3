#pragma once

#include <QDialog>

#include <memory>

class ConnessioneSistema;
class QComboBox;
class QKeyEvent;
class QLabel;
struct StatoSuite;

// "Scelta Azienda": the company to work on, among the companies of the system database.
// Closing confirms the choice (the company set-up); "&Chiudi Programma" ends the program.
class Sce_Azi : public QDialog {
    Q_OBJECT
public:
    explicit Sce_Azi(StatoSuite& stato, QWidget* parent = nullptr);
    ~Sce_Azi() override;

    bool terminaProgramma() const { return terminaProgramma_; }
    void done(int risultato) override;

protected:
    // Esc does nothing: the window ends by its buttons or its close box only.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Leggi_Lista_TS_AZIENDE();
    void Leggi_TS_AZIENDE_INFO(const QString& codice);
    void sceltaRiga(int indice);
    void chiudiProgramma();
    void codiceDallaLista();
    void creaCollegamentoMenu();

    StatoSuite& stato_;
    std::unique_ptr<ConnessioneSistema> sistema_; // qSYS, from the loading to the closing
    QComboBox* azienda_;
    QLabel* ragioneSociale_[3];
    bool caricata_ = false;
    bool terminaProgramma_ = false;
};
