/*
 * Installs an application-wide event filter that waits for the first paint of any widget in a
 * given window, then writes one line to standard error, flushes it and removes itself. The filter
 * is a child of the window, so it goes away with it.
 */
#include "app/ui/startupreport.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {
class TFirstPaintFilter : public QObject
{
public:
    explicit TFirstPaintFilter(QWidget &aWindow) : QObject(&aWindow), fWindow(aWindow) {}

    bool eventFilter(QObject *aObject, QEvent *aEvent) override
    {
        if (!fReported && aEvent->type() == QEvent::Paint && aObject->isWidgetType()
            && static_cast<QWidget *>(aObject)->window() == &fWindow) {
            fReported = true;
            std::fputs("lyrorder: erstes Zeichnen\n", stderr);
            std::fflush(stderr);
            qApp->removeEventFilter(this);
        }
        // Returning false lets every paint go through.
        return false;
    }

private:
    QWidget &fWindow;
    bool fReported = false;
};
} // namespace

void ReportFirstPaint(QWidget &aWindow)
{
    qApp->installEventFilter(new TFirstPaintFilter(aWindow));
}
