/*
 * Carries a printer's settings between the settings file, the ParametriStampante state and the
 * printer. Leggi_Parametri_Stampante fills the state from the printer's section,
 * DefinisceFontPrinter turns that state into font, orientation and starting position, and
 * Scrive_Parametri_Stampante stores new texts without touching the state. Stored values therefore
 * need a new read, followed by DefinisceFontPrinter, to take effect.
 */
#include "core/ParametriStampante.h"

#include "core/ParametriGenerali.h"
#include "platform/IniFile.h"

#include <QFontDatabase>

qint16 numeroParametro(const QString& testo) {
    return chiaveNumerica(testo).value_or(0);
}

void Leggi_Parametri_Stampante(ParametriStampante& p, const QString& chiave,
                               const QString& fileImpostazioni) {
    const IniFile ini(fileImpostazioni);
    const auto leggi = [&](const char* nome) {
        return ini.read(chiave, QString::fromLatin1(nome), QString());
    };
    p.Font_Compresso = leggi("FontCompres");
    p.Pos_Font_Compresso = leggi("PosCompres");
    p.Font_Normale = leggi("FontNormal");
    p.Pos_Font_Normale = leggi("PosNormal");
    p.Grassetto_Stampa = numeroParametro(leggi("Grassetto"));
    p.Margine_Superiore = numeroParametro(leggi("Top"));
    p.Margine_Inferiore = numeroParametro(leggi("Bottom"));
    p.Righe_Verticale = numeroParametro(leggi("lunghezza"));
    p.Righe_Orizzontale = numeroParametro(leggi("lunghezza_O"));
    // Unusable text arrives here as 0: "abc", or "40000", which does not fit 16 bits, both end as
    // 66 rows. The landscape count falls back to 48 in the same way.
    if (p.Righe_Verticale <= 0)
        p.Righe_Verticale = kRigheVerticalePredefinite;
    if (p.Righe_Orizzontale <= 0)
        p.Righe_Orizzontale = kRigheOrizzontalePredefinite;
    // Every word other than NORMALE selects the compressed font, "ITALICO" and the empty text
    // included.
    p.Tipo_Carattere = leggi("TipoCarattere").compare(u"NORMALE", Qt::CaseInsensitive) == 0
                           ? QStringLiteral("n")
                           : QStringLiteral("c");
    // The stored word names the other orientation: "VERTICALE" prints landscape.
    p.Orientamento_Stampa = leggi("Orientamento").compare(u"VERTICALE", Qt::CaseInsensitive) == 0
                                ? QStringLiteral("2")
                                : QStringLiteral("1");
    // Comes last because it needs the orientation and both row counts with their defaults already
    // applied.
    p.Righe_Pagina = p.Orientamento_Stampa == u"2" ? p.Righe_Orizzontale : p.Righe_Verticale;
}

QString fontProposto(const QStringList& fonts) {
    for (const QString& nome : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                QFontDatabase::systemFont(QFontDatabase::FixedFont).family()}) {
        if (fonts.contains(nome))
            return nome;
    }
    return {};
}

void DefinisceFontPrinter(ParametriStampante& p, Stampante& stampante) {
    if (!p.Font_Stampa)
        p.Font_Stampa = FontStampa{QStringLiteral("Courier New"), 10};
    FontStampa& font = *p.Font_Stampa;
    // Font_Stampa outlives the call, so the styles are reset first; otherwise bold would remain
    // after Grassetto_Stampa went back to 0.
    font.grassetto = false;
    font.corsivo = false;
    font.sottolineato = false;
    // The request is used up here, but Tipo_Carattere stays "n" for later calls until something
    // sets it again.
    if (p.Richiesta_Font_Normale == u"n") {
        p.Tipo_Carattere = QStringLiteral("n");
        p.Richiesta_Font_Normale.clear();
    }
    if (p.Tipo_Carattere == u"c") {
        font.nome = p.Font_Compresso;
        // A family whose name contains "cpi" keeps the size Font_Stampa already had: 10 on a fresh
        // font, else the one left by the previous call.
        if (!font.nome.contains(u"cpi"))
            font.punti = 7;
    } else if (p.Tipo_Carattere == u"n") {
        font.nome = p.Font_Normale;
        if (!font.nome.contains(u"cpi"))
            font.punti = 12;
    }
    if (p.Grassetto_Stampa == 1)
        font.grassetto = true;
    if (p.Orientamento_Stampa.trimmed().isEmpty())
        p.Orientamento_Stampa = QStringLiteral("1");
    stampante.impostaFont(font);
    stampante.impostaOrientamento(p.Orientamento_Stampa == u"2" ? Stampante::kOrizzontale
                                                                : Stampante::kVerticale);
    stampante.impostaPosizione(0, 0);
}

bool Scrive_Parametri_Stampante(const QString& fileImpostazioni, const QString& chiave,
                                const ValoriStampante& v, const QString& percorsoFileTemp) {
    const IniFile ini(fileImpostazioni);
    bool scritti = true;
    const auto scrivi = [&](const QString& sezione, const char* nome, const QString& valore) {
        // The write stands before && so that it runs even after an earlier failure. One failed key
        // makes the result false, while the keys that succeeded stay stored.
        scritti = ini.write(sezione, QString::fromLatin1(nome), valore) && scritti;
    };
    scrivi(kSezioneStampante, "Printer", chiave);
    scrivi(chiave, "Lunghezza", v.Lunghezza);
    scrivi(chiave, "Lunghezza_O", v.Lunghezza_O);
    scrivi(chiave, "Top", v.Top);
    scrivi(chiave, "Bottom", v.Bottom);
    scrivi(chiave, "FontNormal", v.FontNormal);
    scrivi(chiave, "PosNormal", v.PosNormal);
    scrivi(chiave, "FontCompres", v.FontCompres);
    scrivi(chiave, "PosCompres", v.PosCompres);
    scrivi(chiave, "Grassetto", v.Grassetto);
    scrivi(chiave, "TipoCarattere", v.TipoCarattere);
    scrivi(chiave, "Orientamento", v.Orientamento);
    scrivi(kSezioneAmbiente, "Path_File_Temp", percorsoFileTemp);
    return scritti;
}
