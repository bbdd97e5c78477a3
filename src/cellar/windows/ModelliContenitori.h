#pragma once

// The lines of the vessel slots of the cellar operation window: the vessel choice combos
// (Lista_Rec_0..2) and the line lists under them (List_Mov_0..2). Each line is a row of
// values; the text in fixed columns is only how it is shown, so a reader of a chosen line
// takes the values (the whole vessel code, the capacity as a number, the lot cost).
//
// Usage (the window, one pair of models per slot):
//     ModelloContenitori contenitori[3]; ModelloListaMovimenti movimenti[3];
//     ui->Lista_Rec_0->setModel(&contenitori[0]); ui->List_Mov_0->setModel(&movimenti[0]);
//     contenitori[k].imposta(Leggi_Lista_Contenitori(...));    // line 0 stays the empty one
//     const RigaContenitore* scelta = contenitori[k].riga(ui->Lista_Rec_0->currentIndex());
//     movimenti[k].imposta(aggiornamento.carico.righe);
// The lines use the fixed-pitch font of the slots (Courier New).

#include <QAbstractListModel>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// One vessel of the choice list.
struct RigaContenitore {
    QString Cod_Rec;
    QString origineODescrizione; // Ori_Olio_Rec when the vessel has one, else Des_Rec
    double capacita = 0;         // Qta_Rec
    // The unit value of the lot of the vessel's last load, once a refresh of the slot with
    // Vis_Lot_su_Cap has found one.
    std::optional<double> costoLotto;
    QString descrizione = {}; // Des_Rec
};

// One movement of a vessel.
struct MovimentoInLista {
    QDate data;
    QString Cod_Art;
    QString segno;            // the cause's stock sign
    double quantita = 0;      // rounded to two decimals
    bool evidenziato = false; // a movement of the party of Cli_For_0: "*" separators
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
};

// One line of List_Mov: a movement (movement mode), a chosen vessel (multi-vessel mode) or
// an empty line (a chosen vessel taken away).
struct RigaListaMov {
    enum class Tipo { Vuota, Movimento, Recipiente };
    Tipo tipo = Tipo::Vuota;
    MovimentoInLista movimento; // Tipo::Movimento
    RigaContenitore recipiente; // Tipo::Recipiente

    static RigaListaMov vuota() { return {}; }
    static RigaListaMov di(MovimentoInLista m) { return {Tipo::Movimento, std::move(m), {}}; }
    static RigaListaMov di(RigaContenitore r) { return {Tipo::Recipiente, {}, std::move(r)}; }
};

// A number as plain text, decimal comma, no thousands marks ("1000", "12,5").
QString testoNumeroContenitore(double numero);

// Code in 15, "|", origin or description in 15, "|", capacity right-aligned in 6, "|" and,
// with a lot cost, the cost right-aligned in 7. Columns keep the last characters of a
// longer number and the first of a longer text.
QString lineaContenitore(const RigaContenitore& riga);
// The line as the list shows it: a longer origin or description ends in "…" within its column.
QString lineaContenitoreMostrata(const RigaContenitore& riga);
// What the line of a vessel cuts: "code - description", and " - Origine " and the origin when
// the line shows the origin.
QString suggerimentoContenitore(const RigaContenitore& riga);
// S, date "dd/MM/yyyy", S, article in 13, S, sign, S, quantity "0,00" right-aligned in 8;
// S is "*" for a marked movement, else "|".
QString lineaMovimento(const MovimentoInLista& movimento);
// "|", code in 10, "|", origin or description (trimmed) in 15, "|", capacity.
QString lineaVasoScelto(const RigaContenitore& recipiente);
// The text of a List_Mov line ("" for an empty one).
QString lineaListaMov(const RigaListaMov& riga);

// The lines of a vessel choice combo: line 0 is always the empty line (no vessel).
class ModelloContenitori : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Qt::DisplayRole gives the line text; kRuoloCodice the whole vessel code.
    static constexpr int kRuoloCodice = Qt::UserRole + 1;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    // The vessels as lines 1, 2, ...
    void imposta(std::vector<RigaContenitore> righe);
    // The vessel of a line; nullptr for the empty line 0 and outside the list.
    const RigaContenitore* riga(int indice) const;
    // The line of a vessel code, -1 when the list does not hold it.
    int indiceDi(const QString& codice) const;
    // The lot cost shown on a vessel line (nullopt takes it away).
    void impostaCostoLotto(int indice, std::optional<double> costo);
    const std::vector<RigaContenitore>& righe() const { return righe_; }

private:
    std::vector<RigaContenitore> righe_;
};

// The lines of a slot's List_Mov.
class ModelloListaMovimenti : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    void imposta(std::vector<RigaListaMov> righe);
    void accoda(RigaListaMov riga);
    // The line becomes an empty one, keeping its place.
    void svuotaRiga(int indice);
    void svuota();
    // nullptr outside the list.
    const RigaListaMov* riga(int indice) const;
    const std::vector<RigaListaMov>& righe() const { return righe_; }

private:
    std::vector<RigaListaMov> righe_;
};
