/*
 * Runs poppler's command-line tools as child processes and reads back what they produce. Run is
 * the one place that starts a tool, waits for it and records a failure in the running test; the
 * two public functions turn its result into text lines or a first-page image.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool Run(const QString &aProgram, const QStringList &aArgs, QByteArray *aOut = nullptr)
{
    QProcess p;
    p.start(aProgram, aArgs);
    // A tool counts as done only when it exits normally with code 0 within 60 seconds; a timeout,
    // crash or nonzero code fails the test without stopping it.
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    EXPECT_TRUE(ok) << aProgram.toStdString() << ": " << p.readAllStandardError().toStdString();
    if (aOut)
        *aOut = p.readAllStandardOutput();
    return ok;
}

} // namespace

QStringList PdfLines(const QString &aPdfFile)
{
    QByteArray text;
    Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), aPdfFile, QStringLiteral("-")}, &text);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text).split(u'\n'))
        if (const QString simple = line.simplified(); !simple.isEmpty())
            lines.append(simple);
    return lines;
}

QImage PdfFirstPage(const QString &aPdfFile, int aDpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // -singlefile drops the page number from the output name, so the image is prefix plus ".png";
    // the folder goes on return, after QImage has read it.
    if (!Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(aDpi), QStringLiteral("-f"),
                                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"), aPdfFile, prefix}))
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}
