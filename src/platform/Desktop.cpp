/*
 * Passes the URL to QDesktopServices and returns its result unchanged.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>

bool DesktopQt::apri(const QUrl& indirizzo) {
    return QDesktopServices::openUrl(indirizzo);
}
