/*
 * Builds and writes the movement rows and heads of a milling run, and fills the milling fields of
 * a generated sales document. INSERT_MG_MOVMAGR reads the row's texts and prices first, turns the
 * panel's decimal-comma texts into numbers with a point, picks a description by row kind and hands
 * the finished record to scriviRigaMovimento. A failed read there stops the row, whereas
 * INSERT_MG_MOVMAGT writes the head even so and returns the read failures with the outcome. The
 * helpers keep no state; what passes between the steps is the panel, the load and riga, whose
 * quantita comes back changed.
 */
#include "milling/generation/ScrittureMolitura.h"

#include "core/Arrotondamenti.h"
#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "platform/ConversioniNumeriche.h"

#include <cmath>
#include <optional>

using ValoriHost::nulloSeVuoto;

namespace {

QString conPunto(const QString& testo) {
    return Molitura::testoConPunto(testo);
}

// The article text a document type proposes: 0 the description, 1 the second description
// (else the first), 2 both; "" for any other choice.
QString testoArticolo(const QString& descrizione, const QString& seconda, int scelta) {
    switch (scelta) {
    case 0:
        return descrizione;
    case 1:
        return seconda.isEmpty() ? descrizione : seconda;
    case 2:
        return descrizione + QStringLiteral(" ") + seconda;
    default:
        return QString();
    }
}

// Kind 10 lies between the two ranges yet gives false, because it is a goods row and must keep its
// article, unit, VAT code and quantity. A true result makes INSERT_MG_MOVMAGR write type "D" with
// Null article columns and zero amounts.
bool rigaDescrittiva(qint16 tipo) {
    return (tipo >= 6 && tipo <= 9) || (tipo >= 11 && tipo <= 14) || tipo == 99;
}

QString temperature(const PannelloRigheMolitura& pannello) {
    QString testo = QStringLiteral("-Temperature: ");
    // letture and fasi are parallel arrays of four, so one index serves both. A phase enters the
    // text only when its reading and its name both hold more than blanks; the trimmed copies serve
    // that test alone.
    for (std::size_t fase = 0; fase < pannello.letture.size(); ++fase) {
        const QString lettura = pannello.letture[fase].trimmed();
        const QString descrizione = pannello.fasi[fase].trimmed();
        if (!lettura.isEmpty() && !descrizione.isEmpty())
            testo += pannello.fasi[fase] + QStringLiteral(" ") + pannello.letture[fase] +
                     QStringLiteral(" % -");
    }
    return testo;
}

// The description of a row of the processing document; the goods rows keep the article text.
QString descrizioneMolitura(const RigaMolitura& riga, const PannelloRigheMolitura& pannello,
                            const QString& articolo) {
    switch (riga.tipo) {
    case 6:
        return QStringLiteral("-Molito ") + pannello.umOlive + QStringLiteral(" ") +
               pannello.kgOlive + QStringLiteral(" di ") + articolo;
    case 7:
        // The oil handed back is what was obtained less what was retained: "120,5" and "20" on the
        // panel give 120.5 - 20 = 100.5.
        return QStringLiteral("-Reso  al Committente ") + pannello.umOlio + QStringLiteral(" ") +
               ValoriHost::testoNumero(Molitura::numeroPannello(pannello.olioOttenuto) -
                                       Molitura::numeroPannello(pannello.olioTrattenuto));
    case 8:
        return QStringLiteral("-Resa di produzione:") + pannello.resa + QStringLiteral(" %");
    case 9:
        return temperature(pannello);
    case 10:
        return QStringLiteral("Reso ") + articolo;
    case 11:
        return QStringLiteral("-Tipo Lavorazione:") + riga.descrizione;
    case 12:
        return QStringLiteral("-Percentuale di acido oleico: ") + pannello.acidita +
               QStringLiteral(" %");
    case 13: {
        // A second tank is joined with a hyphen: "C1" and "C2" give "C1-C2", while an empty
        // cisterna2 leaves "C1" alone.
        QString cisterne = pannello.cisterna1;
        if (!pannello.cisterna2.isEmpty())
            cisterne += QStringLiteral("-") + pannello.cisterna2;
        return QStringLiteral("-Preso in Carico su ") + cisterne + QStringLiteral(" ") +
               pannello.umOlio + QStringLiteral(" ") +
               ValoriHost::testoNumero(Molitura::numeroPannello(pannello.olioTrattenuto)) +
               QStringLiteral(" di ") + articolo;
    }
    case 14:
        return QStringLiteral(" di ") + articolo;
    case 99:
        return riga.descrizione;
    default:
        return articolo;
    }
}

// The vessel of a goods row: the oil loaded into the mill's tanks and the vegetation water.
QVariant cisternaMolitura(const RigaMolitura& riga, const PannelloRigheMolitura& pannello) {
    if (riga.cisterna.isEmpty())
        return QVariant();
    // Vegetation water (4) keeps its vessel whatever the panel says, while loaded oil (1) keeps it
    // only with olioInCisterna set. Other kinds give Null even if riga.cisterna is filled.
    if (riga.tipo == 4 || (riga.tipo == 1 && pannello.olioInCisterna))
        return riga.cisterna;
    return QVariant();
}

// An hour "hh:mm" or "8,30" as a number with a decimal point; "" reads 0.
QString oraConPunto(const QString& ora) {
    // Only the separator changes, the minutes are not turned into fractions of an hour: "08:30"
    // becomes "08.30" and reads 8.3, not 8.5.
    return conPunto(QString(ora).replace(u':', u'.'));
}

// A box of the milling window as a number: empty reads 0.
std::optional<double> numeroDellaFinestra(QString testo) {
    // Unlike numeroPannello, a text that is no number gives nullopt rather than 0, which lets
    // impostaMolitura refuse the whole set.
    if (testo.trimmed().isEmpty())
        return 0.0;
    bool ok = false;
    const double valore = Converte_Virgola_in_Punto(testo).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

} // namespace

bool impostaMolitura(Dati_Documento_Vendita& dati, const ValoriMolitura& valori) {
    // The four boxes are read before dati is touched, so a refusal leaves the document as it was.
    // The 1e9 limit on the packages keeps the cast below inside qint32, whose maximum is
    // 2147483647; converting a larger double would be undefined.
    const auto ottenuto = numeroDellaFinestra(valori.olioOttenuto);
    const auto trattenuto = numeroDellaFinestra(valori.olioTrattenuto);
    const auto olive = numeroDellaFinestra(valori.oliveKg);
    const auto colli = numeroDellaFinestra(valori.numeroColli);
    if (!ottenuto || !trattenuto || !olive || !colli || std::abs(*colli) > 1e9)
        return false;
    // The cast drops the fraction: 2.7 counts as 2 packages and 0.5 as 0. A count of 0 then gives
    // Kg_Netti 0 and no Numero_Colli, even if oil quantities were entered.
    const auto numeroColli = static_cast<qint32>(*colli);
    // Kept to the column's six decimals, so the difference leaves no binary remainder.
    dati.Kg_Netti = numeroColli != 0 ? cifreArrotondate(*ottenuto - *trattenuto, 6).toDouble() *
                                           (*ottenuto < *trattenuto ? -1 : 1)
                                     : 0;
    dati.Quantita_Totale = valori.adMolitura ? *olive : 0;
    dati.Numero_Colli = numeroColli != 0 ? std::optional<qint32>(numeroColli) : std::nullopt;
    dati.Aspetto_Beni =
        valori.aspettoBeni.isEmpty() ? std::nullopt : std::optional<QString>(valori.aspettoBeni);
    return true;
}

namespace Molitura {

double numeroPannello(const QString& testo) {
    // The comma decides the reading: "1.500,5" takes the regional form and gives 1500.5, but
    // "1.500" has no comma, so its point is the decimal mark and it reads 1.5. Callers cannot tell
    // an unreadable text from a real 0.
    const auto numero = testo.contains(u',') ? ConversioniNumeriche::numeroItaliano(testo)
                                             : ConversioniNumeriche::numeroDecimale(testo);
    return numero.value_or(0.0);
}

QString testoConPunto(const QString& testo) {
    return ValoriHost::testoNumero(numeroPannello(testo)).replace(u',', u'.');
}

QString statoStampatoRiga(qint16 tipo, const QString& tipoDocCarico, const QString& tipoDocOlio) {
    // The load type is tested first and settles the answer for "T0A" and "T0B": kinds 0 to 2 are
    // flagged and tipoDocOlio is not looked at. With other loads kind 2 needs "B3" as well, and
    // kind 1 gives "" even with "B3".
    const QString carico = tipoDocCarico.trimmed();
    const bool contoProprioSian = carico == QLatin1String("T0A") || carico == QLatin1String("T0B");
    if (contoProprioSian)
        return tipo >= 0 && tipo <= 2 ? kStampatoRegistroOlio : QString();
    return tipo == 2 && tipoDocOlio.trimmed() == QLatin1String("B3") ? kStampatoRegistroOlio
                                                                     : QString();
}

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const CaricoMolitura& carico,
                                 const PannelloRigheMolitura& pannello, RigaMolitura& riga,
                                 CacheLetture* cache) {
    // A read that fails leaves its failure in fallimenti, in order; the row is then not written.
    std::vector<Fallimento> fallimenti;
    const auto tieni = [&fallimenti](const Lettura<QString>& letto) {
        return valoreTenuto(letto, fallimenti);
    };
    // Ends the insert without writing and returns the failures gathered up to the moment of the
    // call, since fallimenti is captured by reference.
    const auto rifiutata = [&fallimenti] {
        EsitoScrittura esito{1};
        esito.Fallimenti = fallimenti;
        return esito;
    };
    const QString causaleRiga = tieni(causaleTipoDoc(contesto, cache, riga.tipoDoc));
    // Kept as a whole Lettura, not just as its value, because trovato() is needed further down: a
    // type without a proposal falls back to choice 0, the description alone.
    const Lettura<QString> proposta = cache ? cache->Leggi_MG_TIPODOC(16, riga.tipoDoc)
                                            : Leggi_MG_TIPODOC(contesto, 16, riga.tipoDoc);
    tieni(proposta);
    if (!fallimenti.empty())
        return rifiutata();
    const bool descrittiva = rigaDescrittiva(riga.tipo);
    // A milling charge on the members' account is the one case priced from the panel; it also
    // turns on the package count and the VAT-included flag of the row.
    const bool addebitoSoci = riga.tipo == 5 && pannello.tipoConto == 2;

    QString articoloTesto;
    QString um;
    QString iva;
    QString conto;
    QString prezzoRiga = QStringLiteral("0");
    QString prezzoUnitario = QStringLiteral("0");
    int prezzoConIva = 0;
    // Kind 99 and rows without an article skip this block, which leaves the article text, unit,
    // VAT code and account empty and both prices at "0".
    if (riga.tipo != 99 && !riga.articolo.isEmpty()) {
        const auto attributo = [&](qint16 selettore) {
            return tieni(attributoArticolo(contesto, cache, riga.articolo, selettore));
        };
        // The six attributes are read before the test below, so failures among them are returned
        // together.
        const QString descrizione = attributo(0);
        const QString seconda = attributo(23);
        const QString unita = attributo(12);
        const QString ivaVendita = attributo(14);
        const QString ricavo = attributo(15);
        const QString costo = attributo(13);
        if (!fallimenti.empty())
            return rifiutata();
        const int scelta =
            proposta.trovato() ? static_cast<int>(ValoriHost::numeroIniziale(proposta.valore)) : 0;
        articoloTesto = testoArticolo(descrizione, seconda, scelta);
        Elimina_Car_Speciali(articoloTesto);
        um = unita.trimmed();
        iva = riga.ivaCliente.isEmpty() ? ivaVendita.left(3).trimmed() : riga.ivaCliente;
        conto = ricavo.trimmed();
        if (addebitoSoci) {
            // Two prices are kept from here on: prezzoRiga is written in the row, prezzoUnitario
            // multiplies the quantity. They differ only when VAT has to be taken out.
            prezzoConIva = static_cast<int>(Molitura::numeroPannello(pannello.prezzoConIva));
            prezzoRiga = conPunto(pannello.prezzo);
            prezzoUnitario = prezzoRiga;
            if (prezzoConIva == 1 && !iva.isEmpty()) {
                const Lettura<QString> aliquota = Leggi_CA_IVA(contesto, 0, iva, 0);
                if (aliquota.errore())
                    return {1, QString(), aliquota.fallimento};
                // The net price is gross * 100 / (rate + 100): 122 at 22 per cent gives 12200 /
                // 122 = 100. The row still shows 122 with flg_prezzo_con_iva 1. A rate that reads
                // 0 leaves the price as it is.
                const double percentuale = conPunto(aliquota.valore).toDouble();
                if (percentuale > 0)
                    prezzoUnitario =
                        QString::number(prezzoRiga.toDouble() * 100 / (percentuale + 100), 'g', 15);
            }
        } else if (riga.tipo == 2) {
            // Unloaded olives go out at the price their load row carried, not at the article's
            // attribute 13 that serves the other kinds.
            prezzoRiga = carico.Prz_Merce;
            prezzoUnitario = carico.Prz_Merce;
        } else {
            prezzoRiga = conPunto(costo);
            prezzoUnitario = prezzoRiga;
        }
    }
    if (prezzoUnitario.isEmpty()) {
        prezzoUnitario = QStringLiteral("0");
        prezzoRiga = QStringLiteral("0");
    }
    const QString descrizione = descrizioneMolitura(riga, pannello, articoloTesto);
    // riga is the caller's object, so its quantita changes for the caller too. It has to be in its
    // final form before importoQuantitaPrezzo and the record below read it.
    if (descrittiva) {
        riga.quantita = QStringLiteral("0");
        prezzoRiga = QStringLiteral("0");
        prezzoUnitario = QStringLiteral("0");
    } else {
        riga.quantita = conPunto(riga.quantita);
    }
    const auto seArticolo = [descrittiva](const QVariant& v) {
        return descrittiva ? QVariant() : v;
    };
    const QDate data = QDate::fromString(riga.data, QStringLiteral("dd/MM/yyyy"));
    const QDate molitura = QDate::fromString(pannello.dataMolitura, QStringLiteral("dd/MM/yyyy"));
    const QString stampato =
        statoStampatoRiga(riga.tipo, pannello.tipoDocCarico, pannello.tipoDocOlio);

    // valore uses prezzoUnitario, not the prezzo written beside it, so a VAT-included price still
    // gives a net amount: 2 units at 122 with 22 per cent VAT are worth 200. In a description row
    // both factors are "0".
    RigaHost r = rigaMovimento({
        .movimento = riga.movimento,
        .riga = riga.riga,
        .tipoRiga = descrittiva ? QStringLiteral("D") : QStringLiteral("A"),
        .articolo = seArticolo(riga.articolo),
        .deposito = pannello.deposito,
        .um = seArticolo(nulloSeVuoto(um)),
        .descrizione = descrizione,
        .quantita = riga.quantita,
        .prezzo = prezzoRiga,
        .valore = importoQuantitaPrezzo(riga.quantita, prezzoUnitario),
        .iva = seArticolo(nulloSeVuoto(iva)),
        .contropartita = seArticolo(nulloSeVuoto(conto)),
        .causale = causaleRiga,
        .dataDocumento = data,
        .dataMovimento = data,
        .attivita = carico.cod_attivita_cont,
        .esercizio = carico.num_esercizio,
    });
    r.imposta(QStringLiteral("cod_tipoomag"), carico.cod_tipoomag)
        .imposta(QStringLiteral("num_colli"),
                 addebitoSoci ? static_cast<int>(Molitura::numeroPannello(pannello.colli)) : 0)
        .imposta(QStringLiteral("des_campo_libero4"), cisternaMolitura(riga, pannello))
        .imposta(QStringLiteral("des_campo_libero6"), nulloSeVuoto(stampato))
        .imposta(QStringLiteral("val_campo_libero10"), oraConPunto(carico.oraCarico))
        .imposta(QStringLiteral("val_campo_libero11"), oraConPunto(pannello.oraMolitura))
        .imposta(QStringLiteral("dat_campo_libero12"),
                 carico.datCarico.isValid() ? QVariant(carico.datCarico) : QVariant())
        .imposta(QStringLiteral("dat_campo_libero13"),
                 molitura.isValid() ? QVariant(molitura) : QVariant())
        .imposta(QStringLiteral("flg_prezzo_con_iva"), addebitoSoci ? prezzoConIva : 0);
    return scriviRigaMovimento(contesto, r, FormaRiporto::Sistema);
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                                 const TestataOrigineMolitura& origine, CacheLetture* cache) {
    std::vector<Fallimento> fallimenti;
    // Runs first, so its failures head the list. The chained imposta calls are evaluated left to
    // right, so the party's account is read next and the document type's text last, which fixes
    // the order of the failures.
    RigaHost riga = testataDocumento(contesto, dati, cache, fallimenti);
    const bool acquisto = dati.Gruppo == QLatin1String("BLA");
    const bool protocollato = gruppoIva(dati.Gruppo) || acquisto;
    const bool conParte = !dati.Cod_CliFor.isEmpty();
    const QString tipoParte = acquisto ? kFornitore : kCliente;
    QVariant libero1;
    // The next number is padded to seven digits: movement 504 gives "0000505". A longer number
    // keeps its last seven digits, so 12345678 gives "2345679". For other types libero1 stays
    // Null.
    if (dati.Cod_Tipodoc == QLatin1String("B3"))
        libero1 = QStringLiteral("%1").arg(dati.Prg_Movimento + 1, 7, 10, QChar(u'0')).right(7);
    if (!protocollato) {
        riga.imposta(QStringLiteral("sig_serie_prot"), QVariant())
            .imposta(QStringLiteral("num_protocollo"), QVariant());
    }
    // With Cod_CliFor empty, the party's side, account and branch are Null and contoDellaParte is
    // not called. ind_testata is "1" only for a protocolled head that has a party.
    riga.imposta(QStringLiteral("cod_attivita_cont"), origine.cod_attivita_cont)
        .imposta(QStringLiteral("cod_dep_num"), origine.cod_dep_num)
        .imposta(QStringLiteral("cod_area"), origine.Cod_Area)
        .imposta(QStringLiteral("ind_clifor_c"), conParte ? QVariant(tipoParte) : QVariant())
        .imposta(QStringLiteral("cod_piacont_c"),
                 conParte ? QVariant(valoreTenuto(
                                contoDellaParte(contesto, dati.Cod_CliFor, tipoParte), fallimenti))
                          : QVariant())
        .imposta(QStringLiteral("ind_testata"),
                 protocollato && conParte ? QStringLiteral("1") : QStringLiteral("0"))
        .imposta(QStringLiteral("cod_testo"),
                 nulloSeVuoto(valoreTenuto(colonnaTipoDoc(contesto, cache, 17, dati.Cod_Tipodoc),
                                           fallimenti)))
        .imposta(QStringLiteral("cod_dep_mov"), origine.cod_dep_mov)
        .imposta(QStringLiteral("cod_valuta"), origine.Cod_Valuta)
        .imposta(QStringLiteral("prc_sco1"), origine.prc_sco1)
        .imposta(QStringLiteral("prc_sco2"), origine.prc_sco2)
        .imposta(QStringLiteral("cod_utente"), origine.Cod_Utente)
        .imposta(QStringLiteral("des_campo_libero1"), libero1)
        .imposta(QStringLiteral("cod_anagra_div"),
                 conParte ? QVariant(origine.cod_anagra_div) : QVariant());
    return scriviTestataMovimento(contesto, riga).anteponi(fallimenti);
}

} // namespace Molitura
