// The Library page's tree over a large library made in memory: 2,000 files
// of 20 composers with 6,000 extracts and 1,000 questions that use them,
// rebuilt without a search and with a three-term search; then the library
// question picker refreshed over the 1,000 questions. The goals: at most
// 100 ms per tree rebuild and 50 ms per picker refresh. Run it from a
// release build:
//   build-release/tests/bench_libraryfiletree

#include "admin/library/admincontentfilepage.h"
#include "admin/library/selectcontentquestionsform.h"
#include "data/content/composerdata.h"
#include "data/content/composeritem.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/questionextract.h"
#include "data/settings/programsettings.h"
#include "support/samplecontentlibrary.h"
#include "widgets/lineedit.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

constexpr int fileCount = 2000;
constexpr int extractsPerFile = 3;
constexpr int composerCount = 20;
constexpr int questionCount = 1000;
// The ranges follow from the counts: files 1000001 to 1002000, extracts 2000001 to 2006000 and
// questions 3000001 to 3001000. Composers are numbered from the same start as the files, in a list
// of their own.
constexpr int firstFile = 1000001;
constexpr int firstExtract = 2000001;
constexpr int firstQuestion = 3000001;
constexpr int firstComposer = 1000001;
constexpr int benchAppNum = 1;
constexpr int questionNotationUsage = 24;
const QString threeTerms = QStringLiteral("Piece, 4/4, Bach");

// Borrowed: main() owns the library and sets this before makeLibrary() uses it.
SampleContentLibrary *g_library = nullptr;

// Fills the shared composer and question lists and the library in g_library. The composers come
// first, then the files that name them, then the questions that name the extracts.
void makeLibrary()
{
    for (int c = 0; c < composerCount; ++c) {
        auto *composer = new TComposerItem;
        composer->COMPOSER_NUM = firstComposer + c;
        composer->lastName = c == 0 ? QStringLiteral("Bach") : QStringLiteral("Composer %1").arg(c);
        composer->firstName = QStringLiteral("Given");
        composers().append(composer);
    }
    const int kinds[] = {TContentFile::KindNotation, TContentFile::KindAudio,
                         TContentFile::KindMidi, TContentFile::KindImage};
    for (int f = 0; f < fileCount; ++f) {
        // Each file takes three numbers in a row: file 0 has 2000001 to 2000003 and file 1 starts
        // at 2000004. addFile() is given the first, and the loop below adds the other two.
        const int extractBase = firstExtract + f * extractsPerFile;
        TContentFile *file = g_library->addFile(firstFile + f, kinds[f % 4],
                                                QStringLiteral("Piece %1").arg(f), extractBase);
        // Every fifth file has no composer, 400 in all. The rest are spread by f % 20, so composer
        // 0, "Bach", gets files 0, 20, 40 and so on, 100 in all.
        file->COMPOSER_NUM = (f % 5 == 4) ? 0 : firstComposer + f % composerCount;
        for (int e = 1; e < extractsPerFile; ++e)
            g_library->addExtract(file, extractBase + e, QStringLiteral("Part %1").arg(e), e,
                                  e + 4);
    }
    TContentQuestionList &questions = TContentQuestionData::instance()->questions;
    for (int q = 0; q < questionCount; ++q) {
        auto *question = new TContentQuestion(firstQuestion + q);
        question->questionName = QStringLiteral("Question %1").arg(q);
        question->APP_NUM = benchAppNum;
        auto *link = new TQuestionExtract;
        link->QUESTION_NUM = question->QUESTION_NUM;
        link->EXTRACT_USAGE = questionNotationUsage;
        // Question q uses "Part 1" of file 2q, so every second file is in use. The last one, q =
        // 999, gives 2000001 + 1998 * 3 + 1 = 2005996, still inside the range of extracts.
        link->EXTRACT_NUM = firstExtract + (q * 2) * extractsPerFile + 1;
        question->extracts.append(link);
        questions.append(question);
    }
    // Runs once, after the loop, when all the questions and their links are in the list.
    TContentQuestionData::instance()->markUsedContent();
}

// The page is made and the search text set before the loop, so only the rebuilds are timed. The
// rows counter goes into the report and shows how far the search narrowed the tree.
void rebuildTree(benchmark::State &state, const QString &searchText)
{
    TAdminContentFilePage page(30, nullptr, nullptr);
    page.findChild<TLineEdit *>(QStringLiteral("search"))->setText(searchText);
    // refreshFileTree is called by name, so renaming it breaks this only at run time. Page and
    // caller are in the same thread, so the call finishes inside the timed iteration.
    for (auto _ : state)
        QMetaObject::invokeMethod(&page, "refreshFileTree");
    state.counters["rows"] =
        page.findChild<QTreeWidget *>(QStringLiteral("fileTree"))->topLevelItemCount();
}

void treeWithoutSearch(benchmark::State &state)
{
    rebuildTree(state, QString());
}
BENCHMARK(treeWithoutSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

void treeWithThreeTermSearch(benchmark::State &state)
{
    rebuildTree(state, threeTerms);
}
BENCHMARK(treeWithThreeTermSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

// One picker is kept for all iterations and given the same three questions each time, so building
// the form is not part of the time.
void pickerRefresh(benchmark::State &state)
{
    TSelectContentQuestionsForm picker(nullptr, nullptr);
    const QList<int> selection = {firstQuestion, firstQuestion + 10, firstQuestion + 20};
    for (auto _ : state)
        picker.setSelection(selection, false, benchAppNum);
}
BENCHMARK(pickerRefresh)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    // QApplication reads the platform name when it is constructed, so it has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TProgramSettings::instance()->setApplication(benchAppNum);
    auto library = std::make_unique<SampleContentLibrary>();
    g_library = library.get();
    makeLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The question list is shared and outlasts main()'s objects, so it is emptied while the
    // library its links refer to still exists.
    TContentQuestionData::instance()->questions.clear();
    return 0;
}
