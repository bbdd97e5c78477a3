#pragma once

// The consortium's invoice file: its lines read once into memory, the field splitter, the
// number forms and the readers of the head, row, VAT and instalment lines into the records the
// import writes from. No database here.
//
//   const auto file = FileFatture::daByte(contenuto);
//   FileFatture::Testata_Fattura t;
//   QString chiave;
//   if (const auto errore = FileFatture::Scorpora_TFATTU(riga.testo, parametri, t, chiave)) ...

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>

namespace FileFatture {

// One line of the file with its number (from 1).
struct RigaFile {
    int numero = 0;
    QString testo;
};

// The lines of the file's bytes, Windows-1252, ended by CR LF, a lone CR or a lone LF.
QList<RigaFile> daByte(const QByteArray& contenuto);

// Prefixes of the lines of a document, each followed by its key and ";".
inline const QString kCorpo = QStringLiteral("C;Corpo;");
inline const QString kPiede = QStringLiteral("P;Piede fattura;");
inline const QString kImposta = QStringLiteral("I;Imposta;");
inline const QString kScadenze = QStringLiteral("S;Scadenze;");

// The lines of the file that begin with prefisso + chiave + ";" (or, when prefisso2 is given,
// with prefisso2 + chiave + ";"), in file order.
QList<RigaFile> righeDocumento(const QList<RigaFile>& righe, const QString& prefisso,
                               const QString& chiave, const QString& prefisso2 = QString());

// righeDocumento for many documents of the same lines, each kind of line gone through once:
// the lines of a key are kept by the text up to the separator that ends the key.
class RigheDocumenti {
public:
    explicit RigheDocumenti(const QList<RigaFile>& righe) : righe_(righe) {}
    QList<RigaFile> righeDocumento(const QString& prefisso, const QString& chiave,
                                   const QString& prefisso2 = QString()) const;

private:
    // The positions of the lines that begin with the prefix, by the text after it up to its
    // (separatori + 1)-th ";".
    const QHash<QString, QList<qsizetype>>& indice(const QString& prefisso, int separatori) const;

    const QList<RigaFile>& righe_;
    mutable std::map<std::pair<QString, int>, QHash<QString, QList<qsizetype>>> indici_;
};

// The fields of a line followed by ";", blanks at both ends removed, at most massimo of them;
// what stands after the last ";" is not a field.
QStringList campi(const QString& riga, int massimo);

// Controlla_Campo_Num: a blank text becomes "0.00"; else its first "," becomes "." and, when
// a "-" stands after the first character, the text becomes the part from that "-".
void Controlla_Campo_Num(QString& Vl_Str);

// The point form of an amount: the field through Controlla_Campo_Num (1.234,5 gives 1.234.5).
QString formaPunto(const QString& campo);
// The number form: a blank field "0"; else read the Italian way (1.234,50 is 1234.5, 12.5 is
// 125) and written back with "." as decimal mark. nullopt for a text that is no number.
std::optional<QString> formaNumero(const QString& campo);
// The decimal text of a text in point form, as the host's number columns take it: with
// several points the last is the decimal mark and the others, each before three digits, are
// thousands points, dropped ("2.450.80" gives 2450.80). nullopt for "-", "1.2,3", "1.2.3"...
std::optional<QString> decimalePunto(const QString& testo);
// Whether a text in point form is a number (decimalePunto).
bool numeroPunto(const QString& testo);
// The value of a text in point form; 0 when it is none.
double valorePunto(const QString& testo);
// A value written as the number form writes it: at most 15 significant digits, "." as mark.
QString testoNumero(double valore);

// A field that does not read as its line kind says; the document is refused with it.
struct CampoErrato {
    int campo = 0;
    QString testo;
    // "Sulla riga n.<12> il campo n.<14> contiene <x> che non è ..." naming the line.
    QString messaggio(int numeroRiga) const;
    QString atteso; // "un numero" or "una data gg/mm/aaaa"
};

// The four parameter boxes the readers use.
struct ParametriLettura {
    QString agenziaAzienda; // box 11
    QString serie01;        // box 17
    QString serie02;        // box 20
    QString ivaSpese;       // box 26
};

struct Testata_Fattura {
    QString Tipo_Chiave; // "P" VAT number, "C" tax code, "" none
    QString cod_piva;
    QString cod_cfisc;
    QString Tipo_Doc_File;
    QString dat_doc; // yyyy-mm-dd
    QString des_num_doc;
    QString sig_serie_doc;
    QString cod_pag = QStringLiteral("1");
    QString cod_listino = QStringLiteral("1");
    QString cod_reg_iva = QStringLiteral("1");
    QString cod_dep_mov = QStringLiteral("000");
    QString cod_agenzia_azi = QStringLiteral("1");
    QString cod_piacont_c;
    QString cod_iva;
    QString cod_lingua;
    QString cod_valuta;
    QString cod_banca;
    QString cod_agenzia;
    QString prc_sco1 = QStringLiteral("0");
    QString prc_sco2 = QStringLiteral("0");
    QString prc_scopag = QStringLiteral("0");
    QString val_lordo_merce = QStringLiteral("0");
    QString val_netto_merce = QStringLiteral("0");
    QString val_tot_imp = QStringLiteral("0");
    QString val_tot_doc = QStringLiteral("0");
    QString val_tot_dapag = QStringLiteral("0");
    QString val_tot_iva = QStringLiteral("0");
};

struct Riga_Fattura {
    QString dat_doc; // yyyy-mm-dd, "" when the line gives none
    QString cod_art;
    QString ind_tiporiga;
    QString cod_um_doc;
    QString des_articolo_riga;
    QString qta_merce = QStringLiteral("0");
    QString prz_merce = QStringLiteral("0");
    QString val_importo_doc = QStringLiteral("0");
    QString cod_iva;
    QString cod_cpartita;
    QString cod_tipoomag;
    QString flg_prezzo_con_iva = QStringLiteral("0");
};

struct Riga_Iva {
    QString cod_tipoomag;
    QString cod_iva;
    QString val_netto_merce = QStringLiteral("0");
    QString val_tot_imp = QStringLiteral("0");
    QString val_tot_iva = QStringLiteral("0");
};

struct Riga_Scadenza {
    QString dat_scadenza; // yyyy-mm-dd
    QString val_scadenza = QStringLiteral("0");
    QString cod_tipo_pag = QStringLiteral("BO"); // replaced by the line check
    QString ind_tipo_scad;
};

// Each reader starts from a cleared record. nullopt when every field read as it should.
// The head line is cleaned (Elimina_Car_Speciali) in place; its key is fields 3 to 7 of the
// cleaned line as written, joined by ";". A head without field 3 has no key kind and an
// empty key.
std::optional<CampoErrato> Scorpora_TFATTU(QString& riga, const ParametriLettura& parametri,
                                           Testata_Fattura& testata, QString& Chiave_Fattura);
// A goods row or, when the line begins with kPiede, a footer row; the line is cleaned.
std::optional<CampoErrato> Scorpora_RFATTU(QString riga, const QString& Contro_P,
                                           const ParametriLettura& parametri,
                                           Riga_Fattura& rigaFattura);
std::optional<CampoErrato> Scorpora_RIGHE_IVA(const QString& riga, Riga_Iva& iva);
// An instalment without due date takes the document's date (yyyy-mm-dd).
std::optional<CampoErrato> Scorpora_RIGHE_SCA(const QString& riga, const QString& dataDocumento,
                                              Riga_Scadenza& scadenza);

// "dd/mm/yyyy" as yyyy-mm-dd; nullopt when the text is no calendar date of that form.
std::optional<QString> dataAnnoMeseGiorno(const QString& testo);

} // namespace FileFatture
