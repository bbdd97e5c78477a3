/*
 * Runs one import from the window's checks to the closing messages, with the engine doing the
 * reading and the window adding its own steps through passi. Control passes through checks,
 * source, output device and log file, and a failure at any of these ends the run before the engine
 * starts. After the engine has run, the number of items taken decides what is remembered and which
 * message is shown. The log is closed last, just before the errors are reported.
 */
#include "exchange/CorsaImport.h"

#include "core/ContestoFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/FileUtente.h"
#include "core/ParametriGenerali.h"
#include "core/RegoleUscita.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/Desktop.h"
#include "platform/Dialoghi.h"
#include "platform/FileLog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QUrl>
#include <QWidget>

namespace {

// The end of the output of a run: the panel cleared, the output closed, a beep.
void chiudiVideoImport(StatoSuite& suite, const PannelloImport& pannello) {
    pannello.pulisci();
    chiudi_dispositivo(suite.stampa);
    QApplication::beep();
}

void avvisaErroriImport(const ErroriImport& errori, StatoSuite& suite, const FileLog& log,
                        const QString& titolo) {
    // Message and log are independent: a run may give either, both or neither.
    if (!errori.messaggio.isEmpty())
        suite.dialoghi.informazione(errori.messaggio, titolo);
    switch (errori.log) {
    case ErroriImport::Log::Chiuso:
        break;
    case ErroriImport::Log::Aperto:
        apriFileUtente(suite.desktop, suite.dialoghi, log.percorso(), titolo);
        break;
    case ErroriImport::Log::ApertoSenzaAvviso:
        suite.desktop.apri(QUrl::fromLocalFile(log.percorso()));
        break;
    }
}

} // namespace

void eseguiImport(const ContestoImport& finestra, MotoreImport& motore, const PassiImport& passi) {
    const auto guardia = finestra.regole.guardia();
    StatoSuite& suite = finestra.contesto.stato();
    Dialoghi& dialoghi = suite.dialoghi;
    // The optional steps in passi are tested before use, so a window may leave them empty. A false
    // from controlli ends the run without a message from here.
    if (passi.controlli && !passi.controlli())
        return;
    if (!motore.verificaOrigine(dialoghi, finestra.titolo)) {
        if (passi.fuocoSenzaOrigine)
            passi.fuocoSenzaOrigine->setFocus();
        return;
    }
    if (passi.origineTrovata)
        passi.origineTrovata();
    if (passi.uscita) {
        suite.stampa.dispositivo.Nome_File_Stampa = passi.uscita->nomeFile;
        suite.stampa.dispositivo.Dispositivo_Stampa = passi.uscita->dispositivo;
    } else {
        suite.stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
    }
    // Returns before the wait cursor and the log exist; chiudiVideoImport is not called because
    // the output did not open.
    if (Init_Dispositivo(suite.stampa, 0) == -1)
        return;
    CursoreAttesa attesa;
    const QString cartellaLog = Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                                 kSezioneAmbiente, suite.fileImpostazioni);
    FileLog log(cartellaLog, motore.nomeLog());
    if (const auto& errore = log.erroreCreazione()) {
        // The output is already open at this point, so this early exit has to close it too.
        chiudiVideoImport(suite, finestra.pannello);
        dialoghi.critico(logNonCreato(*errore), finestra.titolo);
        return;
    }
    const ContestoHost host = contestoHost(finestra.contesto);
    const PannelloImport& pannello = finestra.pannello;
    motore.esegui(host, log, [&pannello](const QString& testo) { pannello.mostra(testo); });
    const int acquisiti = motore.acquisiti();
    // A run that took nothing skips ricorda, so what the window remembers of the last import is
    // not overwritten.
    if (acquisiti > 0 && passi.ricorda)
        passi.ricorda();
    chiudiVideoImport(suite, pannello);
    if (passi.finita)
        passi.finita();
    const TestiFineImport testi = motore.testiFine();
    // A refused source gets no closing message, though its errors are still reported below.
    // Otherwise 12 items give fatto, "12" and unita joined, and 0 gives nessuno.
    if (!motore.origineRifiutata())
        dialoghi.informazione(acquisiti > 0 ? testi.fatto + QString::number(acquisiti) + testi.unita
                                            : testi.nessuno);
    // Closed before the errors are reported, because that step may open the same file in another
    // program.
    chiudiLog(log, dialoghi, finestra.titolo);
    avvisaErroriImport(motore.errori(log, cartellaLog), suite, log, finestra.titolo);
}

// The label wins when there is one; without it barra_ is used unchecked, so one of the two must be
// set.
void PannelloImport::mostra(const QString& testo) const {
    if (etichetta_)
        etichetta_->setText(testo);
    else
        barra_->showMessage(testo);
}

void PannelloImport::pulisci() const {
    if (etichetta_)
        etichetta_->clear();
    else
        barra_->clearMessage();
}

QString logNonCreato(const ErroreFile& errore) {
    return QStringLiteral("Il file di log <") + QDir::toNativeSeparators(errore.percorso) +
           QStringLiteral("> non può essere creato: ") + errore.descrizione +
           QStringLiteral(". Impossibile proseguire");
}

// A failed close is only reported; the caller goes on to the import's errors.
void chiudiLog(FileLog& log, Dialoghi& dialoghi, const QString& titolo) {
    if (const auto errore = log.chiudi())
        dialoghi.critico(errore->riporto(), titolo);
}
