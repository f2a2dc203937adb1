/*
 * Records timestamped entries and separators, in the order added, while recording is on, and
 * renders them as text lines. After each entry the whole log can be copied through the clipboard
 * handler or written to the log file, as the flags set. One log is created on first use by
 * DebugLog and dropped by FreeDebugLog. The next call after that makes a fresh, empty one.
 */
#include "base/debuglog.h"

#include "base/exceptions.h"
#include "base/nxfile.h"

static const QString kCaption = QStringLiteral("nxDebug");

void TnxDebugLog::AddInfo(const QString &aInfo)
{
    if (!fRecording)
        return;
    fList.push_back(std::make_unique<TnxDebugItem>(TnxDebugItem{aInfo, QDateTime::currentDateTime(), false, fHeader}));
    AfterInsert();
    if (FShowMessageAferAddInfo && fShowMessageHandler)
        fShowMessageHandler(kCaption, aInfo);
}

void TnxDebugLog::AddSeparator()
{
    if (!fRecording)
        return;
    fList.push_back(
        std::make_unique<TnxDebugItem>(TnxDebugItem{QString(), QDateTime::currentDateTime(), true, fHeader}));
    AfterInsert();
}

void TnxDebugLog::AfterInsert()
{
    const bool toClipboard = fSaveToClipboardAfterInsert && fSaveToClipboardHandler;
    const bool toFile = fWriteLogFileEnabled && !FLogFileName.isEmpty();
    if (!toClipboard && !toFile)
        return;
    // Both take the whole log, so its lines are built once per entry.
    QStringList lines;
    DebuginfoToStrings(lines);
    if (toClipboard)
        CopyLines(lines);
    if (toFile)
        WriteLines(lines);
}

void TnxDebugLog::Clear()
{
    fList.clear();
}

const TnxDebugItem &TnxDebugLog::Item(int aIndex) const
{
    // The index is checked against 0 to Count() - 1 before the list is read.
    CheckIndexRange(aIndex, 0, Count() - 1, QStringLiteral("TnxDebugLog.Item"));
    return *fList[size_t(aIndex)];
}

void TnxDebugLog::DebuginfoToStrings(QStringList &aStrings) const
{
    aStrings.clear();
    const TnxDebugItem *previous = nullptr; // the last entry that was not a separator
    for (const auto &item : fList) {
        if (item->fIsSeparator) {
            aStrings.append(QString(54, QLatin1Char('*')));
            continue;
        }
        QString line = item->fTimeStamp.toString(QStringLiteral("hh:mm:ss:zzz")) + QLatin1Char(' ');
        if (!previous) {
            // Ten spaces, the width of a delta, keep the first entry's text in line with the rest.
            line += QString(10, QLatin1Char(' '));
        } else {
            // The delta is the time since the previous entry, with minutes wrapping at 60. From
            // 10:00:01.250 to 10:01:03.005 is 61755 ms, shown as "01:01:755". A clock that went
            // back shows 0.
            const qint64 ms = qMax<qint64>(0, previous->fTimeStamp.msecsTo(item->fTimeStamp));
            line += QStringLiteral("%1:%2:%3 ")
                        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
        }
        aStrings.append(line + item->fInfo);
        previous = item.get();
    }
}

void TnxDebugLog::SaveToFile() const
{
    if (FLogFileName.isEmpty())
        return;
    QStringList lines;
    DebuginfoToStrings(lines);
    WriteLines(lines);
}

void TnxDebugLog::WriteLines(const QStringList &lines) const
{
    try {
        SaveLinesToFile(FLogFileName, lines, QStringLiteral("TnxDebugLog.SaveToFile"));
    } catch (const EInOutError &) {
        // the log must never disturb the work it records
    }
}

void TnxDebugLog::SaveToClipboard() const
{
    if (!fSaveToClipboardHandler)
        return;
    QStringList lines;
    DebuginfoToStrings(lines);
    CopyLines(lines);
}

void TnxDebugLog::CopyLines(const QStringList &lines) const
{
    fSaveToClipboardHandler(lines.join(QLatin1Char('\n')));
}

void TnxDebugLog::ShowMessage(const QString &aText) const
{
    // The header comes first, followed by CR LF.
    if (fRecording && fShowMessageHandler)
        fShowMessageHandler(kCaption, fHeader + QStringLiteral("\r\n") + aText);
}

static std::unique_ptr<TnxDebugLog> &DebugLogSlot()
{
    static std::unique_ptr<TnxDebugLog> slot;
    return slot;
}

TnxDebugLog &DebugLog()
{
    auto &slot = DebugLogSlot();
    // Created on first use, and created again after FreeDebugLog.
    if (!slot)
        slot = std::make_unique<TnxDebugLog>();
    return *slot;
}

void FreeDebugLog()
{
    DebugLogSlot().reset();
}
