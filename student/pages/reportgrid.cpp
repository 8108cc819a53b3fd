#include "student/pages/reportgrid.h"

#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/topics/drillscore.h"
#include "reports/reportparams.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor reportGridQuestionColour(0xD7, 0xEC, 0xFA);
const QColor reportGridScoreColour(0xF0, 0xF0, 0xF0);
constexpr int reportGridTitleWidth = 90;
constexpr int reportGridScoreTitleWidth = 110;
constexpr int reportGridMarksWidth = 90;
constexpr int reportGridPercentWidth = 60;
// Room beside the widest title line of a fixed column.
constexpr int reportGridTitlePadding = 20;
constexpr Qt::Alignment reportGridCentred = Qt::AlignHCenter | Qt::AlignVCenter;

QTableWidgetItem *reportGridCell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(int(alignment));
    return item;
}

QString reportGridBlankText()
{
    return QStringLiteral("-");
}

} // namespace

TReportGrid::TReportGrid(QWidget *parent)
    : QFrame(parent), m_body(new QTableWidget(this)), m_summary(new QTableWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_body->setObjectName(QStringLiteral("ReportBody"));
    m_body->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_body->setSelectionMode(QAbstractItemView::SingleSelection);
    m_body->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_body->verticalHeader()->setVisible(false);
    m_body->setWordWrap(false);
    layout->addWidget(m_body, 1);

    // The strip shows only its header, whose cells hold the totals.
    m_summary->setObjectName(QStringLiteral("ReportSummary"));
    m_summary->setRowCount(0);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setFocusPolicy(Qt::NoFocus);
    m_summary->verticalHeader()->setVisible(false);
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_summary->setMaximumHeight(m_summary->horizontalHeader()->sizeHint().height() + 4);
    layout->addWidget(m_summary);

    connect(m_body, &QTableWidget::itemSelectionChanged, this, &TReportGrid::bodySelectionChanged);
    connect(m_body->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TReportGrid::syncSummaryWidth);
}

TReportGrid::~TReportGrid() = default;

bool TReportGrid::openReport(TReportParams &params, TTaskResult &result,
                             const QSqlDatabase &database)
{
    if (!params.prepareReport(result))
        return false;
    m_query = TSqlQuery(database);
    m_query.setForwardOnly(true);
    return m_query.exec(result, params.sqlText);
}

int TReportGrid::currentRowValue(int role) const
{
    const int row = m_body->currentRow();
    if (row < 0)
        return 0;
    const QTableWidgetItem *item = m_body->item(row, 0);
    return item ? item->data(Qt::UserRole + role).toInt() : 0;
}

void TReportGrid::setUpdating(bool updating)
{
    m_updating = updating;
    if (!updating)
        m_query = TSqlQuery();
}

void TReportGrid::setColumnCount(int count)
{
    m_body->clear();
    m_body->setRowCount(0);
    m_body->setColumnCount(count);
    m_summary->clear();
    m_summary->setColumnCount(count);
    for (int column = 0; column < count; ++column) {
        m_body->setHorizontalHeaderItem(column, new QTableWidgetItem);
        m_summary->setHorizontalHeaderItem(column, new QTableWidgetItem);
    }
    if (count > 0)
        setTotalText(0, tr("Total"));
}

void TReportGrid::setHeaderItem(int column, const QString &title, int width,
                                Qt::Alignment alignment, const QColor &background)
{
    if (column < 0 || column >= m_body->columnCount())
        return;
    QTableWidgetItem *header = reportGridCell(title, alignment);
    if (background.alpha() != 0)
        header->setBackground(background);
    m_body->setHorizontalHeaderItem(column, header);
    if (QTableWidgetItem *total = m_summary->horizontalHeaderItem(column))
        total->setTextAlignment(int(alignment));

    QHeaderView *headerView = m_body->horizontalHeader();
    if (width == 0) {
        headerView->setSectionResizeMode(column, QHeaderView::Stretch);
    } else if (width < 0) {
        headerView->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    } else {
        const QFontMetrics metrics(headerView->font());
        int widest = 0;
        for (const QString &line : title.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        headerView->setSectionResizeMode(column, QHeaderView::Fixed);
        m_body->setColumnWidth(column, qMax(width, widest + reportGridTitlePadding));
    }
}

void TReportGrid::setQuestionHeaders(int column, bool withMarks, bool plainTitle,
                                     bool withPercent)
{
    if (column == -1)
        return;
    setHeaderItem(column, plainTitle ? tr("Questions") : tr("Questions\nScore"),
                  reportGridTitleWidth, reportGridCentred, reportGridQuestionColour);
    if (withMarks)
        setHeaderItem(++column, tr("Marks"), reportGridMarksWidth, reportGridCentred,
                      reportGridQuestionColour);
    if (withPercent)
        setHeaderItem(++column, tr("%"), reportGridPercentWidth, reportGridCentred,
                      reportGridQuestionColour);
}

void TReportGrid::setScoreHeaders(int column, bool withMarks, bool plainTitle)
{
    if (column == -1)
        return;
    setHeaderItem(column, plainTitle ? tr("Score") : tr("Detailed\nScore"),
                  reportGridScoreTitleWidth, reportGridCentred, reportGridScoreColour);
    if (withMarks)
        setHeaderItem(++column, tr("Marks"), reportGridMarksWidth, reportGridCentred,
                      reportGridScoreColour);
    setHeaderItem(++column, tr("%"), reportGridPercentWidth, reportGridCentred,
                  reportGridScoreColour);
}

void TReportGrid::setTotalText(int column, const QString &text)
{
    if (QTableWidgetItem *total = m_summary->horizontalHeaderItem(column))
        total->setText(text);
}

QString TReportGrid::totalText(int column) const
{
    const QTableWidgetItem *total = m_summary->horizontalHeaderItem(column);
    return total ? total->text() : QString();
}

QTableWidgetItem *TReportGrid::numberItem(int value, bool blank)
{
    return reportGridCell(blank ? reportGridBlankText() : secondsToText(value),
                          reportGridCentred);
}

QTableWidgetItem *TReportGrid::marksItem(int value, int limit, bool blank)
{
    if (blank)
        return reportGridCell(reportGridBlankText(), reportGridCentred);
    QString text = secondsToText(value);
    if (limit > 0)
        text += QStringLiteral(" / ") + secondsToText(limit);
    return reportGridCell(text, reportGridCentred);
}

QTableWidgetItem *TReportGrid::fractionItem(int a, int b, bool blank)
{
    return reportGridCell(blank ? reportGridBlankText() : QStringLiteral("%1 / %2").arg(a).arg(b),
                          reportGridCentred);
}

QTableWidgetItem *TReportGrid::percentItem(int part, int whole, bool blank)
{
    return reportGridCell(blank ? reportGridBlankText() : percentText(part, whole, true),
                          Qt::AlignRight | Qt::AlignVCenter);
}

void TReportGrid::resizeRowsToContents()
{
    m_body->setWordWrap(true);
    m_body->resizeRowsToContents();
}

void TReportGrid::bodySelectionChanged()
{
    if (!m_updating)
        emit itemSelectionChanged();
}

void TReportGrid::syncSummaryWidth(int column, int /*oldSize*/, int newSize)
{
    if (column < m_summary->columnCount())
        m_summary->setColumnWidth(column, newSize);
}
