#ifndef DRILL_INSTRUMENTS_SCREENDEVICES_H
#define DRILL_INSTRUMENTS_SCREENDEVICES_H

#include "data/levels/levelcontrollers.h"
#include "theory/catalogues/solfegesyllables.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class TGuitarWidget;
class TPianoWidget;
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
    // Hides the windows that exist; the current controller stays.
    void hideToolWindows();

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
    TPianoWidget *ensurePiano();
    TGuitarWidget *ensureGuitar();
    TSolfegeWidget *ensureSolfege();
    void setAlongsideUnlessSibling();

    TLevelControllers m_controllers;
    QPointer<QWidget> m_windowParent;
    int m_current = TLevelControllers::noController;
    QPointer<QWidget> m_drillForm;
    QPointer<TGuitarWidget> m_guitar;
    bool m_pianoAlongside = false;
    QPointer<TPianoWidget> m_piano;
    QPointer<TSolfegeWidget> m_solfege;
    TSolfegeSyllables m_syllables;
};

#endif // DRILL_INSTRUMENTS_SCREENDEVICES_H
