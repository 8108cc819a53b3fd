#ifndef DATA_TOPICS_DRILLHOOKS_H
#define DATA_TOPICS_DRILLHOOKS_H

#include "data/topics/levelchangerules.h"
#include "theory/pitchrange.h"

class QSqlDatabase;
class QString;
class QWidget;
class TClass;
class TDrill;
class TLibraryQuestionEngine;
class TUser;

// What a drill needs of the areas above the topic model: the student's user
// and class records, the library-question engine, the result page, the
// drill-information password box and the information box. The main pages
// install the hooks when the application starts
// (student/pages/drillhooksinstaller.cpp).
//
// While a hook is missing the drill goes on as if the record or screen
// were absent: a class gives the defaults of a class without rules, a
// user the single-user voice range and no last level, no engine is made,
// no password is ever accepted and no information is shown.
class TDrillHooks
{
public:
    // What the drill reads of a class: its syllabus, whether levels change
    // at all, whether its general rules override the topic rules, its
    // general rules and, when it has a row for the topic, that row's rules.
    struct ClassRules
    {
        int syllabusNum = 0;
        bool useProfessor = false;
        bool useGeneral = true;
        TLevelChangeRules general;
        bool hasTopicRules = false;
        TLevelChangeRules topic;
    };

    ClassRules (*classRules)(const TClass &schoolClass, int topicNum) = nullptr;
    // The class's least level of the topic in the syllabus; 0 for none.
    int (*classLevel)(const TClass &schoolClass, int topicNum, int syllabusNum) = nullptr;

    int (*userNum)(const TUser &user) = nullptr;
    TPitchRange (*userVoiceRange)(const TUser &user) = nullptr;
    // The level the user last reached; 0 for none.
    int (*userLastLevel)(const TUser &user, int syllabusNum, int topicNum) = nullptr;
    bool (*userShowCorrectFeedback)(const TUser &user) = nullptr;
    // Sets the flag in the record and its G_USER row; a failed write is
    // not reported.
    void (*setUserShowCorrectFeedback)(TUser &user, bool show,
                                       const QSqlDatabase &database) = nullptr;

    // A new engine, a child of the drill.
    TLibraryQuestionEngine *(*createLibraryEngine)(TDrill *drill) = nullptr;
    // Tells a result page whether answers are tapped on the space bar.
    void (*setSpaceBarReserved)(QWidget *resultPage, bool on) = nullptr;
    // Asks for the drill-information password; true when it was right.
    bool (*askDrillInformationPassword)(QWidget *parent) = nullptr;
    void (*showInformation)(QWidget *parent, const QString &caption,
                            const QString &text) = nullptr;

    static const TDrillHooks &installed();
    // Returns the hooks it replaces.
    static TDrillHooks install(const TDrillHooks &hooks);
};

#endif // DATA_TOPICS_DRILLHOOKS_H
