#pragma once
// Answers the logic classes' questions from a script the test writes and records every
// notice and question; a question without a scripted answer fails the test, and so do
// answers left over at the end.

#include "base/noticesandquestions.h"

#include <QList>
#include <QString>
#include <ostream>

class TScriptedNoticesAndQuestions : public TNoticesAndQuestions
{
public:
    enum TKind { Info, OkCancel, YesNo, Warning };
    struct TAsked
    {
        TKind Kind;
        QString Text;
        bool operator==(const TAsked &) const = default;
    };

    ~TScriptedNoticesAndQuestions() override;

    // The answer to the next confirmation: true for OK or yes.
    void Answer(bool aOkOrYes) { fAnswers.append(aOkOrYes); }
    const QList<TAsked> &Asked() const { return fAsked; }

    void Inform(const QString &aText) override;
    bool ConfirmOkCancel(const QString &aText) override;
    bool ConfirmYesNo(const QString &aText) override;
    void Warn(const QString &aText) override;

private:
    bool NextAnswer(TKind aKind, const QString &aText);

    QList<bool> fAnswers;
    QList<TAsked> fAsked;
};

void PrintTo(const TScriptedNoticesAndQuestions::TAsked &aAsked, std::ostream *aOut);
