/*
 * Independent helpers for widgets, windows, layouts and actions, which keep no state of their own.
 * Several do nothing, or return a default, for a null argument, but the menu helpers need a valid
 * menu. The window helpers work before the native window exists by falling back to the widget's
 * position, the primary screen or the application's values. Button images come from the shared
 * TButtonImages instance, looked up once for a whole widget tree.
 */
#include "core/formutilities.h"

#include "core/base/childprocessfiles.h"
#include "core/buttonimages.h"
#include "core/korvelshowform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDesktopWidget>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWindow>
#include <QWizard>

QFont actualFont(const QFontInfo &info)
{
    // QFontInfo describes the font really matched, not the one asked for. The size is left at the
    // default here and set below only when the info has a positive one.
    QFont font(info.family(), -1, info.weight(), info.italic());
    if (info.pointSizeF() > 0)
        font.setPointSizeF(info.pointSizeF());
    font.setFixedPitch(info.fixedPitch());
    font.setOverline(info.overline());
    font.setStrikeOut(info.strikeOut());
    // Set after the constructor's italic flag, so that an oblique style is not reduced to italic.
    font.setStyle(info.style());
    font.setStyleHint(info.styleHint());
    font.setUnderline(info.underline());
    return font;
}

QFont actualFont(const QFont &font)
{
    return actualFont(QFontInfo(font));
}

QWidget *focusFirstChild(QWidget *container)
{
    if (!container)
        return nullptr;
    // The focus chain is a ring through the whole window. It can pass widgets outside the
    // container, hence the ancestor test, and coming back to the container ends the search.
    for (QWidget *widget = container->nextInFocusChain(); widget && widget != container;
         widget = widget->nextInFocusChain()) {
        // isVisibleTo() asks whether the widget would show if the container did, so this works
        // before the form is shown.
        if (container->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus)
            && widget->isEnabled() && widget->isVisibleTo(container)) {
            widget->setFocus(Qt::OtherFocusReason);
            return widget;
        }
    }
    return nullptr;
}

void addButtonImages(QWidget *widget)
{
    if (!widget)
        return;
    TButtonImages *images = TButtonImages::instance();
    for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        // A button that already has an icon keeps it, so a repeated call does not replace images.
        if (!button->icon().isNull() || button->property("no-add-image").toBool())
            continue;
        // A push button with text stays without an image; a tool button gets one either way.
        if (button->inherits("QToolButton")
            || (button->inherits("QPushButton") && button->text().isEmpty()))
            images->applyTo(button);
    }
}

void reconnectButtonBox(QObject *form, QObject *buttonBox)
{
    if (!form || !buttonBox || !(form->inherits("QDialog") || form->inherits("TKorvelShowForm")))
        return;
    // accepted() may reach accept() through signature strings, as the
    // generated forms connect it, or through member pointers; a disconnect
    // of one kind leaves the other in place. The form's own handlers of
    // accepted(), such as a slot connected by name, stay connected.
    QObject::disconnect(buttonBox, SIGNAL(accepted()), form, SLOT(accept()));
    if (auto *box = qobject_cast<QDialogButtonBox *>(buttonBox)) {
        if (auto *dialog = qobject_cast<QDialog *>(form))
            QObject::disconnect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        else if (auto *showForm = qobject_cast<TKorvelShowForm *>(form))
            QObject::disconnect(box, &QDialogButtonBox::accepted, showForm, &TKorvelShowForm::accept);
    }
    // The unique connection keeps a second call, or one made by the form in the same way, from
    // rejecting twice.
    QObject::connect(buttonBox, SIGNAL(rejected()), form, SLOT(reject()), Qt::UniqueConnection);
}

void setWizardButtonTexts(QWizard *wizard, QString *nextText, QString *finishText)
{
    const QString next = QCoreApplication::translate("QWizard", "Continue");
    const QString finish = QCoreApplication::translate("QWizard", "Done");
    if (wizard) {
        wizard->setButtonText(QWizard::NextButton, next);
        wizard->setButtonText(QWizard::FinishButton, finish);
        wizard->setButtonText(QWizard::BackButton, QCoreApplication::translate("QWizard", "Go Back"));
        wizard->setButtonText(QWizard::CancelButton, QCoreApplication::translate("QWizard", "Cancel"));
    }
    // Takes its text by value, so the button texts stay as they are. A translation "&Next >" comes
    // back as "Next".
    const auto cleaned = [](QString text) {
        return text.remove(QLatin1Char('&')).remove(QLatin1String(" >"));
    };
    if (nextText)
        *nextText = cleaned(next);
    if (finishText)
        *finishText = cleaned(finish);
}

namespace {

QScreen *screenOf(const QWidget *widget)
{
    if (widget && widget->window()->windowHandle() && widget->window()->windowHandle()->screen())
        return widget->window()->windowHandle()->screen();
    // Without a native window the screen under the widget's top left corner is taken; that is null
    // when the point lies on no screen.
    QScreen *screen = widget ? QGuiApplication::screenAt(widget->mapToGlobal(QPoint(0, 0))) : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

void fitAndCentreOver(QWidget *window, QWidget *reference, const QSize &maximumSize, int margin)
{
    if (!window)
        return;
    // The nearest main window above is preferred, even when a closer parent exists; the direct
    // parent is used only if there is none.
    if (!reference) {
        for (QWidget *ancestor = window->parentWidget(); ancestor && !reference;
             ancestor = ancestor->parentWidget()) {
            if (ancestor->inherits("QMainWindow"))
                reference = ancestor;
        }
        if (!reference)
            reference = window->parentWidget();
    }

    // What the frame adds to the client size; zero until the window has a frame.
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    QRect area;
    if (reference) {
        area = QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    } else {
        // Nothing to centre over: use the work area of the window's screen.
        QScreen *screen = screenOf(window);
        area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window->size());
    }

    // The client size that fits with a margin on both sides: an area 1000 wide with margin 20 and
    // a frame of 2 leaves 958.
    const QSize room(area.width() - 2 * margin - frameExtra.width(),
                     area.height() - 2 * margin - frameExtra.height());
    QSize target = room;
    // A negative width or height, as in a default QSize, means no cap.
    if (maximumSize.width() >= 0 && maximumSize.height() >= 0)
        target = target.boundedTo(maximumSize);
    window->resize(target);
    // Read back because resize() respects the minimum and maximum sizes, and centring needs the
    // size really reached.
    const QSize actual = window->size();

    // Centred in the whole room, so that a capped window is centred too.
    int x = area.left() + margin + (room.width() - actual.width()) / 2;
    // With room for 700 and an actual height of 500, the window starts 100 below the margin.
    int y = area.top() + margin + (room.height() - actual.height()) / 2;
    if (QScreen *screen = screenOf(reference ? reference : window)) {
        const QRect available = screen->availableGeometry();
        // Only the left and top edges are held on the screen, which keeps the title bar in reach.
        x = qMax(x, available.left());
        y = qMax(y, available.top());
    }
    window->move(x, y);
}

qreal devicePixelRatioOf(const QWidget *widget)
{
    if (widget && widget->window() && widget->window()->windowHandle())
        return widget->window()->windowHandle()->devicePixelRatio();
    return qApp->devicePixelRatio();
}

bool isExplicitlyDisabled(const QWidget *widget)
{
    // Qt sets this attribute when the widget itself is disabled, not when it is disabled only
    // through its parent.
    return widget && widget->testAttribute(Qt::WA_ForceDisabled);
}

void activateLayoutsRecursively(QWidget *widget)
{
    if (!widget)
        return;
    // Children go first, so that each parent's layout works with size hints that are already up to
    // date.
    for (QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        activateLayoutsRecursively(child);
    if (QLayout *layout = widget->layout()) {
        // Without this, activate() would do nothing for a layout that counts as up to date.
        layout->invalidate();
        layout->activate();
    }
}

qreal pixelScale()
{
    return 1.0;
}

int scaledPixels(int pixels)
{
    // Returns its argument unchanged while the scale is 1.0.
    return qRound(pixels * pixelScale());
}

qreal formSizeScale()
{
    return 4.0 / 3.0;
}

int scrollBarExtent(QScrollBar *bar)
{
    if (!bar)
        return 0;
    // The option carries the bar's own state, and the bar is passed along, so a style can answer
    // for this very bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    return bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, bar);
}

int actionIntData(QAction *action, int defaultValue)
{
    if (!action)
        return defaultValue;
    // Tells a stored 0 from data that is absent or not a number; only the latter gives the
    // default.
    bool ok = false;
    const int value = action->data().toInt(&ok);
    return ok ? value : defaultValue;
}

QAction *addMenuAction(QMenu *menu, const QString &text, int data)
{
    // The menu owns the new action, so callers need not delete it.
    QAction *action = menu->addAction(text);
    action->setData(data);
    return action;
}

QAction *addMenuAction(QMenu *menu, const QIcon &icon, const QString &text, int data)
{
    QAction *action = menu->addAction(icon, text);
    action->setData(data);
    return action;
}

QAction *newAction(const QString &text, QObject *parent, int data)
{
    auto *action = new QAction(text, parent);
    action->setData(data);
    return action;
}

void moveTextToToolTip(QAbstractButton *button)
{
    if (!button)
        return;
    // The text is copied before it is cleared; the other order would leave an empty tooltip.
    button->setToolTip(button->text());
    button->setText(QString());
}

void clearMobileProperty(QObject *object)
{
    if (object)
        object->setProperty("mobile", false);
}

bool openExternalUrl(const QUrl &url)
{
    // Has to come before openUrl(), which may start another program.
    keepFilesFromChildProcesses();
    return QDesktopServices::openUrl(url);
}
