#pragma once
// Answers for the benchmarks' logic classes: nothing is shown, every question is no.

#include "base/noticesandquestions.h"

class TStilleMeldungen : public TNoticesAndQuestions
{
public:
    void Inform(const QString &) override {}
    bool ConfirmOkCancel(const QString &) override { return false; }
    bool ConfirmYesNo(const QString &) override { return false; }
    void Warn(const QString &) override {}
};
