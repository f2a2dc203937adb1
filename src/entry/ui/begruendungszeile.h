#pragma once
// The line at the bottom of the order entry window that says why a field is marked:
// a warning sign and the reason in dark red, its room kept while there is none.

#include <QWidget>

class QLabel;

class TBegruendungsZeile : public QWidget
{
    Q_OBJECT
public:
    explicit TBegruendungsZeile(QWidget *aParent = nullptr);

    // Shows aGrund; an empty one leaves the line blank.
    void SetGrund(const QString &aGrund);

protected:
    void resizeEvent(QResizeEvent *aEvent) override;

private:
    // A reason longer than its two lines ends in "…" and shows whole as the tooltip.
    void TextZeigen();

    QLabel *fZeichen;
    QLabel *fText;
    QString fGrund;
};
