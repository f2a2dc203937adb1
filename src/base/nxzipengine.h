#pragma once
// Read access to one ZIP archive through libzip, shared by the ZIP reader classes.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct zip;

// The largest member the readers inflate, far above any real catalogue or update:
// a bigger one, declared or actually inflated, is refused before it takes the memory.
constexpr int kZipMaxMemberMB = 256;

// The text of a libzip error code (with the system's text where libzip has one).
QString ZipErrorText(int zipError, int systemError = 0);
// The text of the archive's last error.
QString ZipArchiveErrorText(struct zip *za);
// A stored member name with "\" turned into "/", as some packers wrote it.
QString NormalizedZipName(const QString &name);

class TnxZipEngine
{
public:
    TnxZipEngine() = default;
    ~TnxZipEngine();
    TnxZipEngine(const TnxZipEngine &) = delete;
    TnxZipEngine &operator=(const TnxZipEngine &) = delete;

    // A missing file opens as an empty archive when createWhenMissing is set.
    // Failures raise EnxException under context.
    void OpenFile(const QString &fileName, bool createWhenMissing, const QString &context);
    // Opens archive bytes held in memory; empty bytes are an empty archive.
    void OpenBytes(const QByteArray &bytes, const QString &context);
    // Closes without writing: the readers never change an archive.
    void Close();
    bool IsOpen() const { return fZip != nullptr; }

    int Count() const;
    // The stored name as written in the archive ("\" kept).
    QString Name(int index) const;
    bool IsDirectory(int index) const;
    QDateTime ModificationTime(int index) const;
    // Both raise when the member is larger than the limit, by its stored size or
    // by what it really inflates to; nothing is kept then.
    QByteArray ReadAll(int index, const QString &context) const;
    // Writes the member atomically to path and gives it the member's time.
    void ExtractTo(int index, const QString &path, const QString &context) const;

    // kZipMaxMemberMB unless a test needs a smaller limit.
    void SetMaxMemberMB(int aMB) { fMaxMemberMB = aMB; }

private:
    template<class Sink>
    void ReadMember(int index, const QString &context, Sink sink) const;
    // The member's name and the archive's file, for messages.
    QString Where(int index) const;

    struct zip *fZip = nullptr;
    QByteArray fBytes; // must outlive the archive opened on it
    QString fFileName;
    int fMaxMemberMB = kZipMaxMemberMB;
};
