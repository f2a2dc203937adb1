// The configure-time check that keeps QtWidgets out of the core libraries, run by CMake
// on small projects whose targets only declare their links.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Result of one CMake configure run: its exit code and its merged output, in which the tests look
// for the check's message.
struct TKonfiguration
{
    int exitCode = -1;
    QString ausgabe;
};

// Configures a project of lyr_base, lyr_orders and the links given, then runs aPruefung
// (by default the widget check of both).
TKonfiguration Konfiguriere(const QString &aLinks, const QString &aPruefung = QStringLiteral(
                                                       "lyr_check_no_widgets(lyr_base lyr_orders lyr_tracer)"))
{
    // The temporary directory, and the project written into it, is removed when the function
    // returns, after cmake has finished.
    QTemporaryDir dir;
    QFile liste(dir.filePath(QStringLiteral("CMakeLists.txt")));
    EXPECT_TRUE(liste.open(QIODevice::WriteOnly));
    // Qt6::Widgets and Qt::Widgets are empty imported targets, so no Qt installation is needed.
    // lyr_controls links Qt6::Widgets and is reachable as lyr::controls, giving the cases an
    // indirect path to widgets. %1 locates LyrTargets.cmake in the source tree, %2 adds the case's
    // links and %3 runs the check.
    liste.write(QStringLiteral("cmake_minimum_required(VERSION 3.25)\n"
                               "project(check LANGUAGES NONE)\n"
                               "include(\"%1/cmake/LyrTargets.cmake\")\n"
                               "add_library(Qt6::Widgets INTERFACE IMPORTED)\n"
                               "add_library(Qt::Widgets INTERFACE IMPORTED)\n"
                               "add_library(lyr_base INTERFACE)\n"
                               "add_library(lyr_orders INTERFACE)\n"
                               "add_library(lyr_controls INTERFACE)\n"
                               "target_link_libraries(lyr_controls INTERFACE Qt6::Widgets)\n"
                               "add_library(lyr::controls ALIAS lyr_controls)\n"
                               "%2\n"
                               "%3\n")
                    .arg(QStringLiteral(LYR_SOURCE_DIR), aLinks, aPruefung)
                    .toUtf8());
    // Closed before cmake starts, so that the whole text is on disk when CMake reads it.
    liste.close();
    QProcess cmake;
    // Merging puts CMake's error output on the same channel, so that readAll returns the check's
    // message in ausgabe.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    // -S names the generated project, and -B names a build directory inside the same temporary
    // directory.
    cmake.start(QStringLiteral(LYR_CMAKE_COMMAND),
                {QStringLiteral("-S"), dir.path(), QStringLiteral("-B"), dir.filePath(QStringLiteral("build"))});
    // Waits up to 60 seconds; a timeout fails the test, but the exit code and output read so far
    // are still returned.
    EXPECT_TRUE(cmake.waitForFinished(60000));
    return {cmake.exitCode(), QString::fromUtf8(cmake.readAll())};
}

TEST(NoWidgetsCheck, FailsForACoreTargetThatLinksWidgetsInAnyWay)
{
    // Each case names the extra links and the message the output must contain. The expected path
    // shows that $<LINK_ONLY:...> and generator expressions are followed, and that lyr::controls
    // leads on to Qt6::Widgets.
    const struct
    {
        const char *links;
        const char *meldung; // empty: the configuration succeeds
    } cases[] = {
        {"target_link_libraries(lyr_orders INTERFACE lyr_base)", ""},
        {"target_link_libraries(lyr_orders INTERFACE lyr_base)\n"
         "target_link_libraries(lyr_base INTERFACE Qt::Widgets)",
         "lyr_base must not link QtWidgets (lyr_base -> Qt::Widgets)"},
        // A static library's private link, as CMake records it.
        {"add_library(lyr_mitte INTERFACE)\n"
         "target_link_libraries(lyr_mitte INTERFACE lyr::controls)\n"
         "set_property(TARGET lyr_orders PROPERTY INTERFACE_LINK_LIBRARIES \"$<LINK_ONLY:lyr_mitte>\")",
         "lyr_orders must not link QtWidgets (lyr_orders -> lyr_mitte -> lyr::controls -> Qt6::Widgets)"},
        {"target_link_libraries(lyr_orders INTERFACE \"$<$<CONFIG:Debug>:Qt6::Widgets>\")",
         "lyr_orders must not link QtWidgets (lyr_orders -> $<$<CONFIG:Debug>:Qt6::Widgets>)"},
    };
    for (const auto &c : cases) {
        const TKonfiguration k = Konfiguriere(QString::fromUtf8(c.links));
        const QString meldung = QString::fromUtf8(c.meldung);
        // Success and an empty expected message must coincide, so only the case without a widget
        // link may exit with 0.
        EXPECT_EQ(k.exitCode == 0, meldung.isEmpty()) << c.links << "\n" << k.ausgabe.toStdString();
        if (!meldung.isEmpty()) {
            // simplified() collapses line breaks and runs of spaces, so a message that CMake wraps
            // over several lines still matches the one-line text.
            EXPECT_TRUE(k.ausgabe.simplified().contains(meldung)) << c.links << "\n" << k.ausgabe.toStdString();
        }
    }
}

} // namespace

TEST(NotLinkedCheck, FailsForATargetThatLinksWhatItMustNotInAnyWay)
{
    // The regular expression matches lyr_app, Qt::Network and Qt6::Network exactly; the last
    // argument is the wording used in the message.
    const QString pruefung = QStringLiteral("lyr_check_not_linked(lyr_catalogue \"^(lyr_app|Qt6?::Network)$\" "
                                            "\"the settings library or QtNetwork\")");
    // Prepended to each case's links, because the base project declares none of these targets.
    const QString bibliotheken = QStringLiteral("add_library(lyr_catalogue INTERFACE)\n"
                                                "add_library(lyr_app INTERFACE)\n"
                                                "add_library(Qt6::Network INTERFACE IMPORTED)\n");
    const struct
    {
        const char *links;
        const char *meldung; // empty: the configuration succeeds
    } cases[] = {
        {"target_link_libraries(lyr_catalogue INTERFACE lyr_base)\n"
         "target_link_libraries(lyr_app INTERFACE lyr_base Qt6::Network)",
         ""},
        {"target_link_libraries(lyr_catalogue INTERFACE lyr_orders)\n"
         "target_link_libraries(lyr_orders INTERFACE $<LINK_ONLY:lyr_app>)",
         "lyr_catalogue must not link the settings library or QtNetwork (lyr_catalogue -> lyr_orders -> lyr_app)"},
        {"target_link_libraries(lyr_catalogue INTERFACE lyr_base)\n"
         "target_link_libraries(lyr_base INTERFACE Qt6::Network)",
         "lyr_catalogue must not link the settings library or QtNetwork (lyr_catalogue -> lyr_base -> Qt6::Network)"},
    };
    // In the first case, lyr_app links Qt6::Network, but lyr_catalogue never reaches lyr_app, so
    // configuration must succeed.
    for (const auto &c : cases) {
        const TKonfiguration k = Konfiguriere(bibliotheken + QString::fromLatin1(c.links), pruefung);
        const QString meldung = QString::fromLatin1(c.meldung);
        EXPECT_EQ(k.exitCode == 0, meldung.isEmpty()) << c.links << "\n" << k.ausgabe.toStdString();
        if (!meldung.isEmpty()) {
            EXPECT_TRUE(k.ausgabe.simplified().contains(meldung)) << k.ausgabe.toStdString();
        }
    }
}
