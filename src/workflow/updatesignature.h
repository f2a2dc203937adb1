#pragma once
// The check that a downloaded program archive comes from the maker: an Ed25519
// signature over the archive's bytes, verified against the public key the preset trusts.

#include <QByteArray>
#include <QString>

class QFileDevice;

// True only when aSignature (the 64 bytes "openssl pkeyutl -sign -rawin" writes) is the
// signature of aArchive by the key aPublicKey. aPublicKey is the Base64 text of the
// public key that "openssl pkey -pubout" writes between its armour lines; an empty,
// unreadable or non-Ed25519 key verifies nothing.
bool UpdateSignatureValid(const QByteArray &aArchive, const QByteArray &aSignature, const QString &aPublicKey);
// The same for the archive in the open file aArchive, read through a mapping of the
// file rather than into memory.
bool UpdateSignatureValid(QFileDevice &aArchive, const QByteArray &aSignature, const QString &aPublicKey);
