#pragma once
// Works a modal dialog or popup from a test: the steps run once it shows and is laid out;
// whatever they leave open is cancelled afterwards, so a failing test never hangs in its loop.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline void WhenDialogShows(std::function<void(QDialog *)> aSteps, int aTriesLeft = 500)
{
    // A timer event rather than a zero timer: the latter is a posted event, and while it
    // runs the dialog's own posted layout and scroll-bar updates wait.
    QTimer::singleShot(5, [aSteps, aTriesLeft] {
        QWidget *shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(shown);
        if (!dialog) {
            if (aTriesLeft > 0)
                WhenDialogShows(aSteps, aTriesLeft - 1);
            else
                ADD_FAILURE() << "No dialog showed";
            return;
        }
        aSteps(dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}
