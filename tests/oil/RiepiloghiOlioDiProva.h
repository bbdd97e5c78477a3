#pragma once

// What the half-year summaries need beside the oil company of the register tests: the party
// kinds "F" on ACO and "C" on VEO, nations IT and ES with their ISO codes, supplier 000100 with
// VAT number 01234567890 and address VIA ROMA 1, customer 000200 with VAT number B12345678,
// address CALLE MAYOR 1 and an empty ind_tipo_diciva.

#include "platform/Db.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

inline void datiRiepiloghiOlio(Db& azienda, Db& comune) {
    const auto esegui = [](Db& db, const char* sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(QString::fromUtf8(sql));
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql;
    };
    esegui(azienda, "UPDATE MG_TIPODOC SET Ind_CliFor = 'F' WHERE cod_tipodoc = 'ACO'");
    esegui(azienda, "UPDATE MG_TIPODOC SET Ind_CliFor = 'C' WHERE cod_tipodoc = 'VEO'");
    esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                   "('IT', '0', 'ITALIA', 'IT'), ('ES', '1', 'SPAGNA', 'ES')");
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET cod_piva = '01234567890', "
                   "des_indir_res = 'VIA ROMA 1' WHERE cod_anagra = '000100'");
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET cod_piva = 'B12345678', "
                   "des_indir_res = 'CALLE MAYOR 1', ind_tipo_diciva = '' "
                   "WHERE cod_anagra = '000200'");
}
