/*
 * Builds a small library in a seeded database and reads its questions back into the process-wide
 * catalogue. The constructor works as a chain: settings, session, composers, media, then
 * questions, with m_errorText both reporting the first failure and stopping the later database
 * steps. Media items are first built in memory and then stored, and questions are saved in a
 * transaction of their own. Settings and question catalogue are shared by the whole process, so
 * the destructor clears the one and restores the other.
 */
#include "support/libraryseed.h"

#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/questionextract.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/user.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/timesigdata.h"

namespace {

// The notation a student works on, which a notation question uses.
constexpr int questionNotationUsage = 24;
// Users log in through the login dialog, so access levels count.
constexpr int loginDialogSecurity = 2;

// The settings the library's tests run under; the copy taken before.
TProgramSettings librarySettings()
{
    // This has to be a copy, since the lines below change the instance itself.
    const TProgramSettings saved = *TProgramSettings::instance();
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(LibrarySeed::appNum);
    settings->databaseCloud = false;
    settings->SECURITY_LEVEL = loginDialogSecurity;
    return saved;
}

} // namespace

// m_savedSettings is declared before m_seed, so the settings are saved and changed before the
// seeded session is built. Moving the member below m_seed would build the session under the
// previous settings.
LibrarySeed::LibrarySeed() : m_savedSettings(librarySettings())
{
    setSessionAccess(m_seed.session(), TUser::Administrator);
    if (!m_seed.isValid()) {
        m_errorText = m_seed.errorText();
        return;
    }
    // The small library stands alone, without the seed's starter library.
    m_errorText = m_seed.main().clearStarterLibrary();
    if (!m_errorText.isEmpty())
        return;
    TTaskResult result;
    if (!composers().load(result, m_seed.session().database())) {
        m_errorText = result.fullText();
        return;
    }
    // Fills the library in memory; the rows are written by the store call that follows.
    addMedia();
    m_errorText = SampleContentLibrary::store(m_seed.session().database());
    // The orphan is inserted by plain SQL because it must have no extract, whereas the items of
    // addMedia come with a default one.
    if (m_errorText.isEmpty())
        m_errorText = m_seed.main().exec(QStringLiteral(
            "INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE) VALUES (%1, "
            "'Orphan', 3)")
                                             .arg(orphanFile));
    // The keys the program draws come after the numbers written here.
    for (const char *sequence : {"GEN_C_CONTENT_FILE", "GEN_C_CONTENT_EXTRACT"}) {
        if (m_errorText.isEmpty())
            m_errorText = m_seed.main().exec(
                QStringLiteral("ALTER SEQUENCE %1 RESTART WITH 1000").arg(QLatin1String(sequence)));
    }
    // The questions come after the media, because the composer question links to the extract
    // openingExtract.
    if (m_errorText.isEmpty())
        addQuestions();
    // Reading back replaces the objects built for saving with what the database really holds, so a
    // test sees the questions as a load gives them.
    if (m_errorText.isEmpty() && !readQuestions())
        m_errorText = QStringLiteral("The questions could not be read back.");
    // This also runs when one of the chained steps above has failed, but not after the early
    // returns.
    contentFiles().clearAll();
}

LibrarySeed::~LibrarySeed()
{
    // The questions live in a process-wide object and would otherwise still be there for the next
    // test.
    TContentQuestionData::instance()->questions.clear();
    TContentQuestionData::instance()->categories.clear();
    TProgramSettings::setInstance(m_savedSettings);
}

QString LibrarySeed::loadMusicCatalogues()
{
    TTaskResult result;
    const QSqlDatabase database = m_seed.session().database();
    // The instruments are not loaded once the time signatures have failed, so the result holds the
    // text of the first failure.
    if (!TTimeSigData::load(result, database) || !instrumentData().load(result, database))
        return result.fullText();
    return QString();
}

QString LibrarySeed::dropOrphanFile()
{
    return exec(QStringLiteral("DELETE FROM C_CONTENT_FILE WHERE FILE_NUM = %1").arg(orphanFile));
}

void LibrarySeed::addMedia()
{
    // Each item gets its default extract from addFile, under the number ending in Whole; further
    // extracts are added by hand. The last argument of addFile is the item's length, so the
    // extract "Coda", from 60 to 90, runs to the end of the 90 given for "Toccata".
    TContentFile *minuet =
        m_library.addFile(minuetFile, TContentFile::KindNotation, QStringLiteral("Minuet"),
                          minuetWhole);
    minuet->COMPOSER_NUM = bachNum;
    m_library.addExtract(minuet, openingExtract, QStringLiteral("Opening"), 1, 4);
    TContentFile *toccata = m_library.addFile(toccataFile, TContentFile::KindAudio,
                                              QStringLiteral("Toccata"), toccataWhole, 90);
    toccata->COMPOSER_NUM = bachNum;
    m_library.addExtract(toccata, codaExtract, QStringLiteral("Coda"), 60, 90);
    TContentFile *sonata = m_library.addFile(sonataFile, TContentFile::KindNotation,
                                             QStringLiteral("Sonata"), sonataWhole);
    sonata->COMPOSER_NUM = handelNum;
    sonata->EDITABLE = false;
    // A built-in item saves, and shows translated, its stored texts.
    sonata->defaultExtract()->EDITABLE = false;
    sonata->defaultExtract()->storedExtractName = sonata->title();
    m_library.addFile(coverFile, TContentFile::KindImage, QStringLiteral("Cover"), coverWhole);
    m_library.addFile(folkFile, TContentFile::KindMidi, QStringLiteral("Folk tune"), folkWhole,
                      20);
}

TContentQuestion *LibrarySeed::newQuestion(int number, const QString &name)
{
    auto *question = new TContentQuestion(number);
    question->questionName = name;
    question->APP_NUM = appNum;
    question->isNew = true;
    // The question joins the shared list at once, and addQuestions later saves that list as a
    // whole. The caller can still attach extracts through the returned pointer until then.
    TContentQuestionData::instance()->questions.append(question);
    return question;
}

void LibrarySeed::addQuestions()
{
    TContentQuestionList &questions = TContentQuestionData::instance()->questions;
    // Questions left from elsewhere in the process would otherwise be saved along with the three
    // made here.
    questions.clear();
    TContentQuestion *composer = newQuestion(composerQuestion, QStringLiteral("Name the composer"));
    auto *link = new TQuestionExtract;
    link->QUESTION_NUM = composerQuestion;
    link->EXTRACT_USAGE = questionNotationUsage;
    link->EXTRACT_NUM = openingExtract;
    link->isNew = true;
    // The link hangs on the question and is not saved by a call of its own, so it has to be
    // attached before the list is saved.
    composer->extracts.append(link);
    newQuestion(chordQuestion, QStringLiteral("Spell a chord"));
    newQuestion(beatsQuestion, QStringLiteral("Count the beats"));
    TTaskResult result;
    TDbTransaction transaction(m_seed.session().database());
    TSqlQuery query(m_seed.session().database());
    // A failed save skips the commit, and either failure leaves its text in m_errorText, which
    // keeps the constructor from reading the questions back.
    if (!questions.save(result, query) || !transaction.commit(result))
        m_errorText = result.fullText();
}

bool LibrarySeed::readQuestions()
{
    TTaskResult result;
    // The application number is the one newQuestion gives each question.
    return TContentQuestionData::instance()->read(result, m_seed.session().database(), appNum, 0);
}
