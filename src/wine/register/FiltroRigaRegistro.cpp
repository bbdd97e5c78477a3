/*
 * Decides whether one movement row goes on in the register pass and collects what the caller needs
 * either way: category, totals key, printed flag, log lines and any balance correction.
 * Filtra_Righe_Movimenti picks the checks by row kind and, if they let the row through, runs the
 * printed-flag steps last. The helpers return true to go on and false to stop, and leave the
 * reason in the shared EsitoFiltroRiga, so the first rejection or read failure ends the work on
 * that row. The master data is read through the CacheLetture passed in. Art_Segnalati belongs to
 * the caller and must outlive a single call, because it remembers which articles were already
 * reported.
 */
#include "wine/register/FiltroRigaRegistro.h"

#include "wine/register/PannelloMovimentoCantina.h"
#include "wine/register/RigaPannelloRegistro.h"

namespace {

const QString kStatoAzzerato = QString(15, u'0');
const QString kOperazioneGiacenzaIniziale = QStringLiteral("GIIN");

// The character at the 1-based position read as a digit; anything else, or no character, 0.
int flagAllaPosizione(const QString& stato, qint16 posizione) {
    // The position is checked against the actual length, so a flag string shorter than expected
    // reads as 0, the same as not printed, instead of being indexed past its end.
    if (posizione < 1 || posizione > stato.size())
        return 0;
    const QChar c = stato.at(posizione - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

// The three ends of a check that stops the row; each gives false, "do not go on".
bool scarta(EsitoFiltroRiga& esito) {
    esito.salta = true;
    return false;
}

// Writes the warning to the log and skips the row.
bool scartaConAvviso(EsitoFiltroRiga& esito, const QString& avviso) {
    // The text goes both to messaggio and to the log lines; a plain scarta() leaves no trace of
    // the row.
    esito.messaggio = avviso;
    esito.righeLog << avviso;
    esito.Log_Scritto = true;
    return scarta(esito);
}

// A failed read also marks the row as skipped, so the caller has to look at esito to tell a
// database error from an ordinary rejection.
bool errore(EsitoFiltroRiga& esito, Fallimento fallimento) {
    esito.esito = Esito::kErroreDb;
    esito.fallimento = std::move(fallimento);
    return scarta(esito);
}

// Steps of an article row up to the quantity; false when the row is skipped or a read failed.
bool controllaArticolo(CacheLetture& cache, const StatoRegistroCantina& stato,
                       const ListaCategorieVino& categorie, const PassataRegistro& passata,
                       const TestataRegistro& testa, const RigaMovimentoRegistro& riga,
                       const QString& riferimentoDoc, QSet<QString>& Art_Segnalati,
                       EsitoFiltroRiga& esito) {
    // The wine group is checked only when files are generated; in other passes an article outside
    // the group can still go on.
    if (passata.Genera_Files) {
        const auto gruppo =
            Controlla_Appartenenza_Gruppo_Vino(cache, stato.Gruppi_Merc, riga.Cod_Art);
        if (gruppo.errore())
            return errore(esito, gruppo.fallimento);
        if (!gruppo.trovato())
            return scarta(esito);
    }
    esito.Art_Senza_Cat = false;

    const auto funzione = cache.Leggi_CA_CAUMAG(riga.Cod_Caumag, 4);
    if (funzione.errore())
        return errore(esito, funzione.fallimento);
    if (funzione.valore.toString() == QLatin1String("3"))
        return scarta(esito);
    // Only the existence of the sign matters here: a causal without one drops the row. Its value
    // is used later, in rettificaSaldo.
    const auto segno = cache.Leggi_CA_CAUMAG(riga.Cod_Caumag, 1);
    if (segno.errore())
        return errore(esito, segno.fallimento);
    if (!segno.trovato())
        return scarta(esito);

    const auto categoria = cache.Leggi_MG_ArtBase(riga.Cod_Art, 1);
    if (categoria.errore())
        return errore(esito, categoria.fallimento);
    // An article missing from the base data is accepted only when Cat_Art is "1". The first 15
    // characters of its code then stand in for the category, and Art_Senza_Cat tells the caller
    // so. An index of 0 means the code is not in the category list, and here the row is dropped
    // without a warning.
    if (!categoria.trovato()) {
        if (stato.Cat_Art != QLatin1String("1"))
            return scarta(esito);
        esito.codiceCategoria = riga.Cod_Art.left(15);
        esito.Ind_Cat = categorie.Cerca_CatVino(esito.codiceCategoria);
        if (esito.Ind_Cat == 0)
            return scarta(esito);
        esito.Art_Senza_Cat = true;
    } else {
        esito.codiceCategoria = categoria.valore.toString();
        esito.Ind_Cat = categorie.Cerca_CatVino(esito.codiceCategoria);
        // Unlike the case above, the article does have a category, so its absence from the list is
        // reported before the row is dropped.
        if (esito.Ind_Cat == 0)
            return scartaConAvviso(
                esito, QStringLiteral("-Attenzione!!, l' Articolo <") + riga.Cod_Art +
                           QStringLiteral("> ha il codice categoria <") + esito.codiceCategoria +
                           QStringLiteral("> non presente nelle lista delle "
                                          "Categorie e pertanto verrà "
                                          "scartato."));
    }

    // The row's own depot decides, not the header's. With "001" selected, a row on "002" is
    // dropped in both cases, but the warning appears only if the document header is on "001" and
    // the pass is not a control.
    if (!passata.Stampa_Tutti_Dep && riga.cod_dep_mov != passata.CodDepSel) {
        if (testa.cod_dep_mov == passata.CodDepSel && !passata.controllo())
            return scartaConAvviso(esito, QStringLiteral("-Attenzione!!, l' Articolo <") +
                                              riga.Cod_Art + QStringLiteral("> su doc. ") +
                                              riferimentoDoc +
                                              QStringLiteral(" non è stato trattato perchè non "
                                                             "appartiene al deposito <") +
                                              passata.CodDepSel.left(3) + QStringLiteral(">."));
        return scarta(esito);
    }

    const auto formato = cache.Leggi_MG_ArtBase(riga.Cod_Art, 2);
    if (formato.errore())
        return errore(esito, formato.fallimento);
    if (!formato.trovato()) {
        // The trimmed code is the key, so an article without a format is logged once however many
        // of its rows arrive; the later rows are still dropped, silently.
        const QString segnalato = riga.Cod_Art.trimmed();
        if (!Art_Segnalati.contains(segnalato)) {
            esito.righeLog << QStringLiteral("Attenzione!!,l'articolo <") + riga.Cod_Art +
                                  QStringLiteral("> su doc. ") + riferimentoDoc +
                                  QStringLiteral("> non ha il formato. Il movimento verrà "
                                                 "scartato.");
            Art_Segnalati.insert(segnalato);
        }
        return scarta(esito);
    }

    // Set before the quantity test on purpose of order: a row with quantity zero is skipped but
    // still hands back its totals key.
    esito.rigaTotali =
        ChiaveTotaleCategoria{esito.codiceCategoria, riga.cod_dep_mov, riga.num_esercizio};
    if (riga.Qta_Merce == 0)
        return scarta(esito);
    return true;
}

// The correction of the previous balance for a row printed in final in a summary-only print;
// false when a read failed (its failure in esito).
bool rettificaSaldo(CacheLetture& cache, const RigaMovimentoRegistro& riga,
                    EsitoFiltroRiga& esito) {
    const auto segno = cache.Leggi_CA_CAUMAG(riga.Cod_Caumag, 1);
    if (segno.errore())
        return errore(esito, segno.fallimento);
    const QString s = segno.trovato() ? segno.valore.toString() : QString();
    // Any other sign, or none, means there is nothing to correct; the row itself goes on.
    if (s != QLatin1String("+") && s != QLatin1String("-"))
        return true;
    const auto quantita = quantitaDellaRiga(cache, riga);
    if (quantita.errore())
        return errore(esito, quantita.fallimento);
    if (quantita.valore == 0)
        return true;
    // The correction has the opposite sign to the movement, taking it back out of the balance: a
    // "+" row of 40 gives -40, a "-" row of 40 gives +40.
    esito.rettifica = ApportoCategoria{
        ApportoCategoria::Tabella::Progr_Rettifica_Saldo, riga.cod_dep_mov, esito.Ind_Cat,
        s == QLatin1String("+") ? -quantita.valore : quantita.valore};
    return true;
}

// Steps of a comment row.
bool controllaCommento(CacheLetture& cache, const PassataRegistro& passata,
                       const RigaMovimentoRegistro& riga, EsitoFiltroRiga& esito) {
    // A comment row of another depot is dropped without the warning an article row may get.
    if (!passata.Stampa_Tutti_Dep && riga.cod_dep_mov != passata.CodDepSel)
        return scarta(esito);
    const auto controparte = cache.Leggi_CA_CAUMAG(riga.Cod_Caumag, 3);
    if (controparte.errore())
        return errore(esito, controparte.fallimento);
    if (controparte.valore.toString() == QLatin1String("1"))
        return scarta(esito);
    return true;
}

// The printed-flags steps of every row that got past its kind's checks.
bool controllaStampato(CacheLetture& cache, const StatoRegistroCantina& stato,
                       const PassataRegistro& passata, const TestataRegistro& testa,
                       const RigaMovimentoRegistro& riga, const QString& codiceOperazione,
                       EsitoFiltroRiga& esito) {
    QString statoStampato = riga.des_campo_libero6.value_or(QString());
    // Only a null field is replaced by the zero string and handed back in Stato_Stampato; a string
    // that is present but short is left as it is and simply reads as 0.
    if (!riga.des_campo_libero6) {
        statoStampato = kStatoAzzerato;
        esito.Stato_Stampato = statoStampato;
    }
    // PosInd chooses which character counts for this run: with PosInd 3, "001000000000000" gives
    // 1, while with PosInd 2 it gives 0.
    esito.flagStampato = flagAllaPosizione(statoStampato, stato.PosInd);

    // Flag 0 only produces warnings and never drops the row. Flag 1 may drop it. Any other digit
    // passes with no action, and the caller finds it in flagStampato.
    if (esito.flagStampato == 0) {
        if (riga.articolo() && passata.controllo()) {
            esito.righeLog << testoPannelloCantina(testa, riga) +
                                  QStringLiteral("-Attenzione!!, il movimento non risulta "
                                                 "stampato in definitiva sul "
                                                 "registro.Controllare.");
            esito.Log_Scritto = true;
        }
        // This is a reminder, not a rejection: messaggio is filled although the row goes on, so a
        // message alone does not mean the row was skipped.
        if (riga.articolo() && !passata.Solo_GIIN &&
            codiceOperazione == kOperazioneGiacenzaIniziale) {
            esito.messaggio = QStringLiteral("-Attenzione!!, L'") +
                              testoPannelloCantina(testa, riga) +
                              QStringLiteral(" ha causale <GIIN -Giacenza Iniziale>; si "
                                             "rammenta che questo va trattato con un flusso "
                                             "autonomo.");
            esito.righeLog << esito.messaggio;
            esito.Log_Scritto = true;
        }
    } else if (esito.flagStampato == 1) {
        // A row already printed in final is normally left out, so that it is not printed twice.
        // Control, reprint, summary-only and Solo_Intra passes still need it.
        if (!passata.controllo() && !passata.RiStampa && !passata.Solo_Riepilogo &&
            !passata.Solo_Intra)
            return scarta(esito);
        // Runs only for article rows, whose checks have already set Ind_Cat, which the correction
        // needs. On failure the error is already in esito.
        if (riga.articolo() && passata.Solo_Riepilogo && !rettificaSaldo(cache, riga, esito))
            return false;
    }
    return true;
}

} // namespace

EsitoFiltroRiga Filtra_Righe_Movimenti(
    CacheLetture& cache, const StatoRegistroCantina& stato, const ListaCategorieVino& categorie,
    const PassataRegistro& passata, const TestataRegistro& testa, const RigaMovimentoRegistro& riga,
    const QString& riferimentoDoc, const QString& codiceOperazione, QSet<QString>& Art_Segnalati) {
    EsitoFiltroRiga esito;
    bool prosegue = true;
    // The row kind is optional: an empty optional equals neither "A" nor "C" and is false in the
    // last test, so it falls through with prosegue still true.
    if (riga.ind_tiporiga == QStringLiteral("A"))
        prosegue = controllaArticolo(cache, stato, categorie, passata, testa, riga, riferimentoDoc,
                                     Art_Segnalati, esito);
    else if (riga.ind_tiporiga == QStringLiteral("C"))
        prosegue = controllaCommento(cache, passata, riga, esito);
    else if (riga.ind_tiporiga) // a row without kind goes straight to the printed flags
        prosegue = scarta(esito);
    // The returned bool can be ignored because a rejection or failure at this stage is already
    // recorded in esito.
    if (prosegue)
        controllaStampato(cache, stato, passata, testa, riga, codiceOperazione, esito);
    return esito;
}

// An unknown article and one of another group give the same kNonTrovato, so callers need only
// errore() and trovato(). The configured group is trimmed before the comparison, the article's
// value is not.
Lettura<bool> Controlla_Appartenenza_Gruppo_Vino(CacheLetture& cache,
                                                 const std::array<QString, 6>& Gruppi_Merc,
                                                 const QString& codiceArticolo) {
    const auto gruppo = cache.Leggi_MG_ArtBase(codiceArticolo, 7);
    if (gruppo.errore())
        return gruppo.fallitaCome<bool>();
    if (!gruppo.trovato() || gruppo.valore.toString() != Gruppi_Merc[0].trimmed())
        return {Esito::kNonTrovato, false};
    return {Esito::kTrovato, true};
}

// Entries 1 to 3 of Gruppi_Merc are tried in order and the index of the first match is the result:
// a subgroup equal to entry 2 gives "2". If two entries hold the same code the lower index wins.
// No match gives "0", as does a failed read, which differs by its error outcome.
Lettura<QString> Leggi_Tipo_Confezione_Articolo(CacheLetture& cache,
                                                const std::array<QString, 6>& Gruppi_Merc,
                                                const QString& codiceArticolo) {
    const auto sottogruppo = cache.Leggi_MG_ArtBase(codiceArticolo, 11);
    if (sottogruppo.errore())
        return sottogruppo.fallitaCome<QString>(QStringLiteral("0"));
    const QString codice = sottogruppo.valore.toString();
    for (int tipo = 1; tipo <= 3; ++tipo)
        if (codice == Gruppi_Merc[static_cast<size_t>(tipo)].trimmed())
            return {sottogruppo.esito, QString::number(tipo)};
    return {Esito::kNonTrovato, QStringLiteral("0")};
}
