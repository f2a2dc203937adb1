#pragma once
// The process-wide mouse-cursor stack: saves and restores the screen cursor around
// busy phases and dialogs. Qt::ArrowCursor stands for the normal cursor, with which
// every widget shows its own.

#include <Qt>

// Saves the current screen cursor and shows aCursor.
void PushCursor(Qt::CursorShape aCursor);
// Shows the cursor saved last and forgets it; the normal cursor when none is saved.
void PopCursor();
// The screen cursor now.
Qt::CursorShape ScreenCursor();

// Pushes a cursor for its lifetime, so the pop happens also when the code between fails.
class TPushedCursor
{
public:
    explicit TPushedCursor(Qt::CursorShape aCursor) { PushCursor(aCursor); }
    ~TPushedCursor() { PopCursor(); }
    TPushedCursor(const TPushedCursor &) = delete;
    TPushedCursor &operator=(const TPushedCursor &) = delete;
};
