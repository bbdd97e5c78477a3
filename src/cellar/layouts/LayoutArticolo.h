#pragma once

// The layout of a product frame for the article entered in it (Personalizza_Form_Da_articolo
// with its wine, oil and lot steps), as a value: the controls to change, the new lot flags and
// oil product class, and the information messages to show (titled with the window's caption,
// in order). The article's data come in as values (leggiDatiArticoloLayout reads them).
//
//     const EsitoLayoutArticolo r = Personalizza_Form_Da_articolo(
//         contestoHost(contesto), stato.settore, frame, codArt,
//         StatoLayoutArticolo::di(stato, Cod_Doc->text()),
//         {Cod_Art_0->text(), Cod_Art_1->text(), Num_Doc_2->text(), Num_Doc_3->text()});
//     riporta(host, r.fallimenti);
//     for (const QString& m : r.messaggi) dialoghi.messaggio(m, caption, Icona::Informazione);
//     applicaLayout(finestra, r.layout);
//     r.applica(stato);   // Gest_Lotti, Obbligo_Lotto, Tipo_Prodotto_Olio

#include "cellar/layouts/LayoutControlli.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

struct ContestoHost;

// What the layouts read of the window state.
struct StatoLayoutArticolo {
    std::array<qint16, 3> Gest_Lotti{};
    std::array<qint16, 3> Obbligo_Lotto{};
    qint16 Tipo_Prodotto_Olio = 0;
    qint16 Ind_Operazione = 0;
    QString codDoc;           // the document type in Cod_Doc
    QString Op_Olio_Corrente; // the oil operation configuration in force
    std::array<QString, 5> Gruppi_Merce;

    // From a window state with members of the same names.
    template <typename Stato>
    static StatoLayoutArticolo di(const Stato& stato, const QString& codDoc) {
        StatoLayoutArticolo s;
        for (int i = 0; i < 3; ++i) {
            s.Gest_Lotti[i] = stato.Gest_Lotti[i];
            s.Obbligo_Lotto[i] = stato.Obbligo_Lotto[i];
        }
        s.Tipo_Prodotto_Olio = stato.Tipo_Prodotto_Olio;
        s.Ind_Operazione = stato.Ind_Operazione;
        s.codDoc = codDoc;
        s.Op_Olio_Corrente = stato.Op_Olio_Corrente;
        for (int i = 0; i < 5; ++i)
            s.Gruppi_Merce[i] = stato.Gruppi_Merce[i];
        return s;
    }
};

// The article's data; unreadable values are nullopt or "".
struct DatiArticoloLayout {
    std::optional<qint16> gestioneLotti; // flg_gest_lotti
    QString sottogruppo;                 // cod_sgrumerc
    QString praticaEnologica;            // wine: the practice of the article's category
    QString partita;                     // wine: the linked ageing batch
    std::vector<Fallimento> fallimenti;  // the failed reads in order, for the window to show
};

// The lot boxes of the load and unload frames and the own lot of the article in each frame
// (nullopt when the frame has no article or the article no lot).
struct LottiFrame {
    QString Num_Doc_2;
    QString Num_Doc_3;
    std::optional<QString> lottoCarico;
    std::optional<QString> lottoScarico;
};

struct EsitoLayoutArticolo {
    LayoutControlli layout;
    std::array<qint16, 3> Gest_Lotti{};
    std::array<qint16, 3> Obbligo_Lotto{};
    qint16 Tipo_Prodotto_Olio = 0;
    QStringList messaggi;
    // The failed reads of the article and its lots in order, to show before the messages.
    std::vector<Fallimento> fallimenti;

    // Copies the lot flags and the oil product class into a window state with members of the
    // same names.
    template <typename Stato> void applica(Stato& stato) const {
        for (int i = 0; i < 3; ++i) {
            stato.Gest_Lotti[i] = Gest_Lotti[i];
            stato.Obbligo_Lotto[i] = Obbligo_Lotto[i];
        }
        stato.Tipo_Prodotto_Olio = Tipo_Prodotto_Olio;
    }
};

// frame 0 load, 1 unload, 2 third. Nothing for an empty article code or a work mode other
// than "00" (wine) and "01" (oil).
EsitoLayoutArticolo Personalizza_Form_Da_articolo(const QString& tipoLavoro, int frame,
                                                  const QString& codArt,
                                                  const StatoLayoutArticolo& stato,
                                                  const DatiArticoloLayout& articolo,
                                                  const LottiFrame& lotti);
EsitoLayoutArticolo Personalizza_Form_x_Vino(int frame, const QString& codArt,
                                             const StatoLayoutArticolo& stato,
                                             const DatiArticoloLayout& articolo,
                                             const LottiFrame& lotti);
EsitoLayoutArticolo Personalizza_Form_x_Olio(int frame, const StatoLayoutArticolo& stato,
                                             const DatiArticoloLayout& articolo,
                                             const LottiFrame& lotti);
// The lot boxes from the lot requirements of the load and unload frames.
LayoutControlli Personalizza_Form_x_Lotti(const std::array<qint16, 3>& obbligoLotto,
                                          const LottiFrame& lotti);

// What the article layout reads of the window's boxes.
struct CampiArticolo {
    QString Cod_Art_0;
    QString Cod_Art_1;
    QString Num_Doc_2;
    QString Num_Doc_3;
};
// The same, reading the article's data and the own lots of the load and unload articles
// (the latter only for an empty lot box); a failed read is left in fallimenti, unreported.
EsitoLayoutArticolo Personalizza_Form_Da_articolo(const ContestoHost& contesto,
                                                  const QString& tipoLavoro, int frame,
                                                  const QString& codArt,
                                                  const StatoLayoutArticolo& stato,
                                                  const CampiArticolo& campi);

// The article's data the layouts read (category practice and batch in the wine sector only).
DatiArticoloLayout leggiDatiArticoloLayout(const ContestoHost& contesto, const QString& codArt,
                                           bool olio);
// The article's own lot (des_campo_libero5); not found for an empty code or no lot.
Lettura<QString> lottoArticolo(const ContestoHost& contesto, const QString& codArt);
