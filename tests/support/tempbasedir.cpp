/*
 * Gives each test a fresh base folder. SetUp points the program's base directory at a temporary
 * folder, creates its Data, order and LOG subfolders, and only then builds the process objects.
 * TearDown undoes this in reverse order. The file helpers take paths relative to that folder.
 */
#include "support/tempbasedir.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>

void TempBaseDirTest::SetUp()
{
    ASSERT_TRUE(fDir.isValid());
    SetBaseDirArgument(fDir.path());
    QDir(fDir.path()).mkpath(QStringLiteral("Data"));
    QDir(fDir.path()).mkpath(QStringLiteral("order"));
    QDir(fDir.path()).mkpath(QStringLiteral("LOG"));
    fObjects = std::make_unique<TProcessObjects>();
}

void TempBaseDirTest::TearDown()
{
    fObjects.reset();
    SetBaseDirArgument(QString());
}

QString TempBaseDirTest::Path(const QString &relative) const
{
    return fDir.path() + QLatin1Char('/') + relative;
}

void TempBaseDirTest::WriteFile(const QString &relative, const QByteArray &bytes) const
{
    WriteFileBytes(Path(relative), bytes);
}

QByteArray TempBaseDirTest::ReadFile(const QString &relative) const
{
    return ReadFileBytes(Path(relative));
}

QMap<QString, QByteArray> TempBaseDirTest::Files() const
{
    QMap<QString, QByteArray> files;
    const QDir base(fDir.path());
    // Recursive and including hidden files; the keys are relative paths, kept sorted by QMap.
    QDirIterator it(fDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(base.relativeFilePath(path), ReadFileBytes(path));
    }
    return files;
}

void TempBaseDirTest::SaveOrder(qint32 aNummer, TLYROrderKundenAuftragBestellstatus aStatus,
                                const std::function<void(TLYROrderKundenAuftrag &)> &aFill) const
{
    // Defaults: the number, commission "Kunde n", a right lens with sphere -1.5, glass code E15
    // and one protocol entry. aFill runs last, so it can override any of these.
    TLYROrderKundenAuftrag a;
    a.SetAuftragsNr(aNummer);
    a.SetKommission(QStringLiteral("Kunde %1").arg(aNummer));
    a.SetRVorhanden(true);
    a.SetRSph(-1.5);
    a.SetGlasEDV(QStringLiteral("E15"));
    a.SetBestellStatus(aStatus);
    a.AddToProtokoll(QStringLiteral("Auftrag neu angelegt"), 1);
    if (aFill)
        aFill(a);
    ASSERT_TRUE(a.LYRXmlSaveToFile());
}
