/*
 * Builds the lesson window in code and loads one page at a time into its TLessonWidget. The public
 * show methods set up the list and the navigation buttons, then meet in the four-argument
 * showLesson, which picks between url and html, sizes the window once and brings it to the front.
 * The navigation slots stop all sound and emit a signal; they load no page themselves, so the
 * receiver has to call a show method in turn. setLessons must fill the list before showLesson can
 * select an entry by index.
 */
#include "student/lessonviewer.h"

#include "core/formutilities.h"
#include "sound/audiosystem.h"
#include "student/lessonwidget.h"
#include "widgets/combobox.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSignalBlocker>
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
constexpr int viewerListMinimumWidth = 250;
constexpr QSize viewerButtonIcon(20, 20);

QToolButton *makeViewerButton(const char *objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("style", QStringLiteral("btnTool"));
    button->setIconSize(viewerButtonIcon);
    return button;
}
} // namespace

TLessonViewer::TLessonViewer(QWidget *parent, QObject *anchor)
    : TKorvelShowForm(parent,
                      Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_anchor(qobject_cast<QWidget *>(anchor))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TLessonViewer"));
    resize(viewerWidth, viewerHeight);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_comboLessons = new TComboBox(buttons);
    m_comboLessons->setObjectName(QStringLiteral("comboLessons"));
    m_comboLessons->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_comboLessons->setMinimumWidth(viewerListMinimumWidth);
    m_comboLessons->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_btnPrint = makeViewerButton("btnPrint", buttons);
    m_btnZoomOut = makeViewerButton("btnZoomOut", buttons);
    m_btnZoomOut->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnZoomIn = makeViewerButton("btnZoomIn", buttons);
    m_btnZoomIn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnPrevious = makeViewerButton("btnPrevious", buttons);
    m_btnNext = makeViewerButton("btnNext", buttons);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(m_comboLessons);
    buttonRow->addStretch();
    for (QToolButton *button : {m_btnPrint, m_btnZoomOut, m_btnZoomIn, m_btnPrevious, m_btnNext})
        buttonRow->addWidget(button);
    m_lesson = new TLessonWidget(this);
    m_lesson->setObjectName(QStringLiteral("lesson"));
    m_lesson->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_lesson->setMinimumWidth(viewerPageMinimum.width());
    m_lesson->setFrameShape(QFrame::Box);
    m_lesson->setLineWidth(1);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(buttons);
    layout->addWidget(m_lesson);
    retranslate();
    addButtonImages(this);
    setNoAdjustSize();
    m_btnZoomIn->hide();
    m_btnZoomOut->hide();
    connect(m_btnPrint, &QToolButton::clicked, m_lesson, &TLessonWidget::pagePrint);
    connect(m_btnZoomIn, &QToolButton::clicked, m_lesson, &TLessonWidget::zoomIn);
    connect(m_btnZoomOut, &QToolButton::clicked, m_lesson, &TLessonWidget::zoomOut);
    // Finds on_btnNext_clicked, on_btnPrevious_clicked and on_comboLessons_currentIndexChanged
    // through the object names, so it has to come after the children are made and named. Renaming
    // a child or a slot breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void TLessonViewer::showSingleLesson(const QString &title, const QString &url,
                                     const QString &html, int noteValueNaming)
{
    m_comboLessons->hide();
    m_btnNext->hide();
    m_btnPrevious->hide();
    showLesson(title, url, html, noteValueNaming);
}

void TLessonViewer::setLessons(const QList<TIntText> &lessons)
{
    {
        // Filling the list can change its current index. Unblocked, that would stop the sound and
        // emit selectLesson before any page was asked for.
        const QSignalBlocker blocker(m_comboLessons);
        m_comboLessons->setItems(lessons, lessons.isEmpty() ? 0 : lessons.first().value, -1);
    }
    m_comboLessons->setEnabled(lessons.count() > 1);
    m_comboLessons->show();
    m_btnNext->setText(tr("&Next"));
    m_btnPrevious->setText(tr("&Previous"));
}

void TLessonViewer::showLesson(const QString &title, const QString &url, const QString &html,
                               bool nextEnabled, bool previousEnabled, int listIndex,
                               int noteValueNaming)
{
    // A changed index emits selectLesson from within this call, before the page below is loaded.
    // An unchanged index emits nothing, so a receiver that answers with the same index does not go
    // round in circles.
    m_comboLessons->setCurrentIndex(listIndex);
    m_btnNext->setEnabled(nextEnabled);
    m_btnPrevious->setEnabled(previousEnabled);
    showLesson(title, url, html, noteValueNaming);
}

void TLessonViewer::showCourseLesson(const QString &title, const QString &url, const QString &html,
                                     const QString &nextText, bool previousEnabled,
                                     int noteValueNaming)
{
    m_comboLessons->hide();
    m_btnNext->setText(nextText);
    m_btnPrevious->setEnabled(previousEnabled);
    showLesson(title, url, html, noteValueNaming);
}

void TLessonViewer::showLesson(const QString &title, const QString &url, const QString &html,
                               int noteValueNaming)
{
    setWindowTitle(title);
    m_lesson->setNoteValueNaming(noteValueNaming);
    if (!url.isEmpty()) {
        // The minimum comes first because the resize below takes its width from it.
        m_lesson->setMinimumSize(viewerPageMinimum);
        // Only the first page sizes the window, so later ones do not undo a size the user has
        // chosen.
        if (m_firstShowing) {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            // An available area 1040 high has bottom - top = 1039, and 1039 * 80 / 100 gives 831.
            // Multiplying first keeps the integer division from cutting the share to 0.
            resize(m_lesson->minimumWidth(),
                   (area.bottom() - area.top()) * viewerHeightNumerator / viewerHeightDenominator);
            m_firstShowing = false;
        }
        m_lesson->setSource(url);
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

int TLessonViewer::noteValueNaming() const
{
    return m_lesson->noteValueNaming();
}

// Resets the title and empties the button texts, so it has to run before the calls that set them:
// the constructor runs it ahead of the show methods.
void TLessonViewer::retranslate()
{
    setWindowTitle(tr("View lesson"));
    m_btnPrint->setText(QString());
    m_btnPrevious->setText(QString());
    m_btnNext->setText(QString());
}

void TLessonViewer::showEvent(QShowEvent *event)
{
    TKorvelShowForm::showEvent(event);
    if (!m_anchor)
        return;
    // For an anchor 30 high this is the point 40 below its top edge.
    const QPoint below = m_anchor->mapToGlobal(QPoint(0, m_anchor->height() + viewerBelowAnchor));
    move(x(), below.y());
    // The window's own screen: the move may have taken its centre off
    // every screen, which is just when it needs shortening.
    if (const QScreen *screen = this->screen()) {
        // The frame's bottom includes the window border, which height() leaves out, but the excess
        // is the same for both: a frame ending at 1100 on a screen ending at 1039 takes 61 off the
        // height, as far as the minimum size allows.
        const int overhang = frameGeometry().bottom() - screen->availableGeometry().bottom();
        if (overhang > 0)
            resize(width(), height() - overhang);
    }
}

void TLessonViewer::closeEvent(QCloseEvent *event)
{
    // Sound started from a page could otherwise outlast the window.
    TAudioSystem::instance()->stopAll();
    TKorvelShowForm::closeEvent(event);
}

void TLessonViewer::on_btnNext_clicked()
{
    // Stops the old page's sound before the signal, since a directly connected receiver may load
    // the next page during the emit.
    TAudioSystem::instance()->stopAll();
    emit nextLesson();
}

void TLessonViewer::on_btnPrevious_clicked()
{
    TAudioSystem::instance()->stopAll();
    emit previousLesson();
}

void TLessonViewer::on_comboLessons_currentIndexChanged(int index)
{
    // Runs for a choice by the user and for setCurrentIndex in showLesson alike.
    TAudioSystem::instance()->stopAll();
    emit selectLesson(index);
}

TKorvelShowForm::ShowPlacement TLessonViewer::showPlacement() const
{
    return ShowPlacement::FirstShow;
}
