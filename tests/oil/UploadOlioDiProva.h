#pragma once

// The oil company of the register tests with what the upload files need: export record "012"
// (CUAA RSSMRA80A01H501U, a folder, slot 1 for depot 000 with plant 1234567, slot 2 for depot
// 001 with plant 7654321 and sends 15/01/2025 00004), nations IT (area "0") and ES (area "1"),
// the town 00123 ("045") of the province 00100 ("091058"); supplier 000100 with VAT number,
// address and residence; customer 000200 with SIAN code 98765 and address; both never sent.
// statoUpload() is the run state of a register run of depot 000 over March 2025 with the files
// on and the send date 31/03/2025, as the window fills it from record "012".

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
    static inline const QString kCuaa = QStringLiteral("RSSMRA80A01H501U");

    void SetUp() override {
        RegistroOlioDiProva::SetUp();
        ASSERT_TRUE(cartellaUpload.isValid());
        ContestoSuite s = suite();
        ASSERT_EQ(Crea_Tabelle_Import_Export(s), 0);
        ParametriExportOlio p;
        p.cuaa = kCuaa;
        p.cartella = cartellaUpload.path() + u'/';
        p.depositi = {QStringLiteral("000"), QStringLiteral("001")};
        p.stabilimenti = {QStringLiteral("1234567"), QStringLiteral("7654321")};
        p.dateInvioOperazioni[1] = QStringLiteral("15/01/2025");
        p.progressiviOperazioni[1] = 4;
        p.dateInvioAnagrafiche[1] = QStringLiteral("15/01/2025");
        p.progressiviAnagrafiche[1] = 4;
        p.generazioneAttiva = true;
        VettoreParametri v{};
        p.codificaTutto(v);
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s, 0, kRecordExportOlio, v));

        esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                       "('IT', '0', 'ITALIA', 'IT'), ('ES', '1', 'SPAGNA', 'ES'), "
                       "('US', '2', 'STATI UNITI', 'US')");
        esegui(comune, "INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, "
                       "flg_provincia, cod_localita_prov) VALUES "
                       "('00123', 'TIVOLI', '045', 0, '00100'), "
                       "('00100', 'ROMA', '091058', 1, NULL)");
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET cod_piva = '01234567890', "
                       "des_indir_res = 'VIA ROMA 1', cod_localita_res = '00123' "
                       "WHERE cod_anagra = '000100'");
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET sig_tel2_fis = '98765', cod_piva = 'B12345678', "
                       "des_indir_res = 'CALLE MAYOR 1', ind_tipo_diciva = '' "
                       "WHERE cod_anagra = '000200'");
    }

    // Export record "012" as stored.
    ParametriExportOlio exportOlio() {
        ContestoSuite s = suite();
        const auto l = leggiParametriExportOlio(s);
        EXPECT_EQ(l.esito, Esito::kTrovato);
        return l.parametri;
    }
    VettoreParametri vettoreExport() {
        ContestoSuite s = suite();
        VettoreParametri v{};
        EXPECT_EQ(Leggi_XX_PAR_EXPORT(s, kRecordExportOlio, v), Esito::kTrovato);
        return v;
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
            EXPECT_TRUE(stato.cambiamenti.scrivi(host()));
            ContestoSuite cs = suite();
            EXPECT_TRUE(Olio::Aggiorna_Progr_Invii(cs, stato));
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
    QVariant statoInviato(const QString& parte) {
        const auto r = comune.scalare(
            "SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", {parte});
        return r.valore.value_or(QVariant());
    }

    QTemporaryDir cartellaUpload;
    std::array<QString, 2> etichette;
    ConsumatoreRegistrazioneOlio registro;
};
