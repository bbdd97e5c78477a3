#include "excise/rates/StampaListaAccise.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/Dialoghi.h"

namespace {

constexpr int kRigheDiServizio = 4;
constexpr int kRigaFoglio = 2;
constexpr int kRigaTrattini = 5;
constexpr int kRigaTitoli = 6;

qint16 dispositivoDi(OpzioneListaAccise opzione) {
    switch (opzione) {
    case OpzioneListaAccise::Stampa:
        return Dispositivo::Stampa;
    case OpzioneListaAccise::File:
        return Dispositivo::File;
    case OpzioneListaAccise::Video:
        break;
    }
    return Dispositivo::Video;
}

} // namespace

std::array<QString, 11> StampaListaAccise::intestazione(bool file, QChar separatore) {
    std::array<QString, 11> righe;
    righe[kRigaTrattini] = QStringLiteral("|----|--|----------|--------------------|-----------|"
                                          "-----|") +
                           QString(72, u'-') + u'|';
    righe[kRigaTitoli] = QStringLiteral("|Naz.|Tp|Decorrenza|Descrizione Paese   |Val. Accisa|"
                                        "C.Iva|note") +
                         QString(68, u' ') + u'|';
    if (file)
        return righe;
    righe[kRigaTrattini] = righe[kRigaTrattini].left(kLarghezza - 1) + separatore;
    righe[kRigaTitoli] = righe[kRigaTitoli].left(kLarghezza - 1) + separatore;
    righe[1] = QString(kLarghezza, u'=');
    righe[3] = righe[1];
    righe[kRigaFoglio] =
        QStringLiteral("=== ") + QString(110, u' ') + QStringLiteral("Foglio n. 0000 ===");
    righe[4] = QStringLiteral("Brogliaccio Codici Accise ");
    return righe;
}

QString StampaListaAccise::rigaStampata(const QString& linea) {
    return linea.leftJustified(kLarghezza - 1, u' ', true) + u'|';
}

bool StampaListaAccise::esegui(OpzioneListaAccise opzione, QChar separatore,
                               const QStringList& linee) {
    opzione_ = opzione;
    Cr = 0;
    npag = 0;
    Primst = 0;
    StatoDispositivo& d = stato_.dispositivo;
    d.Nome_File_Stampa = kNomeFile;
    d.Dispositivo_Stampa = dispositivoDi(opzione);
    if (Init_Dispositivo(stato_, kLarghezza) == -1)
        return false;
    Intestazione_Lista_ = intestazione(opzione == OpzioneListaAccise::File, separatore);
    bool scritte = true;
    for (const QString& linea : linee) {
        if (linea.trimmed().isEmpty())
            continue;
        if (!Stampa_Riga(rigaStampata(linea))) {
            scritte = false;
            break;
        }
    }
    const bool chiuso = chiudi_dispositivo();
    Cr = 0;
    npag = 0;
    Primst = 0;
    return scritte && chiuso;
}

bool StampaListaAccise::Stampa_Intestazione_Lista() {
    ++npag;
    QString& foglio = Intestazione_Lista_[kRigaFoglio];
    if (foglio.size() > 7)
        foglio.replace(foglio.size() - 8, 4, QStringLiteral("%1").arg(npag, 4, 10, QChar(u'0')));
    if (opzione_ == OpzioneListaAccise::Stampa && Primst == 1) {
        if (!scrivi(QString()))
            return false;
        if (const auto errore = stato_.stampante().nuovaPagina()) {
            stato_.dialoghi.critico(testoErroreSub(QStringLiteral("Stampa_Intestazione_Lista"),
                                                   QString::number(errore->numero),
                                                   errore->descrizione));
            return false;
        }
    } else {
        Primst = 1;
    }
    const ParametriStampante& p = stato_.parametri;
    for (int i = 0; i < p.Margine_Superiore; ++i)
        if (!scrivi(QString()))
            return false;
    int contate = 0;
    for (int i = 1; i <= 7; ++i) {
        const QString& riga = Intestazione_Lista_[static_cast<size_t>(i)];
        if (riga.isEmpty())
            continue;
        if (!scrivi(riga))
            return false;
        ++contate;
    }
    if (!scrivi(Intestazione_Lista_[kRigaTrattini]))
        return false;
    const int lunghezza = p.Righe_Pagina > 0 ? p.Righe_Pagina : kRigheVerticalePredefinite;
    Cr = static_cast<qint16>(lunghezza - contate - p.Margine_Superiore - p.Margine_Inferiore -
                             kRigheDiServizio);
    return true;
}

bool StampaListaAccise::Stampa_Riga(const QString& riga) {
    --Cr;
    if (Cr < 0) {
        if (opzione_ == OpzioneListaAccise::File) {
            if (Primst == 0) {
                Primst = 1;
                if (!scrivi(Intestazione_Lista_[kRigaTitoli]))
                    return false;
            }
        } else {
            if (!Stampa_Intestazione_Lista())
                return false;
            --Cr;
        }
    }
    return scrivi(riga);
}

bool StampaListaAccise::scrivi(const QString& riga) {
    const auto errore = Scrive_Riga_Dispositivo(stato_, riga);
    if (!errore)
        return true;
    stato_.dialoghi.critico(testoErroreSub(QStringLiteral("Stampa_Riga"),
                                           QString::number(errore->numero), errore->descrizione));
    return false;
}

// Closed by the window's option, which the device was opened for.
bool StampaListaAccise::chiudi_dispositivo() {
    stato_.dispositivo.Dispositivo_Stampa = dispositivoDi(opzione_);
    return ::chiudi_dispositivo(stato_);
}
