/*
 * Asks the base directory questions through Qt dialogs: the first-start form for choosing a
 * folder, and a three-button warning when the folder cannot be reached.
 */
#include "app/ui/dialogbasedirquestions.h"

#include "app/ui/formbasisverzeichnis.h"

#include <QMessageBox>
#include <QPushButton>

QString TDialogBaseDirQuestions::ChooseBaseDir(const QString &aHint, const QString &aProposal)
{
    TFormBasisverzeichnis dialog(aHint, aProposal);
    // Cancelling yields an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.Folder() : QString();
}

TBaseDirQuestions::TUnavailableAnswer TDialogBaseDirQuestions::BaseDirUnavailable(const QString &aText)
{
    QMessageBox box;
    PrepareUnavailableWarning(box, aText);
    box.exec();
    // Retry carries the accept role and the other-folder button the action role; Escape, closing
    // the window or the quit button all end in uaQuit.
    switch (box.buttonRole(box.clickedButton())) {
    case QMessageBox::AcceptRole:
        return uaRetry;
    case QMessageBox::ActionRole:
        return uaChooseOther;
    default:
        return uaQuit;
    }
}

void PrepareUnavailableWarning(QMessageBox &aBox, const QString &aText)
{
    aBox.setIcon(QMessageBox::Warning);
    aBox.setWindowTitle(QStringLiteral("LYR Glasbestellprogramm"));
    aBox.setText(aText);
    QPushButton *retry = aBox.addButton(QStringLiteral("Erneut versuchen"), QMessageBox::AcceptRole);
    aBox.addButton(QStringLiteral("Anderes Verzeichnis wählen"), QMessageBox::ActionRole);
    // Escape and closing the window end the program: nothing is written anywhere.
    aBox.setEscapeButton(aBox.addButton(QStringLiteral("Beenden"), QMessageBox::RejectRole));
    // Enter retries.
    aBox.setDefaultButton(retry);
}
