#pragma once
// Order files as a shop has them after years: realistic orders in every status, for the
// benchmarks that load them.

#include <QTemporaryDir>
#include <memory>

class TProcessObjects;

// Writes aCount order files, numbers from 1001, into the orders directory of the open
// base directory (the process-wide objects must exist). No backups are written.
void WriteBenchOrders(int aCount);

// A temporary base directory, open as the program's, with aCount such orders.
class TBenchOrdersDir
{
public:
    explicit TBenchOrdersDir(int aCount);
    ~TBenchOrdersDir();

private:
    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};
