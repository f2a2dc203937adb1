/*
 * Tests UpdateSignatureValid, which takes archive bytes, a signature and a Base64 public key and
 * accepts only a signature by that key over exactly those bytes. The first test covers tampered
 * bytes, foreign or short signatures and malformed keys. The second test checks that a key and
 * signature made by the OpenSSL command line verify.
 */
#include "workflow/updatesignature.h"
#include "support/signingkey.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(UpdateSignature, OnlyTheTrustedKeysSignatureOfTheseBytesVerifies)
{
    const TSigningKey trusted;
    const TSigningKey other;
    // Bytes that begin like a ZIP archive, with an explicit length.
    const QByteArray archive("PK\x03\x04 das Programmarchiv", 24);
    const QByteArray signature = trusted.Sign(archive);
    QByteArray changed = archive;
    // A single changed byte must make the signature fail.
    changed[10] = 'X';
    // A P-256 public key: a valid key of another kind.
    const QString ecKey = QStringLiteral("MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEeOPe3UcGScg4K5r9BXMDn1BjFERv"
                                         "+dHQzwbsYG7PmFp1Y/If0uj1bM9+jZhfCBjuVxCF/y3y3yBgD6f1kl06Ug==");
    const struct TCase
    {
        const char *name;
        QByteArray archive;
        QByteArray signature;
        QString key;
        bool valid;
    } cases[] = {
        {"signed by the trusted key", archive, signature, trusted.PublicKey(), true},
        {"blanks around the key", archive, signature, " " + trusted.PublicKey() + "\r\n", true},
        {"one byte of the archive changed", changed, signature, trusted.PublicKey(), false},
        {"signed by another key", archive, other.Sign(archive), trusted.PublicKey(), false},
        {"signature cut short", archive, signature.left(63), trusted.PublicKey(), false},
        {"no signature", archive, {}, trusted.PublicKey(), false},
        {"no key", archive, signature, {}, false},
        {"key not Base64", archive, signature, QStringLiteral("kein Schlüssel!"), false},
        {"key of another kind", archive, signature, ecKey, false},
        {"raw key bytes without their type", archive, signature,
         QString::fromLatin1(QByteArray::fromBase64(trusted.PublicKey().toLatin1()).right(32).toBase64()), false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpdateSignatureValid(c.archive, c.signature, c.key), c.valid);
    }
}

// The maker signs with the OpenSSL command line; what it writes must verify.
TEST(UpdateSignature, VerifiesWhatTheOpenSslCommandLineSigns)
{
    QTemporaryDir dir;
    // Runs openssl in the temporary directory, expects exit code 0 within 30 seconds and returns
    // its standard output.
    const auto run = [&](const QStringList &aArgs) {
        QProcess openssl;
        openssl.setWorkingDirectory(dir.path());
        openssl.start(QStringLiteral("openssl"), aArgs);
        EXPECT_TRUE(openssl.waitForFinished(30000));
        EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
        return openssl.readAllStandardOutput();
    };
    // A 22-byte empty ZIP: the end-of-central-directory signature followed by 18 zero bytes.
    const QByteArray archive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    WriteFileBytes(dir.filePath("setup.zip"), archive);
    run({"genpkey", "-algorithm", "ed25519", "-out", "key.pem"});
    // Entry 1 of the PEM lines is the Base64 body between the BEGIN and END lines, hence at least
    // three lines.
    const QList<QByteArray> pem = run({"pkey", "-in", "key.pem", "-pubout"}).split('\n');
    ASSERT_GE(pem.size(), 3);
    // -rawin signs the message itself, as Ed25519 requires, not a digest of it.
    run({"pkeyutl", "-sign", "-rawin", "-inkey", "key.pem", "-in", "setup.zip", "-out", "setup.zip.sig"});
    const QByteArray signature = ReadFileBytes(dir.filePath("setup.zip.sig"));

    EXPECT_EQ(signature.size(), 64);
    EXPECT_TRUE(UpdateSignatureValid(archive, signature, QString::fromLatin1(pem[1])));
}

} // namespace
