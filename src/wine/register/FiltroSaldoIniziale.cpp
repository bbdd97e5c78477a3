/*
 * Gathers the wine rows of movements whose operation code is GIIN into summed lines, one per
 * composed key. For a movement, filtra asks for the operation code, then takes the rows one at a
 * time through the checks on goods group, quantity, category and printed flag; chiave turns a
 * surviving row into the key that finds or opens its line in linee_. Lines build up over
 * successive calls, so one object must serve the whole scan before linee() is read. A failed read
 * ends the call at once and leaves in linee_ what earlier rows added.
 */
#include "wine/register/FiltroSaldoIniziale.h"

#include "core/CampiFissi.h"
#include "hostdb/CacheLetture.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/CategorieVino.h"
#include "wine/register/ScansioneRegistroCantina.h"

namespace {

const QString kSenzaCliente = QStringLiteral("000000");

// Whole vessel codes, not parts of longer ones.
bool vasoElencato(const QStringList& vasi, const QString& vaso) {
    return vasi.contains(vaso);
}

} // namespace

FiltroSaldoIniziale::FiltroSaldoIniziale(CacheLetture& cache, const StatoRegistroCantina& stato,
                                         SceltePerSaldoIniziale scelte,
                                         const ArticoliTelematici& articoli,
                                         CodiceOperazione codiceOperazione,
                                         StatiStampatiRaccolti& stati, bool& Log_Scritto,
                                         Registro registra)
    : cache_(cache), stato_(stato), scelte_(scelte), articoli_(articoli),
      codiceOperazione_(std::move(codiceOperazione)), stati_(stati), Log_Scritto_(Log_Scritto),
      registra_(std::move(registra)) {}

// The fixed widths 25+1+10+1+10+10+6 make the 63 characters, so two rows share a line just when
// all seven parts agree once padded. cliente is an output as well: filtra stores it in the line,
// and it is set after the reads have succeeded.
Lettura<QString> FiltroSaldoIniziale::chiave(const RigaMovimentoRegistro& riga,
                                             const QString& categoria, const QString& tipo,
                                             QString& cliente) {
    const auto invecchiamento = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 30);
    if (invecchiamento.errore())
        return invecchiamento.fallitaCome<QString>();
    const auto indicatore = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 29);
    if (indicatore.errore())
        return indicatore.fallitaCome<QString>();
    const auto numero = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 27);
    if (numero.errore())
        return numero.fallitaCome<QString>();
    const auto data = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 28);
    if (data.errore())
        return data.fallitaCome<QString>();

    const QString eta =
        invecchiamento.trovato() ? invecchiamento.valore.toString().trimmed() : QStringLiteral("0");
    // The certification falls back in three steps: the first character of the article's field 29,
    // then that of the category's attribute 16, then "0". The category row is read only when the
    // article gives nothing.
    QString certificazione = indicatore.valore.toString().trimmed().left(1);
    if (certificazione.isEmpty()) {
        const auto cat =
            cache_.rigaXX_TAB_CATVINO(QStringLiteral("Filtra_Testate_Movimenti_x_GIIN"), categoria);
        if (cat.errore())
            return cat.fallitaCome<QString>();
        if (cat.trovato())
            certificazione = Db::testo(cat.valore.value(colonnaAttributo(16))).trimmed().left(1);
    }
    if (certificazione.isEmpty())
        certificazione = QStringLiteral("0");
    // A value that converts to a date is written in one form, such as 05/03/2024; one that does
    // not goes into the key as its own text.
    const QDate dataCertificato = data.valore.toDate();

    // A depot missing from the list and one with a blank customer both end as "000000", so their
    // rows can share a line.
    const auto posizione = Cerca_Deposito(stato_.depositi.voci, riga.cod_dep_mov);
    cliente = posizione ? stato_.depositi.Dep_Cli.value(*posizione).trimmed() : QString();
    if (cliente.isEmpty())
        cliente = kSenzaCliente;

    return {Esito::kTrovato,
            campoFisso(categoria, 25) + campoFisso(tipo, 1) +
                campoFisso(eta.leftJustified(10, u'0'), 10) + campoFisso(certificazione, 1) +
                campoFisso(numero.valore.toString().trimmed(), 10) +
                campoFisso(dataCertificato.isValid()
                               ? dataCertificato.toString(QStringLiteral("dd/MM/yyyy"))
                               : data.valore.toString(),
                           10) +
                campoFisso(cliente, 6)};
}

std::optional<Fallimento> FiltroSaldoIniziale::filtra(const MovimentoRegistro& movimento) {
    const TestataRegistro& testa = movimento.testa;
    const CodiceOperazioneTipoDoc operazione = codiceOperazione_(testa.cod_tipodoc);
    if (operazione.esito == Esito::kErroreDb)
        return operazione.fallimento;
    if (operazione.esito != Esito::kTrovato || operazione.codice != u"GIIN")
        return std::nullopt;

    // The row is taken by value because its printed flags are filled in below, while the movement
    // is const and belongs to the caller.
    for (RigaMovimentoRegistro riga : movimento.righe) {
        if (!riga.articolo())
            continue;
        const auto gruppo = articoli_.gruppoVino(riga.Cod_Art);
        if (gruppo.errore())
            return gruppo.fallimento;
        if (!gruppo.trovato())
            continue;
        // Zero quantities are dropped silently, negative ones with a warning. Log_Scritto_ refers
        // to the caller's flag, so the warning comes out once however many rows are negative, and
        // not at all if the flag was already set.
        if (riga.Qta_Merce <= 0) {
            if (riga.Qta_Merce < 0 && !Log_Scritto_) {
                registra_(QStringLiteral("-Attenzione!!, ci sono dei movimenti di apertura con "
                                         "quantità negativa; questi non vengono conteggiati nel "
                                         "flusso MIPAAF"));
                Log_Scritto_ = true;
            }
            continue;
        }
        const auto categoria = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 1);
        if (categoria.errore())
            return categoria.fallimento;
        if (!categoria.trovato())
            continue;

        // The states collected in the run are put on the row before its flag is tested. A row
        // still without the field goes through azzera, which has to leave it set because the next
        // statement dereferences it.
        stati_.applica(riga);
        if (!riga.des_campo_libero6)
            stati_.azzera(riga);
        // PosInd counts from 1: with PosInd 3 the character at index 2 is tested.
        const bool stampata = riga.des_campo_libero6->mid(stato_.PosInd - 1, 1) == u"1";
        if (stampata && scelte_.RiStampa == 0 && !scelte_.Solo_Riepilogo && !scelte_.Solo_Intra)
            continue;

        // Just a failed read stops the row here: an article without a class goes on, and whatever
        // is not "1" takes the lots branch further down.
        const auto tipo = articoli_.tipoConfezione(riga.Cod_Art);
        if (tipo.errore())
            return tipo.fallimento;
        QString cliente;
        const auto k = chiave(riga, categoria.valore.toString().trimmed(), tipo.valore, cliente);
        if (k.errore())
            return k.fallimento;

        auto linea = std::find_if(linee_.begin(), linee_.end(), [&k](const LineaSaldoIniziale& l) {
            return l.chiave == k.valore;
        });
        // push_back may move the vector's storage, so the iterator is taken again afterwards.
        // Head, article, unit and note stay those of the opening row; later rows add quantity,
        // vessels and lots.
        if (linea == linee_.end()) {
            LineaSaldoIniziale nuova;
            nuova.testa = testa;
            nuova.articolo = riga.Cod_Art;
            nuova.tipoDoc = testa.cod_tipodoc;
            nuova.causale = riga.Cod_Caumag;
            nuova.unita = riga.Cod_Um_Doc;
            nuova.nota = riga.des_campo_libero1.value_or(QString());
            nuova.chiave = k.valore;
            nuova.clienteDeposito = cliente;
            linee_.push_back(nuova);
            linea = linee_.end() - 1;
        }

        const auto quantita = quantitaDellaRiga(cache_, riga);
        if (quantita.errore())
            return quantita.fallimento;
        // The sum uses the result of quantitaDellaRiga, not Qta_Merce, which served for the sign
        // test: results of 10 and 5 on one key make 15.
        linea->quantita += quantita.valore;

        if (tipo.valore == u"1") {
            // The vessel is trimmed for both the test and the insertion, so "V1 " and "V1" are
            // listed once.
            if (riga.des_campo_libero4 &&
                !vasoElencato(linea->vasi, riga.des_campo_libero4->trimmed()))
                linea->vasi << riga.des_campo_libero4->trimmed();
        } else {
            const auto partita = articoli_.partita(riga);
            if (partita.errore())
                return partita.fallimento;
            // Lots are appended as they come, repeats included and with no separator added here.
            linea->lotti += partita.valore;
        }
    }
    return std::nullopt;
}
