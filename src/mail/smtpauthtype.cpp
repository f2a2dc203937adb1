/*
 * Maps TSmtpAuthType ordinals to names and back through one table indexed by ordinal, so its order
 * must follow the enum.
 */
#include "mail/smtpauthtype.h"

#include "base/exceptions.h"

#include <array>

static const std::array<const char *, 9> kAuthTypeNames = {
    "AuthNone", "AuthPlain",      "AuthLogin",   "AuthCramMD5",     "AuthCramSha1",
    "AuthNtlm", "AuthAutoSelect", "AuthXOAuth2", "AuthOAuthBearer",
};

QString SmtpAuthTypeToString(int aAuthType)
{
    // Out-of-range ordinals raise instead of indexing past the table.
    if (aAuthType < 0 || aAuthType >= int(kAuthTypeNames.size()))
        RaiseError(QStringLiteral("SmtpAuthTypeToString"), QStringLiteral("Typ nicht vorhanden"));
    return QLatin1String(kAuthTypeNames[aAuthType]);
}

void SmtpAuthTypesToStrings(QStringList &aList)
{
    aList.clear();
    for (const char *name : kAuthTypeNames)
        aList.append(QLatin1String(name));
}

TSmtpAuthType StringToSmtpAuthType(const QString &aText)
{
    for (int i = 0; i < int(kAuthTypeNames.size()); ++i)
        if (aText.compare(QLatin1String(kAuthTypeNames[i]), Qt::CaseInsensitive) == 0)
            return TSmtpAuthType(i);
    // Unknown text, empty text included, falls back to LOGIN.
    return smtpAuthLogin;
}
