#include "student/contentquestionswidget.h"

#include "core/base/numberhelpers.h"
#include "core/buttonimages.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "widgets/htmldelegate.h"
#include "widgets/icondelegate.h"

#include <QHeaderView>
#include <QStyle>

namespace {

const int htmlDocumentMargin = 4;
const int iconSide = 20;
const int iconTopMargin = 6;
const int typeColumnWidth = 40;
const int lockColumnWidth = 28;
const int levelColumnWidth = 50;
// More ratings than this no longer fit the level column: the cell's
// tooltip repeats them.
const int ratingsShownWhole = 3;

} // namespace

TContentQuestionsWidget::TContentQuestionsWidget(QWidget *parent)
    : TTreeWidget(parent),
      m_lockIcon(TButtonImages::instance()->icon(QStringLiteral("btnLock"))),
      m_htmlDelegate(new THtmlDelegate(htmlDocumentMargin, this)),
      m_iconDelegate(new TIconDelegate(this))
{
    m_iconDelegate->iconSize = QSize(iconSide, iconSide);
    m_iconDelegate->alignment = Qt::AlignHCenter | Qt::AlignTop;
    m_iconDelegate->margins = QMargins(0, iconTopMargin, 0, 0);

    setColumnCount(ColumnCount);
    setItemDelegateForColumn(TypeColumn, m_iconDelegate);
    setItemDelegateForColumn(LockColumn, m_iconDelegate);
    setItemDelegateForColumn(QuestionColumn, m_htmlDelegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIndentation(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setWordWrap(true);
    connect(header(), &QHeaderView::sectionResized, this,
            &TContentQuestionsWidget::sectionResized);
}

void TContentQuestionsWidget::setupColumns(bool showLockColumn)
{
    setColumnHidden(LockColumn, !showLockColumn);
    retranslateHeaders();
    QTreeWidgetItem *headings = headerItem();
    headings->setTextAlignment(TypeColumn, Qt::AlignCenter);
    headings->setTextAlignment(LevelColumn, Qt::AlignCenter);

    QHeaderView *view = header();
    view->setStretchLastSection(false);
    view->setMinimumSectionSize(lockColumnWidth);
    view->setSectionResizeMode(TypeColumn, QHeaderView::Fixed);
    view->resizeSection(TypeColumn, typeColumnWidth);
    view->setSectionResizeMode(LockColumn, QHeaderView::Fixed);
    view->resizeSection(LockColumn, lockColumnWidth);
    view->setSectionResizeMode(QuestionColumn, QHeaderView::Stretch);
    view->setSectionResizeMode(LevelColumn, QHeaderView::Fixed);
    view->resizeSection(LevelColumn, levelColumnWidth);
}

void TContentQuestionsWidget::retranslateHeaders()
{
    QTreeWidgetItem *headings = headerItem();
    headings->setText(TypeColumn, tr("Type"));
    headings->setToolTip(TypeColumn, tr("Type"));
    headings->setText(LockColumn, QString());
    headings->setToolTip(LockColumn, tr("Locked"));
    headings->setText(QuestionColumn, tr("Question"));
    headings->setToolTip(QuestionColumn, tr("Question"));
    headings->setText(LevelColumn, tr("Level"));
    headings->setToolTip(LevelColumn, tr("Level"));
}

void TContentQuestionsWidget::setQuestions(const QList<TIntText> &questions)
{
    setChildItems(questions, QuestionColumn);
    for (int row = 0; row < topLevelItemCount(); ++row)
        fillRow(topLevelItem(row));
}

void TContentQuestionsWidget::fillRow(QTreeWidgetItem *item)
{
    // Rows are refilled in place: every cell is set, so that nothing of a
    // row's previous question stays behind.
    const TContentQuestion *question =
        TContentQuestionList::library()->findQuestion(itemValue(item, TypeColumn));
    item->setIcon(TypeColumn, question ? question->icon() : QIcon());

    const bool locked = question && !isColumnHidden(LockColumn) && !question->isEditable();
    item->setIcon(LockColumn, locked ? m_lockIcon : QIcon());
    item->setToolTip(LockColumn, locked ? tr("This question cannot be edited.") : QString());

    const QString ratings =
        question ? intVectorToString(question->ratings.toVector()) : QString();
    item->setText(LevelColumn, ratings);
    item->setTextAlignment(LevelColumn, Qt::AlignCenter);
    item->setToolTip(LevelColumn,
                     question && question->ratings.size() > ratingsShownWhole ? ratings
                                                                              : QString());
}

void TContentQuestionsWidget::showEvent(QShowEvent *event)
{
    TTreeWidget::showEvent(event);
    fitColumnToHeader(TypeColumn);
    fitColumnToHeader(LevelColumn);
}

void TContentQuestionsWidget::sectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (logicalIndex != QuestionColumn)
        return;
    // The delegate draws inside the cell's text margins; the rows are
    // measured at that same width, or a wrapped last line is cut off.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    m_htmlDelegate->textWidth = qMax(0, newSize - 2 * textMargin);
    const int rows = topLevelItemCount();
    if (rows == 0)
        return;
    dataChanged(indexFromItem(topLevelItem(0), QuestionColumn),
                indexFromItem(topLevelItem(rows - 1), QuestionColumn), {Qt::SizeHintRole});
}
