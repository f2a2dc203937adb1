/*
 * Checks TAtomicFile and WriteFileAtomically. Content written through the device or through Write
 * stays out of the target until Commit puts it in place whole, and the target's permissions are
 * kept. An object destroyed without Commit leaves the old file. A failed write raises EInOutError
 * naming the caller, the target and the cause. Each test also checks that the folder holds no
 * extra entries afterwards, hidden ones included.
 */
#include "base/atomicfile.h"

#include "base/exceptions.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class AtomicFileTest : public ::testing::Test
{
protected:
    QString Target() const { return fDir.filePath(QStringLiteral("1001.nio")); }
    QStringList Entries() const
    {
        // Hidden and system entries are listed too, so a leftover side file of any kind would show
        // up.
        return QDir(fDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir fDir;
};

} // namespace

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    WriteFileBytes(Target(), "alt");
    // Permissions that differ from the default make any change by the replacement visible.
    ASSERT_TRUE(QFile::setPermissions(Target(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QFileDevice::Permissions before = QFileInfo(Target()).permissions();
    {
        TAtomicFile file(Target());
        ASSERT_TRUE(file.Open());
        // Streamed through the device and written directly, in turns.
        EXPECT_EQ(file.Device().write("neu, "), 5);
        EXPECT_TRUE(file.Write(QByteArray("ganz")));
        // Nothing shows before the commit.
        EXPECT_EQ(ReadFileBytes(Target()), "alt");
        ASSERT_TRUE(file.Commit()) << file.ErrorText().toStdString();
    }
    EXPECT_EQ(ReadFileBytes(Target()), "neu, ganz");
    EXPECT_EQ(QFileInfo(Target()).permissions(), before);
    EXPECT_EQ(Entries(), QStringList{"1001.nio"});

    {
        // Destroyed without Commit, so the half-written content must be dropped.
        TAtomicFile dropped(Target());
        ASSERT_TRUE(dropped.Open());
        dropped.Write(QByteArray("halb"));
    }
    EXPECT_EQ(ReadFileBytes(Target()), "neu, ganz");
    EXPECT_EQ(Entries(), QStringList{"1001.nio"});
}

TEST_F(AtomicFileTest, AFailedWriteLeavesNothingAndNamesTheCause)
{
    const struct
    {
        const char *name;
        std::function<QString()> target; // after preparing it
        QString cause;
    } cases[] = {
        {"folder missing", [&] { return fDir.filePath(QStringLiteral("fehlt/1001.nio")); },
         QStringLiteral("Der Ordner existiert nicht")},
        {"a directory in the file's place",
         [&] {
             QDir(fDir.path()).mkpath(QStringLiteral("1001.nio/inhalt"));
             return Target();
         },
         QStringLiteral("An ihrer Stelle steht ein Verzeichnis")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The target is prepared inside the loop, before the entries are listed, so the directory
        // the second case creates already counts as there.
        const QString target = c.target();
        const QStringList before = Entries();
        try {
            WriteFileAtomically(target, "inhalt", QStringLiteral("Test"));
            ADD_FAILURE() << "written";
        } catch (const EInOutError &e) {
            // The message joins the caller's text, the target with native separators, and the
            // cause.
            EXPECT_EQ(e.message(), QStringLiteral("Test -> Die Datei \"%1\" kann nicht geschrieben werden: %2.")
                                       .arg(QDir::toNativeSeparators(target), c.cause));
        }
        // Even on failure no side file may stay behind.
        EXPECT_EQ(Entries(), before);
    }
}
