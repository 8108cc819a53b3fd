#ifndef DRILL_INSTRUMENTS_SCREENDEVICES_H
#define DRILL_INSTRUMENTS_SCREENDEVICES_H

#include "data/levels/levelcontrollers.h"
#include "theory/catalogues/solfegesyllables.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <QList>

class TGuitarWidget;
class TGuitarWidgetDesktop;
class TPianoWidget;
class TPianoWidgetDesktop;
class TPitch;
class TSolfegeWidget;

// The on-screen piano, guitar and solfege windows of one question runner.
// Question by question it shows the instrument the level allows (keeping
// the student's last choice while it stays allowed), wires it to the note
// input hub and tells the drill form which window to keep room for. The
// windows are made on first use and live as long as this object; hiding
// never destroys them.
class TScreenDevices : public QObject
{
    Q_OBJECT

public:
    // The windows' flags: a tool window with a title bar and no close,
    // minimise or maximise buttons.
    static constexpr Qt::WindowFlags windowFlags =
        Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

    TScreenDevices(QObject *parent, QWidget *windowParent);
    ~TScreenDevices() override;

    // The drill form against which the windows are placed.
    void setDrillForm(QWidget *form);
    QWidget *drillForm() const { return m_drillForm; }

    // The new question's controllers and syllables; selects a controller.
    void setControllers(const TLevelControllers &controllers, const TSolfegeSyllables &syllables);
    // Brings the current controller's window back.
    void reselectController();
    // Hides the windows that exist; the current controller, the marks and
    // the hub wiring stay.
    void hideToolWindows();

    // The topic forms show given notes on whatever instrument the student
    // uses. A mark made removable can be taken off by a click in sticky
    // mode, one made with false cannot.
    void clearMarks();
    // Clears the marks first; the first pitch takes the flag, every later
    // one is removable. Nothing is marked without an instrument window.
    void markNotes(const QList<TPitch> &pitches, bool removable);
    // Earlier marks stay; a fixed mark shows on a piano alongside too.
    void markNote(const TPitch &pitch, bool removable);
    // Empties the list, then the marked pitches of the current window.
    void markedNotes(QList<TPitch> &out) const;

    // -1 none, else a TLevelControllers::Controller.
    int currentController() const { return m_current; }
    // A disabled piano stands below the form beside another input.
    bool pianoAlongside() const { return m_pianoAlongside; }
    const TLevelControllers &controllers() const { return m_controllers; }

    // Null until first needed.
    TPianoWidget *pianoWindow() const;
    TGuitarWidget *guitarWindow() const;
    TSolfegeWidget *solfegeWindow() const;

signals:
    // The availability of the three instruments and the current one (-1
    // none), after every selection.
    void setControllerButtons(bool piano, bool guitar, bool solfege, int current);

public slots:
    void selectController(int controller);

private:
    TPianoWidgetDesktop *ensurePiano();
    TGuitarWidgetDesktop *ensureGuitar();
    TSolfegeWidget *ensureSolfege();
    void setAlongsideUnlessSibling();
    // Takes down a window other than the chosen one: no marks, hidden and
    // detached from the hub.
    void takeDownPiano();
    void takeDownGuitar();
    void takeDownSolfege();

    TLevelControllers m_controllers;
    QPointer<QWidget> m_windowParent;
    int m_current = TLevelControllers::noController;
    QPointer<QWidget> m_drillForm;
    // The flag last given to markNotes: the first of the marks moved to
    // another window carries it.
    bool m_removableMark = false;
    QPointer<TGuitarWidgetDesktop> m_guitar;
    bool m_pianoAlongside = false;
    QPointer<TPianoWidgetDesktop> m_piano;
    QPointer<TSolfegeWidget> m_solfege;
    TSolfegeSyllables m_syllables;
};

#endif // DRILL_INSTRUMENTS_SCREENDEVICES_H
