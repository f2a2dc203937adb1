#pragma once
// SMTP authentication methods and the names the settings and dialogs use for them.

#include <QString>
#include <QStringList>

// The ordinals are stored in settings by name; keep their order.
enum TSmtpAuthType {
    smtpAuthNone = 0,
    smtpAuthPlain = 1,
    smtpAuthLogin = 2,
    smtpAuthCramMD5 = 3,
    smtpAuthCramSha1 = 4,
    smtpAuthNtlm = 5,
    smtpAuthAutoSelect = 6,
    smtpAuthXOAuth2 = 7,
    smtpAuthOAuthBearer = 8,
};

// The name of an ordinal ("AuthLogin"); other ordinals raise EnxException.
QString SmtpAuthTypeToString(int aAuthType);
// Clears aList and fills it with the nine names in ordinal order.
void SmtpAuthTypesToStrings(QStringList &aList);
// The method whose name equals aText regardless of case; LOGIN for any other text.
TSmtpAuthType StringToSmtpAuthType(const QString &aText);
