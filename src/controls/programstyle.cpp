#include "controls/programstyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

void ApplyProgramStyle()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    // Fusion's own palette is light; a dark desktop theme must not recolour the forms.
    QApplication::setPalette(fusion->standardPalette());

    // The program speaks German whatever the desktop's language; without Qt's German
    // catalogue (a missing package) Qt's dialogs stay in English and nothing else changes.
    auto *qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}
