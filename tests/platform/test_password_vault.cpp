/*
 * Protects texts under a key kept in a file and reveals them again. protect creates the key file
 * when there is none, while reveal only reads; a value that cannot be revealed comes back as an
 * empty string and not as an error.
 */
#include "platform/PasswordVault.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PasswordVault, ProtectedValueRoundTripsAndHidesTheClearText) {
    QTemporaryDir dir;
    // The folder k does not exist yet, so protect must cope with a key path whose folder nobody
    // prepared.
    const PasswordVault vault(dir.filePath("k/password.key"));
    const QString stored = vault.protect("s3greta;pwd");
    EXPECT_TRUE(PasswordVault::isProtected(stored));
    EXPECT_FALSE(stored.contains("s3greta"));
    EXPECT_EQ(vault.reveal(stored), "s3greta;pwd");
    // Equal texts give different stored values, so stored values cannot be compared to find out
    // whether two passwords match.
    EXPECT_NE(vault.protect("s3greta;pwd"), stored); // fresh nonce each time
}

TEST(PasswordVault, KeyFileIsReadableByItsOwnerOnly) {
    QTemporaryDir dir;
    const QString keyFile = dir.filePath("password.key");
    PasswordVault(keyFile).protect("x");
    const auto permissions = QFileInfo(keyFile).permissions();
    EXPECT_TRUE(permissions & QFile::ReadOwner);
    // One test for four flags: a single bit set for group or others makes the result non-zero and
    // fails.
    EXPECT_FALSE(permissions &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
}

TEST(PasswordVault, ClearValueIsTakenAsItStands) {
    QTemporaryDir dir;
    const PasswordVault vault(dir.filePath("password.key"));
    // A value without the protected form is returned unchanged, so settings that hold clear text
    // can still be read.
    EXPECT_EQ(vault.reveal("vecchia"), "vecchia");
    EXPECT_EQ(vault.reveal(""), "");
    EXPECT_FALSE(QFile::exists(dir.filePath("password.key"))); // reading never makes a key
}

TEST(PasswordVault, ValueOfAnotherKeyOrDamagedReadsAsEmpty) {
    QTemporaryDir dir;
    const QString stored = PasswordVault(dir.filePath("a.key")).protect("segreta");
    EXPECT_EQ(PasswordVault(dir.filePath("b.key")).reveal(stored), "");
    // Before this line b.key is missing, after it the file holds a different key; the value made
    // with a.key must read as empty in both states.
    PasswordVault(dir.filePath("b.key")).protect("altra");
    EXPECT_EQ(PasswordVault(dir.filePath("b.key")).reveal(stored), "");
    // The right key this time, but the value has lost its last four characters: no partial text
    // may come out.
    EXPECT_EQ(PasswordVault(dir.filePath("a.key")).reveal(stored.left(stored.size() - 4)), "");
    EXPECT_EQ(PasswordVault(dir.filePath("a.key")).reveal("QLP1:!!"), "");
}
