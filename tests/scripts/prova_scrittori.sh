#!/usr/bin/env bash
# The check of readers and writers that report refuses a reader that reports a database failure
# and hands back a value (in every form of result, a struct of its own included), a writer that
# writes, reports and returns a flag, a writer returning its failure that also reports, and any
# function of a shared layer that reports, a member defined in its class's body included; it
# accepts a reader that returns its failure, a window's member (a class deriving from a widget,
# directly or through another class), a run that returns nothing or its own outcome, a member of
# a run's class Corsa* and a step of a run defined in its class that says whether it goes on.
set -uo pipefail
CONTROLLO="$1"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

prova() { # prova <expected exit> <code of one .cpp file> [<code of one .h file>]
    # The folder of src/ the file is in: AREA, else an area of its own.
    local area=${AREA:-area}
    rm -rf "$cartella/src"
    mkdir -p "$cartella/src/$area"
    printf '%s\n' "$2" >"$cartella/src/$area/Prova.cpp"
    printf '%s\n' "${3:-}" >"$cartella/src/$area/Prova.h"
    local uscita esito
    uscita=$(python3 "$CONTROLLO" "$cartella/src" 2>&1)
    esito=$?
    if [ "$esito" -ne "$1" ]; then
        echo "exit $esito, expected $1, for: $2"
        echo "$uscita"
        return 1
    fi
    # A refusal names the planted file, so a failing check is not taken for one.
    if [ "$esito" -ne 0 ] && ! grep -q "^src/$area/Prova.cpp:" <<<"$uscita"; then
        echo "refused without naming the file: $uscita"
        return 1
    fi
}

falliti=0
prova 1 'Lettura<QString> leggi(const ContestoHost& c) {
    const auto r = c.azienda.scalare(QStringLiteral("SELECT a FROM T"));
    if (!r.ok())
        return erroreLettura<QString>(c, QStringLiteral("leggi"), r.errore);
    return {};
}' || falliti=1
prova 1 'qint16 Leggi_X(const ContestoHost& c, QString& valore) {
    ValoriHost::riporta(c, QStringLiteral("Leggi_X"), DbError{});
    return Esito::kErroreDb;
}' || falliti=1
prova 1 'std::optional<QStringList> righe(ContestoSuite& c) {
    TestiSuite::riporta(c, QStringLiteral("righe"), DbError{});
    return std::nullopt;
}' || falliti=1
prova 1 'bool scrivi(Db& db) {
    const auto r = db.esegui(QStringLiteral("UPDATE T SET a = 1"));
    if (!r.ok())
        dialoghi.critico(QStringLiteral("no"));
    return r.ok();
}' || falliti=1
prova 1 'DbError INSERT_X(const ContestoHost& c) {
    ValoriHost::riporta(c, QStringLiteral("Leggi_Y"), DbError{});
    return {};
}' || falliti=1
prova 0 'Lettura<QString> leggi(const ContestoHost& c) {
    const auto r = c.azienda.scalare(QStringLiteral("SELECT a FROM T"));
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("leggi"), r.errore);
    return {};
}' || falliti=1
prova 0 'bool Finestra::carica() {
    ValoriHost::riporta(contesto_, QStringLiteral("Leggi_X"), DbError{});
    return false;
}' 'class Base : public QDialog {};
class Finestra final : public Base {};' || falliti=1
prova 0 'void esegui(const ContestoHost& c) {
    const auto l = leggi(c);
    if (l.errore())
        ValoriHost::riporta(c, l.fallimento);
}' || falliti=1
prova 1 'DatiArticolo leggiDatiArticolo(const ContestoHost& c) {
    DatiArticolo dati;
    const auto l = leggi(c);
    if (l.errore())
        ValoriHost::riporta(c, l.fallimento);
    return dati;
}' || falliti=1
prova 1 'EsitoScrittura scriviRiga(const ContestoHost& c) {
    TestiSuite::riporta(c, QStringLiteral("scriviRiga"), DbError{});
    return {};
}' || falliti=1
prova 0 'EsitoCorsa CorsaRegistro::esegui(const ContestoHost& c) {
    const auto l = leggi(c);
    if (l.errore())
        ValoriHost::riporta(c, l.fallimento);
    return {};
}' || falliti=1
prova 1 'bool scriviTotali(ContestoSuite& c) {
    const DbError errore = Scrive_su_XX_PRO_FORMATI(c.azienda, 1);
    if (!errore.ok())
        c.dialoghi.erroreSub(QStringLiteral("Scrive_su_XX_PRO_FORMATI"), errore);
    return errore.ok();
}' || falliti=1
prova 0 'bool scriviRiga(const ContestoHost& c, QStringList& log) {
    const auto errato = Scorpora(c);
    if (errato)
        log << errato->messaggio(3);
    return !INSERT_MG_MOVMAGR(c).Salta;
}' || falliti=1
prova 0 'bool Finestra::salva() {
    const DbError errore = Scrive_su_XX_PRO_FORMATI(azienda_, 1);
    if (!errore.ok())
        dialoghi_.erroreSub(QStringLiteral("Scrive_su_XX_PRO_FORMATI"), errore);
    return errore.ok();
}' 'class Finestra final : public QDialog {};' || falliti=1
prova 1 'namespace {
class Clienti {
public:
    std::optional<QString> parte(const QString& codice) {
        const auto l = leggi(contesto_, codice);
        if (l.errore()) {
            ValoriHost::riporta(contesto_, l.fallimento);
            return std::nullopt;
        }
        return l.valore;
    }
};
} // namespace' || falliti=1
prova 0 'class Registrazione {
public:
    bool testata() {
        const auto l = leggi(contesto_);
        if (l.errore())
            ValoriHost::riporta(contesto_, l.fallimento);
        return !l.errore();
    }
};
QString CorsaRegistro::letto(const Lettura<QString>& l) {
    if (l.errore())
        ValoriHost::riporta(contesto_, l.fallimento);
    return l.valore;
}' || falliti=1
prova 1 'bool leggiPrezzi(const ContestoHost& c, QStringList& prezzi) {
    const auto r = c.azienda.righe(QStringLiteral("SELECT a FROM T"));
    if (!r.ok())
        c.dialoghi.erroreSub(QStringLiteral("leggiPrezzi"), r.errore);
    return r.ok();
}' || falliti=1
AREA=hostdb prova 1 'void caricaElenco(const ContestoHost& c, QStringList& elenco) {
    const auto l = leggi(c);
    if (l.errore())
        ValoriHost::riporta(c, l.fallimento);
    elenco = l.valore;
}' || falliti=1
AREA=suitedb prova 1 'EsitoAggiornamento aggiorna(ContestoSuite& c) {
    TestiSuite::riporta(c, QStringLiteral("aggiorna"), DbError{});
    return {};
}' || falliti=1
AREA=hostdocs prova 0 'void Tabella::carica() {
    ValoriHost::riporta(host(), QStringLiteral("Leggi_X"), DbError{});
}' 'class Tabella final : public QWidget {};' || falliti=1
exit $falliti
