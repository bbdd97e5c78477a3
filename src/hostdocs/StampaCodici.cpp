#include "hostdocs/StampaCodici.h"

#include "core/Dispositivo.h"
#include "platform/Dialoghi.h"

namespace {

constexpr int kLarghezza = 132;
const QString kRegola = QStringLiteral(
    "|----------|----------|----------------------------------------------------------|");
const QString kIntestazioneColonne = QStringLiteral(
    "|Cod.su Q/ |Cod.su Prg|Descrizione del Record                                    |");
const QString kFoglio = QStringLiteral("Foglio n. 0000 ===");
// Rows of a page besides the heading lines and the margins.
constexpr int kRigheDiServizio = 4;
// The page number: characters 125 to 128 of heading line 2.
constexpr int kPosizionePagina = 124;

} // namespace

QString StampaCodici::nomeTabella(QChar tipo) {
    switch (tipo.unicode()) {
    case u'C':
        return QStringLiteral("Piano dei Conti");
    case u'P':
        return QStringLiteral("Pagamenti  ");
    case u'V':
        return QStringLiteral("Valute  ");
    case u'G':
        return QStringLiteral("Lingue  ");
    case u'I':
        return QStringLiteral("Codici Iva ");
    case u'L':
        return QStringLiteral("Listini  ");
    case u'A':
        return QStringLiteral("Agenti  ");
    case u'O':
        return QStringLiteral("Tipi Omaggio");
    case u'D':
        return QStringLiteral("Depositi ");
    case u'B':
        return QStringLiteral("Conti Finanziari Azienda");
    case u'T':
        return QStringLiteral("Tipi di Pagamento");
    default:
        return {};
    }
}

std::optional<QChar> StampaCodici::carattereSeparatore(const QString& testo) {
    const QString t =
        testo.trimmed().isEmpty() ? QString::number(kSeparatorePredefinito) : testo.trimmed();
    // The number the text begins with: a sign, then digits ("12,5" reads 12).
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negativo = t[i++] == u'-';
    qint64 numero = 0;
    for (; i < t.size() && t[i].isDigit() && numero <= 255; ++i)
        numero = numero * 10 + t[i].digitValue();
    if (negativo && numero != 0)
        return std::nullopt;
    if (numero > 255)
        return std::nullopt;
    return QChar(static_cast<char16_t>(numero));
}

bool StampaCodici::esegui(qint16 dispositivo, QChar tipo, const QStringList& linee) {
    StatoDispositivo& d = stato_.dispositivo;
    d.Nome_File_Stampa = kNomeFile;
    d.Dispositivo_Stampa = dispositivo;
    dispositivo_ = dispositivo;
    if (Init_Dispositivo(stato_, kLarghezza) == -1)
        return false;
    Primst = 0;
    Prepara_Intestazione(tipo);
    bool scritte = true;
    for (const QString& linea : linee) {
        if (!Stampa_Riga(linea)) {
            scritte = false;
            break;
        }
    }
    const bool chiuso = chiudi_dispositivo(stato_);
    Cr = 0;
    npag = 0;
    return scritte && chiuso;
}

void StampaCodici::Prepara_Intestazione(QChar tipo) {
    Intestazione_.fill(QString());
    Intestazione_[5] = kRegola;
    Intestazione_[6] = kIntestazioneColonne;
    if (dispositivo_ == Dispositivo::File)
        return;
    Intestazione_[5] = Intestazione_[5].leftJustified(kLarghezza - 1, u'-') + separatore_;
    Intestazione_[6] = Intestazione_[6].leftJustified(kLarghezza - 1, u' ') + separatore_;
    Intestazione_[1] = QString(kLarghezza, u'=');
    Intestazione_[2] = QStringLiteral("=== ") + QString(110, u' ') + kFoglio;
    Intestazione_[3] = QString(kLarghezza, u'=');
    Intestazione_[4] = QStringLiteral("Brogliaccio Codici tabella ") + nomeTabella(tipo);
}

bool StampaCodici::Stampa_Riga(const QString& linea) {
    if (dispositivo_ == Dispositivo::File) {
        if (Primst == 0) {
            if (!scrivi(Intestazione_[6]))
                return false;
            Primst = 1;
        }
    } else if (--Cr < 0) {
        if (!Stampa_Intestazione())
            return false;
        --Cr;
    }
    return scrivi(linea);
}

bool StampaCodici::Stampa_Intestazione() {
    ++npag;
    Intestazione_[2].replace(kPosizionePagina, 4,
                             QStringLiteral("%1").arg(npag % 10000, 4, 10, QChar(u'0')));
    if (dispositivo_ == Dispositivo::Stampa) {
        if (Primst == 1) {
            if (!scrivi(QString()))
                return false;
            if (const auto errore = stato_.stampante().nuovaPagina()) {
                stato_.dialoghi.critico(testoErroreSub(QStringLiteral("Stampa_Intestazione"),
                                                       QString::number(errore->numero),
                                                       errore->descrizione));
                return false;
            }
        } else {
            Primst = 1;
        }
    }
    const ParametriStampante& p = stato_.parametri;
    for (int i = 0; i < p.Margine_Superiore; ++i)
        if (!scrivi(QString()))
            return false;
    int contate = 0;
    for (int i = 1; i <= 7; ++i) {
        if (Intestazione_[i].isEmpty())
            continue;
        if (!scrivi(Intestazione_[i]))
            return false;
        ++contate;
    }
    if (!scrivi(Intestazione_[5]))
        return false;
    const int lunghezza = p.Righe_Pagina > 0 ? p.Righe_Pagina : kRigheVerticalePredefinite;
    Cr = static_cast<qint16>(lunghezza - contate - p.Margine_Superiore - p.Margine_Inferiore -
                             kRigheDiServizio);
    return true;
}

bool StampaCodici::scrivi(const QString& linea) {
    const auto errore = Scrive_Riga_Dispositivo(stato_, linea);
    if (!errore)
        return true;
    stato_.dialoghi.critico(testoErroreSub(QStringLiteral("Stampa_Riga"),
                                           QString::number(errore->numero), errore->descrizione));
    return false;
}
