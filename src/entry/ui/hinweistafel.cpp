/*
 * Places the adopted label on each resize to fill the frame's contents rectangle, less four pixels
 * on every side.
 */
#include "entry/ui/hinweistafel.h"

#include <QLabel>

namespace {

const QMargins kRand(4, 4, 4, 4);

} // namespace

THinweisTafel::THinweisTafel(QLabel *aText, QWidget *aParent) : QFrame(aParent), fText(aText)
{
    fText->setParent(this);
}

void THinweisTafel::resizeEvent(QResizeEvent *aEvent)
{
    QFrame::resizeEvent(aEvent);
    fText->setGeometry(contentsRect().marginsRemoved(kRand));
}
