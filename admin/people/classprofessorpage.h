#ifndef ADMIN_PEOPLE_CLASSPROFESSORPAGE_H
#define ADMIN_PEOPLE_CLASSPROFESSORPAGE_H

#include "admin/adminpage.h"

#include <memory>

class QLabel;
class QSpinBox;
class TAdminFormGeneric;
class TClass;

namespace Ui {
class classProfessorPage;
}

// The level advice settings of one class: whether students are advised to
// move up or down a level, whether they may ignore the advice, and the
// rule it follows, one for all topics or one per topic. It is never in the
// page stack: the classes page asks for it, and the main window shows it
// in a window of its own; closing the window stores and saves, or after a
// failed save offers to discard the edits.
class TClassProfessorPage : public TAdminPage
{
    Q_OBJECT

public:
    TClassProfessorPage(int adminKey, QObject *owner, QWidget *parent, int classNum);
    ~TClassProfessorPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

protected:
    bool canDiscardChanges() const override;
    // Reads the class again and shows its stored advice settings.
    void discardChanges() override;

private slots:
    void on_individualButton_clicked();
    void on_individualDownPercent_valueChanged(int value);
    void on_individualUpPercent_valueChanged(int value);
    void on_professorTopic_currentIndexChanged(int index);
    void on_sameButton_clicked();
    void on_sameDownPercent_valueChanged(int value);
    void on_sameUpPercent_valueChanged(int value);

private:
    // Looked up in the session's list each time, as it may be read again
    // while the window is open; null when the session holds no such class.
    TClass *shownClass() const;
    void showClass();
    void showTopic(int index);
    void storeShownTopic();
    void enableRuleBoxes();
    // Keeps the up threshold from going below the down threshold.
    void lockUpToDown(QSpinBox *up, QLabel *upText, int down);
    void lockDownToUp(QSpinBox *down, QLabel *downText, int up);

    std::unique_ptr<Ui::classProfessorPage> ui;
    const int m_classNum;
    int m_shownTopic = -1;
    bool m_refreshing = false;
};

// The page of the class in a window of its own, as the main window opens
// it; the window is not shown yet.
TAdminFormGeneric *createClassProfessorForm(int adminKey, QObject *owner, QWidget *parent,
                                            int classNum);

#endif // ADMIN_PEOPLE_CLASSPROFESSORPAGE_H
