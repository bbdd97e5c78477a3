#include "shell/Avvio.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"
#include "core/TitoloPannello.h"
#include "platform/Dialoghi.h"

#include <utility>

namespace {

bool mancanoCredenziali(const ParametriGenerali& p) {
    return p.Nome_Server.isEmpty() ||
           (p.Tipo_Connessione != 0 && (p.Nome_Utente.isEmpty() || p.PassWord.isEmpty()));
}

bool mancaAzienda(const ParametriGenerali& p) {
    return p.Azienda_Sel.isEmpty() || p.Nome_Db_Azienda.isEmpty() || p.Nome_Db_Comune.isEmpty();
}

} // namespace

Avvio::Avvio(StatoSuite& stato, FinestreAvvio& finestre, ControlliAzienda controlli)
    : stato_(stato), finestre_(finestre), controlli_(std::move(controlli)) {}

bool Avvio::leggiImpostazioni() {
    if (const auto errore = leggi_Parametri_Generali(stato_.parametri, stato_.fileImpostazioni,
                                                     stato_.cassaforte)) {
        stato_.dialoghi.messaggio(errore->testo(), Dialoghi::kTitoloPredefinito,
                                  Dialoghi::Icona::Nessuna);
        return false;
    }
    return true;
}

Avvio::Esito Avvio::esegui() {
    if (!leggiImpostazioni())
        return Esito::Termina;
    if (mancanoCredenziali(stato_.parametri) && !finestre_.mostraParConn(stato_))
        return Esito::Termina;

    bool scegli = mancaAzienda(stato_.parametri);
    for (;;) {
        if (scegli) {
            if (!finestre_.mostraSceAzi(stato_) || !leggiImpostazioni())
                return Esito::Termina;
        }
        if (stato_.connessioni.Apri_Data_Base_Q(stato_.parametri, stato_.dialoghi) ==
            Connessioni::kAperta)
            break;
        scegli = true;
    }
    return passiAzienda() ? Esito::Pronto : Esito::Termina;
}

Avvio::Esito Avvio::cambiaAzienda() {
    stato_.connessioni.chiudiAziendali();
    if (!finestre_.mostraSceAzi(stato_) || !leggiImpostazioni())
        return Esito::Termina;
    riapriConnessioni();
    return passiAzienda() ? Esito::Pronto : Esito::Termina;
}

Avvio::Esito Avvio::parametriConnessione() {
    stato_.connessioni.chiudiAziendali();
    if (!finestre_.mostraParConn(stato_))
        return Esito::Termina;
    riapriConnessioni();
    return Esito::Pronto;
}

// Opens the company connections again while the opener meets unexpected errors (result 1),
// at most kTentativiRiapertura times; each failure has been reported by the opener.
void Avvio::riapriConnessioni() {
    for (int tentativo = 0; tentativo < kTentativiRiapertura; ++tentativo) {
        if (stato_.connessioni.Apri_Data_Base_Q(stato_.parametri, stato_.dialoghi) !=
            Connessioni::kErrore)
            break;
    }
}

bool Avvio::passiAzienda() {
    Imposta_Versione(stato_);
    for (;;) {
        const ConnessioneSistema sistema(stato_, ConnessioneSistema::kDatabaseSistema,
                                         ConnessioneSistema::Uso::Propria);
        if (sistema.aperta()) {
            Leggi_TS_AZIENDE_ProCom(stato_, stato_.parametri.Azienda_Sel);
            break;
        }
        if (!finestre_.mostraParConn(stato_))
            return false;
    }
    if (controlli_ && stato_.connessioni.azienda().aperta() && !controlli_(stato_))
        return false;
    return true;
}

void Avvio::chiudi() {
    stato_.connessioni.chiudiAziendali();
}
