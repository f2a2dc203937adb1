#pragma once
// The grid of dioptre values a dioptre control opens, to pick a value with mouse or keys.

#include "base/sphcylgrid.h"

#include <QDialog>

class TSphCylEdit;

class TFormSphCylPopup : public QDialog
{
    Q_OBJECT
public:
    // Opens on actlParent's value, cancel caption and step mode; its range limits the
    // values, and it gets the value picked.
    explicit TFormSphCylPopup(TSphCylEdit *actlParent);

    double Value() const { return fGrid.Value(); }
    QString CancelStr() const { return FCancelStr; }
    bool AchtelDpt() const { return fGrid.AchtelDpt(); }
    const TSphCylGrid &Grid() const { return fGrid; }

    // Opens just below aControl, moved left or above it where the screen ends.
    void PlaceBelow(const QWidget *aControl);

    QRect CellRect(int aCol, int aRow) const;
    QRect DownButtonRect() const;
    QRect UpButtonRect() const;
    QRect CancelRect() const;

protected:
    void showEvent(QShowEvent *aEvent) override;
    void paintEvent(QPaintEvent *aEvent) override;
    void keyPressEvent(QKeyEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;
    void mouseMoveEvent(QMouseEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;
    void wheelEvent(QWheelEvent *aEvent) override;

private:
    void UpdateSize();
    bool CellAt(const QPoint &aPos, int &aCol, int &aRow) const;
    void MoveMark(int aColDelta, int aRowDelta);
    // Writes the marked value into the control and closes with OK.
    void Take();

    TSphCylEdit *ctlParent;
    TSphCylGrid fGrid;
    QString FCancelStr;
    int fFieldWidth = 0;
    int fFieldHeight = 0;
    bool fMouseIsDown = false;
    // Wheel movement not yet worth a whole row.
    int fWheelRest = 0;
};
