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

namespace {

void modelloMancanteUscita(Dialoghi& dialoghi, const QString& nome) {
    dialoghi.critico(QStringLiteral("Il file immagine <") + nome +
                     QStringLiteral("> non è stato trovato. Impossibile proseguire."));
}

} // namespace

QStringList righeModello(const QByteArray& contenuto) {
    const QString testo = Cp1252::decode(contenuto);
    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar ch = testo[i];
        if (ch != u'\r' && ch != u'\n')
            continue;
        righe.append(testo.mid(inizio, i - inizio));
        if (ch == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.append(testo.mid(inizio));
    return righe;
}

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
    if (nome.isEmpty() || nome == u"." || !parteDiPercorsoValida(nome))
        return std::nullopt;
    // A name with no separator and no ".." is an entry of any folder, but of no folder at all.
    const QString base = cartellaNormalizzata(cartella);
    if (base.isEmpty())
        return std::nullopt;
    return base.endsWith(u'/') ? base + nome : base + u'/' + nome;
}

bool documentoTenutoAperto(const QString& cartella, const QString& nome) {
    const auto blocco = percorsoNellaCartella(cartella, QStringLiteral(".~lock.") + nome + u'#');
    if (blocco && QFileInfo::exists(*blocco))
        return true;
    const auto percorso = percorsoNellaCartella(cartella, nome);
    if (!percorso)
        return false;
    // Held when it could not be opened for appending: not a file, or not writable.
    const QFileInfo documento(*percorso);
    return documento.exists() && (!documento.isFile() || !documento.isWritable());
}

std::optional<QStringList> leggiModello(Dialoghi& dialoghi, const QString& cartella,
                                        const QString& nome, const QString& messaggioNome,
                                        const QString& procedura,
                                        ContestoFusione::ModelloLetto* letto) {
    const auto percorso = percorsoNellaCartella(cartella, nome);
    const QFileInfo info = percorso ? QFileInfo(*percorso) : QFileInfo();
    if (!percorso || !info.isFile()) {
        modelloMancanteUscita(dialoghi, percorso ? messaggioNome : nome);
        return std::nullopt;
    }
    if (letto && letto->percorso == *percorso && letto->dimensione == info.size() &&
        letto->modificato == info.lastModified())
        return letto->righe;
    const FileIntero file = FileIntero::leggi(*percorso);
    if (file.errore) {
        // The search ends silently; a document reports it.
        if (!procedura.isEmpty())
            dialoghi.critico(testoErroreSub(procedura, QString::number(file.errore->numero),
                                            file.errore->riporto()));
        return std::nullopt;
    }
    QStringList righe = righeModello(file.contenuto);
    if (letto)
        *letto = {*percorso, info.lastModified(), info.size(), righe};
    return righe;
}

std::optional<ErroreFile> scriviDocumento(const QString& percorso, const QByteArray& contenuto) {
    FileUscita uscita = apriFileUscita(percorso, ModoUscita::Svuota);
    std::optional<ErroreFile> errore = uscita.errore;
    if (!errore && (uscita.file->write(contenuto) != contenuto.size() || !uscita.file->flush()))
        errore = ErroreFile::daFile(*uscita.file, percorso);
    return errore;
}

void Ricerca_Car_Spec_Su_File(Dialoghi& dialoghi, qint16& Salta, const QString& Str_Spec,
                              const QString& cartella, const QString& nome, qint16& ok) {
    Salta = 0;
    ok = 0;
    const auto percorso = percorsoNellaCartella(cartella, nome);
    const bool trovato = percorso && QFileInfo(*percorso).isFile();
    const auto righe = leggiModello(dialoghi, cartella, nome, percorso.value_or(nome), QString());
    if (!righe) {
        if (!trovato)
            Salta = 1;
        return;
    }
    for (const QString& riga : *righe) {
        if (riga.contains(Str_Spec)) {
            ok = 1;
            return;
        }
    }
}

bool Stampa_File_Rtf(Desktop& desktop, const QString& Path_File, const QString& Nome_File) {
    const auto percorso = percorsoNellaCartella(Path_File, Nome_File);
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
