#ifndef ADMIN_ADMINWEBKITVIEWERPAGE_H
#define ADMIN_ADMINWEBKITVIEWERPAGE_H

#include "admin/adminpage.h"

#include <memory>

class TLessonWidget;

namespace Ui {
class adminWebKitViewerPage;
}

// A lesson page or any local HTML file in the lesson viewer, with its live
// notation and play objects, as students would see it. The File menu opens
// a file (read, never changed) and reads the shown one again.
class TAdminWebKitViewerPage : public TAdminPage
{
    Q_OBJECT

public:
    TAdminWebKitViewerPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminWebKitViewerPage() override;

    // The address shown: the maker's home page at first, then
    // "file:///" and the path of the file opened.
    const QString &url() const { return m_url; }
    TLessonWidget *viewer() const;

    void retranslate() override;
    bool saveBeforeLeaving() override { return true; }

signals:
    void selectWebKitViewerPage();

private slots:
    void open();
    void refresh();

private:
    std::unique_ptr<Ui::adminWebKitViewerPage> ui;
    QString m_url;
};

#endif // ADMIN_ADMINWEBKITVIEWERPAGE_H
