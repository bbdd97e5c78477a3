/*
 * Keeps the run's quantities in a table that grows as depots and categories are met, and provides
 * the layout and number helpers used to print them. Depot codes map to positions, listed ones
 * first, and those positions index the table.
 */
#include "wine/register/ProgressiviCategorie.h"

#include "core/Formattazione.h"

#include <cmath>

ProgressiviCategorie::ProgressiviCategorie(const QStringList& vociDepositi)
    : listati_(vociDepositi.size()) {
    for (const QString& voce : vociDepositi) {
        const QString codice = voce.left(3);
        // A repeated code keeps its first position, while codici_ still takes every entry so that
        // indexes match the list: "001", "002", "001" gives 001 position 0 and three codes.
        posizioni_.insert(codice, posizioni_.value(codice, static_cast<int>(codici_.size())));
        codici_ << codice;
    }
}

void ProgressiviCategorie::azzera() {
    // The codes are read from codici_ to clear the map, so this must precede the resize.
    for (qsizetype i = listati_; i < codici_.size(); ++i)
        posizioni_.remove(codici_.at(i));
    codici_.resize(listati_);
    celle_.clear();
}

std::optional<int> ProgressiviCategorie::cercaDeposito(const QString& codice) const {
    const auto trovata = posizioni_.constFind(codice);
    if (trovata == posizioni_.cend())
        return std::nullopt;
    return *trovata;
}

int ProgressiviCategorie::posizioneDeposito(const QString& codice) {
    if (const auto trovata = cercaDeposito(codice))
        return *trovata;
    const int nuova = static_cast<int>(codici_.size());
    codici_ << codice;
    posizioni_.insert(codice, nuova);
    return nuova;
}

CellaCategoria& ProgressiviCategorie::cella(int posizioneDeposito, int posizioneCategoria) {
    Q_ASSERT(posizioneDeposito >= 0 && posizioneCategoria >= 1);
    const auto d = static_cast<size_t>(posizioneDeposito);
    const auto c = static_cast<size_t>(posizioneCategoria - 1);
    if (celle_.size() <= d)
        celle_.resize(d + 1);
    // A later call that widens this depot's row can invalidate the returned reference; use it at
    // once.
    std::vector<CellaCategoria>& riga = celle_[d];
    if (riga.size() <= c)
        riga.resize(c + 1);
    return riga[c];
}

CellaCategoria ProgressiviCategorie::cella(int posizioneDeposito, int posizioneCategoria) const {
    if (posizioneDeposito < 0 || posizioneCategoria < 1)
        return {};
    const auto d = static_cast<size_t>(posizioneDeposito);
    const auto c = static_cast<size_t>(posizioneCategoria - 1);
    if (d >= celle_.size() || c >= celle_[d].size())
        return {};
    return celle_[d][c];
}

std::vector<ColonnaLayout> colonneLayout(const QString& campi, const QString& lunghezze) {
    std::vector<ColonnaLayout> colonne;
    // For example, "0003" with "0610" gives code 0 of width 6 and code 3 of width 10.
    for (qsizetype i = 0; i < campi.size(); i += 2)
        colonne.push_back({campi.mid(i, 2).toInt(), lunghezze.mid(i, 2).toInt()});
    return colonne;
}

QString testoQuantitaCategoria(double valore) {
    // The logarithm of zero is not finite and could not be turned into a digit count.
    if (valore == 0)
        return QStringLiteral("0");
    // For -12.5 this gives 2 integer digits, hence 13 decimals; for 0.05 it gives -1, hence 16
    // decimals, because leading zeros are not significant.
    const int interi = static_cast<int>(std::floor(std::log10(std::abs(valore)))) + 1;
    QString testo = cifreArrotondate(valore, qMax(0, 15 - interi));
    // Zeros are trimmed only after a decimal point, otherwise 100 would become 1.
    if (testo.contains(u'.')) {
        while (testo.endsWith(u'0'))
            testo.chop(1);
        if (testo.endsWith(u'.'))
            testo.chop(1);
    }
    // Tested before the sign is added, so "-0" is not produced.
    if (testo == QStringLiteral("0"))
        return testo;
    return valore < 0 ? u'-' + testo : testo;
}
