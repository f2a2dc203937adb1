/*
 * A test double for notices and questions. Every call is logged in fAsked with its kind and text,
 * and each confirmation takes the first answer queued with Answer, in order.
 */
#include "support/scriptednoticesandquestions.h"

#include <gtest/gtest.h>

TScriptedNoticesAndQuestions::~TScriptedNoticesAndQuestions()
{
    EXPECT_TRUE(fAnswers.isEmpty()) << fAnswers.size() << " scripted answers were never asked for";
}

void TScriptedNoticesAndQuestions::Inform(const QString &aText)
{
    fAsked.append({Info, aText});
}

bool TScriptedNoticesAndQuestions::ConfirmOkCancel(const QString &aText)
{
    return NextAnswer(OkCancel, aText);
}

bool TScriptedNoticesAndQuestions::ConfirmYesNo(const QString &aText)
{
    return NextAnswer(YesNo, aText);
}

void TScriptedNoticesAndQuestions::Warn(const QString &aText)
{
    fAsked.append({Warning, aText});
}

bool TScriptedNoticesAndQuestions::NextAnswer(TKind aKind, const QString &aText)
{
    fAsked.append({aKind, aText});
    // With no answer left, the question is still logged, the test fails and the caller gets false.
    if (fAnswers.isEmpty()) {
        ADD_FAILURE() << "No scripted answer for the question \"" << aText.toStdString() << "\"";
        return false;
    }
    return fAnswers.takeFirst();
}

void PrintTo(const TScriptedNoticesAndQuestions::TAsked &aAsked, std::ostream *aOut)
{
    // Ordered like TKind, which indexes it.
    static const char *const kinds[] = {"Info", "OkCancel", "YesNo", "Warning"};
    *aOut << kinds[aAsked.Kind] << " \"" << aAsked.Text.toStdString() << '"';
}
