#ifndef DRILL_RUNNERS_COURSETREE_H
#define DRILL_RUNNERS_COURSETREE_H

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

class QTreeWidgetItem;
class TCourseRunnerState;
class TTreeWidget;

// The course navigator: a small tool window that lists the entries of the
// running course or test, marks the completed ones, selects the current
// entry and lets the student click an entry already reached. Closing it
// fades it out; once hidden it emits closed(), and the runner brings its
// entry window back to the front.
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

    void setRunner(TCourseRunnerState *runner);
    void retranslate();
    // Rebuilds the entry lines; entry selection is off while testRunning.
    void refresh(bool testRunning);

    TTreeWidget *entryTree() const { return m_entryTree; }
    QAction *navigatorAction() const { return m_navigatorAction; }

signals:
    void closed();
    void entryActivated(int entryNum);

public slots:
    void runnerChanged(bool busy);
    void updateEntriesInTree();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_entryTree_itemClicked(QTreeWidgetItem *item);
    void courseNavAnimFinished();
    void courseNavVisToggled(bool shown);

private:
    void setupColumns();
    void loadEntries();

    QIcon m_attemptedIcon;
    QPropertyAnimation m_visibilityAnimation;
    QPointer<QAction> m_navigatorAction;
    QTreeWidgetItem *m_currentItem = nullptr;
    QPointer<TCourseRunnerState> m_runner;
    TTreeWidget *m_entryTree;
};

#endif // DRILL_RUNNERS_COURSETREE_H
