#pragma once

// The line builders of the six milling prints and their totals lines. Each walks its print's
// column layout code by code, formats every column with FormattaStringa and ends it with the
// separator; an article row raises PMovMag and adds to the running totals of its print.

#include "milling/register/MovimentiMolitura.h"
#include "milling/register/ParametriRegistriMolitura.h"
#include "milling/register/StampeMolitura.h"

#include <QChar>
#include <QString>

#include <optional>

class Dialoghi;

namespace Molitura {

// What the builders read of the window and of the run.
struct AmbienteRighe {
    qint16 stampa = 0;
    qint16 Tstampa = 0; // 0 trial, 1 final, 2 verification
    bool Stampa_Completa = false;
    bool Ordina_x_Cliente = false;
    QChar separatore = QChar(u'|');
    qint32 Ultima_Riga_Stampata = 0;
    QString TData; // "dd/mm/yyyy" as the boxes show them
    QString TDataF;
    QString Densita_Olio;
    const ParametriRegistri* parametri = nullptr;
};

class RigheMolitura {
public:
    RigheMolitura(const AmbienteRighe& ambiente, LettureMolitura& letture, Dialoghi& dialoghi)
        : a_(ambiente), letture_(letture), d_(dialoghi) {}

    // The line of a movement row of the current head. For the member summary `T3` is the
    // immediate-return marker: "" on a first pass; it comes back "T3" when a second line of
    // the same row is due.
    QString riga(const TestataMolitura& testata, const RigaMolitura& riga, qint16 Tipo_Conto,
                 QString& T3);
    // The totals line of the print.
    QString rigaRiepilogo();
    // The further lines of the member summary's totals block.
    QString Prepara_Riga_Fondate_Olio();
    QString Prepara_Riga_Olio_Conf_Restituito();
    QString Prepara_Riga_Olive_car_scar(int posizione);
    QString Prepara_Riga_Olio_Disp_Soci();

    qint32 PMovMag = 0;
    TotaliMolitura Totali_Riepilogo;

private:
    struct Cella {
        QString valore;
        qint16 tipo = 0;
        qint16 decimali = 0;
        // A number column given as a number: written as FormattaStringa writes its text.
        bool numerica = false;
        double numero = 0;
        void numeroDi(double v) {
            numerica = true;
            numero = v;
        }
    };
    QString Prepara_Riga_Molitura(const TestataMolitura& t, const RigaMolitura& r, qint16 conto);
    QString Prepara_Riga_Temperature(const TestataMolitura& t, const RigaMolitura& r);
    QString Prepara_Riga_Sansa(const TestataMolitura& t, const RigaMolitura& r, qint16 conto,
                               const QString& routine);
    QString Prepara_Riga_IGP(const TestataMolitura& t, const RigaMolitura& r, qint16 conto);
    QString Prepara_Riga_Mov_Soci(const TestataMolitura& t, const RigaMolitura& r, QString& T3);

    // Walks the columns, filling each through `valore`.
    template <typename Valore> QString componi(const QList<Colonna>& colonne, Valore valore);
    // The cell in its larghezza characters, then `dopo` unless it is QChar().
    void accodaCella(QString& linea, Cella& cella, int larghezza, QChar dopo);
    // A number of the milling data; 0 for a blank slice; false (reported) when not a number.
    bool numero(QStringView testo, int codice, const QString& routine, double& valore);
    void errore(int codice, const QString& routine);
    // A read that failed is shown at once, as the field errors are, in its place on the line
    // (the scan holds no transaction); the value is the reader's, empty on a failure.
    void mostra(const Fallimento& fallimento);
    QString letto(const Lettura<QString>& lettura);
    QString progressivo() const;

    const AmbienteRighe& a_;
    std::optional<QList<Colonna>> colonneMolitura_; // the layout of the run's lines
    LettureMolitura& letture_;
    Dialoghi& d_;
};

} // namespace Molitura
