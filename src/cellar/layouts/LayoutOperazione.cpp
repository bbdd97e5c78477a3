/*
 * Turns the data of a document type into the cells of the operation window. Personalizza_Form
 * starts from the reset, sets the party boxes and period dates, then hands the same layout to the
 * wine or the oil branch. Wine looks up a scheme by operation index and writes it out; oil reads a
 * configuration string by character position. Each step writes over the cells of the one before,
 * so their order decides the result. The database reads sit apart in leggiDatiTipoDocLayout, whose
 * results the caller passes in.
 */
#include "cellar/layouts/LayoutOperazione.h"

#include "hostdb/ContestoHost.h"
#include "hostdb/TipiDocumento.h"

#include <array>
#include <optional>

namespace {

// The ageing boxes Ciclo_Inv_0 to Ciclo_Inv_3.
enum Ciclo { Inizio, Sospensione, Ripresa, Fine };

// Lasciata writes no tick at all, so whatever the layout already holds for Ciclo_Inv_0 stands.
enum class SpuntaInizio { Tolta, Messa, Lasciata };

// The wine layout of one operation index.
struct SchemaVino {
    bool recCarico = false;
    bool recScarico = false;
    // Caption of each product frame; nullopt: the frame is closed with the caption "".
    std::array<std::optional<QString>, 3> prodotti;
    bool scaricoInvariato = false;      // Frm_Car_1 closed with its caption left as it is
    // Three states: true opens the frame, false closes it, and nullopt writes nothing here.
    std::optional<bool> invecchiamento; // Frm_Inv; nullopt: left as it is
    std::array<bool, 4> cicliAperti{};
    SpuntaInizio inizio = SpuntaInizio::Tolta;
    bool inizioAffinamento = false;
    bool certificazione = false;
    bool annotazioneRegistro = false; // Frm_Nt_Ri shown and open, period dates closed
    QString parte;                    // caption of Lb_CliFor; "" leaves it
};

// An index without a case, such as 1, gives nullopt; layoutVino then adds nothing and the window
// gets just the reset, party boxes and dates.
std::optional<SchemaVino> schemaVino(qint16 indice, const QString& desOp) {
    SchemaVino s;
    // Passing nullptr as terzo leaves the third frame without a caption, which closes it. The
    // captions are read as UTF-8 because some hold characters outside ASCII, such as the degree
    // sign of index 8.
    const auto tutti = [&s](const char* carico, const char* scarico, const char* terzo) {
        s.prodotti = {QString::fromUtf8(carico), QString::fromUtf8(scarico),
                      terzo ? std::optional<QString>(QString::fromUtf8(terzo)) : std::nullopt};
    };
    switch (indice) {
    case 0:
        s.recScarico = true;
        tutti("Prodotto Imbottigliato da Caricare", "Prodotto Sfuso da Scaricare ",
              "Prodotto Sfuso da Scaricare per sfrido");
        s.invecchiamento = true;
        s.cicliAperti[Fine] = true;
        s.inizioAffinamento = true;
        return s;
    case 3:
        tutti("Prodotto Confezionato da Caricare", "Prodotto Imbottigliato da Scaricare ",
              "Prodotto imbottigliato da Scaricare per sfrido");
        s.invecchiamento = false;
        return s;
    case 6:
        s.recCarico = s.recScarico = true;
        tutti("Prodotto Sfuso approvato da Caricare", "Prodotto Sfuso approvato da Scaricare ",
              nullptr);
        s.invecchiamento = false;
        s.certificazione = true;
        return s;
    case 8:
        s.recCarico = s.recScarico = true;
        tutti("Prodotto Sfuso da Caricare per Arricchimenti",
              "1° Prodotto Sfuso da Scaricare per Taglio",
              "2° Prodotto Sfuso da Scaricare per Taglio");
        s.invecchiamento = false;
        return s;
    case 10:
        s.recCarico = s.recScarico = true;
        tutti("Prodotto Sfuso da Caricare per Sfecciatura",
              "Prodotto Sfuso da Scaricare per Sfecciatura",
              "Prodotto Feccia da Caricare per Sfecciatura");
        s.invecchiamento = false;
        return s;
    case 12:
        s.recCarico = s.recScarico = true;
        tutti("Prodotto Sfuso da Caricare per Riclassificazione",
              "Prodotto Sfuso da Scaricare per Riclassificazione", nullptr);
        s.invecchiamento = true;
        s.cicliAperti = {true, true, true, true};
        return s;
    case 14:
    case 16:
    case 17:
    case 18:
        s.recCarico = true;
        // Only the load frame gets a caption, so the unload and third frames are closed. With
        // desOp "Acquisto" the caption reads "Prodotto da Caricare per Acquisto".
        s.prodotti[0] = QStringLiteral("Prodotto da Caricare per ") + desOp;
        // Index 14 writes neither Frm_Inv nor the start tick, but Ciclo_Inv_0 is still disabled
        // because its cicliAperti entry stays false. The other three indexes enable that box and
        // clear its tick.
        if (indice == 14) {
            s.inizio = SpuntaInizio::Lasciata;
        } else {
            s.invecchiamento = true;
            s.cicliAperti[Inizio] = true;
        }
        s.parte = QStringLiteral("Fornitore");
        return s;
    case 19:
    case 20:
    case 25:
        s.recScarico = true;
        // Mirror of the load group: only frame 1 is captioned, and the end box of the ageing is
        // opened instead of the start box.
        s.prodotti[1] = QStringLiteral("Prodotto da Scaricare per ") + desOp;
        s.invecchiamento = true;
        s.cicliAperti[Fine] = true;
        s.parte = QStringLiteral("Cliente");
        return s;
    case 21:
    case 22:
        s.recCarico = s.recScarico = true;
        tutti("Prodotto Sfuso da Caricare per Travaso", "Prodotto Sfuso da Scaricare per Travaso",
              "Prodotto Sfuso da Scaricare per Perdita");
        s.invecchiamento = true;
        // The two indexes split the ageing boxes: 21 opens the start box already ticked and
        // disables the rest, while 22 disables the start box and opens the other three unticked.
        if (indice == 21) {
            s.cicliAperti[Inizio] = true;
            s.inizio = SpuntaInizio::Messa;
        } else {
            s.cicliAperti[Sospensione] = s.cicliAperti[Ripresa] = s.cicliAperti[Fine] = true;
        }
        s.inizioAffinamento = true;
        return s;
    case 26:
        // No frame is given a caption here, so all three product frames are closed; this flag
        // spares the text of Frm_Car_1 from being blanked.
        s.scaricoInvariato = true;
        s.invecchiamento = false;
        s.annotazioneRegistro = true;
        return s;
    default:
        return std::nullopt;
    }
}

void layoutVino(LayoutControlli& l, qint16 indice, const QString& desOp) {
    const std::optional<SchemaVino> schema = schemaVino(indice, desOp);
    if (!schema)
        return;
    const SchemaVino& s = *schema;

    // Personalizza_Form has already opened both dates in white, so this must run after it to have
    // the last word.
    if (s.annotazioneRegistro) {
        l.chiudiGrigio(QStringLiteral("DT_2"));
        l.chiudiGrigio(QStringLiteral("DT_3"));
    }
    // Written for every index that has a scheme, not just 26, so that moving on to another
    // operation hides the frame again.
    CellaLayout& notaRegistro = l[QStringLiteral("Frm_Nt_Ri")];
    notaRegistro.visibile = s.annotazioneRegistro;
    notaRegistro.abilitato = s.annotazioneRegistro;

    l[QStringLiteral("Frm_Rec_0")].abilitato = s.recCarico;
    l[QStringLiteral("Frm_Rec_1")].abilitato = s.recScarico;
    for (int frame = 0; frame <= 2; ++frame) {
        // The reference is used up before the next lookup by name, which could create a cell and
        // invalidate it.
        CellaLayout& prodotto = l[nomeControllo("Frm_Car", frame)];
        prodotto.abilitato = s.prodotti[frame].has_value();
        if (s.prodotti[frame])
            prodotto.testo = *s.prodotti[frame];
        else if (!(frame == 1 && s.scaricoInvariato))
            prodotto.testo = QString();
    }

    if (s.invecchiamento)
        l[QStringLiteral("Frm_Inv")].abilitato = *s.invecchiamento;
    for (int ciclo = Inizio; ciclo <= Fine; ++ciclo) {
        CellaLayout& casella = l[nomeControllo("Ciclo_Inv", ciclo)];
        // Only the start box can keep or gain a tick; the other three are cleared whatever the
        // scheme says, even when they are opened.
        if (ciclo != Inizio || s.inizio == SpuntaInizio::Tolta)
            casella.spuntato = false;
        else if (s.inizio == SpuntaInizio::Messa)
            casella.spuntato = true;
        casella.abilitato = s.cicliAperti[ciclo];
    }
    CellaLayout& affinamento = l[QStringLiteral("Inizio_Aff")];
    affinamento.spuntato = false;
    affinamento.abilitato = s.inizioAffinamento;
    l.testo(QStringLiteral("Num_Doc_4"), QString());
    l[QStringLiteral("Frm_Appr")].abilitato = s.certificazione;
    // Fields set by this reset replace those already in the layout, so the caption of Lb_CliFor
    // has to be written after it to be sure to last.
    l.unisci(Pulisci_Cli_For());
    if (!s.parte.isEmpty())
        l.testo(QStringLiteral("Lb_CliFor"), s.parte);
}

// Colour of the four boxes of a product frame (lot included when conLotto).
void coloraCampi(LayoutControlli& l, int frame, ColoreCampo colore, bool conLotto = true) {
    // The lot box numbers run two ahead of the frame: frame 0 uses Num_Doc_2 and frame 1 uses
    // Num_Doc_3.
    l.colore(nomeControllo("Cod_Art", frame), colore);
    if (conLotto)
        l.colore(nomeControllo("Num_Doc", 2 + frame), colore);
    l.colore(nomeControllo("Qta", frame), colore);
    l.colore(nomeControllo("Prezzo", frame), colore);
}

void layoutOlio(LayoutControlli& l, const DatiLayoutOperazione& d, const QString& configurazione) {
    // All four frames start closed so that the branches below need only open some. A sign or
    // letter that matches no branch leaves them closed, with captions and box colours not written
    // here.
    for (const char* frame : {"Frm_Rec_0", "Frm_Rec_1", "Frm_Car_0", "Frm_Car_1"})
        l.chiudi(QString::fromLatin1(frame));

    if (d.codiciCliFor2.contains(configurazione.left(3)))
        l.apriBianco(QStringLiteral("Cli_For_1"));
    else
        l.chiudiGrigio(QStringLiteral("Cli_For_1"));

    // The configuration is positional: three characters of code, two of sign, one letter. "ABC+ O"
    // gives sign "+ " and letter "O", so the load frame opens as "Carico/Acquisto Olive" and
    // Frm_Rec_0 stays closed. The blank in the sign counts: a string cut to "ABC+" yields "+" and
    // matches no branch. Past the end mid returns an empty string, so short input is harmless
    // here.
    const QString segno = configurazione.mid(3, 2);
    const QString lettera = configurazione.mid(5, 1);
    const QString& doc = d.codDoc;
    const bool senzaVaso = lettera == u"C" || lettera == u"O" || lettera == u"A";

    if (segno == u"+ ") {
        l[QStringLiteral("Frm_Rec_0")].abilitato = !senzaVaso;
        QString didascalia;
        // The document type is tested before the letter, so these two types get the generic
        // caption even when the letter is O or A.
        if (doc == u"Z+" || doc == u"ZT+")
            didascalia = QStringLiteral("Carico/Acquisto");
        else if (lettera == u"O")
            didascalia = QStringLiteral("Carico/Acquisto Olive");
        else if (lettera == u"A")
            didascalia = QStringLiteral("Carico/Acquisto Sansa");
        else
            didascalia = QStringLiteral("Carico/Acquisto Olio");
        l.apri(QStringLiteral("Frm_Car_0")).testo = didascalia;
        coloraCampi(l, 0, ColoreCampo::Bianco);
        // The opposite frame is blanked and greyed explicitly, since closing it above touched
        // neither its caption nor the colour of its boxes.
        l.chiudi(QStringLiteral("Frm_Car_1")).testo = QString();
        coloraCampi(l, 1, ColoreCampo::FacciaPulsante);
    } else if (segno == u"- ") {
        l.chiudi(QStringLiteral("Frm_Car_0")).testo = QString();
        coloraCampi(l, 0, ColoreCampo::FacciaPulsante);
        l[QStringLiteral("Frm_Rec_1")].abilitato = !senzaVaso;
        QString didascalia;
        if (doc == u"Z-" || doc == u"ZT-")
            didascalia = QStringLiteral("Scarico/Vendita");
        else if (lettera == u"A")
            didascalia = QStringLiteral("Scarico/Vendita Sansa");
        else if (lettera == u"O")
            didascalia = QStringLiteral("Scarico/Vendita Olive");
        else
            didascalia = QStringLiteral("Scarico/Vendita Olio");
        l.apri(QStringLiteral("Frm_Car_1")).testo = didascalia;
        coloraCampi(l, 1, ColoreCampo::Bianco);
    } else if (segno == u"+-") {
        // senzaVaso is not consulted for the double sign: with C, Frm_Rec_1 is opened although the
        // letter counts as senzaVaso, and Frm_Rec_0 stays closed.
        if (lettera == u"C") {
            l.apri(QStringLiteral("Frm_Car_0")).testo = QStringLiteral("Carico Olio Confezionato");
            coloraCampi(l, 0, ColoreCampo::Bianco);
            l.apri(QStringLiteral("Frm_Rec_1"));
            l.apri(QStringLiteral("Frm_Car_1")).testo = QStringLiteral("Scarico/Vendita Olio");
            coloraCampi(l, 1, ColoreCampo::Bianco);
        } else if (lettera == u"S") {
            l.apri(QStringLiteral("Frm_Rec_0"));
            l.apri(QStringLiteral("Frm_Car_0")).testo = QStringLiteral("Operazione di Carico");
            coloraCampi(l, 0, ColoreCampo::Bianco);
            // Document type X is the one case with letter S where Frm_Rec_1 stays closed while
            // Frm_Car_1 opens.
            l[QStringLiteral("Frm_Rec_1")].abilitato = doc != u"X";
            l.apri(QStringLiteral("Frm_Car_1")).testo = QStringLiteral("Operazione di Scarico");
            coloraCampi(l, 1, ColoreCampo::Bianco);
        } else if (lettera == u"O" || lettera == u"A") {
            // Neither Frm_Rec frame is opened for these letters; both keep the closed state set at
            // the top.
            l.apri(QStringLiteral("Frm_Car_0")).testo = QStringLiteral("Operazione di Carico");
            coloraCampi(l, 0, ColoreCampo::Bianco);
            l.apri(QStringLiteral("Frm_Car_1")).testo = QStringLiteral("Operazione di Scarico");
            // The unload lot box keeps its colour until an article lays the lots out.
            coloraCampi(l, 1, ColoreCampo::Bianco, false);
        }
    }
}

} // namespace

LayoutOperazione Personalizza_Form(const DatiLayoutOperazione& d) {
    // The reset is given the configuration in force before this layout, not the new one, which is
    // stored further down.
    PuliziaOperazione pulizia = Pulisci_Campi_Operazione(d.olio, d.opOlioInVigore);
    LayoutOperazione r{std::move(pulizia.layout), pulizia.stato};
    LayoutControlli& l = r.layout;

    // Any other indicator, including the "" left by a missing or failed read, closes the party
    // box.
    if (d.indControparte == u"1" || d.indControparte == u"2") {
        l.apri(QStringLiteral("Lb_CliFor"));
        l.apriBianco(QStringLiteral("Cli_For_0"));
    } else {
        l.chiudi(QStringLiteral("Lb_CliFor"));
        l.chiudiGrigio(QStringLiteral("Cli_For_0"));
    }
    l.apriBianco(QStringLiteral("DT_2"));
    l.apriBianco(QStringLiteral("DT_3"));

    if (d.olio) {
        // Set in the oil sector only; in wine the value left by the reset stands.
        r.stato.Op_Olio_Corrente = d.configurazioneOlio;
        layoutOlio(l, d, d.configurazioneOlio);
    } else {
        layoutVino(l, d.Ind_Operazione, d.desOp);
    }
    return r;
}

// The indicator takes two steps: the document type gives the cause, and the cause gives the
// indicator. The second read is skipped when the first finds nothing or an empty cause. The oil
// configuration does not depend on either, so it is read even after a failure there.
DatiTipoDocLayout leggiDatiTipoDocLayout(const ContestoHost& contesto, const QString& codDoc,
                                         bool olio) {
    DatiTipoDocLayout dati;
    const Lettura<QString> causale = Leggi_MG_TIPODOC(contesto, 2, codDoc);
    if (causale.errore())
        dati.fallimenti.push_back(causale.fallimento);
    if (causale.trovato() && !causale.valore.isEmpty()) {
        const Lettura<QVariant> indicatore = Leggi_CA_CAUMAG(contesto, causale.valore, 3);
        if (indicatore.errore())
            dati.fallimenti.push_back(indicatore.fallimento);
        if (indicatore.trovato())
            dati.indControparte = indicatore.valore.toString();
    }
    if (olio) {
        const Lettura<QString> configurazione = Leggi_MG_TIPODOC(contesto, 3, codDoc);
        if (configurazione.errore())
            dati.fallimenti.push_back(configurazione.fallimento);
        if (configurazione.trovato())
            dati.configurazioneOlio = configurazione.valore;
    }
    return dati;
}

LayoutControlli didascaliaCambioTipoImpresa(const QString& voceScelta) {
    // Starts from an empty layout, without the reset, so applying it changes just this one
    // caption.
    LayoutControlli l;
    l.testo(QStringLiteral("Frm_Car_Var"),
            QStringLiteral("Scelta Tipo Operazione per Inpresa: ") + voceScelta);
    return l;
}
