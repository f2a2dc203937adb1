#pragma once
// A fresh Ed25519 key pair for tests that sign what the program must verify.

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

class TSigningKey
{
public:
    TSigningKey();
    ~TSigningKey();
    TSigningKey(const TSigningKey &) = delete;
    TSigningKey &operator=(const TSigningKey &) = delete;

    // The public key as the preset holds it: the Base64 line of "openssl pkey -pubout".
    QString PublicKey() const;
    // The 64-byte signature of aData.
    QByteArray Sign(const QByteArray &aData) const;

private:
    EVP_PKEY *fKey = nullptr;
};
