#pragma once
// Language object of the names of relative date periods (today, next week, last year).

#include "base/languagetableobject.h"

// The items in ordinal order; an item's index is its ordinal.
#define NX_LANGUAGE_ITEMS_DATETIMETOOLS(X) \
    X(nxLng_nxdtpNichtDefiniert) \
    X(nxLng_nxdtpDayThis) \
    X(nxLng_nxdtpDayNext) \
    X(nxLng_nxdtpDayNextNext) \
    X(nxLng_nxdtpDayBefore) \
    X(nxLng_nxdtpDayBeforeBefore) \
    X(nxLng_nxdtpWeekThis) \
    X(nxLng_nxdtpWeekNext) \
    X(nxLng_nxdtpWeekNextNext) \
    X(nxLng_nxdtpWeekBefore) \
    X(nxLng_nxdtpWeekBeforeBefore) \
    X(nxLng_nxdtpMonthThis) \
    X(nxLng_nxdtpMonthNext) \
    X(nxLng_nxdtpMonthNextNext) \
    X(nxLng_nxdtpMonthBefore) \
    X(nxLng_nxdtpMonthBeforeBefore) \
    X(nxLng_nxdtpYearThis) \
    X(nxLng_nxdtpYearNext) \
    X(nxLng_nxdtpYearNextNext) \
    X(nxLng_nxdtpYearBefore) \
    X(nxLng_nxdtpYearBeforeBefore)

enum TnxLanguageItems_DateTimeTools : int { NX_LANGUAGE_ITEMS_DATETIMETOOLS(NX_LANGUAGE_ITEM_VALUE) };

class TnxLanguageObjectDateTimeTools final : public TnxLanguageItemObject<TnxLanguageItems_DateTimeTools>
{
public:
    TnxLanguageObjectDateTimeTools();
};
