#pragma once
// The search field of the main window's toolbar: Ctrl+F anywhere in the window puts
// the focus there, Return or the down arrow goes on to the hits, and Escape clears
// the text and hands the focus back.

#include <QLineEdit>

class TSuchfeld : public QLineEdit
{
    Q_OBJECT

public:
    // The shortcut Ctrl+F belongs to aFenster.
    explicit TSuchfeld(QWidget *aFenster);

signals:
    // Escape was pressed, the text is cleared already; or Return or the down arrow,
    // and the text stays.
    void Verlassen();

protected:
    void keyPressEvent(QKeyEvent *aEvent) override;
};
