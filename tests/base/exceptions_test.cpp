/*
 * Checks the checking and raising helpers: their messages name the method, join parts with " -> "
 * and CRLF, and each helper raises its own exception type.
 */
#include "base/exceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, CheckIndexRangeMessage)
{
    // Both bounds count as inside, so 1 and 10 pass and 11 raises.
    EXPECT_NO_THROW(CheckIndexRange(1, 1, 10, "TX.M"));
    EXPECT_NO_THROW(CheckIndexRange(10, 1, 10, "TX.M"));
    try {
        CheckIndexRange(11, 1, 10, "TX.M");
        FAIL();
    } catch (const EnxArgumentOutOfRangeException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("TX.M -> Index out of Range \r\n\r\n Index:11 MinValue:1 MaxValue:10"));
    }
}

TEST(Exceptions, MessagesAndFamily)
{
    try {
        CheckAssigned(nullptr, "TnxFile.SaveStream", "aStream");
        FAIL();
    } catch (const std::invalid_argument &e) { // an argument exception, not EnxException
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("TnxFile.SaveStream\r\n\r\naStream = NIL"));
    }
    try {
        RaiseIndexError(-1, "T.M", "aIndex");
        FAIL();
    } catch (const std::out_of_range &e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("T.M -> Index out of Range \r\n\r\naIndex:-1"));
    }
    try {
        RaiseError("T.M", "Fehler ä");
        FAIL();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("T.M -> Fehler ä"));
    }
    // The upper bound counts as inside: 0 with 0 passes, while -1 and 6 with 5 fail.
    EXPECT_TRUE(IndexInRange(0, 0));
    EXPECT_FALSE(IndexInRange(-1, 5));
    EXPECT_FALSE(IndexInRange(6, 5));
}

namespace {
struct Base
{
    virtual ~Base() = default;
};
struct Derived : Base
{
};
struct Other : Base
{
};
} // namespace

TEST(Exceptions, CheckObjectClass)
{
    Derived d;
    Other o;
    EXPECT_TRUE(CheckObjectClass<Derived>(static_cast<Base *>(&d), "Derived", "T.M", true, true));
    // With the last flag false, a class mismatch returns false instead of raising; with the fourth
    // argument false, a null pointer also returns false without raising.
    EXPECT_FALSE(CheckObjectClass<Derived>(static_cast<Base *>(&o), "Derived", "T.M", true, false));
    EXPECT_FALSE(CheckObjectClass<Derived>(static_cast<Base *>(nullptr), "Derived", "T.M", false, true));
    try {
        // The extra text is the class name the message shows.
        CheckObjectClass<Derived>(static_cast<Base *>(&o), "Derived", "T.M", true, true, "Other");
        FAIL();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("T.M -> Klasse Other nicht vom Type Derived"));
    }
}
