#pragma once

// The controls of the cellar operation window, built once by costruisciControlliQ_G_PROD on
// the window. Members of a control array carry their index in the object name ("Cod_Art_1",
// "DT_0", "Contr_21"); the array holds nullptr where the window has no member (Contr 19).

#include <QColor>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QWidget;
class SerbatoioVaso;
class StrisciaPerdita;

struct ControlliQ_G_PROD {
    // Header.
    QGroupBox* Frm_Car_Var = nullptr;
    QLineEdit* Cod_Doc = nullptr;
    QLabel* Des_Op = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Cod_Dep = nullptr;
    QLabel* Des_Dep = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Ora_Reg = nullptr;
    std::array<QLineEdit*, 2> Alf_Doc{};
    std::array<QLineEdit*, 6> Num_Doc{};
    std::array<QLineEdit*, 2> Cli_For{};
    QLabel* Des_Cli_For = nullptr;
    QLabel* Lb_CliFor = nullptr;
    QLabel* Des_Grp = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    std::array<CampoData*, 10> DT{};

    // Period.
    QGroupBox* Frm_Periodo = nullptr;
    QLineEdit* Anno_Sel = nullptr;
    QComboBox* Tp_Ditta = nullptr;

    // Products.
    std::array<QGroupBox*, 3> Frm_Car{};
    std::array<QLineEdit*, 3> Cod_Art{};
    std::array<QLabel*, 3> Des_Art{};
    std::array<QLineEdit*, 3> Qta{};
    std::array<QLineEdit*, 3> Prezzo{};
    std::array<QLabel*, 3> Lb_Pz{};
    std::array<QLabel*, 3> Lb_Lotto{};
    std::array<QLabel*, 10> Lb_Um{};

    // Vessels.
    std::array<QGroupBox*, 3> Frm_Rec{};
    std::array<QComboBox*, 3> Lista_Rec{};
    std::array<QListView*, 3> List_Mov{};
    std::array<QLabel*, 3> Label8{};
    // Tank Rec_Vuo_n with its cover Rec_Pie_n; overflow strip Per_Vuo_n with its cover Per_Pie_n.
    std::array<SerbatoioVaso*, 3> Rec_Vuo{};
    std::array<QWidget*, 3> Rec_Pie{};
    std::array<StrisciaPerdita*, 3> Per_Vuo{};
    std::array<QWidget*, 3> Per_Pie{};
    std::array<QLabel*, 6> Capacita{};

    // Notes and summary.
    QGroupBox* Frm_Nt_cr = nullptr;
    std::array<QLineEdit*, 3> Nota{};
    QGroupBox* Frm_Note = nullptr;
    QListWidget* List_Note = nullptr;

    // Ageing.
    QGroupBox* Frm_Inv = nullptr;
    std::array<QCheckBox*, 4> Ciclo_Inv{};
    QCheckBox* Inizio_Aff = nullptr;
    QLabel* Label26 = nullptr;

    // Seals, bottling register annotation, DOP/IGP data, certification.
    std::array<QLineEdit*, 23> Contr{};
    QGroupBox* Frm_Imb = nullptr;
    QGroupBox* Frm_Nt_Ri = nullptr;
    QComboBox* Tp_Op = nullptr;
    QComboBox* Tp_Vino = nullptr;
    QGroupBox* Frm_Dop = nullptr;
    QGroupBox* Frm_Appr = nullptr;
    QLabel* Lb_Au_CCIAA = nullptr;
    QLabel* Lb_Dt_CCIAA = nullptr;

    // Buttons and company line.
    QPushButton* Cmd_Salva = nullptr;
    QPushButton* Cmd_Par = nullptr;
    QPushButton* CmdExit = nullptr;
    QPushButton* Help = nullptr;
    QLabel* Ultima_riga = nullptr;
};

// Builds every control of the window, with captions, tips and fixed lists, laid out on it.
ControlliQ_G_PROD costruisciControlliQ_G_PROD(QWidget* finestra);

// Background of a box or of a gauge part.
void coloraSfondo(QWidget* campo, const QColor& colore);
