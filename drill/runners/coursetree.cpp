#include "drill/runners/coursetree.h"

#include "drill/runners/courserunnerbase.h"

#include <QCloseEvent>
#include <QCoreApplication>

TCourseTree::TCourseTree(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CourseTree"));
    retranslate();
}

void TCourseTree::setRunner(TCourseRunnerBase *newRunner)
{
    runner = newRunner;
    updateEntriesInTree();
}

void TCourseTree::retranslate()
{
    setWindowTitle(QCoreApplication::translate("CourseTree", "Course Navigator"));
    updateEntriesInTree();
}

void TCourseTree::runnerChanged(bool busy)
{
    updateEntriesInTree();
    setEnabled(!busy);
}

void TCourseTree::updateEntriesInTree() {}

void TCourseTree::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    hide();
    emit closed();
}
