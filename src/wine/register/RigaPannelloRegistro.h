#pragma once

// The progress text of a movement row of the register scan, also the head of the row filter's
// log lines (which append their warning directly: keep the leading blank).
//
//   pannello->setText(Prepara_Riga_Pannello({riga.tipo, riga.codArt, testa.numero,
//                                            testa.serie, riga.data}));

#include <QDate>
#include <QString>

struct RigaPannello {
    QString ind_tiporiga; // "A" an article row, anything else a comment row
    QString Cod_Art;
    QString Des_Num_Doc;   // of the movement head
    QString sig_serie_doc; // of the movement head, blank when none
    QDate Dat_Doc;
};

QString Prepara_Riga_Pannello(const RigaPannello& riga);
