/*
 * Shows one lesson page in a modal window with a single button to go on, and picks the welcome
 * page for a program and a user's access level. The constructor loads the page and finishes the
 * window, so a caller only has to run exec. showWelcomePage does this whole round: it asks
 * welcomePageUrl for the page and shows nothing when the answer is empty. Both ways out of the
 * window, its button and closing it, stop all sound.
 */
#include "student/lessonviewermodal.h"

#include "core/formutilities.h"
#include "core/i18nsystem.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/lessonwidget.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr QSize modalLessonMinimum(800, 200);
// The window takes this share (16 x 5 / 100) of the screen's available
// height.
constexpr int modalHeightNumerator = 16 * 5;
constexpr int modalHeightDenominator = 100;
constexpr int welcomeVelmoraApp = 1;
constexpr int welcomeDravenixApp = 2;

QToolButton *makeModalButton(const char *objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("style", QStringLiteral("btnTool"));
    return button;
}

} // namespace

TLessonViewerModal::TLessonViewerModal(const QString &url, const QString &title,
                                       const QString &buttonText, QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TLessonViewerModal"));
    setNoAdjustSize();
    // Selects the button by its object name, so it takes effect only while the button below is
    // named btnNext.
    setStyleSheet(QStringLiteral("#btnNext {min-width: 150px}"));
    m_lesson = new TLessonWidget(this);
    m_lesson->setObjectName(QStringLiteral("lesson"));
    m_lesson->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_lesson->setFrameShape(QFrame::Box);
    m_lesson->setLineWidth(1);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_btnPrint = makeModalButton("btnPrint", buttons);
    m_btnZoomOut = makeModalButton("btnZoomOut", buttons);
    m_btnZoomIn = makeModalButton("btnZoomIn", buttons);
    m_btnNext = new QPushButton(buttons);
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->setProperty("style", QStringLiteral("btnBlankDark"));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    for (QToolButton *button : {m_btnPrint, m_btnZoomOut, m_btnZoomIn})
        buttonRow->addWidget(button);
    buttonRow->addWidget(m_btnNext);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->addWidget(m_lesson, 0, 0);
    layout->addWidget(buttons, 1, 0);
    // Sets the default title and button text, so it has to run before the caller's title and
    // buttonText are put in place; run later, it would overwrite them.
    retranslate();
    addButtonImages(this);
    m_btnZoomIn->hide();
    m_btnZoomOut->hide();

    setWindowTitle(title);
    m_btnNext->setText(buttonText);
    m_lesson->setSource(url);
    connect(m_btnPrint, &QToolButton::clicked, m_lesson, &TLessonWidget::pagePrint);
    connect(m_btnNext, &QPushButton::clicked, this, &TLessonViewerModal::on_btnNext_clicked);
    // Set before the resize, which takes its width of 800 from here.
    m_lesson->setMinimumSize(modalLessonMinimum);
    // Stays at 200 when there is no screen. An available height of 1040 gives 1040 * 80 / 100 =
    // 832.
    int height = modalLessonMinimum.height();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        height = screen->availableGeometry().height() * modalHeightNumerator
            / modalHeightDenominator;
    resize(m_lesson->minimumWidth(), height);
    connect(m_btnZoomIn, &QToolButton::clicked, m_lesson, &TLessonWidget::zoomIn);
    connect(m_btnZoomOut, &QToolButton::clicked, m_lesson, &TLessonWidget::zoomOut);
}

// An unknown appNum gives an empty string, which showWelcomePage takes as no page. For a Teacher
// the file name ends in _tea.html.
QString TLessonViewerModal::welcomePageUrl(int appNum, int access)
{
    QString product;
    if (appNum == welcomeVelmoraApp)
        product = QStringLiteral("velmora");
    else if (appNum == welcomeDravenixApp)
        product = QStringLiteral("dravenix");
    else
        return QString();
    // Teachers and administrators are shown what their pages offer.
    QString role = QStringLiteral("stu");
    // Teacher is matched exactly and tested first; Administrator is a lower bound, so levels above
    // it share the adm page. The others keep stu.
    if (access == TUser::Teacher)
        role = QStringLiteral("tea");
    else if (access >= TUser::Administrator)
        role = QStringLiteral("adm");
    return Ti18nSystem::instance()->lessonPageUrl(
        QStringLiteral("html-display/welcome_%1_%2.html").arg(product, role));
}

void TLessonViewerModal::showWelcomePage(QWidget *parent, int access)
{
    const QString url = welcomePageUrl(TProgramSettings::instance()->appNum(), access);
    if (url.isEmpty())
        return;
    auto *viewer = new TLessonViewerModal(url, tr("Welcome!"), tr("&Start"), parent);
    // exec blocks until the dialog ends, so the deletion below is not scheduled while the window
    // is still in use.
    viewer->exec();
    viewer->deleteLater();
}

void TLessonViewerModal::retranslate()
{
    setWindowTitle(tr("View lesson"));
    m_btnPrint->setText(QString());
    m_btnNext->setText(tr("&Next"));
}

void TLessonViewerModal::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    TKorvelForm::closeEvent(event);
}

void TLessonViewerModal::on_btnNext_clicked()
{
    // Stops the sound here, so that it ends whether or not accept leads to a close event.
    TAudioSystem::instance()->stopAll();
    accept();
}
