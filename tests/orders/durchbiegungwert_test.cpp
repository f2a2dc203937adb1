// The bending value of an order: the value of option "A03", as a hand-edited order file may spell it.

#include "orders/kundenauftrag.h"

#include <gtest/gtest.h>

TEST(DurchbiegungWert, OptionCodeComparedLikeEveryOtherCode)
{
    const struct
    {
        const char *code1;
        const char *code2;
        double wert;
    } cases[] = {
        {"A03", "", 3.5},    {"a03", "A03", 3.5}, {"A03 ", "", 3.5},
        {"B01", "a03  ", 2}, {" A03", "A3", 0},   {"A033", "A0", 0},
    };
    for (const auto &c : cases) {
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromBytes(QByteArray("<LYROrder><Lens><options1><code>") + c.code1
                              + "</code><value>3,5</value></options1><options2><code>" + c.code2
                              + "</code><value>2</value></options2></Lens></LYROrder>");
        EXPECT_DOUBLE_EQ(a.DurchbiegungWert(), c.wert) << c.code1 << "|" << c.code2;
    }
}
