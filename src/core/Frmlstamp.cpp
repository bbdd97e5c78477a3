/*
 * Lets the user choose a printer and its print settings and keeps them in the settings file. The
 * working copy is stato_.parametri: Form_Load and lista_Click set it for one printer,
 * Carica_Lista_Font_Stampante completes it with that printer's fonts, and Passa_Valori_A_Form
 * copies it to the fields, in that order. ok_Click goes the other way: it checks the fields,
 * writes them to the file, reads them back into the parameters and sets up the printer.
 * In_Caricamento mutes the list's signal while code, not the user, changes the list.
 */
#include "core/Frmlstamp.h"

#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "core/ParametriStampante.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoStampa.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <cerrno>

namespace {

// Yellow while the field has the focus, white again when it leaves.
class Evidenzia final : public QObject {
public:
    // The field is both the watched object and the parent, so the filter is deleted together with
    // it and callers need not keep a pointer.
    explicit Evidenzia(QLineEdit* campo) : QObject(campo) { campo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
            auto* campo = static_cast<QLineEdit*>(oggetto);
            QPalette colori = campo->palette();
            colori.setColor(QPalette::Base,
                            evento->type() == QEvent::FocusIn ? Qt::yellow : Qt::white);
            campo->setPalette(colori);
        }
        // Returning true would swallow the event and the field would miss its own focus handling.
        return false;
    }
};

QLineEdit* campo(const char* nome, const char* aiuto, qint16 tipoCampo) {
    auto* c = new QLineEdit;
    c->setObjectName(QString::fromLatin1(nome));
    c->setToolTip(QString::fromUtf8(aiuto));
    FiltroTasti::installa(c, tipoCampo);
    new Evidenzia(c);
    return c;
}

QRadioButton* opzione(const QString& nome, const char* testo, const char* aiuto = "") {
    auto* o = new QRadioButton(QString::fromUtf8(testo));
    o->setObjectName(nome);
    o->setToolTip(QString::fromUtf8(aiuto));
    return o;
}

// The same test serves two ends: Passa_Valori_A_Form fills in a default length, while ok_Click
// refuses to go on.
bool vale0(const QLineEdit* campo) {
    return ConversioniNumeriche::numeroIniziale(campo->text()) == 0;
}

QString intero(qint16 valore) {
    return QString::number(valore);
}

// Selects the stored position; a position the list does not have leaves the stored name.
void selezionaFont(QComboBox* lista, const QString& nome, const QString& posizione) {
    // With 5 fonts in the list, positions 0 to 4 select an entry, while -1 or 7 falls back to the
    // name.
    const qint16 p = numeroParametro(posizione);
    if (p >= 0 && p < lista->count()) {
        lista->setCurrentIndex(p);
    } else {
        // The index is cleared first, because clearing it also empties the edit text and would
        // wipe out a name set before.
        lista->setCurrentIndex(-1);
        lista->setEditText(nome);
    }
}

int posizioneScelta(const QComboBox* lista) {
    // In an editable list the index can stay on an entry while the user types another name, so it
    // counts only if its text is the one displayed. Otherwise the result is -1, which
    // selezionaFont later takes as a sign to restore the name.
    const int p = lista->currentIndex();
    return p >= 0 && lista->itemText(p) == lista->currentText() ? p : -1;
}

} // namespace

Frmlstamp::Frmlstamp(StatoStampa& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
    setObjectName(QStringLiteral("Frmlstamp"));
    setWindowTitle(QStringLiteral("Scelta Stampante"));

    Lista_ = new QListWidget;
    Lista_->setObjectName(QStringLiteral("Lista"));

    Orientamento_[0] =
        opzione(QStringLiteral("Orientamento_0"), "Verticale", "Predispone la stampa sul foglio");
    Orientamento_[1] = opzione(QStringLiteral("Orientamento_1"), "Orizzontale",
                               "Predispone la stampa sul foglio ");
    Orientamento_[0]->setChecked(true);
    // Qt makes radio buttons with the same parent exclusive, so each set needs a group box of its
    // own; in a shared one, choosing an orientation would uncheck the font kind.
    auto* orientamento = new QGroupBox(QStringLiteral("Orientamento"));
    auto* layoutOrientamento = new QVBoxLayout(orientamento);
    layoutOrientamento->addWidget(Orientamento_[0]);
    layoutOrientamento->addWidget(Orientamento_[1]);

    Path_File_Tmp_ = campo("Path_File_Tmp", "Percorso per i file temporanei", TipoCampo::Testo);
    PercorsoAbbreviato::installa(Path_File_Tmp_);
    auto* percorso = new QGroupBox(QStringLiteral("Percorso File Temporanei"));
    (new QVBoxLayout(percorso))->addWidget(Path_File_Tmp_);

    Tipo_Car_[0] = opzione(QStringLiteral("Tipo_Car_0"), "Normale");
    Tipo_Car_[1] = opzione(QStringLiteral("Tipo_Car_1"), "Compresso",
                           "Tipo di caratte da utilizzare si consiglia il compresso");
    Tipo_Car_[2] = opzione(QStringLiteral("Tipo_Car_2"), "Italico");
    // This choice stands when Passa_Valori_A_Form finds an empty Tipo_Carattere and leaves the
    // buttons alone.
    Tipo_Car_[1]->setChecked(true);
    auto* tipoCarattere = new QGroupBox(QStringLiteral("Tipo Carattere"));
    auto* layoutTipo = new QVBoxLayout(tipoCarattere);
    for (QRadioButton* o : Tipo_Car_)
        layoutTipo->addWidget(o);

    Nr_Int_ = campo("Nr_Int",
                    "Numero di righe utili per la stampa su orientamento Verticale. "
                    "Normalmente=<66>.",
                    TipoCampo::DecimaleConVirgola);
    Nr_Int_O_ = campo("Nr_Int_O",
                      "Numero di righe utili per la stampa su orientamento orizzontale. "
                      "Normalmente 48",
                      TipoCampo::DecimaleConVirgola);
    Mar_Sup_ = campo("Mar_Sup", "Numero di linee da lasciare in testa al foglio",
                     TipoCampo::DecimaleConVirgola);
    Mar_Inf_ = campo("Mar_Inf", "Numero di linee da lasciare alla fine del foglio",
                     TipoCampo::DecimaleConVirgola);
    auto* dimensioni = new QGroupBox(QStringLiteral("Dimensioni Pagina"));
    auto* layoutDimensioni = new QGridLayout(dimensioni);
    layoutDimensioni->addWidget(new QLabel(QStringLiteral("Lunghezza in interlinee")), 0, 0);
    layoutDimensioni->addWidget(Nr_Int_, 0, 1);
    layoutDimensioni->addWidget(Nr_Int_O_, 0, 2);
    layoutDimensioni->addWidget(new QLabel(QStringLiteral("Margine Superiore")), 1, 0);
    layoutDimensioni->addWidget(Mar_Sup_, 1, 1);
    layoutDimensioni->addWidget(new QLabel(QStringLiteral("Margine Inferiore")), 2, 0);
    layoutDimensioni->addWidget(Mar_Inf_, 2, 1);

    St_Grassetto_ = new QCheckBox(QStringLiteral("Stampa in Grassetto"));
    St_Grassetto_->setObjectName(QStringLiteral("St_Grassetto"));
    Fnt_Norm_ = new QComboBox;
    Fnt_Norm_->setObjectName(QStringLiteral("Fnt_Norm"));
    Fnt_Norm_->setToolTip(QStringLiteral("Font utilizzato. Si consiglia il courier new"));
    Fnt_Comp_ = new QComboBox;
    Fnt_Comp_->setObjectName(QStringLiteral("Fnt_Comp"));
    for (QComboBox* lista : {Fnt_Norm_, Fnt_Comp_}) {
        // Editable, so that a stored font this printer lacks can still be shown by name. NoInsert
        // keeps typed names out of the list, whose positions must go on matching the printer's
        // fonts.
        lista->setEditable(true);
        lista->setInsertPolicy(QComboBox::NoInsert);
    }
    auto* font = new QGroupBox(QStringLiteral("Tipo Font "));
    auto* layoutFont = new QGridLayout(font);
    layoutFont->addWidget(St_Grassetto_, 0, 0, 1, 2);
    layoutFont->addWidget(new QLabel(QStringLiteral("Normale")), 1, 0);
    layoutFont->addWidget(Fnt_Norm_, 1, 1);
    layoutFont->addWidget(new QLabel(QStringLiteral("Compresso")), 2, 0);
    layoutFont->addWidget(Fnt_Comp_, 2, 1);

    auto* parametri = new QGroupBox(QStringLiteral("Parametri stampante Scelta"));
    auto* layoutParametri = new QGridLayout(parametri);
    layoutParametri->addWidget(orientamento, 0, 0);
    layoutParametri->addWidget(tipoCarattere, 0, 1);
    layoutParametri->addWidget(dimensioni, 1, 0);
    layoutParametri->addWidget(font, 1, 1);
    layoutParametri->addWidget(percorso, 2, 0, 1, 2);

    auto* nota = new QLabel(QStringLiteral(
        "Per le stampe occorre scegliere nella sezione <Tipo Font>  un font con caratteri di "
        "uguali dimensioni. La procedura è stata testata con il font <Courier New>, "
        "disponibile su tutte le stampanti."));
    // The text contains <Tipo Font> and <Courier New>, which rich text would treat as tags and not
    // display.
    nota->setTextFormat(Qt::PlainText);
    nota->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* annulla = new QPushButton(QStringLiteral("&Annulla"));
    annulla->setObjectName(QStringLiteral("annulla"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Lista stampanti:")));
    layout->addWidget(Lista_);
    layout->addWidget(parametri);
    layout->addWidget(nota);
    layout->addLayout(pulsanti);

    // Connected before Form_Load fills the list and selects a row, which is why that method has to
    // raise In_Caricamento.
    connect(Lista_, &QListWidget::currentRowChanged, this, &Frmlstamp::lista_Click);
    connect(ok, &QPushButton::clicked, this, &Frmlstamp::ok_Click);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, because it writes to widgets created all through the constructor.
    Form_Load();
}

QString Frmlstamp::cartellaPredefinita() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\TEMP");
#else
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/TEMP"));
#endif
}

// Looks for the printer twice: first the one saved in the settings, then the one stampante reports
// as current. Parameters are read from the file only for a saved printer. If neither is in the
// list, the index stays -1 and no row is highlighted, so ok_Click will ask for a choice.
void Frmlstamp::Form_Load() {
    ParametriStampante& p = stato_.parametri;
    Stampante& stampante = stato_.stampante();
    // -1 also tells the second search below that the first one found nothing.
    p.Indice_Stampante = -1;
    Path_File_Tmp_->setText(Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                             kSezioneAmbiente, stato_.fileImpostazioni));
    const QList<InfoStampante> elenco = stampante.stampanti();
    In_Caricamento = true;
    Lista_->clear();
    for (const InfoStampante& s : elenco)
        Lista_->addItem(chiaveStampante(s));
    In_Caricamento = false;

    const QString scelta = Leggi_Chiave_Ini(QStringLiteral("Printer"), QString(), kSezioneStampante,
                                            stato_.fileImpostazioni);
    if (!scelta.isEmpty()) {
        for (int i = 0; i < elenco.size(); ++i) {
            // Compared by key and not by position, so a saved printer that has moved from row 1 to
            // row 3 is still found, with index 3.
            if (chiaveStampante(elenco[i]) == scelta) {
                p.Indice_Stampante = static_cast<qint16>(i);
                Leggi_Parametri_Stampante(p, scelta, stato_.fileImpostazioni);
                break;
            }
        }
    }
    if (p.Indice_Stampante == -1) {
        const std::optional<InfoStampante> corrente = stampante.corrente();
        // Without a current printer the condition fails at once and the index remains -1.
        for (int i = 0; corrente && i < elenco.size(); ++i) {
            if (elenco[i] == *corrente) {
                p.Indice_Stampante = static_cast<qint16>(i);
                break;
            }
        }
    }
    // The font lists come before the fields: this call may fill in empty font names and positions,
    // and Passa_Valori_A_Form selects by position in the filled lists.
    Carica_Lista_Font_Stampante();
    In_Caricamento = true;
    // Muted, or lista_Click would read the parameters and fill the font lists a second time.
    Lista_->setCurrentRow(p.Indice_Stampante);
    In_Caricamento = false;
    Passa_Valori_A_Form();
}

void Frmlstamp::lista_Click(int riga) {
    // The list reports row -1 when no row is current, and there is no item to read then.
    if (In_Caricamento || riga < 0)
        return;
    ParametriStampante& p = stato_.parametri;
    // The shared parameters change as soon as a row is chosen, not at OK. The row text is the key
    // built by chiaveStampante in Form_Load, so the reading uses the same key that ok_Click writes
    // under.
    p.Indice_Stampante = static_cast<qint16>(riga);
    Leggi_Parametri_Stampante(p, Lista_->item(riga)->text(), stato_.fileImpostazioni);
    Carica_Lista_Font_Stampante();
    Passa_Valori_A_Form();
}

void Frmlstamp::Carica_Lista_Font_Stampante() {
    ParametriStampante& p = stato_.parametri;
    Stampante& stampante = stato_.stampante();
    // Emptied before the printer is tried, so a failure leaves no fonts of the previous printer on
    // offer.
    Fnt_Norm_->clear();
    Fnt_Comp_->clear();
    if (!stampante.impostaCorrente(p.Indice_Stampante))
        return; // no printer highlighted: no fonts to offer
    const QStringList fonts = stampante.fonts();
    Fnt_Norm_->addItems(fonts);
    Fnt_Comp_->addItems(fonts);
    const QString predefinito = fontProposto(fonts);
    for (int i = 0; i < fonts.size(); ++i) {
        // A stored name is only looked up; an empty one is replaced by the proposed font, in the
        // parameters too. With fonts Arial and Courier New, Courier New proposed and no stored
        // name, i = 1 sets the name, the kind "c" and the position "1".
        if (!p.Font_Normale.isEmpty()) {
            if (fonts[i] == p.Font_Normale)
                Fnt_Norm_->setCurrentIndex(i);
        } else if (!predefinito.isEmpty() && fonts[i] == predefinito) {
            p.Font_Normale = fonts[i];
            // A kind that is not empty is also what makes Passa_Valori_A_Form copy the parameters
            // to the fields.
            p.Tipo_Carattere = QStringLiteral("c");
            Fnt_Norm_->setCurrentIndex(i);
            p.Pos_Font_Normale = QString::number(i);
        }
        // Decided apart from the normal font, since one name may be stored and the other empty.
        if (!p.Font_Compresso.isEmpty()) {
            if (fonts[i] == p.Font_Compresso)
                Fnt_Comp_->setCurrentIndex(i);
        } else if (!predefinito.isEmpty() && fonts[i] == predefinito) {
            p.Font_Compresso = fonts[i];
            Fnt_Comp_->setCurrentIndex(i);
            p.Pos_Font_Compresso = QString::number(i);
        }
    }
}

void Frmlstamp::Passa_Valori_A_Form() {
    ParametriStampante& p = stato_.parametri;
    // An empty kind is taken as no settings loaded, so the fields keep what they show and only the
    // zero lengths below are handled.
    if (!p.Tipo_Carattere.isEmpty()) {
        selezionaFont(Fnt_Norm_, p.Font_Normale, p.Pos_Font_Normale);
        selezionaFont(Fnt_Comp_, p.Font_Compresso, p.Pos_Font_Compresso);
        Tipo_Car_[p.Tipo_Carattere == u"n" ? 0 : 1]->setChecked(true);
        Orientamento_[p.Orientamento_Stampa == u"2" ? 1 : 0]->setChecked(true);
        St_Grassetto_->setChecked(p.Grassetto_Stampa == 1);
        Nr_Int_->setText(intero(p.Righe_Verticale));
        Nr_Int_O_->setText(intero(p.Righe_Orizzontale));
        Mar_Sup_->setText(intero(p.Margine_Superiore));
        Mar_Inf_->setText(intero(p.Margine_Inferiore));
    }
    // A vertical length of 0 counts as missing: it gets the default, and the margin fields go to 0
    // with it. The horizontal length is tested on its own and leaves the margins alone.
    if (vale0(Nr_Int_)) {
        p.Righe_Verticale = kRigheVerticalePredefinite;
        Nr_Int_->setText(intero(kRigheVerticalePredefinite));
        Mar_Sup_->setText(QStringLiteral("0"));
        Mar_Inf_->setText(QStringLiteral("0"));
    }
    if (vale0(Nr_Int_O_)) {
        p.Righe_Orizzontale = kRigheOrizzontalePredefinite;
        Nr_Int_O_->setText(intero(kRigheOrizzontalePredefinite));
    }
}

void Frmlstamp::avviso(const QString& testo) {
    stato_.dialoghi.messaggio(testo, Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
}

// Only reports: ok_Click carries on after calling it. A folder that cannot be used is stopped
// later, by the trial file.
void Frmlstamp::erroreOk(int numero, const QString& descrizione) {
    stato_.dialoghi.critico(QStringLiteral("Si è verificato il seguente errore nella Sub <OK>:") +
                            kACapo + QString::number(numero) + u'-' + descrizione);
}

// Each failed check warns, moves the focus to a field to correct and returns with the dialog still
// open. The settings file is written only after all the checks have passed, though the folder may
// have been created by then.
void Frmlstamp::ok_Click() {
    ParametriStampante& p = stato_.parametri;
    // Filled in before mkpath, so that the proposed folder is created as well. mkpath also
    // succeeds when the folder already exists.
    if (Path_File_Tmp_->text().trimmed().isEmpty())
        Path_File_Tmp_->setText(cartellaPredefinita());
    if (!QDir().mkpath(cartellaNormalizzata(Path_File_Tmp_->text())))
        erroreOk(errno, QStringLiteral("Impossibile creare la cartella ") +
                            Path_File_Tmp_->text().trimmed());

    if (vale0(Nr_Int_) || vale0(Nr_Int_O_) || Fnt_Norm_->currentText().trimmed().isEmpty() ||
        Fnt_Comp_->currentText().trimmed().isEmpty()) {
        avviso(QStringLiteral("Occorre compilare i campi obbligatori"));
        if (vale0(Nr_Int_) || vale0(Nr_Int_O_))
            Nr_Int_->setFocus();
        else if (Fnt_Norm_->currentText().trimmed().isEmpty())
            Fnt_Norm_->setFocus();
        else
            Fnt_Comp_->setFocus();
        return;
    }

    QString cartella = Path_File_Tmp_->text().trimmed();
    // Either separator is accepted as an ending: on Windows C:\TEMP becomes C:\TEMP\, while
    // C:/TEMP/ stays as it is. The stored folder therefore ends with one.
    if (!cartella.endsWith(u'/') && !cartella.endsWith(u'\\'))
        cartella += QDir::separator();
    Path_File_Tmp_->setText(cartella);
    // Creating a real file proves that the folder can be written to, which its mere existence
    // would not. The XXXXXX part is replaced to form a unique name, so no existing file is
    // overwritten.
    QTemporaryFile prova(unisciPercorso(cartella, QStringLiteral("videotmp-XXXXXX.txt")));
    if (!prova.open()) {
        avviso(QStringLiteral("Il percorso indicato per i file temporanei non è corretto o non "
                              "esiste"));
        Path_File_Tmp_->setFocus();
        return;
    }
    prova.remove();

    const int riga = Lista_->currentRow();
    // In Qt a row can be current without being selected; such a row does not count as a choice.
    if (riga < 0 || !Lista_->currentItem() || !Lista_->currentItem()->isSelected()) {
        avviso(QStringLiteral("Occorre scegliere la stampante prima di confermare"));
        Lista_->setFocus();
        return;
    }
    p.Indice_Stampante = static_cast<qint16>(riga);
    const QString chiave = Lista_->item(riga)->text();

    // The fields are gathered as text; the parameters receive them through the reading back below,
    // not from the widgets.
    ValoriStampante valori;
    valori.Lunghezza = Nr_Int_->text();
    valori.Lunghezza_O = Nr_Int_O_->text();
    valori.Top = Mar_Sup_->text();
    valori.Bottom = Mar_Inf_->text();
    valori.FontNormal = Fnt_Norm_->currentText();
    valori.PosNormal = QString::number(posizioneScelta(Fnt_Norm_));
    valori.FontCompres = Fnt_Comp_->currentText();
    valori.PosCompres = QString::number(posizioneScelta(Fnt_Comp_));
    valori.Grassetto = St_Grassetto_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    valori.TipoCarattere = Tipo_Car_[0]->isChecked()   ? QStringLiteral("NORMALE")
                           : Tipo_Car_[2]->isChecked() ? QStringLiteral("ITALICO")
                                                       : QStringLiteral("COMPRESSO");
    valori.Orientamento =
        Orientamento_[1]->isChecked() ? QStringLiteral("VERTICALE") : QStringLiteral("ORIZZONTALE");
    if (!Scrive_Parametri_Stampante(stato_.fileImpostazioni, chiave, valori, cartella))
        erroreOk(errno, QStringLiteral("Impossibile scrivere il file ") +
                            QDir::toNativeSeparators(stato_.fileImpostazioni));

    // The printer is set up with the values just stored.
    Leggi_Parametri_Stampante(p, chiave, stato_.fileImpostazioni);
    // The chosen printer is made current before the fonts are defined on it.
    stato_.stampante().impostaCorrente(p.Indice_Stampante);
    DefinisceFontPrinter(p, stato_.stampante());
    p.Stampante_Impostata = 1;
    accept();
}
