#include "base/nxxmltext.h"

void RestoreEscapedLineBreaks(QString &text)
{
    // Both begin with "&#", which has no case; most texts have no "&" left at all.
    const auto hasCharacterReference = [&text] {
        for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 1))
            if (text.at(i + 1) == u'#')
                return true;
        return false;
    };
    if (!hasCharacterReference())
        return;
    text.replace(QStringLiteral("&#13;"), QStringLiteral("\r"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&#10;"), QStringLiteral("\n"), Qt::CaseInsensitive);
}
