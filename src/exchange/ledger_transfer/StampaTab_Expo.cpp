#include "exchange/ledger_transfer/Tab_Expo.h"

#include "core/StatoSuite.h"
#include "hostdocs/PannelloStampaCodici.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The print of the code list, owned by the window: the shared frames of the link tables'
// lists with the export list's heading and kinds.
class StampaListaTab_Expo final : public QObject {
public:
    explicit StampaListaTab_Expo(Tab_Expo& finestra)
        : QObject(&finestra), finestra_(finestra),
          pannello_(finestra, finestra.contesto().stato().stampa, inCaricamento_,
                    finestra.pannello(), StampaCodici::kExport) {
        finestra.colonnaStampa()->addLayout(pannello_.strato());
        pannello_.direzione().sepCampo()->installEventFilter(this);
        connect(pannello_.okStampa(), &QPushButton::clicked, this, [this] {
            QStringList righe = finestra_.righe();
            if (!righe.isEmpty())
                righe.removeFirst(); // the list's heading
            pannello_.esegui(finestra_.Tp(), righe);
        });
        pannello_.carica();
        pannello_.direzione().mostraStampante();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut && inCaricamento_ == 0 &&
            oggetto == pannello_.direzione().sepCampo())
            pannello_.Sep_Campo_LostFocus(finestra_.contesto().stato().dialoghi);
        return QObject::eventFilter(oggetto, evento);
    }

private:
    Tab_Expo& finestra_;
    qint16 inCaricamento_ = 0; // raised while the printer settings are open
    PannelloStampaCodici pannello_;
};

} // namespace

void aggiungiStampaTab_Expo(Tab_Expo& finestra) {
    new StampaListaTab_Expo(finestra);
}
