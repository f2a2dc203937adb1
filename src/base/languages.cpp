/*
 * Holds one instance of each language object for the process; CreateLanguageObjects fills the
 * empty ones, and each accessor calls it on first use.
 */
#include "base/languages.h"

#include <memory>

namespace {

std::unique_ptr<TnxLanguageObjectDateTimeTools> gDateTimeTools;
std::unique_ptr<TnxLanguageObjectStandard> gStandard;
std::unique_ptr<TnxLanguageObjectGpl6> gGpl6;

} // namespace

void CreateLanguageObjects()
{
    GlobalActiveLanguage = nxLtDe;
    if (!gDateTimeTools)
        gDateTimeTools = std::make_unique<TnxLanguageObjectDateTimeTools>();
    if (!gStandard)
        gStandard = std::make_unique<TnxLanguageObjectStandard>();
    if (!gGpl6)
        gGpl6 = std::make_unique<TnxLanguageObjectGpl6>();
}

void ReleaseLanguageObjects()
{
    // After release, the next accessor call creates all three objects again and resets
    // GlobalActiveLanguage to German.
    gGpl6.reset();
    gStandard.reset();
    gDateTimeTools.reset();
}

TnxLanguageObjectDateTimeTools &LanguageDateTimeTools()
{
    if (!gDateTimeTools)
        CreateLanguageObjects();
    return *gDateTimeTools;
}

TnxLanguageObjectStandard &LanguageStandard()
{
    if (!gStandard)
        CreateLanguageObjects();
    return *gStandard;
}

TnxLanguageObjectGpl6 &LanguageGpl6()
{
    if (!gGpl6)
        CreateLanguageObjects();
    return *gGpl6;
}
