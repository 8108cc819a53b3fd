#ifndef CLOUD_CLOUDLOGININFO_H
#define CLOUD_CLOUDLOGININFO_H

#include "cloud/cloudprogramentry.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What a cloud login answered: who the user is, the session, every
// program's entry, download addresses, LTI launch data and media limits.
// The connection values (host, login name, password, school) survive
// clear(), so that a repeated login reuses them.
class TCloudLoginInfo
{
public:
    TCloudLoginInfo() { clear(); }

    // Resets what the next login answer fills in.
    void clear();

    QString host;
    QString loginName;
    QString password;
    QString school;
    QVector<TCloudProgramEntry> programs;
    int userNum = -2;
    QString sessionId;
    QStringList downloadUrls;
    bool hasLtiData = false;
    QString ltiData;
    int contentVersion = 0;
    int mediaItemSizeLimit = 0;
    int mediaItemSizeWarningLimit = 0;
    bool browserEnabled = false;
    bool lmsLaunchChooser = false;
};

#endif // CLOUD_CLOUDLOGININFO_H
