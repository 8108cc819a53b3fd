#ifndef CORE_KORVELSHOWFORM_H
#define CORE_KORVELSHOWFORM_H

#include "core/messageroutines.h"
#include "core/windowflagshelper.h"

#include <QFrame>

// The base of every form shown without a modal loop (drill forms, lesson
// viewers, administration forms, choosers). Besides what the dialog base
// gives, it carries a dialog's result protocol (done, accept, reject with
// finished, accepted and rejected), places itself over its parent window
// and whole on its screen when shown, and hides while the main window is
// minimised. A blank title takes the caption label's text; Escape closes a
// window as its close button does.
class TKorvelShowForm : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)

public:
    TKorvelShowForm(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setParent(QWidget *parent);

    QSize preferredSize() const { return m_preferredSize; }
    void setPreferredSize(int width, int height);
    void setNoAdjustSize();

    int result() const { return m_result; }

    // Called by the main window whenever it is minimised or restored.
    void followMinimised(bool minimised);

    QSize sizeHint() const override;

signals:
    void accepted();
    void finished(int result);
    void rejected();

public slots:
    void accept();
    virtual void done(int result);
    void reject();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual void retranslate() = 0;

    // When a show places the form over its parent window: on every show
    // unless the form has the property "no-adjust-size", on the first show
    // alone, or never (a form that places itself).
    enum class ShowPlacement { EveryShow, FirstShow, Never };
    virtual ShowPlacement showPlacement() const;

private:
    void placeOverParent();

    TWindowFlagsHelper m_windowFlagsHelper;
    QSize m_preferredSize{-1, -1};
    int m_result = 0;
    bool m_hiddenByMinimise = false;
    int m_showCount = 0;
};

#endif // CORE_KORVELSHOWFORM_H
