#pragma once

#include <QString>

// Protects the SQL Server password kept in the settings file: a secret box sealed with a
// random key of this user, kept in a file only the owner can read. A stored value without
// the protected prefix is a clear password written by an older installation and is taken
// as it stands.
class PasswordVault {
public:
    static constexpr QStringView kPrefix = u"QLP1:";

    // The key file of the current user (created on the first protect).
    static QString defaultKeyFile();

    explicit PasswordVault(QString keyFile = defaultKeyFile());

    // The protected form to store; empty when the key cannot be made or read.
    QString protect(const QString& password) const;

    // The password from a stored value. A protected value that cannot be opened (another
    // user's key, key file lost) reads as empty.
    QString reveal(const QString& stored) const;

    static bool isProtected(const QString& stored) { return stored.startsWith(kPrefix); }

private:
    bool loadKey(unsigned char* key, bool create) const;

    QString keyFile_;
};
