// Charges the interest of a customer's open instalments at 30/04/2024 as one interest invoice,
// under the number proposed, as a second workstation would. Arguments: server, company
// database, count (unused), customer.
#include "hostdb/Numerazione.h"
#include "interest/DocumentoInteressi.h"
#include "interest/RicercaScadenze.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "support/PostazioneHost.h"

#include <QDate>

// The callback returns 2 when the parameter record cannot be read, 1 when no document is generated
// and 0 on success.
int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db&, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            const QString data = QStringLiteral("30/04/2024");
            VettoreParametri vettore{};
            QString densita;
            ContestoSuite suite = contestoSuite(contesto);
            if (Leggi_XX_PAR_REGLUTEM(suite, kRecordInteressi, vettore, densita).esito != 0)
                return 2;
            CampiInteressi campi;
            campi.parametri = ParametriInteressi::decodifica(vettore);
            campi.Tipo_Doc_Interessi = campi.parametri.valori[ParametriInteressi::kTipoDocFattura];
            // With every date equal, interest runs from each due date to 30/04/2024 and uses the
            // 2024 divisor.
            campi.DT = {data, data, data, data};
            campi.Cal_Int[0] = argomenti.etichetta;
            SelezioneScadenze s{argomenti.etichetta, 0, data, data, campi.parametri};
            ModelloScadenze modello;
            modello.imposta(ESAMINA_DOCUMENTI(contesto, s).valore);
            // Mode 0 calculates each line, with 0 days already charged. The return value is not
            // checked: a refused line keeps its interest at 0,00 and the loop moves on.
            for (int i = 0; i < modello.conteggio(); ++i) {
                QString rifiuto;
                Scorpora_Riga(campi, modello, i, 0, 0, rifiuto);
            }
            RichiestaProposta p{campi.Tipo_Doc_Interessi, QDate(2024, 4, 30), QString(),
                                QStringLiteral("000")};
            p.registroIvaPerFavScv = true;
            p.creaSerieMancante = true;
            // The number has to be in Cal_Int[8] before the document is generated, because the
            // request below only marks it as proposed and does not carry it.
            campi.Cal_Int[8] = QString::number(proponiNumeroDocumento(contesto, p).valore);
            RichiestaDocumentoInteressi r;
            r.numeroProposto = true;
            r.oraDocumento = QStringLiteral("09:00");
            const auto esito = generaDocumentoInteressi(contesto, campi, modello, r);
            if (!esito.generato) {
                // The texts collected by the scripted dialogs are printed as the explanation of
                // the failure, since esito is only asked whether a document was generated.
                std::fprintf(stderr, "%s\n", qPrintable(dialoghi.testi().join(" / ")));
                return 1;
            }
            return 0;
        });
}
