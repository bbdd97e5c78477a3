#pragma once

#include "platform/Stampante.h"

// A printer without paper, for tests: records every text with its position, font, page and
// orientation, and every page and document end. Text does not move the position across.
class StampanteRegistrata final : public Stampante {
public:
    struct Riga {
        QString testo;
        double x = 0;
        double y = 0;
        FontStampa font;
        int documento = 0; // from 1
        int pagina = 0;    // from 1 within its document
        int orientamento = 0;
    };

    StampanteRegistrata();

    // The installed printers and the fonts each one offers (the same list for all).
    void impostaStampanti(QList<InfoStampante> elenco, int corrente);
    void impostaFonts(QStringList elenco) { fonts_ = std::move(elenco); }
    // The printable area in portrait, in inches (landscape turns it); A4 when not set.
    void impostaPagina(double larghezza, double altezza) {
        larghezza_ = larghezza;
        altezza_ = altezza;
    }
    // The height of a line of text, in inches, whatever the font; a sixth when not set.
    void impostaAltezzaTesto(double altezza) { altezzaTesto_ = altezza; }
    // The next stampa() fails with this error.
    void fallisciStampa(ErroreStampa errore) { errore_ = std::move(errore); }
    // The next fineDocumento() fails with this error; the document is dropped.
    void fallisciFineDocumento(ErroreStampa errore) { erroreFine_ = std::move(errore); }

    const QList<Riga>& righe() const { return righe_; }
    // The escape sequences and scale modes received, in order.
    const QList<int>& escape() const { return escape_; }
    const QList<int>& modiScala() const { return modiScala_; }
    // Lines of one document, by page: pagine(1)[0] is the first page of the first document.
    QList<QList<Riga>> pagine(int documento) const;
    int documentiConclusi() const { return documentiConclusi_; }
    bool documentoAperto() const { return aperto_; }

    QList<InfoStampante> stampanti() const override { return stampanti_; }
    int indiceCorrente() const override { return corrente_; }
    bool impostaCorrente(int indice) override;
    QStringList fonts() const override { return fonts_; }
    void impostaFont(const FontStampa& font) override { font_ = font; }
    FontStampa font() const override { return font_; }
    void impostaOrientamento(int orientamento) override { orientamento_ = orientamento; }
    int orientamento() const override { return orientamento_; }
    double altezzaPagina() const override {
        return orientamento_ == kOrizzontale ? larghezza_ : altezza_;
    }
    double altezzaTesto() const override { return altezzaTesto_; }
    double posizioneX() const override { return x_; }
    double posizioneY() const override { return y_; }
    void impostaPosizione(double x, double y) override;
    void impostaNomeDocumento(const QString& nome) override { nomeDocumento_ = nome; }
    const QString& nomeDocumento() const { return nomeDocumento_; }
    std::optional<ErroreStampa> stampa(const QString& testo) override;
    std::optional<ErroreStampa> nuovaPagina() override;
    std::optional<ErroreStampa> fineDocumento() override;
    void sequenzaEscape(int codice) override;
    void impostaModoScala(int modo) override;

private:
    QList<int> escape_;
    QList<int> modiScala_;
    QList<InfoStampante> stampanti_;
    int corrente_ = -1;
    QStringList fonts_;
    FontStampa font_;
    int orientamento_ = kVerticale;
    double larghezza_ = 210 / 25.4;
    double altezza_ = 297 / 25.4;
    double altezzaTesto_ = 1.0 / 6.0;
    double x_ = 0;
    double y_ = 0;
    QString nomeDocumento_;
    QList<Riga> righe_;
    std::optional<ErroreStampa> errore_;
    std::optional<ErroreStampa> erroreFine_;
    bool aperto_ = false;
    int documento_ = 0;
    int pagina_ = 0;
    int documentiConclusi_ = 0;
};
