/*
 * Judges template names and 999# values, lists a template folder and writes the stock print
 * definitions. The checks show nothing themselves: they return a verdict or the message to
 * display. Leggi_Par_Stampa picks entries of kPredefinite and hands each to
 * Crea_Stampa_Predefinita, which saves it through SalvataggioStampe.
 */
#include "prints/templates/windows/DefinizioniDocumenti.h"

#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "prints/SalvataggioStampe.h"
#include "suitedb/DefinizioneStampa.h"

#include <QDir>

namespace DefinizioniDocumenti {

bool famigliaDocumenti(const QString& famiglia) {
    return famiglia == QStringLiteral("1") || famiglia == QStringLiteral("2") ||
           famiglia == QStringLiteral("3");
}

QString rifiutoNomeModello(const QString& nome) {
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return {};
    // Tested before the extension, so a name that fails both checks gets the folder message.
    if (!parteDiPercorsoValida(n))
        return kMessaggioCartelle;
    // The four characters include the dot: "Ordine.rtf" gives ".RTF" and passes, while
    // "Ordine.docx" gives "DOCX" and is refused.
    const QString estensione = n.right(4).toUpper();
    if (estensione != QStringLiteral(".RTF") && estensione != QStringLiteral(".TXT"))
        return kMessaggioEstensione;
    return {};
}

QStringList fileModelli(const QString& cartella) {
    if (cartella.isEmpty())
        return {};
    const QDir dir(cartella);
    if (!dir.exists())
        return {};
    return dir.entryList(QDir::Files, QDir::Name);
}

bool campo999Valido(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return true;
    const auto valore = ConversioniNumeriche::numeroItaliano(t);
    // Text that is not a number yields no value, which is tested before the dereference. Both ends
    // count: 51 and 100 pass, 50 and 101 do not.
    return valore && *valore >= 51 && *valore <= 100;
}

void Crea_Stampa_Predefinita(ContestoSuite& suite, const Predefinita& stampa,
                             const QString& titolo) {
    const DefinizioneStampa definizione{QString::fromLatin1(stampa.nome), QString(), QString(),
                                        QString::fromLatin1(stampa.file)};
    // Inserita is the one outcome announced here; after any other the method ends without a
    // message of its own.
    if (SalvataggioStampe::salvaDefinizione(suite, QString::fromLatin1(stampa.famiglia),
                                            definizione) ==
        SalvataggioStampe::EsitoSalvataggio::Inserita)
        suite.dialoghi.informazione(QStringLiteral("Inserita la stampa <") + definizione.des_sta +
                                        QStringLiteral("> nella lista."),
                                    titolo);
}

void Leggi_Par_Stampa(ContestoSuite& suite, const QString& famiglia, const QString& titolo) {
    for (const Predefinita& stampa : kPredefinite)
        if (famiglia.isEmpty() || famiglia == QString::fromLatin1(stampa.famiglia))
            Crea_Stampa_Predefinita(suite, stampa, titolo);
}

} // namespace DefinizioniDocumenti
