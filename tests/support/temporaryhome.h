#ifndef TESTS_SUPPORT_TEMPORARYHOME_H
#define TESTS_SUPPORT_TEMPORARYHOME_H

#include <QString>
#include <QTemporaryDir>

// An empty home folder for the test process: HOME and the XDG variables
// point into a temporary folder (user configuration, data and cache, one
// system configuration folder), so that the settings' paths land there.
// Set it up before the settings object is first used; the organization name
// is set to the program's.
class TemporaryHome
{
    Q_DISABLE_COPY(TemporaryHome)

public:
    TemporaryHome();

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString configHome() const;
    QString dataHome() const;
    // The system configuration folder (XDG_CONFIG_DIRS); it has no
    // organization folder until a test makes one.
    QString systemConfig() const;

private:
    QTemporaryDir m_folder;
};

#endif // TESTS_SUPPORT_TEMPORARYHOME_H
