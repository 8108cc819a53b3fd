#ifndef TESTS_SUPPORT_SHOWNRESULTPAGE_H
#define TESTS_SUPPORT_SHOWNRESULTPAGE_H

#include "theory/tapenums.h"

#include <QList>
#include <QString>

#include <memory>

class TResultDesktopForm;
class TResultPageMobile;

// A result page shown as the question runner shows it, without the run:
// presented, silent, in its dialog, for the life of this object. The page
// then leaves the dialog, which it outlives, as it does after a run.
class ShownResultPage
{
public:
    explicit ShownResultPage(TResultPageMobile *page);
    ~ShownResultPage();

    ShownResultPage(const ShownResultPage &) = delete;
    ShownResultPage &operator=(const ShownResultPage &) = delete;

    // Shows the dialog at its own size; whether it came on screen.
    bool show();
    // Why the shown one-score page does not show its judged taps as a
    // student should see them; empty when it does: its score draws them out
    // of time (tapsOutOfTime), the tap-count legend is not shown whole, or
    // the part of the score in view lacks the colour of one of the results.
    // The picture is kept under the name given.
    QString tapsNotShown(const QString &pictureName, int ticksPerBar, int shortestNoteTicks,
                         const QList<TTapEnums::TTapResult> &results) const;
    TResultDesktopForm *dialog() const { return m_dialog.get(); }

private:
    TResultPageMobile *m_page;
    std::unique_ptr<TResultDesktopForm> m_dialog;
};

#endif // TESTS_SUPPORT_SHOWNRESULTPAGE_H
