/*
 * Seals a password into prefixed base64 text and opens it again, with libsodium's secretbox and a
 * key read from a file. Both directions go through loadKey, but only protect lets it create a
 * missing key file. The sealed bytes are laid out as nonce, then tag and ciphertext, and reveal
 * depends on that order.
 */
#include "platform/PasswordVault.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <utility>

namespace {

bool sodiumReady() {
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure. The static keeps the first answer, a failure included, for the life of the process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool createKeyFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL refuses an existing file, so a key that stored values still need is not overwritten;
    // the mode applies from the creation itself.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    const bool ok = ::write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key);
    sodium_memzero(key, sizeof key);
    ::close(fd);
    // A partly written file would be refused by loadKey for its length and would block the next
    // O_EXCL creation.
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace

QString PasswordVault::defaultKeyFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QLutem/password.key");
}

PasswordVault::PasswordVault(QString keyFile) : keyFile_(std::move(keyFile)) {}

bool PasswordVault::loadKey(unsigned char* key, bool create) const {
    if (!sodiumReady())
        return false;
    if (!QFile::exists(keyFile_) && (!create || !createKeyFile(keyFile_)))
        return false;
    QFile file(keyFile_);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than the key is requested so that a longer file is noticed and refused instead
    // of being cut to size.
    const QByteArray bytes = file.read(crypto_secretbox_KEYBYTES + 1);
    if (bytes.size() != crypto_secretbox_KEYBYTES)
        return false;
    std::copy(bytes.begin(), bytes.end(), key);
    return true;
}

QString PasswordVault::protect(const QString& password) const {
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!loadKey(key, true))
        return {};
    const QByteArray clear = password.toUtf8();
    // An 8-byte password takes 24 + 16 + 8 = 48 bytes, which become 64 base64 characters after the
    // prefix.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(),
                      Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A fresh nonce for each call: the same password sealed twice gives two different texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clear.constData()),
                          static_cast<unsigned long long>(clear.size()), nonce, key);
    sodium_memzero(key, sizeof key);
    return kPrefix.toString() + QString::fromLatin1(sealed.toBase64());
}

QString PasswordVault::reveal(const QString& stored) const {
    if (!isProtected(stored))
        return stored;
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    // Anything shorter cannot hold a nonce and a tag, and would make the size of clear below
    // negative. Exactly that length is a sealed empty password.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return {};
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!loadKey(key, false))
        return {};
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    const auto cipherSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    QByteArray clear(cipherSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    // The tag is verified first: a wrong key or a changed byte gives a nonzero result, and clear
    // is then not used.
    const int failed = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(clear.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(cipherSize), nonce, key);
    sodium_memzero(key, sizeof key);
    return failed != 0 ? QString() : QString::fromUtf8(clear);
}
