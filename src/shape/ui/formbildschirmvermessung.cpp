/*
 * A modal dialog for measuring the screen: the user enters the width and height they measured for
 * the on-screen square, and a TBildschirmvermessung turns these into the scales. The constructor
 * fills the fields from the current scales. accept passes the entered values to Uebernehmen and
 * closes the dialog only when that succeeds. BildschirmVermessen writes the scales back to the
 * caller only after OK.
 */
#include "shape/ui/formbildschirmvermessung.h"

#include "base/noticesandquestions.h"
#include "ui_formbildschirmvermessung.h"

namespace {

const QColor Hellgruen(128, 255, 128);

} // namespace

TFormBildschirmvermessung::TFormBildschirmvermessung(double aScaleX, double aScaleY, TNoticesAndQuestions &aNotices,
                                                     QWidget *aParent)
    : QDialog(aParent)
    , fUi(std::make_unique<Ui::TFormBildschirmvermessung>())
    , fVermessung(aScaleX, aScaleY)
    , fNotices(aNotices)
{
    fUi->setupUi(this);
    // 413 pixels wide, the square and its margins; as high as the wrapped text needs
    // with the desktop's font.
    setFixedSize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
    QPalette square = fUi->Shape1->palette();
    square.setColor(QPalette::Window, Hellgruen);
    fUi->Shape1->setPalette(square);
    for (TNumEdit *edit : {fUi->EdBreite, fUi->EdHoehe}) {
        edit->SetDecimals(1);
        edit->SetMinMaxValue(0, 9999.9);
        edit->SetWheelValue(0.1);
        edit->SetWheelValueShift(1);
    }
    fUi->EdBreite->SetValue(fVermessung.BreiteMM());
    fUi->EdHoehe->SetValue(fVermessung.HoeheMM());
}

TFormBildschirmvermessung::~TFormBildschirmvermessung() = default;

void TFormBildschirmvermessung::accept()
{
    QString meldung;
    if (!fVermessung.Uebernehmen(fUi->EdBreite->Value(), fUi->EdHoehe->Value(), meldung)) {
        // On a refused size the message is shown and the window stays open. Focus goes to the
        // width field when its value is not above 0, and to the height field otherwise.
        fNotices.Inform(meldung);
        (fUi->EdBreite->Value() > 0 ? fUi->EdHoehe : fUi->EdBreite)->setFocus();
        return;
    }
    QDialog::accept();
}

bool BildschirmVermessen(double &aScaleX, double &aScaleY, TNoticesAndQuestions &aNotices, QWidget *aParent)
{
    TFormBildschirmvermessung form(aScaleX, aScaleY, aNotices, aParent);
    // On cancel, aScaleX and aScaleY keep their values.
    if (form.exec() != QDialog::Accepted)
        return false;
    aScaleX = form.ScaleX();
    aScaleY = form.ScaleY();
    return true;
}
