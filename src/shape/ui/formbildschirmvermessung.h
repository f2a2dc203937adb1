#pragma once
// The screen measurement window: the 400-pixel square, the sizes the user measured
// with a ruler, and the scales that follow from them.

#include "shape/bildschirmvermessung.h"

#include <QDialog>
#include <memory>

class TNoticesAndQuestions;

namespace Ui {
class TFormBildschirmvermessung;
}

class TFormBildschirmvermessung : public QDialog
{
    Q_OBJECT
public:
    // The fields show the square's size at the scales (pixels per centimetre).
    TFormBildschirmvermessung(double aScaleX, double aScaleY, TNoticesAndQuestions &aNotices,
                              QWidget *aParent = nullptr);
    ~TFormBildschirmvermessung() override;

    // The scales after OK; the given ones otherwise.
    double ScaleX() const { return fVermessung.ScaleX(); }
    double ScaleY() const { return fVermessung.ScaleY(); }

public slots:
    // A size that gives no scale is refused with a notice; the window stays open.
    void accept() override;

private:
    std::unique_ptr<Ui::TFormBildschirmvermessung> fUi;
    TBildschirmvermessung fVermessung;
    TNoticesAndQuestions &fNotices;
};

// Shows the window modally; true, with the new scales, when the user confirms.
bool BildschirmVermessen(double &aScaleX, double &aScaleY, TNoticesAndQuestions &aNotices, QWidget *aParent = nullptr);
