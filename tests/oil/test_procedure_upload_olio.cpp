/*
 * Checks three text helpers of the oil upload with small tables of cases, watching both what they
 * return and what they change in the arguments passed to them.
 */
#include "oil/register/ProcedureUploadOlio.h"

#include <gtest/gtest.h>

using namespace Olio;

// The digits after the comma are minutes as written, not a fraction of an hour: "9,3" gives 09:30
// and "9,05" gives 09:05.
TEST(FormattaOraUploadOlio, HourValuesAndTimesBecomeHoursMinutesSeconds) {
    struct Caso {
        QString ingresso;
        QString argomento;
        QString risultato;
    };
    const Caso casi[] = {
        {"9", "09:00", "09:00:00"},     {"9,3", "09:30", "09:30:00"},
        {"9,05", "09:05", "09:05:00"},  {"12,5", "12:50", "12:50:00"},
        {"14:30", "14:30", "14:30:00"}, {"14,45", "14:45", "14:45:00"},
    };
    for (const Caso& caso : casi) {
        // A copy is needed because the function also rewrites its argument, as hours and minutes
        // without the seconds.
        QString ora = caso.ingresso;
        EXPECT_EQ(Formatta_Ora_Upload(ora), caso.risultato) << caso.ingresso.toStdString();
        EXPECT_EQ(ora, caso.argomento) << caso.ingresso.toStdString();
    }
}

// The list is a string cut into two-character slots with no separators. Adding a one-character
// code makes its length odd, and that last short slot must still be found the next time.
TEST(AggiungeCodiceAllaListaOlio, AppendsOnlyCodesNoSlotHolds) {
    struct Caso {
        QString lista;
        QString codice;
        QString attesa;
    };
    const Caso casi[] = {
        {"0533", "33", "0533"},                            // a slot holds it
        {"0533", "3", "05333"},                            // "3" matches no 2-character slot
        {"", "12", "12"},        {"0533", "53", "053353"}, // "53" straddles two slots: not a slot
        {"05333", "3", "05333"},                           // the odd list's last slot
    };
    for (const Caso& caso : casi) {
        QString lista = caso.lista;
        Aggiunge_Codice_Alla_Lista(lista, caso.codice);
        EXPECT_EQ(lista, caso.attesa)
            << caso.lista.toStdString() << " + " << caso.codice.toStdString();
    }
}

TEST(ControllaTipoDocNoUploadOlio, ExactMatchSetsBothFlagsAndAnyFlagIsNeverCleared) {
    const std::array<QString, 6> esclusi{"SAI", "", "RES", "", "", ""};
    // Starts at a value that is neither 0 nor 1, to prove that a miss really writes 0.
    int escluso = 7;
    int qualcuno = 0;
    Controlla_Tipo_Doc_No_UpLoad("ACO", esclusi, escluso, qualcuno);
    EXPECT_EQ(escluso, 0);
    EXPECT_EQ(qualcuno, 0);
    Controlla_Tipo_Doc_No_UpLoad("RES", esclusi, escluso, qualcuno);
    EXPECT_EQ(escluso, 1);
    EXPECT_EQ(qualcuno, 1);
    // Lower case does not match, so the flag for this document drops to 0 while the cumulative one
    // stays at 1.
    Controlla_Tipo_Doc_No_UpLoad("res", esclusi, escluso, qualcuno);
    EXPECT_EQ(escluso, 0);
    EXPECT_EQ(qualcuno, 1);
}
