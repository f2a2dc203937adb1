#pragma once
// A temporary base directory with the process-wide objects, for tests that
// read and write settings or files below the base directory.

#include "orders/orderenums.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class TLYROrderKundenAuftrag;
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
    // Every file below the base directory with its bytes, by relative path.
    QMap<QString, QByteArray> Files() const;
    // Saves order aNummer with status aStatus in the orders directory: customer "Kunde <aNummer>",
    // the right lens E15 at sphere -1.50 and the log line of its creation, unless aFill changes them.
    void SaveOrder(qint32 aNummer, TLYROrderKundenAuftragBestellstatus aStatus = LYROrderKaBsWirdBestellt,
                   const std::function<void(TLYROrderKundenAuftrag &)> &aFill = {}) const;

    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};
