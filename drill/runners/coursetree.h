#ifndef DRILL_RUNNERS_COURSETREE_H
#define DRILL_RUNNERS_COURSETREE_H

#include "core/windowflagshelper.h"

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <memory>

namespace Ui {
class CourseTree;
}

class QTreeWidgetItem;
class TCourseRunnerBase;
class THtmlDelegate;
class TTreeWidget;

// The course navigator: a small tool window that lists the entries of the
// running course or test, marks the completed ones, selects the current
// entry and lets the student click an entry already reached. Closing it
// fades it out; once hidden it emits closed(), and the runner brings its
// entry window back to the front. When its owner shows it again after a
// close, it comes back fully opaque with its action checked.
class TCourseTree : public QWidget
{
    Q_OBJECT

public:
    static constexpr int iconSize = 24;
    static constexpr int refreshDelayMs = 10;
    static constexpr int fadeInMs = 250;
    static constexpr int fadeOutMs = 500;
    // Longer entry texts carry a tooltip.
    static constexpr int tooltipLength = 20;

    explicit TCourseTree(QWidget *parent);
    ~TCourseTree() override;

    // Shows the runner's entries; the list is rebuilt.
    void setRunner(TCourseRunnerBase *runner);
    void retranslate();

    TTreeWidget *entryTree() const;
    QAction *navigatorAction() const { return m_navigatorAction; }

signals:
    void closed();
    void entryActivated(int entryNum);

public slots:
    // Refreshes the entries; clicking entries is off while busy.
    void runnerChanged(bool busy);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_entryTree_itemClicked(QTreeWidgetItem *item);
    void courseNavAnimFinished();
    void courseNavVisToggled(bool shown);
    void updateEntriesInTree();

private:
    void setupColumns();
    void loadEntries();
    void updateActionToolTip(bool shown);

    std::unique_ptr<Ui::CourseTree> ui;
    TWindowFlagsHelper m_windowFlagsHelper;
    QIcon m_attemptedIcon;
    QPropertyAnimation m_visibilityAnimation;
    QPointer<QAction> m_navigatorAction;
    QTreeWidgetItem *m_currentItem = nullptr;
    THtmlDelegate *m_htmlDelegate;
    QPointer<TCourseRunnerBase> m_runner;
};

#endif // DRILL_RUNNERS_COURSETREE_H
