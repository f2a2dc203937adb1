/*
 * Checks the mapping between SMTP auth type ordinals and their names: names and ordinals
 * round-trip, out-of-range ordinals throw, and parsing ignores case but falls back to login for
 * any other text.
 */
#include "base/exceptions.h"
#include "mail/smtpauthtype.h"

#include <gtest/gtest.h>

TEST(SmtpAuthType, NamesInOrdinalOrder)
{
    // The stale first entry shows that the call replaces the list's content rather than appending
    // to it.
    QStringList names{QStringLiteral("stale")};
    SmtpAuthTypesToStrings(names);
    EXPECT_EQ(names, (QStringList{"AuthNone", "AuthPlain", "AuthLogin", "AuthCramMD5", "AuthCramSha1", "AuthNtlm",
                                  "AuthAutoSelect", "AuthXOAuth2", "AuthOAuthBearer"}));
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(SmtpAuthTypeToString(i), names[i]);
        EXPECT_EQ(StringToSmtpAuthType(names[i]), TSmtpAuthType(i));
    }
}

TEST(SmtpAuthType, UnknownOrdinalFails)
{
    // The nine names cover ordinals 0 to 8, so -1 and 9 lie just outside them.
    for (int ordinal : {-1, 9}) {
        try {
            SmtpAuthTypeToString(ordinal);
            ADD_FAILURE() << "no exception for " << ordinal;
        } catch (const EnxException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("SmtpAuthTypeToString -> Typ nicht vorhanden"));
        }
    }
}

TEST(SmtpAuthType, NamesIgnoreCaseAndOtherTextsSelectLogin)
{
    // The enum's own name and a name with a trailing space are not names here, so they fall back
    // to login like any other text.
    const struct
    {
        const char *text;
        TSmtpAuthType expected;
    } cases[] = {
        {"smtpAuthLogin", smtpAuthLogin}, // the settings default
        {"authlogin", smtpAuthLogin},       {"AUTHPLAIN", smtpAuthPlain},
        {"authcramsha1", smtpAuthCramSha1}, {"", smtpAuthLogin},
        {"AuthNone ", smtpAuthLogin},       {"irgendwas", smtpAuthLogin},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringToSmtpAuthType(QString::fromUtf8(c.text)), c.expected) << c.text;
}
