#ifndef CLOUD_CLOUDPROGRAMENTRY_H
#define CLOUD_CLOUDPROGRAMENTRY_H

#include <QString>
#include <QStringList>

// One program's entry of a cloud login answer: the program number and what
// the school may use in it. A default entry (program -1) permits everything.
class TCloudProgramEntry
{
public:
    // Splits at ",", trims each item and drops the empty ones.
    void setAllowedLanguages(const QString &text);
    bool hasAllowedLanguages() const { return !allowedLanguages.isEmpty(); }

    int programId = -1;
    QStringList allowedLanguages;
    bool show_help = true;
    // The school's own syllabi may be used.
    bool custom_syllabi = true;
    // A test's results form may be shown when the test ends.
    bool show_testres_completion = true;
    // Students may review their test results on the Home page.
    bool checkres_test = true;
    // Audio files may be imported into the media library; a value of the
    // settings file, not of the login answer.
    bool enable_audio_import = false;
};

#endif // CLOUD_CLOUDPROGRAMENTRY_H
