/*
 * Joins a sung question's window to the singing protocol and the note hub. Start and Submit go to
 * the protocol, while each note from the hub goes through noteOn to the topic's takeSungNote,
 * which reports when the answer is complete. The protocol calls back into the form when the answer
 * has to be reset.
 */
#include "drill/kit/singingdrillform.h"

#include "data/topics/drill.h"
#include "drill/instruments/microphoneimage.h"
#include "drill/instruments/screendevices.h"
#include "sound/midihub.h"
#include "theory/notes/noteoperations.h"

#include <QLabel>

namespace {

constexpr int nameLabelMargin = 4;

} // namespace

// The lambda is stored, not run, while the form is being built: resetAnswer is pure virtual here
// and can be called once the topic's form exists.
TSingingDrillForm::TSingingDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_singing(this, [this] { resetAnswer(); })
{
}

QLabel *TSingingDrillForm::makeSingingInstructions()
{
    m_singingInstructions = new QLabel(this);
    m_singingInstructions->setObjectName(QStringLiteral("singingInstructions"));
    m_singingInstructions->setAlignment(Qt::AlignCenter);
    m_singingInstructions->setWordWrap(true);
    m_singingInstructions->setProperty("style", QStringLiteral("topicInstructions2"));
    return m_singingInstructions;
}

TMicrophoneImage *TSingingDrillForm::makeMicrophoneImage()
{
    auto *image = new TMicrophoneImage(this);
    image->setObjectName(QStringLiteral("microphoneImage"));
    return image;
}

QLabel *TSingingDrillForm::makeNameLabel(const char *name, int minimumWidth)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(minimumWidth);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(nameLabelMargin);
    // Chord and scale names may be a school's own, from its dictionaries.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TSingingDrillForm::showSingingInstructions()
{
    // makeSingingInstructions must have run before, as the label is null until then.
    m_singingInstructions->setText(TDrill::singInstructions());
}

void TSingingDrillForm::expectSungNotes(const QList<TMidiPlayNote> &expected, bool useSharps)
{
    noteHub().setExpectedNotes(expected, useSharps);
    const TPitchRange voice = drill->userVoiceRange();
    noteHub().setPitchRange(voice.bottom, voice.top);
}

void TSingingDrillForm::markOnScreen(const QList<TMidiPlayNote> &notes)
{
    TScreenDevices *screen = devices();
    const auto &inForce = drill->controllers.enabled;
    const bool onScreen = inForce[TLevelControllers::Piano] || inForce[TLevelControllers::Guitar]
        || inForce[TLevelControllers::Solfege];
    // Needs both the on-screen devices and one of the three controllers in force; otherwise
    // nothing is marked.
    if (screen && onScreen)
        screen->markNotes(notePitches(notes), false);
}

void TSingingDrillForm::startAnswer()
{
    m_singing.startAnswer();
}

void TSingingDrillForm::submitAnswer()
{
    // Submit starts or restarts listening here; it does not end the question.
    m_singing.submitPressed();
}

void TSingingDrillForm::connectInput()
{
    // The handle is kept so that disconnectInput cuts this one connection and leaves any others to
    // the hub alone.
    m_noteOnConnection = connect(&noteHub(), &TMidiHub::noteOn, this, &TSingingDrillForm::noteOn);
}

void TSingingDrillForm::disconnectInput()
{
    disconnect(m_noteOnConnection);
}

void TSingingDrillForm::noteOn(TNoteName name, int octave)
{
    // The base class is named on purpose: this form's own submitAnswer would start listening again
    // instead of ending the question.
    if (takeSungNote(name, octave))
        TDrillForm::submitAnswer();
}
