/*
 * Passes notices and questions from the logic classes to the program's message dialog. The two
 * confirmations return true only for an Ok or Yes result, so closing or cancelling counts as no.
 * Warnings use a standard box that PrepareWarning sets up.
 */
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
    QMessageBox box(QApplication::activeWindow());
    PrepareWarning(box, aText);
    box.exec();
}

void PrepareWarning(QMessageBox &aBox, const QString &aText)
{
    aBox.setIcon(QMessageBox::Warning);
    aBox.setWindowTitle(QStringLiteral("Warnung"));
    aBox.setText(aText);
    aBox.setStandardButtons(QMessageBox::Ok);
}
