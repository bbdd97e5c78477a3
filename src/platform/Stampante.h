#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One printer of the installed printers' list.
struct InfoStampante {
    QString DeviceName;
    QString DriverName;
    QString Port;

    bool operator==(const InfoStampante&) const = default;
};

// The printer key: DeviceName, DriverName and Port joined by ",". It names the printer in the
// settings file; every caller builds it here.
QString chiaveStampante(const InfoStampante& stampante);
// The printer caption: DeviceName + " su " + Port.
QString didascaliaStampante(const InfoStampante& stampante);

struct FontStampa {
    QString nome;
    double punti = 0;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;

    bool operator==(const FontStampa&) const = default;
};

// A printing failure with the system's number (0 when the system gives none) and description.
struct ErroreStampa {
    int numero = 0;
    QString descrizione;
};

// The printer object the suite prints on: the installed printers, the current one with its
// fonts, and a page on which text is placed at positions in inches from the top left corner
// of the printable area. Text printed stays on its line (the position moves across only).
class Stampante {
public:
    static constexpr int kVerticale = 1;
    static constexpr int kOrizzontale = 2;

    virtual ~Stampante() = default;

    virtual QList<InfoStampante> stampanti() const = 0;
    // Position of the current printer in stampanti(), -1 when there is none.
    virtual int indiceCorrente() const = 0;
    // Makes the printer at that position current; false when there is no such printer.
    virtual bool impostaCorrente(int indice) = 0;
    // Font families of the current printer.
    virtual QStringList fonts() const = 0;

    virtual void impostaFont(const FontStampa& font) = 0;
    virtual FontStampa font() const = 0;
    // kVerticale or kOrizzontale; during a document it applies from the next page.
    virtual void impostaOrientamento(int orientamento) = 0;
    virtual int orientamento() const = 0;

    // Height in inches of the printable area of the page in the orientation set.
    virtual double altezzaPagina() const = 0;
    // Height in inches of a line of text in the current font.
    virtual double altezzaTesto() const = 0;

    virtual double posizioneX() const = 0;
    virtual double posizioneY() const = 0;
    virtual void impostaPosizione(double x, double y) = 0;

    // The name of the print the next document holds, without extension ("" none): the job's
    // name on a printer, the file's name on the PDF printer. A printer may ignore it.
    virtual void impostaNomeDocumento(const QString& /*nome*/) {}
    // Prints at the current position; the document starts with the first text.
    virtual std::optional<ErroreStampa> stampa(const QString& testo) = 0;
    // Ends the page; the position goes back to the top left corner.
    virtual std::optional<ErroreStampa> nuovaPagina() = 0;
    // Ends the document and sends it; nothing happens when nothing was printed. The next text
    // starts a new document.
    virtual std::optional<ErroreStampa> fineDocumento() = 0;

    // A printer escape sequence (the character of that code) and a scale mode: a line printer
    // took them, a painted page has no use for them. The printer keeps the last ones and
    // draws nothing.
    virtual void sequenzaEscape(int codice) { ultimaEscape_ = codice; }
    virtual void impostaModoScala(int modo) { modoScala_ = modo; }
    int ultimaEscape() const { return ultimaEscape_; }
    int modoScala() const { return modoScala_; }

    std::optional<InfoStampante> corrente() const;

private:
    int ultimaEscape_ = 0;
    int modoScala_ = 0;
};
