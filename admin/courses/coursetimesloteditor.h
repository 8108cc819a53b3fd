#ifndef ADMIN_COURSES_COURSETIMESLOTEDITOR_H
#define ADMIN_COURSES_COURSETIMESLOTEDITOR_H

#include "core/korvelform.h"
#include "data/courses/coursetimeslotlist.h"

#include <QTreeWidgetItem>

#include <memory>

class TButtonGroup;
class TCourse;
class TTreeWidget;

namespace Ui {
class CourseTimeslotEditor;
}

// The dialog in which a teacher restricts when one course or test may be
// worked: a list of timeslots, each on a date or over a range of dates, at
// any time of day or within daily times, in the student's local time or in
// a time zone of the list. It edits a copy of the course's timeslots and
// hands it back to the course; closing the window checks every timeslot and
// stays open at the first one that is not valid. A day-of-week timeslot,
// which only other sources make, shows its day and keeps its kind until the
// teacher chooses a date kind for it.
class TCourseTimeslotEditor : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TCourseTimeslotEditor(QWidget *parent);
    ~TCourseTimeslotEditor() override;

    void load(const TCourse *course);
    // Hands the list back; true when the course's timeslots changed.
    bool store(TCourse *course);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnInsertTimeslot_clicked();
    void on_btnDeleteTimeslot_clicked();
    void on_timeZone_currentIndexChanged(int index);
    void on_timeslotTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void entry_changed();

private:
    void setupTree();
    void showCaption();
    void setHeaderTexts(QTreeWidgetItem *headings) const;
    void fillTimeZones();
    void applyFieldFormats();
    void showTimeslot(int index);
    void storeTimeslot();
    void updateEnabling();
    void fillRow(int number, const TCourseTimeslot &timeslot, QTreeWidgetItem *item) const;
    bool isRow(int index) const { return index >= 0 && index < m_timeslots.size(); }

    TCourseTimeslotList m_timeslots;
    QString m_courseName;
    int m_timeslotIndex = -1;
    // The prepared header, put on the tree again at every load.
    std::unique_ptr<QTreeWidgetItem> m_headerItem;
    TButtonGroup *m_typeGroup = nullptr;
    bool m_loading = true;
    bool m_updating = true;
    std::unique_ptr<Ui::CourseTimeslotEditor> ui;
};

#endif // ADMIN_COURSES_COURSETIMESLOTEDITOR_H
