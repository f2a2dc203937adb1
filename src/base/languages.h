#pragma once
// The process-wide language objects and their creation and release.

#include "base/languageobjectdatetimetools.h"
#include "base/languageobjectgpl6.h"
#include "base/languageobjectstandard.h"

// Sets GlobalActiveLanguage to German, then creates the objects for date periods, general
// words and the catalogue, in this order. Objects that exist already are kept.
void CreateLanguageObjects();
// Frees the objects in reverse order of creation.
void ReleaseLanguageObjects();

// The instances. When CreateLanguageObjects has not run, the first use creates them, so
// library code and its tests work without the program's start-up.
TnxLanguageObjectDateTimeTools &LanguageDateTimeTools();
TnxLanguageObjectStandard &LanguageStandard();
TnxLanguageObjectGpl6 &LanguageGpl6();
