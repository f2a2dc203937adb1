#pragma once
// The page "DFUEModus" of the main window: the protocol of every transmission since
// the program started, under a bar that asks the user to wait while one runs and
// offers to cancel it.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TDfueSeite : public QWidget
{
    Q_OBJECT

public:
    // Lines kept; older ones drop out, so days of transmissions cannot fill the memory.
    static constexpr int MaxZeilen = 20000;

    explicit TDfueSeite(QWidget *aParent = nullptr);

    // The bar asks to wait and shows "Abbrechen" while a transmission runs, and
    // names the protocol otherwise.
    void SetSendetGerade(bool aSendet);
    // Appends a line and shows it at once, also while the mail is on its way.
    void Zeile(const QString &aText);
    QString Protokoll() const;

signals:
    void AbbrechenGeklickt();

private:
    QLabel *fBalken;
    QPushButton *fAbbrechen;
    QPlainTextEdit *fMemo;
};
