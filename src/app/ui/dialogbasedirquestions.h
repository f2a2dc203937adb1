#pragma once
// The base directory choice's questions, asked with the first-start dialog and a warning
// with the choices "Erneut versuchen" and "Anderes Verzeichnis wählen".

#include "app/basedirchoice.h"

class QMessageBox;

class TDialogBaseDirQuestions : public TBaseDirQuestions
{
public:
    QString ChooseBaseDir(const QString &aHint, const QString &aProposal) override;
    TUnavailableAnswer BaseDirUnavailable(const QString &aText) override;
};

// Makes aBox the warning that BaseDirUnavailable shows for aText.
void PrepareUnavailableWarning(QMessageBox &aBox, const QString &aText);
