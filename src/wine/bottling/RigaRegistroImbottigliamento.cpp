/*
 * Turns one movement row into the register's printed lines and its share of the totals.
 * Prepara_Riga_RImb runs a CostruttoreRiga, which first moves the run's state on (row counter,
 * current format and depot, list of formats), then fills the layout's columns and cuts what
 * overflows the description into further lines. Bottles and waste are collected in the result and
 * reach the totals when Stampa_Righe_Registro_Imb applies them. Rows must therefore be prepared
 * once each and in register order. Failed reads and conversions are collected with the lines and
 * do not stop the row.
 */
#include "wine/bottling/RigaRegistroImbottigliamento.h"

#include "core/ColonneAccodate.h"
#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/Lotti.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/DbError.h"
#include "platform/Dialoghi.h"
#include "wine/bottling/ColonneLayoutImbottigliamento.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"

#include <QSqlRecord>

#include <cmath>

namespace {

using ValoriHost::taglia;
using ValoriHost::testoItaliano;
using ValoriHost::testoNumero;

const QString kCalcolaQtaI = QStringLiteral("Calcola_QTA_I");

Lettura<double> fallita(const QString& descrizione) {
    return Lettura<double>::fallita(Fallimento::proprio(kCalcolaQtaI, descrizione));
}

// The row's quantity in the article's base unit (Calcola_QTA_I, modo 1).
Lettura<double> pezziRigaImb(CacheLetture& cache, const RigaImbottigliamento& riga) {
    // The base quantity is the document quantity * divisore / moltiplicatore: 10 cartons with
    // divisore 6 and moltiplicatore 1 are 60 pieces. A failed read keeps its own failure; a
    // missing unit becomes a failure of the conversion.
    const auto unita = cache.Leggi_MG_ARTBASEUM(riga.Cod_Art, riga.Cod_Um_Doc);
    if (unita.errore())
        return unita.fallitaCome<double>();
    const qint16 esito = unita.esito;
    const QString& mlt = unita.valore.moltiplicatore;
    const QString& mltDiv = unita.valore.divisore;
    if (esito != Esito::kTrovato)
        return fallita(QStringLiteral("L'articolo %1 non ha l'unità di misura %2")
                           .arg(riga.Cod_Art, riga.Cod_Um_Doc));
    const auto moltiplica = ConversioniNumeriche::numeroDecimale(mlt);
    const auto dividi = ConversioniNumeriche::numeroDecimale(mltDiv);
    // Neither factor may be 0: one would divide by zero, the other would turn any quantity into 0.
    if (!moltiplica || !dividi || *moltiplica == 0 || *dividi == 0)
        return fallita(QStringLiteral("Fattori di conversione non validi \"%1\" / \"%2\" "
                                      "dell'articolo %3, unità %4")
                           .arg(mlt, mltDiv, riga.Cod_Art, riga.Cod_Um_Doc));
    if (ValoriHost::nullo(riga.Qta_Merce))
        return fallita(QStringLiteral("Quantità mancante"));
    return {Esito::kTrovato, riga.Qta_Merce.toDouble() * *dividi / *moltiplica};
}

// Litres of the base quantity (Calcola_QTA_I, modo 0, after modo 1).
Lettura<double> litriDaPezziImb(CacheLetture& cache, const RigaImbottigliamento& riga,
                                double quantita) {
    const auto articolo = cache.rigaMG_ARTBASE(QStringLiteral("Leggi_MG_ArtBase"), riga.Cod_Art);
    if (articolo.errore())
        return fallita(articolo.fallimento.errore.descrizione);
    if (!articolo.trovato())
        return {Esito::kTrovato, quantita};
    const QVariant colonna = articolo.valore.value(ArtBase::des_campo_libero4);
    const QString formato = taglia(testoItaliano(colonna));
    if (formato.isEmpty())
        return {Esito::kTrovato, quantita};
    const auto litri = ConversioniNumeriche::numeroDecimale(formato);
    if (!litri)
        return fallita(QStringLiteral("Il formato \"%1\" dell'articolo %2 non è un numero")
                           .arg(formato, riga.Cod_Art));
    // 120 pieces of 0.75 litres give 90. A format of 0 leaves 120, as a missing article or an
    // empty format does above.
    return {Esito::kTrovato, *litri == 0 ? quantita : quantita * *litri};
}

// Builds the lines of a single row. It holds references to the caller's context, head and row, and
// keeps conversions, sign and overflow text for that row, so an object serves one row and one call
// of costruisci.
class CostruttoreRiga {
public:
    CostruttoreRiga(ContestoRigaImb& c, const TestataImbottigliamento& testa,
                    const RigaImbottigliamento& riga)
        : c_(c), imp_(c.impostazioni), testa_(testa), riga_(riga) {}

    RigheRegistroImb costruisci() {
        RigheRegistroImb r;
        righe(r);
        r.fallimenti = std::move(fallimenti_);
        return r;
    }

private:
    void righe(RigheRegistroImb& r) {
        // Must come before the columns: the row number, the bottle size and the choice of what
        // counts in the totals rest on what it sets.
        if (riga_.articolo())
            inizioArticolo(r.apporto);
        const QList<ColonnaLayoutImb>& campi = colonne();
        qsizetype larghezza = 0;
        for (const ColonnaLayoutImb& campo : campi)
            larghezza += qMax<qsizetype>(campo.larghezza, 0) + 1;
        QString principale;
        principale.reserve(larghezza);
        for (const ColonnaLayoutImb& campo : campi) {
            TestoColonnaImb t = testoCampo(campo, r.apporto);
            accoda(principale, t, campo.larghezza);
            principale += imp_.Car_Separatore;
        }
        r.righe << principale;
        // A width of 0 or less ends here, since the loop below advances by it.
        if (continuazione_.isEmpty() || larghezzaDescrizione_ <= 0)
            return;
        // With a width of 30, 70 characters of overflow make three lines holding 30, 30 and 10.
        // The other columns get an empty text but keep their width and separator, so the lines
        // stay aligned.
        for (qsizetype inizio = 0; inizio < continuazione_.size();
             inizio += larghezzaDescrizione_) {
            const QStringView fetta =
                QStringView(continuazione_).mid(inizio, larghezzaDescrizione_);
            QString linea;
            linea.reserve(larghezza);
            for (const ColonnaLayoutImb& campo : campi) {
                accodaTesto(linea, campo.codice == 3 ? fetta : QStringView(), 0, campo.larghezza);
                linea += imp_.Car_Separatore;
            }
            r.righe << linea;
        }
    }

    // The layout's columns, read once for the lines of a run.
    const QList<ColonnaLayoutImb>& colonne() const {
        // Kept per thread and read again when either layout text changes. The reference given out
        // points into this cache, so it holds until a call on the same thread brings another
        // layout.
        thread_local QString campi;
        thread_local QString lunghezze;
        thread_local QList<ColonnaLayoutImb> lette;
        if (imp_.campi != campi || imp_.lunghezze != lunghezze || lette.isEmpty()) {
            lette = colonneLayoutImb(imp_.campi, imp_.lunghezze);
            campi = imp_.campi;
            lunghezze = imp_.lunghezze;
        }
        return lette;
    }

    // The column as FormattaStringa fits it, appended to the line.
    void accoda(QString& linea, TestoColonnaImb& t, qint16 larghezza) {
        if (t.numero) {
            accodaNumero(linea, *t.numero, larghezza, t.decimali);
            return;
        }
        if (t.tipo == 0 || t.tipo == 1) {
            accodaTesto(linea, t.testo, t.tipo, larghezza);
            return;
        }
        linea += FormattaStringa(t.testo, t.tipo, larghezza, t.decimali, c_.dialoghi);
    }

    void inizioArticolo(ApportoRigaImb& apporto) {
        ++c_.corsa.PMovMag;
        const auto formato = c_.cache.Leggi_MG_ArtBase(riga_.Cod_Art, 2);
        if (formato.errore())
            fallimenti_.push_back(formato.fallimento);
        // A local text, because Formatta_Codice_Formato may change its argument. After a failed
        // read the text is empty, and the row goes on with the code made from it.
        QString testoFormato = formato.errore() ? QString() : testoItaliano(formato.valore);
        const QString codice = Formatta_Codice_Formato(testoFormato);
        c_.totali.Aggiuge_Formato_Alla_Lista(codice);
        c_.corsa.Ind_For = codice;
        // A row with a Null depot keeps the depot of the row before it, still held in corsa.
        if (!ValoriHost::nullo(riga_.cod_dep_mov))
            c_.corsa.Ind_Dep = testoItaliano(riga_.cod_dep_mov);
        // Copied now, because corsa moves on with the next row while this share may be applied
        // later.
        apporto.deposito = c_.corsa.Ind_Dep;
        apporto.formato = c_.corsa.Ind_For;
        // With Solo_Riepilogo set, each article row counts in the totals; otherwise a row already
        // marked by a final print is shown again without its bottles or waste being added twice.
        nonStampata_ = imp_.Solo_Riepilogo || !Imbottigliamento::stampato(riga_.des_campo_libero6);
    }

    bool imbottigliamento() const {
        return riga_.articolo() && imp_.tipiImbottigliamento.contains(testa_.cod_tipodoc);
    }
    bool sfrido() const { return riga_.articolo() && imp_.tipiSfridi.contains(testa_.cod_tipodoc); }

    // The cause's stock sign, kept for the row once found.
    QString segno() {
        if (segno_)
            return *segno_;
        if (ValoriHost::nullo(riga_.Cod_Caumag))
            return QString();
        const auto s = c_.cache.Leggi_CA_CAUMAG(testoItaliano(riga_.Cod_Caumag), 1);
        if (s.errore())
            fallimenti_.push_back(s.fallimento);
        if (!s.trovato())
            return QString();
        segno_ = taglia(testoItaliano(s.valore));
        return *segno_;
    }

    // Besides giving the text, columns 5 and 7 add to apporto, so quantities reach the totals when
    // the layout holds those columns.
    TestoColonnaImb testoCampo(const ColonnaLayoutImb& campo, ApportoRigaImb& apporto) {
        TestoColonnaImb t;
        switch (campo.codice) {
        case 0:
            if (riga_.articolo()) {
                // Numbering goes on from the last final print: with Ult_Riga_Def 250, the third
                // article row of the run is 253.
                t.testo = u' ' + QString::number(imp_.Ult_Riga_Def + c_.corsa.PMovMag);
                t.tipo = 1;
            }
            break;
        case 1:
            t.testo = ValoriHost::testoData(riga_.dat_movimento);
            break;
        case 2:
            t.testo = numeroDocumento();
            break;
        case 3:
            t.testo = descrizione(campo.larghezza);
            break;
        case 4:
            if (imbottigliamento()) {
                const QString s = segno();
                const auto litri = quantitaRiga(0);
                if (litri && *litri != 0)
                    t = numeroConSegno(s == u"-", *litri, 2, 2);
            }
            break;
        case 5:
            if (sfrido()) {
                const auto litri = quantitaRiga(0);
                if (litri && *litri != 0) {
                    t = numeroConSegno(false, *litri, 2, 2);
                    // The litres are printed either way; the total takes them just for a row that
                    // nonStampata_ lets count.
                    if (nonStampata_)
                        apporto.quantita.sfridi += *litri;
                }
            }
            break;
        case 6:
            // contato_ is set by column 7 and columns are filled in layout order, so the size
            // appears when a count was printed to its left.
            if (riga_.articolo() && contato_) {
                const auto litri = ConversioniNumeriche::numeroDecimale(c_.corsa.Ind_For);
                if (litri)
                    t = numeroConSegno(false, *litri, 2, 3);
            }
            break;
        case 7:
            if (imbottigliamento())
                pezzi(t, apporto);
            break;
        case 8:
            if (riga_.articolo())
                t.testo = testoItaliano(riga_.cod_dep_mov);
            break;
        case 9:
            if (riga_.articolo()) {
                const auto tipoDoc = c_.cache.Leggi_MG_TIPODOC(1, testa_.cod_tipodoc);
                if (tipoDoc.errore())
                    fallimenti_.push_back(tipoDoc.fallimento);
                t.testo = tipoDoc.valore;
            }
            break;
        default:
            break;
        }
        return t;
    }

    // A number column of the number's text, after a "-" when meno: given as the number the
    // text reads as, or as the text when no number reads it ("-" before a negative number) or
    // the number is not finite.
    static TestoColonnaImb numeroConSegno(bool meno, double numero, qint16 tipo, qint16 decimali) {
        if (tipo == 2 && decimali > 0 && std::isfinite(numero) && !(meno && numero < 0))
            return {QString(), tipo, decimali, meno ? -numero : numero};
        return {(meno ? QStringLiteral("-") : QString()) + testoNumero(numero), tipo, decimali,
                std::nullopt};
    }

    void pezzi(TestoColonnaImb& t, ApportoRigaImb& apporto) {
        const QString s = segno();
        const auto quantita = quantitaRiga(1);
        if (quantita && *quantita != 0) {
            contato_ = true;
            // The sign goes into the text alone: 120 pieces under "-" print as -120 and add a
            // plain 120 to the unloads. Without a "-" they add to the loads.
            t = {(s == u"-" ? QStringLiteral("-") : QString()) + testoNumero(*quantita), 1, 0};
            if (nonStampata_) {
                if (s == u"-")
                    apporto.quantita.scarichi += *quantita;
                else
                    apporto.quantita.carichi += *quantita;
            }
        }
        // Litres bottled are taken from rows with "+" even when the row is already marked as
        // printed, unlike the pieces above.
        if (s == u"+") {
            const auto litri = quantitaRiga(0);
            if (litri)
                apporto.litriImbottigliati += *litri;
        }
    }

    QString numeroDocumento() const {
        QString numero = taglia(testoItaliano(testa_.Des_Num_Doc));
        const QString serie = taglia(testoItaliano(testa_.sig_serie_doc));
        if (!serie.isEmpty())
            numero += u'/' + serie;
        return numero;
    }

    QString descrizione(qint16 larghezza) {
        // Kept for righe, which cuts continuazione_ by the same width once the columns are done.
        larghezzaDescrizione_ = larghezza;
        QString testo = testoItaliano(riga_.Des_articolo_riga);
        if (larghezza <= 0)
            return testo;
        // 45 characters in a width of 30 leave 30 on the main line and send 15 to the
        // continuation.
        if (testo.size() > larghezza) {
            QString resto = testo.mid(larghezza);
            Accoda_Campo_Riga(larghezza, resto, continuazione_);
            testo = testo.left(larghezza);
        }
        if (riga_.articolo()) {
            // The lot goes to the continuation even when the description fits, so an article with
            // a lot takes at least two lines.
            QString lotto = testoLotto();
            if (!lotto.isEmpty())
                Accoda_Campo_Riga(larghezza, lotto, continuazione_);
        }
        return testo;
    }

    // Looks in three places by priority: the movement's lot for an article whose field 4 reads
    // "1", then a field of the article, then one of the row, the last two if their option is on.
    // The first branch that applies decides, even when it finds nothing, so no later one is tried.
    QString testoLotto() {
        const auto gestito = c_.cache.Leggi_MG_ArtBase(riga_.Cod_Art, 4);
        if (gestito.errore())
            fallimenti_.push_back(gestito.fallimento);
        if (gestito.trovato() && testoItaliano(gestito.valore) == u"1") {
            // A row that already carries its lot saves the two reads below; a Null code in it
            // means no lot.
            if (riga_.lotto) {
                if (ValoriHost::nullo(riga_.lotto->Cod_Lotto))
                    return QString();
                QString testo = QStringLiteral("Lotto ") + testoItaliano(riga_.lotto->Cod_Lotto);
                const QString descrizione = testoItaliano(riga_.lotto->Des_Lotto);
                if (!descrizione.isEmpty())
                    testo += u'-' + descrizione;
                return testo;
            }
            const auto letto = Leggi_MG_LOTTI_RIG(c_.cache.contesto(), riga_.Cod_Art,
                                                  riga_.prg_movimento, riga_.prg_movimento_riga);
            if (letto.errore())
                fallimenti_.push_back(letto.fallimento);
            if (!letto.trovato())
                return QString();
            const QString lotto = letto.valore.codiceLotto;
            QString testo = QStringLiteral("Lotto ") + lotto;
            // The description is an addition: without it, or after a failed read, the lot is
            // printed by code alone.
            const auto descrizione = Leggi_MG_LOTTI(c_.cache.contesto(), riga_.Cod_Art, lotto);
            if (descrizione.errore())
                fallimenti_.push_back(descrizione.fallimento);
            if (descrizione.trovato() && !descrizione.valore.isEmpty())
                testo += u'-' + descrizione.valore;
            return testo;
        }
        if (imp_.Opz_Stampa_Lotto == u"1") {
            const auto libero5 = c_.cache.Leggi_MG_ArtBase(riga_.Cod_Art, 3);
            if (libero5.errore())
                fallimenti_.push_back(libero5.fallimento);
            const QString lotto = libero5.trovato() ? testoItaliano(libero5.valore) : QString();
            return lotto.isEmpty() ? QString() : QStringLiteral("Lotto ") + lotto;
        }
        if (imp_.Opz_Stampa_Cl5 == u"1") {
            const QString lotto = testoItaliano(riga_.des_campo_libero5);
            return taglia(lotto).isEmpty() ? QString() : QStringLiteral("Lotto ") + lotto;
        }
        return QString();
    }

    // The row's quantity in litres (modo 0) or pieces (1), converted once for the line; a
    // failed conversion is tried, and its failure kept, again.
    // The litres come from the pieces of the same row.
    std::optional<double> quantitaRiga(qint16 modo) {
        if (modo != 0) {
            if (!pezzi_)
                pezzi_ = convertita(pezziRigaImb(c_.cache, riga_));
            return pezzi_;
        }
        if (!litri_) {
            if (const auto pezzi = quantitaRiga(1))
                litri_ = convertita(litriDaPezziImb(c_.cache, riga_, *pezzi));
        }
        return litri_;
    }

    std::optional<double> convertita(const Lettura<double>& quantita) {
        if (quantita.errore()) {
            fallimenti_.push_back(quantita.fallimento);
            return std::nullopt;
        }
        return quantita.valore;
    }

    ContestoRigaImb& c_;
    const ImpostazioniRigaImb& imp_;
    const TestataImbottigliamento& testa_;
    const RigaImbottigliamento& riga_;
    bool nonStampata_ = false;
    bool contato_ = false; // an 07 field of the line printed a count
    QString continuazione_;
    qint16 larghezzaDescrizione_ = 0;
    std::optional<double> litri_;
    std::optional<double> pezzi_;
    std::optional<QString> segno_;
    std::vector<Fallimento> fallimenti_;
};

} // namespace

// Uses the depot and format noted while the row was prepared, whatever row the run has reached
// since.
void ApportoRigaImb::applica(TotaliFormati& totali) const {
    totali.aggiungi(deposito, formato, quantita);
    totali.Tot_Litri[1] += litriImbottigliati;
}

RigheRegistroImb Prepara_Riga_RImb(ContestoRigaImb& contesto, const TestataImbottigliamento& testa,
                                   const RigaImbottigliamento& riga) {
    return CostruttoreRiga(contesto, testa, riga).costruisci();
}

bool Stampa_Righe_Registro_Imb(ContestoRigaImb& contesto, const RigheRegistroImb& r,
                               const std::function<bool(const QString&)>& stampaRiga) {
    // Applied first, so the totals take the row in a summary-only run and also when printing
    // stops.
    r.apporto.applica(contesto.totali);
    if (contesto.impostazioni.Solo_Riepilogo)
        return true;
    bool stampato = true;
    // After the first false no further line is sent; empty lines are passed over.
    for (const QString& linea : r.righe)
        if (!linea.isEmpty())
            stampato = stampato && stampaRiga(linea);
    contesto.corsa.Stampato_Qualcosa = 1;
    return stampato;
}

// Litres are worked out from the pieces: 10 cartons of 6 bottles of 0.75 litres are 60 pieces and
// 45 litres.
Lettura<double> Calcola_QTA_I(CacheLetture& cache, const RigaImbottigliamento& riga, qint16 modo) {
    const auto quantita = pezziRigaImb(cache, riga);
    if (quantita.errore() || modo != 0)
        return quantita;
    return litriDaPezziImb(cache, riga, quantita.valore);
}

// Gives a nine-character code, so that one size written in two ways meets itself in the list:
// "0,75" and "0,750" both become "000,75000". A text without a comma is lengthened in place: "1"
// becomes "1,00000" and gives "001,00000".
QString Formatta_Codice_Formato(QString& formato) {
    qsizetype p = formato.indexOf(u',') + 1;
    if (p == 0) {
        formato += QStringLiteral(",00000");
        p = 2;
    }
    // The last four characters of "000" and the text up to the comma, then the first five of
    // the text after it and "00000".
    const QStringView testa = QStringView(formato).left(p);
    const QStringView resto = QStringView(formato).mid(p);
    QString codice(9, u'0');
    // Right-aligned over the zeros: "12," fills the last three of the four places and gives
    // "012,".
    for (qsizetype i = 0; i < 4; ++i) {
        const qsizetype da = testa.size() - 4 + i;
        if (da >= 0)
            codice[i] = testa[da];
    }
    // Decimals are left-aligned over the zeros: "5" gives "50000", and a sixth digit is dropped.
    for (qsizetype i = 0; i < 5 && i < resto.size(); ++i)
        codice[4 + i] = resto[i];
    return codice;
}
