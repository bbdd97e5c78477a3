/*
 * Builds the text lines of the collection: customers, open-item headings and due dates, payment
 * codes and causals. Each function creates its own CampiRaccolta, adds fields in ascending number
 * order and returns the accumulated line, so nothing carries over between records. Complete
 * records end through fine(), while the customer key and the heading come back without a line end.
 * Field numbers, types and widths are fixed in the calls, so changing one changes the file layout.
 */
#include "exchange/open_items/RecordRaccolta.h"

#include "core/CampiFormattati.h"
#include "platform/Dialoghi.h"

namespace {

const QString kFineRigaRaccolta = QStringLiteral("\r\n");

// The fields of one record in order, each as Formatta_Campo formats it and followed by the
// separator.
class CampiRaccolta {
public:
    using Tipo = CampiFormattati::Tipo;

    // The separator is trimmed once here: a stored "| " becomes "|", and one made only of blanks
    // becomes empty, leaving nothing between fields.
    CampiRaccolta(QString routine, const QString& separatore, Dialoghi& dialoghi)
        : campi_(dialoghi, std::move(routine)), separatore_(separatore.trimmed()) {}

    // The separator follows the last field too, so with "|" a complete line ends in "|" and then
    // the line end.
    void campo(qint16 numero, Tipo tipo, qint16 larghezza, QStringView valore) {
        campi_.campo(numero, tipo, larghezza, valore).aggiungi(separatore_);
    }
    // A column read without a Null test: Null is the field error, and the field is written
    // from an empty value.
    void campoLetto(qint16 numero, Tipo tipo, qint16 larghezza, const ValoreRaccolta& valore) {
        // The message does not stop the record. The field is still added below, so the columns
        // after it keep their positions.
        if (!valore) {
            campi_.dialoghi().critico(
                QStringLiteral("Si è verificato un errore sul campo ") +
                QStringLiteral(" %1").arg(numero) + QStringLiteral(" della Sub ") +
                campi_.routine() + QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                kACapo + QStringLiteral("94-Uso non valido di Null"));
        }
        campo(numero, tipo, larghezza, valore ? QStringView(*valore) : QStringView());
    }
    // Appends to the line itself, so it must be the last call on a record; a second call would add
    // another line end.
    QString fine() {
        campi_.aggiungi(kFineRigaRaccolta);
        return campi_.riga();
    }
    // Refers to text held inside this object. The functions below return QString by value, so the
    // text is copied before their local object goes away.
    const QString& riga() const { return campi_.riga(); }

private:
    CampiFormattati campi_;
    QString separatore_;
};

constexpr auto kANRaccolta = CampiRaccolta::Tipo::Testo;
constexpr auto kNURaccolta = CampiRaccolta::Tipo::Intero;
constexpr auto kNFRaccolta = CampiRaccolta::Tipo::Importo;

} // namespace

// Formats the code with the same number, type and width as the first field of
// Prepara_Record_CliFor, separator included, so the key equals the start of that customer's line.
QString chiaveCliente(const QString& codice, const QString& separatore, Dialoghi& dialoghi) {
    CampiRaccolta c(QStringLiteral("Prepara_Tabella_Clienti"), separatore, dialoghi);
    c.campo(1, kANRaccolta, 6, codice);
    return c.riga();
}

// Null optional columns become empty text without a message, because value_or replaces them before
// formatting.
QString Prepara_Record_CliFor(const QString& codice, const ClienteRaccolta& cliente,
                              const QString& separatore, Dialoghi& dialoghi) {
    CampiRaccolta c(QStringLiteral("Prepara_Record_CLIFOR"), separatore, dialoghi);
    c.campo(1, kANRaccolta, 6, codice);
    c.campo(2, kANRaccolta, 60, cliente.ragioneSociale.value_or(QString()));
    c.campo(3, kANRaccolta, 35, cliente.indirizzo.value_or(QString()));
    // This field is formatted as an integer, so Null becomes "0" here and not empty text.
    c.campo(4, kNURaccolta, 5, cliente.cap.value_or(QStringLiteral("0")));
    c.campo(5, kANRaccolta, 40, cliente.localita.value_or(QString()));
    c.campo(6, kANRaccolta, 2, cliente.provincia.value_or(QString()));
    c.campo(7, kANRaccolta, 3, cliente.nazione.value_or(QString()));
    c.campo(8, kANRaccolta, 16, cliente.codiceFiscale.value_or(QString()));
    c.campo(9, kANRaccolta, 11, cliente.partitaIva.value_or(QString()));
    c.campo(10, kANRaccolta, 6, cliente.codicePagamento);
    c.campo(11, kANRaccolta, 1, cliente.scadenzeSospese);
    c.campo(12, kANRaccolta, 1, cliente.bloccato);
    return c.fine();
}

// Writes fields 1 to 7 and leaves the line open. Prepara_Record_SCAD numbers on from 8 and closes
// it, so a heading followed by a due date makes one line of 13 fields.
QString Prepara_Record_di_TESTA(const QString& codice, qint32 partita,
                                const QString& numeroDocumento, const QString& dataDocumento,
                                const TestataRaccolta& testata, const QString& separatore,
                                Dialoghi& dialoghi) {
    CampiRaccolta c(QStringLiteral("Prepara_Record_di_TESTA"), separatore, dialoghi);
    c.campo(1, kANRaccolta, 6, codice);
    c.campo(2, kANRaccolta, 15, numeroDocumento);
    c.campo(3, kANRaccolta, 10, dataDocumento);
    c.campo(4, kNURaccolta, 8, QString::number(partita));
    // The document date goes out twice, as fields 3 and 5.
    c.campo(5, kANRaccolta, 10, dataDocumento);
    c.campoLetto(6, kANRaccolta, 10, testata.numRegistrazione);
    c.campoLetto(7, kANRaccolta, 10, testata.datRegistrazione);
    return c.riga();
}

// Numbering starts at 8 so that an error message names the position in the joined line: a Null
// causal is reported as field 11, not 4.
QString Prepara_Record_SCAD(const QString& lato, const QString& scadenza, const QString& importo,
                            const TestataRaccolta& testata, const QString& separatore,
                            Dialoghi& dialoghi) {
    CampiRaccolta c(QStringLiteral("Prepara_Record_SCAD"), separatore, dialoghi);
    c.campo(8, kANRaccolta, 10, scadenza);
    c.campo(9, kNFRaccolta, 13, importo);
    c.campo(10, kANRaccolta, 1, lato);
    c.campoLetto(11, kANRaccolta, 3, testata.codCaucon);
    // Fields 12 and 13 have no source value, but are still written to keep the column count at 13.
    c.campo(12, kANRaccolta, 3, QString());
    c.campo(13, kANRaccolta, 10, QString());
    return c.fine();
}

// A Null description is written as empty text and raises no message, unlike the columns that go
// through campoLetto.
QString Prepara_Record_Pagame(const QString& codPag, const ValoreRaccolta& descrizione,
                              const QString& separatore, Dialoghi& dialoghi) {
    CampiRaccolta c(QStringLiteral("Prepara_Record_Pagame"), separatore, dialoghi);
    c.campo(1, kANRaccolta, 3, codPag);
    c.campo(2, kANRaccolta, 60, descrizione.value_or(QString()));
    return c.fine();
}

// The code is required as plain text, while the four other columns may be Null and then leave
// their field empty, so a line has five fields in either case.
QString Prepara_Record_Caucon(const QString& codCaucon, const ValoreRaccolta& descrizione,
                              const ValoreRaccolta& partite, const ValoreRaccolta& cliFor,
                              const ValoreRaccolta& operazione, const QString& separatore,
                              Dialoghi& dialoghi) {
    CampiRaccolta c(QStringLiteral("Prepara_Record_Caucon"), separatore, dialoghi);
    c.campo(1, kANRaccolta, 3, codCaucon);
    c.campo(2, kANRaccolta, 30, descrizione.value_or(QString()));
    c.campo(3, kANRaccolta, 1, partite.value_or(QString()));
    c.campo(4, kANRaccolta, 1, cliFor.value_or(QString()));
    c.campo(5, kANRaccolta, 1, operazione.value_or(QString()));
    return c.fine();
}
