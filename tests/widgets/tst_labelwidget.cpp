/*
 * Checks the label widget from outside: its signals, its hovered and selected states, how it
 * scales an image and when it reads one from disk. Most tests build their own window, put a label
 * in it and wait until it is exposed, since activation and showing take effect only through the
 * event loop. Size rules are checked on labels that are never shown. The image tests write small
 * one-colour files into a temporary folder, so that size and colour tell which file was loaded.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/labelwidget.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the mouse events that reach it.
class TMouseCounter : public QWidget
{
public:
    // A double click that got through would count here too, as QWidget's default double click
    // handler calls mousePressEvent.
    int presses = 0;
    int releases = 0;

protected:
    // The event is not ignored, so it stays accepted and goes no further up.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

QPixmap filled(int width, int height, const QColor &colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Size in device-independent pixels: 400 x 200 pixels at a ratio of 2 give 200 x 100.
QSize logicalSize(const QPixmap &pixmap)
{
    return QSize(qRound(pixmap.width() / pixmap.devicePixelRatio()),
                 qRound(pixmap.height() / pixmap.devicePixelRatio()));
}

} // namespace

class TestLabelWidget : public QObject
{
    Q_OBJECT

private slots:
    void clicksReportTheValue();
    void disabledLabelSwallowsInput();
    void hoverNeedsAnActiveWindow();
    void selectedRestyles();
    void imageFitsTheLabel_data();
    void imageFitsTheLabel();
    void fittingSizeHints();
    void scaledWidthKeepsTheAspect_data();
    void scaledWidthKeepsTheAspect();
    void doubleSizeFileOnDenseScreens_data();
    void doubleSizeFileOnDenseScreens();
    void imageLoadsOnceOnShowing();
    void pictureShowsTheWholeTextAndTheFittedImage();
};

void TestLabelWidget::clicksReportTheValue()
{
    QWidget window;
    auto *label = new TLabelWidget(&window);
    label->setGeometry(10, 10, 100, 30);
    label->setIntValue(42);
    // Overwrites the 42 through the property system; the 43 reported below shows that the property
    // and the setter reach the same value.
    label->setProperty("intValue", 43);
    QStringList order;
    connect(label, &TLabelWidget::clicked, this, [&] { order << QStringLiteral("clicked"); });
    connect(label, &TLabelWidget::clickedValue, this,
            [&](int value) { order << QStringLiteral("value %1").arg(value); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(label, Qt::RightButton);
    // One list records both signals, so the comparison also fixes their order: clicked comes
    // before clickedValue. The right button counts as a click as well.
    QCOMPARE(order, QStringList({QStringLiteral("clicked"), QStringLiteral("value 43")}));
}

void TestLabelWidget::disabledLabelSwallowsInput()
{
    TMouseCounter parent;
    auto *label = new TLabelWidget(&parent);
    label->setGeometry(0, 0, 100, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(label, &TLabelWidget::clicked);

    // Enabled: the label takes the release; its press goes on to the parent.
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(parent.releases, 0);

    label->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // Still the one press from the enabled click. Qt passes mouse events that a disabled widget
    // does not accept on to its parent, so unchanged counts mean that the label itself took them.
    QCOMPARE(parent.presses, 1);
    QCOMPARE(parent.releases, 0);
    QWheelEvent wheel(QPointF(5, 5), QPointF(label->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent directly to the label; both the return value and the accepted flag are checked, as an
    // ignored wheel event would scroll whatever lies around the label.
    QVERIFY(QCoreApplication::sendEvent(label, &wheel));
    QVERIFY(wheel.isAccepted());
}

void TestLabelWidget::hoverNeedsAnActiveWindow()
{
    QWidget window;
    auto *label = new TLabelWidget(&window);
    label->setGeometry(0, 0, 100, 30);
    QCOMPARE(label->property("hovered").toBool(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    // Activation is settled by the window system, so the state is polled before the enter event
    // goes out.
    QTRY_VERIFY(!window.isActiveWindow());
    // Made by hand, so the result does not hang on where the real pointer is. sendEvent leaves
    // ownership with the caller, which lets the same event be sent three times.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(label, &enter);
    QVERIFY(!label->isHovered());

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCoreApplication::sendEvent(label, &enter);
    QVERIFY(label->isHovered());
    QCOMPARE(label->property("hovered").toBool(), true);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QVERIFY(!label->isHovered());
    QCOMPARE(label->property("hovered").toBool(), false);

    // The window is still active here, so only the disabled state can keep the label from becoming
    // hovered.
    label->setEnabled(false);
    QCoreApplication::sendEvent(label, &enter);
    QVERIFY(!label->isHovered());
}

void TestLabelWidget::selectedRestyles()
{
    QWidget window;
    // Qt evaluates property selectors when a widget is polished, and a later property change alone
    // does not restyle it. The palette checks below hold only if the label renews its style
    // whenever the selection changes.
    window.setStyleSheet(QStringLiteral("TLabelWidget[selected=\"true\"] { color: #ff0000 }"
                                        "TLabelWidget[hovered=\"true\"] { color: #0000ff }"));
    auto *label = new TLabelWidget(&window);
    label->setText(QStringLiteral("Mediant"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(label->palette().color(QPalette::WindowText) != QColor(Qt::red));
    // Returns the new state, true here because the label starts unselected.
    QVERIFY(label->toggleSelected());
    QVERIFY(label->isSelected());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    label->setProperty("selected", false);
    QVERIFY(!label->isSelected());
    QVERIFY(label->palette().color(QPalette::WindowText) != QColor(Qt::red));
}

void TestLabelWidget::imageFitsTheLabel_data()
{
    QTest::addColumn<QSize>("labelSize");
    QTest::addColumn<QSize>("shown");
    // The image is 200 x 100 in logical pixels. A width of 100 halves it to 100 x 50, a height of
    // 40 gives 80 x 40, and a label of 400 x 400 does not enlarge it.
    QTest::newRow("narrower") << QSize(100, 100) << QSize(100, 50);
    QTest::newRow("lower") << QSize(300, 40) << QSize(80, 40);
    QTest::newRow("larger") << QSize(400, 400) << QSize(200, 100);
}

void TestLabelWidget::imageFitsTheLabel()
{
    QFETCH(QSize, labelSize);
    QWidget window;
    auto *label = new TLabelWidget(&window);
    label->setResizeImageToFit(true);
    QPixmap image = filled(400, 200, Qt::darkGreen);
    image.setDevicePixelRatio(2);
    label->setImage(image);
    label->setGeometry(QRect(QPoint(0, 0), labelSize));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Compared in logical pixels, as the scaled copy keeps the ratio of 2 and so holds twice as
    // many real pixels each way.
    QTEST(logicalSize(label->pixmap(Qt::ReturnByValue)), "shown");
    QCOMPARE(label->pixmap(Qt::ReturnByValue).devicePixelRatio(), 2.0);
    // The stored image is never replaced by the scaled copy.
    QCOMPARE(label->image().size(), QSize(400, 200));

    label->setResizeImageToFit(false);
    QCOMPARE(logicalSize(label->pixmap(Qt::ReturnByValue)), QSize(200, 100));
}

void TestLabelWidget::fittingSizeHints()
{
    TLabelWidget label;
    label.setText(QStringLiteral("A rather long caption"));
    const QSize textHint = label.sizeHint();
    label.setResizeImageToFit(true);
    // Fitting without an image leaves the text's size hint alone.
    QCOMPARE(label.sizeHint(), textHint);
    label.setImage(filled(200, 100, Qt::red));
    // With an image to fit, the hint falls to a single pixel, so a layout may make the label
    // smaller than its image.
    QCOMPARE(label.sizeHint(), QSize(1, 1));
    QCOMPARE(label.minimumSizeHint(), QSize(1, 1));
    label.setMinimumSize(10, 30);
    // The minimum height of 30 times the aspect 200 / 100 gives 60; with fitting off the plain
    // minimum width of 10 is returned.
    QCOMPARE(label.widthForMinimumHeight(), 60);
    label.setResizeImageToFit(false);
    QCOMPARE(label.widthForMinimumHeight(), 10);
}

void TestLabelWidget::scaledWidthKeepsTheAspect_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<int>("width");
    // The label's minimum size is 10 x 20 in every row.
    QTest::newRow("no image") << QSize() << true << 10;
    QTest::newRow("twice as wide") << QSize(200, 100) << true << 40;
    // 20 * 100 / 30 is 66.67, cut to 66.
    QTest::newRow("fraction cut off") << QSize(100, 30) << true << 66;
    // 20 * 50 / 400 is 2.5, cut to 2: the minimum width of 10 is no lower limit for a fitted
    // image.
    QTest::newRow("taller than wide") << QSize(50, 400) << true << 2;
    QTest::newRow("not fitted") << QSize(200, 100) << false << 10;
}

void TestLabelWidget::scaledWidthKeepsTheAspect()
{
    QFETCH(QSize, image);
    QFETCH(bool, fit);
    TLabelWidget label;
    label.setMinimumSize(10, 20);
    label.setResizeImageToFit(fit);
    // A default QSize is invalid, which stands for the row without an image.
    if (image.isValid())
        label.setImage(filled(image.width(), image.height(), Qt::red));
    QTEST(label.widthForMinimumHeight(), "width");
}

void TestLabelWidget::doubleSizeFileOnDenseScreens_data()
{
    QTest::addColumn<bool>("denseFileExists");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("ratio 2, dense file") << true << qreal(2) << QSize(40, 20);
    QTest::newRow("ratio 2, no dense file") << false << qreal(2) << QSize(20, 10);
    QTest::newRow("ratio 1") << true << qreal(1) << QSize(20, 10);
}

void TestLabelWidget::doubleSizeFileOnDenseScreens()
{
    QFETCH(bool, denseFileExists);
    QFETCH(qreal, ratio);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("key.sig.png"));
    QVERIFY(filled(20, 10, Qt::blue).save(file));
    if (denseFileExists)
        QVERIFY(filled(40, 20, Qt::blue).save(folder.filePath(QStringLiteral("key.sig@2x.png"))));

    TLabelWidget label;
    label.setImageName(file);
    // The ratio is passed in, so the test does not depend on the screen it runs on.
    label.loadImage(true, ratio);
    QTEST(label.image().size(), "pixels");
    // The same logical size in every row: the dense file's 40 x 20 pixels must carry a ratio of 2,
    // the plain file's 20 x 10 a ratio of 1.
    QCOMPARE(logicalSize(label.image()), QSize(20, 10));
}

void TestLabelWidget::imageLoadsOnceOnShowing()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("clef.png"));
    QVERIFY(filled(30, 30, Qt::red).save(file));
    QWidget window;
    auto *label = new TLabelWidget(&window);
    label->setImageName(file);
    // The image is there before the label has ever been shown.
    QCOMPARE(label->image().toImage().pixelColor(1, 1), QColor(Qt::red));

    // Changed on disk after the name was set: the first showing (at the
    // ratio the image already has) does not load it again, nor a second.
    QVERIFY(filled(30, 30, Qt::green).save(file));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->image().toImage().pixelColor(1, 1), QColor(Qt::red));
    // Forced, it is read again (a later time keeps the pixmap cache out).
    QFile changed(file);
    // ReadWrite keeps the contents, where WriteOnly would empty the file; setFileTime needs the
    // file open.
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                QFileDevice::FileModificationTime));
    changed.close();
    // The image's own ratio is passed back, so that only the forcing makes the difference.
    label->loadImage(true, label->image().devicePixelRatio());
    QCOMPARE(label->image().toImage().pixelColor(1, 1), QColor(Qt::green));
}

void TestLabelWidget::pictureShowsTheWholeTextAndTheFittedImage()
{
    // Declared before the widgets and therefore destroyed after them.
    const StyleSheetInForce sheet;
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    auto *label = new TLabelWidget(&row);
    label->setText(QStringLiteral("Perfect fifth"));
    label->setSelected(true);
    layout->addWidget(label);
    auto *image = new TLabelWidget(&row);
    QPixmap wide(64, 32);
    wide.fill(Qt::darkGreen);
    image->setImage(wide);
    image->setResizeImageToFit(true);
    image->setFixedSize(32, 32);
    layout->addWidget(image);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const WidgetPicture picture(&row, QStringLiteral("labelwidget"));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QVERIFY(WidgetPicture::darkest(picture.part(label)) < 100);
    // Half as high as wide, as the image is.
    const QImage fitted = picture.part(image);
    // The corner serves as the background colour: 64 x 32 fitted into 32 x 32 covers only 16 of
    // the 32 rows.
    const QRect drawn = WidgetPicture::inkBounds(fitted, fitted.pixelColor(0, 0));
    QCOMPARE(drawn.size(), QSize(32, 16));
    QCOMPARE(fitted.pixelColor(drawn.center()), QColor(Qt::darkGreen));
}

KORVEL_TEST_MAIN(TestLabelWidget)
#include "tst_labelwidget.moc"
