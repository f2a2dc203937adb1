#include "orders/kundenauftragxml.h"

#include "base/nxxmlparser.h"
#include "base/nxxmlpathtable.h"
#include "base/nxxmlplainscanner.h"
#include "base/stringhelpers.h"
#include "base/valuetext.h"
#include "base/xmlwrite.h"
#include "orders/kundenauftragwerte.h"

#include <array>
#include <limits>
#include <optional>

namespace {

using TWerte = TLYROrderKundenauftragWerte;

// Dates at or below half a second are "no date".
constexpr double kHalfSecond = 1.0 / 172800.0;

QString BoolText(bool value)
{
    return QString(BoolDigit(value));
}

template<class Text>
bool BoolFromText(Text text)
{
    return ParseInteger(text) > 0;
}

QString DateTimeText(TDateTime value)
{
    if (!(value > kHalfSecond))
        return {};
    return DateTimeFromDays(value).toString(QStringLiteral("yyyyMMddHHmm"));
}

// Read by position: yyyymmddhhnnss, a missing part counts as 0.
template<class Text>
TDateTime DateTimeFromText(Text text)
{
    const auto part = [&text](int from, int length) { return int(ParseInteger(text.mid(from, length))); };
    const int year = part(0, 4), month = part(4, 2), day = part(6, 2);
    const int hour = part(8, 2), minute = part(10, 2), second = part(12, 2);
    TDateTime value = 0;
    if (year != 0 || month != 0 || day != 0) {
        const QDate date(year, month, day);
        if (date.isValid())
            value = DaysFromDate(date);
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return 0;
    return value + (hour * 3600 + minute * 60 + second) / 86400.0;
}

QString TextElement(const QString &name, const QString &text)
{
    return XmlElement(name, {}, text, xcText);
}

QString ParentElement(const QString &name, const QString &children, const QString &attributes = {})
{
    return XmlElement(name, attributes, children, xcElements);
}

// An axis without cylinder and a base without prism mean nothing and are left out.
QString RefractionElement(const QString &name, const TLYROrderAuge &s)
{
    const bool sphereEmpty = IsZeroValue(s.Sph) && IsZeroValue(s.Cyl) && IsZeroValue(s.Add) && s.Achse == 0;
    const QString cylinder = TextElement(QStringLiteral("power"),
                                         FormatFixed(s.Cyl, 2, true, IsZeroValue(s.Cyl) && s.Achse == 0))
                             + TextElement(QStringLiteral("axis"),
                                           IsZeroValue(s.Cyl) ? QString() : FormatFixed(s.Achse, 0));
    return ParentElement(name, TextElement(QStringLiteral("sphere"), FormatFixed(s.Sph, 2, true, sphereEmpty))
                                   + ParentElement(QStringLiteral("cylinder"), cylinder)
                                   + TextElement(QStringLiteral("addition"), FormatFixed(s.Add, 2, false, true))
                                   + TextElement(QStringLiteral("prism"),
                                                 FormatFixed(s.Prisma, 2, true, IsZeroValue(s.Prisma) && s.Basis == 0))
                                   + TextElement(QStringLiteral("base"),
                                                 IsZeroValue(s.Prisma) ? QString() : FormatFixed(s.Basis, 0))
                                   + TextElement(QStringLiteral("PD"), FormatFixed(s.Pd, 1, false, true)));
}

QString DiameterElement(const QString &name, const Tgpl6Durchmesser &dm)
{
    const auto value = [](qint32 v) { return v != 0 ? QString::number(v) : QString(); };
    return ParentElement(name, TextElement(QStringLiteral("value1"), value(dm.dm1))
                                   + TextElement(QStringLiteral("value2"), value(dm.dm2))
                                   + TextElement(QStringLiteral("elliptic"), BoolText(dm.elliptisch)));
}

QString NameCodeElement(const QString &name, const QString &itemName, const QString &code)
{
    return ParentElement(name,
                         TextElement(QStringLiteral("name"), itemName) + TextElement(QStringLiteral("code"), code));
}

QString OptionElement(const QString &name, const QString &itemName, const QString &code, double value)
{
    return ParentElement(name, TextElement(QStringLiteral("name"), itemName) + TextElement(QStringLiteral("code"), code)
                                   + TextElement(QStringLiteral("value"), FormatFixed(value, 1, false, false)));
}

// What the reader does with the content of an element, by its path: plain functions, one
// for each field and kind of text, so that a look-up in the table leads straight to the field.
// The ASCII text of the plain scanner is read from its bytes.
struct TContentReader
{
    void (*Ascii)(TWerte &, QLatin1StringView);
    void (*Wide)(TWerte &, QStringView);
};

// An ASCII text as a string; one equal to a text read before shares its memory. Many orders
// hold the same names and codes of lenses, coatings and colours: thousands of orders then
// hold one copy, and reading them makes none. A few slots by length and outer letters, each
// keeping the last text that came to it.
QString SharedText(QLatin1StringView aText)
{
    if (aText.isEmpty())
        return aText.toString();
    constexpr size_t kSlots = 64;
    thread_local std::array<QString, kSlots> kept;
    const size_t slot = size_t(aText.size()) * 31 + uchar(aText.front().toLatin1()) * 7
                        + uchar(aText.back().toLatin1());
    QString &text = kept[slot % kSlots];
    if (text != aText)
        text = aText.toString();
    return text;
}

QString TextOf(QStringView aText)
{
    return aText.toString();
}

QString TextOf(QLatin1StringView aText)
{
    return SharedText(aText);
}

// The readers of the fields, for either kind of text.
template<auto Set>
constexpr auto Text = [](TWerte &o, auto v) { (o.*Set)(TextOf(v)); };
template<auto Set>
constexpr auto Decimal = [](TWerte &o, auto v) { (o.*Set)(ParseDecimal(v)); };
template<auto Set>
constexpr auto Integer = [](TWerte &o, auto v) { (o.*Set)(qint32(ParseInteger(v))); };
template<auto Set>
constexpr auto Boolean = [](TWerte &o, auto v) { (o.*Set)(BoolFromText(v)); };
template<auto Set>
constexpr auto Date = [](TWerte &o, auto v) { (o.*Set)(DateTimeFromText(v)); };

// Reads one part of a diameter (1, 2 or 0 for elliptic) through the side's getter and setter.
template<auto Get, auto Set, int Part>
constexpr auto DiameterPart = [](TWerte &o, auto v) {
    Tgpl6Durchmesser dm = (o.*Get)();
    if constexpr (Part == 1)
        dm.dm1 = qint32(ParseInteger(v));
    else if constexpr (Part == 2)
        dm.dm2 = qint32(ParseInteger(v));
    else
        dm.elliptisch = BoolFromText(v);
    (o.*Set)(dm);
};

// Reads one value of an eye: the order's eye and the eye's field.
using TEye = TLYROrderAuge &(TWerte::*)();
template<TEye Eye, auto Field>
constexpr auto EyeDecimal = [](TWerte &o, auto v) { (o.*Eye)().*Field = ParseDecimal(v); };
template<TEye Eye, auto Field>
constexpr auto EyeInteger = [](TWerte &o, auto v) { (o.*Eye)().*Field = qint32(ParseInteger(v)); };

// The refraction of one eye, and its fitting height in the frame.
template<TEye Eye, class Add>
void AddEyeReaders(const Add &add, const char *side, const char *letter)
{
    const auto path = [side](const char *field) { return QByteArray("refraction/") + side + '/' + field; };
    add(path("sphere"), EyeDecimal<Eye, &TLYROrderAuge::Sph>);
    add(path("cylinder/power"), EyeDecimal<Eye, &TLYROrderAuge::Cyl>);
    add(path("cylinder/axis"), EyeInteger<Eye, &TLYROrderAuge::Achse>);
    add(path("addition"), EyeDecimal<Eye, &TLYROrderAuge::Add>);
    add(path("prism"), EyeDecimal<Eye, &TLYROrderAuge::Prisma>);
    add(path("base"), EyeInteger<Eye, &TLYROrderAuge::Basis>);
    add(path("PD"), EyeDecimal<Eye, &TLYROrderAuge::Pd>);
    add(QByteArray("Frame/") + letter + "Hoehe", EyeDecimal<Eye, &TLYROrderAuge::Hoehe>);
}

const TnxXMLPathTable<TContentReader> &ContentReaders()
{
    static const TnxXMLPathTable<TContentReader> readers = [] {
        TnxXMLPathTable<TContentReader> r;
        const auto add = [&r](const QByteArray &path, auto reader) {
            // Spelt as the program writes them, which the table finds quickest.
            r.Insert(QStringLiteral("/LYROrder/") + QString::fromLatin1(path), TContentReader{reader, reader});
        };
        // Written by the program and not read: they come from other values of the order.
        const auto unread = [&r](const QByteArray &path) {
            r.InsertWithoutValue(QStringLiteral("/LYROrder/") + QString::fromLatin1(path));
        };
        add("order-id", Integer<&TWerte::SetAuftragsNr>);
        add("orderdetails/kommision", Text<&TWerte::SetKommission>);
        add("orderdetails/Bestellstatus",
            [](TWerte &o, auto v) { o.SetBestellStatus(BestellstatusFromCode(ParseInteger(v))); });
        add("orderdetails/ErstelltAm", Date<&TWerte::SetErstelltAm>);
        add("orderdetails/GeaendertAm", Date<&TWerte::SetGeaendertAm>);
        add("orderdetails/BestelltAm", Date<&TWerte::SetBestelltAm>);
        add("lens/code", Text<&TWerte::SetGlasEDV>);
        add("lens/name", Text<&TWerte::SetGlasName>);
        add("lens/diameter/right/value1", DiameterPart<&TWerte::RDM, &TWerte::SetRDM, 1>);
        add("lens/diameter/right/value2", DiameterPart<&TWerte::RDM, &TWerte::SetRDM, 2>);
        add("lens/diameter/right/elliptic", DiameterPart<&TWerte::RDM, &TWerte::SetRDM, 0>);
        add("lens/diameter/left/value1", DiameterPart<&TWerte::LDM, &TWerte::SetLDM, 1>);
        add("lens/diameter/left/value2", DiameterPart<&TWerte::LDM, &TWerte::SetLDM, 2>);
        add("lens/diameter/left/elliptic", DiameterPart<&TWerte::LDM, &TWerte::SetLDM, 0>);
        add("lens/coating/name", Text<&TWerte::SetVergName>);
        add("lens/coating/code", Text<&TWerte::SetVergEDV>);
        add("lens/LO2", Boolean<&TWerte::SetLo2>);
        add("lens/color/name", Text<&TWerte::SetFarbName>);
        add("lens/color/code", Text<&TWerte::SetFarbEDV>);
        add("lens/options1/name", Text<&TWerte::SetOption1Name>);
        add("lens/options1/code", Text<&TWerte::SetOption1Edv>);
        add("lens/options1/value", Decimal<&TWerte::SetOption1Wert>);
        add("lens/options2/name", Text<&TWerte::SetOption2Name>);
        add("lens/options2/code", Text<&TWerte::SetOption2Edv>);
        add("lens/options2/value", Decimal<&TWerte::SetOption2Wert>);
        add("lens/options3/name", Text<&TWerte::SetOption3Name>);
        add("lens/options3/code", Text<&TWerte::SetOption3Edv>);
        add("lens/options3/value", Decimal<&TWerte::SetOption3Wert>);
        AddEyeReaders<&TWerte::Rechts>(add, "right", "R");
        AddEyeReaders<&TWerte::Links>(add, "left", "L");
        add("Frame/FSW", Decimal<&TWerte::SetFassungsscheibenwinkel>);
        add("Frame/FVN", Decimal<&TWerte::SetFassungsvorneigung>);
        add("Frame/HSA", Decimal<&TWerte::SetHSA>);
        add("EKPreise/EKGlasR", Decimal<&TWerte::SetEKPreisGlasR>);
        add("EKPreise/EKGlasL", Decimal<&TWerte::SetEKPreisGlasL>);
        add("EKPreise/EKVergR", Decimal<&TWerte::SetEKPreisVergR>);
        add("EKPreise/EKVergL", Decimal<&TWerte::SetEKPreisVergL>);
        add("EKPreise/EKFarbR", Decimal<&TWerte::SetEKPreisFarbR>);
        add("EKPreise/EKFarbL", Decimal<&TWerte::SetEKPreisFarbL>);
        add("EKPreise/EKOpt1R", Decimal<&TWerte::SetEKPreisOpt1R>);
        add("EKPreise/EKOpt1L", Decimal<&TWerte::SetEKPreisOpt1L>);
        add("EKPreise/EKOpt2R", Decimal<&TWerte::SetEKPreisOpt2R>);
        add("EKPreise/EKOpt2L", Decimal<&TWerte::SetEKPreisOpt2L>);
        add("EKPreise/EKOpt3R", Decimal<&TWerte::SetEKPreisOpt3R>);
        add("EKPreise/EKOpt3L", Decimal<&TWerte::SetEKPreisOpt3L>);
        add("Tracer/Fertigrandung", Boolean<&TWerte::SetFertigrandung>);
        for (const char *const copy : {"PdR", "PdL", "HoeheR", "HoeheL"})
            unread(QByteArray("Tracer/") + copy);
        add("Tracer/ScheibenBreite", Decimal<&TWerte::SetScheibenBreite>);
        add("Tracer/ScheibenHoehe", Decimal<&TWerte::SetScheibenHoehe>);
        add("Tracer/AZG", Decimal<&TWerte::SetAZG>);
        add("Tracer/FassungsTyp", [](TWerte &o, auto v) { o.SetFassungstyp(FassungstypFromCode(ParseInteger(v))); });
        add("Tracer/Poliert", Boolean<&TWerte::SetGlasPoliert>);
        add("Tracer/Mindestranddicke", Decimal<&TWerte::SetMindestranddicke>);
        add("Tracer/Tracerdata128", Text<&TWerte::SetTracerdata128>);
        add("Tracer/TracerdataNidek", Text<&TWerte::SetTracerdataNidek>);
        add("Individual/Progression", Integer<&TWerte::SetProgression>);
        add("Individual/Inset", Decimal<&TWerte::SetInset>);
        add("Individual/Designtyp", Text<&TWerte::SetDesigntyp>);
        add("Individual/ReadDistance", Decimal<&TWerte::SetReadDistance>);
        add("Individual/Gravur", Text<&TWerte::SetGravur>);
        add("comment", Text<&TWerte::SetKommentar>);
        add("protokoll", Text<&TWerte::SetProtokoll>);
        add("memo", Text<&TWerte::SetNotiz>);
        return r;
    }();
    return readers;
}

// Reads an order document into the values, from the full parser's parts or from the plain
// scanner, and what decides whether it is whole. It follows the open elements through the
// table node by node, so no path is compared.
class TOrderReader final : public TnxXMLPartHandler, public TnxXMLPlainHandler
{
public:
    using TNode = TnxXMLPathTable<TContentReader>::TNode;
    // An open element the table holds, or the document above the root: where it stands in the
    // table, and the child of it found last, where the search for the next one starts.
    struct TOpen
    {
        const TNode *Node;
        const TNode *LastChild;
    };

    explicit TOrderReader(TWerte &aWerte) : fWerte(aWerte), fNodes(Nodes()) { fOpen[0] = {&fNodes.Document, nullptr}; }

    void OnPart(const TnxXMLPart &aPart) override
    {
        switch (aPart.Type) {
        case ptStartTag:
        case ptEmptyTag:
            // Once per tag: its attributes follow as parts of their own.
            if (aPart.AttribName.isEmpty())
                StartTag(aPart.Element, aPart.Type == ptEmptyTag);
            else
                Attribute(aPart.AttribName, aPart.AttribValue);
            break;
        case ptContent:
        case ptCData:
            OnText(aPart.Value);
            break;
        case ptEndTag:
            OnEndTag();
            break;
        }
    }

    bool OnStartTag(QLatin1StringView aName, bool aEmpty) override { return StartTag(aName, aEmpty); }
    void OnAttribute(QLatin1StringView aName, QLatin1StringView aValue) override { Attribute(aName, aValue); }
    void OnText(QStringView aText) override { ReadText(aText, &TContentReader::Wide); }
    void OnAsciiText(QLatin1StringView aText) override { ReadText(aText, &TContentReader::Ascii); }
    void OnEndTag() override
    {
        if (fUnbekannt > 0)
            --fUnbekannt;
        else if (fTop != fOpen.data())
            --fTop;
    }

    // True for a whole order: a document well-formed to its end (aComplete), the root
    // "LYROrder" and an order-id above 0 that fits the number.
    bool WholeOrder(bool aComplete) const
    {
        return aComplete && fOrderRoot && fOrderIdRead && *fOrderIdRead > 0
               && *fOrderIdRead <= std::numeric_limits<qint32>::max();
    }

private:
    // Names and the side without regard to case, ASCII ones without the full case folding.
    template<class Text>
    static bool Same(Text aText, QStringView aKnown)
    {
        return XmlNamesEqual(aText, aKnown);
    }

    // The text of the innermost element through the reader of its kind of text.
    template<class Text, class Read>
    void ReadText(Text aText, Read TContentReader::*aRead)
    {
        if (fUnbekannt > 0)
            return;
        ReadContent(fTop->Node, aText, aRead);
    }

    // The text of the element at aNode, which the table holds (the document holds none).
    template<class Text, class Read>
    void ReadContent(const TNode *aNode, Text aText, Read TContentReader::*aRead)
    {
        const TContentReader *reader = aNode->Value();
        if (!reader)
            return;
        (reader->*aRead)(fWerte, aText);
        if (aNode == fNodes.OrderId)
            fOrderIdRead = ParseInteger(aText);
    }

public:
    // The program writes the elements in the table's order: the next one there is mostly the
    // next one in the file.
    QLatin1StringView ExpectedStartTag()
    {
        fExpected = fUnbekannt == 0 ? fTop->Node->NextChild(fTop->LastChild) : nullptr;
        return fExpected ? fExpected->StartTag() : QLatin1StringView();
    }
    // Elements the program leaves out when empty: the one after it in the table.
    QLatin1StringView OtherExpectedStartTag()
    {
        fExpected = fTop->Node->NextChild(fExpected);
        return fExpected ? fExpected->StartTag() : QLatin1StringView();
    }
    // Called for nearly every tag, inside the scanner's loop.
    Q_ALWAYS_INLINE bool OnExpectedStartTag()
    {
        Root(fExpected->StartTag().chopped(1));
        return Enter(fExpected, false);
    }
    // The same for an element of plain text alone, read with its end tag: entered as an empty
    // tag, which opens nothing.
    Q_ALWAYS_INLINE void OnExpectedTextElement(QLatin1StringView aText)
    {
        Root(fExpected->StartTag().chopped(1));
        if (Enter(fExpected, true) && !aText.isEmpty())
            ReadContent(fExpected, aText, &TContentReader::Ascii);
    }

private:
    // A tag where nothing is open yet is the root, which names an order document.
    template<class Name>
    Q_ALWAYS_INLINE void Root(Name aName)
    {
        if (fTop == fOpen.data() && fUnbekannt == 0)
            fOrderRoot = Same(aName, u"lyrorder");
    }

    // True when the element's texts are read.
    template<class Name>
    bool StartTag(Name aName, bool aEmpty)
    {
        Root(aName);
        return Enter(fUnbekannt == 0 ? fTop->Node->Child(aName, fTop->LastChild) : nullptr, aEmpty);
    }

    // The tag just read stands at aTag in the table (null when it holds none there).
    Q_ALWAYS_INLINE bool Enter(const TNode *aTag, bool aEmpty)
    {
        fTag = aTag;
        if (fTag)
            fTop->LastChild = fTag;
        if (!aEmpty) {
            if (fTag && fTop + 1 != fOpen.data() + fOpen.size())
                *++fTop = {fTag, nullptr};
            else
                ++fUnbekannt;
        }
        return fTag && fTag->Value();
    }

    template<class Text>
    void Attribute(Text aName, Text aValue)
    {
        if (fTag == fNodes.Lens && Same(aName, u"side"))
            ReadSide(aValue);
    }

    template<class Text>
    void ReadSide(Text aSide)
    {
        if (Same(aSide, u"both")) {
            fWerte.SetRVorhanden(true);
            fWerte.SetLVorhanden(true);
        } else if (Same(aSide, u"right")) {
            fWerte.SetRVorhanden(true);
        } else if (Same(aSide, u"left")) {
            fWerte.SetLVorhanden(true);
        }
    }

    // Above the root, and the elements the reader looks at besides their content; found once.
    struct TNodes
    {
        const TNode &Document = ContentReaders().Root();
        const TNode *const Lens = Document.Child(u"LYROrder")->Child(u"lens");
        const TNode *const OrderId = Document.Child(u"LYROrder")->Child(u"order-id");
    };
    static const TNodes &Nodes()
    {
        static const TNodes nodes;
        return nodes;
    }

    TWerte &fWerte;
    const TNodes &fNodes;
    // The document and the open elements inside it that the table holds, up to fTop; deeper
    // than the table's paths, elements are only counted, in fUnbekannt, as are those below an
    // element it does not hold.
    std::array<TOpen, 16> fOpen;
    TOpen *fTop = fOpen.data();
    int fUnbekannt = 0;
    // Where the last tag stands, for its attributes.
    const TNode *fTag = nullptr;
    // The tag ExpectedStartTag named last.
    const TNode *fExpected = nullptr;
    bool fOrderRoot = false;
    // As written, before it is cut to the field's size.
    std::optional<qint64> fOrderIdRead;
};

} // namespace

bool KundenauftragAusXml(const QByteArray &aBytes, TLYROrderKundenauftragWerte &aWerte)
{
    // The program's own files are read straight from their bytes. Any other document is read
    // again from its start by the full parser: the parts read so far are those it reports
    // first, each sets a value it sets again, so the values end as if it alone had read them.
    // The store reads thousands of orders one after the other: one scanner and one parser
    // serve them all, and what a huge foreign file made large is given back.
    constexpr qsizetype kBehalten = qsizetype(1) << 20;
    thread_local TnxXMLPlainScanner scanner;
    TOrderReader plain(aWerte);
    const bool plainComplete = scanner.ScanAll(aBytes, plain);
    if (aBytes.size() > kBehalten)
        scanner = TnxXMLPlainScanner();
    if (plainComplete)
        return plain.WholeOrder(true);
    thread_local TnxXMLParser parser;
    parser.LoadFromBuffer(aBytes);
    TOrderReader reader(aWerte);
    // Only a whole document is an order: a file cut short by a full disk reads
    // well up to the cut and would go out without the rest.
    const bool complete = parser.ScanAll(reader);
    if (aBytes.size() > kBehalten)
        parser.Clear();
    return reader.WholeOrder(complete);
}

QString KundenauftragXml(const TLYROrderKundenauftragWerte &w)
{
    QString side;
    if (w.RVorhanden() && w.LVorhanden())
        side = QStringLiteral("both");
    else if (w.RVorhanden())
        side = QStringLiteral("right");
    else if (w.LVorhanden())
        side = QStringLiteral("left");

    const QString orderdetails = TextElement(QStringLiteral("kommision"), w.Kommission())
                                 + TextElement(QStringLiteral("Bestellstatus"),
                                               QString::number(BestellstatusCode(w.BestellStatus())))
                                 + TextElement(QStringLiteral("ErstelltAm"), DateTimeText(w.ErstelltAm()))
                                 + TextElement(QStringLiteral("GeaendertAm"), DateTimeText(w.GeaendertAm()))
                                 + TextElement(QStringLiteral("BestelltAm"), DateTimeText(w.BestelltAm()));
    const QString lens = TextElement(QStringLiteral("code"), w.GlasEDV())
                         + TextElement(QStringLiteral("name"), w.GetGlasName())
                         + ParentElement(QStringLiteral("diameter"),
                                         DiameterElement(QStringLiteral("right"), w.RDM())
                                             + DiameterElement(QStringLiteral("left"), w.LDM()))
                         + NameCodeElement(QStringLiteral("coating"), w.VergName(), w.VergEDV())
                         + TextElement(QStringLiteral("LO2"), BoolText(w.Lo2()))
                         + NameCodeElement(QStringLiteral("color"), w.FarbName(), w.FarbEDV())
                         + OptionElement(QStringLiteral("options1"), w.Option1Name(), w.Option1Edv(), w.Option1Wert())
                         + OptionElement(QStringLiteral("options2"), w.Option2Name(), w.Option2Edv(), w.Option2Wert())
                         + OptionElement(QStringLiteral("options3"), w.Option3Name(), w.Option3Edv(), w.Option3Wert());
    const QString refraction = RefractionElement(QStringLiteral("right"), w.Rechts())
                               + RefractionElement(QStringLiteral("left"), w.Links());
    const auto fixed1 = [](const char *name, double v) {
        return TextElement(QString::fromLatin1(name), FormatFixed(v, 1, false, false));
    };
    const auto fixed2 = [](const char *name, double v) {
        return TextElement(QString::fromLatin1(name), FormatFixed(v, 2, false, false));
    };
    const auto general = [](const char *name, double v) {
        return TextElement(QString::fromLatin1(name), FormatGeneral(v));
    };
    const QString frame = fixed1("RHoehe", w.RHoehe()) + fixed1("LHoehe", w.LHoehe())
                          + fixed1("FSW", w.Fassungsscheibenwinkel()) + fixed1("FVN", w.Fassungsvorneigung())
                          + fixed1("HSA", w.HSA());
    const QString prices = fixed2("EKGlasR", w.EKPreisGlasR()) + fixed2("EKGlasL", w.EKPreisGlasL())
                           + fixed2("EKVergR", w.EKPreisVergR()) + fixed2("EKVergL", w.EKPreisVergL())
                           + fixed2("EKFarbR", w.EKPreisFarbR()) + fixed2("EKFarbL", w.EKPreisFarbL())
                           + fixed2("EKOpt1R", w.EKPreisOpt1R()) + fixed2("EKOpt1L", w.EKPreisOpt1L())
                           + fixed2("EKOpt2R", w.EKPreisOpt2R()) + fixed2("EKOpt2L", w.EKPreisOpt2L())
                           + fixed2("EKOpt3R", w.EKPreisOpt3R()) + fixed2("EKOpt3L", w.EKPreisOpt3L());
    const QString tracer = TextElement(QStringLiteral("Fertigrandung"), BoolText(w.Fertigrandung()))
                           + general("PdR", w.RPd()) + general("PdL", w.LPd()) + general("HoeheR", w.RHoehe())
                           + general("HoeheL", w.LHoehe()) + general("ScheibenBreite", w.ScheibenBreite())
                           + general("ScheibenHoehe", w.ScheibenHoehe()) + general("AZG", w.AZG())
                           + TextElement(QStringLiteral("FassungsTyp"),
                                         QString::number(FassungstypCode(w.Fassungstyp())))
                           + TextElement(QStringLiteral("Poliert"), BoolText(w.GlasPoliert()))
                           + general("Mindestranddicke", w.Mindestranddicke())
                           + TextElement(QStringLiteral("Tracerdata128"), w.Tracerdata128())
                           + TextElement(QStringLiteral("TracerdataNidek"), w.TracerdataNidek());
    const QString individual = TextElement(QStringLiteral("Progression"), QString::number(w.Progression()))
                               + fixed1("Inset", w.Inset()) + TextElement(QStringLiteral("Designtyp"), w.Designtyp())
                               + fixed1("ReadDistance", w.ReadDistance())
                               + TextElement(QStringLiteral("Gravur"), w.Gravur());

    const QString root = TextElement(QStringLiteral("order-id"), QString::number(w.AuftragsNr()))
                         + ParentElement(QStringLiteral("orderdetails"), orderdetails)
                         + ParentElement(QStringLiteral("lens"), lens, XmlAttribute(QStringLiteral("side"), side))
                         + ParentElement(QStringLiteral("refraction"), refraction)
                         + ParentElement(QStringLiteral("Frame"), frame)
                         + ParentElement(QStringLiteral("EKPreise"), prices)
                         + ParentElement(QStringLiteral("Tracer"), tracer)
                         + ParentElement(QStringLiteral("Individual"), individual)
                         + TextElement(QStringLiteral("comment"), w.Kommentar())
                         + TextElement(QStringLiteral("protokoll"), w.Protokoll())
                         + TextElement(QStringLiteral("memo"), w.Notiz());
    return XmlDocument(ParentElement(QStringLiteral("LYROrder"), root));
}
