#include "controls/dialognoticesandquestions.h"

#include "controls/formnxmessagedlg.h"

#include <QApplication>
#include <QMessageBox>

void TDialogNoticesAndQuestions::Inform(const QString &aText)
{
    ShowInfoMessage(aText);
}

bool TDialogNoticesAndQuestions::ConfirmOkCancel(const QString &aText)
{
    return ::ConfirmOkCancel(aText) == mrOk;
}

bool TDialogNoticesAndQuestions::ConfirmYesNo(const QString &aText)
{
    return ::ConfirmYesNo(aText) == mrYes;
}

void TDialogNoticesAndQuestions::Warn(const QString &aText)
{
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Warnung"), aText);
}
