// The invoice file's readers on any bytes: each line goes through the head, row, VAT and
// instalment readers and the number forms; every reader either fills its record or names the
// field that does not read.

#include "exchange/invoice_import/RecordFileFatture.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QByteArray contenuto(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    FileFatture::ParametriLettura parametri;
    parametri.serie01 = QStringLiteral("A");
    parametri.serie02 = QStringLiteral("Q");
    parametri.ivaSpese = QStringLiteral("22");
    for (const FileFatture::RigaFile& riga : FileFatture::daByte(contenuto)) {
        QString testa = riga.testo;
        FileFatture::Testata_Fattura t;
        QString chiave;
        if (!FileFatture::Scorpora_TFATTU(testa, parametri, t, chiave)) {
            if (t.Tipo_Chiave.isEmpty() && !chiave.isEmpty())
                __builtin_trap(); // a head without customer never keeps a key
            if (!FileFatture::numeroPunto(t.val_tot_iva))
                __builtin_trap();
        }
        FileFatture::Riga_Fattura r;
        if (!FileFatture::Scorpora_RFATTU(riga.testo, QStringLiteral("CP"), parametri, r) &&
            !FileFatture::numeroPunto(r.val_importo_doc))
            __builtin_trap();
        FileFatture::Riga_Iva iva;
        (void)FileFatture::Scorpora_RIGHE_IVA(riga.testo, iva);
        FileFatture::Riga_Scadenza s;
        if (!FileFatture::Scorpora_RIGHE_SCA(riga.testo, QStringLiteral("2019-03-05"), s) &&
            s.dat_scadenza.size() != 10)
            __builtin_trap();
        QString numero = riga.testo;
        FileFatture::Controlla_Campo_Num(numero);
        (void)FileFatture::formaNumero(riga.testo);
        (void)FileFatture::righeDocumento({riga}, FileFatture::kCorpo, chiave, FileFatture::kPiede);
    }
    return 0;
}
