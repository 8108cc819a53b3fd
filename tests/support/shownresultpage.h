#ifndef TESTS_SUPPORT_SHOWNRESULTPAGE_H
#define TESTS_SUPPORT_SHOWNRESULTPAGE_H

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
    TResultDesktopForm *dialog() const { return m_dialog.get(); }

private:
    TResultPageMobile *m_page;
    std::unique_ptr<TResultDesktopForm> m_dialog;
};

#endif // TESTS_SUPPORT_SHOWNRESULTPAGE_H
