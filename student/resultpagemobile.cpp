/*
 * Builds one reusable result page and passes a topic's calls on to the stacked page that shows the
 * result. A result runs in a fixed order: reset() takes the drill and clears what the last one
 * left, a show method picks the page, further calls fill it and store what can be played, and
 * present() reads the drill's verdict, styles the title, sizes the page and emits active(). Play
 * buttons and clicks on bound notations both end in play(), which leaves the work to the playback
 * object. Continue stops the sound and emits finished().
 */
#include "student/resultpagemobile.h"

#include "core/formutilities.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultguitarchordspage.h"
#include "student/resultimagespage.h"
#include "student/resultonescorepage.h"
#include "student/resultpagewidgets.h"
#include "student/resulttwoscorepage.h"
#include "widgets/labelwidget.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The title's least width after a reset, so that "Correct!" and "Incorrect
// Answer" do not make the page jump.
constexpr int correctTextResetMinWidth = 400;
constexpr int replayButtonMinWidth = 100;
constexpr int messagePageMinWidth = 500;
constexpr int topWidgetMinWidth = 400;
constexpr int topWidgetMinHeight = 340;
constexpr int bottomRowSpacing = 2;
// The drill's message that needs no caption over a topic's page.
const char *const plainIncorrectMessage = "Incorrect.";

// The first pair marks the verdict in the title. The second marks the chord boxes and the two
// scores; the scores change to the small pair when their captions are small.
const char *const correctTickImage = ":/images/correcttick.png";
const char *const incorrectCrossImage = ":/images/incorrectcross.png";
const char *const tickImage = ":/images/tick.png";
const char *const crossImage = ":/images/cross.png";
const char *const tickSmallImage = ":/images/tick_small.png";
const char *const crossSmallImage = ":/images/cross_small.png";

// The page's own look; the selectors test its dynamic properties "mobile",
// "correct" and "scoreTwoCaptionSmall".
const char *const pageStyleSheet = R"(
[mobile=true] #resultFrame { border: 4px solid black; border-radius: 10px; background: white; padding: 9px; }
[mobile=false] #resultFrame { border: 0px; border-radius: 0px; background: white; padding: 9px; }
#titleFrame { padding: 0px 5px; }
[mobile=true] #imageTickCross { background: transparent; min-width: 113px; min-height: 113px; padding-right: 20px; }
[mobile=false] #imageTickCross { background: transparent; min-width: 64px; min-height: 64px; padding-right: 20px; }
#correctText { font: bold 36px; color: red; }
[mobile=true][correct=true] #correctText { color: green; }
[mobile=false][correct=true] #correctText { color: #66CC00; }
#divider { background: transparent; background-position: center; background-repeat: no-repeat; background-image: url(:/images/horizontaldividergradientbar_down.png); min-width: 647px; min-height: 17px; }
#btnYesMobile { min-width: 300px; margin: 25px 0px; }
#btnYesDesktop { min-width: 150px; }
#pageTwoScoreFrame { background: white; padding: 0px 40px; }
#scoreTwoTopIcon, #guitabCorrectIcon, #scoreTwoBottomIcon, #guitabYourAnswerIcon { background: transparent; min-width: 43px; min-height: 38px; }
[scoreTwoCaptionSmall=true] #scoreTwoTopIcon, [scoreTwoCaptionSmall=true] #scoreTwoBottomIcon { min-width: 25px; min-height: 22px; }
#scoreTwoTopCaption, #scoreTwoBottomCaption, #guitabCorrectLabel, #guitabYourAnswerLabel { font: bold 24px; }
[scoreTwoCaptionSmall=true] #scoreTwoTopCaption, [scoreTwoCaptionSmall=true] #scoreTwoBottomCaption, #scoreOneMessage, #scoreOneTapCounts { font-size: 16px; }
#scoreOneMessageBottom, #scoreTwoMessageBottom { font: bold 24px; padding-top: 20px; padding-bottom: 20px; }
#customWidgetCaption { padding: 0px 40px; font: bold 24px; }
#pageImages QLabel { font-size: 36px; }
[mobile="false"] #pageImages QLabel { font-size: 18px; }
#pageImagesFrame { padding: 0px 40px; }
#pageMessage QLabel { font-size: 24px; }
#btnPlayQuestion, #btnPlayCorrectAnswer, #btnPlayUserAnswer { min-width: 120px; }
)";

// Auto default is off so that, inside a dialog, Enter does not trigger a play or replay button
// that happens to have the focus; makeContinueButton() turns it on again for Continue. The object
// name matters beyond debugging: the style sheet's selectors and findChild() go by it.
QPushButton *makeButton(const char *objectName, const char *style, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("style", QLatin1String(style));
    button->setAutoDefault(false);
    return button;
}

QPushButton *makeContinueButton(const char *objectName, QWidget *parent)
{
    QPushButton *button = makeButton(objectName, "btnSubmit", parent);
    button->setProperty("no-add-image", true);
    button->setAutoDefault(true);
    button->setDefault(true);
    return button;
}

void setLabelImage(TLabelWidget *label, const char *image)
{
    label->setImageName(QLatin1String(image));
}

} // namespace

// Builds from the top down: title, stack of pages, button rows. buildButtonRows() asks m_pages for
// its parent, so the stack has to exist by then. retranslateUi() and reset() use widgets that the
// builders made and therefore come last.
TResultPageMobile::TResultPageMobile(QWidget *parent) : QFrame(parent)
{
    // The page filters its own events too, so a reserved space bar is stopped here as well as on
    // the child widgets that event() registers.
    installEventFilter(this);
    setObjectName(QStringLiteral("TResultPageMobile"));
    resize(825, 523);
    // Set before the style sheet, whose selectors test these properties, so that the widgets are
    // styled from a defined state at once.
    for (const char *property : {"scoreTwoCaptionSmall", "imagesCaptionSmall", "correct", "mobile"})
        setProperty(property, false);
    clearMobileProperty(this);
    setStyleSheet(QLatin1String(pageStyleSheet));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *resultFrame = new QFrame(this);
    resultFrame->setObjectName(QStringLiteral("resultFrame"));
    resultFrame->setFrameShape(QFrame::StyledPanel);
    resultFrame->setFrameShadow(QFrame::Raised);
    grid->addWidget(resultFrame, 1, 0);
    auto *frameLayout = new QVBoxLayout(resultFrame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_2"));

    buildTitle(frameLayout);
    auto *topWidget = new QWidget(resultFrame);
    topWidget->setObjectName(QStringLiteral("topWidget"));
    topWidget->setMinimumSize(topWidgetMinWidth, topWidgetMinHeight);
    // Containers only: the pages keep their own margins.
    auto *topLayout = new QHBoxLayout(topWidget);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *correctPages = new QWidget(topWidget);
    correctPages->setObjectName(QStringLiteral("correctPagesWidget"));
    auto *pagesLayout = new QVBoxLayout(correctPages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(correctPages);
    m_pages->setObjectName(QStringLiteral("pages"));
    pagesLayout->addWidget(m_pages);
    topLayout->addWidget(correctPages);
    frameLayout->addWidget(topWidget, 1);

    buildMessagePage();
    m_oneScore = new TResultOneScorePage(m_pages);
    // The scores of both score pages report to one slot, which finds the clicked score through
    // sender().
    connect(m_oneScore->score(), &TNotation::Clicked, this, &TResultPageMobile::notation_clicked);
    m_pages->addWidget(m_oneScore);
    m_twoScore = new TResultTwoScorePage(m_pages);
    for (TNotation *score : {m_twoScore->top(), m_twoScore->bottom()})
        connect(score, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked);
    m_pages->addWidget(m_twoScore);
    m_images = new TResultImagesPage(m_pages);
    m_pages->addWidget(m_images);
    m_guitarChords = new TResultGuitarChordsPage(m_pages);
    m_pages->addWidget(m_guitarChords);
    // The first widget added to a stack becomes its current one, so without this the page would
    // open on the message page.
    m_pages->setCurrentWidget(m_images);
    buildButtonRows(frameLayout);

    retranslateUi();
    reset(nullptr);
}

// Lays out the tick or cross, the verdict and the divider above the pages. The frame starts as a
// child of the page and moves under the result frame when frameLayout takes it in.
void TResultPageMobile::buildTitle(QVBoxLayout *frameLayout)
{
    auto *titleFrame = new QFrame(this);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setFrameShape(QFrame::NoFrame);
    auto *titleLayout = new QVBoxLayout(titleFrame);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, row->contentsMargins().top(), 0, 0);
    m_imageTickCross = makeResultIcon("imageTickCross", titleFrame);
    m_correctText = new QLabel(titleFrame);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    QFont bold = m_correctText->font();
    bold.setWeight(QFont::Bold);
    m_correctText->setFont(bold);
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The touch layout's Continue; this layout's is below the pages.
    auto *yesMobile = makeContinueButton("btnYesMobile", titleFrame);
    // Hidden, but still needed: retranslateButtons() counts on finding it by its object name, so a
    // new name has to change there and in setContinueText() too.
    yesMobile->hide();
    row->addWidget(m_imageTickCross);
    row->addWidget(m_correctText);
    row->addStretch();
    row->addWidget(yesMobile);
    titleLayout->addLayout(row);
    auto *divider = new QLabel(titleFrame);
    divider->setObjectName(QStringLiteral("divider"));
    titleLayout->addWidget(divider);
    frameLayout->addWidget(titleFrame);
}

void TResultPageMobile::buildMessagePage()
{
    m_pageMessage = new QWidget(m_pages);
    m_pageMessage->setObjectName(QStringLiteral("pageMessage"));
    auto *layout = new QGridLayout(m_pageMessage);
    m_messageText = makeResultLabel("messageText", m_pageMessage);
    m_messageText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_messageText, 0, 0);
    m_pages->addWidget(m_pageMessage);
}

// Makes the two rows below the pages and connects their buttons. Both rows start under the stack's
// parent and become children of the result frame when frameLayout takes them in, which also puts
// them under the widget that holds the pages.
void TResultPageMobile::buildButtonRows(QVBoxLayout *frameLayout)
{
    QWidget *frame = m_pages->parentWidget();
    auto *yesWidget = new QWidget(frame);
    yesWidget->setObjectName(QStringLiteral("btnYesDesktopWidget"));
    auto *yesRow = new QHBoxLayout(yesWidget);
    // The three play buttons serve every page, so they sit in this row.
    m_playQuestion = makeButton("btnPlayQuestion", "btnBlank", yesWidget);
    m_playCorrectAnswer = makeButton("btnPlayCorrectAnswer", "btnBlank", yesWidget);
    m_playUserAnswer = makeButton("btnPlayUserAnswer", "btnBlank", yesWidget);
    m_continue = makeContinueButton("btnYesDesktop", yesWidget);
    m_replayQuestion = makeButton("btnReplayQuestion", "btnBlank", yesWidget);
    m_replayAnswer = makeButton("btnReplayAnswer", "btnBlank", yesWidget);
    m_replaySinging = makeButton("btnReplaySinging", "btnBlank", yesWidget);
    for (QPushButton *play : {m_playQuestion, m_playCorrectAnswer, m_playUserAnswer})
        yesRow->addWidget(play);
    // The stretch keeps the play buttons at the left edge and pushes Continue and the replay
    // buttons to the right.
    yesRow->addStretch();
    yesRow->addWidget(m_continue);
    for (QPushButton *replay : {m_replayQuestion, m_replayAnswer, m_replaySinging}) {
        replay->setMinimumWidth(replayButtonMinWidth);
        yesRow->addWidget(replay);
    }
    frameLayout->addWidget(yesWidget);

    m_bottomWidget = new QWidget(frame);
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    auto *bottomRow = new QHBoxLayout(m_bottomWidget);
    bottomRow->setSpacing(bottomRowSpacing);
    auto *boxes = new QWidget(m_bottomWidget);
    boxes->setObjectName(QStringLiteral("correctMetronomeWidget"));
    auto *boxesLayout = new QVBoxLayout(boxes);
    boxesLayout->setSpacing(0);
    m_showMessageForCorrect = new QCheckBox(boxes);
    m_showMessageForCorrect->setObjectName(QStringLiteral("showMessageForCorrect"));
    // Holds only until reset() gets a drill, whose showCorrectFeedback() then decides.
    m_showMessageForCorrect->setChecked(true);
    m_playMetronome = new QCheckBox(boxes);
    m_playMetronome->setObjectName(QStringLiteral("playMetronome"));
    boxesLayout->addWidget(m_showMessageForCorrect);
    boxesLayout->addWidget(m_playMetronome);
    m_zoomIn = new QToolButton(m_bottomWidget);
    m_zoomIn->setObjectName(QStringLiteral("btnZoomInNotation"));
    m_zoomOut = new QToolButton(m_bottomWidget);
    m_zoomOut->setObjectName(QStringLiteral("btnZoomOutNotation"));
    bottomRow->addWidget(boxes);
    bottomRow->addStretch();
    bottomRow->addWidget(m_zoomIn);
    bottomRow->addWidget(m_zoomOut);
    bottomRow->addStretch();
    frameLayout->addWidget(m_bottomWidget);

    connect(m_continue, &QPushButton::clicked, this, &TResultPageMobile::btnYes_clicked);
    connect(m_playQuestion, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnPlayQuestion_clicked);
    connect(m_playCorrectAnswer, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnPlayCorrectAnswer_clicked);
    connect(m_playUserAnswer, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnPlayUserAnswer_clicked);
    connect(m_replayQuestion, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnReplayQuestion_clicked);
    connect(m_replayAnswer, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnReplayAnswer_clicked);
    connect(m_replaySinging, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnReplaySinging_clicked);
    // The clicked signal, unlike toggled, is not sent for setChecked(), so reset() can set the box
    // without writing the value back to the drill.
    connect(m_showMessageForCorrect, &QCheckBox::clicked, this,
            &TResultPageMobile::on_showMessageForCorrect_clicked);
    connect(m_zoomIn, &QToolButton::clicked, this,
            &TResultPageMobile::on_btnZoomInNotation_clicked);
    connect(m_zoomOut, &QToolButton::clicked, this,
            &TResultPageMobile::on_btnZoomOutNotation_clicked);
}

// Swallows the space bar while a topic has it reserved, so that it does not press the focused
// Continue button. Press and release are both caught, because a Qt button goes down on the press
// and clicks on the release. Other keys and events take their usual way.
bool TResultPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (m_spaceBarReserved
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QFrame::eventFilter(watched, event);
}

// Calls retranslateButtons() and not retranslateUi(), which would overwrite the verdict and the
// message on show with its placeholder texts.
void TResultPageMobile::changeEvent(QEvent *event)
{
    // The page outlives a switch of language: its own buttons take the new
    // one, and what a result sets (verdict, captions, a runner's Continue)
    // comes in it with the next result.
    if (event->type() == QEvent::LanguageChange)
        retranslateButtons();
    QFrame::changeEvent(event);
}

bool TResultPageMobile::event(QEvent *event)
{
    // Widgets placed on the page are watched as well.
    if (event->type() == QEvent::ChildAdded) {
        // This event can arrive while the child is still being constructed, so nothing is asked of
        // it but isWidgetType(), which already answers correctly then. The event comes for direct
        // children only; widgets deeper in the tree do not get the filter this way.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    return QFrame::event(event);
}

void TResultPageMobile::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must match exactly: with Alt held as well, nothing happens here. The tests run
    // from left to right, so the password is asked for only when a drill is set, and the
    // information appears only after that call returned true. The event goes on to QFrame in
    // either case.
    if (event->key() == Qt::Key_F12 && event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)
        && m_drill && TDrill::askDrillInformationPassword(this))
        m_drill->showDrillInformation(this);
    QFrame::keyPressEvent(event);
}

void TResultPageMobile::setMessageVisible(bool visible)
{
    m_messageText->setVisible(visible);
}

// Takes the page back to a neutral state before a topic fills it, because the same widgets serve
// one result after another. A null drill is accepted, as in the constructor: the feedback box then
// keeps its state, and the other methods test m_drill before they read from it. The pointer is
// stored and not deleted here, so the drill has to live for as long as the page may use it.
void TResultPageMobile::reset(TDrill *drill)
{
    m_drill = drill;
    m_spaceBarReserved = false;
    m_correctTextMinWidth = correctTextResetMinWidth;
    m_playFeedbackSound = true;
    // With (-1, -1) present() fits the page to its content through adjustSize(); (0, 0) would make
    // it keep the size it has.
    m_preferredDialogSize = QSize(-1, -1);
    m_scoreTwoCaptionsSmall = false;
    m_playback.clear();
    // showPlayableButtons() can only show buttons, so they are hidden here; otherwise those of the
    // last result would stay.
    setPlayButtonsVisible(false, false, false);
    removeCustomPage();
    if (m_drill) {
        m_showMessageForCorrect->setChecked(m_drill->showCorrectFeedback());
        m_showMessageForCorrect->setVisible(!m_drill->isTest);
    }
    m_messageText->clear();
    // An earlier result may have hidden these, and a topic that says nothing about them expects to
    // find them shown.
    for (QWidget *shown : {static_cast<QWidget *>(m_twoScore->topCaption()),
                           static_cast<QWidget *>(m_twoScore->topIcon()),
                           static_cast<QWidget *>(m_twoScore->bottomIcon()),
                           static_cast<QWidget *>(m_twoScore->bottom())})
        shown->show();
    setScoreTwoCaptions(tr("Correct Answer"), tr("Your Answer"));
    setProperty("scoreTwoCaptionSmall", false);
    setPlayMetronomeVisible(false);
    // These appear only when a topic asks for them, or, in the case of the bottom row, when a
    // score page becomes current.
    for (QWidget *hidden :
         {static_cast<QWidget *>(m_twoScore->message()),
          static_cast<QWidget *>(m_twoScore->messageBottom()),
          static_cast<QWidget *>(m_oneScore->messageBottom()), m_bottomWidget,
          static_cast<QWidget *>(m_replayAnswer), static_cast<QWidget *>(m_replayQuestion),
          static_cast<QWidget *>(m_replaySinging)})
        hidden->hide();
    // Continue lies deeper in the tree, where event() does not reach it, so it gets the space bar
    // filter by hand. Repeating this at each reset does not pile up filters: Qt keeps one entry
    // and moves it to the front.
    m_continue->installEventFilter(this);
}

// Keeps both Continue buttons alike, the one below the pages and the hidden one in the title.
void TResultPageMobile::setContinueText(const QString &text)
{
    m_continue->setText(text);
    if (auto *yesMobile = findChild<QPushButton *>(QStringLiteral("btnYesMobile")))
        yesMobile->setText(text);
}

// The last call for a result: turns the drill's flags into title, pictures and sound, then fits
// the page and announces it. Does nothing without a drill. Example: with answerCorrect false and
// evaluateAnswerLater true, positive is true, so the title gets the tick and the green style, no
// sound is played, and the text reads "Teacher will evaluate".
void TResultPageMobile::present()
{
    if (!m_drill)
        return;
    const bool correct = m_drill->answerCorrect;
    const bool teacherEvaluates = m_drill->evaluateAnswerLater;
    const bool positive = correct || teacherEvaluates;
    // The label is restyled only when the flag changes. The first result is compared with the
    // false that the constructor set, so a wrong first answer needs no restyling.
    const QVariant shown = property("correct");
    if (!shown.isValid() || shown.toBool() != positive) {
        setProperty("correct", positive);
        // The style sheet's colour follows the property.
        m_correctText->style()->unpolish(m_correctText);
        m_correctText->style()->polish(m_correctText);
    }
    setLabelImage(m_imageTickCross, positive ? correctTickImage : incorrectCrossImage);
    const bool small = m_scoreTwoCaptionsSmall;
    // The pictures are picked here and not in setScoreTwoCaptionsSmall(), so a change of caption
    // size reaches them only with the next present().
    setLabelImage(m_twoScore->topIcon(), small ? tickSmallImage : tickImage);
    setLabelImage(m_twoScore->bottomIcon(), small ? crossSmallImage : crossImage);
    m_guitarChords->setIcons(QLatin1String(tickImage), QLatin1String(crossImage));
    // An answer left to the teacher has no verdict to sound yet. randomAnswerSound() may also
    // return nothing, and then the result stays silent.
    if (m_playFeedbackSound && !teacherEvaluates) {
        const QByteArray sound = TProgramSettings::instance()->randomAnswerSound(correct);
        if (!sound.isEmpty())
            TAudioSystem::instance()->playSoundData(sound);
    }
    // The value is 400 after a reset. showCustomPage() sets it to 0, and then the label's minimum
    // width is left alone.
    if (m_correctTextMinWidth > 0)
        m_correctText->setMinimumWidth(m_correctTextMinWidth);
    if (correct)
        m_correctText->setText(tr("Correct!"));
    else if (teacherEvaluates)
        m_correctText->setText(tr("Teacher will evaluate"));
    else
        m_correctText->setText(tr("Incorrect Answer"));

    QWidget *current = m_pages->currentWidget();
    if (current == m_twoScore) {
        for (TNotation *score : {m_twoScore->top(), m_twoScore->bottom()}) {
            // isHidden() asks whether the score itself was hidden. isVisible() would also be false
            // as long as the whole page is not on screen yet, and then both scores would be
            // skipped.
            if (score->isHidden())
                continue;
            // Without a scroll bar the score has to be tall enough for its content, so its minimum
            // height follows contentHeightHint(). The argument depends on the number of bars: 1
            // bar passes false, 2 bars pass true.
            score->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            score->setMinimumHeight(score->contentHeightHint(score->barCount() > 1));
        }
    } else if (current == m_oneScore) {
        // A topic may change the message after the page was reset, so whether it shows is settled
        // only now.
        m_oneScore->showMessageIfAny();
    }
    // With the focus and the default on Continue, both Space and Enter move on, unless the topic
    // has reserved the space bar.
    m_continue->setFocus(Qt::OtherFocusReason);
    m_continue->setDefault(true);
    QObject *searched = current ? static_cast<QObject *>(current) : this;
    for (TNotation *notation : searched->findChildren<TNotation *>()) {
        // isVisibleTo(this) tells whether the notation would show once the page does, so it also
        // works before the page is on screen. Only notations still set to Multi are changed and
        // laid out again.
        if (notation->isVisibleTo(this) && notation->justified == TNotationJustification::Multi) {
            notation->justified = TNotationJustification::Single;
            notation->relayout();
        }
    }
    if (m_preferredDialogSize != QSize(0, 0))
        adjustSize();
    // Emitted last, when texts, heights and size are set, so that a listener finds the page ready
    // to show.
    emit active();
}

// The first two texts are placeholders for the constructor; present() and showMessagePage()
// replace them.
void TResultPageMobile::retranslateUi()
{
    m_correctText->setText(tr("Incorrect Answer"));
    m_messageText->setText(tr("TextLabel"));
    retranslateButtons();
}

// Runs from the constructor and at each change of language. It puts the standard texts back on the
// buttons, also where setContinueText() or setPlayButtonTexts() had set others. Both Continue
// buttons have to exist before the first call.
void TResultPageMobile::retranslateButtons()
{
    // The key is translated like a text, so it may be another letter in another language.
    const QKeySequence yes(tr("Y"));
    for (QPushButton *button :
         {m_continue, findChild<QPushButton *>(QStringLiteral("btnYesMobile"))}) {
        button->setText(tr("&Continue"));
        // Has to follow setText(), which sets the shortcut from the mnemonic in the text, Alt+C
        // for "&Continue", and would replace the Y.
        button->setShortcut(yes);
    }
    m_playQuestion->setText(tr("Play question"));
    m_playCorrectAnswer->setText(tr("Play correct answer"));
    m_playUserAnswer->setText(tr("Play my answer"));
    m_replayQuestion->setText(tr("Play Question"));
    m_replayAnswer->setText(tr("Play Your Answer"));
    m_replaySinging->setText(tr("Play Singing"));
    m_showMessageForCorrect->setText(tr("Show message for correct answers"));
    m_playMetronome->setText(tr("Metronome"));
}

// The sound stops first, so that nothing plays on while the receivers of finished() take over.
void TResultPageMobile::btnYes_clicked()
{
    TAudioSystem::instance()->stopAll();
    emit finished(1);
}

// The choice goes to the drill at once. Without a drill the click changes nothing but the box.
void TResultPageMobile::on_showMessageForCorrect_clicked(bool checked)
{
    if (m_drill)
        m_drill->setShowCorrectFeedback(checked);
}

// Empty on pages that are not score pages, so the zoom slots loop over nothing there. For the
// two-score page both scores are returned, a hidden bottom one included, so the two get the same
// zoom steps.
QList<TNotation *> TResultPageMobile::zoomedNotations() const
{
    if (m_pages->currentWidget() == m_oneScore)
        return {m_oneScore->score()};
    if (m_pages->currentWidget() == m_twoScore)
        return {m_twoScore->top(), m_twoScore->bottom()};
    return {};
}

void TResultPageMobile::on_btnZoomInNotation_clicked()
{
    for (TNotation *notation : zoomedNotations())
        notation->zoomIn();
}

void TResultPageMobile::on_btnZoomOutNotation_clicked()
{
    for (TNotation *notation : zoomedNotations())
        notation->zoomOut();
}

// The show methods switch pages through here, so that the zoom buttons and the bottom row fit the
// page. Showing the row does not bring back a metronome box hidden by
// setPlayMetronomeVisible(false): a child that was hidden itself stays hidden when its parent is
// shown.
void TResultPageMobile::makeCurrent(QWidget *page, bool zoomable)
{
    m_pages->setCurrentWidget(page);
    m_zoomIn->setVisible(zoomable);
    m_zoomOut->setVisible(zoomable);
    // The zoom, feedback and metronome row serves the score pages only.
    m_bottomWidget->setVisible(zoomable);
}

// Works out from the page whether zoom applies: true for the two pages with scores, false for the
// others, for example the images page.
void TResultPageMobile::showStackedPage(QWidget *page)
{
    makeCurrent(page, page == m_oneScore || page == m_twoScore);
}

// ---- Message page ----

void TResultPageMobile::showMessagePage(const QString &text, Qt::Alignment alignment)
{
    // Keeps a short message from making the page narrower than 500 pixels.
    m_pageMessage->setMinimumWidth(messagePageMinWidth);
    makeCurrent(m_pageMessage, false);
    m_messageText->setText(text);
    m_messageText->setAlignment(alignment);
}

// ---- One-score page ----

void TResultPageMobile::showOneScorePage(int timeSig, int, const QString &beatGrouping,
                                         const QString &beamGrouping)
{
    // Resets the score and puts the drill's assessment text above it, or an empty text without a
    // drill. The calls that add parts and taps have to come after this one, as it resets the score
    // they fill.
    makeCurrent(m_oneScore, true);
    m_oneScore->reset(timeSig, beatGrouping, beamGrouping,
                      m_drill ? m_drill->assessmentText : QString());
}

void TResultPageMobile::addScoreOnePart(const QString &caption, const QList<TMidiPlayNote> &notes,
                                        int clef, const TKeySignature &key, int staffLines)
{
    m_oneScore->addPart(caption, notes, clef, key, staffLines);
}

void TResultPageMobile::addScoreOnePartCopy(const QString &caption, const TNotationPart *source)
{
    m_oneScore->addPartCopy(caption, source);
}

void TResultPageMobile::setScoreOneMessage(const QString &text)
{
    m_oneScore->setMessage(text);
}

void TResultPageMobile::setScoreOneMessageBottom(const QString &text)
{
    m_oneScore->setMessageBottom(text);
}

void TResultPageMobile::setScoreOneTaps(const QList<TTapItem> &taps, const TTapTally &counts)
{
    m_oneScore->setTaps(taps, counts);
}

// Part 1 comes first here, part 0 second. Both lists have the same type, so swapped arguments
// compile and put the taps on the wrong part.
void TResultPageMobile::setScoreOneTapsTwoParts(const QList<TTapItem> &tapsPart1,
                                                const QList<TTapItem> &tapsPart0,
                                                const TTapTally &counts)
{
    m_oneScore->setTapsTwoParts(tapsPart1, tapsPart0, counts);
}

bool TResultPageMobile::isOneScorePageCurrent() const
{
    return m_pages->currentWidget() == m_oneScore;
}

// ---- Two-score page ----

void TResultPageMobile::showTwoScorePage()
{
    // Takes the message from the drill and goes back to the large captions, so a topic that wants
    // small ones has to ask for them after this call.
    makeCurrent(m_twoScore, true);
    m_twoScore->reset(m_drill ? m_drill->assessmentText : QString());
    setScoreTwoCaptionsSmall(false);
}

void TResultPageMobile::setScoreTwoCaptions(const QString &top, const QString &bottom)
{
    m_twoScore->setCaptions(top, bottom);
}

void TResultPageMobile::setScoreTwoCaptionsVisible(bool visible)
{
    m_twoScore->setCaptionsVisible(visible);
}

// Switches between two sizes of caption and icon: the captions go from 24 to 16 pixels, the icons'
// minimum from 43 x 38 to 25 x 22. The property selects the rules in the style sheet, while the
// member tells present() which pictures to load, so both have to be set together.
void TResultPageMobile::setScoreTwoCaptionsSmall(bool small)
{
    m_scoreTwoCaptionsSmall = small;
    setProperty("scoreTwoCaptionSmall", small);
    // The style sheet's sizes follow the property.
    for (QWidget *styled : {static_cast<QWidget *>(m_twoScore->topCaption()),
                            static_cast<QWidget *>(m_twoScore->bottomCaption()),
                            static_cast<QWidget *>(m_twoScore->topIcon()),
                            static_cast<QWidget *>(m_twoScore->bottomIcon())}) {
        // Qt does not evaluate property selectors again when a property changes; taking the style
        // off and putting it back makes it do so.
        styled->style()->unpolish(styled);
        styled->style()->polish(styled);
    }
}

void TResultPageMobile::setScoreTwoBottomVisible(bool visible)
{
    m_twoScore->setBottomVisible(visible);
}

void TResultPageMobile::setScoreTwoIconsVisible(bool visible)
{
    m_twoScore->setIconsVisible(visible);
}

void TResultPageMobile::setScoreTwoMessageBottom(const QString &text)
{
    m_twoScore->setMessageBottom(text);
}

void TResultPageMobile::setScoreTwoStretch(int kind)
{
    m_twoScore->setStretch(kind);
}

void TResultPageMobile::fillTwoScores(const QList<TMidiPlayNote> &topNotes,
                                      const QList<TMidiPlayNote> &bottomNotes,
                                      const TKeySignature &key, int clef, int timeSig)
{
    m_twoScore->fillScores(topNotes, bottomNotes, key, clef, timeSig);
}

void TResultPageMobile::addTwoScorePart(bool top, const QList<TMidiPlayNote> &notes, int clef,
                                        const TKeySignature &key)
{
    m_twoScore->addPart(top, notes, clef, key);
}

void TResultPageMobile::setTwoScoreNotes(bool upper, const QList<TMidiPlayNote> &notes,
                                         int clef, const TKeySignature &key)
{
    m_twoScore->setNotes(upper, notes, clef, key);
}

// The lists run top score first and part 0 before part 1. They share one type, so the compiler
// does not catch a swapped pair. Unlike fillTwoScores(), this takes no clef.
void TResultPageMobile::fillTwoScoresTwoParts(const QList<TMidiPlayNote> &topPart0,
                                              const QList<TMidiPlayNote> &topPart1,
                                              const QList<TMidiPlayNote> &bottomPart0,
                                              const QList<TMidiPlayNote> &bottomPart1,
                                              const TKeySignature &key, int timeSig)
{
    m_twoScore->fillScoresTwoParts(topPart0, topPart1, bottomPart0, bottomPart1, key, timeSig);
}

// Sets the message of the two-score page only; the one-score page has setScoreOneMessage().
void TResultPageMobile::setDrillMessage(const QString &text)
{
    m_twoScore->setMessage(text);
}

// ---- Guitar symbols page ----

void TResultPageMobile::showGuitarSymbolsPage(const QString &correctCaption,
                                              const QStringList &correctFrets,
                                              const QString &answerCaption,
                                              const QStringList &answerFrets)
{
    makeCurrent(m_guitarChords, false);
    // The student's box is left out only when a drill is set and its answer is correct. Without a
    // drill the answer counts as wrong, and both boxes show.
    const bool wrong = !m_drill || !m_drill->answerCorrect;
    m_guitarChords->fill(correctCaption, correctFrets, answerCaption, answerFrets, wrong);
}

TGuitarTab *TResultPageMobile::guitabCorrect() const
{
    return m_guitarChords->correct();
}

TGuitarTab *TResultPageMobile::guitabYourAnswer() const
{
    return m_guitarChords->yourAnswer();
}

// ---- Images page ----

void TResultPageMobile::showImagesPage()
{
    // Clearing takes the frame's layout away as well, so texts and pictures added now would be
    // ignored: one of the two setImagesLayout methods has to be called first.
    makeCurrent(m_images, false);
    m_images->clear();
}

void TResultPageMobile::setImagesLayoutHorizontal()
{
    m_images->setLayoutHorizontal();
}

void TResultPageMobile::setImagesLayoutVertical()
{
    m_images->setLayoutVertical();
}

void TResultPageMobile::addImageText(const QString &text, Qt::Alignment alignment)
{
    m_images->addText(text, alignment);
}

void TResultPageMobile::addImage(const QPixmap &pixmap, const QString &caption)
{
    m_images->addImage(pixmap, caption);
}

void TResultPageMobile::addImagesSpacerVertical()
{
    m_images->addSpacerVertical();
}

void TResultPageMobile::addImagesSpacerHorizontal()
{
    m_images->addSpacerHorizontal();
}

// Widgets that a caller puts in this frame are deleted by the next showImagesPage() or change of
// layout, so pointers to them must not be kept beyond that.
QFrame *TResultPageMobile::imagesFrame() const
{
    return m_images->frame();
}

// ---- Custom pages ----

void TResultPageMobile::showCustomPage(QWidget *page, const QString &caption)
{
    // Puts a topic's own widget in the stack, under a caption when there is one. The page must not
    // be null, and it changes hands: the stack becomes its parent, directly or through a
    // container, and removeCustomPage() deletes it later. The previous custom page goes first, so
    // the stack holds one at most.
    removeCustomPage();
    QString shown = caption;
    // Without a caption, a wrong answer borrows the drill's message. "Incorrect." is dropped,
    // while "Incorrect. Listen again." would be shown, because the comparison is with the whole
    // text.
    if (shown.isEmpty() && m_drill && !m_drill->answerCorrect) {
        const QString message = m_drill->assessmentText;
        if (message != QLatin1String(plainIncorrectMessage))
            shown = message;
    }
    QWidget *added = page;
    if (!shown.isEmpty()) {
        auto *container = new QWidget(m_pages);
        container->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(shown, container);
        label->setObjectName(QStringLiteral("customWidgetCaption"));
        label->setWordWrap(true);
        layout->addWidget(label);
        // A page of fixed height is held at the top left at its own size; without the alignment it
        // would be centred in the spare height. Other pages fill the room below the caption.
        if (page->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
            layout->addWidget(page, 1, Qt::AlignLeft | Qt::AlignTop);
        else
            layout->addWidget(page);
        // From here on the container stands for the page: it is what goes in and out of the stack,
        // and the topic's widget is deleted with it as its child.
        added = container;
    }
    m_pages->addWidget(added);
    m_customPage = added;
    makeCurrent(added, false);
    m_correctTextMinWidth = 0;
    // The page may be a notation itself or hold one further down. In the second case the first one
    // that findChild() meets is connected, and clicks on it reach the same slot as those on the
    // built-in scores.
    TNotation *notation = qobject_cast<TNotation *>(page);
    if (!notation)
        notation = page->findChild<TNotation *>();
    if (notation)
        connect(notation, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked,
                Qt::UniqueConnection);
}

// Does nothing when there is no custom page. removeWidget() takes the page out of the stack's
// layout but leaves the stack as its parent, so the parent is cleared separately; hiding comes
// first because a widget without a parent is a window of its own. deleteLater() waits for the
// event loop, so a handler of the page that led here can still finish. Clearing the pointer turns
// a second call into a no-op.
void TResultPageMobile::removeCustomPage()
{
    if (!m_customPage)
        return;
    m_pages->removeWidget(m_customPage);
    m_customPage->hide();
    m_customPage->setParent(nullptr);
    m_customPage->deleteLater();
    m_customPage.clear();
}

int TResultPageMobile::frameExtraHeight()
{
    // The height the form needs around a topic's page, before scaling.
    constexpr int resultFrameExtraHeight = 200;
    // The cast cuts off the fraction: a scale of 1.25 gives 250, a scale of 1.333 gives 266.
    return int(resultFrameExtraHeight * formSizeScale());
}

// ---- Playback ----

void TResultPageMobile::showPlayableButtons()
{
    // Runs after a source has been stored in m_playback and shows the button of each role that now
    // has something to play. Buttons already shown stay, so sources set by several calls add up.
    const std::pair<Role, QPushButton *> buttons[] = {
        {TResultPlayback::UserAnswerRole, m_playUserAnswer},
        {TResultPlayback::QuestionRole, m_playQuestion},
        {TResultPlayback::CorrectAnswerRole, m_playCorrectAnswer}};
    for (const auto &[role, button] : buttons) {
        if (m_playback.hasSomethingToPlay(role))
            button->show();
    }
}

// The order of the arguments is answer, question, correct answer, which differs from the order in
// the row: question, correct answer, answer. setPlayButtonTexts() takes its texts in the same
// order as here.
void TResultPageMobile::setPlayButtonsVisible(bool userAnswer, bool question, bool correctAnswer)
{
    m_playUserAnswer->setVisible(userAnswer);
    m_playQuestion->setVisible(question);
    m_playCorrectAnswer->setVisible(correctAnswer);
}

void TResultPageMobile::setPlayButtonTexts(const QString &userAnswer, const QString &question,
                                           const QString &correctAnswer)
{
    m_playUserAnswer->setText(userAnswer);
    m_playQuestion->setText(question);
    m_playCorrectAnswer->setText(correctAnswer);
}

// Lets clicks on the notation select what to play, with the play indicator off. A negative part
// stands for the whole score: -1 gives pmAll, 0 gives pmPart. A null notation is ignored.
void TResultPageMobile::prepareNotation(TNotation *notation, int part)
{
    if (!notation)
        return;
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    notation->setPlayIndicatorVisible(false);
    notation->playMode = part < 0 ? pmAll : pmPart;
}

// The notation is only told to play by the measure; which bar is meant is stored by
// bindNotationBar() in m_playback.
void TResultPageMobile::prepareNotationBar(TNotation *notation, int bar)
{
    Q_UNUSED(bar)
    if (!notation)
        return;
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    notation->setPlayIndicatorVisible(false);
    notation->playMode = pmMeasure;
}

// Stores the binding first, because showPlayableButtons() asks m_playback what it holds. The
// setters for question, answer and correct answer differ only in the role they pass to this method
// or to bindNotationBar().
void TResultPageMobile::bindNotation(Role role, TNotation *notation, int part)
{
    m_playback.bindNotation(role, notation, part);
    prepareNotation(notation, part);
    showPlayableButtons();
}

void TResultPageMobile::bindNotationBar(Role role, TNotation *notation, int bar)
{
    m_playback.bindNotationBar(role, notation, bar);
    prepareNotationBar(notation, bar);
    showPlayableButtons();
}

void TResultPageMobile::setQuestionNotation(TNotation *notation, int part)
{
    bindNotation(TResultPlayback::QuestionRole, notation, part);
}

void TResultPageMobile::setUserAnswerNotation(TNotation *notation, int part)
{
    bindNotation(TResultPlayback::UserAnswerRole, notation, part);
}

void TResultPageMobile::setCorrectAnswerNotation(TNotation *notation, int part)
{
    bindNotation(TResultPlayback::CorrectAnswerRole, notation, part);
}

void TResultPageMobile::setQuestionNotationBar(TNotation *notation, int bar)
{
    bindNotationBar(TResultPlayback::QuestionRole, notation, bar);
}

void TResultPageMobile::setUserAnswerNotationBar(TNotation *notation, int bar)
{
    bindNotationBar(TResultPlayback::UserAnswerRole, notation, bar);
}

void TResultPageMobile::setCorrectAnswerNotationBar(TNotation *notation, int bar)
{
    bindNotationBar(TResultPlayback::CorrectAnswerRole, notation, bar);
}

int TResultPageMobile::barsStartOffset(const TNotation *notation, int bar)
{
    return TResultPlayback::barsStartOffset(notation, bar);
}

void TResultPageMobile::setPlaySmfs(const TSMF *userAnswer, const TSMF *question,
                                    const TSMF *correctAnswer, bool fileTempo)
{
    m_playback.setSmfs(userAnswer, question, correctAnswer, fileTempo);
    showPlayableButtons();
}

void TResultPageMobile::setPlayEventLists(const QList<TMidiPlayNote> *userAnswer,
                                          const QList<TMidiPlayNote> *question,
                                          const QList<TMidiPlayNote> *correctAnswer)
{
    m_playback.setEventLists(userAnswer, question, correctAnswer);
    showPlayableButtons();
}

void TResultPageMobile::setPlayMusicStrings(const QString &userAnswer, const QString &question,
                                            const QString &correctAnswer)
{
    m_playback.setMusicStrings(userAnswer, question, correctAnswer);
    showPlayableButtons();
}

void TResultPageMobile::setPlaySoundData(const QByteArray &userAnswer, const QByteArray &question)
{
    m_playback.setSoundData(userAnswer, question);
    // Hiding the box also unchecks it, so play() asks for no metronome with this sound. There is
    // no argument for the correct answer, and no role is cleared here by hiding its button.
    setPlayMetronomeVisible(false);
    showPlayableButtons();
}

void TResultPageMobile::setUserAnswerExtract(const TContentExtract *extract)
{
    m_playback.setUserAnswerExtract(extract);
    showPlayableButtons();
}

void TResultPageMobile::setQuestionExtract(const TContentExtract *extract)
{
    m_playback.setQuestionExtract(extract);
    showPlayableButtons();
}

void TResultPageMobile::setReplayQuestionVisible(bool visible)
{
    m_replayQuestion->setVisible(visible);
}

void TResultPageMobile::setReplayAnswerVisible(bool visible)
{
    m_replayAnswer->setVisible(visible);
}

void TResultPageMobile::setReplaySingingVisible(bool visible)
{
    m_replaySinging->setVisible(visible);
}

// The box is checked when shown and unchecked when hidden, so play() can read it without asking
// whether it is visible. Each call also overrides what the student had chosen. Since the box sits
// in the bottom row, it can be seen on the score pages only.
void TResultPageMobile::setPlayMetronomeVisible(bool visible)
{
    m_playMetronome->setVisible(visible);
    m_playMetronome->setChecked(visible);
}

// The metronome box is read at the start, so a click on it during playback counts from the next
// start on.
void TResultPageMobile::play(Role role)
{
    m_playback.play(role, m_playMetronome->isChecked(), this);
}

void TResultPageMobile::playQuestion_clicked()
{
    play(TResultPlayback::QuestionRole);
}

void TResultPageMobile::playCorrectAnswer_clicked()
{
    play(TResultPlayback::CorrectAnswerRole);
}

void TResultPageMobile::playUserAnswer_clicked()
{
    play(TResultPlayback::UserAnswerRole);
}

// The replay buttons play the same roles as the play buttons. They differ in how they appear:
// through the setReplay calls of a topic, not through showPlayableButtons().
void TResultPageMobile::on_btnReplayAnswer_clicked()
{
    play(TResultPlayback::UserAnswerRole);
}

void TResultPageMobile::on_btnReplayQuestion_clicked()
{
    play(TResultPlayback::QuestionRole);
}

void TResultPageMobile::on_btnPlayQuestion_clicked()
{
    play(TResultPlayback::QuestionRole);
}

void TResultPageMobile::on_btnPlayCorrectAnswer_clicked()
{
    play(TResultPlayback::CorrectAnswerRole);
}

void TResultPageMobile::on_btnPlayUserAnswer_clicked()
{
    play(TResultPlayback::UserAnswerRole);
}

void TResultPageMobile::on_btnReplaySinging_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // MIDI playback is stopped before the recording starts, so that the two do not sound together.
    audio->midiPlay.stop();
    audio->replayRecording(this);
}

// Works only as a slot: called directly, sender() is null and the method returns. The part and the
// bar come from the score's hover state, since the signal is not asked for them.
void TResultPageMobile::notation_clicked()
{
    const auto *clicked = qobject_cast<TNotation *>(sender());
    if (!clicked)
        return;
    tryPlayBound(clicked, clicked->hover.partIndex, clicked->hover.barIndex);
}

// Plays nothing unless boundRole() accepts the clicked score, part and bar, so clicks on scores
// that are not bound to a role have no effect.
void TResultPageMobile::tryPlayBound(const TNotation *clicked, int clickedPart, int clickedBar)
{
    Role role = TResultPlayback::UserAnswerRole;
    if (m_playback.boundRole(clicked, clickedPart, clickedBar, role))
        play(role);
}

TDrill *TResultPageMobile::drill() const
{
    return m_drill;
}
