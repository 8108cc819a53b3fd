/*
 * Lets the user edit a proxy record through a group box of fields. The host passes a record to
 * loadSettings, calls validate when the user confirms, and calls storeSettings only after that has
 * succeeded, because storing converts the entries without checking them. No widget signal is
 * connected here, so nothing reaches a record before storeSettings. The texts can be renewed at
 * any time without losing the type chosen, and the port field is measured anew at each show.
 */
#include "student/settingsnetworkproxy.h"

#include "core/messageroutines.h"
#include "data/settings/proxysettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

const char *const proxySettingsContext = "proxySettings";
constexpr int proxyPortMaxWidth = 50;
constexpr int proxyIndentSize = 20;
// The largest value that fits the quint16 to which storeSettings converts the port.
constexpr uint proxyPortMax = 65535;

// The texts of the form, filed for translation under its context.
struct TProxySettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(proxySettings)
};

// Makes both password fields alike. The parent widget owns the result, so the caller must not
// delete it.
QLineEdit *proxyPasswordEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    // No copying of the password out of the field.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

} // namespace

TSettingsNetworkProxy::TSettingsNetworkProxy(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QLatin1String(proxySettingsContext));
    resize(323, 247);
    setCheckable(false);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_hostLabel = new QLabel(this);
    m_hostLabel->setObjectName(QStringLiteral("label_3"));
    m_proxyHost = new QLineEdit(this);
    m_proxyHost->setObjectName(QStringLiteral("proxyHost"));
    m_portLabel = new QLabel(this);
    m_portLabel->setObjectName(QStringLiteral("label_4"));
    m_proxyPort = new QLineEdit(this);
    m_proxyPort->setObjectName(QStringLiteral("proxyPort"));
    // A provisional limit; fitPortWidth replaces it with a measured width when the page is shown.
    m_proxyPort->setMaximumWidth(proxyPortMaxWidth);
    m_proxyPort->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_typeLabel = new QLabel(this);
    m_typeLabel->setObjectName(QStringLiteral("label_5"));
    m_proxyType = new QComboBox(this);
    m_proxyType->setObjectName(QStringLiteral("proxyType"));

    m_proxyUseAuthentication = new QGroupBox(this);
    m_proxyUseAuthentication->setObjectName(QStringLiteral("proxyUseAuthenication"));
    // A checkable group box disables its children while it is unchecked, so user name and
    // passwords can be edited only with authentication on. validate skips them in the same case.
    m_proxyUseAuthentication->setCheckable(true);
    auto *authGrid = new QGridLayout(m_proxyUseAuthentication);
    authGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_userNameLabel = new QLabel(m_proxyUseAuthentication);
    m_userNameLabel->setObjectName(QStringLiteral("label_6"));
    m_proxyUsername = new QLineEdit(m_proxyUseAuthentication);
    m_proxyUsername->setObjectName(QStringLiteral("proxyUsername"));
    m_passwordLabel = new QLabel(m_proxyUseAuthentication);
    m_passwordLabel->setObjectName(QStringLiteral("label_7"));
    m_proxyPassword = proxyPasswordEdit(m_proxyUseAuthentication, "proxyPassword");
    m_repeatPasswordLabel = new QLabel(m_proxyUseAuthentication);
    m_repeatPasswordLabel->setObjectName(QStringLiteral("label"));
    m_proxyPassword2 = proxyPasswordEdit(m_proxyUseAuthentication, "proxyPassword2");
    authGrid->addItem(new QSpacerItem(proxyIndentSize, proxyIndentSize, QSizePolicy::Fixed,
                                      QSizePolicy::Fixed),
                      0, 0);
    authGrid->addWidget(m_userNameLabel, 0, 1);
    authGrid->addWidget(m_proxyUsername, 0, 2);
    authGrid->addWidget(m_passwordLabel, 1, 1);
    authGrid->addWidget(m_proxyPassword, 1, 2);
    authGrid->addWidget(m_repeatPasswordLabel, 2, 1);
    authGrid->addWidget(m_proxyPassword2, 2, 2);

    grid->addWidget(m_hostLabel, 0, 0);
    grid->addWidget(m_proxyHost, 0, 1, 1, 5);
    grid->addWidget(m_portLabel, 1, 0);
    grid->addWidget(m_proxyPort, 1, 1);
    grid->addWidget(m_typeLabel, 1, 2, 1, 2);
    grid->addWidget(m_proxyType, 1, 4);
    grid->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);
    grid->addWidget(m_proxyUseAuthentication, 2, 0, 1, 6);

    setTabOrder(m_proxyHost, m_proxyPort);
    setTabOrder(m_proxyPort, m_proxyType);
    setTabOrder(m_proxyType, m_proxyUseAuthentication);
    setTabOrder(m_proxyUseAuthentication, m_proxyUsername);
    setTabOrder(m_proxyUsername, m_proxyPassword);
    // Also sets the input mask and fills the type list, so it has to come before the port text is
    // set and before loadSettings selects a type.
    retranslate();
    // Set once only: a later retranslation must not overwrite a typed port.
    m_proxyPort->setText(TProxySettingsTexts::tr("123"));
}

void TSettingsNetworkProxy::retranslate()
{
    setTitle(TProxySettingsTexts::tr(" Proxy server settings "));
    m_hostLabel->setText(TProxySettingsTexts::tr("Host:"));
    m_portLabel->setText(TProxySettingsTexts::tr("Port:"));
    // A 0 in a Qt input mask stands for an optional digit, so the field takes up to five digits
    // and nothing else. Five digits still allow 70000, which is why validate checks the range as
    // well.
    m_proxyPort->setInputMask(TProxySettingsTexts::tr("00000"));
    m_typeLabel->setText(TProxySettingsTexts::tr("Type:"));
    // Clearing the list loses the selection, so it is remembered first. On the first call the list
    // is empty and the index is -1, which becomes 0 below; a later call with SOCKS5 chosen
    // restores 1.
    const int type = m_proxyType->currentIndex();
    m_proxyType->clear();
    // The positions are what the record stores as proxyType, HTTP as 0 and SOCKS5 as 1. Reordering
    // the entries would change the meaning of records already saved.
    m_proxyType->insertItems(
        0, {TProxySettingsTexts::tr("HTTP"), TProxySettingsTexts::tr("SOCKS5")});
    m_proxyType->setCurrentIndex(type < 0 ? 0 : type);
    m_proxyUseAuthentication->setTitle(TProxySettingsTexts::tr("Use proxy authentication"));
    m_userNameLabel->setText(TProxySettingsTexts::tr("Username:"));
    m_passwordLabel->setText(TProxySettingsTexts::tr("Password:"));
    m_repeatPasswordLabel->setText(TProxySettingsTexts::tr("Repeat Password:"));
}

void TSettingsNetworkProxy::showEvent(QShowEvent *event)
{
    // Measured on showing rather than in the constructor, so that a font set by a style sheet
    // after construction is taken into account.
    fitPortWidth();
    QGroupBox::showEvent(event);
}

// The port field is kept narrow, but never narrower than five digits in the
// font the style sheet gives it.
void TSettingsNetworkProxy::fitPortWidth()
{
    QStyleOptionFrame option;
    option.initFrom(m_proxyPort);
    // initFrom fills in only the general widget state; the frame width has to be supplied by hand
    // for the style to allow for the frame.
    option.lineWidth = m_proxyPort->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option,
                                                         m_proxyPort);
    const QSize digits(m_proxyPort->fontMetrics().horizontalAdvance(QStringLiteral("00000")),
                       m_proxyPort->fontMetrics().height());
    // The style adds its frame and padding to the bare size of the digits.
    const int needed = m_proxyPort->style()
                           ->sizeFromContents(QStyle::CT_LineEdit, &option, digits, m_proxyPort)
                           .width();
    // The larger of the two wins: a needed width of 62 gives 62, one of 44 gives 50. Setting
    // minimum and maximum alike then fixes the field at that width.
    const int width = qMax(proxyPortMaxWidth, needed);
    m_proxyPort->setMinimumWidth(width);
    m_proxyPort->setMaximumWidth(width);
}

void TSettingsNetworkProxy::loadSettings(const TProxySettings &record)
{
    m_proxyHost->setText(record.proxyHost);
    m_proxyPort->setText(QString::number(record.proxyPort));
    // An index outside the list leaves the combo box without a selection; storeSettings turns that
    // into 0.
    m_proxyType->setCurrentIndex(record.proxyType);
    m_proxyUseAuthentication->setChecked(record.proxyUseAuth);
    m_proxyUsername->setText(record.proxyUsername);
    m_proxyPassword->setText(record.proxyPassword);
    // The repeat field gets the same password, so a record that is loaded and left alone does not
    // fail the comparison in validate.
    m_proxyPassword2->setText(record.proxyPassword);
}

// Checks from top to bottom and stops at the first faulty entry, so the user sees one warning at a
// time. The messages use the translation context of this class, not the form's context used in
// retranslate.
bool TSettingsNetworkProxy::validate(const IMessageRoutines &messages)
{
    if (m_proxyHost->text().trimmed().isEmpty())
        return refuse(messages, m_proxyHost, tr("Missing host name or address."));
    bool portOk = false;
    const uint port = m_proxyPort->text().trimmed().toUInt(&portOk, 10);
    // An empty field fails the conversion, and 70000 converts but exceeds 65535; both are refused
    // with the same message.
    if (!portOk || port > proxyPortMax)
        return refuse(messages, m_proxyPort, tr("Invalid or missing port number."));
    if (!m_proxyUseAuthentication->isChecked())
        return true;
    if (m_proxyUsername->text().trimmed().isEmpty())
        return refuse(messages, m_proxyUsername, tr("Missing user name."));
    // Compares the trimmed texts because storeSettings saves the trimmed password: "abc" and "abc
    // " match, and "abc" is stored.
    if (m_proxyPassword->text().trimmed() != m_proxyPassword2->text().trimmed())
        return refuse(messages, m_proxyPassword2, tr("Mismatching repeat password."));
    return true;
}

// Returns false in every case, so that validate can warn, set the focus and report failure in one
// return statement.
bool TSettingsNetworkProxy::refuse(const IMessageRoutines &messages, QWidget *field,
                                   const QString &text)
{
    messages.showWarning(tr("Proxy Settings"), text);
    field->setFocus();
    return false;
}

void TSettingsNetworkProxy::storeSettings(TProxySettings &record) const
{
    record.proxyHost = m_proxyHost->text().trimmed();
    // The cast keeps only the low 16 bits: an unchecked 70000 would be stored as 4464. validate
    // has to succeed first.
    record.proxyPort = quint16(m_proxyPort->text().trimmed().toUInt());
    record.proxyType = qMax(0, m_proxyType->currentIndex());
    record.proxyUseAuth = m_proxyUseAuthentication->isChecked();
    // User name and password are stored even with authentication off, so they are still there when
    // it is switched on again.
    record.proxyUsername = m_proxyUsername->text().trimmed();
    record.proxyPassword = m_proxyPassword->text().trimmed();
}
