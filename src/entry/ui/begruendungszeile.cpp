/*
 * Builds a one-row widget from a warning-sign label and a wrapping dark-red text label. SetGrund
 * stores the reason and shows the sign only while the reason is non-empty. SetGrund and every
 * resize both redraw the text through TextZeigen, which shortens the text until it fits the
 * label's fixed two-line height.
 */
#include "entry/ui/begruendungszeile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <algorithm>

TBegruendungsZeile::TBegruendungsZeile(QWidget *aParent)
    : QWidget(aParent), fZeichen(new QLabel(this)), fText(new QLabel(this))
{
    // At least 16 pixels, so the 16-pixel icon fits even with a small font.
    const int hoehe = std::max(fontMetrics().height(), 16);
    fZeichen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(16, 16));
    fZeichen->setFixedSize(16, hoehe);
    // The text stays where it is whether the sign shows or not.
    QSizePolicy platz = fZeichen->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    fZeichen->setSizePolicy(platz);
    fZeichen->hide();

    fText->setObjectName(QStringLiteral("LabBegruendung"));
    QPalette dunkelrot = fText->palette();
    dunkelrot.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
    fText->setPalette(dunkelrot);
    // A long reason never widens the window; it takes a second line instead.
    fText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fText->setWordWrap(true);
    fText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Two line spacings, or the icon height if that is larger, so the row's height never changes
    // with its text.
    fText->setFixedHeight(std::max(2 * fText->fontMetrics().lineSpacing(), hoehe));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(fZeichen);
    layout->addWidget(fText, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TBegruendungsZeile::SetGrund(const QString &aGrund)
{
    // An unchanged reason returns early and skips the elision loop.
    if (aGrund == fGrund)
        return;
    fGrund = aGrund;
    fZeichen->setVisible(!fGrund.isEmpty());
    TextZeigen();
}

void TBegruendungsZeile::resizeEvent(QResizeEvent *aEvent)
{
    // A new width changes how many words fit on each line, so the shortening is redone.
    QWidget::resizeEvent(aEvent);
    TextZeigen();
}

void TBegruendungsZeile::TextZeigen()
{
    QString gezeigt = fGrund;
    fText->setText(gezeigt);
    // Two lines hold a little less than twice the width, as they break between words.
    const int schritt = std::max(fText->fontMetrics().averageCharWidth(), 1);
    // The full text is tried first; while it is too tall, each pass elides to one average
    // character less. For example, a 200-pixel label with 7-pixel characters tries 400, 393, 386
    // and so on; breite > 0 bounds the loop.
    for (int breite = 2 * fText->width(); breite > 0 && fText->heightForWidth(fText->width()) > fText->height();
         breite -= schritt) {
        gezeigt = fText->fontMetrics().elidedText(fGrund, Qt::ElideRight, breite);
        fText->setText(gezeigt);
    }
    // The tooltip is cleared when the whole reason fits.
    fText->setToolTip(gezeigt == fGrund ? QString() : fGrund);
}
