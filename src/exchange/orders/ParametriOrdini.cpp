/*
 * Builds, normalises and checks the parameter records of the two order windows as plain arrays, in
 * which index n is box n; the controlla functions report the first box that stops a save, or campo
 * 0.
 */
#include "exchange/orders/ParametriOrdini.h"

#include "platform/Percorsi.h"

VettoreParametri predefinitoExportOrdini() {
    VettoreParametri v{};
    v[1] = QStringLiteral("Export Ordini/Impegni");
    return v;
}

VettoreParametri predefinitoImportDdt() {
    VettoreParametri v{};
    v[1] = QStringLiteral("Import DDT da Prg Esterni");
    return v;
}

QString parametroOrdiniLasciato(int campo, const QString& testo) {
    if (campo == 4)
        return cartellaConSeparatore(testo.trimmed());
    return testo.trimmed().toUpper();
}

ControlloParametriOrdini controllaExportOrdini(const VettoreParametri& caselle) {
    // The first empty box ends the loop; one holding just blanks counts as empty.
    for (int i = 1; i <= 10; ++i) {
        if (caselle[std::size_t(i)].trimmed().isEmpty())
            return {i, QStringLiteral("Occorre impostare compilare tutti i parametri di Export")};
    }
    if (!caselle[10].trimmed().startsWith(u'.'))
        return {10, QStringLiteral("La estensione dei file deve cominciare con il carattere <.>")};
    return {};
}

ControlloParametriOrdini controllaImportDdt(const VettoreParametri& caselle) {
    for (int i = 1; i <= 9; ++i) {
        if (i != 7 && caselle[std::size_t(i)].trimmed().isEmpty())
            return {i, QStringLiteral("Occorre impostare compilare tutti i parametri di Import")};
    }
    return {};
}

VettoreParametri recordOrdiniDaCaselle(const VettoreParametri& letto,
                                       const VettoreParametri& caselle, int ultimo) {
    VettoreParametri record = letto;
    // With ultimo 9, field 10 keeps what letto held.
    for (int i = 1; i <= ultimo; ++i)
        record[std::size_t(i)] = caselle[std::size_t(i)];
    record[4] = cartellaConSeparatore(record[4]);
    // A null QString is bound as SQL NULL, so null fields become empty text before the save.
    for (QString& campo : record)
        if (campo.isNull())
            campo = QStringLiteral("");
    return record;
}
