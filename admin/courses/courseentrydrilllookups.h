#ifndef ADMIN_COURSES_COURSEENTRYDRILLLOOKUPS_H
#define ADMIN_COURSES_COURSEENTRYDRILLLOOKUPS_H

#include <QObject>
#include <QSet>
#include <QString>

class TAppSession;
class TCourseEntry;
class TCourseEntryDrill;
class TCourseEntryDrillParams;
class TSyllabus;
struct TCourseEntriesEditState;

// The level drill's lookups that fill one another, in their order: the
// syllabus offers its topics, the topic its levels, plays and default marks;
// the time limit and alert offer the warning times. While the page fills
// the controls (the shared updating flag) a change is shown, never stored.
class TCourseEntryDrillLookups : public QObject
{
    Q_OBJECT

public:
    TCourseEntryDrillLookups(TAppSession *session, TCourseEntryDrillParams *params,
                             TCourseEntriesEditState &state, QObject *parent);

    // Only the platform's topics when it names any, and library levels only
    // when libraryAllowed.
    void setPlatform(const QSet<int> &topics, bool libraryAllowed);
    bool libraryOnPlatform() const { return m_libraryOnPlatform; }

    TSyllabus *currentSyllabus() const;
    const QString &syllabusCopyright() const { return m_syllabusCopyright; }
    // Whether the current topic replays its question and its second part.
    bool playsAllowed() const { return m_playsAllowed; }
    bool secondaryPlaysAllowed() const { return m_secondaryPlaysAllowed; }

    void refreshSyllabusList();
    // The drill's syllabus (the current class's when it names none), topic
    // and level.
    void showLevelLookups(const TCourseEntryDrill &drill);
    // The plays the entry's topic allows; showing them is no edit.
    void updatePlays(const TCourseEntry &entry, int topicNum);

    void syllabusChanged();
    void topicChanged();
    void levelChanged(int row);
    void timeLimitChanged();

signals:
    // A control the teacher changed is to be stored into the current entry.
    void edited();
    // The topic changed after that store: an automatic title follows it.
    void topicEdited();
    void copyrightChanged(const QString &text);

private:
    void topicChangedWhileFilling();
    void selectLevelRowZero();
    void fillTopicLookup();
    void fillLevelLookup();
    void applyTopicDefaultMarks();

    TAppSession *const m_session;
    TCourseEntryDrillParams *const m_params;
    TCourseEntriesEditState &m_state;
    QSet<int> m_platformTopics;
    bool m_libraryOnPlatform = true;
    bool m_playsAllowed = false;
    bool m_secondaryPlaysAllowed = false;
    QString m_syllabusCopyright;
};

#endif // ADMIN_COURSES_COURSEENTRYDRILLLOOKUPS_H
