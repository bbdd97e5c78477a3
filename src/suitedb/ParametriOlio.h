#pragma once

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QDate>
#include <QString>

#include <array>

// Parameter record "009", the oil side's parameters, in named fields. Document types, goods
// group and subgroups take three characters each, left-aligned and padded with blanks, so a
// longer code keeps its first three.
struct ParametriOlio {
    // campo_01: processing losses and shrinkage (1-12), bill-of-materials unloads (13-18).
    std::array<QString, 4> tipiPerdite;
    std::array<QString, 2> tipiScaricoDistinta;
    // campo_02: opening balances (1-3) and five operations (4-18), left out of the upload.
    QString tipoSaldiIniziali;
    std::array<QString, 5> tipiEsclusiUpload;
    // campo_03: the goods group of the oil articles and its subgroups.
    QString gruppoOlio;
    QString sottogruppoSfusi;
    QString sottogruppoConfezionati;
    QString sottogruppoOlive;
    QString sottogruppoSansa;
    // campo_04: date of the last vessel balances (1-10, "00/00/0000" for none), then the
    // density in kilograms per litre as typed, with a decimal comma (11-15).
    QDate ultimoAggiornamentoContenitori;
    QString densita = kDensitaOlioPredefinita;
    // campo_05 and campo_06, kept as they stand: the cellar operations keep two collar-seal
    // numbers in campo_05.
    QString campo05;
    QString campo06;
    // campo_07 1-9: option flags.
    bool stampaUnicaDepositi = false;
    bool raggruppaDepositiPerOrigine = false;
    bool rigaDiStacco = false;
    bool intestazioneSuDefinitiva = false;
    bool contenitoriInKg = false;
    bool lottoSuContenitori = false;
    bool stampaDopIgp = false;
    bool scaricaDistintaBase = false;
    bool stampaDocumenti = false;
    // campo_07 24-29: refresh interval of the vessel fill view, six digits.
    int intervalloContenitoriMs = 0;
    // campo_07 30: the record has been saved by its parameters window.
    bool salvatoDaiParametri = false;

    // The fields of the record as the reader leaves it in the array (elements 0 to 6).
    static ParametriOlio decodifica(const VettoreParametri& vettore);
    // Writes campo_01 to campo_07 into the array; the other elements are left alone.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriOlio = Lettura<ParametriOlio>;

// Reads record "009"; a missing record is not created.
LetturaParametriOlio leggiParametriOlio(ContestoSuite& contesto);
