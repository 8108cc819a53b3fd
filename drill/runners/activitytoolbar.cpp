/*
 * Builds the toolbar above an activity and keeps its texts, buttons and boxes in step with what
 * the caller sets. The constructor makes the widgets, groups the instrument buttons, links clicks
 * to the toolbar's own signals, loads the icons and hides the parts that not every activity needs.
 * Setters then fill and show single boxes, each together with its separator line.
 * setQuestionRunner connects the toolbar's signals to one runner at a time, so the buttons need
 * not know who answers them.
 */
#include "drill/runners/activitytoolbar.h"

#include "core/base/applicationidentity.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/form/drillform.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/toolbartempo.h"
#include "drill/runners/questionrunner.h"
#include "widgets/buttongroup.h"
#include "widgets/elidedlabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {

// Spelled with a small b, unlike the class. It must match the context in the QT_TRANSLATE_NOOP
// calls below, or the lookup finds no translation and returns the source text.
const char uiContext[] = "TActivityToolbar";
constexpr QSize initialSize(1194, 93);
constexpr int lineMinimumHeight = 28;
constexpr QSize levelIconSize(27, 18);
constexpr QSize buttonIconSize(28, 28);
constexpr QSize pianoIconSize(29, 28);
constexpr QSize tempoMinimumSize(160, 28);

// The generated form's texts, in its own translation context.
QString uiText(const char *text)
{
    return QCoreApplication::translate(uiContext, text);
}

// The four state images of a button, in the order Normal Off, Normal On,
// Active Off, Disabled Off.
struct ButtonIconFiles
{
    const char *normal;
    const char *on;
    const char *over;
    const char *disabled;
};

// An empty QSize leaves each image at its own size. For a combination without a file, such as
// Disabled On, Qt falls back to one of the images given here.
QIcon stateIcon(const QString &folder, const ButtonIconFiles &files)
{
    QIcon icon;
    icon.addFile(folder + QLatin1String(files.normal), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(folder + QLatin1String(files.on), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(folder + QLatin1String(files.over), QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(folder + QLatin1String(files.disabled), QSize(), QIcon::Disabled, QIcon::Off);
    return icon;
}

// The rich text of the clock image beside a timer line.
const char clockImageHtml[] =
    "<html><head/><body><p><img src=\":/images/buttons/btn_clock_over.png\"/></p></body></html>";

QFrame *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QFrame *makeSeparator(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    // A dynamic property that a style sheet can select on, so separators can be styled apart from
    // other frames.
    line->setProperty("style", QStringLiteral("vline"));
    return line;
}

// The label class can be chosen by the caller, which lets the activity name use an eliding label
// while the other lines stay plain QLabels. The shared minimum height keeps lines in neighbouring
// boxes level.
template <typename Label = QLabel>
Label *makeLine(QWidget *parent, const char *name)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumHeight(lineMinimumHeight);
    return label;
}

QLabel *makeTimerImage(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QToolButton *makeToolButton(QWidget *parent, const char *name, const QSize &iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(iconSize);
    button->setAutoRaise(true);
    return button;
}

// Passing the owner to the constructor installs the layout on that widget, so use this once per
// widget. Nested layouts are made without an owner and added to their outer layout, which then
// takes them over.
template <typename Layout>
Layout *makeLayout(QWidget *owner, const char *name)
{
    auto *layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

TActivityToolBar::TActivityToolBar(QWidget *parent)
    : QWidget(parent), m_controllerGroup(new TButtonGroup(this))
{
    // Must come first: the button group, the connections and the icons all use widgets made here.
    setupUi();
    m_controllerGroup->addButton(m_showGuitar, GuitarButton);
    m_controllerGroup->addButton(m_showPiano, PianoButton);
    m_controllerGroup->addButton(m_showSolfege, SolfegeButton);
    connectSignals();
    setIcons();

    const QList<QWidget *> initiallyHidden{
        m_btnNextLevel, m_btnPreviousLevel, m_levelUpDownBox, m_textBox1, m_textBox1Line,
        m_textBox2, m_textBox2Line, m_tempoBox, m_tempoBoxLine, m_metronomeButton,
        m_showPiano, m_showGuitar, m_showSolfege, m_controllersBox, m_controllersBoxLine};
    // An explicit hide lasts when the toolbar itself is shown later; a child that was not hidden
    // would appear with its parent.
    for (QWidget *widget : initiallyHidden)
        widget->hide();
    // The piano is the checked choice from the start, although its button is hidden until
    // setControllerButtons shows it.
    m_controllerGroup->setCheckedId(PianoButton);
    m_speakerButton->show();
    m_speakersLine->show();
}

// Lays the boxes out from left to right in one row: activity, level buttons, three text boxes,
// tempo, instruments and speaker. The order of the addWidget calls is the order on screen. From
// the first text box on, each part is preceded by its separator, kept in a member so that both can
// be hidden together.
void TActivityToolBar::setupUi()
{
    // A name given by the caller before this point is kept.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(uiContext));
    resize(initialSize);
    auto *row = makeLayout<QHBoxLayout>(this, "horizontalLayout_3");

    auto *levelBox = makeBox(this, "levelBox");
    auto *levelColumn = makeLayout<QVBoxLayout>(levelBox, "verticalLayout_2");
    // A test's or course's name of any length: elided, never widening the
    // main window.
    m_activityLine1 = makeLine<TElidedLabel>(levelBox, "activityLine1");
    levelColumn->addWidget(m_activityLine1);
    // The second line is a row of its own, so that the clock image can stand before the text and
    // be hidden without moving the first line.
    auto *activityLine2Row = new QHBoxLayout;
    activityLine2Row->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_activityLine2Timer = makeTimerImage(levelBox, "activityLine2Timer");
    m_activityLine2 = makeLine(levelBox, "activityLine2");
    activityLine2Row->addWidget(m_activityLine2Timer);
    activityLine2Row->addWidget(m_activityLine2);
    levelColumn->addLayout(activityLine2Row);
    row->addWidget(levelBox);

    m_levelUpDownBox = makeBox(this, "levelUpDownBox");
    auto *levelButtons = makeLayout<QVBoxLayout>(m_levelUpDownBox, "verticalLayout");
    m_btnNextLevel = makeToolButton(m_levelUpDownBox, "btnNextLevel", levelIconSize);
    m_btnPreviousLevel = makeToolButton(m_levelUpDownBox, "btnPreviousLevel", levelIconSize);
    // The buttons get the same minimum height as text lines, so the two stacked buttons match the
    // two lines of the boxes beside them.
    m_btnNextLevel->setMinimumHeight(lineMinimumHeight);
    m_btnPreviousLevel->setMinimumHeight(lineMinimumHeight);
    levelButtons->addWidget(m_btnNextLevel);
    levelButtons->addWidget(m_btnPreviousLevel);
    row->addWidget(m_levelUpDownBox);

    m_textBox1Line = makeSeparator(this, "textBox1Line");
    row->addWidget(m_textBox1Line);
    m_textBox1 = makeBox(this, "textBox1");
    auto *textBox1Column = makeLayout<QVBoxLayout>(m_textBox1, "verticalLayout_3");
    m_textBox1Line1 = makeLine(m_textBox1, "textBox1Line1");
    textBox1Column->addWidget(m_textBox1Line1);
    auto *textBox1Line2Row = new QHBoxLayout;
    textBox1Line2Row->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_textBox1Line2Timer = makeTimerImage(m_textBox1, "textBox1Line2Timer");
    m_textBox1Line2 = makeLine(m_textBox1, "textBox1Line2");
    textBox1Line2Row->addWidget(m_textBox1Line2Timer);
    textBox1Line2Row->addWidget(m_textBox1Line2);
    textBox1Column->addLayout(textBox1Line2Row);
    row->addWidget(m_textBox1);

    m_textBox2Line = makeSeparator(this, "textBox2Line");
    row->addWidget(m_textBox2Line);
    m_textBox2 = makeBox(this, "textBox2");
    auto *textBox2Column = makeLayout<QVBoxLayout>(m_textBox2, "verticalLayout_4");
    m_textBox2Line1 = makeLine(m_textBox2, "textBox2Line1");
    m_textBox2Line2 = makeLine(m_textBox2, "textBox2Line2");
    textBox2Column->addWidget(m_textBox2Line1);
    textBox2Column->addWidget(m_textBox2Line2);
    row->addWidget(m_textBox2);

    m_textBox3Line = makeSeparator(this, "textBox3Line");
    row->addWidget(m_textBox3Line);
    m_textBox3 = makeBox(this, "textBox3");
    auto *textBox3Column = makeLayout<QVBoxLayout>(m_textBox3, "verticalLayout_5");
    m_textBox3Line1 = makeLine(m_textBox3, "textBox3Line1");
    m_textBox3Line2 = makeLine(m_textBox3, "textBox3Line2");
    textBox3Column->addWidget(m_textBox3Line1);
    textBox3Column->addWidget(m_textBox3Line2);
    row->addWidget(m_textBox3);

    m_tempoBoxLine = makeSeparator(this, "tempoBoxLine");
    row->addWidget(m_tempoBoxLine);
    m_tempoBox = makeBox(this, "tempoBox");
    // The box holds a column with the label over the tempo control, and the metronome button to
    // the right of that column.
    auto *tempoRow = makeLayout<QHBoxLayout>(m_tempoBox, "horizontalLayout");
    auto *tempoColumn = new QVBoxLayout;
    tempoColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    m_tempoLabel = makeLine(m_tempoBox, "label");
    m_tempo = new TToolBarTempo(m_tempoBox);
    m_tempo->setObjectName(QStringLiteral("tempo"));
    m_tempo->setMinimumSize(tempoMinimumSize);
    // The control's own label is switched off because m_tempoLabel already stands above it.
    m_tempo->setLabelVisible(false);
    tempoColumn->addWidget(m_tempoLabel);
    tempoColumn->addWidget(m_tempo);
    tempoRow->addLayout(tempoColumn);
    m_metronomeButton = makeToolButton(m_tempoBox, "metronomeButton", buttonIconSize);
    // Checkable, so the button itself shows whether the metronome is on.
    m_metronomeButton->setCheckable(true);
    tempoRow->addWidget(m_metronomeButton);
    row->addWidget(m_tempoBox);

    m_controllersBoxLine = makeSeparator(this, "controllersBoxLine");
    row->addWidget(m_controllersBoxLine);
    m_controllersBox = makeBox(this, "controllersBox");
    m_controllersBox->setFrameShape(QFrame::NoFrame);
    m_controllersBox->setFrameShadow(QFrame::Raised);
    auto *controllersRow = makeLayout<QHBoxLayout>(m_controllersBox, "horizontalLayout_2");
    m_showPiano = makeToolButton(m_controllersBox, "show_piano", pianoIconSize);
    m_showGuitar = makeToolButton(m_controllersBox, "show_guitar", buttonIconSize);
    m_showSolfege = makeToolButton(m_controllersBox, "show_solfege", buttonIconSize);
    for (QToolButton *button : {m_showPiano, m_showGuitar, m_showSolfege}) {
        // Without focus, a click on an instrument button leaves the keyboard focus with the widget
        // that has it, such as the one the student is answering on.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        controllersRow->addWidget(button);
    }
    row->addWidget(m_controllersBox);

    m_speakersLine = makeSeparator(this, "speakersLine");
    row->addWidget(m_speakersLine);
    m_speakerButton = makeToolButton(this, "speakerButton", buttonIconSize);
    row->addWidget(m_speakerButton);

    // Runs last, since it sets texts on widgets from every box above.
    retranslateUi();
}

// Sets the fixed texts and tooltips, and sample texts on the lines that the setters fill later.
// Calling it again would put the samples back over the current activity, score and question texts,
// so these would have to be set anew afterwards. QT_TRANSLATE_NOOP just marks a text for the
// translation tools; uiText looks it up at run time.
void TActivityToolBar::retranslateUi()
{
    m_activityLine1->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Syllabus placeholder")));
    // QLabel recognises the HTML by itself and shows the image. Whether the clock is visible is
    // decided by the setters of the second lines, not here.
    m_activityLine2Timer->setText(QLatin1String(clockImageHtml));
    m_activityLine2->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "short")));
    m_btnNextLevel->setToolTip(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Next level")));
    m_btnPreviousLevel->setToolTip(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Previous level")));
    m_textBox1Line1->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Questions: 26")));
    m_textBox1Line2Timer->setText(QLatin1String(clockImageHtml));
    m_textBox1Line2->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Score: 78/103 = 75%")));
    m_textBox2Line1->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Questions: 26")));
    m_textBox2Line2->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Score: 78/103 = 75%")));
    m_textBox3Line1->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Questions: 26")));
    m_textBox3Line2->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Score: 78/103 = 75%")));
    m_tempoLabel->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Tempo:")));
    m_metronomeButton->setToolTip(
        uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Toggle metronome")));
    m_showPiano->setToolTip(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Piano Keyboard")));
    m_showGuitar->setToolTip(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Guitar Fretboard")));
    m_showSolfege->setToolTip(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Solfege Ladder")));
    m_speakerButton->setToolTip(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "Sound settings")));
    m_speakerButton->setText(uiText(QT_TRANSLATE_NOOP("TActivityToolbar", "...")));
}

// Passes the widgets' signals on as the toolbar's own, so that outside code connects to the
// toolbar and not to its buttons. The metronome and the instrument group are heard through their
// click signals, which Qt sends for clicks and not for a checked state set in code.
void TActivityToolBar::connectSignals()
{
    // Each made only when the one before it succeeded.
    connect(m_tempo, &TToolBarTempo::userSetTempo, this, &TActivityToolBar::userSetTempo)
        && connect(m_metronomeButton, &QToolButton::clicked, this,
                   &TActivityToolBar::metronomeToggled)
        && connect(m_btnNextLevel, &QToolButton::clicked, this, &TActivityToolBar::nextLevel)
        && connect(m_btnPreviousLevel, &QToolButton::clicked, this,
                   &TActivityToolBar::previousLevel)
        && connect(m_controllerGroup, &QButtonGroup::idClicked, this,
                   &TActivityToolBar::controllerButtonSelected)
        && connect(m_speakerButton, &QToolButton::clicked, this,
                   &TActivityToolBar::speakerButtonClicked);
}

void TActivityToolBar::setIcons()
{
    // The running application decides the image folder; both folders are expected to hold the same
    // file names.
    const bool velmora =
        TProgramSettings::instance()->appNum() == TApplicationIdentity::velmoraApplication;
    const QString folder = QStringLiteral(":/images/toolbaricons/%1/")
                               .arg(QLatin1String(velmora ? "velmora" : "dravenix"));
    // Pairs each button with its four files in the field order of ButtonIconFiles: normal, on,
    // over, disabled. A new button needs a row here to get an icon. The table is built on each
    // call because it holds the member pointers.
    const struct
    {
        QToolButton *button;
        ButtonIconFiles files;
    } icons[] = {
        {m_btnNextLevel,
         {"btn_levelup_normal.png", "btn_levelup_click.png", "btn_levelup_over.png",
          "btn_levelup_disabled.png"}},
        {m_btnPreviousLevel,
         {"btn_leveldown_normal.png", "btn_leveldown_click.png", "btn_leveldown_over.png",
          "btn_leveldown_disabled.png"}},
        {m_metronomeButton,
         {"btn_metronome_off.png", "btn_metronome_on.png", "btn_metronome_over.png",
          "btn_metronome_disabled.png"}},
        {m_showPiano,
         {"btn_piano_off.png", "btn_piano_on.png", "btn_piano_over.png",
          "btn_piano_disabled.png"}},
        {m_showGuitar,
         {"btn_guitar_off.png", "btn_guitar_on.png", "btn_guitar_over.png",
          "btn_guitar_disabled.png"}},
        {m_showSolfege,
         {"btn_solfege_off.png", "btn_solfege_on.png", "btn_solfege_over.png",
          "btn_solfege_disabled.png"}},
        {m_speakerButton,
         {"btn_speaker_normal.png", "btn_speaker_click.png", "btn_speaker_over.png",
          "btn_speaker_disabled.png"}},
    };
    for (const auto &icon : icons)
        icon.button->setIcon(stateIcon(folder, icon.files));
}

// Box and separator change together; a line left behind would stand next to nothing.
void TActivityToolBar::setBoxVisible(QFrame *box, QFrame *line, bool visible)
{
    box->setVisible(visible);
    line->setVisible(visible);
}

void TActivityToolBar::setActivityText(const QString &line1, const QString &line2,
                                       bool timerVisible)
{
    m_activityLine1->setText(line1);
    setActivityLine2(line2, timerVisible);
}

void TActivityToolBar::setActivityLine1(const QString &text)
{
    m_activityLine1->setText(text);
}

// The clock's visibility is set on every call, so a caller that updates the text of a running
// timer must pass true each time or the clock disappears.
void TActivityToolBar::setActivityLine2(const QString &text, bool timerVisible)
{
    m_activityLine2->setText(text);
    m_activityLine2Timer->setVisible(timerVisible);
}

// The buttons were hidden one by one in the constructor, so showing the box alone would leave it
// empty.
void TActivityToolBar::setLevelButtonsVisible(bool visible)
{
    m_btnNextLevel->setVisible(visible);
    m_btnPreviousLevel->setVisible(visible);
    m_levelUpDownBox->setVisible(visible);
}

// Changes the enabled state and not the visibility: at the highest level, for example, next can be
// false and previous true while both stay in place.
void TActivityToolBar::setLevelButtonsEnabled(bool next, bool previous)
{
    m_btnNextLevel->setEnabled(next);
    m_btnPreviousLevel->setEnabled(previous);
}

// The box is shown as a side effect, through setTextBox1Line2.
void TActivityToolBar::setTextBox1(const QString &line1, const QString &line2, bool timerVisible)
{
    m_textBox1Line1->setText(line1);
    setTextBox1Line2(line2, timerVisible);
}

// Setting either line shows the whole box, so to keep it hidden call setTextBox1Visible(false)
// after the texts, not before.
void TActivityToolBar::setTextBox1Line1(const QString &text)
{
    m_textBox1Line1->setText(text);
    setTextBox1Visible(true);
}

void TActivityToolBar::setTextBox1Line2(const QString &text, bool timerVisible)
{
    m_textBox1Line2->setText(text);
    m_textBox1Line2Timer->setVisible(timerVisible);
    setTextBox1Visible(true);
}

void TActivityToolBar::setTextBox1Visible(bool visible)
{
    setBoxVisible(m_textBox1, m_textBox1Line, visible);
}

// Like the first text box, this one appears as soon as its texts are set, but it has no clock and
// takes both lines at once.
void TActivityToolBar::setTextBox2(const QString &line1, const QString &line2)
{
    m_textBox2Line1->setText(line1);
    m_textBox2Line2->setText(line2);
    setTextBox2Visible(true);
}

void TActivityToolBar::setTextBox2Visible(bool visible)
{
    setBoxVisible(m_textBox2, m_textBox2Line, visible);
}

void TActivityToolBar::setTextBox3(const QString &line1, const QString &line2)
{
    m_textBox3Line1->setText(line1);
    m_textBox3Line2->setText(line2);
    setTextBox3Visible(true);
}

void TActivityToolBar::setTextBox3Visible(bool visible)
{
    setBoxVisible(m_textBox3, m_textBox3Line, visible);
}

void TActivityToolBar::setTempoVisible(bool visible)
{
    setBoxVisible(m_tempoBox, m_tempoBoxLine, visible);
    // Hidden on its own as well, so that showing the tempo box again does not bring the metronome
    // back; setMetronomeVisible has to ask for it anew.
    if (!visible)
        m_metronomeButton->hide();
}

void TActivityToolBar::setTempoEnabled(bool enabled)
{
    m_tempo->setEnabled(enabled);
}

void TActivityToolBar::setMetronomeVisible(bool visible)
{
    // Tests isHidden and not isVisible, because isVisible is also false while the toolbar or its
    // window is not yet shown. Call setTempoVisible(true) first: with the tempo box hidden, a
    // request to show the metronome hides the button instead.
    m_metronomeButton->setVisible(visible && !m_tempoBox->isHidden());
}

void TActivityToolBar::setMetronomeChecked(bool checked)
{
    // Setting the state from code does not emit clicked, so metronomeToggled is not sent back to
    // the runner.
    m_metronomeButton->setChecked(checked);
}

void TActivityToolBar::setSpeakerVisible(bool visible)
{
    m_speakerButton->setVisible(visible);
    m_speakersLine->setVisible(visible);
}

// Reached from the runner's screen devices as well as by direct calls. The selected value is a
// button id of the group, such as PianoButton.
void TActivityToolBar::setControllerButtons(bool piano, bool guitar, bool solfege, int selected)
{
    m_showPiano->setVisible(piano);
    m_showGuitar->setVisible(guitar);
    m_showSolfege->setVisible(solfege);
    m_controllerGroup->setCheckedId(selected);
    // One offered instrument is enough to show the box: with guitar alone the test is false, true,
    // false and the box appears with a single button. With none, box and separator both go.
    setBoxVisible(m_controllersBox, m_controllersBoxLine, piano || guitar || solfege);
}

TQuestionRunner *TActivityToolBar::questionRunner() const
{
    return m_questionRunner;
}

// Moves the toolbar from one runner to another. The old links are cut before the new ones are
// made, so that a click reaches one runner. Null detaches the toolbar and leaves its texts and
// buttons as they are.
void TActivityToolBar::setQuestionRunner(TQuestionRunner *runner)
{
    // Setting the same runner again must not connect a second time, or each click would be
    // delivered twice.
    if (m_questionRunner == runner)
        return;
    if (m_questionRunner) {
        // Just the connections stored for the old runner are removed; the links from the buttons
        // to the toolbar's own signals stay.
        for (const QMetaObject::Connection &connection : qAsConst(m_runnerConnections))
            disconnect(connection);
    }
    m_runnerConnections.clear();
    m_questionRunner = runner;
    if (!runner)
        return;
    // A runner may have no screen devices; then the instrument buttons are left unconnected while
    // tempo, metronome and sound settings still work. With devices the link runs both ways: they
    // say which buttons to offer, and a clicked button selects the instrument there.
    if (TScreenDevices *devices = runner->screenDevices()) {
        m_runnerConnections << connect(devices, &TScreenDevices::setControllerButtons, this,
                                       &TActivityToolBar::setControllerButtons)
                            << connect(this, &TActivityToolBar::controllerButtonSelected, devices,
                                       &TScreenDevices::selectController);
    }
    // Each connection is stored in the list, as the next change of runner relies on it. A new link
    // to the runner must be added here too, or it would outlive the switch.
    m_runnerConnections << connect(this, &TActivityToolBar::userSetTempo, runner,
                                   &TQuestionRunner::userSetTempo)
                        << connect(this, &TActivityToolBar::metronomeToggled, runner,
                                   &TQuestionRunner::setMetronome)
                        << connect(this, &TActivityToolBar::speakerButtonClicked, runner,
                                   &TQuestionRunner::openSoundSettings);
}
