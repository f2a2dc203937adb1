#pragma once
// A framed panel whose one label fills it. It has no layout, so that a new text is only
// painted, never laid out anew through the whole window.

#include <QFrame>

class QLabel;

class THinweisTafel : public QFrame
{
    Q_OBJECT
public:
    // Takes aText as its child.
    explicit THinweisTafel(QLabel *aText, QWidget *aParent = nullptr);

protected:
    void resizeEvent(QResizeEvent *aEvent) override;

private:
    QLabel *fText;
};
