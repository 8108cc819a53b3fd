#ifndef ADMIN_ADMINPAGEFACTORY_H
#define ADMIN_ADMINPAGEFACTORY_H

#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;
class TAdminPage;

// The registration of one page class under its admin key. Each page's
// source file declares one static object of a subclass; its constructor
// enters it in the process-wide page registry, where a later registration
// of a key replaces an earlier one. The first factory destroyed at the end
// of the run frees the whole registry, so find answers null from then on.
class TAdminPageFactory
{
    Q_DISABLE_COPY(TAdminPageFactory)

public:
    // title is untranslated; users translate it in the context "TAdminPage".
    TAdminPageFactory(int adminKey, const QString &id, const char *title);
    virtual ~TAdminPageFactory();

    // The factory registered last under the key; null when there is none.
    static TAdminPageFactory *find(int adminKey);

    // A new page under this factory's key; the caller owns it.
    virtual TAdminPage *create(QObject *owner, QWidget *parent) = 0;

    QString id;
    const char *title = nullptr;
    int adminKey = 0;
};

#endif // ADMIN_ADMINPAGEFACTORY_H
