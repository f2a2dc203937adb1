/*
 * Builds the library's exception classes from QString messages and provides checks that raise them
 * with a "context" prefix followed by a standard text. The constructors store the message through
 * toStdString. ExceptionMessage reads what() back as UTF-8, so text from QString round-trips.
 */
#include "base/exceptions.h"

QString ExceptionMessage(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

EnxException::EnxException(const QString &message) : std::runtime_error(message.toStdString()) {}
EnxArgumentOutOfRangeException::EnxArgumentOutOfRangeException(const QString &message)
    : std::out_of_range(message.toStdString())
{
}
EnxArgumentNilException::EnxArgumentNilException(const QString &message) : std::invalid_argument(message.toStdString())
{
}
EGeneralException::EGeneralException(const QString &message) : std::runtime_error(message.toStdString()) {}
EInOutError::EInOutError(const QString &message) : std::runtime_error(message.toStdString()) {}
EConvertError::EConvertError(const QString &message) : std::runtime_error(message.toStdString()) {}

static const QString kTwoLineBreaks = QStringLiteral("\r\n\r\n");

void CheckAssigned(const void *obj, const QString &context, const QString &argName)
{
    if (!obj)
        throw EnxArgumentNilException(context + kTwoLineBreaks + argName + QStringLiteral(" = NIL"));
}

void CheckIndexRange(qint64 value, qint64 min, qint64 max, const QString &context)
{
    // Both bounds are inclusive; e.g. value 5 with min 0 and max 4 raises a message ending "
    // Index:5 MinValue:0 MaxValue:4".
    if (value < min || value > max)
        throw EnxArgumentOutOfRangeException(context + QStringLiteral(" -> Index out of Range ") + kTwoLineBreaks
                                             + QStringLiteral(" Index:") + QString::number(value)
                                             + QStringLiteral(" MinValue:") + QString::number(min)
                                             + QStringLiteral(" MaxValue:") + QString::number(max));
}

void RaiseIndexError(qint64 value, const QString &context, const QString &name)
{
    throw EnxArgumentOutOfRangeException(context + QStringLiteral(" -> Index out of Range ") + kTwoLineBreaks + name
                                         + QLatin1Char(':') + QString::number(value));
}

void RaiseError(const QString &context, const QString &text)
{
    throw EnxException(context + QStringLiteral(" -> ") + text);
}

bool IndexInRange(qint64 index, qint64 maxIndex)
{
    // maxIndex is inclusive, so a list of n entries is checked with n - 1; any negative index is
    // out.
    return index >= 0 && index <= maxIndex;
}
