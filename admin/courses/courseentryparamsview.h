#ifndef ADMIN_COURSES_COURSEENTRYPARAMSVIEW_H
#define ADMIN_COURSES_COURSEENTRYPARAMSVIEW_H

#include <QObject>
#include <QString>

class QStackedWidget;
class QWidget;
class TAppSession;
class TCourseEntry;
class TCourseEntryDrill;
class TCourseEntryDrillLookups;
class TCourseEntryDrillParams;
class TCourseEntryLessonParams;
class TCourseEntryTestParams;
class TCourseEntryTextParams;
class TCourseEntryTypeTitle;

// Shows an entry on its kind's parameter panel, under its kind and title,
// and stores the panels back into it. The page's widgets stay the page's.
class TCourseEntryParamsView : public QObject
{
    Q_OBJECT

public:
    struct Panels
    {
        TCourseEntryTypeTitle *typeTitle;
        QStackedWidget *stack;
        TCourseEntryTestParams *test;
        TCourseEntryTextParams *text;
        TCourseEntryLessonParams *lesson;
        TCourseEntryDrillParams *drill;
    };

    TCourseEntryParamsView(TAppSession *session, const Panels &panels,
                           TCourseEntryDrillLookups *lookups, QObject *parent);

    // percentages: the course lets a drill set its own percentage bands.
    void show(const TCourseEntry &entry, const TCourseEntryDrill &drill, bool percentages);
    // The kind the buttons give, where it differs from the entry's.
    void storeType(TCourseEntry *entry) const;
    // The title and the panel of the entry's kind into the entry.
    void store(TCourseEntry *entry) const;
    void showLessonDescription() const;

signals:
    void copyrightChanged(const QString &text);

private:
    void showPanel(QWidget *panel) const;
    void showDrill(const TCourseEntry &entry, const TCourseEntryDrill &drill, bool percentages);

    TAppSession *const m_session;
    const Panels m_panels;
    TCourseEntryDrillLookups *const m_lookups;
};

#endif // ADMIN_COURSES_COURSEENTRYPARAMSVIEW_H
