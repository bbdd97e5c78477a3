#pragma once

#include "hostdb/ContestoHost.h"

#include <functional>
#include <vector>

// On the embedded engine the common archives are a file of their own, and a commit is whole
// in each file, not across them: a posting that wrote a new party in the common archives and
// its document in the company's could keep one and lose the other in a crash. So a posting
// runs with one database a transaction: when it also wrote master rows of the common archives
// (a party, its counter, a unit of measure, a VAT code), its commit is refused, those rows are
// written again alone in a transaction of their own, committed, and the posting runs again,
// now finding them. A crash leaves at most an unused master row, never a document without its
// own; a posting refused for its own reasons leaves no master row.
class ArchiviComuniPrima {
public:
    // Runs registrazione (one posting, its transaction inside it) as said above; a posting
    // inside a transaction already open runs as it is. What the last run of the posting gave.
    template <typename Esito>
    static Esito registra(const ContestoHost& contesto,
                          const std::function<Esito()>& registrazione);

    // A writer of master rows of the common archives, inside a posting that registra runs,
    // leaves the write to do again apart: scrittura does it on the context it is given and
    // answers whether it was written.
    using Scrittura = std::function<bool(const ContestoHost&)>;
    static void annota(const ContestoHost& contesto, Scrittura scrittura);
    // Whether the posting on the connection was refused its commit only to run again once its
    // master rows are written: its failure is not to be shown.
    static bool daRifare(const ContestoHost& contesto);

private:
    // The last run commits as a posting always could, across both files: the master rows
    // written apart were taken again meanwhile by another workstation twice over.
    ArchiviComuniPrima(Db& azienda, bool ultimo);
    ~ArchiviComuniPrima();
    ArchiviComuniPrima(const ArchiviComuniPrima&) = delete;
    ArchiviComuniPrima& operator=(const ArchiviComuniPrima&) = delete;

    static constexpr int kTentativi = 3;
    bool rifiutata() const { return azienda_.rifiutataSuPiuDatabase(); }
    // The writes left apart, in their order, in one transaction; false when one failed.
    bool scriviAParte(const ContestoHost& contesto);

    Db& azienda_;
    bool ultimo_;
    bool suUnDatabasePrima_;
    ArchiviComuniPrima* precedente_;
    std::vector<Scrittura> scritture_;
};

template <typename Esito>
Esito ArchiviComuniPrima::registra(const ContestoHost& contesto,
                                   const std::function<Esito()>& registrazione) {
    if (contesto.azienda.inTransazione())
        return registrazione();
    for (int tentativo = 1;; ++tentativo) {
        ArchiviComuniPrima annotate(contesto.azienda, tentativo == kTentativi);
        Esito esito = registrazione();
        if (!annotate.rifiutata() || tentativo == kTentativi)
            return esito;
        // Written by another workstation meanwhile, the next run of the posting finds them.
        annotate.scriviAParte(contesto);
    }
}
