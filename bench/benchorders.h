#pragma once
// Order files as a shop has them after years: realistic orders in every status, for the
// benchmarks that load them.

// Writes aCount order files, numbers from 1001, into the orders directory of the open
// base directory (the process-wide objects must exist). No backups are written.
void WriteBenchOrders(int aCount);
