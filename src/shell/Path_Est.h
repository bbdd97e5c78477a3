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
    // Fields 0 to 4: settings key and label.
    struct Percorso {
        const char* chiave;
        const char* etichetta;
    };
    static const std::array<Percorso, 5> kPercorsi;

    // What an empty field proposes: no program (the desktop's default one for the file's type)
    // for fields 0 to 2, folders of the program folder for 3 and 4.
    static QString predefinito(int campo);

    explicit Path_Est(StatoSuite& stato, QWidget* parent = nullptr);

private:
    void carica();
    void conferma();

    StatoSuite& stato_;
    std::array<QLineEdit*, 5> campi_{};
    QLineEdit* programmaCollegato_;
};
