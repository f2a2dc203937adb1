// Fuzz target: the reader of an order file, and the file a save would write from what it read.
//
// Reading may refuse a file, but what it accepts is saved and read again, twice. The first
// save may tidy what was read (an axis without cylinder is left out, and then the cylinder's
// "0.00" too); from then on a save must give the same bytes, or every save of the order
// would change it further.

#include "base/textcodec.h"
#include "fuzzfiles.h"
#include "orders/kundenauftrag.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The bytes LYRXmlSaveToFile writes.
QByteArray SavedBytes(TLYROrderKundenAuftrag &aAuftrag)
{
    return EncodeAnsiLines({aAuftrag.GetXmlString()});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    TLYROrderKundenAuftrag gelesen;
    try {
        gelesen.LYRXmlLoadFromBytes(FuzzBytes(aData, aSize));
    } catch (const std::exception &) {
        return 0; // refused as damaged
    }
    if (gelesen.Beschaedigt())
        return 0; // shown as damaged, never saved
    // What the order list shows of an order.
    gelesen.RefraRechtsString();
    gelesen.RefraLinksString();
    gelesen.GlasKomplettString();
    gelesen.Bestellstatusstring();

    TLYROrderKundenAuftrag zweites;
    zweites.LYRXmlLoadFromBytes(SavedBytes(gelesen));
    if (zweites.Beschaedigt()) {
        std::fprintf(stderr, "A saved order reads as damaged\n");
        std::abort();
    }
    const QByteArray zweiteSicherung = SavedBytes(zweites);
    TLYROrderKundenAuftrag drittes;
    drittes.LYRXmlLoadFromBytes(zweiteSicherung);
    const QByteArray dritteSicherung = SavedBytes(drittes);
    if (dritteSicherung != zweiteSicherung) {
        std::fprintf(stderr, "Saved order changes when it is read and saved again:\n%s\n%s\n",
                     zweiteSicherung.constData(), dritteSicherung.constData());
        std::abort();
    }
    return 0;
}
