/*
 * Converts the main window's placement between a QRect and its "left/top/width/height" text in the
 * global settings, and computes a rectangle for a first start.
 */
#include "app/windowplacement.h"

#include "app/processobjects.h"
#include "base/valuetext.h"

#include <QStringList>
#include <algorithm>

QRect WindowPlacementFromText(const QString &aText, bool aSizeable)
{
    const QStringList parts = aText.split(QLatin1Char('/'));
    // Missing parts count as 0. With aSizeable, "100/-20/700" gives left 100, top 0 and a size of
    // 800 x 600.
    auto part = [&](int i) { return i < parts.size() ? int(ParseInteger(parts.at(i))) : 0; };
    int left = std::max(0, part(0));
    int top = std::max(0, part(1));
    int width = part(2);
    int height = part(3);
    if (aSizeable) {
        width = std::max(800, width);
        height = std::max(600, height);
    }
    return QRect(left, top, width, height);
}

QString WindowPlacementToText(const QRect &aRect)
{
    return QStringLiteral("%1/%2/%3/%4").arg(aRect.left()).arg(aRect.top()).arg(aRect.width()).arg(aRect.height());
}

QRect RestoreWindowPlacement(bool aSizeable)
{
    return WindowPlacementFromText(IniG().WindowPlacement(), aSizeable);
}

void SaveWindowPlacement(const QRect &aRect, bool aMaximized)
{
    if (!aMaximized)
        IniG().SetWindowPlacement(WindowPlacementToText(aRect));
    // The maximised flag is written only when it changes.
    if (IniG().WindowMaximized() != aMaximized)
        IniG().SetWindowMaximized(aMaximized);
}

QRect FirstStartPlacement(const QRect &aAvailable)
{
    // Takes about 90 % of the free area, at least 1024 x 700 but never more than the area itself.
    // An area of 1920 x 1040 gives 1728 x 936, and 1000 x 650 gives the full 1000 x 650.
    const QSize groesse(std::min(aAvailable.width(), std::max(1024, aAvailable.width() * 9 / 10)),
                        std::min(aAvailable.height(), std::max(700, aAvailable.height() * 9 / 10)));
    QRect platz(QPoint(), groesse);
    platz.moveCenter(aAvailable.center());
    return platz;
}
