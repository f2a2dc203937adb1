#pragma once
// The program's start-up up to its windows, in the fixed order: the base directory
// becomes the current directory, the catalogue is imported, the orders are read and old
// ones cleaned up. Each step tells its text for the splash window.

#include "base/datetime.h"

#include <QString>
#include <functional>

class TLYROrderAuftragsspeicher;
class TNoticesAndQuestions;

class TStartupSequence
{
public:
    using TProgress = std::function<void(const QString &aText)>;

    // What is wrong with the base directory as a German message; empty when it can be
    // used. Asked before anything else, so a wrong directory gets no file at all.
    static QString BaseDirFehler(const QString &aBaseDir);

    TStartupSequence(TLYROrderAuftragsspeicher &aSpeicher, TNoticesAndQuestions &aNotices, TProgress aProgress);

    // False, after telling the user, when the base directory cannot be made the current
    // directory; the later steps are left out then. A catalogue that cannot be imported
    // is told and the program goes on with an empty catalogue.
    bool Run(TDateTime aNow = NowDays());
    bool KatalogGeladen() const { return fKatalogGeladen; }

private:
    void Progress(const QString &aText) const;
    void KatalogLaden();

    TLYROrderAuftragsspeicher &fSpeicher;
    TNoticesAndQuestions &fNotices;
    TProgress fProgress;
    bool fKatalogGeladen = false;
};
