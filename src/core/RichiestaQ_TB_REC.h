#pragma once

// The request another window opens the vessel table Q_TB_REC with, read once into a typed
// value, and the one the fill view writes for a tile.
//
//   const auto r = leggiRichiestaQ_TB_REC(apertura.Tipo_Lista, apertura.Filtro_Lista);
//   if (r) { r->codice; r->anno; r->dataInizio; ... }      // nullopt: opened from the menu
//   apertura.Filtro_Lista = scriviRichiestaQ_TB_REC({...}); // kind 9999

#include <QString>
#include <QtGlobal>

#include <optional>

inline const QString kFinestraQ_TB_REC = QStringLiteral("Q_TB_REC");
inline constexpr qint16 kRichiestaConPeriodo = 9999;
inline constexpr qint16 kRichiestaSoloCodice = 8888;

struct RichiestaQ_TB_REC {
    qint16 tipo = kRichiestaConPeriodo;
    QString anno;       // "" with kind 8888
    QString dataInizio; // "dd/mm/yyyy", "" with kind 8888
    QString dataFine;
    QString deposito;
    QString codice;             // trimmed
    int posizioneOrigine = 0;   // entry of the origin list (oil)
    int posizioneCategoria = 0; // entry of the category list (oil)

    bool conPeriodo() const { return tipo == kRichiestaConPeriodo; }
};

// Kind 9999: year 1-4, start 5-14, end 15-24, depot 25-27, code 28-37, origin entry 38-39,
// category entry 40-41 (missing or blank: 0). Kind 8888: the whole text is the code. Any
// other kind: nullopt (opened from the menu).
std::optional<RichiestaQ_TB_REC> leggiRichiestaQ_TB_REC(qint16 tipoLista, const QString& filtro);

// The kind 9999 text: the code padded to 10, the entries as two digits.
QString scriviRichiestaQ_TB_REC(const RichiestaQ_TB_REC& richiesta);
