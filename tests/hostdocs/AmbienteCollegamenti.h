#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ListaTabelleHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ListeFisse.h"
#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

// The company with the suite's tables and the common archives in their own database, for the
// link table and the oil operations of the document types.
class AmbienteCollegamenti : public testing::Test {
protected:
    AmbienteTools a{true};

    ContestoHost contesto(const QString& tipoLavoro = QStringLiteral("00")) {
        return ContestoHost{a.azienda,  a.comune,  AmbienteTools::kAzienda, a.nomeComune, QString(),
                            tipoLavoro, a.dialoghi};
    }

    // The listing as the link window reads it: its failures shown once it has returned.
    ListaCodiciHost elenco(QChar tipo, const QString& tipoLavoro = QStringLiteral("00"),
                           const FiltriListaHost& filtri = {}) {
        const ContestoHost c = contesto(tipoLavoro);
        ListaCodiciHost lista = Leggi_TABELLE_su_Q(c, tipo, filtri);
        riporta(c, lista.fallimenti);
        return lista;
    }

    void azienda(const QString& sql, const Parametri& parametri = {}) {
        a.esegui(a.azienda, sql, parametri);
    }
    void comune(const QString& sql, const Parametri& parametri = {}) {
        a.esegui(a.comune, sql, parametri);
    }
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    int conta(const QString& sql, const Parametri& parametri = {}) {
        return valore(sql, parametri).toInt();
    }
    // The outside code of a link row; an invalid value when there is none.
    QVariant codiceEsterno(const QString& tipoLavoro, const QString& tipo, const QString& codice) {
        return valore(QStringLiteral("SELECT Cod_Tab_D FROM XX_TAB_IMPORT WHERE Tipo_Imp_Q = ? "
                                     "AND Tipo_Tab = ? AND Cod_Tab_Q = ?"),
                      {tipoLavoro, tipo, codice});
    }
    QString campoTipoDoc(const QString& codice) {
        return valore(QStringLiteral("SELECT des_campo_libero1 FROM MG_TIPODOC WHERE "
                                     "cod_tipodoc = ?"),
                      {codice})
            .toString();
    }
    void causale(const QString& codice, const QVariant& segno) {
        comune(
            QStringLiteral("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES (?, ?)"),
            {codice, segno});
    }
    void tipoDoc(const QString& codice, const QVariant& causale,
                 const QVariant& campo = QVariant()) {
        azienda(QStringLiteral("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                               "des_campo_libero1) VALUES (?, ?, ?, ?)"),
                {codice, QStringLiteral("Tipo ") + codice, causale, campo});
    }
    // Parameter record "009" with the two unloading types of its first field, and "013".
    void recordScarichi(const QString& quinto, const QString& sesto, const QString& molitura) {
        azienda(QStringLiteral("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01) VALUES ('009', ?)"),
                {QString(12, u' ') + quinto.leftJustified(3) + sesto.leftJustified(3)});
        azienda(QStringLiteral("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01) VALUES ('013', ?)"),
                {molitura.leftJustified(5) + QStringLiteral("XXXXX")});
    }
};

// The value padded with blanks or cut to n characters.
inline QString fisso(const QString& testo, int n) {
    return testo.leftJustified(n, u' ', true);
}

// The cell of an oil operation as the fixed list gives it: the code in 3, then the
// configuration.
inline QString cellaDi(const QString& codice) {
    QString descrizione;
    QString configurazione;
    EXPECT_EQ(Leggi_Lista_Lista_Cod_Operazioni(codice, descrizione, configurazione), 0);
    return fisso(codice, 3) + configurazione;
}
