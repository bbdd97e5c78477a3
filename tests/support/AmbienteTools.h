#pragma once

#include "hostdb/ValoriHost.h"
#include "lookup/AmbienteLista.h"
#include "lookup/RichiestaLista.h"
#include "lookup/TipiLista.h"
#include "platform/RiportoFallimenti.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

// A company database with the host's tables and the suite's, the common archives in the same
// database or in their own (attached, as the suite's connections do), and scripted dialogs.
struct AmbienteTools {
    static inline const QString kAzienda = QStringLiteral("QAZI001");

    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;
    QString nomeComune;

    // The files are copies of a model built once per run.
    explicit AmbienteTools(bool comuneSeparato = false);

    Db& archivi() { return nomeComune == kAzienda ? azienda : comune; }

    AmbienteLista ambiente() {
        return {
            ContestoHost{azienda, archivi(), kAzienda, nomeComune, QString(), QString(), dialoghi},
            u','};
    }

    // The lines, their failures shown as the list window shows them.
    QStringList righe(const RichiestaLista& richiesta) {
        AmbienteLista a = ambiente();
        const RigheLista caricate = caricaLista(richiesta, a);
        riporta(a.host, caricate.fallimenti);
        return caricate.righe;
    }
    QStringList righe(qint16 tipo, const QString& filtro = QString()) {
        RichiestaLista r;
        r.Tipo_Lista = tipo;
        r.Filtro_Lista = filtro;
        return righe(r);
    }

    void esegui(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql, parametri);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }
    void esegui(const QString& sql, const Parametri& parametri = {}) {
        esegui(azienda, sql, parametri);
    }

    // A small company with a few rows for every kind.
    void riempi();
};

// The value padded with blanks or cut to n characters.
inline QString pad(const QString& testo, int n) {
    return testo.leftJustified(n, u' ', true);
}
