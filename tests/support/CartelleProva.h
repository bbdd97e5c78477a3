#pragma once

#include <QString>

// The folders of the source tree and of the build that tests and benchmarks read. They live
// in one source file, so that the other test sources do not carry this clone's absolute paths
// and compile the same in every clone.
namespace CartelleProva {

QString demo();    // demo/: the host schema and the demo data
QString risorse(); // resources/: the SQL scripts of the program folder
QString fixture(); // tests/fixtures/
QString modelli(); // the build's folder of model databases

} // namespace CartelleProva
