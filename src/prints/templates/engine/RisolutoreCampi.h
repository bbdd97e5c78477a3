#pragma once

// The field resolver of the template merge: by the run's work mode and the code's range it
// sends a field code to one of the six catalogues, or to the host readers of sites, customers
// and carriers, over the current records that the runs set as values. One per run: the
// articles of the rows, the parties and the density it reads are kept until the run ends.

#include "prints/templates/engine/CataloghiModelli.h"
#include "prints/templates/readers/RecordModelli.h"
#include "prints/templates/state/FonteCampi.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

class CacheLetture;

namespace ModelliDocumento {

class RisolutoreCampi final : public FonteCampi, private FontiRiga {
public:
    // tipoLavoro: "1" articles, "2" master records, "3" stock documents.
    RisolutoreCampi(CacheLetture& cache, QString tipoLavoro, ParametriMvv mvv);

    // The current records, set by the runs: the article of an article print, the party of a
    // master-record print, the head and the row of a stock document (nullopt: none).
    void impostaArticolo(std::optional<Articolo> articolo) { articolo_ = std::move(articolo); }
    void impostaAnagrafica(std::optional<Anagrafica> anagrafica) {
        anagrafica_ = std::move(anagrafica);
    }
    void impostaTestata(std::optional<Testata> testata);
    void impostaRiga(std::optional<Riga> riga) { riga_ = std::move(riga); }
    // The rows of the current head, read once by the document run: a row block takes its
    // rows from here.
    void impostaRigheTestata(QList<Riga> righe) { righeTestata_ = std::move(righe); }
    const std::optional<Testata>& testata() const { return testata_; }
    const std::optional<Riga>& riga() const { return riga_; }

    CampoFonte campo(int codice) override;
    bool rigaBlocco(qint32 prgMovimentoRiga) override;
    CampoFonte campoRiga(int codice) override;

private:
    Lettura<QVariant> articolo(const QString& codiceArticolo, qint16 selettore) override;
    Lettura<QString> origine(const QString& codiceOrigine, qint16 selettore) override;
    Lettura<QString> densitaOlio() override;

    // The fields of a stock document; the readers below give their failures back with the
    // value, unreported.
    CampoFonte campoDocumento(int codice);
    ValoreCampo trasporto(int codice) const;
    // Field 126, the customer's column of CO_CLIFOR, read once a document.
    CampoFonte campoCliente();
    CampoFonte articoloDellaRiga(int codice);
    CampoFonte anagraficaDi(const QString& codiceAnagrafica, int codice);
    CampoFonte sede(int codice);
    CampoFonte vettore(int codice);
    // A catalogue's value with the failures of its reads, then its error as the text of the
    // field error report.
    static CampoFonte segnalato(EsitoCatalogo esito, int codice, const QString& routine);

    CacheLetture& cache_;
    QString tipoLavoro_;
    ParametriMvv mvv_;
    std::optional<Articolo> articolo_;
    std::optional<Anagrafica> anagrafica_;
    QList<Riga> righeTestata_;
    std::optional<Testata> testata_;
    std::optional<Riga> riga_;

    // Read once in a run: the articles of the rows and the parties by code (nullopt: not
    // found), the sites and the customer field of the head, the origins by code and selector,
    // the density.
    QHash<QString, std::optional<Articolo>> articoliRighe_;
    QHash<QString, std::optional<Anagrafica>> anagrafiche_;
    QHash<int, QString> sedi_;
    std::optional<QString> campoCliente_;
    QHash<QString, QString> origini_;
    std::optional<QString> densita_;
};

} // namespace ModelliDocumento
