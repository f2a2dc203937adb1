#pragma once
// Named time and count records of the debug log, grouped by namespace.

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TnxDebugTimeCountItem
{
public:
    TnxDebugTimeCountItem(const QString &aNameSpace, const QString &aItemName)
        : fItemName(aItemName), fNameSpace(aNameSpace)
    {
    }

    // Elapsed milliseconds with "." as thousands separator and " ms".
    QString ElapsedMsStr() const;
    // namespace->name -> count: n  time: t ms, ending with CR LF.
    QString InfoStr() const;

    QString fItemName;
    QString fNameSpace;
    qint64 fElapsedTime = 0;
    qint64 fCount = 0;
    qint64 fTimeStart = 0; // tick of the last start; 0 while not running
};

class TnxDebugTimeCount
{
public:
    TnxDebugTimeCount();

    // Every call with an item name works on that item of the active namespace,
    // creating it with zero values when needed.
    void Start(const QString &aItemName, bool aIncCount = true);
    void Stop(const QString &aItemName);
    // Stops the item started last in the active namespace.
    void Stop();
    void StopStart(const QString &aItemName, bool aIncCount = true);
    void IncCount(const QString &aItemName);
    void Reset(const QString &aItemName);
    void Reset();
    qint64 Count(const QString &aItemName);
    QString CountStr(const QString &aItemName);
    qint64 ElapsedMs(const QString &aItemName);
    QString ElapsedMsStr(const QString &aItemName);

    void PushNameSpace(const QString &aNewNameSpace);
    // Raises when it would leave the namespace stack empty.
    void PopNameSpace();
    QString ActiveNameSpace() const { return fActiveNameSpace; }

    QString InfoStr() const;
    QString InfoStr(const QString &aNameSpace) const;
    void SaveInfoStrToFile(const QString &aFilenameFullpath) const;

private:
    TnxDebugTimeCountItem &Item(const QString &aItemName);

    std::map<QString, std::unique_ptr<TnxDebugTimeCountItem>> fTimeCountData;
    std::vector<TnxDebugTimeCountItem *> fTimeCountItemList;
    QStringList fNameSpaceStack;
    QString fActiveNameSpace;
    QHash<QString, QString> fLastStartItemName;
};
