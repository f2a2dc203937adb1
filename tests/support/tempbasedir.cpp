#include "support/tempbasedir.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "support/testfiles.h"

#include <QDir>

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
