#pragma once
// The program's own notice and question dialog: sized to its text, any of four buttons
// with captions chosen by the caller, a scroll box for texts larger than the screen.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

// The buttons of a dialog, combined as a bit mask.
enum TMessageButton { mbYes = 1, mbNo = 2, mbOk = 4, mbCancel = 8 };
// The button the user chose; Escape and closing the window give mrCancel.
enum TModalResult { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TFormNXMessageDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ButtonBarHeight = 38;

    explicit TFormNXMessageDlg(QWidget *aParent = nullptr);

    // Sets caption, text and captions, shows the buttons of aButtons, sizes the window
    // to the text within the screen, places the buttons at the right and centres it.
    void Prepare(const QString &aCaption, const QString &aText, int aButtons, const QString &aCancelCaption,
                 const QString &aOkCaption, const QString &aNoCaption, const QString &aYesCaption);

    // The dialogs of ShowInfoMessage, ConfirmOkCancel and ConfirmYesNo.
    void PrepareInfoMessage(const QString &aText);
    void PrepareConfirmOkCancel(const QString &aText);
    void PrepareConfirmYesNo(const QString &aText);

    QScrollArea *ScrollBox() const { return fScrollBox; }
    QLabel *LabInfo() const { return fLabInfo; }

public slots:
    void reject() override;

private:
    // Prepare with the program's four button captions.
    void PrepareStandard(const QString &aCaption, const QString &aText, int aButtons);
    void SizeToText();
    void PlaceButtons();

    QScrollArea *fScrollBox;
    QWidget *fScrollContent;
    QLabel *fLabInfo;
    QFrame *fPanelOkCancel;
    QPushButton *fBtnYes;
    QPushButton *fBtnNo;
    QPushButton *fBtnOk;
    QPushButton *fBtnCancel;
};

// Shows the dialog modally with the normal mouse cursor and returns the button used.
TModalResult ShowMessageDialog(const QString &aCaption, const QString &aText, int aButtons,
                               const QString &aCancelCaption, const QString &aOkCaption, const QString &aNoCaption,
                               const QString &aYesCaption);
// "Information" with an "Ok" button.
void ShowInfoMessage(const QString &aText);
// "Bestätigung" with "Ok" and "Abbruch": mrOk or mrCancel.
TModalResult ConfirmOkCancel(const QString &aText);
// "Bestätigung" with "Ja" and "Nein": mrYes or mrNo, mrCancel by Escape.
TModalResult ConfirmYesNo(const QString &aText);
