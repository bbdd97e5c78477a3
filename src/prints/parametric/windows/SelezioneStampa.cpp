/*
 * Turns a chosen definition or the stored options into the state of the print window, as plain
 * values. The imposta functions change a box and then run its rule, and those rules can set
 * further boxes: unticking the movements box also releases the agent. The options come first and
 * the definition after them, since the definition's codes may tick or untick the movements box
 * again.
 */
#include "prints/parametric/windows/SelezioneStampa.h"

#include "core/Formattazione.h"

namespace StampeParametriche {

void Imposta_Date(StatoFrmZqQXSTAR& stato, SelezioniStampa& s) {
    s.docSelAperto = false;
    s.omaggiSelAperto = false;
    if (s.Saldi_Da_Mov) {
        s.movimentiAperti = true;
        // Only TDataF is tested, but both dates are replaced: with Anno_Sel "2024" the period
        // becomes 01/01/2024 to 31/12/2024. A final date already typed keeps both boxes as they
        // are.
        if (s.TDataF == kMascheraDataVuota) {
            s.TData = QStringLiteral("01/01/") + s.Anno_Sel;
            s.TDataF = QStringLiteral("31/12/") + s.Anno_Sel;
        }
        stato.Data_A = dataRovesciata(s.TDataF);
        stato.Data_Da = dataRovesciata(s.TData);
        return;
    }
    // Only the period in the state is emptied. TData and TDataF keep their text, so ticking the
    // box again brings back the former period.
    stato.Data_Da.clear();
    stato.Data_A.clear();
    s.Codice_CF.clear();
    s.Ra_Soc.clear();
    s.Ra_Soc_Ag.clear();
    s.Codice_Ag.clear();
    s.Serie_Doc.clear();
    s.Stato_Doc.clear();
    s.Stampa_Mov_Mag = false;
    s.Solo_Val_Merce_Negativa = false;
    impostaSoloAgente(s, false);
    s.movimentiAperti = false;
}

void Abilita_Sel_Cli_For(SelezioniStampa& s) {
    if (s.Solo_Cli_For) {
        s.cliForAperto = true;
        // The kind is not emptied when the row closes, so an "F" chosen earlier is found again on
        // reopening.
        if (s.Tp_CF != QStringLiteral("F") && s.Tp_CF != QStringLiteral("C"))
            s.Tp_CF = QStringLiteral("C");
        return;
    }
    s.cliForAperto = false;
    s.Codice_CF.clear();
    s.Ra_Soc.clear();
    for (size_t i = 0; i < s.Codice_Na_Gr.size(); ++i) {
        s.Codice_Na_Gr[i].clear();
        s.Na_Gr_Esclusa[i] = false;
        s.esclusioneNaGrAperta[i] = false;
    }
}

void Solo_Agente_Click(SelezioniStampa& s) {
    s.agenteAperto = s.Solo_Agente;
    if (!s.Solo_Agente) {
        s.Codice_Ag.clear();
        s.Ra_Soc_Ag.clear();
    }
}

void impostaSaldiDaMov(StatoFrmZqQXSTAR& stato, SelezioniStampa& s, bool spuntata) {
    // Setting the value already held does nothing, which leaves the current period alone. A caller
    // that needs the rule to run regardless must call Imposta_Date itself.
    if (s.Saldi_Da_Mov == spuntata)
        return;
    s.Saldi_Da_Mov = spuntata;
    Imposta_Date(stato, s);
}

void impostaSoloCliFor(SelezioniStampa& s, bool spuntata) {
    if (s.Solo_Cli_For == spuntata)
        return;
    s.Solo_Cli_For = spuntata;
    Abilita_Sel_Cli_For(s);
}

void impostaSoloAgente(SelezioniStampa& s, bool spuntata) {
    if (s.Solo_Agente == spuntata)
        return;
    s.Solo_Agente = spuntata;
    Solo_Agente_Click(s);
}

void Attiva_Stampa_Scelta(StatoFrmZqQXSTAR& stato, SelezioniStampa& s,
                          const DefinizioneStampa& definizione) {
    stato.Con_Dati_Mag = 0;
    stato.Con_Dati_Ord = 0;
    stato.Con_Assegnati = 0;
    stato.Con_Val_Contratto = 0;
    stato.Con_Costo_Venduto = 0;

    impostaSaldiDaMov(stato, s, false);
    s.Stampa_Mov_Mag = false;
    s.Solo_Val_Merce_Negativa = false;
    impostaSoloCliFor(s, false);
    // Called directly because the line before does nothing when the box was already unticked, and
    // the row must still end closed and empty.
    Abilita_Sel_Cli_For(s);
    stato.Base_Costo_Venduto = kCostoNessuno;
    bool conUltimoAcquisto = false;
    bool conStandard = false;
    bool conListino = false;

    s.didascaliaEscludi = kEscludiEsistenzaZero;
    s.suggerimentoEscludi = kSuggerimentoEsistenzaZero;

    stato.Campi_Stampa = definizione.riga_campi;
    stato.Lunghezze_Stampa = definizione.len_campi;

    for (int k = 0; k < definizione.numeroColonne(); ++k) {
        const int codice = definizione.codice(k);
        // The specific codes must stay ahead of the last test, codice > 69, which would otherwise
        // catch 93 and 95 to 98 and skip their extra effects.
        if (codice == 93) {
            stato.Con_Dati_Mag = 1;
            conUltimoAcquisto = true;
        } else if (codice == 22) {
            conStandard = true;
        } else if (codice == 30) {
            conListino = true;
        } else if (codice == 41) {
            stato.Con_Dati_Mag = 1;
            stato.Con_Val_Contratto = 1;
            impostaSoloCliFor(s, true);
            Abilita_Sel_Cli_For(s);
        } else if (codice == 42) {
            stato.Con_Dati_Mag = 1;
            stato.Con_Costo_Venduto = 1;
        } else if (codice >= 44 && codice <= 49) {
            stato.Con_Assegnati = 1;
            stato.Con_Dati_Ord = 1;
            // The caption depends on the order of the codes: in "4450" code 44 finds the movements
            // box unticked and changes it, in "5044" code 50 has already ticked the box and the
            // caption stays.
            if (!s.Saldi_Da_Mov) {
                s.didascaliaEscludi = kEscludiNonAssegnati;
                s.suggerimentoEscludi = kSuggerimentoNonAssegnati;
            }
        } else if (codice >= 50 && codice <= 59) {
            s.Stampa_Mov_Mag = true;
            impostaSaldiDaMov(stato, s, true);
        } else if (codice >= 60 && codice <= 69) {
            stato.Con_Dati_Ord = 1;
        } else if (codice >= 95 && codice <= 98) {
            impostaSaldiDaMov(stato, s, true);
            stato.Con_Dati_Mag = 1;
        } else if (codice > 69) {
            stato.Con_Dati_Mag = 1;
        }
    }

    // Decided after the loop, because the basis codes may stand before or after 42. With 93, 22
    // and 30 all present the last purchase cost wins, then the standard cost, then the list.
    if (stato.Con_Costo_Venduto == 1) {
        stato.Base_Costo_Venduto = conUltimoAcquisto ? kCostoUltimoAcquisto
                                   : conStandard     ? kCostoStandard
                                   : conListino      ? kCostoListino
                                                     : kCostoNessuno;
    }

    stato.Listini_Stampa = definizione.listini();

    if (stato.Con_Dati_Mag == 1 || stato.Con_Dati_Ord == 1) {
        s.altreSelAperte = true;
        if (stato.Con_Assegnati == 1 || stato.Con_Val_Contratto == 1)
            impostaSaldiDaMov(stato, s, true);
    } else {
        // Codes 50 to 59 raise neither flag, so when they stand alone the tick they set in the
        // loop is taken off here.
        s.altreSelAperte = false;
        impostaSaldiDaMov(stato, s, false);
        s.Ok_Es_Pre = false;
    }

    // Only ever ticks the exclusion; without movement balances the box keeps the value it had.
    if (s.Saldi_Da_Mov)
        s.Escludi_Art_Es_0 = true;
}

int applicaOpzioniStampe(StatoFrmZqQXSTAR& stato, SelezioniStampa& s,
                         const ParametriStampeArticoli& opzioni, int numeroStampe) {
    // With four names a default of 3 is kept, while a default of 4 falls back to 0.
    const int scelta = numeroStampe == 0                          ? -1
                       : opzioni.stampaPredefinita < numeroStampe ? opzioni.stampaPredefinita
                                                                  : 0;
    s.St_Art_Obso = opzioni.stampaObsoleti;
    s.Escludi_Art_Es_0 = opzioni.escludiEsistenzaZero;
    s.St_Qta_x_Pezzatura = opzioni.quantitaInLitri;
    s.Solo_Art_Con_CatVino = opzioni.soloConCategoriaVino;
    impostaSaldiDaMov(stato, s, opzioni.saldiDaMovimenti);
    stato.Dec_Qta = static_cast<qint16>(opzioni.decimaliQuantita);
    stato.Riga_Sep = opzioni.rigaSeparazione ? 1 : 0;
    s.St_a_Scelta = opzioni.stampaAScelta;
    stato.Dec_Prezzi = static_cast<qint16>(opzioni.decimaliPrezzi);
    s.Ok_Es_Pre = opzioni.annoPrecedente;
    s.Ord_x_Desc = opzioni.ordinaPerDescrizione;
    s.Gruppo = opzioni.gruppoPredefinito;
    // Run again because impostaSaldiDaMov skips the rule when the option equals the current value.
    Imposta_Date(stato, s);
    return scelta;
}

} // namespace StampeParametriche
