/*
 * Holds the rules the import windows share, keyed by the Finestra value, and leaves the widgets to
 * the caller. A leave rule takes the box texts and returns an EsitoRegola: new texts by box name,
 * a message, and the box to focus. The date rules add the date as yyyymmdd, set only when the text
 * was a real date. The number and series rules take their box names from the differenze table, so
 * these must match the object names the window gives its boxes.
 */
#include "hostdocs/CorniceImport.h"

#include "core/DateVuote.h"
#include "core/TestoData.h"
#include "platform/Dialoghi.h"
#include "platform/FileLog.h"
#include "platform/Percorsi.h"

#include <QDir>

namespace CorniceImport {

// The Q_ImpBCo end-date error report, used by the three windows for a text that is no date.
EsitoRegola dataNonValida(const QString& nomeBox) {
    // No entry goes into valori, so the rule asks for no new text in the box.
    EsitoRegola e;
    e.messaggio = QStringLiteral("Si è verificato un errore nel campo Data ") + nomeBox +
                  QStringLiteral(" :\n\r13-Tipo non corrispondente");
    e.icona = Dialoghi::Icona::Critico;
    e.fuoco = nomeBox;
    return e;
}

// The date a masked box denotes, when it is one.
std::optional<QDate> dataDelBox(const QString& testo) {
    // The parse checks the calendar as well as the shape: "31/02/2024" gives nullopt, and so does
    // a half-filled mask.
    const QDate data = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return data;
}

// Each table is built once, at the first call, and the returned reference stays good for the rest
// of the run. The values are positional and must follow the field order of Differenze: most are
// strings, so two swapped lines would still compile and show up only as wrong captions.
const Differenze& differenze(Finestra finestra) {
    static const Differenze tz{
        QStringLiteral("Importazione DDT su q/ da Talzo Nx"),
        QStringLiteral("Definizione parametri su Origine dati da TalzoNx"),
        QStringLiteral("Ver. 01/2012"),
        QStringLiteral("Data Ultimo DDT Trasferito"),
        QStringLiteral("Num.Ultimo DDT Trasferito"),
        QStringLiteral("Da Data DDT"),
        QStringLiteral("A   Data DDT"),
        QStringLiteral("Da Numero DDT"),
        QStringLiteral("A   Numero DDT"),
        QStringLiteral("N_DDT"),
        QStringLiteral("Alfa_DDT"),
        1,
        true,
        QStringLiteral("Varia i Parametri di Esportazione"),
        QStringLiteral("Attiva la maschera dei parametri per l'esportazione dei DDT"),
        QStringLiteral("Q_TlcIII.pdf"),
        QStringLiteral("pannello"),
    };
    static const Differenze co{
        QStringLiteral("Importazione DDT su q/ da Procedura Esterna Kelvaro"),
        QStringLiteral("Definizione parametri "),
        QStringLiteral("Ver. 01/2012"),
        QStringLiteral("Data Ultimo DDT Generato"),
        QStringLiteral("Num.Ultimo DDT Generato"),
        QStringLiteral("Da Data DDT"),
        QStringLiteral("A   Data DDT"),
        QStringLiteral("Da Numero DDT"),
        QStringLiteral("A   Numero DDT"),
        QStringLiteral("N_DDT"),
        QStringLiteral("Alfa_DDT"),
        1,
        false,
        QStringLiteral("Varia i parametri"),
        QStringLiteral("Attiva la maschera dei parametri per la gestione dei DDT"),
        QStringLiteral("ImpBolCo.pdf"),
        QStringLiteral("pannello"),
    };
    static const Differenze fe{
        QStringLiteral("Importazione FATTURE su q/ da Procedura Esterna"),
        QStringLiteral("Parametri definizione Origine dati"),
        QStringLiteral("Rev. 06/2019"),
        QStringLiteral("Data Ultima Fattura Trasferita"),
        QStringLiteral("Num.Ultima Fattura Trasferita"),
        QStringLiteral("Da Data Fattura"),
        QStringLiteral("A Data Fattura"),
        QStringLiteral("Da Numero Fattura"),
        QStringLiteral("A Numero Fattura"),
        QStringLiteral("N_Fat"),
        QStringLiteral("Alfa_Fat"),
        3,
        true,
        QStringLiteral("Varia parametri di Import"),
        QStringLiteral("Attiva la maschera dei parametri per l'esportazione dei DDT"),
        QStringLiteral("Q_ImpFFe.pdf"),
        QStringLiteral("Pannello"),
    };
    static const Differenze ow{
        QStringLiteral("Importazione DDT su q/ da Procedura Esterna OWKA"),
        QStringLiteral("Definizione parametri per Importazione DDT"),
        QStringLiteral("Ver. 01/2009"),
        QStringLiteral("Data Ultimo DDT Importato"),
        QStringLiteral("Num.Ultimo DDT Importato"),
        QStringLiteral("Da Data DDT"),
        QStringLiteral("A   Data DDT"),
        QStringLiteral("Da Numero DDT"),
        QStringLiteral("A   Numero DDT"),
        QStringLiteral("N_DDT"),
        QStringLiteral("Alfa_DDT"),
        1,
        false,
        QStringLiteral("Varia i parametri"),
        QStringLiteral("Attiva la maschera dei parametri per la gestione dei DDT"),
        QStringLiteral("Q_ImOlwka.pdf"),
        QStringLiteral("pannello"),
    };
    // ImpFFe leaves the switch and takes the return below it, which also keeps a return on every
    // path. With no default label, a compiler can warn when a new Finestra value is not handled.
    switch (finestra) {
    case Finestra::ImpBTz:
        return tz;
    case Finestra::ImpBCo:
        return co;
    case Finestra::ImOlwka:
        return ow;
    case Finestra::ImpFFe:
        break;
    }
    return fe;
}

QString nomeElemento(const QString& matrice, int indice) {
    return matrice + u'_' + QString::number(indice);
}

// The ranges follow each window's own box numbering, so the same index can differ: box 16 gives 1
// in ImpBTz and ImpBCo but 0 in ImOlwka. Renumbering a window's boxes means revising this
// function, parametroLasciato and parametroModificabile together.
qint16 tipoTastoParametro(Finestra finestra, int indice) {
    switch (finestra) {
    case Finestra::ImpBTz:
        return (indice >= 9 && indice <= 19) ? 1 : 0;
    case Finestra::ImpBCo:
        return (indice == 0 || indice == 7 || indice == 9 || indice == 12 || indice == 14 ||
                (indice >= 16 && indice <= 45))
                   ? 1
                   : 0;
    case Finestra::ImOlwka:
        return (indice == 7 || indice == 9) ? 1 : 0;
    case Finestra::ImpFFe:
        break;
    }
    return 0;
}

QString parametroLasciato(Finestra finestra, int indice, const QString& testo,
                          int lunghezzaMassima) {
    // Tested before the window switch because the ranges 1 to 5 and 0 to 11 below include 4 and
    // would upper-case the path, which breaks it on a case-sensitive file system.
    if (indice == 4)
        return cartellaConSeparatore(testo);
    switch (finestra) {
    case Finestra::ImpBTz:
        if (indice >= 1 && indice <= 5)
            return testo.toUpper().trimmed();
        // Pads or cuts to exactly seven characters, whatever lunghezzaMassima is: "AB" gets five
        // blanks, "ABCDEFGHI" becomes "ABCDEFG".
        if (indice >= 9 && indice <= 21)
            return testo.leftJustified(7, u' ', true);
        return testo;
    case Finestra::ImpBCo:
        // The file name keeps its case, as the folder does.
        if (indice == 5)
            return testo.trimmed();
        if (indice >= 1 && indice <= 5)
            return testo.toUpper().trimmed();
        // Adds ten blanks, then cuts at the box's length. With a length of 6, "AB" ends as six
        // characters; with 30 it ends as twelve, since the text is not filled up to the maximum.
        return (testo + QString(10, u' ')).left(lunghezzaMassima);
    case Finestra::ImOlwka:
        if (indice >= 1 && indice <= 5)
            return testo.toUpper().trimmed();
        return (testo + QString(10, u' ')).left(lunghezzaMassima);
    case Finestra::ImpFFe:
        break;
    }
    return (indice >= 0 && indice <= 11) ? testo.toUpper().trimmed() : testo;
}

// Boxes 1 to 3 are outside the range in every window, so the edit toggle leaves them alone;
// FinestraImport writes the last transfer into 2 and 3.
bool parametroModificabile(Finestra finestra, int indice) {
    switch (finestra) {
    case Finestra::ImpBTz:
        return indice >= 4 && indice <= 21;
    case Finestra::ImpBCo:
        return indice == 0 || (indice >= 4 && indice <= 48);
    case Finestra::ImOlwka:
        return indice >= 4 && indice <= 10;
    case Finestra::ImpFFe:
        break;
    }
    return indice >= 4 && indice <= 29;
}

UscitaData uscitaDataIniziale(Finestra finestra, const QString& testo, const QDate& oggi) {
    UscitaData u;
    const QString nome = QStringLiteral("TData");
    // ImpFFe counts a text shorter than ten characters as empty instead of wrong: "1/3/24" is
    // replaced by today there, while the other windows go on to parse it.
    const bool vuota = testo == kMascheraDataVuota || testo.trimmed().isEmpty() ||
                       (finestra == Finestra::ImpFFe && testo.trimmed().size() < 10);
    if (vuota) {
        u.esito.messaggio = QStringLiteral("La Data Iniziale non può essere nulla");
        // Today is put in the box but aaaammgg stays unset, so the caller's stored start date does
        // not change until the box is left again with a date in it.
        u.esito.valori.insert(nome, ggmmaaaaDellaData(oggi));
        u.esito.fuoco = nome;
        return u;
    }
    const auto data = dataDelBox(testo);
    if (!data) {
        u.esito = dataNonValida(nome);
        return u;
    }
    u.esito.valori.insert(nome, ggmmaaaaDellaData(*data));
    u.aaaammgg = aaaammggDellaData(*data);
    return u;
}

UscitaData uscitaDataFinale(Finestra finestra, const QString& testo, const QString& testoIniziale,
                            const QString& dataIniziale, const QDate& oggi) {
    UscitaData u;
    const QString nome = QStringLiteral("TDataF");
    QString corrente = testo;
    // An empty end date becomes today without a message, unlike an empty start date, and then goes
    // through the same checks as a typed one.
    if (corrente == kMascheraDataVuota || corrente.trimmed().isEmpty()) {
        corrente = ggmmaaaaDellaData(oggi);
        u.esito.valori.insert(nome, corrente);
    }
    // The end date cannot be judged against an incomplete start date, so the focus goes back to
    // TData and no yyyymmdd value is returned.
    if (finestra == Finestra::ImpFFe && testoIniziale.trimmed().size() < 10) {
        u.esito.valori.insert(nome, ggmmaaaaDellaData(oggi));
        u.esito.fuoco = QStringLiteral("TData");
        return u;
    }
    const auto data = dataDelBox(corrente);
    if (!data) {
        u.esito = dataNonValida(nome);
        return u;
    }
    u.esito.valori.insert(nome, ggmmaaaaDellaData(*data));
    u.aaaammgg = aaaammggDellaData(*data);
    // Text order equals date order for yyyymmdd: "20240229" sorts before "20240301". Equal dates
    // pass, and so does any end date while dataIniziale is still empty. aaaammgg is already set
    // here, so the caller receives the end date even when it is refused.
    if (*u.aaaammgg < dataIniziale) {
        u.esito.segnale = true;
        u.esito.messaggio =
            QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        u.esito.fuoco = nome;
    }
    return u;
}

EsitoRegola uscitaNumero(Finestra finestra, int indice, const QString& primo,
                         const QString& ultimo) {
    EsitoRegola e;
    const QString nomeBase = differenze(finestra).nomeNumero;
    // Pads with zeros and keeps the last six digits: "42" becomes "000042" and "1234567" becomes
    // "234567".
    const auto seiCifre = [](const QString& t) {
        return t.trimmed().rightJustified(6, u'0').right(6);
    };
    QString numeroPrimo = primo.trimmed().isEmpty() ? QString() : seiCifre(primo);
    // Leaving the first box only formats it; the range is compared when the second box is left.
    if (indice == 0) {
        e.valori.insert(nomeElemento(nomeBase, 0),
                        numeroPrimo.isEmpty() ? QStringLiteral("000001") : numeroPrimo);
        return e;
    }
    const QString nome = nomeElemento(nomeBase, 1);
    if (ultimo.trimmed().isEmpty()) {
        e.valori.insert(nome, QStringLiteral("999999"));
        return e;
    }
    const QString numeroUltimo = seiCifre(ultimo);
    e.valori.insert(nome, numeroUltimo);
    // An empty first number converts to 0 and so never exceeds the last. Equal numbers pass, which
    // allows a range of one document.
    if (numeroPrimo.toLongLong() > numeroUltimo.toLongLong()) {
        e.segnale = true;
        e.messaggio = QStringLiteral("Il numero finale deve essere maggiore dell'iniziale");
        e.fuoco = nome;
    }
    return e;
}

EsitoRegola uscitaAlfa(Finestra finestra, int indice, const QString& primo, const QString& ultimo) {
    EsitoRegola e;
    const QString nomeBase = differenze(finestra).nomeAlfa;
    const QString a = primo.toUpper().trimmed();
    const QString b = ultimo.toUpper().trimmed();
    const QString nome = nomeElemento(nomeBase, indice);
    e.valori.insert(nome, indice == 0 ? a : b);
    // Only the first characters are compared, so "AZ" to "AB" passes while "B" to "A" is refused.
    // An empty side leaves the range open and skips the check.
    if (indice == 1 && !a.isEmpty() && !b.isEmpty() && b.front() < a.front()) {
        e.segnale = true;
        e.messaggio =
            QStringLiteral("La parte Alfanumerica finale deve essere superiore a quella iniziale");
        e.fuoco = nome;
    }
    return e;
}

QString logNonCreato(const ErroreFile& errore) {
    return QStringLiteral("Il file di log <") + QDir::toNativeSeparators(errore.percorso) +
           QStringLiteral("> non può essere creato: ") + errore.descrizione +
           QStringLiteral(". Impossibile proseguire");
}

// The error comes from closing the log, so this must be the last use of the log in a run.
void chiudiLog(FileLog& log, Dialoghi& dialoghi, const QString& titolo) {
    if (const auto errore = log.chiudi())
        dialoghi.critico(errore->riporto(), titolo);
}

} // namespace CorniceImport
