/*
 * Turns failures on disk into either a Retry/Cancel question or a plain message, and builds the
 * repeated attempts on that answer. riprovaSuDisco makes the choice; the two loops below call it
 * after each failure and go on only while it returns true. The folder and path-part helpers stand
 * apart: one hands its failure back without telling the user, the other tells it and offers no
 * retry.
 */
#include "core/RiprovaDisco.h"

#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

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
    // An empty text means that no question fits this kind of failure, so it is only told and the
    // caller gets false, as after a Cancel.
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

std::optional<ErroreFile> creaCartellaUnLivello(const QString& cartella) {
    if (QFileInfo(cartella).isDir())
        return std::nullopt;
    // QDir::mkdir returns only true or false, so the reason is read from errno; clearing it first
    // keeps an older error from being taken for this one.
    errno = 0;
    if (QDir().mkdir(cartella))
        return std::nullopt;
    // Saved at once, because the file checks that follow may change errno.
    const int numero = errno;
    // mkdir also fails when the folder has appeared since the first check, and that counts as
    // success.
    if (QFileInfo(cartella).isDir())
        return std::nullopt;
    // The failure found on the folder above is reported as a missing path, under the name of the
    // folder that was asked for.
    if (const auto manca = ErroreFile::seManca(QFileInfo(cartella).absolutePath())) {
        ErroreFile e = *manca;
        e.tipo = ErroreFile::Tipo::PercorsoMancante;
        e.percorso = cartella;
        return e;
    }
    // When the system left no number, the failure is given as access denied, so that it never
    // carries 0.
    return ErroreFile::daNumero(numero != 0 ? numero : EACCES, cartella);
}

bool passoRiprovato(Dialoghi& dialoghi, const QString& titolo,
                    const std::function<std::optional<ErroreFile>()>& passo,
                    AltroErroreDisco altro) {
    for (;;) {
        // The whole step runs again after each Retry, so passo must be able to start over after an
        // attempt that stopped halfway.
        const auto errore = passo();
        if (!errore)
            return true;
        if (!riprovaSuDisco(*errore, dialoghi, titolo, altro))
            return false;
    }
}

bool presenteRiprovando(const QString& percorso, const QString& mancante, Dialoghi& dialoghi,
                        const QString& titolo, const SondaPercorso& sonda) {
    for (;;) {
        const auto errore = sonda(percorso);
        if (!errore)
            return true;
        // Tested before riprovaSuDisco, which has no question for these two kinds and would
        // replace the caller's own message with its general one.
        if (errore->tipo == ErroreFile::Tipo::NonTrovato ||
            errore->tipo == ErroreFile::Tipo::PercorsoMancante) {
            dialoghi.informazione(mancante, titolo);
            return false;
        }
        if (!riprovaSuDisco(*errore, dialoghi, titolo))
            return false;
    }
}
