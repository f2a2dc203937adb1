/*
 * Checks an Ed25519 signature with OpenSSL, and the key must be of that type. The byte-array
 * overload decodes the Base64 key as DER public key info and verifies in one pass. The file
 * overload maps the archive and hands the mapped bytes to the byte-array overload.
 */
#include "workflow/updatesignature.h"

#include <QFileDevice>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

bool UpdateSignatureValid(const QByteArray &aArchive, const QByteArray &aSignature, const QString &aPublicKey)
{
    // AbortOnBase64DecodingErrors makes any character outside Base64 fail the decode instead of
    // being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(aPublicKey.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return false;
    const QByteArray der = decoded.decoded;
    auto derStart = reinterpret_cast<const unsigned char *>(der.constData());
    // d2i_PUBKEY advances derStart, so the pointer is a copy and der keeps the buffer alive.
    // unique_ptr frees the key on every return path.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(d2i_PUBKEY(nullptr, &derStart, long(der.size())),
                                                                  EVP_PKEY_free);
    // Another kind of key would let another kind of signature through.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest is nullptr and the message goes through the
    // one-shot EVP_DigestVerify. Only a result of 1 counts; 0 and negative error codes are false.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
           && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(aSignature.constData()),
                               size_t(aSignature.size()), reinterpret_cast<const unsigned char *>(aArchive.constData()),
                               size_t(aArchive.size()))
                  == 1;
}

bool UpdateSignatureValid(QFileDevice &aArchive, const QByteArray &aSignature, const QString &aPublicKey)
{
    const qint64 size = aArchive.size();
    // A mapping of zero bytes cannot be made, so an empty file is checked as an empty archive.
    if (size == 0)
        return UpdateSignatureValid(QByteArray(), aSignature, aPublicKey);
    uchar *mapped = aArchive.map(0, size);
    if (!mapped)
        return false;
    // fromRawData does not copy, so the array points into the mapping. The mapping is released
    // only after verification has finished with it.
    const bool valid = UpdateSignatureValid(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size),
                                            aSignature, aPublicKey);
    aArchive.unmap(mapped);
    return valid;
}
