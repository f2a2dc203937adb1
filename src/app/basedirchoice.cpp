/*
 * Decides which base directory the program opens, and creates new ones. Examine classifies a
 * folder by access checks and by whether any of the three settings files is present, and SetUp,
 * UnavailableText and Choose all act on that finding. Determine asks the user through
 * TBaseDirQuestions and stores an accepted folder with TUserBaseDirFile. Choose accepts only an
 * existing base directory, so a new folder must first be set up through SetUp. SetUp writes under
 * a sidecar lock, and if a step raises, TCreated removes what SetUp made.
 */
#include "app/basedirchoice.h"

#include "app/inifile.h"
#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/noticesandquestions.h"
#include "base/sidecarfilelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kLocal = QStringLiteral("LYROrderL.ini");
const QString kShop = QStringLiteral("LYROrderG.ini");
const QString kPreset = QStringLiteral("LYROrderPreset.dat");
// A maker's preset is a few kilobytes of settings.
constexpr qint64 kMaxPresetSize = 1024 * 1024;
// Another workstation setting up the same folder is done within seconds.
constexpr int kSetUpLockTimeoutMs = 30 * 1000;

QString shown(const QString &aPath)
{
    return QDir::toNativeSeparators(aPath);
}

// The preset's bytes; raises when the file is not INI text.
QByteArray readPreset(const QString &aPresetFile)
{
    // Built up front because the size check and the content check both raise this same message.
    const QString refused =
        QStringLiteral("Die Datei \"%1\" ist keine Vorgabedatei des Herstellers.").arg(shown(aPresetFile));
    QFile file(aPresetFile);
    if (!QFileInfo(aPresetFile).isFile())
        throw EInOutError(QStringLiteral("Die Vorgabedatei \"%1\" wurde nicht gefunden.").arg(shown(aPresetFile)));
    // The size is checked before opening, and the read below is capped as well, so a file that
    // grows in between is still read only up to the limit.
    if (file.size() > kMaxPresetSize)
        throw EInOutError(refused);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Die Vorgabedatei \"%1\" kann nicht gelesen werden.").arg(shown(aPresetFile)));
    const QByteArray bytes = file.read(kMaxPresetSize);
    bool hasSection = false;
    // The bytes count as INI text once any trimmed line is a "[...]" line; trimming also drops the
    // "\r" of CRLF, so "[Vorgabe]\r" counts.
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray t = line.trimmed();
        hasSection = hasSection || (t.startsWith('[') && t.endsWith(']'));
    }
    if (bytes.contains('\0') || !hasSection)
        throw EInOutError(refused);
    return bytes;
}

// What SetUp made, removed again when a later step fails.
class TCreated
{
public:
    // Runs on every exit where Keep was not called, including exception unwinding. Files are
    // removed in reverse order first, then folders in reverse order, so a subfolder goes before
    // its parent; rmdir removes only empty folders.
    ~TCreated()
    {
        if (fKeep)
            return;
        for (auto it = fFiles.crbegin(); it != fFiles.crend(); ++it)
            QFile::remove(*it);
        for (auto it = fDirs.crbegin(); it != fDirs.crend(); ++it)
            QDir().rmdir(*it);
    }
    void Dir(const QString &aDir)
    {
        // A folder that already exists is not recorded, so the rollback never removes a folder
        // that SetUp did not create.
        if (QFileInfo(aDir).isDir())
            return;
        if (!QDir().mkdir(aDir))
            throw EInOutError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(shown(aDir)));
        fDirs.append(aDir);
    }
    // Callers record a file before writing it, so a partly written file is removed as well.
    void File(const QString &aFile) { fFiles.append(aFile); }
    void Keep() { fKeep = true; }

private:
    QStringList fDirs;
    QStringList fFiles;
    bool fKeep = false;
};
} // namespace

QStringList TBaseDirChoice::ProgramFileNames()
{
    return {kLocal, kShop, kPreset};
}

bool TBaseDirChoice::HasProgramFiles(const QString &aFolder)
{
    const QDir dir(aFolder);
    for (const QString &name : ProgramFileNames())
        if (QFileInfo(dir.filePath(name)).isFile())
            return true;
    return false;
}

// The checks run in a fixed order and the first failure decides the result; a base directory that
// cannot be written to is refused, not reported as fkBaseDir.
TBaseDirChoice::TFinding TBaseDirChoice::Examine(const QString &aFolder)
{
    if (aFolder.trimmed().isEmpty())
        return {fkRefused, QStringLiteral("Bitte wählen Sie ein Verzeichnis.")};
    if (!QDir::isAbsolutePath(aFolder))
        return {fkRefused, QStringLiteral("Bitte geben Sie den vollständigen Pfad des Verzeichnisses an.")};
    const QFileInfo info(aFolder);
    if (!info.exists())
        return {fkRefused, QStringLiteral("Das Verzeichnis \"%1\" wurde nicht gefunden.").arg(shown(aFolder))};
    if (!info.isDir())
        return {fkRefused, QStringLiteral("\"%1\" ist kein Verzeichnis.").arg(shown(aFolder))};
    if (!info.isReadable() || !info.isExecutable())
        return {fkRefused,
                QStringLiteral("Auf das Verzeichnis \"%1\" kann nicht zugegriffen werden.").arg(shown(aFolder))};
    if (!info.isWritable())
        return {fkRefused,
                QStringLiteral("In das Verzeichnis \"%1\" kann nicht geschrieben werden.").arg(shown(aFolder))};
    if (HasProgramFiles(aFolder))
        return {fkBaseDir, QStringLiteral("Das Verzeichnis enthält die Auftragsdaten des Programms.")};
    return {fkNew, QStringLiteral("Das Verzeichnis enthält keine Dateien des Programms. Es wird erst verwendet, "
                                  "wenn Sie hier ein neues Basisverzeichnis einrichten.")};
}

// Returns false before anything is created when the folder is a base directory already, either at
// the first look or under the lock.
bool TBaseDirChoice::SetUp(const QString &aFolder, const QString &aPresetFile)
{
    const TFinding finding = Examine(aFolder);
    if (finding.kind == fkRefused)
        throw EInOutError(finding.text);
    if (finding.kind == fkBaseDir)
        return false;
    // Checked before anything is written: a wrong file leaves the folder untouched.
    const QByteArray preset = readPreset(aPresetFile);

    const QDir dir(aFolder);
    // Two workstations setting up the same folder: the second finds the first one's files.
    TSidecarFileLock lock(dir.filePath(kPreset));
    if (!lock.Lock(kSetUpLockTimeoutMs))
        throw EInOutError(lock.FailureText());
    // Checked again under the lock: the other workstation may have finished while this one was
    // waiting.
    if (HasProgramFiles(aFolder))
        return false;
    const QString context =
        QStringLiteral("Das Basisverzeichnis \"%1\" kann nicht eingerichtet werden").arg(shown(aFolder));
    // TCreated is declared before the try block, so it removes what was made both when an
    // EInOutError is rethrown and when any other exception passes through.
    TCreated created;
    try {
        for (const char *sub : {"Data", "order", "LOG"})
            created.Dir(dir.filePath(QLatin1String(sub)));
        // The settings files last, the preset at the very end: a folder counts as a base
        // directory only once all of it is there.
        created.File(dir.filePath(kLocal));
        const TIniFile local(dir.filePath(kLocal));
        local.WriteString(QStringLiteral("Verzeichnis"), QStringLiteral("Daten"), QStringLiteral("Data"));
        local.WriteString(QStringLiteral("Verzeichnis"), QStringLiteral("order"), QStringLiteral("order"));
        local.WriteString(QStringLiteral("Verzeichnis"), QStringLiteral("LOG"), QStringLiteral("LOG"));
        created.File(dir.filePath(kShop));
        TIniFile(dir.filePath(kShop))
            .WriteString(QStringLiteral("Vorgabe"), QStringLiteral("LetzteAuftragsNr"), QStringLiteral("1000"));
        created.File(dir.filePath(kPreset));
        // The preset gets the context, so its message may already start with it; the catch below
        // then keeps it as it is instead of prefixing it a second time.
        WriteFileAtomically(dir.filePath(kPreset), preset, context);
    } catch (const EInOutError &e) {
        const QString message = e.message();
        throw EInOutError(message.startsWith(context) ? message : context + QStringLiteral(": ") + message);
    }
    created.Keep();
    return true;
}

TBaseDirChoice::TBaseDirChoice(TUserBaseDirFile aFile, TBaseDirQuestions &aQuestions, TNoticesAndQuestions &aNotices)
    : fFile(std::move(aFile)), fQuestions(aQuestions), fNotices(aNotices)
{
}

QString TBaseDirChoice::UnavailableText(const QString &aDir)
{
    // fkNew and fkRefused both make the folder unavailable; only fkBaseDir yields the empty text.
    const TFinding finding = Examine(aDir);
    if (finding.kind == fkBaseDir)
        return {};
    // An empty folder in its place is typically the mount point of a network drive not
    // connected yet: nothing is written there.
    const QString why =
        finding.kind == fkNew
            ? QStringLiteral("Im Verzeichnis \"%1\" liegen keine Dateien des Programms.").arg(shown(aDir))
            : finding.text;
    return QStringLiteral("Das gemeinsame Verzeichnis der Auftragsdaten kann nicht verwendet werden.\n%1\n\n"
                          "Ist das Netzlaufwerk verbunden?")
        .arg(why);
}

QString TBaseDirChoice::Determine(const QString &aArgument)
{
    if (!aArgument.isEmpty())
        return aArgument;
    // Each pass reads the stored entry again, so a retry sees a choice that was stored or repaired
    // in the meantime.
    for (;;) {
        const TUserBaseDirFile::TEntry entry = fFile.Read();
        if (entry.state == TUserBaseDirFile::usStored) {
            const QString text = UnavailableText(entry.dir);
            if (text.isEmpty())
                return entry.dir;
            switch (fQuestions.BaseDirUnavailable(text)) {
            case TBaseDirQuestions::uaRetry:
                continue;
            case TBaseDirQuestions::uaQuit:
                return {};
            case TBaseDirQuestions::uaChooseOther:
                // The stored folder is offered as the proposal, so the user can return to it.
                return Choose({}, entry.dir);
            }
        }
        // Reached when no usable entry is stored; a damaged file adds a hint, while a missing one
        // leaves the hint empty, as at the first start.
        const QString hint =
            entry.state == TUserBaseDirFile::usDamaged
                ? QStringLiteral("Die gespeicherte Wahl in \"%1\" ist nicht lesbar.").arg(shown(fFile.FileName()))
                : QString();
        // Started inside a base directory, as before the choice was stored: offered first.
        const QString current = QDir::currentPath();
        return Choose(hint, HasProgramFiles(current) ? current : QString());
    }
}

QString TBaseDirChoice::Choose(QString aHint, const QString &aProposal)
{
    for (;;) {
        const QString chosen = fQuestions.ChooseBaseDir(aHint, aProposal);
        if (chosen.isEmpty())
            return {};
        const TFinding finding = Examine(chosen);
        // A folder that is not set up (fkNew) is turned down here as well, and its finding text
        // becomes the hint for the next question.
        if (finding.kind != fkBaseDir) {
            aHint = finding.text;
            continue;
        }
        // The cleaned path is both stored and returned, so "/a/b/../c/" becomes "/a/c".
        const QString dir = QDir::cleanPath(chosen);
        try {
            fFile.Store(dir);
        } catch (const EInOutError &e) {
            // The choice still holds for this start; the next one asks again.
            fNotices.Warn(e.message());
        }
        return dir;
    }
}
