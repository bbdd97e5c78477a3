#pragma once

// The oil company of the register tests with what the upload files need (preparaUpload of
// RegistroOlioDiProva, the folder in the test's folder). statoUpload() is the run state of a
// register run of depot 000 over March 2025 with the files on and the send date 31/03/2025, as
// the window fills it from record "012".

#include "ConsumatoreRegistrazioneOlio.h"
#include "RegistroOlioDiProva.h"

#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"
#include "oil/telematic/ConsumatoreUploadOlio.h"
#include "oil/telematic/FileUploadOlio.h"
#include "suitedb/ParametriExportOlio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class UploadOlioDiProva : public RegistroOlioDiProva {
protected:
    static inline const QString kTitolo =
        QStringLiteral("Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva");

    void SetUp() override {
        RegistroOlioDiProva::SetUp();
        ASSERT_TRUE(cartellaUpload.isValid());
        preparaUpload(cartellaUpload.path() + u'/');
    }

    // The window's copy of record "012", files on, send date 31/03/2025, labels set.
    Olio::StatoRegistroOlio statoUpload(qint16 tipo = Olio::kElaborazioneDefinitiva) {
        Olio::StatoRegistroOlio stato = statoFinestra();
        stato.Tstampa = tipo;
        stato.Genera_File_UpLoad = true;
        const ParametriExportOlio p = exportOlio();
        stato.Cod_CUAA = p.cuaa;
        stato.Path_UpLoad = p.cartella;
        for (int d = 0; d < ParametriExportOlio::kNumeroDepositi; ++d) {
            const auto i = static_cast<size_t>(d);
            stato.Dep_UpLoad[i] = p.depositi[i].leftJustified(3, u' ');
            stato.Id_Stab[i] = p.stabilimenti[i];
            stato.Dt_Invii[Olio::indiceInvio(d + 1, Olio::kFileOperazioni)] =
                p.dateInvioOperazioni[i];
            stato.Dt_Invii[Olio::indiceInvio(d + 1, Olio::kFileSoggetti)] =
                p.dateInvioAnagrafiche[i];
            stato.Prg_Invii[Olio::indiceInvio(d + 1, Olio::kFileOperazioni)] =
                QString::number(p.progressiviOperazioni[i]).rightJustified(5, u'0');
            stato.Prg_Invii[Olio::indiceInvio(d + 1, Olio::kFileSoggetti)] =
                QString::number(p.progressiviAnagrafiche[i]).rightJustified(5, u'0');
        }
        stato.DT_Upload = QStringLiteral("31/03/2025");
        abilita(stato);
        return stato;
    }

    // Abilita_UpLoad as the window runs it; false when the files went off.
    bool abilita(Olio::StatoRegistroOlio& stato) {
        const auto a =
            Olio::FileUploadOlio::Abilita_UpLoad(stato, dialoghi, kTitolo, QDate(2025, 4, 2));
        stato.Genera_File_UpLoad = a.attiva;
        stato.Pos_Dep_UpLoad = a.Pos_Dep_UpLoad;
        stato.DT_Upload = a.DT_Upload;
        etichette = a.nomi;
        return a.attiva;
    }

    struct EsitoUpload {
        qint16 fine = 0;
        Olio::EsitoScansioneOlio scansione;
        bool interrotta = false;
        QString nota;
    };

    // A register run with the files on: the file step, the date-time scan, the end of the
    // files and, for a final print not interrupted, the one transaction of the run.
    EsitoUpload eseguiRun(Olio::StatoRegistroOlio& stato) {
        EsitoUpload e;
        Olio::FileUploadOlio file(dialoghi, kTitolo);
        e.fine = file.Verifica_Esistenza_Path_Archivi(stato, etichette);
        if (e.fine == 1)
            return e;
        Olio::FiltroRegistroOlio filtro;
        Olio::ConsumatoreUploadOlio upload(registro, file);
        auto s = servizi();
        e.scansione = Olio::Esamina_x_DATA_ORA(stato, s, filtro, upload);
        e.interrotta = upload.interrotta();
        if (e.interrotta)
            return e;
        e.nota = file.Chiudi_File_UpLoad(stato, stato.PMovMag > 0);
        if (stato.definitiva()) {
            Transazione t(azienda);
            azienda.archiviComuniDopo(); // as the final print's transaction
            EXPECT_FALSE(stato.cambiamenti.scrivi(host()));
            ContestoSuite cs = suite();
            EXPECT_FALSE(Olio::Aggiorna_Progr_Invii(cs.azienda, stato));
            EXPECT_TRUE(t.conferma().ok());
        }
        return e;
    }

    QByteArray contenuto(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString percorso(const QString& nome, const QString& deposito = QStringLiteral("000")) {
        return cartellaUpload.path() + u'/' + deposito + u'/' + nome;
    }
    QStringList righe(const QString& percorso) {
        QString testo = QString::fromLatin1(contenuto(percorso));
        QStringList r = testo.split(QStringLiteral("\r\n"));
        if (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    QTemporaryDir cartellaUpload;
    std::array<QString, 2> etichette;
    ConsumatoreRegistrazioneOlio registro;
};
