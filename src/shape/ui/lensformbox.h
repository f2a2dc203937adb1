#pragma once
// Draws an order's frame shape, both lenses, at true size on the screen.

#include <QWidget>

class TnxLensForm;

class TLensFormBox : public QWidget
{
    Q_OBJECT

public:
    TLensFormBox(const TnxLensForm &aForm, QWidget *aParent = nullptr);

    // Screen pixels per centimetre, as measured for this screen.
    void SetPixelProZentimeter(double aX, double aY);
    // The shape changed: size and picture follow it.
    void FormGeaendert();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *aEvent) override;

private:
    const TnxLensForm &fForm;
    double fPpcmX = 34.5;
    double fPpcmY = 34.5;
};
