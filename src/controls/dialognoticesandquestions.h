#pragma once
// Notices and questions of the logic classes, shown with the message dialog; warnings
// with the toolkit's standard message box.

#include "base/noticesandquestions.h"

class QMessageBox;

class TDialogNoticesAndQuestions : public TNoticesAndQuestions
{
public:
    void Inform(const QString &aText) override;
    bool ConfirmOkCancel(const QString &aText) override;
    bool ConfirmYesNo(const QString &aText) override;
    void Warn(const QString &aText) override;
};

// Makes aBox the warning that Warn shows for aText.
void PrepareWarning(QMessageBox &aBox, const QString &aText);
