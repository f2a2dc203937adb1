#pragma once
// The process-wide debug log: entries with time stamps, optional log file, and
// hooks through which a window layer copies it to the clipboard or shows messages.

#include "base/debugtimecount.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TnxDebugItem
{
public:
    QString fInfo;
    QDateTime fTimeStamp;
    bool fIsSeparator = false;
    QString fHeader;
};

class TnxDebugLog
{
public:
    using TSaveToClipboardHandler = std::function<void(const QString &aText)>;
    using TShowMessageHandler = std::function<void(const QString &aCaption, const QString &aText)>;

    // Appends an entry while recording; then clipboard, log file and message as set.
    void AddInfo(const QString &aInfo);
    void AddSeparator();
    void Clear();
    int Count() const { return int(fList.size()); }
    const TnxDebugItem &Item(int aIndex) const;
    void DebuginfoToStrings(QStringList &aStrings) const;
    // Writes the lines to LogFileName when one is set; write errors are ignored.
    void SaveToFile() const;
    // Hands the lines, joined by line breaks, to the clipboard handler.
    void SaveToClipboard() const;
    // While recording: the header, CR LF and aText to the message handler, captioned "nxDebug".
    void ShowMessage(const QString &aText) const;
    TnxDebugTimeCount &TimeCount() { return fTimeCount; }

    bool Recording() const { return fRecording; }
    void SetRecording(bool aValue) { fRecording = aValue; }
    QString Header() const { return fHeader; }
    void SetHeader(const QString &aValue) { fHeader = aValue; }
    bool SaveToClipboardAfterInsert() const { return fSaveToClipboardAfterInsert; }
    void SetSaveToClipboardAfterInsert(bool aValue) { fSaveToClipboardAfterInsert = aValue; }
    QString LogFileName() const { return FLogFileName; }
    void SetLogFileName(const QString &aValue) { FLogFileName = aValue; }
    bool ShowMessageAferAddInfo() const { return FShowMessageAferAddInfo; }
    void SetShowMessageAferAddInfo(bool aValue) { FShowMessageAferAddInfo = aValue; }
    bool WriteLogFileEnabled() const { return fWriteLogFileEnabled; }
    void SetWriteLogFileEnabled(bool aValue) { fWriteLogFileEnabled = aValue; }

    // Set by the window layer; without them the calls do nothing.
    void SetSaveToClipboardHandler(TSaveToClipboardHandler aHandler) { fSaveToClipboardHandler = std::move(aHandler); }
    void SetShowMessageHandler(TShowMessageHandler aHandler) { fShowMessageHandler = std::move(aHandler); }

private:
    void AfterInsert();
    void WriteLines(const QStringList &lines) const;
    void CopyLines(const QStringList &lines) const;

    std::vector<std::unique_ptr<TnxDebugItem>> fList;
    TnxDebugTimeCount fTimeCount;
    bool fRecording = false;
    QString fHeader;
    bool fSaveToClipboardAfterInsert = false;
    QString FLogFileName;
    bool FShowMessageAferAddInfo = false;
    bool fWriteLogFileEnabled = false;
    TSaveToClipboardHandler fSaveToClipboardHandler;
    TShowMessageHandler fShowMessageHandler;
};

// The one log of the process, created on first request.
TnxDebugLog &DebugLog();
// Frees it at shutdown; a later request creates a new one.
void FreeDebugLog();
