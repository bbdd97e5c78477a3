#pragma once

// "Preparazione Stampe ": the editor of one parametric article print definition. Opened
// modally with the name of the definition in the opening record's Filtro_Lista ("" for a new
// one); it saves and deletes in XX_PAR_STAMPE and gives no reply.

#include "core/FinestraCaricata.h"
#include "lookup/TastoF6.h"
#include "suitedb/DefinizioneStampa.h"

#include <QList>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

inline const QString kFinestraPar_Stam = QStringLiteral("Par_Stam");

class Par_Stam final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Par_Stam(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    // The selected codes in the order they were ticked, two digits each.
    const QString& campiSelezionati() const { return Campi_Sel_; }

private:
    void costruisci() override;
    void Form_Load() override;
    // A frame of the catalogue holding the codes in as many columns.
    QWidget* cornice(const QList<int>& codici, int colonne);
    void Stampa1_Click(int codice);
    void Valorizza_Len_Campi(bool ogniCasella);
    void Cancella_Selezioni();
    void Cmd_Salva_Click();
    void Elimina_Click();
    void didascalieCampiLiberi();
    EsitoRegola uscitaLarghezza(int codice);
    EsitoRegola uscitaListino(int indice);
    void messaggio(const QString& testo);

    ApriLista apriLista_;
    QString Campi_Sel_;
    QLineEdit* intestaStampa_ = nullptr;
    std::array<QCheckBox*, 100> stampa1_{};
    std::array<QLineEdit*, 100> lcA_{};
    std::array<QLineEdit*, kListiniStampa> nLis_{};
    QLabel* pannello_ = nullptr;
};
