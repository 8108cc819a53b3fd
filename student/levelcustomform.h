#ifndef STUDENT_LEVELCUSTOMFORM_H
#define STUDENT_LEVELCUSTOMFORM_H

#include "core/korvelshowform.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class TDrill;
class TLevelEditor;
class TTopicManager;

namespace Ui {
class LevelCustomForm;
}

// The window in which a student sets up a custom level of a topic and
// practises it at once. The drill already runs the topic's custom level;
// the topic's level editor shows it, and Start stores the editor into that
// level in memory (nothing is saved), checks it and that questions can be
// made of it, and finishes with 1. Closing the window finishes with 0.
class TLevelCustomForm : public TKorvelShowForm
{
    Q_OBJECT

public:
    TLevelCustomForm(TDrill *drill, QObject *lessonRunner,
                     const QSharedPointer<TTopicManager> &topicManager, QWidget *parent);
    ~TLevelCustomForm() override;

    // Null for a topic without a registered editor.
    TLevelEditor *editor() const { return m_editor; }

protected:
    void retranslate() override;
    bool event(QEvent *event) override;

private slots:
    void on_btnLessons_clicked();
    void on_btnHelp_clicked();
    void on_btnStart_clicked();
    void topicLessonFinished();
    void moveToNewPos();

private:
    std::unique_ptr<Ui::LevelCustomForm> ui;
    TLevelEditor *m_editor = nullptr;
    int m_topicNum = 0;
    QPointer<TDrill> m_drill;
    QPointer<QObject> m_lessonRunner;
    QElapsedTimer m_opened;
    QPoint m_newPos;
};

#endif // STUDENT_LEVELCUSTOMFORM_H
