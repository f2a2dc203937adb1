#pragma once
// Order files as a shop has them after years: realistic orders in every status, for the
// benchmarks that load them.

#include <QTemporaryDir>
#include <memory>

class TProcessObjects;

// Writes aCount order files, numbers from 1001, into the orders directory of the open
// base directory (the process-wide objects must exist). No backups are written.
void WriteBenchOrders(int aCount);
// The same with orders that differ as a shop's do: customers' names, lenses, coatings,
// colours, options, comments and statuses spread over some years, the same every time.
void WriteShopOrders(int aCount);

// A temporary base directory, open as the program's, with aCount orders that aWrite writes.
class TBenchOrdersDir
{
public:
    explicit TBenchOrdersDir(int aCount, void (*aWrite)(int) = WriteBenchOrders);
    ~TBenchOrdersDir();

private:
    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};
