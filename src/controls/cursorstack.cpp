#include "controls/cursorstack.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>

namespace {

QList<Qt::CursorShape> &SavedCursors()
{
    static QList<Qt::CursorShape> saved;
    return saved;
}

// The screen cursor is the application's override cursor, one level of it at most;
// no override is the normal cursor.
void SetScreenCursor(Qt::CursorShape aCursor)
{
    if (aCursor == Qt::ArrowCursor) {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(aCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(aCursor));
}

} // namespace

void PushCursor(Qt::CursorShape aCursor)
{
    SavedCursors().append(ScreenCursor());
    SetScreenCursor(aCursor);
}

void PopCursor()
{
    SetScreenCursor(SavedCursors().isEmpty() ? Qt::ArrowCursor : SavedCursors().takeLast());
}

Qt::CursorShape ScreenCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}
