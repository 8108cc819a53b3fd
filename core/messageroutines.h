#ifndef CORE_MESSAGEROUTINES_H
#define CORE_MESSAGEROUTINES_H

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TTaskResult;

// Every message, question and error box of the program goes through these
// routines. Forms, pages and the main window inherit them and show boxes on
// behalf of their owner widget; the static forms need no owner. Each box
// first hides the shared progress window. Cancelled results are shown
// silently; a fatal error ends the application after its box.
//
// Test seam: setAnswerer installs a function that stands in for the user.
// While one is installed, every box is built exactly as for the user and
// shown without a modal loop; the answerer receives it (it may read its
// texts, grab it or click its buttons, such as the copy button) and returns
// the standard button that answers it. The box is closed and destroyed
// afterwards. Install an empty function to go back to modal boxes.
//
// The shared progress window belongs to the screens above core: its own
// code installs the function that hides it (installProgressHider) when the
// application starts. Without one the boxes hide nothing first.
class IMessageRoutines
{
public:
    using Answerer = std::function<QMessageBox::StandardButton(QMessageBox *box)>;
    using ProgressHider = void (*)();

    explicit IMessageRoutines(QWidget *owner);

    QWidget *messageParent() const;
    QString messageCaption() const;

    bool question(const QString &text, QMessageBox::StandardButton defaultButton) const;
    bool question(const QString &caption, const QString &text,
                  QMessageBox::StandardButton defaultButton) const;
    void showError(const QString &text, bool fatal = false) const;
    // A text literal after the text would otherwise be taken as "fatal".
    void showError(const QString &text, const char *notFatal) const = delete;
    void showError(const QString &text, const TTaskResult &result, bool fatal = false) const;
    void showError(const QString &caption, const QString &text, bool fatal) const;
    void showError(const QString &caption, const QString &text, const TTaskResult &result,
                   bool fatal) const;
    void showInformation(const QString &text) const;
    void showInformation(const QString &caption, const QString &text) const;
    void showWarning(const QString &text) const;
    void showWarning(const QString &caption, const QString &text) const;

    static bool question(QWidget *parent, const QString &caption, const QString &text,
                         QMessageBox::StandardButton defaultButton);
    static bool questionWithDetails(QWidget *parent, const QString &caption, const QString &text,
                                    const TTaskResult &result, const QString &yesText,
                                    const QString &noText,
                                    QMessageBox::StandardButton defaultButton,
                                    const QString &iconName);
    static void showError(QWidget *parent, const QString &caption, const QString &text,
                          bool fatal);
    static void showError(QWidget *parent, const QString &caption, const QString &text,
                          const TTaskResult &result, bool fatal);
    static void showInformation(QWidget *parent, const QString &caption, const QString &text);
    // Asks whether to try failed work again: Retry (the default) and No,
    // with the detail in its pane and the copy button. True for Retry.
    static bool retryQuestion(QWidget *parent, const QString &caption, const QString &text,
                              const QString &detail);
    static void showWarning(QWidget *parent, const QString &caption, const QString &text);

    // Runs a box built by the caller (extra buttons, details) as every other
    // box runs: the progress window hidden first, the answerer standing in
    // for the user in tests.
    static QMessageBox::StandardButton execBox(QMessageBox *box);
    static void setAnswerer(const Answerer &answerer);
    static bool hasAnswerer();
    // Returns the hider it replaces.
    static ProgressHider installProgressHider(ProgressHider hider);

protected:
    QWidget *owner = nullptr;
};

#define IMessageRoutines_iid "org.velmora.IMessageRoutines"
Q_DECLARE_INTERFACE(IMessageRoutines, IMessageRoutines_iid)

#endif // CORE_MESSAGEROUTINES_H
