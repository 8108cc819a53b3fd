/*
 * Lets a teacher choose how a question uses a notation extract: the parts shown, played, edited or
 * assessed, the symbols selected and, for notating questions, what the student may enter.
 * loadSelections() fetches the notation, creates the part toggles for the usage and applies the
 * OPTIONS text; storeSelections() turns the state back into OPTIONS and the question's columns.
 * Changes that need the notation built anew go through scheduleReshow(), which stores and then
 * loads the same objects. m_loading keeps signals from starting that cycle while code sets the
 * widgets, and m_loaded keeps a failed load from being stored.
 */
#include "admin/library/questionextractoptions.h"

#include "admin/admincaptionrow.h"
#include "admin/library/questionnotationfetch.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/session/appsession.h"
#include "drill/kit/genericdrill.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscoreselections.h"
#include "notation/view/partlabelbuttons.h"
#include "sound/audiosystem.h"
#include "student/playcontrols.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int optionsWidth = 965;
constexpr int optionsHeight = 522;
constexpr int reshowDelayMs = 10;
constexpr int spacerMinWidth = 20;
constexpr int fitMargin = 20;
constexpr int preferredExtraWidth = 60;
constexpr int preferredExtraHeight = 100;
constexpr int displayGroupExtraHeight = 80;
// The three label-button rows of a part; the part's own toggles are row 0.
constexpr int ownPartButtons = 0;
// EDIT_ALLOWED_VOICES: voice 1 with automatic stems, the value the list
// offers, and the older value 3 that it shows as the same item.
constexpr int voicesAutoStems = 0;
constexpr int voicesStoredAutoStems = 3;
// ENTER_CHORD_SYMBOL_TYPE of jazz chord symbols.
constexpr int jazzChordSymbols = 1;
// ENTER_HIGHLIGHT_TYPE of bars or parts.
constexpr int highlightBarsOrParts = 1;
// comboLocked's item that leaves rhythm and pitches fixed.
constexpr int lockedRhythmAndPitches = 2;

// What the part toggles of a use select: selectable symbol levels (a
// TNotationPlayMode mask) and the measures' selection style.
constexpr int allSelectable = 47;
constexpr int barsOrPartsSelectable = 15;
constexpr int notesSelectable = 40;
constexpr int nothingSelectable = 0;
constexpr int styleWholeBars = 1;
constexpr int styleBarsOrParts = 2;
constexpr int styleNotes = 3;

// CustomizeWindowHint drops the platform's default buttons, so the window has just the ones named
// here: maximize and close, but no minimize.
constexpr Qt::WindowFlags optionsWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

const QString loadIssueText = QStringLiteral(
    "There was an issue loading an extract;  the content may not appear or sound correctly.");

// Null when the row holds something other than a TPartLabelButtons, so the result has to be
// tested. The part index itself is not checked here.
TPartLabelButtons *partButtons(const TNotationScore &score, int part)
{
    return qobject_cast<TPartLabelButtons *>(score.part(part)->labelButtons[ownPartButtons].data());
}

// A picture of a part toggle in its switched-on state for the legend: it is checked once and lets
// the mouse through, so it cannot be switched off.
QToolButton *legendButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    button->setCheckable(true);
    button->setChecked(true);
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

QLabel *optionsLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QCheckBox *optionsCheckBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

TComboBox *optionsCombo(QWidget *parent, const char *name)
{
    auto *combo = new TComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

} // namespace

TQuestionExtractOptions::TQuestionExtractOptions(QWidget *parent)
    : TKorvelForm(parent, optionsWindowFlags)
{
    // Held until the end of the constructor, so that a signal raised while the widgets are set up
    // schedules no reshow.
    m_loading = true;
    buildWidgets();
    // clicked comes from the user and not from setChecked(), so loadSelections() can set these
    // boxes without starting another reshow. A change to toggled would lose that.
    for (QCheckBox *box : {displayPartLabels, displayClef, displayKeySig, displayTimeSig,
                           displayStaffLines, displayBarlines, displayBarlineFinal})
        connect(box, &QCheckBox::clicked, this, &TQuestionExtractOptions::display_option_clicked);
    // The items get their texts by position in applyTexts(), so the order has to match there.
    // Position and stored value differ: item 1 stores 4 (voice 1, stem up), item 2 stores 1 (voice
    // 2, stem down) and item 3 stores 2 (both voices).
    comboVoices->clear();
    comboVoices->addItem(QString(), voicesAutoStems);
    comboVoices->addItem(QString(), 4);
    comboVoices->addItem(QString(), 1);
    comboVoices->addItem(QString(), 2);
    comboSelections->addItem(QString(), 0);
    comboSelections->addItem(QString(), 1);
    for (int i = 0; i < 3; ++i)
        comboLocked->addItem(QString(), i);
    comboNotate->addItem(QString(), 0);
    comboNotate->addItem(QString(), 1);

    // The controls play a second score and not the one on screen; playClicked() fills it from the
    // stored selections.
    playControls->setScore(&m_playNotation);
    connect(playControls, &TPlayControls::playClicked, this,
            &TQuestionExtractOptions::playClicked);
    connect(notation, &TNotation::PartPercussionToggled, this,
            &TQuestionExtractOptions::partPercussionToggled);
    // A change of the locked content merely renames an item of comboNotate. Its value is read when
    // the selections are next stored, so no reshow is needed.
    connect(comboLocked, &TComboBox::currentIndexChangedInt, this,
            &TQuestionExtractOptions::setComboNotateText);
    connect(partsMenu, &QMenu::triggered, this, &TQuestionExtractOptions::partsCommand);
    // Connects on_comboSelections_currentIndexChanged() and on_btnHelp_clicked() through the
    // object names, so the widgets must exist and be named by now. Renaming a widget or its slot
    // alone breaks the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    setWindowTitle(QStringLiteral(" "));
    setStyleSheet(QStringLiteral("#playbackText, #visibleText, #editableText, #rhythmOnlyText, "
                                 "#assessText, #highlightText {  padding-right: 20px; }"));
    resize(optionsWidth, optionsHeight);
    // There is no question yet, which is why the helpers behind the texts cope with null.
    applyTexts();
    m_loading = false;
}

void TQuestionExtractOptions::buildWidgets()
{
    const TAdminCaptionRow caption(this, "captionRow");
    windowCaption = caption.caption();
    btnHelp = caption.helpButton();
    btnMiscMenu = new QToolButton(this);
    btnMiscMenu->setObjectName(QStringLiteral("btnMiscMenu"));
    btnMiscMenu->setProperty("style", QStringLiteral("btnTool"));
    btnMiscMenu->setPopupMode(QToolButton::InstantPopup);
    partsMenu = new QMenu(btnMiscMenu);
    actionFirstPartVisible = partsMenu->addAction(QString());
    actionFirstPartVisible->setObjectName(QStringLiteral("actionFirstPartVisible"));
    actionAllPartsVisible = partsMenu->addAction(QString());
    actionAllPartsVisible->setObjectName(QStringLiteral("actionAllPartsVisible"));
    actionAllPartsHidden = partsMenu->addAction(QString());
    actionAllPartsHidden->setObjectName(QStringLiteral("actionAllPartsHidden"));
    btnMiscMenu->setMenu(partsMenu);
    playControls = new TPlayControls(this);
    playControls->setObjectName(QStringLiteral("playControls"));
    QHBoxLayout *captionRow = caption.layout();
    // The help button is looked up after the menu button has gone in, because that insertion can
    // move it along. The play controls then land directly before it.
    captionRow->insertWidget(1, btnMiscMenu);
    captionRow->insertWidget(captionRow->indexOf(btnHelp), playControls);

    groupParts = new QWidget(this);
    groupParts->setObjectName(QStringLiteral("groupParts"));
    // The builders return a plain QWidget; the cast holds as long as they create a QGroupBox.
    groupEditable = static_cast<QGroupBox *>(buildEditableGroup());
    spacerWidget = new QWidget(groupParts);
    spacerWidget->setObjectName(QStringLiteral("spacerWidget"));
    spacerWidget->setMinimumWidth(spacerMinWidth);
    groupAllParts = static_cast<QGroupBox *>(buildDisplayGroup());
    auto *partsRow = new QHBoxLayout(groupParts);
    partsRow->setContentsMargins(0, 0, 0, 0);
    partsRow->addWidget(groupEditable);
    partsRow->addWidget(spacerWidget);
    partsRow->addWidget(groupAllParts);
    partsRow->addStretch();

    notation = new TNotation(this);
    notation->setObjectName(QStringLiteral("notation"));
    widget = buildLegend();
    instructions = optionsLabel(this, "instructions");
    instructions->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(captionRow);
    layout->addWidget(groupParts);
    // The stretch factor gives the notation the height that the other rows do not need.
    layout->addWidget(notation, 1);
    layout->addWidget(widget);
    layout->addWidget(instructions);
}

QWidget *TQuestionExtractOptions::buildEditableGroup()
{
    auto *group = new QGroupBox(groupParts);
    group->setObjectName(QStringLiteral("groupEditable"));
    label_3 = optionsLabel(group, "label_3");
    comboSelections = optionsCombo(group, "comboSelections");
    label = optionsLabel(group, "label");
    comboNotate = optionsCombo(group, "comboNotate");
    label_2 = optionsLabel(group, "label_2");
    comboLocked = optionsCombo(group, "comboLocked");
    label_4 = optionsLabel(group, "label_4");
    comboVoices = optionsCombo(group, "comboVoices");
    auto *grid = new QGridLayout(group);
    grid->addWidget(label_3, 0, 0);
    grid->addWidget(comboSelections, 0, 1);
    // Column 2 holds no widget; its minimum width keeps the two pairs of label and combo apart.
    grid->setColumnMinimumWidth(2, spacerMinWidth);
    grid->addWidget(label, 0, 3);
    grid->addWidget(comboNotate, 0, 4);
    grid->addWidget(label_2, 1, 0);
    grid->addWidget(comboLocked, 1, 1);
    grid->addWidget(label_4, 1, 3);
    grid->addWidget(comboVoices, 1, 4);
    return group;
}

QWidget *TQuestionExtractOptions::buildDisplayGroup()
{
    auto *group = new QGroupBox(groupParts);
    group->setObjectName(QStringLiteral("groupAllParts"));
    displayPartLabels = optionsCheckBox(group, "displayPartLabels");
    displayClef = optionsCheckBox(group, "displayClef");
    displayKeySig = optionsCheckBox(group, "displayKeySig");
    displayTimeSig = optionsCheckBox(group, "displayTimeSig");
    displayStaffLines = optionsCheckBox(group, "displayStaffLines");
    displayBarlines = optionsCheckBox(group, "displayBarlines");
    displayBarlineFinal = optionsCheckBox(group, "displayBarlineFinal");
    auto *grid = new QGridLayout(group);
    grid->addWidget(displayPartLabels, 0, 0);
    grid->addWidget(displayClef, 0, 1);
    grid->addWidget(displayKeySig, 0, 2);
    grid->addWidget(displayTimeSig, 0, 3);
    grid->addWidget(displayStaffLines, 1, 0);
    grid->addWidget(displayBarlines, 1, 1);
    grid->addWidget(displayBarlineFinal, 1, 2);
    return group;
}

QWidget *TQuestionExtractOptions::buildLegend()
{
    auto *legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("widget"));
    auto *row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    // Takes the member pointers by reference, so one call creates a toggle with its text, stores
    // both in the members and places them side by side.
    const auto add = [legend, row](QToolButton *&button, const char *buttonName, QLabel *&text,
                                   const char *textName) {
        button = legendButton(legend, buttonName);
        text = optionsLabel(legend, textName);
        row->addWidget(button);
        row->addWidget(text);
    };
    add(btnPartPlay, "btnPartPlay", playbackText, "playbackText");
    add(btnPartView, "btnPartView", visibleText, "visibleText");
    add(btnPartAssess, "btnPartAssess", assessText, "assessText");
    add(btnPartEdit, "btnPartEdit", editableText, "editableText");
    add(btnPartHighlight, "btnPartHighlight", highlightText, "highlightText");
    add(btnPartPercussion, "btnPartPercussion", rhythmOnlyText, "rhythmOnlyText");
    row->addStretch();
    return legend;
}

void TQuestionExtractOptions::retranslate()
{
    // The combos keep their items, values and choices; only texts change.
    applyTexts();
}

// Several texts depend on the question and on the usage of the extract, so loadSelections() calls
// this after it has set both, besides the calls at construction and after a change of language.
// Texts are set on existing items by index, which leaves the current choices alone.
void TQuestionExtractOptions::applyTexts()
{
    // Before a question is loaded the caption says Modify; View is kept for a question that is
    // there but cannot be edited.
    windowCaption->setText(isEditableQuestion() || !m_question ? tr("Modify Selections")
                                                               : tr("View Selections"));
    btnMiscMenu->setToolTip(tr("Open Parts Menu"));
    btnHelp->setToolTip(tr("Help"));
    const bool played = isPlayedUsage();
    actionFirstPartVisible->setText(played ? tr("First part playable") : tr("First part visible"));
    actionAllPartsVisible->setText(played ? tr("All parts playable") : tr("All parts visible"));
    actionAllPartsHidden->setText(played ? tr("No parts playable") : tr("All parts hidden"));
    groupEditable->setTitle(tr("Editable Parts"));
    label_3->setText(tr("Selections"));
    label->setText(tr("Notate"));
    label_2->setText(tr("Locked Content"));
    label_4->setText(tr("Voices"));
    comboSelections->setItemText(0, tr("Replace with rests"));
    comboSelections->setItemText(1, tr("Display"));
    comboLocked->setItemText(0, tr("None"));
    comboLocked->setItemText(1, tr("Rhythm"));
    comboLocked->setItemText(2, tr("Rhythm & pitches"));
    comboNotate->setItemText(0, tr("Add notes"));
    comboVoices->setItemText(0, tr("Voice 1 only, stems auto"));
    comboVoices->setItemText(1, tr("Voice 1 only, stem up"));
    comboVoices->setItemText(2, tr("Voice 2 only, stem down"));
    comboVoices->setItemText(3, tr("Both voice 1 and 2"));
    setComboNotateText();
    groupAllParts->setTitle(tr("Display (all parts)"));
    displayPartLabels->setText(tr("Part labels"));
    displayClef->setText(tr("Clef"));
    displayKeySig->setText(tr("Key signature"));
    displayTimeSig->setText(tr("Time signature"));
    displayStaffLines->setText(tr("Staff lines"));
    displayBarlines->setText(tr("Barlines"));
    displayBarlineFinal->setText(tr("Final barline"));
    btnPartPlay->setToolTip(tr("Play"));
    playbackText->setText(tr("Playback"));
    btnPartView->setToolTip(tr("Show"));
    visibleText->setText(tr("Visible"));
    btnPartAssess->setToolTip(tr("Show"));
    assessText->setText(tr("Assess"));
    btnPartEdit->setToolTip(tr("Edit"));
    editableText->setText(tr("Editable"));
    btnPartHighlight->setToolTip(tr("Edit"));
    highlightText->setText(tr("Highlight"));
    btnPartPercussion->setToolTip(tr("Rhythm only"));
    rhythmOnlyText->setText(tr("Use rhythm only"));
    instructions->setText(m_questionExtract ? instructionText()
                                            : tr("Each editable part must have at least one "
                                                 "item selected."));
}

// This and questionType() give a stand-by value while nothing is loaded, so the tests below can be
// called at any time without a check for null.
int TQuestionExtractOptions::usage() const
{
    return m_questionExtract ? m_questionExtract->EXTRACT_USAGE : TMediaUsage::None;
}

int TQuestionExtractOptions::questionType() const
{
    return m_question ? m_question->QUESTION_TYPE : -1;
}

bool TQuestionExtractOptions::isEditableQuestion() const
{
    return m_question && m_question->isEditable();
}

// True for the notation the student writes on, but not for the CompareNotation extract of the same
// question. The Editable Parts group is shown, and the three EDIT_ columns are stored, in this
// case alone.
bool TQuestionExtractOptions::isNotationEntry() const
{
    return questionType() == TContentQuestion::NotateOnNotation
        && usage() == TMediaUsage::QuestionNotation;
}

// These uses get play toggles in place of view toggles, and neither the Display group nor its
// extra height.
bool TQuestionExtractOptions::isPlayedUsage() const
{
    const int u = usage();
    return u == TMediaUsage::ResultNotationPlayed || u == TMediaUsage::PlaybackNotation
        || u == TMediaUsage::StartingNotation;
}

bool TQuestionExtractOptions::isChordQuestion() const
{
    return questionType() == TContentQuestion::ChordSymbols;
}

QString TQuestionExtractOptions::instructionText() const
{
    switch (usage()) {
    case TMediaUsage::ChoiceNotation:
    case TMediaUsage::ResultNotationShown:
    case TMediaUsage::DisplayNotation:
        return tr("Select one or more parts to be shown.");
    case TMediaUsage::ResultNotationPlayed:
    case TMediaUsage::PlaybackNotation:
    case TMediaUsage::StartingNotation:
        return tr("Select one or more parts to be played.");
    case TMediaUsage::QuestionNotation:
        if (isChordQuestion())
            return tr("Select one or more parts to be shown.");
        // A matching type means that m_question is set, so the call below needs no test.
        if (questionType() == TContentQuestion::Highlight)
            return tr("Select one or more parts to be shown or highlighted.  ")
                + m_question->highlightMissingText();
        return tr("Select one or more parts to be shown or edited.  You must highlight at least "
                  "one note.");
    case TMediaUsage::CompareNotation:
        if (questionType() == TContentQuestion::Tapping)
            return tr("Select one or more parts to be shown in the results.  Select only one of "
                      "the shown parts to assess for tapping.");
        if (isChordQuestion())
            return tr("Select one or more parts to be shown in the results.");
        return tr("Select one or more parts to be shown in the results.  Select a part to assess "
                  "for each editable part in the question.");
    default:
        return QString();
    }
}

// Keeps the objects for reshow(), storeSelections() and playClicked(), so they must live as long
// as the form uses them. For an extract used as QuestionNotation the question must not be null.
// With reload set, the preferred size stays as it was; the rest is done afresh.
void TQuestionExtractOptions::loadSelections(TAppSession *session, TContentQuestion *question,
                                             TQuestionExtract *questionExtract,
                                             TContentExtract *extract, bool reload)
{
    m_loading = true;
    m_session = session;
    if (session) {
        notation->jazzSymbolMap = session->chordSymbols();
        m_playNotation.jazzSymbolMap = session->chordSymbols();
    }
    m_question = question;
    m_questionExtract = questionExtract;
    m_extract = extract;
    const bool editable = isEditableQuestion();

    const bool entry = isNotationEntry();
    groupEditable->setVisible(entry);
    spacerWidget->setVisible(entry);
    if (entry) {
        const int voices = question->EDIT_ALLOWED_VOICES;
        // Both 0 and 3 appear as the first item; storeSelections() puts the 3 back when that item
        // is still chosen.
        comboVoices->setCurrentValue(voices == voicesStoredAutoStems ? voicesAutoStems : voices);
        // One column feeds two combos: 0 is "Replace with rests" with the lock combo disabled,
        // while 1 to 3 are "Display" with lock item 0 to 2. A stored 2 thus shows Display and
        // Rhythm.
        const int durations = question->EDIT_MODE_DURATIONS;
        comboSelections->setCurrentIndex(durations != 0 ? 1 : 0);
        comboLocked->setCurrentIndex(durations != 0 ? durations - 1 : 0);
        comboLocked->setEnabled(durations != 0);
        comboNotate->setCurrentIndex(question->EDIT_MODE_PITCHES != 0 ? 1 : 0);
    }
    // Has to follow the members and combos set above, as the caption, menu, instructions and
    // second Notate item are worked out from them.
    applyTexts();

    // The part toggles and what can be selected, by the use of the extract.
    const int u = usage();
    const bool played = isPlayedUsage();
    const bool highlightQuestion = questionType() == TContentQuestion::Highlight;
    const bool showPlay = played;
    const bool showView = !played;
    bool showEdit = false;
    // Shown notation has the rhythm-only toggle; of the played uses, PlaybackNotation alone has
    // it.
    bool showPercussion = !played || u == TMediaUsage::PlaybackNotation;
    int selectable = nothingSelectable;
    int style = styleWholeBars;
    switch (u) {
    case TMediaUsage::ChoiceNotation:
    case TMediaUsage::ResultNotationShown:
    case TMediaUsage::DisplayNotation:
        selectable = allSelectable;
        break;
    case TMediaUsage::QuestionNotation:
        if (highlightQuestion) {
            showEdit = true;
            const bool barsOrParts = question->ENTER_HIGHLIGHT_TYPE == highlightBarsOrParts;
            selectable = barsOrParts ? barsOrPartsSelectable : notesSelectable;
            style = barsOrParts ? styleBarsOrParts : styleNotes;
        } else {
            showEdit = !isChordQuestion();
            selectable = allSelectable;
            // With durations at 0 the selected content is replaced by rests and whole bars are
            // selected; any other value keeps it on display and selects by notes.
            style = !isChordQuestion() && question->EDIT_MODE_DURATIONS != 0 ? styleNotes
                                                                               : styleWholeBars;
        }
        break;
    case TMediaUsage::CompareNotation:
        // The edit toggle serves as the assess toggle in this use, as the last argument of
        // createPartButtons() and the legend below show.
        showEdit = !isChordQuestion();
        break;
    default:
        break;
    }

    QString error;
    // Fetched without the question's extract and the question, since the selections are applied
    // further down, once the toggles exist. Until the form is visible, the parent stands in as the
    // window.
    fetchQuestionNotation(error, extract, notation, nullptr, nullptr,
                          isVisible() ? this : parentWidget());
    notation->selectionStyle = style;
    notation->stickyPlayMode = selectable;
    notation->stickyEventsOnly = true;
    notation->setMouseMode(TNotationMouseMode::SelectSticky, true);
    notation->createPartButtons(showPlay, showView, showEdit, showPercussion, editable,
                                highlightQuestion, u == TMediaUsage::CompareNotation);
    const bool chordEntry = u == TMediaUsage::QuestionNotation && isChordQuestion();
    const bool jazz = chordEntry && question->ENTER_CHORD_SYMBOL_TYPE == jazzChordSymbols;
    if (showView)
        notation->createBarChordRowButtons(chordEntry, chordEntry && !jazz, editable);

    if (error.isEmpty()) {
        QString badItem;
        TNotationSelections parsed(questionExtract ? questionExtract->OPTIONS : QString(),
                                   badItem);
        // Taken over before the bad item is looked at, so the Display boxes below still show what
        // could be read. The error then skips apply() and leaves m_loaded false.
        m_selections = parsed;
        if (!badItem.isEmpty())
            error = tr("Unrecognised notation option item '%1'").arg(badItem);
    }
    if (error.isEmpty()) {
        m_selections.selectionStyle = style;
        // Concerns chord-symbol questions alone; for other questions the flag stays false whatever
        // DISPLAY_FIRST_NOTE says.
        const bool keepFirst = chordEntry && question->DISPLAY_FIRST_NOTE;
        if (!TNotationScoreSelections(*notation).apply(m_selections, keepFirst, jazz,
                                                     highlightQuestion))
            error = tr("Unable to apply selections to extract");
    }
    // Stays false after any failure above, so that storeSelections() cannot replace the saved
    // OPTIONS with the state of a score that never took them.
    m_loaded = error.isEmpty();

    // Must come after the toggles are made and the sticky selection mode is set above, because it
    // overrides that mode.
    if (!editable) {
        groupParts->setEnabled(false);
        notation->setMouseMode(TNotationMouseMode::Nothing, true);
        instructions->hide();
        for (QAction *action : {actionFirstPartVisible, actionAllPartsVisible, actionAllPartsHidden})
            action->setEnabled(false);
    }
    // Comes last of the changes to the score, so that one layout covers the toggles and the
    // applied selections. The size hints below are read after it.
    notation->relayout();
    if (!error.isEmpty()) {
        TTaskResult result(error, TTaskResult::GeneralError, QString());
        showError(loadIssueText, result, false);
    }

    groupAllParts->setVisible(!played);
    displayPartLabels->setChecked(m_selections.showPartNames);
    displayClef->setChecked(m_selections.showClefs);
    displayKeySig->setChecked(m_selections.showKeySignatures);
    displayTimeSig->setChecked(m_selections.showTimeSignatures);
    displayStaffLines->setChecked(m_selections.showStaffLines);
    displayBarlines->setChecked(m_selections.showBarLines);
    displayBarlineFinal->setChecked(m_selections.showSystemLine);

    // The legend explains the toggles that the parts were given; a score without parts hides all
    // of it. The edit toggle is explained as Assess for CompareNotation, as Highlight for
    // highlight questions and as Editable for the rest.
    const bool withButtons = notation->partCount() > 0;
    const bool edits = withButtons && showEdit;
    const bool assess = u == TMediaUsage::CompareNotation;
    btnPartPlay->setVisible(withButtons && showPlay);
    playbackText->setVisible(withButtons && showPlay);
    btnPartView->setVisible(withButtons && showView);
    visibleText->setVisible(withButtons && showView);
    btnPartAssess->setVisible(edits && assess);
    assessText->setVisible(edits && assess);
    btnPartEdit->setVisible(edits && !assess && !highlightQuestion);
    editableText->setVisible(edits && !assess && !highlightQuestion);
    btnPartHighlight->setVisible(edits && highlightQuestion);
    highlightText->setVisible(edits && highlightQuestion);
    btnPartPercussion->setVisible(withButtons && showPercussion);
    rhythmOnlyText->setVisible(withButtons && showPercussion);

    // At scale 1, hints of 800 by 300 give 860 by 400 for played notation and 860 by 480 for shown
    // notation, which needs room for the Display group. A reshow skips this and so keeps the
    // preferred size from the first load.
    if (!reload) {
        const qreal scale = formSizeScale();
        const int width = int(notation->contentWidthHint(true) + preferredExtraWidth * scale);
        int height = int(notation->contentHeightHint(true) + preferredExtraHeight * scale);
        if (!played)
            height += int(displayGroupExtraHeight * scale);
        setPreferredSize(width, height);
    }
    m_loading = false;
}

// Does nothing for a locked question, without an extract or after a failed load. The callers rely
// on that and call it without tests of their own.
void TQuestionExtractOptions::storeSelections()
{
    if (!isEditableQuestion() || !m_questionExtract || !m_loaded)
        return;
    notation->fillSelections(m_selections);
    m_selections.showPartNames = displayPartLabels->isChecked();
    m_selections.showClefs = displayClef->isChecked();
    m_selections.showKeySignatures = displayKeySig->isChecked();
    m_selections.showTimeSignatures = displayTimeSig->isChecked();
    m_selections.showStaffLines = displayStaffLines->isChecked();
    m_selections.showBarLines = displayBarlines->isChecked();
    m_selections.showSystemLine = displayBarlineFinal->isChecked();
    const QString text = m_selections.toString();
    // Compared as text, so that storing unchanged selections does not mark the extract as
    // modified.
    if (text != m_questionExtract->OPTIONS) {
        m_questionExtract->OPTIONS = text;
        m_questionExtract->modified = true;
    }
    if (!isNotationEntry())
        return;
    // The first item stands for both 0 and 3. A question that held 3 and still shows that item
    // keeps its 3, so merely opening and closing the form does not count as a change.
    int voices = comboVoices->currentValue(voicesAutoStems);
    if (voices == voicesAutoStems && m_question->EDIT_ALLOWED_VOICES == voicesStoredAutoStems)
        voices = voicesStoredAutoStems;
    // The reverse of the split in loadSelections(): "Replace with rests" gives 0, and "Display"
    // with Rhythm locked gives 1 + 1 = 2.
    const int durations = comboSelections->currentIndex() == 0 ? 0
                                                               : 1 + comboLocked->currentIndex();
    const int pitches = comboNotate->currentIndex();
    // Writes and marks the question only when the value differs.
    const auto store = [this](int &column, int value) {
        if (column != value) {
            column = value;
            m_question->modified = true;
        }
    };
    store(m_question->EDIT_ALLOWED_VOICES, voices);
    store(m_question->EDIT_MODE_DURATIONS, durations);
    store(m_question->EDIT_MODE_PITCHES, pitches);
}

// The delay lets the handler that asked for it return first, since reshowing creates the part
// toggles again and one of them may have sent the signal. Every call starts a timer of its own; a
// timer still pending is dropped when the form is destroyed.
void TQuestionExtractOptions::scheduleReshow()
{
    QTimer::singleShot(reshowDelayMs, this, &TQuestionExtractOptions::reshow);
}

// Storing has to come first: loading reads OPTIONS and the columns back, so changes not yet stored
// would be lost.
void TQuestionExtractOptions::reshow()
{
    storeSelections();
    loadSelections(m_session, m_question, m_questionExtract, m_extract, true);
}

// The new state is not needed here, because storeSelections() reads all the boxes when the reshow
// runs.
void TQuestionExtractOptions::display_option_clicked(bool)
{
    if (!m_loading)
        scheduleReshow();
}

void TQuestionExtractOptions::on_comboSelections_currentIndexChanged(int index)
{
    if (m_loading)
        return;
    if (index == 0) {
        // Content replaced by rests leaves nothing to lock, so the combo goes back to None and is
        // disabled until Display is chosen.
        comboLocked->setEnabled(false);
        comboLocked->setCurrentIndex(0);
    } else {
        comboLocked->setEnabled(true);
    }
    // The change of comboLocked renames the item as well, but sends no signal when it already
    // stood at None.
    setComboNotateText();
    scheduleReshow();
}

// Existing notes can be replaced when they are displayed and their pitches are not locked: Display
// with None or Rhythm. The other combinations offer single notes. The name alone changes; the
// stored EDIT_MODE_PITCHES is 1 in both cases.
void TQuestionExtractOptions::setComboNotateText()
{
    const bool replace =
        comboSelections->currentIndex() != 0 && comboLocked->currentIndex() != lockedRhythmAndPitches;
    comboNotate->setItemText(1, replace ? tr("Replace existing note(s)")
                                        : tr("Add single notes only"));
}

void TQuestionExtractOptions::partPercussionToggled(int part, bool checked)
{
    if (m_loading)
        return;
    // The conversion below changes the part itself, so switching it off needs the notation fetched
    // again, while switching it on can be done in place.
    if (!checked) {
        scheduleReshow();
        return;
    }
    if (part < 0 || part >= notation->partCount())
        return;
    TNotationPart *target = notation->part(part);
    target->makePercussion();
    // Applied after the conversion, so that the part still follows an unchecked Staff lines box.
    if (!displayStaffLines->isChecked())
        target->setStaffLines(0, -1);
    notation->relayout();
}

void TQuestionExtractOptions::partsCommand(QAction *action)
{
    if (!isEditableQuestion())
        return;
    const bool played = isPlayedUsage();
    // "First part" wants part 0 alone, "All parts" wants every part and "hidden" wants none. With
    // three parts the first command gives on, off, off.
    const bool first = action != actionAllPartsHidden;
    const bool others = action == actionAllPartsVisible;
    // The toggles set below may send signals; with this set, partPercussionToggled() ignores them
    // and one reshow at the end covers all parts.
    m_loading = true;
    bool reshowDue = false;
    for (int i = 0; i < notation->partCount(); ++i) {
        TPartLabelButtons *buttons = partButtons(*notation, i);
        if (!buttons)
            continue;
        const bool wanted = i == 0 ? first : others;
        // Read before the part is switched off, while the rhythm-only toggle still shows its
        // earlier state.
        if (!wanted && buttons->percussionButton()->isChecked())
            reshowDue = true;
        if (played)
            buttons->setPlay(wanted);
        else
            buttons->setView(wanted);
    }
    // The chord rows go with the full score: on for all parts, off for the first part alone or
    // none. The two settings for the first chord are passed back as they are.
    if (!played)
        notation->setBarChordRows(others, others, notation->keepFirstChord,
                                  notation->firstChordIsJazz);
    m_loading = false;
    if (reshowDue)
        scheduleReshow();
}

// Stores first, because the fetch takes the question and its extract and so plays what is on
// screen and not what was last saved.
void TQuestionExtractOptions::playClicked()
{
    storeSelections();
    QString error;
    fetchQuestionNotation(error, m_extract, &m_playNotation, m_questionExtract, m_question,
                          isVisible() ? this : parentWidget());
    m_playNotation.playDefaultPrograms =
        usage() == TMediaUsage::PlaybackNotation && m_question && m_question->PLAY_PIANO_INSTEAD;
}

void TQuestionExtractOptions::on_btnHelp_clicked()
{
    QString page;
    const int u = usage();
    // The usage decides the page, and for QuestionNotation the question type decides as well.
    if (u == TMediaUsage::QuestionNotation && isChordQuestion())
        page = QStringLiteral("/admin/notation_selections_question_chord.html");
    else if (u == TMediaUsage::QuestionNotation
             && questionType() == TContentQuestion::Highlight)
        page = QStringLiteral("/admin/notation_selections_question_highlight.html");
    else if (u == TMediaUsage::QuestionNotation
             && questionType() == TContentQuestion::NotateOnNotation)
        page = QStringLiteral("/admin/notation_selections_question_notate.html");
    else if (u == TMediaUsage::ChoiceNotation || u == TMediaUsage::ResultNotationShown
             || u == TMediaUsage::DisplayNotation)
        page = QStringLiteral("/admin/notation_selections_display.html");
    else if (isPlayedUsage())
        page = QStringLiteral("/admin/notation_selections_playback.html");
    else if (u == TMediaUsage::CompareNotation)
        page = QStringLiteral("/admin/notation_selections_assessment.html");
    THelpSystem::instance()->showPage(page, QString());
}

// True lets the form close. The selections are stored before they are checked, so the checks see
// the current state, and the changes remain in the question even when the teacher goes back to the
// selections.
bool TQuestionExtractOptions::confirmClose()
{
    if (!isEditableQuestion())
        return true;
    storeSelections();
    // Without parts there is nothing to select, so the teacher is not held back by a message that
    // cannot be acted on.
    if (notation->partCount() == 0)
        return true;
    QString message;
    switch (usage()) {
    case TMediaUsage::ChoiceNotation:
    case TMediaUsage::ResultNotationShown:
    case TMediaUsage::DisplayNotation:
        if (m_selections.viewParts.isEmpty())
            message = tr("You must have at least one visible part.");
        break;
    case TMediaUsage::ResultNotationPlayed:
    case TMediaUsage::PlaybackNotation:
    case TMediaUsage::StartingNotation:
        if (m_selections.playParts.isEmpty())
            message = tr("You must choose at least one part to be played.");
        break;
    case TMediaUsage::QuestionNotation:
        // Tested ahead of the general check, on the flag in the selections just gathered; a
        // notating question without a split pair goes on to checkQuestion() like the others.
        if (questionType() == TContentQuestion::NotateOnNotation && m_selections.splitTiedPair)
            message = tr("For tied notes, both notes must be selected or unselected.  You have "
                         "selected only one note of a tied pair.");
        else
            message = TGenericDrill::checkQuestion(m_session, m_question->QUESTION_NUM);
        break;
    case TMediaUsage::CompareNotation:
        // Chord questions have no assess toggle in this use, so a part to assess is not asked for.
        if (!isChordQuestion())
            message = TGenericDrill::checkAssessment(m_session, m_question->QUESTION_NUM);
        break;
    default:
        break;
    }
    if (message.isEmpty())
        return true;
    return IMessageRoutines::questionWithDetails(this, tr("Validate selections"), message,
                                                 TTaskResult(), tr("Exit anyway"),
                                                 tr("Return to selections"), QMessageBox::No,
                                                 QString());
}

void TQuestionExtractOptions::closeEvent(QCloseEvent *event)
{
    // Stops the sound before the question is asked, so playing ends even if the form then stays
    // open.
    TAudioSystem::instance()->stopAll();
    if (!confirmClose()) {
        // Ignoring the event keeps the window open; the base class is told of accepted closing
        // alone.
        event->ignore();
        return;
    }
    TKorvelForm::closeEvent(event);
}

void TQuestionExtractOptions::showEvent(QShowEvent *event)
{
    // Brings the layout up to date first, so that fitting does not work from sizes that are out of
    // date. The form is placed before the base class handles the event.
    if (layout())
        layout()->activate();
    fitAndCentreOver(this, nullptr, preferredSize(), fitMargin);
    TKorvelForm::showEvent(event);
}
