#pragma once
// Works a modal dialog or popup from a test: the steps run once it shows, and whatever
// they leave open is cancelled afterwards, so a failing test never hangs in its loop.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline void WhenDialogShows(std::function<void(QDialog *)> aSteps, int aTriesLeft = 500)
{
    QTimer::singleShot(0, [aSteps, aTriesLeft] {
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
