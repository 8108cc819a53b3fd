#ifndef ADMIN_PEOPLE_CLASSTOPICSPAGE_H
#define ADMIN_PEOPLE_CLASSTOPICSPAGE_H

#include "admin/adminpage.h"

#include <memory>

class TAdminFormGeneric;
class TAppSession;
class TClass;
class TSyllabus;

namespace Ui {
class classTopicsPage;
}

// The topics one class may practise, with the retries of a wrong answer
// in each and the minimum level of each in a chosen syllabus. It is never
// in the page stack: the classes page asks for it, and the main window
// shows it in a window of its own. Every cell edit saves the session's
// class list; the retry switch and the All and None buttons are saved
// with the next edit or when the window closes. A class that cannot be
// saved may be read back as stored when the window closes.
class TClassTopicsPage : public TAdminPage
{
    Q_OBJECT

public:
    enum Column { TopicColumn = 0, RetriesColumn = 1, LevelColumn = 2 };

    TClassTopicsPage(int adminKey, QObject *owner, QWidget *parent, int classNum);
    ~TClassTopicsPage() override;

    int classNum() const { return m_classNum; }
    // Looked up in the session's lists each time, as they may be read
    // again while the window is open: null when the session holds no class
    // of the number, or no syllabus is chosen.
    TClass *shownClass() const;
    const TSyllabus *syllabus() const;
    const QString &notSelectedText() const { return m_notSelected; }

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    void loadTopics();
    void updateRowEnabled(int row);

protected:
    bool canDiscardChanges() const override;
    // Reads the class again and shows its stored rules.
    void discardChanges() override;

private slots:
    void on_btnSelectNoneTopics_clicked();
    void on_btnSelectVezAdozor_clicked();
    void on_comboSyllabus_currentIndexChanged(int index);
    void on_retry_wrong_clicked();
    void on_topics_cellChanged(int row, int column);

private:
    TAppSession *session() const;
    void fillSyllabi();
    QString levelText(int topicNum) const;
    void showLevelText(int row);
    void setAllActive(bool active);

    std::unique_ptr<Ui::classTopicsPage> ui;
    const int m_classNum;
    int m_syllabusNum = 0;
    QString m_notSelected;
    bool m_refreshing = false;
    bool m_rowUpdating = false;
};

// The page of the class in a window of its own, as the main window opens
// it; the window is not shown yet.
TAdminFormGeneric *createClassTopicsForm(int adminKey, QObject *owner, QWidget *parent,
                                         int classNum);

#endif // ADMIN_PEOPLE_CLASSTOPICSPAGE_H
