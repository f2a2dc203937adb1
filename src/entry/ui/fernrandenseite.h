#pragma once
// The order entry's remote-edging page: centration and box measures for the lens
// maker's edging, the frame, the trace button and the traced shape at true size.

#include "entry/ui/eingabeseite.h"

class TLensFormBox;
class TnxLensForm;

class TFernrandenSeite : public TEingabeSeite
{
    Q_OBJECT
public:
    TFernrandenSeite(const TnxLensForm &aForm, QWidget *aParent = nullptr);

    TLensFormBox *Formdaten() const { return fFormdaten; }

private:
    TLensFormBox *fFormdaten;
};
