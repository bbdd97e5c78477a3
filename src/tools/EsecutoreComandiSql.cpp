/*
 * Runs a command file line by line against the host databases. esegui checks the file, asks for
 * confirmation, reads it whole, then passes each line through classificaRigaComandi and acts on
 * its type: directives change state, while statements and copies go to eseguiIstruzione and
 * eseguiCopia. The database code in codice_ links the lines, since a directive sets it and later
 * statements read it through databaseDelCodice. A statement that fails is counted or reported and
 * the run goes on; only a refused COPY line stops it.
 */
#include "tools/EsecutoreComandiSql.h"

#include "core/ConnessioneSistema.h"
#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/FileIntero.h"
#include "platform/RiportoFallimenti.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// The procedure name that goes with the failures reported from here.
const QString kSub = QStringLiteral("Tasto_Esecuzione_Comando");

// The codes a DATABASE= directive may name; another code falls back to AZI.
const QStringList kCodici = {QStringLiteral("AZI"), QStringLiteral("COM"), QStringLiteral("SYS"),
                             QStringLiteral("SES"), QStringLiteral("CON"), QStringLiteral("STO")};

// " 12": a number with the blank of its sign.
QString conSegno(qint64 n) {
    // A negative number brings its own minus, so 7 gives " 7", 0 gives " 0" and -7 gives "-7".
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
}

} // namespace

// The order of the tests decides the type: blank line, then lines that begin with '*' or '-', then
// COPY, and what is left is an SQL statement. Keywords are compared in upper case, but testo and
// the file names keep the case they were written in.
RigaComandi classificaRigaComandi(const QString& riga) {
    RigaComandi r;
    r.testo = senzaBlanchi(riga);
    const QString& t = r.testo;
    if (t.isEmpty())
        return r;
    // A marked line never reaches the database: if no directive follows the mark directly, it is a
    // comment. "* DATABASE=SYS", with a blank after the mark, is therefore a comment.
    if (t.front() == u'*' || t.front() == u'-') {
        const QString parola = t.mid(1).toUpper();
        if (parola.startsWith(QStringLiteral("RIMUOVI"))) {
            r.tipo = RigaComandi::Tipo::Rimuovi;
        } else if (parola.startsWith(QStringLiteral("DATABASE="))) {
            r.tipo = RigaComandi::Tipo::Database;
            // The mark and "DATABASE=" take positions 0 to 9, so the code is the three characters
            // from position 10: "-database=sys" gives SYS, and "-DATABASE=XYZ" gives AZI.
            const QString codice = senzaBlanchi(t.mid(10, 3)).toUpper();
            r.codice = kCodici.contains(codice) ? codice : QStringLiteral("AZI");
        } else {
            r.tipo = RigaComandi::Tipo::Commento;
        }
        return r;
    }
    if (t.left(4).toUpper() == QStringLiteral("COPY")) {
        r.tipo = RigaComandi::Tipo::Copia;
        const QString resto = senzaBlanchi(t.mid(4));
        // The first blank parts the two names, so only the destination can hold blanks: "COPY
        // a.txt b c.txt" copies a.txt to "b c.txt". With no blank the destination stays empty, and
        // eseguiCopia refuses the line.
        const qsizetype blank = resto.indexOf(u' ');
        r.sorgente = blank < 0 ? resto : resto.left(blank);
        r.destinazione = blank < 0 ? QString() : senzaBlanchi(resto.mid(blank + 1));
        return r;
    }
    r.tipo = RigaComandi::Tipo::Istruzione;
    return r;
}

// The archive database takes its name from the selected company: STO with company "X" gives
// "AZI_X_STO". The empty result is a signal to eseguiIstruzione, not an error.
QString databaseDelCodice(const QString& codice, const QString& aziendaSel) {
    if (codice == QStringLiteral("SYS"))
        return QStringLiteral("qSYS");
    if (codice == QStringLiteral("SES"))
        return QStringLiteral("qSESSIONI");
    if (codice == QStringLiteral("CON"))
        return QStringLiteral("qCONNESSIONI");
    if (codice == QStringLiteral("STO"))
        return QStringLiteral("AZI_") + aziendaSel + QStringLiteral("_STO");
    return {};
}

// Only a reference to the state is kept, so the state must outlive the runner.
EsecutoreComandiSql::EsecutoreComandiSql(StatoSuite& stato, QString titolo)
    : stato_(stato), titolo_(std::move(titolo)) {}

// Shows an error together with the line number and the text of the command, so that the user can
// find it in the file. It only informs: the caller decides whether the run goes on.
void EsecutoreComandiSql::erroreRiga(const QString& numero, const QString& descrizione,
                                     qint64 numeroRiga, const QString& riga) {
    stato_.dialoghi.critico(QStringLiteral("Si è verificato l'errore ") + numero + u'-' +
                            descrizione + kACapo +
                            QStringLiteral("nella esecuzione del seguente comando della riga") +
                            conSegno(numeroRiga) + QStringLiteral(": ") + riga);
}

// The short form, for errors where the message names no line.
void EsecutoreComandiSql::erroreBreve(const QString& numero, const QString& descrizione) {
    stato_.dialoghi.critico(QStringLiteral("Si è verificato l'errore ") + numero + u'-' +
                            descrizione);
}

// Runs one statement on the database of the current code. Both paths return Avanti even after an
// error, so one bad statement doesn't hold back those after it.
EsecutoreComandiSql::EsitoRiga
EsecutoreComandiSql::eseguiIstruzione(const RigaComandi& riga, qint64 numeroRiga, Esito& esito) {
    const QString nomeDb = databaseDelCodice(codice_, stato_.parametri.Azienda_Sel);
    if (nomeDb.isEmpty()) {
        // Here the code is COM, AZI or still empty, and the last two both mean the company
        // database. These connections belong to the suite and stay open.
        Db& db = codice_ == QStringLiteral("COM") ? stato_.connessioni.comune()
                                                  : stato_.connessioni.azienda();
        // A constraint violation, such as inserting a row that is already there, is only counted
        // and shows no message; the closing message gives the total. Other errors are shown at
        // once.
        const auto r = db.esegui(riga.testo);
        if (r.errore.integrita())
            ++esito.giaPresenti;
        else if (!r.ok())
            erroreRiga(r.errore.numero, r.errore.descrizione, numeroRiga, riga.testo);
        return EsitoRiga::Avanti;
    }
    // A named database: its own connection, opened for this statement alone. A failed
    // opening has shown its message; the statement then fails on the closed connection.
    ConnessioneSistema terza(stato_, nomeDb, ConnessioneSistema::Uso::Propria);
    // Not ours when it failed: a connection left open by someone else stays as it is.
    if (!terza.aperta()) {
        // The statement is not tried; it is reported with the error of a closed object.
        riporta(stato_.dialoghi, Fallimento{kSub, DbError::oggettoChiuso()});
        return EsitoRiga::Avanti;
    }
    const auto r = terza.db().esegui(riga.testo);
    // Closed before the error is reported, so the connection isn't held open while a dialog waits
    // for the user.
    terza.chiudi();
    if (r.errore.integrita())
        ++esito.giaPresenti;
    else if (!r.ok())
        riporta(stato_.dialoghi, Fallimento{kSub, r.errore});
    return EsitoRiga::Avanti;
}

// Copies one file over another. A line without both names, or with the same file twice, stops the
// whole run, while a read or write error is reported and the run goes on.
EsecutoreComandiSql::EsitoRiga EsecutoreComandiSql::eseguiCopia(const RigaComandi& riga,
                                                                qint64 numeroRiga) {
    if (riga.sorgente.isEmpty() || riga.destinazione.isEmpty()) {
        erroreBreve(QStringLiteral("0"),
                    QStringLiteral("Il comando COPY richiede il file di origine e quello di "
                                   "destinazione"));
        return EsitoRiga::Interrompi;
    }
    // The canonical path resolves links and relative parts, so two spellings of one file compare
    // equal. It is empty for a file that does not exist; a missing source skips this test and
    // fails on opening below.
    const QString origine = QFileInfo(riga.sorgente).canonicalFilePath();
    if (!origine.isEmpty() && origine == QFileInfo(riga.destinazione).canonicalFilePath()) {
        erroreBreve(QStringLiteral("0"),
                    QStringLiteral("Il file di origine e quello di destinazione coincidono"));
        return EsitoRiga::Interrompi;
    }
    // Written beside the destination and renamed over it at the end: a copy that fails
    // leaves an existing destination as it was.
    QFile sorgente(riga.sorgente);
    QSaveFile destinazione(riga.destinazione);
    // Returning from here without commit() drops the temporary file, which is what keeps the old
    // destination.
    const auto errore = [&](const QFileDevice& file, const QString& percorso) {
        const ErroreFile e = ErroreFile::daFile(file, percorso);
        erroreRiga(QString::number(e.numero), e.riporto(), numeroRiga, riga.testo);
        return EsitoRiga::Avanti;
    };
    if (!sorgente.open(QIODevice::ReadOnly))
        return errore(sorgente, riga.sorgente);
    if (!destinazione.open(QIODevice::WriteOnly))
        return errore(destinazione, riga.destinazione);
    while (!sorgente.atEnd()) {
        // Blocks of 1 MiB keep memory use level whatever the size of the file.
        const QByteArray blocco = sorgente.read(1 << 20);
        // read() gives an empty array on failure as well as at the end, so the error state has to
        // be asked for.
        if (sorgente.error() != QFileDevice::NoError)
            return errore(sorgente, riga.sorgente);
        if (destinazione.write(blocco) != blocco.size())
            return errore(destinazione, riga.destinazione);
    }
    // Only commit() puts the new content in place; an error in the last writes can also show up
    // first here.
    if (!destinazione.commit())
        return errore(destinazione, riga.destinazione);
    return EsitoRiga::Avanti;
}

// Ends with FileMancante, Annullata, Interrotta or Terminata. The first two mean that no line was
// run; after Interrotta the lines before the stop have already taken effect.
EsecutoreComandiSql::Esito EsecutoreComandiSql::esegui(const QString& cartella,
                                                       const QString& nomeFile,
                                                       const Pannello& pannello) {
    Esito esito;
    const QString percorso = cartella + nomeFile;
    if (nomeFile.isEmpty() || !QFileInfo(percorso).isFile()) {
        stato_.dialoghi.messaggio(QStringLiteral("Il file di comandi richiamato nel percorso ") +
                                      percorso +
                                      QStringLiteral(" non esiste. Impossibile proseguire"),
                                  titolo_, Dialoghi::Icona::Informazione);
        // Still carries the initial value FileMancante, on which the window puts the focus back on
        // the name.
        return esito;
    }
    if (!stato_.dialoghi.domandaSiNo(
            QStringLiteral("Prima di proseguire si raccomanda di fare le copie del Data Base.") +
                kACapo + QStringLiteral("Confermi l'Operazione ?") + kACapo,
            QStringLiteral("Attenzione!"), Dialoghi::Icona::Nessuna)) {
        esito.fine = Esito::Fine::Annullata;
        return esito;
    }

    // Read whole before the first command, so a command that touches the file cannot change the
    // run in progress.
    const FileIntero file = FileIntero::leggi(percorso);
    if (file.errore) {
        erroreBreve(QString::number(file.errore->numero), file.errore->riporto());
        esito.fine = Esito::Fine::Interrotta;
        return esito;
    }
    const QByteArray& contenuto = file.contenuto;

    const auto mostra = [&](const QString& testo) {
        if (pannello)
            pannello(testo);
    };
    // Lines end with CR LF, LF or CR alone.
    QString testo = Cp1252::decode(contenuto);
    // CR LF must go first: replacing the lone CR before it would turn each CR LF into two line
    // ends and double the line numbers. "A\r\nB\r" becomes "A", "B" and an empty tail, which is
    // dropped below.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    QStringList righe = testo.split(u'\n');
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast(); // the end of the last line is no line of its own

    for (const QString& grezza : std::as_const(righe)) {
        // Counts blank lines, comments and directives too, so the number in messages matches the
        // line in a text editor.
        ++esito.righe;
        const RigaComandi riga = classificaRigaComandi(grezza);
        switch (riga.tipo) {
        case RigaComandi::Tipo::Vuota:
        case RigaComandi::Tipo::Commento:
            continue;
        case RigaComandi::Tipo::Rimuovi:
            // Only noted here, so the directive may stand on any line; the file is removed after
            // the last one.
            esito.rimuovi = true;
            continue;
        case RigaComandi::Tipo::Database:
            // Kept in the member, not in a local, so it holds for the following lines and for the
            // next run.
            codice_ = riga.codice;
            continue;
        case RigaComandi::Tipo::Copia:
        case RigaComandi::Tipo::Istruzione:
            break;
        }
        // Counted before the command runs, so failures are included. A file with "-DATABASE=SYS",
        // one UPDATE and "-RIMUOVI" gives righe 3 and eseguite 1.
        ++esito.eseguite;
        mostra(QStringLiteral("Esecuzione comando riga") + conSegno(esito.righe) + riga.testo);
        const EsitoRiga fine = riga.tipo == RigaComandi::Tipo::Copia
                                   ? eseguiCopia(riga, esito.righe)
                                   : eseguiIstruzione(riga, esito.righe, esito);
        // A stopped run shows no closing message and keeps the command file even if RIMUOVI was
        // read.
        if (fine == EsitoRiga::Interrompi) {
            mostra(QString());
            esito.fine = Esito::Fine::Interrotta;
            return esito;
        }
    }
    mostra(QString());

    QString chiusura = QStringLiteral("L'esecuzione del comando è terminato.");
    if (esito.rimuovi)
        chiusura += kACapo + QStringLiteral(" Il file comandi <") + nomeFile +
                    QStringLiteral("> verrà eliminato dalla lista.");
    chiusura += kACapo + QStringLiteral(" Totale righe comando eseguite <") +
                conSegno(esito.eseguite) + QStringLiteral(">.");
    if (esito.giaPresenti > 0)
        chiusura += kACapo + QStringLiteral("di cui N. <") + conSegno(esito.giaPresenti) +
                    QStringLiteral("> già presenti.");
    stato_.dialoghi.messaggio(chiusura, titolo_, Dialoghi::Icona::Informazione);

    QFile comandi(percorso);
    // A failed removal is reported, but the run still counts as Terminata because its commands are
    // done.
    if (esito.rimuovi && !comandi.remove()) {
        const ErroreFile errore = ErroreFile::daFile(comandi, percorso);
        riporta(stato_.dialoghi, Fallimento{kSub, DbError::diFile(errore)});
    }
    esito.fine = Esito::Fine::Terminata;
    return esito;
}
