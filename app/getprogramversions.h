#ifndef APP_GETPROGRAMVERSIONS_H
#define APP_GETPROGRAMVERSIONS_H

#include "app/getsmallfilefromurl.h"

// Fetches the update server's version catalogue into the process-wide
// document that the update check and the content update read.
class TGetProgramVersions : public TGetSmallFileFromUrl
{
    Q_OBJECT

public:
    using TGetSmallFileFromUrl::TGetSmallFileFromUrl;

    // Downloads the catalogue under the progress message and loads it; a
    // failed download keeps the download's result, a document that is not
    // a catalogue gives code 16 with the bytes as detail.
    static bool fetchProgramInfo(TTaskResult &result, QWidget *parent, const QString &message);
};

#endif // APP_GETPROGRAMVERSIONS_H
