#pragma once

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading back a workbook of one sheet written by CartellaLavoro (its text cells).

// A part of the workbook's package, as text.
inline QString parteCartellaLavoro(const QString& file, const QString& parte) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, parte});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Every text cell by its reference ("A1", "B1" ...), as the sheet and its shared strings hold it.
inline QMap<QString, QString> celleCartella(const QString& file) {
    const auto decodifica = [](QString testo) {
        testo.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        testo.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        testo.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        testo.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        return testo;
    };
    QStringList stringhe;
    static const QRegularExpression si(QStringLiteral("<si><t[^>]*>(.*?)</t></si>"));
    for (auto m = si.globalMatch(parteCartellaLavoro(file, QStringLiteral("xl/sharedStrings.xml")));
         m.hasNext();)
        stringhe << decodifica(m.next().captured(1));
    QMap<QString, QString> celle;
    static const QRegularExpression cella(
        QStringLiteral("<c r=\"([A-Z]+\\d+)\"[^>]*t=\"s\"[^>]*><v>(\\d+)</v></c>"));
    for (auto m = cella.globalMatch(
             parteCartellaLavoro(file, QStringLiteral("xl/worksheets/sheet1.xml")));
         m.hasNext();) {
        const auto trovata = m.next();
        celle[trovata.captured(1)] = stringhe.value(trovata.captured(2).toInt());
    }
    return celle;
}

// The sheet's rows from the first to the last written, each up to its last text cell (columns
// A to Z); a cell not written reads "".
inline QList<QStringList> righeCartella(const QString& file) {
    const QMap<QString, QString> celle = celleCartella(file);
    static const QRegularExpression riferimento(QStringLiteral("^([A-Z])(\\d+)$"));
    QMap<int, QStringList> righe;
    int ultima = 0;
    for (auto it = celle.cbegin(); it != celle.cend(); ++it) {
        const auto r = riferimento.match(it.key());
        if (!r.hasMatch())
            continue;
        const int riga = r.captured(2).toInt();
        const int colonna = r.captured(1).at(0).unicode() - u'A';
        QStringList& valori = righe[riga];
        while (valori.size() <= colonna)
            valori << QString();
        valori[colonna] = it.value();
        ultima = qMax(ultima, riga);
    }
    QList<QStringList> tutte;
    for (int riga = 1; riga <= ultima; ++riga)
        tutte << righe.value(riga);
    return tutte;
}
