#pragma once

// The export of the DDT not to be invoiced: the period's DDT of the second kind and the return
// DDT, one 50-character line per movement row, into the customers' file and the returns file,
// each document written marked as exported (flg_trasf of its footer). A document is claimed
// before its lines are written and its mark committed after them: one taken meanwhile by
// another workstation is left out, and a failed write or a refused mark stops the run with the
// document's lines cut from its file.
//
//   SelezioneDdt s{.Data_Da = "20150301", .Data_A = "20150331", .tipoDdt2 = "DT2"};
//   ContatoriDdt n;
//   Genera_File_DDT(host, s, cartella + "DDT2_20150331.txt", cartella + "RESI_20150331.txt", n);

#include <QString>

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
    qint16 Num_DDT_Clienti = 0;
    qint16 Num_DDT_Resi = 0;
    qint64 giaEsportati = 0; // taken meanwhile by another workstation
    bool interrotta = false; // stopped by a failed write or a refused mark (told already)
};

// No head in the period: no file, both counters 0. A failed write of a document's lines and a
// mark that cannot be set (a document without footer row among them) stop the run, told with
// the document and the file; other failures are reported under "Genera_File_DDT" and the run
// goes on with the next step. disco: the file steps, null for the disk itself.
void Genera_File_DDT(const ContestoHost& contesto, const SelezioneDdt& selezione,
                     const QString& fileClienti, const QString& fileResi, ContatoriDdt& contatori,
                     const std::function<void(const QString&)>& pannello = {},
                     DiscoRecord* disco = nullptr);
