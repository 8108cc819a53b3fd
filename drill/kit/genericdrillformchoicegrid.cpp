// The answer choices of a multiple-choice library question: a grid of
// radio buttons with texts, play controls, images or small scores, built
// for each question and torn down for the next.

#include "drill/kit/genericdrillformchoicegrid.h"

#include "core/updatesblocker.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/view/notation.h"
#include "student/playcontrols.h"
#include "widgets/buttongroup.h"
#include "widgets/labelwidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The input stretch a row of text or sound choices, or a row of labels, adds.
constexpr int choiceGridTextRowStretch = 24;
// Room beside a choice score for its scroll bar and frame.
constexpr int choiceGridScoreExtraWidth = 50;
// DRILL_SHOW_LABELS: no label, on the radio button, above, below.
constexpr int choiceLabelsOnButton = 1;
constexpr int choiceLabelsAbove = 2;
constexpr int choiceLabelsBelow = 3;
// CHOICE_NOTATION_OPTION: the score shown with play controls, only heard.
constexpr int choiceNotationWithPlay = 0;
constexpr int choiceNotationHeardOnly = 2;

// QGridLayout can report -1 when the style has no single spacing to give; taken as 0, it does not
// shrink the width sums.
int choiceGridSpacing(const QGridLayout *grid)
{
    return std::max(0, grid->horizontalSpacing());
}

} // namespace

// The button group belongs to this object, not to the page, and is connected once here; later
// questions only swap its buttons. A button's id is the index of its choice in the engine's
// displayedItems.
TGenericDrillFormChoiceGrid::TGenericDrillFormChoiceGrid(QWidget *page, QObject *parent)
    : QObject(parent), m_page(page), m_radioGroup(new TButtonGroup(this))
{
    connect(m_radioGroup, &QButtonGroup::idClicked, this,
            &TGenericDrillFormChoiceGrid::choiceRadioClicked);
}

void TGenericDrillFormChoiceGrid::clear()
{
    // These scores are children of the container, so the list has to be emptied before they go, or
    // selectChoice() could mark a deleted widget.
    m_choiceNotations.clear();
    m_radioGroup->removeButtons();
    if (!m_choicesContainer)
        return;
    if (QLayout *pageLayout = m_page->layout())
        pageLayout->removeWidget(m_choicesContainer);
    // Deletion waits for the event loop, so a click handler of one of the children can still
    // return into a living widget. Until then the old container would stay visible beside the new
    // one, hence hide().
    m_choicesContainer->hide();
    m_choicesContainer->deleteLater();
    m_choicesContainer = nullptr;
}

// Tears down, then picks one of two builders by the kind of the choices. The engine is kept as a
// bare pointer and must outlive the grid's last click. A kind that neither branch knows leaves an
// empty container, with width and stretch at 0.
void TGenericDrillFormChoiceGrid::setup(TGenericDrillInfo *engine)
{
    const TUpdatesBlocker blocker(m_page);
    clear();
    m_engine = engine;
    m_wantedWidth = 0;
    m_addedStretch = 0;

    QLayout *pageLayout = m_page->layout();
    if (!pageLayout)
        pageLayout = new QVBoxLayout(m_page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_choicesContainer = new QWidget(m_page);
    m_choicesContainer->setObjectName(QStringLiteral("choices"));
    auto *grid = new QGridLayout(m_choicesContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_choicesContainer);

    const TContentQuestion *question = m_engine->question;
    // A teacher's value: no columns would put every choice nowhere.
    const int columns = std::max(1, question->CHOICE_COLUMNS);
    const int kind = question->CHOICE_EXTRACT_TYPE;
    const bool notation = kind == TMediaUsage::Notation;
    // A notation question whose choices are only heard has no score to show, so it is laid out
    // like audio: option 2 sets soundOnly and takes the first branch below before the notation
    // test is reached.
    const bool soundOnly = kind == TMediaUsage::Audio || kind == TMediaUsage::Midi
                           || (notation && question->CHOICE_NOTATION_OPTION
                                               == choiceNotationHeardOnly);
    if (kind == TMediaUsage::AnyKind || soundOnly)
        setupChoiceColumns(columns, soundOnly);
    else if (kind == TMediaUsage::Image || notation)
        setupChoiceRows(columns);
}

// Items fill the grid row by row. With text a logical column is one grid column; with sound it is
// a pair, play controls at 2 * column and radio button at 2 * column + 1. In a three-column sound
// grid the item with index 4 lands in row 1, grid columns 2 and 3.
void TGenericDrillFormChoiceGrid::setupChoiceColumns(int columns, bool soundOnly)
{
    auto *grid = static_cast<QGridLayout *>(m_choicesContainer->layout());
    const TContentQuestion *question = m_engine->question;
    const QList<TGenericChoiceItem *> &items = m_engine->displayedItems;
    const bool notation = question->CHOICE_EXTRACT_TYPE == TMediaUsage::Notation;
    const int spacing = choiceGridSpacing(grid);
    QVector<int> widths(columns, 0);
    for (int i = 0; i < items.count(); ++i) {
        const TGenericChoiceItem *item = items.at(i);
        const int row = i / columns;
        const int column = i % columns;
        auto *radio = new QRadioButton(m_choicesContainer);
        radio->setObjectName(QStringLiteral("choice%1").arg(i));
        m_radioGroup->addButton(radio, i);
        int width = 0;
        if (!soundOnly) {
            radio->setText(item->displayText);
            grid->addWidget(radio, row, column);
            width = radio->sizeHint().width();
        } else {
            auto *play = new TPlayControls(m_choicesContainer);
            if (notation)
                play->setScore(item->score && item->score->barCount() > 0 ? item->score.get()
                                                                           : nullptr);
            else
                play->setExtract(item->extractToPlay);
            // Above and below have no place in this layout: any setting but 0 puts the text on the
            // radio button.
            if (question->DRILL_SHOW_LABELS != 0)
                radio->setText(item->displayText);
            grid->addWidget(play, row, 2 * column);
            grid->addWidget(radio, row, 2 * column + 1);
            width = radio->sizeHint().width() + play->sizeHint().width() + spacing;
        }
        widths[column] = std::max(widths.at(column), width);
    }
    if (soundOnly) {
        for (int column = 0; column < columns; ++column) {
            grid->setColumnStretch(2 * column, 0);
            grid->setColumnStretch(2 * column + 1, 1);
        }
    }
    // One spacing is added per column, the last included: widths 100 and 80 with a spacing of 6
    // ask for 192.
    int total = 0;
    for (int width : widths)
        total += width + spacing;
    m_wantedWidth = std::max(m_wantedWidth, total);
    // Rounded up, so a part-filled last row counts: 5 items in 3 columns give (5 + 2) / 3 = 2 rows
    // and a stretch of 48. No items give 0 rows.
    const int rows = (items.count() + columns - 1) / columns;
    m_addedStretch += choiceGridTextRowStretch * rows;
}

// Takes the items in groups of as many as there are columns. A group fills one grid row, plus a
// label row before or after it when the texts stand apart. The heights and widths gathered on the
// way become the stretch factors and the figures the form asks for.
void TGenericDrillFormChoiceGrid::setupChoiceRows(int columns)
{
    auto *grid = static_cast<QGridLayout *>(m_choicesContainer->layout());
    const TContentQuestion *question = m_engine->question;
    const QList<TGenericChoiceItem *> &items = m_engine->displayedItems;
    const bool image = question->CHOICE_EXTRACT_TYPE == TMediaUsage::Image;
    const bool withPlay = !image && question->CHOICE_NOTATION_OPTION == choiceNotationWithPlay;
    const int labels = question->DRILL_SHOW_LABELS;
    // Each item takes play controls (when shown), its radio button and its medium.
    const int perItem = withPlay ? 3 : 2;
    // The medium takes the last grid column of its item and the radio button the one before. With
    // play controls the second item of a row starts at grid column 3: controls at 3, radio button
    // at 4, score at 5.
    const int mediaOffset = perItem - 1;

    // Labels go in the medium's grid column, so that text and picture line up. The label row gets
    // no stretch factor in the grid, only its share in m_addedStretch.
    auto addLabelRow = [&](int gridRow, int first, int last, Qt::Alignment vertical) {
        for (int i = first; i < last; ++i) {
            auto *label = new QLabel(items.at(i)->displayText, m_choicesContainer);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | vertical);
            grid->addWidget(label, gridRow, (i - first) * perItem + mediaOffset);
        }
        m_addedStretch += choiceGridTextRowStretch;
    };

    QVector<int> widths(columns, 0);
    int gridRow = 0;
    for (int first = 0; first < items.count(); first += columns) {
        const int last = std::min<int>(items.count(), first + columns);
        if (labels == choiceLabelsAbove)
            addLabelRow(gridRow++, first, last, Qt::AlignBottom);
        int rowHeight = 0;
        int rowWidth = 0;
        for (int i = first; i < last; ++i) {
            const TGenericChoiceItem *item = items.at(i);
            const int column = (i - first) * perItem;
            if (withPlay) {
                auto *play = new TPlayControls(m_choicesContainer);
                play->setScore(item->score.get());
                grid->addWidget(play, gridRow, column);
            }
            auto *radio = new QRadioButton(m_choicesContainer);
            radio->setObjectName(QStringLiteral("choice%1").arg(i));
            if (labels == choiceLabelsOnButton)
                radio->setText(item->displayText);
            m_radioGroup->addButton(radio, i);
            grid->addWidget(radio, gridRow, column + mediaOffset - 1);
            rowWidth += radio->sizeHint().width();

            QWidget *medium = nullptr;
            if (image) {
                auto *label = new TLabelWidget(m_choicesContainer);
                label->setObjectName(QStringLiteral("choiceImage%1").arg(i));
                label->setIntValue(i);
                QPixmap picture;
                // Bytes that are no picture leave the pixmap null with height 0; the choice keeps
                // its radio button, and its row still gets at least MIN_IMAGE_HEIGHT as stretch.
                picture.loadFromData(item->imageBytes);
                label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                // The picture keeps close to its text when the row grows.
                const Qt::Alignment vertical = labels == choiceLabelsAbove   ? Qt::AlignTop
                                               : labels == choiceLabelsBelow ? Qt::AlignBottom
                                                                             : Qt::AlignVCenter;
                label->setAlignment(Qt::AlignLeft | vertical);
                label->setResizeImageToFit(true);
                label->setImage(picture);
                // A small picture is not forced taller than it is: with a minimum of 120, one of
                // 80 pixels gets 80 and one of 300 gets 120.
                label->setMinimumHeight(std::min(picture.height(), question->MIN_IMAGE_HEIGHT));
                label->setMinimumWidth(label->widthForMinimumHeight());
                connect(label, &TLabelWidget::clicked, this,
                        &TGenericDrillFormChoiceGrid::choiceImageClicked);
                rowHeight = std::max({rowHeight, picture.height(), question->MIN_IMAGE_HEIGHT});
                widths[i - first] = std::max(widths.at(i - first), picture.width());
                rowWidth += label->minimumWidth();
                medium = label;
            } else {
                auto *score = new TNotation(m_choicesContainer);
                score->setObjectName(QStringLiteral("choiceNotation%1").arg(i));
                // An item without a score still gets its widget, tag and click, so that it can be
                // chosen like the others.
                if (item->score)
                    score->assign(*item->score, true, false, true);
                score->partNamesDraw = question->CHOICE_NOTATION_SHOW_PART_NAMES;
                score->setMouseMode(TNotationMouseMode::Nothing, true);
                if (score->justified == TNotationJustification::Multi)
                    score->justified = TNotationJustification::Single;
                score->setAutoSize(true);
                score->relayout();
                score->setUserTag(i);
                connect(score, &TNotation::Clicked, this,
                        &TGenericDrillFormChoiceGrid::choiceNotationClicked);
                m_choiceNotations.append(score);
                const int contentWidth = score->contentWidthHint(true) + choiceGridScoreExtraWidth;
                rowHeight = std::max(rowHeight, score->minimumSizeHint().height());
                widths[i - first] = std::max(widths.at(i - first), contentWidth);
                rowWidth += contentWidth;
                medium = score;
            }
            grid->addWidget(medium, gridRow, column + mediaOffset);
        }
        // The height in pixels serves as stretch factor, so rows of 100 and 200 share spare height
        // one to two.
        grid->setRowStretch(gridRow, rowHeight);
        m_addedStretch += rowHeight;
        m_wantedWidth = std::max(m_wantedWidth, rowWidth);
        ++gridRow;
        if (labels == choiceLabelsBelow)
            addLabelRow(gridRow++, first, last, Qt::AlignTop);
    }
    // Stretch is set once the widths of the last group are known. Radio and play columns stay at
    // 0; a column that got no item keeps width 0 and so takes no stretch.
    for (int column = 0; column < columns; ++column) {
        const int base = column * perItem;
        grid->setColumnStretch(base + mediaOffset - 1, 0);
        if (withPlay)
            grid->setColumnStretch(base, 0);
        grid->setColumnStretch(base + mediaOffset, widths.at(column));
    }
}

void TGenericDrillFormChoiceGrid::choiceRadioClicked(int index)
{
    selectChoice(index, true);
}

// Works only as a slot: sender() is null in a direct call, and nothing is chosen then. Image grids
// hold no scores, so there is nothing to mark.
void TGenericDrillFormChoiceGrid::choiceImageClicked()
{
    if (const auto *label = qobject_cast<TLabelWidget *>(sender()))
        selectChoice(label->intValue(), false);
}

void TGenericDrillFormChoiceGrid::choiceNotationClicked()
{
    if (const auto *score = qobject_cast<TNotation *>(sender()))
        selectChoice(score->userTag(), true);
}

// The common end of the three click slots; index counts displayedItems. A clicked radio button is
// checked already, while a click on an image or score has to check it here. setChecked() does not
// emit idClicked, so this does not call itself again.
void TGenericDrillFormChoiceGrid::selectChoice(int index, bool markNotations)
{
    m_engine->selectedIndex = index;
    QAbstractButton *radio = m_radioGroup->button(index);
    if (radio && !radio->isChecked())
        radio->setChecked(true);
    if (!markNotations)
        return;
    for (TNotation *score : qAsConst(m_choiceNotations))
        score->setBackgroundMarked(score->userTag() == index);
}
