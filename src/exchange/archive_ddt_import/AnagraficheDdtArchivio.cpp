/*
 * Turns the data of an archive DDT into the master rows it needs: party, customer, article and
 * variant. The customer functions check the date, read the customer's record and only then hand a
 * filled struct to the writer, so a refused value returns before anything is written. The article
 * function goes through unit, VAT code and base row in that order, gathering messages and failures
 * in one esito. No outcome is shown here; it goes back to the caller in an EsitoScrittura.
 */
#include "exchange/archive_ddt_import/AnagraficheDdtArchivio.h"

#include "core/FiltriTasti.h"
#include "exchange/ValoreNonValido.h"
#include "exchange/archive_ddt_import/ClienteArchivio.h"
#include "exchange/archive_ddt_import/DatiImportArchivio.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ScritturaCA_ANAGRAFICHE.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaCO_CLIFOR.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"

using ValoriHost::taglia;

namespace {

// An archive text cleaned as the archive texts are (upper case).
QString pulito(const QString& campo) {
    QString testo = campo;
    return Elimina_Car_Speciali_Tz(testo);
}

} // namespace

namespace ImportArchivio {

EsitoScrittura INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                     const QString& Cod_Cli) {
    bool numerico = false;
    const qint32 numero = Cod_Cli.toInt(&numerico);
    // The code is text but also the record number in the customers' file: "000123" gives 123. Text
    // that is not a whole number is refused here, before the file is read.
    if (!numerico)
        return anagraficaRifiutata(valoreNonValido(QStringLiteral("cod_anagra"), Cod_Cli));
    const QDate data = dataDdtArchivio(dati.dataDdt);
    if (!data.isValid())
        return anagraficaRifiutata(
            valoreNonValido(QStringLiteral("dat_ult_modif"), QString::number(dati.dataDdt)));
    const LetturaClienteArchivio letto = leggiClienteArchivio(dati.fileClienti, numero);
    if (!letto.cliente)
        return anagraficaRifiutata(DbError::diFile(letto.errore));
    const ClienteArchivio& c = *letto.cliente;

    DatiAnagrafica a;
    a.codice = Cod_Cli;
    a.numero = numero;
    a.nazione = taglia(dati.nazione);
    a.ragioneSociale = pulito(c.ragioneSociale);
    a.codiceFiscale = pulito(c.codiceFiscale);
    a.partitaIva = taglia(c.partitaIva);
    a.contatto = pulito(c.contatto);
    a.telefono = pulito(c.telefono);
    a.fax = pulito(c.fax);
    a.lingua = QStringLiteral("000");
    a.valuta = QStringLiteral("000");
    // Only "s" gives "1"; a blank or any other letter gives "0".
    a.personaFisica =
        taglia(c.personaFisica) == QStringLiteral("s") ? QStringLiteral("1") : QStringLiteral("0");
    a.indirizzo = pulito(c.indirizzo);
    a.localita = pulito(c.localita);
    a.cap = taglia(c.cap);
    a.provincia = taglia(c.provincia);
    a.data = data;
    return nuovaAnagrafica(contesto, a);
}

EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                const QString& Cod_Cli) {
    // The date and the customer's record are both checked before the struct is filled, so a
    // failure of either leaves CO_CLIFOR untouched.
    const QDate data = dataDdtArchivio(dati.dataDdt);
    if (!data.isValid())
        return cliForRifiutato(
            valoreNonValido(QStringLiteral("dat_utente_cre"), QString::number(dati.dataDdt)));
    const LetturaClienteArchivio letto = leggiClienteArchivio(dati.fileClienti, Cod_Cli.toInt());
    if (!letto.cliente)
        return cliForRifiutato(DbError::diFile(letto.errore));
    DatiCliFor c;
    c.tipo = QStringLiteral("C");
    c.codice = Cod_Cli;
    // The list code is the archive's with two zeros in front: "1" becomes "001".
    c.listino = QStringLiteral("00") + dati.listino;
    c.pagamento = QString::number(dati.pagamento);
    c.sconto1 = dati.sconto1;
    c.sconto2 = dati.sconto2;
    c.riepilogoBolle = letto.cliente->riepilogoBolle == QStringLiteral("r") ? QStringLiteral("1")
                                                                            : QStringLiteral("0");
    c.ultimiPrezzi = taglia(letto.cliente->ultimiPrezzi) == QStringLiteral("s")
                         ? QStringLiteral("1")
                         : QStringLiteral("0");
    c.dichiarazione = QStringLiteral("T");
    c.data = data;
    c.conto = dati.sottocontoClienti;
    return nuovoCliFor(contesto, c);
}

EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& Cod_A,
                                 const QString& Un_M, const RigaArticoloArchivio& riga) {
    const auto unita = LettureImport::Leggi_CA_UM(contesto, Un_M);
    // A read that failed is not a missing unit: returning here avoids creating a unit that may
    // already exist.
    if (unita.errore())
        return {1, unitaNonCaricata(Un_M), unita.fallimento};
    EsitoScrittura esito;
    if (unita.esito == Esito::kNonTrovato) {
        const EsitoScrittura creata = nuovaUnitaMisura(contesto, Un_M);
        // Gathered before Salta is tested, so the caller gets the failures of the creation whether
        // or not the article goes on.
        esito.conFallimenti(creata);
        if (creata.Salta == 1) {
            esito.Salta = 1;
            esito.Msg = unitaNonCaricata(Un_M);
            return esito;
        }
    }

    QString descrizione = riga.descrizione.trimmed();
    ArticoloBase articolo{Cod_A, QStringLiteral("A"), Elimina_Car_Speciali_Tz(descrizione),
                          Un_M,  QVariant(),          QVariant()};

    QString codiceIva = QString::number(riga.codiceIva);
    // The number of digits decides: 22 gives "22" and is used as it stands, while a code such as
    // 104 gives "104" and is translated first.
    if (codiceIva.size() == 3) {
        const auto tradotto = LettureImport::Controllo_C_IVA(contesto, codiceIva);
        if (tradotto.errore()) {
            // The read's failure goes first, before those the row's writers left so far.
            return EsitoScrittura(1, esito.Msg, tradotto.fallimento).conFallimenti(esito);
        }
        codiceIva = tradotto.valore.codiceIva;
    }
    // "0", or a gift type the host lacks: no VAT code.
    if (codiceIva != QStringLiteral("0") && !codiceIva.isEmpty()) {
        // esito goes in to collect what the creation has to tell; only a false result stops the
        // article.
        if (!ivaCreataSeManca(contesto, codiceIva, FormaRiporto::Import, esito)) {
            esito.Salta = 1;
            return esito;
        }
        articolo.iva = codiceIva;
    }

    const EsitoScrittura scritto = scriviArticoloBase(contesto, FormaRiporto::Import, articolo);
    // Msg is replaced only when the article was not written, so a message left by the VAT step
    // survives a successful write. Any Salta other than 0 becomes 1 for the caller.
    if (scritto.Salta != 0) {
        esito.Salta = 1;
        esito.Msg = scritto.Msg;
    }
    return esito.conFallimenti(scritto);
}

EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                                  const QString& descrizioneRiga) {
    // The description is not trimmed before the cleaning, unlike the one of the base row.
    return nuovaVarianteArticolo(contesto, FormaRiporto::Import, Cod_A, pulito(descrizioneRiga));
}

} // namespace ImportArchivio
