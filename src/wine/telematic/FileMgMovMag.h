#pragma once

// The records of the movement file: for each product handed over by the register scan, the
// operation record "MV" when the product opens an operation, then its product record "PR",
// with the run-log lines of an unknown vessel and of mandatory fields left empty.
//
//   RecordsMgMovMag records(impostazioni, letture);
//   std::vector<QString> righe; QStringList log; std::vector<Fallimento> riletture;
//   if (auto f = records.Prepara_Riga_MGMOVMAG(Prg_Giorno, riga, testa, Ind_Dep, righe, log,
//                                              riletture)) ...stop: the run shows f...

#include "hostdb/Esito.h"
#include "suitedb/CategorieVino.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/ScansioneRegistroCantina.h"
#include "wine/telematic/RecordMipaaf.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// What the movement file takes from the window and the parameters.
struct ImpostazioniMgMovMag {
    QChar separatore = u';';
    QString Cod_CUAA;
    QString Stabilimento_Corrente;
    qint32 Ultimo_Prg = 0;
    bool Cod_Esonero = false;
    QString Cli_Cons_Finali;
    bool Includi_Anagrafiche_Confezionato = false;
    QStringList Clienti_Depositi; // per depot list entry, "" for none
};

// The wine free fields of an article; nullopt where the reader finds no value.
struct ArticoloMgMovMag {
    QString categoria;
    QString numeroCertificato;      // selector 27
    QString dataCertificato;        // selector 28, "dd/mm/yyyy" or ""
    QString statoVino;              // selector 29
    std::optional<QString> partita; // selector 30
    std::optional<QString> giorni;  // selector 31
    std::optional<QString> tagli;   // selector 32, characters 1-7 of des_campo_libero21
};

struct VoceMipaaf {
    QString desTab1;
    QString desTab2; // trimmed
    QString segnoOpz;
};

// The readers the records need; each kErroreDb with its failure, unreported.
class LettureMgMovMag {
public:
    virtual ~LettureMgMovMag() = default;
    // kNonTrovato: no such article (every value empty).
    virtual Lettura<ArticoloMgMovMag> articolo(const QString& codArt) = 0;
    // kNonTrovato: no such category.
    virtual Lettura<VettoreCategoria> categoria(const QString& codCat) = 0;
    virtual Lettura<VoceMipaaf> voceMipaaf(const QString& codTab, const QString& codice) = 0;
    // kTrovato when the vessel exists.
    virtual Lettura<bool> vaso(const QString& codice) = 0;
    // ind_tipo_diciva of a customer, trimmed.
    virtual Lettura<QString> tipoDiciva(const QString& cliente) = 0;
    // "1" bulk, "2" packaged, "3" bottled, "0" other.
    virtual Lettura<QString> tipoConfezione(const QString& codArt) = 0;
};

// The category of an article's values, its code trimmed: kNonTrovato also when it has none.
Lettura<VettoreCategoria> categoriaDi(LettureMgMovMag& letture, const ArticoloMgMovMag& articolo);
// The attributes of a category read: all empty when it was not found.
const VettoreCategoria& attributiDi(const Lettura<VettoreCategoria>& categoria);

// Elenca_Campi_Obbligatori: the mandatory "MV" and "PR" fields of an operation.
struct CampiObbligatori {
    QString mv;          // "10" and/or "11"
    QString pr;          // "03" to "40"
    bool testataUnica{}; // "TAGL", "CASD", "SUPE"
};
CampiObbligatori Elenca_Campi_Obbligatori(const QString& maschera, const QString& segno,
                                          const QString& codiceOperazione, qint16 numeroSerie);

// "PR" field 29 from the category's practice code and the article's batch and cut codes.
QString praticheEnologiche(const QString& praticaCategoria, const ArticoloMgMovMag& articolo);

// Fields of a record built once for many records, with the mandatory ones they leave empty
// (" N-label-" each).
struct BloccoMgMovMag {
    RecordMipaaf campi{u';'};
    QString mancanti;
};

// The records of one run: an article's values, those of its category and the MIPAAF rows are
// taken to stay as they are while the object lives, so that an operation's mandatory fields
// are listed once per operation and series, and the part of "PR" an article makes once per
// article and list of mandatory fields.
class RecordsMgMovMag {
public:
    RecordsMgMovMag(const ImpostazioniMgMovMag& impostazioni, LettureMgMovMag& letture)
        : imp_(impostazioni), letture_(letture) {}

    // The lines of one product, in file order, and the run-log lines. Prg_Giorno grows by one
    // before each "MV". The failure of a reader that stops the product is given back; those of
    // the MIPAAF rows that only leave a field empty are added to riletture, in order. Neither
    // is reported.
    std::optional<Fallimento> Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno, const RigaTelematica& riga,
                                                    const TestataRegistro& testa,
                                                    std::optional<int> Ind_Dep,
                                                    std::vector<QString>& righe, QStringList& log,
                                                    std::vector<Fallimento>& riletture);

private:
    struct Prodotto;
    // "PR" fields 3-29 and 32-39, which come from the article and its category alone.
    struct BlocchiProdotto {
        BloccoMgMovMag caratteristiche;
        BloccoMgMovMag invecchiamento;
    };
    BlocchiProdotto blocchiProdotto(const Prodotto& p, std::vector<Fallimento>& riletture);
    std::optional<Fallimento> rigaMV(const Prodotto& p, qint16 Prg_Giorno,
                                     std::vector<QString>& righe, QStringList& log);
    void rigaPR(const Prodotto& p, std::vector<QString>& righe, QStringList& log,
                std::vector<Fallimento>& riletture);
    void segnalaMancanti(const Prodotto& p, const QString& mancanti, QStringList& log) const;

    const ImpostazioniMgMovMag& imp_;
    LettureMgMovMag& letture_;
    QHash<std::pair<QString, QString>, BlocchiProdotto> blocchi_;     // by article, "PR" fields
    QHash<std::pair<QString, qint16>, CampiObbligatori> obbligatori_; // by operation, series
};
