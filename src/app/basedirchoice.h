#pragma once
// Which base directory the program opens: the command-line argument, else the one stored
// for this user, else the one the user chooses. Examines a chosen folder, and sets up a new
// base directory only where the user said so.

#include "app/userbasedirfile.h"

#include <QString>

class TNoticesAndQuestions;

// What the choice asks the user; the first-start dialog answers, tests script it.
class TBaseDirQuestions
{
public:
    enum TUnavailableAnswer { uaRetry, uaChooseOther, uaQuit };

    virtual ~TBaseDirQuestions() = default;
    // Lets the user choose (or set up) a base directory, starting from aProposal; aHint says
    // why the user is asked again (empty at the first start). Empty when the user cancelled.
    virtual QString ChooseBaseDir(const QString &aHint, const QString &aProposal) = 0;
    // The stored base directory cannot be used now, aText says why.
    virtual TUnavailableAnswer BaseDirUnavailable(const QString &aText) = 0;
};

class TBaseDirChoice
{
public:
    enum TKind { fkBaseDir, fkNew, fkRefused };
    struct TFinding
    {
        TKind kind;
        QString text; // German, for the dialog's status line
    };

    // The three settings files; a folder with one of them is a base directory.
    static QStringList ProgramFileNames();
    static bool HasProgramFiles(const QString &aFolder);
    // fkBaseDir: a base directory to use as it is; fkNew: a writable folder without the
    // program's files, usable only once set up; fkRefused: not usable, the text says why.
    static TFinding Examine(const QString &aFolder);
    // Sets up aFolder (fkNew) as a fresh installation has it: the data, order and log folders,
    // the workstation's and the shop's settings and the maker's preset copied from aPresetFile.
    // Raises EInOutError with a German message and leaves the folder as it was when aPresetFile
    // is not a preset or a step fails. False, writing nothing, when the folder is a base
    // directory already (another workstation may have set it up meanwhile).
    static bool SetUp(const QString &aFolder, const QString &aPresetFile);

    // Why the stored base directory aDir cannot be used now, as the user is told; empty when it can.
    static QString UnavailableText(const QString &aDir);

    TBaseDirChoice(TUserBaseDirFile aFile, TBaseDirQuestions &aQuestions, TNoticesAndQuestions &aNotices);

    // The base directory to open: aArgument when given, else the stored one once it can be
    // used, else the user's choice, which is stored. Empty when the user gave up.
    QString Determine(const QString &aArgument);

private:
    QString Choose(QString aHint, const QString &aProposal);

    TUserBaseDirFile fFile;
    TBaseDirQuestions &fQuestions;
    TNoticesAndQuestions &fNotices;
};
