/*
 * Shows a runner's entries as rows, keeps them in step with it, and fades the window in and out
 * through one checkable action. loadEntries rebuilds the numbered rows, updateEntriesInTree fills
 * in texts, icons and state, and a click on another entry only reports it by entryActivated. The
 * action's checked state decides visibility: closing the window unchecks it, courseNavVisToggled
 * starts the fade, and courseNavAnimFinished hides the window at its end. Rows count from 0, entry
 * numbers from 1.
 */
#include "drill/runners/coursetree.h"

#include "core/buttonimages.h"
#include "data/courses/course.h"
#include "drill/runners/courserunnerbase.h"
#include "drill/runners/courserunnerentry.h"
#include "widgets/htmldelegate.h"
#include "widgets/treewidget.h"

#include "ui_coursetree.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTimer>

namespace {
constexpr int treeColumnCount = 4;
constexpr int treeMarkColumn = 0;
constexpr int treeNumberColumn = 1;
constexpr int treeTextColumn = 2;
constexpr int treeIconColumn = 3;
constexpr int treeHtmlMargin = 2;
constexpr int treeMinimumSection = 10;
constexpr Qt::WindowFlags treeWindowFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
constexpr qreal opaque = 1.0;
constexpr qreal transparent = 0.0;
} // namespace

TCourseTree::TCourseTree(QWidget *parent)
    : QWidget(parent, treeWindowFlags),
      ui(new Ui::CourseTree),
      m_windowFlagsHelper(this, treeWindowFlags),
      m_attemptedIcon(TButtonImages::instance()->icon(QStringLiteral("btnAttempted"))),
      m_visibilityAnimation(this, "windowOpacity"),
      m_navigatorAction(new QAction(this))
{
    // setupUi also connects on_entryTree_itemClicked by its name, so renaming that slot or the
    // tree widget would end the click handling without a compile error.
    ui->setupUi(this);
    m_navigatorAction->setCheckable(true);
    m_navigatorAction->setChecked(true);
    TButtonImages::instance()->applyToAction(m_navigatorAction, QStringLiteral("btnNavigator"));
    m_htmlDelegate = new THtmlDelegate(treeHtmlMargin, ui->entryTree);
    connect(&m_visibilityAnimation, &QPropertyAnimation::finished, this,
            &TCourseTree::courseNavAnimFinished);
    // Connected after the initial setChecked(true), so that building the widget does not show it.
    connect(m_navigatorAction, &QAction::toggled, this, &TCourseTree::courseNavVisToggled);
    setupColumns();
}

// Defined here, where Ui::CourseTree is a complete type, as the unique_ptr needs that to delete
// it.
TCourseTree::~TCourseTree() = default;

TTreeWidget *TCourseTree::entryTree() const
{
    return ui->entryTree;
}

void TCourseTree::setRunner(TCourseRunnerBase *runner)
{
    m_runner = runner;
    loadEntries();
}

void TCourseTree::retranslate()
{
    ui->retranslateUi(this);
    updateEntriesInTree();
}

void TCourseTree::runnerChanged(bool busy)
{
    updateEntriesInTree();
    ui->entryTree->setEnabled(!busy);
}

void TCourseTree::closeEvent(QCloseEvent *event)
{
    // The close is refused; unchecking the action starts the fade-out, and hide() follows when
    // that ends.
    event->ignore();
    if (m_navigatorAction)
        m_navigatorAction->setChecked(false);
}

void TCourseTree::showEvent(QShowEvent *event)
{
    // The owner shows the navigator again after the student closed it: it
    // would stay at the opacity of the fade-out, invisible, with its action
    // unchecked, so no close button could fade it out again.
    if (!event->spontaneous() && m_navigatorAction && !m_navigatorAction->isChecked()) {
        m_visibilityAnimation.stop();
        // Without the block, toggled would run courseNavVisToggled and start a fade-in from within
        // this event. The tooltip which that slot would have set is therefore updated by hand
        // below.
        m_navigatorAction->blockSignals(true);
        m_navigatorAction->setChecked(true);
        m_navigatorAction->blockSignals(false);
        updateActionToolTip(true);
        setWindowOpacity(opaque);
    }
    QWidget::showEvent(event);
}

void TCourseTree::setupColumns()
{
    ui->entryTree->setColumnCount(treeColumnCount);
    ui->entryTree->setRootIsDecorated(false);
    ui->entryTree->setItemsExpandable(false);
    ui->entryTree->setIconSize(QSize(iconSize, iconSize));
    ui->entryTree->setUniformRowHeights(false);
    ui->entryTree->setItemDelegateForColumn(treeNumberColumn, m_htmlDelegate);
    ui->entryTree->setItemDelegateForColumn(treeTextColumn, m_htmlDelegate);
    QHeaderView *header = ui->entryTree->header();
    // The last column holds the icon and stays fixed; the text column takes the spare width
    // instead.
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
    ui->entryTree->clear();
    // clear() has deleted the item this pointed to.
    m_currentItem = nullptr;
    setupColumns();
    if (!m_runner->course)
        return;
    setWindowTitle(m_runner->course->COURSE_NAME);
    for (int n = 1; n <= m_runner->entryCount; ++n) {
        auto *item = new QTreeWidgetItem(ui->entryTree);
        item->setText(treeNumberColumn, QString::number(n));
        item->setTextAlignment(treeNumberColumn, Qt::AlignCenter);
    }
    ui->entryTree->expandAll();
    // Until this fires the rows hold only their numbers. With this as the context object, the call
    // is dropped if the window is destroyed first.
    QTimer::singleShot(refreshDelayMs, this, &TCourseTree::updateEntriesInTree);
}

// With entry 3 current, 5 the furthest and 8 in all, rows 0 to 4 are enabled and rows 5 to 7
// disabled; row 2 is selected, and rows 0, 1, 3 and 4 get the mark if they are complete.
void TCourseTree::updateEntriesInTree()
{
    if (!m_runner || !m_runner->course)
        return;
    const int current = m_runner->entryNum;
    const int furthest = m_runner->furthestEntryNum;
    // The rows were made from entryCount at the last rebuild, so the shorter of the two lists
    // bounds the loop.
    const int count = qMin(ui->entryTree->topLevelItemCount(), m_runner->entries.size());
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *item = ui->entryTree->topLevelItem(i);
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
    // An entryNum of 0 falls back to the first row; an empty tree gives null.
    m_currentItem = ui->entryTree->topLevelItem(qMax(0, current - 1));
    if (m_currentItem) {
        ui->entryTree->setCurrentItem(m_currentItem);
        if (!ui->entryTree->isHidden())
            ui->entryTree->scrollToItem(m_currentItem, QAbstractItemView::PositionAtCenter);
    }
}

void TCourseTree::on_entryTree_itemClicked(QTreeWidgetItem *item)
{
    if (!ui->entryTree->isEnabled())
        return;
    const bool usable = item && (item->flags() & Qt::ItemIsSelectable)
        && (item->flags() & Qt::ItemIsEnabled);
    if (usable && m_runner && m_runner->course) {
        const int index = ui->entryTree->indexOfTopLevelItem(item);
        // Row 2 stands for entry 3. A click on the current entry falls through and just brings its
        // window forward.
        if (index + 1 != m_runner->entryNum) {
            emit entryActivated(index + 1);
            return;
        }
    }
    if (!m_runner)
        return;
    m_runner->activateEntryWindow();
    if (!usable && m_currentItem) {
        ui->entryTree->setCurrentItem(m_currentItem);
        ui->entryTree->scrollToItem(m_currentItem, QAbstractItemView::PositionAtCenter);
    }
}

void TCourseTree::courseNavVisToggled(bool shown)
{
    updateActionToolTip(shown);
    // No start value is set, so each fade begins at the present opacity: a fade-out interrupted at
    // 0.4 turns round from there.
    m_visibilityAnimation.stop();
    if (shown) {
        show();
        m_visibilityAnimation.setDuration(fadeInMs);
        m_visibilityAnimation.setEndValue(opaque);
    } else {
        m_visibilityAnimation.setDuration(fadeOutMs);
        m_visibilityAnimation.setEndValue(transparent);
    }
    m_visibilityAnimation.start();
}

void TCourseTree::updateActionToolTip(bool shown)
{
    if (m_navigatorAction)
        m_navigatorAction->setToolTip(shown ? tr("Click to hide Course Navigator")
                                            : tr("Click to show Course Navigator"));
}

void TCourseTree::courseNavAnimFinished()
{
    // Both fades end here; an unchecked action tells that it was the fade-out.
    if (m_navigatorAction && !m_navigatorAction->isChecked()) {
        hide();
        emit closed();
    }
}
