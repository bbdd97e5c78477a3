/*
 * Converts between the strings of the print window (document key, list entries, options record
 * "008") and typed values, with no access to controls or database in its own code. The functions
 * are free and keep nothing between calls; what lasts lives in the StatoFrmZqQXSTDO the caller
 * passes in. A print list is built by listaStampe first, because stampaPredefinita needs its count
 * of prints to check the default position. For a link to a document type, domandaAssociazione,
 * associazioneDaScrivere and valoreAssociazione all pass the print's name through
 * stampaDaAssociare, so question, test and written value agree on the same text.
 */
#include "prints/templates/engine/LogicaFrmZqQXSTDO.h"

#include "core/Formattazione.h"
#include "hostdb/TipiDocumento.h"
#include "platform/ConversioniNumeriche.h"

namespace StampeDocumenti {

namespace {

constexpr int kLarghezzaStampaAssociataFrmZqQXSTDO = 40;

// The digit of a check box at a position of the options: nullopt for any other character.
std::optional<bool> spuntaDaRecord008FrmZqQXSTDO(const ParametriStampaDocumenti& record,
                                                 int posizione) {
    const QChar c = record.posizione(posizione);
    if (c == u'0')
        return false;
    if (c == u'1')
        return true;
    return std::nullopt;
}

} // namespace

ChiaveDocumento leggiChiaveDocumento(const QString& chiave) {
    // parte counts positions from 1 while mid counts from 0, so mid(30) starts at the 31st
    // character. The series has no upper limit and takes whatever follows.
    ChiaveDocumento c;
    c.tipo = parte(chiave, 1, 10).trimmed();
    const std::optional<qint32> movimento =
        ConversioniNumeriche::intero32(ConversioniNumeriche::numeroIniziale(parte(chiave, 11, 10)));
    c.movimento = movimento.value_or(0);
    c.numero = parte(chiave, 21, 10).trimmed();
    c.serie = chiave.mid(30).trimmed();
    return c;
}

// The count of prints is fixed before the blank entry is added, so that entry is neither counted
// nor matched by the filter.
ListaStampe listaStampe(const QStringList& nomi, const QString& filtro, const QString& tipoLavoro) {
    ListaStampe lista;
    lista.voci = nomi;
    lista.stampe = static_cast<int>(nomi.size());
    if (!filtro.isEmpty()) {
        // The loop runs on after a match, so a later one replaces it: with "DDT1", "DDT2" and
        // filter "DDT" the choice is 1. The match is case-sensitive.
        for (int i = 0; i < lista.stampe; ++i) {
            if (nomi.at(i).startsWith(filtro))
                lista.scelta = i;
        }
    }
    // Also reached when a filter matches nothing. With no names the choice stays -1, and no blank
    // entry is added below.
    if (lista.scelta < 0 && lista.stampe > 0)
        lista.scelta = 0;
    if (tipoLavoro == kFamigliaMovimenti && lista.stampe > 0)
        lista.voci << QString();
    return lista;
}

StampaPredefinita stampaPredefinita(const ParametriStampaDocumenti& record,
                                    const QString& tipoLavoro, int stampe, const QString& filtro) {
    StampaPredefinita p;
    const int posizione = record.stampaPredefinita(tipoLavoro);
    // The record counts prints from 1 and the list from 0, so 3 selects entry 2. A position beyond
    // the list, such as 5 of 4 prints, leaves the choice at -1.
    if (filtro.isEmpty() && posizione > 0 && posizione <= stampe)
        p.scelta = posizione - 1;
    p.St_a_Scelta = spuntaDaRecord008FrmZqQXSTDO(record, kPosStampaAScelta);
    p.Salva_File = spuntaDaRecord008FrmZqQXSTDO(record, kPosSalvaFile);
    p.Input_Var_Lib = spuntaDaRecord008FrmZqQXSTDO(record, kPosInputVarLib);
    return p;
}

void applicaRecord008(StatoFrmZqQXSTDO& stato, const ParametriStampaDocumenti& record) {
    stato.Parametri_MVV = record.Parametri_MVV;
    stato.Lun_Riga1_Articolo = static_cast<qint16>(record.Lun_Riga1_Articolo());
}

bool Attiva_Stampa_Scelta(StatoFrmZqQXSTDO& stato, const DefinizioneStampa& definizione) {
    stato.definizione = definizione;
    const QString file = definizione.riga_fil.value_or(QString());
    bool impostato = false;
    // Upper-casing makes "modello.rtf" and "MODELLO.RTF" both give 1; any other ending gives 0.
    if (!file.isEmpty()) {
        stato.Stampa_Rtf = file.right(3).toUpper() == u"RTF" ? 1 : 0;
        impostato = true;
    }
    // The leading number only decides whether the text counts: when it is not 0 the whole
    // riga_campi is kept, otherwise Campo_999 is emptied. Other work modes leave Campo_999
    // untouched.
    if (stato.Tipo_Lavoro == kFamigliaMovimenti)
        stato.Campo_999 = ConversioniNumeriche::numeroIniziale(definizione.riga_campi) != 0
                              ? definizione.riga_campi
                              : QString();
    return impostato;
}

// The active definition, Stampa_Rtf, Campo_999 and the values from record "008" survive this
// reset. Clearing Filtro_Lista lets stampaPredefinita apply the default position again.
void Azzera_Dati_Documento(StatoFrmZqQXSTDO& stato) {
    stato.Prg_Movimento_Doc = 0;
    stato.PrRiga = 0;
    stato.Numero_Righe_Pagina = 0;
    stato.Indice_Riga_Blocco = 0;
    stato.Righe_Selezionate.clear();
    stato.Righe_Pagina.clear();
    stato.Modo_Scambio = 0;
    stato.Lunghezza_Scambio = 0;
    stato.Non_Richiedere_Scambio = 0;
    stato.Campo_Scambio = 0;
    stato.Copie_Scambio = 0;
    stato.Filtro_Lista.clear();
    stato.Testo_Scambio = QStringLiteral("0");
}

QString codiceTipoDocumento(const QString& voce) {
    return voce.section(u'|', 0, 0).trimmed();
}

QString stampaDaAssociare(const QString& voce) {
    return voce.trimmed().left(kLarghezzaStampaAssociataFrmZqQXSTDO);
}

QString valoreAssociazione(const QString& campoAttuale, const QString& stampa) {
    return codiceOperazione(campoAttuale) + stampaDaAssociare(stampa);
}

bool associazioneDaScrivere(const QString& attuale, const QString& stampa) {
    return !(stampaDaAssociare(stampa).isEmpty() && attuale.isEmpty());
}

// Only the new name is trimmed and cut before the comparison; attuale is compared and shown as
// given. Since nullopt covers two cases, the caller needs associazioneDaScrivere to tell a rewrite
// from nothing to do.
std::optional<QString> domandaAssociazione(const QString& voceTipo, const QString& attuale,
                                           const QString& stampa) {
    const QString scelta = stampaDaAssociare(stampa);
    const QString tipo = voceTipo.trimmed();
    if (scelta.isEmpty()) {
        if (attuale.isEmpty())
            return std::nullopt;
        return QStringLiteral("Confermi la rimozione della associazione del Report <") + attuale +
               QStringLiteral("> al Tipo documento <") + tipo + QStringLiteral("> ?");
    }
    if (scelta == attuale)
        return std::nullopt;
    if (!attuale.isEmpty())
        return QStringLiteral(
                   "Confermi la variazione del report di stampa associato al Tipo documento <") +
               tipo + QStringLiteral("> da <") + attuale + QStringLiteral("> a <") + scelta +
               QStringLiteral("> ?");
    return QStringLiteral("Confermi l'associazione del report di stampa <") + scelta +
           QStringLiteral("> al Tipo documento <") + tipo + QStringLiteral("> ?");
}

QString filtroDocumenti(const QString& attivita, const QString& deposito, const QString& anno,
                        const QString& tipo, const QString& dataDa, const QString& dataA) {
    // The last argument cuts longer text, so no field can shift the next: the dates start at
    // positions 21 and 29 whatever is passed.
    const auto pezzo = [](const QString& testo, int larghezza) {
        return testo.leftJustified(larghezza, u' ', true);
    };
    return pezzo(attivita, 2) + pezzo(deposito, 3) + pezzo(anno, 4) + pezzo(tipo, 5) +
           QString(6, u' ') + pezzo(dataDa, 8) + pezzo(dataA, 8);
}

std::optional<DocumentoScelto> documentoDallaLinea(const QString& linea) {
    if (linea.isEmpty())
        return std::nullopt;
    // number | series|del date|movement|...
    const QStringList colonne = linea.split(u'|');
    // value() gives an empty string for a column that is absent, so a short line yields empty
    // texts and movement 0 instead of failing. Column 2, the date, is skipped.
    DocumentoScelto d;
    d.numero = colonne.value(0).trimmed();
    d.serie = colonne.value(1).trimmed();
    d.movimento =
        ConversioniNumeriche::intero32(ConversioniNumeriche::numeroIniziale(colonne.value(3)))
            .value_or(0);
    return d;
}

QString completaCodice(const QString& codice) {
    // isDigit also accepts digits of other scripts; the second test limits the padding to "0" to
    // "9". Only the first character counts: "12A" becomes "00012A", while "A12" is returned
    // unchanged.
    if (codice.isEmpty() || !codice.at(0).isDigit() || codice.at(0).unicode() > u'9')
        return codice;
    return (QStringLiteral("000000") + codice).right(6);
}

} // namespace StampeDocumenti
