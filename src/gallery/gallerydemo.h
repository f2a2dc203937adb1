#pragma once
// The demo the window pictures show: a writable copy of it with its catalogue and process
// objects, alive while the gallery runs, and notices that nobody sees.

#include "base/noticesandquestions.h"

// Every question answered with yes, nothing shown: the pictures show the window alone.
class TGalleryNotices : public TNoticesAndQuestions
{
public:
    void Inform(const QString &) override {}
    bool ConfirmOkCancel(const QString &) override { return true; }
    bool ConfirmYesNo(const QString &) override { return true; }
    void Warn(const QString &) override {}
};

TGalleryNotices &GalleryNotices();

// Sets the demo copy up on the first call; the first open order (1001) has the
// demo's recorded frame, as a trace would give it.
void GalleryDemo();

// New texts re-lay out one level of boxes per pass; the picture waits for the last.
void GallerySettle();
