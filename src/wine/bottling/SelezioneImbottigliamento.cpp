/*
 * Decides in two stages what the register takes: first the head, by document type and date, then
 * each row, from the cheap tests on its own columns to the article reads in formato. Accepted
 * register articles also leave traces for later: their format is listed in the totals and its
 * stored totals row is created if absent. The rules stay fixed, while the last date, the known
 * formats and the completed flags build up across calls.
 */
#include "wine/bottling/SelezioneImbottigliamento.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"

namespace {

using ValoriHost::taglia;
using ValoriHost::testoItaliano;

const QString kNonStampato = QString(15, u'0');

} // namespace

bool RegoleSelezioneImb::scaricoBotte(const QString& tipoDoc) const {
    // An unset type is an empty text; without the guard it would match a head that has no type.
    for (const QString& tipo : tipiScaricoBotte)
        if (!tipo.isEmpty() && tipo == tipoDoc)
            return true;
    return false;
}

qint16 SelezioneImbottigliamento::Filtra_Testate_Documenti(const QString& tipoDoc,
                                                           const QDate& dataMovimento) {
    const bool scarico = regole_.scaricoBotte(tipoDoc);
    bool registro = scarico;
    for (const QString& tipo : regole_.tipiRegistro)
        registro = registro || (!tipo.isEmpty() && tipo == tipoDoc);
    if (!registro)
        return 1;
    const QString data = DateInCifre::aaaammgg(dataMovimento);
    // Both texts are yyyymmdd, so comparing them as strings follows the calendar.
    if (data > regole_.Data_Finale_Rov)
        return 1;
    // Moved by the head alone, even if all its rows are passed over later.
    if (!scarico && data > UltimaData_)
        UltimaData_ = data;
    return 0;
}

EsitoFiltroImb
SelezioneImbottigliamento::Filtra_Righe_Documenti(const TestataImbottigliamento& testa,
                                                  RigaImbottigliamento& riga, qint32 numEsercizio) {
    if (!regole_.tuttiDepositi && testoItaliano(riga.cod_dep_mov) != regole_.CodDepSel)
        return {1, {}};
    // Done before the printed state is read below, and after the depot test, so rows of other
    // depots are not collected. Rows that a later test drops are collected all the same.
    if (ValoriHost::nullo(riga.des_campo_libero6)) {
        azzerate_.azzera(riga.prg_movimento, riga.prg_movimento_riga);
        riga.des_campo_libero6 = kNonStampato;
    }
    const bool stampata = Imbottigliamento::stampato(riga.des_campo_libero6);
    const bool controllo = regole_.Tstampa == 2;
    // Only a warning in the log: the row goes on through the remaining tests.
    if (!stampata && controllo && riga.articolo())
        scriviLog_(Imbottigliamento::Prepara_Riga_Pannello({riga.ind_tiporiga, riga.Cod_Art,
                                                            testa.Des_Num_Doc, testa.sig_serie_doc,
                                                            testa.Dat_Doc}) +
                   QStringLiteral("-Attenzione!!, il movimento non risulta stampato in definitiva "
                                  "sul registro.Controllare."));
    // A final print of the summary alone takes only the rows not yet printed in final.
    const bool soloRiepilogo = regole_.Solo_Riepilogo && regole_.Tstampa != 1;
    // A row already printed passes in a control print, a reprint, or a summary alone that is not
    // final. With Solo_Riepilogo set, Tstampa 0 takes it and Tstampa 1 skips it unless RiStampa is
    // on.
    if (stampata && !controllo && !regole_.RiStampa && !soloRiepilogo)
        return {1, {}};

    const bool scarico = regole_.scaricoBotte(testa.cod_tipodoc);
    // "C" rows have no article checks and list no format; they follow their head, kept in the
    // register and dropped under a cask unload.
    if (riga.ind_tiporiga == u"C")
        return {static_cast<qint16>(scarico ? 1 : 0), {}};
    if (!riga.articolo())
        return {1, {}};
    return formato(testa, riga, numEsercizio);
}

EsitoFiltroImb SelezioneImbottigliamento::formato(const TestataImbottigliamento& testa,
                                                  const RigaImbottigliamento& riga,
                                                  qint32 numEsercizio) {
    const auto categoria = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 1);
    if (categoria.errore())
        return {Esito::kErroreDb, {}, {categoria.fallimento}};
    // An article with a category passes whatever Cat_Art says. One without needs Cat_Art "1" and,
    // when Grp_Mer is set, that same group.
    if (!categoria.trovato() || taglia(testoItaliano(categoria.valore)).isEmpty()) {
        if (regole_.Cat_Art != u"1")
            return {1, {}};
        if (!regole_.Grp_Mer.isEmpty()) {
            const auto gruppo = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 7);
            // A group that cannot be read leaves the row out, the failure shown by the scan.
            if (gruppo.errore())
                return {1, {}, {gruppo.fallimento}};
            if (!gruppo.trovato() || taglia(testoItaliano(gruppo.valore)) != regole_.Grp_Mer)
                return {1, {}};
        }
    }
    const auto letto = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 2);
    if (letto.errore())
        return {Esito::kErroreDb, {}, {letto.fallimento}};
    if (!letto.trovato())
        return {1, {}};
    // Cask unloads stop here: the article had to be found, but their format is neither listed nor
    // given a totals row.
    if (regole_.scaricoBotte(testa.cod_tipodoc))
        return {0, {}};

    // A local copy, because Formatta_Codice_Formato changes the text it is given.
    QString testoFormato = testoItaliano(letto.valore);
    const ChiaveFormato chiave{Formatta_Codice_Formato(testoFormato),
                               testoItaliano(riga.cod_dep_mov), numEsercizio};
    totali_.Aggiuge_Formato_Alla_Lista(chiave.cod_for);
    // Spares a database read for each further row with the same format, depot and year; the same
    // format in another depot is a new key.
    if (formatiPresenti_.contains(chiave))
        return {0, {}};
    const auto presente = Leggi_XX_PRO_FORMATI(azienda_, chiave);
    if (presente.errore())
        return {1, presente.fallimento.errore};
    if (!presente.trovato()) {
        const DbError errore = Scrive_su_XX_PRO_FORMATI(azienda_, 0, chiave, {});
        if (!errore.ok())
            return {1, errore};
    }
    // Remembered only once the totals row was found or written, so a failed attempt never counts
    // as present.
    formatiPresenti_.insert(chiave);
    return {0, {}};
}
