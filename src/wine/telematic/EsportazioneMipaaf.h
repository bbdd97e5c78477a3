#pragma once

// The wine telematic export of one cellar register run: the folder and the five files made
// ready, the vessels, vineyards and articles lists, the movement, parties and articles records
// written as the scan hands over its lines, the warnings into the run log and, in a final run,
// the sent marks claimed with the run's final writes: a party or article another workstation
// sent first is taken out of this run's files. The files are delivered whole (ConsegnaFile):
// written under temporary names in the folder, held against other workstations, given their
// names as the run ends, the final run's with its marks.
//
//   EsportazioneMipaaf esportazione(host, stato, {ultimoPrg, codEsonero, definitiva});
//   esecuzione.usaEsportazione(&esportazione);

#include "core/RecordTelematico.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "wine/register/ScansioneRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"
#include "wine/telematic/FileMgMovMag.h"
#include "wine/telematic/ParametriFileMipaaf.h"
#include "wine/telematic/RecordMipaaf.h"

#include <QSet>
#include <QString>

#include <array>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AnagraficheMipaaf;
class ArticoliMipaaf;
class ConsegnaFile;

// The run's name in the record of the deliveries in progress.
inline const QString kEsportazioneMipaaf = QStringLiteral("REGISTRO_CANTINA_MIPAAF");

// What the register window gives the export besides its state.
struct SceltaEsportazioneMipaaf {
    qint32 Ultimo_Prg = 0;
    bool Cod_Esonero = false;
    bool definitiva = false; // "Stampa Registro in Definitiva": the sent marks are kept
};

class EsportazioneMipaaf final : public EsportazioneRegistro {
public:
    EsportazioneMipaaf(ContestoHost host, const StatoRegistroCantina& stato,
                       SceltaEsportazioneMipaaf scelta);
    ~EsportazioneMipaaf() override;

    bool preparaFile(Dialoghi& dialoghi, const QString& titolo) override;
    ConsegnaFile* consegna() override { return consegna_.get(); }
    void usaRegistro(std::function<void(const QString&)> registra) override {
        registra_ = std::move(registra);
    }
    void iniziaDeposito(const QString& codice) override;
    std::optional<Fallimento> esportaElenchi(const QStringList& stabilimenti,
                                             QSet<QString>& Lista_Articoli) override;

    void mostraFallimenti(std::function<void(const Fallimento&)> mostra) override {
        mostra_ = std::move(mostra);
    }
    // The failures that let the export go on (MIPAAF rows not read, their fields left empty),
    // kept in order while no run shows them (mostraFallimenti), for the caller to show.
    std::vector<Fallimento> fallimentiTenuti() { return std::exchange(tenuti_, {}); }
    std::optional<Fallimento> Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno, const RigaTelematica& riga,
                                                    const TestataRegistro& testa,
                                                    std::optional<int> Ind_Dep,
                                                    QSet<QString>& Lista_Articoli) override;
    std::optional<Fallimento> Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& Lista_Cli_For,
                                                               const QString& codice,
                                                               const QString& tipo) override;

    std::optional<Fallimento> registraMarche(const ContestoHost& host) override;
    bool marcheDaRegistrare() const override { return !marche_.vuote(); }
    void completaFile() override;
    QString giaInviatiAltrove() const override;

    const QString& Stabilimento_Corrente() const { return impostazioni_.Stabilimento_Corrente; }
    bool Anomalie_Segnalate() const { return anomalie_; }
    qint32 Righe_ANACLIFO() const;
    qint32 Righe_ARTICOLI() const;

private:
    class Letture;
    // Where the run writes file i (0 the movements): its temporary name once delivered.
    QString percorsoFile(size_t i) const;
    // The five files of the run and its log, as the record builders append to them. Each file
    // has its writer, open from its first record until the run ends, that writes its lines a
    // block at a time.
    class Uscita final : public UscitaExportMipaaf {
    public:
        explicit Uscita(EsportazioneMipaaf& esportazione);
        std::optional<ErroreFile> aggiungi(FileMipaaf file, const QString& riga) override;
        // The lines of one movement together.
        std::optional<ErroreFile> aggiungiRighe(FileMipaaf file, const QStringList& righe);
        void segnala(const QString& riga) override;
        // Closes the open files (before the folder is made ready again).
        void chiudi();
        // Writes the lines kept and closes the files: the first file that failed, with its
        // failure.
        std::optional<std::pair<FileMipaaf, ErroreFile>> completa();
        // A record was refused or a block failed: lines of records already counted may be
        // missing.
        bool guasta() const { return guasta_; }
        // Takes the lines (0 the first) out of the completed file.
        std::optional<ErroreFile> togli(FileMipaaf file, const std::vector<qint32>& righe);

    private:
        // Opens the file at its first record and hands it to the write.
        template <typename Scrittura>
        std::optional<ErroreFile> scriviIn(FileMipaaf file, Scrittura&& scrittura);

        EsportazioneMipaaf& e_;
        std::array<FileTelematico, 5> file_;
        bool guasta_ = false;
    };

    ContestoHost host_;
    const StatoRegistroCantina& stato_;
    ImpostazioniMgMovMag impostazioni_;
    ParametriFileMipaaf parametri_;
    MarcheInvioMipaaf marche_;
    CacheLetture cache_;
    std::unique_ptr<Letture> letture_;
    std::unique_ptr<RecordsMgMovMag> records_; // of the whole run, over letture_
    Uscita uscita_{*this};
    std::unique_ptr<AnagraficheMipaaf> anagrafiche_;
    std::unique_ptr<ArticoliMipaaf> articoli_;
    Dialoghi& dialoghi_;
    QString titolo_;
    std::unique_ptr<ConsegnaFile> consegna_; // from preparaFile to the end of the run
    std::array<QString, 5> scritti_;         // its temporary names, once for every record
    std::function<void(const QString&)> registra_;
    // Shows a failure that let the run go on; the run's, set before the first pass. Without
    // it the failure is kept in tenuti_.
    std::function<void(const Fallimento&)> mostra_;
    std::vector<Fallimento> tenuti_;
    bool anomalie_ = false;
    // Parties and articles left out of the files because another workstation sent them first.
    qsizetype anagraficheAltrove_ = 0;
    qsizetype articoliAltrove_ = 0;
};
