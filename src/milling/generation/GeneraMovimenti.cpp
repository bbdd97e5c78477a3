/*
 * Generates one document of a milling run, head and rows, and reads the loads that such documents
 * start from. Genera_Movimenti reads the document group and the load's head, prepares the counters
 * and hands registraDocumento two callbacks: one writes the head, the other passes the new
 * movement number to RigheDocumento, which writes the footer and the rows. The CaricoMolitura is
 * shared state: its load date and hour are filled in by the first document that finds them missing
 * and then serve the following ones. A failed write stops those after it, and its failures travel
 * back inside EsitoScrittura until Genera_Movimenti reports them.
 */
#include "milling/generation/GeneraMovimenti.h"

#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/Numerazione.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/ScrittureRigheVendita.h"
#include "milling/generation/ScrittureMolitura.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <QDate>

#include <utility>
#include <vector>

using ValoriHost::nullo;
using ValoriHost::taglia;

namespace {

const QString kRoutineGeneraMovimenti = QStringLiteral("Genera_Movimenti");

// A text in another format, or an empty one, gives an invalid QDate, which impostaContatori tests
// for.
QDate data(const QString& testo) {
    return QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The leading whole number of a document number ("15/12" reads 15).
qint32 numeroIntero(const QString& testo) {
    return static_cast<qint32>(ValoriHost::numeroIniziale(testo));
}

// The comparison is exact. A document of another group gets no footer, so its customer VAT code
// stays empty.
bool gruppoConPiede(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("RFV") ||
           gruppo == QLatin1String("FAV");
}

// The columns of the load's head that the milling heads take over.
Lettura<TestataOrigineMolitura> testataOrigine(const ContestoHost& contesto, qint32 movimento) {
    const auto letta = contesto.azienda.primaRiga(
        QStringLiteral("SELECT cod_attivita_cont, cod_dep_num, Cod_Area, cod_dep_mov, Cod_Valuta, "
                       "prc_sco1, prc_sco2, Cod_Utente, cod_anagra_div FROM MG_MOVMAGT WHERE "
                       "prg_movimento = ?"),
        {movimento});
    if (!letta.ok())
        return Lettura<TestataOrigineMolitura>::fallita(kRoutineGeneraMovimenti, letta.errore);
    // A missing head is told apart from a failed read: Genera_Movimenti stops on both but has a
    // failure to report only for the second.
    if (!letta.valore)
        return {Esito::kNonTrovato, {}};
    // The values are taken by position, so the indexes have to follow the order of the SELECT
    // list.
    const QSqlRecord& r = *letta.valore;
    TestataOrigineMolitura t;
    t.cod_attivita_cont = r.value(0).toString();
    t.cod_dep_num = r.value(1).toString();
    t.Cod_Area = r.value(2).toString();
    t.cod_dep_mov = r.value(3).toString();
    t.Cod_Valuta = r.value(4).toString();
    t.prc_sco1 = ValoriHost::comeMemorizzato(r.value(5));
    t.prc_sco2 = ValoriHost::comeMemorizzato(r.value(6));
    t.Cod_Utente = r.value(7).toString();
    t.cod_anagra_div = r.value(8).toString();
    return {Esito::kTrovato, t};
}

// The writes of one document after its head, in their order: Salta 1 after the first that
// failed; the failures of the writes and reads in order, unshown.
class RigheDocumento {
public:
    // The references must outlive the object; the group and the row panel are its own copies, so
    // the panel is composed once for all the rows.
    RigheDocumento(const ContestoHost& contesto, CacheLetture& cache, const BancoMolitura& banco,
                   CaricoMolitura& carico, const DocumentoMolitura& documento, QString gruppo)
        : contesto_(contesto), cache_(cache), banco_(banco), carico_(carico), documento_(documento),
          gruppo_(std::move(gruppo)), pannello_(pannelloRighe(banco)) {}

    // Called once per object, after the head exists: the movement number goes on each row and the
    // row counter starts from 0.
    EsitoScrittura scrivi(qint32 movimento) {
        movimento_ = movimento;
        // The date is missing on a load that was stored without it. Completing it also updates
        // carico_, so the next document on the same load skips this step.
        if (!carico_.datCarico.isValid()) {
            if (const DbError completato = Completa_Data_Carico(contesto_, carico_);
                !completato.ok())
                return fallita(kRoutineGeneraMovimenti, completato);
        }
        EsitoScrittura scritte;
        // The footer comes before the rows because piede() also reads the customer's VAT code,
        // which the charge rows and the sales rows then use.
        if (gruppoConPiede(gruppo_) && !scritte.accoda(piede()))
            return scritte;
        if (documento_.Op != 5) {
            // The processing document is written on the row numbered numeroRiga_, so it follows
            // directly and only if the row went in.
            if (scritte.accoda(riga(documento_.Op, documento_.Cod_Art, documento_.Qta_R)))
                scritte.accoda(documentoLavorazione());
            return scritte;
        }
        if (addebito() && !scritte.accoda(righeAddebito()))
            return scritte;
        // The rows after the charge depend on the variant: descriptions of the invoiced loads for
        // 1, the details of the milling otherwise.
        scritte.accoda(banco_.finestra.variante == 1 ? righeFatturazione() : righeLavorazione());
        return scritte;
    }

private:
    static EsitoScrittura fallita(const Fallimento& fallimento) {
        return EsitoScrittura(1, fallimento.testo(), fallimento);
    }
    static EsitoScrittura fallita(const QString& routine, const DbError& errore) {
        return scritturaNonRiuscita(FormaRiporto::Sistema, routine, errore);
    }

    const PannelloMolitura& panel() const { return banco_.pannello; }
    const QString& campo(int i) const { return banco_.pannello.Molitura[i].testo; }
    bool addebito() const {
        return panel().Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata;
    }

    Dati_Documento_Vendita datiVendita() const {
        Dati_Documento_Vendita d;
        d.Prg_Mov_Doc = movimento_;
        d.Cod_Cliente = banco_.stato.Cliente_Sel;
        d.Dat_Documento = data(documento_.Dt_D);
        d.Cod_Iva_Documento = ivaCliente_;
        d.Cod_Tipo_Documento = documento_.Cod_Doc;
        // An amount that cannot be read from its text becomes a default Importo and does not stop
        // the document.
        d.Totale_Documento = Importo::daTesto(documento_.Tot_Doc).value_or(Importo());
        d.Imponibile_Documento = Importo::daTesto(documento_.Tot_Imp).value_or(Importo());
        return d;
    }

    EsitoScrittura piede() {
        const Lettura<QString> iva =
            Leggi_CO_CLIFOR(contesto_, banco_.stato.Cliente_Sel, 19, kCliente);
        // A failed read stops the document, while a customer that is not found just leaves the
        // code empty.
        if (iva.errore())
            return fallita(iva.fallimento);
        ivaCliente_ = iva.trovato() ? taglia(iva.valore) : QString();
        Dati_Documento_Vendita d = datiVendita();
        const ValoriMolitura valori{campo(0),   campo(9),  panel().Kg_Olive,
                                    addebito(), campo(40), campo(41)};
        impostaMolitura(d, valori);
        return INSERT_VN_DOCUMENTO(contesto_, d);
    }

    // Each row of the document passes through here, which keeps the numbering in one place: 1, 2,
    // 3 and so on across charge, description and milling rows. Without a panel of its own a row
    // uses the common one; the price bands pass theirs.
    EsitoScrittura riga(qint16 tipo, const QString& articolo, const QString& quantita,
                        const QString& descrizione = QString(),
                        const PannelloRigheMolitura* pannello = nullptr) {
        RigaMolitura r;
        r.tipo = tipo;
        r.tipoDoc = documento_.Cod_Doc;
        r.articolo = articolo;
        r.movimento = movimento_;
        // Incremented before the write, so numeroRiga_ afterwards names the row just written, as
        // documentoLavorazione() needs.
        r.riga = ++numeroRiga_;
        r.data = documento_.Dt_D;
        r.quantita = quantita;
        r.descrizione = descrizione;
        r.cisterna = documento_.Id_Silos;
        // Only the charge row, type 5, carries the customer's VAT code.
        r.ivaCliente = tipo == 5 ? ivaCliente_ : QString();
        return Molitura::INSERT_MG_MOVMAGR(contesto_, carico_, pannello ? *pannello : pannello_, r,
                                           &cache_);
    }

    // The processing document on the row just written, where the registers of pomace and
    // vegetation water read it.
    EsitoScrittura documentoLavorazione() {
        if (documento_.Doc_Lavorazione.isEmpty())
            return {};
        const auto scritto = contesto_.azienda.esegui(
            QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero1 = ? WHERE prg_movimento = ? "
                           "AND prg_movimento_riga = ?"),
            {documento_.Doc_Lavorazione, movimento_, numeroRiga_});
        if (!scritto.ok())
            return fallita(kRoutineGeneraMovimenti, scritto.errore);
        return {};
    }

    // The list price of the charge article in a band's price list, "0" when it has none.
    Lettura<QString> prezzoFascia(const QString& listino) const {
        // A failed read is handed on as a failure, so that it is not taken for a price of zero.
        const Lettura<QString> prezzo = Leggi_PZ_PREZZIBASE(contesto_, documento_.Cod_Art, listino,
                                                            banco_.finestra.deposito, 0);
        if (prezzo.errore())
            return prezzo.fallitaCome<QString>();
        return {Esito::kTrovato,
                ValoriHost::testoNumero(prezzo.trovato() ? Molitura::numeroPannello(prezzo.valore)
                                                         : 0.0)};
    }

    // Writes the charge as one row, or as two when the quantity goes beyond the first band, then
    // the sales rows once for the whole document.
    EsitoScrittura righeAddebito() {
        const StatoMolitura& s = banco_.stato;
        const double quantita = Molitura::numeroPannello(documento_.Qta_R);
        const QString limite = s.Scaglioni_Kg[0].trimmed();
        // The quantity has to be strictly above the limit. With a limit of 1000, a quantity of
        // 1500 makes a row of 1000 at the first list's price and one of 500 at the second's;
        // exactly 1000 stays one row at the panel's price.
        const bool inDueFasce = !limite.isEmpty() && banco_.finestra.variante == 1 &&
                                s.Flg_Prz_Scaglionati == 1 &&
                                quantita > Molitura::numeroPannello(limite);
        EsitoScrittura scritte;
        if (!inDueFasce) {
            if (!scritte.accoda(riga(5, documento_.Cod_Art, documento_.Qta_R)))
                return scritte;
        } else {
            // A copy, because only the price changes and the common panel must keep its own for
            // the other rows.
            PannelloRigheMolitura fascia = pannello_;
            const Lettura<QString> prima = prezzoFascia(s.Scaglioni_Listino[0]);
            // The failures gathered so far go in front of this one, so that they are reported in
            // the order they happened.
            if (prima.errore())
                return fallita(prima.fallimento).anteponi(scritte.Fallimenti);
            fascia.prezzo = prima.valore;
            if (!scritte.accoda(riga(5, documento_.Cod_Art, limite, QString(), &fascia)))
                return scritte;
            const Lettura<QString> seconda = prezzoFascia(s.Scaglioni_Listino[1]);
            if (seconda.errore())
                return fallita(seconda.fallimento).anteponi(scritte.Fallimenti);
            fascia.prezzo = seconda.valore;
            const QString resto =
                ValoriHost::testoNumero(quantita - Molitura::numeroPannello(limite));
            if (!scritte.accoda(riga(5, documento_.Cod_Art, resto, QString(), &fascia)))
                return scritte;
        }
        scritte.accoda(
            INSERT_Righe_Documento_Vendita(contesto_, datiVendita(), documento_.Cod_Art));
        return scritte;
    }

    // One description row for each selected load of a deferred invoice, top to bottom.
    EsitoScrittura righeFatturazione() {
        EsitoScrittura scritte;
        for (const RigaListaDoc& linea : banco_.righe) {
            if (!linea.selezionata())
                continue;
            // The pieces are cut from the list line at fixed columns, so a change to the line's
            // layout has to be carried over here. Number 15 with series A reads "Conf. n. 15/A";
            // with a blank series the slash is left out too.
            const QString& t = linea.testo();
            QString testo = QStringLiteral("Conf. n. ") + taglia(t.mid(12, 7));
            const QString serie = taglia(t.mid(20, 3));
            if (!serie.isEmpty())
                testo += QStringLiteral("/") + serie;
            testo += QStringLiteral(" del ") + t.mid(1, 10) + QStringLiteral(".Olive Kg ") +
                     t.mid(61, 8);
            if (!scritte.accoda(riga(99, QString(), QStringLiteral("0"), testo)))
                break;
        }
        return scritte;
    }

    // The processing kind of the oil's origin and its organic flag. The failure of the oil's
    // read stops the document; those of the origin's reads, kept in letture in their order,
    // leave the value 0 and the document goes on.
    Lettura<std::pair<int, int>> lavorazioneOlio(std::vector<Fallimento>& letture) {
        const Lettura<QVariant> origine = cache_.Leggi_MG_ArtBase(campo(10), 9);
        if (origine.errore())
            return origine.fallitaCome<std::pair<int, int>>();
        // An oil article that is not found gives 0 and 0, for which the caller writes no row.
        if (!origine.trovato())
            return {Esito::kTrovato, {0, 0}};
        ContestoSuite suite = contestoSuite(contesto_);
        QString tipo;
        QString bio;
        // Both reads are tried even if the first fails, each with its own target, so one missing
        // value does not take the other with it.
        for (const auto& [selettore, valore] : {std::pair<qint16, QString*>{6, &tipo}, {7, &bio}}) {
            const auto letta =
                Leggi_XX_TAB_ORIGINE(suite, origine.valore.toString(), selettore, *valore);
            if (letta.errore())
                letture.push_back(letta.fallimento);
        }
        return {Esito::kTrovato,
                {static_cast<int>(ValoriHost::numeroIniziale(tipo)),
                 static_cast<int>(ValoriHost::numeroIniziale(bio))}};
    }

    // The order of the calls is the order of the rows on the document. Most rows hang on a print
    // flag or on a quantity, and the first write that fails ends the sequence.
    EsitoScrittura righeLavorazione() {
        const StatoMolitura& s = banco_.stato;
        const QString& olio = campo(10);
        QString quantita = documento_.Qta_R;
        EsitoScrittura scritte;
        if (!scritte.accoda(riga(6, campo(11), quantita)))
            return scritte;
        // Any difference between the oil obtained and the oil in charge, of either sign, brings
        // both rows. If type 7 fails, type 14 is not tried.
        if (Molitura::numeroPannello(campo(0)) - Molitura::numeroPannello(campo(9)) != 0 &&
            !(scritte.accoda(riga(7, olio, quantita)) && scritte.accoda(riga(14, olio, quantita))))
            return scritte;
        if (Molitura::numeroPannello(campo(9)) != 0 && s.Flg_Stampa_Qta_Dep == 1 &&
            !scritte.accoda(riga(13, olio, quantita)))
            return scritte;
        if (s.Flg_Stampa_Resa == 1 && !scritte.accoda(riga(8, olio, quantita)))
            return scritte;
        // The end of the range is excluded, so this looks at fields 5 to 8; one that is not blank
        // is enough.
        const bool conTemperature =
            std::any_of(panel().Molitura.begin() + 5, panel().Molitura.begin() + 9,
                        [](const CampoPannello& c) { return !c.testo.trimmed().isEmpty(); });
        if (s.Flg_Stampa_Temperature == 1 && conTemperature &&
            !scritte.accoda(riga(9, olio, quantita)))
            return scritte;
        // Unlike the rows around it, this one takes its article and quantity from the pomace
        // fields and not from the oil and the document.
        if (panel().Genera_Mov[5].spuntata && !scritte.accoda(riga(10, campo(12), campo(2))))
            return scritte;
        if (s.Flg_Stampa_Tp_Lav == 1) {
            std::vector<Fallimento> letture;
            const Lettura<std::pair<int, int>> lavorazione = lavorazioneOlio(letture);
            if (lavorazione.errore())
                return fallita(lavorazione.fallimento).anteponi(scritte.Fallimenti);
            // Failed origin reads are kept for the report even though the row goes on with 0 in
            // their place.
            scritte.Fallimenti.insert(scritte.Fallimenti.end(), letture.begin(), letture.end());
            const auto [tipo, bio] = lavorazione.valore;
            // Kind 2 with the organic flag at 1 reads "Estratto a freddo. Olio Biologico/in
            // Conversione". With both at 0 there is nothing to say and the row is left out.
            if (tipo + bio != 0) {
                QString testo;
                if (tipo == 1)
                    testo = QStringLiteral("Prima spremitura a Freddo. ");
                else if (tipo == 2)
                    testo = QStringLiteral("Estratto a freddo. ");
                else if (tipo == 3)
                    testo = QStringLiteral("Prima Spr.a freddo e Estratto a freddo. ");
                if (bio == 1)
                    testo += QStringLiteral("Olio Biologico/in Conversione");
                if (!scritte.accoda(riga(11, olio, quantita, testo)))
                    return scritte;
            }
        }
        if (s.Flg_Stampa_Dt_Lav == 1 &&
            !scritte.accoda(riga(11, olio, quantita,
                                 QStringLiteral("Data e Ora di Molitura: ") + panel().DT[5].testo +
                                     QStringLiteral(" , ") + campo(39))))
            return scritte;
        // The last row: its outcome is already in scritte, so there is nothing to test before
        // returning.
        if (Molitura::numeroPannello(campo(34)) != 0 && s.Flg_Stampa_Acidita == 1)
            scritte.accoda(riga(12, QString(), quantita));
        return scritte;
    }

    const ContestoHost& contesto_;
    CacheLetture& cache_;
    const BancoMolitura& banco_;
    CaricoMolitura& carico_;
    const DocumentoMolitura& documento_;
    const QString gruppo_;
    const PannelloRigheMolitura pannello_;
    qint32 movimento_ = 0;
    qint16 numeroRiga_ = 0;
    QString ivaCliente_;
};

// The counters the document's number goes to.
void impostaContatori(RichiestaRegistrazione& r, const DocumentoMolitura& d, const QString& gruppo,
                      const BancoMolitura& banco) {
    const bool registro = numeratoSuRegistroIva(gruppo);
    const bool composto = d.N_doc.contains(u'/');
    r.proposta.tipoDocumento = d.Cod_Doc;
    r.proposta.dataDocumento = data(d.Dt_D);
    r.proposta.serie = d.A_Doc;
    r.proposta.deposito = banco.finestra.deposito;
    r.proposta.registroIvaPerFavScv = true;
    // A number with a slash outside the VAT registers touches no document counter and stays as
    // typed. In a register group its leading part counts: "15/12" goes to the register as 15.
    if (composto && !registro) {
        r.senzaContatoriDocumento = true;
        return;
    }
    r.numeroDocumento = numeroIntero(d.N_doc);
    r.numeroProposto = d.numeroProposto;
    r.documento.gruppo = gruppo;
    r.documento.deposito = banco.finestra.deposito;
    r.documento.serie = d.A_Doc;
    if (registro) {
        // The register takes the date of the charge line.
        const QDate addebito = data(banco.pannello.DT[4].testo);
        r.documento.data = addebito.isValid() ? addebito : data(d.Dt_D);
        r.aggiornamento.serie = false;
        r.aggiornamento.registroIva = true;
        r.aggiornamento.tipoRegistro = tipoRegistroIva(gruppo);
        // A missing register is not created here, whereas the other branch asks for a missing
        // series to be created.
        r.aggiornamento.creaRegistroMancante = false;
    } else {
        r.documento.data = data(d.Dt_D);
        // The series of the run's year, which the window proposes from.
        if (banco.finestra.Anno_Lavoro > 0)
            r.documento.annoSerie = banco.finestra.Anno_Lavoro;
        r.aggiornamento.creaSerieMancante = true;
    }
}

} // namespace

// Gathers from the window's panel and state what the row writes need, so that these depend on
// named values and not on field positions.
PannelloRigheMolitura pannelloRighe(const BancoMolitura& banco) {
    const PannelloMolitura& p = banco.pannello;
    const StatoMolitura& s = banco.stato;
    PannelloRigheMolitura r;
    r.deposito = banco.finestra.deposito;
    r.tipoConto = s.Tipo_Conto;
    r.tipoDocCarico = s.Tipo_Doc_Pesata;
    r.olioInCisterna = s.Flg_Olio_In_Cisterna == 1;
    r.tipoDocOlio = p.Molitura[14].testo;
    r.prezzo = p.Molitura[36].testo;
    r.prezzoConIva = p.Molitura[38].testo;
    r.colli = p.Molitura[40].testo;
    r.olioOttenuto = p.Molitura[0].testo;
    r.olioTrattenuto = p.Molitura[9].testo;
    r.cisterna1 = p.Molitura[26].testo;
    r.cisterna2 = p.Molitura[27].testo;
    // Readings and phase descriptions run in parallel: phase 0 pairs field 5 with the first
    // description, phase 1 field 6 with the second.
    for (std::size_t fase = 0; fase < r.letture.size(); ++fase) {
        r.letture[fase] = p.Molitura[5 + fase].testo;
        r.fasi[fase] = s.Desc_Temperature[fase].descrizione;
    }
    r.acidita = p.Molitura[34].testo;
    r.kgOlive = p.Kg_Olive;
    r.umOlio = p.Lb_Um[0];
    r.umOlive = p.Lb_Um[1];
    r.resa = p.Resa;
    r.dataMolitura = p.DT[5].testo;
    r.oraMolitura = p.Molitura[39].testo;
    return r;
}

// Copies date and hour from the load's head onto its row and into carico. A head that is not found
// is no error: carico stays as it was, and the next document tries again.
DbError Completa_Data_Carico(const ContestoHost& contesto, CaricoMolitura& carico) {
    const auto testata = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Dat_Doc, ora_movimento FROM MG_MOVMAGT WHERE prg_movimento = ?"),
        {carico.Prg_Movimento});
    if (!testata.ok())
        return testata.errore;
    if (!testata.valore)
        return {};
    const QDate giorno = Db::data(testata.valore->value(0));
    // "08:30" as hours and minutes: 8.30.
    const QString ora = taglia(testata.valore->value(1).toString());
    QString decimale = ora.left(2) + QStringLiteral(".") + ora.mid(3);
    if (ora.isEmpty())
        decimale = QStringLiteral("0");
    const auto scritto = contesto.azienda.esegui(
        QStringLiteral("UPDATE MG_MOVMAGR SET dat_campo_libero12 = ?, val_campo_libero10 = ? "
                       "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
        {giorno.isValid() ? QVariant(giorno) : QVariant(), decimale.toDouble(),
         carico.Prg_Movimento, carico.Prg_Riga});
    if (!scritto.ok())
        return scritto.errore;
    // Set only after the update succeeded, so carico does not claim a date that the row lacks.
    carico.datCarico = giorno;
    carico.oraCarico = ValoriHost::testoNumero(decimale.toDouble()).replace(u',', u'.');
    return {};
}

EsitoDocumento Genera_Movimenti(const ContestoHost& contesto, CacheLetture& cache,
                                const BancoMolitura& banco, CaricoMolitura& carico,
                                DocumentoMolitura& documento, QString& Movimenti_Generati) {
    EsitoDocumento esito;
    const QString nonElaborato = QStringLiteral("Il documento relativo all'artico ") +
                                 documento.Cod_Art + QStringLiteral(" non è stato elaborato");
    // Marks the shared result as failed and returns a copy of it, so that each early exit is one
    // statement.
    const auto fallito = [&](const QString& messaggio) {
        esito.Fine = 1;
        esito.messaggio = messaggio;
        return esito;
    };
    const Lettura<QString> gruppo = cache.Leggi_MG_TIPODOC(6, documento.Cod_Doc);
    if (gruppo.errore()) {
        riporta(cache.contesto(), gruppo.fallimento);
        return fallito(nonElaborato);
    }
    const Lettura<TestataOrigineMolitura> origine = testataOrigine(contesto, carico.Prg_Movimento);
    if (origine.errore())
        riporta(contesto, origine.fallimento); // at the rollback, before the run's own
    // Covers both the failed read just reported and a load without a head, for which there is no
    // failure to report.
    if (!origine.trovato())
        return fallito(nonElaborato);

    // The callbacks below capture this object and the local values by reference; they are meant to
    // run inside registraDocumento, while all of these are still alive.
    RigheDocumento righe(contesto, cache, banco, carico, documento, gruppo.valore);
    RichiestaRegistrazione r;
    r.routine = kRoutineGeneraMovimenti;
    r.creaContatoreMovimentiMancante = true;
    impostaContatori(r, documento, gruppo.valore, banco);
    r.scriviTestata = [&](qint32 movimento, qint32 numeroDocumento) {
        // Tested before the insert, so a movement number beyond the maximum leaves no head behind.
        if (movimento > kMovimentoMassimo)
            return EsitoScrittura(1, kMessaggioMovimentoMassimo,
                                  Fallimento{QStringLiteral("INSERT_MG_MOVMAGT"),
                                             DbError::soloTesto(kMessaggioMovimentoMassimo)});
        Dati_Testata_Movimento t;
        t.Cod_Tipodoc = documento.Cod_Doc;
        t.Cod_CliFor = documento.Id_Cli;
        t.Prg_Movimento = movimento;
        t.Gruppo = gruppo.valore;
        t.Data_Doc = documento.Dt_D;
        // A proposed number may change at registration, so the one handed back is stored; a typed
        // one is kept whole, as in "15/12".
        t.Num_Doc = documento.numeroProposto ? QString::number(numeroDocumento) : documento.N_doc;
        t.Serie = documento.A_Doc;
        t.Deposito = banco.finestra.deposito;
        t.Ora = banco.pannello.Molitura[39].testo;
        t.Totale_Doc = documento.Tot_Doc;
        t.Totale_Imp = documento.Tot_Imp;
        EsitoScrittura scritta = Molitura::INSERT_MG_MOVMAGT(contesto, t, origine.valore, &cache);
        // This is set as soon as the head is written. If the rows then fail, Num_Doc is still
        // filled, so the outcome has to be judged by Fine.
        if (scritta.Salta == 0)
            esito.Num_Doc = t.Num_Doc;
        return scritta;
    };
    r.scriviRighe = [&](qint32 movimento, qint32) {
        return righe.scrivi(movimento);
    };
    const DocumentoPostato postato = registraDocumento(contesto, r);
    // At the rollback, before the run's own.
    riporta(contesto, postato.esito.Fallimenti);
    // The message about the maximum is given only when the head was refused for that reason, with
    // the same test as in scriviTestata; other refusals get the general text.
    if (!postato.registrato())
        return fallito(postato.rifiuto == DocumentoPostato::Rifiuto::Testata &&
                               postato.movimento > kMovimentoMassimo
                           ? kMessaggioMovimentoMassimo
                           : nonElaborato);
    esito.N_mov = postato.movimento;
    // Numbers are appended without a separator, seven characters each: 1234 adds "0001234".
    // Whoever splits the string relies on that width, and a document that failed adds nothing.
    Movimenti_Generati += QStringLiteral("%1").arg(esito.N_mov, 7, 10, QChar(u'0')).right(7);
    return esito;
}

// Returns the loads in the order of chiavi. A key without a row is left out, so the result can be
// shorter and must not be matched to chiavi by position; a key given twice comes back twice.
Lettura<QList<CaricoMolitura>> Leggi_Carichi_Molitura(const ContestoHost& contesto,
                                                      const QList<QPair<qint32, qint16>>& chiavi) {
    Lettura<QList<CaricoMolitura>> letti;
    if (chiavi.isEmpty())
        return letti;
    // a few hundred keys a statement: within the engines' limits of expression depth and of
    // bound parameters
    constexpr qsizetype kChiaviPerLettura = 400;
    QHash<QPair<qint32, qint16>, CaricoMolitura> perChiave;
    // Two parameters a key make at most 800 a statement. With 1000 keys there are three
    // statements, of 400, 400 and 200, as mid() stops at the end of the list.
    for (qsizetype inizio = 0; inizio < chiavi.size(); inizio += kChiaviPerLettura) {
        QStringList condizioni;
        Parametri parametri;
        for (const auto& [movimento, riga] : chiavi.mid(inizio, kChiaviPerLettura)) {
            condizioni << QStringLiteral("(r.prg_movimento = ? AND r.prg_movimento_riga = ?)");
            parametri << movimento << riga;
        }
        // The subquery with MIN keeps one record per load row: a plain join on the lots would
        // repeat the row for each of its lots. When there are several the lowest code is taken.
        const QString sql =
            QStringLiteral(
                "SELECT r.prg_movimento, r.prg_movimento_riga, t.cod_tipodoc, r.cod_art, "
                "r.prz_merce, "
                "(SELECT MIN(l.cod_lotto) FROM MG_LOTTI_RIG l WHERE l.prg_movimento = "
                "r.prg_movimento "
                "AND l.prg_movimento_riga = r.prg_movimento_riga AND l.cod_art = r.cod_art), "
                "r.cod_tipoomag, r.cod_attivita_cont, r.num_esercizio, r.dat_campo_libero12, "
                "r.val_campo_libero10 FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON t.prg_movimento = "
                "r.prg_movimento WHERE ") +
            condizioni.join(QStringLiteral(" OR "));
        const auto righe = contesto.azienda.righe(sql, parametri);
        // A failure in one batch drops the batches already read, so the caller does not get part
        // of the loads as if they were all.
        if (!righe.ok())
            return Lettura<QList<CaricoMolitura>>::fallita(kRoutineGeneraMovimenti, righe.errore);
        for (const QSqlRecord& r : righe.valore) {
            CaricoMolitura c;
            c.Prg_Movimento = r.value(0).toInt();
            c.Prg_Riga = static_cast<qint16>(r.value(1).toInt());
            c.Tipo_Doc = taglia(r.value(2).toString());
            c.Cod_Art = taglia(r.value(3).toString());
            c.Prz_Merce = nullo(r.value(4))
                              ? QStringLiteral("0")
                              : ValoriHost::testoNumero(r.value(4).toDouble()).replace(u',', u'.');
            c.Cod_Lotto = nullo(r.value(5)) ? QString() : r.value(5).toString();
            c.cod_tipoomag = ValoriHost::comeMemorizzato(r.value(6));
            c.cod_attivita_cont = r.value(7).toString();
            c.num_esercizio = ValoriHost::comeMemorizzato(r.value(8));
            // An empty date stays invalid on purpose: it is what makes RigheDocumento::scrivi
            // complete it from the head.
            c.datCarico = nullo(r.value(9)) ? QDate() : Db::data(r.value(9));
            c.oraCarico = nullo(r.value(10))
                              ? QString()
                              : ValoriHost::testoNumero(r.value(10).toDouble()).replace(u',', u'.');
            perChiave.insert({c.Prg_Movimento, c.Prg_Riga}, c);
        }
    }
    // The statements have no ORDER BY, so the order asked for is restored here through the hash.
    for (const auto& chiave : chiavi)
        if (perChiave.contains(chiave))
            letti.valore << perChiave.value(chiave);
    return letti;
}
