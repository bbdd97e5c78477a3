/*
 * Sets up a document merge whose inputs are all scripted and whose output can be read back. The
 * two fakes log what the merge asks and answer from tables or a queue filled beforehand; the
 * fixture joins them with a recorded printer and a settings file in a temporary folder into one
 * AmbienteFusione. A test fills the fakes, calls apri, runs the merge over ambiente, then looks at
 * righeStampate, video or righeFile.
 */
#pragma once

#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "prints/templates/state/ContestoFusione.h"
#include "prints/templates/state/FonteCampi.h"
#include "prints/templates/state/InputVariabili.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Field values by code for the current record; the row block's rows by prg_movimento_riga.
class FonteCampiProva final : public StampeDocumenti::FonteCampi {
public:
    QHash<int, StampeDocumenti::ValoreCampo> campi;
    QHash<qint32, QHash<int, StampeDocumenti::ValoreCampo>> righe; // the collected rows' fields
    // What a field's reads could not do: its failures and its field error report.
    QHash<int, std::vector<Fallimento>> fallimenti;
    QHash<int, QString> erroriCampo;
    QList<int> chiesti;
    QList<qint32> righeBlocco;

    // A code absent from campi leaves valore as CampoFonte constructs it. Failures and error text
    // are looked up apart from the value, so one field can carry both a value and a report.
    StampeDocumenti::CampoFonte campo(int codice) override {
        chiesti.append(codice);
        StampeDocumenti::CampoFonte campo;
        if (const auto it = campi.constFind(codice); it != campi.constEnd())
            campo.valore = *it;
        campo.fallimenti = fallimenti.value(codice);
        if (const auto errore = erroriCampo.constFind(codice); errore != erroriCampo.constEnd())
            campo.erroreCampo = *errore;
        return campo;
    }
    // Lays the row's fields over campi, where campo then finds them. Codes the new row lacks keep
    // their earlier value: after a row with 52 and 55, a row with just 52 leaves the first row's
    // 55 in place. An unknown row changes no field.
    bool rigaBlocco(qint32 prg) override {
        righeBlocco.append(prg);
        // Tested before righe[prg] is used, because that operator would insert an empty row for a
        // missing key.
        if (!righe.contains(prg))
            return false;
        for (auto it = righe[prg].constBegin(); it != righe[prg].constEnd(); ++it)
            campi[it.key()] = it.value();
        return true;
    }
    StampeDocumenti::CampoFonte campoRiga(int codice) override { return campo(codice); }
};

// The free-variable dialog: records the requests, answers from a queue (empty text when none).
class InputVariabiliRegistrato final : public StampeDocumenti::InputVariabili {
public:
    QList<StampeDocumenti::RichiestaVariabile> richieste;
    QQueue<StampeDocumenti::RispostaVariabile> risposte;

    void rispondi(const QString& testo, qint16 modo = 0, bool nonRichiedere = false) {
        risposte.enqueue({testo, modo, nonRichiedere});
    }
    StampeDocumenti::RispostaVariabile
    chiedi(const StampeDocumenti::RichiestaVariabile& richiesta) override {
        richieste.append(richiesta);
        return risposte.isEmpty() ? StampeDocumenti::RispostaVariabile{} : risposte.dequeue();
    }
};

// A merge over fake sources: the recorded printer, the viewer or a text file as device.
class AmbienteFusioneModelli : public testing::Test {
protected:
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    // Declared before stampa, whose initializer takes the settings path from it; members are built
    // in declaration order.
    QTemporaryDir cartella;
    StatoStampa stampa{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    StampeDocumenti::ContestoFusione contesto;
    FonteCampiProva fonte;
    InputVariabiliRegistrato variabili;
    StampeDocumenti::AmbienteFusione ambiente{contesto, fonte,   variabili,
                                              dialoghi, desktop, &stampa};
    StampanteRegistrata* stampante = nullptr;
    QStringList video;

    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        auto registrata = std::make_unique<StampanteRegistrata>();
        // The raw pointer is taken before the move, which leaves registrata empty; from then on
        // the printer is not this fixture's to delete.
        stampante = registrata.get();
        stampa.usaStampante(std::move(registrata));
        IniFile(stampa.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stampa.mostraVideo = [this](const QString& file) {
            video.append(file);
        };
        contesto.Tipo_Lavoro = QStringLiteral("1");
    }

    // Opens the device: Dispositivo::Stampa, Video or File (written to testo.txt).
    void apri(qint16 dispositivo) {
        stampa.dispositivo.Dispositivo_Stampa = dispositivo;
        if (dispositivo == Dispositivo::File)
            dialoghi.scegliFile(fileTesto());
        // A fatal failure here ends apri alone, and the calling test runs on unless it checks for
        // one.
        ASSERT_EQ(Init_Dispositivo(stampa, 132), 0);
    }
    QString fileTesto() const { return cartella.filePath(QStringLiteral("testo.txt")); }
    // The lines of the text file after the device is closed.
    QStringList righeFile() {
        chiudi_dispositivo(stampa);
        QFile f(fileTesto());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString testo = QString::fromLatin1(f.readAll());
        if (testo.isEmpty())
            return {};
        // Drops one final line end, so two lines each closed by CRLF give two entries and not a
        // third empty one. A file holding a lone CRLF gives one empty line; an empty or unreadable
        // file gives no lines.
        if (testo.endsWith(QStringLiteral("\r\n")))
            testo.chop(2);
        return testo.split(QStringLiteral("\r\n"));
    }
    QStringList righeStampate() const {
        QStringList testi;
        for (const auto& r : stampante->righe())
            testi.append(r.testo);
        return testi;
    }
};
