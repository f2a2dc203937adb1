#pragma once
// A temporary base directory whose maker preset takes the news, the update
// information and both archives from a real HTTP server on 127.0.0.1, with the
// catalogue root and a fresh signing key the preset trusts.

#include "support/httptestserver.h"
#include "support/scriptednoticesandquestions.h"
#include "support/signingkey.h"
#include "support/tempbasedir.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

class UpdateServerTest : public TempBaseDirTest
{
protected:
    // The documents the preset names, below the server's "/files/".
    static constexpr const char *kNews = "news.txt";
    static constexpr const char *kUpdateInfo = "update.info";
    static constexpr const char *kDataArchive = "data.zip";
    static constexpr const char *kProgramArchive = "setup.zip";

    void SetUp() override;
    void TearDown() override;

    // Serves aBytes as the document aName until Withdraw(aName).
    void Serve(const QString &aName, const QByteArray &aBytes) const;
    void Withdraw(const QString &aName) const;
    // From now on the server sends the document aName one byte per aIntervalMs.
    void Trickle(const QString &aName, int aIntervalMs) const;
    // Serves a program archive and, unless aSignature is empty, aSignature as its ".sig".
    void ServeProgram(const QByteArray &aArchive, const QByteArray &aSignature) const;

    // The program file "programm" and the installed catalogue (lens ALT15), both last
    // changed at aModified.
    void InstallProgramAndCatalogue(const QDateTime &aModified) const;

    // An archive of these members (path, content), stored now.
    static QByteArray Zip(const QList<std::pair<QString, QByteArray>> &aMembers);
    // A catalogue package whose only lens is aLensCode.
    static QByteArray CataloguePackage(const char *aLensCode);
    // A program archive whose installer writes its working directory into aMarkerFile.
    static QByteArray ProgramArchive(const QString &aMarkerFile);
    // Waits up to a generous limit for aFileName to appear and returns its content.
    static QByteArray WaitForFile(const QString &aFileName);

    std::unique_ptr<THttpTestServer> fServer;
    TSigningKey fKey;
    TScriptedNoticesAndQuestions fNotices;
};
