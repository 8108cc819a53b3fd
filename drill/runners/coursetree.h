#ifndef DRILL_RUNNERS_COURSETREE_H
#define DRILL_RUNNERS_COURSETREE_H

#include <QPointer>
#include <QWidget>

class TCourseRunnerBase;

// The course navigator: a tool window listing the entries of the course or
// test being run. The runner base creates it hidden; closing it hides it
// and tells the runner (closed).
class TCourseTree : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseTree(QWidget *parent);

    void setRunner(TCourseRunnerBase *runner);
    void retranslate();

public slots:
    void runnerChanged(bool busy);
    void updateEntriesInTree();

signals:
    void closed();
    void entryActivated(int entryNum);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<TCourseRunnerBase> runner;
};

#endif // DRILL_RUNNERS_COURSETREE_H
