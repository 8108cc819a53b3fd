#ifndef CORE_KORVELFORM_H
#define CORE_KORVELFORM_H

#include "core/messageroutines.h"
#include "core/windowflagshelper.h"

#include <QDialog>

// The base of every dialog: message routines on behalf of its parent, the
// native window style of its flags, a preferred size below which the size
// hint never goes, button images and a fitting size when polished, and
// retranslate on a language change. Shown, it lies whole on its screen and a
// blank title takes the caption label's text; Escape closes it as its
// window's close button does.
class TKorvelForm : public QDialog, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)

public:
    // A fixed-size dialog with a title bar and no close button: its own
    // buttons are the way out.
    static constexpr Qt::WindowFlags fixedDialogFlags = Qt::Dialog | Qt::WindowTitleHint
        | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

    TKorvelForm(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Re-parents the form, keeping its window flags, and moves the owner of
    // its messages along.
    void setParent(QWidget *parent);

    QSize preferredSize() const { return m_preferredSize; }
    void setPreferredSize(int width, int height);
    void setNoAdjustSize();

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual void retranslate() = 0;

private:
    TWindowFlagsHelper m_windowFlagsHelper;
    QSize m_preferredSize{-1, -1};
};

#endif // CORE_KORVELFORM_H
