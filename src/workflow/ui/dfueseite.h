#pragma once
// The page "DFUEModus" of the main window: the protocol of the last transmissions
// under a bar that tells what a running one is doing and offers to cancel it, or
// why the last one failed.

#include <QStringList>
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

    // The bar names the protocol and offers the way back to the list.
    void Ruhe();
    // The bar asks to wait and offers "Abbrechen" while a transmission runs.
    void Senden();
    // What the running transmission is doing now.
    void Schritt(const QString &aText);
    // The bar says that the transmission failed and what to do about it.
    void Fehlschlag(const QString &aUeberschrift, const QString &aHinweis);
    // Shows the kept protocols, the newest lines in view.
    void Laden(const QStringList &aZeilen);
    // Appends a line and shows it at once, also while the mail is on its way.
    void Zeile(const QString &aText);
    QString Protokoll() const;

signals:
    void AbbrechenGeklickt();
    void ZurueckGeklickt();

private:
    void Leiste(const QString &aFarbe, const QString &aText, const QString &aUnterzeile, bool aSendet);

    QWidget *fLeiste;
    QLabel *fBalken;
    QLabel *fUnterzeile;
    QPushButton *fAbbrechen;
    QPushButton *fZurueck;
    QPlainTextEdit *fMemo;
};
