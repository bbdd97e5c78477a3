#pragma once

// The attribute fields of the wine category window and its checks, apart from the widgets.
//
//   Nc_5->setMaxLength(CampiCategoriaVino::campo(5).lunghezza);
//   on leaving: Nc_i->setText(CampiCategoriaVino::normalizza(i, Nc_i->text()));
//   const EsitoSalva e = controllaSalva(dati);  // e.risultato 0: write; else message and focus

#include <QString>
#include <QtGlobal>

#include <array>

namespace CampiCategoriaVino {

inline constexpr int kNumeroCampi = 25;

struct Campo {
    QString etichetta;
    int lunghezza = 0; // maximum length of the field
    qint16 tipoTasti = 0;
    bool giacenza = false; // "(*)": part of the stock of the product
    QString suggerimento;
};

// Field 1 to 25.
const Campo& campo(int indice);
// Fields 2 to 20 but 13 look their code up in the MIPAAF table of the same number.
bool haTabella(int indice);
// Fields 21 to 25 hold numbers.
bool numerico(int indice);
// The MIPAAF table of a field: its number in three digits.
QString tabella(int indice);

// The text of a field on leaving: trimmed and upper-case; 2, 3 and 10 of one character get a
// leading zero; 17 loses a leading "PDO-"; 21 and 23 to 25 two decimals, 22 four, with the
// decimal comma (a text that is no number stays).
QString normalizza(int indice, const QString& testo);
// A number field holds a number (or nothing).
bool numeroValido(const QString& testo);

// The filter of the lookup list (kind 35) of a field: its table and the trimmed text.
QString filtroLista(int indice, const QString& testo);

// Messages of the field checks and of the new MIPAAF code entry.
QString codiceInesistente(const QString& codice);
QString mancaCodiceNuovo(int indice);
QString mancaDescrizioneNuova(int indice);
QString confermaNuovoCodice(const QString& codice, const QString& descrizione, int indice);
QString confermaSovrascrittura(const QString& codice, const QString& descrizione);
QString promemoriaTabella008();

} // namespace CampiCategoriaVino

// What "&Salva" checks: the window's texts.
struct DatiCategoria {
    QString codice;
    QString descrizione;
    bool campione = false;
    QString rigaCampione;
    std::array<QString, 26> campi{}; // element i: field Nc_i
};

struct EsitoSalva {
    int risultato = 0; // 0 write; 1 code, 2 description, 3 field 2, 4 sample, 5 a number field
    QString messaggio;
    QString fuoco; // control name
};

// The checks before a save, in order; the first that fails gives its message and focus.
EsitoSalva controllaSalva(const DatiCategoria& dati);
