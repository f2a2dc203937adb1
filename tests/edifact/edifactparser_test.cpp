// An independent EDIFACT parser (npm "edifact", installed by the set-up) reads what we write.

#include "edifact/edifactfixture.h"

#include "app/processobjects.h"
#include "edifact/edifactdateierstellen.h"
#include "orders/dfuebatch.h"
#include "support/optikerzugangimspeicher.h"
#include "support/tempbasedir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The parser's segments of the interchange the builder writes: [{name, elements: [[component...]...]}].
QJsonArray ParseWithNode(const TEdifactObj &aEdifact)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LYROrder.dat"));
    aEdifact.CreateEdifactFile(file);
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral(LYR_SOURCE_DIR "/tests/edifact/parse_edifact.js"), file});
    if (!node.waitForFinished(30000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        ADD_FAILURE() << "parser failed: " << node.errorString().toStdString() << " "
                      << node.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).array();
}

QStringList Names(const QJsonArray &aSegments)
{
    QStringList names;
    for (const QJsonValue &segment : aSegments)
        names += segment[QStringLiteral("name")].toString();
    return names;
}

QJsonArray Elements(const QJsonArray &aSegments, int aIndex)
{
    return aSegments[aIndex][QStringLiteral("elements")].toArray();
}

QJsonArray Strings(const QStringList &aTexts)
{
    return QJsonArray::fromStringList(aTexts);
}

// The elements of a segment, each a list of components. Built one by one: a braced list
// holding a single QJsonArray is that array itself under some compilers, not an array of it.
QJsonArray ElementList(std::initializer_list<QStringList> aElements)
{
    QJsonArray elements;
    for (const QStringList &components : aElements)
        elements.append(Strings(components));
    return elements;
}

// The count in UNT is the number of segments from UNH to UNT.
void ExpectSegmentCount(const QJsonArray &aSegments)
{
    const QStringList names = Names(aSegments);
    const qsizetype unh = names.indexOf(QStringLiteral("UNH"));
    const qsizetype unt = names.indexOf(QStringLiteral("UNT"));
    ASSERT_GE(unh, 0);
    ASSERT_GT(unt, unh);
    EXPECT_EQ(Elements(aSegments, int(unt))[0].toArray()[0].toString(), QString::number(unt - unh + 1));
}

const QStringList kLensSegments{"LIN", "FTX", "FTX", "FTX", "RFF"};

} // namespace

TEST(EdifactParser, ReadsTheReferenceInterchange)
{
    const QJsonArray segments = ParseWithNode(*NewTestEdifact({TTestAuftrag()}));

    EXPECT_EQ(Names(segments), QStringList({"UNB", "UNH", "BGM", "DTM", "NAD"}) + kLensSegments + kLensSegments
                                   + QStringList({"UNS", "UNT", "UNZ"}));
    ASSERT_EQ(segments.size(), 18);
    EXPECT_EQ(Elements(segments, 0)[3].toArray(), Strings({"240305", "1407"}));
    EXPECT_EQ(Elements(segments, 1)[1].toArray(), Strings({"ORDERS", "D", "93A", "UN", "DEEY01"}));
    EXPECT_EQ(Elements(segments, 4)[1].toArray(), Strings({"D12345", "", "91"}));
    // The lens's free text: one element whose components are GLA, DEZ, RED and ILT.
    EXPECT_EQ(Elements(segments, 6),
              ElementList({{"AAA"},
                           {"1"},
                           {""},
                           {"GLA*ABC123*R*65*125*50*90*200*X1****<", "DEZ*0000*0*0000*0*****<",
                            "RED*1*320*0**0**0*0*0*0*220*0*<", "ILT*320*0*0*GRAD*0*0*220*0*****<"}}));
    EXPECT_EQ(Elements(segments, 9), ElementList({{"CR", "Meier*1001*"}}));
    ExpectSegmentCount(segments);
}

TEST(EdifactParser, ReleasedCharactersComeBackAsData)
{
    TTestAuftrag auftrag;
    auftrag.LVorhanden = false;
    auftrag.Kommission = "K?'+:*<";
    auftrag.Kommentar = "C?'+:*<\r\nZeile 2";
    auto edifact = NewTestEdifact({auftrag});
    edifact->SetBestellPasswort(QStringLiteral("p?'+:"));
    const QJsonArray segments = ParseWithNode(*edifact);

    EXPECT_EQ(Names(segments), QStringList({"UNB", "UNH", "BGM", "DTM", "NAD", "LIN", "FTX", "FTX", "FTX", "FTX", "RFF",
                                            "UNS", "UNT", "UNZ"}));
    ASSERT_EQ(segments.size(), 14);
    EXPECT_EQ(Elements(segments, 0)[5].toArray(), Strings({"p?'+:", "BB"}));
    // The line break of the comment is a line end of the file, which the receiver ignores.
    EXPECT_EQ(Elements(segments, 9)[3].toArray(), Strings({"KOM*C?'+:  Zeile 2<"}));
    EXPECT_EQ(Elements(segments, 10), ElementList({{"CR", "K?'+:  *1001*"}}));
    ExpectSegmentCount(segments);
}

class EdifactParserDemo : public TempBaseDirTest
{
};

// The interchange of the demo base directory's open orders, built as a transmission builds it.
TEST_F(EdifactParserDemo, ReadsTheInterchangeOfTheDemoOrders)
{
    const QDir demo(QStringLiteral(LYR_SOURCE_DIR "/demo/order"));
    for (const QString &name : demo.entryList({QStringLiteral("*.nio")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(demo.filePath(name), Path(QStringLiteral("order/") + name)));
    TOptikerZugangImSpeicher optiker;
    optiker.kdNr = QStringLiteral("D12345");
    TLYROrderAuftragsspeicher speicher;
    speicher.LoadAlleAuftraege();
    TLYROrderKundenauftragListe batch(speicher);
    DfueBatchSammeln(speicher, batch);
    ASSERT_EQ(batch.Count(), 1);
    const auto edifact = EdifactAusAuftraegen(batch, optiker, ReferenceTime());

    const QJsonArray segments = ParseWithNode(*edifact);
    QStringList expected{"UNB", "UNH", "BGM", "DTM", "NAD"};
    QStringList rff;
    for (const TLYROrderAuftragsRef &ref : batch) {
        const TLYROrderKundenAuftrag *auftrag = speicher.Auftrag(ref);
        for (bool seite : {auftrag->RVorhanden(), auftrag->LVorhanden()}) {
            if (!seite)
                continue;
            // LIN, the lens's free text, IDV, DIV, a KOM when there is a comment, RFF.
            expected += QStringList{"LIN", "FTX", "FTX", "FTX"};
            if (!auftrag->Kommentar().isEmpty())
                expected += QStringLiteral("FTX");
            expected += QStringLiteral("RFF");
            rff += auftrag->Kommission() + u'*' + QString::number(auftrag->AuftragsNr()) + u'*';
        }
    }
    expected += QStringList{"UNS", "UNT", "UNZ"};
    EXPECT_EQ(Names(segments), expected);
    QStringList rffSeen;
    for (int i = 0; i < segments.size(); ++i)
        if (segments[i][QStringLiteral("name")] == QStringLiteral("RFF"))
            rffSeen += Elements(segments, i)[0].toArray()[1].toString();
    EXPECT_EQ(rffSeen, rff);
    ExpectSegmentCount(segments);
}
