#ifndef NOTATION_VIEW_NOTEPALETTE_H
#define NOTATION_VIEW_NOTEPALETTE_H

#include "core/korvelshowform.h"
#include "notation/view/notepaletteoptions.h"

#include <QList>

class INotationReader;
class INotationWriter;
class QGridLayout;
class QKeyEvent;
class QToolButton;
class TButtonGroup;

// The tool palette with which the user picks what the next click on a
// score enters: a rhythmic value, rest, dots, accidental, voice, tie and
// tuplet ratio, and zoom. Every change made by the user is normalised and
// announced with selectionChanged; the notation widget turns it into the
// score's input prompt. A stand-alone palette sits in its owner's layout;
// any other floats just right of its parent window and follows it.
class TfrmNotePalette : public TKorvelShowForm
{
    Q_OBJECT
    Q_PROPERTY(int buttonLayout READ buttonLayout WRITE setButtonLayout)

public:
    // A stand-alone palette offering voice 1, the accidentals and the whole
    // note.
    explicit TfrmNotePalette(QWidget *parent);
    // A palette following its parent window.
    TfrmNotePalette(const TNotePaletteOptions &options, QWidget *parent,
                    Qt::WindowFlags flags = Qt::WindowFlags());

    bool isStandAlone() const { return m_standAlone; }

    void setOptions(const TNotePaletteOptions &options);
    TNotePaletteOptions enabledOptions() const;
    // The buttons now checked (never the zoom bit), with the ratio.
    TNotePaletteOptions pressedOptions() const;

    // Emits selectionChanged with the current state, whatever is going on.
    void emitSelection();
    void selectButton(int id);
    void clearSelection();
    void setDurationAndDots(int duration, int dots);
    void setVoicesEnabled(bool voice1, bool voice2);
    void setRestEnabled(bool on);
    // Unchecks the tie and tuplet buttons without announcing it.
    void clearTieAndTuplet();
    void restrictDurations(int timeSignature, const QString &grouping);
    // The number-pad and Control shortcuts; true when the key was taken.
    bool handleKey(QKeyEvent *event);

    int buttonLayout() const { return m_buttonLayout; }
    void setButtonLayout(int layout);

    // The children of the palette element; the caller has opened it.
    void writeState(INotationWriter *writer) const;
    QString readState(INotationReader *reader);

    int tupletLeft() const { return m_tupletLeft; }
    int tupletRight() const { return m_tupletRight; }

signals:
    void selectionChanged(int voice, int duration, int dots, bool rest, int accidental,
                          int tupletLeft, int tupletRight, bool tie);
    void zoomIn();
    void zoomOut();

protected:
    // The palette places itself: beside its parent window, or where a
    // stand-alone palette was put.
    ShowPlacement showPlacement() const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private slots:
    void accReleased(int id);
    void dotReleased(int id);
    void noteReleased();
    void voiceReleased();
    void on_btnRest_toggled();
    void on_btnTie_toggled();
    void on_btnTuplet_released();
    void on_btnZoomIn_released();
    void on_btnZoomOut_released();

private:
    class Updating;

    void construct(const TNotePaletteOptions &options);
    void buildForm();
    QToolButton *button(const char *name) const;
    QToolButton *durationButton(int duration) const;
    int checkedDuration() const;
    int checkedDots() const;
    int checkedAccidental() const;
    void normalise();
    void normaliseAndEmit();
    void uncheckOtherAccidentals(int id);
    void checkDurationByKey(int duration);
    void toggleByKey(const char *name);
    void applyPressed(const TNotePaletteOptions &options);

    TButtonGroup *m_accidentals = nullptr;
    TButtonGroup *m_dots = nullptr;
    TButtonGroup *m_durations = nullptr;
    TButtonGroup *m_voices = nullptr;
    int m_lastDuration = 0;
    int m_tupletLeft = TNotePaletteOptions::defaultTupletLeft;
    int m_tupletRight = TNotePaletteOptions::defaultTupletRight;
    bool m_updating = false;
    bool m_skipFirstShow = true;
    bool m_standAlone = true;
    int m_buttonLayout = 0;
    QGridLayout *m_grid = nullptr;
    QList<QToolButton *> m_buttons;
};

#endif // NOTATION_VIEW_NOTEPALETTE_H
