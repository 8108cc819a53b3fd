/*
 * Runs one pitch-dictation question on a staff with a bar for each pitch. showQuestion lays out
 * the staff and ends in startAnswer, which gives the expected notes to the note hub and lights the
 * first bar to answer. Played notes, degree buttons, boxes and mouse clicks share m_currentBar;
 * code that wants a certain bar sets the index one below it and lets nextBar step, wrap and light.
 * scaleDegree_clicked turns a degree into a note on the staff, so checkAnswerComplete and
 * storeAnswer need to read nothing but the staff for either question type.
 */
#include "topics/pitch/vpitdicdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/screendevices.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notationcellgrid.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"
#include "theory/musicconstants.h"
#include "theory/notes/noteoperations.h"
#include "theory/tonalitydata.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/pitch/vpitdiclevel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int pitDicNotationMinimumHeight = 160;
constexpr int pitDicPaletteMinimumWidth = 470;
constexpr int pitDicPaletteMinimumHeight = 65;
// One compact two-row strip.
constexpr int pitDicPaletteLayout = 1;
// Whole notes in voice 1 and the five accidentals, nothing else.
constexpr int pitDicPaletteMask = TNotePaletteOptions::Voice1 | TNotePaletteOptions::Natural
    | TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat | TNotePaletteOptions::DoubleSharp
    | TNotePaletteOptions::DoubleFlat | TNotePaletteOptions::Whole;
const QColor pitDicCurrentBarColour(109, 189, 69);
// The margin kept around the current bar's box when it is scrolled to.
constexpr int pitDicBoxScrollMargin = 200;
// A degree's note lies at most this far from the question pitch.
constexpr int pitDicNearestSemitones = 6;
// The degree buttons in the palette's face: a monospace face wherever
// the named one is missing.
const QString pitDicPaletteStyle = QStringLiteral(
    "#ScaleDegreePalette QPushButton { font-weight: bold; font-family: \"Courier New\"; }");

} // namespace

// The order of the steps matters. The button group exists before the body because
// buildDegreePalette fills it, and the palette is built before the tab order and retranslate use
// its buttons. connectSlotsByName comes last, since it matches slots such as on_notation_Clicked
// to named child objects that must already exist.
TVPitDicDrillForm::TVPitDicDrillForm(TVPitDicDrill *drill, QWidget *parent)
    : TNotationAnswerForm(drill, parent),
      m_drill(drill),
      m_degreeButtons(new QButtonGroup(this)),
      m_degreeValidator(new QIntValidator(1, degreeCount, this))
{
    setObjectName(QStringLiteral("TVPitDicDrillForm"));
    resize(formWidth, formHeight);
    setStyleSheet(pitDicPaletteStyle);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addLayout(makeInstructionsRow());

    TNotation *staff = makeAnswerNotation();
    staff->setMinimumSize(0, pitDicNotationMinimumHeight);
    staff->setFrameShape(QFrame::Box);
    layout->addWidget(staff);

    buildDegreePalette();
    layout->addWidget(m_palettePanel);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    bottom->addWidget(makeNotePalette(pitDicPaletteMask, pitDicPaletteLayout));
    bottom->addWidget(makeNoSoundNotice());
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::PlayAnswer),
                      0, Qt::AlignBottom);
    layout->addLayout(bottom);

    setTabOrder(notation(), m_degreeButtonList.first());
    for (int i = 1; i < m_degreeButtonList.size(); ++i)
        setTabOrder(m_degreeButtonList.at(i - 1), m_degreeButtonList.at(i));

    connect(m_degreeButtons, &QButtonGroup::idClicked, this,
            &TVPitDicDrillForm::scaleDegree_clicked);
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

// The buttons are made once for the life of the form. Each question then shows or hides the whole
// panel, and a scale-degree question enables the buttons its tonality allows.
void TVPitDicDrillForm::buildDegreePalette()
{
    m_palettePanel = new QFrame(this);
    m_palettePanel->setObjectName(QStringLiteral("PalettePanel"));
    m_palettePanel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_palettePanel->setFrameShape(QFrame::StyledPanel);
    m_palettePanel->setFrameShadow(QFrame::Raised);
    // The panel takes the focus of a scale-degree question.
    m_palettePanel->setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(m_palettePanel);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_scaleDegreePalette = new QGroupBox(m_palettePanel);
    m_scaleDegreePalette->setObjectName(QStringLiteral("ScaleDegreePalette"));
    m_scaleDegreePalette->setMinimumSize(pitDicPaletteMinimumWidth, pitDicPaletteMinimumHeight);
    auto *buttons = new QHBoxLayout(m_scaleDegreePalette);
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    for (int degree = 1; degree <= degreeCount; ++degree) {
        auto *button = new QPushButton(m_scaleDegreePalette);
        button->setObjectName(QStringLiteral("DegreeBtn%1").arg(degree));
        button->setProperty("style", QStringLiteral("btnBlank"));
        // The style sheet names the face; the hint lets a missing face fall
        // back to a monospace one.
        QFont face = button->font();
        face.setStyleHint(QFont::Monospace);
        button->setFont(face);
        buttons->addWidget(button);
        // The id in the group is the degree itself, so idClicked hands scaleDegree_clicked a value
        // from 1 to 7 with no lookup.
        m_degreeButtons->addButton(button, degree);
        m_degreeButtonList.append(button);
    }
    row->addItem(rowSpacer());
    row->addWidget(m_scaleDegreePalette);
    row->addItem(rowSpacer());
}

// Degrees count from 1 and the list from 0: degree 1 is entry 0 and degree 7 is entry 6. A degree
// of 0 or 8 gives null.
QPushButton *TVPitDicDrillForm::degreeButton(int degree) const
{
    return degree >= 1 && degree <= m_degreeButtonList.size() ? m_degreeButtonList.at(degree - 1)
                                                              : nullptr;
}

// Uses the result of degreeButton without a null test, so the palette must be complete before this
// runs.
void TVPitDicDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    helpButton()->setText(tr("..."));
    m_scaleDegreePalette->setTitle(tr("Scale degree palette"));
    for (int degree = 1; degree <= degreeCount; ++degree) {
        const QString text = QString::number(degree);
        QPushButton *button = degreeButton(degree);
        button->setText(text);
        button->setProperty("title", text);
    }
}

bool TVPitDicDrillForm::isScaleDegreeQuestion() const
{
    return m_drill->questionType == TVPitDicLevel::ScaleDegree;
}

TNotationPart *TVPitDicDrillForm::staffPart() const
{
    return notation()->part(0);
}

// Builds the staff anew for the drill's current question. The bars and the part come before the
// given first note is written, because that note needs measure 0. startAnswer stays last, as its
// call to nextBar works on the finished bars and boxes.
void TVPitDicDrillForm::showQuestion()
{
    instructionsLabel()->setText(
        QStringLiteral("<b>%1</b>  %2").arg(m_drill->instruction, m_drill->hint));
    if (QPushButton *playAnswer = drillButtonBox()->button(TDrillButtonBox::PlayAnswer))
        playAnswer->setEnabled(m_drill->studentPlayback);

    notation()->reset();
    notation()->justified = TNotationJustification::SingleMiddle;
    notation()->snapToEvents = true;
    notation()->defaultClef = m_drill->clef;
    if (m_drill->questionShowKeySig)
        notation()->setKeySignature(m_drill->key.keySignature);
    notation()->defaultTimeSignature = m_drill->timeSig;
    notation()->timeSigDraw = false;
    // One bar for each pitch makes a bar index serve as the index into questionNotes,
    // answerDegrees and m_degreeBoxes too.
    for (int bar = 0; bar < m_drill->numPitches; ++bar)
        notation()->insertBar(-1);
    TNotationPart *part = notation()->addPart(-1);
    part->editable = true;

    const bool otherEntry = m_drill->controllers.otherEntryAllowed();
    // With the mouse mode at Nothing a click on the staff selects a bar without writing to it.
    // Scale-degree questions always use that mode; notation questions use it, and lose the note
    // palette, when other entry is not allowed.
    if (isScaleDegreeQuestion()) {
        notation()->setMouseMode(TNotationMouseMode::Nothing, true);
        notePalette()->hide();
        m_palettePanel->show();
    } else {
        notation()->setMouseMode(otherEntry ? TNotationMouseMode::EditingNotes
                                            : TNotationMouseMode::Nothing,
                                 true);
        notePalette()->setVisible(otherEntry);
        notePalette()->selectButton(Music::WholeNote);
        m_palettePanel->hide();
        notation()->setFocus(Qt::OtherFocusReason);
    }

    // The given note is written the same way as an answer and its event is then locked against
    // editing. writeBarNote has just put one note into voice 0, so event 0 is there to be locked.
    if (m_drill->questionShowFirstNote && !m_drill->questionNotes.isEmpty()) {
        writeBarNote(0, m_drill->questionNotes.first());
        part->measure(0)->voice(0)->event(0)->editable = false;
    }
    if (m_drill->controllers.enabled[TLevelControllers::Solfege])
        part->solfege = m_drill->options.syllables;

    // Both lists are emptied before the new boxes are built. buildDegreeBoxes appends to
    // answerDegrees, so entries left from the last question would shift the degrees away from
    // their bars. In a notation question both lists stay empty.
    m_degreeBoxes.clear();
    m_drill->answerDegrees.clear();
    if (isScaleDegreeQuestion())
        buildDegreeBoxes(otherEntry);
    else
        notation()->clearCellGrid();
    notation()->relayout();
    applyTempo(TVPitDicDrill::questionTempo, notation()->defaultTimeSignature,
               QStringLiteral("S"));
    startAnswer();
}

// Puts a box under the bars and brings answerDegrees to the same length. The valid degrees are
// fetched first, because they decide which buttons are enabled and, later, which typed digits are
// accepted.
void TVPitDicDrillForm::buildDegreeBoxes(bool otherEntryAllowed)
{
    m_allowedDegrees = TTonalityData::tonalityItem(m_drill->key.keyTonality).validDegrees;
    for (int degree = 1; degree <= degreeCount; ++degree)
        degreeButton(degree)->setEnabled(m_allowedDegrees.contains(degree));

    notation()->systemMarginBottom = 0;
    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::LineEdit;
    m_degreeBoxes = notation()->setCellGrid(grid);
    for (QWidget *cell : qAsConst(m_degreeBoxes)) {
        // The entry is added before the cast is tested, so a cell that is no line edit still has
        // its place and the index remains the bar number. The 0 means that no degree is chosen
        // yet.
        m_drill->answerDegrees.append(0);
        auto *box = qobject_cast<QLineEdit *>(cell);
        if (!box)
            continue;
        box->setReadOnly(!otherEntryAllowed);
        box->setMaxLength(1);
        box->setValidator(m_degreeValidator);
        // The filter lets a box that gains the focus by mouse or Tab make its bar the current one.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, &TVPitDicDrillForm::editbox_edited);
    }
    if (m_degreeBoxes.isEmpty())
        return;
    QWidget *focused = m_degreeBoxes.first();
    // The degree of the given note is filled in and its box locked, so typing begins in the second
    // box. In C major a given G shows as 5.
    if (m_drill->questionShowFirstNote && !m_drill->questionNotes.isEmpty()) {
        const int degree = m_drill->key.degreeOfNoteName(m_drill->questionNotes.first().noteName);
        m_drill->answerDegrees[0] = degree;
        if (auto *first = qobject_cast<QLineEdit *>(m_degreeBoxes.first())) {
            first->setText(QString::number(degree));
            first->setReadOnly(true);
        }
        if (m_degreeBoxes.size() > 1)
            focused = m_degreeBoxes.at(1);
    }
    focused->setFocus(Qt::OtherFocusReason);
}

// The expected notes go to the hub before nextBar is called, because nextBar sends the hub an
// index into that list.
void TVPitDicDrillForm::startAnswer()
{
    noteHub().setExpectedNotes(m_drill->questionNotes, m_drill->key.useSharps());
    const TPitchRange voice = m_drill->userVoiceRange();
    noteHub().setPitchRange(voice.bottom, voice.top);
    if (m_drill->controllers.enabled[TLevelControllers::MidiIn]) {
        // A failure has shown its own box; the question goes on.
        openMidiInput();
        noteHub().setMidiInputListening(true);
    }
    // The on-screen instruments can be absent, hence the test. Old marks are removed first, so
    // that a given first note is the one left marked.
    if (TScreenDevices *screen = devices()) {
        screen->clearMarks();
        if (m_drill->questionShowFirstNote && !m_drill->questionNotes.isEmpty())
            screen->markNote(m_drill->questionNotes.first().pitch(), false);
    }
    // For a scale-degree question the panel holds the focus briefly: nextBar, called below, passes
    // it to the box of the current bar if there is one.
    if (isScaleDegreeQuestion())
        m_palettePanel->setFocus(Qt::OtherFocusReason);
    else
        notation()->setFocus(Qt::OtherFocusReason);
    // A fresh answer starts at the first answer bar; after the complete
    // check's message the bar it found empty stays current.
    if (!suppressPlay)
        m_currentBar = -1;
    else
        --m_currentBar;
    // From -1 this step reaches bar 0, or bar 1 when the first note is given. With suppressPlay
    // set, bar 3 was lowered to 2 and comes back as 3.
    nextBar();
    playQuestionDelayed();
}

void TVPitDicDrillForm::playQuestion()
{
    playSmf(m_drill->questionSMF, true, false);
}

// Adds one, then wraps, then skips a given first note. With 5 pitches, bar 4 becomes 5 and wraps
// to 0, and a given first note turns that 0 into 1. The wrap has to come before the skip, or the
// given bar would become current after the last one.
void TVPitDicDrillForm::nextBar()
{
    ++m_currentBar;
    if (m_currentBar >= m_drill->numPitches)
        m_currentBar = 0;
    if (m_currentBar == 0 && m_drill->questionShowFirstNote)
        m_currentBar = 1;
    // The colour of each bar is set, not just that of the new one, because the current bar can
    // jump anywhere and the old light must go out.
    for (int bar = 0; bar < notation()->barCount(); ++bar)
        notation()->barAt(bar)->backgroundColour =
            bar == m_currentBar ? pitDicCurrentBarColour : QColor(Qt::transparent);
    notation()->relayout();
    if (isScaleDegreeQuestion() && m_currentBar < m_degreeBoxes.size()) {
        QWidget *box = m_degreeBoxes.at(m_currentBar);
        notation()->ensureWidgetVisible(box, pitDicBoxScrollMargin, pitDicBoxScrollMargin);
        // Taking the focus can send a FocusIn through eventFilter, which calls nextBar again for
        // this same bar. It goes no deeper, since setFocus on a box that already has the focus
        // does nothing.
        box->setFocus(Qt::OtherFocusReason);
        // A box holds one character, so an old digit must be selected for the next key to replace
        // it.
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->selectAll();
    }
    noteHub().setExpectedNoteIndex(m_currentBar);
}

// Clears voice 0 first, so a second answer replaces the earlier one. Just the pitch of the note is
// used; its length is always set to a whole note. The bar must exist, and the caller has to call
// relayout afterwards.
void TVPitDicDrillForm::writeBarNote(int bar, const TMidiPlayNote &note)
{
    TNotationMeasure *measure = staffPart()->measure(bar);
    measure->voice(0)->clearEvents();
    QList<TMidiPlayNote> notes;
    appendPitchNote(notes, note.pitch(), Music::WholeNote, 0);
    measure->setVoiceFromMusicEvents(notes, 0, 0, 0, int(TNotationStemDirection::Either));
}

void TVPitDicDrillForm::on_notation_Clicked()
{
    // Without mouse entry a click only makes the bar current; with it the
    // click has written the bar, and the next one becomes current.
    m_currentBar = notation()->hover.barIndex;
    // Lowering the index cancels the step in nextBar: a click on bar 3 gives 2 and then 3 again.
    // When the mouse writes notes, the same click moves on to bar 4.
    if (notation()->mouseMode == TNotationMouseMode::Nothing)
        --m_currentBar;
    nextBar();
}

// Played notes are dropped in a scale-degree question, where a bar's note has to be written
// together with its box and its entry in answerDegrees. Otherwise the octave is kept as played.
void TVPitDicDrillForm::noteOn(TNoteName name, int octave)
{
    const TNotationPart *part = staffPart();
    if (isScaleDegreeQuestion() || !part || m_currentBar < 0
        || m_currentBar >= part->measureCount())
        return;
    TMidiPlayNote note;
    note.setPitch(name, octave);
    writeBarNote(m_currentBar, note);
    notation()->relayout();
    nextBar();
}

// Both the buttons and the typed digits end here, so that staff, box and answerDegrees change
// together for one bar. A degree outside the tonality changes nothing and leaves the current bar
// where it is.
void TVPitDicDrillForm::scaleDegree_clicked(int degree)
{
    if (m_currentBar < 0 || !m_allowedDegrees.contains(degree))
        return;
    // A given first note is not overwritten; the press just moves on to bar 1.
    if (m_drill->questionShowFirstNote && m_currentBar == 0) {
        nextBar();
        return;
    }
    const TNotationPart *part = staffPart();
    if (part && m_currentBar < m_drill->questionPart.measureCount()
        && m_currentBar < part->measureCount() && m_currentBar < m_drill->questionNotes.size()) {
        // The degree is first placed in the question's octave, then moved by one octave if it lies
        // more than 6 semitones away. In C major with a question pitch of B, degree 1 gives the C
        // 11 semitones below, so the C of the next octave is taken, 1 semitone above. At exactly
        // 6, as from F up to B, the note stays.
        const TPitch question = m_drill->questionNotes.at(m_currentBar).pitch();
        const int questionMidi = question.midiNumber();
        TMidiPlayNote answer;
        answer.setPitch(m_drill->key.degreeNoteName(degree), question.octave);
        // The degree's note nearest the question pitch.
        if (answer.noteNum - questionMidi > pitDicNearestSemitones)
            answer.setPitch(answer.noteName, question.octave - 1);
        else if (questionMidi - answer.noteNum > pitDicNearestSemitones)
            answer.setPitch(answer.noteName, question.octave + 1);
        writeBarNote(m_currentBar, answer);
        notation()->relayout();
    }
    if (m_currentBar < m_degreeBoxes.size()) {
        // setText does not emit textEdited, so filling the box does not lead back into
        // editbox_edited.
        if (auto *box = qobject_cast<QLineEdit *>(m_degreeBoxes.at(m_currentBar)))
            box->setText(QString::number(degree));
    }
    if (m_currentBar < m_drill->answerDegrees.size())
        m_drill->answerDegrees[m_currentBar] = degree;
    nextBar();
}

// Runs for the user's own typing. The sender must be the box of the current bar, because
// scaleDegree_clicked writes to m_currentBar whichever box the digit came from.
void TVPitDicDrillForm::editbox_edited(const QString &text)
{
    if (text.size() != 1 || m_currentBar < 0 || m_currentBar >= m_degreeBoxes.size())
        return;
    auto *box = qobject_cast<QLineEdit *>(m_degreeBoxes.at(m_currentBar));
    if (!box || sender() != box || box->isReadOnly())
        return;
    bool number = false;
    const int degree = text.toInt(&number);
    // A digit outside the degrees of the tonality is cleared like any other
    // text: the bar stays empty.
    if (number && m_allowedDegrees.contains(degree))
        scaleDegree_clicked(degree);
    else
        box->clear();
}

// Focus on box 2 sets the index to 1 and nextBar raises it to 2. With a given first note, focus on
// box 0 goes from -1 through 0 to bar 1, so the focus moves on to the second box. The event still
// goes to the base class.
bool TVPitDicDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const int index = m_degreeBoxes.indexOf(qobject_cast<QWidget *>(watched));
        if (index >= 0) {
            m_currentBar = index - 1;
            nextBar();
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                box->selectAll();
        }
    }
    return TDrillForm::eventFilter(watched, event);
}

// An empty string means complete, which is also the result when there is no part. The search stops
// at the first bar with no event in voice 0 and makes it current, so the student can go on from
// there.
QString TVPitDicDrillForm::checkAnswerComplete()
{
    const TNotationPart *part = staffPart();
    if (!part)
        return QString();
    for (int bar = 0; bar < part->measureCount(); ++bar) {
        const TNotationVoice *voice = part->measureAt(bar)->voiceAt(0);
        if (voice && voice->eventCount() > 0)
            continue;
        m_currentBar = bar - 1;
        nextBar();
        return isScaleDegreeQuestion() ? tr("You must enter a scale degree for every note!")
                                       : tr("You must enter a note in each bar!");
    }
    return QString();
}

// The part is copied before the events are taken, because they are read from the drill's copy and
// not from the staff. The degrees need no step here; scaleDegree_clicked stored them as they were
// entered.
void TVPitDicDrillForm::storeAnswer()
{
    if (const TNotationPart *part = staffPart())
        m_drill->answerPart.assign(*part, true, true, true);
    m_drill->answerPart.voiceMusicEvents(m_drill->answerEvents, 0);
}

// Reads the staff as it stands now, so an unfinished answer can be heard and the answer stored in
// the drill is left alone.
void TVPitDicDrillForm::playMyAnswer()
{
    QList<TMidiPlayNote> events;
    if (const TNotationPart *part = staffPart())
        part->voiceMusicEvents(events, 0);
    // A question still waiting for its delay would cut into the answer.
    stopSound();
    player().playNotes(events);
}

// The handle is kept so that disconnectInput cuts this one connection and no other to the hub. A
// second call without a disconnect between would overwrite the handle and leave the first
// connection live, and each note would then arrive twice.
void TVPitDicDrillForm::connectInput()
{
    m_noteOnConnection =
        connect(&noteHub(), &TMidiHub::noteOn, this, &TVPitDicDrillForm::noteOn);
}

void TVPitDicDrillForm::disconnectInput()
{
    disconnect(m_noteOnConnection);
}
