#pragma once
// The library's exception family and the argument checks that raise it.

#include <QString>
#include <stdexcept>

// The general exception base of this program is std::exception; messages are
// UTF-8 and start with "Class.Method".
QString ExceptionMessage(const std::exception &e);

// Failures raised by RaiseError and CheckObjectClass (catalogue, ZIP wrapper).
class EnxException : public std::runtime_error
{
public:
    explicit EnxException(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// An index or number outside its permitted range; not an EnxException.
class EnxArgumentOutOfRangeException : public std::out_of_range
{
public:
    explicit EnxArgumentOutOfRangeException(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// A required object argument that is missing; not an EnxException.
class EnxArgumentNilException : public std::invalid_argument
{
public:
    explicit EnxArgumentNilException(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The general exception class raised by the language objects, TnxFile.MoveFileToDir
// and the lens shape.
class EGeneralException : public std::runtime_error
{
public:
    explicit EGeneralException(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Raised where the original raised its toolkit's input/output error.
class EInOutError : public std::runtime_error
{
public:
    explicit EInOutError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Raised where the original raised its toolkit's conversion error (strict integers).
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Argument checks; context is "Class.Method" of the caller.
void CheckAssigned(const void *obj, const QString &context, const QString &argName);
void CheckIndexRange(qint64 value, qint64 min, qint64 max, const QString &context);
[[noreturn]] void RaiseIndexError(qint64 value, const QString &context, const QString &name);
[[noreturn]] void RaiseError(const QString &context, const QString &text);
bool IndexInRange(qint64 index, qint64 maxIndex);

// True when obj is a T (or derived); otherwise raises or returns false as asked.
template<class T, class O>
bool CheckObjectClass(const O *obj, const QString &className, const QString &context, bool raiseIfNil,
                      bool raiseIfWrongClass, const QString &objClassName = {})
{
    if (!obj) {
        if (raiseIfNil)
            RaiseError(context, QStringLiteral("aObject = nil"));
        return false;
    }
    if (dynamic_cast<const T *>(obj))
        return true;
    if (raiseIfWrongClass)
        RaiseError(context, QStringLiteral("Klasse ") + objClassName + QStringLiteral(" nicht vom Type ") + className);
    return false;
}
