#include "core/buttonimages.h"
#include "core/korvelform.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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
        for (const char *name : {"btnAdd", "btnDelete", "btnPrint", "btnZoomIn", "btnSharp",
                                 "btnDur8", "btnNotation"}) {
            auto *button = new QToolButton(this);
            button->setObjectName(QLatin1String(name));
            button->setIconSize(QSize(24, 24));
            row->addWidget(button);
        }
        column->addLayout(row);
        buttonBox = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
        column->addWidget(buttonBox);
        TButtonImages::instance()->applyToButtonBox(buttonBox);
        connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
        retranslate();
    }

    QLabel *label = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    int retranslations = 0;

protected:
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
    void escapeDoesNotClose();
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
    const WidgetPicture picture(&form, QStringLiteral("korvelform-images"));
    // The images are drawn in the dark symbolic colour.
    const QColor symbolic(0x2e, 0x34, 0x36);
    QWidgetList buttons = {ok};
    for (QToolButton *button : form.findChildren<QToolButton *>()) {
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        buttons.append(button);
    }
    for (QWidget *button : qAsConst(buttons))
        QVERIFY2(WidgetPicture::shows(picture.part(button), symbolic), qPrintable(button->objectName()));
}

void TestKorvelForm::polishImageRules()
{
    QWidget host;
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
    refused->setProperty("no-add-image", true);
    auto *designed = new QToolButton(form);
    designed->setObjectName(QStringLiteral("btnEdit"));
    QPixmap own(8, 8);
    own.fill(Qt::green);
    designed->setIcon(QIcon(own));
    const qint64 designedKey = designed->icon().cacheKey();

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(!toolWithText->icon().isNull());
    QVERIFY(pushWithText->icon().isNull());
    QVERIFY(!pushWithoutText->icon().isNull());
    QVERIFY(refused->icon().isNull());
    QCOMPARE(designed->icon().cacheKey(), designedKey);
}

void TestKorvelForm::escapeDoesNotClose()
{
    TSampleForm form;
    QSignalSpy rejected(&form, &QDialog::rejected);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(rejected.count(), 0);
}

void TestKorvelForm::returnStillPressesTheDefaultButton()
{
    TSampleForm form;
    QSignalSpy accepted(&form, &QDialog::accepted);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
}

void TestKorvelForm::preferredSize_data()
{
    QTest::addColumn<QSize>("preferred");
    QTest::newRow("none") << QSize(-1, -1);
    QTest::newRow("width only") << QSize(600, 0);
    QTest::newRow("both") << QSize(700, 500);
    QTest::newRow("zero turns the floor off") << QSize(0, 0);
}

void TestKorvelForm::preferredSize()
{
    QFETCH(QSize, preferred);
    TSampleForm form;
    const QSize natural = form.sizeHint();
    form.setPreferredSize(preferred.width(), preferred.height());
    QCOMPARE(form.preferredSize(), preferred);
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
    QVERIFY(adjusted.width() < 900);

    TSampleForm kept;
    kept.setNoAdjustSize();
    kept.resize(900, 700);
    kept.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kept));
    QCOMPARE(kept.size(), QSize(900, 700));
}

void TestKorvelForm::languageChangeRetranslates()
{
    TSampleForm form;
    form.show();
    const int before = form.retranslations;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCoreApplication::processEvents();
    QCOMPARE(form.retranslations, before + 1);
}

void TestKorvelForm::setParentKeepsTheDialogAWindow()
{
    QWidget first;
    QWidget second;
    TSampleForm form(&first, Qt::Dialog);
    QCOMPARE(form.messageParent(), &first);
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
    IMessageRoutines *routines = qobject_cast<IMessageRoutines *>(object);
    QVERIFY(routines);
    QCOMPARE(form.property("mobile").toBool(), false);
    QVERIFY(form.qt_metacast("IMessageRoutines"));
}

KORVEL_TEST_MAIN(TestKorvelForm)
#include "tst_korvelform.moc"
