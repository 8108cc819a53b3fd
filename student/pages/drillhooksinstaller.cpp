// Gives the drill base (data/topics/drill.h) what it needs of the areas
// above it: the user and class records, the library-question engine, the
// result page, the password box and the information box.

#include "admin/frmadminpassword.h"
#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/topics/drill.h"
#include "data/topics/drillhooks.h"
#include "drill/kit/genericdrillinfo.h"
#include "student/resultpagemobile.h"

#include <QCoreApplication>

namespace {

// Both callers pass four plain integers, which the compiler cannot tell apart: the order is up,
// down, minimum attempted, retries.
TLevelChangeRules levelChangeRulesOf(int percUp, int percDown, int minAttempted, int numRetries)
{
    TLevelChangeRules rules;
    rules.percUp = percUp;
    rules.percDown = percDown;
    rules.minAttempted = minAttempted;
    rules.numRetries = numRetries;
    return rules;
}

// Copies the class's rules into a plain structure for the drill. The general rules are filled for
// each class, the topic's own only if the class has a row for that topic; hasTopicRules tells the
// two cases apart.
TDrillHooks::ClassRules drillClassRules(const TClass &schoolClass, int topicNum)
{
    TDrillHooks::ClassRules rules;
    rules.syllabusNum = schoolClass.SYLLABUS_NUM;
    rules.useProfessor = schoolClass.USE_PROFESSOR;
    rules.useGeneral = schoolClass.USE_GENERAL;
    // The general rules take the default number of retries, while a topic row brings its own
    // NUMRETRIES.
    rules.general = levelChangeRulesOf(schoolClass.PERC_UP, schoolClass.PERC_DOWN,
                                       schoolClass.MIN_ATTEMPTED,
                                       TLevelChangeRules::defaultNumRetries);
    if (const TClassTopic *row = schoolClass.topics.find(schoolClass.CLASS_NUM, topicNum)) {
        rules.hasTopicRules = true;
        rules.topic = levelChangeRulesOf(row->PERC_UP, row->PERC_DOWN, row->MIN_ATTEMPTED,
                                         row->NUMRETRIES);
    }
    return rules;
}

int drillClassLevel(const TClass &schoolClass, int topicNum, int syllabusNum)
{
    return schoolClass.levelFor(topicNum, syllabusNum);
}

int drillUserNum(const TUser &user)
{
    return user.USER_NUM;
}

TPitchRange drillUserVoiceRange(const TUser &user)
{
    return user.voiceRange();
}

int drillUserLastLevel(const TUser &user, int syllabusNum, int topicNum)
{
    return user.progressLevel(syllabusNum, topicNum);
}

bool drillUserShowCorrectFeedback(const TUser &user)
{
    return user.SHOW_CORRECT_FEEDBACK;
}

void setDrillUserShowCorrectFeedback(TUser &user, bool show, const QSqlDatabase &database)
{
    // The user object changes first, so drillUserShowCorrectFeedback gives the new choice at once,
    // without waiting for the database.
    user.SHOW_CORRECT_FEEDBACK = show;
    TTaskResult ignored;
    TUser::setShowCorrectFeedback(ignored, user.USER_NUM, show, database);
}

TLibraryQuestionEngine *createDrillLibraryEngine(TDrill *drill)
{
    return new TGenericDrillInfo(drill);
}

void setResultPageSpaceBarReserved(QWidget *resultPage, bool on)
{
    // The cast gives null for a null pointer or another kind of widget, and the request is then
    // dropped.
    if (auto *page = qobject_cast<TResultPageMobile *>(resultPage))
        page->setSpaceBarReserved(on);
}

bool askDrillPassword(QWidget *parent)
{
    auto *dialog = new TfrmAdminPassword(parent);
    // exec runs its own event loop until the dialog closes. Anything but Accepted counts as a
    // refusal, closing the window included.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The dialog is deleted once control is back in the event loop, so its result is read before
    // that.
    dialog->deleteLater();
    return accepted;
}

void showDrillInformationBox(QWidget *parent, const QString &caption, const QString &text)
{
    IMessageRoutines::showInformation(parent, caption, text);
}

void installDrillHooks()
{
    // The set is filled completely and handed over in one call, so a new hook needs its line
    // before install.
    TDrillHooks hooks;
    hooks.classRules = drillClassRules;
    hooks.classLevel = drillClassLevel;
    hooks.userNum = drillUserNum;
    hooks.userVoiceRange = drillUserVoiceRange;
    hooks.userLastLevel = drillUserLastLevel;
    hooks.userShowCorrectFeedback = drillUserShowCorrectFeedback;
    hooks.setUserShowCorrectFeedback = setDrillUserShowCorrectFeedback;
    hooks.createLibraryEngine = createDrillLibraryEngine;
    hooks.setSpaceBarReserved = setResultPageSpaceBarReserved;
    hooks.askDrillInformationPassword = askDrillPassword;
    hooks.showInformation = showDrillInformationBox;
    TDrillHooks::install(hooks);
}

} // namespace

// Runs in the QCoreApplication constructor, so the hooks are set before later code can start a
// drill.
Q_COREAPP_STARTUP_FUNCTION(installDrillHooks)
