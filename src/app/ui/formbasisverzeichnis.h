#pragma once
// The first-start dialog: the user chooses the shop's shared base directory, or sets up a
// new one in an empty folder; what a folder holds is judged by TBaseDirChoice.

#include "app/basedirchoice.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TFormBasisverzeichnis;
}

class TFormBasisverzeichnis : public QDialog
{
    Q_OBJECT
public:
    // aHint: why the user is asked (again), shown above the fields; aProposal fills the folder.
    TFormBasisverzeichnis(const QString &aHint, const QString &aProposal, QWidget *aParent = nullptr);
    ~TFormBasisverzeichnis() override;

    // The chosen base directory, once the dialog was accepted.
    QString Folder() const;

public slots:
    // Sets up the new base directory first where that was chosen; a failure is shown in
    // the dialog, which stays open.
    void accept() override;

private:
    void Examine();
    void ShowFinding(const QString &aText, bool aRefused);
    void FitHeight();
    void ChooseFolder();
    void ChoosePreset();

    std::unique_ptr<Ui::TFormBasisverzeichnis> fUi;
    TBaseDirChoice::TKind fKind = TBaseDirChoice::fkRefused;
};
