#include "support/starterlibraryseed.h"

#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestiondata.h"
#include "theory/catalogues/mididrum.h"
#include "theory/timesigdata.h"

StarterLibrarySeed::StarterLibrarySeed(int appNum) : m_savedSettings(*TProgramSettings::instance())
{
    TProgramSettings::instance()->setApplication(appNum);
    TProgramSettings::instance()->databaseCloud = false;
    m_errorText = m_seed.isValid() ? load(appNum) : m_seed.errorText();
}

StarterLibrarySeed::~StarterLibrarySeed()
{
    setContentFileStore(nullptr);
    TContentQuestionData::instance()->questions.clear();
    TContentQuestionData::instance()->categories.clear();
    contentFiles().clearAll();
    midiDrums().clear();
    TProgramSettings::setInstance(m_savedSettings);
}

QString StarterLibrarySeed::load(int appNum)
{
    m_database = m_seed.database();
    TTaskResult result;
    // Tapping sounds the drill's tap drum.
    if (!TTimeSigData::load(result, m_database) || !loadMidiDrums(midiDrums(), result, m_database)
        || !composers().load(result, m_database) || !contentFiles().read(result, m_database)
        || !TContentQuestionData::instance()->read(result, m_database, appNum, 0))
        return result.fullText();
    m_store = std::make_unique<TLocalContentFileStore>(&m_database);
    setContentFileStore(m_store.get());
    return QString();
}
