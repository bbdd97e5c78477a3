/*
 * Keeps, for each thread, the innermost posting in progress and the master-row writes noted for
 * it, and replays them in their own transaction. Instances nest: the constructor saves the
 * previous state and the destructor restores it.
 */
#include "hostdb/ArchiviComuniPrima.h"

namespace {

thread_local ArchiviComuniPrima* inCorso = nullptr;

} // namespace

ArchiviComuniPrima::ArchiviComuniPrima(Db& azienda, bool ultimo)
    : azienda_(azienda), ultimo_(ultimo), suUnDatabasePrima_(azienda.confermaSuUnDatabase()),
      precedente_(inCorso) {
    azienda_.confermaSuUnDatabase(!ultimo_);
    inCorso = this;
}

ArchiviComuniPrima::~ArchiviComuniPrima() {
    inCorso = precedente_;
    azienda_.confermaSuUnDatabase(suUnDatabasePrima_);
}

void ArchiviComuniPrima::annota(const ContestoHost& contesto, Scrittura scrittura) {
    // A write on another connection, or outside registra, is not noted.
    if (inCorso && &inCorso->azienda_ == &contesto.azienda)
        inCorso->scritture_.push_back(std::move(scrittura));
}

bool ArchiviComuniPrima::daRifare(const ContestoHost& contesto) {
    return inCorso && &inCorso->azienda_ == &contesto.azienda && !inCorso->ultimo_ &&
           contesto.azienda.rifiutataSuPiuDatabase();
}

bool ArchiviComuniPrima::scriviAParte(const ContestoHost& contesto) {
    // The list is emptied first, so each run replays only its own writes.
    const std::vector<Scrittura> scritture = std::exchange(scritture_, {});
    // Not left apart again while they are written.
    inCorso = precedente_;
    bool scritte = false;
    {
        Transazione transazione(azienda_);
        scritte = transazione.ok();
        // The first failed write stops the rest and skips conferma.
        for (const Scrittura& scrittura : scritture) {
            if (!scritte)
                break;
            scritte = scrittura(contesto);
        }
        if (scritte)
            scritte = transazione.conferma().ok();
    }
    inCorso = this;
    return scritte;
}
