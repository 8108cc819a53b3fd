/*
 * Shows a library question on one reusable form and hands the student's input to the drill's
 * engine. buildForm makes the widgets once; showQuestion then fills or hides them for each
 * question, and its helpers collect the room they want in m_wantedHeight and m_wantedWidth, from
 * which sizeHint derives the window's size. checkAnswerComplete first stores the input in the
 * engine and then tests it. In a tapping question the submit button and the shown score act as tap
 * keys instead.
 */
#include "drill/kit/genericdrillform.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentquestion.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillformchoicegrid.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/notationcontroller.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"
#include "theory/duration.h"
#include "theory/timesigdata.h"
#include "widgets/buttongroup.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr Qt::WindowFlags genericFormFlags = Qt::Dialog | Qt::WindowTitleHint
                                             | Qt::WindowMaximizeButtonHint
                                             | Qt::CustomizeWindowHint
                                             | Qt::WindowCloseButtonHint;
constexpr int genericFormInitialWidth = 844;
constexpr int genericFormInitialHeight = 764;
// What every question asks for before its parts add theirs.
constexpr int genericFormBaseHeight = 150;
constexpr int genericFormBaseWidth = 400;
// The least form, and the margin added around the wish, before scaling.
constexpr int genericFormMinimumWidth = 400;
constexpr int genericFormMinimumHeight = 300;
constexpr int genericFormScaledMargin = 20;
// Every palette button but the zoom.
constexpr int genericNotePaletteMask = 0xfff7f;
constexpr int genericNotePaletteButtonLayout = 1;
// The palette's strip with accidentals, with voices as well.
constexpr int genericNotePaletteAccidentals = 2;
constexpr int genericNotePaletteAccidentalsAndVoices = 4;
// A display notation of several lines keeps this far from the area's edges.
constexpr int genericDisplayAreaMargin = 100;
// Room beside a score for its scroll bar and frame.
constexpr int genericScoreExtraWidth = 50;
constexpr int genericJazzPaletteExtraWidth = 40;
// A chord-symbol question takes all the width it can get.
constexpr int genericFullWidthWish = 10000;
// An update question varies its width a little, so a new question shows.
constexpr int genericUpdateExtraWidth = 100;
constexpr int genericUpdateRandomWidth = 100;
// EDIT_MODE_DURATIONS values that let durations be edited, the one that
// edits single notes of chords, and the chord-symbol type of figured bass.
constexpr int genericDurationsEditable = 2;
constexpr int genericDurationsSingleNotes = 3;
constexpr int genericFiguredSymbols = 0;
constexpr int genericHighlightBarsOrParts = 1;

// QT_TRANSLATE_NOOP only marks the text for extraction; genericFormText translates it whenever a
// button is labelled. The context string there has to stay the same as here, or the lookup finds
// no translation.
const char *const genericTapText = QT_TRANSLATE_NOOP("TGenericDrillForm", "Tap");
const char *const genericStartText = QT_TRANSLATE_NOOP("TGenericDrillForm", "Start");
const char *const genericSubmitText = QT_TRANSLATE_NOOP("TGenericDrillForm", "Submit");

QString genericFormText(const char *text)
{
    return QCoreApplication::translate("TGenericDrillForm", text);
}

// The voices a notation question lets the student edit, with their stems.
struct GenericEditVoices
{
    bool first = true;
    bool second = false;
    TNotationStemDirection firstStem = TNotationStemDirection::Either;
    TNotationStemDirection secondStem = TNotationStemDirection::Down;
};

// Value 1 allows the second voice alone, 2 allows both, 4 the first alone with its stems up, and
// other values the first alone with stems either way. With 2 the first voice's stems go up and the
// second's down, which keeps the voices apart on one staff.
GenericEditVoices genericEditVoices(int allowedVoices)
{
    GenericEditVoices voices;
    switch (allowedVoices) {
    case 1:
        voices.first = false;
        voices.second = true;
        break;
    case 2:
        voices.second = true;
        voices.firstStem = TNotationStemDirection::Up;
        break;
    case 4:
        voices.firstStem = TNotationStemDirection::Up;
        break;
    default:
        break;
    }
    return voices;
}

// Looks at the first bar only; a score without bars uses its default time signature instead. The
// result is 0 when there is no time signature, which also keeps tsNone away from the table lookup.
int genericTimeSigLower(const TNotationScore &score)
{
    const int timeSig = score.barCount() > 0 ? score.barAt(0)->timeSig
                                             : score.defaultTimeSignature;
    if (timeSig == TTimeSigClass::tsNone)
        return 0;
    return TTimeSigData::timeSigItem(timeSig).beatType;
}

} // namespace

TGenericDrillForm::TGenericDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, genericFormFlags)
{
    setObjectName(QStringLiteral("TGenericDrillForm"));
    // Comes before the rest because the controller, the event filters and the palette setup below
    // all use widgets made here.
    buildForm();
    helpButton()->hide();
    m_notationController = new TNotationController(m_notationEnter, this);
    m_notationController->setFiguredPalette(m_figuredPalette);
    m_notationController->setJazzPalette(m_jazzPalette);

    // Style properties set before the first polish take effect only now.
    for (QWidget *widget : {static_cast<QWidget *>(instructionsLabel()),
                            static_cast<QWidget *>(helpButton())}) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    replayRestartsAnswer = true;
    drill->expandResultForm = true;

    if (QPushButton *submit = submitButton())
        submit->installEventFilter(this);
    // The content widget is watched too, since Qt delivers a mouse press first to the innermost
    // widget under the pointer, not to the notation around it.
    m_notationShow->installEventFilter(this);
    if (QWidget *content = m_notationShow->contentWidget())
        content->installEventFilter(this);

    m_notePalette->setOptions(TNotePaletteOptions(genericNotePaletteMask));
    m_notationEnter->setNotePalette(m_notePalette);

    instructionsLabel()->setText(tr("instructions"));
    m_questionText->setText(tr("questionText"));
    retranslate();
}

// Builds the form from top to bottom: instructions, scrolling question area, chord palettes, sound
// notice and button row. The question's own widgets lie in m_scrollLayout, where showQuestion and
// its helpers later use wished heights as stretch factors, so that the available height is shared
// out in proportion to them.
void TGenericDrillForm::buildForm()
{
    resize(genericFormInitialWidth, genericFormInitialHeight);
    setStyleSheet(QStringLiteral("#main {background: white; }"));
    auto *formLayout = new QVBoxLayout(this);
    formLayout->setObjectName(QStringLiteral("verticalLayout_3"));

    auto *topRow = new QHBoxLayout;
    topRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // A library question's texts are plain text as its teacher typed them:
    // as rich text a few tags would load files or lay out for minutes.
    QLabel *instructions = makeInstructionsLabel(Qt::AlignLeft | Qt::AlignVCenter);
    instructions->setTextFormat(Qt::PlainText);
    topRow->addWidget(instructions, 1);
    topRow->addWidget(makeHelpButton(), 0, Qt::AlignTop);
    formLayout->addLayout(topRow);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Lets the contents follow the size of the viewport; at a fixed size the stretch factors in
    // m_scrollLayout would have no spare room to share out.
    m_scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_main = new QFrame(contents);
    // The form's style sheet selects this frame by its object name, so renaming it would lose the
    // white background.
    m_main->setObjectName(QStringLiteral("main"));
    m_scrollLayout = new QVBoxLayout(m_main);
    m_scrollLayout->setObjectName(QStringLiteral("scrollLayout"));
    m_scrollLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->addWidget(m_main);

    m_drillImage = new TLabelWidget(m_main);
    m_drillImage->setObjectName(QStringLiteral("drillImage"));
    m_drillImage->setResizeImageToFit(true);
    m_drillImage->setAlignment(Qt::AlignCenter);
    m_scrollLayout->addWidget(m_drillImage);
    m_notationShow = new TNotation(m_main);
    m_notationShow->setObjectName(QStringLiteral("notationShow"));
    m_scrollLayout->addWidget(m_notationShow);
    m_questionText = new QLabel(m_main);
    m_questionText->setObjectName(QStringLiteral("questionText"));
    m_questionText->setWordWrap(true);
    m_questionText->setTextFormat(Qt::PlainText);
    m_scrollLayout->addWidget(m_questionText);

    // Pages are selected by position, so the order in which they are added here, choices,
    // notation, text, has to match PageChoices, PageNotationEnter and PageTextEnter.
    m_input = new TStackedWidget(m_main);
    m_input->setObjectName(QStringLiteral("input"));
    m_input->setAdjustSizeToCurrent(true);
    m_pageChoices = new QWidget;
    m_pageChoices->setObjectName(QStringLiteral("pageChoices"));
    m_input->addWidget(m_pageChoices);
    auto *pageNotationEnter = new QWidget;
    pageNotationEnter->setObjectName(QStringLiteral("pageNotationEnter"));
    auto *notationEnterLayout = new QVBoxLayout(pageNotationEnter);
    notationEnterLayout->setObjectName(QStringLiteral("verticalLayout"));
    notationEnterLayout->setContentsMargins(0, 0, 0, 0);
    m_notationEnter = new TNotation(pageNotationEnter);
    m_notationEnter->setObjectName(QStringLiteral("notationEnter"));
    notationEnterLayout->addWidget(m_notationEnter);
    m_input->addWidget(pageNotationEnter);
    auto *pageTextEnter = new QWidget;
    pageTextEnter->setObjectName(QStringLiteral("pageTextEnter"));
    auto *textEnterLayout = new QVBoxLayout(pageTextEnter);
    textEnterLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_textEdit = new QTextEdit(pageTextEnter);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    // The answer is read as plain text; pasted rich text would load what it names.
    m_textEdit->setAcceptRichText(false);
    textEnterLayout->addWidget(m_textEdit);
    m_input->addWidget(pageTextEnter);
    m_scrollLayout->addWidget(m_input);
    m_scrollArea->setWidget(contents);
    formLayout->addWidget(m_scrollArea, 1);

    // The palettes stand outside the scroll area and stay in view while the music is scrolled. As
    // with the input pages, the order of adding, figured before jazz, has to match the page
    // constants.
    m_chordPalettes = new TStackedWidget(this);
    m_chordPalettes->setObjectName(QStringLiteral("chordPalettes"));
    m_chordPalettes->setAdjustSizeToCurrent(true);
    auto *pageFigured = new QWidget;
    pageFigured->setObjectName(QStringLiteral("pageFiguredPalette"));
    auto *figuredLayout = new QVBoxLayout(pageFigured);
    figuredLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_figuredPalette = new TChoProButtons(pageFigured);
    m_figuredPalette->setObjectName(QStringLiteral("figuredPalette"));
    figuredLayout->addWidget(m_figuredPalette);
    m_chordPalettes->addWidget(pageFigured);
    auto *pageJazz = new QWidget;
    pageJazz->setObjectName(QStringLiteral("pageJazzPalette"));
    auto *jazzLayout = new QVBoxLayout(pageJazz);
    jazzLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_jazzPalette = new TJazChoProButtons(pageJazz);
    m_jazzPalette->setObjectName(QStringLiteral("jazzPalette"));
    jazzLayout->addWidget(m_jazzPalette);
    m_chordPalettes->addWidget(pageJazz);
    formLayout->addWidget(m_chordPalettes);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(genericNotePaletteButtonLayout);
    bottomRow->addWidget(m_notePalette);
    bottomRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottomRow->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                          | TDrillButtonBox::PlayAnswer
                                          | TDrillButtonBox::ClearAnswer));
    formLayout->addWidget(makeNoSoundNotice());
    formLayout->addLayout(bottomRow);

    // The choices page was made without a layout or children; its content is left to the grid,
    // which is why the page has to exist by now.
    m_choiceGrid = new TGenericDrillFormChoiceGrid(m_pageChoices, this);
    m_input->setCurrentIndex(PageTextEnter);
    m_chordPalettes->setCurrentIndex(PageFiguredPalette);
}

bool TGenericDrillForm::startQuestion(TTaskResult &result)
{
    // Without an engine the drill would fall back on its topic's questions.
    if (!drill->libraryEngine)
        return result.setError(TGenericDrillInfo::unavailableText(), TTaskResult::GeneralError,
                               QString());
    return TDrillForm::startQuestion(result);
}

void TGenericDrillForm::retranslate()
{
    // The question's own texts stay: a language change while a question is
    // shown must not put the placeholders back.
    const TContentQuestion *question = libraryQuestion();
    // Outside a tapping question the button always reads Submit. The null test is needed too,
    // because the question is dereferenced below.
    if (!m_tapping || !question) {
        setSubmitButton();
        return;
    }
    // Tapping without playback has no Start: its button taps from the first.
    const bool started = engine()->tapping && engine()->tapping->started;
    if (started || question->TAP_DRILL_TYPE == TContentQuestion::TapWithoutPlayback)
        setTapButton();
    else
        setStartButton();
}

// The result is null both without an engine and with one of another class.
TGenericDrillInfo *TGenericDrillForm::engine() const
{
    return qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
}

// A non-null result implies a non-null engine(). Methods that have tested the question rely on
// this, and so do the helpers of showQuestion, which use engine() without a test of their own.
const TContentQuestion *TGenericDrillForm::libraryQuestion() const
{
    const TGenericDrillInfo *info = engine();
    return info ? info->question : nullptr;
}

// Start and Tap take the keyboard focus, so that the space bar reaches the button, and with it
// eventFilter, straight away. Submit leaves the focus where it is, for instance in the text the
// student is typing.
void TGenericDrillForm::setSubmitText(const QString &text, bool focus)
{
    QPushButton *submit = submitButton();
    if (!submit)
        return;
    submit->setText(text);
    if (focus)
        submit->setFocus();
}

void TGenericDrillForm::setTapButton()
{
    setSubmitText(genericFormText(genericTapText), true);
}

void TGenericDrillForm::setStartButton()
{
    setSubmitText(genericFormText(genericStartText), true);
}

void TGenericDrillForm::setSubmitButton()
{
    setSubmitText(genericFormText(genericSubmitText), false);
}

// The order counts: the wished sizes and m_tapping are set before the helpers run, since these add
// to the former and read the latter. startAnswer and updatePreferredSize come last, when the
// widgets have their final content and visibility.
void TGenericDrillForm::showQuestion()
{
    const TContentQuestion *question = libraryQuestion();
    if (!question) {
        showPlainQuestion();
        return;
    }
    m_notationController->clear();
    m_wantedHeight = genericFormBaseHeight;
    m_wantedWidth = genericFormBaseWidth;
    const qreal ratio = devicePixelRatioF();
    // Only ratios above 1 change the base sizes: at 1.5 the height goes from 150 to 225 and the
    // width from 400 to 600.
    if (ratio > 1) {
        m_wantedHeight = int(m_wantedHeight * ratio);
        m_wantedWidth = int(m_wantedWidth * ratio);
    }
    m_tapping = question->QUESTION_TYPE == TContentQuestion::Tapping;

    const QString title = expandDurationMarkup(question->drillTitle, engine()->usDurationNames);
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    setSubmitButton();
    showInstructions();
    showImage();
    showDisplayNotation();
    showQuestionText();

    // Hidden for every question type first; setupNotationEntry brings it back for the two types in
    // which the student writes notes.
    m_notePalette->hide();
    // Only a notation answer offers to play it back.
    if (QPushButton *play = drillButtonBox()->button(TDrillButtonBox::PlayAnswer))
        play->hide();
    // The 1 is what a text entry ends up with. The choice grid adds to it, while
    // setupNotationEntry replaces it with the height of the score and its chord palette.
    m_inputStretch = 1;
    switch (question->QUESTION_TYPE) {
    case TContentQuestion::MultipleChoice:
        m_input->show();
        m_input->setCurrentIndex(PageChoices);
        m_chordPalettes->hide();
        // The grid has to take over the question's choices before it is asked for its width and
        // stretch.
        m_choiceGrid->setup(engine());
        m_wantedWidth = std::max(m_wantedWidth, m_choiceGrid->wantedWidth());
        m_inputStretch += m_choiceGrid->addedStretch();
        break;
    case TContentQuestion::TextEntry:
        m_input->show();
        m_input->setCurrentIndex(PageTextEnter);
        m_chordPalettes->hide();
        m_textEdit->clear();
        m_choiceGrid->clear();
        break;
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
    case TContentQuestion::Highlight:
    case TContentQuestion::ChordSymbols:
        m_input->show();
        m_input->setCurrentIndex(PageNotationEnter);
        setupNotationEntry();
        m_choiceGrid->clear();
        break;
    case TContentQuestion::Tapping:
        m_input->hide();
        m_chordPalettes->hide();
        // The same choice as retranslate makes for a question that has not started. The two have
        // to agree, or a change of language would give the button another label.
        if (question->TAP_DRILL_TYPE != TContentQuestion::TapWithoutPlayback)
            setStartButton();
        else
            setTapButton();
        m_choiceGrid->clear();
        break;
    default:
        break;
    }
    m_scrollLayout->setStretchFactor(m_input, m_inputStretch);
    // The stretch factor also serves as a height in pixels: a score 200 high with a palette 90
    // high gets the stretch 290 and raises the wished height by 290.
    m_wantedHeight += m_inputStretch;

    if (QPushButton *clear = drillButtonBox()->button(TDrillButtonBox::ClearAnswer))
        clear->setVisible(engine()->notationQuestion);
    if (QPushButton *replay = drillButtonBox()->button(TDrillButtonBox::Replay)) {
        // Replay is left out where the student taps along with the playback itself. In other
        // questions it appears if there is something to play.
        const bool tapDuringPlayback =
            m_tapping && question->TAP_DRILL_TYPE == TContentQuestion::TapDuringPlayback;
        replay->setVisible(!tapDuringPlayback && engine()->questionPlayback);
    }
    // A tapping question takes its tempo from its own MIDI file; the others go through
    // applyRememberedTempo.
    if (engine()->tempoControl) {
        if (m_tapping)
            applySmfTempo(engine()->tappingMidiFile, QStringLiteral("S"));
        else
            applyRememberedTempo();
    }
    startAnswer();
    updatePreferredSize();
}

// Used when there is no library question, so engine() may be null and is not touched. It hides
// what an earlier question may have left and shows the drill's own text. m_tapping has to be
// reset, or eventFilter would go on counting clicks as taps and submitAnswer would go on returning
// early.
void TGenericDrillForm::showPlainQuestion()
{
    m_tapping = false;
    m_wantedHeight = genericFormBaseHeight;
    m_wantedWidth = genericFormBaseWidth;
    for (QWidget *widget : {static_cast<QWidget *>(instructionsLabel()),
                            static_cast<QWidget *>(m_drillImage),
                            static_cast<QWidget *>(m_notationShow),
                            static_cast<QWidget *>(m_input),
                            static_cast<QWidget *>(m_chordPalettes),
                            static_cast<QWidget *>(m_notePalette)})
        widget->hide();
    m_choiceGrid->clear();
    m_questionText->setText(drill->questionText);
    m_questionText->show();
    setSubmitButton();
    startAnswer();
    updatePreferredSize();
}

void TGenericDrillForm::updatePreferredSize()
{
    // Widgets have just been shown, hidden or given new texts. Without this the layout could
    // answer the size question below from values cached for the previous question.
    if (QLayout *formLayout = layout()) {
        formLayout->invalidate();
        formLayout->activate();
    }
    const QSize wish = sizeHint();
    setPreferredSize(wish.width(), wish.height());
}

void TGenericDrillForm::showInstructions()
{
    const TContentQuestion *question = engine()->question;
    if (question->instructions.isEmpty()) {
        instructionsLabel()->clear();
        instructionsLabel()->hide();
        return;
    }
    QString text = expandDurationMarkup(question->instructions, engine()->usDurationNames);
    // The count-in is announced only where the student taps during playback. A count of 0 adds
    // nothing, 1 has a text of its own, and 2 gives "You have 2 bars count-in."
    if (m_tapping && question->TAP_DRILL_TYPE == TContentQuestion::TapDuringPlayback
        && question->TAP_COUNTIN_BARS > 0) {
        text += question->TAP_COUNTIN_BARS == 1
                    ? tr("\n\nYou have a 1 bar count-in.")
                    : tr("\n\nYou have %1 bars count-in.").arg(question->TAP_COUNTIN_BARS);
    }
    instructionsLabel()->setText(text);
    instructionsLabel()->show();
    // Measured after the final text is set, so that the lines about the count-in are included.
    const QSize hint = instructionsLabel()->sizeHint();
    m_wantedHeight += hint.height();
    m_wantedWidth = std::max(m_wantedWidth, hint.width());
}

void TGenericDrillForm::showImage()
{
    const QPixmap &image = engine()->questionImage;
    if (image.isNull()) {
        m_drillImage->setImage(QPixmap());
        m_drillImage->clear();
        m_drillImage->hide();
        m_scrollLayout->setStretchFactor(m_drillImage, 0);
        return;
    }
    m_drillImage->setImage(image);
    // MIN_IMAGE_HEIGHT acts as a cap on what the image may demand: with a value of 250 an image
    // 600 high asks for 250, while one 120 high asks for just 120.
    const int height = std::min(image.height(), engine()->question->MIN_IMAGE_HEIGHT);
    m_drillImage->setMinimumHeight(height);
    // Drops the minimum left by the previous image, so that it is not in force while the width for
    // the new height is worked out.
    m_drillImage->setMinimumWidth(0);
    m_drillImage->setMinimumWidth(m_drillImage->widthForMinimumHeight());
    m_drillImage->show();
    m_scrollLayout->setStretchFactor(m_drillImage, height);
    m_wantedHeight += height;
    m_wantedWidth = std::max(m_wantedWidth, m_drillImage->minimumWidth());
}

// The room that showDisplayNotation compares a long score with. The rectangle is empty when there
// is neither an anchor nor a screen, and the caller has to cope with that.
QRect TGenericDrillForm::displayArea() const
{
    if (const QWidget *anchor = anchorWidget())
        return anchor->contentsRect();
    // Without an anchor the form may grow to what its screen offers.
    if (const QScreen *current = screen())
        return current->availableGeometry();
    return QRect();
}

void TGenericDrillForm::showDisplayNotation()
{
    const TNotationScore &display = engine()->displayNotation;
    if (display.partCount() < 1) {
        m_notationShow->clear();
        m_notationShow->hide();
        m_scrollLayout->setStretchFactor(m_notationShow, 0);
        return;
    }
    m_notationShow->show();
    m_notationShow->assign(display, true, false, true);
    m_notationShow->setAutoSize(true);
    // Music of several lines is measured on one line: laid out in a
    // viewport that is not sized yet, its lines would be as narrow as that.
    const bool severalLines = m_notationShow->justified == TNotationJustification::Multi;
    if (severalLines)
        m_notationShow->justified = TNotationJustification::Single;
    m_notationShow->relayout();
    const int contentWidth = m_notationShow->contentWidthHint(true) + genericScoreExtraWidth;
    // Both wishes are taken while the music lies on one line. They stay in force for music of
    // several lines too, as long as that one line fits the area.
    int heightWish = m_notationShow->minimumSizeHint().height();
    int widthWish = contentWidth;
    if (severalLines) {
        // Its lines follow the width it is given; its height is the
        // question area's share, within which it scrolls.
        m_notationShow->justified = TNotationJustification::Multi;
        m_notationShow->setAutoSize(false);
        m_notationShow->relayout();
        const QRect area = displayArea();
        // Only music too long for one line asks for nearly the whole area. In an area 1200 by 800
        // a content width of 1150 exceeds 1200 - 100 = 1100, so the wish becomes 1100 by 700; a
        // content width of 900 keeps its one-line size.
        if (area.width() - genericDisplayAreaMargin < contentWidth) {
            heightWish = area.height() - genericDisplayAreaMargin;
            widthWish = area.width() - genericDisplayAreaMargin;
        }
    }
    // An empty area gives a wish of 0 - 100 = -100, which cannot serve as a stretch factor. The
    // width needs no such step, because the maximum taken below discards a negative value.
    heightWish = std::max(heightWish, 0);
    m_scrollLayout->setStretchFactor(m_notationShow, heightWish);
    m_wantedHeight += heightWish;
    m_wantedWidth = std::max(m_wantedWidth, widthWish);
}

// Unlike the instructions, this text adds nothing to m_wantedHeight or m_wantedWidth, so it has no
// part in the wish that sizeHint compares with the frame's own hint.
void TGenericDrillForm::showQuestionText()
{
    const QString &text = engine()->question->questionText;
    if (text.isEmpty()) {
        m_questionText->clear();
        m_questionText->hide();
        return;
    }
    m_questionText->setText(expandDurationMarkup(text, engine()->usDurationNames));
    m_questionText->show();
}

// Assigns the question's notation to the entry, sets the palette and mouse mode for the question
// type, and works out the room needed. clearMyAnswer calls it again to discard the student's work,
// so it has to be repeatable: m_inputStretch is assigned here and not added to, and the width is
// only raised to a maximum.
void TGenericDrillForm::setupNotationEntry()
{
    const TContentQuestion *question = engine()->question;
    TNotation *entry = m_notationEnter;
    engine()->questionNotation.justified = TNotationJustification::Single;
    entry->assign(engine()->questionNotation, true, false, true);
    entry->setAutoSize(true);
    entry->jazzSymbolMap = engine()->chordSymbolTexts;
    entry->playDefaultPrograms = question->PLAY_PIANO_INSTEAD;
    // Follows the change of jazzSymbolMap, so that the chord texts of the bars are not left as
    // they were under the previous question's map.
    entry->updateBarChordTexts();

    if (QPushButton *play = drillButtonBox()->button(TDrillButtonBox::PlayAnswer))
        play->setVisible(question->SHOW_PLAY_ANSWER);

    int paletteHeight = 0;
    switch (question->QUESTION_TYPE) {
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation: {
        m_chordPalettes->hide();
        m_notePalette->show();
        const GenericEditVoices voices = genericEditVoices(question->EDIT_ALLOWED_VOICES);
        m_notePalette->setVoicesEnabled(voices.first, voices.second);
        // Voices are numbered from 0 in the notation, so the first is 0 and the second 1. A stem
        // direction is set only for a voice the student may edit.
        if (voices.first)
            entry->setEditableVoiceStemDirection(0, voices.firstStem);
        if (voices.second)
            entry->setEditableVoiceStemDirection(1, voices.secondStem);
        const bool durations = question->EDIT_MODE_DURATIONS == genericDurationsEditable
                               || question->EDIT_MODE_DURATIONS == genericDurationsSingleNotes;
        // The time signature is taken from assessmentNotation, not from the notation placed on the
        // entry; the value is 0 if it has none.
        m_notePalette->selectButton(genericTimeSigLower(engine()->assessmentNotation));
        if (durations)
            m_notePalette->setButtonLayout(voices.second ? genericNotePaletteAccidentalsAndVoices
                                                         : genericNotePaletteAccidentals);
        // With pitch editing, EDIT_MODE_DURATIONS 3 selects EditingChords together with the
        // single-note option, and other values select EditingNotes. Without pitch editing the mode
        // is EditingChords whatever the durations allow.
        if (question->EDIT_MODE_PITCHES) {
            const bool singleNotes =
                question->EDIT_MODE_DURATIONS == genericDurationsSingleNotes;
            entry->setMouseMode(singleNotes ? TNotationMouseMode::EditingChords
                                            : TNotationMouseMode::EditingNotes,
                                true);
            entry->setEditOption(TNotationScore::eoChordSingleNote, singleNotes);
        } else {
            entry->setMouseMode(TNotationMouseMode::EditingChords, true);
        }
        break;
    }
    case TContentQuestion::Highlight: {
        m_chordPalettes->hide();
        m_notePalette->hide();
        // Nothing is highlighted yet; the student's clicks mark notes, or
        // bars and parts, as the question asks.
        for (int p = 0; p < entry->partCount(); ++p)
            entry->part(p)->setHighlightMode(false, question->highlightKind());
        entry->stickyPlayMode = question->highlightSelectionMask();
        entry->selectionStyle = question->highlightKind();
        entry->setMouseMode(TNotationMouseMode::SelectSticky, true);
        break;
    }
    case TContentQuestion::ChordSymbols:
        m_notePalette->hide();
        paletteHeight = setupChordPalette();
        break;
    default:
        break;
    }

    // The layout has to be current before the height and width are read from it.
    entry->relayout();
    // The chord palette is not part of this page, but its height is counted so that the window
    // asks for room for both. It is 0 for the question types without chord symbols.
    m_inputStretch = paletteHeight + entry->minimumSizeHint().height();
    int widthWish = entry->contentWidthHint(false);
    // Here the width comes from assessmentNotation, which may hold more music than the entry does
    // at first. If it is 500 wide, the wish is 500 + 100 + the random part, and another 50 is
    // added below.
    if (question->QUESTION_TYPE == TContentQuestion::NotateOnNotation)
        widthWish = engine()->assessmentNotation.scaledContentWidth() + genericUpdateExtraWidth
                    + randomInt(genericUpdateRandomWidth);
    m_wantedWidth = std::max(m_wantedWidth, widthWish + genericScoreExtraWidth);
}

// Prepares one of the two stacked palettes and tells the controller which one, through the first
// argument of setupBarChords: true for jazz, false for figured. The returned height goes into
// m_inputStretch.
int TGenericDrillForm::setupChordPalette()
{
    const TContentQuestion *question = engine()->question;
    int paletteHeight = 0;
    if (question->ENTER_CHORD_SYMBOL_TYPE != genericFiguredSymbols) {
        // Reads the map that setupNotationEntry has put into the entry, so it cannot run before
        // that assignment.
        m_jazzPalette->setupChords(m_notationEnter->jazzSymbolMap, true);
        m_chordPalettes->setCurrentIndex(PageJazzPalette);
        m_wantedWidth = std::max(m_wantedWidth,
                                 m_jazzPalette->sizeHint().width() + genericJazzPaletteExtraWidth);
        m_notationController->setupBarChords(true, question->DISPLAY_FIRST_NOTE);
        paletteHeight = m_jazzPalette->sizeHint().height();
    } else {
        // The score and the palette take their labels from the same style setting. The chord texts
        // were already made once in setupNotationEntry, so they are updated again after the
        // options change.
        const TChoProSymbolStyle style =
            TProgramSettings::instance()->chordProgressionSymbolStyle();
        m_notationEnter->chordNameOptions = TChoProButtons::labelOptions(style);
        m_notationEnter->updateBarChordTexts();
        m_figuredPalette->show();
        m_figuredPalette->setupChords({}, {}, style, m_notationEnter->keyTonality, false);
        m_chordPalettes->setCurrentIndex(PageFiguredPalette);
        m_notationController->setupBarChords(false, question->DISPLAY_FIRST_NOTE);
        paletteHeight = m_figuredPalette->sizeHint().height();
    }
    m_chordPalettes->show();
    m_wantedWidth = genericFullWidthWish;
    return paletteHeight;
}

// Moves the input from the widgets into the engine. Multiple choice and tapping need no case,
// because their state, selectedIndex and tapping, is kept in the engine already.
void TGenericDrillForm::storeAnswer()
{
    const TContentQuestion *question = libraryQuestion();
    if (!question)
        return;
    switch (question->QUESTION_TYPE) {
    case TContentQuestion::TextEntry:
        engine()->textAnswer = m_textEdit->toPlainText();
        break;
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
    case TContentQuestion::Highlight:
    case TContentQuestion::ChordSymbols: {
        TNotationScore &answer = engine()->answerNotation;
        answer.assign(*m_notationEnter, true, false, true);
        if (question->QUESTION_TYPE != TContentQuestion::Highlight
            || question->ENTER_HIGHLIGHT_TYPE != genericHighlightBarsOrParts)
            break;
        // When bars or parts are highlighted the marks belong to the measures, and they are
        // carried over one by one after the assignment. Stopping at the smaller count keeps both
        // scores within their bounds.
        const int parts = std::min(answer.partCount(), m_notationEnter->partCount());
        for (int p = 0; p < parts; ++p) {
            const TNotationPart *given = m_notationEnter->part(p);
            TNotationPart *stored = answer.part(p);
            const int measures = std::min(given->measureCount(), stored->measureCount());
            for (int m = 0; m < measures; ++m)
                stored->measureAt(m)->highlighted = given->measureAt(m)->highlighted;
        }
        break;
    }
    default:
        break;
    }
}

// An empty text means that the answer may be submitted. Storing comes first because the tests read
// the engine's values and not the widgets. Only text and multiple-choice answers are tested; a
// notation without any entry passes.
QString TGenericDrillForm::checkAnswerComplete()
{
    storeAnswer();
    const TContentQuestion *question = libraryQuestion();
    if (!question)
        return QString();
    if (question->QUESTION_TYPE == TContentQuestion::TextEntry && engine()->textAnswer.isEmpty())
        return tr("You must enter some text!");
    if (question->QUESTION_TYPE == TContentQuestion::MultipleChoice && engine()->selectedIndex < 0)
        return tr("You must click on one of the choices!");
    return QString();
}

void TGenericDrillForm::clearMyAnswer()
{
    const TContentQuestion *question = libraryQuestion();
    if (!question)
        return;
    switch (question->QUESTION_TYPE) {
    case TContentQuestion::TextEntry:
        m_textEdit->clear();
        break;
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
    case TContentQuestion::Highlight:
    case TContentQuestion::ChordSymbols:
        // Goes back to the notation the question started with, which may already contain music,
        // and sets up the palette and mouse mode again.
        setupNotationEntry();
        m_notationEnter->setFocus();
        break;
    default:
        break;
    }
}

void TGenericDrillForm::playMyAnswer()
{
    // Uses the player's current tempo, so the student's own answer sounds at the speed set for the
    // question.
    m_notationEnter->playTempo = player().tempo();
    m_notationEnter->play();
}

void TGenericDrillForm::submitAnswer()
{
    // While tapping the button is the tap key; taps arrive through eventFilter.
    if (m_tapping)
        return;
    TDrillForm::submitAnswer();
}

void TGenericDrillForm::connectInput()
{
    // The unique connection keeps a second call from doubling the signal; otherwise one key on the
    // instrument would count as two taps.
    connect(&noteHub(), &TMidiHub::noteOn, this, &TGenericDrillForm::noteOn, Qt::UniqueConnection);
    // SLOT turns the name into a string that is matched at run time, so a renamed slot would still
    // compile. The name has to be the same in disconnectInput.
    player().connectMidiCallback(this, SLOT(tapMetronomeSlot()));
}

void TGenericDrillForm::disconnectInput()
{
    disconnect(&noteHub(), &TMidiHub::noteOn, this, &TGenericDrillForm::noteOn);
    player().disconnectMidiCallback(this, SLOT(tapMetronomeSlot()));
}

// A key on the MIDI instrument is a tap in a tapping question and submits the answer in other
// questions. Which note it was makes no difference.
void TGenericDrillForm::noteOn(TNoteName noteName, int octave)
{
    Q_UNUSED(noteName)
    Q_UNUSED(octave)
    if (m_tapping) {
        tapAction();
        return;
    }
    stopListening(true);
    // Calls the base class directly, since the test for tapping in submitAnswer has already been
    // made above.
    TDrillForm::submitAnswer();
}

bool TGenericDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool tapKey = watched == submitButton() || watched == m_notationShow
                        || watched == m_notationShow->contentWidget();
    if (m_tapping && tapKey) {
        switch (event->type()) {
        // Qt reports the second press of a quick pair as a double click and not as another press,
        // so without that case fast tapping would lose every other tap.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            tapAction();
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            // A held space bar sends repeated key presses; only the first one is a tap.
            if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
                tapAction();
            break;
        }
        default:
            break;
        }
    }
    // The event goes on to its own handling either way.
    return TDrillForm::eventFilter(watched, event);
}

// Each dimension is the largest of the frame's own hint, the question's wish with margins, and the
// scaled minimum. At scale 1, with margins of 9 above and below, a wished height of 150 gives 20 +
// 18 + 150 = 188, which the minimum raises to 300 if the frame's hint is no larger.
QSize TGenericDrillForm::sizeHint() const
{
    const qreal scale = formSizeScale();
    QMargins margins;
    if (const QLayout *formLayout = layout())
        margins = formLayout->contentsMargins();
    // The frame's own hint: the preferred size is this hint from before.
    const QSize base = QFrame::sizeHint();
    const int extra = qRound(genericFormScaledMargin * scale);
    int width = std::max(base.width(), extra + margins.left() + margins.right() + m_wantedWidth);
    int height =
        std::max(base.height(), extra + margins.top() + margins.bottom() + m_wantedHeight);
    width = std::max(width, qRound(genericFormMinimumWidth * scale));
    height = std::max(height, qRound(genericFormMinimumHeight * scale));
    return QSize(width, height);
}
