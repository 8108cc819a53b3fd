/*
 * Shows a bar's grouping as runs of one letter parted by blanks and reads the grouping back from
 * those runs. setTimeSig works out the default text and shows either that or the given grouping;
 * resetToDefault shows the stored default again, so it relies on an earlier setTimeSig. Key
 * presses in the editor pass through an event filter, which adds or removes single blanks and
 * leaves the letters alone, and grouping parses whatever text is then shown.
 */
#include "editors/selectors/beamgroupingwidget.h"

#include "theory/grouping.h"
#include "theory/timesigdata.h"

#include "ui_beamgroupingwidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>

namespace {

constexpr int semiquaverBeatType = 16;
constexpr int editorHeightExtra = 2;
const QChar blank(QLatin1Char(' '));

// The groups of a comma list, up to its first piece that is not a positive
// number.
QList<int> groupsOf(const QString &text)
{
    QList<int> groups;
    parseGrouping(groups, text, 0);
    return groups;
}

} // namespace

TBeamGroupingWidget::TBeamGroupingWidget(QWidget *parent)
    : QFrame(parent), ui(new Ui::BeamGrouping)
{
    ui->setupUi(this);
    // A throwaway line edit supplies the height, so the multi-line editor is limited to about one
    // line in the current style.
    QLineEdit probe(QStringLiteral("Q"));
    ui->lineEditor->setMaximumHeight(probe.sizeHint().height() + editorHeightExtra);
    ui->lineEditor->installEventFilter(this);
}

TBeamGroupingWidget::~TBeamGroupingWidget() = default;

QPlainTextEdit *TBeamGroupingWidget::editor() const
{
    return ui->lineEditor;
}

void TBeamGroupingWidget::setTimeSig(int timeSig, const QString &grouping)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    const QString letters = item.beatType == semiquaverBeatType ? tr("S") : tr("Q");
    // An empty translation falls back to Q and a longer one gives only its first character, so one
    // letter stands for one unit.
    const QChar letter = letters.isEmpty() ? QLatin1Char('Q') : letters.at(0);
    const int units = item.beamUnitsPerBar;

    QList<int> groups = groupsOf(item.defaultBeaming());
    if (groups.isEmpty())
        groups = {units};
    m_defaultText = groupingRunsText(groups, letter, units);

    const QList<int> given = groupsOf(grouping);
    showText(given.isEmpty() ? m_defaultText : groupingRunsText(given, letter, units));
}

QString TBeamGroupingWidget::grouping() const
{
    QList<int> groups;
    parseGroupingRuns(groups, ui->lineEditor->toPlainText());
    return groupingText(groups);
}

void TBeamGroupingWidget::resetToDefault()
{
    showText(m_defaultText);
}

void TBeamGroupingWidget::retranslate()
{
    ui->retranslateUi(this);
}

void TBeamGroupingWidget::showText(const QString &text)
{
    ui->lineEditor->setPlainText(text);
    ui->lineEditor->viewport()->update();
}

bool TBeamGroupingWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEditor && event->type() == QEvent::KeyPress
        && handleKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QFrame::eventFilter(watched, event);
}

// Splits or joins groups; false leaves the key to the read-only editor.
bool TBeamGroupingWidget::handleKey(int key)
{
    if (key != Qt::Key_Space && key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return false;
    QTextCursor cursor = ui->lineEditor->textCursor();
    const QString text = cursor.block().text();
    const int pos = cursor.positionInBlock();
    // A blank may only change between two characters: in "QQQ QQQ" positions 1 to 6 pass, 0 and 7
    // do not. A selection is refused too, since insertText would replace the selected letters.
    if (pos < 1 || pos >= text.size() || cursor.hasSelection())
        return false;
    switch (key) {
    case Qt::Key_Space:
        // Two blanks in a row would enclose an empty group: in "QQQ QQ" positions 3 and 4 are both
        // refused.
        if (text.at(pos) == blank || text.at(pos - 1) == blank)
            return false;
        cursor.insertText(QString(blank));
        break;
    case Qt::Key_Delete:
        if (text.at(pos) != blank)
            return false;
        cursor.deleteChar();
        break;
    default:
        if (text.at(pos - 1) != blank)
            return false;
        cursor.deletePreviousChar();
        break;
    }
    ui->lineEditor->setTextCursor(cursor);
    return true;
}
