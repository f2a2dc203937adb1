#pragma once
// Keeps one running program per user and base directory: the first start listens on a
// local socket, a later start asks it to raise its window and ends.

#include <QLocalServer>
#include <QObject>
#include <QString>

class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit TSingleInstance(const QString &aBaseDir, QObject *aParent = nullptr);
    ~TSingleInstance() override;

    // The socket name: the user and a hash of the absolute base directory, so two users or
    // two base directories never meet, and a long path still gives a short name; in the
    // user's runtime folder when there is one, else in the temporary folder.
    static QString ServerName(const QString &aBaseDir);

    // True when this process is the first: it then listens until it ends. False when a
    // running program was found and asked to raise its window; nothing else is done then.
    // A socket left behind by a program that crashed is removed and taken over.
    bool Claim();
    QString Name() const { return fName; }

signals:
    // A later start asked for the window.
    void RaiseRequested();

private:
    bool AskRunning();
    void OnNewConnection();

    QString fName;
    QLocalServer fServer;
};
