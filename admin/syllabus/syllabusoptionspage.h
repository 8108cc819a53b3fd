#ifndef ADMIN_SYLLABUS_SYLLABUSOPTIONSPAGE_H
#define ADMIN_SYLLABUS_SYLLABUSOPTIONSPAGE_H

#include "admin/adminpage.h"
#include "data/topics/syllabus.h"

#include <QString>

class QStackedWidget;
class TAppSession;
class TSyllabusOptionsChordWidget;
class TSyllabusOptionsTimeSigWidget;
class TSyllabusOptionsWidget;

// One part of a syllabus's drill options in a window of its own: the drill
// options proper, the chord symbols or the beaming. It changes the record
// in the session's syllabus list only; the syllabus page writes it with its
// next save.
class TSyllabusOptionsPage : public TAdminPage
{
    Q_OBJECT

public:
    // The parts, numbered as the syllabus page's actions ask for them.
    enum Kind { DrillOptions = 34, ChordSymbols = 35, Beaming = 36 };

    // owner is the application session.
    TSyllabusOptionsPage(int adminKey, QObject *owner, QWidget *parent);
    ~TSyllabusOptionsPage() override;

    // Shows the part of the syllabus's options; the window caption.
    QString loadSyllabus(int syllabusNum, int kind);
    int loadedKind() const { return kind; }

    QString helpPath() const override;
    void retranslate() override;
    // Stores the part last shown; false while its choices are not valid.
    bool saveBeforeLeaving() override;

private:
    TAppSession *session() const;

    TSyllabus blankSyllabus;
    int syllabusNum = 0;
    int kind = 0;
    TSyllabusOptionsWidget *optionsWidget = nullptr;
    TSyllabusOptionsChordWidget *chordWidget = nullptr;
    TSyllabusOptionsTimeSigWidget *timeSigWidget = nullptr;
    QStackedWidget *stack = nullptr;
};

#endif // ADMIN_SYLLABUS_SYLLABUSOPTIONSPAGE_H
