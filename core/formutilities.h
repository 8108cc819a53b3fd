#ifndef CORE_FORMUTILITIES_H
#define CORE_FORMUTILITIES_H

#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>

class QAbstractButton;
class QAction;
class QFontInfo;
class QMenu;
class QObject;
class QScrollBar;
class QUrl;
class QWidget;
class QWizard;

// Small helpers shared by the form bases and the forms.

QFont actualFont(const QFont &font);
QFont actualFont(const QFontInfo &info);

// Focuses the first enabled, visible Tab stop inside the container.
QWidget *focusFirstChild(QWidget *container);

// Gives child buttons without an icon their image by object name: tool
// buttons always, push buttons only when they have no text. A button with
// the property "no-add-image" keeps having none.
void addButtonImages(QWidget *widget);

// Lets a dialog check its input before OK accepts it: the box's accepted()
// no longer calls the form's accept(), whether by signature strings or by
// member pointers, while rejected() still rejects it. The form's other
// handlers of accepted() stay connected.
void reconnectButtonBox(QObject *form, QObject *buttonBox);

void setWizardButtonTexts(QWizard *wizard, QString *nextText, QString *finishText);

// Sizes the window to the reference (by default its nearest main-window
// ancestor, else its parent) less twice the margin, capped by maximumSize
// when both its components are 0 or more, and centres it over the
// reference. Without any reference it is centred on its screen.
void fitAndCentreOver(QWidget *window, QWidget *reference, const QSize &maximumSize, int margin);

qreal devicePixelRatioOf(const QWidget *widget);
bool isExplicitlyDisabled(const QWidget *widget);
void activateLayoutsRecursively(QWidget *widget);
qreal pixelScale();
// The pixel count scaled by pixelScale(), rounded to the nearest pixel.
int scaledPixels(int pixels);
qreal formSizeScale();
int scrollBarExtent(QScrollBar *bar);

int actionIntData(QAction *action, int defaultValue);
QAction *addMenuAction(QMenu *menu, const QString &text, int data);
QAction *addMenuAction(QMenu *menu, const QIcon &icon, const QString &text, int data);
QAction *newAction(const QString &text, QObject *parent, int data);

// Opens the address with the desktop's browser or handler, keeping the
// program's open files from the child that starts (see
// keepFilesFromChildProcesses). False when nothing could open it.
bool openExternalUrl(const QUrl &url);

void moveTextToToolTip(QAbstractButton *button);
void clearMobileProperty(QObject *object);

#endif // CORE_FORMUTILITIES_H
