/*
 * Composes the text naming a row and its document, in the shape " Articolo <A1> su doc. n. 12/B
 * del " followed by the date.
 */
#include "wine/register/RigaPannelloRegistro.h"

#include "core/TestoData.h"

QString Prepara_Riga_Pannello(const RigaPannello& riga) {
    QString testo = riga.ind_tiporiga == u"A" ? QStringLiteral(" Articolo <") + riga.Cod_Art + u'>'
                                              : QStringLiteral(" Esame Movimento <Commento>");
    testo += QStringLiteral(" su doc. n. ") + riga.Des_Num_Doc;
    // A series of blanks counts as none, so no bare slash follows the number.
    if (!riga.sig_serie_doc.trimmed().isEmpty())
        testo += u'/' + riga.sig_serie_doc;
    return testo + QStringLiteral(" del ") + ggmmaaaaDellaData(riga.Dat_Doc);
}
