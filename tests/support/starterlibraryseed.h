#ifndef TESTS_SUPPORT_STARTERLIBRARYSEED_H
#define TESTS_SUPPORT_STARTERLIBRARYSEED_H

#include "data/content/localcontentfilestore.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

// A copy of the seed with the starter library read as the start-up data
// load reads it: the metres, MIDI drums, composers, content files with
// their extracts and the library questions of the application, and the
// seed's media as the process-wide content store. The program runs on the
// local file as that application; settings and catalogues come back when
// the object goes.
class StarterLibrarySeed
{
    Q_DISABLE_COPY(StarterLibrarySeed)

public:
    explicit StarterLibrarySeed(int appNum);
    ~StarterLibrarySeed();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    TLocalContentFileStore &store() { return *m_store; }

private:
    QString load(int appNum);

    TProgramSettings m_savedSettings;
    SeedDatabase m_seed;
    QSqlDatabase m_database;
    std::unique_ptr<TLocalContentFileStore> m_store;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_STARTERLIBRARYSEED_H
