/*
 * Builds the return movement of a DAA from records already read, one insert for the head and one
 * for a row. Both functions let a builder fill the movement's own columns, then lay the DAA's
 * columns over them by name, and pass the finished RigaHost to the writer. Nothing is kept between
 * calls: the movement number that ties rows to their head comes from the caller, and the writer's
 * EsitoScrittura goes back to it unchanged.
 */
#include "excise/daa/ScrittureRientroDaa.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/TestataMovimentoBase.h"
#include "platform/Db.h"

namespace RientroDaa {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QSqlRecord& rigaDaa,
                                 qint32 Prg_Movimento, qint16 Num_Riga, const QDate& dataRientro,
                                 const QString& causaleRientri) {
    const QVariant letta = rigaDaa.value(QStringLiteral("des_articolo_riga"));
    QVariant descrizione;
    // A Null description leaves an invalid QVariant rather than an empty text. The cleaning
    // changes its argument in place, hence the local copy.
    if (!ValoriHost::nullo(letta)) {
        QString testo = letta.toString();
        Elimina_Car_Speciali(testo);
        descrizione = testo;
    }
    RigaHost riga = rigaMovimento({
        .movimento = Prg_Movimento,
        .riga = Num_Riga,
        .descrizione = descrizione,
        .causale = causaleRientri,
        .dataMovimento = dataRientro,
    });
    // The rest of the DAA row as it stands.
    const auto copiata = [&rigaDaa](const QString& nome) {
        const QVariant valore = rigaDaa.value(nome);
        if (ValoriHost::nullo(valore))
            return QVariant();
        // dat_doc alone goes through Db::data; the other columns keep the value the record holds.
        return nome == QLatin1String("dat_doc") ? QVariant(Db::data(valore)) : valore;
    };
    for (const char* nome :
         {"cod_art", "ind_tiporiga", "cod_dep_mov", "cod_um_doc", "qta_merce", "prz_merce",
          "prc_sconto1", "prc_sconto2", "val_merce_doc", "val_merce", "val_importo_doc",
          "cod_tipoomag", "cod_iva", "cod_cpartita", "val_merce_nosp_doc", "dat_doc",
          "cod_attivita_cont", "num_esercizio"})
        riga.imposta(QString::fromLatin1(nome), copiata(QString::fromLatin1(nome)));
    // These two are the return's own values, so they stay out of the copied list: prg_art is 1
    // whatever the DAA row held.
    riga.imposta(QStringLiteral("prg_art"), 1)
        .imposta(QStringLiteral("des_campo_libero6"), kStatoRigaRientro);
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QSqlRecord& testataDaa,
                                 qint32 Prg_Movimento, const QDate& dataRientro,
                                 const QString& causaleRientri) {
    // The one cause serves both as document type and as movement cause.
    const BaseTestataMovimento base{
        .movimento = Prg_Movimento,
        .gruppo = QStringLiteral("BLV"),
        .dataMovimento = dataRientro,
        .ora = QStringLiteral("00:00"),
        .testata = QStringLiteral("0"),
        .tipoDoc = causaleRientri,
        .causale = causaleRientri,
    };
    // The movement date is the return's, while year, document number and dat_doc come from the
    // DAA: one of 2023 returned in January 2024 keeps num_anno 2023.
    RigaHost riga = testataMovimento(profiloTestataRidotta(), base);
    // The rest of the DAA head as it stands.
    for (const char* copiata :
         {"cod_attivita_cont", "num_esercizio",  "num_anno",          "cod_dep_num",
          "sig_serie_doc",     "des_num_doc",    "cod_area",          "dat_doc",
          "sig_serie_prot",    "num_protocollo", "ind_clifor_c",      "cod_clifor_c",
          "cod_piacont_c",     "cod_dep_mov",    "cod_valuta",        "prc_sco1",
          "prc_sco2",          "cod_utente",     "des_campo_libero1", "des_campo_libero2",
          "des_campo_libero3", "cod_anagra_div"}) {
        const QString nome = QString::fromLatin1(copiata);
        const QVariant valore = testataDaa.value(nome);
        const bool data = nome == QLatin1String("dat_doc");
        riga.imposta(nome, ValoriHost::nullo(valore)
                               ? QVariant()
                               : (data ? QVariant(Db::data(valore)) : valore));
    }
    return scriviTestataMovimento(contesto, riga);
}

} // namespace RientroDaa
