/*
 * Keeps named time and count records for the debug log, each belonging to the namespace that was
 * active when it was first used. Item looks up or creates a record under the key "namespace:name".
 * The record is owned by a map and also listed in creation order, which is the order InfoStr
 * reports in. Start and Stop measure steady-clock milliseconds into a record. A per-namespace
 * "last started" name lets Stop() and StopStart work without a name. PushNameSpace and
 * PopNameSpace switch the active namespace and leave existing records untouched.
 */
#include "base/debugtimecount.h"

#include "base/exceptions.h"
#include "base/nxfile.h"
#include "base/textcodec.h"

#include <chrono>

static qint64 TickMs()
{
    const qint64 tick = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    return tick == 0 ? 1 : tick; // 0 means "not running"
}

// Thousands separated by "." (German), whatever the locale.
static QString FormatThousands(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Inserts from the right every three digits, e.g. "1234567" gets a dot at index 4 ("1234.567")
    // and then at index 1, giving "1.234.567".
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString TnxDebugTimeCountItem::ElapsedMsStr() const
{
    return FormatThousands(fElapsedTime) + QStringLiteral(" ms");
}

QString TnxDebugTimeCountItem::InfoStr() const
{
    return fNameSpace + QStringLiteral("->") + fItemName + QStringLiteral(" -> count: ") + QString::number(fCount)
           + QStringLiteral("  time: ") + ElapsedMsStr() + QStringLiteral("\r\n");
}

TnxDebugTimeCount::TnxDebugTimeCount() : fNameSpaceStack{QString()}, fActiveNameSpace(QStringLiteral("BasisNS")) {}

TnxDebugTimeCountItem &TnxDebugTimeCount::Item(const QString &aItemName)
{
    // E.g. item "Load" in the starting namespace "BasisNS" is kept under "BasisNS:Load", so the
    // same name in two namespaces gives two records.
    const QString key = fActiveNameSpace + QLatin1Char(':') + aItemName;
    auto &slot = fTimeCountData[key];
    if (!slot) {
        slot = std::make_unique<TnxDebugTimeCountItem>(fActiveNameSpace, aItemName);
        // The list holds a plain pointer; the map keeps ownership, so records live as long as this
        // counter.
        fTimeCountItemList.push_back(slot.get());
    }
    return *slot;
}

void TnxDebugTimeCount::Start(const QString &aItemName, bool aIncCount)
{
    TnxDebugTimeCountItem &item = Item(aItemName);
    if (aIncCount)
        ++item.fCount;
    // A second Start without a Stop restarts the tick and drops the time since the first one.
    item.fTimeStart = TickMs();
    fLastStartItemName[fActiveNameSpace] = aItemName;
}

void TnxDebugTimeCount::Stop(const QString &aItemName)
{
    TnxDebugTimeCountItem &item = Item(aItemName);
    // Only a running record adds time, so a repeated Stop changes nothing; e.g. started at tick
    // 1000 and stopped at 1250, it adds 250 ms.
    if (item.fTimeStart != 0) {
        item.fElapsedTime += TickMs() - item.fTimeStart;
        item.fTimeStart = 0;
    }
}

void TnxDebugTimeCount::Stop()
{
    Stop(fLastStartItemName.value(fActiveNameSpace));
}

void TnxDebugTimeCount::StopStart(const QString &aItemName, bool aIncCount)
{
    const QString last = fLastStartItemName.value(fActiveNameSpace);
    // Raises "TnxDebugTimeCount.StopStart -> Kein vorheriges Start angegeben" when nothing was
    // started in the active namespace since it became active.
    if (last.isEmpty())
        RaiseError(QStringLiteral("TnxDebugTimeCount.StopStart"), QStringLiteral("Kein vorheriges Start angegeben"));
    Stop(last);
    Start(aItemName, aIncCount);
}

void TnxDebugTimeCount::IncCount(const QString &aItemName)
{
    ++Item(aItemName).fCount;
}

void TnxDebugTimeCount::Reset(const QString &aItemName)
{
    TnxDebugTimeCountItem &item = Item(aItemName);
    item.fElapsedTime = 0;
    item.fCount = 0;
}

void TnxDebugTimeCount::Reset()
{
    // Zeros every record but keeps them and their start ticks, so a running record still adds its
    // time at the next Stop.
    for (TnxDebugTimeCountItem *item : fTimeCountItemList) {
        item->fElapsedTime = 0;
        item->fCount = 0;
    }
}

qint64 TnxDebugTimeCount::Count(const QString &aItemName)
{
    // Like the other getters, it creates a missing record with zero values, which is why it is not
    // const.
    return Item(aItemName).fCount;
}

QString TnxDebugTimeCount::CountStr(const QString &aItemName)
{
    return QString::number(Count(aItemName));
}

qint64 TnxDebugTimeCount::ElapsedMs(const QString &aItemName)
{
    return Item(aItemName).fElapsedTime;
}

QString TnxDebugTimeCount::ElapsedMsStr(const QString &aItemName)
{
    return Item(aItemName).ElapsedMsStr();
}

void TnxDebugTimeCount::PushNameSpace(const QString &aNewNameSpace)
{
    fNameSpaceStack.append(fActiveNameSpace);
    fActiveNameSpace = aNewNameSpace;
    // Clears the new namespace's last start, so Stop() there cannot reach a record started on an
    // earlier visit.
    fLastStartItemName.remove(aNewNameSpace);
}

void TnxDebugTimeCount::PopNameSpace()
{
    // Checked first, so that a pop too many leaves the counter as it was.
    if (fNameSpaceStack.size() <= 1)
        throw EnxException(QStringLiteral("TnxDebugTimeCount.PopNameSpace"));
    // The last start of the namespace being left is dropped before the previous one becomes active
    // again.
    fLastStartItemName.remove(fActiveNameSpace);
    fActiveNameSpace = fNameSpaceStack.takeLast();
}

QString TnxDebugTimeCount::InfoStr() const
{
    QString text;
    for (const TnxDebugTimeCountItem *item : fTimeCountItemList)
        text += item->InfoStr();
    return text;
}

QString TnxDebugTimeCount::InfoStr(const QString &aNameSpace) const
{
    QString text;
    for (const TnxDebugTimeCountItem *item : fTimeCountItemList)
        if (item->fNameSpace == aNameSpace)
            text += item->InfoStr();
    return text;
}

void TnxDebugTimeCount::SaveInfoStrToFile(const QString &aFilenameFullpath) const
{
    SaveLinesToFile(aFilenameFullpath, SplitLines(InfoStr()), QStringLiteral("TnxDebugTimeCount.SaveInfoStrToFile"));
}
