/*
 * Decides which heads and rows of the period enter the register. Two loaders fill the list of wine
 * categories; the head filters judge reason, country, document type and ARC, and the row filter
 * product, rate, printed flags, depot, category and format. Filtra_Causale_Testata must run before
 * the other two filters, which read the customer's country it leaves in stato_. A verdict is
 * kTieni, kScarta or kFerma, or a failed read with its own verdict. When the Interchange file is
 * asked for, several gaps in the data that are otherwise just logged stop the scan or drop the
 * movement.
 */
#include "excise/register/SelezioneRegistroAccise.h"

#include "excise/register/DescrizioneMovimentoAccise.h"
#include "excise/register/LettoriRegistroAccise.h"
#include "excise/register/LineaRegistroAccise.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"
#include "suitedb/AliquoteAccise.h"
#include "suitedb/TestiSuite.h"

#include <QSet>

#include <optional>

namespace {

const QString kMessaggioListaPiena =
    QStringLiteral("Raggiunto il numero massimo delle Categorie Vino Gestibili");
const QString kVinoFermo = QStringLiteral("00");
const QString kVinoFrizzante = QStringLiteral("01");
const QString kSpumante = QStringLiteral("W300");

// A code of record "004" names a value only when it is not empty.
bool uguale(const QString& valore, const QString& codice) {
    // Without the empty test, a row with an empty reason would match a return reason that is not
    // set and count as a return.
    return !codice.isEmpty() && valore == codice;
}

bool inLista(const QString& valore, std::initializer_list<const char*> lista) {
    for (const char* v : lista)
        if (valore == QLatin1String(v))
            return true;
    return false;
}

} // namespace

// Refuses a code once NCatVin are held. A duplicate takes a place too but keeps its first
// position: after A, B, A the list holds three codes, with A at 1 and B at 2.
bool ListaCategorieAccise::aggiungi(const QString& codice) {
    if (codici_.size() + 1 > NCatVin)
        return false;
    codici_ << codice;
    // Counted after the append, so positions start at 1 and 0 stays free for a code not in the
    // list, which is what the row filter tests.
    if (!posizioni_.contains(codice))
        posizioni_.insert(codice, static_cast<int>(codici_.size()));
    return true;
}

void ListaCategorieAccise::svuota() {
    codici_.clear();
    posizioni_.clear();
}

namespace {

// Adds a code; on a full list the message and false (stop reading).
bool aggiungiCategoria(ContestoSuite& contesto, const QString& titolo, const QString& codice,
                       ListaCategorieAccise& lista) {
    if (lista.aggiungi(codice))
        return true;
    // Shown once per reading, as the false below ends it; the codes added before stay in the list.
    contesto.dialoghi.messaggio(kMessaggioListaPiena, titolo, Dialoghi::Icona::Informazione);
    return false;
}

} // namespace

std::optional<Fallimento> Leggi_Lista_XX_TAB_CATVINO(ContestoSuite& contesto,
                                                     const QDate& riferimento,
                                                     const QString& titolo,
                                                     ListaCategorieAccise& lista) {
    // This loader empties the list and Leggi_CATEGORIE_DA_MG_ARTBASE does not, so it has to run
    // first when both are used.
    lista.svuota();
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Cat, Obs_Cat FROM XX_TAB_CATVINO ORDER BY Cod_Cat"), {},
        [&](const QSqlRecord& r) {
            const QVariant obsoleta = r.value(1);
            // A Null date never expires. A category whose date is the reference day itself is
            // already out.
            if (!obsoleta.isNull() && Db::data(obsoleta) <= riferimento)
                return true;
            return aggiungiCategoria(contesto, titolo, r.value(0).toString(), lista);
        });
    if (!errore.ok())
        return Fallimento{QStringLiteral("Leggi_Lista_XX_TAB_CATVINO"), errore};
    return std::nullopt;
}

std::optional<Fallimento> Leggi_CATEGORIE_DA_MG_ARTBASE(ContestoSuite& contesto,
                                                        const QDate& riferimento,
                                                        const QString& grpMer,
                                                        const QString& titolo,
                                                        ListaCategorieAccise& lista) {
    // Adds to what the list holds: the article codes take the positions after it and count towards
    // the same limit.
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Art, des_campo_libero3, dat_obsoleto, cod_grumerc FROM "
                       "MG_ARTBASE ORDER BY cod_art"),
        {}, [&](const QSqlRecord& r) {
            // Only articles with a Null des_campo_libero3 enter the list by their own code; an
            // empty text is not Null and keeps the article out.
            if (!r.value(1).isNull())
                return true;
            const QVariant obsoleto = r.value(2);
            // Strictly before: an article obsolete on the reference day still counts, unlike a
            // category in the loader above.
            if (!obsoleto.isNull() && Db::data(obsoleto) < riferimento)
                return true;
            // An empty grpMer lets every group in; otherwise an article without a group is left
            // out.
            if (!grpMer.isEmpty() && (r.value(3).isNull() || r.value(3).toString() != grpMer))
                return true;
            // Filtra_Movimenti cuts the article to the same 15 characters before it searches the
            // list, so the two lengths must change together.
            return aggiungiCategoria(contesto, titolo, r.value(0).toString().left(15), lista);
        });
    if (!errore.ok())
        return Fallimento{QStringLiteral("Leggi_CATEGORIE_DA_MG_ARTBASE"), errore};
    return std::nullopt;
}

// Number 12 of series DAA gives "12/DAA del " and the date. A missing part is left out; without a
// number the text starts at the slash. It is also the key under which the warnings on a head are
// logged.
QString Prepara_Estremi_Documento(const TestaMovimentoAccise& testa) {
    QString designazione;
    const QVariant numero = TestaAccise::valore(testa, TestaAccise::Des_Num_Doc);
    if (!numero.isNull())
        designazione = numero.toString().trimmed();
    const QString serie = TestaAccise::testo(testa, TestaAccise::sig_serie_doc);
    if (!serie.isEmpty())
        designazione += u'/' + serie;
    const QString dataDoc =
        ValoriHost::testoData(TestaAccise::valore(testa, TestaAccise::Dat_Doc)).trimmed();
    if (!dataDoc.isEmpty())
        designazione += QStringLiteral(" del ") + dataDoc;
    return designazione;
}

// Greece passes as EL, so GR is not recognised.
bool nazioneUnioneEuropea(const QString& iso) {
    return inLista(iso, {"AT", "BE", "BG", "CY", "DK", "EE", "FI", "FR", "DE", "EL",
                         "GB", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                         "CZ", "SK", "RO", "SI", "ES", "SE", "HU", "EX", "SM"});
}

// A type outside this list never discards a head: Filtra_Testata_Movimenti reports it and goes on.
bool tipoDocumentoAmmesso(const QString& serie) {
    return inLista(serie, {"C63", "CMR", "DAA", "DAC", "DAN", "DAS", "DCP", "DDT", "DOC",
                           "DSC", "DSN", "DSP", "DT2", "EX1", "EX3", "FAT", "FIR", "IM4",
                           "IM5", "IM7", "INF", "MEM", "MRN", "T2L", "T2F", "VDP", "VIA",
                           "XAB", "XAS", "EAD", "FBE", "COD", "FBC", "ROR", "FBR"});
}

// The codes are three-digit texts: "002" passes, while "2" and an empty text do not.
bool causaleScaricoAmmessa(const QString& causale) {
    return inLista(causale, {"002", "007", "008", "009", "010", "013", "014", "015", "016", "024",
                             "030", "031", "032", "033", "043", "048", "049", "050", "051", "052",
                             "053", "054", "055", "056", "057", "063", "065", "067", "070"});
}

// The keys already logged are kept as one text in stato, each closed by a bar, so they outlive the
// selection object. The first warning under a key wins: a different text with the same key is not
// logged.
void segnalaUnaVolta(StatoRegistroAccise& stato, const QString& chiave, const QString& testo,
                     const std::function<void(const QString&)>& log) {
    const QString segno = chiave + u'|';
    if (stato.Codici_Segnalati.contains(segno))
        return;
    log(testo);
    stato.Codici_Segnalati += segno;
}

SelezioneRegistroAccise::SelezioneRegistroAccise(CacheLetture& cache, AliquoteAccise& aliquote,
                                                 StatoRegistroAccise& stato,
                                                 const SceltaRegistroAccise& scelta,
                                                 const ListaCategorieAccise& categorie,
                                                 Dialoghi& dialoghi,
                                                 std::function<void(const QString&)> log)
    : cache_(cache), aliquote_(aliquote), stato_(stato), scelta_(scelta), categorie_(categorie),
      dialoghi_(dialoghi), log_(std::move(log)) {}

Lettura<RegistroAccise::ValoriNomenclatura>
SelezioneRegistroAccise::codiciNomenclatura(const QString& nomenclatura) {
    if (const auto nota = nomenclature_.constFind(nomenclatura); nota != nomenclature_.cend())
        return {Esito::kTrovato, *nota};
    auto letta = RegistroAccise::Leggi_CA_NOMEN_COMB(cache_, nomenclatura, 2);
    // Only codes that were found are remembered; an absent nomenclature or a failed read is asked
    // again at the next row.
    if (letta.trovato())
        nomenclature_.insert(nomenclatura, letta.valore);
    return letta;
}

Lettura<NazioneCliente> SelezioneRegistroAccise::nazioneCliente(const TestaMovimentoAccise& testa) {
    const QString parte = TestaAccise::testo(testa, TestaAccise::cod_clifor_c);
    // A country found once is reused for the life of this object, which holds only while
    // N_Campo_Cod_Accisa does not change.
    if (const auto nota = nazioni_.constFind(parte); nota != nazioni_.cend())
        return {Esito::kTrovato, *nota};
    auto nazione = Leggi_Codice_Nazione(cache_, testa, stato_.N_Campo_Cod_Accisa);
    if (nazione.trovato())
        nazioni_.insert(parte, nazione.valore);
    return nazione;
}

Lettura<qint16> SelezioneRegistroAccise::Filtra_Causale_Testata(const TestaMovimentoAccise& testa) {
    const QString tipoDoc = TestaAccise::testo(testa, TestaAccise::cod_tipodoc);
    const bool documentoDiRientro = uguale(tipoDoc, stato_.Causale_Rientro_DAA);

    // Reason gate.
    if (!stato_.Causale_Uscita_DAA.isEmpty()) {
        // With an outgoing reason set, the document type itself must be that reason or the return
        // one, and CA_CAUMAG is not read for the head.
        if (!documentoDiRientro && tipoDoc != stato_.Causale_Uscita_DAA)
            return {Esito::kTrovato, kScarta};
    } else {
        const QString causale = TestaAccise::testo(testa, TestaAccise::Cod_Caumag);
        const auto letta = cache_.Leggi_CA_CAUMAG(causale, 1);
        if (letta.errore())
            return letta.fallitaCome<qint16>(Esito::kErroreDb);
        // With none set, the head's warehouse reason must be in CA_CAUMAG or be the return reason.
        if (!letta.trovato() && !uguale(causale, stato_.Causale_Rientro_DAA))
            return {Esito::kTrovato, kScarta};
    }

    const auto nazione = nazioneCliente(testa);
    // Written before the error test, so a failed read does not leave the country of the previous
    // movement in place.
    stato_.Cod_Naz_Cliente = nazione.valore.codice;
    stato_.Area_Naz_Cliente = nazione.valore.area;
    stato_.Iso_Naz_Cliente = nazione.valore.iso;
    // A failure here keeps the head: the caller shows it, and the area test of the next filter
    // decides.
    if (nazione.errore())
        return nazione.fallitaCome<qint16>(kTieni);
    return {Esito::kTrovato, kTieni};
}

Lettura<qint16>
SelezioneRegistroAccise::Filtra_Testata_Movimenti(const TestaMovimentoAccise& testa) {
    const auto informa = [&](const QString& t) {
        dialoghi_.messaggio(t, scelta_.titolo, Dialoghi::Icona::Informazione);
    };
    const auto giudizio = [](qint16 g) {
        return Lettura<qint16>{Esito::kTrovato, g};
    };
    const QString tipoDoc = TestaAccise::testo(testa, TestaAccise::cod_tipodoc);
    const bool documentoDiRientro = uguale(tipoDoc, stato_.Causale_Rientro_DAA);

    // The document as the messages name it, written only when one is given.
    std::optional<QString> estremi;
    const auto designazione = [&]() -> const QString& {
        if (!estremi)
            estremi = Prepara_Estremi_Documento(testa);
        return *estremi;
    };
    // A text that is not a number gives 0, which both branches below discard.
    const int area = stato_.Area_Naz_Cliente.toInt();
    if (!scelta_.ancheExtraCee) {
        if (area != 1)
            return giudizio(kScarta);
        // Reached only for area 1 with ancheExtraCee off; when that option is on, areas 1 and 2
        // pass without a look at the country code.
        if (!nazioneUnioneEuropea(stato_.Iso_Naz_Cliente)) {
            if (scelta_.interchange) {
                informa(QStringLiteral("il codice paese <") + stato_.Cod_Naz_Cliente +
                        QStringLiteral("> indicato sul Cliente del documento <") + designazione() +
                        QStringLiteral("> non è conosciuto; l'elaborazione verrà interrotta."));
                return giudizio(kFerma);
            }
            // The four warnings of this filter share the document as their key: one with an
            // unknown country and no ARC logs the country alone.
            segnalaUnaVolta(
                stato_, designazione(),
                QStringLiteral("Attenzione!!, il codice paese <") + stato_.Cod_Naz_Cliente +
                    QStringLiteral("> indicato sul Cliente del documento <") + designazione() +
                    QStringLiteral("> non è conosciuto. Non sarà possibile generare "
                                   "il File ALCOAV."),
                log_);
        }
    } else if (area != 1 && area != 2) {
        return giudizio(kScarta);
    }

    if (!tipoDocumentoAmmesso(TestaAccise::testo(testa, TestaAccise::sig_serie_doc))) {
        if (scelta_.interchange)
            informa(QStringLiteral("Il documento <") + designazione() +
                    QStringLiteral("> non ha una tipo documento(Serie documento su q/) ammesso; "
                                   "verrà assunto come valore <DAA>"));
        else
            segnalaUnaVolta(stato_, designazione(),
                            QStringLiteral("Attenzione!!, il documento <") + designazione() +
                                QStringLiteral("> non ha un tipo documento ammesso. Il File "
                                               "ALCOAV non verrà generato con valore <DAA>."),
                            log_);
    }

    if (!documentoDiRientro) {
        QString causale = stato_.Causale_Scarico_Fissa;
        if (stato_.N_Campo_Causale > 0) {
            // N_Campo_Causale at 1 asks for selector 3. A document type that is not found gives an
            // empty reason, which is not admitted; the fixed reason is no fallback here.
            const auto letta =
                cache_.Leggi_MG_TIPODOC(static_cast<qint16>(stato_.N_Campo_Causale + 2), tipoDoc);
            if (letta.errore())
                return letta.fallitaCome<qint16>(Esito::kErroreDb);
            causale = letta.trovato() ? letta.valore : QString();
        }
        if (!causaleScaricoAmmessa(causale)) {
            if (scelta_.interchange) {
                informa(QStringLiteral("Il documento <") + designazione() +
                        QStringLiteral("> non ha una Causale di Scarico ammessa,(Vedi Campo libero "
                                       "1 su Tipo documento di q/); l'elaborazione verrà "
                                       "interrotta."));
                return giudizio(kFerma);
            }
            segnalaUnaVolta(stato_, designazione(),
                            QStringLiteral("Attenzione!!, Il documento <") + designazione() +
                                QStringLiteral("> non ha una Causale di Scarico ammessa,(Vedi "
                                               "Campo libero 1 su Tipo documento di q/). Non sarà "
                                               "possibile generare il File ALCOAV."),
                            log_);
        }
    }

    // The cut comes before the trim: text after the 21st character does not count, so a field that
    // starts with 21 blanks has no ARC.
    const QString arc =
        TestaAccise::valore(testa, TestaAccise::des_campo_libero1).toString().left(21).trimmed();
    if (!arc.isEmpty())
        return giudizio(kTieni);
    const QString tipoDocLetto = TestaAccise::valore(testa, TestaAccise::cod_tipodoc).toString();
    // Drops this movement alone, where an unknown country or reason above stops the whole scan.
    if (scelta_.interchange) {
        informa(QStringLiteral("Il documento <") + designazione() +
                QStringLiteral("> con tipo documento <") + tipoDocLetto +
                QStringLiteral("> non ha Il Codice ARC e verrà scartato."));
        return giudizio(kScarta);
    }
    segnalaUnaVolta(stato_, designazione(),
                    QStringLiteral("Attenzione!!, Il documento <") + designazione() +
                        QStringLiteral("> con tipo documento <") + tipoDocLetto +
                        QStringLiteral("> non ha il Codice ARC. Non sarà possibile includerlo nel "
                                       "File ALCOAV."),
                    log_);
    return giudizio(kTieni);
}

// Takes riga by reference because it may fill in its flags, and leaves the row's rate in
// stato_.Val_Accisa_Mov. The tests run in a fixed order that also decides what the user sees: a
// message appears only for rows that passed the tests before it.
Lettura<qint16> SelezioneRegistroAccise::Filtra_Movimenti(const TestaMovimentoAccise& testa,
                                                          RigaMovimentoAccise& riga,
                                                          bool& azzerata) {
    azzerata = false;
    const auto informa = [&](const QString& t) {
        dialoghi_.messaggio(t, scelta_.titolo, Dialoghi::Icona::Informazione);
    };
    const auto giudizio = [](qint16 g) {
        return Lettura<qint16>{Esito::kTrovato, g};
    };
    if (riga.ind_tiporiga.trimmed() != QStringLiteral("A"))
        return giudizio(kScarta);

    const QString articolo = riga.articolo();
    // Oil.
    if (riga.Cod_Art) {
        const auto gruppo = cache_.Leggi_MG_ArtBase(articolo, 7);
        if (gruppo.errore())
            return gruppo.fallitaCome<qint16>(Esito::kErroreDb);
        const QString g = gruppo.valore.toString();
        // An article without a group, or no oil group set in stato_, discards nothing here.
        if (!g.isEmpty() && !stato_.Grp_Mer_Olio.isEmpty() && g == stato_.Grp_Mer_Olio)
            return giudizio(kScarta);
    }

    // Wine type and rate.
    QString tipoVino = kVinoFermo;
    QString nomenclatura;
    if (riga.Cod_Art) {
        const auto letta = cache_.Leggi_MG_ArtBase(articolo, 8);
        if (letta.errore())
            return letta.fallitaCome<qint16>(Esito::kErroreDb);
        nomenclatura = letta.valore.toString();
        if (!nomenclatura.isEmpty()) {
            const auto codici = codiciNomenclatura(nomenclatura);
            if (codici.errore())
                return codici.fallitaCome<qint16>(Esito::kErroreDb);
            // W300 as the first code turns the wine type from 00 to 01. A row without article or
            // nomenclature keeps 00 and is rated as such.
            if (codici.valore.primo.trimmed() == kSpumante)
                tipoVino = kVinoFrizzante;
        }
    }
    const QString dataDoc =
        riga.Dat_Doc.isValid() ? DateInCifre::aaaammgg(riga.Dat_Doc) : QString();
    const auto aliquota =
        aliquote_.Leggi_ID_XX_TAB_ACCISE(stato_.Cod_Naz_Cliente, tipoVino, dataDoc);
    stato_.Val_Accisa_Mov = aliquota.valore;
    if (aliquota.errore())
        return aliquota.fallitaCome<qint16>(Esito::kErroreDb);
    if (aliquota.esito == kTabellaAcciseMancante) {
        ContestoSuite suite = contestoSuite(cache_.contesto());
        mostraTabellaAcciseMancante(suite);
        return giudizio(kFerma);
    }
    // A missing rate does not stop the scan: the user is told and the row goes on, unless its
    // value is zero and escludiAccisaZero drops it just below.
    if (aliquota.esito == Esito::kNonTrovato)
        informa(
            QStringLiteral("Attenzione! Nella tabella Accise non è presente la Scrittura per il "
                           "Codice Nazione <") +
            stato_.Cod_Naz_Cliente + QStringLiteral(">, Tipo Vino <") + tipoVino +
            QStringLiteral(">. Verrà assunto il valore Zero."));
    if (scelta_.escludiAccisaZero && stato_.Val_Accisa_Mov.zero())
        return giudizio(kScarta);

    // Printed flags.
    if (!riga.des_campo_libero6) {
        // Fifteen zeros, set in this row only; azzerata tells the caller to collect the row among
        // the marks.
        riga.des_campo_libero6 = QString(15, u'0');
        azzerata = true;
    }
    // Taken after the fill above: before it, a Null field would have no text to refer to.
    const QString& flags = *riga.des_campo_libero6;
    const QChar registro =
        StatoRegistroAccise::flagStampato(flags, StatoRegistroAccise::PosInd - 1);
    // A digit gives its value and any other character 0: "2" gives 2, a blank gives 0.
    const int statoStampa = registro.isDigit() ? registro.digitValue() : 0;

    // Warehouse reason.
    const QString causale = riga.Cod_Caumag.value_or(QString());
    const bool rientro = riga.Cod_Caumag && uguale(causale, stato_.Causale_Rientro_DAA);
    {
        const auto letta = cache_.Leggi_CA_CAUMAG(causale, 1);
        if (letta.errore())
            return letta.fallitaCome<qint16>(Esito::kErroreDb);
        // A reason absent from CA_CAUMAG still passes when it is the return or outgoing reason in
        // stato_. A Null one is looked up as an empty text but can be neither.
        if (!letta.trovato() && !rientro &&
            !(riga.Cod_Caumag && uguale(causale, stato_.Causale_Uscita_DAA)))
            return giudizio(kScarta);
    }

    // Printed state by operation.
    if (stato_.Rettifica == 1) {
        // Here only rows with a register flag of 1 are wanted, the opposite of a normal print; the
        // branches below are not reached.
        if (registro != u'1')
            return giudizio(kScarta);
    } else if (scelta_.verifica()) {
        // A verification looks at the flag at PosInd, not at the register's own flag one place
        // before it, and leaves returns out.
        if (StatoRegistroAccise::flagStampato(flags, StatoRegistroAccise::PosInd) != u'0' ||
            rientro)
            return giudizio(kScarta);
    } else if ((statoStampa == 1 || statoStampa == 2) && stato_.RiStampa == 0) {
        // States 1 and 2 are out unless RiStampa is set: with RiStampa at 0 a flag of 2 is
        // discarded, while 0 or 3 goes on.
        return giudizio(kScarta);
    }

    if (!scelta_.tuttiIDepositi && riga.cod_dep_mov.trimmed() != scelta_.codDepSel.trimmed())
        return giudizio(kScarta);
    // Only Null means no gift: an empty text in cod_tipoomag counts as one.
    if (riga.cod_tipoomag && stato_.No_Accisa_Omaggi == 1)
        return giudizio(kScarta);

    // Wine category.
    {
        const auto categoria = cache_.Leggi_MG_ArtBase(articolo, 1);
        if (categoria.errore())
            return categoria.fallitaCome<qint16>(Esito::kErroreDb);
        // An article with a category is judged by that category alone. One without is judged by
        // its own code, and only when Cat_Art is "1"; these are the codes
        // Leggi_CATEGORIE_DA_MG_ARTBASE adds.
        if (categoria.trovato()) {
            if (categorie_.Cerca_CatVino(categoria.valore.toString()) == 0)
                return giudizio(kScarta);
        } else if (stato_.Cat_Art != QStringLiteral("1") ||
                   categorie_.Cerca_CatVino(articolo.left(15)) == 0) {
            return giudizio(kScarta);
        }
    }

    // Format.
    {
        const auto formato = cache_.Leggi_MG_ArtBase(articolo, 2);
        if (formato.errore())
            return formato.fallitaCome<qint16>(Esito::kErroreDb);
        if (!formato.trovato()) {
            // The key is the article, so one entry in the log stands for its rows, though each of
            // them is discarded.
            segnalaUnaVolta(stato_, articolo.trimmed(),
                            QStringLiteral("Attenzione!!,l'articolo <") + articolo +
                                QStringLiteral("> non ha il formato. I movimenti ad esso associato "
                                               "non sono stati trattati."),
                            log_);
            return giudizio(kScarta);
        }
    }

    if (stato_.Rettifica == 1) {
        // Placed after the filters, so the user is asked only about rows that passed them. A Yes
        // still leads on to the nomenclature tests below.
        const QString descrizione = Prepara_Riga_Movimento(cache_, stato_, testa, riga, 1).valore;
        // A reference made of blanks counts as missing, and the row is dropped before any question
        // is asked.
        if (riga.des_campo_libero3.value_or(QString()).trimmed().isEmpty()) {
            informa(QStringLiteral("Il ") + descrizione +
                    QStringLiteral(" non ha i riferimenti di stampa sul registro e pertanto verrà "
                                   "scartato."));
            return giudizio(kScarta);
        }
        switch (dialoghi_.domandaSiNoAnnulla(
            QStringLiteral("Il ") + descrizione + kACapo +
                QStringLiteral("Soddisfa le selezioni impostate. ") +
                QStringLiteral(" Vuoi generare la scrittura di cancellazione? "),
            QStringLiteral("Generazione movimenti di Rettifica"), Dialoghi::Icona::Nessuna)) {
        case Dialoghi::Risposta::Annulla:
            return giudizio(kFerma);
        case Dialoghi::Risposta::No:
            return giudizio(kScarta);
        case Dialoghi::Risposta::Si:
            break;
        }
    }

    // Combined nomenclature and its excise codes.
    if (nomenclatura.isEmpty()) {
        // From here on a gap concerns the telematic file: it stops a run that writes the file,
        // while any other run logs it and keeps the row.
        if (scelta_.interchange) {
            informa(QStringLiteral("l'articolo <") + articolo +
                    QStringLiteral("> non ha la nomenclatura; l'elaborazione verrà interrotta."));
            return giudizio(kFerma);
        }
        segnalaUnaVolta(stato_, articolo.trimmed(),
                        QStringLiteral("Attenzione!!,l'articolo <") + articolo +
                            QStringLiteral("> non ha la nomenclatura.Non sarà possibile generare "
                                           "il File ALCOAV."),
                        log_);
    } else {
        // When the wine type step above found the codes, this is answered from nomenclature_
        // without a second read.
        const auto codici = codiciNomenclatura(nomenclatura);
        if (codici.errore())
            return codici.fallitaCome<qint16>(Esito::kErroreDb);
        // One code of the three is enough to pass.
        if (codici.valore.primo.isEmpty() && codici.valore.secondo.isEmpty() &&
            codici.valore.terzo.isEmpty()) {
            if (scelta_.interchange) {
                informa(QStringLiteral("l'articolo <") + articolo +
                        QStringLiteral("> non ha i codici CPA TARIC CADD corretti sulla "
                                       "nomenclatura   <") +
                        nomenclatura + QStringLiteral(">; l'elaborazione verrà interrotta."));
                return giudizio(kFerma);
            }
            // Keyed by nomenclature, not by article: articles that share one give a single entry,
            // naming the first article met.
            segnalaUnaVolta(stato_, nomenclatura.trimmed(),
                            QStringLiteral("Attenzione!!,la Nomenclatura <") + nomenclatura +
                                QStringLiteral("> sull'articolo <") + articolo +
                                QStringLiteral("> non ha i codici <CPA TARIC CADD> corretti su "
                                               "<Unità di misura supplementare>. Non sarà "
                                               "possibile generare il File ALCOAV."),
                            log_);
        }
    }

    return giudizio(kTieni);
}
