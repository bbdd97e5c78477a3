#include "core/FiltriTasti.h"

#include "core/CaratteriSpeciali.h"

#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/Formattazione.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr char16_t kBackspace = 8;

bool cifra(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool codiceDiControllo(char16_t c) {
    return c == 127 || (c < 32 && (c < 8 || c > 12));
}

// Only characters that would be typed are filtered: editing keys, navigation and shortcuts
// (Ctrl without Alt, which together stand for AltGr; control codes in the event text) keep
// their usual meaning.
bool testoDigitato(const QKeyEvent* evento) {
    const Qt::KeyboardModifiers m = evento->modifiers();
    if ((m & (Qt::ControlModifier | Qt::MetaModifier)) && !(m & Qt::AltModifier))
        return false;
    const QString testo = evento->text();
    if (testo.isEmpty())
        return false;
    for (const QChar c : testo) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

bool tastoInvio(const QKeyEvent* evento) {
    return evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
}

} // namespace

char16_t Controlla_Tasto(char16_t& KeyAscii, qint16 tipoCampo) {
    if (codiceDiControllo(KeyAscii))
        KeyAscii = 0;
    const char16_t k = KeyAscii;
    switch (tipoCampo) {
    case TipoCampo::DecimaleConVirgola:
        if (k == u'.')
            KeyAscii = u',';
        else if (!(cifra(k) || k == u'+' || k == u',' || k == kBackspace))
            KeyAscii = 0;
        break;
    case TipoCampo::DecimaleConPunto:
        if (k == u',')
            KeyAscii = u'.';
        else if (!(cifra(k) || k == u'+' || k == u'-' || k == u'.' || k == kBackspace))
            KeyAscii = 0;
        break;
    case TipoCampo::Intero:
        if (!(cifra(k) || k == kBackspace))
            KeyAscii = 0;
        break;
    case TipoCampo::Data:
        if (!(cifra(k) || k == u'/' || k == u'+' || k == u',' || k == kBackspace))
            KeyAscii = 0;
        break;
    case TipoCampo::TestoSenzaBarra:
        if (k == u'|')
            KeyAscii = 0;
        break;
    default:
        break;
    }
    return KeyAscii;
}

void Controlla_Tasto_Data(char16_t& KeyAscii, QString& testo, const QDate& oggi) {
    if (KeyAscii == u'd' || KeyAscii == u'D') {
        testo = oggi.toString(QStringLiteral("dd/MM/yyyy"));
        return;
    }
    if (cifra(KeyAscii) || KeyAscii == u'/' || KeyAscii == kBackspace)
        return;
    KeyAscii = 0;
}

QString Elimina_Car_Speciali_Tz(QString& testo) {
    QString maiuscolo = senzaBlanchi(testo);
    // Letter by letter, so that a letter never turns into two ("ß" stays).
    for (QChar& c : maiuscolo)
        c = c.toUpper();
    testo = maiuscolo;
    QString pulito = maiuscolo;
    sostituisciCaratteriSpeciali(pulito, false);
    return pulito;
}

FiltroTasti::FiltroTasti(qint16 tipoCampo, QObject* parent)
    : QObject(parent), tipoCampo_(tipoCampo) {}

FiltroTasti* FiltroTasti::installa(QWidget* campo, qint16 tipoCampo) {
    auto* filtro = new FiltroTasti(tipoCampo, campo);
    campo->installEventFilter(filtro);
    return filtro;
}

bool FiltroTasti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || sostituendo_)
        return false;
    auto* tasto = static_cast<QKeyEvent*>(evento);
    if (tastoInvio(tasto)) {
        tasto->ignore(); // the window still sees it
        return true;
    }
    if (!testoDigitato(tasto))
        return false;
    const QString testo = tasto->text();

    QString filtrato;
    for (const QChar c : testo) {
        char16_t k = c.unicode();
        if (Controlla_Tasto(k, tipoCampo_) != 0)
            filtrato += QChar(k);
    }
    if (filtrato == testo)
        return false;
    if (!filtrato.isEmpty()) {
        const auto codice = static_cast<int>(filtrato[0].toUpper().unicode());
        QKeyEvent sostituto(QEvent::KeyPress, codice, tasto->modifiers(), filtrato,
                            tasto->isAutoRepeat(), static_cast<quint16>(filtrato.size()));
        sostituendo_ = true;
        QCoreApplication::sendEvent(oggetto, &sostituto);
        sostituendo_ = false;
    }
    return true;
}

const QString CampoData::kVuota = kMascheraDataVuota;

QDate CampoData::dataDelTesto(const QString& testo) {
    QString t = testo;
    t.remove(u' ');
    QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) {
        d = QDate::fromString(t, QStringLiteral("d/M/yy"));
        if (d.isValid() && d.year() < 2000)
            d = d.addYears(100);
    }
    return d;
}

CampoData::CampoData(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999"));
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

QSize CampoData::sizeHint() const {
    return {larghezzaPerTesto(*this, QStringLiteral("00/00/0000")), QLineEdit::sizeHint().height()};
}

QSize CampoData::minimumSizeHint() const {
    return sizeHint();
}

void CampoData::keyPressEvent(QKeyEvent* evento) {
    if (tastoInvio(evento)) {
        evento->ignore();
        return;
    }
    if (!testoDigitato(evento)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    for (const QChar c : evento->text()) {
        char16_t k = c.unicode();
        QString data;
        Controlla_Tasto_Data(k, data, oggi_());
        if (!data.isEmpty()) {
            setText(data);
            emit textEdited(text());
            return;
        }
        if (k == 0) {
            QApplication::beep();
            emit tastoRifiutato();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}
