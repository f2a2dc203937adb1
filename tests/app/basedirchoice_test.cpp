// Which base directory the program opens without an argument: stored, asked, refused,
// unavailable, damaged per-user file; and the set-up of a new base directory.

#include "app/basedirchoice.h"
#include "app/inifile.h"
#include "base/exceptions.h"
#include "support/clirunner.h"
#include "support/scriptednoticesandquestions.h"
#include "support/smalldisk.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QByteArray kPreset = "[Vorgabe]\r\nSF6=LYR-DE.ZIP\r\n\r\n[minmax]\r\nPrismaMax=10\r\n";

// Answers from the test's script; every question is recorded.
class TScriptedBaseDirQuestions : public TBaseDirQuestions
{
public:
    // One ChooseBaseDir call as recorded: the hint shown and the proposed folder.
    struct TChoice
    {
        QString hint;
        QString proposal;
    };
    // Each call takes the next function, run only when the question is asked. It can therefore
    // return a path prepared later in the test.
    QList<std::function<QString()>> choices;
    QList<TUnavailableAnswer> unavailableAnswers;
    // Runs before each answer to BaseDirUnavailable, so a test can change the disk between two
    // retries.
    std::function<void()> onUnavailable;
    QList<TChoice> asked;
    QStringList unavailableTexts;

    QString ChooseBaseDir(const QString &aHint, const QString &aProposal) override
    {
        asked.append({aHint, aProposal});
        EXPECT_FALSE(choices.isEmpty()) << "unexpected choice: " << aHint.toStdString();
        // With the script used up, the test fails and an empty choice is returned. An empty choice
        // ends Determine with "", as the refused-folder test shows.
        return choices.isEmpty() ? QString() : choices.takeFirst()();
    }
    TUnavailableAnswer BaseDirUnavailable(const QString &aText) override
    {
        unavailableTexts.append(aText);
        EXPECT_FALSE(unavailableAnswers.isEmpty()) << "unexpected question: " << aText.toStdString();
        if (onUnavailable)
            onUnavailable();
        // uaQuit without a scripted answer keeps an unplanned question from looping.
        return unavailableAnswers.isEmpty() ? uaQuit : unavailableAnswers.takeFirst();
    }
};

QStringList filesBelow(const QString &aDir)
{
    QStringList files;
    // Hidden entries and folders count too, so any leftover, even an empty folder, shows in the
    // list. Sorting makes the comparison independent of directory order.
    QDirIterator it(aDir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(aDir).relativeFilePath(it.next()));
    files.sort();
    return files;
}

class BaseDirChoiceTest : public ::testing::Test
{
protected:
    QString Folder(const QString &aName) const
    {
        const QString path = fDir.filePath(aName);
        // mkpath also creates missing parents, as for "netz/praxis".
        QDir().mkpath(path);
        return path;
    }
    // A base directory as a shop has it: the settings files are there.
    QString BaseDir(const QString &aName) const
    {
        const QString path = Folder(aName);
        // The local settings file alone lets these tests use the folder as a base directory.
        WriteFileBytes(path + "/LYROrderL.ini", "[Verzeichnis]\r\nDaten=Data\r\n");
        return path;
    }
    // The per-user file lives in the temporary directory, away from the real one.
    QString UserFileName() const { return fDir.filePath("config/lyrorder/basisverzeichnis.conf"); }
    QString Determine(const QString &aArgument = {})
    {
        // A new TBaseDirChoice for each call. Two calls act like two program starts and share only
        // the files on disk and the scripted answers.
        return TBaseDirChoice(TUserBaseDirFile(UserFileName()), fQuestions, fNotices).Determine(aArgument);
    }
    TUserBaseDirFile::TEntry Stored() const { return TUserBaseDirFile(UserFileName()).Read(); }

    QTemporaryDir fDir;
    TScriptedBaseDirQuestions fQuestions;
    TScriptedNoticesAndQuestions fNotices;
};

} // namespace

TEST_F(BaseDirChoiceTest, StoredBaseDirIsOpenedWithoutAsking)
{
    const QString base = BaseDir("praxis");
    TUserBaseDirFile(UserFileName()).Store(base);
    EXPECT_EQ(Determine(), base);
    EXPECT_TRUE(fQuestions.asked.isEmpty());
}

TEST_F(BaseDirChoiceTest, ArgumentWinsOverTheStoredOne)
{
    TUserBaseDirFile(UserFileName()).Store(BaseDir("praxis"));
    const QByteArray stored = ReadFileBytes(UserFileName());
    // The argument is returned as given although the folder does not exist. The stored file keeps
    // its exact bytes.
    EXPECT_EQ(Determine("/anderswo"), "/anderswo");
    EXPECT_TRUE(fQuestions.asked.isEmpty());
    EXPECT_EQ(ReadFileBytes(UserFileName()), stored);
}

TEST_F(BaseDirChoiceTest, FirstStartAsksOnceAndRemembers)
{
    const QString base = BaseDir("netz/praxis");
    // The trailing slash is dropped: the result and the stored path both equal base.
    fQuestions.choices = {[&] { return base + "/"; }};
    EXPECT_EQ(Determine(), base);
    ASSERT_EQ(fQuestions.asked.size(), 1);
    // A first start gives no hint.
    EXPECT_EQ(fQuestions.asked[0].hint, "");
    EXPECT_EQ(Stored().state, TUserBaseDirFile::usStored);
    EXPECT_EQ(Stored().dir, base);
    // The next start opens it without asking.
    EXPECT_EQ(Determine(), base);
    EXPECT_EQ(fQuestions.asked.size(), 1);
}

TEST_F(BaseDirChoiceTest, FolderWithoutTheProgramsFilesIsRefusedAndLeftUntouched)
{
    const QString empty = Folder("leer");
    WriteFileBytes(empty + "/fremd.txt", "etwas anderes");
    // The first answer is refused. The second, empty, ends the choice.
    fQuestions.choices = {[&] { return empty; }, [] { return QString(); }};
    EXPECT_EQ(Determine(), "");
    ASSERT_EQ(fQuestions.asked.size(), 2);
    // The second question's hint is the text Examine gives for the refused folder.
    EXPECT_EQ(fQuestions.asked[1].hint, TBaseDirChoice::Examine(empty).text);
    EXPECT_EQ(TBaseDirChoice::Examine(empty).kind, TBaseDirChoice::fkNew);
    EXPECT_EQ(filesBelow(empty), QStringList{"fremd.txt"});
    EXPECT_FALSE(QFile::exists(UserFileName()));
}

TEST_F(BaseDirChoiceTest, DamagedUserFileAsksAgainAndIsRepaired)
{
    const QString base = BaseDir("praxis");
    // Each of these must read as damaged: empty, starting with foreign bytes, a relative path, the
    // wrong section, and 100 KiB of filler.
    const QList<QByteArray> damaged = {
        "",
        "\xff\xfe[Basisverzeichnis]\nPfad=/x\n",
        "[Basisverzeichnis]\nPfad=relativ/praxis\n",
        "[Anderes]\nPfad=" + base.toUtf8() + "\n",
        QByteArray(100 * 1024, 'x'),
    };
    for (const QByteArray &bytes : damaged) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        WriteFileBytes(UserFileName(), bytes);
        // Questions and answers are reset for each damaged variant.
        fQuestions.asked.clear();
        fQuestions.choices = {[&] { return base; }};
        EXPECT_EQ(Stored().state, TUserBaseDirFile::usDamaged);
        EXPECT_EQ(Determine(), base);
        ASSERT_EQ(fQuestions.asked.size(), 1);
        EXPECT_TRUE(fQuestions.asked[0].hint.contains("nicht lesbar"));
        // Choosing a folder rewrites the damaged file with it.
        EXPECT_EQ(Stored().dir, base);
    }
}

TEST_F(BaseDirChoiceTest, UnavailableStoredBaseDirOffersRetryAndAnotherOne)
{
    const QString mountPoint = Folder("netz");
    const QString stored = mountPoint + "/praxis";
    TUserBaseDirFile(UserFileName()).Store(stored);

    // Not there: quitting creates nothing.
    fQuestions.unavailableAnswers = {TBaseDirQuestions::uaQuit};
    EXPECT_EQ(Determine(), "");
    ASSERT_EQ(fQuestions.unavailableTexts.size(), 1);
    EXPECT_TRUE(fQuestions.unavailableTexts[0].contains("Ist das Netzlaufwerk verbunden?"));
    // Quitting leaves the mount point empty.
    EXPECT_TRUE(filesBelow(mountPoint).isEmpty());

    // An empty folder in its place (the drive not mounted yet) is not written into either;
    // once the drive is there, "Erneut versuchen" opens it.
    QDir().mkpath(stored);
    // Two retries: before the first answer the folder is still empty. The second onUnavailable
    // writes LYROrderG.ini, so the check after that answer finds a base directory; asked therefore
    // ends at 2.
    fQuestions.unavailableAnswers = {TBaseDirQuestions::uaRetry, TBaseDirQuestions::uaRetry};
    int asked = 0;
    fQuestions.onUnavailable = [&] {
        EXPECT_TRUE(filesBelow(stored).isEmpty());
        if (++asked == 2)
            WriteFileBytes(stored + "/LYROrderG.ini", "[Vorgabe]\r\n");
    };
    EXPECT_EQ(Determine(), stored);
    EXPECT_EQ(asked, 2);

    // "Anderes Verzeichnis wählen" asks from the stored one and remembers the new one.
    QFile::remove(stored + "/LYROrderG.ini");
    fQuestions.onUnavailable = {};
    const QString other = BaseDir("zweite");
    fQuestions.unavailableAnswers = {TBaseDirQuestions::uaChooseOther};
    fQuestions.asked.clear();
    fQuestions.choices = {[&] { return other; }};
    EXPECT_EQ(Determine(), other);
    ASSERT_EQ(fQuestions.asked.size(), 1);
    EXPECT_EQ(fQuestions.asked[0].proposal, stored);
    EXPECT_EQ(Stored().dir, other);
}

TEST_F(BaseDirChoiceTest, UnwritableStoredBaseDirIsNamed)
{
    // TSmallDisk needs root rights; without them the test is skipped.
    if (!TSmallDisk::CanMount())
        GTEST_SKIP() << "mounting needs root";
    const QString stored = BaseDir("nurlesen");
    TSmallDisk disk;
    ASSERT_TRUE(disk.Mount(stored, 1024 * 1024)) << disk.Error().toStdString();
    // The settings file is written on the small disk before it is made read-only.
    WriteFileBytes(stored + "/LYROrderL.ini", "[Verzeichnis]\r\n");
    ASSERT_TRUE(disk.MakeReadOnly()) << disk.Error().toStdString();
    TUserBaseDirFile(UserFileName()).Store(stored);

    fQuestions.unavailableAnswers = {TBaseDirQuestions::uaQuit};
    EXPECT_EQ(Determine(), "");
    ASSERT_EQ(fQuestions.unavailableTexts.size(), 1);
    EXPECT_TRUE(fQuestions.unavailableTexts[0].contains("kann nicht geschrieben werden"));
    // Examine also refuses the read-only folder.
    EXPECT_EQ(TBaseDirChoice::Examine(stored).kind, TBaseDirChoice::fkRefused);
}

TEST_F(BaseDirChoiceTest, SetUpMakesAFreshInstallation)
{
    const QString folder = Folder("neu");
    WriteFileBytes(fDir.filePath("vorgabe.dat"), kPreset);
    EXPECT_TRUE(TBaseDirChoice::SetUp(folder, fDir.filePath("vorgabe.dat")));
    // A new installation has these three folders, both settings files and the copied preset.
    EXPECT_EQ(filesBelow(folder),
              (QStringList{"Data", "LOG", "LYROrderG.ini", "LYROrderL.ini", "LYROrderPreset.dat", "order"}));
    EXPECT_EQ(ReadFileBytes(folder + "/LYROrderPreset.dat"), kPreset);
    const TIniFile local(folder + "/LYROrderL.ini");
    EXPECT_EQ(local.ReadString("Verzeichnis", "Daten", {}), "Data");
    EXPECT_EQ(local.ReadString("Verzeichnis", "order", {}), "order");
    EXPECT_EQ(local.ReadString("Verzeichnis", "LOG", {}), "LOG");
    EXPECT_EQ(TBaseDirChoice::Examine(folder).kind, TBaseDirChoice::fkBaseDir);

    // A base directory is never set up again.
    WriteFileBytes(fDir.filePath("andere.dat"), "[Vorgabe]\r\nSF6=ANDERS.ZIP\r\n");
    // Once the folder is a base directory, SetUp returns false and the first preset stays.
    EXPECT_FALSE(TBaseDirChoice::SetUp(folder, fDir.filePath("andere.dat")));
    EXPECT_EQ(ReadFileBytes(folder + "/LYROrderPreset.dat"), kPreset);
}

TEST_F(BaseDirChoiceTest, SetUpRefusesWhatIsNoPresetAndWritesNothing)
{
    const QString folder = Folder("neu");
    // sizeof - 1 keeps the embedded NUL bytes and drops only the terminator; QByteArray(const char
    // *) alone would stop at the first NUL.
    static const char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\r[IHDR]";
    const QList<QByteArray> cases = {
        QByteArray(kPicture, sizeof(kPicture) - 1),
        "nur Text ohne Abschnitt\r\n",
        "[Vorgabe]\r\n" + QByteArray(2 * 1024 * 1024, 'x'),
    };
    for (const QByteArray &bytes : cases) {
        WriteFileBytes(fDir.filePath("falsch.dat"), bytes);
        try {
            TBaseDirChoice::SetUp(folder, fDir.filePath("falsch.dat"));
            ADD_FAILURE() << "accepted " << bytes.left(20).toStdString();
        } catch (const EInOutError &e) {
            EXPECT_TRUE(e.message().contains("keine Vorgabedatei")) << e.message().toStdString();
        }
        // No refusal may leave anything in the folder.
        EXPECT_TRUE(filesBelow(folder).isEmpty());
    }
    EXPECT_THROW(TBaseDirChoice::SetUp(folder, fDir.filePath("fehlt.dat")), EInOutError);
    EXPECT_THROW(TBaseDirChoice::SetUp(fDir.filePath("fehlt"), fDir.filePath("falsch.dat")), EInOutError);
    EXPECT_TRUE(filesBelow(folder).isEmpty());
    EXPECT_FALSE(QFile::exists(fDir.filePath("fehlt")));
}

TEST_F(BaseDirChoiceTest, SetUpOnAFullDiskLeavesTheFolderAsItWas)
{
    if (!TSmallDisk::CanMount())
        GTEST_SKIP() << "mounting needs root";
    const QString folder = Folder("klein");
    // A preset larger than what is left once the folders and settings are there.
    WriteFileBytes(fDir.filePath("gross.dat"), "[Vorgabe]\r\n" + QByteArray(200 * 1024, 'x') + "\r\n");
    TSmallDisk disk;
    ASSERT_TRUE(disk.Mount(folder, 1024 * 1024)) << disk.Error().toStdString();
    // Only 64 KiB stay free on the 1 MiB disk, less than the 200 KiB preset.
    ASSERT_TRUE(disk.LeaveFree(64 * 1024)) << disk.Error().toStdString();
    try {
        TBaseDirChoice::SetUp(folder, fDir.filePath("gross.dat"));
        ADD_FAILURE() << "set up on a full disk";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.message().contains("kein Platz mehr frei")) << e.message().toStdString();
    }
    // Only the filler file remains, so everything SetUp had made was removed again.
    EXPECT_EQ(filesBelow(folder), QStringList{TSmallDisk::FillerName()});
}

TEST_F(BaseDirChoiceTest, TwoWorkstationsSettingUpOneFolderAtOnceLeaveOneInstallation)
{
    const QString folder = Folder("gemeinsam");
    WriteFileBytes(fDir.filePath("a.dat"), "[Vorgabe]\r\nSF6=A.ZIP\r\n");
    WriteFileBytes(fDir.filePath("b.dat"), "[Vorgabe]\r\nSF6=B.ZIP\r\n");
    // Two processes set up the same folder at the same time.
    const QList<CliResult> results = RunCliTogether(
        {{"setup-basedir", folder, fDir.filePath("a.dat")}, {"setup-basedir", folder, fDir.filePath("b.dat")}});
    int setUp = 0;
    for (const CliResult &r : results) {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Both runs succeed. Exactly one prints "ist eingerichtet", so only one of them installs.
        setUp += r.out.contains("ist eingerichtet") ? 1 : 0;
    }
    EXPECT_EQ(setUp, 1);
    const QByteArray preset = ReadFileBytes(folder + "/LYROrderPreset.dat");
    // The preset is one of the two files whole, never a mixture.
    EXPECT_TRUE(preset == ReadFileBytes(fDir.filePath("a.dat")) || preset == ReadFileBytes(fDir.filePath("b.dat")));
    EXPECT_EQ(filesBelow(folder),
              (QStringList{"Data", "LOG", "LYROrderG.ini", "LYROrderL.ini", "LYROrderPreset.dat", "order"}));
}
