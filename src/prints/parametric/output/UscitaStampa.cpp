/*
 * Builds the page heading of a parametric print from its definition and selections, and writes the
 * body lines under it with page breaks. Prepara_Intestazione fills Intesta and has to run before
 * the first Stampa_Riga, which compares against it and prints it. The functions share
 * StatoFrmZqQXSTAR: Cr counts the body lines left on the page, npag the pages, and Primst tells
 * that a heading has already gone out. Stampa_Riga counts Cr down and, when it runs out, calls
 * Stampa_Intestazione, which sets it anew. Lines reach the device through scriviRigaStampa, which
 * shows an error and lets the print go on.
 */
#include "core/Dispositivo.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/output/CatalogoCampi.h"
#include "prints/parametric/output/RigaParametrica.h"

#include <QStringList>

namespace StampeParametriche {

namespace {

// On the workbook each field of the line becomes a cell without the blanks of its column. A
// first cell that would then begin with "-" or "=" keeps one blank: the device leaves out the
// lines that begin so (the heading's rules), and a negative first value must not go with them.
QString rigaPerCartella(const QString& riga) {
    // split gives at least one cell, even for an empty line, so first() below has an element.
    QStringList celle = riga.split(u'\t');
    for (QString& cella : celle)
        cella = ValoriHost::taglia(cella);
    // The test looks at the line before trimming, which tells a rule from a value: "-----" stays
    // as it is, while "   -12" is trimmed to "-12" and then becomes " -12".
    const bool primaRegola = riga.startsWith(u'-') || riga.startsWith(u'=');
    if (!primaRegola && (celle.first().startsWith(u'-') || celle.first().startsWith(u'=')))
        celle.first().prepend(u' ');
    return celle.join(u'\t');
}

// A failed write is shown with the name of the calling routine and nothing is returned, so callers
// go on with the next line and their line counts do not change.
void scriviRigaStampa(ContestoStampa& c, const QString& riga, const QString& sub) {
    const bool cartella = c.stampa.dispositivo.Dispositivo_Stampa == Dispositivo::Excel;
    if (const auto errore =
            Scrive_Riga_Dispositivo(c.stampa, cartella ? rigaPerCartella(riga) : riga))
        c.dialoghi().critico(QStringLiteral("Si è verificato un errore nella Sub ") + sub +
                             QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") +
                             kACapo + QString::number(errore->numero) + u'-' + errore->descrizione);
}

// Zero or a negative Righe_Pagina falls back to the default, so the page arithmetic starts from a
// positive length.
int righePagina(const ContestoStampa& c) {
    const qint16 righe = c.stampa.parametri.Righe_Pagina;
    return righe > 0 ? righe : kRigheVerticalePredefinite;
}

// The host column of MG_MOVMAGR whose caption a free-field code shows.
QString didascaliaLibera(ContestoStampa& c, int codice) {
    // An empty result tells Intestazione to keep the catalogue's caption. It comes back for a code
    // that is no free field, when no caption function is set, and when that function has no text.
    const QString colonna = CatalogoCampi::campoLibero(codice);
    if (colonna.isEmpty() || !c.didascaliaCampoLibero)
        return QString();
    return c.didascaliaCampoLibero(colonna);
}

} // namespace

// With two characters at most the result lies in 0-99. "05" and " 5" give 5, "1x" gives 1, "x1"
// gives 0. A position past the end also gives 0, so a widths text shorter than the codes text
// yields zero widths.
int numeroDefinizione(const QString& testo, qsizetype posizione) {
    const QString due = testo.mid(posizione - 1, 2);
    int n = 0;
    qsizetype i = 0;
    while (i < due.size() && due.at(i) == u' ')
        ++i;
    for (; i < due.size() && due.at(i) >= u'0' && due.at(i) <= u'9'; ++i)
        n = n * 10 + (due.at(i).unicode() - u'0');
    return n;
}

QString numeroProvvigione(const Decimale& valore, int larghezza) {
    return valore.testoSemplice().rightJustified(larghezza, u' ');
}

void Stampa_Riga(ContestoStampa& c, QString& Riga) {
    StatoFrmZqQXSTAR& s = c.stato;
    // The bars have to be replaced before the comparison, because the rule in Intesta already
    // holds the separator in their place.
    Riga.replace(u'|', s.Separatore_Campo);
    // The workbook gets no rule between body lines. Returning before Cr is touched keeps the
    // skipped line from using up the page.
    if (Riga == s.Intesta[kRigaRegole] &&
        c.stampa.dispositivo.Dispositivo_Stampa == Dispositivo::Excel)
        return;
    --s.Cr;
    // Cr below 0 means the page is full: with Cr at 45 after a heading, 45 lines bring it to 0 and
    // the next one starts a page. The second decrement counts the current line on the new page,
    // since the heading has just overwritten Cr.
    if (s.Cr < 0) {
        Stampa_Intestazione(c, s.Intesta);
        --s.Cr;
    }
    scriviRigaStampa(c, Riga, QStringLiteral("Stampa_Riga"));
}

void Stampa_Intestazione(ContestoStampa& c, RigheIntestazione& righe) {
    StatoFrmZqQXSTAR& s = c.stato;
    const qint16 dispositivo = c.stampa.dispositivo.Dispositivo_Stampa;
    const int lunghezza = righePagina(c);
    // On the workbook the heading goes out once. Later calls just restart the counter, without a
    // new page number.
    if (dispositivo == Dispositivo::Excel && s.Primst == 1) {
        s.Cr = static_cast<qint16>(lunghezza + 1);
        return;
    }
    QString pagina;
    if (!righe[2].isEmpty()) {
        ++s.npag;
        // The number is padded to four digits and keeps its last four, so it fills the field
        // exactly: 12 gives "0012", and 10000 would give "0000".
        pagina = QString::number(s.npag).rightJustified(4, u'0').right(4);
        // Only a heading wide enough carries the page field.
        const qsizetype campo = righe[2].size() - 8;
        // The title ends in "Foglio n. 0000 ===", 18 characters, so the digits start 8 from the
        // end and the label 10 before them. The test keeps a narrow heading, which has no such
        // field, from being overwritten. The replacement has the same length, so the next page
        // finds the field in the same place.
        if (campo >= 10 && righe[2].mid(campo - 10, 10) == u"Foglio n. ")
            righe[2].replace(campo, 4, pagina);
    }
    const QString sub = QStringLiteral("Stampa_Intestazione");
    // The first heading skips this step because Primst is not yet 1, so the print does not open
    // with a page change. A failed page change marks lines as lost, but the heading is still
    // written.
    if (dispositivo == Dispositivo::Stampa && s.Primst == 1) {
        scriviRigaStampa(c, QString(), sub);
        if (const auto errore = c.stampa.stampante().nuovaPagina()) {
            c.stampa.dispositivo.righePerse = true;
            c.dialoghi().critico(QStringLiteral("Si è verificato un errore nella Sub ") + sub +
                                 QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") +
                                 kACapo + QString::number(errore->numero) + u'-' +
                                 errore->descrizione);
        }
    }
    // This has to come after the two tests above: set earlier, the workbook would never get its
    // heading and the printer would change page before the first one.
    s.Primst = 1;
    const int superiore = c.stampa.parametri.Margine_Superiore;
    const int inferiore = c.stampa.parametri.Margine_Inferiore;
    for (int i = 0; i < superiore; ++i)
        scriviRigaStampa(c, QString(), sub);
    int scritte = 0;
    for (int i = 1; i <= 7; ++i) {
        // Empty heading lines are neither printed nor counted, which leaves their room to the
        // body.
        if (righe[static_cast<size_t>(i)].isEmpty())
            continue;
        scriviRigaStampa(c, righe[static_cast<size_t>(i)], sub);
        ++scritte;
    }
    // With Riga_Sep other than 0 the closing rule appears on page 1 and not on the later ones. It
    // is not counted in scritte.
    if (s.Riga_Sep == 0 || s.npag == 1)
        scriviRigaStampa(c, righe[kRigaRegole], sub);
    // Example: 60 lines a page, 7 heading lines and margins of 2 and 2 leave 60 - 7 - 2 - 2 - 4 =
    // 45 body lines.
    s.Cr = static_cast<qint16>(lunghezza - scritte - superiore - inferiore - 4);
}

// Codes 35 and 36 are not columns of their own: their widths serve the discount and margin columns
// that follow each price list. The values are reset first because the state outlives a run of this
// function. If a code is repeated, its last width stays.
void Verifica_x_Listini(StatoFrmZqQXSTAR& stato, const QString& Campi, const QString& Len_C) {
    stato.Con_Listini = 0;
    stato.Lun_Sconti = 0;
    stato.Lun_Ricarico = 0;
    // Codes and widths run in parallel, two characters each, so the same position p reads both.
    for (qsizetype p = 1; p <= Campi.size(); p += 2) {
        const int codice = numeroDefinizione(Campi, p);
        if (codice >= 30 && codice <= 34)
            stato.Con_Listini = 1;
        else if (codice == 35)
            stato.Lun_Sconti = static_cast<qint16>(numeroDefinizione(Len_C, p));
        else if (codice == 36)
            stato.Lun_Ricarico = static_cast<qint16>(numeroDefinizione(Len_C, p));
    }
}

// Bars in Int1 split a column into parts, and the separator goes to the same places in the second
// caption and in the rule. Example: Int1 "A|B" with Nca 5 gives the rule "-", separator, "---",
// then the closing separator. Both caption arguments are changed.
void Prepara_Intesta(StatoFrmZqQXSTAR& stato, QString& Int1, QString& Int2, qint16 Nca) {
    const QChar sep = stato.Separatore_Campo;
    // A width of 0 passed as w - 1 arrives as -1. It is raised to 0, and the column shrinks to its
    // separator.
    const qsizetype n = qMax<qsizetype>(0, Nca);
    // The blanks make Int2 at least as long as Int1, so that Int2[i] exists wherever Int1 has a
    // bar.
    Int2 += QString(Int1.size(), u' ');
    QString regola(Int1.size(), u'-');
    for (qsizetype i = 0; i < Int1.size(); ++i) {
        if (Int1.at(i) == u'|') {
            Int1[i] = sep;
            Int2[i] = sep;
            regola[i] = sep;
        }
    }
    const QString cellaRegola = (regola + QString(n, u'-')).left(n) + sep;
    stato.Intesta[5] += cellaRegola;
    stato.Intesta[6] += (Int1 + QString(n, u' ')).left(n) + sep;
    stato.Intesta[7] += (Int2 + QString(n, u' ')).left(n) + sep;
    stato.Intesta[8] += cellaRegola;
}

// The contract value, code 41, counts only when Con_Val_Contratto is 1. Codes 60 to 98 are then
// tested, leaving out 70 to 73 and 94; one value other than zero is enough.
qint16 Verifica_Art_Movimentato(const StatoFrmZqQXSTAR& stato) {
    if (stato.Con_Val_Contratto == 1 && !stato.Valori[41].zero())
        return 1;
    for (int k = 60; k <= 98; ++k) {
        if ((k >= 70 && k <= 73) || k == 94)
            continue;
        if (!stato.Valori[k].zero())
            return 1;
    }
    return 0;
}

// The quantity is tested before the supplier is read, which spares the read for articles with
// nothing left to receive. Text that is no number counts as 0.
void Aggiungi_Residuo_Ordine(ContestoStampa& c, const QString& articolo, const QString& quantita) {
    if (!(Decimale::daTesto(quantita).value_or(Decimale{}) > Decimale{}))
        return;
    const auto articolo2 = c.cache.Leggi_MG_ArtBase(articolo, 21);
    if (articolo2.errore())
        riporta(c.cache.contesto(), articolo2.fallimento);
    Aggiungi_Residuo_Ordine(c, articolo, quantita, articolo2);
}

// The quantity is tested again because callers holding the supplier enter here directly. The line
// is supplier, article and quantity in columns of 6, 25 and 10.
void Aggiungi_Residuo_Ordine(ContestoStampa& c, const QString& articolo, const QString& quantita,
                             const Lettura<QVariant>& fornitore) {
    if (!(Decimale::daTesto(quantita).value_or(Decimale{}) > Decimale{}))
        return;
    if (!fornitore.trovato())
        return;
    c.List_Tabacom << ValoriHost::inColonnaFissa(fornitore.valore.toString(), 6) +
                          ValoriHost::inColonnaFissa(articolo, 25) +
                          ValoriHost::inColonnaFissa(quantita, 10);
}

void Intestazione(ContestoStampa& c) {
    StatoFrmZqQXSTAR& s = c.stato;
    const SelezioniRun& sel = c.sel;
    // This pass comes first because code 35 or 36 may stand after the price lists that need its
    // width.
    Verifica_x_Listini(s, s.Campi_Stampa, s.Lunghezze_Stampa);
    // The captions are taken by value because Prepara_Intesta changes them.
    auto colonna = [&](QString uno, QString due, int larghezza) {
        Prepara_Intesta(s, uno, due, static_cast<qint16>(larghezza));
    };
    for (qsizetype p = 1; p <= s.Campi_Stampa.size(); p += 2) {
        const int codice = numeroDefinizione(s.Campi_Stampa, p);
        const int w = numeroDefinizione(s.Lunghezze_Stampa, p);
        if (codice == 35 || codice == 36)
            continue;
        QString uno = CatalogoCampi::intestazione1(codice);
        QString due = CatalogoCampi::intestazione2(codice);
        if (codice >= 30 && codice <= 34) {
            uno = QStringLiteral("Listino");
            due = s.Listini_Stampa.at(static_cast<size_t>(codice - 30));
        } else if (const QString libera = didascaliaLibera(c, codice); !libera.isEmpty()) {
            // The host's caption replaces the first line; the second stays the catalogue's.
            uno = libera;
        } else if (codice == 24) {
            if (!sel.Cat_Vino.isEmpty() || sel.Solo_Art_Con_CatVino) {
                uno = QStringLiteral("Categoria");
                due = QStringLiteral("Prod.Vino");
            } else if (!sel.Cat_Olio.isEmpty() || sel.Solo_Art_Con_Origine) {
                uno = QStringLiteral("Origine  ");
                due = QStringLiteral("Olio     ");
            } else {
                uno = QStringLiteral("Categoria");
                due = QStringLiteral("Vino/Orig.");
            }
        } else if (codice == 42) {
            // Besides the caption, this branch sets Des_Costo_Venduto as a side effect. An
            // unlisted cost base leaves the second caption line empty and Des_Costo_Venduto as it
            // was.
            uno = QStringLiteral("C.Venduto");
            due.clear();
            if (s.Base_Costo_Venduto == kCostoUltimoAcquisto) {
                due = QStringLiteral("Ult.C.A");
                s.Des_Costo_Venduto = QStringLiteral("Costo di Acquisto");
            } else if (s.Base_Costo_Venduto == kCostoStandard) {
                due = QStringLiteral("Standard");
                s.Des_Costo_Venduto = QStringLiteral("Costo Standard");
            } else if (s.Base_Costo_Venduto == kCostoListino) {
                due = QStringLiteral("Listino");
                s.Des_Costo_Venduto = QStringLiteral("Prezzo di Listino");
            }
        } else if (codice == 92) {
            uno = sel.Stampa_Mov_Mag ? QStringLiteral("Quantità") : QStringLiteral("ESISTENZA");
            due.clear();
        }
        colonna(uno, due, w);
        // Codes 41 and 42 take three columns for one code: the value at w and two more at w - 1.
        // The body line has to follow the same layout to stay under its captions.
        if (codice == 41) {
            colonna(QStringLiteral("Sconto"), QStringLiteral("Euro  "), w - 1);
            colonna(QStringLiteral("Sconto"), QStringLiteral("   %  "), w - 1);
        } else if (codice == 42) {
            colonna(QStringLiteral("Margine"), QStringLiteral("Euro  "), w - 1);
            colonna(QStringLiteral("Margine"), QStringLiteral("  %   "), w - 1);
        } else if (codice >= 30 && codice <= 34 && s.Con_Listini == 1) {
            if (s.Lun_Sconti > 0) {
                colonna(QStringLiteral("Sconto"), QStringLiteral("  01  "), s.Lun_Sconti);
                colonna(QStringLiteral("Sconto"), QStringLiteral("  02  "), s.Lun_Sconti);
            }
            if (s.Lun_Ricarico > 0) {
                if (s.Ricavo_Perc_Margine != 0)
                    colonna(QStringLiteral("Provv.ne "), QStringLiteral("Maturata"),
                            s.Lun_Ricarico);
                else
                    colonna(QStringLiteral("% Margine"), QStringLiteral("Presunto"),
                            s.Lun_Ricarico);
            }
        }
    }
}

void Prepara_Intestazione(ContestoStampa& c) {
    StatoFrmZqQXSTAR& s = c.stato;
    const SelezioniRun& sel = c.sel;
    s.Intesta = {};
    Intestazione(c);
    // The width is known only after the columns are laid out, so the rules and the title come
    // after Intestazione.
    const qsizetype larghezza = s.Intesta[5].size();
    s.Intesta[1] = QString(larghezza, u'=');
    s.Intesta[3] = s.Intesta[1];

    const QString& nomeDb = c.host.nomeDbAzienda;
    const qsizetype trattino = nomeDb.indexOf(u'_');
    // The company code is what follows the first underscore of the database name, or the whole
    // name when there is none. A failed read is reported and leaves the name empty in the title.
    const Lettura<QVariant> societa =
        c.cache.Leggi_CA_ANAGRAFICHE(trattino < 0 ? nomeDb : nomeDb.mid(trattino + 1), 1);
    if (societa.errore())
        riporta(c.cache.contesto(), societa.fallimento);
    const QString nome =
        societa.trovato() ? ValoriHost::taglia(societa.valore.toString()) : QString();
    QString titolo =
        QStringLiteral("=== STAMPA PARAMETRICA ARTICOLI -") + QStringLiteral(" Società: ") + nome;
    // At width 80 the title is fitted to 62 characters and the page digits start at 72, where
    // Stampa_Intestazione looks for them. Below 19 the title stays unfitted and has no page
    // number.
    if (larghezza >= 19)
        titolo = ValoriHost::inColonnaFissa(titolo, larghezza - 18) +
                 QStringLiteral("Foglio n. 0000 ===");
    s.Intesta[2] = titolo;

    // This line lists the selections in force and is not cut to the heading's width.
    QString r = QStringLiteral("Dep.:") + sel.Deposito_Sel.left(3);
    r += sel.Saldi_Da_Mov
             ? QStringLiteral(" Dal: ") + sel.TData + QStringLiteral(" al: ") + sel.TDataF
             : QStringLiteral(" Es.: ") + sel.Anno_Sel;
    if (sel.St_Qta_x_Pezzatura)
        r += QStringLiteral(" - Stampa qta in Litri");
    if (sel.Solo_Art_Con_CatVino)
        r += QStringLiteral(" - Solo Art. con Categoria");
    if (sel.Solo_Art_Con_Origine)
        r += QStringLiteral(" - Solo Art. con Origine");
    if (sel.St_solo_Art_Con_Formato)
        r += QStringLiteral(" - Solo Art. con Formato");
    if (!sel.Cat_Vino.isEmpty())
        r += QStringLiteral(" - Cat.: ") + sel.Cat_Vino;
    if (!sel.Cat_Olio.isEmpty())
        r += QStringLiteral(" - Origine Olio: ") + sel.Cat_Olio;
    if (!sel.Dim_Pezzatura.isEmpty())
        r += (sel.Formato_Escluso ? QStringLiteral(" - Escluso Formato da: ")
                                  : QStringLiteral(" - Formato da: ")) +
             sel.Dim_Pezzatura;
    if (!sel.Fornitore.isEmpty())
        r += QStringLiteral(" - Da Fornitore: ") + sel.Fornitore;
    // A selection made up of asterisks alone is left out of the line.
    if (!sel.Sel_Su_Cod_Art.isEmpty() &&
        sel.Sel_Su_Cod_Art != QString(sel.Sel_Su_Cod_Art.size(), u'*'))
        r += QStringLiteral(" - Selez.: ") + sel.Sel_Su_Cod_Art;
    if (sel.Solo_Cli_For) {
        r += sel.Tp_CF.isEmpty() ? QStringLiteral(" - Cli/For ")
             : sel.Tp_CF == u"C" ? QStringLiteral(" - Clienti ")
                                 : QStringLiteral(" - Fornit. ");
        if (!sel.Codice_CF.isEmpty())
            r += u':' + sel.Codice_CF + QStringLiteral(" - ") + ValoriHost::taglia(sel.Ra_Soc);
    }
    if (!sel.Serie_Doc.isEmpty())
        r += QStringLiteral(" - Lotto: ") + sel.Serie_Doc;
    if (!sel.Stato_Doc.isEmpty())
        r += QStringLiteral(" - Stato Movimenti: ") + sel.Stato_Doc;
    if (sel.Solo_Agente) {
        // For "N" the agent's code is not printed, even when one is set.
        if (sel.Tp_Ag == u"N") {
            r += QStringLiteral(" - Senza Agente ");
        } else {
            r += QStringLiteral(" - Agente ");
            if (sel.Tp_Ag == u"C")
                r += QStringLiteral(" - C.Area ");
            if (!sel.Codice_Ag.isEmpty())
                r += u':' + sel.Codice_Ag + QStringLiteral(" - ") +
                     ValoriHost::taglia(sel.Ra_Soc_Ag);
        }
    }
    if (sel.Solo_Omaggi)
        r += QStringLiteral(" Solo ") + sel.Omaggi_Sel;
    if (sel.Solo_Doc)
        r += QStringLiteral(" Solo ") + sel.Doc_Sel;
    if (!sel.Codice_Na_Gr[0].isEmpty())
        r += (sel.Na_Gr_Esclusa[0] ? QStringLiteral(" Escluso") : QString()) +
             QStringLiteral(" Nazione ") + sel.Codice_Na_Gr[0];
    if (!sel.Codice_Na_Gr[1].isEmpty())
        r += (sel.Na_Gr_Esclusa[1] ? QStringLiteral(" Escluso") : QString()) +
             QStringLiteral(" Gruppo ") + sel.Codice_Na_Gr[1];
    s.Intesta[4] = r;
}

} // namespace StampeParametriche
