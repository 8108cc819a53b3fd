#ifndef ADMIN_COURSES_COURSETIMELIMITEDITOR_H
#define ADMIN_COURSES_COURSETIMELIMITEDITOR_H

#include "core/base/inttextlist.h"
#include "core/korvelform.h"

#include <QList>
#include <QTreeWidgetItem>

#include <memory>

class TAppSession;
class TComboBox;
class TCourse;
class TCourseEntry;
class TCourseEntryList;
class TTreeWidget;

namespace Ui {
class CourseTimeLimitEditor;
}

// The dialog in which a teacher sets the time limits of one course or
// test: the overall limit with its alert type and warning time, and the
// same three values of each entry. Limits are edited in whole minutes up to
// 180 and stored in seconds; a stored limit the combos cannot offer (above
// 180 minutes, or not whole minutes) is shown as an item of its own and
// written back unchanged unless another value is chosen. The form changes
// the records only; the page that opened it saves them.
class TCourseTimeLimitEditor : public TKorvelForm
{
    Q_OBJECT

public:
    // Limits are stored in seconds and edited in whole minutes.
    static constexpr int minuteSeconds = 60;

    TCourseTimeLimitEditor(TAppSession *session, QWidget *parent);
    ~TCourseTimeLimitEditor() override;

    // Shows the course and its entries, which the form changes in place.
    void load(TCourse *course, TCourseEntryList *entries);
    // Writes the overall values into the course.
    void store(TCourse *course);

    // Refills the combo with the minutes first to last ("Unlimited", 0,
    // at the top with withUnlimited) and selects selectMinutes; 0 or less
    // keeps the value shown before.
    static void fillTimeLimitCombo(TComboBox *combo, int first, int last, int selectMinutes,
                                   bool withUnlimited);

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_timerTree_itemSelectionChanged();
    void entry_changed();
    void entrySectionResized(int logicalIndex, int oldSize, int newSize);

private:
    void setupTree(TTreeWidget *tree);
    void setHeaderTexts();
    void colourLegend();
    void showEntry(int index);
    void updateControls(TCourseEntry *entry);
    void storeSelectedEntries();
    void storeEntry(QTreeWidgetItem *item);
    void fillEntryRow(int index, TCourseEntry *entry, QTreeWidgetItem *item);
    // The alert types with an item of its own for a type outside them.
    void showAlertType(TComboBox *combo, int alertType);
    int totalEntryLimit() const;
    TCourseEntry *entryAt(int index) const;

    TAppSession *m_session;
    TCourseEntryList *m_entries = nullptr;
    TIntTextList m_alertTypes;
    int m_entryIndex = -1;
    // The prepared header, put on the tree again at every load.
    std::unique_ptr<QTreeWidgetItem> m_headerItem;
    QList<QTreeWidgetItem *> m_selection;
    bool m_loading = true;
    bool m_updating = true;
    std::unique_ptr<Ui::CourseTimeLimitEditor> ui;
};

#endif // ADMIN_COURSES_COURSETIMELIMITEDITOR_H
