/*
 * Checks what TKorvelForm adds to a dialog, mostly at the moment it is shown: images for its
 * buttons, a size and place that fit the screen, and a title taken from a caption label. Further
 * tests cover Escape, Return, language changes, a new parent and the message interface. Each test
 * builds its own sample form, sets properties or adds children before show(), waits for the window
 * and then compares. That order matters, because what is set after the first show would miss the
 * handling under test.
 */
#include "core/buttonimages.h"
#include "core/korvelform.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A dialog with a label, named tool buttons and a button box, which counts its retranslations and
// close events and can refuse to close.
class TSampleForm : public TKorvelForm
{
public:
    explicit TSampleForm(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : TKorvelForm(parent, flags)
    {
        auto *column = new QVBoxLayout(this);
        label = new QLabel(this);
        column->addWidget(label);
        auto *row = new QHBoxLayout;
        // The buttons get a name but no icon. Any image they have once shown was chosen for them
        // by that name.
        for (const char *name : {"btnAdd", "btnDelete", "btnPrint", "btnZoomIn", "btnSharp",
                                 "btnDur8", "btnNotation"}) {
            auto *button = new QToolButton(this);
            button->setObjectName(QLatin1String(name));
            button->setIconSize(QSize(24, 24));
            row->addWidget(button);
        }
        // Hands the row over to the column layout, which owns it from here on.
        column->addLayout(row);
        buttonBox = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
        column->addWidget(buttonBox);
        TButtonImages::instance()->applyToButtonBox(buttonBox);
        // Only the accepting side is wired up, which is what lets Return reach accept() through
        // the OK button.
        connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
        retranslate();
    }

    QLabel *label = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    // Already 1 when the constructor is done, so tests compare with a count taken beforehand.
    int retranslations = 0;
    int closes = 0;
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Counted before the decision, so a refused attempt shows up as well.
        ++closes;
        if (refuseClose)
            event->ignore();
        else
            TKorvelForm::closeEvent(event);
    }

    void retranslate() override
    {
        ++retranslations;
        setWindowTitle(tr("Sample"));
        label->setText(tr("Choose what to add to the level."));
    }
};

} // namespace

class TestKorvelForm : public QObject
{
    Q_OBJECT

private slots:
    void polishGivesImagesThatShow();
    void polishImageRules();
    void escapeClosesAsTheCloseButtonDoes();
    void shownWholeOnTheScreen_data();
    void shownWholeOnTheScreen();
    void blankTitleTakesTheCaption_data();
    void blankTitleTakesTheCaption();
    void returnStillPressesTheDefaultButton();
    void preferredSize_data();
    void preferredSize();
    void noAdjustSizeKeepsTheSize();
    void languageChangeRetranslates();
    void setParentKeepsTheDialogAWindow();
    void messageRoutinesFromTheMetaObject();
};

void TestKorvelForm::polishGivesImagesThatShow()
{
    TSampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPushButton *ok = form.buttonBox->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->icon().isNull());
    // An icon that is not null may still paint nothing visible, so the test also looks for the
    // icon colour in a picture of each button's area.
    const WidgetPicture picture(&form, QStringLiteral("korvelform-images"));
    // The images are drawn in the dark symbolic colour.
    const QColor symbolic(0x2e, 0x34, 0x36);
    QWidgetList buttons = {ok};
    for (QToolButton *button : form.findChildren<QToolButton *>()) {
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        buttons.append(button);
    }
    // qAsConst keeps the range loop from detaching the shared list.
    for (QWidget *button : qAsConst(buttons))
        QVERIFY2(WidgetPicture::shows(picture.part(button), symbolic), qPrintable(button->objectName()));
}

void TestKorvelForm::polishImageRules()
{
    QWidget host;
    // Qt::Dialog makes the form a window of its own despite the parent, so it can be shown while
    // the host stays hidden.
    auto *form = new TSampleForm(&host, Qt::Dialog);
    auto *toolWithText = new QToolButton(form);
    toolWithText->setObjectName(QStringLiteral("btnHelp"));
    toolWithText->setText(QStringLiteral("Help"));
    auto *pushWithText = new QPushButton(QStringLiteral("Delete"), form);
    pushWithText->setObjectName(QStringLiteral("btnDelete"));
    auto *pushWithoutText = new QPushButton(form);
    pushWithoutText->setObjectName(QStringLiteral("btnPlay"));
    auto *refused = new QToolButton(form);
    refused->setObjectName(QStringLiteral("btnStop"));
    // This property opts a button out: its name alone would otherwise call for an image.
    refused->setProperty("no-add-image", true);
    auto *designed = new QToolButton(form);
    designed->setObjectName(QStringLiteral("btnEdit"));
    QPixmap own(8, 8);
    own.fill(Qt::green);
    designed->setIcon(QIcon(own));
    // The cache key identifies the icon's contents. The same key after showing means that the
    // button's own icon was neither replaced nor rebuilt.
    const qint64 designedKey = designed->icon().cacheKey();

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A tool button gets its image even beside a text, a push button only when it has no text.
    QVERIFY(!toolWithText->icon().isNull());
    QVERIFY(pushWithText->icon().isNull());
    QVERIFY(!pushWithoutText->icon().isNull());
    QVERIFY(refused->icon().isNull());
    QCOMPARE(designed->icon().cacheKey(), designedKey);
}

// Escape closes the dialog through its close handling, as the window's
// close button does: a form that refuses the close stays open.
void TestKorvelForm::escapeClosesAsTheCloseButtonDoes()
{
    TSampleForm form;
    QSignalSpy rejected(&form, &QDialog::rejected);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(form.closes, 1);

    // The same form is used again, so the counts go on: the second Escape brings the close events
    // to 2 while rejected stays at 1.
    form.refuseClose = true;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(form.closes, 2);
    QCOMPARE(rejected.count(), 1);
    // Shift+Escape is not Escape.
    form.refuseClose = false;
    QTest::keyClick(&form, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(form.isVisible());
}

// However large it is and wherever its parent puts it, a dialog opens with
// its frame inside the screen's work area.
void TestKorvelForm::shownWholeOnTheScreen_data()
{
    QTest::addColumn<QRect>("parentPlace");
    QTest::addColumn<QSize>("size");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The parent's centre lies 150 pixels left of the area (-400 + 250). A dialog 460 wide centred
    // there would start 380 pixels outside (-150 - 230), so it has to be moved in.
    QTest::newRow("parent off the left edge")
        << QRect(area.left() - 400, area.top() + 50, 500, 300) << QSize(460, 200);
    QTest::newRow("parent off the bottom right")
        << QRect(area.right() - 100, area.bottom() - 50, 500, 300) << QSize(460, 200);
    // 300 pixels too wide and 200 too high: moving alone cannot help here, the dialog must shrink
    // as well.
    QTest::newRow("wider and higher than the screen")
        << QRect(area.topLeft(), QSize(200, 200)) << area.size() + QSize(300, 200);
}

void TestKorvelForm::shownWholeOnTheScreen()
{
    QFETCH(QRect, parentPlace);
    QFETCH(QSize, size);
    QWidget parent;
    parent.setGeometry(parentPlace);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    TSampleForm form(&parent, Qt::Dialog);
    // Keeps the size given below from being replaced by one fitted to the contents, which would
    // make the oversized row pointless.
    form.setNoAdjustSize();
    form.resize(size);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    // Compares the frame, not only the contents, so the title bar and borders must lie inside too.
    QVERIFY2(area.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
}

// A blank window title takes the caption label's text, as plain text; a
// title of its own stays.
void TestKorvelForm::blankTitleTakesTheCaption_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("blank") << " " << "Question Setup" << "Question Setup";
    // The markup is dropped: only the words of the caption become the title.
    QTest::newRow("empty, rich caption") << "" << "<b>Select</b> Audio" << "Select Audio";
    QTest::newRow("own title") << "Timers" << "Timers - Week One" << "Timers";
    // With nothing to take over, the blank title stays exactly as it was.
    QTest::newRow("no caption text") << " " << "" << " ";
}

void TestKorvelForm::blankTitleTakesTheCaption()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    TSampleForm form;
    auto *label = new QLabel(caption, &form);
    // The caption is found by this object name, so it is set before the form is shown.
    label->setObjectName(QStringLiteral("windowCaption"));
    form.layout()->addWidget(label);
    form.setWindowTitle(title);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), shown);
}

void TestKorvelForm::returnStillPressesTheDefaultButton()
{
    TSampleForm form;
    QSignalSpy accepted(&form, &QDialog::accepted);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Return clicks the default button, the button box then emits accepted, and the constructor's
    // connection turns that into accept().
    form.buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
}

void TestKorvelForm::preferredSize_data()
{
    QTest::addColumn<QSize>("preferred");
    QTest::newRow("none") << QSize(-1, -1);
    // Natural sizes are larger than 0 and -1, so such a dimension leaves the size hint as it is.
    QTest::newRow("width only") << QSize(600, 0);
    QTest::newRow("both") << QSize(700, 500);
    QTest::newRow("zero turns the floor off") << QSize(0, 0);
}

void TestKorvelForm::preferredSize()
{
    QFETCH(QSize, preferred);
    TSampleForm form;
    // Must be read before the preferred size is set, as the hint includes it afterwards.
    const QSize natural = form.sizeHint();
    form.setPreferredSize(preferred.width(), preferred.height());
    QCOMPARE(form.preferredSize(), preferred);
    // The preferred size is a floor for each dimension separately: 600 by 0 widens the hint to at
    // least 600 and leaves the height alone.
    QCOMPARE(form.sizeHint(), natural.expandedTo(preferred));
    if (preferred == QSize(600, 0))
        QCOMPARE(form.sizeHint().height(), natural.height());
}

void TestKorvelForm::noAdjustSizeKeepsTheSize()
{
    TSampleForm adjusted;
    adjusted.resize(900, 700);
    adjusted.show();
    QVERIFY(QTest::qWaitForWindowExposed(&adjusted));
    // Far larger than the contents need, so showing the form must have brought the width down.
    QVERIFY(adjusted.width() < 900);

    TSampleForm kept;
    kept.setNoAdjustSize();
    // Within the screen, which no window leaves.
    kept.resize(700, 500);
    kept.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kept));
    QCOMPARE(kept.size(), QSize(700, 500));
}

void TestKorvelForm::languageChangeRetranslates()
{
    TSampleForm form;
    form.show();
    const int before = form.retranslations;
    QEvent change(QEvent::LanguageChange);
    // The event goes to the application, which posts it on to its windows, so the form sees it
    // only once events are processed. Exactly one more retranslation is expected.
    QCoreApplication::sendEvent(qApp, &change);
    QCoreApplication::processEvents();
    QCOMPARE(form.retranslations, before + 1);
}

void TestKorvelForm::setParentKeepsTheDialogAWindow()
{
    QWidget first;
    // Both parents are declared before the form, so the form is destroyed first and leaves its
    // parent before that would delete it.
    QWidget second;
    TSampleForm form(&first, Qt::Dialog);
    QCOMPARE(form.messageParent(), &first);
    // Plain QWidget::setParent() clears the window flags and would turn the dialog into an
    // embedded child. The form has to remain a window under its new parent.
    form.setParent(&second);
    QCOMPARE(form.parentWidget(), &second);
    QVERIFY(form.isWindow());
    second.show();
    QCOMPARE(form.messageParent(), &second);
}

void TestKorvelForm::messageRoutinesFromTheMetaObject()
{
    QWidget owner;
    TSampleForm form(&owner);
    QObject *object = &form;
    // Starts from a plain QObject pointer, so the cast succeeds only if the form's meta-object
    // declares the interface.
    IMessageRoutines *routines = qobject_cast<IMessageRoutines *>(object);
    QVERIFY(routines);
    QCOMPARE(form.property("mobile").toBool(), false);
    QVERIFY(form.qt_metacast("IMessageRoutines"));
}

// The test class with its Q_OBJECT lives in this source file, so the generated code is included
// below.
KORVEL_TEST_MAIN(TestKorvelForm)
#include "tst_korvelform.moc"
