#pragma once

#include <QString>
#include <QVariant>

// The printed flags of a movement row (des_campo_libero6): fifteen characters, one position
// per register step. A Null field counts as fifteen "0"; a shorter text is padded with "0" and
// a longer one cut to fifteen characters.
class StatoStampatoRegistri {
public:
    static constexpr int kLunghezza = 15;

    StatoStampatoRegistri();
    explicit StatoStampatoRegistri(const QString& testo);
    // From the column value: Null and "" both give fifteen "0".
    static StatoStampatoRegistri daCampo(const QVariant& campo);

    // Positions count from 1 to 15; outside that range reads "0" and writes nothing.
    QChar carattere(int posizione) const;
    bool impostata(int posizione) const { return carattere(posizione) != u'0'; }
    void imposta(int posizione, QChar valore);
    void azzera(int posizione) { imposta(posizione, u'0'); }

    const QString& testo() const { return testo_; }
    bool operator==(const StatoStampatoRegistri&) const = default;

private:
    QString testo_;
};
