#pragma once

// The export of the DDT not to be invoiced: the period's DDT of the second kind and the return
// DDT, one 50-character line per movement row, into the customers' file and the returns file,
// each document written marked as exported (flg_trasf of its footer). A document is claimed
// before its lines are written and its mark committed after them: one taken meanwhile by
// another workstation is left out; one whose mark cannot be set (no footer row) is reported
// under "Scrive_VN_DOCUMENTO", left out of the files and unmarked, and the run goes on; a failed
// write or a mark the database fails stops the run with the document's lines cut from its file.
// The two files are delivered through ConsegnaFile: one run per folder, temporary names until
// the end, what a killed run left recovered and told by the next one, which stops there.
//
//   SelezioneDdt s{.Data_Da = "20150301", .Data_A = "20150331", .tipoDdt2 = "DT2"};
//   ContatoriDdt n;
//   Genera_File_DDT(host, s, cartella + "DDT2_20150331.txt", cartella + "RESI_20150331.txt", n);

#include <QString>
#include <QStringList>

#include <functional>

class DiscoRecord;
struct ContestoHost;

struct SelezioneDdt {
    QString Data_Da; // yyyymmdd
    QString Data_A;
    // The number range: N_DDT(0) empty takes every number.
    QString daNumero;
    QString daSerie;
    QString aNumero;
    QString aSerie;
    bool ancheEsportati = false; // Elab_Gia_Trasf
    bool soloResi = false;       // Solo_Resi: rows with a positive price are not written
    QString tipoDdt2;            // Tx_Par_Tra(6)
    QString clienteResi;         // Tx_Par_Tra(8): its documents go to the returns file
};

struct ContatoriDdt {
    int Num_DDT_Clienti = 0;
    int Num_DDT_Resi = 0;
    qint64 giaEsportati = 0; // taken meanwhile by another workstation
    int nonMarcati = 0;      // left out, their mark refused (reported)
    // Stopped (told already): an interrupted run recovered, the folder busy, a failed write or
    // a mark the database failed.
    bool interrotta = false;
    QStringList fileConsegnati; // the files delivered, under their final names
};

// The run's name in the record of the runs in progress, and what it sends.
inline const QString kEsportazioneDdtTerminali = QStringLiteral("EXPORT_DDT_TERMINALI");
inline const QString kVociDdtTerminali = QStringLiteral("DDT");

// No head in the period: no file, both counters 0. A failed write of a document's lines and a
// mark the database fails stop the run, told with the document and the file; a document whose
// mark is refused (no footer row) is reported and left out; other failures are reported under
// "Genera_File_DDT" and the run goes on with the next step. Both files stand in one folder.
// disco: the file steps, null for the disk itself.
void Genera_File_DDT(const ContestoHost& contesto, const SelezioneDdt& selezione,
                     const QString& fileClienti, const QString& fileResi, ContatoriDdt& contatori,
                     const std::function<void(const QString&)>& pannello = {},
                     DiscoRecord* disco = nullptr);
