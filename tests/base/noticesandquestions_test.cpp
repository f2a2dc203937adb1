/*
 * Tests the scripted TNoticesAndQuestions used by other tests: answers queued with Answer go out
 * in order to each confirmation, and every notice or question is recorded with its kind and text.
 * Asking with nothing queued, or leaving a queued answer unused, raises a nonfatal gtest failure
 * that quotes the question or says the answer was never asked for.
 */
#include "support/scriptednoticesandquestions.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using TAsked = TScriptedNoticesAndQuestions::TAsked;

TEST(ScriptedNoticesAndQuestions, AnswersInOrderAndRecordsEverything)
{
    TScriptedNoticesAndQuestions script;
    script.Answer(true);
    script.Answer(false);
    // Calling through the base reference checks that the scripted class overrides the interface
    // methods.
    TNoticesAndQuestions &user = script;
    user.Inform(QStringLiteral("Bestellung wurde versendet"));
    // Takes the first queued answer, true; the next confirmation gets false, whether it is Yes/No
    // or Ok/Cancel.
    EXPECT_TRUE(user.ConfirmYesNo(QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?")));
    EXPECT_FALSE(user.ConfirmOkCancel(QStringLiteral("Weiter?")));
    user.Warn(QStringLiteral("Achtung"));
    const QList<TAsked> expected = {
        {TScriptedNoticesAndQuestions::Info, QStringLiteral("Bestellung wurde versendet")},
        {TScriptedNoticesAndQuestions::YesNo, QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?")},
        {TScriptedNoticesAndQuestions::OkCancel, QStringLiteral("Weiter?")},
        {TScriptedNoticesAndQuestions::Warning, QStringLiteral("Achtung")},
    };
    // Notices are recorded alongside questions, in call order, each with its kind.
    EXPECT_EQ(script.Asked(), expected);
}

TEST(ScriptedNoticesAndQuestions, AnUnscriptedQuestionFailsTheTest)
{
    // With nothing queued the call fails the test, and the failure text must contain the question;
    // the call itself returns false.
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedNoticesAndQuestions script;
            EXPECT_FALSE(script.ConfirmOkCancel(QStringLiteral("Wirklich?")));
        },
        "Wirklich?");
}

TEST(ScriptedNoticesAndQuestions, AnAnswerNeverAskedForFailsTheTest)
{
    // Answer alone cannot know the answer goes unused, so the failure comes when the script leaves
    // the block's scope.
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedNoticesAndQuestions script;
            script.Answer(true);
        },
        "never asked for");
}
