#ifndef DRILL_INSTRUMENTS_TOOLWINDOW_H
#define DRILL_INSTRUMENTS_TOOLWINDOW_H

#include <QFrame>

class QWidget;

// The base of the floating on-screen instruments. It keeps the visibility
// the window is meant to have, so that the main window can hide every
// instrument while it is minimised and bring back exactly the ones that
// were shown.
class TToolWindow : public QFrame
{
    Q_OBJECT

public:
    explicit TToolWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    bool isShown() const { return m_shown; }
    // Stores the flag, then shows or hides the window by it.
    void setShown(bool shown);

private:
    bool m_shown = false;
};

// The main window calls this on each of its window-state changes: every
// top-level tool window is hidden while the main window is minimised and
// otherwise visible exactly when its shown flag is set.
void followMainWindowState(const QWidget *mainWindow);

// Between a tool window placed at the screen's bottom and that bottom.
constexpr int toolWindowScreenMargin = 20;

// Centres the window at the bottom of the available room of its parent's
// screen (its own without a parent), toolWindowScreenMargin pixels up, or
// as far above the status bar of the parent's window where it would cover
// that bar; answers the window's new top. The instruments place themselves so when
// shown, and the drill form places its bottom controller window so.
int placeAtScreenBottom(QWidget *window);

#endif // DRILL_INSTRUMENTS_TOOLWINDOW_H
