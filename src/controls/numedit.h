#pragma once
// A right-aligned edit for a decimal number: a range, fixed decimals, stepping by arrow
// keys and the wheel, and a background colour that shows whether the value is acceptable.

#include "controls/edright.h"

#include <QColor>
#include <functional>

class QMenu;

class TNumEdit : public TEdRight
{
    Q_OBJECT
public:
    using TNumEditError = std::function<void(TNumEdit *aSender, double aMaxvalue, double aMinvalue, double aValue)>;
    using TNotifyEvent = std::function<void()>;

    explicit TNumEdit(QWidget *aParent = nullptr);

    // Reading parses the text (unreadable text is 0); writing formats it.
    double Value() const;
    void SetValue(double aValue);
    // The value rounded to the nearest integer, halves to the even neighbour.
    int intvalue() const;

    double Maxvalue() const { return fmaxvalue; }
    double Minvalue() const { return fminvalue; }
    void SetMaxvalue(double aValue);
    void SetMinvalue(double aValue);
    void SetMinMaxValue(double aMinvalue, double aMaxValue);

    // Digits after the point when formatting; 0 also refuses a typed separator.
    int Decimals() const { return fDecimals; }
    void SetDecimals(int aDecimals) { fDecimals = aDecimals; }
    bool PlusZeigen() const { return FplusZeigen; }
    void SetPlusZeigen(bool aValue) { FplusZeigen = aValue; }

    // Quarter and eighth steps exclude each other; only quarter steps affect the colour.
    bool Virtelschritte() const { return FVirtelschritte; }
    void SetVirtelschritte(bool aValue);
    bool Achtelschritte() const { return FAchtelschritte; }
    void SetAchtelschritte(bool aValue);
    bool Halbeschritte() const { return fHalbeSchritte; }
    void SetHalbeschritte(bool aValue) { fHalbeSchritte = aValue; }

    // Step of arrow keys and wheel; the Shift step also with the left button held on the wheel.
    double WheelValue() const { return fWheelValue; }
    void SetWheelValue(double aValue) { fWheelValue = aValue; }
    double WheelValueShift() const { return fWheelValueShift; }
    void SetWheelValueShift(double aValue) { fWheelValueShift = aValue; }

    QColor Normalfarbe() const { return FNormalfarbe; }
    void SetNormalfarbe(const QColor &aColor);
    QColor Fehlerfarbe() const { return FFehlerfarbe; }
    void SetFehlerfarbe(const QColor &aColor);
    // The background as it shows now.
    QColor Color() const;
    void SetColor(const QColor &aColor);

    // Kept with the control for the form; never shown by it.
    QString FehlerMessage() const { return FFehlerMessage; }
    void SetFehlerMessage(const QString &aText) { FFehlerMessage = aText; }

    // Raised when an edit leaves the range, before the colour and the change event.
    void SetOnNumEditError(TNumEditError aHandler) { FNumEditError = std::move(aHandler); }
    // Raised after every change of the text.
    void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }
    // Raised when the focus leaves for another control of the window, after re-formatting.
    void SetOnExit(TNotifyEvent aHandler) { fOnExit = std::move(aHandler); }

    // The edit menu, its paste going through the typing rules.
    QMenu *CreateContextMenu();

protected:
    void keyPressEvent(QKeyEvent *aEvent) override;
    void wheelEvent(QWheelEvent *aEvent) override;
    void focusInEvent(QFocusEvent *aEvent) override;
    void focusOutEvent(QFocusEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;
    void contextMenuEvent(QContextMenuEvent *aEvent) override;

private:
    void TextChanged();
    void UpdateColor();
    void Step(double aChange);
    // The characters of aChars the typing rules keep at the caret.
    QString KeptChars(const QString &aChars) const;
    // Inserts text as if typed, so refused characters are dropped: for pasting.
    void InsertTyped(const QString &aText);

    double fmaxvalue = 0;
    double fminvalue = 0;
    int fDecimals = 0;
    bool FplusZeigen = false;
    bool FVirtelschritte = false;
    bool FAchtelschritte = false;
    bool fHalbeSchritte = false;
    double fWheelValue = 0;
    double fWheelValueShift = 0;
    QColor FNormalfarbe;
    QColor FFehlerfarbe;
    QString FFehlerMessage;
    // Wheel movement not yet worth a whole notch (fine-grained wheels and touchpads).
    int fWheelRest = 0;
    TNumEditError FNumEditError;
    TNotifyEvent fOnChange;
    TNotifyEvent fOnExit;
};
