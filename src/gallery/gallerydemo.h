#pragma once
// The demo the window pictures show: a writable copy of it with its catalogue and process
// objects, alive while the gallery runs, and notices that nobody sees.

#include "base/noticesandquestions.h"

#include <functional>

// Every question answered with yes, nothing shown: the pictures show the window alone,
// and the messages it gave in pictures of their own.
class TGalleryNotices : public TNoticesAndQuestions
{
public:
    void Inform(const QString &aText) override { Information = aText; }
    bool ConfirmOkCancel(const QString &) override { return true; }
    bool ConfirmYesNo(const QString &) override { return true; }
    void Warn(const QString &aText) override { Warnung = aText; }

    // The last notice and the last warning given.
    QString Information;
    QString Warnung;
};

TGalleryNotices &GalleryNotices();

// Sets the demo copy up on the first call; the first open order (1001) has the
// demo's recorded frame, as a trace would give it.
void GalleryDemo();

// The stand-in mail server holds the next mail it receives: aWhileHeld runs while the
// sender waits for the answer, then the mail is accepted, unless the sender gave up.
void GalleryHoldNextMail(std::function<void()> aWhileHeld);

// New texts re-lay out one level of boxes per pass; the picture waits for the last.
void GallerySettle();
