// Fuzz target: an SF6 package file as ZIP bytes, read and imported.
//
// A package that cannot be read is refused with EnxException; anything else that
// escapes the import is a fault.

#include "base/exceptions.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/sf6import.h"
#include "fuzzfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    const QString path = WriteFuzzFile(QStringLiteral("LYR-DE.ZIP"), FuzzBytes(aData, aSize));
    Tgpl6Dataobject root;
    try {
        LoadSf6Package(root, path);
    } catch (const EnxException &) {
        // refused: not a ZIP, damaged or empty
    }
    return 0;
}
