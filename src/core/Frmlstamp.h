#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
struct StatoStampa;

// "Scelta Stampante": the printer of the suite, its fonts, font kind, bold, orientation, page
// lengths and margins, and the folder for saved output. OK stores them in Q_Lutem.ini and sets
// the printer up with them.
class Frmlstamp : public QDialog {
    Q_OBJECT
public:
    explicit Frmlstamp(StatoStampa& stato, QWidget* parent = nullptr);

    // Folder proposed when the field is left empty.
    static QString cartellaPredefinita();

private:
    void Form_Load();
    void lista_Click(int riga);
    void Carica_Lista_Font_Stampante();
    void Passa_Valori_A_Form();
    void ok_Click();
    void erroreOk(int numero, const QString& descrizione);
    void avviso(const QString& testo);

    StatoStampa& stato_;
    bool In_Caricamento = false;
    QListWidget* Lista_;
    QRadioButton* Orientamento_[2];
    QLineEdit* Path_File_Tmp_;
    QRadioButton* Tipo_Car_[3];
    QLineEdit* Nr_Int_;
    QLineEdit* Nr_Int_O_;
    QLineEdit* Mar_Sup_;
    QLineEdit* Mar_Inf_;
    QCheckBox* St_Grassetto_;
    QComboBox* Fnt_Norm_;
    QComboBox* Fnt_Comp_;
};
