#pragma once

// Small text procedures of the oil register that the telematic files share.
//
//   QString ora = "9,3";
//   Formatta_Ora_Upload(ora);                 // "09:30:00", ora becomes "09:30"
//   Aggiunge_Codice_Alla_Lista(campi, "33");  // "33" appended unless a slot holds it

#include <QString>

#include <array>

namespace Olio {

// An hour value of the host's hour columns (minutes after the decimal comma, one digit being
// tens) or a "hh:mm" text becomes "hh:mm" in place; returns it followed by ":00".
QString Formatta_Ora_Upload(QString& ora);

// The list is made of 2-character slots (a list of odd length ends with a shorter one); the
// code is appended when no slot equals it exactly.
void Aggiunge_Codice_Alla_Lista(QString& lista, const QString& codice);

// escluso is 1 when the document type equals one of the excluded types (exact comparison),
// and then qualcunoEscluso becomes 1 too; qualcunoEscluso is never set back to 0 here.
void Controlla_Tipo_Doc_No_UpLoad(const QString& tipoDoc, const std::array<QString, 6>& tipiEsclusi,
                                  int& escluso, int& qualcunoEscluso);

} // namespace Olio
