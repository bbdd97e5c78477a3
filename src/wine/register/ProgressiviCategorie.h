#pragma once

// The quantities one run of the cellar register counts per depot and wine category: the
// row builder and the control print fill them, the summary prints them, a final print adds
// them to the yearly totals. Categories are positions of the run's ListaCategorieVino (from
// 1), depots positions of the depot list (from 0); a depot met that is not in the list gets a
// position of its own after the listed ones, so its rows keep their own depot code.
//
//   ProgressiviCategorie progressivi(stato.depositi.voci);
//   const int dep = progressivi.posizioneDeposito(riga.cod_dep_mov);
//   progressivi.cella(dep, lista.Cerca_CatVino(categoria)).Progr_Carichi += litri;

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CellaCategoria {
    double Progr_Carichi = 0;
    double Progr_Scarichi = 0;
    double Progr_Saldo_Iniziale = 0;  // loads of the opening-balance document type
    double Progr_Rettifica_Saldo = 0; // summary only: net of the rows already printed in final

    bool operator==(const CellaCategoria&) const = default;
};

class ProgressiviCategorie {
public:
    // vociDepositi: the entries of the depot list, each beginning with its 3-character code.
    explicit ProgressiviCategorie(const QStringList& vociDepositi = {});

    // Every cell back to 0 and the unlisted depots forgotten (Azzera_Variabili_Registro).
    void azzera();

    // NDep: the last position of the depot list (-1 when empty).
    int NDep() const { return static_cast<int>(listati_) - 1; }
    // Listed and unlisted depots met so far.
    int numeroDepositi() const { return static_cast<int>(codici_.size()); }
    // The position of a depot code: its list position, else its own position after the list
    // (added at the first call).
    int posizioneDeposito(const QString& codice);
    std::optional<int> cercaDeposito(const QString& codice) const;
    bool listato(int posizione) const { return posizione >= 0 && posizione <= NDep(); }
    QString codiceDeposito(int posizione) const { return codici_.value(posizione); }

    // The cell of a depot position and a category position (from 1); grows as needed.
    CellaCategoria& cella(int posizioneDeposito, int posizioneCategoria);
    // A cell never written reads all zeros.
    CellaCategoria cella(int posizioneDeposito, int posizioneCategoria) const;

private:
    QStringList codici_;
    qsizetype listati_ = 0;
    QHash<QString, int> posizioni_;
    std::vector<std::vector<CellaCategoria>> celle_; // [depot][category - 1]
};

// One column of a print layout: the two-digit code and width at the same position.
struct ColonnaLayout {
    int codice = 0;
    int larghezza = 0;
};
// The columns of a layout, walking the codes two characters at a time; a width missing at
// the end of the widths text is 0, a pair that is not a number reads 0.
std::vector<ColonnaLayout> colonneLayout(const QString& campi, const QString& lunghezze);

// A quantity as the suite writes a number for its columns and messages: plain decimal, "."
// before the decimals, no thousands marks, at most 15 significant digits ("-12.5", "0").
QString testoQuantitaCategoria(double valore);
