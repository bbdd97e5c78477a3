/*
 * Turns one template line into its finished text. Tratta_Riga_Documento sorts out the lines with a
 * special first sign or a sheet mark and gives the rest to Toglie_Cancelletti, which cuts them at
 * the placeholders. For each one Prepara_Riga_Documenti finds the value by code range and work
 * mode, and collocaValore fits it to the width. Merging changes ContestoFusione as it goes
 * (package number, current block row, remembered answers, page lines), so lines must be handled
 * once each and in template order.
 */
#include "prints/templates/engine/FusioneRiga.h"

#include "core/Dispositivo.h"
#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/engine/SegnapostoModello.h"
#include "prints/templates/output/ComandiStampante.h"
#include "prints/templates/state/InputVariabili.h"

#include <algorithm>

namespace StampeDocumenti {

namespace {

// The codes a placeholder can carry, ranges with both ends included. Prepara_Riga_Documenti tests
// 99 and 150 to 178 before it looks at the work mode, so these mean the same in every mode.
constexpr int kFusioneCollo = 99;
constexpr int kFusioneNomeFile = 150;
constexpr int kFusioneDataStampa = 151;
constexpr int kFusioneMese = 155;
constexpr int kFusionePrimoTrasporto = 156;
constexpr int kFusioneUltimoTrasporto = 161;
constexpr int kFusionePrimaVariabile = 162;
constexpr int kFusioneUltimaVariabileTesto = 173;
constexpr int kFusioneUltimaVariabile = 178;
constexpr int kFusioneBlocco = 999;
// Taken off the codes 251 to 300, which leaves the source codes 1 to 50.
constexpr int kFusioneScostamentoBlocco = 250;
constexpr int kFusionePrimoArticoloBlocco = 251;
constexpr int kFusioneUltimoArticoloBlocco = 300;
constexpr int kFusionePrimaRigaMovimento = 51;
constexpr int kFusioneUltimaRigaMovimento = 97;
// How many signs of the text already merged are shown ahead of a free variable in its dialog.
constexpr qsizetype kFusioneContestoVariabile = 60;

long numeroInizialeFusione(const QString& testo) {
    return static_cast<long>(ConversioniNumeriche::numeroIniziale(testo));
}

// Returns the current number and moves it on at every second call, with Collo_Alternato
// remembering which call is next. From "5" with Collo_Alternato 0 the calls give 5, 6, 6, 7, 7. A
// blank or zero start gives empty text and changes nothing.
QString testoColloFusione(ContestoFusione& c) {
    const long collo = numeroInizialeFusione(c.Collo_Ini);
    if (c.Collo_Ini.trimmed().isEmpty() || collo == 0)
        return QString();
    const QString valore = c.Collo_Ini;
    if (c.Collo_Alternato == 0) {
        c.Collo_Ini = QString::number(collo + 1);
        c.Collo_Alternato = 1;
    } else {
        c.Collo_Alternato = 0;
    }
    return valore;
}

// Step 7 of the free variables, after every dialog shown.
void dopoDialogoVariabile(ContestoFusione& c, const RispostaVariabile& risposta) {
    c.Non_Richiedere_Scambio = risposta.Non_Richiedere_Scambio;
    c.Modo_Scambio = risposta.Modo_Scambio;
    // Cleared before the test, so the last dialog of a document decides: a later answer of 0 or
    // more undoes an earlier negative one.
    c.Ripeti_Documento = 0;
    // A negative mode has two effects by output: in an RTF print the free variables are no longer
    // asked for and come out as underscores, in the others the document is marked for repetition.
    if (risposta.Modo_Scambio < 0) {
        if (c.Stampa_Rtf == 1)
            c.Input_Var_Lib = false;
        else
            c.Ripeti_Documento = 1;
    }
}

// A free variable (162 to 178); nullopt when a blank special-input answer places nothing.
std::optional<QString> variabileLiberaFusione(AmbienteFusione& a, int codice, int larghezza,
                                              const QString& unita, const QString& Des_Doc) {
    ContestoFusione& c = a.contesto;
    QString valore;
    if (c.Input_Var_Lib) {
        // A reference into the context, so the assignment at the end of this branch is what
        // remembers the answer for later documents.
        QString& ricordato = c.Valori_Variabili[static_cast<size_t>(codice - kBaseVariabili)];
        // Both conditions are needed: with the do-not-ask flag on, a variable that has no
        // remembered value yet is still asked for.
        if (!ricordato.isEmpty() && c.Non_Richiedere_Scambio) {
            valore = ricordato;
        } else {
            RichiestaVariabile richiesta;
            richiesta.Campo_Scambio = codice;
            richiesta.Lunghezza_Scambio = static_cast<qint16>(larghezza);
            richiesta.Testo_Scambio = Des_Doc;
            richiesta.Non_Richiedere_Scambio = c.Non_Richiedere_Scambio;
            richiesta.Copie_Scambio = c.Copie_Scambio;
            richiesta.modelloRtf = c.Stampa_Rtf == 1;
            if (codice <= kFusioneUltimaVariabileTesto) {
                const QString contesto = unita.right(kFusioneContestoVariabile);
                const QString cifre = QString::number(codice);
                // The mode carries the length of the context, which tells where the variable
                // starts within the prompt.
                richiesta.Modo_Scambio = static_cast<qint16>(contesto.size());
                // The prompt is the context, the code and hash signs up to the width: code 162
                // with width 6 ends in "162###". The lower bound of 0 covers a placeholder
                // narrower than its code.
                richiesta.Filtro_Lista =
                    contesto + cifre +
                    QString(std::max<qsizetype>(0, larghezza - cifre.size()), u'#');
                const RispostaVariabile risposta = a.variabili.chiedi(richiesta);
                dopoDialogoVariabile(c, risposta);
                valore = risposta.Filtro_Lista;
            } else {
                // Codes 174 to 178 share one record. The first of them met becomes the asking
                // field, and the others cut their part from the record it left: if 176 comes
                // first, 174 is filled without a dialog, and later documents ask at 176 again.
                if (c.Num_Campo_Input == 0)
                    c.Num_Campo_Input = codice;
                if (c.Num_Campo_Input == codice) {
                    richiesta.Modo_Scambio = c.Modo_Scambio;
                    // Padded or cut to the exact record length, so that the filter added for free
                    // input starts at a known position, the one where the answer is split below.
                    richiesta.Valore_Scambio =
                        c.Valore_Scambio.leftJustified(kLunghezzaRecordSpeciale, u' ', true) +
                        (c.inputLibero() ? c.Sel_Su_Cod_Art : QString());
                    const RispostaVariabile risposta = a.variabili.chiedi(richiesta);
                    QString record = risposta.Filtro_Lista;
                    if (record.size() > kLunghezzaRecordSpeciale) {
                        // "@" first: still free input, the filter carried to the next input.
                        c.Sel_Su_Cod_Art = u'@' + record.mid(kLunghezzaRecordSpeciale);
                        record.truncate(kLunghezzaRecordSpeciale);
                    }
                    c.Valore_Scambio = record;
                    dopoDialogoVariabile(c, risposta);
                    // Leaves before ricordato is written, so a blank answer does not replace a
                    // remembered value.
                    if (record.trimmed().isEmpty())
                        return std::nullopt;
                    // The copies stand in positions 90 to 95 of the record. The limits keep them
                    // within 16 bits: -3 becomes 0 and 40000 becomes 32767.
                    c.Copie_Scambio = static_cast<qint16>(
                        std::clamp<long>(numeroInizialeFusione(parte(record, 90, 6)), 0, 32767));
                }
                Input_Speciale_AM(codice, c.Valore_Scambio, valore);
            }
            ricordato = valore;
        }
    }
    // A value that is empty or was not asked for leaves underscores as wide as the placeholder,
    // five for a width of 5.
    if (valore.isEmpty())
        valore = QString(larghezza, u'_');
    return valore;
}

// Code 999 in work mode "3": moves to the next collected row.
ValoreCampo passoRigaBlocco(AmbienteFusione& a) {
    ContestoFusione& c = a.contesto;
    ValoreCampo v;
    if (c.Indice_Riga_Blocco == kBloccoFinito)
        return v;
    const qint64 righe = std::min<qint64>(c.PrRiga, c.Righe_Selezionate.size());
    // Indice_Riga_Blocco counts the rows already taken. With two rows the first two calls take
    // entries 0 and 1, and the third sets kBloccoFinito, after which every call gives an empty
    // value until the index is reset.
    if (c.Indice_Riga_Blocco + 1 > righe) {
        c.Indice_Riga_Blocco = kBloccoFinito;
        return v;
    }
    ++c.Indice_Riga_Blocco;
    // The index has already moved, so a row that cannot be made current is passed over with an
    // empty value. Campo_999 names the field printed in place of the code; when it is empty the
    // row is still made current for the codes that follow.
    if (a.fonte.rigaBlocco(c.Righe_Selezionate[c.Indice_Riga_Blocco - 1]) &&
        !c.Campo_999.isEmpty()) {
        const CampoFonte campo = a.fonte.campoRiga(c.Campo_999.toInt());
        mostraCampo(campo, a.dialoghi);
        v = campo.valore.value_or(ValoreCampo{});
    }
    return v;
}

ValoreCampo campoMovimentiFusione(AmbienteFusione& a, int& codice) {
    ContestoFusione& c = a.contesto;
    // Once the rows are used up, the codes tied to a row (51 to 97 and 251 to 300) come out blank
    // instead of repeating the last row, while the other fields are still looked up.
    const bool bloccoFinito = c.Indice_Riga_Blocco == kBloccoFinito;
    if (codice == kFusioneBlocco)
        return passoRigaBlocco(a);
    if (codice >= kFusionePrimoArticoloBlocco && codice <= kFusioneUltimoArticoloBlocco) {
        if (bloccoFinito)
            return {};
        // Changes the caller's variable as well, since codice is a reference: 251 becomes 1.
        codice -= kFusioneScostamentoBlocco;
    } else if (codice >= kFusionePrimaRigaMovimento && codice <= kFusioneUltimaRigaMovimento &&
               bloccoFinito) {
        return {};
    }
    const CampoFonte campo = a.fonte.campo(codice);
    mostraCampo(campo, a.dialoghi);
    return campo.valore.value_or(ValoreCampo{});
}

} // namespace

// A month outside 1 to 12 leaves testo as it was, so an unreadable print date gives an empty month
// name in Prepara_Riga_Documenti.
void Leggi_Mese(int mese, QString& testo) {
    static const char* const kMesi[] = {"GENNAIO",   "FEBBRAIO", "MARZO",    "APRILE",
                                        "MAGGIO",    "GIUGNO",   "LUGLIO",   "AGOSTO",
                                        "SETTEMBRE", "OTTOBRE",  "NOVEMBRE", "DICEMBRE"};
    if (mese >= 1 && mese <= 12)
        testo = QString::fromLatin1(kMesi[mese - 1]);
}

// Cuts one field out of the special input record; positions count from 1. Codes 176 to 178 keep
// the blanks of their six positions, and a code outside 174 to 178 leaves valore unchanged.
void Input_Speciale_AM(int codice, const QString& record, QString& valore) {
    switch (codice) {
    case 174:
        valore = senzaBlanchi(parte(record, 25, 15));
        break;
    case 175:
        valore = senzaBlanchi(parte(record, 40, 50));
        break;
    case 176:
        valore = parte(record, 1, 6);
        break;
    case 177:
        valore = parte(record, 7, 6);
        break;
    case 178:
        valore = parte(record, 13, 6);
        break;
    default:
        break;
    }
}

// Reports what went wrong without touching the value, so that callers go on with a blank where the
// field has none.
void mostraCampo(const CampoFonte& campo, Dialoghi& dialoghi) {
    for (const Fallimento& f : campo.fallimenti)
        riporta(dialoghi, f);
    if (campo.erroreCampo)
        dialoghi.critico(*campo.erroreCampo);
}

QString collocaValore(const ValoreCampo& valore, int larghezza, Dialoghi& dialoghi) {
    QString testo = valore.valore;
    qint16 tipo = valore.tipo;
    qint16 decimali = valore.decimali;
    // Type 2 with no decimals given takes them from the text, with at least two: "12" and "12,5"
    // get 2, "12,345" gets 3.
    if (tipo == 2 && decimali == 0) {
        const qsizetype virgola = testo.indexOf(u',');
        decimali = virgola < 0
                       ? 2
                       : static_cast<qint16>(std::max<qsizetype>(2, testo.size() - virgola - 1));
    }
    return FormattaStringa(testo, tipo, static_cast<qint16>(larghezza), decimali, dialoghi);
}

// Puts a backslash before the three signs that RTF reads as control signs, so that a value cannot
// open a group or start a command in the document.
QString testoRtf(const QString& testo) {
    const auto speciale = [](QChar c) {
        return c == u'\\' || c == u'{' || c == u'}';
    };
    if (std::none_of(testo.cbegin(), testo.cend(), speciale))
        return testo;
    QString result;
    result.reserve(testo.size());
    for (const QChar c : testo) {
        if (c == u'\\' || c == u'{' || c == u'}')
            result += u'\\';
        result += c;
    }
    return result;
}

void Prepara_Riga_Documenti(AmbienteFusione& ambiente, int& codice, int larghezza, QString& testo,
                            const QString& Des_Doc) {
    ContestoFusione& c = ambiente.contesto;
    // testo comes in as the line merged so far and goes out as the value alone, so the incoming
    // text is kept for the free variable dialog.
    const QString unita = testo;
    ValoreCampo v;
    if (codice == kFusioneCollo) {
        v.valore = testoColloFusione(c);
    } else if (codice == kFusioneNomeFile) {
        v.valore = c.Nome_File_Documento;
    } else if (codice >= kFusioneDataStampa && codice <= kFusioneMese) {
        // The parts are cut by position, which needs the print date as dd/mm/yyyy: 152 gives the
        // day, 153 the month, 154 the year and 155 the month name, NOVEMBRE for month 11.
        switch (codice - kFusioneDataStampa) {
        case 0:
            v.valore = c.Dt_Stampa;
            break;
        case 1:
            v.valore = parte(c.Dt_Stampa, 1, 2);
            break;
        case 2:
            v.valore = parte(c.Dt_Stampa, 4, 2);
            break;
        case 3:
            v.valore = parte(c.Dt_Stampa, 7, 4);
            break;
        default:
            Leggi_Mese(static_cast<int>(numeroInizialeFusione(parte(c.Dt_Stampa, 4, 2))), v.valore);
            break;
        }
    } else if (codice >= kFusionePrimoTrasporto && codice <= kFusioneUltimoTrasporto) {
        const CampoFonte campo = ambiente.fonte.campo(codice);
        mostraCampo(campo, ambiente.dialoghi);
        v = campo.valore.value_or(ValoreCampo{});
    } else if (codice >= kFusionePrimaVariabile && codice <= kFusioneUltimaVariabile) {
        const auto variabile = variabileLiberaFusione(ambiente, codice, larghezza, unita, Des_Doc);
        // Returns without collocaValore, so nothing is put in place of the placeholder and the
        // rest of the line moves left.
        if (!variabile) {
            testo.clear();
            return;
        }
        v.valore = *variabile;
    } else if (c.Tipo_Lavoro == u"1") {
        // Free input has no current article, so its fields stay blank and the source is not asked.
        if (!c.inputLibero()) {
            const CampoFonte campo = ambiente.fonte.campo(codice);
            mostraCampo(campo, ambiente.dialoghi);
            v = campo.valore.value_or(ValoreCampo{});
        }
    } else if (c.Tipo_Lavoro == u"2") {
        const CampoFonte campo = ambiente.fonte.campo(codice);
        mostraCampo(campo, ambiente.dialoghi);
        v = campo.valore.value_or(ValoreCampo{});
    } else if (c.Tipo_Lavoro == u"3") {
        v = campoMovimentiFusione(ambiente, codice);
    }
    // Fitted first and escaped after, because the added backslashes do not show in the document
    // and must not count towards the width.
    testo = collocaValore(v, larghezza, ambiente.dialoghi);
    if (c.Stampa_Rtf == 1)
        testo = testoRtf(testo);
}

void Toglie_Cancelletti(AmbienteFusione& ambiente, const QString& riga, QString& unita,
                        const QString& Des_Doc) {
    unita.clear();
    unita.reserve(riga.size()); // a value takes the width of its placeholder
    qsizetype da = 0;
    // The search runs on the template line and not on the text being built, so a hash sign inside
    // a merged value is not taken for a placeholder.
    while (const auto s = trovaSegnaposto(riga, da)) {
        unita += riga.mid(da, s->inizio - da);
        const int larghezza = static_cast<int>(s->larghezza());
        QString valore;
        // Code 0 stands for no field: its digits turn into hash signs, the signs after them are
        // kept, and blanks as many as the width follow.
        if (s->codice == 0) {
            unita += QString(s->cifre(), u'#') + riga.mid(s->segni, s->fine - s->segni);
            valore = QString(larghezza, u' ');
        } else {
            // A copy, because Prepara_Riga_Documenti may change the code it is given.
            int codice = s->codice;
            valore = unita;
            Prepara_Riga_Documenti(ambiente, codice, larghezza, valore, Des_Doc);
        }
        unita += valore;
        da = s->fine;
    }
    unita += riga.mid(da);
}

void Tratta_Riga_Documento(AmbienteFusione& ambiente, QString& riga, const QString& Des_Doc) {
    ContestoFusione& c = ambiente.contesto;
    QString unita;
    // Has to come before the tests below: RTF lines can start with a backslash themselves and
    // would be taken for printer commands. The result goes back in riga and not into the page
    // lines.
    if (c.Stampa_Rtf == 1) {
        Toglie_Cancelletti(ambiente, riga, unita, Des_Doc);
        riga = unita;
        return;
    }
    // Such a line is neither merged nor printed, and does not count on the page.
    if (riga.startsWith(u'*'))
        return;
    if (riga.startsWith(u'\\')) {
        if (const auto errore = Comandi_X_Stampante(ambiente, riga))
            riporta(ambiente.dialoghi, Fallimento{QStringLiteral("Tratta_Riga_Documento"),
                                                  DbError::diStampa(*errore)});
        return;
    }
    const qsizetype e = riga.indexOf(u'&');
    // Only a number above 0 after the first ampersand makes a sheet mark. "&1" asks for the sheet
    // when printing and is not printed itself, while in "A & B" no number follows and the line is
    // merged as usual.
    if (e >= 0) {
        const long foglio = numeroInizialeFusione(riga.mid(e + 1, 2));
        if (foglio > 0) {
            if (foglio == 1 && ambiente.suStampante())
                ambiente.dialoghi.messaggio(
                    Des_Doc +
                        QStringLiteral("\n\rINSERIRE IL FOGLIO E CONFERMARE LA STAMPA CON <OK>"),
                    c.titoloFinestra, Dialoghi::Icona::Informazione);
            return;
        }
    }
    Toglie_Cancelletti(ambiente, riga, unita, Des_Doc);
    // A write failure is reported, and the line is still added to the page lines below.
    if (ambiente.stampa) {
        if (const auto errore = Scrive_Riga_Dispositivo(*ambiente.stampa, unita))
            riporta(ambiente.dialoghi, Fallimento{QStringLiteral("Tratta_Riga_Documento"),
                                                  DbError::diStampa(*errore)});
    }
    // The list is cut to the line count before the append, so lines left over after the count was
    // set back disappear: with 10 lines stored and a count of 3, the new line becomes the fourth
    // and last.
    c.Righe_Pagina.resize(std::max<qint32>(0, c.Numero_Righe_Pagina));
    c.Righe_Pagina.append(unita);
    ++c.Numero_Righe_Pagina;
}

} // namespace StampeDocumenti
