/*
 * Encrypts and decrypts settings values: the text becomes ANSI bytes, runs through AES-256-CFB8
 * with a key and IV derived afresh from the passphrase on every call, and is stored as Base64.
 * Decryption reverses each step with its own lenient Base64 reader.
 */
#include "app/settingscipher.h"

#include "base/exceptions.h"
#include "base/textcodec.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace {

constexpr const char *kPassphraseVariable = "LYR_SETTINGS_PASSPHRASE";
constexpr const char *kDefaultPassphrase = "Tirkawel";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

struct KeyAndIv
{
    unsigned char key[32];
    unsigned char iv[16];
};

// The key is the SHA-256 of the ANSI-encoded passphrase; the IV is that key's AES-256-ECB
// encryption of one zero block, with padding off so exactly 16 bytes come out. Any OpenSSL step
// that fails raises instead of returning a half-filled key.
KeyAndIv deriveKey(const QString &passphrase)
{
    KeyAndIv k{};
    const QByteArray pass = EncodeAnsi(passphrase);
    SHA256(reinterpret_cast<const unsigned char *>(pass.constData()), size_t(pass.size()), k.key);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char zero[16] = {};
    int len = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k.key, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 || EVP_EncryptUpdate(ctx.get(), k.iv, &len, zero, 16) != 1
        || len != 16)
        RaiseError(QStringLiteral("TLYROrderIni.EncryptValue"), QStringLiteral("AES nicht verfügbar"));
    return k;
}

QByteArray cfb8(const QByteArray &in, const QString &passphrase, bool encrypt)
{
    // Empty input gives empty output without touching OpenSSL.
    if (in.isEmpty())
        return {};
    const KeyAndIv k = deriveKey(passphrase);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray out(in.size(), '\0');
    int len = 0;
    // CFB-8 works byte by byte, so one update already yields in.size() bytes into the equally
    // sized out, and no final call is needed.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cfb8(), nullptr, k.key, k.iv, encrypt ? 1 : 0) != 1
        || EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len,
                            reinterpret_cast<const unsigned char *>(in.constData()), int(in.size()))
               != 1)
        RaiseError(QStringLiteral("TLYROrderIni.EncryptValue"), QStringLiteral("AES nicht verfügbar"));
    return out;
}

int base64Value(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    // Anything outside the alphabet, "=" included, counts as 0, so padding adds no bits to the
    // group value.
    return 0;
}

} // namespace

QString SettingsPassphrase()
{
    const QByteArray env = qgetenv(kPassphraseVariable);
    // An empty variable counts as unset.
    return env.isEmpty() ? QString::fromLatin1(kDefaultPassphrase) : QString::fromUtf8(env);
}

QByteArray DecodeStoredBase64(const QString &text)
{
    QByteArray out;
    // Example: "QQ==" gives values 16, 16, 0, 0, so v = 0x410000; the first byte is 0x41, then the
    // "=" in the third place ends the loop with one byte out. A length not divisible by four
    // leaves the rest unread.
    for (qsizetype i = 0; i + 4 <= text.size(); i += 4) {
        const QChar c[4] = {text[i], text[i + 1], text[i + 2], text[i + 3]};
        const quint32 v = (base64Value(c[0]) << 18) | (base64Value(c[1]) << 12) | (base64Value(c[2]) << 6)
                          | base64Value(c[3]);
        out.append(char(v >> 16));
        if (c[2] == u'=')
            break;
        out.append(char((v >> 8) & 0xFF));
        if (c[3] == u'=')
            break;
        out.append(char(v & 0xFF));
    }
    return out;
}

QString EncryptValueWith(const QString &text, const QString &passphrase)
{
    return QString::fromLatin1(cfb8(EncodeAnsi(text), passphrase, true).toBase64());
}

QString DecryptValueWith(const QString &stored, const QString &passphrase)
{
    return DecodeAnsi(cfb8(DecodeStoredBase64(stored), passphrase, false));
}

QString EncryptValue(const QString &text)
{
    return EncryptValueWith(text, SettingsPassphrase());
}

QString DecryptValue(const QString &stored)
{
    return DecryptValueWith(stored, SettingsPassphrase());
}
