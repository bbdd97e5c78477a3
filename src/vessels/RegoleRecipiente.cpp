#include "vessels/RegoleRecipiente.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

CodiceRecipiente normalizzaCodice(const QString& testo) {
    QString codice = testo;
    Elimina_Car_Speciali(codice);
    codice = codice.trimmed().toUpper().left(RegoleRecipiente::kLunghezzaCodice).trimmed();
    return {codice, codice.contains(u' ') ? RegoleRecipiente::kAvvisoSpazio : QString()};
}

QStringList vociTipoRecipiente(bool olio) {
    if (olio)
        return {QString(17, u' '),
                QStringLiteral("01 - acciaio inossidabile 1"),
                QStringLiteral("02 - vasca inter.porcellata"),
                QStringLiteral("03 - vasca acciaio interrata"),
                QStringLiteral("04 - acciaio inossidabile 2"),
                QStringLiteral("05 - acciaio inossidabile 3")};
    return {QString(17, u' '),
            QStringLiteral("A  - Acciaio"),
            QStringLiteral("B  - Cemento"),
            QStringLiteral("C  - Legno"),
            QStringLiteral("D  - Vetroresina"),
            QStringLiteral("E  - Altro")};
}

int indiceTipoRecipiente(bool olio, const QString& Tip_Rec) {
    const QString codice = Tip_Rec.trimmed();
    int indice = -1;
    if (olio)
        indice = codice.toInt();
    else if (codice.isEmpty())
        indice = 1;
    else if (codice.front().unicode() < 65)
        indice = codice.toInt();
    else
        indice = codice.front().unicode() - 64;
    return indice >= 0 && indice <= 5 ? indice : -1;
}

QString codiceTipoRecipiente(const QString& voce) {
    return voce.left(2).trimmed();
}

QStringList vociTipoSilos() {
    return {QStringLiteral("0 - Silos (normale)"), QStringLiteral("1 - Cumulativo (cisternini) "),
            QStringLiteral("2 - Autocisterna Proprietà"),
            QStringLiteral("3 - Autocisterna Fornitore "),
            QStringLiteral("4 - Autocisterna Vettore")};
}

QStringList vociBevanda() {
    return {QStringLiteral("00 - Vino "), QStringLiteral("01 - Olio"), QStringLiteral("02 - Birra"),
            QStringLiteral("03 - Aceto"), QStringLiteral("04 - Altro")};
}

int indiceBevanda(const QString& codice) {
    const int indice = codice.trimmed().toInt();
    return indice >= 0 && indice <= 4 ? indice : -1;
}

QString codiceBevanda(const QString& voce) {
    return voce.left(2);
}

QString Clib1_Rec(const QString& voceSilos, const QString& numero) {
    const QString testo = voceSilos.left(1) + numero.left(RegoleRecipiente::kLunghezzaCodice);
    return testo.isEmpty() ? QStringLiteral("0") : testo;
}

int indiceSilos(const QString& Clib1_Rec) {
    const int indice = Clib1_Rec.left(1).toInt();
    return indice >= 0 && indice <= 4 ? indice : 0;
}

QString numeroSilos(const QString& Clib1_Rec) {
    return Clib1_Rec.mid(1, 11);
}

QString etichettaNumeroSilos(int tipo) {
    if (tipo <= 0)
        return {};
    return tipo == 1 ? QStringLiteral("Numero") : QStringLiteral("Targa:");
}

QString codiceFornitore(const QString& testo) {
    const QString codice = testo.trimmed();
    if (codice.isEmpty() || ValoriHost::numeroIniziale(codice) == 0)
        return codice;
    return (QStringLiteral("000000") + codice).right(6);
}

QString capacitaUscita(const QString& testo) {
    const QString capacita = testo.trimmed();
    return capacita.isEmpty() ? QStringLiteral("0") : capacita;
}

QString suggerimentoCapacitaOlio(const QString& capacita, const QString& densita) {
    const double d = ConversioniNumeriche::numeroDecimale(densita.trimmed()).value_or(0);
    const double c = ConversioniNumeriche::numeroItaliano(capacita.trimmed()).value_or(0);
    const double litri = d != 0 ? Arrotonda_Due_Decimali(c / d) : 0;
    return RegoleRecipiente::kSuggerimentoCapacitaOlio + ValoriHost::testoNumero(litri);
}

std::optional<RifiutoSalvataggio> Controlla_Salva_Recipiente(const QString& codice,
                                                             const QString& descrizione,
                                                             const QString& capacita) {
    if (codice.trimmed().isEmpty())
        return RifiutoSalvataggio{QStringLiteral("Il codice della Record non può essere nullo."),
                                  CampoRecipiente::Codice};
    if (descrizione.trimmed().isEmpty())
        return RifiutoSalvataggio{
            QStringLiteral("La descrizione della Tabella non può essere nulla."),
            CampoRecipiente::Descrizione};
    if (capacita.isEmpty() || capacita == QLatin1String("0"))
        return RifiutoSalvataggio{
            QStringLiteral("La capacità del contenitore non può essere nulla."),
            CampoRecipiente::Capacita};
    return std::nullopt;
}
