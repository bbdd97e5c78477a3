/*
 * Opens a manual by bare file name from the program folder, or tells the user it was not found
 * there.
 */
#include "core/Manuali.h"

#include "core/StatoSuite.h"
#include "platform/Desktop.h"
#include "platform/Dialoghi.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

void Leggi_Manuale(StatoSuite& stato, const QString& nomeManuale) {
    const QString cartella = QDir::toNativeSeparators(ProgramFolder::path());
    // A bare file name: nothing outside the program folder is opened.
    const QString nome = QFileInfo(nomeManuale).fileName();
    const QFileInfo file(QDir(ProgramFolder::path()).filePath(nome));
    // A name with a folder part fails the comparison: "sub/a.pdf" gives "a.pdf", which differs
    // from what was passed, so it is told as not found.
    if (nome.isEmpty() || nome != nomeManuale || !file.isFile()) {
        stato.dialoghi.informazione(QStringLiteral("il manuale <") + nomeManuale +
                                    QStringLiteral("> non è stato trovato in <") + cartella + u'>');
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    stato.desktop.apri(url);
}
