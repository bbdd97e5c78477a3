/*
 * Registers a copy of SQLite's default VFS whose open call wraps each file. apri() gives the
 * wrapper a role from the file's name, and the I/O methods pass their calls to the real file
 * behind it. Only two of them also look at the role: sincronizza() records that the first log was
 * synced, and scrivi() ends the process once that record stands. They share it through the globals
 * that installa() and then arma() set.
 */
#include "support/UccisioneAlCommit.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QByteArray gPrimo;
QByteArray gSecondo;
bool gArmata = false;
bool gPrimoSincronizzato = false;
sqlite3_vfs* gVero = nullptr;
// SQLite links the registered structure itself into its list, without copying it, so it needs
// static storage.
sqlite3_vfs gVfs;

enum class Ruolo { Altro, RegistroPrimo, RegistroSecondo };

// SQLite knows only base, which must stay the first member: the casts from sqlite3_file* rely on
// it.
struct FileAvvolto {
    sqlite3_file base;
    Ruolo ruolo;
    sqlite3_file* vero; // right after this struct
};

bool finisceCon(const char* nome, const QByteArray& fine) {
    const size_t n = std::strlen(nome);
    const QByteArray registro = fine + "-wal";
    // The length check keeps the comparison from starting before the name: the suffix "b.db-wal"
    // takes 8 characters, so the 4 of "b.db" are refused.
    return n >= static_cast<size_t>(registro.size()) &&
           std::memcmp(nome + n - static_cast<size_t>(registro.size()), registro.constData(),
                       static_cast<size_t>(registro.size())) == 0;
}

sqlite3_file* vero(sqlite3_file* f) {
    return reinterpret_cast<FileAvvolto*>(f)->vero;
}

int chiudi(sqlite3_file* f) {
    return vero(f)->pMethods ? vero(f)->pMethods->xClose(vero(f)) : SQLITE_OK;
}
int leggi(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return vero(f)->pMethods->xRead(vero(f), b, n, o);
}
int scrivi(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    auto* a = reinterpret_cast<FileAvvolto*>(f);
    if (a->ruolo == Ruolo::RegistroSecondo) {
        if (gPrimoSincronizzato) {
            // SIGKILL runs no exit handlers, so buffered output is written out first or it would
            // be lost.
            std::fflush(nullptr);
            std::raise(SIGKILL);
            std::abort();
        }
    }
    return vero(f)->pMethods->xWrite(vero(f), b, n, o);
}
int tronca(sqlite3_file* f, sqlite3_int64 n) {
    return vero(f)->pMethods->xTruncate(vero(f), n);
}
int sincronizza(sqlite3_file* f, int flag) {
    auto* a = reinterpret_cast<FileAvvolto*>(f);
    const int rc = vero(f)->pMethods->xSync(vero(f), flag);
    // A failed sync, or one made before arma(), does not count as the first file's commit.
    if (gArmata && a->ruolo == Ruolo::RegistroPrimo && rc == SQLITE_OK)
        gPrimoSincronizzato = true;
    return rc;
}
int dimensione(sqlite3_file* f, sqlite3_int64* n) {
    return vero(f)->pMethods->xFileSize(vero(f), n);
}
int blocca(sqlite3_file* f, int l) {
    return vero(f)->pMethods->xLock(vero(f), l);
}
int sblocca(sqlite3_file* f, int l) {
    return vero(f)->pMethods->xUnlock(vero(f), l);
}
int riservato(sqlite3_file* f, int* r) {
    return vero(f)->pMethods->xCheckReservedLock(vero(f), r);
}
int controllo(sqlite3_file* f, int op, void* arg) {
    return vero(f)->pMethods->xFileControl(vero(f), op, arg);
}
int settore(sqlite3_file* f) {
    return vero(f)->pMethods->xSectorSize(vero(f));
}
int caratteristiche(sqlite3_file* f) {
    return vero(f)->pMethods->xDeviceCharacteristics(vero(f));
}
int shmMappa(sqlite3_file* f, int i, int n, int s, void volatile** p) {
    return vero(f)->pMethods->xShmMap(vero(f), i, n, s, p);
}
int shmBlocca(sqlite3_file* f, int o, int n, int flag) {
    return vero(f)->pMethods->xShmLock(vero(f), o, n, flag);
}
void shmBarriera(sqlite3_file* f) {
    vero(f)->pMethods->xShmBarrier(vero(f));
}
int shmTogli(sqlite3_file* f, int elimina) {
    return vero(f)->pMethods->xShmUnmap(vero(f), elimina);
}
int prendi(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return vero(f)->pMethods->xFetch(vero(f), o, n, p);
}
int rilascia(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return vero(f)->pMethods->xUnfetch(vero(f), o, p);
}

// Version 3 declares the shared memory methods, which the write-ahead log uses, and the
// memory-mapping pair at the end.
const sqlite3_io_methods kMetodi = {3,           chiudi,     leggi,           scrivi,   tronca,
                                    sincronizza, dimensione, blocca,          sblocca,  riservato,
                                    controllo,   settore,    caratteristiche, shmMappa, shmBlocca,
                                    shmBarriera, shmTogli,   prendi,          rilascia};

int apri(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* f, int flag, int* uscita) {
    auto* a = reinterpret_cast<FileAvvolto*>(f);
    a->vero = reinterpret_cast<sqlite3_file*>(a + 1);
    a->ruolo = Ruolo::Altro;
    if (nome && finisceCon(nome, gPrimo))
        a->ruolo = Ruolo::RegistroPrimo;
    else if (nome && finisceCon(nome, gSecondo))
        a->ruolo = Ruolo::RegistroSecondo;
    const int rc = gVero->xOpen(gVero, nome, a->vero, flag, uscita);
    // Null methods tell SQLite that nothing was opened, so it will not call xClose.
    a->base.pMethods = a->vero->pMethods ? &kMetodi : nullptr;
    return rc;
}

} // namespace

void UccisioneAlCommit::installa(const QByteArray& primo, const QByteArray& secondo) {
    gPrimo = primo;
    gSecondo = secondo;
    gVero = sqlite3_vfs_find(nullptr);
    gVfs = *gVero;
    gVfs.zName = "uccisione_al_commit";
    // SQLite allocates this many bytes per open file: a 24-byte wrapper before a 120-byte system
    // file asks for 144.
    gVfs.szOsFile = static_cast<int>(sizeof(FileAvvolto)) + gVero->szOsFile;
    gVfs.xOpen = apri;
    sqlite3_vfs_register(&gVfs, 1);
}

void UccisioneAlCommit::arma() {
    gArmata = true;
    gPrimoSincronizzato = false;
}
