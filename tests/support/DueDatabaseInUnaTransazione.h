#pragma once

#include "platform/Db.h"

// For a test of writers of the company and the common archives inside one transaction of its
// own, as no posting of the suite runs them (a posting writes its master rows apart,
// ArchiviComuniPrima): the check the tests' main sets (Db::unDatabasePerTransazione) off while
// it lives.
class DueDatabaseInUnaTransazione {
public:
    DueDatabaseInUnaTransazione() { Db::unDatabasePerTransazione(false); }
    ~DueDatabaseInUnaTransazione() { Db::unDatabasePerTransazione(true); }
    DueDatabaseInUnaTransazione(const DueDatabaseInUnaTransazione&) = delete;
    DueDatabaseInUnaTransazione& operator=(const DueDatabaseInUnaTransazione&) = delete;
};
