#pragma once

// Files of fixed-length records handed to outside programs: record n of a file of length L is
// bytes (n-1)*L to n*L-1, one Windows-1252 byte per character, no header. Each window gives its
// own table of files (file number, the box holding its name, the record length).
//
//   FileRecordExport file({{5, 5, 217}, {6, 6, 171}});
//   if (file.verificaEsistenzaFilesExport(cartella, casella, dialoghi, titolo) == 1) return;
//   int rw = 1;
//   if (auto e = file.rwRecord(5, file.nomeFile(cartella, nome), rw, ++n, riga)) ...
//   auto trovato = file.ricercaRecordSuFile(percorso, codice);   // trovato.rec, 0 none

#include "platform/ErroreFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Dialoghi;
class FileTelematico;

struct VoceFileRecord {
    int numero = 0;    // the file number the callers pass (punt)
    int casella = 0;   // the parameter box that holds the file's name
    int lunghezza = 0; // the record length in bytes
};

// The file-system steps of the record files. The program uses the disk; a test derives from it
// to make a step fail.
class DiscoRecord {
public:
    DiscoRecord();
    virtual ~DiscoRecord();
    DiscoRecord(const DiscoRecord&) = delete;
    DiscoRecord& operator=(const DiscoRecord&) = delete;

    // One level; a folder that exists already is no failure.
    virtual std::optional<ErroreFile> creaCartella(const QString& cartella);
    // Opens the file for appending and closes it: creates a missing file, proves it writable.
    virtual std::optional<ErroreFile> tocca(const QString& percorso);
    virtual std::optional<ErroreFile> elimina(const QString& percorso);
    // The bytes written at posizione: appended through the run's open writer when posizione is
    // the file's end, else written in place (the file grows when needed).
    virtual std::optional<ErroreFile> scrivi(const QString& percorso, qint64 posizione,
                                             const QByteArray& byte);
    // Up to quanti bytes from posizione (fewer at the file's end).
    virtual std::optional<ErroreFile> leggi(const QString& percorso, qint64 posizione,
                                            qint64 quanti, QByteArray& byte);
    // The whole file; NonTrovato when it does not exist.
    virtual std::optional<ErroreFile> leggiTutto(const QString& percorso, QByteArray& byte);
    // The file's length in bytes, 0 when it does not exist.
    virtual qint64 dimensione(const QString& percorso);
    // Cuts the file back to lunghezza bytes; a file not longer is left as it is.
    virtual std::optional<ErroreFile> accorcia(const QString& percorso, qint64 lunghezza);
    // Closes the files kept open for appending.
    virtual void chiudi();

private:
    std::optional<ErroreFile> chiudiFile(const QString& percorso);

    QHash<QString, std::shared_ptr<FileTelematico>> aperti_;
    QHash<QString, qint64> fine_; // the length of each file kept open
};

class FileRecordExport {
public:
    // disco: null for the disk itself.
    explicit FileRecordExport(QList<VoceFileRecord> tabella,
                              std::shared_ptr<DiscoRecord> disco = nullptr);

    const QList<VoceFileRecord>& tabella() const { return tabella_; }
    // The entry of file number punt, null when the table has none.
    const VoceFileRecord* voce(int punt) const;
    DiscoRecord& disco() { return *disco_; }

    // The folder box's text (cartellaConSeparatore) and a file name joined.
    static QString nomeFile(const QString& cartella, const QString& nome);

    // Verifica_Esistenza_Files_Export: creates the folder (one level) and proves the file of
    // every table entry whose name box (casella(n)) is not empty writable. A name that is not a
    // plain file name is refused. Each failed step is told in boxes titled titolo and, when it
    // may pass, tried again; Cancel ends the preparation. 0 the run may go on, 1 it must not
    // start. The previous run's files stay: the run's own replace them as it ends
    // (ConsegnaFile), so that no workstation removes a file another one is handing over.
    int verificaEsistenzaFilesExport(const QString& cartella,
                                     const std::function<QString(int)>& casella, Dialoghi& dialoghi,
                                     const QString& titolo);

    // Rw_Record: rw 0 reads record rec (from 1) into riga, else writes riga, blank-padded or cut
    // to the record length, as record rec. A read that finds no whole record sets rw to 99 and
    // leaves riga alone. A file number outside the table does nothing. The failure is returned
    // (a failed read also sets rw to 99).
    std::optional<ErroreFile> rwRecord(int punt, const QString& nomeFile, int& rw, int rec,
                                       QString& riga);

    // Ricerca_Record_Su_File: the first line (record) that begins with codTab, case-sensitive;
    // rec 0 when none or the file does not exist; proRec the lines read.
    struct Ricerca {
        int rec = 0;
        int proRec = 0;
        std::optional<ErroreFile> errore; // a read that failed, not a missing file
    };
    Ricerca ricercaRecordSuFile(const QString& nomeFile, const QString& codTab);

    // The file's length, and the file cut back to a length it had (a run stopped halfway).
    qint64 dimensione(const QString& nomeFile) { return disco_->dimensione(nomeFile); }
    std::optional<ErroreFile> accorcia(const QString& nomeFile, qint64 lunghezza) {
        return disco_->accorcia(nomeFile, lunghezza);
    }
    // Closes the files kept open by the writes of a run.
    void chiudi() { disco_->chiudi(); }

private:
    QList<VoceFileRecord> tabella_;
    std::shared_ptr<DiscoRecord> disco_;
};
