// Runs one of the exports that number their sends in a parameter record, as a second
// workstation would, on the record its test stored. Arguments: server, company database, count
// (unused), "<run>|<common database>|<folder>", run being "kwelo", "sykot" or "rifatturazione"
// (mode 1, layout of the record); the files go to the folder, the listing to a file of the
// system's temporary folder. The environment variable LUTEM_UCCIDI names a point where it kills
// itself (UccisioneDiProva). Exit code 0 when the run completed, 5 when its only message was
// the destination busy, 1 otherwise (the messages on stderr).
#include "core/StatoStampa.h"
#include "exchange/kwelo/EsportazioneKwelo.h"
#include "exchange/kwelo/ParametriKwelo.h"
#include "exchange/reinvoice/EsportazioneRifatturazione.h"
#include "exchange/sykot/EsportazioneSykot.h"
#include "exchange/sykot/ParametriSykot.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "support/SecondaPostazione.h"
#include "support/UccisioneDiProva.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

VettoreParametri record(const ContestoHost& host, const QString& codRec) {
    VettoreParametri v{};
    ContestoSuite suite{host.azienda, host.dialoghi};
    Leggi_XX_PAR_EXPORT(suite, codRec, v);
    return v;
}

bool kwelo(const ContestoHost& host, const QString& cartella) {
    Kwelo::SelezioneKwelo s;
    s.caselle = record(host, Kwelo::kRecordKwelo);
    s.caselle[CampoKwelo::kCartella] = cartella + u'/';
    s.ultimoInvio = s.caselle[CampoKwelo::kProgressivo];
    s.dataIniziale = QStringLiteral("20100301");
    s.dataFinale = QStringLiteral("20100331");
    s.dataCreazione = QStringLiteral("20100331");
    s.testoDataCreazione = QStringLiteral("31/03/2010");
    s.deposito = QStringLiteral("001");
    return Kwelo::eseguiKwelo(s, host, {}).fine == Kwelo::FineKwelo::Completata;
}

bool sykot(const ContestoHost& host, const QString& cartella, StatoStampa& stampa) {
    Sykot::SelezioneSykot s;
    s.caselle = record(host, kRecordSykot);
    s.caselle[CampoSykot::kCartella] = cartella + u'/';
    const NomeFileSykot nome = Crea_Nome_File(s.caselle[7], s.caselle[8], s.caselle[10]);
    s.nomeFile = nome.nome;
    s.progressivo = nome.progressivo;
    s.ultimoInvio = s.caselle[CampoSykot::kProgressivo];
    s.dataIniziale = QStringLiteral("20160301");
    s.dataFinale = QStringLiteral("20160331");
    s.dataCreazione = QStringLiteral("20160401");
    s.testoDataCreazione = QStringLiteral("01/04/2016");
    s.ora = QStringLiteral("0905");
    s.deposito = QStringLiteral("001");
    s.dispositivo = 3;
    return Sykot::eseguiSykot(s, host, stampa, {}).fine == Sykot::FineSykot::Completata;
}

bool rifatturazione(const ContestoHost& host, const QString& cartella, StatoStampa& stampa) {
    using namespace Rifatturazione;
    const ModoRifatturazione modo = modoRifatturazione(1);
    const VettoreParametri v = record(host, modo.codRec);
    SelezioneRifatturazione s;
    s.caselle = caselleDaRecord(v);
    s.caselle.box[CasellaRif::kCartella] = cartella + u'/';
    s.codRec = modo.codRec;
    s.progressivoSalvato = v[9];
    s.dataIniziale = QStringLiteral("20160301");
    s.dataFinale = QStringLiteral("20160331");
    s.testoDataFinale = QStringLiteral("31/03/2016");
    s.testoDataCreazione = QStringLiteral("15/03/2016");
    s.settimana = QStringLiteral("11");
    s.nDdt2 = QStringLiteral("F77");
    s.deposito = QStringLiteral("001");
    s.dispositivo = 3;
    return eseguiRifatturazione(s, host, stampa, {}).fine == FineRifatturazione::Completata;
}

} // namespace

int main(int argc, char* argv[]) {
    return eseguiSecondaPostazione(argc, argv, [](Db& db, const ArgomentiPostazione& argomenti) {
        const QStringList parti = argomenti.etichetta.split(u'|');
        if (parti.size() != 3)
            return 2;
        const QString& tipo = parti[0];
        const QString& nomeComune = parti[1];
        const QString& cartella = parti[2];
        Db comune;
        if (!apriArchiviComuni(db, comune, argomenti, nomeComune))
            return 1;
        const UccisioneDiProva uccisione(qEnvironmentVariable("LUTEM_UCCIDI"));
        ScriptedDialoghi dialoghi;
        // Every question answered Yes (an old file replaced, the record types cleared).
        for (int k = 0; k < 4; ++k)
            dialoghi.rispondi(true);
        QTemporaryDir listato;
        dialoghi.scegliFile(QDir(listato.path()).filePath(QStringLiteral("listato.txt")));
        DesktopRegistrato desktop;
        StatoStampa stampa(dialoghi, desktop, QDir(listato.path()).filePath("Q_Lutem.ini"));
        const ContestoHost host{db,
                                nomeComune != argomenti.database ? comune : db,
                                argomenti.database,
                                nomeComune,
                                QString(),
                                QStringLiteral("00"),
                                dialoghi};
        bool completa = false;
        if (tipo == QLatin1String("kwelo"))
            completa = kwelo(host, cartella);
        else if (tipo == QLatin1String("sykot"))
            completa = sykot(host, cartella, stampa);
        else if (tipo == QLatin1String("rifatturazione"))
            completa = rifatturazione(host, cartella, stampa);
        else
            return 2;
        if (completa)
            return 0;
        const QStringList testi = dialoghi.testi();
        std::fprintf(stderr, "%s\n", qPrintable(testi.join(QStringLiteral(" / "))));
        return testi.size() == 1 && testi[0].startsWith(
                                        QStringLiteral("Esportazione in corso sulla postazione "))
                   ? 5
                   : 1;
    });
}
