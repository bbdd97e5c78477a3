#pragma once

// A process that dies (SIGKILL) inside the commit of a transaction that wrote two database files
// of the embedded engine: after the first file's log took its commit and before the second's
// receives a byte, as a power cut between the two would leave them. SQLite commits the files of
// one transaction one after the other, each whole in its write-ahead log; installed before any
// connection opens (a wrapper of the system's file layer, made the default).
#include <QByteArray>

namespace UccisioneAlCommit {

// Once armed, dies at the first write to the log of a file whose name ends with secondo that
// follows a sync of the log of a file whose name ends with primo. Installed unarmed.
void installa(const QByteArray& primo, const QByteArray& secondo);
// Arms it: called just before the commit meant (ConsegnaFile's PrimaDelCommit).
void arma();

} // namespace UccisioneAlCommit
