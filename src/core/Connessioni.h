#pragma once

#include "core/ParametriGenerali.h"
#include "platform/Db.h"

class Dialoghi;

// The three connections of the suite: company, common archives (only when its database
// differs from the company's) and a third one on a named host database such as qSYS.
// Opener results: 0 open; 1 unexpected error, reported; 2 server or database not reachable,
// reported with a line on what to check when the driver's error tells it.
class Connessioni {
public:
    static constexpr int kAperta = 0;
    static constexpr int kErrore = 1;
    static constexpr int kNonTrovato = 2;

    // Opens the company connection and, when the databases differ, the common-archives one.
    // A failure leaves open nothing that this call opened.
    int Apri_Data_Base_Q(const ParametriGenerali& parametri, Dialoghi& dialoghi);

    // Closes the company connection and, when separate, the common-archives one.
    void chiudiAziendali();

    Db& azienda() { return azienda_; }
    // The connection of the CA_ tables: the company one when the two databases are the same.
    Db& comune() { return separato_ ? comune_ : azienda_; }
    bool comuneSeparato() const { return separato_; }
    // The third connection is used through ConnessioneSistema only.
    bool terzaAperta() const { return terza_.aperta(); }

    // How a connection to the database goes, as the settings give it; a failure when the
    // key Attributi_ODBC cannot be used.
    static Risultato<SpecificaConnessione> specifica(const ParametriGenerali& parametri,
                                                     const QString& nomeDatabase);

private:
    friend class ConnessioneSistema;
    int Apri_Data_Base_qXXX(const ParametriGenerali& parametri, const QString& nomeDatabase,
                            Dialoghi& dialoghi);
    void chiudiTerza() { terza_.chiudi(); }

    Db azienda_;
    Db comune_;
    Db terza_;
    quint64 aperturaTerza_ = 0; // counts the openings of the third connection
    bool separato_ = false;
};
