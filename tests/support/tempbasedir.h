#pragma once
// A temporary base directory with the process-wide objects, for tests that
// read and write settings or files below the base directory.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TProcessObjects;

class TempBaseDirTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Path below the base directory.
    QString Path(const QString &relative) const;
    // Writes a file below the base directory (bytes as given).
    void WriteFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &relative) const;

    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};
