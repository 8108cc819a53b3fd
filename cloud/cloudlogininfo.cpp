/*
 * Resets the login answer's fields; the constructor calls it too, so its values override the
 * header's initializers.
 */
#include "cloud/cloudlogininfo.h"

void TCloudLoginInfo::clear()
{
    programs.clear();
    downloadUrls.clear();
    ltiData.clear();
    hasLtiData = false;
    userNum = -2;
    sessionId.clear();
    contentVersion = 0;
    mediaItemSizeLimit = 0;
    mediaItemSizeWarningLimit = 0;
    browserEnabled = false;
    lmsLaunchChooser = false;
}
