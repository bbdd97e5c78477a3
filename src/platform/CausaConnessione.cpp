#include "platform/CausaConnessione.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace {

bool haNumero(const DbError& errore, std::initializer_list<int> numeri) {
    // One native number per diagnostic record ("4060;18456").
    static const QRegularExpression numero(QStringLiteral("-?\\d+"));
    for (auto it = numero.globalMatch(errore.numero); it.hasNext();) {
        const int n = it.next().captured().toInt();
        if (std::find(numeri.begin(), numeri.end(), n) != numeri.end())
            return true;
    }
    return false;
}

bool haTesto(const DbError& errore, std::initializer_list<const char*> testi) {
    return std::any_of(testi.begin(), testi.end(), [&errore](const char* testo) {
        return errore.descrizione.contains(QLatin1String(testo), Qt::CaseInsensitive);
    });
}

} // namespace

// A refused login or a missing database comes with the driver's "unable to connect" too: the
// server's own answer goes first.
CausaConnessione causaConnessione(const DbError& errore) {
    if (errore.ok())
        return CausaConnessione::Ignota;
    if (haNumero(errore, {4060}) || haTesto(errore, {"Cannot open database"}))
        return CausaConnessione::DatabaseMancante;
    if (haNumero(errore, {18456, 18452, 18470, 18486, 18487, 18488}) ||
        haTesto(errore, {"Login failed"}))
        return CausaConnessione::LoginRifiutato;
    if (haTesto(errore, {"Can't open lib", "Data source name not found", "IM002", "IM003",
                         "Specified driver could not be loaded"}))
        return CausaConnessione::DriverMancante;
    // FreeTDS: 20002 connection failed, 20003 timed out, 20009 unavailable, 20013 unknown
    // host; Microsoft's driver: 53 and 11001 (no such host), 10060, 10061 (refused), 258.
    if (haNumero(errore, {20002, 20003, 20009, 20013, 53, 258, 10060, 10061, 11001}) ||
        haTesto(errore, {"Unable to connect to data source",
                         "Unable to connect:", "Adaptive Server is unavailable or does not exist",
                         "Unknown host machine name", "Could not find Servername or server",
                         "08001", "08S01", "HYT00", "Login timeout expired", "TCP Provider",
                         "server was not found or was not accessible"}))
        return CausaConnessione::ServerIrraggiungibile;
    return CausaConnessione::Ignota;
}
