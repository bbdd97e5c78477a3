#pragma once

// What the host holds of a price list's codes when the run begins, read once, with what the
// run's postings add: the articles (MG_ARTBASE), their base prices in the list (PZ_PREZZIBASE,
// depot "000") and the barcodes (MG_ARTICOLIALIAS). A code held as it stands is there; a code
// whose folded form (capitals, no trailing blanks) is not held is not there; any other is read,
// since the engine may compare codes without case or trailing blanks. A row another
// workstation writes meanwhile makes the posting's insert fail and is told as such.
//
//   auto presenti = PresentiListino::leggi(azienda, "001", true, "Esamina_FILE");
//   if (presenti.valore.articolo("ART1") == PresentiListino::Presenza::DaLeggere) ...
//   presenti.valore.segnaArticolo("ART2");  // written by the posting
//   presenti.valore.conferma();             // once the posting has committed

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PresentiListino {
public:
    enum class Presenza { Si, No, DaLeggere };

    // The codes of the list (listino) and, with barcode, the barcodes; a failure under routine.
    static Lettura<PresentiListino> leggi(Db& azienda, const QString& listino, bool barcode,
                                          const QString& routine);

    Presenza articolo(const QString& codice) const { return articoli_.cerca(codice); }
    Presenza prezzo(const QString& codice) const { return prezzi_.cerca(codice); }
    Presenza barcode(const QString& codice) const { return barcode_.cerca(codice); }

    // What the open posting writes, held once it has committed (conferma) or dropped (scarta).
    void segnaArticolo(const QString& codice) { articoli_.segna(codice); }
    void segnaPrezzo(const QString& codice) { prezzi_.segna(codice); }
    void segnaBarcode(const QString& codice) { barcode_.segna(codice); }
    void conferma();
    void scarta();

private:
    class Codici {
    public:
        Presenza cerca(const QString& codice) const;
        void aggiungi(const QString& codice);
        void segna(const QString& codice) { inSospeso_.append(codice); }
        void conferma();
        void scarta() { inSospeso_.clear(); }
        bool letti = false; // false: every code is read

    private:
        QSet<QString> esatti_;
        QSet<QString> piegati_;
        QStringList inSospeso_;
    };

    static std::optional<DbError> leggiCodici(Db& azienda, const QString& sql,
                                              const Parametri& parametri, Codici& codici);

    Codici articoli_;
    Codici prezzi_;
    Codici barcode_;
};
