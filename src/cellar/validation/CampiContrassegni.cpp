/*
 * Works out what entering or leaving the seal, DOP/IGP and date boxes changes, without touching
 * the widgets. Most rules fill an EsitoRegola, whose maps are keyed by box name ("Contr_4",
 * "DT_1"), so a name written here must match the box it is meant for. Quantities and seal numbers
 * are read from text with valore and written back with testoNumeroConVirgola. Attiva_Frm_Dop is
 * the one rule that reads the database, and it shows its own read failures; the others work on the
 * texts they are given.
 */
#include "cellar/validation/CampiContrassegni.h"

#include "cellar/validation/DateCantina.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"

#include <QDate>

#include <cmath>

namespace {

QString nomeContr(qint16 indice) {
    return QStringLiteral("Contr_") + QString::number(indice);
}

// A seal number or quantity as typed (decimal comma); 0 when it is not a number.
double valore(const QString& testo) {
    return ConversioniNumeriche::numeroItaliano(testo).value_or(0.0);
}

// A number as the boxes show it: no blanks, decimal comma only when needed.
QString testoNumeroConVirgola(double numero) {
    // The bound keeps the cast inside the range of qint64 and whole numbers free of an exponent:
    // 250.0 becomes "250", 12.5 becomes "12,5".
    if (std::floor(numero) == numero && std::fabs(numero) < 1e15)
        return QString::number(static_cast<qint64>(numero));
    return QString::number(numero, 'g', 15).replace(u'.', u',');
}

// "dd/mm/yy" (the rest of the mask blank) as "dd/mm/20yy" when it is a date; any other text
// unchanged.
QString quattroCifre(const QString& data) {
    const QString corta = data.trimmed();
    // Only eight characters can be a two-digit year: "05/03/24" becomes "05/03/2024". A full date
    // has ten and passes unchanged, as does an impossible one such as "31/02/24".
    if (corta.size() != 8)
        return data;
    const QString lunga = corta.left(6) + QStringLiteral("20") + corta.right(2);
    return QDate::fromString(lunga, QStringLiteral("dd/MM/yyyy")).isValid() ? lunga : data;
}

} // namespace

// --- Seal fields

qint16 tipoCampoContr(qint16 indice) {
    switch (indice) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 12:
    case 13:
    case 17:
    case 18:
    case 21:
    case 22:
        // Boxes 12 and 13 hold times, yet share the decimal filter with the number boxes.
        return TipoCampo::DecimaleConVirgola;
    default:
        return TipoCampo::Testo;
    }
}

QString entrataContr(qint16 indice, const QString& testo, const QTime& adesso) {
    if (indice != 12 && indice != 13)
        return testo;
    QString ora = testo;
    // Formatta_Ora rewrites its argument in place, hence the copy. Mode 0, on entry, is given the
    // current time; uscitaContr uses mode 1 without it.
    Formatta_Ora(0, ora, adesso);
    return ora;
}

EsitoRegola uscitaContr(const CampiContr& campi) {
    EsitoRegola esito;
    const QString testo = campi.testo.trimmed();
    // The trimmed text is written back for every box; the time boxes below overwrite this same
    // entry with the formatted hour.
    esito.valori[nomeContr(campi.indice)] = testo;
    switch (campi.indice) {
    case 1:
    case 2: {
        // The box being left supplies its number from testo, the other one from its field. Both
        // ends count, hence the + 1: from 101 to 150 makes 50 seals. With either end empty,
        // Contr_4 is left alone.
        const QString primo = (campi.indice == 1 ? testo : campi.Contr_1).trimmed();
        const QString ultimo = (campi.indice == 2 ? testo : campi.Contr_2).trimmed();
        if (!primo.isEmpty() && !ultimo.isEmpty())
            esito.valori[QStringLiteral("Contr_4")] =
                testoNumeroConVirgola(valore(ultimo) - valore(primo) + 1);
        break;
    }
    case 12:
    case 13: {
        QString ora = testo;
        Formatta_Ora(1, ora);
        esito.valori[nomeContr(campi.indice)] = ora;
        break;
    }
    case 21: {
        const double primo = valore(testo);
        // A first number that is zero, negative or not a number leaves Contr_22 as it is.
        // Otherwise the last one is inclusive: 201 with a quantity of 50 gives 250.
        if (primo > 0)
            esito.valori[QStringLiteral("Contr_22")] =
                testoNumeroConVirgola(primo + valore(campi.Qta_0) - 1);
        break;
    }
    default:
        break;
    }
    return esito;
}

EsitoRegola collariniF6(const QString& Op_Olio_Corrente, const std::array<qint64, 2>& Ult_Collarino,
                        const QString& Qta_0, const QString& Qta_1) {
    EsitoRegola esito;
    // mid counts from 0, so this is the fourth character; "+-" therefore counts as a load, here
    // and in uscitaNotaDop.
    const QString segno = Op_Olio_Corrente.mid(3, 1);
    std::size_t lato = 0;
    QString quantita;
    if (segno == QLatin1String("+")) {
        lato = 0;
        quantita = Qta_0;
    } else if (segno == QLatin1String("-")) {
        lato = 1;
        quantita = Qta_1;
    } else {
        return esito;
    }
    // Numbering resumes after the last collar of that side: with 500 used and a quantity of 20,
    // the boxes get 501 and 520.
    const double primo = static_cast<double>(Ult_Collarino[lato]) + 1;
    esito.valori[QStringLiteral("Contr_14")] = testoNumeroConVirgola(primo);
    esito.valori[QStringLiteral("Contr_15")] = testoNumeroConVirgola(primo - 1 + valore(quantita));
    return esito;
}

// --- DOP/IGP frame

EsitoRegola Attiva_Frm_Dop(const ContestoHost& contesto, const CampiFrmDop& campi) {
    EsitoRegola esito;
    esito.visibili[QStringLiteral("Frm_Dop")] = true;
    esito.valori[QStringLiteral("Frm_Dop")] =
        QStringLiteral("Notizie x DOP/IGP - Articolo:") + campi.Cod_Art;
    // These two boxes open whatever the article's subgroup is, and before any read, so they stay
    // usable when a read fails.
    esito.aperti[QStringLiteral("Contr_17")] = true;
    esito.aperti[QStringLiteral("Nota_2")] = true;

    const auto attributo = [&](const QString& articolo, qint16 selettore) {
        const auto articolo2 = Leggi_MG_ArtBase(contesto, articolo, selettore);
        // The failure is shown here and the result still returned; callers test trovato(), so a
        // failed read is treated like a missing value and the remaining steps go on.
        if (articolo2.errore())
            riporta(contesto, articolo2.fallimento);
        return articolo2;
    };
    const auto annata = attributo(campi.Cod_Art, 26);
    if (annata.trovato())
        esito.valori[QStringLiteral("Contr_17")] = annata.valore.toString();

    const auto sottogruppo = attributo(campi.Cod_Art, 11);
    // The subgroup decides which further boxes open; without it the frame keeps only what has been
    // set so far.
    if (!sottogruppo.trovato())
        return esito;
    const QString codice = sottogruppo.valore.toString();
    const auto apri = [&](std::initializer_list<const char*> nomi) {
        for (const char* nome : nomi)
            esito.aperti[QString::fromLatin1(nome)] = true;
    };
    const auto dataCertificato = [&](const QString& articolo) {
        const auto data = attributo(articolo, 28);
        // A Null date converts to an invalid QDate, whose text is empty, so the callers' isEmpty
        // test covers both a missing article and a missing date.
        return data.trovato() ? data.valore.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                              : QString();
    };
    const auto numeroCertificato = [&](const QString& articolo) {
        const auto numero = attributo(articolo, 27);
        return numero.trovato() ? numero.valore.toString() : QString();
    };

    // The first matching group wins, so the order of these tests matters if two entries hold the
    // same code.
    if (codice == campi.Gruppi_Merce.value(3)) {
        apri({"DT_7", "Contr_12"});
        esito.valori[QStringLiteral("DT_7")] = campi.DT_0;
        esito.valori[QStringLiteral("Contr_12")] = campi.Ora_Reg;
    } else if (codice == campi.Gruppi_Merce.value(1)) {
        apri({"DT_7", "Contr_12", "DT_8", "Contr_13", "DT_9", "Contr_16"});
        const QString data = dataCertificato(campi.Cod_Art);
        if (!data.isEmpty())
            esito.valori[QStringLiteral("DT_9")] = data;
        const QString numero = numeroCertificato(campi.Cod_Art);
        if (!numero.isEmpty())
            esito.valori[QStringLiteral("Contr_16")] = numero;
    } else if (codice == campi.Gruppi_Merce.value(2)) {
        apri({"DT_9", "Contr_16"});
        // The article's own certificate comes first and the unload article's is only a fallback.
        // Date and number fall back separately, and when neither article has a value the box is
        // not overwritten.
        const bool scarico = !campi.Cod_Art_1.trimmed().isEmpty();
        QString data = dataCertificato(campi.Cod_Art);
        if (data.isEmpty() && scarico)
            data = dataCertificato(campi.Cod_Art_1);
        if (!data.isEmpty())
            esito.valori[QStringLiteral("DT_9")] = data;
        QString numero = numeroCertificato(campi.Cod_Art);
        if (numero.isEmpty() && scarico)
            numero = numeroCertificato(campi.Cod_Art_1);
        if (!numero.isEmpty())
            esito.valori[QStringLiteral("Contr_16")] = numero;
        const auto formato = attributo(campi.Cod_Art, 2);
        if (formato.trovato())
            esito.valori[QStringLiteral("Contr_18")] = formato.valore.toString();
        // A Null flag keeps the collar fields closed.
        const auto nonEtichettato = attributo(campi.Cod_Art, 25);
        if (nonEtichettato.trovato() && !ValoriHost::nullo(nonEtichettato.valore) &&
            ConversioniNumeriche::numeroIniziale(nonEtichettato.valore.toString()) == 0)
            apri({"Contr_14", "Contr_15"});
    }
    return esito;
}

EsitoRegola uscitaNotaDop(const QString& Nota_2, const QString& Op_Olio_Corrente) {
    EsitoRegola esito;
    QString nota = Nota_2;
    Elimina_Car_Speciali(nota);
    const bool carico = Op_Olio_Corrente.mid(3, 1) == QLatin1String("+");
    esito.valori[carico ? QStringLiteral("Nota_0") : QStringLiteral("Nota_1")] = nota;
    return esito;
}

// --- Date fields

UscitaData uscitaDT(const CampiData& campi) {
    UscitaData uscita;
    EsitoRegola& esito = uscita.esito;
    // The index subscripts the array below, so any other value must leave here, with an empty
    // outcome.
    if (campi.indice < 0 || campi.indice > 9)
        return uscita;
    // The rules below work on this copy, so they see the date just rewritten with four year
    // digits; the other dates are taken as passed in.
    std::array<QString, 10> DT = campi.DT;
    QString& lasciata = DT[static_cast<std::size_t>(campi.indice)];
    const QString riscritta = quattroCifre(lasciata);
    if (riscritta != lasciata) {
        lasciata = riscritta;
        esito.valori[QStringLiteral("DT_") + QString::number(campi.indice)] = riscritta;
    }
    if (campi.indice == 0)
        esito.valori[QStringLiteral("DT_1")] = DT[0];

    if ((campi.indice == 2 || campi.indice == 3) && !dataSenzaCifre(DT[2]) &&
        !dataSenzaCifre(DT[3])) {
        // The period is returned even when its end comes before its start, together with the
        // message; equal dates raise none.
        uscita.Inizio_Periodo = dataRovesciata(DT[2]);
        uscita.Fine_Periodo = dataRovesciata(DT[3]);
        if (*uscita.Fine_Periodo < *uscita.Inizio_Periodo) {
            esito.segnale = true;
            esito.messaggio = QStringLiteral(
                "La Data di Fine del periodo deve essere superiore alla data di Inizio periodo");
            esito.fuoco = QStringLiteral("DT_2");
        }
    }

    if (campi.indice == 0) {
        const QString registrazione = dataRovesciata(DT[0]);
        // Both ends of the period are admitted: with DT_2 01/01/2024 and DT_3 31/12/2024, a
        // registration on 31/12/2024 passes and one on 01/01/2025 is refused. The copy to DT_1
        // stays in the outcome either way.
        if (registrazione > dataRovesciata(DT[3]) || registrazione < dataRovesciata(DT[2])) {
            esito.messaggio = QStringLiteral(
                "La data non è compresa nell'esercizio selezionato. Impossibile proseguire");
            esito.fuoco = QStringLiteral("DT_0");
        }
    }
    return uscita;
}
