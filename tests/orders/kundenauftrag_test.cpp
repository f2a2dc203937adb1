/*
 * Tests the order document of TLYROrderKundenAuftrag: the exact bytes a save writes, round trips
 * of every field, reading of hand-written, damaged and foreign documents, and the text lines and
 * derived values an order offers. OrderTest and OrderCatalogueTest run in the temporary base
 * directory of TempBaseDirTest, so saves land in its order and LOG directories. There, backups go
 * into one zip archive per month and deletions into the archive of deleted orders. Tests without a
 * fixture work on documents in memory through LYRXmlLoadFromBytes, KundenauftragAusXml and
 * GetXmlString. A save or deletion needs the LOG directory and a valid, undamaged order; otherwise
 * it raises EInOutError and leaves the order file as it was.
 */
#include "ordertestfiles.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "base/textcodec.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"
#include "orders/auftragsspeicher.h"
#include "orders/glasangaben.h"
#include "orders/kundenauftrag.h"
#include "orders/kundenauftragxml.h"
#include "support/tempbasedir.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

class OrderTest : public TempBaseDirTest
{
protected:
    // The entries of the one backup archive, named after the month of the saves
    // (this month, or the last one when the month turned since).
    QList<std::pair<QString, QByteArray>> MonthBackups() const
    {
        // Any second archive would mean the saves of one test were split across months, which the
        // checks below do not expect.
        const QStringList archives =
            QDir(Path(QStringLiteral("LOG"))).entryList({QStringLiteral("LYROrderBak_*.zip")}, QDir::Files);
        if (archives.size() != 1) {
            ADD_FAILURE() << "backup archives: " << archives.join(u' ').toStdString();
            return {};
        }
        const QDate today = QDate::currentDate();
        // For March 2024, for example, the archive name is LYROrderBak_202403.zip.
        const auto name = [](const QDate &aMonth) {
            return QStringLiteral("LYROrderBak_%1.zip").arg(aMonth.toString(QStringLiteral("yyyyMM")));
        };
        EXPECT_TRUE(archives[0] == name(today) || archives[0] == name(today.addMonths(-1)))
            << archives[0].toStdString();
        return ZipEntries(Path(QStringLiteral("LOG/") + archives[0]));
    }
};

// Everything set to a value that differs from the default, both sides.
void FillCompletely(TLYROrderKundenAuftrag &a)
{
    // Number 4711, so the save below writes order/4711.nio.
    a.SetAuftragsNr(4711);
    // 29 February 2024 at 08:05 is written as 202402290805 (checked below).
    a.SetErstelltAm(DaysFromDateTime(QDateTime(QDate(2024, 2, 29), QTime(8, 5))));
    a.SetGeaendertAm(DaysFromDateTime(QDateTime(QDate(2024, 3, 1), QTime(17, 45))));
    a.SetBestelltAm(DaysFromDateTime(QDateTime(QDate(2024, 3, 2), QTime(0, 1))));
    a.SetBestellStatus(LYROrderKaBsIstBestelltFax);
    // Angle brackets and quotes exercise escaping of markup characters in text fields.
    a.SetNotiz(QStringLiteral("Kunde ruft an <bitte> 'sofort'"));
    a.SetProtokoll(QStringLiteral("01.03.2024 17:45   Auftrag neu angelegt\r\n"));
    // Umlauts, an ampersand and the euro sign, all written as references, because the saved file
    // holds only ASCII bytes.
    a.SetKommission(QStringLiteral("Müller-Lüdenscheidt & Söhne €"));
    a.SetRVorhanden(true);
    a.SetLVorhanden(true);
    a.SetRSph(-2.25);
    a.SetLSph(1.5);
    a.SetRCyl(0.75);
    a.SetLCyl(1.25);
    a.SetRAchse(175);
    a.SetLAchse(5);
    a.SetRAdd(2.5);
    a.SetLAdd(2.75);
    a.SetRPrisma(1.5);
    a.SetLPrisma(0.5);
    a.SetRBasis(270);
    a.SetLBasis(90);
    a.SetRPd(31.5);
    a.SetLPd(32);
    a.SetRHoehe(22.5);
    a.SetLHoehe(23);
    // "60/65E" is written as value1 60, value2 65 and elliptic 1; "70" has only value1.
    a.SetRDMSlash(QStringLiteral("60/65E"));
    a.SetLDMSlash(QStringLiteral("70"));
    a.SetGlasName(QStringLiteral("Gleitsicht 1.6"));
    a.SetGlasEDV(QStringLiteral("GL16"));
    a.SetFarbName(QStringLiteral("Braun 85%"));
    a.SetFarbEDV(QStringLiteral("F85"));
    a.SetLo2(true);
    a.SetVergName(QStringLiteral("Super|ET"));
    a.SetVergEDV(QStringLiteral("SET"));
    a.SetOption1Name(QStringLiteral("Durchbiegung"));
    a.SetOption1Edv(QStringLiteral("A03"));
    a.SetOption1Wert(3.5);
    a.SetOption2Name(QStringLiteral("Dicke~"));
    a.SetOption2Edv(QStringLiteral("D01"));
    a.SetOption2Wert(1.2);
    a.SetOption3Name(QStringLiteral("Prisma"));
    a.SetOption3Edv(QStringLiteral("P}1"));
    a.SetOption3Wert(-0.5);
    // Every price is distinct, so two swapped fields would show up in the comparison.
    const double prices[] = {10.1, 10.2, 20.3, 20.4, 30.55, 30.65, 1, 2, 3, 4, 5, 6.01};
    a.SetEKPreisGlasR(prices[0]);
    a.SetEKPreisGlasL(prices[1]);
    a.SetEKPreisVergR(prices[2]);
    a.SetEKPreisVergL(prices[3]);
    a.SetEKPreisFarbR(prices[4]);
    a.SetEKPreisFarbL(prices[5]);
    a.SetEKPreisOpt1R(prices[6]);
    a.SetEKPreisOpt1L(prices[7]);
    a.SetEKPreisOpt2R(prices[8]);
    a.SetEKPreisOpt2L(prices[9]);
    a.SetEKPreisOpt3R(prices[10]);
    a.SetEKPreisOpt3L(prices[11]);
    a.SetFassungsscheibenwinkel(5.5);
    a.SetFassungsvorneigung(8.5);
    a.SetHSA(12.5);
    a.SetFertigrandung(true);
    a.SetScheibenBreite(52.25);
    a.SetScheibenHoehe(38.5);
    a.SetAZG(18.75);
    a.SetFassungstyp(LYRoFtNylor);
    a.SetGlasPoliert(true);
    a.SetMindestranddicke(1.8);
    a.SetTracerdata128(QStringLiteral("00FF10A0"));
    a.SetTracerdataNidek(QStringLiteral("0A0B0C0D0E0F"));
    a.SetProgression(17);
    a.SetInset(2.5);
    a.SetDesigntyp(QStringLiteral("Balance"));
    a.SetReadDistance(40);
    a.SetGravur(QStringLiteral("AB"));
    a.SetKommentar(QStringLiteral("Zeile eins & mehr\r\nZeile zwei"));
}

} // namespace

// Every section appears even for an empty order, with zero values in their fixed formats: one
// decimal for most values, two for prices, none for some tracer fields.
TEST_F(OrderTest, EmptyOrderSavedAs1001IsByteForByteTheKnownDocument)
{
    TLYROrderKundenAuftrag auftrag;
    auftrag.SetAuftragsNr(1001);
    ASSERT_TRUE(auftrag.LYRXmlSaveToFile());

    const QByteArray expected =
        "<?xml version=\"1.0\"?><LYROrder><order-id>1001</order-id>"
        "<orderdetails><Bestellstatus>0</Bestellstatus></orderdetails>"
        "<lens><diameter><right><elliptic>0</elliptic></right><left><elliptic>0</elliptic></left></diameter>"
        "<LO2>0</LO2><options1><value>0.0</value></options1><options2><value>0.0</value></options2>"
        "<options3><value>0.0</value></options3></lens>"
        "<Frame><RHoehe>0.0</RHoehe><LHoehe>0.0</LHoehe><FSW>0.0</FSW><FVN>0.0</FVN><HSA>0.0</HSA></Frame>"
        "<EKPreise><EKGlasR>0.00</EKGlasR><EKGlasL>0.00</EKGlasL><EKVergR>0.00</EKVergR><EKVergL>0.00</EKVergL>"
        "<EKFarbR>0.00</EKFarbR><EKFarbL>0.00</EKFarbL><EKOpt1R>0.00</EKOpt1R><EKOpt1L>0.00</EKOpt1L>"
        "<EKOpt2R>0.00</EKOpt2R><EKOpt2L>0.00</EKOpt2L><EKOpt3R>0.00</EKOpt3R><EKOpt3L>0.00</EKOpt3L></EKPreise>"
        "<Tracer><Fertigrandung>0</Fertigrandung><PdR>0</PdR><PdL>0</PdL><HoeheR>0</HoeheR><HoeheL>0</HoeheL>"
        "<ScheibenBreite>0</ScheibenBreite><ScheibenHoehe>0</ScheibenHoehe><AZG>0</AZG>"
        "<FassungsTyp>0</FassungsTyp><Poliert>0</Poliert><Mindestranddicke>0</Mindestranddicke></Tracer>"
        "<Individual><Progression>0</Progression><Inset>0.0</Inset><ReadDistance>0.0</ReadDistance></Individual>"
        "</LYROrder>\r\n";
    // The whole document is one line; its only line break is the final CR LF.
    EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), expected);

    // The backup holds what was saved.
    const auto backups = MonthBackups();
    ASSERT_EQ(backups.size(), 1);
    // The backup entry is named after the order number and ends in .niobak; the middle part is not
    // checked.
    EXPECT_TRUE(backups[0].first.startsWith(QStringLiteral("1001-")));
    EXPECT_TRUE(backups[0].first.endsWith(QStringLiteral(".niobak")));
    EXPECT_EQ(backups[0].second, expected);
    // No lock file or temporary file is left behind.
    EXPECT_EQ(QDir(Path(QStringLiteral("order"))).entryList(QDir::Files), QStringList{QStringLiteral("1001.nio")});
}

TEST_F(OrderTest, FullyFilledOrderSurvivesSaveAndLoad)
{
    TLYROrderKundenAuftrag original;
    FillCompletely(original);
    ASSERT_TRUE(original.LYRXmlSaveToFile());
    const QByteArray bytes = ReadFile(QStringLiteral("order/4711.nio"));

    // Plain ASCII, one line, CR LF at the end; texts escaped as references.
    EXPECT_TRUE(bytes.endsWith("</LYROrder>\r\n"));
    // The CR LF inside the comment is written as &#13;&#10;, so the final CR LF is the file's only
    // line feed.
    EXPECT_EQ(bytes.count('\n'), 1);
    for (char c : bytes)
        EXPECT_LT(static_cast<unsigned char>(c), 128);
    EXPECT_TRUE(bytes.contains("<comment>Zeile eins &amp; mehr&#13;&#10;Zeile zwei</comment>"));
    EXPECT_TRUE(bytes.contains("<kommision>M&#252;ller-L&#252;denscheidt &amp; S&#246;hne &#8364;</kommision>"));
    EXPECT_TRUE(bytes.contains("<name>Super&#124;ET</name>"));
    EXPECT_TRUE(bytes.contains("<ErstelltAm>202402290805</ErstelltAm>"));
    EXPECT_TRUE(bytes.contains("<right><value1>60</value1><value2>65</value2><elliptic>1</elliptic></right>"));
    // Both eyes present gives side="both"; with one eye present it is "left" or "right" (see the
    // refraction test below).
    EXPECT_TRUE(bytes.contains("<lens side=\"both\">"));

    TLYROrderKundenAuftrag read;
    read.LYRXmlLoadFromFile(4711);
    // GetXmlString covers every written field at once; the texts below are checked directly as
    // well.
    EXPECT_EQ(read.GetXmlString(), original.GetXmlString());
    // Fields the document does not show twice are compared directly.
    EXPECT_EQ(read.Kommission(), original.Kommission());
    EXPECT_EQ(read.Kommentar(), original.Kommentar());
    EXPECT_EQ(read.Notiz(), original.Notiz());
    EXPECT_EQ(read.Protokoll(), original.Protokoll());
    EXPECT_EQ(read.BestellStatus(), LYROrderKaBsIstBestelltFax);
    EXPECT_EQ(read.Fassungstyp(), LYRoFtNylor);
    EXPECT_EQ(read.RDMSlash(), QStringLiteral("60/65E"));
    EXPECT_EQ(read.LDMSlash(), QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(read.RPd(), 31.5);
    EXPECT_DOUBLE_EQ(read.LHoehe(), 23);
    EXPECT_DOUBLE_EQ(read.Option3Wert(), -0.5);
    EXPECT_DOUBLE_EQ(read.EKPreisOpt3L(), 6.01);
    // Dates are day numbers; 08:05 exactly survives the minute precision of the file.
    EXPECT_DOUBLE_EQ(read.ErstelltAm(), original.ErstelltAm());
    EXPECT_DOUBLE_EQ(read.BestelltAm(), original.BestelltAm());
    EXPECT_EQ(read.RAchse(), 175);
    EXPECT_EQ(read.LBasis(), 90);
}

// The file stays Windows-1252: a character the code page lacks is kept as a
// character reference, and reads back as written, so a save does not change it.
TEST_F(OrderTest, CharactersOutsideTheCodePageComeBackAsWritten)
{
    const struct
    {
        const char *name;
        const char *referenz;
    } faelle[] = {
        {"Łukasz Wójcik", "&#321;ukasz W&#243;jcik"},
        {"Dvořák", "Dvo&#345;&#225;k"},
        {"Ωmega €", "&#937;mega &#8364;"},
        {"Anna 😀", "Anna &#128512;"},
    };
    for (const auto &f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        TLYROrderKundenAuftrag original;
        original.SetAuftragsNr(5);
        original.SetKommission(name);
        original.SetNotiz(name);
        ASSERT_TRUE(original.LYRXmlSaveToFile());
        const QByteArray bytes = ReadFile(QStringLiteral("order/5.nio"));
        EXPECT_TRUE(bytes.contains(f.referenz)) << f.name;
        EXPECT_TRUE(std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; })) << f.name;

        TLYROrderKundenAuftrag read;
        ASSERT_TRUE(read.LYRXmlLoadFromFile(5));
        EXPECT_EQ(read.Kommission(), name) << f.name;
        EXPECT_EQ(read.Notiz(), name) << f.name;
        // Saving what was read writes the same references again, so nothing is escaped twice.
        ASSERT_TRUE(read.LYRXmlSaveToFile());
        EXPECT_TRUE(ReadFile(QStringLiteral("order/5.nio")).contains(f.referenz)) << f.name;
    }
}

TEST_F(OrderTest, HandWrittenFilesAreRead)
{
    struct Case
    {
        const char *document;
        const char *check;
    };
    // Other letter case, commas, whitespace between elements, unknown codes.
    WriteFile(QStringLiteral("order/12.nio"),
              "<?xml version=\"1.0\"?>\r\n<lyrorder>\r\n  <ORDER-ID> 12 </ORDER-ID>\r\n"
              "  <OrderDetails><BESTELLSTATUS>7</BESTELLSTATUS><kommision>M\xfcller</kommision></OrderDetails>\r\n"
              "  <Lens SIDE=\"LEFT\"><Code>gl16</Code><LO2>1</LO2></Lens>\r\n"
              "  <Refraction><Left><Sphere>-1,25</Sphere><Cylinder><Power>0,5</Power><Axis>90</Axis></Cylinder>"
              "</Left></Refraction>\r\n"
              "  <tracer><fassungstyp>9</fassungstyp><SCHEIBENBREITE>51,5</SCHEIBENBREITE></tracer>\r\n"
              "  <individual><designtyp>Nah</designtyp></individual>\r\n"
              "</lyrorder>\r\n");
    // Set before the load; the document has no comment element, so the check below shows that
    // absent elements keep the value in memory.
    TLYROrderKundenAuftrag a;
    a.SetKommentar(QStringLiteral("bleibt"));
    // Loaded by path rather than by number.
    a.LYRXmlLoadFromFile(Path(QStringLiteral("order/12.nio")));
    EXPECT_FALSE(a.Beschaedigt());
    EXPECT_EQ(a.AuftragsNr(), 12);
    // Code 7 is not one of the known codes, so it is read as a transfer error (see the status
    // cases below).
    EXPECT_EQ(a.BestellStatus(), LYROrderKaBsDFUEFehler);
    // \xfc is a single Windows-1252 byte; it is read as ü.
    EXPECT_EQ(a.Kommission(), QStringLiteral("Müller"));
    // SIDE="LEFT" makes only the left eye present.
    EXPECT_FALSE(a.RVorhanden());
    EXPECT_TRUE(a.LVorhanden());
    EXPECT_EQ(a.GlasEDV(), QStringLiteral("gl16"));
    EXPECT_TRUE(a.Lo2());
    EXPECT_DOUBLE_EQ(a.LSph(), -1.25);
    EXPECT_DOUBLE_EQ(a.LCyl(), 0.5);
    EXPECT_EQ(a.LAchse(), 90);
    // Frame type 9 is unknown and reads as not defined.
    EXPECT_EQ(a.Fassungstyp(), LYRoFtNichtDefiniert);
    // A decimal comma is read like a point: 51,5 gives 51.5.
    EXPECT_DOUBLE_EQ(a.ScheibenBreite(), 51.5);
    EXPECT_EQ(a.Designtyp(), QStringLiteral("Nah"));
    // No comment element: the value in memory stays.
    EXPECT_EQ(a.Kommentar(), QStringLiteral("bleibt"));

    const struct
    {
        const char *code;
        TLYROrderKundenAuftragBestellstatus status;
    } statusCases[] = {
        {"0", LYROrderKaBsWirdBestellt},    {"4", LYROrderKaBsNichtBestellen},  {"10", LYROrderKaBsIstBestelltDFUE},
        {"12", LYROrderKaBsIstBestelltFax}, {"14", LYROrderKaBsIstBestelltTel}, {"18", LYROrderKaBsVorhanden},
        {"20", LYROrderKaBsDFUEFehler},     {"7", LYROrderKaBsDFUEFehler},      {"abc", LYROrderKaBsWirdBestellt},
    };
    for (const auto &c : statusCases) {
        TLYROrderKundenAuftrag s;
        // Starting from "vorhanden" shows that a status is replaced even by the fallback for
        // "abc".
        s.SetBestellStatus(LYROrderKaBsVorhanden);
        s.LYRXmlLoadFromBytes(QByteArray("<LYROrder><order-id>1</order-id><orderdetails><Bestellstatus>") + c.code
                              + "</Bestellstatus></orderdetails></LYROrder>");
        EXPECT_EQ(s.BestellStatus(), c.status) << c.code;
    }

    // Dates by position, yyyymmddhhnnss, a missing part counting as 0; none where a part is
    // out of range.
    const struct
    {
        const char *text;
        QDateTime expected; // invalid for no date
    } dateCases[] = {
        {"202402290805", {{2024, 2, 29}, {8, 5}}},
        {"20240229080530", {{2024, 2, 29}, {8, 5, 30}}},
        {"20240229", {{2024, 2, 29}, {0, 0}}},
        {"2024022", {{2024, 2, 2}, {0, 0}}},
        {"20240229&#48;805", {{2024, 2, 29}, {8, 5}}},
        {"202402290805301", {{2024, 2, 29}, {8, 5, 30}}},
        {"202413010000", {}},
        {"202402290860", {}},
        {"2024-02-29", {}},
        {"", {}},
    };
    for (const auto &c : dateCases) {
        TLYROrderKundenAuftrag d;
        d.LYRXmlLoadFromBytes(QByteArray("<LYROrder><order-id>1</order-id><orderdetails><ErstelltAm>") + c.text
                              + "</ErstelltAm></orderdetails></LYROrder>");
        // No date is read as day number 0.
        EXPECT_DOUBLE_EQ(d.ErstelltAm(), c.expected.isValid() ? DaysFromDateTime(c.expected) : 0) << c.text;
    }
}

TEST_F(OrderTest, DamagedOrMissingFilesKeepWhatWasRead)
{
    TLYROrderKundenAuftrag a;
    a.SetKommission(QStringLiteral("vorher"));
    // A missing file returns false, is not marked damaged and keeps what was in memory.
    EXPECT_FALSE(a.LYRXmlLoadFromFile(Path(QStringLiteral("order/fehlt.nio"))));
    EXPECT_EQ(a.Kommission(), QStringLiteral("vorher"));
    EXPECT_FALSE(a.Beschaedigt());

    // What was read before the cut stays for the display; the number does not.
    a.LYRXmlLoadFromBytes("<LYROrder><order-id>3</order-id><orderdetails><Bestellstatus>0</Bestellstatus>"
                          "</orderdetails><lens><code>X1</code></lens><comment>abc</comm");
    EXPECT_TRUE(a.Beschaedigt());
    // The number read before the cut is dropped, so the damaged order can be neither saved nor
    // ordered under it.
    EXPECT_EQ(a.AuftragsNr(), 0);
    EXPECT_EQ(a.BestellStatus(), LYROrderKaBsNichtBestellen);
    EXPECT_EQ(a.Bestellstatusstring(), QStringLiteral("Datei beschädigt"));
    EXPECT_EQ(a.AuftragsFehlerString(), QStringLiteral("Datei beschädigt"));
    EXPECT_FALSE(a.Bestellbar());
    EXPECT_EQ(a.GlasEDV(), QStringLiteral("X1"));
    // The document held no commission, so the value from before the load stays.
    EXPECT_EQ(a.Kommission(), QStringLiteral("vorher"));

    // A whole document afterwards is a good order again.
    a.LYRXmlLoadFromBytes("<LYROrder><order-id>3</order-id><orderdetails><Bestellstatus>0</Bestellstatus>"
                          "</orderdetails></LYROrder>");
    EXPECT_FALSE(a.Beschaedigt());
    EXPECT_EQ(a.AuftragsNr(), 3);
    EXPECT_EQ(a.BestellStatus(), LYROrderKaBsWirdBestellt);
    EXPECT_EQ(a.AuftragsFehlerString(), QString());
}

// Complete documents only, with a number above 0 that fits the field.
TEST(OrderDocument, WhatCountsAsAWholeOrderDocument)
{
    // Among others: a second root element, an unknown entity, a different root name, an order-id
    // nested inside another element, and a zip or plain-text body all count as damaged.
    const struct
    {
        const char *document;
        bool damaged;
    } cases[] = {
        {"<?xml version=\"1.0\"?><LYROrder><order-id>7</order-id></LYROrder>\r\n", false},
        {"<lyrorder><ORDER-ID> 7 </ORDER-ID></lyrorder>", false},
        {"", true},
        {"\r\n", true},
        {"<?xml version=\"1.0\"?>", true},
        {"<LYROrder><order-id>7</order-id>", true},
        {"<LYROrder><order-id>7</order-id></LYROrder", true},
        {"<LYROrder><order-id>7</order-id><memo>a &unbekannt; b</memo></LYROrder>", true},
        {"<LYROrder><order-id>7</order-id></LYROrder><LYROrder/>", true},
        {"<Bestellung><order-id>7</order-id></Bestellung>", true},
        {"<LYROrder></LYROrder>", true},
        {"<LYROrder><x><order-id>7</order-id></x></LYROrder>", true},
        {"<LYROrder><order-id>0</order-id></LYROrder>", true},
        {"<LYROrder><order-id>-7</order-id></LYROrder>", true},
        {"<LYROrder><order-id>sieben</order-id></LYROrder>", true},
        // Would be cut to order 1001 in a 32-bit field.
        {"<LYROrder><order-id>4294968297</order-id></LYROrder>", true},
        {"PK\x03\x04\x14\x00\x00\x00", true},
        {"Auftrag 7, bitte anrufen", true},
    };
    for (const auto &c : cases) {
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromBytes(QByteArray(c.document));
        // A damaged document always gives number 0 and cannot be ordered.
        EXPECT_EQ(a.Beschaedigt(), c.damaged) << c.document;
        EXPECT_EQ(a.AuftragsNr(), c.damaged ? 0 : 7) << c.document;
        EXPECT_EQ(a.Bestellbar(), !c.damaged) << c.document;
    }
}

// The program's own files are read straight from their bytes, others by the full parser: both
// give the same values. A comment after the declaration leaves a document to the full parser.
TEST(OrderDocument, OwnFilesReadAsByTheFullParser)
{
    const char *const bodies[] = {
        // As the program writes it.
        "<LYROrder><order-id>1001</order-id><orderdetails><kommision>M&#252;ller &amp; S&#246;hne</kommision>"
        "<Bestellstatus>10</Bestellstatus><ErstelltAm>202612011230</ErstelltAm></orderdetails>"
        "<lens side=\"both\"><code>G16</code><name>Einst&#228;rken 1,6</name><diameter><right><value1>65</value1>"
        "<value2>70</value2><elliptic>1</elliptic></right><left/></diameter><coating><name/><code/></coating></lens>"
        "<refraction><right><sphere>-1.25</sphere><cylinder><power>-0.50</power><axis>90</axis></cylinder>"
        "<PD>32.5</PD></right></refraction><comment>Zeile 1&#13;&#10;Zeile 2 &amp;#13;</comment></LYROrder>\r\n",
        // Whitespace and line breaks between elements, other letter case, more attributes.
        "\r\n<lyrorder>\r\n  <ORDER-ID> 12 </ORDER-ID>\r\n  <Lens SIDE='LEFT' x=\"1\"><Code>gl16</Code></Lens>\r\n"
        "</lyrorder>\r\n",
        // A text split by an element the reader does not know; an empty element.
        "<LYROrder><order-id>3</order-id><memo>a<b/>c</memo><comment></comment></LYROrder>",
        // Left to the full parser half-way, after values were read.
        "<LYROrder><orderdetails><kommision>K</kommision></orderdetails><order-id>0</order-id>"
        "<lens side=\"right\"><code>A</code><!-- x --></lens><order-id>5</order-id></LYROrder>",
        // Not well-formed half-way.
        "<LYROrder><order-id>4</order-id><lens side=\"both\"><code>B</code></lens><memo>x &unbekannt; y</memo>"
        "</LYROrder>",
        // Texts one after the other that differ only inside, and the first again.
        "<LYROrder><order-id>6</order-id><lens><code>ABC</code><name>Gleitsicht 1.6</name></lens></LYROrder>",
        "<LYROrder><order-id>7</order-id><lens><code>AXC</code><name>Gleitsicht 1.5</name></lens></LYROrder>",
        "<LYROrder><order-id>8</order-id><lens><code>ABC</code><name>Gleitsicht 1.6</name></lens></LYROrder>",
    };
    for (const char *body : bodies) {
        TLYROrderKundenauftragWerte plain, full;
        // Both value sets start from the same number and texts, so a field that a document leaves
        // out must be kept or reset alike by both readers.
        for (TLYROrderKundenauftragWerte *werte : {&plain, &full}) {
            werte->SetAuftragsNr(99);
            werte->SetKommission(QStringLiteral("vorher"));
            werte->SetNotiz(QStringLiteral("vorher"));
        }
        const QByteArray declaration = "<?xml version=\"1.0\"?>";
        EXPECT_EQ(KundenauftragAusXml(declaration + body, plain),
                  KundenauftragAusXml(declaration + "<!---->" + body, full))
            << body;
        EXPECT_TRUE(plain == full) << body;
    }
}

// An element is read where the program writes it, not where its name stands inside another
// element; elements nested deeper than any it writes are passed over.
TEST(OrderDocument, ElementsAreReadOnlyWhereTheyBelong)
{
    // An order-id and a lens inside the unknown element x are ignored, as is the comment inside
    // the second x. The lens holds elements seventeen levels deep, and its name after them is
    // still read.
    const QByteArray body =
        "<LYROrder><order-id>9</order-id><x><order-id>5</order-id><lens><code>Z</code></lens></x><lens><code>Y</code>"
        "<a><b><c><d><e><f><g><h><i><j><k><l><m><n><o><p><q>tief</q></p></o></n></m></l></k></j></i></h></g></f>"
        "</e></d></c></b></a><name>N</name></lens><x><comment>X</comment></x><comment>C</comment></LYROrder>";
    // Straight from the bytes, and by the full parser.
    for (const QByteArray &prolog : {QByteArray(), QByteArray("<!---->")}) {
        TLYROrderKundenauftragWerte w;
        // Both readers read this body as a whole order: number 9, lens Y, name N, comment C.
        EXPECT_TRUE(KundenauftragAusXml(prolog + body, w)) << prolog.constData();
        EXPECT_EQ(w.AuftragsNr(), 9);
        EXPECT_EQ(w.GlasEDV(), QStringLiteral("Y"));
        EXPECT_EQ(w.GetGlasName(), QStringLiteral("N"));
        EXPECT_EQ(w.Kommentar(), QStringLiteral("C"));
    }
}

TEST_F(OrderTest, EmptyRefractionValuesAreLeftOut)
{
    TLYROrderKundenAuftrag a;
    // Only the left eye is present, so the lens is written with side="left".
    a.SetLVorhanden(true);
    a.SetRAchse(90);
    a.SetLSph(-0.5);
    a.SetLPd(31);
    QString xml = a.GetXmlString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<lens side=\"left\">")));
    // Right: only the axis is set, so a sphere 0.00 and a cylinder with power and no axis.
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<refraction><right><sphere>0.00</sphere><cylinder><power>0.00</power></cylinder></right>"
                       "<left><sphere>-0.50</sphere><PD>31.0</PD></left></refraction>")))
        << xml.toStdString();

    // Signed values with two decimals (+1.25, +0.50); the axis has no sign and PD has one decimal
    // (32.0).
    TLYROrderKundenAuftrag b;
    b.SetRVorhanden(true);
    b.SetRSph(1.25);
    b.SetRCyl(0.5);
    b.SetRAchse(90);
    b.SetRPd(32);
    xml = b.GetXmlString();
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<refraction><right><sphere>+1.25</sphere><cylinder><power>+0.50</power><axis>90</axis></cylinder>"
        "<PD>32.0</PD></right></refraction>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<lens side=\"right\">")));
}

TEST(OrderTexts, RefractionAndProductLines)
{
    TLYROrderKundenAuftrag a;
    // An eye that is not present gives an empty line.
    EXPECT_EQ(a.RefraRechtsString(), QString());
    a.SetRVorhanden(true);
    a.SetRSph(1.25);
    a.SetRCyl(0.5);
    a.SetRAchse(90);
    a.SetRPd(32);
    // Without a prism, "Pri:" is left out but "Bas:" stays with no value.
    EXPECT_EQ(a.RefraRechtsString(), QStringLiteral("Sph:+1.25 Cyl:+0.50 A:+90 Bas: PD:+32.0"));
    a.SetLVorhanden(true);
    a.SetLSph(-2);
    a.SetLAdd(2.25);
    a.SetLPrisma(1.5);
    a.SetLBasis(270);
    a.SetLPd(31.5);
    // A zero cylinder drops Cyl and A; Add has no sign, while prism and base are signed.
    EXPECT_EQ(a.RefraLinksString(), QStringLiteral("Sph:-2.00 Add:2.25 Pri:+1.50 Bas:+270 PD:+31.5"));

    a.SetGlasEDV(QStringLiteral("GL16"));
    // Without a name only the code in brackets is shown, followed by one space.
    EXPECT_EQ(a.GlasKomplettString(), QStringLiteral("(GL16) "));
    a.SetGlasName(QStringLiteral("Gleitsicht 1.6"));
    a.SetVergName(QStringLiteral("Super ET"));
    a.SetVergEDV(QStringLiteral("SET"));
    a.SetLo2(true);
    a.SetFarbName(QStringLiteral("Braun"));
    a.SetFarbEDV(QStringLiteral("F85"));
    a.SetOption2Name(QStringLiteral("Dünn"));
    a.SetOption2Edv(QStringLiteral("D01"));
    // Each part is written as name(code) followed by a space, and Lo2 is written as a plain word
    // after the coating.
    EXPECT_EQ(a.GlasKomplettString(), QStringLiteral("Gleitsicht 1.6(GL16) Super ET(SET) Lo2 Braun(F85) Dünn(D01) "));
    EXPECT_EQ(a.Lo2Edv(), QStringLiteral("B04"));
}

TEST(OrderTexts, StatusAndFrameTypeTexts)
{
    const QString texts[] = {"wird bestellt",
                             "zurückgestellt",
                             "ist bestellt (DFÜ)",
                             "ist bestellt (Fax)",
                             "ist bestellt (Tel)",
                             "vorhanden",
                             ""};
    // The loop takes the enum values 0 up to LYROrderKaBsDFUEFehler as indexes into texts, so they
    // must be the seven values in that order; the last text is empty.
    for (int i = 0; i <= LYROrderKaBsDFUEFehler; ++i)
        EXPECT_EQ(BestellstatusText(TLYROrderKundenAuftragBestellstatus(i), 0), texts[i]);
    // With an order date, the status becomes "Bestellt am" with the date in dd.MM.yyyy and the
    // channel in brackets.
    EXPECT_EQ(BestellstatusText(LYROrderKaBsIstBestelltTel, DaysFromDate(QDate(2024, 3, 5))),
              QStringLiteral("Bestellt am 05.03.2024 (Tel)"));

    QStringList frameTexts;
    FassungstypTexteToStrings(frameTexts);
    EXPECT_EQ(frameTexts, (QStringList{"", "Metall", "Kunststoff", "Nylor", "Randlos"}));
    // Matched without regard to letter case; an unknown text or a code above 4 gives "not
    // defined".
    EXPECT_EQ(FassungstypFromText(QStringLiteral("kunststoff")), LYRoFtCell);
    EXPECT_EQ(FassungstypFromText(QStringLiteral("Holz")), LYRoFtNichtDefiniert);
    EXPECT_EQ(FassungstypFromCode(4), LYRoFtRandlos);
    EXPECT_EQ(FassungstypFromCode(5), LYRoFtNichtDefiniert);
}

TEST(OrderValues, CylinderConversionToPlusForm)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    const struct
    {
        double sph, cyl;
        qint32 achse;
        double expSph, expCyl;
        qint32 expAchse;
        bool converted;
    } cases[] = {
        {-1.0, -0.5, 10, -1.5, 0.5, 100, true},
        {2.0, -1.25, 90, 0.75, 1.25, 0, true},
        {0.0, -2.0, 135, -2.0, 2.0, 45, true},
        {-1.0, 0.75, 170, -1.0, 0.75, 170, false},
        {1.0, 0.0, 0, 1.0, 0.0, 0, false},
        // Axes a hand-edited file may hold: the same arithmetic, no overflow.
        {0.0, -1.0, 2147483600, -1.0, 1.0, 2147483510, true},
        {0.0, -1.0, kMax, -1.0, 1.0, kMax - 90, true},
        {0.0, -1.0, -100, -1.0, 1.0, -10, true},
        {0.0, -1.0, kMin, -1.0, 1.0, kMin + 90, true},
    };
    using TOrder = TLYROrderKundenAuftrag;
    // Member pointers run the same cases on the right eye and then on the left, with one table.
    const struct
    {
        const char *name;
        void (TOrder::*setSph)(const double &);
        void (TOrder::*setCyl)(const double &);
        void (TOrder::*setAchse)(const qint32 &);
        double (TOrder::*sph)() const;
        double (TOrder::*cyl)() const;
        qint32 (TOrder::*achse)() const;
    } eyes[] = {
        {"right", &TOrder::SetRSph, &TOrder::SetRCyl, &TOrder::SetRAchse, &TOrder::RSph, &TOrder::RCyl,
         &TOrder::RAchse},
        {"left", &TOrder::SetLSph, &TOrder::SetLCyl, &TOrder::SetLAchse, &TOrder::LSph, &TOrder::LCyl, &TOrder::LAchse},
    };
    // Each case on one eye; the other eye's plus cylinder stays as it is.
    for (int eye = 0; eye < 2; ++eye) {
        const auto &e = eyes[eye];
        const auto &other = eyes[1 - eye];
        for (const auto &c : cases) {
            TOrder a;
            (a.*e.setSph)(c.sph);
            (a.*e.setCyl)(c.cyl);
            (a.*e.setAchse)(c.achse);
            (a.*other.setSph)(-0.25);
            (a.*other.setCyl)(0.5);
            (a.*other.setAchse)(30);
            // Returns true only when an eye was converted; a plus or zero cylinder gives false.
            EXPECT_EQ(a.CheckPlusMinusCylinder(), c.converted) << e.name << ' ' << c.achse;
            EXPECT_DOUBLE_EQ((a.*e.sph)(), c.expSph) << e.name << ' ' << c.achse;
            EXPECT_DOUBLE_EQ((a.*e.cyl)(), c.expCyl) << e.name << ' ' << c.achse;
            EXPECT_EQ((a.*e.achse)(), c.expAchse) << e.name << ' ' << c.achse;
            EXPECT_DOUBLE_EQ((a.*other.sph)(), -0.25) << e.name;
            EXPECT_DOUBLE_EQ((a.*other.cyl)(), 0.5) << e.name;
            EXPECT_EQ((a.*other.achse)(), 30) << e.name;
        }
    }
}

TEST(OrderValues, BendingValueNumberZeroAndProtocol)
{
    TLYROrderKundenAuftrag a;
    a.SetOption1Edv(QStringLiteral("a03"));
    a.SetOption1Wert(3.5);
    a.SetOption2Edv(QStringLiteral("A03"));
    a.SetOption2Wert(2);
    // The first option with code A03, compared without letter case, gives the value: option 1 with
    // 3.5 wins over option 2.
    EXPECT_DOUBLE_EQ(a.DurchbiegungWert(), 3.5);
    TLYROrderKundenAuftrag b;
    b.SetOption3Edv(QStringLiteral("A03"));
    b.SetOption3Wert(2);
    // Option 3 alone does not count: the value is 0.
    EXPECT_DOUBLE_EQ(b.DurchbiegungWert(), 0);

    a.SetKommission(QStringLiteral("Meier"));
    a.SetAuftragsNr(5);
    EXPECT_EQ(a.Kommission(), QStringLiteral("Meier"));
    a.SetAuftragsNr(0);
    // With number 0 the commission reads as empty.
    EXPECT_EQ(a.Kommission(), QString());

    a.AddToProtokoll(QStringLiteral("Auftrag neu angelegt"),
                     DaysFromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
    a.AddToProtokoll(QStringLiteral("Auftrag bearbeitet"),
                     DaysFromDateTime(QDateTime(QDate(2024, 3, 6), QTime(14, 30))));
    // Each entry is the date and time, three spaces, the text and CR LF, appended in the order the
    // entries were added.
    EXPECT_EQ(a.Protokoll(), QStringLiteral("05.03.2024 09:07   Auftrag neu angelegt\r\n"
                                            "06.03.2024 14:30   Auftrag bearbeitet\r\n"));
}

TEST_F(OrderTest, TwoSavesInOneSecondKeepBothBackups)
{
    TLYROrderKundenAuftrag a;
    a.SetAuftragsNr(1001);
    a.SetKommission(QStringLiteral("erste"));
    a.LYRXmlSaveToBackupfile(QStringLiteral("1001-20240305120000.niobak"));
    a.SetKommission(QStringLiteral("zweite"));
    // The same backup name twice within one second.
    a.LYRXmlSaveToBackupfile(QStringLiteral("1001-20240305120000.niobak"));
    const auto backups = MonthBackups();
    ASSERT_EQ(backups.size(), 2);
    EXPECT_TRUE(backups[0].second.contains("erste"));
    EXPECT_TRUE(backups[1].second.contains("zweite"));
    // Both are kept in the month's archive under different entry names.
    EXPECT_NE(backups[0].first, backups[1].first);
    // Nothing loose stays in the log directory.
    EXPECT_EQ(QDir(Path(QStringLiteral("LOG"))).entryList(QDir::Files).size(), 1);
}

// The backup is written before the order file, so a missing LOG directory stops the save before
// the file changes.
TEST_F(OrderTest, MissingLogDirectoryStopsTheSaveAndKeepsTheFile)
{
    TLYROrderKundenAuftrag a;
    a.SetAuftragsNr(1001);
    a.SetKommission(QStringLiteral("alt"));
    ASSERT_TRUE(a.LYRXmlSaveToFile());
    const QByteArray before = ReadFile(QStringLiteral("order/1001.nio"));
    ASSERT_TRUE(QDir(Path(QStringLiteral("LOG"))).removeRecursively());

    a.SetKommission(QStringLiteral("neu"));
    try {
        a.LYRXmlSaveToFile();
        FAIL() << "save without log directory succeeded";
    } catch (const EInOutError &e) {
        // The message names the backup step where the save stopped.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("TLYROrderKundenAuftrag.LYRXmlSaveToBackupfile -> "
                                                          "Das Protokollverzeichnis")))
            << e.what();
    }
    EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), before);
}

// Neither a save nor a deletion touches a file for an order without a number or a
// damaged one, under its own number or the one its content names.
TEST_F(OrderTest, OrdersWithoutNumberOrDamagedAreNeverWritten)
{
    const struct
    {
        qint32 nr;
        const char *content; // the file the order is read from; none when null
        const char *message;
    } cases[] = {
        {0, nullptr, "Ein Auftrag ohne gültige Auftragsnummer (0) wird nicht gespeichert."},
        {-5, nullptr, "Ein Auftrag ohne gültige Auftragsnummer (-5) wird nicht gespeichert."},
        {2001, "<LYROrder><order-id>1003</order-id></LYROrder>",
         "Die Auftragsdatei \"2001.nio\" ist beschädigt und wird nicht überschrieben."},
        {2002, "<LYROrder><order-id>2002</order-id><lens><code>E15",
         "Die Auftragsdatei \"2002.nio\" ist beschädigt und wird nicht überschrieben."},
    };
    for (const auto &c : cases) {
        TLYROrderKundenAuftrag a;
        a.SetAuftragsNr(c.nr);
        if (c.content) {
            WriteFile(QStringLiteral("order/%1.nio").arg(c.nr), c.content);
            // Reading succeeds and returns true; the damage only stops the save.
            ASSERT_TRUE(a.LYRXmlLoadFromFile(c.nr));
        }
        // A change, so that a save would have something new to write.
        a.SetKommission(QStringLiteral("geändert"));
        try {
            a.LYRXmlSaveToFile();
            ADD_FAILURE() << "saved " << c.nr;
        } catch (const EInOutError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("TLYROrderKundenAuftrag.LYRXmlSaveToFile -> ") + QString::fromUtf8(c.message));
        }
        // Saving to an explicit file name is refused as well.
        EXPECT_THROW(a.LYRXmlSaveToFile(OrderFileName(c.nr)), EInOutError) << c.nr;
        // Deletion refuses by returning false, not by raising.
        EXPECT_FALSE(a.LYRXmlDoDeleteFile()) << c.nr;
        if (c.content) {
            EXPECT_EQ(ReadFile(QStringLiteral("order/%1.nio").arg(c.nr)), QByteArray(c.content));
        }
    }
    // Only the two prepared files remain: nothing was written for 0 or -5, and the LOG directory
    // holds no backup.
    EXPECT_EQ(QDir(Path(QStringLiteral("order"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"2001.nio", "2002.nio"}));
    EXPECT_TRUE(QDir(Path(QStringLiteral("LOG"))).isEmpty());
}

TEST_F(OrderTest, DeletionMovesTheFileIntoTheArchiveOfDeletedOrders)
{
    TLYROrderKundenAuftrag a;
    a.SetAuftragsNr(1001);
    ASSERT_TRUE(a.LYRXmlSaveToFile());
    const QByteArray onDisk = ReadFile(QStringLiteral("order/1001.nio"));

    // The file leaves the order directory, goes byte for byte into the archive under its own name,
    // and the protocol in memory gains a deletion line.
    EXPECT_TRUE(a.LYRXmlDoDeleteFile());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("order/1001.nio"))));
    EXPECT_TRUE(a.Protokoll().contains(QStringLiteral("Gelöscht")));
    const auto archived = ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip")));
    ASSERT_EQ(archived.size(), 1);
    EXPECT_EQ(archived[0].first, QStringLiteral("1001.nio"));
    EXPECT_EQ(archived[0].second, onDisk);

    // A second deletion of the same order returns false and adds nothing to the archive.
    EXPECT_FALSE(a.LYRXmlDoDeleteFile());
    EXPECT_EQ(ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip"))).size(), 1);

    // Without the log directory nothing is deleted.
    ASSERT_TRUE(a.LYRXmlSaveToFile());
    ASSERT_TRUE(QDir(Path(QStringLiteral("LOG"))).removeRecursively());
    EXPECT_THROW(a.LYRXmlDoDeleteFile(), EInOutError);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("order/1001.nio"))));
}

namespace {

// With the catalogue root, holding one lens.
class OrderCatalogueTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        // The fixture's process objects are released and rebuilt with Gpl6DataHook, so Gpl6Data()
        // below is the catalogue the orders see.
        fObjects.reset();
        fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
        Tgpl6DataGlas *glas = Gpl6Data().Glasliste().AddGlas();
        glas->SetEdvCode(1, QStringLiteral("GL16"));
        glas->SetBezeichnung(1, QStringLiteral("Gleitsicht 1.6"));
        glas->fSf6Material = emKunststoff;
        glas->fEinMehrstaerken = emGleitsicht;
        // Called after the lens's fields are set and before any order looks the lens up.
        Gpl6Data().Glasliste().ReorgMaterialEigenschaften();
    }
};

} // namespace

TEST_F(OrderCatalogueTest, LensNameTypeAndMaterialComeFromTheCatalogue)
{
    const Tgpl6Dataobject *katalog = &Gpl6Data();
    TLYROrderKundenAuftrag a(katalog);
    // Lower-case code; the catalogue lens has GL16, so the lookup ignores letter case.
    a.SetGlasEDV(QStringLiteral("gl16"));
    EXPECT_EQ(GlasEinMehrstaerkenZu(a, katalog), emGleitsicht);
    EXPECT_EQ(GlasMaterialZu(a, katalog), emKunststoff);
    EXPECT_EQ(GlasTypNameZu(a, katalog), QStringLiteral("Kunststoff Gleitsicht"));
    // The catalogue's name is combined with the order's own code, gl16, in brackets.
    EXPECT_EQ(GlasKomplettStringAusKatalog(a, katalog), QStringLiteral("Gleitsicht 1.6(gl16) "));
    // The order keeps the name it was given.
    EXPECT_EQ(a.GetGlasName(), QStringLiteral("Gleitsicht 1.6"));

    // The order file names the lens from the order's catalogue; without one, by its code alone.
    TLYROrderKundenAuftrag d(katalog);
    d.SetGlasEDV(QStringLiteral("GL16"));
    EXPECT_TRUE(d.GetXmlString().contains(QStringLiteral("<name>Gleitsicht 1.6</name>")));
    TLYROrderKundenAuftrag ohne;
    ohne.SetGlasEDV(QStringLiteral("GL16"));
    // An order without a catalogue writes no name element, and its type falls back to silicate
    // single vision.
    EXPECT_FALSE(ohne.GetXmlString().contains(QStringLiteral("<name>")));
    EXPECT_EQ(GlasKomplettStringAusKatalog(ohne, nullptr), QStringLiteral("(GL16) "));
    EXPECT_EQ(GlasTypNameZu(ohne, nullptr), QStringLiteral("Silikat Einstärken"));

    // A name of its own is kept; an unknown code is named as silicate single vision.
    TLYROrderKundenAuftrag b;
    b.SetGlasEDV(QStringLiteral("GL16"));
    b.SetGlasName(QStringLiteral("Eigener Name"));
    EXPECT_EQ(GlasnameAusKatalog(b, katalog), QStringLiteral("Eigener Name"));
    TLYROrderKundenAuftrag c;
    c.SetGlasEDV(QStringLiteral("XX"));
    // An unknown code gives no name.
    EXPECT_EQ(GlasnameAusKatalog(c, katalog), QString());
    EXPECT_EQ(GlasTypNameZu(c, katalog), QStringLiteral("Silikat Einstärken"));
}

TEST_F(OrderCatalogueTest, TheStoreNamesTheLensOfItsOrdersFromItsCatalogue)
{
    TLYROrderKundenAuftrag nurCode;
    nurCode.SetAuftragsNr(1001);
    nurCode.SetGlasEDV(QStringLiteral("GL16"));
    ASSERT_TRUE(nurCode.LYRXmlSaveToFile());
    // The file holds only the code, so any hit found by name must come from the store's catalogue.
    ASSERT_FALSE(ReadFile(QStringLiteral("order/1001.nio")).contains("<name>"));

    TLYROrderAuftragsspeicher speicher(&Gpl6Data());
    speicher.LoadAlleAuftraege();
    speicher.Suchen(QStringLiteral("gleitsicht"));
    // The search finds the order by the lens name from the store's catalogue, though the file
    // holds no name.
    EXPECT_EQ(speicher.AuftragListeSuchen.Count(), 1);
    ASSERT_TRUE(speicher.Auftrag(1001)->LYRXmlSaveToFile());
    // The order held by the store uses the store's catalogue, so its save writes the lens name.
    EXPECT_TRUE(ReadFile(QStringLiteral("order/1001.nio")).contains("<name>Gleitsicht 1.6</name>"));
}
