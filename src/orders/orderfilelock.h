#pragma once
// The lock that keeps other running copies of the program, on this machine or on
// another workstation sharing the orders directory, from writing an order file.

#include "base/sidecarfilelock.h"

// "1001.nio" is locked by "1001.nio.lck".
class TLYROrderFileLock : public TSidecarFileLock
{
public:
    explicit TLYROrderFileLock(const QString &aOrderFileName) : TSidecarFileLock(aOrderFileName) {}

    QString OrderFileName() const { return FileName(); }
};
