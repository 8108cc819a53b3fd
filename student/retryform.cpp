/*
 * Builds a small dialog that reports a wrong answer and turns the student's choice into a bool.
 * The static askRetry is the way through it: it creates the form, runs it with exec and compares
 * the result code. The constructor names the widgets, which the style sheet and the slot
 * connection both depend on, and starts the sound before the form is shown. A click in the button
 * box stops all sound and ends exec through done.
 */
#include "student/retryform.h"

#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "widgets/labelwidget.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int retryFormWidth = 531;
constexpr int retryFormHeight = 306;
// The other rows are added without a stretch factor, so spare height goes to the question text.
constexpr int retryContinueStretch = 2;

const char *const retryCrossImage = ":/images/incorrectcross.png";

// The # selectors match object names, so a widget renamed in the constructor loses its rule here
// without any error.
const char *const retryFormStyleSheet =
    "QDialog { background: white; }\n"
    "#retryFrame { background: white; min-width: 500px; min-height: 280px; }\n"
    "#image { background: transparent; min-width: 64px; min-height: 64px; }\n"
    "#correctText { font-weight: bold; font-size: 36px; color: red; margin-left: 20px; }\n"
    "#continueText { font-size: 30px; padding: 20px 0px 30px; color: #757575; }\n"
    "#divider { background: transparent; image: url(:/images/greygradientbar_sml.png);"
    " image-position: center; background-repeat: no-repeat; min-width: 467px;"
    " min-height: 13px; max-height: 13px; }\n"
    "#buttons QPushButton { min-width: 160px; }\n";

QFrame *plainFrame(const char *objectName, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}
} // namespace

// CustomizeWindowHint with just the title hint asks for a title bar without a close button.
TRetryForm::TRetryForm(TDrill *drill, int spaceBarReserved, QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_drill(drill),
      m_spaceBarReserved(spaceBarReserved)
{
    setObjectName(QStringLiteral("retryForm"));
    resize(retryFormWidth, retryFormHeight);
    setStyleSheet(QLatin1String(retryFormStyleSheet));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    QFrame *retryFrame = plainFrame("retryFrame", this);
    outer->addWidget(retryFrame);
    auto *frameLayout = new QVBoxLayout(retryFrame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    QFrame *titleFrame = plainFrame("titleFrame", retryFrame);
    auto *titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_image = new TLabelWidget(titleFrame);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setFrameShape(QFrame::NoFrame);
    m_correctText = new QLabel(titleFrame);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The heading takes the room the cross leaves, so that it stays beside it.
    titleLayout->addWidget(m_image);
    titleLayout->addWidget(m_correctText, 1);

    auto *divider = new QLabel(retryFrame);
    divider->setObjectName(QStringLiteral("divider"));
    m_continueText = new QLabel(retryFrame);
    m_continueText->setObjectName(QStringLiteral("continueText"));
    m_continueText->setAlignment(Qt::AlignCenter);
    // Named before its buttons exist, so that the style sheet's rules for
    // them find the box.
    m_buttons = new QDialogButtonBox(retryFrame);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->setProperty("style", QStringLiteral("btnBlankDark"));
    m_buttons->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    frameLayout->addWidget(titleFrame);
    frameLayout->addWidget(divider);
    frameLayout->addWidget(m_continueText, retryContinueStretch);
    frameLayout->addWidget(m_buttons);
    // Writes into the two labels, so it has to come after they are created. Called from a
    // constructor, it reaches this class's own override.
    retranslate();
    // Joins on_buttons_clicked to the clicked signal of the child named "buttons"; the box and its
    // name must be in place before this call.
    QMetaObject::connectSlotsByName(this);

    m_image->setImageName(QLatin1String(retryCrossImage));
    // An empty array means there is nothing to play, and the form then appears in silence.
    const QByteArray sound = TProgramSettings::instance()->randomAnswerSound(false);
    if (!sound.isEmpty())
        TAudioSystem::instance()->playSoundData(sound);
    m_buttons->installEventFilter(this);
    if (QPushButton *yes = m_buttons->button(QDialogButtonBox::Yes)) {
        // Enter chooses Yes as well, because it is the default button.
        yes->setDefault(true);
        yes->setFocus(Qt::OtherFocusReason);
    }
}

bool TRetryForm::askRetry(TDrill *drill, int spaceBarReserved, QWidget *parent)
{
    auto *form = new TRetryForm(drill, spaceBarReserved, parent);
    const int result = form->exec();
    // The result is already copied; the form itself is destroyed once the event loop runs again.
    form->deleteLater();
    // retryChosen is 2, apart from QDialog's own Accepted (1) and Rejected (0). Escape ends the
    // dialog with 0 and so counts as No.
    return result == retryChosen;
}

bool TRetryForm::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, because the event is known to be a QKeyEvent only then.
    // Returning true ends its handling.
    if (watched == m_buttons && m_spaceBarReserved != 0 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return TKorvelForm::eventFilter(watched, event);
}

void TRetryForm::retranslate()
{
    setWindowTitle(tr("Incorrect Answer"));
    m_correctText->setText(tr("Incorrect Answer"));
    m_continueText->setText(tr("Do you wish to try again?"));
}

void TRetryForm::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    TKorvelForm::closeEvent(event);
}

void TRetryForm::on_buttons_clicked(QAbstractButton *button)
{
    TAudioSystem::instance()->stopAll();
    // The clicked button is recognised by pointer: Yes gives 2, No gives 0, and exec hands that
    // number to askRetry.
    done(button == m_buttons->button(QDialogButtonBox::Yes) ? retryChosen : 0);
}
