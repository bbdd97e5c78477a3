#pragma once

// The bottling register's format list and run totals: bottles loaded and unloaded and litres
// of waste per depot code and format code, and the two litre totals compared at the end of a
// run. Keyed by codes, with no limit of formats or depots.
//
//   totali.Aggiuge_Formato_Alla_Lista("000,75000");   // by the selection, kept for the window
//   totali.aggiungi("001", "000,75000", {1200, 0, 0});
//   totali.Tot_Litri[1] += 900;
//   totali.azzera();                                   // end of a run: the list stays

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <utility>

struct CelleFormato {
    double carichi = 0;  // bottles loaded
    double scarichi = 0; // bottles unloaded
    double sfridi = 0;   // litres of waste

    bool zero() const { return carichi == 0 && scarichi == 0 && sfridi == 0; }
    CelleFormato& operator+=(const CelleFormato& altre) {
        carichi += altre.carichi;
        scarichi += altre.scarichi;
        sfridi += altre.sfridi;
        return *this;
    }
    bool operator==(const CelleFormato&) const = default;
};

class TotaliFormati {
public:
    // Depot code, format code.
    using Chiave = std::pair<QString, QString>;

    // Entries 0 to 1: litres unloaded from the casks, litres bottled.
    std::array<double, 2> Tot_Litri{};

    // The formats met since the window loaded, in the order met.
    const QStringList& Lista_Formati() const { return formati_; }
    int PFormati() const { return static_cast<int>(formati_.size()); }
    // Position from 1 of the format, 0 when it is not listed.
    int Cerca_Formato(const QString& codice) const;
    // Appends the format unless it is listed.
    void Aggiuge_Formato_Alla_Lista(const QString& codice);

    CelleFormato cella(const QString& deposito, const QString& formato) const;
    void aggiungi(const QString& deposito, const QString& formato, const CelleFormato& quantita);
    // The cells touched by the run, by depot and format code.
    const std::map<Chiave, CelleFormato>& celle() const { return celle_; }

    // End of a run: cells and litre totals to zero; the format list stays.
    void azzera();
    // Opening of the window: the format list too.
    void svuota();

private:
    QStringList formati_;
    QHash<QString, int> posizioni_;
    std::map<Chiave, CelleFormato> celle_;
};
