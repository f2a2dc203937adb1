#pragma once
// The cipher of the encrypted settings values: AES-256 in CFB-8 mode, key from
// SHA-256 of a passphrase, IV = AES of a zero block, stored as Base64.

#include <QByteArray>
#include <QString>

// The passphrase: the environment variable LYR_SETTINGS_PASSPHRASE when set,
// otherwise the value existing installations were written with.
QString SettingsPassphrase();

QString EncryptValue(const QString &text);
QString DecryptValue(const QString &stored);

// The same with an explicit passphrase (tests, tools).
QString EncryptValueWith(const QString &text, const QString &passphrase);
QString DecryptValueWith(const QString &stored, const QString &passphrase);

// Base64 decoding as the stored values need it: groups of four, trailing
// characters ignored, "=" ends a group, unknown characters count as 0.
QByteArray DecodeStoredBase64(const QString &text);
