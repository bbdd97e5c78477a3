#pragma once

#include "core/ContestoFinestra.h"
#include "platform/AvvioProgramma.h"
#include "tools/EsecutoreComandiSql.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

// "Esecuzione Comandi SQL su Data Base di q/": runs a command file of its folder, lists the
// files, opens one in the text editor (the configured one, else the desktop's program for
// text files) and keeps folder and extension in the settings.
class Q_CMDSQL final : public QWidget {
    Q_OBJECT
public:
    // Starts a program on a file without waiting; 0 when started, else the system's error
    // number. The program gets an argument list, never a shell line.
    using AvviaEditor = AvviaProgramma;
    static int avviaStaccato(const QString& programma, const QStringList& argomenti);

    explicit Q_CMDSQL(const ContestoFinestra& contesto, AvviaEditor avvia = avviaStaccato,
                      QWidget* parent = nullptr);

    const EsecutoreComandiSql& esecutore() const { return esecutore_; }
    // "" when the desktop's program for text files is used.
    const QString& percorsoEditor() const { return editor_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void carica();
    void Leggi_Lista_Cmd();
    void Personalizza();
    void Tasto_Salva();
    void Tasto_Fine();
    void Tasto_Esecuzione_Comando();
    void variaTesto();
    bool lasciaNomeTesto();
    bool lasciaEstensione();
    void lasciaPercorso();

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    AvviaEditor avvia_;
    EsecutoreComandiSql esecutore_;
    QString editor_;
    bool parametriVariati_ = false;

    QGroupBox* frame6_;
    QLineEdit* pathFile_;
    QLineEdit* estFile_;
    QPushButton* cmdSalva_;
    QCheckBox* modPar_;
    QComboBox* listaCmd_;
    QLineEdit* nomeTesto_;
    QPushButton* cmdEdit_;
    QLabel* pannello_;
};
