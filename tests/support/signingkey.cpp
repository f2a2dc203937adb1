/*
 * Wraps an OpenSSL Ed25519 key. The constructor generates it, PublicKey exports its public half
 * and Sign makes one-shot signatures, with failures reported as non-fatal test failures.
 */
#include "support/signingkey.h"

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <gtest/gtest.h>

TSigningKey::TSigningKey() : fKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
{
    EXPECT_NE(fKey, nullptr) << "no Ed25519 key";
}

TSigningKey::~TSigningKey()
{
    EVP_PKEY_free(fKey);
}

QString TSigningKey::PublicKey() const
{
    unsigned char *der = nullptr;
    // Because der starts null, i2d_PUBKEY allocates the DER buffer itself; a failed export gives
    // an empty key.
    const int size = i2d_PUBKEY(fKey, &der);
    const QByteArray bytes(reinterpret_cast<const char *>(der), size > 0 ? size : 0);
    OPENSSL_free(der);
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray TSigningKey::Sign(const QByteArray &aData) const
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    // Ed25519 signs in one pass without a separate digest, so no digest is passed to the init
    // call. On return, size holds the number of bytes written.
    const bool signedOk = context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, fKey) == 1
                          && EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
                                            reinterpret_cast<const unsigned char *>(aData.constData()),
                                            size_t(aData.size()))
                                 == 1;
    EXPECT_TRUE(signedOk);
    return signature.left(qsizetype(size));
}
