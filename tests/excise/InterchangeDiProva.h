#pragma once

#include "excise/register/StatoRegistroAccise.h"
#include "excise/telematic/RecordInterchange.h"
#include "suitedb/ParametriAccise.h"

#include <QStringList>

// The title of the messages of the interchange file.
inline const QString kTitoloInterchange = QStringLiteral("Registro di Carico e Scarico");
// The interchange file of user WXYZ for 15/12.
inline const QString kNomeFileInterchange = QStringLiteral("WXYZ1215.C01");
// The refusal of a run that asks for the interchange file without its parameters.
inline const QString kParametriInterchangeMancanti =
    QStringLiteral("Uno o più informazioni utili per la trasmissione non sono stati impostati. "
                   "Controllare in Parametri. Impossibile Continuare.");

// Record "004" of the excise examples: user WXYZ, depots 001 and 002 at the sites 010 and 020.
inline ParametriAccise parametriInterchangeDiProva(const QString& cartella = {}) {
    ParametriAccise p;
    p.utente = QStringLiteral("WXYZ");
    p.codiceFiscale = QStringLiteral("01234567890");
    p.codiceAccisa = QStringLiteral("IT00FIA00123Z");
    p.ufficio = QStringLiteral("IT057000");
    p.annoProtocollo = QStringLiteral("2024");
    p.numeroProtocollo = QStringLiteral("PR123");
    p.depositi[0] = QStringLiteral("001");
    p.depositi[1] = QStringLiteral("002");
    p.sedi[0] = QStringLiteral("010");
    p.sedi[1] = QStringLiteral("020");
    p.cartella = cartella;
    p.leggiCampo10(QStringLiteral("02010010000000RIE00001000P0DAA"));
    return p;
}

// The run state of those parameters, register mode, the customer in Germany.
inline StatoRegistroAccise statoInterchangeDiProva() {
    StatoRegistroAccise s;
    s.Causale_Rientro_DAA = QStringLiteral("RIE");
    s.Tipo_Movimentazione = QStringLiteral("P");
    s.N_Campo_Cod_Accisa = 2;
    s.N_Campo_Causale = 1;
    s.Ok_Interchange = 1;
    s.Iso_Naz_Cliente = QStringLiteral("DE");
    return s;
}

// ARC data of a head: code 1-21, draft 22-43, progressive 44-45, date 46-55, office 56-63,
// destination type 64.
inline QString datiArcDiProva(const QString& arc, const QString& bozza, const QString& progressivo,
                              const QString& data, const QString& ufficio, const QString& tipo) {
    return arc.leftJustified(21) + bozza.leftJustified(22) + progressivo.leftJustified(2) +
           data.leftJustified(10) + ufficio.leftJustified(8) + tipo.leftJustified(1);
}

// Row 1 of DAA 41 of 12/03/2024: six bottles of 0.75 l of VINO075 to a German customer.
inline RigaInterchange rigaDaa41() {
    RigaInterchange r;
    r.dataMovimento = QDate(2024, 3, 12);
    r.statoStampato = QStringLiteral("000000000000000");
    r.serie = QStringLiteral("DAA");
    r.dataDocumento = QDate(2024, 3, 12);
    r.datiArc =
        datiArcDiProva(QStringLiteral("24ITA0000000000123456"), QStringLiteral("DRAFT0001"),
                       QStringLiteral("1"), QStringLiteral("12/03/2024"), {}, QStringLiteral("1"));
    r.codiceNomenclatura = QStringLiteral("22042138");
    r.codiciAccisaNomenclatura = QStringLiteral("W200");
    r.accisaDestinatario = QStringLiteral("DE00123456789");
    r.pivaDestinatario = QStringLiteral("DE123456789");
    r.causaleTipoDocumento = QStringLiteral("024");
    r.litri = 4.5;
    r.pezzi = 6;
    r.formato = 0.75;
    r.posizione = 1;
    return r;
}

// Each value followed by a TAB.
inline QString conTab(const QStringList& valori) {
    QString r;
    for (const QString& v : valori)
        r += v + u'\t';
    return r;
}

// Field n (from 5) of a record A, C or F.
inline QString campoInterchange(const QString& record, int n) {
    return record.mid(28).split(u'\t').value(n - 5);
}

inline const QString kFissaC41 = QStringLiteral("ALCOAVIT00FIA00123Z20240312C");

// The fields 5 to 35 of the record C of row 41/1 printed as register row 45.
inline QStringList campiC41() {
    return {"I",
            "P",
            "IT057000",
            "2024",
            "PR123",
            "45",
            "W20022042138",
            "",
            "",
            "4.50000",
            "",
            "",
            "",
            "",
            "N",
            "0.75000",
            "6",
            "EAD",
            "24ITA0000000000123456",
            "20240312",
            "",
            "DE",
            "DE00123456789",
            "S",
            "024",
            "002",
            "",
            "",
            "1",
            "DRAFT0001",
            "1"};
}
