#include "core/RiprovaDisco.h"

#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"

#include <QApplication>

bool riprovaSuDisco(const ErroreFile& errore, Dialoghi& dialoghi, const QString& titolo,
                    AltroErroreDisco altro, const QString& nonPronto) {
    QString testo;
    if (errore.tipo == ErroreFile::Tipo::ProtettoScrittura)
        testo = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
    else if (errore.tipo == ErroreFile::Tipo::DiscoPieno)
        testo = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
    else if (errore.tipo == ErroreFile::Tipo::NonPronto)
        testo = nonPronto.isEmpty() ? QStringLiteral("Inserire il disco nell' unità A") : nonPronto;
    else if (errore.tipo == ErroreFile::Tipo::NomeNonValido)
        testo = QStringLiteral("Inserire il disco nell' unità <A>");
    if (testo.isEmpty()) {
        QApplication::beep();
        const QString numero =
            QStringLiteral("Si è verificato l'errore ") + QString::number(errore.numero);
        dialoghi.informazione(
            altro == AltroErroreDisco::Riporto
                ? numero + u' ' + errore.riporto()
                : numero + QStringLiteral(". l'esecuzione del programma riprende dalla riga "
                                          "successiva"),
            titolo);
        return false;
    }
    return dialoghi.riprovaAnnulla(testo, titolo, Dialoghi::Icona::Informazione);
}

bool parteDiPercorsoAmmessa(const QString& parte, const QString& cosa, Dialoghi& dialoghi,
                            const QString& titolo) {
    if (parteDiPercorsoValida(parte))
        return true;
    dialoghi.messaggio(QStringLiteral("Il ") + cosa + QStringLiteral(" <") + parte +
                           QStringLiteral("> contiene \"/\", \"\\\" o \"..\": non può dare il "
                                          "nome a una cartella o a un file."),
                       titolo, Dialoghi::Icona::Informazione);
    return false;
}
