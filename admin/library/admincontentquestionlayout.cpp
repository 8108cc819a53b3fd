// The controls of the library question editor: built once, named as the
// slots connected by name expect, and worded by retranslate.

#include "admin/library/admincontentquestion.h"

#include "admin/admincaptionrow.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/librarytoolbutton.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "editors/selectors/selectrhythmaccuracy.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/stackedwidget.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int applicationVisibleItems = 8;
constexpr int textBoxHeight = 60;
constexpr int ratingsWidth = 180;

QString editorText(const char *text)
{
    return QCoreApplication::translate("AdminContentQuestion", text);
}

// A group box of radio buttons that only show (the note-names and text
// pages): the texts are translated here as they carry no state.
QGroupBox *shownOptions(QWidget *parent, const char *title, std::initializer_list<const char *> texts)
{
    auto *box = new QGroupBox(editorText(title), parent);
    auto *layout = new QVBoxLayout(box);
    for (const char *text : texts)
        layout->addWidget(new QRadioButton(editorText(text), box));
    return box;
}

} // namespace

void TAdminContentQuestion::buildControls()
{
    const TAdminCaptionRow caption(this, "captionRow");
    windowCaption = caption.caption();
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = caption.helpButton();
    btnRunDrill = newLibraryToolButton(this, "btnRunDrill");
    caption.layout()->insertWidget(caption.layout()->indexOf(btnHelp), btnRunDrill);
    labelLocked = newNamedWidget<QLabel>(this, "labelLocked");
    labelLocked->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    labelLocked->setWordWrap(true);

    ratingsGroup = newNamedWidget<QGroupBox>(this, "ratingsGroup");
    ratings = newNamedWidget<TCheckBoxList>(ratingsGroup, "ratings");
    auto *ratingsLayout = new QVBoxLayout(ratingsGroup);
    ratingsLayout->addWidget(ratings);
    ratingsGroup->setFixedWidth(ratingsWidth);

    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(buildGeneralGroup());
    leftColumn->addWidget(buildAnswerGroup(), 1);
    auto *middleColumn = new QVBoxLayout;
    middleColumn->addWidget(buildPromptGroup());
    middleColumn->addWidget(buildAssessGroup(), 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(leftColumn, 1);
    columns->addLayout(middleColumn, 1);
    columns->addWidget(ratingsGroup);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(caption.layout());
    layout->addWidget(labelLocked);
    layout->addLayout(columns, 1);
}

QWidget *TAdminContentQuestion::buildGeneralGroup()
{
    generalGroup = newNamedWidget<QGroupBox>(this, "generalGroup");
    labelName = newNamedWidget<QLabel>(generalGroup, "labelName");
    edtQuestionName = newNamedWidget<TLineEdit>(generalGroup, "edtQuestionName");
    labelInstructions = newNamedWidget<QLabel>(generalGroup, "labelInstructions");
    instructions = newNamedWidget<TTextEdit>(generalGroup, "instructions");
    instructions->setTabChangesFocus(true);
    instructions->setFixedHeight(textBoxHeight);
    labelTags = newNamedWidget<QLabel>(generalGroup, "labelTags");
    tags = newNamedWidget<TTextEdit>(generalGroup, "tags");
    tags->setTabChangesFocus(true);
    tags->setFixedHeight(textBoxHeight);
    labelApplication = newNamedWidget<QLabel>(generalGroup, "labelApplication");
    comboApplication = newNamedWidget<TComboBox>(generalGroup, "comboApplication");
    comboApplication->setMaxVisibleItems(applicationVisibleItems);

    labelType = newNamedWidget<QLabel>(generalGroup, "labelType");
    questionTypeGroup = newNamedWidget<QWidget>(generalGroup, "questionTypeGroup");
    auto *typeRow = new QHBoxLayout(questionTypeGroup);
    typeRow->setContentsMargins(0, 0, 0, 0);
    questionTypeButtons = new TButtonGroup(this);
    questionTypeMultipleChoice = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                            "questionTypeMultipleChoice",
                                            TContentQuestion::MultipleChoice);
    questionTypeText = newNamedWidget<QRadioButton>(questionTypeGroup, "questionTypeText");
    typeRow->addWidget(questionTypeText);
    questionTypeText->hide();
    questionTypeTapping = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                     "questionTypeTapping", TContentQuestion::Tapping);
    questionTypeNotation = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                      "questionTypeNotation", TContentQuestion::EnterNotation);
    typeRow->addStretch();
    questionNumber = newNamedWidget<QLabel>(generalGroup, "questionNumber");
    questionNumber->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout(generalGroup);
    grid->addWidget(labelName, 0, 0);
    grid->addWidget(edtQuestionName, 0, 1);
    grid->addWidget(labelInstructions, 1, 0, Qt::AlignTop);
    grid->addWidget(instructions, 1, 1);
    grid->addWidget(labelTags, 2, 0, Qt::AlignTop);
    grid->addWidget(tags, 2, 1);
    grid->addWidget(labelApplication, 3, 0);
    grid->addWidget(comboApplication, 3, 1);
    grid->addWidget(labelType, 4, 0);
    auto *typeLine = new QHBoxLayout;
    typeLine->addWidget(questionTypeGroup, 1);
    typeLine->addWidget(questionNumber);
    grid->addLayout(typeLine, 4, 1);
    grid->setColumnStretch(1, 1);
    return generalGroup;
}

QWidget *TAdminContentQuestion::buildAnswerGroup()
{
    answerGroup = newNamedWidget<QGroupBox>(this, "answerGroup");
    // As wide as the page of the question's type, not as the widest page:
    // the editor fits a 1280-pixel screen.
    auto *pages = newNamedWidget<TStackedWidget>(answerGroup, "inputPages");
    pages->setAdjustSizeToCurrent(true);
    inputPages = pages;
    inputPages->addWidget(buildMultiPage());
    inputPages->addWidget(buildTappingPage());
    inputPages->addWidget(buildNotationPage());
    auto *layout = new QVBoxLayout(answerGroup);
    layout->addWidget(inputPages);
    return answerGroup;
}

QWidget *TAdminContentQuestion::buildMultiPage()
{
    pageInputMulti = newNamedWidget<QWidget>(this, "pageInputMulti");
    choiceTypeGroup = newNamedWidget<QWidget>(pageInputMulti, "choiceTypeGroup");
    auto *choiceRow = new QHBoxLayout(choiceTypeGroup);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    choiceTypeButtons = new TButtonGroup(this);
    choiceTypeRadio = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeRadio",
                                 TMediaUsage::AnyKind);
    choiceTypeImage = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeImage",
                                 TMediaUsage::Image);
    choiceTypeNotation = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons,
                                    "choiceTypeNotation", TMediaUsage::Notation);
    choiceTypeAudio = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeAudio",
                                 TMediaUsage::Audio);
    choiceTypeMidi = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeMidi",
                                TMediaUsage::Midi);
    choiceRow->addStretch();
    choiceCounts = newNamedWidget<QLabel>(pageInputMulti, "choiceCounts");
    choiceCounts->setStyleSheet(QStringLiteral("font-style: italic"));
    choiceCounts->setWordWrap(true);
    btnChoices = newNamedWidget<QPushButton>(pageInputMulti, "btnChoices");
    auto *countsRow = new QHBoxLayout;
    countsRow->addWidget(choiceCounts, 1);
    countsRow->addWidget(btnChoices);
    auto *layout = new QVBoxLayout(pageInputMulti);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choiceTypeGroup);
    layout->addLayout(countsRow);
    layout->addStretch();
    return pageInputMulti;
}

QWidget *TAdminContentQuestion::buildTappingPage()
{
    pageInputTapping = newNamedWidget<QWidget>(this, "pageInputTapping");
    tapAccuracy = newNamedWidget<TSelectRhythmAccuracy>(pageInputTapping, "tapAccuracy");
    tapNote = newNamedWidget<QLabel>(pageInputTapping, "tapNote");
    tapNote->setWordWrap(true);
    labelTapCountin = newNamedWidget<QLabel>(pageInputTapping, "labelTapCountin");
    tapCountinBars = newNamedWidget<TComboBox>(pageInputTapping, "tapCountinBars");
    grpTapCountin = newNamedWidget<QWidget>(pageInputTapping, "grpTapCountin");
    auto *tapColumn = new QVBoxLayout(grpTapCountin);
    tapColumn->setContentsMargins(0, 0, 0, 0);
    tapTypeButtons = new TButtonGroup(this);
    tapTypeDuringPlay = newGroupRadio(grpTapCountin, tapColumn, tapTypeButtons, "tapTypeDuringPlay",
                                   TContentQuestion::TapDuringPlayback);
    tapTypeAfterPlay = newGroupRadio(grpTapCountin, tapColumn, tapTypeButtons, "tapTypeAfterPlay",
                                  TContentQuestion::TapAfterPlayback);
    tapTypeNoPlay = newGroupRadio(grpTapCountin, tapColumn, tapTypeButtons, "tapTypeNoPlay",
                               TContentQuestion::TapWithoutPlayback);
    auto *countinRow = new QHBoxLayout;
    countinRow->addWidget(labelTapCountin);
    countinRow->addWidget(tapCountinBars);
    countinRow->addStretch();
    auto *layout = new QVBoxLayout(pageInputTapping);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tapAccuracy);
    layout->addWidget(tapNote);
    layout->addLayout(countinRow);
    layout->addWidget(grpTapCountin);
    layout->addStretch();
    return pageInputTapping;
}

QWidget *TAdminContentQuestion::buildNotationPage()
{
    pageInputNotation = newNamedWidget<QWidget>(this, "pageInputNotation");
    notationEntryOptions = newNamedWidget<QWidget>(pageInputNotation, "notationEntryOptions");
    showPlayAnswer = newNamedWidget<QCheckBox>(notationEntryOptions, "showPlayAnswer");
    displayFirstNote = newNamedWidget<QCheckBox>(notationEntryOptions, "displayFirstNote");
    auto *optionsRow = new QHBoxLayout(notationEntryOptions);
    optionsRow->setContentsMargins(0, 0, 0, 0);
    optionsRow->addWidget(showPlayAnswer);
    optionsRow->addWidget(displayFirstNote);
    optionsRow->addStretch();

    notationModeGroup = newNamedWidget<QWidget>(pageInputNotation, "notationModeGroup");
    auto *modeRow = new QHBoxLayout(notationModeGroup);
    modeRow->setContentsMargins(0, 0, 0, 0);
    notationModeButtons = new TButtonGroup(this);
    questionNotationModeNotate = newGroupRadio(notationModeGroup, modeRow, notationModeButtons,
                                            "questionNotationModeNotate",
                                            TContentQuestion::NotateOnNotation);
    questionNotationModeHighlight = newGroupRadio(notationModeGroup, modeRow, notationModeButtons,
                                               "questionNotationModeHighlight",
                                               TContentQuestion::Highlight);
    questionNotationModeChordSymbols = newGroupRadio(notationModeGroup, modeRow, notationModeButtons,
                                                  "questionNotationModeChordSymbols",
                                                  TContentQuestion::ChordSymbols);
    modeRow->addStretch();

    notationPages = newNamedWidget<QStackedWidget>(pageInputNotation, "notationPages");
    pageNotationEnter = newNamedWidget<QWidget>(notationPages, "pageNotationEnter");
    pageNotationUpdate = newNamedWidget<QWidget>(notationPages, "pageNotationUpdate");

    pageNotationHighlight = newNamedWidget<QWidget>(notationPages, "pageNotationHighlight");
    grpHighlight = newNamedWidget<QGroupBox>(pageNotationHighlight, "grpHighlight");
    auto *highlightRow = new QHBoxLayout(grpHighlight);
    highlightButtons = new TButtonGroup(this);
    highlightNotes = newGroupRadio(grpHighlight, highlightRow, highlightButtons, "highlightNotes", 0);
    highlightMeasures = newGroupRadio(grpHighlight, highlightRow, highlightButtons,
                                   "highlightMeasures", 1);
    highlightRow->addStretch();
    auto *highlightLayout = new QVBoxLayout(pageNotationHighlight);
    highlightLayout->setContentsMargins(0, 0, 0, 0);
    highlightLayout->addWidget(grpHighlight);
    highlightLayout->addStretch();

    pageNotationChordSymbols = newNamedWidget<QWidget>(notationPages, "pageNotationChordSymbols");
    grpNotationChordSymbols = newNamedWidget<QGroupBox>(pageNotationChordSymbols,
                                                        "grpNotationChordSymbols");
    auto *chordRow = new QHBoxLayout(grpNotationChordSymbols);
    chordSymbolButtons = new TButtonGroup(this);
    chordSymbolJazz = newGroupRadio(grpNotationChordSymbols, chordRow, chordSymbolButtons,
                                 "chordSymbolJazz", 1);
    chordSymbolFiguredBass = newGroupRadio(grpNotationChordSymbols, chordRow, chordSymbolButtons,
                                        "chordSymbolFiguredBass", 0);
    chordRow->addStretch();
    auto *chordLayout = new QVBoxLayout(pageNotationChordSymbols);
    chordLayout->setContentsMargins(0, 0, 0, 0);
    chordLayout->addWidget(grpNotationChordSymbols);
    chordLayout->addStretch();

    // Note names and text on the notation: shown for records of those
    // types; nothing on them is stored.
    pageNotationEnterNotenames = newNamedWidget<QWidget>(notationPages,
                                                         "pageNotationEnterNotenames");
    auto *namesLayout = new QHBoxLayout(pageNotationEnterNotenames);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    namesLayout->addWidget(shownOptions(pageNotationEnterNotenames, "Notes",
                                        {"Transpose for student instrument", "All notes",
                                         "Notes in the score"}));
    namesLayout->addWidget(shownOptions(pageNotationEnterNotenames, "Position",
                                        {"Above the staff", "Below the staff"}));
    pageNotationText = newNamedWidget<QWidget>(notationPages, "pageNotationText");
    auto *textLayout = new QHBoxLayout(pageNotationText);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(shownOptions(pageNotationText, "Text type",
                                       {"Free text entry", "Restricted text entry",
                                        "Text palette"}));
    textLayout->addWidget(shownOptions(pageNotationText, "Text position",
                                       {"Above the staff", "Below the staff"}));
    textLayout->addWidget(shownOptions(pageNotationText, "Text placement",
                                       {"On each note", "On each rest", "On each beat",
                                        "Between each note", "Start of the bar",
                                        "On each subdivision"}));

    extractEnterNotation = newNamedWidget<TContentExtractedWidget>(pageInputNotation,
                                                                   "extractEnterNotation");

    for (QWidget *page : {pageNotationEnter, pageNotationUpdate, pageNotationHighlight,
                          pageNotationEnterNotenames, pageNotationChordSymbols, pageNotationText})
        notationPages->addWidget(page);

    auto *layout = new QVBoxLayout(pageInputNotation);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notationModeGroup);
    layout->addWidget(extractEnterNotation);
    layout->addWidget(notationEntryOptions);
    layout->addWidget(notationPages);
    layout->addStretch();
    return pageInputNotation;
}

QWidget *TAdminContentQuestion::buildPromptGroup()
{
    promptGroup = newNamedWidget<QWidget>(this, "promptGroup");
    drillPlayGroup = newNamedWidget<QGroupBox>(promptGroup, "drillPlayGroup");
    playTypeGroup = newNamedWidget<QWidget>(drillPlayGroup, "playTypeGroup");
    auto *playRow = new QHBoxLayout(playTypeGroup);
    playRow->setContentsMargins(0, 0, 0, 0);
    playTypeButtons = new TButtonGroup(this);
    playNone = newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playNone", TMediaUsage::None);
    playNotation = newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playNotation",
                              TMediaUsage::PlaybackNotation);
    playAudio = newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playAudio",
                           TMediaUsage::PromptAudio);
    playMidi = newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playMidi",
                          TMediaUsage::PromptMidi);
    playRow->addStretch();
    btnStartingPitch = newNamedWidget<QPushButton>(drillPlayGroup, "btnStartingPitch");
    extractDrillPlay = newNamedWidget<TContentExtractedWidget>(drillPlayGroup, "extractDrillPlay");
    extractDrillPlay->setShowPlayPianoInstead(true);
    auto *playLayout = new QVBoxLayout(drillPlayGroup);
    auto *playTop = new QHBoxLayout;
    playTop->addWidget(playTypeGroup, 1);
    playTop->addWidget(btnStartingPitch);
    playLayout->addLayout(playTop);
    playLayout->addWidget(extractDrillPlay);

    drillShowGroup = newNamedWidget<QGroupBox>(promptGroup, "drillShowGroup");
    showTypeGroup = newNamedWidget<QWidget>(drillShowGroup, "showTypeGroup");
    auto *showRow = new QHBoxLayout(showTypeGroup);
    showRow->setContentsMargins(0, 0, 0, 0);
    showTypeButtons = new TButtonGroup(this);
    showNone = newGroupRadio(showTypeGroup, showRow, showTypeButtons, "showNone", TMediaUsage::None);
    showNotation = newGroupRadio(showTypeGroup, showRow, showTypeButtons, "showNotation",
                              TMediaUsage::DisplayNotation);
    showImage = newGroupRadio(showTypeGroup, showRow, showTypeButtons, "showImage",
                           TMediaUsage::PromptImage);
    showRow->addStretch();
    extractDrillShow = newNamedWidget<TContentExtractedWidget>(drillShowGroup, "extractDrillShow");
    auto *showLayout = new QVBoxLayout(drillShowGroup);
    showLayout->addWidget(showTypeGroup);
    showLayout->addWidget(extractDrillShow);

    auto *layout = new QVBoxLayout(promptGroup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drillPlayGroup);
    layout->addWidget(drillShowGroup);
    return promptGroup;
}

QWidget *TAdminContentQuestion::buildAssessGroup()
{
    assessFeedbackGroup = newNamedWidget<QWidget>(this, "assessFeedbackGroup");
    assessGroup = newNamedWidget<QGroupBox>(assessFeedbackGroup, "assessGroup");
    assessLabel = newNamedWidget<QLabel>(assessGroup, "assessLabel");
    assessLabel->setWordWrap(true);
    assessTypeGroup = newNamedWidget<QWidget>(assessGroup, "assessTypeGroup");
    auto *assessColumn = new QVBoxLayout(assessTypeGroup);
    assessColumn->setContentsMargins(0, 0, 0, 0);
    assessButtons = new TButtonGroup(this);
    assessTypeAuto = newGroupRadio(assessTypeGroup, assessColumn, assessButtons, "assessTypeAuto",
                                TContentQuestion::ProgramAssessed);
    assessTypeTeacher = newGroupRadio(assessTypeGroup, assessColumn, assessButtons,
                                   "assessTypeTeacher", TContentQuestion::TeacherAssessed);
    assessTypeCompareNotation = newGroupRadio(assessTypeGroup, assessColumn, assessButtons,
                                           "assessTypeCompareNotation",
                                           TContentQuestion::CompareWithNotation);
    notationAssessOptions = newNamedWidget<QWidget>(assessGroup, "notationAssessOptions");
    allowEnharmonicNotes = newNamedWidget<QCheckBox>(notationAssessOptions,
                                                     "allowEnharmonicNotes");
    allowDifferentOctaves = newNamedWidget<QCheckBox>(notationAssessOptions,
                                                      "allowDifferentOctaves");
    auto *optionsColumn = new QVBoxLayout(notationAssessOptions);
    optionsColumn->setContentsMargins(0, 0, 0, 0);
    optionsColumn->addWidget(allowEnharmonicNotes);
    optionsColumn->addWidget(allowDifferentOctaves);
    extractCorrectNotation = newNamedWidget<TContentExtractedWidget>(assessGroup,
                                                                     "extractCorrectNotation");
    auto *assessLayout = new QVBoxLayout(assessGroup);
    assessLayout->addWidget(assessLabel);
    assessLayout->addWidget(assessTypeGroup);
    assessLayout->addWidget(extractCorrectNotation);
    assessLayout->addWidget(notationAssessOptions);

    feedbackGroup = newNamedWidget<QGroupBox>(assessFeedbackGroup, "feedbackGroup");
    auto *layout = new QVBoxLayout(assessFeedbackGroup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(assessGroup);
    layout->addWidget(feedbackGroup);
    layout->addStretch();
    return assessFeedbackGroup;
}

void TAdminContentQuestion::retranslate()
{
    windowCaption->setText(editorText("Question Setup"));
    btnRunDrill->setToolTip(editorText("Run Drill"));
    btnHelp->setToolTip(editorText("Help"));
    ratingsGroup->setTitle(editorText("Level"));
    generalGroup->setTitle(editorText("General"));
    labelName->setText(editorText("Name:"));
    edtQuestionName->setPlaceholderText(
        editorText("Enter the question name, this is not displayed in the drill"));
    labelInstructions->setText(editorText("Instructions:"));
    instructions->setPlaceholderText(
        editorText("Enter the question instructions, to be displayed in the drill"));
    labelTags->setText(editorText("Tags:"));
    tags->setPlaceholderText(editorText("Comma separated items used when searching"));
    labelApplication->setText(editorText("Application:"));
    labelType->setText(editorText("Type:"));
    questionTypeMultipleChoice->setText(editorText("Multiple choice"));
    questionTypeText->setText(editorText("Text entry"));
    questionTypeTapping->setText(editorText("Tapping"));
    questionTypeNotation->setText(editorText("Notation"));
    btnStartingPitch->setText(editorText("Starting pitch && count-in"));

    answerGroup->setTitle(editorText("Question"));
    choiceTypeRadio->setText(editorText("Text"));
    choiceTypeImage->setText(editorText("Image"));
    choiceTypeNotation->setText(editorText("Notation"));
    choiceTypeAudio->setText(editorText("Audio"));
    choiceTypeMidi->setText(editorText("MIDI"));
    tapAccuracy->setTitle(editorText("Tapping accuracy"));
    tapNote->setText(editorText("Note:  If multiple parts are displayed or played, the "
                                "instructions need to indicate which part is to be tapped."));
    labelTapCountin->setText(editorText("Count-in"));
    tapTypeDuringPlay->setText(
        editorText("Tap the Display notation during Playback after count-in"));
    tapTypeAfterPlay->setText(editorText("Imitate the Playback notation"));
    tapTypeNoPlay->setText(editorText("Tap the Display notation"));
    showPlayAnswer->setText(editorText("Display 'Play Answer' button"));
    displayFirstNote->setText(editorText("Display first note"));
    questionNotationModeNotate->setText(editorText("Notate"));
    questionNotationModeHighlight->setText(editorText("Highlight"));
    questionNotationModeChordSymbols->setText(editorText("Chord symbols"));
    grpHighlight->setTitle(editorText("Highlight"));
    highlightNotes->setText(editorText("Notes"));
    highlightMeasures->setText(editorText("Parts / Bars"));
    grpNotationChordSymbols->setTitle(editorText("Chord Symbols"));
    chordSymbolJazz->setText(editorText("Jazz"));
    chordSymbolFiguredBass->setText(editorText("Figured Bass / Roman Numerals"));

    playNone->setText(editorText("None"));
    playNotation->setText(editorText("Notation"));
    playAudio->setText(editorText("Audio"));
    playMidi->setText(editorText("MIDI"));
    showNone->setText(editorText("None"));
    showNotation->setText(editorText("Notation"));
    showImage->setText(editorText("Image"));

    assessGroup->setTitle(editorText("Assessment"));
    assessTypeAuto->setText(editorText("Assessed by the program"));
    assessTypeTeacher->setText(editorText("The teacher assesses the answer later"));
    assessTypeCompareNotation->setText(editorText("Compare the answer notation"));
    allowEnharmonicNotes->setText(editorText("Allow enharmonic notes"));
    allowDifferentOctaves->setText(editorText("Allow notes in different octaves"));
    feedbackGroup->setTitle(editorText("Feedback"));

    // The texts that follow the question are worded from the record, which
    // first takes what the controls show.
    if (m_question) {
        storeDetails();
        loadQuestion();
    }
}
