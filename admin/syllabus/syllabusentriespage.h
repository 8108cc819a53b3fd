#ifndef ADMIN_SYLLABUS_SYLLABUSENTRIESPAGE_H
#define ADMIN_SYLLABUS_SYLLABUSENTRIESPAGE_H

#include "admin/adminpage.h"
#include "data/topics/level.h"
#include "data/topics/syllabus.h"

#include <QPointer>

#include <memory>

class QListWidgetItem;
class QMenu;
class TAdminSyllabusPage;
class TAppSession;
class TDrill;
class TLevelEditForm;
class TSelectContentQuestionsForm;
class TfrmAdminTopic;

namespace Ui {
class SyllabusEntriesPage;
}

// The levels of each topic within one syllabus: the topics on the left,
// the chosen topic's levels in their order and the chosen level's details
// on the right. It edits the session's cached syllabus records in place and
// saves every pending level change of the syllabus in one transaction
// before the teacher leaves a level, a topic or the page. Embedded in the
// syllabus page, it leaves through that page's check, which also stores
// the syllabus details.
class TSyllabusEntriesPage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TSyllabusEntriesPage(int adminKey, QObject *owner, QWidget *parent);
    ~TSyllabusEntriesPage() override;

    // The page that embeds this one; its leave check runs before each
    // operation here.
    void setSyllabusPage(TAdminSyllabusPage *page) { syllabusPage = page; }
    // Shows the topics and levels of the syllabus (none for an unknown
    // number).
    void setSyllabus(int syllabusNum);

    void retranslate() override;
    // Stores the shown level and writes every changed level of the
    // syllabus; false (after a message) keeps the teacher where they are.
    bool saveBeforeLeaving() override;

private slots:
    void topicEditFinish();
    void reloadLevelList();
    void on_actionEditLevel_triggered();
    void levelsEditFinished();
    void on_actionEditLibraryQuestions_triggered();
    void selectQuestionsFinished();
    void on_actionCopyToSyllabus_triggered();
    void on_btnEditTopics_clicked();
    void on_actionEditChords_triggered();
    void on_actionEditConcepts_triggered();
    void on_actionEditScales_triggered();
    void on_actionEditTerms_triggered();
    void on_actionFilterTopics_toggled(bool checked);
    void on_btnCopyLevel_clicked();
    void on_btnDeleteLevel_clicked();
    void on_btnInsertLevel_clicked();
    void on_btnMoveDownLevel_clicked();
    void on_btnMoveUpLevel_clicked();
    void on_edtLevelName_textEdited(const QString &text);
    void on_levelList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_topicList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_useContentPercentage_valueChanged(int value);
    // Makes the refused level or topic current again, keeping what the
    // controls hold.
    void reselectRefused();

private:
    // USE_CONTENT_PERCENTAGE of a level whose questions all come from the
    // library.
    static constexpr int allLibraryQuestions = 100;

    TAppSession *session() const;
    void buildMenus();
    // The syllabus may be changed and the shown topic is one the program
    // runs.
    bool modifiable() const;
    bool topicRegistered() const;
    // The host page's leave check, or this page's own without a host.
    bool leaveFirst();
    TLevel *currentLevel() const;
    void refreshLevelList(int levelDefNum);
    void showLevelDetails();
    bool storeLevelDetails();
    bool saveLevelDetails();
    void moveLevel(bool up);

    TLevel blankLevel;
    int currentLevelRow = -1;
    QMenu *levelMenu = nullptr;
    QMenu *syllabusMenu = nullptr;
    QMenu *topicsMenu = nullptr;
    TAdminSyllabusPage *syllabusPage = nullptr;
    bool revertingFilter = false;
    bool loading = false;
    TSyllabus *syllabus = nullptr;
    TSyllabusTopic *topicLevels = nullptr;
    int currentTopic = 0;
    // Created on first use and shown again later.
    QPointer<TSelectContentQuestionsForm> questionPicker;
    QPointer<TfrmAdminTopic> topicsForm;
    // Alive while a level is being edited.
    QPointer<TDrill> editDrill;
    QPointer<TLevelEditForm> levelEditForm;
    // The library questions of the level questionsLevel, as last read or
    // written.
    QList<int> levelQuestions;
    int questionsLevel = 0;
    // The topic of questionsLevel, where the syllabus keeps it.
    int questionsTopic = 0;
    std::unique_ptr<Ui::SyllabusEntriesPage> ui;
};

#endif // ADMIN_SYLLABUS_SYLLABUSENTRIESPAGE_H
