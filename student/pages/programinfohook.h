#ifndef STUDENT_PAGES_PROGRAMINFOHOOK_H
#define STUDENT_PAGES_PROGRAMINFOHOOK_H

#include <functional>

class QDialog;
class QString;
class QWidget;
class TTaskResult;

// The settings menu and page show the About box and run the update check;
// both live with the program above the screens. The main window installs
// the routines when the application starts. While none are installed the
// two entries do nothing.
class TProgramInfoHook
{
public:
    // Fetches the program information under a progress window titled
    // caption; the result's code is 1 when the user cancelled.
    using Fetch = bool (*)(TTaskResult &result, QWidget *parent, const QString &caption);
    // A new update dialog over parent (its child) showing the fetch's
    // result; the dialog's request to update the content runs updateContent.
    using UpdateDialogMaker = QDialog *(*)(QWidget *parent, const TTaskResult &result,
                                           const std::function<void()> &updateContent);
    // A new About box over parent (its child).
    using AboutMaker = QDialog *(*)(QWidget *parent);

    struct Routines
    {
        Fetch fetch = nullptr;
        UpdateDialogMaker updateDialog = nullptr;
        AboutMaker about = nullptr;
    };

    TProgramInfoHook() = delete;

    // Returns the routines it replaces.
    static Routines install(const Routines &routines);

    // Fetches the program information and, unless the user cancelled,
    // shows the update dialog modally, whether the fetch succeeded or not.
    static void checkForUpdate(QWidget *parent, const QString &caption,
                               const std::function<void()> &updateContent);
    // Shows the About box modally and releases it afterwards.
    static void showAbout(QWidget *parent);
};

#endif // STUDENT_PAGES_PROGRAMINFOHOOK_H
