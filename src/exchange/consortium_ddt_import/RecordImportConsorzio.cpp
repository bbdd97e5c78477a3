#include "exchange/consortium_ddt_import/RecordImportConsorzio.h"

namespace {

constexpr int kCampoConsorzio = 30;

// The group columns: position (from 0) and width in the field, the box's offset.
constexpr struct {
    int posizione;
    int larghezza;
} kColonneGruppoConsorzio[] = {{0, 10}, {10, 10}, {20, 3}, {23, 3}, {26, 4}};

const char* const kFormatiConsorzio[] = {"0,375", "0,50", "0,75", "1,50", "3", "5"};

QString pienoConsorzio(const QString& campo) {
    return campo.leftJustified(kCampoConsorzio, u' ');
}

} // namespace

VettoreParametri recordPredefinitoImportConsorzio() {
    VettoreParametri r{};
    r[1] = QStringLiteral("Creazione DDT da file TXT");
    r[4] = QStringLiteral("C:\\EXPORT\\");
    return r;
}

VettoreParametri recordPredefinitoNoteConsorzio() {
    VettoreParametri r{};
    r[1] = QStringLiteral("Art. 44  Regolamento  Interno-");
    r[2] = QStringLiteral("Delibera Cda del 15/10/2008");
    r[3] = QStringLiteral("EMESSO DA WALMORIKA SRL");
    return r;
}

void boxDaRecordImportConsorzio(const VettoreParametri& record, Consorzio::BoxConsorzio& box) {
    for (int campo = 1; campo <= 5; ++campo)
        box[std::size_t(campo)] = record[std::size_t(campo)].trimmed();
    for (int g = 0; g < 2; ++g) {
        const QString pieno = pienoConsorzio(record[std::size_t(6 + g)]);
        for (int c = 0; c < 5; ++c)
            box[std::size_t(6 + 5 * g + c)] =
                pieno
                    .mid(kColonneGruppoConsorzio[c].posizione, kColonneGruppoConsorzio[c].larghezza)
                    .trimmed();
    }
    for (int r = 0; r < 6; ++r) {
        QString pieno = pienoConsorzio(record[std::size_t(8 + r)]);
        if (pieno.size() >= kCampoConsorzio && pieno[kCampoConsorzio - 1] == u'*')
            pieno[kCampoConsorzio - 1] = u' ';
        for (int c = 0; c < 5; ++c)
            box[std::size_t(16 + 5 * r + c)] = pieno.mid(6 * c, 6).trimmed();
        if (box[std::size_t(16 + 5 * r)].isEmpty())
            box[std::size_t(16 + 5 * r)] = QLatin1String(kFormatiConsorzio[r]);
    }
    const QString maggiorazione = pienoConsorzio(record[14]);
    box[0] = maggiorazione.left(6).trimmed();
    box[46] = record[14].mid(6).trimmed();
}

void boxDaRecordNoteConsorzio(const VettoreParametri& record, Consorzio::BoxConsorzio& box) {
    box[47] = (pienoConsorzio(record[1]) + record[2]).trimmed();
    box[48] = (pienoConsorzio(record[3]) + record[4]).trimmed();
}

VettoreParametri recordDaBoxImportConsorzio(const Consorzio::BoxConsorzio& box) {
    VettoreParametri r{};
    for (int campo = 1; campo <= 5; ++campo)
        r[std::size_t(campo)] = box[std::size_t(campo)];
    for (int g = 0; g < 2; ++g) {
        QString campo;
        for (int c = 0; c < 5; ++c)
            campo += box[std::size_t(6 + 5 * g + c)].trimmed().leftJustified(
                kColonneGruppoConsorzio[c].larghezza, u' ', true);
        r[std::size_t(6 + g)] = campo;
    }
    for (int riga = 0; riga < 6; ++riga) {
        QString campo = box[std::size_t(16 + 5 * riga)].trimmed().leftJustified(6, u' ', true);
        for (int c = 1; c < 5; ++c)
            campo += box[std::size_t(16 + 5 * riga + c)].trimmed().rightJustified(6, u' ', true);
        if (campo[kCampoConsorzio - 1] == u' ')
            campo[kCampoConsorzio - 1] = u'*';
        r[std::size_t(8 + riga)] = campo;
    }
    r[14] = box[0].trimmed().leftJustified(6, u' ', true) + box[46].trimmed();
    return r;
}

VettoreParametri recordDaBoxNoteConsorzio(const Consorzio::BoxConsorzio& box) {
    VettoreParametri r{};
    const QString nota = box[47].trimmed();
    const QString intestazione = box[48].trimmed();
    r[1] = nota.left(kCampoConsorzio);
    r[2] = nota.mid(kCampoConsorzio);
    r[3] = intestazione.left(kCampoConsorzio);
    r[4] = intestazione.mid(kCampoConsorzio);
    return r;
}
