#include "exchange/ledger_transfer/RecordTrasferimento.h"

#include "core/FormattaCampo.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"

#include <cmath>

namespace {

const QString kNumeroNullo = QStringLiteral("94");
const QString kTestoNullo = QStringLiteral("Uso non valido di Null");
const QString kNumeroSenzaRiga = QStringLiteral("3021");
const QString kTestoSenzaRiga =
    QStringLiteral("Nessun record corrente: BOF o EOF è True, oppure il record è stato eliminato");

// One record built field after field, each by Formatta_Campo.
class CostruttoreRecord {
public:
    CostruttoreRecord(Dialoghi& dialoghi, QString routine)
        : dialoghi_(dialoghi), routine_(std::move(routine)) {}

    void campo(int numero, const QString& tipo, int larghezza, QString valore) {
        qint16 l = static_cast<qint16>(larghezza);
        qint16 virgola = 0;
        QString resto;
        riga_ += Formatta_Campo(valore, tipo, l, virgola, resto, routine_,
                                static_cast<qint16>(numero), dialoghi_);
    }
    // A value that could not be worked out: the report, then the field from an empty value.
    void campoInErrore(int numero, const QString& tipo, int larghezza, const QString& codice,
                       const QString& descrizione) {
        erroreCampoRecord(dialoghi_, routine_, numero, codice, descrizione);
        campo(numero, tipo, larghezza, QString());
    }
    // A column that must hold a value: a Null one is an error of the field.
    void colonna(int numero, const QString& tipo, int larghezza, const AnagraficaExport& riga,
                 const char* nome) {
        if (!riga) {
            campoInErrore(numero, tipo, larghezza, kNumeroSenzaRiga, kTestoSenzaRiga);
            return;
        }
        const QVariant v = riga->value(QString::fromLatin1(nome));
        if (ValoriHost::nullo(v))
            campoInErrore(numero, tipo, larghezza, kNumeroNullo, kTestoNullo);
        else
            campo(numero, tipo, larghezza, ValoriHost::testoItaliano(v));
    }
    // A column whose Null keeps the field empty (blanks, zeros).
    void colonnaFacoltativa(int numero, const QString& tipo, int larghezza,
                            const AnagraficaExport& riga, const char* nome) {
        if (!riga) {
            campoInErrore(numero, tipo, larghezza, kNumeroSenzaRiga, kTestoSenzaRiga);
            return;
        }
        campo(numero, tipo, larghezza,
              ValoriHost::testoItaliano(riga->value(QString::fromLatin1(nome))));
    }
    // The last two characters become CR LF.
    QString conAcapo() {
        if (riga_.size() >= 2)
            riga_.replace(riga_.size() - 2, 2, QStringLiteral("\r\n"));
        return riga_;
    }
    const QString& riga() const { return riga_; }
    void aggiungi(const QString& testo) { riga_ += testo; }
    Dialoghi& dialoghi() { return dialoghi_; }
    const QString& routine() const { return routine_; }

private:
    Dialoghi& dialoghi_;
    QString routine_;
    QString riga_;
};

QString testoCampo(const QSqlRecord& r, const char* nome) {
    return ValoriHost::testoItaliano(r.value(QString::fromLatin1(nome)));
}

bool nulloCampo(const QSqlRecord& r, const char* nome) {
    return ValoriHost::nullo(r.value(QString::fromLatin1(nome)));
}

double numeroCampo(const QSqlRecord& r, const char* nome) {
    return r.value(QString::fromLatin1(nome)).toDouble();
}

QString importoAssoluto(double valore) {
    return ValoriHost::testoNumero(std::abs(valore));
}

// A date as yymmdd from its dd/mm/yyyy text; zeros when Null.
QString aammgg(const QVariant& data) {
    const QString t = ValoriHost::testoData(data);
    if (t.size() < 10)
        return QStringLiteral("0");
    return t.mid(8, 2) + t.mid(3, 2) + t.left(2);
}

} // namespace

void erroreCampoRecord(Dialoghi& dialoghi, const QString& routine, int campo, const QString& numero,
                       const QString& descrizione) {
    dialoghi.critico(QStringLiteral("Si è verificato un errore sul campo  ") +
                     QString::number(campo) + QStringLiteral(" della Sub ") + routine +
                     QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
                     numero + u'-' + descrizione);
}

QString Prepara_Record_CliFor(Dialoghi& dialoghi, const AnagraficaExport& anagrafica,
                              const QString& codCF, const QString& codSuDes) {
    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_CLIFOR"));
    r.campo(1, QStringLiteral("AN"), 6, codSuDes);
    r.colonnaFacoltativa(2, QStringLiteral("AN"), 16, anagrafica, "cod_cfisc");
    r.colonnaFacoltativa(3, QStringLiteral("AN"), 11, anagrafica, "cod_piva");

    // Kind of party.
    if (!anagrafica) {
        r.campoInErrore(4, QStringLiteral("AN"), 1, kNumeroSenzaRiga, kTestoSenzaRiga);
    } else {
        const QSqlRecord& a = *anagrafica;
        const bool cf = !nulloCampo(a, "cod_cfisc");
        const bool piva = !nulloCampo(a, "cod_piva");
        const QString cfisc = testoCampo(a, "cod_cfisc");
        const QString nazione = testoCampo(a, "Cod_naz");
        QString tipo = QStringLiteral("D");
        bool errore = false;
        if (!nulloCampo(a, "Cod_naz") && nazione != QStringLiteral("000") &&
            nazione != QStringLiteral("IT")) {
            tipo = QStringLiteral("E");
        } else if (cf && piva) {
            if (cfisc.isEmpty()) {
                errore = true;
            } else {
                const ushort c = cfisc.at(0).unicode();
                tipo = c > 64   ? QStringLiteral("D")
                       : c < 56 ? QStringLiteral("S")
                                : QStringLiteral("A");
            }
        } else if (piva) {
            tipo = QStringLiteral("S");
        } else if (cf) {
            if (cfisc.isEmpty())
                errore = true;
            else if (cfisc.at(0).unicode() > 64)
                tipo = QStringLiteral("F");
        } else {
            tipo = QStringLiteral("S");
            dialoghi.critico(QStringLiteral("Attenzione! il Cli/For con codice <") + codCF +
                             QStringLiteral("> è sprovvisto di Codice Fiscale e Partita Iva; "
                                            "verrà qualificato come tipo <S>"));
        }
        if (errore)
            r.campoInErrore(4, QStringLiteral("AN"), 1, QStringLiteral("5"),
                            QStringLiteral("Chiamata di routine o argomento non valido"));
        else
            r.campo(4, QStringLiteral("AN"), 1, tipo);
    }
    r.colonna(5, QStringLiteral("AN"), 50, anagrafica, "des_ragsoc");
    r.colonnaFacoltativa(6, QStringLiteral("AN"), 28, anagrafica, "des_indir_res");
    r.campo(7, QStringLiteral("AN"), 7, QString());
    r.colonnaFacoltativa(8, QStringLiteral("AN"), 35, anagrafica, "des_localita_res");
    if (anagrafica && nulloCampo(*anagrafica, "cod_cap_res"))
        r.campo(9, QStringLiteral("NU"), 5, QStringLiteral("0"));
    else
        r.colonnaFacoltativa(9, QStringLiteral("NU"), 5, anagrafica, "cod_cap_res");
    r.campo(10, QStringLiteral("AN"), 145, QString());
    return r.conAcapo();
}

QString Prepara_Record_IVAMOV(Dialoghi& dialoghi, const AnagraficaExport& ditta, int partita,
                              QString& cauD, const QString& cauA, QString& codIva, int tpOpIva,
                              const QSqlRecord& rigaIva) {
    codIva = codIva.trimmed();
    QString detraibilita = QStringLiteral("10000");
    const qsizetype trattino = codIva.indexOf(u'-');
    if (trattino >= 0) {
        detraibilita = codIva.mid(trattino + 1).trimmed().leftJustified(5, u'0', true);
        codIva = codIva.left(trattino);
        if (cauA.trimmed().isEmpty()) {
            if (detraibilita == QStringLiteral("00000"))
                cauD = QStringLiteral("110");
            else if (detraibilita == QStringLiteral("05000"))
                cauD = QStringLiteral("140");
            else
                cauD = QStringLiteral("200");
        }
    }

    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_IVAMOV"));
    r.colonnaFacoltativa(1, QStringLiteral("AN"), 16, ditta, "cod_cfisc");
    r.colonnaFacoltativa(2, QStringLiteral("AN"), 11, ditta, "cod_piva");
    r.colonna(3, QStringLiteral("AN"), 50, ditta, "des_ragsoc");
    r.campo(4, QStringLiteral("NU"), 7, QString::number(partita));
    const AnagraficaExport riga = rigaIva;
    r.colonna(5, QStringLiteral("NU"), 2, riga, "prg_prinota_riga");
    // The amounts and their signs.
    const auto importo = [&](int numeroSegno, const char* colonna) {
        if (nulloCampo(rigaIva, colonna)) {
            r.campo(numeroSegno, QStringLiteral("AN"), 1,
                    tpOpIva == 1 ? QStringLiteral("N") : QStringLiteral("P"));
            r.campoInErrore(numeroSegno + 1, QStringLiteral("NF"), 13, kNumeroNullo, kTestoNullo);
            return;
        }
        const double valore = numeroCampo(rigaIva, colonna);
        r.campo(numeroSegno, QStringLiteral("AN"), 1,
                tpOpIva == 1 || valore < 0 ? QStringLiteral("N") : QStringLiteral("P"));
        r.campo(numeroSegno + 1, QStringLiteral("NF"), 13, importoAssoluto(valore));
    };
    importo(6, "val_imponibile");
    importo(8, "Val_Iva");
    r.campo(10, QStringLiteral("NU"), 5, cauD);
    r.campo(11, QStringLiteral("AN"), 3, codIva);
    r.campo(12, QStringLiteral("AN"), 2, QStringLiteral("00"));
    const QVariant registro = rigaIva.value(QStringLiteral("Cod_Reg_Iva"));
    const bool nullo = ValoriHost::nullo(registro);
    const bool acquisti = !nullo && Db::testo(registro) == QStringLiteral("A");
    r.campo(13, QStringLiteral("AN"), 1,
            nullo || acquisti ? QStringLiteral("N") : QStringLiteral("M"));
    const QString cau = cauD.trimmed();
    r.campo(14, QStringLiteral("AN"), 1,
            cau == QStringLiteral("100")   ? QStringLiteral("S")
            : cau == QStringLiteral("110") ? QStringLiteral("N")
                                           : QString());
    r.campo(15, QStringLiteral("AN"), 6, QString());
    r.campo(16, QStringLiteral("AN"), 1, QString());
    r.campo(17, QStringLiteral("NU"), 5, acquisti ? detraibilita : QStringLiteral("10000"));
    r.campo(18, QStringLiteral("AN"), 3, QString());
    r.campo(19, QStringLiteral("AN"), 3, QString());
    r.campo(20, QStringLiteral("AN"), 1, QString());
    r.campo(21, QStringLiteral("AN"), 2, QString());
    r.campo(22, QStringLiteral("AN"), 22, QString());
    r.campo(23, QStringLiteral("AN"), 2, QString());
    return r.conAcapo();
}

QString Prepara_Record_MOVIM(Dialoghi& dialoghi, const AnagraficaExport& ditta,
                             const std::optional<AnagraficaExport>& soggetto, int partita,
                             const QString& codConto, const QString& codCF, const QString& codCau,
                             bool forzaCausale160, const QSqlRecord& testata,
                             const QSqlRecord& riga) {
    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_Movim"));
    QString personaFisica;
    if (soggetto) {
        if (!*soggetto) {
            erroreCampoRecord(dialoghi, r.routine(), 0, kNumeroSenzaRiga, kTestoSenzaRiga);
        } else {
            const QSqlRecord& a = **soggetto;
            const QString cfisc = testoCampo(a, "cod_cfisc");
            if (nulloCampo(a, "cod_piva") && !nulloCampo(a, "cod_cfisc") && !cfisc.isEmpty() &&
                cfisc.at(0).unicode() > 64)
                personaFisica = QStringLiteral("2");
        }
    }
    const QString esercizio = testoCampo(testata, "num_esercizio").right(2);
    const QString registro =
        nulloCampo(testata, "Cod_Reg_Iva") ? QString() : testoCampo(testata, "Cod_Reg_Iva");
    QString lettera = QStringLiteral("P");
    QString numeroRegistro = QStringLiteral("01");
    if (registro == QStringLiteral("A")) {
        lettera = QStringLiteral("A");
        numeroRegistro = QStringLiteral("02");
    } else if (registro == QStringLiteral("V")) {
        lettera = QStringLiteral("V");
        numeroRegistro = QStringLiteral("03");
    } else if (registro == QStringLiteral("C")) {
        lettera = QStringLiteral("S");
        numeroRegistro = QStringLiteral("04");
    } else if (registro == QStringLiteral("T")) {
        lettera = QStringLiteral("C");
        numeroRegistro = QStringLiteral("04");
    }
    const QString lato = testoCampo(riga, "Ind_Da_Av");
    const double importo = numeroCampo(riga, "val_importo");
    QString causale = codCau;
    if (forzaCausale160 && codCau.trimmed() == QStringLiteral("150") && lato == QStringLiteral("A"))
        causale = QStringLiteral("160");

    r.colonnaFacoltativa(1, QStringLiteral("AN"), 16, ditta, "cod_cfisc");
    r.colonnaFacoltativa(2, QStringLiteral("AN"), 11, ditta, "cod_piva");
    r.colonna(3, QStringLiteral("AN"), 50, ditta, "des_ragsoc");
    r.campo(4, QStringLiteral("NU"), 2, esercizio);
    r.campo(5, QStringLiteral("NU"), 4, esercizio + esercizio);
    r.campo(6, QStringLiteral("AN"), 1, lettera);
    r.campo(7, QStringLiteral("AN"), 1, QStringLiteral("N"));
    r.campo(8, QStringLiteral("NU"), 7, QString::number(partita));
    r.campo(9, QStringLiteral("NU"), 3, testoCampo(riga, "prg_prinota_riga"));
    r.campo(10, QStringLiteral("NU"), 6,
            aammgg(testata.value(QStringLiteral("dat_registrazione"))));
    r.campo(11, QStringLiteral("AN"), 12, codConto.leftJustified(6, u' ', true) + codCF);
    r.campo(12, QStringLiteral("NU"), 2, numeroRegistro);
    r.campo(13, QStringLiteral("NU"), 2, QStringLiteral("01"));
    r.campo(14, QStringLiteral("NU"), 7,
            nulloCampo(testata, "num_protocollo") ? QStringLiteral("0")
                                                  : testoCampo(testata, "num_protocollo"));
    r.campo(15, QStringLiteral("NU"), 1, QStringLiteral("0"));
    r.campo(16, QStringLiteral("AN"), 1,
            codCau.trimmed() == QStringLiteral("255") ? QStringLiteral("S") : QStringLiteral("R"));
    r.campo(17, QStringLiteral("NU"), 3, QStringLiteral("000"));
    r.campo(18, QStringLiteral("NU"), 5, causale);
    r.campo(19, QStringLiteral("NU"), 1, QStringLiteral("0"));
    r.campo(20, QStringLiteral("AN"), 1, importo < 0 ? QStringLiteral("N") : QStringLiteral("P"));
    r.campo(21, QStringLiteral("NF"), 13, importoAssoluto(importo));
    r.campo(22, QStringLiteral("AN"), 1, lato);
    r.campo(23, QStringLiteral("AN"), 30, QString());
    r.campo(24, QStringLiteral("NU"), 6, aammgg(testata.value(QStringLiteral("Dat_Doc"))));
    r.campo(25, QStringLiteral("AN"), 7, testoCampo(testata, "Des_Num_Doc"));
    r.campo(26, QStringLiteral("AN"), 1, personaFisica);
    r.campo(27, QStringLiteral("AN"), 1, QString());
    r.campo(28, QStringLiteral("AN"), 20, QString());
    r.campo(29, QStringLiteral("AN"), 2, QString());
    return r.conAcapo();
}

QString Prepara_Record_MOVIM_OWKA(Dialoghi& dialoghi, const QString& separatore,
                                  const AnagraficaExport& soggetto,
                                  const QString& descrizioneCausale, const QSqlRecord& testata,
                                  const QSqlRecord& riga) {
    static const QString kCodici = QStringLiteral("01020304050607080910");
    static const QString kLarghezze = QStringLiteral("07061116101004301212");
    CostruttoreRecord r(dialoghi, QStringLiteral("Prepara_Record_Movim_Olwka"));
    const bool conSoggetto = !nulloCampo(riga, "cod_clifor");
    const QString lato = testoCampo(riga, "Ind_Da_Av");
    for (qsizetype p = 0; p + 1 < kCodici.size(); p += 2) {
        const int codice = kCodici.mid(p, 2).toInt();
        const int larghezza = kLarghezze.mid(p, 2).toInt();
        QString valore;
        QString tipo = QStringLiteral("AN");
        switch (codice) {
        case 1:
            valore = testoCampo(riga, "cod_piacont");
            break;
        case 2:
            valore = testoCampo(riga, "cod_clifor");
            break;
        case 3:
        case 4:
            if (conSoggetto && soggetto)
                valore = testoCampo(*soggetto, codice == 3 ? "cod_piva" : "cod_cfisc").trimmed();
            break;
        case 5:
            valore = ValoriHost::testoData(nulloCampo(testata, "Dat_Doc")
                                               ? testata.value(QStringLiteral("dat_registrazione"))
                                               : testata.value(QStringLiteral("Dat_Doc")));
            break;
        case 6:
            valore = testoCampo(testata, "Des_Num_Doc") + testoCampo(testata, "sig_serie_doc");
            if (ValoriHost::numeroIniziale(valore) > 0)
                valore = (QStringLiteral("0000000000") + valore).right(10);
            break;
        case 7:
            if (nulloCampo(riga, "cod_caucon")) {
                r.campoInErrore(codice, tipo, larghezza, kNumeroNullo, kTestoNullo);
                r.aggiungi(separatore);
                continue;
            }
            valore = testoCampo(riga, "cod_caucon");
            break;
        case 8:
            valore = descrizioneCausale;
            break;
        case 9:
        case 10:
            tipo = QStringLiteral("VN");
            if (lato == (codice == 9 ? QStringLiteral("D") : QStringLiteral("A")))
                valore = ValoriHost::testoNumero(numeroCampo(riga, "val_importo"));
            break;
        default:
            break;
        }
        r.campo(codice, tipo, larghezza, valore);
        r.aggiungi(separatore);
    }
    return r.riga();
}

std::optional<QChar> flagContropartita(int dare, int avere) {
    if (dare == 1 && avere > 1)
        return u'1';
    if (avere == 1 && dare > 1)
        return u'2';
    if (dare > 1 && avere > 1)
        return u'3';
    return std::nullopt;
}
