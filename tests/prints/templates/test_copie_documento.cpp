/*
 * Checks how stampaCopieDocumento repeats a finished document from the lines that
 * Tratta_Riga_Documento has kept in contesto. The merge writes the first print and fills
 * Righe_Pagina and Numero_Righe_Pagina; the copies are then printed from there, so dieciRighe has
 * to run before the copy call. Copie_Scambio counts all the prints, the first included.
 */
#include "AmbienteFusioneModelli.h"
#include "prints/templates/engine/FusioneRiga.h"
#include "prints/templates/output/CopieDocumento.h"

namespace StampeDocumenti {
namespace {

class CopieDocumento : public AmbienteFusioneModelli {
protected:
    // A document of ten lines written as the line merge writes them.
    void dieciRighe() {
        for (int i = 1; i <= 10; ++i) {
            QString riga = QStringLiteral("Riga ") + QString::number(i);
            Tratta_Riga_Documento(ambiente, riga, QString());
        }
    }
};

TEST_F(CopieDocumento, ThreePrintsOfATenLineDocumentTurnThePageAfterTheSecond) {
    apri(Dispositivo::Stampa);
    contesto.Copie_Scambio = 3;
    contesto.Documenti_Per_Foglio = 2;
    dieciRighe();
    EXPECT_FALSE(stampaCopieDocumento(ambiente));
    chiudi_dispositivo(stampa);
    EXPECT_EQ(stampante->righe().size(), 30);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    // Two prints of ten lines share the first sheet, since Documenti_Per_Foglio is 2, and the
    // third goes alone on the next.
    EXPECT_EQ(pagine[0].size(), 20);
    EXPECT_EQ(pagine[1].size(), 10);
    EXPECT_EQ(contesto.Numero_Righe_Pagina, 0);
    EXPECT_TRUE(contesto.Righe_Pagina.isEmpty());
}

TEST_F(CopieDocumento, CopiesOnATextFileTurnNoPage) {
    apri(Dispositivo::File);
    contesto.Copie_Scambio = 3;
    contesto.Documenti_Per_Foglio = 2;
    dieciRighe();
    stampaCopieDocumento(ambiente);
    EXPECT_EQ(righeFile().size(), 30);
    EXPECT_TRUE(stampante->righe().isEmpty());
}

TEST_F(CopieDocumento, NoCopiesLeaveTheBufferAndRepeatNothing) {
    apri(Dispositivo::File);
    for (const qint16 copie : {qint16(0), qint16(1)}) {
        contesto.Copie_Scambio = copie;
        contesto.Ripeti_Documento = 1;
        // The pass with 0 copies doesn't empty the buffer, so without this reset the second pass
        // would start from ten lines.
        contesto.Numero_Righe_Pagina = 0;
        dieciRighe();
        const bool ripeti = stampaCopieDocumento(ambiente);
        EXPECT_EQ(ripeti, copie == 1) << copie;
    }
    // Copie_Scambio 0 kept its ten lines; 1 printed once and emptied them.
    EXPECT_EQ(righeFile().size(), 20);
    EXPECT_EQ(contesto.Numero_Righe_Pagina, 0);

    // With Stampa_Rtf set no copies are made: the call returns false and the two buffered lines
    // stay, despite the 3 in Copie_Scambio.
    contesto.Stampa_Rtf = 1;
    contesto.Copie_Scambio = 3;
    contesto.Numero_Righe_Pagina = 2;
    contesto.Righe_Pagina = {"a", "b"};
    EXPECT_FALSE(stampaCopieDocumento(ambiente));
    EXPECT_EQ(contesto.Numero_Righe_Pagina, 2);
}

} // namespace
} // namespace StampeDocumenti
