/*
 * Sets the line edit's text to right alignment, centred vertically.
 */
#include "controls/edright.h"

TEdRight::TEdRight(QWidget *aParent) : QLineEdit(aParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
