#pragma once

// The ANAGSILO upload of the vessel tests, for the tests and their worker: the selections of
// a run of depot 000 at 31/12/2026 (the vessels already sent left out) and the run as the vessel
// list window makes it.

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/UpLoadAnagSilo.h"

#include <optional>

inline const QString kTitoloUpLoadAnagSilo =
    QStringLiteral("Generazione file ANAGSILO dei Recipienti di Stoccaggio");
inline const QString kNomeAnagSilo = QStringLiteral("01234567890_20261215_00004_ANAGSILO.txt");
inline const QString kNomeLogAnagSilo = QStringLiteral("Errori_AnagSilo_20261215.log");

inline SelezioniListaRecipienti selezioniUpLoadAnagSilo() {
    SelezioniListaRecipienti s;
    s.modo = 2;
    s.tipoLavoro = QStringLiteral("01");
    s.deposito = QStringLiteral("000");
    s.esercizio = QStringLiteral("2026");
    s.dataStampa = QStringLiteral("31/12/2026");
    s.dataInizio = QStringLiteral("20260101");
    s.dataFine = QStringLiteral("20261231");
    s.nomeFileUpload = kNomeAnagSilo;
    s.ancheTrasferiti = false; // as the window's mode 2 starts
    return s;
}

// File and log, the scan handing each vessel to the file through invio (the upload's own
// when empty), then the end of the run; nullopt when the preparation stopped it (told).
inline std::optional<FineUpLoadAnagSilo>
corriUpLoadAnagSilo(UpLoadAnagSilo& upload, StatoStampa& stato, const ContestoHost& host,
                    SelezioniListaRecipienti& s, const QString& cartella,
                    const InviaRecipiente& invio = {}, const QString& nome = kNomeAnagSilo) {
    if (!upload.preparaFile(cartella, QStringLiteral("000"), nome) ||
        !upload.apriLog(kNomeLogAnagSilo))
        return std::nullopt;
    s.nomeFileUpload = nome;
    s.inviaRecipiente =
        invio ? invio : [&upload](const RecipienteDaInviare& r, double saldo, int n) {
            return upload.invia(r, saldo, n);
        };
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    const RigheIntestazione righe = Prepara_Intestazione(s, false);
    if (Init_Dispositivo(stato, static_cast<qint16>(righe[5].size())) != 0)
        return std::nullopt;
    EsitoEsame esito;
    {
        PagineRecipienti pagine(stato, righe);
        CacheLetture cache(host);
        esito = ESAMINA_Record(cache, pagine, s, kTitoloUpLoadAnagSilo);
    }
    chiudi_dispositivo(stato);
    return upload.concludi(esito, QStringLiteral("15/12/2026"), nome.mid(21, 5));
}
