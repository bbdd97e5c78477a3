/*
 * Cleans and joins folder and file names purely as text, without looking at the disk;
 * unisciPercorso builds on the form that cartellaNormalizzata gives.
 */
#include "platform/Percorsi.h"

#include <QDir>

QString cartellaNormalizzata(const QString& cartella) {
    QString risultato = cartella.trimmed();
    risultato.replace(u'\\', u'/');
    // The size test spares the root: "/" stays, while "C:\dati\\" ends as "C:/dati".
    while (risultato.size() > 1 && risultato.endsWith(u'/'))
        risultato.chop(1);
    return risultato;
}

QString unisciPercorso(const QString& cartella, const QString& nomeFile) {
    const QString base = cartellaNormalizzata(cartella);
    QString nome = nomeFile;
    while (nome.startsWith(u'/') || nome.startsWith(u'\\'))
        nome.remove(0, 1);
    if (base.isEmpty())
        return nome;
    // After normalisation only the root still ends with "/": "/" and "a.txt" give "/a.txt".
    return base.endsWith(u'/') ? base + nome : base + u'/' + nome;
}

bool parteDiPercorsoValida(const QString& parte) {
    return !parte.contains(u'/') && !parte.contains(u'\\') && !parte.contains(QChar(0)) &&
           !parte.contains(QLatin1String(".."));
}

QString cartellaConSeparatore(const QString& cartella) {
    const QString testo = cartella.trimmed();
    if (testo.isEmpty() || testo.endsWith(u'/') || testo.endsWith(u'\\'))
        return testo;
    return testo + QDir::separator();
}
