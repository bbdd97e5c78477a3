/*
 * Turns the rows of the vessel slots into fixed-column text and serves them to Qt views through
 * two list models. The free functions build the text on each data request, so the stored rows keep
 * their full values. The vessel model puts an empty line ahead of its rows, so its line numbers
 * run one above the vector's indexes, while the movement model maps lines to rows one to one.
 * Changes go through the models' own methods, which send the signals the views depend on.
 */
#include "cellar/windows/ModelliContenitori.h"

#include "core/ColonneElenco.h"
#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"

namespace {

// Padded with blanks or cut to n characters.
QString inColonna(const QString& testo, int n) {
    return testo.leftJustified(n, u' ', true);
}

// Right-aligned in n characters; a longer text keeps its last n.
QString aDestra(const QString& testo, int n) {
    // The width wins over the value: 1234567 in six columns shows 234567.
    return testo.rightJustified(n, u' ').right(n);
}

// "0.00" with the decimal comma: 600 -> "600,00", -0.5 -> "-0,50".
QString dueDecimali(double numero) {
    QString cifre = cifreArrotondate(numero, 2);
    cifre.replace(u'.', u',');
    // The minus is added only when rounding leaves something to sign: -0.001 shows as "0,00", not
    // "-0,00".
    if (numero < 0 && cifre != QLatin1String("0,00"))
        cifre.prepend(u'-');
    return cifre;
}

} // namespace

QString testoNumeroContenitore(double numero) {
    return ValoriHost::testoNumero(numero);
}

namespace {

// The description goes in as it comes, so the caller must pass exactly 15 characters or the
// columns after it shift. The last bar is there even without a lot cost.
QString lineaConDescrizione(const RigaContenitore& riga, const QString& descrizione) {
    QString linea = inColonna(riga.Cod_Rec, 15) + u'|' + descrizione + u'|' +
                    aDestra(testoNumeroContenitore(riga.capacita), 6) + u'|';
    if (riga.costoLotto)
        linea += aDestra(testoNumeroContenitore(*riga.costoLotto), 7);
    return linea;
}

} // namespace

QString lineaContenitore(const RigaContenitore& riga) {
    return lineaConDescrizione(riga, inColonna(riga.origineODescrizione, 15));
}

QString lineaContenitoreMostrata(const RigaContenitore& riga) {
    return lineaConDescrizione(riga, colonnaTroncata(riga.origineODescrizione, 15));
}

QString suggerimentoContenitore(const RigaContenitore& riga) {
    QString testo = riga.Cod_Rec.trimmed() + QStringLiteral(" - ") + riga.descrizione.trimmed();
    if (riga.origineODescrizione != riga.descrizione)
        testo += QStringLiteral(" - Origine ") + riga.origineODescrizione.trimmed();
    return testo;
}

QString lineaMovimento(const MovimentoInLista& movimento) {
    const QChar s = movimento.evidenziato ? u'*' : u'|';
    return s + movimento.data.toString(QStringLiteral("dd/MM/yyyy")) + s +
           inColonna(movimento.Cod_Art, 13) + s + inColonna(movimento.segno, 1) + s +
           aDestra(dueDecimali(movimento.quantita), 8);
}

QString lineaVasoScelto(const RigaContenitore& recipiente) {
    return u'|' + inColonna(recipiente.Cod_Rec, 10) + u'|' +
           inColonna(recipiente.origineODescrizione.trimmed(), 15) + u'|' +
           testoNumeroContenitore(recipiente.capacita);
}

QString lineaListaMov(const RigaListaMov& riga) {
    switch (riga.tipo) {
    case RigaListaMov::Tipo::Movimento:
        return lineaMovimento(riga.movimento);
    case RigaListaMov::Tipo::Recipiente:
        return lineaVasoScelto(riga.recipiente);
    case RigaListaMov::Tipo::Vuota:
        break;
    }
    return QString();
}

// --- ModelloContenitori ---

int ModelloContenitori::rowCount(const QModelIndex& padre) const {
    // The list is flat, so a valid parent has no children; the added one is the empty line, there
    // even with no vessels.
    return padre.isValid() ? 0 : static_cast<int>(righe_.size()) + 1;
}

QVariant ModelloContenitori::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const RigaContenitore* r = riga(indice.row());
    if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole)
        return r ? lineaContenitoreMostrata(*r) : QString();
    if (ruolo == Qt::ToolTipRole)
        return r ? suggerimentoContenitore(*r) : QString();
    if (ruolo == kRuoloCodice)
        return r ? r->Cod_Rec : QString();
    return {};
}

void ModelloContenitori::imposta(std::vector<RigaContenitore> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

const RigaContenitore* ModelloContenitori::riga(int indice) const {
    if (indice < 1 || indice > static_cast<int>(righe_.size()))
        return nullptr;
    return &righe_[static_cast<size_t>(indice - 1)];
}

// Compares the code exactly, blanks and case included, and gives the first line when a code occurs
// twice: a match in righe_[0] returns 1.
int ModelloContenitori::indiceDi(const QString& codice) const {
    for (size_t i = 0; i < righe_.size(); ++i)
        if (righe_[i].Cod_Rec == codice)
            return static_cast<int>(i) + 1;
    return -1;
}

void ModelloContenitori::impostaCostoLotto(int indice, std::optional<double> costo) {
    if (indice < 1 || indice > static_cast<int>(righe_.size()))
        return;
    righe_[static_cast<size_t>(indice - 1)].costoLotto = costo;
    // Announces the one changed line instead of resetting the model, so a view keeps its current
    // line.
    const QModelIndex i = index(indice);
    emit dataChanged(i, i);
}

// --- ModelloListaMovimenti ---

int ModelloListaMovimenti::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(righe_.size());
}

QVariant ModelloListaMovimenti::data(const QModelIndex& indice, int ruolo) const {
    const RigaListaMov* r = indice.isValid() ? riga(indice.row()) : nullptr;
    if (!r)
        return {};
    if (ruolo == Qt::DisplayRole)
        return lineaListaMov(*r);
    return {};
}

void ModelloListaMovimenti::imposta(std::vector<RigaListaMov> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

void ModelloListaMovimenti::accoda(RigaListaMov riga) {
    const int n = static_cast<int>(righe_.size());
    // The new line takes the old size as its index, and Qt must be told before the vector grows.
    beginInsertRows(QModelIndex(), n, n);
    righe_.push_back(std::move(riga));
    endInsertRows();
}

void ModelloListaMovimenti::svuotaRiga(int indice) {
    if (indice < 0 || indice >= static_cast<int>(righe_.size()))
        return;
    // Overwritten, not erased, so that the lines after it keep their numbers.
    righe_[static_cast<size_t>(indice)] = RigaListaMov::vuota();
    const QModelIndex i = index(indice);
    emit dataChanged(i, i);
}

void ModelloListaMovimenti::svuota() {
    imposta({});
}

const RigaListaMov* ModelloListaMovimenti::riga(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(righe_.size()))
        return nullptr;
    return &righe_[static_cast<size_t>(indice)];
}
