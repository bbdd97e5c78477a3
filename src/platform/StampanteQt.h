#pragma once

#include "platform/Stampante.h"

#include <functional>
#include <memory>

class QFont;
class QPainter;
class QPrinter;

// The platform printer over QPrinter and QPainter. When no printer is installed the list holds
// one PDF printer of A4 sheets with no side margins (a register of 198 columns at 7 points
// fits across in landscape), which writes each document to a new PDF file in the folder it is
// given,
// named after the document and the day: "RCom_20240430_20240502.pdf", then
// "RCom_20240430_20240502-2.pdf" when that name is taken.
class StampanteQt final : public Stampante {
public:
    enum class Elenco { Installate, SoloPdf };

    // cartellaPdf gives the folder of the PDF files when they are written; pdfPronto, when
    // set, gets the file of every PDF document ended.
    explicit StampanteQt(std::function<QString()> cartellaPdf,
                         std::function<void(const QString&)> pdfPronto = {},
                         Elenco elenco = Elenco::Installate);
    ~StampanteQt() override;

    static InfoStampante stampantePdf();
    // The PDF file of the last document ended on the PDF printer.
    const QString& ultimoPdf() const { return ultimoPdf_; }

    QList<InfoStampante> stampanti() const override;
    int indiceCorrente() const override;
    bool impostaCorrente(int indice) override;
    QStringList fonts() const override;
    void impostaFont(const FontStampa& font) override;
    FontStampa font() const override { return font_; }
    void impostaOrientamento(int orientamento) override;
    int orientamento() const override { return orientamento_; }
    double altezzaPagina() const override;
    double altezzaTesto() const override;
    // Width in inches of the printable area of the page in the orientation set.
    double larghezzaPagina() const;
    // Width in inches of the text in the current font.
    double larghezzaTesto(const QString& testo) const;
    double posizioneX() const override { return x_; }
    double posizioneY() const override { return y_; }
    void impostaPosizione(double x, double y) override;
    void impostaNomeDocumento(const QString& nome) override { nomeDocumento_ = nome; }
    std::optional<ErroreStampa> stampa(const QString& testo) override;
    std::optional<ErroreStampa> nuovaPagina() override;
    std::optional<ErroreStampa> fineDocumento() override;

private:
    bool pdf() const;
    // The QPrinter of the current printer, made on first use.
    QPrinter& printer() const;
    std::optional<ErroreStampa> avviaDocumento();
    QFont fontQt() const;
    void applicaFont();

    std::function<QString()> cartellaPdf_;
    std::function<void(const QString&)> pdfPronto_;
    Elenco elenco_;
    QString corrente_; // key of the current printer
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    FontStampa font_;
    int orientamento_ = kVerticale;
    double x_ = 0;
    double y_ = 0;
    QString nomeDocumento_;
    QString pdfInCorso_;
    QString ultimoPdf_;
};
