/*
 * Lays white labels over the splash picture and fixes the window to the picture's size. The
 * constructor does nearly all the work: it creates the labels, reads the versions from the main
 * connection if there is one, takes the picture as background and fills in the texts. The version
 * line is left to retranslate(), which builds it again from the stored numbers without going back
 * to the database.
 */
#include "app/frmabout.h"

#include "app/programstartup.h"
#include "core/base/programversion.h"
#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "data/content/contentoptionlist.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QSqlDatabase>
#include <QVBoxLayout>

namespace {
constexpr Qt::WindowFlags aboutFormFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
    | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
const QString aboutLabelStyle = QStringLiteral("color: rgb(255, 255, 255);");

QLabel *aboutLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(aboutLabelStyle);
    return label;
}
}

TfrmAbout::TfrmAbout(QWidget *parent)
    : TKorvelForm(parent, aboutFormFlags)
{
    setObjectName(QStringLiteral("frmAbout"));
    auto *layout = new QVBoxLayout(this);
    // The expanding spacer takes the spare height, which pushes the labels to the lower edge of
    // the picture.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_labelVersion = aboutLabel(this, "labelVersion");
    auto *versionLayout = new QVBoxLayout;
    versionLayout->addWidget(m_labelVersion);
    layout->addLayout(versionLayout);
    m_labelDBVersion = aboutLabel(this, "labelDBVersion");
    m_labelContentOptions = aboutLabel(this, "labelContentOptions");
    auto *dbRow = new QHBoxLayout;
    dbRow->addWidget(m_labelDBVersion);
    dbRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    dbRow->addWidget(m_labelContentOptions);
    layout->addLayout(dbRow);
    m_labelCopyright = aboutLabel(this, "labelCopyright");
    auto *copyrightRow = new QHBoxLayout;
    copyrightRow->addWidget(m_labelCopyright);
    layout->addLayout(copyrightRow);
    addCloseButtonBox(this);
    setStyleSheet(QString());

    // An unreadable database leaves both at -1; the box opens all the same.
    if (QSqlDatabase::contains(mainConnectionName)) {
        TTaskResult ignored;
        // The false keeps Qt from opening a closed connection just for this box.
        TDatabase::readVersions(ignored, QSqlDatabase::database(mainConnectionName, false),
                                m_dbVersion, m_contentVersion);
    }

    const QPixmap splash = TProgramStartup::splashPixmap();
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(splash));

    const TProgramSettings *settings = TProgramSettings::instance();
    // One description to a line; outside cloud mode the text stays empty and the label is hidden.
    const QString options = settings->cloudMode()
        ? contentOptions().descriptions().join(QLatin1Char('\n'))
        : QString();
    m_labelContentOptions->setVisible(!options.isEmpty());

    // The window is measured in logical pixels: a picture 1200 pixels wide with a ratio of 2 needs
    // a width of 600. A ratio that is not positive is replaced by 1, which keeps the division
    // valid.
    const qreal ratio = splash.devicePixelRatio() > 0 ? splash.devicePixelRatio() : 1.0;
    const QSize size(qRound(splash.width() / ratio), qRound(splash.height() / ratio));
    // Equal minimum and maximum sizes rule out resizing, so the background brush neither repeats
    // nor gets cut off.
    setMinimumSize(size);
    setMaximumSize(size);
    setNoAdjustSize();
    resize(size);
    setPalette(palette);
    // A child widget paints its palette's window brush only with this set.
    setAutoFillBackground(true);

    m_labelVersion->setText(QStringLiteral("%1 %2").arg(settings->appName(),
                                                       TProgramVersion::instance()->version()));
    m_labelContentOptions->setText(options);
    m_labelCopyright->setText(TProgramVersion::instance()->copyright());
    // Comes after the labels are created and the versions read, as it uses both.
    retranslate();
}

void TfrmAbout::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void TfrmAbout::retranslate()
{
    setWindowTitle(tr("About %1").arg(TProgramSettings::instance()->appName()));
    // Versions that could not be read appear as "DB -1, content -1".
    m_labelDBVersion->setText(tr("DB %1, content %2").arg(m_dbVersion).arg(m_contentVersion));
}
