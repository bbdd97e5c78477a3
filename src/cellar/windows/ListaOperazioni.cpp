/*
 * Builds the table of document types the cellar window offers and answers questions on it: whether
 * a typed code is admitted and at which index, and what follows from the choice of a
 * seal-annotation kind. The wine list is a plain copy of a decoded record. The oil list is
 * computed: admitted codes are chosen, matched in one read against MG_TIPODOC, given a default
 * definition where they have none, then filtered by the exclusions. Codes travel as text packed in
 * 3-character cells, so padding is part of the data. Failures on the oil side are collected in the
 * result and do not stop the build.
 */
#include "cellar/windows/ListaOperazioni.h"

#include "hostdb/OperazioneOlioTipodoc.h"
#include "hostdb/ValoriHost.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/ParametriMolitura.h"
#include "suitedb/RecordParametri.h"

#include <QHash>

// The firm type is the index into this table, so the order of the entries is fixed. Adjacent
// literals join into one string, and a shorter code needs its trailing blanks even at the end of a
// source line: with one blank missing, every later cell would be read one character out of step.
const std::array<TipoImpresa, kTipiImpresa> kTipiImpresaOlio = {{
    {"0 - Tutte (Non Definito)",
     "AP A1 A2 A3 A4 A5 A6 A7 A8 A9 A10A11A12A13A14A15A16B0 B1 B2 C0 C1 C2 C3 C4 C5 C7 C8 C9 "
     "C10S0 S1 S2 S3 S4 S5 S6 S7 S8 S9 S10SP SS L  L1 L2 M1 M2 M3 M4 F  N  O0 O1 Q  X  G1 G2 "
     "G3 G4 G5 G6 G7 G8 G9 R1 R2 PR Z+ Z- T0AT0BT1 T2 T3 T4 T5 T6 T7 T8 T9 T10T11T12T13T14T15"
     "T16T17T18T19T20T21T22T23T24T25T26T27T28T29T30T31T32TP TL TL1TL2TG1TG2TG3TG4TG6TG7TG8TG9"
     "TR1TR2TPRCX SX ZT+ZT-001CSM"},
    {"1 - Frantoio",
     "AP A1 A2 A3 A7 A8 A9 A10A11A12A13A14A15A16B0 B1 B2 C0 C1 C2 C3 C4 C5 C7 C8 C9 C10S0 S1 "
     "S2 S3 S4 S5 S6 S7 S8 S9 S10SP SS M1 M2 M3 M4 F  N  O0 O1 Q  X  G3 G4 G5 G6 G7 G9 Z+ Z- "
     "T0AT0BT1 T2 T3 T4 T5 T6 T7 T8 T9 T10T11T12T13T14T15T16T17T18T19T20T21T22T23T24T25T26T27"
     "T28T29T30ZT+ZT-001CSM"},
    {"2 - Confezionatore/Etichettatore",
     "C0 C1 C2 C3 C4 C5 C7 C8 C9 C10S0 S1 S2 S3 S4 S5 S6 S7 S8 S9 S10SP SS L  L1 L2 M1 M2 M3 "
     "M4 F  N  O0 O1 Q  X  Z+ Z- T5 T6 T7 T8 T9 T10T11T12T13T14T15T16T24T25T26T27TP TL TL1TL2"
     "ZT+ZT-001CSM"},
    {"3 - Commerciante/Detentore Olio Sfuso",
     "C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 C10S0 S1 S2 S3 S4 S5 S6 S7 S8 S9 S10SP SS M1 M2 M3 M4 F  "
     "N  O0 O1 O2 Q  X  Z+ Z- ZT+ZT-001CSM"},
    {"4 - Sansificio",
     "C3 C5 C7 S1 S2 S3 S4 S5 SP SS M1 G1 G2 G3 G4 G5 G6 G7 G8 G9 Z+ Z- T6 T7 T12T14TG1TG2TG3"
     "TG4TG5TG6TG7TG8TG9ZT+ZT-001CSM"},
    {"5 - Raffineria",
     "C0 C1 C2 C3 C4 C5 C7 S1 S2 S3 S4 S5 S10SP SS M1 R1 R2 PR Z+ Z- T6 T7 T12T14T15TR1TR2ZT+"
     "ZT-001CSM"},
    {"6 - Commerciante di Sansa",
     "G1 G2 G3 G4 G5 G6 G7 G9 Z+ Z- TG1TG2TG3TG4TG5TG6TG7TG9ZT+ZT-001CSM"},
    {"7 - Commerciante di Olive",
     "AP A4 A5 A6 A7 A8 A9 A10A11A12A13A14A15Z+ Z- T1 T17T18T19T20T21T22T23T29T30ZT+ZT-001CSM"},
}};

// Tp_Op_LostFocus treats the last item as the one without seals, so a new item has to go before
// it.
const QStringList kVociTp_Op = {QStringLiteral("Acquisto "), QStringLiteral("Carico"),
                                QStringLiteral("Scarico"), QStringLiteral("Vendita"),
                                QStringLiteral("Nota Libera")};

namespace {

const QString kRoutineListaParametri = QStringLiteral("Carica_Lista_Parametri");
constexpr qsizetype kCella = 3;
// The text must fill whole cells, here five, because the caller's exclusions are appended straight
// after it. "CS " is a cell of its own and does not exclude "CSM".
const QString kCodiciSempreEsclusi = QStringLiteral("T3 T4 CS G8 TG8");
// Tested only while the upload exclusions are appended; the pass over the admitted codes does not
// look at it.
const QString kTipoMaiAggiunto = QStringLiteral("001");

// The 3-character cells of a text, the last one as long as it is.
QStringList celle(const QString& testo) {
    QStringList c;
    for (qsizetype i = 0; i < testo.size(); i += kCella)
        c << testo.mid(i, kCella);
    return c;
}

// Both the filling of the map and its lookups go through this key, so codes that differ only in
// case or padding still meet.
QString chiaveTipo(const QString& codice) {
    return ValoriHost::taglia(codice).toUpper();
}

// The oil definitions (trimmed des_campo_libero1) of the document types that exist among the
// given codes, read at once; keyed by chiaveTipo. None with the failure of the read.
Lettura<QHash<QString, QString>> definizioniTipiDoc(const ContestoHost& contesto,
                                                    const QStringList& codici) {
    QHash<QString, QString> definizioni;
    Parametri valori;
    QStringList segnaposto;
    for (const QString& codice : codici) {
        const QString c = ValoriHost::taglia(codice);
        if (c.isEmpty() || valori.contains(c))
            continue;
        valori << c;
        segnaposto << QStringLiteral("?");
    }
    // SQL does not accept an empty IN (), so without codes the answer is an empty map and no query
    // is run.
    if (valori.isEmpty())
        return {Esito::kTrovato, definizioni};
    const auto righe = contesto.azienda.righe(
        QStringLiteral("SELECT cod_tipodoc, des_campo_libero1 FROM MG_TIPODOC "
                       "WHERE cod_tipodoc IN (") +
            segnaposto.join(QStringLiteral(", ")) + u')',
        valori);
    if (!righe.ok())
        return Lettura<QHash<QString, QString>>::fallita(kRoutineListaParametri, righe.errore);
    // A code absent from the map has no document type; one present with an empty text has a type
    // that lacks its oil definition. The caller skips the first and completes the second.
    for (const QSqlRecord& r : righe.valore)
        definizioni.insert(chiaveTipo(ValoriHost::testoItaliano(r.value(0))),
                           ValoriHost::taglia(ValoriHost::testoItaliano(r.value(1))));
    return {Esito::kTrovato, definizioni};
}

// The admitted codes named by record "010" when it is activated, as 3-character cells.
QString codiciAmmessiRecord(const ParametriCantinaOlio& record) {
    if (!record.attivaSoloOpzIndicate)
        return {};
    // An activated record holding only blank codes also gives "", and the caller then falls back
    // on the firm type's list. Longer codes are cut to three characters so that the cells after
    // them stay aligned.
    QString ammessi;
    for (const QString& codice : record.codiciAmmessi)
        if (!ValoriHost::taglia(codice).isEmpty())
            ammessi += codice.leftJustified(kCella, u' ', true);
    return ammessi;
}

// The unload document type of record "013" ("" when missing: the empty record is created), or
// the failure of creating it.
Lettura<QString> tipoDocScaricoContestuale(ContestoSuite& suite) {
    const auto molitura = leggiParametriMolitura(suite);
    if (molitura.esito == Esito::kErroreDb)
        return Lettura<QString>::fallita(molitura.fallimento);
    // A missing record is not a failure: once the empty one is created the result is "" and
    // definitions are still written. Only a failed read or creation holds back the load-and-unload
    // ones.
    if (molitura.esito == Esito::kNonTrovato) {
        const DbError creato = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, kRecordMolitura);
        if (creato)
            return Lettura<QString>::fallita(kRoutineCreaRecVuoto, creato);
    }
    if (molitura.esito != Esito::kTrovato)
        return {};
    return {Esito::kTrovato, molitura.parametri.tipoDocScaricoOlio};
}

// voci is the next free index and moves only when a code is stored. Codes beyond the fixed size of
// the array are dropped.
void aggiungi(ListaOperazioniOlio& lista, int& voci, const QString& codice) {
    if (voci < kVociListaParametri)
        lista.Lista_Parametri[voci++] = codice;
}

} // namespace

ListaOperazioniVino Carica_Lista_Parametri(const ParametriCantinaVino& record) {
    ListaOperazioniVino lista;
    // For wine the index identifies the operation, so a blank slot keeps its place instead of
    // being closed up as in the oil list.
    for (int i = 0; i < ParametriCantinaVino::kNumeroSlot; ++i) {
        lista.Lista_Parametri[i] = ValoriHost::taglia(record.tipiDocumento[i]);
        if (!lista.Lista_Parametri[i].isEmpty())
            lista.flag = 1;
    }
    for (int i = 0; i < 2; ++i) {
        const SfridoOperazione& sfrido = record.sfrido[i];
        lista.Calcola_Sfrido[i] = sfrido.calcolaSfrido ? 1 : 0;
        lista.Perc_Sfrido[i] = sfrido.percSfridoNumero();
        lista.Art_Scarico[i] = ValoriHost::taglia(sfrido.artScarico);
    }
    lista.Obbligo_Botte = record.obbligoBotte ? 1 : 0;
    lista.Scarico_Diba = record.scaricoDiba ? 1 : 0;
    lista.Attiva_Stampa_Doc = record.attivaStampaDoc ? 1 : 0;
    lista.Filtra_X_Dep = record.filtraXDep ? 1 : 0;
    if (lista.Obbligo_Botte == 0)
        lista.tipListeVasi = kTipListaVasi;
    return lista;
}

QString codiciAmmessiImpresa(qint16 tipoImpresa) {
    // An unknown firm type admits nothing; if record "010" names no codes either, the oil list
    // ends as NessunTipoDocumento.
    if (tipoImpresa < 0 || tipoImpresa >= kTipiImpresa)
        return {};
    return QString::fromLatin1(kTipiImpresaOlio[tipoImpresa].codiciAmmessi);
}

ListaOperazioniOlio Carica_Lista_Parametri(const ContestoHost& contesto,
                                           const RichiestaListaOlio& richiesta) {
    ContestoSuite suite = contestoSuite(contesto);
    ListaOperazioniOlio lista;
    lista.Lista_Op_Escluse = kCodiciSempreEsclusi + richiesta.Doc_Esclusi_Upload;
    if (richiesta.flag != 1)
        lista.Lista_Op_Ammesse = codiciAmmessiRecord(richiesta.Record_Operazioni);
    if (lista.Lista_Op_Ammesse.isEmpty())
        lista.Lista_Op_Ammesse = codiciAmmessiImpresa(richiesta.Tipo_Impresa);
    const Lettura<QString> scarico = tipoDocScaricoContestuale(suite);
    if (scarico.errore())
        lista.fallimenti.push_back(scarico.fallimento);
    lista.Tipo_Doc_Scarico_Cont = scarico.valore;

    // The fixed list's code of each admitted cell, with its definition.
    struct Ammesso {
        QString codice;
        QString definizione;
    };
    QList<Ammesso> ammessi;
    QStringList codici;
    for (const QString& cella : celle(lista.Lista_Op_Ammesse)) {
        QString descrizione;
        QString definizione;
        // The code is taken back from the first three characters of the description found, not
        // from the cell. An empty description gives an empty code, which the main loop skips.
        Leggi_Lista_Lista_Cod_Operazioni(ValoriHost::taglia(cella), descrizione, definizione);
        const QString codice = ValoriHost::taglia(descrizione.left(kCella));
        ammessi.append({codice, definizione});
        codici << codice;
    }
    // The upload exclusions join the same query because the last loop needs their definitions too.
    const QStringList esclusiUpload = celle(richiesta.Doc_Esclusi_Upload);
    Lettura<QHash<QString, QString>> lette = definizioniTipiDoc(contesto, codici + esclusiUpload);
    if (lette.errore())
        lista.fallimenti.push_back(lette.fallimento);
    QHash<QString, QString>& definizioni = lette.valore;

    const QStringList esclusi = celle(lista.Lista_Op_Escluse);
    bool tipoTrovato = false;
    int voci = 0;
    for (const Ammesso& a : ammessi) {
        const auto tipo = definizioni.find(chiaveTipo(a.codice));
        if (a.codice.isEmpty() || tipo == definizioni.end())
            continue;
        tipoTrovato = true;
        // This comes before the exclusion test, so an excluded type receives its definition as
        // well. The new text is also stored in the map: an admitted type left out of the upload
        // that had no definition is thereby picked up by the last loop. If the write fails the map
        // stays empty for it, but a type that is not excluded still enters the list.
        const QString cella = CodOpOlioTipodoc::cella(a.codice, a.definizione);
        // A load-and-unload definition carries the unload type: not written without it.
        if (tipo->isEmpty() && !(scarico.errore() && CodOpOlioTipodoc::caricoEScarico(cella))) {
            const QString campo = CodOpOlioTipodoc::campo(cella, lista.Tipo_Doc_Scarico_Cont);
            if (const DbError scritto = Scrivi_MG_TIPODOC(contesto, a.codice, campo); scritto.ok())
                *tipo = ValoriHost::taglia(campo);
            else
                lista.fallimenti.push_back(Fallimento{kRoutineScriviTipoDoc, scritto});
        }
        // Exclusions are compared as padded cells: "T3" becomes "T3 " before the search.
        if (esclusi.contains(a.codice.leftJustified(kCella, u' ')))
            continue;
        aggiungi(lista, voci, a.codice);
        lista.flag = 1;
    }

    if (lista.flag == 0) {
        // Here admitted types exist but every one is excluded. The link window is asked for once;
        // on the second build collegamentoMostrato turns the same situation into the final
        // message, which keeps the caller from looping.
        if (tipoTrovato && !richiesta.collegamentoMostrato) {
            lista.esito = EsitoListaOlio::ServeCollegamento;
        } else {
            lista.esito = EsitoListaOlio::NessunTipoDocumento;
            lista.messaggio = kNessunTipoDocOlio;
        }
        return lista;
    }
    for (const QString& cella : esclusiUpload) {
        if (cella == kTipoMaiAggiunto)
            continue;
        // A type that does not exist and one without a definition both give "" here, so neither is
        // added. These entries follow the admitted ones and never set the flag, since they are
        // reached only when it is already 1.
        if (!definizioni.value(chiaveTipo(cella)).isEmpty())
            aggiungi(lista, voci, ValoriHost::taglia(cella));
    }
    return lista;
}

DbError Scrivi_MG_TIPODOC(const ContestoHost& contesto, const QString& codiceTipoDoc,
                          const QString& testo) {
    return AGGIORNA_MG_TIPODOC(contesto, codiceTipoDoc, testo);
}

VerificaDocumento Verifica_Input_Doc(SettoreCantina settore, const ListaParametri& lista,
                                     const QString& codice) {
    VerificaDocumento v;
    v.esito = 1;
    if (settore == SettoreCantina::Olio) {
        // The position returned is that of the first equal entry. The comparison is exact, so the
        // typed code must arrive without padding and in the same case as the list.
        for (qint16 i = 0; i < kVociListaParametri; ++i) {
            if (!lista[i].isEmpty() && lista[i] == codice) {
                v.esito = 0;
                v.indice = i;
                break;
            }
        }
        return v;
    }
    static constexpr std::array<qint16, 16> kIndiciAmmessi = {0,  3,  6,  8,  10, 12, 14, 16,
                                                              17, 18, 19, 20, 21, 22, 25, 26};
    // The seal frame is disabled even when the code is refused, while Frm_Inv stays unset in that
    // case. A code found at index 3 enables the seal frame and leaves the other unchanged; one
    // found at 8 disables both; one present only at index 1 is refused.
    v.Frm_Imb = false;
    for (const qint16 i : kIndiciAmmessi) {
        // Slots without a document type are empty, so an empty code would otherwise match the
        // first of them.
        if (lista[i] != codice || codice.isEmpty())
            continue;
        v.esito = 0;
        v.indice = i;
        if (i == 0 || i == 3 || i == 16)
            v.Frm_Imb = true;
        else
            v.Frm_Inv = false;
        break;
    }
    return v;
}

EsitoTp_Op Tp_Op_LostFocus(int indiceScelto) {
    EsitoTp_Op a;
    if (indiceScelto >= 0 && indiceScelto < kVociTp_Op.size())
        a.Contr_0 = kVociTp_Op.at(indiceScelto);
    // With index 4 the text is "Nota Libera", the fields are disabled and emptied and the focus
    // goes to Contr_11. With -1, nothing chosen, the text stays empty and the fields stay enabled.
    if (indiceScelto == kVociTp_Op.size() - 1) {
        a.campiAbilitati = false;
        a.svuotaContrassegni = true;
        a.focus = QStringLiteral("Contr_11");
    }
    return a;
}
