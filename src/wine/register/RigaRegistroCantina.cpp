/*
 * Turns one kept movement row into the text lines of the cellar register, together with the
 * quantity it adds to the category totals and its printed mark. Stampa_Riga_Registro_Comm calls
 * Prepara_Riga_RCom, which reads category and sign first, then walks the layout columns from left
 * to right and gathers overflow and lot text for the continuation lines. Database reads go through
 * CacheLetture, and a failed one ends the build with no lines and no contribution. Between calls
 * the code keeps the last layout and a column position, both thread-local, while the row counter
 * PMovMag belongs to the caller.
 */
#include "wine/register/RigaRegistroCantina.h"

#include "core/ColonneAccodate.h"
#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "hostdb/ValoriHost.h"
#include "wine/register/ProgressivoRegistroCantina.h"

#include <QChar>

#include <algorithm>
#include <cmath>

namespace {

// Column codes of the register layouts.
enum CodiceColonnaCantina {
    // Zero is also what numeroLayout gives for a piece without digits, so a code pair such as "xx"
    // lays out the row-number column.
    kNumeroRiga = 0,
    kData = 1,
    kDocumento = 2,
    kDescrizione = 3,
    kCarico = 4,
    kScarico = 5,
    kOperazione = 6,
    kControparte = 7,
    kDeposito = 8,
};

struct ColonnaLayoutCantina {
    int codice = 0;
    qint16 larghezza = 0;
};

// The whole number at the start of a two-character piece of a layout text; 0 when none.
int numeroLayout(const QString& testo, qsizetype posizione) {
    // Trimming lets a single digit be padded on either side: " 7" and "7 " both give 7. A position
    // past the end of the text gives an empty piece and so 0.
    const QString pezzo = testo.mid(posizione, 2).trimmed();
    qsizetype cifre = 0;
    while (cifre < pezzo.size() && pezzo.at(cifre).isDigit())
        ++cifre;
    return cifre == 0 ? 0 : pezzo.left(cifre).toInt();
}

// Pairs the two texts two characters at a time: codes "0103" with widths "1030" give column 1 of
// width 10 and column 3 of width 30. The code text sets the number of columns; where the width
// text is shorter, the remaining widths are 0.
QList<ColonnaLayoutCantina> colonneLayoutCantina(const QString& codici, const QString& larghezze) {
    // A run prints every row with the same layout: it is read once.
    thread_local QString ultimiCodici;
    thread_local QString ultimeLarghezze;
    thread_local QList<ColonnaLayoutCantina> ultimiCampi;
    if (codici == ultimiCodici && larghezze == ultimeLarghezze && !ultimiCampi.isEmpty())
        return ultimiCampi;
    QList<ColonnaLayoutCantina> campi;
    for (qsizetype p = 0; p < codici.size(); p += 2)
        campi.append({numeroLayout(codici, p), static_cast<qint16>(numeroLayout(larghezze, p))});
    ultimiCodici = codici;
    ultimeLarghezze = larghezze;
    ultimiCampi = campi;
    return campi;
}

// The row's lines being built: the main line, the continuation text of the description column
// and that column's width.
struct Costruzione {
    QString principale;
    QString continuazione;
    qint16 larghezzaDescrizione = 0;
};

// The description of an article row or of any other row, before it is fitted to its column.
QString testoDescrizione(const StatoRegistroCantina& stato, const PassataRegistro& passata,
                         const RigaMovimentoRegistro& riga, const QString& testoCategoria) {
    if (!riga.articolo())
        return riga.Des_articolo_riga.value_or(QString());
    if (!passata.St_Des_Art)
        return testoCategoria;
    QString testo = riga.Des_articolo_riga.value_or(QString());
    if (riga.des_campo_libero4 && testo.size() >= 61 && testo.at(60) == u'|')
        testo = testo.left(60).trimmed() + u'-' + *riga.des_campo_libero4 + u'|' + testo.mid(60);
    const QChar ritorno = u'\r';
    // With Esc_Des_Estesa at 1 the text ends before its first carriage return; otherwise its lines
    // are joined below.
    if (stato.Esc_Des_Estesa == 1 && testo.contains(ritorno))
        return testo.left(testo.indexOf(ritorno));
    // Each pass turns the two characters starting at a carriage return into one blank, so
    // "Rosso\r\nDOC" becomes "Rosso DOC". Every pass removes a return, so the loop ends.
    for (qsizetype i = testo.indexOf(ritorno); i >= 0; i = testo.indexOf(ritorno))
        testo.replace(i, 2, u' ');
    if (testo.endsWith(u'\n'))
        testo.chop(1);
    return testo;
}

// The category text of an article row: its category's description, or the article's own
// description for an article taken under its own code.
Lettura<QString> testoCategoria(CacheLetture& cache, const RigaMovimentoRegistro& riga,
                                const EsitoFiltroRiga& filtro) {
    if (filtro.Art_Senza_Cat) {
        const auto descrizione = cache.Leggi_MG_ArtBase(riga.Cod_Art, 0);
        if (descrizione.errore())
            return descrizione.fallitaCome<QString>(descrizione.valore.toString());
        return {descrizione.esito, descrizione.valore.toString()};
    }
    const auto categoria = cache.Leggi_MG_ArtBase(riga.Cod_Art, 1);
    if (categoria.errore())
        return categoria.fallitaCome<QString>();
    // A missing category is not an error: Prepara_Riga_RCom tests only for a failed read and goes
    // on with an empty category text.
    if (!categoria.trovato())
        return {Esito::kNonTrovato, QString()};
    const auto letta = cache.rigaXX_TAB_CATVINO(QStringLiteral("Leggi_XX_TAB_CATVINO_DES"),
                                                categoria.valore.toString());
    if (letta.errore())
        return letta.fallitaCome<QString>();
    if (!letta.trovato())
        return {Esito::kNonTrovato, QString()};
    // Des_Cat at the position it had in the last category row, found again when it moved.
    thread_local int posizione = -1;
    const QSqlRecord& voce = letta.valore;
    // The remembered index is checked against the column name each time, because another record
    // may have its columns elsewhere. Without a Des_Cat column indexOf gives -1, the value is an
    // invalid QVariant, and the next call searches again.
    if (posizione < 0 || posizione >= voce.count() ||
        voce.fieldName(posizione).compare(QLatin1StringView("Des_Cat"), Qt::CaseInsensitive) != 0)
        posizione = voce.indexOf(QLatin1StringView("Des_Cat"));
    return {Esito::kTrovato, ValoriHost::testoItaliano(voce.value(posizione))};
}

// The trial print's party column: the name fitted to the width with the article code written
// over it so that the code ends one position before the column's end.
QString controparteInProva(const QString& nome, const QString& codiceArticolo, qint16 larghezza) {
    QString testo = nome.left(larghezza).leftJustified(larghezza, u' ');
    // With width 20 and code "VR01" the code replaces positions 15 to 18, and position 19 keeps
    // what the name put there. A code as long as the column or longer is not written, since its
    // start would be negative.
    if (larghezza > codiceArticolo.size())
        testo.replace(larghezza - codiceArticolo.size() - 1, codiceArticolo.size(), codiceArticolo);
    return testo;
}

// Whether the row's quantities go to the category totals: not yet printed in final in this
// register (the flag read as the row filter reads it), or a summary-only print.
bool contaNeiTotali(const PassataRegistro& passata, const EsitoFiltroRiga& filtro) {
    return passata.Solo_Riepilogo || filtro.flagStampato == 0;
}

// The table of a load or unload: a load of the opening-balance document type goes to the
// opening quantities.
ApportoCategoria::Tabella tabellaDelTotale(const StatoRegistroCantina& stato,
                                           const TestataRegistro& testa, int codiceColonna) {
    if (codiceColonna != kCarico)
        return ApportoCategoria::Tabella::Progr_Scarichi;
    // The empty test matters: without it a blank opening type would match a head whose own type is
    // blank and send an ordinary load to the opening quantities.
    const QString apertura = stato.TipiDoc_Esclusi[5].trimmed();
    if (!apertura.isEmpty() && testa.cod_tipodoc.trimmed() == apertura)
        return ApportoCategoria::Tabella::Progr_Saldo_Iniziale;
    return ApportoCategoria::Tabella::Progr_Carichi;
}

struct DatiArticolo {
    QString categoria;
    QString segno;
    std::optional<double> quantita; // read by the first quantity column
};

} // namespace

// Works in three steps: the article's category text and sign, the main line column by column, then
// the continuation lines from the text gathered on the way. The contribution is set by the
// quantity column that matches the sign, so it depends on that column being in the layout. PMovMag
// is raised before the first read and stays raised after a failure.
RigaRegistroCantina Prepara_Riga_RCom(CacheLetture& cache, const StatoRegistroCantina& stato,
                                      const PassataRegistro& passata, const TestataRegistro& testa,
                                      const RigaMovimentoRegistro& riga,
                                      const EsitoFiltroRiga& filtro, qint32& PMovMag) {
    RigaRegistroCantina esito;
    // Drops the lines and the contribution so that a failed row can be neither half printed nor
    // counted; log lines already added stay in the result.
    const auto fallita = [&esito](const Fallimento& fallimento) {
        esito.esito = Esito::kErroreDb;
        esito.fallimento = fallimento;
        esito.linee.clear();
        esito.apporto.reset();
        return esito;
    };
    Dialoghi& dialoghi = cache.contesto().dialoghi;
    const bool articolo = riga.articolo();

    DatiArticolo dati;
    if (articolo) {
        ++PMovMag;
        const auto categoria = testoCategoria(cache, riga, filtro);
        if (categoria.errore())
            return fallita(categoria.fallimento);
        dati.categoria = categoria.valore;
        if (!Cerca_Deposito(stato.depositi.voci, riga.cod_dep_mov))
            esito.righeLog << QStringLiteral("-Attenzione!!, l' Articolo <") + riga.Cod_Art +
                                  QStringLiteral("> su doc. ") + testa.riferimentoDocumento() +
                                  QStringLiteral(" appartiene al deposito <") + riga.cod_dep_mov +
                                  QStringLiteral("> non presente nella lista dei depositi: "
                                                 "viene stampato e totalizzato sotto il suo "
                                                 "codice.");
        const auto segno = cache.Leggi_CA_CAUMAG(riga.Cod_Caumag, 1);
        if (segno.errore())
            return fallita(segno.fallimento);
        // A causal that is not found leaves the sign empty, so neither quantity column is filled
        // and nothing is totalled.
        dati.segno = segno.trovato() ? segno.valore.toString() : QString();
    }

    const int slot = passata.Stampa_Tutti_Dep ? 1 : 0;
    const QList<ColonnaLayoutCantina> campi =
        colonneLayoutCantina(stato.Campi_Stampa[static_cast<size_t>(slot)],
                             stato.Lunghezze_Stampa[static_cast<size_t>(slot)]);
    Costruzione c;
    qsizetype lunghezza = 0;
    // Each column takes its width plus one separator: widths 10, 12 and 30 make 11 + 13 + 31 = 55.
    // A negative width counts as 0. The sum only sizes the reservation below, never the line
    // itself.
    for (const ColonnaLayoutCantina& campo : campi)
        lunghezza += std::max<qsizetype>(campo.larghezza, 0) + 1;
    c.principale.reserve(lunghezza + 16);
    for (const ColonnaLayoutCantina& campo : campi) {
        QString testo;
        qint16 tipo = 0;
        qint16 decimali = 0;
        switch (campo.codice) {
        case kNumeroRiga:
            if (articolo) {
                testo = QString::number(passata.Ult_Riga_Def + PMovMag);
                tipo = 1;
            }
            break;
        case kData:
            testo = ggmmaaaaDellaData(riga.dat_movimento);
            break;
        case kDocumento:
            testo = testa.numeroDocumento();
            break;
        case kDescrizione: {
            testo = testoDescrizione(stato, passata, riga, dati.categoria);
            c.larghezzaDescrizione = campo.larghezza;
            // Without a positive width no slice can be cut for a continuation line, so the
            // overflow and the lot, with its reads, are skipped.
            if (campo.larghezza <= 0)
                break;
            // The overflow must be taken before testo is shortened below: 70 characters at width
            // 30 leave 40 for the continuation. Without St_Riga_2 they are dropped.
            if (passata.St_Riga_2 && testo.size() > campo.larghezza) {
                QString resto = testo.mid(campo.larghezza);
                Accoda_Campo_Riga(campo.larghezza, resto, c.continuazione);
            }
            testo = testo.left(campo.larghezza);
            // The lot follows the overflow and does not depend on St_Riga_2, so a short
            // description can still have a continuation line for its lot.
            if (articolo) {
                const auto lotto = Ricerca_Lotto(cache, stato, 1, riga,
                                                 riga.des_campo_libero5.value_or(QString()));
                if (lotto.errore())
                    return fallita(lotto.fallimento);
                if (!lotto.valore.isEmpty()) {
                    QString testoLotto = QStringLiteral("Lotto ") + lotto.valore;
                    Accoda_Campo_Riga(campo.larghezza, testoLotto, c.continuazione);
                }
            }
            break;
        }
        case kCarico:
        case kScarico: {
            const QLatin1String segnoColonna(campo.codice == kCarico ? "+" : "-");
            // A row's sign fits at most one of load and unload; the column that does not match is
            // left blank but keeps its width and separator.
            if (!articolo || dati.segno != segnoColonna)
                break;
            if (!dati.quantita) {
                const auto quantita = quantitaDellaRiga(cache, riga);
                if (quantita.errore())
                    return fallita(quantita.fallimento);
                dati.quantita = quantita.valore;
            }
            if (*dati.quantita == 0)
                break;
            // The contribution takes the quantity as read, not the three decimals that are
            // printed. A quantity of 0 has already left the case and contributes nothing.
            if (contaNeiTotali(passata, filtro))
                esito.apporto = ApportoCategoria{tabellaDelTotale(stato, testa, campo.codice),
                                                 riga.cod_dep_mov, filtro.Ind_Cat, *dati.quantita};
            // This path appends the column and its separator itself, so it must skip the common
            // tail, which would add a second column. A quantity that is not finite goes to the
            // tail as text instead.
            if (std::isfinite(*dati.quantita)) { // the column of its text, without the text
                accodaNumero(c.principale, *dati.quantita, campo.larghezza, 3);
                c.principale += stato.Car_Separatore;
                continue;
            }
            testo = ValoriHost::testoNumero(*dati.quantita);
            tipo = 2;
            decimali = 3;
            break;
        }
        case kOperazione:
            if (articolo) {
                const auto tipoDoc = cache.Leggi_MG_TIPODOC(1, testa.cod_tipodoc);
                if (tipoDoc.errore())
                    return fallita(tipoDoc.fallimento);
                testo = tipoDoc.valore;
            }
            break;
        case kControparte:
            if (articolo) {
                const QString codice = testa.cod_clifor_c.value_or(QString());
                if (!codice.isEmpty()) {
                    const auto nome = cache.Leggi_CA_ANAGRAFICHE(codice, 1);
                    if (nome.errore())
                        return fallita(nome.fallimento);
                    testo = nome.valore.toString();
                }
                // In a trial print the article code is written even when the movement has no
                // party, over a column of blanks.
                if (passata.Tstampa == PassataRegistro::kProva)
                    testo = controparteInProva(testo, riga.Cod_Art, campo.larghezza);
            }
            break;
        case kDeposito:
            if (articolo)
                testo = riga.cod_dep_mov;
            break;
        // An unknown code still takes its width and separator as a blank column, which keeps the
        // columns after it in place.
        default:
            break;
        }
        if (tipo == 0 || tipo == 1) {
            accodaTesto(c.principale, testo, tipo, campo.larghezza, stato.Car_Separatore);
            continue;
        }
        c.principale += FormattaStringa(testo, tipo, campo.larghezza, decimali, dialoghi);
        c.principale += stato.Car_Separatore;
    }

    esito.linee << c.principale;
    if (c.continuazione.isEmpty() || c.larghezzaDescrizione <= 0)
        return esito;
    // Only whole slices are counted, so the continuation text has to be a multiple of the column
    // width. 60 characters at width 30 give two lines, the second taking positions 30 to 59; a
    // shorter tail would get no line.
    const qsizetype linee = c.continuazione.size() / c.larghezzaDescrizione;
    for (qsizetype i = 0; i < linee; ++i) {
        QString linea;
        for (const ColonnaLayoutCantina& campo : campi) {
            const QStringView testo =
                campo.codice == kDescrizione
                    ? QStringView(c.continuazione)
                          .mid(i * c.larghezzaDescrizione, c.larghezzaDescrizione)
                    : QStringView();
            accodaTesto(linea, testo, 0, campo.larghezza, stato.Car_Separatore);
        }
        esito.linee << linea;
    }
    return esito;
}

// A summary-only print holds back the lines alone: the contribution and the mark are handed over
// all the same. After a failed build only the failure is passed on, without log lines or mark.
StampaRigaRegistro Stampa_Riga_Registro_Comm(CacheLetture& cache, const StatoRegistroCantina& stato,
                                             const PassataRegistro& passata,
                                             const TestataRegistro& testa,
                                             const RigaMovimentoRegistro& riga,
                                             const EsitoFiltroRiga& filtro, qint32& PMovMag) {
    StampaRigaRegistro esito;
    RigaRegistroCantina costruita =
        Prepara_Riga_RCom(cache, stato, passata, testa, riga, filtro, PMovMag);
    if (costruita.errore()) {
        esito.esito = Esito::kErroreDb;
        esito.fallimento = costruita.fallimento;
        return esito;
    }
    esito.apporto = costruita.apporto;
    esito.righeLog = std::move(costruita.righeLog);
    if (!passata.Solo_Riepilogo) {
        costruita.linee.removeIf([](const QString& linea) { return linea.isEmpty(); });
        esito.daStampare = std::move(costruita.linee);
        esito.Stampato_Qualcosa = true;
    }
    // The flags field handed back by the filter goes before the row's own; with neither, the mark
    // is worked out from a null value.
    const QVariant stato_stampato = filtro.Stato_Stampato    ? QVariant(*filtro.Stato_Stampato)
                                    : riga.des_campo_libero6 ? QVariant(*riga.des_campo_libero6)
                                                             : QVariant();
    esito.Stato_Stampato =
        Aggiorna_Stato_Stampato(passata.definitiva(), stato_stampato, stato.PosInd);
    return esito;
}

// The sources are tried in a fixed order, and the first that applies decides even when it has
// nothing. An article that manages lots but has no lot row gives an empty lot and does not fall
// back on the free field or the row's text.
Lettura<QString> Ricerca_Lotto(CacheLetture& cache, const StatoRegistroCantina& stato, qint16 modo,
                               const RigaMovimentoRegistro& riga, const QString& lottoRiga) {
    const auto gestioneLotti = cache.Leggi_MG_ArtBase(riga.Cod_Art, 4);
    if (gestioneLotti.errore())
        return gestioneLotti.fallitaCome<QString>();
    if (gestioneLotti.trovato() && gestioneLotti.valore.toString() == QLatin1String("1")) {
        if (!riga.Cod_Lotto)
            return {Esito::kNonTrovato, QString()};
        // Cod_Lotto "L12" with Des_Lotto "Riserva" gives "L12-Riserva" in mode 1 and "L12" in any
        // other mode.
        if (modo == 1 && !riga.Des_Lotto.isEmpty())
            return {Esito::kTrovato, *riga.Cod_Lotto + u'-' + riga.Des_Lotto};
        return {Esito::kTrovato, *riga.Cod_Lotto};
    }
    if (stato.Lotto_Da_Art == QLatin1String("1")) {
        const auto campoLibero = cache.Leggi_MG_ArtBase(riga.Cod_Art, 3);
        if (campoLibero.errore())
            return campoLibero.fallitaCome<QString>();
        if (campoLibero.trovato() && !campoLibero.valore.toString().isEmpty())
            return {Esito::kTrovato, campoLibero.valore.toString()};
        return {Esito::kNonTrovato, QString()};
    }
    if (stato.Lotto_Da_Riga == QLatin1String("1") && !lottoRiga.isEmpty())
        return {Esito::kTrovato, lottoRiga};
    return {Esito::kNonTrovato, QString()};
}

Lettura<NazioneParte> Leggi_Codice_Nazione(CacheLetture& cache, const QString& codiceParte) {
    Lettura<NazioneParte> esito;
    if (codiceParte.isEmpty())
        return esito;
    const auto nazione = cache.Leggi_CA_ANAGRAFICHE(codiceParte, 3);
    if (nazione.errore())
        return nazione.fallitaCome<NazioneParte>();
    if (!nazione.trovato())
        return {nazione.esito, {}};
    NazioneParte& n = esito.valore;
    n.codice = nazione.valore.toString();
    // The defaults of n go in as the third argument, in the order iso, area, uic, nome, which is
    // not the order in which NazioneParte declares them.
    const auto dati = cache.Leggi_CA_NAZIONI(n.codice, {n.iso, n.area, n.uic, n.nome});
    if (dati.errore())
        return dati.fallitaCome<NazioneParte>();
    n.iso = dati.valore.iso;
    n.area = dati.valore.area;
    n.uic = dati.valore.uic;
    n.nome = dati.valore.nome;
    // The outcome is that of the nation's own row; codice stays filled even when that row is not
    // found.
    esito.esito = dati.esito;
    return esito;
}
