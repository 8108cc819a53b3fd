/*
 * Reads the seed's symbols into one list and checks them as data, as translated texts and as
 * scaled pictures. initTestCase fills the shared list before Qt Test asks the data functions for
 * their rows, so those can make one row for each loaded symbol. The rows carry numbers, and the
 * test functions look the symbol up again by number. No test changes the shared list; those that
 * need other contents build their own symbols.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/catalogues/symbollist.h"
#include "theory/duration.h"

#include <QImage>
#include <QSet>
#include <QTest>

#include <memory>

// The symbol bank of the seed: every symbol's answers follow the rating
// scheme and its picture, drawn from the music font at build time, loads
// and scales for the screen.
class TestSymbolBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coversTheCategories();
    void seedSymbols_data();
    void seedSymbols();
    void namesInTheNamingStyle_data();
    void namesInTheNamingStyle();
    void pictureScale_data();
    void pictureScale();
    void notPngGivesAnEmptyPicture();
    void everySymbolIsTranslated();
    void selectionsByNumber();

private:
    // Filled once in initTestCase and only read afterwards, so the tests do not depend on each
    // other's order.
    TSymbolList m_symbols;
};

namespace {

// Side of a stored picture in pixels: 4 times the 48 that pictureScale expects at ratio 1.0.
constexpr int kStoredPictureSize = 192;

} // namespace

void TestSymbolBank::initTestCase()
{
    // The database lives only as long as this function. The list must therefore hold everything in
    // memory after the load, as later tests read texts and pictures from it.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(m_symbols.load(result, seed.database()), qPrintable(result.fullText()));
}

void TestSymbolBank::coversTheCategories()
{
    QVERIFY(m_symbols.count() >= 20);
    QSet<int> categories;
    for (const TSymbol *symbol : m_symbols)
        categories.insert(symbol->category);
    // The set drops repeated categories, so the sizes agree only when the symbols use as many
    // different categories as there are names. A category without a symbol fails here.
    QCOMPARE(categories.size(), TSymbol::categoryNames().size());
    QCOMPARE(TSymbol::categoryNames().first(), QStringLiteral("Time and Tempo"));
    QCOMPARE(TSymbol::categoryNames().last(), QStringLiteral("Other"));
    QSet<QString> names;
    for (int i = 0; i < m_symbols.count(); ++i) {
        names.insert(m_symbols.at(i)->questionText);
        if (i > 0) {
            // Comparing neighbours is enough to prove the whole order. Names that differ only in
            // case pass as equal here.
            QVERIFY(m_symbols.at(i - 1)->questionText.compare(m_symbols.at(i)->questionText,
                                                              Qt::CaseInsensitive)
                    <= 0);
        }
    }
    // The glossary lists the symbols by name: no two share one.
    QCOMPARE(names.size(), m_symbols.count());
}

void TestSymbolBank::seedSymbols_data()
{
    QTest::addColumn<int>("number");
    for (const TSymbol *symbol : m_symbols)
        QTest::newRow(qPrintable(QString::number(symbol->number))) << symbol->number;
}

void TestSymbolBank::seedSymbols()
{
    QFETCH(int, number);
    const TSymbol *symbol = m_symbols.findSymbol(number);
    QVERIFY(symbol);
    QCOMPARE(symbol->failedAnswerRule(), TRatedAnswers::RulesPass);
    QVERIFY(!symbol->questionText.isEmpty());
    QVERIFY(!symbol->correctAnswer().isEmpty());
    // Equal answers collapse in the set, so it reaches AnswerCount only if all of them differ.
    QCOMPARE(QSet<QString>(symbol->answers.cbegin(), symbol->answers.cend()).size(),
             TRatedAnswers::AnswerCount);

    // A glyph drawn into a square four times the logical size.
    QImage stored;
    // Naming the format makes other image types fail instead of being detected and accepted.
    QVERIFY(stored.loadFromData(symbol->pictureData, "PNG"));
    QCOMPARE(stored.size(), QSize(kStoredPictureSize, kStoredPictureSize));
    int inked = 0;
    // Every fourth pixel each way gives 48 x 48 = 2304 samples, enough to tell a drawn glyph from
    // a blank square.
    for (int y = 0; y < stored.height(); y += 4) {
        for (int x = 0; x < stored.width(); x += 4)
            inked += qAlpha(stored.pixel(x, y)) > 128 ? 1 : 0;
    }
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
}

void TestSymbolBank::namesInTheNamingStyle_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("british");
    QTest::addColumn<QString>("american");
    // The clef and dynamic rows expect the same text in both styles, which shows that names
    // without a note value pass through unchanged.
    QTest::newRow("clef") << 16 << "Treble clef" << "Treble clef";
    QTest::newRow("dynamic") << 5 << "Forte" << "Forte";
    QTest::newRow("note") << 18 << "Semibreve" << "Whole note";
    QTest::newRow("short note") << 21 << "Quaver" << "Eighth note";
    QTest::newRow("rest") << 22 << "Crotchet rest" << "Quarter rest";
}

// A note value's name reads in the naming style; other names as written.
void TestSymbolBank::namesInTheNamingStyle()
{
    QFETCH(int, number);
    QFETCH(QString, british);
    QFETCH(QString, american);
    const TSymbol *symbol = m_symbols.findSymbol(number);
    QVERIFY(symbol);
    // The stored question text is one for both styles; the style is applied only when the markup
    // is expanded.
    QCOMPARE(expandDurationMarkup(symbol->questionText, TDuration::British), british);
    QCOMPARE(expandDurationMarkup(symbol->questionText, TDuration::American), american);
}

void TestSymbolBank::pictureScale_data()
{
    QTest::addColumn<double>("scaleRatio");
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<QSize>("size");
    // In these rows the expected side is 48 times the scale ratio: 4.0 gives 192, and 1.5 gives
    // 72.
    QTest::newRow("stored size on a dense screen") << 4.0 << 4.0 << QSize(192, 192);
    QTest::newRow("halved") << 2.0 << 2.0 << QSize(96, 96);
    QTest::newRow("a quarter") << 1.0 << 1.0 << QSize(48, 48);
    QTest::newRow("rounded") << 1.5 << 1.5 << QSize(72, 72);
}

void TestSymbolBank::pictureScale()
{
    QFETCH(double, scaleRatio);
    QFETCH(double, devicePixelRatio);
    QFETCH(QSize, size);
    const QPixmap picture = m_symbols.first()->picture(scaleRatio, devicePixelRatio);
    // A pixmap's size counts device pixels. At ratio 2.0 the 96 pixels are therefore drawn 48 wide
    // on the screen, and the ratio has to be checked separately.
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), devicePixelRatio);
}

void TestSymbolBank::notPngGivesAnEmptyPicture()
{
    TSymbol symbol;
    // A new symbol has no picture data, and that must give a null pixmap just as unreadable data
    // does.
    QVERIFY(symbol.picture(4.0, 1.0).isNull());
    symbol.pictureData = QByteArrayLiteral("GIF89a not a picture");
    QVERIFY(symbol.picture(2.0, 1.0).isNull());
}

void TestSymbolBank::everySymbolIsTranslated()
{
    TSymbolList symbols;
    auto *custom = new TSymbol;
    custom->number = 1000001;
    // Only the untranslated fields are set. The texts compared below can therefore come only from
    // retranslate().
    custom->untranslatedQuestion = QStringLiteral("Treble clef");
    custom->untranslatedAnswers[0] = QStringLiteral("The G clef");
    symbols.append(custom);
    {
        // Each context is named after a table column, and answer_1 belongs to index 0 of the
        // answers. The block limits the life of the translation.
        InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_symbol.question_text</name>
    <message><source>Treble clef</source><translation>Violinschlüssel</translation></message>
</context>
<context>
    <name>c_symbol.answer_1</name>
    <message><source>The G clef</source><translation>Der G-Schlüssel</translation></message>
</context>
</TS>
)");
        QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
        symbols.retranslate();
        QCOMPARE(custom->questionText, QStringLiteral("Violinschlüssel"));
        QCOMPARE(custom->answers.at(0), QStringLiteral("Der G-Schlüssel"));
    }
    // The translation is gone by now, so the same call must bring back the untranslated text.
    symbols.retranslate();
    QCOMPARE(custom->questionText, custom->untranslatedQuestion);
}

void TestSymbolBank::selectionsByNumber()
{
    TSymbolList chosen;
    // Number 999 is not in the seed and is skipped without an entry. The rest keep the order asked
    // for, 3 before 1, not the list's own order.
    m_symbols.symbolsByNumbers(chosen, {3, 999, 1});
    QVERIFY(!chosen.owns());
    QCOMPARE(chosen.symbolNumbers(), QList<int>({3, 1}));
    QVERIFY(!m_symbols.findSymbol(999));
    QCOMPARE(m_symbols.symbolNumbers().count(), m_symbols.count());
}

// pictureScale creates pixmaps, which need a GUI application.
KORVEL_TEST_MAIN(TestSymbolBank)
#include "tst_symbolbank.moc"
