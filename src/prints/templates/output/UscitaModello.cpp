/*
 * Reads template files into lines, writes finished documents and has the desktop open them. Folder
 * and name pairs are joined by percorsoNellaCartella, which refuses names that are no entry of the
 * folder; scriviDocumento instead takes a path already made. leggiModello can reuse the lines of
 * the last template through a record owned by the caller, and the mark search reads through it
 * without that record.
 */
#include "prints/templates/output/UscitaModello.h"

#include "platform/Cp1252.h"
#include "platform/Desktop.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/FileIntero.h"
#include "platform/FileUscita.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace StampeDocumenti {

void modelloMancanteUscita(Dialoghi& dialoghi, const QString& nome) {
    dialoghi.critico(QStringLiteral("Il file immagine <") + nome +
                     QStringLiteral("> non è stato trovato. Impossibile proseguire."));
}

// A last line with no ending is kept, and an ending at the very end adds no empty line: "a", CR
// LF, CR LF, "b" gives "a", an empty line and "b".
QStringList righeModello(const QByteArray& contenuto) {
    const QString testo = Cp1252::decode(contenuto);
    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar ch = testo[i];
        if (ch != u'\r' && ch != u'\n')
            continue;
        righe.append(testo.mid(inizio, i - inizio));
        // The LF of a CR LF pair is skipped here, otherwise it would count as a second, empty
        // line.
        if (ch == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.append(testo.mid(inizio));
    return righe;
}

// The length is kept, but different codes can give the same name: "A/1" and "A.1" both become
// "A_1".
QString codiceNomeFile(const QString& codice) {
    QString result = codice;
    for (QChar& ch : result) {
        const char16_t u = ch.unicode();
        const bool ammesso = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                             (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!ammesso)
            ch = u'_';
    }
    return result;
}

std::optional<QString> percorsoNellaCartella(const QString& cartella, const QString& nome) {
    // An empty name and "." would stand for the folder itself, so they are refused along with
    // names that are no valid path part.
    if (nome.isEmpty() || nome == u"." || !parteDiPercorsoValida(nome))
        return std::nullopt;
    // A name with no separator and no ".." is an entry of any folder, but of no folder at all.
    const QString base = cartellaNormalizzata(cartella);
    if (base.isEmpty())
        return std::nullopt;
    // A folder that already ends in a slash, as a root does, gets no second one.
    return base.endsWith(u'/') ? base + nome : base + u'/' + nome;
}

bool documentoTenutoAperto(const QString& cartella, const QString& nome) {
    // The lock file alone is enough to report the document as held, even when the document itself
    // is writable.
    const auto blocco = percorsoNellaCartella(cartella, QStringLiteral(".~lock.") + nome + u'#');
    if (blocco && QFileInfo::exists(*blocco))
        return true;
    const auto percorso = percorsoNellaCartella(cartella, nome);
    if (!percorso)
        return false;
    // Held when it could not be opened for appending: not a file, or not writable.
    const QFileInfo documento(*percorso);
    // A document that does not exist yet is not held.
    return documento.exists() && (!documento.isFile() || !documento.isWritable());
}

Lettura<QStringList> leggiModello(const QString& cartella, const QString& nome,
                                  const QString& procedura, ContestoFusione::ModelloLetto* letto) {
    const auto percorso = percorsoNellaCartella(cartella, nome);
    const QFileInfo info = percorso ? QFileInfo(*percorso) : QFileInfo();
    if (!percorso || !info.isFile())
        return {Esito::kNonTrovato};
    // One record serves any template, so the path must match along with the size and the time
    // before its lines are reused.
    if (letto && letto->percorso == *percorso && letto->dimensione == info.size() &&
        letto->modificato == info.lastModified())
        return {Esito::kTrovato, letto->righe};
    const FileIntero file = FileIntero::leggi(*percorso);
    if (file.errore)
        return Lettura<QStringList>::fallita(procedura, DbError::diFile(*file.errore));
    QStringList righe = righeModello(file.contenuto);
    // The record is refilled only after a good read and takes its own copy of the lines, which
    // must happen before the move below empties the local list.
    if (letto)
        *letto = {*percorso, info.lastModified(), info.size(), righe};
    return {Esito::kTrovato, std::move(righe)};
}

std::optional<ErroreFile> scriviDocumento(const QString& percorso, const QByteArray& contenuto) {
    FileUscita uscita = apriFileUscita(percorso, ModoUscita::Svuota);
    std::optional<ErroreFile> errore = uscita.errore;
    // The flush is part of the check because write may only fill a buffer, and a full disk can
    // then show up at the flush. The file pointer is used only when the opening gave no error.
    if (!errore && (uscita.file->write(contenuto) != contenuto.size() || !uscita.file->flush()))
        errore = ErroreFile::daFile(*uscita.file, percorso);
    return errore;
}

void Ricerca_Car_Spec_Su_File(Dialoghi& dialoghi, qint16& Salta, const QString& Str_Spec,
                              const QString& cartella, const QString& nome, qint16& ok) {
    // Both results are cleared first, so a template that cannot be read leaves the same values as
    // a mark that is not found.
    Salta = 0;
    ok = 0;
    const auto righe = leggiModello(cartella, nome, QStringLiteral("Ricerca_Car_Spec_Su_File"));
    if (righe.esito == Esito::kNonTrovato) {
        // The message shows the full path, or the bare name when the name was refused and has no
        // path.
        modelloMancanteUscita(dialoghi, percorsoNellaCartella(cartella, nome).value_or(nome));
        Salta = 1;
        return;
    }
    // A template that cannot be read ends the search silently; the document reports it.
    if (!righe.trovato())
        return;
    for (const QString& riga : righe.valore) {
        if (riga.contains(Str_Spec)) {
            ok = 1;
            return;
        }
    }
}

bool Stampa_File_Rtf(Desktop& desktop, const QString& Path_File, const QString& Nome_File) {
    const auto percorso = percorsoNellaCartella(Path_File, Nome_File);
    // The path is made absolute because a file URL built from a relative one would not locate the
    // document for another program.
    return percorso && desktop.apri(QUrl::fromLocalFile(QFileInfo(*percorso).absoluteFilePath()));
}

void avvisoDocumentiNonAperti(Dialoghi& dialoghi, const ContestoFusione& contesto) {
    const qsizetype n = contesto.Documenti_Non_Aperti.size();
    if (n <= 0)
        return;
    const QString cartella =
        QDir::toNativeSeparators(QFileInfo(contesto.Path_File_Rtf).absoluteFilePath());
    const QString testo =
        n == 1
            ? QStringLiteral("Il sistema non ha potuto aprire il documento stampato.") + kACapo +
                  QStringLiteral("Il documento è nella cartella ")
            : QStringLiteral("Il sistema non ha potuto aprire n. <%1> documenti stampati.").arg(n) +
                  kACapo + QStringLiteral("I documenti sono nella cartella ");
    dialoghi.avviso(testo + cartella, contesto.titoloFinestra);
}

} // namespace StampeDocumenti
