#pragma once
// Replaces a file as a whole or not at all: the one way the program writes files.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

// Writes into a temporary file beside the target ("name.XXXXXX"), and Commit()
// syncs, closes and renames it over the target, checking every step. On any
// failure the target stays as it was, the temporary file is removed and
// ErrorText() names the cause in German ("Auf dem Laufwerk ist kein Platz mehr
// frei" for a full disk). Dropping the object without a commit drops the write.
//
//   TAtomicFile file(name);
//   if (!file.Open() || !file.Write(bytes) || !file.Commit())
//       fail(file.ErrorText());
//
// Callers that stream (a PDF writer, a copy block by block) write to Device();
// a failed write there is remembered and fails the Commit.
class TAtomicFile
{
public:
    explicit TAtomicFile(const QString &aFileName);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    QString FileName() const { return fFileName; }

    // Creates the temporary file; false when it cannot be created.
    bool Open();
    // The open temporary file for writing, sequential; valid from Open to Commit.
    QIODevice &Device();
    bool Write(const QByteArray &aBytes) { return Write(aBytes.constData(), aBytes.size()); }
    bool Write(const char *aData, qint64 aSize);
    // Puts the written bytes in the target's place; false when any step failed.
    bool Commit();
    // Why Open, Write or Commit failed: "Die Datei "..." kann nicht geschrieben werden: <cause>."
    QString ErrorText() const;
    // The cause alone, for callers that name the file in their own words.
    QString Cause() const;

    // The German text of a system error number, as ErrorText() names it.
    static QString CauseText(int aErrno);
    // Why no file can be written beside aFileName right now: the error number of
    // writing a small temporary file there (removed again), 0 when that works.
    static int WriteErrorBeside(const QString &aFileName);

private:
    class TDevice;

    void Fail(int aErrno);
    void Discard();

    QString fFileName;
    QString fTempName;
    int fFd = -1;
    int fErrno = 0;
    bool fCommitted = false;
    std::unique_ptr<TDevice> fDevice;
};

// Replaces aFileName by aBytes atomically; raises EInOutError "aContext -> <ErrorText>".
void WriteFileAtomically(const QString &aFileName, const QByteArray &aBytes, const QString &aContext);
