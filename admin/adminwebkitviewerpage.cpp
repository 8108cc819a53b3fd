#include "admin/adminwebkitviewerpage.h"

#include "admin/adminpagefactory.h"
#include "core/helpsystem.h"
#include "student/lessonwidget.h"
#include "ui_adminwebkitviewerpage.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

namespace {

constexpr int webKitViewerPageKey = 40;
constexpr int webKitViewerMinimumWidth = 800;
const QString webKitViewerFilePrefix = QStringLiteral("file:///");

class TAdminWebKitViewerPageADMIN_WEBKIT_VIEWER : public TAdminPageFactory
{
public:
    TAdminWebKitViewerPageADMIN_WEBKIT_VIEWER()
        : TAdminPageFactory(webKitViewerPageKey, QStringLiteral("html_viewer"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Html Viewer"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminWebKitViewerPage(adminKey, owner, parent);
    }
};

TAdminWebKitViewerPageADMIN_WEBKIT_VIEWER webKitViewerPageFactory;

} // namespace

TAdminWebKitViewerPage::TAdminWebKitViewerPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::adminWebKitViewerPage)
{
    ui->setupUi(this);
    setExpandable(true);
    setMinimumWidth(webKitViewerMinimumWidth);

    auto *menu = new QMenu(ui->btnFileMenu);
    QAction *openAction = menu->addAction(tr("&Open HTML file..."), this,
                                          &TAdminWebKitViewerPage::open);
    openAction->setShortcut(QKeySequence(tr("Ctrl+O")));
    openAction->setStatusTip(tr("Open an existing HTML file"));
    QAction *refreshAction = menu->addAction(tr("&Refresh page..."), this,
                                             &TAdminWebKitViewerPage::refresh);
    refreshAction->setShortcut(QKeySequence(tr("Ctrl+R")));
    refreshAction->setStatusTip(tr("Refresh current file"));
    ui->btnFileMenu->setMenu(menu);
    // The shortcuts work while the page is on show, the menu closed.
    addActions(menu->actions());

    m_url = THelpSystem::webSiteAddress();
    ui->viewer->setSource(m_url);
}

TAdminWebKitViewerPage::~TAdminWebKitViewerPage() = default;

TLessonWidget *TAdminWebKitViewerPage::viewer() const
{
    return ui->viewer;
}

void TAdminWebKitViewerPage::retranslate()
{
    // The menu's actions keep the language they were made in.
    ui->retranslateUi(this);
}

void TAdminWebKitViewerPage::open()
{
    emit selectWebKitViewerPage();
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open html file"), QString(), tr("HTML files (*.htm *.html);;All files (*.*)"));
    if (path.isEmpty())
        return;
    m_url = webKitViewerFilePrefix + path;
    ui->viewer->setSource(m_url);
}

void TAdminWebKitViewerPage::refresh()
{
    emit selectWebKitViewerPage();
    if (!m_url.isEmpty())
        ui->viewer->setSource(m_url);
}
