#ifndef ADMIN_LICENSEVIEWER_H
#define ADMIN_LICENSEVIEWER_H

#include "core/korvelform.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Ui {
class LicenseViewer;
}

class QNetworkAccessManager;
class QNetworkReply;
class TTrackSlider;

// Shows the user agreement or the privacy policy, fetched over HTTPS from
// the maker's support pages in the current language or, when that fails or
// the address is not an HTTPS one, the copy the program carries. It can be accepted only once the text was scrolled to
// its end; declining, once confirmed, ends the application.
class TLicenseViewer : public TKorvelForm
{
    Q_OBJECT

public:
    enum Kind { UserAgreement = 0, PrivacyPolicy = 1 };

    // Runs the viewer modally; true when the text was accepted.
    static bool run(int kind, QWidget *parent);

    TLicenseViewer(int kind, QWidget *parent);
    ~TLicenseViewer() override;

    int kind() const { return m_kind; }
    const QString &fallbackResource() const { return m_fallbackResource; }

    // The text of a fetched or carried page: its bytes read as UTF-8 up to
    // the first zero byte.
    static QString pageText(const QByteArray &page);
    // Shows a page's bytes as the text to read.
    void showPage(const QByteArray &page);

protected:
    // Escape ends the dialog as Close does: it accepts once the box is
    // ticked, else it asks before the agreement is refused.
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void enableAccept();
    void on_btnClose_clicked();
    void on_acceptance_clicked();
    void network_finished(QNetworkReply *reply);

private:
    void setHeading();
    // The page the program carries for the kind; empty when there is none.
    QByteArray fallbackPage() const;
    void acceptWhenNothingToScroll();

    std::unique_ptr<Ui::LicenseViewer> ui;
    const int m_kind;
    TTrackSlider *m_tracker;
    QNetworkAccessManager *m_network;
    QString m_fallbackResource;
};

#endif // ADMIN_LICENSEVIEWER_H
