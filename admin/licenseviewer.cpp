/*
 * Shows a licence or privacy page and returns whether it was accepted. The constructor picks the
 * page, then either requests it or shows the carried copy; both ways end in showPage. Acceptance
 * is unlocked by enableAccept, reached when the track slider reports the end of the text or when a
 * laid-out text needs no scrolling. Closing the window and pressing Close share one handler, which
 * accepts, asks again or rejects.
 */
#include "admin/licenseviewer.h"

#include "admin/trackslider.h"
#include "core/base/boundedtextdocument.h"
#include "core/base/programversion.h"
#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "ui_licenseviewer.h"

#include <QCloseEvent>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int licenseHttpOk = 200;

// The copy the program carries of a page, in the school's language where
// it has one (the exact codes of its translations), else in English.
QString carriedPage(const QString &language, const char *page)
{
    // Codes are compared whole: de_DE with the page licence gives :/setup/german_licence.html,
    // while de_AT falls to the english one.
    const char *prefix = language == QLatin1String("de_DE")   ? "german"
                         : language == QLatin1String("fr_FR") ? "french"
                                                              : "english";
    return QStringLiteral(":/setup/%1_%2.html").arg(QLatin1String(prefix), QLatin1String(page));
}
const QString licenseSecureScheme = QStringLiteral("https");

} // namespace

bool TLicenseViewer::run(int kind, QWidget *parent)
{
    auto *viewer = new TLicenseViewer(kind, parent);
    const bool accepted = viewer->exec() == QDialog::Accepted;
    // Deleted through the event loop, so that calls still under way for the dialog finish first;
    // the result was read before.
    viewer->deleteLater();
    return accepted;
}

TLicenseViewer::TLicenseViewer(int kind, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags),
      ui(new Ui::LicenseViewer),
      m_kind(kind),
      m_tracker(new TTrackSlider(this)),
      m_network(new QNetworkAccessManager(this))
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->btnClose->setEnabled(false);
    ui->acceptance->setChecked(false);
    ui->acceptance->setEnabled(false);

    const TProgramSettings *settings = TProgramSettings::instance();
    const QString language = Ti18nSystem::instance()->currentLanguage();
    // A kind other than the two leaves page empty: nothing is requested or shown and the box stays
    // disabled.
    QString page;
    if (m_kind == UserAgreement) {
        page = QStringLiteral("licence_%1.html").arg(language);
        m_fallbackResource = carriedPage(settings->LANG_CURRENT, "licence");
    } else if (m_kind == PrivacyPolicy) {
        page = QStringLiteral("privacy_%1.html").arg(language);
        m_fallbackResource = carriedPage(settings->LANG_CURRENT, "privacy");
    }
    setHeading();

    // Connected before the request is made, so that its answer finds the slot.
    connect(m_network, &QNetworkAccessManager::finished, this, &TLicenseViewer::network_finished);
    // The pages come from the maker's support folder over HTTPS only, and
    // no redirect may lead to plain HTTP; any other address shows the copy
    // the program carries.
    const QUrl address(settings->update_server_url + page);
    if (address.scheme() == licenseSecureScheme && !page.isEmpty()) {
        QNetworkRequest request(address);
        request.setRawHeader(QByteArrayLiteral("User-Agent"),
                             TProgramVersion::instance()->userAgent().toUtf8());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        m_network->get(request);
    } else if (!page.isEmpty()) {
        showPage(fallbackPage());
    }

    connect(m_tracker, &TTrackSlider::sliderAtEnd, this, &TLicenseViewer::enableAccept);
    m_tracker->setSlider(ui->textView->verticalScrollBar());
}

TLicenseViewer::~TLicenseViewer() = default;

QString TLicenseViewer::pageText(const QByteArray &page)
{
    const int end = page.indexOf('\0');
    return QString::fromUtf8(end < 0 ? page : page.left(end));
}

void TLicenseViewer::showPage(const QByteArray &page)
{
    ui->textView->setHtml(TBoundedTextDocument::shownHtml(pageText(page)));
    // A text that fits without scrolling never reaches the scroll bar's
    // end; once laid out it may be accepted at once.
    QTimer::singleShot(0, this, &TLicenseViewer::acceptWhenNothingToScroll);
}

void TLicenseViewer::acceptWhenNothingToScroll()
{
    // An empty document also has a scroll range of 0, so it is ruled out: a page that could not be
    // read cannot be accepted.
    const QScrollBar *bar = ui->textView->verticalScrollBar();
    if (isVisible() && bar->maximum() == 0 && !ui->textView->document()->isEmpty())
        enableAccept();
}

void TLicenseViewer::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(ui->heading->text());
    on_acceptance_clicked();
}

void TLicenseViewer::setHeading()
{
    ui->heading->setText(m_kind == PrivacyPolicy ? tr("Privacy policy")
                                                 : tr("License agreement"));
    setWindowTitle(ui->heading->text());
}

void TLicenseViewer::network_finished(QNetworkReply *reply)
{
    // url() is the address after redirects, so the scheme is checked where the page really came
    // from. A request that got no answer has no status attribute, which reads as 0 and not 200,
    // and so leads to the carried copy.
    const bool served = reply->url().scheme() == licenseSecureScheme
                        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                               == licenseHttpOk;
    showPage(served ? reply->readAll() : fallbackPage());
    // The reply is left to the receiver of finished to delete, and must not be deleted directly
    // inside this slot.
    reply->deleteLater();
}

QByteArray TLicenseViewer::fallbackPage() const
{
    QFile fallback(m_fallbackResource);
    if (m_fallbackResource.isEmpty() || !fallback.open(QIODevice::ReadOnly))
        return QByteArray();
    return fallback.readAll();
}

void TLicenseViewer::enableAccept()
{
    ui->acceptance->setEnabled(true);
    ui->acceptance->setFocus();
    ui->btnClose->setEnabled(true);
}

void TLicenseViewer::on_acceptance_clicked()
{
    // Also called by retranslate, because the button's text follows the tick and retranslateUi
    // would leave the form's own text.
    ui->btnClose->setText(ui->acceptance->isChecked() ? tr("I accept") : tr("Close"));
}

void TLicenseViewer::closeEvent(QCloseEvent *event)
{
    // Close's answer ends the dialog itself, or leaves it open.
    event->ignore();
    on_btnClose_clicked();
}

void TLicenseViewer::on_btnClose_clicked()
{
    // A ticked box means enableAccept has run, since the box is disabled until then.
    if (ui->acceptance->isChecked()) {
        accept();
        return;
    }
    if (!question(tr("You have not accepted the agreement and you will NOT be able to use the "
                     "software without accepting the agreement.\n\nAre you sure you wish to "
                     "close?"),
                  QMessageBox::No))
        return;
    showError(tr("You have not accepted the agreement."), true);
    // Reached after a confirmed refusal; run then returns false.
    reject();
}
