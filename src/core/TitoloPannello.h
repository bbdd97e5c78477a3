#pragma once

#include <QString>

struct StatoSuite;

// Version texts, the status-panel text read from the system database, and the About text.
void Imposta_Versione(StatoSuite& stato);

// Builds Testo_Azienda from TS_AZIENDE / TS_AZIENDE_INFO on the third connection (open on
// qSYS). An unknown company leaves it unchanged after its message.
void Leggi_TS_AZIENDE_ProCom(StatoSuite& stato, const QString& codiceAzienda);

QString Prepara_Testo_InfoSu(const StatoSuite& stato);

QString titoloPrincipale(const StatoSuite& stato);
QString testoPannelloPrincipale(const StatoSuite& stato);
