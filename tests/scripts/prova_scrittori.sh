#!/usr/bin/env bash
# The check of who shows a failure refuses a scan, a reader and a writer that show one (a scan and
# a writer by name or result even when listed as a run step, one that writes in a window too), a
# function that is neither a window's handler nor a listed run step, and a list entry that names
# no function showing a failure; it accepts a window's handler (a member of a class deriving from
# a widget, directly or through another class, whatever its name), a listed run step (one given
# a reader's result and handing back its value too), one that opens its transaction and writes in
# it, and a reader that gives its failure back.
set -uo pipefail
CONTROLLO="$1"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

# prova <expected exit> <reason a refusal gives, or ""> <code of one .cpp file> [<code of one .h
# file>] [<list of run steps>]
prova() {
    # The folder of src/ the file is in: AREA, else an area of its own.
    local area=${AREA:-area}
    rm -rf "$cartella/src"
    mkdir -p "$cartella/src/$area"
    printf '%s\n' "$3" >"$cartella/src/$area/Prova.cpp"
    printf '%s\n' "${4:-}" >"$cartella/src/$area/Prova.h"
    printf '%s\n' "${5:-}" >"$cartella/passi.txt"
    local uscita esito
    uscita=$(python3 "$CONTROLLO" "$cartella/src" "$cartella/passi.txt" 2>&1)
    esito=$?
    if [ "$esito" -ne "$1" ]; then
        echo "exit $esito, expected $1, for: $3"
        echo "$uscita"
        return 1
    fi
    # A refusal names the planted file (or list) and why, so a failing check is not taken for one.
    if [ "$esito" -ne 0 ] && ! grep -q -- "$2" <<<"$uscita"; then
        echo "refused without naming $2: $uscita"
        return 1
    fi
}

falliti=0
# A scan that hands back its rows and shows its own failure.
prova 1 "^src/area/Prova.cpp:.*Scansione::esegui.*: a scan$" 'EsitoRicerca Scansione::esegui(const ContestoHost& c) {
    EsitoRicerca esito;
    const DbError e = c.azienda.scorri(QStringLiteral("SELECT a FROM T"), {}, [&](const RigaCorrente& r) {
        esito.righe << r.testo(0);
        return true;
    });
    if (e)
        riporta(c, Fallimento{QStringLiteral("Scansione"), e});
    return esito;
}' 'struct EsitoRicerca {
    QStringList righe;
    bool riportato = false;
};' || falliti=1
# The same scan listed as a run step is still refused: it gives its failure back.
prova 1 "^src/area/Prova.cpp:.*: a scan$" 'EsitoRicerca Scansione::esegui(const ContestoHost& c) {
    EsitoRicerca esito;
    const DbError e = c.azienda.scorri(QStringLiteral("SELECT a FROM T"), {}, [&](const RigaCorrente&) {
        return true;
    });
    if (e)
        riporta(c, Fallimento{QStringLiteral("Scansione"), e});
    return esito;
}' 'struct EsitoRicerca {
    std::vector<Riga> righe;
};' 'area/Prova.cpp Scansione::esegui' || falliti=1
# A reader that shows its failure and hands back a value, in every form of result.
prova 1 "^src/area/Prova.cpp:.*leggi.*: a reader$" 'QString leggi(const ContestoHost& c) {
    const auto l = Leggi_X(c);
    if (l.errore())
        riporta(c, l.fallimento);
    return l.valore;
}' || falliti=1
prova 1 "^src/area/Prova.cpp:.*righe.*: a reader$" 'std::optional<QStringList> righe(ContestoSuite& c) {
    riporta(c, Fallimento{QStringLiteral("righe"), DbError::nessunaRiga(QStringLiteral("x"))});
    return std::nullopt;
}' || falliti=1
prova 1 "^src/area/Prova.cpp:.*Clienti::parte.*: a reader$" 'namespace {
class Clienti {
public:
    std::optional<QString> parte(const QString& codice) {
        const auto l = leggi(contesto_, codice);
        if (l.errore()) {
            riporta(contesto_, l.fallimento);
            return std::nullopt;
        }
        return l.valore;
    }
};
} // namespace' || falliti=1
# A writer that writes and shows, a window's member too; one named or typed as a writer, listed
# or not.
prova 1 "^src/area/Prova.cpp:.*scrivi.*: a writer$" 'bool scrivi(Db& db, Dialoghi& dialoghi) {
    const auto r = db.esegui(QStringLiteral("UPDATE T SET a = 1"));
    if (!r.ok())
        riporta(dialoghi, Fallimento{QStringLiteral("scrivi"), r.errore});
    return r.ok();
}' || falliti=1
prova 1 "^src/area/Prova.cpp:.*Finestra::salva.*: a writer$" 'void Finestra::salva() {
    const auto r = suite_.azienda.esegui(QStringLiteral("DELETE FROM XX_T"));
    if (!r.ok())
        riporta(suite_, Fallimento{QStringLiteral("salva"), r.errore});
}' 'class Finestra final : public QDialog {};' || falliti=1
prova 1 "^src/area/Prova.cpp:.*INSERT_X.*: a writer$" 'DbError INSERT_X(const ContestoHost& c) {
    riporta(c, Fallimento{QStringLiteral("INSERT_X"), DbError::nessunaRiga(QStringLiteral("x"))});
    return {};
}' '' 'area/Prova.cpp INSERT_X' || falliti=1
prova 1 "^src/area/Prova.cpp:.*scriviRiga.*: a writer$" 'EsitoScrittura scriviRiga(const ContestoHost& c, const EsitoScrittura& altro) {
    riporta(c, altro.Fallimenti);
    return {};
}' || falliti=1
# A step that shows, neither a window's handler nor listed; a dialog's error report too.
prova 1 "^src/area/Prova.cpp:.*esegui.*neither a window's handler nor a listed run step$" 'void esegui(const ContestoHost& c) {
    const auto l = leggi(c);
    if (l.errore())
        riporta(c, l.fallimento);
}' || falliti=1
prova 1 "^src/area/Prova.cpp:.*carica.*erroreSub.*neither" 'void carica(StatoSuite& stato) {
    const auto r = stato.connessioni.azienda().scalare(QStringLiteral("SELECT a FROM T"));
    if (!r.ok())
        stato.dialoghi.erroreSub(QStringLiteral("carica"), r.errore);
}' || falliti=1
# The same step listed; a listed run that writes inside the transaction it opens.
prova 0 "" 'void esegui(const ContestoHost& c) {
    const auto l = leggi(c);
    if (l.errore())
        riporta(c, l.fallimento);
}' '' 'area/Prova.cpp esegui' || falliti=1
prova 0 "" 'bool Corsa::conferma() {
    std::optional<Fallimento> fallimento;
    {
        Transazione t(contesto_.azienda);
        const auto r = contesto_.azienda.esegui(QStringLiteral("UPDATE T SET a = 1"));
        Fallimento::primo(fallimento, QStringLiteral("conferma"), r.errore);
    }
    return riporta(contesto_, fallimento);
}' '' '# a run step
area/Prova.cpp Corsa::conferma' || falliti=1
# A window's handler, through a base class of src/; a reader that gives its failure back.
prova 0 "" 'bool Finestra::carica() {
    const auto l = leggi(contesto_);
    riporta(contesto_, l.fallimento);
    return !l.errore();
}' 'class Base : public QDialog {};
class Finestra final : public Base {};' || falliti=1
prova 0 "" 'Lettura<QString> leggi(const ContestoHost& c) {
    const auto r = c.azienda.scalare(QStringLiteral("SELECT a FROM T"));
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("leggi"), r.errore);
    return {};
}' || falliti=1
# A window's handler named as a writer routine is a handler: it shows what the writer gave back;
# the same name outside a window is a writer.
prova 0 "" 'void Finestra::Aggiorna_Arc() {
    const auto aggiornato = Aggiorna_Dati_Arc(contesto_);
    if (aggiornato.fallimento)
        riporta(contesto_, *aggiornato.fallimento);
}' 'class Finestra final : public QDialog {};' || falliti=1
prova 1 "^src/area/Prova.cpp:.*Aggiorna_Arc.*: a writer$" 'void Aggiorna_Arc(const ContestoHost& c) {
    riporta(c, Fallimento{QStringLiteral("Aggiorna_Arc"), DbError::nessunaRiga(QStringLiteral("x"))});
}' '' 'area/Prova.cpp Aggiorna_Arc' || falliti=1
# A step given a reader's result that shows its failure and hands back its value reads nothing:
# listed it may show, unlisted it is refused as a step; one that reads first is a reader.
prova 0 "" 'QString Corsa::letto(const Lettura<QString>& lettura) {
    if (lettura.errore())
        riporta(host_, lettura.fallimento);
    return lettura.valore;
}' '' 'area/Prova.cpp Corsa::letto' || falliti=1
prova 1 "^src/area/Prova.cpp:.*Corsa::letto.*neither a window's handler nor a listed run step$" 'QString Corsa::letto(const Lettura<QString>& lettura) {
    if (lettura.errore())
        riporta(host_, lettura.fallimento);
    return lettura.valore;
}' || falliti=1
prova 1 "^src/area/Prova.cpp:.*Corsa::sede.*: a reader$" 'QString Corsa::sede(const QString& codice) {
    const Lettura<QString> lettura = Leggi_CA_SEDI(host_, codice);
    if (lettura.errore())
        riporta(host_, lettura.fallimento);
    return lettura.valore;
}' '' 'area/Prova.cpp Corsa::sede' || falliti=1
# A list entry that names no function showing a failure.
prova 1 "passi.txt:2: area/Prova.cpp esegui: no such function shows a failure" 'void esegui(const ContestoHost& c) {
    leggi(c);
}' '' '# a run step
area/Prova.cpp esegui' || falliti=1
# In a shared layer as anywhere: a reader refused, a window's handler accepted.
AREA=hostdb prova 1 "^src/hostdb/Prova.cpp:.*: a reader$" 'QStringList caricaElenco(const ContestoHost& c) {
    const auto l = leggi(c);
    if (l.errore())
        riporta(c, l.fallimento);
    return l.valore;
}' || falliti=1
AREA=hostdocs prova 0 "" 'void Tabella::carica() {
    riporta(host(), Fallimento{QStringLiteral("Leggi_X"), DbError::nessunaRiga(QStringLiteral("x"))});
}' 'class Tabella final : public QWidget {};' || falliti=1
exit $falliti
