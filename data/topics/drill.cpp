/*
 * Runs a drill from its levels to its score. Levels come from a syllabus, a single record, a list
 * of library questions or a custom level; currentLevel is the index into topicLevels, or -1 for
 * none. chooseLibraryQuestion() first picks the source of the next question, the library engine or
 * the drill's own methods. newQuestion() then resets the state of the question and generates it,
 * assessAnswer() judges the answer and recordAnswer() adds it to the score. Users, classes and
 * dialogs are reached through TDrillHooks, and each hook is tested before it is called.
 */
#include "data/topics/drill.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/numbertext.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/customtopicfactory.h"
#include "data/topics/drillchoices.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillhooks.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "data/topics/libraryquestionengine.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/syllabus.h"
#include "data/topics/topicmanager.h"
#include "theory/catalogues/mididrum.h"
#include "theory/duration.h"

#include <QSqlDatabase>

#include <memory>

namespace {

// Generation tries before a custom level is accepted.
const int generationTrials = 5;
// Topics whose generator is not tried before a custom level is saved.
const QList<int> untriedTopicNums{157, 158, 213, 219, 231, 248, 249};
// Melody comparison, whose failures get advice of their own.
const int melodyComparisonTopicNum = 247;

// SCORE_DISPLAY: the sentence, the detailed table, else the score table.
// A score shown alone counts questions: a topic's parts (beats, notes) are
// only ever a detailed score.
const int scoreDisplaySentence = 0;
const int scoreDisplayDetailed = 1;

// The bare wrong-answer text, not kept as a reason.
const char bareIncorrect[] = "Incorrect.";

// The replay counts and limits have an entry for each of two parts. Part 2 uses the second entry
// and any other number the first.
int indexOfPart(int part)
{
    return part == 2 ? 1 : 0;
}

// Without the hook a class gets default rules, with the syllabus number set explicitly to the
// default one.
TDrillHooks::ClassRules rulesOf(const TClass &schoolClass, int topicNum)
{
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (hooks.classRules)
        return hooks.classRules(schoolClass, topicNum);
    TDrillHooks::ClassRules rules;
    rules.syllabusNum = TDrill::defaultSyllabusNum;
    return rules;
}

} // namespace

TDrill::TDrill(TRegisteredTopic *topic, QObject *parent) : QObject(parent), topic(topic)
{
    // The list only refers to the level records, so they must outlive their use here.
    levels.setOwns(false);
}

TDrill::~TDrill() = default;

// A generator returns empty text for success and a message for failure. A drill without its own
// generator therefore makes newQuestion() fail with this text.
QString TDrill::generateQuestion()
{
    return tr("generateQuestion not implemented.");
}

QString TDrill::answerText()
{
    return QString();
}

// Empty text means correct and any other text is the reason the answer is wrong, so without an
// implementation each answer counts as wrong.
QString TDrill::isAnswerCorrect()
{
    return tr("Unimplemented isAnswerCorrect.");
}

void TDrill::showDrillInformation(QWidget *parent)
{
    const QString text = libraryQuestionCurrent() ? libraryEngine->answerText() : answerText();
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (!text.isEmpty() && hooks.showInformation)
        hooks.showInformation(parent, tr("Drill Information"), text);
}

QWidget *TDrill::createResultWidget(QWidget *parent)
{
    return nullptr;
}

bool TDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    return false;
}

// Qt looks up the argument types of queued connections by name, so these strings must match the
// spelling used in the signal and slot signatures, with the "TDrill::" prefix.
void TDrill::registerMetaTypes()
{
    qRegisterMetaType<Choices>("TDrill::Choices");
    qRegisterMetaType<QSharedPointer<Choices>>("QSharedPointer<TDrill::Choices>");
    qRegisterMetaType<Choices::GridFillMethod>("TDrill::Choices::GridFillMethod");
    qRegisterMetaType<Question>("TDrill::Question");
    qRegisterMetaType<UserAnswer>("TDrill::UserAnswer");
    qRegisterMetaType<Feedback>("TDrill::Feedback");
}

// Starts from fresh rules so that nothing of a former class remains, then lays the class's general
// thresholds over them and the topic's rules over those. The topic has to be known by then, as its
// number selects the rules.
void TDrill::setClass(const QSharedPointer<TClass> &studentClass)
{
    schoolClass = studentClass;
    topicRules = TLevelChangeRules();
    if (!schoolClass)
        return;
    const TDrillHooks::ClassRules rules = rulesOf(*schoolClass, topic ? topic->topicNum : 0);
    topicRules.percUp = rules.general.percUp;
    topicRules.percDown = rules.general.percDown;
    topicRules.minAttempted = rules.general.minAttempted;
    if (!topic || !rules.hasTopicRules)
        return;
    topicRules.numRetries = rules.topic.numRetries;
    // The number of retries above applies whenever the topic has rules. Its thresholds replace the
    // general ones only if the class uses the professor and not the general rules; with both
    // switched on, the general ones stay.
    if (rules.useProfessor && !rules.useGeneral) {
        topicRules.percUp = rules.topic.percUp;
        topicRules.percDown = rules.topic.percDown;
        topicRules.minAttempted = rules.topic.minAttempted;
    }
}

void TDrill::setSyllabus(const TSyllabus &syllabus)
{
    syllabusName = syllabus.syllabusName;
    syllabusNum = syllabus.syllabusNum;
    options = syllabus.drillOptions;
}

int TDrill::classSyllabusNum() const
{
    return schoolClass ? rulesOf(*schoolClass, 0).syllabusNum : defaultSyllabusNum;
}

// The user's own range if there is a user and a hook to ask, else the default range for the voice
// in the program settings.
TPitchRange TDrill::userVoiceRange() const
{
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (user && hooks.userVoiceRange)
        return hooks.userVoiceRange(*user);
    TPitchRange range;
    range.defaultVoiceRange(TProgramSettings::instance()->USER_SINGLE_VOICE);
    return range;
}

void TDrill::setLevels(const TLevelList &levelList)
{
    clearLevels();
    for (TLevel *level : levelList)
        levels.append(level);
}

// Call setSyllabus() with the same syllabus first: the class and user levels are looked up by the
// member syllabusNum, while the records come from the argument. Without a class or user the
// lookups count as 0. This fills levels only; readTopicLevel() has to follow before there is a
// current level.
int TDrill::loadSyllabusLevels(const TSyllabus &syllabus)
{
    const TDrillHooks &hooks = TDrillHooks::installed();
    const int topicNum = topic ? topic->topicNum : 0;
    const int leastLevel = schoolClass && hooks.classLevel
        ? hooks.classLevel(*schoolClass, topicNum, syllabusNum)
        : 0;
    const int lastLevel = user && hooks.userLastLevel
        ? hooks.userLastLevel(*user, syllabusNum, topicNum)
        : 0;
    clearLevels();
    const TSyllabusTopic *entry = syllabus.findTopic(topicNum);
    return entry ? entry->levelsFrom(levels, leastLevel, lastLevel) : 0;
}

// Returns empty text on success, else the message to show.
QString TDrill::setSingleLevel(const QSqlDatabase &levelDatabase, TLevel *level)
{
    clearLevels();
    levels.append(level);
    TTaskResult result;
    if (!readTopicLevel(result, levelDatabase))
        return result.message();
    // Reading can succeed while the level itself has an error to report. The index test also
    // protects first(): without a topic, readTopicLevel() succeeds with an empty list and
    // currentLevel stays -1.
    return currentLevel == 0 ? topicLevels.first()->errorText() : QString();
}

// Works in three passes: make a topic level for each record and queue its request, run the batch
// once, then let each level read its part of the result. topicLevels ends up in the order of
// levels. On failure currentLevel stays -1, so currentTopicLevel() returns null even if some
// levels were already made.
bool TDrill::readTopicLevel(TTaskResult &result, const QSqlDatabase &levelDatabase)
{
    clearTopicLevels();
    fixedLevel = false;
    // Set after the list is emptied, so that the old entries leave under the ownership they were
    // added with. The levels made below belong to the list.
    topicLevels.setOwns(true);
    if (!topic)
        return true;

    TTopicLevelBatch batch(levelDatabase);
    for (const TLevel *level : qAsConst(levels)) {
        TTopicLevel *topicLevel = manager ? manager->createLevel(topic->topicNum)
                                          : topic->createLevel();
        if (!topicLevel)
            return result.setError(tr("readTopicLevel: Unregistered topic %1").arg(topic->topicName),
                                   TTaskResult::InternalRequestError, QString());
        topicLevel->setTopic(topic);
        topicLevel->setLevel(*level);
        batch.addLevel(level->levelDefNum, topic->topicNum, topic->databaseName);
        topicLevels.append(topicLevel);
    }
    if (!batch.execute(result, TProgramSettings::instance()->useLocalStockData()))
        return false;

    const TPitchRange voiceRange = userVoiceRange();
    for (TTopicLevel *topicLevel : qAsConst(topicLevels)) {
        if (!topicLevel->read(result, batch, topic->databaseName, voiceRange))
            return false;
    }
    currentLevel = topicLevels.isEmpty() ? -1 : 0;
    return true;
}

// Uses a level that stays the caller's, and changes it. A sequence such as 12, 7, 30 is asked in
// just that order, so random order is switched off and the share of library questions set to 100.
// An empty sequence clears any earlier one and leaves the level's order and share as they are.
void TDrill::setTopicLevel(TTopicLevel *level, const QList<int> &questionSequence)
{
    clearTopicLevels();
    clearLevels();
    topicLevels.setOwns(false);
    topicLevels.append(level);
    level->questionSequence = questionSequence;
    if (!questionSequence.isEmpty()) {
        level->randomQuestionOrder = false;
        level->contentPercentage = 100;
    }
    currentLevel = 0;
}

// The level is owned by the list, while the topic object that made it goes away at the end of this
// method. With no factory installed the drill is left without a current level. fixedLevel rules
// out moving up or down.
void TDrill::setLibraryQuestions(const QList<int> &questionNums)
{
    clearTopicLevels();
    clearLevels();
    topicLevels.setOwns(true);
    fixedLevel = true;
    // The library-question topic's level, made through the custom-topic
    // factory that the library-question kit installs.
    const std::unique_ptr<TRegisteredTopic> libraryTopic(createCustomTopic(0));
    TTopicLevel *level = libraryTopic ? libraryTopic->createLevel() : nullptr;
    if (!level)
        return;
    level->setVoiceRange(userVoiceRange());
    level->questionSequence = questionNums;
    level->randomQuestionOrder = false;
    level->contentPercentage = 100;
    topicLevels.append(level);
    currentLevel = 0;
}

// The level belongs to the manager or the topic, so the list must not own it. The records in
// levels are deliberately left in place: saveLevel() looks at the first of them to decide whether
// the options are saved too.
void TDrill::useCustomLevel()
{
    clearTopicLevels();
    fixedLevel = true;
    if (!topic)
        return;
    TTopicLevel *level = manager ? manager->customLevel(topic->topicNum) : topic->customLevel();
    if (!level)
        return;
    level->setVoiceRange(userVoiceRange());
    topicLevels.setOwns(false);
    topicLevels.append(level);
    currentLevel = 0;
}

// Having no level or no topic counts as success, as there is nothing to save.
bool TDrill::saveLevel(TTaskResult &result, const QSqlDatabase &levelDatabase)
{
    TTopicLevel *level = currentTopicLevel();
    if (!level || !topic)
        return true;
    if (!level->write(result, levelDatabase, topic->databaseName))
        return false;
    // The drill options are written only for a fixed level whose first record has a user number
    // other than 0. The test for an empty list must come before first().
    if (!fixedLevel || levels.isEmpty() || levels.first()->userNum == 0)
        return true;
    TSqlQuery query(levelDatabase);
    return options.write(result, query);
}

TTopicLevel *TDrill::currentTopicLevel() const
{
    return currentLevel < 0 ? nullptr : topicLevels.value(currentLevel);
}

// A number that is not among the loaded levels leaves the current level as it was.
void TDrill::setCurrentLevel(int levelDefNum)
{
    const int index = topicLevels.indexOfLevel(levelDefNum);
    if (index >= 0)
        currentLevel = index;
}

bool TDrill::hasLevel(int levelDefNum) const
{
    return topicLevels.indexOfLevel(levelDefNum) >= 0;
}

// With three levels the indexes are 0 to 2, so moving up is possible from 0 and 1. With none
// loaded, -1 + 1 is not below 0 and the answer is no.
bool TDrill::canLevelUp() const
{
    return !fixedLevel && currentLevel + 1 < topicLevels.count();
}

void TDrill::levelUp()
{
    if (canLevelUp())
        ++currentLevel;
}

bool TDrill::canLevelDown() const
{
    return !fixedLevel && currentLevel > 0;
}

void TDrill::levelDown()
{
    if (canLevelDown())
        --currentLevel;
}

bool TDrill::classUsesProfessor() const
{
    return schoolClass && rulesOf(*schoolClass, 0).useProfessor;
}

// Due only when the question count is a multiple of minAttempted. With 10 questions, 80 to go up
// and 40 to go down, 80 percent after ten moves up, 40 moves down, 60 does neither, and after
// eleven nothing is checked. Zero is ruled out first because of the division. No questions at all
// also count as a multiple, so ask after recordAnswer(). "up" is set only when the result is true.
bool TDrill::levelChangeDue(bool &up) const
{
    if (fixedLevel || !classUsesProfessor() || topicRules.minAttempted == 0
        || score.questions % topicRules.minAttempted != 0)
        return false;
    // The percentage is a computed float, so one that should be exactly 80 may come out slightly
    // below. The fuzzy comparison lets it count as reaching the threshold.
    const float percent = score.complexPercentExact();
    const auto atOrAbove = [percent](int value) {
        return percent > value || qFuzzyCompare(percent, float(value));
    };
    const auto atOrBelow = [percent](int value) {
        return percent < value || qFuzzyCompare(percent, float(value));
    };
    // Moving up is tested first and wins if both thresholds are met, unless this is already the
    // last level.
    if (currentLevel + 1 < topicLevels.count() && atOrAbove(topicRules.percUp)) {
        up = true;
        return true;
    }
    if (currentLevel > 0 && atOrBelow(topicRules.percDown)) {
        up = false;
        return true;
    }
    return false;
}

QString TDrill::topicName() const
{
    if (!topic)
        return tr("Custom Question");
    QString name = topic->topicNameFormatted;
    return name.replace(QLatin1Char('^'), QLatin1Char(' '));
}

QString TDrill::levelDescription(int index) const
{
    const TLevel *level = index < 0 ? nullptr : levels.value(index);
    if (!level)
        return QString();
    return expandDurationMarkup(level->levelDesc, options.rhythmUS() ? TDuration::American
                                                                     : TDuration::British);
}

// Call this before newQuestion(), which acts on the choice but does not make it. A fixed sequence
// comes first, then the cases that rule library questions out, then the level's percentage.
bool TDrill::chooseLibraryQuestion()
{
    const TTopicLevel *level = currentTopicLevel();
    if (!level) {
        libraryQuestion = false;
    } else if (!level->questionSequence.isEmpty()) {
        const QList<int> &sequence = level->questionSequence;
        // The sequence starts over at its end: with 5, 0, 7 and four questions counted, 4 % 3 is 1
        // and picks the 0, which leaves the question to the drill. Retries do not move it on,
        // since score.questions grows once per question.
        libraryQuestion = sequence.at(score.questions % sequence.count()) > 0;
    } else if (level->questionNums.isEmpty() || level->contentPercentage == 0) {
        libraryQuestion = false;
    } else {
        // A custom topic takes library questions whatever its percentage, as long as that is not
        // 0. A share of 100 or more needs no draw; 30, say, is left to chance.
        libraryQuestion = (topic && topic->customTopic) || level->contentPercentage >= 100
            || randomPercent(level->contentPercentage);
    }
    // The engine is made when the first library question is chosen and then kept for later ones.
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (libraryQuestion && !libraryEngine && hooks.createLibraryEngine)
        libraryEngine = hooks.createLibraryEngine(this);
    return libraryQuestion;
}

QString TDrill::generateCurrentQuestion()
{
    return libraryQuestionCurrent() ? libraryEngine->generateQuestion() : generateQuestion();
}

// All state of the question is reset before the generator runs, so that what the generator sets,
// such as the instrument or the controllers, is not wiped afterwards. The replay limits are not
// reset here.
bool TDrill::newQuestion(TTaskResult &result)
{
    expandDrillForm = topic && topic->expandDrillForm;
    expandResultForm = topic && topic->expandResultForm;
    retriesUsed = 0;
    evaluateAnswerLater = false;
    answerCorrect = false;
    answerCount = 0;
    questionComplexScore = ComplexScore();
    replaysUsed = {{0, 0}};
    instrument = options.questionInstrument();
    controllers = TLevelControllers();
    const QString error = generateCurrentQuestion();
    if (!error.isEmpty())
        return result.setError(error, TTaskResult::GeneralError, QString());
    return true;
}

bool TDrill::useReplay(int part)
{
    const int index = indexOfPart(part);
    const int limit = replayLimits.at(index);
    // With a limit of 2 the first two calls succeed and the third fails without being counted.
    // Unlimited replays are counted as well.
    if (limit != unlimitedReplays && replaysUsed.at(index) >= limit)
        return false;
    ++replaysUsed[index];
    return true;
}

int TDrill::replaysRemaining(int part) const
{
    const int index = indexOfPart(part);
    const int limit = replayLimits.at(index);
    if (limit == unlimitedReplays)
        return unlimitedReplays;
    // Stays at 0 if the limit has been set below the number already used.
    return qMax(0, limit - replaysUsed.at(index));
}

// The score and the flag are cleared before the check, because the check itself may set them, for
// instance through setComplexScore().
void TDrill::assessAnswer()
{
    questionComplexScore = ComplexScore();
    evaluateAnswerLater = false;
    const QString text = libraryQuestionCurrent() ? libraryEngine->isAnswerCorrect()
                                                  : isAnswerCorrect();
    answerCorrect = text.isEmpty();
    // Compared with the untranslated text: a plain "Incorrect." still marks the answer wrong but
    // leaves no reason to show.
    assessmentText = text == QLatin1String(bareIncorrect) ? QString() : text;
}

void TDrill::setComplexScore(int expected, int incorrect, int correct)
{
    questionComplexScore.expected = expected;
    questionComplexScore.incorrect = incorrect;
    questionComplexScore.correct = correct;
}

// With two retries allowed, this is true after the first and second wrong answers and false after
// the third. An answer still waiting for its evaluation cannot be retried.
bool TDrill::mayRetry() const
{
    return !evaluateAnswerLater && !answerCorrect && retriesUsed < topicRules.numRetries;
}

// Gives the replays back but leaves answerCount alone, so recordAnswer() does not count the
// question a second time. The limit is not checked here; ask mayRetry() first.
void TDrill::startRetry()
{
    ++retriesUsed;
    evaluateAnswerLater = false;
    questionComplexScore = ComplexScore();
    replaysUsed = {{0, 0}};
}

// Call it once after each assessAnswer(). A question counts once, but each answer counts as an
// attempt: wrong and then right on a retry gives 1 question, 2 attempts and 1 correct.
void TDrill::recordAnswer()
{
    if (answerCorrect)
        ++score.correct;
    if (answerCount == 0)
        ++score.questions;
    ++answerCount;
    ++score.attempted;
    // An answer scored in parts adds its own numbers, for example 4 expected, 3 correct and 1
    // incorrect. Any other answer counts as one part, so the detailed totals cover both kinds.
    if (questionComplexScore.expected > 0) {
        score.complexExpected += questionComplexScore.expected;
        score.complexCorrect += questionComplexScore.correct;
        score.complexIncorrect += questionComplexScore.incorrect;
        return;
    }
    // An answer to be evaluated later adds to what is expected but to neither correct nor
    // incorrect.
    ++score.complexExpected;
    if (answerCorrect)
        ++score.complexCorrect;
    else if (!evaluateAnswerLater)
        ++score.complexIncorrect;
}

QWidget *TDrill::resultWidget(QWidget *parent)
{
    QWidget *page = libraryQuestionCurrent() ? libraryEngine->resultWidget(parent)
                                             : createResultWidget(parent);
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (page && hooks.setSpaceBarReserved)
        hooks.setSpaceBarReserved(page, usesSpaceBar);
    return page;
}

void TDrill::showInformation(QWidget *parent)
{
    showDrillInformation(parent);
}

// Without a dialog to ask with, the answer is no.
bool TDrill::askDrillInformationPassword(QWidget *parent)
{
    const TDrillHooks &hooks = TDrillHooks::installed();
    return hooks.askDrillInformationPassword && hooks.askDrillInformationPassword(parent);
}

// A user with a number above 0 has a choice of their own; everyone else shares the one in the
// program settings. setShowCorrectFeedback() divides them the same way, so what is set there is
// read back here.
bool TDrill::showCorrectFeedback() const
{
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (user && hooks.userNum && hooks.userShowCorrectFeedback && hooks.userNum(*user) > 0)
        return hooks.userShowCorrectFeedback(*user);
    return TProgramSettings::instance()->USER_SINGLE_SHOW_CORRECT;
}

void TDrill::setShowCorrectFeedback(bool show)
{
    const TDrillHooks &hooks = TDrillHooks::installed();
    if (user && hooks.userNum && hooks.setUserShowCorrectFeedback && hooks.userNum(*user) > 0) {
        hooks.setUserShowCorrectFeedback(*user, show, database);
        return;
    }
    // A failed save is not reported. The setting is changed in memory before the write, so it
    // holds for this session either way.
    TTaskResult ignored;
    TProgramSettings::instance()->setSingleShowCorrect(ignored, database, show);
}

QString TDrill::scoreText() const
{
    const int display = TProgramSettings::instance()->SCORE_DISPLAY;
    const QString sentence = tr("You answered %1 out of %2 question(s) correctly.")
                                 .arg(score.correct)
                                 .arg(score.attempted);
    if (display == scoreDisplaySentence)
        return sentence;
    if (display == scoreDisplayDetailed) {
        // A topic without detailed scoring would show the same figures twice, so it gets the
        // sentence. With no topic, as for custom questions, the table is shown.
        if (topic && !topic->usesComplexScoring)
            return sentence;
        return QStringLiteral("<html><body><table><tr><td width=140>%1</td><td align=\"right\">"
                              "%2 / %3 = </td><td align=\"right\">%4</td></tr><tr><td>%5</td>"
                              "<td align=\"right\">%6 / %7 = </td><td align=\"right\">%8</td>"
                              "</tr></table></body></html>")
            .arg(tr("Questions"))
            .arg(score.correct)
            .arg(score.attempted)
            .arg(score.percentCorrectText(false) + percentSuffix())
            .arg(tr("Detailed Score"))
            .arg(score.complexCorrect)
            .arg(score.complexAttempted())
            .arg(score.complexPercentText(false) + percentSuffix());
    }
    // arg() fills the lowest number still open, so the gap after %2 does no harm: the third value
    // goes to %5 and the fourth to %6. The order of the calls matters, not the numbers themselves.
    return QStringLiteral("<html><body><table><tr><td width=140>%1</td><td align=\"right\">%2 "
                          "</td></tr><tr><td>%5</td><td align=\"right\">%6 / %7 = </td>"
                          "<td align=\"right\">%8</td></tr></table></body></html>")
        .arg(tr("Questions"))
        .arg(score.attempted)
        .arg(tr("Score"))
        .arg(score.correct)
        .arg(score.attempted)
        .arg(score.percentCorrectText(false) + percentSuffix());
}

// Tries the current level several times, and a single failure is enough to reject it. Topics
// listed as untried pass at once.
bool TDrill::testQuestionGeneration(TTaskResult &result, const QString &programName)
{
    const TTopicLevel *level = currentTopicLevel();
    const int topicNum = level ? level->topicNum : 0;
    if (untriedTopicNums.contains(topicNum))
        return true;
    // Chosen once, so all the tries use the same source, library or generator.
    chooseLibraryQuestion();
    QStringList errors;
    for (int trial = 0; trial < generationTrials; ++trial) {
        const QString error = generateCurrentQuestion();
        if (!error.isEmpty() && !errors.contains(error))
            errors.append(error);
    }
    if (errors.isEmpty())
        return true;

    QString message = tr("%1 is having problems reliably generating a question with the settings "
                         "that you have applied in this topic.")
                          .arg(programName);
    const QString paragraph = QStringLiteral("\n\n");
    const QChar lineBreak = QLatin1Char('\n');
    if (topicNum == melodyComparisonTopicNum) {
        message += paragraph
            + tr("For example, you may have asked for melodies of 1 bar, with 5 alterations.  "
                 "Depending on the rhythmic values used to create the melody, the single bar may "
                 "not even contain 5 different rhythmic values, and hence the requested number "
                 "of alterations cannot be made.")
            + paragraph + tr("To solve this issue, please try:") + lineBreak
            + tr("- Increasing the 'Number of Bars' of the extract") + lineBreak
            + tr("- Decreasing the number of 'Alterations per Melody'") + lineBreak
            + tr("- Increasing the 'Rhythm Difficulty' setting for the selected meters.");
    } else {
        message += paragraph + tr("You may need to adjust the settings.");
    }
    // Different errors are collected once each and passed on as details, apart from the advice in
    // the message.
    return result.setError(message, TTaskResult::GeneralError, errors.join(lineBreak));
}

// Returns empty text on success. For an unknown drum the wave is left untouched; for a drum
// without a sample it is emptied and an error returned.
QString TDrill::tapWave(QByteArray &wave, int drumNumber)
{
    const TMidiDrum *drum = findMidiDrum(midiDrums(), drumNumber);
    if (!drum)
        return tr("Couln't find drum number %1").arg(drumNumber);
    wave = drum->sample;
    if (wave.isEmpty())
        return tr("Tap wave is empty for drum %1").arg(drum->name);
    return QString();
}

QString TDrill::singInstructions()
{
    return tr("Press start or the spacebar when you are ready to sing.");
}

QString TDrill::tapInstructions()
{
    return tr("Use your spacebar or MIDI keyboard.  When you have finished just stop and wait.");
}

void TDrill::clearLevels()
{
    levels.clear();
    levels.setOwns(false);
}

// The index is reset together with the list, so it cannot point to a level that is gone. Ownership
// is left as it was; a caller that adds levels sets it afterwards.
void TDrill::clearTopicLevels()
{
    topicLevels.clear();
    currentLevel = -1;
}
