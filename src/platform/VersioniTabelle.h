#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>

// How many times each table has been written in this process. Db counts the tables of every
// statement it runs (VersioniTabelle::scritte), and again when the transaction they were
// written in ends; whoever keeps rows of a table between statements (a cache) keeps them
// only while the count stays what it was when it read them. A table is named by the last
// part of its name, letter case aside: "comune.CA_ANAGRAFICHE" and
// "[QCOMUNE].dbo.[ca_anagrafiche]" are both CA_ANAGRAFICHE. A statement may count a table
// it did not change, never miss one it changed. Thread-safe.
namespace VersioniTabelle {

// The count of a table: the same object for the whole run, to be loaded at every use.
const std::atomic<quint64>& contatore(QStringView tabella);
quint64 versione(QStringView tabella);

// One more write of each table named.
void incrementa(const QStringList& tabelle);

// The tables a statement, or a batch of statements, may change, in the order found, each
// once: the targets of INSERT, REPLACE, MERGE, UPDATE, DELETE, SELECT ... INTO and of
// CREATE, ALTER, DROP and TRUNCATE TABLE (also the new name of a renamed table). For an
// UPDATE or DELETE also the tables of its own FROM and JOINs, since its target may be an
// alias of one of them; for a statement that opens with WITH, every table it reads, since
// its target may be one of its common table expressions. Tables read by a subquery of a
// write are not among them, nor anything a called procedure writes.
QStringList scritte(QStringView sql);

// A table a statement may change named in full: the parts of its name before the table's,
// delimiters removed ("comune" of comune.CA_ANAGRAFICHE; "QCOMUNE" and "dbo" of
// [QCOMUNE].dbo.[CA_ANAGRAFICHE]; "QCOMUNE" and "" of [QCOMUNE]..CA_NAZIONI).
struct TabellaScritta {
    QStringList qualificatori;
    QString nome;
};
// What scritte() gives, and the same tables named in full, each once. An UPDATE or DELETE
// whose target is the alias of a table of its FROM or JOIN names that table alone there.
struct Scritture {
    QStringList tabelle;
    QList<TabellaScritta> nomiInteri;
};
Scritture scritture(QStringView sql);

} // namespace VersioniTabelle
