#pragma once

#include "core/PuliziaTesto.h"

#include <QDate>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

// Field-type codes of the key filter.
namespace TipoCampo {
inline constexpr qint16 Testo = 0;
inline constexpr qint16 DecimaleConVirgola = 1; // positive, "." typed becomes ","
inline constexpr qint16 DecimaleConPunto = 2;   // signed, "," typed becomes "."
inline constexpr qint16 Intero = 3;
inline constexpr qint16 Data = 8;
inline constexpr qint16 TestoSenzaBarra = 9; // free text without "|"
} // namespace TipoCampo

// Filters one typed character for a field type: returns the character to type, 0 to drop it,
// and leaves the same value in KeyAscii. Enter and the other control codes except backspace,
// tab, 10, 11 and 12 are dropped for every type; so is 127.
char16_t Controlla_Tasto(char16_t& KeyAscii, qint16 tipoCampo);

// Key of a date field: "d" or "D" puts today's date ("dd/mm/yyyy") in testo and leaves the key;
// a digit, "/" or backspace passes; any other key becomes 0 (the field beeps). testo is
// written only for "d".
void Controlla_Tasto_Data(char16_t& KeyAscii, QString& testo,
                          const QDate& oggi = QDate::currentDate());

// The cleaner of the texts of the outside archives: testo becomes its upper-case form with
// the blanks at both ends removed; the result is that form with apostrophes, quotes, accents,
// "<", ">", "°" and "^" as blanks and À È É Ò Ù without their accent (not trimmed again).
QString Elimina_Car_Speciali_Tz(QString& testo);

// Event filter that applies Controlla_Tasto to what is typed into an input field.
// Characters are dropped or replaced; Enter never reaches the field but still reaches its
// window (default button); navigation, editing keys and shortcuts pass untouched.
class FiltroTasti final : public QObject {
    Q_OBJECT
public:
    FiltroTasti(qint16 tipoCampo, QObject* parent = nullptr);

    // Installs a filter owned by the field.
    static FiltroTasti* installa(QWidget* campo, qint16 tipoCampo);

    qint16 tipoCampo() const { return tipoCampo_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    qint16 tipoCampo_;
    bool sostituendo_ = false;
};

// Masked date box "99/99/9999", as wide as a date. Empty reads "  /  /    " through testoData()
// (displayText: text() loses the mask's blanks). "d" or "D" fills in today's date; keys other than
// digits and
// "/" are refused with a beep.
class CampoData final : public QLineEdit {
    Q_OBJECT
public:
    static const QString kVuota;

    explicit CampoData(QWidget* parent = nullptr);

    QString testoData() const { return displayText(); }
    bool vuota() const { return testoData() == kVuota; }
    // The date a box's text holds, dd/mm/yyyy or dd/mm/yy (20yy), blanks ignored; invalid when
    // it holds none.
    static QDate dataDelTesto(const QString& testo);

    // Source of today's date for the "d" key.
    void setOggi(std::function<QDate()> oggi) { oggi_ = std::move(oggi); }

    // Wide enough for "00/00/0000", and no wider.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tastoRifiutato();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::function<QDate()> oggi_ = [] {
        return QDate::currentDate();
    };
};
