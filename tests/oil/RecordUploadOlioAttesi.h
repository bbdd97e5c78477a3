#pragma once

// The records the upload files of the oil register fixture hold after a run of depot 000 over
// March 2025 with the send date 31/03/2025, written out from the record layouts: the three
// movements 101, 102 and 103, the supplier 000100 and the customer 000200, and the names of the
// two files of slot 1's first send.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace RecordUploadOlioAttesi {

inline const QString b80(80, u' ');

inline QString blank(int n) {
    return QString(n, u' ');
}

// The records of the fixture's three movements in a run of March 2025.
inline QString record(const QString& dataNumeroCodiceParte, const QString& campo23,
                      const QString& campo24) {
    return QStringLiteral("RSSMRA80A01H501U;0001234567;0000000001;") + dataNumeroCodiceParte +
           QStringLiteral(";          ;0000000000000;0000000000000;S1        ;          ;"
                          "          ;02;  ;01;") +
           b80 + QStringLiteral(";  ;") + b80 + QStringLiteral(";0000000000000;0000000000000;") +
           campo23 + u';' + campo24 +
           QStringLiteral(";0000000000000;0000000000000;0000000000000;") + blank(20) + u';' +
           blank(300) + u';' + QStringLiteral(" ;").repeated(11) + (blank(17) + u';').repeated(2) +
           QStringLiteral("    ;") + (blank(10) + u';').repeated(2) +
           QStringLiteral("0000000000000;") + blank(8) + u';' + blank(10) + QStringLiteral(";I;");
}

inline const QString kZero = QStringLiteral("0000000000000");
inline const QString kRecord101 =
    record(QStringLiteral("03032025;15        ;03032025;C0        ;0000000100"),
           QStringLiteral("0000000200000"), kZero);
inline const QString kRecord102 =
    record(QStringLiteral("05032025;27/A      ;05032025;S2        ;0000098765"), kZero,
           QStringLiteral("0000000050000"));
inline const QString kRecord103 =
    record(QStringLiteral("07032025;16        ;07032025;C0        ;0000000100"),
           QStringLiteral("0000000091600"), kZero);
inline const QString kSoggetto100 =
    QStringLiteral("RSSMRA80A01H501U;IT;RSSMRA70A01H501X;0000000100;"
                   "FRANTOIO ROSSI") +
    blank(136) + QStringLiteral(";VIA ROMA 1") + blank(140) + QStringLiteral(";  ;058;045;");
inline const QString kSoggetto200 = QStringLiteral("RSSMRA80A01H501U;CE;") + blank(16) +
                                    QStringLiteral(";0000098765;OLEARIA IBERICA SL") + blank(132) +
                                    QStringLiteral(";CALLE MAYOR 1") + blank(137) +
                                    QStringLiteral(";ES;   ;   ;");

inline const QString kOperazioni = QStringLiteral("RSSMRA80A01H501U_20250331_00001_OPERREGI.txt");
inline const QString kAnagrafiche = QStringLiteral("RSSMRA80A01H501U_20250331_00001_ANAGFCTO.txt");

inline QByteArray righeFile(const QStringList& righe) {
    QByteArray b;
    for (const QString& r : righe)
        b += r.toLatin1() + "\r\n";
    return b;
}

} // namespace RecordUploadOlioAttesi
