#pragma once
// What logic classes tell and ask the user, without opening a window themselves:
// the windows answer with the message dialog, tests with scripted replies.

#include <QString>

class TNoticesAndQuestions
{
public:
    virtual ~TNoticesAndQuestions() = default;

    // A notice the user acknowledges ("Information", "Ok").
    virtual void Inform(const QString &aText) = 0;
    // True for OK; cancelling, also by Escape, gives false.
    virtual bool ConfirmOkCancel(const QString &aText) = 0;
    // True for yes; no, and cancelling by Escape, give false.
    virtual bool ConfirmYesNo(const QString &aText) = 0;
    // A warning the user acknowledges.
    virtual void Warn(const QString &aText) = 0;
};
