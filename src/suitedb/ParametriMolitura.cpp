/*
 * Converts the milling record between an array of fixed-width text fields and the named members of
 * ParametriMolitura. decodifica cuts each campo by position and codifica joins the same widths
 * again, so the two must change in step: a width or offset altered in one alone makes saved values
 * read back shifted. Loading is left to leggiRecordParametri, while saving encodes into a fresh
 * array and hands it to Scrive_su_XX_PAR_REGLUTEM.
 */
#include "suitedb/ParametriMolitura.h"

#include "core/CampiFissi.h"
#include "suitedb/RecordParametri.h"

namespace {

constexpr QChar kSegnoVuoto = QLatin1Char('~');

template <size_t N>
void leggiSlot(const QString& testo, int larghezza, std::array<QString, N>& valori) {
    // Positions count from 1, so with a width of 10 the three slots start at 1, 11 and 21.
    for (size_t i = 0; i < N; ++i)
        valori[i] = leggiCampoFisso(testo, static_cast<int>(i) * larghezza + 1, larghezza);
}

template <size_t N> QString scriviSlot(const std::array<QString, N>& valori, int larghezza) {
    QString testo;
    for (const QString& v : valori)
        testo += campoFisso(v, larghezza);
    return testo;
}

} // namespace

ParametriMolitura ParametriMolitura::decodifica(const VettoreParametri& vettore) {
    ParametriMolitura p;
    p.tipoDocScaricoOlio = leggiCampoFisso(vettore[0], 1, 5);
    leggiSlot(vettore[1], 10, p.articoliOlio);
    leggiSlot(vettore[2], 10, p.articoliAddebito);
    leggiSlot(vettore[3], 10, p.articoliSansa);
    leggiSlot(vettore[4], 10, p.articoliAcqua);
    p.listinoMolitura = leggiCampoFisso(vettore[5], 1, 3);
    p.gruppoSoci = leggiCampoFisso(vettore[6], 1, 6);
    leggiSlot(vettore[7], 5, p.percSansa);
    leggiSlot(vettore[8], 5, p.percAcquaNaturale);
    leggiSlot(vettore[9], 5, p.resaOlio);
    // Seven rows of 4 characters take positions 1 to 28. An eighth would end at 32, past a
    // 30-character field, so row 8 opens campo_12 instead.
    for (int r = 0; r < 7; ++r)
        p.tipiDocSemi[static_cast<size_t>(r)] = leggiCampoFisso(vettore[10], 4 * r + 1, 4);
    p.tipiDocSemi[7] = leggiCampoFisso(vettore[11], 1, 4);
    p.tipoDocSemiPresaInCarico = leggiCampoFisso(vettore[11], 5, 4);
    leggiSlot(vettore[12], 10, p.articoliSemi);
    // Works on a copy, since the array is const and the mark must turn back into a blank before
    // the article is cut out.
    QString campo14 = vettore[13];
    if (campo14.startsWith(kSegnoVuoto))
        campo14[0] = QLatin1Char(' ');
    p.articoloMateriaOrganica = leggiCampoFisso(campo14, 1, 10);
    for (int i = 0; i < 3; ++i)
        p.reseSemi[static_cast<size_t>(i)] = leggiCampoFisso(campo14, 11 + 5 * i, 5);
    return p;
}

void ParametriMolitura::codifica(VettoreParametri& vettore) const {
    // Emptied first because campo_11 is built by appending: text left in the array would stay in
    // front of the seven rows.
    vettore = {};
    vettore[0] = campoFisso(tipoDocScaricoOlio, 30);
    vettore[1] = scriviSlot(articoliOlio, 10);
    vettore[2] = scriviSlot(articoliAddebito, 10);
    vettore[3] = scriviSlot(articoliSansa, 10);
    vettore[4] = scriviSlot(articoliAcqua, 10);
    vettore[5] = campoFisso(listinoMolitura, 30);
    vettore[6] = campoFisso(gruppoSoci, 30);
    vettore[7] = scriviSlot(percSansa, 5);
    vettore[8] = scriviSlot(percAcquaNaturale, 5);
    vettore[9] = scriviSlot(resaOlio, 5);
    for (int r = 0; r < 7; ++r)
        vettore[10] += campoFisso(tipiDocSemi[static_cast<size_t>(r)], 4);
    vettore[11] = campoFisso(tipiDocSemi[7], 4) + campoFisso(tipoDocSemiPresaInCarico, 4);
    vettore[12] = scriviSlot(articoliSemi, 10);
    QString organico = campoFisso(articoloMateriaOrganica, 10);
    // An article " AB" goes out as "~AB" plus padding, and decodifica restores the blank. An empty
    // article is all blanks once padded, so it gets the mark too.
    if (organico.at(0) == QLatin1Char(' '))
        organico[0] = kSegnoVuoto;
    vettore[13] = organico + scriviSlot(reseSemi, 5);
}

LetturaParametriMolitura leggiParametriMolitura(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriMolitura>(contesto, kRecordMolitura);
}

DbError salvaParametriMolitura(Db& azienda, const ParametriMolitura& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_REGLUTEM(azienda, 1, kRecordMolitura, vettore);
}
