/*
 * Turns texts and task results into message boxes, runs them and reports the answer. The member
 * overloads take the parent, and where needed the caption, from the owner and pass on to the
 * static routines, which build the box. Every box hides the shared progress window first and then
 * goes through runBox, which either blocks until the user answers or asks the installed answerer.
 * The answerer and the progress hider are process-wide and stay in force until they are replaced.
 */
#include "core/messageroutines.h"

#include "core/base/taskresult.h"
#include "core/buttonimages.h"
#include "core/formutilities.h"
#include "core/messagebox.h"
#include "core/messageboxcopybutton.h"
#include "core/overridecursor.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Empty means that a real user answers; runBox and hasAnswerer test for that.
IMessageRoutines::Answerer g_answerer;
IMessageRoutines::ProgressHider g_progressHider = nullptr;

// The context here must equal the one in the QT_TRANSLATE_NOOP marks of the callers; with another
// context the lookup would miss and give back the source text.
QString translatedMessage(const char *text)
{
    return QCoreApplication::translate("IMessageRoutines", text);
}

// What a box shows for a text and a result. Texts that come from the result
// (database and server errors) are outside text: they are never read as
// rich text, whatever markup they hold.
struct TBoxTexts
{
    QString text;
    QString detail;
    // Set only when the text came from the result. Both boxes that use it then switch to plain
    // text, and addErrorNotices does not look for a body tag.
    bool outsideText = false;
};

// A good result leaves the caller's text alone, without detail. A failed one normally keeps the
// caller's text and puts the full result text in the detail pane. With an empty text, or with the
// code CannotRun, the result's own message takes the place of the text: "Save failed" with a
// CannotRun result shows only what the result says, and the caller's words are dropped.
TBoxTexts boxTexts(const QString &text, const TTaskResult &result)
{
    TBoxTexts texts{text, QString(), false};
    if (result.isOk())
        return texts;
    if (!text.isEmpty() && result.code() != TTaskResult::CannotRun) {
        texts.detail = result.fullText();
    } else {
        texts.text = result.message();
        texts.detail = result.detail();
        texts.outsideText = true;
    }
    return texts;
}

// Adds the contact hint and the closing notice to an error text; an HTML
// text of the program's own gets them before its closing body tag.
void addErrorNotices(TBoxTexts &texts, bool fatal)
{
    const bool studentMode = TProgramSettings::instance()->serverLogin;
    const QString contact = translatedMessage(QT_TRANSLATE_NOOP("IMessageRoutines",
            "Please contact your instructor if the problem persists."));
    const QString closing = translatedMessage(QT_TRANSLATE_NOOP("IMessageRoutines",
            "%1 will now close."))
                                       .arg(TProgramSettings::instance()->appName());
    // Outside text gets -1 without a search, so a server message that happens to hold a body tag
    // still has its notices appended as plain lines.
    const int bodyEnd = texts.outsideText ? -1 : texts.text.indexOf(QLatin1String("</body>"));
    if (bodyEnd < 0) {
        if (studentMode)
            texts.text += QLatin1String("\n\n") + contact;
        if (fatal)
            texts.text += QLatin1String("\n\n") + closing;
        return;
    }
    // Both notices go in at the same position, so the one inserted last stands first. Inserting
    // the closing notice before the contact hint gives the reader the hint and then the closing
    // notice, the same order as in the plain branch above.
    if (fatal)
        texts.text.insert(bodyEnd, QLatin1String("<br/><br/>") + closing);
    if (studentMode)
        texts.text.insert(bodyEnd, QLatin1String("<br/><br/>") + contact);
}

void hideSharedProgressForm()
{
    if (g_progressHider)
        g_progressHider();
}

// Runs a built box: modally for the user, or through the test answerer.
QMessageBox::StandardButton runBox(QMessageBox *box)
{
    if (!g_answerer)
        return static_cast<QMessageBox::StandardButton>(box->exec());
    // The answerer needs a visible box to grab or click. Afterwards the box is only hidden, not
    // deleted, because it belongs to whoever built it.
    box->show();
    const QMessageBox::StandardButton answer = g_answerer(box);
    box->hide();
    return answer;
}

// The common path of question, showInformation and showWarning. The box is a local object without
// a detail pane, so it is gone when the answer is returned.
QMessageBox::StandardButton runStandardBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    hideSharedProgressForm();
    const TOverrideCursor cursor(Qt::ArrowCursor);
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return runBox(&box);
}

} // namespace

// The pointer is kept as it is, so the owner must live as long as the member routines are in use.
// Null is accepted and leads to boxes without a parent.
IMessageRoutines::IMessageRoutines(QWidget *owner)
    : owner(owner)
{
}

// Climbs from the owner to the nearest visible widget, so a box raised by a hidden page is
// attached to something the user can see. The climb ends at the topmost widget even if that is
// hidden too, and a null owner gives null.
QWidget *IMessageRoutines::messageParent() const
{
    QWidget *widget = owner;
    while (widget && !widget->isVisible() && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

// The title is that of the widget the box will be attached to, which may be an ancestor of the
// owner. Without a title the application name stands in; without a parent the caption is empty.
QString IMessageRoutines::messageCaption() const
{
    const QWidget *parent = messageParent();
    if (!parent)
        return QString();
    const QString title = parent->windowTitle();
    return title.isEmpty() ? TProgramSettings::instance()->appName() : title;
}

bool IMessageRoutines::question(const QString &text,
                                QMessageBox::StandardButton defaultButton) const
{
    return question(messageParent(), messageCaption(), text, defaultButton);
}

bool IMessageRoutines::question(const QString &caption, const QString &text,
                                QMessageBox::StandardButton defaultButton) const
{
    return question(messageParent(), caption, text, defaultButton);
}

void IMessageRoutines::showError(const QString &text, bool fatal) const
{
    showError(messageParent(), messageCaption(), text, TTaskResult(), fatal);
}

void IMessageRoutines::showError(const QString &text, const TTaskResult &result,
                                 bool fatal) const
{
    showError(messageParent(), messageCaption(), text, result, fatal);
}

// The caption comes before the text, and fatal has no default value, so a call with two strings
// alone does not reach this overload.
void IMessageRoutines::showError(const QString &caption, const QString &text, bool fatal) const
{
    showError(messageParent(), caption, text, TTaskResult(), fatal);
}

void IMessageRoutines::showError(const QString &caption, const QString &text,
                                 const TTaskResult &result, bool fatal) const
{
    showError(messageParent(), caption, text, result, fatal);
}

void IMessageRoutines::showInformation(const QString &text) const
{
    showInformation(messageParent(), messageCaption(), text);
}

void IMessageRoutines::showInformation(const QString &caption, const QString &text) const
{
    showInformation(messageParent(), caption, text);
}

void IMessageRoutines::showWarning(const QString &text) const
{
    showWarning(messageParent(), messageCaption(), text);
}

void IMessageRoutines::showWarning(const QString &caption, const QString &text) const
{
    showWarning(messageParent(), caption, text);
}

// Only Yes gives true; whatever else runBox returns counts as a refusal.
bool IMessageRoutines::question(QWidget *parent, const QString &caption, const QString &text,
                                QMessageBox::StandardButton defaultButton)
{
    return runStandardBox(parent, QMessageBox::Warning, caption, text,
                          QMessageBox::Yes | QMessageBox::No, defaultButton)
        == QMessageBox::Yes;
}

// Unlike showError, this shows its box for a cancelled result as well. The texts for yes and no
// change only the wording of the buttons; an empty one keeps the standard wording.
bool IMessageRoutines::questionWithDetails(QWidget *parent, const QString &caption,
                                           const QString &text, const TTaskResult &result,
                                           const QString &yesText, const QString &noText,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &iconName)
{
    const TBoxTexts texts = boxTexts(text, result);
    hideSharedProgressForm();
    const TOverrideCursor cursor(Qt::ArrowCursor);
    TMessageBox box(parent);
    box.setWindowTitle(caption);
    // A message taken from the result is shown literally, so a tag in it appears as typed. The
    // caller's own text may hold markup.
    box.setTextFormat(texts.outsideText ? Qt::PlainText : Qt::AutoText);
    box.setText(texts.text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton);
    // The pixmap is chosen for the pixel ratio of the box itself, so the box has to exist before
    // this step.
    if (iconName.isEmpty())
        box.setIcon(QMessageBox::Question);
    else
        box.setIconPixmap(pixmapForRatio(iconName, devicePixelRatioOf(&box)));
    if (!texts.detail.isEmpty())
        box.setDetailedText(texts.detail);
    // The buttons exist only once setStandardButtons has run. A new caption leaves the button's
    // identity alone, so the comparison with Yes below holds for any wording.
    if (!yesText.isEmpty())
        box.button(QMessageBox::Yes)->setText(yesText);
    if (!noText.isEmpty())
        box.button(QMessageBox::No)->setText(noText);
    return runBox(&box) == QMessageBox::Yes;
}

void IMessageRoutines::showError(QWidget *parent, const QString &caption, const QString &text,
                                 bool fatal)
{
    showError(parent, caption, text, TTaskResult(), fatal);
}

void IMessageRoutines::showError(QWidget *parent, const QString &caption, const QString &text,
                                 const TTaskResult &result, bool fatal)
{
    // With fatal set, even a cancelled result goes on to show its box and end the application.
    if (result.code() == TTaskResult::Cancelled && !fatal)
        return;
    TBoxTexts texts = boxTexts(text, result);
    // The notices are added before the box is filled, so they are also part of what the copy
    // button puts on the clipboard.
    addErrorNotices(texts, fatal);

    hideSharedProgressForm();
    {
        // The box lives only in this block and is destroyed before the application is asked to
        // quit.
        const TOverrideCursor cursor(Qt::ArrowCursor);
        TMessageBox errorBox(parent);
        errorBox.setWindowTitle(caption);
        QString boxText = texts.text;
        // Outside text is tested first, so a link in a server message stays plain text and cannot
        // be clicked.
        if (texts.outsideText) {
            errorBox.setTextFormat(Qt::PlainText);
            errorBox.setTextInteractionFlags(Qt::TextSelectableByMouse);
        } else if (boxText.contains(QLatin1String("<a"))
                   && boxText.contains(QLatin1String("</a"))) {
            // Rich text treats a newline as mere white space, so each one becomes a break. This
            // also keeps the blank line before an appended notice: two newlines turn into two
            // breaks.
            boxText.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            errorBox.setTextFormat(Qt::RichText);
            errorBox.setTextInteractionFlags(Qt::TextSelectableByMouse
                                             | Qt::LinksAccessibleByMouse
                                             | Qt::LinksAccessibleByKeyboard);
        } else {
            errorBox.setTextFormat(Qt::AutoText);
            errorBox.setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        errorBox.setText(boxText);
        errorBox.setStandardButtons(QMessageBox::Ok);
        errorBox.setDefaultButton(QMessageBox::Ok);
        if (!texts.detail.isEmpty()) {
            errorBox.setDetailedText(texts.detail);
            // The button belongs to the box, so no pointer is kept. In the link case above, the
            // copied text holds the breaks instead of newlines.
            new TMessageBoxCopyButton(boxText + QLatin1Char('\n') + texts.detail,
                                      translatedMessage(QT_TRANSLATE_NOOP("IMessageRoutines",
                                              "Copy Details to Clipboard...")),
                                      &errorBox);
        }
        errorBox.setIcon(fatal ? QMessageBox::Critical : QMessageBox::Warning);
        runBox(&errorBox);
    }
    // The quit call only asks the event loop to end and then returns, so the caller's next
    // statements still run after a fatal error.
    if (fatal)
        QCoreApplication::quit();
}

void IMessageRoutines::showInformation(QWidget *parent, const QString &caption,
                                       const QString &text)
{
    runStandardBox(parent, QMessageBox::Information, caption, text, QMessageBox::Ok,
                   QMessageBox::Ok);
}

bool IMessageRoutines::retryQuestion(QWidget *parent, const QString &caption,
                                     const QString &text, const QString &detail)
{
    // The narrowest box that still holds its buttons.
    const int retryBoxWidth = 300;
    hideSharedProgressForm();
    const TOverrideCursor cursor(Qt::ArrowCursor);
    TMessageBox box(parent);
    // This limit lasts until TMessageBox finds the minimum and maximum widths equal on one of its
    // layout events, and then lifts it.
    box.setMaximumWidth(retryBoxWidth);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setDetailedText(detail);
    box.setStandardButtons(QMessageBox::Retry | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Retry);
    new TMessageBoxCopyButton(text + QLatin1Char('\n') + detail,
                              translatedMessage(QT_TRANSLATE_NOOP("IMessageRoutines",
                                      "Copy Details to Clipboard...")), &box);
    return runBox(&box) == QMessageBox::Retry;
}

void IMessageRoutines::showWarning(QWidget *parent, const QString &caption, const QString &text)
{
    runStandardBox(parent, QMessageBox::Warning, caption, text, QMessageBox::Ok,
                   QMessageBox::Ok);
}

// The box stays the caller's: it is run here but never deleted, so the caller can still ask it
// which button was clicked.
QMessageBox::StandardButton IMessageRoutines::execBox(QMessageBox *box)
{
    hideSharedProgressForm();
    const TOverrideCursor cursor(Qt::ArrowCursor);
    return runBox(box);
}

// The stored copy outlives this call, so whatever the function captures by reference must live
// until another one is installed.
void IMessageRoutines::setAnswerer(const Answerer &answerer)
{
    g_answerer = answerer;
}

bool IMessageRoutines::hasAnswerer()
{
    return static_cast<bool>(g_answerer);
}

// Null is allowed and makes the hiding step do nothing. The returned hider lets a caller put the
// earlier one back.
IMessageRoutines::ProgressHider IMessageRoutines::installProgressHider(ProgressHider hider)
{
    const ProgressHider replaced = g_progressHider;
    g_progressHider = hider;
    return replaced;
}
