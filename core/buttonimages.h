#ifndef CORE_BUTTONIMAGES_H
#define CORE_BUTTONIMAGES_H

#include "core/base/singleton.h"

#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QAction;
class QDialogButtonBox;

// One row of the button-image table: an exact object name or an
// object-name prefix, and the icon of its image family.
struct TButtonImage
{
    QString key;
    bool exact = false;
    QIcon icon;
};

// The program's button images, found by the object name of a widget. Each
// image name stands for the files "btn_<name>.png" under ":/images/buttons/"
// with their state variants (_disabled, _disabled_on, _click, _white, _over)
// and "@2x" companions. Prefix entries are stored under their key plus "z",
// so the one entry to test for a name is the first key not less than it.
class TButtonImages
{
public:
    static TButtonImages *instance();
    static void destroyInstance();

    QIcon icon(const QString &name) const;
    void applyTo(QAbstractButton *button) const;
    void applyToButton(QAbstractButton *button, const QString &name) const;
    void applyToAction(QAction *action, const QString &name) const;
    void applyToButtonBox(QDialogButtonBox *box) const;

    // The icon of an image name as built from its files; null when none exist.
    static QIcon iconFromImageName(const QString &imageName);

private:
    friend class TSingleton<TButtonImages>;
    TButtonImages();
    void add(const QString &key, const QString &imageName, bool exact);

    QMap<QString, TButtonImage> m_images;
};

// Loads a pixmap, taking its "@2x" companion on high-density screens.
QPixmap pixmapForRatio(const QString &path, double ratio);

#endif // CORE_BUTTONIMAGES_H
