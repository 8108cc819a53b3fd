#include "student/lessonviewer.h"

#include "sound/audiosystem.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int viewerWidth = 822;
constexpr int viewerHeight = 684;
constexpr QSize viewerPageMinimum(800, 600);
constexpr QSize viewerTextMinimum(600, 250);
// The first page by url takes this share (16 x 5 / 100) of the screen's
// available height.
constexpr int viewerHeightNumerator = 16 * 5;
constexpr int viewerHeightDenominator = 100;
constexpr int viewerBelowAnchor = 10;
} // namespace

TLessonViewer::TLessonViewer(QWidget *parent, QObject *anchor)
    : TKorvelShowForm(parent,
                      Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_anchor(qobject_cast<QWidget *>(anchor)),
      m_btnPrevious(new QToolButton(this)),
      m_btnNext(new QToolButton(this)),
      m_lesson(new QTextBrowser(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TLessonViewer"));
    resize(viewerWidth, viewerHeight);
    m_btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnPrevious->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_btnNext->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_lesson->setObjectName(QStringLiteral("lesson"));
    m_lesson->setFrameShape(QFrame::Box);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_btnPrevious);
    buttons->addWidget(m_btnNext);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_lesson);
    setNoAdjustSize();
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void TLessonViewer::showCourseLesson(const QString &title, const QString &url, const QString &html,
                                     const QString &nextText, bool previousEnabled,
                                     int noteValueNaming)
{
    m_btnNext->setText(nextText);
    m_btnPrevious->setEnabled(previousEnabled);
    showLesson(title, url, html, noteValueNaming);
}

void TLessonViewer::showLesson(const QString &title, const QString &url, const QString &html,
                               int noteValueNaming)
{
    setWindowTitle(title);
    m_noteValueNaming = qMax(0, noteValueNaming);
    if (!url.isEmpty()) {
        m_lesson->setMinimumSize(viewerPageMinimum);
        if (m_firstShowing) {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            resize(m_lesson->minimumWidth(),
                   (area.bottom() - area.top()) * viewerHeightNumerator / viewerHeightDenominator);
            m_firstShowing = false;
        }
        m_lesson->setSource(QUrl(url));
    } else {
        m_lesson->setMinimumSize(viewerTextMinimum);
        if (m_firstShowing) {
            resize(minimumSize());
            m_firstShowing = false;
        }
        m_lesson->setHtml(html);
    }
    m_lesson->setFocus(Qt::OtherFocusReason);
    show();
    activateWindow();
}

void TLessonViewer::retranslate()
{
    if (windowTitle().isEmpty())
        setWindowTitle(tr("View lesson"));
}

void TLessonViewer::showEvent(QShowEvent *event)
{
    TKorvelShowForm::showEvent(event);
    if (!m_anchor)
        return;
    const QPoint below = m_anchor->mapToGlobal(QPoint(0, m_anchor->height() + viewerBelowAnchor));
    move(x(), below.y());
    if (QScreen *screen = QGuiApplication::screenAt(geometry().center())) {
        const int overhang = frameGeometry().bottom() - screen->availableGeometry().bottom();
        if (overhang > 0)
            resize(width(), height() - overhang);
    }
}

void TLessonViewer::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    TKorvelShowForm::closeEvent(event);
}

void TLessonViewer::on_btnNext_clicked()
{
    TAudioSystem::instance()->stopAll();
    emit nextLesson();
}

void TLessonViewer::on_btnPrevious_clicked()
{
    TAudioSystem::instance()->stopAll();
    emit previousLesson();
}
