/*
 * Prints text through Qt, on an installed printer or into a PDF file. The current printer is held
 * as its key, not its position, and the QPrinter is built from that key when first needed, even if
 * only to measure. The first stampa() or nuovaPagina() opens the document by creating the painter,
 * and a set painter_ is what marks a document as open until fineDocumento() drops it. Positions
 * stay in inches and become printer dots only while drawing.
 */
#include "platform/StampanteQt.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

InfoStampante info(const QPrinterInfo& stampante) {
    return {stampante.printerName(), stampante.makeAndModel(), stampante.location()};
}

// Top and bottom margin of the PDF sheet, in points.
constexpr double kMarginePdf = 10;

QPageLayout::Orientation orientamentoQt(int orientamento) {
    return orientamento == Stampante::kOrizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The document's name as a file name: letters, digits, "-", "_" and "." kept, any other
// character "_"; "Stampa" when it has none.
QString nomeFilePdf(const QString& documento) {
    QString nome = documento.trimmed();
    for (QChar& c : nome) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_' && c != u'.')
            c = u'_';
    }
    // Leading dots go, so the file is not hidden on systems that hide such names: "..a b" has
    // become "..a_b" and ends as "a_b". A name of dots alone ends empty and takes the default.
    while (nome.startsWith(u'.'))
        nome.remove(0, 1);
    return nome.isEmpty() ? QStringLiteral("Stampa") : nome;
}

// A new empty PDF file of the document and the day in the folder, numbered on when the name is
// taken; never an existing file or link. "" when none can be created.
QString nuovoPdf(const QString& cartella, const QString& documento) {
    const QString base =
        nomeFilePdf(documento) + u'_' + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    constexpr int kTentativi = 1000;
    for (int n = 1; n <= kTentativi; ++n) {
        const QString nome = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        const QString percorso = QDir(cartella).filePath(nome + QStringLiteral(".pdf"));
        QFile file(percorso);
        // NewOnly makes the open fail when the name exists, so testing the name and taking it are
        // one step. The empty file stays behind and holds the name until the printer writes to it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return percorso;
        // The open also fails when the name is taken, and then the next number is tried.
        // isSymLink() is asked too because exists() is false for a link whose target is gone.
        const QFileInfo esistente(percorso);
        if (!esistente.exists() && !esistente.isSymLink())
            return {}; // the folder does not take it
    }
    return {};
}

} // namespace

StampanteQt::StampanteQt(std::function<QString()> cartellaPdf,
                         std::function<void(const QString&)> pdfPronto, Elenco elenco)
    : cartellaPdf_(std::move(cartellaPdf)), pdfPronto_(std::move(pdfPronto)), elenco_(elenco) {
    const QList<InfoStampante> tutte = stampanti();
    const QString predefinita = elenco_ == Elenco::Installate
                                    ? chiaveStampante(info(QPrinterInfo::defaultPrinter()))
                                    : QString();
    // first() needs a list that is not empty, which stampanti() guarantees. The first printer
    // stays current unless the system's default is in the list; with SoloPdf the default is empty
    // and matches no key, since every key holds commas.
    corrente_ = chiaveStampante(tutte.first());
    for (const InfoStampante& s : tutte) {
        if (chiaveStampante(s) == predefinita)
            corrente_ = predefinita;
    }
}

StampanteQt::~StampanteQt() {
    // A document still open is ended while its QPrinter is alive; pdfPronto_ is not called for it.
    if (painter_ && painter_->isActive())
        painter_->end();
}

InfoStampante StampanteQt::stampantePdf() {
    return {QStringLiteral("PDF"), QStringLiteral("Qt PDF"), QStringLiteral("FILE:")};
}

QList<InfoStampante> StampanteQt::stampanti() const {
    QList<InfoStampante> result;
    if (elenco_ == Elenco::Installate) {
        for (const QPrinterInfo& s : QPrinterInfo::availablePrinters())
            result.append(info(s));
    }
    // Covers both SoloPdf and a machine without printers, so callers always find at least one
    // entry.
    if (result.isEmpty())
        result.append(stampantePdf());
    return result;
}

int StampanteQt::indiceCorrente() const {
    // The list is read again at each call, so the position follows the key when printers come or
    // go, and is -1 once the current one has left the list.
    const QList<InfoStampante> tutte = stampanti();
    for (int i = 0; i < tutte.size(); ++i) {
        if (chiaveStampante(tutte[i]) == corrente_)
            return i;
    }
    return -1;
}

bool StampanteQt::impostaCorrente(int indice) {
    const QList<InfoStampante> tutte = stampanti();
    if (indice < 0 || indice >= tutte.size())
        return false;
    const QString chiave = chiaveStampante(tutte[indice]);
    // With a document open the printer cannot change, and the result is then true only if the one
    // asked for is already current. Dropping printer_ makes printer() build the new one.
    if (chiave != corrente_ && !painter_) {
        corrente_ = chiave;
        printer_.reset();
    }
    return chiave == corrente_;
}

bool StampanteQt::pdf() const {
    return corrente_ == chiaveStampante(stampantePdf());
}

QStringList StampanteQt::fonts() const {
    return QFontDatabase::families();
}

void StampanteQt::impostaFont(const FontStampa& font) {
    font_ = font;
    applicaFont();
}

QFont StampanteQt::fontQt() const {
    QFont font(font_.nome);
    // A family this machine lacks falls back to a fixed-pitch one: the columns stay aligned.
    font.setStyleHint(QFont::TypeWriter);
    // Qt refuses a size of zero or less, and a FontStampa starts with 0 points.
    font.setPointSizeF(font_.punti > 0 ? font_.punti : 10);
    font.setBold(font_.grassetto);
    font.setItalic(font_.corsivo);
    font.setUnderline(font_.sottolineato);
    font.setStrikeOut(font_.barrato);
    return font;
}

// The painter keeps its own copy of the font, so a change during a document must be passed on;
// without one, avviaDocumento() applies it later.
void StampanteQt::applicaFont() {
    if (painter_)
        painter_->setFont(fontQt());
}

QPrinter& StampanteQt::printer() const {
    if (!printer_) {
        if (pdf()) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setPageSize(QPageSize(QPageSize::A4));
            printer_->setPageMargins(QMarginsF(0, kMarginePdf, 0, kMarginePdf), QPageLayout::Point);
        } else {
            const QPrinterInfo info = QPrinterInfo::printerInfo(corrente_.section(u',', 0, 0));
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        }
        printer_->setPageOrientation(orientamentoQt(orientamento_));
    }
    return *printer_;
}

double StampanteQt::altezzaPagina() const {
    return printer().pageRect(QPrinter::Inch).height();
}

double StampanteQt::altezzaTesto() const {
    QPrinter& stampante = printer();
    // Metrics taken on the printer are in its dots, and the resolution turns them into inches: 100
    // dots at 600 per inch are about 0.167.
    return QFontMetricsF(fontQt(), &stampante).height() / stampante.resolution();
}

double StampanteQt::larghezzaPagina() const {
    return printer().pageRect(QPrinter::Inch).width();
}

double StampanteQt::larghezzaTesto(const QString& testo) const {
    QPrinter& stampante = printer();
    return QFontMetricsF(fontQt(), &stampante).horizontalAdvance(testo) / stampante.resolution();
}

void StampanteQt::impostaOrientamento(int orientamento) {
    orientamento_ = orientamento;
    if (printer_)
        printer_->setPageOrientation(orientamentoQt(orientamento));
}

void StampanteQt::impostaPosizione(double x, double y) {
    x_ = x;
    y_ = y;
}

std::optional<ErroreStampa> StampanteQt::avviaDocumento() {
    if (painter_)
        return std::nullopt;
    // Called to make sure printer_ exists, as the lines below and stampa() use it directly.
    printer();
    printer_->setDocName(nomeDocumento_.isEmpty() ? QStringLiteral("Q_Lutem") : nomeDocumento_);
    printer_->setPageOrientation(orientamentoQt(orientamento_));
    if (pdf()) {
        const QString cartella = cartellaPdf_ ? cartellaPdf_() : QString();
        // The folder is asked for at each document, so a changed one counts from the next. No
        // folder and no free name both end in the error below, before any painter exists.
        pdfInCorso_ = cartella.isEmpty() ? QString() : nuovoPdf(cartella, nomeDocumento_);
        if (pdfInCorso_.isEmpty())
            return ErroreStampa{0,
                                QStringLiteral("Impossibile creare il file PDF nella cartella ") +
                                    QDir::toNativeSeparators(cartella)};
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfInCorso_);
    }
    // Kept local until begin() succeeds: on failure painter_ stays null and the next text tries to
    // open the document again.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer_.get()))
        return ErroreStampa{0, QStringLiteral("La stampante ") + corrente_.section(u',', 0, 0) +
                                   QStringLiteral(" non accetta il documento")};
    painter_ = std::move(painter);
    applicaFont();
    return std::nullopt;
}

std::optional<ErroreStampa> StampanteQt::stampa(const QString& testo) {
    if (auto errore = avviaDocumento())
        return errore;
    const double dpi = printer_->resolution();
    const QFontMetricsF metrica(painter_->font(), printer_.get());
    // drawText() wants the baseline while y_ is the top of the line, hence the ascent: at 600 dots
    // per inch, y_ 1 and ascent 80 draw at 680.
    painter_->drawText(QPointF(x_ * dpi, y_ * dpi + metrica.ascent()), testo);
    x_ += metrica.horizontalAdvance(testo) / dpi;
    return std::nullopt;
}

std::optional<ErroreStampa> StampanteQt::nuovaPagina() {
    // Without an open document this opens one, whose first page stays blank.
    if (auto errore = avviaDocumento())
        return errore;
    if (!printer_->newPage())
        return ErroreStampa{0, QStringLiteral("Impossibile iniziare una nuova pagina")};
    x_ = 0;
    y_ = 0;
    return std::nullopt;
}

std::optional<ErroreStampa> StampanteQt::fineDocumento() {
    x_ = 0;
    y_ = 0;
    if (!painter_)
        return std::nullopt;
    // The result is read before the painter goes; dropping it lets the printer be changed and the
    // next text open a new document.
    const bool concluso = painter_->end();
    painter_.reset();
    if (pdf()) {
        ultimoPdf_ = pdfInCorso_;
        pdfInCorso_.clear();
    }
    if (!concluso)
        return ErroreStampa{0, QStringLiteral("Il documento non è stato inviato alla stampante")};
    // Reached only when the document ended well, while ultimoPdf_ is set above in either case.
    if (pdf() && pdfPronto_)
        pdfPronto_(ultimoPdf_);
    return std::nullopt;
}
