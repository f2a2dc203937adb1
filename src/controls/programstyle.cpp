#include "controls/programstyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void ApplyProgramStyle()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    // Fusion's own palette is light; a dark desktop theme must not recolour the forms.
    QApplication::setPalette(fusion->standardPalette());
}
