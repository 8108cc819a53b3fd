#ifndef CORE_LONGTASKPROGRESS_H
#define CORE_LONGTASKPROGRESS_H

#include <QString>

#include <memory>

class QObject;
class QWidget;

// Long work in the areas below the screens (a large score being read, for
// example) brackets itself with the screens' long-running task, which shows
// the shared progress window and the busy cursor. The screens install the
// maker when the application starts; while none is installed, begin gives
// null and nothing shows.
class TLongTaskProgress
{
public:
    // Animation kinds of the progress window.
    static constexpr int animationHourglass = 0;

    using Maker = std::unique_ptr<QObject> (*)(bool showProgress, QWidget *parent,
                                               const QString &message, bool busy, int animation,
                                               int showDelayMs);

    // Returns the maker it replaces.
    static Maker install(Maker maker);
    // The task, held until the work ends; the window shows only when
    // showProgress is set, after showDelayMs (at once for 0).
    static std::unique_ptr<QObject> begin(bool showProgress, QWidget *parent,
                                          const QString &message, bool busy, int animation,
                                          int showDelayMs);
};

#endif // CORE_LONGTASKPROGRESS_H
