#ifndef CORE_KORVELFORM_H
#define CORE_KORVELFORM_H

#include "core/messageroutines.h"
#include "core/windowflagshelper.h"

#include <QDialog>

// The base of every dialog: message routines on behalf of its parent, the
// native window style of its flags, a preferred size below which the size
// hint never goes, button images and a fitting size when polished, and
// retranslate on a language change. Escape never closes it.
class TKorvelForm : public QDialog, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)

public:
    // A dialog with a title bar and no close button: its own buttons end it.
    static constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::WindowTitleHint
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
