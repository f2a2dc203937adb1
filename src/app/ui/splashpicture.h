#pragma once
// The start picture of the splash window, drawn for this program.

#include <QPixmap>

QPixmap SplashPicture(const QSize &aSize);
