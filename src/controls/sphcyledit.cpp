/*
 * A dioptre entry control: a TNumEdit with a fixed-width sunken panel holding an arrow button to
 * its right. The button click or F4 in the edit opens the modal TFormSphCylPopup. Once it closes,
 * the change notification fires and the focus returns to the edit. All step-mode setters go
 * through SetStepMode, which keeps the three step flags exclusive and derives decimals, wheel step
 * and geometry from them. The edit's change and exit callbacks pass on to this control's handlers;
 * left releases in the edit, seen through an event filter, raise the click handler.
 */
#include "controls/sphcyledit.h"

#include "base/exceptions.h"
#include "controls/formsphcylpopup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int DefaultWidth = 50;
constexpr int PopPanelWidth = 12;
// Frame, margins and caret of a line edit around its text.
constexpr int EditPadding = 14;

} // namespace

TSphCylEdit::TSphCylEdit(QWidget *aParent)
    : QWidget(aParent)
    , FEditField(new TNumEdit(this))
    , FPopPanel(new QFrame(this))
    , FPopButton(new QToolButton(FPopPanel))
    , FCancelStr(QStringLiteral("Abbruch"))
{
    FEditField->setObjectName(QStringLiteral("FEditField"));
    FPopPanel->setObjectName(QStringLiteral("FPopPanel"));
    FPopButton->setObjectName(QStringLiteral("FPopButton"));

    // The starting state equals quarter steps with two decimals, as SetStepMode(true, false,
    // false) would set it with the default minimum of 2.
    FEditField->SetVirtelschritte(true);
    FEditField->SetDecimals(2);
    FEditField->SetWheelValue(0.25);
    FEditField->SetWheelValueShift(1);
    FEditField->SetValue(0);
    // The handlers are read when the edit fires, so handlers set after construction still take
    // effect.
    FEditField->SetOnChange([this] { Changed(); });
    FEditField->SetOnExit([this] {
        if (fOnExit)
            fOnExit();
    });
    FEditField->installEventFilter(this);
    // Focusing the control focuses the edit.
    setFocusProxy(FEditField);

    FPopPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FPopPanel->setFixedWidth(PopPanelWidth);
    FPopButton->setArrowType(Qt::DownArrow);
    // The button never takes the focus, so clicking it leaves the focus where it was.
    FPopButton->setFocusPolicy(Qt::NoFocus);
    FPopButton->setAutoRaise(true);
    // The panel is as high as the edit, whatever size the button would like.
    FPopButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *buttonLayout = new QHBoxLayout(FPopPanel);
    buttonLayout->setContentsMargins(1, 1, 1, 1);
    buttonLayout->addWidget(FPopButton);
    connect(FPopButton, &QToolButton::clicked, this, &TSphCylEdit::OpenPopup);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FEditField, 1);
    layout->addWidget(FPopPanel);
    // Only the height is fixed; the width may follow the layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(sizeHint());
}

void TSphCylEdit::SetValue(double aValue)
{
    // With a minimum of 0 or more, -1.25 is shown as 0.
    FEditField->SetValue(NurPositiveWerte() && aValue < 0 ? 0 : aValue);
}

bool TSphCylEdit::Focused() const
{
    return FEditField->hasFocus() || FPopButton->hasFocus();
}

void TSphCylEdit::SetViertelSchritte(bool aValue)
{
    // Turning a mode on clears the other two; turning it off keeps them as they are. The same
    // holds for the two setters below.
    SetStepMode(aValue, aValue ? false : AchtelSchritte(), aValue ? false : Halbeschritte());
}

void TSphCylEdit::SetAchtelSchritte(bool aValue)
{
    SetStepMode(aValue ? false : ViertelSchritte(), aValue, aValue ? false : Halbeschritte());
}

void TSphCylEdit::SetHalbeschritte(bool aValue)
{
    SetStepMode(aValue ? false : ViertelSchritte(), aValue ? false : AchtelSchritte(), aValue);
}

void TSphCylEdit::SetSteps(TSphCylEditSteps aSteps)
{
    switch (aSteps) {
    case spstep0010:
        SetStepMode(false, false, false);
        break;
    case spstep0125:
        SetStepMode(false, true, false);
        break;
    case spstep0250:
        SetStepMode(true, false, false);
        break;
    case spStep0500:
        // Halves cannot be chosen here, only through SetHalbeschritte; spstep0010 clears all
        // modes, leaving a step of 0.01.
        RaiseError(QStringLiteral("TSphCylEdit.SetSteps"), QStringLiteral("Undefinierte Eigenschaft"));
    }
}

void TSphCylEdit::SetMinDecimals(int aValue)
{
    FMinDecimals = aValue;
    // Reapplying the current mode recomputes the decimals with the new minimum.
    SetStepMode(ViertelSchritte(), AchtelSchritte(), Halbeschritte());
}

void TSphCylEdit::OpenPopup()
{
    {
        // The inner scope destroys the popup before the change notification fires. That
        // notification fires whether the popup was confirmed or cancelled.
        TFormSphCylPopup popup(this);
        popup.PlaceBelow(this);
        popup.exec();
    }
    Changed();
    FEditField->setFocus(Qt::OtherFocusReason);
}

QSize TSphCylEdit::sizeHint() const
{
    // 50 pixels fit the widest value in the small font the control was made for;
    // a larger desktop font widens it, so that no value is cut off.
    const QString widest = QStringLiteral("+00.") + QString(FEditField->Decimals(), QLatin1Char('0'));
    // With 2 decimals, "+00.00" is measured, and the edit padding and panel width are added; the
    // result is never below 50.
    const int needed = FEditField->fontMetrics().horizontalAdvance(widest) + EditPadding + PopPanelWidth;
    return {std::max(DefaultWidth, needed), FEditField->sizeHint().height()};
}

bool TSphCylEdit::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if (aWatched == FEditField) {
        switch (aEvent->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(aEvent)->key() == Qt::Key_F4) {
                OpenPopup();
                // F4 is consumed, so the edit does not see it.
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // The release is not consumed; the base filter passes it on to the edit.
            if (static_cast<QMouseEvent *>(aEvent)->button() == Qt::LeftButton && fOnClick)
                fOnClick();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

void TSphCylEdit::SetStepMode(bool aViertel, bool aAchtel, bool aHalbe)
{
    FEditField->SetVirtelschritte(aViertel);
    FEditField->SetAchtelschritte(aAchtel);
    FEditField->SetHalbeschritte(aHalbe);
    // Eighths with a minimum of 4 give 4 decimals; quarters with a minimum of 1 still give 2.
    FEditField->SetDecimals(std::max(aAchtel ? 3 : 2, FMinDecimals));
    // Should several flags be set, quarter wins over eighth over half; with none, the step is
    // 0.01.
    FEditField->SetWheelValue(aViertel ? 0.25 : aAchtel ? 0.125 : aHalbe ? 0.5 : 0.01);
    updateGeometry();
}

void TSphCylEdit::Changed()
{
    if (fOnChange)
        fOnChange();
}
