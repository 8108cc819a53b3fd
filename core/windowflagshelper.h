#ifndef CORE_WINDOWFLAGSHELPER_H
#define CORE_WINDOWFLAGSHELPER_H

#include <QObject>

class QWidget;

// Gives a top-level widget the native window style that its window flags
// describe, each time it is shown, and keeps dialogs and tool windows above
// the window that opened them. The style is worked out as a mask of the
// native style bits below. Linux window managers take the decoration from
// the window flags themselves, so there the mask is only recorded and the
// attachment is the window's transient parent.
class TWindowFlagsHelper : public QObject
{
    Q_OBJECT

public:
    enum StyleBit {
        styleBorderless = 0,
        styleTitled = 1,
        styleClosable = 2,
        styleMiniaturizable = 4,
        styleResizable = 8,
        styleUtility = 16
    };

    TWindowFlagsHelper(QObject *target, Qt::WindowFlags windowFlags);

    Qt::WindowFlags windowFlags() const { return m_windowFlags; }

    // The style mask that the flags ask for.
    static int styleMaskFor(Qt::WindowFlags flags);

    // The mask last applied to the watched window; -1 before the first Show.
    int styleMask() const { return m_styleMask; }
    // How often a Show changed the mask (a matching mask is not set again).
    int styleMaskChanges() const { return m_styleMaskChanges; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyStyle(QWidget *widget);

    Qt::WindowFlags m_windowFlags;
    int m_styleMask = -1;
    int m_styleMaskChanges = 0;
};

#endif // CORE_WINDOWFLAGSHELPER_H
