// The shortened cell texts and widths a list keeps between paints: the same as making
// them anew, and made anew for another font.

#include "controls/nxlistcelltexts.h"
#include "controls/nxlistpainting.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The longest prefix that fits with "...", found by halving alone.
QString Halving(const QFontMetrics &aMetrics, const QString &aText, int aWidth)
{
    if (aMetrics.horizontalAdvance(aText) <= aWidth)
        return aText;
    qsizetype low = 0;
    qsizetype high = aText.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (aMetrics.horizontalAdvance(aText.left(middle) + QStringLiteral("...")) <= aWidth)
            low = middle;
        else
            high = middle - 1;
    }
    return aText.left(low) + QStringLiteral("...");
}

TEST(NxListCellTexts, ShortenedAsByHalvingWithTheShownWidth)
{
    const QStringList texts = {QStringLiteral("Gleitsicht Individual 1.67(GI167) Superentspiegelung Clean(SETC) "),
                               QStringLiteral("R: Sph:-4,00 Cyl:+1,25 A:170 Add:2,00 PD:32,0"),
                               QStringLiteral("iiiiiiiiiiiiiiiiiiiiWWWWWWWWWWWWWWWWWWWW"),
                               QStringLiteral("WWWWWWWWWWWWWWWWWWWWiiiiiiiiiiiiiiiiiiii"),
                               QStringLiteral("Müller, Anna"),
                               QString()};
    TnxListCellTexts cache;
    // The font it starts with too has its bold one.
    cache.SetFont(QApplication::font());
    EXPECT_TRUE(cache.Font(true).bold());
    QFont applicationBold = QApplication::font();
    applicationBold.setBold(true);
    EXPECT_EQ(cache.Width(texts[0], true), QFontMetrics(applicationBold).horizontalAdvance(texts[0]));
    for (const int pointSize : {8, 11}) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        cache.SetFont(font);
        const QFontMetrics metrics(font);
        for (const QString &text : texts) {
            for (const int width : {-1, 0, 5, 20, 44, 80, 117, 150, 230, 400}) {
                const QString expected = Halving(metrics, text, width);
                int shownWidth = -1;
                EXPECT_EQ(ShortenedListText(metrics, text, width, &shownWidth), expected) << width;
                EXPECT_EQ(shownWidth, metrics.horizontalAdvance(expected));
                // Asked twice: kept, and still right after the font changed.
                for (int i = 0; i < 2; ++i) {
                    EXPECT_EQ(cache.Shortened(text, width).Text, expected) << pointSize << " " << width;
                    EXPECT_EQ(cache.Shortened(text, width).Width, metrics.horizontalAdvance(expected));
                }
            }
            QFont bold = font;
            bold.setBold(true);
            EXPECT_EQ(cache.Width(text, true), QFontMetrics(bold).horizontalAdvance(text));
            EXPECT_EQ(cache.Width(text, false), metrics.horizontalAdvance(text));
        }
    }
}

// A laid-out text paints the pixels QPainter::drawText paints at the same baseline, also for
// a text that breaks into lines when laid out, and in the bold font.
TEST(NxListCellTexts, DrawnAsDrawTextDrawsIt)
{
    const QStringList texts = {QStringLiteral("Gleitsicht Individual 1.67(GI167)"), QStringLiteral("Müller, Anna gQ|"),
                               QStringLiteral("Zeile\nzwei\tTab")};
    TnxListCellTexts cache;
    for (const int pointSize : {8, 11}) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        cache.SetFont(font);
        for (const QString &text : texts) {
            for (const bool bold : {false, true}) {
                QImage expected(240, 40, QImage::Format_RGB32);
                expected.fill(Qt::white);
                QPainter painter(&expected);
                painter.setFont(cache.Font(bold));
                painter.drawText(3, 25, text);
                painter.end();
                // Twice: what was kept paints alike.
                for (int i = 0; i < 2; ++i) {
                    QImage drawn(expected.size(), expected.format());
                    drawn.fill(Qt::white);
                    painter.begin(&drawn);
                    painter.setFont(cache.Font(bold));
                    cache.Draw(painter, 3, 25, cache.Piece(text, bold), bold);
                    painter.end();
                    EXPECT_EQ(drawn, expected) << pointSize << " " << bold << " " << text.toStdString();
                }
            }
        }
    }
}

} // namespace
