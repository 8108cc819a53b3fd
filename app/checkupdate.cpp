/*
 * Builds the update dialog and decides what it says. The constructor creates the widgets first,
 * because evaluate() writes into them, then shows either evaluate()'s findings or a problem text,
 * which may come from the fetch, the version check or the content check. evaluate() reads the
 * process-wide catalogue document, compares build numbers and, outside cloud mode, asks
 * checkContent() about content only when no newer program is found. Pressing the content button
 * only emits a signal; the update itself is left to the receiver.
 */
#include "app/checkupdate.h"

#include "core/base/programversion.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/programinfo.h"
#include "data/settings/programsettings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int dialogWidth = 440;
constexpr int dialogHeight = 231;
constexpr int boldWeight = 75;
constexpr int groupMinimumHeight = 10;
// Versions have four parts: major, minor, release and build.
constexpr int versionParts = 4;
constexpr int buildPart = 3;

QLabel *centredLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *blankButton(QWidget *parent, const QString &name, const QString &text,
                         const char *style)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("style", QLatin1String(style));
    return button;
}

} // namespace

TCheckUpdate::TCheckUpdate(QWidget *parent, const TTaskResult &fetchResult)
    : TKorvelForm(parent, fixedDialogFlags)
{
    buildWidgets();
    // Hidden until evaluate() finds content on offer; its early returns leave the group and the
    // button so.
    m_contentUpdateGroup->hide();
    m_btnContentUpdate->hide();

    // After a failed fetch evaluate() is not run, so the versions are not compared with a
    // catalogue this fetch did not deliver.
    const QString problem = fetchResult.isOk() ? evaluate() : fetchResult.message();
    if (!problem.isEmpty()) {
        // This replaces the headline evaluate() may have set: a content mismatch, for example, is
        // found after the label already says that the program is the latest.
        m_programAvailable->setText(tr("Problem checking for updates"));
        m_yourVersion->hide();
        m_currentVersion->hide();
        m_clickHere->setText(problem);
        m_clickHere->show();
    }
}

void TCheckUpdate::buildWidgets()
{
    setObjectName(QStringLiteral("TCheckUpdate"));
    resize(dialogWidth, dialogHeight);
    auto *column = new QVBoxLayout(this);

    m_programAvailable = centredLabel(
        this, QStringLiteral("programAvailable"),
        tr("A newer version of program name is available. "));
    QFont bold = m_programAvailable->font();
    bold.setWeight(boldWeight);
    m_programAvailable->setFont(bold);
    column->addWidget(m_programAvailable);
    m_yourVersion = centredLabel(this, QStringLiteral("yourVersion"), tr("Your version is:"));
    column->addWidget(m_yourVersion);
    m_currentVersion =
        centredLabel(this, QStringLiteral("currentVersion"), tr("Current version is:"));
    column->addWidget(m_currentVersion);
    column->addStretch();
    m_clickHere = centredLabel(this, QStringLiteral("clickHere"), tr("Download instructions"));
    m_clickHere->setOpenExternalLinks(true);
    column->addWidget(m_clickHere);
    column->addStretch();

    m_contentUpdateGroup = new QWidget(this);
    m_contentUpdateGroup->setObjectName(QStringLiteral("contentUpdateGroup"));
    m_contentUpdateGroup->setMinimumHeight(groupMinimumHeight);
    auto *groupColumn = new QVBoxLayout(m_contentUpdateGroup);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    m_contentAvailable = centredLabel(m_contentUpdateGroup, QStringLiteral("contentAvailable"),
                                      tr("There are content updates available."));
    groupColumn->addWidget(m_contentAvailable);
    groupColumn->addStretch();
    column->addWidget(m_contentUpdateGroup);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_btnContentUpdate = blankButton(this, QStringLiteral("btnContentUpdate"),
                                     tr("Update content"), "btnBlank");
    buttons->addWidget(m_btnContentUpdate);
    m_btnOK = blankButton(this, QStringLiteral("btnOK"), tr("OK"), "btnBlankDark");
    buttons->addWidget(m_btnOK);
    column->addLayout(buttons);

    setWindowTitle(tr("Check for updates"));
    // Ties the on_..._clicked() slots to the buttons by object name, so it has to follow their
    // creation, and a button renamed without its slot no longer reacts.
    QMetaObject::connectSlotsByName(this);
}

// A returned problem leaves before the visibility calls at the end, so the caller must set the
// labels for that case, as the constructor does.
QString TCheckUpdate::evaluate()
{
    const TProgramSettings &settings = *TProgramSettings::instance();
    QString published;
    QString releaseDate;
    QString downloadUrl;
    QString whatsNewUrl;
    if (!programVersionInfo(programInfoDocument, settings.appNum(), published, releaseDate,
                            downloadUrl, whatsNewUrl))
        return tr("Returned xml missing program %1.").arg(settings.appNum());

    const QString own = TProgramVersion::instance()->version();
    m_yourVersion->setText(tr("Your version is %1").arg(own));
    m_currentVersion->setText(tr("Updated version is %1").arg(published));

    // Empty parts are kept so that positions hold: 5..1.340 still has its build at index 3, while
    // 5.2.1 has only three parts and is refused. Parts after the fourth are ignored.
    const QStringList publishedParts = published.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (publishedParts.size() < versionParts)
        return tr("Invalid current_version '%1'").arg(published);
    const QStringList ownParts = own.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (ownParts.size() < versionParts)
        return tr("Invalid product_version '%1'").arg(own);

    // Only the build numbers of the same major version are compared.
    bool publishedBuildOk = false;
    bool ownBuildOk = false;
    const int publishedBuild = publishedParts.at(buildPart).toInt(&publishedBuildOk, 10);
    const int ownBuild = ownParts.at(buildPart).toInt(&ownBuildOk, 10);
    const bool newer = publishedParts.at(0) == ownParts.at(0) && publishedBuild > ownBuild;

    bool contentOffered = false;
    const QString product = settings.appName();
    // Cloud mode is tested first, so its advice wins over the outcome of the comparison: no
    // download link is set and content is not checked.
    if (settings.cloudMode()) {
        m_programAvailable->setText(tr("You are connected to a Cloud service.  Do not upgrade "
                                       "your %1 software unless directed to by your teacher.")
                                        .arg(product));
        m_clickHere->clear();
    } else if (!publishedBuildOk || !ownBuildOk) {
        m_programAvailable->setText(
            tr("There is a problem with the %1 update server.  Please contact Korvel Software.")
                .arg(product));
        m_clickHere->setText(settings.contact_url);
    } else if (!newer) {
        m_programAvailable->setText(
            tr("You already have the latest version of %1 installed.").arg(product));
        QString problem;
        contentOffered = checkContent(problem);
        if (!problem.isEmpty())
            return problem;
    } else {
        m_programAvailable->setText(tr("A newer version of %1 is available").arg(product));
        // The address lands in a quoted attribute of rich text, where an unescaped quote would end
        // the link early.
        m_clickHere->setText(
            tr("Please <a href=\"%1\">click here</a> to download the update.")
                .arg(downloadUrl.toHtmlEscaped()));
    }

    m_currentVersion->setVisible(newer);
    m_clickHere->setVisible(newer);
    m_contentUpdateGroup->setVisible(contentOffered);
    m_btnContentUpdate->setVisible(contentOffered);
    return QString();
}

bool TCheckUpdate::checkContent(QString &problem) const
{
    const int local = TProgramSettings::instance()->localContentVersion;
    int content = 0;
    int maximum = 0;
    const bool found =
        dbVersionContentRange(programInfoDocument, programSchemaVersion, content, maximum);
    // Both conditions guard the offer: a schema version the catalogue does not list and a local
    // version outside its range are reported as problems, not as "no updates".
    if (!found || !contentVersionInRange(local, content, maximum)) {
        problem = tr("Content version %1 does not match the range of %2 to %3 for database "
                     "version %4.")
                      .arg(local)
                      .arg(content)
                      .arg(maximum)
                      .arg(programSchemaVersion);
        return false;
    }
    // With a maximum of 15, local version 12 gets an offer and 15 does not. A maximum of 0 means
    // that there is nothing to offer.
    return maximum > 0 && local < maximum;
}

void TCheckUpdate::retranslate()
{
    // Only the fixed texts are set again; the labels that evaluate() fills depend on its result
    // and are left alone.
    setWindowTitle(tr("Check for updates"));
    m_contentAvailable->setText(tr("There are content updates available."));
    m_btnContentUpdate->setText(tr("Update content"));
    m_btnOK->setText(tr("OK"));
}

void TCheckUpdate::on_btnOK_clicked()
{
    close();
    // The slot runs inside a signal of a child button, so the dialog may not be deleted on the
    // spot.
    deleteLater();
}

void TCheckUpdate::on_btnContentUpdate_clicked()
{
    close();
    deleteLater();
    // Deletion waits for the event loop, so the dialog is still alive while the receivers run,
    // though already closed.
    emit updateContent();
}
