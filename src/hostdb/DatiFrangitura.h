#pragma once

// The milling data of an olive load, kept in three free texts of its MG_MOVMAGR row
// (des_campo_libero1 to 3), composed from values and parsed back. The only code that knows
// their positions.
//
//   DatiFrangitura d;  d.olio = "123,5";  d.dataMolitura = QDate(2009, 1, 13); ...
//   const TestiFrangitura t = d.componi();          // t.primo is 68 or 80 characters
//   const DatiFrangitura letti = DatiFrangitura::leggi(t);

#include <QDate>
#include <QString>
#include <QTime>

#include <array>

struct TestiFrangitura {
    QString primo;   // des_campo_libero1
    QString secondo; // des_campo_libero2
    QString terzo;   // des_campo_libero3
};

struct DatiFrangitura {
    static constexpr int kFlagGenerati = 6;

    // Quantities and readings as the panel writes them (decimal comma).
    QString olio;
    QString sansa;
    std::array<QString, 4> temperature;
    // The milling document: blank when it was not generated.
    QString numeroDoc;
    QString serieDoc;
    QString tipoDoc;
    // The document's date when it was generated, else the milling date; an invalid hour is
    // none (a stored whole date carries no hour).
    QDate dataMolitura;
    QTime oraMolitura;
    // Movements of the run generated: oil, olive unload, pomace, water, milling document,
    // pomace returned to the customer.
    std::array<bool, kFlagGenerati> generati{};
    QString primoVaso; // 12 characters; the first text ends at 68 when empty
    QString acqua;
    QString vasoAcqua;
    QString olioInCarico;
    QString secondoVaso; // 29 characters; readers take the first 12
    bool fatturato = false;

    // The slots as stored, trimmed, for the readers that print them as they stand.
    enum class Pezzo {
        Olio,         // first text 1-10
        Sansa,        // first text 11-20
        Temperatura1, // first text 21-25, then 26-30, 31-35, 36-40
        Temperatura2,
        Temperatura3,
        Temperatura4,
        Documento,     // first text 41-50: number and series
        DataOra,       // first text 56-65: six date digits and the hour, or "dd/mm/yyyy"
        Ora,           // first text 62-65
        PrimoVaso,     // first text 69-80
        Acqua,         // second text 1-10
        VasoAcqua,     // second text 11-20: the first ten characters of the tank
        FlagDocumento, // second text 24
        OlioInCarico,  // second text 26-30
        SecondoVaso,   // third text 1-12
    };
    static QString pezzo(const TestiFrangitura& testi, Pezzo pezzo);

    TestiFrangitura componi() const;
    // Reads either date form at 56-65: six digits and an hour, or "dd/mm/yyyy" and no hour.
    static DatiFrangitura leggi(const TestiFrangitura& testi);
    // The milling date alone, as leggi reads it from the first text.
    static QDate leggiDataMolitura(QStringView primo);
};
