#ifndef EDITORS_SELECTORS_SELECTCONTROLLERS_H
#define EDITORS_SELECTORS_SELECTCONTROLLERS_H

#include <QGroupBox>

#include <memory>

class QAbstractButton;
class TButtonGroup;
class TCheckBoxWrap;
class TLevelControllers;

namespace Ui {
class select_controllers;
}

// The box in which a level editor chooses the answer controllers of a
// level (piano, guitar, solfege ladder, MIDI input), the one offered first
// (the "Default" radio of its row) and whether the form's other answer
// widgets are switched off while controllers are used. Editors hide the
// rows they do not offer; a hidden row stores as off.
class TSelectControllers : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showGuitar READ showGuitar WRITE setShowGuitar)
    Q_PROPERTY(bool showPiano READ showPiano WRITE setShowPiano)
    Q_PROPERTY(bool showSolfege READ showSolfege WRITE setShowSolfege)
    Q_PROPERTY(bool showMidiIn READ showMidiIn WRITE setShowMidiIn)
    Q_PROPERTY(bool showDisable READ showDisable WRITE setShowDisable)

public:
    explicit TSelectControllers(QWidget *parent = nullptr);
    ~TSelectControllers() override;

    // Shows a level's controllers; emits no click.
    void load(const TLevelControllers &level);
    // Writes the shown choices back; a disabled box writes no controllers.
    void store(TLevelControllers &level) const;
    // Checks the radio of the first usable checked controller, or none.
    void resetDefault();

    bool showGuitar() const;
    void setShowGuitar(bool show);
    bool showPiano() const;
    void setShowPiano(bool show);
    bool showSolfege() const;
    void setShowSolfege(bool show);
    bool showMidiIn() const;
    void setShowMidiIn(bool show);
    bool showDisable() const;
    void setShowDisable(bool show);

    void setDisableAllowed(bool allowed);
    void setControllerEnabled(int id, bool enabled);
    // The solfege box follows the flag; its default radio stays disabled.
    void setSolfegeEnabled(bool enabled);

    QAbstractButton *controllerBox(int id) const;
    QAbstractButton *defaultRadio(int id) const;
    TCheckBoxWrap *disableOtherEntryBox() const;

private slots:
    void controller_clicked(int id);

private:
    void setRowShown(int id, bool show);
    bool rowShown(int id) const;
    void updateDisableEnabled();

    std::unique_ptr<Ui::select_controllers> ui;
    TButtonGroup *m_controllers;
    TButtonGroup *m_defaults;
    bool m_disableAllowed = true;
};

#endif // EDITORS_SELECTORS_SELECTCONTROLLERS_H
