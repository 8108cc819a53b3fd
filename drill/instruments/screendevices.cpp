#include "drill/instruments/screendevices.h"

#include "core/base/applicationidentity.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/solfegewidget.h"
#include "drill/runners/drillform.h"
#include "sound/audiosystem.h"

TScreenDevices::TScreenDevices(QObject *parent, QWidget *windowParent)
    : QObject(parent), m_windowParent(windowParent)
{
}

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

TPianoWidget *TScreenDevices::ensurePiano()
{
    if (!m_piano) {
        m_piano = new TPianoWidget(m_windowParent, windowFlags);
        m_piano->setWindowTitle(tr("Piano"));
    }
    return m_piano;
}

TGuitarWidget *TScreenDevices::ensureGuitar()
{
    if (!m_guitar) {
        m_guitar = new TGuitarWidget(m_windowParent, windowFlags);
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

void TScreenDevices::setControllers(const TLevelControllers &controllers,
                                    const TSolfegeSyllables &syllables)
{
    m_controllers = controllers;
    m_syllables = syllables;
    m_pianoAlongside = false;
    const auto enabled = [this](int controller) {
        return controller >= 0 && controller < TLevelControllers::ControllerCount
            && m_controllers.enabled[controller];
    };

    if (!m_controllers.showControllers) {
        m_current = TLevelControllers::noController;
    } else {
        if (!enabled(m_current))
            m_current = enabled(m_controllers.defaultController) ? m_controllers.defaultController
                                                                 : TLevelControllers::noController;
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

void TScreenDevices::reselectController()
{
    selectController(m_current);
}

void TScreenDevices::hideToolWindows()
{
    if (m_guitar)
        m_guitar->hide();
    if (m_piano)
        m_piano->hide();
    if (m_solfege)
        m_solfege->hide();
}

void TScreenDevices::selectController(int controller)
{
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    // Without a form the windows are arranged all the same; nothing is
    // placed against it.
    TDrillForm *form = qobject_cast<TDrillForm *>(m_drillForm);
    const bool inputEnabled = m_controllers.inputEnabled;

    if (m_piano && controller != TLevelControllers::Piano && !m_pianoAlongside) {
        m_piano->hide();
        hub.setPianoWidget(nullptr);
    }
    if (m_guitar && controller != TLevelControllers::Guitar) {
        m_guitar->hide();
        hub.setGuitarWidget(nullptr);
    }
    if (m_solfege && controller != TLevelControllers::Solfege) {
        m_solfege->hide();
        hub.setSolfegeWidget(nullptr);
    }

    switch (controller) {
    case TLevelControllers::Piano: {
        TPianoWidget *piano = ensurePiano();
        hub.setPianoWidget(piano);
        hub.acceptPiano = inputEnabled;
        hub.mirrorOnPiano = inputEnabled;
        piano->setEnabled(inputEnabled);
        piano->show();
        m_current = controller;
        if (form)
            form->setBottomControllerWindow(piano, true);
        break;
    }
    case TLevelControllers::Guitar: {
        TGuitarWidget *guitar = ensureGuitar();
        hub.setGuitarWidget(guitar);
        hub.acceptGuitar = inputEnabled;
        hub.mirrorOnGuitar = inputEnabled;
        guitar->setEnabled(inputEnabled);
        guitar->show();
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
        solfege->setEnabled(inputEnabled);
        solfege->setVisible(m_controllers.showControllers);
        m_current = controller;
        if (form)
            form->setSideControllerWindow(solfege);
        break;
    }
    case TLevelControllers::MidiIn:
        if (form && !m_pianoAlongside)
            form->clearControllerWindows();
        break;
    default:
        if (form)
            form->clearControllerWindows();
        break;
    }

    if (m_pianoAlongside) {
        TPianoWidget *piano = ensurePiano();
        piano->setEnabled(false);
        piano->show();
        // Keeps a solfege window at the form's side.
        if (form)
            form->setBottomControllerWindow(piano, false);
    }

    emit setControllerButtons(m_controllers.enabled[TLevelControllers::Piano],
                              m_controllers.enabled[TLevelControllers::Guitar],
                              m_controllers.enabled[TLevelControllers::Solfege], m_current);

    if (m_drillForm && !m_drillForm->isHidden())
        m_drillForm->activateWindow();
}
