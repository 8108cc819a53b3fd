/*
 * Chooses which instrument window serves the current question and moves marks, hub wiring and form
 * placement over to it. setControllers() settles the current controller and whether a piano stands
 * alongside, then hands over to selectController(), which does the arranging and is also the way
 * in for a change of instrument. Marking and reading go to the window that m_current names. The
 * windows are held by guarded pointers that are null before first use, so code outside the ensure
 * methods tests them first.
 */
#include "drill/instruments/screendevices.h"

#include "core/base/applicationidentity.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillform.h"
#include "drill/instruments/guitarwidgetdesktop.h"
#include "drill/instruments/pianowidgetdesktop.h"
#include "drill/instruments/solfegewidget.h"
#include "sound/audiosystem.h"
#include "theory/pitch.h"

TScreenDevices::TScreenDevices(QObject *parent, QWidget *windowParent)
    : QObject(parent), m_windowParent(windowParent)
{
}

// The windows belong to the window parent as widgets, so it may have destroyed them already; the
// guarded pointers are null then. deleteLater() leaves the deletion to the event loop, so a window
// still handling an event is not destroyed under it.
TScreenDevices::~TScreenDevices()
{
    if (m_guitar)
        m_guitar->deleteLater();
    if (m_piano)
        m_piano->deleteLater();
    if (m_solfege)
        m_solfege->deleteLater();
}

void TScreenDevices::setDrillForm(QWidget *form)
{
    m_drillForm = form;
}

TPianoWidget *TScreenDevices::pianoWindow() const
{
    return m_piano;
}

TGuitarWidget *TScreenDevices::guitarWindow() const
{
    return m_guitar;
}

TSolfegeWidget *TScreenDevices::solfegeWindow() const
{
    return m_solfege;
}

// Makes the window on the first call and returns the same one afterwards. If its parent destroyed
// it meanwhile, the pointer is null again and a new one is made. The guitar and solfege methods
// work alike.
TPianoWidgetDesktop *TScreenDevices::ensurePiano()
{
    if (!m_piano) {
        m_piano = new TPianoWidgetDesktop(m_windowParent, windowFlags);
        m_piano->setWindowTitle(tr("Piano"));
        m_piano->setOneOctave(false);
    }
    return m_piano;
}

TGuitarWidgetDesktop *TScreenDevices::ensureGuitar()
{
    if (!m_guitar) {
        m_guitar = new TGuitarWidgetDesktop(m_windowParent, windowFlags);
        m_guitar->setWindowTitle(tr("Guitar"));
    }
    return m_guitar;
}

TSolfegeWidget *TScreenDevices::ensureSolfege()
{
    if (!m_solfege) {
        m_solfege = new TSolfegeWidget(m_windowParent, windowFlags);
        m_solfege->setWindowTitle(tr("Solfege"));
    }
    return m_solfege;
}

// The sibling product never shows a piano beside another input.
void TScreenDevices::setAlongsideUnlessSibling()
{
    m_pianoAlongside =
        TProgramSettings::instance()->appNum() != TApplicationIdentity::dravenixApplication;
}

// The last choice survives while the new level enables it. With Guitar current and a level that
// enables Piano and Solfege with Piano as default, Guitar fails the test and Piano takes over; if
// the default is not enabled either, there is no controller.
void TScreenDevices::setControllers(const TLevelControllers &controllers,
                                    const TSolfegeSyllables &syllables)
{
    // Must come before the selection: selectController() carries the marks it finds over to the
    // chosen window, and those of the previous question would come along.
    clearMarks();
    m_controllers = controllers;
    m_syllables = syllables;
    m_syllables.windowShown = m_controllers.showControllers;
    m_syllables.inputEnabled = m_controllers.inputEnabled;
    m_syllables.sticky = m_controllers.sticky;
    // Starts from no piano alongside; the MidiIn and Solfege branches below may turn it on.
    m_pianoAlongside = false;
    // The range test keeps noController, which is -1, from being used as an index.
    const auto enabled = [this](int controller) {
        return controller >= 0 && controller < TLevelControllers::ControllerCount
            && m_controllers.enabled[controller];
    };

    // With this value selectController() takes down all the windows that exist.
    if (!m_controllers.showControllers) {
        m_current = TLevelControllers::noController;
    } else {
        if (!enabled(m_current))
            m_current = enabled(m_controllers.defaultController) ? m_controllers.defaultController
                                                                 : TLevelControllers::noController;
        // As the sole enabled controller MidiIn stays current, with a piano to look at. Otherwise
        // firstEnabled() decides, and if that is Solfege the piano may join it, since MidiIn is
        // enabled here just as in the branch below.
        if (m_current == TLevelControllers::MidiIn) {
            if (m_controllers.enabledCount() == 1) {
                setAlongsideUnlessSibling();
            } else {
                m_current = m_controllers.firstEnabled();
                if (m_current == TLevelControllers::Solfege)
                    setAlongsideUnlessSibling();
            }
        } else if (m_current == TLevelControllers::Solfege && enabled(TLevelControllers::MidiIn)) {
            setAlongsideUnlessSibling();
        }
    }
    selectController(m_current);
}

// Runs the whole selection again with the same controller; the marks are read before anything is
// taken down and so are set again.
void TScreenDevices::reselectController()
{
    selectController(m_current);
}

void TScreenDevices::hideToolWindows()
{
    if (m_guitar)
        m_guitar->setShown(false);
    if (m_piano)
        m_piano->setShown(false);
    if (m_solfege)
        m_solfege->setShown(false);
}

// Clears more than the current window, because a piano alongside can carry marks too.
void TScreenDevices::clearMarks()
{
    if (m_guitar)
        m_guitar->clearMarks();
    if (m_piano)
        m_piano->clearMarks();
    if (m_solfege)
        m_solfege->clearMarks();
}

void TScreenDevices::markNotes(const QList<TPitch> &pitches, bool removable)
{
    clearMarks();
    // Kept even when no window takes the marks, for selectController() to use when it sets them
    // again.
    m_removableMark = removable;
    switch (m_current) {
    case TLevelControllers::Piano:
        if (m_piano)
            m_piano->markNotes(pitches, removable);
        break;
    case TLevelControllers::Guitar:
        if (m_guitar)
            m_guitar->markNotes(pitches, removable);
        break;
    case TLevelControllers::Solfege:
        if (m_solfege)
            m_solfege->markNotes(pitches, removable);
        break;
    // MidiIn and noController have no window of their own to mark.
    default:
        break;
    }
}

void TScreenDevices::markNote(const TPitch &pitch, bool removable)
{
    switch (m_current) {
    case TLevelControllers::Piano:
        if (m_piano)
            m_piano->markNote(pitch, removable);
        break;
    case TLevelControllers::Guitar:
        if (m_guitar)
            m_guitar->markNote(pitch, removable);
        break;
    case TLevelControllers::Solfege:
        if (m_solfege)
            m_solfege->markNote(pitch, removable);
        break;
    default:
        break;
    }
    // With MidiIn current the switch above marks nothing, so a fixed note appears on this piano
    // alone.
    if (m_pianoAlongside && !removable && m_piano)
        m_piano->markNote(pitch, false);
}

// The list stays empty if the current controller has no window or its window has not been made
// yet.
void TScreenDevices::markedNotes(QList<TPitch> &out) const
{
    out.clear();
    switch (m_current) {
    case TLevelControllers::Piano:
        if (m_piano)
            m_piano->markedNotes(out);
        break;
    case TLevelControllers::Guitar:
        if (m_guitar)
            m_guitar->markedNotes(out);
        break;
    case TLevelControllers::Solfege:
        if (m_solfege)
            m_solfege->markedNotes(out);
        break;
    default:
        break;
    }
}

void TScreenDevices::takeDownPiano()
{
    // Taking down must not create a window, hence the test instead of ensurePiano().
    if (!m_piano)
        return;
    m_piano->clearMarks();
    m_piano->setShown(false);
    TAudioSystem::instance()->midiHub.setPianoWidget(nullptr);
}

void TScreenDevices::takeDownGuitar()
{
    if (!m_guitar)
        return;
    m_guitar->clearMarks();
    m_guitar->setShown(false);
    TAudioSystem::instance()->midiHub.setGuitarWidget(nullptr);
}

void TScreenDevices::takeDownSolfege()
{
    if (!m_solfege)
        return;
    m_solfege->clearMarks();
    m_solfege->setShown(false);
    TAudioSystem::instance()->midiHub.setSolfegeWidget(nullptr);
}

// Works in a fixed order: read the marks, take down the other windows, set up the chosen one, add
// the piano alongside, then report the result. The input flag goes both to the hub and to the
// window, so the two agree on whether the student may play.
void TScreenDevices::selectController(int controller)
{
    // The marks move with the student to the chosen window.
    QList<TPitch> marked;
    // Has to run before the take-downs, which clear the marks, and before m_current changes, which
    // tells markedNotes() where to look.
    markedNotes(marked);

    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    // Without a form the windows are arranged all the same; nothing is
    // placed against it.
    TDrillForm *form = qobject_cast<TDrillForm *>(m_drillForm);
    const bool inputEnabled = m_controllers.inputEnabled;

    // A piano alongside is spared, as it is set up again further down.
    if (controller != TLevelControllers::Piano && !m_pianoAlongside)
        takeDownPiano();
    if (controller != TLevelControllers::Guitar)
        takeDownGuitar();
    if (controller != TLevelControllers::Solfege)
        takeDownSolfege();

    switch (controller) {
    case TLevelControllers::Piano: {
        TPianoWidgetDesktop *piano = ensurePiano();
        hub.setPianoWidget(piano);
        hub.acceptPiano = inputEnabled;
        hub.mirrorOnPiano = inputEnabled;
        piano->setEnabled(inputEnabled);
        piano->setSticky(m_controllers.sticky);
        piano->markNotes(marked, m_removableMark);
        piano->setShown(true);
        m_current = controller;
        if (form)
            form->setBottomControllerWindow(piano, true);
        break;
    }
    case TLevelControllers::Guitar: {
        TGuitarWidgetDesktop *guitar = ensureGuitar();
        hub.setGuitarWidget(guitar);
        hub.acceptGuitar = inputEnabled;
        hub.mirrorOnGuitar = inputEnabled;
        guitar->setEnabled(inputEnabled);
        guitar->setSticky(m_controllers.sticky);
        guitar->markNotes(marked, m_removableMark);
        guitar->setShown(true);
        m_current = controller;
        if (form)
            form->setBottomControllerWindow(guitar, true);
        break;
    }
    case TLevelControllers::Solfege: {
        TSolfegeWidget *solfege = ensureSolfege();
        hub.setSolfegeWidget(solfege);
        hub.acceptSolfege = inputEnabled;
        hub.mirrorOnSolfege = inputEnabled;
        m_syllables.windowShown = true;
        m_syllables.inputEnabled = inputEnabled;
        m_syllables.sticky = m_controllers.sticky;
        // Clears the marks and rebuilds the keys, so the marks can be set only after it.
        solfege->setSyllables(m_syllables);
        solfege->markNotes(marked, m_removableMark);
        // Has the last word on visibility: setSyllables() has just applied windowShown, which was
        // set to true above.
        solfege->setShown(m_controllers.showControllers);
        m_current = controller;
        if (form)
            form->setSideControllerWindow(solfege);
        break;
    }
    case TLevelControllers::MidiIn:
        // With a piano alongside, the form gets its window in the block below instead.
        if (form && !m_pianoAlongside)
            form->clearControllerWindows();
        break;
    default:
        if (form)
            form->clearControllerWindows();
        break;
    }

    // This piano is for looking at: it is disabled, not sticky, and is not handed to the hub here.
    if (m_pianoAlongside) {
        TPianoWidgetDesktop *piano = ensurePiano();
        piano->setEnabled(false);
        piano->setSticky(false);
        piano->setShown(true);
        // Keeps a solfege window at the form's side.
        if (form)
            form->setBottomControllerWindow(piano, false);
    }

    emit setControllerButtons(m_controllers.enabled[TLevelControllers::Piano],
                              m_controllers.enabled[TLevelControllers::Guitar],
                              m_controllers.enabled[TLevelControllers::Solfege], m_current);

    // Showing a tool window can take the activation from the form, so it is given back; a hidden
    // form is left alone.
    if (m_drillForm && !m_drillForm->isHidden())
        m_drillForm->activateWindow();
}
