#include "hostdocs/CodiciCollegamento.h"

#include "hostdocs/TabellaImport.h"
#include "lookup/LineaLista.h"

#include <array>

namespace {

// The table of these is indexed by option number: kCodiciIva, kTipiDocumento, kClienti and
// kClassificazioneClienti point into it, so moving an entry means changing them too.
struct Opzione {
    char tipo;
    const char* didascalia;
};

// clang-format off
constexpr std::array<Opzione, TabelleCollegamento::kNumero> kOpzioni{{
    {'C', "&Piano dei Conti"},
    {'P', "&Pagamenti"},
    {'L', "&Listini"},
    {'A', "&Agenti"},
    {'I', "Codici &Iva"},
    {'O', "Tipi &Omaggi"},
    {'B', "&Banche Azienda"},
    {'D', "&Depositi"},
    {'V', "&Valute"},
    {'G', "Lin&gue"},
    {'T', "&Tipi Pagamenti"},
    {'M', "&Tipi Documento"},
    {'X', "&Anagrafe Clienti"},
    {'Z', "&Articoli"},
    {'N', "&Classific.Clienti"},
}};
// clang-format on

const QString kLavoroFornitori = QStringLiteral("02");

bool fornitori(qint16 indice, const QString& tipoLavoro) {
    return indice == TabelleCollegamento::kClienti && tipoLavoro == kLavoroFornitori;
}

} // namespace

namespace TabelleCollegamento {

QChar tipo(qint16 indice, const QString& tipoLavoro) {
    if (indice < 0 || indice >= kNumero)
        return {};
    if (fornitori(indice, tipoLavoro))
        return u'F';
    return QChar::fromLatin1(kOpzioni[static_cast<size_t>(indice)].tipo);
}

QString didascalia(qint16 indice, const QString& tipoLavoro) {
    if (indice < 0 || indice >= kNumero)
        return {};
    if (fornitori(indice, tipoLavoro))
        return QStringLiteral("Anagrafe Fornit.");
    return QString::fromUtf8(kOpzioni[static_cast<size_t>(indice)].didascalia);
}

bool visibile(qint16 indice, const QString& tipoLavoro) {
    if (tipoLavoro == kLavoroOperazioniOlio)
        return indice == kTipiDocumento;
    if (tipoLavoro == kLavoroFornitori)
        return indice != kClassificazioneClienti;
    return true;
}

// Whatever is returned here must be visible in the same mode: 11 is the one option visibile()
// accepts for oil operations, and 4 is not the one hidden for suppliers.
qint16 predefinita(const QString& tipoLavoro) {
    if (tipoLavoro == kLavoroOperazioniOlio)
        return kTipiDocumento;
    if (tipoLavoro == QStringLiteral("00") || tipoLavoro == kLavoroFornitori ||
        tipoLavoro == QStringLiteral("03"))
        return kCodiciIva;
    return 0;
}

} // namespace TabelleCollegamento

namespace LineaCodici {

QString intestazione() {
    // Uses the same width constant as linea(), so the separators of the heading stand above those
    // of the rows.
    return u'|' + QString(TabImport::kLarghezzaCodice, u' ') + u'|' +
           QString(TabImport::kLarghezzaCodice, u' ') + u'|' + QString(28, u' ');
}

QString linea(const RigaCodici& riga, bool operazioniOlio) {
    const QString esterno =
        operazioniOlio ? LineaLista::fisso(riga.codiceEsterno, TabImport::kLarghezzaOperazione) +
                             LineaLista::fisso(riga.tipoCollegato, TabImport::kLarghezzaOperazione)
                       : LineaLista::fisso(riga.codiceEsterno, TabImport::kLarghezzaCodice);
    return u'|' + LineaLista::fisso(riga.codiceHost, TabImport::kLarghezzaCodice) + u'|' + esterno +
           u'|' + riga.descrizione;
}

void leggiCodTabD(const QString& codTabD, bool operazioniOlio, RigaCodici& riga) {
    if (operazioniOlio) {
        // "GIIN AB" reads as "GIIN" and "AB"; a text of five characters or fewer leaves the linked
        // type empty.
        riga.codiceEsterno = codTabD.left(TabImport::kLarghezzaOperazione).trimmed();
        riga.tipoCollegato =
            codTabD.mid(TabImport::kLarghezzaOperazione, TabImport::kLarghezzaOperazione).trimmed();
        return;
    }
    QString codice = codTabD;
    while (codice.endsWith(u' '))
        codice.chop(1);
    riga.codiceEsterno = codice;
    // Cleared so that a row used again does not keep an earlier linked type.
    riga.tipoCollegato.clear();
}

} // namespace LineaCodici

ModelloCodici::ModelloCodici(bool operazioniOlio, QObject* parent)
    : QAbstractListModel(parent), operazioniOlio_(operazioniOlio) {}

int ModelloCodici::rowCount(const QModelIndex& parent) const {
    // A list has no children, hence 0 under a valid parent. The heading counts as a row, so an
    // empty list still has one.
    return parent.isValid() ? 0 : numeroRighe() + 1;
}

QVariant ModelloCodici::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || ruolo != Qt::DisplayRole || indice.row() > numeroRighe())
        return {};
    return linea(indice.row());
}

void ModelloCodici::imposta(QList<RigaCodici> righe) {
    // The rows must change between the two reset calls, so that views drop their old indexes.
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

const RigaCodici& ModelloCodici::riga(int linea) const {
    return righe_.at(linea - 1);
}

void ModelloCodici::aggiorna(int linea, const RigaCodici& riga) {
    righe_[linea - 1] = riga;
    // No shift by one here, unlike for righe_: model rows count the heading too.
    const QModelIndex i = index(linea);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

QString ModelloCodici::linea(int linea) const {
    if (linea == 0)
        return LineaCodici::intestazione();
    return LineaCodici::linea(riga(linea), operazioniOlio_);
}

QStringList ModelloCodici::lineeRighe() const {
    QStringList linee;
    linee.reserve(righe_.size());
    for (const RigaCodici& r : righe_)
        linee << LineaCodici::linea(r, operazioniOlio_);
    return linee;
}
