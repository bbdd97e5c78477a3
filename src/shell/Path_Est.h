#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
struct StatoSuite;

// "Percorsi Programmi Esterni e Parametri per Stampa Documenti": the outside programs and the
// document print folders of the settings file, and, read-only, the program path of the
// suite's entry in the host's menu. Only OK saves.
class Path_Est : public QDialog {
    Q_OBJECT
public:
    // Fields 0 to 4: settings key and the default put in an empty field.
    struct Percorso {
        const char* chiave;
        const char* etichetta;
        const char* predefinito;
    };
    static const std::array<Percorso, 5> kPercorsi;

    explicit Path_Est(StatoSuite& stato, QWidget* parent = nullptr);

private:
    void carica();
    void conferma();

    StatoSuite& stato_;
    std::array<QLineEdit*, 5> campi_{};
    QLineEdit* programmaCollegato_;
};
