#pragma once
// The program's start-up up to its windows, in the fixed order: the base directory
// becomes the current directory, the catalogue is imported (the order files may be read
// beside it), the orders are taken and old ones cleaned up. Each step tells its text for
// the splash window.

#include "base/datetime.h"

#include <QString>
#include <functional>

class TAutodeleteVorgaben;
class TLYROrderAuftragsspeicher;
class TNoticesAndQuestions;

class TStartupSequence
{
public:
    using TProgress = std::function<void(const QString &aText)>;

    // What is wrong with the base directory as a German message; empty when it can be
    // used. Asked before anything else, so a wrong directory gets no file at all.
    static QString BaseDirFehler(const QString &aBaseDir);

    // aAutodelete gives the clean-up rule when the clean-up runs; it must outlive the sequence.
    TStartupSequence(TNoticesAndQuestions &aNotices, const TAutodeleteVorgaben &aAutodelete, TProgress aProgress);

    // Every step in its order; false when the first one fails, and the rest is left out.
    bool Run(TLYROrderAuftragsspeicher &aSpeicher, TDateTime aNow = NowDays());

    // The steps one by one, for a window that does one of them itself.
    // False, after telling the user, when the base directory cannot be made the current directory.
    bool Verzeichnis();
    // A catalogue that cannot be imported is told; the program goes on with an empty one.
    // The import runs on a thread of its own while aNebenher runs on this one; aNebenher
    // must not touch the catalogue, nor anything else the import uses.
    void KatalogLaden(const std::function<void()> &aNebenher = {});
    // Tells the step, then aLaden reads the orders (a window may read them as it is made).
    void AuftraegeLaden(const std::function<void()> &aLaden);
    // Old orders go on the configured weekday; what cannot be done waits for the next start.
    void AlteAuftraegeLoeschen(TLYROrderAuftragsspeicher &aSpeicher, TDateTime aNow = NowDays());

    bool KatalogGeladen() const { return fKatalogGeladen; }

private:
    void Progress(const QString &aText) const;

    TNoticesAndQuestions &fNotices;
    const TAutodeleteVorgaben &fAutodelete;
    TProgress fProgress;
    bool fKatalogGeladen = false;
};
