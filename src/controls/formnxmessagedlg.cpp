/*
 * Builds and shows a modal message dialog with up to four buttons. ShowPrepared creates a new
 * dialog for each call, shows the normal cursor while it is open, lets the caller fill it through
 * one Prepare method and runs it; a button click, Escape or the close box sets the modal result.
 * Prepare sets the texts and which buttons show, then calls SizeToText and PlaceButtons in that
 * order, because the buttons are placed from the width SizeToText fixes.
 */
#include "controls/formnxmessagedlg.h"

#include "controls/cursorstack.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int MinimumWidth = 280;
constexpr int LabelLeft = 14;
constexpr int LabelTop = 13;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 26;
constexpr int ButtonGap = 8;

QPushButton *NewButton(QWidget *aParent, const char *aName, int aResult, QDialog *aDialog)
{
    auto *button = new QPushButton(aParent);
    button->setObjectName(QLatin1String(aName));
    button->resize(ButtonWidth, ButtonHeight);
    button->hide();
    // Each button ends the dialog with its own result value; it stays hidden until Prepare shows
    // it.
    QObject::connect(button, &QPushButton::clicked, aDialog, [aDialog, aResult] { aDialog->done(aResult); });
    return button;
}

// Shows a prepared dialog modally with the normal mouse cursor.
TModalResult ShowPrepared(const std::function<void(TFormNXMessageDlg &)> &aPrepare)
{
    // A busy cursor must not stand over a question; restored also when showing fails.
    const TPushedCursor normalCursor(Qt::ArrowCursor);
    // The active window is the parent, so the dialog stands over the window in use.
    TFormNXMessageDlg dialog(QApplication::activeWindow());
    aPrepare(dialog);
    return TModalResult(dialog.exec());
}

} // namespace

TFormNXMessageDlg::TFormNXMessageDlg(QWidget *aParent)
    : QDialog(aParent)
    , fScrollBox(new QScrollArea(this))
    , fScrollContent(new QWidget)
    , fLabInfo(new QLabel(fScrollContent))
    , fPanelOkCancel(new QFrame(this))
{
    setObjectName(QStringLiteral("TFormNXMessageDlg"));
    setWindowTitle(QStringLiteral("Hinweis"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    fScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    fScrollBox->setFrameShape(QFrame::NoFrame);
    // The label keeps the size adjustSize gave it, and SizeToText sets the content's minimum size,
    // so a text taller than the capped window scrolls.
    fScrollBox->setWidgetResizable(true);
    fScrollBox->setWidget(fScrollContent);
    fLabInfo->setObjectName(QStringLiteral("LabInfo"));
    // Plain text, so markup in a message shows as written.
    fLabInfo->setTextFormat(Qt::PlainText);
    fLabInfo->move(LabelLeft, LabelTop);

    fPanelOkCancel->setObjectName(QStringLiteral("PanelOkCancel"));
    auto *line = new QFrame(fPanelOkCancel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Only the line is laid out; the buttons stand where PlaceButtons puts them.
    auto *panelLayout = new QVBoxLayout(fPanelOkCancel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(line);
    panelLayout->addStretch();
    fBtnYes = NewButton(fPanelOkCancel, "BtnYes", mrYes, this);
    fBtnNo = NewButton(fPanelOkCancel, "BtnNo", mrNo, this);
    fBtnOk = NewButton(fPanelOkCancel, "BtnOk", mrOk, this);
    fBtnCancel = NewButton(fPanelOkCancel, "BtnCancel", mrCancel, this);
}

void TFormNXMessageDlg::Prepare(const QString &aCaption, const QString &aText, int aButtons,
                                const QString &aCancelCaption, const QString &aOkCaption, const QString &aNoCaption,
                                const QString &aYesCaption)
{
    setWindowTitle(aCaption);
    QString text = aText;
    // CR LF line ends become LF, and adjustSize then fits the label to the text for SizeToText to
    // read.
    fLabInfo->setText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    fLabInfo->adjustSize();
    fBtnCancel->setText(aCancelCaption);
    fBtnOk->setText(aOkCaption);
    fBtnNo->setText(aNoCaption);
    fBtnYes->setText(aYesCaption);
    // The flags are bits, so any combination is taken, even none.
    fBtnYes->setVisible(aButtons & mbYes);
    fBtnNo->setVisible(aButtons & mbNo);
    fBtnOk->setVisible(aButtons & mbOk);
    fBtnCancel->setVisible(aButtons & mbCancel);
    SizeToText();
    PlaceButtons();
    // Focus goes to the first shown button in the order Yes, No, Ok, Cancel.
    for (QPushButton *button : {fBtnYes, fBtnNo, fBtnOk, fBtnCancel})
        if (!button->isHidden()) {
            button->setFocus();
            break;
        }
}

void TFormNXMessageDlg::PrepareInfoMessage(const QString &aText)
{
    PrepareStandard(QStringLiteral("Information"), aText, mbOk);
}

void TFormNXMessageDlg::PrepareConfirmOkCancel(const QString &aText)
{
    PrepareStandard(QStringLiteral("Bestätigung"), aText, mbOk | mbCancel);
}

void TFormNXMessageDlg::PrepareConfirmYesNo(const QString &aText)
{
    PrepareStandard(QStringLiteral("Bestätigung"), aText, mbYes | mbNo);
}

void TFormNXMessageDlg::reject()
{
    // Escape and the close box give mrCancel even when no Cancel button shows, e.g. on a Yes/No
    // question.
    done(mrCancel);
}

void TFormNXMessageDlg::PrepareStandard(const QString &aCaption, const QString &aText, int aButtons)
{
    Prepare(aCaption, aText, aButtons, QStringLiteral("Abbruch"), QStringLiteral("Ok"), QStringLiteral("Nein"),
            QStringLiteral("Ja"));
}

void TFormNXMessageDlg::SizeToText()
{
    const QRect label = fLabInfo->geometry();
    auto shownWidth = [](const QPushButton *aButton, int aExtra, int aHidden) {
        // This is the width a shown button takes in the row, or aHidden when it is hidden.
        return aButton->isHidden() ? aHidden : aButton->width() + aExtra;
    };
    // Ok counts one extra gap, and one gap even when hidden, e.g. Yes and No shown gives 96 + 96 +
    // 8 + 0 = 200, so the minimum of 280 wins.
    const int buttonRow = shownWidth(fBtnYes, ButtonGap, 0) + shownWidth(fBtnNo, ButtonGap, 0)
                          + shownWidth(fBtnOk, 2 * ButtonGap, ButtonGap) + shownWidth(fBtnCancel, ButtonGap, 0);
    // The window leaves 28 pixels right of the label's right edge, e.g. a 300-pixel label at x 14
    // needs 342.
    const int needed = std::max({MinimumWidth, label.x() + label.width() + 28, buttonRow});
    const QRect available = screen()->availableGeometry();
    // The width is capped 40 pixels below the screen's available width but never drops below 280,
    // even on a narrower screen.
    const int width = std::max(std::min(needed, available.width() - 40), MinimumWidth);
    // The height is the label's top margin twice, the label, the button bar and 10. It is capped
    // 60 below the available height, and the bar plus 30 is its floor.
    const int height = std::max(std::min(label.y() + label.height() + label.y() + ButtonBarHeight + 10,
                                         available.height() - 60),
                                ButtonBarHeight + 30);
    setFixedSize(width, height);
    // The scroll area fills everything above the button bar, and the content's minimum size is the
    // label plus its margins, so a long text scrolls instead of being cut.
    fScrollBox->setGeometry(0, 0, width, height - ButtonBarHeight);
    fScrollContent->setMinimumSize(label.x() + label.width() + LabelLeft, label.y() + label.height() + LabelTop);
    fPanelOkCancel->setGeometry(0, height - ButtonBarHeight, width, ButtonBarHeight);
    // The dialog is centred on the screen's available area, not on its parent.
    move(available.center() - rect().center());
}

void TFormNXMessageDlg::PlaceButtons()
{
    // Buttons are placed from the right edge leftward, Cancel rightmost, each one gap left of the
    // one before and centred in the bar, e.g. width 280 with Ok and Cancel puts Cancel at 184 and
    // Ok at 88.
    int x = width();
    for (QPushButton *button : {fBtnCancel, fBtnOk, fBtnNo, fBtnYes})
        if (!button->isHidden()) {
            x -= button->width() + ButtonGap;
            button->move(x, (ButtonBarHeight - button->height()) / 2);
        }
}

TModalResult ShowMessageDialog(const QString &aCaption, const QString &aText, int aButtons,
                               const QString &aCancelCaption, const QString &aOkCaption, const QString &aNoCaption,
                               const QString &aYesCaption)
{
    // The lambda captures the arguments by reference, and ShowPrepared calls it before returning.
    return ShowPrepared([&](TFormNXMessageDlg &aDialog) {
        aDialog.Prepare(aCaption, aText, aButtons, aCancelCaption, aOkCaption, aNoCaption, aYesCaption);
    });
}

void ShowInfoMessage(const QString &aText)
{
    // The information dialog's result is dropped, since it has only Ok.
    ShowPrepared([&](TFormNXMessageDlg &aDialog) { aDialog.PrepareInfoMessage(aText); });
}

TModalResult ConfirmOkCancel(const QString &aText)
{
    return ShowPrepared([&](TFormNXMessageDlg &aDialog) { aDialog.PrepareConfirmOkCancel(aText); });
}

TModalResult ConfirmYesNo(const QString &aText)
{
    return ShowPrepared([&](TFormNXMessageDlg &aDialog) { aDialog.PrepareConfirmYesNo(aText); });
}
