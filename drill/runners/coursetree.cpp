#include "drill/runners/coursetree.h"

#include "core/buttonimages.h"
#include "data/courses/course.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/courserunnerstate.h"
#include "widgets/htmldelegate.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int treeColumnCount = 4;
constexpr int treeMarkColumn = 0;
constexpr int treeNumberColumn = 1;
constexpr int treeTextColumn = 2;
constexpr int treeIconColumn = 3;
constexpr int treeHtmlMargin = 2;
constexpr int treeMinimumSection = 10;
constexpr QSize treeWindowSize(300, 400);
} // namespace

TCourseTree::TCourseTree(QWidget *parent)
    : QWidget(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                  | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_attemptedIcon(TButtonImages::instance()->icon(QStringLiteral("btnAttempted"))),
      m_visibilityAnimation(this, "windowOpacity"),
      m_navigatorAction(new QAction(this)),
      m_entryTree(new TTreeWidget(this))
{
    setObjectName(QStringLiteral("CourseTree"));
    resize(treeWindowSize);
    setMinimumWidth(treeWindowSize.width());
    m_entryTree->setObjectName(QStringLiteral("entryTree"));
    m_entryTree->setFocusPolicy(Qt::NoFocus);
    m_entryTree->setFrameShape(QFrame::NoFrame);
    m_entryTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entryTree->setExpandsOnDoubleClick(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_entryTree);
    m_navigatorAction->setCheckable(true);
    m_navigatorAction->setChecked(true);
    TButtonImages::instance()->applyToAction(m_navigatorAction, QStringLiteral("btnNavigator"));
    auto *delegate = new THtmlDelegate(treeHtmlMargin, m_entryTree);
    m_entryTree->setItemDelegateForColumn(treeNumberColumn, delegate);
    m_entryTree->setItemDelegateForColumn(treeTextColumn, delegate);
    retranslate();
    QMetaObject::connectSlotsByName(this);
    connect(&m_visibilityAnimation, &QPropertyAnimation::finished, this,
            &TCourseTree::courseNavAnimFinished);
    connect(m_navigatorAction, &QAction::toggled, this, &TCourseTree::courseNavVisToggled);
    setupColumns();
}

void TCourseTree::setRunner(TCourseRunnerState *runner)
{
    m_runner = runner;
    loadEntries();
}

void TCourseTree::retranslate()
{
    setWindowTitle(tr("Course Navigator"));
    updateEntriesInTree();
}

void TCourseTree::refresh(bool testRunning)
{
    runnerChanged(testRunning);
}

void TCourseTree::runnerChanged(bool busy)
{
    updateEntriesInTree();
    m_entryTree->setEnabled(!busy);
}

void TCourseTree::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (m_navigatorAction)
        m_navigatorAction->setChecked(false);
}

void TCourseTree::setupColumns()
{
    m_entryTree->setColumnCount(treeColumnCount);
    m_entryTree->setRootIsDecorated(false);
    m_entryTree->setItemsExpandable(false);
    m_entryTree->setIconSize(QSize(iconSize, iconSize));
    m_entryTree->setUniformRowHeights(false);
    QHeaderView *header = m_entryTree->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(treeMinimumSection);
    header->hide();
    header->setSectionResizeMode(treeMarkColumn, QHeaderView::Fixed);
    header->resizeSection(treeMarkColumn, iconSize);
    header->setSectionResizeMode(treeNumberColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(treeIconColumn, QHeaderView::Fixed);
    header->resizeSection(treeIconColumn, iconSize);
    header->setSectionResizeMode(treeTextColumn, QHeaderView::Stretch);
}

void TCourseTree::loadEntries()
{
    if (!m_runner)
        return;
    m_entryTree->clear();
    m_currentItem = nullptr;
    setupColumns();
    if (!m_runner->course)
        return;
    setWindowTitle(m_runner->course->COURSE_NAME);
    for (int n = 1; n <= m_runner->entryCount; ++n) {
        auto *item = new QTreeWidgetItem(m_entryTree);
        item->setText(treeNumberColumn, QString::number(n));
        item->setTextAlignment(treeNumberColumn, Qt::AlignCenter);
    }
    m_entryTree->expandAll();
    QTimer::singleShot(refreshDelayMs, this, &TCourseTree::updateEntriesInTree);
}

void TCourseTree::updateEntriesInTree()
{
    if (!m_runner || !m_runner->course)
        return;
    const int current = m_runner->entryNum;
    const int furthest = m_runner->furthestEntryNum;
    const int count = qMin(m_entryTree->topLevelItemCount(), m_runner->entries.size());
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *item = m_entryTree->topLevelItem(i);
        QString text;
        QIcon icon;
        m_runner->entryTreeItem(i, text, icon);
        item->setIcon(treeIconColumn, icon);
        item->setText(treeTextColumn, text);
        item->setToolTip(treeTextColumn, text.size() > tooltipLength ? text : QString());
        const bool completed =
            i < furthest && m_runner->entries.at(i)->entryState() == TCourseRunnerEntry::Complete;
        const bool isCurrent = i == current - 1;
        item->setDisabled(!(isCurrent || i < furthest));
        item->setIcon(treeMarkColumn, completed && !isCurrent ? m_attemptedIcon : QIcon());
    }
    m_currentItem = m_entryTree->topLevelItem(qMax(0, current - 1));
    if (m_currentItem) {
        m_entryTree->setCurrentItem(m_currentItem);
        if (!m_entryTree->isHidden())
            m_entryTree->scrollToItem(m_currentItem, QAbstractItemView::PositionAtCenter);
    }
}

void TCourseTree::on_entryTree_itemClicked(QTreeWidgetItem *item)
{
    if (!m_entryTree->isEnabled())
        return;
    const bool usable = item && (item->flags() & Qt::ItemIsSelectable)
        && (item->flags() & Qt::ItemIsEnabled);
    if (usable && m_runner && m_runner->course) {
        const int index = m_entryTree->indexOfTopLevelItem(item);
        if (index + 1 != m_runner->entryNum) {
            emit entryActivated(index + 1);
            return;
        }
    }
    if (!m_runner)
        return;
    m_runner->activateEntryWindow();
    if (!usable && m_currentItem) {
        m_entryTree->setCurrentItem(m_currentItem);
        m_entryTree->scrollToItem(m_currentItem, QAbstractItemView::PositionAtCenter);
    }
}

void TCourseTree::courseNavVisToggled(bool shown)
{
    if (m_navigatorAction)
        m_navigatorAction->setToolTip(shown ? tr("Click to hide Course Navigator")
                                            : tr("Click to show Course Navigator"));
    m_visibilityAnimation.stop();
    if (shown) {
        show();
        m_visibilityAnimation.setDuration(fadeInMs);
        m_visibilityAnimation.setEndValue(1.0);
    } else {
        m_visibilityAnimation.setDuration(fadeOutMs);
        m_visibilityAnimation.setEndValue(0.0);
    }
    m_visibilityAnimation.start();
}

void TCourseTree::courseNavAnimFinished()
{
    if (m_navigatorAction && !m_navigatorAction->isChecked()) {
        hide();
        emit closed();
    }
}
