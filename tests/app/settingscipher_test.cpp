#include "app/settingscipher.h"

#include <gtest/gtest.h>

namespace {

// The stored values below were written with the default passphrase; a variable
// left set in the environment must not change what these tests check.
class SettingsCipher : public ::testing::Test
{
protected:
    void SetUp() override { qunsetenv("LYR_SETTINGS_PASSPHRASE"); }
    void TearDown() override { qunsetenv("LYR_SETTINGS_PASSPHRASE"); }
};

} // namespace

// Vectors computed independently with the openssl command line:
// key = sha256(passphrase), iv = aes-256-ecb(key, 16 zero bytes),
// stored = base64(openssl enc -aes-256-cfb8 -K key -iv iv (cp1252 text)).
TEST_F(SettingsCipher, KnownVectors)
{
    const std::pair<const char *, const char *> vectors[] = {
        {"geheim", "Qf2MfXPW"},
        {"Passw", "dov7lQI="},
        {"1.3.0.1", "FxwEhEIW4w=="},
        {"Kürzel€", "bQynU2FGjg=="},
        {"", ""},
    };
    for (const auto &[plain, stored] : vectors) {
        EXPECT_EQ(EncryptValue(QString::fromUtf8(plain)), QLatin1String(stored)) << plain;
        EXPECT_EQ(DecryptValue(QLatin1String(stored)), QString::fromUtf8(plain)) << stored;
    }
    EXPECT_EQ(EncryptValueWith("geheim", "anderes"), QStringLiteral("KsXFbtGE"));
}

TEST_F(SettingsCipher, PassphraseIsASetting)
{
    EXPECT_EQ(SettingsPassphrase(), QStringLiteral("Tirkawel"));
    qputenv("LYR_SETTINGS_PASSPHRASE", "anderes");
    EXPECT_EQ(SettingsPassphrase(), QStringLiteral("anderes"));
    EXPECT_EQ(EncryptValue("geheim"), QStringLiteral("KsXFbtGE"));
    EXPECT_EQ(DecryptValue("KsXFbtGE"), QStringLiteral("geheim"));
}

TEST_F(SettingsCipher, LenientBase64)
{
    // Trailing characters after the last group are ignored; unknown characters count as 0.
    EXPECT_EQ(DecodeStoredBase64("QUJD"), QByteArray("ABC"));
    EXPECT_EQ(DecodeStoredBase64("QUJDRA"), QByteArray("ABC"));
    EXPECT_EQ(DecodeStoredBase64("QQ=="), QByteArray("A"));
    EXPECT_EQ(DecodeStoredBase64("QUI="), QByteArray("AB"));
    EXPECT_EQ(DecodeStoredBase64("!!!!"), QByteArray(3, '\0'));
    // A hand-edited value decrypts to unreadable text without an error: "k@pu" is
    // read as the bytes 90 0A 6E ("tt" is no full group), which decrypt (openssl
    // command line, as above) to B6 7E E6 in Windows-1252.
    EXPECT_EQ(DecryptValue("k@putt"), QStringLiteral("\u00B6~\u00E6"));
}
