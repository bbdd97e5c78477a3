/*
 * Writes the row, the head and the footer of an archive DDT to the host, each by gathering values
 * from the host, filling a RigaHost and inserting it. A row may first create the article, unit and
 * VAT code it refers to, and a failed read refuses it. Head and footer instead go on with an empty
 * value when a read fails, and report that failure ahead of the insert's own. The outcome travels
 * in EsitoScrittura, where a nonzero Salta means refused and Msg is the text for the log.
 */
#include "exchange/archive_ddt_import/ScrittureDdtArchivio.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "exchange/archive_ddt_import/AnagraficheDdtArchivio.h"
#include "exchange/archive_ddt_import/DatiImportArchivio.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/RigheImportate.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/TestataMovimentoBase.h"

using RigheImportate::aggiungi;
using RigheImportate::anagraficaNonImportabile;
using RigheImportate::kUnitaPredefinita;
using RigheImportate::letturaFallita;
using RigheImportate::letturaIvaDellaRiga;
using RigheImportate::rifiutata;
using RigheImportate::tieniFallimenti;
using RigheImportate::unitaDellArticolo;
using ValoriHost::nulloSeVuoto;

namespace {

// Rejected after a reader's failure: it goes before those the row's writers left.
EsitoScrittura rifiutataDopo(const Fallimento& fallimento, const EsitoScrittura& finora,
                             QString msg) {
    EsitoScrittura esito = rifiutata(finora, std::move(msg));
    esito.anteponi(fallimento);
    return esito;
}

// The kind of an archive row from its article code, case counting.
QString tipoRigaArchivio(const QString& codice) {
    // Four one-letter codes mark rows that are not articles; "k" is the one whose kind has another
    // letter, "C". Anything else is an article, including an empty code or a capital "D".
    if (codice == QLatin1String("d"))
        return QStringLiteral("D");
    if (codice == QLatin1String("k"))
        return QStringLiteral("C");
    if (codice == QLatin1String("f"))
        return QStringLiteral("F");
    if (codice == QLatin1String("m"))
        return QStringLiteral("M");
    return QStringLiteral("A");
}

// The master rows of an archive article row. False when the row must not be written.
bool anagraficaArchivio(const ContestoHost& contesto, CacheLetture* cache, const QString& codice,
                        const QString& um, const RigaArchivio& riga, EsitoScrittura& esito) {
    const auto presente = cache ? cache->Leggi_MG_ARTICOLI(codice)
                                : LettureImport::Leggi_MG_ARTICOLI(contesto, codice);
    // A failed read must be told apart from an article not found: taken as missing, it would lead
    // to inserting an article that may already exist.
    if (presente.errore()) {
        esito = {1, letturaFallita(QStringLiteral("MG_ARTICOLI")), presente.fallimento};
        return false;
    }
    if (!presente.trovato()) {
        // A new article takes three inserts in this order: MG_ARTBASE, MG_ARTICOLI, then its unit
        // in MG_ARTBASEUM. The first one refused ends the sequence and the row is not written.
        const EsitoScrittura base = ImportArchivio::INSERT_MG_ARTBASE(
            contesto, codice, um, RigaArticoloArchivio{riga.descrizione, riga.codiceIva});
        // Copied before the outcome is tested, so that a message left by a successful insert also
        // reaches the log; on refusal the reason is added after it.
        esito.Msg = base.Msg;
        if (!tieniFallimenti(esito, base)) {
            esito.Salta = 1;
            esito.Msg += QStringLiteral("- ") + anagraficaNonImportabile(codice, "MG_ARTBASE");
            return false;
        }
        if (!tieniFallimenti(
                esito, ImportArchivio::INSERT_MG_ARTICOLI(contesto, codice, riga.descrizione))) {
            esito =
                rifiutata(esito, anagraficaNonImportabile(codice, QStringLiteral("MG_ARTICOLI")));
            return false;
        }
        if (!tieniFallimenti(esito,
                             nuovaUnitaArticolo(contesto, FormaRiporto::Import, codice, um))) {
            esito =
                rifiutata(esito, anagraficaNonImportabile(codice, QStringLiteral("MG_ARTBASEUM")));
            return false;
        }
        return true;
    }
    // The article exists, but the row may use a unit that is new to the host or to this article.
    // The unit goes into CA_UM first, and only then is it checked for the article.
    const auto unita = cache ? cache->Leggi_CA_UM(um) : LettureImport::Leggi_CA_UM(contesto, um);
    if (unita.errore()) {
        esito = rifiutataDopo(unita.fallimento, esito, letturaFallita(QStringLiteral("CA_UM")));
        return false;
    }
    // The unit is created only when the read did not find it, since the second operand is not
    // evaluated otherwise.
    if (!unita.trovato() && !tieniFallimenti(esito, nuovaUnitaMisura(contesto, um))) {
        esito = rifiutata(esito, unitaNonCaricata(um));
        return false;
    }
    // An empty text means that the article has the unit or has received it; any other text is the
    // reason for refusing the row.
    if (const QString manca =
            unitaDellArticolo(contesto, cache, codice, um, FormaRiporto::Import, esito);
        !manca.isEmpty()) {
        esito = rifiutata(esito, manca);
        return false;
    }
    return true;
}

} // namespace

namespace ImportArchivio {

// The second discount applies to what the first one leaves, and rounding comes once, at the end.
// 10 x 5 with discounts of 10 and 5 gives 50 x 0.90 x 0.95 = 42.75, not the 42.50 of a single 15
// percent.
double valoreRiga(double quantita, double prezzo, double sconto1, double sconto2) {
    return Arrotonda_Due_Decimali(quantita * prezzo * (1 - sconto1 / 100) * (1 - sconto2 / 100));
}

// Works in steps: clean the texts, settle the article, the VAT code, the revenue account and the
// document type's causal, then insert the row. Master data come before the row that refers to
// them. On refusal the inserts already made are not undone here; that is left to the caller's
// transaction.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, qint32 Mov, qint16 Rig,
                                 const RigaArchivio& riga, const ParametriRigheArchivio& parametri,
                                 CacheLetture* cache) {
    EsitoScrittura esito;
    // Position 2 counts from zero, so the first two characters are skipped: "01ABC" gives "ABC"
    // and "01k" gives "k", which is then recognised as a special row.
    const QString codice = riga.codiceArticolo.mid(2, 13).trimmed();
    const QString tipo = tipoRigaArchivio(codice);
    QString testo = riga.descrizione.trimmed();
    const QString descrizione = Elimina_Car_Speciali_Tz(testo);
    testo = riga.um.trimmed();
    QString um = Elimina_Car_Speciali_Tz(testo);
    // Article rows and "m" rows without a unit take the default one; the other three special kinds
    // keep it empty, and it is then stored as null.
    if (um.isEmpty() && codice != QLatin1String("k") && codice != QLatin1String("d") &&
        codice != QLatin1String("f"))
        um = kUnitaPredefinita;
    const bool rigaArticolo = tipo == QLatin1String("A");
    // The master data receive the cleaned description through this copy, since riga is const. When
    // they fail, esito already holds the refusal.
    RigaArchivio pulita = riga;
    pulita.descrizione = descrizione;
    if (rigaArticolo && !anagraficaArchivio(contesto, cache, codice, um, pulita, esito))
        return esito;

    const double valore = valoreRiga(riga.quantita, riga.prezzo, riga.sconto1, riga.sconto2);
    QString iva = QString::number(riga.codiceIva);
    QString omaggio;
    // A code that makes three characters, such as 104, is translated into a host VAT code and a
    // free-goods type; 22 is used as it is and leaves omaggio empty.
    if (iva.size() == 3) {
        const auto tradotta = LettureImport::Controllo_C_IVA(contesto, iva);
        if (tradotta.errore())
            return rifiutataDopo(tradotta.fallimento, esito,
                                 letturaFallita(QStringLiteral("MG_TIPOOMAG")));
        iva = tradotta.valore.codiceIva;
        omaggio = tradotta.valore.tipoOmaggio;
    }
    // Tested after the translation, so that a zero coming from either side means no VAT code: the
    // check below is skipped and the column is null.
    if (iva == QLatin1String("0"))
        iva.clear();
    if (!iva.isEmpty()) {
        const auto letta = letturaIvaDellaRiga(contesto, iva, cache);
        if (letta.errore())
            return rifiutataDopo(letta.fallimento, esito, letturaFallita(QStringLiteral("CA_IVA")));
        const EsitoScrittura creato =
            letta.trovato() ? EsitoScrittura()
                            : creaCodiceIvaDellaRiga(contesto, FormaRiporto::Import, iva);
        // The text must be added before the test, because the refusal below reuses esito.Msg as
        // its own message.
        aggiungi(esito.Msg, creato.Msg);
        if (!tieniFallimenti(esito, creato))
            return rifiutata(esito, esito.Msg);
    }
    // An empty class, or one that does not start with a digit, falls back to the account of class
    // 0, while "7" takes element 7. The index thus stays within the ten accounts.
    const QChar classe = riga.classeRicavo.isEmpty() ? QChar() : riga.classeRicavo.at(0);
    const int indiceConto = classe.isDigit() ? classe.digitValue() : 0;
    const QString conto = parametri.contiRicavo.at(std::size_t(indiceConto)).trimmed();
    const auto causaleTipo = causaleTipoDoc(contesto, cache, parametri.tipoDoc);
    if (causaleTipo.errore())
        return rifiutataDopo(causaleTipo.fallimento, esito,
                             letturaFallita(QStringLiteral("MG_TIPODOC")));
    const QDate data = dataDdtArchivio(parametri.dataDdt);
    // Rows that are not articles carry a null article but keep their description, quantity and
    // price. Empty unit, VAT code and account also become null.
    const BaseRigaMovimento base{
        .movimento = Mov,
        .riga = Rig,
        .tipoRiga = tipo,
        .articolo = rigaArticolo ? QVariant(codice) : QVariant(),
        .deposito = parametri.deposito,
        .um = nulloSeVuoto(um),
        .descrizione = descrizione,
        .quantita = riga.quantita,
        .prezzo = riga.prezzo,
        .valore = valore,
        .iva = nulloSeVuoto(iva),
        .contropartita = nulloSeVuoto(conto),
        .causale = causaleTipo.valore,
    };
    RigaHost scritta = rigaImportata(base, data, QStringLiteral("Uxem"));
    scritta.imposta(QStringLiteral("prc_sconto1"), riga.sconto1)
        .imposta(QStringLiteral("prc_sconto2"), riga.sconto2)
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(omaggio))
        .imposta(QStringLiteral("num_colli"), riga.colli)
        .imposta(QStringLiteral("des_campo_libero4"), nulloSeVuoto(riga.testoB.trimmed()))
        .imposta(QStringLiteral("des_campo_libero5"), nulloSeVuoto(riga.testoA.trimmed()));
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, scritta, FormaRiporto::Import);
    // The refusal shows the writer's message and adds its failures to those already collected. A
    // row that is written returns esito instead, whose Msg may still hold notes from the master
    // data.
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conFallimenti(scritto);
    return esito;
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataDdtArchivio& testata, CacheLetture* cache) {
    const QString tipo = testata.tipoDoc.trimmed();
    const QString deposito = testata.deposito.trimmed();
    // The reads that fail leave their failures, in order; the head is written all the same.
    std::vector<Fallimento> fallimenti;
    // valoreTenuto stores a failed read in fallimenti and yields the value to use, so the order of
    // these calls is the order in which the failures are reported.
    const QString conto =
        valoreTenuto(contoDellaParte(contesto, testata.cliente, kCliente), fallimenti);
    const QString gruppo = valoreTenuto(colonnaTipoDoc(contesto, cache, 6, tipo), fallimenti);
    const QString causale = valoreTenuto(colonnaTipoDoc(contesto, cache, 2, tipo), fallimenti);
    const QString valuta =
        valoreTenuto(valutaCliente(contesto, cache, testata.cliente), fallimenti);
    const RigaCO_CLIFOR cliente = RigaCO_CLIFOR::leggi(contesto, testata.cliente, kCliente);
    // The customer is read as a whole record, outside valoreTenuto, so its failure has to be added
    // by hand.
    if (cliente.errore())
        fallimenti.push_back(cliente.fallimento());
    // The customer's own price list wins; the import's default is used only when this field comes
    // back empty.
    QString listino = campoCliente(cliente, 1);
    if (listino.isEmpty())
        listino = testata.listinoRiserva;
    const QString zona = campoCliente(cliente, 2);
    const QString sottozona = campoCliente(cliente, 3);
    const int anno = testata.data.year();

    // The same depot serves both for the numbering and for the movement, and the year comes from
    // the DDT's date, not from the current day.
    const BaseTestataMovimento base{
        .movimento = Mov,
        .anno = anno,
        .gruppo = gruppo,
        .depositoNumerazione = deposito,
        .serie = testata.serie,
        .numero = testata.numero,
        .contoParte = conto,
        .tipoDoc = tipo,
        .causale = causale,
        .deposito = deposito,
        .valuta = valuta,
    };
    RigaHost riga = testataImportata(profiloTestataRidotta(), base, testata.cliente, testata.data);
    riga.imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), listino)
        .imposta(QStringLiteral("prc_sco1"), testata.sconto1)
        .imposta(QStringLiteral("prc_sco2"), testata.sconto2)
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona));
    // Salta depends on the insert alone: a head can be written and still carry read failures, so
    // the caller has to look at both.
    EsitoScrittura esito = scriviTestataMovimento(contesto, riga);
    return esito.anteponi(fallimenti);
}

EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeDdtArchivio& piede) {
    // The reads that fail leave their failures, in order, before the row's own: the row is
    // written all the same.
    std::vector<Fallimento> fallimenti;
    // The payment code is written as a decimal number, so the character "A", code 65, becomes
    // "65". Braces evaluate their values from left to right, and the language read here reports
    // before the reads of rigaRidotta.
    const ValoriFormaRidotta valori{
        QString::number(piede.pagamento), piede.speseTrasporto,
        senzaBlanchi(piede.agenziaPredefinita),
        valoreTenuto(linguaCliente(contesto, piede.cliente), fallimenti)};
    // fallimenti is passed on so that failures met while building the row join the same list; it
    // must be complete before it is put ahead of the insert's outcome.
    const RigaHost riga =
        rigaRidotta(contesto, piede.movimento, piede.cliente, piede.data, valori, fallimenti);
    EsitoScrittura esito = scriviDocumentoVendita(contesto, riga, FormaRiporto::Import);
    esito.anteponi(fallimenti);
    return esito;
}

} // namespace ImportArchivio
