/*
 * Edits the answer choices of one question: a table of choices, the details of its current row and
 * the question's drill options. loadQuestion() fills the options, refresh() rebuilds the table
 * from the question's records and loadChoice() fills the details. In the other direction
 * storeChoice() writes the controls into the records, and commitChoice() also checks and saves
 * them before the row changes or a choice is added, copied or moved. m_currentChoice, counted from
 * 1, says which record the details belong to, and m_busy holds off the handlers while code fills
 * the controls.
 */
#include "admin/library/admincontentchoice.h"

#include "admin/admincaptionrow.h"
#include "admin/library/admincontentquestion.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/librarytoolbutton.h"
#include "admin/storechangedvalue.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "core/updatesblocker.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/longrunningtask.h"
#include "widgets/buttongroup.h"
#include "widgets/lineedit.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// CustomizeWindowHint switches off the default title bar buttons, so just the ones listed here
// appear.
constexpr Qt::WindowFlags choiceWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
// The choices editor's help is the question editor's page at its choices
// section.
const QString choicesHelpPage = QStringLiteral("/admin/library_question.html#choices");
// One column each for the text, the correct mark and the resource; the last is hidden when the
// choices are plain text.
constexpr int choiceColumnCount = 3;
constexpr int correctColumnWidth = 60;
constexpr int tableMinWidth = 400;
constexpr int tableMinHeight = 200;
constexpr int maxChoiceColumns = 4;
// Gives the table time to finish its own row change before reselect() undoes it.
constexpr int choiceReselectDelayMs = 10;
// The progress form shows at once while a choice is deleted or moved.
constexpr int choiceTaskShowDelayMs = 0;
constexpr int hourglassAnimation = 0;

// These numbers are both the ids of the radio buttons and the values kept in
// CHOICE_NOTATION_OPTION. Renumbering them would change what existing questions mean.
enum NotationOption { ShowAndPlay = 0, ShowOnly = 1, PlayOnly = 2 };
// Kept in DRILL_SHOW_LABELS and used as button ids. NoLabels has no button of its own: it is the
// unticked drillShowLabels box.
enum LabelPosition { NoLabels = 0, LabelLeft = 1, LabelAbove = 2, LabelBelow = 3 };

// The texts of the choices window, filed for translation under its form's
// context.
struct TContentChoiceTexts
{
    Q_DECLARE_TR_FUNCTIONS(AdminContentChoice)
};

} // namespace

// A parent that is no question editor leaves m_questionEditor null; saveQuestion() then answers
// true without saving.
TAdminContentChoice::TAdminContentChoice(TContentQuestion *question, int choiceType,
                                         TAppSession *session, QWidget *parent)
    : TKorvelForm(parent, choiceWindowFlags),
      m_question(question),
      m_choiceType(choiceType),
      m_session(session),
      m_questionEditor(qobject_cast<TAdminContentQuestion *>(parent))
{
    buildControls();
    setWindowTitle(QStringLiteral(" "));
    // This application offers notation for display only. loadQuestion() relies on the button being
    // hidden here when it meets a question set to ShowAndPlay.
    if (TProgramSettings::instance()->appNum() == TApplicationIdentity::dravenixApplication) {
        notationOptionButtons->button(ShowAndPlay)->hide();
        notationOptionButtons->button(PlayOnly)->hide();
    }
    // idClicked and clicked come from the user's clicks and not from checks set by code, so
    // loading a question doesn't run these handlers.
    connect(notationOptionButtons, &QButtonGroup::idClicked, this,
            &TAdminContentChoice::enableShowLabels);
    connect(drillShowLabels, &QCheckBox::clicked, this, &TAdminContentChoice::enableShowLabels);
    connect(resultPlayButtons, &QButtonGroup::idClicked, this,
            &TAdminContentChoice::playType_clicked);
    connect(resultShowButtons, &QButtonGroup::idClicked, this,
            &TAdminContentChoice::showType_clicked);
    // Unlike the clicks above, textChanged and toggled are also emitted when loadChoice() fills
    // the fields; refreshRow() leaves those out by testing m_busy.
    connect(choiceText, &QLineEdit::textChanged, this, &TAdminContentChoice::refreshRow);
    connect(choiceIsCorrect, &QCheckBox::toggled, this, &TAdminContentChoice::refreshRow);
    connect(extractDrillChoice, &TContentExtractedWidget::extractSelected, this,
            &TAdminContentChoice::refreshRow);

    choicesTable->setColumnCount(choiceColumnCount);
    choicesTable->horizontalHeader()->setHighlightSections(false);
    choicesTable->horizontalHeader()->setSectionResizeMode(TextColumn,
                                                           QHeaderView::ResizeToContents);
    choicesTable->horizontalHeader()->setSectionResizeMode(CorrectColumn, QHeaderView::Fixed);
    choicesTable->setColumnWidth(CorrectColumn, correctColumnWidth);
    // Matches the on_... slots with the object names of the children, so it can only follow
    // buildControls().
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    // The header texts have to be set before the column can be fitted to them. The question is
    // loaded last, when columns, texts and connections are in place.
    retranslate();
    choicesTable->fitColumnToHeader(CorrectColumn);
    loadQuestion();
}

// Makes the children and lays them out. It must run first in the constructor, as the other methods
// use the widgets without testing for null. Object names matter as well, because slots are
// connected by them.
void TAdminContentChoice::buildControls()
{
    const TAdminCaptionRow caption(this, "captionRow");
    windowCaption = caption.caption();
    btnHelp = caption.helpButton();

    btnNew = newLibraryToolButton(this, "btnNew");
    btnDelete = newLibraryToolButton(this, "btnDelete");
    btnCopy = newLibraryToolButton(this, "btnCopy");
    btnUp = newLibraryToolButton(this, "btnUp");
    btnDown = newLibraryToolButton(this, "btnDown");
    auto *choicesRow = new QHBoxLayout;
    for (QToolButton *button : {btnNew, btnDelete, btnCopy, btnUp, btnDown})
        choicesRow->addWidget(button);
    choicesRow->addStretch();
    choicesTable = newNamedWidget<TTableWidget>(this, "choicesTable");
    // Cells can't be edited in place: a choice is changed in the fields below, and refreshRow()
    // copies them into the table.
    choicesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One whole row at a time, so that the current row alone decides which choice the details
    // show.
    choicesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    choicesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    choicesTable->setMinimumSize(tableMinWidth, tableMinHeight);
    choicesTable->verticalHeader()->hide();

    labelChoiceDetails = newNamedWidget<QLabel>(this, "labelChoiceDetails");
    labelChoiceDetails->setProperty("style", QStringLiteral("heading2"));
    // Parent of all the detail controls, which lets loadChoice() disable them together when the
    // question has no choices.
    choiceGroup = newNamedWidget<QFrame>(this, "choiceGroup");
    choiceExtractGroup = newNamedWidget<QGroupBox>(choiceGroup, "choiceExtractGroup");
    extractDrillChoice = newNamedWidget<TContentExtractedWidget>(choiceExtractGroup,
                                                                 "extractDrillChoice");
    auto *extractLayout = new QVBoxLayout(choiceExtractGroup);
    extractLayout->addWidget(extractDrillChoice);
    choiceDetailsGroup = newNamedWidget<QWidget>(choiceGroup, "choiceDetailsGroup");
    choiceTextLabel = newNamedWidget<QLabel>(choiceDetailsGroup, "choiceTextLabel");
    choiceText = newNamedWidget<TLineEdit>(choiceDetailsGroup, "choiceText");
    choiceIsCorrect = newNamedWidget<QCheckBox>(choiceDetailsGroup, "choiceIsCorrect");
    auto *detailsLayout = new QGridLayout(choiceDetailsGroup);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->addWidget(choiceTextLabel, 0, 0);
    detailsLayout->addWidget(choiceText, 0, 1);
    detailsLayout->addWidget(choiceIsCorrect, 1, 1);

    choiceResultGroup = newNamedWidget<QWidget>(choiceGroup, "choiceResultGroup");
    playGroup = newNamedWidget<QGroupBox>(choiceResultGroup, "playGroup");
    typeGroupResultPlay = newNamedWidget<QWidget>(playGroup, "typeGroupResultPlay");
    auto *playRow = new QHBoxLayout(typeGroupResultPlay);
    playRow->setContentsMargins(0, 0, 0, 0);
    // The button ids are media usage values. A clicked id can therefore go straight to
    // setQuestionExtract() and be stored as RESULT_PLAY_TYPE.
    resultPlayButtons = new TButtonGroup(this);
    newGroupRadio(typeGroupResultPlay, playRow, resultPlayButtons, "playNone", TMediaUsage::None);
    newGroupRadio(typeGroupResultPlay, playRow, resultPlayButtons, "playNotation",
                TMediaUsage::ResultNotationPlayed);
    newGroupRadio(typeGroupResultPlay, playRow, resultPlayButtons, "playAudio",
                TMediaUsage::ResultAudio);
    newGroupRadio(typeGroupResultPlay, playRow, resultPlayButtons, "playMidi",
                TMediaUsage::ResultMidi);
    playRow->addStretch();
    extractResultPlay = newNamedWidget<TContentExtractedWidget>(playGroup, "extractResultPlay");
    auto *resultPlayLayout = new QVBoxLayout(playGroup);
    resultPlayLayout->addWidget(typeGroupResultPlay);
    resultPlayLayout->addWidget(extractResultPlay);
    displayGroup = newNamedWidget<QGroupBox>(choiceResultGroup, "displayGroup");
    typeGroupResultDisplay = newNamedWidget<QWidget>(displayGroup, "typeGroupResultDisplay");
    auto *showRow = new QHBoxLayout(typeGroupResultDisplay);
    showRow->setContentsMargins(0, 0, 0, 0);
    // Same scheme as the playback group, with the ids stored as RESULT_SHOW_TYPE.
    resultShowButtons = new TButtonGroup(this);
    newGroupRadio(typeGroupResultDisplay, showRow, resultShowButtons, "showNone", TMediaUsage::None);
    newGroupRadio(typeGroupResultDisplay, showRow, resultShowButtons, "showNotation",
                TMediaUsage::ResultNotationShown);
    newGroupRadio(typeGroupResultDisplay, showRow, resultShowButtons, "showImage",
                TMediaUsage::ResultImage);
    showRow->addStretch();
    extractResultShow = newNamedWidget<TContentExtractedWidget>(displayGroup, "extractResultShow");
    auto *resultShowLayout = new QVBoxLayout(displayGroup);
    resultShowLayout->addWidget(typeGroupResultDisplay);
    resultShowLayout->addWidget(extractResultShow);
    auto *resultRow = new QHBoxLayout(choiceResultGroup);
    resultRow->setContentsMargins(0, 0, 0, 0);
    resultRow->addWidget(playGroup);
    resultRow->addWidget(displayGroup);
    auto *choiceLayout = new QVBoxLayout(choiceGroup);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addWidget(choiceExtractGroup);
    choiceLayout->addWidget(choiceDetailsGroup);
    choiceLayout->addWidget(choiceResultGroup);

    labelDrillOptions = newNamedWidget<QLabel>(this, "labelDrillOptions");
    labelDrillOptions->setProperty("style", QStringLiteral("heading2"));
    frameDrillOptions = newNamedWidget<QFrame>(this, "frameDrillOptions");
    choicePositionRandom = newNamedWidget<QCheckBox>(frameDrillOptions, "choicePositionRandom");
    columns = newNamedWidget<QSpinBox>(frameDrillOptions, "columns");
    // QSpinBox moves a value outside its range to the nearest end. A question with 0 columns shows
    // 1, and 1 is then what storeChoice() reads back.
    columns->setRange(1, maxChoiceColumns);
    labelColumns = newNamedWidget<QLabel>(frameDrillOptions, "labelColumns");
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(choicePositionRandom);
    positionRow->addWidget(columns);
    positionRow->addWidget(labelColumns);
    positionRow->addStretch();

    notationOptionGroup = newNamedWidget<QGroupBox>(frameDrillOptions, "notationOptionGroup");
    auto *notationColumn = new QVBoxLayout(notationOptionGroup);
    notationOptionButtons = new TButtonGroup(this);
    newGroupRadio(notationOptionGroup, notationColumn, notationOptionButtons, "notationShowAndPlay",
                ShowAndPlay);
    newGroupRadio(notationOptionGroup, notationColumn, notationOptionButtons, "notationShowOnly",
                ShowOnly);
    newGroupRadio(notationOptionGroup, notationColumn, notationOptionButtons, "notationPlayOnly",
                PlayOnly);
    notationShowPartNames = newNamedWidget<QCheckBox>(notationOptionGroup,
                                                      "notationShowPartNames");
    notationColumn->addWidget(notationShowPartNames);

    groupBox = newNamedWidget<QGroupBox>(frameDrillOptions, "groupBox");
    drillShowLabels = newNamedWidget<QCheckBox>(groupBox, "drillShowLabels");
    drillLabelPositionGroup = newNamedWidget<QWidget>(groupBox, "drillLabelPositionGroup");
    auto *positionButtons = new QHBoxLayout(drillLabelPositionGroup);
    // The buttons stand in the order left, below, above, while their ids are 1, 3 and 2. Code must
    // go by the id and not by the position.
    labelPositionButtons = new TButtonGroup(this);
    newGroupRadio(drillLabelPositionGroup, positionButtons, labelPositionButtons, "drillLabelLeft",
                LabelLeft);
    newGroupRadio(drillLabelPositionGroup, positionButtons, labelPositionButtons, "drillLabelBelow",
                LabelBelow);
    newGroupRadio(drillLabelPositionGroup, positionButtons, labelPositionButtons, "drillLabelAbove",
                LabelAbove);
    positionButtons->addStretch();
    resultShowLabels = newNamedWidget<QCheckBox>(groupBox, "resultShowLabels");
    auto *labelsColumn = new QVBoxLayout(groupBox);
    labelsColumn->addWidget(drillShowLabels);
    labelsColumn->addWidget(drillLabelPositionGroup);
    labelsColumn->addWidget(resultShowLabels);

    auto *optionsLayout = new QVBoxLayout(frameDrillOptions);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addLayout(positionRow);
    auto *optionGroups = new QHBoxLayout;
    optionGroups->addWidget(notationOptionGroup);
    optionGroups->addWidget(groupBox);
    optionsLayout->addLayout(optionGroups);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(caption.layout());
    layout->addLayout(choicesRow);
    layout->addWidget(choicesTable, 1);
    layout->addWidget(labelChoiceDetails);
    layout->addWidget(choiceGroup);
    layout->addWidget(labelDrillOptions);
    layout->addWidget(frameDrillOptions);
}

void TAdminContentChoice::retranslate()
{
    btnNew->setToolTip(TContentChoiceTexts::tr("New Choice"));
    btnDelete->setToolTip(TContentChoiceTexts::tr("Delete Choice"));
    btnCopy->setToolTip(TContentChoiceTexts::tr("Copy Choice"));
    btnUp->setToolTip(TContentChoiceTexts::tr("Move Up"));
    btnDown->setToolTip(TContentChoiceTexts::tr("Move Down"));
    btnHelp->setToolTip(TContentChoiceTexts::tr("Help"));
    windowCaption->setText(TContentChoiceTexts::tr("Choices"));
    labelChoiceDetails->setText(TContentChoiceTexts::tr("Choice Details"));
    labelDrillOptions->setText(TContentChoiceTexts::tr("Drill Options"));
    choiceTextLabel->setText(TContentChoiceTexts::tr("Text:"));
    choiceIsCorrect->setText(TContentChoiceTexts::tr("Correct answer (you may have multiple)"));
    playGroup->setTitle(TContentChoiceTexts::tr("Result Playback"));
    displayGroup->setTitle(TContentChoiceTexts::tr("Result Display"));
    // Pairs each radio button, by group and id, with its text. QT_TRANSLATE_NOOP only marks the
    // text for the translation tools; the lookup happens in the loop below.
    const struct
    {
        TButtonGroup *group;
        int id;
        const char *text;
    } radios[] = {
        {resultPlayButtons, TMediaUsage::None, QT_TRANSLATE_NOOP("AdminContentChoice", "None")},
        {resultPlayButtons, TMediaUsage::ResultNotationPlayed,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Notation")},
        {resultPlayButtons, TMediaUsage::ResultAudio,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Audio")},
        {resultPlayButtons, TMediaUsage::ResultMidi,
         QT_TRANSLATE_NOOP("AdminContentChoice", "MIDI")},
        {resultShowButtons, TMediaUsage::None, QT_TRANSLATE_NOOP("AdminContentChoice", "None")},
        {resultShowButtons, TMediaUsage::ResultNotationShown,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Notation")},
        {resultShowButtons, TMediaUsage::ResultImage,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Image")},
        {notationOptionButtons, ShowAndPlay,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Display notation and allow playback")},
        {notationOptionButtons, ShowOnly,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Display notation")},
        {notationOptionButtons, PlayOnly,
         QT_TRANSLATE_NOOP("AdminContentChoice", "Allow playback")},
        {labelPositionButtons, LabelLeft, QT_TRANSLATE_NOOP("AdminContentChoice", "Left")},
        {labelPositionButtons, LabelBelow, QT_TRANSLATE_NOOP("AdminContentChoice", "Below")},
        {labelPositionButtons, LabelAbove, QT_TRANSLATE_NOOP("AdminContentChoice", "Above")},
    };
    // button() gives null for an unknown id and the result isn't tested, so each entry needs a
    // radio button made in buildControls().
    for (const auto &radio : radios)
        radio.group->button(radio.id)->setText(TContentChoiceTexts::tr(radio.text));
    choicePositionRandom->setText(TContentChoiceTexts::tr("Position answers randomly in"));
    labelColumns->setText(TContentChoiceTexts::tr("columns"));
    notationOptionGroup->setTitle(TContentChoiceTexts::tr("Notation"));
    notationShowPartNames->setText(TContentChoiceTexts::tr("Show part names"));
    groupBox->setTitle(TContentChoiceTexts::tr("Labels"));
    drillShowLabels->setText(TContentChoiceTexts::tr("Display text labels in drill"));
    resultShowLabels->setText(TContentChoiceTexts::tr("Display text labels in feedback"));
    // Media choices name the last column after their kind. For plain text choices the general word
    // is set although loadQuestion() hides that column.
    const QString resource = isMediaChoice() ? TContentFileList::kindName(m_choiceType)
                                             : TContentChoiceTexts::tr("Resource");
    choicesTable->setHorizontalHeaderLabels(
        {TContentChoiceTexts::tr("Text"), TContentChoiceTexts::tr("Correct"), resource});
}

bool TAdminContentChoice::isEditable() const
{
    return m_question->isEditable();
}

bool TAdminContentChoice::isMediaChoice() const
{
    // A range test, so it depends on the media kinds lying together in the numbering from Audio to
    // Midi. Any other type counts as a plain text choice.
    return m_choiceType >= TMediaUsage::Audio && m_choiceType <= TMediaUsage::Midi;
}

TQuestionChoice *TAdminContentChoice::choiceNumbered(int number) const
{
    // Choice numbers start at 1 and list indexes at 0, so number 1 is index 0. Number 0, meaning
    // no row, and numbers past the end give null.
    return number >= 1 && number <= m_question->choices.count() ? m_question->choices.at(number - 1)
                                                                : nullptr;
}

QString TAdminContentChoice::resourceName(const TQuestionChoice *choice) const
{
    const TContentExtract *extract = choice->extract(m_choiceType);
    return extract ? extract->extractName : tr("Not selected");
}

bool TAdminContentChoice::saveQuestion()
{
    // Without a question editor there is nobody to save through, and true lets the caller go on.
    return !m_questionEditor || m_questionEditor->saveQuestion();
}

// Fills the option controls from the question and sets up the window for its choice type, then
// passes on to refresh() for the table and the details.
void TAdminContentChoice::loadQuestion()
{
    m_busy = true;
    const bool editable = isEditable();
    // Just the controls that change something are disabled, not the window, so the choices of a
    // locked question can still be looked through.
    for (QWidget *widget : {static_cast<QWidget *>(choiceText), static_cast<QWidget *>(choiceIsCorrect),
                            static_cast<QWidget *>(frameDrillOptions), typeGroupResultDisplay,
                            typeGroupResultPlay})
        widget->setEnabled(editable);
    // If the button for the question's option has been hidden, the question moves to ShowOnly and
    // is marked modified. This has to happen before setCheckedId() below, which would otherwise
    // check a button that nobody can see.
    if (editable && m_choiceType == TMediaUsage::Notation
        && m_question->CHOICE_NOTATION_OPTION == ShowAndPlay
        && notationOptionButtons->button(ShowAndPlay)->isHidden()) {
        m_question->CHOICE_NOTATION_OPTION = ShowOnly;
        m_question->modified = true;
    }
    notationOptionGroup->setVisible(m_choiceType == TMediaUsage::Notation);
    notationOptionButtons->setCheckedId(m_question->CHOICE_NOTATION_OPTION);
    notationShowPartNames->setChecked(m_question->CHOICE_NOTATION_SHOW_PART_NAMES);
    choicePositionRandom->setChecked(m_question->CHOICE_POSITION_RANDOM);
    columns->setValue(m_question->CHOICE_COLUMNS);
    resultShowLabels->setChecked(m_question->RESULT_SHOW_LABELS);

    if (isMediaChoice()) {
        const QString kind = TContentFileList::kindName(m_choiceType);
        choicesTable->setColumnHidden(ResourceColumn, false);
        choicesTable->setHorizontalHeaderItem(ResourceColumn, new QTableWidgetItem(kind));
        choicesTable->horizontalHeader()->setStretchLastSection(true);
        choiceExtractGroup->setTitle(kind);
        choiceExtractGroup->show();
        // The result adds what the choice itself lacks: choices that are heard may show something,
        // and image choices may play something. Notation choices get neither group.
        displayGroup->setVisible(m_choiceType == TMediaUsage::Audio
                                 || m_choiceType == TMediaUsage::Midi);
        playGroup->setVisible(m_choiceType == TMediaUsage::Image);
        drillShowLabels->setEnabled(true);
        // A value of 0 leaves the box unticked, while 2 ticks it and checks the button for above.
        // enableShowLabels() then settles which position buttons can be used.
        drillShowLabels->setChecked(m_question->DRILL_SHOW_LABELS != NoLabels);
        labelPositionButtons->setCheckedId(m_question->DRILL_SHOW_LABELS);
        enableShowLabels();
    } else {
        choicesTable->horizontalHeader()->setStretchLastSection(false);
        choicesTable->setColumnHidden(ResourceColumn, true);
        choiceExtractGroup->hide();
        displayGroup->show();
        playGroup->show();
        // A plain text choice has no resource to show, so its label can't be switched off. The box
        // is ticked and locked with the position at left, which storeChoice() reads as 1.
        drillShowLabels->setChecked(true);
        drillShowLabels->setEnabled(false);
        drillLabelPositionGroup->setEnabled(false);
        labelPositionButtons->setCheckedId(LabelLeft);
    }
    // refresh() sets and clears the flag itself, so it is released before the call.
    m_busy = false;
    refresh();
}

void TAdminContentChoice::fillRow(int row, const QString &text, bool correct,
                                  const QString &resource)
{
    // Row 0 holds choice 1, so each cell is given row + 1 as its number.
    choicesTable->setCell(row, TextColumn, text, row + 1);
    QTableWidgetItem *correctCell = choicesTable->setCell(row, CorrectColumn,
                                                          correct ? tr("Yes") : QString(), row + 1);
    correctCell->setTextAlignment(Qt::AlignCenter);
    choicesTable->setCell(row, ResourceColumn, resource, row + 1);
}

// Rebuilds the whole table from the question's records. Text that is only in the fields is lost
// here, so callers that want to keep it commit first.
void TAdminContentChoice::refresh()
{
    m_busy = true;
    {
        const TUpdatesBlocker blocker(this);
        {
            const QSignalBlocker quiet(choicesTable->selectionModel());
            // Drops the old current cell, which may point to a row that no longer exists, without
            // telling the handlers.
            choicesTable->selectionModel()->reset();
        }
        const int count = m_question->choices.count();
        choicesTable->setRowCount(count);
        // The first row is the fallback. With three choices and m_currentChoice 2, row 1 is
        // chosen; a number that matches no choice gives row 0, and an empty question gives -1.
        int target = count > 0 ? 0 : -1;
        for (int row = 0; row < count; ++row) {
            const TQuestionChoice *choice = m_question->choices.at(row);
            fillRow(row, choice->choiceText, choice->IS_CORRECT_ANSWER,
                    isMediaChoice() ? resourceName(choice) : QString());
            if (choice->CHOICE_SEQ_NUM == m_currentChoice)
                target = row;
        }
        choicesTable->resizeColumnToContents(TextColumn);
        choicesTable->updateViewport();
        if (target >= 0)
            choicesTable->setCurrentCell(target, TextColumn);
    }
    m_busy = false;
    // Called directly, because the row change above was made under m_busy and its handler did
    // nothing.
    loadChoice();
}

void TAdminContentChoice::loadChoice()
{
    // The number comes from the row, which works because the rows follow the order of the choices.
    // Without a current row, -1 becomes 0, the number for no choice.
    m_currentChoice = choicesTable->currentRow() + 1;
    m_busy = true;
    // Stands in when there is no choice, so that the fields are cleared by the same code that
    // fills them.
    const TQuestionChoice empty;
    const TQuestionChoice *choice = choiceNumbered(m_currentChoice);
    if (!choice)
        choice = &empty;
    choiceText->setText(choice->choiceText);
    choiceIsCorrect->setChecked(choice->IS_CORRECT_ANSWER);
    // Each of the three pickers gets the same choice number but its own usage: the choice itself,
    // what the result plays and what it shows.
    extractDrillChoice->setQuestionExtract(m_session, m_question, m_choiceType, m_currentChoice);
    resultPlayButtons->setCheckedId(choice->RESULT_PLAY_TYPE);
    extractResultPlay->setQuestionExtract(m_session, m_question, choice->RESULT_PLAY_TYPE,
                                          m_currentChoice);
    resultShowButtons->setCheckedId(choice->RESULT_SHOW_TYPE);
    extractResultShow->setQuestionExtract(m_session, m_question, choice->RESULT_SHOW_TYPE,
                                          m_currentChoice);

    const bool editable = isEditable();
    const int rows = choicesTable->rowCount();
    const int row = choicesTable->currentRow();
    choiceGroup->setEnabled(rows > 0);
    btnNew->setEnabled(editable);
    const bool changeable = editable && rows > 0;
    btnDelete->setEnabled(changeable);
    btnCopy->setEnabled(changeable);
    // With three choices the first row can only go down, the last only up and the middle one both
    // ways.
    btnUp->setEnabled(changeable && row > 0);
    btnDown->setEnabled(changeable && row >= 0 && row < rows - 1);
    m_busy = false;
}

// Copies the controls into the records without checking or saving them. With no current choice
// nothing is stored, the drill options included.
void TAdminContentChoice::storeChoice()
{
    if (m_currentChoice <= 0 || m_busy || !isEditable())
        return;
    TContentQuestion *q = m_question;
    // The drill options belong to the question and use its modified flag; the fields further down
    // use the flag of the choice.
    storeChangedValue(q->CHOICE_NOTATION_OPTION, notationOptionButtons->checkedId(), q->modified);
    storeChangedValue(q->CHOICE_NOTATION_SHOW_PART_NAMES, notationShowPartNames->isChecked(),
                      q->modified);
    storeChangedValue(q->CHOICE_POSITION_RANDOM, choicePositionRandom->isChecked(), q->modified);
    storeChangedValue(q->CHOICE_COLUMNS, columns->value(), q->modified);
    // The id is negative when no position is checked. A ticked box with below checked stores 3; an
    // unticked box, or one without a position, stores 0.
    const int position = labelPositionButtons->checkedId();
    storeChangedValue(q->DRILL_SHOW_LABELS,
                      drillShowLabels->isChecked() && position > 0 ? position : int(NoLabels),
                      q->modified);
    storeChangedValue(q->RESULT_SHOW_LABELS, resultShowLabels->isChecked(), q->modified);
    if (TQuestionChoice *choice = choiceNumbered(m_currentChoice)) {
        storeChangedValue(choice->choiceText, choiceText->text(), choice->modified);
        storeChangedValue(choice->IS_CORRECT_ANSWER, choiceIsCorrect->isChecked(),
                          choice->modified);
        storeChangedValue(choice->RESULT_SHOW_TYPE, resultShowButtons->checkedId(),
                          choice->modified);
        storeChangedValue(choice->RESULT_PLAY_TYPE, resultPlayButtons->checkedId(),
                          choice->modified);
    }
}

// Stores, checks and saves the current choice. False means that the caller must stay on it; the
// user has been warned if the check failed.
bool TAdminContentChoice::commitChoice()
{
    // Stored before the check, since check() looks at the record and not at the fields. Refused
    // values therefore stay in the record.
    storeChoice();
    const TQuestionChoice *choice = choiceNumbered(m_currentChoice);
    // With no choice to check, or a question that can't be edited, there is nothing to hold the
    // user back.
    if (m_currentChoice <= 0 || m_busy || !isEditable() || !choice)
        return true;
    const QString message = choice->check(m_question->CHOICE_EXTRACT_TYPE);
    if (!message.isEmpty()) {
        showWarning(message);
        return false;
    }
    return saveQuestion();
}

void TAdminContentChoice::on_choicesTable_currentItemChanged()
{
    if (m_busy)
        return;
    TAudioSystem::instance()->stopAll();
    // No row is left to move to, so the details are just emptied or disabled.
    if (choicesTable->currentRow() < 0) {
        loadChoice();
        return;
    }
    // m_currentChoice still names the row being left, so the commit works on the old choice. Only
    // loadChoice() moves it to the new row.
    if (commitChoice())
        loadChoice();
    else
        QTimer::singleShot(choiceReselectDelayMs, this, &TAdminContentChoice::reselect);
}

// Goes back to the choice that commitChoice() refused, which m_currentChoice still names. The
// details aren't loaded again on that path, so what the user typed is there to be corrected.
void TAdminContentChoice::reselect()
{
    m_busy = true;
    {
        const QSignalBlocker quiet(choicesTable->selectionModel());
        choicesTable->selectionModel()->reset();
    }
    // After the reset the current row is -1, which equals m_currentChoice - 1 just when there is
    // no current choice. Then, or when the number is past the last row, the details are loaded
    // afresh.
    if (choicesTable->currentRow() == m_currentChoice - 1
        || m_currentChoice > choicesTable->rowCount()) {
        m_busy = false;
        loadChoice();
    } else {
        // Set while m_busy is on, so the change handler doesn't commit the refused choice a second
        // time. Choice 2 goes back to row 1.
        choicesTable->setCurrentCell(m_currentChoice - 1, TextColumn);
        m_busy = false;
    }
    choiceText->setFocus();
}

// Shows the fields' present values in the current row while the user edits. The record isn't
// touched until storeChoice().
void TAdminContentChoice::refreshRow()
{
    if (m_busy || m_currentChoice <= 0)
        return;
    fillRow(m_currentChoice - 1, choiceText->text(), choiceIsCorrect->isChecked(),
            isMediaChoice() ? extractDrillChoice->selectedExtractName() : QString());
    choicesTable->updateViewport();
}

void TAdminContentChoice::focusChoiceText()
{
    choiceText->setFocus();
    choiceText->selectAll();
}

void TAdminContentChoice::on_btnNew_clicked()
{
    TAudioSystem::instance()->stopAll();
    // The choice being edited must be valid and saved before another joins it; otherwise refresh()
    // would move away from a refused one.
    if (!commitChoice())
        return;
    auto *choice = new TQuestionChoice;
    choice->question = m_question;
    choice->QUESTION_NUM = m_question->QUESTION_NUM;
    choice->CHOICE_SEQ_NUM = m_question->nextChoiceNumber();
    choice->choiceText = tr("< New Choice >");
    choice->isNew = true;
    // Appended before refresh(), which builds the table from this list and finds the new row by
    // its CHOICE_SEQ_NUM. The choice isn't saved here but with the next commit or on closing.
    m_question->choices.append(choice);
    m_currentChoice = choice->CHOICE_SEQ_NUM;
    refresh();
    focusChoiceText();
}

void TAdminContentChoice::on_btnCopy_clicked()
{
    const int row = choicesTable->currentRow();
    if (row < 0)
        return;
    TAudioSystem::instance()->stopAll();
    // Committed first, so that the copy is made from a record holding what was just typed.
    if (!commitChoice())
        return;
    const TQuestionChoice *copy = m_question->copyChoice(row);
    m_currentChoice = copy->CHOICE_SEQ_NUM;
    // Unlike a new choice, a copy is saved at once.
    saveQuestion();
    refresh();
    focusChoiceText();
}

void TAdminContentChoice::on_btnDelete_clicked()
{
    TAudioSystem::instance()->stopAll();
    // The fields aren't committed before the question, so a choice that fails its check can still
    // be deleted.
    if (!question(tr("Are you sure you wish to delete choice %1?").arg(m_currentChoice),
                  QMessageBox::No))
        return;
    TTaskResult result;
    bool deleted = false;
    {
        // The block ends the progress display before an error message can appear.
        const TLongRunningTask task(true, this, tr("Deleting choice"), true, hourglassAnimation,
                                    choiceTaskShowDelayMs);
        deleted = m_question->deleteChoice(m_currentChoice, result, m_session->database());
    }
    if (!deleted) {
        showError(tr("Unable to delete choice."), result);
        return;
    }
    // Keeps the number within the list. Deleting choice 3 of 3 leaves 2 as current, while deleting
    // choice 2 of 3 keeps the number 2. After the only choice is gone it is 0, and refresh()
    // selects no row.
    if (m_question->choices.count() < m_currentChoice)
        m_currentChoice = m_question->choices.count();
    refresh();
}

// Swaps the current choice with the one offset rows away, both in the question and in the table.
void TAdminContentChoice::moveChoice(int offset)
{
    const int row = choicesTable->currentRow();
    const int rows = choicesTable->rowCount();
    const int target = row + offset;
    // A move past either end, or without a current row, does nothing.
    if (row < 0 || target < 0 || target >= rows)
        return;
    // commitChoice() also answers true in cases where it saves nothing, so the question is saved
    // here explicitly before the swap works on the database.
    if (!commitChoice() || !saveQuestion())
        return;
    TTaskResult result;
    bool moved = false;
    {
        const TLongRunningTask task(true, this, tr("Moving choice"), true, hourglassAnimation,
                                    choiceTaskShowDelayMs);
        // Rows count from 0 and choice numbers from 1: moving row 2 up swaps choices 3 and 2.
        moved = m_question->swapChoices(row + 1, target + 1, result, m_session->database());
    }
    if (!moved) {
        showError(tr("Unable to move choice."), result);
        return;
    }
    // The fields still hold the moved choice, whose old number now belongs to its neighbour. With
    // -1, storeChoice() writes nothing during the row changes below, so the neighbour isn't
    // overwritten.
    m_currentChoice = -1;
    choicesTable->swapRows(row, target);
    // This row change runs the table's handler, which has nothing to commit and loads the details,
    // setting m_currentChoice again.
    choicesTable->setCurrentCell(target, TextColumn);
}

void TAdminContentChoice::on_btnUp_clicked()
{
    moveChoice(-1);
}

void TAdminContentChoice::on_btnDown_clicked()
{
    moveChoice(1);
}

// Keeps the label controls in step with the choice type, the notation option and the tick for
// labels in the drill.
void TAdminContentChoice::enableShowLabels()
{
    // For plain text choices loadQuestion() has already fixed the label controls, and they stay as
    // they are.
    if (!isMediaChoice())
        return;
    const int option = notationOptionButtons->checkedId();
    const bool notation = m_choiceType == TMediaUsage::Notation;
    // Part names need notation on the screen, so they can't be chosen when it is only played.
    notationShowPartNames->setEnabled(notation && option != PlayOnly);
    const bool heard = m_choiceType == TMediaUsage::Audio || m_choiceType == TMediaUsage::Midi
        || (notation && option == PlayOnly);
    // A choice that is only heard has nothing on the screen to place a label against, so the
    // position is locked. A ticked box still checks left, because storeChoice() would store 0 for
    // a ticked box without a position.
    if (heard) {
        drillLabelPositionGroup->setEnabled(false);
        if (drillShowLabels->isChecked())
            labelPositionButtons->setCheckedId(LabelLeft);
        else
            labelPositionButtons->uncheckAll();
        return;
    }
    const bool shown = drillShowLabels->isChecked();
    drillLabelPositionGroup->setEnabled(shown);
    // Left is the default just when nothing is checked; a position the user has picked before
    // stays.
    if (shown && labelPositionButtons->checkedId() < 0)
        labelPositionButtons->setCheckedId(LabelLeft);
    else if (!shown)
        labelPositionButtons->uncheckAll();
}

void TAdminContentChoice::playType_clicked(int id)
{
    // The picker follows the clicked type at once, while the record's RESULT_PLAY_TYPE changes
    // only in storeChoice().
    extractResultPlay->setQuestionExtract(m_session, m_question, id, m_currentChoice);
}

void TAdminContentChoice::showType_clicked(int id)
{
    // Works as for playback: the record's RESULT_SHOW_TYPE follows in storeChoice().
    extractResultShow->setQuestionExtract(m_session, m_question, id, m_currentChoice);
}

void TAdminContentChoice::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(choicesHelpPage);
}

void TAdminContentChoice::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    // The fields go into the records first, so that the check below sees the latest values.
    storeChoice();
    if (isEditable()) {
        // Checks the choices as a set, not just the current one. Unlike the warning in
        // commitChoice(), this message leaves the decision to the user, who may exit all the same.
        const QString message = m_question->checkChoices();
        if (!message.isEmpty()
            && !IMessageRoutines::questionWithDetails(this, tr("Validate choice"), message,
                                                      TTaskResult(), tr("Exit choices"),
                                                      tr("Return to choices"), QMessageBox::No,
                                                      QString())) {
            // The window stays open; the values stored above remain in the records.
            event->ignore();
            return;
        }
        saveQuestion();
    }
    TKorvelForm::closeEvent(event);
}
