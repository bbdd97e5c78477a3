#include "vessels/UpLoadAnagSilo.h"

#include "core/RecordTelematico.h"
#include "core/RiprovaDisco.h"
#include "platform/Percorsi.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "vessels/RigaAnagSilo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<int> slotDepositoUpLoad(const ParametriExportOlio& parametri,
                                      const QString& deposito) {
    if (deposito.trimmed() == QLatin1String("999"))
        return 0;
    for (int k = 0; k < ParametriExportOlio::kNumeroDepositi; ++k)
        if (!parametri.depositi[static_cast<size_t>(k)].isEmpty() &&
            parametri.depositi[static_cast<size_t>(k)] == deposito.trimmed())
            return k;
    return std::nullopt;
}

UpLoadAnagSilo::UpLoadAnagSilo(ContestoSuite& contesto, QString titolo,
                               ParametriExportOlio parametri, int slot, QString dataSaldo)
    : contesto_(contesto), titolo_(std::move(titolo)), parametri_(std::move(parametri)),
      slot_(slot), dataSaldo_(std::move(dataSaldo)) {}

bool UpLoadAnagSilo::riprova(const ErroreFile& errore) {
    return riprovaSuDisco(errore, contesto_.dialoghi, titolo_);
}

bool UpLoadAnagSilo::preparaFile(const QString& cartella, const QString& deposito,
                                 const QString& nomeFile) {
    const QString sottocartella = unisciPercorso(cartella, deposito.trimmed());
    if (cartella.trimmed().isEmpty() || !QDir().mkpath(cartella) || !QDir().mkpath(sottocartella)) {
        contesto_.dialoghi.informazione(
            QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                           "esiste. Impossibile continuare."),
            titolo_);
        return false;
    }
    percorsoFile_ = unisciPercorso(sottocartella, nomeFile);
    if (QFile::exists(percorsoFile_)) {
        if (!contesto_.dialoghi.domandaSiNo(
                QStringLiteral("Il file <") + percorsoFile_ + QStringLiteral("> già esiste.") +
                    kACapo + QStringLiteral("Vuoi Sovrascriverlo ?"),
                QStringLiteral("Generazione file UpLoad"), Dialoghi::Icona::Nessuna))
            return false;
    }
    while (const auto errore = FileTelematico(percorsoFile_).crea())
        if (!riprova(*errore))
            return false;
    return true;
}

bool UpLoadAnagSilo::apriLog(const QString& nomeLog) {
    percorsoLog_ = unisciPercorso(QFileInfo(percorsoFile_).absolutePath(), nomeLog);
    while (const auto errore = FileTelematico(percorsoLog_).crea())
        if (!riprova(*errore))
            return false;
    return true;
}

// Each origin is read once per run: the vessels of a plant share a few.
std::optional<OrigineAnagSilo> UpLoadAnagSilo::origine(const QString& codice) {
    if (const auto letta = origini_.find(codice); letta != origini_.end())
        return letta->second;
    std::optional<OrigineAnagSilo> trovata;
    OrigineAnagSilo o;
    if (Leggi_XX_TAB_ORIGINE(contesto_, codice, 4, o.Ex_Ori) == Esito::kTrovato) {
        Leggi_XX_TAB_ORIGINE(contesto_, codice, 3, o.Tp_Ori);
        Leggi_XX_TAB_ORIGINE(contesto_, codice, 5, o.Sp_Ori);
        Leggi_XX_TAB_ORIGINE(contesto_, codice, 6, o.Tp_Lav);
        Leggi_XX_TAB_ORIGINE(contesto_, codice, 7, o.Fl_Bio);
        trovata = o;
    }
    origini_.emplace(codice, trovata);
    return trovata;
}

InvioRecipiente UpLoadAnagSilo::invia(const RecipienteDaInviare& r, double saldo, int numero) {
    DatiAnagSilo d;
    d.cuaa = parametri_.cuaa;
    d.stabilimento = parametri_.stabilimenti[static_cast<size_t>(slot_)];
    d.Cod_Rec = r.Cod_Rec;
    d.capacita = r.Qta_Rec;
    d.saldo = saldo;
    d.dataSaldo = dataSaldo_;
    d.Tip_Rec = r.Tip_Rec;
    d.origineIndicata = !r.Ori_Olio_Rec.trimmed().isEmpty();
    if (d.origineIndicata)
        d.origine = origine(r.Ori_Olio_Rec);
    const RigaAnagSilo riga = Prepara_Riga_UpLoad(d);
    InvioRecipiente invio;
    if (riga.riga) {
        while (const auto errore = FileTelematico(percorsoFile_).aggiungi(*riga.riga))
            if (!riprova(*errore))
                return invio;
        invio.scritta = true;
    }
    if (!riga.errori.isEmpty()) {
        invio.errori = true;
        const QString linea = QStringLiteral("****File <ANAGSILO> riga <%1> Codice <%2>:%3")
                                  .arg(numero)
                                  .arg(r.Cod_Rec, riga.errori);
        if (const auto errore = FileTelematico(percorsoLog_).aggiungi(linea))
            contesto_.dialoghi.critico(errore->riporto());
    }
    return invio;
}
