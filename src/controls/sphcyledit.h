#pragma once
// The dioptre control for sphere, cylinder and addition: a number edit with a small
// button that opens a grid of dioptre values to pick from.

#include "controls/numedit.h"

#include <QWidget>

class QFrame;
class QToolButton;

// The step modes of SetSteps.
enum TSphCylEditSteps { spstep0010, spstep0125, spstep0250, spStep0500 };

class TSphCylEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TSphCylEdit(QWidget *aParent = nullptr);

    TNumEdit *EditField() const { return FEditField; }

    double Value() const { return FEditField->Value(); }
    // Formats aValue in the edit; a negative value becomes 0 when only positive values are allowed.
    void SetValue(double aValue);
    double Maxvalue() const { return FEditField->Maxvalue(); }
    void SetMaxvalue(double aValue) { FEditField->SetMaxvalue(aValue); }
    double Minvalue() const { return FEditField->Minvalue(); }
    void SetMinvalue(double aValue) { FEditField->SetMinvalue(aValue); }
    bool PlusZeigen() const { return FEditField->PlusZeigen(); }
    void SetPlusZeigen(bool aValue) { FEditField->SetPlusZeigen(aValue); }
    QColor Normalfarbe() const { return FEditField->Normalfarbe(); }
    void SetNormalfarbe(const QColor &aColor) { FEditField->SetNormalfarbe(aColor); }
    QColor Fehlerfarbe() const { return FEditField->Fehlerfarbe(); }
    void SetFehlerfarbe(const QColor &aColor) { FEditField->SetFehlerfarbe(aColor); }
    QColor Color() const { return FEditField->Color(); }
    void SetColor(const QColor &aColor) { FEditField->SetColor(aColor); }
    // True when the minimum is 0 or more.
    bool NurPositiveWerte() const { return Minvalue() >= 0; }
    // The edit or the button has the focus.
    bool Focused() const;

    // Step modes exclude each other; each change sets the edit's decimals (3 for
    // eighths, else 2, never below MinDecimals) and its arrow-key step.
    bool ViertelSchritte() const { return FEditField->Virtelschritte(); }
    void SetViertelSchritte(bool aValue);
    bool AchtelSchritte() const { return FEditField->Achtelschritte(); }
    void SetAchtelSchritte(bool aValue);
    bool Halbeschritte() const { return FEditField->Halbeschritte(); }
    void SetHalbeschritte(bool aValue);
    // spStep0500 is not a mode of its own here and raises EnxException.
    void SetSteps(TSphCylEditSteps aSteps);
    int MinDecimals() const { return FMinDecimals; }
    void SetMinDecimals(int aValue);

    // Caption of the popup's cancel field.
    QString CancelStr() const { return FCancelStr; }
    void SetCancelStr(const QString &aText) { FCancelStr = aText; }

    // Change of the edit's text, and the closing of the popup, also when cancelled.
    void SetOnChange(TNumEdit::TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }
    void SetOnClick(TNumEdit::TNotifyEvent aHandler) { fOnClick = std::move(aHandler); }
    void SetOnExit(TNumEdit::TNotifyEvent aHandler) { fOnExit = std::move(aHandler); }

    // Shows the popup modally with this control's value; afterwards raises OnChange
    // and puts the focus back into the edit.
    void OpenPopup();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void SetStepMode(bool aViertel, bool aAchtel, bool aHalbe);
    void Changed();

    TNumEdit *FEditField;
    QFrame *FPopPanel;
    QToolButton *FPopButton;
    QString FCancelStr;
    int FMinDecimals = 2;
    TNumEdit::TNotifyEvent fOnChange;
    TNumEdit::TNotifyEvent fOnClick;
    TNumEdit::TNotifyEvent fOnExit;
};
