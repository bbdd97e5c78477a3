/*
 * Describes the 25 attribute fields of a wine category in one table and derives from the field
 * number how a text is treated. normalizza rewrites a text when its field is left, haTabella and
 * tabella pick the lookup list, and numerico marks the fields that hold numbers. controllaSalva
 * then goes through the window's texts and stops at the first failure, using numeroValido for the
 * number fields. The functions keep no state between calls.
 */
#include "wine/master/CampiCategoriaVino.h"

#include "core/FiltriTasti.h"
#include "platform/ConversioniNumeriche.h"

namespace CampiCategoriaVino {

namespace {

constexpr qint16 T = TipoCampo::Testo;
constexpr qint16 D = TipoCampo::DecimaleConVirgola;

// The empty element 0 lets the field number be the index, so Nc_5 is element 5. Inserting or
// moving a row shifts the numbers used in haTabella, numerico, normalizza and the constants below.
const std::array<Campo, kNumeroCampi + 1> kCampiCategoria{{
    {},
    {QStringLiteral("Annata"), 4, D, true, QStringLiteral("Annata di produzione se prevista")},
    {QStringLiteral("Categoria"), 3, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Codice della categoria del prodotto (Tabella 6.2)")},
    {QStringLiteral("Pratiche Enolog."), 3, T, true,
     QStringLiteral(
         "F8=Car./Var F6=Lista - Codice della pratica enologica adottata (Tabella 6.3)")},
    {QStringLiteral("Zona Viticola"), 2, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Zona Viticola del Vino (Tabella 6.4)")},
    {QStringLiteral("Classificazione"), 1, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Classificazione del prodotto (Tabella 6.5)")},
    {QStringLiteral("Colore"), 1, D, true, QString()},
    {QStringLiteral("Menzione Trad."), 3, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Mensione Tradizionale del prodotto (Tabella 6.7)")},
    {QStringLiteral("Nome DOP/IGP"), 10, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Denominazione DOP/IGP (Tabella 6.8)")},
    {QStringLiteral("Varietà"), 3, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Varietà (Fonte Agea) (Tabella 6.9)")},
    {QStringLiteral("Provenienza"), 2, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Provenienza del Prodotto (Tabella 6.10)")},
    {QStringLiteral("Tenore Zuccheri"), 2, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Tenore degli Zuccheri sul prodotto (Tabella 6.11)")},
    {QStringLiteral("Codice Vigna"), 10, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Codice della Vigna di Produzione")},
    {QStringLiteral("Filler2"), 3, T, false, QString()},
    {QStringLiteral("Esonero/Deroga"), 2, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Obbligo Deroga (Tabella 6.14)")},
    {QStringLiteral("Biologico"), 2, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Tipo Biologico (Tabella 6.15)")},
    {QStringLiteral("Atto/Certificato"), 2, D, true,
     QStringLiteral("F8=Car./Var F6=Lista - Stato del prodotto (Tabella 6.16). Viene attribuito "
                    "ai vini che non hanno stesso campo valorizzato sulla anagrafica.")},
    {QStringLiteral("E-Bacchus"), 9, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - E-Bacchus fonte UE (Tabella 6.17- omettere nel "
                    "codice il prefisso \"PDO-\")")},
    {QStringLiteral("Sottozona Am.va"), 9, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Sottozona/Zona Ammministrativa (Tabella 6.18)")},
    {QStringLiteral("Altre Varietà"), 10, T, false,
     QStringLiteral("F8=Car./Var F6=Lista - Altre Varietà (Tabella no MIPAAF)")},
    {QStringLiteral("Origine Uve"), 3, T, true,
     QStringLiteral("F8=Car./Var F6=Lista - Tabella Codici Paesi ISO 3166-1")},
    {QStringLiteral("Percentuale IGP"), 6, D, false,
     QStringLiteral("Percentuale di IGP nel formatto nn,nn")},
    {QStringLiteral("Massa Volumica"), 8, D, true, QStringLiteral("Massa Volumica (densità)")},
    {QStringLiteral("Titolo Alcometrico:Totale"), 7, D, false,
     QStringLiteral("Titolo alcometrico (gradazione alcolica) totale")},
    {QStringLiteral("Potenziale"), 7, D, false,
     QStringLiteral("Titolo alcometrico (gradazione alcolica) potenziale")},
    {QStringLiteral("Effettivo"), 7, D, false,
     QStringLiteral("Titolo alcometrico (gradazione alcolica) Effettivo")},
}};

constexpr int kCampoMassaVolumica = 22;
constexpr int kCampoCategoria = 2;
constexpr int kCampoBacchus = 17;
const QString kPrefissoBacchus = QStringLiteral("PDO-");

// QString::number writes a dot and no thousands separator, so the replacement touches just the
// decimal point: 12.5 with two decimals gives "12,50".
QString conVirgola(double numero, int decimali) {
    return QString::number(numero, 'f', decimali).replace(u'.', u',');
}

} // namespace

// The bounds check of at() throws for 26 and, after the cast to size_t, for a negative index; 0
// returns the empty entry.
const Campo& campo(int indice) {
    return kCampiCategoria.at(static_cast<size_t>(indice));
}

bool haTabella(int indice) {
    return indice >= 2 && indice <= 20 && indice != 13;
}

bool numerico(int indice) {
    return indice >= 21 && indice <= kNumeroCampi;
}

// Field 8 gives "008" and field 16 gives "016".
QString tabella(int indice) {
    return QStringLiteral("%1").arg(indice, 3, 10, QLatin1Char('0'));
}

// Blank passes, so the number fields are optional at save time.
bool numeroValido(const QString& testo) {
    return testo.trimmed().isEmpty() || ConversioniNumeriche::numeroItaliano(testo).has_value();
}

// Upper-casing comes before the prefix test, so "pdo-a1234" typed in field 17 becomes "A1234". A
// number that cannot be parsed falls through to the end, trimmed and upper-cased, to be refused
// later by controllaSalva.
QString normalizza(int indice, const QString& testo) {
    QString valore = testo.trimmed().toUpper();
    if (valore.isEmpty())
        return valore;
    // Padding applies to a single character: "5" becomes "05", while "12" and a three-character
    // code stay as they are.
    if ((indice == 2 || indice == 3 || indice == 10) && valore.size() == 1)
        return u'0' + valore;
    if (indice == kCampoBacchus && valore.startsWith(kPrefissoBacchus))
        return valore.mid(kPrefissoBacchus.size());
    if (numerico(indice)) {
        const auto numero = ConversioniNumeriche::numeroItaliano(valore);
        // Field 22 keeps four decimals, so "0,99" becomes "0,9900"; in field 21 the same text
        // stays "0,99".
        if (numero)
            return conVirgola(*numero, indice == kCampoMassaVolumica ? 4 : 2);
    }
    return valore;
}

// The list receives one string, the three digits of the table followed by the text: field 8 with "
// 12 " gives "00812".
QString filtroLista(int indice, const QString& testo) {
    return tabella(indice) + testo.trimmed();
}

QString codiceInesistente(const QString& codice) {
    return QStringLiteral("Il codice  <") + codice +
           QStringLiteral("> non Esiste. Digitate il tasto <F8> per caricarlo");
}

QString mancaCodiceNuovo(int indice) {
    return QStringLiteral("Inserire Il Codice da attribuire alla Tabella(Vedi Tab.Mipaaf 6.%1)")
        .arg(indice);
}

QString mancaDescrizioneNuova(int indice) {
    return QStringLiteral("Inserire la descrizione della Tabella (Vedi Tab.Mipaaf 6.%1)")
        .arg(indice);
}

// arg() binds to the last literal alone, before the joining, so a "%1" typed in the code or
// description is not taken as a placeholder.
QString confermaNuovoCodice(const QString& codice, const QString& descrizione, int indice) {
    return QStringLiteral("Confermi il caricamento del nuovo codice <") + codice +
           QStringLiteral("> - ") + descrizione +
           QStringLiteral(" nella tabella MIPAAF 6. %1 ?").arg(indice);
}

QString confermaSovrascrittura(const QString& codice, const QString& descrizione) {
    return QStringLiteral("Il codice <") + codice + QStringLiteral("> - ") + descrizione +
           QStringLiteral(" già esiste. Vuoi sovrascriverla? ");
}

QString promemoriaTabella008() {
    return QStringLiteral("completare il caricamento della tabella con il codice 2 da Tabelle "
                          "MIPAAF, Tab. 008 Nomi DOP/IGP (Fonte Agea) ");
}

} // namespace CampiCategoriaVino

EsitoSalva controllaSalva(const DatiCategoria& dati) {
    using namespace CampiCategoriaVino;
    if (dati.codice.trimmed().isEmpty())
        return {1, QStringLiteral("Il codice della Record non può essere nullo."),
                QStringLiteral("Cod_Rec")};
    if (dati.descrizione.trimmed().isEmpty())
        return {2, QStringLiteral("La descrizione della Categoria non può essere nulla."),
                QStringLiteral("Des_Tab")};
    if (dati.campi[kCampoCategoria].trimmed().isEmpty())
        return {3, QStringLiteral("La Categoria MIPAAF di Appartenenza è Obbligatoria."),
                QStringLiteral("Nc_2")};
    // The sample row starts with its code in the first 15 characters. With a row beginning with
    // "ROSSO" padded to 15, saving "BIANCO" as sample is refused with 4, while saving "ROSSO"
    // again passes, as does a category not marked as sample.
    const QString codiceCampione = dati.rigaCampione.left(15).trimmed();
    if (!dati.rigaCampione.isEmpty() && dati.campione && codiceCampione != dati.codice.trimmed())
        return {4,
                QStringLiteral("Esiste già la Categoria <") + codiceCampione +
                    QStringLiteral("> come Categoria Campione. Impossibile salvare il Record."),
                QStringLiteral("Tp_Default")};
    // The first number field that fails ends the loop and gets the focus through its control name,
    // such as Nc_21.
    for (int i = 21; i <= kNumeroCampi; ++i)
        if (!numeroValido(dati.campi[static_cast<size_t>(i)]))
            return {5,
                    QStringLiteral("Il campo <") + campo(i).etichetta +
                        QStringLiteral("> deve contenere un numero (es. 12,50)."),
                    QStringLiteral("Nc_%1").arg(i)};
    return {};
}
