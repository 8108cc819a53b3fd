/*
 * Shows and updates the window of long work while its caller is busy. The progress slots change a
 * widget and then run one pass of the event loop, which is what lets the window repaint meanwhile.
 * m_showAllowed decides whether a delayed timer_show may open the window; Cancel sets
 * m_userCancelled and signals. reset puts both flags back for the next piece of work.
 */
#include "student/progressform.h"

#include "core/formutilities.h"
#include "ui_progressform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMovie>
#include <QProgressBar>

namespace {

constexpr int progressFullPercent = 100;
constexpr int progressMinimumWidth = 400;
constexpr int progressMinimumHeight = 150;
// From this pixel ratio up the double-resolution animations are shown.
constexpr qreal progressDenseRatio = 2.0;

// Indexed by the Animation values, so the order must follow that enum. setAnimation adds the file
// ending.
const QString progressAnimationNames[] = {
    QStringLiteral(":/images/wait_hourglass"),
    QStringLiteral(":/images/wait_cloud"),
    QStringLiteral(":/images/wait_lan"),
};

// One pass of the event loop so that the window repaints and timers run;
// user input waits for the next full pass.
void processProgressEvents()
{
    // Timers and queued calls run here too, so a progress update can enter other code, timer_show
    // included, before it returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace

TProgressForm::TProgressForm(QWidget *parent, const QString &message, int noCancel,
                             int animationKind)
    : TKorvelForm(parent, fixedDialogFlags),
      ui(new Ui::TProgressForm),
      m_movie(new QMovie(this)),
      m_noCancel(noCancel),
      m_animationKind(animationKind)
{
    ui->setupUi(this);
    ui->progressBar->hide();
    // The work under way names the window ("Converting media").
    setWindowTitle(message);
    ui->progressMessage->setText(message);
    ui->btnCancel->setVisible(noCancel == 0);
    setAnimation();
    setWindowModality(Qt::ApplicationModal);
}

TProgressForm::~TProgressForm() = default;

QString TProgressForm::progressMessage() const
{
    return ui->progressMessage->text();
}

QProgressBar *TProgressForm::progressBar() const
{
    return ui->progressBar;
}

void TProgressForm::setNoCancel(int noCancel)
{
    if (noCancel == m_noCancel)
        return;
    m_noCancel = noCancel;
    ui->btnCancel->setVisible(noCancel == 0);
}

void TProgressForm::setAnimationKind(int kind)
{
    if (kind == m_animationKind)
        return;
    m_animationKind = kind;
    setAnimation();
}

void TProgressForm::setAnimation()
{
    m_movie->stop();
    const bool dense = devicePixelRatioOf(this) >= progressDenseRatio;
    if (m_animationKind >= HourglassAnimation && m_animationKind <= NetworkAnimation)
        m_movie->setFileName(progressAnimationNames[m_animationKind]
                             + (dense ? QStringLiteral("@2x.gif") : QStringLiteral(".gif")));
    // Started before currentImage is read, as the first frame gives the label its size.
    m_movie->start();
    ui->movie->setMovie(m_movie);
    // The movie's frames know no pixel ratio: the double-resolution ones
    // are drawn scaled into a label of half their size, pixel for pixel.
    const QImage frame = m_movie->currentImage();
    // Taken from the file name, not from dense: a kind out of range keeps the old file, whatever
    // the density is now. A double-resolution frame 128 pixels wide gets a label of 64.
    const qreal ratio = m_movie->fileName().endsWith(QLatin1String("@2x.gif"))
                            ? progressDenseRatio
                            : frame.devicePixelRatio();
    ui->movie->setScaledContents(true);
    ui->movie->setFixedSize(qRound(frame.width() / ratio), qRound(frame.height() / ratio));
}

void TProgressForm::hideNow()
{
    // No timer is stopped here: a timer_show that comes later finds the flag cleared and does
    // nothing.
    m_showAllowed = false;
    hide();
}

void TProgressForm::allowShow()
{
    m_showAllowed = true;
}

void TProgressForm::reset()
{
    m_showAllowed = true;
    m_userCancelled = false;
    ui->btnCancel->setEnabled(true);
}

void TProgressForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        TKorvelForm::keyPressEvent(event);
        return;
    }
    // Accepted even without a usable Cancel, and not passed on, because QDialog would close on
    // Escape.
    event->accept();
    if (ui->btnCancel->isVisible() && ui->btnCancel->isEnabled())
        ui->btnCancel->click();
}

void TProgressForm::on_btnCancel_clicked()
{
    // Set before the signal so that receivers read userCancelled() as true. Disabling the button
    // then allows no second click until reset.
    m_userCancelled = true;
    ui->btnCancel->setEnabled(false);
    emit cancelled();
}

void TProgressForm::setProgressMessage(const QString &message)
{
    ui->progressMessage->setText(message);
    setWindowTitle(message);
    processProgressEvents();
}

void TProgressForm::hideProgressBar()
{
    ui->progressBar->hide();
    processProgressEvents();
}

void TProgressForm::setProgressRange(int first, int last)
{
    // The range comes first because QProgressBar ignores a value outside it: going from 0 to 10
    // over to 20 to 50, the value 20 would otherwise be lost.
    ui->progressBar->setRange(first, last);
    ui->progressBar->setValue(first);
    ui->progressBar->show();
    processProgressEvents();
}

void TProgressForm::setProgressValue(int value)
{
    ui->progressBar->setValue(value);
    ui->progressBar->repaint();
    processProgressEvents();
}

void TProgressForm::setProgressValueMaximum(int value, int maximum)
{
    // A maximum of 0 makes the range 0 to 0, which Qt draws as a busy indicator.
    ui->progressBar->setRange(0, maximum);
    ui->progressBar->setValue(value);
    ui->progressBar->show();
    ui->progressBar->repaint();
    processProgressEvents();
}

void TProgressForm::setProgressPercent(int percent)
{
    setProgressValueMaximum(percent, progressFullPercent);
}

void TProgressForm::showEvent(QShowEvent *event)
{
    // At a pixelScale() of 1.5 this is 600 by 225.
    setMinimumSize(qRound(progressMinimumWidth * pixelScale()),
                   qRound(progressMinimumHeight * pixelScale()));
    TKorvelForm::showEvent(event);
}

void TProgressForm::retranslate()
{
    ui->retranslateUi(this);
}

void TProgressForm::timer_show()
{
    if (m_showAllowed)
        show();
}
